// The section form driven offscreen, the design step: the rectangle and its report worked
// out by hand, the ratio and shear messages, the materials and diameters checked before the
// solver, the layers and bar arrangements, and the drawn bars.
#include "formulario_direto_teste.h"
#include "foundation/desenho/desenho.h"
#include "engine/secao_projeto.h"

#include <QTabWidget>
#include <cmath>

using namespace trelvanto;

class DiretoCalculoTest : public QObject, teste::FormularioDireto {
    Q_OBJECT
private slots:
    void init() { Abrir(); }
    void cleanup() { Fechar(); }

    void dimensionamentoDoRetangulo();
    void relatorioDoRetanguloConferido();
    void taxas_data();
    void taxas();
    void semSolucao();
    void cortanteNaViga();
    void pilarMomentoMinimoEDimensoes();
    void materiaisAntesDoCalculo_data();
    void materiaisAntesDoCalculo();
    void bitolaForaDaTabela();
    void recusaDoMotorNaLinguaDoUsuario();
    void camadas();
    void validacaoDoArranjo_data();
    void validacaoDoArranjo();
    void barrasSobrepostasAvisamUmaVez();
    void anelDeBarras();
    void camadasMostradasSaoAsDoCalculo();
    void circuloGravadoComOutroArranjo();
    void minimaGovernaNasFileirasDesenhadas();
};

void DiretoCalculoTest::dimensionamentoDoRetangulo() {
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
    QVERIFY2(t.contains(QStringLiteral("As1 = ") + FormatarNumero(r.Flexao.AreaAco1, QStringLiteral("0.00")) + " cm²"), qPrintable(t));
    QVERIFY(t.contains(QStringLiteral("Mk = 100 kN·m")));
    QVERIFY(t.contains(QStringLiteral("Arranjo da armadura: Uma borda")));
    // Two bottom bars of the computed row at the cover, nothing on top.
    const auto c = Circulos(desenho().CadDiagramas);
    QCOMPARE(c.size(), size_t(2));
    QVERIFY(std::fabs(c[0].first - 17) < 1e-9 && std::fabs(c[0].second - 3) < 1e-9);
    QVERIFY(std::fabs(c[1].first - 3) < 1e-9 && std::fabs(c[1].second - 3) < 1e-9);
    QCOMPARE(form->Estado().SecaoGrande.width(), 200);
    QVERIFY(QFile::exists(Caminho(Pasta::Imagens, QStringLiteral("secao_grande.bmp"))));
}

