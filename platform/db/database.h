#pragma once
// Our database engine over SQLite: DBEngine opens, creates and repairs files,
// Database runs statements, opens recordsets and holds transactions.
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/db/value.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace trelvanto::db {

struct Connection;

class Database;

// The open recordsets of a database, in the order they were opened.
class Recordsets {
public:
    explicit Recordsets(std::shared_ptr<Connection> c) : conn_(std::move(c)) {}
    int Count() const;
    Recordset Item(int index) const;
    // The collection is always current; kept for the callers that refresh it before reading.
    void Refresh() const {}

private:
    std::shared_ptr<Connection> conn_;
};

class Database {
public:
    Database() = default;  // a handle to nothing

    bool IsOpen() const;
    std::string Name() const;  // the file's path

    // Runs one statement that returns no rows (CREATE, INSERT, UPDATE, DELETE); `params` are
    // bound to its "?" in order. Returns the number of rows it changed. TRUE and FALSE in a
    // statement mean -1 and 0 (the stored yes/no values), "DELETE * FROM" is read as
    // "DELETE FROM", and "INSERT INTO T SELECT a AS F ..." fills T's field F (by name, not place).
    long long Execute(std::string_view statement, const Params& params = {});

    // A recordset on a table name or on a SELECT. dbOpenDefault: table-type on a table name,
    // dynaset on a statement.
    Recordset OpenRecordset(std::string_view source, RecordsetType type = dbOpenDefault,
                            const Params& params = {});

    Recordsets GetRecordsets() const;
    bool TableExists(std::string_view table) const;
    // The fields of a table in their order (empty when there is no such table).
    std::vector<std::string> TableFields(std::string_view table) const;

    // Transactions nest; only the outermost CommitTrans makes the changes permanent. A Rollback
    // undoes the changes of its level, and the updatable recordsets re-read their rows.
    void BeginTrans();
    void CommitTrans();
    void Rollback();
    int TransactionLevel() const;
    // Runs `action` once the changes made so far are permanent: at once outside a transaction,
    // else after the outermost CommitTrans; never when the level it was given in rolls back.
    // User-interface follow-ups of a save (dropping a name from a list) go here.
    void OnCommit(std::function<void()> action);

    // Closes every recordset still open, then the file.
    void Close();

    explicit Database(std::shared_ptr<Connection> c) : conn_(std::move(c)) {}
    const std::shared_ptr<Connection>& connection() const { return conn_; }

private:
    Connection& self() const;
    std::shared_ptr<Connection> conn_;
};

// A transaction that rolls back unless committed: the usual way to keep a record and the rows
// that go with it (its lookup names, a work's beams) together.
//     db::Transaction t(banco);
//     ...; t.Commit();
class Transaction {
public:
    explicit Transaction(Database db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();
    void Rollback();

private:
    bool StillOpen() const;
    Database db_;
    int level_ = 0;
    bool active_ = false;
};

// What a repair did, for the caller to tell the user.
struct RepairReport {
    std::string backup;  // the untouched copy of the file as it was before the repair
    struct Table {
        std::string name;
        long long kept = 0;     // rows that are in the repaired file
        bool lostRows = false;  // some rows could not be read (or written back) and are gone
    };
    std::vector<Table> tables;  // every table that was copied, in the damaged file's order
    struct Object {
        std::string type;  // "view", "trigger", "index" or "virtual table"
        std::string name;
        std::string sql;   // its definition in the damaged file
    };
    std::vector<Object> dropped;  // what the damaged file held and the repaired one does not
};

// Whether `stored`, a table's CREATE text as a file keeps it, defines the table that `own` (the
// caller's own CREATE statement for it) defines: the same words, names and numbers in the same
// order, case and the quoting of names aside, and nothing after them but plain columns (a name
// and at most one of the affinities INTEGER, TEXT, REAL, NUMERIC), such as a repair adds for the
// columns of a damaged file the caller does not know. Text that does not tokenize is not.
bool SameTableDefinition(std::string_view stored, std::string_view own);

struct RepairOptions {
    // Runs on the new, empty file before anything is copied: creates the tables the caller
    // owns, from its own definitions; the rows of the damaged file's tables of the same names
    // (matched without regard to case) go into them, and columns the caller does not know are
    // added as plain columns. With `prepare` set, the other tables are made as plain tables
    // (their columns and type affinity, no constraint), so nothing of the damaged file's schema
    // text reaches the new file; without it they are made from that text (its first CREATE only).
    std::function<void(Database&)> prepare;
    // Finishes the new file once the rows are in; it may throw to refuse the repair.
    std::function<void(Database&, const RepairReport&)> complete;
};

class DBEngine {
public:
    // Opens an existing file for reading and writing. 3024 when the file does not exist,
    // 3049 when it is not a database or is damaged, 3043 for any other failure to reach it.
    static Database OpenDatabase(std::string_view path);
    // Makes a new, empty file (3204 when the path exists). `locale` and `options` are accepted
    // for the callers' sake; the file always uses UTF-8 text and the database's text order.
    static Database CreateDatabase(std::string_view path, std::string_view locale = {},
                                   int options = 0);

    // Builds a new file at `path` without ever leaving a half-made one there: `build` fills a new
    // database in a temporary file beside `path`, inside one transaction; only when it has
    // returned and everything is on disk does that file take `path`'s place. Any failure removes
    // the temporary file and leaves `path` as it was. With `replace` false an existing file at
    // `path` is refused (3204).
    static void CreateDatabaseAtomically(std::string_view path, const std::function<void(Database&)>& build,
                                         bool replace = false);

    // Mends a damaged, closed file in place. It never touches a file that is not a SQLite
    // database (3049, the file stays byte-for-byte as it was). Otherwise it first keeps the file
    // as it is (and its journal, if one is left) as a dated backup beside it (the file itself under
    // a second name where the folder allows it, else a copy), copies every readable table,
    // row and counter into a new file, lets `complete` finish that new file (it may throw to
    // refuse the repair), and only then puts the new file in the old one's place.
    // Returns the backup's path.
    static std::string RepairDatabase(std::string_view path,
                                      const std::function<void(Database&)>& complete = {});
    // The same with the caller's own tables and a report of what was kept. Every table is
    // copied by ranges of row ids around the pages that cannot be read, so a damaged page costs
    // only the rows it held. Views, triggers and indexes are never carried over (they are
    // listed in `dropped`). When the repair fails or is refused, the file is as it was and
    // no backup is left behind.
    static RepairReport Repair(std::string_view path, const RepairOptions& options);

    // A rollback journal beside `path` that names a "super-journal" outside the database's
    // folder (or one SQLite never names so) is never played back: SQLite would open that file
    // afterwards and delete it. It is put aside under "<path>-journal.<date>.suspeito" and that
    // name returned; empty when there was no such journal. OpenDatabase and Repair do this
    // first; the start-up calls it itself to tell the user.
    static std::string SetAsideForeignJournal(std::string_view path);

    // Removes what a creation or a repair that was killed left beside `path`: the files
    // "<path>.novo-*" and "<path>.reparo-*" with their journals. Never the file itself or its
    // own journal, which may hold a save to roll back.
    static void RemoveLeftovers(std::string_view path);
};

}  // namespace trelvanto::db
