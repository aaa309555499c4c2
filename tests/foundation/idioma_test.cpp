#include "foundation/ambiente.h"
#include "foundation/idioma.h"
#include "foundation/mensagens.h"
#include "foundation/texto1252.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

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

// Parsed once, read again when the file's size or time changes: an edit shows at once.
TEST(LerIdioma, AnEditShowsAtTheNextLookup) {
    QTemporaryDir dir;
    const QString f = gravar(dir, "[Messages]\r\n146=Pronto\r\n");
    EXPECT_EQ(LerIdioma("Messages", "146", f), QString("Pronto"));
    gravar(dir, "[Messages]\r\n146=Ready\r\n");
    EXPECT_EQ(LerIdioma("Messages", "146", f), QString("Ready"));
    // The same size: the time tells.
    gravar(dir, "[Messages]\r\n146=Livre\r\n");
    QFile arquivo(f);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadWrite));
    ASSERT_TRUE(arquivo.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    arquivo.close();
    EXPECT_EQ(LerIdioma("Messages", "146", f), QString("Livre"));
    QFile::remove(f);
    EXPECT_EQ(LerIdioma("Messages", "146", f), QString());
}

// A very long line is cut like any value, and costs one parse, not one per lookup (a 10 MB
// line made every lookup decode the whole file again: over a minute of start-up).
TEST(LerIdioma, LongLinesDoNotSlowTheLookups) {
    QTemporaryDir dir;
    QFile fonte(qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + "/resources/Default.lng");
    ASSERT_TRUE(fonte.open(QIODevice::ReadOnly));
    QByteArray bytes = fonte.readAll();
    bytes += "[Notas]\r\n900=" + QByteArray(1 << 20, 'm') + "\r\n901=" + QByteArray(10 << 20, 'd') + "\r\n";
    const QString f = gravar(dir, bytes, "Default.lng");
    QElapsedTimer relogio;
    relogio.start();
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(LerIdioma("Menu", QString("%1").arg((i % 40) * 2, 3, 10, QChar('0')), f).isEmpty(), false);
        if (i % 100 == 0) {
            EXPECT_EQ(LerIdioma("Notas", "901", f), QString(1399, u'd'));
        }
    }
    EXPECT_EQ(LerIdioma("Notas", "900", f), QString(1399, u'm'));
    EXPECT_LT(relogio.elapsed(), 3000);
}

namespace {
QString fonteDefault() { return qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + "/resources/Default.lng"; }

// section -> keys of a language file, in file order
std::vector<std::pair<QString, QString>> chavesDe(const QString& arquivo) {
    QFile in(arquivo);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    std::vector<std::pair<QString, QString>> r;
    QString secao;
    for (const QString& linha : DeWindows1252(in.readAll()).split("\r\n")) {
        if (linha.startsWith('[')) secao = linha.mid(1, linha.indexOf(']') - 1);
        else if (linha.contains('=')) r.push_back({secao, linha.left(linha.indexOf('='))});
    }
    return r;
}
}  // namespace

// The program's own Portuguese texts are the shipped file's, key for key.
TEST(LerIdioma, TheBuiltInTextsAreTheShippedFile) {
    const auto chaves = chavesDe(fonteDefault());
    ASSERT_GT(chaves.size(), 300u);
    for (const auto& [secao, chave] : chaves)
        EXPECT_EQ(TextoEmbutido(secao, chave), LerIdioma(secao, chave, fonteDefault()))
            << secao.toStdString() << "/" << chave.toStdString();
    EXPECT_TRUE(IdiomaCompleto(fonteDefault()));
    EXPECT_TRUE(IdiomaCompleto(qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + "/resources/Language/English.lng"));
}

// The file in use missing, empty, garbage or short of keys: every text it lacks comes from the
// built-in Portuguese file, what it has still wins, and the user is told once at start-up. A
// file that is not in use (a choice of the options dialog) still answers only for itself.
TEST(LerIdioma, ADamagedFileInUseFallsBackToTheBuiltInTexts) {
    std::string lixo(5000, '\0');
    for (std::size_t i = 0; i < lixo.size(); ++i) lixo[i] = static_cast<char>((i * 7919 + 13) % 256);
    struct Caso {
        const char* nome;
        std::optional<QByteArray> conteudo;  // none: no file
    };
    const Caso casos[] = {
        {"missing", std::nullopt},
        {"empty", QByteArray()},
        {"garbage", QByteArray::fromStdString(lixo)},
        {"short of keys", QByteArray("[Messages]\r\n146=Livre\r\n[Menu]\r\n000=&Arquivo\r\n")},
    };
    MensagensDeTeste caixas;
    DefinirMensagens(&caixas);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir dir;
        if (c.conteudo) gravar(dir, *c.conteudo, "Default.lng");
        DefinirPasta(dir.path());
        for (const auto& [secao, chave] : {std::pair{"Menu", "002"}, {"Forms", "184"}, {"Buttons", "016"}, {"Messages", "024"}}) {
            const QString esperado = LerIdioma(secao, chave, fonteDefault());
            EXPECT_FALSE(esperado.isEmpty());
            EXPECT_EQ(LerIdioma(secao, chave), esperado) << secao << "/" << chave;
        }
        if (std::string(c.nome) == "short of keys") {
            EXPECT_EQ(LerIdioma("Messages", "146"), QString("Livre"));
            EXPECT_EQ(LerIdioma("Menu", "000"), QString("&Arquivo"));
        }
        EXPECT_FALSE(IdiomaCompleto(ambiente().ArquivoIdioma));
        // Another file answers for itself only.
        const QString outro = gravar(dir, "[Language]\r\nLangName=Outro\r\n", "Outro.lng");
        EXPECT_EQ(LerIdioma("Forms", "184", outro), QString());
        caixas.mostradas.clear();
        EXPECT_FALSE(VerificarIdioma());
        ASSERT_EQ(caixas.mostradas.size(), 1u);
        EXPECT_EQ(caixas.mostradas[0].texto, AplicarQuebras(LerIdioma("Messages", "916", fonteDefault())));
        EXPECT_EQ(caixas.mostradas[0].titulo, LerIdioma("Messages", "918", fonteDefault()));
    }
    // A sound file: nothing to tell.
    QTemporaryDir dir;
    QFile::copy(fonteDefault(), dir.filePath("Default.lng"));
    DefinirPasta(dir.path());
    caixas.mostradas.clear();
    EXPECT_TRUE(VerificarIdioma());
    EXPECT_TRUE(caixas.mostradas.empty());
    DefinirMensagens(nullptr);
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
