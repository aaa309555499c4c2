#pragma once
// The language file: an INI file in Windows-1252. Each file is parsed once and read again
// whenever its size or modification time changes, so an edit shows at the next lookup (until
// the texts in use are kept for the run, see FixarIdiomaEmUso).
#include <QString>

namespace trelvanto {

// The value of `chave` in `secao` of `arquivo` (section and key matched without regard to
// case; blanks around the value and one pair of enclosing quotes dropped; at most 1399
// characters). Empty when the file, the section or the key is missing, except for the file in
// use (ambiente().ArquivoIdioma): a text it lacks comes from the Portuguese file built into the
// program, so a missing, empty or damaged file still leaves the program its menus and buttons.
QString LerIdioma(const QString& secao, const QString& chave, const QString& arquivo);
// The same from the language file in use (ambiente().ArquivoIdioma), or from the texts that
// FixarIdiomaEmUso kept of it.
QString LerIdioma(const QString& secao, const QString& chave);
// Keeps the texts of the file in use, as they stand now, for the rest of the run: the options
// dialog calls it before it copies another language over that file, so that the new language
// comes at the next start for every window at once and never for some windows before others.
// The three-argument lookup still reads the file as it is on disk.
void FixarIdiomaEmUso();

// The text of the Portuguese file built into the program (the shipped Default.lng).
QString TextoEmbutido(const QString& secao, const QString& chave);
// A text the program shows, from the language file in use, else from the built-in Portuguese
// file: never empty for a key the program ships, also where no language file is set (a tool,
// a worker, a test). The program's own messages are read this way instead of being written in
// the code, so that each lives once, in both language files.
QString TextoDoIdioma(const QString& secao, const QString& chave);
// The same from [Messages], the key given as a number (three digits at least: 930 -> "930").
QString TextoMensagem(int chave);
// Whether `arquivo` holds every key of the built-in file (a missing, empty or garbage file
// holds none).
bool IdiomaCompleto(const QString& arquivo);
// Start-up: when the file in use is not complete, tells the user once (Messages 916/918, read
// with the fallback) and returns false.
bool VerificarIdioma();

// Applies the callers' conventions: "/013" becomes CR LF, "%v" and "%x" the given values.
QString AplicarQuebras(const QString& texto);
QString SubstituirValores(const QString& texto, const QString& v, const QString& x = {});

// Status-bar panes 0 and 1 of the main window. The shell installs the bar; before that
// (and in tests without one) the texts are kept in the sink only.
class BarraStatus {
public:
    virtual ~BarraStatus() = default;
    virtual void escrever(int painel, const QString& texto) = 0;
};
void DefinirBarraStatus(BarraStatus* barra);  // nullptr detaches
void MensagemStatus(const QString& texto);     // empty -> Messages/146
void TextoStatus(const QString& texto);
// The record counter of status pane 1: "Registro 3/12" in the language in use (Messages 4402).
QString TextoRegistro(const QString& contador);

}  // namespace trelvanto
