#pragma once
// Materials and the design values of a run, and the engine's shared constants.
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
#include <cstdint>

namespace trelvanto {

// π as the program has always written it (thirteen decimals, not the library constant), so
// that areas and bar diameters agree with those printed by earlier versions.
constexpr double PiSecao = 3.1415926535897;

// The neutral-axis depth that stands for "whole section compressed" (+) or "whole section in
// tension" (−).
constexpr double XiInfinito = 9.999999e37;

// Every neutral-axis search gives up after this many steps and reports "no solution".
constexpr int MaximoPassosBusca = 10000;

// ---------------------------------------------------------------------------------------
// Materials and design strengths
// ---------------------------------------------------------------------------------------

struct Materiais {
    double Fck = 25.0;          // MPa, characteristic concrete strength
    double Fyk = 500.0;         // MPa, characteristic yield strength of the steel
    double GamaE = 1.4;         // partial factor on the actions
    double GamaC = 1.4;         // partial factor on concrete
    double GamaS = 1.15;        // partial factor on steel
    double ModuloEs = 210000.0; // MPa, elastic modulus of the steel
    double ModuloEc = 25000.0;  // MPa, kept with the design, used by no calculation
    double Cobrimento = 3.0;    // cm, from a longitudinal bar's axis to the nearest face
};

// The design values of one run (a beam run or a section run), derived from `Materiais` and the
// section. Filled by `PreparaResistencias`; the geometry ratios refer to the compressed face of
// the section profile it was given.
struct ResistenciasCalculo {
    double FckKgf = 0;     // 10·Fck, kgf/cm²
    double FykKgf = 0;     // 10·Fyk, kgf/cm²
    double EsKgf = 0;      // 10·ModuloEs, kgf/cm²
    double Fcd = 0;        // FckKgf / GamaC
    double SigmaCd = 0;    // 0.85·Fcd, stress of the rectangular block (NBR 6118 17.2.2)
    bool BlocoReduzido = false;  // SigmaCd already 0.9 of that (a zone narrowing, 17.2.2 e)
    double Fyd = 0;        // FykKgf / GamaS, not capped
    double Fywd = 0;       // stirrup steel: Fyd, at most 4350 kgf/cm² (NBR 6118 17.4.2.2)
    double EpsYd = 0;      // yield strain, per mille
    double TensaoAco2 = 0; // steel stress at 2 per mille
    double TauC0 = 0;      // 0.6·fctd = 0.9·(1.4/γc)·fck^(2/3), fck in MPa, result in kgf/cm²
    double RhoSwMin = 0;   // 0.2·fctm/fywk, minimum stirrup ratio (NBR 6118 17.4.1.1.1)
    double TauRd2 = 0;     // strut limit 0.27·αv2·fcd, kgf/cm² (NBR 6118 17.4.2.2, model I)
    double RelCobrimento = 0;      // δ = Cobrimento / AlturaSecao
    double ProfundidadeCentro = 0; // depth of the centroid below the compressed face / H
    double BracoInferior = 0;      // centroid to the row at 1 − δ, / H
    double BracoSuperior = 0;      // centroid to the row at δ, / H
    double XiLim = 0;              // limit neutral-axis depth (3.5‰ at the face, εyd in the row;
                                   // a beam's at most 0.45·d, NBR 6118 14.6.4.3)
    double ForcaConcretoLim = 0;   // relative concrete force at XiLim
    double MomentoConcretoLim = 0; // relative concrete moment at XiLim
    double Tolerancia = 1e-7;      // search tolerance: 1e-4 beam run, 1e-7 section run
};

constexpr double ToleranciaViga = 1e-4;
constexpr double ToleranciaSecao = 1e-7;

}  // namespace trelvanto
