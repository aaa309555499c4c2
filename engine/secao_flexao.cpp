// Design set-up, the steel law and the two-layer design path (one bar row near each face),
// by strain compatibility with the pivots of NBR 6118 17.2.2: 3.5‰ at the compressed face,
// 10‰ in the tensioned row, 2‰ at 3h/7 when the whole section is compressed.
#include "engine/secao_flexao.h"
#include "engine/regras.h"
#include "engine/regras_nbr6118.h"

#include <algorithm>
#include <cmath>

namespace trelvanto {

double TensaoAco(double eps, const ResistenciasCalculo& rc) {
    const double a = std::fabs(eps);
    const double s = a >= rc.EpsYd ? rc.Fyd : a * rc.EsKgf / 1000.0;
    if (eps > 0.0) return s;
    if (eps < 0.0) return -s;
    return 0.0;
}

void PreparaResistencias(const Materiais& m, const PerfilSecao& perfil, double tolerancia,
                         ResistenciasCalculo& rc) {
    const double H = perfil.AlturaSecao;
    rc.Tolerancia = tolerancia;
    rc.ProfundidadeCentro = (H - perfil.CentroY) / H;
    rc.BracoInferior = (perfil.CentroY - m.Cobrimento) / H;
    rc.BracoSuperior = (H - perfil.CentroY - m.Cobrimento) / H;
    rc.FckKgf = 10.0 * m.Fck;
    rc.FykKgf = 10.0 * m.Fyk;
    rc.EsKgf = 10.0 * m.ModuloEs;
    rc.Fcd = rc.FckKgf / m.GamaC;
    rc.Fyd = rc.FykKgf / m.GamaS;
    rc.SigmaCd = 0.85 * rc.Fcd;  // NBR 6118 17.2.2: 0.85·fcd over 0.8·x
    // The width of a circle or ring shrinks toward the compressed edge (17.2.2 e).
    rc.BlocoReduzido = false;
    if (perfil.TipoSecaoCalculo == 11) ReduzTensaoBloco(rc);
    rc.Fywd = rc.Fyd > 4350.0 ? 4350.0 : rc.Fyd;  // NBR 6118 17.4.2.2: fywd ≤ 435 MPa
    // NBR 6118 17.4.2.2: τc0 = 0.6·fctd with fctd = 0.7·0.3·fck^(2/3)/γc, the case's own γc:
    // 0.09·fck^(2/3) MPa (0.9 kgf/cm²) at γc 1.4, scaled by 1.4/γc.
    rc.TauC0 = 0.9 * (GamaCReferencia / m.GamaC) * std::pow(rc.FckKgf / 10.0, 2.0 / 3.0);
    rc.EpsYd = rc.Fyd * 1000.0 / rc.EsKgf;
    rc.TensaoAco2 = TensaoAco(2.0, rc);
    rc.RelCobrimento = m.Cobrimento / H;
    // 3.5‰ at the face while the row at 1 − δ just yields (the domain 3/4 limit).
    rc.XiLim = (1.0 - rc.RelCobrimento) * 3.5 / (rc.EpsYd + 3.5);
    const ResultanteCompressao lim = ResultanteConcreto(perfil, rc.XiLim);
    rc.ForcaConcretoLim = lim.ForcaConcreto;
    rc.MomentoConcretoLim = lim.MomentoConcreto;
    // NBR 6118 17.4.1.1.1: ρsw,min = 0.2·fctm/fywk with fctm = 0.3·fck^(2/3).
    rc.RhoSwMin = 0.2 * FctmMPa(rc.FckKgf / 10.0) / (rc.FykKgf / 10.0);
    // NBR 6118 17.4.2.2 (model I): VRd2 = 0.27·αv2·fcd·bw·d, αv2 = 1 − fck/250.
    rc.TauRd2 = 0.27 * (1.0 - rc.FckKgf / 2500.0) * rc.FckKgf / m.GamaC;
}

void LimitaDuctilidadeViga(const PerfilSecao& perfil, ResistenciasCalculo& rc) {
    const double limite = XiDuctilidadeViga * (1.0 - rc.RelCobrimento);
    if (!(limite < rc.XiLim)) return;
    rc.XiLim = limite;
    const ResultanteCompressao lim = ResultanteConcreto(perfil, rc.XiLim);
    rc.ForcaConcretoLim = lim.ForcaConcreto;
    rc.MomentoConcretoLim = lim.MomentoConcreto;
}

void ReduzTensaoBloco(ResistenciasCalculo& rc) {
    if (rc.BlocoReduzido) return;
    rc.SigmaCd *= FatorBlocoEstreito;
    rc.BlocoReduzido = true;
}

void ReduzEsforcos(const PerfilSecao& perfil, const ResistenciasCalculo& rc, EsforcosCalculo& e) {
    e.NormalReduzida = e.NormalCalculo / (perfil.AreaSecao * rc.SigmaCd);
    e.MomentoReduzido = e.MomentoCalculo / (perfil.AreaSecao * rc.SigmaCd * perfil.AlturaSecao);
}

bool BlocoEstreito(const PerfilSecao& perfil, const ResultadoFlexao& f, double nu) {
    if (f.SemSolucao) return false;
    const double H = perfil.AlturaSecao;
    const double xi = f.PosicaoLinhaNeutra;
    // Wholly compressed: region A of either path, the block over the whole height, or a
    // compression beyond what the concrete alone carries at any depth.
    if (f.Zona == 'A' || xi > 1.25 || nu >= 1.0) return ZonaComprimidaEstreita(perfil, H);
    if (xi > 0.0) return ZonaComprimidaEstreita(perfil, std::min(xi, 1.0) * H);
    if (f.Zona == 'O' && nu > 0.0) {
        // The concrete alone balances ν: the block force grows with the depth, so halve the
        // interval down to a hundred-thousandth of the height.
        double a = 0.0, b = 1.25;
        for (int i = 0; i < 60 && b - a > 1e-5; ++i) {
            const double m = (a + b) / 2.0;
            (ResultanteConcreto(perfil, m).ForcaConcreto < nu ? a : b) = m;
        }
        return ZonaComprimidaEstreita(perfil, std::min(b, 1.0) * H);
    }
    return false;  // no compressed concrete
}

EsforcosCalculo CalculaEsforcos(const Materiais& m, const ResistenciasCalculo& rc,
                                const PerfilSecao& perfil, double momento, double cortante,
                                double normal) {
    EsforcosCalculo e;
    e.NormalCalculo = m.GamaE * normal * 100.0;
    e.CortanteCalculo = m.GamaE * cortante * 100.0;
    e.MomentoCalculo = m.GamaE * momento * 100.0 * 100.0;
    e.NormalReduzida = e.NormalCalculo / (perfil.AreaSecao * rc.SigmaCd);
    e.MomentoReduzido = e.MomentoCalculo / (perfil.AreaSecao * rc.SigmaCd * perfil.AlturaSecao);
    return e;
}

namespace {

// Strain (per mille) of a bar at relative depth d for neutral axis ξ (NBR 6118 17.2.2 pivots).
double DeformacaoDuasCamadas(double xi, double d, double delta) {
    if (xi > 1.0) return (xi - d) * 14.0 / (7.0 * xi - 3.0);
    if (xi <= (1.0 - delta) * 3.5 / 13.5) return (xi - d) * 10.0 / ((1.0 - delta) - xi);
    return (xi - d) * 3.5 / xi;
}

struct DuasCamadas {
    const PerfilSecao& perfil;
    const ResistenciasCalculo& rc;
    double nu, mu;
    ResultadoFlexao& out;
    double xi = 0;
    ResultanteCompressao conc{};

