// The section with its bars: bar circles at their positions for arrangements 0, 1, 2 and the
// ring, the hatch paths they add, and the spacing check. Positions are worked out by hand
// from the cover rule: bars equally spaced between x0 + c and x0 + W − c, bar 1 at the right.
#include "desenho_teste.h"
#include "drawings/secao_armada.h"
#include "engine/catalogo_secoes.h"
#include "engine/secao_projeto.h"

#include <algorithm>

using namespace trelvanto;
using namespace trelvanto::teste;

namespace {
DimensoesSecao D(double b1, double b2, double b3, double b4, double b5, double h1, double h2, double h3, double h4,
                 double h5) {
    return {b1, b2, b3, b4, b5, h1, h2, h3, h4, h5};
}
constexpr double Pi = 3.1415926535897;

// A layout with given counts per layer and depths (index 0 unused).
DistribuicaoBarras Layout(std::vector<std::int16_t> barras, std::vector<double> prof, std::int16_t primeira,
                          std::int16_t ultima, std::int16_t outras) {
    DistribuicaoBarras b;
    b.Camadas = std::int16_t(barras.size());
    b.BarrasCamada.assign(1, 0);
    b.BarrasCamada.insert(b.BarrasCamada.end(), barras.begin(), barras.end());
    b.ProfundidadeCamada.assign(1, 0);
    b.ProfundidadeCamada.insert(b.ProfundidadeCamada.end(), prof.begin(), prof.end());
    b.BarrasPrimeira = primeira;
    b.BarrasUltima = ultima;
    b.BarrasOutras = outras;
    b.AnguloCamada.assign(b.ProfundidadeCamada.size(), 0);
    return b;
}

struct Bar {
    double x, y, d;
};
}  // namespace

class Armada : public DesenhoTeste {
protected:
    EntradaSecaoArmada Entrada(std::int16_t arranjo, std::int16_t tipo, const DimensoesSecao& d, double c, double H) {
        EntradaSecaoArmada e;
        e.Arranjo = arranjo;
        e.TipoSecao = e.TipoSecaoCalculo = tipo;
        e.Secao = d;
        e.Cobrimento = c;
        e.RelCobrimento = c / H;
        return e;
    }
    SecaoArmada Desenhar(const EntradaSecaoArmada& e) {
        SecaoArmada s;
        EstadoDesenho estado;
        DesenharSecaoArmada(estado, dwg, 0, e, s);
        return s;
    }
    std::vector<Bar> Barras() const {
        std::vector<Bar> r;
        for (const cad::Circulo* c : Todas<cad::Circulo>()) r.push_back({c->centro.x, c->centro.y, 2 * c->raio});
        return r;
    }
    void Esperar(const std::vector<Bar>& esperadas, double tol = 1e-9) const {
        const auto b = Barras();
        ASSERT_EQ(b.size(), esperadas.size());
        for (size_t i = 0; i < b.size(); ++i) {
            EXPECT_NEAR(b[i].x, esperadas[i].x, tol) << "bar " << i + 1;
            EXPECT_NEAR(b[i].y, esperadas[i].y, tol) << "bar " << i + 1;
            if (esperadas[i].d >= 0) {
                EXPECT_NEAR(b[i].d, esperadas[i].d, 1e-4) << "bar " << i + 1;
            }
        }
    }
};

// ---- Arrangement 0: two faces ---------------------------------------------------------------

