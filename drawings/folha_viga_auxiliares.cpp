// What the detailing sheets share: the colour of a bar diameter and the marking of a drawn bar,
// the Messages texts and plain numbers they write, the segment lengths beside a polyline, and
// the grouping of stirrup spacings into zones.
#include "drawings/folha_viga.h"
#include "drawings/textos_livres.h"
#include "engine/regras_nbr6118.h"
#include "foundation/idioma.h"
#include "platform/cad/texto.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace trelvanto {

int CorBitola(double bitola) {
    // Exact comparison: a diameter that differs in the last bit is not a listed one.
    struct Cor {
        double bitola;
        int cor;
    };
    static constexpr Cor cores[] = {{3.2, 79}, {3.4, 120}, {4.0, 154}, {4.2, 56}, {5.0, 102}, {6.0, 214},
                                    {6.3, 6},  {8.0, 236}, {9.0, 20},  {10.0, 5}, {12.5, 1},  {16, 222},
                                    {20, 98},  {25, 178},  {32, 219},  {40, 240}};
    for (const Cor& c : cores)
        if (c.bitola == bitola) return c.cor;
    return 251;
}

void VestirBarra(CadHandle h, double bitola, std::int32_t codigo) {
    CadPlinePutWidth(h, bitola / 10);
    CadEntityPutColor(h, CorBitola(bitola));
    CadEntityPutUserData(h, codigo);
}

double RaioEixoDobra(std::int32_t codigo, double bitola, double fyk) {
    const bool estribo = codigo == codigo_barra::Estribo || codigo == 7 || codigo == 8;
    return (estribo ? RaioDobraEstriboCm(bitola, fyk) : RaioDobraBarraCm(bitola, fyk)) + bitola / 20;
}

double PernaGancho(std::int32_t codigo, double bitola, double fyk, double giro) {
    const double tangente = RaioEixoDobra(codigo, bitola, fyk) * std::tan(giro / 2);
    return std::max(5.0, tangente + 5 * bitola / 10);
}

namespace {

// The lines of `texto` (CR LF apart) broken between words into lines of at most `largura`
// characters (a word longer than that stands alone).
QString QuebrarLinhas(const QString& texto, int largura) {
    QStringList saida;
    for (const QString& linha : texto.split(QStringLiteral("\r\n"))) {
        QString atual;
        for (const QString& palavra : linha.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (!atual.isEmpty() && atual.size() + 1 + palavra.size() > largura) {
                saida << atual;
                atual.clear();
            }
            atual += (atual.isEmpty() ? QString() : QStringLiteral(" ")) + palavra;
        }
        saida << atual;
    }
    return saida.join(QStringLiteral("\r\n"));
}

}  // namespace

CadHandle CarimboAvisos(EstadoDesenho& estado, CadHandle dwg, const QString& texto, double altura, double minima) {
    constexpr double QuartoPi = 3.1415926535897 / 4;
    CadRegen(dwg);
    const double xmin = CadGetExtentXmin(dwg), xmax = CadGetExtentXmax(dwg);
    const double ymin = CadGetExtentYmin(dwg), ymax = CadGetExtentYmax(dwg);
    const cad::Ponto meio{(xmin + xmax) / 2, (ymin + ymax) / 2};
    // The stamp's extent at `altura`, turned; every measure of it scales with its height.
    auto caixa = [&](const QString& t, double h) {
        return cad::DisporTexto(t.toStdString(), meio, 4, h, 1, QuartoPi, 0).caixa();
    };
    auto fator = [&](const QString& t) {
        const cad::Caixa k = caixa(t, altura);
        double f = 1;
        if (k.largura() > 0) f = std::min(f, (xmax - xmin) / k.largura());
        if (k.altura() > 0) f = std::min(f, (ymax - ymin) / k.altura());
        return std::max(f, 0.0);
    };
    QString escrito = texto;
    double h = std::max(minima, altura * fator(escrito));
    // Too long to fit even at the least height (a sheet of little else, both ends refused): its
    // lines broken shorter, into a block that stands inside the drawing, so that the zoom that
    // shows the sheet whole is the drawing's.
    if (altura * fator(escrito) < minima) {
        int maior = 0;
        for (const QString& l : texto.split(QStringLiteral("\r\n")))
            maior = std::max(maior, static_cast<int>(l.size()));
        double melhor = fator(escrito);
        for (int largura = maior - 1; largura >= 12; --largura) {
            const QString quebrado = QuebrarLinhas(texto, largura);
            const double f = fator(quebrado);
            if (f > melhor) melhor = f, escrito = quebrado;
            if (altura * f >= minima) break;
        }
        h = std::max(minima, altura * melhor);
    }
    const CadHandle t = CadAddText2(dwg, escrito.toStdString(), meio.x, meio.y, 0, 4, h, 1, QuartoPi, 0);
    CadEntityPutColor(t, 1);
    estado.UltimaEntidade = t;
    return t;
}

