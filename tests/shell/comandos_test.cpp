// The main window as built: its commands, where each one is placed, its texts, the status
// bar, the UI modes and the shortcuts.
#include "apoio.h"

#include "foundation/idioma.h"
#include "foundation/configuracao.h"
#include "shell/estado.h"
#include "shell/icones.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QToolBar>
#include <map>
#include <set>

using namespace teste;

namespace {
// Every control of a collection, separators left out, with whether a separator precedes it.
struct Item {
    int id;
    bool grupo;
    QAction* acao;
};
std::vector<Item> Itens(const QWidget* w) {
    std::vector<Item> r;
    bool sep = false;
    for (QAction* a : w->actions()) {
        if (a->isSeparator()) {
            sep = true;
            continue;
        }
        r.push_back({a->property("id").toInt(), sep, a});
        sep = false;
    }
    return r;
}
std::vector<int> Ids(const QWidget* w) {
    std::vector<int> r;
    for (const Item& i : Itens(w)) r.push_back(i.id);
    return r;
}
QMenu* Popup(Principal& p, int id) {
    for (QAction* a : p.menuBar()->actions())
        if (a->property("id").toInt() == id) return a->menu();
    return nullptr;
}
QString Legenda(const QAction* a) { return a->text().section(u'\t', 0, 0); }

const int kIdsDeModo[] = {125, 170, 175, 180, 185, 182, 100, 105, 150, 155, 160, 120, 148, 135, 145, 165, 187, 115, 510};
}  // namespace

class TesteComandos : public QObject {
    Q_OBJECT
private slots:
    void ondeCadaComandoEsta();
    void gruposEOrdem();
    void textosEstilosECategorias();
    void semSecaoMenu();
    void estadoAposCarregar();
    void tabelaDeModos_data();
    void tabelaDeModos();
    void modoRepetidoNaoMudaNada();
    void atalhosAlcancamUmaAcaoPorModo();
    void atalhosPeloTeclado();
    void mascaraGuardada();
    void ajudaDePassagemNaBarra();
    void capturaDaJanela();
    void iconesDesenhados();
};

void TesteComandos::ondeCadaComandoEsta() {
    AmbienteDeTeste amb;
    PrincipalDeTeste p;
    // id -> menu popup, toolbars, shortcut, context menu 400
    struct Lugar {
        int popup;
        std::set<int> barras;
        const char* atalho;
        bool contexto;
    };
    const std::map<int, Lugar> esperado = {
        {100, {500, {3}, "Ctrl+S", false}},       {105, {500, {3}, "", false}},
        {110, {500, {}, "", false}},              {115, {500, {4}, "Ctrl+E", false}},
        {120, {500, {4}, "Ctrl+P", false}},       {125, {500, {2, 4, 5}, "Ctrl+R", false}},
        {130, {500, {1}, "", false}},             {135, {507, {1}, "Ctrl+D", false}},
        {145, {507, {1}, "Ctrl+A", false}},       {148, {505, {2}, "Ctrl+L", false}},
        {150, {505, {2, 5}, "", false}},          {155, {505, {2, 5}, "", false}},
        {160, {505, {2, 5}, "", false}},          {165, {507, {1}, "Ctrl+O", false}},
        {170, {510, {}, "Ctrl+O", false}},        {175, {510, {}, "", false}},
        {180, {510, {}, "", false}},              {182, {510, {}, "", false}},
        {185, {510, {}, "", false}},              {187, {505, {2}, "Ctrl+E", false}},
        {190, {515, {}, "F1", false}},            {195, {515, {}, "", false}},
        {200, {515, {}, "", false}},              {210, {515, {}, "", false}},
        {215, {515, {}, "", false}},              {230, {515, {}, "", false}},
        {302, {0, {4}, "", false}},               {305, {0, {4}, "", false}},
        {310, {0, {4}, "", false}},               {315, {0, {4}, "", false}},
        {370, {0, {}, "", true}},                 {375, {0, {}, "", true}},
        {380, {0, {}, "", true}},
    };
    std::map<int, Lugar> visto;
    for (QAction* popup : p->menuBar()->actions()) {
        QVERIFY(popup->menu());
        for (int id : Ids(popup->menu())) {
            QVERIFY2(visto[id].popup == 0, qPrintable(QStringLiteral("%1 in two popups").arg(id)));
            visto[id].popup = popup->property("id").toInt();
        }
    }
    for (int b = 1; b <= 5; ++b)
        for (int id : Ids(p->Barras(b))) visto[id].barras.insert(b);
    for (int id : Ids(p->MenuContexto())) visto[id].contexto = true;
    QCOMPARE(visto.size(), esperado.size());
    for (const auto& [id, lugar] : esperado) {
        const Lugar& v = visto[id];
        QCOMPARE(v.popup, lugar.popup);
        QVERIFY2(v.barras == lugar.barras, qPrintable(QString::number(id)));
        QCOMPARE(v.contexto, lugar.contexto);
        const QList<QKeySequence> teclas = p->acao(id)->shortcuts();
        if (*lugar.atalho) {
            QCOMPARE(teclas.size(), 1);
            QCOMPARE(teclas.first(), QKeySequence(QString::fromLatin1(lugar.atalho)));
        } else {
            QVERIFY2(teclas.isEmpty(), qPrintable(QString::number(id)));
        }
    }
    // The popups: ids 500-515 in this order, each with its own action.
    std::vector<int> popups;
    for (QAction* a : p->menuBar()->actions()) popups.push_back(a->property("id").toInt());
    QCOMPARE(popups, (std::vector<int>{500, 505, 507, 510, 515}));
    QCOMPARE(p->acao(510), Popup(*p, 510)->menuAction());
    QCOMPARE(p->MenuContexto()->property("id").toInt(), 400);
    QCOMPARE(p->MenuContexto()->title(), QStringLiteral("Context Menu"));
    QCOMPARE(p->Barras(0), nullptr);
    QCOMPARE(p->Barras(6), nullptr);
    for (int b = 1; b <= 5; ++b) QCOMPARE(p->Barras(b)->objectName(), QStringLiteral("Barra(%1)").arg(b));
}

