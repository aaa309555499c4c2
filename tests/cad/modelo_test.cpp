// The CAD model without pixels: entities, extents, lengths and areas worked out by hand,
// picking, handle rules, hatch parity, degenerate input, and the writers' text.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <string>

#include "platform/cad/cad.h"
#include "platform/cad/dxf.h"
#include "platform/cad/nativo.h"
#include "platform/cad/texto.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

std::string Recurso(const char* nome) {
    const char* src = std::getenv("TRELVANTO_SOURCE_DIR");
    return std::string(src ? src : ".") + "/resources/" + nome;
}

class Modelo : public ::testing::Test {
protected:
    void SetUp() override {
        cad::Motor::instancia().reiniciar();
        d = CadCreate();
    }
    CadHandle d = 0;

    CadHandle Polilinha(std::initializer_list<std::pair<double, double>> v, int tipo, int fechada) {
        CadClearVertices();
        for (auto [x, y] : v) CadAddVertex(x, y, 0);
        return CadAddPolyline(d, tipo, fechada);
    }
};

TEST_F(Modelo, EntitiesAreListedInDrawingOrderWithTheirKinds) {
    const CadHandle l = CadAddLine(d, 0, 0, 0, 10, 0, 0);
    const CadHandle r = CadAddRect(d, 5, 5, 0, 10, 4, 0);
    const CadHandle c = CadAddCircle(d, 0, 0, 0, 3);
    const CadHandle a = CadAddArc(d, 0, 0, 0, 3, 0, Pi);
    const CadHandle p = Polilinha({{0, 0}, {1, 1}}, 0, 0);
    const CadHandle t = CadAddText(d, "abc", 0, 0, 0);
    CadAddDimPoint(0, 0, 0, 0);
    CadAddDimPoint(1, 10, 0, 0);
    CadAddDimPoint(2, 10, -5, 0);
    const CadHandle m = CadAddDim(d, 1);
    EXPECT_EQ(CadEntities(d), (std::vector<CadHandle>{l, r, c, a, p, t, m}));
    const std::vector<int> tipos{1, 2, 3, 4, 5, 6, 7};
    for (std::size_t i = 0; i < tipos.size(); ++i) EXPECT_EQ(CadEntityGetType(CadEntities(d)[i]), tipos[i]);
    CadEntityErase(r, 1);
    EXPECT_EQ(CadEntities(d), (std::vector<CadHandle>{l, c, a, p, t, m}));
}

TEST_F(Modelo, HandlesArePositiveUniqueAcrossDrawingsAndNeverReused) {
    const CadHandle d2 = CadCreate();
    std::set<CadHandle> vistos{d, d2};
    CadHandle anterior = 0;
    for (int i = 0; i < 20; ++i) {
        const CadHandle h = CadAddLine(i % 2 ? d : d2, 0, 0, 0, i, i, 0);
        EXPECT_GT(h, anterior);
        EXPECT_TRUE(vistos.insert(h).second);
        anterior = h;
    }
    // Erased, purged or deleted: the handle names nothing again, and every call on it is harmless.
    const CadHandle apagada = CadAddLine(d, 0, 0, 0, 1, 1, 0);
    CadEntityErase(apagada, 1);
    const CadHandle nova = CadAddLine(d, 0, 0, 0, 1, 1, 0);
    EXPECT_NE(nova, apagada);
    EXPECT_TRUE(vistos.insert(nova).second);
    CadPurge(d2, 0);
    CadDelete(d);
    for (CadHandle h : {apagada, nova, anterior, CadHandle{0}, CadHandle{-5}, CadHandle{999999}}) {
        CadEntityErase(h, 1);
        CadEntityPutColor(h, 3);
        CadEntityMove(h, 1, 1, 0);
        CadPlinePutWidth(h, 1);
        EXPECT_EQ(CadEntityGetType(h), 0);
        EXPECT_EQ(CadEntityCopy(h), 0);
        EXPECT_EQ(CadEntityGetUserData(h), 0);
    }
    EXPECT_EQ(CadCount(d), 0);
    EXPECT_EQ(CadAddLine(d, 0, 0, 0, 1, 1, 0), 0);  // a deleted drawing takes nothing
    // A drawing handle is not an entity, nor the other way round.
    EXPECT_EQ(CadEntityGetType(d2), 0);
    EXPECT_EQ(CadCount(nova), 0);
}

