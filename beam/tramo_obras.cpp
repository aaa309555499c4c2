// Page 0 of the beam editor: the works (their header records, the ordered list and its
// navigation). The beam list of the work on show and the design mode are in tramo_vigas.cpp.
// The database work is in obras.h and registro_viga.h; this binds it to the controls.
//
// A beam is always known by its key (CodigoViga): the list keeps the key of each grid row,
// the design mode re-reads the row it found and every write goes to the key read last, so
// two works that each hold a "V1" never write into each other's beam.
#include "beam/tramo.h"

#include "foundation/banco/banco.h"
#include "foundation/cores.h"
#include "foundation/banco/nomes.h"
#include "foundation/edicao.h"
#include "foundation/formularios.h"
#include "foundation/idioma.h"
#include "foundation/mensagens.h"
#include "foundation/movimento.h"
#include "foundation/numeros.h"
#include "platform/db/error.h"

#include <QColor>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace trelvanto {

namespace {
QString L(const char* secao, const char* chave) { return LerIdioma(QLatin1String(secao), QLatin1String(chave)); }

QString TextoComprimento(double cm) { return TextoNumero(cm, 2); }
}  // namespace

// ---- load and unload ------------------------------------------------------------------------

Banco* Tramo::Base() {
    if (servicos_.Compartilhado) return servicos_.Compartilhado;
    if (!servicos_.Banco) return nullptr;
    if (!bancoProprio_) {
        bancoProprio_ = std::make_unique<Banco>();
        bancoProprio_->BancoDados = servicos_.Banco();
    }
    return bancoProprio_.get();
}

db::Database Tramo::BancoAberto() {
    Banco* b = Base();
    return b ? b->BancoDados : db::Database();
}

void Tramo::CarregarObras() {
    TabelaFormata();
    for (int i = 0; i < 4; ++i) connect(Movimento[i], &QPushButton::clicked, this, [this, i] { AoClicarMovimento(i); });
    for (int i = 0; i < 5; ++i) connect(BotaoViga[i], &QPushButton::clicked, this, [this, i] { BotaoVigaClick(i); });
    for (int i = 0; i < 3; ++i) connect(TextoV[i], &QLineEdit::textEdited, this, [this, i] { TextoVMudou(i); });
    // A row chosen by the mouse or the keyboard loads its beam; a click on the row already
    // chosen drops an open entry the same way.
    connect(TabelaViga, &QTableWidget::currentCellChanged, this, [this](int linha, int, int anterior, int) {
        if (!preenchendo_ && linha >= 0 && linha != anterior) EscolherLinha(linha + 1);
    });
    // (A click on another row has been handled as its row changed.)
    connect(TabelaViga, &QTableWidget::cellClicked, this, [this](int linha, int) {
        if (!preenchendo_ && !TextoV[0]->isReadOnly() && linha + 1 == linhaViga_) EscolherLinha(linha + 1);
    });
    connect(TabelaViga, &QTableWidget::cellDoubleClicked, this, [this](int, int) { DuploCliqueTabela(); });
    // Enter moves on as Tab does, and a box that takes the focus selects its text.
    for (int i = 0; i < 4; ++i) {
        ComboA[i]->setInsertPolicy(QComboBox::NoInsert);
        // The lists hold every name an office ever used: the box keeps its width instead of
        // measuring each name to fit the longest.
        ComboA[i]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // No cut at 50 characters: a longer name is shown whole and refused in words at the save.
        SelecionarAoFocar(ComboA[i]);
        connect(ComboA[i]->lineEdit(), &QLineEdit::returnPressed, this, [] { EnterTab(13); });
    }
    for (QLineEdit* t : TextoV) SelecionarAoFocar(t);
    // The number boxes' key filter already moves on at Enter.
    connect(TextoV[0], &QLineEdit::returnPressed, this, [] { EnterTab(13); });
    TravaCampos(true);

    if (Banco* b = Base()) {
        b->RemoverDaListaTramo = [this](int lista) { RemoverDaLista(lista); };
        for (int i = 0; i < 4; ++i) {
            const QSignalBlocker bloqueio(ComboA[i]);
            ComboA[i]->clear();
            QStringList nomes;
            try {
                db::Recordset r = RecordsetDoTipo(*b, static_cast<TipoNome>(i)).Clone();
                if (!(r.Bof() && r.Eof()))
                    for (r.MoveFirst(); !r.Eof(); r.MoveNext())
                        if (!r["Nome"].IsNull()) nomes << QString::fromStdString(r["Nome"].AsText());
                r.Close();
            } catch (const db::Error&) {
                // A lookup that cannot be read leaves its list as far as it got.
            }
            ComboA[i]->addItems(nomes);
            ComboA[i]->setEditText(QString());
        }
        try {
            db::Database banco = b->BancoDados;
            codObra_ = LerObraPadrao(banco);
            linhaViga_ = LerLinhaPadrao(banco);
        } catch (const db::Error&) {
        }
    }
    Modo(QStringLiteral("Visualizar"));
    OrdenarClientes();
}

