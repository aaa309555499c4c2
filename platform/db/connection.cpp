// Connections, statements, errors and transactions.
#include "platform/db/collation.h"
#include "platform/db/internal.h"
#include "platform/db/sqltext.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cctype>
#include <limits>

namespace trelvanto::db {

// ---------------------------------------------------------------- helpers

std::string Lower(std::string_view s) {
    std::string l(s);
    for (char& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return l;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string QuoteId(std::string_view name) {
    std::string q = "\"";
    for (char c : name) {
        q += c;
        if (c == '"') q += '"';
    }
    return q + "\"";
}

int MapSqliteCode(int rc, std::string_view message) {
    switch (rc & 0xFF) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return err::Damaged;
    case SQLITE_FULL: return err::DiskFull;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PROTOCOL:
    case SQLITE_NOLFS: return err::DiskOrNetwork;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH: return err::ReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return err::Locked;
    case SQLITE_CONSTRAINT: return rc == SQLITE_CONSTRAINT_NOTNULL ? err::NullNotAllowed : err::Duplicate;
    case SQLITE_RANGE: return err::InvalidArgument;
    case SQLITE_MISMATCH:
    case SQLITE_TOOBIG: return err::ConversionError;
    case SQLITE_ERROR:
        if (message.find("no such table") != std::string_view::npos) return err::TableNotFound;
        if (message.find("no such column") != std::string_view::npos) return err::UnknownName;
        return err::Syntax;
    default: return err::Other;
    }
}

namespace {
std::atomic<std::string (*)(int)> g_textos{nullptr};

std::string Describe(int number) {
    if (const auto texto = g_textos.load())
        if (std::string t = texto(number); !t.empty()) return t;
    switch (number) {
    case err::Damaged: return "O arquivo não é um banco de dados ou está danificado.";
    case err::DiskOrNetwork: return "Erro de disco ou de rede.";
    case err::DiskFull: return "Não há espaço livre no disco.";
    case err::ReadOnly: return "Não é possível gravar: o banco de dados é somente leitura.";
    case err::Locked: return "O arquivo está bloqueado por outro processo.";
    case err::NullNotAllowed: return "Um campo obrigatório ficou sem valor.";
    case err::Duplicate: return "O registro repete uma chave que não pode se repetir.";
    case err::TableNotFound: return "A tabela citada não existe no banco de dados.";
    case err::UnknownName: return "O comando cita um campo que não existe.";
    case err::Syntax: return "Erro de sintaxe no comando.";
    case err::ConversionError: return "Erro de conversão de tipo de dado.";
    case err::InvalidArgument: return "Argumento inválido.";
    default: return "Erro no banco de dados.";
    }
}
}  // namespace

std::string DescribeNumber(int number) { return Describe(number); }

void DefinirTextosErro(std::string (*texto)(int number)) { g_textos.store(texto); }

int NumberOfFailure(int rc, std::string_view message, int systemError) {
    // SQLite calls a write that found no room a full disk only when it wrote part of it; a
    // write refused whole is an I/O error whose system number tells the same.
    if ((rc & 0xFF) == SQLITE_IOERR && (systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG))
        return err::DiskFull;
    return MapSqliteCode(rc, message);
}

void ThrowSqlite(sqlite3* db, int rc, std::string_view context) {
    const std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    const int number = NumberOfFailure(rc, msg, db ? sqlite3_system_errno(db) : 0);
    std::string text = Describe(number) + " (" + msg + ")";
    if (!context.empty()) text += " [" + std::string(context) + "]";
    throw Error(number, text);
}

void BindAll(sqlite3* db, sqlite3_stmt* s, const Params& params) {
    const int expected = sqlite3_bind_parameter_count(s);
    if (expected != static_cast<int>(params.size()))
        throw Error(err::InvalidArgument, "O comando espera " + std::to_string(expected) +
                                              " valores e recebeu " + std::to_string(params.size()) +
                                              " [" + std::string(sqlite3_sql(s) ? sqlite3_sql(s) : "") + "]");
    for (int i = 0; i < expected; ++i) {
        const Value& v = params[static_cast<std::size_t>(i)];
        int rc = SQLITE_OK;
        switch (v.type()) {
        case Value::Type::Null: rc = sqlite3_bind_null(s, i + 1); break;
        case Value::Type::Integer: rc = sqlite3_bind_int64(s, i + 1, v.AsLong()); break;
        case Value::Type::Double: rc = sqlite3_bind_double(s, i + 1, v.AsDouble()); break;
        case Value::Type::Text: {
            const std::string t = v.AsText();
            rc = sqlite3_bind_text(s, i + 1, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
            break;
        }
        }
        if (rc != SQLITE_OK) ThrowSqlite(db, rc);
    }
}

Value ColumnValue(sqlite3_stmt* s, int i) {
    switch (sqlite3_column_type(s, i)) {
    case SQLITE_INTEGER: return Value(static_cast<std::int64_t>(sqlite3_column_int64(s, i)));
    case SQLITE_FLOAT: return Value(sqlite3_column_double(s, i));
    case SQLITE_NULL: return Value();
    default: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
        return Value(std::string(p ? p : "", static_cast<std::size_t>(sqlite3_column_bytes(s, i))));
    }
    }
}

Value ValueOf(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return Value(static_cast<std::int64_t>(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return Value(sqlite3_value_double(v));
    case SQLITE_NULL: return Value();
    default: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        return Value(std::string(p ? p : "", static_cast<std::size_t>(sqlite3_value_bytes(v))));
    }
    }
}

// ---------------------------------------------------------------- text order and LIKE

namespace {
int CollateFold(void*, int la, const void* a, int lb, const void* b) {
    return CompareText(std::string_view(static_cast<const char*>(a), static_cast<std::size_t>(la)),
                       std::string_view(static_cast<const char*>(b), static_cast<std::size_t>(lb)));
}

void LikeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(ctx);
            return;
        }
    auto text = [&](int i) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(argv[i]));
        return std::string_view(p ? p : "", static_cast<std::size_t>(sqlite3_value_bytes(argv[i])));
    };
    char32_t escape = 0;
    if (argc == 3) {
        const std::string_view e = text(2);
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = static_cast<unsigned char>(e[0]);
    }
    sqlite3_result_int(ctx, Like(text(0), text(1), escape) ? 1 : 0);
}
}  // namespace

