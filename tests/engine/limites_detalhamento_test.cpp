// The widths, thicknesses and detailing limits a checking engineer holds the design to, each on
// a case worked out by hand: the least shear width of a section whose flange is narrower than
// its web, a column's minimum ties, a column's least thickness past a ledge, the ductility of a
// beam laid out in layers and the largest stirrup and column bar.
#include "engine/catalogo_secoes.h"
#include "engine/regras_nbr6118.h"
#include "engine/secao_projeto.h"
#include "engine/viga_dimensiona.h"
#include "secao_teste.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace trelvanto;
using namespace trelvanto::teste_secao;

namespace {

// Shape 7 with a 15 × 10 bottom flange under a 30 × 30 web and a 30 × 10 top; shape 6 with
// 15 × 10 flanges top and bottom of a 30 × 30 web. Both 50 high.
DimensoesSecao Forma7MesaEstreita() {
    DimensoesSecao d;
    d.b1 = 15, d.h1 = 10, d.b2 = 30, d.h3 = 30, d.b3 = 30, d.h5 = 10;
    return d;
}
DimensoesSecao Forma6MesasEstreitas() {
    DimensoesSecao d;
    d.b1 = 15, d.h1 = 10, d.b2 = 30, d.h3 = 30;
    return d;
}

const double fywd = 5000 / 1.15;                        // kgf/cm²
const double tauC0 = 0.9 * std::pow(25.0, 2.0 / 3.0);   // 0.6·fctd, kgf/cm²
const double tauRd2 = 0.27 * (1 - 25.0 / 250) * 250 / 1.4;  // 43.393 kgf/cm²

}  // namespace

// NBR 6118 17.4.1.1.1: the shear width is the least width over the height. Vk 250, cover 4:
// Vd = 350 kN, d = 46, VRd2 = 0.27·0.9·1.786·15·46 = 299.4 kN < 350: the strut fails on the
// 15 cm flange (it would pass on the web, 598.8 kN). At Vk 100 (Vd 140 kN) on φ6.3 stirrups:
// τwd = 14 000/(15·46) = 20.29 kgf/cm², τd = (20.29 − 7.695)/0.9 = 13.99, Asw = 15·100·13.99/
// 4347.8 = 4.828 cm²/m, s = 100·0.63/4.828 = 13.05 cm (on the web's 30 cm it would be 38.4,
// held to 27.6).
TEST(LarguraMinima, MesaMaisEstreitaQueAAlma) {
    for (auto [tipo, d] : {std::pair{std::int16_t{7}, Forma7MesaEstreita()}, std::pair{std::int16_t{6}, Forma6MesasEstreitas()}}) {
        SCOPED_TRACE(tipo);
        EXPECT_NEAR(0.27 * 0.9 * 25 / 1.4 / 10 * 15 * 46, 299.4, 0.05);
        const ResultadoSecao falha = Dimensiona(Entrada(tipo, d, 4, 0, 20, 0, 250, 10, 6.3));
        ASSERT_NE(falha.Situacao, SituacaoSecao::NaoDimensionavel) << falha.Motivo;
        EXPECT_DOUBLE_EQ(falha.Propriedades.LarguraAlma, 15.0);
        EXPECT_GT(35000.0 / (15 * 46), tauRd2);
        EXPECT_TRUE(falha.Limites.ErroCortante);

        const ResultadoSecao r = Dimensiona(Entrada(tipo, d, 4, 0, 20, 0, 100, 10, 6.3));
        const double tauD = (14000.0 / (15 * 46) - tauC0) / 0.9;
        EXPECT_NEAR(r.Limites.EspacamentoEstribos, 100 * 0.63 / (15 * 100 * tauD / fywd), 1e-9);
        EXPECT_NEAR(r.Limites.EspacamentoEstribos, 13.05, 0.01);
        EXPECT_FALSE(r.Limites.ErroCortante);
    }
}

