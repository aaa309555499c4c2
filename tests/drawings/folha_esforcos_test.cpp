// The force-diagram sheet and the beam editor's diagrams read back as entity lists, on beams
// whose forces are known in closed form: a 600 cm simply supported span under 10 kN/m has
// M = qL²/8 = 45 kN·m at mid-span and V = qL/2 = 30 kN at the ends.
#include "desenho_teste.h"
#include "drawings/cliques_folhas.h"
#include "drawings/diagramas_esforcos.h"
#include "engine/viga_esforcos.h"
#include "platform/cad/entidades.h"

#include <QLocale>

#include <algorithm>
#include <map>
#include <tuple>

using namespace trelvanto;
using namespace trelvanto::teste;

namespace {

// The window the sheet is drawn for in these tests: 1200 × 800 pixels, 18000 twips across.
// By hand: th = 18000/2000 = 9, e = 0.15·800/4 = 30, bands 120 / 320 / 240, s = 12,
// kx = 0.9·1200/600 = 1.8 per cm, x0 = 0.05·1200/600 = 0.1.
constexpr TelaFolha kTela{1200, 800, 18000};
constexpr double kx = 1.8, x0 = 0.1, th = 9;
double X(double metros) { return 100 * metros * kx + x0; }

Viga VigaBiapoiada(std::vector<Carga> cargas, double cargaViga = 0) {
    Viga v;
    v.Comprimento = 600;
    v.CargaViga = cargaViga;
    v.Cargas.push_back(Carga{});  // slot 0 is never used
    for (const Carga& c : cargas) v.Cargas.push_back(c);
    v.Materiais.Cobrimento = 2.5;
    v.Bitolas.Ferro1 = 10;
    return v;
}

Carga Laje(double q) { return Carga{0, true, q, 0}; }

class FolhaEsforcosTeste : public DesenhoTeste {
protected:
    void SetUp() override {
        DesenhoTeste::SetUp();
        QLocale::setDefault(QLocale::c());
    }

    FolhaEsforcos Desenhar(const Viga& v) {
        esf = CalculoEsforcos(v);
        EXPECT_EQ(esf.Veredito, VereditoEsforcos::Calculado);
        e.CadDesenho = dwg;
        return DesenharFolhaEsforcos(e, dwg, 0, v, esf, "V1", "Cliente A", kTela);
    }
    std::vector<const cad::Linha*> Ordenadas(std::int32_t dado) const {
        std::vector<const cad::Linha*> r;
        for (auto* l : Todas<cad::Linha>())
            if (l->dadosUsuario == dado) r.push_back(l);
        return r;
    }
    // Diagram outlines: red polylines without width (the arrows have a width).
    std::vector<const cad::Polilinha*> Contornos() const {
        std::vector<const cad::Polilinha*> r;
        for (auto* p : Todas<cad::Polilinha>())
            if (p->cor == 242 && p->largura == 0) r.push_back(p);
        return r;
    }
    std::vector<const cad::Texto*> Textos(const std::string& t) const {
        std::vector<const cad::Texto*> r;
        for (auto* x : Todas<cad::Texto>())
            if (x->texto == t) r.push_back(x);
        return r;
    }
    std::vector<std::string> TextosCotas() const {
        std::vector<std::string> r;
        for (auto* c : Todas<cad::Cota>()) r.push_back(c->texto);
        return r;
    }
    // Every coordinate the drawing holds is a finite number.
    void EsperarFinito() const {
        for (auto* l : Todas<cad::Linha>())
            EXPECT_TRUE(std::isfinite(l->a.x + l->a.y + l->b.x + l->b.y));
        for (auto* p : Todas<cad::Polilinha>()) {
            EXPECT_GE(p->vertices.size(), 2u) << "a polyline of fewer than two vertices";
            for (auto& v : p->vertices) EXPECT_TRUE(std::isfinite(v.x + v.y));
        }
        for (auto* t : Todas<cad::Texto>()) EXPECT_TRUE(std::isfinite(t->insercao.x + t->insercao.y + t->altura));
    }

