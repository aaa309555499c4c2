// Corbel and support design worked by hand (NBR 9062 7.3): C25, CA-50, γ 1.4/1.4/1.15,
// cover 2.5 cm, so fcd = 17.857 MPa and fyd = 434.78 MPa.
#include "engine/consolo_dimensiona.h"
#include "engine/viga_dimensiona.h"

#include <gtest/gtest.h>

using namespace trelvanto;

namespace {

Bitolas Areas() {
    Bitolas b;
    b.Tirante = 8, b.Costura = 6.3, b.Suspensao = 5, b.Vertical = 5, b.Horizontal = 5;
    b.AreaTirante = 0.5, b.AreaCostura = 0.315, b.AreaSuspensao = 0.2, b.AreaVertical = 0.2, b.AreaHorizontal = 0.2;
    return b;
}

Viga Base() {
    Viga v;
    v.Materiais = Materiais{};
    v.Materiais.Cobrimento = 2.5;
    v.LigaConsole = 0;
    v.ConsoleEsq = 0;  // left: a plain corbel (b, c, h, no e)
    v.CEb = 20, v.CEc = 60, v.CEh = 40;
    v.ConsoleDir = 0;
    v.CDb = 20, v.CDc = 50, v.CDh = 40;
    return v;
}

std::vector<std::int16_t> Textos(const ResultadoConsolo& r) {
    std::vector<std::int16_t> t;
    for (auto& a : r.Avisos) t.push_back(a.Texto);
    return t;
}

}  // namespace

TEST(ConsoloDimensiona, TextoDosAvisos) {
    std::vector<AvisoConsolo> avisos = {{154, 156, true}, {152, 150, true}};
    auto texto = [](std::int16_t k) { return k == 154 ? std::string("tirante") : std::string("biela"); };
    EXPECT_EQ(MontaTextoAvisos(avisos, texto), "tirante\r\nbiela\r\n");
    EXPECT_EQ(MontaTextoAvisos({}, texto), "");
}

TEST(ConsoloDimensiona, ConsoloLongo) {
    // b = 200, c = 600, a = 450, d = 400 − 25 = 375: a/d = 1.2. Fd = 100 kN, Vd = 140 kN.
    Viga v = Base();
    auto r = DimensionaConsolo(true, true, v, 100, 0, Areas());
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_EQ(r.Classe, 0);
    EXPECT_DOUBLE_EQ(r.a, 450);
    EXPECT_DOUBLE_EQ(r.d, 375);
    EXPECT_NEAR(r.AsTirante, 474.11, 0.01);   // Vd·a / (0.815·d·fyd)
    EXPECT_NEAR(r.AsCostura, 150.0, 1e-9);    // 0.002·b·d
    EXPECT_NEAR(r.AsSuspensao, 322.0, 1e-9);  // Vd / fyd
    EXPECT_NEAR(r.AsVertical, 118.53, 0.01);  // AsTirante / 4
    EXPECT_TRUE(r.Avisos.empty());

    // 250 kN: the tie exceeds 0.15·fck/fyk·b·d = 562.5 mm² and Fd/(b·d) = 3.33 exceeds
    // 0.131·fck/(a/d) = 2.73: the tie warning first, then the bearing one, both in boxes.
    r = DimensionaConsolo(true, true, v, 250, 0, Areas());
    EXPECT_NEAR(r.AsTirante, 1185.28, 0.01);
    ASSERT_EQ(r.Avisos.size(), 2u);
    EXPECT_EQ(r.Avisos[0].Texto, 154);
    EXPECT_EQ(r.Avisos[0].Titulo, 156);
    EXPECT_TRUE(r.Avisos[0].MostrarCaixa);
    EXPECT_EQ(r.Avisos[1].Texto, 152);
    EXPECT_EQ(r.Avisos[1].Titulo, 150);
    EXPECT_TRUE(r.Avisos[1].MostrarCaixa);

    // A small force keeps the minimum 0.04·fck/fyk·b·d = 150 mm².
    r = DimensionaConsolo(true, true, v, 10, 0, Areas());
    EXPECT_NEAR(r.AsTirante, 150.0, 1e-9);
    EXPECT_NEAR(r.AsVertical, 37.5, 1e-9);
}

TEST(ConsoloDimensiona, ConsoloCurto) {
    // Right end: c = 500, a = 375 = d: a/d exactly 1 is short.
    Viga v = Base();
    auto r = DimensionaConsolo(false, true, v, 0, 100, Areas());
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_EQ(r.Classe, 1);
    EXPECT_NEAR(r.AsTirante, 435.06, 0.01);   // Vd·a/(0.9·d·fyd) + 1.2·Hd/fyd, Hd = 0.2·Vd
    EXPECT_NEAR(r.AsCostura, 0.4 * 435.0578, 0.01);
    EXPECT_NEAR(r.AsVertical, 0.25 * 435.0578, 0.01);
    EXPECT_TRUE(r.Avisos.empty());
    // τwd = 5.6 MPa > 0.25·fcd = 4.46: a warning without a box.
    r = DimensionaConsolo(false, true, v, 0, 300, Areas());
    ASSERT_EQ(Textos(r), std::vector<std::int16_t>{152});
    EXPECT_FALSE(r.Avisos[0].MostrarCaixa);
}

