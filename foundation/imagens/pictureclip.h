#pragma once
// PictureClip: one picture made of equal cells in Cols columns and Rows rows (a sprite
// sheet) that hands out any cell as a picture of its own. The control is always exactly the
// size of its picture; it works in pixels throughout.
#include "foundation/imagens/cores.h"
#include "foundation/imagens/propriedades.h"

#include <QImage>
#include <QWidget>

namespace trelvanto {

class PictureClip : public QWidget {
    Q_OBJECT
public:
    explicit PictureClip(QWidget* pai = nullptr);

    CorRGB BackColor() const { return backColor_; }
    void setBackColor(CorRGB c);

    // The whole sheet. Setting it resizes the control to the picture.
    const QImage& Picture() const { return picture_; }
    void setPicture(const QImage& imagem);
    // Loads the sheet from a file; false (and nothing changed) when it cannot be read.
    bool CarregarPicture(const QString& arquivo);

    std::int16_t Cols() const { return cols_; }
    void setCols(std::int16_t n) { cols_ = n; }
    std::int16_t Rows() const { return rows_; }
    void setRows(std::int16_t n) { rows_ = n; }

    // Cell `indice` (numbered from 0 row by row) as a picture of its own; with `mascara` the
    // cell of the mask built by GenerateMask instead.
    QImage graphiccell(std::int16_t indice, bool mascara = false) const;
    // Rebuilds the mask: white where the picture shows the colour of its top-left pixel,
    // black everywhere else.
    void GenerateMask();
    const QImage& Mascara() const { return mascara_; }

    // Stored layout: each property only when it differs from its default.
    Propriedades GravarPropriedades() const;
    void LerPropriedades(const Propriedades& p);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    void AjustarAoTamanho();

    CorRGB backColor_ = FaceDeBotao;
    QImage picture_;
    QImage mascara_;
    std::int16_t cols_ = 1;
    std::int16_t rows_ = 1;
};

}  // namespace trelvanto
