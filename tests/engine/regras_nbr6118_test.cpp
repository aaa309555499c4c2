// Rules of NBR 6118 that a checking engineer asks for, each on a case worked out by hand or
// checked by the independent equilibrium of secao_equilibrio.h.
#include "engine/materiais.h"
#include "engine/regras_nbr6118.h"
#include "engine/servico_verifica.h"
#include "engine/viga_dimensiona.h"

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

EntradaSecao Entrada(std::int16_t tipo, DimensoesSecao d, double cobrimento, std::int16_t peca, double mk, double nk,
                   double vk = 0) {
    EntradaSecao e;
    e.TipoSecaoCalculo = tipo;
    e.SecaoConfirmada = d;
    e.Materiais = Materiais{25, 500, 1.4, 1.4, 1.15, 210000, 25000, cobrimento};
    e.TipoPeca = peca;
    e.Momento = mk;
    e.Cortante = vk;
    e.Normal = nk;
    e.Ferro1 = 10;
    e.Estribo = 5;
    return e;
}

DimensoesSecao Ret(double b, double h) {
    DimensoesSecao d;
    d.b1 = b, d.h1 = h;
    return d;
}

double SomaSuperior(const std::vector<RegArmadura>& runs, const Bitolas& b, double x) {
    double as = 0;
    for (const RegArmadura& a : runs)
        if (a.Face == 2 && a.Inicio <= x && x <= a.Fim)
            as += a.Quantidade * (a.Bitola == b.Porta ? b.AreaPorta : a.Bitola == b.Ferro2 ? b.AreaFerro2 : b.AreaFerro1);
    return as;
}

}  // namespace

// ---- Beam: bar layout and serviceability ----------------------------------------------------

// 20 × 50 fixed at both ends, L 600, q 30 kN/m, cover 3: over the supports Md = 1.4·qL²/12 =
// 126 kN·m; d = 47, μ = 12 600/(20·47²·1.5179) = 0.18790, 0.8ξ(1 − 0.4ξ) = μ → ξ = 0.26238,
// As = 0.8ξ·b·d·σcd/fyd = 6.889 cm² (the beam run searches to 1e-4). Only the support station needs the sixth extra bar (a run
// of one station); kept, the top face carries 0.63 + 6·1.25 = 8.13 ≥ 6.889 cm² there (4 extras,
// 5.63 cm², when that run is dropped).
TEST(RegrasViga, BarraDeUmaEstacaoNoEngaste) {
    Viga v;
    v.Comprimento = 600;
    v.EngasteEsq = v.EngasteDir = 100;
    v.Cargas = {Carga{}, Carga{2, true, 30, 0}};
    v.SecaoConfirmada = Ret(20, 50);
    v.Materiais.Cobrimento = 3;
    v.Bitolas.Ferro1 = 10, v.Bitolas.Ferro2 = 12.5, v.Bitolas.Porta = 6.3, v.Bitolas.Estribo = 5;
    v.Bitolas.Tirante = 8, v.Bitolas.Horizontal = 5, v.Bitolas.Suspensao = 5, v.Bitolas.Vertical = 5;
    v.Bitolas.Costura = 6.3, v.Bitolas.Necessario = 5;
    const auto r = DimensionaViga(v, CalculoEsforcos(v), FerragemPadrao());
    ASSERT_EQ(r.Veredito, VereditoViga::Dimensionada);
    const double mu = 12600 / (20 * 47.0 * 47 * 0.85 * 2.5 / 1.4);
    const double xi = (0.8 - std::sqrt(0.64 - 1.28 * mu)) / 0.64;
    const double as = 0.8 * xi * 20 * 47 * (0.85 * 2.5 / 1.4) / (50 / 1.15);
    EXPECT_NEAR(as, 6.889, 1e-3);
    EXPECT_NEAR(r.Tabela.front().AreaSuperiorAdotada, as, 2e-3);
    EXPECT_NEAR(r.Tabela.back().AreaSuperiorAdotada, as, 2e-3);
    const Bitolas& b = r.Preparacao.Bitolas;
    EXPECT_NEAR(SomaSuperior(r.Armadura, b, 3.0), 0.63 + 6 * 1.25, 1e-9);
    EXPECT_NEAR(SomaSuperior(r.Armadura, b, 600 - 3.5), 0.63 + 6 * 1.25, 1e-9);
    // The sixth bar reaches al + ℓ into the span: d = 50 − 3.5 = 46.5 and, in poor bond,
    // ℓ = 47.35/0.7 → 68: it ends at 114.5 cm.
    double fimSexta = 0;
    for (const RegArmadura& a : r.Armadura)
        if (a.Face == 2 && a.Camada == 7 && a.Inicio == 3.0) fimSexta = a.Fim;
    EXPECT_DOUBLE_EQ(fimSexta, 46.5 + 68);
}

