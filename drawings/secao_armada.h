#pragma once
// The designed cross-section drawn with its longitudinal bars: the outline, one circle per bar
// placed by the bar arrangement (0 two faces, 1 first and last layers, 2 layers or a ring),
// and the concrete hatch, which leaves the bars and the hole out. A spacing check notes bars
// closer than one diameter, or a layer narrower than its two covers.
#include "drawings/secao_contorno.h"
#include "foundation/desenho/desenho.h"

#include <vector>

namespace trelvanto {

struct EntradaSecaoArmada {
    std::int16_t Arranjo = 0;
    std::int16_t TipoSecao = 0;        // the stored shape, which the arrangements read
    std::int16_t TipoSecaoCalculo = 0;  // the shape the outline draws
    DimensoesSecao Secao;              // the confirmed section, cm
    double Cobrimento = 0;             // c, cm from a face to the bar axis
    double RelCobrimento = 0;          // δ = c / section height
    double DiametroBarra = 0;          // cm, every bar of arrangements 1 and 2
    double AreaAco1 = 0, AreaAco2 = 0;  // cm², the two rows of arrangement 0
    double Ferro1 = 0;                 // mm, the main bar (sizes the multiline styles)
    DistribuicaoBarras Barras;         // the layout of the design just run
};

// What the drawing made besides the shared drawing state (EstiloCotaAtual, UltimaEntidade).
struct SecaoArmada {
    ContornoSecao Contorno;
    CadHandle Hachura = 0;
    bool BarrasSobrepostas = false;
    double DiametroBarra = 0;          // arrangement 0 leaves φ1, the bottom-row diameter
    std::int16_t Camadas = 0, BarrasPrimeira = 0, BarrasUltima = 0;  // as arrangement 0 writes them
    double LarguraCalculo = 0, AlturaCalculo = 0;  // L and H of the shapes that use them
    std::vector<CadHandle> Barras;     // the bar circles in the order drawn
};

// Rebuilds `dwg`: outline, bars, hatch; then shows the whole drawing in `janela` (0: none).
void DesenharSecaoArmada(EstadoDesenho& estado, CadHandle dwg, CadHandle janela, const EntradaSecaoArmada& e,
                         SecaoArmada& s);

}  // namespace trelvanto
