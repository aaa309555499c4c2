// The layer-count and material checks on their own: the rows of the layer table in their
// order (a matching row ends the search), the layouts the drawings could not place, the
// bounds, and what the design divides by.
#include "section/validacao_secao.h"
#include "foundation/numeros.h"

#include "foundation/ambiente.h"
#include "engine/barras.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include <cmath>

using namespace trelvanto;

namespace {
ContagemBarras C(std::int16_t tipo, DimensoesSecao d, int camadas, int primeira, int ultima, int outras, int circ = 0) {
    ContagemBarras c;
    c.Arranjo = 2;
    c.TipoSecao = tipo;
    c.Secao = d;
    c.Camadas = camadas;
    c.BarrasPrimeira = primeira;
    c.BarrasUltima = ultima;
    c.BarrasOutras = outras;
    c.TotBarrasC = circ;
    c.Cobrimento = 3;
    return c;
}
const DimensoesSecao Ret{30, 0, 0, 0, 0, 50, 0, 0, 0, 0};
const DimensoesSecao Hs{20, 30, 0, 0, 0, 20, 20, 20, 0, 0};
const DimensoesSecao Calha{20, 10, 20, 0, 0, 30, 10, 10, 0, 0};

std::string Resultado(const ContagemBarras& c) {
    const auto f = ValidarArranjo(c);
    return f ? (f->Texto + "/" + f->Titulo + " " + f->Foco).toStdString() : "ok";
}
}  // namespace

TEST(ValidarArranjo, LinhasDaTabela) {
    const struct { const char* caso; ContagemBarras c; const char* esperado; } casos[] = {
        {"retangulo bom", C(0, Ret, 3, 4, 2, 2), "ok"},
        {"circulo sem barras", C(11, {40}, 0, 0, 0, 0, 0), "4802/042 TextoP(0)"},
        {"circulo de uma", C(11, {40}, 0, 0, 0, 0, 1), "4802/042 TextoP(0)"},
        {"circulo de duas", C(11, {40}, 0, 0, 0, 0, 2), "ok"},
        {"sem camadas", C(0, Ret, 0, 4, 4, 0), "4818/046 TextoP(1)"},
        {"primeira vazia", C(0, Ret, 2, 0, 4, 0), "4818/050 TextoP(2)"},
        {"caixao outras impar mesmo com 2 camadas", C(1, {40, 10, 0, 0, 0, 60, 10, 10}, 2, 4, 4, 3), "4806/054 TextoP(4)"},
        {"H sem h1, ultima impar", C(2, {20, 30, 0, 0, 0, 0, 20, 20}, 2, 4, 3, 0), "4806/064 TextoP(3)"},
        {"H sem h3, primeira impar", C(2, {20, 30, 0, 0, 0, 20, 20, 0}, 2, 3, 4, 0), "4806/064 TextoP(2)"},
        {"H sem h3, ultima impar passa", C(2, {20, 30, 0, 0, 0, 20, 20, 0}, 2, 4, 3, 0), "ok"},
        {"H completo, primeira impar", C(2, Hs, 2, 3, 4, 0), "4806/064 TextoP(2)"},
        {"H meio impar", C(2, Hs, 3, 4, 4, 3), "4806/064 TextoP(4)"},
        {"calha ultima impar", C(9, Calha, 2, 2, 3, 0), "4806/736 TextoP(3)"},
        {"calha meio impar", C(9, Calha, 3, 2, 2, 1), "4806/736 TextoP(4)"},
        {"calha sem h2", C(9, {20, 10, 20, 0, 0, 30, 0, 10}, 2, 2, 2, 0), "738/736 TextoH(1)"},
        {"calha sem h2 de uma camada", C(9, {20, 10, 20, 0, 0, 30, 0, 10}, 1, 2, 0, 0), "ok"},
        {"calha meio acima da parede", C(9, Calha, 6, 2, 2, 2), "740/736 TextoP(1)"},
        {"calha meio abaixo da parede", C(9, Calha, 3, 2, 2, 2), "ok"},
        {"calha invertida primeira impar", C(10, {10, 20, 30, 0, 0, 30, 10}, 2, 3, 2, 0), "4806/066 TextoP(2)"},
        {"calha invertida outras impar", C(10, {10, 20, 30, 0, 0, 30, 10}, 2, 2, 2, 1), "4806/066 TextoP(4)"},
        {"cinquenta camadas", C(0, Ret, 50, 2, 2, 2), "ok"},
        {"cinquenta e uma", C(0, Ret, 51, 2, 2, 2), "4808/744 TextoP(1)"},
        {"quinhentas barras", C(0, Ret, 50, 2, 18, 10), "ok"},
        {"quinhentas e duas", C(0, Ret, 50, 2, 20, 10), "4808/744 TextoP(5)"},
        {"camada de 501", C(0, Ret, 2, 501, 0, 0), "4808/744 TextoP(2)"},
        {"negativa", C(0, Ret, 2, 4, -2, 0), "4804/050 TextoP(3)"},
    };
    for (const auto& k : casos) EXPECT_EQ(Resultado(k.c), k.esperado) << k.caso;
}

