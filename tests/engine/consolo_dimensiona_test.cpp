// Corbel and support design worked by hand (NBR 9062 7.3): C25, CA-50, γ 1.4/1.4/1.15,
// cover 2.5 cm, so fcd = 17.857 MPa and fyd = 434.78 MPa. Every force carries NBR 9062's γn
// 1.1 of corbels and recessed ends: Vd = 1.1·1.4·Fk = 1.54·Fk, Hd = 0.2·Vd. The floors of
// NBR 9062: stitching ≥ 0.001·b·d, vertical stirrups ≥ 0.0015·b·h (122.4 mm² on the 20 × 40.8
// corbels of the fixture).
#include "engine/consolo_barras.h"
#include "engine/consolo_dimensiona.h"
#include "engine/viga_dimensiona.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace trelvanto;

namespace {

// φ16 ties (2.0 cm² a bar, 4.0 cm² a two-legged loop, layers 1.6 + 2.0 = 3.6 cm apart).
Bitolas Areas() {
    Bitolas b;
    b.Tirante = 16, b.Costura = 6.3, b.Suspensao = 5, b.Vertical = 5, b.Horizontal = 5;
    b.AreaTirante = 2.0, b.AreaCostura = 0.315, b.AreaSuspensao = 0.2, b.AreaVertical = 0.2, b.AreaHorizontal = 0.2;
    return b;
}

// Corbels 40.8 cm high: one layer of ties puts d at 408 − 25 − 8 = 375 mm.
Viga Base() {
    Viga v;
    v.Materiais = Materiais{};
    v.Materiais.Cobrimento = 2.5;
    v.LigaConsole = 0;
    v.ConsoleEsq = 0;  // left: a plain corbel (b, c, h, no e)
    v.CEb = 20, v.CEc = 60, v.CEh = 40.8;
    v.ConsoleDir = 0;
    v.CDb = 20, v.CDc = 50, v.CDh = 40.8;
    return v;
}

std::vector<std::int16_t> Textos(const ResultadoConsolo& r) {
    std::vector<std::int16_t> t;
    for (auto& a : r.Avisos) t.push_back(a.Texto);
    return t;
}

}  // namespace

TEST(ConsoloDimensiona, TextoDosAvisos) {
    std::vector<AvisoConsolo> avisos = {{154, 156, true}, {152, 150, true}};
    auto texto = [](std::int16_t k) { return k == 154 ? std::string("tirante") : std::string("biela"); };
    EXPECT_EQ(MontaTextoAvisos(avisos, texto), "tirante\r\nbiela\r\n");
    EXPECT_EQ(MontaTextoAvisos({}, texto), "");
}

// NBR 6118 18.3.2.2: the least clear gap is 20 mm or one diameter, whichever is more; every
// placing the design and the sheets share keeps it.
TEST(ConsoloBarras, EspacamentosConstruiveis) {
    EXPECT_DOUBLE_EQ(PassoMinimoBarrasCm(5), 2.5);    // 0.5 + 2.0
    EXPECT_DOUBLE_EQ(PassoMinimoBarrasCm(8), 2.8);    // 0.8 + 2.0
    EXPECT_DOUBLE_EQ(PassoMinimoBarrasCm(25), 5.0);   // 2.5 + 2.5: the diameter governs
    for (double phi : {5.0, 8.0, 12.5, 20.0, 25.0, 32.0}) {
        SCOPED_TRACE(phi);
        const auto y = CamadasTirante(4, 2.5, phi);
        ASSERT_EQ(y.size(), 4u);
        EXPECT_DOUBLE_EQ(y[0], 2.5 + phi / 20);
        const auto x = PosicoesSuspensao(10, 24.75, phi);
        ASSERT_EQ(x.size(), 10u);
        for (std::size_t j = 1; j < 4; ++j) EXPECT_GE(y[j] - y[j - 1] - phi / 10, std::max(2.0, phi / 10) - 1e-12);
        for (std::size_t j = 1; j < 10; ++j) EXPECT_GE(x[j] - x[j - 1] - phi / 10, std::max(2.0, phi / 10) - 1e-12);
        // The centroids are the means of the positions.
        EXPECT_NEAR(CentroTirante(4, 2.5, phi), (y[0] + y[1] + y[2] + y[3]) / 4, 1e-12);
        double soma = 0;
        for (double xi : x) soma += xi;
        EXPECT_NEAR(CentroSuspensao(10, 24.75, phi), soma / 10, 1e-12);
    }
    // Loops of two legs: 386.4 mm² of φ5 (0.2 cm²) is 9.66 → 10; a whole count stays.
    EXPECT_EQ(ContarLacos(386.4, 0.2), 10);
    EXPECT_EQ(ContarLacos(400, 0.2), 10);
    EXPECT_EQ(ContarLacos(0, 0.2), 1);
    EXPECT_EQ(ContarLacos(100, 0), 0);
}

