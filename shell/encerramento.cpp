// The main window's close request (the program's exit sequence) and the placement of the
// module windows when its client area changes size.
#include "foundation/ambiente.h"
#include "foundation/idioma.h"
#include "foundation/mensagens.h"
#include "shell/banco_programa.h"
#include "foundation/configuracao.h"
#include "foundation/formularios.h"
#include "shell/estado.h"
#include "shell/principal.h"
#include "shell/twips.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cmath>

namespace trelvanto {

bool Principal::RegistroEmEdicao() const {
    const EstadoModulos& m = contexto().modulos;
    return ComoBool(m.EmInsercao) || ComoBool(m.EmAlteracao) || ComoBool(m.EditandoViga) || ModoAtual() == 3 ||
           EntradaDaListaAberta();
}

// The beam list's open entry (New or Edit, not saved), whichever module is in front.
bool Principal::EntradaDaListaAberta() const {
    const FormularioTramo* t = Tramo();
    return t && contexto().modulos.ModuloAtual != 3 && t->EntradaAberta();
}

bool Principal::ResolverEdicaoPendente() {
    if (!RegistroEmEdicao()) return true;
    const Resposta r = MostrarMensagem(AplicarQuebras(LerIdioma(QStringLiteral("Messages"), QStringLiteral("300"))),
                                       LerIdioma(QStringLiteral("Messages"), QStringLiteral("302")),
                                       Botoes::SimNaoCancelar, Icone::Pergunta);
    if (r == Resposta::Cancelar) return false;
    const Flag grava = r == Resposta::Sim ? Verdadeiro : Falso;
    if (EntradaDaListaAberta()) Tramo()->Gravando(grava);
    if (RegistroEmEdicao()) RotearGravacao(grava);
    // A save that the form refused (its validation said why) keeps the program open.
    return grava == Falso || !RegistroEmEdicao();
}

void Principal::closeEvent(QCloseEvent* evento) {
    if (encerrado_ || !carregado_) {
        evento->accept();
        return;
    }
    if (!ResolverEdicaoPendente()) {
        evento->ignore();
        return;
    }
    // Changed bar diameters are asked about while the program may still stay open.
    if (ComoBool(contexto().fluxo.BitolasAlteradas) && m_.GravarBitolasAlteradas && !m_.GravarBitolasAlteradas()) {
        evento->ignore();
        return;
    }
    Encerrar();
    evento->accept();
}

void Principal::Encerrar() {
    encerrado_ = true;
    ContextoShell& c = contexto();
    // Every step goes on whatever the one before it did.
    try {
        if (ComoBool(c.fluxo.BitolasAlteradas) && m_.GravarBitolasAlteradas) m_.GravarBitolasAlteradas();
    } catch (...) {
    }
    try {
        if (!isMinimized()) {
            const QScreen* tela = screen();
            const QRect g = geometry();
            auto twips = [tela](int pixels) { return QString::number(std::lround(PixelsParaTwips(pixels, tela))); };
            // One write for the four values: each write of its own waits for the disk.
            GravarConfiguracoes(QStringLiteral("Posicao"), {{QStringLiteral("MainLeft"), twips(g.x())},
                                                            {QStringLiteral("MainTop"), twips(g.y())},
                                                            {QStringLiteral("MainWidth"), twips(g.width())},
                                                            {QStringLiteral("MainHeight"), twips(g.height())}});
        }
    } catch (...) {
    }
    try {
        FecharFormularios();              // the module windows, which the main window owns
        ::trelvanto::FecharFormularios();  // and whatever other window is still open
    } catch (...) {
    }
    try {
        banco_.FecharTudo();
    } catch (...) {
    }
    if (ComoBool(c.atualizacao.AtualizarAoSair)) {
        // The database is closed by now, so the updater finds the program's files free.
        const QString programa = ambiente().PastaApp + QStringLiteral("Atualizacao.DLL");
        QString erro;
        const bool ok = m_.IniciarPrograma && m_.IniciarPrograma(programa, &erro);
        if (!ok) {
            if (erro.isEmpty()) erro = programa;
            MostrarMensagem(SubstituirValores(AplicarQuebras(LerIdioma(QStringLiteral("Messages"), QStringLiteral("312"))), erro),
                            LerIdioma(QStringLiteral("Messages"), QStringLiteral("314")), Botoes::Ok, Icone::Exclamacao);
        }
    }
}

bool Principal::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == area_->viewport() && evento->type() == QEvent::Resize) PosicionarJanelas();
    if (CliqueNaBarraRecemTrocada(objeto, evento)) return true;
    return QMainWindow::eventFilter(objeto, evento);
}

void Principal::PosicionarJanelas() {
    const QSize cliente = AreaCliente();
    QWidget* capa = nullptr;
    PainelFluxo* painel = nullptr;
    if (const auto it = janelas_.find(Janela::Capa); it != janelas_.end() && it->second.widget) {
        capa = it->second.widget;
        painel = dynamic_cast<PainelFluxo*>(it->second.modulo);
    }
    for (auto& [j, c] : janelas_) {
        if (!c.widget || !c.sub || !c.hospede || c.sub->widget() != c.hospede) continue;
        switch (j) {
        case Janela::Direto:
        case Janela::Ferragem:
        case Janela::SaidaTabela: {
            // Centred at its own size when it fits; otherwise the sub-window takes the client
            // area's width or height (never more, so it never starts above or left of it) and
            // the window scrolls inside it.
            const QSize janela = c.widget->size();
            const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            bool rolaX = janela.width() > cliente.width();
            bool rolaY = janela.height() > cliente.height();
            if (rolaX && !rolaY && janela.height() + barra > cliente.height()) rolaY = true;
            if (rolaY && !rolaX && janela.width() + barra > cliente.width()) rolaX = true;
            const int w = rolaX ? cliente.width() : janela.width() + (rolaY && c.hospede != c.widget ? barra : 0);
            const int h = rolaY ? cliente.height() : janela.height() + (rolaX && c.hospede != c.widget ? barra : 0);
            c.sub->setGeometry((cliente.width() - w) / 2, (cliente.height() - h) / 2, std::max(w, 1), std::max(h, 1));
            break;
        }
        case Janela::Capa:
            c.sub->setGeometry(0, 0, cliente.width(), cliente.height());
            if (painel) painel->AjustarBandeja(cliente.height());
            break;
        case Janela::Desenho:
            if (capa && painel && area_->viewport()->isAncestorOf(capa))
                c.sub->move(capa->mapTo(area_->viewport(), painel->origemPainel()));
            break;
        default: break;
        }
    }
}

}  // namespace trelvanto
