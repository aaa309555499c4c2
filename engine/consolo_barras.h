#pragma once
// Where the bars of a corbel or a recessed beam end go: the layers of the tie and the hangers
// (suspension stirrups) at the re-entrant corner. The design takes its lever arm a and its
// effective depth d from these positions and the supports and corbels sheets draw the bars at
// them, so what is drawn is what was designed. Lengths in cm, diameters in mm.
#include <cstdint>
#include <vector>

namespace trelvanto {

// NBR 6118 18.3.2.2: the clear gap between parallel bars, at least 20 mm and one diameter.
// The aggregate's share (1.2·dmax across, 0.5·dmax in height) is left to the engineer: the
// program has no aggregate size.
double FolgaMinimaBarrasCm(double phiMm);
// Centre-to-centre pitch of parallel bars of one diameter at that least gap.
double PassoMinimoBarrasCm(double phiMm);

// Loops or closed stirrups (two legs each) for a design area (mm²) of bars of `areaBarraCm2`:
// every fraction of a loop one more, at least `minimo`. 0 when the bar area is not positive or
// the area is not finite; a quotient beyond any drawing is held at 30000.
std::int16_t ContarLacos(double areaMm2, double areaBarraCm2, std::int16_t minimo = 1);

// The tie's layers, one loop each, stacked from the face the tie lies against (a corbel's top,
// a nib's underside): the first at the cover plus half a bar, the next ones one least pitch
// apart. Distances of the layers' axes from that face.
std::vector<double> CamadasTirante(std::int16_t n, double cobrimentoCm, double phiMm);
// Distance of the tie's centroid (every layer the same bar) from that face.
double CentroTirante(std::int16_t n, double cobrimentoCm, double phiMm);
// Whether one loop of the tie can be bent within the width: its two legs inside the covers
// and, between them, the mandrel of NBR 6118 table 9.1 that its bend at the front is made on
// (the clear gap between the legs at least the mandrel's diameter).
bool LacoTiranteCabe(double larguraCm, double cobrimentoCm, double phiMm, double fykMPa);

// ---- The tie laid out in plan and in height (NBR 9062 7.3.3) ------------------------------

// One loop of a layer in plan: a horizontal U of two legs joined at the tip on the mandrel of
// NBR 6118 table 9.1. Loops stand side by side or nested one inside another; a nested loop's
// tip stands one least pitch (NBR 6118 18.3.2.2) behind the loop around it, so their bends keep
// the least clear gap along the corbel as their legs do across it.
struct LacoTirante {
    double Esquerda = 0, Direita = 0;  // cm, its legs' axes from one side face
    double Recuo = 0;                  // cm, its tip set back from the tie's tip (0 outermost)
    double Vao() const { return Direita - Esquerda; }
};

// One layer of the tie: its axis's distance from the tensioned face (a corbel's top, a nib's
// bearing face) and its loops across the width.
struct CamadaTirante {
    double Y = 0;                     // cm from the tensioned face
    std::int16_t Lacos = 0;           // loops (two legs each)
    std::vector<double> Pernas;       // cm, the legs' axes from one side face, in order
    double Vao = 0;                   // cm, the widest loop's legs apart, axis to axis
    std::vector<LacoTirante> Formas;  // each loop, left to right (outer before inner)
};

// The tie as the design placed it: layers from the tensioned face, each holding at least as
// many loops as the layers below it (a layer with fewer loops spreads them wider apart, and a
// loop's shape is its place in its layer's); the sheets, the steel tables and a bar click draw
// and count from it.
struct ArranjoTirante {
    std::vector<CamadaTirante> Camadas;
    double EspacamentoMaximo = 0; // cm, the largest gap between neighbouring legs in plan
    std::int16_t Lacos() const;
    // Distance of the area-weighted centroid of the bars as placed from the tensioned face
    // (every bar the same diameter: weighted by the legs of each layer).
    double Centro() const;
    // The farthest any loop's tip stands behind the tie's tip (cm; 0 without nested loops).
    double RecuoMaximo() const;
};

// The tie laid out with these loops in its layers (the first nearest the tensioned face), each
// layer's loops as `LacosCamada` places them, the layers `YCamadaTirante` apart.
ArranjoTirante MontarTirante(const std::vector<std::int16_t>& lacosPorCamada, double larguraCm, double cobrimentoCm,
                             double phiMm, double fykMPa);

// The distinct loop shapes of a tie (span and setback: one shape, one bar bent one way), in the
// order first met (the layer nearest the tensioned face first, across the width), with the
// loops of each the whole tie holds. `indices`, when given, gets each loop's shape, by layer.
struct FormaLacoTirante {
    double Vao = 0, Recuo = 0;  // cm
    std::int16_t Quantidade = 0;
};
std::vector<FormaLacoTirante> FormasTirante(const ArranjoTirante& tirante,
                                            std::vector<std::vector<int>>* indices = nullptr);
// The layers whose loops stand differently across the width, each once (the first of the
// layers laid out alike): the plans a sheet draws to show the tie as it is placed.
std::vector<std::size_t> CamadasDistintas(const ArranjoTirante& tirante);

// Loops of one layer within a width (cm): each loop's legs at least the mandrel plus a bar
// apart where nothing lies between them (its bend at the tip on table 9.1), every other pair of
// neighbouring legs NBR 6118's least clear gap apart (18.3.2.2), the outer legs inside the
// covers. Side by side where they fit so, spread evenly (all legs one pitch apart where the
// mandrel allows it, else every loop at its mandrel and the gaps between loops widened alike);
// else in as many groups of loops nested one inside another as fit, the innermost at its
// mandrel and every other gap alike. The largest count that fits (nested; 0 when not even one
// loop bends).
std::int16_t LacosMaximosCamada(double larguraCm, double cobrimentoCm, double phiMm, double fykMPa);
// The most loops of one layer side by side, none nested.
std::int16_t LacosLadoALadoCamada(double larguraCm, double cobrimentoCm, double phiMm, double fykMPa);
// The `k` loops of one layer as laid out above (empty when they do not fit).
std::vector<LacoTirante> LacosCamada(std::int16_t k, double larguraCm, double cobrimentoCm, double phiMm,
                                     double fykMPa);
// The legs' axes of `k` loops (cm from one side face), the widest loop's span and the largest
// gap between neighbouring legs.
std::vector<double> PernasCamada(std::int16_t k, double larguraCm, double cobrimentoCm, double phiMm, double fykMPa,
                                 double& vaoLaco, double& espacamentoMaximo);
// The layer `j` (0 the nearest the tensioned face): its axis's distance from that face, the
// least clear gap of NBR 6118 18.3.2.2 between layers.
inline double YCamadaTirante(int j, double cobrimentoCm, double phiMm) {
    return cobrimentoCm + phiMm / 20.0 + j * (phiMm / 10.0 + (phiMm / 10.0 > 2.0 ? phiMm / 10.0 : 2.0));
}

// Whether a stirrup or loop of a role bends within a width (cm): its legs inside the covers
// leave its mandrel between them (table 9.1 for loops, `estribo` table 9.2).
bool DobraCabeNaLargura(double larguraCm, double cobrimentoCm, double phiMm, double fykMPa, bool estribo);

// The hangers of a recessed end, from the end face: the first past the main bar's bend at
// the re-entrant corner (nib length c, the cover, the main bar's upturned leg and the inner
// radius of its bend on the mandrel of NBR 6118 table 9.1 for steel `fykMPa`, then half a
// hanger), the next ones one least pitch further from the end.
double PrimeiraSuspensaoCm(double cCm, double cobrimentoCm, double phiPrincipalMm, double phiSuspensaoMm,
                           double fykMPa);
std::vector<double> PosicoesSuspensao(std::int16_t n, double primeiraCm, double phiMm);
// Distance of the hangers' centroid from the end face.
double CentroSuspensao(std::int16_t n, double primeiraCm, double phiMm);

// The reaction on a nib or a corbel is taken a quarter of its length from its tip (the
// bearing's centre): its distance from the end face (cm).
inline double PosicaoReacaoCm(double cCm) { return 0.25 * cCm; }

}  // namespace trelvanto
