// Design set-up, steel law and the two-layer path, against hand calculations.
//
// Reference section: rectangle b = 20, h = 50 cm, cover 5 cm (δ = 0.1), C25, CA-50,
// γf = γc = 1.4, γs = 1.15, Es = 210 GPa. By hand (kgf, cm):
//   fcd = 250/1.4 = 178.571, σcd = 0.85·fcd = 151.786, fyd = 5000/1.15 = 4347.83,
//   εyd = 4347.83/2 100 000 = 2.0704 ‰, σs(2 ‰) = 4200 (elastic),
//   ξlim = 0.9·3.5/(3.5 + 2.0704) = 0.56549, Ac·σcd·h = 7 589 286 kgf·cm.
// For a rectangle the block gives Fc = 0.8ξ and Mc = 0.32ξ² (relative to Ac·σcd and Ac·σcd·h).
#include "engine/secao_projeto.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace trelvanto;

namespace {

constexpr double b = 20, h = 50, c = 5;
constexpr double sigmaCd = 0.85 * 250 / 1.4;
constexpr double fyd = 5000 / 1.15;
constexpr double AcSigmaH = b * h * sigmaCd * h;
const double xiLim = 0.9 * 3.5 / (3.5 + fyd / 2100.0);

EntradaSecao Retangulo(double momento, double normal) {
    EntradaSecao e;
    e.TipoSecaoCalculo = 0;
    e.SecaoConfirmada.b1 = b;
    e.SecaoConfirmada.h1 = h;
    e.Materiais = Materiais{25, 500, 1.4, 1.4, 1.15, 210000, 25000, c};
    e.Momento = momento;
    e.Normal = normal;
    e.Arranjo = 0;
    e.Ferro1 = 10;
    e.Estribo = 5;
    return e;
}

ResultadoSecao Dimensiona(const EntradaSecao& e) {
    ResultadoSecao r;
    DimensionaSecao(e, FerragemPadrao(), r);
    return r;
}

// Characteristic moment (kN·m) for a relative design moment μ of the reference section.
double MomentoDe(double mu) { return mu * AcSigmaH / 1.4 / 1e4; }

// Region D of a rectangle: (1 − δ)·Fc − Mc = μ, i.e. 0.32ξ² − 0.72ξ + μ = 0; the steel yields
// and carries the block force: As = 0.8ξ·b·h·σcd / fyd.
double XiRegiaoD(double mu) { return (0.72 - std::sqrt(0.72 * 0.72 - 4 * 0.32 * mu)) / 0.64; }
double AsRegiaoD(double xi) { return 0.8 * xi * b * h * sigmaCd / fyd; }

TEST(PreparaResistencias, ValoresDeCalculoDoConcretoEDoAco) {
    const PerfilSecao p = MontaPerfil(0, Retangulo(0, 0).SecaoConfirmada);
    ResistenciasCalculo rc;
    PreparaResistencias(Materiais{25, 500, 1.4, 1.4, 1.15, 210000, 25000, 5}, p, ToleranciaSecao, rc);
    EXPECT_NEAR(rc.Fcd, 178.5714286, 1e-6);
    EXPECT_NEAR(rc.SigmaCd, 151.7857143, 1e-6);
    EXPECT_NEAR(rc.Fyd, 4347.826087, 1e-6);
    EXPECT_EQ(rc.Fywd, rc.Fyd);
    EXPECT_NEAR(rc.EpsYd, 2.0703934, 1e-6);
    EXPECT_DOUBLE_EQ(rc.TensaoAco2, 4200.0);
    EXPECT_NEAR(rc.TauRd2, 0.27 * 0.9 * 250 / 1.4, 1e-12);       // 43.39
    EXPECT_NEAR(rc.TauC0, 0.9 * std::pow(25.0, 2.0 / 3.0), 1e-12); // 7.70
    EXPECT_NEAR(rc.RhoSwMin, 0.2 * 0.3 * std::pow(25.0, 2.0 / 3.0) / 500, 1e-15);
    EXPECT_NEAR(rc.XiLim, 0.56549, 1e-5);
    EXPECT_NEAR(rc.ForcaConcretoLim, 0.8 * rc.XiLim, 1e-14);
    EXPECT_NEAR(rc.MomentoConcretoLim, 0.32 * rc.XiLim * rc.XiLim, 1e-14);
    EXPECT_DOUBLE_EQ(rc.RelCobrimento, 0.1);
    EXPECT_DOUBLE_EQ(rc.ProfundidadeCentro, 0.5);
    EXPECT_DOUBLE_EQ(rc.BracoSuperior + rc.BracoInferior, 0.8);
    EXPECT_EQ(rc.Tolerancia, 1e-7);

    PreparaResistencias(Materiais{25, 600, 1.4, 1.4, 1.15, 210000, 25000, 5}, p, ToleranciaViga, rc);
    EXPECT_NEAR(rc.Fyd, 5217.391, 1e-3);
    EXPECT_EQ(rc.Fywd, 4350.0);  // NBR 6118: the stirrup stress is capped at 435 MPa
    EXPECT_EQ(rc.Tolerancia, 1e-4);
}

TEST(TensaoAco, ElasticaPerfeitamentePlastica) {
    ResistenciasCalculo rc;
    rc.Fyd = 4347.826;
    rc.EsKgf = 2100000;
    rc.EpsYd = rc.Fyd * 1000 / rc.EsKgf;
    EXPECT_EQ(TensaoAco(-10, rc), -rc.Fyd);
    EXPECT_EQ(TensaoAco(0, rc), 0.0);
    EXPECT_EQ(TensaoAco(rc.EpsYd, rc), rc.Fyd);
    EXPECT_EQ(TensaoAco(-rc.EpsYd, rc), -rc.Fyd);
    EXPECT_DOUBLE_EQ(TensaoAco(1.0, rc), 2100.0);
    EXPECT_DOUBLE_EQ(TensaoAco(-1.5, rc), -3150.0);
}

TEST(DuasCamadas, FlexaoSimplesNaRegiaoD) {
    // Mk 100: μ = 1.4·100·10⁴ / 7 589 286 = 0.18447; ξ = 0.29485 (> 0.2333, so 3.5 ‰ at the
    // face and ε1 = (0.29485 − 0.9)·3.5/0.29485 = −7.18 ‰: the steel yields); As = 8.2346 cm².
    const ResultadoSecao r = Dimensiona(Retangulo(100, 0));
    const double mu = 1.4 * 100 * 1e4 / AcSigmaH;
    EXPECT_NEAR(r.Esforcos.MomentoReduzido, mu, 1e-12);
    EXPECT_NEAR(mu, 0.18447, 1e-5);
    const double xi = XiRegiaoD(mu);
    EXPECT_EQ(r.Flexao.Zona, 'D');
    EXPECT_NEAR(r.Flexao.PosicaoLinhaNeutra, xi, 1e-6);
    EXPECT_NEAR(r.Flexao.AreaAco1, AsRegiaoD(xi), 1e-4);
    EXPECT_NEAR(r.Flexao.AreaAco1, 8.2346, 1e-4);
    EXPECT_EQ(r.Flexao.AreaAco2, 0.0);
    EXPECT_NEAR(r.Flexao.TaxaArmadura, r.Flexao.AreaAco1 / 1000, 1e-15);
    // The block at the adopted axis: 0.8·ξ·h.
    EXPECT_NEAR(r.Flexao.ProfundidadeBloco, 0.8 * r.Flexao.PosicaoLinhaNeutra * h, 1e-12);
    EXPECT_EQ(r.Situacao, SituacaoSecao::Dimensionada);
}

TEST(DuasCamadas, LimiteDosDominios2e3) {
    // At ξ = 0.9·3.5/13.5 = 0.23333 the strains are 10 ‰ in the steel and 3.5 ‰ at the face at
    // once; the steel is yielded on both sides, so As = 0.8ξ·b·h·σcd/fyd is continuous there.
    const double xi23 = 0.9 * 3.5 / 13.5;
    const double mu23 = 0.72 * xi23 - 0.32 * xi23 * xi23;
    for (double f : {0.999, 1.0, 1.001}) {
        const ResultadoSecao r = Dimensiona(Retangulo(MomentoDe(mu23 * f), 0));
        SCOPED_TRACE(f);
        EXPECT_EQ(r.Flexao.Zona, 'D');
        const double xi = XiRegiaoD(mu23 * f);
        EXPECT_NEAR(r.Flexao.PosicaoLinhaNeutra, xi, 1e-6);
        EXPECT_NEAR(r.Flexao.AreaAco1, AsRegiaoD(xi), 1e-4);
    }
}

// The limit depth at which a section takes compression steel. A column keeps the domain 3/4
// boundary, ξlim = 0.9·3.5/(3.5 + 2.0704) = 0.56549, μlim = 0.72·ξlim − 0.32·ξlim² = 0.30482; a
// beam (NBR 6118 14.6.4.3) x ≤ 0.45·d: ξlim = 0.45·0.9 = 0.405, μlim = 0.239112. Just below:
// region D, one row; just above: region C, ξ = ξlim and compression steel As2 = (Md − Mdlim)/
// ((h − 2c)·fyd) (at either ξlim the top row strains (ξlim − 0.1)·3.5/ξlim ≥ 2.64 ‰ > εyd).
TEST(DuasCamadas, LimiteBalanceadoEntreDeC) {
    const struct { std::int16_t peca; double xiLim, muLim; } casos[] = {{1, xiLim, 0.30482}, {0, 0.405, 0.239112}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.peca);
        const double muLim = 0.72 * k.xiLim - 0.32 * k.xiLim * k.xiLim;
        EXPECT_NEAR(muLim, k.muLim, 1e-5);
        EntradaSecao e = Retangulo(MomentoDe(muLim * 0.999), 0);
        e.TipoPeca = k.peca;
        const ResultadoSecao abaixo = Dimensiona(e);
        EXPECT_EQ(abaixo.Flexao.Zona, 'D');
        EXPECT_LT(abaixo.Flexao.PosicaoLinhaNeutra, k.xiLim);
        EXPECT_EQ(abaixo.Flexao.AreaAco2, 0.0);
        EXPECT_NEAR(abaixo.Flexao.AreaAco1, AsRegiaoD(XiRegiaoD(muLim * 0.999)), 1e-4);

        e.Momento = MomentoDe(muLim * 1.001);
        const ResultadoSecao acima = Dimensiona(e);
        EXPECT_EQ(acima.Flexao.Zona, 'C');
        EXPECT_NEAR(acima.Flexao.PosicaoLinhaNeutra, k.xiLim, 1e-12);
        const double as2 = muLim * 0.001 * AcSigmaH / ((h - 2 * c) * fyd);
        EXPECT_NEAR(acima.Flexao.AreaAco2, as2, 1e-9);
        EXPECT_NEAR(acima.Flexao.AreaAco1, AsRegiaoD(k.xiLim) + as2, 1e-9);
        // The block depth is the one at ξlim, 0.8·ξlim·h.
        EXPECT_NEAR(acima.Flexao.ProfundidadeBloco, 0.8 * k.xiLim * h, 1e-9);
    }
}

