#pragma once
// The stored layout of a control: property name -> value. Keys are written as the control
// names them and matched without regard to case when read back (older layouts hold them
// in lower case).
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace trelvanto {

using Propriedades = QVariantMap;

// The value stored under `chave` (any letter case), or `padrao` when absent.
QVariant LerPropriedade(const Propriedades& p, const QString& chave, const QVariant& padrao);

}  // namespace trelvanto