void Tramo::DesligarObras() {
    if (servicos_.Compartilhado) servicos_.Compartilhado->RemoverDaListaTramo = nullptr;
    if (bancoProprio_) {
        // The window's own recordsets go with it; the database handle is the program's.
        for (db::Recordset* r : {&bancoProprio_->ListaObras, &bancoProprio_->TabCliente, &bancoProprio_->TabProjeto,
                                 &bancoProprio_->TabAutor, &bancoProprio_->TabCampo, &bancoProprio_->TabConsulta})
            if (r->IsOpen()) r->Close();
        bancoProprio_.reset();
    }
}

// ---- modes ----------------------------------------------------------------------------------

void Tramo::Modo(const QString& Jeito) {
    for (int i = 0; i <= 6; ++i) Grupo[i]->setEnabled(false);
    if (Jeito == QLatin1String("Visualizar")) {
        Grupo[1]->setEnabled(true);
        rodaArmada_ = -1;
    } else if (Jeito == QLatin1String("Inserir") || Jeito == QLatin1String("Alterar")) {
        Grupo[0]->setEnabled(true);
    }
    Grupo[2]->setEnabled(true);
}

void Tramo::TravaCampos(bool TaTravado) {
    for (QLineEdit* t : TextoV) t->setReadOnly(TaTravado);
    for (int i = 0; i < 3; ++i) BotaoViga[i]->setVisible(TaTravado);
    for (int i = 3; i < 5; ++i) BotaoViga[i]->setVisible(!TaTravado);
    // Browsing stops the wheel.
    if (TaTravado) rodaArmada_ = -1;
}

void Tramo::EstaDimensionando(bool Dimensionando) {
    if (servicos_.ModoBarras) servicos_.ModoBarras(Dimensionando ? 3 : 2);
    Grupo[1]->setEnabled(!Dimensionando);
    for (int i = 3; i <= 6; ++i) Grupo[i]->setEnabled(Dimensionando);
    PosicionaMovimento(this, Pasta, !Dimensionando);
}

void Tramo::LimparResultados() {
    doc_.DefinirVigaDimensionada(false);
    if (servicos_.EsforcosCalculados) *servicos_.EsforcosCalculados = Falso;
    if (servicos_.VigaDimensionada) *servicos_.VigaDimensionada = Falso;
    if (CadDiagramas) {
        CadPurge(CadDiagramas, 0);
        CadUpdate(CadDiagramas);
    }
}

// ---- the ordered list of works ----------------------------------------------------------------

