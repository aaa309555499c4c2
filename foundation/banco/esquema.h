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
// Writes the seed rows: the twelve bar diameters, the PadraoViga row and the PadraoDireto row,
// each through a table-type recordset.
void GravarLinhasIniciais(db::Database& banco);
void GravarLinhaPadraoViga(db::Database& banco);
void GravarLinhaPadraoDireto(db::Database& banco);

// What keeps a file from serving the program: a failed integrity check; one of the eleven tables
// missing, or standing there as a view or a virtual table; a missing field; a view, trigger or
// index that the program never makes; a missing defaults row, or one whose values are not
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
// no bar table, and writes a defaults row anew when it is missing or its values are not
// numbers. It refuses (throws error 3049) a file that holds none of the eleven tables: that is
// some other database, and it is left alone.
void PrepararReparo(db::Database& banco);
void CompletarReparo(db::Database& banco, const db::RepairReport& relatorio, ResultadoReparo& resultado);

}  // namespace trelvanto
