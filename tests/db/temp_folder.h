#pragma once
// A temporary folder for one test, removed with everything in it afterwards.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trelvanto::testing {

class TempFolder {
public:
    TempFolder() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "trelvanto-db-XXXXXX").string();
        if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
        path_ = tmpl;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

inline std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteAll(const std::string& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A group other than the process's own that it may give its files: any, for root; otherwise one
// of the user's other groups. None when the user belongs to no other group.
inline std::optional<gid_t> OutroGrupo() {
    if (::geteuid() == 0) {
        const struct group* g = ::getgrnam("users");
        return g && g->gr_gid != ::getegid() ? g->gr_gid : static_cast<gid_t>(::getegid() + 100);
    }
    std::vector<gid_t> grupos(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
    ::getgroups(static_cast<int>(grupos.size()), grupos.data());
    for (const gid_t g : grupos)
        if (g != ::getegid()) return g;
    return std::nullopt;
}

// The permission bits and the group of a file.
struct ModoEGrupo {
    mode_t modo = 0;
    gid_t grupo = 0;
    bool operator==(const ModoEGrupo&) const = default;
};
inline ModoEGrupo ModoEGrupoDe(const std::string& file) {
    struct stat st {};
    ::stat(file.c_str(), &st);
    return {static_cast<mode_t>(st.st_mode & 07777), st.st_gid};
}
inline void DarModoEGrupo(const std::string& file, const ModoEGrupo& m) {
    (void)::chown(file.c_str(), static_cast<uid_t>(-1), m.grupo);
    ::chmod(file.c_str(), m.modo);
}

}  // namespace trelvanto::testing
