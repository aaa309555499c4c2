// The section shapes 0 to 3, built of rectangles: the rectangle, the box, the two legs joined by
// a bridge and the double T.
//
// The formulas keep the order of operations the program has always used, so that areas,
// centroids and outlines agree to the last bit with those of earlier versions.
#include "engine/catalogo_secoes_interno.h"

namespace trelvanto::secoes_catalogo {

// ---- 0: rectangle b1 × h1 -------------------------------------------------------------------
namespace retangulo {
// The fields run height first, then two widths, then an optional largest width. Shapes 0 to 3
// leave that last one empty because their Area and Contorno work from x = 0 at the left edge and
// never read it.
LargurasForma Larguras(const DimensoesSecao& d) { return {d.h1, d.b1, d.b1, std::nullopt}; }
AreaForma Area(const DimensoesSecao& d, const LargurasForma&) {
    // The arguments of Retangulo are width, height and the level of its lower edge. None of them
    // gives a position in x, so CentroX has to be set by hand after Combina.
    AreaForma a = Combina({Retangulo(d.b1, d.h1, 0)});
    a.CentroX = d.b1 / 2.0;
    return a;
}
// Layers are listed from the top of the section down, each as height, top width and bottom width.
// The order matters as soon as the widths differ.
std::vector<CamadaConcreto> Camadas(const DimensoesSecao& d) { return {{d.h1, d.b1, d.b1}}; }
ContornoForma Contorno(const DimensoesSecao& d) {
    // Centring the rectangle on (b1/2, h1/2) puts its lower left corner at the origin, the same
    // origin that CentroX and the dimension lines are measured from.
    return Desenhavel(RetanguloCentrado(d.b1 / 2, d.h1 / 2, d.b1, d.h1));
}
std::vector<CotaForma> Cotas(const DimensoesSecao& d, const ContornoForma&, double u) {
    Cotador c;
    const double b1 = d.b1, h1 = d.h1;
    // The first two pairs are the points measured and the last pair places the dimension line. The
    // offset is a multiple of u, here 2u below the section, so it scales with the drawing and not
    // with the section.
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
// The third width is that of both walls together, since a horizontal cut between the slabs meets
// concrete only there.
LargurasForma Larguras(const DimensoesSecao& d) { return {d.h1, d.b1, 2.0 * d.b2, std::nullopt}; }
AreaForma Area(const DimensoesSecao& d, const LargurasForma&) {
    // The two walls are taken as one rectangle 2·b2 wide between the slabs, which changes neither
    // area nor vertical centroid. With b1 = 100, h1 = 80, b2 = 10, h2 = 15 and h3 = 12 the parts
    // are 20 × 53 = 1060, 1500 and 1200, in all 3760, the same as 8000 less the void of 80 × 53.
    AreaForma a = Combina({Retangulo(2.0 * d.b2, d.h1 - d.h2 - d.h3, d.h2), Retangulo(d.b1, d.h2, 0),
                           Retangulo(d.b1, d.h3, d.h1 - d.h3)});
    // Merging the walls loses their place in x, but the box is symmetric, so its axis lies at half
    // the width.
    a.CentroX = d.b1 / 2.0;
    return a;
}
std::vector<CamadaConcreto> Camadas(const DimensoesSecao& d) {
    return {{d.h3, d.b1, d.b1}, {d.h1 - d.h2 - d.h3, 2 * d.b2, 2 * d.b2}, {d.h2, d.b1, d.b1}};
}
ContornoForma Contorno(const DimensoesSecao& d) {
    ContornoForma c = Desenhavel(RetanguloCentrado(d.b1 / 2, d.h1 / 2, d.b1, d.h1));
    // The void begins at the top of the bottom slab, so its centre is h2 plus half the clear
    // height. With h1 = 80, h2 = 15 and h3 = 12 that is 15 + 26.5 = 41.5, which differs from
    // mid-height whenever the slabs differ.
    c.Interno = RetanguloCentrado(d.b1 / 2, d.h2 + (d.h1 - d.h2 - d.h3) / 2, d.b1 - 2 * d.b2, d.h1 - d.h2 - d.h3);
    return c;
}
// Two walls b2 thick and two slabs h2 and h3 thick.
double Espessura(const DimensoesSecao& d) { return MenorPositivo({d.b2, d.h2, d.h3}); }
// A failure names both the reason and the dimension to blame; an empty result means the shape
// passes. These two rules keep the width and height of the void in Contorno above zero.
V Regras(const DimensoesSecao& d) {
    // Equality fails too, since walls that just meet leave no void. Writing the test as a negated
    // "less than" also rejects NaN, which a plain "greater or equal" would let through.
    if (!(2 * d.b2 < d.b1)) return {FalhaForma::AlmasLargas, D::b2};
    if (!(d.h2 + d.h3 < d.h1)) return {FalhaForma::MesasAltas, D::h2};
    return {};
}
std::vector<CotaForma> Cotas(const DimensoesSecao& d, const ContornoForma&, double u) {
    Cotador c;
    const double b1 = d.b1, b2 = d.b2, h1 = d.h1, h2 = d.h2, h3 = d.h3;
    c(Horizontal, 0, 0, b1, 0, b1, -2 * u);
    c(Vertical, b1, 0, b1, h1, b1 + 2 * u, h1);
    // Both wall thicknesses are dimensioned above the section and both slab thicknesses to its
    // left, clear of the overall width below and the overall height on the right.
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
            .Espessura = Espessura,
            .Cotas = Cotas};
}
}  // namespace caixao

// ---- 2: two legs b1 wide, h1 + h2 + h3 high, joined by a bridge b2 × h2 above h1 ---------------
namespace portico {
// The third width counts only the legs, because the bridge fills the gap over h2 alone.
LargurasForma Larguras(const DimensoesSecao& d) {
    return {d.h1 + d.h2 + d.h3, 2.0 * d.b1 + d.b2, 2.0 * d.b1, std::nullopt};
}
AreaForma Area(const DimensoesSecao& d, const LargurasForma& w) {
    // The legs run the full height, so they form one rectangle and the bridge adds only the gap
    // b2. With b1 = 20, b2 = 60, h1 = 50, h2 = 15 and h3 = 10 the legs give 40 × 75 = 3000 and the
    // bridge 900. The height comes from w, so w must be the result of Larguras for the same d.
    AreaForma a = Combina({Retangulo(2.0 * d.b1, w.Altura, 0), Retangulo(d.b2, d.h2, d.h1)});
    a.CentroX = (2.0 * d.b1 + d.b2) / 2.0;
    return a;
}
std::vector<CamadaConcreto> Camadas(const DimensoesSecao& d) {
    return {{d.h3, 2 * d.b1, 2 * d.b1}, {d.h2, 2 * d.b1 + d.b2, 2 * d.b1 + d.b2}, {d.h1, 2 * d.b1, 2 * d.b1}};
}
// The corners run anticlockwise from the lower left. The outer edges also carry points at the
// bridge's levels h1 and h1 + h2, and when h1 or h3 is 0 some neighbouring points coincide.
ContornoForma Contorno(const DimensoesSecao& s) {
    const double b1 = s.b1, b2 = s.b2, h1 = s.h1, h2 = s.h2, H = s.h1 + s.h2 + s.h3;
    return Desenhavel(Poligono({{0, 0}, {b1, 0}, {b1, h1}, {b1 + b2, h1}, {b1 + b2, 0}, {2 * b1 + b2, 0},
                                {2 * b1 + b2, h1}, {2 * b1 + b2, h1 + h2}, {2 * b1 + b2, H}, {b1 + b2, H},
                                {b1 + b2, h1 + h2}, {b1, h1 + h2}, {b1, H}, {0, H}, {0, h1 + h2}, {0, h1}}));
}
// Two legs b1 wide over the whole height, and the bridge h2 thick between them (its length b2
// is the gap it spans, bound to the legs at both sides).
double Espessura(const DimensoesSecao& d) { return MenorPositivo({d.b1, d.h1 + d.h2 + d.h3, d.h2}); }
// Either leg height may be zero, which leaves the bridge flush with the bottom or the top, but not
// both: the shape would then be a plain rectangle.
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
    // With legs present this measures the right leg, from b1 + b2 to B, and completes the chain of
    // the two lines before it. Otherwise one line spans the whole width from 0.
    c(Horizontal, pernas ? b1 + b2 : 0, 0, B, 0, B, -2 * u);
    // A leg part of no height gets no line, as it would read zero. The bridge's h2 is listed in
    // Necessarias and is drawn without a test.
    if (h1 != 0) c(Vertical, B, 0, B, h1, B + 2 * u, h1);
    c(Vertical, B, h1, B, h1 + h2, B + 2 * u, h1 + h2);
    if (h3 != 0) c(Vertical, B, h1 + h2, B, Ht, B + 2 * u, Ht);
    return c.Linhas;
}
// h1 and h3 are used but not necessary, since each may be zero on its own; Regras deals with the
// case where both are.
FormaSecao Forma() {
    return {.Tipo = 2,
            .Usadas = Bits({D::b1, D::b2, D::h1, D::h2, D::h3}),
            .Necessarias = {D::b1, D::b2, D::h2},
            .Regras = Regras,
            .Larguras = Larguras,
            .Area = Area,
            .Camadas = Camadas,
            .Contorno = Contorno,
            .Espessura = Espessura,
            .Cotas = Cotas};
}
}  // namespace portico

