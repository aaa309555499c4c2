#pragma once
// What the database layer's pieces share behind the public handles.
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/db/value.h"

// The pre-change hook lets a snapshot keep the values it was opened with while rows change
// under it; the system's SQLite is built with it.
#ifndef SQLITE_ENABLE_PREUPDATE_HOOK
#define SQLITE_ENABLE_PREUPDATE_HOOK 1
#endif
#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace trelvanto::db {

struct StmtDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtDeleter>;

// A statement of `sql` on `db`, or none when SQLite refuses it (a damaged file's text).
Stmt PrepareOrNull(sqlite3* db, const std::string& sql);
// The name under which the file being repaired is attached to the new one.
inline constexpr const char* kOrigem = "trelvanto_origem";
// Runs `sql` on `db` and ignores its result (pragmas, savepoints around one copy).
inline void Exec(sqlite3* db, const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }
// A name beside `p` that does not exist yet: "<p>.YYYYMMDD-HHMMSS<suffix>", with "-2", "-3"...
// after the date when one of that second is there already.
std::string DatedName(const std::string& p, const std::string& suffix);

class PageFile;
// Copies what can be read of `src` (whose pages, read as they lie on disk, are `pages`) into
// `dst` (salvamento.cpp): the repair's core. `side`: a path beside the new file that one large
// table may pass through (empty: none).
void Salvage(sqlite3* src, const PageFile& pages, sqlite3* dst, bool plainForeignTables, const std::string& side,
             RepairReport& report);

// Maps a SQLite result to this layer's error and throws it.
[[noreturn]] void ThrowSqlite(sqlite3* db, int rc, std::string_view context = {});
int MapSqliteCode(int rc, std::string_view message);
// The number of a failure, also told by the system's error number (a write refused for want of
// room is a full disk, whatever SQLite calls it).
int NumberOfFailure(int rc, std::string_view message, int systemError);
// The description of an error number, from the program's texts when they are set.
std::string DescribeNumber(int number);
std::string QuoteId(std::string_view name);
std::string Lower(std::string_view s);
bool EqualsNoCase(std::string_view a, std::string_view b);

void BindAll(sqlite3* db, sqlite3_stmt* s, const Params& params);
Value ColumnValue(sqlite3_stmt* s, int i);
Value ValueOf(sqlite3_value* v);

// Sets up a fresh connection: extended codes, busy wait, the guards against a file's own
// triggers and views, the sync level, the text order and LIKE.
void ConfigureConnection(sqlite3* db);
// Sets up a repair's connection to read a damaged file: it reads the tables of a schema that
// holds entries that do not parse, and every page it reads has its cells checked against the
// page's bounds; every other guard stays. Never on a connection that writes the user's file.
void ReadsDamagedFile(sqlite3* db, bool on);

enum class Kind { Other, Integer, Double, Bit, Text, DateTime };

struct ColumnInfo {
    std::string name;    // as the statement names it
    std::string table;   // the table it comes from (empty for a computed column)
    std::string origin;  // its name in that table
    std::string declType;
    Kind kind = Kind::Other;
    int width = 0;       // TEXT(n)
    bool autoinc = false;
    bool updatable = false;
};

// Converts a value for a field of the given kind, checking type, range and width.
Value CoerceForField(const ColumnInfo& col, const Value& v);
Kind KindOf(std::string_view declType, int& width);

struct RecordsetImpl;
struct RowStore;
struct Connection;

// One value of an ORDER BY field, ordered as SQLite orders them: Null, then numbers by value,
// then texts (in the field's order), then blobs.
struct Chave {
    int classe = 0;  // 0 null, 1 number, 2 text, 3 blob
    bool inteiro = false;
    std::int64_t i = 0;
    double d = 0;
    std::string s;
};
Chave ChaveDe(sqlite3_stmt* st, int col);
int Comparar(const Chave& a, const Chave& b, bool nocase);
// The rank of every row of a lookup by one field's value, in the database's order (equal values
// share one; Null is 0): row id -> rank.
std::unordered_map<std::int64_t, std::uint32_t> RanksOfLookup(Connection& c, const std::string& table,
                                                              const std::string& field, bool nocase);

