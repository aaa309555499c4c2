#include "foundation/instancia.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace trelvanto {

namespace {
const QByteArray kMensagem = QByteArrayLiteral("activate\n");
constexpr int kMaxBytes = 64;

bool pastaSegura(const QString& pasta) {
    const QFileInfo fi(pasta);
    return fi.isDir() && fi.ownerId() == ::getuid();
}

QString nomeSeguro(const QString& nome) {
    QString s;
    for (QChar c : nome) s += (c.isLetterOrNumber() || c == u'-' || c == u'_') ? c : QChar(u'_');
    return s.isEmpty() ? QStringLiteral("Trelvanto") : s;
}
}  // namespace

QString PastaPrivada() {
    // XDG_RUNTIME_DIR is the user's own; otherwise a folder of ours in the temporary
    // folder, made private, and never one that another user made for us.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && pastaSegura(runtime)) return runtime;
    const QString tmp = QDir::tempPath() + QStringLiteral("/trelvanto-") + QString::number(::getuid());
    ::mkdir(QFile::encodeName(tmp).constData(), 0700);
    if (pastaSegura(tmp)) {
        ::chmod(QFile::encodeName(tmp).constData(), 0700);
        return tmp;
    }
    const QString home = QDir::homePath() + QStringLiteral("/.cache/trelvanto");
    QDir().mkpath(home);
    return home;
}

ControleInstancia::ControleInstancia(const QString& nome, QObject* pai) : QObject(pai), nome_(nomeSeguro(nome)) {}

ControleInstancia::~ControleInstancia() {
    if (servidor_) servidor_->close();
    if (trava_) trava_->unlock();
}

QString ControleInstancia::ArquivoTrava() const { return PastaPrivada() + u'/' + nome_ + QStringLiteral(".lock"); }

QString ControleInstancia::NomeServidor() const { return PastaPrivada() + u'/' + nome_ + QStringLiteral(".socket"); }

bool ControleInstancia::Iniciar() {
    if (primeira_) return true;
    trava_ = std::make_unique<QLockFile>(ArquivoTrava());
    // Never stale by age: the first copy may run for days. A lock whose owner process is
    // gone (killed, crashed) is still recognised as stale and taken over.
    trava_->setStaleLockTime(0);
    if (!trava_->tryLock(0)) {
        trava_.reset();
        return false;
    }
    primeira_ = true;
    // We hold the lock, so a socket file left here belongs to a dead copy.
    QLocalServer::removeServer(NomeServidor());
    servidor_ = new QLocalServer(this);
    servidor_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(servidor_, &QLocalServer::newConnection, this, &ControleInstancia::receber);
    servidor_->listen(NomeServidor());  // without it the copy still runs, just not activatable
    return true;
}

void ControleInstancia::DefinirJanela(QWidget* janela) { janela_ = janela; }

void ControleInstancia::receber() {
    while (QLocalSocket* s = servidor_->nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        // A client that says nothing useful is dropped after a short while.
        QTimer::singleShot(2000, s, [s] { s->abort(); });
        auto lido = std::make_shared<QByteArray>();
        connect(s, &QLocalSocket::readyRead, this, [this, s, lido] {
            lido->append(s->read(kMaxBytes + 1 - lido->size()));
            if (lido->contains('\n') || lido->size() > kMaxBytes) {
                // Only the fixed message is accepted; anything else is ignored.
                if (*lido == kMensagem) ativar();
                s->disconnectFromServer();
            }
        });
    }
}

void ControleInstancia::ativar() {
    QWidget* w = janela_.data();
    if (!w) {
        const QWidgetList janelas = QApplication::topLevelWidgets();
        for (QWidget* t : janelas)
            if (qobject_cast<QMainWindow*>(t) && !t->isHidden()) { w = t; break; }
        if (!w)
            for (QWidget* t : janelas)
                if (qobject_cast<QMainWindow*>(t)) { w = t; break; }
    }
    if (w) TrazerParaFrente(w);
    emit Ativada();
}

void TrazerParaFrente(QWidget* janela) {
    if (!janela) return;
    if (janela->windowState() & Qt::WindowMinimized)
        janela->setWindowState((janela->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    if (janela->isHidden()) janela->show();
    janela->raise();
    janela->activateWindow();
}

bool AtivarInstancia(const QString& nome, int esperaMs) {
    ControleInstancia nomes(nome);  // only for the socket name; it takes no lock
    QLocalSocket s;
    s.connectToServer(nomes.NomeServidor());
    if (!s.waitForConnected(esperaMs)) return false;
    s.write(kMensagem);
    if (!s.waitForBytesWritten(esperaMs)) return false;
    // The first copy closes the connection once it has read the message.
    if (s.state() != QLocalSocket::UnconnectedState) s.waitForDisconnected(esperaMs);
    return true;
}

}  // namespace trelvanto