void ConfigureConnection(sqlite3* db) {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 3000);
    // The program makes no trigger or view: one found in a file was put there by someone else,
    // and must neither run on the user's saves nor be read in place of a table (a recursive view
    // named like a table hangs every read of it). Schema text may call no function with side
    // effects, and ordinary statements cannot corrupt the file on purpose.
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // A commit in the rollback journal ends by removing the journal; at SQLite's default level
    // that removal is not synced, and a power cut right after a save could bring the journal
    // back and roll the save back. EXTRA syncs the folder once the journal is gone.
    sqlite3_exec(db, "PRAGMA synchronous = EXTRA", nullptr, nullptr, nullptr);
    // The schema's text fields are declared COLLATE NOCASE, so the sqlite3 tool still reads and
    // sorts them (ASCII folding); every connection of the program replaces NOCASE with the
    // database's order, which also folds accents.
    int rc = sqlite3_create_collation(db, "NOCASE", SQLITE_UTF8, nullptr, CollateFold);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                     nullptr, LikeFunction, nullptr, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_create_function(db, "like", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                     nullptr, LikeFunction, nullptr, nullptr);
    if (rc != SQLITE_OK) ThrowSqlite(db, rc, "configuração da conexão");
}

void ReadsDamagedFile(sqlite3* db, bool on) {
    // SQLite's "writable schema" flag also makes it load what parses of a schema and pass over
    // the rest, instead of refusing every statement. The writing half of the flag stays off:
    // in defensive mode the schema table can still not be written, by any statement.
    sqlite3_db_config(db, SQLITE_DBCONFIG_WRITABLE_SCHEMA, on ? 1 : 0, nullptr);
    // Without the check of every cell, a page whose cell pointers point past its end (a
    // damaged page) is read there: past the page, in whatever memory follows it, which differs
    // from run to run; the rows found, and so those a repair keeps, would too. With it, such
    // a page is refused whole, every time.
    if (on) sqlite3_exec(db, "PRAGMA cell_size_check = ON", nullptr, nullptr, nullptr);
}

