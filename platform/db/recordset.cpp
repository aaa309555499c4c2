// Row sets and cursors.
#include "platform/db/criteria.h"
#include "platform/db/internal.h"
#include "platform/db/sqltext.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <unordered_set>

namespace trelvanto::db {

// ---------------------------------------------------------------- field kinds

Kind KindOf(std::string_view declType, int& width) {
    width = 0;
    const std::string u = [&] {
        std::string t(declType);
        for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return t;
    }();
    auto has = [&](const char* w) { return u.find(w) != std::string::npos; };
    if (has("CHAR") || has("TEXT") || has("CLOB")) {
        const auto open = u.find('(');
        if (open != std::string::npos) {
            std::size_t i = open + 1;
            while (i < u.size() && u[i] == ' ') ++i;
            int w = 0;
            while (i < u.size() && std::isdigit(static_cast<unsigned char>(u[i]))) w = w * 10 + (u[i++] - '0');
            width = w;
        }
        return Kind::Text;
    }
    if (u.rfind("BIT", 0) == 0 || has("BOOL") || has("YESNO")) return Kind::Bit;
    if (has("DATE") || has("TIME")) return Kind::DateTime;
    if (has("INT") || has("LONG") || has("COUNTER") || has("BYTE")) return Kind::Integer;
    if (has("REAL") || has("FLOA") || has("DOUB") || has("NUMERIC") || has("DECIMAL") || has("CURRENCY") ||
        has("SINGLE"))
        return Kind::Double;
    return Kind::Other;
}

namespace {
std::size_t CountCharacters(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

bool IsIsoDate(std::string& t) {
    // YYYY-MM-DD, optionally followed by " HH:MM" or " HH:MM:SS" (a "T" separator is accepted).
    auto digits = [&](std::size_t from, std::size_t n) {
        if (t.size() < from + n) return false;
        for (std::size_t i = from; i < from + n; ++i)
            if (!std::isdigit(static_cast<unsigned char>(t[i]))) return false;
        return true;
    };
    if (!(digits(0, 4) && t.size() >= 10 && t[4] == '-' && digits(5, 2) && t[7] == '-' && digits(8, 2))) return false;
    const int month = std::stoi(t.substr(5, 2)), day = std::stoi(t.substr(8, 2));
    if (month < 1 || month > 12 || day < 1 || day > 31) return false;
    if (t.size() == 10) return true;
    if (t[10] != ' ' && t[10] != 'T') return false;
    t[10] = ' ';
    if (!(digits(11, 2) && t.size() >= 16 && t[13] == ':' && digits(14, 2))) return false;
    if (t.size() == 16) return true;
    return t.size() == 19 && t[16] == ':' && digits(17, 2);
}
}  // namespace

Value CoerceForField(const ColumnInfo& col, const Value& v) {
    const std::string& field = col.origin.empty() ? col.name : col.origin;
    try {
        switch (col.kind) {
        case Kind::Integer: {
            if (v.IsNull()) return v;
            const std::int64_t w = v.AsLong();
            if (w < std::numeric_limits<std::int32_t>::min() || w > std::numeric_limits<std::int32_t>::max())
                throw Error(err::Overflow, "Estouro: o valor " + std::to_string(w) + " não cabe no campo '" + field + "'.");
            return Value(w);
        }
        case Kind::Double:
            if (v.IsNull()) return v;
            return Value(v.AsDouble());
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
            if (v.type() != Value::Type::Text || !IsIsoDate(t))
                throw Error(err::ConversionError, "O campo '" + field + "' guarda datas como AAAA-MM-DD [HH:MM:SS]; \"" +
                                                      v.AsText() + "\" não é uma.");
            return Value(std::move(t));
        }
        case Kind::Other: return v;
        }
    } catch (const Error& e) {
        if (e.Number() == err::ConversionError && e.Description().find('\'' + field + '\'') == std::string::npos)
            throw Error(e.Number(), e.Description() + " (campo '" + field + "')");
        throw;
    }
    return v;
}

// ---------------------------------------------------------------- opening a row set

std::shared_ptr<RowStore> Connection::OpenStore(std::string_view source, RecordsetType type, const Params& params) {
    CheckOpen();
    const bool isTable = sqltext::IsTableName(source);
    if (type == dbOpenDefault) type = isTable ? dbOpenTable : dbOpenDynaset;
    if (type != dbOpenTable && type != dbOpenDynaset && type != dbOpenSnapshot)
        throw Error(err::InvalidArgument, "Tipo de conjunto de registros inválido: " + std::to_string(type) + ".");
    if (type == dbOpenTable && !isTable)
        throw Error(err::InvalidOperation, "Um conjunto do tipo tabela abre só uma tabela, não um comando.");

    auto store = std::make_shared<RowStore>();
    store->conn = shared_from_this();
    store->type = type;
    store->source = std::string(source);
    store->params = params;

    std::string select;
    if (isTable) {
        const auto toks = sqltext::Tokenize(source);
        const std::string table = sqltext::Identifier(toks.front());
        {
            // A table-type recordset on a missing table is refused with the engine's number.
            Stmt check = Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE");
            BindAll(db, check.get(), {Value(table)});
            if (sqlite3_step(check.get()) != SQLITE_ROW)
                throw Error(err::TableNotFound, "A tabela '" + table + "' não existe no banco de dados.");
        }
        select = "SELECT * FROM " + QuoteId(table);
        if (type != dbOpenSnapshot) select += " ORDER BY _rowid_";
    } else {
        select = sqltext::Adapt(source);
    }

    // Updatable kinds need each row's id: put it in front of the select list. A statement where
    // that fails (a join, grouping, DISTINCT) is opened as it is, read-only.
    store->sql = select;
    if (type != dbOpenSnapshot) {
        if (const auto at = sqltext::SelectListStart(select)) {
            std::string withId = select;
            withId.insert(*at, " _rowid_ AS trelvanto_rowid,");
            sqlite3_stmt* raw = nullptr;
            if (sqlite3_prepare_v2(db, withId.c_str(), -1, &raw, nullptr) == SQLITE_OK && raw) {
                store->sql = withId;
                store->hasRowid = true;
            }
            sqlite3_finalize(raw);
        }
    }

    // Columns and where they come from.
    {
        Stmt s = Prepare(store->sql);
        const int n = sqlite3_column_count(s.get());
        if (n == 0) throw Error(err::InvalidOperation, "O comando não devolve registros: \"" + std::string(source) + "\".");
        const int first = store->hasRowid ? 1 : 0;
        std::string base;
        bool oneTable = true;
        for (int i = first; i < n; ++i) {
            ColumnInfo c;
            c.name = sqlite3_column_name(s.get(), i);
            if (const char* t = sqlite3_column_table_name(s.get(), i)) c.table = t;
            if (const char* o = sqlite3_column_origin_name(s.get(), i)) c.origin = o;
            if (const char* d = sqlite3_column_decltype(s.get(), i)) c.declType = d;
            c.kind = KindOf(c.declType, c.width);
            if (!c.table.empty()) {
                if (base.empty()) base = c.table;
                else if (!EqualsNoCase(base, c.table)) oneTable = false;
                const std::string key = Lower(c.table) + "." + Lower(c.origin);
                auto it = metaCache.find(key);
                if (it == metaCache.end()) {
                    const char* decl = nullptr;
                    const char* coll = nullptr;
                    int notNull = 0, pk = 0, autoinc = 0;
                    sqlite3_table_column_metadata(db, nullptr, c.table.c_str(), c.origin.c_str(), &decl, &coll,
                                                  &notNull, &pk, &autoinc);
                    it = metaCache.emplace(key, std::make_pair(std::string(decl ? decl : ""), autoinc != 0)).first;
                }
                c.autoinc = it->second.second;
            }
            store->columns.push_back(std::move(c));
        }
        store->updatable = type != dbOpenSnapshot && store->hasRowid && oneTable && !base.empty();
        store->baseTable = store->updatable ? base : std::string();
        store->refetchable = store->updatable;
        for (std::size_t i = 0; i < store->columns.size(); ++i) {
            ColumnInfo& c = store->columns[i];
            c.updatable = store->updatable && !c.table.empty() && !c.autoinc;
            if (c.table.empty()) store->refetchable = false;
            if (store->updatable && c.autoinc) store->counterColumn = static_cast<int>(i);
        }
    }
    store->Load(false);
    stores.push_back(store);
    return store;
}

void RowStore::Load(bool keepSerials) {
    Stmt s = conn->Prepare(sql);
    BindAll(conn->db, s.get(), params);
    const Stamp before = conn->CurrentStamp(baseTable);
    std::unordered_map<std::int64_t, std::int64_t> serialOf;  // rowid -> serial kept across a reload
    std::unordered_map<std::int64_t, std::int64_t> oldRowidOfSerial;
    if (keepSerials && hasRowid)
        for (const Row& r : rows) {
            serialOf.emplace(r.rowid, r.serial);
            oldRowidOfSerial.emplace(r.serial, r.rowid);
        }
    // Cursor places by row id, to find them again in the new rows.
    struct Place { RecordsetImpl* c; std::int64_t rowid; };
    std::vector<Place> places;
    if (keepSerials)
        for (RecordsetImpl* c : cursors) {
            std::int64_t rid = -1;
            if (c->pos == RecordsetImpl::Pos::On && c->index < rows.size()) rid = rows[c->index].rowid;
            places.push_back({c, rid});
            c->CancelEdit();
        }

    std::vector<Row> fresh;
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
    rows = std::move(fresh);
    stamp = before;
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

std::optional<std::vector<Value>> RowStore::Fetch(std::int64_t rowid) {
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

void RowStore::EnsureFresh() {
    // Read-only row sets (snapshots, joins) keep the values they were opened with.
    if (type == dbOpenSnapshot || !updatable || !conn->db) return;
    const Stamp now = conn->CurrentStamp(baseTable);
    if (now == stamp) return;
    // Something was written since these rows were read: take the values in the file now, and
    // drop the rows that are gone.
    std::string q = "SELECT _rowid_";
    if (refetchable)
        for (const ColumnInfo& c : columns) q += ", " + QuoteId(c.origin);
    q += " FROM " + QuoteId(baseTable);
    std::unordered_map<std::int64_t, std::vector<Value>> current;
    {
        Stmt s = conn->Prepare(q);
        int rc;
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
            std::vector<Value> v;
            if (refetchable)
                for (int i = 0; i < static_cast<int>(columns.size()); ++i) v.push_back(ColumnValue(s.get(), i + 1));
            current.emplace(sqlite3_column_int64(s.get(), 0), std::move(v));
        }
        if (rc != SQLITE_DONE) ThrowSqlite(conn->db, rc, q);
    }
    for (std::size_t i = rows.size(); i-- > 0;) {
        const auto it = current.find(rows[i].rowid);
        if (it == current.end()) {
            RemoveAt(i);
        } else if (refetchable) {
            rows[i].values = std::move(it->second);
        }
    }
    stamp = now;
}

void RowStore::RemoveAt(std::size_t i) {
    const std::int64_t serial = rows[i].serial;
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
    for (RecordsetImpl* c : cursors) {
        if (c->edit == dbEditInProgress && c->editSerial == serial) c->CancelEdit();
        if (c->pos != RecordsetImpl::Pos::On && c->pos != RecordsetImpl::Pos::Deleted) continue;
        if (c->index == i && c->pos == RecordsetImpl::Pos::On) c->pos = RecordsetImpl::Pos::Deleted;
        else if (c->index > i) --c->index;
    }
}

int RowStore::FindColumn(std::string_view name) const {
    std::string key = Lower(name);
    if (const auto it = nameCache.find(key); it != nameCache.end()) return it->second;
    // [Table].[Field] and [Field] are written with brackets at times.
    std::string plain;
    for (char c : name)
        if (c != '[' && c != ']' && c != '`' && c != '"') plain += c;
    int found = -1;
    for (std::size_t i = 0; i < columns.size() && found < 0; ++i)
        if (EqualsNoCase(columns[i].name, plain)) found = static_cast<int>(i);
    if (found < 0) {
        if (const auto dot = plain.find('.'); dot != std::string::npos) {
            const std::string_view table = std::string_view(plain).substr(0, dot);
            const std::string_view field = std::string_view(plain).substr(dot + 1);
            for (std::size_t i = 0; i < columns.size() && found < 0; ++i)
                if (EqualsNoCase(columns[i].table, table) &&
                    (EqualsNoCase(columns[i].origin, field) || EqualsNoCase(columns[i].name, field)))
                    found = static_cast<int>(i);
        }
    }
    nameCache.emplace(std::move(key), found);
    return found;
}

std::optional<std::size_t> RowStore::IndexOfSerial(std::int64_t serial) const {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].serial == serial) return i;
    return std::nullopt;
}

