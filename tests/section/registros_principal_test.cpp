// The section module in the real main window over the program's database: the commands open
// the module, begin, save and cancel a design and delete it, the UI modes follow the record
// form, and closing the module gives the caption back.
#include "apoio.h"

#include "foundation/banco/banco.h"
#include "foundation/idioma.h"
#include "platform/db/database.h"
#include "section/direto.h"
#include "section/registros_direto.h"
#include "section/validacao_secao.h"
#include "foundation/mensagens.h"
#include "shell/comandos.h"
#include "shell/estado.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

using namespace teste;

namespace {

void Copiar(const QString& de, const QString& para) {
    QDir().mkpath(para);
    for (const QString& nome : QDir(de).entryList(QDir::Files)) QFile::copy(de + u'/' + nome, para + u'/' + nome);
}

struct PrincipalComSecao {
    std::unique_ptr<BancoPrograma> bancoPrograma = BancoDoPrograma();
    std::unique_ptr<CadPrograma> cad = CadDoPrograma();
    std::unique_ptr<Principal> janela;
    bool carregada = false;
    explicit PrincipalComSecao(const AmbienteDeTeste& amb) {
        const QString fonte = qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + QStringLiteral("/resources");
        Copiar(fonte + QStringLiteral("/imagens"), amb.pasta() + QStringLiteral("imagens"));
        Copiar(fonte + QStringLiteral("/Fonts"), amb.pasta() + QStringLiteral("Fonts"));
        for (const char* f : {"hatches.pat", "acad.lin"})
            QFile::copy(fonte + u'/' + QLatin1String(f), amb.pasta() + QLatin1String(f));
        CriarBancoDados(amb.pasta() + QStringLiteral("Dados/Vedad.mdb"));
        QString erro;
        if (!bancoPrograma->Verificar() || !bancoPrograma->Abrir(&erro)) return;
        Modulos m = ModulosDeTeste();
        m.Direto = [] { return CriarDireto(); };
        janela = std::make_unique<Principal>(std::move(m), *bancoPrograma, *cad);
        carregada = janela->Carregar();
        contexto().entrada.TituloDireto = LerIdioma("Forms", "180");
    }
    RegistrosDireto* Secao() const {
        auto* d = dynamic_cast<Direto*>(janela->JanelaCarregada(Janela::Direto));
        return d ? d->findChild<RegistrosDireto*>() : nullptr;
    }
};

}  // namespace

class TesteSecaoNaPrincipal : public QObject {
    Q_OBJECT
private slots:
    void comandosDoModulo();
    void gravarConfereAntesDeEscrever();
    void gravarDimensionaAntesDeEscrever();
    void caixasDeContagem();
};

void TesteSecaoNaPrincipal::comandosDoModulo() {
    AmbienteDeTeste amb;
    PrincipalComSecao p(amb);
    QVERIFY(p.carregada);
    Principal& w = *p.janela;
    Disparar(w, cmd::ModuloSecao);
    RegistrosDireto* j = p.Secao();
    QVERIFY(j);
    QCOMPARE(w.ModoAtual(), 2);
    QCOMPARE(w.Painel(1)->text(), QStringLiteral("Registro 0/0"));
    QVERIFY(w.windowTitle().endsWith(" - [" + LerIdioma("Labels", "116") + "]"));

    Disparar(w, cmd::Novo);
    QCOMPARE(w.ModoAtual(), 3);
    QVERIFY(contexto().modulos.EmInsercao);
    const QString nomes[4] = {"Alfa", "Casa", "Ana", "V1"};
    for (int i = 0; i < 4; ++i) j->ComboA(i)->setEditText(nomes[i]);
    Disparar(w, cmd::Gravar);
    QCOMPARE(w.ModoAtual(), 2);
    QVERIFY(!contexto().modulos.EmInsercao);
    QCOMPARE(contexto().modulos.TotalRegistros, 1);
    QCOMPARE(w.Painel(1)->text(), QStringLiteral("Registro 1/1"));
    QCOMPARE(w.windowTitle(), "Trelvanto - [" + LerIdioma("Forms", "180") + "] - Alfa (V1)");
    db::Recordset r = banco().BancoDados.OpenRecordset("SELECT COUNT(*) AS N FROM Direto", db::dbOpenSnapshot);
    QCOMPARE(r["N"].AsLong(), 1LL);
    r.Close();

    Disparar(w, cmd::Alterar);
    QCOMPARE(w.ModoAtual(), 3);
    Disparar(w, cmd::Cancelar);
    QCOMPARE(w.ModoAtual(), 2);
    QVERIFY(!contexto().modulos.EmAlteracao);

    Disparar(w, cmd::Excluir);  // the question is answered Yes
    QCOMPARE(contexto().modulos.TotalRegistros, 0);
    QCOMPARE(w.Painel(1)->text(), QStringLiteral("Registro 0/0"));

    Disparar(w, cmd::FecharModulo);
    QVERIFY(!p.Secao());
    QCOMPARE(w.windowTitle(), QStringLiteral("Trelvanto"));
    w.close();
}

