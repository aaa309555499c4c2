#pragma once
// Paints a drawing with QPainter: the view, the printer and the raster writer all go
// through here, so the three show the same picture.
#include <QFont>
#include <QRectF>

#include "platform/cad/documento.h"

class QPainter;

namespace cad::qt {

struct OpcoesDesenho {
    bool fundo = true;             // fill the target with colour 0 first
    bool destacarSelecao = false;  // selected entities in the highlight colour (261)
    // Width, in the units of the target rectangle, of the lines a screen draws one pixel
    // wide (outlines, hatches, dimensions). 0 keeps them one device pixel, which suits a
    // screen or a bitmap; on paper or in a PDF that is a hairline, so a page gives them a
    // width of its own.
    double larguraTraco = 0;
};

// Paints the part `janela` (drawing units) of the drawing into `alvo` (device units of the
// painter), same scale on both axes, the window centred in the target.
void Desenhar(QPainter& p, const Documento& doc, const Caixa& janela, const QRectF& alvo,
              const OpcoesDesenho& opcoes = {});

// The bundled font, loaded once from the program's Fonts folder (falls back to a sans-serif
// font of the system when the file is missing).
QFont FonteDesenho();
// Where the font file is looked for; the foundation sets it from the program folder.
void DefinirArquivoFonte(const QString& arquivo);

}  // namespace cad::qt