// ---------------------------------------------------------------- cursor

RecordsetImpl::~RecordsetImpl() { Detach(); }

void RecordsetImpl::Attach(std::shared_ptr<RowStore> s) {
    Detach();
    store = std::move(s);
    store->cursors.push_back(this);
}

void RecordsetImpl::Detach() {
    if (!store) return;
    std::erase(store->cursors, this);
    store.reset();
}

void RecordsetImpl::CheckOpen() const {
    if (closed || !store || !conn || !conn->db)
        throw Error(err::ObjectClosed, "O conjunto de registros está fechado.");
}

void RecordsetImpl::PositionFirst() {
    CancelEdit();
    noMatch = false;
    if (store->rows.empty()) {
        pos = Pos::Before;
        index = 0;
    } else {
        pos = Pos::On;
        index = 0;
    }
}

const Row& RecordsetImpl::CurrentRow() {
    store->EnsureFresh();
    if (pos == Pos::Deleted) throw Error(err::RecordDeleted, "O registro atual foi excluído.");
    if (pos != Pos::On || index >= store->rows.size()) throw Error(err::NoCurrentRecord, "Nenhum registro atual.");
    return store->rows[index];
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
    if (r.edit != dbEditNone) return r.buffer[static_cast<std::size_t>(index_)];
    return r.CurrentRow().values[static_cast<std::size_t>(index_)];
}

