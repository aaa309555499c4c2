// The beam list of the work on show (insert, change, delete a beam; a damaged row is listed
// as such) and the design mode that opens pages 1 to 4 for one beam of that list. Every
// write goes to the key the list holds for the row (see tramo_obras.cpp).
#include "beam/tramo.h"

#include "beam/fluxo_folhas_comum.h"
#include "foundation/banco/banco.h"
#include "foundation/idioma.h"
#include "foundation/mensagens.h"
#include "foundation/numeros.h"
#include "platform/db/error.h"

#include <QColor>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace trelvanto {

namespace {
QString L(const char* secao, const char* chave) { return LerIdioma(QLatin1String(secao), QLatin1String(chave)); }
}  // namespace

// ---- the beam list ------------------------------------------------------------------------

// The list's checks of a name, quantity and span against the file (the work's other names).
// False when the file cannot be read: the failure is told, and nothing may be stored.
bool Tramo::ConferirEntrada(const EntradaViga& e, std::optional<FalhaViga>& falha) {
    try {
        db::Database banco = BancoAberto();
        if (!banco.IsOpen()) return false;
        falha = ValidarEntradaViga(banco, e);
        return true;
    } catch (const db::Error& erro) {
        FalhaBanco("404", "406", QString::fromStdString(erro.Description()));
        return false;
    }
}

void Tramo::TabelaFormata() {
    TabelaViga->setRowCount(0);
    TabelaViga->setColumnCount(3);
    TabelaViga->setHorizontalHeaderLabels({L("Labels", "038"), L("Labels", "040"), L("Labels", "042")});
    TabelaViga->setToolTip(L("Labels", "036"));
    TabelaViga->setSelectionMode(QAbstractItemView::SingleSelection);
    TabelaViga->setAlternatingRowColors(true);
    QPalette p = TabelaViga->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, palette().color(QPalette::Button));
    p.setColor(QPalette::Text, QColor(0, 0, 255));
    TabelaViga->setPalette(p);
    const int largura = std::max(40, (TabelaViga->width() - 30) / 3);
    for (int c = 0; c < 3; ++c) TabelaViga->setColumnWidth(c, largura);
}

