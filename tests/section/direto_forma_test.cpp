// The section form driven offscreen, its inputs before a design: the defaults it loads, the
// shape masks and pictures, the geometry step and its checks, the boxes and their filters,
// the kind of piece, the bar lists and the references.
#include "formulario_direto_teste.h"
#include "foundation/desenho/desenho.h"
#include "foundation/imagens/ftpicture.h"
#include "foundation/imagens/pictureclip.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTabWidget>
#include <functional>

using namespace trelvanto;

class DiretoFormaTest : public QObject, teste::FormularioDireto {
    Q_OBJECT
private slots:
    void init() { Abrir(); }
    void cleanup() { Fechar(); }

    void cargaComOsPadroes();
    void mascaras();
    void circuloSoArranjoDistribuido();
    void trocaDeFormaLimpaPropriedades();
    void duploCliqueVaiEVolta();
    void validacaoDaGeometria_data();
    void validacaoDaGeometria();
    void propriedadesDaGeometria();
    void larguraDerivadaNaoVazaParaAsCaixas();
    void painelDeCamadasNaoMoveOsGrupos();
    void caixaVaziaContaZero();
    void dimensaoForaDaFaixa();
    void recusaNomeiaACaixaEMostraSuaPagina_data();
    void recusaNomeiaACaixaEMostraSuaPagina();
    void pilarMudaDoArranjoZero();
    void bitolas();
    void referencias();
    void filtrosDasCaixas();
};

void DiretoFormaTest::cargaComOsPadroes() {
    // The form starts from the defaults of a new database, shape 7, its geometry confirmed.
    QCOMPARE(W<QComboBox>("ComboImagem")->currentIndex(), 7);
    QCOMPARE(W<QComboBox>("ComboImagem")->count(), 12);
    QCOMPARE(W<QComboBox>("ComboImagem")->itemText(0), LerIdioma("Sections", "000"));
    QVERIFY(form->Estado().SecaoCalculada);
    QCOMPARE(form->Estado().v.Mat.Fck, 25.0);
    QCOMPARE(W<QListWidget>("Lista(1)")->count(), 2);
    QCOMPARE(W<QListWidget>("Lista(0)")->count(), 10);
    QCOMPARE(W<QTabWidget>("Pasta")->tabText(0), LerIdioma("Forms", "040"));
    QVERIFY(amb->mensagens.mostradas.empty());
    // The picture strips: 12 shapes of 120 pixels, 36 arrangement pictures of 72; the shape
    // picture and the three arrangement pictures show the cells of the shape on show.
    auto* secoes = form->findChild<PictureClip*>("FiguraSecao");
    auto* arranjos = form->findChild<PictureClip*>("FiguraArranjo");
    QCOMPARE(secoes->Picture().size(), QSize(12 * 120, 120));
    QCOMPARE(arranjos->Picture().size(), QSize(36 * 72, 72));
    QCOMPARE(form->findChild<FTPicture*>("ImagemSecao")->Picture(), secoes->graphiccell(7));
    for (int k = 0; k < 3; ++k)
        QCOMPARE(form->findChild<FTPicture*>(QStringLiteral("Figura(%1)").arg(k))->Picture(),
                 arranjos->graphiccell(std::int16_t(3 * 7 + k)));
}

