// Rules of NBR 6118 that a checking engineer asks for, each on a case worked out by hand or
// checked by the independent equilibrium of secao_equilibrio.h.
#include "engine/secao_projeto.h"
#include "engine/catalogo_secoes.h"
#include "engine/regras_nbr6118.h"
#include "engine/servico_verifica.h"
#include "engine/viga_dimensiona.h"
#include "secao_teste.h"

#include "secao_equilibrio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace trelvanto;
using namespace trelvanto::teste_secao;

namespace {

double SomaSuperior(const std::vector<RegArmadura>& runs, const Bitolas& b, double x) {
    double as = 0;
    for (const RegArmadura& a : runs)
        if (a.Face == 2 && a.Inicio <= x && x <= a.Fim)
            as += a.Quantidade * (a.Bitola == b.Porta ? b.AreaPorta : a.Bitola == b.Ferro2 ? b.AreaFerro2 : b.AreaFerro1);
    return as;
}

}  // namespace

// ---- Beam: bar layout and serviceability ----------------------------------------------------

// 20 × 50 fixed at both ends, L 600, q 30 kN/m, cover 3, φ10: over the supports Md = 1.4·qL²/12
// = 126 kN·m; d = 50 − (3 + 0.5) = 46.5, μ = 12 600/(20·46.5²·1.5179) = 0.19196, 0.8ξ(1 − 0.4ξ)
// = μ → ξ = 0.26886, As = 0.8ξ·b·d·σcd/fyd = 6.983 cm² (the beam run searches to 1e-4). Only the
// support station needs the sixth extra bar (a run of one station); kept, the top face carries
// 0.63 + 6·1.25 = 8.13 ≥ 6.983 cm² there.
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
    const double mu = 12600 / (20 * 46.5 * 46.5 * 0.85 * 2.5 / 1.4);
    const double xi = (0.8 - std::sqrt(0.64 - 1.28 * mu)) / 0.64;
    const double as = 0.8 * xi * 20 * 46.5 * (0.85 * 2.5 / 1.4) / (50 / 1.15);
    EXPECT_NEAR(as, 6.983, 1e-3);
    EXPECT_NEAR(r.Tabela.front().AreaSuperiorAdotada, as, 2e-3);
    EXPECT_NEAR(r.Tabela.back().AreaSuperiorAdotada, as, 2e-3);
    const Bitolas& b = r.Preparacao.Bitolas;
    EXPECT_NEAR(SomaSuperior(r.Armadura, b, 3.0), 0.63 + 6 * 1.25, 1e-9);
    EXPECT_NEAR(SomaSuperior(r.Armadura, b, 600 - 3.5), 0.63 + 6 * 1.25, 1e-9);
    // The sixth bar reaches al + ℓ past where it stops being needed: the station at 15 cm
    // (Mk = 30·(−3 + 0.45 − 0.01125) = −76.84 kN·m) needs As1 = 5.847 cm², so the area falls to
    // the 0.63 + 5·1.25 = 6.88 cm² of the other bars at 15·(6.983 − 6.88)/(6.983 − 5.847) =
    // 1.364 cm; d = 50 − 3.5 = 46.5 and, in poor bond, ℓ = 47.35/0.7 → 68: it ends at 115.86 cm.
    const double md1 = 1.4 * 30 * (3 - 0.45 + 0.01125) * 100;
    const double sigma = 0.85 * 2.5 / 1.4;
    const double as1 = sigma * 20 * (46.5 - std::sqrt(46.5 * 46.5 - 2 * md1 / (sigma * 20))) / (50 / 1.15);
    EXPECT_NEAR(as1, 5.847, 1e-3);
    const double corte = 15 * (as - 6.88) / (as - as1);
    double fimSexta = 0;
    for (const RegArmadura& a : r.Armadura)
        if (a.Face == 2 && a.Camada == 7 && a.Inicio == 3.0) fimSexta = a.Fim;
    EXPECT_NEAR(fimSexta, corte + 46.5 + 68, 0.05);
    EXPECT_NEAR(fimSexta, 115.86, 0.05);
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

// ---- Beam stations: one effective depth, minimum flexural steel -----------------------------

