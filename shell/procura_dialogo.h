#pragma once
// `Procurar`, the search dialog: the user checks the names to search (client, project,
// author, and the site of a work or the piece of a section), types a text, searches, and
// steps through the hits with four buttons; each step shows the hit in the open form
// (`Tramo` or `Direto`) through that form's MostrarNumero.
#include "shell/procura.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace trelvanto {

class Movimento;

class Procurar : public QDialog {
    Q_OBJECT
public:
    // Searches the module contexto().modulos.ModuloAtual and writes the list position of
    // each hit into contexto().modulos.RegistroAtual; `mostrarNumero` is the open form's
    // MostrarNumero, which shows the list's current row.
    Procurar(Banco& banco, std::function<void()> mostrarNumero, QWidget* pai = nullptr);

    // Captions from the language file (all but ChecaCampo(3), set by module at load).
    void Traduzindo();
    // The search of the text in TextoBusca by the checked names.
    void Localizando();
    bool TemErro() const;
    // The hit counter in the status bar and the enabled states of the buttons.
    void MostrarNumero();

    QCheckBox* ChecaCampo(int i) const { return checaCampo_.at(static_cast<std::size_t>(i)); }
    QLineEdit* TextoBusca() const { return textoBusca_; }
    QPushButton* Comando(int i) const { return comando_.at(static_cast<std::size_t>(i)); }
    QPushButton* BotaoMovimento(int i) const;
    QLabel* Numeracao() const { return numeracao_; }
    const BuscaRegistros& Busca() const { return busca_; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void AoClicarComando(int indice);
    void AoClicarMovimento(int indice);
    void MostrarNavegacao(bool visivel);
    void HabilitarNavegacao(const std::array<bool, 4>& estados);

    BuscaRegistros busca_;
    double escala_ = 1.0;  // the controls' size over their design size (the font's growth)
    std::function<void()> mostrarNumero_;
    QGroupBox* pesta_ = nullptr;
    std::array<QCheckBox*, 4> checaCampo_{};
    QGroupBox* pasta_ = nullptr;
    QLineEdit* textoBusca_ = nullptr;
    Movimento* movimento_ = nullptr;
    QGroupBox* groupBox1_ = nullptr;
    QLabel* numeracao_ = nullptr;
    std::array<QPushButton*, 2> comando_{};
};

// Shows the dialog modally over `pai` for the open module (command 148).
void MostrarProcurar(Banco& banco, std::function<void()> mostrarNumero, QWidget* pai);

}  // namespace trelvanto