TEST(ValidarArranjo, ArranjosZeroEUmNaoVerificam) {
    for (std::int16_t a : {std::int16_t(0), std::int16_t(1)}) {
        ContagemBarras c = C(2, Hs, 0, 0, 3, 3);
        c.Arranjo = a;
        EXPECT_EQ(Resultado(c), "ok");
    }
}

TEST(ValidarMateriais, OQueOCalculoDivide) {
    Materiais m;
    EXPECT_FALSE(ValidarMateriais(m, 50, 0, 5));
    const struct { const char* caso; void (*mudar)(Materiais&); double altura; std::int16_t peca; double estribo; const char* foco; } casos[] = {
        {"fck", [](Materiais& x) { x.Fck = 0; }, 50, 0, 5, "TextoD(6)"},
        {"fyk", [](Materiais& x) { x.Fyk = -1; }, 50, 0, 5, "TextoD(7)"},
        {"gama E", [](Materiais& x) { x.GamaE = 0; }, 50, 0, 5, "TextoD(16)"},
        {"gama C", [](Materiais& x) { x.GamaC = 0; }, 50, 0, 5, "TextoD(17)"},
        {"gama S", [](Materiais& x) { x.GamaS = 0; }, 50, 0, 5, "TextoD(18)"},
        {"Es", [](Materiais& x) { x.ModuloEs = 0; }, 50, 0, 5, "TextoD(19)"},
        {"cobrimento zero", [](Materiais& x) { x.Cobrimento = 0; }, 50, 0, 5, "TextoD(20)"},
        {"cobrimento metade", [](Materiais& x) { x.Cobrimento = 25; }, 50, 0, 5, "TextoD(20)"},
        {"viga sem estribo", [](Materiais&) {}, 50, 0, 0, "Combo(0)"},
    };
    for (const auto& k : casos) {
        Materiais x;
        k.mudar(x);
        const auto f = ValidarMateriais(x, k.altura, k.peca, k.estribo);
        ASSERT_TRUE(f) << k.caso;
        EXPECT_EQ(f->Foco.toStdString(), k.foco) << k.caso;
    }
    // A column needs no stirrup for its design; a cover just under half the height passes.
    EXPECT_FALSE(ValidarMateriais(m, 50, 1, 0));
    m.Cobrimento = 24.99;
    EXPECT_FALSE(ValidarMateriais(m, 50, 0, 5));
}

