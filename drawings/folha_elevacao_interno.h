#pragma once
// The element elevation's drawing helpers, shared by the sheet (outline, axes) and the
// supports of its two ends.
#include "drawings/folha_elevacao.h"

#include <initializer_list>
#include <vector>

namespace trelvanto::elevacao {

// The sheet being drawn: its document, the drawing state and what it drew so far.
struct Tracado {
    EstadoDesenho& estado;
    CadHandle dwg = 0;
    FolhaElevacao& f;
    // The hidden edges (layer 10), broken where a dimension's text stands on them once the
    // whole sheet is drawn.
    std::vector<CadHandle> ocultas;

    CadHandle Linha(double x1, double y1, double x2, double y2);
    CadHandle Polilinha(std::initializer_list<cad::Ponto> pontos, bool fechada = false);
    // A dimension of kind 1 (horizontal), 2 (vertical) or 3 (aligned): p0 and p1 measured,
    // p2 on the dimension line.
    CadHandle Cota(int tipo, cad::Ponto p0, cad::Ponto p1, cad::Ponto p2);
};

// The supports of both ends (corbels, seats, column tops), left end first; the left end's
// dimensions in style "Secao". Leaves layer 1 current.
void DesenharConsolosElevacao(Tracado& t, const EntradaFolhaElevacao& e);

}  // namespace trelvanto::elevacao