namespace {

Viga VigaRetangular(double b, double h, double cobrimento, double ferro1) {
    Viga v;
    v.Comprimento = 400;
    v.Cargas = {Carga{}, Carga{2, true, 10, 0}};
    v.SecaoConfirmada = Ret(b, h);
    v.Materiais.Cobrimento = cobrimento;
    v.Bitolas.Ferro1 = ferro1, v.Bitolas.Ferro2 = 12.5, v.Bitolas.Porta = 6.3, v.Bitolas.Estribo = 5;
    return v;
}

EsforcoSecao Estacao(double mk, double vk) {
    EsforcoSecao e;
    e.Momento = mk;
    e.Cortante = vk;
    return e;
}

// Tension steel (cm²) of a block σ (kN/cm²) × b carrying Md (kN·cm) at depth d, steel at fyd:
// y = d − √(d² − 2·Md/(σ·b)), As = σ·b·y/fyd.
double AsBloco(double md, double sigma, double b, double d, double fyd) {
    const double y = d - std::sqrt(d * d - 2 * md / (sigma * b));
    return sigma * b * y / fyd;
}

}  // namespace

// The bars lie at RecuoFerro1 = cover + φ/2, where the layout and the sheets draw them: a 20 × 50
// C25 beam with cover 5 and φ12.5 designs with d = 50 − 5.625 = 44.375 for bending and shear.
// Mk 100 (Md 14 000 kN·cm): y = d − √(d² − 2·Md/(1.5179·20)) = 12.021 cm, As = 8.393 cm² (8.2346
// with d = 45); Vk 100: τwd = 14 000/(20·44.375) = 15.775 kgf/cm², τd = (15.775 − 7.695)/0.9 =
// 8.978, Asw = 2000·8.978/4347.8 = 4.130 cm²/m, φ5 every 40/4.130 = 9.686 cm (9.956 with 45).
TEST(RegrasViga, UmaAlturaUtilNaFlexaoENoCortante) {
    const Viga v = VigaRetangular(20, 50, 5, 12.5);
    PreparacaoViga prep;
    ASSERT_EQ(PreparaMateriais(v, FerragemPadrao(), prep), VereditoViga::Dimensionada);
    EXPECT_DOUBLE_EQ(prep.RecuoFerro1, 5.625);
    const auto est = DimensionaEstacao(Estacao(100, 100), v.Materiais, prep);
    const double sigma = 0.85 * 2.5 / 1.4, fyd = 50 / 1.15, d = 44.375;
    EXPECT_NEAR(est.Registro.AreaInferior, AsBloco(14000, sigma, 20, d, fyd), 2e-3);
    EXPECT_NEAR(est.Registro.AreaInferior, 8.393, 2e-3);
    const double tauD = (14000 / (20 * d) - 0.9 * std::pow(25.0, 2.0 / 3.0)) / 0.9;
    EXPECT_NEAR(est.Registro.EspacamentoEstribos, 40 / (2000 * tauD / (fyd * 100)), 1e-9);
    EXPECT_NEAR(est.Registro.EspacamentoEstribos, 9.686, 1e-3);
}

