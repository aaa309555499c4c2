/*
 * Holds a source picture, derives a shown surface from it and paints that with a border. New
 * pictures, modes, zooms and sizes lead to Pintar, which rebuilds superficie_ from fonte_, so
 * repeated resizes do not add up losses. Modes 3 and 4 use the mask colour while stretching;
 * paintEvent later clears pixels that equal it exactly, so those modes must give back the precise
 * colour. Mouse events become signals with numeric button and shift codes.
 */
#include "foundation/imagens/ftpicture.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace trelvanto {

namespace {
// Resolves system colours and reorders the bytes: 0x0000FF, red as a CorRGB, becomes 0xFFFF0000.
QRgb ParaQRgb(CorRGB c) {
    const QColor q = ParaQColor(c);
    return qRgb(q.red(), q.green(), q.blue());
}

// Takes one button or the set held down: left and right together give 1 + 2 = 3, and other buttons
// add nothing.
std::int16_t BotaoVB(Qt::MouseButtons b) {
    std::int16_t r = 0;
    if (b & Qt::LeftButton) r |= 1;
    if (b & Qt::RightButton) r |= 2;
    if (b & Qt::MiddleButton) r |= 4;
    return r;
}

std::int16_t ShiftVB(Qt::KeyboardModifiers m) {
    std::int16_t r = 0;
    if (m & Qt::ShiftModifier) r |= 1;
    if (m & Qt::ControlModifier) r |= 2;
    if (m & Qt::AltModifier) r |= 4;
    return r;
}
}  // namespace

