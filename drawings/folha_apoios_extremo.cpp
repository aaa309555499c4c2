// One end of the supports sheet: its lengths, its elevation with the marked bars, and the
// section and plan views of those bars, from which each mark's developed length is taken.
// Also the break lines that separate the two ends.
#include "drawings/folha_apoios_interno.h"
#include "drawings/folha_consolos.h"
#include "engine/consolo_barras.h"
#include "engine/regras_nbr6118.h"
#include "engine/viga_armadura.h"
#include "foundation/numeros.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace trelvanto {

namespace {

// The label angle of the rotated marks, as the sheets have always written it.
constexpr double MeioPi = 3.1415926535897 / 2;

using Pontos = std::vector<cad::Ponto>;

CadHandle Polilinha(CadHandle dwg, const Pontos& v, int tipo) {
    CadClearVertices();
    for (const cad::Ponto& p : v) CadAddVertex(p.x, p.y, 0);
    return CadAddPolyline(dwg, tipo, 0);
}

// Developed length of one bar as the sheet writes it: one decimal.
double UmaCasa(double comprimento) { return ArredondaMedida(comprimento, 1); }

// ---- The views, in drawn coordinates ---------------------------------------------------

// What stands between two views side by side: a cover and the room of a dimension text.
double FolgaVistas(const TracadoApoios& s) { return s.cob + 4 * s.t; }

struct Vista {
    Pontos v;
    cad::Ponto rotulo;
};

// The plans stand over the elevation, each a cover and a bar clear of what is under it (the
// elevation's top, then the ties' plans), however wide the end: a wider nib than the beam drew
// its ties' plan down into the elevation. The ties take one plan band for each way the design
// laid a layer's loops across the width (`banda`, from 0), one over the other.
double LarguraPlantaN1(const TracadoApoios& s, const GeometriaExtremo& g) {
    return g.larguraVistas - 2 * s.cob - s.phiT / 10;
}

double TopoPlantaN1(const TracadoApoios& s, const GeometriaExtremo& g, std::size_t banda = 0) {
    const double w = LarguraPlantaN1(s, g);
    return s.h + 2 * s.cob + s.phiT / 10 + w + static_cast<double>(banda) * (2 * s.cob + s.phiT / 10 + w);
}

std::size_t BandasN1(const GeometriaExtremo& g) { return std::max<std::size_t>(1, g.plantas.size()); }

// One loop of a tie plan: its view and its shape.
struct VistaLaco {
    Vista vista;
    int forma = 0;
};

// The ties in plan, one band per way of laying a layer: every loop of that layer where the
// design placed it across the width (side by side or nested, a nested loop's tip set back),
// from its tip by the end face to LT. A loop's label point lies between its first leg and the
// next leg towards the other side, halfway along it.
std::vector<VistaLaco> PlantasN1(const TracadoApoios& s, const GeometriaExtremo& g) {
    std::vector<VistaLaco> r;
    const double x0 = s.cob + s.phiT / 20, L = g.LT, xR = g.xR;
    for (std::size_t banda = 0; banda < g.plantas.size(); ++banda) {
        const std::size_t j = g.plantas[banda];
        const CamadaTirante& camada = g.tirante->Camadas[j];
        const double Y0 = TopoPlantaN1(s, g, banda);
        // Nested loops: each label nearer the tip than its legs' lengths, written halfway along.
        bool aninhados = false;
        for (const LacoTirante& l : camada.Formas) aninhados = aninhados || l.Recuo > 0;
        for (std::size_t i = 0; i < camada.Formas.size(); ++i) {
            const LacoTirante& l = camada.Formas[i];
            double seguinte = l.Direita;
            for (const double p : camada.Pernas)
                if (p > l.Esquerda + 1e-9) seguinte = std::min(seguinte, p);
            const double yt = Y0 - (l.Esquerda - x0), yb = Y0 - (l.Direita - x0);
            const double yr = Y0 - ((l.Esquerda + seguinte) / 2 - x0);
            const double c = s.cob + l.Recuo;
            VistaLaco v;
            v.forma = g.formaDoLaco[j][i];
            const double xr = aninhados ? c + 0.3 * (L - c) : (c + L) / 2;
            if (g.esquerdo) v.vista = {{{L, yt}, {c, yt}, {c, yb}, {L, yb}}, {xr, yr}};
            else v.vista = {{{xR - L, yb}, {xR - c, yb}, {xR - c, yt}, {xR - L, yt}}, {xR - xr, yr}};
            r.push_back(v);
        }
    }
    return r;
}

Vista PlantaN2(const TracadoApoios& s, const GeometriaExtremo& g) {
    const double w = g.larguraVistas - 2 * s.cob - s.phiC / 10, c = s.cob, L = g.LC;
    const double Y0 = TopoPlantaN1(s, g, BandasN1(g) - 1) + 2 * s.cob + s.phiC / 10 + w;
    if (g.esquerdo) return {{{L, Y0}, {c, Y0}, {c, Y0 - w}, {L, Y0 - w}}, {(c + L) / 2, Y0 - w / 2}};
    const double xR = g.xR;
    return {{{xR - L, Y0 - w}, {xR - c, Y0 - w}, {xR - c, Y0}, {xR - L, Y0}}, {xR - (c + L) / 2, Y0 - w / 2}};
}

// The lowest point of the nib's section (below the nib, down from the recess's top).
double BaseSecaoN4(const TracadoApoios& s, const GeometriaExtremo& g) {
    const double k = s.cob - s.phiV / 20;
    return g.e - s.cob - (g.a - 2 * k);
}

// The nib's cross-section with the closed vertical stirrup, below the nib.
Vista SecaoN4(const TracadoApoios& s, const GeometriaExtremo& g) {
    const double k = s.cob - s.phiV / 20, y2 = g.e - s.cob, y1 = y2 - (g.a - 2 * k);
    const double t = s.t;
    const double u = PernaGancho(codigo_barra_apoio::Vertical, s.phiV, s.fyk, GiroGanchoEstribo);
    if (g.esquerdo) {
        const double x2 = g.c - s.cob, x1 = x2 - (g.larguraVistas - 2 * k);
        return {{{x1 + u, y2 - 0.5}, {x1, y2}, {x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1 + 0.5, y2 - u}},
                {x1, y1 - s.cob - 2 * t}};
    }
    // The left end's section mirrored (its vertices taken backwards, so that the lengths stand
    // on the same sides): both hooks point into the stirrup, and a nib like the left one gives
    // its bars the left one's length.
    const double x2 = g.xR - (g.c - s.cob), x1 = x2 + (g.larguraVistas - 2 * k);
    return {{{x1 - 0.5, y2 - u}, {x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}, {x1, y2}, {x1 - u, y2 - 0.5}},
            {x2, y1 - s.cob - 2 * t}};
}

// The beam's cross-section with the suspension stirrup, above the elevations.
Vista SecaoN3(const TracadoApoios& s, const GeometriaExtremo& g) {
    const double k = s.cob - s.phiS / 20;
    // Right of the plans that share its band (the ties' and, where they reach further, the
    // stitching bars'), a cover and room for its own dimension clear of their open ends.
    const double x1 = (g.cheia ? g.LH : std::max(g.LT, g.LC)) + FolgaVistas(s), x2 = x1 + s.b - 2 * k;
    const double y1 = s.h + s.cob, y2 = y1 + s.h - 2 * k;
    const double u = PernaGancho(codigo_barra_apoio::Suspensao, s.phiS, s.fyk, GiroGanchoEstribo);
    return {{{x2 + 0.7, y2 - u}, {x2, y2}, {x1, y2}, {x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1 - 0.7, y2 - u}},
            {(x1 + x2) / 2, (y1 + y2) / 2}};
}

Vista PlantaN5(const TracadoApoios& s, const GeometriaExtremo& g) {
    const double w = s.b - 2 * s.cob - s.phiH / 10;
    // Under a notched end, below the nib's section where that reaches under the elevation: side
    // by side the two shapes' lengths stood between them, and which was which was a guess.
    double y2 = -(2 * s.cob + s.phiH / 10);
    if (!g.cheia) y2 = std::min(y2, BaseSecaoN4(s, g) - (s.cob + 6 * s.t));
    // At a full-height end, over the elevation beside the hangers' section, centred on 1.5·h,
    // but a cover and a bar clear of the elevation's top however wide the web (centred there,
    // a web wider than h + 2·cover took it down into the elevation).
    const double y1 = g.cheia ? std::max(1.5 * s.h + s.cob - s.b / 2, s.h + 2 * s.cob + s.phiH / 10) : y2 - w;
    const double xs = g.cheia ? s.cob - s.phiH / 10 : g.c + s.cob - s.phiH / 10;
    if (g.cheia) y2 = y1 + w;
    const double L = g.LH;
    if (g.esquerdo) return {{{L, y2}, {xs, y2}, {xs, y1}, {L, y1}}, {(xs + L) / 2, (y1 + y2) / 2}};
    // The right end's own plan, mirrored with its vertices taken backwards (its lengths on the
    // same sides as the left one's).
    const double xR = g.xR;
    return {{{xR - L, y1}, {xR - xs, y1}, {xR - xs, y2}, {xR - L, y2}}, {xR - (xs + L) / 2, (y1 + y2) / 2}};
}

// Draws a view (kind 201, its bar's width, colour, role and bend radius), writes its segment
// lengths and keeps its developed length and label point for the mark.
void DesenharVista(TracadoApoios& s, ExtremoApoios& x, std::int32_t codigo, const Vista& vista) {
    const double phi = s.Bitola(codigo);
    const CadHandle p = Polilinha(s.dwg, vista.v, cad::Polilinha::TipoArredondada);
    VestirBarra(p, phi, codigo);
    CadPlinePutRadius(p, s.Raio(codigo));
    CotarSegmentosBarra(s.estado, s.dwg, p, s.t, false, s.e.local, &s.arranjo);
    x.Comprimento[codigo] = UmaCasa(CadPlineGetLength(p));
    const int lado = x.Esquerdo ? 0 : 1;
    s.temPonto[lado][codigo] = true;
    s.ponto[lado][codigo] = vista.rotulo;
}

// The developed length of a view this end does not draw: the same shape, measured.
void MedirVista(const TracadoApoios& s, ExtremoApoios& x, std::int32_t codigo, const Vista& vista) {
    x.Comprimento[codigo] = UmaCasa(cad::TrajetoPolilinha(vista.v, false, s.Raio(codigo)).comprimento());
}

// A view drawn where the sheet shows it, else measured on the same shape.
void Vista_(TracadoApoios& s, ExtremoApoios& x, std::int32_t codigo, const Vista& v, bool desenhar) {
    if (desenhar) DesenharVista(s, x, codigo, v);
    else MedirVista(s, x, codigo, v);
}

// The N3 section and the N5 plan of an end. The N3 section is the beam's cross-section, the
// same at both ends, and is drawn once, by the left end.
void VistasN3N5(TracadoApoios& s, ExtremoApoios& x, const GeometriaExtremo& g, const std::array<bool, 10>& vistas) {
    using namespace codigo_barra_apoio;
    const Vista n3 = SecaoN3(s, g);
    const bool n3Desenhada = vistas[Suspensao] && g.esquerdo;
    Vista_(s, x, Suspensao, n3, n3Desenhada);
    if (n3Desenhada) s.f.x3 = n3.v[1].x;
    Vista_(s, x, Horizontal, PlantaN5(s, g), vistas[Horizontal]);
}

// The height of the main bar's hook at a notched end, under the top bar (its axis `yPorta`):
// drawn at the top bar's own height the two read as one bar. The highest height that keeps
// one least gap of NBR 6118 18.3.2.2 to the top bar and to each tie and stitching bar drawn
// along it (`barras`: axis and diameter, mm), as it could lie in their plane; where no height
// keeps it, the one farthest from them.
double AlturaGanchoPrincipal(const TracadoApoios& s, double yPorta, const std::vector<std::pair<double, double>>& barras) {
    auto folga = [&](double y) {
        double m = yPorta - y - (s.phiP + s.phi1) / 20;
        for (const auto& [yb, phi] : barras) m = std::min(m, std::fabs(y - yb) - (phi + s.phi1) / 20);
        return m;
    };
    const double topo = yPorta - (s.phiP + s.phi1) / 20 - FolgaMinimaBarrasCm(std::max(s.phi1, s.phiP));
    double fundo = topo;
    for (const auto& [yb, phi] : barras) fundo = std::min(fundo, yb);
    double melhor = topo;
    for (double y = topo; y >= fundo; y -= 0.1) {
        bool livre = true;
        for (const auto& [yb, phi] : barras)
            livre = livre && std::fabs(y - yb) - (phi + s.phi1) / 20 >= FolgaMinimaBarrasCm(std::max(s.phi1, phi));
        if (livre) return y;
        if (folga(y) > folga(melhor)) melhor = y;
    }
    return melhor;
}

// The developed length of each loop shape of the tie, measured on the first loop of it in the
// plans, with its count at this end.
void MedirPlantasN1(const TracadoApoios& s, ExtremoApoios& x, const GeometriaExtremo& g) {
    using codigo_barra_apoio::Tirante;
    x.FormasTirante.assign(g.formas.size(), {});
    for (std::size_t f = 0; f < g.formas.size(); ++f) {
        x.FormasTirante[f].Vao = g.formas[f].Vao;
        x.FormasTirante[f].Recuo = g.formas[f].Recuo;
        x.FormasTirante[f].Quantidade = g.formas[f].Quantidade;
    }
    for (const VistaLaco& v : PlantasN1(s, g)) {
        FormaTiranteApoio& f = x.FormasTirante[static_cast<std::size_t>(v.forma)];
        if (f.Comprimento == 0)
            f.Comprimento = UmaCasa(cad::TrajetoPolilinha(v.vista.v, false, s.Raio(Tirante)).comprimento());
    }
    x.Comprimento[Tirante] = x.FormasTirante.empty() ? 0 : x.FormasTirante.front().Comprimento;
}

// The ties' plans where the sheet shows them (every loop of each band, a bar of its own; the
// lengths of its sides written on the first loop of each shape, the shape's label point there),
// else their lengths measured on the same shapes.
void VistasN1(TracadoApoios& s, ExtremoApoios& x, const GeometriaExtremo& g, bool desenhar) {
    using codigo_barra_apoio::Tirante;
    MedirPlantasN1(s, x, g);
    if (!desenhar) return;
    const int lado = g.esquerdo ? 0 : 1;
    s.temPontoTirante[lado].assign(g.formas.size(), false);
    s.pontoTirante[lado].assign(g.formas.size(), {});
    for (const VistaLaco& v : PlantasN1(s, g)) {
        const auto f = static_cast<std::size_t>(v.forma);
        const CadHandle p = Polilinha(s.dwg, v.vista.v, cad::Polilinha::TipoArredondada);
        VestirBarra(p, s.phiT, Tirante);
        CadPlinePutRadius(p, s.Raio(Tirante));
        if (s.temPontoTirante[lado][f]) continue;
        CotarSegmentosBarra(s.estado, s.dwg, p, s.t, false, s.e.local, &s.arranjo);
        s.temPontoTirante[lado][f] = true;
        s.pontoTirante[lado][f] = v.vista.rotulo;
    }
    if (!g.formas.empty()) {
        s.temPonto[lado][Tirante] = true;
        s.ponto[lado][Tirante] = s.pontoTirante[lado][0];
    }
}

}  // namespace