// Hogging crack width, a 20 × 50 beam fixed at both ends, L 500, q 20 (cover 2.5): the span
// moment qL²/24 = 20.83 stays under Mr,inf = 22.443 kN·m, the support's qL²/12 = 41.667 does
// not. Checked where the top bars start (2.5 cm): As = 2 φ6.3 + 2 φ16 = 4.63 cm² on top, As′ =
// 4 φ12.5 = 5.0; n = 15: xII = 12.798 cm, III = 105 562 cm⁴, σs = 20.546 kN/cm²; ρr =
// 4.63/315 = 0.014698; with φ16 (the largest top bar): w1 = 0.1765, w2 = 0.1338 → 0.13 mm.
// With one φ16 (2.63 cm²): xII = 9.733, σs = 35.581, w1 = 0.505, w2 = 0.401: exceeded.
TEST(RegrasViga, FissuraNoMomentoNegativo) {
    Viga v;
    v.Comprimento = 500;
    v.CargaViga = 2.5;
    v.EngasteEsq = v.EngasteDir = 100;
    v.Cargas = {Carga{}, Carga{2, true, 17.5, 0}};
    v.Materiais.Cobrimento = 2.5;
    v.Bitolas.Ferro1 = 12.5, v.Bitolas.AreaFerro1 = 1.25;
    v.Bitolas.Ferro2 = 16, v.Bitolas.AreaFerro2 = 2.0;
    v.Bitolas.Porta = 6.3, v.Bitolas.AreaPorta = 0.315;
    PropriedadesGeometricas p;
    p.AreaSecao = 1000;
    p.AlturaCalculo = p.AlturaSecao = 50;
    p.LarguraCalculo = p.LarguraSecao = p.LarguraAlma = 20;
    p.InerciaSecao = 20.0 * 50 * 50 * 50 / 12;
    p.CentroY = 25;
    auto corrida = [](std::int16_t face, double bitola, std::int16_t n, double ini, double fim) {
        RegArmadura a;
        a.Face = face, a.Bitola = bitola, a.Quantidade = n, a.Camada = 1, a.Inicio = ini, a.Fim = fim;
        return a;
    };
    const EsforcosViga e = CalculoEsforcos(v);
    std::vector<RegArmadura> runs = {corrida(1, 12.5, 4, 0, 500), corrida(2, 6.3, 2, 2.5, 497.5),
                                     corrida(2, 16, 2, 2.5, 150), corrida(2, 16, 2, 350, 497)};
    auto r = VerificaServico(v, e, p, v.Bitolas, runs);
    ASSERT_EQ(r.Veredito, VereditoServico::Verificado);
    EXPECT_FALSE(r.Fissurada);
    EXPECT_EQ(r.AberturaPositiva, 0.0);
    EXPECT_NEAR(r.MomentoNegativo, 41.6667, 1e-4);
    EXPECT_DOUBLE_EQ(r.PosicaoNegativa, 2.5);
    EXPECT_DOUBLE_EQ(r.AberturaNegativa, 0.13);
    EXPECT_DOUBLE_EQ(r.AberturaFissuras, 0.13);
    EXPECT_FALSE(r.FissuraExcedida);

    runs[2].Quantidade = 1;
    r = VerificaServico(v, e, p, v.Bitolas, runs);
    EXPECT_DOUBLE_EQ(r.AberturaFissuras, 0.40);
    EXPECT_TRUE(r.FissuraExcedida);
    EXPECT_EQ(r.ChaveFissuras, ChaveFissuraExcedida);
}

// ---- Section: columns ----------------------------------------------------------------------