void DiretoFormaTest::mascaras() {
    // The boxes each shape needs, written out here on their own: b1..b5, h1..h5, then the
    // arrangements 0..2 (the circle takes b1, b2 and arrangement 2 only).
    const char* tabela[12] = {
        "1000010000111", "1100011100111", "1100011100111", "1111111100111", "1110011000111", "1110011100111",
        "1100011100111", "1110011111111", "1100010000111", "1110011100111", "1110011000111", "1100000000001",
    };
    for (int tipo = 0; tipo < 12; ++tipo) {
        W<QComboBox>("ComboImagem")->setCurrentIndex(tipo);
        const QString m = QString::fromLatin1(tabela[tipo]);
        QCOMPARE(QString::fromLatin1(MascarasSecao[size_t(tipo)]), m);
        QCOMPARE(W<QComboBox>("ComboImagem")->itemData(tipo).toString(), m);
        for (int i = 0; i < 5; ++i) {
            const bool b = m[i] == u'1', h = m[5 + i] == u'1';
            QCOMPARE(!W(QStringLiteral("TextoB(%1)").arg(i))->isHidden(), b);
            QCOMPARE(!W<QLabel>(QStringLiteral("LabelB(%1)").arg(i))->isHidden(), b);
            QCOMPARE(!W(QStringLiteral("TextoH(%1)").arg(i))->isHidden(), h);
            QCOMPARE(!W<QLabel>(QStringLiteral("LabelH(%1)").arg(i))->isHidden(), h);
        }
        for (int k = 0; k < 3; ++k)
            QCOMPARE(!W<QRadioButton>(QStringLiteral("ArranjoFerro(%1)").arg(k))->isHidden(), m[10 + k] == u'1');
    }
}

void DiretoFormaTest::circuloSoArranjoDistribuido() {
    Arranjo(0);
    W<QComboBox>("ComboImagem")->setCurrentIndex(11);
    QCOMPARE(form->Estado().v.Arranjo, std::int16_t(2));
    QVERIFY(W<QRadioButton>("ArranjoFerro(2)")->isChecked());
    QVERIFY(!form->findChild<QWidget*>("PainelCircular")->isHidden());
    QVERIFY(form->findChild<QWidget*>("PainelRetangular")->isHidden());
    for (int i = 0; i < 5; ++i) QVERIFY(W(QStringLiteral("TextoH(%1)").arg(i))->isHidden());
}

void DiretoFormaTest::trocaDeFormaLimpaPropriedades() {
    QVERIFY(!W("TextoB(5)")->text().isEmpty());
    W<QComboBox>("ComboImagem")->setCurrentIndex(7);  // the shape already applied
    QVERIFY(!W("TextoB(5)")->text().isEmpty());
    W<QComboBox>("ComboImagem")->setCurrentIndex(3);
    for (int i = 5; i < 9; ++i) QVERIFY(W(QStringLiteral("TextoB(%1)").arg(i))->text().isEmpty());
    QVERIFY(!form->Estado().SecaoCalculada);
    Calcular();
    QCOMPARE(UltimoTitulo(), Msg("030"));
    QCOMPARE(W<QTabWidget>("Pasta")->currentIndex(), 1);
    QCOMPARE(Foco(), QStringLiteral("Comanda"));
}

void DiretoFormaTest::duploCliqueVaiEVolta() {
    auto* img = form->findChild<QWidget*>("ImagemSecao");
    auto* rola = W<QScrollBar>("RolaImagem");
    rola->setValue(9);
    QList<int> vistos;
    for (int i = 0; i < 4; ++i) {
        QTest::mouseDClick(img, Qt::LeftButton);
        vistos << rola->value();
    }
    QCOMPARE(vistos, (QList<int>{10, 11, 10, 9}));
    rola->setValue(0);
    QTest::mouseDClick(img, Qt::LeftButton);
    QCOMPARE(rola->value(), 1);
    QCOMPARE(W<QComboBox>("ComboImagem")->currentIndex(), 1);
}

