// Geometry of the twelve shapes and the concrete compression block, checked against the same
// outlines drawn as polygons and integrated independently (secao_poligonos.h).
#include "engine/secao_projeto.h"
#include "secao_poligonos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

using namespace trelvanto;
using teste::Forma;
using teste::Integrais;

namespace {

struct Caso {
    std::string nome;
    std::int16_t tipo;
    DimensoesSecao d;
    // Hand values from the shape table: overall height, design width, web width.
    double H, largura, alma;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

DimensoesSecao Dim(double b1, double b2, double b3, double b4, double b5, double h1, double h2,
                   double h3, double h4 = 0, double h5 = 0) {
    DimensoesSecao d;
    d.b1 = b1; d.b2 = b2; d.b3 = b3; d.b4 = b4; d.b5 = b5;
    d.h1 = h1; d.h2 = h2; d.h3 = h3; d.h4 = h4; d.h5 = h5;
    return d;
}

const std::vector<Caso>& Casos() {
    static const std::vector<Caso> casos = {
        {"retangulo", 0, Dim(20, 0, 0, 0, 0, 50, 0, 0), 50, 20, 20},
        {"caixao", 1, Dim(40, 10, 0, 0, 0, 60, 10, 15), 60, 40, 20},
        {"duas_pernas", 2, Dim(15, 30, 0, 0, 0, 30, 10, 12), 52, 60, 30},
        {"I_b1_maior", 3, Dim(12, 15, 8, 5, 20, 10, 40, 8), 58, 35, 15},
        {"I_b4_maior", 3, Dim(5, 15, 8, 12, 20, 10, 40, 8), 58, 28, 15},
        {"T_mesa_em_cima", 3, Dim(7, 15, 7, 20, 20, 0, 40, 10), 50, 29, 15},
        {"T_invertido", 3, Dim(20, 15, 20, 7, 7, 10, 40, 0), 50, 55, 15},
        {"so_alma", 3, Dim(7, 15, 7, 9, 9, 0, 40, 0), 40, 29, 15},
        // The shear width is the least width of the outline (NBR 6118 17.4.1.1).
        {"retangulo_trapezio", 4, Dim(20, 30, 60, 0, 0, 40, 12, 0), 52, 20, 20},
        {"alma_sob_mesa_larga", 4, Dim(20, 80, 80, 0, 0, 50, 10, 0), 60, 20, 20},
        {"cintura_estreita", 5, Dim(60, 20, 40, 0, 0, 20, 10, 10), 40, 60, 20},
        {"trapezio_fino_em_cima", 8, Dim(40, 20, 0, 0, 0, 50, 0, 0), 50, 40, 20},
        {"dois_trapezios", 5, Dim(20, 30, 60, 0, 0, 20, 10, 10), 40, 20, 20},
        {"I_simetrico_misulas", 6, Dim(40, 12, 0, 0, 0, 10, 6, 40), 72, 40, 12},
        {"I_geral_misulas", 7, Dim(30, 10, 60, 0, 0, 10, 5, 30, 8, 12), 65, 30, 10},
        // A flange narrower than the web gives the shear width (the web's b2 is 30 in both).
        {"mesas_estreitas", 6, Dim(15, 30, 0, 0, 0, 10, 0, 30), 50, 15, 15},
        {"mesa_inferior_estreita", 7, Dim(15, 30, 30, 0, 0, 10, 0, 30, 0, 10), 50, 15, 15},
        {"mesa_superior_estreita", 7, Dim(30, 30, 12, 0, 0, 10, 0, 30, 0, 10), 50, 30, 12},
        {"entalhe_laje_estreita", 10, Dim(15, 10, 25, 0, 0, 20, 20, 0), 40, 40, 25},
        {"trapezio", 8, Dim(20, 40, 0, 0, 0, 50, 0, 0), 50, 20, 20},
        // Over h3 the higher wall stands alone: b2, not the two walls' 2·b2.
        {"calha", 9, Dim(40, 10, 30, 0, 0, 15, 30, 10), 55, 40, 10},
        {"calha_base_larga", 9, Dim(60, 8, 30, 0, 0, 12, 25, 15), 52, 60, 8},
        {"calha_paredes_iguais", 9, Dim(60, 8, 30, 0, 0, 12, 25, 0), 37, 60, 16},
        {"entalhe", 10, Dim(10, 20, 60, 0, 0, 20, 20, 0), 40, 40, 20},
        {"anel", 11, Dim(40, 20, 0, 0, 0, 0, 0, 0), 40, 40, 20},
        {"circulo", 11, Dim(40, 0, 0, 0, 0, 0, 0, 0), 40, 40, 40},
    };
    return casos;
}

class Geometria : public ::testing::TestWithParam<Caso> {};

TEST_P(Geometria, PropriedadesIguaisAsDoContornoIntegrado) {
    const Caso& c = GetParam();
    Secao s;
    s.TipoSecaoCalculo = c.tipo;
    s.SecaoConfirmada = c.d;
    PropriedadesGeometricas g;
    PropriedadesSecao(s, g);
    const Integrais i = teste::Integra(teste::Contorno(c.tipo, c.d));
    // The circle is a 20000-sided polygon here and uses the program's π in the engine.
    const double tol = c.tipo == 11 ? 1e-7 : 1e-10;
    EXPECT_NEAR(g.AreaSecao, i.A, tol * i.A);
    EXPECT_NEAR(g.CentroY, i.Cy(), tol * c.H);
    EXPECT_NEAR(g.CentroX, i.Cx(), tol * c.H);
    EXPECT_NEAR(g.InerciaSecao, i.Ic(), tol * i.Ic());
    EXPECT_DOUBLE_EQ(g.AlturaCalculo, c.H);
    EXPECT_DOUBLE_EQ(g.LarguraCalculo, c.largura);
    EXPECT_DOUBLE_EQ(g.LarguraAlma, c.alma);
    EXPECT_EQ(g.AlturaSecao, g.AlturaCalculo);
    EXPECT_EQ(g.LarguraSecao, g.LarguraCalculo);
}

// The block of depth 0.8·ξ·H (the whole height beyond ξ = 1.25), compressed from the top face
// or, turned over, from the bottom face, against the clipped polygons.
TEST_P(Geometria, BlocoDeCompressaoIgualAoDoContornoRecortado) {
    const Caso& c = GetParam();
    const Forma f = teste::Contorno(c.tipo, c.d);
    const double tol = c.tipo == 11 ? 1e-7 : 1e-11;
    for (bool invertida : {false, true}) {
        const PerfilSecao perfil = MontaPerfil(c.tipo, c.d, invertida);
        EXPECT_NEAR(perfil.AlturaSecao, c.H, 1e-12);
        for (double xi : {-0.3, 0.0, 0.04, 0.13, 0.3, 0.5, 0.77, 1.0, 1.2, 1.25, 1.3, 40.0, XiInfinito}) {
            const double r = xi > 1.25 ? 1.0 : std::clamp(0.8 * xi, 0.0, 1.0);
            const teste::Bloco esperado = teste::BlocoPoligonal(f, c.H, r * c.H, invertida);
            const ResultanteCompressao obtido = ResultanteConcreto(perfil, xi);
            SCOPED_TRACE("xi = " + std::to_string(xi) + (invertida ? " turned over" : ""));
            EXPECT_NEAR(obtido.ForcaConcreto, esperado.forca, tol);
            EXPECT_NEAR(obtido.MomentoConcreto, esperado.momento, tol);
            EXPECT_NEAR(obtido.ProfundidadeBloco, r * c.H, 1e-12);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DozeFormas, Geometria, ::testing::ValuesIn(Casos()),
                         [](const auto& info) { return info.param.nome; });

TEST(Geometria, RetanguloEmFormaFechada) {
    // Rectangle: Fc = 0.8ξ and Mc = 0.8ξ · 0.4ξ = 0.32ξ² up to ξ = 1.25.
    const PerfilSecao p = MontaPerfil(0, Dim(20, 0, 0, 0, 0, 50, 0, 0));
    const ResultanteCompressao r = ResultanteConcreto(p, 0.5);
    EXPECT_NEAR(r.ForcaConcreto, 0.4, 1e-15);
    EXPECT_NEAR(r.MomentoConcreto, 0.08, 1e-15);
    const ResultanteCompressao cheio = ResultanteConcreto(p, XiInfinito);
    EXPECT_DOUBLE_EQ(cheio.ForcaConcreto, 1.0);
    EXPECT_DOUBLE_EQ(cheio.MomentoConcreto, 0.5);
}

TEST(Geometria, CirculoMacicoComBlocoAteOCentro) {
    // r = 0.5: half the disc; its centroid lies 4R/(3π) above the centre, so the moment about
    // the top face over A·D is 0.5 · (R − 4R/(3π)) / (2R) = 0.25 − 1/(3π).
    const PerfilSecao p = MontaPerfil(11, Dim(40, 0, 0, 0, 0, 0, 0, 0));
    const ResultanteCompressao r = ResultanteConcreto(p, 0.625);
    EXPECT_NEAR(r.ForcaConcreto, 0.5, 1e-13);
    EXPECT_NEAR(r.MomentoConcreto, 0.25 - 1.0 / (3.0 * std::numbers::pi), 1e-13);
    EXPECT_NEAR(r.ProfundidadeBloco, 20.0, 1e-12);
    // A block of a quarter of the diameter (r = 0.25): segment of half-angle θ = π/3,
    // area R²(θ − sinθcosθ) = R²(π/3 − √3/4), centroid 2R·sin³θ/(3(θ − sinθcosθ)) from the centre.
    const double th = std::numbers::pi / 3, s = std::sin(th), R = 20;
    const double segmento = R * R * (th - s * std::cos(th));
    const double centro = 2 * R * s * s * s / (3 * (th - s * std::cos(th)));
    const double area = std::numbers::pi * R * R;
    const ResultanteCompressao q = ResultanteConcreto(p, 0.25 / 0.8);
    EXPECT_NEAR(q.ForcaConcreto, segmento / area, 1e-13);
    EXPECT_NEAR(q.MomentoConcreto, segmento * (R - centro) / (area * 2 * R), 1e-13);
}

TEST(Geometria, FormasNoveEDezGuardamALarguraDerivadaEmSecaoEntrada) {
    // Shape 9: b4 = (h1/H)·(2·b2 + b3 − b1) + b1 − 2·b2 = (15/55)·10 + 20 = 22.7272…
    Secao s;
    s.TipoSecaoCalculo = 9;
    s.SecaoConfirmada = Dim(40, 10, 30, 99, 0, 15, 30, 10);
    s.SecaoEntrada = Dim(1, 1, 1, 1, 1, 1, 1, 1);
    PropriedadesGeometricas g;
    PropriedadesSecao(s, g);
    EXPECT_NEAR(s.SecaoEntrada.b4, 15.0 / 55.0 * 10.0 + 20.0, 1e-12);
    EXPECT_EQ(s.SecaoConfirmada.b4, 99);
    EXPECT_EQ(s.SecaoEntrada.h1, 15);  // the typed values were overwritten by the confirmed ones
    // Shape 10: b4 = b2 − (2·b1 + b2 − b3)·h1/(h1 + h2) = 20 + 20·0.5 = 30.
    s.TipoSecaoCalculo = 10;
    s.SecaoConfirmada = Dim(10, 20, 60, 7, 0, 20, 20, 0);
    PropriedadesSecao(s, g);
    EXPECT_NEAR(s.SecaoEntrada.b4, 30.0, 1e-12);
    EXPECT_EQ(s.SecaoConfirmada.b4, 7);
}

TEST(Geometria, LarguraMaximaSoMudaNasFormasQuatroADez) {
    Secao s;
    PropriedadesGeometricas g;
    g.LarguraMaxima = 123;
    s.TipoSecaoCalculo = 0;
    s.SecaoConfirmada = Dim(20, 0, 0, 0, 0, 50, 0, 0);
    PropriedadesSecao(s, g);
    EXPECT_EQ(g.LarguraMaxima, 123);
    s.TipoSecaoCalculo = 10;
    s.SecaoConfirmada = Dim(10, 20, 60, 0, 0, 20, 20, 0);
    PropriedadesSecao(s, g);
    EXPECT_EQ(g.LarguraMaxima, 60);
}

}  // namespace
