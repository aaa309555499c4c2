// The beam reinforcement sheet of a 3000 cm beam designed by the engine (150 × 30 section,
// recessed ends): the drawing alone, files already written. A measurement, never asserted.
#include "drawings/folha_viga.h"
#include "engine/viga_dimensiona.h"
#include "foundation/ambiente.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace trelvanto;

void FolhaViga3000(benchmark::State& estado) {
    // Set before any design or drawing call, since the resource folder is process-wide state
    // rather than an argument.
    DefinirPasta(qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + QStringLiteral("/resources"));
    QTemporaryDir pasta;
    Viga v;
    v.Comprimento = 3000;
    v.SecaoConfirmada.b1 = 30, v.SecaoConfirmada.h1 = 150;
    v.Materiais.Cobrimento = 2.5;
    v.Bitolas.Ferro1 = 10, v.Bitolas.Ferro2 = 12.5, v.Bitolas.Porta = 6.3, v.Bitolas.Estribo = 5;
    // Recess height 50 plus nib 100 makes up the full 150 of h1, so changing h1 means changing
    // these too.
    v.AEc = v.ADc = 20, v.AEh = v.ADh = 50, v.AEa = v.ADa = 100;
    v.Cargas = {Carga{}, Carga{2, true, 6, 0}, Carga{3, true, 40, 1000}};
    // Section area times 0.0025: 30 × 150 × 0.0025 = 11.25 per unit of length.
    v.CargaViga = 30 * 150 * 0.0025;
    const EsforcosViga esf = CalculoEsforcos(v);
    const std::filesystem::path dados = pasta.path().toStdString();
    // Writes the station and run files into dados, which the drawing reads back on every pass, so
    // pasta has to outlive the loop.
    const DimensionamentoViga d = DimensionaViga(v, esf, FerragemPadrao(), dados);
    EntradaFolhaViga e = EntradaFolhaDoProjeto(v, esf, d, FerragemPadrao(), dados);
    EstadoDesenho desenho;
    const CadHandle dwg = CadCreate();
    // Only this loop is timed; design and input are prepared once, and every pass draws into the
    // same dwg.
    for (auto _ : estado) {
        const FolhaViga f = DesenharFolhaViga(desenho, dwg, 0, e);
        benchmark::DoNotOptimize(f.PesoTotal);
    }
    CadDelete(dwg);
}
BENCHMARK(FolhaViga3000)->Unit(benchmark::kMillisecond);

}  // namespace
