// Minimum longitudinal steel and the spacing of stirrups (beams) or ties (columns).
#include "engine/secao_flexao.h"
#include "engine/regras.h"
#include "engine/regras_nbr6118.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace trelvanto {

namespace {

// NBR 6118 17.3.5.3.1 asks a column for As,min = 0.15·Nd/fyd, at least 0.4 % of Ac — an area.
// The beam minimum (17.3.5.2.1) takes the same axial term.
double AreaMinimaLongitudinal(double normalCalculo, double fyd, double areaSecao,
                              double taxaMinima) {
    return std::max(0.15 * normalCalculo / fyd, taxaMinima * areaSecao);
}

// Stirrups for the shear, as a beam's (NBR 6118 17.4, model I): the strut check, the spacing
// rules of 18.3.3.2 as an upper bound, and two-legged stirrups for τd = (τwd − τc0)/0.9, with
// no concrete share when the whole section is in tension (17.4.2.2 b). The minimum stirrup
// ratio applies to a beam always, and to a column unless `pilarIsento` (17.4.1.1.2 c) and its
// Vd stays within Vc.
void Estribos(const EsforcosCalculo& e, const ResistenciasCalculo& rc, const PropriedadesGeometricas& g,
              double cobrimento, const Bitolas& bitolas, bool pilar, bool pilarIsento, bool tracaoTotal,
              double& espacamento, LimitesArmaduraResultado& out) {
    const double bw = g.LarguraAlma;
    const double d = g.AlturaCalculo - cobrimento;
    // The direction of the shear does not change the stirrups it needs.
    const double tauWd = std::fabs(e.CortanteCalculo) / (bw * d);
    const double tauC = tracaoTotal ? 0.0 : rc.TauC0;

    // NBR 6118 18.3.3.2: largest stirrup spacing by the strut use VSd/VRd2.
    if (tauWd <= 0.67 * rc.TauRd2) {
        if (!pilar) espacamento = std::min(espacamento, std::min(0.6 * d, 30.0));
    } else if (tauWd <= rc.TauRd2) {
        espacamento = std::min(espacamento, std::min(0.3 * d, 20.0));
    } else {
        out.ErroCortante = true;  // the compression struts fail (NBR 6118 17.4.2.2)
        espacamento = 0.0;
    }

    // Vsw = Vsd − Vc with Vsw = Asw/s·0.9·d·fywd: the 0.9 of the lever arm divides.
    const double tauD = (tauWd - tauC) / 0.9;
    const bool precisa = !pilar || !pilarIsento || tauD > 0.0;
    if (!precisa) return;
    if (!(bitolas.AreaEstribo > 0.0)) {
        // Without a stirrup bar area no spacing can be derived from a steel area per metre.
        out.SemEstribo = true;
        espacamento = 0.0;
        return;
    }
    // Two-legged stirrups (cm²/m): minimum ratio (17.4.1.1.1), then the steel for τd.
    const double aswMin = rc.RhoSwMin * 100.0 * bw;
    if (aswMin > 0.0) espacamento = std::min(espacamento, 100.0 / (aswMin / (2.0 * bitolas.AreaEstribo)));
    if (tauD > 0.0) {
        const double asw = bw * 100.0 * tauD / rc.Fywd;
        const double s = 100.0 / (asw / (2.0 * bitolas.AreaEstribo));
        if (s < espacamento) espacamento = s;
    }
}

void LimitesViga(const EsforcosCalculo& e, const ResistenciasCalculo& rc,
                 PropriedadesGeometricas& g, double cobrimento, const Bitolas& bitolas, bool tracaoTotal,
                 std::optional<double> areaMinimaFlexao, LimitesArmaduraResultado& out) {
    const double flexao = areaMinimaFlexao ? *areaMinimaFlexao : TaxaMinimaFlexao(rc.FckKgf / 10.0) * g.AreaSecao;
    out.AreaMinima = std::max(0.15 * e.NormalCalculo / rc.Fyd, flexao);
    out.TaxaMinima = out.AreaMinima / g.AreaSecao;
    double espacamento = std::numeric_limits<double>::infinity();
    Estribos(e, rc, g, cobrimento, bitolas, false, false, tracaoTotal, espacamento, out);
    out.EspacamentoEstribos = espacamento;
}

// NBR 6118 17.4.1.1.2 c: a column may go without the minimum stirrup ratio only when, at the
// ULS in stage I, no fibre is in tension beyond fctk (fctk,inf = 0.21·fck^(2/3)) and VSd ≤
// VRd1 (19.4.1). VRd1 is taken at its least, τRd·k·(1.2 + 40·ρ1)·bw·d with ρ1 = 0, k = 1 and
// no axial stress: 0.25·fctd·1.2·bw·d, the steel that reaches the support being unknown here.
bool PilarIsentoEstriboMinimo(const EsforcosCalculo& e, const ResistenciasCalculo& rc,
                              const PropriedadesGeometricas& g, double cobrimento) {
    if (!(g.AreaSecao > 0.0) || !(g.InerciaSecao > 0.0)) return false;
    // A sagging moment puts the bottom face (CentroY below the centroid) in tension.
    const double yt = e.MomentoCalculo >= 0.0 ? g.CentroY : g.AlturaCalculo - g.CentroY;
    const double tensaoMinima = e.NormalCalculo / g.AreaSecao - std::fabs(e.MomentoCalculo) * yt / g.InerciaSecao;
    const double fctkInf = 10.0 * 0.21 * std::pow(rc.FckKgf / 10.0, 2.0 / 3.0);  // kgf/cm²
    if (-tensaoMinima > fctkInf) return false;
    const double fctd = rc.TauC0 / 0.6;
    const double vrd1 = 0.25 * fctd * 1.2 * g.LarguraAlma * (g.AlturaCalculo - cobrimento);
    return std::fabs(e.CortanteCalculo) <= vrd1;
}

void LimitesPilar(const EsforcosCalculo& e, const ResistenciasCalculo& rc,
                  const PropriedadesGeometricas& g, double cobrimento, const Bitolas& bitolas,
                  bool tracaoTotal, LimitesArmaduraResultado& out) {
    out.AreaMinima = AreaMinimaLongitudinal(e.NormalCalculo, rc.Fyd, g.AreaSecao, TaxaMinimaPilar);
    out.TaxaMinima = out.AreaMinima / g.AreaSecao;
    // NBR 6118 18.4.3: ties at most 20 cm, the least dimension, and 12 bar diameters (CA-50).
    double s = std::min(g.AlturaCalculo, g.LarguraAlma);
    s = std::min(s, 20.0);
    if (bitolas.Ferro1 != 0.0 && 12.0 * bitolas.Ferro1 / 10.0 < s) s = 12.0 * bitolas.Ferro1 / 10.0;
    if (bitolas.Ferro2 != 0.0 && 12.0 * bitolas.Ferro2 / 10.0 < s) s = 12.0 * bitolas.Ferro2 / 10.0;
    // The shear is checked as a beam's; the ties' rules stay an upper bound.
    // The exemption is for columns predominantly compressed: a column without axial
    // compression (N = 0, or net tension with a fibre still compressed) is a member in bending
    // and keeps the minimum.
    const bool isento = !tracaoTotal && e.NormalCalculo > 0.0 && PilarIsentoEstriboMinimo(e, rc, g, cobrimento);
    Estribos(e, rc, g, cobrimento, bitolas, true, isento, tracaoTotal, s, out);
    out.EspacamentoEstribos = s;
}

}  // namespace

