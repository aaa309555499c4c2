// Stepping through 1000 stored section designs with the navigation buttons: each step reads the
// row, fills the form, runs the geometry and design steps again and redraws both drawings and
// the report. One iteration is one step; the time of interest is the time per step.
#include "ambiente_teste.h"
#include "foundation/banco/banco.h"
#include "foundation/idioma.h"
#include "platform/db/database.h"
#include "section/direto.h"
#include "section/registros_direto.h"
#include "shell/banco_programa.h"
#include "shell/estado.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>

using namespace trelvanto;

namespace {

struct SemStatus : BarraStatus {
    void escrever(int, const QString&) override {}
};

// Writes `n` designs straight into the file: rectangles, T-shapes and circles of varied size
// and load, in the three bar arrangements, under a handful of clients and projects.
void GravarSecoes(Banco& b, int n) {
    db::Transaction t(b.BancoDados);
    for (const char* c : {"Alfa", "Beta", "Gama", "Delta", "Épsilon"}) b.BancoDados.Execute("INSERT INTO Cliente (Nome) VALUES (?)", {c});
    for (const char* p : {"Edifício", "Ponte", "Galpão"}) b.BancoDados.Execute("INSERT INTO Projeto (Nome) VALUES (?)", {p});
    b.BancoDados.Execute("INSERT INTO Autor (Nome) VALUES ('Ana')");
    b.BancoDados.Execute("INSERT INTO Campo (Nome) VALUES ('Viga'), ('Pilar')");
    for (int i = 0; i < n; ++i) {
        const int forma = i % 3;  // 0 rectangle (arrangements 0 and 1), 1 full circle, 2 rectangle with arrangement 2
        const double b1 = 20 + i % 15, h1 = 40 + i % 30;
        b.BancoDados.Execute(
            "INSERT INTO Direto (CodigoCliente, CodigoProjeto, CodigoAutor, CodigoCampo, TipoPeca, DataCalculo, "
            "TipoSecao, b1, b2, b3, b4, b5, h1, h2, h3, h4, h5, Fck, Fyk, Ferro1, Ferro2, Estribo, Porta, GamaE, GamaC, "
            "GamaS, ModuloEc, ModuloEs, Cobrimento, Momento, Cortante, Normal, Arranjo, NPrimeira, NUltima, NCamadas, "
            "NFerros, TotBarras, TotBarrasC) VALUES (?, ?, 1, ?, 0, ?, ?, ?, 0, 0, 0, 0, ?, 0, 0, 0, 0, 25, 500, 10, 12.5, "
            "5, 6.3, 1.4, 1.4, 1.15, 25000, 210000, 3, ?, ?, 0, ?, 4, 4, 4, 2, 12, ?)",
            {1 + i % 5, 1 + i % 3, 1 + i % 2, db::Value::Date(2020 + i % 5, 1 + i % 12, 1 + i % 28),
             forma == 1 ? 11 : 0, forma == 1 ? 40.0 + i % 20 : b1, forma == 1 ? 0.0 : h1, 30.0 + i % 90, 20.0 + i % 40,
             forma == 0 ? (i / 3) % 2 : 2, forma == 1 ? 8 : 0});
    }
    t.Commit();
}

class Bancada {
public:
    Bancada() {
        contexto() = ContextoShell{};
        DefinirBarraStatus(&status);
        ambiente().SomLigado = Falso;
        CriarBancoDados(ambiente().ArquivoBanco);
        b.BancoDados = db::DBEngine::OpenDatabase(ambiente().ArquivoBanco.toStdString());
        AbrirRecordsetsCompartilhados(b);
        GravarSecoes(b, 1000);
        d = CriarDireto();
        d->show();
        d->AoCarregar();
        proximo = d->findChild<QPushButton*>(QStringLiteral("Movimento(2)"));
        primeiro = d->findChild<QPushButton*>(QStringLiteral("Movimento(0)"));
    }
    ~Bancada() {
        d.reset();
        FecharBanco(b);
        DefinirBarraStatus(nullptr);
    }
    teste::AmbienteTeste amb;
    SemStatus status;
    Banco& b = banco();
    std::unique_ptr<Direto> d;
    QPushButton* proximo = nullptr;
    QPushButton* primeiro = nullptr;
};

void BM_PassoEntreMilSecoes(benchmark::State& state) {
    Bancada t;
    if (contexto().modulos.TotalRegistros != 1000) {
        state.SkipWithError("the 1000 designs are not listed");
        return;
    }
    t.primeiro->click();
    long relatorios = 0;
    for (auto _ : state) {
        if (contexto().modulos.RegistroAtual == 1000) {
            state.PauseTiming();
            t.primeiro->click();
            state.ResumeTiming();
        }
        t.proximo->click();
        if (t.d->Estado().RelatorioPronto) ++relatorios;
    }
    state.counters["designs_with_report"] = benchmark::Counter(double(relatorios), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_PassoEntreMilSecoes)->Unit(benchmark::kMillisecond);

// The application object must outlive every window, so the program keeps its own main.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
