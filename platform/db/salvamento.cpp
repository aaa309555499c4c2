// The salvage of a damaged file: every row a look-up of it finds, copied table by table into a
// new file (DBEngine::Repair in engine.cpp makes the files around it).
#include "platform/db/internal.h"
#include "platform/db/salvamento_lado.h"
#include "platform/db/sqltext.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <future>
#include <memory>
#include <optional>
#include <thread>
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

namespace {

struct ColumnDef {
    std::string name;
    std::string type;
    bool notNull = false;
    std::string defaultValue;
    int pk = 0;
};

std::vector<ColumnDef> ColumnsOf(sqlite3* db, const std::string& table) {
    std::vector<ColumnDef> cols;
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?) ORDER BY cid",
                           -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return cols;
    }
    Stmt s(raw);
    sqlite3_bind_text(s.get(), 1, table.c_str(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(s.get()) == SQLITE_ROW)
        cols.push_back({ColumnValue(s.get(), 0).AsText(), ColumnValue(s.get(), 1).AsText(),
                        sqlite3_column_int(s.get(), 2) != 0, ColumnValue(s.get(), 3).AsText(),
                        sqlite3_column_int(s.get(), 4)});
    return cols;
}

const ColumnDef* FindColumnDef(const std::vector<ColumnDef>& cols, std::string_view name) {
    for (const ColumnDef& c : cols)
        if (EqualsNoCase(c.name, name)) return &c;
    return nullptr;
}

// A name for the row id that no column of the table hides; empty when all three are taken.
std::string FreeRowidName(const std::vector<ColumnDef>& cols) {
    for (const char* n : {"_rowid_", "rowid", "oid"})
        if (!FindColumnDef(cols, n)) return n;
    return {};
}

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


// Copies the rows of one table. A damaged page makes SQLite refuse any read that has to pass
// through it, but a seek by row id only touches the pages on its way: so the table is read
// upward and downward by ranges of row ids, and what lies between two unreadable spots is
// searched again in halves and, once the stretch is small, one row id at a time.
//
// A damaged page may also still look like a page and hand out rows that are not in the table
// (their row ids anything). So the search reads row ids only, and takes a row id as found only
// when a look-up of that one row finds it too; a reading stops at the first one that does not.
// The rows found are then copied inside SQLite, a stretch of consecutive ones by one statement
// (checked to copy exactly that many), the others a few dozen at a time.
class TableCopy {
public:
    // `table` is the damaged file's, `dstTable` the new file's table of the same name (it has
    // the same name in a file the rows pass through on their way); `src` is the damaged file's
    // own connection, used only by `Search`.
    TableCopy(sqlite3* src, std::string table, std::string dstTable)
        : src_(src), table_(std::move(table)), dstTable_(std::move(dstTable)) {
        report_.name = table_;
    }

