// The section form as module 1 of the main window: opened by its command, its caption, the
// record commands' modes, the report saved through the main window's one file dialog, and
// closing the module, which leaves no drawing handle behind.
#include "apoio.h"

#include "foundation/banco/banco.h"
#include "foundation/desenho/desenho.h"
#include "foundation/idioma.h"
#include "section/direto.h"
#include "section/fonte_banco_direto.h"
#include "shell/banco_programa.h"
#include "shell/comandos.h"
#include "shell/dialogo.h"
#include "shell/estado.h"

#include <QComboBox>
#include <QListWidget>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace teste;

namespace {
// The pictures, hatch patterns and line types the form reads, beside the test's language file.
void CopiarRecursos(const QString& pasta) {
    const QString fonte = qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + QStringLiteral("/resources/");
    QDir().mkpath(pasta + QStringLiteral("imagens"));
    for (const QString& f : QDir(fonte + QStringLiteral("imagens")).entryList(QDir::Files))
        QFile::copy(fonte + QStringLiteral("imagens/") + f, pasta + QStringLiteral("imagens/") + f);
    for (const char* f : {"hatches.pat", "acad.lin"}) QFile::copy(fonte + QLatin1String(f), pasta + QLatin1String(f));
}

Modulos ComDireto() {
    Modulos m = ModulosDeTeste();
    m.Direto = [] { return std::make_unique<Direto>(); };
    return m;
}
}  // namespace

class TesteModulo : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { DialogoArquivo::DefinirResposta({}); }
    void abrirProjetarGravarEFechar();
    void listasDoBanco();
};

void TesteModulo::abrirProjetarGravarEFechar() {
    AmbienteDeTeste amb;
    CopiarRecursos(amb.pasta());
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    PrincipalDeTeste principal(ComDireto());
    Principal& j = *principal;

    Disparar(j, cmd::ModuloSecao);
    QCOMPARE(contexto().modulos.ModuloAtual, std::int16_t(1));
    auto* form = dynamic_cast<Direto*>(j.JanelaCarregada(Janela::Direto));
    QVERIFY(form);
    QVERIFY(form->isVisibleTo(&j));
    QCOMPARE(j.ModoAtual(), 2);
    QVERIFY(j.windowTitle().endsWith(QStringLiteral(" - [") + LerIdioma("Labels", "116") + u']'));
    QVERIFY(desenho().CadSecao != 0 && desenho().CadDiagramas != 0);

    // New and Cancel enter and leave the editing mode.
    Disparar(j, cmd::Novo);
    QCOMPARE(j.ModoAtual(), 3);
    QVERIFY(contexto().modulos.EmInsercao);
    Disparar(j, 105);
    QCOMPARE(j.ModoAtual(), 2);
    QVERIFY(!contexto().modulos.EmInsercao);

    // A design, and its report saved through the main window's file dialog.
    form->findChild<QComboBox*>("ComboImagem")->setCurrentIndex(0);
    form->findChild<QLineEdit*>("TextoB(0)")->setText("20");
    form->findChild<QLineEdit*>("TextoH(0)")->setText("50");
    form->findChild<QPushButton*>("Comanda")->click();
    form->findChild<QLineEdit*>("TextoE(0)")->setText("100");
    form->findChild<QPushButton*>("BotaoCalcular")->click();
    QVERIFY(form->Estado().RelatorioPronto);
    const QString arquivo = amb.pasta() + QStringLiteral("relatorio.pdf");
    DialogoArquivo::DefinirResposta([&](const DialogoArquivo&) { return std::make_optional(std::make_pair(arquivo, 1)); });
    amb.mensagens.respostas = {Resposta::Nao};
    form->findChild<QPushButton*>("BotaRelato(3)")->click();
    QVERIFY(QFile::exists(arquivo));
    QCOMPARE(j.Dialogo().FileName, arquivo);  // the shared dialog keeps the name

    // Closing the module unloads the form and forgets its drawings.
    Disparar(j, cmd::FecharModulo);
    QVERIFY(!j.JanelaCarregada(Janela::Direto));
    QCOMPARE(desenho().CadSecao, 0);
    QCOMPARE(desenho().CadDiagramas, 0);
    QVERIFY(!j.windowTitle().contains(LerIdioma("Labels", "116")));
}

// The diameters and names come from the shared recordsets: a bar row without a diameter adds
// nothing, every lookup name goes to its header list in the recordset's order.
void TesteModulo::listasDoBanco() {
    AmbienteDeTeste amb;
    CopiarRecursos(amb.pasta());
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const QString arquivo = amb.pasta() + QStringLiteral("Dados/Vedad.mdb");
    QVERIFY(CriarBancoDados(arquivo));
    Banco& b = banco();
    b.BancoDados = db::DBEngine::OpenDatabase(arquivo.toStdString());
    b.BancoDados.Execute("INSERT INTO Ferragem (Bitola, Area, Peso) VALUES (NULL, 1, 1)");
    for (const char* nome : {"Beta", "Alfa"})
        b.BancoDados.Execute("INSERT INTO Cliente (Nome) VALUES (?)", {db::Value(std::string(nome))});
    b.BancoDados.Execute("INSERT INTO Autor (Nome) VALUES (?)", {db::Value(std::string("Gama"))});
    AbrirRecordsetsCompartilhados(b);
    {
        Direto form(FonteBancoDireto());
        auto* clientes = form.findChild<QComboBox*>("ComboA(0)");
        QCOMPARE(clientes->count(), 2);
        QCOMPARE(clientes->itemText(0), QStringLiteral("Alfa"));
        QCOMPARE(form.findChild<QComboBox*>("ComboA(2)")->count(), 1);
        QCOMPARE(form.findChild<QComboBox*>("ComboA(1)")->count(), 0);
        QCOMPARE(form.findChild<QListWidget*>("Lista(0)")->count() + form.findChild<QListWidget*>("Lista(1)")->count(), 12);
        QCOMPARE(form.findChild<QComboBox*>("Combo(0)")->count(), 12);
        QCOMPARE(form.findChild<QComboBox*>("Combo(0)")->itemText(0), QStringLiteral("3,2"));
        // The shared recordsets did not move.
        QVERIFY(b.TabCliente.Bof() || b.TabCliente.AbsolutePosition() <= 0);
    }
    FecharBanco(b);
}

QTEST_MAIN(TesteModulo)
#include "modulo_test.moc"
