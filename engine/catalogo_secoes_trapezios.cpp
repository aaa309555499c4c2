// The section shapes 4 to 8, built of trapezoids and centred on half their largest width.
//
// The formulas keep the order of operations the program has always used, so that areas,
// centroids and outlines agree to the last bit with those of earlier versions.
#include "engine/catalogo_secoes_interno.h"

namespace trelvanto::secoes_catalogo {

// ---- 4: base b1 × h1 under a trapezoid from b2 (at h1) to b3 (at the top), height h2 ----------
namespace base_trapezio {
// When h1 is 0 a zero stands in for b1, so a base that has no height does not offer its width as
// the least. The largest width is filled in here because half of it is the axis on which Area,
// Contorno and Cotas centre the shape.
LargurasForma Larguras(const DimensoesSecao& d) {
    return {d.h1 + d.h2, d.b1, MenorLargura({d.h1 > 0.0 ? d.b1 : 0.0, d.b2, d.b3}), std::max({d.b1, d.b2, d.b3})};
}
AreaForma Area(const DimensoesSecao& d, const LargurasForma& w) {
    // Trapezio takes its bottom width, top width, height and the level of its lower edge. With b1
    // = 40, b2 = 60, b3 = 100, h1 = 30 and h2 = 20 the base gives 1200 and the trapezoid 80 × 20 =
    // 1600.
    AreaForma a = Combina({Retangulo(d.b1, d.h1, 0), Trapezio(d.b2, d.b3, d.h2, d.h1)});
    // Larguras must have filled in Maxima, since reading an empty optional is undefined behaviour.
    a.CentroX = *w.Maxima / 2.0;
    return a;
}
// The trapezoid comes first because layers run from the top down, and for the same reason its top
// width b3 precedes b2.
std::vector<CamadaConcreto> Camadas(const DimensoesSecao& d) { return {{d.h2, d.b3, d.b2}, {d.h1, d.b1, d.b1}}; }
ContornoForma Contorno(const DimensoesSecao& s) {
    const double b1 = s.b1, b2 = s.b2, b3 = s.b3, h1 = s.h1, h2 = s.h2;
    // Every level is centred on W / 2, so its edges are (W − b) / 2 and (W + b) / 2. With W = 100
    // a base of 40 runs from 30 to 70. At h1 the outline has points for both b1 and b2, which form
    // the step between them.
    const double W = *Larguras(s).Maxima;
    ContornoForma c = Desenhavel(Poligono({{(W - b1) / 2, 0}, {(W + b1) / 2, 0}, {(W + b1) / 2, h1},
                                           {(W + b2) / 2, h1}, {(W + b3) / 2, h1 + h2}, {(W - b3) / 2, h1 + h2},
                                           {(W - b2) / 2, h1}, {(W - b1) / 2, h1}}));
    // Cotas reads this value back without a test, so it needs the outline made here for the same
    // dimensions.
    c.LarguraContorno = W;
    return c;
}
std::vector<CotaForma> Cotas(const DimensoesSecao& d, const ContornoForma& k, double u) {
    Cotador c;
    const double b1 = d.b1, b2 = d.b2, b3 = d.b3, h1 = d.h1, h2 = d.h2;
    const double W = *k.LarguraContorno;
    // At h1 the section has two widths, and the wider one gives the outer corner from which both
    // height lines are taken. With b1 = 40, b2 = 60 and W = 100 that corner is at x = 80.
    const double m = b2 <= b1 ? b1 : b2;
    c(Horizontal, (W - b1) / 2, 0, (W + b1) / 2, 0, (W + b1) / 2, -2 * u);
    // The line for b2 would repeat the one for b3 when the sides are upright, so it is left out
    // then. It sits below h1, apart from the b3 line above the top.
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
    // A width competes for the least only where some part of height uses it: b1 needs h1, while b2
    // bounds both trapezoids and so needs either h1 or h2. b3 competes unconditionally.
    return {d.h1 + d.h2 + d.h3, d.b1, MenorLargura({d.h1 > 0.0 ? d.b1 : 0.0, d.h1 + d.h2 > 0.0 ? d.b2 : 0.0, d.b3}),
            std::max({d.b1, d.b2, d.b3})};
}
AreaForma Area(const DimensoesSecao& d, const LargurasForma& w) {
    // Each part starts at the sum of the heights below it. With b1 = 60, b2 = 40, b3 = 80, h1 =
    // 10, h2 = 20 and h3 = 15 the areas are 500, 1200 and 1200, and CentroX is 40. With h2 = 0 the
    // middle part vanishes and the width jumps from b2 to b3.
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
    // The parts share their widths where they meet, so one point on each side per level is enough.
    // Only h2 = 0 puts two widths at the same level, b2 and b3.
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
    // Without the middle trapezoid the level h1 is also where b3 begins, so the upper point moves
    // to the edge of b3. The next line is then skipped, as it would measure zero.
    c(Vertical, (W + b1) / 2, 0, h2 != 0 ? (W + b2) / 2 : (W + b3) / 2, h1, W + 2 * u, h1);
    if (h2 != 0) c(Vertical, (W + b2) / 2, h1, (W + b3) / 2, h1 + h2, W + 2 * u, h1);
    c(Vertical, (W + b3) / 2, h1 + h2, (W + b3) / 2, Ht, W + 2 * u, h1);
    return c.Linhas;
}
// h2 is the one height that may be zero, which Larguras and Cotas allow for.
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
    // The shear width is the least over the height: the flanges' b1 where they are narrower
    // than the web (NBR 6118 17.4.1.1.1).
    return {2.0 * d.h1 + 2.0 * d.h2 + d.h3, d.b1, MenorLargura({d.b1, d.b2}), std::max(d.b1, d.b2)};
}
AreaForma Area(const DimensoesSecao& d, const LargurasForma& w) {
    const double H = w.Altura;
    // The b1 × H rectangle less its side voids (symmetric about mid-height).
    const double vazio = d.b1 - d.b2;
    AreaForma a;
    // The web's void is h3 high and each of the two tapers leaves half of a void h2 high, which
    // together make h3 + h2. With b1 = 40, b2 = 10, h1 = 10, h2 = 6 and h3 = 28, H is 60 and the
    // area is 2400 − 34 × 30 = 1380.
    a.Area = H * d.b1 - (d.h3 + d.h2) * vazio;
    a.CentroY = H / 2.0;
    // The distance from mid-height to the centroid of a taper's triangular void. The triangle is
    // widest at the web, so its centroid is a third of h2 beyond the web's end: 14 + 2 = 16 for h3
    // = 28 and h2 = 6.
    const double braco = d.h3 / 2.0 + d.h2 / 3.0;
    // The web's void is centred at mid-height and needs only its own inertia. Each taper's void
    // needs its own, base × height³ / 36, plus its area times the squared arm. With the numbers
    // above this is 720000 − (54880 + 2 × (23040 + 180)) = 618680.
    a.Inercia = d.b1 * H * H * H / 12.0 -
                (vazio * d.h3 * d.h3 * d.h3 / 12.0 +
                 2.0 * (vazio * d.h2 / 2.0 * braco * braco + vazio * d.h2 * d.h2 * d.h2 / 36.0));
    a.CentroX = *w.Maxima / 2.0;
    return a;
}
std::vector<CamadaConcreto> Camadas(const DimensoesSecao& d) {
    // The list reads the same from both ends except for the tapers, whose widths swap: the upper
    // one narrows downwards to b2 and the lower one widens to b1.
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
    // k6 is the top of the web, so k6 + h2 is the underside of the top flange.
    const double k6 = h1 + h2 + h3, Ht = 2 * h1 + 2 * h2 + h3;
    // The web's height is measured from its own edge when there are tapers. Without them its ends
    // lie on the flanges, and the points move out to the flange edge.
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
// h2 may be zero: the flanges then meet the web in a square step, and Cotas leaves out the two
// taper lines.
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
    // The least width over the height, a narrower bottom or top flange included (17.4.1.1.1).
    return {d.h1 + d.h2 + d.h3 + d.h4 + d.h5, d.b1, MenorLargura({d.b1, d.b2, d.b3}), std::max({d.b1, d.b2, d.b3})};
}
AreaForma Area(const DimensoesSecao& d, const LargurasForma& w) {
    // The five parts are stacked from the bottom up, each starting at the sum of the heights
    // below. With heights 10, 5, 40, 10 and 15 the starts are 0, 10, 15, 55 and 65. Widths b1 =
    // 60, b2 = 20 and b3 = 80 then give 600 + 200 + 800 + 500 + 1200 = 3300.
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
    // The top of the web. The upper taper and flange are measured up from it, here and in Cotas,
    // where the same level is k7.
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
    // xa and xb are the points for the web's height at its lower and upper end. An end without a
    // taper lies directly on a flange, so it takes that flange's edge, b1 below or b3 above. With
    // both tapers present the two coincide on the web's edge.
    const double xa = h2 != 0 ? (W + b2) / 2 : (W + b1) / 2;
    const double xb = h4 != 0 ? (W + b2) / 2 : (W + b3) / 2;
    c(Horizontal, (W - b1) / 2, 0, (W + b1) / 2, 0, (W + b1) / 2, -2 * u);
    if (b2 != b1) c(Horizontal, (W - b2) / 2, k7, (W + b2) / 2, k7, (W + b2) / 2, k7 + 1.5 * u);
    // The top width is left out only when all three widths are equal and the line below the
    // section already gives it. With a narrower or wider web it is drawn even if b3 equals b1.
    if (b2 != b1 || b3 != b1) c(Horizontal, (W - b3) / 2, Ht, (W + b3) / 2, Ht, (W + b3) / 2, Ht + 2 * u);
    c(Vertical, (W + b1) / 2, 0, (W + b1) / 2, h1, W + 2 * u, h1);
    if (h2 != 0) c(Vertical, (W + b1) / 2, h1, (W + b2) / 2, h1 + h2, W + 2 * u, h1);
    if (h4 != 0) c(Vertical, (W + b2) / 2, k7, (W + b3) / 2, k7 + h4, W + 2 * u, k7);
    c(Vertical, xa, h1 + h2, xb, k7, W + 2 * u, k7);
    c(Vertical, (W + b3) / 2, k7 + h4, (W + b3) / 2, Ht, W + 2 * u, k7 + h4);
    return c.Linhas;
}
// The tapers h2 and h4 may each be zero on their own, so Cotas tests them separately.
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
    // One width may be zero, which makes the shape a triangle: b1 = 0, b2 = 60 and h1 = 30 give an
    // area of 900 and CentroX = 30.
    AreaForma a = Combina({Trapezio(d.b1, d.b2, d.h1, 0)});
    a.CentroX = *w.Maxima / 2.0;
    return a;
}
std::vector<CamadaConcreto> Camadas(const DimensoesSecao& d) { return {{d.h1, d.b2, d.b1}}; }
ContornoForma Contorno(const DimensoesSecao& s) {
    const double b1 = s.b1, b2 = s.b2, h1 = s.h1;
    const double W = *Larguras(s).Maxima;
    // A zero width puts both corners of that side on the axis at W / 2, so the outline comes to a
    // point there.
    ContornoForma c = Desenhavel(Poligono({{(W - b1) / 2, 0}, {(W + b1) / 2, 0}, {(W + b2) / 2, h1}, {(W - b2) / 2, h1}}));
    c.LarguraContorno = W;
    return c;
}
V Regras(const DimensoesSecao& d) {
    // Widths are not in Necessarias because either may be zero. This rule catches the case where
    // both are and nothing is left of the section; b1 is the one reported.
    if (d.b1 + d.b2 == 0) return {FalhaForma::SemLarguras, D::b1};
    return {};
}
std::vector<CotaForma> Cotas(const DimensoesSecao& d, const ContornoForma& k, double u) {
    Cotador c;
    const double b1 = d.b1, b2 = d.b2, h1 = d.h1;
    const double W = *k.LarguraContorno;
    // The pointed end of a triangle gets no width line. The top width is also left out when it
    // equals b1, since the line below already shows it.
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

}  // namespace trelvanto::secoes_catalogo