void Tramo::BotaoVigaClick(int Index) {
    if (Index == 0 || Index == 1) {
        TravaCampos(false);
        TextoV[0]->setFocus();
    }
    LimparResultados();
    switch (Index) {
    case 0: {
        inserindoViga_ = true;
        const QSignalBlocker b0(TextoV[0]), b1(TextoV[1]), b2(TextoV[2]);
        for (QLineEdit* t : TextoV) t->clear();
        break;
    }
    case 1:
        if (TabelaViga->rowCount() == 0) TravaCampos(true);
        inserindoViga_ = false;
        break;
    case 2: {
        const int linha = TabelaViga->currentRow() + 1;
        // Without a selected row there is nothing to delete.
        if (TabelaViga->rowCount() == 0 || linha < 1 || linha > static_cast<int>(vigas_.size())) return;
        const QString texto = SubstituirValores(AplicarQuebras(L("Messages", "095")), TextoV[0]->text().trimmed());
        if (MostrarMensagem(texto, L("Messages", "096"), Botoes::SimNao, Icone::Pergunta, Resposta::Nao) != Resposta::Sim)
            return;
        const std::int32_t codigo = vigas_[static_cast<std::size_t>(linha - 1)].CodigoViga;
        bool foi = false;
        try {
            db::Database banco = BancoAberto();
            foi = ExcluirViga(banco, codigo);
        } catch (const db::Error& e) {
            FalhaBanco("408", "410", QString::fromStdString(e.Description()));
            return;
        }
        if (!foi) {
            // The row had gone already: the list shows the file as it is.
            MostrarMensagem(L("Messages", "086"), L("Messages", "088"), Botoes::Ok, Icone::Exclamacao);
        }
        if (codigo == codigoViga_) codigoViga_ = 0;
        const int restantes = static_cast<int>(vigas_.size()) - 1;
        if (restantes > 0) {
            linhaViga_ = std::min(linha, restantes);
            try {
                db::Database banco = BancoAberto();
                GravarLinhaPadrao(banco, linhaViga_);
            } catch (const db::Error&) {
            }
        }
        PreencherTabela(0);
        CarregarVigaDaLinha();
        DefinirLegenda();
        break;
    }
    case 3: {
        if (!VigaValida()) return;
        const QString nome = TextoV[0]->text().trimmed();
        const auto qde = static_cast<std::int16_t>(std::lround(NumeroDaCaixa(TextoV[1]->text())));
        const double compr = NumeroDaCaixa(TextoV[2]->text());
        std::int32_t codigo = 0;
        std::vector<Carga> descartadas;
        try {
            db::Database banco = BancoAberto();
            if (!banco.IsOpen()) return;
            if (inserindoViga_) {
                codigo = NovaViga(banco, codObra_, nome.toStdString(), qde, compr, &descartadas);
            } else {
                const int linha = TabelaViga->currentRow() + 1;
                if (linha < 1 || linha > static_cast<int>(vigas_.size()))
                    throw db::Error(db::err::NoCurrentRecord, "sem linha");
                codigo = vigas_[static_cast<std::size_t>(linha - 1)].CodigoViga;
                AlterarEntradaViga(banco, codigo, nome, qde, compr);
            }
            PreencherTabela(codigo);
            GravarLinhaPadrao(banco, linhaViga_);
        } catch (const db::Error& e) {
            // Never a half-made beam: a changed entry whose row has gone is refused and the
            // entry stays open.
            if (e.Number() == db::err::NoCurrentRecord)
                MostrarMensagem(L("Messages", "086"), L("Messages", "088"), Botoes::Ok, Icone::Exclamacao);
            else
                FalhaBanco("404", "406", QString::fromStdString(e.Description()));
            return;
        }
        TravaCampos(true);
        CarregarVigaDaLinha();
        DefinirLegenda();
        if (!descartadas.empty()) {
            // The new beam is shorter than the template's point loads reach: they were left
            // out, and the user is told which.
            QStringList linhas;
            for (const Carga& c : descartadas)
                linhas << SubstituirValores(L("Messages", c.Tipo == 3 ? "613" : "614"), TextoNumero(c.Distancia, 2),
                                            TextoNumero(compr, 2));
            MostrarMensagem(linhas.join(QStringLiteral("\r\n")), L("Messages", "615"), Botoes::Ok, Icone::Informacao);
        }
        break;
    }
    case 4: {
        // The entry is dropped: the boxes show the selected row again, and so does every page
        // (a name typed in the entry may have brought another beam to them).
        TravaCampos(true);
        const int linha = TabelaViga->currentRow() + 1;
        if (linha >= 1 && linha <= TabelaViga->rowCount()) {
            SelecionarLinha(linha);
            linhaViga_ = linha;
            if (codigoViga_ != vigas_[static_cast<std::size_t>(linha - 1)].CodigoViga) CarregarVigaDaLinha();
        } else {
            const QSignalBlocker b0(TextoV[0]), b1(TextoV[1]), b2(TextoV[2]);
            for (QLineEdit* t : TextoV) t->clear();
            if (codigoViga_ != 0) LimparViga();
        }
        DefinirLegenda();
        break;
    }
    default: break;
    }
}

bool Tramo::VigaValida() {
    EntradaViga e;
    e.Nova = inserindoViga_;
    e.CodigoObra = codObra_;
    e.Nome = TextoV[0]->text();
    e.Quantidade = TextoV[1]->text();
    e.Comprimento = TextoV[2]->text();
    const int linha = TabelaViga->currentRow();
    if (linha >= 0 && linha < static_cast<int>(vigas_.size())) {
        e.NomeDaLinha = vigas_[static_cast<std::size_t>(linha)].Nome;
        if (!e.Nova) e.CodigoViga = vigas_[static_cast<std::size_t>(linha)].CodigoViga;
    }
    // The beam the entry stores is designed over the table the results step designs with.
    const TabelaFerragem ferragem = fluxo_folhas::Ferragem();
    e.Ferragem = &ferragem;
    std::optional<FalhaViga> f;
    if (!ConferirEntrada(e, f)) return false;
    if (f && f->Pergunta) {
        // A ratio between 4 % and 6 % is asked as the editor's "Gravar" and the results step
        // ask it: Sim goes on to the checks after it, Não keeps the entry open with nothing
        // stored.
        if (!Relatar(*f)) return false;
        e.TaxaElevadaAceita = true;
        if (!ConferirEntrada(e, f)) return false;
    }
    if (!f) return true;
    Relatar(*f);
    return false;
}

