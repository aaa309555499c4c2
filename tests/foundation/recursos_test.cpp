// The resources the foundation ships: language files, help pages and sounds.
#include "foundation/ajuda.h"
#include "foundation/ambiente.h"
#include "foundation/idioma.h"
#include "foundation/mensagens.h"
#include "foundation/texto1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace trelvanto;

namespace {
QString fonte(const QString& rel) { return qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + "/resources/" + rel; }

QByteArray ler(const QString& f) {
    QFile in(f);
    if (!in.open(QIODevice::ReadOnly)) return {};
    return in.readAll();
}

// section -> keys, in file order
QMap<QString, QStringList> chaves(const QByteArray& bytes) {
    QMap<QString, QStringList> r;
    QString secao;
    for (const QString& linha : DeWindows1252(bytes).split("\r\n")) {
        if (linha.startsWith('[')) {
            secao = linha.mid(1, linha.indexOf(']') - 1);
            r[secao];
        } else if (linha.contains('=')) {
            r[secao] << linha.left(linha.indexOf('='));
        }
    }
    return r;
}
}  // namespace

TEST(Recursos, LanguageFilesHaveTheSameKeysWithCrLfLines) {
    const QByteArray pt = ler(fonte("Default.lng"));
    const QByteArray en = ler(fonte("Language/English.lng"));
    ASSERT_FALSE(pt.isEmpty());
    ASSERT_FALSE(en.isEmpty());
    for (const QByteArray* b : {&pt, &en}) {
        EXPECT_TRUE(b->endsWith("\r\n"));
        EXPECT_EQ(b->count('\n'), b->count("\r\n")) << "every line ends in CR LF";
        EXPECT_FALSE(b->startsWith("\xef\xbb\xbf")) << "no UTF-8 mark";
    }
    const auto kp = chaves(pt), ke = chaves(en);
    EXPECT_EQ(kp.keys(), ke.keys());
    for (auto it = kp.begin(); it != kp.end(); ++it) {
        QStringList a = it.value(), b = ke.value(it.key());
        a.sort();
        b.sort();
        EXPECT_EQ(a, b) << "section " << it.key().toStdString();
        EXPECT_EQ(a.removeDuplicates(), 0) << "a key twice in " << it.key().toStdString();
    }
    EXPECT_EQ(LerIdioma("Language", "LangName", fonte("Default.lng")), QString::fromUtf8("Português"));
    EXPECT_EQ(LerIdioma("Language", "LangName", fonte("Language/English.lng")), QString("English"));
    EXPECT_EQ(LerIdioma("Forms", "184", fonte("Default.lng")), QString("Tabela de ferros"));
    EXPECT_EQ(LerIdioma("Forms", "184", fonte("Language/English.lng")), QString("Bar table"));
}

TEST(Recursos, StagedPortuguesIsAByteCopyOfDefault) {
    const QString app = qEnvironmentVariable("TRELVANTO_APP_DIR");
    const QByteArray staged = ler(app + "/Language/Portugues.lng");
    ASSERT_FALSE(staged.isEmpty());
    EXPECT_EQ(staged, ler(fonte("Default.lng")));
    EXPECT_EQ(LerIdioma("Language", "LangName", app + "/Language/Portugues.lng"), QString::fromUtf8("Português"));
}

TEST(Recursos, HelpPagesExistForContentsIndexAndEveryContextId) {
    DefinirPasta(qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + "/resources");
    EXPECT_TRUE(PaginaAjuda(AjudaConteudo).endsWith("/Help/index.html"));
    EXPECT_TRUE(PaginaAjuda(AjudaIndice).endsWith("/Help/indice.html"));
    EXPECT_TRUE(PaginaAjuda(10001).endsWith("/Help/secao-materiais.html"));
    EXPECT_TRUE(PaginaAjuda(10002).endsWith("/Help/secao.html"));
    EXPECT_TRUE(PaginaAjuda(10003).endsWith("/Help/viga.html"));
    EXPECT_EQ(PaginaAjuda(4711), PaginaAjuda(AjudaConteudo)) << "an unknown id opens the contents";
    for (int id : {0, 2, 10001, 10002, 10003, 10004, 10005, 10006}) EXPECT_TRUE(QFileInfo::exists(PaginaAjuda(id))) << id;
    EXPECT_TRUE(PaginaAjuda(10004).endsWith("/Help/tabela-ferros.html"));

    // Every link between the pages leads to a page that exists.
    const QDir help(fonte("Help"));
    static const QRegularExpression href("href=\"([^\"#]+)");
    for (const QString& pagina : help.entryList({"*.html"})) {
        const QString html = QString::fromUtf8(ler(help.filePath(pagina)));
        for (auto m = href.globalMatch(html); m.hasNext();) {
            const QString alvo = m.next().captured(1);
            EXPECT_TRUE(help.exists(alvo)) << pagina.toStdString() << " -> " << alvo.toStdString();
        }
    }
}

TEST(Recursos, HelpIndexInAlphabeticalOrder) {
    // The index says its subjects are in alphabetical order: as a reader sorts them, without
    // regard to case or accents ("Cargas" before "Casas", "Erros" before "Esforços").
    const QString html = QString::fromUtf8(ler(fonte("Help/indice.html")));
    static const QRegularExpression item("<li><a [^>]*>([^<]+)</a></li>");
    auto chave = [](const QString& t) {
        QString r;
        for (QChar c : t.normalized(QString::NormalizationForm_D))
            if (c.category() != QChar::Mark_NonSpacing) r += c.toCaseFolded();
        return r;
    };
    QStringList assuntos;
    for (auto m = item.globalMatch(html); m.hasNext();) assuntos << m.next().captured(1);
    ASSERT_GE(assuntos.size(), 20);
    for (int i = 1; i < assuntos.size(); ++i)
        EXPECT_LT(chave(assuntos[i - 1]), chave(assuntos[i])) << assuntos[i - 1].toStdString() << " | " << assuntos[i].toStdString();
}

TEST(Recursos, SevenShortWaveFiles) {
    DefinirPasta(qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + "/resources");
    for (int n : {1, 2, 3, 4, 5, 6, 8}) {
        const QByteArray w = ler(Caminho(Pasta::Sons, ArquivoSom(n)));
        ASSERT_GT(w.size(), 44) << n;
        EXPECT_TRUE(w.startsWith("RIFF") && w.mid(8, 8) == "WAVEfmt ") << n;
        // PCM at 22050 Hz, 16-bit mono: under a second is under 44100 bytes of samples.
        EXPECT_LT(w.size(), 44100 + 44) << n;
    }
    EXPECT_EQ(ArquivoSom(7), QString());
}
