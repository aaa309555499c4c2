#pragma once
// What the sheet entry points of the beam workflow share (supports, corbels, corbel geometry,
// element elevation): the beam in the editor and the drawing window, found through the main
// window, the beam's forces before a sheet that needs them, and a refusal shown.
#include "engine/barras.h"
#include "platform/db/recordset.h"

#include <QString>

#include <functional>

namespace trelvanto {

class Desenho;
class DocumentoViga;
class Tramo;

namespace fluxo_folhas {

// The editor when it is loaded; nullptr when it is not (nothing is loaded for it).
Tramo* EditorAberto();
// The editor, loaded when it is not; nullptr when there is no main window or it cannot be made.
Tramo* EditorCarregado();
// The document of the beam in the editor; nullptr when the editor is not loaded.
DocumentoViga* DocumentoEditor();
// The drawing window, created (with its document) when it is not loaded; nullptr when it
// cannot be made.
Desenho* JanelaDesenhoCarregada();
// The forces of the editor's beam, analysed now when they are not there yet; an exception of
// the analysis is reported under `origem`. True when the forces are there afterwards.
bool EsforcosCalculados(Tramo& editor, const QString& origem);
// The bar table the supports and corbels sheets count and weigh their bars with: the one the
// program wires (its shared table, the same the beam design reads); the rows of a new
// database while none is wired.
void DefinirFerragem(std::function<TabelaFerragem()> ferragem);
TabelaFerragem Ferragem();
// The user's bar table as the shared recordset holds it (diameter, area, weight per row, in its
// order; rows without a diameter left out). An empty table, or one that cannot be read, gives
// no rows, never the seed rows: a design then names the diameter it cannot find instead of
// running on weights and areas the user cannot see.
TabelaFerragem FerragemDoRecordset(const db::Recordset& tabela);
// Shows why the analysis of the editor's beam was refused, in the user's words.
void MostrarRecusaDoCalculo(Tramo& editor);
// Shows why a sheet was not drawn, under `titulo`.
void MostrarRecusa(const QString& mensagem, const QString& titulo = QStringLiteral("Detalhamento"));

}  // namespace fluxo_folhas
}  // namespace trelvanto
