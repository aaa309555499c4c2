// What lies around a repair: another program saving into the file meanwhile, a journal beside
// the file made to delete a file elsewhere, the file's mode and group, its text encoding, saves
// left in a write-ahead log, and a disk without room for the new file.
#include "arquivo_hostil.h"
#include "banco_fixture.h"
#include "foundation/banco/esquema.h"
#include "foundation/idioma.h"
#include "platform/db/db.h"

#include <sqlite3.h>

#include <csignal>
#include <set>

#include <fcntl.h>

namespace trelvanto::testing {
namespace {

using db::Database;
using db::DBEngine;
using db::Recordset;

// A file of a few megabytes that asks for a repair (a view the program never makes).
void ArquivoParaReparar(BancoTest& t, int secoes = 20000) {
    t.CriarBanco();
    Plantar(t.Arquivo(), "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < " + std::to_string(secoes) +
                             ") INSERT INTO Direto (CodigoCliente, Momento, DataCalculo) SELECT 1, i, '2024-05-0' || (1 + i % 9) FROM c; "
                             "CREATE VIEW espia AS SELECT 1");
}

// Another program saves a row every few milliseconds while the start-up repairs the file: every
// save it was told had gone in is in the repaired file. A save the repair's hold on the file
// refuses is told to it as refused (busy), and one it tries on its old handle after the new file
// took the name is refused too: none goes into the file being replaced.
TEST_F(BancoTest, SavesAnotherProgramWasToldWentInAreInTheRepairedFile) {
    ArquivoParaReparar(*this, 60000);
    int feitos[2], parar[2];
    ASSERT_EQ(::pipe(feitos), 0);
    ASSERT_EQ(::pipe(parar), 0);
    const pid_t salvador = ::fork();
    if (salvador == 0) {
        ::close(feitos[0]);
        ::close(parar[1]);
        ::fcntl(parar[0], F_SETFL, O_NONBLOCK);
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(Arquivo().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) ::_exit(2);
        sqlite3_busy_timeout(db, 5);
        for (int i = 1;; ++i) {
            char c = 0;
            if (::read(parar[0], &c, 1) == 1) break;
            const std::string sql = "INSERT INTO Procura (Codigo, Marca) VALUES (" + std::to_string(i) + ", 0)";
            if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK &&
                ::write(feitos[1], &i, sizeof i) != sizeof i)
                ::_exit(3);
            ::usleep(2000);
        }
        sqlite3_close(db);
        ::_exit(0);
    }
    ::close(feitos[1]);
    ::close(parar[0]);
    std::set<int> avisados;
    int n = 0;
    ASSERT_EQ(::read(feitos[0], &n, sizeof n), static_cast<ssize_t>(sizeof n));  // saving before the repair begins
    avisados.insert(n);