    EstadoDesenho e;
    EsforcosViga esf;
};

TEST_F(FolhaEsforcosTeste, VaoBiapoiadoSobCargaUniforme) {
    const FolhaEsforcos f = Desenhar(VigaBiapoiada({Laje(10)}));
    ASSERT_TRUE(f.Desenhada);
    EXPECT_EQ(e.ModoDesenho, 4);
    EXPECT_EQ(e.CadAtual, dwg);
    // Scales by hand: kM = 320/45, kV = 240/60 = 4, kF = 0.9·120/(10 + 0 + 30) = 2.7.
    EXPECT_NEAR(f.kM, 320.0 / 45, 1e-9);
    EXPECT_NEAR(f.kV, 4, 1e-9);
    EXPECT_NEAR(f.kF, 2.7, 1e-9);
    EXPECT_NEAR(e.EscalaMomento[1], 320.0 / 45, 1e-9);
    EXPECT_NEAR(e.EscalaCortante[1], 4, 1e-9);
    EXPECT_DOUBLE_EQ(e.AlturaTextoValor[1], th);
    // yB = 3·30 + 320 + 240 + (5 + 30)·2.7 = 744.5; yM = 60 + 240 + 320 = 620; yV = 30 + 120 = 150.
    EXPECT_NEAR(f.yB, 744.5, 1e-9);
    EXPECT_NEAR(f.yM, 620, 1e-9);
    EXPECT_NEAR(f.yV, 150, 1e-9);

    // 41 ordinates of each diagram with their user data; the mid-span moment ordinate is
    // 45·kM = 320 long, below the axis.
    const auto m = Ordenadas(1), v = Ordenadas(2);
    ASSERT_EQ(m.size(), 41u);
    ASSERT_EQ(v.size(), 41u);
    EXPECT_NEAR(m[20]->a.x, X(3.0), 1e-9);
    EXPECT_NEAR(m[20]->b.y, 620 - 320, 1e-9);
    EXPECT_NEAR(v[0]->b.y, 150 + 120, 1e-9);   // +30 kN at the left end
    EXPECT_NEAR(v[40]->b.y, 150 - 120, 1e-9);  // −30 kN at the right end

    // One moment polyline through the 41 records, one shear polyline.
    const auto c = Contornos();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0]->vertices.size(), 41u);
    EXPECT_EQ(c[1]->vertices.size(), 41u);

    // The labels: "45" at mid-span only, "30" at both ends (besides the two reaction values).
    const auto l45 = Textos("45");
    ASSERT_EQ(l45.size(), 1u);
    EXPECT_NEAR(l45[0]->insercao.x, X(3.0), 1e-9);
    EXPECT_NEAR(l45[0]->insercao.y, 300 - 2 * th, 1e-9);
    EXPECT_EQ(l45[0]->camada, "Camada Vermelho Bonito");
    std::vector<double> xs30;
    for (auto* t : Textos("30"))
        if (t->camada == "Camada Vermelho Bonito" && t->angulo != 0) xs30.push_back(t->insercao.x);
    std::sort(xs30.begin(), xs30.end());
    ASSERT_EQ(xs30.size(), 2u);
    EXPECT_NEAR(xs30[0], x0, 1e-9);
    EXPECT_NEAR(xs30[1], X(6.0), 1e-9);
    EXPECT_TRUE(esf.Esforcos[20].RotuloMomento);
    EXPECT_EQ(std::count_if(esf.Esforcos.begin(), esf.Esforcos.end(), [](auto& s) { return s.RotuloMomento; }), 1);

    // 79 load arrows: shafts from the beam line up to the top of the 27-unit load box.
    int setas = 0;
    for (auto* l : Todas<cad::Linha>())
        if (l->a.x == l->b.x && std::fabs(l->a.y - 744.5) < 1e-9 && std::fabs(l->b.y - 771.5) < 1e-9) ++setas;
    EXPECT_EQ(setas, 79);
    EXPECT_EQ(Todas<cad::Retangulo>().size(), 1u);

    // Dimension, reactions and texts.
    EXPECT_EQ(TextosCotas(), std::vector<std::string>{"600"});
    EXPECT_EQ(Textos("q = peso viga + distr = 0 + 10 = 10 kN/m").size(), 1u);
    EXPECT_EQ(Textos("Engaste Esquerdo = 0%").size(), 1u);
    EXPECT_EQ(Textos("Viga: V1 - obra: Cliente A").size(), 1u);
    EXPECT_NEAR(esf.ReacaoEsq, 30, 1e-9);
    EXPECT_NEAR(esf.ReacaoDir, 30, 1e-9);
    EsperarFinito();
}