QString TextoMensagens(int chave, const std::function<QString(int chave)>& texto) {
    if (texto) return texto(chave);
    return LerIdioma(QStringLiteral("Messages"), QStringLiteral("%1").arg(chave, 3, 10, QLatin1Char('0')));
}

QString SeparadorDaFolha(QString texto, const QLocale& local) {
    const QString sep = local.decimalPoint();
    for (qsizetype i = 1; i + 1 < texto.size(); ++i)
        if ((texto[i] == QLatin1Char('.') || texto[i] == QLatin1Char(',')) && texto[i - 1].isDigit() &&
            texto[i + 1].isDigit())
            texto.replace(i, 1, sep);
    return texto;
}

double ArredondaMedida(double x, int casas) {
    const double limpo = casas < 6 ? Arredonda(x, 6) : x;
    return Arredonda(limpo, static_cast<std::int16_t>(casas));
}

QString TextoCurto(double x, int casas, const QLocale& local) {
    double r = ArredondaMedida(x, casas);
    if (r == 0) r = 0;  // no "-0"
    char buf[64];
    const auto [fim, erro] = std::to_chars(buf, buf + sizeof buf, r);
    if (erro != std::errc{}) return QString::number(r);
    QString s = QString::fromLatin1(buf, static_cast<int>(fim - buf));
    if (s.contains(QLatin1Char('e'))) s = QString::number(r, 'f', casas);  // shortest form went exponential
    s.replace(QLatin1Char('.'), local.decimalPoint());
    return s;
}

void CotarSegmentosBarra(EstadoDesenho& estado, CadHandle dwg, CadHandle entidade, double h, bool contorno,
                         const QLocale& local, ArranjoTextos* arranjo, bool inclinadosAoLongo) {
    LerVerticesPolilinha(estado, entidade, false);
    const int n = estado.NumVertices;
    const double w = CadPlineGetWidth(entidade);
    const auto& X = estado.VertX;
    const auto& Y = estado.VertY;
    struct Escrito {
        QString texto;
        double x, y;
    };
    std::vector<Escrito> escritos;
    // The text of the segment from vertex i to i + 1; with an arrangement it may stand on the
    // segment's other side instead: its box reflected across the segment's line.
    auto texto = [&](int i, double valor, double x, double y, int alinhamento, double angulo) {
        const QString t = TextoCurto(valor, 1, local);
        for (const Escrito& e : escritos)
            if (e.texto == t && std::fabs(e.x - x) < 1e-9 && std::fabs(e.y - y) < 1e-9) return;
        escritos.push_back({t, x, y});
        const std::string s = t.toStdString();
        estado.UltimaEntidade = CadAddText2(dwg, s, x, y, 0, alinhamento, h, 1, angulo, 0);
        if (!arranjo || i < 1) return;
        const std::vector<cad::Ponto> q = CaixaTexto(s, {x, y}, alinhamento, h, angulo);
        const cad::Ponto c = (q[0] + q[2]) * 0.5, a{X[i], Y[i]}, b{X[i + 1], Y[i + 1]};
        const double L = cad::Distancia(a, b);
        if (!(L > 0)) return;
        const cad::Ponto e = (b - a) * (1 / L), nrm{-e.y, e.x};
        // Across the segment at its own distance, then a little further out on either side
        // (a sloped hook leaves less room than the formula's offset from its end assumes).
        const double d = cad::Produto(c - a, nrm);
        std::vector<cad::Ponto> lugares;
        for (const double k : {0.0, 0.5, 1.0, 2.0, 3.0})
            for (const double lado : {-1.0, 1.0}) {
                if (k == 0 && lado > 0) continue;  // its own place
                const double alvo = lado * (std::fabs(d) + k * h) * (d < 0 ? -1 : 1);
                lugares.push_back(cad::Ponto{x, y} + nrm * (alvo - d));
            }
        arranjo->Movel(estado.UltimaEntidade, std::move(lugares));
        arranjo->Segmento(a, b);
    };
    // The shape's middle: a sloped segment's length stands on the side away from it.
    double xm = 0, ym = 0;
    for (int i = 1; i <= n; ++i) xm += X[i] / n, ym += Y[i] / n;
    for (int i = 1; i < n; ++i) {
        const double dx = X[i] - X[i + 1];
        const double dy = Y[i] - Y[i + 1];
        if (inclinadosAoLongo && std::fabs(dx) > 1 && std::fabs(dy) > 1) {
            const double L = std::hypot(dx, dy);
            const cad::Ponto e{-dx / L, -dy / L}, meio{(X[i] + X[i + 1]) / 2, (Y[i] + Y[i + 1]) / 2};
            cad::Ponto nrm{-e.y, e.x};
            if (cad::Produto(nrm, cad::Ponto{xm, ym} - meio) > 0) nrm = nrm * -1;
            // Read from the left or from below, never upside down.
            double angulo = std::atan2(e.y, e.x);
            if (angulo > cad::Pi / 2 + 1e-9) angulo -= cad::Pi;
            else if (angulo <= -cad::Pi / 2 + 1e-9) angulo += cad::Pi;
            const cad::Ponto p = meio + nrm * (h + w / 2);
            texto(i, L, p.x, p.y, 4, angulo);
            continue;
        }
        if (std::fabs(dx) > 1) {
            if (dx > 0)
                texto(i, std::fabs(dx), X[i + 1] + std::fabs(dx) / 2, Y[i] + h + w / 2, 1, 0);  // above
            else
                texto(i, std::fabs(dx), X[i] + std::fabs(dx) / 2, Y[i] - h - w / 2, 7, 0);  // below
        }
        if (std::fabs(dy) > 1) {
            if (dy > 0)
                texto(i, std::fabs(dy), X[i] - h - w / 2, Y[i + 1] + std::fabs(dy) / 2, 4, cad::Pi / 2);
            else
                texto(i, std::fabs(dy), X[i] + h + w / 2, Y[i] + std::fabs(dy) / 2, 4, -cad::Pi / 2);
        }
    }
    if (contorno && n >= 1) {
        const double d = std::fabs(X[1] - X[n]);
        texto(0, d, X[n] + d / 2, Y[n] - h, 7, 0);
    }
}

