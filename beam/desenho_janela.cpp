#include "beam/desenho_janela.h"

#include "beam/troca_bitola.h"
#include "drawings/cliques_folhas.h"
#include "foundation/idioma.h"
#include "foundation/mensagens.h"
#include "platform/cad/qt/cad_qt.h"
#include "shell/twips.h"

#include <QKeyEvent>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace trelvanto {

namespace {
constexpr double kTwipsPorPixel = 15;

// The sheet's name (the menu's text of its command) for the print and preview dialogs and the
// printed document, instead of the engine's "Visualizar".
void NomearFolha(CadHandle janela, const char* chaveMenu) {
    if (janela) CadWndPutPrintTitle(janela, LerIdioma(QStringLiteral("Menu"), QLatin1String(chaveMenu)).toStdString());
}
}

Desenho::Desenho(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("Desenho"));
    setWindowTitle(QStringLiteral("Desenho"));
    setFocusPolicy(Qt::StrongFocus);
}

void Desenho::AoCarregar() {
    if (cad_) return;
    // Beside the panel's tray, over the main window's client area (its pane sizes it again
    // as soon as the panel lays it out).
    if (Hospedeiro* h = hospedeiro(); h && h->JanelaPrincipal() && width() < 200) {
        const QWidget* principal = h->JanelaPrincipal();
        resize(std::max(200, principal->width() - TwipsParaPixels(2280)), std::max(150, principal->height()));
    }
    CadSetShowCross(0);
    cad_ = CadCreate();
    janela_ = CadWndCreate(cad_, this, 3, 0, 0, std::max(1, width()), std::max(1, height()));
    CadSetColor(0, 255 + 255 * 256 + 255 * 65536);
    CadSetColor(7, 0);
    CadPutPaintMark(cad_, 0);
    CadWndResize(janela_, 0, 0, std::max(1, width()), std::max(1, height()));
    CadUpdate(cad_);
    CadSnapPutMode(cad_, 99);
    CadSnapPutOn(cad_, 1);
    EstadoDesenho& e = desenho();
    e.CadDesenho = cad_, e.JanelaDesenho = janela_;
    e.CadAtual = cad_, e.JanelaAtual = janela_;
    // The presses on this window's sheets: a force-diagram ordinate is labelled, a bar of a
    // detailing sheet takes another diameter.
    cliques_ = RegistrarDesenhoModulo(CliquesFolhas(TrocaDeBitolaDoPrograma()));
}

Desenho::~Desenho() {
    if (cliques_ >= 0) RemoverDesenhoModulo(cliques_);
    EstadoDesenho& e = desenho();
    // Nothing may label, print or export into the deleted document.
    if (cad_ && e.CadAtual == cad_) e.CadAtual = 0, e.JanelaAtual = 0;
    if (cad_ && e.CadDesenho == cad_) {
        e.CadDesenho = 0, e.JanelaDesenho = 0;
        if (e.ModoDesenho != 0) e.ModoDesenho = 0;
    }
    // A value label of this sheet goes with it.
    if (cad_) EsquecerRotulo(e, cad_);
    if (janela_) CadWndDelete(janela_);
    if (cad_) {
        CadPurge(cad_, 0);
        CadDelete(cad_);
    }
    cad_ = janela_ = 0;
}

bool Desenho::DesenhoEsforcos(const Viga& viga, const EsforcosViga& esforcos, const QString& nomePeca,
                              const QString& nomeCliente) {
    if (!cad_ || !DesenhoAberto(cad_)) return false;
    esforcos_ = esforcos;
    const TelaFolha tela{double(std::max(1, width())), double(std::max(1, height())),
                         std::max(1, width()) * kTwipsPorPixel};
    folha_ = DesenharFolhaEsforcos(desenho(), cad_, janela_, viga, esforcos_, nomePeca, nomeCliente, tela);
    NomearFolha(janela_, "140");
    return folha_.Desenhada;
}

FolhaViga Desenho::DesenhoArmaduraViga(const EntradaFolhaViga& entrada) {
    if (!cad_ || !DesenhoAberto(cad_)) {
        folhaViga_ = FolhaViga{};
        folhaViga_.Recusa = RecusaFolha::SecaoInvalida;
        folhaViga_.Mensagem = TextoMensagem(938);
        return folhaViga_;
    }
    folhaViga_ = DesenharFolhaViga(desenho(), cad_, janela_, entrada);
    NomearFolha(janela_, "104");
    return folhaViga_;
}

FolhaElevacao Desenho::DesenhoElemento(const EntradaFolhaElevacao& entrada) {
    // The drawer refuses a handle that names no open document.
    NomearFolha(janela_, "136");
    return DesenharFolhaElevacao(desenho(), cad_, janela_, entrada);
}

FolhaGeometria Desenho::DesenhoGeometria(const EntradaFolhaGeometria& entrada) {
    NomearFolha(janela_, "116");
    return DesenharFolhaGeometria(desenho(), cad_, janela_, entrada);
}

FolhaApoios Desenho::DesenhoApoios(const EntradaFolhaApoios& entrada) {
    if (!cad_ || !DesenhoAberto(cad_)) {
        folhaApoios_ = FolhaApoios{};
        folhaApoios_.Recusa = RecusaApoios::SemDocumento;
        folhaApoios_.Mensagem = TextoMensagem(938);
        return folhaApoios_;
    }
    folhaApoios_ = DesenharFolhaApoios(desenho(), cad_, janela_, entrada);
    NomearFolha(janela_, "108");
    return folhaApoios_;
}

FolhaConsolos Desenho::DesenhoConsolos(const EntradaFolhaConsolos& entrada) {
    // DesenharFolhaConsolos refuses a handle that names no open drawing.
    folhaConsolos_ = DesenharFolhaConsolos(desenho(), cad_, janela_, entrada);
    NomearFolha(janela_, "112");
    return folhaConsolos_;
}

void Desenho::resizeEvent(QResizeEvent* ev) {
    QWidget::resizeEvent(ev);
    if (janela_) CadWndResize(janela_, 0, 0, std::max(1, width()), std::max(1, height()));
}

void Desenho::showEvent(QShowEvent* ev) {
    QWidget::showEvent(ev);
    // Activation shows the whole drawing.
    if (cad_) CadExecute(cad_, janela_, 102);
}

void Desenho::keyPressEvent(QKeyEvent* ev) {
    // F1 opens the help; every other key, Esc too, does nothing here.
    if (ev->key() == Qt::Key_F1) MostrarAjuda(this, 0);
    ev->accept();
}

}  // namespace trelvanto
