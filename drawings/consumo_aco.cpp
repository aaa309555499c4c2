#include "drawings/consumo_aco.h"
#include "drawings/folha_viga.h"
#include "drawings/textos_livres.h"
#include "foundation/idioma.h"
#include "foundation/numeros.h"

#include <algorithm>

namespace trelvanto {

ConsumoAco::ConsumoAco(const TabelaFerragem& ferragem) : ferragem_(ferragem), comprimento_(ferragem.size(), 0.0) {}

void ConsumoAco::Somar(double bitola, double comprimento) {
    for (std::size_t i = 0; i < ferragem_.size(); ++i)
        if (ferragem_[i].Bitola == bitola) {
            comprimento_[i] += comprimento;
            return;
        }
}

void ConsumoAco::Linhas(std::vector<LinhaConsumo>& linhas, double& pesoTotal) const {
    for (std::size_t i = 0; i < ferragem_.size(); ++i) {
        if (comprimento_[i] == 0) continue;
        LinhaConsumo l;
        l.Bitola = ferragem_[i].Bitola;
        l.Comprimento = comprimento_[i] / 100;
        l.Peso = l.Comprimento * ferragem_[i].Peso;
        pesoTotal += l.Peso;
        linhas.push_back(l);
    }
}

double TotalImpresso(const std::vector<LinhaConsumo>& linhas, const QString& padrao) {
    // The row as the table writes it, without grouping, read back.
    const qsizetype ponto = padrao.indexOf(QLatin1Char('.'));
    const QString simples = ponto < 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(padrao.size() - ponto - 1, u'0');
    double total = 0;
    for (const LinhaConsumo& l : linhas) total += FormatarNumero(l.Peso, simples, QLocale::c()).toDouble();
    return total;
}

TextosConsumo TextosDaTabela(const QString& titulo, const std::vector<LinhaConsumo>& linhas, double total,
                             const QString& padrao, const QLocale& local) {
    TextosConsumo t{titulo, TextoMensagem(1356),
                    {TextoMensagem(1353), TextoMensagem(1354), TextoMensagem(1355),
                     FormatarNumero(total, padrao, local)}};
    for (const LinhaConsumo& l : linhas)
        t.Celulas.insert(t.Celulas.end(), {TextoCurto(l.Bitola, 1, local), FormatarNumero(l.Comprimento, padrao, local),
                                           FormatarNumero(l.Peso, padrao, local)});
    return t;
}

double ColunaMinimaConsumo(const TextosConsumo& t, double altura, double recuo) {
    const double margem = altura;  // half a text height each side
    auto largura = [&](const QString& s) { return LarguraTexto(s.toStdString(), altura); };
    double k = 2 * (recuo + margem / 2);
    k = std::max(k, (largura(t.Titulo) + margem) / 3);
    k = std::max(k, (largura(t.Total) + margem) / 2);
    for (const QString& c : t.Celulas) k = std::max({k, largura(c) + margem, 2 * (largura(c) - recuo + margem / 2)});
    return k;
}

}  // namespace trelvanto
