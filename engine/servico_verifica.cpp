#include "engine/servico_verifica.h"
#include "engine/regras_nbr6118.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace trelvanto {

namespace {

bool Positivo(double x) { return std::isfinite(x) && x > 0.0; }

struct EstadioII {
    double x = 0.0;  // cm, neutral axis depth of the cracked section
    double I = 0.0;  // cm⁴, its second moment (steel taken n times)
};

// Cracked rectangular section of web width bw with bars As at h − c and As′ at c.
EstadioII SecaoFissurada(double n, double bw, double h, double c, double as, double asl) {
    EstadioII e;
    e.x = RaizQuadratica(bw / 2.0, n * (as + asl), -(n * asl * c) - (h - c) * n * as);
    e.I = n * asl * (e.x - c) * (e.x - c) + bw * e.x * e.x * e.x / 3.0 + n * as * (h - c - e.x) * (h - c - e.x);
    return e;
}

double DuasCasas(double x) { return Arredonda(x, 2); }

// The elastic curve of the span under the analysis' moments (kN·m at the stations, positions
// in m), with one stiffness EI (kN·cm²) and zero deflection at both supports: w'' = −M/EI,
// w(0) = w(L) = 0. Between two records the moment is the straight line between them plus the
// parabola of the uniform load q (kN/cm), exact for the loads the analysis takes; each interval
// is cut in `passos` and the curvature integrated twice by the trapezoid rule. Returns the
// largest deflection downward (cm) and where it stands (cm).
struct FlechaMaxima {
    double Valor = 0.0;
    double Posicao = 0.0;
};

FlechaMaxima CurvaElastica(const std::vector<EsforcoSecao>& estacoes, double q, double EI) {
    constexpr int passos = 40;
    std::vector<double> x, kappa;
    x.reserve(estacoes.size() * passos + 1);
    kappa.reserve(estacoes.size() * passos + 1);
    for (std::size_t i = 0; i < estacoes.size(); ++i) {
        const double xi = estacoes[i].Posicao * 100.0, mi = estacoes[i].Momento * 100.0;  // cm, kN·cm
        if (i + 1 == estacoes.size()) {
            x.push_back(xi), kappa.push_back(mi / EI);
            break;
        }
        // The two records at a point load stand at one position: the interval starts at the second.
        if (!(estacoes[i + 1].Posicao * 100.0 > xi)) continue;
        const double xj = estacoes[i + 1].Posicao * 100.0, mj = estacoes[i + 1].Momento * 100.0;
        for (int k = 0; k < passos; ++k) {
            const double t = static_cast<double>(k) / passos;
            const double s = xi + t * (xj - xi);
            const double m = mi + t * (mj - mi) + q / 2.0 * (s - xi) * (xj - s);
            x.push_back(s);
            kappa.push_back(m / EI);
        }
    }
    FlechaMaxima f;
    if (x.size() < 2) return f;
    // φ = ∫κ, ψ = ∫φ from the left support; w = θ0·x − ψ with θ0 = ψ(L)/L.
    std::vector<double> psi(x.size(), 0.0);
    double phi = 0.0;
    for (std::size_t i = 1; i < x.size(); ++i) {
        const double h = x[i] - x[i - 1];
        const double phiAnterior = phi;
        phi += h * (kappa[i] + kappa[i - 1]) / 2.0;
        psi[i] = psi[i - 1] + h * (phi + phiAnterior) / 2.0;
    }
    const double x0 = x.front(), vao = x.back() - x0;
    if (!(vao > 0.0)) return f;
    const double theta0 = psi.back() / vao;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double w = theta0 * (x[i] - x0) - psi[i];
        if (w > f.Valor) f.Valor = w, f.Posicao = x[i];
    }
    return f;
}

}  // namespace

double RaizQuadratica(double a, double b, double c) { return (std::sqrt(b * b - 4.0 * a * c) - b) / (2.0 * a); }

double CoeficienteFluencia(std::int16_t t) {
    return 0.68 * std::pow(0.996, static_cast<double>(t)) * std::pow(static_cast<double>(t), 0.32);
}

