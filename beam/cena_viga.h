#pragma once
// The beam page as geometry, without widgets: where the beam's ends stand between the two
// support pictures, the picture scale of the span, how the load pictures stack and where
// the input rows go, and where the point-load arrows stand. Every place is in twips within
// the page's frame, so the sums are exact whatever the screen; the window turns them into
// pixels with the twips per pixel it was given.
#include "beam/documento_viga.h"

#include <vector>

namespace trelvanto {

// Design places of the beam page (twips, left and top within the frame, then size).
namespace lugar {
constexpr double PilarEsqX = 2220, PilarDirX = 7620, PilarY = 4725, PilarL = 900, PilarA = 1425;
constexpr double VaoX = 3120, VaoY = 4725, VaoL = 4500, VaoA = 615;
constexpr double ConSimEsqX = 1920, ConSimDirX = 8520, ConSimL = 300, ConSimA = 1230;
constexpr double LajeX = 2460, LajeL = 5820, LajeA = 150, ParedeA = 2715;
constexpr double BaseCargas = 4730;  // the beam's top face, where the load pictures stand
constexpr double SetaL = 105, SetaA = 900;
constexpr double SetaX[2] = {510, 870}, SetaY[2] = {3090, 2325};
constexpr double LinhaInicial = 5050, LinhaPasso = 400, LinhaA = 315;
// The unit column starts just right of the value box and runs to the distance box: "kN at" at
// the largest font needs all of it.
constexpr double ColRotulo = 3225, ColValor = 4410, ColUnidade = 5340, ColDistancia = 5880, ColRotuloDist = 6840;
constexpr double UnidadeL = ColDistancia - ColUnidade - 10;
constexpr double CaixaL = 900;
}  // namespace lugar

class CenaViga {
public:
    explicit CenaViga(double twipsPorPixel = 15.0);

    double TwipsPorPixel() const { return tpp_; }

    // x of the beam's ends (twips) and the span's picture scale (twips per cm). The ends
    // start with the offsets of arrangement 0 at both ends; the scale starts at 0, "no
    // span yet".
    double XVigaEsq = 0, XVigaDir = 0;
    double EscalaVao = 0;
    int CelulaLaje = 2;

    // The point-load arrows: left edge and top (twips), and whether shown.
    double XSeta[2] = {lugar::SetaX[0], lugar::SetaX[1]};
    double YSeta[2] = {lugar::SetaY[0], lugar::SetaY[1]};
    bool SetaVisivel[2] = {false, false};

    // The stacked distributed-load pictures.
    bool LajeVisivel[2] = {false, false};
    bool ParedeVisivel = false;
    double TopoLaje[2] = {0, 0};
    double TopoParede = 0;

    // One input row per active load, top to bottom in the order the loads were added.
    struct Linha {
        int Tipo = 0;
        double Topo = 0;
        int TabValor = 0;
        int TabDistancia = -1;  // point loads only
    };
    std::vector<Linha> Linhas;

    // Beam ends and scale from the two arrangements and the span, the slab cell, and the
    // shown arrows at their distances.
    void MudarElementos(const DocumentoViga& doc);
    // Pictures and rows from the active loads.
    void ArranjoCargas(const DocumentoViga& doc);

    // x of a point load's arrow at distance `cm` from its reference end.
    double XSetaPara(int tipo, double cm) const;
    // The distance a point load shows for an arrow whose left edge is at `x`: from the left
    // end for kind 3, from the right end for kind 4, to one decimal.
    double DistanciaDaSeta(int tipo, double x, double comprimento) const;
    // Where a new point load's arrow goes when its distance box is empty: midspan for the
    // first, a quarter span from the right end for the second.
    double XSetaNova(int tipo) const;

    // Double-click stepping through the quarter points: the step continues from the last
    // double click (0, 1, 2, 3, 4, 3, ...), not from where the arrow was dragged. Returns
    // the new left edge of arrow i.
    double PassoDuploClique(int i);
    int PassoPontual[2] = {0, 0};
    int SentidoPontual[2] = {1, 1};

private:
    double tpp_;
};

// A distance as the boxes show it: one decimal, halves away from zero.
double UmaCasa(double x);

}  // namespace trelvanto
