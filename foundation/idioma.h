#pragma once
// The language file: an INI file in Windows-1252, read afresh at every lookup.
#include <QString>

namespace trelvanto {

// The value of `chave` in `secao` of `arquivo` (section and key matched without regard to
// case; blanks around the value and one pair of enclosing quotes dropped; at most 1399
// characters). Empty when the file, the section or the key is missing.
QString LerIdioma(const QString& secao, const QString& chave, const QString& arquivo);
// The same from the language file in use (ambiente().ArquivoIdioma).
QString LerIdioma(const QString& secao, const QString& chave);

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

}  // namespace trelvanto
