// The salvage of a damaged file: every row a look-up of it finds, copied table by table into a
// new file (DBEngine::Repair in engine.cpp makes the files around it).
#include "platform/db/internal.h"
#include "platform/db/salvamento_lado.h"
#include "platform/db/salvamento_tabela.h"
#include "platform/db/sqltext.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <string>
#include <vector>

namespace trelvanto::db {

// A failure of the new file itself (not of the damaged one): the repair stops, and the damaged
// file stays as it is.
bool FalhaDoNovo(int rc) {
    switch (rc & 0xFF) {
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN: return true;
    default: return false;
    }
}

// Makes one object of a salvaged file in `dst` from the text its schema holds. That text comes
// from the damaged file, so it is never handed to sqlite3_exec, which runs every statement in a
// text (an ATTACH hidden after the CREATE could write a file anywhere): only its first statement
// runs, as SQLite itself reads a schema entry, and only when that is a CREATE.
bool CreateFromSchemaText(sqlite3* dst, const std::string& sql) {
    std::vector<sqltext::Token> toks;
    try {
        toks = sqltext::Tokenize(sql);
    } catch (const Error&) {
        return false;
    }
    if (toks.empty() || !sqltext::IsKeyword(toks[0], "CREATE")) return false;
    sqlite3_stmt* raw = nullptr;
    const int prc = sqlite3_prepare_v2(dst, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr);
    if (prc != SQLITE_OK) {
        sqlite3_finalize(raw);
        if (FalhaDoNovo(prc)) ThrowSqlite(dst, prc, "cópia");
        return false;
    }
    Stmt s(raw);
    const int rc = s ? sqlite3_step(s.get()) : SQLITE_DONE;
    if (rc != SQLITE_DONE && FalhaDoNovo(rc)) ThrowSqlite(dst, rc, "cópia");
    return s && rc == SQLITE_DONE;
}

// A savepoint's start and end on the new file: ending one writes the rows it holds, and a
// new file that cannot take them (a full disk) must stop the repair, not pass for a copy.
void Savepoint(sqlite3* db, const char* sql, const std::string& table) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) ThrowSqlite(db, rc, "cópia de " + table);
}

void UndoTransaction(sqlite3* db, const std::string& table) {
    if (sqlite3_get_autocommit(db)) return;
    const int rc = sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    if (!sqlite3_get_autocommit(db)) ThrowSqlite(db, rc == SQLITE_OK ? SQLITE_ERROR : rc, "cópia de " + table);
}

namespace {

// The column type a plain copy of a column gets: only its affinity, by SQLite's own rules.
std::string AffinityOf(const std::string& declared) {
    const std::string t = Lower(declared);
    if (t.find("int") != std::string::npos) return "INTEGER";
    if (t.find("char") != std::string::npos || t.find("clob") != std::string::npos || t.find("text") != std::string::npos)
        return "TEXT";
    if (t.empty() || t.find("blob") != std::string::npos) return {};
    if (t.find("real") != std::string::npos || t.find("floa") != std::string::npos || t.find("doub") != std::string::npos)
        return "REAL";
    return "NUMERIC";
}

std::optional<std::string> TableIn(sqlite3* db, const std::string& name) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return std::nullopt;
    }
    Stmt s(raw);
    while (sqlite3_step(s.get()) == SQLITE_ROW) {
        std::string n = ColumnValue(s.get(), 0).AsText();
        if (EqualsNoCase(n, name)) return n;
    }
    return std::nullopt;
}

// Runs one statement on the new file. A statement the new file refuses (a name a damaged file
// made up) is false; a new file that cannot be written stops the repair.
bool Run(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* raw = nullptr;
    const int prc = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr);
    if (prc != SQLITE_OK) {
        sqlite3_finalize(raw);
        if (FalhaDoNovo(prc)) ThrowSqlite(db, prc, "cópia");
        return false;
    }
    Stmt s(raw);
    const int rc = sqlite3_step(s.get());
    if (rc != SQLITE_DONE && FalhaDoNovo(rc)) ThrowSqlite(db, rc, "cópia");
    return rc == SQLITE_DONE;
}


