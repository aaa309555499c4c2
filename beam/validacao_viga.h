#pragma once
// The checks of the beam editor, without widgets: the section page's geometry button and the
// check before a beam is saved. Each answers with the first failure (its message keys, the
// page to show and the box that takes the focus) or nothing.
//
// Lengths typed in the editor carry at most two decimals, so lengths are compared rounded to
// 0.01 cm: sums such as 10.1 + 20.2 must equal 30.3 as the user reads them.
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
    double FolgaMm = 0;               // the total gap "Folga total", mm
};

// The total gap between the beam and its two supports, mm, that the element elevation draws:
// half of it at each end, between the beam's end and the column or corbel face. A gap wider
// than 200 mm (10 cm a side) is no precast joint but a typing slip (99999 for 9).
constexpr double FolgaMaximaMm = 200.0;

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
// dimensions the section's shape uses, the corbel and beam-end measures, the materials.
std::optional<FalhaViga> ForaDaFaixaDoCalculo(const Viga& v);

// Whether the engine takes the beam at all: its analysis and its design are run in memory (the
// bar areas taken as nominal, the bar table being checked on its own), and a refusal is told in
// the user's words, by the box when one is to blame: what is stored is a beam the design takes
// for its loads. `bitolas`: the bar table's
// diameters (mm).
std::optional<FalhaViga> RecusaDoCalculo(const Viga& v, const std::vector<double>& bitolas);

// The engine's refusal of the analysis or of the design of `v`, in the user's words (keys of
// section Messages, page and box to correct): the box to blame when one is outside its range,
// else the verdict's own text. Nothing for Calculado / Dimensionada.
std::optional<FalhaViga> ExplicarEsforcos(const Viga& v, const EsforcosViga& esforcos);
// `campo`: the record field the design names with its refusal (PreparacaoViga::Campo).
std::optional<FalhaViga> ExplicarDimensionamento(const Viga& v, VereditoViga veredito, const std::string& campo = {});

}  // namespace trelvanto
