// The database layer on its own: recordsets, the text order, transactions and errors.
#include "platform/db/db.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace trelvanto::db;
using trelvanto::testing::TempFolder;

namespace {

// Expects `f` to raise a database error with number `n`.
void ExpectError(int n, const std::function<void()>& f) {
    try {
        f();
        ADD_FAILURE() << "expected error " << n;
    } catch (const Error& e) {
        EXPECT_EQ(e.Number(), n) << e.what();
    }
}

// A small table shaped like the program's: a counter, a 10-character name, a double, a flag,
// a date and a 32-bit integer.
class Db : public ::testing::Test {
protected:
    void SetUp() override {
        file = dir / "t.db";
        db = DBEngine::CreateDatabase(file);
        db.Execute(
            "CREATE TABLE [T] ([Codigo] INTEGER PRIMARY KEY AUTOINCREMENT,[Nome] TEXT(10) COLLATE NOCASE,"
            "[Valor] DOUBLE,[Marca] BIT NOT NULL DEFAULT 0,[Data] DATETIME,[N] INTEGER)");
    }
    std::int64_t Add(const std::string& nome, double valor = 0) {
        Recordset rs = db.OpenRecordset("T");
        rs.AddNew();
        rs["Nome"] = nome;
        rs["Valor"] = valor;
        const auto key = rs.Update();
        rs.Close();
        return key;
    }
    TempFolder dir;
    std::string file;
    Database db;
};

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

// A list like the programs' two lists: designs joined by LEFT JOIN with their names, ordered by
// the names (case and accents do not count, a missing name first) and then by date.
class Lista : public Db {
protected:
    void SetUp() override {
        Db::SetUp();
        db.Execute("CREATE TABLE [C] ([CodigoC] INTEGER PRIMARY KEY AUTOINCREMENT,[Nome] TEXT(50) COLLATE NOCASE)");
        db.Execute("CREATE TABLE [P] ([CodigoP] INTEGER PRIMARY KEY AUTOINCREMENT,[Nome] TEXT(50) COLLATE NOCASE)");
        db.Execute(
            "CREATE TABLE [D] ([CodigoD] INTEGER PRIMARY KEY AUTOINCREMENT,[CodigoC] LONG,[CodigoP] LONG,"
            "[Data] DATETIME,[Valor] DOUBLE)");
    }
    static constexpr const char* kLista =
        "SELECT * FROM ((D LEFT JOIN C ON C.CodigoC = D.CodigoC) LEFT JOIN P ON P.CodigoP = D.CodigoP) "
        "ORDER BY C.Nome, P.Nome DESC, D.Data;";
    std::vector<std::int64_t> Codes(Recordset rs) {
        std::vector<std::int64_t> v;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) v.push_back(rs["CodigoD"].AsLong());
        return v;
    }
};

TEST_F(Lista, OrderedJoinsListEveryRowInTheStatementsOrder) {
    db.Execute("INSERT INTO C (Nome) VALUES ('Ávila'), ('avila'), ('Bento'), (NULL)");  // 1, 2, 3, 4
    db.Execute("INSERT INTO P (Nome) VALUES ('x'), ('Y'), ('ÿ')");                      // 1, 2, 3
    // D: client, project, date. Client 9 and project 7 name no row; client 4 has no name.
    db.Execute(
        "INSERT INTO D (CodigoC, CodigoP, Data) VALUES (3, 1, '2024-01-01'), (1, 1, '2024-01-02'), "
        "(2, 2, '2024-01-03'), (9, 1, '2024-01-04'), (1, 2, '2023-01-01'), (4, 7, '2024-01-05'), "
        "(2, 3, '2020-01-01'), (1, 1, '2020-01-01'), (3.0, 1, '2020-01-01')");
    // By hand: no client name (rows 4, 6: project x before the missing one, DESC puts Null
    // last); Ávila = avila (rows 2, 3, 5, 7, 8: ÿ = Y before x, descending, each by date: 7, 5,
    // 3, then 8, 2); Bento (rows 9, 1: the code 3.0 is client 3; same project, by date).
    const std::vector<std::int64_t> expected = {4, 6, 7, 5, 3, 8, 2, 9, 1};
    EXPECT_EQ(Codes(db.OpenRecordset(kLista, dbOpenSnapshot)), expected);
    EXPECT_EQ(Codes(db.OpenRecordset(kLista, dbOpenDynaset)), expected);
    // The same statement read by SQLite's own sorter (a WHERE makes it so) agrees.
    const std::string porSql =
        "SELECT * FROM ((D LEFT JOIN C ON C.CodigoC = D.CodigoC) LEFT JOIN P ON P.CodigoP = D.CodigoP) WHERE 1 = 1 "
        "ORDER BY C.Nome, P.Nome DESC, D.Data;";
    EXPECT_EQ(Codes(db.OpenRecordset(porSql, dbOpenSnapshot)), expected);
    Recordset l = db.OpenRecordset(kLista, dbOpenSnapshot);
    EXPECT_EQ(l.RecordCount(), 9);
    l.FindFirst("CodigoD = ?", {"5"});  // a code as text finds it as the find compares it
    EXPECT_EQ(l.AbsolutePosition(), 3);
    EXPECT_EQ(l["C.Nome"].AsText(), "Ávila");
    EXPECT_EQ(l["P.Nome"].AsText(), "Y");
    l.FindNext("C.Nome = ?", {"AVILA"});
    EXPECT_EQ(l["CodigoD"].AsLong(), 3);
    l.FindPrevious("C.Nome IS NULL");
    EXPECT_EQ(l["CodigoD"].AsLong(), 6);
    l.FindFirst("CodigoD = ?", {5.5});
    EXPECT_TRUE(l.NoMatch());
    EXPECT_EQ(l["CodigoD"].AsLong(), 6);
    l.SetAbsolutePosition(8);
    const Bookmark b = l.GetBookmark();
    l.MoveFirst();
    l.SetBookmark(b);
    EXPECT_EQ(l["CodigoD"].AsLong(), 1);
}