double AlemSecaoN3(const TracadoApoios& s, const GeometriaExtremo& g) {
    const Vista n3 = SecaoN3(s, g);
    double x = n3.v.front().x;
    for (const cad::Ponto& p : n3.v) x = std::max(x, p.x);
    return x + FolgaVistas(s);
}

GeometriaExtremo CalcularGeometria(const TracadoApoios& s, const ExtremoApoios& x, int nS) {
    const Viga& v = s.e.viga;
    GeometriaExtremo g;
    g.esquerdo = x.Esquerdo;
    g.cheia = x.AlturaCheia;
    g.c = g.esquerdo ? v.AEc : v.ADc;
    g.e = g.esquerdo ? v.AEh : v.ADh;
    g.a = g.esquerdo ? v.AEa : v.ADa;
    g.H = g.cheia ? g.a : g.e + g.a;
    // Each end's nib is as wide as that end was designed (its own b); the section's width where
    // an end has none. Two ends alike give bars alike.
    const double bExtremo = g.esquerdo ? v.AEb : v.ADb;
    g.larguraVistas = bExtremo > 0 ? bExtremo : s.b;
    // The suspension stirrups stand where the engine placed them (past the main bar's bend),
    // at the least pitch of their placing; the ties, stitching and horizontal bars reach from
    // the last one's near face one and a half anchorage lengths on.
    g.X0 = PrimeiraSuspensaoCm(g.cheia ? 0 : g.c, s.cob, s.phi1, s.phiS, s.fyk) - s.phiS / 20 +
           (nS > 0 ? nS - 1 : 0) * PassoMinimoBarrasCm(s.phiS);
    const double base = g.X0 - (s.phi1 / 20 + s.cob);
    // The tie is drawn to a whole centimetre, rounded up: a tie cut short of its anchorage
    // is weaker than the design (the tolerance keeps 73.0000000001 at 73).
    double LT = base + 1.5 * s.lT, LC = base + 1.5 * s.lC;
    g.tirante = &x.Projeto.Tirante;
    g.formas = FormasTirante(x.Projeto.Tirante, &g.formaDoLaco);
    g.plantas = CamadasDistintas(x.Projeto.Tirante);
    if (!g.cheia && !x.Projeto.Suspensoes.empty()) {
        // NBR 9062 7.4 (figure 23 as the public sources read it): the nib's tie is anchored in
        // the full beam, its anchorage in poor bond starting (d_beam − d) past the first hanger;
        // the nib's horizontal stirrups run 1.5·lb (poor bond) past the recess face (7.4.5.1).
        const Materiais& m = s.e.viga.Materiais;
        const double inicio = x.Projeto.Suspensoes.front() + std::max(0.0, x.Projeto.dViga - x.Projeto.d) / 10;
        LT = std::max(LT, inicio + ComprimentoAncoragem(s.phiT, m, false));
        LC = std::max(LC, g.c + 1.5 * ComprimentoAncoragem(s.phiC, m, false));
    }
    g.LT = std::ceil(LT - 1e-9);
    g.LC = LC;
    g.LH = base + 1.5 * s.lH;
    // The end's drawing reaches past its longest bar (stitching bars with a longer anchorage
    // than the ties reach further).
    g.E = (g.cheia ? g.LH : std::max(g.LT, g.LC)) - s.cob / 2 + s.b / 2;
    return g;
}

