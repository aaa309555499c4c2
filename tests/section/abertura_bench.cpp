// The section module in the program as built, over a new (empty) database: its first opening
// (command 135 to the form laid out and painted) and the exit (command 130 to the main window,
// the module and the database gone). Start-up, with its one-second pause, is not timed.
#include "apoio.h"

#include "foundation/banco/banco.h"
#include "foundation/configuracao.h"
#include "section/direto.h"
#include "section/registros_direto.h"
#include "shell/comandos.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>

namespace {
using namespace trelvanto;

// The pictures, hatch patterns, line types and fonts the form reads.
void CopiarRecursos(const QString& pasta) {
    const QString fonte = qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + QStringLiteral("/resources/");
    for (const char* sub : {"imagens", "Fonts"}) {
        QDir().mkpath(pasta + QLatin1String(sub));
        const QString de = fonte + QLatin1String(sub) + u'/';
        for (const QString& f : QDir(de).entryList(QDir::Files)) QFile::copy(de + f, pasta + QLatin1String(sub) + u'/' + f);
    }
    for (const char* f : {"hatches.pat", "acad.lin"}) QFile::copy(fonte + QLatin1String(f), pasta + QLatin1String(f));
}

struct ProgramaAberto {
    std::unique_ptr<teste::AmbienteDeTeste> amb;
    std::unique_ptr<Programa> programa;
};

ProgramaAberto Iniciar(int n) {
    ProgramaAberto r;
    r.amb = std::make_unique<teste::AmbienteDeTeste>();
    CopiarRecursos(r.amb->pasta());
    GravarConfiguracao("Usuario", "DicaSetada", "0");
    CriarBancoDados(r.amb->pasta() + QStringLiteral("Dados/Vedad.mdb"));
    Modulos m = teste::ModulosDeTeste();
    m.Direto = [] { return CriarDireto(); };
    PecasPrograma pecas = PecasDoPrograma(std::move(m));
    pecas.instancia = std::make_unique<InstanciaDoPrograma>(
        QStringLiteral("TrelvantoBenchSecao-%1-%2").arg(QCoreApplication::applicationPid()).arg(n));
    pecas.espera = [](double) {};
    r.programa = std::make_unique<Programa>(std::move(pecas));
    if (r.programa->Iniciar() != -1) r.programa.reset();
    QApplication::processEvents();
    return r;
}

void BM_PrimeiraAberturaDaSecao(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ProgramaAberto p = Iniciar(n++);
        if (!p.programa) {
            state.SkipWithError("start-up did not reach the main window");
            break;
        }
        state.ResumeTiming();

        p.programa->JanelaPrincipal()->AoExecutar(cmd::ModuloSecao);
        QApplication::processEvents();  // laid out and painted

        state.PauseTiming();
        if (!p.programa->JanelaPrincipal()->JanelaCarregada(Janela::Direto)) state.SkipWithError("no section form");
        p.programa->JanelaPrincipal()->AoExecutar(cmd::Sair);
        p.programa.reset();
        p.amb.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PrimeiraAberturaDaSecao)->Unit(benchmark::kMillisecond);

void BM_SairComASecaoAberta(benchmark::State& state) {
    int n = 1000;
    for (auto _ : state) {
        state.PauseTiming();
        ProgramaAberto p = Iniciar(n++);
        if (!p.programa) {
            state.SkipWithError("start-up did not reach the main window");
            break;
        }
        p.programa->JanelaPrincipal()->AoExecutar(cmd::ModuloSecao);
        QApplication::processEvents();
        state.ResumeTiming();

        p.programa->JanelaPrincipal()->AoExecutar(cmd::Sair);
        QApplication::processEvents();
        p.programa.reset();

        state.PauseTiming();
        p.amb.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SairComASecaoAberta)->Unit(benchmark::kMillisecond);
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
