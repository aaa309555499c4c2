// Bar layers of a section and the layered design path: every bar has one diameter, the layers
// hold known numbers of bars at known depths, and the path finds the total steel that, spread
// equally over the bars, balances ν and μ (strain compatibility, NBR 6118 17.2.2).
#include "engine/catalogo_secoes.h"
#include "engine/materiais.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace trelvanto {

namespace {

// Half of a bar count, rounded to the nearest whole number with halves to the even one.
std::int16_t Metade(std::int16_t n) {
    return static_cast<std::int16_t>(std::nearbyint(n / 2.0));
}

bool SomaBarras(DistribuicaoBarras& b, RecusaSecao& recusa) {
    long total = 0;
    for (std::size_t i = 1; i < b.BarrasCamada.size(); ++i) {
        if (b.BarrasCamada[i] < 0) {
            recusa = RecusaSecao::CamadaNegativa;
            return false;
        }
        total += b.BarrasCamada[i];
    }
    if (total > std::numeric_limits<std::int16_t>::max()) {
        recusa = RecusaSecao::BarrasDemais;
        return false;
    }
    b.TotalBarras = static_cast<std::int16_t>(total);
    if (total <= 0) {
        recusa = RecusaSecao::SemBarras;
        return false;
    }
    return true;
}

}  // namespace

bool DistribuiCamadas(std::int16_t arranjo, std::int16_t tipo, const DimensoesSecao& e,
                      std::int16_t totBarrasC, double relCobrimento, double cobrimento,
                      DistribuicaoBarras& b, RecusaSecao& recusa) {
    auto dimensiona = [&b](int n) {
        b.Camadas = static_cast<std::int16_t>(n);
        b.BarrasCamada.assign(static_cast<std::size_t>(n) + 1, 0);
        b.AnguloCamada.assign(static_cast<std::size_t>(n) + 1, 0.0);
    };
    if (FormaCircularSecao(tipo)) {
        // The circle always has its bars spread round it (arrangement 2).
        if (totBarrasC < 2) {
            recusa = RecusaSecao::CirculoPoucasBarras;
            return false;
        }
        const int n = totBarrasC / 2 + 1;
        dimensiona(n);
        for (int i = 1; i <= n; ++i) {
            b.AnguloCamada[static_cast<std::size_t>(i)] = (n - i) * 6.2831853071794 / totBarrasC;
            b.BarrasCamada[static_cast<std::size_t>(i)] = 2;
        }
        b.BarrasCamada[static_cast<std::size_t>(n)] = 1;  // the bar at angle 0
        b.BarrasCamada[1] = totBarrasC % 2 == 0 ? 1 : 2;  // the single bar opposite, when even
    } else if (arranjo == 1) {
        if (tipo == 9 && (e.h2 < 0.0 || e.h3 < 0.0)) {
            recusa = RecusaSecao::CalhaNegativa;
            return false;
        }
        if (tipo == 9 && e.h3 != 0.0 && e.h2 > 0.0) {
            dimensiona(3);
            b.BarrasCamada[1] = 2; b.BarrasCamada[2] = 1; b.BarrasCamada[3] = 1;
            b.BarrasPrimeira = 2; b.BarrasUltima = 2;
        } else if (tipo == 9 && e.h3 != 0.0 && e.h2 == 0.0) {
            dimensiona(2);
            b.BarrasCamada[1] = 2; b.BarrasCamada[2] = 1;
            b.BarrasPrimeira = 2; b.BarrasUltima = 1;
        } else {
            dimensiona(2);
            b.BarrasCamada[1] = 2; b.BarrasCamada[2] = 2;
            b.BarrasPrimeira = 2; b.BarrasUltima = 2;
        }
    } else if (arranjo == 2) {
        if (b.Camadas < 1) {
            recusa = RecusaSecao::SemCamadas;
            return false;
        }
        if (b.BarrasPrimeira < 0 || b.BarrasUltima < 0 || b.BarrasOutras < 0) {
            recusa = RecusaSecao::CamadaNegativa;
            return false;
        }
        if (b.Camadas == 1) {
            b.Camadas = 2;
            b.BarrasUltima = 0;
            b.BarrasOutras = 0;
        }
        const int n = b.Camadas;
        const std::int16_t primeira = b.BarrasPrimeira, ultima = b.BarrasUltima,
                           outras = b.BarrasOutras;
        dimensiona(n);
        b.BarrasCamada[1] = primeira;
        b.BarrasCamada[static_cast<std::size_t>(n)] = ultima;
        const double H = e.h1 + e.h2 + e.h3;
        for (int i = 2; i < n; ++i) {
            std::int16_t barras = outras;
            if (tipo == 9) {
                // Only the left leg of the trough reaches the top h3 of the section.
                const double z = H * (relCobrimento + (1.0 - 2.0 * relCobrimento) * (n - i) / (n - 1));
                if (e.h2 > 0.0 && e.h3 > 0.0) barras = z <= cobrimento + e.h3 ? Metade(outras) : outras;
                else if (e.h2 == 0.0) barras = Metade(outras);
                else if (e.h3 == 0.0) barras = outras;
                else {
                    recusa = RecusaSecao::CalhaNegativa;
                    return false;
                }
            }
            b.BarrasCamada[static_cast<std::size_t>(i)] = barras;
        }
    } else {
        recusa = RecusaSecao::ArranjoInvalido;
        return false;
    }
    if (!SomaBarras(b, recusa)) return false;
    const std::size_t tamanho = static_cast<std::size_t>(b.Camadas) + 1;
    b.ProfundidadeCamada.assign(tamanho, 0.0);
    b.DeformacaoCamada.assign(tamanho, 0.0);
    b.TensaoCamada.assign(tamanho, 0.0);
    b.AreaCamada.assign(tamanho, 0.0);
    return true;
}

