#pragma once
// The program's per-user settings, under its title, in sections such as "Posicao",
// "Mascara" and "Usuario". Values are always stored as the exact texts the callers give
// ("True", "-1", "0"), and flags are read in every stored form.
#include <QString>

namespace trelvanto {

// The value of `chave` in `secao`, or `padrao` when it is not stored.
QString LerConfiguracao(const QString& secao, const QString& chave, const QString& padrao = {});
// Stores `valor` as text.
void GravarConfiguracao(const QString& secao, const QString& chave, const QString& valor);
bool ExisteConfiguracao(const QString& secao, const QString& chave);

// A stored flag in any of its forms: "True"/"False" (any case) and numbers (0 off, any
// other on). Anything else reads as off; `reconhecido` tells whether it was one of those.
bool TextoComoFlag(const QString& texto, bool* reconhecido = nullptr);
// The setting read as a flag; a missing key gives `padrao`.
bool LerFlagConfiguracao(const QString& secao, const QString& chave, bool padrao);
inline QString TextoVerdadeiroFalso(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }

// Points the settings at an INI file (tests use a temporary one); an empty path restores
// the user's own store (~/.config/Trelvanto/Trelvanto.conf on Linux).
void DefinirArquivoConfiguracao(const QString& arquivoIni);
// The file that holds the settings now (the test's INI file or the user's store).
QString ArquivoConfiguracao();

// The maker's addresses, shown by the about box and opened by AbrirSite / EnviarEmail:
// section "Fabricante", keys "Site", "Email" and "Telefone", with defaults of our own.
QString SiteFabricante();
QString EmailFabricante();
QString TelefoneFabricante();

}  // namespace trelvanto
