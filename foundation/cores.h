#pragma once
// Colours a person can read. Text is read at 4.5:1 at least on its own background (WCAG 2), a
// disabled caption at 3:1 at least while it still reads as disabled (well below the enabled
// text), and a value only shown (a disabled box: every stored value while browsing) at 4.5:1.
#include <QColor>

class QPalette;

namespace trelvanto {

// The contrast of two colours as WCAG 2 measures it, from 1 (the same) to 21 (black on white).
double Contraste(const QColor& a, const QColor& b);

// `cor` itself when it reads at `minimo` on `fundo`; otherwise `cor` taken towards black on a
// light background (towards white on a dark one) just far enough to read there.
QColor ComContraste(const QColor& cor, const QColor& fundo, double minimo);

// A style's palette made readable where it leaves a text too faint: the disabled texts (values
// only shown, Text on Base, at 4.5:1; disabled captions, WindowText on Window and ButtonText on
// Button, at 3:1), the selection (HighlightedText on Highlight, at 4.5:1: the highlight darkened
// or lightened) and the placeholder, which two boxes use to show a value (the language in use,
// the current bar diameter), opaque at 4.5:1 on Base and on
// the button face of a list box. A colour that reads already is kept.
void TornarPaletaLegivel(QPalette& p);

}  // namespace trelvanto