// The beam run takes the same width for its stirrups and the serviceability check.
TEST(LarguraMinima, VigaDeFormaSete) {
    Viga v;
    v.Comprimento = 400;
    v.TipoSecao = 7;
    v.SecaoConfirmada = Forma7MesaEstreita();
    v.Materiais.Cobrimento = 3;
    v.Bitolas.Ferro1 = 10, v.Bitolas.Estribo = 5, v.Bitolas.Porta = 6.3;
    PreparacaoViga prep;
    ASSERT_EQ(PreparaMateriais(v, FerragemPadrao(), prep), VereditoViga::Dimensionada) << prep.Campo;
    EXPECT_DOUBLE_EQ(prep.Propriedades.LarguraAlma, 15.0);
    // b1 back to 30: the web's 30 governs.
    v.SecaoConfirmada.b1 = 30;
    ASSERT_EQ(PreparaMateriais(v, FerragemPadrao(), prep), VereditoViga::Dimensionada);
    EXPECT_DOUBLE_EQ(prep.Propriedades.LarguraAlma, 30.0);
}

// NBR 6118 17.4.1.1.2 c: a column goes without the minimum ties only when no fibre is in
// tension beyond fctk in stage I and VSd ≤ VRd1. 40 × 80, cover 4, φ20 bars, φ5 ties (0.2 cm²):
//   Nk 1000, Mk 300, Vk 50: σ = 1400/3200 − 42 000/42 667 = 0.4375 − 0.9844 = −0.547 kN/cm²
//   (−5.47 MPa, tension beyond fctk,inf = 1.795 MPa): Asw/s ≥ 0.2·2.565/500·40·100 = 4.104
//   cm²/m, two legs every 100·0.4/4.104 = 9.75 cm (the ties' own rules allow 20).
//   Mk 30: M1d,min = 1400·(0.015 + 0.03·0.8) = 54.6 kN·m governs, σ = 0.4375 − 0.128 > 0, and
//   Vd = 70 kN ≤ VRd1 = 0.25·fctd·1.2·bw·d = 0.3·0.12825·40·76 = 117.0 kN: exempt, 20 cm.
//   Mk 30, Vk 100: Vd = 140 kN > VRd1 though under Vc = 233.9 kN: the minimum again, 9.75 cm.
TEST(EstriboMinimoPilar, IsencaoSoComSecaoComprimidaEVrd1) {
    const double minimo = 100 * 0.4 / (0.2 * 0.3 * std::pow(25.0, 2.0 / 3.0) / 500 * 40 * 100);
    EXPECT_NEAR(minimo, 9.75, 0.005);
    EXPECT_NEAR(0.3 * 0.21 * std::pow(25.0, 2.0 / 3.0) / 1.4 / 10 * 40 * 76, 117.0, 0.05);
    const struct { double mk, vk, s; } casos[] = {{300, 50, minimo}, {30, 50, 20.0}, {30, 100, minimo}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mk);
        SCOPED_TRACE(c.vk);
        const ResultadoSecao r = Dimensiona(Entrada(0, Ret(40, 80), 4, 1, c.mk, 1000, c.vk, 20, 5));
        ASSERT_EQ(r.Situacao, SituacaoSecao::Dimensionada) << r.Motivo;
        EXPECT_NEAR(r.Limites.EspacamentoEstribos, c.s, 1e-9);
    }
}

