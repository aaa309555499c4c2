// A fresh database file against its written definition: every table with every field in order
// and its declared type, every seed value, and the statements the forms run on it, as written.
#include "banco_fixture.h"
#include "foundation/banco/esquema.h"
#include "foundation/banco/nomes.h"
#include "platform/db/db.h"

#include <sstream>

namespace trelvanto::testing {
namespace {

using db::Database;
using db::DBEngine;
using db::Recordset;

// "Campo:TIPO" pairs, blank-separated, in the order of the table's definition.
std::vector<std::pair<std::string, std::string>> Campos(const std::string& texto) {
    // A vector of pairs rather than a map, because the order of the fields is part of what the
    // callers check.
    std::vector<std::pair<std::string, std::string>> v;
    std::istringstream in(texto);
    std::string item;
    // Extraction skips any run of blanks, so the joined string literals may break anywhere between
    // items. An item itself must not contain a blank, or it would be read as two.
    while (in >> item) {
        // Splits at the first colon: "Nome:TEXT(50)" gives "Nome" and "TEXT(50)". An item without
        // a colon gives npos, and npos + 1 wraps to 0, so both halves would then be the whole
        // item.
        const auto dois = item.find(':');
        v.emplace_back(item.substr(0, dois), item.substr(dois + 1));
    }
    return v;
}

// Every field written out, so that the list reads against the table definitions line by line.
const std::vector<std::pair<std::string, std::string>> kTabelas = {
    {"Cliente", "CodigoCliente:COUNTER Nome:TEXT(50) Marca:BIT"},
    {"Projeto", "CodigoProjeto:COUNTER Nome:TEXT(50) Marca:BIT"},
    {"Autor", "CodigoAutor:COUNTER Nome:TEXT(50) Marca:BIT"},
    {"Campo", "CodigoCampo:COUNTER Nome:TEXT(50) Marca:BIT"},
    {"Ferragem", "CodigoFerro:COUNTER Bitola:DOUBLE Area:DOUBLE Peso:DOUBLE Marca:BIT"},
    {"Obra", "CodigoObra:COUNTER CodigoCliente:LONG CodigoProjeto:LONG CodigoAutor:LONG CodigoCampo:LONG "
             "DataCalculo:DATETIME Marca:BIT"},
    {"Viga",
     "CodigoViga:COUNTER CodigoObra:LONG Quantidade:INTEGER NomeViga:TEXT(50) Comprimento:DOUBLE "
     "NumeroCargas:INTEGER CargaViga:DOUBLE CargaLaje0:DOUBLE CargaLaje1:DOUBLE CargaParede:DOUBLE "
     "CargaPontual0:DOUBLE DistanciaEsq:DOUBLE CargaPontual1:DOUBLE DistanciaDir:DOUBLE "
     "IndexLaje0:INTEGER IndexLaje1:INTEGER IndexParede:INTEGER IndexPontual0:INTEGER IndexPontual1:INTEGER "
     "TemConsoleEsq:BIT TemConsoleDir:BIT ConsoleEsq:INTEGER ConsoleDir:INTEGER ApoioEsq:INTEGER "
     "ApoioDir:INTEGER TipoSecao:INTEGER LigaConsole:INTEGER "
     "CEb:DOUBLE CEc:DOUBLE CEh:DOUBLE CEe:DOUBLE CElar:DOUBLE CEalt:DOUBLE "
     "AEb:DOUBLE AEc:DOUBLE AEh:DOUBLE AEa:DOUBLE "
     "CDb:DOUBLE CDc:DOUBLE CDh:DOUBLE CDe:DOUBLE CDlar:DOUBLE CDalt:DOUBLE "
     "ADb:DOUBLE ADc:DOUBLE ADh:DOUBLE ADa:DOUBLE "
     "Sb1:DOUBLE Sb2:DOUBLE Sb3:DOUBLE Sb4:DOUBLE Sb5:DOUBLE Sh1:DOUBLE Sh2:DOUBLE Sh3:DOUBLE Sh4:DOUBLE "
     "Sh5:DOUBLE Folga:DOUBLE Apoio:DOUBLE EngasteEsq:DOUBLE EngasteDir:DOUBLE Fck:DOUBLE Fyk:DOUBLE "
     "Ferro1:DOUBLE Ferro2:DOUBLE Estribo:DOUBLE Tirante:DOUBLE Suspensao:DOUBLE Costura:DOUBLE "
     "Vertical:DOUBLE Porta:DOUBLE Horizontal:DOUBLE Necessario:DOUBLE "
     "GamaE:DOUBLE GamaC:DOUBLE GamaS:DOUBLE ModuloEc:DOUBLE ModuloEs:DOUBLE Cobrimento:DOUBLE Marca:BIT"},
    {"PadraoViga",
     "Linha:LONG NumeroCargas:INTEGER CargaLaje0:DOUBLE CargaLaje1:DOUBLE CargaParede:DOUBLE "
     "CargaPontual0:DOUBLE DistanciaEsq:DOUBLE CargaPontual1:DOUBLE DistanciaDir:DOUBLE "
     "IndexLaje0:INTEGER IndexLaje1:INTEGER IndexParede:INTEGER IndexPontual0:INTEGER IndexPontual1:INTEGER "
     "TemConsoleEsq:BIT TemConsoleDir:BIT LigaConsole:INTEGER ConsoleEsq:INTEGER ConsoleDir:INTEGER "
     "ApoioEsq:INTEGER ApoioDir:INTEGER TipoSecao:INTEGER "
     "CEb:DOUBLE CEc:DOUBLE CEh:DOUBLE CEe:DOUBLE CElar:DOUBLE CEalt:DOUBLE "
     "AEb:DOUBLE AEc:DOUBLE AEh:DOUBLE AEa:DOUBLE "
     "CDb:DOUBLE CDc:DOUBLE CDh:DOUBLE CDe:DOUBLE CDlar:DOUBLE CDalt:DOUBLE "
     "ADb:DOUBLE ADc:DOUBLE ADh:DOUBLE ADa:DOUBLE "
     "Sb1:DOUBLE Sb2:DOUBLE Sb3:DOUBLE Sb4:DOUBLE Sb5:DOUBLE Sh1:DOUBLE Sh2:DOUBLE Sh3:DOUBLE Sh4:DOUBLE "
     "Sh5:DOUBLE Folga:DOUBLE Apoio:DOUBLE EngasteEsq:DOUBLE EngasteDir:DOUBLE Fck:DOUBLE Fyk:DOUBLE "
     "Ferro1:DOUBLE Ferro2:DOUBLE Estribo:DOUBLE Tirante:DOUBLE Suspensao:DOUBLE Costura:DOUBLE "
     "Vertical:DOUBLE Porta:DOUBLE Horizontal:DOUBLE Necessario:DOUBLE "
     "GamaE:DOUBLE GamaC:DOUBLE GamaS:DOUBLE ModuloEc:DOUBLE ModuloEs:DOUBLE Cobrimento:DOUBLE "
     "CodigoObra:LONG Marca:BIT"},
    {"Direto",
     "CodigoSecao:COUNTER CodigoCliente:LONG CodigoProjeto:LONG CodigoAutor:LONG CodigoCampo:LONG "
     "TipoPeca:INTEGER DataCalculo:DATETIME TipoSecao:INTEGER "
     "b1:DOUBLE b2:DOUBLE b3:DOUBLE b4:DOUBLE b5:DOUBLE h1:DOUBLE h2:DOUBLE h3:DOUBLE h4:DOUBLE h5:DOUBLE "
     "Fck:DOUBLE Fyk:DOUBLE Ferro1:DOUBLE Ferro2:DOUBLE Estribo:DOUBLE Porta:DOUBLE GamaE:DOUBLE "
     "GamaC:DOUBLE GamaS:DOUBLE ModuloEc:DOUBLE ModuloEs:DOUBLE Cobrimento:DOUBLE Momento:DOUBLE "
     "Cortante:DOUBLE Normal:DOUBLE Arranjo:INTEGER NPrimeira:INTEGER NUltima:INTEGER NCamadas:INTEGER "
     "NFerros:INTEGER TotBarras:INTEGER TotBarrasC:INTEGER Marca:BIT"},
    {"PadraoDireto",
     "TipoPeca:INTEGER TipoSecao:INTEGER "
     "b1:DOUBLE b2:DOUBLE b3:DOUBLE b4:DOUBLE b5:DOUBLE h1:DOUBLE h2:DOUBLE h3:DOUBLE h4:DOUBLE h5:DOUBLE "
     "Fck:DOUBLE Fyk:DOUBLE Ferro1:DOUBLE Ferro2:DOUBLE Estribo:DOUBLE Porta:DOUBLE GamaE:DOUBLE "
     "GamaC:DOUBLE GamaS:DOUBLE ModuloEc:DOUBLE ModuloEs:DOUBLE Cobrimento:DOUBLE Momento:DOUBLE "
     "Cortante:DOUBLE Normal:DOUBLE Arranjo:INTEGER NPrimeira:INTEGER NUltima:INTEGER NCamadas:INTEGER "
     "NFerros:INTEGER TotBarras:INTEGER TotBarrasC:INTEGER UltimaSecao:LONG Marca:BIT"},
    {"Procura", "Codigo:LONG Marca:BIT"},
};

std::string Texto(Recordset& rs, const char* campo) { return rs[campo].AsText(); }

// Walks the written definition and the file side by side, table by table, reading the real columns
// from SQLite's catalogue rather than from the program's own field lists.
TEST_F(BancoTest, EveryTableHasItsFieldsInOrderWithTheirTypes) {
    CriarBanco();
    Database d = DBEngine::OpenDatabase(Arquivo());
    // The number of fields of each table in the order of kTabelas, stated separately so that a
    // field dropped from the long texts above is noticed.
    const std::size_t larguras[] = {3, 3, 3, 3, 5, 7, 80, 76, 41, 36, 2};
    // Both lists are indexed with the same t below, so their lengths must agree first.
    ASSERT_EQ(TabelasDoBanco().size(), kTabelas.size());
    for (std::size_t t = 0; t < kTabelas.size(); ++t) {
        const auto& [tabela, texto] = kTabelas[t];
        SCOPED_TRACE(tabela);
        EXPECT_EQ(TabelasDoBanco()[t].nome, tabela);  // the order of creation
        const auto esperados = Campos(texto);
        ASSERT_EQ(esperados.size(), larguras[t]);
        // The function form of table_info takes the table name as a bound parameter, and ordering
        // by cid gives the columns in the order of their definition.
        Recordset info = d.OpenRecordset("SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid",
                                         db::dbOpenSnapshot, {tabela});
        const std::string sql =
            d.OpenRecordset("SELECT sql FROM sqlite_master WHERE name = ?", db::dbOpenSnapshot, {tabela})["sql"].AsText();
        std::size_t i = 0;
        for (; !info.Eof(); info.MoveNext(), ++i) {
            // Stops at a column too many before esperados is indexed out of range. A column too
            // few is caught after the loop, where i must equal the expected count.
            ASSERT_LT(i, esperados.size());
            const auto& [campo, tipo] = esperados[i];
            EXPECT_EQ(Texto(info, "name"), campo) << "field " << i + 1;
            // SQLite allows AUTOINCREMENT on an INTEGER PRIMARY KEY alone, so a COUNTER field
            // cannot keep its own type name in the file; it is recognised by type, key and the
            // word in the statement.
            if (tipo == "COUNTER") {
                // A code the engine numbers and never gives twice.
                EXPECT_EQ(Texto(info, "type"), "INTEGER") << campo;
                // pk is a column's place within the primary key, counted from 1, and 0 for a
                // column outside it.
                EXPECT_EQ(info["pk"].AsLong(), 1) << campo;
                EXPECT_NE(sql.find("AUTOINCREMENT"), std::string::npos);
            } else {
                // SQLite keeps the declared type as it was written, so names such as TEXT(50), BIT
                // or DATETIME come back unchanged and can be compared as text.
                EXPECT_EQ(Texto(info, "type"), tipo) << campo;
                EXPECT_EQ(info["pk"].AsLong(), 0) << campo;
            }
        }
        EXPECT_EQ(i, esperados.size());
    }
    // The text widths bind: 50 characters (accented ones count once) go in, 51 are refused.
    const std::string cinquenta = std::string(45, 'a') + "ÁÉÍÓÚ";
    for (const char* tabela : {"Cliente", "Viga"}) {
        Recordset rs = d.OpenRecordset(tabela);
        const char* campo = std::string(tabela) == "Viga" ? "NomeViga" : "Nome";
        rs.AddNew();
        // 45 plain letters and 5 accented ones make 50 characters but 55 bytes in UTF-8, so a
        // limit counted in bytes would wrongly refuse this value.
        rs[campo] = cinquenta;
        try {
            // The refusal is expected at the assignment itself, before Update. If nothing is
            // thrown, the next line records the failure.
            rs[campo] = cinquenta + "x";
            ADD_FAILURE() << tabela;
        } catch (const db::Error& e) {
            EXPECT_EQ(e.Number(), db::err::FieldTooSmall);
        }
        // The refused value must not spoil the row being added: Update still saves the 50
        // characters assigned before it.
        rs.Update();
        // The table was empty until now, so the first row is the one just saved.
        rs.MoveFirst();
        EXPECT_EQ(rs[campo].AsText(), cinquenta);
    }
}

// Checks the whole of both defaults rows by position, name and value, where the test of the seed
// rows in the other suite samples part of the values.
TEST_F(BancoTest, TheDefaultsRowsHoldEveryValueOfTheirSeed) {
    CriarBanco();
    Database d = DBEngine::OpenDatabase(Arquivo());
    // Field by field from the seed of a new database; "-" marks a field left empty.
    const std::string padraoViga =
        "Linha:- NumeroCargas:1 CargaLaje0:0 CargaLaje1:0 CargaParede:6 CargaPontual0:0 DistanciaEsq:0 "
        "CargaPontual1:0 DistanciaDir:0 IndexLaje0:0 IndexLaje1:0 IndexParede:1 IndexPontual0:0 IndexPontual1:0 "
        "TemConsoleEsq:-1 TemConsoleDir:-1 LigaConsole:0 ConsoleEsq:0 ConsoleDir:0 ApoioEsq:0 ApoioDir:0 "
        "TipoSecao:0 CEb:15 CEc:20 CEh:20 CEe:0 CElar:25 CEalt:35 AEb:15 AEc:20 AEh:20 AEa:20 "
        "CDb:12 CDc:20 CDh:20 CDe:0 CDlar:25 CDalt:35 ADb:15 ADc:20 ADh:20 ADa:20 "
        "Sb1:15 Sb2:0 Sb3:0 Sb4:0 Sb5:0 Sh1:40 Sh2:0 Sh3:0 Sh4:0 Sh5:0 Folga:10 Apoio:5 EngasteEsq:0 "
        "EngasteDir:0 Fck:25 Fyk:500 Ferro1:10 Ferro2:12.5 Estribo:5 Tirante:8 Suspensao:5 Costura:6.3 "
        "Vertical:5 Porta:6.3 Horizontal:5 Necessario:5 GamaE:1.4 GamaC:1.4 GamaS:1.15 ModuloEc:25000 "
        "ModuloEs:210000 Cobrimento:2.5 CodigoObra:- Marca:0";
    // Written as "field:value" so that Campos can split it like the definitions; the second half
    // is a value here instead of a type.
    const std::string padraoDireto =
        "TipoPeca:0 TipoSecao:7 b1:30 b2:10 b3:30 b4:0 b5:0 h1:10 h2:10 h3:10 h4:10 h5:10 Fck:25 Fyk:500 "
        "Ferro1:10 Ferro2:12.5 Estribo:5 Porta:6.3 GamaE:1.4 GamaC:1.4 GamaS:1.15 ModuloEc:25000 "
        "ModuloEs:210000 Cobrimento:3 Momento:60 Cortante:0 Normal:0 Arranjo:2 NPrimeira:4 NUltima:4 "
        "NCamadas:4 NFerros:2 TotBarras:12 TotBarrasC:0 UltimaSecao:0 Marca:0";
    for (const auto& [tabela, semente] : {std::pair{"PadraoViga", padraoViga}, std::pair{"PadraoDireto", padraoDireto}}) {
        SCOPED_TRACE(tabela);
        Recordset rs = d.OpenRecordset(tabela);
        ASSERT_EQ(rs.RecordCount(), 1);
        const auto valores = Campos(semente);
        ASSERT_EQ(static_cast<int>(valores.size()), rs.FieldCount());  // every field is named above
        for (std::size_t i = 0; i < valores.size(); ++i) {
            const auto& [campo, valor] = valores[i];
            // Read by position, so the order of the fields in the recordset has to match the text
            // too.
            EXPECT_EQ(rs.Fields(static_cast<int>(i)).Name(), campo);
            // Has to be handled before the conversion, because std::stod throws on a lone "-".
            if (valor == "-") {
                EXPECT_TRUE(rs[campo].IsNull()) << campo;
            } else {
                // Checked apart from the value, so that an empty field cannot pass for a seeded 0.
                EXPECT_FALSE(rs[campo].IsNull()) << campo;
                EXPECT_EQ(rs[campo].AsDouble(), std::stod(valor)) << campo;
            }
        }
    }
}

// The statements of the shared recordsets and of the forms, run as they are written, on a fresh
// file with a few works, beams and designs.
TEST_F(BancoTest, TheFormsStatementsRunAsWritten) {
    CriarBanco();
    Banco b;
    b.BancoDados = DBEngine::OpenDatabase(Arquivo());
    // Opens the shared recordsets on the connection just made; the statements below go through
    // them, and FecharBanco ends them at the close of the test.
    AbrirRecordsetsCompartilhados(b);
    // The thirteen, in their order, with their kinds.
    db::Recordsets abertos = b.BancoDados.GetRecordsets();
    // The loop below reads positions 0 to 12, so the count is required first.
    ASSERT_EQ(abertos.Count(), 13);
    const char* const sql[] = {SqlTabFerragem, SqlTabCliente, SqlTabProjeto, SqlTabAutor, SqlTabCampo,
                               SqlTabViga, SqlTabObra, SqlListaObras, SqlTabPadraoViga, SqlTabDireto,
                               SqlTabPadraoDireto, SqlListaSecoes, SqlTabProcura};
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(abertos.Item(i).Name(), std::string(sql[i]).substr(0, 256));  // a statement's first 256
        // Positions 7 and 11 are SqlListaObras and SqlListaSecoes, the lists that bring in names
        // from other tables. They are for reading; the other eleven must accept changes.
        EXPECT_EQ(abertos.Item(i).Updatable(), i != 7 && i != 11) << sql[i];
    }
    // The two defaults rows differ in this field, 2.5 here and 3 in PadraoDireto, so recordsets
    // bound to each other's statement would show up.
    EXPECT_EQ(b.TabPadraoViga["Cobrimento"].AsDouble(), 2.5);
    EXPECT_EQ(b.TabPadraoDireto["Cobrimento"].AsDouble(), 3);
    std::vector<double> bitolas;
    // Starts from the first row explicitly, so the result does not depend on where the shared
    // recordset stands.
    for (b.TabFerragem.MoveFirst(); !b.TabFerragem.Eof(); b.TabFerragem.MoveNext())
        bitolas.push_back(b.TabFerragem["Bitola"].AsDouble());
    EXPECT_EQ(bitolas, (std::vector<double>{3.2, 4, 5, 6.3, 8, 10, 12.5, 16, 20, 25, 32, 40}));

