#pragma once
// Design of one end of the beam-corbel set (NBR 9062 7.3): the corbel that carries the
// beam end, or the beam end itself on its support, classified by a/d. Units inside: N, mm,
// MPa; areas in mm².
#include <cstdint>
#include <string>
#include <vector>

#include "engine/consolo_barras.h"
#include "engine/secao_projeto.h"
#include "engine/viga_dados.h"
#include "engine/viga_esforcos.h"

namespace trelvanto {

enum class VereditoConsolo : std::int16_t {
    Dimensionado = 0,
    LigacaoInvalida = 1,    // LigaConsole is not 0, 1 or 2: no friction coefficient
    ArranjoInvalido = 2,    // end arrangement outside 0..10, or beam-end figure outside 0..2
    AlturaUtilNula = 3,     // the effective depth d is not positive
    LarguraNula = 4,        // the width b is not positive
    MateriaisInvalidos = 5, // a strength or partial factor not positive
    BitolaAusente = 6,      // a role the end's bars are counted with has no bar in the table
                            // (PapelAusente names it)
    ReacaoNegativa = 7,     // the end is lifted, not carried
    ValorNaoFinito = 8,     // a value of the design came out infinite or not a number
    FaceExternaBaixa = 9,   // a sloped corbel's front is less than half its height at the column
    TiranteNaoCabe = 10,    // one loop of the tie cannot be bent on its mandrel within the width
    // NBR 9062 7.3.3: the detailing the design must be built to.
    CobrimentoAlemDoQuinto = 11,  // cover + φ/2 already past h/5 from the tensioned face
    TiranteAlemDoQuinto = 12,     // the tie needs more layers than h/5 holds
    EspacamentoTirante = 13,      // no count of loops that fits the width puts the legs within
                                  // min(15φ, d) of each other
    BitolaTiranteGrossa = 14,     // the tie bar above min(b, h)/8 or 25 mm
    BitolaCosturaGrossa = 15,     // the stitching bar above min(b, h)/15
    CosturaNaoCabe = 16,          // the stitching its spacing asks does not fit its zone
    DobraNaoCabe = 17,            // a stirrup or loop of another role cannot be bent on its
                                  // mandrel within the width (PapelAusente names the role: 6
                                  // horizontal, 7 hangers, 8 vertical, 9 stitching, 10 the
                                  // corbel's construction bar)
};

// NBR 9062 7.3: the outer face of a corbel is at least half as high as the corbel at the
// column face; a lower front leaves the load on a section the design does not see.
inline bool FaceExternaSuficiente(double alturaFrente, double alturaRaiz) { return alturaFrente >= 0.5 * alturaRaiz; }

// NBR 9062:2017: the forces of corbels and recessed ends (dapped ends) are multiplied by an
// additional γn, 1.1 for elements made in a plant with its own quality control, 1.2 for those
// made on site. The program designs plant-made elements; site-made ones are the engineer's.
constexpr double GamaNConsolo = 1.1;

enum class ClasseConsolo : std::int16_t { Longo = 0, Curto = 1, MuitoCurto = 2 };

// A warning: the Messages keys of its text and its title, and whether the design shows it
// in an error message box (every warning of the design does).
struct AvisoConsolo {
    std::int16_t Texto = 0;
    std::int16_t Titulo = 0;
    bool MostrarCaixa = false;
};
constexpr std::int16_t ChaveAvisoBiela = 152;       // bearing / shear stress exceeded
constexpr std::int16_t ChaveTituloBiela = 150;
constexpr std::int16_t ChaveAvisoTirante = 154;     // tie steel above 0.15·fck/fyk·b·d
constexpr std::int16_t ChaveTituloTirante = 156;
// NBR 9062 7.3.3.4: the loop's bend at least cover + 3.5φ (5φ from φ20) beyond the bearing.
constexpr std::int16_t ChaveAvisoApoioProximo = 4710;  // the bearing centre (c/4) nearer the tip
constexpr std::int16_t ChaveAvisoCurtoParaLaco = 4711; // even c/2 is: too short for a looped tie
// NBR 9062 7.4 (figure 23): the hangers' resultant within d/4 of the recess face (d the beam's).
constexpr std::int16_t ChaveAvisoSuspensaoEspalhada = 4712;  // their count spreads them past it
constexpr std::int16_t ChaveAvisoSuspensaoDobra = 4713;      // the main bar's bend alone does

// The bearing distance of NBR 9062 7.3.3.4, cm: cover + 3.5φ, 5φ from φ20.
inline double DistanciaLacoApoioCm(double cobrimentoCm, double phiMm) {
    return cobrimentoCm + (phiMm >= 20.0 ? 5.0 : 3.5) * phiMm / 10.0;
}

struct ResultadoConsolo {
    VereditoConsolo Veredito = VereditoConsolo::Dimensionado;
    // A tie refused for its bar or its room (verdicts 10-14): the diameters of NBR 7480's series
    // (mm) with which the same end would be designed, for the refusal to name; empty otherwise.
    std::vector<double> TirantesQueCabem;
    // A bar refused because it does not bend on its mandrel within the width (DobraNaoCabe): the
    // smaller diameters of that series that do (mm), for the refusal to name; empty when none.
    std::vector<double> BitolasQueDobram;
    std::int16_t PapelAusente = 0;  // with BitolaAusente: the role code (5 tie, 6 horizontal,
                                    // 7 suspension, 8 vertical, 9 stitching)
    std::int16_t Classe = 0;      // ClasseConsolo: 0 long, 1 short, 2 very short
    double AsTirante = 0.0;       // mm²
    double AsCostura = 0.0;       // mm²
    double AsSuspensao = 0.0;     // mm²
    double AsVertical = 0.0;      // mm²
    std::vector<AvisoConsolo> Avisos;  // in the order found; the caller builds TextoAvisos
    // Working values (after the doubling of a column-like corbel).
    double b = 0.0, c = 0.0, h = 0.0, e = 0.0;  // mm
    double a = 0.0, d = 0.0;                    // mm, lever arm and effective depth
    // The bars the design was placed with (consolo_barras.h), as the sheets draw them: the
    // tie's layers (their loops in `Tirante`; 0 at a full-height end, which has no tie) and, at
    // a recessed end, the hangers whose centroid ends the lever arm (0 elsewhere).
    bool Recesso = false;                       // a beam end with a nib over a recess
    std::int16_t CamadasTirante = 0;
    std::int16_t BarrasSuspensao = 0;
    // The tie's whole layout (NBR 9062 7.3.3.6-7, 7.3.3.11): layers from the tensioned face (a
    // corbel's top, a nib's bearing face), loops per layer and the legs in plan; d runs to
    // its area-weighted centroid. Empty where there is no tie.
    ArranjoTirante Tirante;
    double LarguraLaco = 0.0;        // cm, the width the loops are laid in (one corbel's)
    double AlturaFace = 0.0;         // cm, h at the column face (h + e), or the nib's height
    double LimiteQuinto = 0.0;       // cm, h/5 from the tensioned face
    // The stitching (7.3.3.12, 7.3.6): two-legged bars at these distances from the tensioned
    // face; the first `CosturasNaZona` lie in the zone from the lowest tie layer to 2d/3 past
    // the tie's centroid, the others (the very short class only) go on over the rest of the
    // height at the zone's spacing.
    std::vector<double> Costuras;
    std::int16_t CosturasNaZona = 0;
    double ZonaCosturaInicio = 0.0, ZonaCosturaFim = 0.0;  // cm from the tensioned face
    double EspacamentoMaximoCostura = 0.0;                 // cm, min(10 cm, a)
    // The bearing (7.3.3.4): its centre's distance from the tip and the least the loop asks.
    double ApoioAPonta = 0.0, DistanciaLaco = 0.0;         // cm
    // A recessed end: the hangers' positions from the end face and where their resultant
    // stands past the recess face, against d/4 of the full beam (cm).
    std::vector<double> Suspensoes;
    double SuspensaoAlemRecesso = 0.0, LimiteSuspensao = 0.0;
    double dViga = 0.0;                                    // mm, the full beam's
    double Fd = 0.0, Vd = 0.0, Hd = 0.0;        // N; Vd = γn·γf·Fd, Hd = 0.2·Vd
    double Mu = 0.0;                            // friction coefficient
    double AsMinimo = 0.0;                      // mm²
};

// Designs the left (esquerda) or right end, as a corbel (consolo) or as the beam end on its
// support, for the reaction of that end (kN). `bitolas` must carry the areas found in the
// bar table: the sheets count the end's bars with them (a corbel: tie, stitching and
// vertical bars; a support also its suspension and horizontal bars), so a role without a
// bar is refused here rather than divided by later. The diameters place the bars: d runs to
// the centroid of the tie's layers and, at a recessed end, a runs from the reaction to the
// centroid of the hangers (NBR 6118 22.3, the node where the hangers lift the tie's force).
ResultadoConsolo DimensionaConsolo(bool esquerda, bool consolo, const Viga& viga, double reacaoEsq, double reacaoDir,
                                   const Bitolas& bitolas);
inline ResultadoConsolo DimensionaConsolo(bool esquerda, bool consolo, const Viga& viga, const EsforcosViga& esforcos,
                                          const Bitolas& bitolas) {
    return DimensionaConsolo(esquerda, consolo, viga, esforcos.ReacaoEsq, esforcos.ReacaoDir, bitolas);
}

// The vertical stirrups of a long corbel or nib (a/d > 1), a cantilever: NBR 6118 17.4, model
// I, over the lever arm a, for the whole design shear Vd (no a/(2d): the load and the support
// do not compress the member between opposite faces), Vc = Vc0 = 0.6·fctd·b·d, at least
// ρsw,min = 0.2·fctm/fyk. N, mm, MPa; mm² over a.
double EstribosBalancoMm2(double Vd, double a, double b, double d, const Materiais& m, double fywd);

// The warnings text of a design: each warning's text followed by a line break (CR LF), in
// order; `texto` looks a Messages key up in the language file.
template <typename LerTexto>
std::string MontaTextoAvisos(const std::vector<AvisoConsolo>& avisos, LerTexto texto) {
    std::string s;
    for (const AvisoConsolo& a : avisos) {
        s += texto(a.Texto);
        s += "\r\n";
    }
    return s;
}

}  // namespace trelvanto
