// The section designs kept as records, driven through the window of the section module over a
// temporary database: insert, alter, cancel and delete with the counter and the navigation at
// both ends, the lookup upkeep, a failed save, the defaults row, a stored design recomputed to
// the numbers it was saved with, the header checks, and the search of stored designs.
#include "ambiente_teste.h"
#include "engine/secao_projeto.h"
#include "foundation/banco/banco.h"
#include "foundation/banco/qvalor.h"
#include "foundation/idioma.h"
#include "platform/db/database.h"
#include "section/direto.h"
#include "section/registros.h"
#include "section/registros_direto.h"
#include "shell/banco_programa.h"
#include "section/validacao_secao.h"
#include "shell/estado.h"
#include "shell/procura_dialogo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>

#include <cmath>

using namespace trelvanto;

namespace {

struct StatusDeTeste : BarraStatus {
    QString paineis[2];
    void escrever(int painel, const QString& texto) override {
        if (painel == 0 || painel == 1) paineis[painel] = texto;
    }
};

// One header and the inputs a test types into the form.
struct Projeto {
    QString cliente, projeto, autor, peca;
    int tipoSecao = 0;                 // rectangle
    QString b1 = "20", h1 = "50";      // cm
    QString momento = "60";            // kN·m
    int arranjo = 0;
    QDate data = QDate(2024, 3, 5);
};

// A program folder, a new database, and the section module's window over it.
class Bancada {
public:
    Bancada() {
        contexto() = ContextoShell{};
        DefinirBarraStatus(&status);
        CriarBancoDados(ambiente().ArquivoBanco);
        amb.mensagens.mostradas.clear();
        b.BancoDados = db::DBEngine::OpenDatabase(ambiente().ArquivoBanco.toStdString());
        AbrirRecordsetsCompartilhados(b);
    }
    ~Bancada() {
        d.reset();
        FecharBanco(b);
        DefinirBarraStatus(nullptr);
    }
    // The form as the program makes it, loaded as the main window loads it.
    void Abrir() {
        d = CriarDireto();
        j = d->findChild<RegistrosDireto*>();
        d->setWindowTitle("Trelvanto");
        d->show();
        QApplication::setActiveWindow(d.get());
        d->AoCarregar();
    }
    template <class T = QLineEdit> T* W(const QString& nome) const { return d->findChild<T*>(nome); }
    Direto& F() const { return *d; }
    const EstadoModulos& M() const { return contexto().modulos; }
    QString Contador() const { return status.paineis[1]; }
    QString Cliente() const { return j->ComboA(0)->currentText(); }
    QStringList Lista(int i) const {
        QStringList r;
        for (int k = 0; k < j->ComboA(i)->count(); ++k) r << j->ComboA(i)->itemText(k);
        return r;
    }
    QList<bool> Botoes() const {
        QList<bool> r;
        for (int i = 0; i < 4; ++i) r << W<QWidget>(QStringLiteral("Movimento(%1)").arg(i))->isEnabled();
        return r;
    }
    void Cabecalho(const QString& c, const QString& p, const QString& a, const QString& pc) {
        const QString n[4] = {c, p, a, pc};
        for (int i = 0; i < 4; ++i) j->ComboA(i)->setEditText(n[i]);
    }
    void Digitar(const Projeto& d) {
        Cabecalho(d.cliente, d.projeto, d.autor, d.peca);
        W<QDateEdit>("DataCal")->setDate(d.data);
        W<QComboBox>("ComboImagem")->setCurrentIndex(d.tipoSecao);
        W("TextoB(0)")->setText(d.b1);
        W("TextoH(0)")->setText(d.h1);
        W<QRadioButton>(QStringLiteral("ArranjoFerro(%1)").arg(d.arranjo))->setChecked(true);
        W("TextoE(0)")->setText(d.momento);
    }
    // A new design typed, confirmed, designed and saved.
    void Inserir(const Projeto& d) {
        j->Inserindo();
        Digitar(d);
        W<QPushButton>("Comanda")->click();
        W<QPushButton>("BotaoCalcular")->click();
        j->Gravando(Verdadeiro);
    }
    void Mover(int i) { W<QPushButton>(QStringLiteral("Movimento(%1)").arg(i))->click(); }
    long Contar(const char* sql) {
        db::Recordset r = b.BancoDados.OpenRecordset(sql, db::dbOpenSnapshot);
        return static_cast<long>(r.Fields(0).AsLong());
    }
    QStringList Nomes(const char* tabela) {
        QStringList r;
        db::Recordset t = b.BancoDados.OpenRecordset(std::string("SELECT Nome FROM ") + tabela + " ORDER BY Codigo" + tabela,
                                                     db::dbOpenSnapshot);
        for (; !t.Eof(); t.MoveNext()) r << ComoQString(t["Nome"]);
        return r;
    }
    // Every row of the tables a save or a delete may touch, as text, to compare before and after.
    QString Fotografia(std::initializer_list<const char*> tabelas = {"Cliente", "Projeto", "Autor", "Campo", "Direto",
                                                                      "PadraoDireto", "Obra"}) {
        QString s;
        for (const char* t : tabelas) {
            db::Recordset r = b.BancoDados.OpenRecordset(std::string("SELECT * FROM ") + t, db::dbOpenSnapshot);
            s += QString::fromLatin1(t) + ":";
            for (; !r.Eof(); r.MoveNext()) {
                for (int k = 0; k < r.FieldCount(); ++k) s += QString::fromStdString(r.Fields(k).AsText()) + "|";
                s += ";";
            }
        }
        return s;
    }

