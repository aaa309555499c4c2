#include "platform/cad/qt/cadview.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QLayout>
#include <QToolBar>
#include <QPrinter>
#include <QToolTip>
#include <QWheelEvent>

#include "platform/cad/cad.h"
#include "platform/cad/qt/cad_qt.h"
#include "platform/cad/qt/renderizador.h"

namespace cad::qt {

namespace {

Motor& M() { return Motor::instancia(); }

QColor Cor(int indice) {
    const std::uint32_t rgb = CorRgb(indice);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

int Shift(Qt::KeyboardModifiers m) {
    int s = 0;
    if (m & Qt::ShiftModifier) s |= 1;
    if (m & Qt::ControlModifier) s |= 2;
    if (m & Qt::AltModifier) s |= 4;
    return s;
}

// The key codes the event procedures expect (those of the Windows virtual keys).
int CodigoTecla(const QKeyEvent* e) {
    const int k = e->key();
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;
    switch (k) {
    case Qt::Key_Escape: return 27;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    default: return k & 0xFFFF;
    }
}

}  // namespace

CadView::CadView(Handle documento, QWidget* pai) : QWidget(pai), doc_(documento) {
    CadInstalarQt();
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(M().mostrarCruz ? Qt::BlankCursor : Qt::CrossCursor);
    janela_ = M().registrarJanela(doc_, this);
}

CadView::~CadView() {
    if (janela_) M().removerJanela(janela_);
    if (Documento* d = doc()) d->unidadesPorPixel = 0;
}

Documento* CadView::doc() const { return doc_ ? M().documento(doc_) : nullptr; }

void CadView::desligar() {
    doc_ = 0;
    janela_ = 0;  // the engine forgets the window together with its drawing
    update();
}

Caixa CadView::janelaVisivel() const {
    Caixa c;
    if (upp_ <= 0) return c;
    c.incluir(paraDesenho(QPointF(0, height())));
    c.incluir(paraDesenho(QPointF(width(), 0)));
    return c;
}

void CadView::redimensionar(int x, int y, int largura, int altura) {
    setGeometry(x, y, std::max(1, largura), std::max(1, altura));
}

Ponto CadView::paraDesenho(QPointF px) const {
    return {centro_.x + (px.x() - width() / 2.0) * upp_, centro_.y - (px.y() - height() / 2.0) * upp_};
}

QPointF CadView::paraPixel(Ponto p) const {
    if (upp_ <= 0) return {};
    return {width() / 2.0 + (p.x - centro_.x) / upp_, height() / 2.0 - (p.y - centro_.y) / upp_};
}

void CadView::definirVista(Ponto centro, double upp, bool guardarAnterior) {
    if (!(upp > 0) || !std::isfinite(upp) || !std::isfinite(centro.x) || !std::isfinite(centro.y)) return;
    if (guardarAnterior && upp_ > 0) {
        anteriores_.push_back({centro_, upp_});
        if (anteriores_.size() > 50) anteriores_.erase(anteriores_.begin());
    }
    centro_ = centro;
    upp_ = upp;
    if (Documento* d = doc()) d->unidadesPorPixel = upp_;
    update();
    avisarVista();
}

void CadView::avisarVista() {
    if (M().aoMudarVista && doc_) M().aoMudarVista(doc_, janela_);
}

bool CadView::vistaTudo(Ponto& centro, double& upp) const {
    Documento* d = doc();
    if (!d) return false;
    const Caixa c = d->extensao();
    double w = c.largura(), h = c.altura();
    if (!(w > 0) && !(h > 0)) w = h = 100;  // an empty drawing or a single point
    if (!(w > 0)) w = h;
    if (!(h > 0)) h = w;
    // A free band of 5 % of the drawing on each side of the governing axis: ticks, arrows and
    // line widths at the extents stay whole, and the drawing does not touch the frame.
    const double margem = 1.10;
    upp = std::max(w / std::max(1, width()), h / std::max(1, height())) * margem;
    centro = {(c.xmin + c.xmax) / 2, (c.ymin + c.ymax) / 2};
    return true;
}

void CadView::zoomTudo() {
    Ponto c;
    double upp = 0;
    if (vistaTudo(c, upp)) definirVista(c, upp);
}

void CadView::zoomFator(double fator, QPointF emTorno) {
    if (upp_ <= 0) zoomTudo();
    const Ponto antes = paraDesenho(emTorno);
    const double novo = upp_ / fator;
    // Keep the point under the cursor where it is.
    const Ponto c{antes.x - (emTorno.x() - width() / 2.0) * novo, antes.y + (emTorno.y() - height() / 2.0) * novo};
    definirVista(c, novo);
}

void CadView::executar(int comando) {
    Documento* d = doc();
    if (!d) return;
    switch (comando) {
    case 102: zoomTudo(); break;
    case 103: zoomFator(2.0, QPointF(width() / 2.0, height() / 2.0)); break;
    case 104: zoomFator(0.5, QPointF(width() / 2.0, height() / 2.0)); break;
    case 105:
        if (!anteriores_.empty()) {
            const auto [c, u] = anteriores_.back();
            anteriores_.pop_back();
            definirVista(c, u, false);
        }
        break;
    case 106: modo_ = Modo::JanelaZoom; temPrimeiro_ = false; break;
    case 107: modo_ = Modo::ZoomTempoReal; break;
    case 111: modo_ = Modo::Pan; break;
    case 952: modo_ = Modo::Medir; temPrimeiro_ = false; break;
    case 902: imprimir(false); break;
    case 903: imprimir(true); break;
    case 904: modo_ = Modo::Nenhum; break;
    case 911: d->selecao.clear(); update(); break;
    case 311:
        if (!d->somenteLeitura) {
            const std::vector<Handle> sel(d->selecao.begin(), d->selecao.end());
            for (Handle h : sel) CadEntityErase(h, 0);
            update();
        }
        break;
    default: break;  // commands this engine does not offer do nothing
    }
}

namespace {
// The preview's toolbar ends with Print: a large font (the skin of the window that opens it)
// widens its zoom box and page number, and a dialog of the default width would fold the last
// commands, Print among them, behind the toolbar's "»". The dialog is as wide as its toolbar
// asks for, within the screen.
void LarguraDaBarra(QDialog& dlg) {
    dlg.ensurePolished();
    auto* barra = dlg.findChild<QToolBar*>();
    if (!barra) return;
    for (QWidget* w : barra->findChildren<QWidget*>()) w->ensurePolished();
    int largura = barra->sizeHint().width();
    if (const QLayout* l = dlg.layout()) largura += l->contentsMargins().left() + l->contentsMargins().right();
    const QScreen* tela = dlg.screen() ? dlg.screen() : QGuiApplication::primaryScreen();
    if (tela) largura = std::min(largura, tela->availableGeometry().width());
    // Resized before it is shown, it takes the height it would have taken by itself (two thirds
    // of the screen, as a window left to its own size).
    const int altura = std::max(dlg.sizeHint().height(), tela ? tela->availableGeometry().height() * 2 / 3 : 480);
    dlg.resize(std::max(largura, dlg.sizeHint().width()), altura);
}
}  // namespace

void CadView::imprimir(bool visualizar) {
    Documento* d = doc();
    if (!d) return;
    const Handle h = doc_;
    QPrinter impressora(QPrinter::HighResolution);
    // The page turned to the drawing: a sheet wider than high previews and prints in landscape,
    // filling the page (in portrait it would fill less than half of it).
    const bool paisagem = PaisagemParaImpressao(*d);
    d->impressao.orientacao = paisagem ? 2 : 1;
    impressora.setPageOrientation(paisagem ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (!tituloImpressao_.empty()) impressora.setDocName(QString::fromStdString(tituloImpressao_));
    auto titulo = [&](int id, const char* padrao) {
        if (!tituloImpressao_.empty()) return QString::fromStdString(tituloImpressao_);
        return QString::fromStdString(CadGetString(id).empty() ? padrao : CadGetString(id));
    };
    if (visualizar) {
        QPrintPreviewDialog dlg(&impressora, this);
        dlg.setWindowTitle(titulo(5324, "Visualizar"));
        connect(&dlg, &QPrintPreviewDialog::paintRequested, this, [h](QPrinter* p) {
            if (Documento* doc = Motor::instancia().documento(h)) ImprimirDocumento(*doc, *p);
        });
        LarguraDaBarra(dlg);
        dlg.exec();
    } else {
        QPrintDialog dlg(&impressora, this);
        dlg.setWindowTitle(titulo(5301, "Imprimir"));
        if (dlg.exec() == QDialog::Accepted)
            if (Documento* doc2 = Motor::instancia().documento(h)) ImprimirDocumento(*doc2, impressora);
    }
}

void CadView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Documento* d = doc();
    if (!d) {
        p.fillRect(rect(), Cor(0));
        return;
    }
    if (upp_ <= 0) {
        // First paint: the whole drawing, without telling anyone of a view change from here.
        if (!vistaTudo(centro_, upp_)) return;
        d->unidadesPorPixel = upp_;
    }
    OpcoesDesenho o;
    o.destacarSelecao = true;
    Desenhar(p, *d, janelaVisivel(), QRectF(rect()), o);
    // Rubber bands of the window and measure commands.
    if ((modo_ == Modo::JanelaZoom || modo_ == Modo::Medir) && temPrimeiro_) {
        QPen pen(Cor(263), 0, Qt::DashLine);
        p.setPen(pen);
        if (modo_ == Modo::JanelaZoom) p.drawRect(QRectF(primeiroPixel_, ultimoPixel_).normalized());
        else p.drawLine(primeiroPixel_, ultimoPixel_);
    }
    if (M().mostrarCruz && cursorDentro_) {
        const QColor fundo = Cor(0);
        const QColor cor = fundo.lightness() > 128 ? QColor(60, 60, 60) : QColor(220, 220, 220);
        p.setPen(QPen(cor, 0));
        p.drawLine(QPointF(0, ultimoPixel_.y()), QPointF(width(), ultimoPixel_.y()));
        p.drawLine(QPointF(ultimoPixel_.x(), 0), QPointF(ultimoPixel_.x(), height()));
    }
}

void CadView::resizeEvent(QResizeEvent*) {
    if (Documento* d = doc()) d->unidadesPorPixel = upp_;
    update();
}

int CadView::botaoMotor(Qt::MouseButton b) const {
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

void CadView::mousePressEvent(QMouseEvent* e) {
    Documento* d = doc();
    if (!d) return;
    if (upp_ <= 0) zoomTudo();
    const QPointF px = e->position();
    ultimoPixel_ = px;
    const Ponto w = paraDesenho(px);
    d->cursor = w;
    if (e->button() == Qt::MiddleButton || (modo_ == Modo::Pan && e->button() == Qt::LeftButton) ||
        (modo_ == Modo::ZoomTempoReal && e->button() == Qt::LeftButton)) {
        arrastando_ = true;
        anteriores_.push_back({centro_, upp_});
        return;
    }
    if (e->button() == Qt::LeftButton && (modo_ == Modo::JanelaZoom || modo_ == Modo::Medir)) {
        if (!temPrimeiro_) {
            temPrimeiro_ = true;
            primeiroPixel_ = px;
            return;
        }
        const Ponto a = paraDesenho(primeiroPixel_);
        temPrimeiro_ = false;
        if (modo_ == Modo::JanelaZoom) {
            const double lw = std::fabs(w.x - a.x), lh = std::fabs(w.y - a.y);
            if (lw > 0 && lh > 0)
                definirVista({(a.x + w.x) / 2, (a.y + w.y) / 2}, std::max(lw / width(), lh / height()));
        } else {
            ultimaDistancia_ = Distancia(a, w);
            ultimoAngulo_ = std::atan2(w.y - a.y, w.x - a.x) * 180 / Pi;
            QToolTip::showText(mapToGlobal(px.toPoint()),
                               QStringLiteral("%1 = %2    %3°").arg(QString::fromUtf8("Distância"))
                                   .arg(ultimaDistancia_, 0, 'f', 2)
                                   .arg(ultimoAngulo_, 0, 'f', 1),
                               this);
        }
        modo_ = Modo::Nenhum;
        update();
        return;
    }
    if (e->button() == Qt::RightButton && modo_ != Modo::Nenhum) {
        modo_ = Modo::Nenhum;
        temPrimeiro_ = false;
        update();
        return;
    }
    const int botao = botaoMotor(e->button());
    const Handle h = doc_;
    if (M().aoPressionarMouse) M().aoPressionarMouse(h, botao, Shift(e->modifiers()), 0, 0, w.x, w.y, 0);
    // The handler may have deleted this drawing (and this window with it).
    if (!doc_ || doc_ != h) return;
    if (e->button() == Qt::RightButton) menuDeContexto(e->globalPosition().toPoint(), e->modifiers() & Qt::ShiftModifier);
}

void CadView::mouseMoveEvent(QMouseEvent* e) {
    Documento* d = doc();
    if (!d) return;
    const QPointF px = e->position();
    cursorDentro_ = true;
    if (arrastando_ && upp_ > 0) {
        const QPointF delta = px - ultimoPixel_;
        if (modo_ == Modo::ZoomTempoReal && !(e->buttons() & Qt::MiddleButton)) {
            // Dragging up enlarges, down reduces: 1% per pixel.
            const double fator = std::pow(1.01, -delta.y());
            upp_ /= fator;
            d->unidadesPorPixel = upp_;
        } else {
            centro_.x -= delta.x() * upp_;
            centro_.y += delta.y() * upp_;
        }
        avisarVista();
    }
    ultimoPixel_ = px;
    const Ponto w = paraDesenho(px);
    d->cursor = w;
    // The engine draws its own cross when asked to; otherwise the platform's cross cursor.
    const Qt::CursorShape forma = M().mostrarCruz ? Qt::BlankCursor : Qt::CrossCursor;
    if (cursor().shape() != forma) setCursor(forma);
    int botoes = 0;
    if (e->buttons() & Qt::LeftButton) botoes |= 1;
    if (e->buttons() & Qt::RightButton) botoes |= 2;
    if (e->buttons() & Qt::MiddleButton) botoes |= 4;
    update();
    if (M().aoMoverMouse) M().aoMoverMouse(doc_, botoes, Shift(e->modifiers()), 0, 0, w.x, w.y, 0);
}

void CadView::mouseReleaseEvent(QMouseEvent*) { arrastando_ = false; }

void CadView::leaveEvent(QEvent*) {
    Sair();
}

void CadView::hideEvent(QHideEvent*) {
    // A window hidden under the cursor gets no leave: its coordinates are left all the same.
    if (cursorDentro_) Sair();
}

void CadView::Sair() {
    cursorDentro_ = false;
    update();
    if (M().aoSairMouse) M().aoSairMouse(doc_);
}

void CadView::wheelEvent(QWheelEvent* e) {
    if (!doc()) return;
    const double passos = e->angleDelta().y() / 120.0;
    if (passos == 0) return;
    zoomFator(std::pow(1.25, passos), e->position());
}

void CadView::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && modo_ != Modo::Nenhum) {
        modo_ = Modo::Nenhum;
        temPrimeiro_ = false;
        update();
    }
    if (doc_ && M().aoPressionarTecla) M().aoPressionarTecla(doc_, CodigoTecla(e), Shift(e->modifiers()), 0, 0);
}

void CadView::menuDeContexto(QPoint onde, bool shift) {
    Documento* d = doc();
    if (!d) return;
    const int numero = shift ? 1 : (d->selecao.empty() ? 3 : 2);
    const auto itens = CadMenuItems(numero);
    if (itens.empty()) return;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const Handle h = doc_;
    for (const ItemMenu& it : itens) {
        if (it.texto == "-" && it.comando == 0) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(QString::fromStdString(it.texto));
        const int comando = it.comando;
        const bool altera = comando == 311 || (comando >= 312 && comando <= 318) || comando == 257 || comando == 301 ||
                            comando == 302;
        if (altera && d->somenteLeitura) a->setEnabled(false);
        connect(a, &QAction::triggered, this, [this, h, comando] { CadExecute(h, janela_, comando); });
    }
    menu->popup(onde);
}

}  // namespace cad::qt
