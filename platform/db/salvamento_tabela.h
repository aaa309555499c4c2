#pragma once
// The copy of one table of a damaged file (salvamento_tabela.cpp): the search for the rows that
// can be read, and their copy into the new file. Salvage (salvamento.cpp) runs one per table.
#include "platform/db/internal.h"
#include "platform/db/paginas.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace trelvanto::db {

struct ColumnDef {
    std::string name;
    std::string type;
    bool notNull = false;
    std::string defaultValue;
    int pk = 0;
    int place = -1;  // its place among the values of a stored row
};

// The columns of `table` in `db`'s main file, in their order, generated ones left out (empty
// when its definition did not parse).
std::vector<ColumnDef> ColumnsOf(sqlite3* db, const std::string& table);
const ColumnDef* FindColumnDef(const std::vector<ColumnDef>& cols, std::string_view name);
// A name for the row id that no column of the table hides; empty when all three are taken.
std::string FreeRowidName(const std::vector<ColumnDef>& cols);
// The one column that is the table's row id (INTEGER PRIMARY KEY), if any.
const ColumnDef* RowidColumn(const std::vector<ColumnDef>& cols);
// Whether the table has no row ids (WITHOUT ROWID).
bool WithoutRowid(sqlite3* db, const std::string& table);
bool IsPlainNumber(const std::string& s);

// The root page of the table `name` in the schema of `db`'s main file (0 when there is none).
std::uint32_t RootPage(sqlite3* db, const std::string& name);

// Whether a failed write of a row was the row's own fault (it does not fit the new table: a
// repeated code, a text where a code belongs), not the new file's.
bool RowDoesNotFit(int rc);
// A failure that stops the repair whatever file it came from (a full disk, no memory).
bool StopsTheRepair(int rc);

// Copies the rows of one table. The table's b-tree is walked from its root page, page by page
// (paginas.h): a leaf page whose cells all lie inside it, with row ids that rise within the
// bounds its parent gives, under interior pages that are all the same, is sure, and SQLite
// itself reaches its rows by their ids exactly as the walk did. Runs of consecutive sure leaves
// are copied inside SQLite (the damaged file attached to the new one), one statement per run,
// checked to copy exactly the rows the walk counted and never to step past the run's last row
// onto another page. SQLite is never sent onto a page the walk found damaged: a page that fails
// SQLite's own check of its cells is refused at its first reading only, and read past its end at
// the next, in whatever memory follows it. The rows of every other leaf, and of a sure leaf
// SQLite refused after all, are taken apart here: all of an intact one; of a damaged one, each
// cell that lies inside the page, has an id within the page's bounds and a row of the table's
// width. A leaf below a damaged interior page counts only when it is intact, its rows have the
// table's width and no other table's walk reached that page. What the repair keeps is so a
// function of the file's bytes, the same at every run.
//
// Each statement runs in a transaction of its own on the new file. A failure of the damaged
// file only loses the rows it touches (a run is tried leaf by leaf, a leaf row by row); a
// failure of the new file stops the repair.
class TableCopy {
public:
    // `table` is the damaged file's, `dstTable` the new file's table of the same name (it has
    // the same name in a file the rows pass through on their way); `src` is the damaged file's
    // own connection, used only by `Search`; `pages` its pages and `root` the table's root page.
    TableCopy(sqlite3* src, const PageFile& pages, std::string table, std::uint32_t root, std::string dstTable);

    // Finds the rows that can be read. The source columns the new table also has are copied:
    // by name, or with `byPlace` each to the new table's column at the same place (the damaged
    // file's definition of the caller's own table, with names or types it never had), the row's
    // id then always the old row's id. Without `srcCols` (a definition that does not parse at
    // all) the rows are read by place with the page walk alone.
    void Search(const std::vector<ColumnDef>& srcCols, const std::vector<ColumnDef>& dstCols, bool byPlace,
                bool withoutRowid);
    // The leaf pages the walk reached; with `interior`, its interior pages too.
    std::vector<std::uint32_t> Pages(bool interior = false) const;
    // Leaves out the leaves on `shared` pages (reached by another table's walk too, or free
    // pages) that are not sure: such a page may belong to the other table, or to none.
    void LeaveOut(const std::unordered_set<std::uint32_t>& shared);
    // Whether the walk met damaged interior pages or pages that were no pages of the tree: rows
    // of the table may lie on leaves it never reached.
    bool Unsure() const { return !tree_.unsure.empty(); }
    // Whether a leaf no walk reached, whose rows all hold `width` values, can be one of this
    // table's: its rows have the table's width, its row ids lie within the bounds of one of the
    // damaged or lost pages of the walk, and none is a row id the walk found.
    bool Takes(const Leaf& leaf, std::size_t width) const;
    // Takes such a leaf among the table's, its rows taken apart like those of a damaged page's.
    void Adopt(Leaf leaf);

    // Copies the rows found into the table of the same name in `into`, which has the damaged
    // file attached. Any thread may do it, one at a time, unless `ReadsStraight`; copying again
    // (into another file) starts the count afresh.
    void CopyInto(sqlite3* into);

    // A table without row ids is read straight through on the damaged file's own connection.
    bool ReadsStraight() const { return withoutRowid_ && !pairs_.empty(); }
    long long RowsFound() const { return found_; }
    std::size_t Columns() const { return dstCols_.size(); }
    const std::string& DstTable() const { return dstTable_; }
    const RepairReport::Table& Report() const { return report_; }

private:
    using Id = std::int64_t;

    struct Pair {
        std::string src, dst;  // a column of the damaged file's table and the new table's it fills
        int place = -1;        // the source column's place among a stored row's values
    };
    // What one copying statement did.
    struct Outcome {
        bool ok = false;
        int rc = SQLITE_OK;
        int systemError = 0;
        std::string message;
    };

    static bool SameFields(const std::vector<ColumnDef>& a, const std::vector<ColumnDef>& b);
    static bool Sure(const Leaf& l) { return l.intact && l.pathIntact; }
    void Copy();
    bool CopyRun(std::size_t first, std::size_t last);
    void CopyLeafApart(const Leaf& leaf);
    Outcome Attempt(sqlite3_stmt* s, std::size_t expected);
    [[noreturn]] void Fail(const Outcome& o) const;
    void CopyWhole();
    std::string ValueOf(const Pair& p, const std::string& column) const;

    sqlite3* src_;
    sqlite3* dst_ = nullptr;  // where CopyInto writes
    const PageFile& pages_;
    std::string table_, dstTable_;
    std::uint32_t root_ = 0;
    RepairReport::Table report_;
    std::vector<ColumnDef> dstCols_;
    std::vector<Pair> pairs_;
    std::size_t width_ = 0;     // the values of a stored row of the table
    bool withoutRowid_ = false;
    bool bySql_ = false;        // SQLite reads the table by its own definition
    bool sameFields_ = false;
    bool idFromColumn_ = false; // the new table's row id comes from a column copied by name
    std::string dstRowid_;      // the new table's column (or name) that takes the old row's id
    std::string insert_;        // the copying statement up to its row id condition
    std::string write_;         // the statement that writes one row taken apart here
    long long found_ = 0;
    bool searchLost_ = false;
    bool recordsWhole_ = false;  // every page sure, and every row's record header accounts for it
    TableTree tree_;
    mutable std::unordered_set<Id> ids_;  // the row ids the walk found, once a leaf asks to be taken
    Stmt stretch_, one_, there_;  // on the new file: a run inside SQLite, a row taken apart, an id's row
};

}  // namespace trelvanto::db
