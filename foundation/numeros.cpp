#include "foundation/numeros.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace trelvanto {

qint64 InteiroPar(double x) {
    if (std::isnan(x)) return 0;
    constexpr double kMax = 9.2233720368547748e18;  // below 2^63, exactly representable
    if (x >= kMax) return std::numeric_limits<qint64>::max();
    if (x <= -kMax) return std::numeric_limits<qint64>::min();
    const double baixo = std::floor(x);
    const double resto = x - baixo;  // exact for doubles of this range
    double r = baixo;
    if (resto > 0.5) {
        r = baixo + 1.0;
    } else if (resto == 0.5) {
        r = std::fmod(baixo, 2.0) == 0.0 ? baixo : baixo + 1.0;
    }
    return static_cast<qint64>(r);
}

qint64 DivisaoInteira(double dividendo, double divisor) {
    const qint64 a = InteiroPar(dividendo);
    const qint64 b = InteiroPar(divisor);
    if (b == 0) return 0;
    return a / b;  // C++ division truncates towards zero
}

QChar SeparadorDecimal(const QLocale& local) {
    const QString d = local.decimalPoint();
    return d.isEmpty() ? QChar(u'.') : d.front();
}

namespace {

// |v| as decimal digits with the position of the decimal point: digitos = "12345",
// inteiros = 2 means 12.345. Taken from the 15-significant-digit form of the double.
struct Decimal {
    QString digitos;
    int inteiros = 0;
};

Decimal decompor(double v) {
    Decimal d;
    if (v == 0.0) {
        d.digitos = QStringLiteral("0");
        d.inteiros = 1;
        return d;
    }
    const QString e = QString::number(v, 'e', 14);  // d.dddddddddddddde+XX
    const qsizetype pe = e.indexOf(u'e');
    QString mant = e.left(pe);
    mant.remove(u'.');
    d.digitos = mant;
    d.inteiros = e.mid(pe + 1).toInt() + 1;
    return d;
}

// Rounds |v| to `casas` decimals, halves away from zero; returns the whole-part digits
// (no leading zeros, possibly empty) and exactly `casas` decimal digits.
void arredondar(double v, int casas, QString& inteiro, QString& fracao) {
    Decimal d = decompor(v);
    // Put the digits on a fixed grid: whole part then `casas` decimals.
    QString todos;
    int inteiros = d.inteiros;
    if (inteiros <= 0) {
        todos = QString(-inteiros, u'0') + d.digitos;
        inteiros = 0;
    } else {
        todos = d.digitos;
        if (todos.size() < inteiros) todos += QString(inteiros - todos.size(), u'0');
    }
    const int manter = inteiros + casas;
    bool sobe = false;
    if (todos.size() > manter) {
        sobe = todos[manter] >= u'5';
        todos.truncate(manter);
    } else {
        todos += QString(manter - todos.size(), u'0');
    }
    if (sobe) {
        int i = manter - 1;
        for (; i >= 0; --i) {
            if (todos[i] == u'9') {
                todos[i] = u'0';
            } else {
                todos[i] = QChar(todos[i].unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            todos.prepend(u'1');
            ++inteiros;
        }
    }
    inteiro = todos.left(inteiros);
    fracao = todos.mid(inteiros);
    qsizetype z = 0;
    while (z < inteiro.size() && inteiro[z] == u'0') ++z;
    inteiro.remove(0, z);
}

bool ehMarca(QChar c) { return c == u'0' || c == u'#' || c == u'.' || c == u','; }

}  // namespace

QString FormatarNumero(double valor, const QString& padrao, const QLocale& local) {
    if (!std::isfinite(valor)) return QString::number(valor);

    // Literal text before and after the digit placeholders.
    qsizetype ini = 0;
    while (ini < padrao.size() && !ehMarca(padrao[ini])) ++ini;
    // The body ends at the last digit placeholder, or at the separator right after it
    // ("#." keeps a whole value's separator); a point after other text ("00.00 cm.") is
    // part of the suffix.
    qsizetype fim = padrao.size();
    while (fim > ini && padrao[fim - 1] != u'0' && padrao[fim - 1] != u'#') --fim;
    if (fim < padrao.size() && padrao[fim] == u'.') ++fim;
    const QString prefixo = padrao.left(ini);
    const QString sufixo = padrao.mid(fim);
    const QString corpo = padrao.mid(ini, fim - ini);
    const bool porcento = padrao.contains(u'%');

    const qsizetype ponto = corpo.indexOf(u'.');
    const QString parteInteira = ponto < 0 ? corpo : corpo.left(ponto);
    const QString parteDecimal = ponto < 0 ? QString() : corpo.mid(ponto + 1);

    const int zerosInteiros = static_cast<int>(parteInteira.count(u'0'));
    const bool agrupar = parteInteira.contains(u',');
    int casas = 0, minimoCasas = 0;
    for (QChar c : parteDecimal) {
        if (c == u'0' || c == u'#') {
            ++casas;
            if (c == u'0') minimoCasas = casas;
        }
    }

    const double v = porcento ? valor * 100.0 : valor;
    QString inteiro, fracao;
    arredondar(std::fabs(v), casas, inteiro, fracao);
    while (fracao.size() > minimoCasas && fracao.endsWith(u'0')) fracao.chop(1);
    if (inteiro.size() < zerosInteiros) inteiro.prepend(QString(zerosInteiros - inteiro.size(), u'0'));

    if (agrupar && inteiro.size() > 3) {
        const QString g = local.groupSeparator();
        for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3) inteiro.insert(i, g);
    }

    const bool zero = !std::any_of(inteiro.begin(), inteiro.end(), [](QChar c) { return c >= u'1' && c <= u'9'; }) &&
                      !std::any_of(fracao.begin(), fracao.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
    QString r;
    if (v < 0 && !zero) r += u'-';
    r += prefixo;
    r += inteiro;
    if (ponto >= 0) {
        r += SeparadorDecimal(local);
        r += fracao;
    }
    r += sufixo;
    return r;
}

std::optional<double> LerNumero(const QString& texto, const QLocale& local) {
    const QString t = texto.trimmed();
    const QChar d = SeparadorDecimal(local);
    QString c;
    c.reserve(t.size());
    bool algumDigito = false, separador = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar ch = t[i];
        if (ch >= u'0' && ch <= u'9') {
            algumDigito = true;
            c += ch;
        } else if (ch == u'-' && i == 0) {
            c += ch;
        } else if (ch == d && !separador) {
            separador = true;
            c += u'.';
        } else {
            return std::nullopt;
        }
    }
    if (!algumDigito) return std::nullopt;
    bool ok = false;
    const double v = c.toDouble(&ok);  // QString::toDouble reads the C locale
    if (!ok) return std::nullopt;
    return v;
}

QString TextoNumero(double valor, int casas, const QLocale& local) {
    QString padrao = QStringLiteral("0");
    if (casas > 0) padrao += u'.' + QString(casas, u'#');
    QString t = FormatarNumero(valor, padrao, local);
    if (casas > 0 && t.endsWith(SeparadorDecimal(local))) t.chop(1);
    return t;
}

}  // namespace trelvanto