void DiretoFormaTest::validacaoDaGeometria_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QList<double>>("b");
    QTest::addColumn<QList<double>>("h");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("foco");
    QTest::newRow("retangulo vazio") << 0 << QList<double>{0} << QList<double>{0} << "4800" << "002" << "TextoB(0)";
    QTest::newRow("caixao paredes") << 1 << QList<double>{20, 10} << QList<double>{50, 10, 10} << "012" << "002" << "TextoB(1)";
    QTest::newRow("caixao lajes") << 1 << QList<double>{20, 5} << QList<double>{50, 20, 30} << "014" << "002" << "TextoH(1)";
    QTest::newRow("H sem pernas") << 2 << QList<double>{10, 10} << QList<double>{0, 20, 0} << "060" << "002" << "TextoH(0)";
    QTest::newRow("I sem alma") << 3 << QList<double>{10, 0} << QList<double>{10, 20} << "4800" << "002" << "TextoB(1)";
    QTest::newRow("trapezio sem larguras") << 8 << QList<double>{0, 0} << QList<double>{40} << "011" << "002" << "TextoB(0)";
    QTest::newRow("calha sem altura") << 9 << QList<double>{20, 10, 20} << QList<double>{30, 0, 0} << "010" << "002" << "TextoH(2)";
    QTest::newRow("calha paredes cruzadas") << 9 << QList<double>{40, 30, 10} << QList<double>{10, 10, 10} << "004" << "002" << "TextoH(0)";
    QTest::newRow("calha invertida") << 10 << QList<double>{30, 10, 20} << QList<double>{30, 10} << "008" << "002" << "TextoH(1)";
    QTest::newRow("calha invertida sem pernas") << 10 << QList<double>{0, 20, 30} << QList<double>{30, 10} << "4800" << "002" << "TextoB(0)";
    QTest::newRow("anel furo maior") << 11 << QList<double>{40, 40} << QList<double>{} << "724" << "726" << "TextoB(1)";
    QTest::newRow("circulo sem diametro") << 11 << QList<double>{0} << QList<double>{} << "4800" << "002" << "TextoB(0)";
}

void DiretoFormaTest::validacaoDaGeometria() {
    QFETCH(int, tipo);
    QFETCH(QList<double>, b);
    QFETCH(QList<double>, h);
    QFETCH(QString, texto);
    QFETCH(QString, titulo);
    QFETCH(QString, foco);
    Secao(tipo, std::vector<double>(b.begin(), b.end()), std::vector<double>(h.begin(), h.end()));
    const CadHandle dwg = desenho().CadSecao;
    const int antes = CadCount(dwg);
    Geometria();
    QCOMPARE(amb->mensagens.mostradas.size(), size_t(1));
    QCOMPARE(amb->mensagens.mostradas[0].titulo, Msg(titulo.toLatin1()));
    QCOMPARE(amb->mensagens.mostradas[0].texto, SubstituirValores(AplicarQuebras(Msg(texto.toLatin1())), LegendaDaCaixa(foco)));
    QCOMPARE(amb->mensagens.mostradas[0].icone, Icone::Exclamacao);  // a refusal warns
    QCOMPARE(Foco(), foco);
    QVERIFY(!form->Estado().SecaoCalculada);
    QCOMPARE(CadCount(dwg), antes);  // the drawing of the last confirmed section stays
}

void DiretoFormaTest::propriedadesDaGeometria() {
    // Rectangle 20 x 50: Ac = 1000, I = 20·50³/12, centroid (10; 25), 2.5 kN/m.
    Secao(0, {20, 7}, {50, 3});
    Geometria();
    QVERIFY(form->Estado().SecaoCalculada);
    QCOMPARE(W("TextoB(5)")->text(), QStringLiteral("1000,0"));
    QCOMPARE(W("TextoB(6)")->text(), QStringLiteral("208333,33"));
    QCOMPARE(W("TextoB(7)")->text(), QStringLiteral("10,00:25,00"));
    QCOMPARE(W("TextoB(8)")->text(), QStringLiteral("2,50"));
    // Hidden boxes are confirmed too.
    QCOMPARE(form->Estado().SecaoConfirmada.b2, 7.0);
    QCOMPARE(form->Estado().SecaoConfirmada.h2, 3.0);
    // 600 cm² weigh 1.50 kN/m.
    Secao(0, {20}, {30});
    Geometria();
    QCOMPARE(W("TextoB(8)")->text(), QStringLiteral("1,50"));
    // The dimensioned drawing: the rectangle outline, two dimensions, the hatch, the cross;
    // and the small picture of the report, 200 pixels across, written and kept.
    const cad::Documento& d = *cad::Motor::instancia().documento(desenho().CadSecao);
    int cotas = 0, hachuras = 0;
    for (const auto& e : d.entidades()) {
        cotas += e->tipo() == cad::TipoEntidade::Cota;
        hachuras += e->tipo() == cad::TipoEntidade::Hachura;
    }
    QCOMPARE(cotas, 2);
    QCOMPARE(hachuras, 1);
    QCOMPARE(form->Estado().SecaoPequena.width(), 200);
    QVERIFY(QFile::exists(Caminho(Pasta::Imagens, QStringLiteral("secao_pequena.bmp"))));
}

