// Corbel and support design worked by hand (NBR 9062 7.3): C25, CA-50, γ 1.4/1.4/1.15,
// cover 2.5 cm, so fcd = 17.857 MPa and fyd = 434.78 MPa.
#include "engine/consolo_barras.h"
#include "engine/consolo_dimensiona.h"
#include "engine/viga_dimensiona.h"

#include <gtest/gtest.h>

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
    // b = 200, c = 600, a = 450, d = 375: a/d = 1.2. Fd = 70 kN, Vd = 98 kN, Hd = 19.6 kN.
    Viga v = Base();
    auto r = DimensionaConsolo(true, true, v, 70, 0, Areas());
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_EQ(r.Classe, 0);
    EXPECT_DOUBLE_EQ(r.a, 450);
    EXPECT_DOUBLE_EQ(r.d, 375);
    EXPECT_EQ(r.CamadasTirante, 1);
    // Vd·a/(0.815·d·fyd) + Hd/fyd = 44.1e6/132880 + 19600/434.78 = 331.88 + 45.08: the long
    // class carries the horizontal force like the others.
    EXPECT_NEAR(r.AsTirante, 376.96, 0.01);
    EXPECT_NEAR(r.AsCostura, 150.0, 1e-9);    // 0.002·b·d
    EXPECT_NEAR(r.AsSuspensao, 225.4, 1e-9);  // Vd / fyd
    EXPECT_NEAR(r.AsVertical, 94.24, 0.01);   // AsTirante / 4
    EXPECT_TRUE(r.Avisos.empty());

    // 200 kN: one layer gives 1077.0 mm² (3 loops), three layers d = 408 − 25 − 8 − 36 = 339
    // and 280000·450/(0.815·339·434.78) + 56000/434.78 = 1048.92 + 128.80 = 1177.72 (3 loops).
    // Over 0.15·fck/fyk·b·d = 508.5, and Vd/(b·d) = 4.13 MPa over 0.131·fck/(a/d) = 2.47:
    // the tie warning first, then the strut one, both in boxes.
    r = DimensionaConsolo(true, true, v, 200, 0, Areas());
    EXPECT_EQ(r.CamadasTirante, 3);
    EXPECT_DOUBLE_EQ(r.d, 339);
    EXPECT_NEAR(r.AsTirante, 1177.72, 0.01);
    ASSERT_EQ(Textos(r), (std::vector<std::int16_t>{154, 152}));
    EXPECT_EQ(r.Avisos[0].Titulo, 156);
    EXPECT_TRUE(r.Avisos[0].MostrarCaixa);
    EXPECT_EQ(r.Avisos[1].Titulo, 150);
    EXPECT_TRUE(r.Avisos[1].MostrarCaixa);

    // A small force keeps the minimum 0.04·fck/fyk·b·d = 150 mm².
    r = DimensionaConsolo(true, true, v, 10, 0, Areas());
    EXPECT_NEAR(r.AsTirante, 150.0, 1e-9);
    EXPECT_NEAR(r.AsVertical, 37.5, 1e-9);
}

