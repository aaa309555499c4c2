#pragma once
// The checks of the beam editor, without widgets: the section page's geometry button and the
// check before a beam is saved. Each answers with the first failure (its message keys, the
// page to show and the box that takes the focus) or nothing.
//
// Lengths typed in the editor carry at most two decimals, so lengths are compared rounded to
// 0.01 cm: sums such as 10.1 + 20.2 must equal 30.3 as the user reads them.
#include "engine/barras.h"
#include "engine/viga_dados.h"
#include "engine/viga_dimensiona.h"
#include "engine/viga_esforcos.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trelvanto {

struct FalhaViga {
    QString Texto;         // key of section Messages
    QString Titulo;        // key of section Messages
    int Pagina = -1;       // page of Pasta to bring forward; -1 leaves the page
    QString Foco;          // object name of the box that takes the focus; empty for none
    QString Valor;         // replaces "%v" when not empty
    QString Valor2;        // replaces "%x"
    bool Aviso = false;    // only a warning: the beam may still be saved
    // A value outside the range the engine accepts: the window names the box `Foco` in the
    // text and adds the range (Minimo to Maximo).
    bool Faixa = false;
    double Minimo = 0, Maximo = 0;
    // The text names the box `Foco` by its caption in "%v"; `Valor` then goes to "%x".
    bool Nomeada = false;
    // The box the text names (Faixa, Nomeada) when another one takes the focus: the beam
    // list's save tells the design's refusal of a template value by that value's box, with the
    // focus in the span box the list can change. Empty: `Foco`.
    QString CaixaNomeada;
    // A question (Sim / Não): the user may accept what it tells and go on.
    bool Pergunta = false;
    // Told with the error icon: the design fails, not an input.
    bool Critica = false;
};

// A number box as the screen shows it, checked before anything is designed or stored: an empty
// box (Messages 5206) or a text that is no number (5207) is refused by its caption on its page;
// a negative where the box takes none (5213). What the beam holds in memory for that box is
// never stored in its place.
std::optional<FalhaViga> FalhaDaCaixa(const QString& caixa, const QString& texto, int pagina, bool negativos = false);

// Two lengths in cm as the user reads them (to 0.01 cm).
std::int64_t CentesimosCm(double cm);
bool MesmoComprimento(double a, double b);

// The dimensions the shape needs, present and consistent (the geometry button's checks),
// and a ring's hole smaller than its circle.
std::optional<FalhaViga> ValidarSecaoViga(std::int16_t tipo, const DimensoesSecao& d);
// A section whose outline encloses no area is refused after its properties are computed.
std::optional<FalhaViga> ValidarAreaViga(double area);

// What the checks before the results decide.
enum class VereditoResultados { Passa, ErroCortante, SemSolucao, TaxaExcessiva, TaxaElevada };
// The shear check first, then stations without a flexure solution, then the largest ratio
// as the engine classes it (ClassificaTaxa): above its refusal limit refused, between the
// NBR 6118 maximum and that limit asked, within the maximum passed.
VereditoResultados VerificarResultados(bool erroCortante, std::int32_t estacoesSemSolucao, double taxaMaxima);

// What the check before saving reads.
struct EntradaValidacao {
    const Viga* viga = nullptr;       // loads, span, ends, section type, materials, diameters
    double Digitados[5] = {0, 0, 0, 0, 0};  // the last value entered for each load kind
    std::int16_t ArranjoApoio[2] = {0, 0};
    bool PropriedadesVazias = true;   // the four section value boxes are all blank
    bool SecaoCalculada = false;
    std::int16_t TipoSecao = 0;
    DimensoesSecao SecaoConfirmada;
    double AreaSecao = 0, AlturaSecao = 0, LarguraSecao = 0;  // cm², cm, cm
    std::vector<double> Bitolas;      // the bar table's diameters (mm)
    // The bar table the design reads (diameters, areas), as the results step reads it; empty:
    // the diameters above with their nominal areas.
    TabelaFerragem Ferragem;
    double FolgaMm = 0;               // the total gap "Folga total", mm
    double ApoioMm = 0;               // the bearing "Apoio viga", mm
    // The user has accepted a largest ratio between 4 % and 6 % (the question of the results).
    bool TaxaElevadaAceita = false;
};

