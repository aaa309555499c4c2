#include "section/registros_direto.h"

#include "foundation/edicao.h"
#include "foundation/banco/banco.h"
#include "foundation/banco/nomes.h"
#include "foundation/banco/qvalor.h"
#include "foundation/formularios.h"
#include "foundation/idioma.h"
#include "foundation/mensagens.h"
#include "foundation/movimento.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "section/direto.h"
#include "section/fonte_banco_direto.h"
#include "foundation/relatorio/folha.h"
#include "foundation/desenho/painel_cad.h"
#include "shell/banco_programa.h"
#include "shell/estado.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace trelvanto {

namespace {

QString L(const char* secao, const char* chave) { return LerIdioma(QString::fromLatin1(secao), QString::fromLatin1(chave)); }

EstadoModulos& Registros() { return contexto().modulos; }

void ModoBarras(int modo) {
    if (Hospedeiro* p = hospedeiro()) p->ModoBarras(modo);
}

QString TituloDoModulo() {
    const QString t = contexto().entrada.TituloDireto;
    return t.isEmpty() ? L("Forms", "180") : t;
}

}  // namespace

RegistrosDireto::RegistrosDireto(Direto& form, Banco* banco)
    : QObject(&form), form_(form), b_(banco ? *banco : trelvanto::banco()) {
    setObjectName(QStringLiteral("RegistrosDireto"));
    form_.DefinirRegistros(this);
    if (Movimento* mov = form_.Navegacao())
        connect(mov, &Movimento::Clicado, this, &RegistrosDireto::AoClicarMovimento);
    // ExcluirSemUso drops a name from this form's header list once its row is gone for good.
    b_.RemoverDaListaDireto = [this](int lista) { RemoverDaLista(lista); };
}

// Deleted as a child of the form, when the form itself goes.
RegistrosDireto::~RegistrosDireto() { b_.RemoverDaListaDireto = nullptr; }

std::unique_ptr<Direto> CriarDireto() {
    auto d = std::make_unique<Direto>(FonteBancoDireto());
    new RegistrosDireto(*d);
    return d;
}

QWidget* RegistrosDireto::widget() { return &form_; }

QComboBox* RegistrosDireto::ComboA(int i) const { return form_.ComboCabecalho(i); }

void RegistrosDireto::EscreverTitulo(const QString& titulo) {
    if (Hospedeiro* p = hospedeiro()) p->DefinirTitulo(titulo);
    else form_.window()->setWindowTitle(titulo);
}

void RegistrosDireto::RemoverDaLista(int lista) {
    if (lista < 0 || lista > 3) return;
    QComboBox* c = ComboA(lista);
    if (!c) return;
    // Exactly the old name; a name that is not in the list is left alone.
    const QString texto = c->currentText();
    const int i = c->findText(nomeAnterior_[static_cast<std::size_t>(lista)], Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) c->removeItem(i);
    c->setEditText(texto);
}

void RegistrosDireto::Focar(QWidget* alvo) {
    if (QTabWidget* pasta = form_.Pasta()) pasta->setCurrentIndex(0);
    FocarParaCorrigir(alvo);
}

// The geometry and design steps, as their buttons would run them: pressed from code, they run
// whatever the mode has done to the buttons' enabled state.
void RegistrosDireto::PassoGeometria() { form_.ExecutarPassoGeometria(); }

void RegistrosDireto::PassoDimensionamento() { form_.ExecutarPassoDimensionamento(); }

// ---- Load ------------------------------------------------------------------------------------

void RegistrosDireto::AoCarregar() {
    if (QWidget* pasta = form_.Pasta()) PosicionaMovimento(&form_, pasta, true);
    try {
        ultimaSecao_ = LerPadrao(b_).UltimaSecao;
    } catch (const db::Error& e) {
        TratarErro(QStringLiteral("Erro no Form_Load"), QString::fromStdString(e.Description()), e.Number());
    }
    Modo(QStringLiteral("Visualizar"));
    OrdenarSecao();
}

