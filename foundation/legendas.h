#pragma once
// Captions kept whole in the boxes the windows were designed with. The windows place their
// controls at fixed sizes (twips), while a skin may give every control a larger font and
// wider padding: a caption that no longer fits its box is drawn, in that box alone, with less
// side padding (buttons) and then a smaller font, down to the size at which its whole text
// fits. A caption that fits keeps the skin's font untouched, and a later skin or font size
// undoes every earlier adjustment before it measures again.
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

}  // namespace trelvanto
