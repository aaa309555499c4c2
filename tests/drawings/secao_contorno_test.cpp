// The outline of the twelve shapes: vertices in the section frame, the hole, the auxiliary
// widths, and the area and centroid of what is drawn against the engine's section properties.
#include "desenho_teste.h"
#include "drawings/secao_contorno.h"

using namespace trelvanto;
using namespace trelvanto::teste;

namespace {
DimensoesSecao D(double b1, double b2, double b3, double b4, double b5, double h1, double h2, double h3, double h4,
                 double h5) {
    return {b1, b2, b3, b4, b5, h1, h2, h3, h4, h5};
}
}  // namespace

class Contorno : public DesenhoTeste {
protected:
    const cad::Polilinha& Poli(CadHandle h) { return dynamic_cast<const cad::Polilinha&>(*Entidade(h)); }
};

TEST_F(Contorno, RetanguloEHolDoCaixao) {
    ContornoSecao c;
    ASSERT_TRUE(DesenhaContornoSecao(dwg, 0, D(30, 0, 0, 0, 0, 50, 0, 0, 0, 0), c));
    auto& r = dynamic_cast<const cad::Retangulo&>(*Entidade(c.ContornoExterno));
    EXPECT_DOUBLE_EQ(r.centro.x, 15);
    EXPECT_DOUBLE_EQ(r.centro.y, 25);
    EXPECT_DOUBLE_EQ(r.largura, 30);
    EXPECT_DOUBLE_EQ(r.altura, 50);

    ASSERT_TRUE(DesenhaContornoSecao(dwg, 1, D(40, 10, 0, 0, 0, 60, 12, 8, 0, 0), c));
    auto& furo = dynamic_cast<const cad::Retangulo&>(*Entidade(c.ContornoInterno));
    EXPECT_DOUBLE_EQ(furo.centro.x, 20);
    EXPECT_DOUBLE_EQ(furo.centro.y, 32);
    EXPECT_DOUBLE_EQ(furo.largura, 20);
    EXPECT_DOUBLE_EQ(furo.altura, 40);
}

TEST_F(Contorno, CasosDaSecaoI) {
    ContornoSecao c;
    // The web alone.
    DesenhaContornoSecao(dwg, 3, D(5, 12, 5, 5, 5, 0, 40, 0, 0, 0), c);
    EsperarPontos(Poli(c.ContornoExterno).vertices, {{0, 0}, {12, 0}, {12, 40}, {0, 40}});
    // Top flange only: the web starts at b4.
    DesenhaContornoSecao(dwg, 3, D(5, 12, 5, 8, 6, 0, 40, 10, 0, 0), c);
    EsperarPontos(Poli(c.ContornoExterno).vertices,
                  {{8, 0}, {20, 0}, {20, 40}, {26, 40}, {26, 50}, {20, 50}, {8, 50}, {0, 50}, {0, 40}, {8, 40}});
    // Bottom flange only: the web starts at b1.
    DesenhaContornoSecao(dwg, 3, D(7, 12, 9, 8, 6, 10, 40, 0, 0, 0), c);
    EsperarPontos(Poli(c.ContornoExterno).vertices,
                  {{0, 0}, {7, 0}, {19, 0}, {28, 0}, {28, 10}, {19, 10}, {19, 50}, {7, 50}, {7, 10}, {0, 10}});
    // Both flanges with b1 = b4: both start at x = 0.
    DesenhaContornoSecao(dwg, 3, D(10, 15, 10, 10, 20, 10, 30, 10, 0, 0), c);
    const auto& v = Poli(c.ContornoExterno).vertices;
    ASSERT_EQ(v.size(), 16u);
    EXPECT_DOUBLE_EQ(v[0].x, 0);
    EXPECT_DOUBLE_EQ(v[11].x, 0);
    EXPECT_DOUBLE_EQ(v[11].y, 50);
}