// Shape 9: over h3 the higher wall stands alone, b2 wide, within d whichever face is
// compressed (NBR 6118 17.4.1.1.1). b1 64.4, b2 11.2, b3 34, h1 13.3, h2 47.5, h3 29.3 (90.1
// high), cover 5 (d 85.1), C20, Vk 266.5 (Vd 373.1 kN), Nk 558.1: τwd = 373 100/(112·851) =
// 3.915 MPa > τRd2 = 0.27·0.92·14.286 = 3.549: the strut fails (on the two walls' 22.4 it
// passed, stirrups at 21.6 cm). C25, b2 15.2, h3 26.7 (87.5 high, d 82.5), Vk 238.7 (Vd
// 334.18 kN): τwd = 33 418/(15.2·82.5) = 26.65 kgf/cm², τd = (26.65 − 7.695)/0.9 = 21.06,
// Asw/s = 15.2·100·21.06/4347.8 = 7.363 cm²/m, φ5 at 100·0.4/7.363 = 5.43 cm (on 30.4 cm,
// 9.15).
TEST(LarguraMinima, CalhaComParedeSozinha) {
    DimensoesSecao d;
    d.b1 = 64.4, d.b2 = 11.2, d.b3 = 34, d.h1 = 13.3, d.h2 = 47.5, d.h3 = 29.3;
    EntradaSecao e = Entrada(9, d, 5, 0, 200, 558.1, 266.5, 10, 5);
    e.Materiais.Fck = 20;
    const ResultadoSecao falha = Dimensiona(e);
    ASSERT_NE(falha.Situacao, SituacaoSecao::NaoDimensionavel) << falha.Motivo;
    EXPECT_DOUBLE_EQ(falha.Propriedades.LarguraAlma, 11.2);
    EXPECT_NEAR(0.27 * (1 - 20.0 / 250) * 20 / 1.4, 3.549, 0.0005);
    EXPECT_GT(373100.0 / (112 * 851), 0.27 * (1 - 20.0 / 250) * 20 / 1.4);
    EXPECT_TRUE(falha.Limites.ErroCortante);

    d.b2 = 15.2, d.h3 = 26.7;
    const ResultadoSecao r = Dimensiona(Entrada(9, d, 5, 0, 50, 0, 238.7, 10, 5));
    ASSERT_EQ(r.Situacao, SituacaoSecao::Dimensionada) << r.Motivo;
    EXPECT_DOUBLE_EQ(r.Propriedades.LarguraAlma, 15.2);
    const double tauD = (33418.0 / (15.2 * 82.5) - tauC0) / 0.9;
    EXPECT_NEAR(r.Limites.EspacamentoEstribos, 100 * 0.4 / (15.2 * 100 * tauD / fywd), 1e-9);
    EXPECT_NEAR(r.Limites.EspacamentoEstribos, 5.43, 0.005);
    EXPECT_FALSE(r.Limites.ErroCortante);
}

// NBR 6118 17.4.1.1.2 c exempts only columns predominantly compressed. 40 × 40, C25, φ16
// bars, φ5 ties: N 0, Mk 2, Vk 5 passes stage I and VRd1 but is not compressed: ρsw,min =
// 0.2·2.565/500 → 4.104 cm²/m, 9.75 cm (the ties' own rules give 12φl = 19.2). Nk 100 with the
// same moment and shear is exempt: 19.2 cm.
TEST(EstriboMinimoPilar, IsencaoSoComCompressao) {
    const double minimo = 100 * 0.4 / (0.2 * 0.3 * std::pow(25.0, 2.0 / 3.0) / 500 * 40 * 100);
    const struct { double nk, s; } casos[] = {{0, minimo}, {100, 19.2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nk);
        const ResultadoSecao r = Dimensiona(Entrada(0, Ret(40, 40), 4, 1, 2, c.nk, 5, 16, 5));
        ASSERT_EQ(r.Situacao, SituacaoSecao::Dimensionada) << r.Motivo;
        EXPECT_NEAR(r.Limites.EspacamentoEstribos, c.s, 1e-9);
    }
}

// The band rule, per side: shapes 4 to 8 are centred, and a band stands out of the body by
// half the widening on each side. An I column (shape 6) 78.7 wide, web 53.8, flanges 12.4
// thick with 1.0 haunches, 93.6 high: the band wider than the web is 13.4 high and stands out
// 12.45 a side, a bump of the 53.8 web, not a 13.4 flange (that refused it as thinner than
// 14 cm). Flanges 17.9 thick on a 30 web: 60 wide (15 a side) they are no part, γn 1;
// 70 wide (20 a side) they are, γn = 1.95 − 0.05·17.9 = 1.055.
TEST(EspessuraMinima, FaixaMedidaPorLado) {
    DimensoesSecao i;
    i.b1 = 78.7, i.b2 = 53.8, i.h1 = 12.4, i.h2 = 1.0, i.h3 = 66.8;
    EXPECT_DOUBLE_EQ(MenorEspessuraSecao(6, i), 53.8);
    const ResultadoSecao r = Dimensiona(Entrada(6, i, 4, 1, 100, 2000, 0, 16, 5));
    ASSERT_EQ(r.Situacao, SituacaoSecao::Dimensionada) << r.Motivo;
    EXPECT_DOUBLE_EQ(r.GamaN, 1.0);

    DimensoesSecao m;
    m.b1 = 60, m.b2 = 30, m.h1 = 17.9, m.h2 = 0, m.h3 = 50;
    EXPECT_DOUBLE_EQ(MenorEspessuraSecao(6, m), 30.0);
    m.b1 = 70;
    EXPECT_DOUBLE_EQ(MenorEspessuraSecao(6, m), 17.9);
    EXPECT_NEAR(Dimensiona(Entrada(6, m, 4, 1, 100, 2000, 0, 16, 5)).GamaN, 1.055, 1e-9);
}

