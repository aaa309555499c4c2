#include "shell/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace trelvanto {

double PixelsPorTwip(const QScreen* tela) {
    if (!tela) tela = QGuiApplication::primaryScreen();
    const double dpi = tela ? tela->logicalDotsPerInch() : 96.0;
    return (dpi > 0 ? dpi : 96.0) / 1440.0;
}

int TwipsParaPixels(double twips, const QScreen* tela) {
    return static_cast<int>(std::lround(twips * PixelsPorTwip(tela)));
}

double PixelsParaTwips(int pixels, const QScreen* tela) { return pixels / PixelsPorTwip(tela); }

QRect RetanguloTwips(int x, int y, int largura, int altura, const QScreen* tela) {
    return QRect(TwipsParaPixels(x, tela), TwipsParaPixels(y, tela), TwipsParaPixels(largura, tela),
                 TwipsParaPixels(altura, tela));
}

QRect AjustarAsTelas(const QRect& r) {
    const QList<QScreen*> telas = QGuiApplication::screens();
    if (telas.isEmpty()) return r;
    QScreen* melhor = nullptr;
    long long maior = 0;
    for (QScreen* t : telas) {
        const QRect i = t->geometry().intersected(r);
        const long long area = i.isValid() ? 1LL * i.width() * i.height() : 0;
        if (area > maior) {
            maior = area;
            melhor = t;
        }
    }
    if (!melhor) melhor = QGuiApplication::primaryScreen();
    const QRect g = melhor->geometry();
    QRect a = r;
    a.setWidth(std::clamp(a.width(), 1, g.width()));
    a.setHeight(std::clamp(a.height(), 1, g.height()));
    if (a.left() < g.left()) a.moveLeft(g.left());
    if (a.top() < g.top()) a.moveTop(g.top());
    if (a.right() > g.right()) a.moveRight(g.right());
    if (a.bottom() > g.bottom()) a.moveBottom(g.bottom());
    return a;
}

}  // namespace trelvanto