// The long class's strut is checked on the design force. c = 80 (a = 600), h = 60.8,
// Fd = 260 kN: four φ16 layers, d = 608 − 10·(2.5 + 0.8 + 1.5·3.6) = 521, a/d = 1.152;
// 0.131·fck/(a/d) = 2.844 MPa (under 0.2·fcd = 3.57). Fd/(b·d) = 2.495 passes, the design
// force Vd/(b·d) = 364000/(200·521) = 3.493 does not.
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
    // Right end: c = 500, a = 375 = d: a/d exactly 1 is short. Fd = 80 kN, Vd = 112 kN:
    // Vd·a/(0.9·d·fyd) + 1.2·Hd/fyd = 286.22 + 61.82 = 348.05 mm², one loop of φ16.
    Viga v = Base();
    auto r = DimensionaConsolo(false, true, v, 0, 80, Areas());
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_EQ(r.Classe, 1);
    EXPECT_NEAR(r.AsTirante, 348.05, 0.01);
    EXPECT_NEAR(r.AsCostura, 0.4 * 348.0462, 0.01);
    EXPECT_NEAR(r.AsVertical, 0.25 * 348.0462, 0.01);
    EXPECT_TRUE(r.Avisos.empty());
    // c = 400 (a = 300), 200 kN: two layers, d = 357, a/d = 0.84; Vd = 280 kN:
    // 280000·300/(0.9·357·434.78) + 1.2·56000/434.78 = 601.31 + 154.56 = 755.87 mm².
    // τwd = 280000/(200·357) = 3.92 MPa > 0.2·fcd = 3.57 (it passed the old 0.25·fcd = 4.46):
    // the short class is held to the very short class's limit and tells it in a box; and
    // 755.87 > 0.15·fck/fyk·b·d = 535.5 warns in this class too.
    v.CDc = 40;
    r = DimensionaConsolo(false, true, v, 0, 200, Areas());
    EXPECT_EQ(r.Classe, 1);
    EXPECT_DOUBLE_EQ(r.d, 357);
    EXPECT_NEAR(r.AsTirante, 755.87, 0.01);
    ASSERT_EQ(Textos(r), (std::vector<std::int16_t>{154, 152}));
    EXPECT_TRUE(r.Avisos[1].MostrarCaixa);
}

TEST(ConsoloDimensiona, ConsoloMuitoCurto) {
    // c = 250, a = 187.5, d = 375: a/d exactly 0.5 is very short. Fd = 80 kN: the
    // strut-and-tie value 143.11 + 61.82 = 204.94 exceeds the friction value
    // 0.8·Vd/(fyd·1.4) + Hd/fyd = 147.20 + 51.52 = 198.72.
    Viga v = Base();
    v.CEc = 25;
    auto r = DimensionaConsolo(true, true, v, 80, 0, Areas());
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_EQ(r.Classe, 2);
    EXPECT_NEAR(r.AsTirante, 204.94, 0.01);
    EXPECT_NEAR(r.AsCostura, 0.5 * 204.9351, 0.01);
    EXPECT_TRUE(r.Avisos.empty());
    // A smooth joint (μ = 0.6) makes friction govern: 343.47 + 51.52 = 394.99.
    v.LigaConsole = 2;
    r = DimensionaConsolo(true, true, v, 80, 0, Areas());
    EXPECT_NEAR(r.AsTirante, 394.99, 0.01);
    // 6 MPa binds above C30: C50, h 50.8, φ25 ties (4.91 cm², layers 5.0 apart), Fd = 420 kN:
    // two layers, d = 508 − 10·(2.5 + 1.25 + 2.5) = 445.5, a/d = 0.42; friction
    // 0.8·588000/(434.78·1.4) + 117600/434.78 = 772.8 + 270.5 = 1043.28 mm².
    // Vd/(b·d) = 6.60 MPa: under 0.2·fcd = 7.14, over 6 MPa.
    v.LigaConsole = 0;
    v.Materiais.Fck = 50;
    v.CEh = 50.8;
    Bitolas b = Areas();
    b.Tirante = 25, b.AreaTirante = 4.91;
    r = DimensionaConsolo(true, true, v, 420, 0, b);
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_EQ(r.Classe, 2);
    EXPECT_DOUBLE_EQ(r.d, 445.5);
    EXPECT_NEAR(r.AsTirante, 1043.28, 0.01);
    EXPECT_EQ(Textos(r), std::vector<std::int16_t>{152});
}