TEST_F(Modelo, ExtentsCoverEveryEntityAndAnEmptyDrawingIsFinite) {
    EXPECT_EQ(CadGetExtentLeft(d), 0);
    EXPECT_EQ(CadGetExtentRight(d), 0);
    EXPECT_EQ(CadGetExtentTop(d), 0);
    EXPECT_EQ(CadGetExtentBottom(d), 0);

    CadAddLine(d, -3, 2, 0, 7, 4, 0);
    CadAddCircle(d, 10, 0, 0, 2);  // reaches x 12 and y -2
    EXPECT_DOUBLE_EQ(CadGetExtentLeft(d), -3);
    EXPECT_DOUBLE_EQ(CadGetExtentRight(d), 12);
    EXPECT_DOUBLE_EQ(CadGetExtentBottom(d), -2);
    EXPECT_DOUBLE_EQ(CadGetExtentTop(d), 4);

    // A polyline's width counts: half of it beyond the centre line.
    const CadHandle p = Polilinha({{0, 10}, {5, 10}}, 0, 0);
    CadPlinePutWidth(p, 2);
    EXPECT_DOUBLE_EQ(CadGetExtentTop(d), 11);

    // A quarter arc of radius 4 about (20, 0) from 0 to 90°: its box is [20, 24] × [0, 4].
    const CadHandle a = CadAddArc(d, 20, 0, 0, 4, 0, Pi / 2);
    EXPECT_NEAR(CadEntityGetLeft(a), 20, 1e-12);
    EXPECT_NEAR(CadEntityGetRight(a), 24, 1e-12);
    EXPECT_NEAR(CadEntityGetBottom(a), 0, 1e-12);
    EXPECT_NEAR(CadEntityGetTop(a), 4, 1e-12);
}

TEST_F(Modelo, TextExtentsUseTheFixedMetricOfTheBundledFont) {
    // "H" is 1540 font units wide and the capitals 1493 high: a 10-high "H" is 10·1540/1493.
    const double w = 10 * 1540.0 / 1493.0;
    const CadHandle t = CadAddText2(d, "H", 100, 50, 0, 0, 10, 1, 0, 0);
    EXPECT_NEAR(CadEntityGetLeft(t), 100, 1e-9);
    EXPECT_NEAR(CadEntityGetRight(t), 100 + w, 1e-9);
    EXPECT_NEAR(CadEntityGetBottom(t), 50, 1e-9);
    EXPECT_NEAR(CadEntityGetTop(t), 60, 1e-9);
    // Centre (4): the point is the middle of the box; width factor 2 doubles the width.
    const CadHandle c = CadAddText2(d, "HH", 0, 0, 0, 4, 10, 2, 0, 0);
    EXPECT_NEAR(CadEntityGetLeft(c), -2 * w, 1e-9);
    EXPECT_NEAR(CadEntityGetRight(c), 2 * w, 1e-9);
    EXPECT_NEAR(CadEntityGetBottom(c), -5, 1e-9);
    // A quarter turn clockwise about the point (alignment 4): the box turns with it.
    const CadHandle g = CadAddText2(d, "H", 0, 0, 0, 4, 10, 1, -Pi / 2, 0);
    EXPECT_NEAR(CadEntityGetLeft(g), -5, 1e-9);
    EXPECT_NEAR(CadEntityGetTop(g), w / 2, 1e-9);
    // Two lines (CR LF): the block is one height plus 5/3 of a height, top-aligned at the point.
    const CadHandle m = CadAddText2(d, "H\r\nH", 0, 0, 0, 6, 3, 1, 0, 0);
    EXPECT_NEAR(CadEntityGetTop(m), 0, 1e-9);
    EXPECT_NEAR(CadEntityGetBottom(m), -(3 + 5.0), 1e-9);
    // Dimension texts are part of a dimension's extents.
    CadAddDimPoint(0, 0, 0, 0);
    CadAddDimPoint(1, 40, 0, 0);
    CadAddDimPoint(2, 40, -6, 0);
    const CadHandle dim = CadAddDim(d, 1);
    EXPECT_EQ(CadDimGetText(dim), "40");
    EXPECT_LT(CadEntityGetBottom(dim), -6);  // extension lines reach beyond the dimension line
    EXPECT_GT(CadEntityGetTop(dim), -6 + 2.5 * 0.4);  // the text stands above its line
}

