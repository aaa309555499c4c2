#include "beam/tramo.h"

#include "drawings/diagramas_esforcos.h"
#include "foundation/desenho/desenho.h"

#include "foundation/ambiente.h"
#include "foundation/banco/banco.h"
#include "foundation/legendas.h"
#include "foundation/imagens/ftpicture.h"
#include "foundation/mensagens.h"
#include "foundation/numeros.h"
#include "platform/cad/qt/cad_qt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTabBar>
#include <QStyle>
#include <QGuiApplication>
#include <cmath>

namespace trelvanto {

namespace {
// The window's design sizes (twips).
constexpr double kPastaL = 11175, kPastaA = 8415, kMovimentoA = 300;
constexpr double kJanelaL = 16020, kJanelaA = 11070;

// Room the pages need under their tabs: the groups stand at 60 twips and end at 7960.
constexpr double kPaginaA = 7990;

// Runs `f` whenever the watched widget changes size.
class AoRedimensionar : public QObject {
public:
    AoRedimensionar(QObject* pai, std::function<void()> f) : QObject(pai), f_(std::move(f)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize) f_();
        return false;
    }

private:
    std::function<void()> f_;
};

double TwipsDaTela(const QWidget* w) {
    const QScreen* tela = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    const double dpi = tela ? tela->logicalDotsPerInchX() : 96.0;
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}
}  // namespace

const char* const MascarasTramo[12] = {
    "1000010000111", "1100011100111", "1100011100111", "1111111100110", "1110011000110", "1110011100110",
    "1100011100110", "1110011111110", "1100010000111", "1110011100110", "1110011000110", "1100000000001",
};

Tramo::Tramo(ServicosTramo servicos, QWidget* pai)
    : QWidget(pai),
      servicos_(std::move(servicos)),
      cena_(servicos_.TwipsPorPixel > 0 ? servicos_.TwipsPorPixel : TwipsDaTela(nullptr)) {
    setObjectName(QStringLiteral("Tramo"));
    setWindowTitle(QStringLiteral("Tramo"));
    setAutoFillBackground(true);
    doc_.LigarResultados(servicos_.EsforcosCalculados, servicos_.VigaDimensionada);

    Pasta = new QTabWidget(this);
    Pasta->setObjectName(QStringLiteral("Pasta"));
    for (int k = 0; k < 6; ++k) {
        TabFundo[k] = new QWidget;
        TabFundo[k]->setObjectName(QStringLiteral("TabFundo(%1)").arg(k));
        Pasta->addTab(TabFundo[k], QString());
    }
    Colocar(Pasta, 0, 0, kPastaL, kPastaA);
    const char* nomesMovimento[4] = {"|<", "<", ">", ">|"};
    for (int i = 0; i < 4; ++i) {
        Movimento[i] = new QPushButton(QLatin1String(nomesMovimento[i]), this);
        Movimento[i]->setObjectName(QStringLiteral("Movimento(%1)").arg(i));
        Movimento[i]->setFixedHeight(Pixels(kMovimentoA));
    }
    MontarPaginaObras(TabFundo[0]);
    MontarPaginaViga(TabFundo[1]);
    MontarPaginaApoios(TabFundo[2]);
    MontarPaginaSecao(TabFundo[3]);
    MontarPaginaMateriais(TabFundo[4]);
    MontarPaginaDiagramas(TabFundo[5]);
    for (QGroupBox* g : Grupo) {
        g->setMouseTracking(true);
        g->installEventFilter(this);
    }
    resize(Pixels(kJanelaL), Pixels(kJanelaA));
    Pasta->tabBar()->installEventFilter(new AoRedimensionar(this, [this] { AjustarPasta(); }));

    connect(Pasta, &QTabWidget::currentChanged, this, [this](int pagina) {
        // The diagrams page shows the forces of the inputs on show: computed once per change.
        // A beam the analysis refuses leaves the page empty and the user is told why (the
        // page stays: the diagrams are what was asked for).
        if (pagina != 5 || ComoBool(doc_.EsforcosCalculados())) return;
        CalculoEsforcos();
        if (codigoViga_ != 0 && !ComoBool(doc_.EsforcosCalculados()))
            if (const auto f = ExplicarEsforcos(doc_.viga(), doc_.Esforcos())) Relatar(*f, false);
    });
    connect(&doc_, &DocumentoViga::mudou, this, [this] {
        if (!lendoDados_ && JanelaDiagramas) CadPurge(CadDiagramas, 0);
    });
}

Tramo::~Tramo() {
    // The controls outlive this class's members: QWidget deletes them after they are gone,
    // and a box losing the focus on the way out would still reach a handler here. Cut every
    // link from the controls back to this window first.
    for (QObject* o : findChildren<QObject*>()) {
        o->disconnect(this);
        o->removeEventFilter(this);
    }
    DescartarDesenhos();
    DesligarObras();
}

int Tramo::Pixels(double twips) const { return static_cast<int>(std::lround(twips * escala_ / cena_.TwipsPorPixel())); }

