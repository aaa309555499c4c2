#include "shell/principal.h"

#include "foundation/ambiente.h"
#include "foundation/desenho/desenho.h"
#include "foundation/idioma.h"
#include "shell/banco_programa.h"
#include "shell/cad_programa.h"
#include "foundation/configuracao.h"
#include "shell/estado.h"
#include "shell/icones.h"
#include "shell/twips.h"

#include <QApplication>
#include <QGuiApplication>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

namespace trelvanto {

namespace {
Principal* g_principal = nullptr;

QString TextoMenu(const char* chave) {
    return (chave && *chave) ? LerIdioma(QStringLiteral("Menu"), QString::fromLatin1(chave)) : QString();
}
}  // namespace

Principal* principal() { return g_principal; }
Hospedeiro* hospedeiro() { return g_principal; }

QString NomeJanela(Janela j) {
    switch (j) {
    case Janela::Capa: return QStringLiteral("Capa");
    case Janela::Tramo: return QStringLiteral("Tramo");
    case Janela::Direto: return QStringLiteral("Direto");
    case Janela::Ferragem: return QStringLiteral("Ferragem");
    case Janela::Desenho: return QStringLiteral("Desenho");
    case Janela::SaidaTabela: return QStringLiteral("SaidaTabela");
    }
    return {};
}

namespace {
// Pane 2 of the status bar: as wide as the cursor's farthest coordinates in its own font, so that
// a skin's larger font finds the room it needs and no coordinate is fitted down or cut.
class PainelCoordenadas : public QLabel {
public:
    explicit PainelCoordenadas(QWidget* pai) : QLabel(pai) {
        setAlignment(Qt::AlignCenter);
        Medir();
    }

protected:
    void changeEvent(QEvent* e) override {
        QLabel::changeEvent(e);
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) Medir();
    }

private:
    void Medir() {
        const QString maior = QStringLiteral("X = -99999") + QLocale().decimalPoint() + QStringLiteral("99    Y = -99999") +
                              QLocale().decimalPoint() + QStringLiteral("99");
        setMinimumWidth(std::max(150, fontMetrics().horizontalAdvance(maior) + 2 * margin() + 12));
    }
};
}  // namespace

Principal::Principal(Modulos modulos, BancoPrograma& banco, CadPrograma& cad, QWidget* parent)
    : QMainWindow(parent), m_(std::move(modulos)), banco_(banco), cad_(cad), mascara_(this) {
    setObjectName(QStringLiteral("Principal"));
    setWindowTitle(QStringLiteral("Trelvanto"));
    area_ = new QMdiArea(this);
    area_->setObjectName(QStringLiteral("AreaCliente"));
    area_->setBackground(QGuiApplication::palette().brush(QPalette::Dark));
    setCentralWidget(area_);
    area_->viewport()->installEventFilter(this);
    // The toolbars follow the UI modes only; the user cannot switch them off.
    setContextMenuPolicy(Qt::NoContextMenu);
    g_principal = this;
}

Principal::~Principal() {
    // The module windows go first, while the main window and its actions still exist.
    for (auto it = janelas_.begin(); it != janelas_.end(); it = janelas_.begin()) Descarregar(it->first);
    DefinirBarraStatus(nullptr);
    DefinirBarraCursor(nullptr);
    if (g_principal == this) g_principal = nullptr;
}

bool Principal::Carregar(QString* erro) {
    if (carregado_) return true;
    ContextoShell& c = contexto();
    try {
        // Initialisation: Qt's own controls and dialog texts come with the application and
        // its translator, so nothing is left to set up here.
        DefinirRetangulo();
        DefinirPasta();
        cad_.TraduzirCad();
        c.modulos.EmInsercao = Falso;
        c.modulos.EmAlteracao = Falso;
        mascara_.Aplicar(this);
        ConstruirBarras();
        ConstruirStatus();
        // The apply options stored by the options dialog (13 until it first stores them).
        bool flagsOk = false;
        const int flags = LerConfiguracao(QStringLiteral("Mascara"), QStringLiteral("Flags")).trimmed().toInt(&flagsOk);
        mascara_.DefinirOpcoes(flagsOk ? flags : 13);
        mascara_.Carregar(LerConfiguracao(QStringLiteral("Mascara"), QStringLiteral("Caminho")),
                          LerConfiguracao(QStringLiteral("Mascara"), QStringLiteral("IniFile")));
        // The help file's name comes with the program folder (DefinirPasta above).
        if (QAction* a = acao(cmd::EditarViga)) a->setVisible(false);
        banco_.AbrirRecordsets();
        cad_.DefinirPadroes(ambiente().PastaApp);
        ModoBarras(1);
        carregado_ = true;
        c.entrada.PrincipalCarregado = true;
        return true;
    } catch (const std::exception& e) {
        if (erro) *erro = QString::fromUtf8(e.what());
    } catch (...) {
        if (erro) erro->clear();
    }
    return false;
}