    // Finds the rows that can be read. The source columns the new table also has are copied,
    // in the source's order.
    void Search(const std::vector<ColumnDef>& srcCols, const std::vector<ColumnDef>& dstCols) {
        dstCols_ = dstCols;
        for (const ColumnDef& c : srcCols)
            if (FindColumnDef(dstCols, c.name)) names_.push_back(c.name);
        if (names_.empty()) return;
        sameFields_ = SameFields(srcCols, dstCols);

        // The new file's own row id: given explicitly unless a copied column is its alias.
        const ColumnDef* alias = nullptr;
        int keys = 0;
        for (const ColumnDef& c : dstCols)
            if (c.pk > 0) {
                ++keys;
                alias = &c;
            }
        const bool aliasCopied = keys == 1 && Lower(alias->type) == "integer" &&
                                 std::any_of(names_.begin(), names_.end(),
                                             [&](const std::string& n) { return EqualsNoCase(n, alias->name); });
        const std::string dstRowid = aliasCopied ? std::string() : FreeRowidName(dstCols);
        srcRowid_ = FreeRowidName(srcCols);
        if (srcRowid_.empty()) return;  // read straight through by CopyInto

        std::string list, values;
        if (!dstRowid.empty()) list = QuoteId(dstRowid);
        for (const std::string& n : names_) {
            const ColumnDef* d = FindColumnDef(dstCols, n);
            list += (list.empty() ? "" : ", ") + QuoteId(d->name);
            // A yes/no field that must not be empty takes its default when the old row left it Null.
            const std::string value =
                d->notNull && IsPlainNumber(d->defaultValue) ? "coalesce(" + QuoteId(n) + ", " + d->defaultValue + ")" : QuoteId(n);
            values += (values.empty() ? "" : ", ") + value;
        }
        const std::string r = QuoteId(srcRowid_);
        insert_ = "INSERT OR IGNORE INTO main." + QuoteId(dstTable_) + " (" + list + ") SELECT " +
                  (dstRowid.empty() ? "" : r + ", ") + values + " FROM " + QuoteId(kOrigem) + "." + QuoteId(table_) +
                  " WHERE " + r;
        const std::string t = " FROM " + QuoteId(table_);
        // A reading has no far bound in the statement: a row of a damaged page whose id lies
        // beyond the bound would end it quietly there. It stops at the first row found beyond.
        up_ = PrepareOrNull(src_, "SELECT " + r + t + " WHERE " + r + " >= ?1 ORDER BY " + r);
        down_ = PrepareOrNull(src_, "SELECT " + r + t + " WHERE " + r + " <= ?1 ORDER BY " + r + " DESC");
        point_ = PrepareOrNull(src_, "SELECT " + r + t + " WHERE " + r + " = ?1");
        if (!(up_ && down_ && point_)) {
            searchLost_ = true;
            unreadable_ = true;
            return;
        }
        ByRanges();
        searchLost_ = report_.lostRows;
        for (const auto& st : stretches_) found_ += static_cast<long long>(st.size());
        found_ += static_cast<long long>(loose_.size());
    }

    // Copies the rows found into the table of the same name in `into`, which has the damaged
    // file attached. Any thread may do it, one at a time, unless `ReadsStraight`; copying again
    // (into another file) starts the count afresh.
    void CopyInto(sqlite3* into) {
        // The statements on `into` go with the copy: that file may be closed and removed next.
        struct Release {
            TableCopy& t;
            ~Release() {
                t.stretch_.reset();
                t.batch_.reset();
                t.one_.reset();
            }
        } release{*this};
        dst_ = into;
        report_.kept = 0;
        report_.lostRows = searchLost_;
        if (names_.empty() || unreadable_) return;
        if (srcRowid_.empty()) {
            CopyWhole();
            return;
        }
        std::string marks = "?1";
        for (int k = 2; k <= kLote; ++k) marks += ", ?" + std::to_string(k);
        // A stretch ends where it was found to end: the reading must not step on to see whether
        // another row follows, as that row may lie on the damaged page.
        stretch_ = PrepareOrNull(dst_, insert_ + " BETWEEN ?1 AND ?2 LIMIT ?3");
        batch_ = PrepareOrNull(dst_, insert_ + " IN (" + marks + ")");
        one_ = PrepareOrNull(dst_, insert_ + " = ?1");
        if (!(stretch_ && batch_ && one_)) {
            report_.lostRows = true;
            return;
        }
        // A table read in one stretch, and kept with the same fields in the same order: the
        // rows go over as they are stored, without being taken apart.
        if (stretches_.size() == 1 && loose_.empty() && !report_.lostRows && sameFields_) {
            Stmt whole = PrepareOrNull(dst_, "INSERT INTO main." + QuoteId(dstTable_) + " SELECT * FROM " +
                                                 QuoteId(kOrigem) + "." + QuoteId(table_));
            if (whole && Attempt(whole.get(), stretches_.front().size())) return;
        }
        Copy();
    }

    // A table without row ids is read straight through on the damaged file's own connection.
    bool ReadsStraight() const { return !names_.empty() && srcRowid_.empty(); }
    long long RowsFound() const { return found_; }
    std::size_t Columns() const { return names_.size(); }
    const std::string& DstTable() const { return dstTable_; }
    const RepairReport::Table& Report() const { return report_; }

private:
    using Id = std::int64_t;
    static constexpr Id kMin = std::numeric_limits<Id>::min();
    static constexpr Id kMax = std::numeric_limits<Id>::max();
    // An unreadable stretch narrower than this (what a damaged page held) is tried one id at a
    // time.
    static constexpr std::uint64_t kOneByOne = 65536;
    // Between two unreadable spots, a stretch wider than this is first searched for where a
    // reading starts again: the rows beyond are copied as a stretch, not one by one.
    static constexpr std::uint64_t kSearch = 512;
    static constexpr int kLote = 64;

