#pragma once
// Reading one engine-probe case: the checked JSON accessors both subcommands share, and the
// parse-and-read step that turns a malformed case into a message and exit status 2.
#include "engine/secao_projeto.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>

namespace probe {

using nlohmann::json;

struct CasoInvalido : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A finite number under `chave`; a missing key is refused.
double Numero(const json& j, const std::string& chave);
double Numero(const json& j, const std::string& chave, double padrao);
// A whole number within 16 bits, as the program's counts and codes are.
std::int16_t Inteiro16(const json& j, const std::string& chave, std::int16_t padrao);
// true/false, or the stored flags -1/0.
bool Logico(const json& j, const std::string& chave, bool padrao);
// Refuses a key that is not in `conhecidas` (a misspelt key must not pass unseen).
void ChavesConhecidas(const json& j, const std::set<std::string>& conhecidas, const std::string& onde);
// The names a field list walks (engine/campos_registro.h), for the keys a case may hold.
template <class Lista>
std::set<std::string> NomesCampos(Lista lista) {
    std::set<std::string> nomes;
    lista([&nomes](const char* nome, auto&) { nomes.insert(nome); });
    return nomes;
}
// The optional "Ferragem" rows [Bitola, Area, Peso]; the twelve seed rows when absent.
trelvanto::TabelaFerragem LerFerragem(const json& caso);

// Parses standard input and runs `ler` on it. Returns 0, or 2 after a message on standard
// error that starts with `comando` (the program and its subcommand), when the text is not JSON or `ler` refuses the case.
int LerCaso(const char* comando, const std::function<void(const json&)>& ler);

}  // namespace probe