void Principal::DefinirRetangulo() {
    const QScreen* tela = QGuiApplication::primaryScreen();
    const QRect g = tela ? tela->geometry() : QRect(0, 0, 1024, 768);
    auto ler = [](const char* chave, double padrao) {
        bool ok = false;
        const double v = LerConfiguracao(QStringLiteral("Posicao"), QString::fromLatin1(chave)).toDouble(&ok);
        return ok ? v : padrao;
    };
    const double esq = ler("MainLeft", 0);
    const double topo = ler("MainTop", 0);
    const double larg = ler("MainWidth", PixelsParaTwips(g.width(), tela));
    const double alt = ler("MainHeight", PixelsParaTwips(g.height(), tela));
    const QRect r(TwipsParaPixels(esq, tela), TwipsParaPixels(topo, tela), TwipsParaPixels(larg, tela),
                  TwipsParaPixels(alt, tela));
    // A rectangle stored on a screen that is gone would open the window out of sight.
    setGeometry(AjustarAsTelas(r));
}

// --- command bars -------------------------------------------------------------------

QAction* Principal::acao(int id) const {
    const auto it = acoes_.find(id);
    return it == acoes_.end() ? nullptr : it->second;
}

QToolBar* Principal::Barras(int indice) const {
    const auto it = barras_.find(indice);
    return it == barras_.end() ? nullptr : it->second;
}

QLabel* Principal::Painel(int indice) const {
    return (indice >= 0 && indice < 3) ? paineis_[indice] : nullptr;
}

QAction* Principal::CriarAcao(int id, const QString& legenda) {
    auto* a = new QAction(legenda, this);
    a->setObjectName(QStringLiteral("Acao%1").arg(id));
    a->setProperty("id", id);
    a->setCheckable(cmd::Marcavel(id));
    a->setIcon(IconeComando(id));
    // The action lives on the main window itself, so its shortcuts work whatever toolbar
    // or menu shows it.
    addAction(a);
    connect(a, &QAction::triggered, this, [this, id, a] { AoExecutar(id, a->text()); });
    acoes_[id] = a;
    return a;
}

QAction* Principal::AdicionarControle(QWidget* controles, cmd::Tipo tipo, int id, const QString& legenda,
                                      bool inicioGrupo, const QString& dica, const QString& descricao,
                                      int estilo, const QString& categoria) {
    if (!controles) return nullptr;
    QAction* sep = nullptr;
    if (inicioGrupo) {
        sep = new QAction(controles);
        sep->setSeparator(true);
        controles->addAction(sep);
    }
    QAction* controle = nullptr;
    if (tipo == cmd::Tipo::Popup) {
        auto* menu = new QMenu(legenda, controles);
        menu->setObjectName(QStringLiteral("Popup%1").arg(id));
        controle = menu->menuAction();
        controles->addAction(controle);
        // A popup's own action is the action of its id.
        acoes_[id] = controle;
    } else {
        QAction* mestre = acao(id);
        if (!mestre) mestre = CriarAcao(id, legenda);
        controle = new QAction(legenda, controles);
        controle->setCheckable(mestre->isCheckable());
        controle->setIcon(mestre->icon());
        // The group's separator belongs to the control: it hides with it.
        QPointer<QAction> separador(sep);
        auto seguir = [controle, mestre, separador] {
            controle->setEnabled(mestre->isEnabled());
            controle->setVisible(mestre->isVisible());
            if (separador) separador->setVisible(mestre->isVisible());
            if (controle->isCheckable()) {
                const QSignalBlocker b(controle);
                controle->setChecked(mestre->isChecked());
            }
        };
        seguir();
        connect(mestre, &QAction::changed, controle, seguir);
        // A checkable control has already toggled itself; the action toggles itself in its
        // trigger, and the dispatch then sees the new mark (it inverts nothing again).
        connect(controle, &QAction::triggered, mestre, [mestre, seguir] {
            mestre->trigger();
            seguir();
        });
        controles->addAction(controle);
    }
    controle->setProperty("id", id);
    controle->setProperty("legenda", legenda);
    controle->setProperty("inicioGrupo", inicioGrupo);
    controle->setStatusTip(descricao);
    controle->setToolTip(dica);
    controle->setProperty("dica", dica);
    controle->setProperty("estilo", estilo);
    controle->setProperty("categoria", categoria);
    return controle;
}

