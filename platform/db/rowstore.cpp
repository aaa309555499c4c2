// The rows of an open set: their keys (keyed sets) or values (copied sets), kept fresh with
// this and other connections' writes, and read a few dozen at a time.
#include "platform/db/collation.h"
#include "platform/db/criteria.h"
#include "platform/db/internal.h"
#include "platform/db/sqltext.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace trelvanto::db {

// ---------------------------------------------------------------- keyed rows

std::string RowStore::CacheKey() const {
    std::string k = keySql;
    // The parameter's type goes into the key beside its text, so that the number 1 and the text
    // '1' give different cache entries; the '\x1f' in front keeps the parts apart.
    for (const Value& p : params) k += '\x1f' + std::to_string(static_cast<int>(p.type())) + p.AsText();
    return k;
}

// Fills `keys` with the whole key list, either shared from the connection's key cache or read by
// running the source, then puts back the cursors that Reload marked. The list is flat: each row
// takes keyWidth consecutive entries, and the first is the row id that IndexOfRowid searches.
void RowStore::Build(bool useCache) {
    Connection& c = *conn;
    // Every key from now on; a windowed set read them in the same order, so its cursors keep
    // their places.
    windowed = false;
    paged.reset();
    // Needed even when useCache is false: a list read afresh is stored in the cache in either
    // case.
    std::string cacheKey = CacheKey();
    bool found = false;
    if (useCache)
        for (auto it = c.keyCache.begin(); it != c.keyCache.end(); ++it) {
            // A stored list counts only while nothing it depends on has moved: same statement and
            // parameters, same file epoch, same number of rollbacks and, below, the same version
            // of each table it watched.
            if (it->statement != cacheKey || it->fileEpoch != c.fileEpoch || it->rollbacks != c.rollbacks) continue;
            if (!std::all_of(it->versions.begin(), it->versions.end(),
                             [](const auto& v) { return v.first->version == v.second; }))
                continue;
            // The vector is shared with the cache entry, not copied. Changes must go through
            // MutableKeys, or they would show up in other sets that take the same entry.
            keys = it->keys;
            // Moves the entry to the front without copying it, so the one dropped from the back is
            // the least recently used.
            c.keyCache.splice(c.keyCache.begin(), c.keyCache, it);
            found = true;
            break;
        }
    if (!found && star) {
        auto fresh = std::make_shared<std::vector<std::int64_t>>(ReadStarKeys());
        keys = fresh;
    } else if (!found) {
        Stmt k = c.Prepare(keySql);
        BindAll(c.db, k.get(), params);
        auto fresh = std::make_shared<std::vector<std::int64_t>>();
        const int w = static_cast<int>(keyWidth);
        int rc;
        // With two keys per row, the rows (5, 9) and (7, NULL) are stored as 5, 9, 7, kNoRow. The
        // placeholder for NULL keeps the following rows aligned.
        while ((rc = sqlite3_step(k.get())) == SQLITE_ROW)
            for (int t = 0; t < w; ++t)
                fresh->push_back(sqlite3_column_type(k.get(), t) == SQLITE_NULL ? kNoRow : sqlite3_column_int64(k.get(), t));
        // `keys` is assigned only after the statement has run to its end, so an error halfway
        // never leaves a partial list in the set or in the cache.
        if (rc != SQLITE_DONE) {
            c.NoteErrorInTransaction();
            ThrowSqlite(c.db, rc, keySql);
        }
        fresh->shrink_to_fit();
        keys = fresh;
    }
    if (!found) {
        Connection::CachedKeys entry;
        entry.statement = std::move(cacheKey);
        entry.keys = keys;
        // The versions are recorded beside the keys; a later lookup compares them with the tables'
        // versions at that time and passes over the entry if one differs.
        for (const TableWatch* w : watched) entry.versions.emplace_back(w, w->version);
        entry.fileEpoch = c.fileEpoch;
        entry.rollbacks = c.rollbacks;
        c.keyCache.push_front(std::move(entry));
        while (c.keyCache.size() > 6) c.keyCache.pop_back();
    }
    built = true;
    fileEpoch = c.fileEpoch;
    suspects.clear();
    // Cursors that stood on a row before the keys were read again find it by its row id.
    for (RecordsetImpl* r : cursors) {
        if (!r->relocate) continue;
        r->relocate = false;
        // A cursor before the first or past the last row needs no new place; only one with a place
        // among the rows is looked up.
        if (r->pos != RecordsetImpl::Pos::On && r->pos != RecordsetImpl::Pos::Deleted) continue;
        if (const auto i = r->relocateRowid ? IndexOfRowid(*r->relocateRowid) : std::nullopt) {
            r->pos = RecordsetImpl::Pos::On;
            r->index = *i;
        } else {
            // The row is gone or there was none: the cursor keeps its old place, limited to the
            // new size. With index 9 and 4 rows left it stands at 4, one past the last row.
            r->pos = RecordsetImpl::Pos::Deleted;
            r->index = std::min(r->index, Size());
        }
    }
}


