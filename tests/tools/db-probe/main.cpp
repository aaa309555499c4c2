// db-probe: the program's own database code from the command line.
//
//   db-probe create FILE   makes a blank database exactly as the start-up does when the user
//                          accepts one (an existing FILE is left alone: the overwrite question is
//                          answered No). Prints "created" (exit 0) or "not created" (exit 1).
//   db-probe verify FILE   runs the start-up's verification with every question answered No and
//                          prints the number it returns: 0, 3024, 3049 or 3043. Exit 0.
//
// The message boxes the code shows are written to standard error as "[title] text".
#include "foundation/ambiente.h"
#include "foundation/banco/banco.h"
#include "foundation/mensagens.h"

#include <QFileInfo>
#include <QString>

#include <cstdio>
#include <cstring>

namespace {

class CaixasNoTerminal : public trelvanto::Mensagens {
public:
    trelvanto::Resposta mostrar(const QString& texto, const QString& titulo, trelvanto::Botoes botoes,
                                trelvanto::Icone) override {
        QString t = texto;
        t.replace(QStringLiteral("\r\n"), QStringLiteral(" / ")).replace(u'\r', QStringLiteral(" / "));
        std::fprintf(stderr, "[%s] %s\n", titulo.toUtf8().constData(), t.toUtf8().constData());
        switch (botoes) {
        case trelvanto::Botoes::SimNao:
        case trelvanto::Botoes::SimNaoCancelar: return trelvanto::Resposta::Nao;
        case trelvanto::Botoes::RepetirCancelar:
        case trelvanto::Botoes::OkCancelar: return trelvanto::Resposta::Cancelar;
        case trelvanto::Botoes::Ok: return trelvanto::Resposta::Ok;
        }
        return trelvanto::Resposta::Ok;
    }
};

int Uso() {
    std::fprintf(stderr, "uso: db-probe create ARQUIVO | db-probe verify ARQUIVO\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Uso();
    CaixasNoTerminal caixas;
    trelvanto::DefinirMensagens(&caixas);
    trelvanto::ambiente().SomLigado = trelvanto::Falso;
    const QString arquivo = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    if (std::strcmp(argv[1], "create") == 0) {
        const bool criado = trelvanto::CriarBancoDados(arquivo);
        std::printf("%s\n", criado ? "created" : "not created");
        return criado ? 0 : 1;
    }
    if (std::strcmp(argv[1], "verify") == 0) {
        std::printf("%d\n", static_cast<int>(trelvanto::VerificarBancoDados(arquivo)));
        return 0;
    }
    return Uso();
}