// Where a text is seen on paper: the capitals box grown by the ink past it. The font's glyph
// bounds (units of 2048 per em, capitals 1493 high): "g" and "p" reach 426 below the baseline,
// a comma 238, "Ã" 1886 above; round figures overshoot by 29 below and to 1520 above, under 2 %
// of the capitals, which reads as the capitals' height and leaves the box as it is.
TEST_F(Modelo, TheInkBoxGrowsTheCapitalsBoxByDescendersAndAccentsOnly) {
    auto caixa = [](const std::string& texto, int alinhamento = 0) {
        const std::vector<cad::Ponto> q = cad::DisporTexto(texto, {0, 0}, alinhamento, 10, 1, 0, 0).contornoTinta();
        return std::pair{q[0].y, q[2].y};  // bottom and top
    };
    const struct {
        const char* texto;
        double baixo, alto;
    } casos[] = {
        {"H", 0, 10},
        {"10.5", 0, 10},                        // overshoot only
        {"Hg", -10 * 426.0 / 1493, 10},         // a descender
        {"15,5", -10 * 238.0 / 1493, 10},       // a decimal comma
        {"Ã", 0, 10 * 1886.0 / 1493},           // an accent over a capital
        {"Consumo Aço", -10 * 395.0 / 1493, 10},  // the cedilla
        {"  ", 0, 10},                          // no ink: the capitals box
    };
    for (const auto& c : casos) {
        const auto [baixo, alto] = caixa(c.texto);
        EXPECT_NEAR(baixo, c.baixo, 1e-9) << c.texto;
        EXPECT_NEAR(alto, c.alto, 1e-9) << c.texto;
    }
    // Two lines, centred (4): each line's own ink, the first line's top and the last one's
    // descender; the block is 10 + 5/3·10 high, centred on the point.
    const auto [baixo, alto] = caixa("Ã\r\ng", 4);
    EXPECT_NEAR(alto, (10 + 50.0 / 3) / 2 + 10 * (1886.0 / 1493 - 1), 1e-9);
    EXPECT_NEAR(baixo, -(10 + 50.0 / 3) / 2 - 10 * 426.0 / 1493, 1e-9);
    // Turned a quarter: the descender stands to the right of a text read upwards.
    const std::vector<cad::Ponto> g = cad::DisporTexto("g", {0, 0}, 0, 10, 1, Pi / 2, 0).contornoTinta();
    EXPECT_NEAR(std::max({g[0].x, g[1].x, g[2].x, g[3].x}), 10 * 426.0 / 1493, 1e-9);
}

TEST_F(Modelo, FilletedPolylinesMeasureAsDrawn) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<double, double>> v;
        int tipo, fechada;
        double raio, comprimento, area;
    };
    const std::vector<Caso> casos = {
        // One right-angle corner, r = 2: t = r·tan45° = 2 off each side, plus a quarter arc.
        {"L", {{0, 0}, {10, 0}, {10, 10}}, 201, 0, 2, 16 + Pi, 0},
        // The middle side (3) is shared by two corners, so each takes 1.5 at most: r becomes 1.5.
        {"Z", {{0, 0}, {3, 0}, {3, 3}, {6, 3}}, 201, 0, 5, 3 + 1.5 * Pi, 0},
        // A closed 10 × 10 square with r = 2: four sides of 6, a full circle; area 100 − 4(r² − πr²/4).
        {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 201, 1, 2, 24 + 4 * Pi, 84 + 4 * Pi},
        // Kind 0 keeps sharp corners whatever the radius; kind 201 without radius too.
        {"sharp", {{0, 0}, {10, 0}, {10, 10}}, 0, 0, 2, 20, 50},
        {"no radius", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 201, 1, 0, 40, 100},
        // A 45° corner: t = r·tan(22.5°), arc r·π/4.
        {"45", {{0, 0}, {10, 0}, {20, 10}}, 201, 0, 4,
         10 - 4 * std::tan(Pi / 8) + (std::sqrt(200.0) - 4 * std::tan(Pi / 8)) + 4 * Pi / 4, 0},
    };
    for (const Caso& c : casos) {
        CadClearVertices();
        for (auto [x, y] : c.v) CadAddVertex(x, y, 0);
        const CadHandle p = CadAddPolyline(d, c.tipo, c.fechada);
        CadPlinePutRadius(p, c.raio);
        EXPECT_NEAR(CadPlineGetLength(p), c.comprimento, 1e-9) << c.nome;
        if (c.area > 0) {
            EXPECT_NEAR(CadPlineGetArea(p), c.area, 1e-9) << c.nome;
        }
        EXPECT_EQ(CadPlineGetNumVers(p), static_cast<int>(c.v.size())) << c.nome;
    }
    // The element outline of a beam sheet: a closed polygon of kind 0 (an L of 100 × 60 less 40 × 20).
    const CadHandle l = Polilinha({{0, 0}, {100, 0}, {100, 60}, {60, 60}, {60, 40}, {0, 40}}, 0, 1);
    EXPECT_DOUBLE_EQ(CadPlineGetArea(l), 100 * 40 + 40 * 20);
    EXPECT_DOUBLE_EQ(CadPlineGetLength(l), 100 + 60 + 40 + 20 + 60 + 40);
}

