#include "foundation/relatorio/folha.h"

#include <QPainter>
#include <algorithm>
#include <QPaintEvent>

namespace trelvanto {

namespace {
constexpr int Espaco = 12;  // pixels between pages and around them
}

class Folha::Paginas : public QWidget {
public:
    explicit Paginas(Folha* f) : QWidget(f), folha_(f) {}
    double Escala() const { return folha_->zoom_ / 100.0 * logicalDpiX() / 1440.0; }
    QSize TamanhoPagina() const {
        const QSizeF t = Relatorio::TamanhoPagina() * Escala();
        return {int(t.width() + 0.5), int(t.height() + 0.5)};
    }
    void Redimensionar() {
        const int n = folha_->documento_.Paginas();
        const QSize p = TamanhoPagina();
        resize(p.width() + 2 * Espaco, n == 0 ? 0 : n * (p.height() + Espaco) + Espaco);
        update();
    }
    void DesenharPagina(QPainter& p, int n) const {
        p.fillRect(QRect(QPoint(0, 0), TamanhoPagina()), Qt::white);
        p.save();
        p.scale(Escala(), Escala());
        folha_->documento_.Desenhar(p, n);
        p.restore();
    }
    // A veil over the page and a red band across its top with the warning.
    void DesenharAviso(QPainter& p, const QSize& t) const {
        p.fillRect(QRect(QPoint(0, 0), t), QColor(255, 255, 255, 150));
        const int altura = std::max(24, t.height() / 18);
        const QRect faixa(0, altura, t.width(), altura);
        p.fillRect(faixa, QColor(176, 0, 32, 215));
        QFont fonte = p.font();
        fonte.setBold(true);
        fonte.setPixelSize(std::max(10, altura / 2));
        p.setFont(fonte);
        p.setPen(Qt::white);
        p.drawText(faixa, Qt::AlignCenter, folha_->aviso_);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.fillRect(e->rect(), palette().color(QPalette::Dark));
        const QSize t = TamanhoPagina();
        for (int i = 0; i < folha_->documento_.Paginas(); ++i) {
            const QPoint origem(Espaco, Espaco + i * (t.height() + Espaco));
            if (!e->rect().intersects(QRect(origem, t))) continue;
            p.save();
            p.translate(origem);
            DesenharPagina(p, i);
            if (!folha_->aviso_.isEmpty()) DesenharAviso(p, t);
            p.restore();
        }
    }


private:
    Folha* folha_;
};

Folha::Folha(QWidget* pai) : QScrollArea(pai), paginas_(new Paginas(this)) {
    setWidget(paginas_);
    setWidgetResizable(false);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
    paginas_->Redimensionar();
}

void Folha::DefinirAviso(const QString& aviso) {
    if (aviso == aviso_) return;
    aviso_ = aviso;
    paginas_->update();
}

void Folha::Limpar() {
    documento_.Limpar();
    aviso_.clear();
    paginas_->Redimensionar();
}

void Folha::Atualizar() { paginas_->Redimensionar(); }

void Folha::setZoom(int percentual) {
    zoom_ = std::clamp(percentual, 10, 400);
    paginas_->Redimensionar();
}

QImage Folha::ImagemPagina(int n) const {
    QImage img(paginas_->TamanhoPagina(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    paginas_->DesenharPagina(p, n);
    if (!aviso_.isEmpty()) paginas_->DesenharAviso(p, img.size());
    return img;
}

}  // namespace trelvanto
