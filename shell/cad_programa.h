#pragma once
// What the main window's load sets in the CAD engine for the whole run: its interface
// texts first, and near the end the engine-wide defaults and the four event callbacks.
#include <QString>
#include <memory>

namespace trelvanto {

class CadPrograma {
public:
    virtual ~CadPrograma() = default;
    virtual void TraduzirCad() = 0;
    // Colours, default font (under `pastaApp`) and the mouse-move, mouse-down, key-down and
    // view callbacks, in order.
    virtual void DefinirPadroes(const QString& pastaApp) = 0;
};

std::unique_ptr<CadPrograma> CadDoPrograma();

// The drawing on show (desenho().CadAtual): exported through the main window's file dialog,
// which remembers its folder, file name and format between exports; printed on the printer
// the user picks.
void ExportarDesenhoAtual();
void ImprimirDesenhoAtual();
// The print job's name of the sheet on show (the PDF file name the print dialog proposes).
QString NomeImpressaoDesenho();

}  // namespace trelvanto