TEST_F(Modelo, CopiesKeepEveryPropertyAndMovesShiftThem) {
    const CadHandle p = Polilinha({{0, 0}, {10, 0}, {10, 10}}, 201, 1);
    const double largura = 0.1 + 0.2;  // not a round binary number: must come back bit for bit
    CadPlinePutWidth(p, largura);
    CadPlinePutRadius(p, 1.5);
    CadEntityPutColor(p, 30);
    CadEntityPutUserData(p, 7);
    const CadHandle c = CadEntityCopy(p);
    ASSERT_GT(c, p);
    EXPECT_EQ(CadPlineGetWidth(c), largura);
    EXPECT_EQ(CadPlineGetRadius(c), 1.5);
    EXPECT_EQ(CadEntityGetColor(c), 30);
    EXPECT_EQ(CadEntityGetUserData(c), 7);
    EXPECT_DOUBLE_EQ(CadPlineGetLength(c), CadPlineGetLength(p));
    EXPECT_DOUBLE_EQ(CadPlineGetArea(c), CadPlineGetArea(p));  // still closed, still rounded
    CadEntityMove(c, 0, -25, 0);
    EXPECT_DOUBLE_EQ(CadEntityGetBottom(c), CadEntityGetBottom(p) - 25);
    double x, y, z;
    ASSERT_EQ(CadPlineGetVer(c, 2, x, y, z), 1);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, -15);
    EXPECT_EQ(CadPlineGetVer(c, 3, x, y, z), 0);
    EXPECT_EQ(CadPlineGetWidth(p), largura);  // the original stays where it was
}

TEST_F(Modelo, PickingFindsTheNearestEntityWithinTheToleranceAndSkipsLockedLayers) {
    const CadHandle linha = CadAddLine(d, 0, 0, 0, 100, 0, 0);
    const CadHandle circulo = CadAddCircle(d, 50, 50, 0, 10);
    // Without a window the tolerance is 1/100 of the larger extent: 1 unit here.
    CadSetCursor(d, 50, 0.5);
    EXPECT_EQ(CadGetEntityByCursor(d), linha);
    CadSetCursor(d, 50, 39.5);
    EXPECT_EQ(CadGetEntityByCursor(d), circulo);
    CadSetCursor(d, 50, 20);
    EXPECT_EQ(CadGetEntityByCursor(d), 0);
    // Two entities equally near: the one drawn last is on top.
    const CadHandle sobre = CadAddLine(d, 0, 0, 0, 100, 0, 0);
    CadSetCursor(d, 30, 0);
    EXPECT_EQ(CadGetEntityByCursor(d), sobre);
    // Entities of a locked layer cannot be picked.
    const CadHandle camada = CadAddLayer(d, "Travada", 1, CadSetCurLinetypeByName(d, "Continuous"), 20);
    CadLayerPutLock(camada, 1);
    CadEntityPutLayer(sobre, camada);
    EXPECT_EQ(CadGetEntityByCursor(d), linha);
    // A wide polyline is picked anywhere on its width.
    const CadHandle barra = Polilinha({{0, 80}, {100, 80}}, 0, 0);
    CadPlinePutWidth(barra, 4);
    CadSetCursor(d, 60, 81.9);
    EXPECT_EQ(CadGetEntityByCursor(d), barra);
    CadSelectEntity(d, barra, 1);
    EXPECT_EQ(CadSelCount(d), 1);
    CadSelClear(d);
    EXPECT_EQ(CadSelCount(d), 0);
}

