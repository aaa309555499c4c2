#pragma once
// The supports sheet: both ends of the beam detailed as supports (NBR 9062 7.3), each in
// elevation with its concrete outline, main bar, top bar and the marked bars N1 to N5 (tie,
// stitching, suspension, vertical and horizontal bars), the section and plan views of the
// marked bars, one label per mark and developed length, the steel table "Consumo Aço apoios",
// the name box, the design warnings of both ends and the break lines between the ends.
//
// Each end is designed here, once, by the support design of the engine (or by the fixture a
// test puts behind `EntradaFolhaApoios::projeto`). No widgets: it draws into a CAD document by
// handle and answers with what it drew, or with the reason it drew nothing.
#include "drawings/folha_viga.h"
#include "engine/barras.h"
#include "engine/consolo_dimensiona.h"
#include "engine/viga_dados.h"
#include "engine/viga_dimensiona.h"
#include "engine/viga_esforcos.h"
#include "foundation/desenho/desenho.h"

#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace trelvanto {

// Role codes of the supports sheet's marked bars, as user data of every bar a press may change.
namespace codigo_barra_apoio {
constexpr std::int32_t Tirante = 5;     // N1
constexpr std::int32_t Horizontal = 6;  // N5
constexpr std::int32_t Suspensao = 7;   // N3
constexpr std::int32_t Vertical = 8;    // N4
constexpr std::int32_t Costura = 9;     // N2
}  // namespace codigo_barra_apoio

// Bars of one mark at one end: the design area (mm²) over two legs of one bar (cm²), every
// fraction of a bar one more bar (no count leaves part of the required area out), at least
// `minimo`. A bar area that is not positive gives 0: the sheet refuses such a role before.
std::int16_t ContarBarrasApoio(double areaProjetoMm2, double areaBarraCm2, std::int16_t minimo);

struct ContagemApoio {
    std::int16_t nT = 0, nC = 0, nS = 0, nV = 0, nH = 0;  // N1, N2, N3, N4, N5
};
// The five counts of an end; the horizontal bars carry the stitching area.
ContagemApoio ContarBarrasApoio(const ResultadoConsolo& projeto, const Bitolas& bitolas);

struct EntradaFolhaApoios {
    Viga viga;                       // ends (figures, arrangements, dimensions), materials, joint
    double AlturaSecao = 0;          // cm, h of the current cross-section
    double LarguraSecao = 0;         // cm, b of the current cross-section
    Bitolas bitolas;                 // role diameters with the areas found in the bar table
    TabelaFerragem ferragem;         // the bar table: weight per metre by diameter
    double ReacaoEsq = 0, ReacaoDir = 0;  // kN, the reactions the ends carry
    QString NomeCliente, NomePeca;
    std::int16_t QuantidadePeca = 1;
    QLocale local = QLocale();       // separators of the numbers written
    // Messages texts by key (the warnings 150-156 and the sheet's own 920-928); empty: read
    // from the language file.
    std::function<QString(int chave)> texto;
    // The design of one end; empty: the engine's support design of that end.
    std::function<ResultadoConsolo(bool esquerda)> projeto;
};

// The input for the current beam: the section and the bar areas of a design set-up
// (PreparaMateriais or a design run), the reactions of the analysis.
EntradaFolhaApoios EntradaFolhaApoiosDoProjeto(const Viga& viga, const EsforcosViga& esforcos,
                                               const PreparacaoViga& preparacao, const TabelaFerragem& ferragem);

enum class RecusaApoios : std::int16_t {
    Nenhuma = 0,
    SecaoInvalida,    // no height or width, or an end figure outside 0..2
    BitolaAusente,    // a bar of the sheet has no area in the bar table (`BitolaFaltante` names it)
    ProjetoRecusado,  // the design of an end was refused (`ExtremoRecusadoEsquerdo`, its verdict)
    SemDocumento,     // the drawing window has no document to draw into
    BarrasDemais,     // a count beyond `MaximoBarrasApoio` (a bar area far too small in the table)
    BarrasNaoCabem,   // a notched end's ties and stitching bars stack higher than its nib
};

// More bars of one mark at one end than any support holds: the bar table is wrong.
constexpr std::int16_t MaximoBarrasApoio = 999;

// One shape of the tie's loops at an end: the loops of a layer differ where some are nested
// inside others, and from another layer's where the last layer holds fewer loops.
struct FormaTiranteApoio {
    double Vao = 0, Recuo = 0;       // cm, the legs apart (axes) and the tip set back
    std::int16_t Quantidade = 0;     // loops of this shape at the end
    double Comprimento = 0;          // cm, one loop's developed length (one decimal)
    int Numero = 0;                  // its mark's number on the sheet (N1, N6, …)
};

// One end as designed, counted and drawn.
struct ExtremoApoios {
    bool Esquerdo = true;
    bool AlturaCheia = false;          // figure 1: full height to the end face
    ResultadoConsolo Projeto;
    ContagemApoio Contagem;
    double LT = 0, LC = 0, LH = 0;     // cm, straight lengths of N1, N2 and N5 from the end face
    double E = 0;                      // cm, how far the end's drawing reaches from its end face
    // Indexed by role code 5..9: bars drawn in elevation and the developed length of one bar
    // (cm, one decimal) with this end's own dimensions.
    std::array<std::int16_t, 10> Quantidade{};
    std::array<double, 10> Comprimento{};
    // The tie's loops by shape (their counts add up to Quantidade[5]; Comprimento[5] is the
    // first's): each shape has its own mark, label and length.
    std::vector<FormaTiranteApoio> FormasTirante;
    QString Avisos;                    // this end's warnings, one per line
};

// One bar-mark label as written: count, mark, diameter and developed length.
struct RotuloApoio {
    std::int32_t Codigo = 0;
    std::int16_t Quantidade = 0;
    double Bitola = 0;       // mm
    double Comprimento = 0;  // cm
    double X = 0, Y = 0;
    QString Texto;
};

struct FolhaApoios {
    RecusaApoios Recusa = RecusaApoios::Nenhuma;
    QString Mensagem;                 // the reason of a refusal, ready to show
    double BitolaFaltante = 0;        // with BitolaAusente: the diameter (mm) missing
    std::int32_t PapelFaltante = 0;   // and its role code (5..9; 1 for the main bar)
    bool ExtremoRecusadoEsquerdo = false;  // with ProjetoRecusado: which end
    ExtremoApoios Esquerdo, Direito;
    std::vector<RotuloApoio> Rotulos;
    std::vector<LinhaConsumo> Consumo;  // rows of the steel table
    double PesoTotal = 0;               // kg
    QString TextoAvisos;                // written across the sheet (both ends, each tagged)
    bool VistasNaEsquerda = true;       // the left end drew the views (all but full/notched)
    double xE = 0, xL = 0, xR = 0, x3 = 0;
    double Texto = 0.8;                 // text height of the sheet
};

// Draws the sheet into `dwg` (emptied first; ModoDesenho becomes 3) and shows it whole in
// `janela` (0: none). A refused sheet leaves the drawing empty with its reason in
// `Recusa`/`Mensagem`.
FolhaApoios DesenharFolhaApoios(EstadoDesenho& estado, CadHandle dwg, CadHandle janela, const EntradaFolhaApoios& e);

}  // namespace trelvanto
