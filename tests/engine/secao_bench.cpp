// Time of one section design: the two-layer path and the layered path on a rectangle, a T and a
// circle. Run engine_bench for the figures; the median is reported among the aggregates.
#include "engine/secao_projeto.h"

#include <benchmark/benchmark.h>

using namespace trelvanto;

namespace {

EntradaSecao Base(std::int16_t tipo, double momento, double normal, std::int16_t arranjo) {
    EntradaSecao e;
    e.TipoSecaoCalculo = tipo;
    e.Materiais = Materiais{25, 500, 1.4, 1.4, 1.15, 210000, 25000, 4};
    e.Momento = momento;
    e.Normal = normal;
    e.Cortante = 80;
    e.Arranjo = arranjo;
    e.Camadas = 4;
    e.BarrasPrimeira = 4;
    e.BarrasUltima = 4;
    e.BarrasOutras = 2;
    e.TotBarrasC = 10;
    e.Ferro1 = 10;
    e.Estribo = 5;
    return e;
}

EntradaSecao Retangulo(std::int16_t arranjo) {
    EntradaSecao e = Base(0, 120, 300, arranjo);
    e.SecaoConfirmada.b1 = 20;
    e.SecaoConfirmada.h1 = 50;
    return e;
}

EntradaSecao Te(std::int16_t arranjo) {
    EntradaSecao e = Base(3, 180, 200, arranjo);
    auto& d = e.SecaoConfirmada;
    d.b2 = 20; d.b4 = 30; d.b5 = 30; d.h2 = 50; d.h3 = 10;
    return e;
}

EntradaSecao Circulo() {
    EntradaSecao e = Base(11, 250, 1200, 2);
    e.SecaoConfirmada.b1 = 50;
    e.TipoPeca = 1;
    return e;
}

void Projeta(benchmark::State& state, const EntradaSecao& e) {
    const TabelaFerragem tabela = FerragemPadrao();
    ResultadoSecao r;
    for (auto _ : state) {
        DimensionaSecao(e, tabela, r);
        benchmark::DoNotOptimize(r.Flexao.AreaAcoTotal);
    }
    if (r.Situacao != SituacaoSecao::Dimensionada) state.SkipWithError("the case did not design");
}

// Just the two-layer path of a beam station, as the beam design runs it.
void DuasCamadasDeEstacao(benchmark::State& state) {
    DimensoesSecao d;
    d.b1 = 20;
    d.h1 = 50;
    const PerfilSecao perfil = MontaPerfil(0, d);
    ResistenciasCalculo rc;
    PreparaResistencias(Materiais{25, 500, 1.4, 1.4, 1.15, 210000, 25000, 4}, perfil, ToleranciaViga, rc);
    ResultadoFlexao out;
    for (auto _ : state) {
        DimensionaDuasCamadas(perfil, rc, 0.0, 0.18, out);
        benchmark::DoNotOptimize(out.AreaAco1);
    }
}

}  // namespace

BENCHMARK_CAPTURE(Projeta, duas_camadas_retangulo, Retangulo(0))->Repetitions(5);
BENCHMARK_CAPTURE(Projeta, duas_camadas_te, Te(0))->Repetitions(5);
BENCHMARK_CAPTURE(Projeta, camadas_retangulo, Retangulo(2))->Repetitions(5);
BENCHMARK_CAPTURE(Projeta, camadas_te, Te(2))->Repetitions(5);
BENCHMARK_CAPTURE(Projeta, camadas_circulo, Circulo())->Repetitions(5);
BENCHMARK(DuasCamadasDeEstacao)->Repetitions(5);
