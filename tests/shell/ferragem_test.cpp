// The bar-table editor `Ferragem` over a new database (twelve seed diameters and the two
// defaults rows): the list order and the navigation, insert, alter and delete under a
// Brazilian and a C locale, the duplicate question, the refusals of a diameter in use, the
// checks of the three boxes and the key filter.
#include "foundation/ambiente.h"
#include "foundation/banco/banco.h"
#include "foundation/idioma.h"
#include "foundation/mensagens.h"
#include "foundation/movimento.h"
#include "platform/db/database.h"
#include "shell/estado.h"
#include "shell/ferragem.h"
#include "shell/tabela_ferros.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace trelvanto;

namespace {

struct StatusDeTeste : BarraStatus {
    QString paineis[2];
    void escrever(int painel, const QString& texto) override {
        if (painel == 0 || painel == 1) paineis[painel] = texto;
    }
};

class Tabela {
public:
    // `idioma`: the language file put in use, as the options dialog copies it over Default.lng.
    explicit Tabela(const QLocale& local, const char* idioma = "Default.lng") {
        QLocale::setDefault(local);
        const QString pasta = dir.path() + QStringLiteral("/app/");
        QDir().mkpath(pasta + QStringLiteral("Dados"));
        QFile::copy(qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + QStringLiteral("/resources/") + QLatin1String(idioma),
                    pasta + QStringLiteral("Default.lng"));
        DefinirPasta(pasta);
        ambiente().SomLigado = Falso;
        DefinirMensagens(&caixas);
        DefinirBarraStatus(&status);
        contexto() = ContextoShell{};
        CriarBancoDados(ambiente().ArquivoBanco);
        caixas.mostradas.clear();
        b.BancoDados = db::DBEngine::OpenDatabase(ambiente().ArquivoBanco.toStdString());
        AbrirRecordsetsCompartilhados(b);
        // The defaults rows name 5, 6.3, 8, 10 and 12.5 mm: only a beam or a design sets others.
        b.BancoDados.Execute("UPDATE PadraoViga SET Ferro1 = 10, Ferro2 = 12.5, Estribo = 5, Tirante = 8, "
                             "Suspensao = 5, Costura = 6.3, Vertical = 5, Porta = 6.3, Horizontal = 5, Necessario = 5");
        f = std::make_unique<Ferragem>(&b);
        f->show();
        f->activateWindow();
        (void)QTest::qWaitForWindowActive(f.get());
        f->AoCarregar();
    }
    ~Tabela() {
        f.reset();
        FecharBanco(b);
        DefinirMensagens(nullptr);
        DefinirBarraStatus(nullptr);
        QLocale::setDefault(QLocale::c());
    }
    QString bitola() const { return f->ComboB()->currentText(); }
    QStringList lista() const {
        QStringList r;
        for (int i = 0; i < f->ComboB()->count(); ++i) r << f->ComboB()->itemText(i);
        return r;
    }
    QString contador() const { return status.paineis[1]; }
    void preencher(const QString& bitola, const QString& area, const QString& peso) {
        f->ComboB()->setEditText(bitola);
        f->TextoB(0)->setText(area);
        f->TextoB(1)->setText(peso);
    }
    std::vector<double> bitolasGravadas() {
        std::vector<double> r;
        db::Recordset rs = b.BancoDados.OpenRecordset("SELECT Bitola FROM Ferragem ORDER BY Bitola", db::dbOpenSnapshot);
        while (!rs.Eof()) {
            r.push_back(rs["Bitola"].AsDouble());
            rs.MoveNext();
        }
        rs.Close();
        return r;
    }
    QTemporaryDir dir;
    MensagensDeTeste caixas;
    StatusDeTeste status;
    Banco b;
    std::unique_ptr<Ferragem> f;
};

QLocale Brasil() { return QLocale(QLocale::Portuguese, QLocale::Brazil); }

}  // namespace

class TesteFerragem : public QObject {
    Q_OBJECT
private slots:
    void listaENavegacao();
    void inserirEmCadaLocal_data();
    void inserirEmCadaLocal();
    void bitolaDuplicada();
    void alterar();
    void bitolaEmUso();
    void excluir();
    void excluirAUnica();
    void caixasRecusadas_data();
    void caixasRecusadas();
    void filtroDeTeclas();
    void emIngles();
};

