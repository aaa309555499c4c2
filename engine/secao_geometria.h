#pragma once
// The cross-section as entered and as the solver sees it: dimensions, properties, the
// compression profile and the concrete resultant.
//
// Units inside the flexure and shear design: stresses in kgf/cm² (1 MPa taken as 10 kgf/cm²),
// forces in kgf (1 kN taken as 100 kgf), moments in kgf·cm, lengths in cm, strains in per
// mille. Strains, stresses and the normal force are positive in compression.
//
// Depths used by the solver are measured downward from the compressed face and divided by
// the overall height. The section frame of the geometry has x to the right from the leftmost
// point of the outline and y up from the bottom face; a positive (sagging) moment compresses
// the top face.
//
// Standard library only: no Qt, no database, no drawing. Every function takes what it reads
// and writes as parameters.
#include "engine/materiais.h"

#include <cstdint>
#include <vector>

namespace trelvanto {

// ---------------------------------------------------------------------------------------
// The twelve shapes
// ---------------------------------------------------------------------------------------

// Ten dimensions in cm; each shape reads only the ones it uses.
struct DimensoesSecao {
    double b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0;
    double h1 = 0, h2 = 0, h3 = 0, h4 = 0, h5 = 0;
};

// A cross-section as entered: the shape 0..11 and its dimensions twice, as typed and as
// confirmed by the geometry step.
struct Secao {
    std::int16_t TipoSecaoCalculo = 0;
    DimensoesSecao SecaoEntrada;
    DimensoesSecao SecaoConfirmada;
};

// Results of `PropriedadesSecao`, in the frame of the section as entered.
struct PropriedadesGeometricas {
    double AreaSecao = 0;      // cm²
    double CentroX = 0;        // cm, from the leftmost point of the outline
    double CentroY = 0;        // cm, above the bottom face
    double InerciaSecao = 0;   // cm⁴, about the horizontal axis through the centroid
    double AlturaCalculo = 0;  // cm, overall height
    double LarguraCalculo = 0; // cm (for most shapes the width of the bottom face)
    double LarguraAlma = 0;    // cm, web width for shear
    double LarguraMaxima = 0;  // cm, largest width of shapes 4 to 10 (kept as it was otherwise)
    double AlturaSecao = 0;    // copy of AlturaCalculo read by the rest of the program
    double LarguraSecao = 0;   // copy of LarguraCalculo
};

// One layer of the compression stack: thickness, width at its top and at its bottom, as seen
// from the compressed face downward.
struct CamadaConcreto {
    double Espessura = 0;
    double LarguraTopo = 0;
    double LarguraBase = 0;
};

// The section as the solver sees it: the outline from the compressed face downward. Built once
// per run by `MontaPerfil`; `Invertida` means the bottom face as entered is the compressed one
// (a negative moment), so the layers run from the bottom face up.
struct PerfilSecao {
    std::int16_t TipoSecaoCalculo = 0;
    bool Invertida = false;
    double AlturaSecao = 0; // H, cm
    double AreaSecao = 0;   // cm²
    double CentroY = 0;     // cm, centroid above the face opposite the compressed face
    std::vector<CamadaConcreto> Camadas; // shapes 0..10
    double DiametroExterno = 0;          // shape 11: b1
    double DiametroInterno = 0;          // shape 11: b2 (0 for a solid circle)
};

// Force and moment of the compressed concrete for one neutral-axis depth.
struct ResultanteCompressao {
    double ForcaConcreto = 0;     // compressed area / AreaSecao
    double MomentoConcreto = 0;   // ForcaConcreto · (centroid depth of the compressed area) / H
    double ProfundidadeBloco = 0; // depth of the stress block, cm
};


// ---------------------------------------------------------------------------------------
// Geometry and the concrete resultant
// ---------------------------------------------------------------------------------------

// Area, centroid, second moment and design widths of the confirmed section. Copies
// SecaoConfirmada into SecaoEntrada first and stores the derived b4 of shapes 9 and 10 there.
// A shape outside 0..11 only copies AlturaCalculo/LarguraCalculo into AlturaSecao/LarguraSecao.
void PropriedadesSecao(Secao& secao, PropriedadesGeometricas& props);

// The compression profile of a shape; `invertida` turns it over (bottom face compressed).
PerfilSecao MontaPerfil(std::int16_t tipo, const DimensoesSecao& dims, bool invertida = false);

// Concrete block of 0.85·fcd down to 0.8·ξ·H (the whole section once ξ > 1.25), NBR 6118
// 17.2.2: relative force and moment about the compressed face.
ResultanteCompressao ResultanteConcreto(const PerfilSecao& perfil, double xi);

// Relative block depth r at ξ: 1 when ξ > 1.25, else 0.8·ξ, kept within 0..1.
double RazaoBloco(double xi);

// NBR 6118 17.2.2 e: whether the compressed zone, from the compressed face down to
// `profundidade` cm (the neutral axis, or the whole height), narrows toward the compressed
// face somewhere: its width, measured parallel to the neutral axis, grows with the depth within
// a layer or from one layer to the next. A circle's zone always narrows.
bool ZonaComprimidaEstreita(const PerfilSecao& perfil, double profundidade);

}  // namespace trelvanto