void DiretoCalculoTest::relatorioDoRetanguloConferido() {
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
    QVERIFY(std::fabs(r.Flexao.PosicaoLinhaNeutra * 50 - 14.74) < 0.01);
    QVERIFY(std::fabs(r.Limites.EspacamentoEstribos - 19.49) < 0.01);
    const QString data = form->Estado().v.DataObra.toString(QStringLiteral("dd/MM/yyyy"));
    const QStringList esperado = {
        QStringLiteral("Relatório de Cálculo - Trelvanto - ") + data,
        QStringLiteral("Nome do Cliente: "),
        QStringLiteral("Nome do Projeto: "),
        QStringLiteral("Autor do Projeto: "),
        QStringLiteral("Nome da Peça: "),
        QStringLiteral("Arranjo da armadura: Uma borda"),
        QStringLiteral("Características dos materiais e Coeficientes"),
        QStringLiteral("Fck = 25 MPa Fyk = 500 MPa"),
        QStringLiteral("Es = 210 GPa GamaS = 1,15"),
        QStringLiteral("GamaC = 1,4 GamaE = 1,4"),
        QStringLiteral("Distância eixo do aço até face concreto = 5 cm"),
        QStringLiteral("Esforços solicitantes característicos"),
        QStringLiteral("Momento Fletor Mk = 100 kN·m"),
        QStringLiteral("Força Cortante Vk = 0 kN"),
        QStringLiteral("Força Normal Nk = 0 kN"),
        QStringLiteral("Seção retangular utilizada em uma viga"),
        QStringLiteral("Área de Concreto Ac = 1000,0 cm²"),
        QStringLiteral("Momento de Inércia Ix = 208333,3 cm⁴"),
        QStringLiteral("Estribo a cada 19,5 cm - Diâmetro 5 mm"),
        QStringLiteral("Taxa mínima 0,15% - Taxa de Armadura 0,82%"),
        QStringLiteral("Área mínima 1,5 cm² - Área de Cálculo 8,2 cm²"),
        QStringLiteral("As1 = 8,23 cm²"),
        QStringLiteral("As2 = 0,00 cm²"),
        QStringLiteral("Controle e Verificação do Cálculo"),
        QStringLiteral("Zona = ") + QChar::fromLatin1(r.Flexao.Zona) + QStringLiteral(" - Linha neutra = 14,74 cm"),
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

void DiretoCalculoTest::taxas_data() {
    QTest::addColumn<double>("taxa");
    QTest::addColumn<int>("resposta");  // to the question, when asked
    QTest::addColumn<QString>("titulo");
    QTest::addColumn<bool>("pronto");
    QTest::newRow("0,04 sem pergunta") << 0.04 << int(Resposta::Sim) << QString() << true;
    QTest::newRow("0,05 sim") << 0.05 << int(Resposta::Sim) << "018" << true;
    QTest::newRow("0,05 nao") << 0.05 << int(Resposta::Nao) << "018" << false;
    QTest::newRow("0,06 recusada") << 0.06 << int(Resposta::Sim) << "074" << false;
}

void DiretoCalculoTest::taxas() {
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

void DiretoCalculoTest::semSolucao() {
    Retangulo(100, 1);
    form->DefinirMotor(MotorComTaxa(-1));
    Calcular();
    QCOMPARE(UltimoTitulo(), Msg("070") + QStringLiteral(" - TN"));
    QCOMPARE(form->Estado().TaxaArmadura, 0.0);
    QVERIFY(!form->Estado().RelatorioPronto);
}

void DiretoCalculoTest::cortanteNaViga() {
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

void DiretoCalculoTest::pilarMomentoMinimoEDimensoes() {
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

void DiretoCalculoTest::materiaisAntesDoCalculo_data() {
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

void DiretoCalculoTest::materiaisAntesDoCalculo() {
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

void DiretoCalculoTest::bitolaForaDaTabela() {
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
    QCOMPARE(amb->mensagens.mostradas[0].texto, SubstituirValores(AplicarQuebras(Msg("4810")), QStringLiteral("7"),
                                                                     LegendaDaCaixa(QStringLiteral("Combo(0)"))));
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

void DiretoCalculoTest::recusaDoMotorNaLinguaDoUsuario() {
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

void DiretoCalculoTest::camadas() {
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

void DiretoCalculoTest::validacaoDoArranjo_data() {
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

void DiretoCalculoTest::validacaoDoArranjo() {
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

void DiretoCalculoTest::barrasSobrepostasAvisamUmaVez() {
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

void DiretoCalculoTest::anelDeBarras() {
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

void DiretoCalculoTest::camadasMostradasSaoAsDoCalculo() {
    // A new design starts by emptying the boxes and then shows the defaults; when those hold
    // arrangement 0, choosing "Armadura distribuída" afterwards shows the layer counts the
    // design will use, not empty boxes over hidden ones.
    ValoresDireto v = form->ValoresAtuais();
    v.TipoSecao = 0;
    v.Secao = DimensoesSecao{30, 0, 0, 0, 0, 50, 0, 0, 0, 0};
    v.Arranjo = 0;
    v.NCamadas = 3;
    v.NPrimeira = 4;
    v.NUltima = 2;
    v.NFerros = 2;
    v.TotBarras = 8;
    v.Momento = 100;
    form->EsvaziarCaixas();
    form->MostrarValores(v);
    Geometria();
    Arranjo(2);
    const QStringList mostradas = {"3", "4", "2", "2", "8"};
    for (int i = 1; i <= 5; ++i) QCOMPARE(W(QStringLiteral("TextoP(%1)").arg(i))->text(), mostradas[i - 1]);
    Calcular();
    QVERIFY2(form->Estado().RelatorioPronto, qPrintable(UltimoTitulo()));
    const DistribuicaoBarras& b = form->Estado().Resultado.Barras;
    QCOMPARE(b.Camadas, std::int16_t(3));
    QCOMPARE(b.TotalBarras, std::int16_t(8));  // (3 − 2)·2 + 2 + 4
    QCOMPARE(Circulos(desenho().CadDiagramas).size(), size_t(8));
    // A count box left empty holds no count on screen: the design is refused on that box,
    // named by its caption, and nothing is designed with the count it held before.
    W("TextoP(3)")->clear();
    amb->mensagens.mostradas.clear();
    Calcular();
    QCOMPARE(UltimoTitulo(), Msg("792"));
    QCOMPARE(amb->mensagens.mostradas.back().texto,
             SubstituirValores(AplicarQuebras(Msg("790")), LerIdioma("Labels", "100")));
    QVERIFY(amb->mensagens.mostradas.back().texto.contains(LerIdioma("Labels", "100")));
    QCOMPARE(Foco(), QStringLiteral("TextoP(3)"));
}

void DiretoCalculoTest::circuloGravadoComOutroArranjo() {
    // A stored ring whose row says arrangement 0: it is shown and designed with its bars
    // round the section, so the ring's bar count is checked.
    ValoresDireto v = form->ValoresAtuais();
    v.TipoSecao = 11;
    v.Secao = DimensoesSecao{40, 20, 0, 0, 0, 0, 0, 0, 0, 0};
    v.Arranjo = 0;
    v.TotBarrasC = 1;
    v.Momento = 40;
    v.Normal = 700;
    form->MostrarValores(v);
    Geometria();
    QVERIFY(W<QRadioButton>("ArranjoFerro(2)")->isChecked());
    QCOMPARE(form->Estado().v.Arranjo, std::int16_t(2));
    amb->mensagens.mostradas.clear();
    Calcular();
    QCOMPARE(UltimoTitulo(), Msg("042"));
    QCOMPARE(Foco(), QStringLiteral("TextoP(0)"));
    QVERIFY(!form->Estado().RelatorioPronto);
    W("TextoP(0)")->setText("12");
    Calcular();
    QVERIFY2(form->Estado().RelatorioPronto, qPrintable(UltimoTitulo()));
    QVERIFY(TextoRelatorio().contains(QStringLiteral("Arranjo da armadura: Armadura distribuída")));
    QCOMPARE(Circulos(desenho().CadDiagramas).size(), size_t(2 + 12));
}

void DiretoCalculoTest::minimaGovernaNasFileirasDesenhadas() {
    // Mk = ±5 kN·m on 20 x 50: the designed row is far below the beam minimum 0.15 %·1000 =
    // 1.5 cm². The report's As lines after the note and the drawn bars are the adopted rows:
    // 1.5 cm² in the row in tension, two bars of √(4·0.75/π) = 0.977 cm.
    for (double mk : {5.0, -5.0}) {
        Retangulo(mk, 0);
        Calcular();
        QVERIFY(form->Estado().RelatorioPronto);
        const QStringList linhas = TextoRelatorio().split(u'\n');
        const int nota = int(linhas.indexOf(QStringLiteral("Deve-se utilizar a área mínima de aço 1,50 cm²")));
        QVERIFY2(nota > 0, qPrintable(linhas.join(u'\n')));
        const QString tracao = mk > 0 ? QStringLiteral("As1 = 1,50 cm²") : QStringLiteral("As2 = 1,50 cm²");
        QVERIFY2(linhas.indexOf(tracao) > nota, qPrintable(linhas.join(u'\n')));
        double raioNaFace = 0;
        for (const auto& e : cad::Motor::instancia().documento(desenho().CadDiagramas)->entidades())
            if (auto* c = dynamic_cast<const cad::Circulo*>(e.get()))
                if (std::fabs(c->centro.y - (mk > 0 ? 3.0 : 47.0)) < 1e-9) raioNaFace = c->raio;
        QVERIFY2(std::fabs(raioNaFace - std::sqrt(4 * 0.75 / M_PI) / 2) < 1e-4, qPrintable(QString::number(raioNaFace)));
    }
}

QTEST_MAIN(DiretoCalculoTest)
#include "direto_calculo_test.moc"