bool DistribuiCamadas(std::int16_t arranjo, std::int16_t tipo, const DimensoesSecao& e,
                      std::int16_t totBarrasC, double relCobrimento, double cobrimento,
                      DistribuicaoBarras& b, std::string& motivo) {
    RecusaSecao recusa = RecusaSecao::Nenhuma;
    const bool ok = DistribuiCamadas(arranjo, tipo, e, totBarrasC, relCobrimento, cobrimento, b, recusa);
    if (!ok) motivo = TextoRecusa(recusa);
    return ok;
}

void ProfundidadeCamadas(std::int16_t arranjo, std::int16_t tipo, const DimensoesSecao& e,
                         double delta, DistribuicaoBarras& b) {
    const int n = b.Camadas;
    b.ProfundidadeCamada.assign(static_cast<std::size_t>(n) + 1, 0.0);
    auto& d = b.ProfundidadeCamada;
    if (FormaCircularSecao(tipo)) {
        // Bars on the circle through their axes, Cobrimento inside the outer face.
        for (int i = 1; i <= n; ++i) {
            const double th = b.AnguloCamada[static_cast<std::size_t>(i)];
            d[static_cast<std::size_t>(i)] = 0.5 * (1.0 - std::cos(th)) + delta * std::cos(th);
        }
        return;
    }
    if (arranjo == 1) {
        if (n >= 1) d[1] = 1.0 - delta;
        if (n >= 2) d[2] = delta;
        if (tipo == 9 && n >= 3) d[3] = e.h3 / (e.h1 + e.h2 + e.h3) + delta;
        return;
    }
    if (n == 1) {
        d[1] = 1.0 - delta;
        return;
    }
    for (int i = 1; i <= n; ++i)
        d[static_cast<std::size_t>(i)] = delta + (1.0 - 2.0 * delta) * (n - i) / (n - 1);
}

namespace {

struct CaminhoCamadas {
    const PerfilSecao& perfil;
    const ResistenciasCalculo& rc;
    double nu, mu;
    const std::vector<std::int16_t>& barras;
    const std::vector<double>& prof;
    ResultadoFlexao& out;

    CaminhoCamadas(const PerfilSecao& pf, const ResistenciasCalculo& r, double n, double m,
                   const std::vector<std::int16_t>& b, const std::vector<double>& d,
                   ResultadoFlexao& o)
        : perfil(pf), rc(r), nu(n), mu(m), barras(b), prof(d), out(o) {}

    bool varreTudo = false;  // scan every region instead of the classified one
    bool atalhoRecusado = false;  // a zero-moment shortcut did not apply: scanned in full
    double total = 0;   // TotalBarras
    double p = 0, delta = 0;
    bool umaProfundidade = false;  // every layer with bars at one depth d1
    double d1 = 0;

    // State of the last evaluation.
    double xi = 0;
    ResultanteCompressao conc;
    double S0 = 0, S1 = 0, P = XiInfinito, Q = 0;
    int passos = 0;