// Doubly reinforced sections. A column at Mk 250: μ = 0.46118 > μlim = 0.30482, As2 = (μ −
// μlim)·Ac·σcd·h/(40·fyd) = 6.8230, As1 = 0.8·ξlim·b·h·σcd/fyd + As2 = 15.7933 + 6.8230 =
// 22.6163. A beam held at x = 0.45·d = 20.25 cm: the block 0.8x = 16.2 cm carries 491.79 kN at
// z = 45 − 8.1 = 36.9 cm, 181.47 kN·m; Mk 160 (Md 224) leaves 42.53 kN·m for the rows 40 cm
// apart: As2 = 106.32/43.478 = 2.4455, As1 = (491.79 + 106.32)/43.478 = 13.757 cm²; Mk 250
// (Md 350): As2 = 9.6906, As1 = 11.3113 + 9.6906 = 21.0019 cm². Without the limit the beam at
// Mk 160 needed tension steel only, at x/d = 0.56.
TEST(DuasCamadas, ArmaduraDupla) {
    const double fcBloco = 0.85 * 25 / 1.4 / 10 * 20 * 16.2;  // kN
    const double mcBloco = fcBloco * (45 - 8.1) / 100;         // kN·m
    EXPECT_NEAR(fcBloco, 491.79, 0.01);
    EXPECT_NEAR(mcBloco, 181.47, 0.01);
    const double fydKN = 50 / 1.15;
    const struct { std::int16_t peca; double mk, as1, as2; } casos[] = {
        {1, 250, 22.6163, 6.8230},
        {0, 160, (fcBloco + (224 - mcBloco) * 100 / 40) / fydKN, (224 - mcBloco) * 100 / 40 / fydKN},
        {0, 250, (fcBloco + (350 - mcBloco) * 100 / 40) / fydKN, (350 - mcBloco) * 100 / 40 / fydKN},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mk);
        EntradaSecao e = Retangulo(c.mk, 0);
        e.TipoPeca = c.peca;
        const ResultadoSecao r = Dimensiona(e);
        EXPECT_EQ(r.Flexao.Zona, 'C');
        EXPECT_NEAR(r.Flexao.AreaAco1, c.as1, 1e-4);
        EXPECT_NEAR(r.Flexao.AreaAco2, c.as2, 1e-4);
    }
    EXPECT_NEAR(casos[1].as1, 13.757, 1e-3);
    EXPECT_NEAR(casos[1].as2, 2.4455, 1e-3);
}

