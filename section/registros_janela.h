#pragma once
// The window of the section module: the form Direto with its records. The stored designs are
// listed in the order of their four names and date (ListaSecoes), browsed with the four
// navigation buttons and the counter "Registro n/m", and each design shown is recomputed and
// redrawn by the form's geometry and design steps. New designs start from the defaults row;
// insert, edit, save, cancel and delete follow the main window's commands. The database work
// is in registros.h; this class binds it to the form and to the shell's shared state.
#include "section/registros.h"
#include "shell/modulos.h"

#include <QWidget>
#include <array>
#include <memory>

class QComboBox;

namespace trelvanto {

class Direto;
struct Banco;

class JanelaDireto : public QWidget, public FormularioRegistro {
    Q_OBJECT
public:
    // Over the program's database by default; tests give their own.
    explicit JanelaDireto(Banco* banco = nullptr, QWidget* pai = nullptr);
    ~JanelaDireto() override;

    QWidget* widget() override { return this; }
    // The form's load: the caption, the key of the design last shown from the defaults row,
    // browsing mode, and the ordered list shown on that design.
    void AoCarregar() override;

    // Record commands of the main window.
    void Inserindo() override;
    void Alterando() override;
    void Excluindo() override;
    void Gravando(Flag grava) override;

    // Browsing.
    void OrdenarSecao();
    void MostrarNumero() override;
    void MostrarRegistro();

    // Defaults and form modes.
    void DadosLer();
    void LimparCampos();
    void Modo(const QString& modo);  // "Visualizar", "Inserir", "Alterar"

    Direto* Formulario() const { return direto_; }
    std::int32_t UltimaSecao() const { return ultimaSecao_; }
    const std::array<QString, 4>& NomeAnterior() const { return nomeAnterior_; }
    QComboBox* ComboA(int i) const;

private:
    void AoClicarMovimento(int indice);
    void HabilitarMovimento();
    void PassoGeometria();
    void PassoDimensionamento();
    void EscreverTitulo(const QString& titulo);
    QString LerTitulo() const;
    void RemoverDaLista(int lista);
    void Focar(QWidget* alvo);

    Banco& b_;
    Direto* direto_ = nullptr;
    std::int32_t ultimaSecao_ = 0;
    std::array<QString, 4> nomeAnterior_;
};

}  // namespace trelvanto