    double Deformacao(double d) const {
        if (xi > 1.0) return (xi - d) * 14.0 / (7.0 * xi - 3.0);
        if (xi < (1.0 - delta) * 3.5 / 13.5) return (xi - d) * 10.0 / ((1.0 - delta) - xi);
        return (xi - d) * 3.5 / xi;
    }

    void Avalia(double x) {
        xi = x;
        ++passos;
        conc = ResultanteConcreto(perfil, xi);
        double s0 = 0, s1 = 0;
        for (std::size_t i = 1; i < barras.size(); ++i) {
            if (barras[i] == 0) continue;
            const double sigma = TensaoAco(Deformacao(prof[i]), rc);
            s0 += barras[i] * sigma;
            s1 += barras[i] * prof[i] * sigma;
        }
        S0 = s0 / total;
        S1 = s1 / total;
        if (std::fabs(S0) > rc.Tolerancia) {
            P = S1 / S0;
            Q = conc.MomentoConcreto - conc.ForcaConcreto * P;
        } else {
            S0 = 0.0;
            P = XiInfinito;
            // With no resultant steel force the moment residual has no meaning; a zero Q keeps
            // the region limits finite.
            Q = 0.0;
        }
    }

    double Fc() const { return conc.ForcaConcreto; }
    double Mc() const { return conc.MomentoConcreto; }

    // Steel force and moment still to be carried (over AreaSecao·σcd) at the current ξ.
    double ForcaResto() const { return nu - Fc(); }
    double MomentoResto() const { return p * nu - mu - Mc(); }

    bool LimiteSemArmadura() {
        if (nu <= 0.0 || nu >= 1.0) {
            out.MuO = 0.0;
            return true;
        }
        xi = 0.0;
        conc = {};
        double passo = 0.1;
        double anterior = nu;
        double r = nu;
        if (std::fabs(nu) >= rc.Tolerancia) {
            int i = 0;
            do {
                if (++i > MaximoPassosBusca) return false;
                xi += passo;
                conc = ResultanteConcreto(perfil, xi);
                r = nu - conc.ForcaConcreto;
                if (r * anterior <= 0.0) {
                    xi -= passo;
                    conc = ResultanteConcreto(perfil, xi);
                    r = nu - conc.ForcaConcreto;
                    passo /= 10.0;
                }
                anterior = r;
            } while (std::fabs(r) >= rc.Tolerancia);
        }
        out.MuO = p * conc.ForcaConcreto - conc.MomentoConcreto;
        return true;
    }

    void LimitesCamadas() {
        Avalia(1.0 - delta);
        out.ForcaConcretoA = Fc();
        const double PA = P, QA = Q;
        Avalia(delta);
        out.ForcaConcretoE = Fc();
        const double PE = P, QE = Q;
        out.MuA = (p - PA) * nu - QA;
        out.MuE = (p - PE) * nu - QE;
    }

    char ClassificaRegiao() const {
        auto testeA = [&] { return mu <= out.MuA ? 'A' : 'C'; };
        auto testeE = [&] { return mu <= out.MuE ? 'E' : 'C'; };
        if (nu > 1.0) return testeA();
        if (nu < 0.0) return testeE();
        if (mu <= out.MuO) return 'O';
        if (nu > out.ForcaConcretoA) return testeA();
        if (nu > out.ForcaConcretoE) return 'C';
        return testeE();
    }

    // Pole-free equilibrium function: S0·(moment left) − S1·(force left). Where every bar lies
    // at one depth d1, S1 = d1·S0 and the common factor S0 (which passes zero where the
    // neutral axis crosses that depth) is divided out.
    double FuncaoD() const {
        if (umaProfundidade) return MomentoResto() - d1 * ForcaResto();
        return S0 * MomentoResto() - S1 * ForcaResto();
    }

    // w at the current ξ from the better-conditioned of the two equilibrium equations.
    double TaxaNoPonto() const {
        if (std::fabs(S0) >= std::fabs(S1)) return ForcaResto() * rc.SigmaCd / S0;
        return MomentoResto() * rc.SigmaCd / S1;
    }

    bool EquilibrioAtendido(double w) const {
        const double rf = ForcaResto() - w * S0 / rc.SigmaCd;
        const double rm = MomentoResto() - w * S1 / rc.SigmaCd;
        return std::fabs(rf) <= rc.Tolerancia && std::fabs(rm) <= rc.Tolerancia;
    }

    struct Raiz {
        bool achou = false;
        double xi = 0, w = 0;
    };