Field& Field::operator=(const Value& v) {
    RecordsetImpl& r = *rs_;
    r.CheckOpen();
    const ColumnInfo& col = r.store->columns[static_cast<std::size_t>(index_)];
    if (r.edit == dbEditNone)
        throw Error(err::UpdateWithoutEdit, "Para gravar o campo '" + col.name + "' use antes AddNew ou Edit.");
    if (!col.updatable)
        throw Error(err::FieldNotUpdatable, "O campo '" + col.name + "' não pode ser alterado.");
    r.buffer[static_cast<std::size_t>(index_)] = CoerceForField(col, v);
    r.changed[static_cast<std::size_t>(index_)] = true;
    return *this;
}

// ---------------------------------------------------------------- Recordset

RecordsetImpl& Recordset::self() const {
    if (!impl_) throw Error(err::ObjectClosed, "O conjunto de registros não foi aberto.");
    impl_->CheckOpen();
    return *impl_;
}

bool Recordset::IsOpen() const { return impl_ && !impl_->closed && impl_->store && impl_->conn && impl_->conn->db; }
std::string Recordset::Name() const { return self().store->source.substr(0, 256); }
RecordsetType Recordset::Type() const { return self().store->type; }
bool Recordset::Updatable() const { return self().store->updatable; }

void Recordset::MoveFirst() {
    RecordsetImpl& r = self();
    r.CancelEdit();
    r.store->EnsureFresh();
    if (r.store->rows.empty()) throw Error(err::NoCurrentRecord, "Nenhum registro atual.");
    r.pos = RecordsetImpl::Pos::On;
    r.index = 0;
}