    void ByRanges() {
        // An AUTOINCREMENT table never gave a row id above its counter.
        std::optional<Id> top;
        if (Stmt q = PrepareOrNull(src_, "SELECT seq FROM sqlite_sequence WHERE name = ?1")) {
            sqlite3_bind_text(q.get(), 1, table_.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(q.get()) == SQLITE_ROW && sqlite3_column_type(q.get(), 0) == SQLITE_INTEGER)
                top = sqlite3_column_int64(q.get(), 0);
        }
        std::vector<std::pair<Id, Id>> pending{{kMin, kMax}};
        while (!pending.empty() && budget_ > 0) {
            const auto [lo, hi] = pending.back();
            pending.pop_back();
            if (lo > hi) continue;
            std::optional<Id> f = Scan(up_.get(), lo, hi, true);
            if (!f) {
                // A reading may also end without an error on a damaged page, as if the table
                // ended there. Below the counter the table goes on: it is read from the other
                // end too.
                const Id bound = top ? std::min(hi, *top) : hi;
                const Id next = lastRead_ ? *lastRead_ + 1 : lo;
                if (!top || (lastRead_ && *lastRead_ >= bound) || next > bound) continue;
                f = next;
            }
            std::optional<Id> g = Scan(down_.get(), hi, *f, false);
            if (!g) {
                // Read down to `f`: done. Ended early (or found nothing at all): what lies
                // between is searched, up to the counter.
                if (lastRead_ && *lastRead_ <= *f) continue;
                if (!lastRead_ && !top && hi == kMax) continue;
                g = lastRead_ ? *lastRead_ - 1 : (top ? std::min(hi, *top) : hi);
                if (*g < *f) continue;
            }
            // Neither end of [f, g] can be read. The program's codes start at 1, and an
            // AUTOINCREMENT table never gave an id above its counter: no row is looked for
            // outside that.
            const Id first = *f < 1 && *g >= 1 ? 1 : *f;
            const Id last = top && *top >= first && *top < *g ? *top : *g;
            if (Width(first, last) < kSearch) {
                OneByOne(first, last);
                continue;
            }
            // A wide one: find the next id above `first` from which a reading starts, in
            // doubling steps and then by halves, and go on reading from there.
            Id failing = first;
            std::optional<Id> readable;
            for (std::uint64_t step = 1;;) {
                const bool end = Width(first, last) <= step;
                const Id at = end ? last : static_cast<Id>(static_cast<std::uint64_t>(first) + step);
                if (Starts(at, *g)) {
                    readable = at;
                    break;
                }
                failing = at;
                if (end || budget_ <= 0) break;
                step = step > std::numeric_limits<std::uint64_t>::max() / 2 ? std::numeric_limits<std::uint64_t>::max()
                                                                              : step * 2;
            }
            if (!readable) continue;
            while (Width(failing, *readable) > 1 && budget_ > 0) {
                const Id mid = static_cast<Id>(static_cast<std::uint64_t>(failing) + Width(failing, *readable) / 2);
                if (Starts(mid, *g)) readable = mid;
                else failing = mid;
            }
            if (Width(first, failing) < kOneByOne) OneByOne(first, failing);
            pending.push_back({*readable, *g});
        }
        if (!pending.empty()) report_.lostRows = true;
    }