// ---------------------------------------------------------------- Connection

Connection::~Connection() {
    CloseAll();
}

void Connection::CheckOpen() const {
    if (!db) throw Error(err::ObjectClosed, "O banco de dados está fechado.");
}

Stmt Connection::Prepare(std::string_view sql, bool allowTail) {
    CheckOpen();
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, &tail);
    Stmt s(raw);
    if (rc != SQLITE_OK) ThrowSqlite(db, rc, sql);
    if (!s) throw Error(err::Syntax, "Comando vazio.");
    if (!allowTail && tail &&
        sqltext::HasTrailingStatement(std::string_view(tail, static_cast<std::size_t>(sql.data() + sql.size() - tail))))
        throw Error(err::Syntax, "Só um comando por vez: \"" + std::string(sql) + "\".");
    return s;
}

void Connection::LookAtFile() {
    if (!db) return;
    const auto now = std::chrono::steady_clock::now();
    // A program that writes the same file is seen by the next operation that starts a few
    // milliseconds after the last look: a loop over thousands of rows looks a handful of times.
    // A transaction looks too: until its first read another connection can still commit.
    if (dataVersion >= 0 && now - lastLook < std::chrono::milliseconds(10)) return;
    lastLook = now;
    if (!dataVersionStmt) dataVersionStmt = Prepare("PRAGMA data_version");
    int version = dataVersion;
    if (sqlite3_step(dataVersionStmt.get()) == SQLITE_ROW) version = sqlite3_column_int(dataVersionStmt.get(), 0);
    sqlite3_reset(dataVersionStmt.get());
    if (dataVersion >= 0 && version != dataVersion) ++fileEpoch;
    dataVersion = version;
}

TableWatch& Connection::WatchOf(std::string_view table) {
    std::string l = Lower(table);
    auto it = watches.find(l);
    if (it == watches.end()) {
        it = watches.emplace(l, TableWatch{}).first;
        it->second.lower = std::move(l);
    }
    return it->second;
}

TableWatch* Connection::WatchOfHook(const char* table) {
    // The hooks run for every row written; SQLite hands the same name pointer for a table.
    if (table == lastWatchName && lastWatch && EqualsNoCase(lastWatch->lower, table)) return lastWatch;
    TableWatch& w = WatchOf(table);
    lastWatchName = table;
    lastWatch = &w;
    return &w;
}

const TableMeta& Connection::MetaOf(const std::string& table) {
    const std::string l = Lower(table);
    if (const auto it = tableMeta.find(l); it != tableMeta.end()) return it->second;
    TableMeta m;
    Stmt s = Prepare("SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid");
    BindAll(db, s.get(), {Value(table)});
    int keys = 0, keyField = -1;
    std::string keyType;
    while (sqlite3_step(s.get()) == SQLITE_ROW) {
        if (sqlite3_column_int(s.get(), 2) > 0) {
            ++keys;
            keyField = static_cast<int>(m.fields.size());
            keyType = ColumnValue(s.get(), 1).AsText();
        }
        m.fields.push_back(ColumnValue(s.get(), 0).AsText());
    }
    if (keys == 1 && EqualsNoCase(keyType, "INTEGER")) m.rowidField = keyField;
    return tableMeta.emplace(l, std::move(m)).first->second;
}

