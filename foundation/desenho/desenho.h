#pragma once
// The drawing module shared by every drawing of the program: the set-up of a drawing (text
// style, dashed line type, nine numbered layers, dimension and multiline styles), the layer
// selector, the engine's event procedures, the value label of a picked diagram ordinate, and
// the small services the section drawings, the force diagrams and the sheets share (printing,
// the extents' area, the centroid cross, the section bitmaps, the engine's interface texts).
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/ambiente.h"
#include "foundation/idioma.h"
#include "platform/cad/cad.h"

namespace trelvanto {

// The CAD handles and drawing state the drawings share; one instance (desenho()), passed
// explicitly to the helpers so a test can build its own.
struct EstadoDesenho {
    // The drawings and their windows.
    CadHandle CadAtual = 0, JanelaAtual = 0;         // where labels, printing and export go
    CadHandle CadDesenho = 0, JanelaDesenho = 0;     // the drawing window's sheet
    CadHandle CadDiagramas = 0, JanelaDiagramas = 0; // diagrams pane / section with bars
    CadHandle CadSecao = 0, JanelaSecao = 0;         // the dimensioned section
    // The sheet on show: 1 element elevation, 2 beam reinforcement, 3 supports, 4 force
    // diagrams, 5 corbels, 6 corbel geometry, 0 none.
    std::int16_t ModoDesenho = 0;

    // Value labels: slot 0 the current set, 1 the force-diagram sheet's, 2 the beam editor's.
    double EscalaMomento[3] = {0, 0, 0};     // drawing units per kN·m
    double EscalaCortante[3] = {0, 0, 0};    // drawing units per kN
    double AlturaTextoValor[3] = {0, 0, 0};  // label text height
    Flag OrdenadaMomento = Falso, OrdenadaCortante = Falso;
    CadHandle RotuloTemporario = 0;  // the label of the last mouse pick
    CadHandle DesenhoRotulo = 0;     // the drawing that holds it
    CadHandle UltimaEntidade = 0;    // the last entity a drawing procedure made

    // The vertices of the last polyline read, from index 1 (index 0 unused).
    std::vector<double> VertX{0.0}, VertY{0.0};
    std::int32_t NumVertices = 0;

    double UnidadeDesenho = 0;  // √(AreaDasExtensoes)/20 of the last section drawing or sheet
    double AlturaTexto = 0;     // text height of the drawing being made
    std::int32_t IdEstiloTexto = 0;  // engine id of "Texto" in the drawing last prepared
    CadHandle EstiloCotaAtual = 0;

    // The centroid cross: the section drawers set the centroid (cm, the section's frame)
    // and clear both handles when they redraw; [0] the vertical, [1] the horizontal line.
    double CentroX = 0, CentroY = 0;
    CadHandle LinhasCruz[2] = {0, 0};

    QString TextoCursor;  // what pane 2 of the status bar shows
    bool DicaBarraNaStatus = false;  // pane 0 reads "Click a bar to change its diameter"

