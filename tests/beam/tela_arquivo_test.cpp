// The screen and the file agree: the beam editor driven inside the main window over a temporary
// database, every save read back from the file. An emptied box is refused by its caption and
// nothing is written; a key a box cannot take is refused in words; a pasted TAB or an over-long
// name is refused before it is stored; the search asks about an open entry; a beam-end width
// other than the section's is asked Sim / Não; a beam is opened by its row's key, never by a
// name that differs only in case; a distance shows as stored; a huge span is told once.
#include "beam/registro_viga.h"
#include "foundation/banco/esquema.h"
#include "foundation/edicao.h"
#include "foundation/idioma.h"
#include "foundation/numeros.h"
#include "shell/comandos.h"
#include "shell/estado.h"
#include "viga_teste.h"

#include <QApplication>
#include <QComboBox>
#include <QClipboard>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace trelvanto;
using namespace teste;

namespace {

db::Database bancoDoTeste;

Modulos ModulosDoBanco() {
    Modulos m = ModulosDaViga();
    m.Tramo = TramoSobreBanco([] { return bancoDoTeste; });
    return m;
}

QString M(int chave) { return TextoMensagem(chave); }

// Every field of one row as text, to tell whether anything was written.
QStringList Linha(const std::string& sql, const db::Params& p = {}) {
    QStringList r;
    db::Recordset rs = bancoDoTeste.OpenRecordset(sql, db::dbOpenSnapshot, p);
    if (!(rs.Bof() && rs.Eof()))
        for (int i = 0; i < rs.FieldCount(); ++i) r << QString::fromStdString(rs.Fields(i).AsText());
    rs.Close();
    return r;
}

// The stored load of that kind (0 slab, 3 point load from the left): its value or distance.
double CargaGravada(const RegistroViga& r, int tipo, bool distancia = false) {
    for (std::size_t i = 1; i < r.Viga.Cargas.size(); ++i)
        if (r.Viga.Cargas[i].Ativa && r.Viga.Cargas[i].Tipo == tipo)
            return distancia ? r.Viga.Cargas[i].Distancia : r.Viga.Cargas[i].Valor;
    return -1;
}

bool Escondida(const QWidget* w) { return w->isHidden() && w->testAttribute(Qt::WA_WState_ExplicitShowHide); }

// A message box as the real one behaves for the box that had the focus: a modal window takes
// the focus while it is up (and gives it back when it closes). Each message is also kept.
struct MensagensModais : MensagensDeTeste {
    Resposta mostrar(const QString& texto, const QString& titulo, Botoes botoes, Icone icone) override {
        QWidget* janela = QApplication::activeWindow();
        QDialog caixa;
        caixa.setModal(true);
        auto* botao = new QPushButton(QStringLiteral("OK"), &caixa);
        caixa.show();
        QApplication::setActiveWindow(&caixa);
        botao->setFocus();
        QApplication::processEvents();
        const Resposta r = MensagensDeTeste::mostrar(texto, titulo, botoes, icone);
        caixa.hide();
        if (janela) QApplication::setActiveWindow(janela);
        QApplication::processEvents();
        return r;
    }
};

}  // namespace

class TesteTelaArquivo : public QObject, JanelaDaViga {
    Q_OBJECT

    QTemporaryDir dir;
    std::int32_t obra = 0;

    Tramo& t() { return editor(); }
    std::vector<MensagensDeTeste::Caixa>& caixas() { return amb->mensagens.mostradas; }

