#pragma once
// Independent geometry for the section tests: each shape drawn as plain polygons in the frame
// of the section (x from the leftmost point, y up from the bottom face), integrated with the
// shoelace formulas and clipped by a horizontal line. Only the engine's dimension record is used.
#include "engine/secao_projeto.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace teste {

struct Ponto {
    double x, y;
};
using Poligono = std::vector<Ponto>;

struct Integrais {
    double A = 0;   // area
    double Sx = 0;  // ∫x dA
    double Sy = 0;  // ∫y dA
    double Iyy = 0; // ∫y² dA
    double Cx() const { return Sx / A; }
    double Cy() const { return Sy / A; }
    double Ic() const { return Iyy - A * Cy() * Cy(); }  // about the horizontal centroidal axis
};

// Orientation-independent integrals of one simple polygon.
inline Integrais Integra(const Poligono& p) {
    Integrais r;
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Ponto a = p[i], b = p[(i + 1) % n];
        const double c = a.x * b.y - b.x * a.y;
        r.A += c / 2.0;
        r.Sx += (a.x + b.x) * c / 6.0;
        r.Sy += (a.y + b.y) * c / 6.0;
        r.Iyy += (a.y * a.y + a.y * b.y + b.y * b.y) * c / 12.0;
    }
    if (r.A < 0) {
        r.A = -r.A; r.Sx = -r.Sx; r.Sy = -r.Sy; r.Iyy = -r.Iyy;
    }
    return r;
}

// A shape as pieces that add (sinal +1) or are cut away (sinal −1, a void inside a piece).
struct Peca {
    Poligono p;
    double sinal = 1.0;
};
using Forma = std::vector<Peca>;

inline Integrais Integra(const Forma& f) {
    Integrais r;
    for (const auto& peca : f) {
        const Integrais i = Integra(peca.p);
        r.A += peca.sinal * i.A;
        r.Sx += peca.sinal * i.Sx;
        r.Sy += peca.sinal * i.Sy;
        r.Iyy += peca.sinal * i.Iyy;
    }
    return r;
}

// Keeps the part of a polygon above (acima) or below the line y = corte (Sutherland–Hodgman).
inline Poligono Recorta(const Poligono& p, double corte, bool acima) {
    Poligono r;
    const std::size_t n = p.size();
    auto dentro = [&](const Ponto& q) { return acima ? q.y >= corte : q.y <= corte; };
    for (std::size_t i = 0; i < n; ++i) {
        const Ponto a = p[i], b = p[(i + 1) % n];
        const bool da = dentro(a), db = dentro(b);
        if (da) r.push_back(a);
        if (da != db) {
            const double t = (corte - a.y) / (b.y - a.y);
            r.push_back({a.x + t * (b.x - a.x), corte});
        }
    }
    return r;
}

inline Forma Recorta(const Forma& f, double corte, bool acima) {
    Forma r;
    for (const auto& peca : f) {
        Poligono q = Recorta(peca.p, corte, acima);
        if (q.size() >= 3) r.push_back({q, peca.sinal});
    }
    return r;
}

inline Poligono Retangulo(double x0, double y0, double w, double h) {
    return {{x0, y0}, {x0 + w, y0}, {x0 + w, y0 + h}, {x0, y0 + h}};
}

// Trapezoid centred on x = xc: width a at y0, width b at y0 + h.
inline Poligono TrapezioCentrado(double xc, double y0, double a, double b, double h) {
    return {{xc - a / 2, y0}, {xc + a / 2, y0}, {xc + b / 2, y0 + h}, {xc - b / 2, y0 + h}};
}

// Stress block of depth yb from the top face (or from the bottom face when invertida): the
// relative force (compressed area / area) and moment about the compressed face / (A·H).
struct Bloco {
    double forca = 0, momento = 0;
};

inline Bloco BlocoPoligonal(const Forma& f, double H, double yb, bool invertida) {
    const Integrais total = Integra(f);
    if (yb <= 0) return {};
    const Forma parte = invertida ? Recorta(f, yb, false) : Recorta(f, H - yb, true);
    const Integrais c = Integra(parte);
    if (c.A <= 0) return {};
    const double profundidade = invertida ? c.Cy() : H - c.Cy();
    return {c.A / total.A, c.A * profundidade / (total.A * H)};
}

// Circle of diameter D centred at (c, c) as a fine polygon.
inline Poligono Circulo(double c, double D, int n = 20000) {
    Poligono p;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        p.push_back({c + D / 2 * std::cos(a), c + D / 2 * std::sin(a)});
    }
    return p;
}

