#include "shell/instancia.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QWidget>

namespace trelvanto {

namespace {
QString ChavePadrao() {
    QString usuario = qEnvironmentVariable("USER");
    if (usuario.isEmpty()) usuario = qEnvironmentVariable("USERNAME");
    QString base = QCoreApplication::applicationName();
    if (base.isEmpty()) base = QStringLiteral("Trelvanto");
    QString c = base + u'-' + usuario;
    // Only characters that are safe both in a file name and in a socket name.
    for (QChar& ch : c)
        if (!ch.isLetterOrNumber() && ch != u'-' && ch != u'_') ch = u'_';
    return c;
}
QString PastaTrava() {
    QString p = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (p.isEmpty()) p = QDir::tempPath();
    return p;
}
const QByteArray kPedido = "ativar\n";
}  // namespace

InstanciaUnica::InstanciaUnica(QString chave) : chave_(chave.isEmpty() ? ChavePadrao() : chave) {}

InstanciaUnica::~InstanciaUnica() {
    if (servidor_) servidor_->close();
}

bool InstanciaUnica::OutraEmExecucao() {
    if (verificada_) return outra_;
    verificada_ = true;
    trava_ = std::make_unique<QLockFile>(PastaTrava() + u'/' + chave_ + QStringLiteral(".lock"));
    // A copy that crashed leaves a stale lock; QLockFile takes it over once its owner's
    // process is gone.
    trava_->setStaleLockTime(0);
    if (trava_->tryLock(0)) {
        Escutar();
        outra_ = false;
    } else {
        outra_ = true;
    }
    return outra_;
}

void InstanciaUnica::Escutar() {
    servidor_ = new QLocalServer(this);
    servidor_->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a socket file left behind belongs to a dead copy.
    QLocalServer::removeServer(chave_);
    if (!servidor_->listen(chave_)) return;
    connect(servidor_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = servidor_->nextPendingConnection()) {
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                if (s->readAll().contains("ativar")) {
                    if (janela_) {
                        if (janela_->isMinimized()) janela_->showNormal();
                        janela_->show();
                        janela_->raise();
                        janela_->activateWindow();
                    }
                    emit ativacaoPedida();
                }
                s->disconnectFromServer();
            });
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        }
    });
}

void InstanciaUnica::AtivarInstancia() {
    QLocalSocket s;
    s.connectToServer(chave_);
    if (!s.waitForConnected(500)) return;
    s.write(kPedido);
    s.waitForBytesWritten(500);
    s.disconnectFromServer();
}

void InstanciaUnica::DefinirJanelaPrincipal(QWidget* janela) { janela_ = janela; }

}  // namespace trelvanto
