#pragma once
// How the module windows and the services of the other subsystems plug into the shell.
//
// Every window the main window hosts is a QWidget that implements one of the interfaces
// below. The shell creates it on first use through the factory in `Modulos` (each window
// exists once), places it as a frameless MDI sub-window unless the workflow panel has taken
// it into its splitter, and deletes it when it unloads it. A window reaches the main window
// back only through `hospedeiro()` (UI modes, caption, the shared file dialog, the other
// windows) and the shared state through `contexto()`; modules never include the main window.
#include "foundation/ambiente.h"

#include <QPoint>
#include <QString>
#include <functional>
#include <memory>

class QAction;
class QWidget;

namespace trelvanto {

class DialogoArquivo;

// The windows of the main window, by the names its resize rules use.
enum class Janela { Capa, Tramo, Direto, Ferragem, Desenho, SaidaTabela };
QString NomeJanela(Janela j);  // "Capa", "Tramo", ...

class JanelaModulo {
public:
    virtual ~JanelaModulo() = default;
    // The window itself; the shell owns it from the moment the factory returns it.
    virtual QWidget* widget() = 0;
    // The window's load: runs once, right after the shell has registered the window, so
    // that it may already reach itself and the other windows through `principal()`.
    virtual void AoCarregar() {}
};

// A record form (the bar table, the section design, the works of the beam module). The
// form keeps contexto().modulos up to date (EmInsercao, EmAlteracao, TotalRegistros) and
// switches the UI mode itself: Inserindo/Alterando to mode 3, Gravando back to mode 2.
class FormularioRegistro : public JanelaModulo {
public:
    virtual void Inserindo() = 0;
    virtual void Alterando() = 0;
    virtual void Excluindo() = 0;
    virtual void Gravando(Flag grava) = 0;  // true saves, false cancels
    // Shows the current row of the form's ordered list as the record on show, with its
    // counter from contexto().modulos.RegistroAtual; the search dialog calls it after it has
    // placed the list on a hit. The two design forms have one; the bar table does not.
    virtual void MostrarNumero() {}
    // An entry of the form's own list is open, typed but not saved (the beam list's New or
    // Edit): leaving asks about it as about an open header. Gravando saves or drops it.
    virtual bool EntradaAberta() const { return false; }
};

// The beam editor `Tramo`.
class FormularioTramo : public FormularioRegistro {
public:
    // true: validates and saves the beam open for design; false: reloads it. Returns
    // false only when the validation refused the save (the beam stays open, nothing else
    // changes); true after a save or a cancel.
    virtual bool GravandoViga(Flag grava) = 0;
    // Opens the beam selected in the editor's list for design (ModuloAtual 3, UI mode 3).
    // Returns false, changing nothing, when no such beam is found.
    virtual bool EditaViga() = 0;
    virtual void ExcluirElemento(std::int16_t tipo) = 0;  // clears the load of that kind
    virtual void CalculoEsforcos() = 0;                  // the beam analysis and its diagrams
    // Leaves `Cargas` and `Esforcos` with one cleared element each (the module closes).
    virtual void LimparDadosViga() = 0;
};

// The workflow side panel `Capa` of the beam module.
class PainelFluxo : public JanelaModulo {
public:
    virtual void UnificaBotoes(std::int16_t etapa, std::int16_t origem) = 0;  // origem 1 button, 2 bar
    // Offers bar diameters changed on a sheet before a step leaves it; false when the user
    // chose to stay (Cancelar, Escape). True when nothing is pending.
    virtual bool OferecerBitolas() { return true; }
    virtual void VerificaRotina(int id) = 0;  // 170-185 or 600 (close the step window only)
    virtual void PressionarPrimeiroPasso() = 0;  // a press of Botao(0): back to the editor
    virtual void AtualizarSeparador() = 0;        // refresh of the splitter `Sep`
    virtual void LiberarPainel() = 0;             // detach the window hosted in pane 1
    // Placement by the main window's resize: the tray `Bandeija` at 0, 0 with `altura`;
    // `origemPainel` gives the top-left of pane 1 in the panel's coordinates.
    virtual void AjustarBandeja(int altura) = 0;
    virtual QPoint origemPainel() const = 0;
};

// The results table window `SaidaTabela`.
struct OpcoesImpressaoTabela {
    bool paisagem = true;
    int margemTwips = 500;  // left, right, top and bottom
    QString nomeTrabalho;
};
class JanelaSaidaTabela : public JanelaModulo {
public:
    virtual void ImprimirTabela(const OpcoesImpressaoTabela& opcoes) = 0;
};

// What a module window may ask of the main window that hosts it.
class Hospedeiro {
public:
    virtual ~Hospedeiro() = default;
    // UI modes: 1 no module, 2 browsing, 3 editing, 4 beam workflow beyond its first step.
    virtual void ModoBarras(int modo) = 0;
    virtual QString Titulo() const = 0;
    virtual void DefinirTitulo(const QString& titulo) = 0;
    // The file dialog of export and report save, shared so that it remembers its folder.
    virtual DialogoArquivo& Dialogo() = 0;
    // Another module window, loaded on first use; nullptr when it cannot be made.
    virtual JanelaModulo* CarregarJanela(Janela j) = 0;
    virtual JanelaModulo* JanelaCarregada(Janela j) const = 0;
    virtual void Mostrar(Janela j) = 0;
    virtual void Esconder(Janela j) = 0;
    virtual void Descarregar(Janela j) = 0;
    // The parent of the module's modal dialogs.
    virtual QWidget* JanelaPrincipal() = 0;
    // The command bar's action of a command id (checked, enabled and visible states), nullptr
    // for an id the bar does not have.
    virtual QAction* Acao(int id) = 0;
};

// The main window as its modules see it; nullptr before it exists and after it is gone (a
// form on its own, as in a test).
Hospedeiro* hospedeiro();

// What the main window reaches of the other subsystems. `ModulosDoPrograma()` fills every
// entry with the program's own; a test fills them with recording fakes. The shell calls an
// entry only when it is set.
struct Modulos {
    // Windows, created on first use.
    std::function<std::unique_ptr<PainelFluxo>()> Capa;
    std::function<std::unique_ptr<FormularioTramo>()> Tramo;
    std::function<std::unique_ptr<FormularioRegistro>()> Direto;
    std::function<std::unique_ptr<FormularioRegistro>()> Ferragem;
    std::function<std::unique_ptr<JanelaModulo>()> Desenho;
    std::function<std::unique_ptr<JanelaSaidaTabela>()> SaidaTabela;