// Minimum flexural steel (NBR 6118 17.3.5.2.1) of beams with d = h − 4 (cover 3.5, φ10), C25:
// fctk,sup = 1.3·0.3·25^(2/3) = 3.3345 MPa, Md,min = 0.8·W0·fctk,sup.
//  - 20 × 50 in CA-25 (fyd 21.739 kN/cm²): W0 = 20·50²/6 = 8333.3 cm³, Md,min = 2222.9 kN·cm;
//    y = 46 − √(46² − 2·2222.9/30.357) = 1.620 cm, As = 2.263 cm² (table 17.3 gave 1.50);
//  - the same in CA-50 with γc 1.5 (σ 1.4167 kN/cm²): As = 1.133, under 0.15 %: 1.50;
//  - the same in CA-50, γ 1.4/1.15: table 17.3, 0.15 %: 1.50;
//  - a T, web 20 × 48 under an 80 × 12 flange, CA-50, hogging: centroid 39 cm up, I = 627 840
//    cm⁴, W0 of the top face I/21 = 29 897 cm³, Md,min = 7975.4 kN·cm on the web at d = 56:
//    y = 4.906 cm, As = 3.425 cm² (0.15 % of 1920 gave 2.88).
TEST(RegrasViga, ArmaduraMinimaPeloMomentoMinimo) {
    const double fctkSup = 1.3 * 0.3 * std::pow(25.0, 2.0 / 3.0) / 10;  // kN/cm²
    const double mdRet = 0.8 * (20 * 50 * 50 / 6.0) * fctkSup;
    const struct { const char* nome; double fyk, gamaC, esperado; } retangulos[] = {
        {"CA-25", 250, 1.4, AsBloco(mdRet, 0.85 * 2.5 / 1.4, 20, 46, 25 / 1.15)},
        {"gama c 1.5", 500, 1.5, 1.5},
        {"tabela", 500, 1.4, 1.5},
    };
    EXPECT_NEAR(retangulos[0].esperado, 2.263, 1e-3);
    EXPECT_NEAR(AsBloco(mdRet, 0.85 * 2.5 / 1.5, 20, 46, 50 / 1.15), 1.133, 1e-3);
    for (const auto& c : retangulos) {
        SCOPED_TRACE(c.nome);
        Viga v = VigaRetangular(20, 50, 3.5, 10);
        v.Materiais.Fyk = c.fyk, v.Materiais.GamaC = c.gamaC;
        PreparacaoViga prep;
        ASSERT_EQ(PreparaMateriais(v, FerragemPadrao(), prep), VereditoViga::Dimensionada);
        const auto est = DimensionaEstacao(Estacao(1, 0), v.Materiais, prep);
        EXPECT_NEAR(est.Registro.AreaMinima, c.esperado, 2e-3);
        EXPECT_NEAR(est.Registro.AreaInferiorAdotada, c.esperado, 2e-3);
    }

    Viga t = VigaRetangular(20, 50, 3.5, 10);
    t.TipoSecao = 3;
    t.SecaoConfirmada = DimensoesSecao{};
    t.SecaoConfirmada.b2 = 20, t.SecaoConfirmada.h2 = 48;
    t.SecaoConfirmada.b4 = t.SecaoConfirmada.b5 = 30, t.SecaoConfirmada.h3 = 12;
    PreparacaoViga prep;
    ASSERT_EQ(PreparaMateriais(t, FerragemPadrao(), prep), VereditoViga::Dimensionada);
    const double inercia = 20 * 48.0 * 48 * 48 / 12 + 960 * 15 * 15 + 80 * 12.0 * 12 * 12 / 12 + 960 * 15 * 15;
    EXPECT_NEAR(prep.Propriedades.InerciaSecao, inercia, 1e-6);
    const double esperado = AsBloco(0.8 * inercia / 21 * fctkSup, 0.85 * 2.5 / 1.4, 20, 56, 50 / 1.15);
    EXPECT_NEAR(esperado, 3.425, 1e-3);
    const auto est = DimensionaEstacao(Estacao(-1, 0), t.Materiais, prep);
    EXPECT_NEAR(est.Registro.AreaMinima, esperado, 2e-3);
    EXPECT_NEAR(est.Registro.AreaSuperiorAdotada, esperado, 2e-3);
}

// ---- Section: the block where the compressed zone narrows -----------------------------------