// Every row of a table as text, to tell whether anything was written.
static QStringList Linhas(const char* sql) {
    QStringList r;
    db::Recordset rs = banco().BancoDados.OpenRecordset(sql, db::dbOpenSnapshot);
    for (; !rs.Eof(); rs.MoveNext())
        for (int i = 0; i < rs.FieldCount(); ++i) r << QString::fromStdString(rs.Fields(i).AsText());
    rs.Close();
    return r;
}

// The new database's design: shape 7 with distributed bars in 4 layers of 4 (first), 2 (each
// between) and 4 (last), moment 60 kN·m. Its total is (4 − 2) · 2 + 4 + 4 = 12 bars.
static Principal& SecaoGravada(PrincipalComSecao& p, RegistrosDireto*& j) {
    Principal& w = *p.janela;
    Disparar(w, cmd::ModuloSecao);
    j = p.Secao();
    Disparar(w, cmd::Novo);
    const QString nomes[4] = {"Alfa", "Casa", "Ana", "V1"};
    for (int i = 0; i < 4; ++i) j->ComboA(i)->setEditText(nomes[i]);
    Disparar(w, cmd::Gravar);
    return w;
}

// One test's program over a new database, in Portuguese (a decimal comma), the section module
// open with the design of SecaoGravada stored.
struct SecaoGravadaEmPortugues {
    struct Local {
        Local() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
        ~Local() { QLocale::setDefault(QLocale::c()); }
    } local;
    AmbienteDeTeste amb;
    PrincipalComSecao p{amb};
    RegistrosDireto* j = nullptr;
    Principal* w = nullptr;
    SecaoGravadaEmPortugues() {
        if (p.carregada) w = &SecaoGravada(p, j);
    }
    ~SecaoGravadaEmPortugues() {
        if (w) w->close();
    }
    QLineEdit* Caixa(const char* nome) const { return j->widget()->findChild<QLineEdit*>(QLatin1String(nome)); }
};

