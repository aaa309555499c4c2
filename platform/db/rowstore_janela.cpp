// A list of one table joined to its lookups and sorted by their names (a star list), read a page
// at a time through an index of the table that holds the lookups' codes in the order's order and
// then the table's own ORDER BY field. The rows of one code are contiguous in that index, so:
//   - the count is the table's;
//   - the codes present under a prefix of codes are found by seeking past each one (a handful
//     of seeks per distinct code, never a row each), and ordered by their names' ranks;
//   - the place of a row is the sum of the counts of the code groups ranked before its own, down
//     the levels, plus the rows of its own group before it;
//   - the rows after (or before) a row come from descending the groups from that row's.
// Whatever this does not answer reads every key as before (RowStore::ReadAllKeys), in the same
// order: the ranks are those of ReadStarKeys, and ties go by the table's row id.
#include "platform/db/internal.h"

#include <algorithm>
#include <deque>
#include <map>

namespace trelvanto::db {

namespace {
// The pages cannot answer (a code that is no whole number, counts that disagree): every key is
// read instead.
struct Unservable {};

// The many small reads of one operation in one read transaction: outside one, SQLite takes and
// drops the file's lock at every statement, which costs more than the seek itself.
class ReadTogether {
public:
    explicit ReadTogether(sqlite3* db) : db_(db), began_(sqlite3_get_autocommit(db) != 0) {
        if (began_) Exec(db_, "BEGIN");
    }
    ~ReadTogether() {
        if (began_ && !sqlite3_get_autocommit(db_)) Exec(db_, "COMMIT");
    }
    ReadTogether(const ReadTogether&) = delete;
    ReadTogether& operator=(const ReadTogether&) = delete;

private:
    sqlite3* db_;
    bool began_;
};

using Code = std::optional<std::int64_t>;  // nothing: Null
using Tuple = std::vector<Code>;

std::string TupleKey(std::size_t level, const Tuple& t) {
    std::string k = std::to_string(level) + ":";
    for (const Code& c : t) k += c ? std::to_string(*c) + "," : "n,";
    return k;
}
}  // namespace

class PagedOrder {
public:
    // One row's place in the order: the ranks of its lookups' names, its codes, the table's own
    // ORDER BY value (when there is one) and its row id.
    struct Key {
        std::vector<std::uint32_t> ranks;
        Tuple codes;
        Chave d;
        std::int64_t rowid = 0;
    };

    // A plan when the store is a read-only star list whose lookups come first in its order,
    // each by one field and ascending, followed by at most one ascending field of its own table,
    // and the table has an index whose first columns are the lookups' codes in that order and
    // then that field (with its text order).
    static std::unique_ptr<PagedOrder, PagedOrderDeleter> Plan(Connection& c, const RowStore& s) {
        if (!s.star || s.updatable || s.keyWidth != 1 || !s.params.empty()) return nullptr;
        const RowStore::StarPlan& plan = *s.star;
        std::unique_ptr<PagedOrder, PagedOrderDeleter> p(new PagedOrder);
        p->conn_ = &c;
        p->table_ = s.tables[0].name;
        const TableMeta& bm = c.MetaOf(p->table_);
        std::vector<std::string> wanted;
        std::size_t t = 0;
        for (; t < plan.terms.size() && plan.terms[t].lookup >= 0; ++t) {
            const RowStore::StarPlan::Term& term = plan.terms[t];
            if (term.descending) return nullptr;
            const RowStore::StarPlan::Lookup& l = plan.lookups[static_cast<std::size_t>(term.lookup)];
            for (const std::string& u : p->lookupTables_)
                if (EqualsNoCase(u, l.table)) return nullptr;  // a lookup ordered twice
            p->lookupTables_.push_back(l.table);
            p->lookupFields_.push_back(c.MetaOf(l.table).fields[static_cast<std::size_t>(term.field)]);
            p->nocase_.push_back(term.nocase);
            p->codes_.push_back(bm.fields[static_cast<std::size_t>(l.baseField)]);
            wanted.push_back(Lower(p->codes_.back()));
        }
        if (p->codes_.empty()) return nullptr;
        if (t < plan.terms.size()) {
            const RowStore::StarPlan::Term& term = plan.terms[t];
            if (term.lookup >= 0 || term.descending || t + 1 != plan.terms.size()) return nullptr;
            p->d_ = bm.fields[static_cast<std::size_t>(term.field)];
            p->dNocase_ = term.nocase;
            wanted.push_back(Lower(p->d_));
        }
        if (!p->HasIndex(wanted)) return nullptr;
        return p;
    }

