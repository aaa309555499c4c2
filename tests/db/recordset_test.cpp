// The database layer on its own: recordsets, the text order, transactions and errors.
#include "recordset_teste.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace trelvanto::db;
using trelvanto::testing::TempFolder;
using namespace trelvanto::db::teste;

namespace {

TEST_F(Db, MovingThroughRowsFollowsBofEofRules) {
    {
        Recordset empty = db.OpenRecordset("T");
        EXPECT_TRUE(empty.Bof());
        EXPECT_TRUE(empty.Eof());
        EXPECT_EQ(empty.RecordCount(), 0);
        EXPECT_EQ(empty.AbsolutePosition(), -1);
        ExpectError(err::NoCurrentRecord, [&] { empty.MoveFirst(); });
        ExpectError(err::NoCurrentRecord, [&] { empty.MoveNext(); });
        ExpectError(err::NoCurrentRecord, [&] { (void)empty["Nome"].GetValue(); });
    }
    Add("a");
    Add("b");
    Add("c");
    Recordset rs = db.OpenRecordset("SELECT * FROM T ORDER BY Nome DESC", dbOpenDynaset);
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs["Nome"].AsText(), "c");  // opening stands on the first row
    EXPECT_EQ(rs.AbsolutePosition(), 0);
    rs.MovePrevious();
    EXPECT_TRUE(rs.Bof());
    EXPECT_FALSE(rs.Eof());
    EXPECT_EQ(rs.AbsolutePosition(), -1);
    ExpectError(err::NoCurrentRecord, [&] { rs.MovePrevious(); });
    rs.MoveNext();  // from BOF to the first row
    EXPECT_EQ(rs["Nome"].AsText(), "c");
    rs.MoveLast();
    EXPECT_EQ(rs.AbsolutePosition(), 2);
    rs.MoveNext();
    EXPECT_TRUE(rs.Eof());
    ExpectError(err::NoCurrentRecord, [&] { rs.MoveNext(); });
    rs.MovePrevious();  // from EOF to the last row
    EXPECT_EQ(rs["Nome"].AsText(), "a");
    rs.SetAbsolutePosition(1);
    EXPECT_EQ(rs["Nome"].AsText(), "b");
    const Bookmark b = rs.GetBookmark();
    rs.MoveFirst();
    rs.SetBookmark(b);
    EXPECT_EQ(rs["Nome"].AsText(), "b");
    ExpectError(err::InvalidArgument, [&] { rs.SetAbsolutePosition(3); });
}

TEST_F(Db, CountersAreNeverGivenTwice) {
    EXPECT_EQ(Add("a"), 1);
    EXPECT_EQ(Add("b"), 2);
    const auto c = Add("c");
    EXPECT_EQ(c, 3);
    {
        Recordset rs = db.OpenRecordset("T");
        rs.MoveLast();
        rs.Delete();
        // Deleting leaves no current row until the next move.
        ExpectError(err::RecordDeleted, [&] { (void)rs["Nome"].GetValue(); });
        EXPECT_FALSE(rs.Eof());
        rs.MoveNext();
        EXPECT_TRUE(rs.Eof());
        // The new row's code is known as soon as it is begun, as the forms read it then.
        rs.AddNew();
        EXPECT_EQ(rs["Codigo"].AsLong(), 4);
        rs["Nome"] = "d";
        EXPECT_EQ(rs.Update(), 4);
        // After AddNew/Update the current row is the one that was current before.
        EXPECT_TRUE(rs.Eof());
        rs.SetBookmark(rs.LastModified());
        EXPECT_EQ(rs["Nome"].AsText(), "d");
        ExpectError(err::FieldNotUpdatable, [&] {
            rs.Edit();
            rs["Codigo"] = 9;
        });
        rs.CancelUpdate();
    }
    db.Execute("DELETE FROM T");
    db.Close();
    db = DBEngine::OpenDatabase(file);
    EXPECT_EQ(Add("e"), 5);

    // A counter at the last code there is gives no other: the save is refused, and nothing is
    // written, instead of a code the program reads as another (codes are Long fields: past
    // 2^31 - 1 the beam list read its new beam as code -2^31) or, at 2^63 - 1, the code wrapping
    // around to -2^63 and repeating at the next. An INSERT that leaves the code to SQLite is
    // refused as such too, not as a full disk (the error SQLite gives at 2^63 - 1).
    // The code before the last is still given.
    db.Execute("UPDATE sqlite_sequence SET seq = 2147483646 WHERE name = 'T'");
    EXPECT_EQ(Add("z"), 2147483647);
    for (const char* ultimo : {"2147483647", "9223372036854775807"}) {
        for (int vez = 0; vez < 2; ++vez) {
            db.Execute(std::string("UPDATE sqlite_sequence SET seq = ") + ultimo + " WHERE name = 'T'");
            Recordset rs = db.OpenRecordset("T");
            ExpectError(err::Overflow, [&] { rs.AddNew(); });
            rs.Close();
            ExpectError(err::Overflow, [&] { Add("f"); });
            ExpectError(err::Overflow, [&] { db.Execute("INSERT INTO T (Nome) VALUES ('g')"); });
        }
    }
    EXPECT_EQ(db.OpenRecordset("SELECT COUNT(*) AS N FROM T", dbOpenSnapshot)["N"].AsLong(), 2);
    EXPECT_EQ(db.OpenRecordset("SELECT MIN(Codigo) AS M FROM T", dbOpenSnapshot)["M"].AsLong(), 5);
}