TEST(DuasCamadas, CompressaoETracaoCentradasEComPequenoMomento) {
    // Nk 1500: Nd = 210 000 kgf; at 2 ‰ over the whole section the steel works at 4200:
    // As = (Nd − Ac·σcd)/4200 = (210 000 − 151 786)/4200 = 13.8605, half in each row.
    {
        const ResultadoSecao r = Dimensiona(Retangulo(0, 1500));
        const double as = (210000 - 1000 * sigmaCd) / 4200;
        EXPECT_EQ(r.Flexao.Zona, 'A');
        EXPECT_NEAR(r.Flexao.AreaAcoTotal, as, 1e-9);
        EXPECT_NEAR(r.Flexao.AreaAco1, as / 2, 1e-9);
        EXPECT_NEAR(r.Flexao.AreaAco2, as / 2, 1e-9);
        EXPECT_EQ(r.Flexao.PosicaoLinhaNeutra, XiInfinito);
        EXPECT_EQ(r.Flexao.ProfundidadeBloco, h);  // whole height in region A
    }
    // Mk 50 with it: the rows lie 20 cm each side of the centroid, so As2 − As1 =
    // Md/(4200·20) = 700 000/84 000 = 8.3333: As2 = 11.0969, As1 = 2.7636.
    {
        const ResultadoSecao r = Dimensiona(Retangulo(50, 1500));
        const double total = (210000 - 1000 * sigmaCd) / 4200;
        const double dif = 1.4 * 50 * 1e4 / (4200 * 20);
        EXPECT_EQ(r.Flexao.Zona, 'A');
        EXPECT_NEAR(r.Flexao.AreaAco2, (total + dif) / 2, 1e-9);
        EXPECT_NEAR(r.Flexao.AreaAco1, (total - dif) / 2, 1e-9);
    }
    // Nk −300: Nd = −42 000 kgf, all steel at −fyd: As = 42 000/4347.83 = 9.66.
    {
        const ResultadoSecao r = Dimensiona(Retangulo(0, -300));
        EXPECT_EQ(r.Flexao.Zona, 'E');
        EXPECT_NEAR(r.Flexao.AreaAcoTotal, 42000 / fyd, 1e-9);
        EXPECT_NEAR(r.Flexao.AreaAco1, r.Flexao.AreaAco2, 1e-9);
        EXPECT_EQ(r.Flexao.ProfundidadeBloco, 0.0);
    }
    // Mk 20 with it: As1 − As2 = Md/(fyd·20) = 280 000/86 956.5 = 3.22: 6.44 and 3.22.
    {
        const ResultadoSecao r = Dimensiona(Retangulo(20, -300));
        EXPECT_EQ(r.Flexao.Zona, 'E');
        EXPECT_NEAR(r.Flexao.AreaAco1, 6.44, 1e-9);
        EXPECT_NEAR(r.Flexao.AreaAco2, 3.22, 1e-9);
        EXPECT_EQ(r.Flexao.PosicaoLinhaNeutra, -XiInfinito);
    }
}