    // Reads the count and the lookups' ranks. Throws Unservable.
    void Open() {
        ReadTogether together(conn_->db);
        Stmt q = conn_->Prepare("SELECT count(*) FROM " + QuoteId(table_));
        const int rc = sqlite3_step(q.get());
        if (rc != SQLITE_ROW) ThrowSqlite(conn_->db, rc, "count");
        count_ = static_cast<std::size_t>(sqlite3_column_int64(q.get(), 0));
        ranks_.clear();
        for (std::size_t l = 0; l < lookupTables_.size(); ++l)
            ranks_.push_back(RanksOfLookup(*conn_, lookupTables_[l], lookupFields_[l], nocase_[l]));
        window_.clear();
        first_ = 0;
    }

    std::size_t Count() const { return count_; }

    bool Loaded(std::size_t row) const { return row >= first_ && row - first_ < window_.size(); }
    std::optional<std::int64_t> LoadedRowid(std::size_t row) const {
        if (!Loaded(row)) return std::nullopt;
        return window_[row - first_].rowid;
    }

    // The row id at `row`, reading pages from the window toward it, or from either end; nothing
    // when it lies far from both (the caller then reads every key). Throws Unservable.
    std::optional<std::int64_t> Near(std::size_t row) {
        if (row >= count_) throw Unservable{};
        if (Loaded(row)) return window_[row - first_].rowid;
        ReadTogether together(conn_->db);
        const bool reach = !window_.empty() && row + kReach >= first_ && row < first_ + window_.size() + kReach;
        if (!reach) {
            if (row == 0) {
                window_.clear();
                first_ = 0;
                for (Key& k : Walk(nullptr, true, kPage)) window_.push_back(std::move(k));
            } else if (row + 1 == count_) {
                window_.clear();
                std::vector<Key> v = Walk(nullptr, false, kPage);
                if (v.size() > count_) throw Unservable{};
                first_ = count_ - v.size();
                for (auto it = v.rbegin(); it != v.rend(); ++it) window_.push_back(std::move(*it));
            } else {
                return std::nullopt;
            }
            if (window_.empty()) throw Unservable{};
        }
        while (row >= first_ + window_.size()) {
            std::vector<Key> v = Walk(&window_.back(), true, kPage);
            if (v.empty() || first_ + window_.size() + v.size() > count_) throw Unservable{};
            for (Key& k : v) window_.push_back(std::move(k));
        }
        while (row < first_) {
            std::vector<Key> v = Walk(&window_.front(), false, kPage);
            if (v.empty() || v.size() > first_) throw Unservable{};
            for (Key& k : v) window_.push_front(std::move(k));
            first_ -= v.size();
        }
        // The window stays a few pages wide around the row asked for.
        while (window_.size() > kWindow && row - first_ > kWindow / 2) {
            window_.pop_front();
            ++first_;
        }
        while (window_.size() > kWindow) window_.pop_back();
        return window_[row - first_].rowid;
    }

    // The place of the row `rowid`; nothing when the table has no such row. Throws Unservable.
    std::optional<std::size_t> PlaceOf(std::int64_t rowid) {
        if (const auto i = std::find_if(window_.begin(), window_.end(), [&](const Key& k) { return k.rowid == rowid; });
            i != window_.end())
            return first_ + static_cast<std::size_t>(i - window_.begin());
        ReadTogether together(conn_->db);
        std::optional<Key> k = KeyOf(rowid);
        if (!k) return std::nullopt;
        const std::size_t place = Place(*k);
        if (place >= count_) throw Unservable{};
        window_.clear();
        window_.push_back(std::move(*k));
        first_ = place;
        return place;
    }

private:
    static constexpr std::size_t kPage = 64;     // rows read at a time
    static constexpr std::size_t kReach = 256;   // how far from the window a row is read toward
    static constexpr std::size_t kWindow = 1024; // rows kept
    static constexpr std::size_t kTuples = 256;  // code combinations one group may span

    PagedOrder() = default;

