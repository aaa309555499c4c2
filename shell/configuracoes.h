#pragma once
// The user's settings, kept per user under the program's title (QSettings with the
// application's organisation and name) in the sections Posicao, Mascara and Usuario.
// Every value is stored as text, in exactly the form the writer chose ("True", "-1", "0").
#include <QString>

namespace trelvanto {

QString LerConfiguracao(const QString& secao, const QString& chave, const QString& padrao = {});
void GravarConfiguracao(const QString& secao, const QString& chave, const QString& valor);
bool ExisteConfiguracao(const QString& secao, const QString& chave);

// A stored flag in any of its forms: "True"/"False" (any case) and numbers (0 off, other on).
// Anything else reads as off; `reconhecido` tells whether the text was one of those forms.
bool TextoComoFlag(const QString& texto, bool* reconhecido = nullptr);
// The setting read as a flag; a missing key gives `padrao`.
bool LerFlagConfiguracao(const QString& secao, const QString& chave, bool padrao);

inline QString TextoVerdadeiroFalso(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace trelvanto
