#include "foundation/idioma.h"

#include "foundation/ambiente.h"
#include "foundation/texto1252.h"

#include <QFile>

namespace trelvanto {

namespace {
// The platform's INI reader was called with a buffer of 1400 characters, so a value never
// came back longer than 1399; translations depend on that cut.
constexpr qsizetype kMaxValor = 1399;
BarraStatus* g_barra = nullptr;

QString tirarAspas(QStringView v) {
    v = v.trimmed();
    if (v.size() >= 2) {
        const QChar a = v.front(), b = v.back();
        if ((a == u'"' && b == u'"') || (a == u'\'' && b == u'\'')) v = v.mid(1, v.size() - 2);
    }
    return v.toString();
}
}  // namespace

QString LerIdioma(const QString& secao, const QString& chave, const QString& arquivo) {
    // Read afresh at every call: the options dialog may have copied another language over
    // the file, and a translator edits it while the program runs.
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QString texto = DeWindows1252(f.readAll());
    const QStringView alvoSecao = QStringView(secao).trimmed();
    const QStringView alvoChave = QStringView(chave).trimmed();
    bool naSecao = false;
    for (QStringView linha : QStringView(texto).split(u'\n')) {
        if (linha.endsWith(u'\r')) linha.chop(1);
        const QStringView t = linha.trimmed();
        if (t.startsWith(u'[')) {
            qsizetype fim = t.indexOf(u']');
            if (fim < 0) fim = t.size();
            naSecao = t.mid(1, fim - 1).trimmed().compare(alvoSecao, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!naSecao) continue;
        const qsizetype eq = t.indexOf(u'=');
        if (eq <= 0) continue;
        if (t.left(eq).trimmed().compare(alvoChave, Qt::CaseInsensitive) != 0) continue;
        // ',' '%' and ';' are plain characters of the value here (QSettings would split or cut).
        return tirarAspas(t.mid(eq + 1)).left(kMaxValor);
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
    // One pass, so a value that itself holds "%x" (a name typed by the user) stays as typed.
    QString t;
    t.reserve(texto.size() + v.size() + x.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto[i] == u'%' && i + 1 < texto.size() && (texto[i + 1] == u'v' || texto[i + 1] == u'x')) {
            t += texto[i + 1] == u'v' ? v : x;
            ++i;
        } else {
            t += texto[i];
        }
    }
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
