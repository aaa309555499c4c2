#include "shell/tabela_ferros.h"

#include "foundation/numeros.h"

#include <cmath>
#include <string>

namespace trelvanto {

bool MesmaBitola(double a, double b) { return std::fabs(a - b) < ToleranciaBitolaMm; }

std::optional<double> LerValorFerro(const QString& texto, const QLocale& local) {
    QString t = texto.trimmed();
    const QChar sep = SeparadorDecimal(local);
    for (QChar& c : t)
        if (c == u'.' || c == u',') c = sep;
    const auto v = LerNumero(t, local);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return v;
}

ValidacaoFerro ValidarFerro(const QString& bitola, const QString& area, const QString& peso, const QLocale& local) {
    ValidacaoFerro r;
    if (bitola.trimmed().isEmpty()) {
        r.Recusa = RecusaFerro::FaltaBitola;
        return r;
    }
    const auto b = LerValorFerro(bitola, local);
    if (!b || *b <= 0) {
        r.Recusa = RecusaFerro::BitolaInvalida;
        return r;
    }
    const auto a = LerValorFerro(area, local);
    if (!a) {
        r.Recusa = RecusaFerro::FaltaArea;
        return r;
    }
    if (*a <= 0) {
        r.Recusa = RecusaFerro::AreaInvalida;
        return r;
    }
    const auto p = LerValorFerro(peso, local);
    if (!p) {
        r.Recusa = RecusaFerro::FaltaPeso;
        return r;
    }
    if (*p <= 0) {
        r.Recusa = RecusaFerro::PesoInvalido;
        return r;
    }
    r.Valores = {*b, *a, *p};
    return r;
}

std::optional<std::int64_t> CodigoDaBitola(Banco& b, double bitola, std::int64_t exceto) {
    db::Recordset rs = b.BancoDados.OpenRecordset(
        "SELECT CodigoFerro FROM Ferragem WHERE Bitola > ? AND Bitola < ? AND CodigoFerro <> ? ORDER BY Bitola",
        db::dbOpenSnapshot, {bitola - ToleranciaBitolaMm, bitola + ToleranciaBitolaMm, exceto});
    std::optional<std::int64_t> r;
    if (!rs.Eof()) r = rs["CodigoFerro"].AsLong();
    rs.Close();
    return r;
}

bool BitolaEmUso(Banco& b, double bitola) {
    static const char* const barrasViga[] = {"Ferro1", "Ferro2", "Estribo", "Porta", "Suspensao",
                                             "Costura", "Vertical", "Horizontal", "Necessario", "Tirante"};
    static const char* const barrasDireto[] = {"Ferro1", "Ferro2", "Estribo", "Porta"};
    struct Uso {
        const char* tabela;
        const char* const* campos;
        int n;
    };
    static const Uso usos[] = {{"Viga", barrasViga, 10}, {"PadraoViga", barrasViga, 10},
                               {"Direto", barrasDireto, 4}, {"PadraoDireto", barrasDireto, 4}};
    for (const Uso& u : usos) {
        // Field and table names are our own constants; the diameter is a bound value.
        std::string sql = std::string("SELECT COUNT(*) AS Total FROM ") + u.tabela + " WHERE ";
        db::Params p;
        for (int i = 0; i < u.n; ++i) {
            if (i) sql += " OR ";
            sql += std::string("(") + u.campos[i] + " > ? AND " + u.campos[i] + " < ?)";
            p.emplace_back(bitola - ToleranciaBitolaMm);
            p.emplace_back(bitola + ToleranciaBitolaMm);
        }
        db::Recordset rs = b.BancoDados.OpenRecordset(sql, db::dbOpenSnapshot, p);
        const bool usada = rs["Total"].AsLong() > 0;
        rs.Close();
        if (usada) return true;
    }
    return false;
}

}  // namespace trelvanto
