// DBEngine: opening, creating and repairing files.
#include "platform/arquivos/duravel.h"
#include "platform/db/internal.h"
#include "platform/db/paginas.h"
#include "platform/db/salvamento_lado.h"
#include "platform/db/sqltext.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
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

// SQLite counts every allocation under one lock for its memory statistics, which nothing here
// reads; without the count, a repair's second thread does not queue behind the first at each
// allocation. Only possible before the library starts, that is before the first file opens.
void SetUpLibrary() {
    static const bool once = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    (void)once;
}

// `esquemaIlegivel`: the connection of a repair, which must read the tables of a file whose
// schema holds entries that do not parse (see ReadsDamagedFile).
Database Connect(const std::string& p, int flags, bool esquemaIlegivel = false) {
    SetUpLibrary();
    sqlite3* raw = nullptr;
    // A connection is used by one thread at a time: SQLite need not lock at every call.
    const int rc = sqlite3_open_v2(p.c_str(), &raw, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const std::string msg = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        sqlite3_close_v2(raw);
        throw Error(MapSqliteCode(rc, msg), "Não foi possível abrir '" + p + "' (" + msg + ").");
    }
    auto conn = std::make_shared<Connection>();
    conn->db = raw;
    conn->path = p;
    ConfigureConnection(raw);
    if (esquemaIlegivel) ReadsDamagedFile(raw, true);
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

// The number of a file operation the system refused: a disk without room (or a file that may
// not grow) is told as such, anything else is a disk or network error.
int NumberOfSystemError(int numero) {
    return numero == ENOSPC || numero == EDQUOT || numero == EFBIG ? err::DiskFull : err::DiskOrNetwork;
}

void SyncFile(const std::string& p) {
    int numero = 0;
    if (!arquivos::SincronizarArquivo(p, &numero))
        throw Error(NumberOfSystemError(numero), "Não foi possível gravar '" + p + "' em disco (" +
                                                     std::generic_category().message(numero) + ").");
}

void RemoveQuietly(const std::string& p) {
    std::error_code ec;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(p + suffix, ec);
}

// Puts `from`, complete, in `to`'s place: on disk first, then the rename, then the folder. It
// takes the mode and group of the file it replaces (or of `model` when `to` is a new name).
void ReplaceFile(const std::string& from, const std::string& to, const std::string& model = {}) {
    int numero = 0;
    if (!arquivos::SubstituirArquivo(from, to, &numero, model))
        throw Error(NumberOfSystemError(numero), "Não foi possível pôr '" + from + "' no lugar de '" + to + "' (" +
                                                     std::generic_category().message(numero) + ").");
}

bool HasSqliteHeader(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::array<char, 16> head{};
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    return in.gcount() == 16 && std::memcmp(head.data(), "SQLite format 3\0", 16) == 0;
}

std::string DatedBackupName(const std::string& p) { return DatedName(p, ".bak"); }

// Hands a file being written to the disk as it grows, on a thread of its own: a repair writes
// an office's 100 MB, and waiting for all of it at the end (it must be on disk before it takes
// the damaged file's place) cost a few tenths of a second after the work was done.
class Flusher {
public:
    explicit Flusher(const std::string& path) {
#ifndef _WIN32
        thread_ = std::thread([this, path] { Run(path); });
#else
        (void)path;
#endif
    }
    ~Flusher() { Stop(); }
    Flusher(const Flusher&) = delete;
    Flusher& operator=(const Flusher&) = delete;

    void Stop() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

private:
    void Run(const std::string& path) {
#ifndef _WIN32
        const int fd = ::open(path.c_str(), O_RDONLY);
        if (fd < 0) return;  // the final sync reports what is wrong
        std::unique_lock<std::mutex> lock(mutex_);
        while (!stop_) {
            lock.unlock();
            ::fdatasync(fd);
            lock.lock();
            wake_.wait_for(lock, std::chrono::milliseconds(100), [this] { return stop_; });
        }
        ::close(fd);
#else
        (void)path;
#endif
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};

// Copies `from` to the new file `to` and puts it on disk. Written here rather than by
// std::filesystem, which tells a write refused for want of room as a bare I/O error.
void CopyFile(const std::string& from, const std::string& to) {
    const auto fail = [&](int numero) {
        throw Error(NumberOfSystemError(numero), "Não foi possível copiar '" + from + "' para '" + to + "' (" +
                                                     std::generic_category().message(numero) + ").");
    };
#ifndef _WIN32
    struct Fd {
        int fd;
        ~Fd() {
            if (fd >= 0) ::close(fd);
        }
    };
    const Fd in{::open(from.c_str(), O_RDONLY | O_CLOEXEC)};
    if (in.fd < 0) fail(errno);
    const Fd out{::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644)};
    if (out.fd < 0) fail(errno);
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t n = ::read(in.fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(errno);
        if (n == 0) break;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out.fd, buffer.data() + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) fail(errno);
            done += w;
        }
    }
