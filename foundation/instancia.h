#pragma once
// One running copy per user. The first copy holds a lock file and listens on a local
// socket, both named per user; a second copy finds the lock held, sends the fixed message
// "activate" over the socket, and the first copy brings its main window to the front.
// A lock left behind by a killed process never blocks a start: the lock records its
// owner's process, and a lock whose owner is gone is taken over.
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QLocalServer;
class QLockFile;
class QWidget;

namespace trelvanto {

class ControleInstancia : public QObject {
    Q_OBJECT
public:
    // `nome` names the lock and the socket (tests use their own names).
    explicit ControleInstancia(const QString& nome = QStringLiteral("Trelvanto"), QObject* pai = nullptr);
    ~ControleInstancia() override;

    // Takes the lock and starts listening: true for the first copy. False when another
    // live copy holds the lock (the caller then calls AtivarInstancia and ends).
    bool Iniciar();
    bool Primeira() const { return primeira_; }

    // The window brought forward on "activate"; without one, the first visible main window.
    void DefinirJanela(QWidget* janela);

    QString ArquivoTrava() const;
    QString NomeServidor() const;

signals:
    // A second copy asked for the front (after the window was raised).
    void Ativada();

private:
    void receber();
    void ativar();

    QString nome_;
    std::unique_ptr<QLockFile> trava_;
    QLocalServer* servidor_ = nullptr;
    QPointer<QWidget> janela_;
    bool primeira_ = false;
};

// The second copy's side: tells the running copy named `nome` to come to the front and
// waits (at most `esperaMs`) until it has taken the message. False when none answered.
bool AtivarInstancia(const QString& nome = QStringLiteral("Trelvanto"), int esperaMs = 3000);

// Restores a window from the taskbar or shows it when hidden, keeps its size, and brings
// it to the front with the keyboard focus.
void TrazerParaFrente(QWidget* janela);

// The per-user folder that holds the lock and the socket.
QString PastaPrivada();

}  // namespace trelvanto
