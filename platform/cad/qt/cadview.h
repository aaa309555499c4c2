#pragma once
// The window that shows one drawing: pan (middle button, or command 111), wheel zoom about the
// cursor, zoom all (102), in/out (103/104), previous (105), window (106), realtime zoom (107),
// measure (952), print (902) and print preview (903), the cursor cross, the engine's four
// event procedures and the engine's context menus (2 with a selection, 3 without; 1 with
// Shift). A read-only window still pans, zooms, picks and prints, but erases nothing.
#include <QPointer>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/cad/motor.h"

namespace cad::qt {

class CadView : public QWidget, public Vista {
    Q_OBJECT
public:
    explicit CadView(Handle documento, QWidget* pai = nullptr);
    ~CadView() override;

    Handle documento() const { return doc_; }
    Handle janela() const { return janela_; }

    // Vista
    void executar(int comando) override;
    void redesenhar() override { update(); }
    Caixa janelaVisivel() const override;
    void redimensionar(int x, int y, int largura, int altura) override;
    void desligar() override;

    // The view, as centre and drawing units per pixel.
    Ponto centro() const { return centro_; }
    double unidadesPorPixel() const { return upp_; }
    void definirVista(Ponto centro, double unidadesPorPixel, bool guardarAnterior = true);
    Ponto paraDesenho(QPointF pixel) const;
    QPointF paraPixel(Ponto p) const;

    // The last measure (command 952): distance and angle in degrees.
    double ultimaDistancia() const { return ultimaDistancia_; }
    double ultimoAngulo() const { return ultimoAngulo_; }
    // The sheet's name for the print dialogs and the printed document (empty: the engine's texts).
    void definirTituloImpressao(const std::string& titulo) { tituloImpressao_ = titulo; }
    const std::string& tituloImpressao() const { return tituloImpressao_; }
    enum class Modo { Nenhum, JanelaZoom, ZoomTempoReal, Pan, Medir };
    Modo modo() const { return modo_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void leaveEvent(QEvent*) override;
    void hideEvent(QHideEvent*) override;

private:
    void Sair();  // the cursor is off the drawing: no cross, and the engine is told
    Handle doc_ = 0;
    Handle janela_ = 0;
    Ponto centro_;
    double upp_ = 0;  // 0 until the first zoom all
    std::vector<std::pair<Ponto, double>> anteriores_;
    Modo modo_ = Modo::Nenhum;
    bool arrastando_ = false;
    bool temPrimeiro_ = false;
    QPointF primeiroPixel_, ultimoPixel_;
    bool cursorDentro_ = false;
    double ultimaDistancia_ = 0, ultimoAngulo_ = 0;
    std::string tituloImpressao_;

    Documento* doc() const;
    void zoomTudo();
    bool vistaTudo(Ponto& centro, double& upp) const;
    void zoomFator(double fator, QPointF emTorno);
    void avisarVista();
    void menuDeContexto(QPoint onde, bool shift);
    void imprimir(bool visualizar);
    int botaoMotor(Qt::MouseButton b) const;
};

}  // namespace cad::qt