    teste::AmbienteTeste amb;
    StatusDeTeste status;
    Banco& b = banco();
    std::unique_ptr<Direto> d;
    RegistrosDireto* j = nullptr;
};

Projeto P(const char* cliente, const char* projeto = "Edifício Sol", const char* autor = "Ana", const char* peca = "V1") {
    Projeto p;
    p.cliente = QString::fromUtf8(cliente);
    p.projeto = QString::fromUtf8(projeto);
    p.autor = QString::fromUtf8(autor);
    p.peca = QString::fromUtf8(peca);
    return p;
}

}  // namespace

class RegistrosTest : public QObject {
    Q_OBJECT
private slots:
    void tabelaVaziaContadorZero();
    void inserirNavegarAlterarCancelarExcluir();
    void manutencaoDosNomes();
    void trocaSoDeCaixaNaoApagaONome();
    void gravacaoQueFalhaNaoMudaNada();
    void padraoDepoisDeGravar();
    void bitolasDoPadrao_data();
    void bitolasDoPadrao();
    void mesmosNomesPelaData();
    void padraoSempreSomaOTotal_data();
    void padraoSempreSomaOTotal();
    void secaoMostradaRecalculadaIgual();
    void cabecalhoVerificado_data();
    void cabecalhoVerificado();
    void geometriaAntesDeGravar();
    void registroSumidoNaoEApagadoOutro();
    void buscaPorNomeAcentuadoEComAspas();
};

void RegistrosTest::tabelaVaziaContadorZero() {
    Bancada t;
    t.Abrir();
    QCOMPARE(t.M().TotalRegistros, 0);
    QCOMPARE(t.Contador(), QStringLiteral("Registro 0/0"));
    QCOMPARE(t.Botoes(), (QList<bool>{false, false, false, false}));
    QCOMPARE(t.Cliente(), QString());
    QVERIFY(t.W("TextoB(0)")->text().isEmpty());
    QVERIFY(!t.F().Estado().SecaoCalculada);
    QVERIFY(!t.d->windowTitle().contains(" - ("));  // the caption names no design
    QVERIFY(!t.W<QGroupBox>("Grupo(0)")->isEnabled());
    QVERIFY(t.W<QGroupBox>("Grupo(8)")->isEnabled());
    t.amb.mensagens.mostradas.clear();
    t.Mover(2);  // nothing to move to
    QCOMPARE(t.M().RegistroAtual, 0);
    t.j->Alterando();
    t.j->Excluindo();
    QVERIFY(!t.M().EmAlteracao);
    QVERIFY(t.amb.mensagens.mostradas.empty());
}