void DiretoFormaTest::larguraDerivadaNaoVazaParaAsCaixas() {
    // Shape 9 derives its own b4 (12 here) and hides the box, which still shows 5.
    Secao(9, {20, 10, 20, 5}, {30, 10, 10});
    Geometria();
    QVERIFY(form->Estado().SecaoCalculada);
    QCOMPARE(W("TextoB(3)")->text(), QStringLiteral("5"));
    // Shape 3 uses b4: without retyping it, the step takes the 5 on screen. By hand: bottom
    // flange (10 + 15 + 10) x 10 = 350, web 15 x 30 = 450, top flange (5 + 15 + 20) x 8 = 320,
    // 1120 cm² (with the leaked b4 = 12 it was 1176).
    W<QComboBox>("ComboImagem")->setCurrentIndex(3);
    W("TextoB(4)")->setText("20");
    const char* b[3] = {"10", "15", "10"};
    const char* h[3] = {"10", "30", "8"};
    for (int i = 0; i < 3; ++i) {
        W(QStringLiteral("TextoB(%1)").arg(i))->setText(QString::fromLatin1(b[i]));
        W(QStringLiteral("TextoH(%1)").arg(i))->setText(QString::fromLatin1(h[i]));
    }
    Geometria();
    QVERIFY(form->Estado().SecaoCalculada);
    QCOMPARE(form->Estado().SecaoConfirmada.b4, 5.0);
    QCOMPARE(form->Estado().v.Secao.b4, 5.0);
    QCOMPARE(W("TextoB(5)")->text(), QStringLiteral("1120,0"));
    // And back: shape 9 still derives its width, the box keeps what was typed.
    W<QComboBox>("ComboImagem")->setCurrentIndex(9);
    Secao(9, {20, 10, 20, 5}, {30, 10, 10});
    Geometria();
    QCOMPARE(form->Estado().v.Secao.b4, 5.0);
}

void DiretoFormaTest::painelDeCamadasNaoMoveOsGrupos() {
    // The forces group stays where it is whichever layer panel the arrangement shows.
    W<QTabWidget>("Pasta")->setCurrentIndex(2);
    QWidget* forcas = W<QLineEdit>("TextoE(0)");
    QList<QPoint> posicoes;
    for (int tipo : {0, 11}) {
        W<QComboBox>("ComboImagem")->setCurrentIndex(tipo);
        for (int arranjo : {2, 0, 1}) {
            if (tipo == 11 && arranjo != 2) continue;
            Arranjo(arranjo);
            QApplication::processEvents();
            posicoes << forcas->mapTo(form.get(), QPoint(0, 0));
        }
    }
    QVERIFY(posicoes.size() == 4);
    for (const QPoint& p : posicoes) QCOMPARE(p, posicoes.front());
}

void DiretoFormaTest::caixaVaziaContaZero() {
    Secao(0, {20}, {50});
    Geometria();
    W("TextoB(0)")->clear();
    QCOMPARE(form->Estado().v.Secao.b1, 0.0);  // not the old 20
    QVERIFY(!form->Estado().SecaoCalculada);
    Geometria();
    QCOMPARE(UltimoTitulo(), Msg("002"));
    QCOMPARE(Foco(), QStringLiteral("TextoB(0)"));
    // The same for a material: an emptied fck is 0 and stops the design.
    W("TextoB(0)")->setText("20");
    Geometria();
    W("TextoD(6)")->setText("");
    QCOMPARE(form->Estado().v.Mat.Fck, 0.0);
    Calcular();
    QCOMPARE(UltimoTitulo(), Msg("702"));
    QCOMPARE(Foco(), QStringLiteral("TextoD(6)"));
    QVERIFY(!form->Estado().RelatorioPronto);
}

