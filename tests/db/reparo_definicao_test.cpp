// The program's own tables and indexes whose definition in the file is not the program's: text
// cut short or with a changed word, a renamed column, an unknown collation or function, a table
// without row ids. The check finds each (every one fails at the table's first use), and the
// repair reads the rows with the program's own definition: every row kept, nothing said to be
// lost unless it was.
#include "arquivo_hostil.h"
#include "banco_fixture.h"
#include "foundation/banco/esquema.h"
#include "foundation/idioma.h"
#include "platform/db/db.h"

namespace trelvanto::testing {
namespace {

using db::Database;
using db::DBEngine;
using db::Recordset;

std::string Trocar(std::string texto, const std::string& de, const std::string& para) {
    const std::size_t p = texto.find(de);
    EXPECT_NE(p, std::string::npos) << de << " in " << texto;
    return p == std::string::npos ? texto : texto.replace(p, de.size(), para);
}

// The page a table's rows start from.
int RaizDe(const std::string& arquivo, const std::string& tabela) {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(arquivo.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(raw, "SELECT rootpage FROM sqlite_master WHERE name = ?", -1, &s, nullptr);
    sqlite3_bind_text(s, 1, tabela.c_str(), -1, SQLITE_TRANSIENT);
    const int r = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : 0;
    sqlite3_finalize(s);
    sqlite3_close(raw);
    return r;
}

TEST_F(BancoTest, TablesAndIndexesNotDefinedAsTheProgramDefinesThemAreRepairedWithEveryRow) {
    const std::string cliente = ComandoDe("Cliente");
    struct Caso {
        const char* nome;
        std::string sql;
    };
    const std::vector<Caso> casos = {
        {"a table's text cut short", Reescrever("Cliente", cliente.substr(0, cliente.size() - 20))},
        {"AUTOINCREMENT become AUTOINCREMENU", Reescrever("Cliente", Trocar(cliente, "AUTOINCREMENT", "AUTOINCREMENU"))},
        {"INTEGER become INTEGEQ on the section designs' key",
         Reescrever("Direto", Trocar(ComandoDe("Direto"), "INTEGER PRIMARY", "INTEGEQ PRIMARY"))},
        {"a column renamed by one letter", Reescrever("Cliente", Trocar(cliente, "[Nome]", "[Nomf]"))},
        {"NOCASE become NOCASF", Reescrever("Cliente", Trocar(cliente, "NOCASE", "NOCASF"))},
        {"NOCASE become NOCASF in the beams",
         Reescrever("Viga", Trocar(ComandoDe("Viga"), "COLLATE NOCASE", "COLLATE NOCASF"))},
        {"a CHECK calling a function the program does not offer",
         Reescrever("Cliente", Trocar(cliente, "DEFAULT 0)", "DEFAULT 0, CHECK (naoexiste(Nome)))"))},
        {"one of the program's indexes in an unknown collation",
         Reescrever("IndiceVigaObra", "CREATE INDEX [IndiceVigaObra] ON [Viga] ([CodigoObra] COLLATE NOCASF)")},
        {"a program table made without row ids",
         "DROP TABLE Cliente; CREATE TABLE Cliente (CodigoCliente INTEGER PRIMARY KEY, Nome TEXT(50), Marca BIT) WITHOUT ROWID;"
         "INSERT INTO Cliente VALUES (1, 'Ana', 0); INSERT INTO Cliente VALUES (2, 'Bia', 0)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        OutraPasta t;
        t.SetUp();
        const std::string antes = ArquivoComLinhas(t, c.sql);
        // The check no longer passes such a file: the one repair mends it.
        const QString texto = MensagemDoReparo(t);
        EXPECT_TRUE(texto.contains(LerIdioma("Messages", "906"))) << texto.toStdString();
        EXPECT_FALSE(texto.contains(QStringLiteral("Cliente"))) << texto.toStdString();
        ConferirBackupEEsquema(t, antes);
        if (::testing::Test::HasFatalFailure()) return;
        Database d = DBEngine::OpenDatabase(t.Arquivo());
        for (const TabelaDoBanco& tabela : TabelasDoBanco()) {
            const std::string sql = d.OpenRecordset("SELECT sql FROM sqlite_master WHERE name = ?", db::dbOpenSnapshot,
                                                    {std::string(tabela.nome)})["sql"].AsText();
            EXPECT_TRUE(db::SameTableDefinition(sql, ComandoCriarTabela(tabela))) << sql;
        }
        // Every row, with its code and its values, read by the program's definition.
        Recordset cl = d.OpenRecordset("SELECT CodigoCliente, Nome FROM Cliente ORDER BY Nome", db::dbOpenSnapshot);
        ASSERT_FALSE(cl.Eof());
        EXPECT_EQ(cl["CodigoCliente"].AsLong(), 1);
        EXPECT_EQ(cl["Nome"].AsText(), "Ana");
        cl.MoveNext();
        ASSERT_FALSE(cl.Eof());
        EXPECT_EQ(cl["CodigoCliente"].AsLong(), 2);
        EXPECT_EQ(cl["Nome"].AsText(), "Bia");
        cl.Close();
        EXPECT_EQ(d.OpenRecordset("SELECT CodigoCliente FROM Obra", db::dbOpenSnapshot)["CodigoCliente"].AsLong(), 1);
        EXPECT_EQ(d.OpenRecordset("SELECT NomeViga FROM Viga WHERE CodigoObra = 1 ORDER BY NomeViga", db::dbOpenSnapshot)["NomeViga"]
                      .AsText(),
                  "V1");
        Recordset di = d.OpenRecordset("SELECT CodigoSecao, Momento FROM Direto", db::dbOpenSnapshot);
        EXPECT_EQ(di["CodigoSecao"].AsLong(), 1);
        EXPECT_EQ(di["Momento"].AsDouble(), 12.5);
        di.Close();
        // The next client gets the next code, and is saved.
        Recordset novo = d.OpenRecordset("Cliente");
        novo.AddNew();
        EXPECT_EQ(novo["CodigoCliente"].AsLong(), 3);
        novo["Nome"] = "Caio";
        novo.Update();
        novo.Close();
        EXPECT_EQ(Contar(d, "Cliente"), 3);
        d.Close();
        t.TearDown();
    }
}

// A table whose text does not parse and whose rows cannot be read either: the message names it
// with the rows it kept (none), and never says that nothing was lost.
TEST_F(BancoTest, RowsThatCannotBeReadWithTheProgramsDefinitionAreToldAsLost) {
    CriarBanco();
    Plantar(Arquivo(), "INSERT INTO Cliente (Nome) VALUES ('Ana'); INSERT INTO Cliente (Nome) VALUES ('Bia')");
    const int raiz = RaizDe(Arquivo(), "Cliente");
    ASSERT_GT(raiz, 1);
    const std::string cliente = ComandoDe("Cliente");
    Plantar(Arquivo(), Reescrever("Cliente", cliente.substr(0, cliente.size() - 20)));
    std::string bytes = ReadAll(Arquivo());
    std::fill_n(bytes.begin() + (raiz - 1) * 4096, 4096, '\0');
    WriteAll(Arquivo(), bytes);

    EXPECT_EQ(VerificarBancoDados(arquivo), 0);
    ASSERT_EQ(caixas.mostradas.size(), 1u);
    const QString texto = caixas.mostradas[0].texto;
    EXPECT_TRUE(texto.contains(SubstituirValores(LerIdioma("Messages", "904"), "Cliente", "0"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(LerIdioma("Messages", "906"))) << texto.toStdString();
    Database d = DBEngine::OpenDatabase(Arquivo());
    EXPECT_TRUE(ProblemasDoBanco(d).empty());
    EXPECT_EQ(Contar(d, "Cliente"), 0);
    d.Close();
}

}  // namespace
}  // namespace trelvanto::testing
