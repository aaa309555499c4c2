// banco-inicial: the installer's step of the build. Puts the blank database (the eleven tables
// and their seed rows, made by the same code as the start-up's offer) at the given path, so
// that a fresh program folder starts straight into its main window.
//
//   banco-inicial FILE
//
// A file already at FILE is never touched, whatever it holds: the user's works live there. The
// start-up's questions about a missing database remain for a file that goes missing later.
// Exit 0 when FILE stands (made now or before), 1 when it could not be made.
#include "foundation/ambiente.h"
#include "foundation/banco/banco.h"
#include "foundation/mensagens.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cstdio>

namespace {

// The creation's messages go to the build's log; a question (there is none for a missing
// file) would be answered No.
class MensagensDoInstalador : public trelvanto::Mensagens {
public:
    trelvanto::Resposta mostrar(const QString& texto, const QString& titulo, trelvanto::Botoes botoes,
                                trelvanto::Icone) override {
        QString t = texto;
        t.replace(QStringLiteral("\r\n"), QStringLiteral(" / ")).replace(u'\r', QStringLiteral(" / "));
        std::fprintf(stderr, "banco-inicial: [%s] %s\n", titulo.toUtf8().constData(), t.toUtf8().constData());
        return botoes == trelvanto::Botoes::Ok ? trelvanto::Resposta::Ok : trelvanto::Resposta::Nao;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: banco-inicial ARQUIVO\n");
        return 2;
    }
    const QFileInfo destino(QString::fromLocal8Bit(argv[1]));
    // Anything at the path (a database, a damaged file, a folder) belongs to the user.
    if (destino.exists() || destino.isSymLink()) return 0;
    if (!QDir().mkpath(destino.absolutePath())) {
        std::fprintf(stderr, "banco-inicial: cannot make the folder %s\n", qPrintable(destino.absolutePath()));
        return 1;
    }
    MensagensDoInstalador mensagens;
    trelvanto::DefinirMensagens(&mensagens);
    trelvanto::ambiente().SomLigado = trelvanto::Falso;
    return trelvanto::CriarBancoDados(destino.absoluteFilePath()) ? 0 : 1;
}