// Both ends fully fixed under 10 kN/m: −qL²/12 = −30 kN·m at each support, qL²/24 = 15 kN·m at
// mid-span. Each support writes its own moment (the sheet wrote the second one nowhere when both
// carried the same value); the span's value once. "30" is also each end's shear: four in all.
TEST_F(FolhaEsforcosTeste, CadaApoioEngastadoEscreveSeuMomento) {
    Viga v = VigaBiapoiada({Laje(10)});
    v.EngasteEsq = v.EngasteDir = 100;
    ASSERT_TRUE(Desenhar(v).Desenhada);
    EXPECT_NEAR(esf.Esforcos.front().Momento, -30, 1e-9);
    EXPECT_NEAR(esf.Esforcos.back().Momento, -30, 1e-9);
    EXPECT_TRUE(esf.Esforcos.front().RotuloMomento);
    EXPECT_TRUE(esf.Esforcos.back().RotuloMomento);
    EXPECT_TRUE(esf.Esforcos[20].RotuloMomento);
    EXPECT_EQ(std::count_if(esf.Esforcos.begin(), esf.Esforcos.end(), [](auto& s) { return s.RotuloMomento; }), 3);
    // The value labels stand turned a quarter (the reactions, also "30", are level).
    auto rotulos = [&](const std::string& t) {
        const auto todos = Todas<cad::Texto>();
        return std::count_if(todos.begin(), todos.end(), [&](auto* x) { return x->texto == t && x->angulo != 0; });
    };
    EXPECT_EQ(rotulos("30"), 4);
    EXPECT_EQ(rotulos("15"), 1);
    // The editor's diagrams alike (no reactions there).
    CadPurge(dwg, 0);
    ASSERT_TRUE(DesenharDiagramasTramo(e, dwg, 0, v, esf, 0.75));
    EXPECT_EQ(Textos("30").size(), 4u);
    EXPECT_EQ(Textos("15").size(), 1u);
    // One end fixed: its moment at its support, none at the pinned end.
    v.EngasteDir = 0;
    ASSERT_TRUE(Desenhar(v).Desenhada);
    EXPECT_TRUE(esf.Esforcos.front().RotuloMomento);
    EXPECT_FALSE(esf.Esforcos.back().RotuloMomento);
}

