#pragma once
// Qt's own texts (standard buttons such as Yes and No, the file and print dialogs) in the
// language of the program's language file: the file names Qt's translation to load in
// [Messages] 4401 ("pt_BR", "en", ...).
#include <QString>

namespace trelvanto {

// The locale name the language file in use gives for Qt's texts ("pt_BR" for the Portuguese
// file built into the program).
QString LocaleQtDoIdioma();
// Installs Qt's translation "qtbase_<locale>" from Qt's translations folder (or from
// `pastaTraducoes` when given) into the application in place of the one an earlier call
// installed. A language with no translation of its own ("en": Qt's texts are written in
// English) leaves Qt's own texts. True when Qt's texts are now in the language of the file.
bool InstalarTraducaoQt(const QString& pastaTraducoes = {});

}  // namespace trelvanto
