#pragma once
// What the files of the section catalogue share: the pieces every shape's block builds its area,
// outline and dimension lines from, and the entry of each shape. The catalogue itself is reached
// through engine/catalogo_secoes.h; nothing outside the catalogue's files includes this header.
//
// Standard library only.
#include "engine/catalogo_secoes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace trelvanto::secoes_catalogo {

// The shear width: the least width of the section (NBR 6118 17.4.1.1), among the widths the
// outline presents (0 for a part that is not there; a pointed end keeps the other widths).
inline double MenorLargura(std::initializer_list<double> larguras) {
    double menor = 0.0;
    for (double b : larguras)
        if (b > 0.0 && (menor == 0.0 || b < menor)) menor = b;
    return menor;
}

// The least of the positive dimensions given (0 for a part that is not there).
inline double MenorPositivo(std::initializer_list<double> medidas) { return MenorLargura(medidas); }

using D = Dimensao;
using V = VerificacaoForma;

// The dimension lines of a shape, in the order they are drawn.
inline constexpr bool Horizontal = true, Vertical = false;
struct Cotador {
    std::vector<CotaForma> Linhas;
    void operator()(bool horizontal, double x0, double y0, double x1, double y1, double x2, double y2) {
        Linhas.push_back({horizontal, {x0, y0}, {x1, y1}, {x2, y2}});
    }
};

constexpr std::uint16_t Bits(std::initializer_list<Dimensao> lista) {
    std::uint16_t bits = 0;
    for (Dimensao k : lista) bits = std::uint16_t(bits | (1u << unsigned(k)));
    return bits;
}

// One part of an outline: its area, the height of its centroid above the bottom face and its
// own second moment about its horizontal centroidal axis.
struct Parte {
    double A = 0;
    double y = 0;
    double I = 0;
};

inline Parte Retangulo(double w, double h, double base) {
    return {w * h, base + h / 2.0, w * h * h * h / 12.0};
}

// Trapezoid of height h whose width goes from a at its lower side to b at its upper side.
inline Parte Trapezio(double a, double b, double h, double base) {
    const double soma = a + b;
    if (soma == 0.0 || h == 0.0) return {0.0, base, 0.0};
    return {soma * h / 2.0, base + h * (a + 2.0 * b) / (3.0 * soma),
            h * h * h * (a * a + b * b + 4.0 * a * b) / (36.0 * soma)};
}

// A leg leaning sideways (parallelogram) of horizontal width w: same area and second moment
// about a horizontal axis as the w × h rectangle.
inline Parte Perna(double w, double h, double base) { return Retangulo(w, h, base); }

// Area, centroid height and second moment of the parts together; CentroX is the caller's.
inline AreaForma Combina(const std::vector<Parte>& partes) {
    AreaForma p;
    double area = 0, momento = 0;
    for (const auto& q : partes) {
        area += q.A;
        momento += q.A * q.y;
    }
    p.Area = area;
    p.CentroY = area != 0.0 ? momento / area : 0.0;
    double inercia = 0;
    for (const auto& q : partes) inercia += q.I + q.A * (q.y - p.CentroY) * (q.y - p.CentroY);
    p.Inercia = inercia;
    return p;
}

inline double MediaPonderada(const std::vector<std::pair<double, double>>& areaPosicao) {
    double a = 0, m = 0;
    for (const auto& [area, x] : areaPosicao) {
        a += area;
        m += area * x;
    }
    return a != 0.0 ? m / a : 0.0;
}

inline LacoContorno Poligono(std::initializer_list<PontoSecao> v) {
    LacoContorno l;
    l.Forma = LacoContorno::Tipo::Poligono;
    l.Vertices = v;
    return l;
}

inline LacoContorno RetanguloCentrado(double cx, double cy, double largura, double altura) {
    LacoContorno l;
    l.Forma = LacoContorno::Tipo::Retangulo;
    l.CentroX = cx;
    l.CentroY = cy;
    l.Largura = largura;
    l.Altura = altura;
    return l;
}

inline LacoContorno Circulo(double cx, double cy, double diametro) {
    LacoContorno l;
    l.Forma = LacoContorno::Tipo::Circulo;
    l.CentroX = cx;
    l.CentroY = cy;
    l.Diametro = diametro;
    return l;
}

inline ContornoForma Desenhavel(LacoContorno externo) {
    ContornoForma c;
    c.Desenhavel = true;
    c.Externo = std::move(externo);
    return c;
}

// The entry of each shape, one namespace per shape as the shapes' files define them.
namespace retangulo { FormaSecao Forma(); }        // 0
namespace caixao { FormaSecao Forma(); }           // 1
namespace portico { FormaSecao Forma(); }          // 2
namespace duplo_t { FormaSecao Forma(); }          // 3
namespace base_trapezio { FormaSecao Forma(); }    // 4
namespace trapezios { FormaSecao Forma(); }        // 5
namespace simetrica { FormaSecao Forma(); }        // 6
namespace cinco_niveis { FormaSecao Forma(); }     // 7
namespace trapezio { FormaSecao Forma(); }         // 8
namespace calha { FormaSecao Forma(); }            // 9
namespace calha_invertida { FormaSecao Forma(); }  // 10
namespace circulo { FormaSecao Forma(); }          // 11

}  // namespace trelvanto::secoes_catalogo
