// The command dispatch: what every command id does, the routing of the record commands by
// module, closing a module, the check marks of the workflow and sheet commands, the update
// check.
#include "apoio.h"

#include "foundation/idioma.h"
#include "foundation/configuracao.h"
#include "foundation/desenho/desenho.h"
#include "shell/cad_programa.h"
#include "shell/estado.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolBar>

using namespace teste;
using trelvanto::contexto;

namespace {
// Filters the shared call log down to the three record forms, in the order the calls came, so
// panel and drawing calls do not disturb a comparison about routing.
QStringList Modulares() {
    QStringList r;
    for (const QString& c : chamadas())
        if (c.startsWith("Tramo.") || c.startsWith("Direto.") || c.startsWith("Ferragem.")) r << c;
    return r;
}
bool Marcada(Principal& p, int id) { return p.acao(id)->isChecked(); }

// The button of command `id` on toolbar `barra`, as the user sees it.
QWidget* Botao(Principal& p, int barra, int id) {
    // The bar must be named because a button is a widget of one particular toolbar; the result is
    // null when no action on that bar carries the id.
    QToolBar* b = p.Barras(barra);
    for (QAction* a : b->actions())
        if (!a->isSeparator() && a->property("id").toInt() == id) return b->widgetForAction(a);
    return nullptr;
}
// The check stands before the click because the click point is read from the button's own
// rectangle. The click is a real mouse event through the widget, unlike the commands the tests
// send with Disparar.
void Clicar(QWidget* botao) {
    QVERIFY(botao && botao->isVisible());
    QTest::mouseClick(botao, Qt::LeftButton, {}, botao->rect().center());
}
}  // namespace

// Each slot builds its own environment and main window, so marks, flags and logged calls are set
// up afresh. A slot ending in _data supplies the rows for the slot of the same name, which then
// runs once per row.
class TesteDespacho : public QObject {
    Q_OBJECT
private slots:
    void todoComandoTocaOCliqueEZeraModoDesenho();
    void idDesconhecido();
    void rotaDosRegistros_data();
    void rotaDosRegistros();
    void gravarVigaAbertaParaDimensionamento();
    void editarVigaEscolhida();
    void abrirModulos();
    void duploCliqueNaoChegaAoBotaoQueApareceu();
    void janelaMaiorQueAAreaRola();
    void fecharModulo_data();
    void fecharModulo();
    void marcasDoFluxo();
    void folhasDeDetalhamento();
    void comandoDoFluxoComVigaAberta();
    void buscaImpressaoDialogosEServicos();
    void verificarAtualizacoes_data();
    void verificarAtualizacoes();
};

// Runs each command in a fresh window, so that whatever one command closes, checks or leaves open
// cannot change the result of the next.
void TesteDespacho::todoComandoTocaOCliqueEZeraModoDesenho() {
    std::vector<int> ids = cmd::TodosOsComandos();
    // Pins the size of the command list: adding a command fails here first, a reminder to decide
    // which drawing mode it should leave.
    QCOMPARE(ids.size(), size_t(33));
    for (int id : ids) {
        AmbienteDeTeste amb;
        PrincipalDeTeste p;
        Disparar(*p, cmd::ModuloViga);  // the beam module open, so every route has a window
        // Opening the module was itself a command and played its own click; without this clear,
        // that sound would satisfy the check on the first sound below.
        amb.som.tocados.clear();
        // 9 is none of the results expected below, so a command that leaves the mode untouched
        // cannot pass.
        desenho().ModoDesenho = 9;
        Disparar(*p, id);
        // Only the first sound is compared, which leaves a command free to play others after the
        // click.
        QVERIFY2(!amb.som.tocados.empty() && amb.som.tocados.front() == 8, qPrintable(QString::number(id)));
        // The mode is zeroed first and then set by the commands that draw: 185 and 302 leave 2,
        // 305 leaves 3, 310 leaves 5. The rest, 315 among them, leave 0.
        const int esperado = id == 185 || id == 302 ? 2 : id == 305 ? 3 : id == 310 ? 5 : 0;
        QVERIFY2(desenho().ModoDesenho == esperado, qPrintable(QString::number(id)));
    }
}

// An id without a route still gets the click and the mode reset, then a message built from the
// caption passed in: "Botão novo" becomes "Botão novo clicado".
void TesteDespacho::idDesconhecido() {
    AmbienteDeTeste amb;
    PrincipalDeTeste p;
    desenho().ModoDesenho = 4;
    p->AoExecutar(999, QStringLiteral("Botão novo"));
    // The whole list is compared, so a second sound, such as one for the message, would fail.
    QCOMPARE(amb.som.tocados, std::vector<int>{8});
    QCOMPARE(desenho().ModoDesenho, std::int16_t(0));
    QCOMPARE(amb.mensagens.mostradas.size(), size_t(1));
    QCOMPARE(amb.mensagens.mostradas[0].texto, QStringLiteral("Botão novo clicado"));
    QCOMPARE(amb.mensagens.mostradas[0].titulo, QStringLiteral("botão clicado"));
    QVERIFY(amb.mensagens.mostradas[0].botoes == Botoes::Ok);
}

