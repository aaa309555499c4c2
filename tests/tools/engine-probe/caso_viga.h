#pragma once
// Reading the beam case that `engine-probe beam` and `sheet-probe` share, and the texts of
// the engine's refusals.
#include "engine/viga_dados.h"
#include "engine/viga_dimensiona.h"
#include "engine/viga_esforcos.h"
#include "leitura.h"

namespace probe {

// The beam of a case (keys as the beam record names them, with the beam defaults of a new
// database for what the case leaves out) and its bar table. Throws CasoInvalido.
trelvanto::Viga LerViga(const json& j, trelvanto::TabelaFerragem& tabela);
// The drawing probe's beam as the beam editor would hold it: the editor accepts a beam only
// when the whole height of each end equals the section height `h`, so an end whose heights the
// case leaves to the defaults row gets them fitted to `h` (a full-height end the whole of it, a
// notched end its recess and nib heights in the defaults' proportion). Heights the case gives
// are kept as given.
void AjustarAlturasExtremos(const json& j, trelvanto::Viga& v, double h);
const char* TextoEsforcos(trelvanto::VereditoEsforcos v);
const char* TextoViga(trelvanto::VereditoViga v);

}  // namespace probe
