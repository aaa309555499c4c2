#pragma once
// Command 305 of the beam workflow: the supports sheet of the beam open in the editor, drawn
// into the drawing window. Also the redraw after a bar of that sheet changed its diameter.
#include "engine/barras.h"

#include <QString>
#include <functional>

namespace trelvanto {

// Draws the supports sheet (drawing mode 3) of the beam in the editor: it loads the drawing
// window and its document first when they are not there, designs both ends and draws. A
// refusal (a diameter missing from the bar table, an end that cannot be designed) is told in
// a message and leaves the drawing empty. True when a sheet was drawn.
bool DesenhaApoios();

struct FolhaApoios;
// The designs' warnings shown on drawing the sheet, in one text: each end that has any,
// named ("Left support:"), with what failed on the lines below it. Empty when none is
// shown in a box.
QString AvisosDosApoios(const FolhaApoios& f);

}  // namespace trelvanto