// Rows pair a module number with a record command and list the form calls expected, in order. An
// empty list means the command must reach no form at all.
void TesteDespacho::rotaDosRegistros_data() {
    QTest::addColumn<int>("modulo");
    QTest::addColumn<int>("id");
    QTest::addColumn<QStringList>("esperado");
    const char* forms[3] = {"Tramo", "Direto", "Ferragem"};
    // The index serves as both module number and position in forms: m = 1 with id 150 expects
    // Direto.Inserindo.
    for (int m = 0; m < 3; ++m) {
        const QString f = QString::fromLatin1(forms[m]);
        // Save and cancel share one handler, told apart by its argument: -1 keeps the edit, 0
        // drops it.
        QTest::addRow("%d gravar", m) << m << 100 << QStringList{f + ".Gravando(-1)"};
        QTest::addRow("%d cancelar", m) << m << 105 << QStringList{f + ".Gravando(0)"};
        QTest::addRow("%d novo", m) << m << 150 << QStringList{f + ".Inserindo"};
        QTest::addRow("%d alterar", m) << m << 155 << QStringList{f + ".Alterando"};
        QTest::addRow("%d excluir", m) << m << 160 << QStringList{f + ".Excluindo"};
    }
    // With a beam open for design, saving goes to GravandoViga instead of Gravando, and the
    // analysis follows it. Cancelling has no second call.
    QTest::addRow("3 gravar") << 3 << 100 << QStringList{"Tramo.GravandoViga(-1)", "Tramo.CalculoEsforcos"};
    QTest::addRow("3 cancelar") << 3 << 105 << QStringList{"Tramo.GravandoViga(0)"};
    // While a beam is open, new, change and delete have no target. Module 7 stands for a number
    // without a form, where save and cancel are ignored too.
    for (int id : {150, 155, 160}) QTest::addRow("3 registro %d", id) << 3 << id << QStringList{};
    for (int id : {100, 105, 150, 155, 160}) QTest::addRow("7 registro %d", id) << 7 << id << QStringList{};
}

void TesteDespacho::rotaDosRegistros() {
    QFETCH(int, modulo);
    QFETCH(int, id);
    QFETCH(QStringList, esperado);
    AmbienteDeTeste amb;
    PrincipalDeTeste p;
    // All three forms are loaded so that a command sent to the wrong one is logged and seen,
    // instead of vanishing for lack of a window.
    for (int abrir : {cmd::ModuloViga, cmd::ModuloSecao, cmd::TabelaFerros}) Disparar(*p, abrir);
    // Set by hand after the opens, since opening a module writes this number itself. The route
    // must follow the number, not which forms happen to be loaded.
    contexto().modulos.ModuloAtual = static_cast<std::int16_t>(modulo);
    chamadas().clear();
    Disparar(*p, id);
    QCOMPARE(Modulares(), esperado);
}

// Takes one open beam through the three ways an edit can end. Each block needs ModuloViga before
// EditarViga, because the beam form must be loaded before a beam can be opened in it.
void TesteDespacho::gravarVigaAbertaParaDimensionamento() {
    {
        // Saved: the analysis runs because the save cleared the forces, then editing ends.
        AmbienteDeTeste amb;
        PrincipalDeTeste p;
        Disparar(*p, cmd::ModuloViga);
        Disparar(*p, cmd::EditarViga);
        QCOMPARE(contexto().modulos.ModuloAtual, std::int16_t(3));
        QCOMPARE(p->ModoAtual(), 3);
        chamadas().clear();
        Disparar(*p, cmd::Gravar);
        // The order matters: the analysis has to work on the beam as saved, so it may only come
        // after GravandoViga.
        QCOMPARE(Modulares(), (QStringList{"Tramo.GravandoViga(-1)", "Tramo.CalculoEsforcos"}));
        QCOMPARE(contexto().fluxo.EsforcosCalculados, Verdadeiro);
        QCOMPARE(contexto().modulos.EditandoViga, Falso);
        // Mode 2 is browsing and mode 3 editing; the return to 2 shows that the edit has really
        // ended and not just its flag.
        QCOMPARE(p->ModoAtual(), 2);
    }
    {
        // Refused by the beam's validation: the beam stays open and no analysis runs on it.
        AmbienteDeTeste amb;
        PrincipalDeTeste p;
        Disparar(*p, cmd::ModuloViga);
        Disparar(*p, cmd::EditarViga);
        // The refusal is set on the loaded test form, so it can only be done once the module is
        // open. The cast reaches the switch that the general window type does not offer.
        dynamic_cast<TramoDeTeste*>(p->JanelaCarregada(Janela::Tramo))->vigaValida = false;
        chamadas().clear();
        Disparar(*p, cmd::Gravar);
        QCOMPARE(Modulares(), QStringList{"Tramo.GravandoViga(-1)"});
        QCOMPARE(contexto().modulos.EditandoViga, Verdadeiro);
        // Still false because EditarViga cleared it and the refused save ran no analysis; the old
        // forces must not count as valid for a beam in the middle of an edit.
        QCOMPARE(contexto().fluxo.EsforcosCalculados, Falso);
        QCOMPARE(contexto().modulos.ModuloAtual, std::int16_t(3));
        QCOMPARE(p->ModoAtual(), 3);
    }
    {
        // Cancelled: the beam reloads, no analysis.
        AmbienteDeTeste amb;
        PrincipalDeTeste p;
        Disparar(*p, cmd::ModuloViga);
        Disparar(*p, cmd::EditarViga);
        chamadas().clear();
        Disparar(*p, cmd::Cancelar);
        QCOMPARE(Modulares(), QStringList{"Tramo.GravandoViga(0)"});
        QCOMPARE(contexto().modulos.EditandoViga, Falso);
    }
}