TEST_F(Db, FieldTypesAreCheckedWhenAssigned) {
    Recordset rs = db.OpenRecordset("T");
    rs.AddNew();
    rs["Nome"] = "Ação Água";  // 9 characters in 12 bytes: the width counts characters
    ExpectError(err::FieldTooSmall, [&] { rs["Nome"] = "12345678901"; });
    ExpectError(err::ConversionError, [&] { rs["Valor"] = "doze"; });
    ExpectError(err::ConversionError, [&] { rs["Data"] = "31/12/2024"; });
    ExpectError(err::Overflow, [&] { rs["N"] = 4294967296LL; });
    rs["N"] = 2.5;  // whole-number fields round half to even
    rs["Marca"] = true;
    rs["Data"] = Value::Date(2024, 2, 29);
    ExpectError(err::ItemNotFound, [&] { rs["Nada"] = 1; });
    rs.Update();
    rs.MoveFirst();
    EXPECT_EQ(rs["N"].AsLong(), 2);
    EXPECT_EQ(rs["Marca"].AsLong(), -1);  // yes is stored as -1
    EXPECT_EQ(rs["Data"].AsText(), "2024-02-29");
    // Null numbers read as 0 and Null texts as "".
    EXPECT_TRUE(rs["Valor"].IsNull());
    EXPECT_EQ(rs["Valor"].AsDouble(), 0.0);
    rs.Edit();
    rs["Nome"] = nullptr;
    rs.Update();
    EXPECT_EQ(rs["Nome"].AsText(), "");
    ExpectError(err::UpdateWithoutEdit, [&] { rs["Valor"] = 1; });

    // The file itself holds -1 and ISO text, readable by any SQLite client; TRUE in a statement
    // means the stored -1.
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(raw, "SELECT Marca, typeof(Data) FROM T", -1, &s, nullptr);
    ASSERT_EQ(sqlite3_step(s), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(s, 0), -1);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)), "text");
    sqlite3_finalize(s);
    sqlite3_close(raw);
    EXPECT_EQ(db.Execute("UPDATE T SET Marca = FALSE WHERE Marca = TRUE"), 1);
    EXPECT_EQ(db.Execute("DELETE * FROM T WHERE Marca = False;"), 1);
}

