// Beam design run: stations worked by hand for a 20 × 50 rectangle (cover 4.375 cm to φ12.5
// bars, whose axis lies at 4.375 + 0.625 = 5 cm: d = 45 cm), C25, CA-50, γ 1.4/1.4/1.15:
// σcd = 0.85·25/1.4 = 15.179 MPa, fyd = 434.78 MPa.
#include "apoio_teste.h"
#include "engine/viga_dimensiona.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

using namespace trelvanto;
namespace fs = std::filesystem;

namespace {

using apoio::Bytes;
using apoio::PastaTemporaria;

// Simply supported, 400 cm, 50 kN/m in all: M = 25·x·(4 − x), 100 kN·m at midspan, R = 100 kN.
Viga Retangulo() {
    Viga v;
    v.Comprimento = 400;
    v.CargaViga = 2.5;
    v.Cargas = {Carga{}, Carga{2, true, 47.5, 0}};
    v.TipoSecao = 0;
    v.SecaoConfirmada.b1 = 20;
    v.SecaoConfirmada.h1 = 50;
    v.Materiais.Cobrimento = 4.375;
    v.Bitolas.Ferro1 = 12.5;
    v.Bitolas.Ferro2 = 16;
    v.Bitolas.Porta = 6.3;
    v.Bitolas.Estribo = 5;
    return v;
}

// T section: web 20 × 50 with a 100 × 10 flange on top (shape 3 without its bottom flange),
// cover 2.375 cm to φ12.5, d = 60 − 3 = 57 cm.
Viga SecaoT() {
    Viga v = Retangulo();
    v.TipoSecao = 3;
    v.SecaoConfirmada = DimensoesSecao{};
    v.SecaoConfirmada.b2 = 20;
    v.SecaoConfirmada.b4 = 40;
    v.SecaoConfirmada.b5 = 40;
    v.SecaoConfirmada.h2 = 50;
    v.SecaoConfirmada.h3 = 10;
    v.Materiais.Cobrimento = 2.375;
    return v;
}

EsforcoSecao Estacao(double momento, double cortante) {
    EsforcoSecao e;
    e.Posicao = 1.0;
    e.Momento = momento;
    e.Cortante = cortante;
    return e;
}

}  // namespace

// Mk = 100 kN·m: 24.286·x·(45 − 0.4x) = 14 000 kN·cm gives x = 14.742 cm, block 0.8x =
// 11.794 cm, As = 24.286·x/43.478 = 8.2346 cm². Stirrups φ5 (0.2 cm²), Vk = 100 kN:
// τwd = 14 000 kgf/(20·45) = 15.556 kgf/cm² ≤ 0.67·τRd2 = 29.07, so s ≤ min(0.6·45, 30) = 27;
// ρsw,min = 0.2·0.3·25^(2/3)/500 = 0.0010260, Asw,min = 2.052 cm²/m → s = 19.49 cm;
// τd = (15.556 − 7.6949)/0.9 = 8.7341, Asw = 20·100·8.7341/4347.8 = 4.0177 cm²/m → s = 9.956 cm.
TEST(VigaDimensiona, EstacaoPorCalculoManual) {
    Viga v = Retangulo();
    PreparacaoViga prep;
    ASSERT_EQ(PreparaMateriais(v, FerragemPadrao(), prep), VereditoViga::Dimensionada);
    EXPECT_NEAR(prep.Resistencias.TauC0, 7.6949, 1e-4);
    EXPECT_NEAR(prep.Resistencias.TauRd2, 43.393, 1e-3);

    auto e = DimensionaEstacao(Estacao(100, -100), v.Materiais, prep);
    EXPECT_FALSE(e.Negativa);
    EXPECT_NEAR(e.Registro.AreaInferior, 8.2346, 0.005);
    EXPECT_NEAR(e.Registro.AreaSuperior, 0.0, 1e-9);
    EXPECT_NEAR(e.Registro.LinhaNeutra, 11.794, 0.01);
    EXPECT_NEAR(e.Registro.AreaMinima, 1.5, 1e-12);
    EXPECT_EQ(e.Registro.AreaInferiorAdotada, e.Registro.AreaInferior);
    EXPECT_NEAR(e.Registro.EspacamentoEstribos, 9.956, 1e-3);
    EXPECT_EQ(e.Registro.Cortante, -100);
    EXPECT_EQ(e.Registro.Largura, 20);
    EXPECT_EQ(e.Registro.Altura, 50);
    EXPECT_EQ(e.Registro.AreaConcreto, 1000);

    // No shear: the minimum stirrups govern.
    e = DimensionaEstacao(Estacao(0, 0), v.Materiais, prep);
    EXPECT_NEAR(e.Registro.EspacamentoEstribos, 19.493, 1e-3);
    // No moment: no flexure steel, the minimum 0.0015·Ac on the bottom face only.
    EXPECT_EQ(e.Registro.AreaInferior, 0.0);
    EXPECT_NEAR(e.Registro.AreaInferiorAdotada, 1.5, 1e-12);
    EXPECT_EQ(e.Registro.AreaSuperiorAdotada, 0.0);
}

