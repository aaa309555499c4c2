// engine-probe beam < case.json
//
// Runs one beam-corbel set through the analysis, the station design, the bar layout, the
// serviceability check and the design of both ends as corbels, in memory, and prints every
// result as JSON. A malformed case, or one whose analysis or design is refused, prints a
// message on standard error and exits with status 2; a serviceability check or a corbel
// design that is refused prints null for its block.
#include "engine/consolo_dimensiona.h"
#include "engine/servico_verifica.h"
#include "engine/viga_dimensiona.h"
#include "engine/viga_esforcos.h"

#include "engine/campos_registro.h"
#include "leitura.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using namespace trelvanto;
using namespace probe;

const std::set<std::string> kChaves = {
    "Comprimento", "CargaViga", "EngasteEsq", "EngasteDir", "Cargas", "TipoSecao", "SecaoConfirmada",
    "Fck", "Fyk", "GamaE", "GamaC", "GamaS", "ModuloEs", "ModuloEc", "Cobrimento",
    "Ferro1", "Ferro2", "Porta", "Estribo", "Tirante", "Horizontal", "Suspensao", "Vertical", "Costura",
    "Necessario", "ConsoleEsq", "ConsoleDir", "ApoioEsq", "ApoioDir", "LigaConsole",
    "CEb", "CEc", "CEh", "CEe", "CElar", "CEalt", "AEb", "AEc", "AEh", "AEa",
    "CDb", "CDc", "CDh", "CDe", "CDlar", "CDalt", "ADb", "ADc", "ADh", "ADa", "Ferragem",
    // What db-probe beam adds to a stored beam; the engine does not read them.
    "NomeViga", "Quantidade"};

// The value the defaults row gives the field `nome` of a list.
double BitolaPadrao(const RegistroViga& r, std::string_view nome) {
    double achado = 0;
    CamposBitolas(r.Viga.Bitolas, [&](const char* n, double x) { if (nome == n) achado = x; });
    return achado;
}
double ExtremoPadrao(const RegistroViga& r, std::string_view nome) {
    double achado = 0;
    CamposExtremos(r.Viga, [&](const char* n, double x) { if (nome == n) achado = x; });
    return achado;
}

Viga LerViga(const json& j, TabelaFerragem& tabela) {
    if (!j.is_object()) throw CasoInvalido("the case must be a JSON object");
    ChavesConhecidas(j, kChaves, "");
    Viga v;
    v.Comprimento = Numero(j, "Comprimento");
    v.CargaViga = Numero(j, "CargaViga", 0);
    v.EngasteEsq = Numero(j, "EngasteEsq", 0);
    v.EngasteDir = Numero(j, "EngasteDir", 0);

    // Slot 0 of the editor's load table is never used; the loads follow it.
    v.Cargas.push_back(Carga{});
    if (j.contains("Cargas")) {
        const json& cs = j.at("Cargas");
        if (!cs.is_array()) throw CasoInvalido("\"Cargas\" must be a list of {Tipo, Ativa, Valor, Distancia}");
        for (const json& c : cs) {
            if (!c.is_object()) throw CasoInvalido("every load must be an object");
            ChavesConhecidas(c, {"Tipo", "Ativa", "Valor", "Distancia"}, " in a load");
            Carga k;
            if (!c.contains("Tipo")) throw CasoInvalido("a load without \"Tipo\"");
            k.Tipo = Inteiro16(c, "Tipo", 0);
            k.Ativa = Logico(c, "Ativa", true);
            k.Valor = Numero(c, "Valor");
            k.Distancia = Numero(c, "Distancia", 0);
            v.Cargas.push_back(k);
        }
    }

    if (!j.contains("TipoSecao")) throw CasoInvalido("missing key \"TipoSecao\"");
    v.TipoSecao = Inteiro16(j, "TipoSecao", 0);
    if (!j.contains("SecaoConfirmada")) throw CasoInvalido("missing key \"SecaoConfirmada\"");
    const json& s = j.at("SecaoConfirmada");
    if (!s.is_object()) throw CasoInvalido("\"SecaoConfirmada\" must be an object of b1..b5, h1..h5");
    ChavesConhecidas(s, NomesCampos([](auto f) { DimensoesSecao d; CamposDimensoes(d, f); }), " in \"SecaoConfirmada\"");
    auto& d = v.SecaoConfirmada;
    CamposDimensoes(d, [&s](const char* nome, double& x) { x = Numero(s, nome, 0); });

    auto& m = v.Materiais;
    // Every material is required but the concrete modulus, which no calculation reads.
    CamposMateriais(m, [&j](const char* nome, double& x) {
        x = std::string_view(nome) == "ModuloEc" ? Numero(j, nome, 0) : Numero(j, nome);
    });

    // Bar roles, ends and corbels default to the beam defaults of a new database.
    const RegistroViga padrao = RegistroVigaInicial();
    CamposBitolas(v.Bitolas, [&](const char* nome, double& x) { x = Numero(j, nome, BitolaPadrao(padrao, nome)); });
    v.ConsoleEsq = Inteiro16(j, "ConsoleEsq", 0), v.ConsoleDir = Inteiro16(j, "ConsoleDir", 0);
    v.ApoioEsq = Inteiro16(j, "ApoioEsq", 0), v.ApoioDir = Inteiro16(j, "ApoioDir", 0);
    v.LigaConsole = Inteiro16(j, "LigaConsole", 0);
    CamposExtremos(v, [&](const char* nome, double& x) { x = Numero(j, nome, ExtremoPadrao(padrao, nome)); });

    tabela = LerFerragem(j);
    return v;
}