// An emptied box (fck, the moment) is refused by its caption before anything is written, where
// it used to be stored as 0 in the record and the template; fck 5, which the design refuses, is
// refused before the save too, never stored and refused after. The delete question names the
// piece, not only the client.
void TesteSecaoNaPrincipal::gravarConfereAntesDeEscrever() {
    SecaoGravadaEmPortugues caso;
    QVERIFY(caso.w);
    Principal& w = *caso.w;
    AmbienteDeTeste& amb = caso.amb;
    QCOMPARE(contexto().modulos.TotalRegistros, 1);
    const QStringList direto = Linhas("SELECT * FROM Direto"), padrao = Linhas("SELECT * FROM PadraoDireto");

    struct Caso {
        const char* caixa;
        const char* texto;
        const char* chave;  // the Messages key of the refusal
    };
    const Caso casos[] = {{"TextoD(6)", "", "5206"}, {"TextoE(0)", "", "5206"}, {"TextoD(20)", "", "5206"},
                          {"TextoD(6)", "5", "620"}};
    for (const Caso& c : casos) {
        Disparar(w, cmd::Alterar);
        QVERIFY(contexto().modulos.EmAlteracao);
        QLineEdit* e = caso.Caixa(c.caixa);
        QVERIFY(e);
        e->setText(QString::fromLatin1(c.texto));
        amb.mensagens.mostradas.clear();
        Disparar(w, cmd::Gravar);
        QVERIFY2(!amb.mensagens.mostradas.empty(), c.caixa);
        const QString legenda = LegendaDaCaixa(QString::fromLatin1(c.caixa));
        QVERIFY2(amb.mensagens.mostradas[0].texto.contains(legenda), qPrintable(amb.mensagens.mostradas[0].texto));
        QVERIFY2(amb.mensagens.mostradas[0].texto.startsWith(
                     AplicarQuebras(LerIdioma("Messages", c.chave)).section(QStringLiteral("%v"), 0, 0)),
                 qPrintable(amb.mensagens.mostradas[0].texto));
        QVERIFY(contexto().modulos.EmAlteracao);  // still open to be mended
        QCOMPARE(Linhas("SELECT * FROM Direto"), direto);
        QCOMPARE(Linhas("SELECT * FROM PadraoDireto"), padrao);
        Disparar(w, cmd::Cancelar);
    }

    amb.mensagens.mostradas.clear();
    amb.mensagens.respostas = {Resposta::Nao};
    Disparar(w, cmd::Excluir);
    QCOMPARE(amb.mensagens.mostradas.size(), 1u);
    QCOMPARE(amb.mensagens.mostradas[0].texto,
             SubstituirValores(AplicarQuebras(LerIdioma("Messages", "5212")), QStringLiteral("V1"), QStringLiteral("Alfa")));
    QCOMPARE(contexto().modulos.TotalRegistros, 1);
}

