// The corbels sheet read back as entities, with the corbel design behind the seam: each test
// gives the steel areas (mm²) the design answers with, and every figure expected below is worked
// out by hand in the comments.
//
// Common to the fixtures: cover r = 2.5; fck 25, fyk 500, γc 1.4, γs 1.15; the bar table of a
// new database (area cm², weight kg/m): 5 mm 0.2/0.16, 6.3 mm 0.315/0.25, 8 mm 0.5/0.4,
// 10 mm 0.8/0.63. Roles: tie 8 mm, stitching 6.3 mm, vertical 5 mm, construction 10 mm.
//
// Every bend is drawn on its mandrel (NBR 6118 9.4.2.3, CA-50): the polyline runs on the bar's
// axis, so its radius ρ is the mandrel's inner radius plus half the bar. Table 9.1 (5φ) for the
// ties' and stitching loops and the construction bar: ρ = 2.5φ + φ/2 = 3φ, 2.4 (φ8), 1.89 (φ6.3),
// 3.0 (φ10); table 9.2 (3φ) for the vertical stirrups: ρ = 2φ = 1.0 (φ5).
// Lengths of the two recurring shapes, each polyline corner rounded by an arc of radius ρ
// tangent to both sides:
//   open loop B long and H high (two right-angle corners): 2B + H − 2ρ(2 − π/2);
//   closed stirrup B × H with the two hooks (5, −0.7) and (0.7, −5) at its upper left corner:
//   three right-angle corners and two of the angle φ = acos(−0.7/√25.49) between a hook and a
//   side: 2√25.49 + 2B + 2H − 3ρ(2 − π/2) − 2(2ρ·tan(φ/2) − ρφ).
#include "folha_consolos_teste.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>