void Recordset::MoveLast() {
    RecordsetImpl& r = self();
    r.CancelEdit();
    r.store->EnsureFresh();
    if (r.store->rows.empty()) throw Error(err::NoCurrentRecord, "Nenhum registro atual.");
    r.pos = RecordsetImpl::Pos::On;
    r.index = r.store->rows.size() - 1;
}

void Recordset::MoveNext() {
    RecordsetImpl& r = self();
    r.CancelEdit();
    r.store->EnsureFresh();
    const std::size_t n = r.store->rows.size();
    using P = RecordsetImpl::Pos;
    if (Eof()) throw Error(err::NoCurrentRecord, "Nenhum registro atual.");
    std::size_t next = 0;
    switch (r.pos) {
    case P::Before: next = 0; break;
    case P::On: next = r.index + 1; break;
    case P::Deleted: next = r.index; break;
    case P::After: next = n; break;
    }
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
    r.store->EnsureFresh();
    const std::size_t n = r.store->rows.size();
    using P = RecordsetImpl::Pos;
    if (Bof()) throw Error(err::NoCurrentRecord, "Nenhum registro atual.");
    std::ptrdiff_t prev = -1;
    switch (r.pos) {
    case P::Before: prev = -1; break;
    case P::On:
    case P::Deleted: prev = static_cast<std::ptrdiff_t>(r.index) - 1; break;
    case P::After: prev = static_cast<std::ptrdiff_t>(n) - 1; break;
    }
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
    r.store->EnsureFresh();
    using P = RecordsetImpl::Pos;
    return r.pos == P::Before || (r.store->rows.empty() && r.pos != P::Deleted);
}