double AreaMinimaFlexaoViga(std::int16_t tipoSecao, const Materiais& m, const PropriedadesGeometricas& g,
                            const PerfilSecao& perfil, const ResistenciasCalculo& rc) {
    if (TabelaMinimaFlexaoAplica(tipoSecao, m.Fyk, m.GamaC, m.GamaS)) return TaxaMinimaFlexao(m.Fck) * g.AreaSecao;
    const double minima = TaxaMinimaViga * g.AreaSecao;
    // The face in tension lies CentroY below the centroid, the compressed face being the top of
    // the profile.
    if (!(perfil.CentroY > 0.0) || !(g.InerciaSecao > 0.0)) return minima;
    const double w0 = g.InerciaSecao / perfil.CentroY;
    EsforcosCalculo e;
    e.MomentoCalculo = MomentoMinimoFlexaoKNcm(w0, m.Fck) * 100.0;  // kgf·cm
    ResistenciasCalculo r = rc;
    ReduzEsforcos(perfil, r, e);
    ResultadoFlexao f;
    DimensionaDuasCamadasBloco(perfil, r, e, f);
    return f.SemSolucao ? minima : std::max(f.AreaAco1, minima);
}

void LimitesArmadura(std::int16_t tipoPeca, const EsforcosCalculo& esforcos,
                     const ResistenciasCalculo& rc, PropriedadesGeometricas& props,
                     double cobrimento, const Bitolas& bitolas, LimitesArmaduraResultado& out,
                     bool tracaoTotal, std::optional<double> areaMinimaFlexao) {
    if (tipoPeca != 0 && tipoPeca != 1) {
        out.Calculado = false;
        return;
    }
    out.Calculado = true;
    out.SemEstribo = false;
    if (props.LarguraAlma == 0.0) props.LarguraAlma = props.LarguraCalculo;
    if (tipoPeca == 0) LimitesViga(esforcos, rc, props, cobrimento, bitolas, tracaoTotal, areaMinimaFlexao, out);
    else LimitesPilar(esforcos, rc, props, cobrimento, bitolas, tracaoTotal, out);
}

}  // namespace trelvanto
