#include "shell/ferragem.h"

#include "foundation/ajuda.h"
#include "foundation/banco/banco.h"
#include "foundation/edicao.h"
#include "foundation/idioma.h"
#include "foundation/legendas.h"
#include "foundation/mensagens.h"
#include "foundation/movimento.h"
#include "foundation/numeros.h"
#include "platform/db/error.h"
#include "shell/banco_programa.h"
#include "shell/estado.h"
#include "shell/principal.h"
#include "shell/tabela_ferros.h"
#include "shell/twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <cmath>

namespace trelvanto {

namespace {
QString L(const char* secao, const char* chave) { return LerIdioma(QString::fromLatin1(secao), QString::fromLatin1(chave)); }
EstadoModulos& Registros() { return contexto().modulos; }
void Modo(int m) {
    if (Principal* p = principal()) p->ModoBarras(m);
}
QString Texto(double v) { return TextoNumero(v, 6); }
void Relatar(const QString& rotina, const db::Error& e) {
    TratarErro(rotina, QString::fromStdString(e.Description()), e.Number());
}
}  // namespace

Ferragem::Ferragem(Banco* banco) : b_(banco ? *banco : trelvanto::banco()) {
    setObjectName(QStringLiteral("Ferragem"));
    setAutoFillBackground(true);
    DefinirContextoAjuda(this, AjudaTabelaFerros);
    painel_ = new QTabWidget(this);
    painel_->setObjectName(QStringLiteral("PainelAco"));
    auto* pagina = new QWidget;
    painel_->addTab(pagina, L("Forms", "184"));
    Colocar(painel_, 0, 0, 5400, 2700);
    pano_ = new QGroupBox(pagina);
    pano_->setObjectName(QStringLiteral("Pano"));
    Colocar(pano_, 180, 150, 4900, 1950);
    // The captions from the language file (Labels 200, 202, 204); the units are the same in
    // every language.
    // A bar's mass per metre is kg/m; units carry no full stop.
    const char* rotulos[3][2] = {{"200", "mm"}, {"202", "cm²"}, {"204", "kg/m"}};
    for (int i = 0; i < 3; ++i) {
        const int y = 300 + i * 520;
        auto* r = new QLabel(L("Labels", rotulos[i][0]), pano_);
        r->setObjectName(QStringLiteral("Rotulo(%1)").arg(i));
        Colocar(r, 180, y, 1800, 360);
        auto* u = new QLabel(QString::fromUtf8(rotulos[i][1]), pano_);
        Colocar(u, 3750, y, 900, 360);
        if (i == 0) {
            combo_ = new QComboBox(pano_);
            combo_->setObjectName(QStringLiteral("ComboB"));
            combo_->setEditable(true);
            combo_->setInsertPolicy(QComboBox::NoInsert);
            // No inline completion: typing "1" must not turn into the listed "10" with its
            // tail selected, which also made the key filter refuse the separator typed next.
            combo_->setCompleter(nullptr);
            Colocar(combo_, 2000, y, 1650, 360);
            ConfigurarCaixaNumero(combo_, false, 4);
        } else {
            auto* t = new QLineEdit(pano_);
            t->setObjectName(QStringLiteral("TextoB(%1)").arg(i - 1));
            Colocar(t, 2000, y, 1650, 360);
            ConfigurarCaixaNumero(t, false, 4);
            texto_[i - 1] = t;
        }
    }
    movimento_ = new Movimento(this);
    connect(movimento_, &Movimento::Clicado, this, &Ferragem::AoClicarMovimento);
    Crescer(true);
}

void Ferragem::Colocar(QWidget* w, double x, double y, double largura, double altura) {
    ColocarTwips(w, QRectF(x, y, largura, altura), 1.0 / PixelsPorTwip(), escala_);
}

void Ferragem::Crescer(bool sempre) {
    // The editor places its controls at fixed sizes: a skin's larger font grows them all, and
    // the window with its navigation row, as the beam editor's pages grow, so that no caption
    // is fitted down beside its neighbours and no button is cut.
    const double escala = EscalaDaFonte(this);
    if (!sempre && std::abs(escala - escala_) < 0.005) return;
    escala_ = escala;
    ReposicionarTwips(this, 1.0 / PixelsPorTwip(), escala_);
    movimento_->Botao(0)->ensurePolished();
    const int alturaBotao = movimento_->Botao(0)->sizeHint().height();
    setFixedSize(painel_->width(), painel_->height() + alturaBotao);
    for (int i = 0; i < 4; ++i) movimento_->Botao(i)->setFixedHeight(alturaBotao);
    PosicionaMovimento(this, painel_, movimento_->Botao(0)->isVisibleTo(this));
}

void Ferragem::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if ((e->type() == QEvent::StyleChange || e->type() == QEvent::FontChange) && movimento_) Crescer(false);
}