    void Considera(Raiz& melhor) {
        if (S0 == 0.0 && S1 == 0.0) return;
        const double w = TaxaNoPonto();
        if (!std::isfinite(w) || w < 0.0 || !EquilibrioAtendido(w)) return;
        if (!melhor.achou || w < melhor.w || (w == melhor.w && xi < melhor.xi)) {
            melhor.achou = true;
            melhor.xi = xi;
            melhor.w = w;
        }
    }

    // Scans [a, b] in 500 steps for zeros of FuncaoD, halves every sign change down to 1e-12,
    // and keeps the root of least steel (then of least ξ).
    Raiz ProcuraRaiz(double a, double b) {
        Raiz melhor;
        const int divisoes = 500;
        double xAnt = a;
        Avalia(a);
        double fAnt = FuncaoD();
        if (fAnt == 0.0) Considera(melhor);
        for (int k = 1; k <= divisoes; ++k) {
            const double x = a + k * (b - a) / divisoes;
            Avalia(x);
            const double f = FuncaoD();
            if (f == 0.0) {
                Considera(melhor);
            } else if ((fAnt < 0.0 && f > 0.0) || (fAnt > 0.0 && f < 0.0)) {
                double lo = xAnt, hi = x, fLo = fAnt;
                while (hi - lo > 1e-12 && passos < MaximoPassosBusca) {
                    const double m = 0.5 * (lo + hi);
                    if (m <= lo || m >= hi) break;
                    Avalia(m);
                    const double fm = FuncaoD();
                    if (fm == 0.0) {
                        lo = hi = m;
                        break;
                    }
                    if ((fm < 0.0) == (fLo < 0.0)) {
                        lo = m;
                        fLo = fm;
                    } else {
                        hi = m;
                    }
                }
                Avalia(0.5 * (lo + hi));
                Considera(melhor);
            }
            if (passos >= MaximoPassosBusca) break;
            xAnt = x;
            fAnt = f;
        }
        return melhor;
    }

    void SemSolucao() {
        out.SemSolucao = true;
        out.TaxaArmadura = -1.0;
        out.AreaAcoTotal = 0.0;
    }

    void Adota(double x, double w) {
        out.PosicaoLinhaNeutra = x;
        out.ProfundidadeBloco = perfil.AlturaSecao * RazaoBloco(x);
        out.TaxaArmadura = w;
        out.AreaAcoTotal = w * perfil.AreaSecao;
    }

    // Start of region E: the depth at which the row at δ yields in tension with 10‰ at
    // 1 − δ (possibly above the section: domain 1).
    double InicioRegiaoE() const { return (10.0 * delta - (1.0 - delta) * rc.EpsYd) / (10.0 - rc.EpsYd); }

    // The region a neutral-axis depth lies in.
    char RegiaoDe(double x) const { return x < delta ? 'E' : (x <= 1.0 - delta ? 'C' : 'A'); }

    // Every region's range scanned for equilibrium (E, C and A); the root of least steel, then
    // of least ξ, is adopted and `Zona` follows it. False when none balances the section.
    bool AdotaVarredura() {
        Raiz melhor;
        const double limites[][2] = {{InicioRegiaoE(), delta}, {delta, 1.0 - delta}, {1.0 - delta, 23.0}};
        for (const auto& l : limites) {
            passos = 0;
            const Raiz r = ProcuraRaiz(l[0], l[1]);
            if (r.achou && (!melhor.achou || r.w < melhor.w || (r.w == melhor.w && r.xi < melhor.xi))) melhor = r;
        }
        if (!melhor.achou) return false;
        Avalia(melhor.xi);
        Adota(melhor.xi, melhor.w);
        out.Zona = RegiaoDe(melhor.xi);
        out.SemSolucao = false;
        return true;
    }

    // Whether the bars' resultant lies at the section's centroid, so that a uniform steel
    // stress balances a zero moment.
    bool BarrasCentradas() const {
        double soma = 0.0;
        for (std::size_t i = 1; i < barras.size(); ++i)
            if (barras[i] > 0) soma += barras[i] * prof[i];
        return std::fabs(soma / total - p) <= 1e-9;
    }

    // Root of the region's range; false when none balances the section.
    bool AdotaRaiz(double a, double b) {
        const Raiz r = ProcuraRaiz(a, b);
        if (!r.achou) return false;
        Avalia(r.xi);
        Adota(r.xi, r.w);
        return true;
    }