TEST_F(Db, TextIgnoresCaseAndAccentsInOrderFindAndLike) {
    struct { const char* a; const char* b; } same[] = {
        {"ÁGUA", "água"}, {"água", "Agua"}, {"Ação", "ACAO"}, {"Straße", "STRASSE"},
        {"A\xCC\x81gua", "agua"},  // a decomposed accent (A + combining acute)
        {"Œuvre", "oeuvre"}, {"Ñandu", "nandu"}, {"Ünal", "unal"}};
    for (const auto& c : same) EXPECT_EQ(CompareText(c.a, c.b), 0) << c.a << " / " << c.b;
    EXPECT_LT(CompareText("Ábaco", "agua"), 0);
    EXPECT_LT(CompareText("água", "azul"), 0);
    EXPECT_LT(CompareText("Bola", "Çarpa"), 0);

    for (const char* n : {"azul", "ÁGUA", "Bola", "água", "Ábaco", "Agua"}) Add(n);
    Recordset rs = db.OpenRecordset("SELECT T.* FROM T ORDER BY Nome", dbOpenSnapshot);
    std::vector<std::string> order;
    for (; !rs.Eof(); rs.MoveNext()) order.push_back(Fold(rs["Nome"].AsText()));
    EXPECT_EQ(order, (std::vector<std::string>{"abaco", "agua", "agua", "agua", "azul", "bola"}));

    Recordset t = db.OpenRecordset("SELECT T.* FROM T ORDER BY Nome", dbOpenDynaset);
    t.FindFirst("Nome = ?", {"AGUA"});
    ASSERT_FALSE(t.NoMatch());
    EXPECT_EQ(t.AbsolutePosition(), 1);
    t.FindNext("Nome = ?", {"agua"});
    EXPECT_EQ(t.AbsolutePosition(), 2);
    Recordset n = db.OpenRecordset("SELECT COUNT(*) AS Total FROM T WHERE Nome = ?", dbOpenSnapshot, {"agua"});
    EXPECT_EQ(n["Total"].AsLong(), 3);
    n = db.OpenRecordset("SELECT COUNT(*) AS Total FROM T WHERE Nome LIKE ?", dbOpenSnapshot, {"AG%"});
    EXPECT_EQ(n["Total"].AsLong(), 3);
    EXPECT_TRUE(Like("%GU_", "Água"));
    EXPECT_FALSE(Like("ag", "água"));
    EXPECT_TRUE(Like("10!%%", "10% off", U'!'));
    EXPECT_FALSE(Like("10!%%", "100 off", U'!'));
}

TEST_F(Db, OutsideTextIsAlwaysAValue) {
    for (const char* n : {"D'Ávila", "D%vila", "Dovila", "x' OR 1=1"}) Add(n);
    Recordset rs = db.OpenRecordset("SELECT T.* FROM T ORDER BY Codigo", dbOpenDynaset);
    struct { const char* name; long pos; } cases[] = {{"d'avila", 0}, {"D%vila", 1}, {"x' OR 1=1", 3}};
    for (const auto& c : cases) {
        rs.MoveFirst();
        rs.FindFirst("Nome = ?", {c.name});
        ASSERT_FALSE(rs.NoMatch()) << c.name;
        EXPECT_EQ(rs.AbsolutePosition(), c.pos) << c.name;
    }
    rs.FindFirst("Nome = ?", {"D_vila"});
    EXPECT_TRUE(rs.NoMatch());
    EXPECT_EQ(rs.AbsolutePosition(), 3);  // a failed find leaves the cursor where it was
    // A search for a contained text: the text is bound, and LIKE's wildcards in it keep their meaning.
    auto contains = [&](const char* t) {
        return db.OpenRecordset("SELECT COUNT(*) AS N FROM T WHERE Nome LIKE '%' || ? || '%'", dbOpenSnapshot, {t})["N"]
            .AsLong();
    };
    EXPECT_EQ(contains("'"), 2);
    EXPECT_EQ(contains("%"), 4);
    EXPECT_EQ(contains("ÁVI"), 1);
    EXPECT_EQ(db.Execute("DELETE FROM T WHERE Nome = ?", {"x' OR 1=1"}), 1);
    // Criteria with literals and the usual operators.
    rs.FindFirst("Codigo >= 2 AND NOT (Nome LIKE 'D%' AND Codigo < 3) OR Nome IS NULL");
    EXPECT_EQ(rs["Nome"].AsText(), "Dovila");
    ExpectError(err::UnknownFieldInCriteria, [&] { rs.FindFirst("Nada = 1"); });
    ExpectError(err::Syntax, [&] { rs.FindFirst("Nome = 'aberto"); });
    ExpectError(err::InvalidArgument, [&] { rs.FindFirst("Nome = ? AND Codigo = ?", {"x"}); });
}