    DuasCamadas(const PerfilSecao& pf, const ResistenciasCalculo& r, double n, double m,
                ResultadoFlexao& o)
        : perfil(pf), rc(r), nu(n), mu(m), out(o) {}

    double delta() const { return rc.RelCobrimento; }
    double as() const { return rc.BracoSuperior; }
    double ai() const { return rc.BracoInferior; }
    double p() const { return rc.ProfundidadeCentro; }

    void Avalia() { conc = ResultanteConcreto(perfil, xi); }

    // The moment the concrete alone carries at ν (false when the search does not converge).
    bool LimiteSemArmadura() {
        if (nu < 0.0 || nu > 1.0) {
            out.MuO = 0.0;
            return true;
        }
        xi = 0.0;
        double passo = 0.1;
        for (int i = 0; i < MaximoPassosBusca; ++i) {
            xi += passo;
            Avalia();
            const double alvo = conc.ForcaConcreto - nu;
            if (conc.ForcaConcreto > nu) {
                xi -= passo;
                passo /= 10.0;
            }
            if (std::fabs(alvo) < rc.Tolerancia) {
                out.MuO = (delta() + as()) * conc.ForcaConcreto - conc.MomentoConcreto;
                return true;
            }
        }
        return false;
    }

    void LimitesRegioes() {
        out.NuLim = rc.ForcaConcretoLim;
        out.MuAB = nu * as() + delta() - p();
        out.MuBC = rc.ForcaConcretoLim * delta() + nu * as() - rc.MomentoConcretoLim;
        out.MuCD = (1.0 - delta()) * rc.ForcaConcretoLim - ai() * nu - rc.MomentoConcretoLim;
        out.MuDE = -ai() * nu;
    }