void Tramo::Colocar(QWidget* w, double x, double y, double largura, double altura) const {
    // The design place is kept: a larger font places the control again, larger.
    ColocarTwips(w, QRectF(x, y, largura, altura), cena_.TwipsPorPixel(), escala_);
}

void Tramo::Escalar() {
    // The pages grow with their font as the section form's do: every control at its design
    // place and size times the font's growth, the pictures with them, and the window as large
    // as its tab control (the panel that hosts it gives it that room).
    const double e = EscalaDaFonte(this);
    if (std::abs(e - escala_) < 0.005) return;
    escala_ = e;
    ReposicionarTwips(this, cena_.TwipsPorPixel(), escala_);
    for (FTPicture* f : findChildren<FTPicture*>()) f->setZoom(escala_);
    // The span's picture is drawn for its design size.
    VaoViga->setScaledContents(escala_ != 1.0);
    for (QPushButton* m : Movimento) m->setFixedHeight(Pixels(kMovimentoA));
    // The loads' rows and pictures stand where the beam's scene puts them, in the new size.
    if (carregado_) MostrarCargas();
    Posicionar();
}

void Tramo::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    // A skin's font reaches the window once it is built (the pages exist).
    if ((e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) && Movimento[3] && FrameDesenho) AjustarPasta();
}

// Loading: everything the window needs before it is first shown, in the order the
// controls depend on each other (captions before the shape list, strips before pictures).
void Tramo::AoCarregar() {
    if (carregado_) return;
    carregado_ = true;
    Traduzindo();
    imagens_.Carregar(Caminho(Pasta::Imagens));
    for (FTPicture* p : {PilarE, PilarD, ConSimEsq, ConSimDir}) p->setMaskColor(0xFF00FF);
    PilarE->setPicture(imagens_.Celula(ImagensTramo::ApoioE, 0));
    PilarD->setPicture(imagens_.Celula(ImagensTramo::ApoioD, 0));
    Parede->setPicture(imagens_.Celula(ImagensTramo::Fechamento, 0));
    ImagemSecao->setPicture(imagens_.Celula(ImagensTramo::FiguraSecao, 0));
    ConsoleEsquerdo->setPicture(imagens_.Celula(ImagensTramo::ConsEsq, 0));
    ConsoleDireito->setPicture(imagens_.Celula(ImagensTramo::ConsDir, 0));
    VigaEsquerda->setPicture(imagens_.Celula(ImagensTramo::VigaEsq, 0));
    VigaDireita->setPicture(imagens_.Celula(ImagensTramo::VigaDir, 0));
    ConSimEsq->setPicture(imagens_.Celula(ImagensTramo::DepEsq, 0));
    ConSimDir->setPicture(imagens_.Celula(ImagensTramo::DepDir, 0));
    for (FTPicture* p : {PilarE, PilarD, ConSimEsq, ConSimDir, Parede, Laje[0], Laje[1]})
        p->resize(std::max(1, p->PictureWidth()), std::max(1, p->PictureHeight()));
    LerBitolas();

    // Shape chooser: twelve entries in shape order, each with its mask.
    RolaImagem->setRange(0, 11);
    ComboImagem->clear();
    {
        const QSignalBlocker b(ComboImagem);
        for (int k = 0; k < 12; ++k) ComboImagem->addItem(nomesSecao_.value(k), QLatin1String(MascarasTramo[k]));
    }
    tipoAnterior_ = 0;
    passoImagem_ = 1;
    SelecaoSecao(0);

    CriarDesenhos();
    MostrarDocumento();
    MostrarMateriais();
    Pasta->setCurrentIndex(0);
    // The works last: the remembered work with its beams, the remembered beam loaded.
    CarregarObras();
}

void Tramo::LerBitolas() {
    tabelaBitolas_.assign(1, LinhaBitola{});
    Lista[0]->clear();
    Lista[1]->clear();
    for (QComboBox* c : Combo) c->clear();
    if (!servicos_.Ferragem) return;
    for (const LinhaBitola& l : servicos_.Ferragem()) {
        const QString texto = TextoNumero(l.Bitola);
        Lista[0]->addItem(texto);
        for (QComboBox* c : Combo) c->addItem(texto);
        tabelaBitolas_.push_back({l.Bitola, l.Peso, 0.0});
    }
}

namespace {
// The engine's colours are shared by every drawing of the run, and the main window's defaults
// leave the background black: the two panes set theirs before anything is painted, black lines
// (colour 7) on the white of their host pictures, and keep them when the window is resized.
void CoresDosPaineis() {
    CadSetColor(0, 255 + 255 * 256 + 255 * 65536);
    CadSetColor(7, 0);
}
}  // namespace

