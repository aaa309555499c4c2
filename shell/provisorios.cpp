#include "shell/provisorios.h"

#include "foundation/idioma.h"
#include "foundation/mensagens.h"
#include "shell/comandos.h"
#include "foundation/configuracao.h"
#include "foundation/desenho/desenho.h"
#include "foundation/desenho/exportar.h"
#include "shell/estado.h"
#include "shell/principal.h"
#include "shell/sobre.h"
#include "shell/twips.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace trelvanto {

namespace {
const QString kEmConstrucao = QStringLiteral("Este módulo ainda não está disponível nesta versão.");

void Modo(int m) {
    if (Principal* p = principal()) p->ModoBarras(m);
}
QAction* Acao(int id) { return principal() ? principal()->acao(id) : nullptr; }
}  // namespace

JanelaProvisoria::JanelaProvisoria(const QString& titulo, const QString& texto, QSize twips) {
    setAutoFillBackground(true);
    auto* l = new QVBoxLayout(this);
    auto* t = new QLabel(titulo, this);
    QFont f = t->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    t->setFont(f);
    t->setAlignment(Qt::AlignCenter);
    auto* x = new QLabel(texto, this);
    x->setAlignment(Qt::AlignCenter);
    x->setWordWrap(true);
    l->addStretch();
    l->addWidget(t);
    l->addWidget(x);
    l->addStretch();
    if (twips.isValid()) resize(TwipsParaPixels(twips.width()), TwipsParaPixels(twips.height()));
}

// --- record forms -------------------------------------------------------------------

FormularioProvisorio::FormularioProvisorio(Janela qual, const QString& titulo)
    : JanelaProvisoria(titulo, kEmConstrucao, QSize(9000, 6000)), qual_(qual) {}

void FormularioProvisorio::AoCarregar() {
    contexto().modulos.TotalRegistros = 0;
    if (qual_ == Janela::Direto && principal())
        principal()->setWindowTitle(QStringLiteral("Trelvanto - ") + contexto().entrada.TituloDireto);
}

void FormularioProvisorio::Inserindo() {
    contexto().modulos.EmInsercao = Verdadeiro;
    Modo(3);
}

void FormularioProvisorio::Alterando() {
    contexto().modulos.EmAlteracao = Verdadeiro;
    Modo(3);
}

void FormularioProvisorio::Gravando(Flag) {
    contexto().modulos.EmInsercao = Falso;
    contexto().modulos.EmAlteracao = Falso;
    Modo(2);
}

TramoProvisorio::TramoProvisorio() : JanelaProvisoria(QStringLiteral("Cadastro de obras e vigas"), kEmConstrucao, QSize()) {}

void TramoProvisorio::AoCarregar() {
    contexto().modulos.TotalRegistros = 0;
    if (principal())
        principal()->setWindowTitle(QStringLiteral("Trelvanto - ") + contexto().entrada.TituloTramo);
}

void TramoProvisorio::Inserindo() {
    contexto().modulos.EmInsercao = Verdadeiro;
    Modo(3);
}

void TramoProvisorio::Alterando() {
    contexto().modulos.EmAlteracao = Verdadeiro;
    Modo(3);
}

void TramoProvisorio::Gravando(Flag) {
    contexto().modulos.EmInsercao = Falso;
    contexto().modulos.EmAlteracao = Falso;
    Modo(2);
}

bool TramoProvisorio::GravandoViga(Flag) {
    contexto().modulos.ModuloAtual = 0;
    Modo(2);
    return true;
}

// --- workflow panel -----------------------------------------------------------------

