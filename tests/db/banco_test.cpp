// The database file: its schema and seed rows, the start-up's creation, verification and repair,
// and what survives a killed process.
#include "banco_fixture.h"
#include "foundation/banco/esquema.h"
#include "foundation/banco/nomes.h"
#include "foundation/banco/qvalor.h"
#include "platform/db/db.h"

#include <cstdio>
#include <set>

namespace trelvanto::testing {
namespace {

using db::Database;
using db::DBEngine;
using db::Recordset;

// The tests here create, verify, repair and open a real database file in each test's own program
// folder, then open that file again through the db layer and check what is in it. Message boxes
// are answered from caixas.respostas and recorded in caixas.mostradas, so a test that goes through
// several steps clears the record in between. Results are judged by the returned number, the boxes
// shown, the sounds played and the files found in Dados. Work that limits, demotes or kills a
// process runs in a forked child, which reports back through its exit status or a pipe.
std::vector<std::string> Tabelas(Database& d) {
    std::vector<std::string> v;
    // SQLite adds sqlite_sequence by itself as soon as a table uses AUTOINCREMENT, so it is left
    // out of the list. Ordering by rowid gives the order of creation, which the caller compares
    // with a fixed list.
    Recordset rs = d.OpenRecordset(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence' ORDER BY rowid",
        db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext()) v.push_back(rs["name"].AsText());
    return v;
}

// The table name is joined into the text because SQL cannot bind an identifier as a parameter, so
// pass plain table names. COUNT(*) yields one row even for an empty table, and the field can be
// read without testing Eof.
long Contar(Database& d, const std::string& tabela) {
    return static_cast<long>(d.OpenRecordset("SELECT COUNT(*) AS N FROM " + tabela, db::dbOpenSnapshot)["N"].AsLong());
}

// Calls CriarBancoDados directly instead of the fixture's CriarBanco, which forgets the boxes
// shown; the success box is part of what is checked here.
TEST_F(BancoTest, ANewFileHoldsExactlyTheSeedRows) {
    ASSERT_TRUE(CriarBancoDados(arquivo));
    // An assertion rather than an expectation, because the lines below index element 0 and would
    // read past the end of an empty list.
    ASSERT_EQ(caixas.mostradas.size(), 1u);
    EXPECT_EQ(caixas.mostradas[0].titulo, "Banco de Dados criado");
    EXPECT_EQ(caixas.mostradas[0].texto, "Banco de Dados 'Vedad.mdb' criado com sucesso!");
    EXPECT_EQ(caixas.mostradas[0].icone, Icone::Informacao);
    EXPECT_EQ(ArquivosEmDados(), std::vector<std::string>{"Vedad.mdb"});  // nothing left aside

    Database d = DBEngine::OpenDatabase(Arquivo());
    EXPECT_EQ(Tabelas(d), (std::vector<std::string>{"Cliente", "Projeto", "Autor", "Campo", "Ferragem", "Obra", "Viga",
                                                    "PadraoViga", "Direto", "PadraoDireto", "Procura"}));
    // Field counts and a few places, from the tables of the schema.
    struct { const char* tabela; std::size_t campos; std::size_t lugar; const char* campo; } forma[] = {
        {"Cliente", 3, 1, "Nome"},          {"Campo", 3, 0, "CodigoCampo"},  {"Ferragem", 5, 3, "Peso"},
        {"Obra", 7, 5, "DataCalculo"},      {"Viga", 80, 26, "LigaConsole"}, {"Viga", 80, 63, "Ferro1"},
        {"Viga", 80, 70, "Porta"},          {"Viga", 80, 78, "Cobrimento"},  {"PadraoViga", 76, 16, "LigaConsole"},
        {"PadraoViga", 76, 74, "CodigoObra"}, {"Direto", 41, 6, "DataCalculo"}, {"Direto", 41, 39, "TotBarrasC"},
        {"PadraoDireto", 36, 34, "UltimaSecao"}, {"Procura", 2, 0, "Codigo"}};
    // campos is the expected number of fields and lugar a zero-based position. For {"Cliente", 3,
    // 1, "Nome"} the table must have three fields, with Nome at index 1 and Marca last, at index
    // 2.
    for (const auto& f : forma) {
        const auto campos = d.TableFields(f.tabela);
        // Stops the test on a wrong count, since campos[f.lugar] and campos.back() below rely on
        // the list being long enough.
        ASSERT_EQ(campos.size(), f.campos) << f.tabela;
        EXPECT_EQ(campos[f.lugar], f.campo) << f.tabela;
        EXPECT_EQ(campos.back(), "Marca") << f.tabela;
    }
    // The tables not named here, Ferragem, PadraoViga and PadraoDireto, are the ones that come
    // with seed rows; their 12, 1 and 1 rows are checked below.
    for (const char* vazia : {"Cliente", "Projeto", "Autor", "Campo", "Obra", "Viga", "Direto", "Procura"})
        EXPECT_EQ(Contar(d, vazia), 0) << vazia;

    // Each row holds Bitola, Area and Peso, and its index plus one is the CodigoFerro: row 0 is
    // code 1 with 3.2, 0.08 and 0.063.
    const double bitolas[12][3] = {{3.2, 0.08, 0.063}, {4, 0.125, 0.1}, {5, 0.2, 0.16},  {6.3, 0.315, 0.25},
                                   {8, 0.5, 0.4},      {10, 0.8, 0.63}, {12.5, 1.25, 1}, {16, 2, 1.6},
                                   {20, 3.15, 2.5},    {25, 5, 4},      {32, 8, 6.3},    {40, 12.5, 10}};
    Recordset f = d.OpenRecordset("Ferragem");
    ASSERT_EQ(f.RecordCount(), 12);
    for (int i = 0; i < 12; ++i, f.MoveNext()) {
        EXPECT_EQ(f["CodigoFerro"].AsLong(), i + 1);
        // Exact comparison works because SQLite keeps a REAL as an 8-byte double, so a seed
        // written as the same decimal literal comes back bit for bit.
        EXPECT_EQ(f["Bitola"].AsDouble(), bitolas[i][0]);
        EXPECT_EQ(f["Area"].AsDouble(), bitolas[i][1]);
        EXPECT_EQ(f["Peso"].AsDouble(), bitolas[i][2]);
        EXPECT_EQ(f["Marca"].AsLong(), 0);
    }

    Recordset v = d.OpenRecordset("PadraoViga");
    ASSERT_EQ(v.RecordCount(), 1);
    // A chosen part of the row, read as numbers whatever the field's type. A set yes/no field
    // reads as -1, not 1, as TemConsoleEsq and TemConsoleDir show.
    struct { const char* campo; double valor; } padraoViga[] = {
        {"NumeroCargas", 1}, {"CargaParede", 6}, {"CargaLaje0", 0}, {"IndexParede", 1}, {"IndexLaje0", 0},
        {"TemConsoleEsq", -1}, {"TemConsoleDir", -1}, {"TipoSecao", 0}, {"CEb", 15}, {"CEalt", 35}, {"AEa", 20},
        {"CDb", 12}, {"CDlar", 25}, {"ADb", 15}, {"Sb1", 15}, {"Sh1", 40}, {"Sb5", 0}, {"Folga", 10}, {"Apoio", 5},
        {"Fck", 25}, {"Fyk", 500}, {"Ferro1", 10}, {"Ferro2", 12.5}, {"Estribo", 5}, {"Tirante", 8}, {"Costura", 6.3},
        {"Porta", 6.3}, {"Necessario", 5}, {"GamaE", 1.4}, {"GamaS", 1.15}, {"ModuloEc", 25000},
        {"ModuloEs", 210000}, {"Cobrimento", 2.5}, {"Marca", 0}};
    for (const auto& c : padraoViga) EXPECT_EQ(v[c.campo].AsDouble(), c.valor) << c.campo;
    EXPECT_TRUE(v["Linha"].IsNull());
    EXPECT_TRUE(v["CodigoObra"].IsNull());
    // The list above names part of the fields, so this pass over the whole table catches a seed
    // value that was left out. Linha and CodigoObra are the two fields meant to start empty.
    for (const auto& nome : d.TableFields("PadraoViga")) {
        if (nome != "Linha" && nome != "CodigoObra") {
            EXPECT_FALSE(v[nome].IsNull()) << nome;
        }
    }

    Recordset p = d.OpenRecordset("PadraoDireto");
    ASSERT_EQ(p.RecordCount(), 1);
    struct { const char* campo; double valor; } padraoDireto[] = {
        {"TipoPeca", 0}, {"TipoSecao", 7}, {"b1", 30}, {"b2", 10}, {"b3", 30}, {"b4", 0}, {"h1", 10}, {"h5", 10},
        {"Fck", 25}, {"Fyk", 500}, {"Ferro2", 12.5}, {"Porta", 6.3}, {"GamaC", 1.4}, {"Cobrimento", 3},
        {"Momento", 60}, {"Cortante", 0}, {"Normal", 0}, {"Arranjo", 2}, {"TotBarrasC", 0}, {"UltimaSecao", 0}};
    for (const auto& c : padraoDireto) EXPECT_EQ(p[c.campo].AsDouble(), c.valor) << c.campo;
    // Unlike PadraoViga, this defaults row has no field that may be null.
    for (const auto& nome : d.TableFields("PadraoDireto")) EXPECT_FALSE(p[nome].IsNull()) << nome;
    // The seeded layer counts satisfy the total-bar rule: (4 - 2) x 2 + 4 + 4 = 12.
    EXPECT_EQ((p["NCamadas"].AsLong() - 2) * p["NFerros"].AsLong() + p["NPrimeira"].AsLong() + p["NUltima"].AsLong(),
              p["TotBarras"].AsLong());
    // The rule above would also hold for another consistent set of counts, so the total itself is
    // pinned as well.
    EXPECT_EQ(p["TotBarras"].AsLong(), 12);
    // Closed before the command-line client runs, so that it reads a file this database object no
    // longer holds open.
    d.Close();

    // Any SQLite client reads the file.
    const std::string cmd = "sqlite3 -readonly '" + Arquivo() + "' 'SELECT Bitola FROM Ferragem ORDER BY Bitola DESC LIMIT 2; SELECT count(*) FROM Viga;' 2>&1";
    // The check is optional. If the tool is missing, the shell still starts and ends with a
    // non-zero status, its message reaches buf through 2>&1, and the test logs it instead of
    // failing.
    if (FILE* pipe = ::popen(cmd.c_str(), "r")) {
        char buf[256] = {};
        const std::size_t n = std::fread(buf, 1, sizeof buf - 1, pipe);
        const int rc = ::pclose(pipe);
        // The client prints a REAL with a decimal point and an integer without one, so 40.0 and
        // 32.0 also show that Bitola is stored as a real number, while the count of Viga prints as
        // 0.
        if (rc == 0) EXPECT_EQ(std::string(buf, n), "40.0\n32.0\n0\n");
        else GTEST_LOG_(INFO) << "sqlite3 tool not run: " << std::string(buf, n);
    }
}

// Takes creation through its three ends: refused, accepted over an old file, and broken off by a
// failing write. After each, Dados holds the old file, a complete database or nothing.
TEST_F(BancoTest, CreationNeverLeavesAHalfMadeFile) {
    // An existing file: the question, and No keeps it exactly as it was.
    WriteAll(Arquivo(), "conteúdo antigo");
    caixas.respostas = {Resposta::Nao};
    EXPECT_FALSE(CriarBancoDados(arquivo));
    ASSERT_EQ(caixas.mostradas.size(), 1u);
    EXPECT_EQ(caixas.mostradas[0].titulo, "Apaga Arquivo");
    EXPECT_EQ(caixas.mostradas[0].texto, "Existe um Arquivo 'vedad.mdb'!\rApaga arquivo existente?");
    EXPECT_EQ(caixas.mostradas[0].botoes, Botoes::SimNao);
    EXPECT_EQ(ReadAll(Arquivo()), "conteúdo antigo");
    // Refusing the question is a choice and not a failure, so the error sound stays silent; the
    // failed creation further down does play it.
    EXPECT_TRUE(sons.tocados.empty());
    // Yes: the blank database takes the old file's place.
    caixas.mostradas.clear();
    EXPECT_TRUE(CriarBancoDados(arquivo));
    // The last box is examined because the question about the existing file comes before it.
    EXPECT_EQ(caixas.mostradas.back().titulo, "Banco de Dados criado");
    // The old text would be refused with 3049, as any file that is not a database is in the matrix
    // below, so 0 shows that its content was really replaced.
    EXPECT_EQ(VerificarBancoDados(arquivo), 0);
    // Leaves Dados empty for the next part: the child must meet no question about an existing
    // file, and the folder can be required to be empty afterwards.
    std::filesystem::remove(Arquivo());

    // The disk fills up half-way: the file-size limit stops the writes in a child process.
    caixas.mostradas.clear();
    // A lowered hard limit cannot be raised again by an ordinary process, so it is set in a child.
    // The child's boxes and sounds live in its own memory, which is why they are checked there and
    // reported as a number.
    const int cheio = EmProcessoFilho([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        // 12 x 1024 is 12288 bytes, three pages of 4096. The eleven tables take at least a page
        // each, so the limit is met while the file is still being built. With SIGXFSZ ignored, the
        // write fails with an error instead of ending the process.
        const rlimit limite{12 * 1024, 12 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limite);
        // Each return value tells which check failed; 0 means that all of them passed.
        // EmProcessoFilho adds 120 to 122 for its own troubles and 128 plus the signal number for
        // a killed child.
        if (CriarBancoDados(arquivo)) return 1;
        if (caixas.mostradas.size() != 1 || caixas.mostradas[0].titulo != "Operação mal sucedida" ||
            caixas.mostradas[0].texto != "Não foi possível criar banco de dados 'Vedad.mdb'.")
            return 2;
        if (sons.tocados != std::vector<int>{1}) return 3;
        return 0;
    });
    EXPECT_EQ(cheio, 0);
    // Checked in the parent, since the folder, unlike the memory, is shared with the child:
    // neither the database nor a working file may remain.
    EXPECT_TRUE(ArquivosEmDados().empty());
}

// The verification's questions and messages, each case in a fresh program folder.
struct Caso {
    // Shown in failure messages, but also used as a key: the extra checks after a repair run for
    // the case whose name begins with "damaged once", so renaming it would silently drop them.
    const char* nome;
    // Called after SetUp with the case's own fixture, to bring Dados into the state that the
    // verification is to meet.
    std::function<void(BancoTest&)> preparar;
    // Replies for the boxes in the order they appear. They are handed over after preparar has run,
    // so boxes shown while preparing cannot use them up.
    std::vector<Resposta> respostas;
    // The number VerificarBancoDados must return. 0 means the file can be used, also after a
    // repair or a new creation.
    int esperado;
    std::vector<std::string> titulos;  // the boxes shown, in order
};

TEST_F(BancoTest, VerificationMatrix) {
    // Noise that is the same in each run. Byte 0 is 13 and byte 1 is (7919 + 13) % 256 = 252, so
    // it cannot start with SQLite's header text. As 7919 is odd, all 256 byte values appear before
    // the pattern repeats.
    const std::string lixo = [] {
        std::string b(20000, '\0');
        for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<char>((i * 7919 + 13) % 256);
        return b;
    }();
    // Two kinds of damage at once, a missing table and a missing defaults row, plus a client
    // 'Fica' whose survival shows that the repair works on the existing data instead of starting
    // from a blank file.
    auto semTabelaEPadrao = [](BancoTest& t) {
        t.CriarBanco();
        Database d = DBEngine::OpenDatabase(t.Arquivo());
        d.Execute("DROP TABLE Procura");
        d.Execute("DELETE FROM PadraoDireto");
        d.Execute("INSERT INTO Cliente (Nome) VALUES ('Fica')");
        d.Close();
    };
    // A valid SQLite file that has none of the expected tables. It must be refused and left alone,
    // not filled up with the schema.
    auto outroBanco = [](BancoTest& t) {
        Database d = DBEngine::CreateDatabase(t.Arquivo());
        d.Execute("CREATE TABLE Outra (x INTEGER)");
        d.Close();
    };
    // The 3049 and 3043 cases expect no box at all, because the verification just returns the
    // number; the matching messages come from AbrirBancoDados and are tested in
    // StartUpMessagesAndEnd.
    const std::vector<Caso> casos = {
        {"sound", [](BancoTest& t) { t.CriarBanco(); }, {}, 0, {}},
        {"missing, No", [](BancoTest&) {}, {Resposta::Nao}, 3024, {"Banco de Dados Inexistente"}},
        {"missing, Yes then No", [](BancoTest&) {}, {Resposta::Sim, Resposta::Nao}, 3024,
         {"Banco de Dados Inexistente", "Criar um novo Banco de Dados"}},
        {"missing, Yes and Yes", [](BancoTest&) {}, {Resposta::Sim, Resposta::Sim}, 0,
         {"Banco de Dados Inexistente", "Criar um novo Banco de Dados", "Banco de Dados criado"}},
        {"damaged once: a table and a defaults row missing", semTabelaEPadrao, {}, 0, {"Banco de dados reparado"}},
        {"damaged twice: some other SQLite file", outroBanco, {}, 3049, {}},
        {"not a database at all", [&](BancoTest& t) { WriteAll(t.Arquivo(), lixo); }, {}, 3049, {}},
        {"empty file", [&](BancoTest& t) { WriteAll(t.Arquivo(), ""); }, {}, 3049, {}},
        {"no Dados folder", [](BancoTest& t) { std::filesystem::remove_all(t.app.path() / "Dados"); }, {}, 3043, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        OutraPasta t;
        // The test framework calls SetUp for the running fixture alone, so this one is set up by
        // hand. It points the program folder, the boxes and the sounds to t in place of the outer
        // fixture.
        t.SetUp();
        c.preparar(t);
        // Taken after the preparation and before the verification. A missing file counts as empty
        // text, which is harmless because the bytes are compared in the 3049 cases, where a file
        // exists.
        const std::string antes = std::filesystem::exists(t.Arquivo()) ? ReadAll(t.Arquivo()) : std::string();
        const auto arquivosAntes = std::filesystem::exists(t.app.path() / "Dados") ? t.ArquivosEmDados()
                                                                                     : std::vector<std::string>{};
        t.caixas.respostas = c.respostas;
        EXPECT_EQ(VerificarBancoDados(t.arquivo), c.esperado);
        std::vector<std::string> titulos;
        for (const auto& cx : t.caixas.mostradas) {
            titulos.push_back(cx.titulo.toStdString());
            // Creating a blank database is never what a stray Enter should choose.
            if (cx.titulo == "Banco de Dados Inexistente") {
                EXPECT_EQ(cx.padrao, Resposta::Nao);
            }
        }
        EXPECT_EQ(titulos, c.titulos);
        EXPECT_EQ(DescritoresPara(t.Arquivo()), 0);  // the test open leaves no handle behind
        if (c.esperado == 3049) {
            // Never rewritten, and no backup of a file that was left as it was.
            EXPECT_EQ(ReadAll(t.Arquivo()), antes);
            EXPECT_EQ(t.ArquivosEmDados(), arquivosAntes);
        }
        if (c.esperado == 3024) {
            // Holds for both 3024 cases: a Yes to the first question merely leads to the second
            // one, and a No there must still leave no file.
            EXPECT_FALSE(std::filesystem::exists(t.Arquivo()));
        }
        // Searching backwards from position 0 can match at the very start alone, so this is a test
        // for the prefix.
        if (std::string(c.nome).rfind("damaged once", 0) == 0) {
            Database d = DBEngine::OpenDatabase(t.Arquivo());
            EXPECT_TRUE(d.TableExists("Procura"));
            // Exactly one row: the deleted defaults must come back, and must not be added twice.
            EXPECT_EQ(Contar(d, "PadraoDireto"), 1);
            EXPECT_EQ(Contar(d, "Cliente"), 1);  // the data of the repaired file is kept
            // 7 is the seeded TipoSecao, so the row was restored with its values and not as a
            // blank one.
            EXPECT_EQ(d.OpenRecordset("PadraoDireto")["TipoSecao"].AsLong(), 7);
            d.Close();
            const auto depois = t.ArquivosEmDados();
            EXPECT_EQ(std::count_if(depois.begin(), depois.end(), [](const std::string& n) { return n.ends_with(".bak"); }), 1);
        }
        // Needed by hand, like SetUp. It removes the box and sound doubles for the whole process,
        // so a later use of either needs a new SetUp first, as is done after the loop.
        t.TearDown();
    }
    // The first question in full.
    OutraPasta t;
    t.SetUp();
    t.caixas.respostas = {Resposta::Nao};
    VerificarBancoDados(t.arquivo);
    ASSERT_EQ(t.caixas.mostradas.size(), 1u);
    EXPECT_EQ(t.caixas.mostradas[0].texto,
              "Banco de Dados não encontrado.\rTente recuperar através do backup.\rEm último caso, pode-se criar um\r"
              "banco de dados em branco.\rQuer criar um Banco de Dados em Branco?");
    EXPECT_EQ(t.caixas.mostradas[0].botoes, Botoes::SimNao);
    EXPECT_EQ(t.caixas.mostradas[0].icone, Icone::Exclamacao);
    t.TearDown();
}

// A page of the beams scribbled over: the start-up's one repair keeps what can be read, the
// backup holds the file as it was, and the user is told.
TEST_F(BancoTest, ADamagedPageIsMendedByTheOneRepair) {
    CriarBanco();
    {
        Database d = DBEngine::OpenDatabase(Arquivo());
        // One transaction for all 400 beams; outside of one, SQLite commits each insert by itself,
        // which is far slower.
        db::Transaction t(d);
        Recordset v = d.OpenRecordset("Viga");
        for (int i = 0; i < 400; ++i) {
            v.AddNew();
            v["CodigoObra"] = 1;
            v["NomeViga"] = "V" + std::to_string(i);
            // The engine numbers the beams from 1, so row i gets code i + 1 and the length can be
            // worked out from the code: code 1 has 300 and code 400 has 699. The check after the
            // repair uses this.
            v["Comprimento"] = 300 + i;
            v.Update();
        }
        t.Commit();
        d.Close();
    }
    std::string bytes = ReadAll(Arquivo());
    // The file must be a whole number of 4096-byte pages, or the last 4096 bytes overwritten below
    // would not be exactly one page.
    ASSERT_EQ(bytes.size() % 4096, 0u);
    // 20 x 4096 is 81920 bytes, well beyond a page for each table, so the beams have made the file
    // grow and its end belongs to them.
    ASSERT_GT(bytes.size(), 20u * 4096u);
    // The last page of the file holds the last beams written.
    std::fill(bytes.end() - 4096, bytes.end(), '\x5A');
    WriteAll(Arquivo(), bytes);

    EXPECT_EQ(VerificarBancoDados(arquivo), 0);
    ASSERT_EQ(caixas.mostradas.size(), 1u);
    // The user must learn which table was affected, so its name has to be in the text.
    EXPECT_TRUE(caixas.mostradas[0].texto.contains("Viga")) << caixas.mostradas[0].texto.toStdString();
    const auto arquivos = ArquivosEmDados();
    // The names come back sorted, so index 0 is the database and index 1 the backup, whose name
    // sorts after it.
    ASSERT_EQ(arquivos.size(), 2u);
    EXPECT_TRUE(arquivos[1].ends_with(".bak")) << arquivos[1];
    // Equal to the damaged bytes, which shows that the copy was taken before the repair changed
    // anything.
    EXPECT_EQ(ReadAll(Dados(arquivos[1])), bytes);
    Database d = DBEngine::OpenDatabase(Arquivo());
    EXPECT_EQ(d.OpenRecordset("PRAGMA integrity_check", db::dbOpenSnapshot).Fields(0).AsText(), "ok");
    Recordset v = d.OpenRecordset("SELECT Viga.* FROM Viga ORDER BY CodigoViga", db::dbOpenSnapshot);
    // Goes to the end before counting, because a DAO-style RecordCount may cover just the rows
    // visited so far.
    v.MoveLast();
    // One page holds a small part of the beams, so more than 300 must survive. Fewer than 400
    // proves that the damage really cost rows and the repair had work to do.
    EXPECT_GT(v.RecordCount(), 300);
    EXPECT_LT(v.RecordCount(), 400);
    // Each surviving beam must still carry the length that belongs to its code, so rows were
    // neither renumbered nor mixed up.
    for (v.MoveFirst(); !v.Eof(); v.MoveNext())
        EXPECT_EQ(v["Comprimento"].AsDouble(), 300 + v["CodigoViga"].AsDouble() - 1);
    EXPECT_EQ(Contar(d, "Ferragem"), 12);
    EXPECT_EQ(Contar(d, "PadraoViga"), 1);
    d.Close();
}

TEST_F(BancoTest, CreationInAReadOnlyFolderFails) {
    // The child gives up its privileges when the tests run as root, and must still be able to pass
    // through this folder to reach Dados.
    std::filesystem::permissions(app.path(), std::filesystem::perms(0755));
    std::filesystem::permissions(app.path() / "Sons", std::filesystem::perms(0755));
    // Reading and entering are allowed but writing is not, so no file can be created inside.
    std::filesystem::permissions(app.path() / "Dados", std::filesystem::perms(0555));
    const int r = EmProcessoFilho(
        [&] {
            caixas.respostas = {Resposta::Sim, Resposta::Sim};
            // The user agreed twice, yet the result stays 3024, since there is still no file to
            // open.
            if (VerificarBancoDados(arquivo) != 3024) return 1;
            std::vector<QString> titulos;
            for (const auto& c : caixas.mostradas) titulos.push_back(c.titulo);
            if (titulos != std::vector<QString>{"Banco de Dados Inexistente", "Criar um novo Banco de Dados",
                                                "Operação mal sucedida"})
                return 2;
            if (sons.tocados != std::vector<int>{1}) return 3;
            return 0;
        },
        true);
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(ArquivosEmDados().empty());
}

TEST_F(BancoTest, StartUpMessagesAndEnd) {
    struct { const char* caso; std::function<void()> preparar; int numero; const char* titulo; const char* texto; } casos[] = {
        {"missing", [] {}, 3024, "Arquivo não encontrado",
         "O arquivo vedad.mdb não foi encontrado.\rSolicite ajuda de uma pessoa experiente."},
        {"damaged", [&] { WriteAll(Arquivo(), std::string(4096, 'x')); }, 3049, "Arquivo corrompido ou com defeitos",
         "Arquivo de banco de dados vedad.mdb corrompido\rou não é .mdb. Solicite ajuda do Adm. de Sistema"},
        {"no folder", [&] { std::filesystem::remove_all(app.path() / "Dados"); }, 3043, "Arquivo não existe ou impróprio",
         "Solicite ajuda do Adm. de Sistema\rBanco de dados não encontrado\rou com formato .mdb impróprio!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        c.preparar();
        caixas.mostradas.clear();
        // One No declines the blank database in the missing case. The other two cases put no
        // question, so they do not need it.
        caixas.respostas = {Resposta::Nao};
        // Starts with a value that no case expects, so a callback that is not called makes the
        // comparison fail.
        int fim = 0;
        // The end of the program is passed in as a callback, so the test can record the number and
        // go on.
        AbrirBancoDados([&](int n) { fim = n; });
        EXPECT_EQ(fim, c.numero);
        ASSERT_FALSE(caixas.mostradas.empty());
        EXPECT_EQ(caixas.mostradas.back().titulo, c.titulo);
        EXPECT_EQ(caixas.mostradas.back().texto, c.texto);
        EXPECT_EQ(caixas.mostradas.back().icone, Icone::Critico);
        EXPECT_EQ(caixas.mostradas.back().botoes, Botoes::Ok);
        // The cases share one folder, so Dados is made anew whether the case left a bad file in it
        // or removed it.
        std::filesystem::remove_all(app.path() / "Dados");
        std::filesystem::create_directories(app.path() / "Dados");
    }
    // A sound file: AbrirBancoDados returns, Dados is the current folder.
    CriarBanco();
    int fim = -1;
    AbrirBancoDados([&](int n) { fim = n; });
    EXPECT_EQ(fim, -1);
    EXPECT_TRUE(caixas.mostradas.empty());
    // The temporary path may contain symbolic links, while current_path gives the resolved one, so
    // the expected path is resolved too. TearDown restores the former current folder.
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(app.path() / "Dados"));
}

TEST_F(BancoTest, EveryCommittedSaveSurvivesAKill) {
    CriarBanco();
    // The child sends a code down this pipe once its transaction is committed, so each code the
    // parent reads stands for a save that must survive.
    int canal[2];
    ASSERT_EQ(::pipe(canal), 0);
    const pid_t filho = ::fork();
    if (filho == 0) {
        ::close(canal[0]);
        try {
            // Opened after the fork, because an SQLite connection must not be carried from one
            // process into another.
            Banco b;
            b.BancoDados = DBEngine::OpenDatabase(Arquivo());
            AbrirRecordsetsCompartilhados(b);
            for (int i = 0;; ++i) {
                // One section design saved as the form saves it: names and row in one transaction.
                db::Transaction t(b.BancoDados);
                const auto cliente = ObterCodigoDoNome(b, "Cliente", QString("Cliente %1").arg(i % 7));
                b.TabDireto.AddNew();
                // The new code can be read between AddNew and Update, as in DAO; it is kept here
                // to be reported after the commit.
                const std::int64_t codigo = b.TabDireto["CodigoSecao"].AsLong();
                b.TabDireto["CodigoCliente"] = cliente.codigo;
                b.TabDireto["DataCalculo"] = db::Value::Date(2024, 1 + i % 12, 1 + i % 28);
                // The first design has i = 0 and code 1, so Momento equals (code - 1) x 0.5: code
                // 4 holds 1.5. The parent uses this to check the content of each row.
                b.TabDireto["Momento"] = i * 0.5;
                b.TabDireto.Update();
                t.Commit();
                // Must stay after Commit; sent earlier, a code could reach the parent for a save
                // that the kill then undoes.
                if (::write(canal[1], &codigo, sizeof codigo) != sizeof codigo) ::_exit(3);
            }
        } catch (...) {
            ::_exit(2);
        }
    }
    ::close(canal[1]);
    std::vector<std::int64_t> gravados;
    std::int64_t codigo;
    while (gravados.size() < 40 && ::read(canal[0], &codigo, sizeof codigo) == sizeof codigo) gravados.push_back(codigo);
    ::kill(filho, SIGKILL);
    int status = 0;
    ::waitpid(filho, &status, 0);
    while (::read(canal[0], &codigo, sizeof codigo) == sizeof codigo) gravados.push_back(codigo);
    ::close(canal[0]);
    // The child's loop has no end, so it must have died by the signal. A normal exit, with 2 or 3,
    // means that it failed before the kill.
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_GE(gravados.size(), 40u);

    Database d = DBEngine::OpenDatabase(Arquivo());
    EXPECT_EQ(d.OpenRecordset("PRAGMA integrity_check", db::dbOpenSnapshot).Fields(0).AsText(), "ok");
    Recordset rs = d.OpenRecordset("SELECT Direto.* FROM Direto ORDER BY CodigoSecao", db::dbOpenSnapshot);
    // May hold more codes than gravados, because the kill can fall between a commit and its
    // report. So the check runs one way: each reported code must be present.
    std::set<std::int64_t> presentes;
    for (; !rs.Eof(); rs.MoveNext()) {
        presentes.insert(rs["CodigoSecao"].AsLong());
        EXPECT_EQ(rs["Momento"].AsDouble(), (rs["CodigoSecao"].AsLong() - 1) * 0.5);
    }
    for (std::int64_t c : gravados) EXPECT_TRUE(presentes.count(c)) << c;
    d.Close();
    EXPECT_EQ(VerificarBancoDados(arquivo), 0);
}

// The search keeps its hits in Procura with statements written for the original engine; they run
// as written.
TEST_F(BancoTest, TheSearchStatementsRunAsWritten) {
    CriarBanco();
    Banco b;
    b.BancoDados = DBEngine::OpenDatabase(Arquivo());
    AbrirRecordsetsCompartilhados(b);
    // The names mix accents and capitals on purpose: a search for "agua" must find the first and
    // the third, but not "Ágata".
    for (const char* cliente : {"Construtora Água Viva", "Pedra Lisa", "AGUAS CLARAS", "Ágata"}) {
        b.TabObra.AddNew();
        b.TabObra["CodigoCliente"] = ObterCodigoDoNome(b, "Cliente", cliente).codigo;
        b.TabObra.Update();
    }
    // Closed while the table is refilled by direct statements, and reopened afterwards so that the
    // recordset shows the new rows.
    b.TabProcura.Close();
    // SQLite's own grammar has no "DELETE *"; the db layer has to accept this form.
    b.BancoDados.Execute("DELETE * FROM Procura;");
    b.BancoDados.Execute("INSERT INTO Procura SELECT CodigoObra as Codigo FROM Obra;");
    b.TabProcura = b.BancoDados.OpenRecordset("SELECT Procura.* FROM Procura;", db::dbOpenDynaset);
    EXPECT_EQ(b.TabProcura.RecordCount(), 4);
    // SQLite's built-in LIKE ignores case for ASCII letters alone, so matching "agua" with "Água"
    // needs the db layer's own comparison.
    b.TabConsulta = b.BancoDados.OpenRecordset(
        "SELECT Obra.* FROM Obra LEFT JOIN Cliente ON Cliente.CodigoCliente = Obra.CodigoCliente "
        "WHERE Cliente.Nome LIKE '%' || ? || '%'",
        db::dbOpenSnapshot, {"agua"});
    for (; !b.TabConsulta.Eof(); b.TabConsulta.MoveNext()) {
        b.TabProcura.FindFirst("Codigo = " + b.TabConsulta["CodigoObra"].AsText());
        ASSERT_FALSE(b.TabProcura.NoMatch());
        // Edit has to come before the assignment and Update after it, as in DAO, or the mark is
        // not saved.
        b.TabProcura.Edit();
        b.TabProcura["Marca"] = true;
        b.TabProcura.Update();
    }
    b.TabConsulta.Close();
    b.BancoDados.Execute(std::string("DELETE * FROM Procura WHERE Marca = ") + "False" + ";");
    b.TabProcura.Close();
    b.TabProcura = b.BancoDados.OpenRecordset("SELECT Procura.* FROM Procura WHERE Marca = TRUE;", db::dbOpenDynaset);
    b.TabProcura.MoveLast();
    EXPECT_EQ(b.TabProcura.RecordCount(), 2);  // "Água Viva" and "AGUAS CLARAS"
    b.TabProcura.MoveFirst();
    b.ListaObras = b.BancoDados.OpenRecordset(SqlListaObras, db::dbOpenSnapshot);
    b.ListaObras.FindFirst("CodigoObra = " + b.TabProcura["Codigo"].AsText());
    EXPECT_EQ(b.ListaObras["Cliente.Nome"].AsText(), "Construtora Água Viva");
    // Positions count from 0, and the list is sorted by client: "Ágata" 0, "AGUAS CLARAS" 1,
    // "Construtora Água Viva" 2, "Pedra Lisa" 3.
    EXPECT_EQ(b.ListaObras.AbsolutePosition(), 2);  // after "Ágata" and "AGUAS CLARAS"
    FecharBanco(b);
}

TEST_F(BancoTest, QtValuesGoInAndOut) {
    CriarBanco();
    Database d = DBEngine::OpenDatabase(Arquivo());
    Recordset o = d.OpenRecordset("Obra");
    o.AddNew();
    // A leap day, so a date that is shifted or rebuilt wrongly on the way is noticed.
    o["DataCalculo"] = ValorData(QDate(2024, 2, 29));
    o["CodigoCliente"] = DeVariant(QVariant(42));
    o.Update();
    o.MoveFirst();
    EXPECT_EQ(ComoQDate(o["DataCalculo"]), QDate(2024, 2, 29));
    EXPECT_EQ(ParaVariant(o["CodigoCliente"]).toInt(), 42);
    // An invalid QDate has to become an empty field and not some placeholder date.
    EXPECT_TRUE(ValorData(QDate()).IsNull());
    Recordset c = d.OpenRecordset("Cliente");
    c.AddNew();
    c["Nome"] = QString("Construtora Ação & Cia");  // a QString goes in as UTF-8 text
    c.Update();
    c.MoveFirst();
    EXPECT_EQ(ComoQString(c["Nome"]), QString("Construtora Ação & Cia"));
    EXPECT_EQ(ParaVariant(c["Nome"]).toString(), QString("Construtora Ação & Cia"));
}

}  // namespace
}  // namespace trelvanto::testing