TEST(ConsoloDimensiona, ConsoloMuitoCurto) {
    // c = 250, a = 187.5, d = 375: a/d exactly 0.5 is very short. The strut-and-tie value
    // 256.17 exceeds the friction value 0.8·Vd/(fyd·1.4) + Hd/fyd = 248.40.
    Viga v = Base();
    v.CEc = 25;
    auto r = DimensionaConsolo(true, true, v, 100, 0, Areas());
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_EQ(r.Classe, 2);
    EXPECT_NEAR(r.AsTirante, 256.17, 0.01);
    EXPECT_NEAR(r.AsCostura, 0.5 * 256.1689, 0.01);
    EXPECT_TRUE(r.Avisos.empty());
    // A smooth joint (μ = 0.6) makes friction govern.
    v.LigaConsole = 2;
    r = DimensionaConsolo(true, true, v, 100, 0, Areas());
    EXPECT_NEAR(r.AsTirante, 493.73, 0.01);
    // τwd = 3.73 MPa > 0.2·fcd = 3.57: a warning in a box.
    v.LigaConsole = 0;
    r = DimensionaConsolo(true, true, v, 200, 0, Areas());
    ASSERT_EQ(Textos(r), std::vector<std::int16_t>{152});
    EXPECT_EQ(r.Avisos[0].Titulo, 150);
    EXPECT_TRUE(r.Avisos[0].MostrarCaixa);
}

TEST(ConsoloDimensiona, ExemploComFydLimitadoA435) {
    // Vd = 10⁵ N, a = 150, d = 400, fyd = 435, μ 1.4 → 177.3 mm² (strut-and-tie 151.0);
    // μ 0.6 → 352.5 mm².
    Viga v = Base();
    v.Materiais.GamaE = 1.0;
    v.Materiais.GamaS = 1.0;
    v.CEc = 20, v.CEh = 42.5;
    auto r = DimensionaConsolo(true, true, v, 100, 0, Areas());
    EXPECT_EQ(r.Classe, 2);
    EXPECT_NEAR(r.AsTirante, 177.34, 0.01);
    v.LigaConsole = 2;
    r = DimensionaConsolo(true, true, v, 100, 0, Areas());
    EXPECT_NEAR(r.AsTirante, 352.49, 0.01);
}

TEST(ConsoloDimensiona, ExtremidadeTipoPilarDobraForcaELargura) {
    // Arrangement 6: a = c − b/2 = 400 − 100 = 300, d = 375 (short), b and Fd doubled.
    Viga v = Base();
    v.ConsoleEsq = 6;
    v.CEc = 40;
    auto r = DimensionaConsolo(true, true, v, 100, 0, Areas());
    ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
    EXPECT_DOUBLE_EQ(r.a, 300);
    EXPECT_DOUBLE_EQ(r.b, 400);
    EXPECT_DOUBLE_EQ(r.Fd, 2e5);
    EXPECT_EQ(r.Classe, 1);
    EXPECT_NEAR(r.AsTirante, 727.00, 0.01);
    EXPECT_NEAR(r.AsSuspensao, 2.8e5 / (500 / 1.15), 1e-9);
}

TEST(ConsoloDimensiona, GeometriaDaExtremidadeDaViga) {
    Viga v = Base();
    v.AEb = 15, v.AEc = 20, v.AEa = 30, v.CElar = 50;
    struct Caso { std::int16_t apoio, arranjo; double c, e; bool consolo; };
    const Caso casos[] = {
        {0, 3, 200, 0, false},  // figure 0: AEc
        {2, 9, 200, 0, false},  // figure 2: AEc
        {1, 4, 600, 0, false},  // figure 1 at a corbel: the corbel's CEc
        {1, 8, 250, 0, false},  // figure 1 at a column-like end: half the column width
        {0, 3, 600, 70, true},  // corbel with e
        {0, 10, 200, 0, true},  // arrangement 10: the beam-end dimensions, doubled
    };
    v.CEe = 7;
    for (const auto& k : casos) {
        SCOPED_TRACE(k.arranjo);
        v.ApoioEsq = k.apoio;
        v.ConsoleEsq = k.arranjo;
        auto r = DimensionaConsolo(true, k.consolo, v, 50, 0, Areas());
        ASSERT_EQ(r.Veredito, VereditoConsolo::Dimensionado);
        EXPECT_DOUBLE_EQ(r.c, k.c);
        EXPECT_DOUBLE_EQ(r.e, k.e);
        if (!k.consolo) {
            EXPECT_DOUBLE_EQ(r.b, 150);
            EXPECT_DOUBLE_EQ(r.d, 300 - 25);
            EXPECT_DOUBLE_EQ(r.a, 0.75 * k.c);
        }
    }
}

