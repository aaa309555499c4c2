// A damaged office file repaired again and again, each time by db-probe in a process of its own
// (the start-up's check with its one repair, every question answered No): the rows kept are the
// same every run, every row of a page the damage did not touch is among them, and none is made up.
#include "escritorio.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace trelvanto::testing {
namespace {

using Linhas = std::map<std::string, std::vector<std::int64_t>>;

// The row ids of each table, as a plain connection reads them.
Linhas Codigos(const std::string& arquivo) {
    Linhas r;
    sqlite3* db = nullptr;
    sqlite3_open_v2(arquivo.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (const char* t : {"Cliente", "Projeto", "Autor", "Campo", "Obra", "Viga", "Direto"}) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, (std::string("SELECT _rowid_ FROM ") + t + " ORDER BY 1").c_str(), -1, &s, nullptr);
        std::vector<std::int64_t>& v = r[t];
        while (sqlite3_step(s) == SQLITE_ROW) v.push_back(sqlite3_column_int64(s, 0));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return r;
}

struct Pagina {
    int numero, celulas;
    std::string tabela, tipo;
};

std::vector<Pagina> Paginas(const std::string& arquivo) {
    std::vector<Pagina> v;
    sqlite3* db = nullptr;
    sqlite3_open_v2(arquivo.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT pageno, ncell, name, pagetype FROM dbstat ORDER BY pageno", -1, &s, nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        v.push_back({sqlite3_column_int(s, 0), sqlite3_column_int(s, 1), reinterpret_cast<const char*>(sqlite3_column_text(s, 2)),
                     reinterpret_cast<const char*>(sqlite3_column_text(s, 3))});
    sqlite3_finalize(s);
    sqlite3_close(db);
    return v;
}