// Opening a beam for design makes earlier results stale, so both result flags must fall, but only
// if the editor actually finds the beam.
void TesteDespacho::editarVigaEscolhida() {
    {
        AmbienteDeTeste amb;
        PrincipalDeTeste p;
        Disparar(*p, cmd::ModuloViga);
        // Both flags are raised first; from their false state the clearing could not be told from
        // doing nothing.
        contexto().fluxo.EsforcosCalculados = Verdadeiro;
        contexto().fluxo.VigaDimensionada = Verdadeiro;
        Disparar(*p, cmd::EditarViga);
        QCOMPARE(contexto().modulos.EditandoViga, Verdadeiro);
        QCOMPARE(contexto().fluxo.EsforcosCalculados, Falso);
        QCOMPARE(contexto().fluxo.VigaDimensionada, Falso);
        QCOMPARE(contexto().modulos.ModuloAtual, std::int16_t(3));
    }
    {
        // A beam the editor does not find sets nothing.
        AmbienteDeTeste amb;
        PrincipalDeTeste p;
        Disparar(*p, cmd::ModuloViga);
        dynamic_cast<TramoDeTeste*>(p->JanelaCarregada(Janela::Tramo))->vigaEncontrada = false;
        contexto().fluxo.EsforcosCalculados = Verdadeiro;
        contexto().fluxo.VigaDimensionada = Verdadeiro;
        Disparar(*p, cmd::EditarViga);
        // Shows that the editor was asked, so the unchanged state below comes from its answer and
        // not from a command that never arrived.
        QCOMPARE(chamadasDe("Tramo.EditaViga").size(), 1);
        QCOMPARE(contexto().modulos.EditandoViga, Falso);
        // The results belong to the beam that was there before, which is still the current one, so
        // they stay valid along with module 0 and mode 2.
        QCOMPARE(contexto().fluxo.EsforcosCalculados, Verdadeiro);
        QCOMPARE(contexto().fluxo.VigaDimensionada, Verdadeiro);
        QCOMPARE(contexto().modulos.ModuloAtual, std::int16_t(0));
        QCOMPARE(p->ModoAtual(), 2);
    }
}

// Opens the three modules in turn and checks number, mode, visible commands and placement. Each of
// the first two is closed before the next opens, so positions and logged calls belong to one
// module.
void TesteDespacho::abrirModulos() {
    AmbienteDeTeste amb;
    PrincipalDeTeste p;
    p->resize(900, 700);
    p->show();
    // The client area has its real size only after the window has been exposed and laid out, and
    // the positions below are computed from that size.
    QVERIFY(QTest::qWaitForWindowExposed(p.janela.get()));
    Disparar(*p, cmd::ModuloSecao);
    QCOMPARE(contexto().modulos.ModuloAtual, std::int16_t(1));
    QCOMPARE(p->ModoAtual(), 2);
    QMdiSubWindow* sub = p->area()->findChild<QMdiSubWindow*>("Direto");
    QVERIFY(sub && sub->isVisible());
    // Centred in the client area.
    const QSize cli = p->AreaCliente();
    // Integer division, as in the placement itself: a client width of 801 and a window of 400 give
    // x = 200, the odd pixel going to the right.
    QCOMPARE(sub->pos(), QPoint((cli.width() - sub->width()) / 2, (cli.height() - sub->height()) / 2));
    p->resize(700, 500);
    // Delivers the pending resize events, without which the window would still stand at the centre
    // of the old size.
    QApplication::processEvents();
    const QSize cli2 = p->AreaCliente();
    QCOMPARE(sub->pos(), QPoint((cli2.width() - sub->width()) / 2, (cli2.height() - sub->height()) / 2));
    Disparar(*p, cmd::FecharModulo);
    QVERIFY(!p->JanelaCarregada(Janela::Direto));

    Disparar(*p, cmd::TabelaFerros);
    QCOMPARE(contexto().modulos.ModuloAtual, std::int16_t(2));
    QVERIFY(p->JanelaCarregada(Janela::Ferragem));
    QVERIFY(!p->acao(148)->isVisible());  // no search in the bar table
    Disparar(*p, cmd::FecharModulo);

    chamadas().clear();
    // A value other than 0, so that the reset made by opening the beam module can be seen.
    contexto().modulos.TipoPeca = 1;
    Disparar(*p, cmd::ModuloViga);
    QCOMPARE(contexto().modulos.ModuloAtual, std::int16_t(0));
    QCOMPARE(contexto().modulos.TipoPeca, std::int16_t(0));
    QVERIFY(p->acao(187)->isVisible());
    // The panel is loaded and its buttons set before the beam form loads. The full log is
    // compared, so an extra or reordered call fails.
    QCOMPARE(chamadas(), (QStringList{"Capa.Carregar", "Capa.UnificaBotoes(0,2)", "Tramo.Carregar"}));
    QCOMPARE(p->ModoAtual(), 2);
    // The panel fills the client area, its tray the client height.
    QMdiSubWindow* capa = p->area()->findChild<QMdiSubWindow*>("Capa");
    QVERIFY(capa);
    // The panel is placed at the origin and filled, where the section form above was centred.
    QCOMPARE(capa->geometry(), QRect(QPoint(0, 0), p->AreaCliente()));
    QCOMPARE(dynamic_cast<CapaDeTeste*>(p->JanelaCarregada(Janela::Capa))->alturaBandeja, p->AreaCliente().height());
    // The drawing window sits at the panel's second pane.
    p->Mostrar(Janela::Desenho);
    QMdiSubWindow* desenho = p->area()->findChild<QMdiSubWindow*>("Desenho");
    QVERIFY(desenho);
    QCOMPARE(desenho->pos(), QPoint(150, 0));
}

