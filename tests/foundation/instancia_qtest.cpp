// Single instance: a second copy (a separate process) brings the first to the front, and
// a lock left by a killed copy does not block the next start.
#include "foundation/instancia.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocalSocket>
#include <QMainWindow>
#include <QProcess>
#include <QtTest>

#include <unistd.h>

using namespace trelvanto;

class TesteInstancia : public QObject {
    Q_OBJECT
    // Names of our own, so a running Trelvanto on this machine is never touched.
    QString nome(const char* caso) const {
        return QStringLiteral("TrelvantoTeste-%1-%2").arg(QCoreApplication::applicationPid()).arg(caso);
    }

private slots:
    void segundaCopiaAtivaAPrimeira() {
        QMainWindow principal;
        principal.resize(640, 480);
        principal.show();
        principal.showMinimized();
        QTRY_VERIFY(principal.windowState() & Qt::WindowMinimized);

        ControleInstancia primeira(nome("ativar"));
        QVERIFY(primeira.Iniciar());
        QSignalSpy ativada(&primeira, &ControleInstancia::Ativada);

        QProcess segunda;
        segunda.start(QStringLiteral(AUXILIAR), {nome("ativar"), QStringLiteral("ativar")});
        QVERIFY(segunda.waitForStarted(5000));
        QTRY_COMPARE_WITH_TIMEOUT(ativada.size(), 1, 10000);
        if (segunda.state() != QProcess::NotRunning) QVERIFY(segunda.waitForFinished(10000));
        QCOMPARE(segunda.exitStatus(), QProcess::NormalExit);
        QCOMPARE(segunda.exitCode(), 0);
        QVERIFY(!(principal.windowState() & Qt::WindowMinimized));  // restored
        QVERIFY(principal.isVisible());
        QCOMPARE(principal.size(), QSize(640, 480));  // its size untouched
    }

    void soAMensagemFixaEAceita() {
        ControleInstancia primeira(nome("mensagem"));
        QVERIFY(primeira.Iniciar());
        QSignalSpy ativada(&primeira, &ControleInstancia::Ativada);
        for (const QByteArray& m : {QByteArray("hello\n"), QByteArray("activate now\n"), QByteArray("activate"),
                                    QByteArray(200, 'a'), QByteArray("activate\nactivate\n")}) {
            QLocalSocket s;
            s.connectToServer(primeira.NomeServidor());
            QVERIFY(s.waitForConnected(2000));
            s.write(m);
            s.flush();
            QTest::qWait(50);
            s.disconnectFromServer();
        }
        QTest::qWait(100);
        QCOMPARE(ativada.size(), 0);
    }

    void travaDeCopiaMortaNaoBloqueia() {
        QProcess dona;
        dona.start(QStringLiteral(AUXILIAR), {nome("morta"), QStringLiteral("segurar")});
        QVERIFY(dona.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(dona.canReadLine() || dona.state() == QProcess::NotRunning, 10000);
        QCOMPARE(dona.readLine().trimmed(), QByteArray("pronto"));

        {
            ControleInstancia outra(nome("morta"));
            QVERIFY(!outra.Iniciar());  // a live first copy holds it
        }

        dona.kill();  // SIGKILL: no chance to remove its lock or its socket
        if (dona.state() != QProcess::NotRunning) QVERIFY(dona.waitForFinished(5000));
        QCOMPARE(dona.exitStatus(), QProcess::CrashExit);
        ControleInstancia nova(nome("morta"));
        QVERIFY(QFileInfo::exists(nova.ArquivoTrava()));
        QVERIFY(nova.Iniciar());
        QLocalSocket s;
        s.connectToServer(nova.NomeServidor());
        QVERIFY(s.waitForConnected(2000));  // listening where the dead copy's socket was
    }

    void pastaDoUsuario() {
        const QFileInfo pasta(PastaPrivada());
        QVERIFY(pasta.isDir());
        QCOMPARE(pasta.ownerId(), uint(::getuid()));
        ControleInstancia i(nome("pasta"));
        QVERIFY(i.ArquivoTrava().startsWith(pasta.absoluteFilePath()) || i.ArquivoTrava().startsWith(PastaPrivada()));
        QVERIFY(!AtivarInstancia(nome("ninguem"), 500));  // no first copy: nothing answers
    }
};

QTEST_MAIN(TesteInstancia)
#include "instancia_qtest.moc"