TEST(ConsoloDimensiona, ConsoloLongo) {
    // b = 200, c = 600, a = 450. Fd = 70 kN, Vd = 107.8 kN, Hd = 21.56 kN. One layer (d 375):
    // 107800·450/(0.815·375·434.78) + 21560/434.78 = 365.07 + 49.59 = 414.66 mm², two loops;
    // two layers, d = 408 − 25 − 8 − 18 = 357, a/d = 1.26:
    // 107800·450/(0.815·357·434.78) + 49.59 = 383.47 + 49.59 = 433.06 mm² (two loops): the
    // long class carries the horizontal force like the others.
    Viga v = Base();
    auto r = DimensionaConsolo(true, true, v, 70, 0, Areas());
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_EQ(r.Classe, 0);
    EXPECT_DOUBLE_EQ(r.a, 450);
    EXPECT_DOUBLE_EQ(r.d, 357);
    EXPECT_EQ(r.CamadasTirante, 2);
    EXPECT_NEAR(r.Vd, 107800, 1e-6);
    EXPECT_NEAR(r.Hd, 21560, 1e-6);
    EXPECT_NEAR(r.AsTirante, 433.06, 0.01);
    EXPECT_NEAR(r.AsCostura, 142.8, 1e-9);     // 0.002·b·d
    EXPECT_NEAR(r.AsSuspensao, 247.94, 0.01);  // Vd / fyd
    // The stirrups of a cantilever (NBR 6118 17.4, model I): VSd = 107800·450/(2·357) =
    // 67 941 N, Vc = 0.6·1.2825·200·357 = 54 942 N, (67 941 − 54 942)/(0.9·357·434.78) = 0.093
    // mm²/mm, under ρsw,min·b = 0.2·2.565/500·200 = 0.2052: 92.3 mm² over a; a quarter of the
    // tie 108.3; NBR 9062's 0.0015·200·408 = 122.4 governs.
    EXPECT_NEAR(r.AsVertical, 122.4, 1e-9);
    EXPECT_TRUE(r.Avisos.empty());

    // 200 kN (Vd 308 kN): the layers one at a time, 3, 4, 4, 4 loops at one to four layers;
    // four layers, d = 408 − 25 − 8 − 54 = 321:
    // 308000·450/(0.815·321·434.78) + 61600/434.78 = 1218.51 + 141.68 = 1360.19 (4 loops).
    // Over 0.15·fck/fyk·b·d = 481.5, and Vd/(b·d) = 4.80 MPa over 0.131·fck/(a/d) = 2.34:
    // the tie warning first, then the strut one, both in boxes. The stirrups by shear now
    // govern: VSd = 308000·450/642 = 215 888 N, Vc = 0.6·1.2825·200·321 = 49 403 N,
    // 166 485/(0.9·321·434.78) = 1.3254 mm²/mm, 596.4 mm² over a (a quarter of the tie: 340).
    r = DimensionaConsolo(true, true, v, 200, 0, Areas());
    EXPECT_EQ(r.CamadasTirante, 4);
    EXPECT_DOUBLE_EQ(r.d, 321);
    EXPECT_NEAR(r.AsTirante, 1360.19, 0.01);
    EXPECT_NEAR(r.AsVertical, 596.44, 0.01);
    ASSERT_EQ(Textos(r), (std::vector<std::int16_t>{154, 152}));
    EXPECT_EQ(r.Avisos[0].Titulo, 156);
    EXPECT_TRUE(r.Avisos[0].MostrarCaixa);
    EXPECT_EQ(r.Avisos[1].Titulo, 150);
    EXPECT_TRUE(r.Avisos[1].MostrarCaixa);

    // A small force keeps the minimum 0.04·fck/fyk·b·d = 150 mm², and the vertical bars
    // NBR 9062's 122.4 (a quarter of the tie, 37.5, and ρsw,min over a, 92.3, are less).
    r = DimensionaConsolo(true, true, v, 10, 0, Areas());
    EXPECT_NEAR(r.AsTirante, 150.0, 1e-9);
    EXPECT_NEAR(r.AsVertical, 122.4, 1e-9);
}

// The long class's strut is checked on the design force. c = 80 (a = 600), h = 60.8,
// Fd = 260 kN: four φ16 layers (1363.3 mm² at one layer, four loops), d = 608 − 10·(2.5 + 0.8
// + 1.5·3.6) = 521, a/d = 1.152; 0.131·fck/(a/d) = 2.844 MPa (under 0.2·fcd = 3.57).
// Fd/(b·d) = 2.495 passes, the design force Vd/(b·d) = 400400/(200·521) = 3.843 does not.
TEST(ConsoloDimensiona, ConsoloLongoBielaNaForcaDeCalculo) {
    Viga v = Base();
    v.CEc = 80, v.CEh = 60.8;
    auto r = DimensionaConsolo(true, true, v, 260, 0, Areas());
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    ASSERT_EQ(r.Classe, 0);
    EXPECT_EQ(r.CamadasTirante, 4);
    EXPECT_DOUBLE_EQ(r.d, 521);
    EXPECT_EQ(Textos(r), (std::vector<std::int16_t>{154, 152}));
}

