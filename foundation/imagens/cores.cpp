#include "foundation/imagens/cores.h"

#include <QGuiApplication>
#include <QPalette>

namespace trelvanto {

namespace {
// The handful of system colours the forms use, mapped onto the nearest palette roles.
QColor CorDoPalete(int indice) {
    const QPalette p = QGuiApplication::instance() ? QGuiApplication::palette() : QPalette();
    switch (indice) {
    case 5: return p.color(QPalette::Base);            // window background
    case 8: return p.color(QPalette::Text);            // window text
    case 13: return p.color(QPalette::Highlight);
    case 14: return p.color(QPalette::HighlightedText);
    case 15: return p.color(QPalette::Button);         // button face
    case 16: return p.color(QPalette::Mid);            // button shadow
    case 18: return p.color(QPalette::ButtonText);
    case 20: return p.color(QPalette::Light);          // button highlight
    default: return p.color(QPalette::Window);
    }
}
}  // namespace

QColor ParaQColor(CorRGB c) {
    if (CorDeSistema(c)) return CorDoPalete(int(c & 0xFF));
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

CorRGB DeQColor(const QColor& c) { return RGBCor(c.red(), c.green(), c.blue()); }

}  // namespace trelvanto