    // Works: (client, project, author, site, date). Client 99 names no row.
    auto nome = [&](const char* tabela, const char* n) { return ObterCodigoDoNome(b, tabela, n).codigo; };
    struct Obra { std::int64_t cliente; const char* projeto; const char* data; };
    // Two of the names begin alike apart from case and accents, so that the sort order of the list
    // is put to the test.
    const std::int64_t zeca = nome("Cliente", "Zeca"), agua = nome("Cliente", "ÁGUA Viva"),
                       aguaMinusc = nome("Cliente", "agua viva ltda");
    // The rows are entered so that neither the order of entry nor the date alone gives the
    // expected list: the oldest work, of 2020, must come fourth.
    const Obra obras[] = {{zeca, "P", "2024-03-01"}, {agua, "P", "2024-02-01"}, {agua, "P", "2023-12-31"},
                          {99, "P", "2024-01-01"},   {aguaMinusc, "P", "2020-01-01"}};
    // Filled in the order of obras, so codigos[0] is work 1, for Zeca, and codigos[1] is work 2,
    // for ÁGUA Viva.
    std::vector<std::int64_t> codigos;
    for (const Obra& o : obras) {
        b.TabObra.AddNew();
        b.TabObra["CodigoCliente"] = o.cliente;
        b.TabObra["CodigoProjeto"] = nome("Projeto", o.projeto);
        b.TabObra["CodigoAutor"] = nome("Autor", "A");
        b.TabObra["CodigoCampo"] = nome("Campo", "C");
        b.TabObra["DataCalculo"] = o.data;
        // Update returns the code given to the new row, which the beams below need for their
        // CodigoObra.
        codigos.push_back(b.TabObra.Update());
    }
    // The list is a snapshot taken before these works existed, so it has to be opened again to
    // show them.
    b.ListaObras.Close();
    b.ListaObras = b.BancoDados.OpenRecordset(SqlListaObras, db::dbOpenSnapshot);
    std::vector<std::string> lista;
    for (; !b.ListaObras.Eof(); b.ListaObras.MoveNext())
        lista.push_back(b.ListaObras["CodigoObra"].AsText() + ":" + b.ListaObras["Cliente.Nome"].AsText());
    // No client first, then by client name ignoring case and accents, equal names by date.
    EXPECT_EQ(lista, (std::vector<std::string>{"4:", "3:ÁGUA Viva", "2:ÁGUA Viva", "5:agua viva ltda", "1:Zeca"}));
    b.ListaObras.FindFirst("CodigoObra = 2");
    // Counted from 0: the works come as 4, 3, 2, 5, 1, so work 2 stands at position 2.
    EXPECT_EQ(b.ListaObras.AbsolutePosition(), 2);
    // Both joined tables have a CodigoCliente, so the table name in front tells them apart. For
    // work 2 the two agree.
    EXPECT_EQ(b.ListaObras["Obra.CodigoCliente"].AsLong(), agua);
    EXPECT_EQ(b.ListaObras["Cliente.CodigoCliente"].AsLong(), agua);
    EXPECT_EQ(b.ListaObras["Projeto.Nome"].AsText(), "P");
    b.ListaObras.FindFirst("CodigoObra = 4");
    // Work 4 refers to client 99, which has no row. The join must keep the work and leave the
    // client's side null, while the work's own field still holds 99.
    EXPECT_TRUE(b.ListaObras["Cliente.CodigoCliente"].IsNull());
    EXPECT_EQ(b.ListaObras["Obra.CodigoCliente"].AsLong(), 99);

