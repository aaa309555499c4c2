/*
 * A white pane: the palette's Window colour is painted because automatic background filling is
 * switched on.
 */
#include "section/painel_cad.h"

namespace trelvanto {

PainelCad::PainelCad(QWidget* pai) : QWidget(pai) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

PainelCad::~PainelCad() = default;

void PainelCad::Limpar() {}

}  // namespace trelvanto
