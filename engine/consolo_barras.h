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
