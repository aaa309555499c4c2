#include "engine/servico_verifica.h"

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
    if (!Positivo(L) || !Positivo(h) || !Positivo(bw) || !Positivo(Ic) || !Positivo(yt) || !(h - c > 0.0) ||
        !Positivo(m.Fck) || !Positivo(m.ModuloEs) || !Positivo(bitolas.Ferro1)) {
        r.Veredito = VereditoServico::DadoInvalido;
        return r;
    }

    // Bars crossing the section; only the beam's own main and hanger diameters count.
    for (const RegArmadura& a : armaduras) {
        if (!(a.Inicio <= x && x <= a.Fim)) continue;
        if (a.Face == 1) {
            if (a.Bitola == bitolas.Ferro1) r.AsInferior += a.Quantidade * bitolas.AreaFerro1;
            else if (a.Bitola == bitolas.Ferro2) r.AsInferior += a.Quantidade * bitolas.AreaFerro2;
        } else if (a.Face == 2) {
            if (a.Bitola == bitolas.Ferro1) r.AsSuperior += a.Quantidade * bitolas.AreaFerro1;
            else if (a.Bitola == bitolas.Ferro2) r.AsSuperior += a.Quantidade * bitolas.AreaFerro2;
            else if (a.Bitola == bitolas.Porta) r.AsSuperior += a.Quantidade * bitolas.AreaPorta;
        }
    }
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

    if (Ma > r.MomentoFissuracaoInferior) {
        r.Fissurada = true;
        // Crack width (NBR 6118 17.3.3.2), the smaller of the two estimates.
        const double acr = (0.9 * bitolas.Ferro1 + c + 2.0) * bw;
        const double rhor = as / acr;
        const EstadioII e15 = SecaoFissurada(15.0, bw, h, c, as, asl);
        if (!Positivo(e15.I)) {
            r.Veredito = VereditoServico::RigidezNaoPositiva;
            return r;
        }
        r.TensaoAco = 15.0 * Ma * 100.0 * (h - c - e15.x) / e15.I;
        const double eta1 = m.Fyk == 250.0 ? 1.0 : (m.Fyk == 600.0 ? 1.4 : 2.25);
        const double Es = m.ModuloEs / 10.0;
        const double base = bitolas.Ferro1 / (12.5 * eta1) * r.TensaoAco / Es;
        r.W1 = base * (4.0 / rhor + 45.0);
        r.W2 = base * 3.0 * r.TensaoAco / fct;
        if (r.W1 > 0.3 && r.W2 > 0.3) {
            r.FissuraExcedida = true;
            r.ChaveFissuras = ChaveFissuraExcedida;
        }
        r.AberturaFissuras = DuasCasas(std::min(r.W1, r.W2));
    }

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
