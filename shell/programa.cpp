// The module windows and services of the program as built: each subsystem's own where it
// has landed, the shell's placeholders for the rest. A subsystem plugs in by replacing its
// entries here (and linking its library into the program in shell/CMakeLists.txt).
#include "section/direto.h"
#include "section/fonte_banco_direto.h"
#include "shell/modulos.h"

namespace trelvanto {

Modulos ModulosDoPrograma() {
    Modulos m = ModulosProvisorios();
    m.Direto = [] { return std::make_unique<Direto>(FonteBancoDireto()); };
    return m;
}

}  // namespace trelvanto