// The ranges the engine accepts, checked before the design with the box to correct; the
// message names the box by its caption (Messages/620) and the range (Messages/766).
TEST(ValidarFaixas, MesmasFaixasDoMotor) {
    const struct { const char* caso; void (*mudar)(Materiais&); const char* foco; const char* de; const char* ate; } casos[] = {
        {"gama S 32767", [](Materiais& x) { x.GamaS = 32767; }, "TextoD(18)", "1", "3"},
        {"fck 15", [](Materiais& x) { x.Fck = 15; }, "TextoD(6)", "20", "50"},
        {"fck 60", [](Materiais& x) { x.Fck = 60; }, "TextoD(6)", "20", "50"},
        {"gama E 0.9", [](Materiais& x) { x.GamaE = 0.9; }, "TextoD(16)", "1", "3"},
        {"fyk 6000", [](Materiais& x) { x.Fyk = 6000; }, "TextoD(7)", "250", "600"},
        {"Es 1e308", [](Materiais& x) { x.ModuloEs = 1e308; }, "TextoD(19)", "100000", "300000"},
    };
    for (const auto& k : casos) {
        Materiais x;
        k.mudar(x);
        const auto f = ValidarMateriais(x, 50, 0, 5);
        ASSERT_TRUE(f) << k.caso;
        EXPECT_EQ(f->Texto.toStdString(), "620") << k.caso;
        EXPECT_EQ(f->Titulo.toStdString(), "768") << k.caso;
        EXPECT_EQ(f->Foco.toStdString(), k.foco) << k.caso;
        EXPECT_EQ(f->Valor, LegendaDaCaixa(f->Foco)) << k.caso;
        EXPECT_FALSE(f->Valor.isEmpty()) << k.caso;
        EXPECT_TRUE(f->Faixa) << k.caso;
        EXPECT_EQ(TextoNumero(f->Minimo).toStdString(), k.de) << k.caso;
        EXPECT_EQ(TextoNumero(f->Maximo).toStdString(), k.ate) << k.caso;
    }
    DimensoesSecao d = Ret;
    d.h1 = 1e103;
    auto f = ValidarSecao(0, d);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Foco.toStdString(), "TextoH(0)");
    EXPECT_EQ(f->Texto.toStdString(), "620");
    EXPECT_EQ(f->Valor.toStdString(), "h1");
    d = Ret;
    d.b3 = 0.5;  // a box the rectangle hides: never read, so never refused (the user cannot reach it)
    d.h4 = 1e103;
    EXPECT_FALSE(ValidarSecao(0, d));
    d.b1 = 0.5;  // the same value in a box it shows
    f = ValidarSecao(0, d);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Foco.toStdString(), "TextoB(0)");
    EXPECT_FALSE(ValidarSecao(0, DimensoesSecao{1, 0, 0, 0, 0, 10000, 0, 0, 0, 0}));

    EXPECT_FALSE(ValidarEsforcos(999999, -999999, 0));
    f = ValidarEsforcos(0, 0, -1e6);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Foco.toStdString(), "TextoE(2)");
    f = ValidarEsforcos(1e308, 0, 0);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Foco.toStdString(), "TextoE(0)");
}

TEST(ValidarBitolas, SoAsDaTabela) {
    const TabelaFerragem t = FerragemPadrao();
    EXPECT_FALSE(ValidarBitolas(t, 10, 12.5, 5, 6.3));
    EXPECT_FALSE(ValidarBitolas(t, 0, 0, 5, 0));  // nothing chosen is nothing to look up
    const struct { const char* caso; double f1, f2, e, p; const char* foco; const char* valor; } casos[] = {
        {"primeira barra", 11, 12.5, 5, 6.3, "Lista(1)", "11"},
        {"segunda barra", 10, 14, 5, 6.3, "Lista(1)", "14"},
        {"estribo", 10, 0, 7, 6.3, "Combo(0)", "7"},
        {"porta-estribo", 10, 0, 5, 9, "Combo(1)", "9"},
    };
    for (const auto& k : casos) {
        const auto f = ValidarBitolas(t, k.f1, k.f2, k.e, k.p);
        ASSERT_TRUE(f) << k.caso;
        EXPECT_EQ(f->Texto.toStdString(), "4810") << k.caso;
        EXPECT_EQ(f->Titulo.toStdString(), "764") << k.caso;
        EXPECT_EQ(f->Foco.toStdString(), k.foco) << k.caso;
        EXPECT_EQ(f->Valor.toStdString(), k.valor) << k.caso;
    }
}

// A column at least 14 cm in its least thickness and 360 cm² in area; a beam is not asked. An
// I whose 12 cm web stands between 40 × 15 flanges (1560 cm²) is refused like a 12 × 40.
TEST(ValidarPilar, DimensoesMinimas) {
    auto ret = [](double b, double h) {
        DimensoesSecao d;
        d.b1 = b, d.h1 = h;
        return d;
    };
    auto f = ValidarPilar(1, 0, ret(12, 40), 480);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Texto.toStdString(), "850");
    EXPECT_EQ(f->Foco.toStdString(), "TextoB(0)");
    EXPECT_TRUE(ValidarPilar(1, 0, ret(14, 25), 350));
    EXPECT_FALSE(ValidarPilar(1, 0, ret(15, 24), 360));
    EXPECT_FALSE(ValidarPilar(0, 0, ret(12, 40), 480));
    DimensoesSecao i;
    i.b1 = i.b3 = i.b4 = i.b5 = 14, i.b2 = 12, i.h1 = i.h3 = 15, i.h2 = 30;
    EXPECT_TRUE(ValidarPilar(1, 3, i, 2 * 40 * 15 + 12 * 30));
    i.b2 = 14;
    EXPECT_FALSE(ValidarPilar(1, 3, i, 2 * 42 * 15 + 14 * 30));
}

