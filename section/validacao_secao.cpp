#include "section/validacao_secao.h"

#include "foundation/formato.h"

#include <cmath>

namespace trelvanto {

namespace {
FalhaEntrada Falha(const char* texto, const char* titulo, QString foco, bool quebras = false) {
    return {QString::fromLatin1(texto), QString::fromLatin1(titulo), std::move(foco), quebras, {}};
}
QString B(int i) { return QStringLiteral("TextoB(%1)").arg(i - 1); }
QString H(int i) { return QStringLiteral("TextoH(%1)").arg(i - 1); }
QString P(int i) { return QStringLiteral("TextoP(%1)").arg(i); }

// The title of every dimension message, the missing ones and the broken consistency rules
// alike. Key 000 is the text of the missing-dimension message and never a title.
constexpr const char* TituloDimensao = "002";

// A dimension is present when it is not 0 (a missing one: Messages/000, title 002).
std::optional<FalhaEntrada> Presentes(std::initializer_list<std::pair<double, QString>> lista) {
    for (const auto& [valor, caixa] : lista)
        if (valor == 0) return Falha("000", TituloDimensao, caixa);
    return std::nullopt;
}

bool Impar(int n) { return n % 2 != 0; }
}  // namespace

std::optional<FalhaEntrada> ValidarSecao(std::int16_t tipo, const DimensoesSecao& d) {
    std::optional<FalhaEntrada> f;
    switch (tipo) {
    case 0:
        return Presentes({{d.b1, B(1)}, {d.h1, H(1)}});
    case 1:
        if ((f = Presentes({{d.b1, B(1)}, {d.b2, B(2)}, {d.h1, H(1)}, {d.h2, H(2)}, {d.h3, H(3)}}))) return f;
        if (!(2 * d.b2 < d.b1)) return Falha("012", TituloDimensao, B(2), true);
        if (!(d.h2 + d.h3 < d.h1)) return Falha("014", TituloDimensao, H(2), true);
        return std::nullopt;
    case 2:
        if ((f = Presentes({{d.b1, B(1)}, {d.b2, B(2)}, {d.h2, H(2)}}))) return f;
        if (d.h1 + d.h3 == 0) return Falha("060", TituloDimensao, H(1));
        return std::nullopt;
    case 3:
        return Presentes({{d.b2, B(2)}, {d.h2, H(2)}});
    case 4:
        return Presentes({{d.b1, B(1)}, {d.b2, B(2)}, {d.b3, B(3)}, {d.h1, H(1)}, {d.h2, H(2)}});
    case 5:
        return Presentes({{d.b1, B(1)}, {d.b2, B(2)}, {d.b3, B(3)}, {d.h1, H(1)}, {d.h3, H(3)}});
    case 6:
        return Presentes({{d.b1, B(1)}, {d.b2, B(2)}, {d.h1, H(1)}, {d.h3, H(3)}});
    case 7:
        return Presentes({{d.b1, B(1)}, {d.b2, B(2)}, {d.b3, B(3)}, {d.h1, H(1)}, {d.h3, H(3)}, {d.h5, H(5)}});
    case 8:
        if ((f = Presentes({{d.h1, H(1)}}))) return f;
        if (d.b1 + d.b2 == 0) return Falha("011", TituloDimensao, B(1));
        return std::nullopt;
    case 9:
        if ((f = Presentes({{d.b1, B(1)}, {d.b2, B(2)}, {d.h1, H(1)}}))) return f;
        if (d.h2 + d.h3 == 0) return Falha("010", TituloDimensao, H(3));
        if (!(d.b3 - (2 * d.b2 + d.b3 - d.b1) * (d.h2 + d.h3) / (d.h1 + d.h2 + d.h3) >= 0))
            return Falha("004", TituloDimensao, H(1));
        return std::nullopt;
    case 10:
        if ((f = Presentes({{d.b3, B(3)}, {d.h2, H(2)}}))) return f;
        if (!(d.b2 - (2 * d.b1 + d.b2 - d.b3) * d.h1 / (d.h1 + d.h2) >= 0)) return Falha("008", TituloDimensao, H(2));
        // The legs are what the bars of the bottom layers are placed across.
        if (d.b1 == 0) return Falha("000", TituloDimensao, B(1));
        return std::nullopt;
    case 11:
        if ((f = Presentes({{d.b1, B(1)}}))) return f;
        if (!(d.b2 < d.b1)) return Falha("724", "726", B(2));
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

std::optional<FalhaEntrada> ValidarArea(double area) {
    if (!(std::isfinite(area) && area > 0)) return Falha("730", "732", B(1));
    return std::nullopt;
}

long TotalCamadas(long camadas, long primeira, long ultima, long outras) {
    return (camadas - 2) * outras + ultima + primeira;
}

std::optional<FalhaEntrada> ValidarArranjo(const ContagemBarras& c) {
    if (c.Arranjo != 2) return std::nullopt;
    const std::int16_t t = c.TipoSecao;
    const DimensoesSecao& d = c.Secao;
    if (t == 11) {
        // A ring needs two bars at least to lie round it.
        if (c.TotBarrasC < 2) return Falha("040", "042", P(0));
        if (c.TotBarrasC > MaximoBarras) {
            auto f = Falha("746", "744", P(0));
            f.Valor = QString::number(MaximoBarras);
            return f;
        }
        return std::nullopt;
    }
    if (c.Camadas == 0) return Falha("044", "046", P(1));
    if (c.BarrasPrimeira == 0) return Falha("048", "050", P(2));
    // Counts never typed with a minus can still come from a stored design.
    for (auto [n, caixa] : {std::pair{c.Camadas, 1}, {c.BarrasPrimeira, 2}, {c.BarrasUltima, 3}, {c.BarrasOutras, 4}})
        if (n < 0) return Falha("048", "050", P(caixa));
    const bool meio = c.Camadas > 2;
    if (t == 1 && Impar(c.BarrasOutras)) return Falha("052", "054", P(4));
    if (t == 2) {
        const bool legs13 = d.h1 * d.h3 != 0;
        if (d.h1 == 0 && Impar(c.BarrasUltima)) return Falha("052", "064", P(3));
        if (d.h3 == 0 && Impar(c.BarrasPrimeira)) return Falha("052", "064", P(2));
        if (legs13 && Impar(c.BarrasUltima)) return Falha("052", "064", P(3));
        if (legs13 && Impar(c.BarrasPrimeira)) return Falha("052", "064", P(2));
        // Middle layers are always split between the legs, whatever the flanges.
        if (meio && Impar(c.BarrasOutras)) return Falha("052", "064", P(4));
    }
    if (t == 9) {
        // Without h2 the right wall rises no higher than the floor: its bars cannot be placed.
        if (d.h2 == 0 && c.Camadas > 1) return Falha("738", "736", H(2));
        if (d.h2 != 0 && Impar(c.BarrasUltima)) return Falha("052", "736", P(3));
        if (d.h2 != 0 && meio && Impar(c.BarrasOutras)) return Falha("053", "736", P(4));
        // A middle layer above the top of the lower right wall would hold left bars only.
        if (d.h2 > 0 && d.h3 > 0 && meio && c.BarrasOutras > 0) {
            const double H = d.h1 + d.h2 + d.h3;
            const double delta = H > 0 ? c.Cobrimento / H : 0;
            for (int i = 2; i < c.Camadas; ++i) {
                const double prof = delta + (1 - 2 * delta) * double(c.Camadas - i) / double(c.Camadas - 1);
                if (!((1 - prof) * H < H - d.h3 - c.Cobrimento)) return Falha("740", "736", P(1));
            }
        }
    }
    if (t == 10 && Impar(c.BarrasPrimeira)) return Falha("052", "066", P(2));
    if (t == 10 && Impar(c.BarrasOutras)) return Falha("053", "066", P(4));
    if (c.Camadas > MaximoCamadas) {
        auto f = Falha("742", "744", P(1));
        f.Valor = QString::number(MaximoCamadas);
        return f;
    }
    for (auto [n, caixa] : {std::pair{c.BarrasPrimeira, 2}, {c.BarrasUltima, 3}, {c.BarrasOutras, 4}})
        if (n > MaximoBarras) {
            auto f = Falha("746", "744", P(caixa));
            f.Valor = QString::number(MaximoBarras);
            return f;
        }
    const long total = TotalCamadas(c.Camadas == 1 ? 2 : c.Camadas, c.BarrasPrimeira,
                                    c.Camadas == 1 ? 0 : c.BarrasUltima, c.Camadas == 1 ? 0 : c.BarrasOutras);
    if (total > MaximoBarras) {
        auto f = Falha("746", "744", P(5));
        f.Valor = QString::number(MaximoBarras);
        return f;
    }
    return std::nullopt;
}

std::optional<FalhaEntrada> ValidarBitolas(const TabelaFerragem& tabela, double ferro1, double ferro2,
                                           double estribo, double porta) {
    // The same look-up the design makes, so that what passes here has its row there.
    Bitolas b;
    b.Ferro1 = ferro1;
    b.Ferro2 = ferro2;
    b.Estribo = estribo;
    b.Porta = porta;
    const BitolasAusentes falta = LerAreasBitolas(tabela, b);
    const struct {
        double bitola;
        bool ausente;
        const char* caixa;
    } casos[] = {{ferro1, falta.Ferro1, "Lista(1)"}, {ferro2, falta.Ferro2, "Lista(1)"},
                 {estribo, falta.Estribo, "Combo(0)"}, {porta, falta.Porta, "Combo(1)"}};
    for (const auto& k : casos)
        if (k.bitola != 0 && k.ausente) {
            auto f = Falha("762", "764", QString::fromLatin1(k.caixa), true);
            f.Valor = TextoGeral(k.bitola);
            return f;
        }
    return std::nullopt;
}

std::optional<FalhaEntrada> ValidarMateriais(const Materiais& m, double alturaSecao,
                                             std::int16_t tipoPeca, double estribo) {
    auto positivo = [](double v) { return std::isfinite(v) && v > 0; };
    if (!positivo(m.Fck)) return Falha("700", "702", QStringLiteral("TextoD(6)"));
    if (!positivo(m.Fyk)) return Falha("704", "706", QStringLiteral("TextoD(7)"));
    if (!positivo(m.GamaE)) return Falha("708", "710", QStringLiteral("TextoD(16)"));
    if (!positivo(m.GamaC)) return Falha("708", "710", QStringLiteral("TextoD(17)"));
    if (!positivo(m.GamaS)) return Falha("708", "710", QStringLiteral("TextoD(18)"));
    if (!positivo(m.ModuloEs)) return Falha("712", "714", QStringLiteral("TextoD(19)"));
    // Both bar rows lie inside the section only while the cover is under half the height.
    if (!positivo(m.Cobrimento) || !(2 * m.Cobrimento < alturaSecao)) {
        auto f = Falha("716", "718", QStringLiteral("TextoD(20)"), true);
        f.Valor = TextoGeral(alturaSecao / 2);
        return f;
    }
    if (tipoPeca == 0 && !(estribo > 0)) return Falha("720", "722", QStringLiteral("Combo(0)"));
    return std::nullopt;
}

}  // namespace trelvanto