void RegistrosTest::inserirNavegarAlterarCancelarExcluir() {
    Bancada t;
    t.Abrir();

    t.j->Inserindo();
    QVERIFY(t.M().EmInsercao);
    QCOMPARE(t.Contador(), QStringLiteral("Registro 1/1"));
    QCOMPARE(t.status.paineis[0], QStringLiteral("Inserindo novo registro"));
    QVERIFY(t.W<QGroupBox>("Grupo(0)")->isEnabled());
    QVERIFY(t.W<QWidget>("Movimento(0)")->isHidden());
    QCOMPARE(t.W<QDateEdit>("DataCal")->date(), QDate::currentDate());
    t.Digitar(P("Beta Engenharia"));
    t.j->Gravando(Verdadeiro);
    QVERIFY(!t.M().EmInsercao);
    // Browsing again: the status line drops the insert message for the idle text.
    QCOMPARE(t.status.paineis[0], LerIdioma("Messages", "146"));
    QCOMPARE(t.Contar("SELECT COUNT(*) FROM Direto"), 1L);
    QCOMPARE(t.Contador(), QStringLiteral("Registro 1/1"));
    QCOMPARE(t.Botoes(), (QList<bool>{false, false, false, false}));
    QCOMPARE(t.d->windowTitle(), QStringLiteral("Trelvanto - [") + LerIdioma("Forms", "180") +
                                     QStringLiteral("] - Beta Engenharia (V1)"));
    QVERIFY(!t.W<QWidget>("Movimento(0)")->isHidden());

    // A second and a third design: the list keeps the order of the names, and a save shows
    // the saved design wherever that order puts it.
    t.Inserir(P("Alfa Construções"));
    QCOMPARE(t.Contador(), QStringLiteral("Registro 1/2"));
    QCOMPARE(t.Cliente(), QStringLiteral("Alfa Construções"));
    t.Inserir(P("Gama"));
    QCOMPARE(t.Contador(), QStringLiteral("Registro 3/3"));
    QCOMPARE(t.Botoes(), (QList<bool>{true, true, false, false}));
    t.Mover(2);  // next on the last stays on the last
    QCOMPARE(t.Contador(), QStringLiteral("Registro 3/3"));
    QCOMPARE(t.Cliente(), QStringLiteral("Gama"));
    t.Mover(1);
    QCOMPARE(t.Contador(), QStringLiteral("Registro 2/3"));
    QCOMPARE(t.Botoes(), (QList<bool>{true, true, true, true}));
    QCOMPARE(t.Cliente(), QStringLiteral("Beta Engenharia"));
    t.Mover(0);
    QCOMPARE(t.Contador(), QStringLiteral("Registro 1/3"));
    QCOMPARE(t.Botoes(), (QList<bool>{false, false, true, true}));
    t.Mover(1);  // previous on the first stays on the first
    QCOMPARE(t.Contador(), QStringLiteral("Registro 1/3"));
    QCOMPARE(t.Cliente(), QStringLiteral("Alfa Construções"));
    QVERIFY(t.F().Estado().RelatorioPronto);  // shown means recomputed
    // The design reached with a button is the one a new design takes its header from.
    db::Recordset padrao = t.b.BancoDados.OpenRecordset("SELECT UltimaSecao FROM PadraoDireto", db::dbOpenSnapshot);
    QCOMPARE(padrao["UltimaSecao"].AsLong(), 2LL);
    t.Mover(3);
    QCOMPARE(t.Contador(), QStringLiteral("Registro 3/3"));

    // Alter: the changed value is stored in the same row.
    t.Mover(1);
    t.j->Alterando();
    QVERIFY(t.M().EmAlteracao);
    QCOMPARE(t.status.paineis[0], QStringLiteral("Alterando registro"));
    QCOMPARE(t.j->NomeAnterior()[0], QStringLiteral("Beta Engenharia"));
    t.W("TextoE(0)")->setText("75");
    t.j->Gravando(Verdadeiro);
    QCOMPARE(t.Contar("SELECT COUNT(*) FROM Direto"), 3L);
    QCOMPARE(t.Contar("SELECT Momento FROM Direto WHERE CodigoSecao = 1"), 75L);
    QCOMPARE(t.Contador(), QStringLiteral("Registro 2/3"));

    // Cancel an edit: the stored values come back; nothing is written.
    const QString antes = t.Fotografia();
    t.j->Alterando();
    t.W("TextoE(0)")->setText("99");
    t.j->ComboA(2)->setEditText("Outro autor");
    t.j->Gravando(Falso);
    QCOMPARE(t.Fotografia(), antes);
    QCOMPARE(t.W("TextoE(0)")->text(), QStringLiteral("75"));
    QCOMPARE(t.j->ComboA(2)->currentText(), QStringLiteral("Ana"));
    QVERIFY(!t.M().EmAlteracao);
    QCOMPARE(t.status.paineis[0], LerIdioma("Messages", "146"));

    // Cancel an insert: the design named by the defaults row (the last saved) is shown.
    t.j->Inserindo();
    t.Digitar(P("Delta"));
    t.j->Gravando(Falso);
    QCOMPARE(t.Fotografia(), antes);
    QCOMPARE(t.Cliente(), QStringLiteral("Beta Engenharia"));
    QCOMPARE(t.Contador(), QStringLiteral("Registro 2/3"));

    // Delete: No changes nothing; Yes removes the row and shows the last design of the list.
    t.amb.mensagens.respostas = {Resposta::Nao};
    t.j->Excluindo();
    QCOMPARE(t.Fotografia(), antes);
    QCOMPARE(t.amb.mensagens.mostradas.back().texto,
             SubstituirValores(AplicarQuebras(LerIdioma("Messages", "5212")), "V1", "Beta Engenharia"));
    // The question cannot be undone, so Enter answers No.
    QCOMPARE(t.amb.mensagens.mostradas.back().botoes, Botoes::SimNao);
    QCOMPARE(t.amb.mensagens.mostradas.back().padrao, std::optional<Resposta>(Resposta::Nao));
    t.j->Excluindo();  // answered Yes
    QCOMPARE(t.Contar("SELECT COUNT(*) FROM Direto"), 2L);
    QCOMPARE(t.Contar("SELECT COUNT(*) FROM Direto WHERE CodigoSecao = 1"), 0L);
    QCOMPARE(t.Contador(), QStringLiteral("Registro 2/2"));
    QCOMPARE(t.Cliente(), QStringLiteral("Gama"));
    t.j->Excluindo();
    t.j->Excluindo();
    QCOMPARE(t.Contar("SELECT COUNT(*) FROM Direto"), 0L);
    QCOMPARE(t.Contador(), QStringLiteral("Registro 0/0"));
    QCOMPARE(t.Cliente(), QString());
    QVERIFY(t.W("TextoE(0)")->text().isEmpty());
    // No design uses the names any more: their rows went with the designs.
    QCOMPARE(t.Contar("SELECT COUNT(*) FROM Cliente"), 0L);
    QCOMPARE(t.Contar("SELECT COUNT(*) FROM Autor"), 0L);
}

