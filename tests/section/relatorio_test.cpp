// The calculation report: its fixed lines with a design's numbers, the coloured notes and
// their conditions, and the PDF read back by poppler (text and embedded fonts).
#include "section/relatorio_secao.h"

#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace trelvanto;

namespace {
// A rectangle 20 x 50 beam as a hand check gives it: Ac = 1000 cm², Ix = 20·50³/12.
DadosRelatorio Exemplo() {
    DadosRelatorio d;
    d.DataObra = QDate(2026, 12, 17);
    d.NomeCliente = QStringLiteral("Construtora Alfa");
    d.NomeProjeto = QStringLiteral("Edifício Beta");
    d.NomeAutor = QStringLiteral("Eng. Gama");
    d.NomePeca = QStringLiteral("V-101");
    d.Arranjo = 1;
    d.TipoPeca = 0;
    d.NomeSecao = QStringLiteral("Retangular");
    d.Momento = 100;
    d.Cortante = 50;
    d.Normal = -10;
    d.AreaSecao = 1000;
    d.InerciaSecao = 20.0 * 50 * 50 * 50 / 12;
    d.EspacamentoEstribos = 12.5;
    d.Estribo = 6.3;
    d.TaxaMinima = 0.0015;
    d.AreaMinima = 1.5;
    d.AreaAcoTotal = 9.1234;
    d.TotalBarras = 4;
    d.DiametroBarra = 1.7042;
    d.Zona = 'C';
    // The neutral axis of the 20 x 50 rectangle at Mk = 100 kN·m with the bars 5 cm from the
    // faces, by hand: 0.85·fcd·20·0.8x·(45 − 0.4x) = 14000 kN·cm gives x = 14.74 cm, so
    // ξ = x / 50 = 0.2948 and the stress block 0.8·x = 11.79 cm.
    d.PosicaoLinhaNeutra = 14.74 / 50;
    d.ProfundidadeBloco = 0.8 * 14.74;
    d.AlturaSecao = 50;
    d.Agora = QDateTime(QDate(2026, 12, 18), QTime(10, 11, 12));
    QImage img(200, 150, QImage::Format_RGB32);
    img.fill(Qt::white);
    d.SecaoPequena = img;
    d.SecaoGrande = img;
    return d;
}

QString Montar(DadosRelatorio& d, Relatorio* saida = nullptr) {
    Relatorio r;
    DefinirEstilos(r);
    CriarRelatorio(r, d);
    if (saida) *saida = r;
    return r.TextoCorrido();
}

const Relatorio::ItemTexto* Achar(const Relatorio& r, const QString& comeco) {
    for (int p = 0; p < r.Paginas(); ++p)
        for (const auto& t : r.PaginaN(p).textos)
            if (t.texto.startsWith(comeco)) return &t;
    return nullptr;
}
}  // namespace

class RelatorioTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    void linhasFixasComOsNumeros();
    void numerosNoFormatoDoPrograma_data();
    void numerosNoFormatoDoPrograma();
    void arranjoZeroMostraAsDuasFileiras();
    void minimaGovernaEElevaAArea();
    void minimaGovernaNasFileirasDoArranjoZero();
    void nomeDaSecaoNaFrase();
    void taxaAltaSoAcimaDeQuatroPorCento();
    void linhaNeutraSoDentroDaSecao();
    void sobreposicaoSemQuebraDeLinha();
    void figurasNasPosicoesDaPagina();
    void desenhosVetoriaisNoLugarDasFiguras();
    void textoNaoInvadeAsFiguras();
    void pdfLidoDeVolta();
    void pdfEmPastaInexistenteFalhaComMotivo();
};