namespace {

// Bars crossing x (cm): the steel of each face, and the largest diameter present on each;
// only the beam's own main and hanger diameters count.
struct BarrasNaSecao {
    double inferior = 0.0, superior = 0.0;        // cm²
    double bitolaInferior = 0.0, bitolaSuperior = 0.0;  // mm
};

BarrasNaSecao ContaBarras(const std::vector<RegArmadura>& armaduras, const Bitolas& bitolas, double x) {
    BarrasNaSecao b;
    for (const RegArmadura& a : armaduras) {
        if (!(a.Inicio <= x && x <= a.Fim)) continue;
        double area = 0.0;
        if (a.Face == 1) {
            if (a.Bitola == bitolas.Ferro1) area = bitolas.AreaFerro1;
            else if (a.Bitola == bitolas.Ferro2) area = bitolas.AreaFerro2;
            if (area == 0.0) continue;
            b.inferior += a.Quantidade * area;
            b.bitolaInferior = std::max(b.bitolaInferior, a.Bitola);
        } else if (a.Face == 2) {
            if (a.Bitola == bitolas.Ferro1) area = bitolas.AreaFerro1;
            else if (a.Bitola == bitolas.Ferro2) area = bitolas.AreaFerro2;
            else if (a.Bitola == bitolas.Porta) area = bitolas.AreaPorta;
            if (area == 0.0) continue;
            b.superior += a.Quantidade * area;
            b.bitolaSuperior = std::max(b.bitolaSuperior, a.Bitola);
        }
    }
    return b;
}

struct Fissuracao {
    bool fissurada = false, excedida = false, rigidezPositiva = true;
    double abertura = 0.0, w1 = 0.0, w2 = 0.0, tensao = 0.0;
};

// Crack width (NBR 6118 17.3.3.2) of a section under |M| (kN·m) with As in its tension face and
// As′ in the other, the smaller of the two estimates, with φ the largest bar of the tension
// face; the crack band keeps Ferro1. Cracked beyond Mr,inf.
Fissuracao Fissura(double M, double mrInferior, double as, double asl, double phi, const Materiais& m,
                   double ferro1, double bw, double h, double fct) {
    Fissuracao f;
    if (!(M > mrInferior)) return f;
    f.fissurada = true;
    const double c = m.Cobrimento;
    const double acr = (0.9 * ferro1 + c + 2.0) * bw;
    const double rhor = as / acr;
    const EstadioII e15 = SecaoFissurada(15.0, bw, h, c, as, asl);
    if (!Positivo(e15.I)) {
        f.rigidezPositiva = false;
        return f;
    }
    f.tensao = 15.0 * M * 100.0 * (h - c - e15.x) / e15.I;
    const double eta1 = Eta1(m.Fyk);
    const double Es = m.ModuloEs / 10.0;
    const double base = phi / (12.5 * eta1) * f.tensao / Es;
    f.w1 = base * (4.0 / rhor + 45.0);
    f.w2 = base * 3.0 * f.tensao / fct;
    f.excedida = f.w1 > 0.3 && f.w2 > 0.3;
    f.abertura = DuasCasas(std::min(f.w1, f.w2));
    return f;
}

}  // namespace