namespace trelvanto::teste {
namespace {

// The engine designs fixture A's left corbel (b 20, c 30, h 40, φ8 ties, reaction 120 kN, Vd =
// 1.1·1.4·120 = 184.8 kN with NBR 9062's γn): a = 225; h/5 = 8 cm holds layers at 2.9 and 5.7;
// the outer legs 20 − 5 − 0.8 = 14.2 cm apart take two loops side by side (2·4.8 + 2.8 = 12.4),
// one alone standing 14.2 apart, past 15φ = 12. One layer of two: d = 371, 286.42 + 102.01 =
// 388.42 mm², 4 loops; two layers of two, d = 400 − 29 − 14 = 357:
// 184800·225/(0.9·357·434.78) + 1.2·36960/434.78 = 297.64 + 102.01 = 399.66 mm², 4 loops (400).
// The sheet draws those two layers, whose centroid is the design's d, each loop where the
// design placed it: in plan, two loops side by side, [2.9, 7.7] and [12.3, 17.1] from the side
// face, one shape, "4xN1".
TEST_F(FolhaConsolosTeste, TieLayersWhereTheDesignPlacedThem) {
    EntradaFolhaConsolos e = FixtureA();
    e.dimensiona = nullptr;
    e.ReacaoEsq = e.ReacaoDir = 120;
    const FolhaConsolos f = Desenhar(e);
    ASSERT_EQ(f.Recusa, RecusaFolhaConsolos::Nenhuma) << f.Mensagem.toStdString();
    const ResultadoConsolo& p = f.Esquerdo.Projeto;
    ASSERT_TRUE(f.Esquerdo.Projetado);
    EXPECT_EQ(p.CamadasTirante, 2);
    EXPECT_EQ(f.Esquerdo.nT, 4);
    EXPECT_EQ(f.Esquerdo.Barras[consolos::CodigoTirante], 4);
    EXPECT_DOUBLE_EQ(p.d, 357);
    EXPECT_NEAR(p.AsTirante, 399.66, 0.01);
    std::vector<double> ys;
    for (const cad::Polilinha* b : Barras(consolos::CodigoTirante))
        if (b->vertices.size() == 2 && b->vertices[0].y == b->vertices[1].y && b->vertices[0].x > 0 &&
            b->vertices[0].x < 30)
            ys.push_back(-b->vertices[0].y);
    ASSERT_EQ(ys.size(), 2u);
    std::sort(ys.begin(), ys.end());
    EXPECT_NEAR(ys[0], 2.9, 1e-9);
    EXPECT_NEAR(ys[1], 5.7, 1e-9);
    EXPECT_GE(ys[1] - ys[0] - 0.8, 2.0 - 1e-9);  // 20 mm clear
    EXPECT_NEAR(40 - (ys[0] + ys[1]) / 2, p.d / 10, 1e-9);
    // The plan under the left corbel (one band: both layers alike), from −52.5 (−h − 10 − r)
    // down: the loops' legs at −52.5 − (2.9 − 2.9) and −52.5 − (7.7 − 2.9) = −57.3, and at
    // −61.9 and −66.7; open at the column's middle (−15), their tips at c − r − dT/2 = 27.1.
    std::vector<std::vector<cad::Ponto>> plano;
    for (const cad::Polilinha* b : Barras(consolos::CodigoTirante))
        if (b->vertices.size() == 4 && b->vertices[0].x < 30) plano.push_back(b->vertices);
    ASSERT_EQ(plano.size(), 2u);
    EsperarPontos(plano[0], {{-15, -57.3}, {27.1, -57.3}, {27.1, -52.5}, {-15, -52.5}}, 1e-9);
    EsperarPontos(plano[1], {{-15, -66.7}, {27.1, -66.7}, {27.1, -61.9}, {-15, -61.9}}, 1e-9);
    // Its label: 2·42.1 + 4.8 − 2·2.4(2 − π/2) + 5 = 91.94 → 91.9, the four loops of the corbel.
    EXPECT_EQ(Contar(Rotulo(4, "N1", "8", Laco(42.1, 4.8, 2.4) + 5)), 1);
}

TEST_F(FolhaConsolosTeste, CountsLeaveNoPartOfTheAreaOut) {
    // Count = whole part of As / 100 / (2 × bar area), plus one for any fraction; N1 and N2 at
    // least 1, N3 at least 3.
    struct Caso {
        double as, area;  // which role: below
        int codigo;
        std::int16_t esperado;
    } casos[] = {
        {425, 0.5, consolos::CodigoTirante, 5},       // 4.25 → 5 (a fifth of a bar's area may not be dropped)
        {320, 0.5, consolos::CodigoTirante, 4},       // 3.2 → 4 (the old threshold 0.2 gave 3)
        {133.875, 0.315, consolos::CodigoCostura, 3}, // 2.125 → 3
        {141.75, 0.315, consolos::CodigoCostura, 3},  // 2.25 → 3
        {0, 0.5, consolos::CodigoTirante, 1},         // none needed: still one tie
        {0, 0.315, consolos::CodigoCostura, 1},
        {40, 0.2, consolos::CodigoVertical, 3},       // 1 → at least 3 vertical bars
        {180, 0.2, consolos::CodigoVertical, 5},      // 4.5 → 5
    };
    for (const Caso& c : casos) {
        Areas a{0, 0, 0};
        if (c.codigo == consolos::CodigoTirante) a.tirante = c.as;
        if (c.codigo == consolos::CodigoCostura) a.costura = c.as;
        if (c.codigo == consolos::CodigoVertical) a.vertical = c.as;
        EntradaFolhaConsolos e = FixtureA();
        e.dimensiona = [a](bool esquerda, const EntradaFolhaConsolos& x) { return ProjetoFixture(a, x, esquerda); };
        const FolhaConsolos f = Desenhar(e);
        ASSERT_EQ(f.Recusa, RecusaFolhaConsolos::Nenhuma);
        const ExtremoFolhaConsolos& x = f.Esquerdo;
        const std::int16_t n = c.codigo == consolos::CodigoTirante ? x.nT : c.codigo == consolos::CodigoCostura ? x.nS : x.nV;
        EXPECT_EQ(n, c.esperado) << c.as << " mm² with " << c.area << " cm² bars";
        // The elevation holds exactly that many bars of the role.
        EXPECT_EQ(x.Barras[static_cast<std::size_t>(c.codigo)], c.esperado);
    }
}

TEST_F(FolhaConsolosTeste, RectangularOnBothFacesAndItsMirror) {
    // Left: nT 5 (4.25), nS 3 (2.125), nV 3 (2.25). Right: nT 3 (2.5), nS 2 (1.5), nV 3 (0.75).
    const FolhaConsolos f = Desenhar(FixtureA());
    ASSERT_EQ(f.Recusa, RecusaFolhaConsolos::Nenhuma);
    EXPECT_EQ(estado.ModoDesenho, 5);
    EXPECT_EQ(f.Esquerdo.nT, 5);
    EXPECT_EQ(f.Esquerdo.nS, 3);
    EXPECT_EQ(f.Esquerdo.nV, 3);
    EXPECT_EQ(f.Direito.nT, 3);
    EXPECT_EQ(f.Direito.nS, 2);
    EXPECT_EQ(f.Direito.nV, 3);
    // The right column face: c + w + w′ + c′ = 30 + 20 + 16 + 25.
    EXPECT_DOUBLE_EQ(f.OrigemConsoloDir, 91);

    // Every bar: width diameter/10, colour of its diameter, role code as user data.
    const std::map<std::int32_t, double> bitola = {{5, 8}, {8, 5}, {9, 6.3}, {10, 10}};
    for (const auto& [codigo, d] : bitola) {
        const auto barras = Barras(codigo);
        ASSERT_FALSE(barras.empty()) << codigo;
        for (const cad::Polilinha* p : barras) {
            EXPECT_DOUBLE_EQ(p->largura, d / 10) << codigo;
            EXPECT_EQ(p->cor, CorBitola(d)) << codigo;
        }
    }
    // Ties: 5 + 3 straight bars and one loop per end. The left's first at the cover,
    // y = −r − dT/2 = −2.9, from the tip less the cover (27.5) to the column's middle (−15);
    // the right's mirrored about x = 91: from 91 − 22.5 = 68.5 to 91 + 12 = 103.
    const auto ties = Barras(consolos::CodigoTirante);
    ASSERT_EQ(ties.size(), 5u + 3u + 2u);
    EsperarPontos(ties[0]->vertices, {{27.5, -2.9}, {-15, -2.9}});
    // The second tie one diameter plus the least 20 mm gap lower (NBR 6118 18.3.2.2): −2.9 − 2.8.
    EsperarPontos(ties[1]->vertices, {{27.5, -5.7}, {-15, -5.7}});
    // Left tie loop: x −15 … 27.1 (c − r − dT/2), y from −52.5 (−h − 10 − r) down by
    // w − 2r − dT = 14.2 to −66.7; open at the column's middle.
    EsperarPontos(ties[5]->vertices, {{-15, -66.7}, {27.1, -66.7}, {27.1, -52.5}, {-15, -52.5}});
    EXPECT_EQ(ties[5]->tipoPolilinha, 201);
    EXPECT_DOUBLE_EQ(ties[5]->raio, 2.4);
    bool direitaAchada = false;
    for (const cad::Polilinha* p : ties)
        if (p->vertices.size() == 2 && std::fabs(p->vertices[0].y + 2.9) < 1e-9 && p->vertices[0].x > 50) {
            EsperarPontos(p->vertices, {{68.5, -2.9}, {103, -2.9}});
            direitaAchada = true;
        }
    EXPECT_TRUE(direitaAchada);

    // Labels: loop + 5 for the loops, the stirrup's own length for the vertical bars.
    //   left tie       5 × (Laco(42.1, 14.2, 2.4) + 5) = 101.34 → "5xN1 8mm 101.3cm"
    //   left stitching 3 × (Laco(42.185, 14.37, 1.89) + 5) = 102.12 → 102.1
    //   left constr.   1 × (Laco(42, 14, 3.0) + 5) = 100.42 → 100.4
    //   left vertical  3 × EstriboComGanchos(15.5, 35.5, 1.0) = 109.63 → 109.6
    //   right: loops 34.1 × 10.2, 34.185 × 10.37, 34 × 10; stirrup 11.5 × 31.5.
    //   (At the 1.5φ the sheet drew before: 102.4, 102.9, 101.7 and 110.2.)
    EXPECT_NEAR(Laco(42.1, 14.2, 2.4) + 5, 101.3398, 1e-4);
    EXPECT_NEAR(EstriboComGanchos(15.5, 35.5, 1.0), 109.6307, 1e-4);
    // One mark names one bar shape on the sheet, and every shape has a number: the left
    // corbel's construction bar is N4 (after its N1-N3), "Constr." its description. The right
    // corbel's bars are all other shapes, so its marks go on after the left's N4, in its
    // drawing order: ties N5, stitching N6, the construction bar N7, vertical bars N8.
    for (const std::string& r :
         {Rotulo(5, "N1", "8", 101.34), Rotulo(3, "N2", "6.3", 102.12), Rotulo(1, "N4 Constr.", "10", 100.42),
          Rotulo(3, "N3", "5", 109.63), Rotulo(3, "N5", "8", 81.34), Rotulo(2, "N6", "6.3", 82.12),
          Rotulo(1, "N7 Constr.", "10", 80.42), Rotulo(3, "N8", "5", 93.63)})
        EXPECT_EQ(Contar(r), 1) << r;
    // The vertical bars' label reads upwards on both ends; all others are horizontal.
    EXPECT_NEAR(TextoExato(Rotulo(3, "N8", "5", 93.63))->angulo, Pi / 2, 1e-9);
    EXPECT_NEAR(TextoExato(Rotulo(3, "N5", "8", 81.34))->angulo, 0, 1e-12);
    // Marks in the elevations, each the mark of its bar's label: the left corbel's 5 N1, 3 N2,
    // 3 N3 and its construction bar N4; the right's 3 N5, 2 N6, one N7, 3 N8. No bar is
    // marked by a name.
    const std::map<std::string, int> marcas = {{"N1", 5}, {"N2", 3}, {"N3", 3}, {"N4", 1},      {"N5", 3},
                                               {"N6", 2}, {"N7", 1}, {"N8", 3}, {"Constr.", 0}, {"constr.", 0}};
    for (const auto& [m, n] : marcas) EXPECT_EQ(Contar(m), n) << m;
    // The right vertical stirrup is shifted, not mirrored: left edge at
    // l − c′ − w′ + qv = 91 − 25 − 16 + 2.25 = 52.25, hooks at the upper left.
    const auto verticais = Barras(consolos::CodigoVertical);
    const cad::Polilinha* estriboDir = verticais.back();
    ASSERT_EQ(estriboDir->vertices.size(), 7u);
    EXPECT_NEAR(estriboDir->vertices[1].x, 52.25, 1e-9);
    EXPECT_NEAR(estriboDir->vertices[0].x, 57.25, 1e-9);
}

TEST_F(FolhaConsolosTeste, SteelTableOfFixtureAByHand) {
    // Each end weighed with its own counts, each bar at its length as labelled (one decimal:
    // a recount of the labels gives the rows) (cm → m × kg/m):
    //   5 mm:   3 × 109.6 + 3 × 93.6 (EstriboComGanchos(11.5, 31.5, 1.0) = 93.63) = 609.6 cm
    //           → 6.096 m × 0.16 = 0.97536 kg
    //   6.3 mm: 3 × 102.1 + 2 × 82.1 = 470.5 cm → 4.705 m × 0.25 = 1.17625 kg
    //   8 mm:   5 × 101.3 + 3 × 81.3 = 750.4 cm → 7.504 m × 0.4  = 3.0016 kg
    //   10 mm:  100.4 + 80.4 = 180.8 cm → 1.808 m × 0.63 = 1.13904 kg
    //   printed 0.98, 1.18, 3.00 and 1.14: the total is their sum, 6.30.
    const FolhaConsolos f = Desenhar(FixtureA());
    ASSERT_EQ(f.Consumo.size(), 4u);
    const double esperado[4][3] = {{5, 6.096, 0.97536}, {6.3, 4.705, 1.17625},
                                   {8, 7.504, 3.0016}, {10, 1.808, 1.13904}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(f.Consumo[i].Bitola, esperado[i][0]);
        EXPECT_NEAR(f.Consumo[i].Comprimento, esperado[i][1], 1e-5) << esperado[i][0];
        EXPECT_NEAR(f.Consumo[i].Peso, esperado[i][2], 1e-5) << esperado[i][0];
    }
    EXPECT_NEAR(f.PesoTotal, 6.30, 1e-9);
    // The table between l/4 and 3l/4 (l = 91): k = 15.1667, m = 45.5, n = 4, top T = 33.
    const cad::Texto* titulo = TextoExato("Consumo aço consolos");
    ASSERT_NE(titulo, nullptr);
    EXPECT_NEAR(titulo->insercao.x, 45.5, 1e-9);
    EXPECT_NEAR(titulo->insercao.y, 31.5, 1e-9);
    const cad::Texto* total = TextoExato("6.30");
    ASSERT_NE(total, nullptr);
    EXPECT_NEAR(total->insercao.x, 45.5 + 91.0 / 6 + 2, 1e-9);
    EXPECT_NEAR(total->insercao.y, 33 - 3 * 6.5, 1e-9);
    // Row 1, 5 mm: its diameter, length and weight at y = T − 7.5.
    for (const char* s : {"5", "6.10", "0.98"}) {
        const cad::Texto* t = nullptr;
        for (const cad::Texto* x : Todas<cad::Texto>())
            if (x->texto == s && std::fabs(x->insercao.y - 25.5) < 1e-9) t = x;
        EXPECT_NE(t, nullptr) << s;
    }
    EXPECT_NE(TextoExato("Cliente"), nullptr);
    EXPECT_NE(TextoExato("2 x V12"), nullptr);
}

TEST_F(FolhaConsolosTeste, SteelTableOfFixtureBByHand) {
    // Left: the column alone, no bar; the right column face at w′ + 20 + c′ = 20 + 20 + 30.
    // Right, a single corbel: nT 4 (3.2), nS 2 (1.587), nV 3 (1.5).
    //   anchorage of 8 mm in the column, in poor bond (the tie lies at the top of a deep pour,
    //   NBR 6118 9.3.1: η1·η2 = 2.25·0.7): 0.8/4 × 434.78 / (0.7 × 2.25 × 0.21 × 25^(2/3)/1.4)
    //   = 43.05 → 44 cm (rounded up; 31 in good bond);
    //   tie leg xa = −p + r + 1.25 + dT/2 = −25.85; one tie 27.5 + 25.85 + 44 − 4(2 − π/2)
    //   = 95.6332 (radius 5dT = 4); its loop: two legs joined across the tip, axis to axis
    //   w − 2r − dT = 14.2, by two bends of ρ 2.4: 2L + 14.2 − 2·2.4(2 − π/2) = 203.4062
    //   → "4xN1 8mm 203.4cm";
    //   the stirrups' hooks 5 cm long, or as long as their bend (turning π/2 + atan(0.7/g), its
    //   tangent ρ·tan(49°) = 1.14975ρ) and a straight end of 5φ ask (NBR 6118 9.4.6.1):
    //   stitching stirrup (c + p − 2r + dS) × (w − 2r − dS) = 55.63 × 14.37, ρ 1.89, hooks
    //   2.17303 + 3.15 = 5.32303: 146.1167; construction stirrup 56 × 14, ρ 3.0, hooks 3.44926 +
    //   5 = 8.44926: 149.9790; vertical stirrup 15.5 × 35.5, ρ 1.0, hooks 5 (1.15 + 2.5 less):
    //   109.6307.
    //   As labelled: 5 mm 3 × 109.6 = 3.288 m → 0.52608 kg; 6.3 mm 2 × 146.1 = 2.922 m →
    //   0.7305 kg; 8 mm 4 × 203.4 = 8.136 m → 3.2544 kg; 10 mm 1.5 m → 0.945 kg; printed
    //   0.53, 0.73, 3.25 and 0.95, total 5.46.
    EXPECT_EQ(ComprimentoAncoragem(8, FixtureB().viga.Materiais), 31);
    EXPECT_EQ(ComprimentoAncoragem(8, FixtureB().viga.Materiais, false), 44);
    const FolhaConsolos f = Desenhar(FixtureB());
    ASSERT_EQ(f.Recusa, RecusaFolhaConsolos::Nenhuma);
    EXPECT_DOUBLE_EQ(f.OrigemConsoloDir, 70);
    EXPECT_EQ(f.Direito.nT, 4);
    EXPECT_EQ(f.Direito.nS, 2);
    EXPECT_EQ(f.Esquerdo.Barras, (std::array<std::int32_t, 11>{}));
    ASSERT_EQ(f.Consumo.size(), 4u);
    const double esperado[4][3] = {{5, 3.288, 0.52608}, {6.3, 2.922, 0.7305},
                                   {8, 8.136, 3.2544}, {10, 1.5, 0.945}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(f.Consumo[i].Bitola, esperado[i][0]);
        EXPECT_NEAR(f.Consumo[i].Comprimento, esperado[i][1], 1e-5) << esperado[i][0];
        EXPECT_NEAR(f.Consumo[i].Peso, esperado[i][2], 1e-5) << esperado[i][0];
    }
    EXPECT_NEAR(f.PesoTotal, 5.46, 1e-9);
    EXPECT_EQ(Contar(Rotulo(4, "N1", "8", 203.4062)), 1);
    EXPECT_EQ(Contar(Rotulo(2, "N2", "6.3", 146.1167)), 1);
    EXPECT_NEAR(EstriboComGanchos(55.63, 14.37, 1.89, 1.89 * 1.149752444909 + 3.15), 146.1167, 1e-4);
    EXPECT_NEAR(EstriboComGanchos(56, 14, 3.0, 3.0 * 1.149752444909 + 5), 149.9790, 1e-4);
    EXPECT_EQ(Contar("5.46"), 1);
    // The column alone on the left: x −30 … 0 down to −40, with its break line.
    bool pilar = false;
    for (const cad::Polilinha* p : Todas<cad::Polilinha>())
        if (p->vertices.size() == 4 && p->vertices[0].x == -30 && p->vertices[0].y == -40) pilar = true;
    EXPECT_TRUE(pilar);
}

TEST_F(FolhaConsolosTeste, SlopedCorbelMarksAndConstructionBar) {
    // Fixture C: nT 2 (2.0 → 2), nS 3, nV 3. Levels: ties at −2.9 and −5.7 (0.8 + 2.0 apart,
    // NBR 6118 18.3.2.2); F = e + h − r − dS/2 − 5.7 = 31.485, step 7.87125: levels −13.571,
    // −21.4425 (above the slope, −25), −29.314 and −37.185 (beside it). So 2 straight N2, then their group shape
    // "2xN2", the stitching bar N3, the construction bar N4 at the lowest level, and the
    // vertical bars N5, N6, N7; the construction bar along the tip and the underside, a shape of
    // its own, is N8 ("Constr." its label's description), the same shape at both corbels.
    const FolhaConsolos f = Desenhar(FixtureC());
    ASSERT_EQ(f.Recusa, RecusaFolhaConsolos::Nenhuma);
    for (const char* m : {"N3", "N4", "N5", "N6", "N7", "N8"}) EXPECT_EQ(Contar(m), 2) << m;
    EXPECT_EQ(Contar("N2"), 4);
    EXPECT_EQ(Contar("N9"), 0);
    EXPECT_EQ(Contar("constr."), 0);
    std::vector<std::string> grupo, n3, n4, lateral;
    for (const std::string& t : Textos()) {
        if (t.rfind("2xN2 6.3mm ", 0) == 0) grupo.push_back(t);
        if (t.rfind("1xN3 6.3mm ", 0) == 0) n3.push_back(t);
        if (t.rfind("1xN4 10mm ", 0) == 0) n4.push_back(t);
        if (t.rfind("2xN8 Constr. 10mm ", 0) == 0) lateral.push_back(t);
    }
    EXPECT_EQ(grupo.size(), 2u);
    EXPECT_EQ(n3.size(), 2u);
    EXPECT_EQ(n4.size(), 2u);
    EXPECT_EQ(lateral.size(), 2u);
    // Five dimensions of the construction bar's side view per corbel.
    EXPECT_EQ(Todas<cad::Cota>().size(), 10u);

    // The construction bar along the tip and the underside: o = dC/2 + r = 3, θ = atan(15/30),
    // q = 0.5 / cos θ = 0.559017; cover line y = (a − h − e) + x/2 with
    // a = √(30² + 15²) × 2.5 / 30 = 2.795085, i.e. y = −37.204915 + 0.5x.
    //   its end along the top 5 cm, or its bend down the tip (φ10 on table 9.1's 5φ: ρ = 3) and
    //   a straight end of 5φ: 3 + 5 = 8 cm;
    //   V1 (30 − 8 − 3 − 0.8, −3) = (18.2, −3); V2 (26.2, −3);
    //   V3 (26.2, −37.204915 + 13.1 + 0.559017) = (26.2, −23.545898);
    //   V4 (−3, −37.204915 − 1.5 + 0.559017) = (−3, −38.145898).
    const auto constr = Barras(consolos::CodigoNecessario);
    ASSERT_FALSE(constr.empty());
    EsperarPontos(constr[0]->vertices, {{18.2, -3}, {26.2, -3}, {26.2, -23.545898}, {-3, -38.145898}}, 1e-6);
    // The right corbel's is its mirror about l = c + w + w′ + c′ = 100.
    EXPECT_DOUBLE_EQ(f.OrigemConsoloDir, 100);
    bool espelho = false;
    for (const cad::Polilinha* p : constr)
        if (p->vertices.size() == 4 && std::fabs(p->vertices[0].x - 81.8) < 1e-9 && p->vertices[0].y == -3) {
            EXPECT_NEAR(p->vertices[3].x, 103, 1e-9);
            EXPECT_NEAR(p->vertices[3].y, -38.145898, 1e-6);
            espelho = true;
        }
    EXPECT_TRUE(espelho);
    // The stitching bar N3 at −29.31375 ends where it meets the cover line, plus half its
    // thickness along the slope and one diameter: x = (−29.31375 + 37.204915)/0.5 = 15.78233,
    // + 0.63/(2 × 0.5) + 0.63 = 17.04233.
    bool n3Achada = false;
    for (const cad::Polilinha* p : Barras(consolos::CodigoCostura))
        if (p->vertices.size() == 2 && std::fabs(p->vertices[0].y + 29.31375) < 1e-9 && p->vertices[0].x < 0) {
            EXPECT_NEAR(p->vertices[1].x, 17.04233, 1e-5);
            n3Achada = true;
        }
    EXPECT_TRUE(n3Achada);
    // The sheet's own dimension unit; the shared one (the section's cross) is untouched.
    EXPECT_GT(f.UnidadeDesenho, 0);
    EXPECT_EQ(estado.UnidadeDesenho, 0);
    // Alike at both ends, on both faces of the columns or single: the right corbel is the left
    // one's mirror image.
    ConferirEspelho(f);
    EntradaFolhaConsolos unicos = FixtureC();
    unicos.TemConsoleEsq = unicos.TemConsoleDir = false;
    ConferirEspelho(Desenhar(unicos));
}

// Fixture C's construction bars at both corbels: the U-bar at the lowest level beside the slope
// (N4, its length growing with the column's depth p: it runs to p/2) and the bar along the tip
// and the underside (N8, the same at any p). At the depth where the two measure the same to one
// decimal, the right corbel named both by one mark (its key had no shape), so that one mark
// named two bars and the sloped bar two marks. Each mark stays one bar at every depth about it.
TEST_F(FolhaConsolosTeste, OneMarkPerBarWhenTwoBarsMeasureTheSame) {
    auto desenhar = [&](double p) {
        EntradaFolhaConsolos e = FixtureC();
        e.viga.CElar = e.viga.CDlar = p;
        return Desenhar(e);
    };
    auto comprimento = [](const FolhaConsolos& f, const char* marca) {
        for (const RotuloConsolo& r : f.Esquerdo.Rotulos)
            if (r.Marca == QLatin1String(marca)) return r.Comprimento;
        return 0.0;
    };
    const FolhaConsolos f30 = desenhar(30);
    const double pIgual = 30 - (comprimento(f30, "N4") - comprimento(f30, "N8"));
    ASSERT_GT(pIgual, 1);
    const std::regex rotulo(R"(^(\d+)x(N\d+)( \S+)? (\S+)mm (\S+)cm$)");
    int iguais = 0;
    for (double p = pIgual - 0.1; p <= pIgual + 0.1; p += 0.025) {
        SCOPED_TRACE(p);
        const FolhaConsolos f = desenhar(p);
        ASSERT_EQ(f.Recusa, RecusaFolhaConsolos::Nenhuma);
        iguais += TextoCurto(comprimento(f, "N4"), 1, QLocale::c()) == TextoCurto(comprimento(f, "N8"), 1, QLocale::c());
        std::map<std::string, std::set<std::string>> barras;  // mark -> "name diameter length"
        for (const std::string& t : Textos()) {
            std::smatch m;
            if (std::regex_match(t, m, rotulo)) barras[m[2]].insert(m[3].str() + " " + m[4].str() + " " + m[5].str());
        }
        for (const auto& [marca, b] : barras) EXPECT_EQ(b.size(), 1u) << marca;
        // Both corbels' sloped bars keep one mark; so do their U-bars.
        EXPECT_EQ(Contar("N4"), 2);
        EXPECT_EQ(Contar("N8"), 2);
    }
    EXPECT_GT(iguais, 0);  // the case was met
}

// Both ends on columns (arrangement 10): no corbel, so no steel table weighing nothing ("0.00"):
// the sheet says the beam has no corbels where the table would stand.
TEST_F(FolhaConsolosTeste, ABeamWithoutCorbelsSaysSo) {
    EntradaFolhaConsolos e = FixtureB();
    e.viga.ConsoleDir = 10;
    const FolhaConsolos f = Desenhar(e);
    ASSERT_EQ(f.Recusa, RecusaFolhaConsolos::Nenhuma);
    EXPECT_TRUE(f.SemConsolos);
    EXPECT_TRUE(f.Consumo.empty());
    EXPECT_EQ(TextoExato("Consumo aço consolos"), nullptr);
    EXPECT_EQ(TextoExato("0.00"), nullptr);
    int nota = 0;
    for (const std::string& t : Textos()) nota += t.find("não tem consolos") != std::string::npos;
    EXPECT_EQ(nota, 1);
    EXPECT_NE(TextoExato("2 x V12"), nullptr);
    // One corbel is enough for the table.
    EXPECT_FALSE(Desenhar(FixtureB()).SemConsolos);
}

TEST_F(FolhaConsolosTeste, SlopedCorbelWithEveryLevelAboveTheSlopeWeighsItsStitchingBars) {
    // e = 2: the lowest level stands at r − e − h + dS/2 = −39.185, above the underside's −40
    // at the tip: all nS + 1 = 4 bars are straight N2 bars. Their group still gets its loop
    // (x −15 … 27.185, 14.37 high, ρ 1.89: 97.1176 + 5 = 102.1176), the label
    // "4xN2 6.3mm 102.1cm" and its steel as labelled, 4 × 102.1 = 408.4 cm; the vertical bars follow as
    // N3, N4, N5. No side view.
    EntradaFolhaConsolos e = FixtureC();
    e.viga.CEh = 40, e.viga.CEe = 2;
    e.viga.ConsoleDir = 10;
    const FolhaConsolos f = Desenhar(e);
    ASSERT_EQ(f.Recusa, RecusaFolhaConsolos::Nenhuma);
    EXPECT_EQ(Contar(Rotulo(4, "N2", "6.3", 102.12)), 1);
    EXPECT_EQ(Contar("N2"), 4);
    EXPECT_EQ(Contar("N3"), 1);
    EXPECT_EQ(Contar("N5"), 1);
    EXPECT_TRUE(Todas<cad::Cota>().empty());
    double costura = 0;
    for (const LinhaConsumo& l : f.Consumo)
        if (l.Bitola == 6.3) costura = l.Comprimento;
    EXPECT_NEAR(costura, 4 * 102.1 / 100, 1e-9);
    EXPECT_NEAR(Laco(42.185, 14.37, 1.89) + 5, 102.1176, 1e-4);
}

TEST_F(FolhaConsolosTeste, BothEndsWarningsReachTheSheetTagged) {
    EntradaFolhaConsolos e = FixtureA();
    e.dimensiona = [](bool esquerda, const EntradaFolhaConsolos& x) {
        return ProjetoFixture({300, 100, 50, {esquerda ? AvisoConsolo{154, 156, true} : AvisoConsolo{152, 150, true}}}, x,
                              esquerda);
    };
    const FolhaConsolos f = Desenhar(e);
    EXPECT_EQ(f.TextoAvisos, QStringLiteral("Consolo esquerdo: T154\r\nConsolo direito: T152"));
    const cad::Texto* t = TextoExato(f.TextoAvisos.toStdString());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->cor, 1);
    EXPECT_NEAR(t->angulo, Pi / 4, 1e-12);
    EXPECT_DOUBLE_EQ(t->altura, 3.2);

