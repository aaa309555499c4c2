/*
 * Reads a JSON case from standard input through checked accessors that throw CasoInvalido with a
 * message naming the key or the rule broken. LerCaso runs the caller's reader inside its own try
 * block and turns those exceptions into a message and status 2. An accessor called outside that
 * reader leaves the catching to its caller.
 */
#include "leitura.h"

#include <cmath>
#include <iostream>
#include <limits>

namespace probe {

double Numero(const json& j, const std::string& chave) {
    if (!j.contains(chave)) throw CasoInvalido("missing key \"" + chave + "\"");
    const json& v = j.at(chave);
    if (!v.is_number()) throw CasoInvalido("\"" + chave + "\" must be a number");
    const double x = v.get<double>();
    if (!std::isfinite(x)) throw CasoInvalido("\"" + chave + "\" must be a finite number");
    return x;
}

double Numero(const json& j, const std::string& chave, double padrao) {
    // Only absence selects the default. A key that is present but null or a string is still
    // refused.
    return j.contains(chave) ? Numero(j, chave) : padrao;
}

std::int16_t Inteiro16(const json& j, const std::string& chave, std::int16_t padrao) {
    if (!j.contains(chave)) return padrao;
    const json& v = j.at(chave);
    // The parser stores 3.0 as a floating-point value, so it is refused although it is whole; 3 is
    // accepted.
    if (!v.is_number_integer()) throw CasoInvalido("\"" + chave + "\" must be a whole number");
    const long long x = v.get<long long>();
    // The range is tested on the wide value, because a direct cast would wrap: 40000 would become
    // -25536.
    if (x < std::numeric_limits<std::int16_t>::min() || x > std::numeric_limits<std::int16_t>::max())
        throw CasoInvalido("\"" + chave + "\" is out of the 16-bit range");
    return static_cast<std::int16_t>(x);
}

bool Logico(const json& j, const std::string& chave, bool padrao) {
    if (!j.contains(chave)) return padrao;
    const json& v = j.at(chave);
    if (v.is_boolean()) return v.get<bool>();
    // Any nonzero integer counts as true, so 1 works as well as -1.
    if (v.is_number_integer()) return v.get<long long>() != 0;
    throw CasoInvalido("\"" + chave + "\" must be true or false");
}

void ChavesConhecidas(const json& j, const std::set<std::string>& conhecidas, const std::string& onde) {
    // Callers make sure j is an object first, since key() throws on the elements of an array. The
    // text in onde is appended as it is, so it brings its own leading space.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!conhecidas.count(it.key())) throw CasoInvalido("unknown key \"" + it.key() + "\"" + onde);
}

trelvanto::TabelaFerragem LerFerragem(const json& caso) {
    // An absent key and an empty list differ: the first gives the default rows, the second an
    // empty table.
    if (!caso.contains("Ferragem")) return trelvanto::FerragemPadrao();
    const json& f = caso.at("Ferragem");
    if (!f.is_array()) throw CasoInvalido("\"Ferragem\" must be an array of [Bitola, Area, Peso]");
    trelvanto::TabelaFerragem tabela;
    for (const json& linha : f) {
        if (!linha.is_array() || linha.size() != 3)
            throw CasoInvalido("every \"Ferragem\" row must be [Bitola, Area, Peso]");
        trelvanto::LinhaFerragem l;
        // The order of these pointers fixes which column fills which field.
        double* campos[] = {&l.Bitola, &l.Area, &l.Peso};
        for (std::size_t i = 0; i < 3; ++i) {
            if (!linha[i].is_number() || !std::isfinite(linha[i].get<double>()))
                throw CasoInvalido("every \"Ferragem\" value must be a finite number");
            *campos[i] = linha[i].get<double>();
        }
        tabela.push_back(l);
    }
    return tabela;
}

int LerCaso(const char* comando, const std::function<void(const json&)>& ler) {
    json caso;
    try {
        caso = json::parse(std::cin);
    } catch (const json::exception& ex) {
        std::cerr << comando << ": the case is not valid JSON: " << ex.what() << "\n";
        return 2;
    }
    // The second handler catches library errors that the accessors did not turn into CasoInvalido.
    // Other exception types pass through to the caller.
    try {
        ler(caso);
    } catch (const CasoInvalido& ex) {
        std::cerr << comando << ": " << ex.what() << "\n";
        return 2;
    } catch (const json::exception& ex) {
        std::cerr << comando << ": malformed case: " << ex.what() << "\n";
        return 2;
    }
    return 0;
}

}  // namespace probe