    EXPECT_EQ(VerificarBancoDados(arquivo), 0);
    ::usleep(50000);  // and on, on its old handle, after the new file took the name
    ASSERT_EQ(::write(parar[1], "x", 1), 1);
    while (::read(feitos[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) avisados.insert(n);
    int status = 0;
    ::waitpid(salvador, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ::close(feitos[0]);
    ::close(parar[1]);

    ASSERT_EQ(caixas.mostradas.size(), 1u);  // the repair ran
    Database d = DBEngine::OpenDatabase(Arquivo());
    std::set<int> gravados;
    for (Recordset rs = d.OpenRecordset("SELECT Codigo FROM Procura", db::dbOpenSnapshot); !rs.Eof(); rs.MoveNext())
        gravados.insert(static_cast<int>(rs["Codigo"].AsLong()));
    d.Close();
    std::vector<int> perdidos;
    for (const int i : avisados)
        if (!gravados.count(i)) perdidos.push_back(i);
    EXPECT_TRUE(perdidos.empty()) << perdidos.size() << " of " << avisados.size() << " saves told done are gone, the first "
                                  << perdidos.front();
}

// A journal made to look like a save cut short, whose super-journal record names a file in
// another folder: SQLite, playing it back, would open that file and delete it. The start-up puts
// the journal aside instead and tells the user where; the file elsewhere stays.
TEST_F(BancoTest, AJournalNamingAFileElsewhereIsPutAsideNeverPlayedBack) {
    CriarBanco();
    Plantar(Arquivo(), "INSERT INTO Cliente (Nome) VALUES ('Ana')");
    TempFolder outra;
    const std::string vitima = outra / "importante.txt";
    WriteAll(vitima, "o trabalho de um ano");
    // The journal's header (magic, no page records, the file's size in pages, sector and page
    // size), one sector long; then the super-journal record: the lock page's number, the name,
    // its length and checksum, and the magic again.
    const std::string magia = "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";
    const auto big = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    std::string diario = magia + big(0) + big(0) + big(static_cast<std::uint32_t>(ReadAll(Arquivo()).size() / 4096)) +
                         big(512) + big(4096);
    diario.resize(512, '\0');
    std::uint32_t soma = 0;
    for (const char c : vitima) soma += static_cast<unsigned char>(c);
    diario += big(0x40000000 / 4096 + 1) + vitima + big(static_cast<std::uint32_t>(vitima.size())) + big(soma) + magia;
    WriteAll(Arquivo() + "-journal", diario);

    EXPECT_EQ(VerificarBancoDados(arquivo), 0);
    EXPECT_EQ(ReadAll(vitima), "o trabalho de um ano");
    EXPECT_FALSE(std::filesystem::exists(Arquivo() + "-journal"));
    std::vector<std::string> afastados;
    for (const std::string& n : ArquivosEmDados())
        if (n.starts_with("Vedad.mdb-journal.") && n.ends_with(".suspeito")) afastados.push_back(n);
    ASSERT_EQ(afastados.size(), 1u) << ::testing::PrintToString(ArquivosEmDados());
    EXPECT_EQ(ReadAll(Dados(afastados[0])), diario);
    ASSERT_FALSE(caixas.mostradas.empty());
    EXPECT_EQ(caixas.mostradas[0].titulo, LerIdioma("Messages", "956"));
    EXPECT_TRUE(caixas.mostradas[0].texto.contains(QString::fromStdString(Dados(afastados[0])))) << caixas.mostradas[0].texto.toStdString();
    Database d = DBEngine::OpenDatabase(Arquivo());
    EXPECT_EQ(Contar(d, "Cliente"), 1);
    d.Close();

    // The same journal before a repair, and before any other open: never played back either.
    WriteAll(Arquivo() + "-journal", diario);
    DBEngine::Repair(Arquivo(), {});
    EXPECT_EQ(ReadAll(vitima), "o trabalho de um ano");
    WriteAll(Arquivo() + "-journal", diario);
    DBEngine::OpenDatabase(Arquivo()).Close();
    EXPECT_EQ(ReadAll(vitima), "o trabalho de um ano");
}

// A file shared through its group (0660): the repaired file and a backup that had to be a copy
// (a journal beside the file), with its journal, keep the mode and the group of the file they
// stand for.
TEST_F(BancoTest, TheRepairedFileAndItsBackupKeepTheFilesModeAndGroup) {
    const std::optional<gid_t> grupo = OutroGrupo();
    if (!grupo) GTEST_SKIP() << "the user belongs to no other group";
    for (const bool journal : {false, true}) {
        SCOPED_TRACE(journal ? "backup copied" : "backup linked");
        OutraPasta t;
        t.SetUp();
        ArquivoParaReparar(t, 10);
        if (journal) WriteAll(t.Arquivo() + "-journal", "");
        const ModoEGrupo compartilhado{0660, *grupo};
        DarModoEGrupo(t.Arquivo(), compartilhado);
        if (journal) DarModoEGrupo(t.Arquivo() + "-journal", compartilhado);
        EXPECT_EQ(VerificarBancoDados(t.arquivo), 0);
        ASSERT_EQ(t.caixas.mostradas.size(), 1u);
        EXPECT_EQ(ModoEGrupoDe(t.Arquivo()), compartilhado);
        const auto backups = Backups(t.ArquivosEmDados());
        ASSERT_EQ(backups.size(), 1u);
        EXPECT_EQ(ModoEGrupoDe(t.Dados(backups[0])), compartilhado);
        if (journal) EXPECT_EQ(ModoEGrupoDe(t.Dados(backups[0]) + "-journal"), compartilhado);
        t.TearDown();
    }
}

// A file in UTF-16 (another program made it so) that needs a repair: the new file is made in the
// same encoding, and every name, accents and all, comes over.
TEST_F(BancoTest, AFileInUtf16IsRepairedInUtf16) {
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open_v2(Arquivo().c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), SQLITE_OK);
        sqlite3_exec(raw, "PRAGMA encoding = 'UTF-16le'", nullptr, nullptr, nullptr);
        for (const TabelaDoBanco& tabela : TabelasDoBanco())
            ASSERT_EQ(sqlite3_exec(raw, ComandoCriarTabela(tabela).c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
        Database d = DBEngine::OpenDatabase(Arquivo());
        GravarLinhasIniciais(d);
        d.Close();
    }
    Plantar(Arquivo(), "INSERT INTO Cliente (Nome) VALUES ('Construtora São João'); INSERT INTO Cliente (Nome) VALUES ('Müller Ávila');"
                       "CREATE VIEW espia AS SELECT 1");
    EXPECT_EQ(VerificarBancoDados(arquivo), 0);
    ASSERT_EQ(caixas.mostradas.size(), 1u);
    EXPECT_TRUE(caixas.mostradas[0].texto.contains(LerIdioma("Messages", "906"))) << caixas.mostradas[0].texto.toStdString();
    Database d = DBEngine::OpenDatabase(Arquivo());
    EXPECT_EQ(d.OpenRecordset("PRAGMA encoding", db::dbOpenSnapshot).Fields(0).AsText(), "UTF-16le");
    EXPECT_TRUE(ProblemasDoBanco(d).empty());
    Recordset rs = d.OpenRecordset("SELECT Nome FROM Cliente ORDER BY CodigoCliente", db::dbOpenSnapshot);
    EXPECT_EQ(rs["Nome"].AsText(), "Construtora São João");
    rs.MoveNext();
    EXPECT_EQ(rs["Nome"].AsText(), "Müller Ávila");
    rs.Close();
    EXPECT_EQ(Contar(d, "Ferragem"), 12);
    d.Close();
}

// A file another tool turned to write-ahead logging, left with its latest saves still in the log
// (the tool was killed): the repair keeps them.
TEST_F(BancoTest, SavesStillInAWriteAheadLogAreKept) {
    CriarBanco();
    const int r = EmProcessoFilho([&] {
        sqlite3* raw = nullptr;
        if (sqlite3_open_v2(Arquivo().c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return 1;
        const char* sql = "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                          "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < 500) "
                          "INSERT INTO Direto (CodigoCliente, Momento) SELECT 1, i FROM c; CREATE VIEW espia AS SELECT 1";
        if (sqlite3_exec(raw, sql, nullptr, nullptr, nullptr) != SQLITE_OK) return 2;
        ::_exit(0);  // killed: the log is never brought into the file
    });
    ASSERT_EQ(r, 0);
    ASSERT_GT(std::filesystem::file_size(Arquivo() + "-wal"), 0u);
    // The repair straight away, as the start-up runs it when the page check found damage (any
    // other open of the file would bring the log in when it closes).
    ResultadoReparo feito;
    db::RepairOptions opcoes;
    opcoes.prepare = PrepararReparo;
    opcoes.complete = [&feito](Database& d, const db::RepairReport& rel) { CompletarReparo(d, rel, feito); };
    feito.relatorio = DBEngine::Repair(Arquivo(), opcoes);
    EXPECT_TRUE(TextoDoReparo(feito).contains(LerIdioma("Messages", "906"))) << TextoDoReparo(feito).toStdString();
    Database d = DBEngine::OpenDatabase(Arquivo());
    EXPECT_EQ(Contar(d, "Direto"), 500);
    EXPECT_EQ(d.OpenRecordset("SELECT sum(Momento) AS S FROM Direto", db::dbOpenSnapshot)["S"].AsDouble(), 500 * 501 / 2);
    EXPECT_TRUE(ProblemasDoBanco(d).empty());
    d.Close();
}

// The disk fills up while the repair writes the new file: the start-up says the disk is full
// (the file is not the fault), leaves the file as it was and keeps no backup.
TEST_F(BancoTest, ADiskWithoutRoomForTheRepairIsToldAsAFullDisk) {
    ArquivoParaReparar(*this);
    const std::string antes = ReadAll(Arquivo());
    const int r = EmProcessoFilho([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit metade{antes.size() / 2, antes.size() / 2};
        ::setrlimit(RLIMIT_FSIZE, &metade);
        int numero = -1;
        AbrirBancoDados([&numero](int n) { numero = n; });
        if (numero != db::err::DiskFull) return 10;
        if (caixas.mostradas.size() != 1 || caixas.mostradas[0].titulo != LerIdioma("Messages", "960") ||
            caixas.mostradas[0].texto != TextoMensagem(958).replace(QStringLiteral("/013"), QStringLiteral("\r")))
            return 11;
        return 0;
    });
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(ReadAll(Arquivo()) == antes);
    EXPECT_EQ(ArquivosEmDados(), std::vector<std::string>{"Vedad.mdb"});
}

}  // namespace
}  // namespace trelvanto::testing
