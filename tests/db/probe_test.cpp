// db-probe, the command-line face of the database file's creation and verification.
#include "platform/db/db.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace trelvanto::testing {
namespace {

struct Saida {
    std::string texto;
    int status;
};

Saida Rodar(const std::string& args) {
    const std::string cmd = std::string(DB_PROBE) + " " + args + " 2>/dev/null";
    Saida s{{}, -1};
    FILE* p = ::popen(cmd.c_str(), "r");
    char buf[256];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) s.texto.append(buf, n);
    const int st = ::pclose(p);
    s.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return s;
}

TEST(DbProbe, CreateAndVerify) {
    TempFolder dir;
    const std::string f = dir / "Vedad.mdb";
    EXPECT_EQ(Rodar("verify '" + f + "'").texto, "3024\n");  // the blank-database offer answered No
    EXPECT_FALSE(std::filesystem::exists(f));

    const Saida criado = Rodar("create '" + f + "'");
    EXPECT_EQ(criado.texto, "created\n");
    EXPECT_EQ(criado.status, 0);
    EXPECT_EQ(Rodar("verify '" + f + "'").texto, "0\n");
    {
        db::Database d = db::DBEngine::OpenDatabase(f);
        EXPECT_EQ(d.OpenRecordset("SELECT COUNT(*) FROM Ferragem", db::dbOpenSnapshot).Fields(0).AsLong(), 12);
    }
    const Saida deNovo = Rodar("create '" + f + "'");  // an existing file is never overwritten
    EXPECT_EQ(deNovo.texto, "not created\n");
    EXPECT_EQ(deNovo.status, 1);

    const std::string lixo = dir / "lixo.mdb";
    WriteAll(lixo, std::string(3000, '\x7f'));
    const Saida danificado = Rodar("verify '" + lixo + "'");
    EXPECT_EQ(danificado.texto, "3049\n");
    EXPECT_EQ(danificado.status, 0);
    EXPECT_EQ(ReadAll(lixo), std::string(3000, '\x7f'));
    EXPECT_EQ(Rodar("verify '" + (dir / "nao/existe.mdb") + "'").texto, "3043\n");
    EXPECT_EQ(Rodar("").status, 2);
}

}  // namespace
}  // namespace trelvanto::testing