TEST(ConsoloDimensiona, ConsoloCurto) {
    // Right end: c = 500, a = 375 = d: a/d exactly 1 is short. Fd = 80 kN, Vd = 123.2 kN:
    // Vd·a/(0.9·d·fyd) + 1.2·Hd/fyd = 314.84 + 68.01 = 382.85 mm² (NBR 9062's (0.1 + a/d)·Vd/
    // fyd + Hd/fyd = 311.70 + 56.67 = 368.37 is less), one loop of φ16.
    Viga v = Base();
    auto r = DimensionaConsolo(false, true, v, 0, 80, Areas());
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_EQ(r.Classe, 1);
    EXPECT_NEAR(r.AsTirante, 382.85, 0.01);
    EXPECT_NEAR(r.AsCostura, 0.4 * 382.851, 0.01);
    EXPECT_NEAR(r.AsVertical, 122.4, 1e-9);  // 0.0015·b·h over a quarter of the tie, 95.7
    EXPECT_TRUE(r.Avisos.empty());
    // c = 400 (a = 300), 200 kN (Vd 308 kN): 799.7 mm² at one layer (2 loops), 831.5 at two
    // (3), three layers d = 339, a/d = 0.885:
    // 308000·300/(0.9·339·434.78) + 1.2·61600/434.78 = 696.56 + 170.02 = 866.58 mm² (3 loops).
    // τwd = 308000/(200·339) = 4.54 MPa > 0.2·fcd = 3.57 (it passed the old 0.25·fcd = 4.46
    // at 1.0·γf): the short class is held to the very short class's limit and tells it in a
    // box; and 866.58 > 0.15·fck/fyk·b·d = 508.5 warns in this class too.
    v.CDc = 40;
    r = DimensionaConsolo(false, true, v, 0, 200, Areas());
    EXPECT_EQ(r.Classe, 1);
    EXPECT_DOUBLE_EQ(r.d, 339);
    EXPECT_NEAR(r.AsTirante, 866.58, 0.01);
    ASSERT_EQ(Textos(r), (std::vector<std::int16_t>{154, 152}));
    EXPECT_TRUE(r.Avisos[1].MostrarCaixa);
}

TEST(ConsoloDimensiona, ConsoloMuitoCurto) {
    // c = 250, a = 187.5, d = 375: a/d exactly 0.5 is very short. Fd = 80 kN (Vd 123.2 kN):
    // the strut-and-tie value, NBR 9062's (0.1 + 0.5)·123200/434.78 + 24640/434.78 = 170.02 +
    // 56.67 = 226.69 (the program's own 157.42 + 68.01 = 225.43 is less), exceeds the friction
    // value 0.8·Vd/(fyd·1.4) + Hd/fyd = 161.92 + 56.67 = 218.59.
    Viga v = Base();
    v.CEc = 25;
    auto r = DimensionaConsolo(true, true, v, 80, 0, Areas());
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_EQ(r.Classe, 2);
    EXPECT_NEAR(r.AsTirante, 226.69, 0.01);
    EXPECT_NEAR(r.AsCostura, 0.5 * 226.688, 0.01);
    EXPECT_TRUE(r.Avisos.empty());
    // A smooth joint (μ = 0.6) makes friction govern; at 70 kN (Vd 107.8 kN, one loop):
    // 0.8·107800/(434.78·0.6) + 21560/434.78 = 330.58 + 49.59 = 380.17.
    v.LigaConsole = 2;
    r = DimensionaConsolo(true, true, v, 70, 0, Areas());
    EXPECT_EQ(r.CamadasTirante, 1);
    EXPECT_NEAR(r.AsTirante, 380.17, 0.01);
    // 6 MPa binds above C30: C50, 32 × 50.8, φ25 ties (4.91 cm², layers 5.0 apart; a loop
    // needs 2·2.5 + 2·2.5 + 20 = 30 cm of the 32), Fd = 600 kN (Vd 924 kN): friction
    // 0.8·924000/(434.78·1.4) + 184800/434.78 = 1214.40 + 425.04 = 1639.44 mm², two loops, so
    // two layers, d = 508 − 10·(2.5 + 1.25 + 2.5) = 445.5, a/d = 0.42.
    // Vd/(b·d) = 924000/(320·445.5) = 6.48 MPa: under 0.2·fcd = 7.14, over 6 MPa.
    v.LigaConsole = 0;
    v.Materiais.Fck = 50;
    v.CEb = 32, v.CEh = 50.8;
    Bitolas b = Areas();
    b.Tirante = 25, b.AreaTirante = 4.91;
    r = DimensionaConsolo(true, true, v, 600, 0, b);
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_EQ(r.Classe, 2);
    EXPECT_DOUBLE_EQ(r.d, 445.5);
    EXPECT_NEAR(r.AsTirante, 1639.44, 0.01);
    EXPECT_EQ(Textos(r), std::vector<std::int16_t>{152});
}

TEST(ConsoloDimensiona, ExemploComFydLimitadoA435) {
    // γf = γs = 1 and γn: Vd = 1.1·10⁵ N, a = 150, d = 400, fyd = 435, μ 1.4:
    // 0.8·110000/(435·1.4) + 22000/435 = 144.50 + 50.57 = 195.07 mm² (strut-and-tie 0.475·
    // 110000/435 + 50.57 = 170.69); μ 0.6 → 337.16 + 50.57 = 387.74 mm².
    // d = 433 − 25 − 8 = 400 with one φ16 layer.
    Viga v = Base();
    v.Materiais.GamaE = 1.0;
    v.Materiais.GamaS = 1.0;
    v.CEc = 20, v.CEh = 43.3;
    auto r = DimensionaConsolo(true, true, v, 100, 0, Areas());
    EXPECT_EQ(r.Classe, 2);
    EXPECT_NEAR(r.d, 400, 1e-9);
    EXPECT_NEAR(r.AsTirante, 195.07, 0.01);
    v.LigaConsole = 2;
    r = DimensionaConsolo(true, true, v, 100, 0, Areas());
    EXPECT_NEAR(r.AsTirante, 387.74, 0.01);
}

