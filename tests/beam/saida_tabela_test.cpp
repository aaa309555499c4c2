// The results table: rows per station record, the cells in the user's separators, the two
// heading rows, the print header and a print read back from its PDF.
#include "beam/saida_tabela.h"
#include "foundation/mensagens.h"

#include <QDir>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QFontInfo>
#include <QtTest>

using namespace trelvanto;

namespace {

RegTabela Estacao(double posicaoM, double momento, double cortante) {
    RegTabela r;
    r.Posicao = posicaoM, r.Momento = momento, r.Cortante = cortante;
    r.Largura = 20, r.Altura = 50, r.AreaConcreto = 1000;
    r.LinhaNeutra = 3.456, r.AreaInferior = 1.234, r.AreaSuperior = 0, r.AreaMinima = 1.5;
    r.AreaInferiorAdotada = 1.5, r.AreaSuperiorAdotada = 0.6, r.EspacamentoEstribos = 15;
    return r;
}

std::vector<RegTabela> Estacoes(int n) {
    std::vector<RegTabela> v;
    for (int i = 0; i < n; ++i) v.push_back(Estacao(i * 0.125, i == 3 ? -12.345 : 10.0 * i, 20.0 - i));
    return v;
}

struct MensagensGravadas : Mensagens {
    QStringList textos;
    Resposta mostrar(const QString& texto, const QString&, Botoes, Icone) override {
        textos << texto;
        return Resposta::Ok;
    }
};

QString Texto(const QString& secao, const QString& chave) {
    if (secao == "Messages") {
        const char* rotulos[4] = {"Hora:", "Obra:", "viga:", "Data:"};
        const int k = chave.toInt() - 5400;
        return k >= 0 && k < 4 ? QString::fromLatin1(rotulos[k]) : QString();
    }
    if (chave == "000") return QStringLiteral("Tabela de resultados");
    if (chave == "002") return QStringLiteral("Posição/013(cm)");
    if (chave == "004") return QStringLiteral("Seção/013b x h/013(cm)");
    return secao + QStringLiteral(" ") + chave;
}

}  // namespace

class SaidaTabelaTeste : public QObject {
    Q_OBJECT

    QTemporaryDir pasta;
    std::filesystem::path arquivo;

    ServicosSaidaTabela Servicos(const QLocale& local = QLocale::c()) {
        ServicosSaidaTabela s;
        s.arquivoTabela = arquivo;
        s.NomeCliente = [] { return QStringLiteral("Cliente A"); };
        s.NomeProjeto = [] { return QStringLiteral("Projeto B"); };
        s.NomePeca = [] { return QStringLiteral("V1"); };
        s.texto = &Texto;
        s.local = local;
        s.agora = [] { return QDateTime(QDate(2026, 12, 17), QTime(14, 5, 9)); };
        return s;
    }

private slots:
    void initTestCase() {
        QVERIFY(pasta.isValid());
        arquivo = (pasta.path() + "/Tabela.dad").toStdString();
    }

