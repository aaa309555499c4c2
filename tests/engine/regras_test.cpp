// The named design rules and the section solver's verdict, against hand calculations.
//
// Reference section: rectangle 20 x 50 cm (Ac = 1000 cm²), cover 5 cm, C25, CA-50,
// γf = γc = 1.4, γs = 1.15: fcd = 250/1.4 kgf/cm², σcd = 0.85·fcd, fyd = 5000/1.15 kgf/cm².
#include "engine/regras.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace trelvanto;

namespace {

EntradaSecao Retangulo(double momento, std::int16_t arranjo) {
    EntradaSecao e;
    e.TipoSecaoCalculo = 0;
    e.SecaoConfirmada.b1 = 20;
    e.SecaoConfirmada.h1 = 50;
    e.Materiais = Materiais{25, 500, 1.4, 1.4, 1.15, 210000, 25000, 5};
    e.Momento = momento;
    e.Arranjo = arranjo;
    e.Ferro1 = 10;
    e.Estribo = 5;
    return e;
}

ResultadoSecao Dimensiona(const EntradaSecao& e) {
    ResultadoSecao r;
    DimensionaSecao(e, FerragemPadrao(), r);
    return r;
}

}  // namespace

TEST(Regras, ValoresDasFormulas) {
    // fctm = 0.3·25^(2/3) = 0.3·8.5499 = 2.5650 MPa; 0.3·40^(2/3) = 0.3·11.696 = 3.5088 MPa.
    EXPECT_NEAR(FctmMPa(25), 2.56496, 1e-5);
    EXPECT_NEAR(FctmMPa(40), 3.50882, 1e-5);
    // 20 x 50 cm = 0.1 m² at 25 kN/m³: 2.5 kN/m.
    EXPECT_NEAR(PesoProprioKNm(1000), 2.5, 1e-12);
    // Four bars of 12.5 mm hold 4·π·1.25²/4 = 4.9087 cm²; back to 1.25 cm each.
    EXPECT_NEAR(DiametroBarraCm(4.908738521, 4), 1.25, 1e-9);
    EXPECT_NEAR(DiametroBarraCm(PiSecao, 1), 2.0, 1e-12);
}

TEST(Regras, LimitesNasFronteiras) {
    // 4 % of 1000 cm² is 40 cm²: exactly 40 is allowed, anything above is not.
    EXPECT_FALSE(AreaAcimaDaMaxima(40.0, 1000.0));
    EXPECT_TRUE(AreaAcimaDaMaxima(40.001, 1000.0));
    const struct { double taxa; ClasseTaxa classe; } casos[] = {
        {-1.0, ClasseTaxa::SemSolucao},       {0.0, ClasseTaxa::AteQuatro},
        {0.04, ClasseTaxa::AteQuatro},        {0.0401, ClasseTaxa::EntreQuatroESeis},
        {0.0599, ClasseTaxa::EntreQuatroESeis}, {0.06, ClasseTaxa::AcimaDeSeis},
        {0.2, ClasseTaxa::AcimaDeSeis},
    };
    for (const auto& c : casos) EXPECT_EQ(ClassificaTaxa(c.taxa), c.classe) << c.taxa;
    // The minimum governs only when strictly larger.
    EXPECT_EQ(AreaAdotadaCm2(1.2, 1.5), 1.5);
    EXPECT_EQ(AreaAdotadaCm2(1.5, 1.5), 1.5);
    EXPECT_EQ(AreaAdotadaCm2(3.0, 1.5), 3.0);
    // Cover 25 on a 50 cm height puts both rows on the mid-line: refused.
    EXPECT_FALSE(CobrimentoCabeNaAltura(25, 50));
    EXPECT_TRUE(CobrimentoCabeNaAltura(24.9, 50));
}

TEST(VeredictoSecao, MinimaGovernaEDaODiametro) {
    // Mk = 5 kN·m needs far less than the beam minimum 0.15 % · 1000 = 1.5 cm² (Nk = 0).
    // Arrangement 1 spreads it over 2 + 2 bars: φ = √(4·1.5/(4·π)) = 0.69099 cm.
    const ResultadoSecao r = Dimensiona(Retangulo(5, 1));
    ASSERT_EQ(r.Situacao, SituacaoSecao::Dimensionada);
    EXPECT_EQ(r.Recusa, RecusaSecao::Nenhuma);
    EXPECT_NEAR(r.Limites.AreaMinima, 1.5, 1e-9);
    EXPECT_LT(r.Flexao.AreaAcoTotal, 1.5);
    EXPECT_EQ(r.Classe, ClasseTaxa::AteQuatro);
    EXPECT_NEAR(r.AreaAdotada, 1.5, 1e-9);
    EXPECT_EQ(r.BarrasAdotadas, 4);
    EXPECT_NEAR(r.DiametroBarra, 0.690988, 1e-6);
    // A column's minimum is 0.4 % · 1000 = 4 cm², over the same four bars: φ = 1.12838 cm.
    EntradaSecao pilar = Retangulo(5, 1);
    pilar.TipoPeca = 1;
    const ResultadoSecao p = Dimensiona(pilar);
    EXPECT_NEAR(p.AreaAdotada, 4.0, 1e-9);
    EXPECT_NEAR(p.DiametroBarra, 1.128379, 1e-6);
}

