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

// --- step windows -------------------------------------------------------------------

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
    // The workflow panel and the drawing window are the beam module's own (beam/).
    m.Tramo = [] { return std::make_unique<TramoProvisorio>(); };
    m.Direto = [] {
        return std::make_unique<FormularioProvisorio>(Janela::Direto, QStringLiteral("Dimensionamento de seções"));
    };
    m.Ferragem = [] {
        return std::make_unique<FormularioProvisorio>(Janela::Ferragem, QStringLiteral("Tabela de ferros"));
    };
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
