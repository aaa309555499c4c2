// Row sets and cursors.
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

namespace {

// The field `name` among a table's fields; -1 when it has none of that name.
int FieldIndex(const TableMeta& m, std::string_view name) {
    for (std::size_t f = 0; f < m.fields.size(); ++f)
        if (EqualsNoCase(m.fields[f], name)) return static_cast<int>(f);
    return -1;
}

// "A.b" or "b" from tokens [k, end): the table (empty when unqualified) and the field.
std::optional<std::pair<std::string, std::string>> ColumnRef(const std::vector<sqltext::Token>& t, std::size_t k,
                                                              std::size_t end) {
    auto isName = [](const sqltext::Token& x) {
        return x.kind == sqltext::Token::Quoted || (x.kind == sqltext::Token::Word && !sqltext::IsKeyword(x, "COLLATE"));
    };
    if (end == k + 1 && isName(t[k])) return std::make_pair(std::string(), sqltext::Identifier(t[k]));
    if (end == k + 3 && isName(t[k]) && t[k + 1].kind == sqltext::Token::Symbol && t[k + 1].text == "." && isName(t[k + 2]))
        return std::make_pair(sqltext::Identifier(t[k]), sqltext::Identifier(t[k + 2]));
    return std::nullopt;
}

// The plan for a list like "SELECT * FROM ((T LEFT JOIN A ON A.CodigoA = T.CodigoA) LEFT JOIN
// B ON ...) ORDER BY A.Nome, ..., T.Data": no WHERE, every other table joined by LEFT JOIN on
// its own row id, the ORDER BY terms plain fields in their declared order (NOCASE or BINARY).
std::optional<RowStore::StarPlan> PlanStar(Connection& c, const RowStore& s, const sqltext::SelectParts& parts) {
    using sqltext::Token;
    if (!parts.where.empty() || parts.orderBy.empty() || s.tables.empty()) return std::nullopt;
    const std::string& base = parts.tables[0];
    if (!EqualsNoCase(s.tables[0].name, base)) return std::nullopt;
    const TableMeta& baseMeta = c.MetaOf(s.tables[0].name);
    RowStore::StarPlan plan;
    for (std::size_t i = 1; i < parts.tables.size(); ++i) {
        const std::string& x = parts.tables[i];
        if (parts.joins[i - 1] != "LEFT JOIN" && parts.joins[i - 1] != "LEFT OUTER JOIN") return std::nullopt;
        std::vector<Token> on;
        try {
            on = sqltext::Tokenize(parts.conditions[i - 1]);
        } catch (const Error&) {
            return std::nullopt;
        }
        std::size_t eq = 0;
        while (eq < on.size() && !(on[eq].kind == Token::Symbol && (on[eq].text == "=" || on[eq].text == "=="))) ++eq;
        if (eq == on.size()) return std::nullopt;
        auto a = ColumnRef(on, 0, eq), b = ColumnRef(on, eq + 1, on.size());
        if (!a || !b) return std::nullopt;
        if (EqualsNoCase(a->first, base)) std::swap(a, b);
        if (!EqualsNoCase(a->first, x) || !EqualsNoCase(b->first, base)) return std::nullopt;
        const TableMeta& m = c.MetaOf(x);
        if (m.rowidField < 0 || FieldIndex(m, a->second) != m.rowidField) return std::nullopt;
        RowStore::StarPlan::Lookup l;
        l.table = x;
        l.baseField = FieldIndex(baseMeta, b->second);
        if (l.baseField < 0) return std::nullopt;
        {
            // A code kept as a number: the join matches it to the row id of the same value.
            const char* decl = nullptr;
            const char* coll = nullptr;
            int notNull = 0, pk = 0, autoinc = 0;
            sqlite3_table_column_metadata(c.db, nullptr, base.c_str(), b->second.c_str(), &decl, &coll, &notNull, &pk,
                                          &autoinc);
            const std::string tipo = Lower(decl ? decl : "");
            for (const char* texto : {"char", "clob", "text", "blob"})
                if (tipo.find(texto) != std::string::npos) return std::nullopt;
            if (tipo.empty()) return std::nullopt;
        }
        for (std::size_t k = 0; k < s.tables.size(); ++k)
            if (EqualsNoCase(s.tables[k].name, x)) l.keyTable = static_cast<int>(k);
        plan.lookups.push_back(std::move(l));
    }
    std::vector<Token> order;
    try {
        order = sqltext::Tokenize(parts.orderBy);
    } catch (const Error&) {
        return std::nullopt;
    }
    for (std::size_t k = 0; k < order.size();) {
        std::size_t end = k;
        while (end < order.size() && !(order[end].kind == Token::Symbol && order[end].text == ",")) ++end;
        RowStore::StarPlan::Term term;
        std::size_t refEnd = end;
        if (refEnd > k && (sqltext::IsKeyword(order[refEnd - 1], "ASC") || sqltext::IsKeyword(order[refEnd - 1], "DESC"))) {
            term.descending = sqltext::IsKeyword(order[refEnd - 1], "DESC");
            --refEnd;
        }
        const auto ref = ColumnRef(order, k, refEnd);
        if (!ref) return std::nullopt;
        // The table of the field: the one named, or the only one that has such a field.
        int found = -2;  // -2 none yet, -1 base, else a lookup
        std::string table;
        for (std::size_t t = 0; t < parts.tables.size(); ++t) {
            if (!ref->first.empty() && !EqualsNoCase(ref->first, parts.tables[t])) continue;
            if (FieldIndex(c.MetaOf(parts.tables[t]), ref->second) < 0) continue;
            if (found != -2) return std::nullopt;  // ambiguous
            found = static_cast<int>(t) - 1;
            table = parts.tables[t];
        }
        if (found == -2) return std::nullopt;
        term.lookup = found;
        term.field = FieldIndex(c.MetaOf(table), ref->second);
        const char* decl = nullptr;
        const char* coll = nullptr;
        int notNull = 0, pk = 0, autoinc = 0;
        if (sqlite3_table_column_metadata(c.db, nullptr, table.c_str(), ref->second.c_str(), &decl, &coll, &notNull,
                                          &pk, &autoinc) != SQLITE_OK)
            return std::nullopt;
        if (coll && EqualsNoCase(coll, "NOCASE")) term.nocase = true;
        else if (!coll || !EqualsNoCase(coll, "BINARY")) return std::nullopt;
        plan.terms.push_back(term);
        k = end + 1;
    }
    if (plan.terms.empty()) return std::nullopt;
    return plan;
}


// Sets a keyed row set up when every column is a field of a table of the FROM clause, named as
// that field: the keys are then read by the same FROM, WHERE and ORDER BY, and each value by
// its table and row id. Leaves the store as it was otherwise.
void SetUpKeyed(Connection& c, RowStore& s, const sqltext::SelectParts& parts) {
    std::vector<SourceTable> tables;
    std::vector<std::pair<int, int>> source(s.columns.size());
    for (std::size_t i = 0; i < s.columns.size(); ++i) {
        const ColumnInfo& col = s.columns[i];
        if (col.table.empty() || col.origin.empty() || !EqualsNoCase(col.name, col.origin)) return;
        if (std::none_of(parts.tables.begin(), parts.tables.end(),
                         [&](const std::string& t) { return EqualsNoCase(t, col.table); }))
            return;
    }
    for (const std::string& fromTable : parts.tables) {
        SourceTable st;
        for (std::size_t i = 0; i < s.columns.size(); ++i)
            if (EqualsNoCase(s.columns[i].table, fromTable)) {
                if (st.name.empty()) st.name = s.columns[i].table;
                st.columns.push_back(static_cast<int>(i));
            }
        if (st.columns.empty()) continue;  // a table that only joins: its rows need no key
        const TableMeta& meta = c.MetaOf(st.name);
        std::string list;
        for (std::size_t j = 0; j < st.columns.size(); ++j) {
            const int col = st.columns[j];
            const std::string& origin = s.columns[static_cast<std::size_t>(col)].origin;
            int field = -1;
            for (std::size_t f = 0; f < meta.fields.size() && field < 0; ++f)
                if (EqualsNoCase(meta.fields[f], origin)) field = static_cast<int>(f);
            // A field read twice from one table means the table is there twice (or unknown).
            if (field < 0 || std::find(st.fields.begin(), st.fields.end(), field) != st.fields.end()) return;
            st.fields.push_back(field);
            if (field == meta.rowidField) st.rowidColumn = col;
            source[static_cast<std::size_t>(col)] = {static_cast<int>(tables.size()), static_cast<int>(j)};
            list += ", " + QuoteId(meta.fields[static_cast<std::size_t>(field)]);
        }
        st.slot = static_cast<int>(tables.size());
        st.fetchSql = "SELECT _rowid_" + list + " FROM " + QuoteId(st.name) + " WHERE _rowid_ IN (?";
        for (int k = 1; k < RowStore::kBatch; ++k) st.fetchSql += ", ?";
        st.fetchSql += ")";
        tables.push_back(std::move(st));
    }
    std::string keySql = "SELECT ";
    for (std::size_t t = 0; t < tables.size(); ++t) keySql += (t ? ", " : "") + QuoteId(tables[t].name) + "._rowid_";
    keySql += " FROM " + parts.from;
    if (!parts.where.empty()) keySql += " WHERE " + parts.where;
    if (!parts.orderBy.empty()) {
        // Rows that the terms do not tell apart come in the order of their codes, whichever way
        // the keys are read.
        keySql += " ORDER BY " + parts.orderBy;
        for (const SourceTable& t : tables) keySql += ", " + QuoteId(t.name) + "._rowid_";
    }
    {
        // A table without row ids, an ORDER BY that names a result column, ...: read it whole.
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v2(c.db, keySql.c_str(), -1, &raw, nullptr);
        const bool ok = rc == SQLITE_OK && raw && sqlite3_bind_parameter_count(raw) == static_cast<int>(s.params.size());
        sqlite3_finalize(raw);
        if (!ok) return;
        for (const SourceTable& t : tables) {
            raw = nullptr;
            const int f = sqlite3_prepare_v2(c.db, t.fetchSql.c_str(), -1, &raw, nullptr);
            sqlite3_finalize(raw);
            if (f != SQLITE_OK) return;
        }
    }
    s.keyed = true;
    s.keySql = std::move(keySql);
    s.keyWidth = tables.size();
    s.tables = std::move(tables);
    s.columnSource = std::move(source);
    s.updatable = s.type != dbOpenSnapshot && parts.tables.size() == 1 && s.tables.size() == 1;
    s.baseTable = s.updatable ? s.tables[0].name : std::string();
    for (std::size_t i = 0; i < s.columns.size(); ++i) {
        ColumnInfo& col = s.columns[i];
        col.updatable = s.updatable && !col.autoinc;
        if (s.updatable && col.autoinc) s.counterColumn = static_cast<int>(i);
    }
    for (SourceTable& t : s.tables) t.watch = &c.WatchOf(t.name);
    for (const std::string& t : parts.tables) {
        TableWatch* w = &c.WatchOf(t);
        if (std::find(s.watched.begin(), s.watched.end(), w) != s.watched.end()) continue;
        s.watched.push_back(w);
        w->stores.push_back(&s);
    }
    s.fileEpoch = c.fileEpoch;
    s.star = PlanStar(c, s, parts);
    if (s.star) {
        // The lookups' rows are found through the codes the base table's row holds: the keys
        // hold the base table's row ids alone.
        for (const RowStore::StarPlan::Lookup& l : s.star->lookups) {
            if (l.keyTable <= 0) continue;
            SourceTable& t = s.tables[static_cast<std::size_t>(l.keyTable)];
            const SourceTable& base = s.tables[0];
            for (std::size_t j = 0; j < base.fields.size(); ++j)
                if (base.fields[j] == l.baseField) t.via = base.columns[j];
            if (t.via < 0) {
                for (SourceTable& u : s.tables) u.via = -1;
                s.star.reset();
                return;
            }
        }
        s.keyWidth = 0;
        for (SourceTable& t : s.tables) t.slot = t.via < 0 ? static_cast<int>(s.keyWidth++) : -1;
    }
}

// The rest: copied whole, with the row id in front when it can be updated.
void SetUpCopied(Connection& c, RowStore& s) {
    if (s.type != dbOpenSnapshot) {
        if (const auto at = sqltext::SelectListStart(s.sql)) {
            std::string withId = s.sql;
            withId.insert(*at, " _rowid_ AS trelvanto_rowid,");
            sqlite3_stmt* raw = nullptr;
            if (sqlite3_prepare_v2(c.db, withId.c_str(), -1, &raw, nullptr) == SQLITE_OK && raw) {
                s.sql = withId;
                s.hasRowid = true;
            }
            sqlite3_finalize(raw);
        }
    }
    std::string base;
    bool oneTable = true;
    for (const ColumnInfo& col : s.columns) {
        if (col.table.empty()) continue;
        if (base.empty()) base = col.table;
        else if (!EqualsNoCase(base, col.table)) oneTable = false;
    }
    s.updatable = s.type != dbOpenSnapshot && s.hasRowid && oneTable && !base.empty();
    s.baseTable = s.updatable ? base : std::string();
    s.refetchable = s.updatable;
    for (std::size_t i = 0; i < s.columns.size(); ++i) {
        ColumnInfo& col = s.columns[i];
        col.updatable = s.updatable && !col.table.empty() && !col.autoinc;
        if (col.table.empty()) s.refetchable = false;
        if (s.updatable && col.autoinc) s.counterColumn = static_cast<int>(i);
    }
    if (s.updatable) s.baseWatch = &c.WatchOf(s.baseTable);
    s.Load(false);
}

}  // namespace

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
        store->sql = "SELECT * FROM " + QuoteId(table);
        if (type != dbOpenSnapshot) store->sql += " ORDER BY _rowid_";
    } else {
        store->sql = sqltext::Adapt(source);
    }

    // Columns and where they come from. Preparing also refuses a statement that cannot run.
    {
        Stmt s = Prepare(store->sql);
        const int n = sqlite3_column_count(s.get());
        if (n == 0) throw Error(err::InvalidOperation, "O comando não devolve registros: \"" + std::string(source) + "\".");
        if (sqlite3_bind_parameter_count(s.get()) != static_cast<int>(params.size()))
            BindAll(db, s.get(), params);  // throws the count mismatch
        for (int i = 0; i < n; ++i) {
            ColumnInfo c;
            c.name = sqlite3_column_name(s.get(), i);
            if (const char* t = sqlite3_column_table_name(s.get(), i)) c.table = t;
            if (const char* o = sqlite3_column_origin_name(s.get(), i)) c.origin = o;
            if (const char* d = sqlite3_column_decltype(s.get(), i)) c.declType = d;
            c.kind = KindOf(c.declType, c.width);
            if (!c.table.empty()) {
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
    }
    if (const auto parts = sqltext::SplitSelect(store->sql)) SetUpKeyed(*this, *store, *parts);
    if (!store->keyed) SetUpCopied(*this, *store);
    Prune();
    stores.push_back(store);
    return store;
}

RowStore::~RowStore() {
    for (TableWatch* w : watched) std::erase(w->stores, this);
}

// ---------------------------------------------------------------- keyed rows

std::string RowStore::CacheKey() const {
    std::string k = keySql;
    for (const Value& p : params) k += '\x1f' + std::to_string(static_cast<int>(p.type())) + p.AsText();
    return k;
}

void RowStore::Build(bool useCache) {
    Connection& c = *conn;
    std::string cacheKey = CacheKey();
    bool found = false;
    if (useCache)
        for (auto it = c.keyCache.begin(); it != c.keyCache.end(); ++it) {
            if (it->statement != cacheKey || it->fileEpoch != c.fileEpoch || it->rollbacks != c.rollbacks) continue;
            if (!std::all_of(it->versions.begin(), it->versions.end(),
                             [](const auto& v) { return v.first->version == v.second; }))
                continue;
            keys = it->keys;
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
        while ((rc = sqlite3_step(k.get())) == SQLITE_ROW)
            for (int t = 0; t < w; ++t)
                fresh->push_back(sqlite3_column_type(k.get(), t) == SQLITE_NULL ? kNoRow : sqlite3_column_int64(k.get(), t));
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
        if (r->pos != RecordsetImpl::Pos::On && r->pos != RecordsetImpl::Pos::Deleted) continue;
        if (const auto i = r->relocateRowid ? IndexOfRowid(*r->relocateRowid) : std::nullopt) {
            r->pos = RecordsetImpl::Pos::On;
            r->index = *i;
        } else {
            r->pos = RecordsetImpl::Pos::Deleted;
            r->index = std::min(r->index, Size());
        }
    }
}


namespace {

// One value of an ORDER BY field, ordered as SQLite orders them: Null, then numbers by value,
// then texts (in the field's order), then blobs.
struct Chave {
    int classe = 0;  // 0 null, 1 number, 2 text, 3 blob
    bool inteiro = false;
    std::int64_t i = 0;
    double d = 0;
    std::string s;
};

Chave ChaveDe(sqlite3_stmt* st, int col) {
    Chave k;
    switch (sqlite3_column_type(st, col)) {
    case SQLITE_NULL: break;
    case SQLITE_INTEGER:
        k.classe = 1;
        k.inteiro = true;
        k.i = sqlite3_column_int64(st, col);
        k.d = static_cast<double>(k.i);
        break;
    case SQLITE_FLOAT:
        k.classe = 1;
        k.d = sqlite3_column_double(st, col);
        break;
    default: {
        k.classe = sqlite3_column_type(st, col) == SQLITE_TEXT ? 2 : 3;
        const void* p = k.classe == 2 ? static_cast<const void*>(sqlite3_column_text(st, col)) : sqlite3_column_blob(st, col);
        k.s.assign(static_cast<const char*>(p ? p : ""), static_cast<std::size_t>(sqlite3_column_bytes(st, col)));
    }
    }
    return k;
}

int Comparar(const Chave& a, const Chave& b, bool nocase) {
    if (a.classe != b.classe) return a.classe < b.classe ? -1 : 1;
    switch (a.classe) {
    case 0: return 0;
    case 1:
        if (a.inteiro && b.inteiro) return a.i < b.i ? -1 : (a.i > b.i ? 1 : 0);
        return a.d < b.d ? -1 : (a.d > b.d ? 1 : 0);
    case 2:
        if (nocase) {
            const int c = CompareText(a.s, b.s);
            return c < 0 ? -1 : (c > 0 ? 1 : 0);
        }
        [[fallthrough]];
    default: {
        const int c = a.s.compare(b.s);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    }
}

// The distinct values of one ORDER BY field, each row holding the number of its value; the
// values are ranked once at the end (a list of thousands of rows holds a few hundred names).
class Distintos {
public:
    explicit Distintos(bool nocase) : nocase_(nocase) {}
    std::uint32_t Id(sqlite3_stmt* st, int col) {
        const int tipo = sqlite3_column_type(st, col);
        chave_.assign(1, static_cast<char>('0' + tipo));
        if (tipo == SQLITE_INTEGER) {
            const std::int64_t i = sqlite3_column_int64(st, col);
            chave_.append(reinterpret_cast<const char*>(&i), sizeof i);
        } else if (tipo == SQLITE_FLOAT) {
            const double d = sqlite3_column_double(st, col);
            chave_.append(reinterpret_cast<const char*>(&d), sizeof d);
        } else if (tipo != SQLITE_NULL) {
            const void* p = tipo == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(st, col)) : sqlite3_column_blob(st, col);
            if (p) chave_.append(static_cast<const char*>(p), static_cast<std::size_t>(sqlite3_column_bytes(st, col)));
        }
        const auto [it, novo] = ids_.try_emplace(chave_, static_cast<std::uint32_t>(valores_.size()));
        if (novo) valores_.push_back(ChaveDe(st, col));
        return it->second;
    }
    // Rank of each value by number: equal values (in the field's order) share one, Null is 0.
    std::vector<std::uint32_t> Ranks() const {
        // Texts in the database's order compare as their folded forms do, byte by byte: each is
        // folded once instead of at every comparison.
        std::vector<std::string> dobradas;
        if (nocase_) {
            dobradas.resize(valores_.size());
            for (std::size_t k = 0; k < valores_.size(); ++k)
                if (valores_[k].classe == 2) dobradas[k] = Fold(valores_[k].s);
        }
        auto comparar = [&](std::uint32_t a, std::uint32_t b) {
            const Chave& x = valores_[a];
            const Chave& y = valores_[b];
            if (nocase_ && x.classe == 2 && y.classe == 2) {
                const int c = dobradas[a].compare(dobradas[b]);
                return c < 0 ? -1 : (c > 0 ? 1 : 0);
            }
            return Comparar(x, y, nocase_);
        };
        std::vector<std::uint32_t> ordem(valores_.size());
        for (std::uint32_t k = 0; k < ordem.size(); ++k) ordem[k] = k;
        std::sort(ordem.begin(), ordem.end(), [&](std::uint32_t a, std::uint32_t b) { return comparar(a, b) < 0; });
        std::vector<std::uint32_t> rank(valores_.size());
        std::uint32_t r = 0;
        for (std::size_t k = 0; k < ordem.size(); ++k) {
            if (k > 0 && comparar(ordem[k - 1], ordem[k]) != 0) ++r;
            rank[ordem[k]] = valores_[ordem[k]].classe == 0 ? 0 : r + 1;
        }
        return rank;
    }

private:
    bool nocase_;
    std::string chave_;
    std::unordered_map<std::string, std::uint32_t> ids_;
    std::vector<Chave> valores_;
};

// Row id -> place of a table's rows: a plain array when the ids are dense (a lookup numbered
// from 1), a hash otherwise.
class Lugares {
public:
    static constexpr std::uint32_t kNenhum = UINT32_MAX;
    void Por(std::int64_t id, std::uint32_t lugar) { pares_.emplace_back(id, lugar); }
    void Fechar() {
        std::int64_t maior = 0;
        bool denso = true;
        for (const auto& [id, l] : pares_) {
            if (id < 0) denso = false;
            maior = std::max(maior, id);
        }
        denso = denso && maior < static_cast<std::int64_t>(pares_.size()) * 4 + 4096;
        if (denso) {
            array_.assign(static_cast<std::size_t>(maior) + 1, kNenhum);
            for (const auto& [id, l] : pares_) array_[static_cast<std::size_t>(id)] = l;
        } else {
            for (const auto& [id, l] : pares_) hash_.emplace(id, l);
        }
        pares_.clear();
        pares_.shrink_to_fit();
    }
    std::uint32_t Lugar(std::int64_t id) const {
        if (!array_.empty() || hash_.empty()) {
            return id >= 0 && static_cast<std::uint64_t>(id) < array_.size() ? array_[static_cast<std::size_t>(id)] : kNenhum;
        }
        const auto it = hash_.find(id);
        return it == hash_.end() ? kNenhum : it->second;
    }

private:
    std::vector<std::pair<std::int64_t, std::uint32_t>> pares_;
    std::vector<std::uint32_t> array_;
    std::unordered_map<std::int64_t, std::uint32_t> hash_;
};

}  // namespace

std::vector<std::int64_t> RowStore::ReadStarKeys() {
    Connection& c = *conn;
    const StarPlan& plan = *star;
    const std::size_t nTerms = plan.terms.size();
    const std::size_t nl = plan.lookups.size();

    // Each lookup once: which codes it holds, and the rank of its rows' values of each ORDER BY
    // field of its own.
    struct Lida {
        Lugares lugar;
        std::vector<std::vector<std::uint32_t>> ranks;  // per term of this lookup, per place
    };
    std::vector<Lida> lidas(nl);
    for (std::size_t l = 0; l < nl; ++l) {
        const TableMeta& m = c.MetaOf(plan.lookups[l].table);
        std::string q = "SELECT _rowid_";
        std::vector<std::size_t> termos;
        for (std::size_t t = 0; t < nTerms; ++t)
            if (plan.terms[t].lookup == static_cast<int>(l)) {
                q += ", " + QuoteId(m.fields[static_cast<std::size_t>(plan.terms[t].field)]);
                termos.push_back(t);
            }
        q += " FROM " + QuoteId(plan.lookups[l].table);
        Stmt st = c.Prepare(q);
        std::vector<Distintos> valores;
        std::vector<std::vector<std::uint32_t>> ids(termos.size());
        for (const std::size_t t : termos) valores.emplace_back(plan.terms[t].nocase);
        std::uint32_t lugares = 0;
        int rc;
        while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
            lidas[l].lugar.Por(sqlite3_column_int64(st.get(), 0), lugares++);
            for (std::size_t k = 0; k < termos.size(); ++k) ids[k].push_back(valores[k].Id(st.get(), static_cast<int>(k) + 1));
        }
        if (rc != SQLITE_DONE) ThrowSqlite(c.db, rc, q);
        lidas[l].lugar.Fechar();
        lidas[l].ranks.resize(nTerms);
        for (std::size_t k = 0; k < termos.size(); ++k) {
            const std::vector<std::uint32_t> rank = valores[k].Ranks();
            std::vector<std::uint32_t>& r = lidas[l].ranks[termos[k]];
            r.resize(ids[k].size());
            for (std::size_t i = 0; i < r.size(); ++i) r[i] = rank[ids[k][i]];
        }
    }

    // The base table once: its row ids, the codes it joins by, and its own ORDER BY fields.
    const TableMeta& bm = c.MetaOf(tables[0].name);
    std::size_t previstas = 0;
    {
        Stmt mx = c.Prepare("SELECT max(_rowid_) FROM " + QuoteId(tables[0].name));
        if (sqlite3_step(mx.get()) == SQLITE_ROW)
            previstas = static_cast<std::size_t>(std::clamp<std::int64_t>(sqlite3_column_int64(mx.get(), 0), 0, 4'000'000));
    }
    std::string q = "SELECT _rowid_";
    for (const StarPlan::Lookup& l : plan.lookups) q += ", " + QuoteId(bm.fields[static_cast<std::size_t>(l.baseField)]);
    std::vector<std::size_t> proprios;
    std::vector<Distintos> valores;
    for (std::size_t t = 0; t < nTerms; ++t)
        if (plan.terms[t].lookup < 0) {
            q += ", " + QuoteId(bm.fields[static_cast<std::size_t>(plan.terms[t].field)]);
            proprios.push_back(t);
            valores.emplace_back(plan.terms[t].nocase);
        }
    q += " FROM " + QuoteId(tables[0].name);
    Stmt st = c.Prepare(q);
    // Per row, in the order read (by row id): the row id with the ranks of its lookups' values
    // packed in one number (each in the width its largest rank needs), and the number of each
    // of its own values (ranked once all are known).
    std::vector<int> largura(nTerms, 0);
    for (std::size_t t = 0; t < nTerms; ++t) {
        const int l = plan.terms[t].lookup;
        if (l < 0) continue;
        std::uint32_t maior = 0;
        for (const std::uint32_t r : lidas[static_cast<std::size_t>(l)].ranks[t]) maior = std::max(maior, r);
        largura[t] = 1;
        while (largura[t] < 32 && (std::uint64_t{1} << largura[t]) <= maior) ++largura[t];
    }
    int bitsLookups = 0;
    for (std::size_t t = 0; t < nTerms; ++t)
        if (plan.terms[t].lookup >= 0) bitsLookups += largura[t];
    // Lookups with so many names that their ranks do not fit in one number keep them per row.
    const bool empacotadas = bitsLookups <= 64;
    std::vector<std::uint32_t> ranksLookups;
    if (!empacotadas) ranksLookups.reserve(previstas * nTerms);
    struct Item {
        std::uint64_t chave;
        std::int64_t id;
    };
    std::vector<Item> itens;
    itens.reserve(previstas);
    std::vector<std::vector<std::uint32_t>> numeros(proprios.size());
    for (auto& v : numeros) v.reserve(previstas);
    std::vector<std::uint32_t> ranksDaLinha(nTerms);
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        std::uint64_t chave = 0;
        std::fill(ranksDaLinha.begin(), ranksDaLinha.end(), 0);
        for (std::size_t l = 0; l < nl; ++l) {
            // The LEFT JOIN finds the lookup's row whose row id equals the code.
            const int col = static_cast<int>(l) + 1;
            std::int64_t id = kNoRow;
            const int tipo = sqlite3_column_type(st.get(), col);
            if (tipo == SQLITE_INTEGER) {
                id = sqlite3_column_int64(st.get(), col);
            } else if (tipo == SQLITE_FLOAT) {
                const double d = sqlite3_column_double(st.get(), col);
                if (std::trunc(d) == d && std::fabs(d) < 9.0e18) id = static_cast<std::int64_t>(d);
            }
            const std::uint32_t lugar = id == kNoRow ? Lugares::kNenhum : lidas[l].lugar.Lugar(id);
            if (lugar == Lugares::kNenhum) continue;  // no row: Null, rank 0
            for (std::size_t t = 0; t < nTerms; ++t)
                if (plan.terms[t].lookup == static_cast<int>(l)) ranksDaLinha[t] = lidas[l].ranks[t][lugar];
        }
        if (empacotadas) {
            for (std::size_t t = 0; t < nTerms; ++t)
                if (plan.terms[t].lookup >= 0) chave = (chave << largura[t]) | ranksDaLinha[t];
        } else {
            ranksLookups.insert(ranksLookups.end(), ranksDaLinha.begin(), ranksDaLinha.end());
        }
        itens.push_back({chave, sqlite3_column_int64(st.get(), 0)});
        for (std::size_t k = 0; k < proprios.size(); ++k)
            numeros[k].push_back(valores[k].Id(st.get(), static_cast<int>(nl + 1 + k)));
    }
    if (rc != SQLITE_DONE) ThrowSqlite(c.db, rc, q);
    const std::size_t n = itens.size();
    std::vector<std::vector<std::uint32_t>> ranksProprios(proprios.size());
    std::vector<std::uint32_t> maiorProprio(proprios.size(), 0);
    int bits = bitsLookups;
    for (std::size_t k = 0; k < proprios.size(); ++k) {
        ranksProprios[k] = valores[k].Ranks();
        for (const std::uint32_t r : ranksProprios[k]) maiorProprio[k] = std::max(maiorProprio[k], r);
        int& lw = largura[proprios[k]];
        lw = 1;
        while (lw < 32 && (std::uint64_t{1} << lw) <= maiorProprio[k]) ++lw;
        bits += lw;
    }
    std::vector<std::uint32_t> maior(nTerms, 0);
    for (std::size_t t = 0; t < nTerms; ++t) maior[t] = static_cast<std::uint32_t>((std::uint64_t{1} << largura[t]) - 1);

    // The rank of term t of row i: from the packed lookups' number or from the row's own value.
    auto rank = [&](std::size_t i, std::size_t t) -> std::uint32_t {
        if (plan.terms[t].lookup < 0) {
            const std::size_t k = static_cast<std::size_t>(std::find(proprios.begin(), proprios.end(), t) - proprios.begin());
            return ranksProprios[k][numeros[k][i]];
        }
        if (!empacotadas) return ranksLookups[i * nTerms + t];
        int depois = 0;  // bits of the lookup terms after t
        for (std::size_t u = t + 1; u < nTerms; ++u)
            if (plan.terms[u].lookup >= 0) depois += largura[u];
        return static_cast<std::uint32_t>((itens[i].chave >> depois) & maior[t]);
    };
    std::vector<std::int64_t> out;
    out.reserve(n);
    if (bits <= 64) {
        // Every row gets one number that orders it; ties go by row id, as the rows were read.
        if (!proprios.empty() || std::any_of(plan.terms.begin(), plan.terms.end(), [](const StarPlan::Term& t) { return t.descending; })) {
            for (std::size_t i = 0; i < n; ++i) {
                std::uint64_t k = 0;
                for (std::size_t t = 0; t < nTerms; ++t) {
                    std::uint32_t r = rank(i, t);
                    if (plan.terms[t].descending) r = maior[t] - r;
                    k = (k << largura[t]) | r;
                }
                itens[i].chave = k;
            }
        }
        std::vector<std::vector<std::uint32_t>>().swap(numeros);
        std::sort(itens.begin(), itens.end(),
                  [](const Item& a, const Item& b) { return a.chave != b.chave ? a.chave < b.chave : a.id < b.id; });
        for (const Item& it : itens) out.push_back(it.id);
    } else {
        std::vector<std::uint32_t> ordem(n);
        for (std::uint32_t i = 0; i < n; ++i) ordem[i] = i;
        std::sort(ordem.begin(), ordem.end(), [&](std::uint32_t a, std::uint32_t b) {
            for (std::size_t t = 0; t < nTerms; ++t) {
                const std::uint32_t ra = rank(a, t), rb = rank(b, t);
                if (ra != rb) return plan.terms[t].descending ? ra > rb : ra < rb;
            }
            return itens[a].id < itens[b].id;
        });
        for (const std::uint32_t i : ordem) out.push_back(itens[i].id);
    }
    return out;
}

