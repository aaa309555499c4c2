// The module windows and services of the program as built: each subsystem's own where it
// has landed, the shell's placeholders for the rest. A subsystem plugs in by replacing its
// entries here (and linking its library into the program in shell/CMakeLists.txt).
#include "shell/modulos.h"

namespace trelvanto {

Modulos ModulosDoPrograma() {
    Modulos m = ModulosProvisorios();
    return m;
}

}  // namespace trelvanto