TEST_F(Db, ClonesShareRowsButNotPlace) {
    for (const char* n : {"a", "b", "c"}) Add(n);
    Recordset rs = db.OpenRecordset("SELECT T.* FROM T ORDER BY Nome", dbOpenDynaset);
    rs.MoveLast();
    Recordset c = rs.Clone();
    c.FindFirst("Nome = ?", {"a"});
    EXPECT_EQ(c.AbsolutePosition(), 0);
    EXPECT_EQ(rs.AbsolutePosition(), 2);
    c.Delete();
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs["Nome"].AsText(), "c");
    EXPECT_EQ(rs.AbsolutePosition(), 1);
    c.Close();
    EXPECT_TRUE(rs.IsOpen());
    // A predicate written in C++, for comparisons criteria cannot express.
    rs.FindFirst([](const Recordset& r) { return r["Nome"].AsText() == "b"; });
    EXPECT_EQ(rs.AbsolutePosition(), 0);
}

TEST_F(Db, DynasetsSeeTheFileSnapshotsKeepTheirCopy) {
    Add("a", 1);
    Add("b", 2);
    Recordset dyn = db.OpenRecordset("SELECT T.* FROM T ORDER BY Nome", dbOpenDynaset);
    Recordset snap = db.OpenRecordset("SELECT T.* FROM T ORDER BY Nome", dbOpenSnapshot);
    EXPECT_FALSE(snap.Updatable());
    ExpectError(err::ReadOnly, [&] { snap.Edit(); });
    db.Execute("UPDATE T SET Valor = 10 WHERE Nome = 'a'");
    db.Execute("INSERT INTO T (Nome) VALUES ('c')");
    EXPECT_EQ(dyn["Valor"].AsDouble(), 10.0);
    EXPECT_EQ(snap["Valor"].AsDouble(), 1.0);
    EXPECT_EQ(dyn.RecordCount(), 2);  // rows added elsewhere join at the next Requery
    dyn.AddNew();
    dyn["Nome"] = "0";
    dyn.Update();
    EXPECT_EQ(dyn.RecordCount(), 3);  // rows added through it join at its end
    dyn.MoveLast();
    EXPECT_EQ(dyn["Nome"].AsText(), "0");
    db.Execute("DELETE FROM T WHERE Nome = 'b'");
    EXPECT_EQ(dyn.RecordCount(), 2);
    dyn.Requery();
    EXPECT_EQ(dyn.RecordCount(), 3);
    EXPECT_EQ(dyn["Nome"].AsText(), "0");
    EXPECT_EQ(snap.RecordCount(), 2);
}


// Another program's (here another connection's) writes reach an open dynaset at its next move.
TEST_F(Db, DynasetsSeeAnotherConnectionsWritesAtTheNextMove) {
    Add("a", 1);
    Add("b", 2);
    Add("c", 3);
    Recordset dyn = db.OpenRecordset("SELECT T.* FROM T ORDER BY Codigo", dbOpenDynaset);
    EXPECT_EQ(dyn["Valor"].AsDouble(), 1.0);
    Database outra = DBEngine::OpenDatabase(file);
    outra.Execute("UPDATE T SET Valor = 10 WHERE Nome = 'a'");
    outra.Execute("DELETE FROM T WHERE Nome = 'b'");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    dyn.MoveFirst();
    EXPECT_EQ(dyn["Valor"].AsDouble(), 10.0);
    EXPECT_EQ(dyn.RecordCount(), 2);
    dyn.MoveNext();
    EXPECT_EQ(dyn["Nome"].AsText(), "c");
    outra.Close();
}

// Statements whose columns are not plain fields of their tables, or whose order names result
// columns, are read as SQLite gives them.
TEST_F(Db, OtherStatementsAreReadAsTheyStand) {
    for (const char* n : {"b", "c", "a"}) Add(n);
    struct Caso {
        const char* sql;
        std::vector<std::string> nomes;
    } casos[] = {
        {"SELECT t.Nome AS Nome FROM T t ORDER BY t.Nome", {"a", "b", "c"}},
        {"SELECT Nome AS N FROM T ORDER BY N DESC", {"c", "b", "a"}},
        {"SELECT Nome FROM T ORDER BY 1", {"a", "b", "c"}},
        {"SELECT upper(Nome) AS Nome FROM T ORDER BY Codigo", {"B", "C", "A"}},
        {"SELECT DISTINCT Nome FROM T WHERE Codigo > 1 ORDER BY Nome", {"a", "c"}},
        {"SELECT * FROM (SELECT Nome FROM T) ORDER BY Nome DESC", {"c", "b", "a"}},
    };
    for (const Caso& c : casos) {
        Recordset rs = db.OpenRecordset(c.sql, dbOpenSnapshot);
        std::vector<std::string> v;
        for (; !rs.Eof(); rs.MoveNext()) v.push_back(rs.Fields(0).AsText());
        EXPECT_EQ(v, c.nomes) << c.sql;
    }
}