void Principal::ConstruirBarras() {
    const QFont tahoma(QStringLiteral("Tahoma"));
    auto adicionar = [this](QWidget* onde, const cmd::Controle& c) {
        const QString categoria = c.categoriaLiteral ? QString::fromLatin1(c.categoria) : TextoMenu(c.categoria);
        return AdicionarControle(onde, c.tipo, c.id, TextoMenu(c.legenda), c.inicioGrupo, TextoMenu(c.dica),
                                 TextoMenu(c.descricao), c.estilo, categoria);
    };

    QMenuBar* barraMenu = menuBar();
    barraMenu->setObjectName(QStringLiteral("BarraComando"));
    for (const cmd::Popup& p : cmd::TabelaMenus()) {
        QAction* popup = adicionar(barraMenu, p.popup);
        for (const cmd::Controle& item : p.itens) adicionar(popup->menu(), item);
    }

    const auto& tabela = cmd::TabelaBarras();
    for (int i = 1; i <= static_cast<int>(tabela.size()); ++i) {
        const QString nome = QStringLiteral("Barra(%1)").arg(i);
        auto* barra = new QToolBar(nome, this);
        barra->setObjectName(nome);
        barra->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        barra->setIconSize(QSize(16, 16));
        barra->setFloatable(false);
        barra->setMovable(false);
        addToolBar(Qt::TopToolBarArea, barra);
        for (const cmd::Controle& c : tabela[i - 1]) {
            QAction* controle = adicionar(barra, c);
            if (QWidget* botao = barra->widgetForAction(controle)) botao->installEventFilter(this);
        }
        barra->hide();
        barras_[i] = barra;
    }

    menuContexto_ = new QMenu(QStringLiteral("Context Menu"), this);
    menuContexto_->setObjectName(QStringLiteral("MenuContexto"));
    menuContexto_->setProperty("id", static_cast<int>(cmd::MenuContexto));
    for (const cmd::Controle& c : cmd::TabelaMenuContexto()) adicionar(menuContexto_, c);

    barraMenu->setFont(tahoma);
    for (auto& [i, b] : barras_) b->setFont(tahoma);
    menuContexto_->setFont(tahoma);

    for (const cmd::Atalho& a : cmd::TabelaAtalhos()) {
        QAction* mestre = acao(a.id);
        if (!mestre) continue;
        QList<QKeySequence> teclas = mestre->shortcuts();
        teclas.append(a.tecla);
        mestre->setShortcuts(teclas);
    }
    // The menu items show their key; the key itself stays on the action only.
    for (QAction* popup : barraMenu->actions()) {
        if (!popup->menu()) continue;
        for (QAction* item : popup->menu()->actions()) {
            const QAction* mestre = acao(item->property("id").toInt());
            if (!mestre || mestre == item || mestre->shortcuts().isEmpty()) continue;
            item->setText(item->property("legenda").toString() + u'\t' +
                          mestre->shortcuts().first().toString(QKeySequence::NativeText));
        }
    }
}

void Principal::ConstruirStatus() {
    QStatusBar* s = statusBar();
    s->setObjectName(QStringLiteral("Status"));
    s->setVisible(true);
    auto* p0 = new QLabel(LerIdioma(QStringLiteral("Messages"), QStringLiteral("146")), s);
    p0->setObjectName(QStringLiteral("Mensagens"));
    p0->setMinimumWidth(300);
    s->addWidget(p0, 1);
    auto* p1 = new QLabel(s);
    p1->setObjectName(QStringLiteral("Registros"));
    p1->setMinimumWidth(100);
    p1->setAlignment(Qt::AlignCenter);
    s->addPermanentWidget(p1);
    auto* p2 = new PainelCoordenadas(s);
    p2->setObjectName(QStringLiteral("Coordenadas"));
    p2->setAlignment(Qt::AlignCenter);
    s->addPermanentWidget(p2);
    // Caps Lock, Num Lock and Scroll Lock: Qt cannot tell their state on every platform,
    // so the panes stay empty.
    const struct { int id; const char* nome; } travas[] = {{59137, "CAPS"}, {59138, "NUM"}, {59139, "SCRL"}};
    for (const auto& t : travas) {
        auto* l = new QLabel(s);
        l->setObjectName(QString::fromLatin1(t.nome));
        l->setProperty("id", t.id);
        l->setMinimumWidth(36);
        s->addPermanentWidget(l);
    }
    // The hover help of a command is the bar's passing message, drawn where pane 0 stands:
    // pane 0 gives way while it shows, whatever a skin or a caption fitting did to the pane.
    connect(s, &QStatusBar::messageChanged, p0, [p0](const QString& m) { p0->setVisible(m.isEmpty()); });
    paineis_[0] = p0;
    paineis_[1] = p1;
    paineis_[2] = p2;
    DefinirBarraStatus(this);
    DefinirBarraCursor(this);  // pane 2: the CAD cursor's coordinates
}

