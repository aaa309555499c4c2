#include "section/validacao_secao.h"

#include "engine/catalogo_secoes.h"
#include "engine/regras.h"
#include "foundation/formato.h"
#include "foundation/idioma.h"
#include "foundation/numeros.h"

#include "engine/regras_nbr6118.h"

#include <algorithm>
#include <cmath>

namespace trelvanto {

namespace {
FalhaEntrada Falha(const char* texto, const char* titulo, QString foco, bool quebras = false) {
    return {QString::fromLatin1(texto), QString::fromLatin1(titulo), std::move(foco), quebras, {}, {}};
}
// A failure whose text takes the caption of its box for "%v".
FalhaEntrada FalhaNomeada(const char* texto, const char* titulo, QString foco, bool quebras = false) {
    FalhaEntrada f = Falha(texto, titulo, std::move(foco), quebras);
    f.Valor = LegendaDaCaixa(f.Foco);
    return f;
}
// The title of every dimension message, the missing ones and the broken consistency rules
// alike. Key 000 is the text of the beam editor's missing-dimension message and never a title.
constexpr const char* TituloDimensao = "002";

QString B(int i) { return QStringLiteral("TextoB(%1)").arg(i - 1); }
QString H(int i) { return QStringLiteral("TextoH(%1)").arg(i - 1); }
QString P(int i) { return QStringLiteral("TextoP(%1)").arg(i); }

bool Impar(int n) { return n % 2 != 0; }

// A count above the most the drawings can place, named by its box (Messages 4808).
FalhaEntrada ContagemDemais(int caixa, int maximo) {
    auto f = FalhaNomeada("4808", "744", P(caixa));
    f.ValorX = QString::number(maximo);
    return f;
}
}  // namespace

QString LegendaDaCaixa(const QString& foco) {
    const qsizetype p = foco.indexOf(u'(');
    if (p < 0 || !foco.endsWith(u')')) return {};
    const QString nome = foco.left(p);
    bool ok = false;
    const int i = foco.mid(p + 1).chopped(1).toInt(&ok);
    if (!ok) return {};
    // The dimension boxes are captioned by their letters whatever the language.
    if (nome == QLatin1String("TextoB") && i >= 0 && i < 5) return QStringLiteral("b%1").arg(i + 1);
    if (nome == QLatin1String("TextoH") && i >= 0 && i < 5) return QStringLiteral("h%1").arg(i + 1);
    // The others by the Labels key of their caption on the form.
    struct Caixa {
        const char* nome;
        int indice;
        const char* rotulo;
    };
    static const Caixa caixas[] = {
        {"TextoD", 6, "048"},  {"TextoD", 7, "050"},  {"TextoD", 16, "058"}, {"TextoD", 17, "060"},
        {"TextoD", 18, "062"}, {"TextoD", 19, "066"}, {"TextoD", 20, "068"}, {"TextoE", 0, "090"},
        {"TextoE", 1, "092"},  {"TextoE", 2, "094"},  {"TextoP", 0, "096"},  {"TextoP", 1, "098"},
        {"TextoP", 2, "099"},  {"TextoP", 3, "100"},  {"TextoP", 4, "102"},  {"TextoP", 5, "104"},
        {"Lista", 0, "052"},   {"Lista", 1, "056"},   {"Combo", 0, "054"},   {"Combo", 1, "118"},
    };
    for (const Caixa& c : caixas)
        if (nome == QLatin1String(c.nome) && i == c.indice) {
            // A caption set on two lines (the forces) is named on one.
            QString t = AplicarQuebras(TextoDoIdioma(QStringLiteral("Labels"), QString::fromLatin1(c.rotulo)));
            return t.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).simplified();
        }
    return {};
}

QString TextoDaFalha(const FalhaEntrada& f) {
    // Every text breaks its lines at "/013", whichever check it comes from.
    QString texto = AplicarQuebras(TextoDoIdioma(QStringLiteral("Messages"), f.Texto));
    if (!f.Valor.isEmpty() || !f.ValorX.isEmpty()) texto = SubstituirValores(texto, f.Valor, f.ValorX);
    if (f.Faixa)
        texto += QStringLiteral("\r\n") + SubstituirValores(TextoDoIdioma(QStringLiteral("Messages"), QStringLiteral("766")),
                                                           TextoNumero(f.Minimo), TextoNumero(f.Maximo));
    return texto;
}

