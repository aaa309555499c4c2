#pragma once
// One running copy per user. Start-up asks whether another copy runs, and if so hands over
// to it (it comes to the front) and ends; the running copy brings its main window forward.
#include <QString>
#include <memory>

class QWidget;

namespace trelvanto {

class ControleInstancia;

class InstanciaPrograma {
public:
    virtual ~InstanciaPrograma() = default;
    // True when another copy is running (this copy then must not go on).
    virtual bool OutraEmExecucao() = 0;
    // Brings the running copy's main window to the front; quiet when it cannot.
    virtual void AtivarInstancia() = 0;
    // The window this copy brings forward when a later copy asks for it.
    virtual void DefinirJanelaPrincipal(QWidget* janela) = 0;
};

// The foundation's lock file and local socket, named per user after `nome`.
class InstanciaDoPrograma : public InstanciaPrograma {
public:
    explicit InstanciaDoPrograma(QString nome = QStringLiteral("Trelvanto"));
    ~InstanciaDoPrograma() override;
    bool OutraEmExecucao() override;
    void AtivarInstancia() override;
    void DefinirJanelaPrincipal(QWidget* janela) override;
    ControleInstancia& Controle() { return *controle_; }
private:
    QString nome_;
    std::unique_ptr<ControleInstancia> controle_;
    bool verificada_ = false;
    bool outra_ = false;
};

}  // namespace trelvanto
