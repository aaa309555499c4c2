// The layered path where the load lies between the section's centroid and the bars' plastic
// centroid: equilibrium needs the curvature opposite to the moment's sign, so the section is
// designed turned over. Each design is checked by the independent equilibrium of
// secao_equilibrio.h at the reported neutral axis and steel.
#include "engine/materiais.h"

#include "secao_equilibrio.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace trelvanto;

namespace {

ResultadoSecao Dimensiona(const EntradaSecao& e) {
    ResultadoSecao r;
    DimensionaSecao(e, FerragemPadrao(), r);
    return r;
}

EntradaSecao Camadas(std::int16_t tipo, DimensoesSecao d, double fck, double fyk, double cobrimento, double mk,
                     double nk, std::int16_t camadas, std::int16_t primeira, std::int16_t outras,
                     std::int16_t ultima) {
    EntradaSecao e;
    e.TipoSecaoCalculo = tipo;
    e.SecaoConfirmada = d;
    e.Materiais = Materiais{fck, fyk, 1.4, 1.4, 1.15, 210000, 25000, cobrimento};
    e.Momento = mk;
    e.Normal = nk;
    e.Arranjo = 2;
    e.Camadas = camadas;
    e.BarrasPrimeira = primeira;
    e.BarrasOutras = outras;
    e.BarrasUltima = ultima;
    e.Ferro1 = 10;
    e.Estribo = 5;
    return e;
}

// N and M of the design at its ξ and steel against Nd = 1.4·Nk and Md = 1.4·Mk, relative to
// the concrete's capacity Ac·σcd (and times h for the moment).
void EsperaEquilibrio(const equilibrio::Secao& s, const equilibrio::Materiais& m, double cobrimento,
                      const std::vector<equilibrio::Barras>& barras, const ResultadoSecao& r, double mk, double nk) {
    const auto e = equilibrio::Resistentes(s, m, cobrimento, barras, r.Flexao.AreaAcoTotal, !r.Invertida,
                                           r.Flexao.PosicaoLinhaNeutra);
    const double escala = s.Area() * 0.85 * m.fck / 10 / 1.4;
    EXPECT_NEAR((e.N - 1.4 * nk) / escala, 0.0, 1e-9);
    EXPECT_NEAR((e.M - 1.4 * mk * 100) / (escala * s.altura), 0.0, 1e-9);
}

}  // namespace

// Rectangle 25.5 × 57.6, C30, fyk 600, cover 3, layers 6/4/4/0 from the bottom, Mk 52.3 kN·m,
// Nk −626.2 kN: the tension lies between the centroid and the bars' centroid (below it), so
// the whole section is in tension with the bottom bars the least stretched: the section turned
// over (bottom face "compressed"), neutral axis −0.1167·h, As = 19.89 cm².
TEST(CamadasViradas, TracaoEntreOsCentros) {
    DimensoesSecao d;
    d.b1 = 25.5, d.h1 = 57.6;
    const auto r = Dimensiona(Camadas(0, d, 30, 600, 3, 52.3, -626.2, 4, 6, 4, 0));
    ASSERT_EQ(r.Situacao, SituacaoSecao::Dimensionada);
    EXPECT_TRUE(r.Invertida);
    EXPECT_EQ(r.Flexao.Zona, 'E');
    EXPECT_NEAR(r.Flexao.PosicaoLinhaNeutra, -0.1167, 5e-5);
    EXPECT_NEAR(r.Flexao.AreaAcoTotal, 19.89, 5e-3);
    EXPECT_DOUBLE_EQ(r.Flexao.ProfundidadeBloco, 0.0);
    equilibrio::Secao s{{{25.5, 0, 57.6}}, 0, 57.6};
    EsperaEquilibrio(s, {30, 600}, 3, equilibrio::CamadasDistribuidas(57.6, 3, {6, 4, 4, 0}), r, 52.3, -626.2);
}

