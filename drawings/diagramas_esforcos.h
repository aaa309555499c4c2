#pragma once
// The two drawings of the beam's internal forces: the force-diagram sheet of the drawing
// window (loads, supports, reactions, moment and shear diagrams, dimensions and texts) and
// the small diagrams of the beam editor's last page. Both draw into a CAD document by handle,
// with no widget, so a test or a command-line tool can make them headless.
//
// Both skip what cannot be scaled: a diagram whose values are all 0 (no range), or the load
// scale when the beam carries nothing. Every coordinate is checked before it reaches the CAD
// layer, and a polyline is only made from two vertices or more.
#include "engine/viga_dados.h"
#include "engine/viga_esforcos.h"
#include "foundation/desenho/desenho.h"

#include <QString>

namespace trelvanto {

// The window the sheet is drawn for: client width and height in pixels, outer width in twips.
struct TelaFolha {
    double Largura = 0;        // SW, pixels
    double Altura = 0;         // SH, pixels
    double LarguraTwips = 0;   // Wt
};

// What a sheet drawing found and made, for its caller and the tests.
struct FolhaEsforcos {
    bool Desenhada = false;        // false: no span or no forces, nothing drawn
    bool DiagramaMomento = false;  // false: all moments 0, the diagram was skipped
    bool DiagramaCortante = false; // false: all shears 0
    double Mmax = 0, Mmin = 0, Vmax = 0, Vmin = 0;
    double kx = 0, x0 = 0, kF = 0, kM = 0, kV = 0;
    double yB = 0, yM = 0, yV = 0, th = 0, s = 0;
};

// The force-diagram sheet of `viga` with its analysed forces `esf` into `dwg` (purged first),
// shown whole in `janela` (0: no window). Writes the label flags and ordinate handles of the
// records and the reactions into `esf`; sets ModoDesenho 4, CadAtual = dwg, the sheet's
// scales and text height in slots 0 and 1 of the label state, UnidadeDesenho and
// EstiloCotaAtual. `nomePeca` and `nomeCliente` head the sheet.
FolhaEsforcos DesenharFolhaEsforcos(EstadoDesenho& e, CadHandle dwg, CadHandle janela, const Viga& viga,
                                    EsforcosViga& esf, const QString& nomePeca, const QString& nomeCliente,
                                    const TelaFolha& tela);

// The beam editor's diagrams pane: moment diagram over shear diagram in metres along the span,
// the two together as tall as `razao` (pane height / width) times the drawn span. Sets
// CadAtual = dwg and slots 0 and 2 of the label state. Returns false when nothing could be
// scaled (no forces, or all moments and all shears 0).
bool DesenharDiagramasTramo(EstadoDesenho& e, CadHandle dwg, CadHandle janela, const Viga& viga,
                            EsforcosViga& esf, double razao);

// The moment title: Others/000, followed by Others/004 without self weight, or by Others/006
// with self weight and no other load.
QString TituloMomento(double cargaViga, double cargaDistribuida, double forca0, double forca1);

// A reaction as the sheet writes it: in whole kN, the precision of the sheet's value labels
// (halves to the even number, as they are).
QString TextoReacao(double r);

}  // namespace trelvanto