    bool HasIndex(const std::vector<std::string>& wanted) {
        Stmt list = conn_->Prepare("SELECT name FROM pragma_index_list(?) WHERE partial = 0");
        BindAll(conn_->db, list.get(), {Value(table_)});
        std::vector<std::string> names;
        while (sqlite3_step(list.get()) == SQLITE_ROW) names.push_back(ColumnValue(list.get(), 0).AsText());
        for (const std::string& name : names) {
            Stmt cols = conn_->Prepare("SELECT name, coll, \"desc\" FROM pragma_index_xinfo(?) WHERE key = 1 ORDER BY seqno");
            BindAll(conn_->db, cols.get(), {Value(name)});
            std::size_t k = 0;
            bool ok = true;
            while (ok && k < wanted.size() && sqlite3_step(cols.get()) == SQLITE_ROW) {
                const std::string col = ColumnValue(cols.get(), 0).AsText();
                const std::string coll = ColumnValue(cols.get(), 1).AsText();
                const bool isD = !d_.empty() && k + 1 == wanted.size();
                const bool nocase = isD && dNocase_;
                ok = Lower(col) == wanted[k] && sqlite3_column_int(cols.get(), 2) == 0 &&
                     EqualsNoCase(coll, nocase ? "NOCASE" : "BINARY");
                ++k;
            }
            if (ok && k == wanted.size()) return true;
        }
        return false;
    }

    // "C0 IS ? AND ... AND Cn-1 IS ?" for the first n codes.
    std::string Prefix(std::size_t n) const {
        std::string w;
        for (std::size_t i = 0; i < n; ++i) w += (i ? " AND " : "") + QuoteId(codes_[i]) + " IS ?";
        return w.empty() ? "1" : w;
    }

    sqlite3_stmt* Statement(const std::string& sql) {
        auto it = statements_.find(sql);
        if (it == statements_.end()) it = statements_.emplace(sql, conn_->Prepare(sql)).first;
        sqlite3_stmt* s = it->second.get();
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return s;
    }

    static void BindCodes(sqlite3_stmt* s, const Tuple& t) {
        for (std::size_t i = 0; i < t.size(); ++i) {
            const int at = static_cast<int>(i) + 1;
            if (t[i]) sqlite3_bind_int64(s, at, *t[i]);
            else sqlite3_bind_null(s, at);
        }
    }

    static void BindChave(sqlite3_stmt* s, int at, const Chave& k) {
        switch (k.classe) {
        case 0: sqlite3_bind_null(s, at); break;
        case 1:
            if (k.inteiro) sqlite3_bind_int64(s, at, k.i);
            else sqlite3_bind_double(s, at, k.d);
            break;
        case 2: sqlite3_bind_text(s, at, k.s.data(), static_cast<int>(k.s.size()), SQLITE_TRANSIENT); break;
        default: sqlite3_bind_blob(s, at, k.s.data(), static_cast<int>(k.s.size()), SQLITE_TRANSIENT); break;
        }
    }

    Code CodeOf(sqlite3_stmt* s, int col) const {
        switch (sqlite3_column_type(s, col)) {
        case SQLITE_NULL: return std::nullopt;
        case SQLITE_INTEGER: return sqlite3_column_int64(s, col);
        default: throw Unservable{};  // a code kept as text or a fraction: the join's own matching
        }
    }

    std::uint32_t RankOf(std::size_t level, const Code& c) const {
        if (!c) return 0;
        const auto it = ranks_[level].find(*c);
        return it == ranks_[level].end() ? 0 : it->second;
    }

    int Step(sqlite3_stmt* s) {
        const int rc = sqlite3_step(s);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) ThrowSqlite(conn_->db, rc, sqlite3_sql(s) ? sqlite3_sql(s) : "");
        return rc;
    }

    std::optional<Key> KeyOf(std::int64_t rowid) {
        std::string q = "SELECT ";
        for (std::size_t i = 0; i < codes_.size(); ++i) q += (i ? ", " : "") + QuoteId(codes_[i]);
        if (!d_.empty()) q += ", " + QuoteId(d_);
        q += " FROM " + QuoteId(table_) + " WHERE _rowid_ = ?";
        sqlite3_stmt* s = Statement(q);
        sqlite3_bind_int64(s, 1, rowid);
        if (Step(s) != SQLITE_ROW) return std::nullopt;
        Key k;
        k.rowid = rowid;
        for (std::size_t i = 0; i < codes_.size(); ++i) {
            k.codes.push_back(CodeOf(s, static_cast<int>(i)));
            k.ranks.push_back(RankOf(i, k.codes.back()));
        }
        if (!d_.empty()) k.d = ChaveDe(s, static_cast<int>(codes_.size()));
        sqlite3_reset(s);
        return k;
    }

