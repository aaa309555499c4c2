#pragma once
// The works (rows of Obra with their four header names in the lookups Cliente, Projeto,
// Autor and Campo) and the beam list of a work, without widgets. The window Tramo binds
// page 0 to these; each change is one transaction, so a work, its lookup upkeep and its
// beams are stored or deleted together or not at all.
#include "beam/validacao_viga.h"
#include "platform/db/database.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace trelvanto {

struct Banco;

// The lookup table of header name i: "Cliente", "Projeto", "Autor", "Campo".
extern const std::array<const char*, 4> TabelasObra;
// The widest name a lookup row or a beam name holds (TEXT(50)).
constexpr int TamanhoMaximoNomeObra = 50;
constexpr int QuantidadeMaximaViga = 32767;  // Quantidade is a 16-bit field
// The spans the beam list stores, cm (compared to 0.01 cm).
constexpr double ComprimentoMinimoViga = 40.0;
constexpr double ComprimentoMaximoViga = 3000.0;

// What is wrong with a work header before a save: `Campo` 0-3, the first name that is blank
// once trimmed or longer than 50 characters; the message as keys of section Messages, with
// `Valor` and `Valor2` for "%v" and "%x" (a blank name leaves `Valor` to the page: the
// caption of the empty box).
struct FalhaCabecalhoObra {
    int Campo = 0;
    QString Texto, Titulo, Valor, Valor2;
};
std::optional<FalhaCabecalhoObra> ValidarCabecalhoObra(const std::array<QString, 4>& nomes);

// One work as the ordered list ListaObras shows it.
struct RegistroObra {
    std::int32_t CodigoObra = 0;
    std::array<QString, 4> Nomes;  // empty when a lookup row is missing
    QDate Data;
};
// The current row of ListaObras.
RegistroObra LerRegistroObra(const db::Recordset& lista);

// One save of a work header.
struct GravacaoObra {
    bool Insercao = true;
    std::int32_t CodigoObra = 0;             // an edit: the work's key
    std::array<QString, 4> Nomes;            // as typed; stored trimmed
    std::array<QString, 4> NomesAnteriores;  // an edit: the names when it began
    QDate Data;
};
struct ResultadoObra {
    std::int32_t CodigoObra = 0;
    std::array<bool, 4> NomeNovo{};          // a lookup row was added for name i
    std::array<QString, 4> GrafiaAnterior;   // name i's row was respelled: its old spelling
    std::array<QString, 4> Nomes;            // the names stored (trimmed)
};
// Saves the header: new names get their lookup row, the work row is added or updated, the
// old lookup rows that no work or section design uses any more are deleted after it, and
// PadraoViga.CodigoObra names the work. The template's beam fields are never touched. A change
// of letter case or accents only keeps the work on its own lookup row, which takes the new
// spelling. Throws db::Error on any failure, and then nothing is stored; an edit of a work
// that is gone throws 3021.
ResultadoObra GravarObra(Banco& b, const GravacaoObra& g);

// Deletes the work, its beams and the lookup rows that only it used, in one transaction, with
// the lookup codes read from the work's own row. False, with nothing deleted, when the work is
// gone; throws db::Error on a failure, and then nothing is deleted.
bool ExcluirObra(Banco& b, std::int32_t codigoObra);

// The defaults row's remembered work and beam-grid row (0 when empty).
std::int32_t LerObraPadrao(db::Database& banco);
std::int32_t LerLinhaPadrao(db::Database& banco);
void GravarObraPadrao(db::Database& banco, std::int32_t codigoObra);