// A part's thickness is the least dimension of a solid piece of the outline (NBR 6118 13.2.3):
// shape 4 with b1 40, b2 41, b3 39, h1 30, h2 20 is a 40 × 50 block whose 1 cm ledge is no
// 10 cm part; its least thickness is its narrowest width, 39 cm (γn 1). With b3 38 and h2 45
// (a 15 cm band wider than 40), 38. A real flange still counts: an 80 × 10 top over a 20 × 50
// web is 10 thick.
TEST(EspessuraMinima, DegrauPequenoNaoEParte) {
    DimensoesSecao bloco;
    bloco.b1 = 40, bloco.b2 = 41, bloco.b3 = 39, bloco.h1 = 30, bloco.h2 = 20;
    EXPECT_DOUBLE_EQ(MenorEspessuraSecao(4, bloco), 39.0);
    const ResultadoSecao r = Dimensiona(Entrada(4, bloco, 4, 1, 100, 2000, 0, 16, 5));
    ASSERT_EQ(r.Situacao, SituacaoSecao::Dimensionada) << r.Motivo;
    EXPECT_DOUBLE_EQ(r.GamaN, 1.0);
    bloco.b3 = 38, bloco.h2 = 45;
    EXPECT_DOUBLE_EQ(MenorEspessuraSecao(4, bloco), 38.0);
    EXPECT_DOUBLE_EQ(Dimensiona(Entrada(4, bloco, 4, 1, 100, 2000, 0, 16, 5)).GamaN, 1.0);
    DimensoesSecao te;
    te.b1 = 20, te.h1 = 50, te.b2 = te.b3 = 80, te.h2 = 10;
    EXPECT_DOUBLE_EQ(MenorEspessuraSecao(4, te), 10.0);
}

// NBR 6118 14.6.4.3 holds every beam to x/d ≤ 0.45, d to the centroid of the bars in tension.
// Bars of one diameter in layers cannot take compression steel of their own: 20 × 50, cover 5,
// Mk 200, three layers of two bars at 5, 25 and 45 cm balance at x = 16.95 cm (the same
// section designed as a column), where the bars at 25 and 45 are in tension: d = 35, x/d =
// 0.484 > 0.45, so the beam is refused naming the limit. Two bars at each face (arrangement 1)
// balance at ξ = 0.196 (x/d = 9.79/45 = 0.22) and a layered beam at Mk 100 (4 layers, ξ =
// 0.219) stay within it and are designed.
TEST(DuctilidadeCamadas, VigaEmCamadasAlemDe045ERecusada) {
    EntradaSecao e = Entrada(0, Ret(20, 50), 5, 0, 200, 0, 0);
    e.Arranjo = 2, e.Camadas = 3, e.BarrasPrimeira = e.BarrasUltima = e.BarrasOutras = 2;
    const ResultadoSecao r = Dimensiona(e);
    EXPECT_EQ(r.Situacao, SituacaoSecao::NaoDimensionavel);
    EXPECT_EQ(r.Recusa, RecusaSecao::DuctilidadeCamadas);
    EXPECT_NE(r.Motivo.find("0.45"), std::string::npos) << r.Motivo;
    e.TipoPeca = 1;
    const ResultadoSecao pilar = Dimensiona(e);
    ASSERT_EQ(pilar.Situacao, SituacaoSecao::Dimensionada) << pilar.Motivo;
    const double x = pilar.Flexao.PosicaoLinhaNeutra * 50;
    ASSERT_GT(x, 5.0);
    ASSERT_LT(x, 25.0);
    EXPECT_NEAR(x / 35.0, 0.484, 1e-3);
    EXPECT_NE(r.Motivo.find("x/d = 0.484"), std::string::npos) << r.Motivo;

    EntradaSecao faces = e;
    faces.TipoPeca = 0, faces.Arranjo = 1;
    const ResultadoSecao duas = Dimensiona(faces);
    ASSERT_EQ(duas.Situacao, SituacaoSecao::Dimensionada) << duas.Motivo;
    EXPECT_NEAR(duas.Flexao.PosicaoLinhaNeutra, 0.1958, 1e-4);

    EntradaSecao dentro = Entrada(0, Ret(20, 50), 5, 0, 100, 0, 0);
    dentro.Arranjo = 2, dentro.Camadas = 4, dentro.BarrasPrimeira = dentro.BarrasUltima = 4, dentro.BarrasOutras = 2;
    const ResultadoSecao ok = Dimensiona(dentro);
    ASSERT_EQ(ok.Situacao, SituacaoSecao::Dimensionada) << ok.Motivo;
    EXPECT_NEAR(ok.Flexao.PosicaoLinhaNeutra, 0.2192, 1e-4);
}