std::optional<FalhaEntrada> FalhaDaCaixa(const QString& foco, const QString& texto, bool negativos) {
    const QString t = texto.trimmed();
    const auto n = LerNumero(t);
    FalhaEntrada f;
    f.Foco = foco;
    f.Valor = LegendaDaCaixa(foco);
    f.ValorX = t;
    f.Titulo = QStringLiteral("5208");
    if (t.isEmpty()) f.Texto = QStringLiteral("5206");
    else if (!n || !std::isfinite(*n)) f.Texto = QStringLiteral("5207");
    else if (*n < 0 && !negativos) f.Texto = QStringLiteral("5213"), f.Titulo = QStringLiteral("5205");
    else return std::nullopt;
    return f;
}

FalhaEntrada ForaDaFaixa(const QString& foco, double minimo, double maximo) {
    auto f = FalhaNomeada("620", "768", foco);
    f.Faixa = true;
    f.Minimo = minimo;
    f.Maximo = maximo;
    return f;
}

std::optional<FalhaEntrada> ValidarSecao(std::int16_t tipo, const DimensoesSecao& d) {
    // Every dimension the shape takes is 0 (not used) or a measure of 1 cm to 100 m. A box the
    // shape hides is never read, so a value left in it cannot stop the design the user sees.
    const FormaSecao* forma = FormaDaSecao(tipo);
    const double bs[] = {d.b1, d.b2, d.b3, d.b4, d.b5}, hs[] = {d.h1, d.h2, d.h3, d.h4, d.h5};
    auto usada = [forma](int i) { return !forma || ((forma->Usadas >> i) & 1u); };
    for (int k = 0; k < 5; ++k) {
        if (usada(k) && !DimensaoAceita(bs[k])) return ForaDaFaixa(B(k + 1), DimensaoMinima, DimensaoMaxima);
        if (usada(k + 5) && !DimensaoAceita(hs[k])) return ForaDaFaixa(H(k + 1), DimensaoMinima, DimensaoMaxima);
    }
    const VerificacaoForma v = VerificaForma(tipo, d);
    const int i = static_cast<int>(v.Foco);
    const QString caixa = i < 5 ? B(i + 1) : H(i - 4);
    switch (v.Falha) {
    case FalhaForma::Nenhuma: return std::nullopt;
    case FalhaForma::DimensaoAusente: return FalhaNomeada("4800", TituloDimensao, caixa);
    case FalhaForma::AlmasLargas: return Falha("012", TituloDimensao, caixa, true);
    case FalhaForma::MesasAltas: return Falha("014", TituloDimensao, caixa, true);
    case FalhaForma::SemPernas: return Falha("060", TituloDimensao, caixa);
    case FalhaForma::SemLarguras: return Falha("011", TituloDimensao, caixa);
    case FalhaForma::CalhaSemParedes: return Falha("010", TituloDimensao, caixa);
    case FalhaForma::CalhaFechada: return Falha("004", TituloDimensao, caixa);
    case FalhaForma::EntalheFechado: return Falha("008", TituloDimensao, caixa);
    // The legs are what the bars of the bottom layers are placed across.
    case FalhaForma::SemPernasCalha: return FalhaNomeada("4800", TituloDimensao, caixa);
    case FalhaForma::FuroMaior: return Falha("724", "726", caixa);
    }
    return std::nullopt;
}

std::optional<FalhaEntrada> ValidarFaixaDimensoes(const char* mascara, const DimensoesSecao& d) {
    if (!mascara) return std::nullopt;
    const double valores[10] = {d.b1, d.b2, d.b3, d.b4, d.b5, d.h1, d.h2, d.h3, d.h4, d.h5};
    for (int i = 0; i < 10 && mascara[i] != '\0'; ++i) {
        if (mascara[i] != '1' || valores[i] == 0) continue;
        if (valores[i] >= DimensaoMinimaCm && valores[i] <= DimensaoMaximaCm) continue;
        const bool largura = i < 5;
        auto f = Falha("794", "796", largura ? B(i + 1) : H(i - 4));
        f.Valor = (largura ? QStringLiteral("b%1") : QStringLiteral("h%1")).arg(largura ? i + 1 : i - 4);
        return f;
    }
    return std::nullopt;
}

