#include "engine/consolo_dimensiona.h"

#include "engine/consolo_barras.h"
#include "engine/regras.h"
#include "engine/regras_nbr6118.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace trelvanto {

double EstribosBalancoMm2(double Vd, double a, double b, double d, const Materiais& m, double fywd) {
    const double vc = 0.6 * FctdMPa(m.Fck, m.GamaC) * b * d;
    const double porMetro = std::max(0.0, (Vd - vc) / (0.9 * d * fywd));
    const double minimo = 0.2 * FctmMPa(m.Fck) / m.Fyk * b;
    return std::max(porMetro, minimo) * a;
}

namespace {

bool Positivo(double x) { return std::isfinite(x) && x > 0.0; }

// A long corbel or nib (a/d > 1) is a cantilever beam (NBR 9062): its stirrups are designed
// for shear by NBR 6118 17.4, model I, over the lever arm a, for the whole VSd. NBR 6118
// 17.4.1.2.1 lowers VSd by a/(2d) only where load and support reaction act on opposite faces
// and compress the member between them: a corbel is loaded on its top and held at its side
// face, a nib hangs on its hangers (an indirect support). Vc = Vc0 = 0.6·fctd·b·d; Asw/s =
// (VSd − Vc)/(0.9·d·fywd), at least ρsw,min = 0.2·fctm/fywk (17.4.1.1.1). N, mm, MPa; mm².
double EstribosBalanco(const ResultadoConsolo& r, const Materiais& m, double fywd) {
    return EstribosBalancoMm2(r.Vd, r.a, r.b, r.d, m, fywd);
}

// The stitching (NBR 9062 7.3.3.12, 7.3.6) laid out from the tie: its zone runs from the
// lowest tie layer to 2d/3 past the tie's centroid, toward the compressed face (never past the
// bar along that face: the construction bar of a corbel, the top bar over a nib); the gaps
// tie → first bar, bar → bar and last bar → the zone's end each at most min(10 cm, a); the bar
// at most min(b, h)/15. At least the bars the area asks, evenly over the zone; the very short
// class goes on at the zone's spacing over the rest of the height. False with the verdict set.
bool ArranjarCostura(ResultadoConsolo& r, const Materiais& m, const Bitolas& bitolas, bool consolo, double d0) {
    const double cob = m.Cobrimento, phiC = bitolas.Costura, phiT = bitolas.Tirante;
    if (phiC > 10.0 * std::min(r.LarguraLaco, d0 / 10.0) / 15.0 + 1e-9) {
        r.Veredito = VereditoConsolo::BitolaCosturaGrossa;
        return false;
    }
    const double phiFace = consolo ? bitolas.Necessario : bitolas.Porta;
    const double limite = d0 / 10.0 - cob - phiFace / 10.0 - FolgaMinimaBarrasCm(std::max(phiFace, phiC)) - phiC / 20.0;
    const double inicio = r.Tirante.Camadas.back().Y;
    const double fim = std::min(r.Tirante.Centro() + 2.0 * r.d / 30.0, limite);
    const double sMax = std::min(10.0, r.a / 10.0);
    r.ZonaCosturaInicio = inicio, r.ZonaCosturaFim = fim, r.EspacamentoMaximoCostura = sMax;
    const double Z = fim - inicio;
    r.Veredito = VereditoConsolo::CosturaNaoCabe;
    if (!(Z > 0.0) || !(sMax > 0.0) || !std::isfinite(Z)) return false;
    const double porEspaco = std::ceil(Z / sMax - 1e-9) - 1.0;
    const double porArea = ContarLacos(r.AsCostura, bitolas.AreaCostura, 1);
    const double n = std::max({porEspaco, porArea, 1.0});
    if (n > 1000.0) return false;
    const double passo = Z / (n + 1.0);
    // NBR 6118 18.3.2.2's clear gaps, to the tie and between the stitching bars.
    if (passo - phiT / 20.0 - phiC / 20.0 < FolgaMinimaBarrasCm(std::max(phiT, phiC)) - 1e-9 ||
        (n > 1.0 && passo - phiC / 10.0 < FolgaMinimaBarrasCm(phiC) - 1e-9))
        return false;
    r.Costuras.clear();
    for (int j = 1; j <= static_cast<int>(n); ++j) r.Costuras.push_back(inicio + j * passo);
    r.CosturasNaZona = static_cast<std::int16_t>(n);
    if (r.Classe == static_cast<std::int16_t>(ClasseConsolo::MuitoCurto))
        for (int j = static_cast<int>(n) + 1; inicio + j * passo <= limite + 1e-9; ++j) r.Costuras.push_back(inicio + j * passo);
    r.Veredito = VereditoConsolo::Dimensionado;
    return true;
}

}  // namespace

