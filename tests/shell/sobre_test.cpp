// The about box: its version label, the links, the close image and the drag by its captions.
#include "apoio.h"

#include "shell/estilos.h"
#include "shell/mascara.h"
#include "shell/sobre.h"
#include "shell/twips.h"

#include <QImage>
#include <cstdlib>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

using namespace teste;

namespace {
void Enviar(QWidget* w, QEvent::Type tipo, QPoint local, Qt::MouseButton botao, Qt::MouseButtons botoes) {
    QMouseEvent e(tipo, QPointF(local), QPointF(w->mapToGlobal(local)), botao, botoes, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
// Press on `w`, move the mouse by `passo`, release.
void Arrastar(QWidget* w, QPoint passo, Qt::MouseButton botao = Qt::LeftButton) {
    const QPoint a(4, 4);
    Enviar(w, QEvent::MouseButtonPress, a, botao, botao);
    const QPoint globalAntes = w->mapToGlobal(a);
    // The move arrives in the label's coordinates of before the move.
    QMouseEvent m(QEvent::MouseMove, QPointF(a + passo), QPointF(globalAntes + passo), Qt::NoButton, botao,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &m);
    Enviar(w, QEvent::MouseButtonRelease, a + passo, botao, Qt::NoButton);
}
}  // namespace

class TesteSobre : public QObject {
    Q_OBJECT
private slots:
    void versaoETamanho();
    void arrastaPelosRotulos();
    void elosESaida();
    void versaoNaoCobreOSubtitulo();
    void contatosLegiveisEmCadaMascara();
};

void TesteSobre::versaoETamanho() {
    AmbienteDeTeste amb;
    trelvanto::ambiente().VersaoAtual = QStringLiteral("2.0.7");
    Sobre s;
    QCOMPARE(s.Verso()->text(), QStringLiteral("Versão 2.0.7"));
    QVERIFY(s.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(s.isModal());
    QCOMPARE(s.size(), QSize(trelvanto::TwipsParaPixels(11400), trelvanto::TwipsParaPixels(7395)));
    // The picture in the middle: equal margins left and right, above and below.
    const QRect selo = s.Selo()->geometry();
    QVERIFY(std::abs(selo.left() - (s.width() - 1 - selo.right())) <= 1);
    QVERIFY(std::abs(selo.top() - (s.height() - 1 - selo.bottom())) <= 1);
    QCOMPARE(selo.size(), QSize(trelvanto::TwipsParaPixels(9750), trelvanto::TwipsParaPixels(6495)));
    QVERIFY(std::abs(s.Verso()->geometry().center().x() - s.Selo()->rect().center().x()) <= 1);  // under the name
    // The captions speak the language in use (Portuguese here).
    QCOMPARE(s.Rotulo(2)->text(), QStringLiteral("Página na internet:"));
    QCOMPARE(s.Rotulo(3)->text(), QStringLiteral("Correio eletrônico:"));
    // The telephone line in the same two columns as the other two.
    QCOMPARE(s.Rotulo(4)->text(), QStringLiteral("Tel./Fax:"));
    const QLabel* telefone = s.findChild<QLabel*>(QStringLiteral("Telefone"));
    QVERIFY(telefone);
    QCOMPARE(telefone->text(), QStringLiteral("(00) 0000-0000"));
    QCOMPARE(telefone->x(), s.WebSite()->x());
    QCOMPARE(s.Rotulo(4)->x(), s.Rotulo(2)->x());
    QCOMPARE(s.Verso()->font().family(), QStringLiteral("Tahoma"));
    QVERIFY(s.Verso()->font().bold());
    QVERIFY(s.WebSite()->font().underline());
    QCOMPARE(s.WebSite()->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(s.Saida()->cursor().shape(), Qt::PointingHandCursor);
}

void TesteSobre::arrastaPelosRotulos() {
    AmbienteDeTeste amb;
    int site = 0, email = 0;
    Sobre s(nullptr, [&] { ++site; }, [&] { ++email; });
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    s.move(40, 30);
    QPoint antes = s.pos();
    Arrastar(s.Verso(), QPoint(25, 15));
    QCOMPARE(s.pos(), antes + QPoint(25, 15));
    for (int i : {2, 3, 4}) {
        antes = s.pos();
        // Any button drags; which one is not looked at.
        Arrastar(s.Rotulo(i), QPoint(-7, 9), i == 3 ? Qt::RightButton : Qt::LeftButton);
        QCOMPARE(s.pos(), antes + QPoint(-7, 9));
    }
    // The links and the close image do not drag.
    antes = s.pos();
    Arrastar(s.WebSite(), QPoint(20, 20));
    Arrastar(s.Mala(), QPoint(20, 20));
    QCOMPARE(s.pos(), antes);
    QCOMPARE(site, 1);
    QCOMPARE(email, 1);
    QVERIFY(amb.som.tocados.empty());
}

void TesteSobre::elosESaida() {
    AmbienteDeTeste amb;
    int site = 0, email = 0;
    Sobre s(nullptr, [&] { ++site; }, [&] { ++email; });
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    QTest::mouseClick(s.WebSite(), Qt::LeftButton);
    QCOMPARE(site, 1);
    QTest::mouseClick(s.Mala(), Qt::LeftButton);
    QCOMPARE(email, 1);
    QVERIFY(s.isVisible());
    QTest::mouseClick(s.Saida(), Qt::LeftButton);
    QCOMPARE(amb.som.tocados, std::vector<int>{8});
    QVERIFY(!s.isVisible());
    QCOMPARE(s.result(), int(QDialog::Accepted));
}

// The picture's own lettering must leave the version label's place free: white text painted
// there would show through the transparent label and print the two texts over each other.
void TesteSobre::versaoNaoCobreOSubtitulo() {
    AmbienteDeTeste amb;
    Sobre s;
    for (QLabel* l : s.Selo()->findChildren<QLabel*>()) l->hide();
    const QImage figura = s.Selo()->grab().toImage();
    const QRect lugar = s.Verso()->geometry().intersected(figura.rect());
    QVERIFY(!lugar.isEmpty());
    int brancos = 0;
    for (int y = lugar.top(); y <= lugar.bottom(); ++y)
        for (int x = lugar.left(); x <= lugar.right(); ++x) {
            const QColor c = figura.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 200 && c.blue() > 200) ++brancos;
        }
    QCOMPARE(brancos, 0);
}

void TesteSobre::contatosLegiveisEmCadaMascara() {
    // The contact lines stay light on the dark panel whatever skin and font size the main
    // window wears: drawn, each line's text is far brighter than the panel behind it.
    AmbienteDeTeste amb;
    const QString estilos = qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + QStringLiteral("/resources/Estilos/");
    for (const char* m : {"Aco", "Concreto", "Prancheta"})
        for (const char* ini : {"Esquema1-Fonte1", "Esquema1-Fonte2", "Esquema2-Fonte2", "Esquema1-Fonte3"}) {
            QWidget principal;
            trelvanto::Mascara mascara;
            mascara.DefinirOpcoes(trelvanto::AplicarMetricas | trelvanto::AplicarMolduras | trelvanto::AplicarCores);
            if (!mascara.Carregar(estilos + QLatin1String(m), QLatin1String(ini))) continue;  // a skin with fewer entries
            mascara.Aplicar(&principal);
            Sobre s(&principal);
            s.show();
            QApplication::processEvents();
            for (QLabel* l : {s.Rotulo(2), s.Rotulo(3), s.Rotulo(4), s.WebSite(), s.Mala()}) {
                const QImage img = l->grab().toImage();
                // The brightest pixel is the text; the panel behind it is at most 110 grey.
                int claro = 0;
                for (int y = 0; y < img.height(); ++y)
                    for (int x = 0; x < img.width(); ++x) claro = std::max(claro, qGray(img.pixel(x, y)));
                QVERIFY2(claro > 150, qPrintable(QStringLiteral("%1 %2 %3: %4").arg(QLatin1String(m), QLatin1String(ini), l->text()).arg(claro)));
                QVERIFY2(l->sizeHint().height() <= l->height() + 1 && l->sizeHint().width() <= l->width() + 1,
                         qPrintable(QStringLiteral("%1 %2 %3 cut").arg(QLatin1String(m), QLatin1String(ini), l->text())));
            }
        }
}

QTEST_MAIN(TesteSobre)
#include "sobre_test.moc"
