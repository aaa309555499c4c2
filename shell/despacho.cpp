// The command dispatch of the main window: what each command id does.
#include "foundation/ambiente.h"
#include "foundation/idioma.h"
#include "foundation/mensagens.h"
#include "foundation/configuracao.h"
#include "foundation/desenho/desenho.h"
#include "shell/estado.h"
#include "shell/principal.h"
#include "shell/versao.h"

#include <QApplication>
#include <QLabel>
#include <QSignalBlocker>

namespace trelvanto {

namespace {
void Chamar(const std::function<void()>& f) {
    if (f) f();
}
bool ComandoDoFluxo(int id) {
    switch (id) {
    case cmd::Etapa0: case cmd::Etapa1: case cmd::Etapa2: case cmd::Etapa3: case cmd::Etapa4:
    case cmd::FolhaArmadura: case cmd::FolhaApoios: case cmd::FolhaConsolos: case cmd::FolhaGeometria: return true;
    default: return false;
    }
}
int IndiceEtapa(int id) {
    switch (id) {
    case cmd::Etapa0: return 0;
    case cmd::Etapa1: return 1;
    case cmd::Etapa2: return 2;
    case cmd::Etapa3: return 3;
    default: return 4;
    }
}
}  // namespace

PainelFluxo* Principal::Capa() { return dynamic_cast<PainelFluxo*>(CarregarJanela(Janela::Capa)); }

FormularioTramo* Principal::Tramo() const {
    return dynamic_cast<FormularioTramo*>(JanelaCarregada(Janela::Tramo));
}

FormularioRegistro* Principal::FormularioAberto() const {
    switch (contexto().modulos.ModuloAtual) {
    case 0: return Tramo();
    case 1: return dynamic_cast<FormularioRegistro*>(JanelaCarregada(Janela::Direto));
    case 2: return dynamic_cast<FormularioRegistro*>(JanelaCarregada(Janela::Ferragem));
    default: return nullptr;
    }
}

void Principal::AoExecutar(int id, const QString& legenda) {
    // A bar's diameter is being changed on a sheet (its dialog, design and redraw): no
    // command may draw, print or close under it.
    if (desenho().TrocandoBitola) return;
    TocarSom(8);
    ContextoShell& c = contexto();
    // A step or a sheet leaves the sheet on show: changed bar diameters are offered first, and
    // Cancelar leaves everything as it was, the command's own check mark included.
    if (ComandoDoFluxo(id) && ComoBool(c.fluxo.BitolasAlteradas)) {
        auto* painel = dynamic_cast<PainelFluxo*>(JanelaCarregada(Janela::Capa));
        if (painel && !painel->OferecerBitolas()) {
            if (QAction* a = acao(id); a && a->isCheckable()) {
                const QSignalBlocker bloqueio(a);
                a->setChecked(!a->isChecked());
            }
            return;
        }
    }
    desenho().ModoDesenho = 0;
    RetirarDicaBarra(desenho());
    using namespace cmd;
    try {
        switch (id) {
        case Gravar: RotearGravacao(Verdadeiro); break;
        case Cancelar: RotearGravacao(Falso); break;
        case Opcoes: Chamar(m_.Opcoes); break;
        case ExportarDesenho: Chamar(m_.ExportarDesenho); break;
        case Imprimir:
            if (c.fluxo.EtapaAtual == Etapa3) {
                if (auto* t = dynamic_cast<JanelaSaidaTabela*>(JanelaCarregada(Janela::SaidaTabela))) {
                    OpcoesImpressaoTabela o;
                    o.paisagem = true;
                    o.margemTwips = 500;
                    o.nomeTrabalho = TextoMensagem(1435);
                    t->ImprimirTabela(o);
                }
            } else {
                Chamar(m_.ImprimirDesenho);
            }
            break;
        case FecharModulo: ComandoFecharModulo(); break;
        case Sair: close(); break;
        case ModuloSecao:
            c.modulos.ModuloAtual = 1;
            ModoBarras(2);
            Mostrar(Janela::Direto);
            break;
        case TabelaFerros:
            c.modulos.ModuloAtual = 2;
            ModoBarras(2);
            Mostrar(Janela::Ferragem);
            break;
        case Procurar:
            // The search shows another record in the form: an open entry (the beam list's New or
            // Edit) is asked about first, as every other way out of it does; Cancelar stays.
            if (c.modulos.TotalRegistros >= 1 && ResolverEdicaoPendente()) Chamar(m_.Procurar);
            break;
        case Novo: case Alterar: case Excluir: RotearRegistro(id); break;
        case ModuloViga:
            if (QAction* a = acao(EditarViga)) a->setVisible(true);
            c.modulos.ModuloAtual = 0;
            c.modulos.TipoPeca = 0;
            Mostrar(Janela::Capa);  // its load runs workflow step 0 (UI mode 2)
            Mostrar(Janela::Tramo);
            break;
        case Etapa0: case Etapa1: case Etapa2: case Etapa3: case Etapa4:
        case FolhaArmadura: case FolhaApoios: case FolhaConsolos: case FolhaGeometria:
            ComandoEtapa(id);
            break;
        case EditarViga:
            if (FormularioTramo* t = Tramo()) {
                // The editor may read these while it opens the beam; a beam it does not
                // find leaves them as they were.
                const EstadoModulos antesModulos = c.modulos;
                const EstadoFluxo antesFluxo = c.fluxo;
                c.modulos.EditandoViga = Verdadeiro;
                c.fluxo.EsforcosCalculados = Falso;
                c.fluxo.VigaDimensionada = Falso;
                if (!t->EditaViga()) {
                    c.modulos.EditandoViga = antesModulos.EditandoViga;
                    c.fluxo.EsforcosCalculados = antesFluxo.EsforcosCalculados;
                    c.fluxo.VigaDimensionada = antesFluxo.VigaDimensionada;
                }
            }
            break;
        case AjudaConteudo: if (m_.MostrarAjuda) m_.MostrarAjuda(this, 0); break;
        case AjudaIndice: if (m_.MostrarAjuda) m_.MostrarAjuda(this, 2); break;
        case DicaDoDia: Chamar(m_.DicaDia); break;
        case VerificarAtualizacoes: ComandoAtualizacao(); break;
        case EscreverFabricante: Chamar(m_.EnviarEmail); break;
        case SobrePrograma: Chamar(m_.Sobre); break;
        case ContextoCarga370: case ContextoCarga375: case ContextoCarga380:
            if (FormularioTramo* t = Tramo()) t->ExcluirElemento(c.modulos.CargaSelecionada);
            break;
        default:
            MostrarMensagem(SubstituirValores(TextoMensagem(4475), legenda), TextoMensagem(4476), Botoes::Ok,
                            Icone::Nenhum);
            break;
        }
    } catch (const std::exception& e) {
        // A failure inside a module's operation must not take the program down with it.
        TratarErro(QStringLiteral("Erro no comando %1").arg(id), QString::fromUtf8(e.what()), 0);
    }
}

void Principal::RotearRegistro(int id) {
    FormularioRegistro* f = FormularioAberto();
    if (!f) return;
    switch (id) {
    case cmd::Novo: f->Inserindo(); break;
    case cmd::Alterar: f->Alterando(); break;
    case cmd::Excluir: f->Excluindo(); break;
    default: break;
    }
}

void Principal::RotearGravacao(Flag grava) {
    ContextoShell& c = contexto();
    if (c.modulos.ModuloAtual != 3) {
        if (FormularioRegistro* f = FormularioAberto()) f->Gravando(grava);
        return;
    }
    FormularioTramo* t = Tramo();
    if (!t) return;
    if (ComoBool(grava)) {
        // A beam the validation refuses stays open for editing, and no analysis runs on it.
        if (!t->GravandoViga(Verdadeiro)) return;
        // The editor sets EsforcosCalculados itself, and only when the analysis succeeded.
        if (!ComoBool(c.fluxo.EsforcosCalculados)) t->CalculoEsforcos();
    } else {
        t->GravandoViga(Falso);
    }
    c.modulos.EditandoViga = Falso;
}

void Principal::ComandoFecharModulo() {
    ContextoShell& c = contexto();
    // Unloading the works would drop an open header: Save, Discard or Stay first. A beam open
    // for design (module 3) keeps the module open, so it is not asked about here.
    if (c.modulos.ModuloAtual == 0 && !ResolverEdicaoPendente()) return;
    if (ComoBool(c.fluxo.BitolasAlteradas) && m_.GravarBitolasAlteradas && !m_.GravarBitolasAlteradas()) return;
    switch (c.modulos.ModuloAtual) {
    case 0: {
        if (QAction* a = acao(cmd::EditarViga)) a->setVisible(false);
        auto* painel = dynamic_cast<PainelFluxo*>(JanelaCarregada(Janela::Capa));
        if (painel) painel->VerificaRotina(600);
        if (FormularioTramo* t = Tramo()) t->LimparDadosViga();
        Descarregar(Janela::Tramo);
        if (painel) painel->AtualizarSeparador();
        Descarregar(Janela::Capa);
        ModoBarras(1);
        break;
    }
    case 1: Descarregar(Janela::Direto); break;
    case 2: Descarregar(Janela::Ferragem); break;
    case 3:
        // A beam open for design: back to the editor's first step; the module stays open.
        if (auto* painel = dynamic_cast<PainelFluxo*>(JanelaCarregada(Janela::Capa)))
            painel->PressionarPrimeiroPasso();
        return;
    default: break;
    }
    ModoBarras(1);
    setWindowTitle(QStringLiteral("Trelvanto"));
    // No list or drawing is open any more: the closed module's record counter, its last hint
    // ("click a bar…") and the cursor's coordinates would speak of what is not on screen.
    TextoStatus(QString());
    MensagemStatus(QString());
    if (QLabel* coordenadas = Painel(2)) coordenadas->clear();
}

void Principal::ComandoEtapa(int id) {
    ContextoShell& c = contexto();
    using namespace cmd;
    auto marcada = [this](int i) { return acao(i) && acao(i)->isChecked(); };
    auto marcar = [this](int i, bool v) {
        if (QAction* a = acao(i)) a->setChecked(v);
    };
    auto desmarcar = [&](std::initializer_list<int> ids) {
        for (int i : ids) marcar(i, false);
    };
    auto folhas = [this](bool visiveis) {
        for (int i : {FolhaArmadura, FolhaApoios, FolhaConsolos, FolhaGeometria})
            if (QAction* a = acao(i)) a->setVisible(visiveis);
    };
    // A workflow command hands the step to the panel as module 0, but a beam open for
    // design keeps module 3 so that the next Save still reaches the beam.
    auto moduloVigas = [&c] {
        if (c.modulos.ModuloAtual != 3) c.modulos.ModuloAtual = 0;
    };
    auto folha = [&](int propria, std::initializer_list<int> outras, const std::function<void()>& desenhar) {
        desmarcar(outras);
        if (!marcada(propria)) {
            Esconder(Janela::Desenho);
        } else {
            CarregarJanela(Janela::Desenho);
            Chamar(desenhar);
            Mostrar(Janela::Desenho);
        }
    };

    // The workflow steps belong to the beam module: a shortcut reaching here while the
    // section form or the bar table is open must not take their edit away.
    const bool outroModulo = c.modulos.ModuloAtual == 1 || c.modulos.ModuloAtual == 2;
    if (outroModulo && (id == Etapa0 || id == Etapa1 || id == Etapa2 || id == Etapa3 || id == Etapa4 ||
                        id == FolhaArmadura))
        return;

    switch (id) {
    case Etapa0: case Etapa1: case Etapa2: case Etapa3: {
        moduloVigas();
        std::initializer_list<int> etapas = {Etapa0, Etapa1, Etapa2, Etapa3, Etapa4};
        for (int i : etapas)
            if (i != id) marcar(i, false);
        folhas(false);
        if (PainelFluxo* p = Capa()) p->UnificaBotoes(static_cast<std::int16_t>(IndiceEtapa(id)), 2);
        break;
    }
    case Etapa4:
        moduloVigas();
        desenho().ModoDesenho = 2;
        desmarcar({Etapa1, Etapa2});
        marcar(FolhaArmadura, marcada(Etapa4));
        desmarcar({Etapa0, Etapa3});
        folhas(true);
        if (PainelFluxo* p = Capa()) p->UnificaBotoes(4, 2);
        break;
    case FolhaArmadura:
        moduloVigas();
        desenho().ModoDesenho = 2;
        marcar(Etapa4, marcada(FolhaArmadura));
        desmarcar({FolhaApoios, FolhaGeometria, FolhaConsolos});
        if (PainelFluxo* p = Capa()) p->UnificaBotoes(4, 2);
        break;
    case FolhaApoios:
        desenho().ModoDesenho = 3;
        folha(FolhaApoios, {FolhaArmadura, FolhaConsolos, FolhaGeometria, Etapa4}, m_.DesenhaApoios);
        break;
    case FolhaConsolos:
        desenho().ModoDesenho = 5;
        folha(FolhaConsolos, {FolhaApoios, FolhaArmadura, FolhaGeometria, Etapa4}, m_.DesenhaConsolos);
        break;
    case FolhaGeometria:
        desenho().ModoDesenho = 0;
        folha(FolhaGeometria, {FolhaApoios, FolhaArmadura, FolhaConsolos, Etapa4}, m_.DesenharConsolos);
        break;
    default: break;
    }
}

void Principal::ComandoAtualizacao() {
    EstadoAtualizacao& a = contexto().atualizacao;
    Chamar(m_.VerificarAtualizacao);
    QString texto;
    bool mostrado = false;
    bool aceito = false;
    if (ComoBool(a.ErroInternet)) {
        texto = LerIdioma(QStringLiteral("Internet"), QStringLiteral("000"));
    } else if (VersaoMaisNova(a.VersaoNova, ambiente().VersaoAtual)) {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        contexto().entrada.Sinalizador =
            ParaFlag(LerFlagConfiguracao(QStringLiteral("Usuario"), QStringLiteral("Atualizacao"), false));
        // Only an answer given in this dialog ends the program now.
        a.AtualizarAoSair = Falso;
        Chamar(m_.Atualiza);
        mostrado = true;
        aceito = ComoBool(a.AtualizarAoSair);
    } else {
        texto = LerIdioma(QStringLiteral("Internet"), QStringLiteral("028"));
    }
    if (!mostrado)
        MostrarMensagem(AplicarQuebras(texto), LerIdioma(QStringLiteral("Internet"), QStringLiteral("030")),
                        Botoes::Ok, Icone::Informacao);
    if (aceito) close();
}

}  // namespace trelvanto
