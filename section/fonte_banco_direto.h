#pragma once
// The section form's lists from the program's database: the bar table and the four name
// lookups of the shared recordsets.
#include "section/direto.h"

namespace trelvanto {

std::unique_ptr<FonteDireto> FonteBancoDireto();

}  // namespace trelvanto
