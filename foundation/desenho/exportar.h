#pragma once
// Drawing export: the current drawing saved as DWG (2007, 2004, 2000, R14), DXF (2000, R14) or
// the engine's own format, chosen in the main window's file dialog. The folder and the format
// of the last export are remembered per user (Usuario/DWG holds the last file, Usuario/DWGFormato
// the filter it was written with).
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/cad/cad.h"

class QWidget;

namespace trelvanto {

struct FormatoExportacao {
    enum Tipo { Dwg, Dxf, Nativo };
    QString rotulo;    // "AutoCAD 2000 (*.dwg)"
    QString extensao;  // "dwg"
    Tipo tipo;
    int versao;        // the engine's release number (6 = 14 ... 9 = 2007); 0 for the native format
    bool disponivel;   // whether this program writes it
};

// The seven formats in the dialog's order (filter index 1 to 7).
const std::vector<FormatoExportacao>& FormatosExportacao();
// The dialog's filter: "description|pattern|..." in that order; a release that is not written
// says so in its description.
QString FiltroExportacao();
// The filter the dialog opens on: the one remembered, else the first that is written.
int FiltroExportacaoInicial();
// The folder the dialog opens in: that of the last export, else the program folder.
QString PastaExportacaoInicial();
// The name with the format's extension appended when it lacks it ("planta" -> "planta.dwg"), or
// in place of another export format's extension ("planta.dxf" under DWG -> "planta.dwg").
QString NomeComExtensao(const QString& nome, int indiceFiltro);
// A write the system refused (its errno `numero`), said in the language in use with the
// system's own text after it in brackets; `textoSistema` alone when `numero` is 0.
QString MotivoDoSistema(int numero, const QString& textoSistema);
// Sets the engine's format for the filter and writes the file (whole or not at all). False
// with the reason in *erro when nothing was written (a system's refusal as MotivoDoSistema).
bool GravarExportacao(CadHandle dwg, CadHandle janela, int indiceFiltro, const QString& arquivo, QString* erro);

// Asks for the file: the folder, the filter string and the 1-based filter index to open on;
// answers the chosen name and filter index, or nothing when cancelled.
using EscolherArquivoExportacao = std::function<std::optional<std::pair<QString, int>>(
    const QString& pasta, const QString& filtro, int indiceFiltro, QWidget* pai)>;

// Command 115: exports `dwg`. Refuses with a message when there is no drawing; a cancel does
// nothing; a failed save shows its reason and leaves the remembered folder and format alone.
// Returns true when a file was written.
bool ExportarDesenho(CadHandle dwg, CadHandle janela, QWidget* pai, const EscolherArquivoExportacao& escolher);

}  // namespace trelvanto