// The left end fixed 100 %, the right one pinned, under 10 kN/m over 600 cm: the fixity takes the
// fully fixed end moment, −qL²/12 = −30 kN·m, at the left support only; by statics the reactions
// are qL/2 ± 30/6 = 35 and 25 kN. The support's moment is read at the tip of its ordinate
// (x0, yM + 30·kM): the text nearest that tip is its "30", turned like the value labels; the
// reaction's value stands beside its own arrow's tail, outside the span (it stood under the tail,
// right over the ordinate's tip, and read as the moment there).
TEST_F(FolhaEsforcosTeste, OMomentoDoApoioNaPontaDaOrdenadaEAReacaoJuntoASeta) {
    Viga v = VigaBiapoiada({Laje(10)});
    v.EngasteEsq = 100;
    const FolhaEsforcos f = Desenhar(v);
    ASSERT_TRUE(f.Desenhada);
    ASSERT_NEAR(esf.Esforcos.front().Momento, -30, 1e-9);
    const cad::Ponto ponta{x0, f.yM + 30 * f.kM};
    ASSERT_EQ(esf.Esforcos.front().EntidadeMomento != 0, true);
    const cad::Texto* perto = nullptr;
    double d = 1e300;
    for (const cad::Texto* t : Todas<cad::Texto>()) {
        const double dt = t->distancia(ponta, Doc());
        if (dt < d) d = dt, perto = t;
    }
    ASSERT_TRUE(perto);
    EXPECT_EQ(perto->texto, "30");
    EXPECT_NE(perto->angulo, 0);
    // The reactions: level, outside the span, their box beside the tail of their arrow
    // (yB − 1.1·s − R·kF), the left one left of the support, the right one right of it.
    for (const auto& [texto, R, esquerda] : {std::tuple{"35", 35.0, true}, std::tuple{"25", 25.0, false}}) {
        const cad::Texto* r = nullptr;
        for (const cad::Texto* t : Textos(texto))
            if (t->angulo == 0) r = t;
        ASSERT_TRUE(r) << texto;
        const cad::Caixa k = r->dispor().caixa();
        if (esquerda) EXPECT_LT(k.xmax, x0) << texto;
        else EXPECT_GT(k.xmin, X(6.0)) << texto;
        const double cauda = f.yB - 1.1 * f.s - R * f.kF;
        EXPECT_LE(k.ymin, cauda) << texto;
        EXPECT_GE(k.ymax, cauda) << texto;
    }
}

// A point load standing on a support is at no distance from it: no "0" dimension there, the
// distance to the other support and the span only. Two loads at one place keep their "0"
// between them.
TEST_F(FolhaEsforcosTeste, CargaSobreOApoioSemCotaZero) {
    for (const Carga& c : {Carga{3, true, 40, 0}, Carga{4, true, 40, 0}}) {
        ASSERT_TRUE(Desenhar(VigaBiapoiada({Laje(10), c})).Desenhada);
        EXPECT_EQ(TextosCotas(), (std::vector<std::string>{"600", "600"})) << c.Tipo;
    }
    ASSERT_TRUE(Desenhar(VigaBiapoiada({Laje(10), Carga{3, true, 40, 0}, Carga{4, true, 20, 200}})).Desenhada);
    EXPECT_EQ(TextosCotas(), (std::vector<std::string>{"400", "200", "600"}));
    ASSERT_TRUE(Desenhar(VigaBiapoiada({Laje(10), Carga{3, true, 40, 250}, Carga{4, true, 20, 350}})).Desenhada);
    EXPECT_EQ(TextosCotas(), (std::vector<std::string>{"250", "0", "350", "600"}));
}

TEST_F(FolhaEsforcosTeste, DuasCargasPontuaisEmOrdemInversa) {
    // 30 kN typed first (4 m from the left), 20 kN second (4 m from the right = 2 m).
    const FolhaEsforcos f = Desenhar(VigaBiapoiada({Laje(10), Carga{3, true, 30, 400}, Carga{4, true, 20, 400}}));
    ASSERT_TRUE(f.Desenhada);
    // 41 stations plus two records at each load.
    EXPECT_EQ(Ordenadas(1).size(), 45u);
    EXPECT_EQ(Ordenadas(2).size(), 45u);
    // One moment polyline and three shear stretches: 0-2 m, 2-4 m, 4-6 m.
    const auto c = Contornos();
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[0]->vertices.size(), 45u);
    EXPECT_EQ(c[1]->vertices.size(), 15u);  // stations 0..13 and the left side of the load
    // The dimensions run left to right: 200 / 200 / 200, then the span.
    EXPECT_EQ(TextosCotas(), (std::vector<std::string>{"200", "200", "200", "600"}));
    // Reactions by statics: RL = 30 + 20·4/6 + 30·2/6 = 53.333, RR = 56.667, written in whole
    // kN as the value labels are: "53" and "57", each twice (the reaction and the end shear's
    // label), no three-decimal text.
    EXPECT_EQ(Textos("53").size(), 2u);
    EXPECT_EQ(Textos("57").size(), 2u);
    EXPECT_TRUE(Textos("53.333").empty());
    // The load values stand over their arrows, the left one first.
    const auto t20 = Textos("20"), t30 = Textos("30");
    ASSERT_EQ(t20.size(), 1u);
    ASSERT_EQ(t30.size(), 1u);
    EXPECT_NEAR(t20[0]->insercao.x, X(2.0), 1e-9);
    EXPECT_NEAR(t30[0]->insercao.x, X(4.0), 1e-9);
    EsperarFinito();
}

