// Identical bar runs merged into one run with their count, before the bar-run file is written.
#include "engine/armadura_corridas.h"
#include "engine/dad_arquivos.h"
#include "engine/viga_armadura.h"
#include "engine/viga_dimensiona.h"
#include "engine/viga_esforcos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

namespace trelvanto {
namespace {

// The count comes before the layer in the argument list, both as int16_t, so swapping them still
// compiles. Members not set here keep the defaults of RegArmadura.
RegArmadura Corrida(std::int16_t face, double bitola, std::int16_t n, std::int16_t camada, double ini, double fim) {
    RegArmadura a;
    a.Face = face, a.Bitola = bitola, a.Quantidade = n, a.Camada = camada, a.Inicio = ini, a.Fim = fim;
    return a;
}

// A main bar that leaves the runs as they are.
constexpr ExtensaoFerro kSemCorte{-1e9, 1e9};

// Bars times length as drawn per face and diameter (a bottom run cut to the main bar's straight
// part): what the steel table weighs.
std::map<std::pair<int, double>, double> Aco(const std::vector<RegArmadura>& runs, ExtensaoFerro p = kSemCorte) {
    // The diameter is an exact double key. That works because merging carries diameters over
    // unchanged, so equal bars land in the same entry.
    std::map<std::pair<int, double>, double> r;
    for (const RegArmadura& a : runs) {
        // Layer 1 of the bottom face is the main bar itself and the top face is not cut, so both
        // count at full length. With p from 3.1 to 572, a bottom run in layer 2 from 0 to 600
        // counts 568.9 per bar, and so does one from 2 to 590.
        const bool corta = a.Face == 1 && a.Camada > 1;
        const double ini = corta ? std::max(a.Inicio, p.Inicio) : a.Inicio, fim = corta ? std::min(a.Fim, p.Fim) : a.Fim;
        r[{a.Face, a.Bitola}] += a.Quantidade * (fim - ini);
    }
    return r;
}

TEST(FundirCorridas, IdenticalExtraRunsBecomeOneRunWithTheirCount) {
    struct Caso {
        const char* nome;
        std::vector<RegArmadura> entrada, esperado;
        // A case that leaves this out gets limits of ±1e9, which no run reaches, so its ends are
        // compared as given.
        ExtensaoFerro principal = kSemCorte;
    };
    // In the last case the runs 0 to 600 and 2 to 590 both cut to 3.1 to 572. They become two bars
    // that keep the uncut ends of the first, 0 to 600, and layer 4 drops to 3. The top runs
    // starting at 2.5 and 2 stay apart.
    const Caso casos[] = {
        {"five layers cut to the same ends: one run of 5 in the first of them",
         {Corrida(1, 12.5, 3, 1, 0, 613), Corrida(1, 16, 1, 2, 0, 613), Corrida(1, 16, 1, 3, 0, 613), Corrida(1, 16, 1, 4, 0, 613),
          Corrida(1, 16, 1, 5, 0, 613), Corrida(1, 16, 1, 6, 0, 613), Corrida(2, 6.3, 2, 1, 2.5, 610.5)},
         {Corrida(1, 12.5, 3, 1, 0, 613), Corrida(1, 16, 5, 2, 0, 613), Corrida(2, 6.3, 2, 1, 2.5, 610.5)}},
        {"the layers above a merged one move down, a layer of two runs stays one layer",
         {Corrida(1, 12.5, 3, 1, 0, 400), Corrida(1, 16, 1, 2, 0, 400), Corrida(1, 16, 1, 3, 0, 400), Corrida(1, 16, 1, 4, 50, 180),
          Corrida(1, 16, 1, 4, 220, 350), Corrida(2, 6.3, 2, 1, 5, 395), Corrida(2, 16, 1, 2, 5, 80), Corrida(2, 16, 1, 3, 5, 80)},
         {Corrida(1, 12.5, 3, 1, 0, 400), Corrida(1, 16, 2, 2, 0, 400), Corrida(1, 16, 1, 3, 50, 180), Corrida(1, 16, 1, 3, 220, 350),
          Corrida(2, 6.3, 2, 1, 5, 395), Corrida(2, 16, 2, 2, 5, 80)}},
        {"another diameter, another face or other ends are other runs; a continuous run is never merged",
         {Corrida(1, 10, 2, 1, 0, 400), Corrida(1, 10, 1, 2, 0, 400), Corrida(1, 12.5, 1, 3, 0, 400), Corrida(1, 12.5, 1, 4, 0, 399),
          Corrida(2, 6.3, 2, 1, 5, 395), Corrida(2, 12.5, 1, 2, 0, 400)},
         {Corrida(1, 10, 2, 1, 0, 400), Corrida(1, 10, 1, 2, 0, 400), Corrida(1, 12.5, 1, 3, 0, 400), Corrida(1, 12.5, 1, 4, 0, 399),
          Corrida(2, 6.3, 2, 1, 5, 395), Corrida(2, 12.5, 1, 2, 0, 400)}},
        {"bottom runs cut alike by the main bar's legs (3.1 to 572) are drawn alike: one run; a top run is not cut",
         {Corrida(1, 12.5, 3, 1, 0, 600), Corrida(1, 12.5, 1, 2, 0, 600), Corrida(1, 12.5, 1, 3, 2, 590),
          Corrida(1, 12.5, 1, 4, 31.1, 568.9), Corrida(2, 6.3, 2, 1, 2.5, 597.5), Corrida(2, 12.5, 1, 2, 2.5, 80),
          Corrida(2, 12.5, 1, 3, 2, 80)},
         {Corrida(1, 12.5, 3, 1, 0, 600), Corrida(1, 12.5, 2, 2, 0, 600), Corrida(1, 12.5, 1, 3, 31.1, 568.9),
          Corrida(2, 6.3, 2, 1, 2.5, 597.5), Corrida(2, 12.5, 1, 2, 2.5, 80), Corrida(2, 12.5, 1, 3, 2, 80)},
         {3.1, 572}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::vector<RegArmadura> r = FundirCorridasIguais(c.entrada, c.principal);
        // The vectors are compared element by element, so the order of the runs matters as well as
        // their counts and layers.
        EXPECT_EQ(r, c.esperado);
        // Both sides are cut by the same bar and compared exactly, without tolerance. Five runs of
        // 613 and one run of five both give 3065, but fractional lengths summed in another order
        // may differ in the last bit.
        EXPECT_EQ(Aco(r, c.principal), Aco(c.entrada, c.principal));
    }
}

// A beam designed with its files (20 × 50, cover 5, 4 m under 50 kN/m, φ12.5 and φ16): the
// bar-run file holds no two equal extra runs, and the steel of every face and diameter is that
// of the layout before the merge.
TEST(FundirCorridas, TheBarRunFileHoldsTheMergedRuns) {
    Viga v;
    v.Comprimento = 400;
    v.CargaViga = 2.5;
    // The 47.5 here and the 2.5 of CargaViga make up the 50 kN/m.
    v.Cargas = {Carga{}, Carga{2, true, 47.5, 0}};
    v.SecaoConfirmada.b1 = 20, v.SecaoConfirmada.h1 = 50;
    v.Materiais.Fck = 25, v.Materiais.Fyk = 500, v.Materiais.GamaE = 1.4, v.Materiais.GamaC = 1.4;
    v.Materiais.GamaS = 1.15, v.Materiais.ModuloEs = 210000, v.Materiais.ModuloEc = 25000;
    v.Materiais.Cobrimento = 5;
    v.Bitolas.Ferro1 = 12.5, v.Bitolas.Ferro2 = 16, v.Bitolas.Porta = 6.3, v.Bitolas.Estribo = 5;
    const EsforcosViga e = CalculoEsforcos(v);
    ASSERT_EQ(e.Veredito, VereditoEsforcos::Calculado);
    const std::filesystem::path pasta = std::filesystem::temp_directory_path() / "trelvanto_fundir_corridas";
    std::filesystem::create_directories(pasta);
    const DimensionamentoViga r = DimensionaViga(v, e, FerragemPadrao(), pasta);
    ASSERT_EQ(r.Veredito, VereditoViga::Dimensionada);
    std::vector<RegArmadura> arquivo;
    ASSERT_EQ(LeArmadura(pasta / NomeArquivoArmadura, arquivo), ErroArquivoDad::Nenhum);
    // The runs are already in memory, so the folder can go before the comparisons.
    std::filesystem::remove_all(pasta);
    EXPECT_EQ(arquivo, r.Armadura);

    // Working on a copy keeps r.Tabela as designed, whatever the distribution does to its
    // stations.
    std::vector<RegTabela> estacoes = r.Tabela;
    // Repeating the distribution from the design's own stations, depth and bars gives the unmerged
    // runs to compare with.
    const DistribuicaoLongitudinal antes =
        DistribuiArmadura(estacoes, v.Comprimento, r.Preparacao.Propriedades.AlturaCalculo, v.Materiais,
                          r.Preparacao.Bitolas);
    // Without this check, a beam with nothing to merge would pass the steel comparison trivially.
    EXPECT_LT(arquivo.size(), antes.Armaduras.size()) << "the case must have runs to merge";
    const ExtensaoFerro reta = ExtensaoFerroPrincipal(v, antes.EixoInferior);
    EXPECT_EQ(Aco(arquivo, reta), Aco(antes.Armaduras, reta));
    for (std::size_t i = 0; i < arquivo.size(); ++i)
        for (std::size_t j = i + 1; j < arquivo.size(); ++j) {
            const RegArmadura &a = arquivo[i], &b = arquivo[j];
            // The layer is not tested here as it is in Aco, because the condition below already
            // requires both runs to be above layer 1. Taking the face from a alone is enough,
            // since that condition also requires equal faces.
            const bool corta = a.Face == 1;
            auto ini = [&](const RegArmadura& x) { return corta ? std::max(x.Inicio, reta.Inicio) : x.Inicio; };
            auto fim = [&](const RegArmadura& x) { return corta ? std::min(x.Fim, reta.Fim) : x.Fim; };
            // Counts are left out on purpose: two runs that differ only in count should still have
            // been merged.
            EXPECT_FALSE(a.Camada > 1 && b.Camada > 1 && a.Face == b.Face && a.Bitola == b.Bitola &&
                         ini(a) == ini(b) && fim(a) == fim(b))
                << "runs " << i + 1 << " and " << j + 1 << " are the same run";
        }
}

}  // namespace
}  // namespace trelvanto
