#pragma once
// The section designs kept as rows of table Direto, the defaults row PadraoDireto, and the
// header names (client, project, author, piece) kept in the four lookup tables. Nothing here
// knows a widget: the form's records (registros_janela.h) hand the values in and show what
// comes back. Every change is one transaction: a design row, its lookup upkeep and the
// defaults row are stored together or not at all.
#include "section/estado_direto.h"

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace trelvanto {

struct Banco;
namespace db {
class Recordset;
}

// The lookup table of header name i: "Cliente", "Projeto", "Autor", "Campo".
extern const std::array<const char*, 4> TabelasCabecalho;
// The widest name a lookup row holds (its Nome field is TEXT(50)).
constexpr int TamanhoMaximoNome = 50;

// One stored design as the ordered list shows it.
struct RegistroDireto {
    std::int32_t CodigoSecao = 0;
    std::array<std::int64_t, 4> Codigos{};  // CodigoCliente, CodigoProjeto, CodigoAutor, CodigoCampo
    ValoresDireto v;  // the names (empty when a lookup row is missing), the date, the inputs,
                      // and as dimensions those the geometry step had confirmed
};

// The current row of ListaSecoes (the designs joined with their four names).
RegistroDireto LerRegistro(const db::Recordset& lista);

// The layer counts the defaults row carries (the solver's side of the form).
struct CamadasPadrao {
    std::int16_t Camadas = 0, BarrasPrimeira = 0, BarrasUltima = 0, BarrasOutras = 0, TotalBarras = 0;
    bool operator==(const CamadasPadrao&) const = default;
};

// The counts to keep as defaults after a design: the solver's layout `solver` when it keeps
// the total-bar rule (total = (layers − 2) × other + last + first), and otherwise the counts
// the user typed, `v`, with the total that rule gives them. The solver's layout of
// arrangement 0 (two bars, no layer counts) and some layouts of arrangement 1 do not keep it;
// a new design that switches to arrangement 2 then starts from counts that add up.
CamadasPadrao CamadasDoPadrao(const CamadasPadrao& solver, const ValoresDireto& v);

// The defaults row: the inputs of the last design saved and the key of the design last shown.
struct PadraoDireto {
    ValoresDireto v;          // no names or date; the layer counts as the row holds them
    std::int32_t UltimaSecao = 0;
};
// Reads the row through TabPadraoDireto. The total of the layer counts is taken by the
// total-bar rule, whatever an older file holds.
PadraoDireto LerPadrao(Banco& b);
// Stores the row (inside the caller's transaction when there is one). `confirmada` are the
// dimensions the geometry step confirmed.
void GravarPadrao(Banco& b, const ValoresDireto& v, const DimensoesSecao& confirmada, const CamadasPadrao& camadas,
                  std::int32_t ultimaSecao);
// Only the key of the design last shown.
void GravarUltimaSecao(Banco& b, std::int32_t codigoSecao);

// What is wrong with a header before a save: `Campo` 0-3 the first name that is blank once
// trimmed or longer than 50 characters, 4 an invalid date; `Texto`, `Titulo` the message.
struct FalhaCabecalho {
    int Campo = 0;
    QString Texto, Titulo;
};
std::optional<FalhaCabecalho> ValidarCabecalho(const std::array<QString, 4>& nomes, const QDate& data);

// One save of a design.
struct Gravacao {
    bool Insercao = true;
    std::int32_t CodigoSecao = 0;                 // an edit: the key of the design
    std::array<QString, 4> Nomes;                 // as typed; stored trimmed
    std::array<QString, 4> NomesAnteriores;       // an edit: the names when it began
    ValoresDireto v;                              // the inputs on screen
    DimensoesSecao Confirmada;                    // stored as the design's dimensions
    CamadasPadrao Padrao;                         // the defaults row's counts
};
struct ResultadoGravacao {
    std::int32_t CodigoSecao = 0;       // the key of the row saved (for an insert, its new key)
    std::array<bool, 4> NomeNovo{};     // a lookup row was added for name i
    std::array<QString, 4> GrafiaAnterior;  // name i's row was respelled: its old spelling
    std::array<QString, 4> Nomes;       // the names stored (trimmed)
};
// Saves the design, its lookup upkeep and the defaults row in one transaction. A new name gets
// its lookup row; a name an edit changed leaves its old row to ExcluirSemUso, which deletes it
// when no other work or design uses it, unless the new name leads to the same row (a change of
// letter case or accents only). Throws db::Error on any failure, and then nothing is stored.
// An edit whose design is no longer in the table throws error 3021 (no current record).
ResultadoGravacao GravarDireto(Banco& b, const Gravacao& g);

// Deletes the design `codigoSecao` with its lookup upkeep in one transaction. The row is
// found by its key: false, with nothing deleted, when it is gone. Throws db::Error on a
// failure, and then nothing is deleted.
bool ExcluirDireto(Banco& b, std::int32_t codigoSecao);

}  // namespace trelvanto