TEST(DuasCamadas, ConcretoSozinhoNaRegiaoO) {
    // Nk 600, Mk 60: ν = 84 000/151 786 = 0.55341, the block with Fc = ν reaches ξ = ν/0.8 =
    // 0.69176 and carries μO = 0.5ν − 0.32ξ² = 0.12357 ≥ μ = 0.11068: no steel.
    const ResultadoSecao r = Dimensiona(Retangulo(60, 600));
    const double nu = 84000 / (1000 * sigmaCd);
    const double xi = nu / 0.8;
    EXPECT_NEAR(r.Flexao.MuO, 0.5 * nu - 0.32 * xi * xi, 1e-6);
    EXPECT_EQ(r.Flexao.Zona, 'O');
    EXPECT_EQ(r.Flexao.AreaAcoTotal, 0.0);
    EXPECT_EQ(r.Flexao.TaxaArmadura, 0.0);
    EXPECT_EQ(r.Flexao.PosicaoLinhaNeutra, 0.0);
    EXPECT_EQ(r.Flexao.ProfundidadeBloco, 0.0);

    const ResultadoSecao nada = Dimensiona(Retangulo(0, 0));
    EXPECT_EQ(nada.Flexao.Zona, 'O');
    EXPECT_EQ(nada.Flexao.AreaAcoTotal, 0.0);
}

