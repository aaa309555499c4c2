#include "shell/mascara.h"

#include "shell/estilos.h"

#include "foundation/cores.h"
#include "foundation/legendas.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QPalette>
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

namespace {
// The application's own look before any skin changed it: one for the run, whichever skin object
// changes it first, so that "no skin" always brings back the platform's look.
struct LookOriginal {
    bool guardado = false;
    QString estilo;
    QPalette paleta;
};
LookOriginal& Original() {
    static LookOriginal o;
    return o;
}
bool ComAplicacao() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }
}  // namespace

void Mascara::UsarEstilo(const QString& nome) {
    const LookOriginal& o = Original();
    const QString alvo = nome.isEmpty() ? o.estilo : nome;
    if (!alvo.isEmpty() && QApplication::style()->name().compare(alvo, Qt::CaseInsensitive) != 0) QApplication::setStyle(alvo);
}

void Mascara::UsarPaleta(const std::optional<QPalette>& doEsquema, bool doSistema) {
    // A colour scheme colours everything the style sheet does not (a window's own background,
    // a table, a message box), each text with its own background. Without one, the style's
    // own colours (the platform's with no skin), made readable where they are too faint: some
    // styles draw a value only shown at 2:1, a selected row at 3.7:1.
    QPalette p = doEsquema ? *doEsquema : doSistema ? QApplication::style()->standardPalette() : Original().paleta;
    if (!doEsquema) TornarPaletaLegivel(p);
    QApplication::setPalette(p);
}

bool Mascara::Carregar(const QString& caminho, const QString& ini) {
    QString folha;
    const bool ok = Montar(caminho, ini, &folha);
    caminho_ = ok ? caminho : QString();
    ini_ = ok ? ini : QString();
    folha_ = ok ? folha : QString();
    if (ComAplicacao()) {
        LookOriginal& o = Original();
        if (!o.guardado) {
            o.guardado = true;
            o.estilo = QApplication::style()->name();
            o.paleta = QApplication::palette();
        }
        const bool doSistema = caminho_.startsWith(PrefixoEstiloSistema);
        UsarEstilo(doSistema ? caminho_.mid(PrefixoEstiloSistema.size()) : QString());
        const bool doKit = !caminho_.isEmpty() && !doSistema && QFileInfo(caminho_).isDir();
        UsarPaleta(doKit ? PaletaDaMascara(caminho_, ini_, opcoes_) : std::nullopt, doSistema);
    }
    for (const auto& j : janelas_)
        if (j) j->setStyleSheet(folha_);
    // The layouts take the new fonts and paddings first, and a laid-out dialog open now (the
    // options dialog itself) grows to what its controls ask for: a caption measured before
    // would find the old, smaller boxes and be fitted down for good (OK and Cancel shrunk to
    // their text).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (const auto& j : janelas_)
        if (j && j->isWindow() && j->isVisible() && j->layout() && j->layout()->sizeConstraint() != QLayout::SetFixedSize)
            j->resize(j->size().expandedTo(j->sizeHint()));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The skin's fonts and padding may no longer leave a caption room in its box.
    for (const auto& j : janelas_)
        if (j) AjustarLegendas(j);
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