namespace {

ResultadoConsolo Dimensionar(bool esquerda, bool consolo, const Viga& viga, double reacaoEsq, double reacaoDir,
                             const Bitolas& bitolas);

// The bars of NBR 7480's series a refusal may name (mm).
constexpr double SerieNbr7480[] = {5.0, 6.3, 8.0, 10.0, 12.5, 16.0, 20.0, 25.0, 32.0, 40.0};

// The diameter of a role of the end's bars (mm): 6 horizontal, 7 hangers, 8 vertical, 9
// stitching, 10 the corbel's construction bar, else the tie.
double PapelBitola(const Bitolas& b, std::int16_t papel) {
    switch (papel) {
        case 6: return b.Horizontal;
        case 7: return b.Suspensao;
        case 8: return b.Vertical;
        case 9: return b.Costura;
        case 10: return b.Necessario;
        default: return b.Tirante;
    }
}

// Whether a refusal is the tie's own: its bar, its layers within h/5, its loops in the width.
bool RecusaDoTirante(VereditoConsolo v) {
    return v == VereditoConsolo::TiranteNaoCabe || v == VereditoConsolo::CobrimentoAlemDoQuinto ||
           v == VereditoConsolo::TiranteAlemDoQuinto || v == VereditoConsolo::EspacamentoTirante ||
           v == VereditoConsolo::BitolaTiranteGrossa;
}

}  // namespace

ResultadoConsolo DimensionaConsolo(bool esquerda, bool consolo, const Viga& viga, double reacaoEsq, double reacaoDir,
                                   const Bitolas& bitolas) {
    ResultadoConsolo r = Dimensionar(esquerda, consolo, viga, reacaoEsq, reacaoDir, bitolas);
    if (r.Veredito == VereditoConsolo::DobraNaoCabe) {
        // The smaller bars of the series that bend on their mandrel within the same width.
        const double phi = PapelBitola(bitolas, r.PapelAusente);
        const bool estribo = r.PapelAusente == 7 || r.PapelAusente == 8;
        const Materiais& m = viga.Materiais;
        for (const double d : SerieNbr7480)
            if (d < phi - 1e-9 && DobraCabeNaLargura(r.LarguraLaco, m.Cobrimento, d, m.Fyk, estribo))
                r.BitolasQueDobram.push_back(d);
        return r;
    }
    if (!RecusaDoTirante(r.Veredito)) return r;
    // A tie refused for its bar or its room: the bars of NBR 7480's series with which the same
    // end would be designed (a larger bar needs fewer loops, a smaller one may take more layers
    // within h/5 or more loops across), for the refusal to name.
    for (const double phi : SerieNbr7480) {
        if (std::fabs(phi - bitolas.Tirante) < 1e-9) continue;
        Bitolas b = bitolas;
        b.Tirante = phi;
        b.AreaTirante = 3.14159265358979323846 * phi * phi / 400.0;  // cm²
        if (Dimensionar(esquerda, consolo, viga, reacaoEsq, reacaoDir, b).Veredito == VereditoConsolo::Dimensionado)
            r.TirantesQueCabem.push_back(phi);
    }
    return r;
}