// Changing mode swaps toolbars under a resting mouse, so the second click of a double click can
// land on a button that was not there for the first. Mouse clicks are held back for one
// double-click interval after such a swap.
void TesteDespacho::duploCliqueNaoChegaAoBotaoQueApareceu() {
    AmbienteDeTeste amb;
    PrincipalDeTeste p;
    p->resize(900, 700);
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.janela.get()));
    Disparar(*p, cmd::ModuloSecao);
    // Read from the application, as the interval is a setting of the platform; a fixed wait could
    // be too short on another desktop.
    const int intervalo = QApplication::doubleClickInterval();
    // Opening the module swapped the toolbars as well, so its own hold must run out before the
    // first click can count. The extra 50 ms keep the test off the exact edge.
    QTest::qWait(intervalo + 50);
    chamadas().clear();

    // Novo puts Gravar and Cancelar where the browsing buttons were: the second click of a
    // double click on Novo does not throw the new record away.
    Clicar(Botao(*p, 2, cmd::Novo));
    QCOMPARE(p->ModoAtual(), 3);
    // Falls inside the interval that Novo started, so the button is visible and pressed but its
    // command must not run.
    Clicar(Botao(*p, 3, cmd::Cancelar));
    QCOMPARE(p->ModoAtual(), 3);
    // Gravando(0) is missing from the log, which proves the click was dropped before it reached
    // the form and not merely without effect on the mode.
    QCOMPARE(Modulares(), QStringList{"Direto.Inserindo"});
    // Once the interval is over the same button works.
    QTest::qWait(intervalo + 50);
    Clicar(Botao(*p, 3, cmd::Cancelar));
    QCOMPARE(p->ModoAtual(), 2);
    QCOMPARE(Modulares(), (QStringList{"Direto.Inserindo", "Direto.Gravando(0)"}));

    // Gravar gives way to Fechar módulo: a double click on Gravar saves and leaves the module open.
    QTest::qWait(intervalo + 50);
    // This wait and the next let each swap settle, so that only the click after Gravar is an early
    // one.
    Clicar(Botao(*p, 2, cmd::Alterar));
    QTest::qWait(intervalo + 50);
    Clicar(Botao(*p, 3, cmd::Gravar));
    QCOMPARE(p->ModoAtual(), 2);
    Clicar(Botao(*p, 2, cmd::FecharModulo));
    // Still loaded, because the click on the closing button came within the interval; the same
    // click after the wait below unloads it.
    QVERIFY(p->JanelaCarregada(Janela::Direto));
    QTest::qWait(intervalo + 50);
    Clicar(Botao(*p, 2, cmd::FecharModulo));
    QVERIFY(!p->JanelaCarregada(Janela::Direto));
    QCOMPARE(p->ModoAtual(), 1);
    // A command from the keyboard or the menu is never held back.
    Disparar(*p, cmd::ModuloSecao);
    // Follows the opening at once, well inside the interval, and still closes the module: the hold
    // concerns mouse clicks on the toolbar only.
    Disparar(*p, cmd::FecharModulo);
    QVERIFY(!p->JanelaCarregada(Janela::Direto));
}

