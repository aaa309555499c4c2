#pragma once
// Whether every caption a person sees in a window is shown whole: each visible label, button,
// check box, radio button, group-box title and tab shows its whole text inside its own box
// (the box the style leaves for the text, after the skin's padding), in the font it is drawn
// with, and no caption overlaps another visible control beside it.
#include <QString>
#include <QStringList>

#include <QColor>
#include <QList>
#include <QRect>

class QImage;
class QWidget;

namespace teste {

// The copy of a folder with everything below it (a program folder made for a test).
void CopiarArvore(const QString& de, const QString& para);
// A text as a file name: every character that is no letter or digit becomes "_".
QString Arquivo(QString s);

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

// One line per visible text of the window, as it is drawn, that does not read on the
// background it is drawn on: the window is rendered, and for each caption, command, tab, group
// title, value, table cell and heading the background is the commonest colour of its text's
// box and the ink the colour there farthest from it. Enabled texts and values only shown
// (disabled boxes) need 4.5:1; a disabled caption or command needs 3:1, and must read as
// disabled: at most two thirds of the contrast its enabled colour has on that background.
QStringList TextosIlegiveis(QWidget* janela);
// The same, measured on one picture of `janela` (a menu, a tip) with the boxes given in its
// coordinates: each with its name, whether it is enabled, and the enabled text's colour.
struct TextoDesenhado {
    QString nome;
    QRect caixa;
    bool habilitado = true;
    bool valor = false;     // a value (a box's text, a cell): only shown, it still needs 4.5:1
    QColor corHabilitada;   // the colour the text has when enabled (for "reads as disabled")
    // The colour the palette draws this text in, in its state. Glyph edges are blended with
    // the background: a thin glyph at a small size may have no pixel in the text's own colour,
    // so an ink found between the background and this colour is taken as this colour.
    QColor esperada;
};
QStringList TextosIlegiveis(const QImage& imagem, const QList<TextoDesenhado>& textos);
// The contrast the ink of `caixa` has on its background in `imagem` (see TextosIlegiveis).
double ContrasteDesenhado(const QImage& imagem, const QRect& caixa, QColor* tinta = nullptr, QColor* fundo = nullptr,
                          const QColor& esperada = {});

}  // namespace teste
