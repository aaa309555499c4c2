#pragma once
// The confirmed cross-section drawn dimensioned and hatched, with the cross at its centroid.
// All sizes of the dimensions follow one drawing unit u = √(area of the outline's extents)/20,
// so a 15 cm section and a 3 m one look alike on screen.
#include "drawings/secao_contorno.h"
#include "foundation/desenho/desenho.h"

namespace trelvanto {

// What the drawing made besides the shared drawing state (UnidadeDesenho, EstiloCotaAtual,
// UltimaEntidade, LinhasCruz of EstadoDesenho).
struct SecaoCotada {
    CadHandle Hachura = 0;
    ContornoSecao Contorno;
};

// Sizes, arrows, colours and text of a dimension style from the drawing unit u.
void EstiloCotas(CadHandle estilo, double u, int idEstiloTexto);

// Rebuilds `dwg` from nothing: outline, dimensions, hatch "ANSI31" and the centroid cross at
// (e.CentroX, e.CentroY), which the caller has set with both LinhasCruz handles at 0; then
// shows the whole drawing in `janela` (0: no window). The drawing unit goes to
// e.UnidadeDesenho (a shape out of range keeps the previous one). The cover (cm) and the main
// bar (mm) size the drawing's multiline styles.
void DesenharSecaoCotada(EstadoDesenho& e, CadHandle dwg, CadHandle janela, std::int16_t tipo,
                         const DimensoesSecao& confirmada, double cobrimento, double ferro1, SecaoCotada& s);

}  // namespace trelvanto