TEST_F(Armada, DuasFacesNoRetangulo) {
    auto e = Entrada(0, 0, D(20, 0, 0, 0, 0, 50, 0, 0, 0, 0), 3, 50);
    e.AreaAco1 = 4;
    e.AreaAco2 = 1;
    e.Barras = Layout({2, 2}, {0.94, 0.06}, 2, 2, 0);
    const SecaoArmada s = Desenhar(e);
    EXPECT_NEAR(s.DiametroBarra, 1.5958, 1e-4);
    Esperar({{17, 3, 1.5958}, {3, 3, 1.5958}, {17, 47, 0.7979}, {3, 47, 0.7979}});
    // The hatch has the outline and one path per bar, in the order drawn.
    const auto h = Todas<cad::Hachura>();
    ASSERT_EQ(h.size(), 1u);
    ASSERT_EQ(h[0]->caminhos.size(), 5u);
    EXPECT_TRUE(h[0]->caminhos[1].circulo);
    EXPECT_DOUBLE_EQ(h[0]->caminhos[1].centro.x, 17);
    EXPECT_FALSE(h[0]->contem(cad::Ponto{17, 3}));  // a bar is not hatched
    EXPECT_TRUE(h[0]->contem(cad::Ponto{10, 25}));
    EXPECT_FALSE(s.BarrasSobrepostas);

    CadPurge(dwg, 0);
    e.AreaAco2 = 0;
    const SecaoArmada s1 = Desenhar(e);
    EXPECT_EQ(s1.Camadas, 1);
    EXPECT_EQ(Barras().size(), 2u);

    CadPurge(dwg, 0);
    e.AreaAco1 = 0;
    e.AreaAco2 = 1;
    Desenhar(e);
    Esperar({{17, 3, 0}, {3, 3, 0}, {17, 47, -1}, {3, 47, -1}});
}

TEST_F(Armada, DuasFacesSobrepostas) {
    auto e = Entrada(0, 0, D(10, 0, 0, 0, 0, 50, 0, 0, 0, 0), 3, 50);
    e.AreaAco1 = 2 * Pi * 25 / 4;  // φ1 = 5: bars 4 apart at x = 7 and 3
    e.Barras = Layout({2, 0}, {0.94, 0.06}, 2, 0, 0);
    const SecaoArmada s = Desenhar(e);
    EXPECT_TRUE(s.BarrasSobrepostas);
    EXPECT_EQ(Barras().size(), 2u);
}

TEST_F(Armada, DuasFacesPorForma) {
    // Shape 3, both flanges: layer 1 on the face from x = 10, 35 wide; layer 2 from 0, 55 wide.
    auto e = Entrada(0, 3, D(10, 15, 10, 20, 20, 10, 30, 10, 0, 0), 3, 50);
    e.AreaAco1 = e.AreaAco2 = 2;
    e.Barras = Layout({2, 2}, {0.94, 0.06}, 2, 2, 0);
    Desenhar(e);
    Esperar({{42, 3, -1}, {13, 3, -1}, {52, 47, -1}, {3, 47, -1}});

    // Shape 9: layer 1 W = 21.2; the top steel as one bar in the taller left wall.
    CadPurge(dwg, 0);
    e = Entrada(0, 9, D(20, 10, 20, 0, 0, 30, 10, 10, 0, 0), 3, 50);
    e.AreaAco1 = 4;
    e.AreaAco2 = 1;
    e.Barras = Layout({2, 2}, {0.94, 0.06}, 2, 2, 0);
    SecaoArmada s = Desenhar(e);
    Esperar({{27.6, 3, -1}, {12.4, 3, -1}, {5.6, 47, std::sqrt(1 * 4 / Pi)}});
    EXPECT_DOUBLE_EQ(s.LarguraCalculo, 40);
    // With h3 = 0, two bars of φ2 at the two wall centres.
    CadPurge(dwg, 0);
    e = Entrada(0, 9, D(20, 10, 20, 0, 0, 30, 10, 0, 0, 0), 3, 40);
    e.AreaAco1 = 4;
    e.AreaAco2 = 1;
    e.Barras = Layout({2, 2}, {0.925, 0.075}, 2, 2, 0);
    Desenhar(e);
    const auto b = Barras();
    ASSERT_EQ(b.size(), 4u);
    EXPECT_NEAR(b[2].x + b[3].x, 40, 1e-9);  // mirrored about the axis
    EXPECT_NEAR(b[2].d, 0.7979, 1e-4);

    // Shape 10: bars in the middle of the legs, then across the top.
    CadPurge(dwg, 0);
    e = Entrada(0, 10, D(10, 20, 30, 0, 0, 30, 10, 0, 0, 0), 3, 40);
    e.AreaAco1 = e.AreaAco2 = 2;
    e.Barras = Layout({2, 2}, {0.925, 0.075}, 2, 2, 0);
    Desenhar(e);
    Esperar({{5.375, 3, -1}, {34.625, 3, -1}, {32.375, 37, -1}, {7.625, 37, -1}});

    // Shape 2 with both flanges: one bar at the centre of each leg in each layer; with
    // h1 = 0 the bottom layer runs across the whole width at the cover.
    CadPurge(dwg, 0);
    e = Entrada(0, 2, D(15, 20, 0, 0, 0, 10, 20, 10, 0, 0), 3, 40);
    e.AreaAco1 = e.AreaAco2 = 2;
    e.Barras = Layout({2, 2}, {0.925, 0.075}, 2, 2, 0);
    Desenhar(e);
    Esperar({{7.5, 3, -1}, {42.5, 3, -1}, {7.5, 37, -1}, {42.5, 37, -1}});
    CadPurge(dwg, 0);
    e = Entrada(0, 2, D(15, 20, 0, 0, 0, 0, 20, 10, 0, 0), 3, 30);
    e.AreaAco1 = e.AreaAco2 = 2;
    e.Barras = Layout({2, 2}, {0.9, 0.1}, 2, 2, 0);
    Desenhar(e);
    Esperar({{47, 3, -1}, {3, 3, -1}, {7.5, 27, -1}, {42.5, 27, -1}});

    // The circle takes no arrangement 0: nothing, not even the outline path.
    CadPurge(dwg, 0);
    e = Entrada(0, 11, D(40, 0, 0, 0, 0, 0, 0, 0, 0, 0), 3, 40);
    e.AreaAco1 = 2;
    Desenhar(e);
    EXPECT_TRUE(Barras().size() == 1u);  // the outline circle only
    EXPECT_TRUE(Todas<cad::Hachura>().empty());
}

