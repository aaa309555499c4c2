/*
 * Reads and writes the user's settings as text through a short-lived QSettings in each call, so
 * callers share state only through the store. Flags are read as text and then interpreted by
 * TextoComoFlag.
 */
#include "shell/configuracoes.h"

#include <QSettings>

namespace trelvanto {

namespace {
QString Nome(const QString& secao, const QString& chave) { return secao + u'/' + chave; }
}  // namespace

QString LerConfiguracao(const QString& secao, const QString& chave, const QString& padrao) {
    QSettings s;
    const QVariant v = s.value(Nome(secao, chave));
    // A stored empty text is returned as it is; only a missing key gives `padrao`.
    return v.isValid() ? v.toString() : padrao;
}

void GravarConfiguracao(const QString& secao, const QString& chave, const QString& valor) {
    QSettings s;
    s.setValue(Nome(secao, chave), valor);
}

bool ExisteConfiguracao(const QString& secao, const QString& chave) {
    QSettings s;
    return s.contains(Nome(secao, chave));
}

bool TextoComoFlag(const QString& texto, bool* reconhecido) {
    const QString t = texto.trimmed();
    bool ok = true;
    bool valor = false;
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) {
        valor = true;
    } else if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) {
        valor = false;
    } else {
        // "-1" reads as on and "0" as off, both recognised; "abc" or empty text clears `ok`, so it
        // is off and unrecognised.
        const double n = t.toDouble(&ok);
        valor = ok && n != 0.0;
    }
    if (reconhecido) *reconhecido = ok;
    return valor;
}

bool LerFlagConfiguracao(const QString& secao, const QString& chave, bool padrao) {
    QSettings s;
    const QVariant v = s.value(Nome(secao, chave));
    // `padrao` covers only a missing key: stored text that is no flag gives false even when
    // `padrao` is true.
    if (!v.isValid()) return padrao;
    return TextoComoFlag(v.toString());
}

}  // namespace trelvanto
