#pragma once
// The engine's operations by handle, as the drawing code calls them. Handles are positive
// 32-bit numbers, unique in the run and never reused; any call with an unknown or stale handle
// does nothing and returns 0 (or an empty value). Coordinates and sizes are doubles in drawing
// units, angles radians, colours colour indexes (256 = by layer), texts UTF-8 (the writers
// convert them to Windows-1252). The operations that need Qt (windows, printing, raster) are
// in platform/cad/qt/cad_qt.h.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/cad/motor.h"

using CadHandle = std::int32_t;

// ---- Engine-wide --------------------------------------------------------------------
void CadSetString(int id, const std::string& texto);
std::string CadGetString(int id);
void CadMenuClear(int menu);
void CadMenuAdd(int menu, const std::string& texto, int comando);  // "-" with 0: separator
std::vector<cad::ItemMenu> CadMenuItems(int menu);
void CadSetColor(int indice, std::uint32_t rgb);  // rgb: red + green·256 + blue·65536
std::uint32_t CadGetColor(int indice);
void CadSetDefaultFont(const std::string& arquivoFonte);
void CadSetShowCross(int ligado);
void CadOnEventMouseMove(cad::EventoMouse f);
void CadOnEventMouseDown(cad::EventoMouse f);
void CadOnEventKeyDown(cad::EventoTecla f);
void CadOnEventView(cad::EventoVista f);
void CadOnEventMouseLeave(cad::EventoSaida f);

// Export releases: 6 = R14, 7 = 2000, 8 = 2004, 9 = 2007 (for DXF, 8 and 9 write 2000; a DWG
// release that is not written here gives no file, never another release's).
void CadSetDwgVersion(int versao);
void CadSetDxfVersion(int versao);
void CadSetFileFilter(int filtro);  // 0 = the engine's own format (.vec)
// Saves by the file name's extension (.dwg and .dxf at the release set, .vec); a name without a
// known extension follows the last Set…Version/SetFileFilter. The file is written whole or not
// at all. Returns 1 when the file was written; otherwise CadGetSaveError() says why.
int CadFileSaveAs(CadHandle doc, CadHandle janela, const std::string& arquivo);
std::string CadGetSaveError();
// The system's error number (errno) behind the last failed save, 0 when the system did not
// refuse it (no drawing, a format not written).
int CadGetSaveSystemError();
// Replaces the drawing by a native (.vec) file. Returns 1 when read.
int CadFileOpen(CadHandle doc, const std::string& arquivo);

// ---- Documents and windows ------------------------------------------------------------
CadHandle CadCreate();
int CadExists(CadHandle doc);  // 1 while the drawing exists
void CadDelete(CadHandle doc);
void CadPurge(CadHandle doc, int modo);  // empties the drawing and its print settings, keeps the default table rows
void CadRegen(CadHandle doc);
void CadUpdate(CadHandle doc);
void CadWndRedraw(CadHandle janela);
void CadWndResize(CadHandle janela, int x, int y, int largura, int altura);
CadHandle CadGetWindow(CadHandle doc);
// View commands (102 whole drawing, 103/104 zoom in/out, 105 previous, 106 window, 107
// realtime zoom, 111 pan, 952 measure, 901 print as set, 902 print, 903 print preview, 911
// deselect all, 311 erase selection); they act through the window and do nothing without
// one, except 901, which prints without a window too.
void CadExecute(CadHandle doc, CadHandle janela, int comando);
void CadPutPaintMark(CadHandle doc, int ligado);
void CadPutReadOnly(CadHandle doc, int ligado);
int CadGetReadOnly(CadHandle doc);
void CadSnapPutMode(CadHandle doc, int modo);
void CadSnapPutOn(CadHandle doc, int ligado);

double CadGetExtentLeft(CadHandle doc);
double CadGetExtentRight(CadHandle doc);
double CadGetExtentTop(CadHandle doc);
double CadGetExtentBottom(CadHandle doc);
double CadGetExtentXmin(CadHandle doc);
double CadGetExtentXmax(CadHandle doc);
double CadGetExtentYmin(CadHandle doc);
double CadGetExtentYmax(CadHandle doc);
// The area its window shows; without a window, the extents.
double CadGetWinLeft(CadHandle doc);
double CadGetWinRight(CadHandle doc);
double CadGetWinTop(CadHandle doc);
double CadGetWinBottom(CadHandle doc);