TEST(ValidarFaixaDimensoes, DeUmCentimetroACemMetros) {
    // Each dimension the shape's mask shows is 0 (left to the shape's own tests) or lies
    // between 1 cm and 10000 cm, both ends allowed; the message names the box.
    const char* retangulo = "1000010000111";
    const char* caixao = "1100011100111";
    const char* perfilI = "1111111100111";
    const char* anel = "1100000000001";
    const struct { const char* caso; const char* mascara; DimensoesSecao d; const char* esperado; } casos[] = {
        {"retangulo 20 x 50", retangulo, {20, 0, 0, 0, 0, 50}, "ok"},
        {"nas duas pontas", retangulo, {1, 0, 0, 0, 0, 10000}, "ok"},
        {"b1 de 1e20", retangulo, {1e20, 0, 0, 0, 0, 50}, "794/796 TextoB(0) b1"},
        {"h1 de 100 m e 1 cm", retangulo, {20, 0, 0, 0, 0, 10000.01}, "794/796 TextoH(0) h1"},
        {"b1 de meio centimetro", retangulo, {0.5, 0, 0, 0, 0, 50}, "794/796 TextoB(0) b1"},
        {"negativa de uma linha gravada", retangulo, {20, 0, 0, 0, 0, -50}, "794/796 TextoH(0) h1"},
        {"zero fica para a forma", retangulo, {0, 0, 0, 0, 0, 50}, "ok"},
        {"oculta nao conta", retangulo, {20, 0.1, 0, 0, 0, 50, 1e9}, "ok"},
        {"parede de caixao fina", caixao, {40, 0.5, 0, 0, 0, 60, 10, 10}, "794/796 TextoB(1) b2"},
        {"mesa de I ausente", perfilI, {0, 20, 0, 0, 0, 0, 40, 10}, "ok"},
        {"aba de I enorme", perfilI, {10, 20, 10, 2e6, 0, 10, 40, 10}, "794/796 TextoB(3) b4"},
        {"h3 de I", perfilI, {10, 20, 10, 0, 0, 10, 40, 0.2}, "794/796 TextoH(2) h3"},
        {"anel macico", anel, {40, 0}, "ok"},
        {"furo de meio centimetro", anel, {40, 0.5}, "794/796 TextoB(1) b2"},
        {"nao numero", retangulo, {std::nan(""), 0, 0, 0, 0, 50}, "794/796 TextoB(0) b1"},
    };
    for (const auto& c : casos) {
        const auto f = ValidarFaixaDimensoes(c.mascara, c.d);
        const std::string r = f ? (f->Texto + "/" + f->Titulo + " " + f->Foco + " " + f->Valor).toStdString() : "ok";
        EXPECT_EQ(r, c.esperado) << c.caso;
    }
}

TEST(ValidarCaixasContagem, CaixaVaziaNaoConta) {
    std::array<bool, 6> vazias{};
    EXPECT_FALSE(ValidarCaixasContagem(2, 0, vazias));
    // The layer boxes the rectangle's design reads; the total follows from them.
    for (int i = 1; i <= 4; ++i) {
        vazias = {};
        vazias[std::size_t(i)] = true;
        const auto f = ValidarCaixasContagem(2, 0, vazias);
        ASSERT_TRUE(f) << i;
        EXPECT_EQ(f->Texto, "790");
        EXPECT_EQ(f->Titulo, "792");
        EXPECT_EQ(f->Foco, QStringLiteral("TextoP(%1)").arg(i));
    }
    vazias = {};
    vazias[5] = true;
    EXPECT_FALSE(ValidarCaixasContagem(2, 0, vazias));
    // The circle reads its own box only; the other arrangements read none.
    vazias = {false, true, true, true, true, true};
    EXPECT_FALSE(ValidarCaixasContagem(2, 11, vazias));
    vazias = {true, false, false, false, false, false};
    const auto f = ValidarCaixasContagem(2, 11, vazias);
    ASSERT_TRUE(f);
    EXPECT_EQ((f->Texto + "/" + f->Titulo + " " + f->Foco).toStdString(), "4802/042 TextoP(0)");
    vazias.fill(true);
    EXPECT_FALSE(ValidarCaixasContagem(0, 0, vazias));
    EXPECT_FALSE(ValidarCaixasContagem(1, 0, vazias));
}