TEST(ConsoloDimensiona, ExtremidadeTipoPilarDobraForcaELargura) {
    // Arrangement 6: a = c − b/2 = 400 − 100 = 300, d = 375 (short), b and Fd doubled:
    // Fd = 2·35 kN, Vd = 107.8 kN: 107800·300/(0.9·375·434.78) + 1.2·21560/434.78
    // = 220.39 + 59.51 = 279.90 mm², under As,min = 0.04·fck/fyk·400·375 = 300 (one layer).
    // The vertical bars of both corbels: 0.0015·400·408 = 244.8 mm².
    Viga v = Base();
    v.ConsoleEsq = 6;
    v.CEc = 40;
    auto r = DimensionaConsolo(true, true, v, 35, 0, Areas());
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_DOUBLE_EQ(r.a, 300);
    EXPECT_DOUBLE_EQ(r.b, 400);
    EXPECT_DOUBLE_EQ(r.Fd, 7e4);
    EXPECT_EQ(r.Classe, 1);
    EXPECT_NEAR(r.AsTirante, 300.0, 1e-9);
    EXPECT_NEAR(r.AsVertical, 244.8, 1e-9);
    EXPECT_NEAR(r.AsSuspensao, 1.1 * 1.4 * 7e4 / (500 / 1.15), 1e-9);
}

// The left corbel of a 20×60 beam, C25, cover 2.5, reaction 120 kN (Vd 184.8 kN), c = 35.5,
// h = 40, φ8 ties (0.5 cm²): a = 266.25. One layer, d = 400 − 29 = 371: 440.93 mm² → 5 loops;
// 5 loops still at two, three and four layers; five layers 2.8 cm apart put the centroid
// 2.9 + 2·2.8 = 8.5 cm down, d = 315: 501.19 mm², 6 loops; six layers, centroid 2.9 + 2.5·2.8
// = 9.9 cm down, d = 301 (at the old 1.5 cm gaps the layers stood at 2.9/5.2/7.5/9.8 and the
// design took d to the first):
// 184800·266.25/(0.9·301·434.78) + 1.2·36960/434.78 = 417.75 + 102.01 = 519.75 mm², 6 loops,
// over 0.15·fck/fyk·b·d = 451.5.
TEST(ConsoloDimensiona, AlturaUtilAteOCentroDasCamadas) {
    Viga v = Base();
    v.LigaConsole = 1;
    v.CEc = 35.5, v.CEh = 40;
    Bitolas b = Areas();
    b.Tirante = 8, b.AreaTirante = 0.5;
    auto r = DimensionaConsolo(true, true, v, 120, 0, b);
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_EQ(r.CamadasTirante, 6);
    EXPECT_DOUBLE_EQ(r.d, 301);
    EXPECT_EQ(r.Classe, 1);
    EXPECT_NEAR(r.AsTirante, 519.75, 0.01);
    EXPECT_EQ(Textos(r), std::vector<std::int16_t>{154});
}

// A recessed beam end (figure 0): nib 20 wide, 20 long, 30 high; C25, cover 2.5, rough joint,
// reaction 120 kN (Vd 184.8 kN, Hd 36.96 kN); main bar φ10, φ5 hangers (0.2 cm²), φ12.5 ties
// (1.25 cm²). Hangers: 184800/434.78 = 425.04 mm² → 10.63 → 11. The main bar turns up at the
// re-entrant corner on the mandrel of table 9.1 (5φ, inner radius 2.5 cm): the first hanger
// stands past its bend, at 20 + 2.5 + 1.0 + 2.5 + 0.25 = 26.25 cm, the others 0.5 + 2.0 =
// 2.5 cm apart: centroid 26.25 + 5·2.5 = 38.75 cm from the end; the reaction 20/4 = 5 cm from
// it: a = 337.5 mm (the re-entrant corner gave 150). Ties: one layer d = 300 − 25 − 6.25 =
// 268.75, 739.9 mm² → 3 loops; two layers (d 252.5) 782.1 → 4; four layers 3.25 cm apart:
// d = 268.75 − 48.75 = 220, a/d = 1.53 (long):
// 184800·337.5/(0.815·220·434.78) + 36960/434.78 = 800.06 + 85.01 = 885.07 mm² (4 loops).
TEST(ConsoloDimensiona, RecessoComBracoAteAsSuspensoes) {
    Viga v = Base();
    v.LigaConsole = 1;
    v.ApoioEsq = 0;
    v.AEb = 20, v.AEc = 20, v.AEh = 30, v.AEa = 30;
    Bitolas b = Areas();
    b.Ferro1 = 10;
    b.Tirante = 12.5, b.AreaTirante = 1.25;
    auto r = DimensionaConsolo(true, false, v, 120, 0, b);
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_TRUE(r.Recesso);
    EXPECT_EQ(r.BarrasSuspensao, 11);
    EXPECT_NEAR(r.a, 337.5, 1e-9);
    EXPECT_EQ(r.CamadasTirante, 4);
    EXPECT_NEAR(r.d, 220, 1e-9);
    EXPECT_EQ(r.Classe, 0);
    EXPECT_NEAR(r.AsTirante, 885.07, 0.01);
    // A long nib is a cantilever: VSd = 184800·337.5/440 = 141 750 N, Vc = 0.6·1.2825·200·220
    // = 33 858 N, (141 750 − 33 858)/(0.9·220·434.78) = 1.2533 mm²/mm, 423.0 mm² over a (a
    // quarter of the tie was 221.3).
    EXPECT_NEAR(r.AsVertical, 422.99, 0.01);
    // Over 0.15·fck/fyk·b·d = 330 mm², and 184800/(200·220) = 4.2 MPa over
    // 0.131·25/1.534 = 2.13: both told.
    EXPECT_EQ(Textos(r), (std::vector<std::int16_t>{154, 152}));

    // φ8 ties: every layer added asks for more steel than it brings (5, 7, 9 … loops 2.8 cm
    // apart in a 30 cm nib) until no depth is left: refused, never drawn short.
    b.Tirante = 8, b.AreaTirante = 0.5;
    r = DimensionaConsolo(true, false, v, 120, 0, b);
    EXPECT_EQ(r.Veredito, VereditoConsolo::TiranteNaoCabe);
    EXPECT_EQ(r.AsTirante, 0.0);
}