// A list sorted by its lookups' names walked through an index of its table, a page at a time
// (rowstore_janela.cpp), instead of reading and sorting every key.
class PagedOrder;
struct PagedOrderDeleter {
    void operator()(PagedOrder* p) const;
};
// The paged reading of a star list `s`, when an index of its table serves its order.
std::unique_ptr<PagedOrder, PagedOrderDeleter> PlanPagedOrder(Connection& c, const RowStore& s);

// The writes made to one table through a connection, and the row sets that read it.
struct TableWatch {
    std::string lower;                // the table's name in lower case
    std::uint64_t version = 0;        // bumped by every row written to the table
    std::vector<RowStore*> stores;    // open row sets that read the table
};

// A table's fields in their order, and which one is its row id (INTEGER PRIMARY KEY).
struct TableMeta {
    std::vector<std::string> fields;
    int rowidField = -1;
};

struct Connection : std::enable_shared_from_this<Connection> {
    sqlite3* db = nullptr;
    std::string path;
    int level = 0;                                           // transaction depth
    std::vector<std::vector<std::function<void()>>> pending; // OnCommit actions per level
    std::vector<std::weak_ptr<RecordsetImpl>> recordsets;    // open, in opening order
    std::vector<std::weak_ptr<RowStore>> stores;
    std::uint64_t rowsWritten = 0;  // rows the update hook has seen

    // The file as others change it. `fileEpoch` goes up whenever the file may have changed in a
    // way this connection did not follow row by row: another connection or program wrote it,
    // or a statement changed rows without reporting them. Row sets then read their rows again.
    std::uint64_t fileEpoch = 1;
    int dataVersion = -1;
    std::chrono::steady_clock::time_point lastLook{};
    Stmt dataVersionStmt;
    // Transactions rolled back: keys read inside them may name rows that are gone.
    std::uint64_t rollbacks = 0;

    std::unordered_map<std::string, TableWatch> watches;  // by lower-case table name
    const char* lastWatchName = nullptr;                  // the hooks' one-entry cache
    TableWatch* lastWatch = nullptr;
    std::unordered_map<std::string, TableMeta> tableMeta;
    std::map<std::string, std::pair<std::string, bool>> metaCache;  // "table.column" -> decl, autoinc

    // Keys of ordered row sets read recently, so that a list closed and opened again with
    // nothing changed in between is not read and sorted anew.
    struct CachedKeys {
        std::string statement;
        std::shared_ptr<const std::vector<std::int64_t>> keys;
        std::vector<std::pair<const TableWatch*, std::uint64_t>> versions;
        std::uint64_t fileEpoch = 0, rollbacks = 0;
    };
    std::list<CachedKeys> keyCache;

    ~Connection();
    void WatchWrites();
    void CheckOpen() const;
    Stmt Prepare(std::string_view sql, bool allowTail = false);
    // Once per operation (a move, a find, an open, a write), at most every few milliseconds:
    // has another connection changed the file since it was last looked at?
    void LookAtFile();
    TableWatch& WatchOf(std::string_view table);
    TableWatch* WatchOfHook(const char* table);  // from the hooks: nullptr for a table no one reads
    const TableMeta& MetaOf(const std::string& table);
    // Before this connection writes to `tables`: row sets over them that have not read their
    // keys yet read them now, as they stand before the write.
    void BeforeWrite(const std::vector<std::string>& tables);
    // After an error inside a transaction: SQLite may have undone the whole transaction.
    void NoteErrorInTransaction();
    void ForgetTransaction();  // the transaction is gone: drop levels and actions, re-read rows
    void ReloadStores();
    void Prune();
    void CloseAll();
    std::shared_ptr<RowStore> OpenStore(std::string_view source, RecordsetType type, const Params& params);
    std::int64_t NextKey(const std::string& table);
    // Refuses (error 6) a row added to a table whose counter has given its last code, before
    // SQLite gives the next one past what the program's codes hold.
    void RefuseSpentCounters(const std::vector<std::string>& tables);
};

