// The dimensioned section: the drawing unit, each dimension's measured points and line, the
// dimension style sized from the unit, the hatch and its paths, the centroid cross.
#include "desenho_teste.h"
#include "drawings/secao_cotada.h"

using namespace trelvanto;
using namespace trelvanto::teste;

namespace {
DimensoesSecao D(double b1, double b2, double b3, double b4, double b5, double h1, double h2, double h3, double h4,
                 double h5) {
    return {b1, b2, b3, b4, b5, h1, h2, h3, h4, h5};
}
}  // namespace

class Cotada : public DesenhoTeste {
protected:
    // The unit of the drawing just made stays in `e`, as the program's shared state keeps it.
    EstadoDesenho e;
    SecaoCotada Desenhar(std::int16_t tipo, const DimensoesSecao& d, double cx = 0, double cy = 0) {
        SecaoCotada s;
        e.CentroX = cx;
        e.CentroY = cy;
        e.LinhasCruz[0] = e.LinhasCruz[1] = 0;
        DesenharSecaoCotada(e, dwg, 0, tipo, d, 3, 10, s);
        return s;
    }
    std::vector<const cad::Cota*> Cotas() const { return Todas<cad::Cota>(); }
};

TEST_F(Cotada, RetanguloComUnidadeDoDesenho) {
    Desenhar(0, D(20, 0, 0, 0, 0, 50, 0, 0, 0, 0), 10, 25);
    const double u = std::sqrt(1000.0) / 20;  // extents 20 x 50
    EXPECT_NEAR(e.UnidadeDesenho, u, 1e-12);
    const auto c = Cotas();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0]->tipoCota, 1);
    EXPECT_DOUBLE_EQ(c[0]->pontos[0].x, 0);
    EXPECT_DOUBLE_EQ(c[0]->pontos[1].x, 20);
    EXPECT_NEAR(c[0]->pontos[2].y, -2 * u, 1e-12);
    EXPECT_DOUBLE_EQ(c[0]->medida(), 20);
    EXPECT_EQ(c[1]->tipoCota, 2);
    EXPECT_NEAR(c[1]->pontos[2].x, 20 + 2 * u, 1e-12);
    EXPECT_DOUBLE_EQ(c[1]->medida(), 50);
    // The style follows the unit: arrows and text u, extension lines u/2 beyond and off.
    const cad::EstiloCota* e = Doc().estiloCota("Secao");
    ASSERT_TRUE(e);
    EXPECT_NEAR(e->tamanhoSeta, 1.5811, 1e-4);
    EXPECT_NEAR(e->alturaTexto, 1.5811, 1e-4);
    EXPECT_NEAR(e->extensaoAlem, 0.7906, 1e-4);
    EXPECT_NEAR(e->afastamentoExtensao, 0.7906, 1e-4);
    EXPECT_EQ(e->corLinha, 252);
    EXPECT_EQ(e->corExtensao, 252);
    EXPECT_EQ(e->corTexto, 7);
    // The hatch fills the outline on the grey layer; the cross marks the centroid.
    const auto h = Todas<cad::Hachura>();
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0]->camada, "Camada Cinza");
    EXPECT_EQ(h[0]->padrao.nome, "ANSI31");
    EXPECT_EQ(h[0]->caminhos.size(), 1u);
    const auto linhas = Todas<cad::Linha>();
    ASSERT_EQ(linhas.size(), 2u);
    for (const cad::Linha* l : linhas) {
        EXPECT_EQ(l->cor, 242);
        EXPECT_NEAR((l->a.x + l->b.x) / 2, 10, 1e-12);
        EXPECT_NEAR((l->a.y + l->b.y) / 2, 25, 1e-12);
        EXPECT_NEAR(std::hypot(l->b.x - l->a.x, l->b.y - l->a.y), 2 * u, 1e-12);
    }
    for (const cad::Cota* k : c) EXPECT_EQ(k->camada, "Camada Preta");
}

