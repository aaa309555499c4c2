// Beam rows and the defaults row on a temporary database: the template, guarded reading,
// the dense numbering of the loads, round trips of every field and failed writes.
#include "beam/fluxo_folhas_comum.h"
#include "beam/registro_viga.h"
#include "foundation/banco/banco.h"
#include "beam/validacao_viga.h"
#include "foundation/banco/esquema.h"

#include "../db/temp_folder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace trelvanto;

namespace {

// Every field a list walks, as "name=value" lines, for comparing two records whole.
struct Linhas {
    std::vector<std::string> v;
    template <class T>
    void operator()(const char* nome, const T& x) {
        std::ostringstream s;
        s.precision(17);
        s << nome << '=' << x;
        v.push_back(s.str());
    }
};
template <class Lista>
std::vector<std::string> Campos(const RegistroViga& r, Lista lista) {
    Linhas l;
    lista(r, l);
    return l.v;
}
const auto ListaViga = [](const RegistroViga& r, Linhas& l) {
    CamposCabecalhoViga(r, l);
    CamposViga(r, l);
};
const auto ListaPadrao = [](const RegistroViga& r, Linhas& l) { CamposPadraoViga(r, l); };

// Distinct values in every field of a list (the loads are then made whole from the table).
template <class Lista>
void Preencher(RegistroViga& r, Lista lista) {
    int k = 1;
    struct {
        int& k;
        void operator()(const char*, double& x) { x = k++ + 0.25; }
        void operator()(const char*, std::int16_t& x) { x = static_cast<std::int16_t>(k++ % 11); }
        void operator()(const char*, std::int32_t& x) { x = k++; }
        void operator()(const char*, bool& x) { x = (k++ % 2) == 0; }
        void operator()(const char*, std::string& x) { x = "V" + std::to_string(k++); }
    } f{k};
    lista(r, f);
}

Carga C(int tipo, double valor, double distancia = 0, bool ativa = true) {
    Carga c;
    c.Tipo = static_cast<std::int16_t>(tipo);
    c.Ativa = ativa;
    c.Valor = valor;
    c.Distancia = distancia;
    return c;
}

// Every column of every row of a table, as text.
std::vector<std::string> Tabela(db::Database& b, const std::string& tabela) {
    std::vector<std::string> v;
    db::Recordset rs = b.OpenRecordset("SELECT * FROM [" + tabela + "]", db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
        for (int i = 0; i < rs.FieldCount(); ++i) v.push_back(rs.Fields(i).Name() + "=" + rs.Fields(i).AsText());
    rs.Close();
    return v;
}

class RegistroViga_ : public ::testing::Test {
protected:
    void SetUp() override {
        banco = db::DBEngine::CreateDatabase(pasta / "t.mdb");
        CriarTabelas(banco);
        GravarLinhasIniciais(banco);
        banco.Execute("INSERT INTO [Obra] ([CodigoCliente]) VALUES (1)");
        banco.Execute("INSERT INTO [Obra] ([CodigoCliente]) VALUES (2)");
    }
    void TearDown() override { banco.Close(); }
    long Linha() {
        db::Recordset rs = banco.OpenRecordset("SELECT [Linha] FROM [PadraoViga]", db::dbOpenSnapshot);
        const long l = static_cast<long>(rs.Fields(0).AsLong());
        rs.Close();
        return l;
    }
    trelvanto::testing::TempFolder pasta;
    db::Database banco;
};

}  // namespace

TEST_F(RegistroViga_, NovaVigaDoPadraoSemeado) {
    const std::int32_t codigo = NovaViga(banco, 1, "V12", 3, 450);
    RegistroViga r;
    ASSERT_TRUE(LerViga(banco, codigo, r));
    EXPECT_EQ(r.CodigoObra, 1);
    EXPECT_EQ(r.NomeViga, "V12");
    EXPECT_EQ(r.Quantidade, 3);
    EXPECT_EQ(r.Viga.Comprimento, 450.0);
    // 15 x 40 cm = 600 cm2, at 25 kN/m3: 600e-4 m2 x 25 = 1.5 kN/m.
    EXPECT_DOUBLE_EQ(r.Viga.CargaViga, 1.5);
    EXPECT_EQ(r.Viga.Materiais.Fck, 25.0);
    EXPECT_EQ(r.Viga.Materiais.Fyk, 500.0);
    EXPECT_EQ(r.Viga.Bitolas.Ferro1, 10.0);
    EXPECT_EQ(r.Viga.Bitolas.Ferro2, 12.5);
    EXPECT_EQ(r.Viga.Bitolas.Estribo, 5.0);
    EXPECT_TRUE(r.TemConsoleEsq);
    EXPECT_TRUE(r.TemConsoleDir);
    EXPECT_EQ(r.Secao.b1, 15.0);
    EXPECT_EQ(r.Secao.h1, 40.0);
    EXPECT_EQ(r.Cargas.NumeroCargas, 1);
    EXPECT_EQ(r.Cargas.CargaParede, 6.0);
    EXPECT_EQ(r.Cargas.IndexParede, 1);
    ASSERT_EQ(r.Viga.Cargas.size(), 2u);
    EXPECT_EQ(r.Viga.Cargas[1].Tipo, 2);
    EXPECT_TRUE(r.Viga.Cargas[1].Ativa);
    EXPECT_EQ(r.Viga.Cargas[1].Valor, 6.0);
    // Every other design field is the template's.
    RegistroViga esperado = RegistroDoPadrao(RegistroVigaInicial(), "V12", 3, 450);
    esperado.CodigoObra = 1;
    esperado.Cargas = CompactarCargas(esperado.Viga.Cargas);
    EXPECT_EQ(Campos(r, ListaViga), Campos(esperado, ListaViga));
    EXPECT_EQ(Linha(), 1);

    // The next entry is the grid's next row; an entry naming a beam the work has reuses it.
    const std::int32_t outra = NovaViga(banco, 1, "V13", 1, 300);
    EXPECT_NE(outra, codigo);
    EXPECT_EQ(Linha(), 2);
    EXPECT_EQ(NovaViga(banco, 1, "v12", 2, 500), codigo);
    ASSERT_TRUE(LerViga(banco, codigo, r));
    EXPECT_EQ(r.Quantidade, 2);
    EXPECT_EQ(r.Viga.Comprimento, 500.0);
    // Another work has its own V12.
    EXPECT_NE(NovaViga(banco, 2, "V12", 1, 300), codigo);
}

// A template whose point loads stand at 150 cm from the left and 319 cm from the right: a new
// beam of 100 cm keeps its wall load and drops both (each reported), one of 320 cm keeps the
// one at 319, one of 319 cm (the load at its very end) keeps it too.
TEST_F(RegistroViga_, NovaVigaDeixaAsCargasDoPadraoForaDoVao) {
    RegistroViga padrao = LerPadraoViga(banco);
    padrao.Viga.Cargas = {Carga{}, C(2, 6), C(3, 20, 150), C(4, 35, 319)};
    GravarPadraoViga(banco, padrao);
    struct Caso {
        const char* nome;
        double vao;
        std::vector<double> descartadas;  // distances, in the template's order
        int cargas;
    };
    const Caso casos[] = {{"C100", 100, {150, 319}, 1}, {"C320", 320, {}, 3}, {"C319", 319, {}, 3},
                          {"C200", 200, {319}, 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<Carga> fora;
        const std::int32_t codigo = NovaViga(banco, 1, c.nome, 1, c.vao, &fora);
        std::vector<double> d;
        for (const Carga& x : fora) d.push_back(x.Distancia);
        EXPECT_EQ(d, c.descartadas);
        RegistroViga r;
        ASSERT_TRUE(LerViga(banco, codigo, r));
        EXPECT_EQ(r.Cargas.NumeroCargas, c.cargas);
        EXPECT_EQ(r.Cargas.CargaParede, 6.0);
        EXPECT_FALSE(CargaForaDoVao(r.Viga.Cargas, r.Viga.Comprimento).has_value());
    }
}

TEST_F(RegistroViga_, NovaVigaSemObraNaoGrava) {
    const auto antes = Tabela(banco, "Viga");
    const auto padrao = Tabela(banco, "PadraoViga");
    EXPECT_THROW(NovaViga(banco, 99, "V1", 1, 300), db::Error);
    EXPECT_EQ(Tabela(banco, "Viga"), antes);
    EXPECT_EQ(Tabela(banco, "PadraoViga"), padrao);
}

TEST_F(RegistroViga_, IdaEVoltaDeTodosOsCamposDeViga) {
    const std::int32_t codigo = NovaViga(banco, 1, "V1", 1, 300);
    RegistroViga r;
    Preencher(r, [](RegistroViga& x, auto& f) { CamposViga(x, f); });
    r.Viga.Cargas = {Carga{}, C(3, 11.5, 120), C(2, 4.25), C(0, 2.5), C(4, 7, 80), C(1, 1.75)};
    GravarViga(banco, codigo, r);
    RegistroViga lido;
    ASSERT_TRUE(LerViga(banco, codigo, lido));
    RegistroViga esperado = r;
    esperado.CodigoObra = 1, esperado.NomeViga = "V1", esperado.Quantidade = 1, esperado.Viga.Comprimento = 300;
    esperado.Cargas = CompactarCargas(r.Viga.Cargas);
    EXPECT_EQ(Campos(lido, ListaViga), Campos(esperado, ListaViga));
    ASSERT_EQ(lido.Viga.Cargas.size(), 6u);
    for (std::size_t i = 1; i < 6; ++i) {
        EXPECT_EQ(lido.Viga.Cargas[i].Tipo, r.Viga.Cargas[i].Tipo);
        EXPECT_EQ(lido.Viga.Cargas[i].Valor, r.Viga.Cargas[i].Valor);
        EXPECT_EQ(lido.Viga.Cargas[i].Distancia, r.Viga.Cargas[i].Distancia);
    }
}

TEST_F(RegistroViga_, IdaEVoltaDeTodosOsCamposDoPadrao) {
    RegistroViga r;
    Preencher(r, [](RegistroViga& x, auto& f) { CamposPadraoViga(x, f); });
    r.Viga.Cargas = {Carga{}, C(4, 20, 150), C(1, 3)};
    GravarPadraoViga(banco, r);
    const RegistroViga lido = LerPadraoViga(banco);
    RegistroViga esperado = r;
    esperado.Cargas = CompactarCargas(r.Viga.Cargas);
    EXPECT_EQ(Campos(lido, ListaPadrao), Campos(esperado, ListaPadrao));
    // Linha and CodigoObra are not the beam's: a save leaves them.
    GravarLinhaPadrao(banco, 4);
    GravarPadraoViga(banco, r);
    EXPECT_EQ(Linha(), 4);
}

TEST_F(RegistroViga_, CargasNumeradasSemLacunas) {
    // Slot 1 the wall, 2 a deleted slab 0, 3 the point load from the left, 4 slab 1.
    const std::vector<Carga> cargas = {Carga{}, C(2, 4.5), C(0, 0, 0, false), C(3, 20, 150), C(1, 2)};
    const CargasGravadas g = CompactarCargas(cargas);
    EXPECT_EQ(g.NumeroCargas, 3);
    EXPECT_EQ(g.CargaParede, 4.5);
    EXPECT_EQ(g.IndexParede, 1);
    EXPECT_EQ(g.CargaPontual0, 20.0);
    EXPECT_EQ(g.DistanciaEsq, 150.0);
    EXPECT_EQ(g.IndexPontual0, 2);
    EXPECT_EQ(g.CargaLaje1, 2.0);
    EXPECT_EQ(g.IndexLaje1, 3);
    EXPECT_EQ(g.CargaLaje0, 0.0);
    EXPECT_EQ(g.IndexLaje0, 0);
    EXPECT_EQ(g.CargaPontual1, 0.0);
    EXPECT_EQ(g.DistanciaDir, 0.0);
    EXPECT_EQ(g.IndexPontual1, 0);
    const std::vector<Carga> lidas = MontarCargas(g);
    ASSERT_EQ(lidas.size(), 4u);
    EXPECT_EQ(lidas[1].Tipo, 2);
    EXPECT_EQ(lidas[2].Tipo, 3);
    EXPECT_EQ(lidas[2].Distancia, 150.0);
    EXPECT_EQ(lidas[3].Tipo, 1);
    // No active load: every load field is 0.
    const CargasGravadas nada = CompactarCargas({Carga{}, C(2, 0, 0, false)});
    EXPECT_EQ(nada.NumeroCargas, 0);
    EXPECT_EQ(nada.IndexParede, 0);
    EXPECT_EQ(MontarCargas(nada).size(), 1u);

    // Stored and read again: the gap is gone, the kinds kept.
    const std::int32_t codigo = NovaViga(banco, 1, "V1", 1, 300);
    RegistroViga r;
    ASSERT_TRUE(LerViga(banco, codigo, r));
    r.Viga.Cargas = cargas;
    GravarViga(banco, codigo, r);
    ASSERT_TRUE(LerViga(banco, codigo, r));
    ASSERT_EQ(r.Viga.Cargas.size(), 4u);
    EXPECT_EQ(r.Viga.Cargas[1].Tipo, 2);
    EXPECT_EQ(r.Viga.Cargas[2].Tipo, 3);
    EXPECT_EQ(r.Viga.Cargas[3].Tipo, 1);
}

TEST_F(RegistroViga_, CampoAusenteOuNuloLeOPadraoNuncaAVigaAnterior) {
    RegistroViga padrao = RegistroVigaInicial();
    padrao.Viga.EngasteDir = 7;
    GravarPadraoViga(banco, padrao);
    const std::int32_t a = NovaViga(banco, 1, "A", 1, 300);
    const std::int32_t b = NovaViga(banco, 1, "B", 1, 300);
    RegistroViga r;
    ASSERT_TRUE(LerViga(banco, a, r));
    r.Viga.EngasteDir = 55;
    r.Viga.Materiais.Fck = 40;
    r.Viga.Materiais.Cobrimento = 4;
    GravarViga(banco, a, r);
    banco.Execute("UPDATE [Viga] SET [EngasteDir] = NULL, [Fck] = 'abc', [IndexParede] = 5 WHERE [CodigoViga] = ?", {b});
    banco.Execute("ALTER TABLE [Viga] DROP COLUMN [Cobrimento]");
    ASSERT_TRUE(LerViga(banco, a, r));
    EXPECT_EQ(r.Viga.EngasteDir, 55.0);
    RegistroViga lido = r;  // the beam shown before
    ASSERT_TRUE(LerViga(banco, b, lido));
    EXPECT_EQ(lido.Viga.EngasteDir, 7.0);
    EXPECT_EQ(lido.Viga.Materiais.Fck, 25.0);
    EXPECT_EQ(lido.Viga.Materiais.Cobrimento, 2.5);
    // A load whose Index points past the slots takes no part.
    EXPECT_EQ(lido.Cargas.CargaParede, 6.0);
    ASSERT_EQ(lido.Viga.Cargas.size(), 2u);
    EXPECT_FALSE(lido.Viga.Cargas[1].Ativa);
    EXPECT_FALSE(LerViga(banco, 999, lido));
}

TEST_F(RegistroViga_, GravacaoRecusadaDeixaAsDuasLinhas) {
    const std::int32_t codigo = NovaViga(banco, 1, "V1", 1, 300);
    const auto viga = Tabela(banco, "Viga");
    const auto padrao = Tabela(banco, "PadraoViga");
    RegistroViga r;
    ASSERT_TRUE(LerViga(banco, codigo, r));
    r.Viga.Materiais.Fck = 40;
    r.Viga.Cargas = {Carga{}, C(0, 3)};
    banco.Execute("CREATE TEMP TRIGGER recusa_viga BEFORE UPDATE ON [Viga] BEGIN SELECT RAISE(ABORT, 'recusada'); END");
    banco.Execute("CREATE TEMP TRIGGER recusa_padrao BEFORE UPDATE ON [PadraoViga] BEGIN SELECT RAISE(ABORT, 'recusada'); END");
    EXPECT_THROW(GravarViga(banco, codigo, r), db::Error);
    EXPECT_THROW(GravarPadraoViga(banco, r), db::Error);
    EXPECT_THROW(NovaViga(banco, 1, "V2", 1, 300), db::Error);
    EXPECT_EQ(Tabela(banco, "Viga"), viga);
    EXPECT_EQ(Tabela(banco, "PadraoViga"), padrao);
    // A beam that is gone is not written either.
    banco.Execute("DROP TRIGGER recusa_viga");
    EXPECT_THROW(GravarViga(banco, 999, r), db::Error);
}

// The design reads the user's bar table as it is: the seeded twelve diameters in order, and
// none at all once the user has emptied it (never the seed rows in its place), so a design
// then names the diameter it cannot find.
TEST_F(RegistroViga_, FerragemDoUsuarioComoEsta) {
    db::Recordset tab = banco.OpenRecordset(SqlTabFerragem, db::dbOpenDynaset);
    const TabelaFerragem t = fluxo_folhas::FerragemDoRecordset(tab);
    ASSERT_EQ(t.size(), 12u);
    EXPECT_EQ(t.front().Bitola, 3.2);
    EXPECT_EQ(t.back().Bitola, 40.0);
    for (const LinhaFerragem& l : t) EXPECT_GT(l.Area, 0.0) << l.Bitola;
    banco.Execute("DELETE FROM [Ferragem]");
    tab.Requery();
    EXPECT_TRUE(fluxo_folhas::FerragemDoRecordset(tab).empty());
    tab.Close();
    EXPECT_TRUE(fluxo_folhas::FerragemDoRecordset(tab).empty());  // not open
}