// ---- Modes and clearing ----------------------------------------------------------------------

void RegistrosDireto::Modo(const QString& modo) {
    const bool ver = modo == QLatin1String("Visualizar");
    if (!ver && modo != QLatin1String("Inserir") && modo != QLatin1String("Alterar")) return;
    // The report's group stays usable while a design is browsed.
    for (int i = 0; i < (ver ? 8 : 9); ++i)
        if (QGroupBox* g = form_.Grupo(i)) g->setEnabled(!ver);
}

void RegistrosDireto::LimparCampos() {
    // The values first, through the form's own way of showing a design: names, materials,
    // diameters, forces and the arrangement become empty or 0; the kind of piece, the shape,
    // the date, the dimensions and the layer counts stay.
    const ValoresDireto atual = form_.ValoresAtuais();
    ValoresDireto v;
    v.DataObra = atual.DataObra;
    v.TipoPeca = atual.TipoPeca;
    v.TipoSecao = atual.TipoSecao;
    v.Secao = atual.Secao;
    v.Mat = Materiais{0, 0, 0, 0, 0, 0, 0, 0};
    v.NCamadas = atual.NCamadas;
    v.NPrimeira = atual.NPrimeira;
    v.NUltima = atual.NUltima;
    v.NFerros = atual.NFerros;
    v.TotBarras = atual.TotBarras;
    v.TotBarrasC = atual.TotBarrasC;
    form_.MostrarValores(v);
    // Then the boxes and lists are emptied.
    for (int i = 0; i < 4; ++i)
        if (QComboBox* c = ComboA(i)) c->setEditText(QString());
    form_.EsvaziarCaixas();
    // The report and both drawings: the section first, then the section with its bars.
    form_.Limpeza();
    form_.PainelSecao()->Limpar();
    CadUpdate(form_.PainelSecao()->Documento());
    form_.PainelArmada()->Limpar();
    CadUpdate(form_.PainelArmada()->Documento());
}

// ---- Defaults --------------------------------------------------------------------------------

void RegistrosDireto::DadosLer() {
    PadraoDireto p = LerPadrao(b_);
    ValoresDireto v = p.v;
    v.DataObra = form_.ValoresAtuais().DataObra;
    ultimaSecao_ = p.UltimaSecao;
    // The header of the design last shown, when it is still listed.
    bool achou = false;
    if (b_.ListaSecoes.IsOpen() && b_.ListaSecoes.RecordCount() > 0) {
        db::Recordset lista = b_.ListaSecoes.Clone();
        lista.FindFirst("CodigoSecao = ?", {ultimaSecao_});
        if (!lista.NoMatch()) {
            const RegistroDireto r = LerRegistro(lista);
            v.NomeCliente = r.v.NomeCliente;
            v.NomeProjeto = r.v.NomeProjeto;
            v.NomeAutor = r.v.NomeAutor;
            v.NomePeca = r.v.NomePeca;
            achou = true;
        }
        lista.Close();
    }
    if (!achou) v.NomeCliente = v.NomeProjeto = v.NomeAutor = v.NomePeca = QString();
    form_.MostrarValores(v);
    PassoGeometria();
}

// ---- Record commands -------------------------------------------------------------------------

void RegistrosDireto::Inserindo() {
    EstadoModulos& m = Registros();
    ModoBarras(3);
    MensagemStatus(TextoMensagem(1432));
    TextoStatus(TextoRegistro(QStringLiteral("%1/%1").arg(m.TotalRegistros + 1)));
    Modo(QStringLiteral("Inserir"));
    if (QWidget* pasta = form_.Pasta()) PosicionaMovimento(&form_, pasta, false);
    m.EmInsercao = Verdadeiro;
    m.EmAlteracao = Falso;
    LimparCampos();
    if (QDateEdit* data = form_.DataCalculo()) data->setDate(QDate::currentDate());
    try {
        DadosLer();
    } catch (const db::Error& e) {
        TratarErro(QStringLiteral("Erro no DadosLer"), QString::fromStdString(e.Description()), e.Number());
    }
    Focar(ComboA(0));
}

