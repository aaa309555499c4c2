#pragma once
// One running copy per user: the first copy holds a lock file and listens on a local
// socket; a second copy finds the lock taken, asks the first (through the socket) to
// bring its main window to the front, and ends.
#include <QObject>
#include <QString>
#include <memory>

class QLockFile;
class QLocalServer;
class QWidget;

namespace trelvanto {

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

// Lock file and socket named after `chave` (the program's title and the user by default).
class InstanciaUnica : public QObject, public InstanciaPrograma {
    Q_OBJECT
public:
    explicit InstanciaUnica(QString chave = {});
    ~InstanciaUnica() override;
    bool OutraEmExecucao() override;
    void AtivarInstancia() override;
    void DefinirJanelaPrincipal(QWidget* janela) override;
signals:
    void ativacaoPedida();  // a later copy asked this one to come to the front
private:
    void Escutar();
    QString chave_;
    std::unique_ptr<QLockFile> trava_;
    QLocalServer* servidor_ = nullptr;
    QWidget* janela_ = nullptr;
    bool outra_ = false;
    bool verificada_ = false;
};

}  // namespace trelvanto