// A pinned end has no moment, so both end stations take the minimum 0.0015·Ac = 1.5 cm² on
// the bottom face and nothing on the top one (300 cm span, 10 kN at 2.5 m, whose right-end
// moment rounds to −1.8e−15 when summed in doubles).
TEST(VigaDimensiona, ApoiosSimplesLevamAMinimaEmBaixo) {
    Viga v = Retangulo();
    v.Comprimento = 300;
    v.CargaViga = 0;
    v.Cargas = {Carga{}, Carga{3, true, 10, 250}};
    auto r = DimensionaViga(v, CalculoEsforcos(v), FerragemPadrao());
    ASSERT_EQ(r.Veredito, VereditoViga::Dimensionada);
    for (const RegTabela* t : {&r.Tabela.front(), &r.Tabela.back()}) {
        EXPECT_EQ(t->Momento, 0.0);
        EXPECT_EQ(t->AreaInferior, 0.0);
        EXPECT_NEAR(t->AreaInferiorAdotada, 1.5, 1e-12);
        EXPECT_EQ(t->AreaSuperiorAdotada, 0.0);
    }
}

// With φ16 stirrups the largest spacing shows: τwd just below 0.67·τRd2 (Vk = 186.8 kN)
// allows 27 cm, just above (186.95 kN) min(0.3·45, 20) = 13.5 cm; above τRd2 (Vk 300 kN)
// the strut fails: spacing 0 and the shear error.
TEST(VigaDimensiona, LimitesDoEspacamento) {
    Viga v = Retangulo();
    v.Bitolas.Estribo = 16;
    PreparacaoViga prep;
    ASSERT_EQ(PreparaMateriais(v, FerragemPadrao(), prep), VereditoViga::Dimensionada);
    EXPECT_NEAR(DimensionaEstacao(Estacao(0, 186.8), v.Materiais, prep).Registro.EspacamentoEstribos, 27, 1e-9);
    EXPECT_NEAR(DimensionaEstacao(Estacao(0, 186.95), v.Materiais, prep).Registro.EspacamentoEstribos, 13.5, 1e-9);
    auto e = DimensionaEstacao(Estacao(0, 300), v.Materiais, prep);
    EXPECT_TRUE(e.Limites.ErroCortante);
    EXPECT_EQ(e.Registro.EspacamentoEstribos, 0.0);
}

