#include "engine/viga_armadura.h"

#include "engine/regras_nbr6118.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace trelvanto {

namespace {

// Station positions are metres carried through a division by 100; a run that reaches a
// support is recognised within this slack (cm).
constexpr double kFolgaApoio = 1e-6;

struct Trecho {
    double Inicio = 0;  // cm, first station that needs the bar
    double Fim = 0;     // cm, last station that needs it
    // cm, where the bar stops being needed on each side: where the design envelope, linear
    // between stations, falls to what the remaining bars carry (the stations themselves at the
    // ends of the span).
    double Desde = 0;
    double Ate = 0;
    std::int16_t Camada = 0;
};

// Where between a station that needs the bar (area `precisa` at `xPrecisa`) and its neighbour
// that does not (`basta` at `xBasta`) the envelope falls to `capacidade`.
double PontoDeCorte(double xPrecisa, double precisa, double xBasta, double basta, double capacidade) {
    if (!(precisa > basta)) return xBasta;
    const double t = std::clamp((precisa - capacidade) / (precisa - basta), 0.0, 1.0);
    return xPrecisa + (xBasta - xPrecisa) * t;
}

// Runs by levels: at level k every maximal stretch of stations with at least k extra bars
// becomes one bar; levels from the highest down, stretches from left to right. The bar of
// level k is needed where the area exceeds what the continuous bars and k − 1 extras carry,
// `base` + (k − 1)·`extra`.
std::vector<Trecho> TrechosPorCamada(std::vector<std::int32_t> n, const std::vector<double>& posicaoCm,
                                     const std::vector<double>& area, double base, double extra) {
    std::vector<Trecho> trechos;
    const std::int32_t m = n.empty() ? 0 : *std::max_element(n.begin(), n.end());
    for (std::int32_t k = m; k >= 1; --k) {
        const double capacidade = base + (k - 1) * extra;
        std::size_t i = 0;
        while (i < n.size()) {
            if (n[i] < k) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j + 1 < n.size() && n[j + 1] >= k) ++j;
            Trecho t;
            t.Inicio = posicaoCm[i];
            t.Fim = posicaoCm[j];
            t.Desde = i == 0 ? posicaoCm[i] : PontoDeCorte(posicaoCm[i], area[i], posicaoCm[i - 1], area[i - 1], capacidade);
            t.Ate = j + 1 == n.size() ? posicaoCm[j]
                                      : PontoDeCorte(posicaoCm[j], area[j], posicaoCm[j + 1], area[j + 1], capacidade);
            t.Camada = static_cast<std::int16_t>(k + 1);
            trechos.push_back(t);
            for (std::size_t s = i; s <= j; ++s) n[s] = k - 1;
            i = j + 1;
        }
    }
    return trechos;
}

}  // namespace

std::int16_t ComprimentoAncoragem(double phi, const Materiais& m, bool boaAderencia) {
    if (!(m.Fck > 0.0) || !(m.GamaC > 0.0) || !(m.GamaS > 0.0) || !(phi > 0.0)) return 0;
    const double fbd = ResistenciaAderenciaMPa(m.Fck, m.GamaC, m.Fyk, phi, boaAderencia);
    const double fyd = m.Fyk / m.GamaS;                 // MPa
    const double phiCm = phi / 10.0;
    double l = phiCm / 4.0 * fyd / fbd;                 // cm
    l = std::max(l, AncoragemMinimaDiametros * phiCm);  // 9.4.2.4: at least 25φ
    l = std::max(l, 10.0);
    // A length is never shortened by its rounding: 47.09 cm is detailed 48. The slack keeps
    // a length that is whole but for the last bits of a division (50.000000001) at 50.
    return static_cast<std::int16_t>(std::ceil(l - 1e-9));
}

double DeslocamentoDiagrama(double altura, double eixoInferior) { return altura - eixoInferior; }