void RelatorioTest::linhasFixasComOsNumeros() {
    DadosRelatorio d = Exemplo();
    const QString t = Montar(d);
    const QStringList esperadas = {
        "Relatório de Cálculo - Trelvanto - 17/12/2026",
        "Nome do Cliente: Construtora Alfa",
        "Nome do Projeto: Edifício Beta",
        "Autor do Projeto: Eng. Gama",
        "Nome da Peça: V-101",
        "Arranjo da armadura: Borda dupla",
        "Características dos materiais e Coeficientes",
        "Fck = 25 MPa Fyk = 500 MPa",
        "Es = 210 GPa GamaS = 1,15",
        "GamaC = 1,4 GamaE = 1,4",
        "Distância eixo do aço até face concreto = 3 cm",
        "Esforços solicitantes característicos",
        "Momento Fletor Mk = 100 kN·m",
        "Força Cortante Vk = 50 kN",
        "Força Normal Nk = -10 kN",
        "Seção retangular utilizada em uma viga",
        "Área de Concreto Ac = 1000,0 cm²",
        "Momento de Inércia Ix = 208333,3 cm⁴",
        "Estribo a cada 12,5 cm - Diâmetro 6,3 mm",
        "Taxa mínima 0,15% - Taxa de Armadura 0,91%",
        "Área mínima 1,5 cm² - Área de Cálculo 9,1 cm²",
        "Astotal = 9,12 cm² - Nº Barras = 4",
        "Diâmetro da barra = 1,70 cm",
        "Controle e Verificação do Cálculo",
        "Zona = C - Linha neutra = 14,74 cm",
    };
    const QStringList linhas = t.split(u'\n');
    for (const QString& e : esperadas) QVERIFY2(linhas.contains(e), qPrintable(e + "\n--\n" + t));
    QVERIFY(!t.contains(QStringLiteral("área mínima de aço")));
    QVERIFY(!t.contains(QStringLiteral("outra seção")));
    QCOMPARE(d.AreaAcoTotal, 9.1234);
}

void RelatorioTest::numerosNoFormatoDoPrograma_data() {
    QTest::addColumn<QLocale>("local");
    QTest::addColumn<QString>("ac");
    QTest::addColumn<QString>("ix");
    // A wall 100 x 1000: Ac = 100·1000 = 100000 cm², Ix = 100·1000³/12 = 8333333333.3 cm⁴.
    QTest::newRow("portugues") << QLocale(QLocale::Portuguese, QLocale::Brazil) << "Ac = 100000,0 cm²"
                               << "Ix = 8333333333,3 cm⁴";
    QTest::newRow("ingles") << QLocale(QLocale::English, QLocale::UnitedStates) << "Ac = 100000.0 cm²"
                            << "Ix = 8333333333.3 cm⁴";
}

void RelatorioTest::numerosNoFormatoDoPrograma() {
    // Every number of the report in the separators the screens use: the locale's decimal
    // separator at most once, never a thousands separator (which in the other locale's
    // convention reads as a decimal point), whatever the size of the section.
    QFETCH(QLocale, local);
    QFETCH(QString, ac);
    QFETCH(QString, ix);
    QLocale::setDefault(local);
    DadosRelatorio d = Exemplo();
    d.AreaSecao = 100.0 * 1000;
    d.InerciaSecao = 100.0 * 1000 * 1000 * 1000 / 12;
    d.AreaMinima = 150;  // 0.15 % of Ac
    d.AreaAcoTotal = 1234.5678;
    d.EspacamentoEstribos = 12.5;
    d.Normal = -12345.5;
    const QString t = Montar(d);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const QStringList linhas = t.split(u'\n');
    QVERIFY2(linhas.contains(QStringLiteral("Área de Concreto ") + ac), qPrintable(t));
    QVERIFY2(linhas.contains(QStringLiteral("Momento de Inércia ") + ix), qPrintable(t));
    QVERIFY2(linhas.contains(QStringLiteral("Força Normal Nk = -12345") + local.decimalPoint() + QStringLiteral("5 kN")),
             qPrintable(t));
    const QChar decimal = local.decimalPoint().at(0);
    const QRegularExpression numero(QStringLiteral("\\d[\\d.,]*\\d|\\d"));
    for (auto m = numero.globalMatch(t); m.hasNext();) {
        const QString n = m.next().captured();
        const qsizetype separadores = n.count(u'.') + n.count(u',');
        QVERIFY2(separadores <= 1, qPrintable(n + QStringLiteral(" in\n") + t));
        QVERIFY2(separadores == 0 || n.contains(decimal), qPrintable(n + QStringLiteral(" in\n") + t));
    }
}

void RelatorioTest::arranjoZeroMostraAsDuasFileiras() {
    DadosRelatorio d = Exemplo();
    d.Arranjo = 0;
    d.AreaAco1 = 7.0;
    d.AreaAco2 = 0.456;
    d.TipoPeca = 1;
    const QStringList linhas = Montar(d).split(u'\n');
    QVERIFY(linhas.contains(QStringLiteral("Arranjo da armadura: Uma borda")));
    QVERIFY(linhas.contains(QStringLiteral("As1 = 7,00 cm²")));
    QVERIFY(linhas.contains(QStringLiteral("As2 = 0,46 cm²")));
    QVERIFY(linhas.contains(QStringLiteral("Seção retangular utilizada em um pilar")));
    QVERIFY(!linhas.join(u'\n').contains(QStringLiteral("Astotal")));
}

