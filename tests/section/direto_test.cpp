// The section form driven offscreen: the shape masks, the inputs and their checks, the
// geometry and design steps, the ratio and shear messages, the report toolbar and its PDF.
#include "ambiente_teste.h"
#include "engine/materiais.h"
#include "foundation/configuracao.h"
#include "foundation/desenho/desenho.h"
#include "foundation/idioma.h"
#include "foundation/imagens/ftpicture.h"
#include "foundation/imagens/pictureclip.h"
#include "foundation/numeros.h"
#include "platform/cad/documento.h"
#include "platform/cad/motor.h"
#include "section/direto.h"
#include "foundation/relatorio/folha.h"
#include "shell/dialogo.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QtTest>
#include <cmath>

using namespace trelvanto;

namespace {
QString Msg(const char* chave) { return LerIdioma(QStringLiteral("Messages"), QString::fromLatin1(chave)); }

// Bar circles of a drawing, as (x, y).
std::vector<std::pair<double, double>> Circulos(CadHandle dwg) {
    std::vector<std::pair<double, double>> r;
    for (const auto& e : cad::Motor::instancia().documento(dwg)->entidades())
        if (auto* c = dynamic_cast<const cad::Circulo*>(e.get())) r.emplace_back(c->centro.x, c->centro.y);
    return r;
}
}  // namespace

class DiretoTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        amb = std::make_unique<teste::AmbienteTeste>();
        form = std::make_unique<Direto>();
        form->resize(1198, 764);
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        amb->mensagens.mostradas.clear();
    }
    void cleanup() {
        DialogoArquivo::DefinirResposta({});
        form.reset();
        amb.reset();
    }

    void cargaComOsPadroes();
    void mascaras();
    void circuloSoArranjoDistribuido();
    void trocaDeFormaLimpaPropriedades();
    void duploCliqueVaiEVolta();
    void validacaoDaGeometria_data();
    void validacaoDaGeometria();
    void propriedadesDaGeometria();
    void caixaVaziaContaZero();
    void painelDeCamadasNaoMoveOsGrupos();
    void larguraDerivadaNaoVazaParaAsCaixas();
    void dimensionamentoDoRetangulo();
    void relatorioDoRetanguloConferido();
    void taxas_data();
    void taxas();
    void semSolucao();
    void cortanteNaViga();
    void materiaisAntesDoCalculo_data();
    void materiaisAntesDoCalculo();
    void bitolaForaDaTabela();
    void recusaDoMotorNaLinguaDoUsuario();
    void camadas();
    void validacaoDoArranjo_data();
    void validacaoDoArranjo();
    void barrasSobrepostasAvisamUmaVez();
    void anelDeBarras();
    void pilarMudaDoArranjoZero();
    void pilarMomentoMinimoEDimensoes();
    void bitolas();
    void referencias();
    void filtrosDasCaixas();
    void barraDoRelatorio();
    void relatorioDesatualizado();
    void pdfGravadoELido();
    void pdfQueNaoPodeSerGravado();
    void capturas();

private:
    template <class T = QLineEdit>
    T* W(const QString& nome) {
        T* w = form->findChild<T*>(nome);
        if (!w) qFatal("no control %s", qPrintable(nome));
        return w;
    }
    template <class T = QLineEdit>
    T* W(const char* nome) { return W<T>(QString::fromLatin1(nome)); }

    // Enters a section and confirms it: shape, then b1.. and h1.. texts (empty keeps the box).
    void Secao(int tipo, std::vector<double> b, std::vector<double> h) {
        W<QComboBox>("ComboImagem")->setCurrentIndex(tipo);
        for (int i = 0; i < 5; ++i) {
            W(QStringLiteral("TextoB(%1)").arg(i))->setText(i < int(b.size()) ? TextoNumero(b[size_t(i)]) : QString());
            W(QStringLiteral("TextoH(%1)").arg(i))->setText(i < int(h.size()) ? TextoNumero(h[size_t(i)]) : QString());
        }
    }
    void Geometria() { W<QPushButton>("Comanda")->click(); }
    void Calcular() { W<QPushButton>("BotaoCalcular")->click(); }
    void Arranjo(int i) { W<QRadioButton>(QStringLiteral("ArranjoFerro(%1)").arg(i))->setChecked(true); }
    QString UltimoTitulo() const { return amb->mensagens.mostradas.empty() ? QString() : amb->mensagens.mostradas.back().titulo; }
    QString Foco() const { return form->focusWidget() ? form->focusWidget()->objectName() : QString(); }
    QString TextoRelatorio() const { return form->FolhaRelatorio()->Documento().TextoCorrido(); }
    // The rectangle 20 x 50 of the checks, designed for Mk with arrangement `arranjo`.
    void Retangulo(double mk, int arranjo = 0) {
        Secao(0, {20}, {50});
        Geometria();
        Arranjo(arranjo);
        W("TextoE(0)")->setText(TextoNumero(mk));
    }

    std::unique_ptr<teste::AmbienteTeste> amb;
    std::unique_ptr<Direto> form;
};