// A 20 cm corbel, c = 20 (a = 150), φ8 ties, Fd = 84 kN (Vd 129.36 kN): six layers (d = 200
// − 29 − 70 = 101, a/d = 1.49): 129360·150/(0.815·101·434.78) + 25872/434.78 = 542.18 +
// 59.51 = 601.68 mm² → 7 loops; a seventh layer would lie at 2.9 + 6·2.8 = 19.7 cm, past the
// bottom cover of the 20 cm corbel (19.7 + 0.4 + 2.5 > 20): refused, never drawn outside the
// concrete. At 83 kN (Vd 127.82 kN) six layers carry it: 535.72 + 58.80 = 594.52 mm², the last
// at 16.9 cm.
TEST(ConsoloDimensiona, CamadasQueNaoCabemNaAltura) {
    Viga v = Base();
    v.CEc = 20, v.CEh = 20;
    Bitolas b = Areas();
    b.Tirante = 8, b.AreaTirante = 0.5;
    auto r = DimensionaConsolo(true, true, v, 84, 0, b);
    EXPECT_EQ(r.Veredito, VereditoConsolo::TiranteNaoCabe);
    EXPECT_EQ(r.AsTirante, 0.0);
    r = DimensionaConsolo(true, true, v, 83, 0, b);
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_EQ(r.CamadasTirante, 6);
    EXPECT_DOUBLE_EQ(r.d, 101);
    EXPECT_NEAR(r.AsTirante, 594.52, 0.01);
}

// NBR 9062: a sloped corbel's front at least half its root. c 30, front 10, e 40 (root 50)
// is refused; front 25, e 25 (exactly half) is designed with d to the root.
TEST(ConsoloDimensiona, FaceExternaDoConsoloInclinado) {
    Viga v = Base();
    v.ConsoleEsq = 1;
    v.CEc = 30, v.CEh = 10, v.CEe = 40;
    auto r = DimensionaConsolo(true, true, v, 120, 0, Areas());
    EXPECT_EQ(r.Veredito, VereditoConsolo::FaceExternaBaixa);
    EXPECT_EQ(r.AsTirante, 0.0);
    EXPECT_FALSE(FaceExternaSuficiente(10, 50));
    EXPECT_TRUE(FaceExternaSuficiente(25, 50));
    v.CEh = 25, v.CEe = 25;
    r = DimensionaConsolo(true, true, v, 60, 0, Areas());
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_DOUBLE_EQ(r.d, 500 - 25 - 8);
}

TEST(ConsoloDimensiona, GeometriaDaExtremidadeDaViga) {
    Viga v = Base();
    v.AEb = 18, v.AEc = 20, v.AEa = 30, v.CElar = 50;
    struct Caso { std::int16_t apoio, arranjo; double c, e; bool consolo; };
    const Caso casos[] = {
        {0, 3, 200, 0, false},  // figure 0: AEc
        {2, 9, 200, 0, false},  // figure 2: AEc
        {1, 4, 600, 0, false},  // figure 1 at a corbel: the corbel's CEc
        {1, 8, 250, 0, false},  // figure 1 at a column-like end: half the column width
        {0, 3, 600, 70, true},  // corbel with e
        {0, 10, 200, 0, true},  // arrangement 10: the beam-end dimensions, doubled
    };
    v.CEe = 7;
    for (const auto& k : casos) {
        SCOPED_TRACE(k.arranjo);
        v.ApoioEsq = k.apoio;
        v.ConsoleEsq = k.arranjo;
        auto r = DimensionaConsolo(true, k.consolo, v, 50, 0, Areas());
        ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
        EXPECT_DOUBLE_EQ(r.c, k.c);
        EXPECT_DOUBLE_EQ(r.e, k.e);
        if (!k.consolo) {
            EXPECT_DOUBLE_EQ(r.b, 180);
        }
        if (!k.consolo && k.apoio == 1) {
            // A full-height end has no nib and no tie of its own: d to the cover.
            EXPECT_FALSE(r.Recesso);
            EXPECT_DOUBLE_EQ(r.d, 300 - 25);
            EXPECT_DOUBLE_EQ(r.a, 0.75 * k.c);
        }
        if (!k.consolo && k.apoio != 1) {
            // Vd 77 kN: φ5 hangers, 77000/434.78 = 177.1 mm² → 4.43 → 5, from 20 + 2.5 + 0.25
            // = 22.75 cm (no main bar in the fixture), 2.5 apart: centroid 27.75, a = 277.5 − 50.
            // One φ16 layer: d = 300 − 25 − 8 (210.2 mm², one loop).
            EXPECT_TRUE(r.Recesso);
            EXPECT_EQ(r.BarrasSuspensao, 5);
            EXPECT_NEAR(r.a, 227.5, 1e-9);
            EXPECT_DOUBLE_EQ(r.d, 300 - 25 - 8);
        }
    }
}

