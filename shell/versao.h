#pragma once
// The program's version and the comparison the update check makes with it.
#include <QString>

namespace trelvanto {

// The running version as the build knows it (CMake's project version).
QString VersaoDoPrograma();

// major "." minor "." revision, each a plain decimal number without leading zeros; parts
// missing from `versao` count as 0. Empty when `versao` does not start with a number.
QString NormalizarVersao(const QString& versao);

// Whether `nova` names a later version than `atual`, comparing number by number
// (2.0.10 is later than 2.0.9). A `nova` that is empty or not a version is never later.
bool VersaoMaisNova(const QString& nova, const QString& atual);

}  // namespace trelvanto