bool Tramo::EntradaAberta() const { return !TextoV[0]->isReadOnly(); }

bool Tramo::ResolverEntradaAberta() {
    if (!EntradaAberta()) return true;
    const Resposta r = MostrarMensagem(AplicarQuebras(L("Messages", "300")), L("Messages", "302"),
                                       Botoes::SimNaoCancelar, Icone::Pergunta);
    if (r == Resposta::Cancelar) return false;
    BotaoVigaClick(r == Resposta::Sim ? 3 : 4);
    // A save the check refused keeps the entry open, with its message shown.
    return !EntradaAberta();
}

// A row chosen by the user while an entry is open: the entry is asked about first; Cancelar
// (or a refused save) keeps the entry and the row it belongs to.
void Tramo::EscolherLinha(int linha) {
    if (EntradaAberta()) {
        const std::int32_t alvo =
            (linha >= 1 && linha <= static_cast<int>(vigas_.size())) ? vigas_[static_cast<std::size_t>(linha - 1)].CodigoViga : 0;
        // The click has already moved the grid's current row, but the entry belongs to its own
        // row: its check and its save read that row (its key, its name), never the one clicked.
        auto linhaDaEntrada = [this] {
            const QSignalBlocker bloqueio(TabelaViga);
            TabelaViga->clearSelection();
            if (linhaViga_ >= 1 && linhaViga_ <= TabelaViga->rowCount()) {
                TabelaViga->setCurrentCell(linhaViga_ - 1, 0);
                TabelaViga->selectRow(linhaViga_ - 1);
            }
        };
        linhaDaEntrada();
        if (!ResolverEntradaAberta()) {
            // Once the click is done with the selection, the entry's row is shown chosen again.
            QTimer::singleShot(0, this, linhaDaEntrada);
            return;
        }
        // A saved entry may have moved the rows: the beam clicked is found again.
        linha = 0;
        for (std::size_t k = 0; k < vigas_.size(); ++k)
            if (vigas_[k].CodigoViga == alvo) linha = static_cast<int>(k) + 1;
        if (linha == 0) return;
        if (linha != TabelaViga->currentRow() + 1) {
            const QSignalBlocker bloqueio(TabelaViga);
            TabelaViga->setCurrentCell(linha - 1, 0);
        }
    }
    CliqueTabela(linha);
}

void Tramo::CliqueTabela(int linha) {
    if (linha < 1 || linha > TabelaViga->rowCount()) return;
    linhaViga_ = linha;
    try {
        db::Database banco = BancoAberto();
        if (banco.IsOpen()) GravarLinhaPadrao(banco, linhaViga_);
    } catch (const db::Error&) {
    }
    TravaCampos(true);
    SelecionarLinha(linha);
    CarregarVigaDaLinha();
    DefinirLegenda();
}

void Tramo::DuploCliqueTabela() {
    LimparResultados();
    // The mode opens on the beam the list shows; EditandoViga follows the mode, so a double
    // click that opens nothing leaves it as it was.
    EditaViga();
}

void Tramo::TextoVMudou(int Index) {
    if (preenchendo_ || Index != 0) return;
    const QString nome = TextoV[0]->text();
    if (nome == nomeVigaAnterior_) return;
    nomeVigaAnterior_ = nome;
    // Typing the name of another beam of the work brings that beam to the pages.
    std::int32_t codigo = 0;
    try {
        db::Database banco = BancoAberto();
        if (banco.IsOpen()) codigo = AcharViga(banco, codObra_, nome);
    } catch (const db::Error&) {
    }
    if (codigo == 0 || codigo == codigoViga_) return;
    codigoViga_ = 0;
    const LinhaVigaObra* linha = LinhaDaViga(codigo);
    if ((linha && linha->Danificada()) || !DadosVigaLer(codigo)) {
        LimparViga();
        return;
    }
    LimparResultados();
    if (Pasta->currentIndex() == 5 && doc_.viga().Comprimento > 0) CalculoEsforcos();
}

// ---- the design mode ------------------------------------------------------------------------

