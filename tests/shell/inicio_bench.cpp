// Start-up to the main window shown, without the one-second pause: the program's own
// pieces (the real main window, single-instance lock, database and CAD layers) over the
// recording module fakes of apoio.*, with the tip of the day switched off.
#include "apoio.h"

#include "foundation/banco/banco.h"
#include "foundation/configuracao.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {
void BM_InicioAteAJanelaPrincipal(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto amb = std::make_unique<teste::AmbienteDeTeste>();
        trelvanto::GravarConfiguracao("Usuario", "DicaSetada", "0");
        // An installed program: its database is there already.
        trelvanto::CriarBancoDados(amb->pasta() + QStringLiteral("Dados/Vedad.mdb"));
        trelvanto::PecasPrograma pecas = trelvanto::PecasDoPrograma(teste::ModulosDeTeste());
        pecas.instancia = std::make_unique<trelvanto::InstanciaDoPrograma>(
            QStringLiteral("TrelvantoBench-%1-%2").arg(QCoreApplication::applicationPid()).arg(n++));
        pecas.espera = [](double) {};
        state.ResumeTiming();

        auto programa = std::make_unique<trelvanto::Programa>(std::move(pecas));
        const int r = programa->Iniciar();
        benchmark::DoNotOptimize(r);

        state.PauseTiming();
        if (r != -1) state.SkipWithError("start-up did not reach the main window");
        if (programa->JanelaPrincipal()) programa->JanelaPrincipal()->close();
        programa.reset();
        amb.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InicioAteAJanelaPrincipal)->Unit(benchmark::kMillisecond);
}  // namespace

// The application object must outlive every window and die before Qt's own statics, so the
// program keeps its own main instead of the library's.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