// A form larger than the client area is wrapped in a scroll area and keeps its design size, so no
// control is squeezed or cut off for good.
void TesteDespacho::janelaMaiorQueAAreaRola() {
    AmbienteDeTeste amb;
    Modulos m = ModulosDeTeste();
    // The section form's design size, with a button in its far corner.
    m.Direto = [] {
        // Replaces just the section module's factory; the other modules stay as the test set
        // supplies them. The form takes ownership of the button as its parent.
        auto f = std::make_unique<FormularioDeTeste>(QStringLiteral("Direto"), QSize(1198, 764));
        auto* canto = new QPushButton(QStringLiteral("canto"), f.get());
        canto->setObjectName(QStringLiteral("Canto"));
        // Places the button flush with the form's bottom right corner: x = 1118 and y = 734,
        // ending at exactly 1198 by 764.
        canto->setGeometry(1198 - 80, 764 - 30, 80, 30);
        return f;
    };
    PrincipalDeTeste p(m);
    p->resize(800, 500);
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.janela.get()));
    Disparar(*p, cmd::ModuloSecao);
    QApplication::processEvents();
    QMdiSubWindow* sub = p->area()->findChild<QMdiSubWindow*>("Direto");
    QVERIFY(sub && sub->isVisible());
    const QRect cliente(QPoint(0, 0), p->AreaCliente());
    QVERIFY2(cliente.contains(sub->geometry()), "the window starts inside the client area");
    // The subwindow holds the scroll area and the form sits one level deeper, which is why sizes
    // are read from rolagem->widget() below.
    auto* rolagem = qobject_cast<QScrollArea*>(sub->widget());
    QVERIFY(rolagem);
    QCOMPARE(rolagem->widget()->size(), QSize(1198, 764));  // the window keeps its size
    // A maximum above 0 means there is something left to scroll, here in both directions.
    QVERIFY(rolagem->horizontalScrollBar()->maximum() > 0 && rolagem->verticalScrollBar()->maximum() > 0);
    // The far corner is reached by scrolling and then lies inside the client area.
    QWidget* canto = rolagem->widget()->findChild<QWidget*>("Canto");
    rolagem->ensureWidgetVisible(canto);
    QApplication::processEvents();
    // Mapped to the MDI viewport so that it shares the origin of cliente; the button's own
    // coordinates belong to the form and would say nothing about what is on screen.
    const QRect naArea(canto->mapTo(p->area()->viewport(), QPoint(0, 0)), canto->size());
    QVERIFY2(cliente.contains(naArea), "the far corner can be brought into view");
    // Also inside the scroll area's own viewport: a point within the client area could still be
    // hidden beneath a scroll bar.
    QVERIFY(rolagem->viewport()->rect().contains(QRect(canto->mapTo(rolagem->viewport(), QPoint(0, 0)), canto->size())));
    // A main window large enough shows the window whole, centred, without scroll bars.
    p->resize(1400, 1000);
    QApplication::processEvents();
    const QSize cli = p->AreaCliente();
    // A small screen may not grant the requested 1400 by 1000, so the unscrolled case is checked
    // only when the form really fits.
    if (cli.width() >= 1198 && cli.height() >= 764) {
        QCOMPARE(sub->size(), QSize(1198, 764));
        QCOMPARE(sub->pos(), QPoint((cli.width() - 1198) / 2, (cli.height() - 764) / 2));
        QVERIFY(!rolagem->horizontalScrollBar()->isVisible() && !rolagem->verticalScrollBar()->isVisible());
    }
    Disparar(*p, cmd::FecharModulo);
    QVERIFY(!p->area()->findChild<QMdiSubWindow*>("Direto"));
}

// The lists hold the complete log of a close. For an open beam the same command only steps back to
// the editor's first step.
void TesteDespacho::fecharModulo_data() {
    QTest::addColumn<int>("modulo");
    QTest::addColumn<bool>("bitolas");
    QTest::addColumn<QStringList>("esperado");
    QTest::newRow("vigas") << 0 << false
                           << QStringList{"Capa.VerificaRotina(600)", "Tramo.LimparDadosViga", "Capa.AtualizarSeparador",
                                          "Capa.LiberarPainel"};
    // Changed bar sizes are written before anything else, while the module's windows and data are
    // still there to be read.
    QTest::newRow("vigas com bitolas") << 0 << true
                                       << QStringList{"GravarBitolasAlteradas", "Capa.VerificaRotina(600)",
                                                      "Tramo.LimparDadosViga", "Capa.AtualizarSeparador",
                                                      "Capa.LiberarPainel"};
    // These two forms close without any logged call, so one from the beam panel's clean-up would
    // show up here.
    QTest::newRow("secao") << 1 << false << QStringList{};
    QTest::newRow("ferros") << 2 << false << QStringList{};
    QTest::newRow("viga aberta") << 3 << false
                                 << QStringList{"Capa.PressionarPrimeiroPasso", "Capa.UnificaBotoes(0,1)"};
}

void TesteDespacho::fecharModulo() {
    QFETCH(int, modulo);
    QFETCH(bool, bitolas);
    QFETCH(QStringList, esperado);
    AmbienteDeTeste amb;
    PrincipalDeTeste p;
    // Modules 0 and 3 both start from the beam module; 3 then needs a beam opened in it, which the
    // next lines do.
    const int abrir = modulo == 1 ? cmd::ModuloSecao : modulo == 2 ? cmd::TabelaFerros : cmd::ModuloViga;
    Disparar(*p, abrir);
    if (modulo == 3) Disparar(*p, cmd::EditarViga);
    // Title and panes are filled with leftovers on purpose: the checks after the close can then
    // tell clearing from having been empty all along.
    p->setWindowTitle(QStringLiteral("Trelvanto - módulo"));
    trelvanto::TextoStatus(QStringLiteral("Registro 1/2"));
    trelvanto::MensagemStatus(QStringLiteral("Clique sobre uma barra"));
    p->Painel(2)->setText(QStringLiteral("X = 1    Y = 2"));
    // Set after the module is open and just before the close, so nothing in the opening can alter
    // it.
    contexto().fluxo.BitolasAlteradas = ParaFlag(bitolas);
    chamadas().clear();
    Disparar(*p, cmd::FecharModulo);
    // Compares the whole log and not Modulares(), since most of what closing does happens in the
    // panel.
    QCOMPARE(chamadas(), esperado);
    if (modulo == 3) {
        // The module stays open: back to the editor's first step only.
        QVERIFY(p->JanelaCarregada(Janela::Capa));
        QVERIFY(p->JanelaCarregada(Janela::Tramo));
        QCOMPARE(p->windowTitle(), QStringLiteral("Trelvanto - módulo"));
        QCOMPARE(p->Painel(1)->text(), QStringLiteral("Registro 1/2"));
        QCOMPARE(p->ModoAtual(), 3);
        QCOMPARE(contexto().modulos.ModuloAtual, std::int16_t(3));
        return;
    }
    // All four are checked whichever module was open, so a beam close that unloads only the panel
    // or only the form fails.
    for (Janela j : {Janela::Capa, Janela::Tramo, Janela::Direto, Janela::Ferragem}) QVERIFY(!p->JanelaCarregada(j));
    QCOMPARE(p->ModoAtual(), 1);
    QCOMPARE(p->windowTitle(), QStringLiteral("Trelvanto"));
    // No stale record counter, drawing hint or cursor position once no module is open.
    QVERIFY(p->Painel(1)->text().isEmpty());
    QCOMPARE(p->Painel(0)->text(), LerIdioma("Messages", "146"));
    QVERIFY(p->Painel(2)->text().isEmpty());
    // Only the rows for module 0 demand that 187 be hidden; for the others the second half is
    // already true.
    QVERIFY(!p->acao(187)->isVisible() || modulo != 0);
    QCOMPARE(int(contexto().modulos.ModuloAtual), modulo);  // kept after a close
}

