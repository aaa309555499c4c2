// The language texts the shell reads: every key of the command table and of the start-up,
// shutdown and update messages has a text in the Portuguese and in the English file, and
// no two commands of one menu share an access key.
#include "foundation/idioma.h"
#include "shell/comandos.h"

#include <QChar>
#include <QMap>
#include <QString>
#include <gtest/gtest.h>
#include <set>

using namespace trelvanto;

namespace {
const char* const kArquivos[] = {"/resources/Default.lng", "/resources/Language/English.lng"};

QString Arquivo(const char* relativo) { return qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + QString::fromLatin1(relativo); }

// Every Menu key a control of the command bars takes its caption, tooltip, description or
// category from.
std::set<QString> ChavesDoMenu() {
    std::set<QString> r;
    auto juntar = [&r](const cmd::Controle& c) {
        for (const char* k : {c.legenda, c.dica, c.descricao})
            if (k && *k) r.insert(QString::fromLatin1(k));
        if (!c.categoriaLiteral && c.categoria && *c.categoria) r.insert(QString::fromLatin1(c.categoria));
    };
    for (const cmd::Popup& p : cmd::TabelaMenus()) {
        juntar(p.popup);
        for (const cmd::Controle& c : p.itens) juntar(c);
    }
    for (const auto& barra : cmd::TabelaBarras())
        for (const cmd::Controle& c : barra) juntar(c);
    for (const cmd::Controle& c : cmd::TabelaMenuContexto()) juntar(c);
    return r;
}

// The character after a single '&' (an "&&" is a literal ampersand), lower case; none: null.
QChar TeclaDeAcesso(const QString& legenda) {
    for (qsizetype i = 0; i + 1 < legenda.size(); ++i) {
        if (legenda[i] != u'&') continue;
        if (legenda[i + 1] == u'&') {
            ++i;
            continue;
        }
        return legenda[i + 1].toLower();
    }
    return {};
}
}  // namespace

TEST(IdiomaDoShell, EveryKeyTheShellReadsHasATextInBothFiles) {
    const std::set<QString> menu = ChavesDoMenu();
    EXPECT_EQ(menu.size(), 78u);  // 000-084, 090-116, 126, 130-148, 158-176, even keys
    const std::pair<const char*, std::vector<const char*>> outras[] = {
        // start-up (the module captions, the second copy, the failures that end it), the tip of the day
        {"Forms", {"180", "182", "186", "188", "192"}},
        {"Messages", {"024", "026", "146", "148", "300", "302", "304", "306", "308", "310", "312", "314"}},
        // the update check and its dialog
        {"Internet", {"000", "020", "022", "024", "026", "028", "030", "032"}},
        {"Labels", {"182"}},
    };
    for (const char* rel : kArquivos) {
        const QString f = Arquivo(rel);
        for (const QString& k : menu) EXPECT_FALSE(LerIdioma("Menu", k, f).isEmpty()) << rel << " Menu/" << k.toStdString();
        for (const auto& [secao, chaves] : outras)
            for (const char* k : chaves)
                EXPECT_FALSE(LerIdioma(QString::fromLatin1(secao), QString::fromLatin1(k), f).isEmpty())
                    << rel << " " << secao << "/" << k;
        EXPECT_FALSE(LerIdioma("Language", "LangName", f).isEmpty()) << rel;
    }
}

TEST(IdiomaDoShell, NoTwoCommandsOfOneMenuShareAnAccessKey) {
    for (const char* rel : kArquivos) {
        const QString f = Arquivo(rel);
        auto legenda = [&f](const cmd::Controle& c) { return LerIdioma("Menu", QString::fromLatin1(c.legenda), f); };
        // The menu bar's popups among themselves, then the items of each popup.
        std::vector<std::vector<QString>> grupos(1);
        for (const cmd::Popup& p : cmd::TabelaMenus()) {
            grupos[0].push_back(legenda(p.popup));
            std::vector<QString> itens;
            for (const cmd::Controle& c : p.itens) itens.push_back(legenda(c));
            grupos.push_back(itens);
        }
        for (const auto& grupo : grupos) {
            QMap<QChar, QString> vistas;
            for (const QString& t : grupo) {
                const QChar k = TeclaDeAcesso(t);
                if (k.isNull()) continue;
                EXPECT_FALSE(vistas.contains(k)) << rel << ": \"" << t.toStdString() << "\" and \""
                                                 << vistas.value(k).toStdString() << "\"";
                vistas.insert(k, t);
            }
        }
    }
}