// Whether a table's columns are `own`'s in number and order, each under `own`'s name at its
// place or under a name `own` does not have.
bool SameShape(const std::vector<ColumnDef>& cols, const std::vector<ColumnDef>& own) {
    if (cols.size() != own.size()) return false;
    for (std::size_t i = 0; i < cols.size(); ++i)
        if (!EqualsNoCase(cols[i].name, own[i].name) && FindColumnDef(own, cols[i].name)) return false;
    return true;
}

bool IsVirtual(const std::string& sql) {
    std::vector<sqltext::Token> toks;
    try {
        toks = sqltext::Tokenize(sql);
    } catch (const Error&) {
        return false;
    }
    return toks.size() > 1 && sqltext::IsKeyword(toks[1], "VIRTUAL");
}

// How long a table's copy takes, in the time of one field of one row: taking its rows apart and
// putting them together, and sorting them for each of its indexes.
double CopyCost(const TableCopy& c, const std::vector<IndexDef>& indexes) {
    double perRow = static_cast<double>(c.Columns());
    for (const IndexDef& d : indexes)
        if (EqualsNoCase(d.table, c.DstTable())) perRow += 5.0 * (1 + d.columns);
    return static_cast<double>(c.RowsFound()) * perRow;
}

// The table to copy beside the new file while the others go into it: the one that leaves the
// two threads the least to do, counting the transfer at the end (about a third of the copy).
// None when the machine has one core, or no table is worth a thread and a file of its own.
TableCopy* ChooseBeside(const std::vector<std::unique_ptr<TableCopy>>& copies, const std::vector<IndexDef>& indexes) {
    if (std::thread::hardware_concurrency() < 2) return nullptr;
    constexpr long long kWorthIt = 20'000;  // rows
    double total = 0;
    for (const auto& c : copies) total += CopyCost(*c, indexes);
    TableCopy* best = nullptr;
    double bestTime = total;
    for (const auto& c : copies) {
        if (c->ReadsStraight() || c->RowsFound() < kWorthIt) continue;
        const double own = CopyCost(*c, indexes);
        const double time =
            std::max(own, total - own) + 0.35 * static_cast<double>(c->RowsFound()) * static_cast<double>(c->Columns());
        if (time < bestTime) {
            bestTime = time;
            best = c.get();
        }
    }
    return best;
}

// Gives the leaves no walk reached to the tables they belong to: an interior page whose child
// numbers were damaged leaves the pages below it out of its table's walk, intact as they may be.
// Such a leaf goes to the one table it can belong to (its rows of that table's width, their ids
// within the bounds of a damaged page of that table's walk, none found already); one that more
// than one table, or none, could take stays behind. Only when the freelist is whole: a free page
// may hold rows deleted long ago (and a leaf below a damaged page that is a free page is left
// out for the same reason).
void AdoptUnreachedLeaves(sqlite3* src, const PageFile& pages, const std::vector<std::unique_ptr<TableCopy>>& copies) {
    if (!pages.Usable() || std::none_of(copies.begin(), copies.end(), [](const auto& c) { return c->Unsure(); })) return;
    const std::optional<std::unordered_set<std::uint32_t>> free = FreePages(pages);
    if (!free) return;
    for (const auto& c : copies) c->LeaveOut(*free);
    std::unordered_set<std::uint32_t> reached = *free;
    for (const auto& c : copies)
        for (const std::uint32_t p : c->Pages(true)) reached.insert(p);
    // The schema's pages and those of the file's other tables (SQLite's own, those left
    // behind), each read once.
    WalkTable(pages, 1, &reached);
    if (Stmt s = PrepareOrNull(src, "SELECT rootpage FROM main.sqlite_master WHERE type = 'table'")) {
        while (sqlite3_step(s.get()) == SQLITE_ROW) {
            const sqlite3_int64 root = sqlite3_column_int64(s.get(), 0);
            if (root > 1 && root <= pages.Pages()) WalkTable(pages, static_cast<std::uint32_t>(root), &reached);
        }
    }
    for (Leaf& leaf : UnreachedLeaves(pages, reached)) {
        const std::optional<std::size_t> width = LeafWidth(pages, leaf.page);
        if (!width) continue;
        TableCopy* owner = nullptr;
        int owners = 0;
        for (const auto& c : copies)
            if (c->Takes(leaf, *width)) {
                owner = c.get();
                ++owners;
            }
        if (owners == 1) owner->Adopt(std::move(leaf));
    }
}

}  // namespace