// How many rows of each table kept in `reparado` differ from the row of the same code in the
// original (or have no row there).
std::map<std::string, long> Diferentes(const std::string& reparado, const std::string& original) {
    std::map<std::string, long> r;
    sqlite3* db = nullptr;
    sqlite3_open_v2(reparado.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* a = nullptr;
    sqlite3_prepare_v2(db, "ATTACH DATABASE ? AS original", -1, &a, nullptr);
    sqlite3_bind_text(a, 1, original.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(a);
    sqlite3_finalize(a);
    for (const char* t : {"Cliente", "Obra", "Viga", "Direto"}) {
        sqlite3_stmt* s = nullptr;
        const std::string q = std::string("SELECT count(*) FROM (SELECT * FROM main.") + t + " EXCEPT SELECT * FROM original." + t + ")";
        sqlite3_prepare_v2(db, q.c_str(), -1, &s, nullptr);
        r[t] = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return r;
}

// The cases of the office file's damage that lost rows of intact pages, or the same rows only at
// some runs, or made the repair give up: each writes its damage into the file's bytes and names
// the leaf pages it touched (their rows are all it may lose).
struct Caso {
    const char* nome;
    std::function<std::vector<int>(std::string& bytes, const std::vector<Pagina>& paginas)> danificar;
};

std::vector<int> Folhas(const std::vector<Pagina>& paginas, const std::string& tabela, const std::string& tipo = "leaf") {
    std::vector<int> v;
    for (const Pagina& p : paginas)
        if (p.tabela == tabela && p.tipo == tipo) v.push_back(p.numero);
    return v;
}

void Lixo(std::string& bytes, int pagina, int de, int n, unsigned semente) {
    std::mt19937 g(semente);
    for (int i = 0; i < n; ++i) bytes[static_cast<std::size_t>((pagina - 1) * 4096 + de + i)] = static_cast<char>(g() & 0xFF);
}

TEST(ReparoEmProcessos, EveryRunKeepsTheSameRowsAndEveryRowOfAnIntactPage) {
    TempFolder dir;
    const std::string original = dir / "original.mdb";
    escritorio::Gerar(original, {300, 6000, 8000}, 31);
    // Beams that are gone, whose rows still lie on free pages (a table of the beams' definition
    // holding them was dropped, its pages freed as they were, as SQLite frees them where it is
    // built without secure delete): no repair may bring them back.
    {
        sqlite3* db = nullptr;
        sqlite3_open_v2(original.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE name = 'Viga'", -1, &s, nullptr);
        ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
        std::string velha = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
        velha.replace(velha.find("[Viga]"), 6, "[Velha]");
        ASSERT_EQ(sqlite3_exec(db, ("PRAGMA secure_delete = OFF; " + velha + "; INSERT INTO Velha SELECT * FROM Viga WHERE CodigoViga BETWEEN 2001 AND 2600;"
                                            "DELETE FROM Viga WHERE CodigoViga BETWEEN 2001 AND 2600; DROP TABLE Velha")
                                       .c_str(),
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    const std::vector<Pagina> paginas = Paginas(original);
    const Linhas todas = Codigos(original);
    const std::vector<Caso> casos = {
        // The cell pointers of a beam page pointing past its end: read there, they handed out
        // row ids from whatever memory followed the page.
        {"the first 20 cell pointers of a beam page set to FFFF",
         [](std::string& b, const std::vector<Pagina>& p) {
             const int f = Folhas(p, "Viga")[Folhas(p, "Viga").size() / 2];
             std::fill_n(b.begin() + (f - 1) * 4096 + 8, 40, '\xFF');
             return std::vector<int>{f};
         }},
        // 200 bytes inside a design page's cells: a row id among them changed, the page still a page.
        {"200 random bytes in a design page",
         [](std::string& b, const std::vector<Pagina>& p) {
             const int f = Folhas(p, "Direto")[Folhas(p, "Direto").size() / 3];
             Lixo(b, f, 2000, 200, 7);
             return std::vector<int>{f};
         }},
        // A read that meets the damage once made the repair give up.
        {"the first page of four tables overwritten",
         [](std::string& b, const std::vector<Pagina>& p) {
             std::vector<int> v;
             for (const char* t : {"Cliente", "Obra", "Viga", "Direto"}) {
                 v.push_back(Folhas(p, t).front());
                 Lixo(b, v.back(), 0, 4096, static_cast<unsigned>(v.size()));
             }
             return v;
         }},
        // A record's header garbled, its page otherwise sound: a copy of the rows as they are
        // stored would carry a record SQLite refuses to read into the new file.
        {"8 bytes of a beam's record header overwritten",
         [](std::string& b, const std::vector<Pagina>& p) {
             const int f = Folhas(p, "Viga")[Folhas(p, "Viga").size() / 4];
             const std::size_t pagina = static_cast<std::size_t>(f - 1) * 4096;
             const std::size_t celula = pagina + ((static_cast<unsigned char>(b[pagina + 8]) << 8) |
                                                  static_cast<unsigned char>(b[pagina + 9]));
             std::fill_n(b.begin() + static_cast<std::ptrdiff_t>(celula + 6), 8, '\x7F');
             return std::vector<int>{f};
         }},
        // An interior page of the designs: a seek by row id through it goes astray, while every
        // page below it is intact.
        {"64 random bytes in an interior page of the designs",
         [](std::string& b, const std::vector<Pagina>& p) {
             Lixo(b, Folhas(p, "Direto", "internal").front(), 600, 64, 11);
             return std::vector<int>{};
         }},
        // The top page of the beams' b-tree overwritten: no walk from it reaches a leaf, each of
        // which is intact; the free pages beside them hold the deleted beams.
        {"the root page of the beams overwritten",
         [](std::string& b, const std::vector<Pagina>& p) {
             Lixo(b, Folhas(p, "Viga", "internal").front(), 0, 4096, 13);
             return std::vector<int>{};
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::string bytes = ReadAll(original);
        const std::vector<int> tocadas = c.danificar(bytes, paginas);
        std::map<std::string, long> podePerder;  // the rows of the damaged leaves
        for (const int f : tocadas)
            for (const Pagina& p : paginas)
                if (p.numero == f) podePerder[p.tabela] += p.celulas;
        const std::string danificado = dir / "danificado.mdb";
        WriteAll(danificado, bytes);
        const auto legiveis = escritorio::LinhasLegiveis(danificado);

        std::optional<Linhas> primeira;
        for (int vez = 0; vez < 4; ++vez) {
            SCOPED_TRACE("run " + std::to_string(vez + 1));
            TempFolder pasta;
            const std::string f = pasta / "Vedad.mdb";
            WriteAll(f, bytes);
            FILE* p = ::popen((std::string(DB_PROBE) + " verify '" + f + "' 2>/dev/null").c_str(), "r");
            char saida[64] = {};
            const std::size_t n = std::fread(saida, 1, sizeof saida - 1, p);
            ::pclose(p);
            ASSERT_EQ(std::string(saida, n), "0\n");
            const Linhas mantidas = Codigos(f);
            if (!primeira) primeira = mantidas;
            EXPECT_TRUE(mantidas == *primeira) << "other rows than at the first run";
            for (const auto& [tabela, codigos] : todas) {
                const std::vector<std::int64_t>& m = mantidas.at(tabela);
                const std::set<std::int64_t> ms(m.begin(), m.end()), ts(codigos.begin(), codigos.end());
                EXPECT_LE(static_cast<long>(codigos.size() - m.size()), podePerder[tabela]) << tabela;
                for (const std::int64_t id : m) ASSERT_TRUE(ts.count(id)) << tabela << " made up " << id;
                if (legiveis.count(tabela)) {
                    for (const std::int64_t id : legiveis.at(tabela)) ASSERT_TRUE(ms.count(id)) << tabela << " lost " << id;
                }
            }
            // A sound file, in which only a damaged page's cells may hold other values than they had.
            {
                sqlite3* db = nullptr;
                sqlite3_open_v2(f.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
                sqlite3_stmt* q = nullptr;
                sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &q, nullptr);
                const int rc = sqlite3_step(q);
                EXPECT_EQ(rc == SQLITE_ROW ? std::string(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)))
                                           : std::string(sqlite3_errmsg(db)),
                          "ok");
                sqlite3_finalize(q);
                sqlite3_close(db);
            }
            for (const auto& [tabela, n] : Diferentes(f, original)) EXPECT_LE(n, podePerder[tabela]) << tabela;
        }
    }
}

}  // namespace
}  // namespace trelvanto::testing
