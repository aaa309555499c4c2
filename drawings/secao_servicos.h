#pragma once
// The drawing set-up and small services the section drawings use: the text style, the
// dashed line type, the numbered layers and the dimension styles of a freshly purged
// drawing; selecting a layer by number; the whole-number area of a drawing's extents; the
// centroid cross; linear interpolation along a sloping face.
#include "platform/cad/cad.h"

#include <cstdint>

namespace trelvanto {

struct EstadoDesenho {
    int IdEstiloTexto = 0;  // engine id of the text style "Texto" of the drawing last prepared
};

// Text style "Texto", line type "dashed", the nine layers, the dimension styles "Secao" and
// "Elemento". Callers purge the drawing first.
void PrepararSecao(CadHandle dwg, EstadoDesenho& estado);
// Makes layer n (1 to 10) current with its line type; any other n does nothing.
void CamadaSecao(int n, CadHandle dwg);
// Brings the drawing up to date, rounds its extents to whole units (halves to even) and
// returns (right − left) × (top − bottom); 0 when it does not fit in 32 bits.
std::int32_t AreaExtensoes(CadHandle dwg);
// The value at a of the straight line from A at a = 0 to B at a = s; A when s is 0.
double Interpola(double a, double s, double A, double B);

// The centroid cross of the section drawing: two lines 2u long through the centroid, in
// colour 242; a second call takes them away.
struct MarcaCruz {
    CadHandle LinhasCruz[2] = {0, 0};  // vertical, horizontal; 0 when no cross
    double CentroX = 0, CentroY = 0;   // cm
    double UnidadeDesenho = 1;         // u
};
void AlternarCruz(CadHandle dwg, MarcaCruz& m);

}  // namespace trelvanto
