#include "engine/consolo_barras.h"

#include "engine/barras.h"
#include "engine/regras_nbr6118.h"

#include <algorithm>
#include <cmath>

namespace trelvanto {

double FolgaMinimaBarrasCm(double phiMm) { return std::max(2.0, phiMm / 10.0); }

double PassoMinimoBarrasCm(double phiMm) { return phiMm / 10.0 + FolgaMinimaBarrasCm(phiMm); }

std::int16_t ContarLacos(double areaMm2, double areaBarraCm2, std::int16_t minimo) {
    if (!(areaBarraCm2 > 0) || !std::isfinite(areaBarraCm2) || !std::isfinite(areaMm2)) return 0;
    // mm² to cm², over the two legs of one loop or stirrup.
    const double x = std::min(areaMm2 / 100.0 / (2.0 * areaBarraCm2), 30000.0);
    const std::int16_t n = NumeroBarras(x, LimiarFracaoBarra);
    return n < minimo ? minimo : n;
}

std::vector<double> CamadasTirante(std::int16_t n, double cobrimentoCm, double phiMm) {
    std::vector<double> y;
    const double passo = PassoMinimoBarrasCm(phiMm);
    for (int j = 0; j < n; ++j) y.push_back(cobrimentoCm + phiMm / 20.0 + j * passo);
    return y;
}

double CentroTirante(std::int16_t n, double cobrimentoCm, double phiMm) {
    if (n <= 0) return cobrimentoCm + phiMm / 20.0;
    return cobrimentoCm + phiMm / 20.0 + 0.5 * (n - 1) * PassoMinimoBarrasCm(phiMm);
}

bool LacoTiranteCabe(double larguraCm, double cobrimentoCm, double phiMm, double fykMPa) {
    return larguraCm - 2.0 * cobrimentoCm - 2.0 * phiMm / 10.0 >= DiametroPinoBarra(phiMm, fykMPa) / 10.0 - 1e-9;
}

std::int16_t ArranjoTirante::Lacos() const {
    int n = 0;
    for (const CamadaTirante& c : Camadas) n += c.Lacos;
    return static_cast<std::int16_t>(n);
}

double ArranjoTirante::Centro() const {
    double soma = 0, n = 0;
    for (const CamadaTirante& c : Camadas) soma += c.Lacos * c.Y, n += c.Lacos;
    return n > 0 ? soma / n : 0.0;
}

double ArranjoTirante::RecuoMaximo() const {
    double r = 0;
    for (const CamadaTirante& c : Camadas)
        for (const LacoTirante& l : c.Formas) r = std::max(r, l.Recuo);
    return r;
}

namespace {

bool Iguais(double a, double b) { return std::fabs(a - b) < 1e-6; }

}  // namespace

std::vector<FormaLacoTirante> FormasTirante(const ArranjoTirante& tirante, std::vector<std::vector<int>>* indices) {
    std::vector<FormaLacoTirante> formas;
    if (indices) indices->clear();
    for (const CamadaTirante& c : tirante.Camadas) {
        std::vector<int> daCamada;
        for (const LacoTirante& l : c.Formas) {
            std::size_t i = 0;
            while (i < formas.size() && !(Iguais(formas[i].Vao, l.Vao()) && Iguais(formas[i].Recuo, l.Recuo))) ++i;
            if (i == formas.size()) formas.push_back({l.Vao(), l.Recuo, 0});
            ++formas[i].Quantidade;
            daCamada.push_back(static_cast<int>(i));
        }
        if (indices) indices->push_back(std::move(daCamada));
    }
    return formas;
}

std::vector<std::size_t> CamadasDistintas(const ArranjoTirante& tirante) {
    auto iguais = [](const CamadaTirante& a, const CamadaTirante& b) {
        if (a.Formas.size() != b.Formas.size()) return false;
        for (std::size_t i = 0; i < a.Formas.size(); ++i)
            if (!Iguais(a.Formas[i].Esquerda, b.Formas[i].Esquerda) || !Iguais(a.Formas[i].Direita, b.Formas[i].Direita) ||
                !Iguais(a.Formas[i].Recuo, b.Formas[i].Recuo))
                return false;
        return true;
    };
    std::vector<std::size_t> r;
    for (std::size_t j = 0; j < tirante.Camadas.size(); ++j) {
        bool nova = true;
        for (const std::size_t i : r) nova = nova && !iguais(tirante.Camadas[i], tirante.Camadas[j]);
        if (nova) r.push_back(j);
    }
    return r;
}

namespace {

// The span of one loop's legs on its mandrel (cm).
double VaoMinimoLaco(double phiMm, double fykMPa) { return DiametroPinoBarra(phiMm, fykMPa) / 10.0 + phiMm / 10.0; }

// The outer legs' axes apart within the width (cm).
double LarguraPernas(double larguraCm, double cobrimentoCm, double phiMm) {
    return larguraCm - 2.0 * cobrimentoCm - phiMm / 10.0;
}

}  // namespace

std::int16_t LacosMaximosCamada(double larguraCm, double cobrimentoCm, double phiMm, double fykMPa) {
    const double W = LarguraPernas(larguraCm, cobrimentoCm, phiMm);
    const double m = VaoMinimoLaco(phiMm, fykMPa), q = PassoMinimoBarrasCm(phiMm);
    if (!std::isfinite(W) || W < m - 1e-9) return 0;
    // Some loop of a layer has no leg between its own: it spans its mandrel, and every other
    // neighbouring pair is at least a pitch apart. k loops nested in one group take m + 2(k − 1)q,
    // the least any k take.
    return static_cast<std::int16_t>(std::min(1000.0, std::floor((W - m) / (2.0 * q) + 1e-9) + 1.0));
}

std::int16_t LacosLadoALadoCamada(double larguraCm, double cobrimentoCm, double phiMm, double fykMPa) {
    const double W = LarguraPernas(larguraCm, cobrimentoCm, phiMm);
    const double m = VaoMinimoLaco(phiMm, fykMPa), q = PassoMinimoBarrasCm(phiMm);
    if (!std::isfinite(W) || W < m - 1e-9) return 0;
    // k loops side by side take k·m + (k − 1)·q.
    return static_cast<std::int16_t>(std::min(1000.0, std::floor((W + q) / (m + q) + 1e-9)));
}

std::vector<LacoTirante> LacosCamada(std::int16_t k, double larguraCm, double cobrimentoCm, double phiMm,
                                     double fykMPa) {
    std::vector<LacoTirante> lacos;
    if (k <= 0 || k > LacosMaximosCamada(larguraCm, cobrimentoCm, phiMm, fykMPa)) return lacos;
    const double W = LarguraPernas(larguraCm, cobrimentoCm, phiMm);
    const double x0 = cobrimentoCm + phiMm / 20.0;
    const double m0 = VaoMinimoLaco(phiMm, fykMPa), q = PassoMinimoBarrasCm(phiMm);
    if (k == 1) return {{x0, x0 + W, 0.0}};
    if (k * m0 + (k - 1) * q <= W + 1e-9) {
        // Side by side: every leg one pitch apart where each loop still bends on its mandrel;
        // else the loops at their mandrel and the room left shared by the gaps between them.
        const double uniforme = W / (2.0 * k - 1.0);
        double m = uniforme, g = uniforme;
        if (uniforme < m0) m = m0, g = (W - k * m0) / (k - 1.0);
        for (int j = 0; j < k; ++j) lacos.push_back({x0 + j * (m + g), x0 + j * (m + g) + m, 0.0});
        return lacos;
    }
    // Nested: as many groups as fit (G groups of k loops take G·m0 + (2k − G − 1)·q), the
    // larger groups first, each innermost loop at its mandrel and every other gap alike.
    int G = 1;
    while (G + 1 < k && (G + 1) * m0 + (2 * k - G - 2) * q <= W + 1e-9) ++G;
    const double g = (W - G * m0) / (2.0 * k - G - 1.0);
    double x = x0;
    for (int i = 0; i < G; ++i) {
        const int s = k / G + (i < k % G ? 1 : 0);
        const double largura = m0 + 2.0 * (s - 1) * g;
        for (int j = 0; j < s; ++j) lacos.push_back({x + j * g, x + largura - j * g, j * q});
        x += largura + g;
    }
    return lacos;
}

std::vector<double> PernasCamada(std::int16_t k, double larguraCm, double cobrimentoCm, double phiMm, double fykMPa,
                                 double& vaoLaco, double& espacamentoMaximo) {
    std::vector<double> x;
    vaoLaco = espacamentoMaximo = 0;
    for (const LacoTirante& l : LacosCamada(k, larguraCm, cobrimentoCm, phiMm, fykMPa)) {
        x.push_back(l.Esquerda);
        x.push_back(l.Direita);
        vaoLaco = std::max(vaoLaco, l.Vao());
    }
    std::sort(x.begin(), x.end());
    for (std::size_t i = 1; i < x.size(); ++i) espacamentoMaximo = std::max(espacamentoMaximo, x[i] - x[i - 1]);
    return x;
}

ArranjoTirante MontarTirante(const std::vector<std::int16_t>& lacosPorCamada, double larguraCm, double cobrimentoCm,
                             double phiMm, double fykMPa) {
    ArranjoTirante t;
    for (std::size_t j = 0; j < lacosPorCamada.size(); ++j) {
        CamadaTirante c;
        c.Y = YCamadaTirante(static_cast<int>(j), cobrimentoCm, phiMm);
        c.Lacos = lacosPorCamada[j];
        double s = 0;
        c.Pernas = PernasCamada(c.Lacos, larguraCm, cobrimentoCm, phiMm, fykMPa, c.Vao, s);
        c.Formas = LacosCamada(c.Lacos, larguraCm, cobrimentoCm, phiMm, fykMPa);
        t.EspacamentoMaximo = std::max(t.EspacamentoMaximo, s);
        t.Camadas.push_back(std::move(c));
    }
    return t;
}

bool DobraCabeNaLargura(double larguraCm, double cobrimentoCm, double phiMm, double fykMPa, bool estribo) {
    const double pino = estribo ? DiametroPinoEstribo(phiMm, fykMPa) : DiametroPinoBarra(phiMm, fykMPa);
    return larguraCm - 2.0 * cobrimentoCm - 2.0 * phiMm / 10.0 >= pino / 10.0 - 1e-9;
}

double PrimeiraSuspensaoCm(double cCm, double cobrimentoCm, double phiPrincipalMm, double phiSuspensaoMm,
                           double fykMPa) {
    // The straight part of the main bar begins where its bend ends: the upturned leg (one
    // diameter) and the bend's inner radius past the cover.
    return cCm + cobrimentoCm + phiPrincipalMm / 10.0 + RaioDobraBarraCm(phiPrincipalMm, fykMPa) +
           phiSuspensaoMm / 20.0;
}

std::vector<double> PosicoesSuspensao(std::int16_t n, double primeiraCm, double phiMm) {
    std::vector<double> x;
    const double passo = PassoMinimoBarrasCm(phiMm);
    for (int j = 0; j < n; ++j) x.push_back(primeiraCm + j * passo);
    return x;
}

double CentroSuspensao(std::int16_t n, double primeiraCm, double phiMm) {
    if (n <= 0) return primeiraCm;
    return primeiraCm + 0.5 * (n - 1) * PassoMinimoBarrasCm(phiMm);
}

}  // namespace trelvanto
