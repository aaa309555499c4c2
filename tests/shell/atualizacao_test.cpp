// The update check against a real FTP server on 127.0.0.1 (pyftpdlib, started here on a free
// port): a newer version offered with its notes, the same and an older one not offered, a
// missing file, a refused connection, a server that accepts and stays silent, a named account
// whose password never leaves the check; the reading of the update file's blocks; and the
// update dialog `Atualiza`.
#include "apoio.h"

#include "foundation/ambiente.h"
#include "foundation/configuracao.h"
#include "foundation/idioma.h"
#include "foundation/mensagens.h"
#include "shell/atualiza.h"
#include "shell/atualizacao.h"
#include "shell/estado.h"
#include "shell/versao.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace trelvanto;

namespace {

void Escrever(const QString& caminho, const QByteArray& conteudo) {
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

QByteArray Ler(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A test peer from servidor_ftp.py; it ends with this object (its standard input closes).
class Par {
public:
    explicit Par(const QStringList& argumentos) {
        p_.setProgram(QStringLiteral("/usr/bin/python3"));
        p_.setArguments(QStringList{qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + QStringLiteral("/tests/shell/servidor_ftp.py")} +
                        argumentos);
        p_.start();
        if (!p_.waitForStarted(5000)) return;
        QElapsedTimer t;
        t.start();
        while (!p_.canReadLine() && t.elapsed() < 10000) p_.waitForReadyRead(200);
        porta_ = QString::fromLatin1(p_.readLine()).trimmed().toInt();
    }
    ~Par() {
        p_.closeWriteChannel();
        p_.terminate();
        if (!p_.waitForFinished(2000)) {
            p_.kill();
            p_.waitForFinished(1000);
        }
    }
    int porta() const { return porta_; }

private:
    QProcess p_;
    int porta_ = 0;
};

// A seven-header update file: the version before the first header, note A between headers 2
// and 3, note B between 3 and 4, note C between 5 and 6.
QByteArray Arquivo(const QByteArray& versao) {
    return "  " + versao + "  \r\nlinha que nao conta\r\n[1]\r\nbloco 2\r\n[2]\r\nNota A\r\n[3]\r\nNota B\r\nsegunda linha de B\r\n"
           "[4]\r\nbloco 5\r\n[5]\r\nNota C <b>negrito?</b>\r\n[6]\r\nbloco 7\r\n[7]\r\ndepois do ultimo\r\n";
}

struct Cenario {
    QTemporaryDir dir;
    QString raiz() const { return dir.path() + QStringLiteral("/servidor"); }
    QString pastaApp() const { return dir.path() + QStringLiteral("/app/"); }
    QString local() const { return pastaApp() + QStringLiteral("Updates/Atualizacao.txt"); }
    Cenario() {
        QDir().mkpath(raiz() + QStringLiteral("/trelvanto"));
        QDir().mkpath(pastaApp() + QStringLiteral("Updates"));
    }
    ConfiguracaoAtualizacao config(int porta) const {
        ConfiguracaoAtualizacao c;
        c.servidor = QStringLiteral("127.0.0.1");
        c.porta = porta;
        c.pastaLocal = pastaApp() + QStringLiteral("Updates");
        c.esperaConexaoMs = 2000;
        c.esperaTotalMs = 4000;
        return c;
    }
};

int PortaRecusada() {
    QTcpServer s;
    s.listen(QHostAddress::LocalHost);
    const int p = s.serverPort();
    s.close();  // nothing listens there any more
    return p;
}

}  // namespace

class TesteAtualizacao : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void versoesOferecidas_data();
    void versoesOferecidas();
    void falhasNuncaLidas_data();
    void falhasNuncaLidas();
    void servidorMudoDesisteNoTempo();
    void segundaVerificacaoDizOProprioResultado();
    void contaComSenha();
    void blocosDoArquivo_data();
    void blocosDoArquivo();
    void dialogoAtualiza();
    void entradaNaoTravaEOfereceAVersao();
};

void TesteAtualizacao::initTestCase() {
    QVERIFY2(QFileInfo(QStringLiteral("/usr/bin/python3")).isExecutable(), "python3-pyftpdlib is needed");
    DefinirPasta(qEnvironmentVariable("TRELVANTO_APP_DIR"));
}

void TesteAtualizacao::versoesOferecidas_data() {
    QTest::addColumn<QString>("versao");
    QTest::addColumn<bool>("oferecida");
    // The running version is 2.0.9; versions compare number by number.
    QTest::newRow("mais nova 2.0.10") << "2.0.10" << true;
    QTest::newRow("mais nova 3.0") << "3.0" << true;
    QTest::newRow("mesma") << "2.0.9" << false;
    QTest::newRow("mais velha") << "2.0.8" << false;
    QTest::newRow("nao e versao") << "nova!" << false;
}

void TesteAtualizacao::versoesOferecidas() {
    QFETCH(QString, versao);
    QFETCH(bool, oferecida);
    Cenario s;
    Escrever(s.raiz() + QStringLiteral("/trelvanto/Atualizacao.txt"), Arquivo(versao.toUtf8()));
    Par ftp({QStringLiteral("ftp"), s.raiz()});
    QVERIFY(ftp.porta() > 0);
    EstadoAtualizacao a;
    QString erro;
    VerificarAtualizacao(s.config(ftp.porta()), a, &erro);
    QVERIFY2(!a.ErroInternet, qPrintable(erro));
    QCOMPARE(a.VersaoNova, versao);
    QCOMPARE(VersaoMaisNova(a.VersaoNova, QStringLiteral("2.0.9")), oferecida);
    QCOMPARE(a.NotaAtualizacao[0], QStringLiteral("Nota A\r\n"));
    QCOMPARE(a.NotaAtualizacao[1], QStringLiteral("Nota B\r\nsegunda linha de B\r\n"));
    QCOMPARE(a.NotaAtualizacao[2], QStringLiteral("Nota C <b>negrito?</b>\r\n"));
    QCOMPARE(Ler(s.local()), Arquivo(versao.toUtf8()));  // the whole file, in place
}

void TesteAtualizacao::falhasNuncaLidas_data() {
    QTest::addColumn<QString>("caso");
    QTest::newRow("arquivo ausente") << "ausente";
    QTest::newRow("conexao recusada") << "recusada";
    QTest::newRow("pasta Updates ausente") << "semPasta";
    QTest::newRow("servidor invalido") << "servidorInvalido";
}

void TesteAtualizacao::falhasNuncaLidas() {
    QFETCH(QString, caso);
    Cenario s;
    // A copy left by an earlier check names a newer version: a failed check must not read it.
    const QByteArray antigo = Arquivo("9.9.9");
    Escrever(s.local(), antigo);
    Par ftp({QStringLiteral("ftp"), s.raiz()});  // serves no Atualizacao.txt
    ConfiguracaoAtualizacao c = s.config(ftp.porta());
    if (caso == QLatin1String("recusada")) c.porta = PortaRecusada();
    if (caso == QLatin1String("semPasta")) c.pastaLocal = s.pastaApp() + QStringLiteral("NaoExiste");
    if (caso == QLatin1String("servidorInvalido")) c.servidor = QStringLiteral("127.0.0.1/outro@host");
    EstadoAtualizacao a;
    a.VersaoNova = QStringLiteral("velha");
    a.NotaAtualizacao[0] = QStringLiteral("velha");
    QString erro;
    QElapsedTimer t;
    t.start();
    VerificarAtualizacao(c, a, &erro);
    QVERIFY(a.ErroInternet);
    QVERIFY(!erro.isEmpty());
    QVERIFY(a.VersaoNova.isEmpty());
    QVERIFY(a.NotaAtualizacao[0].isEmpty());
    QCOMPARE(Ler(s.local()), antigo);  // the old copy is neither read nor damaged
    QCOMPARE(QDir(s.pastaApp() + QStringLiteral("Updates")).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Atualizacao.txt")});  // no half file left beside it
    QVERIFY(t.elapsed() < 4000);
}

void TesteAtualizacao::servidorMudoDesisteNoTempo() {
    Cenario s;
    Par mudo({QStringLiteral("mudo")});
    QVERIFY(mudo.porta() > 0);
    ConfiguracaoAtualizacao c = s.config(mudo.porta());
    EstadoAtualizacao a;
    QString erro;
    QElapsedTimer t;
    t.start();
    VerificarAtualizacao(c, a, &erro);
    const qint64 ms = t.elapsed();
    QVERIFY(a.ErroInternet);
    QVERIFY2(erro.contains(QStringLiteral("não respondeu a tempo")), qPrintable(erro));
    QVERIFY2(ms >= 1500 && ms < c.esperaTotalMs + 1500, qPrintable(QString::number(ms)));
    QVERIFY(!QFileInfo::exists(s.local()));
}

void TesteAtualizacao::segundaVerificacaoDizOProprioResultado() {
    Cenario s;
    Par ftp({QStringLiteral("ftp"), s.raiz()});
    EstadoAtualizacao a;
    VerificarAtualizacao(s.config(ftp.porta()), a);
    QVERIFY(a.ErroInternet);
    Escrever(s.raiz() + QStringLiteral("/trelvanto/Atualizacao.txt"), Arquivo("2.1.0"));
    VerificarAtualizacao(s.config(ftp.porta()), a);
    QVERIFY(!a.ErroInternet);
    QCOMPARE(a.VersaoNova, QStringLiteral("2.1.0"));
}

void TesteAtualizacao::contaComSenha() {
    // The program's own check: server, port and account from the settings, the password from
    // an owner-only file beside them. The password is full of characters a URL would misread.
    Cenario s;
    const QByteArray senha = "s3:cr@t/#%?x";
    Escrever(s.raiz() + QStringLiteral("/trelvanto/Atualizacao.txt"), Arquivo("2.5.0"));
    Par ftp({QStringLiteral("ftp"), s.raiz(), QStringLiteral("engenheiro"), QString::fromLatin1(senha)});
    DefinirPasta(s.pastaApp());
    const QString ini = s.dir.path() + QStringLiteral("/config/Trelvanto.ini");
    QDir().mkpath(QFileInfo(ini).absolutePath());
    DefinirArquivoConfiguracao(ini);
    GravarConfiguracao("Atualizacao", "Servidor", "127.0.0.1");
    GravarConfiguracao("Atualizacao", "Porta", QString::number(ftp.porta()));
    GravarConfiguracao("Atualizacao", "Usuario", "engenheiro");
    GravarConfiguracao("Atualizacao", "EsperaConexao", "2");
    GravarConfiguracao("Atualizacao", "EsperaTotal", "4");
    QCOMPARE(ArquivoSenhaFtp(), s.dir.path() + QStringLiteral("/config/ftp-senha"));
    contexto() = ContextoShell{};

    // No password file: the check fails without asking the server.
    VerificarAtualizacao();
    QVERIFY(contexto().atualizacao.ErroInternet);

    // A password file that others may read is refused, not used.
    Escrever(ArquivoSenhaFtp(), senha + "\n");
    QFile::setPermissions(ArquivoSenhaFtp(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    QString erro;
    QVERIFY(LerSenhaFtp(&erro).isEmpty());
    QVERIFY(erro.contains(QStringLiteral("outros usuários")));
    VerificarAtualizacao();
    QVERIFY(contexto().atualizacao.ErroInternet);

    // Owner-only: the check logs in and reads the file.
    QFile::setPermissions(ArquivoSenhaFtp(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(LerSenhaFtp(nullptr), senha);
    VerificarAtualizacao();
    QVERIFY(!contexto().atualizacao.ErroInternet);
    QCOMPARE(contexto().atualizacao.VersaoNova, QStringLiteral("2.5.0"));

    // A wrong password is a failed check whose reason names no password.
    ConfiguracaoAtualizacao c = ConfiguracaoDoPrograma();
    c.usuario = QStringLiteral("engenheiro");
    c.senha = "errada-" + senha;
    EstadoAtualizacao a;
    VerificarAtualizacao(c, a, &erro);
    QVERIFY(a.ErroInternet);
    QVERIFY(!erro.contains(QString::fromLatin1(senha)));
    // The program wrote the password nowhere: not in its settings, not in the error log.
    QVERIFY(!Ler(ini).contains(senha));
    QVERIFY(!Ler(s.pastaApp() + QStringLiteral("Dados/Erros.txt")).contains(senha));
    DefinirArquivoConfiguracao({});
    DefinirPasta(qEnvironmentVariable("TRELVANTO_APP_DIR"));
}

void TesteAtualizacao::blocosDoArquivo_data() {
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<int>("contagem");
    QTest::addColumn<int>("bloco");
    QTest::addColumn<QString>("texto");
    const QByteArray sete = Arquivo("2.0.8");
    QTest::newRow("contagem de sete cabecalhos") << sete << 6 << 1 << "  2.0.8  \r\nlinha que nao conta\r\n";
    QTest::newRow("depois do ultimo nunca aparece") << sete << 6 << 8 << "";
    QTest::newRow("bloco abaixo de 1") << sete << 6 << 0 << "";
    QTest::newRow("dois cabecalhos seguidos") << QByteArray("a\n[1]\n[2]\nb\n[3]\n") << 2 << 2 << "";
    QTest::newRow("so espacos nao e vazio") << QByteArray("a\n[1]\n   \n[2]\n") << 1 << 2 << "   \r\n";
    QTest::newRow("espaco antes de [ e linha comum") << QByteArray("a\n [x]\n[1]\n") << 0 << 1 << "a\r\n [x]\r\n";
    QTest::newRow("sem cabecalho") << QByteArray("a\nb\n") << -1 << 1 << "";
    QTest::newRow("fim de linha do Windows-1252") << QByteArray("Vers\xe3o\r\n[1]\r\n") << 0 << 1
                                                 << QStringLiteral("Versão\r\n");
}

void TesteAtualizacao::blocosDoArquivo() {
    QFETCH(QByteArray, conteudo);
    QFETCH(int, contagem);
    QFETCH(int, bloco);
    QFETCH(QString, texto);
    QTemporaryDir d;
    const QString arquivo = d.filePath(QStringLiteral("Atualizacao.txt"));
    QCOMPARE(ContarBlocosAtualizacao(arquivo), 0);  // not there yet
    QCOMPARE(LerBlocoAtualizacao(arquivo, 1), QString());
    Escrever(arquivo, conteudo);
    QCOMPARE(ContarBlocosAtualizacao(arquivo), contagem);
    QCOMPARE(LerBlocoAtualizacao(arquivo, bloco), texto);
}

void TesteAtualizacao::dialogoAtualiza() {
    QTemporaryDir d;
    const QString pasta = d.path() + QStringLiteral("/app/");
    QDir().mkpath(pasta);
    QFile::copy(qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + QStringLiteral("/resources/Default.lng"),
                pasta + QStringLiteral("Default.lng"));
    DefinirPasta(pasta);
    DefinirArquivoConfiguracao(d.filePath(QStringLiteral("Trelvanto.ini")));
    ambiente().VersaoAtual = QStringLiteral("2.0.9");
    contexto() = ContextoShell{};
    EstadoAtualizacao& a = contexto().atualizacao;
    a.VersaoNova = QStringLiteral("2.0.10");
    a.NotaAtualizacao[0] = QStringLiteral("Nota A\r\n");
    a.NotaAtualizacao[1] = QStringLiteral("linha 1\r\nlinha 2\r\n");
    a.NotaAtualizacao[2] = QStringLiteral("<a href=\"file:///etc/passwd\">clique</a>\r\n");

    {
        // Opened while the start-up check is off: the box starts cleared, and declining
        // stores "0" again.
        GravarConfiguracao("Usuario", "Atualizacao", "False");
        Atualiza dlg;
        QVERIFY(!dlg.Checar()->isChecked());
        const QString t = dlg.TextoA()->toPlainText();
        QVERIFY(t.startsWith(QStringLiteral("Versão em uso: 2.0.9 - nova versão: 2.0.10\n")));
        QVERIFY(t.contains(QStringLiteral("Novidades da versão: Nota A\n")));
        QVERIFY(t.contains(QStringLiteral("linha 1\nlinha 2\n")));  // a note keeps its lines
        // A link from the server is text, never a link.
        QVERIFY(t.endsWith(QStringLiteral("Observações: <a href=\"file:///etc/passwd\">clique</a>\n")));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Nova versão disponível"));
        dlg.show();
#ifdef TRELVANTO_ARTEFATOS
        QDir().mkpath(QStringLiteral(TRELVANTO_ARTEFATOS));
        dlg.grab().save(QStringLiteral(TRELVANTO_ARTEFATOS "/atualiza.png"));
#endif
        a.AtualizarAoSair = Verdadeiro;
        dlg.findChild<QPushButton*>(QStringLiteral("Comando(1)"))->click();
        QCOMPARE(a.AtualizarAoSair, Falso);
        QCOMPARE(LerConfiguracao("Usuario", "Atualizacao"), QStringLiteral("0"));
    }
    {
        // Accepting with the box checked.
        Atualiza dlg;
        dlg.Checar()->setChecked(true);
        dlg.show();
        dlg.findChild<QPushButton*>(QStringLiteral("Comando(0)"))->click();
        QCOMPARE(a.AtualizarAoSair, Verdadeiro);
        QCOMPARE(LerConfiguracao("Usuario", "Atualizacao"), QStringLiteral("-1"));
    }
    {
        // The close box keeps the answer as it was but stores the switch; Esc does nothing.
        Atualiza dlg;
        QVERIFY(dlg.Checar()->isChecked());  // "-1" reads as on
        dlg.show();
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QVERIFY(dlg.isVisible());
        dlg.Checar()->setChecked(false);
        dlg.close();
        QCOMPARE(a.AtualizarAoSair, Verdadeiro);
        QCOMPARE(LerConfiguracao("Usuario", "Atualizacao"), QStringLiteral("0"));
    }
    DefinirArquivoConfiguracao({});
}

void TesteAtualizacao::entradaNaoTravaEOfereceAVersao() {
    // The program's start-up with the check switched on: a silent server costs no more than
    // the time-outs and is reported; a newer version on a real server opens the dialog.
    Cenario s;
    Escrever(s.raiz() + QStringLiteral("/trelvanto/Atualizacao.txt"), Arquivo("2.1.0"));
    Par mudo({QStringLiteral("mudo")});
    Par ftp({QStringLiteral("ftp"), s.raiz()});
    for (const bool silencioso : {true, false}) {
        teste::AmbienteDeTeste amb;
        QDir().mkpath(amb.pasta() + QStringLiteral("Updates"));
        GravarConfiguracao("Usuario", "Atualizacao", "True");
        GravarConfiguracao("Usuario", "DicaSetada", "0");
        GravarConfiguracao("Atualizacao", "Servidor", "127.0.0.1");
        GravarConfiguracao("Atualizacao", "Porta", QString::number(silencioso ? mudo.porta() : ftp.porta()));
        GravarConfiguracao("Atualizacao", "EsperaConexao", "1");
        GravarConfiguracao("Atualizacao", "EsperaTotal", "2");
        PecasPrograma pecas;
        pecas.modulos = teste::ModulosDeTeste();
        pecas.modulos.VerificarAtualizacao = [] { VerificarAtualizacao(); };
        pecas.modulos.Atualiza = &MostrarAtualiza;
        pecas.banco = std::make_unique<teste::BancoDeTeste>();
        pecas.cad = std::make_unique<teste::CadDeTeste>();
        pecas.instancia = std::make_unique<teste::InstanciaDeTeste>();
        pecas.versao = QStringLiteral("2.0.9");
        pecas.espera = [](double) {};
        QString notas;
        QTimer vigia;
        vigia.setInterval(20);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<Atualiza*>(QApplication::activeModalWidget())) {
                vigia.stop();
                notas = d->TextoA()->toPlainText();
                d->findChild<QPushButton*>(QStringLiteral("Comando(0)"))->click();
            }
        });
        vigia.start();
        QElapsedTimer t;
        t.start();
        Programa p(std::move(pecas));
        QCOMPARE(p.Iniciar(), -1);  // the program goes on either way
        QVERIFY2(t.elapsed() < 6000, qPrintable(QString::number(t.elapsed())));
        if (silencioso) {
            QCOMPARE(amb.mensagens.mostradas.size(), size_t(1));
            QCOMPARE(amb.mensagens.mostradas[0].titulo, LerIdioma(QStringLiteral("Internet"), QStringLiteral("030")));
            QVERIFY(notas.isEmpty());
            QCOMPARE(contexto().atualizacao.AtualizarAoSair, Falso);
        } else {
            QCOMPARE(amb.mensagens.mostradas.size(), size_t(0));
            QVERIFY(notas.contains(QStringLiteral("nova versão: 2.1.0")));
            QCOMPARE(contexto().atualizacao.AtualizarAoSair, Verdadeiro);
            QVERIFY(p.JanelaPrincipal()->isVisible());  // accepted at start-up: the program still runs
        }
    }
}

QTEST_MAIN(TesteAtualizacao)
#include "atualizacao_test.moc"
