// The layer-count and material checks on their own: the rows of the layer table in their
// order (a matching row ends the search), the layouts the drawings could not place, the
// bounds, and what the design divides by.
#include "section/validacao_secao.h"

#include <gtest/gtest.h>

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
        {"circulo sem barras", C(11, {40}, 0, 0, 0, 0, 0), "040/042 TextoP(0)"},
        {"circulo de uma", C(11, {40}, 0, 0, 0, 0, 1), "040/042 TextoP(0)"},
        {"circulo de duas", C(11, {40}, 0, 0, 0, 0, 2), "ok"},
        {"sem camadas", C(0, Ret, 0, 4, 4, 0), "044/046 TextoP(1)"},
        {"primeira vazia", C(0, Ret, 2, 0, 4, 0), "048/050 TextoP(2)"},
        {"caixao outras impar mesmo com 2 camadas", C(1, {40, 10, 0, 0, 0, 60, 10, 10}, 2, 4, 4, 3), "052/054 TextoP(4)"},
        {"H sem h1, ultima impar", C(2, {20, 30, 0, 0, 0, 0, 20, 20}, 2, 4, 3, 0), "052/064 TextoP(3)"},
        {"H sem h3, primeira impar", C(2, {20, 30, 0, 0, 0, 20, 20, 0}, 2, 3, 4, 0), "052/064 TextoP(2)"},
        {"H sem h3, ultima impar passa", C(2, {20, 30, 0, 0, 0, 20, 20, 0}, 2, 4, 3, 0), "ok"},
        {"H completo, primeira impar", C(2, Hs, 2, 3, 4, 0), "052/064 TextoP(2)"},
        {"H meio impar", C(2, Hs, 3, 4, 4, 3), "052/064 TextoP(4)"},
        {"calha ultima impar", C(9, Calha, 2, 2, 3, 0), "052/736 TextoP(3)"},
        {"calha meio impar", C(9, Calha, 3, 2, 2, 1), "053/736 TextoP(4)"},
        {"calha sem h2", C(9, {20, 10, 20, 0, 0, 30, 0, 10}, 2, 2, 2, 0), "738/736 TextoH(1)"},
        {"calha sem h2 de uma camada", C(9, {20, 10, 20, 0, 0, 30, 0, 10}, 1, 2, 0, 0), "ok"},
        {"calha meio acima da parede", C(9, Calha, 6, 2, 2, 2), "740/736 TextoP(1)"},
        {"calha meio abaixo da parede", C(9, Calha, 3, 2, 2, 2), "ok"},
        {"calha invertida primeira impar", C(10, {10, 20, 30, 0, 0, 30, 10}, 2, 3, 2, 0), "052/066 TextoP(2)"},
        {"calha invertida outras impar", C(10, {10, 20, 30, 0, 0, 30, 10}, 2, 2, 2, 1), "053/066 TextoP(4)"},
        {"cinquenta camadas", C(0, Ret, 50, 2, 2, 2), "ok"},
        {"cinquenta e uma", C(0, Ret, 51, 2, 2, 2), "742/744 TextoP(1)"},
        {"quinhentas barras", C(0, Ret, 50, 2, 18, 10), "ok"},
        {"quinhentas e duas", C(0, Ret, 50, 2, 20, 10), "746/744 TextoP(5)"},
        {"camada de 501", C(0, Ret, 2, 501, 0, 0), "746/744 TextoP(2)"},
        {"negativa", C(0, Ret, 2, 4, -2, 0), "048/050 TextoP(3)"},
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
// message names the range (Messages/766 with its bounds in %v and %x).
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
        EXPECT_EQ(f->Texto.toStdString(), "766") << k.caso;
        EXPECT_EQ(f->Titulo.toStdString(), "768") << k.caso;
        EXPECT_EQ(f->Foco.toStdString(), k.foco) << k.caso;
        EXPECT_EQ(f->Valor.toStdString(), k.de) << k.caso;
        EXPECT_EQ(f->ValorX.toStdString(), k.ate) << k.caso;
    }
    DimensoesSecao d = Ret;
    d.h1 = 1e103;
    auto f = ValidarSecao(0, d);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Foco.toStdString(), "TextoH(0)");
    EXPECT_EQ(f->Texto.toStdString(), "766");
    d = Ret;
    d.b3 = 0.5;  // a dimension the rectangle does not use is still 0 or a measure
    f = ValidarSecao(0, d);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Foco.toStdString(), "TextoB(2)");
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
        EXPECT_EQ(f->Texto.toStdString(), "762") << k.caso;
        EXPECT_EQ(f->Titulo.toStdString(), "764") << k.caso;
        EXPECT_EQ(f->Foco.toStdString(), k.foco) << k.caso;
        EXPECT_EQ(f->Valor.toStdString(), k.valor) << k.caso;
    }
}

// A column at least 14 cm in its least dimension and 360 cm² in area; a beam is not asked.
TEST(ValidarPilar, DimensoesMinimas) {
    auto props = [](double b, double h) {
        Secao s;
        s.SecaoConfirmada.b1 = b, s.SecaoConfirmada.h1 = h;
        PropriedadesGeometricas g;
        PropriedadesSecao(s, g);
        return g;
    };
    auto f = ValidarPilar(1, props(12, 40));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Texto.toStdString(), "850");
    EXPECT_EQ(f->Foco.toStdString(), "TextoB(0)");
    EXPECT_TRUE(ValidarPilar(1, props(14, 25)));   // 350 cm²
    EXPECT_FALSE(ValidarPilar(1, props(15, 24)));  // 360 cm²
    EXPECT_FALSE(ValidarPilar(0, props(12, 40)));
}
