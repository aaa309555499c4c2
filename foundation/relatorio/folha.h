#pragma once
// Folha: the print preview of the calculation report, one page below the other at a zoom.
#include "foundation/relatorio/relatorio.h"

#include <QScrollArea>

namespace trelvanto {

class Folha : public QScrollArea {
    Q_OBJECT
public:
    explicit Folha(QWidget* pai = nullptr);

    Relatorio& Documento() { return documento_; }
    const Relatorio& Documento() const { return documento_; }
    // Empties the document and the preview.
    void Limpar();
    // Shows the document as it now stands.
    void Atualizar();

    int Zoom() const { return zoom_; }  // percent
    void setZoom(int percentual);
    int PassoZoom() const { return 10; }

    // One page as the preview shows it at the current zoom (for screenshots and tests).
    QImage ImagemPagina(int n) const;

private:
    class Paginas;
    Relatorio documento_;
    Paginas* paginas_;
    int zoom_ = 100;
};

}  // namespace trelvanto