// Hogging on a T: the bottom of the web is compressed. Md = 21 000 kN·cm on a 20 cm wide
// block: 24.286·x·(57 − 0.4x) = 21 000 gives x = 17.261 cm, block 13.809 cm (within the
// web), As = 9.6416 cm² at the top. Taking the flange as compressed would give 8.66 cm².
TEST(VigaDimensiona, MomentoNegativoEmSecaoTDimensionaComAMesaTracionada) {
    Viga v = SecaoT();
    PreparacaoViga prep;
    ASSERT_EQ(PreparaMateriais(v, FerragemPadrao(), prep), VereditoViga::Dimensionada);
    auto neg = DimensionaEstacao(Estacao(-150, 0), v.Materiais, prep);
    EXPECT_TRUE(neg.Negativa);
    EXPECT_NEAR(neg.Registro.AreaSuperior, 9.6416, 0.01);
    EXPECT_NEAR(neg.Registro.AreaInferior, 0.0, 1e-9);
    EXPECT_NEAR(neg.Registro.LinhaNeutra, 13.809, 0.02);
    // Minimum steel on the tension (top) face only.
    EXPECT_EQ(neg.Registro.AreaSuperiorAdotada, neg.Registro.AreaSuperior);
    EXPECT_EQ(neg.Registro.AreaInferiorAdotada, neg.Registro.AreaInferior);
    // Sagging on the same section: the 100 cm flange is compressed.
    auto pos = DimensionaEstacao(Estacao(150, 0), v.Materiais, prep);
    EXPECT_NEAR(pos.Registro.AreaInferior, 8.6622, 0.01);

    // A small hogging moment: the minimum goes to the top face, the bottom keeps its value.
    // The T is no rectangle, so the minimum is designed for Md,min = 0.8·W0·1.3·fctm (NBR 6118
    // 17.3.5.2.1): centroid 40 cm up, I = 666 666.7 cm⁴, W0 of the top face = I/20 = 33 333 cm³,
    // fctm = 0.3·25^(2/3) = 2.5650 MPa: Md,min = 8891.9 kN·cm on the 20 cm web, d = 57:
    // y = d − √(d² − 2·Md/(1.5179·20)) = 5.394 cm, As = 1.5179·20·y/43.478 = 3.766 cm² (over
    // 0.15 % of 2000 = 3.0).
    auto pouco = DimensionaEstacao(Estacao(-5, 0), v.Materiais, prep);
    const double sigma = 0.85 * 2.5 / 1.4, fydKN = 50 / 1.15;
    const double mdMin = 0.8 * (666666.6667 / 20) * 1.3 * 0.3 * std::pow(25.0, 2.0 / 3.0) / 10;
    const double y = 57 - std::sqrt(57 * 57 - 2 * mdMin / (sigma * 20));
    EXPECT_NEAR(sigma * 20 * y / fydKN, 3.766, 1e-3);
    EXPECT_NEAR(pouco.Registro.AreaSuperiorAdotada, sigma * 20 * y / fydKN, 2e-3);
    EXPECT_EQ(pouco.Registro.AreaInferiorAdotada, pouco.Registro.AreaInferior);
}