// ---- Arrangement 1: first and last layers -------------------------------------------------

TEST_F(Armada, PrimeiraEUltima) {
    auto e = Entrada(1, 0, D(20, 0, 0, 0, 0, 50, 0, 0, 0, 0), 3, 50);
    e.DiametroBarra = std::sqrt(4 * 8.0 / 4 / Pi);
    e.Barras = Layout({2, 2}, {0.94, 0.06}, 2, 2, 0);
    Desenhar(e);
    Esperar({{17, 3, 1.5958}, {3, 3, 1.5958}, {17, 47, 1.5958}, {3, 47, 1.5958}});
    // Three layers: the first and the third only.
    CadPurge(dwg, 0);
    e.Barras = Layout({2, 2, 2}, {0.94, 0.5, 0.06}, 2, 2, 2);
    Desenhar(e);
    Esperar({{17, 3, -1}, {3, 3, -1}, {17, 47, -1}, {3, 47, -1}});

    // Shape 2: two bars at the outer covers of the legs, whatever the web's place.
    for (const auto& d : {D(15, 20, 0, 0, 0, 10, 20, 10, 0, 0), D(15, 20, 0, 0, 0, 0, 20, 10, 0, 0),
                          D(15, 20, 0, 0, 0, 10, 20, 0, 0, 0)}) {
        CadPurge(dwg, 0);
        const double H = d.h1 + d.h2 + d.h3;
        e = Entrada(1, 2, d, 3, H);
        e.DiametroBarra = 1;
        e.Barras = Layout({2, 2}, {1 - 3 / H, 3 / H}, 2, 2, 0);
        Desenhar(e);
        for (const Bar& b : Barras()) EXPECT_TRUE(std::fabs(b.x - 3) < 1e-9 || std::fabs(b.x - 47) < 1e-9) << b.x;
        EXPECT_EQ(Barras().size(), 4u);
    }

    // Shape 9 with three layers: two bottom bars and one bar at the top of each wall.
    CadPurge(dwg, 0);
    e = Entrada(1, 9, D(20, 10, 20, 0, 0, 30, 10, 10, 0, 0), 3, 50);
    e.DiametroBarra = 1;
    e.Barras = Layout({2, 1, 1}, {0.94, 0.06, 10.0 / 50 + 0.06}, 2, 2, 0);
    Desenhar(e);
    Esperar({{27.6, 3, -1}, {12.4, 3, -1}, {5.6, 47, -1}, {32.4, 37, -1}});
    // h3 ≠ 0 and h2 = 0: the left-wall bar only.
    CadPurge(dwg, 0);
    e = Entrada(1, 9, D(20, 10, 20, 0, 0, 30, 0, 10, 0, 0), 3, 40);
    e.DiametroBarra = 1;
    e.Barras = Layout({2, 1}, {0.925, 0.075}, 2, 1, 0);
    Desenhar(e);
    EXPECT_EQ(Barras().size(), 3u);
}

