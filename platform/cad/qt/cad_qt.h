#pragma once
// The engine operations that need Qt: windows, printing and rasters. Call CadInstalarQt()
// once (CadWndCreate does it) so that the engine's print command reaches the printer.
#include <string>

#include "platform/cad/cad.h"

class QPainter;
class QPrinter;
class QRectF;
class QWidget;

namespace cad::qt {
class CadView;
}

// Makes a window showing `doc` inside `pai` at (x, y) with the given size in pixels (style is
// accepted and not used); returns the window's handle, 0 when the drawing is unknown.
CadHandle CadWndCreate(CadHandle doc, QWidget* pai, int estilo, int x, int y, int largura, int altura);
void CadWndDelete(CadHandle janela);
cad::qt::CadView* CadWndView(CadHandle janela);

// Writes the area (left, bottom, right, top) of the drawing as a picture at `escala` pixels
// per drawing unit: BMP, or PNG when the name ends in .png. The size is that area times the
// scale, rounded; 1 when written, 0 when the area or scale gives no picture or the file
// cannot be written. The folder is made when missing.
int CadRasterize(CadHandle doc, const std::string& arquivo, double esquerda, double baixo, double direita,
                 double topo, double escala);

// The title the window's print and print preview dialogs and its printed document carry (the
// sheet's name); empty: the engine's own texts.
void CadWndPutPrintTitle(CadHandle janela, const std::string& titulo);

// Sends the print of command 901 to a PDF file instead of the printer (empty: the printer).
void CadPrintPutOutputFile(const std::string& arquivo);

void CadInstalarQt();

namespace cad::qt {
// Where a print of the drawing goes on a sheet `papel` (device pixels, pxPorMm of them per
// mm): the drawing area `janela` and the rectangle `alvo` it fills, at the print scale of the
// settings (reduced to fit when the sheet is smaller than the one it was set for), inside the
// margins of NBR 10068 (25 mm on the left, 10 mm on the other sides of A0 and A1, 7 mm on
// smaller sheets). false when there is nothing to lay.
bool LayoutImpressao(const Documento& doc, const QRectF& papel, double pxPorMm, Caixa& janela, QRectF& alvo);
// Whether the drawing's print area (the whole drawing when none is set) is wider than high: its
// page is then turned to landscape, so that it fills the sheet.
bool PaisagemParaImpressao(const Documento& doc);
// Lays the drawing on the printer's page as it stands (the orientation is the printer's) by
// the drawing's print area, scale and placement, and paints it.
bool ImprimirDocumento(const Documento& doc, QPrinter& impressora);
}  // namespace cad::qt
