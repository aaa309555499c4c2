#pragma once
// The records of the section designs on the form Direto: the stored designs are listed in the
// order of their four names and date (ListaSecoes), browsed with the four navigation buttons
// and the counter "Registro n/m", and each design shown is recomputed and redrawn by the form's
// geometry and design steps. New designs start from the defaults row; insert, edit, save,
// cancel and delete follow the main window's commands, which the form hands over to this
// object. The database work is in registros.h; this binds it to the form's controls and to the
// shell's shared state (contexto().modulos, the UI modes, the status bar).
#include "section/registros.h"
#include "shell/modulos.h"

#include <QObject>
#include <array>

class QComboBox;

namespace trelvanto {

class Direto;
struct Banco;

class RegistrosDireto : public QObject, public FormularioRegistro {
    Q_OBJECT
public:
    // Takes the record operations of `form` over; a child of the form, it goes with it. Over
    // the program's database unless another is given.
    explicit RegistrosDireto(Direto& form, Banco* banco = nullptr);
    ~RegistrosDireto() override;

    QWidget* widget() override;
    // The form's load (after the caption): the key of the design last shown from the defaults
    // row, browsing mode, and the ordered list shown on that design.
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

    Direto& Formulario() const { return form_; }
    std::int32_t UltimaSecao() const { return ultimaSecao_; }
    const std::array<QString, 4>& NomeAnterior() const { return nomeAnterior_; }
    QComboBox* ComboA(int i) const;

private:
    void AoClicarMovimento(int indice);
    void HabilitarMovimento();
    void PassoGeometria();
    void PassoDimensionamento();
    void EscreverTitulo(const QString& titulo);
    void RemoverDaLista(int lista);
    void Focar(QWidget* alvo);

    Direto& form_;
    Banco& b_;
    std::int32_t ultimaSecao_ = 0;
    std::array<QString, 4> nomeAnterior_;
};

// The section form of the program: Direto over the database's lists, with its records.
std::unique_ptr<Direto> CriarDireto();

}  // namespace trelvanto