// 50 × 20 column (h = 20 in the bending plane), cover 4, bars 2 + 2, Nk 1500, no moment: at
// least M1d,min = Nd·(0.015 + 0.03·0.20) = 2100·0.021 = 44.1 kN·m, which needs 28.02 cm²
// (13.86 for M = 0: (210 000 − 1000·151.79)/4200). The least dimension, 20 cm, keeps γn = 1.
TEST(RegrasSecao, PilarComMomentoMinimo) {
    EntradaSecao e = Entrada(0, Ret(50, 20), 4, 1, 0, 1500);
    e.Arranjo = 1;
    const auto r = Dimensiona(e);
    ASSERT_EQ(r.Situacao, SituacaoSecao::Dimensionada);
    EXPECT_TRUE(r.MomentoMinimoGoverna);
    EXPECT_DOUBLE_EQ(r.GamaN, 1.0);
    EXPECT_NEAR(r.MomentoMinimo, 44.1, 1e-9);
    EXPECT_NEAR(r.Flexao.AreaAcoTotal, 28.02, 5e-3);
    equilibrio::Secao s{{{50, 0, 20}}, 0, 20};
    const auto f = equilibrio::Resistentes(s, {}, 4, {{4, 0.5}, {16, 0.5}}, r.Flexao.AreaAcoTotal, !r.Invertida,
                                           r.Flexao.PosicaoLinhaNeutra);
    const double escala = 1000 * 0.85 * 2.5 / 1.4;
    EXPECT_NEAR((f.N - 2100) / escala, 0, 1e-9);
    EXPECT_NEAR((f.M - 4410) / (escala * 20), 0, 1e-9);

    // A larger moment than the minimum stands as given.
    e.Momento = 40;
    const auto g = Dimensiona(e);
    EXPECT_FALSE(g.MomentoMinimoGoverna);
    EXPECT_NEAR(g.Esforcos.MomentoCalculo, 1.4 * 40 * 100 * 100, 1e-6);
}

// γn = 1.95 − 0.05·b below 19 cm: a 15 × 40 column takes 1.2 on every load. Narrower than
// 14 cm or smaller than 360 cm² is refused; 15 × 24 = 360 cm² is not.
TEST(RegrasSecao, PilarEsbeltoGamaNEDimensoesMinimas) {
    const auto r = Dimensiona(Entrada(0, Ret(15, 40), 3, 1, 10, 500, 20));
    ASSERT_EQ(r.Situacao, SituacaoSecao::Dimensionada);
    EXPECT_NEAR(r.GamaN, 1.2, 1e-12);
    EXPECT_NEAR(r.Esforcos.NormalCalculo, 1.4 * 1.2 * 500 * 100, 1e-6);
    EXPECT_NEAR(r.Esforcos.CortanteCalculo, 1.4 * 1.2 * 20 * 100, 1e-6);
    // Md = max(1.68·10, 1.68·500·(0.015 + 0.03·0.4)) = max(16.8, 22.68) kN·m.
    EXPECT_TRUE(r.MomentoMinimoGoverna);
    EXPECT_NEAR(r.Esforcos.MomentoCalculo, 1.4 * 1.2 * 500 * 0.027 * 100 * 100, 1e-6);
    EXPECT_EQ(Dimensiona(Entrada(0, Ret(12, 40), 3, 1, 10, 500)).Situacao, SituacaoSecao::NaoDimensionavel);
    EXPECT_EQ(Dimensiona(Entrada(0, Ret(14, 25), 3, 1, 10, 500)).Situacao, SituacaoSecao::NaoDimensionavel);
    EXPECT_EQ(Dimensiona(Entrada(0, Ret(15, 24), 3, 1, 10, 500)).Situacao, SituacaoSecao::Dimensionada);
    // A beam of the same size is not a column.
    EXPECT_EQ(Dimensiona(Entrada(0, Ret(12, 40), 3, 0, 10, 0)).Situacao, SituacaoSecao::Dimensionada);
}

// ---- Section: layered shortcuts, shear width, tension, fck ---------------------------------