std::unique_ptr<FormularioRegistro> CriarFerragem() { return std::make_unique<Ferragem>(); }

void Ferragem::AoCarregar() {
    EstadoModulos& m = Registros();
    m.EmInsercao = Falso;
    m.EmAlteracao = Falso;
    pano_->setEnabled(false);
    if (Principal* p = principal())
        p->setWindowTitle(p->windowTitle() + QStringLiteral(" - [") + L("Forms", "184") + QStringLiteral("]"));
    PosicionaMovimento(this, painel_, true);
    recarregarLista_ = true;
    OrdenarFerros();
}

void Ferragem::OrdenarFerros() {
    EstadoModulos& m = Registros();
    db::Recordset& rs = b_.TabFerragem;
    try {
        if (rs.IsOpen()) rs.Close();
        rs = b_.BancoDados.OpenRecordset(SqlTabFerragem, db::dbOpenDynaset);
        m.TotalRegistros = static_cast<std::int32_t>(rs.RecordCount());
        if (recarregarLista_) {
            const QString texto = combo_->currentText();
            combo_->clear();
            recarregarLista_ = false;
            db::Recordset lista = rs.Clone();
            if (lista.RecordCount() > 0) lista.MoveFirst();
            while (!lista.Eof()) {
                combo_->addItem(Texto(lista["Bitola"].AsDouble()));
                lista.MoveNext();
            }
            lista.Close();
            combo_->setEditText(texto);
        }
        m.RegistroAtual = 0;
        if (m.TotalRegistros > 0) {
            bool achou = false;
            if (codigoAtual_ != 0) {
                rs.FindFirst("CodigoFerro = ?", {codigoAtual_});
                achou = !rs.NoMatch();
            }
            if (!achou) rs.MoveLast();
            m.RegistroAtual = static_cast<std::int32_t>(rs.AbsolutePosition() + 1);
        }
    } catch (const db::Error& e) {
        Relatar(TextoMensagem(4840), e);
    }
    m.EmInsercao = Falso;
    m.EmAlteracao = Falso;
    MostrarRegistro();
}

void Ferragem::MostrarRegistro() {
    const EstadoModulos& m = Registros();
    db::Recordset& rs = b_.TabFerragem;
    // An empty table has no current row: the boxes and the counter stay as they are.
    if (!rs.IsOpen() || m.TotalRegistros < 1 || rs.Eof() || rs.Bof()) {
        movimento_->Habilitar(1, 0);
        return;
    }
    combo_->setEditText(Texto(rs["Bitola"].AsDouble()));
    texto_[0]->setText(Texto(rs["Area"].AsDouble()));
    texto_[1]->setText(Texto(rs["Peso"].AsDouble()));
    codigoAtual_ = rs["CodigoFerro"].AsLong();
    movimento_->Habilitar(m.RegistroAtual, m.TotalRegistros);
    TextoStatus(TextoRegistro(QStringLiteral("%1/%2").arg(m.RegistroAtual).arg(m.TotalRegistros)));
}