    // The distinct codes of level `level` under the codes `t` of the levels before it, in the
    // index's order: one seek past each.
    const std::vector<Code>& Distinct(std::size_t level, const Tuple& t) {
        const std::string key = TupleKey(level, t);
        if (const auto it = distinct_.find(key); it != distinct_.end()) return it->second;
        if (distinct_.size() > 4096) distinct_.clear();
        std::vector<Code> out;
        const std::string base = "SELECT " + QuoteId(codes_[level]) + " FROM " + QuoteId(table_) + " WHERE " +
                                 Prefix(level) + " AND " + QuoteId(codes_[level]);
        sqlite3_stmt* s = Statement(base + " IS NULL LIMIT 1");
        BindCodes(s, t);
        if (Step(s) == SQLITE_ROW) out.push_back(std::nullopt);
        sqlite3_reset(s);
        s = Statement(base + " IS NOT NULL ORDER BY " + QuoteId(codes_[level]) + " LIMIT 1");
        BindCodes(s, t);
        const std::string next = base + " > ? ORDER BY " + QuoteId(codes_[level]) + " LIMIT 1";
        while (Step(s) == SQLITE_ROW) {
            const Code c = CodeOf(s, 0);
            sqlite3_reset(s);
            out.push_back(c);
            s = Statement(next);
            BindCodes(s, t);
            sqlite3_bind_int64(s, static_cast<int>(level) + 1, *c);
        }
        return distinct_.emplace(key, std::move(out)).first->second;
    }

    struct Group {
        std::uint32_t rank = 0;
        std::vector<Tuple> tuples;  // the codes down to this level that rank so
    };

    // The groups of level `level` under the tuples `p` (all of one rank down to it), by rank.
    std::vector<Group> Groups(std::size_t level, const std::vector<Tuple>& p) {
        std::map<std::uint32_t, std::vector<Tuple>> byRank;
        for (const Tuple& t : p)
            for (const Code& c : Distinct(level, t)) {
                Tuple u = t;
                u.push_back(c);
                byRank[RankOf(level, c)].push_back(std::move(u));
            }
        std::vector<Group> v;
        for (auto& [rank, tuples] : byRank) {
            if (tuples.size() > kTuples) throw Unservable{};
            v.push_back({rank, std::move(tuples)});
        }
        return v;
    }

    // Rows whose first codes are `t`.
    std::size_t CountOf(const Tuple& t) {
        const std::string key = TupleKey(t.size(), t);
        if (const auto it = counts_.find(key); it != counts_.end()) return it->second;
        if (counts_.size() > 65536) counts_.clear();
        sqlite3_stmt* s = Statement("SELECT count(*) FROM " + QuoteId(table_) + " WHERE " + Prefix(t.size()));
        BindCodes(s, t);
        Step(s);
        const auto n = static_cast<std::size_t>(sqlite3_column_int64(s, 0));
        sqlite3_reset(s);
        counts_.emplace(key, n);
        return n;
    }

    std::size_t CountSql(const std::string& where, const Tuple& t, const Key* k, int dAt, int rAt) {
        sqlite3_stmt* s = Statement("SELECT count(*) FROM " + QuoteId(table_) + " WHERE " + Prefix(t.size()) + where);
        BindCodes(s, t);
        if (dAt > 0) BindChave(s, dAt, k->d);
        if (rAt > 0) sqlite3_bind_int64(s, rAt, k->rowid);
        Step(s);
        const auto n = static_cast<std::size_t>(sqlite3_column_int64(s, 0));
        sqlite3_reset(s);
        return n;
    }

    // Rows of the full tuple `t` before the row `k` in (field, row id) order.
    std::size_t CountBefore(const Tuple& t, const Key& k) {
        const int n = static_cast<int>(t.size());
        const std::string r = " AND _rowid_ < ?";
        if (d_.empty()) return CountSql(r, t, &k, 0, n + 1);
        const std::string d = QuoteId(d_);
        if (k.d.classe == 0) return CountSql(" AND " + d + " IS NULL" + r, t, &k, 0, n + 1);
        return CountSql(" AND " + d + " IS NULL", t, &k, 0, 0) + CountSql(" AND " + d + " < ?", t, &k, n + 1, 0) +
               CountSql(" AND " + d + " = ? AND _rowid_ < ?", t, &k, n + 1, n + 2);
    }