TEST_F(Cotada, AnelComFuroNaHachura) {
    Desenhar(11, D(40, 20, 0, 0, 0, 0, 0, 0, 0, 0), 20, 20);
    EXPECT_NEAR(e.UnidadeDesenho, 2, 1e-12);
    const auto c = Cotas();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_DOUBLE_EQ(c[0]->pontos[0].y, 20);
    EXPECT_DOUBLE_EQ(c[0]->pontos[2].y, -4);
    EXPECT_DOUBLE_EQ(c[1]->pontos[0].x, 10);
    EXPECT_DOUBLE_EQ(c[1]->pontos[1].x, 30);
    EXPECT_DOUBLE_EQ(c[1]->pontos[2].y, 7);
    const auto h = Todas<cad::Hachura>();
    ASSERT_EQ(h.size(), 1u);
    ASSERT_EQ(h[0]->caminhos.size(), 2u);
    EXPECT_TRUE(h[0]->caminhos[1].circulo);
    EXPECT_DOUBLE_EQ(h[0]->caminhos[1].raio, 10);
    EXPECT_FALSE(h[0]->contem(cad::Ponto{20, 20}));  // the hole stays open
    EXPECT_TRUE(h[0]->contem(cad::Ponto{20, 35}));

    CadPurge(dwg, 0);
    Desenhar(11, D(40, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(Cotas().size(), 1u);
    EXPECT_EQ(Todas<cad::Hachura>()[0]->caminhos.size(), 1u);
}

// The dimensions each shape shows, by what they measure, in the order they are made.
TEST_F(Cotada, CotasPorForma) {
    const struct {
        const char* caso;
        std::int16_t tipo;
        DimensoesSecao d;
        std::vector<double> medidas;
    } casos[] = {
        {"caixao", 1, D(40, 10, 0, 0, 0, 60, 12, 8, 0, 0), {40, 60, 10, 10, 8, 12}},
        {"H completo", 2, D(10, 16, 0, 0, 0, 12, 10, 14, 0, 0), {10, 16, 10, 12, 10, 14}},
        {"H sem pernas", 2, D(10, 16, 0, 0, 0, 0, 10, 0, 0, 0), {36, 10}},
        {"I alma", 3, D(0, 12, 0, 0, 0, 0, 40, 0, 0, 0), {12, 40}},
        {"I mesa superior", 3, D(0, 12, 0, 8, 6, 0, 40, 10, 0, 0), {8, 12, 6, 40, 10}},
        {"I mesa inferior", 3, D(7, 12, 9, 0, 0, 10, 40, 0, 0, 0), {7, 12, 9, 10, 40}},
        {"I duas mesas", 3, D(10, 15, 10, 10, 20, 10, 30, 10, 0, 0), {10, 15, 10, 10, 30, 10, 10, 20}},
        {"trapezio topo b2=b3", 4, D(20, 40, 40, 0, 0, 30, 10, 0, 0, 0), {20, 40, 30, 10}},
        {"trapezio topo", 4, D(20, 30, 60, 0, 0, 30, 10, 0, 0, 0), {20, 30, 60, 30, 10}},
        {"trapezios h2=0", 5, D(16, 24, 40, 0, 0, 14, 0, 8, 0, 0), {16, 24, 40, 14, 8}},
        {"I misulas h2=0", 6, D(36, 10, 0, 0, 0, 8, 0, 18, 0, 0), {36, 10, 8, 18, 8}},
        {"I misulas", 6, D(36, 10, 0, 0, 0, 8, 6, 18, 0, 0), {36, 10, 8, 6, 6, 18, 8}},
        {"I assim. iguais", 7, D(30, 30, 30, 0, 0, 8, 6, 16, 6, 6), {30, 8, 6, 6, 16, 6}},
        {"I assim. b3", 7, D(30, 30, 40, 0, 0, 8, 6, 16, 6, 6), {30, 40, 8, 6, 6, 16, 6}},
        {"trapezio b2=b1", 8, D(20, 20, 0, 0, 0, 30, 0, 0, 0, 0), {20, 30}},
        {"trapezio", 8, D(20, 36, 0, 0, 0, 30, 0, 0, 0, 0), {20, 30, 36}},
        {"calha", 9, D(20, 10, 20, 0, 0, 30, 10, 10, 0, 0), {20, 10, 10, 20, 12, 30, 10, 10}},
        {"calha invertida", 10, D(10, 20, 30, 0, 0, 30, 10, 0, 0, 0), {30, 10, 10, 20, 30, 10}},
    };
    for (const auto& k : casos) {
        CadPurge(dwg, 0);
        Desenhar(k.tipo, k.d);
        const auto c = Cotas();
        std::vector<double> m;
        for (const cad::Cota* x : c) m.push_back(std::round(x->medida() * 1e9) / 1e9);
        EXPECT_EQ(m, k.medidas) << k.caso;
    }
}

TEST_F(Cotada, PosicoesQueDependemDaForma) {
    // Shape 3, both flanges, b1 = b4 and b3 = b5: the heights stand on x = b4 + b2 + b5 + 2u.
    Desenhar(3, D(10, 15, 20, 10, 20, 10, 30, 10, 0, 0));
    auto c = Cotas();
    for (int i : {3, 4, 5}) EXPECT_NEAR(c[size_t(i)]->pontos[2].x, 10 + 15 + 20 + 2 * e.UnidadeDesenho, 1e-9);
    EXPECT_DOUBLE_EQ(c[0]->pontos[0].x, 0);  // bottom-left overhang from x = 0
    EXPECT_DOUBLE_EQ(c[6]->pontos[0].x, 0);  // top-left overhang from x = 0
    // Shape 5 with h2 = 0: h1 ends at ((W + b3)/2, h1).
    CadPurge(dwg, 0);
    Desenhar(5, D(16, 24, 40, 0, 0, 14, 0, 8, 0, 0));
    c = Cotas();
    EXPECT_DOUBLE_EQ(c[3]->pontos[1].x, (40 + 40) / 2.0);
    EXPECT_DOUBLE_EQ(c[3]->pontos[1].y, 14);
    // Shape 6 with h2 = 0: the web height is measured on x = (W + b1)/2.
    CadPurge(dwg, 0);
    Desenhar(6, D(36, 10, 0, 0, 0, 8, 0, 18, 0, 0));
    c = Cotas();
    EXPECT_DOUBLE_EQ(c[3]->pontos[0].x, 36);
    EXPECT_DOUBLE_EQ(c[3]->pontos[1].x, 36);
    // Shape 9: the right wall's b2 is dimensioned at the height of the taller left wall.
    CadPurge(dwg, 0);
    Desenhar(9, D(20, 10, 20, 0, 0, 30, 10, 10, 0, 0));
    c = Cotas();
    EXPECT_DOUBLE_EQ(c[2]->pontos[0].x, 40);
    EXPECT_DOUBLE_EQ(c[2]->pontos[0].y, 50);
    EXPECT_NEAR(c[4]->pontos[2].y, 30 - 1.5 * e.UnidadeDesenho, 1e-9);
}

TEST_F(Cotada, CalhaSemLarguraInternaRepetida) {
    // Bi = (2·b2 + b3 − b1)·h1/A + b1 − 2·b2 equals b3 here, so the inner width is not repeated.
    Desenhar(9, D(20, 10, 20, 0, 0, 30, 10, 10, 0, 0));
    const size_t antes = Cotas().size();
    CadPurge(dwg, 0);
    // b1 = 40: Bi = (20 + 20 − 40)·30/50 + 40 − 20 = 20 = b3.
    Desenhar(9, D(40, 10, 20, 0, 0, 30, 10, 10, 0, 0));
    EXPECT_EQ(Cotas().size(), antes - 1);
}

TEST_F(Cotada, FormaForaDaFaixaNaoDesenhaNada) {
    e.UnidadeDesenho = 3.5;
    Desenhar(12, D(20, 0, 0, 0, 0, 50, 0, 0, 0, 0));
    EXPECT_DOUBLE_EQ(e.UnidadeDesenho, 3.5);
    EXPECT_TRUE(Cotas().empty());
    EXPECT_TRUE(Todas<cad::Hachura>().empty());
    EXPECT_EQ(Todas<cad::Linha>().size(), 2u);  // the cross still marks the centroid
}

TEST_F(Cotada, CruzAlternaERedesenhar) {
    Desenhar(0, D(20, 0, 0, 0, 0, 50, 0, 0, 0, 0), 10, 25);
    AlternarMarcaCruz(e, dwg);
    EXPECT_TRUE(Todas<cad::Linha>().empty());
    EXPECT_EQ(e.LinhasCruz[0], 0);
    AlternarMarcaCruz(e, dwg);
    EXPECT_EQ(Todas<cad::Linha>().size(), 2u);
    // Each drawing starts afresh: one cross, whatever was there before.
    Desenhar(0, D(20, 0, 0, 0, 0, 50, 0, 0, 0, 0), 10, 25);
    EXPECT_EQ(Todas<cad::Linha>().size(), 2u);
}
