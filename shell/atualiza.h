#pragma once
// The update dialog `Atualiza`: the running and the new version with the release notes read
// by the update check, the user's answer (AtualizarAoSair) and the start-up switch of the
// check, stored as "-1" or "0" however the dialog is closed.
#include <QDialog>

class QCheckBox;
class QPlainTextEdit;

namespace trelvanto {

class Atualiza : public QDialog {
    Q_OBJECT
public:
    explicit Atualiza(QWidget* pai = nullptr);
    void Traduzindo();
    // The text of `TextoA` from the running version, the new one and the three notes. The
    // notes come from a server: they are shown as plain text, never as markup or links.
    static QString TextoNotas(const QString& versaoAtual, const QString& versaoNova, const QString notas[3]);
    QCheckBox* Checar() const { return checar_; }
    QPlainTextEdit* TextoA() const { return texto_; }

    void done(int r) override;  // every way of closing stores the switch

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QCheckBox* checar_ = nullptr;
    QPlainTextEdit* texto_ = nullptr;
};

// Shows the dialog modally over the main window (the module entry `Atualiza`).
void MostrarAtualiza();

}  // namespace trelvanto