bool Recordset::Eof() const {
    RecordsetImpl& r = self();
    r.store->EnsureFresh();
    using P = RecordsetImpl::Pos;
    return r.pos == P::After || (r.store->rows.empty() && r.pos != P::Deleted);
}

long Recordset::RecordCount() const {
    RecordsetImpl& r = self();
    r.store->EnsureFresh();
    return static_cast<long>(r.store->rows.size());
}

long Recordset::AbsolutePosition() const {
    RecordsetImpl& r = self();
    r.store->EnsureFresh();
    return r.pos == RecordsetImpl::Pos::On ? static_cast<long>(r.index) : -1;
}

void Recordset::SetAbsolutePosition(long position) {
    RecordsetImpl& r = self();
    r.CancelEdit();
    r.store->EnsureFresh();
    if (position < 0 || position >= static_cast<long>(r.store->rows.size()))
        throw Error(err::InvalidArgument, "Posição " + std::to_string(position) + " fora do conjunto de registros.");
    r.pos = RecordsetImpl::Pos::On;
    r.index = static_cast<std::size_t>(position);
}

Bookmark Recordset::GetBookmark() const {
    RecordsetImpl& r = self();
    return Bookmark{r.CurrentRow().serial};
}

void Recordset::SetBookmark(Bookmark b) {
    RecordsetImpl& r = self();
    r.CancelEdit();
    r.store->EnsureFresh();
    const auto i = r.store->IndexOfSerial(b.id);
    if (!i) throw Error(err::InvalidBookmark, "Indicador de registro inválido.");
    r.pos = RecordsetImpl::Pos::On;
    r.index = *i;
}

Bookmark Recordset::LastModified() const {
    RecordsetImpl& r = self();
    if (r.lastModified == 0) throw Error(err::NoCurrentRecord, "Nenhum registro foi gravado por este conjunto.");
    return Bookmark{r.lastModified};
}