void Connection::BeforeWrite(const std::vector<std::string>& tables) {
    for (const std::string& t : tables) {
        const auto it = watches.find(Lower(t));
        if (it == watches.end()) continue;
        // Building may open nothing and close nothing, but copy the list all the same.
        const std::vector<RowStore*> leitores = it->second.stores;
        for (RowStore* s : leitores)
            if (s->keyed && !s->built) s->Build(true);
    }
}

namespace {
void OnRowWritten(void* self, int op, const char*, const char* table, sqlite3_int64 rowid) {
    auto* c = static_cast<Connection*>(self);
    ++c->rowsWritten;
    TableWatch* w = c->WatchOfHook(table);
    ++w->version;
    for (RowStore* s : w->stores) s->NoteWrite(*w, op, rowid);
}

void OnBeforeChange(void* self, sqlite3* db, int op, const char* schema, const char* table, sqlite3_int64 rowid,
                    sqlite3_int64) {
    if (op == SQLITE_INSERT || !schema || std::string_view(schema) != "main") return;
    auto* c = static_cast<Connection*>(self);
    TableWatch* w = c->WatchOfHook(table);
    for (RowStore* s : w->stores)
        if (s->Freezes()) s->NoteBeforeChange(*w, db, rowid);
}

// What a statement writes, collected while it is prepared: the tables of its rows, and whether
// it changes the schema.
struct Escritas {
    std::vector<std::string> tabelas;
    std::vector<std::string> inseridas;  // the tables a row is added to
    bool esquema = false;
};
int CollectWrites(void* out, int action, const char* a, const char*, const char*, const char*) {
    auto* e = static_cast<Escritas*>(out);
    switch (action) {
    case SQLITE_INSERT:
        if (a) e->inseridas.emplace_back(a);
        [[fallthrough]];
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
        if (a) e->tabelas.emplace_back(a);
        break;
    case SQLITE_CREATE_TABLE:
    case SQLITE_DROP_TABLE:
    case SQLITE_ALTER_TABLE:
    case SQLITE_CREATE_INDEX:
    case SQLITE_DROP_INDEX:
        e->esquema = true;
        break;
    default: break;
    }
    return SQLITE_OK;
}
}  // namespace

void Connection::WatchWrites() {
    sqlite3_update_hook(db, OnRowWritten, this);
    // With this hook set SQLite also reports every row of a DELETE without WHERE.
    sqlite3_preupdate_hook(db, OnBeforeChange, this);
}

void Connection::Prune() {
    std::erase_if(recordsets, [](const std::weak_ptr<RecordsetImpl>& w) {
        const auto p = w.lock();
        return !p || p->closed;
    });
    std::erase_if(stores, [](const std::weak_ptr<RowStore>& w) { return w.expired(); });
}

void Connection::ReloadStores() {
    Prune();
    ++rollbacks;
    keyCache.clear();
    const auto open = stores;
    for (const auto& w : open)
        if (const auto s = w.lock()) s->Reload();
}

void Connection::ForgetTransaction() {
    level = 0;
    pending.clear();
    ReloadStores();
}

void Connection::NoteErrorInTransaction() {
    if (db && level > 0 && sqlite3_get_autocommit(db)) ForgetTransaction();
}

void Connection::CloseAll() {
    Prune();
    const auto open = recordsets;
    for (const auto& w : open)
        if (const auto r = w.lock()) {
            r->CancelEdit();
            r->Detach();
            r->closed = true;
        }
    recordsets.clear();
    stores.clear();
    keyCache.clear();
    dataVersionStmt.reset();
    lastWatchName = nullptr;
    lastWatch = nullptr;
    if (db) {
        sqlite3_update_hook(db, nullptr, nullptr);
        sqlite3_preupdate_hook(db, nullptr, nullptr);
        sqlite3_close_v2(db);
        db = nullptr;
    }
    level = 0;
    pending.clear();
}

