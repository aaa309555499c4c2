#pragma once
// `Sobre`, the about box: a borderless picture panel with the version and the maker's web
// site, e-mail and telephone. A click on the site or the mail opens them, a click on the
// close image closes the box, and pressing on the version or a caption drags it.
#include <QDialog>
#include <functional>

class QLabel;

namespace trelvanto {

class Sobre : public QDialog {
    Q_OBJECT
public:
    explicit Sobre(QWidget* parent = nullptr, std::function<void()> abrirSite = {},
                   std::function<void()> enviarEmail = {});
    QLabel* Verso() const { return verso_; }
    QLabel* Rotulo(int i) const;  // Label(2), Label(3), Label(4)
    QLabel* WebSite() const { return webSite_; }
    QLabel* Mala() const { return mala_; }
    QLabel* Saida() const { return saida_; }
    QWidget* Selo() const { return selo_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void changeEvent(QEvent* e) override;

private:
    void Crescer();  // the box grown with its font over the design's
    double escala_ = 1.0;
    std::function<void()> abrirSite_, enviarEmail_;
    QWidget* selo_ = nullptr;
    QLabel* verso_ = nullptr;
    QLabel* rotulos_[3] = {nullptr, nullptr, nullptr};
    QLabel* webSite_ = nullptr;
    QLabel* mala_ = nullptr;
    QLabel* saida_ = nullptr;
    bool arrastando_ = false;
    QPoint pega_;
};

// The about box over the main window, modal; its site and mail open the maker's.
void MostrarSobre();

}  // namespace trelvanto
