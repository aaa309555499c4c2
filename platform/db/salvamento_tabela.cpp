// The copy of one table of a damaged file: the search for its readable rows by ranges of row
// ids, and their copy into the new file (see salvamento_tabela.h).
#include "platform/db/salvamento_tabela.h"

#include "platform/db/salvamento_lado.h"

#include <algorithm>
#include <cctype>

namespace trelvanto::db {

std::vector<ColumnDef> ColumnsOf(sqlite3* db, const std::string& table) {
    std::vector<ColumnDef> cols;
    Stmt s = PrepareOrNull(
        db, "SELECT name, type, \"notnull\", dflt_value, pk, hidden FROM main.pragma_table_xinfo(?) ORDER BY cid");
    if (!s) return cols;
    sqlite3_bind_text(s.get(), 1, table.c_str(), -1, SQLITE_TRANSIENT);
    int place = 0;
    while (sqlite3_step(s.get()) == SQLITE_ROW) {
        // A generated column is stored only when it is STORED (hidden 3); neither kind is copied.
        const int hidden = sqlite3_column_int(s.get(), 5);
        if (hidden == 0)
            cols.push_back({ColumnValue(s.get(), 0).AsText(), ColumnValue(s.get(), 1).AsText(),
                            sqlite3_column_int(s.get(), 2) != 0, ColumnValue(s.get(), 3).AsText(),
                            sqlite3_column_int(s.get(), 4), place});
        if (hidden == 0 || hidden == 3) ++place;
    }
    return cols;
}

std::uint32_t RootPage(sqlite3* db, const std::string& name) {
    Stmt s = PrepareOrNull(db, "SELECT rootpage FROM main.sqlite_master WHERE type = 'table' AND name = ?1");
    if (!s) return 0;
    sqlite3_bind_text(s.get(), 1, name.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(s.get()) != SQLITE_ROW || sqlite3_column_type(s.get(), 0) != SQLITE_INTEGER) return 0;
    const sqlite3_int64 r = sqlite3_column_int64(s.get(), 0);
    return r > 1 && r <= 0xFFFFFFFF ? static_cast<std::uint32_t>(r) : 0;
}

const ColumnDef* FindColumnDef(const std::vector<ColumnDef>& cols, std::string_view name) {
    for (const ColumnDef& c : cols)
        if (EqualsNoCase(c.name, name)) return &c;
    return nullptr;
}

std::string FreeRowidName(const std::vector<ColumnDef>& cols) {
    for (const char* n : {"_rowid_", "rowid", "oid"})
        if (!FindColumnDef(cols, n)) return n;
    return {};
}

const ColumnDef* RowidColumn(const std::vector<ColumnDef>& cols) {
    const ColumnDef* key = nullptr;
    int keys = 0;
    for (const ColumnDef& c : cols)
        if (c.pk > 0) {
            ++keys;
            key = &c;
        }
    return keys == 1 && Lower(key->type) == "integer" ? key : nullptr;
}

bool WithoutRowid(sqlite3* db, const std::string& table) {
    Stmt s = PrepareOrNull(db, "SELECT wr FROM main.pragma_table_list(?1)");
    if (!s) return false;
    sqlite3_bind_text(s.get(), 1, table.c_str(), -1, SQLITE_TRANSIENT);
    return sqlite3_step(s.get()) == SQLITE_ROW && sqlite3_column_int(s.get(), 0) != 0;
}

bool IsPlainNumber(const std::string& s) {
    if (s.empty()) return false;
    std::size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    bool digits = false, dot = false;
    for (; i < s.size(); ++i) {
        if (std::isdigit(static_cast<unsigned char>(s[i]))) digits = true;
        else if (s[i] == '.' && !dot) dot = true;
        else return false;
    }
    return digits;
}

bool RowDoesNotFit(int rc) {
    switch (rc & 0xFF) {
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
    case SQLITE_TOOBIG: return true;
    default: return false;
    }
}

bool StopsTheRepair(int rc) {
    switch (rc & 0xFF) {
    case SQLITE_FULL:
    case SQLITE_NOMEM: return true;
    default: return false;
    }
}

TableCopy::TableCopy(sqlite3* src, const PageFile& pages, std::string table, std::uint32_t root, std::string dstTable)
    : src_(src), pages_(pages), table_(std::move(table)), dstTable_(std::move(dstTable)), root_(root) {
    report_.name = table_;
}

std::string TableCopy::ValueOf(const Pair& p, const std::string& column) const {
    // A yes/no field that must not be empty takes its default when the old row left it Null.
    const ColumnDef* d = FindColumnDef(dstCols_, p.dst);
    return d && d->notNull && IsPlainNumber(d->defaultValue) ? "coalesce(" + column + ", " + d->defaultValue + ")"
                                                             : column;
}

void TableCopy::Search(const std::vector<ColumnDef>& srcCols, const std::vector<ColumnDef>& dstCols, bool byPlace,
                       bool withoutRowid) {
    dstCols_ = dstCols;
    pairs_.clear();
    withoutRowid_ = withoutRowid;
    const bool parsed = !srcCols.empty();
    if (!parsed || byPlace) {
        // By place: the i-th stored value of a row fills the new table's i-th column.
        for (std::size_t i = 0; i < dstCols.size(); ++i) {
            if (parsed && i >= srcCols.size()) break;
            pairs_.push_back({parsed ? srcCols[i].name : std::string(), dstCols[i].name,
                              parsed ? srcCols[i].place : static_cast<int>(i)});
        }
    } else {
        for (const ColumnDef& c : srcCols)
            if (const ColumnDef* d = FindColumnDef(dstCols, c.name)) pairs_.push_back({c.name, d->name, c.place});
    }
    if (pairs_.empty() || withoutRowid_) return;
    // The values of a stored row: one per column, stored generated ones included.
    width_ = dstCols.size();
    if (Stmt n = PrepareOrNull(src_, "SELECT count(*) FROM main.pragma_table_xinfo(?1) WHERE hidden IN (0, 3)");
        parsed && n) {
        sqlite3_bind_text(n.get(), 1, table_.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(n.get()) == SQLITE_ROW) width_ = static_cast<std::size_t>(sqlite3_column_int(n.get(), 0));
    }
    sameFields_ = parsed && !byPlace && SameFields(srcCols, dstCols);

    // The new file's own row id. Where it is a column of the new table copied by name from the
    // old table's column that is no row id, that column's value (a table the caller did not
    // define may keep its code there); otherwise the old row's id.
    const ColumnDef* alias = RowidColumn(dstCols);
    const ColumnDef* srcAlias = parsed ? RowidColumn(srcCols) : nullptr;
    idFromColumn_ = alias && parsed && !byPlace && std::any_of(pairs_.begin(), pairs_.end(), [&](const Pair& p) {
                        return EqualsNoCase(p.dst, alias->name) && !(srcAlias && EqualsNoCase(p.src, srcAlias->name));
                    });
    dstRowid_ = idFromColumn_ ? std::string() : alias ? alias->name : FreeRowidName(dstCols);
    const std::string srcRowid = parsed ? FreeRowidName(srcCols) : std::string();

    // Row ids and, per leaf, whether SQLite reaches it by them: the walk of the table's pages.
    if (root_ != 0 && pages_.Usable()) tree_ = WalkTable(pages_, root_);
    else tree_.pagesLost = true;
    for (const Leaf& l : tree_.leaves) found_ += static_cast<long long>(l.keys.size());
    searchLost_ = tree_.pagesLost ||
                  std::any_of(tree_.leaves.begin(), tree_.leaves.end(), [](const Leaf& l) { return !Sure(l); });
    // A table copied as its rows are stored (below) must not take a damaged record along.
    recordsWhole_ = !searchLost_ && std::all_of(tree_.leaves.begin(), tree_.leaves.end(),
                                                [&](const Leaf& l) { return LeafRecordsWhole(pages_, l.page); });

    // The statements: the copy of a run inside SQLite (when SQLite reads the table by its
    // definition), and the writing of a row taken apart here.
    std::string list, values, marks;
    int mark = 1;
    if (!dstRowid_.empty()) {
        list = QuoteId(dstRowid_);
        values = QuoteId(srcRowid);
        marks = "?1";
        ++mark;
    }
    for (const Pair& p : pairs_) {
        if (!idFromColumn_ && alias && EqualsNoCase(p.dst, alias->name)) continue;
        list += (list.empty() ? "" : ", ") + QuoteId(p.dst);
        if (parsed) values += (values.empty() ? "" : ", ") + ValueOf(p, QuoteId(p.src));
        marks += (marks.empty() ? "" : ", ") + ValueOf(p, "?" + std::to_string(mark++));
    }
    write_ = "INSERT OR IGNORE INTO main." + QuoteId(dstTable_) + " (" + list + ") VALUES (" + marks + ")";
    if (!parsed || srcRowid.empty()) return;
    const std::string r = QuoteId(srcRowid);
    insert_ = "INSERT OR IGNORE INTO main." + QuoteId(dstTable_) + " (" + list + ") SELECT " + values + " FROM " +
              QuoteId(kOrigem) + "." + QuoteId(table_) + " WHERE " + r;
    // SQLite reads the table when a look-up of a row by its id prepares on the damaged file.
    bySql_ = static_cast<bool>(PrepareOrNull(src_, "SELECT " + r + " FROM " + QuoteId(table_) + " WHERE " + r + " = ?1"));
}

std::vector<std::uint32_t> TableCopy::Pages(bool interior) const {
    std::vector<std::uint32_t> v;
    for (const Leaf& l : tree_.leaves) v.push_back(l.page);
    if (interior) v.insert(v.end(), tree_.interior.begin(), tree_.interior.end());
    return v;
}

bool TableCopy::Takes(const Leaf& leaf, std::size_t width) const {
    if (pairs_.empty() || withoutRowid_ || width != width_ || leaf.keys.empty()) return false;
    const Id lo = leaf.keys.front(), hi = leaf.keys.back();
    if (!std::any_of(tree_.unsure.begin(), tree_.unsure.end(), [&](const TableTree::Range& r) {
            return (!r.above || lo > *r.above) && (!r.upTo || hi <= *r.upTo);
        }))
        return false;
    if (ids_.empty())
        for (const Leaf& l : tree_.leaves) ids_.insert(l.keys.begin(), l.keys.end());
    return std::none_of(leaf.keys.begin(), leaf.keys.end(), [&](Id k) { return ids_.count(k) != 0; });
}

void TableCopy::Adopt(Leaf leaf) {
    leaf.intact = true;
    leaf.pathIntact = false;
    found_ += static_cast<long long>(leaf.keys.size());
    if (!ids_.empty()) ids_.insert(leaf.keys.begin(), leaf.keys.end());
    tree_.leaves.push_back(std::move(leaf));
}

void TableCopy::LeaveOut(const std::unordered_set<std::uint32_t>& shared) {
    for (Leaf& l : tree_.leaves)
        if (!Sure(l) && shared.count(l.page)) {
            found_ -= static_cast<long long>(l.keys.size());
            l.keys.clear();
            l.intact = false;
            l.pathIntact = false;
        }
}

void TableCopy::CopyInto(sqlite3* into) {
    // The statements on `into` go with the copy: that file may be closed and removed next.
    struct Release {
        TableCopy& t;
        ~Release() {
            t.stretch_.reset();
            t.one_.reset();
            t.there_.reset();
        }
    } release{*this};
    dst_ = into;
    report_.kept = 0;
    report_.lostRows = searchLost_;
    if (pairs_.empty()) return;
    if (withoutRowid_) {
        CopyWhole();
        return;
    }
    one_ = PrepareOrNull(dst_, write_);
    if (!dstRowid_.empty())
        there_ = PrepareOrNull(dst_, "SELECT 1 FROM main." + QuoteId(dstTable_) + " WHERE " + QuoteId(dstRowid_) + " = ?1");
    if (bySql_) stretch_ = PrepareOrNull(dst_, insert_ + " BETWEEN ?1 AND ?2 LIMIT ?3");
    if (!one_ || (bySql_ && !stretch_)) {
        report_.lostRows = true;
        return;
    }
    // A table whose every page is sure and every record whole, kept with the same fields in the
    // same order: the rows go over as they are stored, without being taken apart.
    if (bySql_ && recordsWhole_ && sameFields_) {
        Stmt whole = PrepareOrNull(dst_, "INSERT INTO main." + QuoteId(dstTable_) + " SELECT * FROM " + QuoteId(kOrigem) +
                                             "." + QuoteId(table_));
        if (whole && Attempt(whole.get(), static_cast<std::size_t>(found_)).ok) return;
    }
    Copy();
}

bool TableCopy::SameFields(const std::vector<ColumnDef>& a, const std::vector<ColumnDef>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!EqualsNoCase(a[i].name, b[i].name) || !EqualsNoCase(a[i].type, b[i].type)) return false;
    return true;
}

