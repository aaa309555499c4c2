#include "engine/servico_verifica.h"
#include "engine/regras_nbr6118.h"

#include <algorithm>
#include <cmath>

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

// Deflection at x of a simply supported span L under a load P at a (b = L − a); at x = a it
// is P·a²·b²/(3·EI·L). cm, kN, kN·cm².
double FlechaPontual(double P, double a, double x, double L, double EI) {
    if (P == 0.0) return 0.0;
    const double b = L - a;
    if (x <= a) return P * b * x * (L * L - b * b - x * x) / (6.0 * EI * L);
    return P * a * (L - x) * (2.0 * L * x - x * x - a * a) / (6.0 * EI * L);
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

    // Immediate deflection with the equivalent stiffness (NBR 6118 17.3.2.1.1); the gross
    // stiffness is never exceeded, also below the cracking moment.
    const double Ecs = 4760.0 * std::sqrt(m.Fck);  // MPa
    const double n = m.ModuloEs / Ecs;
    const EstadioII e = SecaoFissurada(n, bw, h, c, as, asl);
    const double rr = std::min(1.0, std::pow(r.MomentoFissuracao / Ma, 3.0));
    r.RigidezEquivalente = ((1.0 - rr) * e.I + rr * Ic) * Ecs / 10.0;
    if (!Positivo(r.RigidezEquivalente)) {
        r.Veredito = VereditoServico::RigidezNaoPositiva;
        return r;
    }
    const double EI = r.RigidezEquivalente;
    double delta = q * x * (L * L * L - 2.0 * L * x * x + x * x * x) / (24.0 * EI);
    // Every point load deflects the checked section, wherever it stands on the span.
    delta += FlechaPontual(esforcos.ForcaPontual0, esforcos.PosicaoPontual0 * 100.0, x, L, EI);
    delta += FlechaPontual(esforcos.ForcaPontual1, esforcos.PosicaoPontual1 * 100.0, x, L, EI);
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
