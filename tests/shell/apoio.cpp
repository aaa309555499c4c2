#include "apoio.h"

#include "foundation/ambiente.h"
#include "foundation/configuracao.h"
#include "foundation/desenho/desenho.h"
#include "foundation/idioma.h"
#include "shell/estado.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

namespace teste {

QStringList& chamadas() {
    static QStringList c;
    return c;
}

QStringList chamadasDe(const QString& prefixo) {
    QStringList r;
    for (const QString& c : chamadas())
        if (c.startsWith(prefixo)) r << c;
    return r;
}

namespace {
void Anotar(const QString& c) { chamadas() << c; }
void Modo(int m) {
    if (principal()) principal()->ModoBarras(m);
}
}  // namespace

AmbienteDeTeste::AmbienteDeTeste(const QByteArray& idioma) {
    QDir().mkpath(pasta() + QStringLiteral("Sons"));
    QDir().mkpath(pasta() + QStringLiteral("Dados"));
    QFile clique(pasta() + QStringLiteral("Sons/Mouseclick.wav"));
    if (clique.open(QIODevice::WriteOnly)) clique.write("RIFF");
    clique.close();
    if (idioma.isNull()) {
        QFile real(qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + QStringLiteral("/resources/Default.lng"));
        if (real.open(QIODevice::ReadOnly)) gravarIdioma(real.readAll());
    } else {
        gravarIdioma(idioma);
    }
    qputenv("TRELVANTO_APP_DIR", pasta().toLocal8Bit());
    DefinirPasta();
    ambiente().SomLigado = Verdadeiro;
    ambiente().VersaoAtual = QStringLiteral("2.0.7");
    DefinirArquivoConfiguracao(arquivoConfiguracao());
    DefinirMensagens(&mensagens);
    DefinirSom(&som);
    contexto() = ContextoShell{};
    desenho() = EstadoDesenho{};
    chamadas().clear();
    atualizacao() = RespostaAtualizacao{};
}

AmbienteDeTeste::~AmbienteDeTeste() {
    DefinirArquivoConfiguracao({});
    DefinirMensagens(nullptr);
    DefinirSom(nullptr);
}

void AmbienteDeTeste::gravarIdioma(const QByteArray& conteudo) const {
    QFile f(pasta() + QStringLiteral("Default.lng"));
    if (f.open(QIODevice::WriteOnly)) f.write(conteudo);
}

QString Menu(const char* chave) { return LerIdioma(QStringLiteral("Menu"), QString::fromLatin1(chave)); }

// --- stand-ins ----------------------------------------------------------------------

FormularioDeTeste::FormularioDeTeste(QString nome, QSize tamanho) : nome_(std::move(nome)) { resize(tamanho); }

void FormularioDeTeste::AoCarregar() { Anotar(nome_ + QStringLiteral(".Carregar")); }

void FormularioDeTeste::Inserindo() {
    Anotar(nome_ + QStringLiteral(".Inserindo"));
    contexto().modulos.EmInsercao = Verdadeiro;
    Modo(3);
}

void FormularioDeTeste::Alterando() {
    Anotar(nome_ + QStringLiteral(".Alterando"));
    contexto().modulos.EmAlteracao = Verdadeiro;
    Modo(3);
}

void FormularioDeTeste::Excluindo() { Anotar(nome_ + QStringLiteral(".Excluindo")); }

void FormularioDeTeste::Gravando(Flag grava) {
    Anotar(nome_ + QStringLiteral(".Gravando(%1)").arg(grava));
    if (ComoBool(grava) && recusarGravacao) return;
    contexto().modulos.EmInsercao = Falso;
    contexto().modulos.EmAlteracao = Falso;
    Modo(2);
}

TramoDeTeste::TramoDeTeste() : FormularioDeTeste(QStringLiteral("Tramo")) {}

bool TramoDeTeste::GravandoViga(Flag grava) {
    Anotar(QStringLiteral("Tramo.GravandoViga(%1)").arg(grava));
    if (ComoBool(grava) && !vigaValida) return false;
    if (ComoBool(grava)) {
        contexto().fluxo.EsforcosCalculados = Falso;
        contexto().fluxo.VigaDimensionada = Falso;
    }
    contexto().modulos.ModuloAtual = 0;
    Modo(2);
    return true;
}

bool TramoDeTeste::EditaViga() {
    Anotar(QStringLiteral("Tramo.EditaViga"));
    if (!vigaEncontrada) return false;
    contexto().modulos.ModuloAtual = 3;
    Modo(3);
    return true;
}

void TramoDeTeste::ExcluirElemento(std::int16_t tipo) { Anotar(QStringLiteral("Tramo.ExcluirElemento(%1)").arg(tipo)); }
void TramoDeTeste::CalculoEsforcos() {
    // A successful analysis: the editor sets the flag itself.
    Anotar(QStringLiteral("Tramo.CalculoEsforcos"));
    contexto().fluxo.EsforcosCalculados = Verdadeiro;
}
void TramoDeTeste::LimparDadosViga() { Anotar(QStringLiteral("Tramo.LimparDadosViga")); }

CapaDeTeste::CapaDeTeste() { resize(400, 300); }

void CapaDeTeste::AoCarregar() {
    Anotar(QStringLiteral("Capa.Carregar"));
    UnificaBotoes(0, 2);
}

void CapaDeTeste::UnificaBotoes(std::int16_t etapa, std::int16_t origem) {
    Anotar(QStringLiteral("Capa.UnificaBotoes(%1,%2)").arg(etapa).arg(origem));
    static const int ids[5] = {170, 175, 180, 182, 185};
    if (etapa < 0 || etapa > 4) return;
    contexto().fluxo.EtapaAtual = static_cast<std::int16_t>(ids[etapa]);
    if (etapa == 0)
        Modo(contexto().modulos.ModuloAtual == 3 ? 3 : 2);
    else
        Modo(4);
}

void CapaDeTeste::VerificaRotina(int id) { Anotar(QStringLiteral("Capa.VerificaRotina(%1)").arg(id)); }

void CapaDeTeste::PressionarPrimeiroPasso() {
    Anotar(QStringLiteral("Capa.PressionarPrimeiroPasso"));
    UnificaBotoes(0, 1);
}

void CapaDeTeste::AtualizarSeparador() { Anotar(QStringLiteral("Capa.AtualizarSeparador")); }
void CapaDeTeste::LiberarPainel() { Anotar(QStringLiteral("Capa.LiberarPainel")); }
void CapaDeTeste::AjustarBandeja(int altura) { alturaBandeja = altura; }

SaidaDeTeste::SaidaDeTeste() { resize(500, 260); }

void SaidaDeTeste::ImprimirTabela(const OpcoesImpressaoTabela& o) {
    ultima = o;
    Anotar(QStringLiteral("SaidaTabela.ImprimirTabela"));
}

JanelaDeTeste::JanelaDeTeste(QString nome) { setObjectName(nome); resize(200, 100); }

RespostaAtualizacao& atualizacao() {
    static RespostaAtualizacao r;
    return r;
}

Modulos ModulosDeTeste() {
    Modulos m;
    m.Capa = [] { return std::make_unique<CapaDeTeste>(); };
    m.Tramo = [] { return std::make_unique<TramoDeTeste>(); };
    m.Direto = [] { return std::make_unique<FormularioDeTeste>(QStringLiteral("Direto"), QSize(300, 200)); };
    m.Ferragem = [] { return std::make_unique<FormularioDeTeste>(QStringLiteral("Ferragem"), QSize(260, 180)); };
    m.Desenho = [] { return std::make_unique<JanelaDeTeste>(QStringLiteral("Desenho")); };
    m.SaidaTabela = [] { return std::make_unique<SaidaDeTeste>(); };
    auto anotar = [](const char* nome) { return [n = QString::fromLatin1(nome)] { Anotar(n); }; };
    m.Opcoes = anotar("Opcoes");
    m.Sobre = anotar("Sobre");
    m.Procurar = anotar("Procurar");
    m.DicaDia = anotar("DicaDia");
    m.Atualiza = [] {
        Anotar(QStringLiteral("Atualiza"));
        contexto().atualizacao.AtualizarAoSair = ParaFlag(atualizacao().aceitar);
    };
    m.GravarBitolasAlteradas = [] {
        Anotar(QStringLiteral("GravarBitolasAlteradas"));
        contexto().fluxo.BitolasAlteradas = Falso;
        return true;
    };
    m.DesenhaApoios = anotar("DesenhaApoios");
    m.DesenhaConsolos = anotar("DesenhaConsolos");
    m.DesenharConsolos = anotar("DesenharConsolos");
    m.ExportarDesenho = anotar("ExportarDesenho");
    m.ImprimirDesenho = anotar("ImprimirDesenho");
    m.VerificarAtualizacao = [] {
        Anotar(QStringLiteral("VerificarAtualizacao"));
        contexto().atualizacao.ErroInternet = ParaFlag(atualizacao().erro);
        contexto().atualizacao.VersaoNova = atualizacao().versaoNova;
    };
    m.EnviarEmail = anotar("EnviarEmail");
    m.MostrarAjuda = [](QWidget*, int n) { Anotar(QStringLiteral("MostrarAjuda(%1)").arg(n)); };
    m.IniciarPrograma = [](const QString& programa, QString* erro) {
        Anotar(QStringLiteral("IniciarPrograma(%1)").arg(programa));
        if (!atualizacao().iniciarOk && erro) *erro = QStringLiteral("recusado");
        return atualizacao().iniciarOk;
    };
    return m;
}

bool BancoDeTeste::Verificar() {
    Anotar(QStringLiteral("Banco.Verificar"));
    return verificarOk;
}

bool BancoDeTeste::Abrir(QString* erro) {
    Anotar(QStringLiteral("Banco.Abrir"));
    aberto = abrirOk;
    if (!abrirOk && erro) *erro = QStringLiteral("arquivo bloqueado");
    return abrirOk;
}

void BancoDeTeste::AbrirRecordsets() {
    Anotar(QStringLiteral("Banco.AbrirRecordsets"));
    if (!recordsetsOk) {
        recordsetsAbertos = 8;
        throw ErroBanco("PadraoViga: sem registro");
    }
    recordsetsAbertos = 13;
}

void BancoDeTeste::FecharTudo() {
    Anotar(QStringLiteral("Banco.FecharTudo"));
    recordsetsAbertos = 0;
    aberto = false;
}

void CadDeTeste::TraduzirCad() { Anotar(QStringLiteral("Cad.TraduzirCad")); }
void CadDeTeste::DefinirPadroes(const QString& pastaApp) { Anotar(QStringLiteral("Cad.DefinirPadroes(%1)").arg(pastaApp)); }

bool InstanciaDeTeste::OutraEmExecucao() {
    Anotar(QStringLiteral("Instancia.Outra"));
    return outra;
}
void InstanciaDeTeste::AtivarInstancia() { Anotar(QStringLiteral("Instancia.Ativar")); }

PrincipalDeTeste::PrincipalDeTeste(Modulos m) {
    janela = std::make_unique<Principal>(std::move(m), banco, cad);
    janela->Carregar();
}

void Disparar(Principal& p, int id) {
    QAction* a = p.acao(id);
    if (!a) return;
    a->setVisible(true);
    a->setEnabled(true);
    a->trigger();
}

}  // namespace teste
