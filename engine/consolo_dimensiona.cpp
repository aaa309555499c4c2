#include "engine/consolo_dimensiona.h"

#include "engine/consolo_barras.h"
#include "engine/regras.h"
#include "engine/regras_nbr6118.h"

#include <algorithm>
#include <cmath>

namespace trelvanto {

namespace {

bool Positivo(double x) { return std::isfinite(x) && x > 0.0; }

// A long corbel or nib (a/d > 1) is a cantilever beam (NBR 9062): its stirrups are designed
// for shear by NBR 6118 17.4, model I, over the lever arm a. The load stands a from the support
// face, within 2d, so VSd is reduced by a/(2d) (17.4.1.2.1); Vc = Vc0 = 0.6·fctd·b·d; Asw/s =
// (VSd − Vc)/(0.9·d·fywd), at least ρsw,min = 0.2·fctm/fywk (17.4.1.1.1). N, mm, MPa; mm².
double EstribosBalanco(const ResultadoConsolo& r, const Materiais& m, double fywd) {
    const double vsd = r.Vd * std::min(1.0, r.a / (2.0 * r.d));
    const double vc = 0.6 * FctdMPa(m.Fck, m.GamaC) * r.b * r.d;
    const double porMetro = std::max(0.0, (vsd - vc) / (0.9 * r.d * fywd));
    const double minimo = 0.2 * FctmMPa(m.Fck) / m.Fyk * r.b;
    return std::max(porMetro, minimo) * r.a;
}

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

    const double cob = m.Cobrimento;  // cm
    const double phiT = bitolas.Tirante;  // mm
    const bool inclinado = consolo && arranjo <= 9 && arranjo % 2 == 1;
    if (inclinado && !FaceExternaSuficiente(h, h + e)) {
        r.b = b, r.c = c, r.h = h, r.e = e;
        r.Veredito = VereditoConsolo::FaceExternaBaixa;
        return r;
    }
    r.Recesso = !consolo && apoio != 1;
    const bool comTirante = consolo || r.Recesso;  // a full-height end has no tie of its own

    double a = 0.0, d0 = 0.0;  // mm; d0: depth of the face the tie lies against
    if (consolo && arranjo >= 6) {
        // A column-like end carries the beam on two corbels, one each side: designed as one
        // corbel of twice the width under twice the force.
        a = c - b / 2.0;
        d0 = h + e;
        Fd *= 2.0;
        b *= 2.0;
    } else if (consolo) {
        a = 0.75 * c;
        d0 = h + e;
    } else {
        a = 0.75 * c;
        d0 = h;
    }
    r.b = b, r.c = c, r.h = h, r.e = e, r.Fd = Fd;
    if (!Positivo(b)) {
        r.Veredito = VereditoConsolo::LarguraNula;
        return r;
    }

    // The loads' factor and NBR 9062's additional γn of corbels and recessed ends.
    const double Vd = GamaNConsolo * m.GamaE * Fd;
    const double Hd = 0.2 * Vd;  // horizontal force on the bearing (NBR 9062 7.3.2.3)
    r.Vd = Vd, r.Hd = Hd;
    r.AsSuspensao = Vd / fyd;

    if (r.Recesso) {
        // The hangers lift the nib's reaction into the full section: the tie's node is at their
        // centroid, not at the re-entrant corner, so the lever arm runs from the reaction (a
        // quarter of the nib from its tip) to the hangers as they are placed.
        r.BarrasSuspensao = ContarLacos(r.AsSuspensao, bitolas.AreaSuspensao, 1);
        const double x0 = PrimeiraSuspensaoCm(c / 10.0, cob, bitolas.Ferro1, bitolas.Suspensao, m.Fyk);
        a = 10.0 * (CentroSuspensao(r.BarrasSuspensao, x0, bitolas.Suspensao) - PosicaoReacaoCm(c / 10.0));
    }
    r.a = a;

    // The strut-and-tie value: the program's Vd·a/(0.9·d·fyd) + 1.2·Hd/fyd, never less than
    // NBR 9062's (0.1 + a/d)·Vd/fyd + Hd/fyd (the larger for 0.50 < a/d < 0.54).
    auto bielaTirante = [&](double dd) {
        return std::max(Vd * a / (0.9 * dd * fyd) + 1.2 * Hd / fyd, (0.1 + a / dd) * Vd / fyd + Hd / fyd);
    };
    // The tie for one lever arm and depth, by the class a/d gives.
    auto tirante = [&](double dd, std::int16_t& classe) {
        const double ad = a / dd;
        const double asMin = 0.04 * m.Fck / m.Fyk * b * dd;
        double as;
        if (ad > 1.0) {
            // Long corbel: a cantilever beam, still carrying the horizontal force.
            classe = static_cast<std::int16_t>(ClasseConsolo::Longo);
            as = Vd * a / (0.815 * dd * fyd) + Hd / fyd;
        } else if (ad > 0.5) {
            // Short corbel: strut and tie.
            classe = static_cast<std::int16_t>(ClasseConsolo::Curto);
            as = bielaTirante(dd);
        } else {
            // Very short corbel: shear friction, never less than the strut-and-tie value.
            classe = static_cast<std::int16_t>(ClasseConsolo::MuitoCurto);
            const double atrito = 0.8 * Vd / (fyd * r.Mu) + Hd / fyd;
            as = std::max(atrito, bielaTirante(dd));
        }
        return std::max(as, asMin);
    };