TEST(ConsoloDimensiona, RecusasSemValoresDaExtremidadeAnterior) {
    Viga v = Base();
    auto ok = DimensionaConsolo(true, true, v, 100, 0, Areas());
    ASSERT_EQ(ok.Veredito, VereditoConsolo::Dimensionado);

    auto recusa = [&](Viga w, Bitolas b, double reacao, VereditoConsolo esperado, bool consolo = true) {
        auto r = DimensionaConsolo(false, consolo, w, 100, reacao, b);
        EXPECT_EQ(r.Veredito, esperado);
        EXPECT_EQ(r.AsTirante, 0.0);
        EXPECT_EQ(r.AsSuspensao, 0.0);
        EXPECT_TRUE(r.Avisos.empty());
    };
    Viga w = v;
    w.LigaConsole = 3;
    recusa(w, Areas(), 100, VereditoConsolo::LigacaoInvalida);
    w = v, w.ConsoleDir = 11;
    recusa(w, Areas(), 100, VereditoConsolo::ArranjoInvalido);
    w = v, w.ConsoleDir = -1;
    recusa(w, Areas(), 100, VereditoConsolo::ArranjoInvalido);
    w = v, w.ApoioDir = 3;
    recusa(w, Areas(), 100, VereditoConsolo::ArranjoInvalido, false);
    w = v, w.CDh = 2.5;  // h equal to the cover: d = 0
    recusa(w, Areas(), 100, VereditoConsolo::AlturaUtilNula);
    w = v, w.CDb = 0;
    recusa(w, Areas(), 100, VereditoConsolo::LarguraNula);
    w = v, w.Materiais.Fyk = 0;
    recusa(w, Areas(), 100, VereditoConsolo::MateriaisInvalidos);
    Bitolas semTirante = Areas();
    semTirante.AreaTirante = 0;
    recusa(v, semTirante, 100, VereditoConsolo::BitolaAusente);
    // The horizontal bars belong to the support only: a corbel does without them.
    Bitolas semHorizontal = Areas();
    semHorizontal.AreaHorizontal = 0;
    EXPECT_EQ(DimensionaConsolo(false, true, v, 0, 100, semHorizontal).Veredito, VereditoConsolo::Dimensionado);
    auto r = DimensionaConsolo(false, false, v, 0, 100, semHorizontal);
    EXPECT_EQ(r.Veredito, VereditoConsolo::BitolaAusente);
    EXPECT_EQ(r.PapelAusente, 6);
    recusa(v, Areas(), -5, VereditoConsolo::ReacaoNegativa);
}

// The areas the corbel design checks come from the run's set-up. A tie diameter of 7 mm has
// no row in the bar table (3.2 ... 40 mm): its area is 0 and the corbel is refused, even
// when the beam's copy still holds the 0.5 cm² of an earlier lookup. With φ8 (0.5 cm² in the
// table) the same corbel is designed.
TEST(ConsoloDimensiona, PapelAusenteDaTabelaNaoHerdaArea) {
    Viga v = Base();
    v.TipoSecao = 0;
    v.SecaoConfirmada.b1 = 20;
    v.SecaoConfirmada.h1 = 50;
    v.Bitolas = Areas();
    v.Bitolas.Ferro1 = 12.5, v.Bitolas.Porta = 6.3, v.Bitolas.Estribo = 5;
    v.Bitolas.Tirante = 7;  // AreaTirante 0.5 left from φ8
    PreparacaoViga prep;
    ASSERT_EQ(PreparaMateriais(v, FerragemPadrao(), prep), VereditoViga::Dimensionada);
    EXPECT_TRUE(prep.Ausentes.Tirante);
    EXPECT_EQ(prep.Bitolas.AreaTirante, 0.0);
    auto r = DimensionaConsolo(true, true, v, 100, 0, prep.Bitolas);
    EXPECT_EQ(r.Veredito, VereditoConsolo::BitolaAusente);
    EXPECT_EQ(r.PapelAusente, 5);

    v.Bitolas.Tirante = 8;
    ASSERT_EQ(PreparaMateriais(v, FerragemPadrao(), prep), VereditoViga::Dimensionada);
    EXPECT_EQ(prep.Bitolas.AreaTirante, 0.5);
    EXPECT_EQ(DimensionaConsolo(true, true, v, 100, 0, prep.Bitolas).Veredito, VereditoConsolo::Dimensionado);
}
