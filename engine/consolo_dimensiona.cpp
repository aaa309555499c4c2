#include "engine/consolo_dimensiona.h"

#include <algorithm>
#include <cmath>

namespace trelvanto {

namespace {

bool Positivo(double x) { return std::isfinite(x) && x > 0.0; }

}  // namespace

ResultadoConsolo DimensionaConsolo(bool esquerda, bool consolo, const Viga& viga, double reacaoEsq, double reacaoDir,
                                   const Bitolas& bitolas) {
    ResultadoConsolo r;
    const Materiais& m = viga.Materiais;

    // Friction coefficient of the joint (NBR 9062 7.3.2): monolithic, rough, smooth.
    switch (viga.LigaConsole) {
        case 0: r.Mu = 1.4; break;
        case 1: r.Mu = 1.0; break;
        case 2: r.Mu = 0.6; break;
        default: r.Veredito = VereditoConsolo::LigacaoInvalida; return r;
    }
    if (!Positivo(m.Fck) || !Positivo(m.Fyk) || !Positivo(m.GamaE) || !Positivo(m.GamaC) || !Positivo(m.GamaS) ||
        !std::isfinite(m.Cobrimento))
    {
        r.Veredito = VereditoConsolo::MateriaisInvalidos;
        return r;
    }
    {
        struct Papel { std::int16_t codigo; double area; bool usado; };
        const Papel papeis[] = {{5, bitolas.AreaTirante, true},     {9, bitolas.AreaCostura, true},
                                {8, bitolas.AreaVertical, true},    {7, bitolas.AreaSuspensao, !consolo},
                                {6, bitolas.AreaHorizontal, !consolo}};
        for (const Papel& p : papeis) {
            if (p.usado && !(p.area > 0.0)) {
                r.Veredito = VereditoConsolo::BitolaAusente;
                r.PapelAusente = p.codigo;
                return r;
            }
        }
    }

    const double fcd = m.Fck / m.GamaC;
    const double fyd = std::min(m.Fyk / m.GamaS, 435.0);
    const double reacao = esquerda ? reacaoEsq : reacaoDir;
    if (!std::isfinite(reacao) || reacao < 0.0) {
        r.Veredito = VereditoConsolo::ReacaoNegativa;
        return r;
    }
    double Fd = 1000.0 * reacao;  // N

    const std::int16_t arranjo = esquerda ? viga.ConsoleEsq : viga.ConsoleDir;
    const std::int16_t apoio = esquerda ? viga.ApoioEsq : viga.ApoioDir;
    const double Cb = esquerda ? viga.CEb : viga.CDb, Cc = esquerda ? viga.CEc : viga.CDc;
    const double Ch = esquerda ? viga.CEh : viga.CDh, Ce = esquerda ? viga.CEe : viga.CDe;
    const double Clar = esquerda ? viga.CElar : viga.CDlar;
    const double Ab = esquerda ? viga.AEb : viga.ADb, Ac = esquerda ? viga.AEc : viga.ADc;
    const double Aa = esquerda ? viga.AEa : viga.ADa;

    if (arranjo < 0 || arranjo > 10 || (!consolo && (apoio < 0 || apoio > 2))) {
        r.Veredito = VereditoConsolo::ArranjoInvalido;
        return r;
    }

    // Geometry of the end (cm).
    double b, c, h, e = 0.0;
    if (consolo) {
        if (arranjo == 10) b = Ab, c = Ac, h = Aa;
        else if (arranjo % 2 == 1) b = Cb, c = Cc, h = Ch, e = Ce;
        else b = Cb, c = Cc, h = Ch;
    } else if (apoio == 1) {
        b = Ab, c = arranjo <= 5 ? Cc : Clar / 2.0, h = Aa;
    } else {
        b = Ab, c = Ac, h = Aa;
    }
    b *= 10.0, c *= 10.0, h *= 10.0, e *= 10.0;

    double a, d;
    if (consolo && arranjo >= 6) {
        // A column-like end carries the beam on two corbels, one each side: designed as one
        // corbel of twice the width under twice the force.
        a = c - b / 2.0;
        d = h + e - 10.0 * m.Cobrimento;
        Fd *= 2.0;
        b *= 2.0;
    } else if (consolo) {
        a = 0.75 * c;
        d = h + e - 10.0 * m.Cobrimento;
    } else {
        a = 0.75 * c;
        d = h - 10.0 * m.Cobrimento;
    }
    r.b = b, r.c = c, r.h = h, r.e = e, r.a = a, r.d = d, r.Fd = Fd;
    if (!(d > 0.0) || !std::isfinite(d)) {
        r.Veredito = VereditoConsolo::AlturaUtilNula;
        return r;
    }
    if (!Positivo(b)) {
        r.Veredito = VereditoConsolo::LarguraNula;
        return r;
    }

    const double Vd = m.GamaE * Fd;
    const double Hd = 0.2 * Vd;  // horizontal force on the bearing (NBR 9062 7.3.2.3)
    const double asMin = 0.04 * m.Fck / m.Fyk * b * d;
    r.Vd = Vd, r.Hd = Hd, r.AsMinimo = asMin;
    const double ad = a / d;

    auto aviso = [&](std::int16_t texto, std::int16_t titulo, bool caixa) { r.Avisos.push_back({texto, titulo, caixa}); };

    if (ad > 1.0) {
        // Long corbel: designed as a cantilever beam.
        r.Classe = static_cast<std::int16_t>(ClasseConsolo::Longo);
        r.AsTirante = std::max(Vd * a / (0.815 * d * fyd), asMin);
        if (r.AsTirante > 0.15 * m.Fck / m.Fyk * b * d) aviso(ChaveAvisoTirante, ChaveTituloTirante, true);
        if (Fd / (b * d) > 0.131 * m.Fck / ad) aviso(ChaveAvisoBiela, ChaveTituloBiela, true);
        r.AsCostura = 0.002 * b * d;
    } else if (ad > 0.5) {
        // Short corbel: strut and tie.
        r.Classe = static_cast<std::int16_t>(ClasseConsolo::Curto);
        r.AsTirante = std::max(Vd * a / (0.9 * d * fyd) + 1.2 * Hd / fyd, asMin);
        const double tauWd = Vd / (d * b);
        if (tauWd > 0.25 * fcd) aviso(ChaveAvisoBiela, ChaveTituloBiela, false);
        r.AsCostura = 0.4 * r.AsTirante;
    } else {
        // Very short corbel: shear friction, never less than the strut-and-tie value.
        r.Classe = static_cast<std::int16_t>(ClasseConsolo::MuitoCurto);
        const double atrito = 0.8 * Vd / (fyd * r.Mu) + Hd / fyd;
        const double curto = Vd * a / (0.9 * fyd * d) + 1.2 * Hd / fyd;
        r.AsTirante = std::max({atrito, curto, asMin});
        const double tauWd = Vd / (d * b);
        if (tauWd > 0.2 * fcd || tauWd > 6.0) aviso(ChaveAvisoBiela, ChaveTituloBiela, true);
        r.AsCostura = 0.5 * r.AsTirante;
    }
    r.AsSuspensao = Vd / fyd;
    r.AsVertical = 0.25 * r.AsTirante;
    for (double v : {r.AsTirante, r.AsCostura, r.AsSuspensao, r.AsVertical, r.a, r.d, r.Vd})
        if (!std::isfinite(v)) {
            r.Veredito = VereditoConsolo::ValorNaoFinito;
            break;
        }
    return r;
}

}  // namespace trelvanto