// One row of the beam grid.
struct LinhaVigaObra {
    std::int32_t CodigoViga = 0;
    QString Nome;
    std::int16_t Quantidade = 0;
    double Comprimento = 0;  // cm
    // Which of the three could be read as a value the beam list stores: a name that is text
    // (UTF-8, no control characters), not blank and at most 50 characters, a whole quantity of 1..32767, a span of 40..3000 cm. A row lacking any of them is
    // damaged: it is listed as such (to be corrected or deleted) and never designed, and the
    // value that failed is left out rather than shown wrapped or used.
    bool NomeLido = false, QuantidadeLida = false, ComprimentoLido = false;
    // The design fields of the row that hold a value that cannot be read (CamposIlegiveis of
    // registro_viga.h): the editor would show the template's value in their place, so the row
    // is damaged too.
    QStringList CamposIlegiveis;
    bool Danificada() const { return !(NomeLido && QuantidadeLida && ComprimentoLido) || !CamposIlegiveis.isEmpty(); }
};
// The row on which `rs` stands (CodigoViga, NomeViga, Quantidade, Comprimento), each field
// read on its own: a field that cannot be read marks the row damaged and spoils nothing else.
LinhaVigaObra LerLinhaVigaObra(const db::Recordset& rs);
// The beams of a work in name order, every row listed, damaged ones included.
std::vector<LinhaVigaObra> VigasDaObra(db::Database& banco, std::int32_t codigoObra);
// Marks each row of `linhas` (beams of the work) whose design fields hold a value that cannot
// be read, naming those fields.
void MarcarCamposIlegiveis(db::Database& banco, std::int32_t codigoObra, std::vector<LinhaVigaObra>& linhas);
// The key of the beam `nome` (compared without regard to case; a bound value) of the work;
// 0 when there is none.
std::int32_t AcharViga(db::Database& banco, std::int32_t codigoObra, const QString& nome);
// Whether a beam of the work other than `codigoViga` (0: any) is named `nome`, case aside.
bool OutraVigaDeMesmoNome(db::Database& banco, std::int32_t codigoObra, const QString& nome, std::int32_t codigoViga);

// The beam list's entry as typed.
struct EntradaViga {
    bool Nova = true;
    std::int32_t CodigoObra = 0;
    QString Nome, Quantidade, Comprimento;
    QString NomeDaLinha;  // a changed entry: the name column 1 of its row shows
    // A changed entry: its beam, whose stored point loads must still stand within the new span.
    std::int32_t CodigoViga = 0;
    // The point loads to hold against the span instead of the stored ones: the design mode's
    // page, whose loads may differ from the row's until they are saved.
    const std::vector<Carga>* Cargas = nullptr;
    // The list's own save: the bar table the results step designs with. Given, the beam the
    // entry would store is designed in memory first and what the results step would refuse of
    // it is refused now (RecusaDoCalculo): a new entry, the template with the typed span; a
    // changed entry whose span changes, its stored beam with the new span. Not given: the
    // design mode's save, which designs what its pages show itself.
    const TabelaFerragem* Ferragem = nullptr;
    // The user has accepted a largest ratio between 4 % and 6 % (the results step's question).
    bool TaxaElevadaAceita = false;
};
// The number a box holds, read as the beam list reads it: an empty text is 0, the first comma
// is a point, the number at the start is taken; a text that does not start with one is 0.
double NumeroDaCaixa(const QString& texto);
// The entry check in its order: duplicate name in the work (a new entry, or a changed name),
// blank name, name over 50 characters, quantity 0, quantity over 32767, length 0, length
// outside 40..3000 cm, and for a changed entry a point load beyond the new length (the load
// named by its end and distance): those of `Cargas` when given, else the stored row's; last,
// with `Ferragem`, the design's refusal of the beam the entry would store (its own words,
// the 4 % to 6 % ratio as a question unless `TaxaElevadaAceita`). Foco names the box:
// "TextoV(0)", "TextoV(1)", "TextoV(2)" (the design's refusals: the span).
std::optional<FalhaViga> ValidarEntradaViga(db::Database& banco, const EntradaViga& e);

// A changed entry: name, quantity and span of the beam `codigoViga`; its design fields stay.
// Throws 3021 when the row is gone (nothing is written).
void AlterarEntradaViga(db::Database& banco, std::int32_t codigoViga, const QString& nome, std::int16_t quantidade,
                        double comprimento);
// Deletes the beam by its key; false when it was no longer there.
bool ExcluirViga(db::Database& banco, std::int32_t codigoViga);

}  // namespace trelvanto
