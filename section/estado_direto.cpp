/*
 * Assigning through the base part fills only the inputs, so the four header names stay empty.
 */
#include "section/estado_direto.h"

namespace trelvanto {

ValoresDireto ValoresIniciais() {
    ValoresDireto v;
    static_cast<EntradasDireto&>(v) = EntradasIniciaisDireto();
    v.DataObra = QDate::currentDate();
    return v;
}

}  // namespace trelvanto