// Layers 4, 2, 2, 2 (depths 0.9, 0.633, 0.367, 0.1) of a 20 × 50, cover 5, Nk −600, Mk 15:
// with every bar yielded the steel resultant lies 4 cm below the centroid and gives
// Nd·4 = 336 kN·m > Md = 210 kN·m, so the top bars must be the more stretched: the section
// turned over, wholly in tension, with at least Nd/fyd = 840/43.478 = 19.32 cm².
TEST(CamadasViradas, TracaoEntreOsCentrosComQuatroCamadas) {
    DimensoesSecao d;
    d.b1 = 20, d.h1 = 50;
    const auto r = Dimensiona(Camadas(0, d, 25, 500, 5, 15, -600, 4, 4, 2, 2));
    ASSERT_EQ(r.Situacao, SituacaoSecao::Dimensionada);
    EXPECT_TRUE(r.Invertida);
    EXPECT_EQ(r.Flexao.Zona, 'E');
    EXPECT_LT(r.Flexao.PosicaoLinhaNeutra, 0.0);
    EXPECT_GE(r.Flexao.AreaAcoTotal, 840 / 43.478260869565 - 1e-9);
    equilibrio::Secao s{{{20, 0, 50}}, 0, 50};
    EsperaEquilibrio(s, {25, 500}, 5, equilibrio::CamadasDistribuidas(50, 5, {4, 2, 2, 2}), r, 15, -600);
}

// T: web 23.4 × 55.7 under a top flange 65.3 × 19.4 (75.1 high), C20, cover 4, layers 4/3/3,
// Mk −65.2 kN·m, Nk 2805.9 kN: the flange puts the centroid above the bars' centroid, and the
// compression between them needs the top face the more compressed: ξ = 12.62, As = 19.41 cm².
TEST(CamadasViradas, CompressaoEntreOsCentrosNumaSecaoT) {
    DimensoesSecao d;
    d.b2 = 23.4, d.b4 = d.b5 = (65.3 - 23.4) / 2, d.h2 = 55.7, d.h3 = 19.4;
    const auto r = Dimensiona(Camadas(3, d, 20, 500, 4, -65.2, 2805.9, 3, 4, 3, 3));
    ASSERT_EQ(r.Situacao, SituacaoSecao::Dimensionada);
    EXPECT_FALSE(r.Invertida);
    EXPECT_EQ(r.Flexao.Zona, 'A');
    EXPECT_NEAR(r.Flexao.PosicaoLinhaNeutra, 12.62, 5e-3);
    EXPECT_NEAR(r.Flexao.AreaAcoTotal, 19.41, 5e-3);
    equilibrio::Secao s{{{23.4, 0, 55.7}, {65.3, 55.7, 75.1}}, 0, 75.1};
    EsperaEquilibrio(s, {20, 500}, 4, equilibrio::CamadasDistribuidas(75.1, 4, {4, 3, 3}), r, -65.2, 2805.9);
}

// One row of 4 bars at the bottom of a 20 × 50 (cover 3, d = 47), Mk 2000 kN·m, no axial
// force: about the row the concrete alone must carry Md = 280 000 kN·cm, and a block of depth y
// gives at most 0.85·fcd·b·y·(d − y/2) ≤ 0.85·fcd·b·d²/2 = 33 530 kN·cm from the top, and
// 0.85·fcd·b·y·(y/2 − c) ≤ 0.85·fcd·b·h·(h/2 − c) = 33 393 kN·cm from the bottom: no
// orientation balances it.
TEST(CamadasViradas, UmaFileiraQueNaoPodeResistir) {
    DimensoesSecao d;
    d.b1 = 20, d.h1 = 50;
    const auto r = Dimensiona(Camadas(0, d, 25, 500, 3, 2000, 0, 1, 4, 0, 0));
    EXPECT_EQ(r.Situacao, SituacaoSecao::SemSolucao);
    EXPECT_TRUE(r.Flexao.SemSolucao);
    EXPECT_EQ(r.Flexao.TaxaArmadura, -1.0);
}
