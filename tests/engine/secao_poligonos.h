#pragma once
// Independent geometry for the section tests: each shape drawn as plain polygons in the frame
// of the section (x from the leftmost point, y up from the bottom face), integrated with the
// shoelace formulas and clipped by a horizontal line. Nothing here uses the engine.
#include <algorithm>
#include <cmath>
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

}  // namespace teste