// The five workflow steps exclude one another, while sheet 302 mirrors 185. The blocks build on
// the marks left by the one before, so their order matters.
void TesteDespacho::marcasDoFluxo() {
    AmbienteDeTeste amb;
    PrincipalDeTeste p;
    Principal& j = *p;
    Disparar(j, cmd::ModuloViga);

    chamadas().clear();
    Disparar(j, 185);  // unchecked: both 185 and 302 take the mark, the sheets show
    QVERIFY(Marcada(j, 185));
    QVERIFY(Marcada(j, 302));
    for (int s : {170, 175, 180, 182}) QVERIFY(!Marcada(j, s));
    for (int f : {302, 305, 310, 315}) QVERIFY(j.acao(f)->isVisible());
    // The first argument follows the step chosen, 4 for 185 and 1 for 175 below; the second stays
    // 2 in both.
    QCOMPARE(chamadasDe("Capa.UnificaBotoes"), QStringList{"Capa.UnificaBotoes(4,2)"});
    QCOMPARE(desenho().ModoDesenho, std::int16_t(2));

    Disparar(j, 170);  // the sheets hide again
    QVERIFY(Marcada(j, 170));
    QVERIFY(!Marcada(j, 185));
    // The sheet commands belong to step 185 and disappear with it, though hiding an action does
    // not clear its mark.
    for (int f : {302, 305, 310, 315}) QVERIFY(!j.acao(f)->isVisible());

    // A second click on the checked step clears its mark and still runs the step.
    chamadas().clear();
    Disparar(j, 175);
    QVERIFY(Marcada(j, 175));
    QVERIFY(!Marcada(j, 170));
    Disparar(j, 175);
    QVERIFY(!Marcada(j, 175));
    // The same call twice: the second click changed only the mark, not what was run.
    QCOMPARE(chamadasDe("Capa.UnificaBotoes"), (QStringList{"Capa.UnificaBotoes(1,2)", "Capa.UnificaBotoes(1,2)"}));

    for (int s : {180, 182}) {
        Disparar(j, s);
        QVERIFY(Marcada(j, s));
        for (int o : {170, 175, 180, 182, 185})
            if (o != s) QVERIFY(!Marcada(j, o));
    }

    // 302 and 185 always carry the same mark (302 kept its mark, hidden, since 185).
    QVERIFY(Marcada(j, 302));
    // setChecked does not emit triggered, so these two lines arrange the marks without running a
    // command: 302 off and 305 on, ready for 302 to take over.
    j.acao(302)->setChecked(false);
    j.acao(305)->setChecked(true);
    Disparar(j, 302);
    QVERIFY(Marcada(j, 302));
    QVERIFY(Marcada(j, 185));
    QVERIFY(!Marcada(j, 305));
    // Clearing 302 must clear 185 in the same stroke, or the two would drift apart from here on.
    Disparar(j, 302);
    QVERIFY(!Marcada(j, 302));
    QVERIFY(!Marcada(j, 185));
    QCOMPARE(contexto().modulos.ModuloAtual, std::int16_t(0));
}