// The total gap between the beam and its two supports, mm, that the element elevation draws:
// half of it at each end, between the beam's end and the column or corbel face. A gap wider
// than 200 mm (10 cm a side) is no precast joint but a typing slip (99999 for 9).
constexpr double FolgaMaximaMm = 200.0;
// The bearing "Apoio viga" between a beam end's underside and the corbel or seat under it, mm,
// that the element elevation draws (the seat that far below the end). An elastomeric pad under
// a precast beam is 10 to 50 mm thick; past 100 mm the figure is no bearing but a typing slip
// (99999 for 9), and the sheet would stand the seat metres below the beam.
constexpr double ApoioMaximoMm = 100.0;

// The beam's depth at an end: a for arrangements 2, 3, 6, 7, 10; a + h for the others; 0
// outside 0..10.
double AlturaExtremo(std::int16_t arranjo, double a, double h);

// `EstaCorreto`: the first failing check, or nothing when the beam may be saved. A warning
// (Aviso) is the last check and still lets the save go on.
std::optional<FalhaViga> ValidarViga(const EntradaValidacao& e);

// The first active point load that does not stand within the span (0 to `comprimento` cm, to
// 0.01 cm), named by its end, its distance and the span (Messages 610 or 611, title 612; page 1,
// its distance box).
std::optional<FalhaViga> CargaForaDoVao(const std::vector<Carga>& cargas, double comprimento);

// The first input of the beam outside the range the engine accepts for it (engine/
// regras_nbr6118.h, FaixaDaEntrada), with its page and box: the fixities, the active loads, the
// dimensions the section's shape uses (only with `secao`: a section not yet confirmed by
// "Validar" is asked for first), the corbel and beam-end measures, the materials. The range
// told is the one the box takes: no box of the editor takes a minus, and a bound the engine
// itself refuses is told as the nearest value the box's decimals can hold.
std::optional<FalhaViga> ForaDaFaixaDoCalculo(const Viga& v, bool secao = true);

// The dimensions a shape uses, each 0 (left out, which the shape's own checks judge) or within
// the range the engine takes (1 cm to 100 m), named by its box: the section page's "Validar".
std::optional<FalhaViga> DimensoesForaDaFaixa(std::int16_t tipo, const DimensoesSecao& d);

// What the results step checks of a designed beam, before its results are shown and before the
// beam is stored: failed struts (Messages 020, title 022), stations without a flexure solution
// (780/782, their count), a largest ratio of 6 % or more (072/074), and between 4 % and 6 % the
// question (016/018, Pergunta) unless `taxaElevadaAceita`. Nothing when the design passes.
std::optional<FalhaViga> FalhaDosResultados(bool erroCortante, std::int32_t estacoesSemSolucao, double taxaMaxima,
                                            bool taxaElevadaAceita = false);

// Whether the engine takes the beam at all: its analysis and its design are run in memory over
// `tabela` (the bar table the results step designs with), a refusal is told in the user's
// words, by the box when one is to blame, and then the checks of the results step
// (FalhaDosResultados): what is stored is a beam whose results the program shows. A diameter
// missing from the table is left to the table's own check.
std::optional<FalhaViga> RecusaDoCalculo(const Viga& v, const TabelaFerragem& tabela, bool taxaElevadaAceita = false);

// The engine's refusal of the analysis or of the design of `v`, in the user's words (keys of
// section Messages, page and box to correct): the box to blame when one is outside its range,
// else the verdict's own text. Nothing for Calculado / Dimensionada.
std::optional<FalhaViga> ExplicarEsforcos(const Viga& v, const EsforcosViga& esforcos);
// `campo`: the record field the design names with its refusal (PreparacaoViga::Campo).
std::optional<FalhaViga> ExplicarDimensionamento(const Viga& v, VereditoViga veredito, const std::string& campo = {});

}  // namespace trelvanto