TEST_F(Db, JoinedListsReadQualifiedNames) {
    db.Execute("CREATE TABLE [C] ([CodigoC] INTEGER PRIMARY KEY AUTOINCREMENT,[Nome] TEXT(50) COLLATE NOCASE)");
    db.Execute("CREATE TABLE [D] ([CodigoD] INTEGER PRIMARY KEY AUTOINCREMENT,[CodigoC] INTEGER,[Nome] TEXT(50) COLLATE NOCASE,[Data] DATETIME)");
    db.Execute("INSERT INTO C (Nome) VALUES ('Zeta'), ('alfa')");
    db.Execute("INSERT INTO D (CodigoC, Nome, Data) VALUES (1, 'p1', '2024-01-02'), (2, 'p2', '2024-01-01'), (9, 'órfão', '2024-01-03'), (2, 'p0', '2023-12-31')");
    Recordset l = db.OpenRecordset(
        "SELECT * FROM ((D LEFT JOIN C ON C.CodigoC = D.CodigoC)) ORDER BY C.Nome, D.Data;", dbOpenSnapshot);
    std::vector<std::string> names;
    for (; !l.Eof(); l.MoveNext()) names.push_back(l["D.Nome"].AsText() + "/" + l["C.Nome"].AsText());
    // A design whose lookup row is gone is listed first, with an empty name.
    EXPECT_EQ(names, (std::vector<std::string>{"órfão/", "p0/alfa", "p2/alfa", "p1/Zeta"}));
    l.FindFirst("CodigoD = ?", {2});
    EXPECT_EQ(l.AbsolutePosition(), 2);
    EXPECT_EQ(l["D.CodigoC"].AsLong(), 2);
    EXPECT_EQ(l["C.CodigoC"].AsLong(), 2);
    l.FindFirst("C.Nome IS NULL");
    EXPECT_EQ(l["CodigoC"].AsLong(), 9);  // an unqualified name gives the first column of that name
    EXPECT_EQ(l["C.CodigoC"].AsLong(), 0);
    Recordset dj = db.OpenRecordset("SELECT * FROM D LEFT JOIN C ON C.CodigoC = D.CodigoC", dbOpenDynaset);
    EXPECT_FALSE(dj.Updatable());
}

TEST_F(Db, TransactionsKeepChangesTogether) {
    const auto a = Add("a");
    Recordset rs = db.OpenRecordset("SELECT T.* FROM T ORDER BY Codigo", dbOpenDynaset);
    int committed = 0;
    db.BeginTrans();
    db.OnCommit([&] { ++committed; });
    rs.FindFirst("Codigo = ?", {a});
    rs.Delete();
    db.BeginTrans();
    rs.AddNew();
    rs["Nome"] = "inner";
    rs.Update();
    db.OnCommit([&] { committed += 10; });
    db.Rollback();  // the inner level: its row and its action go
    EXPECT_EQ(db.TransactionLevel(), 1);
    rs.AddNew();
    rs["Nome"] = "outer";
    rs.Update();
    EXPECT_EQ(committed, 0);
    db.Rollback();
    EXPECT_EQ(committed, 0);
    // The updatable row sets are read again: the deleted row is back, the added ones gone.
    EXPECT_EQ(rs.RecordCount(), 1);
    rs.MoveFirst();
    EXPECT_EQ(rs["Nome"].AsText(), "a");

    {
        Transaction t(db);
        db.OnCommit([&] { ++committed; });
        rs.Edit();
        rs["Nome"] = "b";
        rs.Update();
        t.Commit();
    }
    EXPECT_EQ(committed, 1);
    EXPECT_EQ(rs["Nome"].AsText(), "b");
    try {
        Transaction t(db);
        rs.Edit();
        rs["Nome"] = "c";
        rs.Update();
        rs.AddNew();
        rs["Nome"] = "muito comprido";  // throws: the transaction rolls back as it unwinds
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.Number(), err::FieldTooSmall);
    }
    EXPECT_EQ(db.TransactionLevel(), 0);
    EXPECT_EQ(rs["Nome"].AsText(), "b");
    ExpectError(err::NoTransaction, [&] { db.CommitTrans(); });
    ExpectError(err::InvalidOperation, [&] { db.Execute("BEGIN"); });
}

