#include "section/formato.h"

#include <cmath>
#include <cstdio>

namespace trelvanto {

QString TextoNumero(double x, const QLocale& local) {
    if (!std::isfinite(x)) return QString::number(x);
    if (x == 0) return QStringLiteral("0");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15G", x);
    QString s = QString::fromLatin1(buf);
    // "%G" keeps trailing zeros of the mantissa only with '#'; without it they are gone, but
    // the exponent needs the classic spelling "1E+16".
    const int e = s.indexOf(u'E');
    if (e >= 0) {
        QString mant = s.left(e), expo = s.mid(e + 1);
        const QChar sinal = expo.at(0);
        expo = expo.mid(1);
        while (expo.size() > 2 && expo.startsWith(u'0')) expo.remove(0, 1);
        s = mant + u'E' + sinal + expo;
    }
    s.replace(u'.', local.decimalPoint());
    return s;
}

namespace {

// The decimal digits of |x| rounded (halves away from zero) to `decimais` places, taken from
// its 15-significant-digit decimal value: the whole part and the fraction as digit strings.
void Digitos(double x, int decimais, QString& inteiro, QString& fracao) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(x));  // 15 significant digits
    QString s = QString::fromLatin1(buf);
    const int e = s.indexOf(u'e');
    const int expo = s.mid(e + 1).toInt();
    QString dig = s.left(e);
    dig.remove(u'.');  // 15 digits, the first with weight 10^expo
    // Place the digits on a fixed grid: position of the decimal point = expo + 1.
    int ponto = expo + 1;
    if (ponto <= 0) {
        dig = QString(-ponto, u'0') + dig;
        ponto = 0;
    }
    while (dig.size() < ponto + decimais + 1) dig += u'0';
    // Round at `decimais` places.
    const int corte = ponto + decimais;
    const bool sobe = dig.at(corte).digitValue() >= 5;
    dig.truncate(corte);
    if (sobe) {
        int i = dig.size() - 1;
        for (; i >= 0; --i) {
            if (dig.at(i) == u'9') {
                dig[i] = u'0';
            } else {
                dig[i] = QChar(dig.at(i).unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            dig.prepend(u'1');
            ++ponto;
        }
    }
    inteiro = dig.left(ponto);
    fracao = dig.mid(ponto);
    while (inteiro.size() > 1 && inteiro.startsWith(u'0')) inteiro.remove(0, 1);
    if (inteiro == QStringLiteral("0")) inteiro.clear();
}

bool Marcador(QChar c) { return c == u'#' || c == u'0' || c == u'.' || c == u','; }

}  // namespace

QString FormatarNumero(double x, const QString& padrao, const QLocale& local) {
    // Split the pattern into literal prefix, number part and literal suffix.
    int ini = 0;
    while (ini < padrao.size() && padrao.at(ini) != u'#' && padrao.at(ini) != u'0' &&
           padrao.at(ini) != u'.')
        ++ini;
    int fim = ini;
    while (fim < padrao.size() && Marcador(padrao.at(fim))) ++fim;
    const QString prefixo = padrao.left(ini);
    const QString numero = padrao.mid(ini, fim - ini);
    const QString sufixo = padrao.mid(fim);
    if (padrao.contains(u'%')) x *= 100.0;

    const int p = numero.indexOf(u'.');
    const QString parteInteira = p >= 0 ? numero.left(p) : numero;
    const QString parteDecimal = p >= 0 ? numero.mid(p + 1).remove(u',') : QString();
    const bool agrupar = parteInteira.contains(u',');
    const int minimoInteiro = int(parteInteira.count(u'0'));
    const int decimais = int(parteDecimal.size());

    QString inteiro, fracao;
    Digitos(x, decimais, inteiro, fracao);
    while (inteiro.size() < minimoInteiro) inteiro.prepend(u'0');
    if (agrupar && inteiro.size() > 3) {
        QString g;
        for (int i = 0; i < inteiro.size(); ++i) {
            if (i > 0 && (inteiro.size() - i) % 3 == 0) g += local.groupSeparator();
            g += inteiro.at(i);
        }
        inteiro = g;
    }
    // Optional decimals ('#') drop their trailing zeros; required ones ('0') stay.
    int obrigatorias = 0;
    for (int i = 0; i < parteDecimal.size(); ++i)
        if (parteDecimal.at(i) == u'0') obrigatorias = i + 1;
    while (fracao.size() > obrigatorias && fracao.endsWith(u'0')) fracao.chop(1);

    QString corpo = inteiro;
    if (p >= 0) corpo += local.decimalPoint() + fracao;
    bool zero = true;
    for (QChar c : inteiro + fracao)
        if (c.isDigit() && c != u'0') zero = false;
    const QString sinal = (x < 0 && !zero) ? QStringLiteral("-") : QString();
    return sinal + prefixo + corpo + sufixo;
}

double LerNumero(const QString& texto, bool* ok, const QLocale& local) {
    QString t = texto.trimmed();
    bool bom = false;
    double v = 0;
    if (!t.isEmpty()) {
        // The key filter writes the locale's separator; a pasted "." is read as well.
        t.replace(u'.', local.decimalPoint());
        t.replace(u',', local.decimalPoint());
        QLocale sem = local;
        sem.setNumberOptions(QLocale::RejectGroupSeparator);
        v = sem.toDouble(t, &bom);
        if (!bom || !std::isfinite(v)) {
            bom = false;
            v = 0;
        }
    }
    if (ok) *ok = bom;
    return v;
}

QString TextoData(const QDate& d, const QLocale& local) {
    QString f = local.dateFormat(QLocale::ShortFormat);
    // The short format of some locales carries a two-digit year; the classic default text
    // always shows four.
    if (!f.contains(QStringLiteral("yyyy"))) f.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return local.toString(d, f);
}

QString TextoDataHora(const QDateTime& dt, const QLocale& local) {
    return TextoData(dt.date(), local) + u' ' + dt.time().toString(QStringLiteral("HH:mm:ss"));
}

}  // namespace trelvanto
