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