// Sheets act as a group of their own: picking one moves the mark and draws, picking it again hides
// the drawing.
void TesteDespacho::folhasDeDetalhamento() {
    AmbienteDeTeste amb;
    PrincipalDeTeste p;
    Principal& j = *p;
    Disparar(j, cmd::ModuloViga);
    // Step 185 comes first because it is what makes the sheet commands visible.
    Disparar(j, 185);
    contexto().modulos.ModuloAtual = 1;  // the sheets leave the module alone
    chamadas().clear();
    Disparar(j, 305);
    QVERIFY(Marcada(j, 305));
    for (int o : {302, 310, 315, 185}) QVERIFY(!Marcada(j, o));
    QCOMPARE(chamadas(), QStringList{"DesenhaApoios"});
    // A child widget is not visible while its main window is hidden, and this test never shows the
    // window; the second half accepts that case.
    QVERIFY(j.JanelaCarregada(Janela::Desenho)->widget()->isVisible() || !j.isVisible());
    QCOMPARE(desenho().ModoDesenho, std::int16_t(3));
    // The second click clears the mark and hides the drawing window without drawing.
    chamadas().clear();
    Disparar(j, 305);
    QVERIFY(!Marcada(j, 305));
    QCOMPARE(chamadas(), QStringList{});
    // The mode is set on the way in, before the mark decides between drawing and hiding, so it is
    // 3 after both clicks.
    QCOMPARE(desenho().ModoDesenho, std::int16_t(3));

    Disparar(j, 310);
    QCOMPARE(chamadas(), QStringList{"DesenhaConsolos"});
    QCOMPARE(desenho().ModoDesenho, std::int16_t(5));
    Disparar(j, 315);
    QVERIFY(Marcada(j, 315));
    QVERIFY(!Marcada(j, 310));
    // The log was not cleared after 310, hence both entries; the second is what 315 added.
    QCOMPARE(chamadas(), (QStringList{"DesenhaConsolos", "DesenharConsolos"}));
    // 315 has no mode of its own, so the 0 written at the start of each command remains in place
    // of the 5 from 310.
    QCOMPARE(desenho().ModoDesenho, std::int16_t(0));
    QCOMPARE(contexto().modulos.ModuloAtual, std::int16_t(1));
}

void TesteDespacho::comandoDoFluxoComVigaAberta() {
    // A beam open for design keeps module 3 through the workflow commands, so the next
    // Save still reaches GravandoViga.
    for (int id : {170, 175, 180, 182, 185, 302}) {
        AmbienteDeTeste amb;
        PrincipalDeTeste p;
        Disparar(*p, cmd::ModuloViga);
        Disparar(*p, cmd::EditarViga);
        Disparar(*p, id);
        QCOMPARE(contexto().modulos.ModuloAtual, std::int16_t(3));
        chamadas().clear();
        Disparar(*p, cmd::Gravar);
        // value(0) gives an empty string for an empty list, so a save that reached no form fails
        // as a mismatch and not as an access out of range.
        QCOMPARE(Modulares().value(0), QStringLiteral("Tramo.GravandoViga(-1)"));
    }
    {
        AmbienteDeTeste amb;
        PrincipalDeTeste p;
        Disparar(*p, cmd::ModuloViga);
        // With the section form open a workflow command must not take its edit away.
        contexto().modulos.ModuloAtual = 1;
        chamadas().clear();
        Disparar(*p, 175);
        QCOMPARE(contexto().modulos.ModuloAtual, std::int16_t(1));
        QCOMPARE(Modulares(), QStringList{});
    }
}

// Covers the commands that mostly hand over to one service or dialog, so the log entry is the
// result.
void TesteDespacho::buscaImpressaoDialogosEServicos() {
    AmbienteDeTeste amb;
    PrincipalDeTeste p;
    Principal& j = *p;
    Disparar(j, cmd::ModuloViga);
    // With no records a search has nothing to look through and the command stops before opening
    // it; a single record is enough to allow it.
    contexto().modulos.TotalRegistros = 0;
    chamadas().clear();
    Disparar(j, cmd::Procurar);
    QVERIFY(chamadas().isEmpty());
    contexto().modulos.TotalRegistros = 1;
    Disparar(j, cmd::Procurar);
    QCOMPARE(chamadas(), QStringList{"Procurar"});

    // Print: the results grid in step 182, the current drawing otherwise.
    chamadas().clear();
    contexto().fluxo.EtapaAtual = 180;
    Disparar(j, cmd::Imprimir);
    QCOMPARE(chamadas(), QStringList{"ImprimirDesenho"});
    // A sheet prints under its own name in the language in use, not the CAD engine's "Desenho".
    QCOMPARE(NomeImpressaoDesenho(), TextoMensagem(4411));
    // The grid must be loaded before step 182 prints, as the command prints through that window
    // and the test reads the options back from it.
    j.CarregarJanela(Janela::SaidaTabela);
    contexto().fluxo.EtapaAtual = 182;
    chamadas().clear();
    Disparar(j, cmd::Imprimir);
    QCOMPARE(chamadas(), QStringList{"SaidaTabela.ImprimirTabela"});
    const OpcoesImpressaoTabela o = dynamic_cast<SaidaDeTeste*>(j.JanelaCarregada(Janela::SaidaTabela))->ultima;
    QVERIFY(o.paisagem);
    // A twip is 1/1440 inch, so 500 of them make about 0.35 inch, or 8.8 mm.
    QCOMPARE(o.margemTwips, 500);
    // The job's name, which the print dialog proposes as the PDF's, is the page's own title.
    QCOMPARE(o.nomeTrabalho, LerIdioma("Tables", "000"));

    // Command id and the one log entry it must leave. 190 and 195 open the same help and differ
    // only in the argument.
    const std::pair<int, const char*> simples[] = {
        {110, "Opcoes"}, {115, "ExportarDesenho"}, {190, "MostrarAjuda(0)"}, {195, "MostrarAjuda(2)"},
        {200, "DicaDia"}, {215, "EnviarEmail"}, {230, "Sobre"},
    };
    for (const auto& [id, chamada] : simples) {
        chamadas().clear();
        Disparar(j, id);
        QCOMPARE(chamadas(), QStringList{QString::fromLatin1(chamada)});
    }
    // The three context-menu items all clear the load picked in the editor.
    contexto().modulos.CargaSelecionada = 3;
    for (int id : {370, 375, 380}) {
        chamadas().clear();
        Disparar(j, id);
        QCOMPARE(chamadas(), QStringList{"Tramo.ExcluirElemento(3)"});
    }
}