    std::size_t Place(const Key& k) {
        std::size_t place = 0;
        std::vector<Tuple> p{Tuple{}};
        for (std::size_t level = 0; level < codes_.size(); ++level) {
            std::vector<Tuple> mine;
            for (Group& g : Groups(level, p)) {
                if (g.rank < k.ranks[level]) {
                    for (const Tuple& t : g.tuples) place += CountOf(t);
                } else if (g.rank == k.ranks[level]) {
                    mine = std::move(g.tuples);
                }
            }
            if (mine.empty()) throw Unservable{};
            p = std::move(mine);
        }
        for (const Tuple& t : p) place += CountBefore(t, k);
        return place;
    }

    // Reads rows of the full tuple `t` by one statement, in the walk's direction.
    void ReadRows(const std::string& where, const Tuple& t, const Key* k, int dAt, int rAt, bool forward,
                  bool byD, std::size_t need, std::vector<Key>& out) {
        const std::string dir = forward ? "" : " DESC";
        std::string order = " ORDER BY ";
        if (byD && !d_.empty()) order += QuoteId(d_) + dir + ", ";
        order += "_rowid_" + dir;
        std::string q = "SELECT _rowid_";
        if (!d_.empty()) q += ", " + QuoteId(d_);
        q += " FROM " + QuoteId(table_) + " WHERE " + Prefix(t.size()) + where + order + " LIMIT ?";
        sqlite3_stmt* s = Statement(q);
        BindCodes(s, t);
        if (dAt > 0) BindChave(s, dAt, k->d);
        if (rAt > 0) sqlite3_bind_int64(s, rAt, k->rowid);
        sqlite3_bind_int64(s, static_cast<int>(t.size()) + (dAt > 0) + (rAt > 0) + 1, static_cast<sqlite3_int64>(need));
        while (Step(s) == SQLITE_ROW) {
            Key row;
            row.rowid = sqlite3_column_int64(s, 0);
            if (!d_.empty()) row.d = ChaveDe(s, 1);
            row.codes = t;
            for (std::size_t i = 0; i < t.size(); ++i) row.ranks.push_back(RankOf(i, t[i]));
            out.push_back(std::move(row));
        }
        sqlite3_reset(s);
    }

    // Up to `need` rows of the full tuple `t` after (or before) `k`, or from its first (last) row.
    void RowsOf(const Tuple& t, const Key* k, bool forward, std::size_t need, std::vector<Key>& out) {
        const int n = static_cast<int>(t.size());
        const std::string r = std::string(" AND _rowid_ ") + (forward ? ">" : "<") + " ?";
        std::vector<Key> v;
        if (d_.empty()) {
            if (k) ReadRows(r, t, k, 0, n + 1, forward, false, need, v);
            else ReadRows("", t, nullptr, 0, 0, forward, false, need, v);
        } else {
            const std::string d = QuoteId(d_);
            if (!k) {
                ReadRows("", t, nullptr, 0, 0, forward, true, need, v);
            } else if (k->d.classe == 0) {
                ReadRows(" AND " + d + " IS NULL" + r, t, k, 0, n + 1, forward, false, need, v);
                if (forward && v.size() < need) ReadRows(" AND " + d + " IS NOT NULL", t, k, 0, 0, true, true, need - v.size(), v);
            } else {
                ReadRows(" AND " + d + " = ?" + r, t, k, n + 1, n + 2, forward, false, need, v);
                if (v.size() < need)
                    ReadRows(" AND " + d + (forward ? " > ?" : " < ?"), t, k, n + 1, 0, forward, true, need - v.size(), v);
                if (!forward && v.size() < need) ReadRows(" AND " + d + " IS NULL", t, k, 0, 0, false, false, need - v.size(), v);
            }
        }
        for (Key& x : v) out.push_back(std::move(x));
    }