// Printing (per drawing; paper sizes in mm, the scale in mm of paper per drawing unit).
void CadPrintPutOrient(CadHandle doc, int orientacao);  // 1 portrait, 2 landscape
int CadPrintGetOrient(CadHandle doc);
double CadPrintGetPaperW(CadHandle doc);  // as oriented
double CadPrintGetPaperH(CadHandle doc);
void CadPrintPutPaperSize(double largura, double altura);  // the printer's sheet, portrait
void CadPrintPutRect(CadHandle doc, double esquerda, double baixo, double direita, double topo);
void CadPrintPutScale(CadHandle doc, double escala);
double CadPrintGetScale(CadHandle doc);
void CadPrintPutOffset(CadHandle doc, double x, double y);
void CadPrintAtCenter(CadHandle doc, int ligado);

// ---- Tables ----------------------------------------------------------------------------
int CadFontsList(CadHandle doc);  // the number of fonts the engine knows
CadHandle CadAddTStyle(CadHandle doc, const std::string& nome, const std::string& arquivoFonte);
int CadTStyleGetID(CadHandle estilo);
void CadSetCurTStyle(CadHandle doc, CadHandle estilo);
CadHandle CadGetCurTStyle(CadHandle doc);
// Loads a line type by name from a line-type file (0 when the file or name is missing).
CadHandle CadAddLinetypeF(CadHandle doc, const std::string& nome, const std::string& arquivo);
CadHandle CadSetCurLinetypeByName(CadHandle doc, const std::string& nome);
CadHandle CadGetCurLinetype(CadHandle doc);
// The scale entities drawn with this line type from now on take; entities already drawn
// keep the scale they were drawn with.
void CadLinetypePutScale(CadHandle tipoLinha, double escala);
double CadLinetypeGetScale(CadHandle tipoLinha);
CadHandle CadAddLayer(CadHandle doc, const std::string& nome, int cor, CadHandle tipoLinha, int espessura);
void CadLayerPutLock(CadHandle camada, int bloqueada);
int CadLayerGetLock(CadHandle camada);
int CadLayerGetColor(CadHandle camada);
CadHandle CadSetCurLayerByName(CadHandle doc, const std::string& nome);  // 0 when missing
CadHandle CadGetCurLayer(CadHandle doc);
void CadSetCurLayer(CadHandle doc, CadHandle camada);
CadHandle CadGetLayerByName(CadHandle doc, const std::string& nome);
std::string CadLayerGetName(CadHandle camada);

CadHandle CadAddDimStyle(CadHandle doc, const std::string& nome);
void CadDimStylePutPrecision(CadHandle estilo, int tipo, int casas);
void CadDimStylePutZeroSup(CadHandle estilo, int tipo, int ligado);
void CadDimStylePutArrow(CadHandle estilo, int posicao, int tipo);
void CadDimStylePutArrowSize(CadHandle estilo, double tamanho);
void CadDimStylePutColor(CadHandle estilo, int parte, int cor);
void CadDimStylePutExtBeyond(CadHandle estilo, double valor);
void CadDimStylePutExtOffset(CadHandle estilo, double valor);
void CadDimStylePutTextHeight(CadHandle estilo, double altura);
void CadDimStylePutTextPlace(CadHandle estilo, int posicao);
// The decimal separator of the measures, '.' or ',' (',' until set; anything else is ignored).
void CadDimStylePutDecSep(CadHandle estilo, char separador);
// Takes the text style that `id` names (in whatever drawing) by its name, and so uses the
// style of that name in the dimension style's own drawing.
void CadDimStylePutTextStyleID(CadHandle estilo, int id);
CadHandle CadSetCurDimStyleByName(CadHandle doc, const std::string& nome);
CadHandle CadGetCurDimStyle(CadHandle doc);

CadHandle CadAddMlineStyle(CadHandle doc, const std::string& nome);
void CadMlineStylePutColor(CadHandle estilo, int elemento, int cor);
void CadMlineStylePutOffset(CadHandle estilo, int elemento, double deslocamento);
double CadMlineStyleGetOffset(CadHandle estilo, int elemento);
CadHandle CadSetCurMlineStyleByName(CadHandle doc, const std::string& nome);

