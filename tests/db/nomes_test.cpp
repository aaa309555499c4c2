// Lookup upkeep: ExisteNome, ExcluirSemUso and the name changes of the two design forms.
#include "banco_fixture.h"
#include "foundation/banco/nomes.h"
#include "platform/db/db.h"

#include <QLocale>

namespace trelvanto::testing {
namespace {

using db::DBEngine;

class NomesTest : public BancoTest {
public:
    void SetUp() override {
        BancoTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        CriarBanco();
        b.BancoDados = DBEngine::OpenDatabase(Arquivo());
        AbrirRecordsetsCompartilhados(b);
        b.RemoverDaListaDireto = [this](int lista) { removidosDireto.push_back(lista); };
        b.RemoverDaListaTramo = [this](int lista) { removidosTramo.push_back(lista); };
    }
    void TearDown() override {
        FecharBanco(b);
        QLocale::setDefault(QLocale::c());
        BancoTest::TearDown();
    }

    std::int64_t Nome(const char* tabela, const QString& nome) { return ObterCodigoDoNome(b, tabela, nome).codigo; }
    std::int64_t NovaObra(std::int64_t cliente, std::int64_t autor = 0) {
        b.TabObra.AddNew();
        b.TabObra["CodigoCliente"] = cliente;
        b.TabObra["CodigoAutor"] = autor;
        b.TabObra["DataCalculo"] = db::Value::Date(2024, 5, 1);
        return b.TabObra.Update();
    }
    std::int64_t NovaSecao(std::int64_t cliente, std::int64_t autor = 0) {
        b.TabDireto.AddNew();
        b.TabDireto["CodigoCliente"] = cliente;
        b.TabDireto["CodigoAutor"] = autor;
        return b.TabDireto.Update();
    }
    void NovaViga(std::int64_t obra, const char* nome) {
        b.TabViga.AddNew();
        b.TabViga["CodigoObra"] = obra;
        b.TabViga["NomeViga"] = nome;
        b.TabViga.Update();
    }
    long Contar(const std::string& sql, const db::Params& p = {}) {
        return static_cast<long>(b.BancoDados.OpenRecordset(sql, db::dbOpenSnapshot, p).Fields(0).AsLong());
    }