namespace {
enum class Direction { First, Last, Next, Previous };

void Find(RecordsetImpl& r, Direction dir, const std::function<bool(std::size_t)>& matches) {
    r.CancelEdit();
    const std::size_t n = r.store->rows.size();
    using P = RecordsetImpl::Pos;
    std::ptrdiff_t start = 0, step = 1;
    switch (dir) {
    case Direction::First: start = 0; step = 1; break;
    case Direction::Last: start = static_cast<std::ptrdiff_t>(n) - 1; step = -1; break;
    case Direction::Next:
        step = 1;
        start = r.pos == P::Before ? 0
              : r.pos == P::On     ? static_cast<std::ptrdiff_t>(r.index) + 1
              : r.pos == P::Deleted ? static_cast<std::ptrdiff_t>(r.index)
                                    : static_cast<std::ptrdiff_t>(n);
        break;
    case Direction::Previous:
        step = -1;
        start = r.pos == P::After ? static_cast<std::ptrdiff_t>(n) - 1
              : (r.pos == P::On || r.pos == P::Deleted) ? static_cast<std::ptrdiff_t>(r.index) - 1
                                                        : -1;
        break;
    }
    for (std::ptrdiff_t i = start; i >= 0 && i < static_cast<std::ptrdiff_t>(n); i += step) {
        if (matches(static_cast<std::size_t>(i))) {
            r.pos = P::On;
            r.index = static_cast<std::size_t>(i);
            r.noMatch = false;
            return;
        }
    }
    r.noMatch = true;
}

void FindByCriteria(RecordsetImpl& r, Direction dir, std::string_view criteria, const Params& params) {
    r.store->EnsureFresh();
    RowStore& s = *r.store;
    const Criteria c(criteria, params, [&s](std::string_view name) { return s.FindColumn(name); });
    Find(r, dir, [&](std::size_t i) { return c.Matches(s.rows[i].values); });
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
    r.store->EnsureFresh();
    const auto savedPos = r.pos;
    const auto savedIndex = r.index;
    Find(r, Direction::First, [&](std::size_t i) {
        r.pos = RecordsetImpl::Pos::On;
        r.index = i;
        return test(*this);
    });
    if (r.noMatch) {
        r.pos = savedPos;
        r.index = savedIndex;
    }
}

bool Recordset::NoMatch() const { return self().noMatch; }

Recordset Recordset::Clone() const {
    RecordsetImpl& r = self();
    auto c = std::make_shared<RecordsetImpl>();
    c->conn = r.conn;
    c->Attach(r.store);
    c->pos = r.pos;
    c->index = r.index;
    r.conn->Prune();
    r.conn->recordsets.push_back(c);
    return Recordset(c);
}

void Recordset::Requery() {
    RecordsetImpl& r = self();
    const RowStore& old = *r.store;
    auto fresh = r.conn->OpenStore(old.source, old.type, old.params);
    r.Attach(std::move(fresh));
    r.PositionFirst();
}

void Recordset::AddNew() {
    RecordsetImpl& r = self();
    RowStore& s = *r.store;
    if (!s.updatable) throw Error(err::ReadOnly, "Este conjunto de registros não pode ser alterado.");
    r.CancelEdit();
    r.buffer.assign(s.columns.size(), Value());
    r.changed.assign(s.columns.size(), false);
    for (std::size_t i = 0; i < s.columns.size(); ++i)
        if (s.columns[i].kind == Kind::Bit) r.buffer[i] = Value(false);  // a yes/no field is never Null
    // The new row's counter is known from the start, as the forms read it before saving.
    if (s.counterColumn >= 0) r.buffer[static_cast<std::size_t>(s.counterColumn)] = Value(r.conn->NextKey(s.baseTable));
    r.edit = dbEditAdd;
}

void Recordset::Edit() {
    RecordsetImpl& r = self();
    if (!r.store->updatable) throw Error(err::ReadOnly, "Este conjunto de registros não pode ser alterado.");
    r.CancelEdit();
    const Row& row = r.CurrentRow();
    r.buffer = row.values;
    r.changed.assign(row.values.size(), false);
    r.editSerial = row.serial;
    r.edit = dbEditInProgress;
}

std::int64_t Recordset::Update() {
    RecordsetImpl& r = self();
    RowStore& s = *r.store;
    Connection& c = *r.conn;
    if (r.edit == dbEditNone) throw Error(err::UpdateWithoutEdit, "Update sem AddNew ou Edit.");
    const bool wasFresh = s.stamp == c.CurrentStamp(s.baseTable);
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
            rowid = std::max(r.buffer[cc].AsLong(), c.NextKey(s.baseTable));
            names.push_back(QuoteId(s.columns[cc].origin));
            values.push_back(Value(rowid));
        }
        std::string sql = "INSERT INTO " + QuoteId(s.baseTable);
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
        Row row;
        row.rowid = rowid;
        row.serial = s.nextSerial++;
        if (auto v = s.refetchable ? s.Fetch(rowid) : std::nullopt) row.values = std::move(*v);
        else row.values = r.buffer;
        key = s.counterColumn >= 0 ? row.values[static_cast<std::size_t>(s.counterColumn)].AsLong() : rowid;
        r.lastModified = row.serial;
        s.rows.push_back(std::move(row));
    } else {
        const auto i = s.IndexOfSerial(r.editSerial);
        if (!i) {
            r.CancelEdit();
            throw Error(err::RecordDeleted, "O registro em edição foi excluído.");
        }
        Row& row = s.rows[*i];
        if (!names.empty()) {
            std::string sql = "UPDATE " + QuoteId(s.baseTable) + " SET ";
            for (std::size_t k = 0; k < names.size(); ++k) sql += (k ? ", " : "") + names[k] + " = ?";
            sql += " WHERE _rowid_ = ?";
            values.push_back(Value(row.rowid));
            run(sql);
            if (sqlite3_changes(c.db) == 0) {
                r.CancelEdit();
                throw Error(err::RecordDeleted, "O registro em edição foi excluído por outro processo.");
            }
            if (auto v = s.refetchable ? s.Fetch(row.rowid) : std::nullopt) row.values = std::move(*v);
            else row.values = r.buffer;
        }
        key = s.counterColumn >= 0 ? row.values[static_cast<std::size_t>(s.counterColumn)].AsLong() : row.rowid;
        r.lastModified = row.serial;
    }
    r.CancelEdit();
    // These rows already hold what was just written; other row sets re-read on their next use.
    if (wasFresh) s.stamp = c.CurrentStamp(s.baseTable);
    return key;
}

