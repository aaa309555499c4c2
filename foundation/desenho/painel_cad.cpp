#include "foundation/desenho/painel_cad.h"

#include "platform/cad/motor.h"
#include "platform/cad/qt/cad_qt.h"
#include "platform/cad/qt/cadview.h"
#include "platform/cad/qt/renderizador.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <memory>

namespace trelvanto {

PainelCad::PainelCad(QWidget* pai) : QWidget(pai) {
    CadSetShowCross(0);
    documento_ = CadCreate();
    janela_ = CadWndCreate(documento_, this, 3, 0, 0, std::max(1, width()), std::max(1, height()));
    if (auto* v = CadWndView(janela_)) v->installEventFilter(this);
    CadUpdate(documento_);
    CadSnapPutMode(documento_, 99);
    CadSnapPutOn(documento_, 1);
}

PainelCad::~PainelCad() { Descartar(); }

void PainelCad::Descartar() {
    if (janela_) CadWndDelete(janela_);
    if (documento_) {
        CadPurge(documento_, 0);
        CadDelete(documento_);
    }
    janela_ = documento_ = 0;
}

void PainelCad::resizeEvent(QResizeEvent*) {
    if (janela_) CadWndResize(janela_, 0, 0, width(), height());
    PosicionarAviso();
}

void PainelCad::DefinirAviso(const QString& texto) {
    if (texto.isEmpty()) {
        if (aviso_) aviso_->hide();
        return;
    }
    if (!aviso_) {
        aviso_ = new QLabel(this);
        aviso_->setObjectName(QStringLiteral("Aviso"));
        aviso_->setWordWrap(true);
        aviso_->setAlignment(Qt::AlignCenter);
        aviso_->setAttribute(Qt::WA_TransparentForMouseEvents);
        aviso_->setAutoFillBackground(true);
        // Its own colours, whatever the skin: the notice must stand out on the white paper.
        aviso_->setStyleSheet(QStringLiteral("QLabel#Aviso { background: #fff4c2; color: #9a1c00; "
                                             "border: 1px solid #9a1c00; padding: 2px; }"));
    }
    aviso_->setText(texto);
    PosicionarAviso();
    aviso_->show();
    aviso_->raise();
}

QString PainelCad::Aviso() const { return aviso_ && !aviso_->isHidden() ? aviso_->text() : QString(); }

void PainelCad::PosicionarAviso() {
    if (!aviso_) return;
    const int l = std::max(1, width());
    aviso_->setGeometry(0, 0, l, std::min(std::max(1, height()), aviso_->heightForWidth(l)));
}

bool PainelCad::eventFilter(QObject* alvo, QEvent* evento) {
    if (evento->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        // The view handles the click first; the pane reacts afterwards.
        const bool r = QWidget::eventFilter(alvo, evento);
        QMetaObject::invokeMethod(this, &PainelCad::CliqueEsquerdo, Qt::QueuedConnection);
        return r;
    }
    return QWidget::eventFilter(alvo, evento);
}

void PainelCad::Limpar() {
    if (documento_) CadPurge(documento_, 0);
    DefinirAviso(QString());
    // The view paints only when told: without this it keeps the emptied drawing on screen
    // (all of it, or all but the strip the notice covered) until the mouse passes over it.
    if (janela_) CadWndRedraw(janela_);
}

bool PainelCad::Janela(double& esquerda, double& direita, double& baixo, double& topo) const {
    esquerda = CadGetWinLeft(documento_);
    direita = CadGetWinRight(documento_);
    baixo = CadGetWinBottom(documento_);
    topo = CadGetWinTop(documento_);
    return std::isfinite(esquerda) && std::isfinite(direita) && direita - esquerda > 0 && topo - baixo > 0;
}

QImage PainelCad::Imagem(int largura) const {
    double l, r, b, t;
    if (!documento_ || !Janela(l, r, b, t)) return {};
    const double escala = largura / (r - l);
    const int altura = std::max(1, int(std::lround((t - b) * escala)));
    QImage img(largura, altura, QImage::Format_RGB32);
    const cad::Documento* d = cad::Motor::instancia().documento(documento_);
    if (!d) return {};
    QPainter p(&img);
    cad::Caixa c;
    c.incluir(cad::Ponto{l, b});
    c.incluir(cad::Ponto{r, t});
    cad::qt::Desenhar(p, *d, c, QRectF(0, 0, img.width(), img.height()));
    return img;
}

namespace {
// A private copy of a drawing for painting later: its tables and a clone of each entity. The
// copy belongs to no engine, so no handle of it can be reached, changed or purged.
std::shared_ptr<const cad::Documento> CopiaParaPintar(const cad::Documento& d) {
    auto c = std::make_shared<cad::Documento>(d.handle);
    c->nome = d.nome;
    c->camadas = d.camadas;
    c->tiposLinha = d.tiposLinha;
    c->estilosTexto = d.estilosTexto;
    c->estilosCota = d.estilosCota;
    c->estilosMultilinha = d.estilosMultilinha;
    c->alturaTextoPadrao = d.alturaTextoPadrao;
    for (const auto& e : d.entidades()) c->adicionar(e->clonar());
    return c;
}
}  // namespace

std::function<void(QPainter&, const QRectF&)> PainelCad::Vetorial(double larguraTraco) const {
    double l, r, b, t;
    if (!documento_ || !Janela(l, r, b, t)) return {};
    const cad::Documento* d = cad::Motor::instancia().documento(documento_);
    if (!d) return {};
    cad::Caixa janela;
    janela.incluir(cad::Ponto{l, b});
    janela.incluir(cad::Ponto{r, t});
    std::shared_ptr<const cad::Documento> copia = CopiaParaPintar(*d);
    cad::qt::OpcoesDesenho opcoes;
    opcoes.larguraTraco = larguraTraco;
    return [copia, janela, opcoes](QPainter& p, const QRectF& alvo) { cad::qt::Desenhar(p, *copia, janela, alvo, opcoes); };
}

}  // namespace trelvanto
