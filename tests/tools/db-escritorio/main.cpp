// db-escritorio: makes a database filled like an office's after years of use.
//
//   db-escritorio FILE WORKS,BEAMS,SECTIONS [SEED]
//                          makes FILE (which must not exist) with that many works, beams and
//                          section designs; the same sizes and seed always give the same rows.
//                          Prints the rows of each table.
//   db-escritorio damage FILE PAGES [SEED]
//                          overwrites PAGES leaf pages of each of Viga and Direto; prints them.
//   db-escritorio readable FILE
//                          prints, per table, how many rows can be read each on its own.
// Exit 2 on a bad argument, 1 on a failure.
#include "escritorio.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    using namespace trelvanto::escritorio;
    try {
        const std::string a1 = argc > 1 ? argv[1] : "";
        if (a1 == "damage" && argc >= 4) {
            const auto paginas = Danificar(argv[2], argc > 4 ? static_cast<std::uint32_t>(std::stoul(argv[4])) : 31,
                                           std::stoi(argv[3]));
            for (std::uint32_t p : paginas) std::printf("%u\n", p);
            return 0;
        }
        if (a1 == "readable" && argc == 3) {
            for (const auto& [tabela, linhas] : LinhasLegiveis(argv[2])) std::printf("%s %zu\n", tabela.c_str(), linhas.size());
            return 0;
        }
        Tamanho t;
        if (argc < 3 || !LerTamanho(argv[2], t)) {
            std::fprintf(stderr,
                         "uso: db-escritorio ARQUIVO OBRAS,VIGAS,SECOES [SEMENTE] |\n"
                         "     db-escritorio damage ARQUIVO PAGINAS [SEMENTE] | db-escritorio readable ARQUIVO\n");
            return 2;
        }
        const Resumo r = Gerar(argv[1], t, argc > 3 ? static_cast<std::uint32_t>(std::stoul(argv[3])) : 31);
        for (const auto& [tabela, n] : r.linhas) std::printf("%s %lld\n", tabela.c_str(), n);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