namespace {

ResultadoConsolo Dimensionar(bool esquerda, bool consolo, const Viga& viga, double reacaoEsq, double reacaoDir,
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
        // A column-like end's corbels are as wide as the column (B, the width the editor shows
        // and the sheet draws their loops and stirrups across); the corbel's b is hidden there.
        const double largura = arranjo >= 6 ? Clar : Cb;
        if (arranjo == 10) b = Ab, c = Ac, h = Aa;
        else if (arranjo % 2 == 1) b = largura, c = Cc, h = Ch, e = Ce;
        else b = largura, c = Cc, h = Ch;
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
    // The reaction stands a quarter of the corbel or nib from its tip, the bearing's centre
    // (the program knows no bearing pad): a = 0.75·c.
    a = 0.75 * c;
    d0 = consolo ? h + e : h;
    if (consolo && arranjo >= 6) {
        // A column-like end carries the beam on two corbels, one each side: designed as one
        // corbel of twice the width under twice the force.
        Fd *= 2.0;
        b *= 2.0;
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

    auto recusar = [&](VereditoConsolo v, double d, std::int16_t papel = 0) {
        // A refused design carries no areas, not even those of an earlier try.
        r.d = d;
        r.AsTirante = r.AsSuspensao = r.AsCostura = r.AsVertical = 0.0;
        r.Tirante = {};
        r.Costuras.clear();
        r.Suspensoes.clear();
        r.CamadasTirante = r.BarrasSuspensao = 0;
        r.PapelAusente = papel;
        r.Veredito = v;
        return r;
    };

    // One corbel's own width (a column-like end's two corbels each have half the doubled one).
    const double larguraLaco = (consolo && arranjo >= 6 ? b / 2.0 : b) / 10.0;  // cm
    r.LarguraLaco = larguraLaco;
    r.AlturaFace = d0 / 10.0;
    // Every stirrup and loop is bent on its mandrel within the width (NBR 6118 9.4.2.3): the
    // stitching loops on table 9.1, the vertical stirrups and the hangers on table 9.2 (the
    // tie's own loops below, with its layout).
    if (!consolo && !DobraCabeNaLargura(larguraLaco, cob, bitolas.Suspensao, m.Fyk, true))
        return recusar(VereditoConsolo::DobraNaoCabe, 0.0, 7);
    // A support's horizontal bars are loops across the end (table 9.1), and so are a corbel's
    // construction bar along its tip and underside and its loops round the column.
    if (!consolo && !DobraCabeNaLargura(larguraLaco, cob, bitolas.Horizontal, m.Fyk, false))
        return recusar(VereditoConsolo::DobraNaoCabe, 0.0, 6);
    if (consolo && !DobraCabeNaLargura(larguraLaco, cob, bitolas.Necessario, m.Fyk, false))
        return recusar(VereditoConsolo::DobraNaoCabe, 0.0, 10);

    if (r.Recesso) {
        // The hangers lift the nib's reaction into the full section: the tie's node is at their
        // centroid, not at the re-entrant corner, so the lever arm runs from the reaction (a
        // quarter of the nib from its tip) to the hangers as they are placed.
        r.BarrasSuspensao = ContarLacos(r.AsSuspensao, bitolas.AreaSuspensao, 1);
        const double x0 = PrimeiraSuspensaoCm(c / 10.0, cob, bitolas.Ferro1, bitolas.Suspensao, m.Fyk);
        r.Suspensoes = PosicoesSuspensao(r.BarrasSuspensao, x0, bitolas.Suspensao);
        a = 10.0 * (CentroSuspensao(r.BarrasSuspensao, x0, bitolas.Suspensao) - PosicaoReacaoCm(c / 10.0));
        // NBR 9062 7.4 (figure 23, as the public sources read it): the hangers stand together
        // next to the recess, their resultant within d/4 of its face, d the full beam's.
        const double alturaViga = 10.0 * ((esquerda ? viga.AEh : viga.ADh) + (esquerda ? viga.AEa : viga.ADa));
        r.dViga = alturaViga - 10.0 * cob - bitolas.Ferro1 / 2.0;
        r.SuspensaoAlemRecesso = CentroSuspensao(r.BarrasSuspensao, x0, bitolas.Suspensao) - c / 10.0;
        r.LimiteSuspensao = r.dViga / 40.0;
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
            r.Suspensoes.clear();
            r.Veredito = VereditoConsolo::AlturaUtilNula;
            return r;
        }
        r.AsTirante = tirante(d, classe);
    } else {
        const double dUma = d0 - 10.0 * (cob + phiT / 20.0);
        if (!(dUma > 0.0) || !std::isfinite(dUma)) return recusar(VereditoConsolo::AlturaUtilNula, dUma);
        // NBR 9062 7.3.3.6: the tie bar at most an eighth of the corbel's least dimension and
        // 25 mm.
        if (phiT > 25.0 + 1e-9 || phiT > 10.0 * std::min(larguraLaco, d0 / 10.0) / 8.0 + 1e-9)
            return recusar(VereditoConsolo::BitolaTiranteGrossa, dUma);
        // One loop of the tie is bent at the front on its mandrel (NBR 6118 9.4.2.3, table
        // 9.1): its legs must leave that much between them in the corbel's own width.
        const std::int16_t kMax = LacosMaximosCamada(larguraLaco, cob, phiT, m.Fyk);
        if (kMax < 1) return recusar(VereditoConsolo::TiranteNaoCabe, dUma);
        // NBR 9062 7.3.3.11: every layer's axis within h/5 of the tensioned face.
        r.LimiteQuinto = d0 / 50.0;
        if (YCamadaTirante(0, cob, phiT) > r.LimiteQuinto + 1e-9)
            return recusar(VereditoConsolo::CobrimentoAlemDoQuinto, dUma);
        int camadasMax = 1;
        while (YCamadaTirante(camadasMax, cob, phiT) <= r.LimiteQuinto + 1e-9) ++camadasMax;
        // The fewest layers that carry the tie at their own d, and with them the fewest loops,
        // the upper layers (next to the tensioned face) holding at least as many as those
        // below and, for one count, as many as they can (the highest centroid): every layer's
        // legs at most min(15φ, d) apart (7.3.3.7; horizontal loops without a welded cross
        // bar). d runs to the centroid of the bars as placed. Loops side by side first: a loop
        // nested inside another has its bend set back from the bearing (7.3.3.4), so loops are
        // nested only where no layout of loops side by side carries the tie.
        bool feito = false, espacoCabe = false;
        auto buscar = [&](std::int16_t teto) {
            for (int L = 1; L <= camadasMax && !feito; ++L) {
                std::vector<std::int16_t> lacos(static_cast<std::size_t>(L), 1);
                ArranjoTirante melhor;
                double asMelhor = 0, dMelhor = 0;
                std::int16_t classeMelhor = 0;
                int nMelhor = 0;
                // Every count of loops per layer, non-increasing from the top, up to `teto`.
                std::function<void(int, std::int16_t)> tentar = [&](int j, std::int16_t limite) {
                    if (j == L) {
                        const ArranjoTirante t = MontarTirante(lacos, larguraLaco, cob, phiT, m.Fyk);
                        const double dd = d0 - 10.0 * t.Centro();
                        if (!(dd > 0.0) || t.EspacamentoMaximo > std::min(1.5 * phiT, dd / 10.0) + 1e-9) return;
                        espacoCabe = true;
                        std::int16_t cl = 0;
                        const double as = tirante(dd, cl);
                        const int n = t.Lacos();
                        if (ContarLacos(as, bitolas.AreaTirante, 1) > n) return;
                        const bool antes = !feito || n < nMelhor ||
                                           (n == nMelhor && (t.Centro() < melhor.Centro() - 1e-9 ||
                                                             (t.Centro() < melhor.Centro() + 1e-9 &&
                                                              t.RecuoMaximo() < melhor.RecuoMaximo() - 1e-9)));
                        if (!antes) return;
                        melhor = t, asMelhor = as, dMelhor = dd, classeMelhor = cl, nMelhor = n;
                        feito = true;
                        return;
                    }
                    for (std::int16_t k = 1; k <= limite; ++k) {
                        lacos[static_cast<std::size_t>(j)] = k;
                        tentar(j + 1, k);
                    }
                };
                tentar(0, teto);
                if (feito) {
                    r.Tirante = melhor;
                    r.AsTirante = asMelhor;
                    classe = classeMelhor;
                    d = dMelhor;
                }
            }
        };
        const std::int16_t kLado = LacosLadoALadoCamada(larguraLaco, cob, phiT, m.Fyk);
        buscar(kLado);
        if (!feito && kMax > kLado) buscar(kMax);
        if (!feito)
            return recusar(espacoCabe ? VereditoConsolo::TiranteAlemDoQuinto : VereditoConsolo::EspacamentoTirante,
                           dUma);
        r.CamadasTirante = static_cast<std::int16_t>(r.Tirante.Camadas.size());
        if (!DobraCabeNaLargura(larguraLaco, cob, bitolas.Costura, m.Fyk, false))
            return recusar(VereditoConsolo::DobraNaoCabe, d, 9);
        if (!DobraCabeNaLargura(larguraLaco, cob, bitolas.Vertical, m.Fyk, true))
            return recusar(VereditoConsolo::DobraNaoCabe, d, 8);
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

    if (comTirante) {
        if (!ArranjarCostura(r, m, bitolas, consolo, d0)) return recusar(r.Veredito, r.d);
        // NBR 9062 7.3.3.4: the loop's bend at least cover + 3.5φ (5φ from φ20) beyond the
        // bearing, the bend of a loop nested inside another as far behind the tip as it stands.
        // The bearing's centre is taken c/4 from the tip, never moved inward to pass.
        r.ApoioAPonta = c / 40.0;
        r.DistanciaLaco = DistanciaLacoApoioCm(cob, phiT) + r.Tirante.RecuoMaximo();
        if (c / 20.0 < r.DistanciaLaco - 1e-9) aviso(ChaveAvisoCurtoParaLaco, ChaveTituloBiela);
        else if (r.ApoioAPonta < r.DistanciaLaco - 1e-9) aviso(ChaveAvisoApoioProximo, ChaveTituloBiela);
    }
    if (r.Recesso && r.SuspensaoAlemRecesso > r.LimiteSuspensao + 1e-9) {
        const double primeira = r.Suspensoes.empty() ? 0.0 : r.Suspensoes.front() - c / 10.0;
        aviso(primeira > r.LimiteSuspensao + 1e-9 ? ChaveAvisoSuspensaoDobra : ChaveAvisoSuspensaoEspalhada,
              ChaveTituloBiela);
    }
    for (double v : {r.AsTirante, r.AsCostura, r.AsSuspensao, r.AsVertical, r.a, r.d, r.Vd})
        if (!std::isfinite(v)) {
            r.Veredito = VereditoConsolo::ValorNaoFinito;
            break;
        }
    return r;
}

}  // namespace

}  // namespace trelvanto
