#include "shell/mascara.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

namespace trelvanto {

bool Mascara::Carregar(const QString& caminho, const QString& ini) {
    QString arquivo;
    if (!caminho.isEmpty()) {
        const QFileInfo fi(caminho);
        arquivo = fi.isDir() ? QDir(caminho).filePath(ini) : caminho;
    }
    QString folha;
    bool ok = true;
    if (!arquivo.isEmpty()) {
        QFile f(arquivo);
        if (QFileInfo(arquivo).isFile() && f.open(QIODevice::ReadOnly)) {
            folha = QString::fromUtf8(f.readAll());
        } else {
            ok = false;
        }
    }
    caminho_ = ok ? caminho : QString();
    ini_ = ok ? ini : QString();
    folha_ = folha;
    for (const auto& j : janelas_)
        if (j) j->setStyleSheet(folha_);
    return ok;
}

void Mascara::Aplicar(QWidget* janela) {
    if (!janela) return;
    janelas_.erase(std::remove_if(janelas_.begin(), janelas_.end(), [](const auto& p) { return p.isNull(); }),
                   janelas_.end());
    janelas_.emplace_back(janela);
    janela->setStyleSheet(folha_);
}

}  // namespace trelvanto