// ---- 3: web b2 × h2 with a bottom flange b1 + b2 + b3 × h1 and a top flange b4 + b2 + b5 × h3 ----
namespace duplo_t {
LargurasForma Larguras(const DimensoesSecao& d) {
    return {d.h1 + d.h2 + d.h3, d.b1 + d.b2 + d.b3, d.b2, std::nullopt};
}
AreaForma Area(const DimensoesSecao& d, const LargurasForma&) {
    // b1 and b3 are the left and right overhangs of the bottom flange past the web, b4 and b5
    // those of the top flange. Each flange is therefore its two overhangs plus b2 wide.
    const Parte mesaInf = Retangulo(d.b1 + d.b2 + d.b3, d.h1, 0);
    const Parte alma = Retangulo(d.b2, d.h2, d.h1);
    const Parte mesaSup = Retangulo(d.b4 + d.b2 + d.b5, d.h3, d.h1 + d.h2);
    AreaForma a = Combina({mesaInf, alma, mesaSup});
    // The web stands where no present flange overhangs x = 0.
    if (d.h1 + d.h3 == 0.0) {
        // With no flange present the web starts at x = 0, whatever values the overhangs still
        // hold.
        a.CentroX = d.b2 / 2.0;
    } else if (d.h1 == 0.0) {
        a.CentroX = MediaPonderada({{alma.A, d.b4 + d.b2 / 2.0}, {mesaSup.A, (d.b4 + d.b2 + d.b5) / 2.0}});
    } else if (d.h3 == 0.0) {
        a.CentroX = MediaPonderada({{mesaInf.A, (d.b1 + d.b2 + d.b3) / 2.0}, {alma.A, d.b1 + d.b2 / 2.0}});
    } else if (d.b1 > d.b4) {
        // The bottom flange reaches further left and starts at x = 0, so the top flange is moved
        // right by b1 − b4. With b1 = 30, b2 = 20, b3 = 10 and b4 = b5 = 10 the web's axis is at
        // 40, the bottom flange's at 30 and the top flange's at 20 + 20 = 40.
        a.CentroX = MediaPonderada({{mesaInf.A, (d.b1 + d.b2 + d.b3) / 2.0},
                                    {alma.A, d.b1 + d.b2 / 2.0},
                                    {mesaSup.A, (d.b4 + d.b2 + d.b5) / 2.0 + (d.b1 - d.b4)}});
    } else {
        // The mirrored case, with the top flange starting at x = 0. Equal overhangs also come
        // here, and the shift is then zero.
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
// The cases must split exactly as in Area, because both place x = 0 at the leftmost point of the
// flanges present. If one changed alone, CentroX would no longer refer to the outline drawn.
ContornoForma Contorno(const DimensoesSecao& s) {
    const double b1 = s.b1, b2 = s.b2, b3 = s.b3, b4 = s.b4, b5 = s.b5;
    const double h1 = s.h1, h2 = s.h2, h3 = s.h3;
    if (h1 + h3 == 0) return Desenhavel(Poligono({{0, 0}, {b2, 0}, {b2, h2}, {0, h2}}));
    // Only the top flange exists, so the web starts at b4 and b1 and b3 play no part.
    if (h1 == 0)
        return Desenhavel(Poligono({{b4, 0}, {b4 + b2, 0}, {b4 + b2, h2}, {b4 + b2 + b5, h2}, {b4 + b2 + b5, h2 + h3},
                                    {b4 + b2, h2 + h3}, {b4, h2 + h3}, {0, h2 + h3}, {0, h2}, {b4, h2}}));
    if (h3 == 0)
        return Desenhavel(Poligono({{0, 0}, {b1, 0}, {b1 + b2, 0}, {b1 + b2 + b3, 0}, {b1 + b2 + b3, h1},
                                    {b1 + b2, h1}, {b1 + b2, h1 + h2}, {b1, h1 + h2}, {b1, h1}, {0, h1}}));
    const double H = h1 + h2 + h3;
    // This is the complement of the test b1 > b4 in Area, so a tie is handled on the same side in
    // both. The web's left face is at b4 here and at b1 in the last outline.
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
        // The web's left face lies at the larger left overhang: with b1 = 30 and b4 = 10 it is at
        // 30, and the top flange starts at 30 − 10 = 20.
        const double e = b1 > b4 ? b1 : b4;
        // The right edge of the wider side, so that all three height lines can share x = r + 2u
        // and stay clear of both flanges.
        const double r = b3 > b5 ? e + b2 + b3 : e + b2 + b5;
        const double f = b3 > b5 ? e + b2 + b3 : e + b2 + b5;
        // Bottom overhangs are dimensioned below the section and top ones above it. An overhang of
        // zero is skipped, while the web's width is drawn in every case.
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
// Only the web is necessary. Flange heights and overhangs may be zero, which is why Area, Contorno
// and Cotas branch on them.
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

}  // namespace trelvanto::secoes_catalogo
