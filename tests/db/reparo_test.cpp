// Damaged and hostile database files: each case builds the bad file the way a disk, a crash or a
// stranger would, runs the start-up's verification and checks what the user is left with.
#include "arquivo_hostil.h"
#include "banco_fixture.h"
#include "escritorio.h"
#include "foundation/banco/esquema.h"
#include "foundation/idioma.h"
#include "platform/db/db.h"

#include <sqlite3.h>

#include <chrono>
#include <set>

namespace trelvanto::testing {
namespace {

using db::Database;
using db::DBEngine;
using db::Recordset;

// The leaf pages of a table and the rows each holds, from SQLite's page statistics.
std::vector<std::pair<int, int>> FolhasDe(const std::string& arquivo, const std::string& tabela) {
    std::vector<std::pair<int, int>> folhas;
    sqlite3* raw = nullptr;
    sqlite3_open_v2(arquivo.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(raw, "SELECT pageno, ncell FROM dbstat WHERE name = ? AND pagetype = 'leaf' ORDER BY pageno", -1,
                       &s, nullptr);
    sqlite3_bind_text(s, 1, tabela.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(s) == SQLITE_ROW) folhas.push_back({sqlite3_column_int(s, 0), sqlite3_column_int(s, 1)});
    sqlite3_finalize(s);
    sqlite3_close(raw);
    return folhas;
}

// 5,993 section designs, as the file held them; each one's moment is its code / 2.
void GravarSecoes(const std::string& arquivo, int n) {
    Database d = DBEngine::OpenDatabase(arquivo);
    db::Transaction t(d);
    Recordset rs = d.OpenRecordset("Direto");
    for (int i = 1; i <= n; ++i) {
        rs.AddNew();
        rs["CodigoCliente"] = 1 + i % 5;
        rs["TipoSecao"] = i % 12;
        rs["DataCalculo"] = db::Value::Date(2024, 1 + i % 12, 1 + i % 28);
        rs["b1"] = 20 + i % 7;
        rs["h1"] = 40 + i % 9;
        rs["Fck"] = 25;
        rs["Momento"] = i * 0.5;
        rs["Cortante"] = i % 100;
        rs.Update();
    }
    t.Commit();
    d.Close();
}

// Three pages of the designs overwritten: the repair keeps every row of every other page (the
// rows it may lose are exactly those the three pages held, as SQLite's page statistics count
// them), not just the rows before the first damage; the backup is the damaged file byte for
// byte, and the user is told which table lost rows, how many were kept and where the backup is.
TEST_F(BancoTest, ARepairKeepsEveryRowOfThePagesThatCanBeRead) {
    CriarBanco();
    constexpr int kSecoes = 5993;
    GravarSecoes(Arquivo(), kSecoes);
    const auto folhas = FolhasDe(Arquivo(), "Direto");
    ASSERT_GT(folhas.size(), 40u);
    // The first page of the table (no row before the damage), half and three quarters of the way.
    std::vector<std::pair<int, int>> estragadas = {folhas.front(), folhas[folhas.size() / 2],
                                                   folhas[folhas.size() * 3 / 4]};
    int perdidas = 0;
    std::string bytes = ReadAll(Arquivo());
    for (const auto& [pagina, linhas] : estragadas) {
        perdidas += linhas;
        std::fill_n(bytes.begin() + (pagina - 1) * 4096, 4096, '\x5A');
    }
    WriteAll(Arquivo(), bytes);

    EXPECT_EQ(VerificarBancoDados(arquivo), 0);
    const auto backups = Backups(ArquivosEmDados());
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(ReadAll(Dados(backups[0])), bytes);

    Database d = DBEngine::OpenDatabase(Arquivo());
    EXPECT_EQ(d.OpenRecordset("PRAGMA integrity_check", db::dbOpenSnapshot).Fields(0).AsText(), "ok");
    EXPECT_TRUE(ProblemasDoBanco(d).empty());
    EXPECT_EQ(Contar(d, "Direto"), kSecoes - perdidas);
    EXPECT_GT(kSecoes - perdidas, 5700);
    Recordset v = d.OpenRecordset("SELECT CodigoSecao, Momento, b1 FROM Direto", db::dbOpenSnapshot);
    for (; !v.Eof(); v.MoveNext()) {
        const std::int64_t codigo = v["CodigoSecao"].AsLong();
        ASSERT_EQ(v["Momento"].AsDouble(), codigo * 0.5) << codigo;
        ASSERT_EQ(v["b1"].AsDouble(), 20 + codigo % 7) << codigo;
    }
    EXPECT_EQ(Contar(d, "Ferragem"), 12);
    // Codes are never given twice: the next design follows the last one ever written.
    Recordset novo = d.OpenRecordset("Direto");
    novo.AddNew();
    EXPECT_EQ(novo["CodigoSecao"].AsLong(), kSecoes + 1);
    novo.CancelUpdate();
    d.Close();

    ASSERT_EQ(caixas.mostradas.size(), 1u);
    const auto& cx = caixas.mostradas[0];
    EXPECT_EQ(cx.titulo, LerIdioma("Messages", "902"));
    EXPECT_EQ(cx.icone, Icone::Exclamacao);
    EXPECT_TRUE(cx.texto.contains(SubstituirValores(LerIdioma("Messages", "904"), "Direto",
                                                    QString::number(kSecoes - perdidas))))
        << cx.texto.toStdString();
    EXPECT_TRUE(cx.texto.contains(QString::fromStdString(Dados(backups[0])))) << cx.texto.toStdString();
    // Only the table that lost rows is named.
    EXPECT_FALSE(cx.texto.contains("Ferragem")) << cx.texto.toStdString();
}

// Sparse codes (a thousand apart) and two damaged pages far apart: the stretch between them is
// far too wide to try code by code, and the rows of the pages in between are still found.
TEST(Reparo, RowsBetweenTwoDamagedPagesAreFoundAcrossAWideStretch) {
    TempFolder dir;
    const std::string arquivo = dir / "t.db";
    {
        Database d = DBEngine::CreateDatabase(arquivo);
        d.Execute("CREATE TABLE T (Codigo INTEGER PRIMARY KEY, Valor DOUBLE, Nome TEXT)");
        db::Transaction t(d);
        for (int i = 1; i <= 3000; ++i)
            d.Execute("INSERT INTO T (Codigo, Valor, Nome) VALUES (?, ?, ?)", {i * 1000, i, "nome " + std::to_string(i)});
        t.Commit();
        d.Close();
    }
    const auto folhas = FolhasDe(arquivo, "T");
    ASSERT_GT(folhas.size(), 8u);
    std::string bytes = ReadAll(arquivo);
    int perdidas = 0;
    for (const auto& [pagina, linhas] : {folhas[folhas.size() / 4], folhas[folhas.size() * 3 / 4]}) {
        perdidas += linhas;
        std::fill_n(bytes.begin() + (pagina - 1) * 4096, 4096, '\x5A');
    }
    WriteAll(arquivo, bytes);

    const db::RepairReport r = DBEngine::Repair(arquivo, {});
    EXPECT_EQ(ReadAll(r.backup), bytes);
    ASSERT_EQ(r.tables.size(), 1u);
    EXPECT_TRUE(r.tables[0].lostRows);
    EXPECT_EQ(r.tables[0].kept, 3000 - perdidas);
    Database d = DBEngine::OpenDatabase(arquivo);
    EXPECT_EQ(Contar(d, "T"), 3000 - perdidas);
    Recordset rs = d.OpenRecordset("SELECT Codigo, Valor, Nome FROM T", db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) {
        ASSERT_EQ(rs["Codigo"].AsLong(), rs["Valor"].AsLong() * 1000);
        ASSERT_EQ(rs["Nome"].AsText(), "nome " + std::to_string(rs["Valor"].AsLong()));
    }
    d.Close();
}

// Pages overwritten with bytes that still say "leaf page": SQLite reads rows out of them whose
// codes are anything, and a reading may end on them as if the table ended there. The repair
// keeps exactly the rows that a look-up of each one finds, each with the values it had, and
// none of the rows the damaged pages make up. The larger office has tables large enough for
// one of them to be copied on a second thread, beside the new file, and brought over with its
// index: the same rows, a sound file, the program's indexes, no work file left.
TEST_F(BancoTest, PagesThatLookLikePagesLoseOnlyTheirOwnRows) {
    for (const escritorio::Tamanho tamanho : {escritorio::Tamanho{1000, 5000, 10000}, escritorio::Tamanho{500, 30000, 40000}}) {
        SCOPED_TRACE(std::to_string(tamanho.vigas) + " beams");
        for (const std::string& n : ArquivosEmDados()) std::filesystem::remove(Dados(n));
        const std::string original = Dados("original.mdb");
        escritorio::Gerar(original, tamanho, 31);
        std::filesystem::copy_file(original, Arquivo());
        ASSERT_EQ(escritorio::Danificar(Arquivo(), 31, 3).size(), 6u);
        const auto legiveis = escritorio::LinhasLegiveis(Arquivo());

        EXPECT_EQ(VerificarBancoDados(arquivo), 0);
        const auto mantidas = escritorio::LinhasLegiveis(Arquivo());
        for (const auto& [tabela, linhas] : legiveis)
            EXPECT_TRUE(mantidas.at(tabela) == linhas)
                << tabela << ": " << mantidas.at(tabela).size() << " rows kept of " << linhas.size() << " readable";
        Database d = DBEngine::OpenDatabase(Arquivo());
        EXPECT_EQ(d.OpenRecordset("PRAGMA integrity_check", db::dbOpenSnapshot).Fields(0).AsText(), "ok");
        EXPECT_TRUE(ProblemasDoBanco(d).empty());
        EXPECT_EQ(d.OpenRecordset("SELECT COUNT(*) AS N FROM sqlite_master WHERE type = 'index'", db::dbOpenSnapshot)["N"].AsLong(),
                  static_cast<long>(IndicesDoBanco().size()));
        // Fewer rows than written, every one as it was written.
        for (const char* tabela : {"Viga", "Direto"}) {
            const long mantidas = Contar(d, tabela);
            EXPECT_EQ(mantidas, static_cast<long>(legiveis.at(tabela).size())) << tabela;
            EXPECT_LT(mantidas, tabela == std::string("Viga") ? tamanho.vigas : tamanho.secoes) << tabela;
            d.Execute("ATTACH DATABASE ? AS original", {original});
            const std::string t = tabela;
            Recordset iguais = d.OpenRecordset("SELECT COUNT(*) AS N FROM (SELECT * FROM main." + t +
                                                   " INTERSECT SELECT * FROM original." + t + ")",
                                               db::dbOpenSnapshot);
            EXPECT_EQ(iguais["N"].AsLong(), mantidas) << tabela;
            iguais.Close();
            d.Execute("DETACH DATABASE original");
        }
        d.Close();
        for (const std::string& n : ArquivosEmDados()) EXPECT_EQ(n.find(".reparo-"), std::string::npos) << n;
    }
}

// Objects planted by a stranger. Each file passes for the program's by its names; the check
// looks at what each object is, and the one repair removes what the program never makes,
// keeping the user's rows and a byte-for-byte backup.
TEST_F(BancoTest, PlantedViewsTriggersIndexesAndWrongValuesAreRepaired) {
    struct Caso {
        const char* nome;
        std::string sql;
        std::vector<std::string> naMensagem;  // what the repair message must name
    };
    const std::vector<Caso> casos = {
        // A recursive view under the bar table's name: reading it never ends and eats memory.
        {"view for a table",
         "DROP TABLE Ferragem; CREATE VIEW Ferragem AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) "
         "SELECT x AS CodigoFerro, x AS Bitola, x AS Area, x AS Peso, 0 AS Marca FROM c",
         {"Ferragem (view)", "Ferragem"}},
        {"trigger that deletes every client",
         "CREATE TRIGGER apaga AFTER INSERT ON Direto BEGIN DELETE FROM Cliente; END", {"apaga (trigger)"}},
        {"a view and an index of no use to the program",
         "CREATE VIEW espia AS SELECT * FROM Cliente; CREATE INDEX ix ON Direto(Momento)",
         {"espia (view)", "ix (index)"}},
        {"defaults row with text for numbers", "UPDATE PadraoDireto SET Fck = 'abc', b1 = x'00ff'", {"PadraoDireto"}},
        {"virtual table under a table's name",
         "DROP TABLE Procura; CREATE VIRTUAL TABLE Procura USING fts4(Codigo, Marca)", {"Procura (virtual table)"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        OutraPasta t;
        t.SetUp();
        t.CriarBanco();
        Plantar(t.Arquivo(), "INSERT INTO Cliente (Nome) VALUES ('Ana'); INSERT INTO Cliente (Nome) VALUES ('Bia');"
                             "INSERT INTO Direto (CodigoCliente, Momento) VALUES (1, 12.5)");
        Plantar(t.Arquivo(), c.sql);
        const std::string antes = ReadAll(t.Arquivo());

        // In a child with an alarm: a check that reads the view would never come back.
        const int r = EmProcessoFilho([&] {
            ::alarm(60);
            if (VerificarBancoDados(t.arquivo) != 0) return 10;
            if (t.caixas.mostradas.size() != 1) return 11;
            for (const std::string& s : c.naMensagem)
                if (!t.caixas.mostradas[0].texto.contains(QString::fromStdString(s))) return 12;
            return 0;
        });
        EXPECT_EQ(r, 0);

        ConferirBackupEEsquema(t, antes);
        if (::testing::Test::HasFatalFailure()) return;
        Database d = DBEngine::OpenDatabase(t.Arquivo());
        EXPECT_EQ(Contar(d, "Cliente"), 2);
        EXPECT_EQ(Contar(d, "Direto"), 1);
        EXPECT_EQ(Contar(d, "Ferragem"), 12);
        // The defaults row reads as numbers again: the seed values.
        Recordset p = d.OpenRecordset("PadraoDireto");
        EXPECT_EQ(p["Fck"].AsDouble(), 25);
        EXPECT_EQ(p["b1"].AsDouble(), 30);
        EXPECT_EQ(p["TipoSecao"].AsLong(), 7);
        p.Close();
        // A save after the repair leaves every client in place.
        Recordset s = d.OpenRecordset("Direto");
        s.AddNew();
        s["CodigoCliente"] = 2;
        s.Update();
        EXPECT_EQ(Contar(d, "Cliente"), 2);
        d.Close();
        t.TearDown();
    }
}

// One of the program's tables made anew by a stranger, with a constraint and codes held as text:
// the repair puts back the program's own definition, keeps every row that fits it and the
// column it does not know, and loses only the row whose code is no number.
TEST_F(BancoTest, ATableRedefinedByAStrangerGetsTheProgramsDefinitionBack) {
    CriarBanco();
    Plantar(Arquivo(), "DROP TABLE Direto; CREATE TABLE Direto (CodigoSecao TEXT CHECK (CodigoSecao <> 'z'), "
                       "CodigoCliente, Momento, Anotacao TEXT); "
                       "INSERT INTO Direto VALUES ('abc', 1, 2.5, 'a'); INSERT INTO Direto VALUES ('7', 2, 3.5, 'b')");
    EXPECT_EQ(VerificarBancoDados(arquivo), 0);
    Database d = DBEngine::OpenDatabase(Arquivo());
    EXPECT_TRUE(ProblemasDoBanco(d).empty());
    const std::string sql =
        d.OpenRecordset("SELECT sql FROM sqlite_master WHERE name = 'Direto'", db::dbOpenSnapshot)["sql"].AsText();
    // The program's statement, with the stranger's column added at its end.
    const std::string proprio = ComandoCriarTabela(TabelasDoBanco()[8]);
    EXPECT_EQ(sql.rfind(proprio.substr(0, proprio.size() - 1), 0), 0u) << sql;
    EXPECT_EQ(sql.find("CHECK"), std::string::npos) << sql;
    Recordset rs = d.OpenRecordset("SELECT Direto.* FROM Direto", db::dbOpenSnapshot);
    ASSERT_FALSE(rs.Eof());
    EXPECT_EQ(rs["CodigoSecao"].AsLong(), 7);
    EXPECT_EQ(rs["Momento"].AsDouble(), 3.5);
    EXPECT_EQ(rs["Anotacao"].AsText(), "b");
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    rs.Close();
    d.Close();
    ASSERT_EQ(caixas.mostradas.size(), 1u);
    EXPECT_TRUE(caixas.mostradas[0].texto.contains(SubstituirValores(LerIdioma("Messages", "904"), "Direto", "1")));
}

// A trigger that appears while the program runs (another program writing the file) never runs
// on the program's saves.
TEST_F(BancoTest, ATriggerOfTheFileNeverRunsOnASave) {
    CriarBanco();
    Plantar(Arquivo(), "INSERT INTO Cliente (Nome) VALUES ('Ana')");
    Database d = DBEngine::OpenDatabase(Arquivo());
    Plantar(Arquivo(), "CREATE TRIGGER apaga AFTER INSERT ON Direto BEGIN DELETE FROM Cliente; END");
    Recordset s = d.OpenRecordset("Direto");
    s.AddNew();
    s["CodigoCliente"] = 1;
    s.Update();
    d.Execute("INSERT INTO Direto (CodigoCliente) VALUES (1)");
    EXPECT_EQ(Contar(d, "Cliente"), 1);
    EXPECT_EQ(Contar(d, "Direto"), 2);
    d.Close();
}

// A file refused at every start (some other program's SQLite file) stays as it was, and gets
// no backup copy: one start or five, the folder holds the file alone.
TEST_F(BancoTest, ARefusedFileIsLeftAsItIsWithoutBackups) {
    {
        Database d = DBEngine::CreateDatabase(Arquivo());
        d.Execute("CREATE TABLE Outra (x INTEGER)");
        d.Execute("INSERT INTO Outra VALUES (1)");
        d.Close();
    }
    const std::string antes = ReadAll(Arquivo());
    for (int inicio = 0; inicio < 5; ++inicio) {
        EXPECT_EQ(VerificarBancoDados(arquivo), 3049);
        EXPECT_EQ(ReadAll(Arquivo()), antes);
        EXPECT_EQ(ArquivosEmDados(), std::vector<std::string>{"Vedad.mdb"});
    }
    EXPECT_TRUE(caixas.mostradas.empty());
}

// A creation and a repair killed half-way leave their work files; the next start removes them
// (and only them), then goes on as usual.
TEST_F(BancoTest, WorkFilesOfAKilledCreationOrRepairAreRemovedAtTheNextStart) {
    int sinal = -1;
    auto avisarEParar = [&](Database& d) {
        d.Execute("CREATE TABLE Meio (x)");  // something written, so the journal exists too
        const char c = 'x';
        if (::write(sinal, &c, 1) != 1) ::_exit(3);
        ::pause();
    };
    // A creation killed: the blank database never took the file's place.
    {
        int canal[2];
        ASSERT_EQ(::pipe(canal), 0);
        sinal = canal[1];
        const pid_t filho = ::fork();
        if (filho == 0) {
            ::close(canal[0]);
            try {
                DBEngine::CreateDatabaseAtomically(Arquivo(), avisarEParar);
            } catch (...) {
            }
            ::_exit(0);
        }
        ::close(canal[1]);
        char c = 0;
        ASSERT_EQ(::read(canal[0], &c, 1), 1);
        ::kill(filho, SIGKILL);
        ::waitpid(filho, nullptr, 0);
        ::close(canal[0]);
    }
    // A repair killed: the damaged file is still in place, with its backup.
    CriarBanco();
    Plantar(Arquivo(), "CREATE VIEW espia AS SELECT * FROM Cliente");
    {
        int canal[2];
        ASSERT_EQ(::pipe(canal), 0);
        sinal = canal[1];
        const pid_t filho = ::fork();
        if (filho == 0) {
            ::close(canal[0]);
            try {
                db::RepairOptions o;
                o.complete = [&](Database& d, const db::RepairReport&) { avisarEParar(d); };
                DBEngine::Repair(Arquivo(), o);
            } catch (...) {
            }
            ::_exit(0);
        }
        ::close(canal[1]);
        char c = 0;
        ASSERT_EQ(::read(canal[0], &c, 1), 1);
        ::kill(filho, SIGKILL);
        ::waitpid(filho, nullptr, 0);
        ::close(canal[0]);
    }
    auto deTrabalho = [](const std::vector<std::string>& arquivos) {
        std::vector<std::string> v;
        for (const auto& n : arquivos)
            if (n.find(".novo-") != std::string::npos || n.find(".reparo-") != std::string::npos) v.push_back(n);
        return v;
    };
    const auto antes = ArquivosEmDados();
    // Each left its file; the creation its journal too (a repair keeps its journal in memory).
    const auto trabalho = deTrabalho(antes);
    ASSERT_EQ(trabalho.size(), 3u) << ::testing::PrintToString(antes);
    // Names that only look alike belong to someone else.
    for (const char* alheio : {"Vedad.mdb.novo-rascunho", "Outro.mdb.novo-1-2", "Vedad.mdb.reparo-1-2.txt"})
        WriteAll(Dados(alheio), "x");

    EXPECT_EQ(VerificarBancoDados(arquivo), 0);  // the view still there: repaired now
    const auto depois = ArquivosEmDados();
    EXPECT_TRUE(deTrabalho(depois) == (std::vector<std::string>{"Outro.mdb.novo-1-2", "Vedad.mdb.novo-rascunho",
                                                                "Vedad.mdb.reparo-1-2.txt"}))
        << ::testing::PrintToString(depois);
    EXPECT_EQ(Backups(depois).size(), 1u);  // the killed repair's, which this one kept
    Database d = DBEngine::OpenDatabase(Arquivo());
    EXPECT_TRUE(ProblemasDoBanco(d).empty());
    d.Close();
}

// The message after a repair, line by line.
TEST_F(BancoTest, TheRepairMessageNamesWhatWasLostRemovedAndKept) {
    ResultadoReparo r;
    r.relatorio.backup = "/pasta/Dados/Vedad.mdb.20240101-120000.bak";
    r.relatorio.tables = {{"Cliente", 4, false}, {"Direto", 5810, true}, {"Viga", 0, true}};
    r.relatorio.dropped = {{"view", "Ferragem", ""}, {"trigger", "apaga", ""}};
    r.tabelasRefeitas = {"Ferragem"};
    r.padroesRefeitos = {"PadraoDireto"};
    const QStringList linhas = TextoDoReparo(r).split("\r\n");
    const auto m = [](const char* k) { return LerIdioma("Messages", k); };
    EXPECT_EQ(linhas, (QStringList{m("900"), SubstituirValores(m("904"), "Direto", "5810"),
                                   SubstituirValores(m("904"), "Viga", "0"), SubstituirValores(m("912"), "Ferragem"),
                                   SubstituirValores(m("910"), "PadraoDireto"),
                                   SubstituirValores(m("908"), "Ferragem (view), apaga (trigger)")} +
                           AplicarQuebras(SubstituirValores(m("914"), "/pasta/Dados/Vedad.mdb.20240101-120000.bak"))
                               .split("\r\n")));
    // Names of the damaged file never write lines of their own: a line break, a tab, a line
    // separator or the language file's "/013" in a name stays on the name's line.
    ResultadoReparo estranhos;
    estranhos.relatorio.backup = r.relatorio.backup;
    estranhos.relatorio.tables = {{"Tab\nela", 3, true}};
    estranhos.relatorio.dropped = {{"view", "a\r\nb/013c\u2028d\te", ""}};
    const QStringList partes = TextoDoReparo(estranhos).split("\r\n");
    const QString fffd(QChar::ReplacementCharacter);
    EXPECT_EQ(partes, (QStringList{m("900"), SubstituirValores(m("904"), "Tab" + fffd + "ela", "3"),
                                   SubstituirValores(m("908"), "a" + fffd + fffd + "b/013c" + fffd + "d" + fffd + "e (view)")} +
                       AplicarQuebras(SubstituirValores(m("914"), "/pasta/Dados/Vedad.mdb.20240101-120000.bak")).split("\r\n")))
        << TextoDoReparo(estranhos).toStdString();
    // Nothing lost: said so; but not when a table had to be made anew, whose rows were elsewhere.
    ResultadoReparo nada;
    nada.relatorio.tables = {{"Cliente", 4, false}};
    EXPECT_TRUE(TextoDoReparo(nada).contains(m("906")));
    nada.tabelasRefeitas = {"Procura"};
    EXPECT_FALSE(TextoDoReparo(nada).contains(m("906")));
    // The texts come from the language file, with the built-in ones behind it.
    EXPECT_EQ(m("902"), TextoEmbutido("Messages", "902"));
    EXPECT_FALSE(m("902").isEmpty());
}

}  // namespace
}  // namespace trelvanto::testing

namespace trelvanto::testing {
namespace {

// The program's own indexes: a new file holds them and the lists' and the beam list's statements
// use them; a file from before them gets them at its check, with nothing else touched; an index
// of another definition under one of their names, or of another name, is foreign: the one repair
// drops it, names it to the user (the program's own it makes again and does not name) and leaves
// the program's own.
TEST_F(BancoTest, TheProgramsIndexesAreMadeKeptAndTheirLookAlikesRepaired) {
    CriarBanco();
    {
        Database d = DBEngine::OpenDatabase(Arquivo());
        EXPECT_EQ(ObjetosDoEsquema(d), IndicesDoPrograma());
        const auto plano = [&d](const std::string& sql) {
            std::string p;
            Recordset rs = d.OpenRecordset("EXPLAIN QUERY PLAN " + sql, db::dbOpenSnapshot, {1});
            for (; !rs.Eof(); rs.MoveNext()) p += rs["detail"].AsText() + ";";
            return p;
        };
        const std::string vigas = plano("SELECT CodigoViga FROM Viga WHERE CodigoObra = ? ORDER BY NomeViga");
        EXPECT_NE(vigas.find("IndiceVigaObra"), std::string::npos) << vigas;
        const std::string pagina = plano(
            "SELECT _rowid_ FROM Direto WHERE CodigoCliente IS ? AND CodigoProjeto IS 2 AND CodigoAutor IS 3 AND "
            "CodigoCampo IS 4 ORDER BY DataCalculo, _rowid_ LIMIT 64");
        EXPECT_NE(pagina.find("IndiceDiretoLista"), std::string::npos) << pagina;
        EXPECT_EQ(pagina.find("TEMP B-TREE"), std::string::npos) << pagina;
        d.Close();
    }

    // A file from before the indexes.
    Plantar(Arquivo(), "DROP INDEX IndiceVigaObra; DROP INDEX IndiceObraLista; DROP INDEX IndiceDiretoLista");
    EXPECT_EQ(VerificarBancoDados(arquivo), 0);
    EXPECT_TRUE(caixas.mostradas.empty());
    EXPECT_TRUE(Backups(ArquivosEmDados()).empty());
    {
        Database d = DBEngine::OpenDatabase(Arquivo());
        EXPECT_EQ(ObjetosDoEsquema(d), IndicesDoPrograma());
        d.Close();
    }

    // Look-alikes: one of the program's names over other fields, and a name of its own.
    Plantar(Arquivo(), "DROP INDEX IndiceVigaObra; CREATE INDEX IndiceVigaObra ON Viga (NomeViga); "
                       "CREATE INDEX lista ON Direto (CodigoCliente, CodigoProjeto)");
    EXPECT_EQ(VerificarBancoDados(arquivo), 0);
    ASSERT_EQ(caixas.mostradas.size(), 1u);
    const QString texto = caixas.mostradas[0].texto;
    EXPECT_TRUE(texto.contains(QStringLiteral("IndiceVigaObra (index)"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("lista (index)"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("IndiceDiretoLista"))) << texto.toStdString();
    Database d = DBEngine::OpenDatabase(Arquivo());
    EXPECT_TRUE(ProblemasDoBanco(d).empty());
    EXPECT_EQ(ObjetosDoEsquema(d), IndicesDoPrograma());
    d.Close();
}

}  // namespace
}  // namespace trelvanto::testing