TEST_F(Modelo, HatchFillsByParityAndLeavesHolesAndBarsOut) {
    CadClearVertices();
    for (auto [x, y] : {std::pair{0.0, 0.0}, {40.0, 0.0}, {40.0, 60.0}, {0.0, 60.0}}) CadAddVertex(x, y, 0);
    const CadHandle contorno = CadAddPolyline(d, 0, 1);
    const CadHandle furo = CadAddRect(d, 20, 30, 0, 20, 30, 0);
    const CadHandle barra = CadAddCircle(d, 5, 5, 0, 1);
    CadAddHatchPath(d, contorno);
    CadAddHatchPath(d, furo);
    CadAddHatchPath(d, barra);
    const CadHandle h = CadAddHatch(d, Recurso("hatches.pat"), "ANSI31", 1, 0);
    ASSERT_GT(h, 0);
    auto* hachura = dynamic_cast<cad::Hachura*>(cad::Motor::instancia().entidade(h));
    ASSERT_NE(hachura, nullptr);
    EXPECT_TRUE(hachura->contem({5, 30}));
    EXPECT_FALSE(hachura->contem({20, 30}));  // the hole
    EXPECT_FALSE(hachura->contem({5, 5}));    // the bar
    EXPECT_FALSE(hachura->contem({50, 30}));  // outside
    const auto& segs = hachura->segmentos();
    ASSERT_GT(segs.size(), 100u);
    for (const auto& [a, b] : segs) {
        const cad::Ponto m{(a.x + b.x) / 2, (a.y + b.y) / 2};
        ASSERT_TRUE(hachura->contem(m)) << m.x << ", " << m.y;
        // ANSI31 runs at 45°.
        ASSERT_NEAR(b.y - a.y, b.x - a.x, 1e-9);
    }
    // The paths were used up: the next hatch has none, and makes nothing.
    EXPECT_EQ(CadAddHatch(d, Recurso("hatches.pat"), "ANSI31", 1, 0), 0);
    // An unknown pattern makes nothing either.
    CadAddHatchPath(d, contorno);
    EXPECT_EQ(CadAddHatch(d, Recurso("hatches.pat"), "NAO_EXISTE", 1, 0), 0);
    // An open polyline bounds the region it would close, all its vertices included.
    CadAddHatchPath(d, Polilinha({{0, 0}, {30, 0}, {30, 30}}, 0, 0));
    auto* triangulo = dynamic_cast<cad::Hachura*>(
        cad::Motor::instancia().entidade(CadAddHatch(d, Recurso("hatches.pat"), "SOLID", 1, 0)));
    ASSERT_NE(triangulo, nullptr);
    EXPECT_TRUE(triangulo->contem({25, 10}));
    EXPECT_FALSE(triangulo->contem({10, 25}));
}

TEST_F(Modelo, ATinyOrZeroHatchScaleCannotRunAway) {
    const CadHandle r = CadAddRect(d, 0, 0, 0, 1000, 1000, 0);
    for (double escala : {0.0, -1.0, 1e-12, std::nan("")}) {
        CadAddHatchPath(d, r);
        const CadHandle h = CadAddHatch(d, Recurso("hatches.pat"), "ANSI37", escala, 0);
        auto* hachura = dynamic_cast<cad::Hachura*>(cad::Motor::instancia().entidade(h));
        ASSERT_NE(hachura, nullptr);
        EXPECT_LE(hachura->segmentos().size(), 2u * (cad::Hachura::MaximoLinhasPorFamilia + 2)) << escala;
        EXPECT_GT(hachura->segmentos().size(), 0u);
    }
}