std::optional<FalhaEntrada> ValidarArea(double area) {
    if (!(std::isfinite(area) && area > 0)) return Falha("730", "732", B(1));
    return std::nullopt;
}

std::optional<FalhaEntrada> ValidarCaixasContagem(std::int16_t arranjo, std::int16_t tipoSecao,
                                                  const std::array<bool, 6>& vazias) {
    if (arranjo != 2) return std::nullopt;
    if (tipoSecao == 11) {
        if (vazias[0]) return FalhaNomeada("4802", "042", P(0));
        return std::nullopt;
    }
    for (int i = 1; i <= 4; ++i)
        if (vazias[std::size_t(i)]) return FalhaNomeada("790", "792", P(i), true);
    return std::nullopt;
}

long TotalCamadas(long camadas, long primeira, long ultima, long outras) {
    return (camadas - 2) * outras + ultima + primeira;
}

std::optional<FalhaEntrada> ValidarArranjo(const ContagemBarras& c) {
    if (c.Arranjo != 2) return std::nullopt;
    const std::int16_t t = c.TipoSecao;
    const DimensoesSecao& d = c.Secao;
    if (FormaCircularSecao(t)) {
        // A ring needs two bars at least to lie round it.
        if (c.TotBarrasC < 2) return FalhaNomeada("4802", "042", P(0));
        if (c.TotBarrasC > MaximoBarras) return ContagemDemais(0, MaximoBarras);
        return std::nullopt;
    }
    if (c.Camadas == 0) return FalhaNomeada("4818", "046", P(1));
    if (c.BarrasPrimeira == 0) return FalhaNomeada("4818", "050", P(2));
    // Counts never typed with a minus can still come from a stored design.
    for (auto [n, caixa] : {std::pair{c.Camadas, 1}, {c.BarrasPrimeira, 2}, {c.BarrasUltima, 3}, {c.BarrasOutras, 4}})
        if (n < 0) return FalhaNomeada("4804", "050", P(caixa));
    const bool meio = c.Camadas > 2;
    if (t == 1 && Impar(c.BarrasOutras)) return FalhaNomeada("4806", "054", P(4));
    if (t == 2) {
        const bool legs13 = d.h1 * d.h3 != 0;
        if (d.h1 == 0 && Impar(c.BarrasUltima)) return FalhaNomeada("4806", "064", P(3));
        if (d.h3 == 0 && Impar(c.BarrasPrimeira)) return FalhaNomeada("4806", "064", P(2));
        if (legs13 && Impar(c.BarrasUltima)) return FalhaNomeada("4806", "064", P(3));
        if (legs13 && Impar(c.BarrasPrimeira)) return FalhaNomeada("4806", "064", P(2));
        // Middle layers are always split between the legs, whatever the flanges.
        if (meio && Impar(c.BarrasOutras)) return FalhaNomeada("4806", "064", P(4));
    }
    if (t == 9) {
        // Without h2 the right wall rises no higher than the floor: its bars cannot be placed.
        if (d.h2 == 0 && c.Camadas > 1) return Falha("738", "736", H(2));
        if (d.h2 != 0 && Impar(c.BarrasUltima)) return FalhaNomeada("4806", "736", P(3));
        if (d.h2 != 0 && meio && Impar(c.BarrasOutras)) return FalhaNomeada("4806", "736", P(4));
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
    if (t == 10 && Impar(c.BarrasPrimeira)) return FalhaNomeada("4806", "066", P(2));
    if (t == 10 && Impar(c.BarrasOutras)) return FalhaNomeada("4806", "066", P(4));
    if (c.Camadas > MaximoCamadas) return ContagemDemais(1, MaximoCamadas);
    for (auto [n, caixa] : {std::pair{c.BarrasPrimeira, 2}, {c.BarrasUltima, 3}, {c.BarrasOutras, 4}})
        if (n > MaximoBarras) return ContagemDemais(caixa, MaximoBarras);
    const long total = TotalCamadas(c.Camadas == 1 ? 2 : c.Camadas, c.BarrasPrimeira,
                                    c.Camadas == 1 ? 0 : c.BarrasUltima, c.Camadas == 1 ? 0 : c.BarrasOutras);
    if (total > MaximoBarras) return ContagemDemais(5, MaximoBarras);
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
            auto f = Falha("4810", "764", QString::fromLatin1(k.caixa), true);
            f.Valor = TextoGeral(k.bitola);
            f.ValorX = LegendaDaCaixa(f.Foco);
            return f;
        }
    return std::nullopt;
}

