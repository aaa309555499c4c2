#include "shell/mascara.h"

#include "shell/estilos.h"

#include "foundation/legendas.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace trelvanto {

Mascara::Mascara(QObject* pai) : QObject(pai) { AjustarLegendasAoMostrar(); }

bool Mascara::Montar(const QString& caminho, const QString& ini, QString* folha) const {
    if (caminho.isEmpty()) return true;
    if (caminho.startsWith(PrefixoEstiloSistema)) {
        if (!QStyleFactory::keys().contains(caminho.mid(PrefixoEstiloSistema.size()), Qt::CaseInsensitive)) return false;
        // The style draws the controls; the sheet only gives them the chosen font size.
        const auto f = FolhaDoSistema(ini, opcoes_);
        if (f) *folha = *f;
        return true;
    }
    const QFileInfo fi(caminho);
    if (fi.isDir() && QFileInfo(QDir(caminho).filePath(QStringLiteral("Mascara.ini"))).isFile()) {
        const auto f = MontarFolha(caminho, ini, opcoes_);
        if (!f) return false;
        *folha = *f;
        return true;
    }
    const QString arquivo = fi.isDir() ? QDir(caminho).filePath(ini) : caminho;
    QFile f(arquivo);
    if (!QFileInfo(arquivo).isFile() || !f.open(QIODevice::ReadOnly)) return false;
    *folha = QString::fromUtf8(f.readAll());
    return true;
}

void Mascara::UsarEstilo(const QString& nome) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    if (estiloOriginal_.isEmpty()) {
        if (nome.isEmpty()) return;  // never changed: nothing to restore
        estiloOriginal_ = QApplication::style()->name();
    }
    const QString alvo = nome.isEmpty() ? estiloOriginal_ : nome;
    if (QApplication::style()->name().compare(alvo, Qt::CaseInsensitive) != 0) QApplication::setStyle(alvo);
}

bool Mascara::Carregar(const QString& caminho, const QString& ini) {
    QString folha;
    const bool ok = Montar(caminho, ini, &folha);
    caminho_ = ok ? caminho : QString();
    ini_ = ok ? ini : QString();
    folha_ = ok ? folha : QString();
    UsarEstilo(ok && caminho_.startsWith(PrefixoEstiloSistema) ? caminho_.mid(PrefixoEstiloSistema.size()) : QString());
    for (const auto& j : janelas_)
        if (j) {
            j->setStyleSheet(folha_);
            // The skin's fonts and padding may no longer leave a caption room in its box.
            AjustarLegendas(j);
        }
    return ok;
}

void Mascara::DefinirOpcoes(int opcoes) {
    if (opcoes == opcoes_) return;
    opcoes_ = opcoes;
    if (!caminho_.isEmpty()) Carregar(caminho_, ini_);
}

void Mascara::Aplicar(QWidget* janela) {
    if (!janela) return;
    janelas_.erase(std::remove_if(janelas_.begin(), janelas_.end(), [](const auto& p) { return p.isNull(); }),
                   janelas_.end());
    if (std::find(janelas_.begin(), janelas_.end(), QPointer<QWidget>(janela)) == janelas_.end())
        janelas_.emplace_back(janela);
    janela->setStyleSheet(folha_);
    AjustarLegendas(janela);
}

}  // namespace trelvanto