void Tramo::OrdenarClientes() {
    Banco* b = Base();
    std::int32_t& total = TotalRegistros_();
    std::int32_t& atual = RegistroAtual_();
    total = 0;
    if (b) {
        auto relatar = [](const db::Error& e) {
            TratarErro(QStringLiteral("OrdenarClientes"), QString::fromStdString(e.Description()), e.Number());
        };
        try {
            if (b->ListaObras.IsOpen()) b->ListaObras.Close();
            b->ListaObras = b->BancoDados.OpenRecordset(SqlListaObras, db::dbOpenSnapshot);
        } catch (const db::Error& e) {
            relatar(e);
        }
        try {
            db::Recordset& lista = b->ListaObras;
            if (lista.IsOpen() && !(lista.Bof() && lista.Eof())) {
                total = static_cast<std::int32_t>(lista.RecordCount());
                lista.FindFirst("CodigoObra = ?", {codObra_});
                if (!lista.NoMatch()) {
                    atual = static_cast<std::int32_t>(lista.AbsolutePosition() + 1);
                } else {
                    lista.MoveLast();
                    atual = total;
                }
            }
        } catch (const db::Error& e) {
            relatar(e);
        }
    }
    // An empty list has no current work: the counter and the buttons say so.
    if (total < 1) atual = 0;
    EmInsercao_() = Falso;
    EmAlteracao_() = Falso;
    PosicionaMovimento(this, Pasta, true);
    Modo(QStringLiteral("Visualizar"));
    MostrarNumero();
}

void Tramo::HabilitarMovimento() {
    const std::int32_t atual = RegistroAtual_(), total = TotalRegistros_();
    bool inicio = true, fim = true;
    if (atual <= 0 || total < 1) {
        inicio = fim = false;
    } else if (atual == 1) {
        inicio = false;
        fim = total >= 2;
    } else if (atual >= total) {
        fim = false;
    }
    Movimento[0]->setEnabled(inicio);
    Movimento[1]->setEnabled(inicio);
    Movimento[2]->setEnabled(fim);
    Movimento[3]->setEnabled(fim);
}

void Tramo::MostrarNumero() {
    const std::int32_t total = TotalRegistros_();
    QString contador;
    Banco* b = Base();
    const bool aberta = b && b->ListaObras.IsOpen();
    if (!aberta || total < 1) {
        contador = QStringLiteral("0/0");
    } else if (b->ListaObras.Bof()) {
        contador = QStringLiteral("1/%1").arg(total);
    } else if (b->ListaObras.Eof()) {
        contador = QStringLiteral("%1/%1").arg(total);
    } else {
        contador = QStringLiteral("%1/%2").arg(RegistroAtual_()).arg(total);
    }
    TextoStatus(TextoRegistro(contador));
    HabilitarMovimento();
    MostrarRegistro();
}

void Tramo::AoClicarMovimento(int Index) {
    TocarSom(8);
    if (!ResolverEntradaAberta()) return;
    Banco* b = Base();
    if (TotalRegistros_() < 1 || !b || !b->ListaObras.IsOpen()) return;
    db::Recordset& lista = b->ListaObras;
    try {
        switch (Index) {
        case 0: lista.MoveFirst(); break;
        case 1:
            if (!lista.Bof()) lista.MovePrevious();
            if (lista.Bof()) lista.MoveFirst();
            break;
        case 2:
            if (!lista.Eof()) lista.MoveNext();
            if (lista.Eof()) lista.MoveLast();
            break;
        default: lista.MoveLast(); break;
        }
        RegistroAtual_() = static_cast<std::int32_t>(lista.AbsolutePosition() + 1);
        db::Database banco = b->BancoDados;
        GravarObraPadrao(banco, lista["Obra.CodigoObra"].AsInt());
    } catch (const db::Error&) {
        // Navigation skips a failing step.
    }
    MostrarNumero();
}

void Tramo::MostrarRegistro() {
    Banco* b = Base();
    if (TotalRegistros_() < 1 || !b || !b->ListaObras.IsOpen() || b->ListaObras.Bof() || b->ListaObras.Eof()) {
        LimparCampos();
        LimparViga();
        vigas_.clear();
        {
            const QSignalBlocker bloqueio(TabelaViga);
            TabelaViga->setRowCount(0);
        }
        Grupo[1]->setEnabled(false);
        DefinirLegenda();
        return;
    }
    Grupo[1]->setEnabled(ModuloAtual_() != 3);
    try {
        const RegistroObra r = LerRegistroObra(b->ListaObras);
        codObra_ = r.CodigoObra;
        // A name longer than its box shows its beginning, as it is read, not its tail.
        for (int i = 0; i < 4; ++i) {
            ComboA[i]->setEditText(r.Nomes[static_cast<std::size_t>(i)]);
            ComboA[i]->lineEdit()->setCursorPosition(0);
        }
        if (r.Data.isValid()) DataCal->setDate(r.Data);
    } catch (const db::Error&) {
    }
    TravaCampos(true);
    PreencherTabela(0);
    CarregarVigaDaLinha();
    DefinirLegenda();
}