// Nearest-pixel scaling mixes no colours, so the mask colour still matches exactly at painting. An
// empty target gives a null image.
QImage EsticarSimples(const QImage& fonte, QSize destino) {
    if (fonte.isNull() || destino.isEmpty()) return {};
    return fonte.scaled(destino, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

QImage EsticarSuave(const QImage& fonte, QSize destino) {
    if (fonte.isNull() || destino.isEmpty()) return {};
    return fonte.convertToFormat(QImage::Format_RGB32)
        .scaled(destino, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// With a white mask, (190, 190, 190) differs by 65 * 3 = 195 and turns white; (188, 188, 188)
// differs by 201 and stays. A null image from EsticarSuave has height 0 and passes through.
QImage EsticarAproximandoMascara(const QImage& fonte, QSize destino, CorRGB mascara) {
    QImage r = EsticarSuave(fonte, destino);
    const int R = int(mascara & 0xFF), G = int((mascara >> 8) & 0xFF), B = int((mascara >> 16) & 0xFF);
    const QRgb exata = qRgb(R, G, B);
    for (int y = 0; y < r.height(); ++y) {
        QRgb* linha = reinterpret_cast<QRgb*>(r.scanLine(y));
        for (int x = 0; x < r.width(); ++x) {
            const QRgb p = linha[x];
            // Smoothing blurs the mask colour's edges; colours near it snap back to it so
            // that they stay see-through. The test is strict: a sum of 200 keeps the pixel.
            if (std::abs(qRed(p) - R) + std::abs(qGreen(p) - G) + std::abs(qBlue(p) - B) < 200)
                linha[x] = exata;
        }
    }
    return r;
}

QImage EsticarOu(const QImage& fonte, QSize destino) {
    if (fonte.isNull() || destino.isEmpty()) return {};
    const QImage f = fonte.convertToFormat(QImage::Format_RGB32);
    QImage r(destino, QImage::Format_RGB32);
    const int w = f.width(), h = f.height(), W = destino.width(), H = destino.height();
    for (int y = 0; y < H; ++y) {
        // Source rows y0 to y1 - 1 merge into row y: shrinking 10 rows to 4, row 1 takes rows 2 to
        // 4 (10 / 4 = 2, 20 / 4 = 5). The 64-bit product keeps large sizes from overflowing int.
        const int y0 = int(qint64(y) * h / H);
        // When enlarging, both bounds can coincide, so at least one row is kept: 2 rows to 4 give
        // 0 and 0 for row 0, and y1 becomes 1.
        const int y1 = std::max(y0 + 1, int(qint64(y + 1) * h / H));
        QRgb* linha = reinterpret_cast<QRgb*>(r.scanLine(y));
        for (int x = 0; x < W; ++x) {
            const int x0 = int(qint64(x) * w / W);
            const int x1 = std::max(x0 + 1, int(qint64(x + 1) * w / W));
            QRgb acc = 0;
            for (int yy = y0; yy < y1 && yy < h; ++yy) {
                const QRgb* o = reinterpret_cast<const QRgb*>(f.constScanLine(yy));
                for (int xx = x0; xx < x1 && xx < w; ++xx) acc |= o[xx];
            }
            linha[x] = acc | 0xFF000000u;
        }
    }
    return r;
}

// Builds the mask before scaling, since smoothing would blend its colour with the neighbours, then
// lays the mask colour over the smoothed picture where the scaled mask still holds it exactly. The
// mask holds just black and that colour, so in the OR case one mask pixel among those merged is
// enough to keep it.
QImage EsticarComMascara(const QImage& fonte, QSize destino, CorRGB mascara) {
    if (fonte.isNull() || destino.isEmpty()) return {};
    const QImage p = fonte.convertToFormat(QImage::Format_RGB32);
    const QRgb cor = qRgb(int(mascara & 0xFF), int((mascara >> 8) & 0xFF), int((mascara >> 16) & 0xFF));
    // A mask-only picture: black except where the source shows exactly the mask colour.
    QImage m(p.size(), QImage::Format_RGB32);
    for (int y = 0; y < p.height(); ++y) {
        const QRgb* o = reinterpret_cast<const QRgb*>(p.constScanLine(y));
        QRgb* d = reinterpret_cast<QRgb*>(m.scanLine(y));
        for (int x = 0; x < p.width(); ++x)
            d[x] = ((o[x] & 0xFFFFFF) == (cor & 0xFFFFFF)) ? cor : qRgb(0, 0, 0);
    }
    const QImage a = EsticarSuave(p, destino);
    // Enlarging smooths the mask too; shrinking ORs merged pixels so thin see-through
    // lines are not lost. Only the heights decide.
    const QImage b = (p.height() < destino.height()) ? EsticarSuave(m, destino) : EsticarOu(m, destino);
    QImage r(destino, QImage::Format_RGB32);
    for (int y = 0; y < destino.height(); ++y) {
        const QRgb* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        QRgb* lr = reinterpret_cast<QRgb*>(r.scanLine(y));
        for (int x = 0; x < destino.width(); ++x)
            lr[x] = ((lb[x] & 0xFFFFFF) == (cor & 0xFFFFFF)) ? cor : la[x];
    }
    return r;
}

FTPicture::FTPicture(QWidget* pai) : QWidget(pai) {
    setAttribute(Qt::WA_TranslucentBackground, false);
    setAutoFillBackground(false);
}

void FTPicture::setMouseIcon(const QPixmap& icone) {
    mouseIcon_ = icone;
    AplicarCursor();
}

void FTPicture::setMousePointer(std::int16_t n) {
    mousePointer_ = n;
    AplicarCursor();
}

// Both setters end here, so the icon and pointer 99 may be set in either order. With unsetCursor
// the widget takes its parent's cursor.
void FTPicture::AplicarCursor() {
    switch (mousePointer_) {
    case 0: unsetCursor(); break;
    case 1: setCursor(Qt::ArrowCursor); break;
    case 2: setCursor(Qt::CrossCursor); break;
    case 3: setCursor(Qt::IBeamCursor); break;
    case 5: case 15: setCursor(Qt::SizeAllCursor); break;
    case 6: setCursor(Qt::SizeBDiagCursor); break;
    case 7: setCursor(Qt::SizeVerCursor); break;
    case 8: setCursor(Qt::SizeFDiagCursor); break;
    case 9: setCursor(Qt::SizeHorCursor); break;
    case 10: setCursor(Qt::UpArrowCursor); break;
    case 11: setCursor(Qt::WaitCursor); break;
    case 12: setCursor(Qt::ForbiddenCursor); break;
    case 13: setCursor(Qt::BusyCursor); break;
    case 14: setCursor(Qt::WhatsThisCursor); break;
    case 99:
        if (!mouseIcon_.isNull()) setCursor(QCursor(mouseIcon_));
        else unsetCursor();
        break;
    default: unsetCursor(); break;
    }
}

// The colour and back style only change how the surface is shown: no new paint.
void FTPicture::setBorderColor(CorRGB c) { borderColor_ = c; update(); }
void FTPicture::setMaskColor(CorRGB c) { maskColor_ = c; update(); }
void FTPicture::setBackStyle(std::int16_t estilo) { backStyle_ = estilo; update(); }

void FTPicture::setBorderStyle(std::int32_t estilo) {
    borderStyle_ = estilo;
    AplicarBorda();
}

void FTPicture::AplicarBorda() {
    // Values other than 0 to 2 leave the border as it was.
    if (borderStyle_ == 0) bordaVisivel_ = false;
    else if (borderStyle_ == 1 || borderStyle_ == 2) bordaVisivel_ = true;
    update();
}

void FTPicture::setStretchMode(std::int32_t modo) {
    stretchMode_ = modo;
    // Mode 0 fixes the widget's size; these limits must be lifted or it could not be resized in
    // the other modes.
    if (stretchMode_ != 0) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    Pintar();
}

void FTPicture::setZoom(double zoom) {
    // Zero, negative and NaN values count as 1. Outside mode 0 the zoom is stored and used when
    // that mode is next painted.
    zoom = zoom > 0 ? zoom : 1.0;
    if (zoom == zoom_) return;
    zoom_ = zoom;
    if (stretchMode_ == 0) Pintar();
}

void FTPicture::setPicture(const QImage& imagem) {
    fonte_ = imagem.isNull() ? QImage() : imagem.convertToFormat(QImage::Format_RGB32);
    // For a null source, modes 1 to 4 leave superficie_ alone, so this is what removes the old
    // picture.
    superficie_ = fonte_;
    Pintar();
}

void FTPicture::Pintar() {
    const QSize alvo = size();
    switch (stretchMode_) {
    case 0:
        // Nearest pixels: the mask colour stays exactly the mask colour.
        superficie_ = zoom_ == 1.0 || fonte_.isNull()
                          ? fonte_
                          : fonte_.scaled((QSizeF(fonte_.size()) * zoom_).toSize(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        // The picture sets the widget's size: 100 x 40 at zoom 1.5 gives 150 x 60. If that changes
        // the size, resizeEvent calls Pintar again, which sets the same size and so ends the
        // round.
        if (!fonte_.isNull()) setFixedSize(superficie_.size());
        break;
    case 1: if (!fonte_.isNull()) superficie_ = EsticarSimples(fonte_, alvo); break;
    case 2: if (!fonte_.isNull()) superficie_ = EsticarSuave(fonte_, alvo); break;
    case 3: {
        if (fonte_.isNull()) break;
        // The stretch functions read the low three bytes as they stand; 0x8000000F unresolved
        // would be red 15, green 0, blue 0.
        const CorRGB m = CorDeSistema(maskColor_) ? DeQColor(ParaQColor(maskColor_)) : maskColor_;
        superficie_ = EsticarAproximandoMascara(fonte_, alvo, m);
        break;
    }
    case 4: {
        if (fonte_.isNull()) break;
        const CorRGB m = CorDeSistema(maskColor_) ? DeQColor(ParaQColor(maskColor_)) : maskColor_;
        superficie_ = EsticarComMascara(fonte_, alvo, m);
        break;
    }
    default: return;  // other modes paint nothing
    }
    update();
}

void FTPicture::resizeEvent(QResizeEvent*) {
    // The resize tests only for style 0, so style 3 (left as it was when set) shows it.
    bordaVisivel_ = borderStyle_ != 0;
    Pintar();
}

bool FTPicture::Transparente(int x, int y) const {
    if (backStyle_ != 0 || superficie_.isNull() || !superficie_.valid(x, y)) return false;
    return (superficie_.pixel(x, y) & 0xFFFFFF) == (ParaQRgb(maskColor_) & 0xFFFFFF);
}

void FTPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!superficie_.isNull()) {
        if (backStyle_ == 0) {
            // Pixels are cleared on a copy, because Picture, Transparente and GravarPropriedades
            // read superficie_ itself.
            QImage mostrada = superficie_.convertToFormat(QImage::Format_ARGB32);
            const QRgb chave = ParaQRgb(maskColor_) & 0xFFFFFF;
            for (int y = 0; y < mostrada.height(); ++y) {
                QRgb* l = reinterpret_cast<QRgb*>(mostrada.scanLine(y));
                for (int x = 0; x < mostrada.width(); ++x)
                    if ((l[x] & 0xFFFFFF) == chave) l[x] = 0;
            }
            p.drawImage(0, 0, mostrada);
        } else {
            p.drawImage(0, 0, superficie_);
        }
    }
    if (bordaVisivel_) {
        QPen caneta(ParaQColor(borderColor_));
        caneta.setStyle(borderStyle_ == 2 ? Qt::DashLine : Qt::SolidLine);
        p.setPen(caneta);
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen covers one pixel more than the rectangle's width and height: a 100 x 50
        // widget needs 99 x 49 to show its right and bottom edges.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void FTPicture::mouseMoveEvent(QMouseEvent* e) {
    // Moves report all the buttons held, press and release just the one that changed.
    emit MouseMove(BotaoVB(e->buttons()), ShiftVB(e->modifiers()), float(e->position().x()),
                   float(e->position().y()));
}

void FTPicture::mousePressEvent(QMouseEvent* e) {
    pressionado_ = true;
    emit MouseDown(BotaoVB(e->button()), ShiftVB(e->modifiers()), float(e->position().x()),
                   float(e->position().y()));
}

void FTPicture::mouseReleaseEvent(QMouseEvent* e) {
    emit MouseUp(BotaoVB(e->button()), ShiftVB(e->modifiers()), float(e->position().x()),
                 float(e->position().y()));
    // MouseUp goes first; a release outside the widget gives no Click.
    if (pressionado_ && rect().contains(e->position().toPoint())) emit Click();
    pressionado_ = false;
}

// Qt sends this in place of the second press. pressionado_ stays false, so the release that
// follows gives MouseUp without a second Click: a double click emits MouseDown, MouseUp, Click,
// MouseDown, DblClick, MouseUp.
void FTPicture::mouseDoubleClickEvent(QMouseEvent* e) {
    emit MouseDown(BotaoVB(e->button()), ShiftVB(e->modifiers()), float(e->position().x()),
                   float(e->position().y()));
    emit DblClick();
}

// A value is left out when it equals the fallback in LerPropriedades, so both lists must change
// together. StretchMode falls back to 1 while the field starts at 0, so a new control does write
// its 0.
Propriedades FTPicture::GravarPropriedades() const {
    Propriedades p;
    if (backStyle_ != 0) p.insert(QStringLiteral("BackStyle"), int(backStyle_));
    if (borderStyle_ != 1) p.insert(QStringLiteral("BorderStyle"), borderStyle_);
    if (stretchMode_ != 1) p.insert(QStringLiteral("StretchMode"), stretchMode_);
    if (maskColor_ != 0xFFFFFF) p.insert(QStringLiteral("MaskColor"), quint32(maskColor_));
    if (!mouseIcon_.isNull()) p.insert(QStringLiteral("MouseIcon"), mouseIcon_);
    if (mousePointer_ != 0) p.insert(QStringLiteral("MousePointer"), int(mousePointer_));
    if (borderColor_ != 0xFF00FF) p.insert(QStringLiteral("BorderColor"), quint32(borderColor_));
    if (!superficie_.isNull()) p.insert(QStringLiteral("Picture"), superficie_);
    return p;
}

void FTPicture::LerPropriedades(const Propriedades& p) {
    // Applied in the order of the stored list; the picture comes last, so it is painted
    // with the stretch mode already read.
    backStyle_ = std::int16_t(LerPropriedade(p, QStringLiteral("BackStyle"), 0).toInt());
    borderStyle_ = LerPropriedade(p, QStringLiteral("BorderStyle"), 1).toInt();
    stretchMode_ = LerPropriedade(p, QStringLiteral("StretchMode"), 1).toInt();
    maskColor_ = LerPropriedade(p, QStringLiteral("MaskColor"), quint32(0xFFFFFF)).toUInt();
    mouseIcon_ = LerPropriedade(p, QStringLiteral("MouseIcon"), QPixmap()).value<QPixmap>();
    mousePointer_ = std::int16_t(LerPropriedade(p, QStringLiteral("MousePointer"), 0).toInt());
    borderColor_ = LerPropriedade(p, QStringLiteral("BorderColor"), quint32(0xFF00FF)).toUInt();
    AplicarCursor();
    const QVariant imagem = LerPropriedade(p, QStringLiteral("Picture"), QVariant());
    // The fields were assigned directly, so the setter is called to lift the fixed size in modes 1
    // to 4.
    setStretchMode(stretchMode_);
    if (imagem.isValid()) setPicture(imagem.value<QImage>());
    AplicarBorda();
}

}  // namespace trelvanto