// ---- Arrangement 2: layers and the ring ----------------------------------------------------

TEST_F(Armada, CamadasNoRetangulo) {
    auto e = Entrada(2, 0, D(30, 0, 0, 0, 0, 50, 0, 0, 0, 0), 3, 50);
    e.DiametroBarra = 2;
    e.Barras = Layout({4, 2, 2}, {0.94, 0.5, 0.06}, 4, 2, 2);
    const SecaoArmada s = Desenhar(e);
    Esperar({{27, 3, 2}, {19, 3, 2}, {11, 3, 2}, {3, 3, 2}, {27, 25, 2}, {3, 25, 2}, {27, 47, 2}, {3, 47, 2}});
    EXPECT_FALSE(s.BarrasSobrepostas);
    // 8.5 cm bars 8 cm apart: flagged, all still drawn.
    CadPurge(dwg, 0);
    e.DiametroBarra = 8.5;
    EXPECT_TRUE(Desenhar(e).BarrasSobrepostas);
    EXPECT_EQ(Barras().size(), 8u);
    // One bar in a 5 cm layer with 3 cm covers: no room.
    CadPurge(dwg, 0);
    e = Entrada(2, 0, D(5, 0, 0, 0, 0, 50, 0, 0, 0, 0), 3, 50);
    e.DiametroBarra = 1;
    e.Barras = Layout({1, 0}, {0.94, 0.06}, 1, 0, 0);
    EXPECT_TRUE(Desenhar(e).BarrasSobrepostas);
    Esperar({{2.5, 3, 1}});
}