// The grid from the work's rows; the remembered row, taken into the rows, is selected, or the
// row of beam `selecionar` when it is given.
void Tramo::PreencherTabela(std::int32_t selecionar) {
    try {
        db::Database banco = BancoAberto();
        vigas_ = banco.IsOpen() ? VigasDaObra(banco, codObra_) : std::vector<LinhaVigaObra>{};
    } catch (const db::Error&) {
        vigas_.clear();
    }
    const int n = static_cast<int>(vigas_.size());
    {
        const QSignalBlocker bloqueio(TabelaViga);
        preenchendo_ = true;
        TabelaViga->clearContents();
        TabelaViga->setRowCount(n);
        for (int k = 0; k < n; ++k) {
            const LinhaVigaObra& v = vigas_[static_cast<std::size_t>(k)];
            // A damaged row is listed like the others, so that it can be corrected or deleted;
            // what could not be read says so instead of showing a wrapped or invented value.
            const QString danificada = L("Messages", "600");
            const QString textos[3] = {v.NomeLido ? v.Nome : L("Messages", "603"),
                                       v.QuantidadeLida ? QString::number(v.Quantidade) : danificada,
                                       v.ComprimentoLido ? TextoComprimento(v.Comprimento) : danificada};
            for (int c = 0; c < 3; ++c) {
                auto* item = new QTableWidgetItem(textos[c]);
                if (v.Danificada()) {
                    // Red, as dark or light as the table's box needs to read it (a skin's included).
                    TabelaViga->ensurePolished();
                    item->setForeground(ComContraste(QColor(192, 0, 0), TabelaViga->palette().color(QPalette::Base), 4.5));
                    item->setToolTip(MensagemVigaDanificada(v));
                }
                TabelaViga->setItem(k, c, item);
            }
            if (selecionar != 0 && v.CodigoViga == selecionar) linhaViga_ = k + 1;
        }
        preenchendo_ = false;
    }
    if (n > 0) {
        // A remembered row beyond the work's beams stands for its last one.
        linhaViga_ = std::clamp(linhaViga_, 1, n);
        SelecionarLinha(linhaViga_);
    } else {
        const QSignalBlocker b0(TextoV[0]), b1(TextoV[1]), b2(TextoV[2]);
        for (QLineEdit* t : TextoV) t->clear();
        nomeVigaAnterior_.clear();
    }
}

void Tramo::SelecionarLinha(int linha) {
    const int n = TabelaViga->rowCount();
    if (linha < 1 || linha > n) return;
    preenchendo_ = true;
    {
        const QSignalBlocker bloqueio(TabelaViga);
        TabelaViga->clearSelection();
        TabelaViga->setCurrentCell(linha - 1, 0);
        TabelaViga->selectRow(linha - 1);
    }
    // The boxes take the row's values; a value of a damaged row that could not be read leaves
    // its box empty, ready for the correction.
    if (linha <= static_cast<int>(vigas_.size())) {
        const LinhaVigaObra& v = vigas_[static_cast<std::size_t>(linha - 1)];
        TextoV[0]->setText(v.NomeLido ? v.Nome : QString());
        TextoV[1]->setText(v.QuantidadeLida ? QString::number(v.Quantidade) : QString());
        TextoV[2]->setText(v.ComprimentoLido ? TextoComprimento(v.Comprimento) : QString());
    } else {
        for (QLineEdit* t : TextoV) t->clear();
    }
    nomeVigaAnterior_ = TextoV[0]->text();
    preenchendo_ = false;
}