TEST(ConsoloDimensiona, RecusasSemValoresDaExtremidadeAnterior) {
    Viga v = Base();
    auto ok = DimensionaConsolo(true, true, v, 100, 0, Areas());
    ASSERT_EQ(ok.Veredito, VereditoConsolo::Dimensionado);

    auto recusa = [&](Viga w, Bitolas b, double reacao, VereditoConsolo esperado, bool consolo = true) {
        auto r = DimensionaConsolo(false, consolo, w, 100, reacao, b);
        EXPECT_EQ(r.Veredito, esperado);
        EXPECT_EQ(r.AsTirante, 0.0);
        EXPECT_EQ(r.AsSuspensao, 0.0);
        EXPECT_TRUE(r.Avisos.empty());
    };
    Viga w = v;
    w.LigaConsole = 3;
    recusa(w, Areas(), 100, VereditoConsolo::LigacaoInvalida);
    w = v, w.ConsoleDir = 11;
    recusa(w, Areas(), 100, VereditoConsolo::ArranjoInvalido);
    w = v, w.ConsoleDir = -1;
    recusa(w, Areas(), 100, VereditoConsolo::ArranjoInvalido);
    w = v, w.ApoioDir = 3;
    recusa(w, Areas(), 100, VereditoConsolo::ArranjoInvalido, false);
    w = v, w.CDh = 2.5;  // h equal to the cover: d = 0
    recusa(w, Areas(), 100, VereditoConsolo::AlturaUtilNula);
    w = v, w.CDb = 0;
    recusa(w, Areas(), 100, VereditoConsolo::LarguraNula);
    w = v, w.Materiais.Fyk = 0;
    recusa(w, Areas(), 100, VereditoConsolo::MateriaisInvalidos);
    Bitolas semTirante = Areas();
    semTirante.AreaTirante = 0;
    recusa(v, semTirante, 100, VereditoConsolo::BitolaAusente);
    // The horizontal bars belong to the support only: a corbel does without them.
    Bitolas semHorizontal = Areas();
    semHorizontal.AreaHorizontal = 0;
    EXPECT_EQ(DimensionaConsolo(false, true, v, 0, 100, semHorizontal).Veredito, VereditoConsolo::Dimensionado);
    auto r = DimensionaConsolo(false, false, v, 0, 100, semHorizontal);
    EXPECT_EQ(r.Veredito, VereditoConsolo::BitolaAusente);
    EXPECT_EQ(r.PapelAusente, 6);
    recusa(v, Areas(), -5, VereditoConsolo::ReacaoNegativa);
}

// The areas the corbel design checks come from the run's set-up. A tie diameter of 7 mm has
// no row in the bar table (3.2 ... 40 mm): its area is 0 and the corbel is refused, even
// when the beam's copy still holds the 0.5 cm² of an earlier lookup. With φ8 (0.5 cm² in the
// table) the same corbel is designed.
TEST(ConsoloDimensiona, PapelAusenteDaTabelaNaoHerdaArea) {
    Viga v = Base();
    v.TipoSecao = 0;
    v.SecaoConfirmada.b1 = 20;
    v.SecaoConfirmada.h1 = 50;
    v.Bitolas = Areas();
    v.Bitolas.Ferro1 = 12.5, v.Bitolas.Porta = 6.3, v.Bitolas.Estribo = 5;
    v.Bitolas.Tirante = 7;  // AreaTirante 0.5 left from φ8
    PreparacaoViga prep;
    ASSERT_EQ(PreparaMateriais(v, FerragemPadrao(), prep), VereditoViga::Dimensionada);
    EXPECT_TRUE(prep.Ausentes.Tirante);
    EXPECT_EQ(prep.Bitolas.AreaTirante, 0.0);
    auto r = DimensionaConsolo(true, true, v, 100, 0, prep.Bitolas);
    EXPECT_EQ(r.Veredito, VereditoConsolo::BitolaAusente);
    EXPECT_EQ(r.PapelAusente, 5);

    v.Bitolas.Tirante = 8;
    ASSERT_EQ(PreparaMateriais(v, FerragemPadrao(), prep), VereditoViga::Dimensionada);
    EXPECT_EQ(prep.Bitolas.AreaTirante, 0.5);
    EXPECT_EQ(DimensionaConsolo(true, true, v, 100, 0, prep.Bitolas).Veredito, VereditoConsolo::Dimensionado);
}

