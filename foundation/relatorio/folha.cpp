#include "foundation/relatorio/folha.h"

#include <QPainter>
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

void Folha::Limpar() {
    documento_.Limpar();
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
    return img;
}

}  // namespace trelvanto