QString Tramo::MensagemVigaDanificada(const LinhaVigaObra& v) const {
    const QString nome = v.NomeLido ? v.Nome : L("Messages", "603");
    if (v.NomeLido && v.QuantidadeLida && v.ComprimentoLido && !v.CamposIlegiveis.isEmpty())
        return SubstituirValores(AplicarQuebras(L("Messages", "4200")), nome, v.CamposIlegiveis.join(QStringLiteral(", ")));
    return SubstituirValores(AplicarQuebras(L("Messages", "601")), nome);
}

bool Tramo::AvisarSeDanificada() {
    const int n = static_cast<int>(vigas_.size());
    if (codigoViga_ != 0 || linhaViga_ < 1 || linhaViga_ > n) return false;
    const LinhaVigaObra& l = vigas_[static_cast<std::size_t>(linhaViga_ - 1)];
    if (!l.Danificada()) return false;
    MostrarMensagem(MensagemVigaDanificada(l), L("Messages", "602"), Botoes::Ok, Icone::Exclamacao);
    return true;
}

const LinhaVigaObra* Tramo::LinhaDaViga(std::int32_t codigo) const {
    for (const LinhaVigaObra& v : vigas_)
        if (v.CodigoViga == codigo) return &v;
    return nullptr;
}

// The beam of the selected row into every page; an empty work, or a row that has gone from
// the file, leaves the pages empty rather than showing another beam under this name.
void Tramo::CarregarVigaDaLinha() {
    const int n = static_cast<int>(vigas_.size());
    const LinhaVigaObra* linha = (linhaViga_ >= 1 && linhaViga_ <= n) ? &vigas_[static_cast<std::size_t>(linhaViga_ - 1)] : nullptr;
    const std::int32_t codigo = linha ? linha->CodigoViga : 0;
    codigoViga_ = 0;
    // A damaged row is never designed: the pages stay empty and the status bar says why.
    if (linha && linha->Danificada()) {
        LimparViga();
        MensagemStatus(MensagemVigaDanificada(*linha).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
        return;
    }
    if (codigo == 0 || !DadosVigaLer(codigo)) {
        LimparViga();
        return;
    }
    LimparResultados();
    // The forces of the beam on show, and only of a beam that has a span.
    if (doc_.viga().Comprimento > 0) CalculoEsforcos();
}

void Tramo::DefinirLegenda() {
    QString titulo = servicos_.TituloModulo ? servicos_.TituloModulo() : QString();
    if (titulo.isEmpty()) titulo = L("Forms", "182");
    legenda_ = LegendaPrincipal(titulo, ComboA[0]->currentText(), TextoV[0]->text());
    if (servicos_.Titulo) servicos_.Titulo(legenda_);
}

void Tramo::LimparCampos() {
    for (QComboBox* c : ComboA) c->setEditText(QString());
    for (int k = 0; k < TabelaViga->rowCount(); ++k)
        for (int c = 0; c < 3; ++c)
            if (QTableWidgetItem* item = TabelaViga->item(k, c)) item->setText(QString());
    const QSignalBlocker b0(TextoV[0]), b1(TextoV[1]), b2(TextoV[2]);
    for (QLineEdit* t : TextoV) t->clear();
    nomeVigaAnterior_.clear();
}

// Every beam-data control emptied and the beam record forgotten: nothing of the beam shown
// before stays to be saved under another beam's key.
void Tramo::LimparViga() {
    codigoViga_ = 0;
    RegistroViga vazio;
    vazio.TemConsoleEsq = vazio.TemConsoleDir = true;
    doc_.CarregarRegistro(vazio);
    lendoDados_ = true;
    MostrarDocumento();
    lendoDados_ = false;
    auto esvaziar = [](QLineEdit* t) {
        if (!t) return;
        const QSignalBlocker b(t);
        t->clear();
    };
    for (QLineEdit* t : TextoC) esvaziar(t);
    esvaziar(TextoCd[3]);
    esvaziar(TextoCd[4]);
    for (QLineEdit* t : {TextoQde, TextoNome, TextoCompr, EngasteTexto[0], EngasteTexto[1], FolgaMax, ApoioMax})
        esvaziar(t);
    for (QLineEdit* t : TextoConsEsq) esvaziar(t);
    for (QLineEdit* t : TextoConsDir) esvaziar(t);
    for (QLineEdit* t : TextoVigaEsq) esvaziar(t);
    for (QLineEdit* t : TextoVigaDir) esvaziar(t);
    for (QLineEdit* t : TextoB) esvaziar(t);
    for (QLineEdit* t : TextoH) esvaziar(t);
    for (int k : {6, 7, 16, 17, 18, 19, 20}) esvaziar(TextoD[static_cast<std::size_t>(k)]);
    for (int k = 0; k < 2; ++k) {
        const QSignalBlocker b(Combo[static_cast<std::size_t>(k)]);
        Combo[static_cast<std::size_t>(k)]->setCurrentIndex(-1);
    }
    if (CadSecao) {
        CadPurge(CadSecao, 0);
        CadUpdate(CadSecao);
    }
    AvisarSecaoDesatualizada(false);
    LimparResultados();
}

// ---- header records -----------------------------------------------------------------------

void Tramo::Inserindo() {
    if (ModuloAtual_() == 3 || !ResolverEntradaAberta()) return;
    if (servicos_.ModoBarras) servicos_.ModoBarras(3);
    {
        const QSignalBlocker bloqueio(TabelaViga);
        TabelaViga->setRowCount(0);
    }
    vigas_.clear();
    MensagemStatus(TextoMensagem(1432));
    TextoStatus(TextoRegistro(QStringLiteral("%1/%1").arg(TotalRegistros_() + 1)));
    Modo(QStringLiteral("Inserir"));
    PosicionaMovimento(this, Pasta, false);
    EmInsercao_() = Verdadeiro;
    EmAlteracao_() = Falso;
    LimparCampos();
    LimparViga();
    DataCal->setDate(QDate::currentDate());
    DataCal->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    Pasta->setCurrentIndex(0);
    ComboA[0]->setFocus();
}

void Tramo::Alterando() {
    if (TotalRegistros_() < 1 || ModuloAtual_() == 3 || !ResolverEntradaAberta()) return;
    if (servicos_.ModoBarras) servicos_.ModoBarras(3);
    for (int i = 0; i < 4; ++i) nomeAnterior_[static_cast<std::size_t>(i)] = ComboA[i]->currentText();
    Modo(QStringLiteral("Alterar"));
    PosicionaMovimento(this, Pasta, false);
    EmAlteracao_() = Verdadeiro;
    EmInsercao_() = Falso;
    Pasta->setCurrentIndex(0);
    ComboA[0]->setFocus();
}

bool Tramo::ValidarCabecalho() {
    std::array<QString, 4> nomes;
    for (int i = 0; i < 4; ++i) nomes[static_cast<std::size_t>(i)] = ComboA[i]->currentText();
    const auto f = ValidarCabecalhoObra(nomes);
    if (!f) return true;
    // A blank box is named by its caption, as the user reads it above the box.
    static constexpr int rotulos[4] = {0, 1, 8, 2};
    const QString valor = f->Valor.isEmpty() && LabCadastro[rotulos[f->Campo]]
                              ? LabCadastro[rotulos[f->Campo]]->text()
                              : f->Valor;
    const QString texto =
        SubstituirValores(AplicarQuebras(LerIdioma(QStringLiteral("Messages"), f->Texto)), valor, f->Valor2);
    MostrarMensagem(texto, LerIdioma(QStringLiteral("Messages"), f->Titulo), Botoes::Ok, Icone::Exclamacao);
    Pasta->setCurrentIndex(0);
    FocarParaCorrigir(ComboA[f->Campo]);
    return false;
}

void Tramo::FalhaBanco(const char* texto, const char* titulo, const QString& descricao) {
    MostrarMensagem(SubstituirValores(AplicarQuebras(L("Messages", texto)), descricao), L("Messages", titulo),
                    Botoes::Ok, Icone::Critico);
}

void Tramo::Gravando(Flag grava) {
    if (ModuloAtual_() == 3) return;
    const bool gravar = ComoBool(grava);
    // The main window's Save and Cancel (and its question on leaving) reach an open entry of
    // the beam list as its own Save and Cancel buttons do.
    if (EntradaAberta() && !ComoBool(EmInsercao_()) && !ComoBool(EmAlteracao_())) {
        BotaoVigaClick(gravar ? 3 : 4);
        return;
    }
    if (gravar && !ValidarCabecalho()) return;
    if (gravar && (ComoBool(EmInsercao_()) || ComoBool(EmAlteracao_()))) {
        Banco* b = Base();
        if (!b) return;
        GravacaoObra g;
        g.Insercao = ComoBool(EmInsercao_());
        g.CodigoObra = codObra_;
        for (int i = 0; i < 4; ++i) g.Nomes[static_cast<std::size_t>(i)] = ComboA[i]->currentText();
        g.NomesAnteriores = nomeAnterior_;
        g.Data = DataCal->date();
        try {
            const ResultadoObra r = GravarObra(*b, g);
            codObra_ = r.CodigoObra;
            for (int i = 0; i < 4; ++i) {
                const auto k = static_cast<std::size_t>(i);
                if (!r.GrafiaAnterior[k].isEmpty()) {
                    const int j = ComboA[i]->findText(r.GrafiaAnterior[k], Qt::MatchExactly | Qt::MatchCaseSensitive);
                    if (j >= 0) ComboA[i]->setItemText(j, r.Nomes[k]);
                }
                if (r.NomeNovo[k] && ComboA[i]->findText(r.Nomes[k], Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
                    ComboA[i]->addItem(r.Nomes[k]);
            }
        } catch (const db::Error& e) {
            // Nothing was stored: the header stays open for a correction or a cancel.
            FalhaBanco("404", "406", QString::fromStdString(e.Description()));
            return;
        }
    }
    if (servicos_.ModoBarras) servicos_.ModoBarras(2);
    MensagemStatus(QString());  // the insert's notice goes
    MostrarMovimento(this, true);
    Modo(QStringLiteral("Visualizar"));
    OrdenarClientes();
}

void Tramo::Excluindo() {
    if (TotalRegistros_() < 1 || ModuloAtual_() == 3 || !ResolverEntradaAberta()) return;
    const Resposta r = MostrarMensagem(AplicarQuebras(L("Messages", "136")), L("Messages", "138"), Botoes::SimNao,
                                       Icone::Pergunta, Resposta::Nao);
    if (r != Resposta::Sim) return;
    Banco* b = Base();
    if (!b) return;
    for (int i = 0; i < 4; ++i) nomeAnterior_[static_cast<std::size_t>(i)] = ComboA[i]->currentText();
    try {
        if (!ExcluirObra(*b, codObra_)) {
            MostrarMensagem(L("Messages", "086"), L("Messages", "088"), Botoes::Ok, Icone::Exclamacao);
            TotalRegistros_() = 0;
            RegistroAtual_() = 0;
            LimparCampos();
        }
    } catch (const db::Error& e) {
        FalhaBanco("408", "410", QString::fromStdString(e.Description()));
        return;
    }
    OrdenarClientes();
}

void Tramo::RemoverDaLista(int lista) {
    if (lista < 0 || lista > 3) return;
    QComboBox* c = ComboA[lista];
    const QString texto = c->currentText();
    const int i = c->findText(nomeAnterior_[static_cast<std::size_t>(lista)], Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) c->removeItem(i);
    c->setEditText(texto);
}

void Tramo::AvisoMensagem() {
    Pasta->setCurrentIndex(0);
    MostrarMensagem(L("Messages", "112"), L("Messages", "114"), Botoes::Ok, Icone::Informacao);
}

}  // namespace trelvanto