void TesteFerragem::listaENavegacao() {
    Tabela t(Brasil());
    QCOMPARE(t.lista(), (QStringList{"3,2", "4", "5", "6,3", "8", "10", "12,5", "16", "20", "25", "32", "40"}));
    // The last row in order is shown first.
    QCOMPARE(t.bitola(), QStringLiteral("40"));
    QCOMPARE(t.f->TextoB(0)->text(), QStringLiteral("12,5"));
    QCOMPARE(t.contador(), QStringLiteral("Registro 12/12"));
    QVERIFY(!t.f->Pano()->isEnabled());
    Movimento* m = t.f->Navegacao();
    QVERIFY(!m->Botao(2)->isEnabled() && !m->Botao(3)->isEnabled() && m->Botao(0)->isEnabled());
    m->Botao(0)->click();
    QCOMPARE(t.bitola(), QStringLiteral("3,2"));
    QCOMPARE(t.contador(), QStringLiteral("Registro 1/12"));
    QVERIFY(!m->Botao(0)->isEnabled() && !m->Botao(1)->isEnabled() && m->Botao(2)->isEnabled());
    m->Botao(2)->click();
    QCOMPARE(t.bitola(), QStringLiteral("4"));
    QVERIFY(m->Botao(0)->isEnabled() && m->Botao(3)->isEnabled());
}

void TesteFerragem::inserirEmCadaLocal_data() {
    QTest::addColumn<QLocale>("local");
    QTest::addColumn<QString>("digitado");
    QTest::addColumn<QString>("mostrado");
    // Either separator typed gives the user's one.
    QTest::newRow("pt_BR com ponto") << Brasil() << "7.5" << "7,5";
    QTest::newRow("pt_BR com virgula") << Brasil() << "7,5" << "7,5";
    QTest::newRow("C com virgula") << QLocale::c() << "7,5" << "7.5";
    QTest::newRow("C com ponto") << QLocale::c() << "7.5" << "7.5";
}

void TesteFerragem::inserirEmCadaLocal() {
    QFETCH(QLocale, local);
    QFETCH(QString, digitado);
    QFETCH(QString, mostrado);
    Tabela t(local);
    t.f->Inserindo();
    QVERIFY(ComoBool(contexto().modulos.EmInsercao));
    QVERIFY(t.f->Pano()->isEnabled());
    QCOMPARE(t.contador(), QStringLiteral("Registro 13/13"));
    QCOMPARE(t.bitola(), QString());
    QTest::keyClicks(t.f->ComboB(), digitado);
    QCOMPARE(t.bitola(), mostrado);
#ifdef TRELVANTO_ARTEFATOS
    QDir().mkpath(QStringLiteral(TRELVANTO_ARTEFATOS));
    t.f->grab().save(QStringLiteral(TRELVANTO_ARTEFATOS "/ferragem.png"));
#endif
    QTest::keyClicks(t.f->TextoB(0), digitado == "7.5" ? "0.44" : "0,44");
    QTest::keyClicks(t.f->TextoB(1), "0.35");
    t.f->Gravando(Verdadeiro);
    QCOMPARE(t.caixas.mostradas.size(), size_t(0));
    QVERIFY(!ComoBool(contexto().modulos.EmInsercao));
    QVERIFY(!t.f->Pano()->isEnabled());
    const auto gravadas = t.bitolasGravadas();
    QCOMPARE(gravadas.size(), size_t(13));
    QCOMPARE(gravadas[4], 7.5);  // between 6.3 and 8
    QCOMPARE(t.lista().at(4), mostrado);
    // The saved row is the one shown, at its place in the order.
    QCOMPARE(t.bitola(), mostrado);
    QCOMPARE(t.contador(), QStringLiteral("Registro 5/13"));
    db::Recordset rs = t.b.BancoDados.OpenRecordset("SELECT Area, Peso FROM Ferragem WHERE Bitola = 7.5", db::dbOpenSnapshot);
    QCOMPARE(rs["Area"].AsDouble(), 0.44);
    QCOMPARE(rs["Peso"].AsDouble(), 0.35);
    rs.Close();
}

