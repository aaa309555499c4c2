#pragma once
// Texts of the section form and its report that the foundation's number helpers
// (foundation/numeros.h: FormatarNumero, LerNumero, TextoNumero) do not give: the default
// text of a double in the user's locale, and the date texts (day first on every machine).
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>

namespace trelvanto {

// Shortest general text of x with up to 15 significant digits and the locale's decimal
// separator, no thousands grouping ("0,5", "210", "1,15").
QString TextoGeral(double x, const QLocale& local = QLocale());

// The date text, "17/12/2026" (dd/mm/yyyy whatever the locale), and the date-time text.
QString TextoData(const QDate& d, const QLocale& local = QLocale());
QString TextoDataHora(const QDateTime& dt, const QLocale& local = QLocale());

}  // namespace trelvanto
