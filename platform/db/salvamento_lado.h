#pragma once
// The pieces of a repair that let one large table be copied on a thread of its own: the rows go
// into a file of their own beside the new one, its indexes are built there, and both come over
// into the new file in one transfer that SQLite does page by page (salvamento_lado.cpp).
#include "platform/db/internal.h"

#include <functional>
#include <string>
#include <vector>

namespace trelvanto::db {

// An index the caller's `prepare` made in the new file.
struct IndexDef {
    std::string name, table, sql;
    int columns = 0;
    bool built = false;
};

// Takes the indexes off the new file's tables, so that no index is kept up row by row while
// the rows go in; they are built over the rows afterwards.
std::vector<IndexDef> TakeIndexesOff(sqlite3* dst);
// Builds, in `db`, the indexes of `table` (every one not built yet when `table` is empty),
// those of `skip` left out. Marks them built when `mark` is set.
void BuildIndexes(sqlite3* db, std::vector<IndexDef>& defs, const std::string& table, bool mark,
                  const std::string& skip = {});

// Makes the file `side` with the table `createSql` defines and the indexes of that table, and
// has `copy` fill it (given the side connection, with `damaged` attached under kOrigem).
// Meant for a thread of its own: it opens its own connections. Throws on any failure.
void CopyBeside(const std::string& side, const std::string& damaged, const std::string& encoding,
                const std::string& createSql, std::vector<IndexDef> indexes, const std::string& table,
                const std::function<void(sqlite3*)>& copy);
// Brings `table` with its indexes from the file `side` into `dst`, whose table of that name is
// empty and already has the same indexes. True when exactly `rows` rows came over; false when
// nothing changed in `dst` (the caller then copies the table itself). Throws when `dst` cannot
// be written.
bool BringOver(sqlite3* dst, const std::string& side, const std::string& table, long long rows);

// Attaches the file `path` to `db` under the name `as`: SQLITE_DONE, or SQLite's code for why
// not. Attach throws that failure instead.
int TryAttach(sqlite3* db, const std::string& path, const char* as);
void Attach(sqlite3* db, const std::string& path, const char* as);

// The text encoding of `db`'s main file ("UTF-8", "UTF-16le", "UTF-16be"), and the same set on
// a file not yet written.
std::string EncodingOf(sqlite3* db);
void UseEncoding(sqlite3* db, const std::string& encoding);

// Removes the file made by CopyBeside.
void RemoveSideFile(const std::string& side);

// The definition of `table` in `db` (its CREATE text), empty when there is none.
std::string TableSql(sqlite3* db, const std::string& table);

// Shared with the copy itself (salvamento.cpp):
// whether `rc` is a failure of the new file (or a file the rows pass through), not of the
// damaged one; such a failure stops the repair.
bool FalhaDoNovo(int rc);
// Makes one table of a salvaged file from schema text, which may come from the damaged file:
// only its first statement runs, and only when that is a CREATE.
bool CreateFromSchemaText(sqlite3* dst, const std::string& sql);
// Runs a savepoint's statement on a file being written; throws when it fails.
void Savepoint(sqlite3* db, const char* sql, const std::string& table);
// Undoes the transaction a failed statement left open on a file being written, whatever the
// failure left of it (SQLite may have undone it already, or refuse to go back to a savepoint);
// throws only when the file cannot be brought back to its last commit.
void UndoTransaction(sqlite3* db, const std::string& table);

}  // namespace trelvanto::db