TEST_F(Contorno, VerticesDosExemplos) {
    ContornoSecao c;
    DesenhaContornoSecao(dwg, 4, D(20, 30, 60, 0, 0, 30, 10, 0, 0, 0), c);
    EXPECT_DOUBLE_EQ(c.LarguraContorno, 60);
    EXPECT_DOUBLE_EQ(Poli(c.ContornoExterno).vertices[0].x, 20);
    EXPECT_DOUBLE_EQ(Poli(c.ContornoExterno).vertices[1].x, 40);

    DesenhaContornoSecao(dwg, 9, D(20, 10, 20, 0, 0, 30, 10, 10, 0, 0), c);
    EXPECT_DOUBLE_EQ(c.LarguraContorno, 40);
    EXPECT_DOUBLE_EQ(c.LarguraInternaBase, 12);
    EXPECT_DOUBLE_EQ(c.LarguraInternaTopo, 16);
    EXPECT_DOUBLE_EQ(c.AlturaContorno, 50);
    EsperarPontos(Poli(c.ContornoExterno).vertices,
                  {{10, 0}, {30, 0}, {38, 40}, {28, 40}, {26, 30}, {14, 30}, {10, 50}, {0, 50}});

    DesenhaContornoSecao(dwg, 10, D(10, 20, 30, 0, 0, 30, 10, 0, 0, 0), c);
    EXPECT_DOUBLE_EQ(c.LarguraContorno, 40);
    EXPECT_DOUBLE_EQ(c.LarguraInternaBase, 12.5);
    EsperarPontos(Poli(c.ContornoExterno).vertices, {{0, 0}, {10, 0}, {13.75, 30}, {26.25, 30}, {30, 0}, {40, 0},
                                                     {36.25, 30}, {35, 40}, {5, 40}, {3.75, 30}});
}

TEST_F(Contorno, ContagemDeVertices) {
    const struct { std::int16_t tipo; DimensoesSecao d; size_t n; } casos[] = {
        {2, D(10, 16, 0, 0, 0, 12, 10, 12, 0, 0), 16}, {3, D(10, 8, 10, 14, 14, 8, 24, 8, 0, 0), 16},
        {4, D(20, 20, 40, 0, 0, 30, 10, 0, 0, 0), 8},  {5, D(16, 24, 40, 0, 0, 14, 10, 8, 0, 0), 8},
        {6, D(36, 10, 0, 0, 0, 8, 6, 18, 0, 0), 12},   {7, D(30, 10, 40, 0, 0, 8, 6, 16, 6, 6), 12},
        {8, D(20, 36, 0, 0, 0, 30, 0, 0, 0, 0), 4},    {9, D(20, 10, 20, 0, 0, 30, 10, 10, 0, 0), 8},
        {10, D(10, 20, 30, 0, 0, 30, 10, 0, 0, 0), 10},
    };
    for (const auto& k : casos) {
        ContornoSecao c;
        ASSERT_TRUE(DesenhaContornoSecao(dwg, k.tipo, k.d, c));
        const auto& p = Poli(c.ContornoExterno);
        EXPECT_EQ(p.vertices.size(), k.n) << "shape " << k.tipo;
        EXPECT_TRUE(p.fechada);
    }
}

