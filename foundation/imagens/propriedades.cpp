/*
 * Scans the map's entries because QMap lookup is case-sensitive; the first match in key order
 * wins.
 */
#include "foundation/imagens/propriedades.h"

namespace trelvanto {

QVariant LerPropriedade(const Propriedades& p, const QString& chave, const QVariant& padrao) {
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        if (it.key().compare(chave, Qt::CaseInsensitive) == 0) return it.value();
    return padrao;
}

}  // namespace trelvanto
