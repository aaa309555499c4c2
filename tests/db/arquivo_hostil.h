#pragma once
// What the tests of damaged and hostile files share: planting objects the way another program
// would, and reading what the folder and the file hold afterwards.
#include "foundation/banco/banco.h"
#include "foundation/banco/esquema.h"
#include "platform/db/db.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QString>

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

// Statements that rewrite the schema entry `nome`'s text as damage to the schema's page, or
// another program, leaves it (the text holds no single quote).
inline std::string Reescrever(const std::string& nome, const std::string& texto) {
    return "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = '" + texto + "' WHERE name = '" + nome + "'";
}

// The program's CREATE statement of the table `nome`.
inline std::string ComandoDe(const std::string& nome) {
    for (const TabelaDoBanco& t : TabelasDoBanco())
        if (nome == t.nome) return ComandoCriarTabela(t);
    ADD_FAILURE() << "no table " << nome;
    return {};
}

// A new file in `t` holding two clients (Ana and Bia), a work of client 1 with its beam V1 and a
// section design of client 1 (moment 12.5); then `sql` run on it the way another program would.
// Returns the file's bytes as they are then.
template <class Pasta>
std::string ArquivoComLinhas(Pasta& t, const std::string& sql) {
    t.CriarBanco();
    Plantar(t.Arquivo(), "INSERT INTO Cliente (Nome) VALUES ('Ana'); INSERT INTO Cliente (Nome) VALUES ('Bia');"
                         "INSERT INTO Obra (CodigoCliente) VALUES (1); INSERT INTO Viga (CodigoObra, NomeViga) VALUES (1, 'V1');"
                         "INSERT INTO Direto (CodigoCliente, Momento) VALUES (1, 12.5)");
    Plantar(t.Arquivo(), sql);
    return ReadAll(t.Arquivo());
}

// The start-up's check of the file in `t`: it opens after the one repair, whose message is the
// only box shown. Returns that message (empty when there was not exactly one).
template <class Pasta>
QString MensagemDoReparo(Pasta& t) {
    EXPECT_EQ(VerificarBancoDados(t.arquivo), 0);
    EXPECT_EQ(t.caixas.mostradas.size(), 1u);
    return t.caixas.mostradas.size() == 1 ? t.caixas.mostradas[0].texto : QString();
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
