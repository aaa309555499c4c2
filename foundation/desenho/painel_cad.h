#pragma once
// A pane of the section form that hosts one CAD drawing: the dimensioned section (`Visual`)
// or the section with its bars (`DesenhoCross`). The pane owns the drawing's document and
// its window for as long as it exists.
#include "platform/cad/cad.h"

#include <QImage>
#include <QWidget>

namespace trelvanto {

class PainelCad : public QWidget {
    Q_OBJECT
public:
    explicit PainelCad(QWidget* pai = nullptr);
    ~PainelCad() override;

    CadHandle Documento() const { return documento_; }
    CadHandle Janela() const { return janela_; }

    // Empties the drawing (the window is not redrawn).
    void Limpar();
    // What the window shows, `largura` pixels across (the height in proportion).
    QImage Imagem(int largura = 200) const;

    // Deletes the drawing and its window now (the form's unload does it in its own order).
    void Descartar();

signals:
    // A left click in the drawing (the section pane toggles its centroid cross with it).
    void CliqueEsquerdo();

protected:
    void resizeEvent(QResizeEvent*) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    bool Janela(double& esquerda, double& direita, double& baixo, double& topo) const;
    CadHandle documento_ = 0;
    CadHandle janela_ = 0;
};

}  // namespace trelvanto