// NBR 9062's γn 1.1 on the forces of a corbel. b 30, c 30 (a = 225), h 45, C30, cover 3, φ16
// ties, reaction 300 kN: Vd = 1.1·1.4·300 = 462 kN, Hd = 92.4 kN. Three layers (3 loops from
// one layer on: 899.8, 929.3, 961.5 mm²), d = 450 − 30 − 8 − 36 = 376, a/d = 0.598 (short):
// 462000·225/(0.9·376·434.78) + 1.2·92400/434.78 = 706.52 + 255.02 = 961.54 mm² (without γn
// 874.13), hangers 462000/434.78 = 1062.6 mm² (without γn 966.0); the strut 462000/(300·376)
// = 4.10 MPa, under 0.2·fcd = 4.29.
TEST(ConsoloDimensiona, GamaNDaNbr9062NasForcas) {
    Viga v = Base();
    v.Materiais.Fck = 30, v.Materiais.Cobrimento = 3;
    v.CEb = 30, v.CEc = 30, v.CEh = 45;
    const auto r = DimensionaConsolo(true, true, v, 300, 0, Areas());
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_DOUBLE_EQ(GamaNConsolo, 1.1);
    EXPECT_NEAR(r.Vd, 462000, 1e-6);
    EXPECT_NEAR(r.Hd, 92400, 1e-6);
    EXPECT_EQ(r.CamadasTirante, 3);
    EXPECT_DOUBLE_EQ(r.d, 376);
    EXPECT_EQ(r.Classe, 1);
    EXPECT_NEAR(r.AsTirante, 961.54, 0.01);
    EXPECT_NEAR(r.AsSuspensao, 1062.6, 0.01);
    EXPECT_TRUE(r.Avisos.empty());
}

// The tie's layers are added one at a time. Arrangement 7 (two corbels, designed as one of
// twice the width), b 22.8 (456 mm), c 20.7 (a = 207 − 114 = 93 mm), h 26.5, e 0, C25, cover
// 4.5, smooth joint (μ 0.6), φ8 ties, reaction 75 kN a side: Vd = 1.54·150 = 231 kN, Hd = 46.2
// kN. One layer, d = 265 − 45 − 4 = 216, a/d = 0.43 (very short): friction 0.8·231000/
// (434.78·0.6) + 46200/434.78 = 708.40 + 106.26 = 814.66 mm², 9 loops, and so at two and
// three layers (d 202, 188); four layers, d 174, a/d = 0.534 (short): NBR 9062's (0.1 +
// 0.5345)·531.30 + 106.26 = 443.36 (5 loops); five layers, d = 265 − 45 − 4 − 56 = 160,
// a/d = 0.581: 231000·93/(0.9·160·434.78) + 1.2·46200/434.78 = 343.13 + 127.51 = 470.64 mm²,
// 5 loops: built, the last layer at 4.5 + 0.4 + 4·2.8 = 16.1 cm, inside 26.5 − 4.5 − 0.4.
// The strut 231000/(456·160) = 3.17 MPa < 3.57. Taking at once the 9 loops the first try asks
// for put the ninth layer past the bottom cover and refused a corbel that can be built.
TEST(ConsoloDimensiona, CamadasUmaDeCadaVez) {
    Viga v = Base();
    v.LigaConsole = 2;
    v.Materiais.Cobrimento = 4.5;
    v.ConsoleEsq = 7;
    v.CEb = 22.8, v.CEc = 20.7, v.CEh = 26.5, v.CEe = 0;
    Bitolas b = Areas();
    b.Tirante = 8, b.AreaTirante = 0.5;
    const auto r = DimensionaConsolo(true, true, v, 75, 0, b);
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_NEAR(r.a, 93, 1e-9);
    EXPECT_EQ(r.CamadasTirante, 5);
    EXPECT_DOUBLE_EQ(r.d, 160);
    EXPECT_EQ(r.Classe, 1);
    EXPECT_NEAR(r.AsTirante, 470.64, 0.01);
    EXPECT_TRUE(r.Avisos.empty());
}

// Long corbels and nibs (a/d > 1) are cantilevers: their vertical stirrups by NBR 6118 17.4,
// model I, over a, at least ρsw,min, a quarter of the tie and 0.0015·b·h. C30: fctd = 0.21·
// 30^(2/3)/1.4 = 1.4482, fctm = 2.8965.
//  - Recessed end, beam 20 × 60, nib 20 long × 30 high, cover 3, φ10 main bar, φ8 hangers
//    (0.5 cm²), φ12.5 ties, reaction 150 kN: Vd = 231 kN; hangers 531.3 mm² → 5.31 → 6, the
//    first at 20 + 3 + 1.0 + 2.5 + 0.4 = 26.9 cm, centroid 26.9 + 2.5·2.8 = 33.9, a = 339 − 50
//    = 289 mm; four layers (4 loops from one layer on), d = 300 − 30 − 6.25 − 48.75 = 215,
//    a/d = 1.344. VSd = 231000·289/430 = 155 253 N, Vc = 0.6·1.4482·200·215 = 37 364 N,
//    (155 253 − 37 364)/(0.9·215·434.78) = 1.4013 mm²/mm: 404.97 mm² over a (a quarter of the
//    tie: 245.6). With the a 260 and no γn the same steps give 276.9.
//  - Corbel c 100 (a 750), h 50, b 30, cover 3, φ16 ties, reaction 120 kN (Vd 184.8 kN): three
//    layers, d = 426; VSd = 184800·750/852 = 162 676 N, Vc = 0.6·1.4482·300·426 = 111 051 N:
//    0.3097 mm²/mm, under ρsw,min·b = 0.2·2.8965/500·300 = 0.3476: 260.68 mm² over a (a quarter
//    of the tie, 1003.18/4 = 250.8; 0.0015·300·500 = 225).
TEST(ConsoloDimensiona, LongosComoBalancoEstribosPorCortante) {
    Viga v = Base();
    v.Materiais.Fck = 30, v.Materiais.Cobrimento = 3;
    v.ApoioEsq = 0;
    v.AEb = 20, v.AEc = 20, v.AEh = 30, v.AEa = 30;
    Bitolas b = Areas();
    b.Ferro1 = 10;
    b.Tirante = 12.5, b.AreaTirante = 1.25;
    b.Suspensao = 8, b.AreaSuspensao = 0.5;
    auto r = DimensionaConsolo(true, false, v, 150, 0, b);
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_EQ(r.BarrasSuspensao, 6);
    EXPECT_NEAR(r.a, 289, 1e-9);
    EXPECT_DOUBLE_EQ(r.d, 215);
    EXPECT_EQ(r.Classe, 0);
    EXPECT_NEAR(r.AsVertical, 404.97, 0.01);

    v.CEb = 30, v.CEc = 100, v.CEh = 50;
    r = DimensionaConsolo(true, true, v, 120, 0, Areas());
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_EQ(r.CamadasTirante, 3);
    EXPECT_DOUBLE_EQ(r.d, 426);
    EXPECT_EQ(r.Classe, 0);
    EXPECT_NEAR(r.AsTirante, 1003.18, 0.01);
    EXPECT_NEAR(r.AsVertical, 0.2 * 0.3 * std::pow(30.0, 2.0 / 3.0) / 500 * 300 * 750, 1e-9);
    EXPECT_NEAR(r.AsVertical, 260.68, 0.01);
}

