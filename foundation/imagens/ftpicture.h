#pragma once
// FTPicture: shows one picture with an optional rectangular border, makes the pixels of one
// colour (the mask colour) see-through, and either takes the picture's own size (stretch
// mode 0) or fits the picture to its own size by one of four stretch methods (1 to 4).
#include "foundation/imagens/cores.h"
#include "foundation/imagens/propriedades.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace trelvanto {

class FTPicture : public QWidget {
    Q_OBJECT
public:
    explicit FTPicture(QWidget* pai = nullptr);

    const QPixmap& MouseIcon() const { return mouseIcon_; }
    void setMouseIcon(const QPixmap& icone);
    std::int16_t MousePointer() const { return mousePointer_; }
    void setMousePointer(std::int16_t n);

    // Size of the source picture in pixels.
    std::int32_t PictureWidth() const { return fonte_.width(); }
    std::int32_t PictureHeight() const { return fonte_.height(); }

    CorRGB BorderColor() const { return borderColor_; }
    void setBorderColor(CorRGB c);
    CorRGB MaskColor() const { return maskColor_; }
    void setMaskColor(CorRGB c);
    std::int32_t BorderStyle() const { return borderStyle_; }
    void setBorderStyle(std::int32_t estilo);
    std::int32_t StretchMode() const { return stretchMode_; }
    void setStretchMode(std::int32_t modo);
    // Stretch mode 0 shows the picture at its own size times this (a window grown with its
    // font grows its pictures with it); 1 by default.
    double Zoom() const { return zoom_; }
    void setZoom(double zoom);
    std::int16_t BackStyle() const { return backStyle_; }
    void setBackStyle(std::int16_t estilo);

    // What the control shows: after stretch modes 1 to 4 that is the stretched image.
    const QImage& Picture() const { return superficie_; }
    void setPicture(const QImage& imagem);

    // Whether a pixel of the shown image is drawn see-through (back style 0 and exactly the
    // mask colour). Widget tests read the shown image through this, not through pixels.
    bool Transparente(int x, int y) const;
    bool BordaVisivel() const { return bordaVisivel_; }

    Propriedades GravarPropriedades() const;
    void LerPropriedades(const Propriedades& p);

signals:
    // Button: 1 left, 2 right, 4 middle; Shift: 1 shift, 2 ctrl, 4 alt; X, Y in pixels.
    void MouseMove(std::int16_t botao, std::int16_t shift, float x, float y);
    void MouseDown(std::int16_t botao, std::int16_t shift, float x, float y);
    void MouseUp(std::int16_t botao, std::int16_t shift, float x, float y);
    void Click();
    void DblClick();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    void Pintar();
    void AplicarBorda();
    void AplicarCursor();

    QPixmap mouseIcon_;
    std::int16_t mousePointer_ = 0;
    CorRGB borderColor_ = 0xFF00FF;
    CorRGB maskColor_ = 0xFFFFFF;
    std::int32_t borderStyle_ = 1;
    std::int32_t stretchMode_ = 0;  // a newly placed control starts in mode 0
    double zoom_ = 1.0;
    std::int16_t backStyle_ = 0;
    bool bordaVisivel_ = true;
    QImage fonte_;       // the source picture, at its own size
    QImage superficie_;  // what the control shows
    bool pressionado_ = false;
};

// The stretch rules on their own, for the control and its tests. `mascara` is a plain
// colour (0x00BBGGRR).
QImage EsticarSimples(const QImage& fonte, QSize destino);                    // mode 1
QImage EsticarSuave(const QImage& fonte, QSize destino);                      // mode 2
QImage EsticarAproximandoMascara(const QImage& fonte, QSize destino, CorRGB mascara);  // mode 3
QImage EsticarComMascara(const QImage& fonte, QSize destino, CorRGB mascara);  // mode 4
// Shrinks by OR-ing together the pixels each destination pixel covers (a one-pixel line of
// a bright colour on black survives any reduction).
QImage EsticarOu(const QImage& fonte, QSize destino);

}  // namespace trelvanto
