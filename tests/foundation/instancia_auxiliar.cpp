// Test helper: a second copy of the program, as far as the single instance goes.
//   instancia-auxiliar <nome> ativar   - start as a second copy and activate the first
//                                        (exit 0 when it answered, 3 if this became the
//                                        first copy, 4 when no copy answered)
//   instancia-auxiliar <nome> segurar  - take the lock as the first copy, print "pronto"
//                                        and wait until killed
#include "foundation/instancia.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) return 2;
    const QString nome = QString::fromLocal8Bit(argv[1]);
    const QString modo = QString::fromLocal8Bit(argv[2]);
    trelvanto::ControleInstancia instancia(nome);
    if (modo == QLatin1String("ativar")) {
        if (instancia.Iniciar()) return 3;
        return trelvanto::AtivarInstancia(nome) ? 0 : 4;
    }
    if (modo == QLatin1String("segurar")) {
        if (!instancia.Iniciar()) return 5;
        std::printf("pronto\n");
        std::fflush(stdout);
        return app.exec();
    }
    return 2;
}