// The whole run for the 400 cm beam. Bottom steel by station (closed form as above, raised
// to 1.5): 3·φ12.5 continuous carry a third of the largest, 8.2354/3 = 2.745 ≤ 3.75 cm²
// (2 bars, 2.5, fall short); extras of φ16 (2 cm²) for every fraction, n = ⌈(As − 3.75)/2⌉:
// stations 6-9 one (0.070 at station 6, As 3.8901), 10-15 two (1.0875 at 10), 16-24 three
// (2.0498 at 16), symmetric. Runs lengthened by al = d = 50 − (4.375 + 0.625) = 45 plus
// ℓ(φ16) = 61 cm, 106 cm, past where each bar stops being needed: layers 2 and 3 reach both
// supports, layer 4 (needed between 1.5 and 1.6 m) runs over [49.32, 350.68]. Top: the two
// hangers from the cover to the span less the cover.
TEST(VigaDimensiona, VigaInteiraComArquivosByteAByte) {
    PastaTemporaria t;
    std::ofstream(t.p / "velho.dad") << "resto de outra viga";
    std::ofstream(t.p / "Vedad.mdb") << "banco";
    Viga v = Retangulo();
    EsforcosViga e = CalculoEsforcos(v);
    DimensionamentoViga r = DimensionaViga(v, e, FerragemPadrao(), t.p);
    ASSERT_EQ(r.Veredito, VereditoViga::Dimensionada);
    EXPECT_FALSE(fs::exists(t.p / "velho.dad"));
    EXPECT_TRUE(fs::exists(t.p / "Vedad.mdb"));
    EXPECT_FALSE(r.ErroCortante);
    EXPECT_EQ(r.TaxaMaxima, 0.0);
    EXPECT_EQ(r.EstacoesSemSolucao, 0);

    ASSERT_EQ(r.Tabela.size(), 41u);
    EXPECT_NEAR(r.Tabela[20].AreaInferior, 8.2346, 0.005);
    EXPECT_NEAR(r.Tabela[0].EspacamentoEstribos, 9.956, 1e-3);
    EXPECT_NEAR(r.Tabela[1].AreaInferior, 0.7056, 0.001);
    EXPECT_EQ(r.Tabela[1].AreaInferiorAdotada, 1.5);

    // Station file: every record as encoded, and record 21 (midspan) starting with 2.0 m,
    // 100 kN·m, 0 kN, 20, 50, 1000.
    const auto tab = Bytes(t.p / "Tabela.dad");
    ASSERT_EQ(tab.size(), 41u * 104u);
    for (std::size_t i = 0; i < 41; ++i) {
        const auto b = CodificaRegTabela(r.Tabela[i]);
        EXPECT_TRUE(std::equal(b.begin(), b.end(), tab.begin() + i * 104)) << i;
    }
    const std::uint8_t meio[] = {0, 0, 0, 0, 0, 0, 0, 0x40,        // 2.0
                                 0, 0, 0, 0, 0, 0, 0x59, 0x40};    // 100.0
    EXPECT_TRUE(std::equal(std::begin(meio), std::end(meio), tab.begin() + 20 * 104));
    const std::uint8_t geometria[] = {0, 0, 0, 0, 0, 0, 0x34, 0x40,   // 20
                                      0, 0, 0, 0, 0, 0, 0x49, 0x40,   // 50
                                      0, 0, 0, 0, 0, 0x40, 0x8F, 0x40};  // 1000
    EXPECT_TRUE(std::equal(std::begin(geometria), std::end(geometria), tab.begin() + 20 * 104 + 24));

    // Bar-run file: the runs worked out by hand, and every record as encoded. Layer 4 is needed
    // where the area passes 3.75 + 2·2 = 7.75 cm², between the stations at 1.5 and 1.6 m (and
    // 2.4 and 2.5 m), the areas linear between them.
    auto as = [](double x) {  // m; closed form of the stations above, d = 45
        const double md = 1.4 * 25 * x * (4 - x) * 100, sigma = 0.85 * 2.5 / 1.4;
        return sigma * 20 * (45 - std::sqrt(45 * 45 - 2 * md / (sigma * 20))) / (50 / 1.15);
    };
    const double corte = 160 - 10 * (as(1.6) - 7.75) / (as(1.6) - as(1.5));
    EXPECT_NEAR(corte - 106, 49.321, 1e-3);
    // The layout's two φ16 runs of layers 2 and 3 both reach over the whole span: written as
    // one run of 2 bars, the run of layer 4 moving down to layer 3.
    const double esperado[4][6] = {{1, 12.5, 3, 1, 0, 400},
                                   {1, 16, 2, 2, 0, 400},
                                   {1, 16, 1, 3, corte - 106, 400 - corte + 106},
                                   {2, 6.3, 2, 1, 4.375, 395.625}};
    ASSERT_EQ(r.Armadura.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const RegArmadura& a = r.Armadura[i];
        EXPECT_EQ(a.Face, esperado[i][0]);
        EXPECT_EQ(a.Bitola, esperado[i][1]);
        EXPECT_EQ(a.Quantidade, esperado[i][2]);
        EXPECT_EQ(a.Camada, esperado[i][3]);
        EXPECT_NEAR(a.Inicio, esperado[i][4], 0.05) << i;  // the stations searched to 1e-4
        EXPECT_NEAR(a.Fim, esperado[i][5], 0.05) << i;
    }
    const auto arm = Bytes(t.p / "Armadura.dad");
    ASSERT_EQ(arm.size(), r.Armadura.size() * 45);
    for (std::size_t i = 0; i < r.Armadura.size(); ++i) {
        const auto b = CodificaRegArmadura(r.Armadura[i]);
        EXPECT_TRUE(std::equal(b.begin(), b.end(), arm.begin() + i * 45)) << i;
    }

    // The in-memory run gives the same records.
    DimensionamentoViga m = DimensionaViga(v, e, FerragemPadrao());
    EXPECT_EQ(m.Tabela, r.Tabela);
    EXPECT_EQ(m.Armadura, r.Armadura);
    EXPECT_EQ(m.BarrasCorridas, 3);
    EXPECT_DOUBLE_EQ(m.EixoInferior, 4.375 + 12.5 / 20);
}

