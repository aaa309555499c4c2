// The corbels sheet draws the tie as the design laid it out (NBR 9062 7.3.3): each layer's
// loops side by side or nested, one mark, label and weight per loop shape, the right corbel the
// left one's mirror image, and the bearing the design assumed stated. Fixture as in
// folha_consolos_test.cpp; every figure worked out by hand in the comments.
#include "folha_consolos_teste.h"

#include <cmath>
#include <set>
#include <tuple>

namespace trelvanto::teste {
namespace {

// Fixture D: the same corbel at both ends (arrangement 0 on both faces: b 22, c 30, h 40,
// column 30 × 40), its tie laid out as 3 + 2 loops: in 22 cm the outer legs stand 22 − 5 − 0.8 =
// 16.2 apart; two loops fit side by side (2·4.8 + 2.8 = 12.4) and spread evenly, every leg
// 16.2/3 = 5.4 apart: [2.9, 8.3], [13.7, 19.1]; three only nested (4.8 + 4·2.8 = 16 ≤ 16.2; side
// by side 20): the gaps (16.2 − 4.8)/4 = 2.85, [2.9, 19.1], [5.75, 16.25] and [8.6, 13.4], the
// inner tips 2.8 and 5.6 behind. Four loop shapes, each its own mark, N1 to N4 (the stitching N5,
// the vertical bars N6, the construction bar N7):
//   N1 span 16.2, legs −15 … 27.1 (c − r − dT/2): Laco(42.1, 16.2, 2.4) + 5 = 103.34 → 103.3, 1 loop
//   N2 span 10.5, tip 2.8 behind (24.3): Laco(39.3, 10.5, 2.4) + 5 = 92.04 → 92, 1 loop
//   N3 span 4.8, tip at 21.5: Laco(36.5, 4.8, 2.4) + 5 = 80.74 → 80.7, 1 loop
//   N4 span 5.4: Laco(42.1, 5.4, 2.4) + 5 = 92.54 → 92.5, the second layer's 2 loops.
// In plan (the layers differ: two bands), from −h − 10 − r = −52.5 down: the first layer's loops
// at −52.5/−68.7, −55.35/−65.85, −58.2/−63; the second's band from −68.7 − 2r = −73.7: −73.7/
// −79.1 and −84.5/−89.9. The elevation marks each layer with the shapes it holds (N1, N2, N3 on
// the first line, N4 on the second). φ8 per corbel 103.3 + 92 + 80.7 + 2·92.5 = 461 cm; both
// 9.22 m, 3.688 kg. The right corbel is the left one's mirror about its column face l = 30 + 22 +
// 22 + 30 = 104: every bar at x ↦ 104 − x, its marks and labels the left's.
TEST_F(FolhaConsolosTeste, LoopsSideBySideAndNestedDrawnAsLaidOut) {
    EntradaFolhaConsolos e = Entrada({0, 133.875, 90, {}, {3, 2}}, {0, 133.875, 90, {}, {3, 2}});
    Viga& v = e.viga;
    v.ConsoleEsq = v.ConsoleDir = 0;
    v.CEb = v.CDb = 22, v.CEc = v.CDc = 30, v.CEh = v.CDh = 40, v.CElar = v.CDlar = 30, v.CEalt = v.CDalt = 40;
    const FolhaConsolos f = Desenhar(e);
    ASSERT_EQ(f.Recusa, RecusaFolhaConsolos::Nenhuma);
    EXPECT_DOUBLE_EQ(f.OrigemConsoloDir, 104);
    EXPECT_EQ(f.Esquerdo.nT, 5);
    EXPECT_EQ(f.Esquerdo.Barras[consolos::CodigoTirante], 5);
    std::vector<std::vector<cad::Ponto>> plano;
    for (const cad::Polilinha* b : Barras(consolos::CodigoTirante))
        if (b->vertices.size() == 4 && b->vertices[0].x < 52) plano.push_back(b->vertices);
    ASSERT_EQ(plano.size(), 5u);
    EsperarPontos(plano[0], {{-15, -68.7}, {27.1, -68.7}, {27.1, -52.5}, {-15, -52.5}}, 1e-9);
    EsperarPontos(plano[1], {{-15, -65.85}, {24.3, -65.85}, {24.3, -55.35}, {-15, -55.35}}, 1e-9);
    EsperarPontos(plano[2], {{-15, -63}, {21.5, -63}, {21.5, -58.2}, {-15, -58.2}}, 1e-9);
    EsperarPontos(plano[3], {{-15, -79.1}, {27.1, -79.1}, {27.1, -73.7}, {-15, -73.7}}, 1e-9);
    EsperarPontos(plano[4], {{-15, -89.9}, {27.1, -89.9}, {27.1, -84.5}, {-15, -84.5}}, 1e-9);
    for (const std::string& r : {Rotulo(1, "N1", "8", Laco(42.1, 16.2, 2.4) + 5), Rotulo(1, "N2", "8", Laco(39.3, 10.5, 2.4) + 5),
                                 Rotulo(1, "N3", "8", Laco(36.5, 4.8, 2.4) + 5), Rotulo(2, "N4", "8", Laco(42.1, 5.4, 2.4) + 5)})
        EXPECT_EQ(Contar(r), 2) << r;  // one at each corbel
    EXPECT_EQ(Contar(Rotulo(1, "N1", "8", 103.34)), 2);
    EXPECT_EQ(Contar(Rotulo(2, "N4", "8", 92.54)), 2);
    for (const char* m : {"N1", "N2", "N3", "N4"}) EXPECT_EQ(Contar(m), 2) << m;
    EXPECT_EQ(Contar("N5"), 6);  // 3 stitching bars at each corbel
    double aco8 = 0;
    for (const LinhaConsumo& l : f.Consumo)
        if (l.Bitola == 8) aco8 = l.Comprimento;
    EXPECT_NEAR(aco8, 9.22, 1e-9);

    // The right corbel, the exact mirror of the left: every bar (its vertical stirrup's view
    // apart, drawn beside the tip with its hooks at the upper left) at 104 − x, and every label;
    // on both faces of the columns, and single (the ties bent down into the column, each loop
    // shape in oblique view, the layers in plan under them).
    ConferirEspelho(f);
    e.TemConsoleEsq = e.TemConsoleDir = false;
    const FolhaConsolos g = Desenhar(e);
    ASSERT_EQ(g.Recusa, RecusaFolhaConsolos::Nenhuma);
    for (const char* m : {"N1", "N2", "N3", "N4"}) EXPECT_GE(Contar(m), 4) << m;  // elevation and plan
    ConferirEspelho(g);
}


// A single corbel's tie loop in oblique view: its tip, the sloped piece, is the loop's span (one
// length of the bar, written along it, not its two projections), and both its bends there lie
// on the tie's mandrel: φ8 CA-50, table 9.1 5φ = 4 cm, inner radius 2.0, on the axis ρ = 2.4.
// The bends turn by θ and π − θ and share the sloped piece, each taking at most half of it:
// ρ·tan(θ/2) and ρ·cot(θ/2) ≤ V/2.
//   b 20: one loop, legs at 2.5 + 0.4 = 2.9 and 17.1, V = 14.2; at 45° the wider bend takes
//         2.4·cot(22.5°) = 5.79 ≤ 7.1: drawn at 45°, "14.2" along it (its projections 10.04).
//   b 14: V = 14 − 5.8 = 8.2; at 45° 5.79 > 4.1: drawn at θ = 2·atan(2ρ/V) = 2·atan(0.58537) =
//         60.6865°, where ρ·cot(θ/2) = 2.4/0.58537 = 4.1 = V/2 exactly; "8.2" along it.
TEST_F(FolhaConsolosTeste, TheSingleCorbelsTieTipLiesOnItsMandrelAndReadsAlongItself) {
    struct Caso {
        double b, vao, graus;
        const char* texto;
    };
    for (const Caso& c : {Caso{20, 14.2, 45, "14.2"}, Caso{14, 8.2, 60.6865, "8.2"}}) {
        SCOPED_TRACE(c.b);
        EntradaFolhaConsolos e = FixtureB();
        e.dimensiona = [](bool esquerda, const EntradaFolhaConsolos& x) {
            return ProjetoFixture(esquerda ? Areas{0, 0, 0} : Areas{100, 100, 60, {}, {1}}, x, esquerda);
        };
        e.viga.CDb = c.b;
        const FolhaConsolos f = Desenhar(e);
        ASSERT_EQ(f.Recusa, RecusaFolhaConsolos::Nenhuma);
        const cad::Polilinha* vista = nullptr;
        for (const cad::Polilinha* b : Barras(consolos::CodigoTirante))
            if (b->vertices.size() == 6) vista = b;
        ASSERT_NE(vista, nullptr);
        // Its sloped piece (the right corbel's: mirrored, its vertices taken backwards).
        const cad::Ponto a = vista->vertices[2], d = vista->vertices[3];
        EXPECT_NEAR(cad::Distancia(a, d), c.vao, 1e-9);
        EXPECT_NEAR(std::atan(std::fabs(d.y - a.y) / std::fabs(d.x - a.x)) * 180 / Pi, c.graus, 1e-3);
        int arcos = 0;
        for (const cad::Trecho& t : vista->trajeto().trechos)
            if (t.arco) {
                ++arcos;
                EXPECT_GE(t.raio - vista->largura / 2, 2.0 - 1e-6);
            }
        EXPECT_EQ(arcos, 4);
        // Its length along it, beside its middle; no projection of it anywhere near.
        const cad::Ponto meio = (a + d) * 0.5;
        bool aoLongo = false;
        for (const cad::Texto* t : Todas<cad::Texto>()) {
            if (cad::Distancia(t->insercao, meio) > 3) continue;
            EXPECT_NE(t->texto, TextoCurto(c.vao * std::cos(c.graus * Pi / 180), 1, QLocale::c()).toStdString());
            if (t->texto == c.texto) {
                aoLongo = true;
                EXPECT_NEAR(std::fabs(t->angulo) * 180 / Pi, c.graus, 1e-3);
            }
        }
        EXPECT_TRUE(aoLongo);
    }
}

// Both sheets state the bearing the design assumed: fixture A's left corbel (c 30) marks its
// centre 30/4 = 7.5 cm from the tip, at x = 22.5 on its top, the note above it.
TEST_F(FolhaConsolosTeste, TheAssumedBearingCentreIsStated) {
    const FolhaConsolos f = Desenhar(FixtureA());
    ASSERT_EQ(f.Recusa, RecusaFolhaConsolos::Nenhuma);
    const cad::Texto* t = TextoExato("apoio admitido: centro a c/4 = 7.5 cm da ponta");
    ASSERT_NE(t, nullptr);
    bool marca = false;
    for (const cad::Polilinha* p : Todas<cad::Polilinha>())
        if (p->vertices.size() == 4 && !p->dadosUsuario && std::fabs(p->vertices[0].x - 22.5) < 1e-9 &&
            p->vertices[0].y == 0)
            marca = true;
    EXPECT_TRUE(marca);
}

}  // namespace
}  // namespace trelvanto::teste
