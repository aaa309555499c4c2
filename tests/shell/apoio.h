#pragma once
// Test support for the shell: a temporary program folder and settings store, message
// boxes and sounds answered by stand-ins, and recording stand-ins for every module window,
// dialog and service the main window reaches.
#include "foundation/mensagens.h"
#include "shell/banco_programa.h"
#include "shell/cad_programa.h"
#include "shell/entrada.h"
#include "shell/instancia.h"
#include "shell/modulos.h"
#include "shell/principal.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>

namespace teste {

using namespace trelvanto;

// Every call a stand-in receives, in order ("Tramo.Gravando(-1)", "Banco.Abrir", ...).
QStringList& chamadas();
// Calls recorded since the last clear that start with `prefixo`.
QStringList chamadasDe(const QString& prefixo);

// A fresh program folder with the real Default.lng (or a given one), an empty click sound,
// settings under a temporary path and a test organisation, and a fresh shell context.
class AmbienteDeTeste {
public:
    explicit AmbienteDeTeste(const QByteArray& idioma = {});
    ~AmbienteDeTeste();
    QString pasta() const { return dir_.path() + QStringLiteral("/app/"); }
    // The settings of the test, never the user's.
    QString arquivoConfiguracao() const { return dir_.path() + QStringLiteral("/Trelvanto.ini"); }
    void gravarIdioma(const QByteArray& conteudo) const;
    MensagensDeTeste mensagens;
    SomDeTeste som;
private:
    QTemporaryDir dir_;
};

// Language text as the program reads it.
QString Menu(const char* chave);

// --- stand-ins ----------------------------------------------------------------------

class FormularioDeTeste : public QWidget, public FormularioRegistro {
public:
    explicit FormularioDeTeste(QString nome, QSize tamanho = QSize(300, 200));
    QWidget* widget() override { return this; }
    void AoCarregar() override;
    void Inserindo() override;
    void Alterando() override;
    void Excluindo() override;
    void Gravando(Flag grava) override;
    // A save refused by the form's validation: stays in editing.
    bool recusarGravacao = false;
protected:
    QString nome_;
};

class TramoDeTeste : public FormularioDeTeste, public FormularioTramo {
public:
    TramoDeTeste();
    QWidget* widget() override { return this; }
    void AoCarregar() override { FormularioDeTeste::AoCarregar(); }
    void Inserindo() override { FormularioDeTeste::Inserindo(); }
    void Alterando() override { FormularioDeTeste::Alterando(); }
    void Excluindo() override { FormularioDeTeste::Excluindo(); }
    void Gravando(Flag g) override { FormularioDeTeste::Gravando(g); }
    bool GravandoViga(Flag grava) override;
    bool EditaViga() override;
    void ExcluirElemento(std::int16_t tipo) override;
    void CalculoEsforcos() override;
    void LimparDadosViga() override;
    bool vigaValida = true;       // GravandoViga(true) succeeds
    bool vigaEncontrada = true;   // EditaViga finds the beam
};

class CapaDeTeste : public QWidget, public PainelFluxo {
public:
    CapaDeTeste();
    QWidget* widget() override { return this; }
    void AoCarregar() override;
    void UnificaBotoes(std::int16_t etapa, std::int16_t origem) override;
    void VerificaRotina(int id) override;
    void PressionarPrimeiroPasso() override;
    void AtualizarSeparador() override;
    void LiberarPainel() override;
    void AjustarBandeja(int altura) override;
    QPoint origemPainel() const override { return QPoint(150, 0); }
    int alturaBandeja = -1;
};

class SaidaDeTeste : public QWidget, public JanelaSaidaTabela {
public:
    SaidaDeTeste();
    QWidget* widget() override { return this; }
    void ImprimirTabela(const OpcoesImpressaoTabela& o) override;
    OpcoesImpressaoTabela ultima;
};

class JanelaDeTeste : public QWidget, public JanelaModulo {
public:
    explicit JanelaDeTeste(QString nome);
    QWidget* widget() override { return this; }
};

// Every window, dialog and service recorded; the update check answers from `atualizacao`.
struct RespostaAtualizacao {
    bool erro = false;
    QString versaoNova;
    bool aceitar = false;       // the update dialog's answer
    bool iniciarOk = true;      // the updater starts
};
RespostaAtualizacao& atualizacao();
Modulos ModulosDeTeste();

class BancoDeTeste : public BancoPrograma {
public:
    bool Verificar() override;
    bool Abrir(QString* erro) override;
    void AbrirRecordsets() override;
    void FecharTudo() override;
    bool verificarOk = true, abrirOk = true, recordsetsOk = true;
    int recordsetsAbertos = 0;
    bool aberto = false;
};

class CadDeTeste : public CadPrograma {
public:
    void TraduzirCad() override;
    void DefinirPadroes(const QString& pastaApp) override;
};

class InstanciaDeTeste : public InstanciaPrograma {
public:
    bool OutraEmExecucao() override;
    void AtivarInstancia() override;
    void DefinirJanelaPrincipal(QWidget*) override {}
    bool outra = false;
};

// A main window over the stand-ins, loaded.
class PrincipalDeTeste {
public:
    explicit PrincipalDeTeste(Modulos m = ModulosDeTeste());
    Principal& operator*() { return *janela; }
    Principal* operator->() { return janela.get(); }
    BancoDeTeste banco;
    CadDeTeste cad;
    std::unique_ptr<Principal> janela;
};

// Invokes a command as the user would: enables and shows its action, then triggers it.
void Disparar(Principal& p, int id);

}  // namespace teste