void DiretoFormaTest::dimensaoForaDaFaixa() {
    // A rectangle of 10^20 cm, or a wall of half a centimetre, is refused on its box with the
    // dimension named; nothing is drawn or confirmed.
    Secao(0, {1e20}, {50});
    QCOMPARE(form->Estado().v.Secao.b1, 1e20);
    Geometria();
    QCOMPARE(UltimoTitulo(), Msg("796"));
    QCOMPARE(amb->mensagens.mostradas.back().texto, SubstituirValores(Msg("794"), QStringLiteral("b1")));
    QCOMPARE(Foco(), QStringLiteral("TextoB(0)"));
    QVERIFY(!form->Estado().SecaoCalculada);
    Secao(1, {40, 0.5}, {60, 10, 10});
    Geometria();
    QCOMPARE(amb->mensagens.mostradas.back().texto, SubstituirValores(Msg("794"), QStringLiteral("b2")));
    QCOMPARE(Foco(), QStringLiteral("TextoB(1)"));
    // The I without its bottom flange keeps h1 = 0, and 100 m exactly is accepted.
    amb->mensagens.mostradas.clear();
    Secao(3, {0, 20, 0, 30, 30}, {0, 40, 10});
    Geometria();
    QVERIFY2(form->Estado().SecaoCalculada, qPrintable(UltimoTitulo()));
    Secao(0, {20}, {10000});
    Geometria();
    QVERIFY2(form->Estado().SecaoCalculada, qPrintable(UltimoTitulo()));
}

void DiretoFormaTest::recusaNomeiaACaixaEMostraSuaPagina_data() {
    QTest::addColumn<int>("tipo");    // the shape, confirmed by the geometry step unless refused there
    QTest::addColumn<int>("arranjo");
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<bool>("geometria");  // refused by the geometry step, else by the design step
    // Each ranged box of the form with a value it refuses (pt_BR: decimal comma).
    QTest::newRow("b1 vazio") << 0 << 1 << "TextoB(0)" << "" << true;
    QTest::newRow("b1 100 km") << 0 << 1 << "TextoB(0)" << "10000000" << true;
    QTest::newRow("h1 meio cm") << 0 << 1 << "TextoH(0)" << "0,5" << true;
    QTest::newRow("b2 do caixao") << 1 << 1 << "TextoB(1)" << "20000" << true;
    QTest::newRow("h3 do caixao") << 1 << 1 << "TextoH(2)" << "0,2" << true;
    QTest::newRow("fck 5") << 0 << 1 << "TextoD(6)" << "5" << false;
    QTest::newRow("fck 60") << 0 << 1 << "TextoD(6)" << "60" << false;
    QTest::newRow("fck 0") << 0 << 1 << "TextoD(6)" << "0" << false;
    QTest::newRow("fyk 6000") << 0 << 1 << "TextoD(7)" << "6000" << false;
    QTest::newRow("gama E 0,5") << 0 << 1 << "TextoD(16)" << "0,5" << false;
    QTest::newRow("gama C 5") << 0 << 1 << "TextoD(17)" << "5" << false;
    QTest::newRow("gama S 0") << 0 << 1 << "TextoD(18)" << "0" << false;
    QTest::newRow("Es 1000") << 0 << 1 << "TextoD(19)" << "1000" << false;
    QTest::newRow("cobrimento 30") << 0 << 1 << "TextoD(20)" << "30" << false;
    QTest::newRow("momento") << 0 << 1 << "TextoE(0)" << "99999999999" << false;
    QTest::newRow("cortante") << 0 << 1 << "TextoE(1)" << "-2000000" << false;
    QTest::newRow("normal") << 0 << 1 << "TextoE(2)" << "2000000" << false;
    QTest::newRow("barras do circulo") << 11 << 2 << "TextoP(0)" << "1" << false;
    QTest::newRow("barras do circulo 501") << 11 << 2 << "TextoP(0)" << "501" << false;
    QTest::newRow("camadas 0") << 0 << 2 << "TextoP(1)" << "0" << false;
    QTest::newRow("camadas 51") << 0 << 2 << "TextoP(1)" << "51" << false;
    QTest::newRow("primeira 0") << 0 << 2 << "TextoP(2)" << "0" << false;
    QTest::newRow("primeira 501") << 0 << 2 << "TextoP(2)" << "501" << false;
    QTest::newRow("ultima vazia") << 0 << 2 << "TextoP(3)" << "" << false;
    QTest::newRow("ultima impar no H") << 2 << 2 << "TextoP(3)" << "3" << false;
    QTest::newRow("demais 501") << 0 << 2 << "TextoP(4)" << "501" << false;
}