// To be called before rows are used. A keyed set first tries to open a window and reads all its
// keys only when that is refused; Sync then applies what was written since. Copied sets go
// straight to Sync.
void RowStore::Ready() {
    if (keyed && !built && !windowed && !OpenWindow()) Build(true);
    Sync();
}

// Copy on write: when the key cache or another set also holds the list, this set takes its own
// copy first. The const_cast is allowed because the vectors are created non-const and only held
// through a pointer to const. The reference is good until `keys` is replaced.
std::vector<std::int64_t>& RowStore::MutableKeys() {
    if (!keys) keys = std::make_shared<std::vector<std::int64_t>>();
    if (keys.use_count() > 1) keys = std::make_shared<std::vector<std::int64_t>>(*keys);
    return const_cast<std::vector<std::int64_t>&>(*keys);
}

namespace {
// Keeps the rows `keep` says, moving the cursors along: one on a row that goes stands where
// the row was, with no current row.
void Compact(RowStore& s, const std::vector<bool>& keep) {
    // For keep = yes, no, yes this becomes 0, 1, 1, 2. A cursor at row 2 moves to 1; a cursor at
    // row 1 loses its row and also stands at 1, where the next kept row now is.
    std::vector<std::size_t> before(keep.size() + 1, 0);  // rows kept before each place
    for (std::size_t i = 0; i < keep.size(); ++i) before[i + 1] = before[i] + (keep[i] ? 1 : 0);
    // Leaving here when nothing goes also avoids MutableKeys, which would copy a shared list for
    // no change.
    if (before.back() == keep.size()) return;
    std::vector<std::int64_t>& k = s.MutableKeys();
    const std::size_t w = s.Width();
    std::size_t out = 0;
    for (std::size_t i = 0; i < keep.size(); ++i)
        if (keep[i]) {
            // Copying within the same vector is sound because `out` never runs ahead of `i`.
            for (std::size_t t = 0; t < w; ++t) k[out * w + t] = k[i * w + t];
            ++out;
        }
    k.resize(out * w);
    for (RecordsetImpl* c : s.cursors) {
        if (c->pos != RecordsetImpl::Pos::On && c->pos != RecordsetImpl::Pos::Deleted) continue;
        // A cursor without a row may stand one past the last row; `before` has an extra entry for
        // that place.
        const std::size_t i = std::min(c->index, keep.size());
        if (c->pos == RecordsetImpl::Pos::On && i < keep.size() && !keep[i]) c->pos = RecordsetImpl::Pos::Deleted;
        c->index = before[i];
    }
}

std::unordered_set<std::int64_t> RowidsOf(Connection& c, const std::string& table) {
    std::unordered_set<std::int64_t> ids;
    const std::string q = "SELECT _rowid_ FROM " + QuoteId(table);
    Stmt s = c.Prepare(q);
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) ids.insert(sqlite3_column_int64(s.get(), 0));
    if (rc != SQLITE_DONE) ThrowSqlite(c.db, rc, q);
    return ids;
}
}  // namespace

