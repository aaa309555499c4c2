#pragma once
// The database as the shell uses it: start-up verifies the file and opens `BancoDados`
// once, the main window opens the thirteen shared recordsets over it, the shutdown
// closes every recordset still open and then the database.
#include <QString>
#include <memory>
#include <stdexcept>

namespace trelvanto {

struct Banco;

// The program's shared database state: `BancoDados` and the thirteen shared recordsets that
// every module reads and re-opens (foundation/banco/banco.h).
Banco& banco();

class BancoPrograma {
public:
    virtual ~BancoPrograma() = default;
    // The file's check: offers a blank database when it is missing and repairs a damaged
    // one once. False when the file stays unusable; the check has shown its message.
    virtual bool Verificar() = 0;
    // The program's file checks its structure at once and every page on the side, while the
    // start-up goes on (a large file takes a while): PaginasIntegras waits for that check and
    // is false when it found a damaged page. The file then gets its one repair (VerificarTudo,
    // without reading every page again), after the caller has closed it.
    virtual bool PaginasIntegras() { return true; }
    virtual bool VerificarTudo() { return Verificar(); }
    // BancoDados := the file opened shared, for reading and writing. False with `erro`.
    virtual bool Abrir(QString* erro) = 0;
    // The thirteen shared recordsets in their order; the two defaults tables stand on their
    // row. Throws ErroBanco at the first that fails (the ones before stay open).
    virtual void AbrirRecordsets() = 0;
    // Every recordset still open, then the database; quiet when nothing is open.
    virtual void FecharTudo() = 0;
};

struct ErroBanco : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The program's database: the file ambiente().ArquivoBanco behind banco().
std::unique_ptr<BancoPrograma> BancoDoPrograma();

}  // namespace trelvanto