#else
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::none, ec);
    if (ec) fail(ec.value());
#endif
    SyncFile(to);
}

// Whether a file keeps its saves in a rollback journal (header bytes 18 and 19 both 1): such a
// file is written only inside a write transaction, which a repair never opens on it.
bool JournalledFile(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::array<unsigned char, 20> head{};
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    return in.gcount() == 20 && head[18] == 1 && head[19] == 1;
}

// Whether two files hold the same bytes.
bool SameBytes(const std::string& a, const std::string& b) {
    std::error_code ea, eb;
    const auto na = fs::file_size(a, ea), nb = fs::file_size(b, eb);
    if (ea || eb || na != nb) return false;
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    std::vector<char> ba(1 << 20), bb(1 << 20);
    while (fa && fb) {
        fa.read(ba.data(), static_cast<std::streamsize>(ba.size()));
        fb.read(bb.data(), static_cast<std::streamsize>(bb.size()));
        if (fa.gcount() != fb.gcount() ||
            std::memcmp(ba.data(), bb.data(), static_cast<std::size_t>(fa.gcount())) != 0)
            return false;
    }
    return fa.eof() && fb.eof();
}

// Whether `name` is one DatedBackupName gives `base`: "<base>.YYYYMMDD-HHMMSS[-k].bak".
bool IsDatedBackupOf(const std::string& name, const std::string& base) {
    const std::string prefix = base + ".", suffix = ".bak";
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    const std::string stamp = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    if (stamp.size() < 15 || stamp[8] != '-') return false;
    for (std::size_t i = 0; i < stamp.size(); ++i) {
        if (i == 8) continue;
        if (i == 15) {
            if (stamp[i] != '-' || stamp.size() == 16) return false;
            continue;
        }
        if (stamp[i] < '0' || stamp[i] > '9') return false;
    }
    return true;
}

// A backup of `p` as it is now, left by a repair that was killed before it replaced the file:
// the very file under a second name, or a copy with the same bytes and the same journal. A
// repair started again keeps that one instead of adding a name at every start (on a folder that
// takes no second names, another copy of an office's 100 MB each time).
std::optional<std::string> LeftBackup(const std::string& p) {
    const fs::path path(p);
    const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    const std::string base = path.filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!IsDatedBackupOf(it->path().filename().string(), base)) continue;
        const std::string b = it->path().string();
        bool same = true;
        for (const char* suffix : {"-journal", "-wal"}) {
            std::error_code e1, e2;
            const bool mine = fs::exists(p + suffix, e1), theirs = fs::exists(b + suffix, e2);
            // A journal the backup kept and the file no longer has is one the killed repair
            // removed just before it would have renamed the new file: SQLite had not played it
            // back (the file has the backup's very bytes), so the backup is still the file as it
            // was, journal and all.
            if ((mine && !theirs) || (mine && !SameBytes(p + suffix, b + suffix))) same = false;
        }
        std::error_code e3;
        if (same && (fs::equivalent(p, b, e3) || SameBytes(p, b))) return b;
    }
    return std::nullopt;
}

// Makes the backup of a file about to be repaired: the file as it is, byte for byte, with its
// journal if one is left. Without a journal the repair only reads the file, and the new file
// later takes the old name alone; so the backup is the very file under a second name, which
// costs nothing, where copying an office's 100 MB and making the copy durable cost a few tenths
// of a second. A folder that takes no second names (and a file with a journal, which opening it
// plays back into the file) gets a copy: made under a work name that the next start sweeps
// away, put on disk, and only then given the backup's name, so that a copy cut short (a kill,
// a power cut) never stands under that name beside the good one.
void BackUp(const std::string& p, const std::string& backup) {
    std::error_code ec;
    const bool journal = fs::exists(p + "-journal", ec) || fs::exists(p + "-wal", ec);
#ifndef _WIN32
    if (!journal && JournalledFile(p) && ::link(p.c_str(), backup.c_str()) == 0) {
        arquivos::SincronizarPastaDe(backup);
        return;
    }
#endif
    const std::string work = UniqueSibling(p, "reparo");
    try {
        CopyFile(p, work);
        std::vector<std::string> journals;
        for (const char* suffix : {"-journal", "-wal"})
            if (fs::exists(p + suffix, ec)) {
                CopyFile(p + suffix, work + suffix);
                journals.push_back(suffix);
            }
        // The journal takes its name first: a backup never stands without the journal that
        // belongs to it. Each takes the mode and group of the one it stands for.
        for (const std::string& suffix : journals) ReplaceFile(work + suffix, backup + suffix, p + suffix);
        ReplaceFile(work, backup, p);
    } catch (...) {
        RemoveQuietly(work);
        throw;
    }
}

