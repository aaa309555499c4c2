// Inputs that are not physical: the engine refuses them with a reason instead of printing a
// number made from them, and engine-probe never prints NaN, an infinity or null where a number
// is expected, whatever a case holds.
#include "engine/campos_registro.h"
#include "engine/regras_nbr6118.h"
#include "engine/secao_projeto.h"
#include "engine/viga_dimensiona.h"
#include "engine/viga_esforcos.h"

#include "apoio_teste.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace trelvanto;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

EntradaSecao Retangulo() {
    EntradaSecao e;
    e.SecaoConfirmada.b1 = 20;
    e.SecaoConfirmada.h1 = 50;
    e.Materiais = Materiais{25, 500, 1.4, 1.4, 1.15, 210000, 25000, 5};
    e.Momento = 100;
    e.Ferro1 = 10;
    e.Estribo = 5;
    return e;
}

}  // namespace

TEST(EntradaFisica, SecaoForaDaFaixaERecusadaComMotivo) {
    struct Caso {
        const char* nome;
        std::function<void(EntradaSecao&)> muda;
    };
    const Caso casos[] = {
        {"h1 1e103", [](EntradaSecao& e) { e.SecaoConfirmada.h1 = 1e103; }},
        {"h1 above 100 m", [](EntradaSecao& e) { e.SecaoConfirmada.h1 = 10000.5; }},
        {"b1 below 1 cm", [](EntradaSecao& e) { e.SecaoConfirmada.b1 = 0.5; }},
        {"gamaS 32767", [](EntradaSecao& e) { e.Materiais.GamaS = 32767; }},
        {"gamaE below 1", [](EntradaSecao& e) { e.Materiais.GamaE = 0.9; }},
        {"gamaC above 3", [](EntradaSecao& e) { e.Materiais.GamaC = 3.5; }},
        {"fyk", [](EntradaSecao& e) { e.Materiais.Fyk = 6000; }},
        {"Es", [](EntradaSecao& e) { e.Materiais.ModuloEs = 1e308; }},
        {"moment 1e308", [](EntradaSecao& e) { e.Momento = 1e308; }},
        {"normal 10^6", [](EntradaSecao& e) { e.Normal = -1e6; }},
        {"shear", [](EntradaSecao& e) { e.Cortante = 2e6; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EntradaSecao e = Retangulo();
        c.muda(e);
        ResultadoSecao r;
        DimensionaSecao(e, FerragemPadrao(), r);
        EXPECT_EQ(r.Situacao, SituacaoSecao::NaoDimensionavel);
        EXPECT_FALSE(r.Motivo.empty());
    }
    // The bounds themselves are designed: 1 cm and 100 m, factors 1 and 3.
    EntradaSecao e = Retangulo();
    e.SecaoConfirmada.h1 = 10000;
    e.Materiais.GamaS = 1;
    e.Materiais.GamaC = 3;
    ResultadoSecao r;
    DimensionaSecao(e, FerragemPadrao(), r);
    EXPECT_EQ(r.Situacao, SituacaoSecao::Dimensionada);
}

namespace {

// Keys whose null is part of engine-probe's contract: the rows of arrangement 0 only, the
// limits of a piece that is neither beam nor column, a refused serviceability, corbel or
// beam-end block, an end without a recess.
const std::set<std::string> kNulosPermitidos = {"AreaAco1",   "AreaAco2",   "AreaMinima", "TaxaMinima",
                                                 "EspacamentoEstribos", "Servico", "ConsoloEsq", "ConsoloDir",
                                                 "ExtremoEsq", "ExtremoDir"};

void ConfereNumeros(const json& j, const std::string& chave, std::string& erro) {
    if (!erro.empty()) return;
    if (j.is_null()) {
        if (!kNulosPermitidos.count(chave)) erro = "null under \"" + chave + "\"";
    } else if (j.is_number_float()) {
        if (!std::isfinite(j.get<double>())) erro = "non-finite under \"" + chave + "\"";
    } else if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) ConfereNumeros(it.value(), it.key(), erro);
    } else if (j.is_array()) {
        for (const json& e : j) ConfereNumeros(e, chave, erro);
    }
}

// One mutation of a number of the case: a key picked at random among the numeric leaves
// (nested ones too) gets an extreme, a scaled, a negated or a random value.
void Muta(json& caso, std::mt19937& gen) {
    std::vector<json*> folhas;
    std::function<void(json&)> coleta = [&](json& j) {
        if (j.is_number()) folhas.push_back(&j);
        else if (j.is_object() || j.is_array())
            for (auto& e : j) coleta(e);
    };
    coleta(caso);
    if (folhas.empty()) return;
    json& alvo = *folhas[std::uniform_int_distribution<std::size_t>(0, folhas.size() - 1)(gen)];
    const double x = alvo.get<double>();
    std::uniform_real_distribution<double> u(0, 1);
    if (alvo.is_number_integer()) {
        const long opcoes[] = {0, -1, 1, 2, 3, 11, 12, 50, 32767, -32768, 500, long(x) + 1, long(x) * 7};
        alvo = opcoes[std::uniform_int_distribution<int>(0, 12)(gen)];
        return;
    }
    const double opcoes[] = {0.0,     -x,       x * 1e3, x * 1e-3, 1e308, -1e308, 1e-308, 1e10,
                             x * 2 * u(gen), 1e103, 0.999, 99.9,  x + 1e-9, 5e-324, 1e6, 999999.0};
    alvo = opcoes[std::uniform_int_distribution<int>(0, 15)(gen)];
}

}  // namespace

