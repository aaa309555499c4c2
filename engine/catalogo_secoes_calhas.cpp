// The section shapes 9 to 11: the trough, the inverted trough with its notch, and the circle
// or ring.
//
// The formulas keep the order of operations the program has always used, so that areas,
// centroids and outlines agree to the last bit with those of earlier versions.
#include "engine/catalogo_secoes_interno.h"

namespace trelvanto::secoes_catalogo {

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
    // The shear width: the least width along the height (17.4.1.1.1). Over h3 the higher wall
    // stands alone, b2 wide, and that band lies within d whichever face is compressed; below it
    // the two walls, or the floor where it is narrower.
    return {d.h1 + d.h2 + d.h3, d.b1, MenorLargura({d.h3 > 0.0 ? d.b2 : 0.0, 2.0 * d.b2, d.b1}),
            std::max(2.0 * d.b2 + d.b3, d.b1)};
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
// The floor h1 thick under two legs b2 wide, the left one h2 + h3 high, the right one h2.
double Espessura(const DimensoesSecao& d) { return MenorPositivo({d.h1, d.b2, d.h2, d.h2 + d.h3}); }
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
            .Espessura = Espessura,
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
    // The shear width: the two legs, or the slab's top where it is narrower (17.4.1.1.1).
    return {d.h1 + d.h2, 2.0 * d.b1 + d.b2, MenorLargura({2.0 * d.b1, d.b3}), std::max(2.0 * d.b1 + d.b2, d.b3)};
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
// Two legs b1 wide and h1 high under the slab h2 thick.
double Espessura(const DimensoesSecao& d) { return MenorPositivo({d.b1, d.h1, d.h2}); }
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
            .Espessura = Espessura,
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
// The solid circle its diameter, the ring its wall.
double Espessura(const DimensoesSecao& d) { return d.b2 > 0.0 ? (d.b1 - d.b2) / 2.0 : d.b1; }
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
            .Espessura = Espessura,
            .Cotas = Cotas};
}
}  // namespace circulo

}  // namespace trelvanto::secoes_catalogo
