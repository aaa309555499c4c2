// The program as a person runs it, on a screen 1366 pixels wide, in every colour scheme of every
// skin and in a system style: the skin is in the settings when the program starts, and every
// window and dialog is opened by its command, the way the program opens it (the skin is never
// applied to a dialog by the test). On each, every text is measured on the rendered window
// against its own background (4.5:1; a disabled command 3:1 and reading as disabled), every
// caption is whole and in the window's font, the dialogs wear the main window's font size, and
// every page fits the screen's width. Pictures of each are kept under build/artefatos/programa/.
#include "legendas.h"

#include "escritorio.h"

#include "beam/capa.h"
#include "beam/tramo.h"
#include "beam/troca_bitola.h"
#include "foundation/ambiente.h"
#include "foundation/configuracao.h"
#include "foundation/desenho/desenho.h"
#include "foundation/mensagens.h"
#include "platform/cad/qt/cad_qt.h"
#include "platform/cad/qt/cadview.h"
#include "platform/db/db.h"
#include "shell/comandos.h"
#include "shell/entrada.h"
#include "shell/estado.h"
#include "shell/estilos.h"
#include "shell/instancia.h"
#include "shell/principal.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

#include <functional>
#include <memory>

using namespace trelvanto;

namespace {

QString Fonte() { return qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + QStringLiteral("/resources"); }

// One way the program can look: a skin folder of Estilos/ (or a system style, or none), the
// entry of a scheme and size, and the language.
struct Aparencia {
    QString caminho;  // "" no skin, "estilo:Fusion", or a folder name of Estilos/
    QString ini;
    bool ingles = false;
};

// The program started in a folder of its own: the program's resources, an office's database
// (works with beams that carry point loads, and section designs), settings that hold the skin,
// the main window on the whole screen, and message boxes answered by a stand-in.
class ProgramaAberto {
public:
    explicit ProgramaAberto(const Aparencia& a, int n) {
        pasta_ = dir_.path() + QStringLiteral("/app/");
        teste::CopiarArvore(Fonte(), pasta_);
        if (a.ingles) {
            QFile::remove(pasta_ + QStringLiteral("Default.lng"));
            QFile::copy(pasta_ + QStringLiteral("Language/English.lng"), pasta_ + QStringLiteral("Default.lng"));
        }
        QDir().mkpath(pasta_ + QStringLiteral("Dados"));
        const std::string banco = (pasta_ + QStringLiteral("Dados/Vedad.mdb")).toStdString();
        escritorio::Gerar(banco, escritorio::Tamanho{3, 9, 3}, 17);
        {
            // Two point loads on every beam, besides its own loads: the beam page shows their
            // rows with the distances' captions.
            db::Database d = db::DBEngine::OpenDatabase(banco);
            d.Execute("UPDATE Viga SET CargaPontual0 = 25, DistanciaEsq = 120, IndexPontual0 = NumeroCargas + 1, "
                      "CargaPontual1 = 30, DistanciaDir = 90, IndexPontual1 = NumeroCargas + 2, NumeroCargas = NumeroCargas + 2");
            d.Close();
        }
        qputenv("TRELVANTO_APP_DIR", pasta_.toLocal8Bit());
        DefinirPasta();
        DefinirArquivoConfiguracao(dir_.path() + QStringLiteral("/Trelvanto.ini"));
        const QString caminho = a.caminho.isEmpty() || a.caminho.startsWith(PrefixoEstiloSistema)
                                    ? a.caminho
                                    : pasta_ + QStringLiteral("Estilos/") + a.caminho;
        GravarConfiguracoes(QStringLiteral("Mascara"), {{QStringLiteral("Caminho"), caminho},
                                                        {QStringLiteral("IniFile"), a.ini},
                                                        {QStringLiteral("Flags"), QStringLiteral("15")},
                                                        {QStringLiteral("Local"), a.caminho.startsWith(PrefixoEstiloSistema) ? QStringLiteral("False") : QStringLiteral("True")}});
        GravarConfiguracoes(QStringLiteral("Usuario"), {{QStringLiteral("DicaSetada"), QStringLiteral("0")},
                                                        {QStringLiteral("Atualizacao"), QStringLiteral("False")},
                                                        {QStringLiteral("SomNoPrograma"), QStringLiteral("False")}});
        const QRect tela = QGuiApplication::primaryScreen()->geometry();
        GravarConfiguracoes(QStringLiteral("Posicao"), {{QStringLiteral("MainLeft"), QStringLiteral("0")},
                                                        {QStringLiteral("MainTop"), QStringLiteral("0")},
                                                        {QStringLiteral("MainWidth"), QString::number(tela.width() * 15)},
                                                        {QStringLiteral("MainHeight"), QString::number(tela.height() * 15)}});
        DefinirMensagens(&caixas);
        contexto() = ContextoShell{};
        desenho() = EstadoDesenho{};
        PecasPrograma pecas = PecasDoPrograma(ModulosDoPrograma());
        pecas.instancia = std::make_unique<InstanciaDoPrograma>(
            QStringLiteral("TrelvantoTelas-%1-%2").arg(QCoreApplication::applicationPid()).arg(n));
        pecas.espera = [](double) {};
        programa_ = std::make_unique<Programa>(std::move(pecas));
    }
    ~ProgramaAberto() {
        if (programa_ && programa_->JanelaPrincipal()) Comando(cmd::Sair);
        programa_.reset();
        DefinirArquivoConfiguracao({});
        DefinirMensagens(nullptr);
    }
    bool Iniciar() {
        const bool ok = programa_->Iniciar() == -1;
        QApplication::processEvents();
        return ok && Principal();
    }
    trelvanto::Principal* Principal() const { return programa_->JanelaPrincipal(); }
    void Comando(int id) {
        programa_->JanelaPrincipal()->AoExecutar(id);
        QApplication::processEvents();
    }
    QWidget* Janela(trelvanto::Janela j) const {
        JanelaModulo* m = Principal()->JanelaCarregada(j);
        return m ? m->widget() : nullptr;
    }
    MensagensDeTeste caixas;

private:
    QTemporaryDir dir_;
    QString pasta_;
    std::unique_ptr<Programa> programa_;
};

// Runs `abrir`, which shows a modal dialog and returns when it closes; while it is open,
// `ver` looks at it, then the dialog is closed (Escape's way: rejected). False when no dialog
// came up.
bool ComDialogo(const std::function<void()>& abrir, const std::function<void(QWidget*)>& ver) {
    bool visto = false;
    QTimer relogio;
    relogio.setInterval(20);
    int voltas = 0;
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        QWidget* d = QApplication::activeModalWidget();
        if (!d || !d->isVisible()) {
            if (++voltas > 250) relogio.stop();
            return;
        }
        relogio.stop();
        QTest::qWaitForWindowExposed(d);
        QApplication::processEvents();
        ver(d);
        visto = true;
        if (auto* q = qobject_cast<QDialog*>(d)) q->reject();
        else d->close();
    });
    relogio.start();
    abrir();
    relogio.stop();
    return visto;
}

