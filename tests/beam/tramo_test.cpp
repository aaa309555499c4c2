// The beam editor driven offscreen as a user drives it: buttons, typed keys, the wheel,
// drags, double clicks and the load menu, over a program folder of its own.
#include "beam/arranjos.h"
#include "beam/tramo.h"
#include "foundation/ambiente.h"
#include "foundation/banco/esquema.h"
#include "foundation/numeros.h"
#include "foundation/configuracao.h"
#include "foundation/idioma.h"
#include "foundation/imagens/ftpicture.h"
#include "foundation/imagens/pictureclip.h"
#include "foundation/mensagens.h"
#include "platform/cad/cad.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

using namespace trelvanto;

namespace {

void CopiarPasta(const QString& de, const QString& para) {
    QDir().mkpath(para);
    for (const QString& nome : QDir(de).entryList(QDir::Files)) QFile::copy(de + u'/' + nome, para + u'/' + nome);
}

QString Fonte() { return qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + QStringLiteral("/resources"); }

// What the window asked of the program around it.
struct Registro {
    Flag esforcos = Verdadeiro, dimensionada = Verdadeiro;
    std::int16_t selecionada = 99;
    std::vector<int> menus;
};

void Mover(QWidget* w, QPoint p = {2, 2}) {
    QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void Roda(QWidget* w, int delta) {
    const QPointF p(2, 2);
    QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// The control Tab moves to: the next one in the focus chain that takes Tab and is shown.
QWidget* ProximoTab(QWidget* w) {
    for (QWidget* p = w->nextInFocusChain(); p && p != w; p = p->nextInFocusChain())
        if ((p->focusPolicy() & Qt::TabFocus) && p->isVisible() && p->isEnabled()) return p;
    return nullptr;
}

void Digitar(QLineEdit* caixa, const QString& texto) {
    caixa->setFocus();
    caixa->selectAll();
    QTest::keyClick(caixa, Qt::Key_Backspace);
    QTest::keyClicks(caixa, texto);
}

}  // namespace

class TramoTeste : public QObject {
    Q_OBJECT

    QTemporaryDir pasta_;
    MensagensDeTeste mensagens_;
    Registro reg_;
    std::unique_ptr<Tramo> t_;

    ServicosTramo Servicos() {
        ServicosTramo s;
        s.TwipsPorPixel = 15;
        s.EsforcosCalculados = &reg_.esforcos;
        s.VigaDimensionada = &reg_.dimensionada;
        s.SelecionarCarga = [this](std::int16_t k) { reg_.selecionada = k; };
        s.MenuCarga = [this](int id, const QPoint&) { reg_.menus.push_back(id); };
        s.Ferragem = [] {
            return std::vector<LinhaBitola>{{5, 0.154, 0}, {6.3, 0.245, 0}, {8, 0.395, 0}, {10, 0.617, 0}};
        };
        return s;
    }
    QImage Celula(const char* arquivo, int cols, int rows, int indice) {
        PictureClip p;
        p.setCols(static_cast<std::int16_t>(cols));
        p.setRows(static_cast<std::int16_t>(rows));
        p.CarregarPicture(Caminho(Pasta::Imagens, QLatin1String(arquivo)));
        return p.graphiccell(static_cast<std::int16_t>(indice));
    }
    void Vao(const QString& cm) { Digitar(t_->TextoCompr, cm); }

private slots:
    void initTestCase() {
        const QString raiz = pasta_.path();
        QFile::copy(Fonte() + QStringLiteral("/Default.lng"), raiz + QStringLiteral("/Default.lng"));
        CopiarPasta(Fonte() + QStringLiteral("/imagens"), raiz + QStringLiteral("/imagens"));
        QDir().mkpath(raiz + QStringLiteral("/Dados"));
        DefinirPasta(raiz);
        DefinirArquivoConfiguracao(raiz + QStringLiteral("/config.ini"));
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        DefinirMensagens(&mensagens_);
        ambiente().SomLigado = Falso;
    }
    void cleanupTestCase() { DefinirMensagens(nullptr); }

    void init() {
        reg_ = {};
        t_ = std::make_unique<Tramo>(Servicos());
        t_->AoCarregar();
        // The beam pages are locked while works are browsed; these tests edit one beam.
        t_->EstaDimensionando(true);
        t_->show();
        t_->Pasta->setCurrentIndex(1);
        QVERIFY(QTest::qWaitForWindowExposed(t_.get()));
    }
    void cleanup() { t_.reset(); }

    void carrega() {
        QCOMPARE(t_->Pasta->count(), 6);
        QCOMPARE(t_->Pasta->tabText(4), LerIdioma(QStringLiteral("Forms"), QStringLiteral("006")));
        QCOMPARE(t_->Pasta->tabText(5), LerIdioma(QStringLiteral("Forms"), QStringLiteral("005")));
        QCOMPARE(t_->Comando[0]->text(), t_->Comando[3]->text());
        QCOMPARE(t_->ComboImagem->count(), 12);
        QCOMPARE(t_->TabelaBitolas().size(), 5u);
        QCOMPARE(t_->TabelaBitolas()[2].Bitola, 6.3);
        QCOMPARE(t_->Combo[5]->count(), 4);
        QVERIFY(t_->CadDiagramas != 0 && t_->CadSecao != 0);
        QVERIFY(t_->CheckEsq->isChecked());
        for (FTPicture* p : {t_->Laje[0], t_->Laje[1], t_->Parede, t_->CargaPontual[0], t_->CargaPontual[1]})
            QVERIFY(p->isHidden());
        // Shape 1 shows b1, b2, h1, h2, h3; shape 11 b1 and b2.
        t_->MostraImagem(1);
        QVERIFY(!t_->TextoB[1]->isHidden() && t_->TextoB[2]->isHidden() && !t_->TextoH[2]->isHidden());
        t_->MostraImagem(11);
        QVERIFY(!t_->TextoB[1]->isHidden() && t_->TextoH[0]->isHidden());
        // The navigation buttons share the tab control's width in quarters.
        const int l = t_->Pasta->width();
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(t_->Movimento[i]->x(), t_->Pasta->x() + l * i / 4);
            QCOMPARE(t_->Movimento[i]->y(), t_->Pasta->y() + t_->Pasta->height());
        }
    }

    // Each of the eleven arrangements at each end, stepped with that end's button: the boxes
    // and figures shown, the beam's end in the picture, and the slab cell with the other end
    // at arrangement 0 (a corbel).
    void onzeArranjosEmCadaPonta() {
        struct Linha { const char* bche; int cel; int fig; bool ch; int esq, dir; int lajeEsq, lajeDir; };
        const Linha t[11] = {
            {"1110", 0, 0, true, 30, 24, 2, 2},  {"1111", 1, 0, true, 30, 24, 2, 2},
            {"1110", 0, 1, false, 30, 24, 2, 2}, {"1111", 1, 1, false, 30, 24, 2, 2},
            {"1110", 0, 2, true, 30, 24, 2, 2},  {"1111", 1, 2, true, 30, 24, 2, 2},
            {"0110", 2, 1, false, 14, 40, 3, 1}, {"0111", 3, 1, false, 14, 40, 3, 1},
            {"0110", 2, 0, true, 14, 40, 3, 1},  {"0111", 3, 0, true, 14, 40, 3, 1},
            {"0000", 4, 1, false, 14, 40, 3, 1},
        };
        for (int lado = 0; lado < 2; ++lado) {
            auto& consolo = lado == 0 ? t_->TextoConsEsq : t_->TextoConsDir;
            auto& viga = lado == 0 ? t_->TextoVigaEsq : t_->TextoVigaDir;
            FTPicture* figura = lado == 0 ? t_->ConsoleEsquerdo : t_->ConsoleDireito;
            FTPicture* figViga = lado == 0 ? t_->VigaEsquerda : t_->VigaDireita;
            FTPicture* pilar = lado == 0 ? t_->PilarE : t_->PilarD;
            for (int a = 0; a < 11; ++a) {
                if (a > 0) t_->Comando[6 + lado]->click();
                const QString oque = QStringLiteral("lado %1 arranjo %2").arg(lado).arg(a);
                QVERIFY2(t_->documento().Arranjo(static_cast<Lado>(lado)) == a, qPrintable(oque));
                for (int c = 0; c < 4; ++c) QVERIFY2(consolo[c]->isHidden() == (t[a].bche[c] == '0'), qPrintable(oque));
                QVERIFY(!consolo[4]->isHidden() && !consolo[5]->isHidden());
                QVERIFY2(viga[1]->isHidden() == !t[a].ch && viga[2]->isHidden() == !t[a].ch, qPrintable(oque));
                QVERIFY(!viga[0]->isHidden() && !viga[3]->isHidden());
                const char* folha = lado == 0 ? "ConsoleEsquerdo.gif" : "ConsoleDireito.gif";
                QVERIFY2(figura->Picture() == Celula(folha, 5, 1, t[a].cel), qPrintable(oque));
                QVERIFY2(figViga->Picture() == Celula(lado == 0 ? "VigaEsquerda.gif" : "VigaDireita.gif", 3, 1, t[a].fig),
                         qPrintable(oque));
                QVERIFY2(pilar->Picture() == Celula(lado == 0 ? "ApoioEsquerdo.gif" : "ApoioDireito.gif", 11, 1, a),
                         qPrintable(oque));
                QCOMPARE((lado == 0 ? t_->documento().viga().ApoioEsq : t_->documento().viga().ApoioDir), t[a].fig);
                if (lado == 0) QCOMPARE(t_->cena().XVigaEsq, 2220.0 + 15 * t[a].esq);
                else QCOMPARE(t_->cena().XVigaDir, 7620.0 + 15 * t[a].dir);
                QCOMPARE(t_->cena().CelulaLaje, lado == 0 ? t[a].lajeEsq : t[a].lajeDir);
                QCOMPARE((lado == 0 ? t_->AconsoleE : t_->AconsoleD)->text(), QString::number(a));
            }
            t_->Comando[6 + lado]->click();  // 10 wraps to 0
            QCOMPARE(t_->documento().Arranjo(static_cast<Lado>(lado)), 0);
        }
    }

    // The slab and wall pictures of every pair of ends: corbel/column-like 1, corbel/corbel 2,
    // column-like/column-like 0, column-like/corbel 3.
    void lajeEParedeDeCadaPar() {
        t_->Comando[0]->click();
        t_->Comando[1]->click();
        QImage lajes[4], paredes[4];
        for (int c = 0; c < 4; ++c) {
            lajes[c] = Celula("Laje.gif", 1, 5, c);
            paredes[c] = Celula("Parede.gif", 1, 4, c);
        }
        for (int esq = 0; esq < 11; ++esq)
            for (int dir = 0; dir < 11; ++dir) {
                t_->documento().DefinirArranjo(Lado::Esq, esq);
                t_->documento().DefinirArranjo(Lado::Dir, dir);
                t_->MudaApoios();
                const int cel = esq <= 5 ? (dir >= 6 ? 1 : 2) : (dir >= 6 ? 0 : 3);
                QVERIFY2(t_->Laje[0]->Picture() == lajes[cel] && t_->Parede->Picture() == paredes[cel],
                         qPrintable(QStringLiteral("%1/%2").arg(esq).arg(dir)));
            }
    }

    // The wheel steps the armed end only, and a change clears the results.
    void rodaArmadaEDesarmada() {
        QGroupBox* g = t_->Grupo[3];
        Roda(g, -120);
        QCOMPARE(t_->documento().Arranjo(Lado::Esq), 0);  // nothing armed
        Mover(t_->PilarE);
        QCOMPARE(t_->RodaArmada(), 0);
        // Toward the user: the next arrangement. (A synthesized wheel event is not passed on
        // to the parent as a real one is, so it goes to the frame itself.)
        Roda(g, -120);
        QCOMPARE(t_->documento().Arranjo(Lado::Esq), 1);
        QCOMPARE(reg_.esforcos, Falso);
        QCOMPARE(reg_.dimensionada, Falso);
        Roda(g, 120);
        Roda(g, 120);
        QCOMPARE(t_->documento().Arranjo(Lado::Esq), 10);
        Roda(g, -120);
        QCOMPARE(t_->documento().Arranjo(Lado::Esq), 0);
        Mover(t_->Comando[7]);
        QCOMPARE(t_->RodaArmada(), 1);
        Roda(g, -120);
        QCOMPARE(t_->documento().Arranjo(Lado::Dir), 1);
        QCOMPARE(t_->documento().Arranjo(Lado::Esq), 0);
        Mover(t_->VaoViga);  // the span picture disarms
        QCOMPARE(t_->RodaArmada(), -1);
        Roda(g, -120);
        QCOMPARE(t_->documento().Arranjo(Lado::Dir), 1);
        Mover(t_->PilarD);
        Mover(g, QPoint(5, 5));  // the bare frame disarms too
        QCOMPARE(t_->RodaArmada(), -1);
        // A disabled beam page arms nothing.
        g->setEnabled(false);
        Mover(t_->PilarE);
        QCOMPARE(t_->RodaArmada(), -1);
        g->setEnabled(true);
        // A double click on a support steps it and clears the results as well.
        reg_.esforcos = reg_.dimensionada = Verdadeiro;
        emit t_->PilarD->DblClick();
        QCOMPARE(t_->documento().Arranjo(Lado::Dir), 2);
        QCOMPARE(reg_.esforcos, Falso);
        QCOMPARE(reg_.dimensionada, Falso);
    }

    void cargasLimitesLinhasETabulacao() {
        for (int i = 0; i < 3; ++i) t_->Comando[0]->click();
        for (int i = 0; i < 2; ++i) t_->Comando[1]->click();
        QCOMPARE(t_->documento().NumeroCargas(), 3);
        QVERIFY(mensagens_.mostradas.empty());
        // Slab 0, slab 1 and the wall stacked upward from the beam's top at 4730 twips.
        QCOMPARE(t_->Laje[0]->y(), qRound(4580 / 15.0));
        QCOMPARE(t_->Laje[1]->y(), qRound(4430 / 15.0));
        QCOMPARE(t_->Parede->y(), qRound(1715 / 15.0));
        Vao(QStringLiteral("450"));
        for (int i = 0; i < 3; ++i) t_->Comando[2]->click();
        QCOMPARE(t_->documento().NumeroCargas(), 5);
        // One row per load, top to bottom in the order added, and the same tab order.
        const int tipos[5] = {0, 1, 2, 3, 4};
        for (int k = 0; k < 5; ++k) QCOMPARE(t_->TextoC[tipos[k]]->y(), qRound((5450 + 400 * k) / 15.0));
        QCOMPARE(t_->TextoCd[3]->y(), t_->TextoC[3]->y());
        std::vector<QWidget*> ordem = {t_->TextoCompr, t_->TextoC[0], t_->TextoC[1], t_->TextoC[2], t_->TextoC[3],
                                       t_->TextoCd[3], t_->TextoC[4], t_->TextoCd[4], t_->EngasteTexto[0]};
        for (std::size_t i = 1; i < ordem.size(); ++i)
            QVERIFY2(ProximoTab(ordem[i - 1]) == ordem[i], qPrintable(ordem[i]->objectName()));

        // The delete buttons: slab 1 before slab 0, the right point load before the left.
        t_->Comando[3]->click();
        QCOMPARE(reg_.selecionada, std::int16_t(-1));
        QVERIFY(t_->Laje[1]->isHidden() && !t_->Laje[0]->isHidden());
        QVERIFY(t_->TextoC[1]->isHidden());
        t_->Comando[5]->click();
        QVERIFY(t_->CargaPontual[1]->isHidden() && !t_->CargaPontual[0]->isHidden());
        // The rows close up.
        QCOMPARE(t_->TextoC[2]->y(), qRound(5850 / 15.0));
        QCOMPARE(t_->TextoC[3]->y(), qRound(6250 / 15.0));
    }

    // The load menu offers each picture's own item; the delete it leads to clears the results.
    void menuDeContexto() {
        t_->Comando[0]->click();
        t_->Comando[0]->click();
        t_->Comando[1]->click();
        Vao(QStringLiteral("450"));
        t_->Comando[2]->click();
        emit t_->Laje[0]->MouseUp(2, 0, 5, 5);
        emit t_->Parede->MouseUp(2, 0, 5, 5);
        emit t_->CargaPontual[0]->MouseUp(2, 0, 2, 5);
        emit t_->Laje[1]->MouseUp(1, 0, 5, 5);  // the left button opens nothing
        QCOMPARE(reg_.menus, (std::vector<int>{370, 375, 380}));
        QCOMPARE(reg_.selecionada, std::int16_t(3));
        reg_.esforcos = reg_.dimensionada = Verdadeiro;
        emit t_->Laje[0]->MouseUp(2, 0, 5, 5);
        t_->ExcluirElemento(reg_.selecionada);  // what command 370 does
        QVERIFY(!t_->documento().CargaAtiva(carga::Laje0));
        QVERIFY(t_->documento().CargaAtiva(carga::Laje1));
        QVERIFY(t_->Laje[0]->isHidden());
        QCOMPARE(reg_.esforcos, Falso);
        QCOMPARE(reg_.dimensionada, Falso);
        // Slab 0 added again stacks above slab 1 and the wall: 4730 - 150 - 2715 - 150.
        t_->Comando[0]->click();
        QCOMPARE(t_->Laje[1]->y(), qRound(4580 / 15.0));
        QCOMPARE(t_->Parede->y(), qRound(1865 / 15.0));
        QCOMPARE(t_->Laje[0]->y(), qRound(1715 / 15.0));
    }

    // 450 cm between supports at arrangements 0 and 0.
    void cargaPontualCasosExatos() {
        Vao(QStringLiteral("450"));
        t_->Comando[2]->click();
        QCOMPARE(t_->TextoCd[3]->text(), QStringLiteral("225,0"));
        QCOMPARE(t_->documento().viga().Cargas[1].Distancia, 225.0);
        QCOMPARE(t_->CargaPontual[0]->x(), qRound(5325 / 15.0));
        t_->Comando[2]->click();
        QCOMPARE(t_->TextoCd[4]->text(), QStringLiteral("112,5"));
        const char* passos[5] = {"112,5", "225,0", "337,5", "450,0", "337,5"};
        for (const char* p : passos) {
            emit t_->CargaPontual[0]->DblClick();
            QCOMPARE(t_->TextoCd[3]->text(), QLatin1String(p));
        }
        QCOMPARE(t_->documento().Distancia(carga::PontualEsq), 337.5);
        // A typed distance beyond the span is held at the beam's end.
        Digitar(t_->TextoCd[3], QStringLiteral("900"));
        QCOMPARE(t_->documento().Distancia(carga::PontualEsq), 450.0);
        QCOMPARE(t_->documento().viga().Cargas[1].Distancia, 450.0);
        QCOMPARE(t_->CargaPontual[0]->x(), qRound(7980 / 15.0));
        QTest::keyClick(t_->TextoCd[3], Qt::Key_Tab);
        QCOMPARE(t_->TextoCd[3]->text(), QStringLiteral("450,0"));
        // A span shortened below a distance: the arrow stays on the beam while the user
        // types, and the load is held at the new end once the span is entered.
        Digitar(t_->TextoCompr, QStringLiteral("20"));
        QCOMPARE(t_->CargaPontual[0]->x(), qRound(7980 / 15.0));
        QCOMPARE(t_->CargaPontual[1]->x(), qRound(2670 / 15.0));
        QCOMPARE(t_->documento().Distancia(carga::PontualEsq), 450.0);
        QTest::keyClick(t_->TextoCompr, Qt::Key_Tab);
        QCOMPARE(t_->documento().Distancia(carga::PontualEsq), 20.0);
        QCOMPARE(t_->documento().Distancia(carga::PontualDir), 20.0);
        QCOMPARE(t_->TextoCd[3]->text(), QStringLiteral("20,0"));
        QCOMPARE(t_->documento().viga().Cargas[2].Distancia, 20.0);
        // Values with either decimal key; an empty box changes nothing; a paste that is not
        // one number is refused.
        Digitar(t_->TextoC[3], QStringLiteral("12.5"));
        QCOMPARE(t_->documento().viga().Cargas[1].Valor, 12.5);
        Digitar(t_->TextoC[3], QStringLiteral("7,25"));
        QCOMPARE(t_->documento().ValorCarga(carga::PontualEsq), 7.25);
        Digitar(t_->TextoC[3], QString());
        QCOMPARE(t_->documento().ValorCarga(carga::PontualEsq), 7.25);
        t_->TextoC[3]->insert(QStringLiteral("1.250,5"));
        QVERIFY(t_->TextoC[3]->text().isEmpty());
    }

    void arrastoNuncaSaiDaViga() {
        Vao(QStringLiteral("450"));
        t_->Comando[2]->click();
        FTPicture* s = t_->CargaPontual[0];
        emit s->MouseDown(1, 0, 3, 10);
        emit s->MouseMove(1, 0, 3 + 20, 10);  // 20 px = 300 twips = 25.4 cm to the right
        QCOMPARE(t_->TextoCd[3]->text(), QStringLiteral("250,4"));
        QCOMPARE(t_->documento().Distancia(carga::PontualEsq), 250.4);
        emit s->MouseMove(1, 0, 3 + 500, 10);
        QCOMPARE(t_->documento().Distancia(carga::PontualEsq), 450.0);
        QCOMPARE(s->x(), qRound(7980 / 15.0));
        emit s->MouseMove(1, 0, 3 - 2000, 10);
        QCOMPARE(t_->documento().Distancia(carga::PontualEsq), 0.0);
        emit s->MouseUp(1, 0, 3, 10);
        emit s->MouseMove(0, 0, 50, 10);  // no button: no drag
        QCOMPARE(t_->documento().Distancia(carga::PontualEsq), 0.0);
        // The right-hand load measures from the right end.
        t_->Comando[2]->click();
        emit t_->CargaPontual[1]->DblClick();
        emit t_->CargaPontual[1]->DblClick();
        QCOMPARE(t_->TextoCd[4]->text(), QStringLiteral("225,0"));
    }

    void copiaDasMedidas() {
        for (int i = 0; i < 6; ++i) t_->Comando[7]->click();  // right end column-like: no corbel b
        QVERIFY(t_->TextoConsDir[0]->isHidden());
        Digitar(t_->TextoConsEsq[0], QStringLiteral("20"));
        QCOMPARE(t_->documento().viga().CEb, 20.0);
        QCOMPARE(t_->documento().viga().AEb, 20.0);
        QCOMPARE(t_->documento().viga().ADb, 20.0);
        QCOMPARE(t_->documento().viga().CDb, 0.0);
        QVERIFY(t_->TextoConsDir[0]->text().isEmpty());
        // e of the left corbel presets a of both beam ends and the right corbel's e.
        t_->Comando[6]->click();  // left 1: e shown
        t_->Comando[7]->click();  // right 7: e shown
        Digitar(t_->TextoConsEsq[3], QStringLiteral("15"));
        QCOMPARE(t_->documento().viga().AEa, 15.0);
        QCOMPARE(t_->documento().viga().ADa, 15.0);
        QCOMPARE(t_->documento().viga().CDe, 15.0);
        QCOMPARE(t_->TextoVigaDir[3]->text(), QStringLiteral("15"));
        // B and H preset the right corbel only.
        Digitar(t_->TextoConsEsq[4], QStringLiteral("40"));
        QCOMPARE(t_->documento().viga().CDlar, 40.0);
        QCOMPARE(t_->documento().viga().AEb, 20.0);
        // The left beam end copies to the right one; the right side never copies back.
        Digitar(t_->TextoVigaEsq[0], QStringLiteral("18"));
        QCOMPARE(t_->documento().viga().ADb, 18.0);
        Digitar(t_->TextoVigaDir[0], QStringLiteral("22"));
        Digitar(t_->TextoConsDir[5], QStringLiteral("60"));
        QCOMPARE(t_->documento().viga().AEb, 18.0);
        QCOMPARE(t_->documento().viga().CEalt, 0.0);
        QCOMPARE(t_->TextoVigaEsq[0]->text(), QStringLiteral("18"));

        // A reader puts every box on its own field and copies nothing.
        Viga v;
        v.CEb = 11; v.CEc = 12; v.CEh = 13; v.CEe = 14; v.CElar = 15; v.CEalt = 16;
        v.CDb = 21; v.CDc = 22; v.CDh = 23; v.CDe = 24; v.CDlar = 25; v.CDalt = 26;
        v.AEb = 31; v.AEc = 32; v.AEh = 33; v.AEa = 34;
        v.ADb = 41; v.ADc = 42; v.ADh = 43; v.ADa = 44;
        DocumentoViga::Editor e;
        e.ArranjoApoio[0] = 1;
        e.ArranjoApoio[1] = 5;
        t_->documento().Carregar(v, e);
        t_->MostrarDocumento();
        QCOMPARE(t_->TextoConsDir[0]->text(), QStringLiteral("21"));
        QCOMPARE(t_->TextoVigaDir[3]->text(), QStringLiteral("44"));
        QCOMPARE(t_->documento().viga().CDb, 21.0);
        QCOMPARE(t_->documento().viga().ADa, 44.0);
        QCOMPARE(t_->documento().viga().AEa, 34.0);
    }

    void folgaEngasteELigacao() {
        t_->Pasta->setCurrentIndex(2);
        Digitar(t_->FolgaMax, QStringLiteral("25"));
        QCOMPARE(t_->documento().FolgaCm(), 2.5);
        t_->LigaConsole[2]->click();
        QCOMPARE(t_->documento().viga().LigaConsole, std::int16_t(2));
        t_->Pasta->setCurrentIndex(1);
        reg_.esforcos = reg_.dimensionada = Verdadeiro;
        Digitar(t_->EngasteTexto[0], QStringLiteral("150"));
        QCOMPARE(t_->documento().viga().EngasteEsq, 100.0);
        QCOMPARE(t_->EngasteTexto[0]->text(), QStringLiteral("100"));
        QCOMPARE(reg_.esforcos, Falso);
        t_->CheckEsq->click();
        QVERIFY(t_->ConSimEsq->isHidden());
        QVERIFY(!t_->documento().editor().TemConsole[0]);
        t_->CheckEsq->click();
        QVERIFY(!t_->ConSimEsq->isHidden());
    }

    // The materials page names the unit beside each box: MPa for the strengths and the
    // modulus, cm for the cover, mm for the six diameters.
    void unidadesDosMateriais() {
        t_->Pasta->setCurrentIndex(4);
        const std::vector<std::tuple<QWidget*, QLabel*, QString>> linhas{
            {t_->TextoD[6], t_->Rotulo[14], QStringLiteral("MPa.")}, {t_->TextoD[7], t_->Rotulo[17], QStringLiteral("MPa.")},
            {t_->TextoD[19], t_->Label1_52, QStringLiteral("MPa.")}, {t_->TextoD[20], t_->Rotulo[45], QStringLiteral("cm.")},
            {t_->Combo[0], t_->Rotulo[13], QStringLiteral("mm.")},   {t_->Combo[1], t_->Rotulo[16], QStringLiteral("mm.")},
            {t_->Combo[2], t_->Rotulo[10], QStringLiteral("mm.")},   {t_->Combo[3], t_->Rotulo[11], QStringLiteral("mm.")},
            {t_->Combo[4], t_->Rotulo[12], QStringLiteral("mm.")},   {t_->Combo[5], t_->Rotulo[23], QStringLiteral("mm.")},
        };
        for (const auto& [caixa, unidade, texto] : linhas) {
            QVERIFY2(unidade, qPrintable(caixa->objectName()));
            QCOMPARE(unidade->text(), texto);
            QVERIFY(unidade->isVisible());
            // On the box's row, just right of it.
            QCOMPARE(unidade->parentWidget(), caixa->parentWidget());
            QVERIFY(qAbs(unidade->geometry().center().y() - caixa->geometry().center().y()) <= 2);
            QVERIFY(unidade->x() > caixa->geometry().right() && unidade->x() - caixa->geometry().right() < 10);
        }
    }

    // Both drawing panes draw dark lines on white from their first paint, though the main
    // window's defaults leave the drawings' background black and no drawing window exists yet.
    void coresDosPaineis() {
        t_.reset();
        CadSetColor(0, 0);
        t_ = std::make_unique<Tramo>(Servicos());
        t_->AoCarregar();
        t_->EstaDimensionando(true);
        t_->show();
        QVERIFY(QTest::qWaitForWindowExposed(t_.get()));
        t_->Pasta->setCurrentIndex(1);
        Vao(QStringLiteral("450"));
        Digitar(t_->TextoC[0], QStringLiteral("10"));
        t_->Comando[0]->click();
        t_->Pasta->setCurrentIndex(5);
        const QImage diagramas = t_->FrameDesenho->grab().toImage();
        t_->Pasta->setCurrentIndex(3);
        Digitar(t_->TextoB[0], QStringLiteral("15"));
        Digitar(t_->TextoH[0], QStringLiteral("40"));
        QTest::mouseClick(t_->Comanda, Qt::LeftButton);
        const QImage secao = t_->Visual->grab().toImage();
        for (const QImage& img : {diagramas, secao}) {
            QCOMPARE(img.pixelColor(2, 2), QColor(Qt::white));
            int escuros = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) escuros += qGray(img.pixel(x, y)) < 96;
            QVERIFY2(escuros > 100, qPrintable(QString::number(escuros)));
        }
    }

