// The shape catalogue against itself: the properties of every shape must be those of its own
// outline polygon (shoelace area, centroid and second moment), over hand-picked sections and
// many random ones, and no shape may read a dimension it has no box for.
#include "engine/catalogo_secoes.h"
#include "secao_poligonos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

using namespace trelvanto;

namespace {

teste::Poligono Pontos(const LacoContorno& l) {
    teste::Poligono p;
    for (const PontoSecao& v : l.ComoPoligono(20000)) p.push_back({v.x, v.y});
    return p;
}

// The outline as pieces: the outer line adds, the hole is cut away.
teste::Forma FormaDoContorno(const ContornoForma& c) {
    teste::Forma f{{Pontos(c.Externo), 1.0}};
    if (c.Interno) f.push_back({Pontos(*c.Interno), -1.0});
    return f;
}

DimensoesSecao Dim(double b1, double b2, double b3, double b4, double b5, double h1, double h2, double h3,
                   double h4 = 0, double h5 = 0) {
    DimensoesSecao d;
    d.b1 = b1; d.b2 = b2; d.b3 = b3; d.b4 = b4; d.b5 = b5;
    d.h1 = h1; d.h2 = h2; d.h3 = h3; d.h4 = h4; d.h5 = h5;
    return d;
}

// Properties against the outline's integrals; a message names the section on failure.
void ComparaComContorno(std::int16_t tipo, const DimensoesSecao& d) {
    SCOPED_TRACE(::testing::Message() << "shape " << tipo << ": b " << d.b1 << " " << d.b2 << " " << d.b3 << " "
                                      << d.b4 << " " << d.b5 << ", h " << d.h1 << " " << d.h2 << " " << d.h3 << " "
                                      << d.h4 << " " << d.h5);
    Secao s;
    s.TipoSecaoCalculo = tipo;
    s.SecaoConfirmada = d;
    PropriedadesGeometricas g;
    PropriedadesSecao(s, g);
    const ContornoForma c = ContornoDaSecao(tipo, d);
    ASSERT_TRUE(c.Desenhavel);
    const teste::Integrais i = teste::Integra(FormaDoContorno(c));
    // The circle is a 20000-sided polygon here.
    const double tol = FormaCircularSecao(tipo) ? 1e-7 : 1e-10;
    EXPECT_NEAR(g.AreaSecao, i.A, tol * i.A);
    EXPECT_NEAR(g.CentroX, i.Cx(), tol * g.AlturaCalculo);
    EXPECT_NEAR(g.CentroY, i.Cy(), tol * g.AlturaCalculo);
    EXPECT_NEAR(g.InerciaSecao, i.Ic(), tol * i.Ic());
    // The outline spans the overall height, and shapes 4 to 10 its largest width from x = 0.
    const teste::Forma f = FormaDoContorno(c);
    double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
    for (const auto& p : f.front().p) {
        xmin = std::min(xmin, p.x); xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y); ymax = std::max(ymax, p.y);
    }
    EXPECT_NEAR(ymin, 0.0, 1e-9);
    EXPECT_NEAR(ymax - ymin, g.AlturaCalculo, 1e-9 * g.AlturaCalculo);
    EXPECT_NEAR(xmin, 0.0, 1e-9 * (xmax - xmin));
    if (c.LarguraContorno) {
        EXPECT_EQ(*c.LarguraContorno, g.LarguraMaxima);
        EXPECT_LE(xmax - xmin, g.LarguraMaxima * (1 + 1e-12));
        // The trough's right wall stops h3 below the top, so its outline may end short of W.
        if (tipo != 9) {
            EXPECT_NEAR(xmax - xmin, g.LarguraMaxima, 1e-9 * g.LarguraMaxima);
        }
    }
    // The compression profile stacks to the same height, area and centroid.
    const PerfilSecao perfil = MontaPerfil(tipo, d);
    EXPECT_NEAR(perfil.AlturaSecao, g.AlturaCalculo, 1e-10 * g.AlturaCalculo);
    EXPECT_NEAR(perfil.AreaSecao, g.AreaSecao, 1e-10 * g.AreaSecao);
    EXPECT_NEAR(perfil.CentroY, g.CentroY, 1e-10 * g.AlturaCalculo);
}