TEST(ConsoloDimensiona, ExemploComFydLimitadoA435) {
    // Vd = 10⁵ N, a = 150, d = 400, fyd = 435, μ 1.4 → 177.3 mm² (strut-and-tie 151.0);
    // μ 0.6 → 352.5 mm². d = 433 − 25 − 8 = 400 with one φ16 layer.
    Viga v = Base();
    v.Materiais.GamaE = 1.0;
    v.Materiais.GamaS = 1.0;
    v.CEc = 20, v.CEh = 43.3;
    auto r = DimensionaConsolo(true, true, v, 100, 0, Areas());
    EXPECT_EQ(r.Classe, 2);
    EXPECT_NEAR(r.d, 400, 1e-9);
    EXPECT_NEAR(r.AsTirante, 177.34, 0.01);
    v.LigaConsole = 2;
    r = DimensionaConsolo(true, true, v, 100, 0, Areas());
    EXPECT_NEAR(r.AsTirante, 352.49, 0.01);
}

TEST(ConsoloDimensiona, ExtremidadeTipoPilarDobraForcaELargura) {
    // Arrangement 6: a = c − b/2 = 400 − 100 = 300, d = 375 (short), b and Fd doubled:
    // Fd = 2·40 kN, Vd = 112 kN: 112000·300/(0.9·375·434.78) + 1.2·22400/434.78
    // = 228.98 + 61.82 = 290.80 mm², under As,min = 0.04·fck/fyk·400·375 = 300 (one layer).
    Viga v = Base();
    v.ConsoleEsq = 6;
    v.CEc = 40;
    auto r = DimensionaConsolo(true, true, v, 40, 0, Areas());
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_DOUBLE_EQ(r.a, 300);
    EXPECT_DOUBLE_EQ(r.b, 400);
    EXPECT_DOUBLE_EQ(r.Fd, 8e4);
    EXPECT_EQ(r.Classe, 1);
    EXPECT_NEAR(r.AsTirante, 300.0, 1e-9);
    EXPECT_NEAR(r.AsSuspensao, 1.12e5 / (500 / 1.15), 1e-9);
}

// The left corbel of a 20×60 beam, C25, cover 2.5, reaction 120 kN (Vd 168 kN), c = 35.5,
// h = 40, φ8 ties (0.5 cm²): a = 266.25. One layer, d = 400 − 29 = 371: 400.85 mm² → 5 loops.
// Five layers 2.8 cm apart put the centroid 2.9 + 2·2.8 = 8.5 cm down, d = 315 (at the old
// 1.5 cm gaps the layers stood at 2.9/5.2/7.5/9.8 and the design took d to the first):
// 168000·266.25/(0.9·315·434.78) + 1.2·33600/434.78 = 362.89 + 92.74 = 455.62 mm², 5 loops.
TEST(ConsoloDimensiona, AlturaUtilAteOCentroDasCamadas) {
    Viga v = Base();
    v.LigaConsole = 1;
    v.CEc = 35.5, v.CEh = 40;
    Bitolas b = Areas();
    b.Tirante = 8, b.AreaTirante = 0.5;
    auto r = DimensionaConsolo(true, true, v, 120, 0, b);
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_EQ(r.CamadasTirante, 5);
    EXPECT_DOUBLE_EQ(r.d, 315);
    EXPECT_EQ(r.Classe, 1);
    EXPECT_NEAR(r.AsTirante, 455.62, 0.01);
    EXPECT_GE(r.AsTirante, 432.0);  // the figure at the old layers' centroid, already short
}