void MedirVistasExtremo(const TracadoApoios& s, ExtremoApoios& x, const GeometriaExtremo& g) {
    using namespace codigo_barra_apoio;
    if (!g.cheia) {
        MedirPlantasN1(s, x, g);
        MedirVista(s, x, Costura, PlantaN2(s, g));
        MedirVista(s, x, Vertical, SecaoN4(s, g));
    }
    MedirVista(s, x, Suspensao, SecaoN3(s, g));
    MedirVista(s, x, Horizontal, PlantaN5(s, g));
}

void DesenharExtremoApoio(TracadoApoios& s, ExtremoApoios& x, const GeometriaExtremo& g,
                          const std::array<bool, 10>& vistas) {
    using namespace codigo_barra_apoio;
    const CadHandle dwg = s.dwg;
    const ContagemApoio& n = x.Contagem;
    const double cob = s.cob, t = s.t, c = g.c, e = g.e, a = g.a, H = g.H;
    auto X = [&](double xi) { return g.X(xi); };
    auto marca = [&](std::int32_t codigo, double xi1, double y1, double xi2, double y2) {
        const CadHandle p = Polilinha(dwg, {{X(xi1), y1}, {X(xi2), y2}}, 0);
        VestirBarra(p, s.Bitola(codigo), codigo);
        ++x.Quantidade[codigo];
        return p;
    };
    auto semDados = [&](const Pontos& v, int tipo) { return Polilinha(dwg, v, tipo); };
    auto desenhado = [&](std::initializer_list<cad::Ponto> v) {
        Pontos r;
        for (const cad::Ponto& p : v) r.push_back({X(p.x), p.y});
        return r;
    };
    auto principal = [&](Pontos v) {
        const CadHandle p = semDados(v, cad::Polilinha::TipoArredondada);
        CadPlinePutRadius(p, s.r1);
        CadPlinePutWidth(p, s.phi1 / 10);
        CadEntityPutColor(p, CorBitola(s.phi1));
    };
    auto porta = [&](Pontos v) {
        const CadHandle p = semDados(v, 0);
        CadPlinePutWidth(p, s.phiP / 10);
        CadEntityPutColor(p, CorBitola(s.phiP));
    };
    auto invertido = [](Pontos v) { return Pontos(v.rbegin(), v.rend()); };
    // The beam's own bars (the main bar and the top bar) have no mark here: a note under the
    // end's full section (written once the table is placed) sends the reader to the beam sheet.
    auto notaBarrasViga = [&](double xi1, double xi2) { s.notasBarrasViga.push_back((X(xi1) + X(xi2)) / 2); };
    const double y0N5 = 0.2 * s.phi1 + cob + s.phiH / 20;
    // A mark where the sheet writes it; when that place is taken (by a vertical bar, another
    // mark), further along its bar, then on its other side. The marks after the first of a
    // group repeat it and go when no place is free.
    auto registrar = [&](std::int32_t codigo, CadHandle h, std::vector<cad::Ponto> lugares, bool repetida) {
        s.arranjo.Movel(h, std::move(lugares), repetida);
        // The ties' marks are kept by loop shape (s.marcasTirante).
        if (!g.esquerdo && codigo != Tirante) s.marcasDireita[codigo].push_back(h);
    };
    auto marcaHorizontal = [&](std::int32_t codigo, const char* nome, double xiTexto, double y, double xia,
                               double xib, bool repetida) {
        const double phi = s.Bitola(codigo) / 10;
        const double acima = 0.2 + phi;  // the sheet's offset, above the bar
        const CadHandle h = s.Texto(QString::fromLatin1(nome), X(xiTexto), y + acima, 4, t);
        std::vector<cad::Ponto> lugares;
        for (const double off : {acima, -(phi / 2 + 0.6)})
            for (const cad::Ponto& p : LugaresAoLongo({X(xia), y}, {X(xib), y}, {X(xiTexto), y}, 0, 0.5, 1.0))
                lugares.push_back({p.x, y + off});
        // Bars packed closer than a text's height: the mark in line with its bar, past one end.
        // Further out still where the concrete's edge or another bar stands just past the end.
        const double meia = 0.3 + phi / 2 + LarguraTexto(nome, t) / 2;
        for (int k = 0; k <= 8; ++k) {
            lugares.push_back({X(xia - meia - k * 0.5 * t), y});
            lugares.push_back({X(xib + meia + k * 0.5 * t), y});
        }
        registrar(codigo, h, std::move(lugares), repetida);
        return h;
    };
    auto marcaVertical = [&](std::int32_t codigo, const char* nome, double xi, double yTexto, double recuo, double y1,
                             double y2, bool repetida) {
        const double phi = s.Bitola(codigo) / 10;
        const double x = X(xi);
        const CadHandle h = s.Texto(QString::fromLatin1(nome), x - recuo, yTexto, 4, t, MeioPi);
        std::vector<cad::Ponto> lugares;
        for (const double off : {-recuo, phi / 2 + 0.45})
            for (const cad::Ponto& p : LugaresAoLongo({x, y1}, {x, y2}, {x, yTexto}, 0, 0.5, 1.0))
                lugares.push_back({x + off, p.y});
        const double meia = 0.3 + phi / 2 + LarguraTexto(nome, t) / 2;
        for (int k = 0; k <= 8; ++k) {
            lugares.push_back({x, y1 - meia - k * 0.5 * t});
            lugares.push_back({x, y2 + meia + k * 0.5 * t});
        }
        registrar(codigo, h, std::move(lugares), repetida);
    };

    if (!g.cheia) {
        // The notched end: a nib over a recess; the full section starts at c from the end face.
        semDados(desenhado({{g.E, 0}, {c, 0}, {c, e}, {0, e}, {0, e + a}, {g.E, e + a}}), 0);
        // Main and top bars: the right end's from the section height (which the editor keeps
        // equal to e + a), drawn from the span towards the end face.
        const double Hb = g.esquerdo ? H : s.h;
        const Pontos tp = desenhado({{cob, Hb - s.dP}, {g.E, Hb - s.dP}});
        porta(g.esquerdo ? tp : invertido(tp));
        notaBarrasViga(c, g.E);

        // The bearing the design assumed under the nib: its centre c/4 from the end face, a
        // small mark on the nib's underside and a note beside the end face.
        {
            const double xa = X(c / 4), m = 0.6;
            CadClearVertices();
            for (const cad::Ponto& p : Pontos{{xa, e}, {xa - m, e - 1}, {xa + m, e - 1}, {xa, e}}) CadAddVertex(p.x, p.y, 0);
            CadAddPolyline(dwg, 0, 0);
            const double xt = X(-1.0);
            const CadHandle h = s.Texto(TextoCentroApoio(TextoApoios(s.e, ChaveCentroApoio), c, s.e.local), xt,
                                        e - 0.6, g.esquerdo ? 5 : 3, t);
            std::vector<cad::Ponto> lugares;
            for (int k = 1; k <= 12; ++k) lugares.push_back({xt, e - 0.6 - k * 1.25 * t});
            for (int k = 1; k <= 6; ++k) lugares.push_back({xt, e - 0.6 + k * 1.25 * t});
            s.arranjo.Movel(h, std::move(lugares));
        }

        // N1: the ties next to the nib's bearing face, in the layers the design placed them in
        // (its d runs to their area-weighted centroid). One line in the elevation stands for a
        // layer's loops, side by side or nested; its marks name the loop shapes it holds (the
        // first N1, the others numbered with the sheet's marks).
        const std::vector<CamadaTirante>& camadas = x.Projeto.Tirante.Camadas;
        const int lado = g.esquerdo ? 0 : 1;
        s.marcasTirante[lado].assign(g.formas.size(), {});
        std::vector<std::pair<double, double>> horizontais;  // ties and stitching: axis, diameter
        for (std::size_t j = 0; j < camadas.size(); ++j) {
            const double yT = e + camadas[j].Y;
            horizontais.push_back({yT, s.phiT});
            marca(Tirante, cob, yT, g.LT, yT);
            x.Quantidade[Tirante] = static_cast<std::int16_t>(x.Quantidade[Tirante] + camadas[j].Lacos - 1);
            std::vector<int> formas;
            for (const int f : g.formaDoLaco[j])
                if (std::find(formas.begin(), formas.end(), f) == formas.end()) formas.push_back(f);
            for (std::size_t k = 0; k < formas.size(); ++k) {
                auto& marcas = s.marcasTirante[lado][static_cast<std::size_t>(formas[k])];
                marcas.push_back(marcaHorizontal(Tirante, "N1", 6 + 3.0 * static_cast<double>(k), yT, cob, g.LT,
                                                 !marcas.empty()));
            }
        }
        // N2: the stitching bars where the design placed them, in their zone above the tie.
        for (std::size_t j = 0; j < x.Projeto.Costuras.size(); ++j) {
            const double y = e + x.Projeto.Costuras[j];
            horizontais.push_back({y, s.phiC});
            marca(Costura, cob, y, g.LC, y);
            marcaHorizontal(Costura, "N2", 6, y, cob, g.LC, j > 0);
        }
        // The main bar, bent up at the recess with its hook under the top bar.
        const double yGancho = std::min(Hb - s.d1, AlturaGanchoPrincipal(s, Hb - s.dP, horizontais));
        const Pontos mp = desenhado({{c + s.d1 + ComprimentoGancho(s.phi1), yGancho}, {c + s.d1, yGancho}, {c + s.d1, s.d1}, {g.E, s.d1}});
        principal(g.esquerdo ? mp : invertido(mp));
        if (g.esquerdo) {
            VistasN1(s, x, g, vistas[Tirante]);
            Vista_(s, x, Costura, PlantaN2(s, g), vistas[Costura]);
        } else {
            Vista_(s, x, Costura, PlantaN2(s, g), vistas[Costura]);
            VistasN1(s, x, g, vistas[Tirante]);
        }
        // N5: the horizontal bars, spaced by the vertical count as the sheet has always done.
        {
            const double sp = (H - cob) / (4 * (n.nV + 1));
            for (int j = 0; j < n.nH; ++j) {
                const double y = y0N5 + j * sp;
                marca(Horizontal, c + cob - s.phiH / 10, y, g.LH, y);
                marcaHorizontal(Horizontal, "N5", g.LH - 4, y, c + cob - s.phiH / 10, g.LH, j > 0);
            }
        }
        // N3: the suspension stirrups where the full section begins, where the design put the
        // node of its tie (its lever arm ends at their centroid).
        {
            const std::vector<double> xs = PosicoesSuspensao(n.nS, PrimeiraSuspensaoCm(c, cob, s.phi1, s.phiS, s.fyk), s.phiS);
            for (int j = 0; j < n.nS; ++j) {
                const double xi = xs[static_cast<std::size_t>(j)];
                marca(Suspensao, xi, cob - s.phiS / 10, xi, H - cob + s.phiS / 10);
                marcaVertical(Suspensao, "N3", xi, e - 3, 0.2 + s.phiS / 10, cob - s.phiS / 10,
                              H - cob + s.phiS / 10, j > 0);
            }
        }
        // N4: the vertical stirrups of the nib, the last where the full section begins.
        {
            const double xi1 = 0.2 * s.phiT + cob + s.phiV / 20;
            const double dx = (c - xi1) / (n.nV - 1);
            for (int j = 0; j < n.nV; ++j) {
                const double xi = xi1 + j * dx;
                marca(Vertical, xi, e + cob - s.phiV / 10, xi, H - cob + s.phiV / 10);
                // The left end's mark keeps the suspension diameter in its offset, the right
                // end's the text height: both stand left of the bar.
                const double recuo = g.esquerdo ? 0.2 + s.phiS / 10 : t;
                marcaVertical(Vertical, "N4", xi, H - cob + s.phiV / 10 - 2, recuo, e + cob - s.phiV / 10,
                              H - cob + s.phiV / 10, j > 0);
            }
        }
        Vista_(s, x, Vertical, SecaoN4(s, g), vistas[Vertical]);
        VistasN3N5(s, x, g, vistas);
        return;
    }

    // The full-height end: no nib, so no ties, stitching or vertical bars.
    semDados(desenhado({{g.E, 0}, {0, 0}, {0, a}, {g.E, a}}), 0);
    principal(desenhado({{s.d1, s.d1 + ComprimentoGancho(s.phi1)}, {s.d1, s.d1}, {g.E, s.d1}}));
    porta(desenhado({{cob, a - s.dP}, {g.E, a - s.dP}}));
    notaBarrasViga(0, g.E);
    {
        const double sp = (a - cob) / (4 * (n.nV + 1));
        for (int j = 0; j < n.nH; ++j) {
            const double y = y0N5 + j * sp;
            marca(Horizontal, cob - s.phiH / 10, y, g.LH, y);
            marcaHorizontal(Horizontal, "N5", g.LH - 4, y, cob - s.phiH / 10, g.LH, j > 0);
        }
    }
    {
        // At buildable spacings, as at a notched end.
        const std::vector<double> xs = PosicoesSuspensao(n.nS, PrimeiraSuspensaoCm(0, cob, s.phi1, s.phiS, s.fyk), s.phiS);
        for (int j = 0; j < n.nS; ++j) {
            const double xi = xs[static_cast<std::size_t>(j)];
            marca(Suspensao, xi, cob - s.phiS / 10, xi, a - cob + s.phiS / 10);
            marcaVertical(Suspensao, "N3", xi, s.h / 2 - 3, 0.2 + s.phiS / 10, cob - s.phiS / 10,
                          a - cob + s.phiS / 10, j > 0);
        }
    }
    VistasN3N5(s, x, g, vistas);
}