TEST(CatalogoSecoes, PropriedadesSaoAsDoContornoDeCadaForma) {
    const struct {
        std::int16_t tipo;
        DimensoesSecao d;
    } casos[] = {
        {0, Dim(20, 0, 0, 0, 0, 50, 0, 0)},
        {1, Dim(40, 10, 0, 0, 0, 60, 10, 15)},
        {2, Dim(15, 30, 0, 0, 0, 30, 10, 12)},
        {2, Dim(15, 30, 0, 0, 0, 0, 10, 12)},        // no legs below the bridge
        {3, Dim(12, 15, 8, 5, 20, 10, 40, 8)},       // bottom flange overhangs further
        {3, Dim(5, 15, 8, 12, 20, 10, 40, 8)},       // top flange overhangs further
        {3, Dim(7, 15, 7, 20, 20, 0, 40, 10)},       // T
        {3, Dim(20, 15, 20, 7, 7, 10, 40, 0)},       // inverted T
        {3, Dim(7, 15, 7, 9, 9, 0, 40, 0)},          // the web alone
        {4, Dim(20, 30, 60, 0, 0, 40, 12, 0)},
        {5, Dim(20, 30, 60, 0, 0, 20, 10, 10)},
        {6, Dim(40, 12, 0, 0, 0, 10, 6, 40)},
        {7, Dim(30, 10, 60, 0, 0, 10, 5, 30, 8, 12)},
        {7, Dim(30, 70, 20, 0, 0, 10, 5, 30, 8, 12)}, // the middle level is the widest
        {8, Dim(20, 40, 0, 0, 0, 50, 0, 0)},
        {9, Dim(40, 10, 30, 0, 0, 15, 30, 10)},
        {9, Dim(60, 8, 30, 0, 0, 12, 25, 15)},
        {9, Dim(40, 10, 30, 0, 0, 15, 30, 0)},       // both walls as high
        {10, Dim(10, 20, 60, 0, 0, 20, 20, 0)},
        {11, Dim(40, 20, 0, 0, 0, 0, 0, 0)},
        {11, Dim(40, 0, 0, 0, 0, 0, 0, 0)},
    };
    for (const auto& c : casos) ComparaComContorno(c.tipo, c.d);
}

// Random sections of every shape that pass the shape's checks and whose outline does not cross
// itself (inner widths of the troughs not negative).
DimensoesSecao Aleatoria(std::mt19937_64& g, std::int16_t tipo) {
    std::uniform_real_distribution<double> u(2, 80);
    std::uniform_int_distribution<int> zero(0, 5);
    for (;;) {
        DimensoesSecao d = Dim(u(g), u(g), u(g), u(g), u(g), u(g), u(g), u(g), u(g), u(g));
        // Optional dimensions are sometimes left out.
        for (double* p : {&d.b1, &d.b3, &d.b4, &d.b5, &d.h1, &d.h2, &d.h3, &d.h4})
            if (zero(g) == 0) *p = 0;
        if (VerificaForma(tipo, d)) continue;
        if (tipo == 9) {
            const ContornoForma c = ContornoDaSecao(tipo, d);
            if (!c.Desenhavel || *c.LarguraInternaBase < 0 || *c.LarguraInternaTopo < 0) continue;
        }
        return d;
    }
}

TEST(CatalogoSecoes, PropriedadesSaoAsDoContornoEmSecoesAleatorias) {
    std::mt19937_64 g(12);
    for (std::int16_t tipo = 0; tipo < NumeroFormasSecao; ++tipo)
        for (int n = 0; n < 200; ++n) ComparaComContorno(tipo, Aleatoria(g, tipo));
}

// A dimension without a box on the form must change nothing a shape computes or draws.
TEST(CatalogoSecoes, FormaNaoLeDimensaoSemCaixa) {
    std::mt19937_64 g(7);
    for (std::int16_t tipo = 0; tipo < NumeroFormasSecao; ++tipo) {
        const FormaSecao& f = *FormaDaSecao(tipo);
        for (Dimensao k : f.Necessarias) EXPECT_TRUE(f.Usadas >> unsigned(k) & 1u) << "shape " << tipo;
        const DimensoesSecao d = Aleatoria(g, tipo);
        for (int k = 0; k < NumeroDimensoes; ++k) {
            if (f.Usadas >> k & 1u) continue;
            DimensoesSecao outra = d;
            double* campos[] = {&outra.b1, &outra.b2, &outra.b3, &outra.b4, &outra.b5,
                                &outra.h1, &outra.h2, &outra.h3, &outra.h4, &outra.h5};
            *campos[k] += 17.25;
            Secao s1, s2;
            s1.TipoSecaoCalculo = s2.TipoSecaoCalculo = tipo;
            s1.SecaoConfirmada = d;
            s2.SecaoConfirmada = outra;
            PropriedadesGeometricas p1, p2;
            PropriedadesSecao(s1, p1);
            PropriedadesSecao(s2, p2);
            SCOPED_TRACE(::testing::Message() << "shape " << tipo << ", dimension " << k);
            EXPECT_EQ(p1.AreaSecao, p2.AreaSecao);
            EXPECT_EQ(p1.CentroX, p2.CentroX);
            EXPECT_EQ(p1.CentroY, p2.CentroY);
            EXPECT_EQ(p1.InerciaSecao, p2.InerciaSecao);
            EXPECT_EQ(p1.LarguraAlma, p2.LarguraAlma);
            const ContornoForma c1 = ContornoDaSecao(tipo, d), c2 = ContornoDaSecao(tipo, outra);
            const auto v1 = c1.Externo.ComoPoligono(), v2 = c2.Externo.ComoPoligono();
            ASSERT_EQ(v1.size(), v2.size());
            for (std::size_t i = 0; i < v1.size(); ++i) {
                EXPECT_EQ(v1[i].x, v2[i].x);
                EXPECT_EQ(v1[i].y, v2[i].y);
            }
            EXPECT_EQ(VerificaForma(tipo, d).Falha, VerificaForma(tipo, outra).Falha);
        }
    }
}

