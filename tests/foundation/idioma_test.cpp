#include "foundation/ambiente.h"
#include "foundation/idioma.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace trelvanto;

namespace {
// Writes raw bytes: the language files are Windows-1252 with CR LF lines.
QString gravar(const QTemporaryDir& dir, const QByteArray& bytes, const QString& nome = "x.lng") {
    const QString f = dir.filePath(nome);
    QFile out(f);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    return f;
}
}  // namespace

TEST(LerIdioma, MissingFileSectionOrKeyGiveEmpty) {
    QTemporaryDir dir;
    const QString f = dir.filePath("x.lng");
    EXPECT_EQ(LerIdioma("Messages", "146", f), QString());
    gravar(dir, "[Messages]\r\n146=Pronto\r\n");
    EXPECT_EQ(LerIdioma("messages", "146", f), QString("Pronto"));
    EXPECT_EQ(LerIdioma("MESSAGES", "146", f), QString("Pronto"));
    EXPECT_EQ(LerIdioma("Messages", "999", f), QString());
    EXPECT_EQ(LerIdioma("Forms", "146", f), QString());
}

TEST(LerIdioma, ValuesAreCutAt1399Characters) {
    QTemporaryDir dir;
    const QByteArray longo(1500, 'a');
    const QString f = gravar(dir, "[Messages]\r\n001=" + longo + "\r\n002=" + QByteArray(1399, 'b') + "\r\n");
    EXPECT_EQ(LerIdioma("Messages", "001", f), QString(1399, u'a'));
    EXPECT_EQ(LerIdioma("Messages", "002", f), QString(1399, u'b'));
}

TEST(LerIdioma, BlanksAndOnePairOfQuotesAreDropped) {
    QTemporaryDir dir;
    const QString f = gravar(dir,
                             "[Forms]\r\n"
                             "001=\"  abc  \"\r\n"
                             "002=  abc  \r\n"
                             "003='x y'\r\n"
                             "004=\"abc\r\n"
                             "005=\"a\"b\"\r\n"
                             "  006  =  v  \r\n"
                             "007=\r\n");
    EXPECT_EQ(LerIdioma("Forms", "001", f), QString("  abc  "));
    EXPECT_EQ(LerIdioma("Forms", "002", f), QString("abc"));
    EXPECT_EQ(LerIdioma("Forms", "003", f), QString("x y"));
    EXPECT_EQ(LerIdioma("Forms", "004", f), QString("\"abc"));  // unmatched quote stays
    EXPECT_EQ(LerIdioma("Forms", "005", f), QString("a\"b"));
    EXPECT_EQ(LerIdioma("Forms", "006", f), QString("v"));
    EXPECT_EQ(LerIdioma("Forms", "007", f), QString());
}

TEST(LerIdioma, ReadsWindows1252Bytes) {
    QTemporaryDir dir;
    // 0x80 is the euro sign; "ção" is e7 e3 6f; LangName is the one key that is not digits.
    const QString f = gravar(dir, "[Language]\r\nLangName=Portugu\xeas\r\n[Others]\r\n000=\x80 \xe7\xe3o\r\n");
    EXPECT_EQ(LerIdioma("Others", "000", f), QString::fromUtf8("€ ção"));
    EXPECT_EQ(LerIdioma("language", "langname", f), QString::fromUtf8("Português"));
}

TEST(LerIdioma, CommaPercentAndSemicolonStayInTheValue) {
    QTemporaryDir dir;
    const QString f = gravar(dir, "[Messages]\r\n016=Taxa de %v, acima de 4%; confirme/013Sim?\r\n");
    const QString v = LerIdioma("Messages", "016", f);
    EXPECT_EQ(v, QString("Taxa de %v, acima de 4%; confirme/013Sim?"));
    // The callers, not the reader, apply the conventions.
    EXPECT_EQ(AplicarQuebras(SubstituirValores(v, "4,5%")), QString("Taxa de 4,5%, acima de 4%; confirme\r\nSim?"));
}

TEST(LerIdioma, NothingIsCached) {
    QTemporaryDir dir;
    const QString f = gravar(dir, "[Messages]\r\n146=Pronto\r\n");
    EXPECT_EQ(LerIdioma("Messages", "146", f), QString("Pronto"));
    gravar(dir, "[Messages]\r\n146=Ready\r\n");
    EXPECT_EQ(LerIdioma("Messages", "146", f), QString("Ready"));
}

TEST(LerIdioma, KeysOfOtherSectionsAndLinesWithoutEqualsAreIgnored) {
    QTemporaryDir dir;
    const QString f = gravar(dir,
                             "146=before any section\r\n"
                             "[Forms]\r\n146=forms\r\n"
                             "[Messages]\r\nnot a pair\r\n; 146=comment\r\n146=messages\r\n"
                             "[Messages]\r\n200=second block\r\n");
    EXPECT_EQ(LerIdioma("Messages", "146", f), QString("messages"));
    EXPECT_EQ(LerIdioma("Forms", "146", f), QString("forms"));
    // A section that appears twice (two branches adding a block) is read as one.
    EXPECT_EQ(LerIdioma("Messages", "200", f), QString("second block"));
}

TEST(Idioma, SubstituirValoresPutsEachValueOnce) {
    EXPECT_EQ(SubstituirValores("de %v para %x", "2.0.7", "2.1.0"), QString("de 2.0.7 para 2.1.0"));
    // A value that happens to hold a placeholder is not expanded again.
    EXPECT_EQ(SubstituirValores("%v e %x", "a%xb", "X"), QString("a%xb e X"));
    EXPECT_EQ(AplicarQuebras("dois/013nomes/013"), QString("dois\r\nnomes\r\n"));
}

namespace {
struct BarraDeTeste : BarraStatus {
    QString painel[2] = {"?", "?"};
    void escrever(int p, const QString& t) override { painel[p] = t; }
};
}  // namespace

TEST(MensagemStatus, EmptyTextShowsTheIdleTextAndTextoStatusEmptiesPaneOne) {
    QTemporaryDir dir;
    gravar(dir, "[Messages]\r\n146=Pronto\r\n", "Default.lng");
    DefinirPasta(dir.path());
    BarraDeTeste barra;
    DefinirBarraStatus(&barra);
    MensagemStatus("");
    EXPECT_EQ(barra.painel[0], QString("Pronto"));
    MensagemStatus("Gravando");
    EXPECT_EQ(barra.painel[0], QString("Gravando"));
    TextoStatus("Registro 1/3");
    EXPECT_EQ(barra.painel[1], QString("Registro 1/3"));
    TextoStatus("");
    EXPECT_EQ(barra.painel[1], QString());
    DefinirBarraStatus(nullptr);
    MensagemStatus("no bar: nothing happens");
}
