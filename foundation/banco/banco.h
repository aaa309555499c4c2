#pragma once
// The database file of the program: its shared handle and recordsets, and the start-up's
// creation, verification and repair of Dados/Vedad.mdb.
#include "foundation/banco/esquema.h"
#include "platform/db/database.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace trelvanto {

// The database state the whole program shares: the open file and its shared recordsets.
struct Banco {
    db::Database BancoDados;

    db::Recordset TabFerragem;      // dynaset, bar table by diameter
    db::Recordset TabCliente;       // dynasets, the four lookups by name
    db::Recordset TabProjeto;
    db::Recordset TabAutor;
    db::Recordset TabCampo;
    db::Recordset TabViga;          // dynaset over Viga
    db::Recordset TabObra;          // dynaset over Obra
    db::Recordset ListaObras;       // snapshot, works joined with their four names
    db::Recordset TabPadraoViga;    // dynaset, on its one row
    db::Recordset TabDireto;        // dynaset over Direto
    db::Recordset TabPadraoDireto;  // dynaset, on its one row
    db::Recordset ListaSecoes;      // snapshot, section designs joined with their four names
    db::Recordset TabProcura;       // dynaset over Procura
    db::Recordset TabConsulta;      // one-off queries

    // The header lists ComboA(0..3) of the two design forms: ExcluirSemUso calls the form's hook
    // with the list index (0 client, 1 project, 2 author, 3 site or piece) once the deletion of
    // the name's row is permanent, and the form removes its NomeAnterior(i) from that list.
    std::function<void(int lista)> RemoverDaListaDireto;  // section design form
    std::function<void(int lista)> RemoverDaListaTramo;   // beam editor
};

// The statements of the shared recordsets; the forms re-open their lists with the same text.
extern const char* const SqlTabFerragem;  // "SELECT Ferragem.* FROM Ferragem ORDER BY Bitola;"
extern const char* const SqlTabCliente;
extern const char* const SqlTabProjeto;
extern const char* const SqlTabAutor;
extern const char* const SqlTabCampo;
extern const char* const SqlTabViga;
extern const char* const SqlTabObra;
extern const char* const SqlListaObras;
extern const char* const SqlTabPadraoViga;
extern const char* const SqlTabDireto;
extern const char* const SqlTabPadraoDireto;
extern const char* const SqlListaSecoes;
extern const char* const SqlTabProcura;

// Opens the thirteen shared recordsets over b.BancoDados in their order, the two defaults
// recordsets moved to their row. A failure stops at that recordset (the error propagates).
void AbrirRecordsetsCompartilhados(Banco& b);
// Closes every recordset still open, then the database.
void FecharBanco(Banco& b);

// Makes the blank database (eleven tables and seed rows) at `caminho`, asking first when a file
// is already there. The file is built aside and takes its place only when complete, so a failed
// creation leaves nothing half-made behind. Shows the success or failure message.
bool CriarBancoDados(const QString& caminho);
bool CriarBancoDados();  // at ambiente().ArquivoBanco

// Tests that the file at `caminho` opens and holds the whole schema with its defaults rows,
// offering a blank database when it is missing and repairing a damaged one once. Returns 0, or
// the error number that stands (3024 missing, 3049 damaged, 3026 no room on the disk for the
// repair, 3043 disk or network, ...). Leaves no handle open. First removes the work files of a
// creation or repair that was killed, and puts aside (telling the user) a journal that names a
// file outside the database's folder, which is never played back. After a repair the user is
// told what it kept and lost and where the untouched backup is; a file that is refused is left
// as it was, without a backup copy.
std::int16_t VerificarBancoDados(const QString& caminho);
// The same without the check of every page (the slow part of a large file), which the start-up
// runs on the side with PaginasIntegras while its splash is up.
std::int16_t VerificarEstruturaDoBanco(const QString& caminho);
// Whether every page of the file reads sound, checked on a connection of its own: it may run on
// another thread while the program reads the file. A file that cannot be opened passes (its
// open reports it).
bool PaginasIntegras(const std::string& caminho);
// The text of that message (language file, Messages 900-914), lines joined by CR LF.
QString TextoDoReparo(const ResultadoReparo& reparo);

// The start-up's step: sets ArquivoBanco, makes Dados the current folder and verifies the file.
// Returns when the file is usable; otherwise shows the fixed message of the failure and calls
// `encerrar` with the number (by default the program ends at once, without any shutdown step).
void AbrirBancoDados(const std::function<void(int numero)>& encerrar = {});
// The same with the structure checked only (VerificarEstruturaDoBanco).
void AbrirBancoDadosSemPaginas(const std::function<void(int numero)>& encerrar);
// The same for the file whose pages PaginasIntegras found damaged: its one repair comes at once,
// without reading every page a second time first; the repaired file is then checked as usual.
void AbrirBancoDadosDanificado(const std::function<void(int numero)>& encerrar);

}  // namespace trelvanto