void Tramo::CriarDesenhos() {
    CoresDosPaineis();
    CadSetShowCross(0);
    CadDiagramas = CadCreate();
    JanelaDiagramas = CadWndCreate(CadDiagramas, FrameDesenho, 3, 0, 0, FrameDesenho->width(), FrameDesenho->height());
    CadSecao = CadCreate();
    JanelaSecao = CadWndCreate(CadSecao, Visual, 3, 0, 0, Visual->width(), Visual->height());
    CadPutPaintMark(CadDiagramas, 0);
    CadPutPaintMark(CadSecao, 0);
    CadPutReadOnly(CadDiagramas, 1);
    for (CadHandle d : {CadDiagramas, CadSecao}) {
        CadUpdate(d);
        CadSnapPutMode(d, 99);
        CadSnapPutOn(d, 1);
    }
    // The program's mouse-down procedure labels ordinates picked in the diagrams pane and
    // toggles the centroid cross of the section pane by these handles.
    EstadoDesenho& e = desenho();
    e.CadDiagramas = CadDiagramas, e.JanelaDiagramas = JanelaDiagramas;
    e.CadSecao = CadSecao, e.JanelaSecao = JanelaSecao;
}

void Tramo::DescartarDesenhos() {
    // Unloading ignores a drawing that was never made or is gone already. Nothing may label,
    // print or export into a drawing once it is deleted: the shared handles naming these
    // drawings are cleared with them.
    EstadoDesenho& e = desenho();
    for (CadHandle d : {CadDiagramas, CadSecao}) {
        if (d == 0) continue;
        if (e.CadAtual == d) e.CadAtual = 0, e.JanelaAtual = 0;
        if (e.CadDiagramas == d) e.CadDiagramas = 0, e.JanelaDiagramas = 0;
        if (e.CadSecao == d) e.CadSecao = 0, e.JanelaSecao = 0;
    }
    for (auto [doc, janela] : {std::pair<CadHandle*, CadHandle*>{&CadDiagramas, &JanelaDiagramas},
                               std::pair<CadHandle*, CadHandle*>{&CadSecao, &JanelaSecao}}) {
        if (*janela) CadWndDelete(*janela);
        if (*doc) {
            CadPurge(*doc, 0);
            CadDelete(*doc);
        }
        *doc = 0;
        *janela = 0;
    }
}

void Tramo::AjustarPasta() {
    Escalar();
    // The pages hold their groups at fixed sizes: taller tabs (a skin's larger font) would take
    // the room from under the groups' bottom, so the tab control grows by what the tabs take,
    // and gives it back when they shrink again.
    const int moldura = 2 * Pasta->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, Pasta);
    const int altura = std::max(Pixels(kPastaA), Pixels(kPaginaA) + Pasta->tabBar()->sizeHint().height() + moldura);
    // The window never cuts its tab control and navigation row: it is at least as large.
    setMinimumSize(Pasta->width(), altura + Movimento[0]->height());
    if (altura == Pasta->height()) return;
    Pasta->resize(Pasta->width(), altura);
    Posicionar();
}

void Tramo::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    AjustarPasta();
    Posicionar();
}

void Tramo::Posicionar() {
    // The tab control and the navigation row below it are centred together; the four
    // buttons share the tab control's width in quarters, edge to edge.
    const int l = Pasta->width(), a = Pasta->height();
    const int h = Movimento[0]->height();
    const int x = (width() - l) / 2, y = std::max(0, (height() - a - h) / 2);
    Pasta->move(std::max(0, x), y);
    for (int i = 0; i < 4; ++i)
        Movimento[i]->setGeometry(Pasta->x() + l * i / 4, y + a, l / 4, h);
    if (JanelaDiagramas) {
        CoresDosPaineis();
        CadWndResize(JanelaDiagramas, 0, 0, FrameDesenho->width(), FrameDesenho->height());
    }
    if (JanelaSecao) CadWndResize(JanelaSecao, 0, 0, Visual->width(), Visual->height());
}

// --- what the shell calls --------------------------------------------------------------

void Tramo::CalculoEsforcos() {
    doc_.CalcularEsforcos();
    DesenhoEsforcos();
}

void Tramo::DesenhoEsforcos() {
    // The diagrams page: moment over shear, as tall together as the pane's shape. A beam
    // without forces (refused, or no load at all) leaves the pane empty, so that it never
    // shows diagrams of other inputs.
    if (!CadDiagramas) return;
    EsforcosViga esf = doc_.Esforcos();
    const double razao = FrameDesenho->width() > 0 ? double(FrameDesenho->height()) / FrameDesenho->width() : 0;
    if (!ComoBool(doc_.EsforcosCalculados()) || !esf.TemCarga ||
        !DesenharDiagramasTramo(desenho(), CadDiagramas, JanelaDiagramas, doc_.viga(), esf, razao)) {
        CadPurge(CadDiagramas, 0);
        CadUpdate(CadDiagramas);
    }
}

void Tramo::ExcluirElemento(std::int16_t Index) {
    // The context menu passes the kind it was opened on (0..4); the delete buttons pass
    // their own index with the selection set to -1.
    const bool excluiu = cargaSelecionada_ >= 0 && cargaSelecionada_ <= 4 ? doc_.ExcluirTipo(cargaSelecionada_)
                                                                           : doc_.ExcluirPorBotao(Index);
    if (excluiu) ArranjoCargas();
}

void Tramo::LimparDadosViga() {
    doc_.LimparCargas();
    ArranjoCargas();
}

std::unique_ptr<FormularioTramo> CriarTramo(ServicosTramo servicos) {
    return std::make_unique<Tramo>(std::move(servicos));
}

}  // namespace trelvanto