TEST_F(Db, RecordsetsCollectionAndClosing) {
    Add("a");
    Recordset a = db.OpenRecordset("T");
    Recordset b = db.OpenRecordset("SELECT T.* FROM T", dbOpenSnapshot);
    Recordset c = a.Clone();
    Recordsets all = db.GetRecordsets();
    ASSERT_EQ(all.Count(), 3);
    EXPECT_EQ(all.Item(0).Name(), "T");
    EXPECT_EQ(all.Item(1).Name(), "SELECT T.* FROM T");
    b.Close();
    EXPECT_EQ(all.Count(), 2);
    for (int i = all.Count() - 1; i >= 0; --i) all.Item(i).Close();
    EXPECT_EQ(all.Count(), 0);
    EXPECT_FALSE(a.IsOpen());
    ExpectError(err::ObjectClosed, [&] { a.MoveFirst(); });
    Recordset d = db.OpenRecordset("T");
    db.Close();
    EXPECT_FALSE(d.IsOpen());
    ExpectError(err::ObjectClosed, [&] { db.Execute("DELETE FROM T"); });
}

TEST_F(Db, ErrorsCarryTheEngineNumbers) {
    ExpectError(err::SelectInExecute, [&] { db.Execute("SELECT * FROM T"); });
    ExpectError(err::TableNotFound, [&] { db.Execute("DELETE FROM Nada"); });
    ExpectError(err::TableNotFound, [&] { db.OpenRecordset("Nada"); });
    ExpectError(err::InvalidOperation, [&] { db.OpenRecordset("SELECT * FROM T", dbOpenTable); });
    ExpectError(err::Syntax, [&] { db.Execute("DELETE FROM T; DROP TABLE T"); });
    EXPECT_TRUE(db.TableExists("t"));
    EXPECT_EQ(db.TableFields("T"), (std::vector<std::string>{"Codigo", "Nome", "Valor", "Marca", "Data", "N"}));

    TempFolder other;
    ExpectError(err::FileNotFound, [&] { DBEngine::OpenDatabase(other / "nada.mdb"); });
    ExpectError(err::DiskOrNetwork, [&] { DBEngine::OpenDatabase(other / "sem/pasta.mdb"); });
    ExpectError(err::DatabaseExists, [&] { DBEngine::CreateDatabase(file); });
    const std::string junk = other / "lixo.mdb";
    std::string bytes(8192, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 131 + 7) % 251);
    trelvanto::testing::WriteAll(junk, bytes);
    ExpectError(err::Damaged, [&] { DBEngine::OpenDatabase(junk); });
    ExpectError(err::Damaged, [&] { DBEngine::RepairDatabase(junk); });
    EXPECT_EQ(trelvanto::testing::ReadAll(junk), bytes);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(other.path()), {}), 1);
}

// The program gives the layer its language's texts for the errors a user meets; a number it
// has no text for keeps the layer's own, and the engine's detail follows either.
TEST_F(Db, TheProgramsTextsDescribeTheErrorsAUserMeets) {
    DefinirTextosErro([](int n) { return n == err::Damaged ? std::string("Damaged file.") : std::string(); });
    TempFolder other;
    const std::string junk = other / "lixo.mdb";
    trelvanto::testing::WriteAll(junk, std::string(8192, 'x'));
    auto descricao = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const Error& e) {
            return std::make_pair(e.Number(), e.Description());
        }
        return std::make_pair(0, std::string());
    };
    const auto [n1, d1] = descricao([&] { DBEngine::OpenDatabase(junk); });
    const auto [n2, d2] = descricao([&] { db.Execute("DELETE FROM Nada"); });
    DefinirTextosErro(nullptr);
    EXPECT_EQ(n1, err::Damaged);
    EXPECT_EQ(d1.rfind("Damaged file. (", 0), 0u) << d1;
    EXPECT_EQ(n2, err::TableNotFound);
    EXPECT_EQ(d2.rfind("A tabela citada não existe no banco de dados. (", 0), 0u) << d2;
}