// A run's time bound: a second, ten under the address sanitizer, which slows every run.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kSegundosPorCaso = 10.0;
#else
constexpr double kSegundosPorCaso = 1.0;
#endif

// Mutated valid cases of both subcommands, with a fixed seed: every run exits 0 or 2 within
// a second, and a run that prints numbers prints them all finite.
TEST(EntradaFisica, ProbeSobCasosMutados) {
    std::vector<std::pair<std::string, json>> base;
    for (const auto& [pasta, comando] : {std::pair{"casos_secao", "section"}, {"casos_viga", "beam"}}) {
        for (const auto& f : fs::directory_iterator(apoio::CasoDe(pasta, ""))) {
            if (f.path().extension() != ".json") continue;
            try {
                base.emplace_back(comando, json::parse(apoio::Texto(f.path())));
            } catch (const json::exception&) {
                // the deliberately broken case
            }
        }
    }
    ASSERT_GT(base.size(), 30u);
    std::mt19937 gen(20261217);
    apoio::PastaTemporaria tmp;
    const fs::path entrada = tmp.p / "caso.json";
    int impressos = 0, recusados = 0;
    for (int k = 0; k < 2500; ++k) {
        auto [comando, caso] = base[std::uniform_int_distribution<std::size_t>(0, base.size() - 1)(gen)];
        const int mutacoes = std::uniform_int_distribution<int>(1, 3)(gen);
        for (int m = 0; m < mutacoes; ++m) Muta(caso, gen);
        std::ofstream(entrada) << caso.dump();
        const auto inicio = std::chrono::steady_clock::now();
        const apoio::SaidaProbe s = apoio::RodaProbe({comando}, entrada);
        const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        SCOPED_TRACE(comando + " " + caso.dump());
        EXPECT_LT(segundos, kSegundosPorCaso);
        ASSERT_TRUE(s.status == 0 || s.status == 2) << s.status;
        if (s.status == 2) {
            ++recusados;
            EXPECT_FALSE(s.erro.empty());
            continue;
        }
        ++impressos;
        std::string erro;
        ConfereNumeros(s.resultado, "", erro);
        ASSERT_TRUE(erro.empty()) << erro;
    }
    EXPECT_GT(impressos, 500);
    EXPECT_GT(recusados, 500);
}

