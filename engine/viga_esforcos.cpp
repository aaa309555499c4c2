#include "engine/viga_esforcos.h"

#include "engine/regras_nbr6118.h"

#include <cmath>
#include <utility>

namespace trelvanto {

namespace {

// A point load counts from the first station it does not lie beyond. The slack absorbs
// the rounding of i·Δ and of (span − distance)/100, so that a load on a support or on a
// station is never missed nor shifted to the next station.
constexpr double kFolgaPosicao = 1e-9;  // m

struct Pontual {
    double P = 0.0;  // kN
    double a = 0.0;  // m from the left end
};

}  // namespace

double MomentoEm(double x, double q, const ValoresExtremidade& ext) {
    return ext.CortanteEsqDistribuida * x + ext.MomentoEsqDistribuida - q * x * x / 2.0;
}

double CortanteEm(double x, double q, const ValoresExtremidade& ext) {
    return ext.CortanteEsqDistribuida - q * x;
}

EsforcosViga CalculoEsforcos(const Viga& viga) {
    EsforcosViga r;
    const double comprimento = viga.Comprimento;
    if (!NaFaixa(comprimento, DimensaoMinima, DimensaoMaxima)) {
        r.Veredito = VereditoEsforcos::VaoInvalido;
        return r;
    }
    if (!EsforcoAceito(viga.CargaViga) || !NaFaixa(viga.EngasteEsq, EngasteMinimo, EngasteMaximo) ||
        !NaFaixa(viga.EngasteDir, EngasteMinimo, EngasteMaximo)) {
        r.Veredito = VereditoEsforcos::DadoInvalido;
        return r;
    }
    // Every active load is one of the five kinds, with one point load of each kind at most:
    // a load the analysis would not read is refused, never dropped.
    int pontuais[2] = {0, 0};
    for (std::size_t i = 0; i < viga.Cargas.size(); ++i) {
        const Carga& c = viga.Cargas[i];
        if (!c.Ativa) continue;
        r.CargaRecusada = static_cast<std::int32_t>(i);
        if (!TipoCargaAceito(c.Tipo)) {
            r.Veredito = VereditoEsforcos::TipoDeCarga;
            return r;
        }
        if (!EsforcoAceito(c.Valor)) {
            r.Veredito = VereditoEsforcos::DadoInvalido;
            return r;
        }
        if ((c.Tipo == 3 || c.Tipo == 4) && ++pontuais[c.Tipo - 3] > PontuaisPorTipo) {
            r.Veredito = VereditoEsforcos::PontuaisDemais;
            return r;
        }
    }
    r.CargaRecusada = -1;

    // Load summary: a point load of value 0 or less is not a load; a slab or wall load of
    // any sign counts.
    for (const Carga& c : viga.Cargas) {
        if (!c.Ativa) continue;
        if (c.Tipo == 3 && c.Valor > 0.0) {
            r.ForcaPontual0 = c.Valor;
            r.PosicaoPontual0 = c.Distancia / 100.0;
        } else if (c.Tipo == 4 && c.Valor > 0.0) {
            r.ForcaPontual1 = c.Valor;
            r.PosicaoPontual1 = (comprimento - c.Distancia) / 100.0;
        } else if (c.Tipo >= 0 && c.Tipo <= 2) {
            if (!std::isfinite(c.Valor)) {
                r.Veredito = VereditoEsforcos::DadoInvalido;
                return r;
            }
            r.CargaDistribuida += c.Valor;
        }
    }

    // A lone load measured from the right end becomes load 0; two loads stand in order of
    // position, the one measured from the left first when they coincide.
    if (r.ForcaPontual1 > 0.0 && r.ForcaPontual0 == 0.0) {
        r.ForcaPontual0 = r.ForcaPontual1;
        r.PosicaoPontual0 = r.PosicaoPontual1;
        r.ForcaPontual1 = 0.0;
        r.PosicaoPontual1 = 0.0;
    }
    if (r.ForcaPontual0 > 0.0 && r.ForcaPontual1 > 0.0 && r.PosicaoPontual0 > r.PosicaoPontual1) {
        std::swap(r.ForcaPontual0, r.ForcaPontual1);
        std::swap(r.PosicaoPontual0, r.PosicaoPontual1);
    }

    const double L = comprimento / 100.0;
    Pontual cargas[2];
    int nPontuais = 0;
    if (r.ForcaPontual0 > 0.0) cargas[nPontuais++] = {r.ForcaPontual0, r.PosicaoPontual0};
    if (r.ForcaPontual1 > 0.0) cargas[nPontuais++] = {r.ForcaPontual1, r.PosicaoPontual1};
    for (int k = 0; k < nPontuais; ++k) {
        const double a = cargas[k].a;
        if (!std::isfinite(cargas[k].P) || !(a >= -kFolgaPosicao && a <= L + kFolgaPosicao)) {
            r.Veredito = VereditoEsforcos::CargaForaDoVao;
            return r;
        }
    }

    // End values of the fixed-end solution, each end moment scaled by its fixity.
    const double q = viga.CargaViga + r.CargaDistribuida;
    const double fE = viga.EngasteEsq / 100.0;
    const double fD = viga.EngasteDir / 100.0;
    const double P0 = r.ForcaPontual0, a0 = r.PosicaoPontual0;
    const double P1 = r.ForcaPontual1, a1 = r.PosicaoPontual1;
    ValoresExtremidade& e = r.Extremidades;
    e.MomentoEsqDistribuida = -q * L * L / 12.0 * fE;
    e.MomentoDirDistribuida = -q * L * L / 12.0 * fD;
    e.MomentoEsqPontual = -(P0 * a0 * (L - a0) * (L - a0) + P1 * a1 * (L - a1) * (L - a1)) / (L * L) * fE;
    e.MomentoDirPontual = -(P0 * a0 * a0 * (L - a0) + P1 * a1 * a1 * (L - a1)) / (L * L) * fD;
    e.CortanteEsqPontual =
        (P0 + P1) - (e.MomentoEsqPontual - e.MomentoDirPontual + P0 * a0 + P1 * a1) / L;
    e.CortanteEsqDistribuida = (q * L * L / 2.0 + e.MomentoDirDistribuida - e.MomentoEsqDistribuida) / L;

    // A moment that is zero in exact arithmetic (at a pinned end, say) comes out of these
    // sums as a few units of rounding either side of zero. Its sign decides which face a
    // station's minimum steel goes to, so anything within rounding of the load's own scale
    // is taken as the zero it is: a pinned end never reads as hogging.
    const double escala = std::fabs(q) * L * L + (P0 + P1) * L + std::fabs(e.MomentoEsqDistribuida) +
                          std::fabs(e.MomentoDirDistribuida) + std::fabs(e.MomentoEsqPontual) +
                          std::fabs(e.MomentoDirPontual);
    const double momentoNulo = 1e-12 * escala;

    // One record at x with the first `passadas` point loads already passed.
    auto registro = [&](double x, int passadas) {
        EsforcoSecao s;
        s.Posicao = x;
        s.Momento = MomentoEm(x, q, e) + e.MomentoEsqPontual + e.CortanteEsqPontual * x;
        s.Cortante = CortanteEm(x, q, e) + e.CortanteEsqPontual;
        for (int k = 0; k < passadas; ++k) {
            s.Momento -= cargas[k].P * (x - cargas[k].a);
            s.Cortante -= cargas[k].P;
        }
        if (std::fabs(s.Momento) <= momentoNulo) s.Momento = 0.0;
        return s;
    };

    // Stations i·Δ; the last one is the span itself, so that a load on the right support
    // is always reached.
    const double delta = comprimento / 4000.0;
    auto estacao = [&](int i) { return i == 40 ? comprimento / 100.0 : i * delta; };

    r.Esforcos.reserve(41 + 2 * nPontuais);
    int passadas = 0;
    for (int i = 0; i <= 40; ++i) {
        const double x = estacao(i);
        // The loads are in order of position, so the ones this station reaches are the
        // next ones in line; each gets its record and its right-side twin first.
        while (passadas < nPontuais && cargas[passadas].a <= x + kFolgaPosicao) {
            EsforcoSecao esquerda = registro(cargas[passadas].a, passadas);
            EsforcoSecao direita = esquerda;
            direita.Cortante = esquerda.Cortante - cargas[passadas].P;
            r.Esforcos.push_back(esquerda);
            r.Esforcos.push_back(direita);
            ++passadas;
        }
        r.Esforcos.push_back(registro(x, passadas));
    }

    r.ReacaoEsq = r.Esforcos.front().Cortante;
    r.ReacaoDir = -r.Esforcos.back().Cortante;

    // Largest sagging moment: a later record must be strictly larger, so the first of equal
    // records wins; nothing positive leaves both at 0.
    for (const EsforcoSecao& s : r.Esforcos) {
        if (s.Momento > r.MomentoMaximo) {
            r.MomentoMaximo = s.Momento;
            r.PosicaoMomentoMaximo = s.Posicao;
        }
    }

    r.TemCarga = !(q == 0.0 && P0 == 0.0 && P1 == 0.0);
    return r;
}

}  // namespace trelvanto
