// Minimum longitudinal steel and the spacing of stirrups (beams) or ties (columns).
#include "engine/materiais.h"
#include "engine/regras.h"

#include <algorithm>
#include <cmath>

namespace trelvanto {

namespace {

// NBR 6118 17.3.5.3.1 asks a column for As,min = 0.15·Nd/fyd, at least 0.4 % of Ac — an area.
// The beam minimum (17.3.5.2.1, 0.15 % for the usual concretes) takes the same axial term.
double AreaMinimaLongitudinal(double normalCalculo, double fyd, double areaSecao,
                              double taxaMinima) {
    return std::max(0.15 * normalCalculo / fyd, taxaMinima * areaSecao);
}

void LimitesViga(const EsforcosCalculo& e, const ResistenciasCalculo& rc,
                 PropriedadesGeometricas& g, double cobrimento, const Bitolas& bitolas,
                 LimitesArmaduraResultado& out) {
    out.AreaMinima = AreaMinimaLongitudinal(e.NormalCalculo, rc.Fyd, g.AreaSecao, TaxaMinimaViga);
    out.TaxaMinima = out.AreaMinima / g.AreaSecao;

    const double bw = g.LarguraAlma;
    const double d = g.AlturaCalculo - cobrimento;
    // The direction of the shear does not change the stirrups it needs.
    const double tauWd = std::fabs(e.CortanteCalculo) / (bw * d);

    // NBR 6118 18.3.3.2: largest stirrup spacing by the strut use VSd/VRd2.
    double espacamento;
    if (tauWd <= 0.67 * rc.TauRd2) {
        espacamento = std::min(0.6 * d, 30.0);
    } else if (tauWd <= rc.TauRd2) {
        espacamento = std::min(0.3 * d, 20.0);
    } else {
        out.ErroCortante = true;  // the compression struts fail (NBR 6118 17.4.2.2)
        espacamento = 0.0;
    }

    if (!(bitolas.AreaEstribo > 0.0)) {
        // Without a stirrup bar area no spacing can be derived from a steel area per metre.
        out.SemEstribo = true;
        out.EspacamentoEstribos = 0.0;
        return;
    }
    // Two-legged stirrups (cm²/m): minimum ratio (17.4.1.1.1), then the steel for
    // τd = 1.11·(τwd − τc0) (model I, 17.4.2.2).
    const double aswMin = rc.RhoSwMin * 100.0 * bw;
    if (aswMin > 0.0) espacamento = std::min(espacamento, 100.0 / (aswMin / (2.0 * bitolas.AreaEstribo)));
    const double tauD = 1.11 * (tauWd - rc.TauC0);
    if (tauD > 0.0) {
        const double asw = bw * 100.0 * tauD / rc.Fywd;
        const double s = 100.0 / (asw / (2.0 * bitolas.AreaEstribo));
        if (s < espacamento) espacamento = s;
    }
    out.EspacamentoEstribos = espacamento;
}

void LimitesPilar(const EsforcosCalculo& e, const ResistenciasCalculo& rc,
                  const PropriedadesGeometricas& g, const Bitolas& bitolas,
                  LimitesArmaduraResultado& out) {
    out.AreaMinima = AreaMinimaLongitudinal(e.NormalCalculo, rc.Fyd, g.AreaSecao, TaxaMinimaPilar);
    out.TaxaMinima = out.AreaMinima / g.AreaSecao;
    // NBR 6118 18.4.3: ties at most 20 cm, the least dimension, and 12 bar diameters (CA-50).
    double s = std::min(g.AlturaCalculo, g.LarguraAlma);
    s = std::min(s, 20.0);
    if (bitolas.Ferro1 != 0.0 && 12.0 * bitolas.Ferro1 / 10.0 < s) s = 12.0 * bitolas.Ferro1 / 10.0;
    if (bitolas.Ferro2 != 0.0 && 12.0 * bitolas.Ferro2 / 10.0 < s) s = 12.0 * bitolas.Ferro2 / 10.0;
    out.EspacamentoEstribos = s;
}

}  // namespace

void LimitesArmadura(std::int16_t tipoPeca, const EsforcosCalculo& esforcos,
                     const ResistenciasCalculo& rc, PropriedadesGeometricas& props,
                     double cobrimento, const Bitolas& bitolas, LimitesArmaduraResultado& out) {
    if (tipoPeca != 0 && tipoPeca != 1) {
        out.Calculado = false;
        return;
    }
    out.Calculado = true;
    out.SemEstribo = false;
    if (props.LarguraAlma == 0.0) props.LarguraAlma = props.LarguraCalculo;
    if (tipoPeca == 0) LimitesViga(esforcos, rc, props, cobrimento, bitolas, out);
    else LimitesPilar(esforcos, rc, props, bitolas, out);
}

}  // namespace trelvanto
