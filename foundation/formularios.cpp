#include "foundation/formularios.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSplitter>
#include <QWidget>

namespace trelvanto {

namespace {
// The name a window goes by: an MDI frame is named after the window it holds.
QString nomeDaJanela(QWidget* w) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w); sub && sub->objectName().isEmpty() && sub->widget())
        return sub->widget()->objectName();
    return w->objectName();
}

bool ehJanelaDoPrograma(QWidget* w) {
    const Qt::WindowType tipo = w->windowType();
    return tipo != Qt::Popup && tipo != Qt::ToolTip && tipo != Qt::Desktop && tipo != Qt::SplashScreen;
}
}  // namespace

void FecharFormularios(const QString& exceto) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;

    // The windows as the platform lists them: the top-level ones, and after each main
    // window the windows of its MDI areas. Guarded, since a close may delete others.
    QList<QPointer<QWidget>> janelas;
    for (QWidget* t : QApplication::topLevelWidgets()) {
        if (!ehJanelaDoPrograma(t)) continue;
        for (QMdiArea* area : t->findChildren<QMdiArea*>())
            for (QMdiSubWindow* sub : area->subWindowList()) janelas.append(sub);
        janelas.append(t);
    }

    for (const QPointer<QWidget>& p : janelas) {
        QWidget* w = p.data();
        if (!w) continue;
        QWidget* alvo = w;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w); sub && sub->widget() && sub->objectName().isEmpty())
            alvo = sub->widget();
        if (alvo->objectName() == QLatin1String("Capa")) {
            if (auto* sep = alvo->findChild<QSplitter*>(QStringLiteral("Sep")); sep && sep->count() > 1) {
                QWidget* hospedado = sep->widget(1);
                if (hospedado) {
                    hospedado->hide();
                    hospedado->setParent(nullptr);  // no longer a part of the panel
                    if (hospedado->objectName() != exceto) hospedado->close();
                }
            }
        }
        if (nomeDaJanela(w) != exceto) w->close();
    }
}

QString LegendaPrincipal(const QString& modulo, const QString& cliente, const QString& nome) {
    QString t = QStringLiteral("Trelvanto - [") + modulo + u']';
    if (!cliente.trimmed().isEmpty()) t += QStringLiteral(" - ") + cliente.trimmed();
    if (!nome.trimmed().isEmpty()) t += QStringLiteral(" (") + nome.trimmed() + u')';
    return t;
}

}  // namespace trelvanto
