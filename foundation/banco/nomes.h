#pragma once
// Lookup upkeep: the four name lists (client, project, author, site or piece) that works and
// section designs refer to by code, and the bar table's diameters.
#include "foundation/banco/banco.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace trelvanto {

enum class TipoNome { Cliente = 0, Projeto = 1, Autor = 2, Campo = 3, Ferro = 4 };

// "Cliente", "Projeto", "Autor", "Campo", "Ferro" -> the kind; empty for any other word.
std::optional<TipoNome> TipoDaTabela(const QString& tabela);
// The kind's shared recordset, opened with its usual statement when it is not open yet.
db::Recordset& RecordsetDoTipo(Banco& b, TipoNome tipo);

// True when `nome` holds a control character (a TAB or a line break pasted with it): such a
// name is no name the user could have typed, and the lists read it as damaged.
bool TemCaractereDeControle(const QString& nome);

// True when a row of that kind has the name `nome` (for "Ferro": a diameter `nome`, as the bar
// list shows it in the user's number format). Names compare in the database's order (case and
// accents do not count) and `nome` is always a bound value. The shared recordset does not move.
bool ExisteNome(Banco& b, const QString& nome, const QString& tabela);

// Deletes the lookup row `codigo` of kind `tabela` when exactly one work or section design uses
// it, and then has the form (section design when `doDireto`, else the beam editor) drop its
// NomeAnterior of that kind from its header list. Call it while the record in hand still refers
// to the row, inside the transaction that saves or deletes that record: the list is touched only
// once the transaction commits, and a rollback brings the row back. "Ferro" does nothing.
void ExcluirSemUso(Banco& b, std::int64_t codigo, const QString& tabela, bool doDireto);

struct CodigoDoNome {
    std::int64_t codigo = 0;
    bool novo = false;  // a row was added; the form appends the name to its header list
    // A rename by case or accents only gave the row the new spelling: the one it had (the
    // form renames that entry of its header list); empty otherwise.
    QString grafiaAnterior;
};

// The code of the lookup row named `nome` (compared as ExisteNome does), adding the row (the
// name as typed) when there is none.
CodigoDoNome ObterCodigoDoNome(Banco& b, const QString& tabela, const QString& nome);

// A header name of the record in hand changed from the row `codigoAntigo` to `nome`: finds or
// adds the row of the new name and runs ExcluirSemUso on the old one, unless the new name leads
// to the same row (a change of letter case or accents only), which the record still uses and
// which takes the new spelling.
CodigoDoNome TrocarNome(Banco& b, const QString& tabela, const QString& nome, std::int64_t codigoAntigo,
                        bool doDireto);

}  // namespace trelvanto