    double d = 0.0;
    std::int16_t classe = 0;
    if (!comTirante) {
        d = h - 10.0 * cob;
        if (!(d > 0.0) || !std::isfinite(d)) {
            r.d = d;
            r.AsSuspensao = 0.0;
            r.Veredito = VereditoConsolo::AlturaUtilNula;
            return r;
        }
        r.AsTirante = tirante(d, classe);
    } else {
        // One loop of the tie is bent at the front on its mandrel (NBR 6118 9.4.2.3, table
        // 9.1): its legs must leave that much between them in the corbel's own width (a
        // column-like end's two corbels each have half the doubled width).
        const double larguraLaco = (consolo && arranjo >= 6 ? b / 2.0 : b) / 10.0;
        if (!LacoTiranteCabe(larguraLaco, cob, phiT, m.Fyk)) {
            r.d = d0 - 10.0 * CentroTirante(1, cob, phiT);
            r.AsTirante = r.AsSuspensao = 0.0;
            r.Veredito = VereditoConsolo::TiranteNaoCabe;
            return r;
        }
        // d runs to the centroid of the tie's layers as they are placed; more steel may need
        // another layer, which lowers the centroid and asks for more steel. Layers are added
        // one at a time and the least count whose loops carry the tie at its own d is taken:
        // jumping to the count a try asks for can overshoot it, with a lower d than needed
        // (and another class, or a tie that no longer fits).
        std::int16_t n = 1;
        for (;;) {
            d = d0 - 10.0 * CentroTirante(n, cob, phiT);
            // The last layer must still lie inside the cover of the opposite face.
            const double ultima = cob + phiT / 20.0 + (n - 1) * PassoMinimoBarrasCm(phiT);
            const bool cabe = n == 1 || 10.0 * (ultima + phiT / 20.0 + cob) <= d0;
            if (!(d > 0.0) || !std::isfinite(d) || !cabe) {
                // A refused design carries no areas, not even those of an earlier try.
                r.d = d;
                r.AsTirante = r.AsSuspensao = 0.0;
                r.Veredito = n == 1 ? VereditoConsolo::AlturaUtilNula : VereditoConsolo::TiranteNaoCabe;
                return r;
            }
            r.AsTirante = tirante(d, classe);
            const std::int16_t precisa = ContarLacos(r.AsTirante, bitolas.AreaTirante, 1);
            if (precisa <= n) break;
            ++n;
        }
        r.CamadasTirante = n;
    }
    r.d = d;
    r.Classe = classe;
    const double ad = a / d;
    r.AsMinimo = 0.04 * m.Fck / m.Fyk * b * d;

    auto aviso = [&](std::int16_t texto, std::int16_t titulo) { r.Avisos.push_back({texto, titulo, true}); };

    // NBR 9062 7.3: the tie at most 0.15·fck/fyk of b·d, whatever the class.
    if (r.AsTirante > 0.15 * m.Fck / m.Fyk * b * d) aviso(ChaveAvisoTirante, ChaveTituloTirante);
    // The strut, on the design force. A flatter strut carries more for the same Vd, so no class
    // is checked more loosely than the very short one (0.2·fcd and 6 MPa); a long corbel also
    // keeps its own limit, 0.131·fck/(a/d).
    const double tauWd = Vd / (b * d);
    double limite = std::min(0.2 * fcd, 6.0);
    if (classe == static_cast<std::int16_t>(ClasseConsolo::Longo)) limite = std::min(limite, 0.131 * m.Fck / ad);
    if (tauWd > limite) aviso(ChaveAvisoBiela, ChaveTituloBiela);

    // Stitching: by class, and never under NBR 9062's 0.15 % of b per unit height over 2d/3,
    // 0.001·b·d.
    if (classe == static_cast<std::int16_t>(ClasseConsolo::Longo)) r.AsCostura = 0.002 * b * d;
    else if (classe == static_cast<std::int16_t>(ClasseConsolo::Curto)) r.AsCostura = 0.4 * r.AsTirante;
    else r.AsCostura = 0.5 * r.AsTirante;
    r.AsCostura = std::max(r.AsCostura, 0.0015 * b * (2.0 * d / 3.0));
    // Vertical stirrups: a quarter of the tie, and never under NBR 9062's 0.0015·b·h of a
    // corbel under a direct load (h at the column face).
    r.AsVertical = std::max(0.25 * r.AsTirante, 0.0015 * b * d0);
    if (classe == static_cast<std::int16_t>(ClasseConsolo::Longo)) r.AsVertical = std::max(r.AsVertical, EstribosBalanco(r, m, fyd));
    for (double v : {r.AsTirante, r.AsCostura, r.AsSuspensao, r.AsVertical, r.a, r.d, r.Vd})
        if (!std::isfinite(v)) {
            r.Veredito = VereditoConsolo::ValorNaoFinito;
            break;
        }
    return r;
}

}  // namespace trelvanto