TEST_F(Armada, CamadasDivididas) {
    // Box, middle layer of 4: two bars in each side wall; of 2: one at each outer cover.
    auto e = Entrada(2, 1, D(40, 10, 0, 0, 0, 60, 10, 10, 0, 0), 3, 60);
    e.DiametroBarra = 1;
    e.Barras = Layout({0, 4, 0}, {0.95, 0.5, 0.05}, 0, 0, 4);
    Desenhar(e);
    Esperar({{7, 30, -1}, {3, 30, -1}, {37, 30, -1}, {33, 30, -1}});
    CadPurge(dwg, 0);
    e.Barras = Layout({0, 2, 0}, {0.95, 0.5, 0.05}, 0, 0, 2);
    Desenhar(e);
    Esperar({{3, 30, -1}, {37, 30, -1}});
    const auto h = Todas<cad::Hachura>();
    ASSERT_EQ(h[0]->caminhos.size(), 4u);  // outline, hole, two bars
    EXPECT_FALSE(h[0]->caminhos[1].circulo);

    // H-shape split layers: 4 bars → 17, 3 | 53, 67; 2 bars → 3, 67.
    CadPurge(dwg, 0);
    e = Entrada(2, 2, D(20, 30, 0, 0, 0, 20, 20, 20, 0, 0), 3, 60);
    e.DiametroBarra = 1;
    e.Barras = Layout({4, 2}, {0.95, 0.05}, 4, 2, 0);
    Desenhar(e);
    Esperar({{17, 3, -1}, {53, 3, -1}, {3, 3, -1}, {67, 3, -1}, {3, 57, -1}, {67, 57, -1}});

    // Inverted trough, 2 bars in the legs: the middle of each leg.
    CadPurge(dwg, 0);
    e = Entrada(2, 10, D(10, 20, 30, 0, 0, 30, 10, 0, 0, 0), 3, 40);
    e.DiametroBarra = 1;
    e.Barras = Layout({2, 0}, {0.925, 0.075}, 2, 0, 0);
    Desenhar(e);
    Esperar({{5.375, 3, -1}, {34.625, 3, -1}});

    // Trough without h2: no right wall above the floor, so both bars of the last layer stand
    // in the left wall. L = 40, H = 40, outer width 40 − 20·(40 − Y)/40: 21.5 at Y = 3 (bars
    // at 9.25 + 21.5 − 3 and 9.25 + 3), 38.5 at Y = 37, the wall from 0.75, r = 0.3: p = 0.7
    // and 0.3 of its 10.
    CadPurge(dwg, 0);
    e = Entrada(2, 9, D(20, 10, 20, 0, 0, 30, 0, 10, 0, 0), 3, 40);
    e.DiametroBarra = 1;
    e.Barras = Layout({2, 2}, {0.925, 0.075}, 2, 2, 0);
    Desenhar(e);
    Esperar({{27.75, 3, -1}, {12.25, 3, -1}, {7.75, 37, -1}, {3.75, 37, -1}});

    // A split layer of one bar: in the middle of the left wall of the trough (0.75 + 5), at the
    // cover in the H.
    CadPurge(dwg, 0);
    e = Entrada(2, 9, D(20, 10, 20, 0, 0, 30, 10, 0, 0, 0), 3, 40);
    e.DiametroBarra = 1;
    e.Barras = Layout({2, 1}, {0.925, 0.075}, 2, 1, 0);
    Desenhar(e);
    Esperar({{27.75, 3, -1}, {12.25, 3, -1}, {5.75, 37, -1}});
    CadPurge(dwg, 0);
    e = Entrada(2, 2, D(20, 30, 0, 0, 0, 20, 20, 20, 0, 0), 3, 60);
    e.DiametroBarra = 1;
    e.Barras = Layout({1, 0}, {0.95, 0.05}, 1, 0, 0);
    Desenhar(e);
    Esperar({{3, 3, -1}});
}

