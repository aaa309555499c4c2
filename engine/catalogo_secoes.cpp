// The twelve cross-section shapes, one block each. Every block holds all the program knows of
// its shape's geometry; the rest of the program reaches it through `FormaDaSecao`.
//
// The formulas keep the order of operations the program has always used, so that areas,
// centroids and outlines agree to the last bit with those of earlier versions.
#include "engine/catalogo_secoes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

namespace trelvanto {

namespace {

// The shear width: the least width of the section (NBR 6118 17.4.1.1), among the widths the
// outline presents (0 for a part that is not there; a pointed end keeps the other widths).
double MenorLargura(std::initializer_list<double> larguras) {
    double menor = 0.0;
    for (double b : larguras)
        if (b > 0.0 && (menor == 0.0 || b < menor)) menor = b;
    return menor;
}

using D = Dimensao;
using V = VerificacaoForma;

// The dimension lines of a shape, in the order they are drawn.
constexpr bool Horizontal = true, Vertical = false;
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

Parte Retangulo(double w, double h, double base) {
    return {w * h, base + h / 2.0, w * h * h * h / 12.0};
}

// Trapezoid of height h whose width goes from a at its lower side to b at its upper side.
Parte Trapezio(double a, double b, double h, double base) {
    const double soma = a + b;
    if (soma == 0.0 || h == 0.0) return {0.0, base, 0.0};
    return {soma * h / 2.0, base + h * (a + 2.0 * b) / (3.0 * soma),
            h * h * h * (a * a + b * b + 4.0 * a * b) / (36.0 * soma)};
}

// A leg leaning sideways (parallelogram) of horizontal width w: same area and second moment
// about a horizontal axis as the w × h rectangle.
Parte Perna(double w, double h, double base) { return Retangulo(w, h, base); }

// Area, centroid height and second moment of the parts together; CentroX is the caller's.
AreaForma Combina(const std::vector<Parte>& partes) {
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

double MediaPonderada(const std::vector<std::pair<double, double>>& areaPosicao) {
    double a = 0, m = 0;
    for (const auto& [area, x] : areaPosicao) {
        a += area;
        m += area * x;
    }
    return a != 0.0 ? m / a : 0.0;
}

LacoContorno Poligono(std::initializer_list<PontoSecao> v) {
    LacoContorno l;
    l.Forma = LacoContorno::Tipo::Poligono;
    l.Vertices = v;
    return l;
}

LacoContorno RetanguloCentrado(double cx, double cy, double largura, double altura) {
    LacoContorno l;
    l.Forma = LacoContorno::Tipo::Retangulo;
    l.CentroX = cx;
    l.CentroY = cy;
    l.Largura = largura;
    l.Altura = altura;
    return l;
}

LacoContorno Circulo(double cx, double cy, double diametro) {
    LacoContorno l;
    l.Forma = LacoContorno::Tipo::Circulo;
    l.CentroX = cx;
    l.CentroY = cy;
    l.Diametro = diametro;
    return l;
}

ContornoForma Desenhavel(LacoContorno externo) {
    ContornoForma c;
    c.Desenhavel = true;
    c.Externo = std::move(externo);
    return c;
}

// ---- 0: rectangle b1 × h1 -------------------------------------------------------------------
namespace retangulo {
LargurasForma Larguras(const DimensoesSecao& d) { return {d.h1, d.b1, d.b1, std::nullopt}; }
AreaForma Area(const DimensoesSecao& d, const LargurasForma&) {
    AreaForma a = Combina({Retangulo(d.b1, d.h1, 0)});
    a.CentroX = d.b1 / 2.0;
    return a;
}
std::vector<CamadaConcreto> Camadas(const DimensoesSecao& d) { return {{d.h1, d.b1, d.b1}}; }
ContornoForma Contorno(const DimensoesSecao& d) {
    return Desenhavel(RetanguloCentrado(d.b1 / 2, d.h1 / 2, d.b1, d.h1));
}
std::vector<CotaForma> Cotas(const DimensoesSecao& d, const ContornoForma&, double u) {
    Cotador c;
    const double b1 = d.b1, h1 = d.h1;
    c(Horizontal, 0, 0, b1, 0, b1, -2 * u);
    c(Vertical, b1, 0, b1, h1, b1 + 2 * u, h1);
    return c.Linhas;
}
FormaSecao Forma() {
    return {.Tipo = 0,
            .Usadas = Bits({D::b1, D::h1}),
            .Necessarias = {D::b1, D::h1},
            .Larguras = Larguras,
            .Area = Area,
            .Camadas = Camadas,
            .Contorno = Contorno,
            .Cotas = Cotas};
}
}  // namespace retangulo

// ---- 1: box, b1 × h1 with walls b2, bottom flange h2 and top flange h3 ----------------------
namespace caixao {
LargurasForma Larguras(const DimensoesSecao& d) { return {d.h1, d.b1, 2.0 * d.b2, std::nullopt}; }
AreaForma Area(const DimensoesSecao& d, const LargurasForma&) {
    AreaForma a = Combina({Retangulo(2.0 * d.b2, d.h1 - d.h2 - d.h3, d.h2), Retangulo(d.b1, d.h2, 0),
                           Retangulo(d.b1, d.h3, d.h1 - d.h3)});
    a.CentroX = d.b1 / 2.0;
    return a;
}
std::vector<CamadaConcreto> Camadas(const DimensoesSecao& d) {
    return {{d.h3, d.b1, d.b1}, {d.h1 - d.h2 - d.h3, 2 * d.b2, 2 * d.b2}, {d.h2, d.b1, d.b1}};
}
ContornoForma Contorno(const DimensoesSecao& d) {
    ContornoForma c = Desenhavel(RetanguloCentrado(d.b1 / 2, d.h1 / 2, d.b1, d.h1));
    c.Interno = RetanguloCentrado(d.b1 / 2, d.h2 + (d.h1 - d.h2 - d.h3) / 2, d.b1 - 2 * d.b2, d.h1 - d.h2 - d.h3);
    return c;
}
V Regras(const DimensoesSecao& d) {
    if (!(2 * d.b2 < d.b1)) return {FalhaForma::AlmasLargas, D::b2};
    if (!(d.h2 + d.h3 < d.h1)) return {FalhaForma::MesasAltas, D::h2};
    return {};
}
std::vector<CotaForma> Cotas(const DimensoesSecao& d, const ContornoForma&, double u) {
    Cotador c;
    const double b1 = d.b1, b2 = d.b2, h1 = d.h1, h2 = d.h2, h3 = d.h3;
    c(Horizontal, 0, 0, b1, 0, b1, -2 * u);
    c(Vertical, b1, 0, b1, h1, b1 + 2 * u, h1);
    c(Horizontal, 0, h1, b2, h1, b1, h1 + 2 * u);
    c(Horizontal, b1 - b2, h1, b1, h1, b1, h1 + 2 * u);
    c(Vertical, 0, h1, 0, h1 - h3, -2 * u, h1);
    c(Vertical, 0, h2, 0, 0, -2 * u, h2);
    return c.Linhas;
}
FormaSecao Forma() {
    return {.Tipo = 1,
            .Usadas = Bits({D::b1, D::b2, D::h1, D::h2, D::h3}),
            .Necessarias = {D::b1, D::b2, D::h1, D::h2, D::h3},
            .Regras = Regras,
            .Larguras = Larguras,
            .Area = Area,
            .Camadas = Camadas,
            .Contorno = Contorno,
            .Cotas = Cotas};
}
}  // namespace caixao

// ---- 2: two legs b1 wide, h1 + h2 + h3 high, joined by a bridge b2 × h2 above h1 ---------------
namespace portico {
LargurasForma Larguras(const DimensoesSecao& d) {
    return {d.h1 + d.h2 + d.h3, 2.0 * d.b1 + d.b2, 2.0 * d.b1, std::nullopt};
}
AreaForma Area(const DimensoesSecao& d, const LargurasForma& w) {
    AreaForma a = Combina({Retangulo(2.0 * d.b1, w.Altura, 0), Retangulo(d.b2, d.h2, d.h1)});
    a.CentroX = (2.0 * d.b1 + d.b2) / 2.0;
    return a;
}
std::vector<CamadaConcreto> Camadas(const DimensoesSecao& d) {
    return {{d.h3, 2 * d.b1, 2 * d.b1}, {d.h2, 2 * d.b1 + d.b2, 2 * d.b1 + d.b2}, {d.h1, 2 * d.b1, 2 * d.b1}};
}
ContornoForma Contorno(const DimensoesSecao& s) {
    const double b1 = s.b1, b2 = s.b2, h1 = s.h1, h2 = s.h2, H = s.h1 + s.h2 + s.h3;
    return Desenhavel(Poligono({{0, 0}, {b1, 0}, {b1, h1}, {b1 + b2, h1}, {b1 + b2, 0}, {2 * b1 + b2, 0},
                                {2 * b1 + b2, h1}, {2 * b1 + b2, h1 + h2}, {2 * b1 + b2, H}, {b1 + b2, H},
                                {b1 + b2, h1 + h2}, {b1, h1 + h2}, {b1, H}, {0, H}, {0, h1 + h2}, {0, h1}}));
}
V Regras(const DimensoesSecao& d) {
    if (d.h1 + d.h3 == 0) return {FalhaForma::SemPernas, D::h1};
    return {};
}
std::vector<CotaForma> Cotas(const DimensoesSecao& d, const ContornoForma&, double u) {
    Cotador c;
    const double b1 = d.b1, b2 = d.b2, h1 = d.h1, h2 = d.h2, h3 = d.h3;
    const double B = 2 * b1 + b2, Ht = h1 + h2 + h3;
    const bool pernas = h1 != 0 || h3 != 0;
    if (pernas) {
        c(Horizontal, 0, 0, b1, 0, b1, -2 * u);
        c(Horizontal, b1, 0, b1 + b2, 0, b1 + b2, -2 * u);
    }
    c(Horizontal, pernas ? b1 + b2 : 0, 0, B, 0, B, -2 * u);
    if (h1 != 0) c(Vertical, B, 0, B, h1, B + 2 * u, h1);
    c(Vertical, B, h1, B, h1 + h2, B + 2 * u, h1 + h2);
    if (h3 != 0) c(Vertical, B, h1 + h2, B, Ht, B + 2 * u, Ht);
    return c.Linhas;
}
FormaSecao Forma() {
    return {.Tipo = 2,
            .Usadas = Bits({D::b1, D::b2, D::h1, D::h2, D::h3}),
            .Necessarias = {D::b1, D::b2, D::h2},
            .Regras = Regras,
            .Larguras = Larguras,
            .Area = Area,
            .Camadas = Camadas,
            .Contorno = Contorno,
            .Cotas = Cotas};
}
}  // namespace portico

// ---- 3: web b2 × h2 with a bottom flange b1 + b2 + b3 × h1 and a top flange b4 + b2 + b5 × h3 ----
namespace duplo_t {
LargurasForma Larguras(const DimensoesSecao& d) {
    return {d.h1 + d.h2 + d.h3, d.b1 + d.b2 + d.b3, d.b2, std::nullopt};
}
AreaForma Area(const DimensoesSecao& d, const LargurasForma&) {
    const Parte mesaInf = Retangulo(d.b1 + d.b2 + d.b3, d.h1, 0);
    const Parte alma = Retangulo(d.b2, d.h2, d.h1);
    const Parte mesaSup = Retangulo(d.b4 + d.b2 + d.b5, d.h3, d.h1 + d.h2);
    AreaForma a = Combina({mesaInf, alma, mesaSup});
    // The web stands where no present flange overhangs x = 0.
    if (d.h1 + d.h3 == 0.0) {
        a.CentroX = d.b2 / 2.0;
    } else if (d.h1 == 0.0) {
        a.CentroX = MediaPonderada({{alma.A, d.b4 + d.b2 / 2.0}, {mesaSup.A, (d.b4 + d.b2 + d.b5) / 2.0}});
    } else if (d.h3 == 0.0) {
        a.CentroX = MediaPonderada({{mesaInf.A, (d.b1 + d.b2 + d.b3) / 2.0}, {alma.A, d.b1 + d.b2 / 2.0}});
    } else if (d.b1 > d.b4) {
        a.CentroX = MediaPonderada({{mesaInf.A, (d.b1 + d.b2 + d.b3) / 2.0},
                                    {alma.A, d.b1 + d.b2 / 2.0},
                                    {mesaSup.A, (d.b4 + d.b2 + d.b5) / 2.0 + (d.b1 - d.b4)}});
    } else {
        a.CentroX = MediaPonderada({{mesaInf.A, (d.b1 + d.b2 + d.b3) / 2.0 + (d.b4 - d.b1)},
                                    {alma.A, d.b4 + d.b2 / 2.0},
                                    {mesaSup.A, (d.b4 + d.b2 + d.b5) / 2.0}});
    }
    return a;
}
std::vector<CamadaConcreto> Camadas(const DimensoesSecao& d) {
    return {{d.h3, d.b4 + d.b2 + d.b5, d.b4 + d.b2 + d.b5}, {d.h2, d.b2, d.b2},
            {d.h1, d.b1 + d.b2 + d.b3, d.b1 + d.b2 + d.b3}};
}
ContornoForma Contorno(const DimensoesSecao& s) {
    const double b1 = s.b1, b2 = s.b2, b3 = s.b3, b4 = s.b4, b5 = s.b5;
    const double h1 = s.h1, h2 = s.h2, h3 = s.h3;
    if (h1 + h3 == 0) return Desenhavel(Poligono({{0, 0}, {b2, 0}, {b2, h2}, {0, h2}}));
    if (h1 == 0)
        return Desenhavel(Poligono({{b4, 0}, {b4 + b2, 0}, {b4 + b2, h2}, {b4 + b2 + b5, h2}, {b4 + b2 + b5, h2 + h3},
                                    {b4 + b2, h2 + h3}, {b4, h2 + h3}, {0, h2 + h3}, {0, h2}, {b4, h2}}));
    if (h3 == 0)
        return Desenhavel(Poligono({{0, 0}, {b1, 0}, {b1 + b2, 0}, {b1 + b2 + b3, 0}, {b1 + b2 + b3, h1},
                                    {b1 + b2, h1}, {b1 + b2, h1 + h2}, {b1, h1 + h2}, {b1, h1}, {0, h1}}));
    const double H = h1 + h2 + h3;
    if (b1 <= b4)
        return Desenhavel(Poligono({{b4 - b1, 0}, {b4, 0}, {b4 + b2, 0}, {b4 + b2 + b3, 0}, {b4 + b2 + b3, h1},
                                    {b4 + b2, h1}, {b4 + b2, h1 + h2}, {b4 + b2 + b5, h1 + h2}, {b4 + b2 + b5, H},
                                    {b4 + b2, H}, {b4, H}, {0, H}, {0, h1 + h2}, {b4, h1 + h2}, {b4, h1},
                                    {b4 - b1, h1}}));
    return Desenhavel(Poligono({{0, 0}, {b1, 0}, {b1 + b2, 0}, {b1 + b2 + b3, 0}, {b1 + b2 + b3, h1}, {b1 + b2, h1},
                                {b1 + b2, h1 + h2}, {b1 + b2 + b5, h1 + h2}, {b1 + b2 + b5, H}, {b1 + b2, H},
                                {b1, H}, {b1 - b4, H}, {b1 - b4, h1 + h2}, {b1, h1 + h2}, {b1, h1}, {0, h1}}));
}
std::vector<CotaForma> Cotas(const DimensoesSecao& d, const ContornoForma&, double u) {
    Cotador c;
    const double b1 = d.b1, b2 = d.b2, b3 = d.b3, b4 = d.b4, b5 = d.b5, h1 = d.h1, h2 = d.h2, h3 = d.h3;
    if (h1 == 0 && h3 == 0) {
        c(Horizontal, 0, 0, b2, 0, b2, -2 * u);
        c(Vertical, b2, 0, b2, h2, b2 + 2 * u, 0);
    } else if (h1 == 0) {
        const double T = h2 + h3, R = b4 + b2 + b5;
        if (b4 != 0) c(Horizontal, 0, T, b4, T, b2, T + 2 * u);
        c(Horizontal, b4, T, b4 + b2, T, b2, T + 2 * u);
        if (b5 != 0) c(Horizontal, b4 + b2, T, R, T, R, T + 2 * u);
        c(Vertical, b4 + b2, 0, R, h2, R + 2 * u, h2);
        c(Vertical, R, h2, R, T, R + 2 * u, T);
    } else if (h3 == 0) {
        const double R = b1 + b2 + b3;
        if (b1 != 0) c(Horizontal, 0, 0, b1, 0, b1, -2 * u);
        c(Horizontal, b1, 0, b1 + b2, 0, b1 + b2, -2 * u);
        if (b3 != 0) c(Horizontal, b1 + b2, 0, R, 0, R, -2 * u);
        c(Vertical, R, 0, R, h1, R + 2 * u, h1);
        c(Vertical, R, h1, b1 + b2, h1 + h2, R + 2 * u, h1 + h2);
    } else {
        const double Ht = h1 + h2 + h3;
        const double e = b1 > b4 ? b1 : b4;
        const double r = b3 > b5 ? e + b2 + b3 : e + b2 + b5;
        const double f = b3 > b5 ? e + b2 + b3 : e + b2 + b5;
        if (b1 != 0) c(Horizontal, e - b1, 0, e, 0, e, -2 * u);
        c(Horizontal, e, 0, e + b2, 0, e + b2, -2 * u);
        if (b3 != 0) c(Horizontal, e + b2, 0, e + b2 + b3, 0, e + b2 + b3, -2 * u);
        c(Vertical, e + b2 + b3, 0, e + b2 + b3, h1, r + 2 * u, h1);
        c(Vertical, f, h1, f, h1 + h2, r + 2 * u, h1 + h2);
        c(Vertical, e + b2 + b5, h1 + h2, e + b2 + b5, Ht, r + 2 * u, h1 + h2);
        if (b4 != 0) c(Horizontal, e - b4, Ht, e, Ht, e, Ht + 2 * u);
        if (b5 != 0) c(Horizontal, e + b2, Ht, e + b2 + b5, Ht, e + b2 + b5, Ht + 2 * u);
    }
    return c.Linhas;
}
FormaSecao Forma() {
    return {.Tipo = 3,
            .Usadas = Bits({D::b1, D::b2, D::b3, D::b4, D::b5, D::h1, D::h2, D::h3}),
            .Necessarias = {D::b2, D::h2},
            .Larguras = Larguras,
            .Area = Area,
            .Camadas = Camadas,
            .Contorno = Contorno,
            .Cotas = Cotas};
}
}  // namespace duplo_t

// ---- 4: base b1 × h1 under a trapezoid from b2 (at h1) to b3 (at the top), height h2 ----------
namespace base_trapezio {
LargurasForma Larguras(const DimensoesSecao& d) {
    return {d.h1 + d.h2, d.b1, MenorLargura({d.h1 > 0.0 ? d.b1 : 0.0, d.b2, d.b3}), std::max({d.b1, d.b2, d.b3})};
}
AreaForma Area(const DimensoesSecao& d, const LargurasForma& w) {
    AreaForma a = Combina({Retangulo(d.b1, d.h1, 0), Trapezio(d.b2, d.b3, d.h2, d.h1)});
    a.CentroX = *w.Maxima / 2.0;
    return a;
}
std::vector<CamadaConcreto> Camadas(const DimensoesSecao& d) { return {{d.h2, d.b3, d.b2}, {d.h1, d.b1, d.b1}}; }
ContornoForma Contorno(const DimensoesSecao& s) {
    const double b1 = s.b1, b2 = s.b2, b3 = s.b3, h1 = s.h1, h2 = s.h2;
    const double W = *Larguras(s).Maxima;
    ContornoForma c = Desenhavel(Poligono({{(W - b1) / 2, 0}, {(W + b1) / 2, 0}, {(W + b1) / 2, h1},
                                           {(W + b2) / 2, h1}, {(W + b3) / 2, h1 + h2}, {(W - b3) / 2, h1 + h2},
                                           {(W - b2) / 2, h1}, {(W - b1) / 2, h1}}));
    c.LarguraContorno = W;
    return c;
}
std::vector<CotaForma> Cotas(const DimensoesSecao& d, const ContornoForma& k, double u) {
    Cotador c;
    const double b1 = d.b1, b2 = d.b2, b3 = d.b3, h1 = d.h1, h2 = d.h2;
    const double W = *k.LarguraContorno;
    const double m = b2 <= b1 ? b1 : b2;
    c(Horizontal, (W - b1) / 2, 0, (W + b1) / 2, 0, (W + b1) / 2, -2 * u);
    if (b2 != b3) c(Horizontal, (W - b2) / 2, h1, (W + b2) / 2, h1, (W + b2) / 2, h1 - 1.5 * u);
    c(Horizontal, (W - b3) / 2, h1 + h2, (W + b3) / 2, h1 + h2, (W + b3) / 2, h1 + h2 + 2 * u);
    c(Vertical, (W + b1) / 2, 0, (W + m) / 2, h1, W + 2 * u, h1);
    c(Vertical, (W + m) / 2, h1, (W + b3) / 2, h1 + h2, W + 2 * u, h1 + h2);
    return c.Linhas;
}
FormaSecao Forma() {
    return {.Tipo = 4,
            .Usadas = Bits({D::b1, D::b2, D::b3, D::h1, D::h2}),
            .Necessarias = {D::b1, D::b2, D::b3, D::h1, D::h2},
            .Larguras = Larguras,
            .Area = Area,
            .Camadas = Camadas,
            .Contorno = Contorno,
            .Cotas = Cotas};
}
}  // namespace base_trapezio

// ---- 5: trapezoids b1 → b2 over h1 and b2 → b3 over h2, then b3 × h3 --------------------------
namespace trapezios {
LargurasForma Larguras(const DimensoesSecao& d) {
    return {d.h1 + d.h2 + d.h3, d.b1, MenorLargura({d.h1 > 0.0 ? d.b1 : 0.0, d.h1 + d.h2 > 0.0 ? d.b2 : 0.0, d.b3}),
            std::max({d.b1, d.b2, d.b3})};
}
AreaForma Area(const DimensoesSecao& d, const LargurasForma& w) {
    AreaForma a = Combina({Trapezio(d.b1, d.b2, d.h1, 0), Trapezio(d.b2, d.b3, d.h2, d.h1),
                           Retangulo(d.b3, d.h3, d.h1 + d.h2)});
    a.CentroX = *w.Maxima / 2.0;
    return a;
}
std::vector<CamadaConcreto> Camadas(const DimensoesSecao& d) {
    return {{d.h3, d.b3, d.b3}, {d.h2, d.b3, d.b2}, {d.h1, d.b2, d.b1}};
}
ContornoForma Contorno(const DimensoesSecao& s) {
    const double b1 = s.b1, b2 = s.b2, b3 = s.b3, h1 = s.h1, h2 = s.h2;
    const double W = *Larguras(s).Maxima;
    const double H = s.h1 + s.h2 + s.h3;
    ContornoForma c = Desenhavel(Poligono({{(W - b1) / 2, 0}, {(W + b1) / 2, 0}, {(W + b2) / 2, h1},
                                           {(W + b3) / 2, h1 + h2}, {(W + b3) / 2, H}, {(W - b3) / 2, H},
                                           {(W - b3) / 2, h1 + h2}, {(W - b2) / 2, h1}}));
    c.LarguraContorno = W;
    return c;
}
std::vector<CotaForma> Cotas(const DimensoesSecao& d, const ContornoForma& k, double u) {
    Cotador c;
    const double b1 = d.b1, b2 = d.b2, b3 = d.b3, h1 = d.h1, h2 = d.h2, h3 = d.h3;
    const double W = *k.LarguraContorno;
    const double Ht = h1 + h2 + h3;
    c(Horizontal, (W - b1) / 2, 0, (W + b1) / 2, 0, (W + b1) / 2, -2 * u);
    if (b2 != b1) c(Horizontal, (W - b2) / 2, h1, (W + b2) / 2, h1, (W + b2) / 2, h1 + 1.5 * u);
    c(Horizontal, (W - b3) / 2, Ht, (W + b3) / 2, Ht, (W + b3) / 2, Ht + 2 * u);
    c(Vertical, (W + b1) / 2, 0, h2 != 0 ? (W + b2) / 2 : (W + b3) / 2, h1, W + 2 * u, h1);
    if (h2 != 0) c(Vertical, (W + b2) / 2, h1, (W + b3) / 2, h1 + h2, W + 2 * u, h1);
    c(Vertical, (W + b3) / 2, h1 + h2, (W + b3) / 2, Ht, W + 2 * u, h1);
    return c.Linhas;
}
FormaSecao Forma() {
    return {.Tipo = 5,
            .Usadas = Bits({D::b1, D::b2, D::b3, D::h1, D::h2, D::h3}),
            .Necessarias = {D::b1, D::b2, D::b3, D::h1, D::h3},
            .Larguras = Larguras,
            .Area = Area,
            .Camadas = Camadas,
            .Contorno = Contorno,
            .Cotas = Cotas};
}
}  // namespace trapezios

// ---- 6: symmetric about mid-height: b1 × h1, a taper over h2 to the web b2 × h3, and back ------
namespace simetrica {
LargurasForma Larguras(const DimensoesSecao& d) {
    return {2.0 * d.h1 + 2.0 * d.h2 + d.h3, d.b1, d.b2, std::max(d.b1, d.b2)};
}
AreaForma Area(const DimensoesSecao& d, const LargurasForma& w) {
    const double H = w.Altura;
    // The b1 × H rectangle less its side voids (symmetric about mid-height).
    const double vazio = d.b1 - d.b2;
    AreaForma a;
    a.Area = H * d.b1 - (d.h3 + d.h2) * vazio;
    a.CentroY = H / 2.0;
    const double braco = d.h3 / 2.0 + d.h2 / 3.0;
    a.Inercia = d.b1 * H * H * H / 12.0 -
                (vazio * d.h3 * d.h3 * d.h3 / 12.0 +
                 2.0 * (vazio * d.h2 / 2.0 * braco * braco + vazio * d.h2 * d.h2 * d.h2 / 36.0));
    a.CentroX = *w.Maxima / 2.0;
    return a;
}
std::vector<CamadaConcreto> Camadas(const DimensoesSecao& d) {
    return {{d.h1, d.b1, d.b1}, {d.h2, d.b1, d.b2}, {d.h3, d.b2, d.b2}, {d.h2, d.b2, d.b1}, {d.h1, d.b1, d.b1}};
}
ContornoForma Contorno(const DimensoesSecao& s) {
    const double b1 = s.b1, b2 = s.b2, h1 = s.h1, h2 = s.h2, h3 = s.h3;
    const double W = *Larguras(s).Maxima;
    const double H = 2 * h1 + 2 * h2 + h3;
    ContornoForma c = Desenhavel(
        Poligono({{(W - b1) / 2, 0}, {(W + b1) / 2, 0}, {(W + b1) / 2, h1}, {(W + b2) / 2, h1 + h2},
                  {(W + b2) / 2, h1 + h2 + h3}, {(W + b1) / 2, h1 + 2 * h2 + h3}, {(W + b1) / 2, H},
                  {(W - b1) / 2, H}, {(W - b1) / 2, h1 + 2 * h2 + h3}, {(W - b2) / 2, h1 + h2 + h3},
                  {(W - b2) / 2, h1 + h2}, {(W - b1) / 2, h1}}));
    c.LarguraContorno = W;
    return c;
}
std::vector<CotaForma> Cotas(const DimensoesSecao& d, const ContornoForma& k, double u) {
    Cotador c;
    const double b1 = d.b1, b2 = d.b2, h1 = d.h1, h2 = d.h2, h3 = d.h3;
    const double W = *k.LarguraContorno;
    const double k6 = h1 + h2 + h3, Ht = 2 * h1 + 2 * h2 + h3;
    const double x6 = h2 != 0 ? (W + b2) / 2 : (W + b1) / 2;
    c(Horizontal, (W - b1) / 2, 0, (W + b1) / 2, 0, (W + b1) / 2, -2 * u);
    if (b2 != b1) c(Horizontal, (W - b2) / 2, k6, (W + b2) / 2, k6, (W + b2) / 2, k6 + 1.5 * u);
    c(Vertical, (W + b1) / 2, 0, (W + b1) / 2, h1, W + 2 * u, h1);
    if (h2 != 0) c(Vertical, (W + b1) / 2, h1, (W + b2) / 2, h1 + h2, W + 2 * u, h1);
    if (h2 != 0) c(Vertical, (W + b2) / 2, k6, (W + b1) / 2, k6 + h2, W + 2 * u, h1);
    c(Vertical, x6, h1 + h2, x6, k6, W + 2 * u, k6);
    c(Vertical, (W + b1) / 2, k6 + h2, (W + b1) / 2, Ht, W + 2 * u, k6 + h2);
    return c.Linhas;
}
FormaSecao Forma() {
    return {.Tipo = 6,
            .Usadas = Bits({D::b1, D::b2, D::h1, D::h2, D::h3}),
            .Necessarias = {D::b1, D::b2, D::h1, D::h3},
            .Larguras = Larguras,
            .Area = Area,
            .Camadas = Camadas,
            .Contorno = Contorno,
            .Cotas = Cotas};
}
}  // namespace simetrica

// ---- 7: b1 × h1, taper h2, web b2 × h3, taper h4, b3 × h5 ------------------------------------
namespace cinco_niveis {
LargurasForma Larguras(const DimensoesSecao& d) {
    return {d.h1 + d.h2 + d.h3 + d.h4 + d.h5, d.b1, d.b2, std::max({d.b1, d.b2, d.b3})};
}
AreaForma Area(const DimensoesSecao& d, const LargurasForma& w) {
    AreaForma a = Combina({Retangulo(d.b1, d.h1, 0), Trapezio(d.b1, d.b2, d.h2, d.h1),
                           Retangulo(d.b2, d.h3, d.h1 + d.h2), Trapezio(d.b2, d.b3, d.h4, d.h1 + d.h2 + d.h3),
                           Retangulo(d.b3, d.h5, d.h1 + d.h2 + d.h3 + d.h4)});
    a.CentroX = *w.Maxima / 2.0;
    return a;
}
std::vector<CamadaConcreto> Camadas(const DimensoesSecao& d) {
    return {{d.h5, d.b3, d.b3}, {d.h4, d.b3, d.b2}, {d.h3, d.b2, d.b2}, {d.h2, d.b2, d.b1}, {d.h1, d.b1, d.b1}};
}
ContornoForma Contorno(const DimensoesSecao& s) {
    const double b1 = s.b1, b2 = s.b2, b3 = s.b3, h1 = s.h1, h2 = s.h2, h4 = s.h4, h5 = s.h5;
    const double W = *Larguras(s).Maxima;
    const double k = h1 + h2 + s.h3;
    const double H = k + h4 + h5;
    ContornoForma c = Desenhavel(Poligono({{(W - b1) / 2, 0}, {(W + b1) / 2, 0}, {(W + b1) / 2, h1},
                                           {(W + b2) / 2, h1 + h2}, {(W + b2) / 2, k}, {(W + b3) / 2, k + h4},
                                           {(W + b3) / 2, H}, {(W - b3) / 2, H}, {(W - b3) / 2, k + h4},
                                           {(W - b2) / 2, k}, {(W - b2) / 2, h1 + h2}, {(W - b1) / 2, h1}}));
    c.LarguraContorno = W;
    return c;
}
std::vector<CotaForma> Cotas(const DimensoesSecao& d, const ContornoForma& k, double u) {
    Cotador c;
    const double b1 = d.b1, b2 = d.b2, b3 = d.b3, h1 = d.h1, h2 = d.h2, h3 = d.h3, h4 = d.h4, h5 = d.h5;
    const double W = *k.LarguraContorno;
    const double k7 = h1 + h2 + h3, Ht = k7 + h4 + h5;
    const double xa = h2 != 0 ? (W + b2) / 2 : (W + b1) / 2;
    const double xb = h4 != 0 ? (W + b2) / 2 : (W + b3) / 2;
    c(Horizontal, (W - b1) / 2, 0, (W + b1) / 2, 0, (W + b1) / 2, -2 * u);
    if (b2 != b1) c(Horizontal, (W - b2) / 2, k7, (W + b2) / 2, k7, (W + b2) / 2, k7 + 1.5 * u);
    if (b2 != b1 || b3 != b1) c(Horizontal, (W - b3) / 2, Ht, (W + b3) / 2, Ht, (W + b3) / 2, Ht + 2 * u);
    c(Vertical, (W + b1) / 2, 0, (W + b1) / 2, h1, W + 2 * u, h1);
    if (h2 != 0) c(Vertical, (W + b1) / 2, h1, (W + b2) / 2, h1 + h2, W + 2 * u, h1);
    if (h4 != 0) c(Vertical, (W + b2) / 2, k7, (W + b3) / 2, k7 + h4, W + 2 * u, k7);
    c(Vertical, xa, h1 + h2, xb, k7, W + 2 * u, k7);
    c(Vertical, (W + b3) / 2, k7 + h4, (W + b3) / 2, Ht, W + 2 * u, k7 + h4);
    return c.Linhas;
}
FormaSecao Forma() {
    return {.Tipo = 7,
            .Usadas = Bits({D::b1, D::b2, D::b3, D::h1, D::h2, D::h3, D::h4, D::h5}),
            .Necessarias = {D::b1, D::b2, D::b3, D::h1, D::h3, D::h5},
            .Larguras = Larguras,
            .Area = Area,
            .Camadas = Camadas,
            .Contorno = Contorno,
            .Cotas = Cotas};
}
}  // namespace cinco_niveis

// ---- 8: trapezoid from b1 at the bottom to b2 at the top, height h1 ---------------------------
namespace trapezio {
LargurasForma Larguras(const DimensoesSecao& d) { return {d.h1, d.b1, MenorLargura({d.b1, d.b2}), std::max(d.b1, d.b2)}; }
AreaForma Area(const DimensoesSecao& d, const LargurasForma& w) {
    AreaForma a = Combina({Trapezio(d.b1, d.b2, d.h1, 0)});
    a.CentroX = *w.Maxima / 2.0;
    return a;
}
std::vector<CamadaConcreto> Camadas(const DimensoesSecao& d) { return {{d.h1, d.b2, d.b1}}; }
ContornoForma Contorno(const DimensoesSecao& s) {
    const double b1 = s.b1, b2 = s.b2, h1 = s.h1;
    const double W = *Larguras(s).Maxima;
    ContornoForma c = Desenhavel(Poligono({{(W - b1) / 2, 0}, {(W + b1) / 2, 0}, {(W + b2) / 2, h1}, {(W - b2) / 2, h1}}));
    c.LarguraContorno = W;
    return c;
}
V Regras(const DimensoesSecao& d) {
    if (d.b1 + d.b2 == 0) return {FalhaForma::SemLarguras, D::b1};
    return {};
}
std::vector<CotaForma> Cotas(const DimensoesSecao& d, const ContornoForma& k, double u) {
    Cotador c;
    const double b1 = d.b1, b2 = d.b2, h1 = d.h1;
    const double W = *k.LarguraContorno;
    if (b1 != 0) c(Horizontal, (W - b1) / 2, 0, (W + b1) / 2, 0, (W + b1) / 2, -2 * u);
    c(Vertical, (W + b1) / 2, 0, (W + b2) / 2, h1, W + 2 * u, h1);
    if (b2 != 0 && b2 != b1) c(Horizontal, (W - b2) / 2, h1, (W + b2) / 2, h1, (W + b2) / 2, h1 + 2 * u);
    return c.Linhas;
}
FormaSecao Forma() {
    return {.Tipo = 8,
            .Usadas = Bits({D::b1, D::b2, D::h1}),
            .Necessarias = {D::h1},
            .Regras = Regras,
            .Larguras = Larguras,
            .Area = Area,
            .Camadas = Camadas,
            .Contorno = Contorno,
            .Cotas = Cotas};
}
}  // namespace trapezio

// ---- 9: trough: a floor b1 wide at the bottom, h1 thick, and two walls b2 wide, the left one
// rising h2 + h3 above the floor, the right one h2; the outer sides run straight from b1 at the
// bottom to 2·b2 + b3 at the top. b4 is the inner width at y = h1 ---------------------------------
namespace calha {
// Inner width at y = h1: the outer sides run straight from b1 at the bottom to 2·b2 + b3 at
// the top.
double LarguraInterna(const DimensoesSecao& d) {
    const double H = d.h1 + d.h2 + d.h3;
    if (H == 0.0) return d.b1 - 2.0 * d.b2;
    return (d.h1 / H) * (2.0 * d.b2 + d.b3 - d.b1) + d.b1 - 2.0 * d.b2;
}
void Deriva(DimensoesSecao& d) { d.b4 = LarguraInterna(d); }
LargurasForma Larguras(const DimensoesSecao& d) {
    return {d.h1 + d.h2 + d.h3, d.b1, 2.0 * d.b2, std::max(2.0 * d.b2 + d.b3, d.b1)};
}
AreaForma Area(const DimensoesSecao& d, const LargurasForma& w) {
    const Parte fundo = Trapezio(d.b1, 2.0 * d.b2 + d.b4, d.h1, 0);
    const Parte pernaDir = Perna(d.b2, d.h2, d.h1);
    const Parte pernaEsq = Perna(d.b2, d.h2 + d.h3, d.h1);
    AreaForma a = Combina({fundo, pernaDir, pernaEsq});
    const double g = *w.Maxima;
    const double b5 = (d.h2 + d.h3) != 0.0 ? d.b4 + (d.h2 / (d.h2 + d.h3)) * (d.b3 - d.b4) : d.b4;
    a.CentroX = MediaPonderada({{fundo.A, g / 2.0},
                                {pernaEsq.A, (g - (d.b3 + d.b4) / 2.0) / 2.0 - d.b2 / 2.0},
                                {pernaDir.A, (g + (d.b4 + b5) / 2.0) / 2.0 + d.b2 / 2.0}});
    return a;
}
std::vector<CamadaConcreto> Camadas(const DimensoesSecao& d) {
    const double b4 = LarguraInterna(d);
    return {{d.h3, d.b2, d.b2}, {d.h2, 2 * d.b2, 2 * d.b2}, {d.h1, 2 * d.b2 + b4, d.b1}};
}
ContornoForma Contorno(const DimensoesSecao& s) {
    const double b1 = s.b1, b2 = s.b2, b3 = s.b3, h1 = s.h1, h2 = s.h2, h3 = s.h3;
    // The inner widths divide by these heights: such a trough has no outline.
    if (h2 + h3 == 0 || h1 + h2 + h3 == 0) return {};
    const double W = *Larguras(s).Maxima;
    const double A = h1 + h2 + h3;
    // The inner width at h1 as the drawing has always summed it; `LarguraInterna` groups the
    // same sum otherwise and may differ from it in the last bit.
    const double Bi = (2 * b2 + b3 - b1) * (h1 / A) + (b1 - 2 * b2);
    const double Bt = Bi + (h2 / (h2 + h3)) * (b3 - Bi);
    ContornoForma c = Desenhavel(Poligono({{(W - b1) / 2, 0}, {(W + b1) / 2, 0}, {(W + Bt) / 2 + b2, h1 + h2},
                                           {(W + Bt) / 2, h1 + h2}, {(W + Bi) / 2, h1}, {(W - Bi) / 2, h1},
                                           {(W - b3) / 2, A}, {(W - b3) / 2 - b2, A}}));
    c.LarguraContorno = W;
    c.AlturaContorno = A;
    c.LarguraInternaBase = Bi;
    c.LarguraInternaTopo = Bt;
    return c;
}
V Regras(const DimensoesSecao& d) {
    if (d.h2 + d.h3 == 0) return {FalhaForma::CalhaSemParedes, D::h3};
    if (!(d.b3 - (2 * d.b2 + d.b3 - d.b1) * (d.h2 + d.h3) / (d.h1 + d.h2 + d.h3) >= 0))
        return {FalhaForma::CalhaFechada, D::h1};
    return {};
}
std::vector<CotaForma> Cotas(const DimensoesSecao& d, const ContornoForma& k, double u) {
    Cotador c;
    const double b1 = d.b1, b2 = d.b2, b3 = d.b3, h1 = d.h1, h2 = d.h2, h3 = d.h3;
    const double W = *k.LarguraContorno;
    const double A = *k.AlturaContorno, Bi = *k.LarguraInternaBase, Bt = *k.LarguraInternaTopo;
    if (b1 != 0) c(Horizontal, (W - b1) / 2, 0, (W + b1) / 2, 0, (W + b1) / 2, -2 * u);
    if (b2 != 0) c(Horizontal, (W - b3) / 2 - b2, A, (W - b3) / 2, A, (W - b3) / 2, A + 2 * u);
    if (b2 != 0) c(Horizontal, (W + b3) / 2 + b2, A, (W + b3) / 2, A, (W + b3) / 2, A + 2 * u);
    if (b3 != 0) c(Horizontal, (W - b3) / 2, A, (W + b3) / 2, A, (W + b3) / 2, A + 2 * u);
    if (Bi != 0 && Bi != b3) c(Horizontal, (W - Bi) / 2, h1, (W + Bi) / 2, h1, (W + Bi) / 2, h1 - 1.5 * u);
    if (h1 != 0) c(Vertical, (W + b1) / 2, 0, (W + Bi) / 2 + b2, h1, W + 2 * u, h1);
    if (h2 != 0) c(Vertical, (W + Bi) / 2 + b2, h1, (W + Bt) / 2 + b2, h1 + h2, W + 2 * u, h1 + h2);
    if (h3 != 0) c(Vertical, (W + Bt) / 2 + b2, h1 + h2, (W + b3) / 2 + b2, A, W + 2 * u, A);
    return c.Linhas;
}
FormaSecao Forma() {
    return {.Tipo = 9,
            .Usadas = Bits({D::b1, D::b2, D::b3, D::h1, D::h2, D::h3}),
            .Necessarias = {D::b1, D::b2, D::h1},
            .Regras = Regras,
            .Deriva = Deriva,
            .Larguras = Larguras,
            .Area = Area,
            .Camadas = Camadas,
            .Contorno = Contorno,
            .Cotas = Cotas};
}
}  // namespace calha

// ---- 10: inverted trough: two legs b1 wide and h1 high either side of a notch b2 wide at the
// bottom, under a slab whose sides run on to b3 at the top, h2 thick. b4 is the notch at h1 ----
namespace calha_invertida {
double LarguraEntalhe(const DimensoesSecao& d) {
    const double H = d.h1 + d.h2;
    if (H == 0.0) return d.b2;
    return d.b2 - (2.0 * d.b1 + d.b2 - d.b3) * d.h1 / H;
}
void Deriva(DimensoesSecao& d) { d.b4 = LarguraEntalhe(d); }
LargurasForma Larguras(const DimensoesSecao& d) {
    return {d.h1 + d.h2, 2.0 * d.b1 + d.b2, 2.0 * d.b1, std::max(2.0 * d.b1 + d.b2, d.b3)};
}
AreaForma Area(const DimensoesSecao& d, const LargurasForma& w) {
    AreaForma a = Combina({Perna(2.0 * d.b1, d.h1, 0), Trapezio(2.0 * d.b1 + d.b4, d.b3, d.h2, d.h1)});
    a.CentroX = *w.Maxima / 2.0;
    return a;
}
std::vector<CamadaConcreto> Camadas(const DimensoesSecao& d) {
    const double b4 = LarguraEntalhe(d);
    return {{d.h2, d.b3, 2 * d.b1 + b4}, {d.h1, 2 * d.b1, 2 * d.b1}};
}
ContornoForma Contorno(const DimensoesSecao& s) {
    const double b1 = s.b1, b2 = s.b2, b3 = s.b3, h1 = s.h1, h2 = s.h2;
    if (h1 + h2 == 0) return {};
    const double W = *Larguras(s).Maxima;
    const double H = h1 + h2;
    const double Bi = LarguraEntalhe(s);
    ContornoForma c = Desenhavel(Poligono({{(W - 2 * b1 - b2) / 2, 0}, {(W - b2) / 2, 0}, {(W - Bi) / 2, h1},
                                           {(W + Bi) / 2, h1}, {(W + b2) / 2, 0}, {(W + 2 * b1 + b2) / 2, 0},
                                           {(W + 2 * b1 + Bi) / 2, h1}, {(W + b3) / 2, H}, {(W - b3) / 2, H},
                                           {(W - 2 * b1 - Bi) / 2, h1}}));
    c.LarguraContorno = W;
    c.LarguraInternaBase = Bi;
    return c;
}
V Regras(const DimensoesSecao& d) {
    if (!(d.b2 - (2 * d.b1 + d.b2 - d.b3) * d.h1 / (d.h1 + d.h2) >= 0)) return {FalhaForma::EntalheFechado, D::h2};
    // The legs are what the bars of the bottom layers are placed across.
    if (d.b1 == 0) return {FalhaForma::SemPernasCalha, D::b1};
    return {};
}
std::vector<CotaForma> Cotas(const DimensoesSecao& d, const ContornoForma& k, double u) {
    Cotador c;
    const double b1 = d.b1, b2 = d.b2, b3 = d.b3, h1 = d.h1, h2 = d.h2;
    const double W = *k.LarguraContorno;
    const double Ht = h1 + h2, Bi = *k.LarguraInternaBase;
    if (b3 != 0) c(Horizontal, (W - b3) / 2, Ht, (W + b3) / 2, Ht, W, Ht + 2 * u);
    if (b1 != 0) c(Horizontal, (W - 2 * b1 - b2) / 2, 0, (W - b2) / 2, 0, W, -2 * u);
    if (b1 != 0) c(Horizontal, (W + 2 * b1 + b2) / 2, 0, (W + b2) / 2, 0, W, -2 * u);
    if (b2 != 0) c(Horizontal, (W - b2) / 2, 0, (W + b2) / 2, 0, W, -2 * u);
    if (h1 != 0) c(Vertical, (W + 2 * b1 + b2) / 2, 0, (W + 2 * b1 + Bi) / 2, h1, W + 2 * u, h1);
    if (h2 != 0) c(Vertical, (W + 2 * b1 + Bi) / 2, h1, (W + b3) / 2, Ht, W + 2 * u, Ht);
    return c.Linhas;
}
FormaSecao Forma() {
    return {.Tipo = 10,
            .Usadas = Bits({D::b1, D::b2, D::b3, D::h1, D::h2}),
            .Necessarias = {D::b3, D::h2},
            .Regras = Regras,
            .Deriva = Deriva,
            .Larguras = Larguras,
            .Area = Area,
            .Camadas = Camadas,
            .Contorno = Contorno,
            .Cotas = Cotas};
}
}  // namespace calha_invertida

// ---- 11: circle of diameter b1, or ring with a hole of diameter b2 -----------------------------
namespace circulo {
LargurasForma Larguras(const DimensoesSecao& d) { return {d.b1, d.b1, d.b1 - d.b2, std::nullopt}; }
AreaForma Area(const DimensoesSecao& d, const LargurasForma&) {
    AreaForma a;
    a.Area = (d.b1 * d.b1 - d.b2 * d.b2) * PiSecao / 4.0;
    a.Inercia = (std::pow(d.b1, 4) - std::pow(d.b2, 4)) * PiSecao / 64.0;
    a.CentroY = d.b1 / 2.0;
    a.CentroX = d.b1 / 2.0;
    return a;
}
std::vector<CamadaConcreto> Camadas(const DimensoesSecao&) { return {}; }
ContornoForma Contorno(const DimensoesSecao& d) {
    ContornoForma c = Desenhavel(Circulo(d.b1 / 2, d.b1 / 2, d.b1));
    if (d.b2 != 0) c.Interno = Circulo(d.b1 / 2, d.b1 / 2, d.b2);
    return c;
}
V Regras(const DimensoesSecao& d) {
    if (!(d.b2 < d.b1)) return {FalhaForma::FuroMaior, D::b2};
    return {};
}
std::vector<CotaForma> Cotas(const DimensoesSecao& d, const ContornoForma&, double u) {
    Cotador c;
    const double b1 = d.b1, b2 = d.b2;
    c(Horizontal, 0, b1 / 2, b1, b1 / 2, b1 / 2, -2 * u);
    if (b2 != 0) c(Horizontal, (b1 - b2) / 2, b1 / 2, (b1 + b2) / 2, b1 / 2, (b1 + b2) / 2, b2 / 2 - 1.5 * u);
    return c.Linhas;
}
FormaSecao Forma() {
    return {.Tipo = 11,
            .Usadas = Bits({D::b1, D::b2}),
            .SoCamadas = true,
            .Circular = true,
            .Necessarias = {D::b1},
            .Regras = Regras,
            .Larguras = Larguras,
            .Area = Area,
            .Camadas = Camadas,
            .Contorno = Contorno,
            .Cotas = Cotas};
}
}  // namespace circulo

const std::array<FormaSecao, NumeroFormasSecao>& Catalogo() {
    static const std::array<FormaSecao, NumeroFormasSecao> formas = {
        retangulo::Forma(),     caixao::Forma(),       portico::Forma(), duplo_t::Forma(),
        base_trapezio::Forma(), trapezios::Forma(),    simetrica::Forma(), cinco_niveis::Forma(),
        trapezio::Forma(),      calha::Forma(),        calha_invertida::Forma(), circulo::Forma(),
    };
    return formas;
}

}  // namespace

double ValorDimensao(const DimensoesSecao& d, Dimensao k) {
    switch (k) {
    case Dimensao::b1: return d.b1;
    case Dimensao::b2: return d.b2;
    case Dimensao::b3: return d.b3;
    case Dimensao::b4: return d.b4;
    case Dimensao::b5: return d.b5;
    case Dimensao::h1: return d.h1;
    case Dimensao::h2: return d.h2;
    case Dimensao::h3: return d.h3;
    case Dimensao::h4: return d.h4;
    case Dimensao::h5: return d.h5;
    }
    return 0.0;
}

const FormaSecao* FormaDaSecao(std::int16_t tipo) {
    if (tipo < 0 || tipo >= NumeroFormasSecao) return nullptr;
    return &Catalogo()[static_cast<std::size_t>(tipo)];
}

VerificacaoForma VerificaForma(std::int16_t tipo, const DimensoesSecao& d) {
    const FormaSecao* forma = FormaDaSecao(tipo);
    if (!forma) return {};
    for (Dimensao k : forma->Necessarias)
        if (ValorDimensao(d, k) == 0) return {FalhaForma::DimensaoAusente, k};
    return forma->Regras ? forma->Regras(d) : VerificacaoForma{};
}

ContornoForma ContornoDaSecao(std::int16_t tipo, const DimensoesSecao& d) {
    const FormaSecao* forma = FormaDaSecao(tipo);
    return forma ? forma->Contorno(d) : ContornoForma{};
}

std::vector<CotaForma> CotasDaSecao(std::int16_t tipo, const DimensoesSecao& d, double u) {
    const FormaSecao* forma = FormaDaSecao(tipo);
    if (!forma) return {};
    const ContornoForma contorno = forma->Contorno(d);
    if (!contorno.Desenhavel) return {};
    return forma->Cotas(d, contorno, u);
}

const char* MascaraSecaoDireto(std::int16_t tipo) {
    static const std::array<std::string, NumeroFormasSecao> mascaras = [] {
        std::array<std::string, NumeroFormasSecao> m;
        for (std::int16_t t = 0; t < NumeroFormasSecao; ++t) {
            const FormaSecao& f = Catalogo()[static_cast<std::size_t>(t)];
            std::string& s = m[static_cast<std::size_t>(t)];
            for (int i = 0; i < NumeroDimensoes; ++i) s += (f.Usadas >> i) & 1u ? '1' : '0';
            s += f.SoCamadas ? "001" : "111";
        }
        return m;
    }();
    const FormaSecao* forma = FormaDaSecao(tipo);
    return forma ? mascaras[static_cast<std::size_t>(tipo)].c_str() : "";
}

std::vector<PontoSecao> LacoContorno::ComoPoligono(int ladosCirculo) const {
    switch (Forma) {
    case Tipo::Poligono: return Vertices;
    case Tipo::Retangulo:
        return {{CentroX - Largura / 2, CentroY - Altura / 2},
                {CentroX + Largura / 2, CentroY - Altura / 2},
                {CentroX + Largura / 2, CentroY + Altura / 2},
                {CentroX - Largura / 2, CentroY + Altura / 2}};
    case Tipo::Circulo: {
        std::vector<PontoSecao> p;
        const int n = std::max(ladosCirculo, 3);
        for (int i = 0; i < n; ++i) {
            const double a = 2.0 * PiSecao * i / n;
            p.push_back({CentroX + Diametro / 2 * std::cos(a), CentroY + Diametro / 2 * std::sin(a)});
        }
        return p;
    }
    }
    return {};
}

}  // namespace trelvanto