const char* TextoEsforcos(VereditoEsforcos v) {
    switch (v) {
        case VereditoEsforcos::Calculado: return "computed";
        case VereditoEsforcos::VaoInvalido: return "the span must be a positive length";
        case VereditoEsforcos::CargaForaDoVao: return "a point load lies outside the span";
        case VereditoEsforcos::DadoInvalido: return "a load, self weight or fixity is not a finite number";
    }
    return "refused";
}

const char* TextoViga(VereditoViga v) {
    switch (v) {
        case VereditoViga::Dimensionada: return "designed";
        case VereditoViga::SemEsforcos: return "no internal forces to design";
        case VereditoViga::SecaoInvalida: return "the section has no area, height or effective depth";
        case VereditoViga::MateriaisInvalidos: return "a strength, partial factor or modulus is not positive";
        case VereditoViga::SemAreaFerro1: return "the diameter Ferro1 is not in the bar table";
        case VereditoViga::SemAreaEstribo: return "the diameter Estribo is not in the bar table";
        case VereditoViga::BarrasDemais: return "a bar count is out of range";
        case VereditoViga::FalhaArquivo: return "a scratch file could not be written";
    }
    return "refused";
}

json JsonTabela(const RegTabela& t) {
    return {{"Posicao", t.Posicao},
            {"Momento", t.Momento},
            {"Cortante", t.Cortante},
            {"Largura", t.Largura},
            {"Altura", t.Altura},
            {"AreaConcreto", t.AreaConcreto},
            {"LinhaNeutra", t.LinhaNeutra},
            {"AreaInferior", t.AreaInferior},
            {"AreaSuperior", t.AreaSuperior},
            {"AreaMinima", t.AreaMinima},
            {"AreaInferiorAdotada", t.AreaInferiorAdotada},
            {"AreaSuperiorAdotada", t.AreaSuperiorAdotada},
            {"EspacamentoEstribos", t.EspacamentoEstribos}};
}

json JsonArmadura(const RegArmadura& a) {
    return {{"Entidade", a.Entidade}, {"Face", a.Face},         {"Bitola", a.Bitola},
            {"Quantidade", a.Quantidade}, {"Camada", a.Camada}, {"Inicio", a.Inicio},
            {"Fim", a.Fim},               {"Comprimento", a.Comprimento}};
}