// A recessed beam end (figure 0): nib 20 wide, 20 long, 30 high; C25, cover 2.5, rough joint,
// reaction 120 kN (Vd 168 kN, Hd 33.6 kN); main bar φ10, φ5 hangers (0.2 cm²), φ12.5 ties
// (1.25 cm²). Hangers: 168000/434.78 = 386.4 mm² → 9.66 → 10, the first at
// 20 + 2.5 + 2·1.0 + 0.25 = 24.75 cm, 0.5 + 2.0 = 2.5 cm apart: centroid 24.75 + 4.5·2.5
// = 36.0 cm from the end; the reaction 20/4 = 5 cm from it: a = 310 mm (the re-entrant corner
// gave 150). Ties: one layer d = 300 − 25 − 6.25 = 268.75, a/d = 1.15, 622.1 mm² → 3 loops;
// three layers 3.25 cm apart: d = 268.75 − 32.5 = 236.25, a/d = 1.31 (long):
// 168000·310/(0.815·236.25·434.78) + 33600/434.78 = 622.10 + 77.28 = 699.39 mm² (3 loops).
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
    EXPECT_EQ(r.BarrasSuspensao, 10);
    EXPECT_NEAR(r.a, 310, 1e-9);
    EXPECT_EQ(r.CamadasTirante, 3);
    EXPECT_NEAR(r.d, 236.25, 1e-9);
    EXPECT_EQ(r.Classe, 0);
    EXPECT_NEAR(r.AsTirante, 699.39, 0.01);
    EXPECT_GE(r.AsTirante, 490.0);
    // Over 0.15·fck/fyk·b·d = 354.4 mm², and 168000/(200·236.25) = 3.56 MPa over
    // 0.131·25/1.312 = 2.50: both told.
    EXPECT_EQ(Textos(r), (std::vector<std::int16_t>{154, 152}));

    // φ8 ties: every layer added asks for more steel than it brings (5, 7, 9 … loops 2.8 cm
    // apart in a 30 cm nib) until no depth is left: refused, never drawn short.
    b.Tirante = 8, b.AreaTirante = 0.5;
    r = DimensionaConsolo(true, false, v, 120, 0, b);
    EXPECT_EQ(r.Veredito, VereditoConsolo::TiranteNaoCabe);
    EXPECT_EQ(r.AsTirante, 0.0);
}

// A 20 cm corbel, c = 20 (a = 150), φ8 ties, Fd = 94 kN (Vd 131.6): one layer 367.7 mm² (4
// loops), four 492.4 (5), five 545.0 (6), six (d = 200 − 29 − 70 = 101) 612.1 mm² → 7 loops;
// a seventh layer would lie at 2.9 + 6·2.8 = 19.7 cm, past the bottom cover of the 20 cm
// corbel (19.7 + 0.4 + 2.5 > 20): refused, never drawn outside the concrete. At 90 kN six
// layers carry it (586.1 mm², the last at 16.9 cm).
TEST(ConsoloDimensiona, CamadasQueNaoCabemNaAltura) {
    Viga v = Base();
    v.CEc = 20, v.CEh = 20;
    Bitolas b = Areas();
    b.Tirante = 8, b.AreaTirante = 0.5;
    auto r = DimensionaConsolo(true, true, v, 94, 0, b);
    EXPECT_EQ(r.Veredito, VereditoConsolo::TiranteNaoCabe);
    EXPECT_EQ(r.AsTirante, 0.0);
    r = DimensionaConsolo(true, true, v, 90, 0, b);
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_EQ(r.CamadasTirante, 6);
    EXPECT_DOUBLE_EQ(r.d, 101);
    EXPECT_NEAR(r.AsTirante, 586.05, 0.01);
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
    v.AEb = 15, v.AEc = 20, v.AEa = 30, v.CElar = 50;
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
            EXPECT_DOUBLE_EQ(r.b, 150);
        }
        if (!k.consolo && k.apoio == 1) {
            // A full-height end has no nib and no tie of its own: d to the cover.
            EXPECT_FALSE(r.Recesso);
            EXPECT_DOUBLE_EQ(r.d, 300 - 25);
            EXPECT_DOUBLE_EQ(r.a, 0.75 * k.c);
        }
        if (!k.consolo && k.apoio != 1) {
            // Vd 70 kN: φ5 hangers, 70000/434.78 = 161.0 mm² → 4.03 → 5, from 20 + 2.5 + 0.25
            // = 22.75 cm (no main bar in the fixture), 2.5 apart: centroid 27.75, a = 277.5 − 50.
            // One φ16 layer: d = 300 − 25 − 8 (191.1 mm², one loop).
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