    void Resolve() {
        out = ResultadoFlexao{};
        out.Zona = 'O';
        p = rc.ProfundidadeCentro;
        delta = rc.RelCobrimento;
        total = 0;
        bool primeira = true;
        umaProfundidade = true;
        for (std::size_t i = 1; i < barras.size(); ++i) {
            if (barras[i] <= 0) continue;
            total += barras[i];
            if (primeira) d1 = prof[i];
            else if (std::fabs(prof[i] - d1) > 1e-12) umaProfundidade = false;
            primeira = false;
        }
        if (total <= 0) return SemSolucao();

        Avalia(0.5);
        out.ForcaConcretoMeia = Fc();
        if (!LimiteSemArmadura()) return SemSolucao();
        LimitesCamadas();
        out.Zona = ClassificaRegiao();

        if (varreTudo) {
            if (!AdotaVarredura()) SemSolucao();
            return;
        }

        // Zero-moment cases: the steel takes what the concrete leaves, uniformly stressed. That
        // balances the moment only when the bars' resultant lies at the section's centroid;
        // otherwise every region is scanned here and the caller scans the section turned over.
        if (nu == 0.0 && mu == 0.0) return Adota(0.0, 0.0);
        const bool atalho = (mu == 0.0 && (nu > 1.0 || nu < 0.0)) || (out.Zona == 'A' && std::fabs(mu) < 0.005);
        if (atalho && !BarrasCentradas()) {
            atalhoRecusado = true;
            if (!AdotaVarredura()) SemSolucao();
            return;
        }
        if (nu > 1.0 && mu == 0.0) {
            // Pure compression: whole section at 2‰ (NBR 6118 17.2.2), Fc = 1.
            const double w = std::max(0.0, (nu - 1.0) * rc.SigmaCd / rc.TensaoAco2);
            Avalia(XiInfinito);
            return Adota(XiInfinito, w);
        }
        if (nu < 0.0 && mu == 0.0) {
            // Pure tension: every bar at −fyd.
            const double w = std::max(0.0, nu * rc.SigmaCd / -rc.Fyd);
            Avalia(-XiInfinito);
            return Adota(-XiInfinito, w);
        }

        switch (out.Zona) {
        case 'O':
            return Adota(0.0, 0.0);
        case 'E': {
            // From the depth at which the row at δ yields in tension with 10‰ at 1 − δ (possibly
            // above the section: domain 1), to δ.
            if (!AdotaRaiz(InicioRegiaoE(), delta)) SemSolucao();
            return;
        }
        case 'C': {
            if (std::fabs(nu - out.ForcaConcretoMeia) < rc.Tolerancia) {
                Avalia(0.5);
                const double w = S1 != 0.0 ? MomentoResto() * rc.SigmaCd / S1 : -1.0;
                if (w >= 0.0 && EquilibrioAtendido(w)) return Adota(0.5, w);
            }
            if (!AdotaRaiz(delta, 1.0 - delta)) SemSolucao();
            return;
        }
        case 'A': {
            if (std::fabs(mu) < 0.005) {
                // A moment this small is carried as in pure compression. Below ν = 1 that asks
                // for a negative steel area: no design, and no other neutral axis is tried.
                const double w = (nu - 1.0) * rc.SigmaCd / rc.TensaoAco2;
                if (w < 0.0) return SemSolucao();
                Avalia(XiInfinito);
                return Adota(XiInfinito, w);
            }
            if (!AdotaRaiz(1.0 - delta, 23.0)) SemSolucao();
            return;
        }
        default:
            SemSolucao();
        }
    }
};

}  // namespace

bool DimensionaCamadas(const PerfilSecao& perfil, const ResistenciasCalculo& rc, double nu,
                       double mu, const std::vector<std::int16_t>& barrasCamada,
                       const std::vector<double>& profundidades, ResultadoFlexao& out) {
    CaminhoCamadas caminho(perfil, rc, nu, mu, barrasCamada, profundidades, out);
    caminho.Resolve();
    return caminho.atalhoRecusado;
}

void VarreCamadas(const PerfilSecao& perfil, const ResistenciasCalculo& rc, double nu, double mu,
                  const std::vector<std::int16_t>& barrasCamada,
                  const std::vector<double>& profundidades, ResultadoFlexao& out) {
    CaminhoCamadas caminho(perfil, rc, nu, mu, barrasCamada, profundidades, out);
    caminho.varreTudo = true;
    caminho.Resolve();
}

}  // namespace trelvanto
