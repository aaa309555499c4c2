// Files whose schema locks the user out: entries that do not parse, and a foreign table under a
// name the program needs. Each is repaired like any other damage: the rows are all kept, the
// foreign entries named, the backup the file as it was.
#include "arquivo_hostil.h"
#include "banco_fixture.h"
#include "foundation/banco/esquema.h"
#include "foundation/idioma.h"
#include "platform/db/db.h"

namespace trelvanto::testing {
namespace {

using db::Database;
using db::DBEngine;

TEST_F(BancoTest, SchemasThatDoNotParseOrTakeTheProgramsNamesAreRepairedWithEveryRow) {
    struct Caso {
        const char* nome;
        std::string sql;
        std::vector<std::string> naMensagem;
    };
    const auto reescrever = Reescrever;
    const std::vector<Caso> casos = {
        {"one of the program's indexes cut short", reescrever("IndiceVigaObra", "CREATE INDEX IndiceVigaObra ON Viga (CodigoObra,"),
         {"IndiceVigaObra (index)"}},
        {"a partial index calling a function the program does not offer",
         "CREATE INDEX estranho ON Direto (Momento); " +
             reescrever("estranho", "CREATE INDEX estranho ON Direto (Momento) WHERE naoexiste(Momento)"),
         {"estranho (index)"}},
        {"a foreign table whose definition does not parse",
         "CREATE TABLE notas (x); INSERT INTO notas VALUES (1); " + reescrever("notas", "CREATE TABLE notas (x"),
         {"notas (table)"}},
        // With a view beside it, which asks for the repair: the table alone only keeps the
        // index from being made.
        {"a table under the name of one of the program's indexes",
         "DROP INDEX IndiceDiretoLista; CREATE TABLE IndiceDiretoLista (a, b); INSERT INTO IndiceDiretoLista VALUES (1, 2); "
         "CREATE VIEW espia AS SELECT 1",
         {"IndiceDiretoLista (table)", "espia (view)"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        OutraPasta t;
        t.SetUp();
        const std::string antes = ArquivoComLinhas(t, c.sql);
        const QString texto = MensagemDoReparo(t);
        for (const std::string& s : c.naMensagem) EXPECT_TRUE(texto.contains(QString::fromStdString(s))) << texto.toStdString();
        ConferirBackupEEsquema(t, antes);
        if (::testing::Test::HasFatalFailure()) return;
        Database d = DBEngine::OpenDatabase(t.Arquivo());
        EXPECT_EQ(Contar(d, "Cliente"), 2);
        EXPECT_EQ(Contar(d, "Obra"), 1);
        EXPECT_EQ(Contar(d, "Viga"), 1);
        EXPECT_EQ(Contar(d, "Direto"), 1);
        EXPECT_EQ(Contar(d, "Ferragem"), 12);
        // A save after the repair goes through the program's indexes.
        d.Execute("INSERT INTO Direto (CodigoCliente, Momento) VALUES (2, 1)");
        EXPECT_EQ(Contar(d, "Direto"), 2);
        // The program's own connections keep every guard: the schema is never theirs to write.
        d.Execute("PRAGMA writable_schema = ON");
        EXPECT_THROW(d.Execute("UPDATE sqlite_master SET sql = 'x' WHERE name = 'IndiceVigaObra'"), db::Error);
        d.Close();
        t.TearDown();
    }
}

// Outside the repair, a schema entry that does not parse keeps the file from opening: the
// leniency is the repair's alone.
TEST_F(BancoTest, OnlyTheRepairReadsASchemaThatDoesNotParse) {
    CriarBanco();
    Plantar(Arquivo(), "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = 'CREATE INDEX IndiceVigaObra ON Viga (' "
                       "WHERE name = 'IndiceVigaObra'");
    try {
        DBEngine::OpenDatabase(Arquivo());
        ADD_FAILURE() << "opened";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.Number(), db::err::Damaged);
    }
}

// Thousands of foreign objects, tables with rows lost and names of any length: the message
// names a few of each, counts the rest, and always ends with the backup's full path.
TEST_F(BancoTest, ARepairMessageFitsOnTheScreenWhateverTheFileHeld) {
    ResultadoReparo r;
    const std::string caminho = "/pasta/de/um/escritorio/Dados/Vedad.mdb.20240101-120000.bak";
    r.relatorio.backup = caminho;
    for (int i = 0; i < 3000; ++i) {
        char nome[32];
        std::snprintf(nome, sizeof nome, "ix%04d", i);
        r.relatorio.dropped.push_back({"index", nome, "CREATE INDEX ..."});
    }
    r.relatorio.dropped.insert(r.relatorio.dropped.begin() + 3, {"table", std::string(5000, 'n'), ""});
    for (int i = 0; i < 40; ++i) r.relatorio.tables.push_back({"Tabela" + std::to_string(i), i, true});
    const QString texto = TextoDoReparo(r);
    const QStringList linhas = texto.split(QStringLiteral("\r\n"));

    EXPECT_LT(texto.size(), 2000) << texto.toStdString();
    EXPECT_LT(linhas.size(), 20) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("ix0000 (index)")));
    EXPECT_TRUE(texto.contains(QStringLiteral("ix0006 (index)")));
    EXPECT_FALSE(texto.contains(QStringLiteral("ix0007")));
    // 3,001 objects, 8 named.
    EXPECT_TRUE(texto.contains(SubstituirValores(LerIdioma("Messages", "5100"), "2993"))) << texto.toStdString();
    // 40 tables lost rows, 8 named.
    EXPECT_TRUE(texto.contains(SubstituirValores(LerIdioma("Messages", "904"), "Tabela7", "7")));
    EXPECT_FALSE(texto.contains(QStringLiteral("Tabela8")));
    EXPECT_TRUE(texto.contains(SubstituirValores(LerIdioma("Messages", "5100"), "32")));
    EXPECT_TRUE(linhas.last().endsWith(QString::fromStdString(caminho))) << texto.toStdString();
    for (const QString& l : linhas) EXPECT_LT(l.size(), 800) << l.toStdString();
}

}  // namespace
}  // namespace trelvanto::testing