void DesenharNotasBarrasViga(TracadoApoios& s) {
    const double y = -(s.cob + s.t);
    for (const double xm : s.notasBarrasViga) {
        const CadHandle h = s.Texto(TextoApoios(s.e, ChaveNotaBarrasViga), xm, y, 4, s.t);
        // Down from under the elevation, past a table or a plan standing there.
        std::vector<cad::Ponto> lugares;
        for (int k = 1; k <= 60; ++k) lugares.push_back({xm, y - k * s.t});
        s.arranjo.Movel(h, std::move(lugares));
    }
}

void DesenharQuebrasApoios(TracadoApoios& s) {
    const double sp = (s.h - 2 * (s.phi1 / 10 + s.cob)) / 8, g = s.phi1 / 10 + s.cob;
    for (const double x0 : {s.f.xL, s.f.xL - s.cob}) {
        const Pontos v = {{x0, 0},          {x0, g},          {x0 - 2, g + sp},     {x0 + 2, g + 2 * sp},
                          {x0 - 2, g + 3 * sp}, {x0 + 3, g + 4 * sp}, {x0 - 3, g + 5 * sp}, {x0 + 2, g + 6 * sp},
                          {x0 - 2, g + 7 * sp}, {x0, g + 8 * sp},     {x0, 2 * g + 8 * sp}};
        Polilinha(s.dwg, v, 0);
    }
}

}  // namespace trelvanto