TEST(DuasCamadas, MomentoNegativoArmaNaFaceDeCima) {
    // The rectangle is symmetric: −100 needs the 8.2346 cm² of +100, in the top row.
    const ResultadoSecao r = Dimensiona(Retangulo(-100, 0));
    EXPECT_EQ(r.Flexao.Zona, 'D');
    EXPECT_EQ(r.Flexao.AreaAco1, 0.0);
    EXPECT_NEAR(r.Flexao.AreaAco2, 8.2346, 1e-4);
    EXPECT_GE(r.Flexao.TaxaArmadura, 0.0);
    EXPECT_TRUE(r.Invertida);
}

TEST(DuasCamadas, MomentoNegativoNoTeDimensionaASecaoVirada) {
    // A T (flange 80 × 10 on top of a 20 × 50 web) under Mk −150 compresses the web's bottom
    // face. By hand, on the web alone (b = 20, d = 60 − 5 = 55): 0.8x·20·σcd·(55 − 0.4x) = Md =
    // 2.1·10⁶ gives x = 18.11 cm and As = 0.8x·20·σcd/fyd = 10.11 cm², in the top face.
    EntradaSecao e = Retangulo(-150, 0);
    e.TipoSecaoCalculo = 3;
    e.SecaoConfirmada = DimensoesSecao{};
    e.SecaoConfirmada.b2 = 20; e.SecaoConfirmada.b4 = 30; e.SecaoConfirmada.b5 = 30;
    e.SecaoConfirmada.h2 = 50; e.SecaoConfirmada.h3 = 10;
    const ResultadoSecao r = Dimensiona(e);
    const double k = 0.8 * 20 * sigmaCd;  // block force per cm of x
    const double Md = 1.4 * 150 * 1e4;
    const double x = (k * 55 - std::sqrt(k * k * 55 * 55 - 4 * 0.4 * k * Md)) / (2 * 0.4 * k);
    EXPECT_EQ(r.Flexao.Zona, 'D');
    EXPECT_NEAR(r.Flexao.AreaAco2, k * x / fyd, 1e-4);
    EXPECT_NEAR(r.Flexao.AreaAco2, 10.11, 5e-3);
    EXPECT_EQ(r.Flexao.AreaAco1, 0.0);
    // Depths measured from the bottom face, the compressed one.
    EXPECT_NEAR(r.Flexao.PosicaoLinhaNeutra, x / 60, 1e-6);
    EXPECT_NEAR(r.Flexao.ProfundidadeBloco, 0.8 * x, 1e-4);
    // Geometry stays that of the T as entered: centroid nearer the top.
    const double A = 80 * 10 + 20 * 50;
    EXPECT_NEAR(r.Propriedades.CentroY, (80 * 10 * 55 + 20 * 50 * 25) / A, 1e-12);

    // The same T drawn upside down (an inverted T) under +150 gives the mirror result.
    EntradaSecao inv = e;
    inv.Momento = 150;
    inv.SecaoConfirmada = DimensoesSecao{};
    inv.SecaoConfirmada.b1 = 30; inv.SecaoConfirmada.b2 = 20; inv.SecaoConfirmada.b3 = 30;
    inv.SecaoConfirmada.h1 = 10; inv.SecaoConfirmada.h2 = 50;
    const ResultadoSecao ri = Dimensiona(inv);
    EXPECT_NEAR(ri.Flexao.AreaAco1, r.Flexao.AreaAco2, 1e-12);
    EXPECT_NEAR(ri.Flexao.AreaAco2, r.Flexao.AreaAco1, 1e-12);
    EXPECT_NEAR(ri.Flexao.PosicaoLinhaNeutra, r.Flexao.PosicaoLinhaNeutra, 1e-12);
}