namespace {

// Codes are Long fields, as every whole number the program stores: the last a counter can give
// is the largest 32-bit value, past which the program would read a code as another.
constexpr std::int64_t kUltimoCodigo = std::numeric_limits<std::int32_t>::max();

std::string CounterSpent(const std::string& table) {
    return "O contador da tabela '" + table + "' chegou ao último código; não há código para um registro novo.";
}

}  // namespace

std::int64_t Connection::NextKey(const std::string& table) {
    std::int64_t next = 0;
    {
        Stmt s = Prepare("SELECT max(_rowid_) FROM " + QuoteId(table));
        if (sqlite3_step(s.get()) == SQLITE_ROW) next = sqlite3_column_int64(s.get(), 0);
    }
    sqlite3_stmt* raw = nullptr;
    // sqlite_sequence exists once a table with a counter has been created.
    if (sqlite3_prepare_v2(db, "SELECT seq FROM sqlite_sequence WHERE name = ?", -1, &raw, nullptr) == SQLITE_OK) {
        Stmt s(raw);
        sqlite3_bind_text(s.get(), 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(s.get()) == SQLITE_ROW) next = std::max<std::int64_t>(next, sqlite3_column_int64(s.get(), 0));
    } else {
        sqlite3_finalize(raw);
    }
    // A counter at the last code there is has nothing left to give: the next one must not wrap
    // around to the first negative code and, at the save after, repeat it.
    if (next >= kUltimoCodigo) throw Error(err::Overflow, CounterSpent(table));
    return next + 1;
}

void Connection::RefuseSpentCounters(const std::vector<std::string>& tables) {
    if (tables.empty()) return;
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_sequence WHERE name = ?1 COLLATE NOCASE AND seq >= ?2", -1, &raw,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);  // no table with a counter yet
        return;
    }
    Stmt s(raw);
    for (const std::string& t : tables) {
        sqlite3_reset(s.get());
        sqlite3_bind_text(s.get(), 1, t.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(s.get(), 2, kUltimoCodigo);
        if (sqlite3_step(s.get()) == SQLITE_ROW) throw Error(err::Overflow, CounterSpent(t));
    }
}

// ---------------------------------------------------------------- Database

Connection& Database::self() const {
    if (!conn_ || !conn_->db) throw Error(err::ObjectClosed, "O banco de dados está fechado.");
    return *conn_;
}

bool Database::IsOpen() const { return conn_ && conn_->db; }

std::string Database::Name() const { return conn_ ? conn_->path : std::string(); }

