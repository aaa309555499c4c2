// The workflow side panel driven offscreen inside the main window, with the real beam editor,
// drawing window and panel and the shell's stand-ins for everything else: the five steps from
// the panel and from the command bar, the editing guard, the checks before the results, and
// the force-diagram sheet of step 180 on a beam known in closed form (600 cm simply supported
// under 10 kN/m: M = qL²/8 = 45 kN·m, V = qL/2 = 30 kN).
#include "beam/saida_tabela.h"
#include "foundation/desenho/desenho.h"
#include "foundation/relatorio/impressao.h"
#include "platform/cad/cad.h"
#include "platform/cad/entidades.h"
#include "platform/cad/motor.h"
#include "engine/viga_dimensiona.h"
#include "foundation/ambiente.h"
#include "foundation/numeros.h"
#include "foundation/idioma.h"
#include "shell/comandos.h"
#include "shell/estado.h"
#include "viga_teste.h"

#include <QLabel>
#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QPrinter>
#include <QComboBox>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

using namespace trelvanto;
using namespace teste;

namespace {

int perguntasBitolas = 0;
// The user's bar table as the design reads it; empty stands for a table with no rows.
TabelaFerragem ferragemDoUsuario = FerragemPadrao();

Modulos ModulosDoPainel() {
    ServicosCapa s;
    s.Ferragem = [] { return ferragemDoUsuario; };
    s.GravarBitolasAlteradas = [] {
        ++perguntasBitolas;
        contexto().fluxo.BitolasAlteradas = Falso;
        return true;
    };
    Modulos m = ModulosDaViga(std::move(s));
    // The results table and the sheet's print as the program wires them.
    m.SaidaTabela = [] { return CriarSaidaTabela(ServicosSaidaDoPrograma()); };
    m.ImprimirDesenho = [] { ImprimirDesenho(desenho()); };
    return m;
}

// 600 cm, simply supported, a 20 × 50 cm rectangle, one 10 kN/m slab load, no self weight.
Viga VigaDoCaso() { return VigaUniforme600(); }

QString M(const char* chave) { return LerIdioma(QStringLiteral("Messages"), QLatin1String(chave)); }

}  // namespace

class TesteCapa : public QObject, JanelaDaViga {
    Q_OBJECT

    Capa& painel() { return *dynamic_cast<Capa*>(p->janela->JanelaCarregada(Janela::Capa)); }
    bool Marcada(int id) { return p->janela->acao(id)->isChecked(); }
    void Clicar(int i) { painel().Botao[i]->click(); }
    // The beam of the case in the editor, with a work list that is not empty.
    void AbrirModulo(const Viga& v = VigaDoCaso()) {
        Disparar(**p, cmd::ModuloViga);
        CarregarViga(v, QStringLiteral("V1"), 1);
    }
    // Results as a design left them (its files under Dados), with the check values chosen.
    void Resultados(double taxa, bool erroCortante = false) {
        ContextoShell& c = contexto();
        editor().documento().CalcularEsforcos();
        const DimensionamentoViga d = DimensionaViga(editor().documento().viga(), editor().documento().Esforcos(),
                                                     FerragemPadrao(), (amb->pasta() + QStringLiteral("Dados")).toStdString());
        QCOMPARE(d.Veredito, VereditoViga::Dimensionada);
        editor().documento().DefinirVigaDimensionada(true);
        c.fluxo.TaxaMaxima = taxa;
        c.fluxo.ErroCortante = ParaFlag(erroCortante);
    }
    void EsperarNoEditor() {
        QCOMPARE(contexto().fluxo.EtapaAtual, std::int16_t(cmd::Etapa0));
        // The panel and the command bar agree: the editor's step alone is checked.
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(painel().Botao[i]->isChecked(), i == 0);
            QCOMPARE(Marcada(std::initializer_list<int>{170, 175, 180, 182, 185}.begin()[i]), i == 0);
        }
        QCOMPARE(painel().Hospede->currentWidget(), editor().widget());
        QCOMPARE(p->janela->JanelaCarregada(Janela::Desenho), nullptr);
    }

