#include "beam/capa.h"

#include "beam/desenho_janela.h"
#include "beam/saida_tabela.h"
#include "beam/tramo.h"
#include "engine/regras.h"
#include "engine/viga_dimensiona.h"
#include "foundation/ambiente.h"
#include "foundation/desenho/desenho.h"
#include "foundation/idioma.h"
#include "foundation/legendas.h"
#include "foundation/mensagens.h"
#include "foundation/numeros.h"
#include "platform/arquivos/duravel.h"
#include "shell/comandos.h"
#include "shell/estado.h"
#include "shell/twips.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QPushButton>
#include <QSplitter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>

namespace trelvanto {

namespace {

constexpr int kEtapas[5] = {cmd::Etapa0, cmd::Etapa1, cmd::Etapa2, cmd::Etapa3, cmd::Etapa4};
constexpr int kComandosCad[8] = {102, 106, 103, 104, 903, 952, 107, 111};

QAction* Acao(int id) { return hospedeiro() ? hospedeiro()->Acao(id) : nullptr; }
bool Marcada(int id) {
    QAction* a = Acao(id);
    return a && a->isChecked();
}
void Marcar(int id, bool v) {
    if (QAction* a = Acao(id)) a->setChecked(v);
}
void Modo(int m) {
    if (hospedeiro()) hospedeiro()->ModoBarras(m);
}
QString L(const char* secao, const char* chave) { return LerIdioma(QLatin1String(secao), QLatin1String(chave)); }

}  // namespace

Capa::Capa(ServicosCapa servicos, QWidget* pai) : QWidget(pai), servicos_(std::move(servicos)) {
    setObjectName(QStringLiteral("Capa"));
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    Sep = new QSplitter(Qt::Horizontal, this);
    Sep->setObjectName(QStringLiteral("Sep"));
    Sep->setChildrenCollapsible(false);
    l->addWidget(Sep);

    Bandeija = new QWidget(Sep);
    Bandeija->setObjectName(QStringLiteral("Bandeija"));

    Bandeija->setAutoFillBackground(true);
    const QString dicas[5] = {TextoMensagem(4409), TextoMensagem(4410), TextoMensagem(4411), TextoMensagem(4412),
                              TextoMensagem(4413)};
    const QString nomes[5] = {TextoMensagem(4404), TextoMensagem(4405), TextoMensagem(4406), TextoMensagem(4407),
                              TextoMensagem(4408)};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(nomes[i], Bandeija);
        b->setObjectName(QStringLiteral("Botao(%1)").arg(i));
        b->setToolTip(dicas[i]);
        b->setCheckable(true);
        Botao[i] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { CliqueBotao(i); });
    }
    Chapa = new QWidget(Bandeija);
    Chapa->setObjectName(QStringLiteral("Chapa"));

    static const char* const textos[8] = {"□", "▭", "+", "−", "▤", "↔", "⌕", "✥"};
    for (int k = 0; k < 8; ++k) {
        auto* b = new QPushButton(QString::fromUtf8(textos[k]), Chapa);
        b->setObjectName(QStringLiteral("BotaoCad(%1)").arg(k));
        BotaoCad[k] = b;
        connect(b, &QPushButton::clicked, this, [this, k] { CliqueBotaoCad(k); });
    }
    Chapa->hide();
    PosicionarBandeja();
    Sep->addWidget(Bandeija);
    // Pane 1 scrolls: at the larger font sizes the editor's pages grow past a small screen's
    // height, and its navigation row must still be reached rather than cut off.
    auto* rolagem = new QScrollArea(Sep);
    rolagem->setObjectName(QStringLiteral("RolagemPainel1"));
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidgetResizable(true);
    Hospede = new QStackedWidget;  // empty until a step puts its window there
    Hospede->setObjectName(QStringLiteral("Painel1"));
    rolagem->setWidget(Hospede);
    Sep->addWidget(rolagem);
    Sep->setStretchFactor(1, 1);
    // The tray and its box in the button face of the palette in force (a skin's included).
    Bandeija->setBackgroundRole(QPalette::Button);
    Bandeija->setForegroundRole(QPalette::ButtonText);
}

