#pragma once
// A pane of the section form that hosts one CAD drawing: the dimensioned section (`Visual`)
// or the section with its bars (`DesenhoCross`). The pane owns the drawing's document and
// its window for as long as it exists.
#include "platform/cad/cad.h"

#include <QImage>
#include <functional>

class QLabel;
class QPainter;
class QRectF;
#include <QWidget>

namespace trelvanto {

class PainelCad : public QWidget {
    Q_OBJECT
public:
    explicit PainelCad(QWidget* pai = nullptr);
    ~PainelCad() override;

    CadHandle Documento() const { return documento_; }
    CadHandle Janela() const { return janela_; }

    // Empties the drawing (the window is not redrawn) and takes a stale notice away.
    void Limpar();
    // A notice across the top of the pane that the drawing no longer shows the values on the
    // form; an empty text takes it away. The drawing itself stays as it was.
    void DefinirAviso(const QString& texto);
    QString Aviso() const;
    // What the window shows, `largura` pixels across (the height in proportion).
    QImage Imagem(int largura = 200) const;
    // What the window shows, as vectors: a copy of the drawing as it stands now (later
    // changes do not reach it) that paints the window's view into any rectangle, centred at
    // one scale on both axes, as Imagem does. The lines the screen draws one pixel wide get
    // `larguraTraco` in the units of that rectangle (0: one device pixel). Empty when the
    // window shows nothing.
    std::function<void(QPainter&, const QRectF&)> Vetorial(double larguraTraco = 0) const;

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
    void PosicionarAviso();
    CadHandle documento_ = 0;
    CadHandle janela_ = 0;
    QLabel* aviso_ = nullptr;
};

}  // namespace trelvanto
