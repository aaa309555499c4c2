#pragma once
// Rules the engine applies that are stated once here, each with the clause it comes from,
// and the physical ranges of the inputs it accepts. Beyond these ranges a value is a slip of
// the keyboard, not a structure: the engine refuses it rather than print a number from it.
//
// Standard library only.
#include <cmath>

namespace trelvanto {

// ---------------------------------------------------------------------------------------
// Physical ranges of the input
// ---------------------------------------------------------------------------------------

// Each dimension a shape uses (a section's b and h, a span, a corbel's or beam end's
// measures), cm: 1 cm to 100 m. An unused dimension is 0.
constexpr double DimensaoMinima = 1.0;
constexpr double DimensaoMaxima = 10000.0;

// Partial factors γf, γc, γs.
constexpr double CoeficienteMinimo = 1.0;
constexpr double CoeficienteMaximo = 3.0;

// Strengths and the steel modulus, MPa: the concrete classes of NBR 6118 8.2.1, the steels
// CA-25 to CA-60 (NBR 7480).
constexpr double FckMinimo = 10.0;
constexpr double FckMaximo = 90.0;
constexpr double FykMinimo = 250.0;
constexpr double FykMaximo = 600.0;
constexpr double ModuloEsMinimo = 100000.0;
constexpr double ModuloEsMaximo = 300000.0;

// Loads and forces (kN, kN/m, kN·m) stay below this in magnitude.
constexpr double EsforcoMaximo = 1e6;

// Fixity of a beam end, percent.
constexpr double EngasteMinimo = 0.0;
constexpr double EngasteMaximo = 100.0;

inline bool NaFaixa(double v, double minimo, double maximo) { return std::isfinite(v) && v >= minimo && v <= maximo; }

// A dimension the shape may leave out (0) or a measure within the range.
inline bool DimensaoAceita(double v) { return v == 0.0 || NaFaixa(v, DimensaoMinima, DimensaoMaxima); }

inline bool EsforcoAceito(double v) { return std::isfinite(v) && std::fabs(v) < EsforcoMaximo; }

}  // namespace trelvanto
