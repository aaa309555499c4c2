// Minimum longitudinal steel and the spacing of stirrups (beams) or ties (columns).
#include "engine/secao_flexao.h"
#include "engine/catalogo_secoes.h"
#include "engine/secao_geometria.h"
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

// The stress block that balances a moment about a tension row, found exactly (no stepped
// search): its depth y (cm) from the compressed face and its area (cm²) where d·A(y) − S(y) =
// `alvo` (cm³: Md/σcd), A and S the area and first moment about that face of the profile down
// to y, d the row's depth. d·A − S grows with y above d (its slope is (d − y)·width), so the
// root is the one in the layer where it is passed: over a layer of constant width the
// quadratic's root, over a sloped one the cubic's by Newton's steps kept inside the layer, on a
// circle by halving the depth down to the doubles' resolution. Nothing (y NaN) when the block
// would pass d.
struct BlocoExato {
    double y = std::numeric_limits<double>::quiet_NaN();
    double area = 0;
};

BlocoExato BlocoParaMomento(const PerfilSecao& perfil, double d, double alvo) {
    BlocoExato b;
    const double H = perfil.AlturaSecao;
    if (!(H > 0.0) || !(d > 0.0) || !std::isfinite(alvo)) return b;
    if (alvo <= 0.0) {
        b.y = 0.0;
        return b;
    }
    if (FormaCircularSecao(perfil.TipoSecaoCalculo)) {
        auto h = [&](double y, double& area) {
            const ResultanteCompressao c = ResultanteConcreto(perfil, y / (0.8 * H));
            area = c.ForcaConcreto * perfil.AreaSecao;
            return d * area - c.MomentoConcreto * perfil.AreaSecao * H;
        };
        double area = 0, lo = 0.0, hi = std::min(d, H);
        if (h(hi, area) < alvo) return b;
        for (int i = 0; i < 200 && hi - lo > 1e-15 * H; ++i) {
            const double m = (lo + hi) / 2.0;
            (h(m, area) < alvo ? lo : hi) = m;
        }
        b.y = (lo + hi) / 2.0;
        h(b.y, b.area);
        return b;
    }
    double topo = 0.0, A0 = 0.0, S0 = 0.0;
    for (const CamadaConcreto& c : perfil.Camadas) {
        const double t = c.Espessura;
        if (!(t > 0.0)) continue;
        if (topo >= d) break;
        const double a = c.LarguraTopo, k = (c.LarguraBase - a) / t;
        auto area = [&](double L) { return A0 + a * L + k * L * L / 2.0; };
        auto h = [&](double L) {
            const double dA = a * L + k * L * L / 2.0;
            const double dS = topo * dA + a * L * L / 2.0 + k * L * L * L / 3.0;
            return d * (A0 + dA) - (S0 + dS);
        };
        const double Lmax = std::min(t, d - topo);
        if (h(Lmax) >= alvo) {
            double L;
            const double resto = alvo - (d * A0 - S0), p = d - topo;
            if (k == 0.0 && a > 0.0) {
                // a·p·L − a·L²/2 = resto: the smaller root.
                L = p - std::sqrt(std::max(0.0, p * p - 2.0 * resto / a));
            } else {
                double lo = 0.0, hi = Lmax;
                L = Lmax / 2.0;
                for (int i = 0; i < 200 && hi - lo > 1e-15 * std::max(1.0, Lmax); ++i) {
                    const double f = h(L) - alvo;
                    (f < 0.0 ? lo : hi) = L;
                    const double inclinacao = (p - L) * (a + k * L);
                    const double novo = inclinacao > 0.0 ? L - f / inclinacao : (lo + hi) / 2.0;
                    L = novo > lo && novo < hi ? novo : (lo + hi) / 2.0;
                    if (f == 0.0) break;
                }
            }
            L = std::clamp(L, 0.0, Lmax);
            b.y = topo + L;
            b.area = area(L);
            return b;
        }
        A0 += t * (a + c.LarguraBase) / 2.0;
        S0 += topo * t * (a + c.LarguraBase) / 2.0 + a * t * t / 2.0 + k * t * t * t / 3.0;
        topo += t;
    }
    return b;
}

// The tension steel (cm²) of one row that carries the moment `md` (kgf·cm) with the stress
// block of NBR 6118 17.2.2 (0.8x at σcd; 0.8·σcd where the compressed zone narrows towards its
// face, as the general design reduces it), the steel at its strain in domain 2 or 3. NaN when
// the neutral axis would pass ξlim: compression steel, the general design's case.
double AreaTracaoExata(const PerfilSecao& perfil, ResistenciasCalculo r, double md) {
    const double H = perfil.AlturaSecao, delta = r.RelCobrimento, d = (1.0 - delta) * H;
    for (int vez = 0; vez < 2; ++vez) {
        const BlocoExato b = BlocoParaMomento(perfil, d, md / r.SigmaCd);
        if (!std::isfinite(b.y)) break;
        const double xi = b.y / (0.8 * H);
        if (!r.BlocoReduzido && xi > 0.0 && ZonaComprimidaEstreita(perfil, std::min(xi, 1.0) * H)) {
            ReduzTensaoBloco(r);
            continue;
        }
        if (xi > r.XiLim) break;
        if (!(b.area > 0.0)) return 0.0;
        const double eps = xi < (1.0 - delta) * 3.5 / 13.5 ? -10.0 : (xi - 1.0 + delta) * 3.5 / xi;
        return r.SigmaCd * b.area / std::fabs(TensaoAco(eps, r));
    }
    return std::numeric_limits<double>::quiet_NaN();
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
    // Md,min is carried by the tension row alone: its steel in closed form, exact (a stepped
    // search stops up to a thousandth of a cm² short, and a station's bars are counted from it).
    const double exata = AreaTracaoExata(perfil, rc, e.MomentoCalculo);
    if (std::isfinite(exata)) return std::max(exata, minima);
    // Past ξlim (a profile whose compressed zone is too small for the row alone): the general
    // design with its compression steel.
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
