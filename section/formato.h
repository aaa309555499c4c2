#pragma once
// Numbers as the section form and its report show them, in the user's locale: the default
// text of a double and the classic format patterns (0 digit always shown, # digit shown only
// when significant, "," thousands, "." decimal point, % multiplies by 100; any other
// character is shown as it stands).
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

namespace trelvanto {

// Shortest general text of x with up to 15 significant digits and the locale's decimal
// separator, no thousands grouping ("0,5", "210", "1,15").
QString TextoNumero(double x, const QLocale& local = QLocale());

// x formatted with a pattern such as "#,###.0 cm2", "0.00%", "00.00 cm.". Rounds halves away
// from zero on the 15-digit decimal value, as the classic formatter does.
QString FormatarNumero(double x, const QString& padrao, const QLocale& local = QLocale());

// Text typed into a numeric box, read with the locale's separator (a "." is accepted too).
// Empty or unreadable text gives `ok` false and 0.
double LerNumero(const QString& texto, bool* ok = nullptr, const QLocale& local = QLocale());

// The default date text ("17/12/2026" in Brazil) and date-time text of the platform.
QString TextoData(const QDate& d, const QLocale& local = QLocale());
QString TextoDataHora(const QDateTime& dt, const QLocale& local = QLocale());

}  // namespace trelvanto