// IV, items 2, 3 and 6: "Gravar" runs the design before it writes, and what the design refuses
// writes neither the record nor the template (the next "Novo" starts from the stored moment);
// the stored total of bars is the layers' sum the design uses, never one typed; the force boxes'
// range is the one they take, and the moment box says how a hogging moment is designed.
void TesteSecaoNaPrincipal::gravarDimensionaAntesDeEscrever() {
    SecaoGravadaEmPortugues caso;
    QVERIFY(caso.w);
    Principal& w = *caso.w;
    AmbienteDeTeste& amb = caso.amb;
    QCOMPARE(contexto().modulos.TotalRegistros, 1);
    QCOMPARE(Linhas("SELECT TotBarras, NCamadas, Momento FROM Direto"), (QStringList{"12", "4", "60"}));
    const QStringList direto = Linhas("SELECT * FROM Direto"), padrao = Linhas("SELECT * FROM PadraoDireto");

    // A moment the layers cannot take within x/d 0.45, and a shear past the struts: each refused
    // by the design in its own words, nothing written.
    const struct {
        const char* caixa;
        const char* valor;
        const char* titulo;  // Messages key of the design's refusal
    } recusas[] = {{"TextoE(0)", "99999", "760"}, {"TextoE(1)", "5000", "022"}};
    for (const auto& c : recusas) {
        Disparar(w, cmd::Alterar);
        caso.Caixa(c.caixa)->setText(QString::fromLatin1(c.valor));
        amb.mensagens.mostradas.clear();
        Disparar(w, cmd::Gravar);
        QVERIFY2(!amb.mensagens.mostradas.empty(), c.caixa);
        QCOMPARE(amb.mensagens.mostradas.back().titulo, LerIdioma("Messages", c.titulo));
        QVERIFY(contexto().modulos.EmAlteracao);
        QCOMPARE(Linhas("SELECT * FROM Direto"), direto);
        QCOMPARE(Linhas("SELECT * FROM PadraoDireto"), padrao);
        Disparar(w, cmd::Cancelar);
    }
    Disparar(w, cmd::Novo);
    QCOMPARE(caso.Caixa("TextoE(0)")->text(), QStringLiteral("60"));
    Disparar(w, cmd::Cancelar);

    // "Total de barras" takes no typing: what is stored is the sum of the layers, 12.
    Disparar(w, cmd::Alterar);
    QLineEdit* total = caso.Caixa("TextoP(5)");
    QVERIFY(total->isReadOnly());
    total->setFocus();
    total->selectAll();
    QTest::keyClicks(total, QStringLiteral("20"));
    QTest::keyClick(total, Qt::Key_Backspace);
    QCOMPARE(total->text(), QStringLiteral("12"));
    // Three layers of 4, 2 and 2: (3 − 2) · 2 + 2 + 4 = 8, stored as the design lays them.
    caso.Caixa("TextoP(1)")->setText(QStringLiteral("3"));
    caso.Caixa("TextoP(3)")->setText(QStringLiteral("2"));
    QCOMPARE(total->text(), QStringLiteral("8"));
    Disparar(w, cmd::Gravar);
    QVERIFY(!contexto().modulos.EmAlteracao);
    QCOMPARE(Linhas("SELECT TotBarras, NCamadas, NUltima FROM Direto"), (QStringList{"8", "3", "2"}));
    QCOMPARE(Linhas("SELECT TotBarras FROM PadraoDireto"), QStringList{"8"});

    // The moment box takes no minus and below 10^6 to three decimals: its range says so.
    Disparar(w, cmd::Alterar);
    caso.Caixa("TextoE(0)")->setText(QStringLiteral("1000000"));
    amb.mensagens.mostradas.clear();
    Disparar(w, cmd::Gravar);
    QVERIFY(!amb.mensagens.mostradas.empty());
    QVERIFY2(amb.mensagens.mostradas[0].texto.endsWith(SubstituirValores(LerIdioma("Messages", "766"), "0", "999999,999")),
             qPrintable(amb.mensagens.mostradas[0].texto));
    Disparar(w, cmd::Cancelar);
    // Its hover help says how a hogging moment is designed.
    QCOMPARE(caso.Caixa("TextoE(0)")->toolTip(),
             AplicarQuebras(LerIdioma("ToolTipText", "5002")).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QVERIFY(caso.Caixa("TextoE(0)")->toolTip().contains(QStringLiteral("h2 = 0")));
}

// IV, item 5: a count past what a bar drawing can place is refused in words with the range the
// box takes, typed or pasted, and the box keeps its count (never emptied without a word).
void TesteSecaoNaPrincipal::caixasDeContagem() {
    SecaoGravadaEmPortugues caso;
    QVERIFY(caso.w);
    Principal& w = *caso.w;
    AmbienteDeTeste& amb = caso.amb;
    const QStringList direto = Linhas("SELECT * FROM Direto");
    Disparar(w, cmd::Alterar);
    const struct {
        const char* caixa;
        const char* colado;
        const char* fica;
        const char* maximo;
        const char* digitado;  // what typing the same digits leaves
        std::size_t recusas;   // keys refused on the way
    } casos[] = {{"TextoP(1)", "99999", "4", "50", "9", 4}, {"TextoP(4)", "40000", "2", "500", "400", 2}};
    for (const auto& c : casos) {
        QLineEdit* e = caso.Caixa(c.caixa);
        const QString esperado = SubstituirValores(LerIdioma("Messages", "5215"), LegendaDaCaixa(QLatin1String(c.caixa)),
                                                   QLatin1String(c.maximo));
        e->setFocus();
        e->selectAll();
        QApplication::clipboard()->setText(QLatin1String(c.colado));
        if (QApplication::clipboard()->text() == QLatin1String(c.colado)) {
            amb.mensagens.mostradas.clear();
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(e->text(), QLatin1String(c.fica));
            QCOMPARE(amb.mensagens.mostradas.size(), 1u);
            QCOMPARE(amb.mensagens.mostradas[0].texto, esperado);
        }
        // Typed: the first digit replaces the count, the one that would pass the range is refused.
        e->selectAll();
        amb.mensagens.mostradas.clear();
        QTest::keyClicks(e, QLatin1String(c.colado));
        QCOMPARE(e->text(), QLatin1String(c.digitado));
        QCOMPARE(amb.mensagens.mostradas.size(), c.recusas);
        QCOMPARE(amb.mensagens.mostradas[0].texto, esperado);
        e->setText(QLatin1String(c.fica));
    }
    Disparar(w, cmd::Gravar);
    QCOMPARE(Linhas("SELECT * FROM Direto"), direto);
}

QTEST_MAIN(TesteSecaoNaPrincipal)
#include "registros_principal_test.moc"