// Distances typed to the centimetre read as typed: 331 − 325 cm is 6, not 6.00000000000001
// (the positions come back through metres and the sheet's scale).
TEST_F(FolhaEsforcosTeste, DistanciasDasCargasComoDigitadas) {
    const FolhaEsforcos f = Desenhar(VigaBiapoiada({Laje(10), Carga{3, true, 20, 325},
                                                    Carga{4, true, 35, 269}}));
    ASSERT_TRUE(f.Desenhada);
    EXPECT_EQ(TextosCotas(), (std::vector<std::string>{"325", "6", "269", "600"}));
}

TEST_F(FolhaEsforcosTeste, CasosDegeneradosNaoLevamNadaInfinitoAoCad) {
    // No load at all: every moment and shear is 0, nothing carries: both diagrams skipped.
    FolhaEsforcos f = Desenhar(VigaBiapoiada({}));
    EXPECT_TRUE(f.Desenhada);
    EXPECT_FALSE(f.DiagramaMomento);
    EXPECT_FALSE(f.DiagramaCortante);
    EXPECT_TRUE(Ordenadas(1).empty());
    EXPECT_TRUE(Ordenadas(2).empty());
    EXPECT_EQ(Textos("q = peso viga + distr = 0 + 0 = 0 kN/m").size(), 1u);
    EsperarFinito();

    // A point load standing on a station gives three records at one x: the shear stretches
    // are two polylines, never one of a single vertex.
    f = Desenhar(VigaBiapoiada({Carga{3, true, 40, 300}}));
    EXPECT_TRUE(f.DiagramaMomento);
    const auto c = Contornos();
    EXPECT_EQ(c.size(), 3u);
    EXPECT_EQ(TextosCotas(), (std::vector<std::string>{"300", "300", "600"}));
    EsperarFinito();

    // A point load on a support: all moments 0, the shears still drawn.
    f = Desenhar(VigaBiapoiada({Carga{3, true, 40, 0}}));
    EXPECT_FALSE(f.DiagramaMomento);
    EXPECT_TRUE(Ordenadas(1).empty());
    EsperarFinito();

    // Nothing to draw from an analysis that refused the beam.
    EsforcosViga vazio;
    EXPECT_FALSE(DesenharFolhaEsforcos(e, dwg, 0, VigaBiapoiada({}), vazio, "", "", kTela).Desenhada);
}