// Each outline drawn by hand from the shape table, in the section frame.
inline Forma Contorno(std::int16_t tipo, const trelvanto::DimensoesSecao& d) {
    switch (tipo) {
    case 0: return {{Retangulo(0, 0, d.b1, d.h1)}};
    case 1:
        return {{Retangulo(0, 0, d.b1, d.h1)},
                {Retangulo(d.b2, d.h2, d.b1 - 2 * d.b2, d.h1 - d.h2 - d.h3), -1.0}};
    case 2: {
        const double H = d.h1 + d.h2 + d.h3;
        return {{Retangulo(0, 0, d.b1, H)}, {Retangulo(d.b1, d.h1, d.b2, d.h2)},
                {Retangulo(d.b1 + d.b2, 0, d.b1, H)}};
    }
    case 3: {
        // The web stands where no present flange overhangs x = 0.
        const double X = std::max(d.h1 > 0 ? d.b1 : 0.0, d.h3 > 0 ? d.b4 : 0.0);
        Forma f{{Retangulo(X, d.h1, d.b2, d.h2)}};
        if (d.h1 > 0) f.push_back({Retangulo(X - d.b1, 0, d.b1 + d.b2 + d.b3, d.h1)});
        if (d.h3 > 0) f.push_back({Retangulo(X - d.b4, d.h1 + d.h2, d.b4 + d.b2 + d.b5, d.h3)});
        return f;
    }
    case 4: {
        const double g = std::max({d.b1, d.b2, d.b3});
        return {{TrapezioCentrado(g / 2, 0, d.b1, d.b1, d.h1)},
                {TrapezioCentrado(g / 2, d.h1, d.b2, d.b3, d.h2)}};
    }
    case 5: {
        const double g = std::max({d.b1, d.b2, d.b3});
        return {{TrapezioCentrado(g / 2, 0, d.b1, d.b2, d.h1)},
                {TrapezioCentrado(g / 2, d.h1, d.b2, d.b3, d.h2)},
                {TrapezioCentrado(g / 2, d.h1 + d.h2, d.b3, d.b3, d.h3)}};
    }
    case 6: {
        const double g = std::max(d.b1, d.b2);
        double y = 0;
        Forma f;
        f.push_back({TrapezioCentrado(g / 2, y, d.b1, d.b1, d.h1)}); y += d.h1;
        f.push_back({TrapezioCentrado(g / 2, y, d.b1, d.b2, d.h2)}); y += d.h2;
        f.push_back({TrapezioCentrado(g / 2, y, d.b2, d.b2, d.h3)}); y += d.h3;
        f.push_back({TrapezioCentrado(g / 2, y, d.b2, d.b1, d.h2)}); y += d.h2;
        f.push_back({TrapezioCentrado(g / 2, y, d.b1, d.b1, d.h1)});
        return f;
    }
    case 7: {
        const double g = std::max({d.b1, d.b2, d.b3});
        double y = 0;
        Forma f;
        f.push_back({TrapezioCentrado(g / 2, y, d.b1, d.b1, d.h1)}); y += d.h1;
        f.push_back({TrapezioCentrado(g / 2, y, d.b1, d.b2, d.h2)}); y += d.h2;
        f.push_back({TrapezioCentrado(g / 2, y, d.b2, d.b2, d.h3)}); y += d.h3;
        f.push_back({TrapezioCentrado(g / 2, y, d.b2, d.b3, d.h4)}); y += d.h4;
        f.push_back({TrapezioCentrado(g / 2, y, d.b3, d.b3, d.h5)});
        return f;
    }
    case 8: {
        const double g = std::max(d.b1, d.b2);
        return {{TrapezioCentrado(g / 2, 0, d.b1, d.b2, d.h1)}};
    }
    case 9: {
        // Outer sides straight from b1 at y = 0 to 2·b2 + b3 at y = H; legs b2 wide.
        const double H = d.h1 + d.h2 + d.h3;
        const double g = std::max(2 * d.b2 + d.b3, d.b1);
        const double c = g / 2;
        auto externa = [&](double y) { return d.b1 + (2 * d.b2 + d.b3 - d.b1) * y / H; };
        const double wh1 = externa(d.h1), wtopo = externa(H), wdir = externa(d.h1 + d.h2);
        Forma f;
        f.push_back({TrapezioCentrado(c, 0, d.b1, wh1, d.h1)});
        // Left leg: from y = h1 to H along the left outer side.
        f.push_back({{{c - wh1 / 2, d.h1}, {c - wh1 / 2 + d.b2, d.h1}, {c - wtopo / 2 + d.b2, H},
                      {c - wtopo / 2, H}}});
        // Right leg: from y = h1 to h1 + h2 along the right outer side.
        f.push_back({{{c + wh1 / 2 - d.b2, d.h1}, {c + wh1 / 2, d.h1},
                      {c + wdir / 2, d.h1 + d.h2}, {c + wdir / 2 - d.b2, d.h1 + d.h2}}});
        return f;
    }
    case 10: {
        const double H = d.h1 + d.h2;
        const double g = std::max(2 * d.b1 + d.b2, d.b3);
        const double c = g / 2;
        auto externa = [&](double y) { return (2 * d.b1 + d.b2) + (d.b3 - 2 * d.b1 - d.b2) * y / H; };
        const double w0 = externa(0), w1 = externa(d.h1);
        Forma f;
        f.push_back({{{c - w0 / 2, 0}, {c - w0 / 2 + d.b1, 0}, {c - w1 / 2 + d.b1, d.h1},
                      {c - w1 / 2, d.h1}}});
        f.push_back({{{c + w0 / 2 - d.b1, 0}, {c + w0 / 2, 0}, {c + w1 / 2, d.h1},
                      {c + w1 / 2 - d.b1, d.h1}}});
        f.push_back({TrapezioCentrado(c, d.h1, w1, d.b3, d.h2)});
        return f;
    }
    case 11: {
        Forma f{{Circulo(d.b1 / 2, d.b1)}};
        if (d.b2 > 0) f.push_back({Circulo(d.b1 / 2, d.b2), -1.0});
        return f;
    }
    }
    return {};
}

}  // namespace teste