// Brings the set up to date with writes made since it was last used. Rows can leave the set here
// but none are added. Copied sets compare table version and file epoch; keyed sets compare the
// epoch and then check the row ids NoteWrite queued.
void RowStore::Sync() {
    Connection& c = *conn;
    if (!c.db) return;
    if (!keyed) {
        // Read-only copies keep the values they were opened with.
        if (!updatable) return;
        if (tableVersion == baseWatch->version && fileEpoch == c.fileEpoch) return;
        // Something was written since these rows were read: take the values in the file now,
        // and drop the rows that are gone.
        std::string q = "SELECT _rowid_";
        // Without refetchable only the row ids are read: rows that are gone can still be dropped,
        // while the others keep the values they have.
        if (refetchable)
            for (const ColumnInfo& col : columns) q += ", " + QuoteId(col.origin);
        q += " FROM " + QuoteId(baseTable);
        std::unordered_map<std::int64_t, std::vector<Value>> current;
        {
            Stmt st = c.Prepare(q);
            int rc;
            while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
                std::vector<Value> v;
                if (refetchable)
                    for (int i = 0; i < static_cast<int>(columns.size()); ++i) v.push_back(ColumnValue(st.get(), i + 1));
                current.emplace(sqlite3_column_int64(st.get(), 0), std::move(v));
            }
            if (rc != SQLITE_DONE) ThrowSqlite(c.db, rc, q);
        }
        // Runs from the end, so that RemoveAt does not shift the rows still to be visited.
        for (std::size_t i = rows.size(); i-- > 0;) {
            const auto it = current.find(rows[i].rowid);
            if (it == current.end()) RemoveAt(i);
            else if (refetchable) rows[i].values = std::move(it->second);
        }
        // Marked as current only after the reading succeeded; if it throws, the next Sync tries
        // again.
        tableVersion = baseWatch->version;
        fileEpoch = c.fileEpoch;
        return;
    }
    if (windowed) {
        // This connection's writes read every key before they are made (BeforeWrite).
        if (fileEpoch != c.fileEpoch) LeaveWindowForChange();
        return;
    }
    if (!built) return;
    if (fileEpoch != c.fileEpoch) {
        // The file changed in ways not followed row by row: the values are read again, and an
        // updatable set drops the rows that are gone. A read-only set keeps what it read.
        fileEpoch = c.fileEpoch;
        suspects.clear();
        if (updatable) {
            // Any cached value may predate the change. The keys stay and the values are fetched
            // again on demand.
            for (SourceTable& t : tables) t.cache.clear();
            const auto alive = RowidsOf(c, baseTable);
            std::vector<bool> keep(Size());
            for (std::size_t i = 0; i < keep.size(); ++i) keep[i] = alive.count(Slot(i, 0)) != 0;
            Compact(*this, keep);
        }
    }
    if (suspects.empty()) return;
    // Rows this connection deleted; a statement that failed may have put some back.
    std::vector<std::int64_t> gone;
    // Takes the queue over and leaves it empty for later deletes.
    gone.swap(suspects);
    // RemoveAt moves the rest of the key list for each row it takes out. Beyond 64 candidates, one
    // pass over the table's ids and a single Compact replace the separate lookups and moves.
    if (gone.size() > 64) {
        const auto alive = RowidsOf(c, baseTable);
        std::vector<bool> keep(Size());
        for (std::size_t i = 0; i < keep.size(); ++i) keep[i] = alive.count(Slot(i, 0)) != 0;
        Compact(*this, keep);
        return;
    }
    Stmt exists = c.Prepare("SELECT 1 FROM " + QuoteId(baseTable) + " WHERE _rowid_ = ?");
    for (const std::int64_t id : gone) {
        // An id may belong to a row that was never in this set, or be queued twice; the second
        // time it is no longer found.
        const auto i = IndexOfRowid(id);
        if (!i) continue;
        // SQLite refuses new bindings on a statement that has been stepped until it is reset.
        sqlite3_reset(exists.get());
        sqlite3_bind_int64(exists.get(), 1, id);
        const int rc = sqlite3_step(exists.get());
        // No result means the delete stood and the row leaves the set; a result means the row is
        // in the table, and it stays.
        if (rc == SQLITE_DONE) RemoveAt(*i);
        else if (rc != SQLITE_ROW) ThrowSqlite(c.db, rc, baseTable);
    }
}