// Many rows with few names, as an office's: the lists' own way of sorting gives SQLite's order.
TEST_F(Lista, LargeListsSortAsSqliteDoes) {
    {
        Transaction t(db);
        const char* nomes[] = {"Ávila", "avila", "Bento", "ÇARPA", "carpa", "Zé", "ze", "Ana Maria", "ana"};
        for (const char* n : nomes) db.Execute("INSERT INTO C (Nome) VALUES (?)", {n});
        for (const char* n : nomes) db.Execute("INSERT INTO P (Nome) VALUES (?)", {n});
        for (int i = 0; i < 3000; ++i)
            db.Execute("INSERT INTO D (CodigoC, CodigoP, Data, Valor) VALUES (?, ?, ?, ?)",
                       {(i * 7) % 11, (i * 5) % 10, "2024-0" + std::to_string(1 + i % 9) + "-01", i});
        t.Commit();
    }
    const std::string porSql =
        "SELECT * FROM ((D LEFT JOIN C ON C.CodigoC = D.CodigoC) LEFT JOIN P ON P.CodigoP = D.CodigoP) WHERE 1 = 1 "
        "ORDER BY C.Nome, P.Nome DESC, D.Data, D.CodigoD;";
    EXPECT_EQ(Codes(db.OpenRecordset(kLista, dbOpenSnapshot)), Codes(db.OpenRecordset(porSql, dbOpenSnapshot)));
}

// Lookups with many names, ordered by several of their fields: their ranks together need more
// than one 64-bit number, and the list still sorts as SQLite does.
TEST_F(Lista, ManyLookupNamesSortAsSqliteDoes) {
    db.Execute("CREATE TABLE [N] ([CodigoN] INTEGER PRIMARY KEY AUTOINCREMENT,[A] TEXT(20) COLLATE NOCASE,"
               "[B] TEXT(20) COLLATE NOCASE,[E] TEXT(20) COLLATE NOCASE,[F] TEXT(20) COLLATE NOCASE,[G] TEXT(20) COLLATE NOCASE)");
    {
        Transaction t(db);
        // 9000 rows, each field with 9000 names (14 bits to rank each, 70 bits for the five);
        // the first of them decides the order.
        for (int i = 0; i < 9000; ++i) {
            const auto n = [i](int m) { return "n" + std::to_string((i * m) % 9001); };
            db.Execute("INSERT INTO N (A, B, E, F, G) VALUES (?, ?, ?, ?, ?)",
                       {n(5), n(7), n(11), n(13), n(17)});
        }
        for (int i = 0; i < 600; ++i)
            db.Execute("INSERT INTO D (CodigoC, CodigoP, Data, Valor) VALUES (?, ?, ?, ?)", {1 + (i * 37) % 9000, 0, "2024-01-01", i});
        t.Commit();
    }
    const std::string lista = "SELECT * FROM D LEFT JOIN N ON N.CodigoN = D.CodigoC ORDER BY N.A, N.B DESC, N.E, N.F, N.G;";
    const std::string porSql = "SELECT * FROM D LEFT JOIN N ON N.CodigoN = D.CodigoC WHERE 1 = 1 ORDER BY N.A, N.B DESC, N.E, N.F, N.G, D.CodigoD;";
    EXPECT_EQ(Codes(db.OpenRecordset(lista, dbOpenSnapshot)), Codes(db.OpenRecordset(porSql, dbOpenSnapshot)));
}

