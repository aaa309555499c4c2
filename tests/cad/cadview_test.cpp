// The CAD window hosted in a form: views, the engine's event procedures, picking through the
// window, zoom commands, read-only mode, context menus, and the window's raster.
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPainterPath>
#include <QRawFont>
#include <QTemporaryDir>
#include <QtTest>

#include "foundation/desenho/desenho.h"
#include "platform/cad/qt/cad_qt.h"
#include "platform/cad/qt/cadview.h"

using namespace trelvanto;

class TesteCadView : public QObject {
    Q_OBJECT

    struct Clique {
        CadHandle doc = 0;
        int botao = 0;
        double x = 0, y = 0;
    };
    std::vector<Clique> cliques_, movimentos_;
    std::vector<int> teclas_;
    int vistas_ = 0;

    CadHandle doc_ = 0, janela_ = 0, linha_ = 0;
    std::unique_ptr<QWidget> forma_;
    cad::qt::CadView* view() { return CadWndView(janela_); }

private slots:
    void init() {
        cad::Motor::instancia().reiniciar();
        cliques_.clear();
        movimentos_.clear();
        teclas_.clear();
        vistas_ = 0;
        CadOnEventMouseDown([this](CadHandle d, int b, int, int, int, double x, double y, double) { cliques_.push_back({d, b, x, y}); });
        CadOnEventMouseMove([this](CadHandle d, int b, int, int, int, double x, double y, double) { movimentos_.push_back({d, b, x, y}); });
        CadOnEventKeyDown([this](CadHandle, int k, int, int, int) {
            teclas_.push_back(k);
            return 112;
        });
        CadOnEventView([this](CadHandle, CadHandle) { ++vistas_; });
        doc_ = CadCreate();
        linha_ = CadAddLine(doc_, 0, 0, 0, 100, 0, 0);
        CadAddCircle(doc_, 50, 40, 0, 10);
        forma_ = std::make_unique<QWidget>();
        forma_->resize(400, 300);
        janela_ = CadWndCreate(doc_, forma_.get(), 3, 0, 0, 400, 300);
        forma_->show();
        QVERIFY(QTest::qWaitForWindowExposed(forma_.get()));
        QVERIFY(view());
        CadExecute(doc_, janela_, 102);
    }

    void cleanup() {
        forma_.reset();
        cad::Motor::instancia().reiniciar();
    }

    void zoomAllShowsTheWholeDrawingInTheWindowsShape() {
        QCOMPARE(CadGetWindow(doc_), janela_);
        const double l = CadGetWinLeft(doc_), r = CadGetWinRight(doc_), b = CadGetWinBottom(doc_), t = CadGetWinTop(doc_);
        QVERIFY(l <= 0 && r >= 100 && b <= 0 && t >= 50);
        QVERIFY(qAbs((r - l) / (t - b) - 400.0 / 300.0) < 1e-9);
        QVERIFY(vistas_ > 0);
        CadWndResize(janela_, 0, 0, 200, 100);
        QCOMPARE(view()->size(), QSize(200, 100));
        CadExecute(doc_, janela_, 102);
        QVERIFY(qAbs((CadGetWinRight(doc_) - CadGetWinLeft(doc_)) / (CadGetWinTop(doc_) - CadGetWinBottom(doc_)) - 2.0) < 1e-9);
    }

    void zoomAllLeavesAFivePercentMargin() {
        // Extents 0..100 by 0..50. In 400 x 300 the width governs: 5 units free on each side.
        QVERIFY(qAbs(CadGetWinLeft(doc_) - -5.0) < 1e-9);
        QVERIFY(qAbs(CadGetWinRight(doc_) - 105.0) < 1e-9);
        QVERIFY(CadGetWinBottom(doc_) < -5.0 && CadGetWinTop(doc_) > 55.0);
        // In 400 x 100 the height governs: 2.5 units below and above.
        CadWndResize(janela_, 0, 0, 400, 100);
        CadExecute(doc_, janela_, 102);
        QVERIFY(qAbs(CadGetWinBottom(doc_) - -2.5) < 1e-9);
        QVERIFY(qAbs(CadGetWinTop(doc_) - 52.5) < 1e-9);
        QVERIFY(CadGetWinLeft(doc_) < -2.5 && CadGetWinRight(doc_) > 102.5);
    }

