#pragma once
// The demonstration drawing of cad-probe, also used by the tests: every entity kind, the
// layers of the drawing set-up, both dimension styles, a hatched outline with a hole and a
// bar, accented texts and user data, all made through the engine's operations.
#include "foundation/desenho/desenho.h"

namespace cadprobe {

// Draws into `dwg` (which it purges and prepares first).
void DesenharDemo(trelvanto::EstadoDesenho& e, CadHandle dwg);

}  // namespace cadprobe