private slots:
    void init() {
        CriarAmbiente();
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        CriarJanela(ModulosDoPainel());
    }
    void cleanup() {
        Fechar();
        QLocale::setDefault(QLocale::c());
        ferragemDoUsuario = FerragemPadrao();
    }

    // On a screen lower than the editor (a large font on a small screen), the pane scrolls: the
    // editor keeps its whole height, navigation row included, and a scroll bar reaches it.
    void painelRolaQuandoOEditorNaoCabe() {
        AbrirModulo();
        p->janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(p->janela.get()));
        QWidget* ed = editor().widget();
        const int minimo = ed->minimumHeight();
        QVERIFY(minimo > 300);
        p->janela->resize(1200, minimo / 2 + 150);
        QTest::qWait(50);
        QCoreApplication::processEvents();
        QVERIFY2(ed->height() >= minimo, qPrintable(QStringLiteral("%1 < %2").arg(ed->height()).arg(minimo)));
        auto* rolagem = painel().findChild<QScrollArea*>(QStringLiteral("RolagemPainel1"));
        QVERIFY(rolagem);
        QVERIFY(rolagem->verticalScrollBar()->maximum() > 0);
        rolagem->verticalScrollBar()->setValue(rolagem->verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
        // The navigation row's bottom is now inside the pane.
        const QWidget* ultimo = editor().Movimento[3];
        const QPoint fundo = ultimo->mapTo(rolagem->viewport(), QPoint(0, ultimo->height() - 1));
        QVERIFY2(fundo.y() < rolagem->viewport()->height(), qPrintable(QString::number(fundo.y())));
    }

    void abreNoEditor() {
        AbrirModulo();
        QVERIFY(painel().Botao[0]->isChecked());
        QVERIFY(Marcada(cmd::Etapa0));
        QCOMPARE(contexto().fluxo.EtapaAtual, std::int16_t(cmd::Etapa0));
        QVERIFY(!painel().Chapa->isVisibleTo(&painel()));
        QVERIFY(!p->janela->acao(cmd::ExportarDesenho)->isEnabled());
        QCOMPARE(painel().BotaoCad[0]->toolTip().isEmpty(), false);
        // The hint of a sheet with clickable bars leaves with its sheet: a step button reaches
        // the next step without the main window's dispatch.
        MensagemStatus(TextoMensagem(148));
        desenho().DicaBarraNaStatus = true;
        Clicar(2);
        QVERIFY(p->janela->Painel(0)->text() != TextoMensagem(148));
        QVERIFY(!desenho().DicaBarraNaStatus);
        Clicar(0);
        // The editor's two drawings are known to the mouse-down procedure: a left press in the
        // section drawing toggles the centroid cross.
        const CadHandle secao = editor().CadSecao;
        QCOMPARE(desenho().CadSecao, secao);
        QCOMPARE(desenho().CadDiagramas, editor().CadDiagramas);
        AoPressionarMousePadrao(desenho(), secao, 1, 0, 0);
        QVERIFY(desenho().LinhasCruz[1] > 0);
        AoPressionarMousePadrao(desenho(), secao, 1, 0, 0);
        QCOMPARE(desenho().LinhasCruz[1], 0);
        // Closing the module deletes them: no shared handle names them any more.
        Disparar(**p, cmd::FecharModulo);
        QVERIFY(!DesenhoAberto(secao));
        QCOMPARE(desenho().CadSecao, 0);
        QVERIFY(desenho().CadAtual != secao);
    }

    void bitolasAlteradasAntesDeTudo() {
        AbrirModulo();
        perguntasBitolas = 0;
        contexto().fluxo.BitolasAlteradas = Verdadeiro;
        contexto().modulos.EmAlteracao = Verdadeiro;  // even before the editing guard
        Clicar(2);
        QCOMPARE(perguntasBitolas, 1);
        EsperarNoEditor();
    }

    void recusaComODiagramaNaTela() {
        // A refused request for 182 made while 180 is on show unloads the drawing window and
        // sets the step back to 170, so a new 180 draws the diagrams again.
        AbrirModulo();
        Clicar(2);
        QVERIFY(janelaDesenho());
        editor().documento().DefinirVigaDimensionada(true);
        contexto().fluxo.TaxaMaxima = 0.07;
        Clicar(3);
        EsperarNoEditor();
        Clicar(2);
        QVERIFY(janelaDesenho());
        QVERIFY(janelaDesenho()->UltimaFolha().Desenhada);
    }

    void diagramasPeloBotaoEPelaBarra() {
        // Shown, so that the drawing window has the size a user sees when the sheet is drawn.
        p->janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(p->janela.get()));
        AbrirModulo();
        for (int origem : {1, 2}) {
            if (origem == 1) Clicar(2);
            else Disparar(**p, cmd::Etapa2);
            QCOMPARE(contexto().fluxo.EtapaAtual, std::int16_t(cmd::Etapa2));
            QVERIFY(painel().Botao[2]->isChecked());
            QVERIFY(!painel().Botao[0]->isChecked());
            QVERIFY(Marcada(cmd::Etapa2));
            QVERIFY(!Marcada(cmd::Etapa0));
            QCOMPARE(p->janela->ModoAtual(), 4);
            QCOMPARE(contexto().fluxo.EsforcosCalculados, Verdadeiro);
            Desenho* d = janelaDesenho();
            QVERIFY(d);
            QCOMPARE(painel().Hospede->currentWidget(), d->widget());
            QVERIFY(painel().Chapa->isVisibleTo(&painel()));
            QVERIFY(p->janela->acao(cmd::ExportarDesenho)->isEnabled());
            // The sheet: M = 45 kN·m at mid-span, V = ±30 kN at the ends.
            QVERIFY(d->UltimaFolha().Desenhada);
            QCOMPARE(d->UltimaFolha().Mmax, 45.0);
            QVERIFY(std::fabs(d->UltimaFolha().Vmax - 30) < 1e-9);
            QCOMPARE(desenho().ModoDesenho, std::int16_t(4));
            QCOMPARE(desenho().CadAtual, d->CadDesenho());
            const CadHandle doc = d->CadDesenho();
            if (origem == 1) {
                // A click on the mid-span ordinate labels it; one on empty space removes it.
                const auto& r = d->EsforcosDesenhados().Esforcos;
                const cad::Linha& o = dynamic_cast<const cad::Linha&>(
                    *cad::Motor::instancia().documento(doc)->entidade(r[20].EntidadeMomento));
                CadSetCursor(doc, o.a.x, (o.a.y + o.b.y) / 2);
                AoPressionarMousePadrao(desenho(), doc, 1, o.a.x, (o.a.y + o.b.y) / 2);
                QVERIFY(desenho().RotuloTemporario > 0);
                CadSetCursor(doc, -1e4, -1e4);
                AoPressionarMousePadrao(desenho(), doc, 1, -1e4, -1e4);
                QCOMPARE(desenho().RotuloTemporario, 0);

                const QString pasta = QStringLiteral(TRELVANTO_ARTEFATOS);
                QDir().mkpath(pasta);
                CadExecute(doc, d->JanelaDesenho(), 102);
                p->janela->grab().save(pasta + QStringLiteral("/folha_esforcos.png"));
            }
            // Back to the editor from the bar: the drawing window and its document are gone.
            Disparar(**p, cmd::Etapa0);
            EsperarNoEditor();
            QVERIFY(!DesenhoAberto(doc));
            QCOMPARE(desenho().CadDesenho, 0);
            QVERIFY(desenho().CadAtual != doc);
        }
        // The editor's own diagrams page was drawn by the same analysis.
        QVERIFY(!cad::Motor::instancia().documento(editor().CadDiagramas)->entidades().empty());
        editor().Pasta->setCurrentIndex(5);
        QVERIFY(painel().Sep->sizes().value(1) > 0);  // the editor has its room back
        // A pick on its longest moment ordinate labels 45 with the editor's own scale.
        {
            const CadHandle dg = editor().CadDiagramas;
            const cad::Linha* maior = nullptr;
            for (const auto& ent : cad::Motor::instancia().documento(dg)->entidades())
                if (auto* l = dynamic_cast<const cad::Linha*>(ent.get()); l && l->dadosUsuario == 1)
                    if (!maior || std::fabs(l->b.y - l->a.y) > std::fabs(maior->b.y - maior->a.y)) maior = l;
            QVERIFY(maior);
            desenho().EscalaMomento[0] = 123;  // the sheet's scale, left behind
            CadSetCursor(dg, maior->a.x, (maior->a.y + maior->b.y) / 2);
            AoPressionarMousePadrao(desenho(), dg, 1, maior->a.x, (maior->a.y + maior->b.y) / 2);
            QVERIFY(desenho().RotuloTemporario > 0);
            QCOMPARE(QString::fromStdString(dynamic_cast<const cad::Texto&>(
                         *cad::Motor::instancia().documento(dg)->entidade(desenho().RotuloTemporario)).texto),
                     QStringLiteral("45"));
        }
        p->janela->grab().save(QStringLiteral(TRELVANTO_ARTEFATOS) + QStringLiteral("/tramo_diagramas.png"));
    }

    void medidasNuncaCalculam() {
        // Step 175 from the panel and from the bar: the drawing window, the sheet mode of the
        // element elevation, and no analysis.
        AbrirModulo();
        for (int origem : {1, 2}) {
            if (origem == 1) Clicar(1);
            else Disparar(**p, cmd::Etapa1);
            QCOMPARE(contexto().fluxo.EtapaAtual, std::int16_t(cmd::Etapa1));
            QVERIFY(painel().Botao[1]->isChecked());
            QVERIFY(Marcada(cmd::Etapa1));
            QVERIFY(janelaDesenho());
            QCOMPARE(desenho().ModoDesenho, std::int16_t(1));
            QVERIFY(painel().Chapa->isVisibleTo(&painel()));
            if (origem == 1) QCOMPARE(contexto().fluxo.EsforcosCalculados, Falso);
            // Step 185 then: the detailing commands are shown and 302 follows the button.
            Clicar(4);
            QCOMPARE(contexto().fluxo.EtapaAtual, std::int16_t(cmd::Etapa4));
            QVERIFY(p->janela->acao(cmd::FolhaArmadura)->isVisible());
            QVERIFY(Marcada(cmd::FolhaArmadura));
            QCOMPARE(contexto().fluxo.VigaDimensionada, Verdadeiro);
            Disparar(**p, cmd::Etapa0);
            EsperarNoEditor();
        }
    }

    void mesmoPassoSoMostraEBotaoMarcadoEsconde() {
        AbrirModulo();
        Clicar(2);
        Desenho* d = janelaDesenho();
        const CadHandle doc = d->CadDesenho();
        Clicar(2);  // unchecks: the window is hidden, kept
        QVERIFY(!painel().Botao[2]->isChecked());
        QVERIFY(!d->isVisible());
        Clicar(2);  // checks again: the same sheet, not redrawn
        QCOMPARE(janelaDesenho()->CadDesenho(), doc);
        QCOMPARE(contexto().fluxo.EtapaAtual, std::int16_t(cmd::Etapa2));
    }

    void guardaDeEdicaoEListaVazia() {
        for (int guarda : {0, 1, 2}) {
            AbrirModulo();
            ContextoShell& c = contexto();
            (guarda == 0 ? c.modulos.EmInsercao : guarda == 1 ? c.modulos.EmAlteracao : c.modulos.EditandoViga) =
                Verdadeiro;
            for (int passo : {1, 2, 3, 4}) {
                Clicar(passo);
                EsperarNoEditor();
                QCOMPARE(c.fluxo.EsforcosCalculados, Falso);  // nothing computed
            }
            c.modulos.EmInsercao = c.modulos.EmAlteracao = c.modulos.EditandoViga = Falso;
            cleanup();
            init();
        }
        AbrirModulo();
        contexto().modulos.TotalRegistros = 0;
        Disparar(**p, cmd::Etapa2);
        EsperarNoEditor();
        QVERIFY(Marcada(cmd::Etapa0));
    }

    void verificacoesAntesDosResultados_data() {
        QTest::addColumn<double>("taxa");
        QTest::addColumn<bool>("cortante");
        QTest::addColumn<int>("resposta");  // to the question, when asked
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("segue");
        QTest::newRow("0.04 passa calada") << 0.04 << false << 0 << QString() << true;
        QTest::newRow("0.05 pergunta, Sim") << 0.05 << false << int(Resposta::Sim) << "016" << true;
        QTest::newRow("0.05 pergunta, Nao") << 0.05 << false << int(Resposta::Nao) << "016" << false;
        QTest::newRow("0.06 recusada") << 0.06 << false << 0 << "072" << false;
        QTest::newRow("cortante antes da taxa") << 0.07 << true << 0 << "020" << false;
    }
    void verificacoesAntesDosResultados() {
        QFETCH(double, taxa);
        QFETCH(bool, cortante);
        QFETCH(int, resposta);
        QFETCH(QString, mensagem);
        QFETCH(bool, segue);
        for (int passo : {3, 4}) {
            AbrirModulo();
            Resultados(taxa, cortante);
            amb->mensagens.mostradas.clear();
            amb->mensagens.respostas = {static_cast<Resposta>(resposta)};
            if (passo == 3) Clicar(3);
            else Disparar(**p, cmd::Etapa4);
            const auto& m = amb->mensagens.mostradas;
            if (mensagem.isEmpty()) {
                QVERIFY(m.empty());
            } else {
                QCOMPARE(int(m.size()), 1);
                const QString texto = LerIdioma(QStringLiteral("Messages"), mensagem).left(12);
                QVERIFY2(m[0].texto.startsWith(texto), qPrintable(m[0].texto));
                if (mensagem == "016") QVERIFY(m[0].texto.contains(QStringLiteral("5,0%")));
                if (mensagem == "072") QVERIFY(m[0].texto.contains(QStringLiteral("6,0%")));
                if (mensagem == "016") QCOMPARE(m[0].botoes, Botoes::SimNao);
            }
            if (segue) {
                QCOMPARE(contexto().fluxo.EtapaAtual, std::int16_t(passo == 3 ? cmd::Etapa3 : cmd::Etapa4));
                QCOMPARE(p->janela->ModoAtual(), 4);
                if (passo == 4) {
                    QCOMPARE(desenho().ModoDesenho, std::int16_t(2));
                    QCOMPARE(janelaDesenho()->UltimaFolhaViga().Recusa, RecusaFolha::Nenhuma);
                }
            } else {
                EsperarNoEditor();
                // The results stay computed: asking again shows the same message.
                QCOMPARE(contexto().fluxo.VigaDimensionada, Verdadeiro);
            }
            cleanup();
            init();
        }
    }

    void dimensionamentoDeVerdade() {
        // The run itself: the 20 × 50 beam under 10 kN/m passes its checks and writes its files.
        AbrirModulo();
        Clicar(3);
        QCOMPARE(contexto().fluxo.EtapaAtual, std::int16_t(cmd::Etapa3));
        QCOMPARE(contexto().fluxo.VigaDimensionada, Verdadeiro);
        QCOMPARE(contexto().fluxo.ErroCortante, Falso);
        QVERIFY(QFile::exists(amb->pasta() + QStringLiteral("Dados/Tabela.dad")));
        QVERIFY(amb->mensagens.mostradas.empty());
        // An input change makes both results stale again.
        editor().documento().DefinirComprimento(500);
        QCOMPARE(contexto().fluxo.EsforcosCalculados, Falso);
        QCOMPARE(contexto().fluxo.VigaDimensionada, Falso);
    }

    // A beam the engine refuses, at the step that runs it: the flag stays false, the user is back
    // in the editor on the page to correct, and the engine's reason is told in the user's words,
    // the box named where one is to blame; never the error box or a verdict number.
    void falhaDoCalculoNaoViraResultado_data() {
        QTest::addColumn<int>("caso");
        QTest::addColumn<int>("passo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("pagina");
        QTest::newRow("section without area") << 0 << 3 << AplicarQuebras(M("635")) << 3;
        QTest::newRow("no span") << 1 << 2 << SubstituirValores(M("630"), "1", "10000") << 1;
        // The range the load box takes: no minus, two decimals, and below 10^6 (the engine's
        // |q| < 10^6): 0 to 999999,99.
        QTest::newRow("a load of 99,999,999,999,999 kN/m")
            << 2 << 2
            << SubstituirValores(M("620"), LerIdioma("Labels", "004")) + "\r\n" +
                   SubstituirValores(M("766"), TextoNumero(0),
                                     TextoNumero(999999.99, 2, QLocale(QLocale::Portuguese, QLocale::Brazil)))
            << 1;
        QTest::newRow("empty bar table") << 3 << 3 << SubstituirValores(AplicarQuebras(M("637")), "10") << 4;
        QTest::newRow("Dados cannot be written") << 4 << 4 << AplicarQuebras(M("640")) << 0;
    }
    void falhaDoCalculoNaoViraResultado() {
        QFETCH(int, caso);
        QFETCH(int, passo);
        QFETCH(QString, texto);
        QFETCH(int, pagina);
        Viga v = VigaDoCaso();
        if (caso == 0) v.SecaoConfirmada.h1 = 0;
        if (caso == 1) v.Comprimento = 0;
        if (caso == 2) v.Cargas[1].Valor = 99999999999999;
        if (caso == 3) ferragemDoUsuario.clear();
        if (caso == 4) {
            const QString dados = amb->pasta() + QStringLiteral("Dados");
            QVERIFY(QDir(dados).removeRecursively());
            QFile bloqueio(dados);
            QVERIFY(bloqueio.open(QIODevice::WriteOnly));
        }
        AbrirModulo(v);
        editor().Pasta->setCurrentIndex(0);
        Clicar(passo);
        QCOMPARE(contexto().fluxo.VigaDimensionada, Falso);
        if (passo == 2) QCOMPARE(contexto().fluxo.EsforcosCalculados, Falso);
        EsperarNoEditor();
        const auto& m = amb->mensagens.mostradas;
        QCOMPARE(int(m.size()), 1);
        QCOMPARE(m[0].texto, texto);
        QVERIFY(!m[0].texto.contains(QStringLiteral("desenvolvedor")));
        QCOMPARE(editor().Pasta->currentIndex(), pagina);
    }

    void estacoesSemSolucaoVoltamAoEditor() {
        // A 200 × 7 cm slab strip under 5 kN/m: the shear check passes, but with the bars' axis
        // 2.5 + 0.5 = 3 cm from each face (δ = 3/7) the neutral axis held at 0.45·d = 0.257·h
        // leaves the compressed row in tension: beyond μ = 0.8·0.257·(1 − δ) − 0.32·0.257² =
        // 0.09639 (Mk 10.242 kN·m) no equilibrium exists. M = 2.5·x·(6 − x) passes it for x in
        // 0.786..5.214 m: the stations 0.90..5.10 m every 0.15 m, 29 of them. Such a design must
        // not be detailed.
        Viga v = VigaDoCaso();
        v.SecaoConfirmada.b1 = 200;
        v.SecaoConfirmada.h1 = 7;
        v.Cargas = {Carga{}, Carga{0, true, 5, 0}};
        AbrirModulo(v);
        Disparar(**p, cmd::Etapa4);
        QCOMPARE(contexto().fluxo.ErroCortante, Falso);
        QCOMPARE(painel().EstacoesSemSolucao(), 29);
        const auto& m = amb->mensagens.mostradas;
        QCOMPARE(int(m.size()), 1);
        QCOMPARE(m[0].titulo, LerIdioma(QStringLiteral("Messages"), QStringLiteral("782")));
        QVERIFY(m[0].texto.contains(QStringLiteral("29")));
        EsperarNoEditor();
    }

    // Texts of the drawing on show.
    QStringList TextosDoDesenho() {
        QStringList t;
        for (const auto& ent : cad::Motor::instancia().documento(janelaDesenho()->CadDesenho())->entidades())
            if (auto* x = dynamic_cast<const cad::Texto*>(ent.get())) t << QString::fromStdString(x->texto);
        return t;
    }

    void detalhamentoETabelaDoProjeto() {
        // The 600 cm beam designed by the workflow itself: step 185 draws its reinforcement
        // sheet from Dados/Tabela.dad and Dados/Armadura.dad, step 182 lists its stations.
        p->janela->show();
        QVERIFY(QTest::qWaitForWindowExposed(p->janela.get()));
        AbrirModulo();
        Clicar(4);
        QCOMPARE(contexto().fluxo.EtapaAtual, std::int16_t(cmd::Etapa4));
        QVERIFY(amb->mensagens.mostradas.empty());
        Desenho* d = janelaDesenho();
        QVERIFY(d);
        QCOMPARE(painel().Hospede->currentWidget(), d->widget());
        QCOMPARE(desenho().ModoDesenho, std::int16_t(2));
        const FolhaViga& f = d->UltimaFolhaViga();
        QCOMPARE(f.Recusa, RecusaFolha::Nenhuma);
        const QStringList textos = TextosDoDesenho();
        // The main bar's label: quantity x 10 mm - drawn length.
        QVERIFY2(!textos.filter(QRegularExpression(QStringLiteral("^\\d+x10 - \\d+(,\\d)?$"))).isEmpty(),
                 qPrintable(textos.join(QLatin1Char('|'))));
        QVERIFY(textos.contains(QStringLiteral("Consumo de Aço Longitudinal")));
        QVERIFY(textos.contains(QStringLiteral("Peso total de aço")));
        QVERIFY(textos.contains(QStringLiteral("1 x V1")));
        // Every run of the bar-run file names a polyline of this drawing.
        std::vector<RegArmadura> runs;
        QCOMPARE(LeArmadura((amb->pasta() + QStringLiteral("Dados/Armadura.dad")).toStdString(), runs),
                 ErroArquivoDad::Nenhum);
        QVERIFY(!runs.empty());
        const cad::Documento* doc = cad::Motor::instancia().documento(d->CadDesenho());
        for (const RegArmadura& r : runs) {
            QVERIFY(r.Entidade > 0);
            QVERIFY(dynamic_cast<const cad::Polilinha*>(doc->entidade(r.Entidade)));
            QVERIFY(r.Comprimento > 0);
        }
        const QString pasta = QStringLiteral(TRELVANTO_ARTEFATOS);
        QDir().mkpath(pasta);
        p->janela->grab().save(pasta + QStringLiteral("/folha_viga_passo185.png"));

        // Step 182: a title row, a heading row and one row per station; 600 cm at the 15 cm
        // station step of the analysis is 40 intervals, 41 stations.
        Clicar(3);
        QCOMPARE(contexto().fluxo.EtapaAtual, std::int16_t(cmd::Etapa3));
        auto* t = dynamic_cast<SaidaTabela*>(p->janela->JanelaCarregada(Janela::SaidaTabela));
        QVERIFY(t);
        QCOMPARE(painel().Hospede->currentWidget(), t->widget());
        QCOMPARE(t->Tabela()->rowCount(), 41 + 2);
        QCOMPARE(QFileInfo(amb->pasta() + QStringLiteral("Dados/Tabela.dad")).size(), qint64(41 * 104));
        QCOMPARE(p->janela->JanelaCarregada(Janela::Desenho), nullptr);
        p->janela->grab().save(pasta + QStringLiteral("/tabela_passo182.png"));

        // A damaged station file: the sheet is refused with its reason, back to the editor.
        Disparar(**p, cmd::Etapa0);
        QFile arquivo(amb->pasta() + QStringLiteral("Dados/Tabela.dad"));
        QVERIFY(arquivo.resize(100));
        amb->mensagens.mostradas.clear();
        Disparar(**p, cmd::Etapa4);
        QCOMPARE(int(amb->mensagens.mostradas.size()), 1);
        QVERIFY2(amb->mensagens.mostradas[0].texto.contains(QStringLiteral("Tabela.dad")),
                 qPrintable(amb->mensagens.mostradas[0].texto));
        EsperarNoEditor();
        QVERIFY(p->janela->ModoAtual() != 4);  // the editor's command bar, not the drawing's
        // The design runs again on the next request and the sheet is drawn.
        QCOMPARE(contexto().fluxo.VigaDimensionada, Falso);
        Disparar(**p, cmd::Etapa4);
        QCOMPARE(contexto().fluxo.EtapaAtual, std::int16_t(cmd::Etapa4));
        QCOMPARE(janelaDesenho()->UltimaFolhaViga().Recusa, RecusaFolha::Nenhuma);
        QCOMPARE(QFileInfo(amb->pasta() + QStringLiteral("Dados/Tabela.dad")).size(), qint64(41 * 104));
    }

    // Printing goes through the print dialog (here answered with a PDF file, as Qt's dialog
    // offers where there is no printer) and a failure says why; the results table's header
    // names the current work's client and project.
    void imprimirPeloDialogo() {
        AbrirModulo();
        editor().ComboA[0]->setEditText(QStringLiteral("Construtora Alfa"));
        editor().ComboA[1]->setEditText(QStringLiteral("Galpão 3"));
        Clicar(3);
        auto* t = dynamic_cast<SaidaTabela*>(p->janela->JanelaCarregada(Janela::SaidaTabela));
        QVERIFY(t);
        QVERIFY2(t->Conteudo().CabecalhoImpressao.contains(QStringLiteral("Obra: Construtora Alfa - Galpão 3  viga: V1")),
                 qPrintable(t->Conteudo().CabecalhoImpressao));
        QTemporaryDir saida;
        int dialogos = 0;
        QString arquivo;
        DefinirDialogoImpressao([&](QPrinter& pr) {
            ++dialogos;
            if (arquivo.isEmpty()) return false;  // cancelled
            pr.setOutputFormat(QPrinter::PdfFormat);
            pr.setOutputFileName(arquivo);
            return true;
        });
        for (const int passo : {3, 4}) {
            if (passo == 4) Clicar(4);
            const QString nome = saida.filePath(QStringLiteral("passo%1.pdf").arg(passo));
            amb->mensagens.mostradas.clear();
            dialogos = 0;
            arquivo.clear();
            Disparar(**p, cmd::Imprimir);  // cancelled: nothing printed, nothing told
            QCOMPARE(dialogos, 1);
            QVERIFY(amb->mensagens.mostradas.empty());
            arquivo = nome;
            Disparar(**p, cmd::Imprimir);
            QVERIFY(QFileInfo(nome).size() > 0);
            QVERIFY(amb->mensagens.mostradas.empty());
            arquivo = saida.filePath(QStringLiteral("falta/a/pasta.pdf"));
            Disparar(**p, cmd::Imprimir);
            QCOMPARE(int(amb->mensagens.mostradas.size()), 1);
            QCOMPARE(amb->mensagens.mostradas[0].titulo, M("651"));
            QVERIFY(amb->mensagens.mostradas[0].texto.contains(QStringLiteral("pasta.pdf")));
        }
        DefinirDialogoImpressao(nullptr);
    }

    void tabelaDasVerificacoes() {
        QCOMPARE(VerificarResultados(false, 0, 0.04), VereditoResultados::Passa);
        QCOMPARE(VerificarResultados(false, 0, 0.0400001), VereditoResultados::TaxaElevada);
        QCOMPARE(VerificarResultados(false, 0, 0.0599999), VereditoResultados::TaxaElevada);
        QCOMPARE(VerificarResultados(false, 0, 0.06), VereditoResultados::TaxaExcessiva);
        QCOMPARE(VerificarResultados(true, 3, 0.07), VereditoResultados::ErroCortante);
        QCOMPARE(VerificarResultados(false, 3, 0.07), VereditoResultados::SemSolucao);
    }

    void semSolucaoTemMensagemPropria() {
        // Both language files carry the message in the program's own words.
        for (const QString& arquivo : {QStringLiteral("/resources/Default.lng"), QStringLiteral("/resources/Language/English.lng")}) {
            const QString f = qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + arquivo;
            QVERIFY(!LerIdioma(QStringLiteral("Messages"), QStringLiteral("780"), f).isEmpty());
            QVERIFY(!LerIdioma(QStringLiteral("Messages"), QStringLiteral("782"), f).isEmpty());
            QVERIFY(LerIdioma(QStringLiteral("Messages"), QStringLiteral("780"), f).contains(QStringLiteral("%v")));
            for (const char* k : {"000", "002", "004", "006"})
                QVERIFY(!LerIdioma(QStringLiteral("Others"), QString::fromLatin1(k), f).isEmpty());
        }
    }
};

QTEST_MAIN(TesteCapa)
#include "capa_test.moc"