// A list whose table has an index of its codes and date is read a page at a time: its count, the
// place of a design found by its code and the rows on either side, walked both ways and from
// both ends, are those of SQLite's own sorter, with names that differ only in accents on
// several codes, codes with no name row, Null codes, names and dates, and equal dates.
TEST_F(Lista, ListsReadThroughAnIndexKeepTheStatementsOrder) {
    db.Execute("CREATE INDEX ix ON D (CodigoC, CodigoP, Data)");
    {
        Transaction t(db);
        const char* nomes[] = {"Ávila", "avila", "Bento", "ÇARPA", "carpa", "Zé", "ana", "Ana"};
        for (const char* n : nomes) db.Execute("INSERT INTO C (Nome) VALUES (?)", {n});
        db.Execute("INSERT INTO C (Nome) VALUES (NULL)");  // 9
        for (const char* n : nomes) db.Execute("INSERT INTO P (Nome) VALUES (?)", {n});
        for (int i = 0; i < 2500; ++i) {
            // Clients 0 and 12 have no row, 9 has no name; every 13th code is Null.
            db.Execute("INSERT INTO D (CodigoC, CodigoP, Data, Valor) VALUES (NULLIF(?, -1), NULLIF(?, -1), NULLIF(?, ''), ?)",
                       {i % 13 == 0 ? -1 : (i * 7) % 13, i % 17 == 0 ? -1 : (i * 5) % 10,
                        i % 11 == 0 ? std::string() : "2024-0" + std::to_string(1 + i % 4) + "-01", i});
        }
        t.Commit();
    }
    const std::string lista =
        "SELECT * FROM ((D LEFT JOIN C ON C.CodigoC = D.CodigoC) LEFT JOIN P ON P.CodigoP = D.CodigoP) "
        "ORDER BY C.Nome, P.Nome, D.Data;";
    const std::string porSql =
        "SELECT * FROM ((D LEFT JOIN C ON C.CodigoC = D.CodigoC) LEFT JOIN P ON P.CodigoP = D.CodigoP) WHERE 1 = 1 "
        "ORDER BY C.Nome, P.Nome, D.Data, D.CodigoD;";
    const std::vector<std::int64_t> ordem = Codes(db.OpenRecordset(porSql, dbOpenSnapshot));
    ASSERT_EQ(ordem.size(), 2500u);
    const auto lugar = [&](std::int64_t codigo) {
        return static_cast<long>(std::find(ordem.begin(), ordem.end(), codigo) - ordem.begin());
    };
    for (const std::int64_t codigo : {1, 13, 1250, 2077, 2500}) {
        SCOPED_TRACE(codigo);
        Recordset l = db.OpenRecordset(lista, dbOpenSnapshot);
        EXPECT_EQ(l.RecordCount(), 2500);
        l.FindFirst("CodigoD = ?", {codigo});
        ASSERT_FALSE(l.NoMatch());
        const long p = lugar(codigo);
        EXPECT_EQ(l.AbsolutePosition(), p);
        Recordset volta = l.Clone();
        for (long k = p + 1; k < std::min<long>(p + 150, 2500); ++k) {
            l.MoveNext();
            ASSERT_EQ(l["CodigoD"].AsLong(), ordem[static_cast<std::size_t>(k)]) << k;
            ASSERT_EQ(l.AbsolutePosition(), k);
        }
        for (long k = p - 1; k >= std::max<long>(p - 150, 0); --k) {
            volta.MovePrevious();
            ASSERT_EQ(volta["CodigoD"].AsLong(), ordem[static_cast<std::size_t>(k)]) << k;
        }
    }
    Recordset l = db.OpenRecordset(lista, dbOpenSnapshot);
    l.MoveLast();
    for (long k = 2499; k > 2300; --k, l.MovePrevious()) ASSERT_EQ(l["CodigoD"].AsLong(), ordem[static_cast<std::size_t>(k)]);
    l.FindFirst("CodigoD = ?", {99999});
    EXPECT_TRUE(l.NoMatch());
    // A jump to the middle and a find by a name read every key: the same order.
    l.SetAbsolutePosition(1700);
    EXPECT_EQ(l["CodigoD"].AsLong(), ordem[1700]);
    EXPECT_EQ(Codes(db.OpenRecordset(lista, dbOpenSnapshot)), ordem);
    Recordset n = db.OpenRecordset(lista, dbOpenSnapshot);
    n.FindFirst("C.Nome = ?", {"CARPA"});
    EXPECT_EQ(n.AbsolutePosition(), lugar(n["CodigoD"].AsLong()));
    // A write while a list is read by pages: the list keeps the rows it opened with.
    Recordset w = db.OpenRecordset(lista, dbOpenSnapshot);
    w.FindFirst("CodigoD = ?", {1250});
    db.Execute("INSERT INTO D (CodigoC, CodigoP, Data) VALUES (NULL, NULL, NULL)");
    db.Execute("DELETE FROM D WHERE CodigoD = ?", {ordem[static_cast<std::size_t>(lugar(1250) + 1)]});
    EXPECT_EQ(w.RecordCount(), 2500);
    EXPECT_EQ(w.AbsolutePosition(), lugar(1250));
    w.MoveNext();
    EXPECT_EQ(w["CodigoD"].AsLong(), ordem[static_cast<std::size_t>(lugar(1250) + 1)]);
}

