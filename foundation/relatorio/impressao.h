#pragma once
// Printing as every window of the program prints: first the print dialog, which offers the
// printers and, as Qt programs do, printing into a PDF file; then the pages; and a failure told
// with its reason, never a print that silently does nothing.
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace trelvanto {

// Shows the print dialog over `impressora` (already given its orientation and document name);
// false when the user cancels it. Tests and tools put in their own answer with
// DefinirDialogoImpressao (nullptr gives the dialog back).
bool EscolherImpressora(QPrinter& impressora, QWidget* pai = nullptr);
void DefinirDialogoImpressao(std::function<bool(QPrinter&)> dialogo);

// Why `impressora` printed nothing, in the user's words: the PDF file that could not be written,
// the printer that is not available, or the printer that refused the job.
QString MotivoFalhaImpressao(const QPrinter& impressora);
// Tells it (Messages/650 with the reason, title 651).
void RelatarFalhaImpressao(const QPrinter& impressora);

}  // namespace trelvanto
