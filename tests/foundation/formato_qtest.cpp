// The number patterns and default texts the reports print, in the Brazilian locale
// (comma decimals, point thousands), against values written out by hand.
#include "foundation/numeros.h"
#include "foundation/formato.h"

#include <QtTest>

using namespace trelvanto;

class FormatoTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    void padroes_data();
    void padroes();
    void textoPadrao_data();
    void textoPadrao();
    void datas();
};

void FormatoTest::padroes_data() {
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("padrao");
    QTest::addColumn<QString>("esperado");
    // An area below 1 cm² has no leading zero under "#,###.0".
    QTest::newRow("sem zero") << 0.5 << "#,###.0 cm2" << ",5 cm2";
    QTest::newRow("milhar") << 1234.56 << "#,###.0 cm2" << "1.234,6 cm2";
    QTest::newRow("milhoes") << 1234567.891 << "#,###.0 cm4" << "1.234.567,9 cm4";
    QTest::newRow("area") << 1000.0 << "#,###.0 cm2" << "1.000,0 cm2";
    QTest::newRow("zero cm2") << 0.0 << "0.0 cm2" << "0,0 cm2";
    QTest::newRow("porcento") << 0.0123 << "0.00%" << "1,23%";
    QTest::newRow("quatro porcento") << 0.04 << "0.00%" << "4,00%";
    QTest::newRow("questao") << 0.05 << "0.0%" << "5,0%";
    QTest::newRow("espaco final") << 12.5 << "0.0 cm " << "12,5 cm ";
    QTest::newRow("dois inteiros") << 3.456 << "00.00" << "03,46";
    // Halves go away from zero on the decimal value, not on the binary one.
    QTest::newRow("meio") << 0.125 << "0.00" << "0,13";
    QTest::newRow("binario") << 2.675 << "0.00" << "2,68";
    QTest::newRow("vai um") << 999.96 << "0.0" << "1000,0";
    QTest::newRow("negativo") << -1.25 << "0.0" << "-1,3";
    QTest::newRow("zero negativo") << -0.001 << "0.00" << "0,00";
}

void FormatoTest::padroes() {
    QFETCH(double, valor);
    QFETCH(QString, padrao);
    QFETCH(QString, esperado);
    QCOMPARE(FormatarNumero(valor, padrao), esperado);
}

void FormatoTest::textoPadrao_data() {
    QTest::addColumn<double>("valor");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("meio") << 0.5 << "0,5";
    QTest::newRow("inteiro") << 210.0 << "210";
    QTest::newRow("gama") << 1.15 << "1,15";
    QTest::newRow("negativo") << -60.0 << "-60";
    QTest::newRow("quinze digitos") << 0.1 + 0.2 << "0,3";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("grande") << 210000.0 << "210000";
}

void FormatoTest::textoPadrao() {
    QFETCH(double, valor);
    QFETCH(QString, esperado);
    QCOMPARE(TextoGeral(valor), esperado);
}

void FormatoTest::datas() {
    // Day first with four-digit years on every machine, whatever its regional settings.
    for (const QLocale& l : {QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::English, QLocale::UnitedStates),
                             QLocale(QLocale::German, QLocale::Germany), QLocale::c()}) {
        QCOMPARE(TextoData(QDate(2026, 12, 17), l), QStringLiteral("17/12/2026"));
        QCOMPARE(TextoDataHora(QDateTime(QDate(2026, 1, 2), QTime(9, 5, 7)), l), QStringLiteral("02/01/2026 09:05:07"));
    }
}

QTEST_MAIN(FormatoTest)
#include "formato_qtest.moc"