void RelatorioTest::minimaGovernaEElevaAArea() {
    DadosRelatorio d = Exemplo();
    d.AreaAcoTotal = 1.2;
    d.AreaMinima = 41.0;  // raised above 0.04 × Ac: the high-ratio test reads the raised area
    Relatorio r;
    const QStringList linhas = Montar(d, &r).split(u'\n');
    QVERIFY(linhas.contains(QStringLiteral("Área mínima 41,0 cm² - Área de Cálculo 1,2 cm²")));
    QVERIFY(linhas.contains(QStringLiteral("Deve-se utilizar a área mínima de aço 41,00 cm²")));
    QVERIFY(linhas.contains(QStringLiteral("Astotal = 41,00 cm² - Nº Barras = 4")));
    QVERIFY(linhas.contains(QStringLiteral("Taxa de armadura muito alta = 4,10%")));
    QCOMPARE(d.AreaAcoTotal, 41.0);
    QCOMPARE(Achar(r, QStringLiteral("Deve-se utilizar a área"))->cor, QColor(70, 147, 67));
    QCOMPARE(Achar(r, QStringLiteral("Deve-se utilizar outra"))->cor, QColor(153, 0, 51));
    QCOMPARE(Achar(r, QStringLiteral("Controle"))->cor, QColor(Qt::black));
}

void RelatorioTest::minimaGovernaNasFileirasDoArranjoZero() {
    // Arrangement 0: after the note the rows printed are the adopted ones; the missing steel
    // goes to the row in tension, the bottom row As1 under a positive moment, the top row As2
    // under a negative one. By hand, minimum 1.5 cm²: 1.5 − (1.0 + 0.2) = 0.3 cm² more.
    struct Caso { double mk, as1, as2, minima; const char* l1; const char* l2; bool nota; };
    const Caso casos[] = {
        {100, 1.0, 0.2, 1.5, "As1 = 1,30 cm²", "As2 = 0,20 cm²", true},
        {-100, 0.2, 1.0, 1.5, "As1 = 0,20 cm²", "As2 = 1,30 cm²", true},
        {100, 0.0, 0.0, 1.5, "As1 = 1,50 cm²", "As2 = 0,00 cm²", true},  // no steel needed
        {100, 7.0, 0.456, 1.5, "As1 = 7,00 cm²", "As2 = 0,46 cm²", false},
    };
    for (const Caso& c : casos) {
        DadosRelatorio d = Exemplo();
        d.Arranjo = 0;
        d.Momento = c.mk;
        d.AreaAco1 = c.as1;
        d.AreaAco2 = c.as2;
        d.AreaAcoTotal = c.as1 + c.as2;
        d.AreaMinima = c.minima;
        const QStringList linhas = Montar(d).split(u'\n');
        QCOMPARE(linhas.contains(QStringLiteral("Deve-se utilizar a área mínima de aço 1,50 cm²")), c.nota);
        const int nota = int(linhas.indexOf(QStringLiteral("Deve-se utilizar a área mínima de aço 1,50 cm²")));
        const int l1 = int(linhas.indexOf(QString::fromUtf8(c.l1))), l2 = int(linhas.indexOf(QString::fromUtf8(c.l2)));
        QVERIFY2(l1 > nota && l2 == l1 + 1, qPrintable(linhas.join(u'\n')));
        QCOMPARE(d.AreaAco1 + d.AreaAco2, std::max(c.as1 + c.as2, c.minima));
    }
}

void RelatorioTest::nomeDaSecaoNaFrase() {
    // The shape names of the list, composed after "Seção ": no word twice, an ordinary word
    // in lower case, a letter standing for the shape kept.
    const std::pair<const char*, const char*> casos[] = {
        {"Retangular", "Seção retangular"},
        {"Caixão", "Seção caixão"},
        {"Seção H", "Seção H"},
        {"Seção I", "Seção I"},
        {"SEÇÃO I", "Seção I"},
        {"Secao I", "Seção I"},
        {"I com mísulas", "Seção I com mísulas"},
        {"Retangular com trapézio", "Seção retangular com trapézio"},
        {"Circular ou anelar", "Seção circular ou anelar"},
        {"H-section", "Seção H-section"},
        {"  Calha   invertida ", "Seção calha invertida"},
        {"Seção", "Seção"},
        {"", "Seção"},
    };
    for (const auto& [nome, frase] : casos)
        QCOMPARE(FraseSecao(QString::fromUtf8(nome)), QString::fromUtf8(frase));
    DadosRelatorio d = Exemplo();
    d.NomeSecao = QStringLiteral("Seção I");
    QVERIFY(Montar(d).split(u'\n').contains(QStringLiteral("Seção I utilizada em uma viga")));
}

