#include "caso_viga.h"

#include "engine/campos_registro.h"

#include <set>
#include <string>
#include <string_view>

namespace probe {

using namespace trelvanto;

namespace {

const std::set<std::string> kChaves = {
    "Comprimento", "CargaViga", "EngasteEsq", "EngasteDir", "Cargas", "TipoSecao", "SecaoConfirmada",
    "Fck", "Fyk", "GamaE", "GamaC", "GamaS", "ModuloEs", "ModuloEc", "Cobrimento",
    "Ferro1", "Ferro2", "Porta", "Estribo", "Tirante", "Horizontal", "Suspensao", "Vertical", "Costura",
    "Necessario", "ConsoleEsq", "ConsoleDir", "ApoioEsq", "ApoioDir", "LigaConsole",
    "CEb", "CEc", "CEh", "CEe", "CElar", "CEalt", "AEb", "AEc", "AEh", "AEa",
    "CDb", "CDc", "CDh", "CDe", "CDlar", "CDalt", "ADb", "ADc", "ADh", "ADa", "Ferragem"};

}  // namespace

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

}  // namespace probe