TEST(CatalogoSecoes, MascarasDasCaixasDoFormulario) {
    // b1..b5, h1..h5, then the arrangements 0..2; the circle takes b1, b2 and arrangement 2.
    const char* esperadas[] = {"1000010000111", "1100011100111", "1100011100111", "1111111100111",
                               "1110011000111", "1110011100111", "1100011100111", "1110011111111",
                               "1100010000111", "1110011100111", "1110011000111", "1100000000001"};
    for (std::int16_t tipo = 0; tipo < NumeroFormasSecao; ++tipo)
        EXPECT_STREQ(MascaraSecaoDireto(tipo), esperadas[tipo]) << "shape " << tipo;
    EXPECT_STREQ(MascaraSecaoDireto(12), "");
    EXPECT_STREQ(MascaraSecaoDireto(-1), "");
}

TEST(CatalogoSecoes, VerificacoesNaOrdemDaTabela) {
    const struct {
        std::int16_t tipo;
        DimensoesSecao d;
        FalhaForma falha;
        Dimensao foco;
    } casos[] = {
        {0, Dim(0, 0, 0, 0, 0, 0, 0, 0), FalhaForma::DimensaoAusente, Dimensao::b1},
        {1, Dim(20, 10, 0, 0, 0, 50, 10, 10), FalhaForma::AlmasLargas, Dimensao::b2},
        {1, Dim(20, 9.9, 0, 0, 0, 50, 10, 10), FalhaForma::Nenhuma, Dimensao::b1},
        {1, Dim(20, 5, 0, 0, 0, 50, 20, 30), FalhaForma::MesasAltas, Dimensao::h2},
        {2, Dim(20, 20, 0, 0, 0, 0, 10, 0), FalhaForma::SemPernas, Dimensao::h1},
        {3, Dim(0, 15, 0, 0, 0, 0, 40, 0), FalhaForma::Nenhuma, Dimensao::b1},
        {7, Dim(30, 10, 60, 0, 0, 10, 0, 30, 0, 0), FalhaForma::DimensaoAusente, Dimensao::h5},
        {8, Dim(0, 0, 0, 0, 0, 40, 0, 0), FalhaForma::SemLarguras, Dimensao::b1},
        {9, Dim(40, 10, 30, 0, 0, 10, 0, 0), FalhaForma::CalhaSemParedes, Dimensao::h3},
        {9, Dim(40, 30, 10, 0, 0, 10, 10, 10), FalhaForma::CalhaFechada, Dimensao::h1},
        {10, Dim(30, 10, 20, 0, 0, 30, 10, 0), FalhaForma::EntalheFechado, Dimensao::h2},
        {10, Dim(0, 10, 20, 0, 0, 30, 10, 0), FalhaForma::SemPernasCalha, Dimensao::b1},
        {11, Dim(40, 0, 0, 0, 0, 0, 0, 0), FalhaForma::Nenhuma, Dimensao::b1},
        {11, Dim(40, 40, 0, 0, 0, 0, 0, 0), FalhaForma::FuroMaior, Dimensao::b2},
        {12, Dim(0, 0, 0, 0, 0, 0, 0, 0), FalhaForma::Nenhuma, Dimensao::b1},
    };
    for (const auto& c : casos) {
        const VerificacaoForma v = VerificaForma(c.tipo, c.d);
        EXPECT_EQ(v.Falha, c.falha) << "shape " << c.tipo;
        if (c.falha != FalhaForma::Nenhuma) {
            EXPECT_EQ(v.Foco, c.foco) << "shape " << c.tipo;
        }
    }
}

TEST(CatalogoSecoes, ForaDoCatalogoNadaSeDesenha) {
    EXPECT_EQ(FormaDaSecao(-1), nullptr);
    EXPECT_EQ(FormaDaSecao(12), nullptr);
    EXPECT_FALSE(ContornoDaSecao(12, Dim(20, 0, 0, 0, 0, 50, 0, 0)).Desenhavel);
    // Troughs whose inner widths would divide by a zero height have no outline.
    EXPECT_FALSE(ContornoDaSecao(9, Dim(40, 10, 30, 0, 0, 10, 0, 0)).Desenhavel);
    EXPECT_FALSE(ContornoDaSecao(10, Dim(10, 20, 60, 0, 0, 0, 0, 0)).Desenhavel);
}

}  // namespace