void DiretoFormaTest::recusaNomeiaACaixaEMostraSuaPagina() {
    // A refused value is told beside its box: the message names the box by the caption the
    // user reads next to it, the box's page is the one shown while the message is up, and
    // the box has the focus after it.
    QFETCH(int, tipo);
    QFETCH(int, arranjo);
    QFETCH(QString, caixa);
    QFETCH(QString, valor);
    QFETCH(bool, geometria);
    struct Mensagens : MensagensDeTeste {
        std::function<void()> aoMostrar;
        Resposta mostrar(const QString& t, const QString& ti, Botoes b, Icone i) override {
            aoMostrar();
            return MensagensDeTeste::mostrar(t, ti, b, i);
        }
    } mensagens;
    auto* alvo = W<QWidget>(caixa);
    auto* pasta = W<QTabWidget>("Pasta");
    int paginaDaCaixa = -1;
    for (int i = 0; i < pasta->count(); ++i)
        if (pasta->widget(i)->isAncestorOf(alvo)) paginaDaCaixa = i;
    QVERIFY(paginaDaCaixa >= 0);
    int paginaMostrada = -1;
    bool caixaVisivel = false;
    mensagens.aoMostrar = [&] {
        paginaMostrada = pasta->currentIndex();
        caixaVisivel = alvo->isVisible();
    };

    const std::vector<double> bs[] = {{20}, {40, 10}, {20, 30}, {}, {}, {}, {}, {}, {}, {}, {}, {40}};
    const std::vector<double> hs[] = {{50}, {60, 10, 10}, {20, 20, 20}, {}, {}, {}, {}, {}, {}, {}, {}, {}};
    Secao(tipo, bs[tipo], hs[tipo]);
    if (!geometria) {
        Geometria();
        QVERIFY2(form->Estado().SecaoCalculada, qPrintable(UltimoTitulo()));
        Arranjo(arranjo);
        W("TextoE(0)")->setText(QStringLiteral("50"));
        if (arranjo == 2 && tipo != 11)
            for (auto [p, n] : {std::pair{1, "2"}, {2, "4"}, {3, "4"}, {4, "2"}}) W(QStringLiteral("TextoP(%1)").arg(p))->setText(n);
        if (tipo == 11) W("TextoP(0)")->setText(QStringLiteral("8"));
    }
    W(caixa)->setText(valor);
    // Another page is in front when the step runs.
    pasta->setCurrentIndex(paginaDaCaixa == 0 ? 2 : 0);
    DefinirMensagens(&mensagens);
    if (geometria) form->ExecutarPassoGeometria();
    else form->ExecutarPassoDimensionamento();
    DefinirMensagens(&amb->mensagens);

    QCOMPARE(mensagens.mostradas.size(), size_t(1));
    const QString texto = mensagens.mostradas[0].texto;
    const QLabel* legenda = nullptr;
    for (const QLabel* l : form->findChildren<QLabel*>())
        if (l->buddy() == alvo) legenda = l;
    QVERIFY2(legenda, qPrintable(caixa));
    const QString nome = legenda->text().replace(u'\n', u' ').simplified();
    QVERIFY2(texto.contains(nome, Qt::CaseInsensitive), qPrintable(nome + QStringLiteral(" | ") + texto));
    QCOMPARE(paginaMostrada, paginaDaCaixa);
    QVERIFY(caixaVisivel);
    QCOMPARE(Foco(), caixa);
    QVERIFY(!form->Estado().RelatorioPronto);
}

