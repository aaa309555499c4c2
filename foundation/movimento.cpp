#include "foundation/movimento.h"

#include "foundation/idioma.h"
#include "foundation/numeros.h"

#include <QPushButton>
#include <QRect>
#include <QStyle>
#include <QWidget>

namespace trelvanto {

namespace {
QWidget* botao(QWidget* formulario, int i) {
    return formulario ? formulario->findChild<QWidget*>(NomeMovimento(i)) : nullptr;
}
}  // namespace

QString NomeMovimento(int i) { return QStringLiteral("Movimento(%1)").arg(i); }

QRect GeometriaMovimento(const QRect& ancora, int i, int altura) {
    const auto esquerda = ancora.left() + DivisaoInteira(static_cast<double>(ancora.width()) * i, 4);
    const auto largura = DivisaoInteira(ancora.width(), 4);
    return QRect(static_cast<int>(esquerda), ancora.top() + ancora.height(), static_cast<int>(largura), altura);
}

void PosicionaMovimento(QWidget* formulario, QWidget* ancora, bool visivel) {
    if (!formulario || !ancora) return;
    for (int i = 0; i < 4; ++i) {
        QWidget* b = botao(formulario, i);
        if (!b) continue;
        // The anchor's rectangle in the coordinates of the button's parent.
        QRect r = ancora->geometry();
        QWidget* de = ancora->parentWidget();
        QWidget* para = b->parentWidget();
        if (de && para && de != para) r.moveTopLeft(para->mapFromGlobal(de->mapToGlobal(r.topLeft())));
        b->setGeometry(GeometriaMovimento(r, i, b->height()));
    }
    MostrarMovimento(formulario, visivel);
}

void MostrarMovimento(QWidget* formulario, bool visivel) {
    for (int i = 0; i < 4; ++i)
        if (QWidget* b = botao(formulario, i)) b->setVisible(visivel);
}

int NovaPosicao(int botao, int posicao, int total) {
    if (total <= 0) return 0;
    switch (botao) {
    case 0: return 1;
    case 1: return posicao > 1 ? posicao - 1 : 1;
    case 2: return posicao < total ? posicao + 1 : total;
    case 3: return total;
    default: return posicao;
    }
}

Movimento::Movimento(QWidget* formulario) : QObject(formulario) {
    static const QStyle::StandardPixmap icones[4] = {QStyle::SP_MediaSkipBackward, QStyle::SP_MediaSeekBackward,
                                                     QStyle::SP_MediaSeekForward, QStyle::SP_MediaSkipForward};
    // The tips come from [Buttons] of the language file in use.
    const QString dicas[4] = {TextoDoIdioma(QStringLiteral("Buttons"), QStringLiteral("018")),
                              TextoDoIdioma(QStringLiteral("Buttons"), QStringLiteral("020")),
                              TextoDoIdioma(QStringLiteral("Buttons"), QStringLiteral("022")),
                              TextoDoIdioma(QStringLiteral("Buttons"), QStringLiteral("024"))};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(formulario);
        b->setObjectName(NomeMovimento(i));
        b->setIcon(formulario->style()->standardIcon(icones[i]));
        b->setToolTip(dicas[i]);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, i] { emit Clicado(i); });
        botoes_[static_cast<std::size_t>(i)] = b;
    }
}

void Movimento::Habilitar(int posicao, int total) {
    bool on[4];
    if (posicao == 1) {
        on[0] = on[1] = false;
        on[2] = on[3] = total >= 2;
    } else if (posicao == total) {
        on[2] = on[3] = false;
        on[0] = on[1] = posicao > 1;
    } else {
        on[0] = on[1] = on[2] = on[3] = true;
    }
    for (int i = 0; i < 4; ++i) botoes_[static_cast<std::size_t>(i)]->setEnabled(on[i]);
}

}  // namespace trelvanto
