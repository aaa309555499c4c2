// Bar layers and the layered path. Results are checked against hand calculations and against an
// equilibrium check written here from the strain pivots of NBR 6118 17.2.2 for a rectangle
// (block force 0.8ξ, moment 0.32ξ² about the compressed face), independent of the engine.
#include "engine/secao_projeto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using namespace trelvanto;

namespace {

constexpr double sigmaCd = 0.85 * 250 / 1.4;
constexpr double fyd = 5000 / 1.15;
constexpr double Es = 2100000;  // kgf/cm²
const double epsYd = fyd * 1000 / Es;
constexpr double delta = 0.1;

EntradaSecao Retangulo(double momento, double normal, std::int16_t camadas, std::int16_t primeira,
                       std::int16_t ultima, std::int16_t outras) {
    EntradaSecao e;
    e.TipoSecaoCalculo = 0;
    e.SecaoConfirmada.b1 = 20;
    e.SecaoConfirmada.h1 = 50;
    e.Materiais = Materiais{25, 500, 1.4, 1.4, 1.15, 210000, 25000, 5};
    e.Momento = momento;
    e.Normal = normal;
    e.Arranjo = 2;
    e.Camadas = camadas;
    e.BarrasPrimeira = primeira;
    e.BarrasUltima = ultima;
    e.BarrasOutras = outras;
    e.Ferro1 = 10;
    e.Estribo = 5;
    return e;
}

ResultadoSecao Dimensiona(const EntradaSecao& e) {
    ResultadoSecao r;
    DimensionaSecao(e, FerragemPadrao(), r);
    return r;
}

// ---- Independent equilibrium of the 20 × 50 rectangle with bars in layers -----------------

struct Camada {
    double barras, d;  // bar count, depth below the compressed face / h
};

double Tensao(double eps) {
    const double s = std::min(std::fabs(eps), epsYd) * Es / 1000;
    return eps < 0 ? -s : s;
}

// Strain at depth d for neutral axis ξ: 2 ‰ at 3h/7 beyond ξ = 1, 10 ‰ at 1 − δ in domains 1
// and 2, 3.5 ‰ at the face in between.
double Deformacao(double xi, double d) {
    if (xi > 1) return 2.0 * (xi - d) / (xi - 3.0 / 7.0);
    if (xi < 0.9 * 3.5 / 13.5) return -10.0 * (xi - d) / (xi - 0.9);
    return 3.5 * (xi - d) / xi;
}

struct Estado {
    double Fc, Mc, S0, S1;
};

Estado Avalia(const std::vector<Camada>& c, double xi) {
    const double r = xi > 1.25 ? 1.0 : std::clamp(0.8 * xi, 0.0, 1.0);
    double n = 0, s0 = 0, s1 = 0;
    for (const auto& k : c) {
        const double s = Tensao(Deformacao(xi, k.d));
        n += k.barras;
        s0 += k.barras * s;
        s1 += k.barras * k.d * s;
    }
    return {r, r * r / 2, s0 / n, s1 / n};
}

// Force and moment residuals (over Ac·σcd and Ac·σcd·h) of w = As/Ac at ξ.
std::pair<double, double> Residuos(const std::vector<Camada>& c, double nu, double mu, double xi,
                                   double w) {
    const Estado e = Avalia(c, xi);
    return {nu - e.Fc - w * e.S0 / sigmaCd, 0.5 * nu - mu - e.Mc - w * e.S1 / sigmaCd};
}

// The least w ≥ 0 that balances the section with ξ in [a, b], found by a scan 40 times finer
// than the engine's; negative when none does.
double MenorTaxa(const std::vector<Camada>& c, double nu, double mu, double a, double b) {
    auto D = [&](double x) {
        const Estado e = Avalia(c, x);
        return e.S0 * (0.5 * nu - mu - e.Mc) - e.S1 * (nu - e.Fc);
    };
    double melhor = -1;
    const int n = 20000;
    double xa = a, fa = D(a);
    for (int k = 1; k <= n; ++k) {
        const double x = a + k * (b - a) / n;
        const double f = D(x);
        if (fa * f < 0 || f == 0) {
            double lo = xa, hi = x;
            for (int i = 0; i < 80 && f != 0; ++i) {
                const double m = (lo + hi) / 2;
                ((D(m) < 0) == (D(lo) < 0) ? lo : hi) = m;
            }
            const double xr = f == 0 ? x : lo;
            const Estado e = Avalia(c, xr);
            const double w = std::fabs(e.S0) >= std::fabs(e.S1) ? (nu - e.Fc) * sigmaCd / e.S0
                                                                 : (0.5 * nu - mu - e.Mc) * sigmaCd / e.S1;
            const auto [rf, rm] = Residuos(c, nu, mu, xr, w);
            if (w >= 0 && std::fabs(rf) < 1e-7 && std::fabs(rm) < 1e-7 && (melhor < 0 || w < melhor))
                melhor = w;
        }
        xa = x;
        fa = f;
    }
    return melhor;
}

std::vector<Camada> Camadas(const ResultadoSecao& r) {
    std::vector<Camada> c;
    for (std::size_t i = 1; i < r.Barras.BarrasCamada.size(); ++i)
        if (r.Barras.BarrasCamada[i] > 0) {
            const double d = r.Barras.ProfundidadeCamada[i];
            c.push_back({double(r.Barras.BarrasCamada[i]), r.Invertida ? 1 - d : d});
        }
    return c;
}

void EsperaEquilibrio(const ResultadoSecao& r) {
    const auto [rf, rm] = Residuos(Camadas(r), r.Esforcos.NormalReduzida,
                                   std::fabs(r.Esforcos.MomentoReduzido),
                                   r.Flexao.PosicaoLinhaNeutra, r.Flexao.TaxaArmadura);
    EXPECT_LT(std::fabs(rf), 1e-7);
    EXPECT_LT(std::fabs(rm), 1e-7);
}

// ---- Layout -----------------------------------------------------------------------------------

TEST(DistribuiCamadas, QuatroCamadasDistribuidas) {
    const ResultadoSecao r = Dimensiona(Retangulo(100, 0, 4, 4, 4, 2));
    const auto& b = r.Barras;
    ASSERT_EQ(b.Camadas, 4);
    EXPECT_EQ(b.BarrasCamada, (std::vector<std::int16_t>{0, 4, 2, 2, 4}));
    EXPECT_EQ(b.TotalBarras, 12);
    EXPECT_DOUBLE_EQ(b.ProfundidadeCamada[1], 0.9);
    EXPECT_NEAR(b.ProfundidadeCamada[2], 0.9 - 0.8 / 3, 1e-15);
    EXPECT_NEAR(b.ProfundidadeCamada[3], 0.1 + 0.8 / 3, 1e-15);
    EXPECT_DOUBLE_EQ(b.ProfundidadeCamada[4], 0.1);
    // Every bar gets the same share of the steel.
    EXPECT_NEAR(b.AreaCamada[1], r.Flexao.AreaAcoTotal / 3, 1e-12);
    EXPECT_NEAR(b.AreaCamada[2], r.Flexao.AreaAcoTotal / 6, 1e-12);
}

TEST(DistribuiCamadas, UmaCamadaViraDuasComAUltimaVazia) {
    DistribuicaoBarras b;
    b.Camadas = 1;
    b.BarrasPrimeira = 5;
    b.BarrasUltima = 3;
    b.BarrasOutras = 7;
    std::string motivo;
    ASSERT_TRUE(DistribuiCamadas(2, 0, DimensoesSecao{}, 0, 0.1, 5, b, motivo));
    ProfundidadeCamadas(2, 0, DimensoesSecao{}, 0.1, b);
    EXPECT_EQ(b.Camadas, 2);
    EXPECT_EQ(b.BarrasCamada, (std::vector<std::int16_t>{0, 5, 0}));
    EXPECT_EQ(b.TotalBarras, 5);
    EXPECT_DOUBLE_EQ(b.ProfundidadeCamada[1], 0.9);
    EXPECT_DOUBLE_EQ(b.ProfundidadeCamada[2], 0.1);
}

TEST(DistribuiCamadas, CirculoPorNumeroDeBarras) {
    std::string motivo;
    DistribuicaoBarras b;
    ASSERT_TRUE(DistribuiCamadas(2, 11, DimensoesSecao{}, 6, 0.1, 5, b, motivo));
    EXPECT_EQ(b.BarrasCamada, (std::vector<std::int16_t>{0, 1, 2, 2, 1}));
    const double pi = std::numbers::pi;
    EXPECT_NEAR(b.AnguloCamada[1], pi, 1e-12);
    EXPECT_NEAR(b.AnguloCamada[2], 2 * pi / 3, 1e-12);
    EXPECT_NEAR(b.AnguloCamada[3], pi / 3, 1e-12);
    EXPECT_EQ(b.AnguloCamada[4], 0.0);

    ASSERT_TRUE(DistribuiCamadas(2, 11, DimensoesSecao{}, 5, 0.1, 5, b, motivo));
    EXPECT_EQ(b.BarrasCamada, (std::vector<std::int16_t>{0, 2, 2, 1}));
    EXPECT_NEAR(b.AnguloCamada[1], 4 * pi / 5, 1e-12);
    EXPECT_NEAR(b.AnguloCamada[2], 2 * pi / 5, 1e-12);
    EXPECT_EQ(b.TotalBarras, 5);

    // Eight bars with δ = 0.1: the bars nearest and farthest from the compressed face lie on
    // the circle through the bar axes, at 0.1 and 0.9 of the diameter.
    ASSERT_TRUE(DistribuiCamadas(2, 11, DimensoesSecao{}, 8, 0.1, 5, b, motivo));
    ProfundidadeCamadas(2, 11, DimensoesSecao{}, 0.1, b);
    EXPECT_NEAR(b.ProfundidadeCamada[1], 0.9, 1e-12);
    EXPECT_NEAR(b.ProfundidadeCamada[b.Camadas], 0.1, 1e-12);

    // Fewer bars than the layout can place: refused, not divided by zero.
    for (std::int16_t n : {0, 1, -4}) {
        EXPECT_FALSE(DistribuiCamadas(2, 11, DimensoesSecao{}, n, 0.1, 5, b, motivo));
        EXPECT_FALSE(motivo.empty());
    }
}

TEST(DistribuiCamadas, CalhaComPernaDireitaMaisBaixa) {
    DimensoesSecao d;
    d.b1 = 40; d.b2 = 10; d.b3 = 30; d.h1 = 15; d.h2 = 30; d.h3 = 10;
    const double H = 55, delta9 = 4.0 / H;
    std::string motivo;
    DistribuicaoBarras b;
    // Both faces: a third layer at the top of the right leg, h3/H + δ, with one bar.
    ASSERT_TRUE(DistribuiCamadas(1, 9, d, 0, delta9, 4, b, motivo));
    ProfundidadeCamadas(1, 9, d, delta9, b);
    EXPECT_EQ(b.BarrasCamada, (std::vector<std::int16_t>{0, 2, 1, 1}));
    EXPECT_NEAR(b.ProfundidadeCamada[3], 10 / H + delta9, 1e-15);
    EXPECT_EQ(b.TotalBarras, 4);
    // Distributed: layers that lie within cover + h3 of the top hold half of BarrasOutras
    // (3 → 2, halves to even), the others all of it.
    b = DistribuicaoBarras{};
    b.Camadas = 5; b.BarrasPrimeira = 4; b.BarrasUltima = 1; b.BarrasOutras = 3;
    ASSERT_TRUE(DistribuiCamadas(2, 9, d, 0, delta9, 4, b, motivo));
    // Layer depths z_i = H·(δ + (1 − 2δ)(5 − i)/4): 51, 39.25, 27.5, 15.75, 4 cm; only layer 5
    // (the last) is within 4 + 10 cm, and it holds BarrasUltima.
    EXPECT_EQ(b.BarrasCamada, (std::vector<std::int16_t>{0, 4, 3, 3, 3, 1}));
    b = DistribuicaoBarras{};
    b.Camadas = 6; b.BarrasPrimeira = 4; b.BarrasUltima = 1; b.BarrasOutras = 5;
    // H = 55 again; z_i = 55·(δ + (1 − 2δ)(6 − i)/5): 32.2, 22.8 and 13.4 cm for i = 3, 4, 5,
    // against 4 + 20 = 24 cm.
    d.h3 = 20; d.h2 = 20;
    ASSERT_TRUE(DistribuiCamadas(2, 9, d, 0, delta9, 4, b, motivo));
    EXPECT_EQ(b.BarrasCamada, (std::vector<std::int16_t>{0, 4, 5, 5, 2, 2, 1}));  // 5/2 → 2
}

TEST(DimensionaCamadas, LayoutsSemBarrasSaoRecusados) {
    EXPECT_EQ(Dimensiona(Retangulo(100, 0, 0, 4, 4, 2)).Situacao, SituacaoSecao::NaoDimensionavel);
    EXPECT_EQ(Dimensiona(Retangulo(100, 0, 1, 0, 0, 0)).Situacao, SituacaoSecao::NaoDimensionavel);
    EXPECT_EQ(Dimensiona(Retangulo(100, 0, 3, 2, -2, 2)).Situacao, SituacaoSecao::NaoDimensionavel);
}

// ---- Design ----------------------------------------------------------------------------------

TEST(DimensionaCamadas, ExemplosDoRetanguloComQuatroCamadas) {
    struct Caso {
        double M, N;
        char zona;
        double xi, as;
    };
    // Reference results of this layout (4, 2, 2, 4 bars) to four decimals; each is also checked
    // for equilibrium below. Designed as a column: a beam in layers is held to x/d ≤ 0.45,
    // which the second case passes.
    const Caso casos[] = {
        {100, 0, 'C', 0.2192, 15.9115},  {150, 500, 'C', 0.5451, 18.8305},
        {50, 1500, 'A', 1.1600, 21.7736}, {20, -300, 'E', 0.0228, 12.7355},
    };
    for (const auto& c : casos) {
        EntradaSecao e = Retangulo(c.M, c.N, 4, 4, 4, 2);
        e.TipoPeca = 1;  // γn 1 (20 cm), the minimum moment never above these
        const ResultadoSecao r = Dimensiona(e);
        SCOPED_TRACE(c.M);
        EXPECT_EQ(r.Flexao.Zona, c.zona);
        EXPECT_NEAR(r.Flexao.PosicaoLinhaNeutra, c.xi, 5e-5);
        EXPECT_NEAR(r.Flexao.AreaAcoTotal, c.as, 5e-5);
        EXPECT_NEAR(r.Flexao.ProfundidadeBloco, 50 * std::min(1.0, 0.8 * c.xi), 1e-2);
        EsperaEquilibrio(r);
    }
    const ResultadoSecao o = Dimensiona(Retangulo(60, 600, 4, 4, 4, 2));
    EXPECT_EQ(o.Flexao.Zona, 'O');
    EXPECT_EQ(o.Flexao.AreaAcoTotal, 0.0);
    EXPECT_EQ(o.Flexao.ProfundidadeBloco, 0.0);
}

TEST(DimensionaCamadas, CompressaoETracaoCentradas) {
    // Nk 1500: (Nd − Ac·σcd)/σs(2 ‰) = (210 000 − 151 786)/4200 = 13.8605 cm², whole section
    // compressed; Nk −300: Nd/fyd = 42 000/4347.83 = 9.66 cm².
    const ResultadoSecao c = Dimensiona(Retangulo(0, 1500, 4, 4, 4, 2));
    EXPECT_NEAR(c.Flexao.AreaAcoTotal, (210000 - 1000 * sigmaCd) / 4200, 1e-9);
    EXPECT_EQ(c.Flexao.PosicaoLinhaNeutra, XiInfinito);
    EXPECT_EQ(c.Flexao.ProfundidadeBloco, 50.0);
    const ResultadoSecao t = Dimensiona(Retangulo(0, -300, 4, 4, 4, 2));
    EXPECT_NEAR(t.Flexao.AreaAcoTotal, 42000 / fyd, 1e-9);
    EXPECT_EQ(t.Flexao.ProfundidadeBloco, 0.0);
    EXPECT_NEAR(t.Barras.TensaoCamada[1], -fyd, 1e-9);
    EXPECT_NEAR(t.Barras.TensaoCamada[4], -fyd, 1e-9);
}

TEST(DimensionaCamadas, MomentoPequenoNaRegiaoAComoCompressaoCentrada) {
    // Region A with |μ| < 0.005 is designed as pure compression, the moment ignored:
    // w = (ν − 1)·σcd/σs(2 ‰), σs(2 ‰) = 4200. Layers 4, 2, 2, 4; μ = 0.003 (Mk = 0.003 ·
    // 7 589 286 / 1.4·10⁴ = 1.626 kN·m).
    // ν = 1.2: As = 0.2 · 1000 · 151.786 / 4200 = 7.2279 cm², whole section compressed.
    // ν = 0.995: the concrete alone carries μO = ν(1 − ν)/2 = 0.0025 < μ (so not region O), and
    // at ξ = 1 − δ = 0.9 the layers strain 0, 1.037, 2.074 and 3.111 ‰ (the last two yield):
    // S0 = 2536.9, S1 = 640.5, P = 0.2525, Q = 0.2592 − 0.72·0.2525 = 0.0774,
    // μA = (0.5 − 0.2525)·0.995 − 0.0774 = 0.169 ≥ μ: region A. There w = −0.005·151.786/4200
    // < 0: no design, and no search for another neutral axis.
    const double mk = 0.003 * 1000 * sigmaCd * 50 / 1.4e4;
    const ResultadoSecao grande = Dimensiona(Retangulo(mk, 1.2 * 1000 * sigmaCd / 140, 4, 4, 4, 2));
    EXPECT_EQ(grande.Flexao.Zona, 'A');
    ASSERT_EQ(grande.Situacao, SituacaoSecao::Dimensionada);
    EXPECT_NEAR(grande.Flexao.AreaAcoTotal, 0.2 * 1000 * sigmaCd / 4200, 1e-9);
    EXPECT_NEAR(grande.Flexao.AreaAcoTotal, 7.2279, 1e-4);
    EXPECT_EQ(grande.Flexao.PosicaoLinhaNeutra, XiInfinito);
    EXPECT_EQ(grande.Flexao.ProfundidadeBloco, 50.0);

    const ResultadoSecao abaixo = Dimensiona(Retangulo(mk, 0.995 * 1000 * sigmaCd / 140, 4, 4, 4, 2));
    EXPECT_EQ(abaixo.Flexao.Zona, 'A');
    EXPECT_NEAR(abaixo.Flexao.MuO, 0.995 * 0.005 / 2, 1e-6);
    EXPECT_NEAR(abaixo.Flexao.MuA, 0.169, 1e-3);
    EXPECT_EQ(abaixo.Situacao, SituacaoSecao::SemSolucao);
    EXPECT_EQ(abaixo.Flexao.TaxaArmadura, -1.0);
    EXPECT_EQ(abaixo.Flexao.AreaAcoTotal, 0.0);
}

TEST(DimensionaCamadas, BordaDuplaComDuasBarrasEmCadaFace) {
    EntradaSecao e = Retangulo(100, 0, 0, 0, 0, 0);
    e.Arranjo = 1;
    const ResultadoSecao r = Dimensiona(e);
    EXPECT_EQ(r.Barras.TotalBarras, 4);
    EXPECT_EQ(r.Flexao.Zona, 'C');
    EXPECT_NEAR(r.Flexao.PosicaoLinhaNeutra, 0.1637, 5e-5);
    EXPECT_NEAR(r.Flexao.AreaAcoTotal, 15.7054, 5e-5);
    EsperaEquilibrio(r);
}

TEST(DimensionaCamadas, TracaoQuaseCentradaComecaAcimaDaSecao) {
    // Mended fault: the region E search starts where the layer at δ yields with 10 ‰ at 1 − δ,
    // even above the section (ξ < 0). By hand for Nk −300, Mk 5 (Nd = 42 000 kgf, Md/h = 1400
    // kgf): the three deeper layers yield, the top four bars work elastically at σ4; with A the
    // area of one bar, force 12·A·fyd − 4·A·(fyd − σ4) = Nd and moment about mid-height
    // 1.6·A·(fyd − σ4) = Md/h give As = 12·A = (Nd + 2.5·Md/h)/fyd = 10.465 cm² (not the 11.28
    // of a search started at ξ = 0, which leaves the force unbalanced).
    const ResultadoSecao r = Dimensiona(Retangulo(5, -300, 4, 4, 4, 2));
    EXPECT_EQ(r.Flexao.Zona, 'E');
    EXPECT_NEAR(r.Flexao.AreaAcoTotal, (42000 + 2.5 * 1400) / fyd, 1e-6);
    EXPECT_LT(r.Flexao.PosicaoLinhaNeutra, 0.0);
    EXPECT_EQ(r.Flexao.ProfundidadeBloco, 0.0);
    EsperaEquilibrio(r);
    // The top layer works below yield, the others at −fyd.
    EXPECT_GT(r.Barras.TensaoCamada[4], -fyd);
    EXPECT_NEAR(r.Barras.TensaoCamada[3], -fyd, 1e-9);
}

TEST(DimensionaCamadas, RaizEncontradaOndeAsBuscasPorPassosParavam) {
    // Three layers of 4, 2 and 2 bars (depths 0.9, 0.5, 0.1). The stepping searches stopped at
    // a pole of the moment residual here and reported 4.38 cm² (Mk 120, Nk 700; force residual
    // 0.13) or a negative ratio (Mk 70, Nk 700); both have a balanced root in region C, past a
    // beam's x/d 0.45: designed as columns (γn 1, Md above M1d,min = 980·0.03 = 29.4 kN·m).
    auto coluna = [](double M, double N) {
        EntradaSecao e = Retangulo(M, N, 3, 4, 2, 2);
        e.TipoPeca = 1;
        return e;
    };
    for (auto [M, N] : {std::pair{120.0, 700.0}, std::pair{70.0, 700.0}}) {
        const ResultadoSecao r = Dimensiona(coluna(M, N));
        SCOPED_TRACE(M);
        EXPECT_EQ(r.Flexao.Zona, 'C');
        ASSERT_EQ(r.Situacao, SituacaoSecao::Dimensionada);
        EsperaEquilibrio(r);
        const auto c = Camadas(r);
        EXPECT_NEAR(r.Flexao.TaxaArmadura,
                    MenorTaxa(c, r.Esforcos.NormalReduzida, r.Esforcos.MomentoReduzido, 0.1, 0.9), 1e-9);
    }
    // The root by hand for Mk 120, Nk 700 lies at ξ = 0.7103 with As = 18.1034 cm².
    const ResultadoSecao r = Dimensiona(coluna(120, 700));
    EXPECT_NEAR(r.Flexao.PosicaoLinhaNeutra, 0.7103, 5e-5);
    // As a beam the same layers are refused: x/d = 0.7103/0.9 > 0.45 (only the 4 bars at 0.9 in
    // tension).
    EXPECT_EQ(Dimensiona(Retangulo(120, 700, 3, 4, 2, 2)).Recusa, RecusaSecao::DuctilidadeCamadas);
    EXPECT_NEAR(r.Flexao.AreaAcoTotal, 18.1034, 5e-5);
}

// Every layout and load of a grid: the engine's steel balances the section and is the least
// that does within the region's range; where that range has no root the section turned over
// (the moment reversed in its frame) is scanned over the three regions' ranges, and when the
// engine reports no solution, neither orientation has a root.
TEST(DimensionaCamadas, VarreduraContraBuscaIndependente) {
    struct Layout {
        std::int16_t camadas, primeira, ultima, outras;
    };
    const Layout layouts[] = {{4, 4, 4, 2}, {3, 4, 2, 2}, {2, 4, 1, 0}, {3, 6, 0, 2}, {5, 3, 3, 1}};
    const double inicioE = (10 * delta - 0.9 * epsYd) / (10 - epsYd);
    auto menorEmTodas = [&](const std::vector<Camada>& c, double nu, double mu) {
        double melhor = -1;
        for (auto [a, b] : {std::pair{inicioE, delta}, {delta, 1 - delta}, {1 - delta, 23.0}}) {
            const double w = MenorTaxa(c, nu, mu, a, b);
            if (w >= 0 && (melhor < 0 || w < melhor)) melhor = w;
        }
        return melhor;
    };
    auto viradas = [](std::vector<Camada> c) {
        for (auto& k : c) k.d = 1 - k.d;
        return c;
    };
    int resolvidos = 0, virados = 0;
    for (const auto& l : layouts)
        for (double M : {3.0, 15.0, 50.0, 90.0, 160.0, 300.0, -40.0})
            for (double N : {-500.0, -50.0, 150.0, 450.0, 1000.0, 1800.0}) {
                const ResultadoSecao r = Dimensiona(Retangulo(M, N, l.camadas, l.primeira, l.ultima, l.outras));
                SCOPED_TRACE(testing::Message() << "layers " << l.camadas << "/" << l.primeira << "/"
                                                << l.ultima << "/" << l.outras << " M " << M << " N " << N);
                const double nu = r.Esforcos.NormalReduzida;
                const double mu = std::fabs(r.Esforcos.MomentoReduzido);
                if (r.Invertida != (M < 0)) {
                    // Turned over: the moment is reversed in the frame designed.
                    ASSERT_EQ(r.Situacao, SituacaoSecao::Dimensionada);
                    EXPECT_NEAR(r.Flexao.TaxaArmadura, menorEmTodas(Camadas(r), nu, -mu), 1e-9);
                    const auto [rf, rm] = Residuos(Camadas(r), nu, -mu, r.Flexao.PosicaoLinhaNeutra,
                                                   r.Flexao.TaxaArmadura);
                    EXPECT_LT(std::fabs(rf), 1e-7);
                    EXPECT_LT(std::fabs(rm), 1e-7);
                    ++virados;
                    continue;
                }
                const char z = r.Flexao.Zona;
                if (z == 'O') continue;
                if (z == 'A' && mu < 0.005) continue;
                if (z == 'C' && std::fabs(nu - r.Flexao.ForcaConcretoMeia) < 1e-7) continue;
                double a = 0, b = 0;
                if (z == 'E') a = inicioE, b = delta;
                if (z == 'C') a = delta, b = 1 - delta;
                if (z == 'A') a = 1 - delta, b = 23;
                const double esperado = MenorTaxa(Camadas(r), nu, mu, a, b);
                if (esperado < 0) {
                    EXPECT_EQ(r.Situacao, SituacaoSecao::SemSolucao);
                    EXPECT_EQ(r.Flexao.TaxaArmadura, -1.0);
                    EXPECT_LT(menorEmTodas(viradas(Camadas(r)), nu, -mu), 0.0);
                    continue;
                }
                ASSERT_EQ(r.Situacao, SituacaoSecao::Dimensionada);
                EXPECT_NEAR(r.Flexao.TaxaArmadura, esperado, 1e-9);
                EsperaEquilibrio(r);
                ++resolvidos;
            }
    EXPECT_GT(resolvidos, 100);
    EXPECT_GT(virados, 0);
}

TEST(DimensionaCamadas, MomentoNegativoViraAsCamadas) {
    // 4 bars at the bottom, 2 at the top: −M on it equals +M on the mirrored layout
    // (2 at the bottom, 4 at the top); the layout reported stays the one entered.
    const ResultadoSecao neg = Dimensiona(Retangulo(-120, 200, 3, 4, 2, 2));
    const ResultadoSecao pos = Dimensiona(Retangulo(120, 200, 3, 2, 4, 2));
    ASSERT_EQ(neg.Situacao, SituacaoSecao::Dimensionada);
    EXPECT_NEAR(neg.Flexao.AreaAcoTotal, pos.Flexao.AreaAcoTotal, 1e-9);
    EXPECT_NEAR(neg.Flexao.PosicaoLinhaNeutra, pos.Flexao.PosicaoLinhaNeutra, 1e-12);
    EXPECT_EQ(neg.Barras.BarrasCamada, (std::vector<std::int16_t>{0, 4, 2, 2}));
    EXPECT_DOUBLE_EQ(neg.Barras.ProfundidadeCamada[1], 0.9);
    EsperaEquilibrio(neg);
}

TEST(DimensionaCamadas, CirculoD50EmCompressaoCentrada) {
    // D = 50, 8 bars: Ac = π·50²/4 = 1963.50 cm²; the circle's block is 0.9·0.85·fcd =
    // 136.61 kgf/cm² (NBR 6118 17.2.2 e), the bars at 2 ‰ take 4200 kgf/cm².
    //   Nk 3500: As = (490 000 − 268 229)/4200 = 52.803 cm²;
    //   Nk 2500: As = (350 000 − 268 229)/4200 = 19.469 cm².
    for (const auto& [nk, esperado] : {std::pair{3500.0, 52.803}, {2500.0, 19.469}}) {
        EntradaSecao e = Retangulo(0, nk, 0, 0, 0, 0);
        e.TipoSecaoCalculo = 11;
        e.SecaoConfirmada = DimensoesSecao{};
        e.SecaoConfirmada.b1 = 50;
        e.Arranjo = 0;  // ignored: the circle always spreads its bars
        e.TotBarrasC = 8;
        const ResultadoSecao r = Dimensiona(e);
        const double Ac = PiSecao * 50 * 50 / 4;
        EXPECT_NEAR(r.Propriedades.AreaSecao, Ac, 1e-9);
        EXPECT_NEAR(r.Flexao.AreaAcoTotal, (nk * 140 - Ac * 0.9 * sigmaCd) / 4200, 1e-9);
        EXPECT_NEAR(r.Flexao.AreaAcoTotal, esperado, 1e-3);
        EXPECT_EQ(r.Barras.TotalBarras, 8);
        EXPECT_EQ(r.Flexao.ProfundidadeBloco, 50.0);
    }
}

}  // namespace