CapaProvisoria::CapaProvisoria() {
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    sep_ = new QSplitter(Qt::Horizontal, this);
    sep_->setObjectName(QStringLiteral("Sep"));
    sep_->setChildrenCollapsible(false);
    l->addWidget(sep_);
    bandeja_ = new QWidget(sep_);
    bandeja_->setObjectName(QStringLiteral("Bandeija"));
    bandeja_->setFixedWidth(TwipsParaPixels(2280));
    auto* b = new QVBoxLayout(bandeja_);
    const char* dicas[5] = {"Cadastro de obras e vigas", "Medidas do conj. vigas-console",
                            "Diagramas dos esforços solicitantes", "Tabela com resultados obtidos",
                            "Detalhamento do conj. viga-console"};
    const char* nomes[5] = {"Cadastro", "Medidas", "Esforços", "Resultados", "Detalhamento"};
    for (int i = 0; i < 5; ++i) {
        auto* bt = new QPushButton(QString::fromUtf8(nomes[i]), bandeja_);
        bt->setObjectName(QStringLiteral("Botao(%1)").arg(i));
        bt->setToolTip(QString::fromUtf8(dicas[i]));
        bt->setCheckable(true);
        bt->setMinimumHeight(TwipsParaPixels(900));
        b->addWidget(bt);
        botoes_[i] = bt;
        connect(bt, &QPushButton::clicked, this, [this, i] {
            TocarSom(8);
            for (int k = 0; k < 5; ++k)
                if (k != i) botoes_[k]->setChecked(false);
            UnificaBotoes(static_cast<std::int16_t>(i), 1);
        });
    }
    b->addStretch();
    sep_->addWidget(bandeja_);
    auto* vazio = new QWidget(sep_);
    sep_->addWidget(vazio);
    sep_->setStretchFactor(1, 1);
}

void CapaProvisoria::AoCarregar() {
    contexto().modulos.TotalRegistros = 100;
    if (QAction* a = Acao(cmd::Etapa0)) a->setChecked(true);
    UnificaBotoes(0, 2);
}

void CapaProvisoria::UnificaBotoes(std::int16_t etapa, std::int16_t origem) {
    ContextoShell& c = contexto();
    static const int ids[5] = {cmd::Etapa0, cmd::Etapa1, cmd::Etapa2, cmd::Etapa3, cmd::Etapa4};
    for (int id : {cmd::FolhaApoios, cmd::FolhaConsolos, cmd::FolhaGeometria})
        if (QAction* a = Acao(id)) a->setChecked(false);
    if (etapa < 0 || etapa > 4) return;
    if (origem == 1) {
        for (int i = 0; i < 5; ++i)
            if (QAction* a = Acao(ids[i])) a->setChecked(i == etapa && botoes_[i]->isChecked());
        if (etapa >= 1)
            for (int id : {cmd::FolhaArmadura, cmd::FolhaApoios, cmd::FolhaConsolos, cmd::FolhaGeometria})
                if (QAction* a = Acao(id)) a->setVisible(etapa == 4);
        if (etapa == 4)
            if (QAction* a = Acao(cmd::FolhaArmadura)) a->setChecked(botoes_[4]->isChecked());
    } else {
        for (int i = 0; i < 5; ++i) botoes_[i]->setChecked(i == etapa && Acao(ids[i]) && Acao(ids[i])->isChecked());
    }
    if (ComoBool(c.modulos.EmInsercao) || ComoBool(c.modulos.EmAlteracao) || ComoBool(c.modulos.EditandoViga)) {
        VerificaRotina(cmd::Etapa0);
        botoes_[0]->setChecked(true);
        return;
    }
    if (etapa == 0) {
        if (botoes_[0]->isChecked()) {
            VerificaRotina(cmd::Etapa0);
            c.fluxo.EtapaAtual = cmd::Etapa0;
            Modo(c.modulos.ModuloAtual == 3 ? 3 : 2);
        } else if (principal()) {
            principal()->Esconder(Janela::Tramo);
        }
        return;
    }
    if (!botoes_[etapa]->isChecked()) {
        if (principal()) principal()->Esconder(etapa == 3 ? Janela::SaidaTabela : Janela::Desenho);
        return;
    }
    Modo(4);
    VerificaRotina(ids[etapa]);
    c.fluxo.EtapaAtual = static_cast<std::int16_t>(ids[etapa]);
    if (etapa == 4) desenho().ModoDesenho = 2;
}