// Copied sets that are not snapshots are read again at once. Keyed ones only drop their keys and
// note where each cursor stood; the next Ready reads the keys and Build puts the cursors back.
void RowStore::Reload() {
    if (!keyed) {
        if (type != dbOpenSnapshot) Load(true);
        return;
    }
    // A read-only set keeps its rows; an updatable one reads its keys again when next used.
    if (!updatable || !built) return;
    for (RecordsetImpl* r : cursors) {
        r->relocate = true;
        r->relocateRowid.reset();
        // Must be taken before `keys` is reset below, since Slot reads from it. A cursor that was
        // on no row gets no id, and Build leaves it without a current row.
        if (r->pos == RecordsetImpl::Pos::On && r->index < Size()) r->relocateRowid = Slot(r->index, 0);
        if (r->edit != dbEditNone) r->CancelEdit();
    }
    built = false;
    keys.reset();
    suspects.clear();
    for (SourceTable& t : tables) t.cache.clear();
}

std::size_t RowStore::Size() const {
    if (!keyed) return rows.size();
    if (windowed) return WindowCount();
    // Entries divided by keys per row: 12 entries with a width of 3 are 4 rows. The test for a
    // zero width prevents a division by zero.
    return keys && keyWidth ? keys->size() / keyWidth : 0;
}

std::int64_t RowStore::RowidAt(std::size_t row) const { return keyed ? Slot(row, 0) : rows[row].rowid; }

// Gives the row id of `table` that belongs to this row. It is either stored in the key list or,
// for a table reached through a column of the set, taken from that column's value, which may
// itself cause a fetch from another table. kNoRow means that there is no matching row.
std::int64_t RowStore::Key(std::size_t row, std::size_t table) {
    const SourceTable& t = tables[table];
    if (t.slot >= 0) return Slot(row, static_cast<std::size_t>(t.slot));
    const Value v = ValueAt(row, t.via);
    if (v.type() == Value::Type::Integer) return v.AsLong();
    if (v.type() == Value::Type::Double) {
        const double d = v.AsDouble();
        // A whole number stored as a double still serves as a key: 42.0 gives 42, 42.5 gives
        // kNoRow. The limit keeps the cast inside the 64-bit range, and NaN fails the comparison.
        if (std::trunc(d) == d && std::fabs(d) < 9.0e18) return static_cast<std::int64_t>(d);
    }
    return kNoRow;
}

std::int64_t RowStore::BookmarkAt(std::size_t row) const {
    if (!keyed) return rows[row].serial;
    // An updatable set knows a row by its id; a read-only one never loses or gains a row.
    return updatable ? Slot(row, 0) : static_cast<std::int64_t>(row) + 1;
}

std::optional<std::size_t> RowStore::IndexOfBookmark(std::int64_t bookmark) const {
    if (!keyed) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].serial == bookmark) return i;
        return std::nullopt;
    }
    if (updatable) return IndexOfRowid(bookmark);
    // Reverses BookmarkAt: in a set of 5 rows, bookmark 1 is place 0 and 5 is place 4, while 0 and
    // 6 name no row.
    if (bookmark >= 1 && static_cast<std::uint64_t>(bookmark) <= Size()) return static_cast<std::size_t>(bookmark - 1);
    return std::nullopt;
}

std::optional<std::size_t> RowStore::IndexOfRowid(std::int64_t rowid) const {
    if (windowed) return const_cast<RowStore*>(this)->WindowPlaceOf(rowid);
    const std::size_t n = Size();
    if (!keyed) {
        for (std::size_t i = 0; i < n; ++i)
            if (rows[i].rowid == rowid) return i;
        return std::nullopt;
    }
    const std::size_t w = keyWidth;
    const std::int64_t* k = keys->data();
    // Only the first key of each row is compared, so with a width of 2 the entries 0, 2, 4 and so
    // on. The search is linear and the first match wins.
    for (std::size_t i = 0; i < n; ++i)
        if (k[i * w] == rowid) return i;
    return std::nullopt;
}

