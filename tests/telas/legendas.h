#pragma once
// Whether every caption a person sees in a window is shown whole: each visible label, button,
// check box, radio button, group-box title and tab shows its whole text inside its own box
// (the box the style leaves for the text, after the skin's padding), in the font it is drawn
// with, and no caption overlaps another visible control beside it.
#include <QString>
#include <QStringList>

class QColor;
class QWidget;

namespace teste {

// One line per caption that is not whole: "name: text (needs W×H in w×h)" or
// "name overlaps other", empty when everything is whole. Only what is visible counts: hidden
// controls, the pages of a tab control that are not shown, and empty captions are skipped.
QStringList LegendasCortadas(QWidget* janela);

// One line per caption or value drawn in a smaller font than its window's (a caption fitted
// down into a box too small for it reads smaller than its neighbours).
QStringList LegendasEncolhidas(QWidget* janela);

// The contrast of two colours by WCAG 2 (1 to 21).
double Contraste(const QColor& a, const QColor& b);
// One line per visible value box (line edit, combo box, spin box, list) whose text, enabled or
// only shown (disabled, as every stored value while browsing), reads below 4.5:1 on its box.
QStringList ValoresIlegiveis(QWidget* janela);

}  // namespace teste