int PixelsDaFonte(const QWidget* w) { return QFontInfo(w->font()).pixelSize(); }

}  // namespace

class ProgramaTeste : public QObject {
    Q_OBJECT
    QStringList erros_;
    QString linha_;
    int n_ = 0;

    // Every check of one window as it stands, its errors tagged with `onde`; its picture kept.
    // A box with a typography of its own (the about box's contacts in their design size) is not
    // held to its window's font: only none of its captions may have been fitted down.
    void Olhar(QWidget* janela, const QString& onde, bool fonteDaJanela = true) {
        if (!janela) {
            erros_ << onde + QStringLiteral(": not shown");
            return;
        }
        QApplication::processEvents();
        for (const QString& e : teste::LegendasCortadas(janela)) erros_ << onde + QStringLiteral(": ") + e;
        if (fonteDaJanela)
            for (const QString& e : teste::LegendasEncolhidas(janela)) erros_ << onde + QStringLiteral(": ") + e;
        else
            for (const QWidget* w : janela->findChildren<QWidget*>())
                if (w->isVisible() && w->property("legendaAjustada").toBool())
                    erros_ << QStringLiteral("%1: %2 fitted down").arg(onde, w->objectName());
        for (const QString& e : teste::TextosIlegiveis(janela)) erros_ << onde + QStringLiteral(": ") + e;
        janela->grab().save(QStringLiteral(TRELVANTO_ARTEFATOS "/programa/") + teste::Arquivo(linha_ + u'_' + onde) +
                            QStringLiteral(".png"));
    }
    // A dialog wears the main window's skin: its font size and its colours. Without a size of
    // the skin's, a dialog keeps its own design font.
    bool tamanhoDaMascara_ = false;
    void NaFonteDaPrincipal(const QWidget* d, const QWidget* principal, const QString& onde) {
        if (tamanhoDaMascara_ && PixelsDaFonte(d) != PixelsDaFonte(principal))
            erros_ << QStringLiteral("%1: %2 px beside the main window's %3 px").arg(onde).arg(PixelsDaFonte(d)).arg(PixelsDaFonte(principal));
    }
    // Nothing of a page lies past the screen's right edge: no horizontal scroll bar.
    void SemRolarDeLado(QWidget* principal, const QString& onde) {
        for (const QAbstractScrollArea* r : principal->findChildren<QAbstractScrollArea*>())
            // The report's page preview is a document shown at the zoom the user picks.
            if (r->isVisible() && r->horizontalScrollBar()->isVisible() && !qobject_cast<const QMdiArea*>(r) &&
                r->objectName() != QLatin1String("Folha"))
                erros_ << QStringLiteral("%1: %2 scrolls sideways").arg(onde, r->objectName().isEmpty() ? QString::fromLatin1(r->metaObject()->className()) : r->objectName());
    }