void Capa::PosicionarBandeja() {
    // The tray grows with its font as the editor's pages do: the step buttons as wide as their
    // captions need (they are tall enough for one line at any size), the drawing buttons'
    // box larger as a whole.
    const double e = escala_;
    const auto px = [](double twips) { return TwipsParaPixels(twips); };
    Bandeija->setFixedWidth(px(2280 * e));
    for (int i = 0; i < 5; ++i) Botao[i]->setGeometry(px(240 * e), px(360 + 1620 * i), px(1695 * e), px(1545));
    Chapa->setGeometry(px(270 * e), px(8535), px(1650 * e), px(930 * e));
    for (int k = 0; k < 8; ++k)
        BotaoCad[k]->setGeometry(px((30 + 390 * (k % 4)) * e), px((30 + 390 * (k / 4)) * e), px(360 * e), px(360 * e));
}

void Capa::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::StyleChange && e->type() != QEvent::FontChange) return;
    const double escala = EscalaDaFonte(this);
    if (std::abs(escala - escala_) < 0.005) return;
    escala_ = escala;
    PosicionarBandeja();
}

void Capa::Traduzir() {
    // The eight CAD buttons read keys of their own (042-056): a missing key leaves the
    // tooltip empty rather than showing another language's text.
    const QString dicas[8] = {L("ToolTipText", "042"), L("ToolTipText", "044"), L("ToolTipText", "046"),
                              L("ToolTipText", "048"), L("ToolTipText", "050"), L("ToolTipText", "052"),
                              L("ToolTipText", "054"), L("ToolTipText", "056")};
    for (int k = 0; k < 8; ++k) BotaoCad[k]->setToolTip(dicas[k]);
}

void Capa::AoCarregar() {
    Traduzir();
    contexto().modulos.TotalRegistros = 100;  // until the editor's load counts its list
    Marcar(cmd::Etapa0, true);
    UnificaBotoes(0, 2);
}

void Capa::CliqueBotao(int i) {
    // Qt has already inverted the pressed button's state.
    TocarSom(8);
    for (int k = 0; k < 5; ++k)
        if (k != i) Botao[k]->setChecked(false);
    UnificaBotoes(static_cast<std::int16_t>(i), 1);
}

void Capa::CliqueBotaoCad(int k) {
    if (k < 0 || k > 7) return;
    const EstadoDesenho& e = desenho();
    if (e.CadDesenho && DesenhoAberto(e.CadDesenho)) CadExecute(e.CadDesenho, e.JanelaDesenho, kComandosCad[k]);
}

void Capa::PressionarPrimeiroPasso() { Botao[0]->click(); }

bool Capa::OferecerBitolas() {
    if (!ComoBool(contexto().fluxo.BitolasAlteradas) || !servicos_.GravarBitolasAlteradas) return true;
    return servicos_.GravarBitolasAlteradas();
}

Tramo* Capa::Editor() const {
    return hospedeiro() ? dynamic_cast<Tramo*>(hospedeiro()->CarregarJanela(Janela::Tramo)) : nullptr;
}

Desenho* Capa::JanelaDesenho() const {
    return hospedeiro() ? dynamic_cast<Desenho*>(hospedeiro()->JanelaCarregada(Janela::Desenho)) : nullptr;
}

