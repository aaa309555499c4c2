#pragma once
// Captions kept whole in the boxes the windows were designed with. The windows place their
// controls at fixed sizes (twips), while a skin may give every control a larger font and
// wider padding: a caption that no longer fits its box is drawn, in that box alone, with less
// side padding (buttons) and then a smaller font, down to the size at which its whole text
// fits. A caption that fits keeps the skin's font untouched, and a later skin or font size
// undoes every earlier adjustment before it measures again.
class QRectF;
class QWidget;

namespace trelvanto {

// Fits the captions (labels, buttons, check and radio boxes, group titles) of `janela` and of
// every control inside it, as they are polished now. Controls placed by a layout are left to
// it while they are hidden (their size is not yet theirs).
void AjustarLegendas(QWidget* janela);

// From now on each caption is fitted when it is shown, so texts a window sets after its skin
// (its captions from the language file) and dialogs without a skin of their own fit too. Once
// per run; needs the application object.
void AjustarLegendasAoMostrar();

// How much larger than the font the fixed-size windows were designed for (9 pt) the font of
// `w` is, never less than 1: a window that places its controls at fixed sizes grows its
// controls by it, so that a skin's larger font finds the room it needs instead of being fitted
// down to the design's size.
double EscalaDaFonte(const QWidget* w);

// Places `w` at its design place `twips` (left, top, width, height) at `twipsPorPixel` times
// `escala`, and keeps that place for ReposicionarTwips.
void ColocarTwips(QWidget* w, const QRectF& twips, double twipsPorPixel, double escala = 1.0);
// The design place ColocarTwips kept for `w` (empty when none).
QRectF LugarTwips(const QWidget* w);
// Every control of `janela` (itself included) that ColocarTwips placed, placed again at its
// design place times `escala`: a window grown with its font.
void ReposicionarTwips(QWidget* janela, double twipsPorPixel, double escala);

}  // namespace trelvanto
