#pragma once
// What the tests of damaged and hostile files share: planting objects the way another program
// would, and reading what the folder and the file hold afterwards.
#include "foundation/banco/esquema.h"
#include "platform/db/db.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace trelvanto::testing {

inline long Contar(db::Database& d, const std::string& tabela) {
    return static_cast<long>(d.OpenRecordset("SELECT COUNT(*) AS N FROM " + tabela, db::dbOpenSnapshot)["N"].AsLong());
}

// Runs statements on the file the way another program would: straight through SQLite, none of
// this program's guards in the way.
inline void Plantar(const std::string& arquivo, const std::string& sql) {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(arquivo.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    char* erro = nullptr;
    const int rc = sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, &erro);
    EXPECT_EQ(rc, SQLITE_OK) << (erro ? erro : "") << " [" << sql << "]";
    sqlite3_free(erro);
    sqlite3_close(raw);
}

inline std::vector<std::string> Backups(const std::vector<std::string>& arquivos) {
    std::vector<std::string> v;
    for (const auto& n : arquivos)
        if (n.ends_with(".bak")) v.push_back(n);
    return v;
}

inline std::vector<std::string> ObjetosDoEsquema(db::Database& d) {
    std::vector<std::string> v;
    db::Recordset rs = d.OpenRecordset("SELECT type || ' ' || name AS o FROM sqlite_master WHERE type <> 'table'",
                                   db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) v.push_back(rs["o"].AsText());
    return v;
}

// "index NAME" of each of the program's own indexes, in the order they are made.
inline std::vector<std::string> IndicesDoPrograma() {
    std::vector<std::string> v;
    for (const IndiceDoBanco& i : IndicesDoBanco()) v.push_back(std::string("index ") + i.nome);
    return v;
}

// After a repair in folder `t`: its one backup is the damaged file byte for byte (`antes`), and
// the new file is sound with the program's own indexes only.
template <class Pasta>
void ConferirBackupEEsquema(Pasta& t, const std::string& antes) {
    const auto backups = Backups(t.ArquivosEmDados());
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(ReadAll(t.Dados(backups[0])), antes);
    db::Database d = db::DBEngine::OpenDatabase(t.Arquivo());
    EXPECT_TRUE(ProblemasDoBanco(d).empty());
    EXPECT_EQ(ObjetosDoEsquema(d), IndicesDoPrograma());
}

}  // namespace trelvanto::testing
