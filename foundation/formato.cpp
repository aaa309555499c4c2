#include "foundation/formato.h"

#include <cmath>
#include <cstdio>

namespace trelvanto {

QString TextoGeral(double x, const QLocale& local) {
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

QString TextoData(const QDate& d, const QLocale&) {
    // Engineers read dates day first and sign drawings with them: the same text on every
    // machine, whatever its regional settings.
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString TextoDataHora(const QDateTime& dt, const QLocale& local) {
    return TextoData(dt.date(), local) + u' ' + dt.time().toString(QStringLiteral("HH:mm:ss"));
}

}  // namespace trelvanto
