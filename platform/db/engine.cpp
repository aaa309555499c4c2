// DBEngine: opening, creating and repairing files.
#include "platform/db/internal.h"
#include "platform/db/sqltext.h"

#include <array>
#include <atomic>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace trelvanto::db {

namespace fs = std::filesystem;

namespace {

// The file must exist in a folder we can reach: 3024 for a missing file, 3043 otherwise.
void CheckReachable(const std::string& p) {
    std::error_code ec;
    const fs::file_status st = fs::status(p, ec);
    if (ec && ec != std::errc::no_such_file_or_directory)
        throw Error(err::DiskOrNetwork, "Não foi possível alcançar o arquivo '" + p + "' (" + ec.message() + ").");
    if (!fs::exists(st)) {
        const fs::path parent = fs::path(p).parent_path();
        std::error_code pe;
        if (parent.empty() || fs::is_directory(parent, pe))
            throw Error(err::FileNotFound, "O arquivo '" + p + "' não foi encontrado.");
        throw Error(err::DiskOrNetwork, "A pasta do arquivo '" + p + "' não existe ou não pode ser alcançada.");
    }
    if (fs::is_directory(st)) throw Error(err::DiskOrNetwork, "'" + p + "' é uma pasta, não um arquivo.");
}

Database Connect(const std::string& p, int flags) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(p.c_str(), &raw, flags, nullptr);
    if (rc != SQLITE_OK) {
        const std::string msg = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        sqlite3_close_v2(raw);
        throw Error(MapSqliteCode(rc, msg), "Não foi possível abrir '" + p + "' (" + msg + ").");
    }
    auto conn = std::make_shared<Connection>();
    conn->db = raw;
    conn->path = p;
    ConfigureConnection(raw);
    conn->WatchWrites();
    // SQLite reads the file lazily; read its header and schema now, so that a file that is not a
    // database (or whose first pages are damaged) is refused when it is opened.
    const int probe = sqlite3_exec(raw, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (probe != SQLITE_OK) ThrowSqlite(raw, probe, p);
    return Database(conn);
}

std::string UniqueSibling(const std::string& p, const char* tag) {
    static std::atomic<unsigned> counter{0};
#ifndef _WIN32
    const long pid = static_cast<long>(::getpid());
#else
    const long pid = 0;
#endif
    for (;;) {
        const std::string candidate =
            p + "." + tag + "-" + std::to_string(pid) + "-" + std::to_string(counter.fetch_add(1));
        std::error_code ec;
        if (!fs::exists(candidate, ec) && !ec) return candidate;
    }
}

void SyncFile(const std::string& p) {
#ifndef _WIN32
    const int fd = ::open(p.c_str(), O_RDONLY);
    if (fd < 0) throw Error(err::DiskOrNetwork, "Não foi possível abrir '" + p + "' para gravar em disco.");
    const int r = ::fsync(fd);
    ::close(fd);
    if (r != 0) throw Error(err::DiskOrNetwork, "Não foi possível gravar '" + p + "' em disco.");
#else
    (void)p;
#endif
}

void SyncFolder(const fs::path& folder) {
#ifndef _WIN32
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#else
    (void)folder;
#endif
}

void RemoveQuietly(const std::string& p) {
    std::error_code ec;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(p + suffix, ec);
}

// Puts `from` in `to`'s place in one step, then makes the rename durable.
void ReplaceFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec)
        throw Error(err::DiskOrNetwork, "Não foi possível pôr '" + from + "' no lugar de '" + to + "' (" +
                                            ec.message() + ").");
    SyncFolder(fs::path(to).parent_path());
}

bool HasSqliteHeader(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::array<char, 16> head{};
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    return in.gcount() == 16 && std::memcmp(head.data(), "SQLite format 3\0", 16) == 0;
}

std::string DatedBackupName(const std::string& p) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifndef _WIN32
    localtime_r(&now, &local);
#else
    localtime_s(&local, &now);
#endif
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string name = p + "." + stamp + ".bak";
    std::error_code ec;
    for (int k = 2; fs::exists(name, ec); ++k) name = p + "." + stamp + "-" + std::to_string(k) + ".bak";
    return name;
}