DistribuicaoLongitudinal DistribuiArmadura(const std::vector<RegTabela>& estacoes, double comprimento,
                                           double altura, const Materiais& m, const Bitolas& b) {
    DistribuicaoLongitudinal r;
    const double cobrimento = m.Cobrimento;
    r.EixoInferior = cobrimento + b.Ferro1 / 20.0;
    r.EixoSuperior = cobrimento + b.Porta / 20.0;
    if (estacoes.empty()) {
        r.Veredito = VereditoArmadura::SemEstacoes;
        return r;
    }
    if (!(b.AreaFerro1 > 0.0)) {
        r.Veredito = VereditoArmadura::SemAreaFerro1;
        return r;
    }

    double amax = 0.0;
    std::vector<double> posicaoCm, areaInferior, areaSuperior;
    posicaoCm.reserve(estacoes.size());
    for (const RegTabela& e : estacoes) {
        amax = std::max(amax, e.AreaInferiorAdotada);
        posicaoCm.push_back(e.Posicao * 100.0);
        areaInferior.push_back(e.AreaInferiorAdotada);
        areaSuperior.push_back(e.AreaSuperiorAdotada);
    }

    // Continuous bottom bars: the fewest that carry at least a third of the largest bottom
    // area to the supports (NBR 6118 18.3.2.4), and never fewer than two.
    const double alvo = FracaoAoApoio * amax;
    double k = std::max(1.0, std::ceil(alvo / b.AreaFerro1));
    if (!(k < std::numeric_limits<std::int16_t>::max())) {
        r.Veredito = VereditoArmadura::BarrasDemais;
        return r;
    }
    while (k > 1.0 && (k - 1.0) * b.AreaFerro1 >= alvo) k -= 1.0;
    while (k * b.AreaFerro1 < alvo) k += 1.0;
    k = std::max(k, 2.0);
    if (k > std::numeric_limits<std::int16_t>::max()) {
        r.Veredito = VereditoArmadura::BarrasDemais;
        return r;
    }
    const auto nc = static_cast<std::int16_t>(k);
    r.BarrasCorridas = nc;
    const double areaCorridas = nc * b.AreaFerro1;

    // Extra bars are of the second main diameter, or of the first when there is none.
    const double bitolaExtra = b.Ferro2 != 0.0 ? b.Ferro2 : b.Ferro1;
    const double areaExtra = b.Ferro2 != 0.0 ? b.AreaFerro2 : b.AreaFerro1;
    if (!(areaExtra > 0.0)) {
        r.Veredito = VereditoArmadura::SemAreaFerro1;
        return r;
    }

    std::vector<std::int32_t> nInf(estacoes.size(), 0), nSup(estacoes.size(), 0);
    for (std::size_t i = 0; i < estacoes.size(); ++i) {
        const double ainf = estacoes[i].AreaInferiorAdotada;
        if (ainf > areaCorridas) {
            const double x = (ainf - areaCorridas) / areaExtra;
            if (!(x < std::numeric_limits<std::int16_t>::max())) {
                r.Veredito = VereditoArmadura::BarrasDemais;
                return r;
            }
            nInf[i] = NumeroBarras(x, LimiarFracaoBarra);
        }
        const double asup = estacoes[i].AreaSuperiorAdotada;
        if (asup > 2.0 * b.AreaPorta) {
            const double x = (asup - 2.0 * b.AreaPorta) / areaExtra;
            if (!(x < std::numeric_limits<std::int16_t>::max())) {
                r.Veredito = VereditoArmadura::BarrasDemais;
                return r;
            }
            nSup[i] = NumeroBarras(x, LimiarFracaoBarra);
        }
    }

    auto run = [](std::int16_t face, double bitola, std::int16_t quantidade, std::int16_t camada, double inicio,
                  double fim) {
        RegArmadura a;
        a.Face = face;
        a.Bitola = bitola;
        a.Quantidade = quantidade;
        a.Camada = camada;
        a.Inicio = inicio;
        a.Fim = fim;
        return a;
    };

    // Bottom bars lie in good bond; the top extras too only in a section lower than 60 cm
    // with them at most 30 cm above the bottom face (NBR 6118 9.3.1).
    const std::int16_t ancoragem = ComprimentoAncoragem(bitolaExtra, m);
    const bool topoBoa = BoaAderencia(altura, altura - (cobrimento + bitolaExtra / 20.0));
    const std::int16_t ancoragemSuperior = ComprimentoAncoragem(bitolaExtra, m, topoBoa);

    // The moment diagram shifted by al = d (NBR 6118 17.4.2.2 c, the upper bound with
    // vertical stirrups): an extra bar must reach al plus its anchorage length past the point
    // where it stops being needed, at both ends (18.3.2.3.1).
    const double al = DeslocamentoDiagrama(altura, r.EixoInferior);
    const double extensao = al + ancoragem;

    // Bottom face: the continuous bars over the whole span, then the extras in the reverse
    // order of their making (the lowest layer first, each layer from right to left), each
    // lengthened at both ends within the span.
    r.Armaduras.push_back(run(1, b.Ferro1, nc, 1, 0.0, comprimento));
    const auto inferiores = TrechosPorCamada(nInf, posicaoCm, areaInferior, areaCorridas, areaExtra);
    for (auto t = inferiores.rbegin(); t != inferiores.rend(); ++t) {
        r.Armaduras.push_back(run(1, bitolaExtra, 1, t->Camada, std::max(0.0, t->Desde - extensao),
                                  std::min(comprimento, t->Ate + extensao)));
    }

    // Top face: two hanger bars between the covers, then the extras; a run that reaches a
    // support stops at the cover (left) or at the bottom bars' axis (right) without an
    // extension. A run needed at a single station (the hogging peak over a fixed support)
    // is a bar like the others.
    r.Armaduras.push_back(run(2, b.Porta, 2, 1, cobrimento, comprimento - cobrimento));
    const double fimSuperior = comprimento - r.EixoInferior;
    const double extensaoSuperior = al + ancoragemSuperior;
    const auto superiores = TrechosPorCamada(nSup, posicaoCm, areaSuperior, 2.0 * b.AreaPorta, areaExtra);
    for (auto t = superiores.rbegin(); t != superiores.rend(); ++t) {
        const double inicio =
            std::abs(t->Inicio) <= kFolgaApoio ? cobrimento : std::max(cobrimento, t->Desde - extensaoSuperior);
        const double fim = std::abs(t->Fim - comprimento) <= kFolgaApoio ? fimSuperior
                                                                         : std::min(fimSuperior, t->Ate + extensaoSuperior);
        r.Armaduras.push_back(run(2, bitolaExtra, 1, t->Camada, inicio, fim));
    }
    return r;
}

}  // namespace trelvanto