TEST_F(Contorno, CirculoSemFuroEForaDaFaixa) {
    ContornoSecao c;
    c.ContornoInterno = 4242;
    c.LarguraContorno = 7;
    DesenhaContornoSecao(dwg, 11, D(40, 0, 0, 0, 0, 0, 0, 0, 0, 0), c);
    auto& circ = dynamic_cast<const cad::Circulo&>(*Entidade(c.ContornoExterno));
    EXPECT_DOUBLE_EQ(circ.centro.x, 20);
    EXPECT_DOUBLE_EQ(circ.raio, 20);
    EXPECT_EQ(c.ContornoInterno, 4242);  // an earlier value stays
    const int antes = CadCount(dwg);
    const ContornoSecao copia = c;
    for (std::int16_t t : {std::int16_t(12), std::int16_t(-1)}) {
        EXPECT_FALSE(DesenhaContornoSecao(dwg, t, D(40, 0, 0, 0, 0, 40, 0, 0, 0, 0), c));
        EXPECT_EQ(CadCount(dwg), antes);
        EXPECT_EQ(c.ContornoExterno, copia.ContornoExterno);
        EXPECT_EQ(c.LarguraContorno, copia.LarguraContorno);
    }
    // A trough whose widths would divide by zero is not drawn.
    EXPECT_FALSE(DesenhaContornoSecao(dwg, 9, D(20, 10, 20, 0, 0, 30, 0, 0, 0, 0), c));
    EXPECT_EQ(CadCount(dwg), antes);
}

// What the outline encloses is what the engine computes its properties on: area and
// centroid agree for every shape (two independent workings of the same geometry).
TEST_F(Contorno, AreaECentroideConferemComAsPropriedades) {
    const struct { std::int16_t tipo; DimensoesSecao d; } casos[] = {
        {0, D(20, 0, 0, 0, 0, 50, 0, 0, 0, 0)},          {1, D(40, 8, 0, 0, 0, 60, 10, 8, 0, 0)},
        {2, D(10, 16, 0, 0, 0, 12, 10, 14, 0, 0)},       {3, D(10, 8, 12, 14, 6, 8, 24, 10, 0, 0)},
        {3, D(10, 8, 12, 0, 0, 8, 24, 0, 0, 0)},          {3, D(0, 8, 0, 14, 6, 0, 24, 10, 0, 0)},
        {4, D(20, 24, 40, 0, 0, 30, 10, 0, 0, 0)},       {5, D(16, 24, 40, 0, 0, 14, 10, 8, 0, 0)},
        {6, D(36, 10, 0, 0, 0, 8, 6, 18, 0, 0)},         {7, D(30, 10, 40, 0, 0, 8, 6, 16, 6, 6)},
        {8, D(20, 36, 0, 0, 0, 30, 0, 0, 0, 0)},         {9, D(20, 10, 20, 0, 0, 30, 10, 10, 0, 0)},
        {10, D(10, 20, 30, 0, 0, 30, 10, 0, 0, 0)},      {11, D(40, 20, 0, 0, 0, 0, 0, 0, 0, 0)},
    };
    for (const auto& k : casos) {
        CadPurge(dwg, 0);
        ContornoSecao c;
        ASSERT_TRUE(DesenhaContornoSecao(dwg, k.tipo, k.d, c));
        Figura f;
        auto somar = [&](CadHandle h, double sinal) {
            const cad::Entidade* e = Entidade(h);
            if (auto* p = dynamic_cast<const cad::Polilinha*>(e)) Acumular(f, p->vertices, sinal);
            else if (auto* r = dynamic_cast<const cad::Retangulo*>(e)) Acumular(f, r->vertices(), sinal);
            else if (auto* ci = dynamic_cast<const cad::Circulo*>(e)) AcumularCirculo(f, ci->centro.x, ci->centro.y, ci->raio, sinal);
        };
        somar(c.ContornoExterno, 1);
        if (k.tipo == 1 || (k.tipo == 11 && k.d.b2 != 0)) somar(c.ContornoInterno, -1);
        Secao s;
        s.TipoSecaoCalculo = k.tipo;
        s.SecaoConfirmada = k.d;
        PropriedadesGeometricas p;
        PropriedadesSecao(s, p);
        EXPECT_NEAR(f.area, p.AreaSecao, 1e-6 * p.AreaSecao) << "shape " << k.tipo;
        EXPECT_NEAR(f.cx, p.CentroX, 1e-6) << "shape " << k.tipo;
        EXPECT_NEAR(f.cy, p.CentroY, 1e-6) << "shape " << k.tipo;
    }
}