    // The menus of the bar, open one by one: every item readable, the disabled ones read as
    // disabled, in the main window's font.
    void Menus(QWidget* principal, const QString& onde) {
        auto* barra = principal->findChild<QMenuBar*>();
        if (!barra) return;
        for (QAction* popup : barra->actions()) {
            QMenu* m = popup->menu();
            if (!m) continue;
            m->popup(principal->mapToGlobal(QPoint(10, 10)));
            QTest::qWaitForWindowExposed(m);
            QApplication::processEvents();
            const QImage imagem = m->grab().toImage();
            QList<teste::TextoDesenhado> textos;
            for (QAction* a : m->actions()) {
                if (a->isSeparator() || !a->isVisible() || a->text().isEmpty()) continue;
                // The item's text, right of the room its icon and check take.
                const QRect r = m->actionGeometry(a).adjusted(28, 2, -4, -2);
                // A menu item's colours come from the style's rules for its items, which the
                // menu's palette does not tell: the ink is the drawn one (the text is large).
                textos.append({QStringLiteral("menu %1 \"%2\"").arg(popup->text(), a->text()), r, a->isEnabled(), false,
                               m->palette().color(QPalette::Active, QPalette::WindowText), QColor()});
            }
            for (const QString& e : teste::TextosIlegiveis(imagem, textos)) erros_ << onde + QStringLiteral(": ") + e;
            NaFonteDaPrincipal(m, principal, onde + QStringLiteral(" menu ") + popup->text());
            imagem.save(QStringLiteral(TRELVANTO_ARTEFATOS "/programa/") + teste::Arquivo(linha_ + u'_' + onde + QStringLiteral("_menu_") + popup->text()) +
                        QStringLiteral(".png"));
            m->hide();
            QApplication::processEvents();
        }
    }

