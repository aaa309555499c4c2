// Field kinds and the cursor: Recordset, its moves, finds and writes over a row set (rowstore*.cpp).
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

// ---------------------------------------------------------------- field kinds

Kind KindOf(std::string_view declType, int& width) {
    // The tests run in order and the first match wins, so LONGTEXT is Text although it also
    // contains LONG. A type none of them knows, or an empty one, ends as Kind::Other, whose values
    // CoerceForField passes through unchanged.
    width = 0;
    const std::string u = [&] {
        std::string t(declType);
        for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return t;
    }();
    auto has = [&](const char* w) { return u.find(w) != std::string::npos; };
    if (has("CHAR") || has("TEXT") || has("CLOB")) {
        const auto open = u.find('(');
        // VARCHAR(50) gives width 50 and a blank after the parenthesis is skipped. With no
        // parenthesis, or no digits in it, the width stays 0, which CoerceForField takes as no
        // limit.
        if (open != std::string::npos) {
            std::size_t i = open + 1;
            while (i < u.size() && u[i] == ' ') ++i;
            int w = 0;
            while (i < u.size() && std::isdigit(static_cast<unsigned char>(u[i]))) w = w * 10 + (u[i++] - '0');
            width = w;
        }
        return Kind::Text;
    }
    // BIT counts only at the start of the declared type, while the other words may stand anywhere
    // in it.
    if (u.rfind("BIT", 0) == 0 || has("BOOL") || has("YESNO")) return Kind::Bit;
    if (has("DATE") || has("TIME")) return Kind::DateTime;
    if (has("INT") || has("LONG") || has("COUNTER") || has("BYTE")) return Kind::Integer;
    if (has("REAL") || has("FLOA") || has("DOUB") || has("NUMERIC") || has("DECIMAL") || has("CURRENCY") ||
        has("SINGLE"))
        return Kind::Double;
    return Kind::Other;
}

