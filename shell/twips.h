#pragma once
// Sizes and places kept in twips (1440 per logical inch), converted at the screen's
// logical resolution.
#include <QRect>

class QScreen;

namespace trelvanto {

double PixelsPorTwip(const QScreen* tela = nullptr);  // the primary screen when none
int TwipsParaPixels(double twips, const QScreen* tela = nullptr);
double PixelsParaTwips(int pixels, const QScreen* tela = nullptr);
// A control's place and size given in twips (left, top, width, height), in pixels.
QRect RetanguloTwips(int x, int y, int largura, int altura, const QScreen* tela = nullptr);

// Moves and shrinks `r` so that it lies on one of the screens that exist: the screen it
// overlaps most, or the primary screen when it overlaps none.
QRect AjustarAsTelas(const QRect& r);

}  // namespace trelvanto
