#pragma once
// The checks the section form makes before its geometry step and its design step. Each
// returns the first failure, with the language keys of its message and the box that takes
// the focus, or nothing when the input passes. No widget is touched here.
//
// Every refusal names the box it sends the user to, in the words the form shows beside that
// box: a text that does not already say which box it means takes the box's caption
// (LegendaDaCaixa) for "%v" or "%x" (FalhaNomeada in the .cpp puts it in Valor; a second value
// goes in ValorX). A value outside the range the engine accepts is told as the beam editor
// tells it: ForaDaFaixa, the caption and then the range. A test walks every refusal in both
// languages and finds its box's caption in its text.
#include "engine/secao_projeto.h"

#include <QString>
#include <array>
#include <optional>

namespace trelvanto {

struct FalhaEntrada {
    QString Texto;         // key of section Messages
    QString Titulo;        // key of section Messages
    QString Foco;          // object name of the box that takes the focus ("TextoB(1)")
    bool Quebras = false;  // the text has line breaks ("/013"); every text is shown with them
    QString Valor;         // replaces "%v" when not empty
    QString ValorX;        // replaces "%x" when not empty
    // A value outside the range the engine accepts: the text (Messages 620) names the box in
    // Valor, and a second line gives the range (Messages 766 with Minimo and Maximo).
    bool Faixa = false;
    double Minimo = 0, Maximo = 0;
};

// The caption the user reads beside a box of the form, by the box's object name: "b2" for
// TextoB(1), the fck caption for TextoD(6), the first-layer caption for TextoP(2)... Empty for
// a name the form does not caption.
QString LegendaDaCaixa(const QString& foco);

// The message of a failure as it is shown: the text with its line breaks and values, and for
// a value out of range the line with the range.
QString TextoDaFalha(const FalhaEntrada& f);

// A number box as the screen shows it: empty (Messages 5206) or no number (5207), named by its
// caption, title 5208; a negative where the box takes none (5213, title 5205). The form
// refuses it before a step or a save rather than use the value it held before (or 0).
std::optional<FalhaEntrada> FalhaDaCaixa(const QString& foco, const QString& texto, bool negativos = false);

// A value of box `foco` outside [minimo, maximo]: Messages 620 with the box's caption, title
// 768, and the range.
FalhaEntrada ForaDaFaixa(const QString& foco, double minimo, double maximo);

// Bounds of what a bar drawing can place: beyond them a layout is refused before designing.
constexpr int MaximoCamadas = 50;
constexpr int MaximoBarras = 500;

// The geometry step's tests of the shape's dimensions, as the shape catalogue lists them
// (0 marks an absent dimension), then its consistency rules, each turned into its message and
// the box that takes the focus.
std::optional<FalhaEntrada> ValidarSecao(std::int16_t tipo, const DimensoesSecao& d);

// Plausible bounds of a section dimension, cm: below a centimetre or beyond a hundred metres
// a number is a slip of the keyboard, and designing it gives nothing an engineer can use.
constexpr double DimensaoMinimaCm = 1.0;
constexpr double DimensaoMaximaCm = 10000.0;

// Before the shape's own tests: each dimension the shape uses (the b and h characters of its
// 13-character mask) is 0 or lies within the bounds above. 0 is left to the shape's tests,
// which refuse it only where the shape needs the dimension. The message (Messages 794, title
// 796) names the box by its caption ("b2"). A dimension the shape needs and the user left at
// 0 is asked for by its caption too (Messages 4800).
std::optional<FalhaEntrada> ValidarFaixaDimensoes(const char* mascara, const DimensoesSecao& d);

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

// Before the counts of arrangement 2 are used: a count box the user emptied holds no count on
// screen, so the design is refused with the box named and focused rather than run with the
// count last typed there. `vazias` tells which of TextoP(0..5) are empty; the circle's box
// TextoP(0) counts for shape 11, the layer boxes TextoP(1..4) for the other shapes (the total
// TextoP(5) follows from them).
std::optional<FalhaEntrada> ValidarCaixasContagem(std::int16_t arranjo, std::int16_t tipoSecao,
                                                  const std::array<bool, 6>& vazias);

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

// A column (TipoPeca 1) at least 14 cm in its least thickness and 360 cm² in area (NBR 6118
// 13.2.3); the thickness is the least of every part of the shape (MenorEspessuraSecao).
std::optional<FalhaEntrada> ValidarPilar(std::int16_t tipoPeca, std::int16_t tipoSecao, const DimensoesSecao& d,
                                         double area);

// The moment, shear and normal force (boxes TextoE(0..2)) below the engine's bound, a refusal
// told with the range its box takes.
std::optional<FalhaEntrada> ValidarEsforcos(double momento, double cortante, double normal);

}  // namespace trelvanto