void TesteFerragem::bitolaDuplicada() {
    Tabela t(Brasil());
    t.f->Navegacao()->Botao(0)->click();  // 3.2 mm is the row in hand
    t.f->Inserindo();
    // 12,50 is the 12.5 mm bar as much as 12,5 is.
    t.preencher("12,50", "1,3", "1");
    t.caixas.respostas = {Resposta::Sim};
    t.f->Gravando(Verdadeiro);
    QCOMPARE(t.caixas.mostradas.size(), size_t(1));
    QCOMPARE(t.caixas.mostradas[0].titulo, QStringLiteral("Bitola Existente"));
    QCOMPARE(t.caixas.mostradas[0].texto, QStringLiteral("Esta bitola já existe.\rQuer alterar o valor desta bitola?"));
    QVERIFY(ComoBool(contexto().modulos.EmInsercao));  // Yes: the insert stays open
    t.caixas.respostas = {Resposta::Nao};
    t.f->Gravando(Verdadeiro);
    QVERIFY(!ComoBool(contexto().modulos.EmInsercao));  // No: cancelled
    QCOMPARE(t.bitolasGravadas().size(), size_t(12));
    QCOMPARE(t.bitola(), QStringLiteral("3,2"));  // the row current before the insert

    // Altering an unused 16 mm into the existing 20 mm asks the same question.
    for (int i = 0; i < 7; ++i) t.f->Navegacao()->Botao(2)->click();
    QCOMPARE(t.bitola(), QStringLiteral("16"));
    t.caixas.mostradas.clear();
    t.caixas.respostas = {Resposta::Nao};
    t.f->Alterando();
    t.f->ComboB()->setEditText("20.0");
    t.f->Gravando(Verdadeiro);
    QCOMPARE(t.caixas.mostradas.size(), size_t(1));
    QCOMPARE(t.caixas.mostradas[0].titulo, QStringLiteral("Bitola Existente"));
    QVERIFY(!ComoBool(contexto().modulos.EmAlteracao));
    QCOMPARE(t.bitola(), QStringLiteral("16"));
    QCOMPARE(t.bitolasGravadas().size(), size_t(12));
}

void TesteFerragem::alterar() {
    Tabela t(Brasil());
    // 16 mm: used by nothing. Its diameter text unchanged: no duplicate question.
    t.f->Navegacao()->Botao(0)->click();
    for (int i = 0; i < 7; ++i) t.f->Navegacao()->Botao(2)->click();
    QCOMPARE(t.bitola(), QStringLiteral("16"));
    t.f->Alterando();
    QVERIFY(ComoBool(contexto().modulos.EmAlteracao));
    t.f->TextoB(1)->setText("1,58");
    t.f->Gravando(Verdadeiro);
    QCOMPARE(t.caixas.mostradas.size(), size_t(0));
    QCOMPARE(t.f->TextoB(1)->text(), QStringLiteral("1,58"));
    // Changing the diameter itself moves the row in the order.
    t.f->Alterando();
    t.f->ComboB()->setEditText("2,5");
    t.f->Gravando(Verdadeiro);
    QCOMPARE(t.caixas.mostradas.size(), size_t(0));
    QCOMPARE(t.lista().first(), QStringLiteral("2,5"));
    QCOMPARE(t.contador(), QStringLiteral("Registro 1/12"));
    QCOMPARE(t.bitolasGravadas().size(), size_t(12));
    // Cancel restores the shown row.
    t.f->Alterando();
    t.f->ComboB()->setEditText("99");
    t.f->Gravando(Falso);
    QCOMPARE(t.bitola(), QStringLiteral("2,5"));
    QCOMPARE(t.bitolasGravadas().front(), 2.5);
}

void TesteFerragem::bitolaEmUso() {
    Tabela t(Brasil());
    // One beam whose only use of 20 mm is its stirrup; one section design with a 25 mm bar.
    t.b.BancoDados.Execute("INSERT INTO Viga (CodigoObra, NomeViga, Estribo) VALUES (1, 'V1', 20)");
    t.b.BancoDados.Execute("INSERT INTO Direto (TipoSecao, Ferro2) VALUES (0, 25.0000000001)");
    QVERIFY(BitolaEmUso(t.b, 20));
    QVERIFY(BitolaEmUso(t.b, 25));   // compared as numbers within the tolerance
    QVERIFY(BitolaEmUso(t.b, 6.3));  // the defaults rows count
    QVERIFY(!BitolaEmUso(t.b, 32));
    t.f->Navegacao()->Botao(3)->click();
    t.f->Navegacao()->Botao(1)->click();
    t.f->Navegacao()->Botao(1)->click();
    t.f->Navegacao()->Botao(1)->click();
    QCOMPARE(t.bitola(), QStringLiteral("20"));
    // Deleting it is refused.
    t.caixas.respostas = {Resposta::Sim};
    t.f->Excluindo();
    QCOMPARE(t.caixas.mostradas.size(), size_t(2));
    QCOMPARE(t.caixas.mostradas[1].titulo, QStringLiteral("Bitola em uso"));
    QCOMPARE(t.bitolasGravadas().size(), size_t(12));
    QCOMPARE(t.bitola(), QStringLiteral("20"));
    // Changing its value is refused too, whatever the user's format of the shown text.
    t.caixas.mostradas.clear();
    t.f->Alterando();
    t.f->ComboB()->setEditText("22");
    t.f->Gravando(Verdadeiro);
    QCOMPARE(t.caixas.mostradas.size(), size_t(1));
    QVERIFY(t.caixas.mostradas[0].texto.contains(QStringLiteral("não pode ser alterada")));
    QVERIFY(ComoBool(contexto().modulos.EmAlteracao));  // stays open to be cancelled
    // Its area and weight may still be corrected.
    t.caixas.mostradas.clear();
    t.f->ComboB()->setEditText("20,0");
    t.f->TextoB(0)->setText("3,14");
    t.f->Gravando(Verdadeiro);
    QCOMPARE(t.caixas.mostradas.size(), size_t(0));
    QCOMPARE(t.f->TextoB(0)->text(), QStringLiteral("3,14"));
}

