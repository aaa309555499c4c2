#pragma once
// A pane of the section form that hosts one CAD drawing: the dimensioned section (`Visual`)
// or the section with its bars (`DesenhoCross`). The pane owns the drawing's document and
// window handles for as long as it exists.
#include <QImage>
#include <QWidget>

namespace trelvanto {

class PainelCad : public QWidget {
    Q_OBJECT
public:
    explicit PainelCad(QWidget* pai = nullptr);
    ~PainelCad() override;
    // Empties the drawing (the window is not redrawn).
    void Limpar();
};

}  // namespace trelvanto
