// engine-probe beam < case.json
//
// Runs one beam-corbel set through the analysis, the station design, the bar layout, the
// serviceability check, the design of both ends as corbels (ConsoloEsq/ConsoloDir) and of
// each recessed beam end on its support (ExtremoEsq/ExtremoDir), in memory, and prints every
// result as JSON. A malformed case, or one whose analysis or design is refused, prints a
// message on standard error and exits with status 2; a serviceability check, a corbel or an
// end design that is refused, and an end without a recess, print null for their block.
#include "engine/consolo_dimensiona.h"
#include "engine/servico_verifica.h"
#include "engine/viga_dimensiona.h"
#include "engine/viga_esforcos.h"

#include "engine/campos_registro.h"
#include "caso_viga.h"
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
    // The tie as laid out: each layer's distance from the tensioned face (cm), its loops and
    // its legs' places across the width (cm), and each loop's two legs and how far its tip
    // stands behind the tie's (a loop nested inside another).
    json camadas = json::array();
    for (const CamadaTirante& k : c.Tirante.Camadas) {
        json formas = json::array();
        for (const LacoTirante& l : k.Formas) formas.push_back({l.Esquerda, l.Direita, l.Recuo});
        camadas.push_back({{"Y", k.Y}, {"Lacos", k.Lacos}, {"Pernas", k.Pernas}, {"Formas", formas}});
    }
    return {{"ClasseConsolo", c.Classe},
            {"AsTirante", c.AsTirante},
            {"AsCostura", c.AsCostura},
            {"AsVertical", c.AsVertical},
            {"AsSuspensao", c.AsSuspensao},
            {"Avisos", avisos},
            {"a", c.a},
            {"d", c.d},
            {"CamadasTirante", c.CamadasTirante},
            {"BarrasSuspensao", c.BarrasSuspensao},
            {"Vd", c.Vd},
            {"Hd", c.Hd},
            {"Tirante", camadas},
            {"LimiteQuinto", c.LimiteQuinto},
            {"Costuras", c.Costuras},
            {"CosturasNaZona", c.CosturasNaZona},
            {"ZonaCostura", {c.ZonaCosturaInicio, c.ZonaCosturaFim}},
            {"Suspensoes", c.Suspensoes}};
}

// An end designed on its support: null where the end has no recess (a full-height end) or
// its design was refused.
json JsonExtremo(const Viga& viga, bool esquerda, const EsforcosViga& esforcos, const Bitolas& bitolas) {
    if ((esquerda ? viga.ApoioEsq : viga.ApoioDir) == 1) return nullptr;
    return JsonConsolo(DimensionaConsolo(esquerda, false, viga, esforcos.ReacaoEsq, esforcos.ReacaoDir, bitolas));
}

}  // namespace

int ComandoViga() {
    Viga viga;
    TabelaFerragem tabela;
    json lido;
    if (const int erro = LerCaso("engine-probe beam", [&](const json& caso) {
            viga = LerViga(caso, tabela);
            lido = caso;
        }))
        return erro;

    const EsforcosViga esforcos = CalculoEsforcos(viga);
    if (esforcos.Veredito != VereditoEsforcos::Calculado) {
        std::cerr << "engine-probe beam: cannot analyse: " << TextoEsforcos(esforcos.Veredito);
        // The loads as listed in the case: "Cargas" starts after the editor's unused slot 0.
        if (esforcos.CargaRecusada > 0) std::cerr << " (load " << esforcos.CargaRecusada - 1 << " of \"Cargas\")";
        std::cerr << "\n";
        return 2;
    }
    const DimensionamentoViga projeto = DimensionaViga(viga, esforcos, tabela);
    if (projeto.Veredito != VereditoViga::Dimensionada) {
        std::cerr << "engine-probe beam: cannot design: " << TextoViga(projeto.Veredito);
        if (!projeto.Preparacao.Campo.empty()) std::cerr << " (\"" << projeto.Preparacao.Campo << "\")";
        std::cerr << "\n";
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
                        {"FlechaLimite", s.FlechaLimite},         {"FlechaExcedida", s.FlechaExcedida},
                        {"PosicaoFlecha", s.PosicaoFlecha}};
    } else {
        o["Servico"] = nullptr;
    }

    o["ConsoloEsq"] = JsonConsolo(
        DimensionaConsolo(true, true, viga, esforcos.ReacaoEsq, esforcos.ReacaoDir, projeto.Preparacao.Bitolas));
    o["ConsoloDir"] = JsonConsolo(
        DimensionaConsolo(false, true, viga, esforcos.ReacaoEsq, esforcos.ReacaoDir, projeto.Preparacao.Bitolas));

    // The ends on their supports as the sheets hold them: an end the case leaves unmeasured is
    // as high as the designed section.
    Viga extremos = viga;
    AjustarAlturasExtremos(lido, extremos, projeto.Preparacao.Propriedades.AlturaCalculo);
    o["ExtremoEsq"] = JsonExtremo(extremos, true, esforcos, projeto.Preparacao.Bitolas);
    o["ExtremoDir"] = JsonExtremo(extremos, false, esforcos, projeto.Preparacao.Bitolas);
    // The verdict of each end's design on its support, full-height ends too (0 designed): the
    // supports sheet draws only when both are designed.
    for (const bool esquerda : {true, false})
        o[esquerda ? "VereditoExtremoEsq" : "VereditoExtremoDir"] =
            static_cast<int>(DimensionaConsolo(esquerda, false, extremos, esforcos.ReacaoEsq, esforcos.ReacaoDir,
                                               projeto.Preparacao.Bitolas)
                                 .Veredito);

    std::cout << o.dump(2) << "\n";
    return 0;
}
