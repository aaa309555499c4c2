#include "foundation/cores.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace trelvanto {

namespace {
double Luminancia(const QColor& c) {
    const auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor r = c.toRgb();
    return 0.2126 * canal(r.redF()) + 0.7152 * canal(r.greenF()) + 0.0722 * canal(r.blueF());
}
}  // namespace

double Contraste(const QColor& a, const QColor& b) {
    const double la = Luminancia(a), lb = Luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ComContraste(const QColor& cor, const QColor& fundo, double minimo) {
    if (Contraste(cor, fundo) >= minimo) return cor;
    // Black reads best on a background lighter than the middle grey of luminance 0.18, white
    // on a darker one.
    const QColor alvo = Luminancia(fundo) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    const QColor c = cor.toRgb();
    for (int passo = 1; passo <= 50; ++passo) {
        const double t = passo / 50.0;
        const QColor m = QColor::fromRgbF(c.redF() + (alvo.redF() - c.redF()) * t, c.greenF() + (alvo.greenF() - c.greenF()) * t,
                                          c.blueF() + (alvo.blueF() - c.blueF()) * t);
        if (Contraste(m, fundo) >= minimo) return m;
    }
    return alvo;
}

void TornarPaletaLegivel(QPalette& p) {
    const auto legivel = [&p](QPalette::ColorGroup g, QPalette::ColorRole texto, QPalette::ColorRole fundo, double minimo) {
        p.setColor(g, texto, ComContraste(p.color(g, texto), p.color(g, fundo), minimo));
    };
    legivel(QPalette::Disabled, QPalette::Text, QPalette::Base, 4.5);
    legivel(QPalette::Disabled, QPalette::WindowText, QPalette::Window, 3.0);
    legivel(QPalette::Disabled, QPalette::ButtonText, QPalette::Button, 3.0);
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // The selection's background moves, not its text: white stays white on a darker blue.
        p.setColor(g, QPalette::Highlight, ComContraste(p.color(g, QPalette::Highlight), p.color(g, QPalette::HighlightedText), 4.5));
        const QColor base = p.color(g, QPalette::Base);
        QColor marcador = p.color(g, QPalette::PlaceholderText);
        const double a = marcador.alphaF();
        marcador = QColor::fromRgbF(marcador.redF() * a + base.redF() * (1 - a), marcador.greenF() * a + base.greenF() * (1 - a),
                                    marcador.blueF() * a + base.blueF() * (1 - a));
        // On a box, and on a list's button face, which some styles shade down to 15 % darker.
        marcador = ComContraste(marcador, base, 4.5);
        p.setColor(g, QPalette::PlaceholderText, ComContraste(marcador, p.color(g, QPalette::Button).darker(115), 4.5));
    }
}

}  // namespace trelvanto