// Every message of the geometry step opens under a title, never under the text of another
// message: the broken consistency rules (walls or legs that cross, flanges too wide, a missing
// pair of heights or widths) share the title of the missing-dimension message.
TEST(ValidarSecao, MensagensEmParesDeTextoETitulo) {
    const struct { const char* caso; std::int16_t tipo; DimensoesSecao d; const char* esperado; } casos[] = {
        {"retangulo sem b1", 0, {0, 0, 0, 0, 0, 50}, "4800/002 TextoB(0)"},
        {"caixao paredes largas", 1, {20, 10, 0, 0, 0, 50, 10, 10}, "012/002 TextoB(1)"},
        {"caixao lajes espessas", 1, {20, 5, 0, 0, 0, 50, 20, 30}, "014/002 TextoH(1)"},
        {"H sem pernas", 2, {10, 10, 0, 0, 0, 0, 20, 0}, "060/002 TextoH(0)"},
        {"trapezio sem larguras", 8, {0, 0, 0, 0, 0, 40}, "011/002 TextoB(0)"},
        {"calha sem h2 nem h3", 9, {20, 10, 20, 0, 0, 30, 0, 0}, "010/002 TextoH(2)"},
        // 10 - (60 + 10 - 40) * 20 / 30 = -10 < 0
        {"calha paredes cruzadas", 9, {40, 30, 10, 0, 0, 10, 10, 10}, "004/002 TextoH(0)"},
        // 10 - (60 + 10 - 20) * 30 / 40 = -27.5 < 0
        {"calha invertida pernas cruzadas", 10, {30, 10, 20, 0, 0, 30, 10}, "008/002 TextoH(1)"},
        {"anel com furo maior", 11, {40, 40}, "724/726 TextoB(1)"},
    };
    std::set<std::string> textos, titulos;
    for (const auto& k : casos) {
        const auto f = ValidarSecao(k.tipo, k.d);
        ASSERT_TRUE(f) << k.caso;
        EXPECT_EQ((f->Texto + "/" + f->Titulo + " " + f->Foco).toStdString(), k.esperado) << k.caso;
        textos.insert(f->Texto.toStdString());
        titulos.insert(f->Titulo.toStdString());
    }
    for (const auto& t : titulos) EXPECT_EQ(textos.count(t), 0u) << "title key " << t << " is also a message text";
}