bool Tramo::EditaViga() {
    if (ModuloAtual_() == 3) return true;
    if (ComoBool(EmInsercao_()) || ComoBool(EmAlteracao_())) return false;
    if (!ResolverEntradaAberta()) return false;
    // The beam of the row selected, by its key: two stored names that differ only in case
    // (planted or imported rows) must never open one for the other.
    int linha = TabelaViga->currentRow() + 1;
    if (linha < 1 || linha > static_cast<int>(vigas_.size())) linha = linhaViga_;
    if (linha < 1 || linha > static_cast<int>(vigas_.size())) return false;
    const std::int32_t codigo = vigas_[static_cast<std::size_t>(linha - 1)].CodigoViga;
    if (codigo == 0) return false;
    // A damaged row is corrected or deleted in the list, never opened for design: its name,
    // quantity or span would be the template's.
    if (const LinhaVigaObra* linha = LinhaDaViga(codigo); linha && linha->Danificada()) {
        MostrarMensagem(MensagemVigaDanificada(*linha), L("Messages", "602"), Botoes::Ok, Icone::Exclamacao);
        return false;
    }
    // The beam is read again from its row: what is designed and stored is what the file holds
    // under this key, whatever was on the pages before.
    codigoViga_ = 0;
    if (!DadosVigaLer(codigo)) return false;
    LimparResultados();
    TravaCampos(true);
    ModuloAtual_() = 3;
    EditandoViga_() = Verdadeiro;
    EstaDimensionando(true);
    return true;
}

// The name, quantity and span the beam page shows, checked as the beam list checks them (its
// messages, the focus on the page's own box); the document then holds them as they will be
// stored (the name trimmed).
bool Tramo::EntradaDoProjetoValida(std::int32_t codigo) {
    EntradaViga e;
    e.Nova = false;
    e.CodigoObra = codObra_;
    e.CodigoViga = codigo;
    e.Nome = TextoNome->text();
    e.Quantidade = TextoQde->text();
    e.Comprimento = TextoCompr->text();
    // The loads the page shows are the ones that will be stored with this span.
    e.Cargas = &doc_.viga().Cargas;
    if (const LinhaVigaObra* l = LinhaDaViga(codigo)) e.NomeDaLinha = l->Nome;
    std::optional<FalhaViga> f;
    if (!ConferirEntrada(e, f)) return false;
    if (f) {
        const QString caixas[3] = {QStringLiteral("TextoNome"), QStringLiteral("TextoQde"), QStringLiteral("TextoCompr")};
        for (int i = 0; i < 3; ++i)
            if (f->Foco == QStringLiteral("TextoV(%1)").arg(i)) f->Foco = caixas[i];
        f->Pagina = 1;
        Relatar(*f);
        return false;
    }
    doc_.DefinirNome(e.Nome.trimmed());
    doc_.DefinirQuantidade(static_cast<std::int16_t>(std::lround(NumeroDaCaixa(e.Quantidade))));
    doc_.DefinirComprimento(NumeroDaCaixa(e.Comprimento));
    return true;
}

bool Tramo::GravandoViga(Flag grava) {
    const std::int32_t codigo = codigoViga_;
    if (ComoBool(grava)) {
        // A refusal or a failed write keeps the beam open with every edit in place.
        if (codigo == 0) {
            MostrarMensagem(L("Messages", "086"), L("Messages", "088"), Botoes::Ok, Icone::Exclamacao);
            return false;
        }
        // What the pages show is what is stored, the name, quantity and span included.
        if (!EntradaDoProjetoValida(codigo) || !EstaCorreto()) return false;
        if (!DadosVigaGravar(codigo) || !DadosPadraoGravar()) return false;
        LimparResultados();
        // The list shows the beam as stored, on its row.
        PreencherTabela(codigo);
        try {
            db::Database banco = BancoAberto();
            if (banco.IsOpen()) GravarLinhaPadrao(banco, linhaViga_);
        } catch (const db::Error&) {
        }
        DefinirLegenda();
    } else {
        LimparViga();
        if (codigo != 0 && DadosVigaLer(codigo)) {
            LimparResultados();
            if (Pasta->currentIndex() == 5 && doc_.viga().Comprimento > 0) CalculoEsforcos();
        }
    }
    ModuloAtual_() = 0;
    EditandoViga_() = Falso;
    Modo(QStringLiteral("Visualizar"));
    EstaDimensionando(false);
    return true;
}

}  // namespace trelvanto