void CapaProvisoria::VerificaRotina(int id) {
    Principal* p = principal();
    if (!p) return;
    switch (contexto().fluxo.EtapaAtual) {
    case cmd::Etapa0: p->Esconder(Janela::Tramo); break;
    case cmd::Etapa1: case cmd::Etapa2: case cmd::Etapa4: p->Descarregar(Janela::Desenho); break;
    case cmd::Etapa3: p->Descarregar(Janela::SaidaTabela); break;
    default: break;
    }
    Janela j;
    switch (id) {
    case cmd::Etapa0: j = Janela::Tramo; break;
    case cmd::Etapa1: case cmd::Etapa2: case cmd::Etapa4: j = Janela::Desenho; break;
    case cmd::Etapa3: j = Janela::SaidaTabela; break;
    default: j = Janela::Capa; break;
    }
    bool desenho = false;
    if (j != Janela::Capa) {
        if (JanelaModulo* m = p->CarregarJanela(j)) {
            Hospedar(m->widget());
            m->widget()->show();
            desenho = j == Janela::Desenho;
        }
    }
    if (QAction* a = p->acao(cmd::ExportarDesenho)) a->setEnabled(desenho);
}

void CapaProvisoria::Hospedar(QWidget* w) {
    if (sep_->count() > 1 && sep_->widget(1) == w) return;
    if (sep_->count() > 1) {
        QWidget* antigo = sep_->widget(1);
        if (antigo->objectName().isEmpty()) {
            sep_->replaceWidget(1, w);
            delete antigo;  // the empty pane of a fresh panel
        } else {
            antigo->hide();
            sep_->replaceWidget(1, w);
            antigo->setParent(nullptr);
        }
    } else {
        sep_->addWidget(w);
    }
    sep_->setStretchFactor(1, 1);
}

void CapaProvisoria::PressionarPrimeiroPasso() { botoes_[0]->click(); }

void CapaProvisoria::AtualizarSeparador() { sep_->update(); }

void CapaProvisoria::LiberarPainel() {
    if (sep_->count() < 2) return;
    QWidget* w = sep_->widget(1);
    if (w->objectName().isEmpty()) return;
    w->hide();
    w->setParent(nullptr);
    sep_->addWidget(new QWidget(sep_));
}

void CapaProvisoria::AjustarBandeja(int) {}

QPoint CapaProvisoria::origemPainel() const {
    if (sep_->count() > 1) return sep_->widget(1)->mapTo(this, QPoint(0, 0));
    return QPoint(bandeja_->width(), 0);
}

JanelaPassoProvisoria::JanelaPassoProvisoria(const QString& titulo, const QString& texto)
    : JanelaProvisoria(titulo, texto, QSize()) {}

// --- dialogs ------------------------------------------------------------------------

