#pragma once
// Texts of a sheet that may stand elsewhere when their place is taken. A sheet writes every
// text where its layout puts it; a bar mark, a segment length or a label written over another
// text or across a bar cannot be read, and most of them have other places as good (further
// along their bar, on the other side of their segment, a step down). Each sheet registers such
// texts with those places while it draws, and once everything is drawn `Arrumar` leaves each
// at the first of its places where its box, as the CAD layer lays the text out, stands clear of
// the other texts and of every line and bar of the drawing. A text whose places are all taken
// stays where the sheet wrote it, unless it repeats a mark already written for its group of
// bars, which then goes: one mark names the group.
#include "platform/cad/cad.h"
#include "platform/cad/geometria.h"

#include <array>
#include <string>
#include <vector>

namespace trelvanto {

class ArranjoTextos {
public:
    // `texto` (already drawn) may move to `lugares`, insertion points tried in this order after
    // its own. With `dispensavel` it is a repeated mark that goes when no place is free.
    // `proprios`: entities that belong to it (its own dimension line), never in its way.
    void Movel(CadHandle texto, std::vector<cad::Ponto> lugares, bool dispensavel = false,
               std::vector<CadHandle> proprios = {});
    // The text last registered measures or marks the straight piece a–b: a leader drawn for
    // it starts there rather than where the text was written.
    void Segmento(cad::Ponto a, cad::Ponto b);
    // A table or name box over [x0, x1] × [y0, y1]: no text of the arrangement stands in it,
    // not even in an empty cell, where it would cross none of the table's rules.
    void Quadro(double x0, double y0, double x1, double y1);
    // Texts registered earlier keep their place before the later ones. `folga` is the clear
    // margin around a text, as a share of its height.
    void Arrumar(CadHandle dwg, double folga = 0.05);
    bool Vazio() const { return moveis_.empty(); }

private:
    struct Movivel {
        CadHandle texto;
        std::vector<cad::Ponto> lugares;
        bool dispensavel;
        std::vector<CadHandle> proprios;
        bool temSegmento;
        cad::Ponto a, b;
    };
    std::vector<Movivel> moveis_;
    std::vector<std::array<double, 4>> quadros_;
};

// A dimension of kind `tipo` measured from p0 to p1, its line through the first of `linhas`
// (point 2 of the dimension) where its text stands clear of the texts and lines already drawn;
// through the first when none is clear.
// `texto`, when given, is written in place of the measure (and is what must stand clear).
CadHandle CotaLivre(CadHandle dwg, int tipo, cad::Ponto p0, cad::Ponto p1, const std::vector<cad::Ponto>& linhas,
                    double folga = 0.05, const std::string& texto = {});

// Dimensions of `cotas` whose text, written over the dimension line, stands on another text or
// a line (a small recess's dimension between its close extension lines): the text moves past
// one arrow in line with the dimension line, or out across it, to the first place clear of
// texts and lines, joined to the line by a leader. Earlier dimensions keep their place first.
void SoltarTextosCotas(CadHandle dwg, const std::vector<CadHandle>& cotas, double folga = 0.05);

// Every dimension of the drawing, in the order drawn.
std::vector<CadHandle> CotasDoDesenho(CadHandle dwg);

// Places along a straight bar from `a` to `b` for a text centred `afastamento` off it (on the
// left of a → b when positive), every `passo`, starting at the point nearest `preferido` and
// spreading both ways; `margem` keeps the places that far from the bar's ends.
std::vector<cad::Ponto> LugaresAoLongo(cad::Ponto a, cad::Ponto b, cad::Ponto preferido, double afastamento,
                                        double passo, double margem);

// Places for a mark written beside the straight bar a–b (drawn `largura` wide): along the bar
// on the mark's side and then on the other side, every `passo`, nearest its own place first;
// then in line with the bar, past either end (bars packed closer than a text's height).
std::vector<cad::Ponto> LugaresJuntoABarra(CadHandle texto, cad::Ponto a, cad::Ponto b, double largura,
                                           double passo = 0.5);

// Places for a label: steps of `passo` across its reading direction, both ways, `n` each way.
std::vector<cad::Ponto> LugaresEmPassos(cad::Ponto p, double angulo, double passo, int n = 8);

// Breaks each of `linhas` (straight lines) where it would cross a text or a dimension's text of
// the drawing, leaving `folga` (a share of the text's height) clear around the text: a hidden
// edge that runs the whole height of a view can cross a dimension whose text no offset of its
// line moves off it, and a drawing interrupts the line rather than write over it.
void InterromperNosTextos(CadHandle dwg, const std::vector<CadHandle>& linhas, double folga = 0.25);

// Whether the rectangle [x0, x1] × [y0, y1], grown by `margem`, is clear of every text, line
// and bar drawn so far: where a table or a box may go.
bool RetanguloLivre(CadHandle dwg, double x0, double y0, double x1, double y1, double margem = 0);

// Rewrites a text already drawn (a mark renamed once the whole sheet is known); nothing for a
// handle that is not a text.
void TrocarTexto(CadHandle texto, const std::string& novo);

// The length of a one-line text of height `altura` as the CAD layer lays it out.
double LarguraTexto(const std::string& texto, double altura);

// The box of a text as the CAD layer lays it out: four corners in drawing units.
std::vector<cad::Ponto> CaixaTexto(const std::string& texto, cad::Ponto insercao, int alinhamento, double altura,
                                   double angulo);

}  // namespace trelvanto
