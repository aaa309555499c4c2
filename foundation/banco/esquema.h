#pragma once
// The eleven tables of Dados/Vedad.mdb, their seed rows, and the checks that a file holds them.
#include "platform/db/database.h"

#include <string>
#include <vector>

namespace trelvanto {

// A field as the schema declares it: "COUNTER", "LONG", "INTEGER", "DOUBLE", "TEXT(50)", "BIT" or
// "DATETIME".
struct CampoDoBanco {
    const char* nome;
    const char* tipo;
};

struct TabelaDoBanco {
    const char* nome;
    std::vector<CampoDoBanco> campos;
};

// The eleven tables in the order of creation (Cliente first, Procura last), every field in order.
const std::vector<TabelaDoBanco>& TabelasDoBanco();

// The CREATE TABLE statement of a table, one fragment per field with no blank between them.
// COUNTER becomes INTEGER PRIMARY KEY AUTOINCREMENT (a code is never given twice), TEXT fields
// use the database's text order (COLLATE NOCASE, see platform/db), and BIT is a yes/no field that
// is never Null (NOT NULL DEFAULT 0; true is stored as -1).
std::string ComandoCriarTabela(const TabelaDoBanco& tabela);

// Runs the eleven CREATE TABLE statements.
void CriarTabelas(db::Database& banco);

// The program's own indexes: a work's beams found by their work, and the lists of works and of
// section designs walked in their order (the four header codes, then the date) a page at a time.
// They hold codes and ISO dates only, never a name: an index on a name would be kept in the
// program's text order, which other readers of the file (the sqlite3 tool) do not share, so a
// row one of them writes would be filed out of place.
struct IndiceDoBanco {
    const char* nome;
    const char* tabela;
    std::vector<const char*> campos;
};
const std::vector<IndiceDoBanco>& IndicesDoBanco();
// "CREATE INDEX [nome] ON [tabela] ([campo], ...)", as the file keeps its definition.
std::string ComandoCriarIndice(const IndiceDoBanco& indice);
// Whether an index the file holds (its name and the definition the file keeps) is one of the
// program's own, exactly as the program makes it.
bool EhIndiceDoPrograma(const std::string& nome, const std::string& sql);
// Makes the program's indexes that the file lacks (a file from before they existed gets them
// when it is opened); those it holds are left as they are.
void CriarIndices(db::Database& banco);
// Writes the seed rows: the twelve bar diameters, the PadraoViga row and the PadraoDireto row,
// each through a table-type recordset.
void GravarLinhasIniciais(db::Database& banco);
void GravarLinhaPadraoViga(db::Database& banco);
void GravarLinhaPadraoDireto(db::Database& banco);

// What keeps a file from serving the program: a failed integrity check (also one that stops at
// what the schema asks for and the program does not offer); one of the eleven tables missing, or
// standing there as a view or a virtual table; a table whose text is not the program's own
// statement (followed at most by plain columns a repair added); a missing field; a view, trigger or
// index that the program never makes (an index under one of the program's names but defined
// otherwise is one of those); a missing index of the program's is no problem (CriarIndices); a missing defaults row, or one whose values are not
// numbers. One line per problem; empty when the file is sound. `paginas` false leaves out the
// integrity check of every page (a file the repair has just written whole).
std::vector<std::string> ProblemasDoBanco(db::Database& banco, bool paginas = true);
// The integrity check of every page alone: empty when sound, otherwise what it found.
std::string ProblemaDasPaginas(db::Database& banco);

// What a repair of the program's file did beyond copying rows, for the message that tells the user.
struct ResultadoReparo {
    db::RepairReport relatorio;               // tables with their rows kept, objects dropped, backup
    std::vector<std::string> tabelasRefeitas;  // tables the damaged file did not hold as tables
    std::vector<std::string> padroesRefeitos;  // defaults rows put back to the seed values
};

// The schema part of a repair. `PrepararReparo` makes the eleven tables in the new file from the
// program's own statements, so the rows go into the program's definitions and nothing of the
// damaged file's schema text is kept. `CompletarReparo` seeds the bar table when the file held
// no bar table, writes a defaults row anew when it is missing or its values are not numbers,
// and makes the program's indexes over the rows copied (built once from all of them, faster
// than kept up row by row during the copy). It refuses (throws error 3049) a file that holds none of the eleven tables: that is
// some other database, and it is left alone.
void PrepararReparo(db::Database& banco);
void CompletarReparo(db::Database& banco, const db::RepairReport& relatorio, ResultadoReparo& resultado);
// The objects a repair left behind that the user is told of: the program's own indexes are
// made again in the new file, so they are not among them.
std::vector<db::RepairReport::Object> ObjetosDescartados(const db::RepairReport& relatorio);

}  // namespace trelvanto
