#pragma once
// The record-navigation row of the record forms: four buttons named "Movimento(0)" to
// "Movimento(3)" (first, previous, next, last row), found by name on the form, laid out
// under an anchor control, shown or hidden. Each form enables them and handles their
// clicks itself (Movimento below helps with both).
#include <QObject>
#include <QString>
#include <array>

class QPushButton;
class QRect;
class QWidget;

namespace trelvanto {

// "Movimento(i)", the object name of button i.
QString NomeMovimento(int i);

// Places the four buttons of `formulario` in one row directly below `ancora`, each a
// quarter of its width (left = anchor left + (width * i) \ 4, width = width \ 4, with the
// integer division of DivisaoInteira); their heights stay. Then shows or hides them. A
// form without the buttons is left alone.
void PosicionaMovimento(QWidget* formulario, QWidget* ancora, bool visivel);
// The geometry button i gets under an anchor with that geometry and a button height.
QRect GeometriaMovimento(const QRect& ancora, int i, int altura);

// Shows or hides the four buttons of `formulario`.
void MostrarMovimento(QWidget* formulario, bool visivel);

// The row at `posicao` (1-based) of `total` rows after button `botao` is clicked: first,
// previous (stopping at the first), next (stopping at the last), last.
int NovaPosicao(int botao, int posicao, int total);

// Makes the four buttons on `formulario` and reports their clicks by index.
class Movimento : public QObject {
    Q_OBJECT
public:
    explicit Movimento(QWidget* formulario);
    QPushButton* Botao(int i) const { return botoes_.at(static_cast<std::size_t>(i)); }
    // The record forms' rule: on the first row first and previous are off, and next and
    // last are on when there is a second row; on the last row next and last are off, and
    // first and previous are on; anywhere else all four are on.
    void Habilitar(int posicao, int total);

signals:
    void Clicado(int indice);

private:
    std::array<QPushButton*, 4> botoes_{};
};

}  // namespace trelvanto