void TesteFerragem::excluir() {
    Tabela t(QLocale::c());
    // A middle row: the row that followed it is shown.
    t.f->Navegacao()->Botao(0)->click();
    for (int i = 0; i < 7; ++i) t.f->Navegacao()->Botao(2)->click();
    QCOMPARE(t.bitola(), QStringLiteral("16"));
    t.caixas.respostas = {Resposta::Nao};
    t.f->Excluindo();
    QCOMPARE(t.bitolasGravadas().size(), size_t(12));  // No keeps it
    t.caixas.respostas = {Resposta::Sim};
    t.f->Excluindo();
    QCOMPARE(t.caixas.mostradas.back().titulo, QStringLiteral("Excluir bitola"));
    QCOMPARE(t.bitolasGravadas().size(), size_t(11));
    QCOMPARE(t.bitola(), QStringLiteral("20"));
    QVERIFY(!t.lista().contains("16"));
    QCOMPARE(t.contador(), QStringLiteral("Registro 8/11"));
    // The last row: the new last row is shown.
    t.f->Navegacao()->Botao(3)->click();
    t.caixas.respostas = {Resposta::Sim};
    t.f->Excluindo();
    QCOMPARE(t.bitola(), QStringLiteral("32"));
    QCOMPARE(t.contador(), QStringLiteral("Registro 10/10"));
}

void TesteFerragem::excluirAUnica() {
    Tabela t(Brasil());
    t.b.BancoDados.Execute("DELETE FROM Ferragem WHERE Bitola <> 40");
    t.f->OrdenarFerros();
    QCOMPARE(t.contador(), QStringLiteral("Registro 1/1"));
    for (int i = 0; i < 4; ++i) QVERIFY(!t.f->Navegacao()->Botao(i)->isEnabled());
    t.caixas.respostas = {Resposta::Sim};
    t.f->Excluindo();
    QCOMPARE(t.bitolasGravadas().size(), size_t(0));
    QCOMPARE(t.bitola(), QString());
    QCOMPARE(t.f->TextoB(1)->text(), QString());
    QCOMPARE(t.f->ComboB()->count(), 0);
    QCOMPARE(t.contador(), QStringLiteral("Registro 0/0"));
    // Altering and deleting do nothing now; inserting works.
    t.caixas.mostradas.clear();
    t.f->Alterando();
    t.f->Excluindo();
    QVERIFY(!ComoBool(contexto().modulos.EmAlteracao));
    QCOMPARE(t.caixas.mostradas.size(), size_t(0));
    t.f->Inserindo();
    t.preencher("10", "0,8", "0,63");
    t.f->Gravando(Verdadeiro);
    QCOMPARE(t.contador(), QStringLiteral("Registro 1/1"));
    QCOMPARE(t.lista(), QStringList{"10"});
}