    // True while a press on a bar changes its diameter (dialog, design, redraw): further
    // presses and the main window's commands are ignored until it has finished.
    bool TrocandoBitola = false;
};

// The one instance of the program.
EstadoDesenho& desenho();

// ---- Set-up -----------------------------------------------------------------------------
// The file names of the bundled resources, under the program folder.
QString ArquivoFonteCad();      // Fonts/DejaVuSans.ttf
QString ArquivoTiposLinha();    // acad.lin
QString ArquivoHachuras();      // hatches.pat

// Prepares a drawing that the caller has just purged: text style "Texto" (current, its id in
// IdEstiloTexto), line type "dashed", the nine layers, the dimension styles "Secao" and
// "Elemento", and the multiline styles "Elemento" (second element at −(cobrimento +
// ferro1/20)) and "Secao" (at −cobrimento). cobrimento in cm, ferro1 (main bar) in mm.
void PrepararDesenho(EstadoDesenho& e, CadHandle dwg, double cobrimento, double ferro1);
void CriarEstilosCota(EstadoDesenho& e, CadHandle dwg, double cobrimento, double ferro1);
void CriarEstilosMultilinha(CadHandle dwg, double cobrimento, double ferro1);

// Makes layer n (1..10) current with its line type; any other n changes nothing. Layers 2 and
// 10 draw dashed at scale 10 and 3.5; the scale stays with what each draws.
void SelecionarCamada(int n, CadHandle dwg);
QString NomeCamada(int n);  // the layer of number n, empty outside 1..10

// A colour value as RGB (red + green·256 + blue·65536): a system colour (bit 31 set, index in
// the low byte) becomes the platform's colour of that role; any other value is returned as is.
std::uint32_t CorDoSistema(std::uint32_t cor);

// ---- Event procedures -----------------------------------------------------------------
// Registers the event procedures with the engine, bound to desenho().
void RegistrarEventosCad();
void AoMoverMouse(EstadoDesenho& e, CadHandle dwg, int botao, int, int, int, double x, double y, double z);
int AoPressionarTecla(CadHandle dwg, int, int, int, int);  // returns 112
// Another page or sheet is being put on show: the hint of a sheet with clickable bars, which
// only the cursor's moves update, goes back to "Ready"; any other status text is left.
void RetirarDicaBarra(EstadoDesenho& e);
// The cursor left a drawing: pane 2 shows no coordinates and the bar hint goes.
void AoSairMouse(EstadoDesenho& e);
void AoMudarVista(CadHandle dwg, CadHandle janela);
// The mouse-down procedure: a replaceable handler (a test or a module may install its own).
// The default labels picked diagram ordinates (the diagrams pane), toggles the centroid cross
// in the section drawing, and hands a press in any other drawing to the module that
// registered it (`RegistrarDesenhoModulo`); the foundation knows nothing of the modules'
// sheets.
using ManipuladorMouse = std::function<void(EstadoDesenho&, CadHandle dwg, int botao, double x, double y)>;
void DefinirAoPressionarMouse(ManipuladorMouse m);  // nullptr restores the default
void AoPressionarMouse(EstadoDesenho& e, CadHandle dwg, int botao, int, int, int, double x, double y, double z);
void AoPressionarMousePadrao(EstadoDesenho& e, CadHandle dwg, int botao, double x, double y);

// What a module does with the drawings it owns.
struct DesenhoModulo {
    // True for a drawing of the module (read at every press: handles change as sheets open).
    std::function<bool(const EstadoDesenho&, CadHandle dwg)> possui;
    std::function<void(EstadoDesenho&, CadHandle dwg, int botao, double x, double y)> pressionar;
    // True while a press in the module's drawing changes a bar: the status bar says so
    // (Messages 148 instead of 146) as the cursor moves.
    std::function<bool(const EstadoDesenho&)> barraClicavel;
};
// Registers a module's drawings; returns a number for `RemoverDesenhoModulo`.
int RegistrarDesenhoModulo(DesenhoModulo m);
void RemoverDesenhoModulo(int numero);
// True when the program's mouse-down procedure is registered with the CAD engine (a form on
// its own, as in a test, handles its panes' clicks itself).
bool ProcedimentoMouseRegistrado();
// False for a handle that names no open drawing (0, or one already destroyed).
bool DesenhoAberto(CadHandle dwg);
// Labels the ordinate under the cursor of drawing d (shown in window `janela`) with its value,
// and takes the previous label away.
void RotularOrdenada(EstadoDesenho& e, CadHandle d, CadHandle janela);
// Forgets the label of the last pick when it lived in drawing `dwg` (emptied or deleted) or
// names no label any more, so that a later press never erases anything else.
void EsquecerRotulo(EstadoDesenho& e, CadHandle dwg);

// Pane 2 of the main window's status bar (the cursor's coordinates).
void DefinirBarraCursor(BarraStatus* barra);
// x written with the pattern "#.##" (at most two decimals, the locale's separator, no digit
// before the separator below 1, the separator kept on whole values).
QString FormatarCoordenada(double x);

// ---- Drawing helpers ----------------------------------------------------------------
// Labels the ordinate line `entidade` in CadAtual with its value (length / scale, a whole
// number) on layer 7; the label goes to UltimaEntidade (permanente) or RotuloTemporario.
void MostrarValorDiagrama(EstadoDesenho& e, CadHandle entidade, bool permanente);
// The straight line through (0, A) and (L, B) at x; A when L is 0.
double Interpolar(double x, double L, double A, double B);
// Prints CadAtual fitted to the paper (landscape when wider than tall) through the print
// dialog. false when there is nothing to print, when the dialog is cancelled, or when the print
// failed (the user is told why). `nome` is the print job's name, which the print dialog also
// proposes as the PDF file's name (the drawing's own name when empty).
bool ImprimirDesenho(EstadoDesenho& e, const QString& nome = {});
// Fills VertX/VertY (from 1) and NumVertices; with mostrar, marks each vertex with a circle
// of radius 5 and its number.
void LerVerticesPolilinha(EstadoDesenho& e, CadHandle entidade, bool mostrar = false);
// (right − left) × (top − bottom) of the extents, each rounded to the nearest whole unit
// (halves to even); 0 when that does not fit 32 bits.
std::int32_t AreaDasExtensoes(CadHandle dwg);
// Shows the centroid cross (two lines of colour 242, 2·UnidadeDesenho long) or takes it away.
void AlternarMarcaCruz(EstadoDesenho& e, CadHandle dwg);
// Writes what the drawing's window shows as imagens/secao_pequena.bmp (pequena) or
// imagens/secao_grande.bmp, 200 pixels across. false when nothing was written.
bool RasterizarJanela(CadHandle dwg, bool pequena);

// ---- Interface texts --------------------------------------------------------------------
// The engine's own texts and its three context menus, in Portuguese.
void TraduzirCad();

}  // namespace trelvanto