// A snapshot is a copy taken when it is opened, even when its rows are read later: changes,
// deletions and additions by this connection do not reach it, in its own table or in the
// names it joins. A dynaset shows the values as they are now and drops the rows that go.
TEST_F(Lista, SnapshotsKeepWhatTheyOpenedWithDynasetsFollowTheFile) {
    db.Execute("INSERT INTO C (Nome) VALUES ('Ana'), ('Bia')");
    db.Execute("INSERT INTO P (Nome) VALUES ('p')");
    db.Execute("INSERT INTO D (CodigoC, CodigoP, Data, Valor) VALUES (1, 1, '2024-01-01', 1), (2, 1, '2024-01-02', 2)");
    Recordset snap = db.OpenRecordset(kLista, dbOpenSnapshot);      // not read yet
    Recordset dyn = db.OpenRecordset("SELECT D.* FROM D ORDER BY Valor", dbOpenDynaset);
    db.Execute("UPDATE C SET Nome = 'Zoe' WHERE CodigoC = 1");       // would sort it last
    db.Execute("UPDATE D SET Valor = 10 WHERE CodigoD = 1");
    db.Execute("DELETE FROM D WHERE CodigoD = 2");
    db.Execute("INSERT INTO D (CodigoC, CodigoP, Data, Valor) VALUES (2, 1, '2024-01-03', 3)");
    ASSERT_EQ(snap.RecordCount(), 2);
    EXPECT_EQ(snap["C.Nome"].AsText(), "Ana");
    EXPECT_EQ(snap["Valor"].AsDouble(), 1.0);
    snap.MoveNext();
    EXPECT_EQ(snap["CodigoD"].AsLong(), 2);  // gone from the file, still in the copy
    EXPECT_EQ(snap["C.Nome"].AsText(), "Bia");
    EXPECT_EQ(snap["Valor"].AsDouble(), 2.0);
    EXPECT_EQ(dyn.RecordCount(), 1);
    EXPECT_EQ(dyn["Valor"].AsDouble(), 10.0);
    // Opened again: the list as the file holds it now.
    EXPECT_EQ(Codes(db.OpenRecordset(kLista, dbOpenSnapshot)), (std::vector<std::int64_t>{3, 1}));
    // A table emptied at once: the dynaset over it has no row left, the snapshot keeps its own.
    Recordset snapD = db.OpenRecordset("SELECT D.* FROM D", dbOpenSnapshot);
    ASSERT_EQ(snapD.RecordCount(), 2);
    db.Execute("DELETE * FROM D;");
    EXPECT_EQ(dyn.RecordCount(), 0);
    EXPECT_EQ(snapD.RecordCount(), 2);
    EXPECT_EQ(snapD["Valor"].AsDouble(), 10.0);
}