// The ranges the beam editor checks its boxes against are those the analysis and the design
// take: at each bound the engine takes the value, just beyond it refuses it, and the table says
// the same. The numbers are the ranges as stated (C20-C50, CA-25 to CA-60, 1 cm to 100 m).
TEST(EntradaFisica, FaixasDaVigaSaoAsQueOMotorAceita) {
    struct Caso {
        const char* nome;
        EntradaCalculo entrada;
        std::function<void(Viga&, double)> poe;
        double valor;
        bool aceito;
    };
    auto carga = [](Viga& v, double x) { v.Cargas = {Carga{}, Carga{0, true, x, 0}}; };
    auto fck = [](Viga& v, double x) { v.Materiais.Fck = x; };
    auto gamaC = [](Viga& v, double x) { v.Materiais.GamaC = x; };
    auto cedb = [](Viga& v, double x) { v.CEb = x; };
    auto h1 = [](Viga& v, double x) { v.SecaoConfirmada.h1 = x; };
    const Caso casos[] = {
        {"span 1 cm", EntradaCalculo::Comprimento, [](Viga& v, double x) { v.Comprimento = x; }, 1, true},
        {"span 0.99", EntradaCalculo::Comprimento, [](Viga& v, double x) { v.Comprimento = x; }, 0.99, false},
        {"span 100 m", EntradaCalculo::Comprimento, [](Viga& v, double x) { v.Comprimento = x; }, 10000, true},
        {"fixity 100", EntradaCalculo::Engaste, [](Viga& v, double x) { v.EngasteEsq = x; }, 100, true},
        {"fixity 100.5", EntradaCalculo::Engaste, [](Viga& v, double x) { v.EngasteDir = x; }, 100.5, false},
        {"load 999999", EntradaCalculo::Carga, carga, 999999, true},
        {"load 10^6", EntradaCalculo::Carga, carga, 1e6, false},
        {"load 99,999,999,999,999", EntradaCalculo::Carga, carga, 99999999999999, false},
        {"fck 20", EntradaCalculo::Fck, fck, 20, true},
        {"fck 50", EntradaCalculo::Fck, fck, 50, true},
        {"fck 19.9", EntradaCalculo::Fck, fck, 19.9, false},
        {"fck 51", EntradaCalculo::Fck, fck, 51, false},
        {"fyk 250", EntradaCalculo::Fyk, [](Viga& v, double x) { v.Materiais.Fyk = x; }, 250, true},
        {"fyk 601", EntradaCalculo::Fyk, [](Viga& v, double x) { v.Materiais.Fyk = x; }, 601, false},
        {"gamaC 3", EntradaCalculo::Coeficiente, gamaC, 3, true},
        {"gamaC 0.99", EntradaCalculo::Coeficiente, gamaC, 0.99, false},
        {"Es 300000", EntradaCalculo::ModuloEs, [](Viga& v, double x) { v.Materiais.ModuloEs = x; }, 300000, true},
        {"Es 99999", EntradaCalculo::ModuloEs, [](Viga& v, double x) { v.Materiais.ModuloEs = x; }, 99999, false},
        {"cover -0.5", EntradaCalculo::Cobrimento, [](Viga& v, double x) { v.Materiais.Cobrimento = x; }, -0.5, false},
        {"cover 0", EntradaCalculo::Cobrimento, [](Viga& v, double x) { v.Materiais.Cobrimento = x; }, 0, false},
        {"corbel b 0 (not used)", EntradaCalculo::MedidaExtremo, cedb, 0, true},
        {"corbel b 0.5", EntradaCalculo::MedidaExtremo, cedb, 0.5, false},
        {"corbel b 10000.5", EntradaCalculo::MedidaExtremo, cedb, 10000.5, false},
        {"h1 0.5", EntradaCalculo::DimensaoSecao, h1, 0.5, false},
        {"h1 10001", EntradaCalculo::DimensaoSecao, h1, 10001, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Viga v = RegistroVigaInicial().Viga;
        v.Comprimento = 450;
        v.SecaoConfirmada = RegistroVigaInicial().Secao;
        v.Cargas = {Carga{}, Carga{2, true, 6, 0}};
        c.poe(v, c.valor);
        EXPECT_EQ(EntradaAceita(c.entrada, c.valor), c.aceito);
        const EsforcosViga e = CalculoEsforcos(v);
        PreparacaoViga prep;
        const bool aceito = e.Veredito == VereditoEsforcos::Calculado &&
                            PreparaMateriais(v, FerragemPadrao(), prep) == VereditoViga::Dimensionada;
        EXPECT_EQ(aceito, c.aceito);
    }
}

// The inputs NBR 6118 or the analysis cannot take end engine-probe with status 2 and a reason
// that names the input: a cover of 0, the least bar diameters (18.3.3.2, 18.4.2.1, 18.4.3), a
// load of a sixth kind, a second point load of one kind, a hanger or second bar off the bar
// table, a negative corbel bar.
TEST(EntradaFisica, ProbeRecusaComONomeDaEntrada) {
    apoio::PastaTemporaria tmp;
    const fs::path entrada = tmp.p / "caso.json";
    auto roda = [&](const char* comando, const char* pasta, const char* arquivo, const std::function<void(json&)>& muda) {
        json caso = json::parse(apoio::Texto(apoio::CasoDe(pasta, arquivo)));
        muda(caso);
        std::ofstream(entrada) << caso.dump();
        return apoio::RodaProbe({comando}, entrada);
    };
    const struct {
        const char* nome;
        const char* comando;
        std::function<void(json&)> muda;
        const char* nomeado;
    } casos[] = {
        {"section cover 0", "section", [](json& c) { c["Cobrimento"] = 0; }, "cover"},
        {"beam stirrup 4", "section", [](json& c) { c["Estribo"] = 4; }, "stirrup"},
        {"column bar 8", "section", [](json& c) { c["TipoPeca"] = 1, c["Ferro1"] = 8; }, "longitudinal"},
        {"column tie 5 on 25", "section", [](json& c) { c["TipoPeca"] = 1, c["Ferro1"] = 25; }, "ties"},
        {"beam cover 0", "beam", [](json& c) { c["Cobrimento"] = 0; }, "\"Cobrimento\""},
        {"beam stirrup 4", "beam", [](json& c) { c["Estribo"] = 4; }, "\"Estribo\""},
        {"hanger off the table", "beam", [](json& c) { c["Porta"] = 7; }, "\"Porta\""},
        {"second bar negative", "beam", [](json& c) { c["Ferro2"] = -12.5; }, "\"Ferro2\""},
        {"corbel tie negative", "beam", [](json& c) { c["Tirante"] = -8; }, "\"Tirante\""},
        {"load of kind 7", "beam",
         [](json& c) { c["Cargas"].push_back({{"Tipo", 7}, {"Ativa", true}, {"Valor", 5}}); }, "load 0 "},
        {"two point loads from the left", "beam",
         [](json& c) {
             c["Cargas"].push_back({{"Tipo", 3}, {"Ativa", true}, {"Valor", 8}, {"Distancia", 100}});
             c["Cargas"].push_back({{"Tipo", 3}, {"Ativa", true}, {"Valor", 8}, {"Distancia", 200}});
         },
         "load 1 "},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nome);
        const bool secao = std::string(k.comando) == "section";
        const auto s = roda(k.comando, secao ? "casos_secao" : "casos_viga",
                            secao ? "retangulo_mk100.json" : "biapoiada_uniforme.json", k.muda);
        EXPECT_EQ(s.status, 2);
        EXPECT_NE(s.erro.find(k.nomeado), std::string::npos) << s.erro;
    }
    // The cases unchanged are designed.
    EXPECT_EQ(roda("section", "casos_secao", "retangulo_mk100.json", [](json&) {}).status, 0);
    EXPECT_EQ(roda("beam", "casos_viga", "biapoiada_uniforme.json", [](json&) {}).status, 0);
}
