// Corbel and support design worked by hand (NBR 9062 7.3): C25, CA-50, γ 1.4/1.4/1.15,
// cover 2.5 cm, so fcd = 17.857 MPa and fyd = 434.78 MPa. Every force carries NBR 9062's γn
// 1.1 of corbels and recessed ends: Vd = 1.1·1.4·Fk = 1.54·Fk, Hd = 0.2·Vd. The floors of
// NBR 9062: stitching ≥ 0.001·b·d, vertical stirrups ≥ 0.0015·b·h (122.4 mm² on the 20 × 40.8
// corbels of the fixture).
#include "engine/consolo_barras.h"
#include "engine/consolo_dimensiona.h"
#include "engine/regras_nbr6118.h"
#include "engine/viga_dimensiona.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

using namespace trelvanto;

namespace {

// φ16 ties (2.0 cm² a bar, 4.0 cm² a two-legged loop, layers 1.6 + 2.0 = 3.6 cm apart), φ10
// stitching (0.8 cm²).
Bitolas Areas() {
    Bitolas b;
    b.Tirante = 16, b.Costura = 10, b.Suspensao = 5, b.Vertical = 5, b.Horizontal = 5;
    b.AreaTirante = 2.0, b.AreaCostura = 0.8, b.AreaSuspensao = 0.2, b.AreaVertical = 0.2, b.AreaHorizontal = 0.2;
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
    // The stirrups of a cantilever (NBR 6118 17.4, model I) for the whole VSd (no a/(2d): the
    // corbel is loaded on its top and held at its side): Vc = 0.6·1.2825·200·357 = 54 942 N,
    // (107 800 − 54 942)/(0.9·357·434.78) = 0.3784 mm²/mm, over ρsw,min·b = 0.2·2.565/500·200
    // = 0.2052: 170.27 mm² over a (a quarter of the tie 108.3; 0.0015·200·408 = 122.4).
    EXPECT_NEAR(r.AsVertical, 170.27, 0.01);
    EXPECT_TRUE(r.Avisos.empty());
    // One φ16 loop a layer in 20 cm (two loops need 2·(8 + 1.6) + 3.6 = 22.8 cm of the 13.4
    // between the outer legs' axes), its legs 13.4 cm apart, within 15φ = 24; h/5 = 8.16 cm
    // holds the layers at 3.3 and 6.9 cm, not a third at 10.5.
    ASSERT_EQ(r.Tirante.Camadas.size(), 2u);
    EXPECT_DOUBLE_EQ(r.Tirante.Camadas[1].Y, 6.9);
    EXPECT_NEAR(r.Tirante.EspacamentoMaximo, 13.4, 1e-9);

    // 200 kN (Vd 308 kN) asks 1184.7 mm² at one layer, three loops: two layers of one loop
    // cannot carry it within h/5, refused naming the cause rather than stacked deeper.
    r = DimensionaConsolo(true, true, v, 200, 0, Areas());
    EXPECT_EQ(r.Veredito, VereditoConsolo::TiranteAlemDoQuinto);
    EXPECT_EQ(r.AsTirante, 0.0);
    // 30 cm wide: legs 30 − 5 − 1.6 = 23.4 cm apart; two loops a layer (2·9.6 + 3.6 = 22.8 ≤
    // 23.4), the upper layer full. One layer (d 375): 1184.71 mm², 3 loops > 2; layers of 2 + 1
    // loops, area-weighted centroid (2·3.3 + 6.9)/3 = 4.5 cm, d = 363: 308000·450/(0.815·363·
    // 434.78) + 61600/434.78 = 1077.52 + 141.68 = 1219.20 > 3 loops' 1200; 2 + 2 loops, d = 357:
    // 1095.63 + 141.68 = 1237.31 mm² (4 loops, 1600). Over 0.15·fck/fyk·b·d = 803.25, and
    // Vd/(b·d) = 308000/(300·357) = 2.876 MPa over 0.131·25/(450/357) = 2.598: the tie warning
    // first, then the strut one, both in boxes. The stirrups: Vc = 0.6·1.2825·300·357 =
    // 82 411 N, 225 589/(0.9·357·434.78) = 1.6149 mm²/mm, 726.68 mm² over a.
    v.CEb = 30;
    r = DimensionaConsolo(true, true, v, 200, 0, Areas());
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    ASSERT_EQ(r.Tirante.Camadas.size(), 2u);
    EXPECT_EQ(r.Tirante.Camadas[0].Lacos, 2);
    EXPECT_EQ(r.Tirante.Camadas[1].Lacos, 2);
    EXPECT_DOUBLE_EQ(r.d, 357);
    EXPECT_NEAR(r.AsTirante, 1237.31, 0.01);
    EXPECT_NEAR(r.AsVertical, 726.68, 0.01);
    ASSERT_EQ(Textos(r), (std::vector<std::int16_t>{154, 152}));
    EXPECT_EQ(r.Avisos[0].Titulo, 156);
    EXPECT_TRUE(r.Avisos[0].MostrarCaixa);
    EXPECT_EQ(r.Avisos[1].Titulo, 150);
    EXPECT_TRUE(r.Avisos[1].MostrarCaixa);

    // A small force keeps the minimum 0.04·fck/fyk·b·d = 150 mm² (20 wide, d 375), and the
    // vertical bars NBR 9062's 122.4: Vd 15.4 kN is under Vc = 0.6·1.2825·200·375 = 57 713 N,
    // ρsw,min over a 0.2052·450 = 92.3, a quarter of the tie 37.5.
    v.CEb = 20;
    r = DimensionaConsolo(true, true, v, 10, 0, Areas());
    EXPECT_NEAR(r.AsTirante, 150.0, 1e-9);
    EXPECT_NEAR(r.AsVertical, 122.4, 1e-9);
}

// The long class's strut is checked on the design force, and d runs to the area-weighted
// centroid of the loops as placed. b 30, c = 80 (a = 600), h = 60.8 (h/5 = 12.16 cm: layers at
// 3.3, 6.9 and 10.5 cm), Fd = 320 kN, Vd = 492.8 kN, Hd/fyd = 226.69: two loops a layer at most.
// One layer (d 575): 1451.19 + 226.69 = 1677.88 mm², 5 loops; 2 + 1 (d 563) and 2 + 2 (d 557,
// 1498.09 + 226.69 = 1724.77) still 5; 2 + 2 + 1, centroid (2·3.3 + 2·6.9 + 10.5)/5 = 6.18 cm
// (the layers' plain mean 6.9 would overstate d by 7.2 mm), d = 546.2:
// 492800·600/(0.815·546.2·434.78) + 226.69 = 1527.71 + 226.69 = 1754.40 mm², 5 loops.
// a/d = 1.0985; 0.131·25/1.0985 = 2.981 MPa: Fd/(b·d) = 1.953 passes, the design force
// Vd/(b·d) = 492800/(300·546.2) = 3.007 does not. 20 wide (one loop a layer) the three
// layers carry three loops: refused.
TEST(ConsoloDimensiona, ConsoloLongoBielaNaForcaDeCalculo) {
    Viga v = Base();
    v.CEb = 30, v.CEc = 80, v.CEh = 60.8;
    auto r = DimensionaConsolo(true, true, v, 320, 0, Areas());
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    ASSERT_EQ(r.Classe, 0);
    ASSERT_EQ(r.CamadasTirante, 3);
    EXPECT_EQ(r.Tirante.Camadas[2].Lacos, 1);
    EXPECT_EQ(r.Tirante.Lacos(), 5);
    EXPECT_NEAR(r.d, 546.2, 1e-9);
    EXPECT_NEAR(r.AsTirante, 1754.40, 0.01);
    EXPECT_EQ(Textos(r), (std::vector<std::int16_t>{154, 152}));
    v.CEb = 20;
    EXPECT_EQ(DimensionaConsolo(true, true, v, 320, 0, Areas()).Veredito, VereditoConsolo::TiranteAlemDoQuinto);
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
    // c = 400 (a = 300), 30 wide (two loops a layer), 260 kN (Vd 400.4 kN, Hd 80.08 kN): one
    // layer (d 375) 819.66 + 221.02 = 1040.68 mm², 3 loops; layers of 2 + 1 loops, d = 408 − 25
    // − 8 − 3.6·1/3·10 = 363, a/d = 0.826:
    // 400400·300/(0.9·363·434.78) + 1.2·80080/434.78 = 845.66 + 221.02 = 1066.68 mm² (3 loops).
    // τwd = 400400/(300·363) = 3.677 MPa > 0.2·fcd = 3.57: the short class is held to the very
    // short class's limit and tells it in a box; and 1066.68 > 0.15·fck/fyk·b·d = 816.75 warns
    // in this class too.
    v.CDc = 40, v.CDb = 30;
    r = DimensionaConsolo(false, true, v, 0, 260, Areas());
    EXPECT_EQ(r.Classe, 1);
    EXPECT_DOUBLE_EQ(r.d, 363);
    EXPECT_NEAR(r.AsTirante, 1066.68, 0.01);
    ASSERT_EQ(Textos(r), (std::vector<std::int16_t>{154, 152}));
    EXPECT_TRUE(r.Avisos[1].MostrarCaixa);
}

TEST(ConsoloDimensiona, ConsoloMuitoCurto) {
    // c = 250, a = 187.5, d = 375: a/d exactly 0.5 is very short. Fd = 80 kN (Vd 123.2 kN):
    // the strut-and-tie value, NBR 9062's (0.1 + 0.5)·123200/434.78 + 24640/434.78 = 170.02 +
    // 56.67 = 226.69 (the program's own 157.42 + 68.01 = 225.43 is less), exceeds the friction
    // value 0.8·Vd/(fyd·1.4) + Hd/fyd = 161.92 + 56.67 = 218.59. The bearing's centre c/4 =
    // 6.25 cm from the tip is nearer than cover + 3.5φ = 2.5 + 5.6 = 8.1 cm (c/2 = 12.5 is
    // not): told, the reaction kept where it is.
    Viga v = Base();
    v.CEc = 25;
    auto r = DimensionaConsolo(true, true, v, 80, 0, Areas());
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_EQ(r.Classe, 2);
    EXPECT_NEAR(r.a, 187.5, 1e-9);
    EXPECT_NEAR(r.AsTirante, 226.69, 0.01);
    EXPECT_NEAR(r.AsCostura, 0.5 * 226.688, 0.01);
    EXPECT_EQ(Textos(r), std::vector<std::int16_t>{ChaveAvisoApoioProximo});
    EXPECT_DOUBLE_EQ(r.ApoioAPonta, 6.25);
    EXPECT_NEAR(r.DistanciaLaco, 8.1, 1e-12);
    // A smooth joint (μ = 0.6) makes friction govern; at 70 kN (Vd 107.8 kN, one loop):
    // 0.8·107800/(434.78·0.6) + 21560/434.78 = 330.58 + 49.59 = 380.17.
    v.LigaConsole = 2;
    r = DimensionaConsolo(true, true, v, 70, 0, Areas());
    EXPECT_EQ(r.CamadasTirante, 1);
    EXPECT_NEAR(r.AsTirante, 380.17, 0.01);
    // 6 MPa binds above C30: C50, 32 × 50.8, φ25 ties (4.91 cm², layers 5.0 apart; a loop
    // needs 2·2.5 + 2·2.5 + 20 = 30 cm of the 32; φ25 within min(b, h)/8 = 40 mm and 25 mm; h/5
    // = 10.16 cm holds layers at 3.75 and 8.75), Fd = 600 kN (Vd 924 kN): friction
    // 0.8·924000/(434.78·1.4) + 184800/434.78 = 1214.40 + 425.04 = 1639.44 mm², two loops, so
    // two layers, d = 508 − 10·(2.5 + 1.25 + 2.5) = 445.5, a/d = 0.42.
    // Vd/(b·d) = 924000/(320·445.5) = 6.48 MPa: under 0.2·fcd = 7.14, over 6 MPa. From φ20 the
    // loop asks cover + 5φ = 15 cm beyond the bearing: even c/2 = 12.5 is less, too short for a
    // looped tie.
    v.LigaConsole = 0;
    v.Materiais.Fck = 50;
    v.CEb = 32, v.CEh = 50.8;
    // The stitching (819.7 mm²) in φ12.5: four loops over its zone, clear of the φ25 tie.
    Bitolas b = Areas();
    b.Tirante = 25, b.AreaTirante = 4.91;
    b.Costura = 12.5, b.AreaCostura = 1.25;
    r = DimensionaConsolo(true, true, v, 600, 0, b);
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_EQ(r.Classe, 2);
    EXPECT_DOUBLE_EQ(r.d, 445.5);
    EXPECT_NEAR(r.AsTirante, 1639.44, 0.01);
    EXPECT_EQ(Textos(r), (std::vector<std::int16_t>{152, ChaveAvisoCurtoParaLaco}));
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
    // Arrangement 6, the column 20 wide (B): a = 0.75·c = 300 (the bearing's centre c/4 from
    // the tip, as every corbel), d = 375 (short), b and Fd doubled:
    // Fd = 2·35 kN, Vd = 107.8 kN: 107800·300/(0.9·375·434.78) + 1.2·21560/434.78
    // = 220.39 + 59.51 = 279.90 mm², under As,min = 0.04·fck/fyk·400·375 = 300 (one layer).
    // The vertical bars of both corbels: 0.0015·400·408 = 244.8 mm².
    Viga v = Base();
    v.ConsoleEsq = 6;
    v.CEc = 40, v.CElar = 20;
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

// NBR 9062 7.3.3.11: every layer's axis within h/5 of the tensioned face. The left corbel of a
// 20×60 beam, C25, cover 2.5, reaction 120 kN (Vd 184.8 kN, Hd 36.96 kN), c = 35.5 (a = 266.25),
// h = 40: h/5 = 8 cm. φ8 ties (two loops a layer in 14.2 cm: 2·(4 + 0.8) + 2.8 = 12.4): layers
// at 2.9 and 5.7 cm (8.5 is past 8), four loops, 400 mm², against 440.9 at one layer: refused
// (the old design stacked six layers down to 16.9 cm). φ12.5 (one loop a layer: 2·7.5 + 3.25 =
// 18.25 > 13.75): one layer, d = 368.75, 340.99 + 102.01 = 443.00 mm², two loops; layers at
// 3.125 and 6.375 cm, d = 400 − 47.5 = 352.5:
// 184800·266.25/(0.9·352.5·434.78) + 1.2·36960/434.78 = 356.72 + 102.01 = 458.73 mm² (2 loops).
// The cover decides alone where cover + φ/2 passes h/5: a 20 cm corbel (h/5 = 4 cm) takes a
// φ8 tie under a 3 cover (3.4 cm; two loops in 20 − 6 − 0.8 = 13.2 cm: 2·4.8 + 2.8 = 12.4), not
// under 4 (4.4 cm). Under 3.5 the outer legs stand 12.2 cm apart, past 15φ = 12 with one loop;
// two loops side by side need 12.4, nested 4.8 + 2·2.8 = 10.4: the inner loop's legs (12.2 −
// 4.8)/2 = 3.7 cm inside the outer's, at 3.9, 7.6, 12.4 and 16.1, its tip one pitch (2.8 cm)
// behind. A φ5 tie in a 13.2 cm corbel leaves 13.2 − 5 − 0.5 = 7.7 cm between the outer legs,
// past 15φ = 7.5, and a second loop needs 3.0 + 2·2.5 = 8.0 even nested: refused for the spacing.
TEST(ConsoloDimensiona, TiranteNoQuintoDaAltura) {
    Viga v = Base();
    v.LigaConsole = 1;
    v.CEc = 35.5, v.CEh = 40;
    Bitolas b = Areas();
    b.Tirante = 8, b.AreaTirante = 0.5;
    auto r = DimensionaConsolo(true, true, v, 120, 0, b);
    EXPECT_EQ(r.Veredito, VereditoConsolo::TiranteAlemDoQuinto);
    EXPECT_EQ(r.AsTirante, 0.0);
    EXPECT_TRUE(r.Tirante.Camadas.empty());
    b.Tirante = 12.5, b.AreaTirante = 1.25;
    r = DimensionaConsolo(true, true, v, 120, 0, b);
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    ASSERT_EQ(r.CamadasTirante, 2);
    EXPECT_DOUBLE_EQ(r.LimiteQuinto, 8);
    for (const CamadaTirante& c : r.Tirante.Camadas) {
        EXPECT_LE(c.Y, r.LimiteQuinto);
        EXPECT_EQ(c.Lacos, 1);
        ASSERT_EQ(c.Pernas.size(), 2u);
        EXPECT_DOUBLE_EQ(c.Pernas[0], 3.125);
        EXPECT_DOUBLE_EQ(c.Pernas[1], 16.875);
    }
    EXPECT_DOUBLE_EQ(r.d, 352.5);
    EXPECT_EQ(r.Classe, 1);
    EXPECT_NEAR(r.AsTirante, 458.73, 0.01);

    v.CEc = 20, v.CEh = 20, v.Materiais.Cobrimento = 3;
    b.Tirante = 8, b.AreaTirante = 0.5;
    r = DimensionaConsolo(true, true, v, 20, 0, b);
    EXPECT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    v.Materiais.Cobrimento = 3.5;
    r = DimensionaConsolo(true, true, v, 20, 0, b);
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    ASSERT_EQ(r.Tirante.Camadas.size(), 1u);
    const std::vector<LacoTirante>& lacos = r.Tirante.Camadas[0].Formas;
    ASSERT_EQ(lacos.size(), 2u);
    EXPECT_NEAR(lacos[0].Esquerda, 3.9, 1e-12);
    EXPECT_NEAR(lacos[0].Direita, 16.1, 1e-12);
    EXPECT_NEAR(lacos[1].Esquerda, 7.6, 1e-12);
    EXPECT_NEAR(lacos[1].Direita, 12.4, 1e-12);
    EXPECT_DOUBLE_EQ(lacos[0].Recuo, 0);
    EXPECT_NEAR(lacos[1].Recuo, 2.8, 1e-12);
    EXPECT_NEAR(r.Tirante.EspacamentoMaximo, 4.8, 1e-12);
    {
        Viga estreita = v;
        estreita.Materiais.Cobrimento = 2.5, estreita.CEb = 13.2;
        Bitolas fina = b;
        fina.Tirante = 5, fina.AreaTirante = 0.2;
        EXPECT_EQ(DimensionaConsolo(true, true, estreita, 20, 0, fina).Veredito, VereditoConsolo::EspacamentoTirante);
    }
    v.Materiais.Cobrimento = 4;
    r = DimensionaConsolo(true, true, v, 20, 0, b);
    EXPECT_EQ(r.Veredito, VereditoConsolo::CobrimentoAlemDoQuinto);
}

// A refusal for the tie's room names the bars of NBR 7480's series that would carry it. The
// right corbel of engine-probe's viga_20x50 (20 × 45, c 50, cover 5, φ10 ties, Vd 154 kN) holds
// one loop a layer and two layers within h/5 = 9 cm: 314 mm² against 458.6. With φ12.5: one loop
// in 20 − 10 − 1.25 = 8.75 cm, layers at 5.625 and 8.875, d = 450 − 72.5 = 377.5, short:
// 154000·375/(0.9·377.5·434.78) + 1.2·30800/434.78 = 390.95 + 85.01 = 475.96 mm² against 491: it
// fits. φ8 and finer take two loops a layer at most, four in all (φ8 200 mm²); φ16 leaves 8.4
// cm between the legs of a loop that bends on 8 + 1.6 = 9.6.
TEST(ConsoloDimensiona, RecusaDoTiranteNomeiaAsBitolasQueCabem) {
    Viga v = Base();
    v.Materiais.Cobrimento = 5;
    v.CDb = 20, v.CDc = 50, v.CDh = 45;
    Bitolas b = Areas();
    b.Tirante = 10, b.AreaTirante = 0.8;
    const auto r = DimensionaConsolo(false, true, v, 0, 100, b);
    EXPECT_EQ(r.Veredito, VereditoConsolo::TiranteAlemDoQuinto);
    EXPECT_EQ(r.TirantesQueCabem, std::vector<double>{12.5});
    b.Tirante = 12.5, b.AreaTirante = 1.227;
    const auto s = DimensionaConsolo(false, true, v, 0, 100, b);
    ASSERT_EQ(s.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_NEAR(s.AsTirante, 475.96, 0.01);
    EXPECT_TRUE(s.TirantesQueCabem.empty());
}

// A recessed beam end (figure 0): nib 30 wide, 20 long, 30 high over a 30 cm recess; C25,
// cover 2.5, rough joint, reaction 120 kN (Vd 184.8 kN, Hd 36.96 kN); main bar φ10, φ5 hangers
// (0.2 cm²), φ16 ties. Hangers: 184800/434.78 = 425.04 mm² → 10.63 → 11. The main bar turns up
// at the re-entrant corner on the mandrel of table 9.1 (5φ, inner radius 2.5 cm): the first
// hanger stands past its bend, at 20 + 2.5 + 1.0 + 2.5 + 0.25 = 26.25 cm, the others 0.5 + 2.0
// = 2.5 cm apart: centroid 26.25 + 5·2.5 = 38.75 cm from the end; the reaction 20/4 = 5 cm
// from it: a = 337.5 mm. The nib's tie lies next to its bearing face, within h/5 = 6 cm: one
// layer at 3.3 cm (6.9 is past it) of two loops (30 − 5 − 1.6 = 23.4 between the outer legs
// holds 2·9.6 + 3.6 = 22.8), d = 300 − 33 = 267, a/d = 1.264 (long):
// 184800·337.5/(0.815·267·434.78) + 36960/434.78 = 659.22 + 85.01 = 744.23 mm² (2 loops, 800).
// Over 0.15·fck/fyk·b·d = 600.75 (told); the strut 184800/(300·267) = 2.31 MPa under
// 0.131·25/1.264 = 2.59. The bearing c/4 = 5 cm from the tip, under cover + 3.5φ = 8.1: told.
// The hangers' resultant stands 38.75 − 20 = 18.75 cm past the recess face, beyond d/4 of the
// full beam (600 − 25 − 5 = 570 mm: 14.25 cm), their count spreading them (the first stands
// 6.25 past it): told, a larger hanger bar. A long nib's stirrups take the whole VSd: Vc =
// 0.6·1.2825·300·267 = 61 636 N, (184 800 − 61 636)/(0.9·267·434.78) = 1.1789 mm²/mm, 397.86
// mm² over a. Stitching (long: 0.002·300·267 = 160.2 mm², two φ10 loops): its zone from the
// tie (3.3) to 3.3 + 2·26.7/3 = 21.1 cm, the bars at 3.3 + 17.8/3 = 9.233 and 15.167 cm, gaps
// 5.93 ≤ min(10, a).
TEST(ConsoloDimensiona, RecessoComBracoAteAsSuspensoes) {
    Viga v = Base();
    v.LigaConsole = 1;
    v.ApoioEsq = 0;
    v.AEb = 30, v.AEc = 20, v.AEh = 30, v.AEa = 30;
    Bitolas b = Areas();
    b.Ferro1 = 10;
    auto r = DimensionaConsolo(true, false, v, 120, 0, b);
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_TRUE(r.Recesso);
    EXPECT_EQ(r.BarrasSuspensao, 11);
    ASSERT_EQ(r.Suspensoes.size(), 11u);
    EXPECT_NEAR(r.Suspensoes.front(), 26.25, 1e-12);
    EXPECT_NEAR(r.a, 337.5, 1e-9);
    ASSERT_EQ(r.CamadasTirante, 1);
    EXPECT_EQ(r.Tirante.Camadas[0].Lacos, 2);
    EXPECT_NEAR(r.d, 267, 1e-9);
    EXPECT_EQ(r.Classe, 0);
    EXPECT_NEAR(r.AsTirante, 744.23, 0.01);
    EXPECT_NEAR(r.AsVertical, 397.86, 0.01);
    EXPECT_NEAR(r.dViga, 570, 1e-9);
    EXPECT_NEAR(r.SuspensaoAlemRecesso, 18.75, 1e-9);
    ASSERT_EQ(r.Costuras.size(), 2u);
    EXPECT_NEAR(r.Costuras[0], 3.3 + 17.8 / 3, 1e-9);
    EXPECT_NEAR(r.Costuras[1], 3.3 + 2 * 17.8 / 3, 1e-9);
    EXPECT_NEAR(r.ZonaCosturaFim, 21.1, 1e-9);
    EXPECT_EQ(Textos(r), (std::vector<std::int16_t>{154, ChaveAvisoApoioProximo, ChaveAvisoSuspensaoEspalhada}));

    // 20 wide the nib holds one loop in its one layer: refused, never drawn short.
    v.AEb = 20;
    r = DimensionaConsolo(true, false, v, 120, 0, b);
    EXPECT_EQ(r.Veredito, VereditoConsolo::TiranteAlemDoQuinto);
    EXPECT_EQ(r.AsTirante, 0.0);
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
    auto r = DimensionaConsolo(true, true, v, 30, 0, prep.Bitolas);
    EXPECT_EQ(r.Veredito, VereditoConsolo::BitolaAusente);
    EXPECT_EQ(r.PapelAusente, 5);

    v.Bitolas.Tirante = 8;
    ASSERT_EQ(PreparaMateriais(v, FerragemPadrao(), prep), VereditoViga::Dimensionada);
    EXPECT_EQ(prep.Bitolas.AreaTirante, 0.5);
    EXPECT_EQ(DimensionaConsolo(true, true, v, 30, 0, prep.Bitolas).Veredito, VereditoConsolo::Dimensionado);
}

// NBR 9062's γn 1.1 on the forces of a corbel. b 40, c 30 (a = 225), h 45, C30, cover 3, φ16
// ties, reaction 300 kN: Vd = 1.1·1.4·300 = 462 kN, Hd = 92.4 kN. One layer (d 412): 644.78 +
// 255.02 = 899.80 mm², 3 loops; the outer legs stand 40 − 6 − 1.6 = 32.4 cm apart, over 15φ =
// 24 with one loop, and side by side a layer holds two (3·9.6 + 2·3.6 = 36 > 32.4): 2 + 2
// loops, d = 450 − 30 − 8 − 18 = 394, a/d = 0.571 (short): 462000·225/(0.9·394·434.78) +
// 1.2·92400/434.78 = 674.24 + 255.02 = 929.26 mm² (without γn 844.78), hangers 462000/434.78 =
// 1062.6 mm² (without γn 966.0); the strut 462000/(400·394) = 2.93 MPa, under 0.2·fcd = 4.29.
// Three loops fit one layer nested (two groups: 2·9.6 + 3·3.6 = 30), but a nested loop's bend
// stands back from the bearing: loops are nested only where side by side they cannot carry the
// tie. At 520 kN (Vd 800.8 kN, Hd 160.16 kN) two layers of two carry 1600 mm² against
// 800800·225/(0.9·394·434.78) + 1.2·160160/434.78 = 1168.70 + 442.04 = 1610.74; one layer of
// four nested in one group (9.6 + 6·3.6 = 31.2 ≤ 32.4; the gaps (32.4 − 9.6)/6 = 3.8, the
// innermost tip 3·3.6 = 10.8 behind) at d 412 asks 1117.63 + 442.04 = 1559.67 mm². Told: over
// 0.15·30/500·400·412 = 1483.2, τ = 800800/(400·412) = 4.86 MPa over 4.29, and even c/2 = 15 is
// less than 3 + 5.6 + 10.8 = 19.4: too short for that tie.
TEST(ConsoloDimensiona, GamaNDaNbr9062NasForcas) {
    Viga v = Base();
    v.Materiais.Fck = 30, v.Materiais.Cobrimento = 3;
    v.CEb = 40, v.CEc = 30, v.CEh = 45;
    const auto r = DimensionaConsolo(true, true, v, 300, 0, Areas());
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_DOUBLE_EQ(GamaNConsolo, 1.1);
    EXPECT_NEAR(r.Vd, 462000, 1e-6);
    EXPECT_NEAR(r.Hd, 92400, 1e-6);
    ASSERT_EQ(r.CamadasTirante, 2);
    EXPECT_EQ(r.Tirante.Camadas[1].Lacos, 2);
    EXPECT_DOUBLE_EQ(r.d, 394);
    EXPECT_EQ(r.Classe, 1);
    EXPECT_NEAR(r.AsTirante, 929.26, 0.01);
    EXPECT_NEAR(r.AsSuspensao, 1062.6, 0.01);
    EXPECT_DOUBLE_EQ(r.Tirante.RecuoMaximo(), 0);
    EXPECT_EQ(Textos(r), std::vector<std::int16_t>{ChaveAvisoApoioProximo});

    const auto n = DimensionaConsolo(true, true, v, 520, 0, Areas());
    ASSERT_EQ(n.Veredito, VereditoConsolo::Dimensionado);
    ASSERT_EQ(n.CamadasTirante, 1);
    EXPECT_EQ(n.Tirante.Camadas[0].Lacos, 4);
    EXPECT_DOUBLE_EQ(n.d, 412);
    EXPECT_NEAR(n.AsTirante, 1559.7, 0.05);
    const std::vector<double> pernas = {3.8, 7.6, 11.4, 15.2, 24.8, 28.6, 32.4, 36.2};
    ASSERT_EQ(n.Tirante.Camadas[0].Pernas.size(), pernas.size());
    for (std::size_t i = 0; i < pernas.size(); ++i) EXPECT_NEAR(n.Tirante.Camadas[0].Pernas[i], pernas[i], 1e-9);
    EXPECT_NEAR(n.Tirante.RecuoMaximo(), 10.8, 1e-12);
    EXPECT_NEAR(n.DistanciaLaco, 19.4, 1e-12);
    EXPECT_EQ(Textos(n), (std::vector<std::int16_t>{154, 152, ChaveAvisoCurtoParaLaco}));
}

// A column-like end (arrangement 7) is designed with the width the editor shows and the sheet
// draws its loops across, the column's B (30), not the hidden corbel b (15): b = 2·300 = 600
// mm under twice the force, the loops laid in one corbel's 30 cm. c 30 (a = 225), h 40, e 0,
// reaction 100 kN a side: Vd = 1.54·200 = 308 kN, Hd = 61.6 kN; one layer, d = 400 − 25 − 8 =
// 367: 308000·225/(0.9·367·434.78) + 1.2·61600/434.78 = 482.55 + 170.02 = 652.57 mm² (NBR
// 9062's (0.1 + 0.613)·708.4 + 141.68 = 646.8 is less; As,min 440.4), two loops, both in the
// one layer.
TEST(ConsoloDimensiona, ExtremidadeTipoPilarNaLarguraMostrada) {
    Viga v = Base();
    v.ConsoleEsq = 7;
    v.CEb = 15, v.CElar = 30, v.CEc = 30, v.CEh = 40, v.CEe = 0;
    const auto r = DimensionaConsolo(true, true, v, 100, 0, Areas());
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_DOUBLE_EQ(r.b, 600);
    EXPECT_DOUBLE_EQ(r.LarguraLaco, 30);
    EXPECT_NEAR(r.a, 225, 1e-9);
    EXPECT_DOUBLE_EQ(r.d, 367);
    ASSERT_EQ(r.CamadasTirante, 1);
    EXPECT_EQ(r.Tirante.Camadas[0].Lacos, 2);
    EXPECT_NEAR(r.AsTirante, 652.57, 0.01);
}

// Long corbels and nibs (a/d > 1) are cantilevers: their vertical stirrups by NBR 6118 17.4,
// model I, over a, for the whole VSd (no a/(2d): a corbel is loaded on its top and held at its
// side face, a nib hangs on its hangers), at least ρsw,min, a quarter of the tie and
// 0.0015·b·h. fctd = 0.21·fck^(2/3)/1.4: C25 1.28249, C30 1.44823, C35 1.60499 MPa.
//  - Long corbel R 120 (Vd 184.8 kN), b 25, c 45 (a 337.5), C25, at d 320: Vc = 0.6·1.28249·
//    250·320 = 61 560 N, (184 800 − 61 560)/(0.9·320·434.78) = 0.98421 mm²/mm: 332.2 mm² (with
//    the a/(2d) of before, VSd 97 453: 96.7).
//  - Nib 25 × 35 of a 30 × 70 beam, R 200 (Vd 308 kN), b 250, C25, at a 518.2 and d 293 (the
//    lever arm and depth that give both the figure asked, and 976.5 with a/(2d)): Vc = 0.6·
//    1.28249·250·293 = 56 365 N, (308 000 − 56 365)/(0.9·293·434.78) = 2.19477: 1137.4 mm².
//  - Nib 30 × 45 of a 40 × 80 beam, R 300 (Vd 462 kN), b 300, C35, at a 633.6 and d 429.5 (817
//    with a/(2d)): Vc = 0.6·1.60499·300·429.5 = 124 082 N, (462 000 − 124 082)/(0.9·429.5·
//    434.78) = 2.01065: 1274.0 mm².
//  - The engine's own: corbel c 100 (a 750), h 50, b 40, C30, cover 3, φ16 ties, R 120 (Vd
//    184.8 kN): one layer (d 462) asks 846.6 + 85.0 = 931.6 mm², 3 loops; a loop's legs 40 − 6
//    − 1.6 = 32.4 apart pass 15φ = 24, and side by side a layer holds two: 2 + 2 loops, d = 500
//    − 38 − 18 = 444 (a/d 1.69), 880.95 + 85.01 = 965.96 mm²; Vc = 0.6·1.44823·400·444 =
//    154 319 N, (184 800 − 154 319)/(0.9·444·434.78) = 0.17545, under ρsw,min·b = 0.2·2.8965/
//    500·400 = 0.46343: 347.57 mm² over a (a quarter of the tie, 241.5; 0.0015·400·500 = 300).
TEST(ConsoloDimensiona, LongosComoBalancoEstribosPorCortante) {
    const double fyd = 500 / 1.15;
    Materiais m;
    m.Fck = 25;
    EXPECT_NEAR(EstribosBalancoMm2(184800, 337.5, 250, 320, m, fyd), 332.2, 0.05);
    EXPECT_NEAR(EstribosBalancoMm2(308000, 518.2, 250, 293, m, fyd), 1137.4, 0.1);
    m.Fck = 35;
    EXPECT_NEAR(EstribosBalancoMm2(462000, 633.6, 300, 429.5, m, fyd), 1274.0, 0.1);

    Viga v = Base();
    v.Materiais.Fck = 30, v.Materiais.Cobrimento = 3;
    v.CEb = 40, v.CEc = 100, v.CEh = 50;
    const auto r = DimensionaConsolo(true, true, v, 120, 0, Areas());
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_EQ(r.CamadasTirante, 2);
    EXPECT_DOUBLE_EQ(r.d, 444);
    EXPECT_EQ(r.Classe, 0);
    EXPECT_NEAR(r.AsTirante, 965.96, 0.01);
    EXPECT_NEAR(r.AsVertical, 0.2 * 0.3 * std::pow(30.0, 2.0 / 3.0) / 500 * 400 * 750, 1e-9);
    EXPECT_NEAR(r.AsVertical, 347.58, 0.01);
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

// Every bar bends on its mandrel within the width, and each refusal names its cause. A 12 cm
// corbel (h 40, c 30, φ8 tie), cover 2.5: φ12.5 stitching leaves 12 − 5 − 2.5 = 4.5 cm between
// its legs against table 9.1's 5φ = 6.25 (refused, the stitching named); φ10 leaves 5.0 against
// 5.0 and φ5 vertical stirrups 6.0 against table 9.2's 1.5. A tie of one loop is fitted too: a
// 10.5 cm corbel with 5 cm covers leaves no room for a φ8 loop's legs (0.5 − 0.8 < 4).
// φ16 ties in a 12 cm corbel pass min(b, h)/8 = 15 mm; φ10 stitching passes min(b, h)/15 in a
// 14.5 cm corbel (9.67 mm), though it bends there (14.5 − 5 − 2 = 7.5 ≥ 5).
TEST(ConsoloDimensiona, DobrasELimitesDeBitolaRecusadosPelaCausa) {
    Viga v = Base();
    v.CEb = 12, v.CEc = 30, v.CEh = 40;
    Bitolas b = Areas();
    b.Tirante = 8, b.AreaTirante = 0.5;
    b.Costura = 12.5, b.AreaCostura = 1.25;
    auto r = DimensionaConsolo(true, true, v, 10, 0, b);
    EXPECT_EQ(r.Veredito, VereditoConsolo::DobraNaoCabe);
    EXPECT_EQ(r.PapelAusente, 9);
    EXPECT_EQ(r.AsTirante, 0.0);
    b.Costura = 8, b.AreaCostura = 0.5;
    EXPECT_EQ(DimensionaConsolo(true, true, v, 10, 0, b).Veredito, VereditoConsolo::Dimensionado);
    b.Tirante = 16, b.AreaTirante = 2.0;
    EXPECT_EQ(DimensionaConsolo(true, true, v, 10, 0, b).Veredito, VereditoConsolo::BitolaTiranteGrossa);
    b.Tirante = 8, b.AreaTirante = 0.5;
    v.CEb = 14.5, b.Costura = 10, b.AreaCostura = 0.8;
    EXPECT_EQ(DimensionaConsolo(true, true, v, 10, 0, b).Veredito, VereditoConsolo::BitolaCosturaGrossa);
    v.CEb = 10.5, v.Materiais.Cobrimento = 5, b.Costura = 5, b.AreaCostura = 0.2;
    EXPECT_EQ(DimensionaConsolo(true, true, v, 10, 0, b).Veredito, VereditoConsolo::TiranteNaoCabe);
}

// A support's horizontal bars and a corbel's construction bar are loops across the member,
// bent on table 9.1's mandrel (CA-50 5φ, CA-60 6φ), and a refusal names the smaller bars of
// NBR 7480's series that bend within the same width (the legs' clear gap, width − 2·cover −
// 2φ, at least the mandrel):
//   full-height support 12 wide, cover 4.5, CA-60 (the hangers' φ5 on table 9.2: 12 − 9 − 1 =
//   2.0 ≥ 1.5 bend): φ5 horizontal 2.0 < 6·0.5 = 3.0, refused, no smaller bar in the series;
//   the same 13 wide, cover 2.5, CA-50, φ12.5 horizontal: 13 − 5 − 2.5 = 5.5 < 6.25, refused;
//   φ10 6.0 ≥ 5.0, φ8 6.4 ≥ 4.0, φ6.3 6.74 ≥ 3.15, φ5 7.0 ≥ 2.5 bend: named 5, 6.3, 8, 10;
//   φ10 horizontal then designed;
//   the corbel of Base() 20 wide with a φ16 construction bar: 20 − 5 − 3.2 = 11.8 ≥ 8.0 bends;
//   12 wide (and a φ8 tie, a φ8 stitching that bend there): 12 − 5 − 3.2 = 3.8 < 8.0, refused;
//   φ12.5 5.5 < 6.25 and φ10 5.0 ≥ 5.0: named 5, 6.3, 8, 10.
TEST(ConsoloDimensiona, BarrasHorizontaisEConstrutivasDobradasNaLargura) {
    Viga v = Base();
    v.ConsoleEsq = 2, v.ApoioEsq = 1;
    v.AEb = 12, v.AEc = 20, v.AEa = 40;
    v.Materiais.Cobrimento = 4.5, v.Materiais.Fyk = 600;
    Bitolas b = Areas();
    b.Ferro1 = 10;
    auto r = DimensionaConsolo(true, false, v, 30, 0, b);
    EXPECT_EQ(r.Veredito, VereditoConsolo::DobraNaoCabe);
    EXPECT_EQ(r.PapelAusente, 6);
    EXPECT_TRUE(r.BitolasQueDobram.empty());
    EXPECT_EQ(r.AsSuspensao, 0.0);
    v.AEb = 13, v.Materiais.Cobrimento = 2.5, v.Materiais.Fyk = 500;
    b.Horizontal = 12.5, b.AreaHorizontal = 1.25;
    r = DimensionaConsolo(true, false, v, 30, 0, b);
    EXPECT_EQ(r.Veredito, VereditoConsolo::DobraNaoCabe);
    EXPECT_EQ(r.PapelAusente, 6);
    EXPECT_EQ(r.BitolasQueDobram, (std::vector<double>{5, 6.3, 8, 10}));
    b.Horizontal = 10, b.AreaHorizontal = 0.8;
    EXPECT_EQ(DimensionaConsolo(true, false, v, 30, 0, b).Veredito, VereditoConsolo::Dimensionado);

    v = Base();
    b = Areas();
    b.Necessario = 16;
    EXPECT_EQ(DimensionaConsolo(true, true, v, 100, 0, b).Veredito, VereditoConsolo::Dimensionado);
    v.CEb = 12;
    b.Tirante = 8, b.AreaTirante = 0.5, b.Costura = 8, b.AreaCostura = 0.5;
    r = DimensionaConsolo(true, true, v, 10, 0, b);
    EXPECT_EQ(r.Veredito, VereditoConsolo::DobraNaoCabe);
    EXPECT_EQ(r.PapelAusente, 10);
    EXPECT_EQ(r.BitolasQueDobram, (std::vector<double>{5, 6.3, 8, 10}));
    EXPECT_EQ(r.AsTirante, 0.0);
    b.Necessario = 10;
    EXPECT_EQ(DimensionaConsolo(true, true, v, 10, 0, b).Veredito, VereditoConsolo::Dimensionado);
}

// The very short class keeps stitching over the rest of the height. b 30, c 20 (a 150), h 50,
// C25, cover 2.5, φ16 ties, φ10 stitching, reaction 150 kN (Vd 231 kN, Hd 46.2 kN), μ 1.4: one
// layer of two loops, d = 500 − 33 = 467, a/d = 0.321; friction 0.8·231000/(434.78·1.4) +
// 46200/434.78 = 303.60 + 106.26 = 409.86, NBR 9062's strut-and-tie (0.1 + 0.321)·531.30 +
// 106.26 = 330.0 (less); As,min 0.04·25/500·300·467 = 280.2: 409.86 mm², 2 loops. Stitching
// 0.5·409.86 = 204.93 mm² (0.0015·300·311.3 = 140.1 less): 204.93/160 → 2 loops, and the zone
// from 3.3 to 3.3 + 2·46.7/3 = 34.433 cm (31.133 long) asks gaps ≤ 10: 3 bars, 7.783 apart, at
// 11.083, 18.867, 26.650; then on at that step to the bar along the underside's 50 − 2.5 −
// 0 − 2 − 0.5 = 45.0: 34.433 and 42.217.
TEST(ConsoloDimensiona, CosturaNaZonaEMinimaNoRestoDoMuitoCurto) {
    Viga v = Base();
    v.CEb = 30, v.CEc = 20, v.CEh = 50;
    const auto r = DimensionaConsolo(true, true, v, 150, 0, Areas());
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_EQ(r.Classe, 2);
    EXPECT_DOUBLE_EQ(r.d, 467);
    EXPECT_NEAR(r.AsTirante, 409.86, 0.01);
    EXPECT_EQ(r.CosturasNaZona, 3);
    ASSERT_EQ(r.Costuras.size(), 5u);
    const double passo = 31.1333333333 / 4;
    for (int j = 0; j < 5; ++j) EXPECT_NEAR(r.Costuras[static_cast<std::size_t>(j)], 3.3 + (j + 1) * passo, 1e-6);
    EXPECT_NEAR(r.ZonaCosturaFim, 34.4333333333, 1e-6);
    EXPECT_DOUBLE_EQ(r.EspacamentoMaximoCostura, 10);
}
