// Widget tests of the foundation: numeric boxes, focus helpers, the navigation row, the
// help window, closing the windows, the message box and the pause.
#include "foundation/ajuda.h"
#include "foundation/ambiente.h"
#include "foundation/edicao.h"
#include "foundation/espera.h"
#include "foundation/formularios.h"
#include "foundation/idioma.h"
#include "foundation/mensagens.h"
#include "foundation/movimento.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

using namespace trelvanto;

namespace {
class Janela : public QWidget {
public:
    explicit Janela(const QString& nome, QWidget* pai = nullptr) : QWidget(pai) { setObjectName(nome); }
    int fechamentos = 0;

protected:
    void closeEvent(QCloseEvent* e) override {
        ++fechamentos;
        e->accept();
    }
};
}  // namespace

class TesteWidgets : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        QApplication::setQuitOnLastWindowClosed(false);
    }
    void cleanup() {
        DefinirAbridorUrl({});
        DefinirMensagens(nullptr);
    }

    void caixaNumericaAoDigitar() {
        MensagensDeTeste caixas;
        DefinirMensagens(&caixas);
        QWidget w;
        auto* e = new QLineEdit(&w);
        ConfigurarCaixaNumero(e, true, 2);
        w.show();
        e->setFocus();
        QTest::keyClicks(e, "12.5");
        QCOMPARE(e->text(), QString("12,5"));  // the point became the user's comma
        QTest::keyClicks(e, "78");
        QCOMPARE(e->text(), QString("12,57"));  // the third decimal was refused
        QTest::keyClicks(e, "a+ ");
        QCOMPARE(e->text(), QString("12,57"));
        e->setCursorPosition(0);
        QTest::keyClick(e, '-');
        QCOMPARE(e->text(), QString("-12,57"));
        e->setCursorPosition(0);
        QTest::keyClick(e, '3');  // before the minus
        QCOMPARE(e->text(), QString("-12,57"));
        QTest::keyClick(e, Qt::Key_End);
        QTest::keyClick(e, Qt::Key_Backspace);
        QCOMPARE(e->text(), QString("-12,5"));
        e->selectAll();
        QTest::keyClick(e, '.');
        QCOMPARE(e->text(), QString(","));
        // Every key refused above was told, never dropped without a word.
        QCOMPARE(int(caixas.mostradas.size()), 5);  // the third decimal, "a", "+", " ", 3 before the minus
    }

    // A key or a paste a number box cannot take is refused in words that name the box (by the
    // caption its window gives it) and say why; the box keeps its text, so "2,5" in a whole-number
    // box never becomes 25 nor "30.5" 305, and a minus is never dropped to leave a positive number.
    void caixaRecusaEmPalavras() {
        MensagensDeTeste caixas;
        DefinirMensagens(&caixas);
        QWidget w;
        auto* qde = new QLineEdit(&w);
        qde->setObjectName(QStringLiteral("Qde"));
        auto* vao = new QLineEdit(&w);
        vao->setObjectName(QStringLiteral("Vao"));
        ConfigurarCaixaNumero(qde, false, 0);
        ConfigurarCaixaNumero(vao, false, 2);
        DefinirLegendasCaixas(&w, [](const QString& nome) {
            return nome == QLatin1String("Qde") ? QStringLiteral("Quantidade") : QString();
        });
        vao->setAccessibleName(QStringLiteral("Comprimento"));
        w.show();
        struct Caso {
            QLineEdit* caixa;
            const char* digitado;
            const char* fica;
            int chave;  // Messages key of the refusal
            const char* valor;
        };
        const Caso casos[] = {
            {qde, "2,5", "25", 5201, "2,"},   // the 5 still goes in: the comma was refused, in words
            {qde, "-4", "4", 5200, nullptr},
            {vao, "30.55", "30,55", 0, nullptr},  // the point is the user's comma: read as meant
            {vao, "-300", "300", 5200, nullptr},
            {vao, "1,234", "1,23", 5202, nullptr},
            {vao, "7x", "7", 5203, "x"},
        };
        for (const Caso& c : casos) {
            caixas.mostradas.clear();
            c.caixa->clear();
            c.caixa->setFocus();
            QTest::keyClicks(c.caixa, QString::fromLatin1(c.digitado));
            QCOMPARE(c.caixa->text(), QString::fromLatin1(c.fica));
            if (c.chave == 0) {
                QVERIFY(caixas.mostradas.empty());
                continue;
            }
            QCOMPARE(int(caixas.mostradas.size()), 1);
            const QString nome = c.caixa == qde ? QStringLiteral("Quantidade") : QStringLiteral("Comprimento");
            QString esperado = TextoMensagem(c.chave);
            QVERIFY2(esperado.contains(QStringLiteral("%v")), qPrintable(esperado));
            QVERIFY2(caixas.mostradas[0].texto.startsWith(nome), qPrintable(caixas.mostradas[0].texto));
            if (c.valor) QVERIFY2(caixas.mostradas[0].texto.contains(QString::fromLatin1(c.valor)), qPrintable(caixas.mostradas[0].texto));
            QCOMPARE(caixas.mostradas[0].titulo, TextoMensagem(5205));
        }
        // A paste the box cannot take keeps the text and says so, naming the box.
        caixas.mostradas.clear();
        vao->setText(QStringLiteral("12"));
        vao->setFocus();
        vao->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("12abc"));
        if (QApplication::clipboard()->text() == QStringLiteral("12abc")) {
            QTest::keyClick(vao, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(vao->text(), QStringLiteral("12"));
            QCOMPARE(int(caixas.mostradas.size()), 1);
            QVERIFY(caixas.mostradas[0].texto.startsWith(QStringLiteral("Comprimento")));
            QVERIFY(caixas.mostradas[0].texto.contains(QStringLiteral("12abc")));
        }
        // What the program itself puts in a box (a computed total) is no user's input to refuse.
        caixas.mostradas.clear();
        vao->setText(QStringLiteral("-4"));
        QVERIFY(caixas.mostradas.empty());
    }

    void comboNumerico() {
        MensagensDeTeste caixas;
        DefinirMensagens(&caixas);
        QWidget w;
        auto* c = new QComboBox(&w);
        c->addItems({"10", "12,5"});
        ConfigurarCaixaNumero(c, false, 1);
        w.show();
        c->setFocus();
        c->lineEdit()->clear();
        QTest::keyClicks(c, "6.35");
        QCOMPARE(c->currentText(), QString("6,3"));
        c->lineEdit()->clear();
        c->lineEdit()->insert("1.250,5");
        QCOMPARE(c->currentText(), QString());
    }

    void colarNaoMudaONumero() {
        MensagensDeTeste caixas;
        DefinirMensagens(&caixas);
        QWidget w;
        auto* e = new QLineEdit(&w);
        ConfigurarCaixaNumero(e, false, 2);
        w.show();
        e->setFocus();
        // Whatever way text comes in, it must leave one number: otherwise it is refused.
        for (const char* colado : {"1.250,5", "abc", "1,255", "-3"}) {
            e->setText("12");
            e->setCursorPosition(2);
            QApplication::clipboard()->setText(QString::fromLatin1(colado));
            if (QApplication::clipboard()->text() == QString::fromLatin1(colado)) e->paste();
            e->insert(QString::fromLatin1(colado));  // the path of a paste or a drop
            QCOMPARE(e->text(), QString("12"));
        }
        e->clear();
        e->insert("7,25");
        QCOMPARE(e->text(), QString("7,25"));
    }

    // After a message box the box a check refused gets the focus with its text selected, even
    // when its window is not yet active again and no focus event reaches the box: typing 8
    // into b2 holding 10 gives 8.
    void caixaRecusadaVoltaSelecionada() {
        QWidget w;
        auto* b1 = new QLineEdit(QStringLiteral("30"), &w);
        auto* b2 = new QLineEdit(QStringLiteral("10"), &w);
        auto* l = new QVBoxLayout(&w);
        l->addWidget(b1);
        l->addWidget(b2);
        ConfigurarCaixaNumero(b1, false, 2);
        ConfigurarCaixaNumero(b2, false, 2);
        w.show();
        b1->setFocus();
        // The message box stands for another active window.
        QWidget caixa;
        caixa.show();
        QApplication::setActiveWindow(&caixa);
        QVERIFY(QTest::qWaitForWindowActive(&caixa));
        FocarParaCorrigir(b2);
        QCOMPARE(b2->selectedText(), QStringLiteral("10"));
        caixa.hide();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(b2));
        QTest::keyClicks(b2, QStringLiteral("8"));
        QCOMPARE(b2->text(), QStringLiteral("8"));
    }

    void enterPassaAoProximoControle() {
        QWidget w;
        auto* a = new QLineEdit(&w);
        auto* b = new QLineEdit(&w);
        auto* l = new QVBoxLayout(&w);
        l->addWidget(a);
        l->addWidget(b);
        ConfigurarCaixaNumero(a, false, 2);
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        a->setFocus();
        QTRY_VERIFY(a->hasFocus());
        QTest::keyClick(a, Qt::Key_Return);
        QTRY_VERIFY(b->hasFocus());
        // EnterTab by itself, as a key-down handler calls it; other keys do nothing.
        EnterTab(65);
        QVERIFY(b->hasFocus());
        EnterTab(TeclaEnter);
        QTRY_VERIFY(a->hasFocus());
        // SelecionarTexto selects the text of the focused box; SelecionarAoFocar on focus.
        a->setText("123,4");
        a->deselect();
        SelecionarTexto();
        QCOMPARE(a->selectedText(), QString("123,4"));
        b->setText("9");
        b->deselect();
        EnterTab(TeclaEnter);
        QTRY_VERIFY(b->hasFocus());
        QCOMPARE(b->selectedText(), QString("9"));  // a Tab focus selects all anyway
    }

    void linhaDeNavegacao() {
        QWidget form;
        form.resize(6000, 2000);
        auto* ancora = new QFrame(&form);
        Movimento mov(&form);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(mov.Botao(i)->objectName(), QString("Movimento(%1)").arg(i));
            mov.Botao(i)->resize(10, 30);
        }
        form.show();
        for (int largura : {4000, 4002}) {
            ancora->setGeometry(800, 300, largura, 500);
            PosicionaMovimento(&form, ancora, true);
            const int esquerdas[2][4] = {{800, 1800, 2800, 3800}, {800, 1800, 2801, 3801}};
            for (int i = 0; i < 4; ++i) {
                QCOMPARE(mov.Botao(i)->geometry(), QRect(esquerdas[largura == 4002][i], 800, 1000, 30));
                QVERIFY(mov.Botao(i)->isVisible());
            }
        }
        PosicionaMovimento(&form, ancora, false);
        for (int i = 0; i < 4; ++i) QVERIFY(mov.Botao(i)->isHidden());
        MostrarMovimento(&form, true);
        for (int i = 0; i < 4; ++i) QVERIFY(mov.Botao(i)->isVisible());

        // An anchor inside a frame of the form: the row still sits right under it.
        auto* painel = new QFrame(&form);
        painel->setGeometry(100, 50, 5000, 1500);
        auto* interna = new QFrame(painel);
        interna->setGeometry(20, 30, 400, 100);
        PosicionaMovimento(&form, interna, true);
        QCOMPARE(mov.Botao(1)->geometry(), QRect(220, 180, 100, 30));

        // A form without the buttons is left alone.
        QWidget outro;
        PosicionaMovimento(&outro, ancora, true);
        MostrarMovimento(&outro, false);

        QSignalSpy clicados(&mov, &Movimento::Clicado);
        mov.Botao(2)->click();
        QCOMPARE(clicados.size(), 1);
        QCOMPARE(clicados.at(0).at(0).toInt(), 2);

        auto ligados = [&] {
            QString s;
            for (int i = 0; i < 4; ++i) s += mov.Botao(i)->isEnabled() ? '1' : '0';
            return s;
        };
        mov.Habilitar(1, 1);
        QCOMPARE(ligados(), QString("0000"));
        mov.Habilitar(1, 5);
        QCOMPARE(ligados(), QString("0011"));
        mov.Habilitar(5, 5);
        QCOMPARE(ligados(), QString("1100"));
        mov.Habilitar(3, 5);
        QCOMPARE(ligados(), QString("1111"));
    }

    void janelaDeAjuda() {
        DefinirPasta(qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + "/resources");
        QWidget dono;
        dono.show();
        MostrarAjuda(&dono, 0);
        QVERIFY(JanelaAjuda() && JanelaAjuda()->isVisible());
        QCOMPARE(NavegadorAjuda()->source().fileName(), QString("index.html"));
        QVERIFY(NavegadorAjuda()->toPlainText().contains(QString::fromUtf8("Conteúdo")));
        MostrarAjuda(&dono, 2);
        QCOMPARE(NavegadorAjuda()->source().fileName(), QString("indice.html"));
        MostrarAjuda(&dono, 10002);
        QCOMPARE(NavegadorAjuda()->source().fileName(), QString("secao.html"));

        // F1 on a control takes the context id of the control or of its nearest parent.
        auto* grupo = new QWidget(&dono);
        auto* caixa = new QLineEdit(grupo);
        DefinirContextoAjuda(grupo, AjudaViga);
        QCOMPARE(ContextoAjuda(caixa), 10003);
        AjudaDoControle(caixa);
        QCOMPARE(NavegadorAjuda()->source().fileName(), QString("viga.html"));

        // Links between pages are followed; web links go to the desktop, others nowhere.
        std::vector<QUrl> abertos;
        DefinirAbridorUrl([&](const QUrl& u) {
            abertos.push_back(u);
            return true;
        });
        emit NavegadorAjuda()->anchorClicked(QUrl("etapas.html"));
        QCOMPARE(NavegadorAjuda()->source().fileName(), QString("etapas.html"));
        emit NavegadorAjuda()->anchorClicked(QUrl("https://www.trelvanto.example/"));
        emit NavegadorAjuda()->anchorClicked(QUrl("ftp://x.example/"));
        QCOMPARE(abertos.size(), size_t(1));
        QCOMPARE(NavegadorAjuda()->source().fileName(), QString("etapas.html"));

        // A missing help folder: the window says so and the program goes on.
        QTemporaryDir vazio;
        DefinirPasta(vazio.path());
        MostrarAjuda(&dono, 10002);
        QVERIFY(NavegadorAjuda()->toPlainText().contains(QString::fromUtf8("não foi encontrado")));
        JanelaAjuda()->close();
    }

    void fecharFormularios() {
        auto* a = new Janela("Direto");
        auto* b = new Janela("Ferragem");
        auto* capa = new Janela("Capa");
        auto* sep = new QSplitter(capa);
        sep->setObjectName("Sep");
        sep->addWidget(new QLabel("passos"));
        auto* tramo = new Janela("Tramo");
        sep->addWidget(tramo);
        QMainWindow principal;
        principal.setObjectName("Principal");
        auto* area = new QMdiArea;
        principal.setCentralWidget(area);
        auto* filha = new Janela("SaidaTabela");
        area->addSubWindow(filha);
        for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(b), static_cast<QWidget*>(capa)}) w->show();
        principal.show();

        FecharFormularios("Ferragem");
        QVERIFY(!a->isVisible());
        QVERIFY(b->isVisible());  // the one named stays
        QVERIFY(!capa->isVisible());
        QVERIFY(!principal.isVisible());
        QCOMPARE(filha->fechamentos, 1);
        // The hosted step window was let go before the panel closed, and closed on its own.
        QVERIFY(tramo->parent() == nullptr);
        QCOMPARE(tramo->fechamentos, 1);
        QCOMPARE(sep->count(), 1);

        FecharFormularios();
        QVERIFY(!b->isVisible());
        for (QWidget* w : QApplication::topLevelWidgets()) QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        delete a;
        delete b;
        delete capa;
        delete tramo;
    }

    void caixaRealSeparaLinhasPorCR() {
        QString lido;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            lido = box->text();
            box->accept();
        });
        MostrarMensagem("linha 1\rlinha 2\r\nlinha 3", "titulo");
        QCOMPARE(lido, QString("linha 1\nlinha 2\nlinha 3"));
    }

    void caixaRealComPadraoNaoRespondeNaoAoEnter() {
        bool padraoNao = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            padraoNao = box->defaultButton() && box->defaultButton() == box->button(QMessageBox::No);
            QTest::keyClick(box, Qt::Key_Return);
        });
        const Resposta r = MostrarMensagem("Excluir?", "titulo", Botoes::SimNao, Icone::Pergunta, Resposta::Nao);
        QVERIFY(padraoNao);
        QCOMPARE(r, Resposta::Nao);
    }

    void esperaDeixaOsEventosCorrerem() {
        bool rodou = false;
        QTimer::singleShot(10, [&] { rodou = true; });
        QElapsedTimer t;
        t.start();
        Espera(0.1);
        QVERIFY(rodou);
        QVERIFY(t.elapsed() >= 100);
        Espera(0);
        Espera(-1);
    }
};

QTEST_MAIN(TesteWidgets)
#include "widgets_qtest.moc"
