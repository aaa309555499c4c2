#pragma once
// Longitudinal bars along the span: continuous bars on each face plus extra runs where the
// continuous ones fall short, stacked in layers and lengthened by the anchorage length.
#include <cstdint>
#include <vector>

#include "engine/dad_arquivos.h"
#include "engine/secao_projeto.h"

namespace trelvanto {

// Basic anchorage length (NBR 6118 9.4.2.4) in whole cm, rounded up: ℓb = φ/4 · fyd / fbd
// with fbd = η1·η2·η3·fctd (9.3.2.1, ResistenciaAderenciaMPa: η2 0.7 for a bar in poor bond,
// 9.3.1), at least 25φ and 10 cm. φ in mm. Returns 0 when the materials cannot give a bond
// strength (fck, γc or γs not positive), which a design run has already refused. The beam's
// extra bars, the supports and corbels sheets and their steel tables all take this length.
std::int16_t ComprimentoAncoragem(double phi, const Materiais& m, bool boaAderencia = true);

enum class VereditoArmadura : std::int16_t {
    Distribuida = 0,
    SemAreaFerro1 = 1,     // Ferro1 has no bar area: the continuous bars cannot be counted
    SemEstacoes = 2,       // no station to lay out
    BarrasDemais = 3,      // a bar count beyond a 16-bit number
};

struct DistribuicaoLongitudinal {
    VereditoArmadura Veredito = VereditoArmadura::Distribuida;
    // The runs in file order: continuous bottom, bottom extras, continuous top, top extras.
    std::vector<RegArmadura> Armaduras;
    std::int16_t BarrasCorridas = 0;  // continuous bottom bars nc
    double EixoInferior = 0.0;        // cm, Cobrimento + Ferro1/20 (RecuoFerro1)
    double EixoSuperior = 0.0;        // cm, Cobrimento + Porta/20 (RecuoPorta)
};

// The shift al of the moment diagram (NBR 6118 17.4.2.2 c): the effective depth d, the upper
// bound with vertical stirrups; d = the section height less the bottom bars' axis, cm.
double DeslocamentoDiagrama(double altura, double eixoInferior);

// Lays the bars out from the designed stations. `bitolas` carries the role diameters and
// their areas as the run found them in the bar table; `comprimento` is the span and `altura`
// the section height, in cm. Every extra run reaches al plus its anchorage length past the
// points where it stops being needed (where the adopted areas, linear between stations, fall
// to what the other bars carry), clipped at the span (bottom) or the covers (top).
DistribuicaoLongitudinal DistribuiArmadura(const std::vector<RegTabela>& estacoes, double comprimento,
                                           double altura, const Materiais& m, const Bitolas& bitolas);

}  // namespace trelvanto