void TesteComandos::gruposEOrdem() {
    AmbienteDeTeste amb;
    PrincipalDeTeste p;
    auto ordem = [](const QWidget* w) {
        QString s;
        for (const Item& i : Itens(w)) s += (i.grupo ? QStringLiteral("|") : QString()) + QString::number(i.id) + u' ';
        return s.trimmed();
    };
    QCOMPARE(ordem(Popup(*p, 500)), QStringLiteral("100 105 |110 |115 120 |125 |130"));
    QCOMPARE(ordem(Popup(*p, 505)), QStringLiteral("148 |150 155 160 |187"));
    QCOMPARE(ordem(Popup(*p, 507)), QStringLiteral("165 135 145"));
    QCOMPARE(ordem(Popup(*p, 510)), QStringLiteral("170 175 180 182 185"));
    QCOMPARE(ordem(Popup(*p, 515)), QStringLiteral("190 195 200 |210 215 |230"));
    QCOMPARE(ordem(p->Barras(1)), QStringLiteral("135 |165 |145 |130"));
    QCOMPARE(ordem(p->Barras(2)), QStringLiteral("125 |150 155 160 |148 |187"));
    QCOMPARE(ordem(p->Barras(3)), QStringLiteral("100 |105"));
    QCOMPARE(ordem(p->Barras(4)), QStringLiteral("125 |302 |305 |310 |315 |120 115"));
    QCOMPARE(ordem(p->Barras(5)), QStringLiteral("125 |150 155 160"));
    QCOMPARE(ordem(p->MenuContexto()), QStringLiteral("375 370 380"));
}

