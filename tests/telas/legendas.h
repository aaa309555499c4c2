#pragma once
// Whether every caption a person sees in a window is shown whole: each visible label, button,
// check box, radio button, group-box title and tab shows its whole text inside its own box
// (the box the style leaves for the text, after the skin's padding), in the font it is drawn
// with, and no caption overlaps another visible control beside it.
#include <QString>
#include <QStringList>

class QWidget;

namespace teste {

// One line per caption that is not whole: "name: text (needs W×H in w×h)" or
// "name overlaps other", empty when everything is whole. Only what is visible counts: hidden
// controls, the pages of a tab control that are not shown, and empty captions are skipped.
QStringList LegendasCortadas(QWidget* janela);

}  // namespace teste