    // The diagrams page brings the forces up to date once per change of the inputs.
    void paginaDosEsforcos() {
        Vao(QStringLiteral("450"));
        Digitar(t_->TextoC[0], QStringLiteral("10"));
        t_->Comando[0]->click();
        QCOMPARE(reg_.esforcos, Falso);
        QSignalSpy resultados(&t_->documento(), &DocumentoViga::resultadosMudaram);
        t_->Pasta->setCurrentIndex(5);
        QCOMPARE(reg_.esforcos, Verdadeiro);
        QCOMPARE(t_->documento().Esforcos().ReacaoEsq, 22.5);
        const int depois = resultados.count();
        t_->Pasta->setCurrentIndex(1);
        t_->Pasta->setCurrentIndex(5);
        QCOMPARE(resultados.count(), depois);  // not computed again
        t_->Pasta->setCurrentIndex(1);
        Digitar(t_->TextoC[0], QStringLiteral("12"));
        QCOMPARE(reg_.esforcos, Falso);
        t_->Pasta->setCurrentIndex(5);
        QCOMPARE(t_->documento().Esforcos().ReacaoEsq, 27.0);
    }


    // --- the section page ------------------------------------------------------------
    void paginaDaSecao() {
        t_->Pasta->setCurrentIndex(3);
        t_->ComboImagem->setCurrentIndex(0);
        Digitar(t_->TextoB[0], QStringLiteral("15"));
        Digitar(t_->TextoH[0], QStringLiteral("40"));
        QVERIFY(!t_->documento().SecaoCalculada());
        QTest::mouseClick(t_->Comanda, Qt::LeftButton);
        QCOMPARE(t_->TextoB[5]->text(), QStringLiteral("600,0"));
        QCOMPARE(t_->TextoB[6]->text(), QStringLiteral("80000,00"));
        QCOMPARE(t_->TextoB[7]->text(), QStringLiteral("7,50:20,00"));
        QCOMPARE(t_->TextoB[8]->text(), QStringLiteral("1,50"));
        QVERIFY(t_->documento().SecaoCalculada());
        QCOMPARE(t_->documento().viga().CargaViga, 1.5);
        QCOMPARE(t_->documento().viga().SecaoConfirmada.h1, 40.0);
        // Typing leaves the section unconfirmed; a missing height is refused with the focus on it.
        Digitar(t_->TextoH[0], QStringLiteral("0"));
        QVERIFY(!t_->documento().SecaoCalculada());
        const auto antes = mensagens_.mostradas.size();
        QTest::mouseClick(t_->Comanda, Qt::LeftButton);
        QCOMPARE(mensagens_.mostradas.size(), antes + 1);
        QCOMPARE(mensagens_.mostradas.back().texto, LerIdioma(QStringLiteral("Messages"), QStringLiteral("000")));
        QCOMPARE(mensagens_.mostradas.back().titulo, LerIdioma(QStringLiteral("Messages"), QStringLiteral("002")));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t_->TextoH[0]));
        QCOMPARE(t_->documento().viga().CargaViga, 1.5);  // nothing computed
        // The same shape again keeps the values; another shape clears them and the self
        // weight, and keeps every dimension box's text.
        t_->ComboImagem->setCurrentIndex(0);
        QCOMPARE(t_->TextoB[5]->text(), QStringLiteral("600,0"));
        t_->ComboImagem->setCurrentIndex(1);
        QVERIFY(t_->TextoB[5]->text().isEmpty());
        QCOMPARE(t_->documento().viga().CargaViga, 0.0);
        QCOMPARE(t_->TextoB[0]->text(), QStringLiteral("15"));
        // A double click steps through the shapes and turns at the ends.
        t_->MostraImagem(9);
        std::vector<int> passos;
        for (int i = 0; i < 4; ++i) {
            emit t_->ImagemSecao->DblClick();
            passos.push_back(t_->ComboImagem->currentIndex());
        }
        QCOMPARE(passos, (std::vector<int>{10, 11, 10, 9}));
    }

    void propriedadesDeCadaForma() {
        // Dimensions each shape accepts (b1..b5, h1..h5).
        const double dims[12][10] = {
            {15, 0, 0, 0, 0, 40, 0, 0, 0, 0},    {30, 10, 0, 0, 0, 50, 10, 10, 0, 0},
            {30, 10, 0, 0, 0, 10, 40, 10, 0, 0}, {20, 10, 20, 10, 0, 10, 40, 10, 0, 0},
            {40, 10, 40, 0, 0, 10, 40, 0, 0, 0}, {40, 10, 40, 0, 0, 10, 40, 10, 0, 0},
            {40, 10, 0, 0, 0, 50, 10, 10, 0, 0}, {40, 10, 40, 0, 0, 10, 40, 10, 5, 5},
            {10, 10, 0, 0, 0, 30, 0, 0, 0, 0},   {30, 10, 20, 0, 0, 30, 10, 10, 0, 0},
            {10, 30, 50, 0, 0, 10, 40, 0, 0, 0}, {20, 10, 0, 0, 0, 0, 0, 0, 0, 0}};
        t_->Pasta->setCurrentIndex(3);
        for (int tipo = 0; tipo < 12; ++tipo) {
            t_->ComboImagem->setCurrentIndex(tipo);
            for (int k = 0; k < 10; ++k)
                (k < 5 ? t_->TextoB[k] : t_->TextoH[k - 5])->setText(TextoNumero(dims[tipo][k]));
            const auto antes = mensagens_.mostradas.size();
            QTest::mouseClick(t_->Comanda, Qt::LeftButton);
            QVERIFY2(mensagens_.mostradas.size() == antes, qPrintable(QString::number(tipo)));
            Secao s;
            s.TipoSecaoCalculo = static_cast<std::int16_t>(tipo);
            s.SecaoConfirmada = {dims[tipo][0], dims[tipo][1], dims[tipo][2], dims[tipo][3], dims[tipo][4],
                                 dims[tipo][5], dims[tipo][6], dims[tipo][7], dims[tipo][8], dims[tipo][9]};
            PropriedadesGeometricas p;
            PropriedadesSecao(s, p);
            QVERIFY(p.AreaSecao > 0);
            QCOMPARE(t_->TextoB[5]->text(), FormatarNumero(p.AreaSecao, QStringLiteral("0.0")));
            QCOMPARE(t_->TextoB[6]->text(), FormatarNumero(p.InerciaSecao, QStringLiteral("0.00")));
            QCOMPARE(t_->TextoB[7]->text(), FormatarNumero(p.CentroX, QStringLiteral("0.00")) + u':' +
                                                FormatarNumero(p.CentroY, QStringLiteral("0.00")));
            QCOMPARE(t_->documento().viga().CargaViga, p.AreaSecao * 0.0025);
            QVERIFY(CadCount(t_->CadSecao) > 0);
        }
        // A ring whose hole is as wide as the circle is refused.
        t_->TextoB[1]->setText(QStringLiteral("20"));
        QTest::mouseClick(t_->Comanda, Qt::LeftButton);
        QCOMPARE(mensagens_.mostradas.back().texto, LerIdioma(QStringLiteral("Messages"), QStringLiteral("724")));
    }

    // --- the materials page -------------------------------------------------------------
    void paginaDosMateriais() {
        t_->Pasta->setCurrentIndex(4);
        auto itens = [](QListWidget* l) {
            QStringList v;
            for (int i = 0; i < l->count(); ++i) v << l->item(i)->text();
            return v;
        };
        auto escolher = [](QListWidget* l, const QString& texto) {
            l->clearSelection();
            l->findItems(texto, Qt::MatchExactly).first()->setSelected(true);
        };
        const Bitolas& b = t_->documento().viga().Bitolas;
        escolher(t_->Lista[0], QStringLiteral("10"));
        QTest::mouseClick(t_->Botao[0], Qt::LeftButton);
        escolher(t_->Lista[0], QStringLiteral("8"));
        QTest::mouseClick(t_->Botao[0], Qt::LeftButton);
        QCOMPARE(b.Ferro1, 10.0);
        QCOMPARE(b.Ferro2, 8.0);
        // A third is refused with its message.
        escolher(t_->Lista[0], QStringLiteral("5"));
        QTest::mouseClick(t_->Botao[0], Qt::LeftButton);
        QCOMPARE(mensagens_.mostradas.back().texto, LerIdioma(QStringLiteral("Labels"), QStringLiteral("170")));
        QCOMPARE(mensagens_.mostradas.back().titulo, LerIdioma(QStringLiteral("Labels"), QStringLiteral("172")));
        QCOMPARE(itens(t_->Lista[1]), (QStringList{QStringLiteral("10"), QStringLiteral("8")}));
        QCOMPARE(itens(t_->Lista[0]), (QStringList{QStringLiteral("5"), QStringLiteral("6,3")}));
        // Up exchanges the roles.
        escolher(t_->Lista[1], QStringLiteral("8"));
        QTest::mouseClick(t_->Botao[2], Qt::LeftButton);
        QCOMPARE(b.Ferro1, 8.0);
        QCOMPARE(b.Ferro2, 10.0);
        // Removal puts a diameter back in ascending order.
        escolher(t_->Lista[1], QStringLiteral("10"));
        QTest::mouseClick(t_->Botao[1], Qt::LeftButton);
        escolher(t_->Lista[1], QStringLiteral("8"));
        QTest::mouseClick(t_->Botao[1], Qt::LeftButton);
        QCOMPARE(itens(t_->Lista[0]),
                 (QStringList{QStringLiteral("5"), QStringLiteral("6,3"), QStringLiteral("8"), QStringLiteral("10")}));
        QCOMPARE(b.Ferro1, 0.0);
        QCOMPARE(b.Ferro2, 0.0);
        // The reference buttons, each for its own group.
        Digitar(t_->TextoD[16], QStringLiteral("2"));
        Digitar(t_->TextoD[19], QStringLiteral("200000"));
        QTest::mouseClick(t_->BotaoReferencia[0], Qt::LeftButton);
        const Materiais& m = t_->documento().viga().Materiais;
        QCOMPARE(m.GamaE, 1.4);
        QCOMPARE(m.GamaC, 1.4);
        QCOMPARE(m.GamaS, 1.15);
        QCOMPARE(m.ModuloEs, 200000.0);
        QTest::mouseClick(t_->BotaoReferencia[1], Qt::LeftButton);
        QCOMPARE(m.ModuloEs, 210000.0);
        QCOMPARE(m.Cobrimento, 3.0);
        // fck takes whole numbers; a role is picked from the bar table, never typed.
        Digitar(t_->TextoD[6], QStringLiteral("25,5"));
        QCOMPARE(m.Fck, 255.0);
        for (QComboBox* c : t_->Combo) QVERIFY(!c->isEditable());
        t_->Combo[2]->setCurrentIndex(2);
        emit t_->Combo[2]->activated(2);
        QCOMPARE(b.Tirante, 8.0);
    }

    // --- records ------------------------------------------------------------------------
    void vigaDoBancoEVerificacao() {
        QTemporaryDir dir;
        db::Database banco = db::DBEngine::CreateDatabase((dir.path() + QStringLiteral("/t.mdb")).toStdString());
        CriarTabelas(banco);
        GravarLinhasIniciais(banco);
        banco.Execute("INSERT INTO [Obra] ([CodigoCliente]) VALUES (1)");
        const std::int32_t codigo = NovaViga(banco, 1, "V7", 2, 450);
        ServicosTramo s = Servicos();
        s.Banco = [banco] { return banco; };
        t_ = std::make_unique<Tramo>(s);
        t_->AoCarregar();
        t_->EstaDimensionando(true);
        t_->show();
        QVERIFY(QTest::qWaitForWindowExposed(t_.get()));

        // A new beam from the template: name, quantity and span from the list's boxes.
        t_->TextoV[0]->setText(QStringLiteral("V8"));
        t_->TextoV[1]->setText(QStringLiteral("3"));
        t_->TextoV[2]->setText(QStringLiteral("500"));
        t_->DadosPadraoLer();
        const DocumentoViga& d = t_->documento();
        QCOMPARE(d.editor().NomePeca, QStringLiteral("V8"));
        QCOMPARE(d.editor().QuantidadePeca, std::int16_t(3));
        QCOMPARE(d.viga().Comprimento, 500.0);
        QCOMPARE(d.viga().CargaViga, 1.5);
        QCOMPARE(t_->TextoB[5]->text(), QStringLiteral("600,0"));
        QVERIFY(!t_->Parede->isHidden());
        QCOMPARE(t_->Combo[0]->currentText(), QStringLiteral("5"));
        // The bar table of this window lacks 12.5: the second main bar is refused on its page.
        const auto antes = mensagens_.mostradas.size();
        QVERIFY(!t_->EstaCorreto());
        QCOMPARE(mensagens_.mostradas.size(), antes + 1);
        QVERIFY(mensagens_.mostradas.back().texto.contains(QStringLiteral("12,5")));
        QCOMPARE(t_->Pasta->currentIndex(), 4);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t_->Lista[1]));
        QCOMPARE(t_->Combo[2]->currentText(), QStringLiteral("8"));
        t_->Lista[1]->item(1)->setSelected(true);
        QTest::mouseClick(t_->Botao[1], Qt::LeftButton);
        QVERIFY(t_->EstaCorreto());
        // An unconfirmed section brings its page with the focus on the button.
        t_->Pasta->setCurrentIndex(3);
        Digitar(t_->TextoH[0], QStringLiteral("45"));
        t_->Pasta->setCurrentIndex(1);
        QVERIFY(!t_->EstaCorreto());
        QCOMPARE(t_->Pasta->currentIndex(), 3);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t_->Comanda));

        // A stored beam: read, changed, saved with the template; a refused save keeps both rows.
        QVERIFY(t_->DadosVigaLer(codigo));
        QCOMPARE(d.editor().NomePeca, QStringLiteral("V7"));
        QVERIFY(t_->documento().SecaoCalculada());
        t_->Lista[1]->item(1)->setSelected(true);
        QTest::mouseClick(t_->Botao[1], Qt::LeftButton);
        Digitar(t_->TextoD[6], QStringLiteral("30"));
        QVERIFY(t_->GravandoViga(Verdadeiro));
        RegistroViga r;
        QVERIFY(LerViga(banco, codigo, r));
        QCOMPARE(r.Viga.Materiais.Fck, 30.0);
        QCOMPARE(r.Viga.Bitolas.Ferro2, 0.0);
        QCOMPARE(LerPadraoViga(banco).Viga.Materiais.Fck, 30.0);
        banco.Execute("CREATE TEMP TRIGGER recusa BEFORE UPDATE ON [Viga] BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
        t_->EstaDimensionando(true);  // the save closed the pages; open them again
        Digitar(t_->TextoD[6], QStringLiteral("35"));
        QVERIFY(!t_->GravandoViga(Verdadeiro));
        QCOMPARE(mensagens_.mostradas.back().titulo, LerIdioma(QStringLiteral("Messages"), QStringLiteral("406")));
        QVERIFY(mensagens_.mostradas.back().texto.contains(QStringLiteral("disco cheio")));
        QVERIFY(LerViga(banco, codigo, r));
        QCOMPARE(r.Viga.Materiais.Fck, 30.0);
        QCOMPARE(LerPadraoViga(banco).Viga.Materiais.Fck, 30.0);
        QCOMPARE(t_->documento().viga().Materiais.Fck, 35.0);  // the edit stays open
        t_.reset();
        banco.Close();
    }

    void chavesNosDoisIdiomas() {
        for (const QString& arquivo : {Fonte() + QStringLiteral("/Default.lng"),
                                       Fonte() + QStringLiteral("/Language/English.lng")})
            for (const auto& [secao, chaves] : ChavesTramo())
                for (const char* chave : chaves)
                    QVERIFY2(!LerIdioma(QLatin1String(secao), QLatin1String(chave), arquivo).isEmpty(),
                             qPrintable(arquivo + u' ' + QLatin1String(secao) + u'/' + QLatin1String(chave)));
    }

    void semArquivoDeIdioma() {
        QFile::rename(ambiente().ArquivoIdioma, ambiente().ArquivoIdioma + QStringLiteral(".fora"));
        Tramo t(Servicos());
        t.AoCarregar();
        QFile::rename(ambiente().ArquivoIdioma + QStringLiteral(".fora"), ambiente().ArquivoIdioma);
        // Without a language file the program's built-in Portuguese texts stand in.
        const QString padrao = Fonte() + QStringLiteral("/Default.lng");
        QVERIFY(!t.Pasta->tabText(0).isEmpty());
        QCOMPARE(t.Comando[0]->text(), LerIdioma(QStringLiteral("Buttons"), QStringLiteral("000"), padrao));
        QCOMPARE(t.UnidadeX[0]->text(), QStringLiteral("kN/m"));
        QCOMPARE(t.ComboImagem->count(), 12);
    }

    void abreRapido() {
        QElapsedTimer relogio;
        relogio.start();
        Tramo t(Servicos());
        t.AoCarregar();
        qInfo("opening the editor: %lld ms", static_cast<long long>(relogio.elapsed()));
    }

    // Two corbels and four loads, as a person sees them: kept as build artefacts.
    void retratos() {
        t_->resize(1100, 760);
        Vao(QStringLiteral("450"));
        Digitar(t_->TextoNome, QStringLiteral("V12"));
        Digitar(t_->TextoQde, QStringLiteral("2"));
        t_->Comando[6]->click();  // left corbel with e
        for (int i = 0; i < 3; ++i) t_->Comando[7]->click();  // right corbel with e, plain end
        const char* valores[3] = {"8,5", "6", "4,2"};
        for (int k = 0; k < 3; ++k) Digitar(t_->TextoC[k], QLatin1String(valores[k]));
        t_->Comando[0]->click();
        t_->Comando[0]->click();
        t_->Comando[1]->click();
        Digitar(t_->TextoC[3], QStringLiteral("35"));
        Digitar(t_->TextoCd[3], QStringLiteral("150"));
        t_->Comando[2]->click();
        QCOMPARE(t_->documento().NumeroCargas(), 4);
        QCOMPARE(t_->CargaPontual[0]->x(), qRound((2670 + 150 * 11.8) / 15.0));
        const QString pasta = QStringLiteral(TRELVANTO_ARTEFATOS);
        QDir().mkpath(pasta);
        QVERIFY(t_->grab().save(pasta + QStringLiteral("/tramo_viga_cargas.png")));
        t_->Pasta->setCurrentIndex(2);
        Digitar(t_->TextoConsEsq[0], QStringLiteral("30"));
        Digitar(t_->TextoConsEsq[3], QStringLiteral("15"));
        QVERIFY(t_->grab().save(pasta + QStringLiteral("/tramo_consolos.png")));
        t_->Pasta->setCurrentIndex(3);
        t_->ComboImagem->setCurrentIndex(1);
        const char* dims[5] = {"40", "12", "60", "12", "10"};
        for (int k = 0; k < 5; ++k) Digitar(k < 2 ? t_->TextoB[k] : t_->TextoH[k - 2], QLatin1String(dims[k]));
        t_->Comanda->click();
        QVERIFY(t_->documento().SecaoCalculada());
        QVERIFY(t_->grab().save(pasta + QStringLiteral("/tramo_secao.png")));
        t_->Pasta->setCurrentIndex(4);
        QVERIFY(t_->grab().save(pasta + QStringLiteral("/tramo_materiais.png")));
    }
};

QTEST_MAIN(TramoTeste)
#include "tramo_test.moc"