void Ferragem::AoClicarMovimento(int i) {
    TocarSom(8);
    EstadoModulos& m = Registros();
    if (m.TotalRegistros <= 1) return;
    db::Recordset& rs = b_.TabFerragem;
    try {
        switch (i) {
        case 0: rs.MoveFirst(); break;
        case 1:
            rs.MovePrevious();
            if (rs.Bof()) rs.MoveFirst();
            break;
        case 2:
            rs.MoveNext();
            if (rs.Eof()) rs.MoveLast();
            break;
        default: rs.MoveLast(); break;
        }
        m.RegistroAtual = static_cast<std::int32_t>(rs.AbsolutePosition() + 1);
    } catch (const db::Error& e) {
        Relatar(TextoMensagem(4842), e);
    }
    MostrarRegistro();
}

void Ferragem::Inserindo() {
    EstadoModulos& m = Registros();
    db::Recordset& rs = b_.TabFerragem;
    codigoAtual_ = (m.TotalRegistros > 0 && rs.IsOpen() && !rs.Eof() && !rs.Bof()) ? rs["CodigoFerro"].AsLong() : 0;
    Modo(3);
    MensagemStatus(TextoMensagem(1432));
    TextoStatus(TextoRegistro(QStringLiteral("%1/%1").arg(m.TotalRegistros + 1)));
    m.EmInsercao = Verdadeiro;
    m.EmAlteracao = Falso;
    MostrarMovimento(this, false);
    pano_->setEnabled(true);
    LimpaTudo();
    combo_->setFocus();
}

void Ferragem::Alterando() {
    EstadoModulos& m = Registros();
    db::Recordset& rs = b_.TabFerragem;
    if (m.TotalRegistros < 1 || !rs.IsOpen() || rs.Eof() || rs.Bof()) return;
    codigoAtual_ = rs["CodigoFerro"].AsLong();
    bitolaAnterior_ = rs["Bitola"].AsDouble();
    Modo(3);
    MensagemStatus(TextoMensagem(4848));
    MostrarMovimento(this, false);
    pano_->setEnabled(true);
    m.EmInsercao = Falso;
    m.EmAlteracao = Verdadeiro;
    combo_->setFocus();
}

void Ferragem::LimpaTudo() {
    combo_->setEditText(QString());
    texto_[0]->clear();
    texto_[1]->clear();
}

bool Ferragem::PodeGravar() {
    // The refusals in the order of the tests: the text and title keys of Messages, and the
    // box that gets the focus (-1 the diameter).
    struct Aviso {
        RecusaFerro recusa;
        int texto;
        int titulo;
        int caixa;
    };
    static const Aviso avisos[] = {
        {RecusaFerro::FaltaBitola, 4820, 4822, -1}, {RecusaFerro::BitolaInvalida, 4824, 4822, -1},
        {RecusaFerro::FaltaArea, 4826, 4828, 0},    {RecusaFerro::AreaInvalida, 4830, 4828, 0},
        {RecusaFerro::FaltaPeso, 4832, 4834, 1},    {RecusaFerro::PesoInvalido, 4836, 4834, 1},
    };
    const RecusaFerro r = ValidarFerro(combo_->currentText(), texto_[0]->text(), texto_[1]->text()).Recusa;
    for (const Aviso& a : avisos) {
        if (a.recusa != r) continue;
        MostrarMensagem(TextoMensagem(a.texto), TextoMensagem(a.titulo), Botoes::Ok, Icone::Exclamacao);
        FocarParaCorrigir(a.caixa < 0 ? static_cast<QWidget*>(combo_) : texto_[a.caixa]);
        return false;
    }
    return true;
}

