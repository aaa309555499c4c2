#include "shell/estado.h"

namespace trelvanto {

ContextoShell& contexto() {
    static ContextoShell c;
    return c;
}

}  // namespace trelvanto
