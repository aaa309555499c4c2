// engine-probe: runs the calculation engine on one case read as JSON from standard input and
// prints the results as JSON on standard output.
//
//   engine-probe section < case.json
//   engine-probe beam < case.json
//
// A malformed or refused case prints a message on standard error and exits with status 2.
#include "engine/secao_projeto.h"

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

// Unknown keys are refused before missing ones, so a misspelt required key is reported under the
// name the user typed. As in LerViga, the bar table is assigned last and stays untouched when the
// case is refused.
EntradaSecao LerCasoSecao(const json& j, TabelaFerragem& tabela) {
    if (!j.is_object()) throw CasoInvalido("the case must be a JSON object");
    ChavesConhecidas(j,
                     {"TipoSecaoCalculo", "SecaoConfirmada", "Fck", "Fyk", "GamaE", "GamaC",
                      "GamaS", "ModuloEs", "ModuloEc", "Cobrimento", "TipoPeca", "Momento",
                      "Cortante", "Normal", "Arranjo", "Camadas", "BarrasPrimeira",
                      "BarrasUltima", "BarrasOutras", "TotBarrasC", "Ferro1", "Ferro2",
                      "Estribo", "Porta", "Ferragem"},
                     "");
    // The check is needed above all for TipoSecaoCalculo, whose accessor would otherwise supply 0
    // in silence. ModuloEc is left out because it may be absent.
    for (const char* obrigatoria : {"TipoSecaoCalculo", "SecaoConfirmada", "Fck", "Fyk", "GamaE",
                                    "GamaC", "GamaS", "ModuloEs", "Cobrimento", "Momento"})
        if (!j.contains(obrigatoria))
            throw CasoInvalido(std::string("missing key \"") + obrigatoria + "\"");

    EntradaSecao e;
    if (!j.at("TipoSecaoCalculo").is_number_integer())
        throw CasoInvalido("\"TipoSecaoCalculo\" must be a whole number");
    e.TipoSecaoCalculo = Inteiro16(j, "TipoSecaoCalculo", 0);

    const json& s = j.at("SecaoConfirmada");
    if (!s.is_object()) throw CasoInvalido("\"SecaoConfirmada\" must be an object of b1..b5, h1..h5");
    ChavesConhecidas(s, NomesCampos([](auto f) { DimensoesSecao d; CamposDimensoes(d, f); }), " in \"SecaoConfirmada\"");
    auto& d = e.SecaoConfirmada;
    // A dimension the case omits is 0, so a simple shape needs to list only the ones it uses.
    CamposDimensoes(d, [&s](const char* nome, double& x) { x = Numero(s, nome, 0); });

    auto& m = e.Materiais;
    // Every material is required but the concrete modulus, which no calculation reads.
    CamposMateriais(m, [&j](const char* nome, double& x) {
        // The string_view makes this a comparison of text; two plain char pointers would compare
        // addresses.
        x = std::string_view(nome) == "ModuloEc" ? Numero(j, nome, 0) : Numero(j, nome);
    });

    // From here on only the moment is required. An absent code, count or force reads as 0, which
    // the engine cannot tell from a given 0.
    e.TipoPeca = Inteiro16(j, "TipoPeca", 0);
    e.Momento = Numero(j, "Momento");
    e.Cortante = Numero(j, "Cortante", 0);
    e.Normal = Numero(j, "Normal", 0);
    e.Arranjo = Inteiro16(j, "Arranjo", 0);
    e.Camadas = Inteiro16(j, "Camadas", 0);
    e.BarrasPrimeira = Inteiro16(j, "BarrasPrimeira", 0);
    e.BarrasUltima = Inteiro16(j, "BarrasUltima", 0);
    e.BarrasOutras = Inteiro16(j, "BarrasOutras", 0);
    e.TotBarrasC = Inteiro16(j, "TotBarrasC", 0);
    // Bar diameters default to those of a new section design.
    e.Ferro1 = Numero(j, "Ferro1", 10);
    e.Ferro2 = Numero(j, "Ferro2", 12.5);
    e.Estribo = Numero(j, "Estribo", 5);
    e.Porta = Numero(j, "Porta", 6.3);

    tabela = LerFerragem(j);
    return e;
}

