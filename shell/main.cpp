// Trelvanto's entry point. The start-up sequence lives in the shell; until it lands this
// opens a minimal main window from the program folder.
#include "foundation/ambiente.h"
#include "foundation/idioma.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trelvanto"));
    QApplication::setApplicationVersion(QStringLiteral(TRELVANTO_VERSION));
    trelvanto::DefinirPasta();
    trelvanto::ambiente().VersaoAtual = QStringLiteral(TRELVANTO_VERSION);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Trelvanto"));
    w.resize(1024, 700);
    w.show();
    return app.exec();
}