void RegistrosDireto::Alterando() {
    EstadoModulos& m = Registros();
    if (m.TotalRegistros < 1) return;
    // The design on show must still be in the table: a key that is gone is never edited.
    std::int32_t codigo = 0;
    bool existe = false;
    try {
        if (b_.ListaSecoes.IsOpen() && !b_.ListaSecoes.Bof() && !b_.ListaSecoes.Eof()) {
            codigo = static_cast<std::int32_t>(b_.ListaSecoes["Direto.CodigoSecao"].AsLong());
            db::Recordset r = b_.BancoDados.OpenRecordset("SELECT CodigoSecao FROM Direto WHERE CodigoSecao = ?",
                                                          db::dbOpenSnapshot, {codigo});
            existe = r.RecordCount() > 0;
            r.Close();
        }
    } catch (const db::Error&) {
        existe = false;
    }
    if (!existe) {
        MostrarMensagem(L("Messages", "086"), L("Messages", "088"), Botoes::Ok, Icone::Exclamacao);
        OrdenarSecao();
        return;
    }
    ModoBarras(3);
    for (int i = 0; i < 4; ++i) nomeAnterior_[static_cast<std::size_t>(i)] = ComboA(i)->currentText();
    MensagemStatus(TextoMensagem(4848));
    MostrarMovimento(&form_, false);
    Modo(QStringLiteral("Alterar"));
    m.EmInsercao = Falso;
    m.EmAlteracao = Verdadeiro;
}

void RegistrosDireto::Gravando(Flag grava) {
    EstadoModulos& m = Registros();
    if (grava) {
        const ValoresDireto& v = form_.ValoresAtuais();
        const std::array<QString, 4> nomes = {v.NomeCliente, v.NomeProjeto, v.NomeAutor, v.NomePeca};
        if (auto f = ValidarCabecalho(nomes, v.DataObra)) {
            QWidget* caixa = f->Campo < 4 ? static_cast<QWidget*>(ComboA(f->Campo)) : static_cast<QWidget*>(form_.DataCalculo());
            // The header's page first, so that the message is read beside the boxes it names.
            form_.MostrarPaginaDe(caixa);
            MostrarMensagem(f->Texto, f->Titulo, Botoes::Ok, Icone::Exclamacao);
            Focar(caixa);
            return;
        }
        const bool insercao = ComoBool(m.EmInsercao);
        if (insercao || ComoBool(m.EmAlteracao)) {
            // The stored design is the one on screen: its boxes, its geometry and what the design
            // step refuses are checked before the record or the template is written.
            if (!form_.ConferirParaGravar()) return;
            const EstadoDireto& e = form_.Estado();
            Gravacao g;
            g.Insercao = insercao;
            if (!insercao && b_.ListaSecoes.IsOpen() && !b_.ListaSecoes.Bof() && !b_.ListaSecoes.Eof())
                g.CodigoSecao = static_cast<std::int32_t>(b_.ListaSecoes["Direto.CodigoSecao"].AsLong());
            g.Nomes = nomes;
            g.NomesAnteriores = nomeAnterior_;
            g.v = e.v;
            g.Confirmada = e.SecaoConfirmada;
            // The solver's layout of the design on screen when one stands for these inputs;
            // otherwise the counts the form keeps for the solver.
            CamadasPadrao solver{e.Camadas, e.BarrasPrimeira, e.BarrasUltima, e.BarrasOutras, e.TotalBarras};
            if (e.RelatorioPronto && !e.RelatorioDesatualizado) {
                const DistribuicaoBarras& d = e.Resultado.Barras;
                solver = {d.Camadas, d.BarrasPrimeira, d.BarrasUltima, d.BarrasOutras, e.TotalBarras};
            }
            g.Padrao = CamadasDoPadrao(solver, e.v);
            ResultadoGravacao r;
            try {
                r = GravarDireto(b_, g);
            } catch (const db::Error& erro) {
                // Nothing was stored; the insert or edit stays open to be mended or cancelled.
                MostrarMensagem(SubstituirValores(AplicarQuebras(L("Messages", "404")),
                                                  QString::fromStdString(erro.Description())),
                                L("Messages", "406"), Botoes::Ok, Icone::Critico);
                return;
            }
            ultimaSecao_ = r.CodigoSecao;
            for (int i = 0; i < 4; ++i) {
                const auto k = static_cast<std::size_t>(i);
                QComboBox* c = ComboA(i);
                const QString texto = c->currentText();
                if (r.NomeNovo[k]) {
                    c->addItem(r.Nomes[k]);
                } else if (!r.GrafiaAnterior[k].isEmpty()) {
                    const int j = c->findText(r.GrafiaAnterior[k], Qt::MatchExactly | Qt::MatchCaseSensitive);
                    if (j >= 0) c->setItemText(j, r.Nomes[k]);
                }
                c->setEditText(texto);
            }
        }
    }
    ModoBarras(2);
    // Back to browsing: the status line no longer says a design is being inserted or altered.
    MensagemStatus(QString());
    MostrarMovimento(&form_, true);
    Modo(QStringLiteral("Visualizar"));
    OrdenarSecao();
}