void RowStore::RemoveAt(std::size_t i) {
    // Read before the erase; afterwards place `i` belongs to the next row.
    const std::int64_t bookmark = BookmarkAt(i);
    if (keyed) {
        std::vector<std::int64_t>& k = MutableKeys();
        const auto w = static_cast<std::ptrdiff_t>(keyWidth);
        k.erase(k.begin() + static_cast<std::ptrdiff_t>(i) * w, k.begin() + (static_cast<std::ptrdiff_t>(i) + 1) * w);
    } else {
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (RecordsetImpl* c : cursors) {
        // An edit is tied to its row by bookmark, not by the cursor's place, so it is cancelled
        // even when the cursor stands elsewhere.
        if (c->edit == dbEditInProgress && c->editBookmark == bookmark) c->CancelEdit();
        if (c->pos != RecordsetImpl::Pos::On && c->pos != RecordsetImpl::Pos::Deleted) continue;
        // A cursor on the removed row keeps its index, which is now the place of the row that
        // followed. Those further on move down by one to stay on their rows.
        if (c->index == i && c->pos == RecordsetImpl::Pos::On) c->pos = RecordsetImpl::Pos::Deleted;
        else if (c->index > i) --c->index;
    }
}

void RowStore::Append(std::int64_t rowid, std::vector<Value> values) {
    if (keyed) {
        // Only the id is kept; the values are read from the table when asked for. One entry is
        // added, which fits a list with one key per row.
        MutableKeys().push_back(rowid);
        return;
    }
    Row row;
    row.rowid = rowid;
    row.serial = nextSerial++;
    row.values = std::move(values);
    rows.push_back(std::move(row));
}

void RowStore::Fetch(std::size_t table, std::size_t row) {
    SourceTable& t = tables[table];
    Connection& c = *conn;
    if (!t.fetch) t.fetch = c.Prepare(t.fetchSql);
    // The row asked for and the next ones the way the cursor last moved: one statement reads
    // what a list shows and a step or two beyond.
    std::vector<std::int64_t> ids;
    const std::size_t n = Size();
    // Looks at up to twice kBatch places to gather kBatch ids, because known and repeated ones are
    // passed over. With direction -1 from row 10 it tries 10, 9, 8 and so on, stopping at the ends
    // of the set.
    for (std::size_t k = 0; k < static_cast<std::size_t>(kBatch) * 2 && ids.size() < static_cast<std::size_t>(kBatch); ++k) {
        const std::ptrdiff_t p = static_cast<std::ptrdiff_t>(row) + direction * static_cast<std::ptrdiff_t>(k);
        if (p < 0 || static_cast<std::size_t>(p) >= n) break;
        // A windowed set reads ahead only within the page at hand.
        if (!KeyAtHand(static_cast<std::size_t>(p))) break;
        const std::int64_t id = Key(static_cast<std::size_t>(p), table);
        if (id == kNoRow || t.cache.count(id) || t.frozen.count(id)) continue;
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    if (ids.empty()) return;
    // The whole cache is emptied, which ends the life of any pointer TableRow returned into it.
    // The ids for this batch were chosen before, so the row asked for is still read.
    if (t.cache.size() > 16384) t.cache.clear();
    sqlite3_stmt* s = t.fetch.get();
    sqlite3_reset(s);
    // Every placeholder gets a value: when ids run short the first is repeated, so 7 and 9 with
    // four places bind 7, 9, 7, 7. A row returned twice would only write the same cache entry
    // again.
    for (int k = 0; k < kBatch; ++k)
        sqlite3_bind_int64(s, k + 1, ids[static_cast<std::size_t>(k) < ids.size() ? static_cast<std::size_t>(k) : 0]);
    const int m = static_cast<int>(t.fields.size());
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        std::vector<Value> v;
        v.reserve(static_cast<std::size_t>(m));
        for (int i = 0; i < m; ++i) v.push_back(ColumnValue(s, i + 1));
        t.cache[sqlite3_column_int64(s, 0)] = std::move(v);
    }
    // The statement is kept for the next batch, so it is reset before an error is thrown as well.
    sqlite3_reset(s);
    if (rc != SQLITE_DONE) ThrowSqlite(c.db, rc, t.fetchSql);
}

// Looks in the frozen values first, since they must win over what the table holds now, then in the
// cache, and only then fetches. Returns null when the row has no key for this table or the table
// has no such row. Use the result before the next call, as a fetch may empty the cache.
const std::vector<Value>* RowStore::TableRow(std::size_t table, std::size_t row) {
    const std::int64_t id = Key(row, table);
    if (id == kNoRow) return nullptr;
    SourceTable& t = tables[table];
    if (const auto f = t.frozen.find(id); f != t.frozen.end()) return &f->second;
    if (const auto it = t.cache.find(id); it != t.cache.end()) return &it->second;
    Fetch(table, row);
    if (const auto it = t.cache.find(id); it != t.cache.end()) return &it->second;
    return nullptr;
}

namespace {
// An updatable set's row that is no longer in the file (another program deleted it) goes from
// the set when it is read.
[[noreturn]] void RowGone(RowStore& s, std::size_t row) {
    // The row leaves the set before the error is raised, so whoever handles the error finds the
    // cursors already without that row.
    s.RemoveAt(row);
    throw Error(err::RecordDeleted, "O registro atual foi excluído.");
}
}  // namespace

Value RowStore::ValueAt(std::size_t row, int column) {
    if (!keyed) return rows[row].values[static_cast<std::size_t>(column)];
    // A column of the set maps to a source table and a position among the fields fetched from that
    // table.
    const auto [t, j] = columnSource[static_cast<std::size_t>(column)];
    const std::vector<Value>* v = TableRow(static_cast<std::size_t>(t), row);
    if (!v) {
        if (updatable) RowGone(*this, row);
        // In a read-only set a missing table row reads as Null, as for the unmatched side of an
        // outer join.
        return Value();
    }
    return (*v)[static_cast<std::size_t>(j)];
}

void RowStore::RowValues(std::size_t row, std::vector<Value>& out) {
    if (!keyed) {
        out = rows[row].values;
        return;
    }
    // Starting from Null covers the columns of a table without a row for this place. Going table
    // by table then needs one lookup per table instead of one per column.
    out.assign(columns.size(), Value());
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const std::vector<Value>* v = TableRow(t, row);
        if (!v) {
            if (updatable) RowGone(*this, row);
            continue;
        }
        const SourceTable& st = tables[t];
        for (std::size_t j = 0; j < st.columns.size(); ++j) out[static_cast<std::size_t>(st.columns[j])] = (*v)[j];
    }
}

