#pragma once
// `Principal`, the program's multiple-document main window: its command bars (menu bar,
// five toolbars, context menu 400, shortcuts, status bar), the UI modes, the command
// dispatch, the module windows it hosts and the program's shutdown.
#include "foundation/idioma.h"
#include "shell/comandos.h"
#include "shell/dialogo.h"
#include "shell/mascara.h"
#include "shell/modulos.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <map>
#include <memory>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace trelvanto {

class BancoPrograma;
class CadPrograma;

class Principal : public QMainWindow, public BarraStatus, public Hospedeiro {
    Q_OBJECT
public:
    Principal(Modulos modulos, BancoPrograma& banco, CadPrograma& cad, QWidget* parent = nullptr);
    ~Principal() override;

    // The window's initialisation and load, run once before it is shown. False when a step
    // failed (the later steps did not run and PrincipalCarregado stays false).
    bool Carregar(QString* erro = nullptr);

    // --- command bars ---
    // The one action of a command id (also the popups 500-515); nullptr for an unknown id.
    // Its enabled, checked and visible flags act on every control of that id.
    QAction* acao(int id) const;
    QToolBar* Barras(int indice) const;  // 1-5; nullptr for 0, 6 and anything else
    QMenu* MenuContexto() const { return menuContexto_; }
    QLabel* Painel(int indice) const;    // status panes 0, 1, 2
    Mascara& mascara() { return mascara_; }
    DialogoArquivo& Dialogo() override { return dialogo_; }  // the file dialog of export and report save
    QMdiArea* area() const { return area_; }
    // Adds one control (1 button, 2 popup) to a menu bar, menu, toolbar or context menu.
    QAction* AdicionarControle(QWidget* controles, cmd::Tipo tipo, int id, const QString& legenda,
                               bool inicioGrupo, const QString& dica, const QString& descricao,
                               int estilo, const QString& categoria);
    // UI modes: 1 no module, 2 browsing, 3 editing, 4 beam workflow beyond its first step.
    void ModoBarras(int modo) override;
    int ModoAtual() const;  // the mode whose toolbar is visible, 0 before the first switch

    // --- dispatch ---
    // What a command does; the command bars call it for every control. `legenda` is the
    // invoked control's caption (only an unknown id shows it).
    void AoExecutar(int id, const QString& legenda = {});

    // --- module windows ---
    JanelaModulo* CarregarJanela(Janela j) override;  // loaded (not shown) on first use
    JanelaModulo* JanelaCarregada(Janela j) const override;  // nullptr when not loaded
    void Mostrar(Janela j) override;
    void Esconder(Janela j) override;
    void Descarregar(Janela j) override;
    // Unloads every module window but the one named `exceto` (the workflow panel first
    // lets go of the window in its second pane).
    void FecharFormularios(const QString& exceto = {});
    QSize AreaCliente() const;
    void PosicionarJanelas();  // the placement rules of the resize

    // Hospedeiro: the caption and the dialogs' parent.
    QString Titulo() const override { return windowTitle(); }
    void DefinirTitulo(const QString& titulo) override { setWindowTitle(titulo); }
    QWidget* JanelaPrincipal() override { return this; }
    QAction* Acao(int id) override { return acao(id); }

    // BarraStatus: panes 0, 1 and 2.
    void escrever(int painel, const QString& texto) override;

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    struct Carregada {
        JanelaModulo* modulo = nullptr;
        QPointer<QWidget> widget;
        std::unique_ptr<JanelaModulo> dono;  // when the interface is not the widget itself
        QPointer<QMdiSubWindow> sub;
        // What the sub-window holds: the window itself, or the scroll area around a window
        // that keeps its design size and scrolls when the client area is smaller.
        QPointer<QWidget> hospede;
    };
    QAction* CriarAcao(int id, const QString& legenda);
    void ConstruirBarras();
    void ConstruirStatus();
    // A press that lands on a toolbar button within the double-click interval after the
    // toolbars changed is the second half of a double click on the button that was there.
    bool CliqueNaBarraRecemTrocada(QObject* objeto, QEvent* evento) const;
    void DefinirRetangulo();

    // dispatch helpers
    void RotearRegistro(int id);
    void RotearGravacao(Flag grava);
    void ComandoFecharModulo();
    void ComandoEtapa(int id);
    void ComandoAtualizacao();
    PainelFluxo* Capa();
    FormularioTramo* Tramo() const;
    FormularioRegistro* FormularioAberto() const;

    // shutdown
    bool RegistroEmEdicao() const;
    bool EntradaDaListaAberta() const;
    bool ResolverEdicaoPendente();
    void Encerrar();

    Modulos m_;
    BancoPrograma& banco_;
    CadPrograma& cad_;
    Mascara mascara_;
    DialogoArquivo dialogo_;
    QMdiArea* area_ = nullptr;
    std::map<int, QAction*> acoes_;
    std::map<int, QToolBar*> barras_;
    QElapsedTimer barraTrocada_;  // since the last switch of the visible toolbar
    QMenu* menuContexto_ = nullptr;
    QLabel* paineis_[3] = {nullptr, nullptr, nullptr};
    std::map<Janela, Carregada> janelas_;
    bool carregado_ = false;
    bool encerrado_ = false;
};

// The program's main window, nullptr before it exists and after it is gone.
Principal* principal();

}  // namespace trelvanto