void Capa::UnificaBotoes(std::int16_t etapa, std::int16_t origem) {
    ContextoShell& c = contexto();
    // 1. Bar diameters changed in a drawing are offered before anything else.
    //    (A command of the bar was offered them by the main window before it ran.) Cancelar
    //    keeps the step on show, its buttons as they were before this press.
    if (origem == 1 && !OferecerBitolas()) {
        for (int i = 0; i < 5; ++i) {
            const bool naTela = kEtapas[i] == c.fluxo.EtapaAtual;
            Botao[i]->setChecked(naTela);
            Marcar(kEtapas[i], naTela);
        }
        return;
    }
    // Another step goes on show: the hint of a sheet with clickable bars leaves the status bar
    // (a step button reaches here without the main window's dispatch, which clears it too).
    RetirarDicaBarra(desenho());
    // 2-3. Buttons and commands in step.
    for (int id : {cmd::FolhaApoios, cmd::FolhaConsolos, cmd::FolhaGeometria}) Marcar(id, false);
    if (etapa >= 0 && etapa <= 4) {
        if (origem == 1) {
            for (int i = 0; i < 5; ++i) Marcar(kEtapas[i], i == etapa && Botao[i]->isChecked());
            if (etapa >= 1)
                for (int id : {cmd::FolhaArmadura, cmd::FolhaApoios, cmd::FolhaConsolos, cmd::FolhaGeometria})
                    if (QAction* a = Acao(id)) a->setVisible(etapa == 4);
            if (etapa == 4) Marcar(cmd::FolhaArmadura, Botao[4]->isChecked());
        } else {
            for (int i = 0; i < 5; ++i) Botao[i]->setChecked(i == etapa && Marcada(kEtapas[i]));
        }
    }
    // 4. An insert or an edit in progress: only the editor may be shown.
    if (ComoBool(c.modulos.EmInsercao) || ComoBool(c.modulos.EmAlteracao) || ComoBool(c.modulos.EditandoViga)) {
        VerificaRotina(cmd::Etapa0);
        MarcarEditor();
        return;
    }
    if (etapa < 0 || etapa > 4) return;

    // 5. The step.
    const int id = kEtapas[etapa];
    if (etapa == 0) {
        if (Botao[0]->isChecked()) {
            VerificaRotina(cmd::Etapa0);
            c.fluxo.EtapaAtual = cmd::Etapa0;
            Modo(c.modulos.ModuloAtual == 3 ? 3 : 2);
        } else if (hospedeiro()) {
            hospedeiro()->Esconder(Janela::Tramo);
        }
        return;
    }
    if (c.modulos.TotalRegistros == 0) {
        PressionarPrimeiroPasso();
        return;
    }
    const Janela janela = etapa == 3 ? Janela::SaidaTabela : Janela::Desenho;
    if (!Botao[etapa]->isChecked()) {
        if (hospedeiro()) hospedeiro()->Esconder(janela);
        return;
    }
    // Showing a step again (175, 180, 182 on show) only shows its window.
    if (etapa != 4 && c.fluxo.EtapaAtual == id) {
        if (hospedeiro()) hospedeiro()->Mostrar(janela);
        return;
    }
    Tramo* t = Editor();
    switch (etapa) {
    case 1:
        Modo(4);
        VerificaRotina(id);
        c.fluxo.EtapaAtual = static_cast<std::int16_t>(id);
        if (servicos_.DesenharElemento) servicos_.DesenharElemento();
        desenho().ModoDesenho = 1;
        break;
    case 2:
        Modo(4);
        if (!CalcularEsforcos(t)) return;
        VerificaRotina(id);
        c.fluxo.EtapaAtual = static_cast<std::int16_t>(id);
        if (Desenho* d = JanelaDesenho(); d && t) {
            QString cliente;
            if (t->ComboA[0]) cliente = t->ComboA[0]->currentText();
            d->DesenhoEsforcos(t->documento().viga(), t->documento().Esforcos(), t->documento().editor().NomePeca,
                               cliente);
        }
        break;
    case 3:
        if (!CalcularEVerificar(t)) return;
        Modo(4);
        VerificaRotina(id);
        c.fluxo.EtapaAtual = static_cast<std::int16_t>(id);
        break;
    case 4:
        if (!CalcularEVerificar(t)) return;
        Modo(4);
        VerificaRotina(id);
        c.fluxo.EtapaAtual = static_cast<std::int16_t>(id);
        desenho().ModoDesenho = 2;
        if (!DesenharArmaduraViga(t)) return;
        break;
    default: break;
    }
}

bool Capa::CalcularEsforcos(Tramo* t) {
    if (!t) return false;
    DocumentoViga& doc = t->documento();
    if (ComoBool(doc.EsforcosCalculados())) return true;
    // The flag is set by the document only when the analysis computed the forces, so a
    // failed run is never taken for results.
    try {
        t->CalculoEsforcos();
    } catch (const std::exception& ex) {
        TratarErro(QStringLiteral("Capa.CalculoEsforcos"), QString::fromUtf8(ex.what()), 0);
    }
    if (ComoBool(doc.EsforcosCalculados())) return true;
    // The engine's reason in the user's words, with the box to correct on show; a damaged row
    // has no beam to analyse, and that is what the user is told.
    if (voltarAoEditor_) VoltarAoEditor();
    if (t->AvisarSeDanificada()) return false;
    if (const auto f = ExplicarEsforcos(doc.viga(), doc.Esforcos())) t->Relatar(*f, voltarAoEditor_);
    return false;
}