    // Beams of work 2, listed by name; a beam looked up by name within its work.
    for (const char* v : {"v10", "V2", "Viga Ç", "v1"}) {
        b.TabViga.AddNew();
        b.TabViga["CodigoObra"] = codigos[1];
        b.TabViga["NomeViga"] = v;
        b.TabViga.Update();
    }
    // A beam with the same name in another work, so that a lookup by name alone could land on the
    // wrong one.
    b.TabViga.AddNew();
    b.TabViga["CodigoObra"] = codigos[0];
    b.TabViga["NomeViga"] = "V2";
    b.TabViga.Update();
    b.TabConsulta = b.BancoDados.OpenRecordset("SELECT Viga.* FROM Viga WHERE CodigoObra = " +
                                               std::to_string(codigos[1]) + " ORDER BY NomeViga;");
    // The last row is visited first so that RecordCount covers all four; the loop below then goes
    // back to the start.
    b.TabConsulta.MoveLast();
    EXPECT_EQ(b.TabConsulta.RecordCount(), 4);
    std::vector<std::string> vigas;
    for (b.TabConsulta.MoveFirst(); !b.TabConsulta.Eof(); b.TabConsulta.MoveNext())
        vigas.push_back(b.TabConsulta["NomeViga"].AsText());
    // Sorted as text without regard to case: "v10" precedes "V2" because "1" sorts before "2". A
    // plain byte order would put both names with a capital V first.
    EXPECT_EQ(vigas, (std::vector<std::string>{"v1", "v10", "V2", "Viga Ç"}));
    b.TabConsulta.Close();
    // The name is bound as a parameter, so a quote in it could not break the condition. "v2" must
    // find "V2", and the work's code picks the beam of work 1.
    b.TabViga.FindFirst("NomeViga = ? AND CodigoObra = " + std::to_string(codigos[0]), {"v2"});
    ASSERT_FALSE(b.TabViga.NoMatch());
    EXPECT_EQ(b.TabViga["CodigoObra"].AsLong(), codigos[0]);
    // Remembers the current beam to show that a search without a hit reports NoMatch and leaves
    // the recordset where it was.
    const db::Bookmark aqui = b.TabViga.GetBookmark();
    b.TabViga.FindFirst("NomeViga = ? AND CodigoObra = " + std::to_string(codigos[0]), {"V3"});
    EXPECT_TRUE(b.TabViga.NoMatch());
    EXPECT_EQ(b.TabViga.GetBookmark(), aqui);
    // Execute returns the number of rows affected: the four beams of work 2, while the one of work
    // 1 stays.
    EXPECT_EQ(b.BancoDados.Execute("DELETE FROM Viga WHERE CodigoObra = " + std::to_string(codigos[1]) + ";"), 4);
    // The recordset was open during the delete and must already count the one beam left, before
    // Requery.
    EXPECT_EQ(b.TabViga.RecordCount(), 1);
    // Runs the query again and stands on its first row, here the remaining beam of work 1.
    b.TabViga.Requery();
    EXPECT_EQ(b.TabViga["NomeViga"].AsText(), "V2");

