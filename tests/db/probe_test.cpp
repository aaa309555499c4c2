// db-probe, the command-line face of the database file's creation and verification.
#include "platform/db/db.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>
#include <vector>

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

TEST(DbProbe, NewBeamAndBeam) {
    TempFolder dir;
    const std::string f = dir / "Vedad.mdb";
    ASSERT_EQ(Rodar("create '" + f + "'").status, 0);
    {
        db::Database d = db::DBEngine::OpenDatabase(f);
        d.Execute("INSERT INTO Obra (CodigoCliente) VALUES (1)");
        d.Close();
    }
    const Saida nova = Rodar("new-beam '" + f + "' 1 V1 2 450");
    EXPECT_EQ(nova.texto, "1\n");
    EXPECT_EQ(nova.status, 0);
    EXPECT_EQ(Rodar("new-beam '" + f + "' 1 V2 1 300").texto, "2\n");

    const Saida viga = Rodar("beam '" + f + "' 1");
    ASSERT_EQ(viga.status, 0);
    const nlohmann::json j = nlohmann::json::parse(viga.texto);
    EXPECT_EQ(j.at("NomeViga"), "V1");
    EXPECT_EQ(j.at("Quantidade"), 2);
    EXPECT_EQ(j.at("Comprimento"), 450.0);
    EXPECT_DOUBLE_EQ(j.at("CargaViga").get<double>(), 1.5);
    EXPECT_EQ(j.at("TipoSecao"), 0);
    EXPECT_EQ(j.at("SecaoConfirmada").at("b1"), 15.0);
    EXPECT_EQ(j.at("SecaoConfirmada").at("h1"), 40.0);
    EXPECT_EQ(j.at("Fck"), 25.0);
    EXPECT_EQ(j.at("Ferro2"), 12.5);
    EXPECT_EQ(j.at("Cobrimento"), 2.5);
    EXPECT_EQ(j.at("CDb"), 12.0);
    ASSERT_EQ(j.at("Cargas").size(), 1u);
    EXPECT_EQ(j.at("Cargas")[0].at("Tipo"), 2);
    EXPECT_EQ(j.at("Cargas")[0].at("Valor"), 6.0);

    // The case is one engine-probe beam runs: 6 + 1.5 kN/m over 4.5 m gives 16.875 kN at each end.
    const std::string caso = dir / "caso.json";
    WriteAll(caso, viga.texto);
    FILE* p = ::popen((std::string(ENGINE_PROBE) + " beam < '" + caso + "' 2>/dev/null").c_str(), "r");
    std::string saida;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) saida.append(buf, n);
    ASSERT_EQ(::pclose(p), 0);
    EXPECT_NEAR(nlohmann::json::parse(saida).at("ReacaoEsq").get<double>(), 16.875, 1e-9);

    // A missing row or a bad argument: status 2 and nothing on standard output.
    for (const std::string& args : {"new-beam '" + f + "' 9 V3 1 300", "new-beam '" + f + "' 1 V3 0 300",
                                    "new-beam '" + f + "' 1 V3 1 -5", "new-beam '" + f + "' x V3 1 300",
                                    "new-beam '" + f + "' 1 '' 1 300", "new-beam '" + f + "' 1 V3 1",
                                    "beam '" + f + "' 7", "beam '" + f + "' abc", "beam '" + f + "'"}) {
        const Saida s = Rodar(args);
        EXPECT_EQ(s.status, 2) << args;
        EXPECT_EQ(s.texto, "") << args;
    }
}

// The work's beams as the list reads them: each row on its own, a value that cannot be read or
// lies outside what the list stores printed as "damaged", never wrapped (9999999999 is no
// quantity, -7169 would be its 16-bit remainder) and never hiding the rows around it.
TEST(DbProbe, WorkListsEveryRowAndNamesTheDamaged) {
    TempFolder dir;
    const std::string f = dir / "Vedad.mdb";
    ASSERT_EQ(Rodar("create '" + f + "'").status, 0);
    {
        db::Database d = db::DBEngine::OpenDatabase(f);
        d.Execute("INSERT INTO Obra (CodigoCliente) VALUES (1)");
        d.Execute("INSERT INTO Obra (CodigoCliente) VALUES (1)");
        const char* linhas[] = {
            "('V1', 2, 450, 1)",        "('V2', 1, 'abc', 1)",  "('V3', X'0102', 300, 1)",
            "('V4', 9999999999, 300, 1)", "('V5', -5, 300, 1)",  "('V6', 1, -300, 1)",
            "(NULL, 1, 300, 1)",        "('V8', 1.5, 39.99, 1)", "('V9', 32767, 3000, 1)",
            "('W1', 1, 500, 2)",
        };
        for (const char* l : linhas)
            d.Execute(std::string("INSERT INTO Viga (NomeViga, Quantidade, Comprimento, CodigoObra) VALUES ") + l);
        d.Close();
    }
    const Saida obra = Rodar("work '" + f + "' 1");
    EXPECT_EQ(obra.status, 0);
    // Name order puts the nameless row first.
    EXPECT_EQ(obra.texto,
              "7\tdamaged\t1\t300\n"
              "1\tV1\t2\t450\n"
              "2\tV2\t1\tdamaged\n"
              "3\tV3\tdamaged\t300\n"
              "4\tV4\tdamaged\t300\n"
              "5\tV5\tdamaged\t300\n"
              "6\tV6\t1\tdamaged\n"
              "8\tV8\tdamaged\tdamaged\n"
              "9\tV9\t32767\t3000\n");
    EXPECT_EQ(Rodar("work '" + f + "' 2").texto, "10\tW1\t1\t500\n");
    EXPECT_EQ(Rodar("work '" + f + "' 3").status, 2);
    EXPECT_EQ(Rodar("work '" + f + "' x").status, 2);
}