void Ferragem::Gravando(Flag grava) {
    EstadoModulos& m = Registros();
    if (ComoBool(grava) && (ComoBool(m.EmInsercao) || ComoBool(m.EmAlteracao))) {
        if (!PodeGravar()) return;
        const ValoresFerro v = ValidarFerro(combo_->currentText(), texto_[0]->text(), texto_[1]->text()).Valores;
        db::Recordset& rs = b_.TabFerragem;
        const auto duplicada = [&] {
            const Resposta r = MostrarMensagem(TextoMensagem(1441).replace(QStringLiteral("/013"), QStringLiteral("\r")),
                                               TextoMensagem(4838), Botoes::SimNao, Icone::Pergunta);
            if (r == Resposta::Sim) {
                combo_->setFocus();
            } else {
                Gravando(Falso);
            }
        };
        try {
            if (ComoBool(m.EmInsercao)) {
                if (CodigoDaBitola(b_, v.Bitola)) {
                    duplicada();
                    return;
                }
            } else {
                const bool mudou = !MesmaBitola(v.Bitola, bitolaAnterior_);
                // A diameter that a stored beam or section uses keeps its value: changing it
                // would silently change the bars of every design that names it.
                if (mudou && BitolaEmUso(b_, bitolaAnterior_)) {
                    TocarSom(1);
                    MostrarMensagem(AplicarQuebras(L("Messages", "101")), L("Messages", "098"), Botoes::Ok,
                                    Icone::Exclamacao);
                    FocarParaCorrigir(combo_);
                    return;
                }
                if (mudou && CodigoDaBitola(b_, v.Bitola, codigoAtual_)) {
                    TocarSom(1);
                    duplicada();
                    return;
                }
            }
            db::Recordset escrita = rs.IsOpen() ? rs.Clone() : b_.BancoDados.OpenRecordset(SqlTabFerragem, db::dbOpenDynaset);
            if (ComoBool(m.EmInsercao)) {
                escrita.AddNew();
            } else {
                escrita.FindFirst("CodigoFerro = ?", {codigoAtual_});
                if (escrita.NoMatch()) throw db::Error(3021, TextoMensagem(4854).toStdString());
                escrita.Edit();
            }
            escrita["Bitola"] = v.Bitola;
            escrita["Area"] = v.Area;
            escrita["Peso"] = v.Peso;
            const std::int64_t codigo = escrita.Update();
            escrita.Close();
            codigoAtual_ = codigo;
            recarregarLista_ = true;
        } catch (const db::Error& e) {
            // Nothing was written: the insert or alteration stays open to be mended or cancelled.
            Relatar(TextoMensagem(4844), e);
            return;
        }
    }
    Encerrar(true);
}

void Ferragem::Encerrar(bool ordenar) {
    Modo(2);
    MensagemStatus(QString());
    MostrarMovimento(this, true);
    pano_->setEnabled(false);
    if (ordenar) OrdenarFerros();
}

void Ferragem::Excluindo() {
    EstadoModulos& m = Registros();
    db::Recordset& rs = b_.TabFerragem;
    if (m.TotalRegistros < 1 || !rs.IsOpen() || rs.Eof() || rs.Bof()) return;
    if (MostrarMensagem(L("Messages", "099"), L("Messages", "100"), Botoes::SimNao, Icone::Pergunta) != Resposta::Sim)
        return;
    try {
        const double bitola = rs["Bitola"].AsDouble();
        if (BitolaEmUso(b_, bitola)) {
            MostrarMensagem(AplicarQuebras(L("Messages", "097")), L("Messages", "098"), Botoes::Ok, Icone::Exclamacao);
            return;
        }
        rs.Delete();
        m.TotalRegistros = static_cast<std::int32_t>(rs.RecordCount());
        if (m.TotalRegistros == 0) {
            combo_->clear();
            m.RegistroAtual = 0;
            codigoAtual_ = 0;
            LimpaTudo();
            movimento_->Habilitar(1, 0);
            TextoStatus(TextoRegistro(QStringLiteral("0/0")));
            return;
        }
        rs.MoveNext();
        if (rs.Eof()) rs.MoveLast();
        codigoAtual_ = rs["CodigoFerro"].AsLong();
        recarregarLista_ = true;
    } catch (const db::Error& e) {
        Relatar(TextoMensagem(4846), e);
    }
    OrdenarFerros();
}

bool Ferragem::event(QEvent* e) {
    // F1 here is this window's help, not the main window's shortcut to the contents.
    if (e->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
        e->accept();
        return true;
    }
    return QWidget::event(e);
}

void Ferragem::keyPressEvent(QKeyEvent* e) {
    // F1 opens the help of the control in focus; every other key at window level does nothing.
    if (e->key() == Qt::Key_F1) AjudaDoControle(focusWidget() ? focusWidget() : this);
    e->accept();
}

}  // namespace trelvanto
