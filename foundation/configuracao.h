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
// The value read as a flag (see ComoFlag); `padrao` is the stored form used when missing.
bool LerFlag(const QString& secao, const QString& chave, const QString& padrao);

// "True" and any number other than 0 are on; "False", "0" and anything that is not a flag
// are off (a setting that does not read as a flag counts as off).
bool ComoFlag(const QString& texto);

// Points the settings at an INI file (tests use a temporary one); an empty path restores
// the user's own store (~/.config/Trelvanto/Trelvanto.conf on Linux).
void DefinirArquivoConfiguracao(const QString& arquivoIni);

// The maker's addresses, shown by the about box and opened by AbrirSite / EnviarEmail:
// section "Fabricante", keys "Site", "Email" and "Telefone", with defaults of our own.
QString SiteFabricante();
QString EmailFabricante();
QString TelefoneFabricante();

}  // namespace trelvanto