TEST_F(Modelo, DegenerateEntitiesAreAcceptedAndDrawNothingWrong) {
    const CadHandle c = CadAddCircle(d, 5, 5, 0, 0);
    CadClearVertices();
    const CadHandle vazia = CadAddPolyline(d, 201, 1);
    CadAddVertex(3, 4, 0);
    const CadHandle ponto = CadAddPolyline(d, 201, 0);
    CadPlinePutRadius(ponto, 2);
    CadAddDimPoint(0, 1, 1, 0);
    CadAddDimPoint(1, 1, 1, 0);
    CadAddDimPoint(2, 1, 1, 0);
    const CadHandle cota = CadAddDim(d, 3);
    for (CadHandle h : {c, vazia, ponto, cota}) EXPECT_GT(h, 0);
    EXPECT_EQ(CadPlineGetLength(vazia), 0);
    EXPECT_EQ(CadPlineGetLength(ponto), 0);
    EXPECT_EQ(CadPlineGetArea(ponto), 0);
    EXPECT_EQ(CadDimGetText(cota), "0");
    for (double v : {CadGetExtentLeft(d), CadGetExtentRight(d), CadGetExtentTop(d), CadGetExtentBottom(d)})
        EXPECT_TRUE(std::isfinite(v));
    CadSetCursor(d, 5, 5);
    EXPECT_NE(CadGetEntityByCursor(d), 0);
    // The writers take them too.
    const auto* doc = cad::Motor::instancia().documento(d);
    EXPECT_FALSE(cad::EscreverDxf(*doc, cad::VersaoDxf::R2000).empty());
    EXPECT_FALSE(cad::EscreverNativo(*doc).empty());
}

TEST_F(Modelo, ALineTypeScaleBelongsToTheEntityDrawnWithIt) {
    const CadHandle t = CadAddLinetypeF(d, "dashed", Recurso("acad.lin"));
    ASSERT_GT(t, 0);
    EXPECT_EQ(CadAddLinetypeF(d, "DASHED", Recurso("acad.lin")), t);  // loaded once, by name
    EXPECT_EQ(CadAddLinetypeF(d, "dashed", "/nao/existe.lin"), t);
    EXPECT_EQ(CadAddLinetypeF(d, "nada", Recurso("acad.lin")), 0);
    CadSetCurLinetypeByName(d, "dashed");
    CadLinetypePutScale(t, 10);
    const CadHandle a = CadAddLine(d, 0, 0, 0, 10, 0, 0);
    CadLinetypePutScale(t, 3.5);
    const CadHandle b = CadAddLine(d, 0, 1, 0, 10, 1, 0);
    EXPECT_EQ(cad::Motor::instancia().entidade(a)->escalaTipoLinha, 10);
    EXPECT_EQ(cad::Motor::instancia().entidade(b)->escalaTipoLinha, 3.5);
    EXPECT_EQ(cad::Motor::instancia().entidade(a)->tipoLinha, "dashed");
}

TEST_F(Modelo, DimensionStylesTakeTheirTextStyleByNameInTheirOwnDrawing) {
    const CadHandle outro = CadCreate();
    const CadHandle tOutro = CadAddTStyle(outro, "Texto", "x.ttf");
    CadAddTStyle(d, "Texto", "y.ttf");
    const CadHandle s = CadAddDimStyle(d, "Secao");
    CadDimStylePutTextStyleID(s, CadTStyleGetID(tOutro));  // an id left by another drawing
    EXPECT_EQ(cad::Motor::instancia().estiloCota(s)->estiloTexto, "Texto");
    EXPECT_NE(cad::Motor::instancia().documento(d)->estiloTexto("Texto"), nullptr);
    // Precision 2 with trailing zeros suppressed and the decimal comma.
    CadDimStylePutPrecision(s, -1, 2);
    CadDimStylePutZeroSup(s, 1, 1);
    CadSetCurDimStyleByName(d, "Secao");
    struct Caso {
        double x1;
        const char* texto;
    };
    for (const Caso& c : {Caso{40, "40"}, Caso{12.5, "12,5"}, Caso{36.0555, "36,06"}, Caso{0.5, "0,5"}}) {
        CadAddDimPoint(0, 0, 0, 0);
        CadAddDimPoint(1, c.x1, 7, 0);
        CadAddDimPoint(2, 0, -3, 0);
        EXPECT_EQ(CadDimGetText(CadAddDim(d, 1)), c.texto);
    }
    CadAddDimPoint(0, 0, 0, 0);
    CadAddDimPoint(1, 3, 4, 0);
    CadAddDimPoint(2, 0, 0, 0);
    const CadHandle alinhada = CadAddDim(d, 3);
    EXPECT_EQ(CadDimGetValue(alinhada), 5);
    CadDimPutText(alinhada, "Vão útil");
    EXPECT_EQ(CadDimGetText(alinhada), "Vão útil");
}

