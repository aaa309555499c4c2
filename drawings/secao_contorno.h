#pragma once
// The concrete outline of any of the twelve section shapes, drawn into a CAD drawing in the
// section frame: one unit = 1 cm, y up from the bottom face, x = 0 at the left end of the
// widest level (shapes 4 to 10 symmetric about x = W/2; the circle centred at (b1/2, b1/2)).
// The outline itself comes from the shape catalogue (engine/catalogo_secoes.h). It is the one
// source of the section's geometry on screen: the dimensioned drawing and the bar drawings
// place everything in this frame.
#include "engine/materiais.h"
#include "platform/cad/cad.h"

namespace trelvanto {

struct ContornoSecao {
    CadHandle ContornoExterno = 0;  // the outer outline (every shape)
    CadHandle ContornoInterno = 0;  // the hole: shape 1, and shape 11 when b2 ≠ 0
    double LarguraContorno = 0;     // W, the widest level of shapes 4 to 10
    double LarguraInternaBase = 0;  // shape 9: trough width at h1; shape 10: notch at h1
    double LarguraInternaTopo = 0;  // shape 9: trough width at h1 + h2
    double AlturaContorno = 0;      // shape 9: h1 + h2 + h3
    bool TemInterno = false;        // the last outline drawn has a hole (ContornoInterno)
};

// Draws the outline on the drawing's current layer and sets the outputs its shape sets (the
// others keep their values). A shape outside 0..11, or a trough or inverted trough whose
// auxiliary widths would divide by a zero height, draws nothing and changes nothing; the
// result says whether anything was drawn.
bool DesenhaContornoSecao(CadHandle dwg, std::int16_t tipo, const DimensoesSecao& s, ContornoSecao& c);

}  // namespace trelvanto
