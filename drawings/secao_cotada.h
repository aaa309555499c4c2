#pragma once
// The confirmed cross-section drawn dimensioned and hatched, with the cross at its centroid.
// All sizes of the dimensions follow one drawing unit u = √(area of the outline's extents)/20,
// so a 15 cm section and a 3 m one look alike on screen.
#include "drawings/secao_contorno.h"
#include "drawings/secao_servicos.h"

namespace trelvanto {

struct SecaoCotada {
    double UnidadeDesenho = 1;      // u; a shape out of range keeps the previous one
    CadHandle EstiloCotaAtual = 0;  // the dimension style "Secao" of the drawing
    CadHandle UltimaEntidade = 0;   // the last dimension, at the end the hatch
    CadHandle Hachura = 0;
    ContornoSecao Contorno;
    MarcaCruz Cruz;                 // the centroid cross (drawn anew)
    EstadoDesenho Desenho;
};

// Sizes, arrows, colours and text of a dimension style from the drawing unit u.
void EstiloCotas(CadHandle estilo, double u, int idEstiloTexto);

// Rebuilds `dwg` from nothing: outline, dimensions, hatch "ANSI31" and the centroid cross at
// (centroX, centroY); then shows the whole drawing in `janela` (0: no window).
void DesenharSecaoCotada(CadHandle dwg, CadHandle janela, std::int16_t tipo, const DimensoesSecao& confirmada,
                         double centroX, double centroY, SecaoCotada& s);

}  // namespace trelvanto
