#pragma once
// The corbels sheet of the beam workflow (command 310, ModoDesenho 5): the beam-side entry
// point the command and a bar press call to draw the sheet again from scratch.
#include "engine/barras.h"

#include <QString>

#include <functional>

namespace trelvanto {

struct FolhaConsolos;

// Draws the corbels sheet of the beam open in the editor into the drawing window, loading the
// window and its document first when they are not there yet. A refusal (a role diameter
// missing from the bar table, forces that cannot be computed) is shown and leaves no sheet.
// Returns whether a sheet was drawn.
bool DesenhaConsolos();

// The corbels the design refused on a drawn corbels sheet, one line each naming its end and
// why (shown in a box as the sheet opens); empty when every corbel was designed.
QString ConsolosNaoProjetados(const FolhaConsolos& f);

}  // namespace trelvanto