// One of each refusal the checks make, in the language in use.
std::vector<FalhaEntrada> TodasAsRecusas() {
    std::vector<FalhaEntrada> falhas;
    auto juntar = [&falhas](std::optional<FalhaEntrada> f) {
        EXPECT_TRUE(f);
        if (f) falhas.push_back(*f);
    };
    const std::pair<std::int16_t, DimensoesSecao> secoes[] = {
        {0, {0, 0, 0, 0, 0, 50}},          {1, {20, 10, 0, 0, 0, 50, 10, 10}}, {1, {20, 5, 0, 0, 0, 50, 20, 30}},
        {2, {10, 10, 0, 0, 0, 0, 20, 0}},  {8, {0, 0, 0, 0, 0, 40}},           {9, {20, 10, 20, 0, 0, 30, 0, 0}},
        {9, {40, 30, 10, 0, 0, 10, 10, 10}}, {10, {30, 10, 20, 0, 0, 30, 10}}, {10, {0, 20, 30, 0, 0, 30, 10}},
        {11, {40, 40}},                    {0, {20, 0, 0, 0, 0, 1e103}}};
    for (const auto& [tipo, d] : secoes) juntar(ValidarSecao(tipo, d));
    juntar(ValidarFaixaDimensoes("1100011100111", DimensoesSecao{40, 1e5, 0, 0, 0, 60, 10, 10}));
    juntar(ValidarCaixasContagem(2, 0, {false, false, false, true, false, false}));
    juntar(ValidarCaixasContagem(2, 11, {true, false, false, false, false, false}));
    for (const ContagemBarras& c : {C(11, {40}, 0, 0, 0, 0, 1), C(11, {40}, 0, 0, 0, 0, 501), C(0, Ret, 0, 4, 4, 0),
                                    C(0, Ret, 2, 0, 4, 0), C(2, Hs, 3, 4, 4, 3), C(9, Calha, 3, 2, 2, 1),
                                    C(9, {20, 10, 20, 0, 0, 30, 0, 10}, 2, 2, 2, 0), C(9, Calha, 6, 2, 2, 2),
                                    C(0, Ret, 51, 2, 2, 2), C(0, Ret, 2, 501, 0, 0), C(0, Ret, 50, 2, 20, 10),
                                    C(0, Ret, 2, 4, -2, 0)})
        juntar(ValidarArranjo(c));
    const TabelaFerragem t = FerragemPadrao();
    juntar(ValidarBitolas(t, 11, 0, 5, 6.3));
    juntar(ValidarBitolas(t, 10, 0, 7, 6.3));
    juntar(ValidarBitolas(t, 10, 0, 5, 9));
    void (*mudancas[])(Materiais&) = {
        [](Materiais& x) { x.Fck = 0; },        [](Materiais& x) { x.Fyk = -1; },   [](Materiais& x) { x.GamaE = 0; },
        [](Materiais& x) { x.GamaC = 0; },      [](Materiais& x) { x.GamaS = 0; },  [](Materiais& x) { x.ModuloEs = 0; },
        [](Materiais& x) { x.Cobrimento = 0; }, [](Materiais& x) { x.Fck = 60; },   [](Materiais& x) { x.Fyk = 6000; },
        [](Materiais& x) { x.GamaC = 5; },      [](Materiais& x) { x.ModuloEs = 1e308; },
    };
    for (auto mudar : mudancas) {
        Materiais m;
        mudar(m);
        juntar(ValidarMateriais(m, 50, 0, 5));
    }
    juntar(ValidarMateriais(Materiais{}, 50, 0, 0));
    juntar(ValidarEsforcos(1e7, 0, 0));
    juntar(ValidarEsforcos(0, -1e7, 0));
    juntar(ValidarEsforcos(0, 0, 1e7));
    return falhas;
}

// Every refusal of the checks names the box it focuses, by the caption the form shows beside
// it, in Portuguese and in English. (The area that is not positive and the column below its
// least size are refusals of the section as a whole, sent to b1 as its first box.)
TEST(Recusas, CadaUmaNomeiaSuaCaixa) {
    const QString fontes = qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + "/resources/";
    std::vector<QString> portugues;
    for (const char* arquivo : {"Default.lng", "Language/English.lng"}) {
        QTemporaryDir pasta;
        ASSERT_TRUE(QFile::copy(fontes + arquivo, pasta.filePath("Default.lng")));
        DefinirPasta(pasta.path());
        const std::vector<FalhaEntrada> falhas = TodasAsRecusas();
        EXPECT_EQ(falhas.size(), 44u);
        for (std::size_t i = 0; i < falhas.size(); ++i) {
            const FalhaEntrada& f = falhas[i];
            const QString legenda = LegendaDaCaixa(f.Foco);
            const QString texto = TextoDaFalha(f);
            SCOPED_TRACE((f.Texto + " " + f.Foco + " | " + texto).toStdString());
            ASSERT_FALSE(legenda.isEmpty());
            EXPECT_TRUE(texto.contains(legenda, Qt::CaseInsensitive)) << legenda.toStdString();
            EXPECT_FALSE(texto.contains(u'%') || texto.contains(QStringLiteral("/013")));
            if (portugues.size() < falhas.size()) portugues.push_back(texto);
            else EXPECT_NE(texto, portugues[i]);
        }
    }
    DefinirPasta(QString());
}