// T: flange 80 × 10 on a 20 × 50 web (60 high), cover 4, bars 2 + 2, Nk −500: the centroid lies
// (800·55 + 1000·25)/1800 = 38.33 cm up, the bars' at 30 cm; all bars yielded (16.10 cm²,
// Nd/fyd) would leave Nd·8.33 cm of moment. The full scan balances it with 21.26 cm².
TEST(RegrasSecao, AtalhoSoComBarrasNoCentro) {
    DimensoesSecao d;
    d.b2 = 20, d.b4 = d.b5 = 30, d.h2 = 50, d.h3 = 10;
    for (std::int16_t arranjo : {std::int16_t{1}, std::int16_t{2}}) {
        EntradaSecao e = Entrada(3, d, 4, 0, 0, -500);
        e.Arranjo = arranjo;
        e.Camadas = 2, e.BarrasPrimeira = 2, e.BarrasUltima = 2;
        const auto r = Dimensiona(e);
        ASSERT_EQ(r.Situacao, SituacaoSecao::Dimensionada);
        EXPECT_NEAR(r.Flexao.AreaAcoTotal, 21.26, 5e-3);
        equilibrio::Secao s{{{20, 0, 50}, {80, 50, 60}}, 0, 60};
        const auto f = equilibrio::Resistentes(s, {}, 4, {{4, 0.5}, {56, 0.5}}, r.Flexao.AreaAcoTotal, !r.Invertida,
                                               r.Flexao.PosicaoLinhaNeutra);
        const double escala = 1800 * 0.85 * 2.5 / 1.4;
        EXPECT_NEAR((f.N + 700) / escala, 0, 1e-9);
        EXPECT_NEAR(f.M / (escala * 60), 0, 1e-9);
        // The same at Mk 0.01, no longer a shortcut case.
        e.Momento = 0.01;
        EXPECT_NEAR(Dimensiona(e).Flexao.AreaAcoTotal, 21.26, 5e-3);
    }
    // A rectangle's bars 2 + 2 stand about its centroid: the shortcut holds, As = Nd/fyd.
    EntradaSecao e = Entrada(0, Ret(20, 50), 4, 0, 0, -500);
    e.Arranjo = 1;
    EXPECT_NEAR(Dimensiona(e).Flexao.AreaAcoTotal, 70000 / (5000 / 1.15), 1e-9);
}

// A 20 cm web under an 80 cm top (shape 4: 20 × 50 under 80 × 10, cover 5, d = 55), Vk 500:
// τwd = 70 000/(20·55) = 63.6 > τRd2 = 43.39 kgf/cm² on the least width; 15.9 on the top's.
TEST(RegrasSecao, LarguraMinimaNoCortante) {
    DimensoesSecao d;
    d.b1 = 20, d.h1 = 50, d.b2 = d.b3 = 80, d.h2 = 10;
    const auto r = Dimensiona(Entrada(4, d, 5, 0, 50, 0, 500));
    EXPECT_DOUBLE_EQ(r.Propriedades.LarguraAlma, 20.0);
    EXPECT_TRUE(r.Limites.ErroCortante);
}

// Whole section in tension (20 × 50, cover 5, Nk −300, Vk 100): no concrete share, so
// τd = 1.11·15.556 and two legs of 5 mm every 40/7.9427 = 5.036 cm.
TEST(RegrasSecao, TracaoTotalSemVc) {
    EntradaSecao e = Entrada(0, Ret(20, 50), 5, 0, 0, -300, 100);
    const auto r = Dimensiona(e);
    ASSERT_EQ(r.Situacao, SituacaoSecao::Dimensionada);
    EXPECT_LT(r.Flexao.PosicaoLinhaNeutra, 0.0);
    EXPECT_NEAR(r.Limites.EspacamentoEstribos, 5.036, 1e-3);
}

// The rules are those of concretes C20 to C50: fck outside is refused with its reason.
TEST(RegrasSecao, FckForaDoGrupoI) {
    for (double fck : {15.0, 19.9, 50.1, 90.0}) {
        EntradaSecao e = Entrada(0, Ret(20, 50), 5, 0, 50, 0);
        e.Materiais.Fck = fck;
        const auto r = Dimensiona(e);
        EXPECT_EQ(r.Situacao, SituacaoSecao::NaoDimensionavel) << fck;
        EXPECT_NE(r.Motivo.find("fck"), std::string::npos);
    }
    for (double fck : {20.0, 50.0}) {
        EntradaSecao e = Entrada(0, Ret(20, 50), 5, 0, 50, 0);
        e.Materiais.Fck = fck;
        EXPECT_EQ(Dimensiona(e).Situacao, SituacaoSecao::Dimensionada) << fck;
    }
}
