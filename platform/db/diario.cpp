// A rollback journal beside a database, looked at before SQLite opens the file. A journal left
// by a save that did not finish is played back by the first connection that opens the file, and
// a journal may name a "super-journal" (the one journal of a transaction over several files):
// after the playback SQLite opens that file, reads it as a list of journals and deletes it when
// none of them points back to it. A journal made up by someone else can so name any file the
// user may delete, anywhere. Such a journal is never played back: it is put aside under a name
// of its own beside the file, for the user to be told of.
#include "platform/arquivos/duravel.h"
#include "platform/db/internal.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace trelvanto::db {

namespace fs = std::filesystem;

namespace {

// The rollback journal's magic number, which also closes its super-journal record.
constexpr std::array<unsigned char, 8> kMagic = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
// SQLite reads a super-journal name only when it is shorter than its longest path (512 bytes
// on Unix, a few hundred more elsewhere); a longer one is no name, but is not trusted either.
constexpr std::uint32_t kLongestName = 4096;

std::uint32_t Big32(const unsigned char* b) {
    return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) | b[3];
}

// The super-journal a journal names, as SQLite reads it: the journal ends with the name, its
// length and checksum (4 bytes each, big-endian) and the magic number. The checksum subtracts
// each byte of the name as a `char`, signed or not depending on the machine: either sum counts.
std::optional<std::string> SuperJournal(const std::string& journal) {
    std::ifstream in(journal, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::uint64_t>(in.tellg());
    if (size < 16) return std::nullopt;
    std::array<unsigned char, 16> tail{};
    in.seekg(static_cast<std::streamoff>(size - 16));
    in.read(reinterpret_cast<char*>(tail.data()), 16);
    if (!in || !std::equal(kMagic.begin(), kMagic.end(), tail.begin() + 8)) return std::nullopt;
    const std::uint32_t length = Big32(tail.data()), checksum = Big32(tail.data() + 4);
    if (length == 0 || length > size - 16 || length > kLongestName) return std::nullopt;
    std::string name(length, '\0');
    in.seekg(static_cast<std::streamoff>(size - 16 - length));
    in.read(name.data(), static_cast<std::streamsize>(length));
    if (!in) return std::nullopt;
    std::uint32_t withSigned = checksum, withUnsigned = checksum;
    for (const char c : name) {
        withSigned -= static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
        withUnsigned -= static_cast<unsigned char>(c);
    }
    // A name whose checksum does not add up is no name to SQLite: the journal is played back
    // without one.
    if (withSigned != 0 && withUnsigned != 0) return std::nullopt;
    name.resize(name.find('\0') == std::string::npos ? name.size() : name.find('\0'));
    if (name.empty()) return std::nullopt;
    return name;
}

// Whether a super-journal of that name could be one SQLite made for a transaction that wrote
// this file: SQLite names it after a database file, "<file>-mj" and hexadecimal digits, in that
// file's folder (a transaction of this program writes one file only, so the folder is this one).
bool OwnSuperJournal(const std::string& name, const std::string& database) {
    const fs::path n(name);
    if (!n.is_absolute()) return false;
    const std::string file = n.filename().string();
    const std::size_t mj = file.rfind("-mj");
    if (mj == std::string::npos || mj == 0 || mj + 3 == file.size()) return false;
    for (std::size_t i = mj + 3; i < file.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(file[i]))) return false;
    std::error_code e1, e2;
    const fs::path folder = fs::weakly_canonical(fs::absolute(fs::path(database)).parent_path(), e1);
    const fs::path itsFolder = fs::weakly_canonical(n.parent_path(), e2);
    return !e1 && !e2 && folder == itsFolder && n.lexically_normal().parent_path() == itsFolder;
}

}  // namespace

std::string DBEngine::SetAsideForeignJournal(std::string_view databasePath) {
    const std::string path(databasePath);
    const std::string journal = path + "-journal";
    std::error_code ec;
    if (!fs::is_regular_file(journal, ec)) return {};
    const std::optional<std::string> super = SuperJournal(journal);
    if (!super || OwnSuperJournal(*super, path)) return {};
    const std::string aside = DatedName(journal, ".suspeito");
    fs::rename(journal, aside, ec);
    if (ec)
        throw Error(err::DiskOrNetwork, "O diário '" + journal + "' aponta para um arquivo fora da pasta do banco de " +
                                            "dados ('" + *super + "') e não pôde ser posto de lado (" + ec.message() + ").");
    arquivos::SincronizarPastaDe(aside);
    return aside;
}

}  // namespace trelvanto::db
