// Step 180 on a beam already designed: the analysis and the force-diagram sheet drawn into a
// fresh document (the target is well under 50 ms a run; measured, never asserted).
#include "drawings/diagramas_esforcos.h"
#include "engine/viga_esforcos.h"
#include "foundation/ambiente.h"

#include <benchmark/benchmark.h>

using namespace trelvanto;

namespace {

void BM_Etapa180(benchmark::State& state) {
    DefinirPasta(qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + QStringLiteral("/resources"));
    Viga v;
    v.Comprimento = 600;
    v.CargaViga = 2.5;
    v.EngasteEsq = 30;
    v.Cargas = {Carga{}, Carga{0, true, 12, 0}, Carga{3, true, 40, 180}, Carga{4, true, 25, 210}};
    v.Materiais.Cobrimento = 2.5;
    v.Bitolas.Ferro1 = 10;
    const TelaFolha tela{1200, 800, 18000};
    for (auto _ : state) {
        const CadHandle dwg = CadCreate();
        EstadoDesenho e;
        EsforcosViga esf = CalculoEsforcos(v);
        benchmark::DoNotOptimize(DesenharFolhaEsforcos(e, dwg, 0, v, esf, "V1", "Cliente", tela));
        CadDelete(dwg);
    }
}
BENCHMARK(BM_Etapa180)->Unit(benchmark::kMillisecond);

}  // namespace