// One row read in full (row sets whose columns cannot be traced to table rows).
struct Row {
    std::int64_t serial = 0;  // bookmark
    std::int64_t rowid = 0;
    std::vector<Value> values;
};

// A table a keyed row set reads its values from, by row id.
struct SourceTable {
    std::string name;
    TableWatch* watch = nullptr;
    std::vector<int> columns;        // the row set's columns that come from this table
    std::vector<int> fields;         // their places among the table's fields
    int rowidColumn = -1;            // the row set's column that is this table's row id, if any
    int slot = -1;                   // its row id's place in a row's keys, or -1:
    int via = -1;                    // the base table's column that holds this table's row id
    std::string fetchSql;            // values of up to kBatch rows by row id
    Stmt fetch;
    std::unordered_map<std::int64_t, std::vector<Value>> cache;   // values as last read
    std::unordered_map<std::int64_t, std::vector<Value>> frozen;  // values from before a change
};

// The rows of a recordset and its clones.
//
// A keyed row set (every column is a field of a table of the FROM clause) holds only the row ids
// of its rows, one per table, in the statement's order, read the first time they are needed; the
// values are read a few dozen rows at a time when they are asked for, and kept while they stay
// good. An updatable one follows the rows written through its connection row by row; a read-only
// one keeps the values a row had before this connection changed it. Other row sets (computed
// columns, grouping, DISTINCT, ...) are copied whole when opened.
struct RowStore : std::enable_shared_from_this<RowStore> {
    static constexpr std::int64_t kNoRow = INT64_MIN;  // a LEFT JOIN found no row in that table
    static constexpr int kBatch = 48;

    std::shared_ptr<Connection> conn;
    RecordsetType type = dbOpenDynaset;
    std::string source;
    std::string sql;  // as run (copied row sets)
    Params params;
    bool updatable = false;
    std::string baseTable;
    int counterColumn = -1;
    std::vector<ColumnInfo> columns;
    std::vector<RecordsetImpl*> cursors;
    mutable std::unordered_map<std::string, int> nameCache;

    // How the keys of a list of one table joined by LEFT JOINs to lookup tables by their codes,
    // ordered by fields, are read without SQLite's sorter: the table and each lookup are read
    // once, every distinct value of an ORDER BY field gets its rank in the database's order, and
    // the rows are sorted by those ranks.
    struct StarPlan {
        struct Lookup {
            std::string table;
            int baseField = -1;  // the base table's field that holds the lookup's code
            int keyTable = -1;   // its place among `tables`, -1 when no column comes from it
        };
        std::vector<Lookup> lookups;
        struct Term {
            int lookup = -1;  // -1: a field of the base table
            int field = -1;   // among the table's fields
            bool descending = false;
            bool nocase = false;  // the database's text order; binary otherwise
        };
        std::vector<Term> terms;
    };
    std::optional<StarPlan> star;
    // A star list that an index of its table walks in order: while `windowed`, the keys are not
    // read; the count comes from the table, the place of a row from counting what precedes it,
    // and the rows around the cursor a page at a time. Anything the pages do not answer (a jump
    // to the middle, a find by another field, a write, another program's change) reads every
    // key as before, in the same order.
    std::unique_ptr<PagedOrder, PagedOrderDeleter> paged;
    bool windowed = false;

    // Keyed row sets.
    bool keyed = false;
    std::string keySql;
    std::vector<SourceTable> tables;
    std::vector<TableWatch*> watched;  // every table of the FROM clause: a write to any changes the rows
    std::vector<std::pair<int, int>> columnSource;  // per column: table, place among its columns
    std::shared_ptr<const std::vector<std::int64_t>> keys;  // keyWidth per row; shared until changed
    std::size_t keyWidth = 0;
    bool built = false;
    std::vector<std::int64_t> suspects;  // row ids of the base table this connection deleted
    std::uint64_t fileEpoch = 0;         // the connection's fileEpoch the rows were checked against
    int direction = 1;                   // the last move, to read ahead the right way

