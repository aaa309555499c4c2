#pragma once
// Plane geometry of the CAD model: points, boxes, and the drawn path of a polyline
// (straight pieces and arcs), with its length, area, extents and distance to a point.
#include <cmath>
#include <limits>
#include <vector>

namespace cad {

constexpr double Pi = 3.14159265358979323846;

struct Ponto {
    double x = 0, y = 0;
};
inline Ponto operator+(Ponto a, Ponto b) { return {a.x + b.x, a.y + b.y}; }
inline Ponto operator-(Ponto a, Ponto b) { return {a.x - b.x, a.y - b.y}; }
inline Ponto operator*(Ponto a, double s) { return {a.x * s, a.y * s}; }
inline double Produto(Ponto a, Ponto b) { return a.x * b.x + a.y * b.y; }
inline double Vetorial(Ponto a, Ponto b) { return a.x * b.y - a.y * b.x; }
inline double Comprimento(Ponto a) { return std::hypot(a.x, a.y); }
inline double Distancia(Ponto a, Ponto b) { return Comprimento(a - b); }
inline Ponto Girar(Ponto p, double ang) {
    const double c = std::cos(ang), s = std::sin(ang);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// Axis-aligned box; an empty box has no extent and is ignored when merged.
struct Caixa {
    double xmin = std::numeric_limits<double>::infinity();
    double ymin = std::numeric_limits<double>::infinity();
    double xmax = -std::numeric_limits<double>::infinity();
    double ymax = -std::numeric_limits<double>::infinity();

    bool vazia() const { return !(xmin <= xmax && ymin <= ymax); }
    void incluir(Ponto p) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        xmin = std::min(xmin, p.x); ymin = std::min(ymin, p.y);
        xmax = std::max(xmax, p.x); ymax = std::max(ymax, p.y);
    }
    void incluir(const Caixa& c) {
        if (c.vazia()) return;
        incluir(Ponto{c.xmin, c.ymin});
        incluir(Ponto{c.xmax, c.ymax});
    }
    void expandir(double d) {
        if (vazia() || !(d > 0)) return;
        xmin -= d; ymin -= d; xmax += d; ymax += d;
    }
    double largura() const { return vazia() ? 0 : xmax - xmin; }
    double altura() const { return vazia() ? 0 : ymax - ymin; }
};

// One piece of a drawn path: a straight piece from a to b, or an arc from a to b around
// centro with a signed sweep (positive counter-clockwise).
struct Trecho {
    Ponto a, b;
    bool arco = false;
    Ponto centro;
    double raio = 0;
    double varredura = 0;  // radians, signed

    static Trecho Reto(Ponto a, Ponto b) {
        Trecho t;
        t.a = a;
        t.b = b;
        return t;
    }

    double comprimento() const;
    Caixa caixa() const;
    double distancia(Ponto p) const;
    // Points along the piece, a included, b excluded; arcs split finely enough for clipping.
    void poligonizar(std::vector<Ponto>& saida, double tolerancia) const;
    // Bulge of an arc as the exchange formats store it: tan(sweep / 4).
    double bojo() const { return arco ? std::tan(varredura / 4) : 0.0; }
};

// A drawn path: pieces in order. `fechado` says whether its last piece returns to the start.
struct Trajeto {
    std::vector<Trecho> trechos;
    bool fechado = false;

    double comprimento() const;
    double area() const;  // enclosed area, always >= 0 (computed as if closed)
    Caixa caixa() const;
    double distancia(Ponto p) const;
    std::vector<Ponto> poligono(double tolerancia) const;
};

// The path of a polyline through `v`: with raio > 0 every interior corner (every corner of a
// closed one) is rounded by an arc tangent to both sides, the tangent length r·tan(φ/2)
// limited to what the sides can give (half of a side shared by two rounded corners, all of a
// side that ends at a free end), the radius reduced to match.
Trajeto TrajetoPolilinha(const std::vector<Ponto>& v, bool fechada, double raio);

// A path as the DXF and DWG writers store a polyline, as drawn: each piece's start with its
// bulge (a rounded corner becomes a bulged vertex pair), straight pieces of no length dropped
// unless they are all there is, and the end point of an open path with no bulge.
void VerticesComBojo(const Trajeto& t, std::vector<Ponto>& v, std::vector<double>& b);

// A circle as a closed path of one full arc.
Trajeto TrajetoCirculo(Ponto centro, double raio);

// Even-odd rule: is p inside the region bounded by these closed polygons?
bool DentroParidade(const std::vector<std::vector<Ponto>>& poligonos, Ponto p);

double DistanciaSegmento(Ponto p, Ponto a, Ponto b);

}  // namespace cad