    // Section designs and their list, and the search's statements in the section module.
    for (const std::int64_t cliente : {agua, zeca}) {
        b.TabDireto.AddNew();
        b.TabDireto["CodigoCliente"] = cliente;
        b.TabDireto["DataCalculo"] = "2024-05-06";
        b.TabDireto.Update();
    }
    // Reopened for the same reason as the list of works: the snapshot predates the two designs.
    b.ListaSecoes.Close();
    b.ListaSecoes = b.BancoDados.OpenRecordset(SqlListaSecoes, db::dbOpenSnapshot);
    // Both designs have the same date, so the client's name decides the order, and design 1, of
    // ÁGUA Viva, comes before Zeca's.
    EXPECT_EQ(b.ListaSecoes["Cliente.Nome"].AsText(), "ÁGUA Viva");
    EXPECT_EQ(b.ListaSecoes["Direto.CodigoSecao"].AsLong(), 1);
    b.TabProcura.Close();
    // Nothing has been searched in this fresh file yet, so there is no row to remove.
    EXPECT_EQ(b.BancoDados.Execute("DELETE * FROM Procura;"), 0);
    EXPECT_EQ(b.BancoDados.Execute("INSERT INTO Procura SELECT CodigoSecao as Codigo FROM Direto;"), 2);
    b.TabProcura = b.BancoDados.OpenRecordset("SELECT Procura.* FROM Procura;", db::dbOpenDynaset);
    b.TabProcura.FindFirst("Codigo = 2");
    EXPECT_EQ(b.TabProcura["Marca"].AsLong(), 0);  // every copied row starts unmarked
    b.TabProcura.Edit();
    b.TabProcura["Marca"] = true;
    b.TabProcura.Update();
    // Design 1 was left unmarked and is the one row removed; design 2, marked above, is the hit
    // that stays.
    EXPECT_EQ(b.BancoDados.Execute("DELETE * FROM Procura WHERE Marca = False;"), 1);
    b.TabProcura.Close();
    // Opened again with a condition on the mark, as the search does to show its hits.
    b.TabProcura = b.BancoDados.OpenRecordset("SELECT Procura.* FROM Procura WHERE Marca = TRUE;", db::dbOpenDynaset);
    b.TabProcura.MoveLast();
    EXPECT_EQ(b.TabProcura.RecordCount(), 1);
    EXPECT_EQ(b.TabProcura["Codigo"].AsLong(), 2);

    // The lookup upkeep's count, the code bound as a number.
    b.TabConsulta = b.BancoDados.OpenRecordset("SELECT COUNT(*) AS TotalReg FROM Direto WHERE CodigoCliente = ?",
                                               db::dbOpenDefault, {agua});
    // Of the two designs one belongs to this client. An aggregate gives one row whatever it
    // counts, so the field can be read at once.
    EXPECT_EQ(b.TabConsulta["TotalReg"].AsLong(), 1);
    b.TabConsulta.Close();
    FecharBanco(b);
    // Holds if FecharBanco released the connection and each shared recordset; a handle left behind
    // would still show as a link to the file.
    EXPECT_EQ(DescritoresPara(Arquivo()), 0);
}

}  // namespace
}  // namespace trelvanto::testing
