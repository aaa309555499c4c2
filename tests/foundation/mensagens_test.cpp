// The error box and log, the sounds and the maker's links.
#include "foundation/ambiente.h"
#include "foundation/configuracao.h"
#include "foundation/mensagens.h"
#include "foundation/relogio.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace trelvanto;

namespace {
class Servicos : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath("Dados");
        QDir(dir.path()).mkpath("Sons");
        DefinirPasta(dir.path());
        ambiente().VersaoAtual = "2.0.7";
        ambiente().SomLigado = Verdadeiro;
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        DefinirRelogio([] { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 31)); });
        DefinirMensagens(&caixas);
        DefinirSom(&som);
        DefinirArquivoConfiguracao(dir.filePath("config.ini"));
    }
    void TearDown() override {
        DefinirMensagens(nullptr);
        DefinirSom(nullptr);
        DefinirRelogio({});
        DefinirAbridorUrl({});
        DefinirArquivoConfiguracao({});
        QLocale::setDefault(QLocale::system());
    }
    QByteArray log() {
        QFile f(dir.filePath("Dados/Erros.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void criarSom(const QString& nome) {
        QFile f(dir.filePath("Sons/" + nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("RIFF");
    }
    QTemporaryDir dir;
    MensagensDeTeste caixas;
    SomDeTeste som;
};
}  // namespace

TEST_F(Servicos, ErrorLogFirstAndSecondEntriesByteForByte) {
    TratarErro(QString::fromUtf8("Erro no Movimento_Click"), QString::fromUtf8("Nenhum registro atual."), 3021);
    // Windows-1252 bytes: á e1, ã e3, ú fa, ç e7; the month in the user's language.
    const QByteArray primeira =
        "***** NAO APAGUE AS LINHAS ABAIXO *****\r\n"
        "\r\n"
        "05-mar\xe7o-2024  14:07\r\n"
        "Usu\xe1rio: \r\n"
        "Programa: Trelvanto\r\n"
        "Rotina: Erro no Movimento_Click\r\n"
        "Vers\xe3o 2.0.7\r\n"
        "Erro n\xfamero:  3021\r\n"
        "Descri\xe7\xe3o: Nenhum registro atual.\r\n"
        "\r\n";
    EXPECT_EQ(log(), primeira);

    DefinirRelogio([] { return QDateTime(QDate(2024, 12, 31), QTime(9, 5)); });
    TratarErro("Erro ao ordenar registros", QString::fromUtf8("Divisão por zero"), -5);
    const QByteArray segunda =
        "31-dezembro-2024  09:05\r\n"
        "Usu\xe1rio: \r\n"
        "Programa: Trelvanto\r\n"
        "Rotina: Erro ao ordenar registros\r\n"
        "Vers\xe3o 2.0.7\r\n"
        "Erro n\xfamero: -5\r\n"
        "Descri\xe7\xe3o: Divis\xe3o por zero\r\n"
        "\r\n";
    EXPECT_EQ(log(), primeira + segunda);
}

TEST_F(Servicos, ErrorBoxTextTitleIconAndSound) {
    criarSom("somerro.wav");
    TratarErro("Rotina X", "Falha", 3021);
    TratarErro("Rotina Y", "Outra", -7);
    ASSERT_EQ(caixas.mostradas.size(), 2u);
    const auto& c = caixas.mostradas[0];
    EXPECT_EQ(c.texto, QString::fromUtf8("Erro no Programa Trelvanto\r"
                                         "Anote os dados abaixo e informe ao desenvolvedor :\r"
                                         "\r"
                                         "Rotina em que houve o erro: Rotina X\r"
                                         "Versão 2.0.7\r"
                                         "Erro número: 3021\r"
                                         "Descrição: Falha"));
    EXPECT_EQ(c.titulo, QString("Tratamento de Erros"));
    EXPECT_EQ(c.icone, Icone::Critico);
    EXPECT_EQ(c.botoes, Botoes::Ok);
    EXPECT_TRUE(caixas.mostradas[1].texto.contains(QString::fromUtf8("\rErro número: -7\r")));
    EXPECT_EQ(som.tocados, (std::vector<int>{1, 1}));
}

TEST_F(Servicos, UnwritableLogLosesTheEntryButTheBoxStillShows) {
    QDir(dir.path()).rmdir("Dados");
    TratarErro("Rotina", "Falha", 1);
    EXPECT_FALSE(QFile::exists(dir.filePath("Dados/Erros.txt")));
    EXPECT_EQ(caixas.mostradas.size(), 1u);
}

TEST_F(Servicos, SoundsPlayOnlyWhenSwitchedOnAndTheFileExists) {
    criarSom("somerro.wav");
    criarSom("Mouseclick.wav");
    ambiente().SomLigado = Falso;
    TocarSom(1);
    EXPECT_TRUE(som.tocados.empty());
    ambiente().SomLigado = Verdadeiro;
    TocarSom(1);
    TocarSom(8);
    TocarSom(2);  // no file
    TocarSom(7);  // no sound 7
    EXPECT_EQ(som.tocados, (std::vector<int>{1, 8}));
}

TEST_F(Servicos, OnlyWebAndMailAddressesAreOpened) {
    std::vector<QUrl> abertos;
    DefinirAbridorUrl([&](const QUrl& u) {
        abertos.push_back(u);
        return true;
    });
    EXPECT_TRUE(AbrirUrl(QUrl("https://www.trelvanto.example/")));
    EXPECT_TRUE(AbrirUrl(QUrl("http://www.trelvanto.example/x")));
    EXPECT_TRUE(AbrirUrl(QUrl("mailto:a@b.example")));
    for (const char* u : {"file:///etc/passwd", "ftp://x.example/", "javascript:alert(1)", "/usr/bin/xterm",
                          "smb://host/share", "http:///nohost"})
        EXPECT_FALSE(AbrirUrl(QUrl(u))) << u;
    EXPECT_EQ(abertos.size(), 3u);

    abertos.clear();
    AbrirSite();
    EnviarEmail();
    ASSERT_EQ(abertos.size(), 2u);
    EXPECT_EQ(abertos[0].scheme(), QString("https"));
    EXPECT_EQ(abertos[1].toString(), QString("mailto:suporte@trelvanto.example?Subject=Trelvanto"));

    // Settings a user (or something else) changed: a bare host is taken as a web address,
    // anything that is not one opens nothing.
    abertos.clear();
    GravarConfiguracao("Fabricante", "Site", "www.outro.example");
    AbrirSite();
    GravarConfiguracao("Fabricante", "Site", "file:///etc/passwd");
    AbrirSite();
    GravarConfiguracao("Fabricante", "Email", "a@b.example?cc=c@d.example");
    EnviarEmail();
    GravarConfiguracao("Fabricante", "Email", "contato@outro.example");
    EnviarEmail();
    ASSERT_EQ(abertos.size(), 2u);
    EXPECT_EQ(abertos[0].toString(), QString("http://www.outro.example"));
    EXPECT_EQ(abertos[1].toString(), QString("mailto:contato@outro.example?Subject=Trelvanto"));
}

// A desktop with no mail program or browser opens nothing: the user reads the address instead
// of a click that does nothing.
TEST_F(Servicos, WithoutAProgramForTheAddressTheBoxTellsIt) {
    DefinirAbridorUrl([](const QUrl&) { return false; });
    EnviarEmail();
    AbrirSite();
    ASSERT_EQ(caixas.mostradas.size(), 2u);
    EXPECT_TRUE(caixas.mostradas[0].texto.contains("suporte@trelvanto.example")) << caixas.mostradas[0].texto.toStdString();
    EXPECT_FALSE(caixas.mostradas[0].texto.contains("Subject"));
    EXPECT_EQ(caixas.mostradas[0].icone, Icone::Informacao);
    EXPECT_TRUE(caixas.mostradas[1].texto.contains("https://")) << caixas.mostradas[1].texto.toStdString();
    // An opened address says nothing more.
    caixas.mostradas.clear();
    DefinirAbridorUrl([](const QUrl&) { return true; });
    EnviarEmail();
    AbrirSite();
    EXPECT_TRUE(caixas.mostradas.empty());
}

TEST_F(Servicos, SettingsKeepTheirTextsAndReadEveryFlagForm) {
    GravarConfiguracao("Usuario", "SomNoPrograma", "True");
    GravarConfiguracao("Usuario", "Atualizacao", "-1");
    GravarConfiguracao("Mascara", "Cor", "Azul, claro; 100%");
    EXPECT_EQ(LerConfiguracao("Usuario", "SomNoPrograma"), QString("True"));
    EXPECT_EQ(LerConfiguracao("Mascara", "Cor"), QString("Azul, claro; 100%"));
    EXPECT_EQ(LerConfiguracao("Usuario", "NumeroDica", "0"), QString("0"));
    EXPECT_TRUE(LerFlagConfiguracao("Usuario", "SomNoPrograma", false));
    EXPECT_TRUE(LerFlagConfiguracao("Usuario", "Atualizacao", false));
    EXPECT_TRUE(LerFlagConfiguracao("Usuario", "DicaSetada", true));  // missing: the default
    EXPECT_FALSE(LerFlagConfiguracao("Usuario", "Ausente", false));
    // Several values written at once land beside the others, each as given.
    GravarConfiguracoes("Posicao", {{"MainLeft", "-120"}, {"MainWidth", "15360"}});
    EXPECT_EQ(LerConfiguracao("Posicao", "MainLeft"), QString("-120"));
    EXPECT_EQ(LerConfiguracao("Posicao", "MainWidth"), QString("15360"));
    EXPECT_EQ(LerConfiguracao("Usuario", "SomNoPrograma"), QString("True"));
    EXPECT_TRUE(ExisteConfiguracao("Usuario", "Atualizacao"));
    EXPECT_FALSE(ExisteConfiguracao("Usuario", "Ausente"));
    bool reconhecido = false;
    for (const char* s : {"True", "true", "-1", "1", "2"}) {
        EXPECT_TRUE(TextoComoFlag(s, &reconhecido)) << s;
        EXPECT_TRUE(reconhecido) << s;
    }
    EXPECT_FALSE(TextoComoFlag("False", &reconhecido));
    EXPECT_TRUE(reconhecido);
    for (const char* s : {"0", "", "sim", "abc"}) EXPECT_FALSE(TextoComoFlag(s)) << s;
    TextoComoFlag("sim", &reconhecido);
    EXPECT_FALSE(reconhecido);
}
