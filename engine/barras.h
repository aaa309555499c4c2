#pragma once
// Bars: the bar table, the ten bar roles, a section's bar layout, and the counting and
// rounding helpers the engine and the detailing sheets share.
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
// Bars
// ---------------------------------------------------------------------------------------

// One row of the bar table: diameter (mm), area of one bar (cm²), weight (kg/m).
struct LinhaFerragem {
    double Bitola = 0;
    double Area = 0;
    double Peso = 0;
};
using TabelaFerragem = std::vector<LinhaFerragem>;

// The twelve diameters of a new database, 3.2 to 40 mm.
TabelaFerragem FerragemPadrao();

// The ten bar roles: one diameter (mm) each, and the area of one bar of that role (cm²) as
// `LerAreasBitolas` finds it in the bar table.
struct Bitolas {
    double Ferro1 = 0, Ferro2 = 0, Porta = 0, Estribo = 0, Tirante = 0;
    double Horizontal = 0, Suspensao = 0, Vertical = 0, Costura = 0, Necessario = 0;
    double AreaFerro1 = 0, AreaFerro2 = 0, AreaPorta = 0, AreaEstribo = 0, AreaTirante = 0;
    double AreaHorizontal = 0, AreaSuspensao = 0, AreaVertical = 0, AreaCostura = 0,
           AreaNecessario = 0;
};

// Which roles found no row in the bar table at the last `LerAreasBitolas`.
struct BitolasAusentes {
    bool Ferro1 = false, Ferro2 = false, Porta = false, Estribo = false, Tirante = false;
    bool Horizontal = false, Suspensao = false, Vertical = false, Costura = false,
         Necessario = false;
    bool Alguma() const {
        return Ferro1 || Ferro2 || Porta || Estribo || Tirante || Horizontal || Suspensao ||
               Vertical || Costura || Necessario;
    }
};

// Looks up the area of one bar of every role. A role without a row: `AreaEstribo` and
// `AreaPorta` become 0; `Ferro1` and `Ferro2` lose their diameter and area (a main diameter
// missing from the table is dropped); the other six keep their previous area.
BitolasAusentes LerAreasBitolas(const TabelaFerragem& tabela, Bitolas& bitolas);

// Bar layout of a section (layer 1 the deepest, layer Camadas the nearest the top face as
// entered). Arrays run 0..Camadas; index 0 is not used.
struct DistribuicaoBarras {
    std::int16_t Camadas = 0;
    std::int16_t BarrasPrimeira = 0; // bars of layer 1
    std::int16_t BarrasUltima = 0;   // bars of layer Camadas
    std::int16_t BarrasOutras = 0;   // bars of every layer between
    std::int16_t TotalBarras = 0;
    std::vector<std::int16_t> BarrasCamada;
    std::vector<double> ProfundidadeCamada; // depth below the top face as entered / H
    std::vector<double> AnguloCamada;       // circle: radians from the bar nearest the top
    std::vector<double> AreaCamada;         // cm², steel of each layer after the design
    std::vector<double> DeformacaoCamada;   // per mille at the adopted neutral axis
    std::vector<double> TensaoCamada;       // kgf/cm² at the adopted neutral axis
};


// ---------------------------------------------------------------------------------------
// Numeric helpers shared by the engine and the detailing sheets
// ---------------------------------------------------------------------------------------

// Bars for a fractional count x: the whole part, plus one when the remaining fraction exceeds
// t by more than 1e-9 (so that 3.2 with t = 0.2 stays 3 in doubles).
std::int16_t NumeroBarras(double x, double t);

// x rounded to n decimals, halves away from zero; a whole x, or n ≤ 0, gives the largest whole
// number not above x (Arredonda(2.7, 0) = 2).
double Arredonda(double x, std::int16_t n);

}  // namespace trelvanto
