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
