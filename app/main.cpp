// Trelvanto's entry point: the application object and the start-up sequence of the shell
// (which also puts Qt's own texts in the language of the language file).
#include "foundation/idioma.h"
#include "platform/db/error.h"
#include "shell/entrada.h"

#include <QApplication>

int main(int argc, char** argv) {
    // The program's folder is always the executable's own: the variable through which the
    // tests point the services at a temporary folder must not move a real run elsewhere (its
    // database, its error log, the updater it starts at exit).
    qunsetenv("TRELVANTO_APP_DIR");
    QApplication app(argc, argv);
    // The settings live per user under the program's title.
    QApplication::setOrganizationName(QStringLiteral("Trelvanto"));
    QApplication::setApplicationName(QStringLiteral("Trelvanto"));
    QApplication::setApplicationVersion(QStringLiteral(TRELVANTO_VERSION));

    // The database layer describes the errors a user may meet in the program's language.
    trelvanto::db::DefinirTextosErro([](int numero) { return trelvanto::TextoMensagem(numero).toStdString(); });

    trelvanto::Programa programa(trelvanto::PecasDoPrograma(trelvanto::ModulosDoPrograma()));
    const int r = programa.Iniciar();
    if (r >= 0) return r;
    return app.exec();
}