void TesteComandos::textosEstilosECategorias() {
    AmbienteDeTeste amb;
    PrincipalDeTeste p;
    auto item = [&](QWidget* w, int id) -> QAction* {
        for (const Item& i : Itens(w))
            if (i.id == id) return i.acao;
        return nullptr;
    };
    QVERIFY(!Menu("004").isEmpty());
    // Save in its popup: caption 004, tooltip and description 006, category 002.
    QAction* gravar = item(Popup(*p, 500), 100);
    QCOMPARE(Legenda(gravar), Menu("004"));
    QCOMPARE(gravar->property("dica").toString(), Menu("006"));
    QCOMPARE(gravar->statusTip(), Menu("006"));
    QCOMPARE(gravar->property("categoria").toString(), Menu("002"));
    QCOMPARE(gravar->property("estilo").toInt(), 0);
    // Options: a description and no tooltip.
    QAction* opcoes = item(Popup(*p, 500), 110);
    QVERIFY(opcoes->property("dica").toString().isEmpty());
    QCOMPARE(opcoes->statusTip(), Menu("014"));
    // The popups: caption and description, no tooltip; the workflow one shares 165's keys.
    QCOMPARE(Popup(*p, 500)->title(), Menu("000"));
    QCOMPARE(p->acao(500)->statusTip(), Menu("002"));
    QVERIFY(p->acao(500)->property("dica").toString().isEmpty());
    QCOMPARE(Popup(*p, 510)->title(), Menu("056"));
    QCOMPARE(p->acao(510)->statusTip(), Menu("058"));
    QCOMPARE(p->acao(515)->property("categoria").toString(), Menu("070"));
    // The beam module: key 056/058 in its popup, key 132 for both caption and tooltip on toolbar 1.
    QCOMPARE(Legenda(item(Popup(*p, 507), 165)), Menu("056"));
    QCOMPARE(item(Popup(*p, 507), 165)->property("dica").toString(), Menu("058"));
    QAction* viga1 = item(p->Barras(1), 165);
    QCOMPARE(Legenda(viga1), Menu("132"));
    QCOMPARE(viga1->property("dica").toString(), Menu("132"));
    QCOMPARE(viga1->property("categoria").toString(), Menu("126"));
    // Command 187 has the icon-and-caption style also in its popup; toolbar buttons always.
    QCOMPARE(item(Popup(*p, 505), 187)->property("estilo").toInt(), 3);
    QCOMPARE(item(Popup(*p, 505), 187)->property("categoria").toString(), Menu("158"));
    for (int b = 1; b <= 5; ++b) {
        QCOMPARE(p->Barras(b)->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
        for (const Item& i : Itens(p->Barras(b))) QCOMPARE(i.acao->property("estilo").toInt(), 3);
    }
    QCOMPARE(item(p->Barras(4), 125)->property("categoria").toString(), Menu("160"));
    QCOMPARE(item(p->Barras(2), 125)->property("categoria").toString(), Menu("002"));
    // The context menu: fixed category, automatic style.
    for (const Item& i : Itens(p->MenuContexto())) {
        QCOMPARE(i.acao->property("categoria").toString(), QStringLiteral("Controls"));
        QCOMPARE(i.acao->property("estilo").toInt(), 0);
    }
    QCOMPARE(Legenda(item(p->MenuContexto(), 375)), Menu("162"));
    // The menu items show their key after a tab; the caption itself is the language text.
    QVERIFY(item(Popup(*p, 500), 100)->text().endsWith(QKeySequence(QStringLiteral("Ctrl+S")).toString(QKeySequence::NativeText)));
    QCOMPARE(p->menuBar()->font().family(), QStringLiteral("Tahoma"));
    for (int id : cmd::TodosOsComandos()) QVERIFY2(!p->acao(id)->icon().isNull(), qPrintable(QString::number(id)));
}

void TesteComandos::semSecaoMenu() {
    // A language file without the Menu section: the menus take the program's own Portuguese
    // texts, and what the file does hold still counts.
    AmbienteDeTeste amb("[Messages]\r\n146=Livre\r\n");
    PrincipalDeTeste p;
    QCOMPARE(amb.mensagens.mostradas.size(), size_t(0));
    int controles = 0;
    for (QAction* popup : p->menuBar()->actions()) {
        QVERIFY(!popup->menu()->title().isEmpty());
        for (const Item& i : Itens(popup->menu())) {
            QVERIFY(!Legenda(i.acao).isEmpty());
            ++controles;
        }
    }
    QCOMPARE(controles, 26);
    for (const Item& i : Itens(p->MenuContexto()))
        if (i.id == 375) QCOMPARE(Legenda(i.acao), TextoEmbutido("Menu", "162"));
    for (const Item& i : Itens(Popup(*p, 507)))
        if (i.id == 165) QCOMPARE(Legenda(i.acao), TextoEmbutido("Menu", "056"));
    QCOMPARE(Ids(p->Barras(4)), (std::vector<int>{125, 302, 305, 310, 315, 120, 115}));
    QCOMPARE(p->acao(100)->shortcuts().value(0), QKeySequence(QStringLiteral("Ctrl+S")));
    QCOMPARE(p->Painel(0)->text(), QStringLiteral("Livre"));
    QCOMPARE(p->ModoAtual(), 1);
}

void TesteComandos::estadoAposCarregar() {
    AmbienteDeTeste amb;
    PrincipalDeTeste p;
    QVERIFY(trelvanto::contexto().entrada.PrincipalCarregado);
    QCOMPARE(p->windowTitle(), QStringLiteral("Trelvanto"));
    QCOMPARE(p->ModoAtual(), 1);
    for (int b = 2; b <= 5; ++b) QVERIFY(p->Barras(b)->isHidden());
    QVERIFY(!p->Barras(1)->isHidden());
    // 187 is hidden in its popup and on toolbar 2 until the beam module opens.
    QVERIFY(!p->acao(187)->isVisible());
    for (QWidget* w : {static_cast<QWidget*>(Popup(*p, 505)), static_cast<QWidget*>(p->Barras(2))})
        for (const Item& i : Itens(w))
            if (i.id == 187) QVERIFY(!i.acao->isVisible());
    QCOMPARE(p->Painel(0)->text(), LerIdioma("Messages", "146"));
    QVERIFY(!p->Painel(0)->text().isEmpty());
    QVERIFY(p->Painel(1)->text().isEmpty());
    QVERIFY(p->Painel(2)->text().isEmpty());
    QCOMPARE(p->Painel(1)->objectName(), QStringLiteral("Registros"));
    QCOMPARE(p->Painel(2)->objectName(), QStringLiteral("Coordenadas"));
    for (const char* trava : {"CAPS", "NUM", "SCRL"}) QVERIFY(p->statusBar()->findChild<QLabel*>(trava));
    // The status-bar writers of the foundation reach the panes.
    TextoStatus(QStringLiteral("Registro 1/3"));
    QCOMPARE(p->Painel(1)->text(), QStringLiteral("Registro 1/3"));
    MensagemStatus(QStringLiteral("Gravando"));
    QCOMPARE(p->Painel(0)->text(), QStringLiteral("Gravando"));
    // The interface texts come first, the recordsets and the engine defaults at the end.
    QCOMPARE(chamadas(), (QStringList{"Cad.TraduzirCad", "Banco.AbrirRecordsets",
                                      "Cad.DefinirPadroes(" + trelvanto::ambiente().PastaApp + ")"}));
    // No stored rectangle: the screen's top left with its full size.
    QCOMPARE(p->geometry(), QGuiApplication::primaryScreen()->geometry());
}

void TesteComandos::tabelaDeModos_data() {
    QTest::addColumn<int>("modo");
    QTest::addColumn<int>("modulo");
    for (int modo = 1; modo <= 4; ++modo)
        for (int modulo = 0; modulo <= 3; ++modulo)
            QTest::addRow("modo %d modulo %d", modo, modulo) << modo << modulo;
}

void TesteComandos::tabelaDeModos() {
    QFETCH(int, modo);
    QFETCH(int, modulo);
    // E enabled, D disabled, U unchanged; '-' for 148 in mode 2 of the bar table: hidden,
    // enabled flag unchanged.
    auto esperado = [&](int id) -> char {
        const bool passo = id == 170 || id == 175 || id == 180 || id == 185 || id == 182;
        switch (modo) {
        case 1:
            if (id == 135 || id == 145 || id == 165) return 'E';
            if (id == 187 || id == 510) return 'U';
            return 'D';
        case 2:
            if (passo) return modulo == 0 ? 'E' : 'D';
            if (id == 148) return modulo == 2 ? '-' : 'E';
            if (id == 125 || id == 150 || id == 155 || id == 160 || id == 187) return 'E';
            if (id == 510) return 'U';
            return 'D';
        case 3:
            if (id == 100 || id == 105) return 'E';
            // Back to the beam editor only while the beam module owns the edit.
            if (id == 170) return modulo == 0 || modulo == 3 ? 'E' : 'D';
            if (id == 510) return 'U';
            return 'D';
        default:
            if (id == 115) return 'U';
            if (passo || id == 125 || id == 120 || id == 510) return 'E';
            return 'D';
        }
    };
    for (bool antes : {false, true}) {
        AmbienteDeTeste amb;
        PrincipalDeTeste p;
        p->ModoBarras(modo == 1 ? 2 : 1);
        trelvanto::contexto().modulos.ModuloAtual = static_cast<std::int16_t>(modulo);
        // A hidden action is also disabled in Qt; 187 is shown as in the beam module so that
        // its enabled flag can be read.
        p->acao(187)->setVisible(true);
        for (int id : kIdsDeModo) {
            p->acao(id)->setEnabled(antes);
            p->acao(id)->setChecked(antes);
        }
        p->acao(148)->setVisible(antes);
        p->acao(110)->setEnabled(antes);
        p->ModoBarras(modo);
        QCOMPARE(p->ModoAtual(), modo);
        for (int b = 1; b <= 5; ++b) QCOMPARE(p->Barras(b)->isHidden(), b != modo);
        for (int id : kIdsDeModo) {
            const char e = esperado(id);
            const bool habilitada = p->acao(id)->isEnabled();
            const QByteArray onde = QStringLiteral("id %1 antes %2").arg(id).arg(antes).toLatin1();
            if (e == 'E') QVERIFY2(habilitada, onde);
            if (e == 'D') QVERIFY2(!habilitada, onde);
            if (e == 'U') QVERIFY2(habilitada == antes, onde);
        }
        // Search is shown by mode 2 except in the bar table, hidden there; no other mode touches it.
        const bool buscaVisivel = p->acao(148)->isVisible();
        if (modo == 2)
            QCOMPARE(buscaVisivel, modulo != 2);
        else
            QCOMPARE(buscaVisivel, antes);
        if (esperado(148) == '-') {
            p->acao(148)->setVisible(true);
            QCOMPARE(p->acao(148)->isEnabled(), antes);  // the flag was kept while hidden
        }
        // Mode 1 clears the marks of 170, 175, 180 and 185 but keeps that of 182.
        for (int id : {170, 175, 180, 185}) QCOMPARE(p->acao(id)->isChecked(), modo == 1 ? false : antes);
        QCOMPARE(p->acao(182)->isChecked(), antes);
        QCOMPARE(p->acao(110)->isEnabled(), antes);  // no mode touches Options
    }
}

void TesteComandos::modoRepetidoNaoMudaNada() {
    AmbienteDeTeste amb;
    PrincipalDeTeste p;
    trelvanto::contexto().modulos.ModuloAtual = 1;
    p->ModoBarras(2);
    QVERIFY(p->acao(148)->isVisible());
    QVERIFY(!p->acao(170)->isEnabled());
    trelvanto::contexto().modulos.ModuloAtual = 2;
    p->ModoBarras(2);
    QVERIFY(p->acao(148)->isVisible());
    trelvanto::contexto().modulos.ModuloAtual = 0;
    p->ModoBarras(2);
    QVERIFY(!p->acao(170)->isEnabled());
    // Out-of-range modes are not passed by any caller and change nothing.
    p->ModoBarras(5);
    p->ModoBarras(0);
    QCOMPARE(p->ModoAtual(), 2);
}

void TesteComandos::atalhosAlcancamUmaAcaoPorModo() {
    std::set<QString> teclas;
    for (const cmd::Atalho& a : cmd::TabelaAtalhos()) teclas.insert(a.tecla.toString());
    for (int modo = 1; modo <= 4; ++modo) {
        for (int modulo = 0; modulo <= 3; ++modulo) {
            AmbienteDeTeste amb;
            PrincipalDeTeste p;
            trelvanto::contexto().modulos.ModuloAtual = static_cast<std::int16_t>(modulo);
            // The ways into each mode: a beam module opens (187 visible) and mode 4 after the
            // workflow panel enabled Export.
            p->acao(187)->setVisible(modulo == 0 || modulo == 3);
            p->ModoBarras(modo == 1 ? 2 : 1);
            p->ModoBarras(modo);
            if (modo == 4) p->acao(115)->setEnabled(true);
            for (const QString& t : teclas) {
                int alcancadas = 0;
                for (int id : cmd::TodosOsComandos()) {
                    const QAction* a = p->acao(id);
                    if (a->shortcuts().contains(QKeySequence(t)) && a->isEnabled() && a->isVisible()) ++alcancadas;
                }
                QVERIFY2(alcancadas <= 1, qPrintable(QStringLiteral("%1 modo %2 modulo %3").arg(t).arg(modo).arg(modulo)));
            }
        }
    }
}

void TesteComandos::atalhosPeloTeclado() {
    AmbienteDeTeste amb;
    PrincipalDeTeste p;
    p->show();
    p->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(p.janela.get()));
    // Mode 1: Ctrl+O opens the beam module (165), not the first workflow step.
    QTest::keyClick(p.janela.get(), Qt::Key_O, Qt::ControlModifier);
    QVERIFY(chamadas().contains("Capa.Carregar"));
    QCOMPARE(trelvanto::contexto().modulos.ModuloAtual, std::int16_t(0));
    QCOMPARE(p->ModoAtual(), 2);
    // Mode 2 of the beam module: Ctrl+O is step 170, Ctrl+E opens the selected beam (187).
    chamadas().clear();
    QTest::keyClick(p.janela.get(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(chamadasDe("Capa.UnificaBotoes"), QStringList{"Capa.UnificaBotoes(0,2)"});
    QVERIFY(p->acao(170)->isChecked());
    QTest::keyClick(p.janela.get(), Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(chamadasDe("Tramo.EditaViga"), QStringList{"Tramo.EditaViga"});
    QCOMPARE(chamadasDe("ExportarDesenho"), QStringList{});
    // Mode 3 (a beam open for design): Ctrl+S saves it.
    QCOMPARE(p->ModoAtual(), 3);
    QTest::keyClick(p.janela.get(), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(chamadasDe("Tramo.GravandoViga"), QStringList{"Tramo.GravandoViga(-1)"});
}

void TesteComandos::mascaraGuardada() {
    {
        // A stored skin (a style sheet) shows on the main window and on every window it loads.
        AmbienteDeTeste amb;
        const QString folha = QStringLiteral("QMdiArea { background: #204060; }");
        QFile f(amb.pasta() + QStringLiteral("Estilos/azul.qss"));
        QDir().mkpath(amb.pasta() + QStringLiteral("Estilos"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(folha.toUtf8());
        f.close();
        trelvanto::GravarConfiguracao("Mascara", "Caminho", amb.pasta() + QStringLiteral("Estilos"));
        trelvanto::GravarConfiguracao("Mascara", "IniFile", QStringLiteral("azul.qss"));
        PrincipalDeTeste p;
        QCOMPARE(p->styleSheet(), folha);
        Disparar(*p, cmd::ModuloSecao);
        QCOMPARE(p->JanelaCarregada(Janela::Direto)->widget()->styleSheet(), folha);
    }
    {
        // A skin that is not there is no error: the platform's look stays.
        AmbienteDeTeste amb;
        trelvanto::GravarConfiguracao("Mascara", "Caminho", amb.pasta() + QStringLiteral("Estilos/nada.qss"));
        PrincipalDeTeste p;
        QVERIFY(trelvanto::contexto().entrada.PrincipalCarregado);
        QVERIFY(p->styleSheet().isEmpty());
        QCOMPARE(amb.mensagens.mostradas.size(), size_t(0));
    }
}

void TesteComandos::ajudaDePassagemNaBarra() {
    // With our Prancheta skin, a command's hover help takes the place of "Pronto" and gives it
    // back: the two are never drawn on top of each other.
    AmbienteDeTeste amb;
    PrincipalDeTeste p;
    QVERIFY(p->mascara().Carregar(qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + QStringLiteral("/resources/Estilos/Prancheta"),
                                  QStringLiteral("Esquema1-Fonte1")));
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.janela.get()));
    QLabel* pronto = p->Painel(0);
    QVERIFY(pronto->isVisible());
    QStatusTipEvent dica(QStringLiteral("Inclui um novo registro"));
    QCoreApplication::sendEvent(p.janela.get(), &dica);
    QCOMPARE(p->statusBar()->currentMessage(), QStringLiteral("Inclui um novo registro"));
    QVERIFY(!pronto->isVisible());
    QStatusTipEvent fim{QString()};
    QCoreApplication::sendEvent(p.janela.get(), &fim);
    QVERIFY(pronto->isVisible());
    QCOMPARE(pronto->text(), LerIdioma("Messages", "146"));
}

void TesteComandos::capturaDaJanela() {
    AmbienteDeTeste amb;
    PrincipalDeTeste p;
    p->resize(1000, 640);
    p->show();
    QVERIFY(QTest::qWaitForWindowExposed(p.janela.get()));
    Disparar(*p, cmd::ModuloSecao);
    QCOMPARE(p->ModoAtual(), 2);
    QApplication::processEvents();
    const QPixmap quadro = p->grab();
    QVERIFY(!quadro.isNull());
    QCOMPARE(quadro.size(), p->size());
#ifdef TRELVANTO_ARTEFATOS
    QDir().mkpath(QStringLiteral(TRELVANTO_ARTEFATOS));
    const QString arquivo = QStringLiteral(TRELVANTO_ARTEFATOS "/principal.png");
    QVERIFY(quadro.save(arquivo));
    QVERIFY(QFileInfo(arquivo).size() > 0);
#endif
    // The beam module's pictures are taken by its own tests, with its real windows.
}

void TesteComandos::iconesDesenhados() {
    // Every command has a drawing of its own (the delete commands share one), painted sharp at
    // any size, and greyed when disabled. The sheet of all icons is kept as an artefact.
    const std::vector<int> ids = cmd::TodosOsComandos();
    const int lado = 32;
    QImage folha(lado * int(ids.size()), 2 * lado, QImage::Format_ARGB32);
    folha.fill(Qt::white);
    QPainter pintor(&folha);
    std::map<QByteArray, int> vistos;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const int id = ids[i];
        const QIcon icone = IconeComando(id);
        QVERIFY2(!icone.isNull(), qPrintable(QString::number(id)));
        for (int tamanho : {16, 24, 48}) {
            const QImage img = icone.pixmap(QSize(tamanho, tamanho)).toImage();
            QCOMPARE(img.size(), QSize(tamanho, tamanho));
            int opacos = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x) opacos += qAlpha(img.pixel(x, y)) > 128;
            QVERIFY2(opacos > tamanho * tamanho / 20, qPrintable(QString::number(id)));
        }
        const QImage img = icone.pixmap(QSize(lado, lado)).toImage();
        const QByteArray chave(reinterpret_cast<const char*>(img.constBits()), int(img.sizeInBytes()));
        const bool excluir = id == cmd::Excluir || id == cmd::ContextoCarga370 || id == cmd::ContextoCarga375 ||
                             id == cmd::ContextoCarga380;
        if (!excluir) {
            QVERIFY2(!vistos.count(chave), qPrintable(QStringLiteral("%1 draws like %2").arg(id).arg(vistos[chave])));
            vistos[chave] = id;
        }
        // Disabled: no colour left.
        const QImage cinza = icone.pixmap(QSize(lado, lado), QIcon::Disabled).toImage();
        for (int y = 0; y < cinza.height(); ++y)
            for (int x = 0; x < cinza.width(); ++x) {
                const QColor c = cinza.pixelColor(x, y);
                if (c.alpha() > 200) QVERIFY2(qAbs(c.red() - c.blue()) < 40, qPrintable(QString::number(id)));
            }
        pintor.drawImage(int(i) * lado, 0, img);
        pintor.drawImage(int(i) * lado, lado, cinza);
    }
    QVERIFY(IconeComando(cmd::PopupArquivo).isNull());
    pintor.end();
#ifdef TRELVANTO_ARTEFATOS
    QDir().mkpath(QStringLiteral(TRELVANTO_ARTEFATOS));
    QVERIFY(folha.save(QStringLiteral(TRELVANTO_ARTEFATOS "/icones.png")));
#endif
}

QTEST_MAIN(TesteComandos)
#include "comandos_test.moc"
