#pragma once
// The checks the section form makes before its geometry step and its design step. Each
// returns the first failure, with the language keys of its message and the box that takes
// the focus, or nothing when the input passes. No widget is touched here.
#include "engine/materiais.h"

#include <QString>
#include <optional>

namespace trelvanto {

struct FalhaEntrada {
    QString Texto;         // key of section Messages
    QString Titulo;        // key of section Messages
    QString Foco;          // object name of the box that takes the focus ("TextoB(1)")
    bool Quebras = false;  // "/013" in the text becomes a line break
    QString Valor;         // replaces "%v" when not empty
    QString ValorX;        // replaces "%x" when not empty
};

// Bounds of what a bar drawing can place: beyond them a layout is refused before designing.
constexpr int MaximoCamadas = 50;
constexpr int MaximoBarras = 500;

// The geometry step's tests of the shape's dimensions, as the shape catalogue lists them
// (0 marks an absent dimension), then its consistency rules, each turned into its message and
// the box that takes the focus.
std::optional<FalhaEntrada> ValidarSecao(std::int16_t tipo, const DimensoesSecao& d);

// After the properties: a section whose outline encloses no area cannot be designed.
std::optional<FalhaEntrada> ValidarArea(double area);

// The layer counts typed for arrangement 2 (nothing is tested for arrangements 0 and 1):
// the rows of the layer table, then the bounds of a drawable layout and the layouts whose
// counted bars the drawings cannot all place.
struct ContagemBarras {
    std::int16_t Arranjo = 0;
    std::int16_t TipoSecao = 0;
    DimensoesSecao Secao;        // as entered
    int Camadas = 0, BarrasPrimeira = 0, BarrasUltima = 0, BarrasOutras = 0;
    int TotBarrasC = 0;
    double Cobrimento = 0;       // cm, to find where the layers of the trough lie
};
std::optional<FalhaEntrada> ValidarArranjo(const ContagemBarras& c);

// The total of a layer layout, in a range wide enough for any typed counts.
long TotalCamadas(long camadas, long primeira, long ultima, long outras);

// The bar diameters the design reads from the bar table: the two main bars, the stirrup and
// the stirrup holder. A stored design can hold a diameter that the table no longer lists;
// the design needs its row, so such a diameter is refused with the box that holds it
// (0 marks a diameter not chosen).
std::optional<FalhaEntrada> ValidarBitolas(const TabelaFerragem& tabela, double ferro1, double ferro2,
                                           double estribo, double porta);

// Materials, factors and cover that the design divides by, and the stirrup a beam needs;
// strengths, factors and modulus within the ranges the engine accepts.
std::optional<FalhaEntrada> ValidarMateriais(const Materiais& m, double alturaSecao,
                                             std::int16_t tipoPeca, double estribo);

// A column (TipoPeca 1) at least 14 cm in its least dimension and 360 cm² in area (NBR 6118
// 13.2.3); the least dimension is that of the section's height and overall width.
std::optional<FalhaEntrada> ValidarPilar(std::int16_t tipoPeca, const PropriedadesGeometricas& g);

// The moment, shear and normal force (boxes TextoE(0..2)) below the engine's bound.
std::optional<FalhaEntrada> ValidarEsforcos(double momento, double cortante, double normal);

}  // namespace trelvanto