// Writes the pages of a write-ahead log beside the file `p` that `db` reads into the file, and
// empties the log: the repair reads the file's pages as they lie on disk. A log another program
// still reads from cannot be emptied, and the repair is refused until it has finished.
void BringLogIn(sqlite3* db, const std::string& p) {
    Stmt mode = PrepareOrNull(db, "PRAGMA journal_mode");
    if (!mode || sqlite3_step(mode.get()) != SQLITE_ROW || Lower(ColumnValue(mode.get(), 0).AsText()) != "wal") return;
    mode.reset();
    Stmt s = PrepareOrNull(db, "PRAGMA wal_checkpoint(TRUNCATE)");
    const int rc = s ? sqlite3_step(s.get()) : sqlite3_errcode(db);
    if (rc != SQLITE_ROW) ThrowSqlite(db, rc == SQLITE_OK ? SQLITE_ERROR : rc, p);
    if (sqlite3_column_int(s.get(), 0) != 0 || sqlite3_column_int(s.get(), 1) != sqlite3_column_int(s.get(), 2))
        throw Error(err::Locked, "O registro de escrita ao lado de '" + p + "' está em uso por outro programa.");
}

// Keeps other programs from writing the file `p` that `db` reads, until `db` is closed: a write
// transaction left open, which takes SQLite's reserved lock (another program may read the file,
// but never begin a write). A file that cannot be written at all (read-only) is held by a read.
// A file another program is writing is refused: its save must finish first.
void Hold(sqlite3* db, const std::string& p) {
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if ((rc & 0xFF) == SQLITE_READONLY) {
        rc = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) ThrowSqlite(db, rc, p);
}

}  // namespace

std::string DatedName(const std::string& p, const std::string& suffix) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifndef _WIN32
    localtime_r(&now, &local);
#else
    localtime_s(&local, &now);
#endif
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string name = p + "." + stamp + suffix;
    std::error_code ec;
    for (int k = 2; fs::exists(name, ec); ++k) name = p + "." + stamp + "-" + std::to_string(k) + suffix;
    return name;
}

Database DBEngine::OpenDatabase(std::string_view path) {
    const std::string p(path);
    CheckReachable(p);
    SetAsideForeignJournal(p);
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
    RepairOptions options;
    if (complete) options.complete = [&complete](Database& d, const RepairReport&) { complete(d); };
    return Repair(path, options).backup;
}