TEST(DuasCamadas, BuscaSemConvergenciaEhSemSolucao) {
    // A tolerance of 0 can never be met: the capped search must end and say so.
    const PerfilSecao p = MontaPerfil(0, Retangulo(0, 0).SecaoConfirmada);
    ResistenciasCalculo rc;
    PreparaResistencias(Materiais{25, 500, 1.4, 1.4, 1.15, 210000, 25000, 5}, p, 0.0, rc);
    ResultadoFlexao out;
    DimensionaDuasCamadas(p, rc, 0.2, 0.1, out);
    EXPECT_TRUE(out.SemSolucao);
    EXPECT_EQ(out.TaxaArmadura, -1.0);
    EXPECT_EQ(out.AreaAcoTotal, 0.0);
}

TEST(DuasCamadas, PreparaCamadasPoeDuasBarrasNasFilasComAco) {
    ResultadoFlexao f;
    f.AreaAco1 = 8.2;
    DistribuicaoBarras d;
    PreparaCamadas(f, 0.1, d);
    EXPECT_EQ(d.BarrasCamada[1], 2);
    EXPECT_EQ(d.BarrasCamada[2], 0);
    EXPECT_EQ(d.TotalBarras, 2);
    EXPECT_DOUBLE_EQ(d.ProfundidadeCamada[1], 0.9);
    EXPECT_DOUBLE_EQ(d.ProfundidadeCamada[2], 0.1);
    f.AreaAco1 = 0;
    PreparaCamadas(f, 0.1, d);
    EXPECT_EQ(d.TotalBarras, 0);
}

TEST(DimensionaSecao, RecusaEntradaQueNaoSeDimensiona) {
    struct Caso {
        const char* nome;
        void (*muda)(EntradaSecao&);
    };
    const Caso casos[] = {
        {"shape 12", [](EntradaSecao& e) { e.TipoSecaoCalculo = 12; }},
        {"negative height", [](EntradaSecao& e) { e.SecaoConfirmada.h1 = -50; }},
        {"no area", [](EntradaSecao& e) { e.SecaoConfirmada.b1 = 0; }},
        {"zero fck", [](EntradaSecao& e) { e.Materiais.Fck = 0; }},
        {"zero gamma", [](EntradaSecao& e) { e.Materiais.GamaS = 0; }},
        {"cover half the height", [](EntradaSecao& e) { e.Materiais.Cobrimento = 25; }},
        {"stirrup of no area", [](EntradaSecao& e) { e.Estribo = 0; }},
        {"diameter missing from the table", [](EntradaSecao& e) { e.Ferro1 = 11; }},
        {"arrangement 3", [](EntradaSecao& e) { e.Arranjo = 3; }},
        {"ring hole as large as the circle",
         [](EntradaSecao& e) {
             e.TipoSecaoCalculo = 11;
             e.SecaoConfirmada.b1 = 40;
             e.SecaoConfirmada.b2 = 40;
             e.TotBarrasC = 8;
         }},
    };
    for (const auto& caso : casos) {
        EntradaSecao e = Retangulo(100, 0);
        caso.muda(e);
        const ResultadoSecao r = Dimensiona(e);
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(r.Situacao, SituacaoSecao::NaoDimensionavel);
        EXPECT_FALSE(r.Motivo.empty());
        EXPECT_LT(r.Flexao.TaxaArmadura, 0.0);
    }
    // A column does not use the stirrup area, so it may lack one.
    EntradaSecao pilar = Retangulo(100, 0);
    pilar.TipoPeca = 1;
    pilar.Estribo = 0;
    EXPECT_EQ(Dimensiona(pilar).Situacao, SituacaoSecao::Dimensionada);
}

}  // namespace
