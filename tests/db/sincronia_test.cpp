// What the program asks of the disk when it replaces a file or commits a save, as strace sees
// it from outside: a file that takes another's name is synced before the rename and its folder
// after; a save's journal, once removed, is followed by a sync of the folder. Without these a
// power cut shortly after can undo what the program said it saved.
#include "platform/db/db.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace trelvanto::testing {
namespace {

struct Chamada {
    std::string nome;  // the system call
    std::string args;  // as strace prints them, paths of descriptors included (-y)
};

// Runs `comando` under strace and returns the calls that touch the disk's durability, in order.
std::vector<Chamada> Rastrear(const std::string& comando, const std::string& log) {
    const std::string cmd = "strace -f -qq -y -o '" + log +
                            "' -e trace=fsync,fdatasync,rename,renameat,renameat2,unlink,unlinkat,write,pwrite64 " +
                            comando + " >/dev/null 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::vector<Chamada> v;
    std::string linha;
    std::istringstream in(ReadAll(log));
    while (std::getline(in, linha)) {
        // "1234 fsync(3</tmp/x/a.tmp>) = 0": the process's number first.
        const std::size_t inicio = linha.find_first_not_of("0123456789 ");
        const std::size_t abre = linha.find('(', inicio);
        if (inicio == std::string::npos || abre == std::string::npos) continue;
        v.push_back({linha.substr(inicio, abre - inicio), linha.substr(abre + 1)});
    }
    return v;
}

bool Sincroniza(const Chamada& c, const std::string& caminho) {
    return (c.nome == "fsync" || c.nome == "fdatasync") && c.args.find("<" + caminho + ">)") != std::string::npos;
}

bool Escreve(const Chamada& c) {
    return c.nome == "write" || c.nome == "pwrite64" || c.nome.rfind("rename", 0) == 0 || c.nome.rfind("unlink", 0) == 0;
}

// Whether the folder is synced after the call at `i` and before the next write of anything.
bool PastaSincronizadaApos(const std::vector<Chamada>& v, std::size_t i, const std::string& pasta) {
    for (std::size_t k = i + 1; k < v.size(); ++k) {
        if (Sincroniza(v[k], pasta)) return true;
        if (Escreve(v[k])) return false;
    }
    return false;
}

// The two quoted paths of a rename call.
std::pair<std::string, std::string> Caminhos(const std::string& args) {
    std::vector<std::string> q;
    for (std::size_t p = args.find('"'); p != std::string::npos && q.size() < 2; p = args.find('"', p + 1)) {
        const std::size_t f = args.find('"', p + 1);
        q.push_back(args.substr(p + 1, f - p - 1));
        p = f;
    }
    return q.size() == 2 ? std::pair{q[0], q[1]} : std::pair<std::string, std::string>{};
}

std::string Pasta(const TempFolder& dir) {
    return std::filesystem::canonical(dir.path()).string();
}

// The drawing exports (DXF, DWG, native) and the picture written through QSaveFile: each file
// that takes its name is on disk first, and the name after.
TEST(Sincronia, ADrawingTakesItsNameOnDiskAndTheNameIsSynced) {
    ASSERT_EQ(std::system("command -v strace >/dev/null"), 0) << "strace (scripts/deps.sh) is needed";
    TempFolder dir;
    const std::string pasta = Pasta(dir);
    // Twice: the second export replaces the files of the first.
    Rastrear(std::string(CAD_PROBE) + " demo '" + pasta + "'", dir / "primeiro.log");
    const std::vector<Chamada> v = Rastrear(std::string(CAD_PROBE) + " demo '" + pasta + "'", dir / "strace.log");
    std::set<std::string> vistos;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i].nome.rfind("rename", 0) != 0) continue;
        const auto [de, para] = Caminhos(v[i].args);
        const std::string nome = std::filesystem::path(para).filename().string();
        const std::string ext = std::filesystem::path(para).extension().string();
        if (ext != ".dxf" && ext != ".dwg" && ext != ".vec" && ext != ".png") continue;
        vistos.insert(ext);
        SCOPED_TRACE(nome);
        EXPECT_TRUE(PastaSincronizadaApos(v, i, pasta));
        // QSaveFile syncs its own temporary, which may have had no name while written.
        if (ext == ".png") continue;
        bool antes = false;
        for (std::size_t k = 0; k < i; ++k) antes = antes || Sincroniza(v[k], pasta + "/" + std::filesystem::path(de).filename().string());
        EXPECT_TRUE(antes) << de;
    }
    EXPECT_EQ(vistos, (std::set<std::string>{".dwg", ".dxf", ".png", ".vec"}));
}

// Files shared by a group (mode 0660, the group's): an export that replaces them leaves them as
// they were, instead of the program's default mode and the user's own group.
TEST(Sincronia, ReplacedExportsKeepTheirModeAndGroup) {
    const std::optional<gid_t> grupo = OutroGrupo();
    if (!grupo) GTEST_SKIP() << "the user belongs to no other group";
    TempFolder dir;
    const std::string pasta = Pasta(dir);
    const std::string probe = std::string(CAD_PROBE) + " demo '" + pasta + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(probe.c_str()), 0);
    const ModoEGrupo compartilhado{0660, *grupo};
    std::set<std::string> exportados;
    for (const auto& e : std::filesystem::directory_iterator(pasta)) {
        const std::string ext = e.path().extension().string();
        if (ext != ".dxf" && ext != ".dwg" && ext != ".vec" && ext != ".png") continue;
        DarModoEGrupo(e.path().string(), compartilhado);
        ASSERT_EQ(ModoEGrupoDe(e.path().string()), compartilhado);
        exportados.insert(e.path().filename().string());
    }
    ASSERT_EQ(std::system(probe.c_str()), 0);
    for (const std::string& nome : exportados) {
        const ModoEGrupo m = ModoEGrupoDe(pasta + "/" + nome);
        EXPECT_EQ(m.modo, 0660u) << nome;
        EXPECT_EQ(m.grupo, *grupo) << nome;
    }
    EXPECT_GE(exportados.size(), 4u);
}

// A save of a beam through the program's own code: every journal removed at a commit is followed
// by a sync of the folder before anything else is written.
TEST(Sincronia, ASaveIsOnDiskWhenTheJournalGoes) {
    ASSERT_EQ(std::system("command -v strace >/dev/null"), 0) << "strace (scripts/deps.sh) is needed";
    TempFolder dir;
    const std::string pasta = Pasta(dir);
    const std::string f = pasta + "/Vedad.mdb";
    ASSERT_EQ(std::system((std::string(DB_PROBE) + " create '" + f + "' >/dev/null 2>&1").c_str()), 0);
    {
        db::Database d = db::DBEngine::OpenDatabase(f);
        EXPECT_EQ(d.OpenRecordset("PRAGMA synchronous", db::dbOpenSnapshot).Fields(0).AsLong(), 3);  // EXTRA
        d.Execute("INSERT INTO Obra (CodigoCliente) VALUES (1)");
        d.Close();
    }
    const std::vector<Chamada> v = Rastrear(std::string(DB_PROBE) + " new-beam '" + f + "' 1 V1 1 500", dir / "strace.log");
    int commits = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i].nome.rfind("unlink", 0) != 0 || v[i].args.find("Vedad.mdb-journal\"") == std::string::npos) continue;
        ++commits;
        EXPECT_TRUE(PastaSincronizadaApos(v, i, pasta)) << "commit " << commits;
    }
    EXPECT_GE(commits, 1);
}

}  // namespace
}  // namespace trelvanto::testing