// Forgets the cached values of a written row so that the next read fetches them. A deleted row is
// only queued: its key stays until Sync has checked that the row is really gone.
void RowStore::NoteWrite(const TableWatch& w, int op, std::int64_t rowid) {
    if (!keyed || Freezes()) return;
    for (SourceTable& t : tables) {
        if (t.watch != &w) continue;
        t.cache.erase(rowid);
        if (op == SQLITE_DELETE && built) suspects.push_back(rowid);
    }
}

// Saves a row's old values just before they change. It must run inside SQLite's pre-update hook,
// because sqlite3_preupdate_old works only there.
void RowStore::NoteBeforeChange(const TableWatch& w, sqlite3* db, std::int64_t rowid) {
    if (!built) return;
    for (SourceTable& t : tables) {
        // The first saved values are final: if a field goes from 10 to 20 and then to 30, the set
        // goes on showing 10.
        if (t.watch != &w || t.frozen.count(rowid)) continue;
        std::vector<Value> v;
        v.reserve(t.fields.size());
        for (const int f : t.fields) {
            sqlite3_value* old = nullptr;
            if (sqlite3_preupdate_old(db, f, &old) != SQLITE_OK || !old) {
                // If one field cannot be read the row is not frozen at all; the size test below
                // fails for the emptied list.
                v.clear();
                break;
            }
            v.push_back(ValueOf(old));
        }
        // A row that was never read keeps, from now on, what it held when the set was opened.
        if (v.size() == t.fields.size()) t.frozen.emplace(rowid, std::move(v));
    }
}

// ---------------------------------------------------------------- copied rows