// The sure leaves, a run of consecutive ones at a time inside SQLite; then every other leaf,
// taken apart here.
void TableCopy::Copy() {
    const std::vector<Leaf>& leaves = tree_.leaves;
    for (std::size_t i = 0; i < leaves.size();) {
        if (!Sure(leaves[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j + 1 < leaves.size() && Sure(leaves[j + 1])) ++j;
        if (!CopyRun(i, j))
            for (std::size_t k = i; k <= j; ++k)
                if (!CopyRun(k, k)) CopyLeafApart(leaves[k]);
        i = j + 1;
    }
    for (const Leaf& l : leaves)
        if (!Sure(l) && !l.keys.empty()) CopyLeafApart(l);
}

// Copies the rows of the sure leaves `first` to `last` by one statement inside SQLite.
bool TableCopy::CopyRun(std::size_t first, std::size_t last) {
    std::size_t n = 0;
    std::optional<Id> from, to;
    for (std::size_t k = first; k <= last; ++k) {
        const Leaf& l = tree_.leaves[k];
        n += l.keys.size();
        if (!l.keys.empty()) {
            if (!from) from = l.keys.front();
            to = l.keys.back();
        }
    }
    if (n == 0) return true;
    if (!bySql_) return false;
    sqlite3_bind_int64(stretch_.get(), 1, *from);
    sqlite3_bind_int64(stretch_.get(), 2, *to);
    sqlite3_bind_int64(stretch_.get(), 3, static_cast<sqlite3_int64>(n));
    return Attempt(stretch_.get(), n).ok;
}

// The rows of a leaf taken apart here and written one by one. Only the new file is written: a
// failure of it stops the repair; a row that cannot be read whole, or does not fit the new
// table, is lost alone.
void TableCopy::CopyLeafApart(const Leaf& leaf) {
    const PageFile& file = pages_;
    const int encoding = file.Encoding();
    const std::unordered_set<Id> keys(leaf.keys.begin(), leaf.keys.end());
    const ColumnDef* alias = RowidColumn(dstCols_);
    std::size_t written = 0, there = 0;
    Savepoint(dst_, "SAVEPOINT trelvanto_copia", table_);
    const bool whole = ReadLeafRows(file, leaf.page, [&](std::int64_t rowid, const std::vector<StoredValue>& values) {
        // Of a page that is not sure, only a cell the walk accepted, holding a row of the
        // table's width.
        if (!keys.count(rowid) || (!Sure(leaf) && values.size() != width_)) return;
        sqlite3_stmt* w = one_.get();
        sqlite3_reset(w);
        sqlite3_clear_bindings(w);
        int mark = 1;
        if (!dstRowid_.empty()) sqlite3_bind_int64(w, mark++, rowid);
        for (const Pair& p : pairs_) {
            if (!idFromColumn_ && alias && EqualsNoCase(p.dst, alias->name)) continue;
            const int m = mark++;
            if (p.place < 0 || p.place >= static_cast<int>(values.size())) continue;  // Null
            const StoredValue& v = values[static_cast<std::size_t>(p.place)];
            switch (v.type) {
            case SQLITE_INTEGER: sqlite3_bind_int64(w, m, v.i); break;
            case SQLITE_FLOAT: sqlite3_bind_double(w, m, v.d); break;
            case SQLITE_TEXT:
                sqlite3_bind_text64(w, m, v.bytes.data(), v.bytes.size(), SQLITE_TRANSIENT,
                                    static_cast<unsigned char>(encoding));
                break;
            case SQLITE_BLOB: sqlite3_bind_blob64(w, m, v.bytes.data(), v.bytes.size(), SQLITE_TRANSIENT); break;
            default: break;
            }
        }
        const int rc = sqlite3_step(w);
        if (rc != SQLITE_DONE && !RowDoesNotFit(rc)) {
            // Only the new file is written here: any failure but a row that does not fit is its.
            const Outcome o{false, rc, sqlite3_system_errno(dst_), sqlite3_errmsg(dst_)};
            sqlite3_reset(w);
            UndoTransaction(dst_, table_);
            Fail(o);
        }
        sqlite3_reset(w);
        if (rc != SQLITE_DONE) return;
        if (sqlite3_changes(dst_) == 1) {
            ++written;
            return;
        }
        // A row of that id already in (an earlier leaf held it, or a damaged cell repeats it)
        // is no row lost; one the new table refused is.
        if (there_) {
            sqlite3_reset(there_.get());
            sqlite3_bind_int64(there_.get(), 1, rowid);
            if (sqlite3_step(there_.get()) == SQLITE_ROW) ++there;
            sqlite3_reset(there_.get());
        }
    });
    Savepoint(dst_, "RELEASE trelvanto_copia", table_);
    report_.kept += static_cast<long long>(written);
    if (!whole || written + there < leaf.keys.size()) report_.lostRows = true;
}

// Runs one copying statement in a transaction of its own on the new file; not ok (and nothing
// copied) when it fails or copies another number of rows than `expected`. Whatever a failure
// of the damaged file left of that transaction (SQLite may already have undone all of it, or
// refuse to go back to the savepoint), the whole transaction is undone: the new file holds
// exactly the copies that succeeded.
TableCopy::Outcome TableCopy::Attempt(sqlite3_stmt* s, std::size_t expected) {
    Savepoint(dst_, "SAVEPOINT trelvanto_copia", table_);
    Outcome o;
    o.rc = sqlite3_step(s);
    if (o.rc != SQLITE_DONE) {
        o.message = sqlite3_errmsg(dst_);
        o.systemError = sqlite3_system_errno(dst_);
    }
    const auto copied = static_cast<std::size_t>(sqlite3_changes64(dst_));
    sqlite3_reset(s);
    if (o.rc == SQLITE_DONE && copied == expected) {
        Savepoint(dst_, "RELEASE trelvanto_copia", table_);
        report_.kept += static_cast<long long>(copied);
        o.ok = true;
        return o;
    }
    UndoTransaction(dst_, table_);
    if (StopsTheRepair(o.rc)) Fail(o);
    return o;
}

void TableCopy::Fail(const Outcome& o) const {
    const int number = NumberOfFailure(o.rc, o.message, o.systemError);
    throw Error(number, DescribeNumber(number) + " (" + o.message + ") [cópia de " + table_ + "]");
}

// A table without row ids: read straight through, keeping what comes before the damage.
void TableCopy::CopyWhole() {
    std::string list, marks, select;
    int p = 1;
    for (const Pair& pr : pairs_) {
        list += (list.empty() ? "" : ", ") + QuoteId(pr.dst);
        marks += (marks.empty() ? "" : ", ") + ValueOf(pr, "?" + std::to_string(p++));
        select += (select.empty() ? "" : ", ") + QuoteId(pr.src);
    }
    Stmt w = PrepareOrNull(dst_,
                           "INSERT OR IGNORE INTO main." + QuoteId(dstTable_) + " (" + list + ") VALUES (" + marks + ")");
    Stmt all = PrepareOrNull(src_, "SELECT " + select + " FROM " + QuoteId(table_));
    if (!w || !all) {
        report_.lostRows = true;
        return;
    }
    int rc;
    while ((rc = sqlite3_step(all.get())) == SQLITE_ROW) {
        for (int i = 0; i < static_cast<int>(pairs_.size()); ++i)
            sqlite3_bind_value(w.get(), i + 1, sqlite3_column_value(all.get(), i));
        const int wr = sqlite3_step(w.get());
        sqlite3_reset(w.get());
        // Only the new file is written here: any failure of its own but a row that does not
        // fit stops the repair.
        if (wr == SQLITE_DONE && sqlite3_changes(dst_) == 1) ++report_.kept;
        else if (wr != SQLITE_DONE && !RowDoesNotFit(wr)) ThrowSqlite(dst_, wr, "cópia de " + table_);
        else report_.lostRows = true;
    }
    if (rc != SQLITE_DONE) report_.lostRows = true;
}

}  // namespace trelvanto::db