void Principal::escrever(int painel, const QString& texto) {
    if (QLabel* l = Painel(painel)) l->setText(texto);
}

bool Principal::CliqueNaBarraRecemTrocada(QObject* objeto, QEvent* evento) const {
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: break;
    default: return false;
    }
    if (!barraTrocada_.isValid() || barraTrocada_.elapsed() >= QApplication::doubleClickInterval()) return false;
    // Gravar gives way to Fechar módulo and Novo to Cancelar under the same pointer: the second
    // click of a double click must not close the module or throw the new record away.
    auto* botao = qobject_cast<QToolButton*>(objeto);
    return botao && qobject_cast<QToolBar*>(botao->parentWidget());
}

int Principal::ModoAtual() const {
    for (int i = 1; i <= 4; ++i)
        if (const QToolBar* b = Barras(i); b && !b->isHidden()) return i;
    return 0;
}

void Principal::ModoBarras(int modo) {
    QToolBar* alvo = (modo >= 1 && modo <= 4) ? Barras(modo) : nullptr;
    if (!alvo || !alvo->isHidden()) return;
    for (int i = 1; i <= 4; ++i)
        if (QToolBar* b = Barras(i)) b->hide();
    alvo->show();
    barraTrocada_.start();

    auto habilitar = [this](std::initializer_list<int> ids, bool v) {
        for (int id : ids)
            if (QAction* a = acao(id)) a->setEnabled(v);
    };
    auto desmarcar = [this](std::initializer_list<int> ids) {
        for (int id : ids)
            if (QAction* a = acao(id)) a->setChecked(false);
    };
    using namespace cmd;
    const int modulo = contexto().modulos.ModuloAtual;
    switch (modo) {
    case 1:
        habilitar({FecharModulo}, false);
        desmarcar({Etapa0, Etapa1, Etapa2, Etapa4});
        habilitar({Gravar, Cancelar, Novo, Alterar, Excluir, Imprimir, Procurar}, false);
        habilitar({ModuloSecao, TabelaFerros, ModuloViga}, true);
        habilitar({Etapa0, Etapa1, Etapa2, Etapa4, Etapa3, ExportarDesenho}, false);
        break;
    case 2:
        habilitar({FecharModulo, Novo, Alterar, Excluir, EditarViga}, true);
        habilitar({ModuloSecao, TabelaFerros, ModuloViga, Gravar, Cancelar, Etapa0, Etapa1, Etapa2, Etapa4,
                   Etapa3, Imprimir, ExportarDesenho},
                  false);
        if (QAction* a = acao(Procurar)) {
            if (modulo == 2) {
                a->setVisible(false);  // the bar table has no search; its enabled flag stays
            } else {
                a->setVisible(true);
                a->setEnabled(true);
            }
        }
        if (modulo == 0) habilitar({Etapa0, Etapa1, Etapa2, Etapa4, Etapa3}, true);
        break;
    case 3:
        habilitar({FecharModulo, Novo, Alterar, Excluir, ModuloSecao, TabelaFerros, ModuloViga}, false);
        habilitar({Gravar, Cancelar}, true);
        habilitar({Procurar, EditarViga}, false);
        // Going back to the beam editor is offered only while the beam module owns the edit:
        // with a section or a bar-table row open it would drop that edit unsaved.
        habilitar({Etapa0}, modulo == 0 || modulo == 3);
        habilitar({Etapa1, Etapa2, Etapa4, Etapa3, Imprimir, ExportarDesenho}, false);
        break;
    case 4:
        habilitar({FecharModulo}, true);
        habilitar({Novo, Alterar, Excluir, ModuloSecao, TabelaFerros, ModuloViga}, false);
        habilitar({PopupEtapas}, true);
        habilitar({Gravar, Cancelar}, false);
        habilitar({Imprimir, Etapa0, Etapa1, Etapa2, Etapa4, Etapa3}, true);
        habilitar({Procurar, EditarViga}, false);
        break;
    }
}

// --- module windows -----------------------------------------------------------------