bool Capa::CalcularEVerificar(Tramo* t) {
    ContextoShell& c = contexto();
    if (!CalcularEsforcos(t)) return false;
    DocumentoViga& doc = t->documento();
    if (!ComoBool(doc.VigaDimensionada())) {
        DimensionamentoViga projeto;
        try {
            const TabelaFerragem tabela = servicos_.Ferragem ? servicos_.Ferragem() : FerragemPadrao();
            projeto = DimensionaViga(doc.viga(), doc.Esforcos(), tabela,
                                     std::filesystem::path(Caminho(Pasta::Dados).toStdString()),
                                     [](const std::filesystem::path& temporario, const std::filesystem::path& arquivo) {
                                         return arquivos::SubstituirArquivo(temporario.string(), arquivo.string());
                                     });
        } catch (const std::exception& ex) {
            // Not a refusal but a fault of the program: the error box and its log entry.
            TratarErro(QStringLiteral("Capa.DimensionaViga"), QString::fromUtf8(ex.what()), 0);
            if (voltarAoEditor_) VoltarAoEditor();
            return false;
        }
        if (projeto.Veredito != VereditoViga::Dimensionada) {
            // Stale station files must never be shown as results: the flag stays false. The
            // engine's reason is told in the user's words, the box to correct on show.
            if (voltarAoEditor_) VoltarAoEditor();
            if (const auto f = ExplicarDimensionamento(doc.viga(), projeto.Veredito, projeto.Preparacao.Campo)) t->Relatar(*f, voltarAoEditor_);
            return false;
        }
        preparacao_ = projeto.Preparacao;
        c.fluxo.ErroCortante = ParaFlag(projeto.ErroCortante);
        c.fluxo.TaxaMaxima = projeto.TaxaMaxima;
        semSolucao_ = projeto.EstacoesSemSolucao;
        doc.DefinirVigaDimensionada(true);
    }
    if (!verificar_) return true;
    // The checks the save of the beam made too (RecusaDoCalculo): one rule, told in one way.
    const auto f = FalhaDosResultados(ComoBool(c.fluxo.ErroCortante), semSolucao_, c.fluxo.TaxaMaxima);
    if (!f || t->Relatar(*f, false)) return true;
    if (voltarAoEditor_) VoltarAoEditor();
    return false;
}

bool Capa::DesenharArmaduraViga(Tramo* t) {
    Desenho* d = JanelaDesenho();
    if (!d || !t) return false;
    DocumentoViga& doc = t->documento();
    const TabelaFerragem ferragem = servicos_.Ferragem ? servicos_.Ferragem() : FerragemPadrao();
    // The section properties and bar areas the files were designed with: this panel's run, or
    // the same set-up derived again when the results came from elsewhere.
    DimensionamentoViga projeto;
    if (preparacao_) projeto.Preparacao = *preparacao_;
    else PreparaMateriais(doc.viga(), ferragem, projeto.Preparacao);
    EntradaFolhaViga entrada = EntradaFolhaDoProjeto(doc.viga(), doc.Esforcos(), projeto, ferragem,
                                                     std::filesystem::path(Caminho(Pasta::Dados).toStdString()));
    entrada.NomePeca = doc.editor().NomePeca;
    entrada.QuantidadePeca = doc.editor().QuantidadePeca;
    if (t->ComboA[0]) entrada.NomeCliente = t->ComboA[0]->currentText();
    const FolhaViga f = d->DesenhoArmaduraViga(entrada);
    if (f.Recusa != RecusaFolha::Nenhuma) {
        // Never a sheet that looks complete without its bars: the reason, and back to the editor.
        // The files cannot be drawn from, so the next step designs the beam again.
        MostrarMensagem(f.Mensagem, TextoMensagem(1419), Botoes::Ok, Icone::Exclamacao);
        t->documento().DefinirVigaDimensionada(false);
        preparacao_.reset();
        if (voltarAoEditor_) VoltarAoEditor();
        return false;
    }
    if (f.FalhaGravacao)
        TratarErro(QStringLiteral("Capa.DesenharArmaduraViga"),
                   SubstituirValores(TextoMensagem(1339), QString::fromLatin1(NomeArquivoArmadura)),
                   0);
    return true;
}

