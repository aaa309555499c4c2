#pragma once
// The rules of the bar table `Ferragem`, without widgets: reading what the user typed into the
// three boxes, finding a diameter, and whether a stored beam, section design or defaults row
// still uses a diameter. Diameters always compare as numbers within a small tolerance, never
// as text in the user's number format.
#include "foundation/banco/banco.h"

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

namespace trelvanto {

// Two diameters (mm) are the same bar when they differ by less than this.
inline constexpr double ToleranciaBitolaMm = 1e-6;
bool MesmaBitola(double a, double b);

// A number typed into one of the three boxes: a point or a comma is the decimal separator
// (the key filter turns either into the user's, and a paste may bring either); blanks around
// it are dropped. Nothing when the text is not one number.
std::optional<double> LerValorFerro(const QString& texto, const QLocale& local = QLocale());

// What PodeGravar refuses, in its order of tests.
enum class RecusaFerro : std::int16_t {
    Nenhuma,
    FaltaBitola,      // the diameter box is empty or blank
    BitolaInvalida,   // not a number above 0
    FaltaArea,        // not a number
    AreaInvalida,     // not above 0
    FaltaPeso,
    PesoInvalido,
};
struct ValoresFerro {
    double Bitola = 0;  // mm
    double Area = 0;    // cm2 of one bar
    double Peso = 0;    // kg/m
};
struct ValidacaoFerro {
    RecusaFerro Recusa = RecusaFerro::Nenhuma;
    ValoresFerro Valores;
};
ValidacaoFerro ValidarFerro(const QString& bitola, const QString& area, const QString& peso,
                            const QLocale& local = QLocale());

// The CodigoFerro of a row of Ferragem with that diameter, other than `exceto`.
std::optional<std::int64_t> CodigoDaBitola(Banco& b, double bitola, std::int64_t exceto = 0);

// Whether any beam (Viga), section design (Direto) or defaults row (PadraoViga,
// PadraoDireto) uses the diameter in one of its bar fields. The diameter is a bound value.
bool BitolaEmUso(Banco& b, double bitola);

}  // namespace trelvanto