// A caller's table whose text in the file does not parse is read by the repair itself, page by
// page, with the caller's definition: every value comes back as SQLite stored it (whole numbers of
// every stored width and sign, reals, texts and blobs empty or long enough for overflow pages,
// Null), in each of the three text encodings.
TEST(Reparo, RowsReadPageByPageKeepEveryValue) {
    const std::vector<std::string> valores = {
        "0", "1", "-1", "127", "128", "-128", "-129", "32767", "32768", "-32769", "8388607", "8388608", "-8388609",
        "2147483647", "2147483648", "-2147483649", "140737488355327", "140737488355328", "-140737488355329",
        "9223372036854775807", "-9223372036854775808", "0.5", "-1e300", "1e-300", "3.141592653589793", "-0.0", "NULL",
        "''", "'São João ü'", "printf('%.*c', 10000, 'ã')", "x''", "x'0001ff'", "zeroblob(20000) || x'7f'"};
    for (const char* encoding : {"UTF-8", "UTF-16le", "UTF-16be"}) {
        SCOPED_TRACE(encoding);
        TempFolder dir;
        const std::string file = dir / "v.db", original = dir / "original.db";
        const std::string definicao = "CREATE TABLE V (Codigo INTEGER PRIMARY KEY AUTOINCREMENT, A, B, C)";
        {
            sqlite3* raw = nullptr;
            ASSERT_EQ(sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), SQLITE_OK);
            std::string sql = std::string("PRAGMA encoding = '") + encoding + "'; " + definicao + ";";
            for (std::size_t i = 0; i < valores.size(); ++i)
                sql += "INSERT INTO V (A, B, C) VALUES (" + valores[i] + ", " + valores[(i + 7) % valores.size()] + ", " +
                       valores[(i + 19) % valores.size()] + ");";
            ASSERT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(raw);
            sqlite3_close(raw);
        }
        std::filesystem::copy_file(file, original);
        {
            sqlite3* raw = nullptr;
            sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
            // The text cut short, as damage to the schema's page leaves it.
            ASSERT_EQ(sqlite3_exec(raw,
                                   "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = "
                                   "'CREATE TABLE V (Codigo INTEGER PRIMARY KEY AUTOINCREMENT, A, B' WHERE name = 'V'",
                                   nullptr, nullptr, nullptr),
                      SQLITE_OK);
            sqlite3_close(raw);
        }
        RepairOptions o;
        o.prepare = [&](Database& d) { d.Execute(definicao); };
        const RepairReport r = DBEngine::Repair(file, o);
        ASSERT_EQ(r.tables.size(), 1u);
        EXPECT_EQ(r.tables[0].kept, static_cast<long long>(valores.size()));
        EXPECT_FALSE(r.tables[0].lostRows);
        Database d = DBEngine::OpenDatabase(file);
        d.Execute("ATTACH DATABASE ? AS original", {original});
        // Each value and its kind, both ways: 1 and 1.0 are equal to SQLite, not the same.
        const std::string lado = "SELECT Codigo, A, B, C, typeof(A), typeof(B), typeof(C) FROM ";
        for (const auto& [a, b] : {std::pair{"main", "original"}, std::pair{"original", "main"}})
            EXPECT_EQ(d.OpenRecordset("SELECT count(*) AS N FROM (" + lado + a + ".V EXCEPT " + lado + b + ".V)",
                                      dbOpenSnapshot)["N"]
                          .AsLong(),
                      0)
                << a;
        d.Close();
    }
}

TEST_F(Db, RepairCopiesWhatIsReadableAndKeepsABackup) {
    {
        Transaction t(db);
        for (int i = 0; i < 300; ++i) Add("n" + std::to_string(i), i);
        t.Commit();
    }
    db.Execute("DELETE FROM T WHERE Codigo = 300");
    db.Execute("CREATE INDEX ix ON T(Valor)");
    int rootPage = 0;
    {
        Recordset r = db.OpenRecordset("SELECT rootpage FROM sqlite_master WHERE name = 'ix'", dbOpenSnapshot);
        rootPage = r["rootpage"].AsInt();
    }
    db.Close();
    // Scribble over the index's first page: the table's rows stay readable, the file is damaged.
    std::string bytes = trelvanto::testing::ReadAll(file);
    for (int i = 0; i < 4096; ++i) bytes[static_cast<std::size_t>((rootPage - 1) * 4096 + i)] = static_cast<char>(0x5A);
    trelvanto::testing::WriteAll(file, bytes);
    {
        Database d = DBEngine::OpenDatabase(file);
        Recordset q = d.OpenRecordset("PRAGMA quick_check", dbOpenSnapshot);
        EXPECT_NE(q.Fields(0).AsText(), "ok");
    }
    const std::string backup = DBEngine::RepairDatabase(file);
    EXPECT_EQ(trelvanto::testing::ReadAll(backup), bytes);
    db = DBEngine::OpenDatabase(file);
    Recordset q = db.OpenRecordset("PRAGMA integrity_check", dbOpenSnapshot);
    EXPECT_EQ(q.Fields(0).AsText(), "ok");
    EXPECT_EQ(db.OpenRecordset("SELECT COUNT(*) AS N FROM T", dbOpenSnapshot)["N"].AsLong(), 299);
    EXPECT_EQ(Add("novo"), 301);  // the counter survives the repair
}

