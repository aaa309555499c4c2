#pragma once
// A database filled like an engineering office's after years of use, made from a seed: the
// same sizes and seed always give the same rows. The benchmarks and db-escritorio use it to
// measure the program over a large file, and to damage one for the repair.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace trelvanto::escritorio {

struct Tamanho {
    int obras = 1000;
    int vigas = 5000;    // spread over the works
    int secoes = 10000;  // section designs
};

struct Resumo {
    std::map<std::string, long long> linhas;  // rows per table
    std::int32_t obraPadrao = 0;              // PadraoViga.CodigoObra: a work in the middle
    std::int32_t secaoPadrao = 0;             // PadraoDireto.UltimaSecao: a design in the middle
};

// Makes the program's blank database at `arquivo` (which must not exist) and fills it. The
// header names come from lists of Brazilian companies, works, engineers, sites and pieces, with
// accents, repeated as an office repeats its clients; every beam and design is a valid one
// (the defaults rows varied a little), so that showing any of them asks nothing of the user.
Resumo Gerar(const std::string& arquivo, const Tamanho& t, std::uint32_t semente);

// Overwrites `paginas` leaf pages of each of the tables Viga and Direto (chosen by the seed,
// away from their first and last pages) with bytes that are no page at all, as a failing disk
// leaves them. Returns the page numbers overwritten.
std::vector<std::uint32_t> Danificar(const std::string& arquivo, std::uint32_t semente, int paginas);

// The rows of each table that can be read, each on its own: the codes (row ids) that a look-up
// of that one row returns, every page it passes checked against its bounds (and the file
// opened afresh after a look-up that fails, so that no damaged page is taken from the cache as
// sound). A repair keeps at least these.
std::map<std::string, std::vector<std::int64_t>> LinhasLegiveis(const std::string& arquivo);

// "10000,50000,100000" -> the sizes; false when the text is not three positive numbers.
bool LerTamanho(const std::string& texto, Tamanho& t);

}  // namespace trelvanto::escritorio