TEST(VigaDimensiona, TaxaMaximaEErroCortante) {
    // A 15 × 30 beam under 60 kN/m over 4 m: ratios above 0.04 near midspan, and a failed
    // strut at the supports (τwd = 1.4·12 000/(15·25) = 44.8 > 43.39 kgf/cm²).
    Viga v = Retangulo();
    v.SecaoConfirmada.b1 = 15;
    v.SecaoConfirmada.h1 = 30;
    v.Materiais.Cobrimento = 4.375;  // φ12.5 axis at 5 cm
    v.Cargas[1].Valor = 57.5;
    auto r = DimensionaViga(v, CalculoEsforcos(v), FerragemPadrao());
    ASSERT_EQ(r.Veredito, VereditoViga::Dimensionada);
    EXPECT_TRUE(r.ErroCortante);
    EXPECT_EQ(r.Tabela.front().EspacamentoEstribos, 0.0);
    double maior = 0;
    for (const auto& s : r.Tabela) maior = std::max(maior, (s.AreaInferior + s.AreaSuperior) / s.AreaConcreto);
    ASSERT_GT(maior, 0.04);
    EXPECT_DOUBLE_EQ(r.TaxaMaxima, maior);
    // The largest ratio stands at midspan, not at the last station.
    EXPECT_DOUBLE_EQ((r.Tabela[20].AreaInferior + r.Tabela[20].AreaSuperior) / 450, maior);
    // By hand at midspan, Md = 1.4·120 = 168 kN·m beyond the beam's limit depth x = 0.45·d =
    // 11.25 cm (NBR 6118 14.6.4.3): concrete 1.5179·15·0.8x = 204.91 kN at d − 0.4x = 20.5 cm
    // carries 4200.7 kN·cm; the top row at 5 cm strains 3.5·(11.25 − 5)/11.25 = 1.944 ‰, under
    // εyd, so it works at 21 000·0.001944 = 40.833 kN/cm² and takes (16 800 − 4200.7)/(20·40.833)
    // = 15.428 cm²; the bottom row (204.91 + 629.97)/43.478 = 19.202 cm²: ρ = 34.630/450 = 0.07696.
    EXPECT_NEAR(r.Tabela[20].AreaSuperior, 15.428, 0.01);
    EXPECT_NEAR(r.Tabela[20].AreaInferior, 19.202, 0.01);
    EXPECT_NEAR(r.TaxaMaxima, 0.07696, 1e-4);
}

