/*
 * Turns the JSON of a beam case into a Viga with its bar table, and the engine's verdicts into
 * short English phrases for error messages. LerViga first refuses unknown keys, then fills the
 * beam field by field; an absent key means a refusal, a zero or the value of the defaults row,
 * depending on the field. The filled beam no longer shows which heights were given and which were
 * defaulted, so AjustarAlturasExtremos takes the same JSON again. It also needs the section
 * height, which the callers get from the design, so it runs after LerViga and DimensionaViga.
 */
#include "caso_viga.h"

#include "engine/campos_registro.h"

#include <set>
#include <string>
#include <string_view>

namespace probe {

using namespace trelvanto;

namespace {

// A key read anywhere below must also stand here, field lists included; otherwise a case that uses
// it is refused as unknown before it is read.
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
    // A field list can only be walked, not indexed, so a lookup visits all its fields and compares
    // names by text. A name the list lacks gives 0.
    double achado = 0;
    CamposBitolas(r.Viga.Bitolas, [&](const char* n, double x) { if (nome == n) achado = x; });
    return achado;
}
double ExtremoPadrao(const RegistroViga& r, std::string_view nome) {
    double achado = 0;
    CamposExtremos(r.Viga, [&](const char* n, double x) { if (nome == n) achado = x; });
    return achado;
}

}  // namespace

Viga LerViga(const json& j, TabelaFerragem& tabela) {
    if (!j.is_object()) throw CasoInvalido("the case must be a JSON object");
    ChavesConhecidas(j, kChaves, "");
    Viga v;
    // The span has no default, so a case without it is refused; the load and the two fixities
    // count as 0 when absent.
    v.Comprimento = Numero(j, "Comprimento");
    v.CargaViga = Numero(j, "CargaViga", 0);
    v.EngasteEsq = Numero(j, "EngasteEsq", 0);
    v.EngasteDir = Numero(j, "EngasteDir", 0);

    // Slot 0 of the editor's load table is never used; the loads follow it.
    v.Cargas.push_back(Carga{});
    // Without this key the table holds slot 0 alone. The first listed load lands in slot 1, so a
    // slot number reported by the engine is one more than the load's zero-based place in the case.
    if (j.contains("Cargas")) {
        const json& cs = j.at("Cargas");
        if (!cs.is_array()) throw CasoInvalido("\"Cargas\" must be a list of {Tipo, Ativa, Valor, Distancia}");
        for (const json& c : cs) {
            if (!c.is_object()) throw CasoInvalido("every load must be an object");
            ChavesConhecidas(c, {"Tipo", "Ativa", "Valor", "Distancia"}, " in a load");
            Carga k;
            // Inteiro16 would turn a missing kind into 0, which is itself a valid kind, so
            // presence is checked first.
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
    // The accepted names come from walking a throwaway DimensoesSecao with the same list that
    // fills the beam below, so the two cannot drift apart. A dimension left out becomes 0.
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
    // Only an absent key takes the default: a diameter given as 0 stays 0.
    CamposBitolas(v.Bitolas, [&](const char* nome, double& x) { x = Numero(j, nome, BitolaPadrao(padrao, nome)); });
    // These codes fall back to a literal 0, not to a field of padrao.
    v.ConsoleEsq = Inteiro16(j, "ConsoleEsq", 0), v.ConsoleDir = Inteiro16(j, "ConsoleDir", 0);
    v.ApoioEsq = Inteiro16(j, "ApoioEsq", 0), v.ApoioDir = Inteiro16(j, "ApoioDir", 0);
    v.LigaConsole = Inteiro16(j, "LigaConsole", 0);
    CamposExtremos(v, [&](const char* nome, double& x) { x = Numero(j, nome, ExtremoPadrao(padrao, nome)); });

    // Assigned last, so a case refused at any step leaves the caller's table as it was.
    tabela = LerFerragem(j);
    return v;
}

void AjustarAlturasExtremos(const json& j, Viga& v, double h) {
    // Written as a negation so that a NaN height also returns here, which h <= 0 would let
    // through.
    if (!(h > 0)) return;
    struct Extremo {
        const char *recesso, *dente;
        std::int16_t figura;
        double &e, &a;
    };
    // Each x is const, but its e and a are references, so assigning through them changes the beam
    // itself. The two ends are handled independently.
    for (const Extremo x : {Extremo{"AEh", "AEa", v.ApoioEsq, v.AEh, v.AEa}, Extremo{"ADh", "ADa", v.ApoioDir, v.ADh, v.ADa}}) {
        // One given height is enough to leave both heights of that end alone, even if their sum
        // differs from h.
        if (j.contains(x.recesso) || j.contains(x.dente)) continue;
        if (x.figura == 1) {
            // Only the nib height is set; the recess height keeps its value.
            x.a = h;
        } else if (x.e + x.a > 0) {
            // The factor is taken before either height changes, as both must use the old sum. With
            // recess 20, nib 30 and h 60, k is 1.2 and the heights become 24 and 36. A sum of 0
            // has no proportion to keep and would divide by zero, so such an end stays unchanged.
            const double k = h / (x.e + x.a);
            x.e *= k, x.a *= k;
        }
    }
}

// The phrases follow a prefix such as "cannot analyse: ", hence the lower case and no full stop.
// Without a default label, compilers can warn when a new verdict has no text; a value that matches
// no case falls through to "refused".
const char* TextoEsforcos(VereditoEsforcos v) {
    switch (v) {
        case VereditoEsforcos::Calculado: return "computed";
        case VereditoEsforcos::VaoInvalido: return "the span must be 1 cm to 100 m";
        case VereditoEsforcos::CargaForaDoVao: return "a point load lies outside the span";
        case VereditoEsforcos::DadoInvalido:
            return "a load or the self weight is not a number below 10^6 kN, or a fixity is outside 0 to 100 %";
        case VereditoEsforcos::TipoDeCarga: return "an active load is of a kind other than 0 to 4";
        case VereditoEsforcos::PontuaisDemais: return "more than one active point load of one kind (3 or 4)";
    }
    return "refused";
}

// Same pattern as TextoEsforcos, printed after "cannot design: ". The ranges quoted here repeat
// limits applied by the engine, so a change there needs a change in the text.
const char* TextoViga(VereditoViga v) {
    switch (v) {
        case VereditoViga::Dimensionada: return "designed";
        case VereditoViga::SemEsforcos: return "no internal forces to design";
        case VereditoViga::SecaoInvalida:
            return "a section dimension is outside 1 cm to 100 m, or the section has no area, height or effective depth";
        case VereditoViga::MateriaisInvalidos:
            return "fck, fyk, a partial factor (1 to 3), Es or the cover (above 0) is outside its range";
        case VereditoViga::SemAreaFerro1: return "the diameter Ferro1 is not in the bar table";
        case VereditoViga::SemAreaEstribo: return "the diameter Estribo is not in the bar table";
        case VereditoViga::BarrasDemais: return "a bar count is out of range";
        case VereditoViga::FalhaArquivo: return "a scratch file could not be written";
        case VereditoViga::ApoioInvalido: return "a corbel or beam-end measure is outside 1 cm to 100 m";
        case VereditoViga::ValorNaoFinito: return "a value of the design is not a finite number";
        case VereditoViga::AcoAcimaDoConcreto:
            return "a station needs more steel than the concrete area of the section";
        case VereditoViga::BitolaRecusada:
            return "a stirrup under 5 mm or over a tenth of the web width (NBR 6118 18.3.3.2), a hanger or second "
                   "main bar not in the bar table, or a negative bar diameter";
    }
    return "refused";
}

}  // namespace probe