// NBR 6118 17.2.2 e: a trapezoid 50 high, 10 wide at one face and 40 at the other, C25, CA-50,
// cover 5 (d = 45), Mk ±60 (Md 8400 kN·cm), as a beam. Compressing the narrow face, the zone
// widens away from it and takes 0.765·fcd; the wide face compressed keeps 0.85·fcd. The steel
// comes from an integration of the trapezoid's block written here: block depth y by halving
// on σ·A(y)·(d − zc(y)) = Md, A(y) = y·(a + w(y))/2, w(y) = a + (c − a)·y/50, zc the
// trapezoid's centroid depth; As = σ·A(y)/fyd: 5.005 cm² at 0.765·fcd (4.925 would be 0.85's),
// 4.454 cm² with the wide face compressed (x/d 0.33 and 0.09: the steel yields).
TEST(RegrasSecao, BlocoReduzidoOndeAZonaComprimidaEstreita) {
    const double fcd = 2.5 / 1.4, fyd = 50 / 1.15;
    auto integra = [&](double a, double c, double fator) {
        const double sigma = fator * 0.85 * fcd;
        auto area = [&](double y) { return y * (2 * a + (c - a) * y / 50) / 2; };
        auto zc = [&](double y) {
            const double w = a + (c - a) * y / 50;
            return y * (a + 2 * w) / (3 * (a + w));
        };
        double lo = 0, hi = 40;
        for (int i = 0; i < 200; ++i) {
            const double m = (lo + hi) / 2;
            (sigma * area(m) * (45 - zc(m)) < 8400 ? lo : hi) = m;
        }
        return sigma * area(lo) / fyd;
    };
    EXPECT_NEAR(integra(10, 40, 0.9), 5.005, 1e-3);
    EXPECT_NEAR(integra(10, 40, 1.0), 4.925, 1e-3);
    EXPECT_NEAR(integra(40, 10, 1.0), 4.454, 1e-3);
    // b1 is the bottom width and b2 the top one; a negative moment compresses the bottom.
    const struct { double b1, b2, mk, a, c, fator; } casos[] = {
        {40, 10, 60, 10, 40, 0.9}, {10, 40, -60, 10, 40, 0.9}, {10, 40, 60, 40, 10, 1.0}, {40, 10, -60, 40, 10, 1.0}};
    for (const auto& k : casos) {
        SCOPED_TRACE(testing::Message() << k.b1 << " " << k.b2 << " " << k.mk);
        DimensoesSecao d;
        d.b1 = k.b1, d.b2 = k.b2, d.h1 = 50;
        const auto r = Dimensiona(Entrada(8, d, 5, 0, k.mk, 0));
        ASSERT_EQ(r.Situacao, SituacaoSecao::Dimensionada);
        EXPECT_EQ(r.Flexao.Zona, 'D');
        EXPECT_NEAR(r.Resistencias.SigmaCd, k.fator * 0.85 * 250 / 1.4, 1e-9);
        EXPECT_NEAR(r.Flexao.AreaAcoTotal, integra(k.a, k.c, k.fator), 1e-3);
    }
}