// The moment box takes no minus: its hover help tells how a hogging moment is designed, on the
// section entered turned over, shape by shape. Each twin it names is checked here against the
// solver's own turned-over profile of the shape as entered (MontaPerfil with `invertida`):
// the concrete block's force and moment at every depth, the area, the second moment and the
// centroid at H − y are the same, so the design of M on the twin is the design of −M on the
// shape. Figures, in cm: unequal parts everywhere, so that a swap missed shows.
TEST(MomentoNegativo, CadaFormaViradaComoAAjudaDiz) {
    using D = DimensoesSecao;
    const struct {
        const char* caso;
        std::int16_t tipo;
        D d;
        std::int16_t tipoVirada;
        D virada;
    } casos[] = {
        {"rectangle", 0, D{20, 0, 0, 0, 0, 50}, 0, D{20, 0, 0, 0, 0, 50}},
        {"box: h2 and h3 swapped", 1, D{40, 8, 0, 0, 0, 60, 10, 15}, 1, D{40, 8, 0, 0, 0, 60, 15, 10}},
        {"H: h1 and h3 swapped", 2, D{12, 20, 0, 0, 0, 10, 15, 25}, 2, D{12, 20, 0, 0, 0, 25, 15, 10}},
        {"I: b1/b4, b3/b5, h1/h3 swapped", 3, D{10, 15, 12, 30, 25, 12, 40, 8}, 3, D{30, 15, 25, 10, 12, 8, 40, 12}},
        {"T: its flange to the bottom", 3, D{0, 15, 0, 30, 25, 0, 40, 8}, 3, D{30, 15, 25, 0, 0, 8, 40, 0}},
        {"I with haunches: as it is", 6, D{40, 15, 0, 0, 0, 10, 6, 30}, 6, D{40, 15, 0, 0, 0, 10, 6, 30}},
        {"unequal I with haunches: b1/b3, h1/h5, h2/h4 swapped", 7, D{40, 15, 60, 0, 0, 10, 6, 30, 9, 12}, 7,
         D{60, 15, 40, 0, 0, 12, 9, 30, 6, 10}},
        {"trapezoid: b1 and b2 swapped", 8, D{20, 35, 0, 0, 0, 50}, 8, D{35, 20, 0, 0, 0, 50}},
        {"rectangle with trapezoid to double trapezoid", 4, D{30, 22, 50, 0, 0, 40, 12}, 5,
         D{50, 22, 30, 0, 0, 12, 0, 40}},
        {"double trapezoid (h2 = 0) to rectangle with trapezoid", 5, D{50, 22, 30, 0, 0, 12, 0, 40}, 4,
         D{30, 22, 50, 0, 0, 40, 12}},
        {"trough (h3 = 0) to inverted trough", 9, D{40, 10, 30, 0, 0, 12, 35, 0}, 10, D{10, 30, 40, 0, 0, 35, 12}},
        {"inverted trough to trough (h3 = 0)", 10, D{10, 30, 40, 0, 0, 35, 12}, 9, D{40, 10, 30, 0, 0, 12, 35, 0}},
        {"circle", 11, D{40, 20}, 11, D{40, 20}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Secao s, t;
        s.TipoSecaoCalculo = c.tipo, s.SecaoConfirmada = c.d;
        t.TipoSecaoCalculo = c.tipoVirada, t.SecaoConfirmada = c.virada;
        PropriedadesGeometricas ps, pt;
        PropriedadesSecao(s, ps);
        PropriedadesSecao(t, pt);
        ASSERT_GT(ps.AreaSecao, 0.0);
        EXPECT_NEAR(pt.AlturaCalculo, ps.AlturaCalculo, 1e-9);
        EXPECT_NEAR(pt.AreaSecao, ps.AreaSecao, 1e-9 * ps.AreaSecao);
        EXPECT_NEAR(pt.InerciaSecao, ps.InerciaSecao, 1e-9 * ps.InerciaSecao);
        EXPECT_NEAR(pt.CentroY, ps.AlturaCalculo - ps.CentroY, 1e-9 * ps.AlturaCalculo);
        const PerfilSecao virado = MontaPerfil(c.tipo, c.d, true), twin = MontaPerfil(c.tipoVirada, c.virada, false);
        for (double xi = 0.05; xi < 1.4; xi += 0.05) {
            const ResultanteCompressao a = ResultanteConcreto(virado, xi), b = ResultanteConcreto(twin, xi);
            EXPECT_NEAR(b.ForcaConcreto, a.ForcaConcreto, 1e-9) << xi;
            EXPECT_NEAR(b.MomentoConcreto, a.MomentoConcreto, 1e-9) << xi;
        }
    }
}