JanelaModulo* Principal::JanelaCarregada(Janela j) const {
    const auto it = janelas_.find(j);
    if (it == janelas_.end() || !it->second.widget) return nullptr;
    return it->second.modulo;
}

JanelaModulo* Principal::CarregarJanela(Janela j) {
    if (JanelaModulo* m = JanelaCarregada(j)) return m;
    janelas_.erase(j);  // a window deleted behind our back leaves a stale entry
    std::unique_ptr<JanelaModulo> novo;
    switch (j) {
    case Janela::Capa: if (m_.Capa) novo = m_.Capa(); break;
    case Janela::Tramo: if (m_.Tramo) novo = m_.Tramo(); break;
    case Janela::Direto: if (m_.Direto) novo = m_.Direto(); break;
    case Janela::Ferragem: if (m_.Ferragem) novo = m_.Ferragem(); break;
    case Janela::Desenho: if (m_.Desenho) novo = m_.Desenho(); break;
    case Janela::SaidaTabela: if (m_.SaidaTabela) novo = m_.SaidaTabela(); break;
    }
    if (!novo || !novo->widget()) return nullptr;
    Carregada c;
    c.modulo = novo.get();
    c.widget = novo->widget();
    c.widget->setObjectName(NomeJanela(j));
    if (dynamic_cast<QWidget*>(novo.get()) == c.widget.data())
        (void)novo.release();  // the widget is the window: deleting it deletes both
    else
        c.dono = std::move(novo);
    JanelaModulo* m = c.modulo;
    QWidget* w = c.widget;
    janelas_[j] = std::move(c);
    mascara_.Aplicar(w);
    m->AoCarregar();
    return JanelaCarregada(j);
}

void Principal::Mostrar(Janela j) {
    if (!CarregarJanela(j)) return;
    Carregada& c = janelas_[j];
    QWidget* w = c.widget;
    // A window that no other window hosts (the workflow panel hosts its step windows)
    // becomes a frameless sub-window of the client area.
    if (!w->parentWidget()) {
        const QSize tamanho = w->testAttribute(Qt::WA_Resized) ? w->size() : w->sizeHint();
        c.hospede = w;
        if (j == Janela::Direto || j == Janela::Ferragem || j == Janela::SaidaTabela) {
            // These windows keep their design size; in a smaller main window they scroll
            // inside a sub-window that fits the client area, so no part is out of reach.
            auto* rolagem = new QScrollArea;
            rolagem->setObjectName(NomeJanela(j) + QStringLiteral("Rolagem"));
            rolagem->setFrameShape(QFrame::NoFrame);
            rolagem->setWidgetResizable(false);
            w->resize(tamanho);
            rolagem->setWidget(w);
            c.hospede = rolagem;
        }
        c.sub = area_->addSubWindow(c.hospede, Qt::FramelessWindowHint);
        c.sub->setObjectName(NomeJanela(j));
        c.sub->setAttribute(Qt::WA_DeleteOnClose, false);
        c.sub->resize(tamanho);
    }
    w->show();
    if (c.sub && c.hospede && c.sub->widget() == c.hospede) {
        c.sub->show();
        area_->setActiveSubWindow(c.sub);
    }
    PosicionarJanelas();
}

void Principal::Esconder(Janela j) {
    const auto it = janelas_.find(j);
    if (it == janelas_.end() || !it->second.widget) return;
    Carregada& c = it->second;
    if (c.sub && c.hospede && c.sub->widget() == c.hospede)
        c.sub->hide();
    else
        c.widget->hide();
}

void Principal::Descarregar(Janela j) {
    const auto it = janelas_.find(j);
    if (it == janelas_.end()) return;
    Carregada c = std::move(it->second);
    janelas_.erase(it);
    if (j == Janela::Capa && c.widget)
        if (auto* p = dynamic_cast<PainelFluxo*>(c.modulo)) p->LiberarPainel();
    if (c.widget) {
        c.widget->close();
        delete c.widget.data();
    }
    c.dono.reset();
    if (c.sub) delete c.sub.data();
}

void Principal::FecharFormularios(const QString& exceto) {
    if (auto* p = dynamic_cast<PainelFluxo*>(JanelaCarregada(Janela::Capa))) p->LiberarPainel();
    std::vector<Janela> carregadas;
    for (const auto& [j, c] : janelas_) carregadas.push_back(j);
    for (Janela j : carregadas)
        if (NomeJanela(j) != exceto) Descarregar(j);
}

QSize Principal::AreaCliente() const { return area_->viewport()->size(); }

}  // namespace trelvanto