    // Modal dialogs.
    std::function<void()> Opcoes;
    std::function<void()> Sobre;
    std::function<void()> Procurar;
    std::function<void()> DicaDia;
    std::function<void()> Atualiza;  // sets contexto().atualizacao.AtualizarAoSair

    // Services.
    // The question on bar diameters changed in a drawing; false when the user chose to stay
    // (Cancelar, or Escape): the way out is not taken.
    std::function<bool()> GravarBitolasAlteradas;
    std::function<void()> DesenhaApoios;
    std::function<void()> DesenhaConsolos;
    std::function<void()> DesenharConsolos;
    std::function<void()> ExportarDesenho;
    std::function<void()> ImprimirDesenho;
    std::function<void()> VerificarAtualizacao;  // fills contexto().atualizacao
    std::function<void()> EnviarEmail;
    std::function<void(QWidget*, int)> MostrarAjuda;
    // Starts a program by its absolute path, detached, without a shell or arguments;
    // false with `erro` filled when it could not be started.
    std::function<bool(const QString& programa, QString* erro)> IniciarPrograma;
};

// The program's own windows, dialogs and services. Defined with the program
// (app/programa.cpp), not in the shell library, so that the module libraries can build on
// the shell without a cycle.
Modulos ModulosDoPrograma();

}  // namespace trelvanto