    void rowsPerStationRecord_data() {
        QTest::addColumn<int>("n");
        for (int n : {41, 43, 45, 0}) QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void rowsPerStationRecord() {
        QFETCH(int, n);
        QCOMPARE(GravaTabela(arquivo, Estacoes(n)), ErroArquivoDad::Nenhum);
        SaidaTabela t(Servicos());
        t.resize(1000, 400);
        t.AoCarregar();
        QCOMPARE(t.Tabela()->rowCount(), n + 2);  // two heading rows above the stations
        QCOMPARE(t.Tabela()->columnCount(), 12);
        QCOMPARE(t.Tabela()->item(0, 0)->text(), QStringLiteral("Tabela de resultados - V1"));
        QCOMPARE(t.Tabela()->columnSpan(0, 0), 12);
    }

    // The engine writes a point load's left side, its right side and then the station it
    // reaches; on a station the last repeats the right side. One row per line of figures.
    void pointLoadRowsListedOncePerFigures_data() {
        QTest::addColumn<double>("posicao");    // m, of the load
        QTest::addColumn<double>("estacao");    // m, of the station after it
        QTest::addColumn<int>("linhasCarga");  // rows at the load and that station
        QTest::newRow("on station 20") << 2.5 << 2.5 << 2;
        // The station's position from 20 × Δ may differ from the load's in the last bits.
        QTest::newRow("on station 20, rounding") << 2.5 << 2.5000000000000004 << 2;
        QTest::newRow("between stations") << 2.45 << 2.5 << 3;
    }
    void pointLoadRowsListedOncePerFigures() {
        QFETCH(double, posicao);
        QFETCH(double, estacao);
        QFETCH(int, linhasCarga);
        std::vector<RegTabela> v;
        for (int i = 0; i <= 40; ++i) {
            const double x = i == 20 ? estacao : i * 0.125;
            const double depois = 10.0 - 20.0 * x;  // shear past the load
            if (i == 20) {
                RegTabela esquerda = Estacao(posicao, 7.0, depois + 20.0 * (x - posicao) + 8.0);
                RegTabela direita = Estacao(posicao, 7.0, esquerda.Cortante - 8.0);
                v.push_back(esquerda);
                v.push_back(direita);
            }
            RegTabela r = Estacao(x, 7.0, i == 20 ? v.back().Cortante - 20.0 * (x - posicao) : depois);
            v.push_back(r);
        }
        QCOMPARE(GravaTabela(arquivo, v), ErroArquivoDad::Nenhum);
        SaidaTabela t(Servicos());
        t.AoCarregar();
        QCOMPARE(t.Tabela()->rowCount(), 2 + 40 + linhasCarga);
        // The left side keeps its own shear: 8 kN above the right side's.
        QCOMPARE(t.Tabela()->item(2 + 20, 10)->data(Qt::UserRole).toDouble() -
                     t.Tabela()->item(2 + 21, 10)->data(Qt::UserRole).toDouble(),
                 8.0);
        QCOMPARE(t.Tabela()->item(t.Tabela()->rowCount() - 1, 0)->text(), QStringLiteral("500.00"));
    }

    void missingOrDamagedFileGivesHeadingsOnly() {
        MensagensGravadas m;
        DefinirMensagens(&m);
        std::filesystem::remove(arquivo);
        SaidaTabela t(Servicos());
        t.AoCarregar();
        QCOMPARE(t.Tabela()->rowCount(), 2);
        QVERIFY(m.textos.isEmpty());  // no design yet: the headings alone, no message
        GravaTabela(arquivo, Estacoes(41));
        std::filesystem::resize_file(arquivo, 104 * 41 - 8);
        t.TabelarArmadura();
        QCOMPARE(t.Tabela()->rowCount(), 2);
        QVERIFY(t.Conteudo().ArquivoInvalido);
        QCOMPARE(m.textos.size(), 1);
        QVERIFY(m.textos[0].contains("Tabela.dad"));
        DefinirMensagens(nullptr);
    }

    void cellsInTheUsersSeparators() {
        GravaTabela(arquivo, Estacoes(41));
        SaidaTabela c(Servicos(QLocale::c()));
        c.AoCarregar();
        // Station 20 lies at 2.5 m; the section 20 × 50 reads "20.00 x50.00".
        QCOMPARE(c.Tabela()->item(2 + 20, 0)->text(), QStringLiteral("250.00"));
        QCOMPARE(c.Tabela()->item(2 + 20, 1)->text(), QStringLiteral("20.00 x50.00"));
        QCOMPARE(c.Tabela()->item(2 + 20, 2)->text(), QStringLiteral("1000"));
        QCOMPARE(c.Tabela()->item(2 + 3, 3)->text(), QStringLiteral("-12.35"));   // hogging moment
        QCOMPARE(c.Tabela()->item(2 + 40, 10)->text(), QStringLiteral("-20.00")); // negative shear
        QCOMPARE(c.Tabela()->item(2 + 40, 0)->text(), QStringLiteral("500.00"));  // last station
        QCOMPARE(c.Tabela()->item(2 + 3, 3)->data(Qt::UserRole).toDouble(), -12.345);
        QCOMPARE(c.Tabela()->item(2, 4)->text(), QStringLiteral("3.46"));
        SaidaTabela br(Servicos(QLocale(QLocale::Portuguese, QLocale::Brazil)));
        br.AoCarregar();
        QCOMPARE(br.Tabela()->item(2 + 20, 0)->text(), QStringLiteral("250,00"));
        QCOMPARE(br.Tabela()->item(2 + 20, 1)->text(), QStringLiteral("20,00 x50,00"));
        QCOMPARE(br.Tabela()->item(2 + 3, 3)->text(), QStringLiteral("-12,35"));
    }

    void headingsAndPrintHeader() {
        GravaTabela(arquivo, Estacoes(41));
        SaidaTabela t(Servicos());
        t.AoCarregar();
        QCOMPARE(t.Tabela()->item(1, 0)->text(), QStringLiteral("Posição\r\n(cm)"));
        QCOMPARE(t.Tabela()->item(1, 1)->text().count("\r\n"), 2);
        QCOMPARE(t.Tabela()->item(1, 2)->text(), QStringLiteral("Tables 006"));  // no break: one line
        QCOMPARE(t.Conteudo().CabecalhoImpressao,
                 QStringLiteral("/fn\"Arial\"/fz\"10\"/fs1Hora: 14:05:09/nObra: Cliente A - Projeto B  viga: "
                                "V1/rData: 17/12/2026"));
        // The English program's header reads in English.
        QCOMPARE(MontarCabecalhoImpressao("A", "B", "V1", QDateTime(QDate(2026, 12, 17), QTime(20, 4, 45)),
                                          {"Time:", "Work:", "Beam:", "Date:"}),
                 QStringLiteral("/fn\"Arial\"/fz\"10\"/fs1Time: 20:04:45/nWork: A - B  Beam: V1/rDate: 17/12/2026"));
    }

    void columnWidthsKeptOnResize() {
        QCOMPARE(LarguraColunaTwips(15000), 1213);  // (15000 − 440)/12 = 1213.3
        QCOMPARE(LarguraColunaTwips(440 + 12 * 100 + 6), 100);  // 100.5 -> 100, halves to even
        GravaTabela(arquivo, Estacoes(41));
        SaidaTabela t(Servicos());
        t.resize(900, 400);
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        t.AoCarregar();
        const int antes = t.Tabela()->columnWidth(5);
        t.resize(1800, 400);
        QCoreApplication::processEvents();
        QCOMPARE(t.Tabela()->columnWidth(5), antes);
        QCOMPARE(t.Tabela()->width(), 1800);
    }

    // At a skin's largest font every value shows whole: a column is never narrower than its
    // longest value (the section's "b x h" read "15.00 …" in a column shared out of the width).
    void valuesWholeAtTheLargestFont() {
        GravaTabela(arquivo, Estacoes(41));
        SaidaTabela t(Servicos());
        t.setStyleSheet(QStringLiteral("QWidget { font-size: 13pt; }"));
        t.resize(1000, 400);
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        t.AoCarregar();
        const QFontMetrics fm(t.Tabela()->font());
        QVERIFY(QFontInfo(t.Tabela()->font()).pointSize() >= 13);
        for (int r = 2; r < t.Tabela()->rowCount(); ++r)
            for (int k = 0; k < t.Tabela()->columnCount(); ++k) {
                const QString v = t.Tabela()->item(r, k)->text();
                QVERIFY2(fm.horizontalAdvance(v) + 8 <= t.Tabela()->columnWidth(k),
                         qPrintable(QStringLiteral("row %1 column %2: %3 in %4 px").arg(r).arg(k).arg(v).arg(t.Tabela()->columnWidth(k))));
            }
    }

    void f1AsksForHelpEscapeDoesNothing() {
        GravaTabela(arquivo, Estacoes(41));
        ServicosSaidaTabela s = Servicos();
        int chamadas = 0;
        s.ajuda = [&chamadas](QWidget*, int) { ++chamadas; };
        SaidaTabela t(s);
        t.AoCarregar();
        QTest::keyClick(&t, Qt::Key_Escape);
        QCOMPARE(chamadas, 0);
        QCOMPARE(t.Tabela()->rowCount(), 43);
        QTest::keyClick(&t, Qt::Key_F1);
        QCOMPARE(chamadas, 1);
    }

    void printsWithItsHeader() {
        GravaTabela(arquivo, Estacoes(45));
        ServicosSaidaTabela s = Servicos();
        s.arquivoImpressao = pasta.path() + "/tabela.pdf";
        SaidaTabela t(s);
        t.resize(1200, 600);
        t.AoCarregar();
        OpcoesImpressaoTabela o;
        o.nomeTrabalho = QStringLiteral("Tabela de Esforços");
        t.ImprimirTabela(o);
        QVERIFY(QFile::exists(s.arquivoImpressao));
        QProcess p;
        p.start("pdftotext", {"-layout", s.arquivoImpressao, "-"});
        if (!p.waitForFinished(20000) || p.exitCode() != 0) QSKIP("pdftotext not available");
        const QString texto = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(texto.contains("Hora: 14:05:09"), qPrintable(texto.left(400)));
        // The layout reader may widen the two blanks before "viga".
        QVERIFY(texto.simplified().contains("Obra: Cliente A - Projeto B viga: V1"));
        QVERIFY(texto.contains("Data: 17/12/2026"));
        QVERIFY(texto.contains("Tabela de resultados - V1"));
        QVERIFY(texto.contains("550.00"));  // the 45th station, 5.5 m
        QVERIFY(texto.contains("20.00 x50.00"));
    }

    void screenshot() {
        GravaTabela(arquivo, Estacoes(43));
        SaidaTabela t(Servicos());
        t.resize(1400, 700);
        t.AoCarregar();
        t.show();
        QVERIFY(QTest::qWaitForWindowExposed(&t));
        QDir().mkpath(TRELVANTO_ARTEFATOS);
        QVERIFY(t.grab().save(QStringLiteral(TRELVANTO_ARTEFATOS) + "/saida_tabela.png"));
    }
};

QTEST_MAIN(SaidaTabelaTeste)
#include "saida_tabela_test.moc"