    // Up to `need` rows after (forward) or before `k` in the order; from the first (last) row
    // without `k`. `k` is passed down only while the walk is inside the groups of `k`'s row.
    void WalkLevel(std::size_t level, const std::vector<Tuple>& p, const Key* k, bool forward, std::size_t need,
                   std::vector<Key>& out) {
        if (level == codes_.size()) {
            std::vector<Key> v;
            for (const Tuple& t : p) RowsOf(t, k, forward, need - out.size(), v);
            if (p.size() > 1) {
                // Codes of equal names: their rows interleave by the field and the row id.
                std::sort(v.begin(), v.end(), [&](const Key& a, const Key& b) {
                    const int c = Comparar(a.d, b.d, dNocase_);
                    const bool less = c != 0 ? c < 0 : a.rowid < b.rowid;
                    const bool more = c != 0 ? c > 0 : a.rowid > b.rowid;
                    return forward ? less : more;
                });
            }
            for (Key& x : v) {
                if (out.size() >= need) break;
                out.push_back(std::move(x));
            }
            return;
        }
        std::vector<Group> groups = Groups(level, p);
        if (!forward) std::reverse(groups.begin(), groups.end());
        for (const Group& g : groups) {
            if (out.size() >= need) return;
            if (k && (forward ? g.rank < k->ranks[level] : g.rank > k->ranks[level])) continue;
            const bool inside = k && g.rank == k->ranks[level];
            WalkLevel(level + 1, g.tuples, inside ? k : nullptr, forward, need, out);
        }
    }

    std::vector<Key> Walk(const Key* k, bool forward, std::size_t need) {
        std::vector<Key> out;
        WalkLevel(0, {Tuple{}}, k, forward, need, out);
        return out;
    }

    Connection* conn_ = nullptr;
    std::string table_;
    std::vector<std::string> codes_;         // the table's code fields, level by level
    std::vector<std::string> lookupTables_;  // the lookup each level joins
    std::vector<std::string> lookupFields_;  // the lookup's field of the order
    std::vector<bool> nocase_;
    std::string d_;  // the table's own ORDER BY field, if any
    bool dNocase_ = false;

    std::size_t count_ = 0;
    std::vector<std::unordered_map<std::int64_t, std::uint32_t>> ranks_;
    std::unordered_map<std::string, Stmt> statements_;
    std::unordered_map<std::string, std::vector<Code>> distinct_;
    std::unordered_map<std::string, std::size_t> counts_;
    std::deque<Key> window_;
    std::size_t first_ = 0;  // the place of window_.front()
};

void PagedOrderDeleter::operator()(PagedOrder* p) const { delete p; }

std::unique_ptr<PagedOrder, PagedOrderDeleter> PlanPagedOrder(Connection& c, const RowStore& s) {
    try {
        return PagedOrder::Plan(c, s);
    } catch (const Error&) {
        return nullptr;
    }
}

bool RowStore::OpenWindow() {
    if (!paged) return false;
    try {
        paged->Open();
    } catch (const Unservable&) {
        paged.reset();
        return false;
    }
    windowed = true;
    fileEpoch = conn->fileEpoch;
    return true;
}

void RowStore::ReadAllKeys() {
    if (!windowed) return;
    windowed = false;
    paged.reset();
    Build(true);
}

std::int64_t RowStore::WindowSlot(std::size_t row) const {
    auto* self = const_cast<RowStore*>(this);
    try {
        if (const auto id = paged->Near(row)) return *id;
    } catch (const Unservable&) {
    }
    self->ReadAllKeys();
    return (*keys)[row * keyWidth];
}

std::size_t RowStore::WindowCount() const { return paged->Count(); }

bool RowStore::KeyAtHand(std::size_t row) const { return !windowed || paged->Loaded(row); }

std::optional<std::size_t> RowStore::WindowPlaceOf(std::int64_t rowid) {
    if (windowed) {
        try {
            return paged->PlaceOf(rowid);
        } catch (const Unservable&) {
        }
        ReadAllKeys();
    }
    return IndexOfRowid(rowid);
}

void RowStore::LeaveWindowForChange() {
    // Another program changed the file: the pages would now show other rows. Every key is read
    // as the file is now, and the cursors find their rows again by row id.
    for (RecordsetImpl* r : cursors) {
        if (r->pos != RecordsetImpl::Pos::On && r->pos != RecordsetImpl::Pos::Deleted) continue;
        r->relocate = true;
        r->relocateRowid = paged ? paged->LoadedRowid(r->index) : std::nullopt;
    }
    windowed = false;
    paged.reset();
    Build(false);
}

}  // namespace trelvanto::db