// A list opened again when nothing changed is the same list; a change of a name or a rolled
// back addition shows at the next opening.
TEST_F(Lista, ListsOpenedAgainFollowNamesAndRollbacks) {
    db.Execute("INSERT INTO C (Nome) VALUES ('Ana'), ('Bia')");
    db.Execute("INSERT INTO D (CodigoC, Data) VALUES (1, '2024-01-01'), (2, '2024-01-02')");
    EXPECT_EQ(Codes(db.OpenRecordset(kLista, dbOpenSnapshot)), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(Codes(db.OpenRecordset(kLista, dbOpenSnapshot)), (std::vector<std::int64_t>{1, 2}));
    db.Execute("UPDATE C SET Nome = 'Zoe' WHERE CodigoC = 1");
    EXPECT_EQ(Codes(db.OpenRecordset(kLista, dbOpenSnapshot)), (std::vector<std::int64_t>{2, 1}));
    db.BeginTrans();
    db.Execute("INSERT INTO D (CodigoC, Data) VALUES (2, '2020-01-01')");
    EXPECT_EQ(Codes(db.OpenRecordset(kLista, dbOpenSnapshot)), (std::vector<std::int64_t>{3, 2, 1}));
    db.Rollback();
    EXPECT_EQ(Codes(db.OpenRecordset(kLista, dbOpenSnapshot)), (std::vector<std::int64_t>{2, 1}));
}

// A list opened again follows every table of its statement, also one that gives it no column
// (only its order or its join), and the fields of a table whose definition changed.
TEST_F(Lista, ListsOpenedAgainFollowEveryTableOfTheStatement) {
    db.Execute("INSERT INTO C (Nome) VALUES ('Ana'), ('Bia')");
    db.Execute("INSERT INTO D (CodigoC, Data) VALUES (1, '2024-01-01'), (2, '2024-01-02')");
    const char* porNome = "SELECT D.* FROM D LEFT JOIN C ON C.CodigoC = D.CodigoC ORDER BY C.Nome;";
    const char* comNome = "SELECT D.* FROM D INNER JOIN C ON C.CodigoC = D.CodigoC ORDER BY D.Data;";
    EXPECT_EQ(Codes(db.OpenRecordset(porNome, dbOpenSnapshot)), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(Codes(db.OpenRecordset(comNome, dbOpenSnapshot)), (std::vector<std::int64_t>{1, 2}));
    db.Execute("UPDATE C SET Nome = 'Zoe' WHERE CodigoC = 1");
    EXPECT_EQ(Codes(db.OpenRecordset(porNome, dbOpenSnapshot)), (std::vector<std::int64_t>{2, 1}));
    db.Execute("DELETE FROM C WHERE CodigoC = 2");
    EXPECT_EQ(Codes(db.OpenRecordset(comNome, dbOpenSnapshot)), (std::vector<std::int64_t>{1}));
    Recordset antes = db.OpenRecordset(kLista, dbOpenSnapshot);
    ASSERT_EQ(antes.FieldCount(), 9);
    db.Execute("ALTER TABLE C ADD COLUMN [Cidade] TEXT(20)");
    db.Execute("UPDATE C SET Cidade = 'Recife'");
    Recordset l = db.OpenRecordset(kLista, dbOpenSnapshot);
    ASSERT_EQ(l.FieldCount(), 10);
    l.MoveLast();  // design 1: its client's row is the one left
    EXPECT_EQ(l["C.Cidade"].AsText(), "Recife");
    EXPECT_EQ(l["P.Nome"].AsText(), "");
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

// A full disk while the backup is written: the repair stops before it touches the file, and no
// truncated backup is left to pass for the file as it was.
TEST_F(Db, ARepairThatCannotKeepItsBackupTouchesNothing) {
    {
        Transaction t(db);
        for (int i = 0; i < 400; ++i) Add("n" + std::to_string(i), i);
        t.Commit();
    }
    db.Close();
    const std::string antes = trelvanto::testing::ReadAll(file);
    ASSERT_GT(antes.size(), 16u * 1024u);
    const pid_t filho = ::fork();
    if (filho == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limite{16 * 1024, 16 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        try {
            DBEngine::RepairDatabase(file);
        } catch (const Error& e) {
            ::_exit(e.Number() == err::DiskOrNetwork ? 0 : 2);
        } catch (...) {
            ::_exit(3);
        }
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(filho, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(trelvanto::testing::ReadAll(file), antes);
    std::vector<std::string> arquivos;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) arquivos.push_back(e.path().filename().string());
    EXPECT_EQ(arquivos, std::vector<std::string>{"t.db"});
}

}  // namespace