TEST_F(Modelo, DxfCarriesWindows1252TextAndTheReleaseAsked) {
    CadAddText2(d, "Seção ç — ≥", 0, 0, 0, 0, 1, 1, 0, 0);
    const auto* doc = cad::Motor::instancia().documento(d);
    const std::string r14 = cad::EscreverDxf(*doc, cad::VersaoDxf::R14);
    const std::string r2000 = cad::EscreverDxf(*doc, cad::VersaoDxf::R2000);
    EXPECT_NE(r14.find("AC1014"), std::string::npos);
    EXPECT_NE(r2000.find("AC1015"), std::string::npos);
    // ç and ã as single bytes of the code page, the dash as 0x97, ≥ (outside it) escaped.
    EXPECT_NE(r2000.find("Se\xE7\xE3o \xE7 \x97 \\U+2265"), std::string::npos);
    EXPECT_EQ(r2000.find("\xC3\xA7"), std::string::npos);  // no UTF-8 left
    // A DWG release the engine does not know (R13) is refused, with its reason, and no file.
    CadSetDwgVersion(5);
    EXPECT_EQ(CadFileSaveAs(d, 0, "/tmp/nao-suportado.dwg"), 0);
    EXPECT_FALSE(CadGetSaveError().empty());
    EXPECT_FALSE(std::ifstream("/tmp/nao-suportado.dwg").good());
    CadSetDwgVersion(9);
}

// The DXF as (group code, value) pairs.
std::vector<std::pair<int, std::string>> Grupos(const std::string& dxf) {
    std::vector<std::pair<int, std::string>> r;
    std::size_t i = 0;
    while (i < dxf.size()) {
        const std::size_t a = dxf.find('\n', i);
        const std::size_t b = dxf.find('\n', a + 1);
        if (a == std::string::npos || b == std::string::npos) break;
        r.push_back({std::stoi(dxf.substr(i, a - i)), dxf.substr(a + 1, b - a - 1)});
        i = b + 1;
    }
    return r;
}

// The value of the first group `codigo` of the first `tipo` entity of the ENTITIES section.
std::string ValorNaEntidade(const std::vector<std::pair<int, std::string>>& g, const std::string& tipo, int codigo) {
    bool entidades = false, dentro = false;
    for (const auto& [c, v] : g) {
        if (c == 2 && v == "ENTITIES") entidades = true;
        if (!entidades) continue;
        if (c == 0) {
            if (dentro) break;
            dentro = v == tipo;
        } else if (dentro && c == codigo) {
            return v;
        }
    }
    return "<ausente>";
}

TEST_F(Modelo, DxfTextsReadBackAsTheyStand) {
    // In MTEXT a backslash and braces are format codes: the text's own must be escaped, or a
    // "\P" of the text becomes a line break and braces vanish.
    CadAddText2(d, "C:\\Pasta\\P1\r\n{N1} ç", 0, 0, 0, 6, 2, 1, 0, 0);
    const std::string mtext = ValorNaEntidade(Grupos(cad::EscreverDxf(*cad::Motor::instancia().documento(d),
                                                                      cad::VersaoDxf::R2000)),
                                              "MTEXT", 1);
    EXPECT_EQ(mtext, "C:\\\\Pasta\\\\P1\\P\\{N1\\} \xE7");

    // A dimension whose text was overridden with nothing shows nothing: group 1 holds one
    // blank (an empty group 1 would ask the reader for the measurement).
    CadPurge(d, 0);
    CadAddDimPoint(0, 0, 0, 0);
    CadAddDimPoint(1, 10, 0, 0);
    CadAddDimPoint(2, 10, -3, 0);
    CadDimPutText(CadAddDim(d, 1), "");
    EXPECT_EQ(CadDimGetText(CadEntities(d)[0]), "");
    auto g = Grupos(cad::EscreverDxf(*cad::Motor::instancia().documento(d), cad::VersaoDxf::R14));
    EXPECT_EQ(ValorNaEntidade(g, "DIMENSION", 1), " ");
    // Without an override, an empty group 1: the measurement.
    CadPurge(d, 0);
    CadAddDim(d, 1);
    g = Grupos(cad::EscreverDxf(*cad::Motor::instancia().documento(d), cad::VersaoDxf::R14));
    EXPECT_EQ(ValorNaEntidade(g, "DIMENSION", 1), "");
}