    Banco b;
    std::vector<int> removidosDireto, removidosTramo;
};

TEST_F(NomesTest, ExisteNomeComparesAsTheDatabaseDoes) {
    for (const char* n : {"ACME LTDA", "D'Ávila", "DÁvila", "Zé"}) Nome("Cliente", n);
    b.TabCliente.MoveLast();
    const long onde = b.TabCliente.AbsolutePosition();
    struct { const char* nome; const char* tabela; bool existe; } casos[] = {
        {"acme ltda", "Cliente", true},  {"Acme Ltda", "Cliente", true},   {"d'ávila", "Cliente", true},
        {"D'AVILA", "Cliente", true},    {"D'", "Cliente", false},        {"D'Ávila' OR 'a'='a", "Cliente", false},
        {"ZE", "Cliente", true},         {"acme ltda", "Projeto", false}, {"12,5", "Ferro", true},
        {"12,50", "Ferro", true},        {"12.5", "Ferro", true},         {"6,3", "Ferro", true},
        {"40", "Ferro", true},           {"13", "Ferro", false},          {"", "Ferro", false},
    };
    for (const auto& c : casos) EXPECT_EQ(ExisteNome(b, c.nome, c.tabela), c.existe) << c.nome << " in " << c.tabela;
    EXPECT_EQ(b.TabCliente.AbsolutePosition(), onde);  // the shared recordset did not move
    // The apostrophe is part of the name: it finds that row, not the one without it.
    EXPECT_EQ(Nome("Cliente", "d'ávila"), 2);
    EXPECT_EQ(Nome("Cliente", "dávila"), 3);
    EXPECT_THROW(ExisteNome(b, "x", "Cliente; DROP TABLE Obra"), db::Error);
}

TEST_F(NomesTest, ExcluirSemUsoDeletesTheLastUseOnly) {
    const auto soObra = Nome("Cliente", "Só da obra");
    const auto obraESecao = Nome("Cliente", "Da obra e da seção");
    const auto ninguem = Nome("Cliente", "De ninguém");
    NovaObra(soObra);
    NovaObra(obraESecao);
    NovaSecao(obraESecao);

    ExcluirSemUso(b, obraESecao, "Cliente", false);  // used twice: stays
    ExcluirSemUso(b, ninguem, "Cliente", false);     // used by none: stays too
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM Cliente"), 3);
    EXPECT_TRUE(removidosTramo.empty());

    ExcluirSemUso(b, soObra, "Cliente", false);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM Cliente WHERE CodigoCliente = ?", {soObra}), 0);
    EXPECT_FALSE(ExisteNome(b, "só da obra", "Cliente"));
    EXPECT_EQ(removidosTramo, std::vector<int>{0});  // the beam editor's client list
    EXPECT_TRUE(removidosDireto.empty());
    EXPECT_FALSE(b.TabConsulta.IsOpen());
    // The bar table is left alone, whatever the code; an unknown word is an error.
    ExcluirSemUso(b, 1, "Ferro", false);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM Ferragem"), 12);
    EXPECT_EQ(removidosTramo, std::vector<int>{0});
    EXPECT_THROW(ExcluirSemUso(b, 1, "Obras", false), db::Error);
}

TEST_F(NomesTest, RenamingANameKeepsWhatOthersStillUse) {
    const auto ana = Nome("Autor", "Ana");
    NovaSecao(0, ana);
    // The only design with Ana takes a new author: Ana goes, from the table and the form's list.
    const CodigoDoNome bia = TrocarNome(b, "Autor", "Bia", ana, true);
    EXPECT_TRUE(bia.novo);
    EXPECT_FALSE(ExisteNome(b, "Ana", "Autor"));
    EXPECT_EQ(removidosDireto, std::vector<int>{2});
    b.TabDireto.MoveFirst();
    b.TabDireto.Edit();
    b.TabDireto["CodigoAutor"] = bia.codigo;
    b.TabDireto.Update();

    // Only the letter case changes: the same row, which the design still uses, stays and takes
    // the new spelling.
    const CodigoDoNome mesma = TrocarNome(b, "Autor", "BIA", bia.codigo, true);
    EXPECT_EQ(mesma.codigo, bia.codigo);
    EXPECT_FALSE(mesma.novo);
    EXPECT_EQ(mesma.grafiaAnterior, QStringLiteral("Bia"));
    EXPECT_TRUE(ExisteNome(b, "bia", "Autor"));
    EXPECT_EQ(removidosDireto.size(), 1u);
    {
        db::Recordset r = b.BancoDados.OpenRecordset("SELECT Nome FROM Autor WHERE CodigoAutor = ?", db::dbOpenSnapshot,
                                                     {mesma.codigo});
        EXPECT_EQ(r["Nome"].AsText(), "BIA");
    }
    // The very same spelling again changes nothing.
    EXPECT_TRUE(TrocarNome(b, "Autor", "BIA", bia.codigo, true).grafiaAnterior.isEmpty());

    // An author a work also uses stays when the design moves to another name.
    NovaObra(0, bia.codigo);
    TrocarNome(b, "Autor", "Caio", bia.codigo, true);
    EXPECT_TRUE(ExisteNome(b, "Bia", "Autor"));
    EXPECT_EQ(removidosDireto.size(), 1u);
}

TEST_F(NomesTest, AFailedSaveKeepsTheOldName) {
    const auto solo = Nome("Cliente", "Solo");
    const auto secao = NovaSecao(solo);
    try {
        db::Transaction t(b.BancoDados);
        const CodigoDoNome novo = TrocarNome(b, "Cliente", "Novo", solo, true);
        b.TabDireto.FindFirst("CodigoSecao = ?", {secao});
        b.TabDireto.Edit();
        b.TabDireto["CodigoCliente"] = novo.codigo;
        b.TabDireto["TipoSecao"] = 1e12;  // refused: the save fails after the upkeep ran
        b.TabDireto.Update();
        t.Commit();
        FAIL() << "the save should have failed";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.Number(), db::err::Overflow);
    }
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM Cliente WHERE CodigoCliente = ? AND Nome = 'Solo'", {solo}), 1);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM Cliente WHERE Nome = 'Novo'"), 0);
    EXPECT_EQ(Contar("SELECT CodigoCliente FROM Direto WHERE CodigoSecao = ?", {secao}), solo);
    EXPECT_TRUE(removidosDireto.empty());  // the list keeps the name the file keeps
    // The shared recordsets show the file as it is again.
    EXPECT_TRUE(ExisteNome(b, "solo", "Cliente"));
    EXPECT_FALSE(ExisteNome(b, "novo", "Cliente"));
}

TEST_F(NomesTest, AWorkGoesWithItsBeamsAndNamesOrNotAtAll) {
    const auto cliente = Nome("Cliente", "Obra única");
    const auto obra = NovaObra(cliente);
    for (const char* v : {"V1", "V2", "V3"}) NovaViga(obra, v);
    NovaViga(NovaObra(Nome("Cliente", "Outra")), "V1");

    auto excluir = [&](const char* tabelaDeVigas) {
        db::Transaction t(b.BancoDados);
        ExcluirSemUso(b, cliente, "Cliente", false);
        b.TabObra.FindFirst("CodigoObra = ?", {obra});
        b.TabObra.Delete();
        b.BancoDados.Execute(std::string("DELETE FROM ") + tabelaDeVigas + " WHERE CodigoObra = ?", {obra});
        t.Commit();
    };
    EXPECT_THROW(excluir("Vigas"), db::Error);  // the beams' statement fails: nothing is deleted
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM Obra"), 2);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM Viga WHERE CodigoObra = ?", {obra}), 3);
    EXPECT_TRUE(ExisteNome(b, "Obra única", "Cliente"));
    EXPECT_TRUE(removidosTramo.empty());

    excluir("Viga");
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM Obra"), 1);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM Viga"), 1);
    EXPECT_FALSE(ExisteNome(b, "Obra única", "Cliente"));
    EXPECT_EQ(removidosTramo, std::vector<int>{0});
}

}  // namespace
}  // namespace trelvanto::testing