void DiretoFormaTest::pilarMudaDoArranjoZero() {
    Arranjo(0);
    W<QRadioButton>("SecaoPadrao(1)")->setChecked(true);
    QVERIFY(W<QRadioButton>("ArranjoFerro(1)")->isChecked());
    QCOMPARE(form->Estado().v.Arranjo, std::int16_t(1));
    QVERIFY(!W<QRadioButton>("ArranjoFerro(0)")->isEnabled());
    QVERIFY(form->findChild<QWidget*>("Figura(0)")->isHidden());
    W<QRadioButton>("SecaoPadrao(0)")->setChecked(true);
    QVERIFY(W<QRadioButton>("ArranjoFerro(0)")->isEnabled());
    QVERIFY(!form->findChild<QWidget*>("Figura(0)")->isHidden());
}

void DiretoFormaTest::bitolas() {
    auto* disp = W<QListWidget>("Lista(0)");
    auto* esc = W<QListWidget>("Lista(1)");
    auto tirar = [&](int i) { esc->clearSelection(); esc->item(i)->setSelected(true); W<QPushButton>("Botao(1)")->click(); };
    tirar(0);
    tirar(0);
    QCOMPARE(form->Estado().v.Ferro1, 0.0);
    QCOMPARE(form->Estado().v.Ferro2, 0.0);
    auto escolher = [&](const QString& t) {
        disp->clearSelection();
        disp->findItems(t, Qt::MatchExactly).first()->setSelected(true);
        W<QPushButton>("Botao(0)")->click();
    };
    escolher("16");
    QCOMPARE(form->Estado().v.Ferro1, 16.0);
    QCOMPARE(form->Estado().v.Ferro2, 0.0);
    escolher("20");
    amb->mensagens.mostradas.clear();
    escolher("25");  // a third diameter is refused
    QCOMPARE(UltimoTitulo(), LerIdioma("Labels", "172"));
    QCOMPARE(esc->count(), 2);
    // Order: the second moves up.
    esc->clearSelection();
    esc->item(1)->setSelected(true);
    W<QPushButton>("Botao(2)")->click();
    QCOMPARE(form->Estado().v.Ferro1, 20.0);
    QCOMPARE(form->Estado().v.Ferro2, 16.0);
    // 16 given back goes between 12,5 and 20... which is not there: before 25.
    tirar(1);
    const int i16 = disp->row(disp->findItems("16", Qt::MatchExactly).first());
    QCOMPARE(disp->item(i16 - 1)->text(), QStringLiteral("12,5"));
    QCOMPARE(disp->item(i16 + 1)->text(), QStringLiteral("25"));
}

void DiretoFormaTest::referencias() {
    for (const char* c : {"TextoD(16)", "TextoD(17)", "TextoD(18)", "TextoD(19)", "TextoD(20)"}) W(c)->setText("9");
    W<QPushButton>("BotaoReferencia(0)")->click();
    W<QPushButton>("BotaoReferencia(1)")->click();
    const Materiais& m = form->Estado().v.Mat;
    QCOMPARE(m.GamaE, 1.4);
    QCOMPARE(m.GamaC, 1.4);
    QCOMPARE(m.GamaS, 1.15);
    QCOMPARE(m.ModuloEs, 210000.0);
    QCOMPARE(m.Cobrimento, 3.0);
}

void DiretoFormaTest::filtrosDasCaixas() {
    auto digitar = [&](const char* caixa, const char* teclas) {
        QLineEdit* e = W(caixa);
        e->clear();
        e->setFocus();
        QTest::keyClicks(e, QString::fromLatin1(teclas));
        return e->text();
    };
    QCOMPARE(digitar("TextoE(2)", "-12,5"), QStringLiteral("-12,5"));  // normal force takes a minus
    QCOMPARE(digitar("TextoE(0)", "-12,5"), QStringLiteral("12,5"));
    QCOMPARE(digitar("TextoD(6)", "25,5"), QStringLiteral("255"));     // fck: no separator
    QCOMPARE(digitar("TextoD(16)", "1.456"), QStringLiteral("1,45"));  // factors: two decimals
    QCOMPARE(digitar("TextoB(0)", "12,3456"), QStringLiteral("12,345"));
    QCOMPARE(digitar("TextoP(1)", "3,5"), QStringLiteral("35"));
}

QTEST_MAIN(DiretoFormaTest)
#include "direto_forma_test.moc"