// A stale value in a section box the beam's shape hides is never read: the design runs and
// gives the same stations.
TEST(VigaDimensiona, DimensaoOcultaDaSecaoNaoRecusa) {
    PastaTemporaria t1, t2;
    Viga v = Retangulo();
    const auto e = CalculoEsforcos(v);
    const auto base = DimensionaViga(v, e, FerragemPadrao(), t1.p);
    ASSERT_EQ(base.Veredito, VereditoViga::Dimensionada);
    v.SecaoConfirmada.b4 = 1e12;
    v.SecaoConfirmada.h3 = -7;
    const auto r = DimensionaViga(v, e, FerragemPadrao(), t2.p);
    ASSERT_EQ(r.Veredito, VereditoViga::Dimensionada);
    ASSERT_EQ(r.Tabela.size(), base.Tabela.size());
    for (std::size_t i = 0; i < r.Tabela.size(); ++i) {
        EXPECT_EQ(r.Tabela[i].AreaInferior, base.Tabela[i].AreaInferior);
        EXPECT_EQ(r.Tabela[i].EspacamentoEstribos, base.Tabela[i].EspacamentoEstribos);
    }
}

TEST(VigaDimensiona, RecusasNaoDeixamArquivos) {
    // Each refusal names the input it refuses by its record field.
    struct Caso { const char* nome; void (*muda)(Viga&); VereditoViga esperado; const char* campo; };
    const Caso casos[] = {
        {"cobrimento", [](Viga& v) { v.Materiais.Cobrimento = 25; }, VereditoViga::SecaoInvalida, "Cobrimento"},
        {"cobrimento nulo", [](Viga& v) { v.Materiais.Cobrimento = 0; }, VereditoViga::MateriaisInvalidos, "Cobrimento"},
        {"cobrimento negativo", [](Viga& v) { v.Materiais.Cobrimento = -1; }, VereditoViga::MateriaisInvalidos,
         "Cobrimento"},
        {"altura", [](Viga& v) { v.SecaoConfirmada.h1 = 0; }, VereditoViga::SecaoInvalida, "SecaoConfirmada"},
        {"forma", [](Viga& v) { v.TipoSecao = 12; }, VereditoViga::SecaoInvalida, "TipoSecao"},
        {"gamaS", [](Viga& v) { v.Materiais.GamaS = 0; }, VereditoViga::MateriaisInvalidos, "GamaS"},
        {"modulo", [](Viga& v) { v.Materiais.ModuloEs = 0; }, VereditoViga::MateriaisInvalidos, "ModuloEs"},
        {"gamaS enorme", [](Viga& v) { v.Materiais.GamaS = 32767; }, VereditoViga::MateriaisInvalidos, "GamaS"},
        {"gamaC abaixo de 1", [](Viga& v) { v.Materiais.GamaC = 0.5; }, VereditoViga::MateriaisInvalidos, "GamaC"},
        {"fyk", [](Viga& v) { v.Materiais.Fyk = 5000; }, VereditoViga::MateriaisInvalidos, "Fyk"},
        {"Es", [](Viga& v) { v.Materiais.ModuloEs = 2.1e9; }, VereditoViga::MateriaisInvalidos, "ModuloEs"},
        {"h1 enorme", [](Viga& v) { v.SecaoConfirmada.h1 = 1e103; }, VereditoViga::SecaoInvalida, "SecaoConfirmada"},
        {"b1 de 1 mm", [](Viga& v) { v.SecaoConfirmada.b1 = 0.1; }, VereditoViga::SecaoInvalida, "SecaoConfirmada"},
        {"consolo", [](Viga& v) { v.CEc = 1e308; }, VereditoViga::ApoioInvalido, "CEc"},
        {"apoio", [](Viga& v) { v.ADa = -3; }, VereditoViga::ApoioInvalido, "ADa"},
        {"ferro1", [](Viga& v) { v.Bitolas.Ferro1 = 11; }, VereditoViga::SemAreaFerro1, "Ferro1"},
        {"estribo", [](Viga& v) { v.Bitolas.Estribo = 7; }, VereditoViga::SemAreaEstribo, "Estribo"},
        // NBR 6118 18.3.3.2: a stirrup of 5 mm at least, though the table lists 3.2 and 4.
        {"estribo de 4 mm", [](Viga& v) { v.Bitolas.Estribo = 4; }, VereditoViga::BitolaRecusada, "Estribo"},
        {"porta-estribo fora da tabela", [](Viga& v) { v.Bitolas.Porta = 7; }, VereditoViga::BitolaRecusada, "Porta"},
        {"porta-estribo negativo", [](Viga& v) { v.Bitolas.Porta = -6.3; }, VereditoViga::BitolaRecusada, "Porta"},
        {"porta-estribo nulo", [](Viga& v) { v.Bitolas.Porta = 0; }, VereditoViga::BitolaRecusada, "Porta"},
        {"ferro2 fora da tabela", [](Viga& v) { v.Bitolas.Ferro2 = 17; }, VereditoViga::BitolaRecusada, "Ferro2"},
        {"ferro2 negativo", [](Viga& v) { v.Bitolas.Ferro2 = -16; }, VereditoViga::BitolaRecusada, "Ferro2"},
        {"tirante negativo", [](Viga& v) { v.Bitolas.Tirante = -10; }, VereditoViga::BitolaRecusada, "Tirante"},
        {"costura negativa", [](Viga& v) { v.Bitolas.Costura = -6.3; }, VereditoViga::BitolaRecusada, "Costura"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        PastaTemporaria t;
        std::ofstream(t.p / "Tabela.dad") << "velho";
        Viga v = Retangulo();
        const auto e = CalculoEsforcos(v);
        c.muda(v);
        auto r = DimensionaViga(v, e, FerragemPadrao(), t.p);
        EXPECT_EQ(r.Veredito, c.esperado);
        EXPECT_EQ(r.Preparacao.Campo, c.campo);
        EXPECT_TRUE(r.Tabela.empty());
        EXPECT_FALSE(fs::exists(t.p / "Tabela.dad"));
        EXPECT_FALSE(fs::exists(t.p / "Armadura.dad"));
    }
    // 60 000 kN/m over the 400 cm span of the 20 × 50: Md = 1.4·60 000·4²/8 = 168 000 kN·m at
    // midspan; with a lever arm under 50 cm the tension steel alone exceeds
    // 16 800 000/(43.48·50) ≈ 7 700 cm², far beyond the 1000 cm² of concrete. Refused before
    // any bar is laid out or any file written.
    {
        PastaTemporaria t;
        Viga v = Retangulo();
        v.Cargas[1].Valor = 60000;
        auto r = DimensionaViga(v, CalculoEsforcos(v), FerragemPadrao(), t.p);
        EXPECT_EQ(r.Veredito, VereditoViga::AcoAcimaDoConcreto);
        EXPECT_TRUE(r.Armadura.empty());
        EXPECT_FALSE(fs::exists(t.p / "Tabela.dad"));
        EXPECT_FALSE(fs::exists(t.p / "Armadura.dad"));
        EXPECT_EQ(DimensionaViga(v, CalculoEsforcos(v), FerragemPadrao()).Veredito, VereditoViga::AcoAcimaDoConcreto);
    }
    // No forces: nothing to design.
    EXPECT_EQ(DimensionaViga(Retangulo(), EsforcosViga{}, FerragemPadrao()).Veredito, VereditoViga::SemEsforcos);
    Viga curta = Retangulo();
    curta.Comprimento = 0;
    EXPECT_EQ(DimensionaViga(curta, CalculoEsforcos(curta), FerragemPadrao()).Veredito, VereditoViga::SemEsforcos);
    // No second diameter (0): the extras are of Ferro1.
    Viga semFerro2 = Retangulo();
    semFerro2.Bitolas.Ferro2 = 0;
    auto r = DimensionaViga(semFerro2, CalculoEsforcos(semFerro2), FerragemPadrao());
    ASSERT_EQ(r.Veredito, VereditoViga::Dimensionada);
    EXPECT_EQ(r.Preparacao.Campo, "");
    EXPECT_EQ(r.Armadura[1].Bitola, 12.5);
}