void CopyFile(const std::string& from, const std::string& to) {
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::none, ec);
    if (ec)
        throw Error(err::DiskOrNetwork, "Não foi possível copiar '" + from + "' para '" + to + "' (" + ec.message() + ").");
    SyncFile(to);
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
    if (sqlite3_prepare_v2(dst, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return false;
    }
    Stmt s(raw);
    return s && sqlite3_step(s.get()) == SQLITE_DONE;
}

// Copies what can be read of `src` into the empty `dst`: tables with their rows, the counters,
// then indexes, triggers and views. A table whose rows stop being readable keeps the rows read
// before the damage.
void Salvage(sqlite3* src, sqlite3* dst) {
    struct Object { std::string type, name, sql; };
    std::vector<Object> objects;
    {
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v2(src,
                                    "SELECT type, name, sql FROM sqlite_master WHERE sql IS NOT NULL AND "
                                    "name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY type <> 'table', rowid",
                                    -1, &raw, nullptr);
        Stmt s(raw);
        if (rc != SQLITE_OK) ThrowSqlite(src, rc, "leitura do esquema");
        while ((rc = sqlite3_step(s.get())) == SQLITE_ROW)
            objects.push_back({ColumnValue(s.get(), 0).AsText(), ColumnValue(s.get(), 1).AsText(),
                               ColumnValue(s.get(), 2).AsText()});
        if (rc != SQLITE_DONE) ThrowSqlite(src, rc, "leitura do esquema");
    }
    for (const Object& o : objects) {
        if (o.type != "table") continue;
        if (!CreateFromSchemaText(dst, o.sql)) continue;
        std::vector<std::string> cols;
        {
            sqlite3_stmt* raw = nullptr;
            if (sqlite3_prepare_v2(src, "SELECT name FROM pragma_table_info(?) ORDER BY cid", -1, &raw, nullptr) != SQLITE_OK) {
                sqlite3_finalize(raw);
                continue;
            }
            Stmt s(raw);
            sqlite3_bind_text(s.get(), 1, o.name.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(s.get()) == SQLITE_ROW) cols.push_back(ColumnValue(s.get(), 0).AsText());
        }
        if (cols.empty()) continue;
        std::string list, marks;
        for (std::size_t i = 0; i < cols.size(); ++i) {
            list += (i ? ", " : "") + QuoteId(cols[i]);
            marks += i ? ", ?" : "?";
        }
        sqlite3_stmt* rawRead = nullptr;
        sqlite3_stmt* rawWrite = nullptr;
        sqlite3_prepare_v2(src, ("SELECT " + list + " FROM " + QuoteId(o.name)).c_str(), -1, &rawRead, nullptr);
        sqlite3_prepare_v2(dst, ("INSERT INTO " + QuoteId(o.name) + " (" + list + ") VALUES (" + marks + ")").c_str(),
                           -1, &rawWrite, nullptr);
        Stmt read(rawRead), write(rawWrite);
        if (!read || !write) continue;
        while (sqlite3_step(read.get()) == SQLITE_ROW) {
            for (int i = 0; i < static_cast<int>(cols.size()); ++i)
                sqlite3_bind_value(write.get(), i + 1, sqlite3_column_value(read.get(), i));
            const int rc = sqlite3_step(write.get());
            sqlite3_reset(write.get());
            if (rc != SQLITE_DONE && (rc & 0xFF) != SQLITE_CONSTRAINT) ThrowSqlite(dst, rc, "cópia de " + o.name);
        }
    }
    // Counters: a code once given is never given again, so keep the highest of both files.
    {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(src, "SELECT name, seq FROM sqlite_sequence", -1, &raw, nullptr) == SQLITE_OK) {
            Stmt s(raw);
            sqlite3_stmt* rawUp = nullptr;
            sqlite3_stmt* rawIns = nullptr;
            sqlite3_prepare_v2(dst, "UPDATE sqlite_sequence SET seq = max(seq, ?1) WHERE name = ?2", -1, &rawUp, nullptr);
            sqlite3_prepare_v2(dst, "INSERT INTO sqlite_sequence (name, seq) SELECT ?2, ?1 WHERE NOT EXISTS "
                                    "(SELECT 1 FROM sqlite_sequence WHERE name = ?2)",
                               -1, &rawIns, nullptr);
            Stmt up(rawUp), ins(rawIns);
            while (up && ins && sqlite3_step(s.get()) == SQLITE_ROW) {
                for (sqlite3_stmt* w : {up.get(), ins.get()}) {
                    sqlite3_bind_value(w, 1, sqlite3_column_value(s.get(), 1));
                    sqlite3_bind_value(w, 2, sqlite3_column_value(s.get(), 0));
                    sqlite3_step(w);
                    sqlite3_reset(w);
                }
            }
        } else {
            sqlite3_finalize(raw);
        }
    }
    for (const Object& o : objects)
        if (o.type != "table") CreateFromSchemaText(dst, o.sql);
}

}  // namespace