RepairReport DBEngine::Repair(std::string_view path, const RepairOptions& options) {
    const std::string p(path);
    CheckReachable(p);
    if (!HasSqliteHeader(p))
        throw Error(err::Damaged, "O arquivo '" + p + "' não é um banco de dados; ele não foi alterado.");
    // A journal that would make SQLite delete a file elsewhere is put aside, never played back:
    // the repair reads the file as it stands.
    SetAsideForeignJournal(p);

    RepairReport report;
    try {
        if (std::optional<std::string> left = LeftBackup(p)) {
            report.backup = *left;
        } else {
            report.backup = DatedBackupName(p);
            BackUp(p, report.backup);
        }
    } catch (...) {
        // A backup cut short (a full disk) would later pass for the file as it was: none is kept,
        // and the file is not touched.
        RemoveQuietly(report.backup);
        throw;
    }

    const std::string tmp = UniqueSibling(p, "reparo");
    bool replaced = false;
    try {
        // Both read the damaged file (the new one has it attached): a schema entry of it that
        // does not parse (a text cut short, a function the program does not offer) must not
        // keep them from its tables. Such an entry is left behind like any foreign object.
        Database source = Connect(p, SQLITE_OPEN_READWRITE, true);
        // A file another tool turned to write-ahead logging may keep its latest pages in the log
        // beside it: they go into the file first (the backup, a copy then, keeps the log too).
        BringLogIn(source.connection()->db, p);
        // The file's pages as they lie on disk, read through one descriptor that stays open
        // until the hold below has ended: closing any descriptor of a file drops every lock this
        // process holds on it, the hold's among them.
        const PageFile pages(p);
        // From here until the new file has taken its name, no other program may write the
        // file: a save it made meanwhile would go into the file being replaced and be lost
        // with it. Readers (this repair's own connections among them) still read it.
        Hold(source.connection()->db, p);
        {
            Database dest = Connect(tmp, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, true);
            Flusher flusher(tmp);
            sqlite3* novo = dest.connection()->db;
            // The new file keeps the damaged one's text encoding: the copies read it attached, and
            // SQLite attaches only files of one encoding.
            UseEncoding(novo, EncodingOf(source.connection()->db));
            // The new file is written in one go and made durable once it is complete; if the
            // repair stops, it is thrown away. Copies inside it undo themselves (in memory).
            Exec(novo, "PRAGMA journal_mode = MEMORY");
            Exec(novo, "PRAGMA synchronous = OFF");
            // The new file is written once, then its indexes are built over it: a page cache of
            // some megabytes keeps SQLite from spilling and reading pages back meanwhile.
            Exec(novo, "PRAGMA cache_size = -32768");
            // The program's indexes are built over the rows at the end; their sort may use a few
            // threads of its own.
            Exec(novo, "PRAGMA threads = 4");
            // The damaged file, attached, is what the copies read.
            Attach(novo, p, kOrigem);
            // Each copy is a transaction of its own: a read that meets the damage leaves the
            // damaged file's side of a transaction unusable, and it must not take the new
            // file's rows with it.
            if (options.prepare) {
                Transaction t(dest);
                options.prepare(dest);
                t.Commit();
            }
            // Nothing reads the new file while the rows go in: the hooks that follow every row
            // written for the row sets would only slow the copy down.
            sqlite3_update_hook(novo, nullptr, nullptr);
            sqlite3_preupdate_hook(novo, nullptr, nullptr);
            Salvage(source.connection()->db, pages, novo, static_cast<bool>(options.prepare), UniqueSibling(p, "reparo"),
                    report);
            dest.connection()->WatchWrites();
            ++dest.connection()->fileEpoch;
            Exec(novo, (std::string("DETACH DATABASE ") + QuoteId(kOrigem)).c_str());
            // From here on the connection reads its own file only, which must parse in full.
            ReadsDamagedFile(novo, false);
            if (options.complete) {
                Transaction t(dest);
                options.complete(dest, report);
                t.Commit();
            }
            flusher.Stop();
            dest.Close();
        }
        SyncFile(tmp);
        // What lies beside the file now is no save in progress (no other program can write
        // it): a journal SQLite left as no journal to play back. It must not be taken for the
        // new file's.
        std::error_code ec;
        fs::remove(p + "-journal", ec);
        fs::remove(p + "-wal", ec);
        fs::remove(p + "-shm", ec);
        ReplaceFile(tmp, p);
        replaced = true;
        // The hold ends with the connection, the new file in place.
        source.Close();
    } catch (...) {
        RemoveQuietly(tmp);
        // The file was not replaced, so it is still the original: a copy of it is no backup, and
        // a file refused at every start must not gather one copy per start.
        if (!replaced) RemoveQuietly(report.backup);
        throw;
    }
    return report;
}

void DBEngine::RemoveLeftovers(std::string_view path) {
    const fs::path p{std::string(path)};
    const std::string base = p.filename().string();
    const fs::path folder = p.parent_path().empty() ? fs::path(".") : p.parent_path();
    std::error_code ec;
    std::vector<fs::path> doomed;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        for (const char* tag : {".novo-", ".reparo-"}) {
            const std::string prefix = base + tag;
            if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
            std::string rest = name.substr(prefix.size());
            for (const char* suffix : {"-journal", "-wal", "-shm"}) {
                const std::string sfx(suffix);
                if (rest.size() > sfx.size() && rest.compare(rest.size() - sfx.size(), sfx.size(), sfx) == 0) {
                    rest.resize(rest.size() - sfx.size());
                    break;
                }
            }
            // What UniqueSibling makes: "<pid>-<n>".
            const std::size_t dash = rest.find('-');
            const auto digits = [](const std::string& d) {
                return !d.empty() && std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; });
            };
            if (dash != std::string::npos && digits(rest.substr(0, dash)) && digits(rest.substr(dash + 1)))
                doomed.push_back(it->path());
        }
        // A backup's journal copy takes its name just before the backup does: one without its
        // backup is what a repair killed between the two left.
        for (const std::string suffix : {"-journal", "-wal"}) {
            if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            const std::string owner = name.substr(0, name.size() - suffix.size());
            std::error_code oe;
            if (IsDatedBackupOf(owner, base) && !fs::exists(folder / owner, oe) && !oe) doomed.push_back(it->path());
        }
    }
    for (const fs::path& f : doomed) fs::remove(f, ec);
}

}  // namespace trelvanto::db