// The largest diameters: a beam's stirrup at most bw/10 (NBR 6118 18.3.3.2): bw 12 takes φ10
// (12 mm at most) but not φ12.5 or φ16; a column's bar at most b/8 (18.4.2.1): a 15 × 30 column takes φ16 (1.6 ≤
// 1.875 cm) but not φ20. The beam run refuses its stirrup on the box.
TEST(LimitesDeDetalhamento, EstriboEBarraDePilarGrossos) {
    EXPECT_FALSE(EstriboCabeNaAlma(16, 12));
    EXPECT_FALSE(EstriboCabeNaAlma(12.5, 12));
    EXPECT_TRUE(EstriboCabeNaAlma(12, 12));
    EXPECT_TRUE(EstriboCabeNaAlma(12.5, 12.5));
    EXPECT_FALSE(BarraPilarCabe(20, 15));
    EXPECT_TRUE(BarraPilarCabe(16, 15));
    EXPECT_TRUE(BarraPilarCabe(20, 16));

    const ResultadoSecao viga = Dimensiona(Entrada(0, Ret(12, 50), 4, 0, 20, 0, 20, 10, 16));
    EXPECT_EQ(viga.Recusa, RecusaSecao::EstriboGrosso);
    EXPECT_NE(viga.Motivo.find("bw/10 = 12 mm"), std::string::npos) << viga.Motivo;
    EXPECT_EQ(Dimensiona(Entrada(0, Ret(12, 50), 4, 0, 20, 0, 20, 10, 10)).Situacao, SituacaoSecao::Dimensionada);

    const ResultadoSecao pilar = Dimensiona(Entrada(0, Ret(15, 30), 4, 1, 10, 300, 0, 20, 5));
    EXPECT_EQ(pilar.Recusa, RecusaSecao::BarraPilarGrossa);
    EXPECT_NE(pilar.Motivo.find("b/8 = 18.75 mm"), std::string::npos) << pilar.Motivo;
    EXPECT_EQ(Dimensiona(Entrada(0, Ret(15, 30), 4, 1, 10, 300, 0, 16, 5)).Situacao, SituacaoSecao::Dimensionada);

    Viga v;
    v.Comprimento = 400;
    v.SecaoConfirmada = Ret(12, 50);
    v.Bitolas.Ferro1 = 10, v.Bitolas.Estribo = 16, v.Bitolas.Porta = 6.3;
    PreparacaoViga prep;
    EXPECT_EQ(PreparaMateriais(v, FerragemPadrao(), prep), VereditoViga::BitolaRecusada);
    EXPECT_EQ(prep.Campo, "Estribo");
    v.Bitolas.Estribo = 10;
    EXPECT_EQ(PreparaMateriais(v, FerragemPadrao(), prep), VereditoViga::Dimensionada);
}