    // A command's tip, as the pointer resting on its toolbar button shows it.
    void Dica(QWidget* principal, const QString& onde) {
        QToolButton* botao = nullptr;
        for (QToolBar* b : principal->findChildren<QToolBar*>())
            if (b->isVisible())
                for (QToolButton* t : b->findChildren<QToolButton*>())
                    if (t->isVisible() && !t->toolTip().isEmpty()) botao = botao ? botao : t;
        if (!botao) return;
        QToolTip::showText(botao->mapToGlobal(QPoint(4, botao->height())), botao->toolTip(), botao);
        QApplication::processEvents();
        QWidget* dica = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible()) dica = w;
        if (!dica) {
            erros_ << onde + QStringLiteral(": no tip shown");
            return;
        }
        NaFonteDaPrincipal(dica, principal, onde + QStringLiteral(" tip"));
        const QImage imagem = dica->grab().toImage();
        const QList<teste::TextoDesenhado> t{{QStringLiteral("tip"), dica->rect().adjusted(2, 2, -2, -2), true, false,
                                              dica->palette().color(QPalette::Active, QPalette::ToolTipText), QColor()}};
        for (const QString& e : teste::TextosIlegiveis(imagem, t)) erros_ << onde + QStringLiteral(": ") + e;
        QToolTip::hideText();
        QApplication::processEvents();
    }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        QDir().mkpath(QStringLiteral(TRELVANTO_ARTEFATOS "/programa"));
        // The screen this test is about.
        QCOMPARE(QGuiApplication::primaryScreen()->geometry().width(), 1366);
    }

    void comoOUsuarioVe_data() {
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<QString>("ini");
        QTest::addColumn<bool>("ingles");
        // TRELVANTO_MASCARA picks one skin of Estilos/ (a CTest entry each), "Fusion" the system
        // style, "nenhuma" no skin; by hand, all of them. Every colour scheme at the largest
        // font size in Portuguese, the first scheme in English too; the system style at each
        // of its sizes.
        const QString escolhida = qEnvironmentVariable("TRELVANTO_MASCARA");
        for (const MascaraDisponivel& m : ListarMascaras(Fonte() + QStringLiteral("/Estilos"), false)) {
            const QString pasta = QDir(m.Caminho).dirName();
            if (!escolhida.isEmpty() && escolhida != pasta) continue;
            const QString maior = m.Entradas.back().Fonte;
            for (const EntradaMascara& e : m.Entradas) {
                if (e.Fonte != maior) continue;
                QTest::newRow(qPrintable(QStringLiteral("%1 %2 pt").arg(pasta, e.Ini))) << pasta << e.Ini << false;
                if (e.Esquema == m.Entradas.front().Esquema)
                    QTest::newRow(qPrintable(QStringLiteral("%1 %2 en").arg(pasta, e.Ini))) << pasta << e.Ini << true;
            }
        }
        if (escolhida.isEmpty() || escolhida == QLatin1String("Fusion")) {
            for (const char* ini : {"Padrao", "Grande", "MuitoGrande"})
                QTest::newRow(qPrintable(QStringLiteral("Fusion %1 pt").arg(QLatin1String(ini))))
                    << QStringLiteral("estilo:Fusion") << QString::fromLatin1(ini) << false;
            QTest::newRow("Fusion MuitoGrande en") << QStringLiteral("estilo:Fusion") << QStringLiteral("MuitoGrande") << true;
        }
        if (escolhida.isEmpty() || escolhida == QLatin1String("nenhuma")) {
            QTest::newRow("nenhuma pt") << QString() << QString() << false;
            QTest::newRow("nenhuma en") << QString() << QString() << true;
        }
    }

    void comoOUsuarioVe() {
        QFETCH(QString, caminho);
        QFETCH(QString, ini);
        QFETCH(bool, ingles);
        erros_.clear();
        linha_ = QString::fromLatin1(QTest::currentDataTag());
        tamanhoDaMascara_ = !caminho.isEmpty() && ini != QLatin1String("Padrao");
        ProgramaAberto p({caminho, ini, ingles}, n_++);
        QVERIFY(p.Iniciar());
        QWidget* principal = p.Principal();
        QVERIFY(QTest::qWaitForWindowExposed(principal));

        // The main window: its bars, its menus with their disabled items (nothing open: Save,
        // Cancel, Export and Print are off), a command's tip.
        Olhar(principal, QStringLiteral("principal"));
        Menus(principal, QStringLiteral("principal"));
        Dica(principal, QStringLiteral("principal"));

        // The tip of the day, every tip of it, and a message box right after it closed.
        QVERIFY(ComDialogo([&] { p.Comando(cmd::DicaDoDia); }, [&](QWidget* d) {
            NaFonteDaPrincipal(d, principal, QStringLiteral("dica"));
            auto* proxima = d->findChild<QPushButton*>(QStringLiteral("Comando(1)"));
            for (int i = 0; i < 12 && proxima; ++i) {
                Olhar(d, QStringLiteral("dica %1").arg(i + 1));
                proxima->click();
            }
        }));
        DefinirMensagens(nullptr);  // the program's own boxes
        QVERIFY(ComDialogo([&] { MostrarMensagem(QStringLiteral("O relatório foi gravado."), QStringLiteral("Relatório"), Botoes::Ok, Icone::Informacao); },
                           [&](QWidget* d) {
                               if (d->window()->parentWidget() != principal)
                                   erros_ << QStringLiteral("message box: its window is not the main window");
                               NaFonteDaPrincipal(d, principal, QStringLiteral("caixa"));
                               Olhar(d, QStringLiteral("caixa"));
                           }));
        DefinirMensagens(&p.caixas);

        // The about box and the options dialog, on both its pages.
        QVERIFY(ComDialogo([&] { p.Comando(cmd::SobrePrograma); }, [&](QWidget* d) { Olhar(d, QStringLiteral("sobre"), false); }));
        QVERIFY(ComDialogo([&] { p.Comando(cmd::Opcoes); }, [&](QWidget* d) {
            NaFonteDaPrincipal(d, principal, QStringLiteral("opcoes"));
            auto* abas = d->findChild<QTabWidget*>();
            for (int k = 0; abas && k < abas->count(); ++k) {
                abas->setCurrentIndex(k);
                Olhar(d, QStringLiteral("opcoes %1").arg(k));
            }
        }));

        // The bar table.
        p.Comando(cmd::TabelaFerros);
        Olhar(principal, QStringLiteral("ferros"));
        SemRolarDeLado(principal, QStringLiteral("ferros"));
        p.Comando(cmd::FecharModulo);

        // The section form, each page, its search and its print dialog; the Modules items are
        // off while it is open.
        p.Comando(cmd::ModuloSecao);
        if (auto* abas = p.Janela(trelvanto::Janela::Direto) ? p.Janela(trelvanto::Janela::Direto)->findChild<QTabWidget*>() : nullptr)
            for (int k = 0; k < abas->count(); ++k) {
                abas->setCurrentIndex(k);
                Olhar(principal, QStringLiteral("secao %1").arg(k));
                SemRolarDeLado(principal, QStringLiteral("secao %1").arg(k));
            }
        Menus(principal, QStringLiteral("secao"));
        QVERIFY(ComDialogo([&] { p.Comando(cmd::Procurar); }, [&](QWidget* d) {
            NaFonteDaPrincipal(d, principal, QStringLiteral("procurar"));
            Olhar(d, QStringLiteral("procurar"));
        }));
        p.Comando(cmd::FecharModulo);

        // The beam module: the workflow panel with the editor's six pages, the element
        // elevation with its print dialog and print preview, the bar-diameter dialog as a click
        // on a bar opens it, and the results table.
        p.Comando(cmd::ModuloViga);
        auto* tramo = dynamic_cast<Tramo*>(p.Janela(trelvanto::Janela::Tramo));
        QVERIFY(tramo);
        for (int k = 0; k < tramo->Pasta->count(); ++k) {
            tramo->Pasta->setCurrentIndex(k);
            Olhar(principal, QStringLiteral("viga %1").arg(k));
            SemRolarDeLado(principal, QStringLiteral("viga %1").arg(k));
        }
        tramo->Pasta->setCurrentIndex(0);
        // The steps as the workflow panel's buttons take them.
        auto* capa = dynamic_cast<Capa*>(p.Janela(trelvanto::Janela::Capa));
        QVERIFY(capa);
        const auto etapa = [&](int i) {
            capa->Botao[i]->click();
            QApplication::processEvents();
        };
        etapa(1);
        QVERIFY2(desenho().CadDesenho != 0, "the element elevation is not drawn");
        // The cursor over the drawing at its farthest coordinates: the status bar's pane shows
        // them whole in the skin's font; off the drawing, it shows none.
        AoMoverMouse(desenho(), desenho().CadDesenho, 0, 0, 0, 0, -99999.99, -99999.99, 0);
        auto* principalJanela = static_cast<trelvanto::Principal*>(principal);
        QVERIFY(!principalJanela->Painel(2)->text().isEmpty());
        // The skin applied again while they show (as the options dialog does on every change).
        principalJanela->mascara().Carregar(principalJanela->mascara().Caminho(), principalJanela->mascara().Ini());
        Olhar(principal, QStringLiteral("elevacao"));
        QEvent saida(QEvent::Leave);
        QCoreApplication::sendEvent(CadWndView(desenho().JanelaDesenho), &saida);
        QVERIFY(principalJanela->Painel(2)->text().isEmpty());
        QVERIFY(ComDialogo([&] { p.Comando(cmd::Imprimir); }, [&](QWidget* d) {
            NaFonteDaPrincipal(d, principal, QStringLiteral("imprimir folha"));
            Olhar(d, QStringLiteral("imprimir folha"));
        }));
        QVERIFY(ComDialogo([&] { capa->BotaoCad[4]->click(); }, [&](QWidget* d) {
            // Every command of the preview's toolbar on show, Print the last one, none folded
            // behind the toolbar's overflow.
            auto* barra = d->findChild<QToolBar*>();
            QVERIFY(barra);
            for (QToolButton* b : barra->findChildren<QToolButton*>())
                if (b->objectName() == QLatin1String("qt_toolbar_ext_button") && b->isVisible())
                    erros_ << QStringLiteral("print preview: its toolbar folds commands away");
            Olhar(d, QStringLiteral("visualizar"));
        }));
        PedidoBitola pedido;
        pedido.Titulo = LerIdioma(QStringLiteral("Forms"), QStringLiteral("092"));
        pedido.Descricao = LerIdioma(QStringLiteral("Forms"), QStringLiteral("094"));
        pedido.Atual = 10;
        pedido.Bitolas = {5, 6.3, 8, 10, 12.5};
        QVERIFY(ComDialogo([&] { MostrarMudaBitola(pedido); }, [&](QWidget* d) {
            NaFonteDaPrincipal(d, principal, QStringLiteral("bitola"));
            Olhar(d, QStringLiteral("bitola"));
        }));
        etapa(3);
        QVERIFY2(p.Janela(trelvanto::Janela::SaidaTabela), "the results table is not shown");
        Olhar(principal, QStringLiteral("resultados"));
        SemRolarDeLado(principal, QStringLiteral("resultados"));
        Menus(principal, QStringLiteral("resultados"));
        p.Comando(cmd::FecharModulo);

        QVERIFY2(erros_.isEmpty(), qPrintable(erros_.join(u'\n')));
    }
};

QTEST_MAIN(ProgramaTeste)
#include "programa_test.moc"