void RelatorioTest::taxaAltaSoAcimaDeQuatroPorCento() {
    DadosRelatorio d = Exemplo();
    d.AreaAcoTotal = 40.0;  // exactly 0.04 × Ac
    QVERIFY(!Montar(d).contains(QStringLiteral("outra seção")));
    d.AreaAcoTotal = 40.0001;
    QVERIFY(Montar(d).contains(QStringLiteral("Deve-se utilizar outra seção:")));
}

void RelatorioTest::linhaNeutraSoDentroDaSecao() {
    struct Caso { double xi, bloco; bool mostra; };
    const Caso casos[] = {{0.42, 16.8, true}, {0.0, 16.8, false}, {1.0, 16.8, false},
                          {0.42, 1.0, false}, {-0.2, 5.0, false}, {0.01, 1.01, true}};
    for (const Caso& c : casos) {
        DadosRelatorio d = Exemplo();
        d.PosicaoLinhaNeutra = c.xi;
        d.ProfundidadeBloco = c.bloco;
        QCOMPARE(Montar(d).contains(QStringLiteral("Linha neutra")), c.mostra);
    }
    // A depth under 10 cm reads as any length: x = 0.0852 · 50 = 4.26 cm, no padding zero.
    DadosRelatorio d = Exemplo();
    d.PosicaoLinhaNeutra = 4.26 / 50;
    QVERIFY2(Montar(d).contains(QStringLiteral(" - Linha neutra = 4,26 cm")), qPrintable(Montar(d)));
}

void RelatorioTest::sobreposicaoSemQuebraDeLinha() {
    DadosRelatorio d = Exemplo();
    d.BarrasSobrepostas = true;
    Relatorio r;
    Montar(d, &r);
    QVERIFY(!d.BarrasSobrepostas);
    const auto* nota = Achar(r, QStringLiteral("Existe sobreposição de barras na seção!"));
    QVERIFY(nota);
    QCOMPARE(nota->cor, QColor(153, 0, 51));
    // The rule that follows starts where the note's text ends, on the note's line.
    const QFontMetricsF fm(nota->fonte);
    const double fim = nota->base.x() + fm.horizontalAdvance(nota->texto);
    bool achou = false;
    for (const auto& l : r.PaginaN(0).linhas)
        if (qAbs(l.de.x() - fim) < 0.5 && l.de.y() < nota->base.y() && l.de.y() > nota->base.y() - fm.height())
            achou = true;
    QVERIFY(achou);
}

void RelatorioTest::figurasNasPosicoesDaPagina() {
    DadosRelatorio d = Exemplo();
    Relatorio r;
    Montar(d, &r);
    const auto& f = r.PaginaN(0).figuras;
    QCOMPARE(f.size(), 2);
    // 200 pixels at 96 to the inch are 3000 twips; the second picture at 80 %.
    QCOMPARE(f[0].area, QRectF(Relatorio::Cm(13), Relatorio::Cm(1), 3000, 2250));
    QCOMPARE(f[1].area, QRectF(Relatorio::Cm(13), Relatorio::Cm(15), 2400, 1800));
}