TEST_F(Armada, CamadasPorForma) {
    // Three layers of 2 bars (4 in the middle of the inverted trough), c = 3, the depths of the
    // distributed layout δ + (1 − 2δ)·(3 − i)/2; every position worked out by hand from the
    // part of the outline each layer lies in.
    struct Caso {
        const char* nome;
        std::int16_t tipo;
        DimensoesSecao d;
        double H;
        std::int16_t outras;
        std::vector<Bar> barras;
    };
    const Caso casos[] = {
        // Both flanges (b4 > b1): first across b1 + b2 + b3 from b4 − b1 = 10, middle across the
        // web from 20, last across b4 + b2 + b5 from 0.
        {"I com mesas", 3, D(10, 15, 10, 20, 20, 10, 30, 10, 0, 0), 50, 2,
         {{42, 3, -1}, {13, 3, -1}, {32, 25, -1}, {23, 25, -1}, {52, 47, -1}, {3, 47, -1}}},
        // L = 60; every layer across the outline where it lies: the first and the middle one
        // (Y = 30, under h1 = 40) across the block b1 = 20; the last across the top trapezoid at
        // its depth, b2 + (b3 − b2)·(h2 − d)/h2 = 55.5 at d = 3.
        {"bloco com trapezio", 4, D(20, 30, 60, 0, 0, 40, 20, 0, 0, 0), 60, 2,
         {{37, 3, -1}, {23, 3, -1}, {37, 30, -1}, {23, 30, -1}, {54.75, 57, -1}, {5.25, 57, -1}}},
        // L = 40; the lower trapezoid's width 23 at Y = 3; the middle layer (Y = 25, above h1 =
        // 20) across the upper trapezoid, 40 − 10·5/10 = 35; the last across b3 = 30.
        {"trapezios e bloco", 5, D(20, 40, 30, 0, 0, 20, 10, 20, 0, 0), 50, 2,
         {{28.5, 3, -1}, {11.5, 3, -1}, {34.5, 25, -1}, {5.5, 25, -1}, {32, 47, -1}, {8, 47, -1}}},
        // H = 60: flanges across b1 from 0, the web across b2 from (b1 − b2)/2 = 10.
        {"I com misulas", 6, D(40, 20, 0, 0, 0, 10, 5, 30, 0, 0), 60, 2,
         {{37, 3, -1}, {3, 3, -1}, {27, 30, -1}, {13, 30, -1}, {37, 57, -1}, {3, 57, -1}}},
        // L = 60, each layer centred: b1 = 40, the web b2 = 20, b3 = 60.
        {"I com mesas desiguais", 7, D(40, 20, 60, 0, 0, 10, 10, 10, 10, 10), 50, 2,
         {{47, 3, -1}, {13, 3, -1}, {37, 25, -1}, {23, 25, -1}, {57, 47, -1}, {3, 47, -1}}},
        // L = 40; the width at Y from 20 at the bottom to 40 at the top: 21.2, 30, 38.8.
        {"trapezio", 8, D(20, 40, 0, 0, 0, 50, 0, 0, 0, 0), 50, 2,
         {{27.6, 3, -1}, {12.4, 3, -1}, {32, 25, -1}, {8, 25, -1}, {36.4, 47, -1}, {3.6, 47, -1}}},
        // L = 40, outer width 40 − 20·(50 − Y)/50. The middle pair (one bar in the middle of
        // each wall, Y = 25 below the right wall's top less the cover, 37): 10 and 30. The last
        // pair: the left bar at Y = 47 in the middle of the wall, 5.6; the right one at the
        // cover below the lower right wall's top, y′ = 37, where the wall spans 27.4 to 37.4.
        {"calha", 9, D(20, 10, 20, 0, 0, 30, 10, 10, 0, 0), 50, 2,
         {{27.6, 3, -1}, {12.4, 3, -1}, {10, 25, -1}, {30, 25, -1}, {5.6, 47, -1}, {32.4, 37, -1}}},
        // L = 40, outer width 30 + 10·(40 − Y)/40. First: a bar in the middle of each leg;
        // middle: 4 bars, r = 0.3, p = 0.7 and 0.3 from the outer face 2.5; last: across 30.75.
        {"calha invertida", 10, D(10, 20, 30, 0, 0, 30, 10, 0, 0, 0), 40, 4,
         {{5.375, 3, -1}, {34.625, 3, -1}, {9.5, 20, -1}, {30.5, 20, -1}, {5.5, 20, -1}, {34.5, 20, -1},
          {32.375, 37, -1}, {7.625, 37, -1}}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        CadPurge(dwg, 0);
        auto e = Entrada(2, k.tipo, k.d, 3, k.H);
        e.DiametroBarra = 1;
        const double delta = 3 / k.H;
        e.Barras = Layout({2, k.outras, 2}, {1 - delta, 0.5, delta}, 2, 2, k.outras);
        Desenhar(e);
        Esperar(k.barras);
    }
}

TEST_F(Armada, AnelDeDozeBarras) {
    auto e = Entrada(2, 11, D(40, 20, 0, 0, 0, 0, 0, 0, 0, 0), 3, 40);
    e.DiametroBarra = 1.6;
    // The layout of 12 bars: 7 layers, one bar at the top and one at the bottom.
    const int N = 12, camadas = N / 2 + 1;
    std::vector<std::int16_t> barras(size_t(camadas), 2);
    barras.back() = 1;
    barras.front() = 1;
    e.Barras = Layout(barras, std::vector<double>(size_t(camadas), 0), 1, 1, 2);
    for (int i = 1; i <= camadas; ++i) e.Barras.AnguloCamada[size_t(i)] = (camadas - i) * 6.2831853071794 / N;
    Desenhar(e);
    const auto todas = Todas<cad::Circulo>();
    std::vector<Bar> b;
    for (const cad::Circulo* c : todas)
        if (c->raio < 5) b.push_back({c->centro.x, c->centro.y, 2 * c->raio});
    ASSERT_EQ(b.size(), 12u);
    EXPECT_NEAR(b.front().x, 20, 1e-9);
    EXPECT_NEAR(b.front().y, 3, 1e-9);
    EXPECT_NEAR(b.back().x, 20, 1e-9);
    EXPECT_NEAR(b.back().y, 37, 1e-9);
    for (const Bar& x : b) EXPECT_NEAR(std::hypot(x.x - 20, x.y - 20), 17, 1e-9);
    // 30° apart: every angle a multiple of π/6.
    for (const Bar& x : b) {
        const double a = std::atan2(x.x - 20, x.y - 20) / (Pi / 6);
        EXPECT_NEAR(a, std::round(a), 1e-6);
    }
    // The hole is the last boundary path, after the bars.
    const auto h = Todas<cad::Hachura>();
    ASSERT_EQ(h[0]->caminhos.size(), 14u);
    EXPECT_DOUBLE_EQ(h[0]->caminhos.back().raio, 10);
    // Without a hole, no second outline path.
    CadPurge(dwg, 0);
    e.Secao.b2 = 0;
    Desenhar(e);
    EXPECT_EQ(Todas<cad::Hachura>()[0]->caminhos.size(), 13u);
}

TEST_F(Armada, SemCamadasOuArranjoInvalido) {
    auto e = Entrada(2, 0, D(30, 0, 0, 0, 0, 50, 0, 0, 0, 0), 3, 50);
    e.Barras = Layout({}, {}, 0, 0, 0);
    SecaoArmada s = Desenhar(e);
    EXPECT_TRUE(Barras().empty());
    EXPECT_EQ(Todas<cad::Hachura>()[0]->caminhos.size(), 1u);
    EXPECT_FALSE(s.BarrasSobrepostas);
    CadPurge(dwg, 0);
    e.Arranjo = 5;
    s = Desenhar(e);
    EXPECT_TRUE(Todas<cad::Hachura>().empty());  // no boundary was registered
    EXPECT_EQ(Todas<cad::Retangulo>().size(), 1u);
    EXPECT_FALSE(s.BarrasSobrepostas);
}

// ---- Every shape and arrangement, designed by the engine ------------------------------------

// The section form's designs of the twelve shapes (the engine's stored cases: cover 4, 60 kN·m;
// a trough without h2 and an H without its lower legs besides) in every arrangement each offers
// and, for distributed bars, one to five layers of 3 (first), 2 or 4 (between) and 2 (last) bars:
// the drawing holds exactly the bars the design reports (the form's total-bar box), odd counts
// split between two legs or walls included, and every bar's centre lies inside the concrete of
// the real outline (shape 4 with four layers reported 12 bars and drew 10).
TEST_F(Armada, EveryShapeDrawsTheBarsItReports) {
    struct Forma {
        std::int16_t tipo;
        DimensoesSecao d;
    };
    const Forma formas[] = {
        {0, D(20, 0, 0, 0, 0, 50, 0, 0, 0, 0)},    {1, D(40, 10, 0, 0, 0, 60, 10, 15, 0, 0)},
        {2, D(15, 30, 0, 0, 0, 30, 10, 12, 0, 0)}, {3, D(12, 15, 8, 5, 20, 10, 40, 8, 0, 0)},
        {4, D(20, 30, 60, 0, 0, 40, 12, 0, 0, 0)}, {5, D(20, 30, 60, 0, 0, 20, 10, 10, 0, 0)},
        {6, D(40, 12, 0, 0, 0, 10, 6, 40, 0, 0)},  {7, D(30, 10, 60, 0, 0, 10, 5, 30, 8, 12)},
        {8, D(20, 40, 0, 0, 0, 50, 0, 0, 0, 0)},   {9, D(40, 10, 30, 0, 0, 15, 30, 10, 0, 0)},
        {9, D(40, 10, 30, 0, 0, 15, 0, 10, 0, 0)},  {2, D(15, 30, 0, 0, 0, 0, 10, 12, 0, 0)},
        {10, D(10, 20, 60, 0, 0, 20, 20, 0, 0, 0)}, {11, D(40, 20, 0, 0, 0, 0, 0, 0, 0, 0)},
    };
    int desenhadas = 0;
    for (const Forma& f : formas) {
        const FormaSecao* forma = FormaDaSecao(f.tipo);
        ASSERT_NE(forma, nullptr);
        std::vector<std::int16_t> arranjos = {2};
        if (!forma->Circular && !forma->SoCamadas) arranjos = {0, 1, 2};
        for (const std::int16_t arranjo : arranjos) {
            const bool camadas = arranjo == 2 && !forma->Circular;
            for (int nc = camadas ? 1 : 0; nc <= (camadas ? 5 : 0); ++nc)
                for (const std::int16_t outras : {std::int16_t{2}, std::int16_t{4}}) {
                    if (!camadas && outras != 2) continue;
                    EntradaSecao e;
                    e.TipoSecaoCalculo = f.tipo;
                    e.SecaoConfirmada = f.d;
                    e.Materiais.Fck = 25, e.Materiais.Fyk = 500, e.Materiais.GamaE = 1.4, e.Materiais.GamaC = 1.4;
                    e.Materiais.GamaS = 1.15, e.Materiais.ModuloEs = 210000, e.Materiais.ModuloEc = 25000;
                    e.Materiais.Cobrimento = 4;
                    e.Momento = 60, e.Cortante = 20;
                    e.Arranjo = arranjo;
                    e.Camadas = static_cast<std::int16_t>(nc), e.BarrasPrimeira = 3, e.BarrasUltima = 2;
                    e.BarrasOutras = outras;
                    e.TotBarrasC = 8;
                    e.Ferro1 = 10, e.Estribo = 5, e.Porta = 6.3;
                    ResultadoSecao r;
                    DimensionaSecao(e, FerragemPadrao(), r);
                    if (r.Situacao == SituacaoSecao::NaoDimensionavel) continue;
                    SCOPED_TRACE("shape " + std::to_string(f.tipo) + ", arrangement " + std::to_string(arranjo) +
                                 ", " + std::to_string(nc) + " layers of " + std::to_string(outras));
                    EntradaSecaoArmada a;
                    a.Arranjo = arranjo;
                    a.TipoSecao = a.TipoSecaoCalculo = f.tipo;
                    a.Secao = f.d;
                    a.Cobrimento = 4;
                    a.RelCobrimento = r.Resistencias.RelCobrimento;
                    a.DiametroBarra = r.DiametroBarra;
                    a.AreaAco1 = r.Flexao.AreaAco1, a.AreaAco2 = r.Flexao.AreaAco2;
                    a.Ferro1 = 10;
                    a.Barras = r.Barras;
                    CadPurge(dwg, 0);
                    const SecaoArmada s = Desenhar(a);
                    ++desenhadas;
                    // The bars drawn (the circle's outline is drawn with circles too).
                    std::vector<Bar> b;
                    std::string onde;
                    for (const CadHandle h : s.Barras) {
                        const auto* c = dynamic_cast<const cad::Circulo*>(Entidade(h));
                        ASSERT_NE(c, nullptr);
                        b.push_back({c->centro.x, c->centro.y, 2 * c->raio});
                        onde += "(" + std::to_string(c->centro.x) + ", " + std::to_string(c->centro.y) + ") ";
                    }
                    // Arrangement 0 reports areas, not bars (its rows are drawn as two bars each).
                    if (arranjo != 0) {
                        EXPECT_EQ(static_cast<int>(b.size()), r.Barras.TotalBarras) << onde;
                    }
                    // Inside the concrete: the outer line and, by parity, out of a hole.
                    const ContornoForma k = ContornoDaSecao(f.tipo, f.d);
                    std::vector<std::vector<cad::Ponto>> poligonos(1);
                    for (const PontoSecao& p : k.Externo.ComoPoligono()) poligonos[0].push_back({p.x, p.y});
                    if (k.Interno) {
                        poligonos.emplace_back();
                        for (const PontoSecao& p : k.Interno->ComoPoligono()) poligonos[1].push_back({p.x, p.y});
                    }
                    for (const Bar& x : b) EXPECT_TRUE(cad::DentroParidade(poligonos, {x.x, x.y})) << x.x << ", " << x.y;
                }
        }
    }
    EXPECT_GT(desenhadas, 60);
}
