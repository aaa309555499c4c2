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
const char* TextoEsforcos(trelvanto::VereditoEsforcos v);
const char* TextoViga(trelvanto::VereditoViga v);

}  // namespace probe