void RelatorioTest::desenhosVetoriaisNoLugarDasFiguras() {
    // A drawing that comes as vectors takes its picture's place, with the picture's
    // proportions (200 x 150), as wide as the room from 13 cm to the page's right margin;
    // it is painted into that rectangle wherever the page is drawn, and no bitmap is kept.
    DadosRelatorio d = Exemplo();
    QVector<QRectF> pintados;
    d.VetorPequena = [&](QPainter& p, const QRectF& area) {
        pintados << area;
        p.fillRect(area, Qt::black);
    };
    d.VetorGrande = d.VetorPequena;
    Relatorio r;
    Montar(d, &r);
    const auto& pg = r.PaginaN(0);
    QVERIFY(pg.figuras.isEmpty());
    QCOMPARE(pg.vetores.size(), 2);
    const double largura = Relatorio::TamanhoPagina().width() - 720 - Relatorio::Cm(13);
    QCOMPARE(pg.vetores[0].area, QRectF(Relatorio::Cm(13), Relatorio::Cm(1), largura, largura * 150 / 200));
    QCOMPARE(pg.vetores[1].area, QRectF(Relatorio::Cm(13), Relatorio::Cm(15), largura, largura * 150 / 200));
    // Painted at a tenth of a twip per pixel: the figure lands in its place on the page.
    QImage pagina(1191, 1684, QImage::Format_RGB32);
    pagina.fill(Qt::white);
    QPainter p(&pagina);
    p.scale(0.1, 0.1);
    r.Desenhar(p, 0);
    p.end();
    QCOMPARE(pintados.size(), 2);
    const QPointF meio = pg.vetores[0].area.center() * 0.1;
    QCOMPARE(pagina.pixelColor(meio.toPoint()), QColor(Qt::black));
    // Without its picture a drawing is not laid out at all (the picture gives its size).
    d = Exemplo();
    d.VetorPequena = [](QPainter&, const QRectF&) {};
    d.SecaoPequena = QImage();
    Montar(d, &r);
    QCOMPARE(r.PaginaN(0).vetores.size(), 0);
    QCOMPARE(r.PaginaN(0).figuras.size(), 1);
}

void RelatorioTest::textoNaoInvadeAsFiguras() {
    // Names of 50 characters, the longest a header takes: the text column wraps them before
    // the pictures at 13 cm, and nothing of them is lost.
    DadosRelatorio d = Exemplo();
    d.NomeCliente = QStringLiteral("Construtora e Incorporadora Horizonte Azul Limitada");
    d.NomeProjeto = QString(50, QChar(u'W'));
    Relatorio r;
    const QString t = Montar(d, &r);
    for (int p = 0; p < r.Paginas(); ++p)
        for (const auto& i : r.PaginaN(p).textos)
            QVERIFY2(i.base.x() + i.largura <= Relatorio::Cm(13), qPrintable(i.texto));
    QVERIFY(QString(t).replace(u'\n', u' ').contains(QStringLiteral("Nome do Cliente: ") + d.NomeCliente));
    QVERIFY(QString(t).remove(u'\n').contains(d.NomeProjeto));
}

void RelatorioTest::pdfLidoDeVolta() {
    DadosRelatorio d = Exemplo();
    Relatorio r;
    Montar(d, &r);
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("relatorio.pdf"));
    QString erro;
    QVERIFY2(r.GravarPdf(arquivo, &erro), qPrintable(erro));

    QProcess texto;
    texto.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    QVERIFY(texto.waitForFinished(20000));
    const QString lido = QString::fromUtf8(texto.readAllStandardOutput());
    for (const char* e : {"Relatório de Cálculo - Trelvanto - 17/12/2026", "Nome do Cliente: Construtora Alfa",
                          "Ac = 1000,0 cm²", "Ix = 208333,3 cm⁴", "Astotal = 9,12 cm² - Nº Barras = 4",
                          "Diâmetro da barra = 1,70 cm", "Zona = C - Linha neutra = 14,74 cm",
                          "Impresso em: 18/12/2026 10:11:12",
                          // "fi" stays two letters in the file, not a ligature glyph.
                          "Características dos materiais e Coeficientes", "Controle e Verificação do Cálculo"})
        QVERIFY2(lido.contains(QString::fromUtf8(e)), qPrintable(QString::fromUtf8(e) + "\n--\n" + lido));

    QProcess fontes;
    fontes.start(QStringLiteral("pdffonts"), {arquivo});
    QVERIFY(fontes.waitForFinished(20000));
    const QStringList linhas = QString::fromUtf8(fontes.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(linhas.size() > 2);  // header, rule, at least one font
    for (int i = 2; i < linhas.size(); ++i) {
        // Columns: name, type, encoding, emb, sub, uni, object ID. "emb" must be "yes".
        const QStringList c = linhas[i].split(u' ', Qt::SkipEmptyParts);
        QVERIFY2(c.size() >= 5 && c[c.size() - 5] == QStringLiteral("yes"), qPrintable(linhas[i]));
    }
}

void RelatorioTest::pdfEmPastaInexistenteFalhaComMotivo() {
    DadosRelatorio d = Exemplo();
    Relatorio r;
    Montar(d, &r);
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("nao/existe/relatorio.pdf"));
    QString erro;
    QVERIFY(!r.GravarPdf(arquivo, &erro));
    QVERIFY(!erro.isEmpty());
    QVERIFY(!QFile::exists(arquivo));
}

QTEST_MAIN(RelatorioTest)
#include "relatorio_test.moc"