std::optional<FalhaEntrada> ValidarMateriais(const Materiais& m, double alturaSecao,
                                             std::int16_t tipoPeca, double estribo) {
    auto positivo = [](double v) { return std::isfinite(v) && v > 0; };
    if (!positivo(m.Fck)) return FalhaNomeada("4812", "702", QStringLiteral("TextoD(6)"));
    if (!positivo(m.Fyk)) return FalhaNomeada("4812", "706", QStringLiteral("TextoD(7)"));
    if (!positivo(m.GamaE)) return FalhaNomeada("4812", "710", QStringLiteral("TextoD(16)"));
    if (!positivo(m.GamaC)) return FalhaNomeada("4812", "710", QStringLiteral("TextoD(17)"));
    if (!positivo(m.GamaS)) return FalhaNomeada("4812", "710", QStringLiteral("TextoD(18)"));
    if (!positivo(m.ModuloEs)) return FalhaNomeada("4812", "714", QStringLiteral("TextoD(19)"));
    if (!NaFaixa(m.Fck, FckMinimo, FckMaximo)) return ForaDaFaixa(QStringLiteral("TextoD(6)"), FckMinimo, FckMaximo);
    if (!NaFaixa(m.Fyk, FykMinimo, FykMaximo)) return ForaDaFaixa(QStringLiteral("TextoD(7)"), FykMinimo, FykMaximo);
    const double gamas[] = {m.GamaE, m.GamaC, m.GamaS};
    for (int i = 0; i < 3; ++i)
        if (!NaFaixa(gamas[i], CoeficienteMinimo, CoeficienteMaximo))
            return ForaDaFaixa(QStringLiteral("TextoD(%1)").arg(16 + i), CoeficienteMinimo, CoeficienteMaximo);
    if (!NaFaixa(m.ModuloEs, ModuloEsMinimo, ModuloEsMaximo))
        return ForaDaFaixa(QStringLiteral("TextoD(19)"), ModuloEsMinimo, ModuloEsMaximo);
    // Both bar rows lie inside the section only while the cover is under half the height.
    if (!positivo(m.Cobrimento) || !CobrimentoCabeNaAltura(m.Cobrimento, alturaSecao)) {
        auto f = Falha("4814", "718", QStringLiteral("TextoD(20)"), true);
        f.Valor = TextoGeral(alturaSecao / 2);
        f.ValorX = LegendaDaCaixa(f.Foco);
        return f;
    }
    if (tipoPeca == 0 && !(estribo > 0)) return FalhaNomeada("4816", "722", QStringLiteral("Combo(0)"));
    return std::nullopt;
}

std::optional<FalhaEntrada> ValidarPilar(std::int16_t tipoPeca, std::int16_t tipoSecao, const DimensoesSecao& d,
                                         double area) {
    if (tipoPeca != 1) return std::nullopt;
    if (!PilarAceito(MenorEspessuraSecao(tipoSecao, d), area)) return Falha("850", "852", B(1), true);
    return std::nullopt;
}

std::optional<FalhaEntrada> ValidarEsforcos(double momento, double cortante, double normal) {
    // The range told is the one each box takes: below the engine's 10^6 in magnitude to the
    // boxes' three decimals; the moment and the shear boxes take no minus (a hogging moment is
    // designed on the section turned over), the normal force box does.
    constexpr double maximo = EsforcoMaximo - 0.001;
    const double esforcos[] = {momento, cortante, normal};
    for (int i = 0; i < 3; ++i)
        if (!EsforcoAceito(esforcos[i]))
            return ForaDaFaixa(QStringLiteral("TextoE(%1)").arg(i), i == 2 ? -maximo : 0.0, maximo);
    return std::nullopt;
}

}  // namespace trelvanto