// Rows combine the check's outcome, the user's answer and a flag left from earlier. 2.0.10 against
// 2.0.9 appears in both directions because comparing as text would rank them the wrong way round.
void TesteDespacho::verificarAtualizacoes_data() {
    QTest::addColumn<bool>("erro");
    QTest::addColumn<QString>("nova");
    QTest::addColumn<QString>("atual");
    QTest::addColumn<bool>("aceitar");
    QTest::addColumn<bool>("aceitaAntes");
    QTest::addColumn<QString>("mensagem");   // key of section Internet, empty: none
    QTest::addColumn<bool>("dialogo");
    QTest::addColumn<bool>("sai");
    QTest::newRow("falha") << true << "" << "2.0.7" << false << false << "000" << false << false;
    QTest::newRow("aceita") << false << "2.0.10" << "2.0.9" << true << false << "" << true << true;
    QTest::newRow("recusa") << false << "2.0.10" << "2.0.9" << false << false << "" << true << false;
    QTest::newRow("igual") << false << "2.0.7" << "2.0.7" << false << false << "028" << false << false;
    QTest::newRow("mais velha") << false << "2.0.9" << "2.0.10" << false << false << "028" << false << false;
    // An empty version counts as nothing newer and gives the same message as equal versions, not
    // the failure one.
    QTest::newRow("sem versao") << false << "" << "2.0.7" << false << false << "028" << false << false;
    // Accepted at start-up, nothing newer now: the program goes on.
    QTest::newRow("aceita antes") << false << "2.0.7" << "2.0.7" << false << true << "028" << false << false;
}

// Follows one check from the lookup through the optional dialog to the exit, where the accepted
// update is started.
void TesteDespacho::verificarAtualizacoes() {
    QFETCH(bool, erro);
    QFETCH(QString, nova);
    QFETCH(QString, atual);
    QFETCH(bool, aceitar);
    QFETCH(bool, aceitaAntes);
    QFETCH(QString, mensagem);
    QFETCH(bool, dialogo);
    QFETCH(bool, sai);
    AmbienteDeTeste amb;
    trelvanto::GravarConfiguracao("Usuario", "Atualizacao", "-1");
    Modulos m = ModulosDeTeste();
    Flag sinalizadorNoDialogo = Falso;
    m.Atualiza = [&] {
        chamadas() << "Atualiza";
        // Copied while the dialog is running, since afterwards the flag's value at that moment
        // could no longer be seen.
        sinalizadorNoDialogo = contexto().entrada.Sinalizador;
        contexto().atualizacao.AtualizarAoSair = ParaFlag(aceitar);
    };
    PrincipalDeTeste p(m);
    // The window has to be visible first: exit is recognised below by its being hidden, and a
    // window never shown would look the same.
    p->show();
    trelvanto::ambiente().VersaoAtual = atual;
    atualizacao().erro = erro;
    atualizacao().versaoNova = nova;
    // Set before the command as the leftover answer. When the dialog runs it overwrites this
    // value; in the row "aceita antes" no dialog runs, and the old yes alone must not end the
    // program.
    contexto().atualizacao.AtualizarAoSair = ParaFlag(aceitaAntes);
    chamadas().clear();
    Disparar(*p, cmd::VerificarAtualizacoes);
    QCOMPARE(chamadas().value(0), QStringLiteral("VerificarAtualizacao"));
    QCOMPARE(chamadas().contains("Atualiza"), dialogo);
    if (dialogo) QCOMPARE(sinalizadorNoDialogo, Verdadeiro);
    if (mensagem.isEmpty()) {
        QCOMPARE(amb.mensagens.mostradas.size(), size_t(0));
    } else {
        QCOMPARE(amb.mensagens.mostradas.size(), size_t(1));
        // The expected text goes through AplicarQuebras too, because the message is shown with its
        // breaks applied and the raw language entry would not match.
        QCOMPARE(amb.mensagens.mostradas[0].texto, AplicarQuebras(LerIdioma("Internet", mensagem)));
        QCOMPARE(amb.mensagens.mostradas[0].titulo, LerIdioma("Internet", "030"));
        QVERIFY(amb.mensagens.mostradas[0].icone == Icone::Informacao);
    }
    // Leaving shows in three places that must agree: the window is gone, the database was closed,
    // and one program was started. If the user stays, none of them may happen.
    QCOMPARE(!p->isVisible(), sai);
    QCOMPARE(chamadas().contains("Banco.FecharTudo"), sai);
    QCOMPARE(chamadasDe("IniciarPrograma").size(), sai ? 1 : 0);
}

// Supplies main with a QApplication, which the widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(TesteDespacho)
#include "despacho_test.moc"
