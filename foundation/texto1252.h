#pragma once
// Windows-1252 text: the language files, the error log and the tips file are single-byte
// files in this code page. Our own table, so the result never depends on how Qt was built.
#include <QByteArray>
#include <QString>

namespace trelvanto {

// Every byte maps to one character (0x80 is the euro sign; the five bytes the code page
// leaves undefined map to the control characters of the same number, as Windows does).
QString DeWindows1252(const QByteArray& bytes);
// Characters the code page cannot hold become '?'.
QByteArray ParaWindows1252(const QString& texto);

}  // namespace trelvanto
