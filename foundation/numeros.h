#pragma once
// Number helpers shared by every window: whole-number conversion with halves to even,
// the number patterns ("0.00", "#.##", "##,##0.0", "0.0%") in the user's separators, and
// reading a typed number with the user's locale.
#include <QLocale>
#include <QString>
#include <optional>

namespace trelvanto {

// The nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// Conversions of measured values to whole numbers use this, never qRound (halves up).
qint64 InteiroPar(double x);

// Integer division as the record forms lay out their controls: both operands are first
// made whole (InteiroPar), then the fraction of the quotient is dropped (towards zero).
// A divisor that becomes 0 gives 0.
qint64 DivisaoInteira(double dividendo, double divisor);

// `valor` written with a number pattern: '0' a digit always shown, '#' a digit shown only
// when significant, '.' the decimal separator and ',' (between the whole-part digits) the
// thousands separator of `local`, a '%' multiplies by 100 and is shown. Other characters
// before or after the digits are copied. The value is rounded to the pattern's decimals,
// halves away from zero, on its 15-digit decimal form (so 1.005 shows as 1.01, the way a
// printed table reads). When the pattern has a decimal point the separator is always shown
// ("#.##": 12 -> "12,"), and a value below 1 shows no digit before it unless the pattern
// asks for one with '0' (",25"). A value that rounds to zero carries no minus sign.
QString FormatarNumero(double valor, const QString& padrao, const QLocale& local = QLocale());

// The decimal separator of the user's locale (a comma in Brazil, a point in English).
QChar SeparadorDecimal(const QLocale& local = QLocale());

// Reads a number typed by the user: an optional leading minus, digits, and at most one
// decimal separator of `local`; blanks around it are dropped. Anything else (a thousands
// separator, a second separator, letters, a blank text) gives no value, so a pasted
// "1.250,5" is refused instead of being misread as 1.25.
std::optional<double> LerNumero(const QString& texto, const QLocale& local = QLocale());

// `valor` as the number boxes show it: the user's decimal separator, no thousands
// separator, at most `casas` decimals with trailing zeros dropped.
QString TextoNumero(double valor, int casas = 6, const QLocale& local = QLocale());

}  // namespace trelvanto