void DiretoTest::cargaComOsPadroes() {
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

void DiretoTest::mascaras() {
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

void DiretoTest::circuloSoArranjoDistribuido() {
    Arranjo(0);
    W<QComboBox>("ComboImagem")->setCurrentIndex(11);
    QCOMPARE(form->Estado().v.Arranjo, std::int16_t(2));
    QVERIFY(W<QRadioButton>("ArranjoFerro(2)")->isChecked());
    QVERIFY(!form->findChild<QWidget*>("PainelCircular")->isHidden());
    QVERIFY(form->findChild<QWidget*>("PainelRetangular")->isHidden());
    for (int i = 0; i < 5; ++i) QVERIFY(W(QStringLiteral("TextoH(%1)").arg(i))->isHidden());
}

void DiretoTest::trocaDeFormaLimpaPropriedades() {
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

void DiretoTest::duploCliqueVaiEVolta() {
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

void DiretoTest::validacaoDaGeometria_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QList<double>>("b");
    QTest::addColumn<QList<double>>("h");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("foco");
    QTest::newRow("retangulo vazio") << 0 << QList<double>{0} << QList<double>{0} << "000" << "002" << "TextoB(0)";
    QTest::newRow("caixao paredes") << 1 << QList<double>{20, 10} << QList<double>{50, 10, 10} << "012" << "000" << "TextoB(1)";
    QTest::newRow("caixao lajes") << 1 << QList<double>{20, 5} << QList<double>{50, 20, 30} << "014" << "000" << "TextoH(1)";
    QTest::newRow("H sem pernas") << 2 << QList<double>{10, 10} << QList<double>{0, 20, 0} << "060" << "000" << "TextoH(0)";
    QTest::newRow("I sem alma") << 3 << QList<double>{10, 0} << QList<double>{10, 20} << "000" << "002" << "TextoB(1)";
    QTest::newRow("trapezio sem larguras") << 8 << QList<double>{0, 0} << QList<double>{40} << "011" << "000" << "TextoB(0)";
    QTest::newRow("calha sem altura") << 9 << QList<double>{20, 10, 20} << QList<double>{30, 0, 0} << "010" << "000" << "TextoH(2)";
    QTest::newRow("calha paredes cruzadas") << 9 << QList<double>{40, 30, 10} << QList<double>{10, 10, 10} << "004" << "000" << "TextoH(0)";
    QTest::newRow("calha invertida") << 10 << QList<double>{30, 10, 20} << QList<double>{30, 10} << "008" << "000" << "TextoH(1)";
    QTest::newRow("calha invertida sem pernas") << 10 << QList<double>{0, 20, 30} << QList<double>{30, 10} << "000" << "002" << "TextoB(0)";
    QTest::newRow("anel furo maior") << 11 << QList<double>{40, 40} << QList<double>{} << "724" << "726" << "TextoB(1)";
    QTest::newRow("circulo sem diametro") << 11 << QList<double>{0} << QList<double>{} << "000" << "002" << "TextoB(0)";
}

void DiretoTest::validacaoDaGeometria() {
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
    QCOMPARE(amb->mensagens.mostradas[0].texto, AplicarQuebras(Msg(texto.toLatin1())));
    QCOMPARE(amb->mensagens.mostradas[0].icone, Icone::Informacao);
    QCOMPARE(Foco(), foco);
    QVERIFY(!form->Estado().SecaoCalculada);
    QCOMPARE(CadCount(dwg), antes);  // the drawing of the last confirmed section stays
}

void DiretoTest::propriedadesDaGeometria() {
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

void DiretoTest::larguraDerivadaNaoVazaParaAsCaixas() {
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

void DiretoTest::painelDeCamadasNaoMoveOsGrupos() {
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

void DiretoTest::caixaVaziaContaZero() {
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

void DiretoTest::dimensionamentoDoRetangulo() {
    Retangulo(100, 0);
    Calcular();
    QVERIFY(amb->mensagens.mostradas.empty());
    QVERIFY(form->Estado().RelatorioPronto);
    const ResultadoSecao& r = form->Estado().Resultado;
    // By hand: Md = 140 kN·m on b = 20, d = 47, σcd = 0.85·25/1.4 MPa, block 0.8x:
    // 0.85·fcd·b·0.8x·(d − 0.4x) = Md gives x = 13.91 cm, As = 0.85·fcd·b·0.8x / fyd = 7.77 cm².
    QVERIFY(std::fabs(r.Flexao.AreaAco1 - 7.77) < 0.02);
    QCOMPARE(r.Flexao.AreaAco2, 0.0);
    const QString t = TextoRelatorio();
    QVERIFY2(t.contains(QStringLiteral("As1 = ") + FormatarNumero(r.Flexao.AreaAco1, QStringLiteral("0.00")) + " cm2"), qPrintable(t));
    QVERIFY(t.contains(QStringLiteral("Mk = 100 kN.m")));
    QVERIFY(t.contains(QStringLiteral("Arranjo da armadura: Um borda")));
    // Two bottom bars of the computed row at the cover, nothing on top.
    const auto c = Circulos(desenho().CadDiagramas);
    QCOMPARE(c.size(), size_t(2));
    QVERIFY(std::fabs(c[0].first - 17) < 1e-9 && std::fabs(c[0].second - 3) < 1e-9);
    QVERIFY(std::fabs(c[1].first - 3) < 1e-9 && std::fabs(c[1].second - 3) < 1e-9);
    QCOMPARE(form->Estado().SecaoGrande.width(), 200);
    QVERIFY(QFile::exists(Caminho(Pasta::Imagens, QStringLiteral("secao_grande.bmp"))));
}

void DiretoTest::relatorioDoRetanguloConferido() {
    // The rectangle 20 x 50 of C25 and CA-50 with the bars 5 cm from the faces, Mk = 100 kN·m,
    // worked out by hand: Md = 14000 kN·cm, d = 45 cm, 0.85·fcd = 1.5179 kN/cm², fyd = 43.478
    // kN/cm²; 0.85·fcd·20·0.8x·(45 − 0.4x) = 14000 gives x = 14.74 cm (block 0.8x = 11.79 cm)
    // and As = 14000 / (fyd·(45 − 0.4x)) = 8.23 cm². Minimum steel 0.15 % of 1000 cm²; stirrups
    // of two legs of 5 mm (0.2 cm² each) at the minimum ratio 0.2·fctm/fywk = 0.2·2.565/500:
    // s = 0.4 / (0.001026·20) = 19.5 cm; I = 20·50³/12 = 208333.3 cm⁴.
    Secao(0, {20}, {50});
    Geometria();
    Arranjo(0);
    W("TextoD(20)")->setText("5");
    W("TextoE(0)")->setText("100");
    Calcular();
    QVERIFY(form->Estado().RelatorioPronto);
    const ResultadoSecao& r = form->Estado().Resultado;
    QVERIFY(std::fabs(r.Flexao.AreaAco1 - 8.234) < 0.005);
    QCOMPARE(r.Flexao.AreaAco2, 0.0);
    QVERIFY(std::fabs(r.Flexao.ProfundidadeBloco - 11.79) < 0.01);
    QVERIFY(std::fabs(r.Limites.EspacamentoEstribos - 19.49) < 0.01);
    const QString data = form->Estado().v.DataObra.toString(QStringLiteral("dd/MM/yyyy"));
    const QStringList esperado = {
        QStringLiteral("Relatório de Cálculo - Trelvanto - ") + data,
        QStringLiteral("Nome do Cliente: "),
        QStringLiteral("Nome do Projeto: "),
        QStringLiteral("Autor do Projeto: "),
        QStringLiteral("Nome da Peça: "),
        QStringLiteral("Arranjo da armadura: Um borda"),
        QStringLiteral("Características dos materiais e Coeficientes"),
        QStringLiteral("Fck = 25 MPa. Fyk = 500 MPa."),
        QStringLiteral("Es = 210 GPa. GamaS = 1,15"),
        QStringLiteral("GamaC = 1,4 GamaE = 1,4"),
        QStringLiteral("Distância eixo do aço até face concreto = 5 cm."),
        QStringLiteral("Esforços solicitantes característicos"),
        QStringLiteral("Momento Fletor Mk = 100 kN.m"),
        QStringLiteral("Força Cortante Vk = 0 kN"),
        QStringLiteral("Força Normal Nk = 0 kN"),
        QStringLiteral("Seção ") + LerIdioma("Sections", "000") + QStringLiteral(" utilizada em uma viga"),
        QStringLiteral("Área de Concreto Ac = 1.000,0 cm2"),
        QStringLiteral("Momento de Inércia Ix = 208.333,3 cm4"),
        QStringLiteral("Estribo a cada 19,5 cm  - Diâmetro 5 mm."),
        QStringLiteral("Taxa mínima 0,15% - Taxa de Armadura 0,82%"),
        QStringLiteral("Área mínima 1,5 cm2 - Área de Cálculo 8,2 cm2"),
        QStringLiteral("As1 = 8,23 cm2"),
        QStringLiteral("As2 = 0,00 cm2"),
        QStringLiteral("Controle e Verificação do Cálculo"),
        QStringLiteral("Zona = ") + QChar::fromLatin1(r.Flexao.Zona) + QStringLiteral(" - Linha neutra = 11,79 cm."),
    };
    QCOMPARE(TextoRelatorio().split(u'\n'), esperado);
}

namespace {
// A solver stand-in with a chosen ratio on the rectangle 20 x 50 (Ac = 1000 cm²).
Direto::Motor MotorComTaxa(double taxa) {
    return [taxa](const EntradaSecao& e, const TabelaFerragem& t, ResultadoSecao& r) {
        DimensionaSecao(e, t, r);
        r.Situacao = taxa < 0 ? SituacaoSecao::SemSolucao : SituacaoSecao::Dimensionada;
        r.Flexao.SemSolucao = taxa < 0;
        r.Flexao.TaxaArmadura = taxa;
        r.Flexao.AreaAcoTotal = taxa < 0 ? 0 : taxa * 1000;
        ConcluiVeredicto(r);
    };
}
}  // namespace

void DiretoTest::taxas_data() {
    QTest::addColumn<double>("taxa");
    QTest::addColumn<int>("resposta");  // to the question, when asked
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<bool>("pronto");
    QTest::newRow("0,04 sem pergunta") << 0.04 << int(Resposta::Sim) << QString() << true;
    QTest::newRow("0,05 sim") << 0.05 << int(Resposta::Sim) << "018" << true;
    QTest::newRow("0,05 nao") << 0.05 << int(Resposta::Nao) << "018" << false;
    QTest::newRow("0,06 recusada") << 0.06 << int(Resposta::Sim) << "074" << false;
}

void DiretoTest::taxas() {
    QFETCH(double, taxa);
    QFETCH(int, resposta);
    QFETCH(QString, titulo);
    QFETCH(bool, pronto);
    // A report from before must not survive a design that fails.
    Retangulo(100, 1);
    Calcular();
    QVERIFY(form->Estado().RelatorioPronto);
    amb->mensagens.mostradas.clear();
    form->DefinirMotor(MotorComTaxa(taxa));
    amb->mensagens.respostas = {Resposta(resposta)};
    Calcular();
    if (titulo.isEmpty()) {
        QVERIFY(amb->mensagens.mostradas.empty());
    } else {
        QCOMPARE(UltimoTitulo(), Msg(titulo.toLatin1()));
        QVERIFY(amb->mensagens.mostradas.back().texto.contains(FormatarNumero(taxa, QStringLiteral("0.0%"))));
    }
    QCOMPARE(bool(form->Estado().RelatorioPronto), pronto);
    QCOMPARE(form->FolhaRelatorio()->Documento().Vazio(), !pronto);
    QCOMPARE(CadCount(desenho().CadDiagramas) == 0, !pronto);
}

void DiretoTest::semSolucao() {
    Retangulo(100, 1);
    form->DefinirMotor(MotorComTaxa(-1));
    Calcular();
    QCOMPARE(UltimoTitulo(), Msg("070") + QStringLiteral(" - TN"));
    QCOMPARE(form->Estado().TaxaArmadura, 0.0);
    QVERIFY(!form->Estado().RelatorioPronto);
}

void DiretoTest::cortanteNaViga() {
    // Vk = 500 kN on 20 x 47: τwd = 1.4·500 kN / 940 cm² = 7.4 MPa, far above τRd2 ≈ 4.3 MPa.
    Retangulo(50, 1);
    W("TextoE(1)")->setText("500");
    Calcular();
    QCOMPARE(UltimoTitulo(), Msg("022"));
    QCOMPARE(amb->mensagens.mostradas.back().icone, Icone::Critico);
    QVERIFY(form->Estado().ErroCortante);
    QVERIFY(!form->Estado().RelatorioPronto);
    QCOMPARE(CadCount(desenho().CadDiagramas), 0);
    // A column's shear is checked as a beam's: its struts fail alike.
    amb->mensagens.mostradas.clear();
    W<QRadioButton>("SecaoPadrao(1)")->setChecked(true);
    Calcular();
    QCOMPARE(UltimoTitulo(), Msg("022"));
    QVERIFY(!form->Estado().RelatorioPronto);
    // Under a shear the struts carry, the column is designed and reported as one.
    amb->mensagens.mostradas.clear();
    W("TextoE(1)")->setText("50");
    Calcular();
    QVERIFY2(amb->mensagens.mostradas.empty(), qPrintable(UltimoTitulo()));
    QVERIFY(form->Estado().RelatorioPronto);
    QVERIFY(TextoRelatorio().contains(QStringLiteral("utilizada em um pilar")));
}

void DiretoTest::pilarMomentoMinimoEDimensoes() {
    // 50 x 20 column, Nk 1500, no moment: M1d,min = 1.4·1500·(0.015 + 0.03·0.20) = 44.1 kN.m
    // governs, and the form and the report say so with the value.
    Secao(0, {50}, {20});
    Geometria();
    W<QRadioButton>("SecaoPadrao(1)")->setChecked(true);
    W("TextoE(0)")->setText("0");
    W("TextoE(1)")->setText("0");
    W("TextoE(2)")->setText("1500");
    amb->mensagens.mostradas.clear();
    Calcular();
    QCOMPARE(UltimoTitulo(), Msg("858"));
    const QString aviso = SubstituirValores(Msg("854"), FormatarNumero(44.1, QStringLiteral("0.00")));
    QCOMPARE(amb->mensagens.mostradas.back().texto, aviso);
    QVERIFY(form->Estado().RelatorioPronto);
    // The report wraps the long line within its text column.
    QVERIFY(TextoRelatorio().replace(u'\n', u' ').simplified().contains(aviso));

    // 12 cm wide: refused before the design, the width box in focus.
    Secao(0, {12}, {40});
    Geometria();
    amb->mensagens.mostradas.clear();
    Calcular();
    QCOMPARE(UltimoTitulo(), Msg("852"));
    QCOMPARE(Foco(), QStringLiteral("TextoB(0)"));
    QVERIFY(!form->Estado().RelatorioPronto);
}

void DiretoTest::materiaisAntesDoCalculo_data() {
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("titulo");
    QTest::newRow("fyk") << "TextoD(7)" << "0" << "706";
    QTest::newRow("gama E") << "TextoD(16)" << "0" << "710";
    QTest::newRow("gama C") << "TextoD(17)" << "" << "710";
    QTest::newRow("gama S") << "TextoD(18)" << "0" << "710";
    QTest::newRow("Es") << "TextoD(19)" << "" << "714";
    QTest::newRow("cobrimento zero") << "TextoD(20)" << "0" << "718";
    QTest::newRow("cobrimento metade") << "TextoD(20)" << "25" << "718";
}

void DiretoTest::materiaisAntesDoCalculo() {
    QFETCH(QString, caixa);
    QFETCH(QString, texto);
    QFETCH(QString, titulo);
    Retangulo(100, 1);
    W(caixa)->setText(texto);
    Calcular();
    QCOMPARE(UltimoTitulo(), Msg(titulo.toLatin1()));
    QCOMPARE(Foco(), caixa);
    QCOMPARE(W<QTabWidget>("Pasta")->currentIndex(), 0);
    QVERIFY(!form->Estado().RelatorioPronto);
}

void DiretoTest::bitolaForaDaTabela() {
    // A stored design whose stirrup the bar table no longer lists: the design says which
    // diameter and where it is, in the program's own words, and makes no report.
    ValoresDireto v = form->ValoresAtuais();
    v.TipoSecao = 0;
    v.Secao = {20, 0, 0, 0, 0, 50, 0, 0, 0, 0};
    v.Arranjo = 1;
    v.Momento = 100;
    v.Estribo = 7;
    form->MostrarValores(v);
    Geometria();
    amb->mensagens.mostradas.clear();
    Calcular();
    QCOMPARE(amb->mensagens.mostradas.size(), size_t(1));
    QCOMPARE(UltimoTitulo(), Msg("764"));
    QCOMPARE(amb->mensagens.mostradas[0].texto, SubstituirValores(AplicarQuebras(Msg("762")), QStringLiteral("7")));
    QCOMPARE(Foco(), QStringLiteral("Combo(0)"));
    QVERIFY(!form->Estado().RelatorioPronto);
    // A diameter of the table designs.
    W<QComboBox>("Combo(0)")->setCurrentIndex(W<QComboBox>("Combo(0)")->findText("5"));
    Calcular();
    QVERIFY(form->Estado().RelatorioPronto);
    // A damaged row's arrangement beyond the three buttons is shown as the nearest one.
    v.Estribo = 5;
    for (auto [guardado, mostrado] : {std::pair{7, 2}, {-1, 0}}) {
        v.Arranjo = std::int16_t(guardado);
        form->MostrarValores(v);
        QCOMPARE(int(form->Estado().v.Arranjo), mostrado);
        QVERIFY(W<QRadioButton>(QStringLiteral("ArranjoFerro(%1)").arg(mostrado))->isChecked());
    }
}

namespace {
// A bar table whose 5 mm row lost its area (the table is the user's to edit).
class FonteEstriboSemArea : public FonteDireto {
public:
    TabelaFerragem Ferragem() const override {
        TabelaFerragem t = FerragemPadrao();
        for (LinhaFerragem& l : t)
            if (l.Bitola == 5) l.Area = 0;
        return t;
    }
    QStringList Nomes(int) const override { return {}; }
};
}  // namespace

void DiretoTest::recusaDoMotorNaLinguaDoUsuario() {
    // The form's checks pass (the 5 mm row is there) but the solver cannot space a stirrup of
    // no area: the user reads the refusal in the program's language, never the solver's text.
    form = std::make_unique<Direto>(std::make_unique<FonteEstriboSemArea>());
    form->show();
    Retangulo(100, 1);
    W<QComboBox>("Combo(0)")->setCurrentIndex(W<QComboBox>("Combo(0)")->findText("5"));
    amb->mensagens.mostradas.clear();
    Calcular();
    QCOMPARE(amb->mensagens.mostradas.size(), size_t(1));
    QCOMPARE(UltimoTitulo(), Msg("760"));
    const QString texto = amb->mensagens.mostradas[0].texto;
    QCOMPARE(texto, SubstituirValores(AplicarQuebras(Msg("758")), AplicarQuebras(Msg("824"))));
    QVERIFY(!texto.contains(QString::fromLatin1(TextoRecusa(RecusaSecao::EstriboSemArea))));
    QVERIFY(!texto.contains(QStringLiteral("/013")));
    QCOMPARE(Foco(), QStringLiteral("Combo(0)"));
    QVERIFY(!form->Estado().RelatorioPronto);
}

void DiretoTest::camadas() {
    Secao(0, {30}, {50});
    Geometria();
    Arranjo(2);
    W("TextoP(1)")->setText("3");
    W("TextoP(2)")->setText("4");
    W("TextoP(3)")->setText("2");
    W("TextoP(4)")->setText("2");
    QCOMPARE(W("TextoP(5)")->text(), QStringLiteral("8"));  // (3 − 2)·2 + 2 + 4
    QCOMPARE(form->Estado().TotalBarras, std::int16_t(8));
    // An emptied count is 0, not the old value.
    W("TextoP(4)")->clear();
    QCOMPARE(form->Estado().v.NFerros, std::int16_t(0));
    QCOMPARE(W("TextoP(5)")->text(), QStringLiteral("6"));
    // One layer: leaving the box sets the last and other layers to 0.
    W("TextoP(1)")->setFocus();
    W("TextoP(1)")->setText("1");
    W("TextoP(2)")->setFocus();
    QCOMPARE(W("TextoP(3)")->text(), QStringLiteral("0"));
    QCOMPARE(W("TextoP(5)")->text(), QStringLiteral("4"));
    QCOMPARE(form->Estado().v.TotBarras, std::int16_t(4));
    // A design writes the layout's total back into the total box.
    W("TextoP(1)")->setText("3");
    W("TextoP(3)")->setText("2");
    W("TextoP(4)")->setText("2");
    W("TextoE(0)")->setText("100");
    Calcular();
    QVERIFY(form->Estado().RelatorioPronto);
    QCOMPARE(W("TextoP(5)")->text(), QStringLiteral("8"));
    QVERIFY(TextoRelatorio().contains(QStringLiteral("Nº Barras = 8")));
    QCOMPARE(Circulos(desenho().CadDiagramas).size(), size_t(8));
}

void DiretoTest::validacaoDoArranjo_data() {
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QList<double>>("b");
    QTest::addColumn<QList<double>>("h");
    QTest::addColumn<QList<int>>("p");  // TextoP(0..4)
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<QString>("foco");
    const QList<double> ret{30}, retH{50};
    QTest::newRow("circulo sem barras") << 11 << QList<double>{40} << QList<double>{} << QList<int>{0, 0, 0, 0, 0} << "042" << "TextoP(0)";
    QTest::newRow("circulo uma barra") << 11 << QList<double>{40} << QList<double>{} << QList<int>{1, 0, 0, 0, 0} << "042" << "TextoP(0)";
    QTest::newRow("sem camadas") << 0 << ret << retH << QList<int>{0, 0, 4, 4, 0} << "046" << "TextoP(1)";
    QTest::newRow("primeira vazia") << 0 << ret << retH << QList<int>{0, 2, 0, 4, 0} << "050" << "TextoP(2)";
    QTest::newRow("caixao meio impar") << 1 << QList<double>{40, 10} << QList<double>{60, 10, 10} << QList<int>{0, 3, 4, 4, 3} << "054" << "TextoP(4)";
    QTest::newRow("H meio impar") << 2 << QList<double>{20, 30} << QList<double>{20, 20, 20} << QList<int>{0, 3, 4, 4, 3} << "064" << "TextoP(4)";
    QTest::newRow("calha sem h2") << 9 << QList<double>{20, 10, 20} << QList<double>{30, 0, 10} << QList<int>{0, 2, 2, 2, 0} << "736" << "TextoH(1)";
    QTest::newRow("calha ultima impar") << 9 << QList<double>{20, 10, 20} << QList<double>{30, 10, 10} << QList<int>{0, 2, 2, 3, 0} << "736" << "TextoP(3)";
    QTest::newRow("calha invertida primeira") << 10 << QList<double>{10, 20, 30} << QList<double>{30, 10} << QList<int>{0, 2, 3, 2, 0} << "066" << "TextoP(2)";
    QTest::newRow("camadas demais") << 0 << ret << retH << QList<int>{0, 51, 2, 2, 2} << "744" << "TextoP(1)";
    QTest::newRow("barras demais") << 0 << ret << retH << QList<int>{0, 50, 2, 2, 11} << "744" << "TextoP(5)";
}

void DiretoTest::validacaoDoArranjo() {
    QFETCH(int, tipo);
    QFETCH(QList<double>, b);
    QFETCH(QList<double>, h);
    QFETCH(QList<int>, p);
    QFETCH(QString, titulo);
    QFETCH(QString, foco);
    Secao(tipo, std::vector<double>(b.begin(), b.end()), std::vector<double>(h.begin(), h.end()));
    Geometria();
    QVERIFY(form->Estado().SecaoCalculada);
    Arranjo(2);
    for (int i = 0; i < 5; ++i) W(QStringLiteral("TextoP(%1)").arg(i))->setText(QString::number(p[i]));
    amb->mensagens.mostradas.clear();
    Calcular();
    QCOMPARE(UltimoTitulo(), Msg(titulo.toLatin1()));
    QCOMPARE(Foco(), foco);
    QVERIFY(!form->Estado().RelatorioPronto);
}

void DiretoTest::barrasSobrepostasAvisamUmaVez() {
    // Thirty bars in one 20 cm layer, 0.5 cm apart: closer than their diameter.
    Secao(0, {20}, {50});
    Geometria();
    Arranjo(2);
    W("TextoP(1)")->setText("2");
    W("TextoP(2)")->setText("30");
    W("TextoP(3)")->setText("2");
    W("TextoE(0)")->setText("150");
    Calcular();
    int avisos = 0;
    for (const auto& c : amb->mensagens.mostradas) avisos += c.titulo == Msg("058");
    QCOMPARE(avisos, 1);
    QVERIFY(form->Estado().RelatorioPronto);
    QVERIFY(TextoRelatorio().contains(QStringLiteral("Existe sobreposição de barras na seção!")));
    QVERIFY(!form->Estado().BarrasSobrepostas);  // the report printed and cleared it
}

void DiretoTest::anelDeBarras() {
    Secao(11, {40, 20}, {});
    Geometria();
    W("TextoP(0)")->setText("12");
    W("TextoE(0)")->setText("40");
    W("TextoE(2)")->setText("700");
    Calcular();
    QVERIFY2(form->Estado().RelatorioPronto, qPrintable(UltimoTitulo()));
    const auto c = Circulos(desenho().CadDiagramas);
    QCOMPARE(c.size(), size_t(2 + 12));  // outline and hole, then the ring of bars
    for (size_t i = 2; i < c.size(); ++i)
        QVERIFY(std::fabs(std::hypot(c[i].first - 20, c[i].second - 20) - 17) < 1e-9);
}

void DiretoTest::pilarMudaDoArranjoZero() {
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

void DiretoTest::bitolas() {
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

void DiretoTest::referencias() {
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

void DiretoTest::filtrosDasCaixas() {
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

void DiretoTest::barraDoRelatorio() {
    // Nothing to print or save before a design.
    for (int i = 0; i < 5; ++i) {
        amb->mensagens.mostradas.clear();
        W<QPushButton>(QStringLiteral("BotaRelato(%1)").arg(i))->click();
        QCOMPARE(UltimoTitulo(), Msg("034"));
    }
    Retangulo(100);
    Calcular();
    const int zoom = form->FolhaRelatorio()->Zoom();
    QCOMPARE(zoom, 80);
    W<QPushButton>("BotaRelato(0)")->click();
    QCOMPARE(form->FolhaRelatorio()->Zoom(), 90);
    W<QPushButton>("BotaRelato(1)")->click();
    W<QPushButton>("BotaRelato(1)")->click();
    QCOMPARE(form->FolhaRelatorio()->Zoom(), 70);
    W<QPushButton>("BotaRelato(2)")->click();
    QCOMPARE(form->FolhaRelatorio()->Zoom(), 100);
    // Print: the dialog's answer decides; the printer gets the document.
    QTemporaryDir dir;
    bool perguntou = false;
    form->DefinirDialogoImpressao([&](QPrinter& p) {
        perguntou = true;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(dir.filePath("impresso.pdf"));
        return true;
    });
    W<QPushButton>("BotaRelato(4)")->click();
    QVERIFY(perguntou);
    QVERIFY(QFileInfo(dir.filePath("impresso.pdf")).size() > 0);
}

void DiretoTest::relatorioDesatualizado() {
    Retangulo(100);
    Calcular();
    QTemporaryDir dir;
    int dialogos = 0;
    DialogoArquivo::DefinirResposta([&](const DialogoArquivo&) {
        ++dialogos;
        return std::make_optional(std::make_pair(dir.filePath("r.pdf"), 1));
    });
    // An input the report prints changed: print and PDF say so and do nothing else.
    W("TextoD(6)")->setText("30");
    amb->mensagens.mostradas.clear();
    W<QPushButton>("BotaRelato(3)")->click();
    QCOMPARE(UltimoTitulo(), Msg("752"));
    QCOMPARE(dialogos, 0);
    W<QPushButton>("BotaRelato(4)")->click();
    QCOMPARE(UltimoTitulo(), Msg("752"));
    W<QPushButton>("BotaRelato(0)")->click();  // zooming still works
    QCOMPARE(amb->mensagens.mostradas.size(), size_t(2));
    // The same for the header, the date and the forces.
    for (auto mudar : std::vector<std::function<void()>>{
             [&] { W<QComboBox>("ComboA(0)")->setEditText("Outro"); },
             [&] { form->findChild<QDateEdit*>("DataCal")->setDate(QDate(2020, 1, 1)); },
             [&] { W("TextoE(1)")->setText("5"); }}) {
        Calcular();
        QVERIFY(!form->Estado().RelatorioDesatualizado);
        QVERIFY(form->FolhaRelatorio()->Aviso().isEmpty());
        const QImage limpa = form->FolhaRelatorio()->ImagemPagina(0);
        mudar();
        QVERIFY(form->Estado().RelatorioDesatualizado);
        // The preview says it plainly across the page.
        QCOMPARE(form->FolhaRelatorio()->Aviso(), LerIdioma("Messages", "752"));
        QVERIFY(form->FolhaRelatorio()->ImagemPagina(0) != limpa);
    }
    // Designing again makes the report current.
    Calcular();
    amb->mensagens.mostradas.clear();
    amb->mensagens.respostas = {Resposta::Nao};
    W<QPushButton>("BotaRelato(3)")->click();
    QCOMPARE(dialogos, 1);
    QCOMPARE(UltimoTitulo(), Msg("170"));
}

void DiretoTest::pdfGravadoELido() {
    W<QComboBox>("ComboA(0)")->setEditText(QStringLiteral("Construtora Alfa"));
    W<QComboBox>("ComboA(3)")->setEditText(QStringLiteral("V-101"));
    Retangulo(100);
    Calcular();
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("secao.pdf");
    QString pastaOferecida, filtroOferecido, nomeOferecido;
    DialogoArquivo::DefinirResposta([&](const DialogoArquivo& d) {
        pastaOferecida = d.InitDir;
        filtroOferecido = d.Filter;
        nomeOferecido = d.FileName;
        [&] { QVERIFY(d.CancelError); QCOMPARE(d.Flags, 6); }();
        return std::make_optional(std::make_pair(arquivo, 1));
    });
    QString aberto;
    form->DefinirAbridorArquivo([&](const QString& a) { aberto = a; return true; });
    amb->mensagens.respostas = {Resposta::Sim};
    W<QPushButton>("BotaRelato(3)")->click();
    QCOMPARE(pastaOferecida, ambiente().PastaApp);
    QCOMPARE(filtroOferecido, QStringLiteral("Tipo adobe (*.pdf)|*.pdf"));
    QVERIFY(!nomeOferecido.isEmpty());  // "Sem nome" until the dialog is first used
    QCOMPARE(UltimoTitulo(), Msg("170"));
    QCOMPARE(aberto, arquivo);
    QCOMPARE(LerConfiguracao("Usuario", "PDF"), arquivo);

    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    QVERIFY(p.waitForFinished(20000));
    const QString lido = QString::fromUtf8(p.readAllStandardOutput());
    const ResultadoSecao& r = form->Estado().Resultado;
    for (const QString& e : {QStringLiteral("Nome do Cliente: Construtora Alfa"), QStringLiteral("Nome da Peça: V-101"),
                             QStringLiteral("Ac = 1.000,0 cm2"), QStringLiteral("Mk = 100 kN.m"),
                             QStringLiteral("As1 = ") + FormatarNumero(r.Flexao.AreaAco1, QStringLiteral("0.00")) + " cm2",
                             QStringLiteral("Estribo a cada ") + FormatarNumero(r.Limites.EspacamentoEstribos, QStringLiteral("0.0"))})
        QVERIFY2(lido.contains(e), qPrintable(e + "\n--\n" + lido));
    // Every line of the report, fixed texts and numbers alike, is in the file as text (the
    // columns of the layout read as single blanks).
    QStringList linhasPdf;
    for (const QString& l : lido.split(u'\n')) linhasPdf << l.simplified();
    for (const QString& l : TextoRelatorio().split(u'\n'))
        QVERIFY2(linhasPdf.contains(l.simplified()), qPrintable(l + "\n--\n" + lido));
    QProcess f;
    f.start(QStringLiteral("pdffonts"), {arquivo});
    QVERIFY(f.waitForFinished(20000));
    const QStringList linhas = QString::fromUtf8(f.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(linhas.size() > 2);
    for (int i = 2; i < linhas.size(); ++i) QVERIFY2(linhas[i].contains(QStringLiteral(" yes ")), qPrintable(linhas[i]));

    // The next save starts in the folder of the last one, with the last name.
    W<QPushButton>("BotaRelato(3)")->click();
    QCOMPARE(pastaOferecida, dir.path());
    QCOMPARE(nomeOferecido, arquivo);
}

void DiretoTest::pdfQueNaoPodeSerGravado() {
    Retangulo(100);
    Calcular();
    QTemporaryDir dir;
    const QString ruim = dir.filePath("nao/existe/r.pdf");
    DialogoArquivo::DefinirResposta([&](const DialogoArquivo&) { return std::make_optional(std::make_pair(ruim, 1)); });
    amb->mensagens.mostradas.clear();
    W<QPushButton>("BotaRelato(3)")->click();
    QCOMPARE(amb->mensagens.mostradas.size(), size_t(1));  // the failure, never "saved"
    QCOMPARE(UltimoTitulo(), Msg("756"));
    QVERIFY(amb->mensagens.mostradas[0].texto.contains(QDir::toNativeSeparators(ruim)));
    QVERIFY(LerConfiguracao("Usuario", "PDF").isEmpty());
    // A cancelled dialog saves nothing and shows nothing.
    DialogoArquivo::DefinirResposta([](const DialogoArquivo&) { return std::optional<std::pair<QString, int>>(); });
    amb->mensagens.mostradas.clear();
    W<QPushButton>("BotaRelato(3)")->click();
    QVERIFY(amb->mensagens.mostradas.empty());
}

void DiretoTest::capturas() {
    W<QComboBox>("ComboA(0)")->setEditText(QStringLiteral("Construtora Alfa"));
    W<QComboBox>("ComboA(1)")->setEditText(QStringLiteral("Edifício Beta"));
    W<QComboBox>("ComboA(2)")->setEditText(QStringLiteral("Eng. Gama"));
    W<QComboBox>("ComboA(3)")->setEditText(QStringLiteral("V-101"));
    Retangulo(100, 1);
    Calcular();
    QVERIFY(form->Estado().RelatorioPronto);
    const QString pasta = teste::PastaArtefatos();
    auto* abas = W<QTabWidget>("Pasta");
    const char* nomes[4] = {"secao_dados.png", "secao_geometria.png", "secao_formulario.png", "secao_armada.png"};
    for (int i = 0; i < 4; ++i) {
        abas->setCurrentIndex(i);
        QVERIFY(form->grab().save(pasta + u'/' + QLatin1String(nomes[i])));
    }
    QVERIFY(form->FolhaRelatorio()->ImagemPagina(0).save(pasta + QStringLiteral("/relatorio_pagina1.png")));
}

QTEST_MAIN(DiretoTest)
#include "direto_test.moc"
