// A large table copied beside the new file on a thread of its own, and brought over in one
// transfer. Taking rows apart and putting them together again is most of a repair's work, and
// building an index over a few hundred thousand rows is most of the rest; SQLite writes one file
// from one thread, but a second file can be filled at the same time. A transfer of a whole table
// into an empty one with the same columns and indexes copies the stored rows and index entries
// as they are, which costs a fraction of the copy.
#include "platform/db/salvamento_lado.h"

#include <cstdio>
#include <memory>
#include <utility>

namespace trelvanto::db {

namespace {

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Handle = std::unique_ptr<sqlite3, Closer>;

// Runs a statement of our own on a file the repair writes; throws when it fails.
void Must(sqlite3* db, const std::string& sql, const std::string& context) {
    Stmt s = PrepareOrNull(db, sql);
    const int rc = s ? sqlite3_step(s.get()) : sqlite3_errcode(db);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) ThrowSqlite(db, rc == SQLITE_OK ? SQLITE_ERROR : rc, context);
}

}  // namespace

int TryAttach(sqlite3* db, const std::string& path, const char* as) {
    // The path is a bound value: a file name never becomes part of the statement.
    Stmt attach = PrepareOrNull(db, std::string("ATTACH DATABASE ?1 AS ") + QuoteId(as));
    if (!attach) return sqlite3_errcode(db) == SQLITE_OK ? SQLITE_ERROR : sqlite3_errcode(db);
    sqlite3_bind_text(attach.get(), 1, path.c_str(), -1, SQLITE_TRANSIENT);
    return sqlite3_step(attach.get());
}

void Attach(sqlite3* db, const std::string& path, const char* as) {
    const int rc = TryAttach(db, path, as);
    if (rc != SQLITE_DONE) ThrowSqlite(db, rc, "ATTACH");
}

std::vector<IndexDef> TakeIndexesOff(sqlite3* dst) {
    std::vector<IndexDef> defs;
    {
        Stmt s = PrepareOrNull(dst, "SELECT name, tbl_name, sql FROM main.sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
        if (!s) ThrowSqlite(dst, sqlite3_errcode(dst), "índices");
        while (sqlite3_step(s.get()) == SQLITE_ROW)
            defs.push_back({ColumnValue(s.get(), 0).AsText(), ColumnValue(s.get(), 1).AsText(),
                            ColumnValue(s.get(), 2).AsText()});
    }
    for (IndexDef& d : defs) {
        {
            Stmt n = PrepareOrNull(dst, "SELECT count(*) FROM pragma_index_info(?1)");
            if (n) {
                sqlite3_bind_text(n.get(), 1, d.name.c_str(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(n.get()) == SQLITE_ROW) d.columns = sqlite3_column_int(n.get(), 0);
            }
        }
        Must(dst, "DROP INDEX main." + QuoteId(d.name), "índices");
    }
    return defs;
}

void BuildIndexes(sqlite3* db, std::vector<IndexDef>& defs, const std::string& table, bool mark, const std::string& skip) {
    for (IndexDef& d : defs) {
        if (d.built || !(table.empty() || EqualsNoCase(d.table, table))) continue;
        if (!skip.empty() && EqualsNoCase(d.table, skip)) continue;
        // The caller's own definitions; one the copied rows cannot satisfy (a unique index over
        // repeated values) is left to the caller's `complete`, which decides.
        Stmt s = PrepareOrNull(db, d.sql);
        const int rc = s ? sqlite3_step(s.get()) : sqlite3_errcode(db);
        if (rc != SQLITE_DONE && FalhaDoNovo(rc)) ThrowSqlite(db, rc, "índice " + d.name);
        if (mark && rc == SQLITE_DONE) d.built = true;
    }
}

std::string TableSql(sqlite3* db, const std::string& table) {
    Stmt s = PrepareOrNull(db, "SELECT sql FROM main.sqlite_master WHERE type = 'table' AND name = ?1");
    if (!s) return {};
    sqlite3_bind_text(s.get(), 1, table.c_str(), -1, SQLITE_TRANSIENT);
    return sqlite3_step(s.get()) == SQLITE_ROW ? ColumnValue(s.get(), 0).AsText() : std::string();
}

std::string EncodingOf(sqlite3* db) {
    Stmt s = PrepareOrNull(db, "PRAGMA main.encoding");
    return s && sqlite3_step(s.get()) == SQLITE_ROW ? ColumnValue(s.get(), 0).AsText() : std::string("UTF-8");
}

void UseEncoding(sqlite3* db, const std::string& encoding) {
    const char* known[] = {"UTF-8", "UTF-16le", "UTF-16be"};
    for (const char* e : known)
        if (encoding == e) Must(db, std::string("PRAGMA main.encoding = '") + e + "'", "encoding");
}

void CopyBeside(const std::string& side, const std::string& damaged, const std::string& encoding,
                const std::string& createSql, std::vector<IndexDef> indexes, const std::string& table,
                const std::function<void(sqlite3*)>& copy) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(side.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    Handle db(raw);
    if (rc != SQLITE_OK) ThrowSqlite(raw, rc, side);
    // The same text order and the same guards as the new file: the indexes built here come
    // over entry by entry, so they must be ordered exactly as the new file orders them.
    ConfigureConnection(db.get());
    ReadsDamagedFile(db.get(), true);  // it attaches the damaged file too
    // A file that is thrown away once its rows are over: nothing of it needs to reach the disk.
    Exec(db.get(), "PRAGMA journal_mode = MEMORY");
    Exec(db.get(), "PRAGMA synchronous = OFF");
    Exec(db.get(), "PRAGMA cache_size = -16384");
    UseEncoding(db.get(), encoding);
    Attach(db.get(), damaged, kOrigem);
    if (!CreateFromSchemaText(db.get(), createSql)) ThrowSqlite(db.get(), SQLITE_ERROR, "tabela " + table);
    copy(db.get());
    BuildIndexes(db.get(), indexes, table, false);
    Must(db.get(), std::string("DETACH DATABASE ") + QuoteId(kOrigem), "DETACH");
}

bool BringOver(sqlite3* dst, const std::string& side, const std::string& table, long long rows) {
    constexpr const char* kLado = "trelvanto_lado";
    struct Detach {
        sqlite3* db;
        ~Detach() { Exec(db, "DETACH DATABASE trelvanto_lado"); }
    };
    if (TryAttach(dst, side, kLado) != SQLITE_DONE) return false;
    const Detach detach{dst};
    Savepoint(dst, "SAVEPOINT trelvanto_transferencia", table);
    Stmt s = PrepareOrNull(dst, "INSERT INTO main." + QuoteId(table) + " SELECT * FROM " + QuoteId(kLado) + "." + QuoteId(table));
    const int rc = s ? sqlite3_step(s.get()) : sqlite3_errcode(dst);
    const long long changed = sqlite3_changes64(dst);
    s.reset();
    if (rc == SQLITE_DONE && changed == rows) {
        Savepoint(dst, "RELEASE trelvanto_transferencia", table);
        return true;
    }
    const std::string message = sqlite3_errmsg(dst);
    const int systemError = sqlite3_system_errno(dst);
    UndoTransaction(dst, table);
    if (rc != SQLITE_DONE && FalhaDoNovo(rc)) {
        const int number = NumberOfFailure(rc, message, systemError);
        throw Error(number, DescribeNumber(number) + " (" + message + ") [cópia de " + table + "]");
    }
    return false;
}

void RemoveSideFile(const std::string& side) {
    for (const char* suffix : {"", "-journal"}) std::remove((side + suffix).c_str());
}

}  // namespace trelvanto::db