void RegistrosTest::manutencaoDosNomes() {
    Bancada t;
    // A work (beam module) that shares the client "Norte" and the project "Galpão".
    t.b.BancoDados.Execute("INSERT INTO Cliente (Nome) VALUES ('Norte')");
    t.b.BancoDados.Execute("INSERT INTO Projeto (Nome) VALUES ('Galpão')");
    t.b.BancoDados.Execute("INSERT INTO Obra (CodigoCliente, CodigoProjeto, CodigoAutor, CodigoCampo) VALUES (1, 1, 0, 0)");
    AbrirRecordsetsCompartilhados(t.b);
    t.Abrir();
    QCOMPARE(t.Lista(0), QStringList{"Norte"});
    t.Inserir(P("norte", "Galpão", "Rui", "Pilar P1"));  // the client found whatever its letter case
    t.Inserir(P("Sul", "Galpão", "Rui", "Viga V2"));
    QCOMPARE(t.Nomes("Cliente"), (QStringList{"Norte", "Sul"}));
    QCOMPARE(t.Lista(0), (QStringList{"Norte", "Sul"}));
    QCOMPARE(t.Nomes("Autor"), QStringList{"Rui"});

    // "Sul" is on show (the second in the list). Its author becomes a new name: the new row
    // and list item come, "Rui" stays (the first design still uses it).
    QCOMPARE(t.Cliente(), QStringLiteral("Sul"));
    t.j->Alterando();
    t.j->ComboA(2)->setEditText("Márcia");
    t.j->Gravando(Verdadeiro);
    QCOMPARE(t.Nomes("Autor"), (QStringList{"Rui", "Márcia"}));
    QCOMPARE(t.Lista(2), (QStringList{"Rui", "Márcia"}));
    // Now the first design leaves "Rui" too: its row and its list item go.
    t.Mover(0);
    QCOMPARE(t.Cliente(), QStringLiteral("Norte"));
    t.j->Alterando();
    t.j->ComboA(2)->setEditText("Márcia");
    t.j->Gravando(Verdadeiro);
    QCOMPARE(t.Nomes("Autor"), QStringList{"Márcia"});
    QCOMPARE(t.Lista(2), QStringList{"Márcia"});
    // Leading and trailing blanks only: same codes, no upkeep.
    const QString antes = t.Fotografia({"Cliente", "Projeto", "Autor", "Campo", "Direto"});
    t.j->Alterando();
    t.j->ComboA(3)->setEditText("  Pilar P1 ");
    t.j->Gravando(Verdadeiro);
    QCOMPARE(t.Fotografia({"Cliente", "Projeto", "Autor", "Campo", "Direto"}), antes);

    // Deleting the design of "Norte" keeps the client (a work uses it) and "Galpão" (the other
    // design and the work); deleting the last design of "Sul" takes the client away.
    t.Mover(0);
    t.j->Excluindo();
    QCOMPARE(t.Nomes("Cliente"), (QStringList{"Norte", "Sul"}));
    QCOMPARE(t.Nomes("Campo"), QStringList{"Viga V2"});
    QCOMPARE(t.Lista(3), QStringList{"Viga V2"});
    t.j->Excluindo();
    QCOMPARE(t.Nomes("Cliente"), QStringList{"Norte"});
    QCOMPARE(t.Nomes("Projeto"), QStringList{"Galpão"});
    QCOMPARE(t.Lista(0), QStringList{"Norte"});
    QCOMPARE(t.Nomes("Autor"), QStringList{});
}

void RegistrosTest::trocaSoDeCaixaNaoApagaONome() {
    Bancada t;
    t.Abrir();
    t.Inserir(P("Acme Ltda", "Torre", "Ana", "V1"));
    t.Inserir(P("Beta SA", "Torre", "Ana", "V2"));
    t.j->Alterando();
    // Typed by hand and confirmed with Enter: the box keeps the new spelling rather than
    // completing to the listed one.
    QLineEdit* cliente = t.j->ComboA(0)->lineEdit();
    cliente->selectAll();
    QTest::keyClicks(cliente, "BETA sa");
    QTest::keyClick(cliente, Qt::Key_Return);
    QCOMPARE(t.Cliente(), QStringLiteral("BETA sa"));
    t.j->ComboA(1)->setEditText("TÓRRE");  // accents fold too
    t.j->Gravando(Verdadeiro);
    // The same rows, which both designs still use, now spelt as typed.
    QCOMPARE(t.Nomes("Cliente"), (QStringList{"Acme Ltda", "BETA sa"}));
    QCOMPARE(t.Nomes("Projeto"), QStringList{"TÓRRE"});
    QCOMPARE(t.Contar("SELECT COUNT(DISTINCT CodigoProjeto) FROM Direto"), 1L);
    QCOMPARE(t.Cliente(), QStringLiteral("BETA sa"));
    QCOMPARE(t.Lista(0), (QStringList{"Acme Ltda", "BETA sa"}));
    QCOMPARE(t.Lista(1), QStringList{"TÓRRE"});
}

