// Minimum steel, stirrup and tie spacing, bar-table look-up, bar counts and rounding.
#include "engine/secao_projeto.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

using namespace trelvanto;

namespace {

// Rectangle b × h, C25, CA-50, γ 1.4/1.4/1.15, with its design values set up.
struct Secao20 {
    PropriedadesGeometricas g;
    ResistenciasCalculo rc;
    Secao20(double b, double h, double cobrimento = 5) {
        Secao s;
        s.TipoSecaoCalculo = 0;
        s.SecaoConfirmada.b1 = b;
        s.SecaoConfirmada.h1 = h;
        PropriedadesSecao(s, g);
        PreparaResistencias(Materiais{25, 500, 1.4, 1.4, 1.15, 210000, 25000, cobrimento},
                            MontaPerfil(0, s.SecaoConfirmada), ToleranciaSecao, rc);
    }
};

constexpr double fyd = 5000 / 1.15;

Bitolas ComEstribo(double area) {
    Bitolas b;
    b.Estribo = 5;
    b.AreaEstribo = area;
    return b;
}

EsforcosCalculo Esforcos(double nd, double vd) {
    EsforcosCalculo e;
    e.NormalCalculo = nd;
    e.CortanteCalculo = vd;
    return e;
}

TEST(LimitesArmadura, VigaComEstribosPorCalculo) {
    // 20 × 50, d = 45, Vk 100 → Vd = 14 000 kgf: τwd = 14 000/(20·45) = 15.556 kgf/cm²,
    // under 0.67·τRd2 = 0.67·43.393 = 29.07, so at most min(0.6·45, 30) = 27 cm.
    // Minimum stirrups: ρsw = 0.2·0.3·25^(2/3)/500 = 0.0010260 → 2.0520 cm²/m; with two legs of
    // 5 mm (0.2 cm²) s = 100·0.4/2.0520 = 19.49 cm.
    // Required: τd = (15.556 − 0.9·25^(2/3))/0.9 = 8.7341 → Asw = 20·100·8.7341/4347.83 =
    // 4.0177 cm²/m → s = 100·0.4/4.0177 = 9.956 cm, which governs.
    Secao20 s(20, 50);
    LimitesArmaduraResultado out;
    LimitesArmadura(0, Esforcos(0, 14000), s.rc, s.g, 5, ComEstribo(0.2), out);
    const double tauWd = 14000.0 / (20 * 45);
    const double tauD = (tauWd - 0.9 * std::pow(25.0, 2.0 / 3.0)) / 0.9;
    const double asw = 20 * 100 * tauD / fyd;
    EXPECT_TRUE(out.Calculado);
    EXPECT_NEAR(out.EspacamentoEstribos, 100 * 0.4 / asw, 1e-9);
    EXPECT_NEAR(out.EspacamentoEstribos, 9.956, 1e-3);
    EXPECT_FALSE(out.ErroCortante);
    // Beam minimum: 0.15 % of Ac.
    EXPECT_NEAR(out.AreaMinima, 1.5, 1e-12);
    EXPECT_NEAR(out.TaxaMinima, 0.0015, 1e-15);

    // Without shear only the minimum stirrups count.
    LimitesArmadura(0, Esforcos(0, 0), s.rc, s.g, 5, ComEstribo(0.2), out);
    EXPECT_NEAR(out.EspacamentoEstribos, 100 * 0.4 / (0.2 * 0.3 * std::pow(25.0, 2.0 / 3.0) / 500 * 2000), 1e-9);

    // The direction of the shear changes nothing.
    LimitesArmaduraResultado neg;
    LimitesArmadura(0, Esforcos(0, -14000), s.rc, s.g, 5, ComEstribo(0.2), neg);
    LimitesArmadura(0, Esforcos(0, 14000), s.rc, s.g, 5, ComEstribo(0.2), out);
    EXPECT_EQ(neg.EspacamentoEstribos, out.EspacamentoEstribos);
}

TEST(LimitesArmadura, EspacamentoMaximoMudaEmDoisTercosDeTauRd2) {
    // With a 40 mm stirrup (12.5 cm²) the required spacing never governs; d = 45 cm.
    Secao20 s(20, 50);
    const double limite = 0.67 * s.rc.TauRd2 * 20 * 45;  // Vd at τwd = 0.67·τRd2
    LimitesArmaduraResultado out;
    LimitesArmadura(0, Esforcos(0, limite * 0.999), s.rc, s.g, 5, ComEstribo(12.5), out);
    EXPECT_DOUBLE_EQ(out.EspacamentoEstribos, 27.0);  // min(0.6·45, 30)
    LimitesArmadura(0, Esforcos(0, limite * 1.001), s.rc, s.g, 5, ComEstribo(12.5), out);
    EXPECT_DOUBLE_EQ(out.EspacamentoEstribos, 13.5);  // min(0.3·45, 20)
    EXPECT_FALSE(out.ErroCortante);
}

TEST(LimitesArmadura, BielaQueRompeMarcaErroCortante) {
    Secao20 s(20, 50);
    LimitesArmaduraResultado out;
    LimitesArmadura(0, Esforcos(0, s.rc.TauRd2 * 20 * 45 * 1.01), s.rc, s.g, 5, ComEstribo(0.2), out);
    EXPECT_TRUE(out.ErroCortante);
    EXPECT_EQ(out.EspacamentoEstribos, 0.0);
    // The flag is only ever set: a later, passing section leaves it standing.
    LimitesArmadura(0, Esforcos(0, 1000), s.rc, s.g, 5, ComEstribo(0.2), out);
    EXPECT_TRUE(out.ErroCortante);
    EXPECT_GT(out.EspacamentoEstribos, 0.0);
}

TEST(LimitesArmadura, EstriboSemAreaNaoDaEspacamento) {
    Secao20 s(20, 50);
    LimitesArmaduraResultado out;
    LimitesArmadura(0, Esforcos(0, 14000), s.rc, s.g, 5, ComEstribo(0.0), out);
    EXPECT_TRUE(out.SemEstribo);
    EXPECT_EQ(out.EspacamentoEstribos, 0.0);
    EXPECT_TRUE(std::isfinite(out.AreaMinima));
}

TEST(LimitesArmadura, PilarArmaduraMinimaEhUmaArea) {
    // NBR 6118 17.3.5.3.1: As,min = max(0.15·Nd/fyd, 0.004·Ac). Nk 1500 → Nd = 210 000 kgf:
    // 0.15·Nd/fyd = 7.245 cm². For 20 × 40 (Ac 800) that governs over 3.2 cm² (a ratio times Ac
    // would give 0.007245·800 = 5.80); for 30 × 60 (Ac 1800) 7.245 still governs over 7.2 (a
    // ratio times Ac would give 13.04).
    const double nd = 1.4 * 1500 * 100;
    for (auto [b, h] : {std::pair{20.0, 40.0}, std::pair{30.0, 60.0}}) {
        Secao20 s(b, h);
        LimitesArmaduraResultado out;
        LimitesArmadura(1, Esforcos(nd, 0), s.rc, s.g, 5, Bitolas{}, out);
        EXPECT_NEAR(out.AreaMinima, 0.15 * nd / fyd, 1e-9);
        EXPECT_NEAR(out.TaxaMinima, out.AreaMinima / (b * h), 1e-15);
    }
    // A light load: 0.4 % of Ac.
    Secao20 s(30, 60);
    LimitesArmaduraResultado out;
    LimitesArmadura(1, Esforcos(1.4 * 300 * 100, 0), s.rc, s.g, 5, Bitolas{}, out);
    EXPECT_NEAR(out.AreaMinima, 0.004 * 1800, 1e-12);
    // Tension (negative Nd) leaves the 0.4 %.
    LimitesArmadura(1, Esforcos(-50000, 0), s.rc, s.g, 5, Bitolas{}, out);
    EXPECT_NEAR(out.AreaMinima, 7.2, 1e-12);
}

TEST(LimitesArmadura, PilarEspacamentoDosEstribos) {
    // 20 × 40 with 12.5 mm bars: min(40, 20) = 20, at most 20, at most 12·1.25 = 15 cm. Under
    // compression (Nd 14 000 kgf) and no shear: the ties' rules alone (exempt from the minimum
    // stirrup ratio, NBR 6118 17.4.1.1.2 c).
    Secao20 s(20, 40);
    Bitolas b;
    b.Ferro1 = 12.5;
    LimitesArmaduraResultado out;
    LimitesArmadura(1, Esforcos(14000, 0), s.rc, s.g, 4, b, out);
    EXPECT_DOUBLE_EQ(out.EspacamentoEstribos, 15.0);
    EXPECT_FALSE(out.ErroCortante);
    b.Ferro2 = 10;  // 12·1.0 = 12 cm
    LimitesArmadura(1, Esforcos(14000, 0), s.rc, s.g, 4, b, out);
    EXPECT_DOUBLE_EQ(out.EspacamentoEstribos, 12.0);
    Secao20 largo(40, 60);
    LimitesArmadura(1, Esforcos(14000, 0), largo.rc, largo.g, 4, Bitolas{}, out);
    EXPECT_DOUBLE_EQ(out.EspacamentoEstribos, 20.0);
}

// A column's shear is a beam's: 20 × 40, cover 4, d = 36. Vd = 99 999 kgf gives τwd = 138.9 >
// τRd2 = 0.27·(1 − 25/250)·178.57 = 43.39 kgf/cm²: the struts fail. Vd = 14 000 kgf: τwd =
// 19.444 (under 0.67·τRd2 = 29.07), τd = (19.444 − 7.6949)/0.9 = 13.055, Asw =
// 20·100·13.055/4347.83 = 6.0053 cm²/m: two legs of 5 mm (0.2 cm²) every 100·0.4/6.0053 =
// 6.661 cm, under the ties' 15 cm. Vd = 1 000 kgf under Nd = 14 000 kgf of compression (τwd
// 1.389 < τc0, no moment, so no fibre in tension, and Vd under VRd1 = 0.3·fctd·bw·d = 2770
// kgf): exempt from the minimum ties (NBR 6118 17.4.1.1.2 c), the ties' 15 cm alone.
TEST(LimitesArmadura, PilarComCortanteComoViga) {
    Secao20 s(20, 40, 4);
    Bitolas b = ComEstribo(0.2);
    b.Ferro1 = 12.5;
    LimitesArmaduraResultado out;
    LimitesArmadura(1, Esforcos(0, 99999), s.rc, s.g, 4, b, out);
    EXPECT_TRUE(out.ErroCortante);
    EXPECT_EQ(out.EspacamentoEstribos, 0.0);
    out = {};
    LimitesArmadura(1, Esforcos(0, 14000), s.rc, s.g, 4, b, out);
    EXPECT_FALSE(out.ErroCortante);
    const double tauD = (14000.0 / (20 * 36) - 0.9 * std::pow(25.0, 2.0 / 3.0)) / 0.9;
    EXPECT_NEAR(out.EspacamentoEstribos, 100 * 0.4 / (20 * 100 * tauD / fyd), 1e-9);
    EXPECT_NEAR(out.EspacamentoEstribos, 6.661, 1e-3);
    LimitesArmadura(1, Esforcos(14000, 1000), s.rc, s.g, 4, b, out);
    EXPECT_DOUBLE_EQ(out.EspacamentoEstribos, 15.0);
}

// With the whole section in tension the concrete takes no shear (NBR 6118 17.4.2.2 b): the
// 20 × 50 beam at Vd = 14 000 kgf needs τd = 15.556/0.9 = 17.284, Asw = 7.9506 cm²/m,
// s = 40/7.9506 = 5.031 cm (9.956 cm with Vc).
TEST(LimitesArmadura, TracaoTotalSemParcelaDoConcreto) {
    Secao20 s(20, 50);
    LimitesArmaduraResultado out;
    LimitesArmadura(0, Esforcos(-50000, 14000), s.rc, s.g, 5, ComEstribo(0.2), out, true);
    EXPECT_NEAR(out.EspacamentoEstribos, 100 * 0.4 / (20 * 100 * 14000.0 / 900 / 0.9 / fyd), 1e-9);
    EXPECT_NEAR(out.EspacamentoEstribos, 5.031, 1e-3);
}

// The concrete's share takes the case's γc (NBR 6118 17.4.2.2): 20 × 50, d = 45, C25, Vk 150
// (Vd 210 kN), two-legged φ5 (0.2 cm²). τwd = 21000/900 = 23.333 kgf/cm²; γc 2.0:
// τc = 0.6·0.7·0.3·25^(2/3)/2.0 = 0.53865 MPa; τRd2 = 0.27·0.9·250/2.0 = 30.375, so the strut
// holds and s ≤ 0.3·45 = 13.5. Asw = 20·100·(23.333 − 5.3865)/0.9/4347.83 = 9.1729 cm²/m →
// s = 40/9.1729 = 4.361 cm; with γc 1.4's τc (7.695) it would be 5.004 cm.
TEST(LimitesArmadura, ParcelaDoConcretoComGamaCDoCaso) {
    Secao s;
    s.SecaoConfirmada.b1 = 20, s.SecaoConfirmada.h1 = 50;
    PropriedadesGeometricas g;
    PropriedadesSecao(s, g);
    const struct { double gamaC, s; } casos[] = {{2.0, 4.361}, {1.4, 5.004}};
    for (const auto& c : casos) {
        ResistenciasCalculo rc;
        PreparaResistencias(Materiais{25, 500, 1.4, c.gamaC, 1.15, 210000, 25000, 5}, MontaPerfil(0, s.SecaoConfirmada),
                            ToleranciaSecao, rc);
        const double tauC = 0.6 * 0.7 * 0.3 * std::pow(25.0, 2.0 / 3.0) / c.gamaC * 10;  // kgf/cm²
        const double asw = 20 * 100 * (21000.0 / 900 - tauC) / 0.9 / fyd;
        LimitesArmaduraResultado out;
        LimitesArmadura(0, Esforcos(0, 21000), rc, g, 5, ComEstribo(0.2), out);
        EXPECT_FALSE(out.ErroCortante);
        EXPECT_NEAR(out.EspacamentoEstribos, 40 / asw, 1e-9) << c.gamaC;
        EXPECT_NEAR(out.EspacamentoEstribos, c.s, 1e-3) << c.gamaC;
    }
}

// The beam minimum of table 17.3 by fck: 0.150 % to C30, then 0.164, 0.179, 0.194, 0.208 %
// at C35 … C50, linear between (C42: 0.179 + 0.4·0.015 = 0.185 %).
TEST(LimitesArmadura, ArmaduraMinimaDeVigaPorFck) {
    const struct { double fck, taxa; } casos[] = {{20, 0.0015}, {30, 0.0015}, {35, 0.00164}, {40, 0.00179},
                                                 {42, 0.00185}, {45, 0.00194}, {50, 0.00208}, {32.5, 0.00157}};
    for (const auto& c : casos) {
        Secao s;
        s.SecaoConfirmada.b1 = 20, s.SecaoConfirmada.h1 = 50;
        PropriedadesGeometricas g;
        PropriedadesSecao(s, g);
        ResistenciasCalculo rc;
        PreparaResistencias(Materiais{c.fck, 500, 1.4, 1.4, 1.15, 210000, 25000, 5},
                            MontaPerfil(0, s.SecaoConfirmada), ToleranciaSecao, rc);
        LimitesArmaduraResultado out;
        LimitesArmadura(0, Esforcos(0, 0), rc, g, 5, ComEstribo(0.2), out);
        EXPECT_NEAR(out.TaxaMinima, c.taxa, 1e-12) << c.fck;
        EXPECT_NEAR(out.AreaMinima, c.taxa * 1000, 1e-9) << c.fck;
    }
}

// Where table 17.3 does not apply (here γc 1.5), a beam's minimum carries Md,min = 0.8·W0·
// fctk,sup with the tension row alone, solved in closed form rather than by a stepped search
// (which stopped up to 1.15e-3 cm² short at the beam run's tolerance). 20 × 50, C50, CA-50,
// cover 3 (d 47): W0 = 20·50²/6 = 8333.33 cm³, fctk,sup = 1.3·0.3·50^(2/3) = 5.29312 MPa,
// Md,min = 0.8·8333.33·0.529312 = 3528.75 kN·cm; σcd = 0.85·500/1.5 = 283.333 kgf/cm²; the block
// b·(d·y − y²/2) = Md/σcd: y = 47 − √(47² − 2·1245.44/20) = 1.34416 cm, ξ = y/40 = 0.0336 (domain
// 2: fyd); As = 283.333·20·1.34416/4347.83 = 1.7519 cm², over 0.15 % (1.5).
// A trapezoid 50 high, 10 wide at its compressed face and 30 at the other (area 1000, centroid
// 29.1667 below the face, I = 50³·(10² + 4·10·30 + 30²)/(36·40) = 190 972.2 cm⁴, W0 = I/20.8333
// = 9166.67 cm³): the zone narrows towards the face, so σcd·0.9 = 255 kgf/cm² (as the general
// design reduces it); the block's area A(y) = 10y + 0.2y², its moment d·A − S = 470y + 4.4y² −
// (0.4/3)y³ must equal Md/σ: the steel found gives back that block and that moment.
TEST(LimitesArmadura, MinimaPorMdMinEmFormaFechada) {
    {
        Secao s;
        s.SecaoConfirmada.b1 = 20, s.SecaoConfirmada.h1 = 50;
        PropriedadesGeometricas g;
        PropriedadesSecao(s, g);
        const Materiais m{50, 500, 1.4, 1.5, 1.15, 210000, 25000, 3};
        const PerfilSecao perfil = MontaPerfil(0, s.SecaoConfirmada);
        ResistenciasCalculo rc;
        PreparaResistencias(m, perfil, ToleranciaViga, rc);
        const double md = 0.8 * (20 * 50 * 50 / 6.0) * 1.3 * 0.3 * std::pow(50.0, 2.0 / 3.0) / 10 * 100;  // kgf·cm
        const double sigma = 0.85 * 500 / 1.5, y = 47 - std::sqrt(47 * 47 - 2 * md / sigma / 20);
        EXPECT_NEAR(y, 1.34416, 1e-5);
        const double as = AreaMinimaFlexaoViga(0, m, g, perfil, rc);
        EXPECT_NEAR(as, sigma * 20 * y / (5000 / 1.15), 1e-12);
        EXPECT_NEAR(as, 1.7519, 1e-4);
    }
    {
        PerfilSecao perfil;
        perfil.TipoSecaoCalculo = 1;
        perfil.AlturaSecao = 50, perfil.AreaSecao = 1000, perfil.CentroY = 50 - 50 * 70.0 / 120;
        perfil.Camadas = {{50, 10, 30}};
        PropriedadesGeometricas g;
        g.AreaSecao = 1000, g.InerciaSecao = 125000.0 * 2200 / 1440;
        const Materiais m{50, 500, 1.4, 1.5, 1.15, 210000, 25000, 3};
        ResistenciasCalculo rc;
        PreparaResistencias(m, perfil, ToleranciaViga, rc);
        const double md = 0.8 * (g.InerciaSecao / perfil.CentroY) * 1.3 * 0.3 * std::pow(50.0, 2.0 / 3.0) / 10 * 100;
        const double sigma = 0.9 * 0.85 * 500 / 1.5;
        const double as = AreaMinimaFlexaoViga(1, m, g, perfil, rc);
        const double area = as * (5000 / 1.15) / sigma;
        const double y = (-10 + std::sqrt(100 + 0.8 * area)) / 0.4;
        EXPECT_LT(y / 40, 0.94 * 3.5 / 13.5);  // domain 2: the row at fyd
        EXPECT_NEAR(470 * y + 4.4 * y * y - 0.4 / 3 * y * y * y, md / sigma, 1e-9 * md / sigma);
        EXPECT_GT(as, 1.5);
    }
}

TEST(LimitesArmadura, OutroTipoDePecaNaoCalculaEAlmaNulaViraLargura) {
    Secao20 s(20, 50);
    LimitesArmaduraResultado out;
    LimitesArmadura(2, Esforcos(0, 1000), s.rc, s.g, 5, ComEstribo(0.2), out);
    EXPECT_FALSE(out.Calculado);
    s.g.LarguraAlma = 0;
    LimitesArmadura(0, Esforcos(0, 1000), s.rc, s.g, 5, ComEstribo(0.2), out);
    EXPECT_EQ(s.g.LarguraAlma, 20.0);
}

TEST(LerAreasBitolas, PapeisSemLinhaNaTabela) {
    Bitolas b;
    b.Ferro1 = 10; b.Ferro2 = 0; b.Estribo = 6.3; b.Porta = 7; b.Tirante = 9;
    b.AreaTirante = 0.7;  // from an earlier look-up
    b.AreaFerro2 = 1.0;
    const BitolasAusentes falta = LerAreasBitolas(FerragemPadrao(), b);
    EXPECT_EQ(b.AreaFerro1, 0.8);
    EXPECT_EQ(b.AreaEstribo, 0.315);
    EXPECT_EQ(b.Ferro2, 0.0);      // no second diameter: stays 0 with no area
    EXPECT_EQ(b.AreaFerro2, 0.0);
    EXPECT_EQ(b.AreaPorta, 0.0);   // missing hanger bar: area 0
    EXPECT_EQ(b.AreaTirante, 0.7); // the other roles keep what they had
    EXPECT_TRUE(falta.Porta);
    EXPECT_TRUE(falta.Tirante);
    EXPECT_FALSE(falta.Ferro1);
    b.Ferro1 = 11;  // a main diameter missing from the table is dropped
    LerAreasBitolas(FerragemPadrao(), b);
    EXPECT_EQ(b.Ferro1, 0.0);
    EXPECT_EQ(b.AreaFerro1, 0.0);
}

TEST(NumeroBarras, FracaoSoContaAcimaDoLimiar) {
    struct Caso {
        double x, t;
        int n;
    };
    // 3.2 − 3 is 0.2000000000000002 in doubles: still not above 0.2.
    for (const Caso c : {Caso{3.2, 0.2, 3}, {3.21, 0.2, 4}, {3.0, 0.2, 3}, {2.5, 0.6, 2},
                         {2.61, 0.6, 3}, {0.2, 0.2, 0}, {7.6, 0.6, 7}, {12.2, 0.2, 12}})
        EXPECT_EQ(NumeroBarras(c.x, c.t), c.n) << c.x << " " << c.t;
}

TEST(Arredonda, MeiasParaLongeDoZeroSemDependerDoLocal) {
    struct Caso {
        double x;
        int n;
        double r;
    };
    const Caso casos[] = {{12.345, 2, 12.35}, {12, 2, 12},     {0.456, 2, 0.46},
                          {2.7, 0, 2},        {2.675, 2, 2.68}, {1.005, 2, 1.01},
                          {-12.345, 2, -12.35}, {0.004, 2, 0},  {-2.5, 0, -3},
                          {99.995, 2, 100},   {0.125, 1, 0.1}};
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(Arredonda(c.x, static_cast<std::int16_t>(c.n)), c.r) << c.x;
    // A locale with a decimal comma must not change anything.
    if (std::setlocale(LC_ALL, "pt_BR.UTF-8") || std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        EXPECT_DOUBLE_EQ(Arredonda(12.345, 2), 12.35);
        std::setlocale(LC_ALL, "C");
    }
}

}  // namespace