namespace {
// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so a field's width is
// measured in code points: "ção" is 5 bytes but 3 characters.
std::size_t CountCharacters(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Takes the text by reference because it also normalises it: a "T" separator becomes a blank, so
// that accepted values share one form. A text may be altered and then still refused, so the caller
// must drop it when the answer is false.
bool IsIsoDate(std::string& t) {
    // YYYY-MM-DD, optionally followed by " HH:MM" or " HH:MM:SS" (a "T" separator is accepted).
    auto digits = [&](std::size_t from, std::size_t n) {
        // The length is tested before any character is read, so a short text answers false instead
        // of being indexed past its end.
        if (t.size() < from + n) return false;
        for (std::size_t i = from; i < from + n; ++i)
            if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
        return true;
    };
    if (!(digits(0, 4) && t.size() >= 10 && t[4] == '-' && digits(5, 2) && t[7] == '-' && digits(8, 2))) return false;
    // std::stoi cannot throw here, since both pairs are known to be digits.
    const int month = std::stoi(t.substr(5, 2)), day = std::stoi(t.substr(8, 2));
    if (month < 1 || month > 12 || day < 1 || day > 31) return false;
    if (t.size() == 10) return true;
    if (t[10] != ' ' && t[10] != 'T') return false;
    t[10] = ' ';
    if (!(digits(11, 2) && t.size() >= 16 && t[13] == ':' && digits(14, 2))) return false;
    if (t.size() == 16) return true;
    // Only the lengths 10, 16 and 19 pass: a date alone, with minutes, or with seconds. Anything
    // after the seconds, such as fractions or a zone, is refused.
    return t.size() == 19 && t[16] == ':' && digits(17, 2);
}
}  // namespace

// Turns a value into what the column's kind stores, or throws. Field's assignment calls it before
// touching the edit buffer, so a value that is refused changes nothing there.
Value CoerceForField(const ColumnInfo& col, const Value& v) {
    // Error messages name the table's own field where there is one, and the column's name in the
    // set otherwise.
    const std::string& field = col.origin.empty() ? col.name : col.origin;
    try {
        switch (col.kind) {
        case Kind::Integer: {
            if (v.IsNull()) return v;
            // The value is read as 64 bits but must fit in 32: 2147483647 is accepted and
            // 2147483648 raises Overflow rather than being cut.
            const std::int64_t w = v.AsLong();
            if (w < std::numeric_limits<std::int32_t>::min() || w > std::numeric_limits<std::int32_t>::max())
                throw Error(err::Overflow, "Estouro: o valor " + std::to_string(w) + " não cabe no campo '" + field + "'.");
            return Value(w);
        }
        case Kind::Double:
            if (v.IsNull()) return v;
            return Value(v.AsDouble());
        // Null is not passed through here as it is for the other kinds: it goes to AsBool like any
        // other value.
        case Kind::Bit: return Value(v.AsBool());
        case Kind::Text: {
            if (v.IsNull()) return v;
            std::string t = v.AsText();
            const std::size_t n = CountCharacters(t);
            if (col.width > 0 && n > static_cast<std::size_t>(col.width))
                throw Error(err::FieldTooSmall, "O campo '" + field + "' aceita no máximo " + std::to_string(col.width) +
                                                    " caracteres; o texto dado tem " + std::to_string(n) + ".");
            return Value(std::move(t));
        }
        case Kind::DateTime: {
            if (v.IsNull()) return v;
            std::string t = v.AsText();
            // The type is tested as well as the form, so a value that is not text is refused
            // whatever its text looks like.
            if (v.type() != Value::Type::Text || !IsIsoDate(t))
                throw Error(err::ConversionError, "O campo '" + field + "' guarda datas como AAAA-MM-DD [HH:MM:SS]; \"" +
                                                      v.AsText() + "\" não é uma.");
            return Value(std::move(t));
        }
        case Kind::Other: return v;
        }
    } catch (const Error& e) {
        // The conversions of Value do not know which field they serve, so the field's name is
        // added here. The date message above already quotes it and goes on unchanged, as do errors
        // of other numbers.
        if (e.Number() == err::ConversionError && e.Description().find('\'' + field + '\'') == std::string::npos)
            throw Error(e.Number(), e.Description() + " (campo '" + field + "')");
        throw;
    }
    return v;
}

// ---------------------------------------------------------------- cursor

RecordsetImpl::~RecordsetImpl() { Detach(); }

// The store keeps a plain pointer to each cursor, so a cursor must leave its old store before
// joining another, and the destructor must detach it. The store is shared: clones attach to the
// same one.
void RecordsetImpl::Attach(std::shared_ptr<RowStore> s) {
    Detach();
    store = std::move(s);
    store->cursors.push_back(this);
}

void RecordsetImpl::Detach() {
    if (!store) return;
    // The cursor takes itself off the list before letting go of the store, as this may be the last
    // reference to it. A second call finds no store and does nothing.
    std::erase(store->cursors, this);
    store.reset();
}

void RecordsetImpl::CheckOpen() const {
    if (closed || !store || !conn || !conn->db)
        throw Error(err::ObjectClosed, "O conjunto de registros está fechado.");
}

// Only asks for the first record: whether there is one is settled by the next Ready, once the rows
// are known. Until then pos says Before, so code that reads pos must call Ready first.
void RecordsetImpl::PositionFirst() {
    CancelEdit();
    noMatch = false;
    pos = Pos::Before;
    index = 0;
    atFirst = true;
}

RowStore& RecordsetImpl::Ready(bool operation) {
    // Moves, finds and writes pass true and have the connection look at the file first. Bof, Eof,
    // AbsolutePosition and the reading of a field pass false and use the state as it stands.
    if (operation) conn->LookAtFile();
    store->Ready();
    if (atFirst) {
        atFirst = false;
        // An empty set stays at Before, where Bof and Eof both answer true because the size is 0.
        pos = store->Size() ? Pos::On : Pos::Before;
        index = 0;
    }
    return *store;
}

std::size_t RecordsetImpl::CurrentIndex() {
    RowStore& s = Ready(false);
    // A deleted current row has its own error, apart from standing before the first row or after
    // the last. The index is checked against the size as well, so callers may use the result
    // directly.
    if (pos == Pos::Deleted) throw Error(err::RecordDeleted, "O registro atual foi excluído.");
    if (pos != Pos::On || index >= s.Size()) throw Error(err::NoCurrentRecord, "Nenhum registro atual.");
    return index;
}

// ---------------------------------------------------------------- Field

std::string Field::Name() const {
    rs_->CheckOpen();
    return rs_->store->columns[static_cast<std::size_t>(index_)].name;
}

int Field::Size() const {
    rs_->CheckOpen();
    return rs_->store->columns[static_cast<std::size_t>(index_)].width;
}

Value Field::GetValue() const {
    RecordsetImpl& r = *rs_;
    r.CheckOpen();
    // During AddNew or Edit the buffer answers, so a form reads back what it has just assigned. It
    // comes before CurrentIndex because a new record needs no current row, not even in an empty
    // set.
    if (r.edit != dbEditNone) return r.buffer[static_cast<std::size_t>(index_)];
    const std::size_t i = r.CurrentIndex();
    return r.store->ValueAt(i, index_);
}

Field& Field::operator=(const Value& v) {
    RecordsetImpl& r = *rs_;
    r.CheckOpen();
    const ColumnInfo& col = r.store->columns[static_cast<std::size_t>(index_)];
    if (r.edit == dbEditNone)
        throw Error(err::UpdateWithoutEdit, "Para gravar o campo '" + col.name + "' use antes AddNew ou Edit.");
    if (!col.updatable)
        throw Error(err::FieldNotUpdatable, "O campo '" + col.name + "' não pode ser alterado.");
    // The conversion may throw, and it runs before either line takes effect: a refused value
    // leaves both the buffer and the changed mark as they were. Update writes only the columns
    // marked here.
    r.buffer[static_cast<std::size_t>(index_)] = CoerceForField(col, v);
    r.changed[static_cast<std::size_t>(index_)] = true;
    return *this;
}

// ---------------------------------------------------------------- Recordset

RecordsetImpl& Recordset::self() const {
    // Every public operation but IsOpen and Close goes through here, so a set never opened and a
    // set since closed both raise ObjectClosed instead of following a null pointer.
    if (!impl_) throw Error(err::ObjectClosed, "O conjunto de registros não foi aberto.");
    impl_->CheckOpen();
    return *impl_;
}

// The same conditions as CheckOpen, answered without throwing.
bool Recordset::IsOpen() const { return impl_ && !impl_->closed && impl_->store && impl_->conn && impl_->conn->db; }
std::string Recordset::Name() const { return self().store->source.substr(0, 256); }
RecordsetType Recordset::Type() const { return self().store->type; }
bool Recordset::Updatable() const { return self().store->updatable; }

void Recordset::MoveFirst() {
    RecordsetImpl& r = self();
    // Moving discards a pending AddNew or Edit without saving it, and does so even when the move
    // then fails.
    r.CancelEdit();
    RowStore& s = r.Ready(true);
    if (s.Size() == 0) throw Error(err::NoCurrentRecord, "Nenhum registro atual.");
    r.pos = RecordsetImpl::Pos::On;
    r.index = 0;
    // The direction belongs to the store, not the cursor, so clones share it: 1 is forward, -1
    // backward, and the last move or find sets it.
    s.direction = 1;
}

void Recordset::MoveLast() {
    RecordsetImpl& r = self();
    r.CancelEdit();
    RowStore& s = r.Ready(true);
    if (s.Size() == 0) throw Error(err::NoCurrentRecord, "Nenhum registro atual.");
    r.pos = RecordsetImpl::Pos::On;
    r.index = s.Size() - 1;
    s.direction = -1;
}

void Recordset::MoveNext() {
    RecordsetImpl& r = self();
    r.CancelEdit();
    RowStore& s = r.Ready(true);
    const std::size_t n = s.Size();
    using P = RecordsetImpl::Pos;
    // The step that passes the last row succeeds and leaves the cursor at After; only a further
    // one throws. In an empty set the first MoveNext throws already.
    if (Eof()) throw Error(err::NoCurrentRecord, "Nenhum registro atual.");
    std::size_t next = 0;
    switch (r.pos) {
    case P::Before: next = 0; break;
    case P::On: next = r.index + 1; break;
    // After a deletion the index names the row that followed the deleted one. With row 2 of 0 to 4
    // deleted, MoveNext goes to index 2, not 3, and MovePrevious to 1.
    case P::Deleted: next = r.index; break;
    case P::After: next = n; break;
    }
    s.direction = 1;
    if (next < n) {
        r.pos = P::On;
        r.index = next;
    } else {
        r.pos = P::After;
        r.index = n;
    }
}

void Recordset::MovePrevious() {
    RecordsetImpl& r = self();
    r.CancelEdit();
    RowStore& s = r.Ready(true);
    const std::size_t n = s.Size();
    using P = RecordsetImpl::Pos;
    if (Bof()) throw Error(err::NoCurrentRecord, "Nenhum registro atual.");
    // Signed, because the row before index 0 is -1, which means Before; an unsigned index would
    // wrap round to a huge number.
    std::ptrdiff_t prev = -1;
    switch (r.pos) {
    case P::Before: prev = -1; break;
    case P::On:
    case P::Deleted: prev = static_cast<std::ptrdiff_t>(r.index) - 1; break;
    case P::After: prev = static_cast<std::ptrdiff_t>(n) - 1; break;
    }
    s.direction = -1;
    if (prev >= 0) {
        r.pos = P::On;
        r.index = static_cast<std::size_t>(prev);
    } else {
        r.pos = P::Before;
        r.index = 0;
    }
}

bool Recordset::Bof() const {
    RecordsetImpl& r = self();
    const RowStore& s = r.Ready(false);
    using P = RecordsetImpl::Pos;
    // An empty set is at both ends at once, except just after its last row was deleted: then
    // neither end is reported until the cursor moves.
    return r.pos == P::Before || (s.Size() == 0 && r.pos != P::Deleted);
}

bool Recordset::Eof() const {
    RecordsetImpl& r = self();
    const RowStore& s = r.Ready(false);
    using P = RecordsetImpl::Pos;
    return r.pos == P::After || (s.Size() == 0 && r.pos != P::Deleted);
}

long Recordset::RecordCount() const {
    RecordsetImpl& r = self();
    return static_cast<long>(r.Ready(true).Size());
}

long Recordset::AbsolutePosition() const {
    RecordsetImpl& r = self();
    r.Ready(false);
    // Positions count from 0; -1 stands for before the first row, after the last, or on a deleted
    // row.
    return r.pos == RecordsetImpl::Pos::On ? static_cast<long>(r.index) : -1;
}

void Recordset::SetAbsolutePosition(long position) {
    RecordsetImpl& r = self();
    r.CancelEdit();
    const RowStore& s = r.Ready(true);
    // Valid positions are 0 to size - 1, so none is valid in an empty set. A refused position
    // leaves the cursor where it was, but the pending edit is already gone.
    if (position < 0 || position >= static_cast<long>(s.Size()))
        throw Error(err::InvalidArgument, "Posição " + std::to_string(position) + " fora do conjunto de registros.");
    r.pos = RecordsetImpl::Pos::On;
    r.index = static_cast<std::size_t>(position);
}

Bookmark Recordset::GetBookmark() const {
    RecordsetImpl& r = self();
    return Bookmark{r.store->BookmarkAt(r.CurrentIndex())};
}

void Recordset::SetBookmark(Bookmark b) {
    RecordsetImpl& r = self();
    r.CancelEdit();
    const RowStore& s = r.Ready(true);
    // The bookmark is looked up by its id rather than used as an index, so it holds while rows
    // before it come and go.
    const auto i = s.IndexOfBookmark(b.id);
    if (!i) throw Error(err::InvalidBookmark, "Indicador de registro inválido.");
    r.pos = RecordsetImpl::Pos::On;
    r.index = *i;
}

Bookmark Recordset::LastModified() const {
    RecordsetImpl& r = self();
    // Kept by each cursor for its own writes: Clone does not copy it, and a write through another
    // cursor does not set it. Passing it to SetBookmark is how a caller reaches a record just
    // added.
    if (!r.lastModified) throw Error(err::NoCurrentRecord, "Nenhum registro foi gravado por este conjunto.");
    return Bookmark{*r.lastModified};
}

namespace {
enum class Direction { First, Last, Next, Previous };

// Where a find starts and which way it goes.
std::pair<std::ptrdiff_t, std::ptrdiff_t> Span(const RecordsetImpl& r, Direction dir, std::size_t n) {
    using P = RecordsetImpl::Pos;
    switch (dir) {
    case Direction::First: return {0, 1};
    case Direction::Last: return {static_cast<std::ptrdiff_t>(n) - 1, -1};
    // Starts beside the current row, never on it, by the same rule as MoveNext: from On at index 4
    // it starts at 5, from Deleted at 4 itself. From After it starts at n, so nothing is tested.
    case Direction::Next:
        return {r.pos == P::Before ? 0
                : r.pos == P::On    ? static_cast<std::ptrdiff_t>(r.index) + 1
                : r.pos == P::Deleted ? static_cast<std::ptrdiff_t>(r.index)
                                      : static_cast<std::ptrdiff_t>(n),
                1};
    // The mirror of Next. From Before, or from index 0, the start is -1 and the loop in Find ends
    // at once.
    case Direction::Previous:
        return {r.pos == P::After ? static_cast<std::ptrdiff_t>(n) - 1
                : (r.pos == P::On || r.pos == P::Deleted) ? static_cast<std::ptrdiff_t>(r.index) - 1
                                                          : -1,
                -1};
    }
    return {0, 1};
}

// The one loop behind all finds. Callers must have called Ready, since Span reads a position that
// may still be pending. Without a match only noMatch changes and the cursor stays where it was, so
// callers must ask NoMatch before reading the row.
void Find(RecordsetImpl& r, Direction dir, const std::function<bool(std::size_t)>& matches) {
    r.CancelEdit();
    RowStore& s = *r.store;
    const std::size_t n = s.Size();
    const auto [start, step] = Span(r, dir, n);
    s.direction = static_cast<int>(step);
    // The size is asked again at each step, because the test may run a caller's code and the set
    // may shrink under it.
    for (std::ptrdiff_t i = start; i >= 0 && i < static_cast<std::ptrdiff_t>(s.Size()); i += step) {
        if (matches(static_cast<std::size_t>(i))) {
            r.pos = RecordsetImpl::Pos::On;
            r.index = static_cast<std::size_t>(i);
            r.noMatch = false;
            return;
        }
    }
    r.noMatch = true;
}

// The row id a value names when it is compared with an INTEGER PRIMARY KEY, as the find's own
// comparison reads it (a number, or a text that holds one); empty when no row id can equal it.
std::optional<std::int64_t> RowidNamed(const Value& v) {
    double d = 0;
    if (v.IsNumber()) {
        d = v.AsDouble();
        // An integer is returned before the double is looked at, since a double cannot hold every
        // 64-bit id exactly.
        if (v.type() == Value::Type::Integer) return v.AsLong();
    } else if (v.type() == Value::Type::Text) {
        bool integral = false;
        std::int64_t whole = 0;
        if (!Value::ParseNumber(v.AsText(), d, integral, whole)) return std::nullopt;
        if (integral) return whole;
    } else {
        return std::nullopt;
    }
    // A fraction equals no row id: 5.0 names row 5, 5.5 none. The limit of 9.0e18 lies below the
    // largest 64-bit integer (about 9.22e18), so the cast that follows is always in range.
    if (std::trunc(d) != d || std::fabs(d) > 9.0e18) return std::nullopt;
    return static_cast<std::int64_t>(d);
}

// Chooses the cheapest way to test the rows, while the loop in Find stays the same. An equality on
// a row id is answered from places or keys, an equality on a text is narrowed by a query first,
// and everything else compares the values row by row.
void FindByCriteria(RecordsetImpl& r, Direction dir, std::string_view criteria, const Params& params) {
    RowStore& s = r.Ready(true);
    const Criteria c(criteria, params, [&s](std::string_view name) { return s.FindColumn(name); });
    std::vector<Value> row;
    // The full test: it fetches the row's values and applies the whole criteria. The row vector is
    // reused from one call to the next.
    auto exact = [&](std::size_t i) {
        s.RowValues(i, row);
        return c.Matches(row);
    };
    if (s.keyed) {
        const auto eq = c.AsEquality();
        if (s.windowed) {
            // The short way holds only for the first table's row id: in a join, a row id of
            // another table may stand in many rows and has no single place.
            const bool byCode = eq && s.tables[static_cast<std::size_t>(s.columnSource[static_cast<std::size_t>(eq->column)].first)]
                                              .rowidColumn == eq->column &&
                                s.columnSource[static_cast<std::size_t>(eq->column)].first == 0;
            if (byCode) {
                // A code of the list's table: its place is counted, no key is read.
                const std::optional<std::int64_t> id = RowidNamed(eq->value);
                const std::optional<std::size_t> at = id ? s.WindowPlaceOf(*id) : std::nullopt;
                // Find runs even when there is no place, so that the edit, the direction and
                // noMatch are treated as in any other find, and a Next or Previous still respects
                // its starting point.
                Find(r, dir, [&](std::size_t i) { return at && i == *at; });
                return;
            }
            // The searches below index the keys directly or visit many rows, so the window must
            // first become the full list of keys.
            s.ReadAllKeys();
        }
        if (eq) {
            const auto [t, j] = s.columnSource[static_cast<std::size_t>(eq->column)];
            const SourceTable& st = s.tables[static_cast<std::size_t>(t)];
            const std::size_t w = s.Width();
            if (st.rowidColumn == eq->column && st.slot >= 0) {
                // A code: the keys say where its row is, without reading a value.
                const std::optional<std::int64_t> id = RowidNamed(eq->value);
                // Keys lie row after row, w to a row: with w = 2 and slot 1, row 3 has its key at
                // 3 * 2 + 1 = 7. The pointer must be taken after ReadAllKeys, which may fill or
                // move the array.
                const std::int64_t* k = s.keys ? s.keys->data() : nullptr;
                const auto slot = static_cast<std::size_t>(st.slot);
                Find(r, dir, [&](std::size_t i) { return id && k[i * w + slot] == *id; });
                return;
            }
            if (s.columns[static_cast<std::size_t>(eq->column)].kind == Kind::Text &&
                eq->value.type() == Value::Type::Text) {
                // A name: the table says which of its rows may hold it (in the database's text
                // order, the same as the find's), and only those are tested.
                Connection& conn = *s.conn;
                const std::string field = QuoteId(conn.MetaOf(st.name).fields[static_cast<std::size_t>(st.fields[static_cast<std::size_t>(j)])]);
                // The query may return too many rows but must not miss one. Values that are
                // neither text nor Null are therefore all let through, as the criteria may compare
                // them in another way than SQL does; exact decides in the end.
                Stmt q = conn.Prepare("SELECT _rowid_ FROM " + QuoteId(st.name) + " WHERE " + field +
                                      " = ?1 COLLATE NOCASE OR typeof(" + field + ") NOT IN ('text', 'null')");
                BindAll(conn.db, q.get(), {eq->value});
                std::unordered_set<std::int64_t> candidates;
                int rc;
                while ((rc = sqlite3_step(q.get())) == SQLITE_ROW) candidates.insert(sqlite3_column_int64(q.get(), 0));
                // A failed step must not pass for the end of the list: with half the candidates
                // the find would report no match for a row that exists.
                if (rc != SQLITE_DONE) ThrowSqlite(conn.db, rc, "FindFirst");
                // Rows the store holds frozen are always tested, whatever the query says of them,
                // because their values come from the store and not from the table.
                for (const auto& f : st.frozen) candidates.insert(f.first);
                Find(r, dir, [&](std::size_t i) {
                    // The set is asked first, so values are fetched only for candidates.
                    return candidates.count(s.Key(i, static_cast<std::size_t>(t))) != 0 && exact(i);
                });
                return;
            }
        }
    }
    // No short way applies: every row on the way is compared in full.
    Find(r, dir, exact);
}
}  // namespace

void Recordset::FindFirst(std::string_view criteria, const Params& params) {
    FindByCriteria(self(), Direction::First, criteria, params);
}
void Recordset::FindLast(std::string_view criteria, const Params& params) {
    FindByCriteria(self(), Direction::Last, criteria, params);
}
void Recordset::FindNext(std::string_view criteria, const Params& params) {
    FindByCriteria(self(), Direction::Next, criteria, params);
}
void Recordset::FindPrevious(std::string_view criteria, const Params& params) {
    FindByCriteria(self(), Direction::Previous, criteria, params);
}

void Recordset::FindFirst(const std::function<bool(const Recordset&)>& test) {
    RecordsetImpl& r = self();
    r.Ready(true);
    // The test reads every row it passes: the keys are read at once rather than a page at a time.
    r.store->ReadAllKeys();
    // The test reads the fields through this same recordset, so the cursor has to stand on each
    // row while it is tested. Ready has already settled a pending first position, so what is saved
    // here is the real one.
    const auto savedPos = r.pos;
    const auto savedIndex = r.index;
    Find(r, Direction::First, [&](std::size_t i) {
        r.pos = RecordsetImpl::Pos::On;
        r.index = i;
        return test(*this);
    });
    // Find leaves the position alone when nothing matches, but the test has moved it, so it is put
    // back here.
    if (r.noMatch) {
        r.pos = savedPos;
        r.index = savedIndex;
    }
}

bool Recordset::NoMatch() const { return self().noMatch; }

Recordset Recordset::Clone() const {
    RecordsetImpl& r = self();
    // Settles a pending first position before pos and index are copied.
    r.Ready(true);
    auto c = std::make_shared<RecordsetImpl>();
    c->conn = r.conn;
    // The clone shares the rows, not a copy of them, but has its own position and edit buffer. An
    // edit in progress is not carried over.
    c->Attach(r.store);
    c->pos = r.pos;
    c->index = r.index;
    r.conn->Prune();
    r.conn->recordsets.push_back(c);
    return Recordset(c);
}

void Recordset::Requery() {
    RecordsetImpl& r = self();
    r.conn->LookAtFile();
    const RowStore& old = *r.store;
    // The new store is opened before the old one is let go: old refers into it, and if opening
    // throws, the recordset keeps the rows it had. Clones stay on the old store.
    auto fresh = r.conn->OpenStore(old.source, old.type, old.params);
    r.Attach(std::move(fresh));
    r.PositionFirst();
}

void Recordset::AddNew() {
    RecordsetImpl& r = self();
    RowStore& s = r.Ready(true);
    if (!s.updatable) throw Error(err::ReadOnly, "Este conjunto de registros não pode ser alterado.");
    r.CancelEdit();
    r.buffer.assign(s.columns.size(), Value());
    // Nothing is marked as changed, not even the counter filled in below: Update adds the
    // counter's column by itself.
    r.changed.assign(s.columns.size(), false);
    for (std::size_t i = 0; i < s.columns.size(); ++i)
        if (s.columns[i].kind == Kind::Bit) r.buffer[i] = Value(false);  // a yes/no field is never Null
    // The new row's counter is known from the start, as the forms read it before saving.
    if (s.counterColumn >= 0) r.buffer[static_cast<std::size_t>(s.counterColumn)] = Value(r.conn->NextKey(s.baseTable));
    // Set last, so that a failure to get the counter does not leave a half-prepared record open.
    r.edit = dbEditAdd;
}

void Recordset::Edit() {
    RecordsetImpl& r = self();
    r.Ready(true);
    if (!r.store->updatable) throw Error(err::ReadOnly, "Este conjunto de registros não pode ser alterado.");
    r.CancelEdit();
    const std::size_t i = r.CurrentIndex();
    std::vector<Value> values;
    r.store->RowValues(i, values);
    r.buffer = std::move(values);
    r.changed.assign(r.buffer.size(), false);
    // The row is remembered by bookmark, not by index, because rows may be added or removed
    // between Edit and Update.
    r.editBookmark = r.store->BookmarkAt(r.index);
    r.edit = dbEditInProgress;
}

std::int64_t Recordset::Update() {
    RecordsetImpl& r = self();
    RowStore& s = *r.store;
    Connection& c = *r.conn;
    if (r.edit == dbEditNone) throw Error(err::UpdateWithoutEdit, "Update sem AddNew ou Edit.");
    c.LookAtFile();
    c.BeforeWrite({s.baseTable});
    // Bringing the set up to date may find the edited row gone and end the edit, hence the second
    // test of the edit mode below.
    s.Ready();
    if (r.edit == dbEditNone) throw Error(err::RecordDeleted, "O registro em edição foi excluído.");
    // A copied set whose rows are those of the file keeps them as they are after its own write.
    const bool wasFresh = !s.keyed && s.baseWatch && s.tableVersion == s.baseWatch->version && s.fileEpoch == c.fileEpoch;
    // names and values run in step, and values are bound in order. Whatever is appended later, the
    // counter or the row id of the WHERE, must match the order of the question marks.
    std::vector<std::string> names;
    Params values;
    for (std::size_t i = 0; i < s.columns.size(); ++i)
        if (r.changed[i]) {
            names.push_back(QuoteId(s.columns[i].origin));
            values.push_back(r.buffer[i]);
        }
    std::int64_t key = 0;
    auto run = [&](const std::string& sql) {
        Stmt st = c.Prepare(sql);
        BindAll(c.db, st.get(), values);
        const int rc = sqlite3_step(st.get());
        if (rc != SQLITE_DONE) {
            // The message is copied before the statement is released and before the connection is
            // used again, as either may replace it. The edit stays open after this error, so the
            // caller can correct a field and call Update again.
            const std::string msg = sqlite3_errmsg(c.db);
            st.reset();
            c.NoteErrorInTransaction();
            const int number = MapSqliteCode(rc, msg);
            throw Error(number, "Não foi possível gravar o registro em '" + s.baseTable + "': " + msg + ".");
        }
    };
    if (r.edit == dbEditAdd) {
        std::int64_t rowid = 0;
        if (s.counterColumn >= 0) {
            const auto cc = static_cast<std::size_t>(s.counterColumn);
            // The number shown since AddNew may have been taken in the meantime, so it is asked
            // for again and the larger one wins: 41 at AddNew and 43 now stores 43. Callers should
            // rely on Update's return value, not on the number read earlier.
            rowid = std::max(r.buffer[cc].AsLong(), c.NextKey(s.baseTable));
            names.push_back(QuoteId(s.columns[cc].origin));
            values.emplace_back(rowid);
        }
        std::string sql = "INSERT INTO " + QuoteId(s.baseTable);
        // SQL has no empty column list, so a record with nothing assigned and no counter needs
        // this form.
        if (names.empty()) {
            sql += " DEFAULT VALUES";
        } else {
            sql += " (";
            for (std::size_t i = 0; i < names.size(); ++i) sql += (i ? ", " : "") + names[i];
            sql += ") VALUES (";
            for (std::size_t i = 0; i < names.size(); ++i) sql += i ? ", ?" : "?";
            sql += ")";
        }
        run(sql);
        rowid = sqlite3_last_insert_rowid(c.db);
        std::vector<Value> row;
        if (!s.keyed) {
            // The row is read back where possible, so that the set shows defaults and conversions
            // made by the database; otherwise the buffer stands in. A keyed set needs only the row
            // id.
            if (auto v = s.refetchable ? s.FetchCopied(rowid) : std::nullopt) row = std::move(*v);
            else row = r.buffer;
        }
        // The new row goes to the end of the set whatever its sort order, and lastModified below
        // relies on that.
        s.Append(rowid, row);
        if (s.keyed) key = rowid;  // the counter is the row id
        else key = s.counterColumn >= 0 ? row[static_cast<std::size_t>(s.counterColumn)].AsLong() : rowid;
        r.lastModified = s.BookmarkAt(s.Size() - 1);
    } else {
        const auto i = s.IndexOfBookmark(r.editBookmark);
        if (!i) {
            r.CancelEdit();
            throw Error(err::RecordDeleted, "O registro em edição foi excluído.");
        }
        const std::int64_t rowid = s.RowidAt(*i);
        // With nothing changed no statement is run, yet the call succeeds: the key is returned and
        // lastModified is set.
        if (!names.empty()) {
            std::string sql = "UPDATE " + QuoteId(s.baseTable) + " SET ";
            for (std::size_t k = 0; k < names.size(); ++k) sql += (k ? ", " : "") + names[k] + " = ?";
            sql += " WHERE _rowid_ = ?";
            values.emplace_back(rowid);
            run(sql);
            // SQLite counts a matched row even when its values stay the same, so 0 means that no
            // row has this id any more.
            if (sqlite3_changes(c.db) == 0) {
                r.CancelEdit();
                throw Error(err::RecordDeleted, "O registro em edição foi excluído por outro processo.");
            }
            if (!s.keyed) {
                Row& row = s.rows[*i];
                if (auto v = s.refetchable ? s.FetchCopied(rowid) : std::nullopt) row.values = std::move(*v);
                else row.values = r.buffer;
            }
        }
        // The caller gets the counter's value where a copied set has one, and the row id
        // otherwise.
        if (s.keyed || s.counterColumn < 0) key = rowid;
        else key = s.rows[*i].values[static_cast<std::size_t>(s.counterColumn)].AsLong();
        r.lastModified = s.BookmarkAt(*i);
    }
    r.CancelEdit();
    // Only a set that was up to date before the write takes the new version. One already behind
    // keeps its old number, so the changes of others are still noticed.
    if (wasFresh) s.tableVersion = s.baseWatch->version;
    return key;
}

void Recordset::CancelUpdate() {
    RecordsetImpl& r = self();
    // Calling this without an edit is an error, while the moves and finds drop an edit silently if
    // there is one.
    if (r.edit == dbEditNone) throw Error(err::UpdateWithoutEdit, "CancelUpdate sem AddNew ou Edit.");
    r.CancelEdit();
}

void Recordset::Delete() {
    RecordsetImpl& r = self();
    RowStore& s = r.Ready(true);
    Connection& c = *r.conn;
    if (!s.updatable) throw Error(err::ReadOnly, "Este conjunto de registros não pode ser alterado.");
    r.CancelEdit();
    const std::size_t at = r.CurrentIndex();
    // From here on the row goes by its id: its index may shift before the deletion is done, so it
    // is looked up afresh at the end.
    const std::int64_t rowid = s.RowidAt(at);
    c.BeforeWrite({s.baseTable});
    // Must be taken before the DELETE, which itself changes the version being compared.
    const bool wasFresh = !s.keyed && s.baseWatch && s.tableVersion == s.baseWatch->version && s.fileEpoch == c.fileEpoch;
    Stmt st = c.Prepare("DELETE FROM " + QuoteId(s.baseTable) + " WHERE _rowid_ = ?");
    BindAll(c.db, st.get(), {Value(rowid)});
    const int rc = sqlite3_step(st.get());
    if (rc != SQLITE_DONE) {
        const std::string msg = sqlite3_errmsg(c.db);
        st.reset();
        c.NoteErrorInTransaction();
        throw Error(MapSqliteCode(rc, msg), "Não foi possível excluir o registro de '" + s.baseTable + "': " + msg + ".");
    }
    // The hook noted the row among those to check; this set knows it is gone.
    if (const auto i = s.IndexOfRowid(rowid)) s.RemoveAt(*i);
    if (wasFresh) s.tableVersion = s.baseWatch->version;
}

EditMode Recordset::GetEditMode() const { return self().edit; }

Field Recordset::Fields(std::string_view name) const {
    RecordsetImpl& r = self();
    const int i = r.store->FindColumn(name);
    if (i < 0) throw Error(err::ItemNotFound, "O campo '" + std::string(name) + "' não existe neste conjunto de registros.");
    // A Field holds the cursor and a column number, not a value: it reads whatever row is current,
    // or the edit buffer, at the moment it is asked.
    return Field(impl_, i);
}

Field Recordset::Fields(int index) const {
    RecordsetImpl& r = self();
    // Columns are numbered from 0, and the check here is what lets Field index the columns and the
    // buffer without one.
    if (index < 0 || index >= static_cast<int>(r.store->columns.size()))
        throw Error(err::ItemNotFound, "Não há o campo de número " + std::to_string(index) + ".");
    return Field(impl_, index);
}

int Recordset::FieldCount() const { return static_cast<int>(self().store->columns.size()); }

std::vector<std::string> Recordset::FieldNames() const {
    std::vector<std::string> names;
    for (const ColumnInfo& c : self().store->columns) names.push_back(c.name);
    return names;
}

void Recordset::Close() {
    // Closing twice, or closing a set never opened, does nothing.
    if (!impl_ || impl_->closed) return;
    impl_->CancelEdit();
    impl_->Detach();
    // The mark is on the shared cursor, so Fields taken from it raise ObjectClosed from now on.
    // Clones have cursors of their own and stay open.
    impl_->closed = true;
    if (impl_->conn) impl_->conn->Prune();
}

}  // namespace trelvanto::db