Stmt PrepareOrNull(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return Stmt();
    }
    return Stmt(raw);
}

// Copies what can be read of `src` into `dst`: the tables with every row that can be read, and
// the counters. Views, triggers and indexes are left behind and listed in the report; the
// indexes `dst` already has (the caller's) are built over the rows once they are in. With
// `side` set, one large table may be copied into that file on a second thread meanwhile.
void Salvage(sqlite3* src, const PageFile& pages, sqlite3* dst, bool plainForeignTables, const std::string& side,
             RepairReport& report) {
    struct Object { std::string type, name, sql; };
    std::vector<Object> objects;
    {
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v2(src,
                                    "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL AND NOT "
                                    "(type = 'table' AND name LIKE 'sqlite\\_%' ESCAPE '\\') "
                                    "ORDER BY type <> 'table', rowid",
                                    -1, &raw, nullptr);
        Stmt s(raw);
        if (rc != SQLITE_OK) ThrowSqlite(src, rc, "leitura do esquema");
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW)
            objects.push_back({ColumnValue(s.get(), 0).AsText(), ColumnValue(s.get(), 1).AsText(),
                               ColumnValue(s.get(), 2).AsText()});
        if (rc != SQLITE_DONE) ThrowSqlite(src, rc, "leitura do esquema");
    }
    std::vector<IndexDef> indexes = TakeIndexesOff(dst);
    std::vector<std::unique_ptr<TableCopy>> copies;
    for (const Object& o : objects) {
        if (o.type != "table") {
            report.dropped.push_back({o.type, o.name, o.sql});
            continue;
        }
        if (IsVirtual(o.sql)) {
            // Reading it would run the module's code; its rows are not the program's.
            report.dropped.push_back({"virtual table", o.name, o.sql});
            continue;
        }
        std::optional<std::string> dstName = TableIn(dst, o.name);
        // A table of the damaged file under the name of one of the caller's indexes would take
        // that name in the new file, and the index could never be made again.
        if (!dstName && std::any_of(indexes.begin(), indexes.end(),
                                    [&](const IndexDef& d) { return EqualsNoCase(d.name, o.name); })) {
            report.dropped.push_back({o.type, o.name, o.sql});
            continue;
        }
        const std::vector<ColumnDef> srcCols = ColumnsOf(src, o.name);
        if (srcCols.empty() && !dstName) {
            // A foreign table whose definition did not parse: SQLite passed it over, and so does
            // the copy.
            report.dropped.push_back({o.type, o.name, o.sql});
            continue;
        }
        bool byPlace = false;
        if (dstName) {
            // One of the caller's tables. Its rows are read by the caller's own definition, by
            // place, when the file's text for it is unusable: text that does not parse (cut
            // short, a word changed), or the caller's columns in number and order with names,
            // types or constraints it never gave them (a changed letter, an unknown collation
            // or function, which fail at the table's first use). Another definition (a table a
            // stranger made anew under that name) is read by name, and columns the caller
            // does not know keep their data as plain columns.
            const std::vector<ColumnDef> own = ColumnsOf(dst, *dstName);
            byPlace = !srcCols.empty() && !SameTableDefinition(o.sql, TableSql(dst, *dstName)) && SameShape(srcCols, own);
            if (!srcCols.empty() && !byPlace)
                for (const ColumnDef& c : srcCols)
                    if (!FindColumnDef(ColumnsOf(dst, *dstName), c.name)) {
                        const std::string aff = AffinityOf(c.type);
                        ::trelvanto::db::Run(dst, "ALTER TABLE " + QuoteId(*dstName) + " ADD COLUMN " + QuoteId(c.name) +
                                                      (aff.empty() ? "" : " " + aff));
                    }
        } else if (plainForeignTables) {
            std::string cols;
            for (const ColumnDef& c : srcCols) {
                const std::string aff = AffinityOf(c.type);
                cols += (cols.empty() ? "" : ", ") + QuoteId(c.name) + (aff.empty() ? "" : " " + aff);
            }
            if (!::trelvanto::db::Run(dst, "CREATE TABLE " + QuoteId(o.name) + " (" + cols + ")")) continue;
            dstName = o.name;
        } else {
            if (!CreateFromSchemaText(dst, o.sql)) continue;
            dstName = TableIn(dst, o.name);
            if (!dstName) continue;
        }
        copies.push_back(std::make_unique<TableCopy>(src, pages, o.name, RootPage(src, o.name), *dstName));
        copies.back()->Search(srcCols, ColumnsOf(dst, *dstName), byPlace, !srcCols.empty() && WithoutRowid(src, o.name));
    }

    // A page two tables' walks reached (a damaged interior page pointing anywhere) belongs to
    // at most one of them: the one whose walk reached it through sure pages.
    {
        std::unordered_map<std::uint32_t, int> reached;
        for (const auto& c : copies)
            for (const std::uint32_t page : c->Pages()) ++reached[page];
        std::unordered_set<std::uint32_t> shared;
        for (const auto& [page, times] : reached)
            if (times > 1) shared.insert(page);
        if (!shared.empty())
            for (const auto& c : copies) c->LeaveOut(shared);
    }
    AdoptUnreachedLeaves(src, pages, copies);
    TableCopy* const beside = side.empty() ? nullptr : ChooseBeside(copies, indexes);
    // Declared before the thread, so that the file goes only once the thread has finished.
    struct SideFile {
        const std::string& path;
        bool made = false;
        ~SideFile() {
            if (made) RemoveSideFile(path);
        }
    } sideFile{side};
    std::future<void> worker;
    if (beside) {
        std::vector<IndexDef> own;
        for (const IndexDef& d : indexes)
            if (EqualsNoCase(d.table, beside->DstTable())) own.push_back(d);
        sideFile.made = true;
        worker = std::async(std::launch::async, [beside, &side, own, damaged = std::string(sqlite3_db_filename(src, "main")),
                                                 encoding = EncodingOf(dst), createSql = TableSql(dst, beside->DstTable())] {
            CopyBeside(side, damaged, encoding, createSql, own, beside->DstTable(),
                       [beside](sqlite3* db) { beside->CopyInto(db); });
        });
    }
    for (const auto& c : copies)
        if (c.get() != beside) c->CopyInto(dst);
    // In the caller's order, but for the table beside, whose indexes come over with it.
    BuildIndexes(dst, indexes, std::string(), true, beside ? beside->DstTable() : std::string());
    if (beside) {
        bool over = false;
        try {
            worker.get();
            over = true;
        } catch (...) {
            // The file beside failed: the table is copied here instead (a full disk then
            // fails the new file too, and that stops the repair).
        }
        if (over) {
            BuildIndexes(dst, indexes, beside->DstTable(), true);
            over = BringOver(dst, side, beside->DstTable(), beside->Report().kept);
        }
        if (!over) {
            beside->CopyInto(dst);
            BuildIndexes(dst, indexes, beside->DstTable(), true);
        }
    }
    BuildIndexes(dst, indexes, std::string(), true);
    for (const auto& c : copies) report.tables.push_back(c->Report());

    // Counters: a code once given is never given again, so keep the highest of both files.
    {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(src, "SELECT name, seq FROM sqlite_sequence", -1, &raw, nullptr) == SQLITE_OK) {
            Stmt s(raw);
            Stmt up = PrepareOrNull(dst, "UPDATE sqlite_sequence SET seq = max(seq, ?1) WHERE name = ?2 COLLATE NOCASE");
            Stmt ins = PrepareOrNull(dst,
                                     "INSERT INTO sqlite_sequence (name, seq) SELECT ?2, ?1 WHERE NOT EXISTS "
                                     "(SELECT 1 FROM sqlite_sequence WHERE name = ?2 COLLATE NOCASE)");
            while (up && ins && sqlite3_step(s.get()) == SQLITE_ROW) {
                const std::string name = ColumnValue(s.get(), 0).AsText();
                if (!TableIn(dst, name)) continue;
                for (sqlite3_stmt* w : {up.get(), ins.get()}) {
                    sqlite3_bind_value(w, 1, sqlite3_column_value(s.get(), 1));
                    sqlite3_bind_value(w, 2, sqlite3_column_value(s.get(), 0));
                    const int rc = sqlite3_step(w);
                    sqlite3_reset(w);
                    // A counter not kept would give codes again that rows already hold.
                    if (rc != SQLITE_DONE && FalhaDoNovo(rc)) ThrowSqlite(dst, rc, "contadores");
                }
            }
        } else {
            sqlite3_finalize(raw);
        }
    }
}

}  // namespace trelvanto::db