bool Capa::RedesenharArmaduraViga(bool verificar) {
    Tramo* t = Editor();
    if (!t || !JanelaDesenho()) return false;
    struct Restaurar {
        Capa& c;
        bool voltar, verificar;
        ~Restaurar() { c.voltarAoEditor_ = voltar, c.verificar_ = verificar; }
    } restaurar{*this, voltarAoEditor_, verificar_};
    voltarAoEditor_ = false;
    verificar_ = verificar;
    return CalcularEVerificar(t) && DesenharArmaduraViga(t);
}

void Capa::VoltarAoEditor() {
    UnificaBotoes(0, 2);
    VerificaRotina(cmd::Etapa0);
    contexto().fluxo.EtapaAtual = cmd::Etapa0;
    MarcarEditor();
    // A step refused after it took the drawing's command bar gives the editor its own back.
    Modo(contexto().modulos.ModuloAtual == 3 ? 3 : 2);
}

void Capa::MarcarEditor() {
    // The editor is on show: its button and its command are the checked ones, and no other
    // step looks taken, on the panel or on the command bar.
    for (int i = 0; i < 5; ++i) {
        Botao[i]->setChecked(i == 0);
        Marcar(kEtapas[i], i == 0);
    }
    Marcar(cmd::FolhaArmadura, false);
}

void Capa::VerificaRotina(int id) {
    Hospedeiro* h = hospedeiro();
    if (!h) return;
    switch (contexto().fluxo.EtapaAtual) {
    case cmd::Etapa0: h->Esconder(Janela::Tramo); break;
    case cmd::Etapa1: case cmd::Etapa2: case cmd::Etapa4: h->Descarregar(Janela::Desenho); break;
    case cmd::Etapa3: h->Descarregar(Janela::SaidaTabela); break;
    default: break;
    }
    bool temDesenho = false;
    Janela j = Janela::Capa;
    switch (id) {
    case cmd::Etapa0: j = Janela::Tramo; break;
    case cmd::Etapa1: case cmd::Etapa2: case cmd::Etapa4: j = Janela::Desenho; break;
    case cmd::Etapa3: j = Janela::SaidaTabela; break;
    default: break;
    }
    if (j != Janela::Capa) {
        if (JanelaModulo* m = h->CarregarJanela(j)) {
            Hospedar(m->widget());
            m->widget()->show();
            // The table was filled at its load, before the pane gave it its width.
            if (auto* tabela = dynamic_cast<SaidaTabela*>(m)) tabela->AjustarColunas();
            temDesenho = j == Janela::Desenho;
        }
    }
    Chapa->setVisible(temDesenho);
    if (QAction* a = Acao(cmd::ExportarDesenho)) a->setEnabled(temDesenho);
}

void Capa::Hospedar(QWidget* w) {
    // Pane 1 is a stack that holds the step window on show alone: the splitter keeps its
    // sizes while the step windows come and go.
    if (Hospede->currentWidget() == w && Hospede->count() == 1) return;
    while (Hospede->count() > 0) {
        QWidget* antigo = Hospede->widget(0);
        Hospede->removeWidget(antigo);
        if (antigo == w) continue;
        antigo->hide();
        antigo->setParent(nullptr);
    }
    Hospede->addWidget(w);
    Hospede->setCurrentWidget(w);
    // The step window takes the pane's room at once: a sheet drawn before the next layout
    // pass is scaled by the window's size.
    if (Hospede->width() > 1) w->resize(Hospede->size());
}

void Capa::AtualizarSeparador() { Sep->update(); }

void Capa::LiberarPainel() {
    while (Hospede->count() > 0) {
        QWidget* w = Hospede->widget(0);
        Hospede->removeWidget(w);
        w->hide();
        w->setParent(nullptr);
    }
}

void Capa::AjustarBandeja(int) {}

QPoint Capa::origemPainel() const {
    return Hospede->mapTo(this, QPoint(0, 0));
}

std::unique_ptr<PainelFluxo> CriarCapa(ServicosCapa servicos) { return std::make_unique<Capa>(std::move(servicos)); }

}  // namespace trelvanto
