#include "shell/versao.h"

#include <QStringList>
#include <array>
#include <optional>

#ifndef TRELVANTO_VERSION
#error "TRELVANTO_VERSION must come from the build (CMake project VERSION)"
#endif

namespace trelvanto {

namespace {
// Up to three numbers; std::nullopt when a part is not a plain non-negative number.
std::optional<std::array<unsigned long long, 3>> Partes(const QString& versao) {
    const QString t = versao.trimmed();
    if (t.isEmpty()) return std::nullopt;
    const QStringList p = t.split(u'.');
    if (p.size() > 3) return std::nullopt;
    std::array<unsigned long long, 3> r{0, 0, 0};
    for (int i = 0; i < p.size(); ++i) {
        const QString s = p[i].trimmed();
        if (s.isEmpty()) return std::nullopt;
        for (QChar c : s)
            if (!c.isDigit() || c.unicode() > 127) return std::nullopt;
        bool ok = false;
        r[i] = s.toULongLong(&ok);
        if (!ok) return std::nullopt;
    }
    return r;
}
}  // namespace

QString VersaoDoPrograma() { return NormalizarVersao(QStringLiteral(TRELVANTO_VERSION)); }

QString NormalizarVersao(const QString& versao) {
    const auto p = Partes(versao);
    if (!p) return {};
    return QStringLiteral("%1.%2.%3").arg((*p)[0]).arg((*p)[1]).arg((*p)[2]);
}

bool VersaoMaisNova(const QString& nova, const QString& atual) {
    const auto n = Partes(nova);
    if (!n) return false;
    const auto a = Partes(atual);
    if (!a) return false;
    return *n > *a;
}

}  // namespace trelvanto