Database DBEngine::OpenDatabase(std::string_view path) {
    const std::string p(path);
    CheckReachable(p);
    return Connect(p, SQLITE_OPEN_READWRITE);
}

Database DBEngine::CreateDatabase(std::string_view path, std::string_view /*locale*/, int /*options*/) {
    const std::string p(path);
    std::error_code ec;
    if (fs::exists(p, ec)) throw Error(err::DatabaseExists, "O banco de dados '" + p + "' já existe.");
    const fs::path parent = fs::path(p).parent_path();
    if (!parent.empty() && !fs::is_directory(parent, ec))
        throw Error(err::DiskOrNetwork, "A pasta de '" + p + "' não existe ou não pode ser alcançada.");
    return Connect(p, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

void DBEngine::CreateDatabaseAtomically(std::string_view path, const std::function<void(Database&)>& build,
                                        bool replace) {
    const std::string p(path);
    std::error_code ec;
    if (!replace && fs::exists(p, ec)) throw Error(err::DatabaseExists, "O banco de dados '" + p + "' já existe.");
    const std::string tmp = UniqueSibling(p, "novo");
    try {
        {
            Database d = CreateDatabase(tmp);
            {
                Transaction t(d);
                build(d);
                t.Commit();
            }
            d.Close();
        }
        SyncFile(tmp);
        // A journal left beside the target belongs to the file being replaced; it must never be
        // played back into the new one.
        if (replace) {
            fs::remove(p + "-journal", ec);
            fs::remove(p + "-wal", ec);
        }
        ReplaceFile(tmp, p);
    } catch (...) {
        RemoveQuietly(tmp);
        throw;
    }
}

std::string DBEngine::RepairDatabase(std::string_view path, const std::function<void(Database&)>& complete) {
    const std::string p(path);
    CheckReachable(p);
    if (!HasSqliteHeader(p))
        throw Error(err::Damaged, "O arquivo '" + p + "' não é um banco de dados; ele não foi alterado.");

    const std::string backup = DatedBackupName(p);
    try {
        CopyFile(p, backup);
        for (const char* suffix : {"-journal", "-wal"}) {
            std::error_code ec;
            if (fs::exists(p + suffix, ec)) CopyFile(p + suffix, backup + suffix);
        }
    } catch (...) {
        // A backup cut short (a full disk) would later pass for the file as it was: none is kept,
        // and the file is not touched.
        RemoveQuietly(backup);
        throw;
    }

    const std::string tmp = UniqueSibling(p, "reparo");
    try {
        {
            Database source = Connect(p, SQLITE_OPEN_READWRITE);
            Database dest = CreateDatabase(tmp);
            {
                Transaction t(dest);
                Salvage(source.connection()->db, dest.connection()->db);
                if (complete) complete(dest);
                t.Commit();
            }
            dest.Close();
            source.Close();
        }
        SyncFile(tmp);
        std::error_code ec;
        fs::remove(p + "-journal", ec);
        fs::remove(p + "-wal", ec);
        fs::remove(p + "-shm", ec);
        ReplaceFile(tmp, p);
    } catch (...) {
        RemoveQuietly(tmp);
        throw;
    }
    return backup;
}

}  // namespace trelvanto::db
