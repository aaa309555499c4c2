#pragma once
// The bar-table editor `Ferragem`: the third module of the main window (ModuloAtual 2), a
// record form over table Ferragem in which the user browses, inserts, alters and deletes the
// bar diameters with their area and weight per metre.
#include "shell/modulos.h"

#include <QWidget>

#include <cstdint>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QTabWidget;

namespace trelvanto {

struct Banco;
class Movimento;

class Ferragem : public QWidget, public FormularioRegistro {
    Q_OBJECT
public:
    explicit Ferragem(Banco* banco = nullptr);  // the program's database by default
    QWidget* widget() override { return this; }
    void AoCarregar() override;

    void OrdenarFerros();
    void MostrarRegistro();
    void Inserindo() override;
    void Alterando() override;
    void Excluindo() override;
    void Gravando(Flag grava) override;
    void LimpaTudo();
    bool PodeGravar();

    QComboBox* ComboB() const { return combo_; }
    QLineEdit* TextoB(int i) const { return texto_[i & 1]; }
    QGroupBox* Pano() const { return pano_; }
    Movimento* Navegacao() const { return movimento_; }
    std::int64_t CodigoAtual() const { return codigoAtual_; }

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void Colocar(QWidget* w, double x, double y, double largura, double altura);
    void Crescer(bool sempre);  // controls and window grown with the font over its design's
    double escala_ = 1.0;
    void AoClicarMovimento(int i);
    void Encerrar(bool ordenar);

    Banco& b_;
    QTabWidget* painel_ = nullptr;
    QGroupBox* pano_ = nullptr;
    QComboBox* combo_ = nullptr;
    QLineEdit* texto_[2] = {};
    Movimento* movimento_ = nullptr;
    std::int64_t codigoAtual_ = 0;
    bool recarregarLista_ = true;
    double bitolaAnterior_ = 0;  // the stored diameter of the row being altered
};

// The program's window (the module entry `Ferragem`).
std::unique_ptr<FormularioRegistro> CriarFerragem();

}  // namespace trelvanto