// The schema text of a file under repair is data from that file: a statement hidden after a
// table's CREATE must not run (here it would create a file outside the repaired one).
TEST_F(Db, RepairRunsNothingHiddenInTheFilesSchema) {
    Add("a");
    Add("b");
    db.Close();
    TempFolder fora;
    const std::string alvo = fora / "escrito.db";
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(raw, "UPDATE sqlite_master SET sql = sql || ? WHERE name = 'T'", -1, &s, nullptr);
        const std::string extra = "; ATTACH '" + alvo + "' AS p; CREATE TABLE p.x (y)";
        sqlite3_bind_text(s, 1, extra.c_str(), -1, SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(s), SQLITE_DONE);
        sqlite3_finalize(s);
        sqlite3_close(raw);
    }
    DBEngine::RepairDatabase(file);
    EXPECT_FALSE(std::filesystem::exists(alvo));
    db = DBEngine::OpenDatabase(file);
    EXPECT_EQ(db.OpenRecordset("SELECT COUNT(*) AS N FROM T", dbOpenSnapshot)["N"].AsLong(), 2);  // rows kept
    const std::string sql =
        db.OpenRecordset("SELECT sql FROM sqlite_master WHERE name = 'T'", dbOpenSnapshot)["sql"].AsText();
    EXPECT_EQ(sql.find("ATTACH"), std::string::npos) << sql;
    EXPECT_EQ(Add("c"), 3);
}

}  // namespace

namespace {

// A full disk during a repair: the file stays as it was, no backup is left to pass for it, and
// the error says the disk is full (3026), not that the file is damaged. With a journal left
// beside the file the backup is a copy, and the disk fills while it is written; without one the
// backup is the file under a second name, and the disk fills while the new file is written.
TEST_F(Db, ARepairThatRunsOutOfDiskTouchesNothing) {
    {
        Transaction t(db);
        for (int i = 0; i < 2000; ++i) Add("n" + std::to_string(i), i);
        t.Commit();
    }
    db.Close();
    const std::string antes = trelvanto::testing::ReadAll(file);
    ASSERT_GT(antes.size(), 32u * 1024u);
    for (const bool journal : {true, false}) {
        SCOPED_TRACE(journal ? "journal beside the file" : "no journal");
        // An empty journal is no save to play back: SQLite leaves it, and the file, alone.
        if (journal) std::ofstream(file + "-journal", std::ios::binary);
        const pid_t filho = ::fork();
        if (filho == 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limite{16 * 1024, 16 * 1024};
            ::setrlimit(RLIMIT_FSIZE, &limite);
            try {
                DBEngine::RepairDatabase(file);
            } catch (const Error& e) {
                ::_exit(e.Number() == err::DiskFull ? 0 : 2);
            } catch (...) {
                ::_exit(3);
            }
            ::_exit(1);
        }
        int status = 0;
        ::waitpid(filho, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_TRUE(trelvanto::testing::ReadAll(file) == antes);
        std::vector<std::string> arquivos;
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) arquivos.push_back(e.path().filename().string());
        std::sort(arquivos.begin(), arquivos.end());
        const std::vector<std::string> esperados =
            journal ? std::vector<std::string>{"t.db", "t.db-journal"} : std::vector<std::string>{"t.db"};
        EXPECT_EQ(arquivos, esperados);
        std::filesystem::remove(file + "-journal");
    }
}

}  // namespace