void RegistrosTest::gravacaoQueFalhaNaoMudaNada() {
    Bancada t;
    t.Abrir();
    t.Inserir(P("Alfa", "Casa", "Ana", "V1"));
    // The defaults row refuses every change from now on: the last step of a save fails. (A
    // trigger of the file would never run; one of this connection does.)
    t.b.BancoDados.Execute("CREATE TEMP TRIGGER recusa BEFORE UPDATE ON PadraoDireto BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    const QString antes = t.Fotografia();
    const QStringList listaAntes = t.Lista(0);

    // An insert with new names.
    t.j->Inserindo();
    t.Digitar(P("Beta", "Prédio", "Bia", "P2"));
    t.amb.mensagens.mostradas.clear();
    t.j->Gravando(Verdadeiro);
    QCOMPARE(t.Fotografia(), antes);
    QVERIFY(t.M().EmInsercao);  // still open, to be mended or cancelled
    QCOMPARE(t.amb.mensagens.mostradas.size(), size_t(1));
    QCOMPARE(t.amb.mensagens.mostradas[0].titulo, LerIdioma("Messages", "406"));
    QVERIFY(t.amb.mensagens.mostradas[0].texto.contains("disco cheio"));
    QCOMPARE(t.Lista(0), listaAntes);
    t.j->Gravando(Falso);

    // An edit that renames the only user of "Ana": the old row would be deleted.
    t.j->Alterando();
    t.j->ComboA(2)->setEditText("Carla");
    t.j->Gravando(Verdadeiro);
    QCOMPARE(t.Fotografia(), antes);
    QVERIFY(t.M().EmAlteracao);
    QVERIFY(t.Lista(2).contains("Ana"));
    QVERIFY(!t.Lista(2).contains("Carla"));

    // A delete that fails keeps the design and its names.
    t.j->Gravando(Falso);
    t.b.BancoDados.Execute("CREATE TEMP TRIGGER recusaExclusao BEFORE DELETE ON Direto BEGIN SELECT RAISE(ABORT, 'bloqueado'); END");
    t.j->Excluindo();
    QCOMPARE(t.Fotografia(), antes);
    QVERIFY(t.Lista(0).contains("Alfa"));
    QCOMPARE(t.amb.mensagens.mostradas.back().titulo, LerIdioma("Messages", "410"));

    // Once the file takes changes again, the same rename goes through.
    t.b.BancoDados.Execute("DROP TRIGGER recusa");
    t.b.BancoDados.Execute("DROP TRIGGER recusaExclusao");
    t.j->Alterando();
    t.j->ComboA(2)->setEditText("Carla");
    t.j->Gravando(Verdadeiro);
    QVERIFY(!t.M().EmAlteracao);
    QCOMPARE(t.Nomes("Autor"), QStringList{"Carla"});
    QCOMPARE(t.Lista(2), QStringList{"Carla"});
    // The names of the insert that was rolled back are added afresh, and the design refers to
    // rows that exist.
    t.Inserir(P("Beta", "Prédio", "Bia", "P2"));
    QCOMPARE(t.Nomes("Cliente"), (QStringList{"Alfa", "Beta"}));
    QCOMPARE(t.Contar("SELECT COUNT(*) FROM Direto INNER JOIN Cliente ON Cliente.CodigoCliente = Direto.CodigoCliente "
                      "INNER JOIN Projeto ON Projeto.CodigoProjeto = Direto.CodigoProjeto "
                      "INNER JOIN Autor ON Autor.CodigoAutor = Direto.CodigoAutor "
                      "INNER JOIN Campo ON Campo.CodigoCampo = Direto.CodigoCampo"),
             2L);
    QCOMPARE(t.Cliente(), QStringLiteral("Beta"));
}

void RegistrosTest::padraoDepoisDeGravar() {
    Bancada t;
    t.Abrir();
    // A new database: the seed defaults, an empty header.
    t.j->Inserindo();
    QCOMPARE(t.W<QComboBox>("ComboImagem")->currentIndex(), 7);
    QCOMPARE(t.W("TextoE(0)")->text(), QStringLiteral("60"));
    QCOMPARE(t.Cliente(), QString());
    QVERIFY(t.F().Estado().SecaoCalculada);  // the defaults end with the geometry step
    t.j->Gravando(Falso);

    // Arrangement 2 with 3 layers of 4, 2 and 4 bars.
    t.j->Inserindo();
    Projeto p = P("Ômega", "Ponte", "Ivo", "Longarina");
    p.arranjo = 2;
    p.b1 = "30";
    p.h1 = "80";
    p.momento = "120";
    t.Digitar(p);
    t.W("TextoP(1)")->setText("3");
    t.W("TextoP(2)")->setText("4");
    t.W("TextoP(3)")->setText("4");
    t.W("TextoP(4)")->setText("2");
    QCOMPARE(t.W("TextoP(5)")->text(), QStringLiteral("10"));
    t.W<QPushButton>("Comanda")->click();
    t.W<QPushButton>("BotaoCalcular")->click();
    QVERIFY(t.F().Estado().RelatorioPronto);
    t.j->Gravando(Verdadeiro);
    const PadraoDireto padrao = LerPadrao(t.b);
    QCOMPARE(padrao.UltimaSecao, 1);
    QCOMPARE(padrao.v.TipoSecao, std::int16_t(0));
    QCOMPARE(padrao.v.Secao.b1, 30.0);
    QCOMPARE(padrao.v.Momento, 120.0);

    // The next design starts with those inputs and the header of the design on show.
    t.j->Inserindo();
    QVERIFY(t.W<QRadioButton>("ArranjoFerro(2)")->isChecked());
    QCOMPARE(t.W("TextoP(1)")->text(), QStringLiteral("3"));
    QCOMPARE(t.W("TextoP(2)")->text(), QStringLiteral("4"));
    QCOMPARE(t.W("TextoP(3)")->text(), QStringLiteral("4"));
    QCOMPARE(t.W("TextoP(4)")->text(), QStringLiteral("2"));
    QCOMPARE(t.W("TextoP(5)")->text(), QStringLiteral("10"));
    QCOMPARE(t.W("TextoB(0)")->text(), QStringLiteral("30"));
    QCOMPARE(t.W("TextoH(0)")->text(), QStringLiteral("80"));
    QCOMPARE(t.Cliente(), QStringLiteral("Ômega"));
    QCOMPARE(t.j->ComboA(3)->currentText(), QStringLiteral("Longarina"));
    QCOMPARE(t.W<QDateEdit>("DataCal")->date(), QDate::currentDate());
    t.j->Gravando(Falso);

    // The design named by the defaults row is deleted: a new design starts with no header.
    t.j->Excluindo();
    t.j->Inserindo();
    QCOMPARE(t.Cliente(), QString());
    QCOMPARE(t.j->ComboA(2)->currentText(), QString());
    QCOMPARE(t.W("TextoP(5)")->text(), QStringLiteral("10"));
}

void RegistrosTest::bitolasDoPadrao_data() {
    QTest::addColumn<double>("ferro1");
    QTest::addColumn<double>("ferro2");
    QTest::addColumn<QStringList>("escolhidas");
    QTest::addColumn<int>("disponiveis");  // of the twelve diameters of the bar table
    QTest::newRow("duas da tabela") << 10.0 << 12.5 << QStringList{"10", "12,5"} << 10;
    QTest::newRow("fora da tabela") << 11.0 << 0.0 << QStringList{"11"} << 12;
    QTest::newRow("a mesma duas vezes") << 10.0 << 10.0 << QStringList{"10", "10"} << 11;
}

void RegistrosTest::bitolasDoPadrao() {
    QFETCH(double, ferro1);
    QFETCH(double, ferro2);
    QFETCH(QStringList, escolhidas);
    QFETCH(int, disponiveis);
    Bancada t;
    t.b.BancoDados.Execute("UPDATE PadraoDireto SET Ferro1 = ?, Ferro2 = ?", {ferro1, ferro2});
    t.b.TabPadraoDireto.Requery();
    t.Abrir();
    t.j->Inserindo();
    QStringList lista1;
    auto* l1 = t.W<QListWidget>("Lista(1)");
    for (int i = 0; i < l1->count(); ++i) lista1 << l1->item(i)->text();
    QCOMPARE(lista1, escolhidas);
    QCOMPARE(t.W<QListWidget>("Lista(0)")->count(), disponiveis);
}

void RegistrosTest::mesmosNomesPelaData() {
    Bancada t;
    t.Abrir();
    Projeto p = P("Alfa");
    p.data = QDate(2024, 6, 1);
    p.momento = "50";
    t.Inserir(p);
    p.data = QDate(2023, 1, 15);
    p.momento = "40";
    t.Inserir(p);
    QCOMPARE(t.Contador(), QStringLiteral("Registro 1/2"));  // the older design comes first
    QCOMPARE(t.W("TextoE(0)")->text(), QStringLiteral("40"));
    t.Mover(2);
    QCOMPARE(t.W("TextoE(0)")->text(), QStringLiteral("50"));
    QCOMPARE(t.W<QDateEdit>("DataCal")->date(), QDate(2024, 6, 1));
    // Each diameter once in the two lists together, however many designs were shown.
    t.Mover(0);
    t.Mover(3);
    QCOMPARE(t.W<QListWidget>("Lista(0)")->count() + t.W<QListWidget>("Lista(1)")->count(), 12);
}

void RegistrosTest::padraoSempreSomaOTotal_data() {
    QTest::addColumn<int>("arranjo");
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("h2");
    QTest::addColumn<int>("camadas");  // expected layer counts of the defaults row
    QTest::addColumn<int>("primeira");
    QTest::addColumn<int>("ultima");
    QTest::addColumn<int>("outras");
    // Arrangement 0: the solver counts two bars and no layers; the typed 4, 4, 4, 2 stay.
    QTest::newRow("arranjo 0") << 0 << 0 << "" << 4 << 4 << 4 << 2;
    // Arrangement 1 on a rectangle: two layers of two bars (no layer between), which add up.
    QTest::newRow("arranjo 1") << 1 << 0 << "" << 2 << 2 << 2 << 2;
}

void RegistrosTest::padraoSempreSomaOTotal() {
    QFETCH(int, arranjo);
    QFETCH(int, tipo);
    QFETCH(int, camadas);
    QFETCH(int, primeira);
    QFETCH(int, ultima);
    QFETCH(int, outras);
    Bancada t;
    t.Abrir();
    Projeto p = P("Alfa");
    p.arranjo = arranjo;
    p.tipoSecao = tipo;
    t.Inserir(p);
    QCOMPARE(t.Contar("SELECT COUNT(*) FROM Direto"), 1L);
    const PadraoDireto padrao = LerPadrao(t.b);
    db::Recordset r = t.b.BancoDados.OpenRecordset("SELECT * FROM PadraoDireto", db::dbOpenSnapshot);
    const long total = r["TotBarras"].AsLong();
    QCOMPARE(total, TotalCamadas(r["NCamadas"].AsLong(), r["NPrimeira"].AsLong(), r["NUltima"].AsLong(),
                                 r["NFerros"].AsLong()));
    QCOMPARE(int(r["NCamadas"].AsLong()), camadas);
    QCOMPARE(int(r["NPrimeira"].AsLong()), primeira);
    QCOMPARE(int(r["NUltima"].AsLong()), ultima);
    QCOMPARE(int(r["NFerros"].AsLong()), outras);
    QCOMPARE(int(r["Arranjo"].AsLong()), arranjo);
    Q_UNUSED(padrao);
}

void RegistrosTest::secaoMostradaRecalculadaIgual() {
    Bancada t;
    t.Abrir();
    // A 20 × 50 cm beam, cover 3 cm, fck 25, fyk 500, M = 60 kN·m, bars on two faces.
    t.Inserir(P("Alfa"));
    const EstadoDireto gravado = t.F().Estado();
    QVERIFY(gravado.RelatorioPronto);
    // By hand (NBR 6118 17.2.2, rectangular block 0.8x at 0.85 fcd): Md = 1.4·60 = 84 kN·m,
    // d = 47 cm, 0.85·fcd = 1.5179 kN/cm², 24.286·x·(47 − 0.4x) = 8400 gives x = 7.888 cm,
    // x/d = 0.168 (domain 2, the steel yields at fyd = 43.478 kN/cm²):
    // As = 24.286 · 7.888 / 43.478 = 4.406 cm². Area 1000 cm², I = 20·50³/12 cm⁴.
    QVERIFY(std::fabs(gravado.Propriedades.AreaSecao - 1000.0) < 1e-9);
    QVERIFY(std::fabs(gravado.Propriedades.InerciaSecao - 208333.3333) < 1e-3);
    QVERIFY2(std::fabs(gravado.Resultado.Flexao.AreaAcoTotal - 4.406) < 0.01,
             qPrintable(QString::number(gravado.Resultado.Flexao.AreaAcoTotal)));

    t.Inserir(P("Beta", "Outro", "Bia", "V9"));  // another design comes between
    QCOMPARE(t.Cliente(), QStringLiteral("Beta"));
    t.amb.mensagens.mostradas.clear();
    t.Mover(0);
    const EstadoDireto mostrado = t.F().Estado();
    QCOMPARE(t.Cliente(), QStringLiteral("Alfa"));
    QVERIFY(mostrado.RelatorioPronto);
    QCOMPARE(mostrado.SecaoConfirmada.b1, 20.0);
    QCOMPARE(mostrado.SecaoConfirmada.h1, 50.0);
    QCOMPARE(mostrado.Propriedades.AreaSecao, gravado.Propriedades.AreaSecao);
    QCOMPARE(mostrado.Propriedades.InerciaSecao, gravado.Propriedades.InerciaSecao);
    QCOMPARE(mostrado.Resultado.Flexao.AreaAcoTotal, gravado.Resultado.Flexao.AreaAcoTotal);
    QCOMPARE(mostrado.Resultado.Flexao.AreaAco1, gravado.Resultado.Flexao.AreaAco1);
    QCOMPARE(mostrado.Resultado.Flexao.PosicaoLinhaNeutra, gravado.Resultado.Flexao.PosicaoLinhaNeutra);
    QCOMPARE(mostrado.TaxaArmadura, gravado.TaxaArmadura);
    QCOMPARE(mostrado.DiametroBarra, gravado.DiametroBarra);
    QCOMPARE(mostrado.v.DataObra, QDate(2024, 3, 5));
    // The date is kept as a date in the file, whatever the user's date format.
    db::Recordset r = t.b.BancoDados.OpenRecordset("SELECT DataCalculo FROM Direto WHERE CodigoSecao = 1",
                                                   db::dbOpenSnapshot);
    QCOMPARE(QString::fromStdString(r["DataCalculo"].AsText()), QStringLiteral("2024-03-05"));
    // Redrawn: the drawing with the bars holds entities again, and no box was needed.
    QVERIFY(!t.F().DesenhoArmado().Barras.empty());
    QVERIFY(t.amb.mensagens.mostradas.empty());
}

void RegistrosTest::cabecalhoVerificado_data() {
    QTest::addColumn<QStringList>("nomes");
    QTest::addColumn<int>("campo");  // -1: accepted
    QTest::addColumn<QString>("chave");
    const QString c50(50, QChar(u'x')), c51(51, QChar(u'x'));
    QTest::newRow("cliente vazio") << QStringList{"", "P", "A", "V"} << 0 << "078";
    QTest::newRow("projeto vazio") << QStringList{"C", "", "A", "V"} << 1 << "078";
    QTest::newRow("autor só de espaços") << QStringList{"C", "P", "   ", "V"} << 2 << "078";
    QTest::newRow("peça vazia") << QStringList{"C", "P", "A", ""} << 3 << "078";
    QTest::newRow("dois vazios: o primeiro") << QStringList{"C", "", "A", ""} << 1 << "078";
    QTest::newRow("51 caracteres") << QStringList{"C", c51, "A", "V"} << 1 << "400";
    QTest::newRow("50 caracteres com espaços") << QStringList{"  " + c50 + " ", "P", "A", "V"} << -1 << "";
}

void RegistrosTest::cabecalhoVerificado() {
    QFETCH(QStringList, nomes);
    QFETCH(int, campo);
    QFETCH(QString, chave);
    Bancada t;
    t.Abrir();
    t.j->Inserindo();
    Projeto p = P("x");
    t.Digitar(p);
    t.Cabecalho(nomes[0], nomes[1], nomes[2], nomes[3]);
    t.W<QTabWidget>("Pasta")->setCurrentIndex(2);
    t.amb.mensagens.mostradas.clear();
    t.j->Gravando(Verdadeiro);
    if (campo < 0) {
        QCOMPARE(t.Contar("SELECT COUNT(*) FROM Direto"), 1L);
        QCOMPARE(t.Nomes("Cliente"), QStringList{nomes[0].trimmed()});  // stored trimmed
        return;
    }
    QCOMPARE(t.Contar("SELECT COUNT(*) FROM Direto"), 0L);
    QCOMPARE(t.Contar("SELECT COUNT(*) FROM Cliente"), 0L);
    QVERIFY(t.M().EmInsercao);
    QCOMPARE(t.amb.mensagens.mostradas.size(), size_t(1));
    QCOMPARE(t.amb.mensagens.mostradas[0].titulo, LerIdioma("Messages", chave == "078" ? "080" : "402"));
    QCOMPARE(t.amb.mensagens.mostradas[0].icone, Icone::Exclamacao);
    // A blank box is named by its caption.
    if (chave == "078") {
        const QString rotulo = LerIdioma("Labels", QStringLiteral("%1").arg(43 + campo, 3, 10, QLatin1Char('0')));
        QVERIFY(!rotulo.isEmpty());
        QVERIFY2(t.amb.mensagens.mostradas[0].texto.contains(rotulo), qPrintable(t.amb.mensagens.mostradas[0].texto));
    }
    QCOMPARE(t.W<QTabWidget>("Pasta")->currentIndex(), 0);
    QWidget* foco = QApplication::focusWidget();
    QVERIFY(foco && (foco == t.j->ComboA(campo) || foco->parentWidget() == t.j->ComboA(campo)));
}

void RegistrosTest::geometriaAntesDeGravar() {
    Bancada t;
    t.Abrir();
    t.j->Inserindo();
    t.Digitar(P("Alfa"));
    t.W<QPushButton>("Comanda")->click();
    // The height changed after the geometry step: the save confirms it before storing.
    t.W("TextoH(0)")->setText("60");
    QVERIFY(!t.F().Estado().SecaoCalculada);
    t.j->Gravando(Verdadeiro);
    QCOMPARE(t.Contar("SELECT h1 FROM Direto"), 60L);
    // A width the geometry step refuses: nothing is stored, the edit stays open.
    t.j->Alterando();
    t.W("TextoB(0)")->setText("0");
    t.amb.mensagens.mostradas.clear();
    t.j->Gravando(Verdadeiro);
    QVERIFY(t.M().EmAlteracao);
    QCOMPARE(t.Contar("SELECT b1 FROM Direto"), 20L);
    QCOMPARE(t.amb.mensagens.mostradas.size(), size_t(1));  // the geometry step's own message
}

void RegistrosTest::registroSumidoNaoEApagadoOutro() {
    Bancada t;
    t.Abrir();
    t.Inserir(P("Alfa"));
    t.Inserir(P("Beta"));
    QCOMPARE(t.Cliente(), QStringLiteral("Beta"));
    // The design on show leaves the table behind the form's back.
    t.b.BancoDados.Execute("DELETE FROM Direto WHERE CodigoSecao = 2");
    t.amb.mensagens.mostradas.clear();
    t.j->Excluindo();
    QCOMPARE(t.Contar("SELECT COUNT(*) FROM Direto WHERE CodigoSecao = 1"), 1L);
    QCOMPARE(t.amb.mensagens.mostradas.back().texto, LerIdioma("Messages", "086"));
    QCOMPARE(t.Contador(), QStringLiteral("Registro 1/1"));  // the list read again
    QCOMPARE(t.Cliente(), QStringLiteral("Alfa"));
    // An edit of a design that is gone is refused the same way.
    t.b.BancoDados.Execute("DELETE FROM Direto WHERE CodigoSecao = 1");
    t.j->Alterando();
    QVERIFY(!t.M().EmAlteracao);
    QCOMPARE(t.Contador(), QStringLiteral("Registro 0/0"));
}

void RegistrosTest::buscaPorNomeAcentuadoEComAspas() {
    Bancada t;
    t.Abrir();
    t.Inserir(P("José da Conceição", "Casa", "Ana", "V1"));
    t.Inserir(P("CONCEICAO & FILHOS", "Casa", "Ana", "V2"));
    t.Inserir(P("Padaria D'Ávila", "Loja", "Ana", "V3"));
    t.Inserir(P("Davila", "Loja", "Ana", "V4"));
    contexto().modulos.ModuloAtual = 1;
    // The search calls the form's MostrarNumero, as the main window's command hands it over.
    Procurar d(t.b, [&t] { t.d->MostrarNumero(); });
    const auto buscar = [&d](const QString& texto) {
        d.ChecaCampo(0)->setChecked(true);
        d.TextoBusca()->setText(texto);
        d.Comando(0)->click();
    };
    buscar("conceição");
    QCOMPARE(d.Busca().Total(), 2L);
    QCOMPARE(t.Cliente(), QStringLiteral("José da Conceição"));  // the first hit, in the table's order
    QCOMPARE(t.Contador(), QStringLiteral("Registro 3/4"));         // its place in the ordered list
    d.BotaoMovimento(2)->click();
    QCOMPARE(t.Cliente(), QStringLiteral("CONCEICAO & FILHOS"));
    QCOMPARE(t.Contador(), QStringLiteral("Registro 1/4"));
    buscar("D'ÁVILA");
    QCOMPARE(d.Busca().Total(), 1L);
    QCOMPARE(t.Cliente(), QStringLiteral("Padaria D'Ávila"));
    buscar("d'avila");
    QCOMPARE(d.Busca().Total(), 1L);
}

QTEST_MAIN(RegistrosTest)
#include "registros_test.moc"
