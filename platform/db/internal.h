#pragma once
// What the database layer's pieces share behind the public handles.
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/db/value.h"

#include <sqlite3.h>

#include <cstdint>
#include <functional>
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

// Maps a SQLite result to this layer's error and throws it.
[[noreturn]] void ThrowSqlite(sqlite3* db, int rc, std::string_view context = {});
int MapSqliteCode(int rc, std::string_view message);
std::string QuoteId(std::string_view name);
std::string Lower(std::string_view s);
bool EqualsNoCase(std::string_view a, std::string_view b);

void BindAll(sqlite3* db, sqlite3_stmt* s, const Params& params);
Value ColumnValue(sqlite3_stmt* s, int i);

// Sets up a fresh connection: extended codes, busy wait, the text order and LIKE.
void ConfigureConnection(sqlite3* db);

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

// What a row set last read: the version of its table (bumped by every row written to it through
// this connection), of the writes whose table is unknown, and of the file as other connections
// left it.
struct Stamp {
    std::uint64_t table = 0;
    std::uint64_t unknown = 0;
    int dataVersion = -1;
    bool operator==(const Stamp&) const = default;
};

struct RecordsetImpl;
struct RowStore;

struct Connection : std::enable_shared_from_this<Connection> {
    sqlite3* db = nullptr;
    std::string path;
    int level = 0;                                           // transaction depth
    std::vector<std::vector<std::function<void()>>> pending; // OnCommit actions per level
    std::vector<std::weak_ptr<RecordsetImpl>> recordsets;    // open, in opening order
    std::vector<std::weak_ptr<RowStore>> stores;
    Stmt dataVersion;
    std::unordered_map<std::string, std::uint64_t> tableVersion;  // lower-case table name -> writes
    std::uint64_t unknownVersion = 1;
    std::uint64_t rowsWritten = 0;  // rows the update hook has seen

    ~Connection();
    // Follows every row written to a table, so that row sets re-read only when their table changed.
    void WatchWrites();
    void CheckOpen() const;
    Stmt Prepare(std::string_view sql, bool allowTail = false);
    Stamp CurrentStamp(const std::string& table);
    // After an error inside a transaction: SQLite may have undone the whole transaction.
    void NoteErrorInTransaction();
    void ForgetTransaction();  // the transaction is gone: drop levels and actions, re-read rows
    void ReloadStores();
    void Prune();
    void CloseAll();
    std::shared_ptr<RowStore> OpenStore(std::string_view source, RecordsetType type, const Params& params);
    std::int64_t NextKey(const std::string& table);
    std::map<std::string, std::pair<std::string, bool>> metaCache;  // "table.column" -> decl, autoinc
};

struct Row {
    std::int64_t serial = 0;  // bookmark
    std::int64_t rowid = 0;
    std::vector<Value> values;
};

struct RowStore : std::enable_shared_from_this<RowStore> {
    std::shared_ptr<Connection> conn;
    RecordsetType type = dbOpenDynaset;
    std::string source;
    std::string sql;       // as run
    Params params;
    bool hasRowid = false; // the first result column is the row's id
    bool updatable = false;
    bool refetchable = false;
    std::string baseTable;
    int counterColumn = -1;
    std::vector<ColumnInfo> columns;
    std::vector<Row> rows;
    std::int64_t nextSerial = 1;
    Stamp stamp;
    std::vector<RecordsetImpl*> cursors;
    mutable std::unordered_map<std::string, int> nameCache;

    void Load(bool keepSerials);
    void EnsureFresh();
    void RemoveAt(std::size_t i);
    int FindColumn(std::string_view name) const;
    std::optional<std::size_t> IndexOfSerial(std::int64_t serial) const;
    std::optional<std::vector<Value>> Fetch(std::int64_t rowid);
};

struct RecordsetImpl : std::enable_shared_from_this<RecordsetImpl> {
    enum class Pos { Before, On, Deleted, After };

    std::shared_ptr<Connection> conn;
    std::shared_ptr<RowStore> store;
    Pos pos = Pos::Before;
    std::size_t index = 0;
    bool noMatch = false;
    EditMode edit = dbEditNone;
    std::vector<Value> buffer;
    std::vector<bool> changed;
    std::int64_t editSerial = 0;
    std::int64_t lastModified = 0;
    bool closed = false;

    ~RecordsetImpl();
    void Attach(std::shared_ptr<RowStore> s);
    void Detach();
    void CheckOpen() const;
    void CancelEdit() { edit = dbEditNone; buffer.clear(); changed.clear(); }
    void PositionFirst();
    const Row& CurrentRow();  // 3021 / 3167 when there is none
};

}  // namespace trelvanto::db