void DialogoProvisorio(const QString& titulo, const QString& texto) {
    QDialog d(principal());
    d.setWindowTitle(titulo);
    auto* l = new QVBoxLayout(&d);
    l->addWidget(new QLabel(texto, &d));
    auto* bb = new QDialogButtonBox(QDialogButtonBox::Ok, &d);
    QObject::connect(bb, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    l->addWidget(bb);
    d.exec();
}

void DicaDiaProvisoria() {
    QDialog d(principal());
    d.setWindowTitle(LerIdioma(QStringLiteral("Forms"), QStringLiteral("192")));
    auto* l = new QVBoxLayout(&d);
    l->addWidget(new QLabel(QStringLiteral("As dicas do dia ainda não estão disponíveis nesta versão."), &d));
    auto* checar = new QCheckBox(LerIdioma(QStringLiteral("Forms"), QStringLiteral("186")), &d);
    checar->setChecked(LerFlagConfiguracao(QStringLiteral("Usuario"), QStringLiteral("DicaSetada"), true));
    l->addWidget(checar);
    auto* fechar = new QPushButton(LerIdioma(QStringLiteral("Forms"), QStringLiteral("188")), &d);
    QObject::connect(fechar, &QPushButton::clicked, &d, &QDialog::accept);
    l->addWidget(fechar);
    d.exec();
    GravarConfiguracao(QStringLiteral("Usuario"), QStringLiteral("DicaSetada"),
                       checar->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void AtualizaProvisoria() {
    QDialog d(principal());
    d.setWindowTitle(LerIdioma(QStringLiteral("Internet"), QStringLiteral("032")));
    auto* l = new QVBoxLayout(&d);
    const EstadoAtualizacao& a = contexto().atualizacao;
    l->addWidget(new QLabel(QStringLiteral("%1 -> %2").arg(ambiente().VersaoAtual, a.VersaoNova), &d));
    auto* checar = new QCheckBox(LerIdioma(QStringLiteral("Labels"), QStringLiteral("182")), &d);
    checar->setChecked(LerFlagConfiguracao(QStringLiteral("Usuario"), QStringLiteral("Atualizacao"), false));
    l->addWidget(checar);
    auto* bb = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, &d);
    QObject::connect(bb, &QDialogButtonBox::accepted, &d, [&d] {
        contexto().atualizacao.AtualizarAoSair = Verdadeiro;
        d.accept();
    });
    QObject::connect(bb, &QDialogButtonBox::rejected, &d, [&d] {
        contexto().atualizacao.AtualizarAoSair = Falso;
        d.reject();
    });
    l->addWidget(bb);
    d.exec();
    GravarConfiguracao(QStringLiteral("Usuario"), QStringLiteral("Atualizacao"),
                       checar->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
}

// --- the set of stand-ins -----------------------------------------------------------

Modulos ModulosProvisorios() {
    Modulos m;
    m.Capa = [] { return std::make_unique<CapaProvisoria>(); };
    m.Tramo = [] { return std::make_unique<TramoProvisorio>(); };
    m.Direto = [] {
        return std::make_unique<FormularioProvisorio>(Janela::Direto, QStringLiteral("Dimensionamento de seções"));
    };
    m.Ferragem = [] {
        return std::make_unique<FormularioProvisorio>(Janela::Ferragem, QStringLiteral("Tabela de ferros"));
    };
    m.Desenho = [] { return std::make_unique<JanelaPassoProvisoria>(QStringLiteral("Desenho"), kEmConstrucao); };
    m.SaidaTabela = [] {
        return std::make_unique<JanelaPassoProvisoria>(QStringLiteral("Tabela de resultados"), kEmConstrucao);
    };
    m.Opcoes = [] { DialogoProvisorio(QStringLiteral("Preferências"), kEmConstrucao); };
    m.Sobre = [] {
        Sobre s(principal());
        s.exec();
    };
    m.Procurar = [] { DialogoProvisorio(QStringLiteral("Busca de registros"), kEmConstrucao); };
    m.DicaDia = &DicaDiaProvisoria;
    m.Atualiza = &AtualizaProvisoria;
    m.GravarBitolasAlteradas = [] { contexto().fluxo.BitolasAlteradas = Falso; };
    m.DesenhaApoios = [] {};
    m.DesenhaConsolos = [] {};
    m.DesenharConsolos = [] {};
    m.ExportarDesenho = [] {
        // The drawing in CadAtual, through the main window's shared file dialog.
        Principal* p = principal();
        ExportarDesenho(desenho().CadAtual, desenho().JanelaAtual, p,
                        [p](const QString& pasta, const QString& filtro, int indice, QWidget* pai)
                            -> std::optional<std::pair<QString, int>> {
                            DialogoArquivo proprio;
                            DialogoArquivo& d = p ? p->Dialogo() : proprio;
                            d.CancelError = false;
                            d.Flags = 6;  // ask before overwriting, no read-only box
                            d.InitDir = pasta;
                            d.Filter = filtro;
                            d.FilterIndex = static_cast<std::int16_t>(indice);
                            if (d.FileName.isEmpty()) d.FileName = QStringLiteral("Sem nome");
                            if (!d.ShowSave(pai)) return std::nullopt;
                            return std::make_pair(d.FileName, static_cast<int>(d.FilterIndex));
                        });
    };
    m.ImprimirDesenho = [] { ImprimirDesenho(desenho()); };  // the drawing in CadAtual
    // No update server is reached yet: the check reports that it could not be made.
    m.VerificarAtualizacao = [] {
        EstadoAtualizacao& a = contexto().atualizacao;
        a.ErroInternet = Verdadeiro;
        a.VersaoNova.clear();
    };
    m.EnviarEmail = &EnviarEmail;
    m.MostrarAjuda = &MostrarAjuda;
    m.IniciarPrograma = [](const QString& programa, QString* erro) {
        const QFileInfo fi(programa);
        if (!fi.isAbsolute() || !fi.isFile()) {
            if (erro) *erro = programa;
            return false;
        }
        QProcess p;
        p.setProgram(programa);
        p.setArguments({});
        p.setWorkingDirectory(fi.absolutePath());
        if (p.startDetached()) return true;
        if (erro) *erro = programa + QStringLiteral(": ") + p.errorString();
        return false;
    };
    return m;
}

}  // namespace trelvanto
