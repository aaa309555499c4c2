/*
 * Cuts cells out of one sheet and builds a two-colour mask of it. setPicture and LerPropriedades
 * store the sheet as RGB32, which GenerateMask relies on when it reads lines as QRgb, and both
 * resize the control to match. The mask is a separate image that neither of them refreshes, so
 * GenerateMask must be called before mask cells are asked for and again after a new picture.
 */
#include "foundation/imagens/pictureclip.h"

#include <QPainter>
#include <cmath>

namespace trelvanto {

namespace {
// Halves go to the even neighbour, as the platform's rounding of pixel positions does.
int ArredondarPar(double v) { return int(std::nearbyint(v)); }
}  // namespace

// Qt erases nothing behind an opaque widget, so paintEvent must fill the whole area itself.
PictureClip::PictureClip(QWidget* pai) : QWidget(pai) { setAttribute(Qt::WA_OpaquePaintEvent); }

void PictureClip::setBackColor(CorRGB c) {
    backColor_ = c;
    update();
}

void PictureClip::setPicture(const QImage& imagem) {
    picture_ = imagem.convertToFormat(QImage::Format_RGB32);
    AjustarAoTamanho();
    update();
}

bool PictureClip::CarregarPicture(const QString& arquivo) {
    QImage img;
    if (!img.load(arquivo)) return false;
    setPicture(img);
    return true;
}

void PictureClip::AjustarAoTamanho() {
    // A host cannot stretch the control: it always takes the picture's size.
    setFixedSize(picture_.isNull() ? QSize(0, 0) : picture_.size());
}

// Setting the size it already has causes no further resize event, so this settles at once.
void PictureClip::resizeEvent(QResizeEvent*) { AjustarAoTamanho(); }

void PictureClip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ParaQColor(backColor_));
    if (!picture_.isNull()) p.drawImage(0, 0, picture_);
}

QImage PictureClip::graphiccell(std::int16_t indice, bool mascara) const {
    if (cols_ <= 0 || rows_ <= 0) return {};
    // Cell size and starts are rounded apart: 10 pixels in 4 columns give w = 2.5, cells 2 wide
    // and starts at 0, 2, 5 and 8.
    const float w = float(picture_.width()) / float(cols_);
    const float h = float(picture_.height()) / float(rows_);
    // With 4 columns, index 5 is row 1, column 1. The index has no range check: one past the last
    // cell gives a row below the sheet, and the buffer stays plain.
    const int linha = int(std::floor(double(indice) / double(cols_)));
    const int coluna = indice - (indice / cols_) * cols_;
    const int lw = ArredondarPar(w), lh = ArredondarPar(h);
    if (lw <= 0 || lh <= 0) return {};
    // The buffer starts in the window-background colour; whatever of the block lies outside
    // the sheet keeps it.
    QImage buffer(lw, lh, QImage::Format_RGB32);
    buffer.fill(ParaQColor(0x80000005u));
    const QImage& origem = mascara ? mascara_ : picture_;
    if (!origem.isNull()) {
        QPainter p(&buffer);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(0, 0), origem,
                    QRect(ArredondarPar(coluna * w), ArredondarPar(linha * h), lw, lh));
    }
    return buffer;
}

void PictureClip::GenerateMask() {
    AjustarAoTamanho();
    mascara_ = QImage(picture_.size(), QImage::Format_RGB32);
    mascara_.fill(Qt::white);
    // Must come before pixel(0, 0), which needs an image with pixels.
    if (picture_.isNull()) return;
    const QRgb chave = picture_.pixel(0, 0);
    const QRgb preto = qRgb(0, 0, 0);
    for (int y = 0; y < picture_.height(); ++y) {
        const QRgb* origem = reinterpret_cast<const QRgb*>(picture_.constScanLine(y));
        QRgb* destino = reinterpret_cast<QRgb*>(mascara_.scanLine(y));
        for (int x = 0; x < picture_.width(); ++x)
            if ((origem[x] & 0xFFFFFF) != (chave & 0xFFFFFF)) destino[x] = preto;
    }
}

Propriedades PictureClip::GravarPropriedades() const {
    Propriedades p;
    if (backColor_ != FaceDeBotao) p.insert(QStringLiteral("BackColor"), quint32(backColor_));
    if (!picture_.isNull()) p.insert(QStringLiteral("Picture"), picture_);
    if (cols_ != 1) p.insert(QStringLiteral("Cols"), int(cols_));
    if (rows_ != 1) p.insert(QStringLiteral("Rows"), int(rows_));
    return p;
}

void PictureClip::LerPropriedades(const Propriedades& p) {
    backColor_ = LerPropriedade(p, QStringLiteral("BackColor"), quint32(FaceDeBotao)).toUInt();
    // A layout without a picture empties the control, which shrinks to 0 x 0.
    const QVariant imagem = LerPropriedade(p, QStringLiteral("Picture"), QVariant());
    picture_ = imagem.isValid() ? imagem.value<QImage>().convertToFormat(QImage::Format_RGB32)
                                : QImage();
    cols_ = std::int16_t(LerPropriedade(p, QStringLiteral("Cols"), 1).toInt());
    rows_ = std::int16_t(LerPropriedade(p, QStringLiteral("Rows"), 1).toInt());
    AjustarAoTamanho();
    update();
}

}  // namespace trelvanto