    // A design that cannot answer draws nothing of that end and says so.
    e.dimensiona = [](bool esquerda, const EntradaFolhaConsolos& x) {
        ResultadoConsolo r = ProjetoFixture({300, 100, 50}, x, esquerda);
        if (!esquerda) r.Veredito = VereditoConsolo::AlturaUtilNula;
        return r;
    };
    const FolhaConsolos g = Desenhar(e);
    EXPECT_TRUE(g.TextoAvisos.startsWith(QStringLiteral("Consolo direito: não dimensionado")));
    EXPECT_EQ(g.Direito.Barras, (std::array<std::int32_t, 11>{}));
    EXPECT_GT(g.Esquerdo.Barras[5], 0);
    // Why, for the box the window opens with the sheet.
    EXPECT_EQ(g.Direito.NaoProjetado, QStringLiteral("não dimensionado; suas barras não foram desenhadas (altura útil nula)"));
    EXPECT_TRUE(g.Esquerdo.NaoProjetado.isEmpty());

    // Steel no corbel can hold (a count beyond any drawing, or one that would wrap a 16-bit
    // count into a single bar) is refused for that end in the same way: 1e7 mm² of φ8 is the
    // 30000 loops ContarLacos holds a count at, 500 at most drawn.
    e.dimensiona = [](bool esquerda, const EntradaFolhaConsolos& x) {
        return ProjetoFixture({esquerda ? 1e7 : 300, 100, 50}, x, esquerda);
    };
    const FolhaConsolos h = Desenhar(e);
    EXPECT_TRUE(h.TextoAvisos.startsWith(QStringLiteral("Consolo esquerdo: não dimensionado"))) << h.TextoAvisos.toStdString();
    EXPECT_EQ(h.Esquerdo.Barras, (std::array<std::int32_t, 11>{}));
    EXPECT_EQ(h.Direito.nT, 3);
    EXPECT_TRUE(h.Esquerdo.NaoProjetado.endsWith(QStringLiteral("(barras demais)")));
}

// One corbel not designed, then neither: a refused corbel is drawn without bars (its outline
// and its column cut short), and the stamp stands inside the drawing's extents, so that the
// window's view of the whole sheet is the drawing's. Before, a refused corbel drew nothing: one
// refused left the two long lines of the stamp at 3.2 far past the left corbel, and both refused
// left the steel table alone (45.5 × 18), which no stamp of those lines at the sheet's text
// height 0.8 fits: it set the zoom and shrank the drawing into a corner. A stamp too long for
// the drawing even at 0.8 has its lines broken shorter until it fits.
TEST_F(FolhaConsolosTeste, TheWarningStampDoesNotEnlargeTheSheet) {
    EntradaFolhaConsolos e = FixtureA();
    for (const bool ambos : {false, true}) {
        SCOPED_TRACE(ambos);
        e.dimensiona = [ambos](bool esquerda, const EntradaFolhaConsolos& x) {
            ResultadoConsolo r = ProjetoFixture({300, 100, 50}, x, esquerda);
            if (ambos || !esquerda) r.Veredito = VereditoConsolo::AlturaUtilNula;
            return r;
        };
        const FolhaConsolos f = Desenhar(e);
        ASSERT_NE(f.EntidadeAvisos, 0);
        cad::Caixa desenho, carimbo;
        for (const auto& ent : Doc().entidades())
            (ent->handle == f.EntidadeAvisos ? carimbo : desenho).incluir(ent->caixa(Doc()));
        const auto* t = dynamic_cast<const cad::Texto*>(Entidade(f.EntidadeAvisos));
        ASSERT_TRUE(t);
        EXPECT_GE(t->altura, 0.8);
        EXPECT_LE(t->altura, 3.2);
        EXPECT_GE(carimbo.xmin, desenho.xmin - 1e-6);
        EXPECT_LE(carimbo.xmax, desenho.xmax + 1e-6);
        EXPECT_GE(carimbo.ymin, desenho.ymin - 1e-6);
        EXPECT_LE(carimbo.ymax, desenho.ymax + 1e-6);
        // The refused corbel: no bar, its outline (right: column face at l = 91, c′ 25, h′ 36).
        EXPECT_EQ(f.Direito.Barras, (std::array<std::int32_t, 11>{}));
        EXPECT_EQ(Barras(consolos::CodigoTirante).empty(), ambos);
        bool contorno = false;
        for (const cad::Polilinha* p : Todas<cad::Polilinha>())
            if (!p->dadosUsuario && p->vertices.size() == 6 && std::fabs(p->vertices[2].x - (91 - 25)) < 1e-9 &&
                p->vertices[3].y == -36)
                contorno = true;
        EXPECT_TRUE(contorno);
    }
    // Nothing else on the sheet (a long warning over a small drawing): its lines broken until
    // the block fits at the least height or more.
    CadPurge(dwg, 0);
    CadAddRect(dwg, 0, 0, 0, 40, 20, 0);
    const QString longo = QStringLiteral("Consolo esquerdo: não dimensionado; suas barras não foram desenhadas "
                                         "(a costura não cabe na sua zona com os espaçamentos da NBR 9062)");
    const auto* t = dynamic_cast<const cad::Texto*>(Entidade(CarimboAvisos(estado, dwg, longo, 3.2, 0.8)));
    ASSERT_TRUE(t);
    EXPECT_GE(t->altura, 0.8);
    EXPECT_NE(t->texto.find("\r\n"), std::string::npos);
    const cad::Caixa k = t->caixa(Doc());
    EXPECT_GE(k.xmin, -20 - 1e-6);
    EXPECT_LE(k.xmax, 20 + 1e-6);
    EXPECT_GE(k.ymin, -10 - 1e-6);
    EXPECT_LE(k.ymax, 10 + 1e-6);
}

TEST_F(FolhaConsolosTeste, DimensionsAndLabelsShareTheDecimalSeparator) {
    for (const QLocale& local : {QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale::c()}) {
        const char sep = local.decimalPoint().at(0).toLatin1(), outro = sep == ',' ? '.' : ',';
        SCOPED_TRACE(std::string("separator ") + sep);
        CadPurge(dwg, 0);
        EntradaFolhaConsolos e = FixtureC();
        e.local = local;
        ASSERT_EQ(Desenhar(e).Recusa, RecusaFolhaConsolos::Nenhuma);
        int comSeparador = 0;
        for (const cad::Cota* c : Todas<cad::Cota>()) {
            const std::string t = c->geometria(Doc()).texto;
            EXPECT_EQ(t.find(outro), std::string::npos) << t;
            comSeparador += t.find(sep) != std::string::npos;
        }
        EXPECT_GT(comSeparador, 0);
        // The labels ("2xN2 6,3mm …cm" in Brazil) with the same separator.
        int rotulos = 0;
        const std::regex numeros(R"( (\S+)mm (\S+)cm$)");
        for (const std::string& t : Textos()) {
            std::smatch m;
            if (!std::regex_search(t, m, numeros)) continue;
            const std::string n = m[1].str() + " " + m[2].str();
            EXPECT_EQ(n.find(outro), std::string::npos) << t;
            rotulos += m[1] == std::string("6") + sep + "3";
        }
        EXPECT_GT(rotulos, 0);
    }
}

TEST_F(FolhaConsolosTeste, DiameterMissingFromTheBarTableDrawsNoSheet) {
    ASSERT_EQ(Desenhar(FixtureA()).Recusa, RecusaFolhaConsolos::Nenhuma);
    ASSERT_FALSE(Doc().entidades().empty());
    EntradaFolhaConsolos e = FixtureA();
    e.bitolas.Vertical = 7;  // not in the table: LerAreasBitolas leaves its area
    e.bitolas.AreaVertical = 0;
    bool projetou = false;
    e.dimensiona = [&projetou](bool, const EntradaFolhaConsolos&) {
        projetou = true;
        return ResultadoConsolo{};
    };
    const FolhaConsolos f = Desenhar(e);
    EXPECT_EQ(f.Recusa, RecusaFolhaConsolos::BitolaAusente);
    EXPECT_TRUE(f.Mensagem.contains(QStringLiteral("7 mm"))) << f.Mensagem.toStdString();
    EXPECT_TRUE(f.Mensagem.contains(QStringLiteral("vertical")));
    EXPECT_FALSE(projetou);
    // Nothing of the earlier sheet stays on show.
    EXPECT_TRUE(Doc().entidades().empty());
    // A diameter with a stale area but no row in the table is refused too.
    e = FixtureA();
    e.bitolas.Costura = 7;
    EXPECT_EQ(Desenhar(e).Recusa, RecusaFolhaConsolos::BitolaAusente);
    // A drawing that is not open is refused, not drawn into.
    EXPECT_EQ(DesenharFolhaConsolos(estado, 0, 0, FixtureA()).Recusa, RecusaFolhaConsolos::SemDocumento);
}

TEST_F(FolhaConsolosTeste, LeftArrangementOutOfRangePutsTheRightFaceAtZero) {
    EntradaFolhaConsolos e = FixtureA();
    e.viga.ConsoleEsq = 11;
    const FolhaConsolos f = Desenhar(e);
    EXPECT_DOUBLE_EQ(f.OrigemConsoloDir, 0);
    EXPECT_EQ(f.Esquerdo.Barras, (std::array<std::int32_t, 11>{}));
    // The right tie at the cover from l − (c′ − r) = −22.5 to l + p′/2 = 12.
    EsperarPontos(Barras(consolos::CodigoTirante)[0]->vertices, {{-22.5, -2.9}, {12, -2.9}});
}

TEST_F(FolhaConsolosTeste, BreakLineMarkerAndCoverLine) {
    consolos::DesenhaInterrupcao(estado, dwg, 0, 30, 10);
    const auto* p = dynamic_cast<const cad::Polilinha*>(Entidade(estado.UltimaEntidade));
    ASSERT_NE(p, nullptr);
    EsperarPontos(p->vertices, {{0, 10}, {14, 10}, {15, 8.5}, {15, 11.5}, {16, 10}, {30, 10}});
    PrepararDesenho(estado, dwg, 2.5, 10);
    SelecionarCamada(1, dwg);
    consolos::DesenhaMarcaCorte(estado, dwg, -20, 10, -80);
    // The tie spans x −22.5 … −17.5 and y 15 … 20; the dashed leader runs from (−20, 20) to
    // (−20, −80), and layer 1 is current again afterwards.
    const auto* l = dynamic_cast<const cad::Linha*>(Entidade(estado.UltimaEntidade));
    ASSERT_NE(l, nullptr);
    EXPECT_NEAR(l->a.x, -20, 1e-12);
    EXPECT_NEAR(l->a.y, 20, 1e-12);
    EXPECT_NEAR(l->b.y, -80, 1e-12);
    EXPECT_NE(l->tipoLinha, "Continuous");
    EXPECT_EQ(CadLayerGetName(CadGetCurLayer(dwg)), NomeCamada(1).toStdString());
    const auto* gravata = Todas<cad::Polilinha>().back();
    EsperarPontos(gravata->vertices, {{-17.5, 15}, {-22.5, 20}, {-22.5, 17.5}, {-17.5, 17.5}, {-17.5, 20}, {-22.5, 15}});
    // c = 40, e = 30, r = 3: a = 50 × 3 / 40 = 3.75; the vertical x = 20 meets the cover line at
    // y = 3.75 − h − 30 + 20 × 30/40 = 3.75 − h − 15.
    double x = 0, y = 0;
    consolos::InterseccaoCobrimento(40, 50, 30, 3, 20, 0, 20, -1, x, y);
    EXPECT_NEAR(x, 20, 1e-12);
    EXPECT_NEAR(y, 3.75 - 50 - 15, 1e-12);
    // A horizontal line parallel to a level cover line (e = 0) keeps the previous point.
    x = 7, y = 8;
    consolos::InterseccaoCobrimento(40, 50, 0, 3, 0, -10, 1, -10, x, y);
    EXPECT_EQ(x, 7);
    EXPECT_EQ(y, -10);
}

TEST_F(FolhaConsolosTeste, ExportsDxfAndPicture) {
    // Fixtures A, C, B and C with a single corbel on the left, kept with the test artefacts: the
    // DXF files are audited by ezdxf (verificar_folha_consolos_dxf.py), the pictures are for the eye.
    const std::string pasta = ARTEFATOS;
    std::filesystem::create_directories(pasta);
    int argc = 0;
    std::unique_ptr<QGuiApplication> app;
    if (!QCoreApplication::instance()) app = std::make_unique<QGuiApplication>(argc, nullptr);
    EntradaFolhaConsolos inclinadoUnico = FixtureC();
    inclinadoUnico.TemConsoleEsq = false;
    const std::pair<const char*, EntradaFolhaConsolos> folhas[] = {{"folha_consolos", FixtureA()},
                                                                   {"folha_consolos_inclinados", FixtureC()},
                                                                   {"folha_consolos_pilar_unico", FixtureB()},
                                                                   {"folha_consolos_inclinado_unico", inclinadoUnico}};
    for (const auto& [nome, e] : folhas) {
        ASSERT_EQ(Desenhar(e).Recusa, RecusaFolhaConsolos::Nenhuma);
        CadSetDxfVersion(7);
        ASSERT_EQ(CadFileSaveAs(dwg, 0, pasta + "/" + nome + ".dxf"), 1);
        EXPECT_EQ(Retratar(pasta + "/" + nome + ".png", 5, 8), 1);
    }
}

}  // namespace
}  // namespace trelvanto::teste