void RowStore::Load(bool keepPlaces) {
    // Runs the statement and replaces the rows. With keepPlaces, rows found again by row id keep
    // their serials, so existing bookmarks stay good, and the cursors return to their rows.
    Stmt s = conn->Prepare(sql);
    BindAll(conn->db, s.get(), params);
    std::unordered_map<std::int64_t, std::int64_t> serialOf;  // rowid -> serial kept across a reload
    if (keepPlaces && hasRowid)
        for (const Row& r : rows) serialOf.emplace(r.rowid, r.serial);
    // Cursor places by row id, to find them again in the new rows.
    struct Place { RecordsetImpl* c; std::int64_t rowid; };
    std::vector<Place> places;
    if (keepPlaces)
        for (RecordsetImpl* c : cursors) {
            // -1 stands for a cursor that was on no row; it is not searched for afterwards.
            std::int64_t rid = -1;
            if (c->pos == RecordsetImpl::Pos::On && c->index < rows.size()) rid = rows[c->index].rowid;
            places.push_back({c, rid});
            c->CancelEdit();
        }

    std::vector<Row> fresh;
    // When the statement delivers the row id it is column 0, and the set's own columns begin at 1.
    const int first = hasRowid ? 1 : 0;
    const int n = sqlite3_column_count(s.get());
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        Row r;
        if (hasRowid) r.rowid = sqlite3_column_int64(s.get(), 0);
        r.values.reserve(static_cast<std::size_t>(n - first));
        for (int i = first; i < n; ++i) r.values.push_back(ColumnValue(s.get(), i));
        const auto it = serialOf.find(r.rowid);
        if (hasRowid && it != serialOf.end()) {
            r.serial = it->second;
            // An old serial is handed out once. If a row id appears twice in the result, the
            // second row gets a new serial and bookmarks stay unique.
            serialOf.erase(it);
        } else {
            r.serial = nextSerial++;
        }
        fresh.push_back(std::move(r));
    }
    if (rc != SQLITE_DONE) {
        conn->NoteErrorInTransaction();
        ThrowSqlite(conn->db, rc, sql);
    }
    // The old rows remain in place until the statement has finished without error.
    rows = std::move(fresh);
    if (baseWatch) tableVersion = baseWatch->version;
    fileEpoch = conn->fileEpoch;
    nameCache.clear();
    for (const Place& p : places) {
        RecordsetImpl* c = p.c;
        if (c->pos != RecordsetImpl::Pos::On && c->pos != RecordsetImpl::Pos::Deleted) continue;
        std::optional<std::size_t> found;
        if (p.rowid >= 0)
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (rows[i].rowid == p.rowid) { found = i; break; }
        if (found) {
            c->pos = RecordsetImpl::Pos::On;
            c->index = *found;
        } else {
            c->pos = RecordsetImpl::Pos::Deleted;
            c->index = std::min(c->index, rows.size());
        }
    }
}

// Reads one row of the base table in the order of the set's columns, the order in which
// Row::values holds them. An empty result means that the row does not exist; a row full of Nulls
// still comes back as a list.
std::optional<std::vector<Value>> RowStore::FetchCopied(std::int64_t rowid) {
    std::string q = "SELECT ";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i) q += ", ";
        q += QuoteId(columns[i].origin);
    }
    q += " FROM " + QuoteId(baseTable) + " WHERE _rowid_ = ?";
    Stmt s = conn->Prepare(q);
    BindAll(conn->db, s.get(), {Value(rowid)});
    const int rc = sqlite3_step(s.get());
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) ThrowSqlite(conn->db, rc, q);
    std::vector<Value> v;
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) v.push_back(ColumnValue(s.get(), i));
    return v;
}

int RowStore::FindColumn(std::string_view name) const {
    std::string key = Lower(name);
    if (const auto it = nameCache.find(key); it != nameCache.end()) return it->second;
    // [Table].[Field] and [Field] are written with brackets at times.
    std::string plain;
    // [Vigas].[Nome] becomes Vigas.Nome. The whole text is compared with the column names first,
    // so a column whose own name contains a dot is found before the text is split.
    for (char c : name)
        if (c != '[' && c != ']' && c != '`' && c != '"') plain += c;
    int found = -1;
    for (std::size_t i = 0; i < columns.size() && found < 0; ++i)
        if (EqualsNoCase(columns[i].name, plain)) found = static_cast<int>(i);
    if (found < 0) {
        if (const auto dot = plain.find('.'); dot != std::string::npos) {
            const std::string_view table = std::string_view(plain).substr(0, dot);
            const std::string_view field = std::string_view(plain).substr(dot + 1);
            // The part after the dot may be the field's name in its table or the name the column
            // has in the set. If several columns fit, the first is taken.
            for (std::size_t i = 0; i < columns.size() && found < 0; ++i)
                if (EqualsNoCase(columns[i].table, table) &&
                    (EqualsNoCase(columns[i].origin, field) || EqualsNoCase(columns[i].name, field)))
                    found = static_cast<int>(i);
        }
    }
    // A failed search is remembered too, as -1, so repeated requests for an unknown name do not
    // scan the columns again.
    nameCache.emplace(std::move(key), found);
    return found;
}

}  // namespace trelvanto::db