long long Database::Execute(std::string_view statement, const Params& params) {
    Connection& c = self();
    const std::vector<sqltext::Token> toks = sqltext::Tokenize(statement);
    static const char* const kTxWords[] = {"BEGIN", "COMMIT", "END", "ROLLBACK", "SAVEPOINT", "RELEASE"};
    if (!toks.empty())
        for (const char* w : kTxWords)
            if (sqltext::IsKeyword(toks[0], w))
                throw Error(err::InvalidOperation, "Use BeginTrans, CommitTrans e Rollback para as transações.");
    const std::string sql = sqltext::Adapt(statement);
    Escritas escritas;
    const std::vector<std::string>& written = escritas.tabelas;
    sqlite3_set_authorizer(c.db, CollectWrites, &escritas);
    Stmt s;
    try {
        s = c.Prepare(sql);
    } catch (...) {
        sqlite3_set_authorizer(c.db, nullptr, nullptr);
        throw;
    }
    sqlite3_set_authorizer(c.db, nullptr, nullptr);
    if (sqlite3_column_count(s.get()) > 0 && sqlite3_stmt_readonly(s.get()))
        throw Error(err::SelectInExecute, "Execute não roda consultas que devolvem registros: \"" + sql + "\".");
    BindAll(c.db, s.get(), params);
    c.RefuseSpentCounters(escritas.inseridas);
    c.BeforeWrite(written);
    if (escritas.esquema) {
        // The fields of a table are read again after its definition changes.
        c.tableMeta.clear();
        c.metaCache.clear();
    }
    // "DELETE FROM T" empties T at once unless every row must be reported before it goes; only
    // a read-only row set over T needs that (to keep the values it was opened with).
    TableWatch* esvaziada = nullptr;
    {
        std::size_t n = toks.size();
        while (n > 0 && toks[n - 1].kind == sqltext::Token::Symbol && toks[n - 1].text == ";") --n;
        std::size_t k = 1;
        if (n > 1 && toks[1].kind == sqltext::Token::Symbol && toks[1].text == "*") ++k;
        if (n == k + 2 && sqltext::IsKeyword(toks[0], "DELETE") && sqltext::IsKeyword(toks[k], "FROM") &&
            (toks[k + 1].kind == sqltext::Token::Word || toks[k + 1].kind == sqltext::Token::Quoted) &&
            written.size() == 1) {
            TableWatch& w = c.WatchOf(written.front());
            if (std::none_of(w.stores.begin(), w.stores.end(), [](const RowStore* r) { return r->Freezes(); }))
                esvaziada = &w;
        }
    }
    if (esvaziada) sqlite3_preupdate_hook(c.db, nullptr, nullptr);
    const std::uint64_t seen = c.rowsWritten;
    const sqlite3_int64 before = sqlite3_total_changes64(c.db);
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    }
    if (esvaziada) sqlite3_preupdate_hook(c.db, OnBeforeChange, &c);
    if (sqlite3_total_changes64(c.db) != before && c.rowsWritten == seen) {
        if (esvaziada) {
            // The table was emptied without a report per row: its row sets check their rows.
            ++esvaziada->version;
            for (RowStore* r : esvaziada->stores) r->fileEpoch = 0;
        } else {
            // Rows changed that the hooks did not see: every row set checks its rows.
            ++c.fileEpoch;
        }
    }
    if (rc != SQLITE_DONE) {
        const std::string msg = sqlite3_errmsg(c.db);
        s.reset();
        c.NoteErrorInTransaction();
        const int number = MapSqliteCode(rc, msg);
        throw Error(number, Describe(number) + " (" + msg + ") [" + sql + "]");
    }
    return sqlite3_changes64(c.db);
}

Recordset Database::OpenRecordset(std::string_view source, RecordsetType type, const Params& params) {
    Connection& c = self();
    c.LookAtFile();
    auto impl = std::make_shared<RecordsetImpl>();
    impl->conn = conn_;
    impl->Attach(c.OpenStore(source, type, params));
    impl->PositionFirst();
    c.Prune();
    c.recordsets.push_back(impl);
    return Recordset(impl);
}

Recordsets Database::GetRecordsets() const {
    self();
    return Recordsets(conn_);
}

bool Database::TableExists(std::string_view table) const {
    Connection& c = self();
    Stmt s = c.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE");
    BindAll(c.db, s.get(), {Value(table)});
    const int rc = sqlite3_step(s.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) ThrowSqlite(c.db, rc);
    return rc == SQLITE_ROW;
}

std::vector<std::string> Database::TableFields(std::string_view table) const {
    Connection& c = self();
    Stmt s = c.Prepare("SELECT name FROM pragma_table_info(?) ORDER BY cid");
    BindAll(c.db, s.get(), {Value(table)});
    std::vector<std::string> names;
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) names.push_back(ColumnValue(s.get(), 0).AsText());
    if (rc != SQLITE_DONE) ThrowSqlite(c.db, rc);
    return names;
}

void Database::BeginTrans() {
    Connection& c = self();
    const std::string name = "trelvanto_" + std::to_string(c.level + 1);
    const int rc = sqlite3_exec(c.db, ("SAVEPOINT " + name).c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) ThrowSqlite(c.db, rc, "BeginTrans");
    ++c.level;
    c.pending.emplace_back();
}

