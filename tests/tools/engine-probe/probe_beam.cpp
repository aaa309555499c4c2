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

#include "leitura.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <iostream>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>

namespace {

using namespace trelvanto;
using namespace probe;

const std::set<std::string> kChaves = {
    "Comprimento", "CargaViga", "EngasteEsq", "EngasteDir", "Cargas", "TipoSecao", "SecaoConfirmada",
    "Fck", "Fyk", "GamaE", "GamaC", "GamaS", "ModuloEs", "ModuloEc", "Cobrimento",
    "Ferro1", "Ferro2", "Porta", "Estribo", "Tirante", "Horizontal", "Suspensao", "Vertical", "Costura",
    "Necessario", "ConsoleEsq", "ConsoleDir", "ApoioEsq", "ApoioDir", "LigaConsole",
    "CEb", "CEc", "CEh", "CEe", "CElar", "CEalt", "AEb", "AEc", "AEh", "AEa",
    "CDb", "CDc", "CDh", "CDe", "CDlar", "CDalt", "ADb", "ADc", "ADh", "ADa", "Ferragem"};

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
    ChavesConhecidas(s, {"b1", "b2", "b3", "b4", "b5", "h1", "h2", "h3", "h4", "h5"}, " in \"SecaoConfirmada\"");
    auto& d = v.SecaoConfirmada;
    d.b1 = Numero(s, "b1", 0), d.b2 = Numero(s, "b2", 0), d.b3 = Numero(s, "b3", 0);
    d.b4 = Numero(s, "b4", 0), d.b5 = Numero(s, "b5", 0);
    d.h1 = Numero(s, "h1", 0), d.h2 = Numero(s, "h2", 0), d.h3 = Numero(s, "h3", 0);
    d.h4 = Numero(s, "h4", 0), d.h5 = Numero(s, "h5", 0);

    auto& m = v.Materiais;
    m.Fck = Numero(j, "Fck");
    m.Fyk = Numero(j, "Fyk");
    m.GamaE = Numero(j, "GamaE");
    m.GamaC = Numero(j, "GamaC");
    m.GamaS = Numero(j, "GamaS");
    m.ModuloEs = Numero(j, "ModuloEs");
    m.ModuloEc = Numero(j, "ModuloEc", 0);
    m.Cobrimento = Numero(j, "Cobrimento");

    // Bar roles, ends and corbels default to the beam defaults of a new database.
    auto& b = v.Bitolas;
    b.Ferro1 = Numero(j, "Ferro1", 10), b.Ferro2 = Numero(j, "Ferro2", 12.5);
    b.Porta = Numero(j, "Porta", 6.3), b.Estribo = Numero(j, "Estribo", 5);
    b.Tirante = Numero(j, "Tirante", 8), b.Horizontal = Numero(j, "Horizontal", 5);
    b.Suspensao = Numero(j, "Suspensao", 5), b.Vertical = Numero(j, "Vertical", 5);
    b.Costura = Numero(j, "Costura", 6.3), b.Necessario = Numero(j, "Necessario", 5);

    v.ConsoleEsq = Inteiro16(j, "ConsoleEsq", 0), v.ConsoleDir = Inteiro16(j, "ConsoleDir", 0);
    v.ApoioEsq = Inteiro16(j, "ApoioEsq", 0), v.ApoioDir = Inteiro16(j, "ApoioDir", 0);
    v.LigaConsole = Inteiro16(j, "LigaConsole", 0);
    v.CEb = Numero(j, "CEb", 15), v.CEc = Numero(j, "CEc", 20), v.CEh = Numero(j, "CEh", 20);
    v.CEe = Numero(j, "CEe", 0), v.CElar = Numero(j, "CElar", 25), v.CEalt = Numero(j, "CEalt", 35);
    v.AEb = Numero(j, "AEb", 15), v.AEc = Numero(j, "AEc", 20), v.AEh = Numero(j, "AEh", 20);
    v.AEa = Numero(j, "AEa", 20);
    v.CDb = Numero(j, "CDb", 12), v.CDc = Numero(j, "CDc", 20), v.CDh = Numero(j, "CDh", 20);
    v.CDe = Numero(j, "CDe", 0), v.CDlar = Numero(j, "CDlar", 25), v.CDalt = Numero(j, "CDalt", 35);
    v.ADb = Numero(j, "ADb", 15), v.ADc = Numero(j, "ADc", 20), v.ADh = Numero(j, "ADh", 20);
    v.ADa = Numero(j, "ADa", 20);

    tabela = LerFerragem(j);
    return v;
}

const char* TextoEsforcos(VereditoEsforcos v) {
    switch (v) {
        case VereditoEsforcos::Calculado: return "computed";
        case VereditoEsforcos::VaoInvalido: return "the span must be 1 cm to 100 m";
        case VereditoEsforcos::CargaForaDoVao: return "a point load lies outside the span";
        case VereditoEsforcos::DadoInvalido:
            return "a load or the self weight is not a number below 10^6 kN, or a fixity is outside 0 to 100 %";
    }
    return "refused";
}

const char* TextoViga(VereditoViga v) {
    switch (v) {
        case VereditoViga::Dimensionada: return "designed";
        case VereditoViga::SemEsforcos: return "no internal forces to design";
        case VereditoViga::SecaoInvalida:
            return "a section dimension is outside 1 cm to 100 m, or the section has no area, height or effective depth";
        case VereditoViga::MateriaisInvalidos:
            return "fck, fyk, a partial factor (1 to 3), Es or the cover is outside its range";
        case VereditoViga::SemAreaFerro1: return "the diameter Ferro1 is not in the bar table";
        case VereditoViga::SemAreaEstribo: return "the diameter Estribo is not in the bar table";
        case VereditoViga::BarrasDemais: return "a bar count is out of range";
        case VereditoViga::FalhaArquivo: return "a scratch file could not be written";
        case VereditoViga::ApoioInvalido: return "a corbel or beam-end measure is outside 1 cm to 100 m";
        case VereditoViga::ValorNaoFinito: return "a value of the design is not a finite number";
        case VereditoViga::AcoAcimaDoConcreto:
            return "a station needs more steel than the concrete area of the section";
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