// The zone from the compressed face to the neutral axis, on the profiles the solver sees:
// a rectangle never narrows, nor a box until the zone reaches its far slab (40 wide again
// under the 2 × 10 walls); a T sagging (flange compressed) does not, hogging it does
// once the neutral axis passes from the 20 cm web into the 80 cm flange (web 48 high), and not
// when it stops exactly at the flange; a circle always does.
TEST(RegrasSecao, ZonaComprimidaEstreitaPorPerfil) {
    DimensoesSecao te;
    te.b2 = 20, te.h2 = 48, te.b4 = te.b5 = 30, te.h3 = 12;
    DimensoesSecao caixa;
    caixa.b1 = 40, caixa.b2 = 10, caixa.h1 = 60, caixa.h2 = caixa.h3 = 10;
    DimensoesSecao circulo;
    circulo.b1 = 40;
    const struct { std::int16_t tipo; DimensoesSecao d; bool invertida; double zona; bool estreita; } casos[] = {
        {0, Ret(20, 50), false, 50, false}, {1, caixa, false, 45, false}, {1, caixa, true, 60, true},
        {3, te, false, 40, false},          {3, te, true, 30, false},     {3, te, true, 48, false},
        {3, te, true, 50, true},            {11, circulo, false, 5, true}, {0, Ret(20, 50), false, 0, false},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(testing::Message() << k.tipo << " " << k.invertida << " " << k.zona);
        EXPECT_EQ(ZonaComprimidaEstreita(MontaPerfil(k.tipo, k.d, k.invertida), k.zona), k.estreita);
    }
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

// The thickness that sizes a column (NBR 6118 13.2.3) is the least of the parts the shape is
// made of, not its overall size, worked here part by part:
//   rectangle 20 × 50: 20; box 60 × 80, walls 12, slabs 15 and 20: 12; legs 25 wide, 80 high,
//   joined by a 20 thick bridge: 20; I with a 12 web between 40 × 15 flanges: 12; a 16.7 ×
//   48.9 wall entered as the web of shape 3 without flanges (stale 10 cm in b1 and b3, which
//   made its overall width 36.7): 16.7; a 30 × 20 base under a trapezoid 20 → 40 over 30: the
//   web 20 (the top 15 cm of the trapezoid, wider than the base by 10 cm, is no part of its
//   own: it steps out of the base by less than its height); a 40 wide I with
//   haunches (10 + 5 over a 12 × 30 web): 12; a trapezoid 40 → 10: 10; a trough with 15 wide
//   legs on a 20 floor: 15; an inverted trough with 15 wide legs 40 high under a 20 slab: 15;
//   a ring 60/40: 10; a circle 30: 30.
TEST(RegrasSecao, MenorEspessuraDasPartes) {
    auto d = [](std::initializer_list<std::pair<const char*, double>> v) {
        DimensoesSecao x;
        for (const auto& [k, valor] : v) {
            const std::string n = k;
            double* campo = n == "b1" ? &x.b1 : n == "b2" ? &x.b2 : n == "b3" ? &x.b3 : n == "b4" ? &x.b4
                          : n == "b5" ? &x.b5 : n == "h1" ? &x.h1 : n == "h2" ? &x.h2 : n == "h3" ? &x.h3
                          : n == "h4" ? &x.h4 : &x.h5;
            *campo = valor;
        }
        return x;
    };
    const struct { std::int16_t tipo; DimensoesSecao dim; double esperado; } casos[] = {
        {0, Ret(20, 50), 20},
        {1, d({{"b1", 60}, {"b2", 12}, {"h1", 80}, {"h2", 15}, {"h3", 20}}), 12},
        {2, d({{"b1", 25}, {"b2", 40}, {"h1", 30}, {"h2", 20}, {"h3", 30}}), 20},
        {3, d({{"b1", 14}, {"b2", 12}, {"b3", 14}, {"b4", 14}, {"b5", 14}, {"h1", 15}, {"h2", 30}, {"h3", 15}}), 12},
        {3, d({{"b1", 10}, {"b2", 16.7}, {"b3", 10}, {"h2", 48.9}}), 16.7},
        {4, d({{"b1", 30}, {"h1", 20}, {"b2", 20}, {"b3", 40}, {"h2", 30}}), 20},
        {6, d({{"b1", 40}, {"b2", 12}, {"h1", 10}, {"h2", 5}, {"h3", 30}}), 12},
        {8, d({{"b1", 40}, {"b2", 10}, {"h1", 50}}), 10},
        {9, d({{"b1", 60}, {"b2", 15}, {"b3", 30}, {"h1", 20}, {"h2", 40}, {"h3", 10}}), 15},
        {10, d({{"b1", 15}, {"b2", 30}, {"b3", 80}, {"h1", 40}, {"h2", 20}}), 15},
        {11, d({{"b1", 60}, {"b2", 40}}), 10},
        {11, d({{"b1", 30}}), 30},
    };
    for (const auto& k : casos) EXPECT_NEAR(MenorEspessuraSecao(k.tipo, k.dim), k.esperado, 1e-9) << k.tipo;
}

// γn and the refusal follow that thickness. The wall above as a column, Nk 900, bars 2 + 2,
// cover 4: its overall width (36.7) gave γn 1; its 16.7 cm give γn = 1.95 − 0.835 = 1.115 on
// every load, and the design balances 1.4·1.115·900 = 1404.9 kN (beyond the concrete's
// 816.63·1.5179 = 1239.5) with the minimum moment 1404.9·(0.015 + 0.03·0.489) = 41.68 kN·m,
// checked by the independent equilibrium. The I with its 12 cm web is refused, and so is the
// ring of 10 cm wall however wide; with a 19 cm web and 20 cm flanges γn is 1.
TEST(RegrasSecao, PilarPelaEspessuraDasPartes) {
    DimensoesSecao parede;
    parede.b1 = parede.b3 = 10, parede.b2 = 16.7, parede.h2 = 48.9;
    EntradaSecao e = Entrada(3, parede, 4, 1, 0, 900);
    e.Arranjo = 1;
    const auto r = Dimensiona(e);
    ASSERT_EQ(r.Situacao, SituacaoSecao::Dimensionada);
    EXPECT_NEAR(r.GamaN, 1.115, 1e-12);
    EXPECT_NEAR(r.Esforcos.NormalCalculo, 1.4 * 1.115 * 900 * 100, 1e-6);
    EXPECT_TRUE(r.MomentoMinimoGoverna);
    const double nd = 1.4 * 1.115 * 900, md = nd * (0.015 + 0.03 * 0.489) * 100;  // kN, kN·cm
    EXPECT_NEAR(md / 100, 41.68, 0.01);
    EXPECT_GT(r.Flexao.AreaAcoTotal, 0.0);
    equilibrio::Secao s{{{16.7, 0, 48.9}}, 0, 48.9};
    const auto f = equilibrio::Resistentes(s, {}, 4, {{4, 0.5}, {44.9, 0.5}}, r.Flexao.AreaAcoTotal, !r.Invertida,
                                           r.Flexao.PosicaoLinhaNeutra);
    const double escala = 16.7 * 48.9 * 0.85 * 2.5 / 1.4;
    EXPECT_NEAR((f.N - nd) / escala, 0, 1e-9);
    EXPECT_NEAR((f.M - md) / (escala * 48.9), 0, 1e-9);

    DimensoesSecao i;
    i.b1 = i.b3 = i.b4 = i.b5 = 14, i.b2 = 12, i.h1 = i.h3 = 15, i.h2 = 30;
    EXPECT_EQ(Dimensiona(Entrada(3, i, 4, 1, 10, 500)).Recusa, RecusaSecao::PilarPequeno);
    DimensoesSecao anel;
    anel.b1 = 60, anel.b2 = 40;
    EntradaSecao a = Entrada(11, anel, 4, 1, 10, 500);
    a.TotBarrasC = 8;
    EXPECT_EQ(Dimensiona(a).Recusa, RecusaSecao::PilarPequeno);
    i.b2 = 19, i.h1 = i.h3 = 20;
    EXPECT_DOUBLE_EQ(Dimensiona(Entrada(3, i, 4, 1, 10, 500)).GamaN, 1.0);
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
// τd = 15.556/0.9 = 17.284 and two legs of 5 mm every 40/7.9506 = 5.031 cm.
TEST(RegrasSecao, TracaoTotalSemVc) {
    EntradaSecao e = Entrada(0, Ret(20, 50), 5, 0, 0, -300, 100);
    const auto r = Dimensiona(e);
    ASSERT_EQ(r.Situacao, SituacaoSecao::Dimensionada);
    EXPECT_LT(r.Flexao.PosicaoLinhaNeutra, 0.0);
    EXPECT_NEAR(r.Limites.EspacamentoEstribos, 5.031, 1e-3);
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

// ---- Bends: the mandrels of tables 9.1 and 9.2 ------------------------------------------------

// Each row read off the tables by hand: inner diameter = factor · φ.
TEST(RegrasDobra, PinosDasTabelas) {
    struct Caso { double phi, fyk, barra, estribo; };
    const Caso casos[] = {
        {8.0, 500, 40.0, 24.0},    // CA-50 φ8: 5φ loop, 3φ stirrup
        {10.0, 500, 50.0, 30.0},   // φ10 is still "up to 10 mm" for stirrups
        {12.5, 500, 62.5, 62.5},   // 5φ both
        {16.0, 250, 64.0, 64.0},   // CA-25 below 20: 4φ both
        {20.0, 500, 160.0, 160.0}, // from 20 mm: 8φ
        {25.0, 250, 125.0, 125.0}, // CA-25 from 20 mm: 5φ
        {6.3, 600, 37.8, 18.9},    // CA-60: 6φ loop, 3φ stirrup
    };
    for (const Caso& c : casos) {
        EXPECT_NEAR(DiametroPinoBarra(c.phi, c.fyk), c.barra, 1e-9) << c.phi << " " << c.fyk;
        EXPECT_NEAR(DiametroPinoEstribo(c.phi, c.fyk), c.estribo, 1e-9) << c.phi << " " << c.fyk;
    }
    // A CA-50 φ8 loop bends at 2 cm inner radius, 40 % wider than the 1.5φ = 1.2 cm of old.
    EXPECT_NEAR(RaioDobraBarraCm(8.0, 500), 2.0, 1e-12);
    EXPECT_NEAR(RaioDobraEstriboCm(8.0, 500), 1.2, 1e-12);
}