json JsonConsolo(const ResultadoConsolo& c) {
    if (c.Veredito != VereditoConsolo::Dimensionado) return nullptr;
    json avisos = json::array();
    for (const AvisoConsolo& a : c.Avisos) avisos.push_back(a.Texto);
    return {{"ClasseConsolo", c.Classe}, {"AsTirante", c.AsTirante},     {"AsCostura", c.AsCostura},
            {"AsVertical", c.AsVertical}, {"AsSuspensao", c.AsSuspensao}, {"Avisos", avisos}};
}

}  // namespace

int ComandoViga() {
    Viga viga;
    TabelaFerragem tabela;
    if (const int erro = LerCaso("beam", [&](const json& caso) { viga = LerViga(caso, tabela); }))
        return erro;

    const EsforcosViga esforcos = CalculoEsforcos(viga);
    if (esforcos.Veredito != VereditoEsforcos::Calculado) {
        std::cerr << "engine-probe beam: cannot analyse: " << TextoEsforcos(esforcos.Veredito) << "\n";
        return 2;
    }
    const DimensionamentoViga projeto = DimensionaViga(viga, esforcos, tabela);
    if (projeto.Veredito != VereditoViga::Dimensionada) {
        std::cerr << "engine-probe beam: cannot design: " << TextoViga(projeto.Veredito) << "\n";
        return 2;
    }

    json o;
    json lista = json::array();
    for (const EsforcoSecao& e : esforcos.Esforcos)
        lista.push_back({{"Posicao", e.Posicao}, {"Momento", e.Momento}, {"Cortante", e.Cortante}});
    o["Esforcos"] = lista;
    o["ReacaoEsq"] = esforcos.ReacaoEsq;
    o["ReacaoDir"] = esforcos.ReacaoDir;
    o["CargaDistribuida"] = esforcos.CargaDistribuida;
    o["ForcaPontual0"] = esforcos.ForcaPontual0;
    o["ForcaPontual1"] = esforcos.ForcaPontual1;
    o["PosicaoPontual0"] = esforcos.PosicaoPontual0;
    o["PosicaoPontual1"] = esforcos.PosicaoPontual1;
    o["MomentoMaximo"] = esforcos.MomentoMaximo;
    o["PosicaoMomentoMaximo"] = esforcos.PosicaoMomentoMaximo;
    o["TaxaMaxima"] = projeto.TaxaMaxima;
    o["ErroCortante"] = projeto.ErroCortante;
    o["EstacoesSemSolucao"] = projeto.EstacoesSemSolucao;

    json tab = json::array();
    for (const RegTabela& t : projeto.Tabela) tab.push_back(JsonTabela(t));
    o["Tabela"] = tab;
    json arm = json::array();
    for (const RegArmadura& a : projeto.Armadura) arm.push_back(JsonArmadura(a));
    o["Armadura"] = arm;

    const ResultadoServico s = VerificaServico(viga, esforcos, projeto.Preparacao.Propriedades,
                                               projeto.Preparacao.Bitolas, projeto.Armadura);
    if (s.Veredito == VereditoServico::Verificado) {
        o["Servico"] = {{"AberturaFissuras", s.AberturaFissuras}, {"FissuraExcedida", s.FissuraExcedida},
                        {"FlechaImediata", s.FlechaImediata},     {"FlechaTotal", s.FlechaTotal},
                        {"FlechaLimite", s.FlechaLimite},         {"FlechaExcedida", s.FlechaExcedida}};
    } else {
        o["Servico"] = nullptr;
    }

    o["ConsoloEsq"] = JsonConsolo(
        DimensionaConsolo(true, true, viga, esforcos.ReacaoEsq, esforcos.ReacaoDir, projeto.Preparacao.Bitolas));
    o["ConsoloDir"] = JsonConsolo(
        DimensionaConsolo(false, true, viga, esforcos.ReacaoEsq, esforcos.ReacaoDir, projeto.Preparacao.Bitolas));

    std::cout << o.dump(2) << "\n";
    return 0;
}
