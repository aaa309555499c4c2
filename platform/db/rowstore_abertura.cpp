// Opening a row set: the statement planned as keyed rows (a table, or a table joined to its
// lookups) or copied whole.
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
        if (EqualsNoCase(a->first, base)) std::swap(*a, *b);  // both hold a column here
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
        s.paged = PlanPagedOrder(c, s);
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

}  // namespace trelvanto::db