    void NovaObra(const QString& cliente) {
        Disparar(**p, cmd::Novo);
        const QString nomes[4] = {cliente, QStringLiteral("P1"), QStringLiteral("Ana"), QStringLiteral("Rua 1")};
        for (int i = 0; i < 4; ++i) t().ComboA[i]->setEditText(nomes[i]);
        t().DataCal->setDate(QDate(2024, 5, 6));
        Disparar(**p, cmd::Gravar);
        obra = t().CodObra();
    }
    void NovaViga(const QString& nome, const QString& qde, const QString& vao) {
        t().BotaoViga[0]->click();
        t().TextoV[0]->setText(nome);
        t().TextoV[1]->setText(qde);
        t().TextoV[2]->setText(vao);
        t().BotaoViga[3]->click();
    }
    std::int32_t CodigoDaLinha(int linha) const {  // 1-based, as the list shows it
        db::Recordset rs = bancoDoTeste.OpenRecordset(
            "SELECT CodigoViga FROM Viga WHERE CodigoObra = ? ORDER BY NomeViga, CodigoViga", db::dbOpenSnapshot, {obra});
        for (int k = 1; k < linha; ++k) rs.MoveNext();
        const std::int32_t c = rs.Fields(0).AsInt();
        rs.Close();
        return c;
    }
    void ClicarLinha(int linha) {
        const QRect r = t().TabelaViga->visualItemRect(t().TabelaViga->item(linha - 1, 0));
        QTest::mouseClick(t().TabelaViga->viewport(), Qt::LeftButton, {}, r.center());
    }
    static void Digitar(QLineEdit* caixa, const QString& texto) {
        caixa->setFocus();
        caixa->selectAll();
        if (texto.isEmpty()) QTest::keyClick(caixa, Qt::Key_Backspace);
        else QTest::keyClicks(caixa, texto);
    }
    // Work Alfa with the 600 cm beam V1: a 10 kN/m slab load and a 20 kN point load 250 cm from
    // the left end, opened for design.
    std::int32_t AbrirV1() {
        NovaObra(QStringLiteral("Alfa"));
        NovaViga(QStringLiteral("V1"), QStringLiteral("1"), QStringLiteral("600"));
        const std::int32_t v1 = CodigoDaLinha(1);
        bancoDoTeste.Execute("UPDATE Viga SET NumeroCargas = 2, CargaLaje0 = 10, IndexLaje0 = 1, CargaPontual0 = 20, "
                             "DistanciaEsq = 250, IndexPontual0 = 2, CargaLaje1 = 0, IndexLaje1 = 0, CargaParede = 0, "
                             "IndexParede = 0, CargaPontual1 = 0, IndexPontual1 = 0 WHERE CodigoViga = ?",
                             {v1});
        ClicarLinha(1);
        Disparar(**p, cmd::EditarViga);
        return v1;
    }
    QStringList Viga(std::int32_t codigo) { return Linha("SELECT * FROM Viga WHERE CodigoViga = ?", {codigo}); }
    QStringList Padrao() { return Linha("SELECT * FROM PadraoViga"); }

private slots:
    void init() {
        CriarAmbiente();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        bancoDoTeste = db::DBEngine::CreateDatabase((dir.path() + QStringLiteral("/t.mdb")).toStdString());
        CriarTabelas(bancoDoTeste);
        GravarLinhasIniciais(bancoDoTeste);
        CriarJanela(ModulosDoBanco());
        p->janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(p->janela.get()));
        Disparar(**p, cmd::ModuloViga);
    }
    void cleanup() {
        p.reset();
        bancoDoTeste.Close();
        QFile::remove(dir.path() + QStringLiteral("/t.mdb"));
        amb.reset();
        QLocale::setDefault(QLocale::c());
    }

    // Item 1: a box emptied and left is refused at "Gravar" by its caption, on its page, with the
    // focus in it, and neither the beam nor the template is written; the left corbel's b, which
    // empties the four b boxes, too. Typed again, the beam saves.
    void caixaEsvaziadaNaoGrava() {
        const std::int32_t v1 = AbrirV1();
        QCOMPARE(contexto().modulos.ModuloAtual, std::int16_t(3));
        const QStringList viga = Viga(v1), padrao = Padrao();
        struct Caso {
            QLineEdit* caixa;
            int pagina;
        };
        const Caso casos[] = {{t().TextoC[0], 1},         {t().TextoC[3], 1},        {t().TextoCd[3], 1},
                              {t().EngasteTexto[0], 1},   {t().TextoConsEsq[0], 2},  {t().TextoVigaDir[2], 2},
                              {t().FolgaMax, 2},          {t().TextoB[0], 3},        {t().TextoD[6], 4},
                              {t().TextoD[7], 4},         {t().TextoD[17], 4},       {t().TextoD[19], 4},
                              {t().TextoD[20], 4}};
        int vistas = 0;
        for (const Caso& c : casos) {
            t().Pasta->setCurrentIndex(c.pagina);
            if (Escondida(c.caixa)) continue;
            ++vistas;
            const QString antes = c.caixa->text();
            QVERIFY2(!antes.isEmpty(), qPrintable(c.caixa->objectName()));
            Digitar(c.caixa, {});
            QCOMPARE(c.caixa->text(), QString());
            t().Pasta->setCurrentIndex(0);
            caixas().clear();
            Disparar(**p, cmd::Gravar);
            QVERIFY2(caixas().size() == 1, qPrintable(c.caixa->objectName()));
            const QString esperado =
                SubstituirValores(AplicarQuebras(M(5206)), t().LegendaDaCaixa(c.caixa->objectName()));
            QCOMPARE(caixas()[0].texto, esperado);
            QVERIFY2(t().LegendaDaCaixa(c.caixa->objectName()) != c.caixa->objectName(), qPrintable(esperado));
            QCOMPARE(t().Pasta->currentIndex(), c.pagina);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(c.caixa));
            QCOMPARE(contexto().modulos.ModuloAtual, std::int16_t(3));
            QCOMPARE(Viga(v1), viga);
            QCOMPARE(Padrao(), padrao);
            if (c.caixa == t().TextoConsEsq[0]) {
                // The four b boxes followed the left corbel's; every one is refused while empty.
                QVERIFY(t().TextoConsDir[0]->isHidden() || t().TextoConsDir[0]->text().isEmpty());
            }
            Digitar(c.caixa, antes);
            if (c.caixa == t().TextoConsEsq[0])
                for (QLineEdit* b : {t().TextoConsDir[0], t().TextoVigaEsq[0], t().TextoVigaDir[0]})
                    if (!Escondida(b) && b->text().isEmpty()) Digitar(b, antes);
        }
        QVERIFY(vistas >= 10);

        // "Validar" with b1 emptied draws nothing and confirms nothing.
        t().Pasta->setCurrentIndex(3);
        const QString b1 = t().TextoB[0]->text();
        Digitar(t().TextoB[0], {});
        caixas().clear();
        t().Comanda->click();
        QCOMPARE(caixas().size(), 1u);
        QCOMPARE(caixas()[0].texto, SubstituirValores(AplicarQuebras(M(5206)), t().LegendaDaCaixa(QStringLiteral("TextoB(0)"))));
        QVERIFY(!t().documento().SecaoCalculada());
        Digitar(t().TextoB[0], b1);
        t().Comanda->click();

        // Everything typed back: the beam saves as it was.
        caixas().clear();
        Disparar(**p, cmd::Gravar);
        QVERIFY2(caixas().empty(), caixas().empty() ? "" : qPrintable(caixas()[0].texto));
        QCOMPARE(contexto().modulos.ModuloAtual, std::int16_t(0));
        RegistroViga r;
        QVERIFY(LerViga(bancoDoTeste, v1, r));
        QCOMPARE(CargaGravada(r, 0), 10.0);
    }

    // Item 3: a minus, a decimal comma in a whole-number box and a letter are refused in words
    // naming the box; the file keeps the load's 10 kN/m, never 5 from "-5".
    void teclaRecusadaEmPalavras() {
        const std::int32_t v1 = AbrirV1();
        t().Pasta->setCurrentIndex(1);
        struct Caso {
            QLineEdit* caixa;
            const char* digitado;
            int chave;
        };
        const Caso casos[] = {{t().TextoC[0], "-", 5200}, {t().TextoQde, ",", 5201}, {t().TextoD[6], "a", 5203},
                              {t().FolgaMax, "-", 5200}, {t().TextoCompr, "-", 5200}};
        for (const Caso& c : casos) {
            t().Pasta->setCurrentIndex(c.caixa == t().FolgaMax ? 2 : c.caixa == t().TextoD[6] ? 4 : 1);
            const QString antes = c.caixa->text();
            c.caixa->setFocus();
            c.caixa->end(false);
            caixas().clear();
            QTest::keyClicks(c.caixa, QString::fromLatin1(c.digitado));
            QCOMPARE(c.caixa->text(), antes);
            QCOMPARE(caixas().size(), 1u);
            QVERIFY2(caixas()[0].texto.startsWith(t().LegendaDaCaixa(c.caixa->objectName())), qPrintable(caixas()[0].texto));
            QCOMPARE(caixas()[0].titulo, M(5205));
        }
        caixas().clear();
        Disparar(**p, cmd::Gravar);
        QVERIFY2(caixas().empty(), caixas().empty() ? "" : qPrintable(caixas()[0].texto));
        RegistroViga r;
        QVERIFY(LerViga(bancoDoTeste, v1, r));
        QCOMPARE(CargaGravada(r, 0), 10.0);
    }

    // A refused key names its box by the caption the user reads beside it, never by the
    // program's own name for the box ("TextoV(1)"): every number box of the editor, the beam
    // list's included, and the refusal warns.
    void todaCaixaDeNumeroTemLegenda() {
        AbrirV1();
        int vistas = 0;
        for (QLineEdit* caixa : t().findChildren<QLineEdit*>()) {
            const QValidator* v = caixa->validator();
            if (!v) {
                if (auto* combo = qobject_cast<QComboBox*>(caixa->parentWidget())) v = combo->validator();
            }
            if (!dynamic_cast<const ValidadorNumero*>(v)) continue;
            ++vistas;
            const QWidget* nomeada = caixa->objectName().isEmpty() ? caixa->parentWidget() : caixa;
            const QString legenda = LegendaDaCaixaNumero(nomeada);
            QVERIFY2(!legenda.isEmpty() && legenda != nomeada->objectName(), qPrintable(nomeada->objectName()));
        }
        QVERIFY(vistas >= 20);
        t().Pasta->setCurrentIndex(0);
        caixas().clear();
        RecusarNaCaixa(t().TextoV[1], RecusaCaixa::Inteiro, QStringLiteral("2,"), 0);
        QCOMPARE(caixas().size(), 1u);
        QVERIFY2(caixas()[0].texto.startsWith(t().LabCadastro[6]->text().trimmed()), qPrintable(caixas()[0].texto));
        QCOMPARE(caixas()[0].icone, Icone::Exclamacao);
    }

    // Item 4: a name with a TAB, or longer than 50 characters, is shown whole and refused in
    // words before it is stored (the list would read it as damaged).
    void nomesRecusadosAntesDeGravar() {
        NovaObra(QStringLiteral("Alfa"));
        NovaViga(QStringLiteral("V1"), QStringLiteral("1"), QStringLiteral("600"));
        const std::int32_t v1 = CodigoDaLinha(1);
        const QStringList viga = Viga(v1);
        const QString longo(56, u'N');
        for (const QString& nome : {QStringLiteral("V\t2"), longo}) {
            t().BotaoViga[1]->click();
            t().TextoV[0]->setFocus();
            t().TextoV[0]->selectAll();
            t().TextoV[0]->insert(nome);  // as a paste
            QCOMPARE(t().TextoV[0]->text(), nome);
            caixas().clear();
            t().BotaoViga[3]->click();
            QCOMPARE(caixas().size(), 1u);
            QCOMPARE(caixas()[0].titulo, M(nome == longo ? 402 : 5210));
            // The long name's count is told: "tem 56 caracteres".
            if (nome == longo)
                QCOMPARE(caixas()[0].texto, SubstituirValores(AplicarQuebras(LerIdioma(QStringLiteral("Messages"), QStringLiteral("400"))),
                                                             longo, QStringLiteral("56")));
            QVERIFY(t().EntradaAberta());
            QCOMPARE(Viga(v1), viga);
            t().BotaoViga[4]->click();
        }
        // The work's client of 78 characters is not cut to 50 without a word.
        const QStringList obraAntes = Linha("SELECT * FROM Obra WHERE CodigoObra = ?", {obra});
        Disparar(**p, cmd::Alterar);
        const QString cliente(78, u'C');
        t().ComboA[0]->lineEdit()->selectAll();
        t().ComboA[0]->lineEdit()->insert(cliente);
        QCOMPARE(t().ComboA[0]->currentText(), cliente);
        caixas().clear();
        Disparar(**p, cmd::Gravar);
        QCOMPARE(caixas().size(), 1u);
        QCOMPARE(caixas()[0].texto, SubstituirValores(AplicarQuebras(LerIdioma(QStringLiteral("Messages"), QStringLiteral("400"))),
                                                     cliente, QStringLiteral("78")));
        QCOMPARE(Linha("SELECT * FROM Obra WHERE CodigoObra = ?", {obra}), obraAntes);
        QCOMPARE(Linha("SELECT COUNT(*) FROM Cliente WHERE Nome = ?", {cliente}), QStringList{QStringLiteral("0")});
        Disparar(**p, cmd::Cancelar);
    }

    // Item 5: "Procurar" with an open list entry asks about it, as every way out does: Sim stores
    // the 4, Cancelar keeps the entry open and the search closed.
    void procurarPerguntaPelaEntrada() {
        NovaObra(QStringLiteral("Alfa"));
        NovaViga(QStringLiteral("V1"), QStringLiteral("1"), QStringLiteral("600"));
        const std::int32_t v1 = CodigoDaLinha(1);
        for (Resposta r : {Resposta::Cancelar, Resposta::Sim}) {
            if (!t().EntradaAberta()) {
                t().BotaoViga[1]->click();
                t().TextoV[1]->setText(QStringLiteral("4"));
            }
            chamadas().clear();
            caixas().clear();
            amb->mensagens.respostas = {r};
            Disparar(**p, cmd::Procurar);
            QVERIFY(!caixas().empty());
            QCOMPARE(caixas()[0].titulo, LerIdioma(QStringLiteral("Messages"), QStringLiteral("302")));
            QCOMPARE(caixas()[0].botoes, Botoes::SimNaoCancelar);
            QCOMPARE(chamadasDe(QStringLiteral("Procurar")).size(), r == Resposta::Sim ? 1 : 0);
            QCOMPARE(t().EntradaAberta(), r == Resposta::Cancelar);
            QCOMPARE(Linha("SELECT Quantidade FROM Viga WHERE CodigoViga = ?", {v1}),
                     QStringList{r == Resposta::Sim ? QStringLiteral("4") : QStringLiteral("1")});
        }
    }

    // Item 6: a beam-end width of 999 beside the section's width is asked Sim / Não with its box
    // in front; Não stays in the edit with nothing stored, Sim stores it.
    void larguraDoApoioPergunta() {
        const std::int32_t v1 = AbrirV1();
        t().Pasta->setCurrentIndex(2);
        QLineEdit* b = !Escondida(t().TextoVigaEsq[0]) ? t().TextoVigaEsq[0] : t().TextoVigaDir[0];
        QVERIFY(!Escondida(b));
        const QStringList viga = Viga(v1);
        Digitar(b, QStringLiteral("999"));
        t().Pasta->setCurrentIndex(1);
        caixas().clear();
        amb->mensagens.respostas = {Resposta::Nao};
        Disparar(**p, cmd::Gravar);
        QCOMPARE(caixas().size(), 1u);
        QCOMPARE(caixas()[0].botoes, Botoes::SimNao);
        QVERIFY2(caixas()[0].texto.contains(QStringLiteral("999")), qPrintable(caixas()[0].texto));
        QCOMPARE(t().Pasta->currentIndex(), 2);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(b));
        QCOMPARE(contexto().modulos.ModuloAtual, std::int16_t(3));
        QCOMPARE(Viga(v1), viga);
        amb->mensagens.respostas = {Resposta::Sim};
        Disparar(**p, cmd::Gravar);
        QCOMPARE(contexto().modulos.ModuloAtual, std::int16_t(0));
        RegistroViga r;
        QVERIFY(LerViga(bancoDoTeste, v1, r));
        QCOMPARE(b == t().TextoVigaEsq[0] ? r.Viga.AEb : r.Viga.ADb, 999.0);
    }

    // Item 7: two stored names that differ only in case: "Editar viga" on the row of "v1" opens
    // and saves v1, never V1.
    void gemeosPorCaixaAbremPelaChave() {
        NovaObra(QStringLiteral("Alfa"));
        NovaViga(QStringLiteral("V1"), QStringLiteral("1"), QStringLiteral("600"));
        // Planted (an import, an old file): the screen refuses such twins.
        bancoDoTeste.Execute("INSERT INTO Viga (NomeViga, Quantidade, Comprimento, CodigoObra) VALUES ('v1', 1, 450, ?)",
                             {obra});
        Disparar(**p, cmd::FecharModulo);
        Disparar(**p, cmd::ModuloViga);
        QCOMPARE(t().TabelaViga->rowCount(), 2);
        int linha = 0;
        for (int k = 0; k < 2; ++k)
            if (t().TabelaViga->item(k, 0)->text() == QStringLiteral("v1")) linha = k + 1;
        QVERIFY(linha > 0);
        const std::int32_t minuscula = Linha("SELECT CodigoViga FROM Viga WHERE NomeViga = 'v1' COLLATE BINARY").value(0).toInt();
        const std::int32_t maiuscula = Linha("SELECT CodigoViga FROM Viga WHERE NomeViga = 'V1' COLLATE BINARY").value(0).toInt();
        QVERIFY(minuscula != maiuscula);
        const QStringList vigaV1 = Viga(maiuscula);
        ClicarLinha(linha);
        Disparar(**p, cmd::EditarViga);
        QCOMPARE(t().CodigoViga(), minuscula);
        QCOMPARE(t().TextoNome->text(), QStringLiteral("v1"));
        QCOMPARE(t().TextoCompr->text(), QStringLiteral("450"));
        Digitar(t().TextoD[6], QStringLiteral("35"));
        Disparar(**p, cmd::Gravar);
        QCOMPARE(contexto().modulos.ModuloAtual, std::int16_t(0));
        RegistroViga r;
        QVERIFY(LerViga(bancoDoTeste, minuscula, r));
        QCOMPARE(r.Viga.Materiais.Fck, 35.0);
        QCOMPARE(Viga(maiuscula), vigaV1);
    }

    // Item 8: a distance typed 120,45 is stored and shown again as 120,45 (not 120,5); a huge span
    // is refused once, by its box, with no second message naming it.
    void distanciaComoGravadaEVaoEnorme() {
        const std::int32_t v1 = AbrirV1();
        t().Pasta->setCurrentIndex(1);
        Digitar(t().TextoCd[3], QStringLiteral("120,45"));
        Disparar(**p, cmd::Gravar);
        QCOMPARE(contexto().modulos.ModuloAtual, std::int16_t(0));
        RegistroViga r;
        QVERIFY(LerViga(bancoDoTeste, v1, r));
        QCOMPARE(CargaGravada(r, 3, true), 120.45);
        Disparar(**p, cmd::EditarViga);
        QCOMPARE(t().TextoCd[3]->text(), QStringLiteral("120,45"));

        const QStringList viga = Viga(v1);
        caixas().clear();
        Digitar(t().TextoCompr, QStringLiteral("100000000000000000000"));
        t().TextoNome->setFocus();  // the span box is left
        Disparar(**p, cmd::Gravar);
        QCOMPARE(caixas().size(), 1u);
        QVERIFY2(caixas()[0].texto.startsWith(SubstituirValores(AplicarQuebras(LerIdioma(QStringLiteral("Messages"), QStringLiteral("036"))),
                                                                QStringLiteral("100000000000000000000"))),
                 qPrintable(caixas()[0].texto));
        QCOMPARE(Viga(v1), viga);
    }

    // IV, item 1: what the results step refuses of a beam's design is refused at "Gravar" in its
    // own words, before anything is written, and what it asks is asked: the one check both make.
    // The template's 15 × 40 section, fck 25, d = 40 − 2.5 − 1.0/2 = 37 cm: its struts (NBR 6118
    // 17.4.2.2, model I) take VRd2 = 0.27 · (1 − 25/250) · (25/1.4 MPa) · 15 · 37 = 240.8 kN. The
    // 600 cm span with its 20 kN point load at 250 cm and the self weight 0.15 · 0.40 · 25 =
    // 1.5 kN/m: at the left support Vk = (q + 1.5) · 6/2 + 20 · 350/600. A slab load q = 55 kN/m
    // gives Vd = 1.4 · 181.2 = 253.6 kN > 240.8: the struts fail. q = 50 gives 232.6 kN, within
    // them, and then a ratio past 6 % (M = 51.5 · 6²/8 + 20 · 2.5 · 3.5/6 = 260.9 kN·m on
    // 600 cm²); q = 30, between 4 and 6 %: asked.
    void recusaDosResultadosNaGravacao() {
        const std::int32_t v1 = AbrirV1();
        const QStringList viga = Viga(v1), padrao = Padrao();
        t().Pasta->setCurrentIndex(1);
        const struct {
            const char* carga;
            const char* texto;
            const char* titulo;
        } recusas[] = {{"55", "020", "022"}, {"50", "072", "074"}};
        for (const auto& c : recusas) {
            Digitar(t().TextoC[0], QString::fromLatin1(c.carga));
            caixas().clear();
            Disparar(**p, cmd::Gravar);
            QVERIFY2(caixas().size() == 1u, c.carga);
            const QString inicio = AplicarQuebras(LerIdioma(QStringLiteral("Messages"), QLatin1String(c.texto))).section(QStringLiteral("%v"), 0, 0);
            QVERIFY2(caixas()[0].texto.startsWith(inicio), qPrintable(caixas()[0].texto));
            QCOMPARE(caixas()[0].titulo, LerIdioma(QStringLiteral("Messages"), QLatin1String(c.titulo)));
            QCOMPARE(contexto().modulos.ModuloAtual, std::int16_t(3));
            QCOMPARE(Viga(v1), viga);
            QCOMPARE(Padrao(), padrao);
        }
        // Between 4 and 6 %: Não stores nothing, Sim stores the beam and the template.
        Digitar(t().TextoC[0], QStringLiteral("30"));
        caixas().clear();
        amb->mensagens.respostas = {Resposta::Nao};
        Disparar(**p, cmd::Gravar);
        QCOMPARE(caixas().size(), 1u);
        QCOMPARE(caixas()[0].botoes, Botoes::SimNao);
        QCOMPARE(caixas()[0].titulo, LerIdioma(QStringLiteral("Messages"), QStringLiteral("018")));
        const QString pergunta = caixas()[0].texto;
        QCOMPARE(contexto().modulos.ModuloAtual, std::int16_t(3));
        QCOMPARE(Viga(v1), viga);
        QCOMPARE(Padrao(), padrao);
        amb->mensagens.respostas = {Resposta::Sim};
        Disparar(**p, cmd::Gravar);
        QCOMPARE(contexto().modulos.ModuloAtual, std::int16_t(0));
        RegistroViga r;
        QVERIFY(LerViga(bancoDoTeste, v1, r));
        QCOMPARE(CargaGravada(r, 0), 30.0);
        QCOMPARE(LerPadraoViga(bancoDoTeste).Cargas.CargaLaje0, 30.0);
        // "Resultados" asks the very same question of the stored beam.
        caixas().clear();
        amb->mensagens.respostas = {Resposta::Nao};
        dynamic_cast<Capa*>(p->janela->JanelaCarregada(Janela::Capa))->Botao[3]->click();
        QCOMPARE(caixas().size(), 1u);
        QCOMPARE(caixas()[0].texto, pergunta);
        QCOMPARE(contexto().fluxo.EtapaAtual, std::int16_t(cmd::Etapa0));
    }

    // IV, item 1, the beam list: its save designs the beam it would store, as "Gravar" and
    // "Resultados" do, and a span the design refuses is refused in the results' words, by the
    // span box, with nothing written. The template's 15 × 40 section, fck 25, d = 37 cm: VRd2 =
    // 0.27 · (1 − 25/250) · (25/1.4 MPa) · 15 · 37 = 240.8 kN (NBR 6118 17.4.2.2, model I).
    // A 60 kN/m slab and the 1.5 kN/m self weight give Vd = 1.4 · 61.5 · L/2 at the supports:
    // over 600 cm 258.3 kN > 240.8, the struts fail; over 200 cm 86.1 kN, and Md = 1.4 · 61.5 ·
    // 2²/8 = 43.1 kN·m under the 92 kN·m the concrete takes at x = 0.45 d (0.251 · 15 · 37² ·
    // 2.5/1.4): saved. A 30 kN/m slab and 20 kN at 250 cm over 600 cm: Vd = 1.4 · (31.5 · 3 +
    // 20 · 350/600) = 148.6 kN, within the struts, but Md = 1.4 · (31.5 · 6²/8 + 20 · 2.5 · 3.5/6)
    // = 239.3 kN·m: 92 by the concrete with As = 6.98 cm², the other 147.3 by a couple over
    // 33.5 cm, 10.1 cm² each side; (17.1 + 10.1) / 600 = 4.5 %, between 4 and 6 %: asked.
    void listaRecusaOVaoQueOCalculoRecusa() {
        NovaObra(QStringLiteral("Alfa"));
        NovaViga(QStringLiteral("V1"), QStringLiteral("1"), QStringLiteral("250"));
        NovaViga(QStringLiteral("V3"), QStringLiteral("1"), QStringLiteral("300"));
        const std::int32_t v1 = CodigoDaLinha(1), v3 = CodigoDaLinha(2);
        const char* cargas = "UPDATE %1 SET NumeroCargas = %2, CargaLaje0 = %3, IndexLaje0 = 1, CargaParede = 0, "
                             "IndexParede = 0, CargaPontual0 = %4, DistanciaEsq = 250, IndexPontual0 = %5";
        bancoDoTeste.Execute(QString::fromLatin1(cargas).arg(QStringLiteral("Viga")).arg(1).arg(60).arg(0).arg(0).toStdString() +
                                 " WHERE CodigoViga = ?", {v1});
        bancoDoTeste.Execute(QString::fromLatin1(cargas).arg(QStringLiteral("Viga")).arg(2).arg(30).arg(20).arg(2).toStdString() +
                                 " WHERE CodigoViga = ?", {v3});
        auto alterar = [this](int linha, const char* vao) {
            ClicarLinha(linha);
            t().BotaoViga[1]->click();
            t().TextoV[2]->setText(QString::fromLatin1(vao));
            caixas().clear();
            t().BotaoViga[3]->click();
        };
        const QString biela = AplicarQuebras(M(20));
        auto recusada = [&] {
            QCOMPARE(caixas().size(), 1u);
            QCOMPARE(caixas()[0].texto, biela);
            QCOMPARE(caixas()[0].titulo, M(22));
            QCOMPARE(caixas()[0].icone, Icone::Critico);
            QVERIFY(t().EntradaAberta());
            QCOMPARE(t().Pasta->currentIndex(), 0);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t().TextoV[2]));
        };
        // The struts of V1 over 600 cm: refused, the file keeps 250.
        const QStringList viga1 = Viga(v1);
        alterar(1, "600");
        recusada();
        QCOMPARE(Viga(v1), viga1);
        t().BotaoViga[4]->click();
        // Over 200 cm it saves.
        alterar(1, "200");
        QVERIFY2(caixas().empty(), caixas().empty() ? "" : qPrintable(caixas()[0].texto));
        QVERIFY(!t().EntradaAberta());
        QCOMPARE(Linha("SELECT Comprimento FROM Viga WHERE CodigoViga = ?", {v1}), QStringList{QStringLiteral("200")});
        // V3 over 600 cm is asked as "Gravar" asks it: Não stores nothing, Sim the span.
        const QStringList viga3 = Viga(v3);
        amb->mensagens.respostas = {Resposta::Nao};
        alterar(2, "600");
        QCOMPARE(caixas().size(), 1u);
        QCOMPARE(caixas()[0].botoes, Botoes::SimNao);
        QCOMPARE(caixas()[0].titulo, M(18));
        QVERIFY(t().EntradaAberta());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t().TextoV[2]));
        QCOMPARE(Viga(v3), viga3);
        amb->mensagens.respostas = {Resposta::Sim};
        caixas().clear();
        t().BotaoViga[3]->click();
        QCOMPARE(caixas().size(), 1u);
        QVERIFY(!t().EntradaAberta());
        QCOMPARE(Linha("SELECT Comprimento FROM Viga WHERE CodigoViga = ?", {v3}), QStringList{QStringLiteral("600")});

        // A new beam starts from the template: with its slab at 60 kN/m, 600 cm is refused and
        // no row is added; 200 cm saves, with the template's load.
        bancoDoTeste.Execute(QString::fromLatin1(cargas).arg(QStringLiteral("PadraoViga")).arg(1).arg(60).arg(0).arg(0).toStdString());
        const QStringList contagem = Linha("SELECT COUNT(*) FROM Viga");
        caixas().clear();
        NovaViga(QStringLiteral("V2"), QStringLiteral("1"), QStringLiteral("600"));
        recusada();
        QCOMPARE(Linha("SELECT COUNT(*) FROM Viga"), contagem);
        QCOMPARE(t().TabelaViga->rowCount(), 2);
        t().BotaoViga[4]->click();
        caixas().clear();
        NovaViga(QStringLiteral("V2"), QStringLiteral("1"), QStringLiteral("200"));
        QVERIFY2(caixas().empty(), caixas().empty() ? "" : qPrintable(caixas()[0].texto));
        QCOMPARE(t().TabelaViga->rowCount(), 3);
        QCOMPARE(Linha("SELECT Comprimento, CargaLaje0 FROM Viga WHERE NomeViga = 'V2'"),
                 (QStringList{QStringLiteral("200"), QStringLiteral("60")}));
        // A template value the design refuses (fck 5, from an older file) is named by its own
        // box and range, never by the span's, while the span box takes the focus.
        bancoDoTeste.Execute("UPDATE PadraoViga SET Fck = 5");
        caixas().clear();
        NovaViga(QStringLiteral("V4"), QStringLiteral("1"), QStringLiteral("200"));
        QCOMPARE(caixas().size(), 1u);
        QVERIFY2(caixas()[0].texto.startsWith(SubstituirValores(M(620), t().LegendaDaCaixa(QStringLiteral("TextoD(6)")))),
                 qPrintable(caixas()[0].texto));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t().TextoV[2]));
        QCOMPARE(t().TabelaViga->rowCount(), 3);
    }

    // IV, items 4 and 7: "Apoio viga" takes what the elevation draws (0 to 100 mm) and is refused
    // by its caption past it; a section dimension out of range is refused at "Validar" (no area
    // or weight shown for it), and "Gravar" then asks for the section to be validated, never
    // naming the range of a value the box no longer shows.
    void apoioEDimensoesForaDaFaixa() {
        const std::int32_t v1 = AbrirV1();
        const QStringList viga = Viga(v1), padrao = Padrao();
        t().Pasta->setCurrentIndex(2);
        Digitar(t().ApoioMax, QStringLiteral("99999999999999999999"));
        t().Pasta->setCurrentIndex(1);
        caixas().clear();
        Disparar(**p, cmd::Gravar);
        QCOMPARE(caixas().size(), 1u);
        QCOMPARE(caixas()[0].texto, SubstituirValores(M(620), t().RotVigaDir[5]->text().trimmed()) + QStringLiteral("\r\n") +
                                        SubstituirValores(M(766), QStringLiteral("0"), QStringLiteral("100")));
        QCOMPARE(t().Pasta->currentIndex(), 2);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t().ApoioMax));
        QCOMPARE(Viga(v1), viga);
        QCOMPARE(Padrao(), padrao);
        Digitar(t().ApoioMax, QStringLiteral("100"));

        t().Pasta->setCurrentIndex(3);
        const QString area = t().TextoB[5]->text();
        Digitar(t().TextoH[0], QStringLiteral("99999"));
        caixas().clear();
        t().Comanda->click();
        QCOMPARE(caixas().size(), 1u);
        QCOMPARE(caixas()[0].texto, SubstituirValores(M(620), t().LabelH[0]->text().trimmed()) + QStringLiteral("\r\n") +
                                        SubstituirValores(M(766), QStringLiteral("1"), QStringLiteral("10000")));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t().TextoH[0]));
        QVERIFY(!t().documento().SecaoCalculada());
        QVERIFY(t().TextoB[5]->text() != FormatarNumero(15.0 * 99999, QStringLiteral("0.0")));
        Digitar(t().TextoH[0], QStringLiteral("45"));
        caixas().clear();
        Disparar(**p, cmd::Gravar);
        QCOMPARE(caixas().size(), 1u);
        QVERIFY2(!caixas()[0].texto.contains(QStringLiteral("10000")), qPrintable(caixas()[0].texto));
        QCOMPARE(t().Pasta->currentIndex(), 3);
        QCOMPARE(Viga(v1), viga);
        // Validated, the beam saves with its bearing of 100 mm (the ends' 20 + 20 cm no longer
        // match the 45 cm section, so 40 again).
        Digitar(t().TextoH[0], QStringLiteral("40"));
        t().Comanda->click();
        QCOMPARE(t().TextoB[5]->text(), area);
        caixas().clear();
        Disparar(**p, cmd::Gravar);
        QVERIFY2(caixas().empty(), caixas().empty() ? "" : qPrintable(caixas()[0].texto));
        RegistroViga r;
        QVERIFY(LerViga(bancoDoTeste, v1, r));
        QCOMPARE(r.Apoio, 100.0);
    }

    // IV, item 8: a rename that changes only case beside a beam of that name; a distance named by
    // its own caption; a pasted " 5 " refused for its blanks; a span refused a key and then left
    // tells one message at a time; stored decimals shown whole in the distance as in the load.
    void nomesDistanciasEMensagens() {
        const std::int32_t v1 = AbrirV1();
        Disparar(**p, cmd::Cancelar);
        bancoDoTeste.Execute("INSERT INTO Viga (NomeViga, Quantidade, Comprimento, CodigoObra) VALUES ('v1', 1, 450, ?)", {obra});
        Disparar(**p, cmd::FecharModulo);
        Disparar(**p, cmd::ModuloViga);
        int linha = 0;
        for (int k = 0; k < t().TabelaViga->rowCount(); ++k)
            if (t().TabelaViga->item(k, 0)->text() == QStringLiteral("V1")) linha = k + 1;
        QVERIFY(linha > 0);
        ClicarLinha(linha);
        QCOMPARE(t().CodigoViga(), v1);
        const QStringList viga = Viga(v1);
        t().BotaoViga[1]->click();
        t().TextoV[0]->setText(QStringLiteral("v1"));
        caixas().clear();
        t().BotaoViga[3]->click();
        QCOMPARE(caixas().size(), 1u);
        QCOMPARE(caixas()[0].texto, AplicarQuebras(LerIdioma(QStringLiteral("Messages"), QStringLiteral("093"))));
        QVERIFY(t().EntradaAberta());
        QCOMPARE(Viga(v1), viga);
        t().BotaoViga[4]->click();

        ClicarLinha(linha);
        Disparar(**p, cmd::EditarViga);
        t().Pasta->setCurrentIndex(1);
        // The emptied distance is named by its own caption, not by the load's value box.
        Digitar(t().TextoCd[3], {});
        caixas().clear();
        Disparar(**p, cmd::Gravar);
        QCOMPARE(caixas().size(), 1u);
        const QString distancia = t().DistanteA[3]->text().trimmed();
        QVERIFY(!distancia.isEmpty());
        QVERIFY2(caixas()[0].texto.startsWith(t().RotuloCarga[3]->text().trimmed() + QStringLiteral(" - ") + distancia),
                 qPrintable(caixas()[0].texto));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t().TextoCd[3]));
        Digitar(t().TextoCd[3], QStringLiteral("250"));

        // " 5 " pasted: refused, its blanks named.
        QApplication::clipboard()->setText(QStringLiteral(" 5 "));
        if (QApplication::clipboard()->text() == QStringLiteral(" 5 ")) {
            caixas().clear();
            t().TextoC[0]->setFocus();
            t().TextoC[0]->selectAll();
            QTest::keyClick(t().TextoC[0], Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(t().TextoC[0]->text(), QStringLiteral("10"));
            QCOMPARE(caixas().size(), 1u);
            QVERIFY2(caixas()[0].texto.contains(QStringLiteral("\" 5 \"")), qPrintable(caixas()[0].texto));
            QVERIFY2(caixas()[0].texto.endsWith(M(5214)), qPrintable(caixas()[0].texto));
        }

        // With message boxes that take the focus as the real ones do: the span typed 2,5 and a
        // minus refused is one message; leaving the span then names the load at 250 cm.
        MensagensModais modais;
        DefinirMensagens(&modais);
        Digitar(t().TextoCompr, QStringLiteral("2,5"));
        QTest::keyClicks(t().TextoCompr, QStringLiteral("-"));
        QCOMPARE(modais.mostradas.size(), 1u);
        QCOMPARE(modais.mostradas[0].titulo, M(5205));
        t().TextoCompr->setFocus();
        QTest::keyClick(t().TextoCompr, Qt::Key_Tab);
        QCOMPARE(modais.mostradas.size(), 2u);
        QCOMPARE(modais.mostradas[1].texto, SubstituirValores(AplicarQuebras(M(610)), QStringLiteral("250"), QStringLiteral("2,5")));
        // A distance past the span, refused at "Gravar": told once, not again as the box loses
        // the focus to the message.
        Digitar(t().TextoCompr, QStringLiteral("600"));
        Digitar(t().TextoCd[3], QStringLiteral("100000000000000000000"));
        modais.mostradas.clear();
        Disparar(**p, cmd::Gravar);
        QCOMPARE(modais.mostradas.size(), 1u);
        QCOMPARE(modais.mostradas[0].titulo, M(612));
        DefinirMensagens(&amb->mensagens);
        QCOMPARE(Viga(v1), viga);
        Disparar(**p, cmd::Cancelar);

        // One rule for what a box shows of its stored value: every decimal, distance and load.
        bancoDoTeste.Execute("UPDATE Viga SET CargaPontual0 = 12.3456, DistanciaEsq = 120.456 WHERE CodigoViga = ?", {v1});
        ClicarLinha(linha);
        Disparar(**p, cmd::EditarViga);
        QCOMPARE(t().TextoC[3]->text(), QStringLiteral("12,3456"));
        QCOMPARE(t().TextoCd[3]->text(), QStringLiteral("120,456"));
    }
};

QTEST_MAIN(TesteTelaArquivo)
#include "tela_arquivo_test.moc"
