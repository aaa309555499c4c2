// A repair's backup under kills: a copy cut short never stands under the dated backup name, and a
// repair killed again and again leaves one backup, not one per start.
#include "arquivo_hostil.h"
#include "banco_fixture.h"
#include "foundation/banco/esquema.h"
#include "platform/db/db.h"

#include <csignal>

namespace trelvanto::testing {
namespace {

using db::Database;
using db::DBEngine;

// A file of a few megabytes that asks for a repair (a view the program never makes).
void ArquivoParaReparar(BancoTest& t) {
    t.CriarBanco();
    Plantar(t.Arquivo(), "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 20000) "
                         "INSERT INTO Direto (CodigoCliente, Momento) SELECT 1, i FROM c; "
                         "CREATE VIEW espia AS SELECT 1");
}

std::vector<std::string> DeTrabalho(const std::vector<std::string>& arquivos) {
    std::vector<std::string> v;
    for (const auto& n : arquivos)
        if (n.find(".reparo-") != std::string::npos || n.find(".novo-") != std::string::npos) v.push_back(n);
    return v;
}

// A journal left beside the file (a kill inside a save's first sync leaves one) makes the backup
// a copy. The start-up is killed half-way through that copy, by the limit on the size of the
// files it may write: nothing under a backup's name differs from the file, and the next start
// makes a whole backup and sweeps the work copy.
TEST_F(BancoTest, ABackupCopyCutShortNeverStandsUnderTheBackupsName) {
    ArquivoParaReparar(*this);
    WriteAll(Arquivo() + "-journal", "");
    const std::string antes = ReadAll(Arquivo());
    ASSERT_GT(antes.size(), 500'000u);

    const int r = EmProcessoFilho([&] {
        const rlimit semCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &semCore);
        const rlimit metade{antes.size() / 2, antes.size() / 2};
        ::setrlimit(RLIMIT_FSIZE, &metade);
        VerificarBancoDados(arquivo);
        return 0;
    });
    ASSERT_EQ(r, 128 + SIGXFSZ);  // killed by the limit, in the middle of the copy
    // (Compared whole, not printed: a few megabytes.)
    for (const std::string& b : Backups(ArquivosEmDados()))
        EXPECT_TRUE(ReadAll(Dados(b)) == antes) << b << ": " << ReadAll(Dados(b)).size() << " bytes of " << antes.size();

    EXPECT_EQ(VerificarBancoDados(arquivo), 0);
    const auto depois = ArquivosEmDados();
    const auto backups = Backups(depois);
    ASSERT_EQ(backups.size(), 1u) << ::testing::PrintToString(depois);
    EXPECT_TRUE(ReadAll(Dados(backups[0])) == antes);
    EXPECT_TRUE(std::filesystem::exists(Dados(backups[0]) + "-journal"));
    EXPECT_TRUE(DeTrabalho(depois).empty()) << ::testing::PrintToString(depois);
}

// Killed three times after its backup, once with the backup as a second name of the file and
// once as a copy (a journal beside the file): each new start keeps the backup the killed one
// made, which is the file as it still is, and the repair that finishes leaves that one alone.
// The copy's case ends with a kill between the journal's removal (just before the rename) and
// the rename: the file without the journal the backup kept is still that backup's file.
TEST_F(BancoTest, ARepairKilledAgainAndAgainLeavesOneBackup) {
    for (const bool journal : {false, true}) {
        SCOPED_TRACE(journal ? "copied backup" : "linked backup");
        OutraPasta t;
        t.SetUp();
        ArquivoParaReparar(t);
        if (journal) WriteAll(t.Arquivo() + "-journal", "");
        const std::string antes = ReadAll(t.Arquivo());
        for (int vez = 0; vez < 3; ++vez) {
            const int r = EmProcessoFilho([&] {
                db::RepairOptions o;
                o.prepare = PrepararReparo;
                o.complete = [](Database&, const db::RepairReport&) { ::raise(SIGKILL); };
                DBEngine::Repair(t.Arquivo(), o);
                return 0;
            });
            ASSERT_EQ(r, 128 + SIGKILL);
            EXPECT_EQ(Backups(t.ArquivosEmDados()).size(), 1u) << ::testing::PrintToString(t.ArquivosEmDados());
        }
        if (journal) std::filesystem::remove(t.Arquivo() + "-journal");
        EXPECT_EQ(VerificarBancoDados(t.arquivo), 0);
        const auto depois = t.ArquivosEmDados();
        const auto backups = Backups(depois);
        ASSERT_EQ(backups.size(), 1u) << ::testing::PrintToString(depois);
        EXPECT_TRUE(ReadAll(t.Dados(backups[0])) == antes);
        EXPECT_TRUE(DeTrabalho(depois).empty()) << ::testing::PrintToString(depois);
        ASSERT_EQ(t.caixas.mostradas.size(), 1u);
        EXPECT_TRUE(t.caixas.mostradas[0].texto.contains(QString::fromStdString(t.Dados(backups[0]))));
        t.TearDown();
    }
}

}  // namespace
}  // namespace trelvanto::testing