TEST_F(Modelo, NativeFileReadsBackToTheSameDrawing) {
    CadAddTStyle(d, "Texto", "DejaVuSans.ttf");
    CadAddLayer(d, "Camada Preta", 7, CadSetCurLinetypeByName(d, "Continuous"), 20);
    CadSetCurLayerByName(d, "Camada Preta");
    const CadHandle p = Polilinha({{0, 0}, {10, 0}, {10, 10}}, 201, 0);
    CadPlinePutRadius(p, 1.0 / 3);
    CadPlinePutWidth(p, 0.1 + 0.2);
    CadEntityPutUserData(p, -42);
    CadAddText2(d, "Ação\r\nsegunda", 1, 2, 0, 5, 2.5, 0.8, 0.3, 0);
    CadAddDimPoint(0, 0, 0, 0);
    CadAddDimPoint(1, 10, 0, 0);
    CadAddDimPoint(2, 10, -2, 0);
    CadDimPutText(CadAddDim(d, 1), "");
    const CadHandle c = CadAddCircle(d, 5, 5, 0, 2);
    CadAddHatchPath(d, p);
    CadAddHatchPath(d, c);
    CadAddHatch(d, Recurso("hatches.pat"), "ANSI31", 0.7, 0.2);
    const auto* doc = cad::Motor::instancia().documento(d);
    const std::string uma = cad::EscreverNativo(*doc);

    const CadHandle d2 = CadCreate();
    auto* doc2 = cad::Motor::instancia().documento(d2);
    std::string erro;
    ASSERT_TRUE(cad::LerNativo(uma, *doc2, &erro)) << erro;
    EXPECT_EQ(cad::EscreverNativo(*doc2), uma);
    EXPECT_EQ(CadCount(d2), CadCount(d));
    // New handles, same content.
    const CadHandle p2 = CadEntities(d2)[0];
    EXPECT_NE(p2, p);
    EXPECT_EQ(CadPlineGetWidth(p2), 0.1 + 0.2);
    EXPECT_EQ(CadPlineGetRadius(p2), 1.0 / 3);
    EXPECT_EQ(CadEntityGetUserData(p2), -42);
    EXPECT_EQ(CadLayerGetName(CadEntityGetLayer(p2)), "Camada Preta");
    // A damaged file leaves the drawing as it was.
    EXPECT_FALSE(cad::LerNativo(uma.substr(0, uma.size() / 2), *doc2, &erro));
    EXPECT_EQ(CadCount(d2), CadCount(d));
    EXPECT_FALSE(cad::LerNativo("{\"formato\": \"outro\"}", *doc2, &erro));
}

TEST_F(Modelo, PurgeEmptiesTheDrawingAndKeepsTheDefaults) {
    const CadHandle camada = CadAddLayer(d, "Camada Cinza", 9, 0, 20);
    CadSetCurLayer(d, camada);
    const CadHandle l = CadAddLine(d, 0, 0, 0, 1, 1, 0);
    CadAddHatchPath(d, CadAddCircle(d, 0, 0, 0, 1));
    CadPrintPutRect(d, 0, 0, 1, 1);
    CadPrintPutScale(d, 150);
    CadPrintPutOrient(d, 2);
    CadPurge(d, 0);
    // The print settings of what was drawn go with it: the next drawing prints whole, fitted.
    EXPECT_EQ(CadPrintGetScale(d), 0);
    EXPECT_TRUE(cad::Motor::instancia().documento(d)->impressao.area.vazia());
    EXPECT_EQ(CadPrintGetOrient(d), 1);
    EXPECT_EQ(CadCount(d), 0);
    EXPECT_EQ(CadGetLayerByName(d, "Camada Cinza"), 0);
    EXPECT_EQ(CadLayerGetName(CadGetCurLayer(d)), "0");
    EXPECT_EQ(CadEntityGetType(l), 0);
    EXPECT_EQ(CadAddHatch(d, Recurso("hatches.pat"), "ANSI31", 1, 0), 0);  // no path survived
    // Prepared again, a layer of the same name is a new one.
    EXPECT_GT(CadAddLayer(d, "Camada Cinza", 9, 0, 20), camada);
}

}  // namespace
