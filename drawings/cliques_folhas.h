#pragma once
// The mouse press on the sheets of the drawing window (CadDesenho): the force-diagram sheet
// labels the picked ordinate; the sheets whose bars can be clicked (beam reinforcement,
// supports, corbels) hand the press to the bar-diameter change. The beam module registers
// this for the drawing window it owns.
#include <functional>

#include "foundation/desenho/desenho.h"

namespace trelvanto {

// True on the sheets whose bars can be clicked: ModoDesenho 2, 3 and 5.
bool FolhaComBarrasClicaveis(const EstadoDesenho& e);

// The handler of the drawing window's sheets; `trocaDeBitola` runs on a left press on a sheet
// whose bars can be clicked (nothing happens there while it is empty).
DesenhoModulo CliquesFolhas(std::function<void(EstadoDesenho&)> trocaDeBitola);

}  // namespace trelvanto
