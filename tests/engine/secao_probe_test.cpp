// engine-probe section on the JSON cases of tests/engine/casos_secao, checked against the hand
// calculations of the unit tests (secao_flexao_test.cpp, secao_camadas_test.cpp,
// secao_limites_test.cpp), written out again here as formulas.
#include "apoio_teste.h"
#include "secao_poligonos.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>


#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;


namespace {

using Saida = apoio::SaidaProbe;
using apoio::RodaProbe;

fs::path Caso(const std::string& nome) { return apoio::CasoDe("casos_secao", nome); }
std::string Le(const fs::path& p) { return apoio::Texto(p); }

Saida Secao(const std::string& caso) { return apoio::RodaProbe({"section"}, Caso(caso)); }

// Reference rectangle 20 × 50, cover 5, C25, CA-50, γ 1.4/1.4/1.15 (kgf, cm).
const double sigmaCd = 0.85 * 250 / 1.4;
const double fyd = 5000 / 1.15;
const double AcSigmaH = 1000 * sigmaCd * 50;
const double xiLim = 0.9 * 3.5 / (3.5 + fyd / 2100);
double Mu(double mk) { return 1.4 * mk * 1e4 / AcSigmaH; }
double XiD(double mu) { return (0.72 - std::sqrt(0.72 * 0.72 - 1.28 * mu)) / 0.64; }
double AsD(double xi) { return 0.8 * xi * 1000 * sigmaCd / fyd; }
const double muLim = 0.72 * xiLim - 0.32 * xiLim * xiLim;
const double asCentrada = (210000 - 1000 * sigmaCd) / 4200;

using Esperado = std::vector<std::pair<std::string, json>>;

void Confere(const std::string& caso, const Esperado& esperado, double tol = 1e-4) {
    SCOPED_TRACE(caso);
    const Saida s = Secao(caso);
    ASSERT_EQ(s.status, 0) << s.erro;
    const std::set<std::string> chaves = {
        "AreaSecao", "InerciaSecao", "CentroX", "CentroY", "AlturaSecao", "LarguraSecao",
        "AlturaCalculo", "LarguraCalculo", "LarguraAlma", "AreaAco1", "AreaAco2", "AreaAcoTotal",
        "TaxaArmadura", "Zona", "PosicaoLinhaNeutra", "ProfundidadeBloco", "TotalBarras",
        "AreaMinima", "TaxaMinima", "EspacamentoEstribos", "ErroCortante"};
    std::set<std::string> obtidas;
    for (auto it = s.resultado.begin(); it != s.resultado.end(); ++it) obtidas.insert(it.key());
    EXPECT_EQ(obtidas, chaves);
    for (const auto& [chave, valor] : esperado) {
        const json& v = s.resultado.at(chave);
        if (valor.is_number()) {
            ASSERT_TRUE(v.is_number()) << chave;
            const double e = valor.get<double>();
            EXPECT_NEAR(v.get<double>(), e, tol * std::max(1.0, std::fabs(e))) << chave;
        } else {
            EXPECT_EQ(v, valor) << chave;
        }
    }
}

TEST(SecaoProbe, RetanguloDuasCamadas) {
    const double xi100 = XiD(Mu(100));
    // Vk 100 with 5 mm stirrups: τwd = 14 000/900, τd = (τwd − 0.9·25^(2/3))/0.9,
    // Asw = 2000·τd/fyd cm²/m, s = 40/Asw = 9.956 cm.
    const double tauD = (14000.0 / 900 - 0.9 * std::pow(25.0, 2.0 / 3.0)) / 0.9;
    Confere("retangulo_mk100.json",
            {{"AreaSecao", 1000}, {"InerciaSecao", 20 * 125000 / 12.0}, {"CentroX", 10}, {"CentroY", 25},
             {"AlturaSecao", 50}, {"LarguraSecao", 20}, {"AlturaCalculo", 50}, {"LarguraCalculo", 20},
             {"LarguraAlma", 20}, {"Zona", "D"}, {"AreaAco1", AsD(xi100)}, {"AreaAco2", 0},
             {"AreaAcoTotal", 8.2346}, {"TaxaArmadura", AsD(xi100) / 1000},
             {"PosicaoLinhaNeutra", xi100}, {"ProfundidadeBloco", 40 * xi100}, {"TotalBarras", 2},
             {"AreaMinima", 1.5}, {"TaxaMinima", 0.0015},
             {"EspacamentoEstribos", 40 / (2000 * tauD / fyd)}, {"ErroCortante", false}});
    for (const char* caso : {"retangulo_dominio23.json", "retangulo_balanceado_abaixo.json"}) {
        const double mk = json::parse(Le(Caso(caso))).at("Momento").get<double>();
        Confere(caso, {{"Zona", "D"}, {"PosicaoLinhaNeutra", XiD(Mu(mk))}, {"AreaAco1", AsD(XiD(Mu(mk)))},
                       {"AreaAco2", 0}});
    }
    const double as2 = (Mu(166) - muLim) * AcSigmaH / (40 * fyd);
    Confere("retangulo_balanceado_acima.json",
            {{"Zona", "C"}, {"PosicaoLinhaNeutra", xiLim}, {"AreaAco2", as2},
             {"AreaAco1", AsD(xiLim) + as2}, {"ProfundidadeBloco", 40 * xiLim}});
    // A beam holds its neutral axis at 0.45·d (NBR 6118 14.6.4.3): ξ = 0.405, As2 = (μ − μ0.45)·
    // Ac·σcd·h/(40·fyd), As1 = 0.8·0.405·Ac·σcd/fyd + As2 = 11.3113 + 9.6906 (the two balanced
    // cases above are columns, which keep the domain 3/4 boundary).
    const double mu45 = 0.72 * 0.405 - 0.32 * 0.405 * 0.405;
    const double as2Viga = (Mu(250) - mu45) * AcSigmaH / (40 * fyd);
    Confere("retangulo_mk250.json", {{"Zona", "C"}, {"PosicaoLinhaNeutra", 0.405}, {"AreaAco1", AsD(0.405) + as2Viga},
                                     {"AreaAco2", as2Viga}});
    EXPECT_NEAR(as2Viga, 9.6906, 1e-4);
}

TEST(SecaoProbe, RetanguloComForcaNormal) {
    Confere("retangulo_nk1500.json",
            {{"Zona", "A"}, {"AreaAco1", asCentrada / 2}, {"AreaAco2", asCentrada / 2},
             {"PosicaoLinhaNeutra", 9.999999e37}, {"ProfundidadeBloco", 50}});
    const double dif = 700000.0 / 84000;
    Confere("retangulo_mk50_nk1500.json",
            {{"Zona", "A"}, {"AreaAco1", (asCentrada - dif) / 2}, {"AreaAco2", (asCentrada + dif) / 2}});
    Confere("retangulo_nk_menos300.json",
            {{"Zona", "E"}, {"AreaAcoTotal", 42000 / fyd}, {"AreaAco1", 21000 / fyd},
             {"PosicaoLinhaNeutra", -9.999999e37}, {"ProfundidadeBloco", 0}});
    Confere("retangulo_mk20_nk_menos300.json", {{"Zona", "E"}, {"AreaAco1", 6.44}, {"AreaAco2", 3.22}});
    Confere("retangulo_mk60_nk600.json",
            {{"Zona", "O"}, {"AreaAcoTotal", 0}, {"TaxaArmadura", 0}, {"PosicaoLinhaNeutra", 0},
             {"ProfundidadeBloco", 0}, {"AreaMinima", 0.15 * 84000 / fyd}});
}

TEST(SecaoProbe, MomentoNegativo) {
    Confere("retangulo_mk_menos100.json",
            {{"Zona", "D"}, {"AreaAco1", 0}, {"AreaAco2", AsD(XiD(Mu(100)))}, {"CentroY", 25}});
    // T under −150: the web (20 wide, d = 55) takes the block; geometry of the T as entered.
    const double k = 0.8 * 20 * sigmaCd, md = 2.1e6;
    const double x = (k * 55 - std::sqrt(k * k * 55 * 55 - 1.6 * k * md)) / (0.8 * k);
    Confere("te_mk_menos150.json",
            {{"AreaAco1", 0}, {"AreaAco2", k * x / fyd}, {"PosicaoLinhaNeutra", x / 60},
             {"ProfundidadeBloco", 0.8 * x}, {"CentroY", (800 * 55 + 1000 * 25) / 1800.0},
             {"AreaSecao", 1800}, {"LarguraCalculo", 20}, {"LarguraAlma", 20}});
}

TEST(SecaoProbe, CamadasECirculo) {
    Confere("camadas_mk100.json",
            {{"Zona", "C"}, {"AreaAcoTotal", 15.9115}, {"PosicaoLinhaNeutra", 0.2192}, {"TotalBarras", 12},
             {"AreaAco1", nullptr}, {"AreaAco2", nullptr}});
    Confere("camadas_tracao_mk5.json", {{"Zona", "E"}, {"AreaAcoTotal", (42000 + 3500) / fyd}});
    Confere("camadas_raiz_regiao_c.json",
            {{"Zona", "C"}, {"AreaAcoTotal", 18.1034}, {"PosicaoLinhaNeutra", 0.7103}, {"TotalBarras", 8}});
    Confere("borda_dupla_mk100.json", {{"Zona", "C"}, {"AreaAcoTotal", 15.7054}, {"TotalBarras", 4}});
    // Circle D 50 with 8 bars, Nk 2500: Ac = π·625, whose block is 0.9·0.85·fcd (the width
    // shrinks toward the compressed edge): As = (350 000 − Ac·0.9·σcd)/4200 = 19.47 cm²;
    // minimum 0.15·Nd/fyd = 12.075 cm² (over 0.15 % of Ac).
    const double ac = 3.1415926535897 * 625;
    Confere("circulo_d50_nk2500.json",
            {{"AreaSecao", ac}, {"InerciaSecao", 3.1415926535897 * 6250000 / 64}, {"CentroX", 25},
             {"CentroY", 25}, {"AreaAcoTotal", (350000 - ac * 0.9 * sigmaCd) / 4200}, {"TotalBarras", 8},
             {"AreaAco1", nullptr}, {"ProfundidadeBloco", 50}, {"AreaMinima", 0.15 * 350000 / fyd}});
    Confere("circulo_d50_nk2500.json", {{"AreaAcoTotal", 19.47}}, 5e-3);
}

TEST(SecaoProbe, SemSolucaoSaiLimpa) {
    // One row of 4 bars at the bottom (cover 5, d = 45), Mk 2000, no axial force: about the row
    // the concrete alone must carry Md = 280 000 kN·cm, and a block of depth y gives at most
    // 0.85·fcd·b·y·(d − y/2) ≤ 0.85·fcd·b·d²/2 = 30 737 kN·cm with the top face compressed,
    // 0.85·fcd·b·h·(h/2 − c) = 30 357 kN·cm with the bottom one: no orientation balances it,
    // and "no solution" is printed as such, not as a number.
    Confere("camadas_sem_raiz.json",
            {{"TaxaArmadura", -1}, {"AreaAcoTotal", 0}, {"AreaAco1", nullptr},
             {"AreaAco2", nullptr}, {"TotalBarras", 4}, {"AreaSecao", 1000}, {"AreaMinima", 1.5}});
}

TEST(SecaoProbe, Pilar) {
    // 20 × 40 column, Nk 1500, Mk 20, δ = 0.125. The first-order minimum moment governs:
    // Nd·(0.015 + 0.03·0.40) = 2100·0.027 = 56.7 kN·m > 1.4·20 = 28. Region A with the rows
    // 15 cm from the centroid: total (210 000 − 800·σcd)/4200, difference Md/(4200·15) with
    // Md = 567 000 kgf·cm; minimum 0.15·Nd/fyd; ties 15 cm.
    const double total = (210000 - 800 * sigmaCd) / 4200, dif = 567000.0 / (4200 * 15);
    Confere("pilar_20x40_nk1500.json",
            {{"Zona", "A"}, {"AreaAco1", (total - dif) / 2}, {"AreaAco2", (total + dif) / 2},
             {"AreaMinima", 0.15 * 210000 / fyd}, {"TaxaMinima", 0.15 * 210000 / fyd / 800},
             {"EspacamentoEstribos", 15}, {"ErroCortante", false}});
    Confere("peca_sem_limites.json",
            {{"AreaMinima", nullptr}, {"TaxaMinima", nullptr}, {"EspacamentoEstribos", nullptr},
             {"ErroCortante", false}, {"AreaAcoTotal", 8.2346}});
}

TEST(SecaoProbe, GeometriaDasDozeFormas) {
    // forma_00 … forma_11: the properties the probe prints against the outline of each shape
    // drawn as polygons and integrated independently.
    const fs::path pasta = Caso("");
    int formas = 0;
    for (const auto& arquivo : fs::directory_iterator(pasta)) {
        const std::string nome = arquivo.path().filename().string();
        if (nome.rfind("forma_", 0) != 0) continue;
        ++formas;
        const json caso = json::parse(Le(arquivo.path()));
        const json& s = caso.at("SecaoConfirmada");
        trelvanto::DimensoesSecao d;
        d.b1 = s.value("b1", 0.0); d.b2 = s.value("b2", 0.0); d.b3 = s.value("b3", 0.0);
        d.b4 = s.value("b4", 0.0); d.b5 = s.value("b5", 0.0);
        d.h1 = s.value("h1", 0.0); d.h2 = s.value("h2", 0.0); d.h3 = s.value("h3", 0.0);
        d.h4 = s.value("h4", 0.0); d.h5 = s.value("h5", 0.0);
        const auto tipo = caso.at("TipoSecaoCalculo").get<std::int16_t>();
        const teste::Integrais i = teste::Integra(teste::Contorno(tipo, d));
        Confere(nome, {{"AreaSecao", i.A}, {"CentroX", i.Cx()}, {"CentroY", i.Cy()},
                       {"InerciaSecao", i.Ic()}},
                1e-7);
    }
    EXPECT_EQ(formas, 12);
}

// Shape 7 with a 15 cm bottom flange under a 30 cm web, cover 4, Vk 250: the shear width is the
// flange's 15 cm and VRd2 = 0.27·0.9·1.786·15·46 = 299.4 kN < Vd = 350 kN.
TEST(SecaoProbe, LarguraMinimaNoCortante) {
    Confere("mesa_estreita_cortante.json", {{"LarguraAlma", 15}, {"ErroCortante", true}, {"EspacamentoEstribos", 0}});
}

TEST(SecaoProbe, CasosRecusadosSaemComStatus2) {
    for (const char* caso : {"circulo_uma_barra.json", "estribo_fora_da_tabela.json", "estribo_sem_area.json",
                             "chave_desconhecida.json", "falta_fck.json", "json_quebrado.json",
                             "estribo_maior_que_alma.json", "pilar_barra_maior_que_b8.json",
                             "camadas_viga_alem_de_045.json"}) {
        SCOPED_TRACE(caso);
        const Saida s = Secao(caso);
        EXPECT_EQ(s.status, 2);
        EXPECT_NE(s.erro.find("engine-probe"), std::string::npos) << s.erro;
    }
    EXPECT_EQ(RodaProbe({"column"}, Caso("retangulo_mk100.json")).status, 2);
    EXPECT_EQ(RodaProbe({}, Caso("retangulo_mk100.json")).status, 2);
}

}  // namespace
