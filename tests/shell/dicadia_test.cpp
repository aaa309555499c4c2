// The tip of the day `DicaDia`: the tips file's pieces, the wrap-around at both ends, the
// number and the start-up switch kept, the tips shown as plain text, the program's own tips
// file, and the start-up showing the dialog when the switch is on.
#include "apoio.h"

#include "foundation/configuracao.h"
#include "foundation/idioma.h"
#include "foundation/texto1252.h"
#include "shell/dicadia.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace teste;

namespace {

void EscreverDicas(const AmbienteDeTeste& amb, const QString& texto) {
    QFile f(amb.pasta() + QStringLiteral("DicasDoDia.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(trelvanto::ParaWindows1252(texto));
}

// The example of the file's format, with Windows line ends.
const QString Exemplo = QStringLiteral("cabeçalho\r\n*\r\nDica A\r\nsegunda linha de A\r\n*\r\nDica B\r\n*\r\nrodapé\r\n*\r\n");

void Clicar(DicaDia& d, int i) { d.findChild<QPushButton*>(QStringLiteral("Comando(%1)").arg(i))->click(); }

}  // namespace

class TesteDicaDia : public QObject {
    Q_OBJECT
private slots:
    void pecasDoArquivo();
    void voltasNasDuasPontas();
    void numeroEChaveGuardados();
    void textoSimples();
    void arquivoAusente();
    void dicasDoPrograma();
    void dicasNoIdiomaEmUso();
    void entradaMostraADica();
};

void TesteDicaDia::pecasDoArquivo() {
    AmbienteDeTeste amb;
    EscreverDicas(amb, Exemplo + QStringLiteral("*\r\n * \r\n*\r\n"));
    DicasDoDia t(amb.pasta() + QStringLiteral("DicasDoDia.txt"));
    // Six "*" lines: four tips; the header is never one.
    QCOMPARE(t.Numero(), 4);
    QCOMPARE(*t.Dica(1), QStringLiteral("Dica A\r\nsegunda linha de A\r\n"));
    QCOMPARE(*t.Dica(2), QStringLiteral("Dica B\r\n"));
    QCOMPARE(*t.Dica(3), QStringLiteral("rodapé\r\n"));
    QVERIFY(!t.Dica(4));                          // two "*" lines in a row: no text
    QCOMPARE(*t.Dica(5), QStringLiteral(" * \r\n"));  // "*" with blanks is an ordinary line
    QVERIFY(!t.Dica(0));
    QVERIFY(!t.Dica(9));
}

void TesteDicaDia::voltasNasDuasPontas() {
    AmbienteDeTeste amb;
    EscreverDicas(amb, Exemplo);
    DicaDia d;
    QCOMPARE(d.Total(), 2);
    QCOMPARE(d.NumeroDaDica()->text(), QStringLiteral("001"));
    QCOMPARE(d.Caixa()->text(), QStringLiteral("Dica A\r\nsegunda linha de A"));
    Clicar(d, 1);
    QCOMPARE(d.NumeroDaDica()->text(), QStringLiteral("002"));
    QCOMPARE(d.Caixa()->text(), QStringLiteral("Dica B"));
    Clicar(d, 1);  // next on the last: the first
    QCOMPARE(d.Atual(), 1);
    Clicar(d, 0);  // previous on the first: the last
    QCOMPARE(d.Atual(), 2);
    Clicar(d, 0);
    QCOMPARE(d.Atual(), 1);
    QCOMPARE(amb.som.tocados, (std::vector<int>{8, 8, 8, 8}));
    // Esc does not close it.
    d.show();
    QTest::keyClick(&d, Qt::Key_Escape);
    QVERIFY(d.isVisible());
}

void TesteDicaDia::numeroEChaveGuardados() {
    AmbienteDeTeste amb;
    EscreverDicas(amb, Exemplo);
    QVERIFY(!ExisteConfiguracao("Usuario", "NumeroDica"));
    {
        DicaDia d;
        // A missing number is created as "0" first; the showing starts at tip 1.
        QCOMPARE(LerConfiguracao("Usuario", "NumeroDica"), QStringLiteral("0"));
        QCOMPARE(d.Atual(), 1);
        QVERIFY(d.Checar()->isChecked());  // missing switch: on
        Clicar(d, 1);
        d.Checar()->setChecked(false);
        Clicar(d, 2);  // close
    }
    QCOMPARE(LerConfiguracao("Usuario", "NumeroDica"), QStringLiteral("2"));
    QCOMPARE(LerConfiguracao("Usuario", "DicaSetada"), QStringLiteral("0"));
    {
        // The number at N: the next showing starts over at tip 1. The close box also stores.
        DicaDia d;
        QCOMPARE(d.Atual(), 1);
        QVERIFY(!d.Checar()->isChecked());
        d.Checar()->setChecked(true);
        d.show();
        d.close();
    }
    QCOMPARE(LerConfiguracao("Usuario", "NumeroDica"), QStringLiteral("1"));
    QCOMPARE(LerConfiguracao("Usuario", "DicaSetada"), QStringLiteral("1"));
    {
        DicaDia d;
        QCOMPARE(d.Atual(), 2);
        GravarConfiguracao("Usuario", "NumeroDica", "lixo");
    }
    DicaDia d;  // a number that is not one starts at tip 1
    QCOMPARE(d.Atual(), 1);
}

void TesteDicaDia::textoSimples() {
    AmbienteDeTeste amb;
    EscreverDicas(amb, QStringLiteral("*\r\n<b>negrito</b> <a href=\"file:///etc\">link</a>\r\n*\r\n*\r\n"));
    DicaDia d;
    QCOMPARE(d.Caixa()->textFormat(), Qt::PlainText);
    QCOMPARE(d.Caixa()->text(), QStringLiteral("<b>negrito</b> <a href=\"file:///etc\">link</a>"));
    QVERIFY(!d.Caixa()->openExternalLinks());
}

void TesteDicaDia::arquivoAusente() {
    AmbienteDeTeste amb;
    DicaDia d;
    QCOMPARE(d.Total(), -2);
    QCOMPARE(d.NumeroDaDica()->text(), QStringLiteral("001"));
    QCOMPARE(d.Caixa()->text(), QStringLiteral("Conselhos do dia"));
    Clicar(d, 1);
    Clicar(d, 0);
    QCOMPARE(d.Atual(), 1);
}

void TesteDicaDia::dicasDoPrograma() {
    AmbienteDeTeste amb;
    QFile::copy(qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + QStringLiteral("/resources/DicasDoDia.txt"),
                amb.pasta() + QStringLiteral("DicasDoDia.txt"));
    DicasDoDia t(amb.pasta() + QStringLiteral("DicasDoDia.txt"));
    QVERIFY(t.Numero() >= 12);
    for (int n = 1; n <= t.Numero(); ++n) {
        QVERIFY2(t.Dica(n).has_value(), qPrintable(QString::number(n)));
        QVERIFY(!t.Dica(n)->contains(QChar(0xFFFD)));
    }
    QVERIFY(t.Dica(2)->contains(QStringLiteral("vírgula")));  // read as Windows-1252
    DicaDia d;
    d.show();
#ifdef TRELVANTO_ARTEFATOS
    QDir().mkpath(QStringLiteral(TRELVANTO_ARTEFATOS));
    d.grab().save(QStringLiteral(TRELVANTO_ARTEFATOS "/dicadia.png"));
#endif
}

void TesteDicaDia::dicasNoIdiomaEmUso() {
    // The tips come from the file the language in use names: English with English chosen, the
    // Portuguese file when that language's file is missing; tip 4 tells what a diameter in use
    // keeps (its value) and what may still change (its area and weight).
    const QString fontes = qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + QStringLiteral("/resources/");
    QFile ingles(fontes + QStringLiteral("Language/English.lng"));
    QVERIFY(ingles.open(QIODevice::ReadOnly));
    AmbienteDeTeste amb(ingles.readAll());
    QDir().mkpath(amb.pasta() + QStringLiteral("Language"));
    QFile::copy(fontes + QStringLiteral("DicasDoDia.txt"), amb.pasta() + QStringLiteral("DicasDoDia.txt"));
    const DicasDoDia portugues(amb.pasta() + QStringLiteral("DicasDoDia.txt"));
    QVERIFY(portugues.Dica(4)->contains(QStringLiteral("a área e o peso por metro podem ser corrigidos")));
    {
        DicaDia d;  // the English file is not there yet
        QCOMPARE(d.Total(), portugues.Numero());
        d.Leitura(4);
        QCOMPARE(d.Caixa()->text(), portugues.Dica(4)->trimmed());
    }
    QFile::copy(fontes + QStringLiteral("Language/TipsOfTheDay.txt"), amb.pasta() + QStringLiteral("Language/TipsOfTheDay.txt"));
    DicaDia d;
    QCOMPARE(d.Total(), portugues.Numero());  // one English tip for each Portuguese one
    d.Leitura(4);
    QVERIFY2(d.Caixa()->text().contains(QStringLiteral("its area and weight per metre can be corrected")),
             qPrintable(d.Caixa()->text()));
    d.Leitura(2);
    QVERIFY(d.Caixa()->text().startsWith(QStringLiteral("In the number boxes")));

    // Tip 5 walks the workflow by the panel's own button captions, in either language.
    const QString english = DicasDoDia(fontes + QStringLiteral("Language/TipsOfTheDay.txt")).Dica(5).value_or(QString());
    for (const auto& [dica, arquivo] : {std::pair{portugues.Dica(5).value_or(QString()), fontes + "Default.lng"},
                                        std::pair{english, fontes + "Language/English.lng"}})
        for (int chave = 4404; chave <= 4408; ++chave) {
            const QString botao = LerIdioma(QStringLiteral("Messages"), QString::number(chave), arquivo);
            QVERIFY(!botao.isEmpty());
            QVERIFY2(dica.contains(botao), qPrintable(botao + QStringLiteral(" | ") + dica));
        }
}

void TesteDicaDia::entradaMostraADica() {
    for (const bool ligada : {true, false}) {
        AmbienteDeTeste amb;
        EscreverDicas(amb, Exemplo);
        GravarConfiguracao("Usuario", "DicaSetada", ligada ? "-1" : "0");
        PecasPrograma pecas;
        pecas.modulos = ModulosDeTeste();
        pecas.modulos.DicaDia = &MostrarDicaDia;
        pecas.banco = std::make_unique<BancoDeTeste>();
        pecas.cad = std::make_unique<CadDeTeste>();
        pecas.instancia = std::make_unique<InstanciaDeTeste>();
        pecas.versao = QStringLiteral("2.0.7");
        pecas.espera = [](double) {};
        QString vista;
        QTimer vigia;
        vigia.setInterval(20);
        QObject::connect(&vigia, &QTimer::timeout, [&vista, &vigia] {
            if (auto* d = qobject_cast<DicaDia*>(QApplication::activeModalWidget())) {
                vigia.stop();
                vista = d->Caixa()->text();
                d->findChild<QPushButton*>(QStringLiteral("Comando(2)"))->click();
            }
        });
        vigia.start();
        Programa p(std::move(pecas));
        QCOMPARE(p.Iniciar(), -1);
        QCOMPARE(vista, ligada ? QStringLiteral("Dica A\r\nsegunda linha de A") : QString());
        QCOMPARE(LerConfiguracao("Usuario", "NumeroDica"), ligada ? QStringLiteral("1") : QString());
        QCoreApplication::processEvents();
    }
}

QTEST_MAIN(TesteDicaDia)
#include "dicadia_test.moc"
