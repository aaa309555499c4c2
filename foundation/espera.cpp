#include "foundation/espera.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <thread>

namespace trelvanto {

void Espera(double segundos) {
    if (!(segundos > 0.0)) return;
    const qint64 total = static_cast<qint64>(std::ceil(segundos * 1000.0));
    QElapsedTimer relogio;  // monotonic
    relogio.start();
    if (!QCoreApplication::instance()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(total));
        return;
    }
    for (qint64 resta = total; resta > 0; resta = total - relogio.elapsed()) {
        QEventLoop laco;
        QTimer::singleShot(std::chrono::milliseconds(resta), Qt::PreciseTimer, &laco, &QEventLoop::quit);
        if (laco.exec() < 0) {
            // The application is quitting and runs no more loops: sleep out the pause.
            const qint64 falta = total - relogio.elapsed();
            if (falta > 0) std::this_thread::sleep_for(std::chrono::milliseconds(falta));
            break;
        }
    }
}

}  // namespace trelvanto