void TesteFerragem::caixasRecusadas_data() {
    QTest::addColumn<QString>("bitola");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("peso");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("foco");
    QTest::newRow("bitola vazia") << "  " << "1" << "1" << "Falta a bitola do aço" << "ComboB";
    QTest::newRow("bitola so virgula") << "," << "1" << "1" << "A bitola do aço deve ser um número maior que zero" << "ComboB";
    QTest::newRow("bitola zero") << "0" << "1" << "1" << "A bitola do aço deve ser um número maior que zero" << "ComboB";
    QTest::newRow("area vazia") << "7" << "" << "1" << "Falta área da seção" << "TextoB(0)";
    QTest::newRow("area zero") << "7" << "0,0" << "1" << "A área da seção deve ser maior que zero" << "TextoB(0)";
    QTest::newRow("peso vazio") << "7" << "1" << "" << "Falta peso por metro linear" << "TextoB(1)";
    QTest::newRow("peso negativo") << "7" << "1" << "-1" << "O peso por metro linear deve ser maior que zero" << "TextoB(1)";
    QTest::newRow("milhar colado") << "1.250,5" << "1" << "1" << "A bitola do aço deve ser um número maior que zero" << "ComboB";
}

void TesteFerragem::caixasRecusadas() {
    QFETCH(QString, bitola);
    QFETCH(QString, area);
    QFETCH(QString, peso);
    QFETCH(QString, texto);
    QFETCH(QString, foco);
    Tabela t(Brasil());
    t.f->Inserindo();
    t.preencher(bitola, area, peso);
    t.f->Gravando(Verdadeiro);
    QCOMPARE(t.caixas.mostradas.size(), size_t(1));
    QCOMPARE(t.caixas.mostradas[0].texto, texto);
    QVERIFY(ComoBool(contexto().modulos.EmInsercao));
    QCOMPARE(t.bitolasGravadas().size(), size_t(12));
    QWidget* alvo = t.f->findChild<QWidget*>(foco);
    QVERIFY(alvo);
    QWidget* foco_ = QApplication::focusWidget();
    QVERIFY2(foco_ == alvo || alvo->isAncestorOf(foco_), qPrintable(foco_ ? foco_->objectName() : QStringLiteral("nenhum")));
}

void TesteFerragem::filtroDeTeclas() {
    Tabela t(Brasil());
    t.f->Inserindo();
    QTest::keyClicks(t.f->TextoB(0), "1.2,5a");
    QCOMPARE(t.f->TextoB(0)->text(), QStringLiteral("1,25"));  // the point became a comma; the second comma and the letter were swallowed
}

QTEST_MAIN(TesteFerragem)
#include "ferragem_test.moc"

void TesteFerragem::emIngles() {
    // With English in use the editor's captions, refusals, question and status read English.
    Tabela t(QLocale(QLocale::English, QLocale::UnitedStates), "Language/English.lng");
    QCOMPARE(t.f->findChild<QTabWidget*>(QStringLiteral("PainelAco"))->tabText(0), QStringLiteral("Bar table"));
    const char* legendas[] = {"Bar diameter", "Bar area", "Weight per metre"};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(t.f->findChild<QLabel*>(QStringLiteral("Rotulo(%1)").arg(i))->text(), QString::fromLatin1(legendas[i]));
    const struct {
        const char *bitola, *area, *peso, *texto, *titulo;
    } recusas[] = {
        {"", "1", "1", "The bar diameter is missing", "Missing diameter"},
        {"0", "1", "1", "The bar diameter must be a number above zero", "Missing diameter"},
        {"7", "", "1", "The cross-section area is missing", "Missing area"},
        {"7", "0", "1", "The cross-section area must be above zero", "Missing area"},
        {"7", "1", "", "The weight per metre is missing", "Missing weight"},
        {"7", "1", "-1", "The weight per metre must be above zero", "Missing weight"},
    };
    t.f->Inserindo();
    for (const auto& r : recusas) {
        t.caixas.mostradas.clear();
        t.preencher(r.bitola, r.area, r.peso);
        t.f->Gravando(Verdadeiro);
        QCOMPARE(t.caixas.mostradas.size(), size_t(1));
        QCOMPARE(t.caixas.mostradas[0].texto, QString::fromLatin1(r.texto));
        QCOMPARE(t.caixas.mostradas[0].titulo, QString::fromLatin1(r.titulo));
    }
    t.caixas.mostradas.clear();
    t.preencher("12.5", "1.3", "1");
    t.caixas.respostas = {Resposta::Nao};
    t.f->Gravando(Verdadeiro);
    QCOMPARE(t.caixas.mostradas.size(), size_t(1));
    QCOMPARE(t.caixas.mostradas[0].titulo, QStringLiteral("Existing diameter"));
    QCOMPARE(t.caixas.mostradas[0].texto, QStringLiteral("This diameter already exists.\rChange the value of this diameter?"));
    t.f->Alterando();
    QCOMPARE(t.status.paineis[0], QStringLiteral("Editing the record"));
    t.f->Gravando(Falso);
}