RecusaFaixas CalcularFaixasEstribos(const std::vector<RegTabela>& estacoes, double comprimento, double inicio,
                                    double fim, std::vector<FaixaEstribo>& faixas) {
    faixas.clear();
    const std::size_t c = estacoes.size();
    if (c == 0) return RecusaFaixas::SemEstacoes;
    double smax = 0, smin = 1000;
    for (const RegTabela& r : estacoes) {
        const double s = r.EspacamentoEstribos;
        // A station without a spacing failed its shear check: no zone can be drawn for it,
        // and a zero spacing would divide the zone's length by zero.
        if (!(s > 0) || !std::isfinite(s)) return RecusaFaixas::EspacamentoInvalido;
        smax = std::max(smax, s);
        smin = std::min(smin, s);
    }
    // Number of spacing levels by the ratio of the extremes (strict comparisons).
    int g = 1;
    if (smax > 4 * smin) g = 9;
    else if (smax > 2.8 * smin) g = 7;
    else if (smax > 2 * smin) g = 5;
    else if (smax > 1.2 * smin) g = 3;
    const int n = (g + 1) / 2;
    std::vector<double> niveis(static_cast<std::size_t>(n) + 1, smax);
    for (int i = 1; i <= n && n > 1; ++i) niveis[i] = smin + (i - 1) * (smax - smin) / (n - 1);

    std::vector<double> q(c, smax);
    if (n > 1) {
        for (std::size_t j = 0; j < c; ++j) {
            const double s = estacoes[j].EspacamentoEstribos;
            for (int i = n; i >= 1; --i)
                if (niveis[i] <= s) {
                    q[j] = niveis[i];
                    break;
                }
        }
    }
    std::vector<FaixaEstribo> brutas;
    for (std::size_t j = 0; j + 1 < c; ++j) {
        if (q[j] != q[j + 1]) {
            FaixaEstribo f;
            f.Espacamento = q[j];
            f.Limite = (estacoes[j].Posicao * 100 + estacoes[j + 1].Posicao * 100) / 2;
            brutas.push_back(f);
        }
    }
    FaixaEstribo ultima;
    ultima.Espacamento = q[c - 1];
    ultima.Limite = comprimento;
    brutas.push_back(ultima);

    // Each zone runs from the previous boundary to its own, held inside the full-height part:
    // a boundary in a recess (a first station step shorter than the nib) would otherwise give
    // a zone of negative length.
    for (std::size_t u = 0; u < brutas.size(); ++u) {
        FaixaEstribo f = brutas[u];
        f.Inicio = u == 0 ? inicio : brutas[u - 1].Limite;
        f.Fim = u + 1 == brutas.size() ? fim : f.Limite;
        f.Inicio = std::clamp(f.Inicio, inicio, fim);
        f.Fim = std::clamp(f.Fim, inicio, fim);
        f.Comprimento = f.Fim - f.Inicio;
        if (!(f.Comprimento > 0)) continue;
        f.Meio = f.Inicio + f.Comprimento / 2;
        // Threshold 0: any fraction adds a stirrup, so the spacing drawn never exceeds the
        // spacing the design required.
        f.Quantidade = NumeroBarras(f.Comprimento / f.Espacamento, 0);
        faixas.push_back(f);
    }
    return RecusaFaixas::Nenhuma;
}

}  // namespace trelvanto