void RegistrosDireto::Excluindo() {
    EstadoModulos& m = Registros();
    if (m.TotalRegistros < 1) return;
    // The design is named by its piece (and its client): a client holds many of them.
    const QString pergunta =
        SubstituirValores(AplicarQuebras(L("Messages", "5212")), ComboA(3)->currentText(), ComboA(0)->currentText());
    // A delete cannot be undone: Enter (or a hurried second key press) must not confirm it.
    if (MostrarMensagem(pergunta, L("Messages", "084"), Botoes::SimNao, Icone::Pergunta, Resposta::Nao) !=
        Resposta::Sim)
        return;
    bool excluido = false;
    std::int32_t codigo = 0;
    try {
        if (!b_.ListaSecoes.IsOpen() || b_.ListaSecoes.Bof() || b_.ListaSecoes.Eof())
            throw db::Error(db::err::NoCurrentRecord, "Nenhum registro atual.");
        codigo = static_cast<std::int32_t>(b_.ListaSecoes["Direto.CodigoSecao"].AsLong());
        const ValoresDireto& v = form_.ValoresAtuais();
        nomeAnterior_ = {v.NomeCliente, v.NomeProjeto, v.NomeAutor, v.NomePeca};
        excluido = ExcluirDireto(b_, codigo);
    } catch (const db::Error& e) {
        if (e.Number() != db::err::NoCurrentRecord) {
            // Nothing was deleted: the design and its names stay as they were.
            MostrarMensagem(SubstituirValores(AplicarQuebras(L("Messages", "408")), QString::fromStdString(e.Description())),
                            L("Messages", "410"), Botoes::Ok, Icone::Critico);
            return;
        }
    }
    if (!excluido) {
        // The design on show is no longer in the table: nothing else is deleted in its place,
        // and the list is read again to show what is there.
        MostrarMensagem(L("Messages", "086"), L("Messages", "088"), Botoes::Ok, Icone::Exclamacao);
        OrdenarSecao();
        return;
    }
    ultimaSecao_ = codigo;  // no longer listed: the list shows its last design
    OrdenarSecao();
}

// ---- Browsing --------------------------------------------------------------------------------