void RowStore::Ready() {
    if (keyed && !built) Build(true);
    Sync();
}

std::vector<std::int64_t>& RowStore::MutableKeys() {
    if (!keys) keys = std::make_shared<std::vector<std::int64_t>>();
    if (keys.use_count() > 1) keys = std::make_shared<std::vector<std::int64_t>>(*keys);
    return const_cast<std::vector<std::int64_t>&>(*keys);
}

namespace {
// Keeps the rows `keep` says, moving the cursors along: one on a row that goes stands where
// the row was, with no current row.
void Compact(RowStore& s, const std::vector<bool>& keep) {
    std::vector<std::size_t> before(keep.size() + 1, 0);  // rows kept before each place
    for (std::size_t i = 0; i < keep.size(); ++i) before[i + 1] = before[i] + (keep[i] ? 1 : 0);
    if (before.back() == keep.size()) return;
    std::vector<std::int64_t>& k = s.MutableKeys();
    const std::size_t w = s.Width();
    std::size_t out = 0;
    for (std::size_t i = 0; i < keep.size(); ++i)
        if (keep[i]) {
            for (std::size_t t = 0; t < w; ++t) k[out * w + t] = k[i * w + t];
            ++out;
        }
    k.resize(out * w);
    for (RecordsetImpl* c : s.cursors) {
        if (c->pos != RecordsetImpl::Pos::On && c->pos != RecordsetImpl::Pos::Deleted) continue;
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
        for (std::size_t i = rows.size(); i-- > 0;) {
            const auto it = current.find(rows[i].rowid);
            if (it == current.end()) RemoveAt(i);
            else if (refetchable) rows[i].values = std::move(it->second);
        }
        tableVersion = baseWatch->version;
        fileEpoch = c.fileEpoch;
        return;
    }
    if (!built) return;
    if (fileEpoch != c.fileEpoch) {
        // The file changed in ways not followed row by row: the values are read again, and an
        // updatable set drops the rows that are gone. A read-only set keeps what it read.
        fileEpoch = c.fileEpoch;
        suspects.clear();
        if (updatable) {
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
    gone.swap(suspects);
    if (gone.size() > 64) {
        const auto alive = RowidsOf(c, baseTable);
        std::vector<bool> keep(Size());
        for (std::size_t i = 0; i < keep.size(); ++i) keep[i] = alive.count(Slot(i, 0)) != 0;
        Compact(*this, keep);
        return;
    }
    Stmt exists = c.Prepare("SELECT 1 FROM " + QuoteId(baseTable) + " WHERE _rowid_ = ?");
    for (const std::int64_t id : gone) {
        const auto i = IndexOfRowid(id);
        if (!i) continue;
        sqlite3_reset(exists.get());
        sqlite3_bind_int64(exists.get(), 1, id);
        const int rc = sqlite3_step(exists.get());
        if (rc == SQLITE_DONE) RemoveAt(*i);
        else if (rc != SQLITE_ROW) ThrowSqlite(c.db, rc, baseTable);
    }
}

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
    return keys && keyWidth ? keys->size() / keyWidth : 0;
}

std::int64_t RowStore::RowidAt(std::size_t row) const { return keyed ? Slot(row, 0) : rows[row].rowid; }

std::int64_t RowStore::Key(std::size_t row, std::size_t table) {
    const SourceTable& t = tables[table];
    if (t.slot >= 0) return Slot(row, static_cast<std::size_t>(t.slot));
    const Value v = ValueAt(row, t.via);
    if (v.type() == Value::Type::Integer) return v.AsLong();
    if (v.type() == Value::Type::Double) {
        const double d = v.AsDouble();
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
    if (bookmark >= 1 && static_cast<std::uint64_t>(bookmark) <= Size()) return static_cast<std::size_t>(bookmark - 1);
    return std::nullopt;
}

std::optional<std::size_t> RowStore::IndexOfRowid(std::int64_t rowid) const {
    const std::size_t n = Size();
    if (!keyed) {
        for (std::size_t i = 0; i < n; ++i)
            if (rows[i].rowid == rowid) return i;
        return std::nullopt;
    }
    const std::size_t w = keyWidth;
    const std::int64_t* k = keys->data();
    for (std::size_t i = 0; i < n; ++i)
        if (k[i * w] == rowid) return i;
    return std::nullopt;
}

void RowStore::RemoveAt(std::size_t i) {
    const std::int64_t bookmark = BookmarkAt(i);
    if (keyed) {
        std::vector<std::int64_t>& k = MutableKeys();
        const auto w = static_cast<std::ptrdiff_t>(keyWidth);
        k.erase(k.begin() + static_cast<std::ptrdiff_t>(i) * w, k.begin() + (static_cast<std::ptrdiff_t>(i) + 1) * w);
    } else {
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (RecordsetImpl* c : cursors) {
        if (c->edit == dbEditInProgress && c->editBookmark == bookmark) c->CancelEdit();
        if (c->pos != RecordsetImpl::Pos::On && c->pos != RecordsetImpl::Pos::Deleted) continue;
        if (c->index == i && c->pos == RecordsetImpl::Pos::On) c->pos = RecordsetImpl::Pos::Deleted;
        else if (c->index > i) --c->index;
    }
}

void RowStore::Append(std::int64_t rowid, std::vector<Value> values) {
    if (keyed) {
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
    for (std::size_t k = 0; k < static_cast<std::size_t>(kBatch) * 2 && ids.size() < static_cast<std::size_t>(kBatch); ++k) {
        const std::ptrdiff_t p = static_cast<std::ptrdiff_t>(row) + direction * static_cast<std::ptrdiff_t>(k);
        if (p < 0 || static_cast<std::size_t>(p) >= n) break;
        const std::int64_t id = Key(static_cast<std::size_t>(p), table);
        if (id == kNoRow || t.cache.count(id) || t.frozen.count(id)) continue;
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    if (ids.empty()) return;
    if (t.cache.size() > 16384) t.cache.clear();
    sqlite3_stmt* s = t.fetch.get();
    sqlite3_reset(s);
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
    sqlite3_reset(s);
    if (rc != SQLITE_DONE) ThrowSqlite(c.db, rc, t.fetchSql);
}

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
    s.RemoveAt(row);
    throw Error(err::RecordDeleted, "O registro atual foi excluído.");
}
}  // namespace

Value RowStore::ValueAt(std::size_t row, int column) {
    if (!keyed) return rows[row].values[static_cast<std::size_t>(column)];
    const auto [t, j] = columnSource[static_cast<std::size_t>(column)];
    const std::vector<Value>* v = TableRow(static_cast<std::size_t>(t), row);
    if (!v) {
        if (updatable) RowGone(*this, row);
        return Value();
    }
    return (*v)[static_cast<std::size_t>(j)];
}

void RowStore::RowValues(std::size_t row, std::vector<Value>& out) {
    if (!keyed) {
        out = rows[row].values;
        return;
    }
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

void RowStore::NoteWrite(const TableWatch& w, int op, std::int64_t rowid) {
    if (!keyed || Freezes()) return;
    for (SourceTable& t : tables) {
        if (t.watch != &w) continue;
        t.cache.erase(rowid);
        if (op == SQLITE_DELETE && built) suspects.push_back(rowid);
    }
}

void RowStore::NoteBeforeChange(const TableWatch& w, sqlite3* db, std::int64_t rowid) {
    if (!built) return;
    for (SourceTable& t : tables) {
        if (t.watch != &w || t.frozen.count(rowid)) continue;
        std::vector<Value> v;
        v.reserve(t.fields.size());
        for (const int f : t.fields) {
            sqlite3_value* old = nullptr;
            if (sqlite3_preupdate_old(db, f, &old) != SQLITE_OK || !old) {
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
    pos = Pos::Before;
    index = 0;
    atFirst = true;
}

RowStore& RecordsetImpl::Ready(bool operation) {
    if (operation) conn->LookAtFile();
    store->Ready();
    if (atFirst) {
        atFirst = false;
        pos = store->Size() ? Pos::On : Pos::Before;
        index = 0;
    }
    return *store;
}

std::size_t RecordsetImpl::CurrentIndex() {
    RowStore& s = Ready(false);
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
    RowStore& s = r.Ready(true);
    if (s.Size() == 0) throw Error(err::NoCurrentRecord, "Nenhum registro atual.");
    r.pos = RecordsetImpl::Pos::On;
    r.index = 0;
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
    if (Eof()) throw Error(err::NoCurrentRecord, "Nenhum registro atual.");
    std::size_t next = 0;
    switch (r.pos) {
    case P::Before: next = 0; break;
    case P::On: next = r.index + 1; break;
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
    return r.pos == RecordsetImpl::Pos::On ? static_cast<long>(r.index) : -1;
}

void Recordset::SetAbsolutePosition(long position) {
    RecordsetImpl& r = self();
    r.CancelEdit();
    const RowStore& s = r.Ready(true);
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
    const auto i = s.IndexOfBookmark(b.id);
    if (!i) throw Error(err::InvalidBookmark, "Indicador de registro inválido.");
    r.pos = RecordsetImpl::Pos::On;
    r.index = *i;
}

Bookmark Recordset::LastModified() const {
    RecordsetImpl& r = self();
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
    case Direction::Next:
        return {r.pos == P::Before ? 0
                : r.pos == P::On    ? static_cast<std::ptrdiff_t>(r.index) + 1
                : r.pos == P::Deleted ? static_cast<std::ptrdiff_t>(r.index)
                                      : static_cast<std::ptrdiff_t>(n),
                1};
    case Direction::Previous:
        return {r.pos == P::After ? static_cast<std::ptrdiff_t>(n) - 1
                : (r.pos == P::On || r.pos == P::Deleted) ? static_cast<std::ptrdiff_t>(r.index) - 1
                                                          : -1,
                -1};
    }
    return {0, 1};
}

void Find(RecordsetImpl& r, Direction dir, const std::function<bool(std::size_t)>& matches) {
    r.CancelEdit();
    RowStore& s = *r.store;
    const std::size_t n = s.Size();
    const auto [start, step] = Span(r, dir, n);
    s.direction = static_cast<int>(step);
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
        if (v.type() == Value::Type::Integer) return v.AsLong();
    } else if (v.type() == Value::Type::Text) {
        bool integral = false;
        std::int64_t whole = 0;
        if (!Value::ParseNumber(v.AsText(), d, integral, whole)) return std::nullopt;
        if (integral) return whole;
    } else {
        return std::nullopt;
    }
    if (std::trunc(d) != d || std::fabs(d) > 9.0e18) return std::nullopt;
    return static_cast<std::int64_t>(d);
}

void FindByCriteria(RecordsetImpl& r, Direction dir, std::string_view criteria, const Params& params) {
    RowStore& s = r.Ready(true);
    const Criteria c(criteria, params, [&s](std::string_view name) { return s.FindColumn(name); });
    std::vector<Value> row;
    auto exact = [&](std::size_t i) {
        s.RowValues(i, row);
        return c.Matches(row);
    };
    if (s.keyed) {
        if (const auto eq = c.AsEquality()) {
            const auto [t, j] = s.columnSource[static_cast<std::size_t>(eq->column)];
            const SourceTable& st = s.tables[static_cast<std::size_t>(t)];
            const std::size_t w = s.Width();
            if (st.rowidColumn == eq->column && st.slot >= 0) {
                // A code: the keys say where its row is, without reading a value.
                const std::optional<std::int64_t> id = RowidNamed(eq->value);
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
                Stmt q = conn.Prepare("SELECT _rowid_ FROM " + QuoteId(st.name) + " WHERE " + field +
                                      " = ?1 COLLATE NOCASE OR typeof(" + field + ") NOT IN ('text', 'null')");
                BindAll(conn.db, q.get(), {eq->value});
                std::unordered_set<std::int64_t> candidates;
                int rc;
                while ((rc = sqlite3_step(q.get())) == SQLITE_ROW) candidates.insert(sqlite3_column_int64(q.get(), 0));
                if (rc != SQLITE_DONE) ThrowSqlite(conn.db, rc, "FindFirst");
                for (const auto& f : st.frozen) candidates.insert(f.first);
                Find(r, dir, [&](std::size_t i) {
                    return candidates.count(s.Key(i, static_cast<std::size_t>(t))) != 0 && exact(i);
                });
                return;
            }
        }
    }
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
    r.Ready(true);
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
    r.conn->LookAtFile();
    const RowStore& old = *r.store;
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
    r.changed.assign(s.columns.size(), false);
    for (std::size_t i = 0; i < s.columns.size(); ++i)
        if (s.columns[i].kind == Kind::Bit) r.buffer[i] = Value(false);  // a yes/no field is never Null
    // The new row's counter is known from the start, as the forms read it before saving.
    if (s.counterColumn >= 0) r.buffer[static_cast<std::size_t>(s.counterColumn)] = Value(r.conn->NextKey(s.baseTable));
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
    s.Ready();
    if (r.edit == dbEditNone) throw Error(err::RecordDeleted, "O registro em edição foi excluído.");
    // A copied set whose rows are those of the file keeps them as they are after its own write.
    const bool wasFresh = !s.keyed && s.baseWatch && s.tableVersion == s.baseWatch->version && s.fileEpoch == c.fileEpoch;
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
        std::vector<Value> row;
        if (!s.keyed) {
            if (auto v = s.refetchable ? s.FetchCopied(rowid) : std::nullopt) row = std::move(*v);
            else row = r.buffer;
        }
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
        if (!names.empty()) {
            std::string sql = "UPDATE " + QuoteId(s.baseTable) + " SET ";
            for (std::size_t k = 0; k < names.size(); ++k) sql += (k ? ", " : "") + names[k] + " = ?";
            sql += " WHERE _rowid_ = ?";
            values.push_back(Value(rowid));
            run(sql);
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
        if (s.keyed || s.counterColumn < 0) key = rowid;
        else key = s.rows[*i].values[static_cast<std::size_t>(s.counterColumn)].AsLong();
        r.lastModified = s.BookmarkAt(*i);
    }
    r.CancelEdit();
    if (wasFresh) s.tableVersion = s.baseWatch->version;
    return key;
}

void Recordset::CancelUpdate() {
    RecordsetImpl& r = self();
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
    const std::int64_t rowid = s.RowidAt(at);
    c.BeforeWrite({s.baseTable});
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
