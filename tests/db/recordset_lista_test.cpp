// Lists: designs joined with their names and read in the statement's order, from SQLite's sorter
// or through an index a page at a time, and how they follow the file.
#include "recordset_teste.h"

#include <algorithm>

using namespace trelvanto::db;
using namespace trelvanto::db::teste;

namespace {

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

}  // namespace