// ---- Entities -----------------------------------------------------------------------------
// Each add returns the new entity's handle, drawn on the current layer with the current line
// type (and its scale), colour by layer.
CadHandle CadAddLine(CadHandle doc, double x1, double y1, double z1, double x2, double y2, double z2);
CadHandle CadAddRect(CadHandle doc, double xc, double yc, double z, double largura, double altura, double angulo);
CadHandle CadAddCircle(CadHandle doc, double x, double y, double z, double raio);
CadHandle CadAddArc(CadHandle doc, double x, double y, double z, double raio, double inicio, double fim);
CadHandle CadAddText(CadHandle doc, const std::string& texto, double x, double y, double z);
// alinhamento = 3·row + column (rows baseline/middle/top, columns left/centre/right).
CadHandle CadAddText2(CadHandle doc, const std::string& texto, double x, double y, double z, int alinhamento,
                      double altura, double fatorLargura, double angulo, double obliquo);
void CadClearVertices();
void CadAddVertex(double x, double y, double z);
// From the buffered vertices (the buffer is kept): kind 0 sharp corners, 201 rounded by
// CadPlinePutRadius; fechada 1 closes it.
CadHandle CadAddPolyline(CadHandle doc, int tipo, int fechada);
void CadAddDimPoint(int indice, double x, double y, double z);
// kind 1 horizontal, 2 vertical, 3 aligned, from the three buffered points, in the current
// dimension style.
CadHandle CadAddDim(CadHandle doc, int tipo);
void CadDimPutText(CadHandle cota, const std::string& texto);
// Writes the dimension's text with its middle at (x, y), joined to the dimension line by a leader.
void CadDimPutTextPoint(CadHandle cota, double x, double y);
std::string CadDimGetText(CadHandle cota);  // as drawn: the overriding text or the measure
double CadDimGetValue(CadHandle cota);
// Registers an entity (closed polyline, rectangle, circle) as a boundary path of the next
// hatch of that drawing.
void CadAddHatchPath(CadHandle doc, CadHandle entidade);
// Fills every pending path by even-odd parity with a pattern of the pattern file; 0 when no
// path is pending or the pattern is unknown.
CadHandle CadAddHatch(CadHandle doc, const std::string& arquivoPadroes, const std::string& padrao, double escala,
                      double angulo);

void CadEntityPutColor(CadHandle h, int cor);
int CadEntityGetColor(CadHandle h);
void CadEntityPutUserData(CadHandle h, std::int32_t dado);
std::int32_t CadEntityGetUserData(CadHandle h);
void CadEntityPutLayer(CadHandle h, CadHandle camada);
CadHandle CadEntityGetLayer(CadHandle h);
int CadEntityGetType(CadHandle h);  // 1 line 2 rectangle 3 circle 4 arc 5 polyline 6 text 7 dimension 8 hatch
void CadEntityErase(CadHandle h, int redesenhar);
CadHandle CadEntityCopy(CadHandle h);  // a copy in place, every property kept
void CadEntityMove(CadHandle h, double dx, double dy, double dz);
double CadEntityGetBottom(CadHandle h);
double CadEntityGetTop(CadHandle h);
double CadEntityGetLeft(CadHandle h);
double CadEntityGetRight(CadHandle h);

double CadLineGetX1(CadHandle h);
double CadLineGetY1(CadHandle h);
double CadLineGetX2(CadHandle h);
double CadLineGetY2(CadHandle h);

int CadPlineGetNumVers(CadHandle h);
int CadPlineGetVer(CadHandle h, int indice, double& x, double& y, double& z);  // 1 when found
void CadPlinePutWidth(CadHandle h, double largura);
double CadPlineGetWidth(CadHandle h);
void CadPlinePutRadius(CadHandle h, double raio);
double CadPlineGetRadius(CadHandle h);
double CadPlineGetLength(CadHandle h);  // along the polyline as drawn, arcs included
double CadPlineGetArea(CadHandle h);

std::string CadTextGetText(CadHandle h);

// ---- Picking and selection ------------------------------------------------------------
// The cursor position the next pick reads; the window sets it on every mouse event.
void CadSetCursor(CadHandle doc, double x, double y);
CadHandle CadGetEntityByCursor(CadHandle doc);
void CadSelClear(CadHandle doc);
void CadSelectEntity(CadHandle doc, CadHandle h, int selecionar);
int CadSelCount(CadHandle doc);

// Entities of a drawing in drawing order (tests, writers, tools).
std::vector<CadHandle> CadEntities(CadHandle doc);
int CadCount(CadHandle doc);
