#include "shell/banco_programa.h"

#include "foundation/ambiente.h"
#include "foundation/banco/banco.h"
#include "platform/db/error.h"

#include <future>

namespace trelvanto {

Banco& banco() {
    static Banco b;
    return b;
}

namespace {
class BancoDoArquivo : public BancoPrograma {
public:
    bool Verificar() override {
        // The check shows its own message when the file stays unusable; start-up then ends
        // through its own path (with an exit status) instead of the check's immediate end.
        bool inutilizavel = false;
        AbrirBancoDadosSemPaginas([&inutilizavel](int) { inutilizavel = true; });
        if (!inutilizavel) {
            // Every page read once takes most of a second on an office's file: it is read on
            // a connection of its own while the splash waits its second.
            paginas_ = std::async(std::launch::async, &trelvanto::PaginasIntegras, ambiente().ArquivoBanco.toStdString());
        }
        return !inutilizavel;
    }
    bool PaginasIntegras() override { return !paginas_.valid() || paginas_.get(); }
    bool VerificarTudo() override {
        bool inutilizavel = false;
        // Called when the pages were found damaged: the repair need not read them all again.
        AbrirBancoDadosDanificado([&inutilizavel](int) { inutilizavel = true; });
        return !inutilizavel;
    }
    bool Abrir(QString* erro) override {
        try {
            banco().BancoDados = db::DBEngine::OpenDatabase(ambiente().ArquivoBanco.toStdString());
            return true;
        } catch (const db::Error& e) {
            if (erro) *erro = QStringLiteral("%1 (%2)").arg(QString::fromStdString(e.Description())).arg(e.Number());
        }
        return false;
    }
    void AbrirRecordsets() override { AbrirRecordsetsCompartilhados(banco()); }
    void FecharTudo() override { FecharBanco(banco()); }

private:
    std::future<bool> paginas_;
};
}  // namespace

std::unique_ptr<BancoPrograma> BancoDoPrograma() { return std::make_unique<BancoDoArquivo>(); }

}  // namespace trelvanto
