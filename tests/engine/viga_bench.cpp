// One whole beam run: analysis, every station, bar layout, serviceability and both ends as
// corbels; in memory, and with the two scratch files written and read back.
#include "engine/consolo_dimensiona.h"
#include "engine/servico_verifica.h"
#include "engine/viga_dimensiona.h"
#include "engine/viga_esforcos.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

using namespace trelvanto;
namespace fs = std::filesystem;

namespace {

// A 6 m T-beam with both point loads, partial fixities and corbels at both ends.
Viga VigaTipica() {
    Viga v;
    v.Comprimento = 600;
    v.CargaViga = 3.75;
    v.EngasteEsq = 30;
    v.EngasteDir = 60;
    v.Cargas = {Carga{}, Carga{0, true, 12, 0}, Carga{2, true, 6, 0}, Carga{3, true, 40, 180},
                Carga{4, true, 25, 210}};
    // Shape 3 with no bottom flange set: a 20 × 50 web under a top flange 20 + 30 + 30 = 80 cm
    // wide and 10 cm thick, 60 cm high in all. With cover 3 and φ12.5 main bars, d = 60 − (3 +
    // 0.625) = 56.375 cm.
    v.TipoSecao = 3;
    v.SecaoConfirmada.b2 = 20;
    v.SecaoConfirmada.b4 = 30;
    v.SecaoConfirmada.b5 = 30;
    v.SecaoConfirmada.h2 = 50;
    v.SecaoConfirmada.h3 = 10;
    v.Materiais.Cobrimento = 3;
    v.Bitolas = {};
    // These diameters must be in the table from FerragemPadrao, and the stirrup at least 5 mm, or
    // DimensionaViga refuses the beam and the benchmark ends in an error.
    v.Bitolas.Ferro1 = 12.5, v.Bitolas.Ferro2 = 16, v.Bitolas.Porta = 8, v.Bitolas.Estribo = 6.3;
    v.Bitolas.Tirante = 12.5, v.Bitolas.Horizontal = 6.3, v.Bitolas.Suspensao = 8, v.Bitolas.Vertical = 6.3;
    v.Bitolas.Costura = 6.3, v.Bitolas.Necessario = 5;
    v.ConsoleEsq = 1, v.ConsoleDir = 7;
    v.CEb = 20, v.CEc = 25, v.CEh = 40, v.CEe = 10, v.CElar = 40, v.CEalt = 60;
    v.CDb = 20, v.CDc = 40, v.CDh = 40, v.CDe = 10, v.CDlar = 40, v.CDalt = 60;
    v.AEb = 20, v.AEc = 20, v.AEh = 30, v.AEa = 30;
    v.ADb = 20, v.ADc = 20, v.ADh = 30, v.ADa = 30;
    return v;
}

void UmaVigaEmMemoria(benchmark::State& state) {
    // The beam and the steel table are built once, before the loop, so their cost stays out of the
    // timing.
    const Viga v = VigaTipica();
    const TabelaFerragem tabela = FerragemPadrao();
    for (auto _ : state) {
        EsforcosViga e = CalculoEsforcos(v);
        DimensionamentoViga d = DimensionaViga(v, e, tabela);
        // Serviceability needs the section properties, diameters and bar runs the design has just
        // produced, so it can't move ahead of DimensionaViga; the corbels need only the reactions
        // and the prepared diameters.
        ResultadoServico s = VerificaServico(v, e, d.Preparacao.Propriedades, d.Preparacao.Bitolas, d.Armadura);
        ResultadoConsolo ce = DimensionaConsolo(true, true, v, e.ReacaoEsq, e.ReacaoDir, d.Preparacao.Bitolas);
        ResultadoConsolo cd = DimensionaConsolo(false, true, v, e.ReacaoEsq, e.ReacaoDir, d.Preparacao.Bitolas);
        // A refused beam yields no stations, so its short time would pass for a fast run.
        if (d.Veredito != VereditoViga::Dimensionada) state.SkipWithError("the beam was not designed");
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(ce);
        benchmark::DoNotOptimize(cd);
    }
}

void UmaVigaComArquivos(benchmark::State& state) {
    const Viga v = VigaTipica();
    const TabelaFerragem tabela = FerragemPadrao();
    std::random_device rd;
    // DimensionaViga deletes leftover .dad files in the folder it is given, so the run gets a
    // randomly named one of its own.
    const fs::path pasta = fs::temp_directory_path() / ("trelvanto_bench_" + std::to_string(rd()));
    fs::create_directories(pasta);
    for (auto _ : state) {
        EsforcosViga e = CalculoEsforcos(v);
        DimensionamentoViga d = DimensionaViga(v, e, tabela, pasta);
        // Takes the bar runs from the file the design wrote in this same iteration, which puts the
        // read inside the timing.
        ResultadoServico s = VerificaServico(v, e, d.Preparacao.Propriedades, d.Preparacao.Bitolas,
                                             pasta / NomeArquivoArmadura);
        ResultadoConsolo ce = DimensionaConsolo(true, true, v, e.ReacaoEsq, e.ReacaoDir, d.Preparacao.Bitolas);
        ResultadoConsolo cd = DimensionaConsolo(false, true, v, e.ReacaoEsq, e.ReacaoDir, d.Preparacao.Bitolas);
        if (d.Veredito != VereditoViga::Dimensionada) state.SkipWithError("the beam was not designed");
        benchmark::DoNotOptimize(s);
        benchmark::DoNotOptimize(ce);
        benchmark::DoNotOptimize(cd);
    }
    // The error_code overload doesn't throw, so a folder that can't be removed doesn't abort the
    // benchmark after its timing is done.
    std::error_code ec;
    fs::remove_all(pasta, ec);
}

}  // namespace

// Repetitions give the median the targets are stated for (2 ms in memory, 5 ms with files).
BENCHMARK(UmaVigaEmMemoria)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
// Times print in microseconds, so the 5 ms target reads as 5000.
BENCHMARK(UmaVigaComArquivos)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
