// Start-up to the main window shown, without the one-second pause: the program's own
// pieces (the real main window, single-instance lock, and whatever database and CAD
// layers the program has), with the tip of the day switched off.
#include "apoio.h"

#include "shell/configuracoes.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {
QApplication& Aplicacao() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nome[] = "shell_inicio_bench";
    static char* argv[] = {nome, nullptr};
    static QApplication app(argc, argv);
    return app;
}

void BM_InicioAteAJanelaPrincipal(benchmark::State& state) {
    Aplicacao();
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto amb = std::make_unique<teste::AmbienteDeTeste>();
        trelvanto::GravarConfiguracao("Usuario", "DicaSetada", "0");
        trelvanto::PecasPrograma pecas = trelvanto::PecasDoPrograma();
        pecas.instancia = std::make_unique<trelvanto::InstanciaUnica>(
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