    static bool SameFields(const std::vector<ColumnDef>& a, const std::vector<ColumnDef>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!EqualsNoCase(a[i].name, b[i].name) || !EqualsNoCase(a[i].type, b[i].type)) return false;
        return true;
    }

    static std::uint64_t Width(Id from, Id to) { return static_cast<std::uint64_t>(to) - static_cast<std::uint64_t>(from); }

    void OneByOne(Id from, Id to) {
        for (Id r = from;; ++r) {
            --budget_;
            if (Found(r)) loose_.push_back(r);
            if (r == to || budget_ <= 0) break;
        }
    }

    // Whether a look-up of the row `id` alone finds it.
    bool Found(Id id) {
        sqlite3_stmt* s = point_.get();
        sqlite3_reset(s);
        sqlite3_bind_int64(s, 1, id);
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) report_.lostRows = true;
        return rc == SQLITE_ROW;
    }

    // Whether a reading upward from `at` gets past its first step: the first row it gives is
    // one that its own look-up finds. Finding nothing is no start (a damaged page may hide
    // the rows beyond it).
    bool Starts(Id at, Id) {
        --budget_;
        sqlite3_stmt* s = up_.get();
        sqlite3_reset(s);
        sqlite3_bind_int64(s, 1, at);
        const int rc = sqlite3_step(s);
        const Id first = rc == SQLITE_ROW ? sqlite3_column_int64(s, 0) : 0;
        sqlite3_reset(s);
        return rc == SQLITE_ROW && Found(first);
    }

    // Reads from `from` toward `to` (upward or downward), keeping the row ids found as one
    // stretch. Returns nothing when the range was read to its end; otherwise the first id not
    // yet read in the direction of the reading, where it broke off.
    std::optional<Id> Scan(sqlite3_stmt* s, Id from, Id to, bool upward) {
        --budget_;
        sqlite3_reset(s);
        sqlite3_bind_int64(s, 1, from);
        std::vector<Id> stretch;
        std::optional<Id> last;
        int rc;
        bool broken = false;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            const Id id = sqlite3_column_int64(s, 0);
            // A row that is out of order, or whose own look-up does not find it, came from a
            // page that only looks like one: the reading is broken there. The next code in
            // line is taken as it comes; one after a jump is looked up.
            const bool next = last && id == (upward ? *last + 1 : *last - 1);
            if ((last && (upward ? id <= *last : id >= *last)) || (!next && !Found(id))) {
                broken = true;
                break;
            }
            if (upward ? id > to : id < to) {
                rc = SQLITE_DONE;  // a true row beyond the range: the range is read
                break;
            }
            stretch.push_back(id);
            last = id;
        }
        sqlite3_reset(s);
        lastRead_ = last;
        if (!upward) std::reverse(stretch.begin(), stretch.end());
        if (!stretch.empty()) stretches_.push_back(std::move(stretch));
        if (!broken && rc == SQLITE_DONE) return std::nullopt;
        report_.lostRows = true;
        if (!last) return from;
        if (*last == to) return std::nullopt;
        return upward ? *last + 1 : *last - 1;
    }

    // Copies the rows found: each stretch by one statement, the rows found one by one (and a
    // stretch whose statement does not copy exactly its rows) a batch at a time.
    void Copy() {
        std::sort(stretches_.begin(), stretches_.end(), [](const auto& a, const auto& b) { return a.front() < b.front(); });
        std::vector<Id> loose = loose_;
        std::optional<Id> done;  // the highest id a stretch has copied
        for (const std::vector<Id>& st : stretches_) {
            // Stretches never overlap unless the file lied about its rows; then row by row.
            if ((done && st.front() <= *done) || !CopyStretch(st)) loose.insert(loose.end(), st.begin(), st.end());
            done = std::max(done.value_or(st.back()), st.back());
        }
        std::sort(loose.begin(), loose.end());
        loose.erase(std::unique(loose.begin(), loose.end()), loose.end());
        for (std::size_t k = 0; k < loose.size(); k += kLote) {
            const std::size_t n = std::min<std::size_t>(kLote, loose.size() - k);
            if (!CopyBatch(&loose[k], n))
                for (std::size_t i = 0; i < n; ++i) CopyOne(loose[k + i]);
        }
    }

    // Runs one copying statement inside a savepoint; false (and nothing copied) when it fails
    // on the damaged file or copies another number of rows than `expected`.
    bool Attempt(sqlite3_stmt* s, std::size_t expected) {
        Savepoint(dst_, "SAVEPOINT trelvanto_copia", table_);
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        const auto copied = static_cast<std::size_t>(sqlite3_changes(dst_));
        if (rc == SQLITE_DONE && copied == expected) {
            Savepoint(dst_, "RELEASE trelvanto_copia", table_);
            report_.kept += static_cast<long long>(copied);
            return true;
        }
        Savepoint(dst_, "ROLLBACK TO trelvanto_copia", table_);
        Savepoint(dst_, "RELEASE trelvanto_copia", table_);
        if (rc != SQLITE_DONE && FalhaDoNovo(rc)) ThrowSqlite(dst_, rc, "cópia de " + table_);
        return false;
    }

    bool CopyStretch(const std::vector<Id>& st) {
        sqlite3_bind_int64(stretch_.get(), 1, st.front());
        sqlite3_bind_int64(stretch_.get(), 2, st.back());
        sqlite3_bind_int64(stretch_.get(), 3, static_cast<sqlite3_int64>(st.size()));
        return Attempt(stretch_.get(), st.size());
    }

    bool CopyBatch(const Id* ids, std::size_t n) {
        for (int k = 0; k < kLote; ++k)
            sqlite3_bind_int64(batch_.get(), k + 1, ids[static_cast<std::size_t>(k) < n ? static_cast<std::size_t>(k) : 0]);
        return Attempt(batch_.get(), n);
    }

    void CopyOne(Id id) {
        sqlite3_bind_int64(one_.get(), 1, id);
        // This one row does not read in full, or does not fit the table (a repeated code, a
        // text where a code belongs): it is lost alone.
        if (!Attempt(one_.get(), 1)) report_.lostRows = true;
    }

    // A table without row ids: read straight through, keeping what comes before the damage.
    void CopyWhole() {
        const std::vector<std::string>& names = names_;
        std::string list, marks, select;
        int p = 1;
        for (const std::string& n : names) {
            const ColumnDef* d = FindColumnDef(dstCols_, n);
            list += (list.empty() ? "" : ", ") + QuoteId(d->name);
            const std::string m = "?" + std::to_string(p++);
            marks += (marks.empty() ? "" : ", ") +
                     (d->notNull && IsPlainNumber(d->defaultValue) ? "coalesce(" + m + ", " + d->defaultValue + ")" : m);
            select += (select.empty() ? "" : ", ") + QuoteId(n);
        }
        Stmt w = PrepareOrNull(dst_, "INSERT OR IGNORE INTO main." + QuoteId(dstTable_) + " (" + list + ") VALUES (" + marks + ")");
        Stmt all = PrepareOrNull(src_, "SELECT " + select + " FROM " + QuoteId(table_));
        if (!w || !all) {
            report_.lostRows = true;
            return;
        }
        int rc;
        while ((rc = sqlite3_step(all.get())) == SQLITE_ROW) {
            for (int i = 0; i < static_cast<int>(names.size()); ++i)
                sqlite3_bind_value(w.get(), i + 1, sqlite3_column_value(all.get(), i));
            const int wr = sqlite3_step(w.get());
            sqlite3_reset(w.get());
            if (wr == SQLITE_DONE && sqlite3_changes(dst_) == 1) ++report_.kept;
            else if (FalhaDoNovo(wr)) ThrowSqlite(dst_, wr, "cópia de " + table_);
            else report_.lostRows = true;
        }
        if (rc != SQLITE_DONE) report_.lostRows = true;
    }

    sqlite3* src_;
    sqlite3* dst_ = nullptr;  // where CopyInto writes
    std::string table_, dstTable_;
    RepairReport::Table report_;
    std::vector<ColumnDef> dstCols_;
    std::vector<std::string> names_;
    bool sameFields_ = false;
    std::string insert_;  // the copying statement up to its row id condition
    bool searchLost_ = false, unreadable_ = false;
    long long found_ = 0;
    std::string srcRowid_;
    Stmt stretch_, batch_, one_;  // on the new file, reading the attached damaged one
    Stmt up_, down_, point_;      // row ids only, on the damaged file
    std::vector<std::vector<Id>> stretches_;
    std::vector<Id> loose_;
    std::optional<Id> lastRead_;  // the last row id the last reading found
    // Reads allowed per table: a hostile file whose row ids jump across the whole range must
    // not keep the repair searching for ever.
    long long budget_ = 500'000;
};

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
void Salvage(sqlite3* src, sqlite3* dst, bool plainForeignTables, const std::string& side, RepairReport& report) {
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
        if (srcCols.empty()) {
            // Its definition did not parse: SQLite passed it over, and so does the copy.
            report.dropped.push_back({o.type, o.name, o.sql});
            continue;
        }
        if (dstName) {
            // One of the caller's tables: columns it does not know keep their data as plain columns.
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
        copies.push_back(std::make_unique<TableCopy>(src, o.name, *dstName));
        copies.back()->Search(srcCols, ColumnsOf(dst, *dstName));
    }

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
                                                 createSql = TableSql(dst, beside->DstTable())] {
            CopyBeside(side, damaged, createSql, own, beside->DstTable(), [beside](sqlite3* db) { beside->CopyInto(db); });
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