void Recordset::CancelUpdate() {
    RecordsetImpl& r = self();
    if (r.edit == dbEditNone) throw Error(err::UpdateWithoutEdit, "CancelUpdate sem AddNew ou Edit.");
    r.CancelEdit();
}

void Recordset::Delete() {
    RecordsetImpl& r = self();
    RowStore& s = *r.store;
    Connection& c = *r.conn;
    if (!s.updatable) throw Error(err::ReadOnly, "Este conjunto de registros não pode ser alterado.");
    r.CancelEdit();
    const Row& row = r.CurrentRow();
    const std::size_t at = r.index;
    const bool wasFresh = s.stamp == c.CurrentStamp(s.baseTable);
    Stmt st = c.Prepare("DELETE FROM " + QuoteId(s.baseTable) + " WHERE _rowid_ = ?");
    BindAll(c.db, st.get(), {Value(row.rowid)});
    const int rc = sqlite3_step(st.get());
    if (rc != SQLITE_DONE) {
        const std::string msg = sqlite3_errmsg(c.db);
        st.reset();
        c.NoteErrorInTransaction();
        throw Error(MapSqliteCode(rc, msg), "Não foi possível excluir o registro de '" + s.baseTable + "': " + msg + ".");
    }
    s.RemoveAt(at);
    if (wasFresh) s.stamp = c.CurrentStamp(s.baseTable);
}

EditMode Recordset::GetEditMode() const { return self().edit; }

Field Recordset::Fields(std::string_view name) const {
    RecordsetImpl& r = self();
    const int i = r.store->FindColumn(name);
    if (i < 0) throw Error(err::ItemNotFound, "O campo '" + std::string(name) + "' não existe neste conjunto de registros.");
    return Field(impl_, i);
}

Field Recordset::Fields(int index) const {
    RecordsetImpl& r = self();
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
    if (!impl_ || impl_->closed) return;
    impl_->CancelEdit();
    impl_->Detach();
    impl_->closed = true;
    if (impl_->conn) impl_->conn->Prune();
}

}  // namespace trelvanto::db
