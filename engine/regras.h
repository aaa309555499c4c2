#pragma once
// The design rules the program applies, one named constant or function each, so that the
// solver, the section form and its report read the same number from one place. Units are
// those of the rest of the engine (MPa for the material values the user types, cm and cm²
// for the section) unless a name says otherwise.
//
// Standard library only.
#include "engine/regras_nbr6118.h"
#include "engine/secao_projeto.h"

#include <cmath>
#include <cstdint>

namespace trelvanto {

// ---- Materials --------------------------------------------------------------------------

// NBR 6118 8.2.5: mean tensile strength of concrete, fck <= 50 MPa.
inline double FctmMPa(double fckMPa) { return 0.3 * std::pow(fckMPa, 2.0 / 3.0); }

// NBR 6118 8.2.2: reinforced concrete weighs 25 kN/m³, that is 0.0025 kN/m per cm² of section.
inline constexpr double PesoProprioKNmPorCm2 = 0.0025;
// Self-weight of a member of section Ac (cm²) in kN/m.
inline double PesoProprioKNm(double areaCm2) { return areaCm2 * PesoProprioKNmPorCm2; }

// NBR 6118 11.7.1: partial factor on the actions, ultimate normal combinations.
inline constexpr double GamaFReferencia = 1.4;
// NBR 6118 12.4.1: partial factors on concrete and steel, normal combinations.
inline constexpr double GamaCReferencia = 1.4;
inline constexpr double GamaSReferencia = 1.15;
// NBR 6118 8.3.5: elastic modulus of passive reinforcement, MPa.
inline constexpr double ModuloEsReferenciaMPa = 210000.0;
// Modulus of the concrete kept with a new design (used by no calculation), MPa.
inline constexpr double ModuloEcReferenciaMPa = 25000.0;
// Distance from a bar's axis to the nearest face a new design starts with, cm (the program's
// own reference, to be checked against the cover the environment class asks, NBR 6118 7.4.7).
inline constexpr double CobrimentoReferenciaCm = 3.0;

// ---- Longitudinal steel -----------------------------------------------------------------

// NBR 6118 17.3.5.2.1: minimum longitudinal steel of a beam, 0.15 % of Ac (usual concretes).
inline constexpr double TaxaMinimaViga = 0.0015;
// NBR 6118 17.3.5.2.1: the moment the minimum flexural steel is designed for, kN·cm:
// Md,min = 0.8·W0·fctk,sup, fctk,sup = 1.3·fctm, W0 (cm³) of the face in tension.
inline double MomentoMinimoFlexaoKNcm(double w0Cm3, double fckMPa) {
    return FatorMomentoMinimoFlexao * w0Cm3 * FatorFctkSup * FctmMPa(fckMPa) / 10.0;
}

// NBR 6118 17.3.5.3.1: minimum longitudinal steel of a column, at least 0.4 % of Ac.
inline constexpr double TaxaMinimaPilar = 0.004;

// NBR 6118 17.3.5.2.4: tension plus compression steel at most 4 % of Ac.
inline constexpr double TaxaMaximaArmadura = 0.04;
// The ratio at which the program refuses a design outright: NBR 6118 17.3.5.3.2 allows 8 %
// of Ac where bars are lapped, so a section designed above 6 % leaves no room for its laps.
inline constexpr double TaxaRecusaArmadura = 0.06;

// NBR 6118 17.3.5.2.4: the area As (cm²) passes the maximum on a section of area Ac (cm²).
inline bool AreaAcimaDaMaxima(double areaAcoCm2, double areaSecaoCm2) {
    return areaAcoCm2 > TaxaMaximaArmadura * areaSecaoCm2;
}

// The minimum steel (NBR 6118 17.3.5.2.1 / 17.3.5.3.1) governs over the designed area.
inline bool MinimaGoverna(double areaCalculoCm2, double areaMinimaCm2) {
    return areaMinimaCm2 > areaCalculoCm2;
}
// The area to detail: the designed one, or the minimum when that governs.
inline double AreaAdotadaCm2(double areaCalculoCm2, double areaMinimaCm2) {
    return MinimaGoverna(areaCalculoCm2, areaMinimaCm2) ? areaMinimaCm2 : areaCalculoCm2;
}

// Where a designed ratio As/Ac stands against the limits above. A negative ratio is the
// solver's "no equilibrium found".
inline ClasseTaxa ClassificaTaxa(double taxa) {
    if (taxa < 0) return ClasseTaxa::SemSolucao;
    if (taxa >= TaxaRecusaArmadura) return ClasseTaxa::AcimaDeSeis;
    if (taxa > TaxaMaximaArmadura) return ClasseTaxa::EntreQuatroESeis;
    return ClasseTaxa::AteQuatro;
}

// Diameter (cm) of each of `barras` equal bars that together have the area As (cm²).
inline double DiametroBarraCm(double areaCm2, double barras) {
    return std::sqrt(4.0 * areaCm2 / barras / PiSecao);
}

// ---- Section --------------------------------------------------------------------------

// Both bar rows lie inside the section, the tensioned one below the compressed one, only
// while the cover (axis of the bar to the face) is under half the section height.
inline bool CobrimentoCabeNaAltura(double cobrimentoCm, double alturaCm) {
    return 2.0 * cobrimentoCm < alturaCm;
}

}  // namespace trelvanto