TEST_F(FolhaEsforcosTeste, CliqueNaOrdenadaRotulaComAEscalaDaFolha) {
    Desenhar(VigaBiapoiada({Laje(10)}));
    e.CadDesenho = dwg;
    const int numero = RegistrarDesenhoModulo(CliquesFolhas({}));
    // Another drawing overwrote the working scales meanwhile; the press restores the sheet's.
    e.EscalaMomento[0] = 99;
    const auto m = Ordenadas(1), v = Ordenadas(2);
    const auto clicar = [&](double x, double y) {
        CadSetCursor(dwg, x, y);
        AoPressionarMousePadrao(e, dwg, 1, x, y);
    };
    // Moment ordinate at 1.5 m: M = 30·1.5 − 5·1.5² = 33.75 → "34".
    clicar(X(1.5), (m[10]->a.y + m[10]->b.y) / 2);
    ASSERT_GT(e.RotuloTemporario, 0);
    const CadHandle primeiro = e.RotuloTemporario;
    auto* t = dynamic_cast<const cad::Texto*>(Entidade(primeiro));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->texto, "34");
    EXPECT_EQ(t->camada, "Camada Vermelho Bonito");  // the locked layer
    // A second pick replaces it: shear at 1.5 m = 30 − 15 = 15.
    clicar(X(1.5), (v[10]->a.y + v[10]->b.y) / 2);
    ASSERT_GT(e.RotuloTemporario, 0);
    EXPECT_EQ(Entidade(primeiro), nullptr);
    EXPECT_EQ(dynamic_cast<const cad::Texto&>(*Entidade(e.RotuloTemporario)).texto, "15");
    // A press on empty space takes the label away.
    const CadHandle segundo = e.RotuloTemporario;
    clicar(-500, -500);
    EXPECT_EQ(e.RotuloTemporario, 0);
    EXPECT_EQ(Entidade(segundo), nullptr);
    RemoverDesenhoModulo(numero);
}

TEST_F(FolhaEsforcosTeste, DiagramasDoEditor) {
    // The editor's own drawing, r = 0.75: kM = 600·0.75/(45·200) = 0.05, kV = 0.0375, the
    // mid-span ordinate reaches −2.25 and the shear axis lies at −2.25 − 1.125 = −3.375.
    const Viga viga = VigaBiapoiada({}, 10);
    esf = CalculoEsforcos(viga);
    ASSERT_TRUE(DesenharDiagramasTramo(e, dwg, 0, viga, esf, 0.75));
    EXPECT_NEAR(e.EscalaMomento[2], 0.05, 1e-12);
    EXPECT_NEAR(e.EscalaCortante[2], 0.0375, 1e-12);
    const auto m = Ordenadas(1), v = Ordenadas(2);
    ASSERT_EQ(m.size(), 41u);
    ASSERT_EQ(v.size(), 41u);
    EXPECT_NEAR(m[20]->b.y, -2.25, 1e-12);
    EXPECT_NEAR(v[0]->a.y, -3.375, 1e-12);
    EXPECT_EQ(Textos("45").size(), 1u);
    EXPECT_EQ(Textos("30").size(), 2u);
    EXPECT_EQ(e.CadAtual, dwg);

    // Fixed ends: the hogging ends rise above the axis (−qL²/12 = −30 against +15 at mid-span);
    // the title goes over them and over their values, crossing nothing drawn.
    Viga fixa = VigaBiapoiada({}, 10);
    fixa.EngasteEsq = fixa.EngasteDir = 100;
    esf = CalculoEsforcos(fixa);
    ASSERT_TRUE(DesenharDiagramasTramo(e, dwg, 0, fixa, esf, 0.75));
    const auto titulos =
        Textos(TituloMomento(fixa.CargaViga, esf.CargaDistribuida, esf.ForcaPontual0, esf.ForcaPontual1).toStdString());
    ASSERT_EQ(titulos.size(), 1u);
    const cad::Caixa ct = titulos[0]->dispor().caixa();
    double topo = 0;
    for (const cad::Linha* l : Ordenadas(1)) topo = std::max({topo, l->a.y, l->b.y});
    EXPECT_GT(topo, 0.5);  // the ends do rise above the axis
    EXPECT_GT(ct.ymin, topo);
    for (const cad::Texto* t : Todas<cad::Texto>()) {
        if (t == titulos[0]) continue;
        const cad::Caixa c = t->dispor().caixa();
        EXPECT_TRUE(c.ymax < ct.ymin || c.ymin > ct.ymax || c.xmax < ct.xmin || c.xmin > ct.xmax) << t->texto;
    }

    // No load: nothing can be scaled, and nothing infinite is drawn.
    esf = CalculoEsforcos(VigaBiapoiada({}));
    EXPECT_FALSE(DesenharDiagramasTramo(e, dwg, 0, VigaBiapoiada({}), esf, 0.75));
    EsperarFinito();
}

}  // namespace
