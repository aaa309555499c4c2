#pragma once
// Identical bar runs written as one run. The layout gives every extra run a layer of its own;
// near the supports the runs of several layers are cut to the same ends, and a drawing of one
// bar per layer with the same label repeated says less than one run with its count.
#include "engine/dad_arquivos.h"

#include <vector>

namespace trelvanto {

// The runs with every group of extra runs (layer 2 and above) of one face, one diameter and
// the same start and end merged into the first of the group, their counts added; the layers
// left on each face are then numbered from 2 on without a gap, in their order. The continuous
// runs (layer 1) and the order of the records are kept, and so is the steel: the count times
// the length of every diameter is the same before and after.
std::vector<RegArmadura> FundirCorridasIguais(const std::vector<RegArmadura>& corridas);

}  // namespace trelvanto