// Keeps the key in the output with null as its value, so a reader can tell a result that does not
// apply from a computed 0.
json NumeroOuNulo(bool presente, double v) { return presente ? json(v) : json(nullptr); }

json ResultadoJson(const EntradaSecao& e, const ResultadoSecao& r) {
    const auto& g = r.Propriedades;
    const auto& f = r.Flexao;
    // The two separate steel areas are printed only for arrangement 0 and a section type other
    // than 11. Type 11 with arrangement 0 therefore gives null for both, while AreaAcoTotal still
    // carries a number.
    const bool duasCamadas = e.TipoSecaoCalculo != 11 && e.Arranjo == 0;
    const bool limites = r.Limites.Calculado;
    // This JSON type keeps its keys sorted by name, so the order of the assignments below does not
    // affect the printed order.
    json o;
    o["AreaSecao"] = g.AreaSecao;
    o["InerciaSecao"] = g.InerciaSecao;
    o["CentroX"] = g.CentroX;
    o["CentroY"] = g.CentroY;
    o["AlturaSecao"] = g.AlturaSecao;
    o["LarguraSecao"] = g.LarguraSecao;
    o["AlturaCalculo"] = g.AlturaCalculo;
    o["LarguraCalculo"] = g.LarguraCalculo;
    o["LarguraAlma"] = g.LarguraAlma;
    o["AreaAco1"] = NumeroOuNulo(duasCamadas, f.AreaAco1);
    o["AreaAco2"] = NumeroOuNulo(duasCamadas, f.AreaAco2);
    o["AreaAcoTotal"] = f.AreaAcoTotal;
    // A bending design without a solution is marked by -1 here, not by null, so the field is a
    // number in both cases.
    o["TaxaArmadura"] = f.SemSolucao ? -1.0 : f.TaxaArmadura;
    // A bare char would be stored as its integer code, 'A' as 65; the one-character string prints
    // as a letter.
    o["Zona"] = std::string(1, f.Zona);
    o["PosicaoLinhaNeutra"] = f.PosicaoLinhaNeutra;
    o["ProfundidadeBloco"] = f.ProfundidadeBloco;
    o["TotalBarras"] = r.Barras.TotalBarras;
    o["AreaMinima"] = NumeroOuNulo(limites, r.Limites.AreaMinima);
    o["TaxaMinima"] = NumeroOuNulo(limites, r.Limites.TaxaMinima);
    o["EspacamentoEstribos"] = NumeroOuNulo(limites, r.Limites.EspacamentoEstribos);
    // Printed whether or not the limits were calculated, unlike the three values above.
    o["ErroCortante"] = r.Limites.ErroCortante;
    return o;
}

int ComandoSecao() {
    EntradaSecao entrada;
    TabelaFerragem tabela;
    // The reader fills entrada and tabela by reference. A nonzero status means they may be
    // incomplete, so the engine is not run.
    if (const int erro = LerCaso("engine-probe section", [&](const json& caso) { entrada = LerCasoSecao(caso, tabela); }))
        return erro;
    ResultadoSecao resultado;
    DimensionaSecao(entrada, tabela, resultado);
    // Only this situation ends in an error. A result flagged SemSolucao under another situation is
    // still printed, with status 0.
    if (resultado.Situacao == SituacaoSecao::NaoDimensionavel) {
        std::cerr << "engine-probe section: cannot design: " << resultado.Motivo << "\n";
        return 2;
    }
    // The whole result is written at once after the checks, so a refused case leaves standard
    // output empty.
    std::cout << ResultadoJson(entrada, resultado).dump(2) << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Only the first argument is looked at; further ones are ignored.
    if (argc < 2) {
        std::cerr << "usage: engine-probe section|beam < case.json\n";
        return 2;
    }
    const std::string comando = argv[1];
    if (comando == "section") return ComandoSecao();
    // ComandoViga is defined in probe_beam.cpp and has no header, so it is declared on the spot.
    // Main stands in the global namespace, which makes the declaration name the global function;
    // inside a namespace it would name a different one. Its return type must be kept in step with
    // the definition by hand.
    if (comando == "beam") { extern int ComandoViga(); return ComandoViga(); }
    std::cerr << "engine-probe: unknown subcommand \"" << comando << "\"\n";
    return 2;
}
