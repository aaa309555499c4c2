// Opening the beam editor and one drag step of a point-load arrow (measurements, not tests).
#include "beam/tramo.h"
#include "foundation/ambiente.h"
#include "foundation/imagens/ftpicture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

namespace {

QApplication& App() {
    static int argc = 1;
    static char nome[] = "beam_tramo_bench";
    static char* argv[] = {nome, nullptr};
    static QApplication app(argc, argv);
    static bool pronto = false;
    if (!pronto) {
        trelvanto::DefinirPasta(qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + QStringLiteral("/resources"));
        pronto = true;
    }
    return app;
}

trelvanto::ServicosTramo Servicos() {
    trelvanto::ServicosTramo s;
    s.TwipsPorPixel = 15;
    return s;
}

void AbrirTramo(benchmark::State& estado) {
    App();
    for (auto _ : estado) {
        trelvanto::Tramo t(Servicos());
        t.AoCarregar();
        benchmark::DoNotOptimize(t.TabelaBitolas().size());
    }
}
BENCHMARK(AbrirTramo)->Unit(benchmark::kMillisecond);

void PassoDeArrasto(benchmark::State& estado) {
    App();
    trelvanto::Tramo t(Servicos());
    t.AoCarregar();
    t.TextoCompr->setText(QStringLiteral("450"));
    t.documento().DefinirComprimento(450);
    t.MudarElementos();
    t.Comando[2]->click();
    auto* seta = t.CargaPontual[0];
    emit seta->MouseDown(1, 0, 3, 10);
    float x = 3;
    int passo = 1;
    for (auto _ : estado) {
        x += passo;
        if (x > 40 || x < -40) passo = -passo;
        emit seta->MouseMove(1, 0, x, 10);
    }
}
BENCHMARK(PassoDeArrasto)->Unit(benchmark::kMicrosecond);

}  // namespace
