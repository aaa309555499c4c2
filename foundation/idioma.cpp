#include "foundation/idioma.h"

#include "foundation/ambiente.h"

#include <QFile>
#include <QStringDecoder>

namespace trelvanto {

namespace {
constexpr int kMaxValor = 1399;
BarraStatus* g_barra = nullptr;

QString tirarAspas(QString v) {
    v = v.trimmed();
    if (v.size() >= 2) {
        const QChar a = v.front(), b = v.back();
        if ((a == u'"' && b == u'"') || (a == u'\'' && b == u'\'')) v = v.mid(1, v.size() - 2);
    }
    return v;
}
}  // namespace

QString LerIdioma(const QString& secao, const QString& chave, const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringDecoder dec("windows-1252");
    const QString texto = dec.decode(f.readAll());
    bool naSecao = false;
    for (QStringView linha : QStringView(texto).split(u'\n')) {
        if (linha.endsWith(u'\r')) linha.chop(1);
        const QStringView t = linha.trimmed();
        if (t.startsWith(u'[')) {
            const qsizetype fim = t.indexOf(u']');
            naSecao = fim > 0 && t.mid(1, fim - 1).trimmed().compare(secao, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!naSecao || t.isEmpty() || t.startsWith(u';')) continue;
        const qsizetype eq = linha.indexOf(u'=');
        if (eq < 0) continue;
        if (linha.left(eq).trimmed().compare(chave, Qt::CaseInsensitive) != 0) continue;
        return tirarAspas(linha.mid(eq + 1).toString()).left(kMaxValor);
    }
    return {};
}

QString LerIdioma(const QString& secao, const QString& chave) {
    return LerIdioma(secao, chave, ambiente().ArquivoIdioma);
}

QString AplicarQuebras(const QString& texto) {
    QString t = texto;
    return t.replace(QStringLiteral("/013"), QStringLiteral("\r\n"));
}

QString SubstituirValores(const QString& texto, const QString& v, const QString& x) {
    QString t = texto;
    t.replace(QStringLiteral("%v"), v);
    t.replace(QStringLiteral("%x"), x);
    return t;
}

void DefinirBarraStatus(BarraStatus* barra) { g_barra = barra; }

void MensagemStatus(const QString& texto) {
    const QString t = texto.isEmpty() ? LerIdioma(QStringLiteral("Messages"), QStringLiteral("146")) : texto;
    if (g_barra) g_barra->escrever(0, t);
}

void TextoStatus(const QString& texto) {
    if (g_barra) g_barra->escrever(1, texto);
}

}  // namespace trelvanto
