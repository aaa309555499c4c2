// The build's installer step: a fresh program folder gets the blank database, so the first
// start opens the main window without a question; a file already there is never replaced, and
// a database that goes missing later still brings the start-up's questions.
#include "foundation/ambiente.h"
#include "foundation/banco/banco.h"
#include "foundation/mensagens.h"
#include "platform/db/database.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace trelvanto;

namespace {

int Instalar(const QString& arquivo) {
    QProcess p;
    p.start(QStringLiteral(BANCO_INICIAL), {arquivo});
    if (!p.waitForFinished(60000)) return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QByteArray Ler(const QString& arquivo) {
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class BancoInicial : public ::testing::Test {
protected:
    void SetUp() override {
        DefinirMensagens(&caixas);
        ambiente().SomLigado = Falso;
    }
    void TearDown() override { DefinirMensagens(nullptr); }
    MensagensDeTeste caixas;
    QTemporaryDir dir;
};

}  // namespace

TEST_F(BancoInicial, UmaPastaNovaRecebeOBancoEmBrancoEAbreSemPergunta) {
    const QString arquivo = dir.filePath(QStringLiteral("app/Dados/Vedad.mdb"));  // no Dados folder yet
    ASSERT_EQ(Instalar(arquivo), 0);
    ASSERT_TRUE(QFile::exists(arquivo));
    caixas.respostas = {Resposta::Nao, Resposta::Nao};
    EXPECT_EQ(VerificarBancoDados(arquivo), 0);
    EXPECT_TRUE(caixas.mostradas.empty());
    // The seed rows are those of a database the start-up makes: the twelve bar diameters.
    db::Database d = db::DBEngine::OpenDatabase(arquivo.toStdString());
    db::Recordset r = d.OpenRecordset("SELECT COUNT(*) AS n FROM Ferragem");
    EXPECT_EQ(r.Fields("n").AsLong(), 12);
}

TEST_F(BancoInicial, UmArquivoExistenteNuncaESubstituido) {
    // A user's database, and a file that is no database at all: both stay byte for byte.
    const QString usado = dir.filePath(QStringLiteral("Usado.mdb"));
    ASSERT_EQ(Instalar(usado), 0);
    {
        db::Database d = db::DBEngine::OpenDatabase(usado.toStdString());
        d.Execute("INSERT INTO Cliente (Nome) VALUES ('Construtora Alfa')");
    }
    const QString lixo = dir.filePath(QStringLiteral("Lixo.mdb"));
    {
        QFile f(lixo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("isto não é um banco de dados");
    }
    for (const QString& arquivo : {usado, lixo}) {
        const QByteArray antes = Ler(arquivo);
        EXPECT_EQ(Instalar(arquivo), 0);
        EXPECT_EQ(Ler(arquivo), antes);
    }
}

TEST_F(BancoInicial, OProgramaConstruidoTemSeuBanco) {
    const QString pasta = qEnvironmentVariable("TRELVANTO_APP_DIR");
    ASSERT_FALSE(pasta.isEmpty());
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("Dados/Vedad.mdb"));
    ASSERT_TRUE(QFile::exists(arquivo));
    // Checked on a copy: the verification must not touch the program folder.
    const QString copia = dir.filePath(QStringLiteral("Vedad.mdb"));
    ASSERT_TRUE(QFile::copy(arquivo, copia));
    EXPECT_EQ(VerificarBancoDados(copia), 0);
    EXPECT_TRUE(caixas.mostradas.empty());
}

TEST_F(BancoInicial, UmBancoQueSomeDepoisAindaPergunta) {
    const QString arquivo = dir.filePath(QStringLiteral("Dados/Vedad.mdb"));
    ASSERT_EQ(Instalar(arquivo), 0);
    ASSERT_TRUE(QFile::remove(arquivo));
    caixas.respostas = {Resposta::Nao};
    EXPECT_EQ(VerificarBancoDados(arquivo), 3024);
    ASSERT_EQ(caixas.mostradas.size(), 1u);
    EXPECT_EQ(caixas.mostradas[0].titulo, QStringLiteral("Banco de Dados Inexistente"));
    EXPECT_FALSE(QFile::exists(arquivo));
}