    char ClassificaRegiao() const {
        if (nu > 1.0) {
            if (mu >= out.MuBC) return 'C';
            if (mu <= out.MuAB) return 'A';
            return 'B';
        }
        if (nu < 0.0) {
            if (mu >= out.MuCD) return 'C';
            if (mu <= out.MuDE) return 'E';
            return 'D';
        }
        if (mu <= out.MuO) return 'O';
        if (nu > out.NuLim) return mu < out.MuBC ? 'B' : 'C';
        if (nu == out.NuLim) return 'C';
        return mu < out.MuCD ? 'D' : 'C';
    }

    // Region B: f(ξ) = Mc − δ·Fc reaches ν·as − μ between XiLim and 1.25.
    bool ProcuraRegiaoB(double alvo) {
        xi = 0.0;
        double passo = 0.1;
        for (int i = 0; i < MaximoPassosBusca; ++i) {
            xi += passo;
            if (xi > 100.0) {
                xi -= passo;
                passo /= 10.0;
                continue;
            }
            Avalia();
            const double f = conc.MomentoConcreto - delta() * conc.ForcaConcreto;
            if (f <= alvo - rc.Tolerancia) continue;
            if (f <= alvo + rc.Tolerancia) return true;
            xi -= passo;
            passo /= 10.0;
        }
        return false;
    }

    // Region D: g(ξ) = (1 − δ)·Fc − Mc reaches ai·ν + μ between 0 and XiLim.
    bool ProcuraRegiaoD(double alvo) {
        xi = -0.1;
        double passo = 0.1;
        for (int i = 0; i < MaximoPassosBusca; ++i) {
            xi += passo;
            Avalia();
            const double g = (1.0 - delta()) * conc.ForcaConcreto - conc.MomentoConcreto;
            if (g < alvo - rc.Tolerancia) continue;
            if (g <= alvo + rc.Tolerancia) return true;
            xi -= passo;
            passo /= 10.0;
        }
        return false;
    }

    void SemSolucao() {
        out.SemSolucao = true;
        out.AreaAco1 = out.AreaAco2 = out.AreaAcoTotal = 0.0;
        out.TaxaArmadura = -1.0;
    }

