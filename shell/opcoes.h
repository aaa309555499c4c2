#pragma once
// The options dialog `Opcoes` (command 110): the start-up switches (tip of the day, update
// check, sounds), the interface language, and the skin with its colour scheme, font size and
// apply options. A skin change shows at once; OK stores everything, Cancel brings back the
// skin in force at opening and its stored settings. A new language is copied over
// Default.lng and takes effect at the next start.
#include "shell/estilos.h"

#include <QDialog>
#include <QStringList>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QListWidget;
class QRadioButton;
class QTabWidget;

namespace trelvanto {

class Mascara;

// The languages offered: the files Language/*.lng of `pastaApp` in name order, each with its
// LangName.
struct Linguagem {
    QString Arquivo;  // file name inside Language/
    QString Nome;
};
std::vector<Linguagem> LinguagensDisponiveis(const QString& pastaApp);

// Copies `origem` over `destino` through a temporary file beside it that takes its place only
// when complete, so a failed copy leaves the language in use whole. False with `erro` set on
// failure.
bool CopiarIdioma(const QString& origem, const QString& destino, QString* erro);

class Opcoes : public QDialog {
    Q_OBJECT
public:
    // `mascara` is the skin kit the dialog drives (the main window's by default).
    explicit Opcoes(Mascara* mascara = nullptr, QWidget* pai = nullptr);

    void Traduzindo();
    void SetarMascara();
    void ApplySkin();
    void AddIniFile(const EntradaMascara& e);
    void Confirmar();  // OK
    void Cancelar();   // Cancel

    QCheckBox* Checar(int i) const { return checar_[i]; }
    QComboBox* Combo() const { return combo_; }
    QListWidget* ListaSkins() const { return lista_; }
    QComboBox* Esquemas() const { return esquemas_; }
    QComboBox* Fontes() const { return fontes_; }
    QRadioButton* Locais() const { return locais_; }
    QRadioButton* DoSistema() const { return sistema_; }
    QCheckBox* AplicarMoldura() const { return aplicar_[1]; }
    QCheckBox* AplicarMetrica() const { return aplicar_[0]; }
    QCheckBox* AplicarCor() const { return aplicar_[2]; }
    const std::vector<MascaraDisponivel>& Skins() const { return skins_; }

    // Every other way of closing (Esc, the close box) is Cancel: the skins tried go back too.
    void reject() override { Cancelar(); }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void PreencherSkins(bool locais);
    // Points the working list, index, scheme and size at the skin in force.
    void LocalizarMascaraEmUso();
    void AoSelecionarSkin(int indice);
    void AoClicarAplicar(int bit, bool marcado);

    Mascara* mascara_ = nullptr;
    std::unique_ptr<Mascara> propria_;  // when the dialog runs without a main window
    QTabWidget* pasta_ = nullptr;
    QCheckBox* checar_[3] = {};
    QComboBox* combo_ = nullptr;
    QStringList files_;
    QRadioButton* locais_ = nullptr;
    QRadioButton* sistema_ = nullptr;
    QListWidget* lista_ = nullptr;
    QCheckBox* aplicar_[3] = {};  // metrics, frames, colours
    QComboBox* esquemas_ = nullptr;
    QComboBox* fontes_ = nullptr;
    std::vector<MascaraDisponivel> skins_;
    bool preenchendo_ = false;
    bool abrindo_ = false;     // while the dialog shows the settings it opened with
    bool semMascara_ = false;  // no skin was in force when it opened

    // The skin loaded by this dialog (empty until one is loaded here).
    QString caminhoCarregado_, iniCarregado_;
    // Working values and the values read at opening.
    bool local_ = true, localLido_ = true;
    std::int16_t indice_ = 2, indiceLido_ = 2;
    std::int16_t flags_ = 13, flagsLido_ = 13;
    int opcoesAbertura_ = 13;  // the kit's apply options when the dialog opened
    QString cor_, corLida_, fonte_, fonteLida_;
    QString caminhoMascara_, iniMascara_;
    // Language: the one in use and the one chosen here.
    QString idiomaEmUso_, idiomaEscolhido_, arquivoEscolhido_;
    int indiceIdioma_ = -1;
};

// Shows the dialog modally over the main window (the module entry `Opcoes`).
void MostrarOpcoes();

}  // namespace trelvanto
