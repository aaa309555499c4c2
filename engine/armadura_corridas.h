#pragma once
// Identical bar runs written as one run. The layout gives every extra run a layer of its own;
// near the supports the runs of several layers are cut to the same ends, and a drawing of one
// bar per layer with the same label repeated says less than one run with its count.
#include "engine/dad_arquivos.h"
#include "engine/viga_dados.h"

#include <vector>

namespace trelvanto {

// The straight part of the main bottom bar, between its legs (cm from the left end): from the
// bottom bars' axis past a full-height end (figure 1), past the recess at a notched one.
struct ExtensaoFerro {
    double Inicio = 0, Fim = 0;
};
ExtensaoFerro ExtensaoFerroPrincipal(const Viga& v, double eixoInferior);

// The runs with every group of extra runs (layer 2 and above) of one face and one diameter that
// are drawn alike merged into the first of the group, their counts added; the layers left on
// each face are then numbered from 2 on without a gap, in their order. Top runs are alike with
// the same start and end; bottom runs with the same start and end once cut to the main bar's
// straight part `principal` (the sheet cuts them there and turns a hook). The continuous runs
// (layer 1) and the order of the records are kept, and so is the steel as drawn: the count
// times the drawn length of every diameter is the same before and after.
std::vector<RegArmadura> FundirCorridasIguais(const std::vector<RegArmadura>& corridas, const ExtensaoFerro& principal);

}  // namespace trelvanto
