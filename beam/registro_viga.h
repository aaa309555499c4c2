#pragma once
// A beam row of Viga and the defaults row PadraoViga, read and written without widgets. The
// editor window and db-probe both go through here, so a beam reads and stores one way.
//
// Reading is guarded field by field: a field the file lacks, a Null or a value that is not
// a number of the field's kind takes the template's value (the defaults row for a beam, the
// seed values for the defaults row) and never that of the beam read before. Writing sends
// one statement inside a transaction; a failure raises db::Error and leaves the row as it was.
#include "engine/campos_registro.h"
#include "platform/db/database.h"

#include <cstdint>
#include <string>
#include <vector>

namespace trelvanto {

// The load table of the editor (slots 0..NumeroCargas, slot 0 unused) rebuilt from a stored
// row: each load whose value is not 0 lands in the slot its Index names; a load whose Index
// is outside 1..NumeroCargas takes no part.
std::vector<Carga> MontarCargas(const CargasGravadas& c);

// The stored form of a load table: the active records of kind 0..4 numbered densely 1..k in
// slot order; absent loads 0.
CargasGravadas CompactarCargas(const std::vector<Carga>& cargas);

// The row on which `rs` stands, each field that cannot be read taken from `padrao`.
RegistroViga LerLinhaViga(const db::Recordset& rs, const RegistroViga& padrao);
// The design fields of the row on which `rs` stands that hold a value (not Null) that cannot
// be read as the field's kind (text in a number, a fraction in a whole number): LerLinhaViga
// would put the template's value in their place, so such a beam is listed as damaged.
std::vector<std::string> CamposIlegiveis(const db::Recordset& rs);
// The defaults row of the file, each field that cannot be read taken from the seed values.
// A file without the row gives the seed values.
RegistroViga LerPadraoViga(db::Database& banco);
// The row of Viga with this key; false when there is none.
bool LerViga(db::Database& banco, std::int32_t codigoViga, RegistroViga& r);

// A new beam from the template: name, quantity and span from the beam list, the rest from
// the defaults row; the self weight from the template's section (area x 0.0025 kN/m, 0 when
// the section is refused). A template point load that does not stand within the new span is
// not copied (a beam with a load past its end cannot be designed); it goes to `descartadas`
// when given, for the user to be told.
RegistroViga RegistroDoPadrao(const RegistroViga& padrao, const std::string& nome, std::int16_t quantidade,
                              double comprimento, std::vector<Carga>* descartadas = nullptr);
// The self weight of a section as the section page confirms it (kN/m); nothing when the
// shape's checks refuse the dimensions.
bool PesoProprio(std::int16_t tipo, const DimensoesSecao& secao, double& kNm);

// Writes the design data of `r` (the loads compacted from r.Viga.Cargas) into the row
// CodigoViga = codigo; the work stays, and so do the name, quantity and span unless
// `comCabecalho` (the design mode, whose pages show and take them). Raises db::Error (also
// when the row is gone).
void GravarViga(db::Database& banco, std::int32_t codigoViga, const RegistroViga& r, bool comCabecalho = false);
// Writes the beam data of `r` into the defaults row; Linha and CodigoObra stay.
void GravarPadraoViga(db::Database& banco, const RegistroViga& r);
// Sets the defaults row's Linha (the beam list's row last selected, from 1).
void GravarLinhaPadrao(db::Database& banco, std::int32_t linha);

// The beam list's Save of a new entry: the beam `nome` of the work `codigoObra` (a new row,
// or the row of that name in the work) takes the name, quantity, span and the template;
// the defaults row's Linha becomes the entry's row. All in one transaction. Returns the
// beam's CodigoViga; raises db::Error when the work does not exist or a write fails.
std::int32_t NovaViga(db::Database& banco, std::int32_t codigoObra, const std::string& nome,
                      std::int16_t quantidade, double comprimento, std::vector<Carga>* descartadas = nullptr);

}  // namespace trelvanto