// NBR 9062's floors on a light short corbel: C25, b 30, c 40 (a = 300), h 45, cover 3, φ12.5
// ties, reaction 20 kN (Vd 30.8 kN): d = 450 − 30 − 6.25 = 413.75, a/d = 0.725; the tie at its
// minimum 0.04·25/500·300·413.75 = 248.25 mm² (the force asks 57.07 + 17.00 = 74.07). Vertical
// stirrups 0.0015·300·450 = 202.5 (a quarter of the tie: 62.06); stitching 0.0015·300·
// (2·413.75/3) = 124.13 (0.4 of the tie: 99.3).
TEST(ConsoloDimensiona, MinimosDaNbr9062) {
    Viga v = Base();
    v.Materiais.Cobrimento = 3;
    v.CEb = 30, v.CEc = 40, v.CEh = 45;
    Bitolas b = Areas();
    b.Tirante = 12.5, b.AreaTirante = 1.25;
    const auto r = DimensionaConsolo(true, true, v, 20, 0, b);
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_EQ(r.Classe, 1);
    EXPECT_DOUBLE_EQ(r.d, 413.75);
    EXPECT_NEAR(r.AsTirante, 248.25, 1e-9);
    EXPECT_NEAR(r.AsVertical, 202.5, 1e-9);
    EXPECT_NEAR(r.AsCostura, 124.125, 1e-9);
}

// The bends that will be built (NBR 6118 9.4.2.3). A tie loop bends at the front on the
// mandrel of table 9.1: its legs, inside the covers, must leave the mandrel's diameter between
// them. A 20 cm corbel, cover 2.5, φ20 ties in CA-50 (8φ = 16 cm): 20 − 5 − 4 = 11 cm, refused;
// 26 cm: 17 cm, designed; CA-25 (5φ = 10 cm) bends in the 20 cm corbel. The hangers of a
// recessed end stand past the main bar's bend on its mandrel: φ10 CA-50 (5φ, radius 2.5):
// 20 + 2.5 + 1.0 + 2.5 + 0.25 = 26.25 cm; CA-25 (4φ, radius 2.0) 25.75; φ20 CA-50 (8φ, radius
// 8.0) 20 + 2.5 + 2.0 + 8.0 + 0.25 = 32.75.
TEST(ConsoloBarras, DobrasNosPinosDaNorma) {
    EXPECT_FALSE(LacoTiranteCabe(20, 2.5, 20, 500));
    EXPECT_TRUE(LacoTiranteCabe(26, 2.5, 20, 500));
    EXPECT_TRUE(LacoTiranteCabe(25, 2.5, 20, 500));  // exactly the mandrel: 16 cm
    EXPECT_TRUE(LacoTiranteCabe(20, 2.5, 20, 250));
    EXPECT_NEAR(PrimeiraSuspensaoCm(20, 2.5, 10, 5, 500), 26.25, 1e-12);
    EXPECT_NEAR(PrimeiraSuspensaoCm(20, 2.5, 10, 5, 250), 25.75, 1e-12);
    EXPECT_NEAR(PrimeiraSuspensaoCm(20, 2.5, 20, 5, 500), 32.75, 1e-12);

    Viga v = Base();
    Bitolas b = Areas();
    b.Tirante = 20, b.AreaTirante = 3.15;
    auto r = DimensionaConsolo(true, true, v, 100, 0, b);
    EXPECT_EQ(r.Veredito, VereditoConsolo::TiranteNaoCabe);
    EXPECT_EQ(r.AsTirante, 0.0);
    v.CEb = 26;
    EXPECT_EQ(DimensionaConsolo(true, true, v, 100, 0, b).Veredito, VereditoConsolo::Dimensionado);
    v.CEb = 20, v.Materiais.Fyk = 250;
    EXPECT_EQ(DimensionaConsolo(true, true, v, 100, 0, b).Veredito, VereditoConsolo::Dimensionado);
}