    void pressesReachTheEventProcedureAndPickThroughTheWindow() {
        const QPoint p = view()->paraPixel({30, 0}).toPoint() + QPoint(0, 2);  // two pixels off the line
        QTest::mousePress(view(), Qt::LeftButton, Qt::NoModifier, p);
        QTest::mouseRelease(view(), Qt::LeftButton, Qt::NoModifier, p);
        QCOMPARE(cliques_.size(), std::size_t(1));
        QCOMPARE(cliques_[0].doc, doc_);
        QCOMPARE(cliques_[0].botao, 1);
        QVERIFY(qAbs(cliques_[0].x - 30) < 2 * view()->unidadesPorPixel());
        QCOMPARE(CadGetEntityByCursor(doc_), linha_);
        // Twenty pixels away is beyond the pick distance of the window.
        QTest::mouseMove(view(), view()->paraPixel({30, 0}).toPoint() + QPoint(0, -20));
        QVERIFY(!movimentos_.empty());
        QCOMPARE(CadGetEntityByCursor(doc_), 0);
        QTest::keyClick(view(), Qt::Key_F1);
        QTest::keyClick(view(), Qt::Key_A);
        QCOMPARE(teclas_, (std::vector<int>{112, 65}));
    }

    void zoomCommandsAndThePreviousView() {
        const double upp = view()->unidadesPorPixel();
        const cad::Ponto c = view()->centro();
        CadExecute(doc_, janela_, 103);
        QVERIFY(qAbs(view()->unidadesPorPixel() - upp / 2) < 1e-12);
        CadExecute(doc_, janela_, 104);
        QVERIFY(qAbs(view()->unidadesPorPixel() - upp) < 1e-12);
        // Window zoom: two presses around the circle.
        CadExecute(doc_, janela_, 106);
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, view()->paraPixel({40, 30}).toPoint());
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, view()->paraPixel({60, 50}).toPoint());
        QVERIFY(cliques_.empty());  // the command took the presses
        QVERIFY(CadGetWinLeft(doc_) > 30 && CadGetWinRight(doc_) < 75);
        CadExecute(doc_, janela_, 105);
        CadExecute(doc_, janela_, 105);
        CadExecute(doc_, janela_, 105);
        QVERIFY(qAbs(view()->unidadesPorPixel() - upp) < 1e-12);
        QVERIFY(qAbs(view()->centro().x - c.x) < 1e-9);
        // The wheel zooms about the cursor: the point under it stays put.
        const QPointF px = view()->paraPixel({80, 10});
        QWheelEvent roda(px, view()->mapToGlobal(px), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(view(), &roda);
        QVERIFY(view()->unidadesPorPixel() < upp);
        const cad::Ponto depois = view()->paraDesenho(px);
        QVERIFY(qAbs(depois.x - 80) < 1e-9 && qAbs(depois.y - 10) < 1e-9);
        // Measure: two presses give the distance.
        CadExecute(doc_, janela_, 952);
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, view()->paraPixel({0, 0}).toPoint());
        QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, view()->paraPixel({30, 40}).toPoint());
        QVERIFY(qAbs(view()->ultimaDistancia() - 50) < 3 * view()->unidadesPorPixel());
    }

    void aReadOnlyWindowErasesNothing() {
        CadPutReadOnly(doc_, 1);
        CadSelectEntity(doc_, linha_, 1);
        CadExecute(doc_, janela_, 311);
        QCOMPARE(CadEntityGetType(linha_), 1);
        CadPutReadOnly(doc_, 0);
        CadExecute(doc_, janela_, 311);
        QCOMPARE(CadEntityGetType(linha_), 0);
        // Commands this engine does not offer do nothing.
        CadExecute(doc_, janela_, 301);
        CadExecute(doc_, janela_, 12345);
        QCOMPARE(CadCount(doc_), 1);
    }

    void theRightButtonOpensTheEnginesMenu() {
        TraduzirCad();
        const QPoint p = view()->paraPixel({80, 80}).toPoint();
        QTest::mouseClick(view(), Qt::RightButton, Qt::NoModifier, p);
        QCOMPARE(cliques_.back().botao, 2);  // the procedure hears it first
        QMenu* menu = view()->findChild<QMenu*>();
        QVERIFY(menu);
        QStringList textos;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) textos << a->text();
        QCOMPARE(textos, (QStringList{"Repetir ", "Todo desenho", "Ampliar janela", "Zoom Anterior", "Desfazer", "Refazer", "Imprimir"}));
        menu->close();
    }

    void theWindowsPictureAndADrawingDeletedUnderIt() {
        QTemporaryDir pasta;
        DefinirPasta(pasta.path());
        QVERIFY(RasterizarJanela(doc_, true));
        const QImage img(Caminho(Pasta::Imagens, "secao_pequena.bmp"));
        QCOMPARE(img.width(), 200);
        QCOMPARE(img.height(), 150);  // the window's 4:3
        cad::qt::CadView* v = view();
        CadDelete(doc_);
        QCOMPARE(v->documento(), 0);
        QCOMPARE(CadWndView(janela_), nullptr);  // the window went with its drawing
        v->repaint();  // paints the background only
        QTest::mouseClick(v, Qt::LeftButton);
        QVERIFY(cliques_.empty());
    }

    // The drawing of the fixture is 100 wide and 50 high: its preview turns the page to
    // landscape (in portrait it filled about 40 % of it), fills the page and carries the sheet's
    // name the window was given.
    void aWideDrawingPreviewsInLandscapeUnderItsSheetsName() {
        CadWndPutPrintTitle(janela_, "Detalhamento dos apoios");
        QString titulo;
        bool paisagem = false;
        QRectF alvo, papel;
        double d_resolucao = 0;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QPrintPreviewDialog*>(w)) {
                    titulo = d->windowTitle();
                    QPrinter* p = d->printer();
                    paisagem = p->pageLayout().orientation() == QPageLayout::Landscape;
                    papel = p->paperRect(QPrinter::DevicePixel);
                    d_resolucao = p->resolution();
                    cad::Caixa janela;
                    cad::qt::LayoutImpressao(*cad::Motor::instancia().documento(doc_), papel, p->resolution() / 25.4,
                                             janela, alvo);
                    d->reject();
                }
        });
        CadExecute(doc_, janela_, 903);
        QCOMPARE(titulo, QStringLiteral("Detalhamento dos apoios"));
        QVERIFY(paisagem);
        // Fitted across the landscape page's width between its margins (NBR 10068: 25 mm on the
        // left, 7 mm on the right of a sheet under A1), and half of it high.
        const double pxPorMm = d_resolucao / 25.4;
        QVERIFY(qAbs(alvo.width() - (papel.width() - 32 * pxPorMm)) < 1);
        QVERIFY(qAbs(alvo.left() - (papel.left() + 25 * pxPorMm)) < 1);
        QVERIFY(alvo.height() > 0.45 * papel.height());
    }

    void theFixedTextMetricIsTheBundledFonts() {
        const QString arquivo = QString::fromLocal8Bit(qgetenv("TRELVANTO_SOURCE_DIR")) + "/resources/Fonts/DejaVuSans.ttf";
        QRawFont fonte(arquivo, 2048);
        QVERIFY(fonte.isValid());
        QCOMPARE(fonte.capHeight(), 1493.0);
        int comparados = 0;
        for (char32_t c = 32; c < 256; ++c) {
            if (c >= 127 && c < 160) continue;
            const QString s = QString::fromUcs4(&c, 1);
            const auto glifos = fonte.glyphIndexesForString(s);
            const auto avancos = fonte.advancesForGlyphIndexes(glifos);
            const double w = cad::LarguraLinha(std::u32string(1, c)) * 1493;
            QVERIFY2(qAbs(avancos[0].x() - w) < 1e-6, qPrintable(s));
            // Its ink below and above the baseline, as Qt reads the glyph's outline (y down).
            const QRectF tinta = fonte.pathForGlyph(glifos[0]).boundingRect();
            const auto [baixo, alto] = cad::TintaLinha(std::u32string(1, c));
            if (tinta.isEmpty()) {
                QVERIFY2(baixo == 0 && alto == 0, qPrintable(s));
            } else {
                QVERIFY2(qAbs(-tinta.bottom() - baixo * 1493) <= 1 && qAbs(-tinta.top() - alto * 1493) <= 1, qPrintable(s));
            }
            ++comparados;
        }
        QCOMPARE(comparados, 191);
    }
};

QTEST_MAIN(TesteCadView)
#include "cadview_test.moc"