void Database::CommitTrans() {
    Connection& c = self();
    if (c.level == 0) throw Error(err::NoTransaction, "CommitTrans sem BeginTrans.");
    if (sqlite3_get_autocommit(c.db)) {
        c.ForgetTransaction();
        throw Error(err::NoTransaction,
                    "A transação já tinha sido desfeita pelo banco de dados depois de um erro; nada foi gravado.");
    }
    const std::string name = "trelvanto_" + std::to_string(c.level);
    const int rc = sqlite3_exec(c.db, ("RELEASE " + name).c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        const std::string msg = sqlite3_errmsg(c.db);
        c.NoteErrorInTransaction();
        const int number = MapSqliteCode(rc, msg);
        throw Error(number, Describe(number) + " (" + msg + ") [CommitTrans]");
    }
    std::vector<std::function<void()>> done = std::move(c.pending.back());
    c.pending.pop_back();
    --c.level;
    if (c.level > 0) {
        auto& parent = c.pending.back();
        parent.insert(parent.end(), std::make_move_iterator(done.begin()), std::make_move_iterator(done.end()));
        return;
    }
    for (auto& action : done) action();
}

void Database::Rollback() {
    Connection& c = self();
    if (c.level == 0) throw Error(err::NoTransaction, "Rollback sem BeginTrans.");
    if (sqlite3_get_autocommit(c.db)) {
        c.ForgetTransaction();
        return;
    }
    const std::string name = "trelvanto_" + std::to_string(c.level);
    const int rc = sqlite3_exec(c.db, ("ROLLBACK TO " + name + "; RELEASE " + name).c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        c.NoteErrorInTransaction();
        ThrowSqlite(c.db, rc, "Rollback");
    }
    c.pending.pop_back();
    --c.level;
    c.ReloadStores();
}

int Database::TransactionLevel() const { return conn_ ? conn_->level : 0; }

void Database::OnCommit(std::function<void()> action) {
    Connection& c = self();
    if (c.level == 0) {
        action();
        return;
    }
    c.pending.back().push_back(std::move(action));
}

void Database::Close() {
    if (conn_) conn_->CloseAll();
}

int Recordsets::Count() const {
    conn_->Prune();
    return static_cast<int>(conn_->recordsets.size());
}

Recordset Recordsets::Item(int index) const {
    conn_->Prune();
    if (index < 0 || index >= static_cast<int>(conn_->recordsets.size()))
        throw Error(err::ItemNotFound, "Não há o conjunto de registros de número " + std::to_string(index) + ".");
    return Recordset(conn_->recordsets[static_cast<std::size_t>(index)].lock());
}

// ---------------------------------------------------------------- Transaction

Transaction::Transaction(Database db) : db_(std::move(db)) {
    db_.BeginTrans();
    level_ = db_.TransactionLevel();
    active_ = true;
}

// True while the level this object began is still open (an error may have made the engine
// undo the whole transaction under it).
bool Transaction::StillOpen() const { return active_ && db_.IsOpen() && db_.TransactionLevel() >= level_; }

Transaction::~Transaction() {
    if (!StillOpen()) return;
    try {
        db_.Rollback();
    } catch (...) {
        // Unwinding already: the engine undoes an unfinished transaction in any case.
    }
}

void Transaction::Commit() {
    if (!StillOpen()) throw Error(err::NoTransaction, "A transação já terminou.");
    try {
        db_.CommitTrans();
        active_ = false;
    } catch (...) {
        if (!StillOpen()) active_ = false;
        throw;
    }
}

void Transaction::Rollback() {
    if (!StillOpen()) throw Error(err::NoTransaction, "A transação já terminou.");
    active_ = false;
    db_.Rollback();
}

}  // namespace trelvanto::db