void RegistrosDireto::OrdenarSecao() {
    EstadoModulos& m = Registros();
    try {
        if (b_.ListaSecoes.IsOpen()) b_.ListaSecoes.Close();
        b_.ListaSecoes = b_.BancoDados.OpenRecordset(SqlListaSecoes, db::dbOpenSnapshot);
        m.TotalRegistros = static_cast<std::int32_t>(b_.ListaSecoes.RecordCount());
        if (m.TotalRegistros > 0) {
            b_.ListaSecoes.FindFirst("CodigoSecao = ?", {ultimaSecao_});
            if (!b_.ListaSecoes.NoMatch()) {
                m.RegistroAtual = static_cast<std::int32_t>(b_.ListaSecoes.AbsolutePosition() + 1);
            } else {
                b_.ListaSecoes.MoveLast();
                m.RegistroAtual = m.TotalRegistros;
            }
        }
    } catch (const db::Error& e) {
        // The list could not be read: the form shows no design rather than a stale one.
        TratarErro(QStringLiteral("Erro no OrdenarSecao"), QString::fromStdString(e.Description()), e.Number());
        m.TotalRegistros = 0;
    }
    m.EmInsercao = Falso;
    m.EmAlteracao = Falso;
    if (QWidget* pasta = form_.Pasta()) PosicionaMovimento(&form_, pasta, true);
    Modo(QStringLiteral("Visualizar"));
    MostrarNumero();
}

void RegistrosDireto::AoClicarMovimento(int indice) {
    TocarSom(8);
    EstadoModulos& m = Registros();
    if (m.TotalRegistros < 1) return;
    db::Recordset& l = b_.ListaSecoes;
    const auto relatar = [](const db::Error& e) {
        TratarErro(QStringLiteral("Erro no Movimento_Click"), QString::fromStdString(e.Description()), e.Number());
    };
    try {
        switch (indice) {
        case 0: l.MoveFirst(); break;
        case 1:
            l.MovePrevious();
            if (l.Bof()) l.MoveFirst();
            break;
        case 2:
            l.MoveNext();
            if (l.Eof()) l.MoveLast();
            break;
        case 3: l.MoveLast(); break;
        default: break;
        }
    } catch (const db::Error& e) {
        relatar(e);
    }
    try {
        m.RegistroAtual = static_cast<std::int32_t>(l.AbsolutePosition() + 1);
    } catch (const db::Error& e) {
        relatar(e);
    }
    try {
        GravarUltimaSecao(b_, static_cast<std::int32_t>(l["Direto.CodigoSecao"].AsLong()));
    } catch (const db::Error& e) {
        relatar(e);
    }
    MostrarNumero();
}

void RegistrosDireto::HabilitarMovimento() {
    const EstadoModulos& m = Registros();
    const std::int32_t r = m.RegistroAtual, t = m.TotalRegistros;
    bool antes, depois;
    if (r == 0) {
        antes = depois = false;
    } else if (r == 1) {
        antes = false;
        depois = t > 1;
    } else if (r == t) {
        antes = t > 1;
        depois = false;
    } else {
        antes = depois = true;
    }
    for (int i = 0; i < 4; ++i)
        if (Movimento* mov = form_.Navegacao()) mov->Botao(i)->setEnabled(i < 2 ? antes : depois);
}

void RegistrosDireto::MostrarNumero() {
    const EstadoModulos& m = Registros();
    QString contador;
    try {
        const db::Recordset& l = b_.ListaSecoes;
        if (!l.IsOpen() || l.Bof())
            contador = m.TotalRegistros > 0 ? QStringLiteral("1/%1").arg(m.TotalRegistros) : QStringLiteral("0/0");
        else if (l.Eof())
            contador = QStringLiteral("%1/%1").arg(m.TotalRegistros);
        else
            contador = QStringLiteral("%1/%2").arg(m.RegistroAtual).arg(m.TotalRegistros);
        TextoStatus(TextoRegistro(contador));
    } catch (const db::Error&) {
    }
    HabilitarMovimento();
    try {
        MostrarRegistro();
    } catch (const db::Error&) {
        // The values taken up to the failing step stay.
    }
}

void RegistrosDireto::MostrarRegistro() {
    if (Registros().TotalRegistros < 1) {
        LimparCampos();
        return;
    }
    const RegistroDireto r = LerRegistro(b_.ListaSecoes);
    ultimaSecao_ = r.CodigoSecao;
    form_.MostrarValores(r.v);
    PassoGeometria();
    PassoDimensionamento();
    EscreverTitulo(LegendaPrincipal(TituloDoModulo(), r.v.NomeCliente, ComboA(3)->currentText()));
}

}  // namespace trelvanto