// A name that is not text (a blob with a NUL) or longer than the editor's 50 characters, and a
// design field that cannot be read (text in Fck), make the row damaged; `beam` prints every
// stored value safely (replacement characters) and never aborts; `verify` tells its questions
// in the program's built-in Portuguese, never as blank texts.
TEST(DbProbe, NamesAndFieldsThatCannotBeReadAreDamaged) {
    TempFolder dir;
    const std::string f = dir / "Vedad.mdb";
    ASSERT_EQ(Rodar("create '" + f + "'").status, 0);
    {
        db::Database d = db::DBEngine::OpenDatabase(f);
        d.Execute("INSERT INTO Obra (CodigoCliente) VALUES (1)");
        d.Execute("INSERT INTO Viga (NomeViga, Quantidade, Comprimento, CodigoObra) VALUES (X'FFFE00C3', 1, 300, 1)");
        d.Execute("INSERT INTO Viga (NomeViga, Quantidade, Comprimento, CodigoObra) VALUES (?, 1, 300, 1)",
                  {std::string(51, 'W')});
        d.Execute("INSERT INTO Viga (NomeViga, Quantidade, Comprimento, CodigoObra, Fck) VALUES ('V3', 1, 300, 1, 'texto')");
        d.Execute("INSERT INTO Viga (NomeViga, Quantidade, Comprimento, CodigoObra) VALUES (?, 1, 300, 1)",
                  {std::string(50, 'X')});
        d.Close();
    }
    const Saida obra = Rodar("work '" + f + "' 1");
    EXPECT_EQ(obra.status, 0);
    EXPECT_EQ(obra.texto.find('\0'), std::string::npos);
    for (const std::string& linha : std::vector<std::string>{"1\tdamaged\t1\t300\n", "2\tdamaged\t1\t300\n",
                                                            "3\tV3\t1\t300\tdamaged:Fck\n",
                                                            "4\t" + std::string(50, 'X') + "\t1\t300\n"})
        EXPECT_NE(obra.texto.find(linha), std::string::npos) << linha << obra.texto;

    const Saida viga = Rodar("beam '" + f + "' 1");
    ASSERT_EQ(viga.status, 0);
    const auto j = nlohmann::json::parse(viga.texto);
    EXPECT_NE(j["NomeViga"].get<std::string>().find("\xEF\xBF\xBD"), std::string::npos);  // U+FFFD
    // The unreadable Fck is marked, never printed as the template's 25 the editor would show.
    const Saida v3 = Rodar("beam '" + f + "' 3");
    ASSERT_EQ(v3.status, 0);
    const auto j3 = nlohmann::json::parse(v3.texto);
    EXPECT_EQ(j3.at("Fck"), "damaged");
    EXPECT_EQ(j3.at("damaged"), nlohmann::json::array({"Fck"}));

    // A file that lacks a table is repaired, and the repair is reported in words.
    {
        db::Database d = db::DBEngine::OpenDatabase(f);
        d.Execute("DROP TABLE Ferragem");
        d.Close();
    }
    const std::string cmd = std::string(DB_PROBE) + " verify '" + f + "' 2>&1 >/dev/null";
    std::string erros;
    FILE* p = ::popen(cmd.c_str(), "r");
    char buf[256];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) erros.append(buf, n);
    ::pclose(p);
    ASSERT_FALSE(erros.empty());
    EXPECT_EQ(erros.find("[]"), std::string::npos) << erros;
    EXPECT_EQ(erros.find(" /  / "), std::string::npos) << erros;
    EXPECT_NE(erros.find("Ferragem"), std::string::npos) << erros;
}

}  // namespace
}  // namespace trelvanto::testing