    // Copied row sets.
    TableWatch* baseWatch = nullptr;  // updatable ones
    bool hasRowid = false;  // the first result column is the row's id
    bool refetchable = false;
    std::vector<Row> rows;
    std::int64_t nextSerial = 1;
    std::uint64_t tableVersion = 0;  // of the base table when the rows were read

    ~RowStore();
    bool Freezes() const { return keyed && !updatable; }
    std::size_t Width() const { return keyWidth; }

    // Reads the keys if not yet read, and catches up with what changed in the file.
    void Ready();
    void Build(bool useCache);
    std::string CacheKey() const;
    std::vector<std::int64_t> ReadStarKeys();
    void Sync();
    void Load(bool keepPlaces);  // copied row sets: read every row
    void Reload();               // after a rollback: the rows as the file holds them now

    std::size_t Size() const;
    // The row id of the base table (slot 0) and of any table kept in the keys; a windowed set
    // reads the page that holds the row.
    std::int64_t Slot(std::size_t row, std::size_t slot) const {
        if (windowed) return WindowSlot(row);
        return (*keys)[row * keyWidth + slot];
    }
    std::int64_t WindowSlot(std::size_t row) const;
    std::size_t WindowCount() const;
    // Whether the row's keys are at hand without reading (always, unless windowed).
    bool KeyAtHand(std::size_t row) const;
    // Leaves the pages: every key read, in the same order.
    void ReadAllKeys();
    // A windowed set's place of the row `rowid`; nothing when it is not in the set.
    std::optional<std::size_t> WindowPlaceOf(std::int64_t rowid);
    bool OpenWindow();             // false: no index serves, every key is read
    void LeaveWindowForChange();   // the file changed under the pages
    // The row id of one table's row in the row set's row: from the keys, or from the code that
    // the base table's row holds (a lookup joined by its code).
    std::int64_t Key(std::size_t row, std::size_t table);
    std::int64_t RowidAt(std::size_t row) const;
    Value ValueAt(std::size_t row, int column);
    void RowValues(std::size_t row, std::vector<Value>& out);
    std::int64_t BookmarkAt(std::size_t row) const;
    std::optional<std::size_t> IndexOfBookmark(std::int64_t bookmark) const;
    std::optional<std::size_t> IndexOfRowid(std::int64_t rowid) const;
    void RemoveAt(std::size_t i);
    void Append(std::int64_t rowid, std::vector<Value> values);
    std::vector<std::int64_t>& MutableKeys();

    // The values of one table's row; nullptr when that table has no row there (or it is gone).
    const std::vector<Value>* TableRow(std::size_t table, std::size_t row);
    void Fetch(std::size_t table, std::size_t row);

    // From the connection's hooks.
    void NoteWrite(const TableWatch& w, int op, std::int64_t rowid);
    void NoteBeforeChange(const TableWatch& w, sqlite3* db, std::int64_t rowid);

    int FindColumn(std::string_view name) const;
    std::optional<std::vector<Value>> FetchCopied(std::int64_t rowid);
};

struct RecordsetImpl : std::enable_shared_from_this<RecordsetImpl> {
    enum class Pos { Before, On, Deleted, After };

    std::shared_ptr<Connection> conn;
    std::shared_ptr<RowStore> store;
    Pos pos = Pos::Before;
    std::size_t index = 0;
    bool atFirst = false;  // opened or re-queried: stands on the first row once the rows are read
    bool relocate = false;  // its set reads its keys again: find this row id there
    std::optional<std::int64_t> relocateRowid;
    bool noMatch = false;
    EditMode edit = dbEditNone;
    std::vector<Value> buffer;
    std::vector<bool> changed;
    std::int64_t editBookmark = 0;
    std::optional<std::int64_t> lastModified;
    bool closed = false;

    ~RecordsetImpl();
    void Attach(std::shared_ptr<RowStore> s);
    void Detach();
    void CheckOpen() const;
    void CancelEdit() { edit = dbEditNone; buffer.clear(); changed.clear(); }
    void PositionFirst();
    // The rows ready and this cursor's place resolved; `operation` also looks at the file.
    RowStore& Ready(bool operation);
    std::size_t CurrentIndex();  // 3021 / 3167 when there is no current row
};

}  // namespace trelvanto::db