    void Resolve() {
        out = ResultadoFlexao{};
        if (!LimiteSemArmadura()) {
            out.Zona = 'O';
            SemSolucao();
            return;
        }
        LimitesRegioes();
        out.Zona = ClassificaRegiao();

        const double d = delta();
        double Fc = 0, Mc = 0, s1 = 0, s2 = 0;
        bool calculaW1 = true, calculaW2 = true;
        switch (out.Zona) {
        case 'A':
            xi = XiInfinito;
            Fc = 1.0;
            Mc = d + as();
            s1 = s2 = rc.TensaoAco2 / rc.SigmaCd;
            break;
        case 'B': {
            if (!ProcuraRegiaoB(nu * as() - mu)) return SemSolucao();
            Fc = conc.ForcaConcreto;
            Mc = conc.MomentoConcreto;
            const double eps2 = xi > 1.0 ? (xi - d) * 14.0 / (7.0 * xi - 3.0) : (xi - d) * 3.5 / xi;
            s2 = TensaoAco(eps2, rc) / rc.SigmaCd;
            calculaW1 = false;
            break;
        }
        case 'C':
            Fc = rc.ForcaConcretoLim;
            Mc = rc.MomentoConcretoLim;
            xi = rc.XiLim;
            s1 = TensaoAco(DeformacaoDuasCamadas(xi, 1.0 - d, d), rc) / rc.SigmaCd;
            s2 = TensaoAco(DeformacaoDuasCamadas(xi, d, d), rc) / rc.SigmaCd;
            break;
        case 'D': {
            if (!ProcuraRegiaoD(ai() * nu + mu)) return SemSolucao();
            Fc = conc.ForcaConcreto;
            Mc = conc.MomentoConcreto;
            // Domain 2 (10‰ in the row) up to (1 − δ)·3.5/13.5, then 3.5‰ at the face; a result
            // a tolerance above XiLim keeps the 3.5‰ rule.
            const double eps1 = xi < (1.0 - d) * 3.5 / 13.5 ? -10.0 : (xi - 1.0 + d) * 3.5 / xi;
            s1 = TensaoAco(eps1, rc) / rc.SigmaCd;
            calculaW2 = false;
            break;
        }
        case 'E':
            xi = -XiInfinito;
            s1 = s2 = -rc.Fyd / rc.SigmaCd;
            break;
        default:  // 'O': the concrete alone carries the load
            xi = 0.0;
            calculaW1 = calculaW2 = false;
            break;
        }

        // Moments about row 2 give w1, about row 1 give w2.
        const double braco = ai() + as();
        double w1 = 0, w2 = 0;
        if (calculaW1) w1 = (nu * as() - mu - Mc + d * Fc) / (braco * s1);
        if (calculaW2) w2 = (ai() * nu + mu + Mc - (1.0 - d) * Fc) / (braco * s2);
        out.PosicaoLinhaNeutra = xi;
        out.ProfundidadeBloco = perfil.AlturaSecao * RazaoBloco(xi);
        // A region's own equations give w ≥ 0; a result below that (beyond rounding at a
        // region limit) or not finite is no design.
        const double folga = 1e-9;
        if (!std::isfinite(w1) || !std::isfinite(w2) || w1 < -folga || w2 < -folga)
            return SemSolucao();
        if (w1 < 0.0) w1 = 0.0;
        if (w2 < 0.0) w2 = 0.0;
        out.AreaAco1 = perfil.AreaSecao * w1;
        out.AreaAco2 = perfil.AreaSecao * w2;
        out.AreaAcoTotal = out.AreaAco2 + out.AreaAco1;
        out.TaxaArmadura = out.AreaAcoTotal / perfil.AreaSecao;
    }
};

}  // namespace

void DimensionaDuasCamadas(const PerfilSecao& perfil, const ResistenciasCalculo& rc, double nu,
                           double mu, ResultadoFlexao& out) {
    DuasCamadas caminho(perfil, rc, nu, mu, out);
    caminho.Resolve();
}

void DimensionaDuasCamadasBloco(const PerfilSecao& perfil, ResistenciasCalculo& rc, EsforcosCalculo& e,
                                ResultadoFlexao& out) {
    DimensionaDuasCamadas(perfil, rc, e.NormalReduzida, std::fabs(e.MomentoReduzido), out);
    if (rc.BlocoReduzido || !BlocoEstreito(perfil, out, e.NormalReduzida)) return;
    ReduzTensaoBloco(rc);
    ReduzEsforcos(perfil, rc, e);
    DimensionaDuasCamadas(perfil, rc, e.NormalReduzida, std::fabs(e.MomentoReduzido), out);
}

void PreparaCamadas(const ResultadoFlexao& flexao, double relCobrimento,
                    DistribuicaoBarras& barras) {
    barras.BarrasCamada.assign(3, 0);
    barras.ProfundidadeCamada.assign(3, 0.0);
    barras.BarrasCamada[1] = flexao.AreaAco1 != 0.0 ? 2 : 0;
    barras.BarrasCamada[2] = flexao.AreaAco2 != 0.0 ? 2 : 0;
    barras.TotalBarras = static_cast<std::int16_t>(barras.BarrasCamada[1] + barras.BarrasCamada[2]);
    barras.ProfundidadeCamada[1] = 1.0 - relCobrimento;
    barras.ProfundidadeCamada[2] = relCobrimento;
}

}  // namespace trelvanto
