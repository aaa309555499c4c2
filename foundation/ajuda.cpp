/*
 * Resolves a help number to an HTML page of the Help folder and shows it in one reusable browser
 * window. Controls carry their number as a dynamic property; a request climbs the parent chain for
 * it, turns it into a path and hands that to the window. The window is held through a guarded
 * pointer that becomes null when it is destroyed, so callers must accept a null window or browser.
 */
#include "foundation/ajuda.h"

#include "foundation/ambiente.h"
#include "foundation/idioma.h"
#include "foundation/mensagens.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QVariant>

namespace trelvanto {

namespace {
const char* const kPropriedade = "HelpContextID";

// Reads lines of the form number=page, so "12 = vigas.html" answers 12 with that page of the Help
// folder. The first line with the number decides: if its page name is refused, the result is empty
// and later duplicates are not tried. The file is read again on each call.
QString paginaMapeada(int n) {
    QFile mapa(Caminho(Pasta::Help, QStringLiteral("mapa.txt")));
    if (!mapa.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    while (!mapa.atEnd()) {
        const QString linha = QString::fromUtf8(mapa.readLine()).trimmed();
        if (linha.isEmpty() || linha.startsWith(u'#')) continue;
        const qsizetype eq = linha.indexOf(u'=');
        if (eq <= 0) continue;
        bool ok = false;
        const int id = linha.left(eq).trimmed().toInt(&ok);
        if (!ok || id != n) continue;
        const QString pagina = linha.mid(eq + 1).trimmed();
        // Only a page of the Help folder itself.
        if (pagina.isEmpty() || pagina.contains(u'/') || pagina.contains(u'\\') || pagina.startsWith(u'.'))
            return {};
        return Caminho(Pasta::Help, pagina);
    }
    return {};
}

class Janela : public QWidget {
public:
    explicit Janela(QWidget* dono) : QWidget(dono, Qt::Window) {
        setObjectName(QStringLiteral("Ajuda"));
        setWindowTitle(SubstituirValores(TextoMensagem(1390), ambiente().TituloPrograma));
        resize(760, 560);
        auto* conteudo = new QPushButton(TextoMensagem(1391), this);
        auto* indice = new QPushButton(TextoMensagem(1392), this);
        auto* voltar = new QPushButton(TextoMensagem(1393), this);
        auto* avancar = new QPushButton(TextoMensagem(1394), this);
        navegador = new QTextBrowser(this);
        navegador->setObjectName(QStringLiteral("NavegadorAjuda"));
        // Links between pages are followed here; links that leave the help go through
        // AbrirUrl, which opens web and mail addresses only.
        navegador->setOpenLinks(false);
        connect(navegador, &QTextBrowser::anchorClicked, this, [this](const QUrl& u) {
            // A relative link has no scheme of its own, so it must be resolved against the current
            // page before the local-file test, or it would go to AbrirUrl.
            const QUrl alvo = navegador->source().resolved(u);
            if (alvo.isLocalFile()) {
                navegador->setSource(alvo);
            } else {
                AbrirUrl(alvo);
            }
        });
        connect(conteudo, &QPushButton::clicked, this, [this] { mostrar(PaginaAjuda(AjudaConteudo)); });
        connect(indice, &QPushButton::clicked, this, [this] { mostrar(PaginaAjuda(AjudaIndice)); });
        connect(voltar, &QPushButton::clicked, navegador, &QTextBrowser::backward);
        connect(avancar, &QPushButton::clicked, navegador, &QTextBrowser::forward);
        connect(navegador, &QTextBrowser::backwardAvailable, voltar, &QPushButton::setEnabled);
        connect(navegador, &QTextBrowser::forwardAvailable, avancar, &QPushButton::setEnabled);
        // The history signals report changes only, so both buttons need their disabled state set
        // here.
        voltar->setEnabled(false);
        avancar->setEnabled(false);
        auto* barra = new QHBoxLayout;
        barra->addWidget(conteudo);
        barra->addWidget(indice);
        barra->addStretch();
        barra->addWidget(voltar);
        barra->addWidget(avancar);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(barra);
        layout->addWidget(navegador);
    }

    // In the missing-page message the text is escaped before the path is substituted, so that the
    // tt tags around the path survive; the path is escaped separately.
    void mostrar(const QString& arquivo) {
        if (QFileInfo::exists(arquivo)) {
            navegador->setSource(QUrl::fromLocalFile(arquivo));
        } else {
            // The viewer reports a missing help file in its own way; the program goes on.
            navegador->setHtml(QStringLiteral("<h2>") + TextoMensagem(1395).toHtmlEscaped() + QStringLiteral("</h2><p>") +
                               SubstituirValores(TextoMensagem(1396).toHtmlEscaped(),
                                                 QStringLiteral("<tt>") + arquivo.toHtmlEscaped() + QStringLiteral("</tt>")) +
                               QStringLiteral("</p>"));
        }
    }

    QTextBrowser* navegador = nullptr;
};

QPointer<Janela> g_janela;
}  // namespace

// A number without a usable map entry ends at the contents page. A mapped page is returned without
// checking that it exists; mostrar reports it if missing.
QString PaginaAjuda(int n) {
    if (n == AjudaIndice) return Caminho(Pasta::Help, QStringLiteral("indice.html"));
    if (n != AjudaConteudo) {
        const QString p = paginaMapeada(n);
        if (!p.isEmpty()) return p;
    }
    // ArquivoAjuda names the contents page; a name that is not one of our HTML pages (the
    // compiled help file of older set-ups) falls back to the contents of the Help folder.
    const QString arquivo = ambiente().ArquivoAjuda;
    if (arquivo.endsWith(QLatin1String(".html"), Qt::CaseInsensitive) && QFileInfo::exists(arquivo)) return arquivo;
    return Caminho(Pasta::Help, QStringLiteral("index.html"));
}

void MostrarAjuda(QWidget* janela, int n) {
    // Widgets need a QApplication; under a plain QCoreApplication, or none, the request is
    // ignored.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    QWidget* dono = janela ? janela->window() : QApplication::activeWindow();
    // The owner is fixed at construction, so a request from another window replaces the help
    // window. deleteLater postpones the destruction, hence the pointer is cleared by hand for the
    // next test to build a new one.
    if (g_janela && g_janela->parentWidget() != dono) {
        g_janela->deleteLater();
        g_janela = nullptr;
    }
    if (!g_janela) {
        g_janela = new Janela(dono);
        // Closing destroys the window and its browsing history, and the next request starts
        // afresh.
        g_janela->setAttribute(Qt::WA_DeleteOnClose);
    }
    g_janela->mostrar(PaginaAjuda(n));
    g_janela->show();
    g_janela->raise();
    g_janela->activateWindow();
}

void DefinirContextoAjuda(QWidget* controle, int id) {
    if (controle) controle->setProperty(kPropriedade, id);
}

// The nearest nonzero number wins: a field without one inside a group set to 1200 gives 1200. Zero
// counts as unset, and the climb continues past a dialog into its parent window.
int ContextoAjuda(const QWidget* controle) {
    for (const QWidget* w = controle; w; w = w->parentWidget()) {
        const QVariant v = w->property(kPropriedade);
        if (v.isValid() && v.toInt() != 0) return v.toInt();
    }
    return 0;
}

void AjudaDoControle(QWidget* controle) {
    MostrarAjuda(controle ? controle->window() : nullptr, ContextoAjuda(controle));
}

QWidget* JanelaAjuda() { return g_janela.data(); }

QTextBrowser* NavegadorAjuda() { return g_janela ? g_janela->navegador : nullptr; }

}  // namespace trelvanto