TEST(VeredictoSecao, ArranjoZeroEmDuasBarrasPorFace) {
    // Region D at μ = 0.2 (Mk by hand from μ·Ac·σcd·h/γf): ξ = (0.72 − √(0.72² − 1.28·0.2))/0.64
    // and As = 0.8ξ·Ac·σcd/fyd, well above the minimum; the verdict spreads it over 2 bars.
    const double sigmaCd = 0.85 * 250 / 1.4, fyd = 5000 / 1.15;
    const double mk = 0.2 * 1000 * sigmaCd * 50 / 1.4 / 1e4;
    const double xi = (0.72 - std::sqrt(0.72 * 0.72 - 4 * 0.32 * 0.2)) / 0.64;
    const double as = 0.8 * xi * 1000 * sigmaCd / fyd;
    const ResultadoSecao r = Dimensiona(Retangulo(mk, 0));
    ASSERT_EQ(r.Situacao, SituacaoSecao::Dimensionada);
    EXPECT_NEAR(r.AreaAdotada, as, 1e-4);
    EXPECT_NEAR(r.Taxa, as / 1000, 1e-7);
    EXPECT_EQ(r.Classe, ClasseTaxa::AteQuatro);
    EXPECT_EQ(r.BarrasAdotadas, 2);
    EXPECT_NEAR(r.DiametroBarra, std::sqrt(2 * as / 3.14159265358979), 1e-5);
}

TEST(VeredictoSecao, RecusasNomeadas) {
    const struct {
        const char* nome;
        void (*muda)(EntradaSecao&);
        RecusaSecao recusa;
    } casos[] = {
        {"shape 12", [](EntradaSecao& e) { e.TipoSecaoCalculo = 12; }, RecusaSecao::FormaInvalida},
        {"negative b1", [](EntradaSecao& e) { e.SecaoConfirmada.b1 = -1; }, RecusaSecao::DimensaoInvalida},
        {"fck 0", [](EntradaSecao& e) { e.Materiais.Fck = 0; }, RecusaSecao::FckForaDaFaixa},
        {"fck 55", [](EntradaSecao& e) { e.Materiais.Fck = 55; }, RecusaSecao::FckForaDaFaixa},
        {"fyk 700", [](EntradaSecao& e) { e.Materiais.Fyk = 700; }, RecusaSecao::FykForaDaFaixa},
        {"gamaS 5", [](EntradaSecao& e) { e.Materiais.GamaS = 5; }, RecusaSecao::CoeficienteForaDaFaixa},
        {"Es 50 GPa", [](EntradaSecao& e) { e.Materiais.ModuloEs = 50000; }, RecusaSecao::ModuloEsForaDaFaixa},
        {"column 10 x 50",
         [](EntradaSecao& e) {
             e.TipoPeca = 1;
             e.SecaoConfirmada.b1 = 10;
         },
         RecusaSecao::PilarPequeno},
        {"cover -1", [](EntradaSecao& e) { e.Materiais.Cobrimento = -1; }, RecusaSecao::CobrimentoNaoPositivo},
        {"cover 0", [](EntradaSecao& e) { e.Materiais.Cobrimento = 0; }, RecusaSecao::CobrimentoNaoPositivo},
        // The least diameters (NBR 6118 18.3.3.2, 18.4.2.1, 18.4.3): a beam's stirrup 5 mm; a
        // column's bars 10 mm and its ties 5 mm and a quarter of its thickest bar (φ25: 6.25).
        {"beam stirrup 4 mm", [](EntradaSecao& e) { e.Estribo = 4; }, RecusaSecao::EstriboFino},
        {"column bar 8 mm",
         [](EntradaSecao& e) {
             e.TipoPeca = 1;
             e.Ferro1 = 8;
         },
         RecusaSecao::BarraPilarFina},
        {"column second bar 6.3 mm",
         [](EntradaSecao& e) {
             e.TipoPeca = 1;
             e.Ferro2 = 6.3;
         },
         RecusaSecao::BarraPilarFina},
        {"column tie 4 mm",
         [](EntradaSecao& e) {
             e.TipoPeca = 1;
             e.Estribo = 4;
         },
         RecusaSecao::EstriboPilarFino},
        {"column tie 5 mm on 25 mm bars",
         [](EntradaSecao& e) {
             e.TipoPeca = 1;
             e.Ferro1 = 25;
         },
         RecusaSecao::EstriboPilarFino},
        {"cover 25 on 50", [](EntradaSecao& e) { e.Materiais.Cobrimento = 25; }, RecusaSecao::CobrimentoExcessivo},
        {"moment NaN", [](EntradaSecao& e) { e.Momento = std::nan(""); }, RecusaSecao::EsforcosInvalidos},
        {"arrangement 3", [](EntradaSecao& e) { e.Arranjo = 3; }, RecusaSecao::ArranjoInvalido},
        {"7 mm bar", [](EntradaSecao& e) { e.Ferro1 = 7; }, RecusaSecao::BitolaAusente},
        {"beam without stirrup", [](EntradaSecao& e) { e.Estribo = 0; }, RecusaSecao::EstriboSemArea},
        {"no height", [](EntradaSecao& e) { e.SecaoConfirmada.h1 = 0; }, RecusaSecao::SecaoSemArea},
        {"circle of one bar",
         [](EntradaSecao& e) {
             e.TipoSecaoCalculo = 11;
             e.SecaoConfirmada.b1 = 40;
             e.TotBarrasC = 1;
         },
         RecusaSecao::CirculoPoucasBarras},
        {"ring hole as large as the circle",
         [](EntradaSecao& e) {
             e.TipoSecaoCalculo = 11;
             e.SecaoConfirmada.b1 = 40;
             e.SecaoConfirmada.b2 = 40;
         },
         RecusaSecao::FuroMaiorQueCirculo},
        {"distributed without layers", [](EntradaSecao& e) { e.Arranjo = 2; }, RecusaSecao::SemCamadas},
    };
    for (const auto& c : casos) {
        EntradaSecao e = Retangulo(100, 1);
        c.muda(e);
        const ResultadoSecao r = Dimensiona(e);
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(r.Situacao, SituacaoSecao::NaoDimensionavel);
        EXPECT_EQ(r.Recusa, c.recusa);
        // The tools' text follows the enum (a range refusal names its range); a refused section
        // has no verdict.
        const bool faixa = c.recusa == RecusaSecao::FckForaDaFaixa || c.recusa == RecusaSecao::FykForaDaFaixa ||
                           c.recusa == RecusaSecao::CoeficienteForaDaFaixa ||
                           c.recusa == RecusaSecao::ModuloEsForaDaFaixa;
        if (faixa) EXPECT_NE(r.Motivo.find(" from "), std::string::npos) << r.Motivo;
        else EXPECT_EQ(r.Motivo, TextoRecusa(c.recusa));
        EXPECT_EQ(r.Classe, ClasseTaxa::SemSolucao);
        EXPECT_EQ(r.AreaAdotada, 0.0);
    }
}