ResultadoServico VerificaServico(const Viga& viga, const EsforcosViga& esforcos, const PropriedadesGeometricas& props,
                                 const Bitolas& bitolas, const std::vector<RegArmadura>& armaduras) {
    ResultadoServico r;
    const Materiais& m = viga.Materiais;
    const double x = esforcos.PosicaoMomentoMaximo * 100.0;  // cm
    const double Ma = esforcos.MomentoMaximo;                 // kN·m
    const double L = viga.Comprimento;
    const double h = props.AlturaCalculo;
    const double bw = props.LarguraAlma != 0.0 ? props.LarguraAlma : props.LarguraCalculo;
    const double c = m.Cobrimento;
    const double Ic = props.InerciaSecao;
    // The tension face of a sagging moment is the bottom one: yt is the centroid's height.
    const double yt = props.CentroY;

    if (!Positivo(Ma)) {
        r.Veredito = VereditoServico::SemMomentoPositivo;
        return r;
    }
    if (!Positivo(L) || !Positivo(h) || !Positivo(bw) || !Positivo(Ic) || !Positivo(yt) || !(h - yt > 0.0) ||
        !(h - c > 0.0) || !Positivo(m.Fck) || !Positivo(m.ModuloEs) || !Positivo(bitolas.Ferro1)) {
        r.Veredito = VereditoServico::DadoInvalido;
        return r;
    }

    const BarrasNaSecao barras = ContaBarras(armaduras, bitolas, x);
    r.AsInferior = barras.inferior;
    r.AsSuperior = barras.superior;
    const double as = r.AsInferior, asl = r.AsSuperior;
    if (!Positivo(as)) {
        r.Veredito = VereditoServico::SemArmaduraTracionada;
        return r;
    }

    const double q = (viga.CargaViga + esforcos.CargaDistribuida) / 100.0;  // kN/cm

    // Cracking moment (NBR 6118 17.3.1): α 1.5 for the rectangle, 1.2 for the other shapes.
    const double alfa = viga.TipoSecao == 0 ? 1.5 : 1.2;
    const double fct = 0.03 * std::pow(m.Fck, 2.0 / 3.0);  // kN/cm²
    r.MomentoFissuracao = alfa * fct * Ic / (yt * 100.0);
    r.MomentoFissuracaoInferior = alfa * 0.7 * fct * Ic / (yt * 100.0);

    const Fissuracao positiva = Fissura(Ma, r.MomentoFissuracaoInferior, as, asl, barras.bitolaInferior, m,
                                        bitolas.Ferro1, bw, h, fct);
    if (!positiva.rigidezPositiva) {
        r.Veredito = VereditoServico::RigidezNaoPositiva;
        return r;
    }
    r.Fissurada = positiva.fissurada;
    r.TensaoAco = positiva.tensao;
    r.W1 = positiva.w1;
    r.W2 = positiva.w2;
    r.AberturaPositiva = positiva.abertura;

    // The largest hogging moment cracks the top face: the section turned over, the top bars in
    // tension. A peak on a support line is checked where the top bars start.
    double Mn = 0.0, xn = 0.0;
    for (const EsforcoSecao& e : esforcos.Esforcos)
        if (e.Momento < Mn) Mn = e.Momento, xn = e.Posicao * 100.0;
    Fissuracao negativa;
    if (Mn < 0.0) {
        const double recuoFerro1 = c + bitolas.Ferro1 / 20.0;
        xn = std::max(c, std::min(xn, L - recuoFerro1));
        const BarrasNaSecao bn = ContaBarras(armaduras, bitolas, xn);
        const double mrInferiorTopo = alfa * 0.7 * fct * Ic / ((h - yt) * 100.0);
        r.MomentoNegativo = -Mn;
        r.PosicaoNegativa = xn;
        if (Positivo(bn.superior)) {
            negativa = Fissura(-Mn, mrInferiorTopo, bn.superior, bn.inferior, bn.bitolaSuperior, m, bitolas.Ferro1,
                               bw, h, fct);
            if (!negativa.rigidezPositiva) {
                r.Veredito = VereditoServico::RigidezNaoPositiva;
                return r;
            }
        } else if (-Mn > mrInferiorTopo) {
            // A cracked top face with no bar of the beam's roles across it.
            negativa.fissurada = negativa.excedida = true;
        }
        r.AberturaNegativa = negativa.abertura;
    }
    r.AberturaFissuras = std::max(positiva.abertura, negativa.abertura);
    r.FissuraExcedida = positiva.excedida || negativa.excedida;
    r.ChaveFissuras = r.FissuraExcedida ? ChaveFissuraExcedida : ChaveFissuraAtendida;

    // Immediate deflection with the equivalent stiffness (NBR 6118 17.3.2.1.1) of the section
    // of the largest sagging moment, for the whole span; the gross stiffness is never exceeded,
    // also below the cracking moment. The deflection is the largest of the elastic curve, which
    // need not stand under the largest moment (a point load near a support).
    const double Ecs = ModuloSecanteMPa(m.Fck);  // MPa
    const double n = m.ModuloEs / Ecs;
    const EstadioII e = SecaoFissurada(n, bw, h, c, as, asl);
    const double rr = std::min(1.0, std::pow(r.MomentoFissuracao / Ma, 3.0));
    r.RigidezEquivalente = ((1.0 - rr) * e.I + rr * Ic) * Ecs / 10.0;
    if (!Positivo(r.RigidezEquivalente)) {
        r.Veredito = VereditoServico::RigidezNaoPositiva;
        return r;
    }
    const FlechaMaxima curva = CurvaElastica(esforcos.Esforcos, q, r.RigidezEquivalente);
    const double delta = curva.Valor;
    r.PosicaoFlecha = curva.Posicao;
    r.FlechaImediata = DuasCasas(delta);

    // Long-term deflection (NBR 6118 17.3.2.1.2): the total is (1 + αf) times the immediate.
    const double rhol = asl / ((h - c) * bw);
    r.AlfaF = (CoeficienteFluencia(70) - CoeficienteFluencia(1)) / (1.0 + 50.0 * rhol);
    const double total = (1.0 + r.AlfaF) * delta;
    r.FlechaTotal = DuasCasas(total);
    r.FlechaLimite = DuasCasas(L / 250.0);
    if (!(L / 250.0 >= total)) {
        r.FlechaExcedida = true;
        r.ChaveFlecha = ChaveFlechaExcedida;
    }
    for (double v : {r.AberturaFissuras, r.FlechaImediata, r.FlechaTotal, r.FlechaLimite, r.W1, r.W2,
                     r.TensaoAco, r.RigidezEquivalente, r.AlfaF})
        if (!std::isfinite(v)) {
            r.Veredito = VereditoServico::DadoInvalido;
            break;
        }
    return r;
}

ResultadoServico VerificaServico(const Viga& viga, const EsforcosViga& esforcos, const PropriedadesGeometricas& props,
                                 const Bitolas& bitolas, const std::filesystem::path& arquivoArmadura) {
    std::vector<RegArmadura> armaduras;
    if (LeArmadura(arquivoArmadura, armaduras) != ErroArquivoDad::Nenhum) {
        ResultadoServico r;
        r.Veredito = VereditoServico::SemArquivo;
        return r;
    }
    return VerificaServico(viga, esforcos, props, bitolas, armaduras);
}

}  // namespace trelvanto
