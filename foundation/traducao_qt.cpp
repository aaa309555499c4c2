#include "foundation/traducao_qt.h"

#include "foundation/idioma.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace trelvanto {

namespace {
// The one translator of Qt's texts, replaced when the language is set again.
std::unique_ptr<QTranslator>& Tradutor() {
    static std::unique_ptr<QTranslator> t;
    return t;
}
}  // namespace

QString LocaleQtDoIdioma() { return LerIdioma(QStringLiteral("Messages"), QStringLiteral("4401")).trimmed(); }

bool InstalarTraducaoQt(const QString& pastaTraducoes) {
    if (!QCoreApplication::instance()) return false;
    auto& t = Tradutor();
    if (t) {
        QCoreApplication::removeTranslator(t.get());
        t.reset();
    }
    const QString nome = LocaleQtDoIdioma();
    // Qt's source texts are English: without a translation they already read English.
    if (nome.isEmpty() || QLocale(nome).language() == QLocale::English) return !nome.isEmpty();
    auto novo = std::make_unique<QTranslator>();
    const QString pasta = pastaTraducoes.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : pastaTraducoes;
    if (!novo->load(QLocale(nome), QStringLiteral("qtbase"), QStringLiteral("_"), pasta)) return false;
    QCoreApplication::installTranslator(novo.get());
    t = std::move(novo);
    return true;
}

}  // namespace trelvanto