// The diameters at their least pass: a beam's 5 mm stirrup, a column's 10 mm bars with 5 mm
// ties, 20 mm bars with 5 mm ties (a quarter is 5), 25 mm bars with 6.3 mm ties, and a column
// with no tie chosen.
TEST(VeredictoSecao, BitolasMinimasAceitas) {
    const struct { std::int16_t peca; double ferro1, estribo; } casos[] = {
        {0, 10, 5}, {1, 10, 5}, {1, 20, 5}, {1, 25, 6.3}, {1, 25, 0}};
    for (const auto& c : casos) {
        EntradaSecao e = Retangulo(100, 1);
        e.TipoPeca = c.peca, e.Ferro1 = c.ferro1, e.Estribo = c.estribo;
        EXPECT_NE(Dimensiona(e).Situacao, SituacaoSecao::NaoDimensionavel) << c.peca << " " << c.ferro1 << " " << c.estribo;
    }
}

// A value left in a box the shape hides is never read: it neither refuses the design nor changes
// it, whatever it holds; the same value in a box the shape shows is refused.
TEST(VeredictoSecao, DimensaoOcultaNaoRecusa) {
    const ResultadoSecao base = Dimensiona(Retangulo(100, 1));
    ASSERT_EQ(base.Situacao, SituacaoSecao::Dimensionada);
    for (double lixo : {1e12, -3.0, 0.2, std::nan("")}) {
        SCOPED_TRACE(lixo);
        EntradaSecao e = Retangulo(100, 1);
        e.SecaoConfirmada.b3 = lixo;  // the rectangle takes b1 and h1 only
        e.SecaoConfirmada.h5 = lixo;
        const ResultadoSecao r = Dimensiona(e);
        ASSERT_EQ(r.Situacao, SituacaoSecao::Dimensionada);
        EXPECT_EQ(r.AreaAdotada, base.AreaAdotada);
        EXPECT_EQ(r.Flexao.TaxaArmadura, base.Flexao.TaxaArmadura);
        EntradaSecao usada = Retangulo(100, 1);
        usada.SecaoConfirmada.h1 = lixo;
        EXPECT_EQ(Dimensiona(usada).Recusa, RecusaSecao::DimensaoInvalida);
    }
}
