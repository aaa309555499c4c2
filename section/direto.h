#pragma once
// Direto: the window of the section-design module. The user enters one cross-section with
// its materials, bars and forces, confirms its geometry, designs it, reads the calculation
// report and prints it or saves it as PDF. The window binds its controls to the form's
// values (EstadoDireto) and calls the checks, the engine, the drawings and the report,
// which know nothing of widgets.
#include "drawings/secao_armada.h"
#include "drawings/secao_cotada.h"
#include "engine/secao_projeto.h"
#include "section/estado_direto.h"
#include "section/passo_dimensionamento.h"
#include "section/validacao_secao.h"
#include "shell/modulos.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPrinter;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QScrollBar;
class QTabWidget;
class QToolButton;

namespace trelvanto {

class Folha;
class FTPicture;
class PictureClip;
class Movimento;
class PainelCad;

// What the form reads from the database: the bar table and the four name lookups. The
// records of the section designs install the database's; until then the form runs on the
// bar table of a new database and empty name lists.
class FonteDireto {
public:
    virtual ~FonteDireto() = default;
    virtual TabelaFerragem Ferragem() const = 0;            // ordered by diameter
    virtual QStringList Nomes(int consulta) const = 0;      // 0 client, 1 project, 2 author, 3 piece
};
std::unique_ptr<FonteDireto> FontePadraoDireto();

// The twelve shapes' visibility masks: b1..b5, h1..h5, then arrangements 0..2.
extern const std::array<const char*, 12> MascarasSecao;

class Direto : public QWidget, public FormularioRegistro {
    Q_OBJECT
public:
    explicit Direto(std::unique_ptr<FonteDireto> fonte = FontePadraoDireto(), QWidget* pai = nullptr);
    ~Direto() override;

    // Shows shape `indice` everywhere (combo, scroll bar, pictures, panels) and invalidates.
    void MostraImagem(std::int16_t indice);
    // Shows or hides the boxes of the dimensions and the arrangements by a 13-character mask.
    void MostraTexto(const QString& mascara);
    // Captions and tooltips from the language file; fills the shape names.
    void Traduzindo();
    // Creates the two drawings and their windows with the engine's settings for them.
    void CriaCAD();
    // Invalidates the design results after a change of the shape or a dimension.
    void Limpeza();
    // Saves the report as kind "PDF".
    void GravandoDoc(const QString& tipo);

    // Fills every control (and through their handlers the values) from `v`, as showing a
    // stored design or the defaults does; the geometry and design steps are not run.
    void MostrarValores(const ValoresDireto& v);
    ValoresDireto ValoresAtuais() const { return estado_.v; }

    const EstadoDireto& Estado() const { return estado_; }
    Folha* FolhaRelatorio() const { return folha_; }
    const QStringList& NomesSecao() const { return nomesSecao_; }

    // Stand-ins for tests: opening a saved report and the print dialog.
    void DefinirAbridorArquivo(std::function<bool(const QString&)> a) { abrirArquivo_ = std::move(a); }
    void DefinirDialogoImpressao(std::function<bool(QPrinter&)> d) { dialogoImpressao_ = std::move(d); }
    // The main window's caption, which the form's load extends; empty: the top-level window's.
    void DefinirTitulo(std::function<QString()> ler, std::function<void(const QString&)> escrever);

    // What the records of the stored designs work on, by type (never by a control's name).
    // The two steps run as their buttons run them, whatever the mode did to the buttons.
    void ExecutarPassoGeometria() { PassoGeometria(); }
    void ExecutarPassoDimensionamento() { PassoDimensionamento(); }
    // Before a design is stored: every box as the screen shows it, the geometry step, every
    // check the design step makes on the form's values (the first refusal told by its box), and
    // the design step itself unless its report stands for these inputs. True when the design
    // may be written: its report stands (nothing is written here).
    bool ConferirParaGravar();
    QTabWidget* Pasta() const { return pasta_; }
    QComboBox* ComboCabecalho(int i) const { return i >= 0 && i < 4 ? comboA_[static_cast<std::size_t>(i)] : nullptr; }
    QDateEdit* DataCalculo() const { return dataCal_; }
    // Shows the page of one of the form's boxes, before a refusal that names it is read.
    void MostrarPaginaDe(const QWidget* caixa) { if (caixa) MostrarCaixa(caixa->objectName()); }
    // The form's groups 0-8 (8: the report's).
    QGroupBox* Grupo(int i) const { return i >= 0 && i < 9 ? grupo_[static_cast<std::size_t>(i)] : nullptr; }
    Movimento* Navegacao() const { return movimento_; }
    // Empties every input box and the two bar lists (a new design starts from nothing typed).
    void EsvaziarCaixas();

    // The two drawing panes (for the drawings' tests and the main window's callbacks).
    PainelCad* PainelSecao() const { return visual_; }
    PainelCad* PainelArmada() const { return desenhoCross_; }

    // The module window as the main window hosts it (module 1). The load steps that need the
    // main window (its caption) run in AoCarregar.
    QWidget* widget() override { return this; }
    void AoCarregar() override;
    // The record operations of the stored section designs. Until those records are kept the
    // form only enters and leaves the editing mode, so that the commands stay consistent.
    void Inserindo() override;
    void Alterando() override;
    void Excluindo() override;
    void Gravando(Flag grava) override;
    // The stored designs' records (section/registros_direto.h), once installed, take the record
    // operations, the counter and the list of the load over.
    void DefinirRegistros(FormularioRegistro* registros) { registros_ = registros; }
    void MostrarNumero() override;

    // The section solver the design step runs (tests put a stand-in with chosen results).
    using Motor = PassoDimensionamentoSecao::Motor;
    void DefinirMotor(Motor m) { passo_.DefinirMotor(std::move(m)); }

    // What the two drawings last produced (entity handles, drawing unit, spacing check).
    const SecaoCotada& DesenhoCotado() const { return secaoCotada_; }
    const SecaoArmada& DesenhoArmado() const { return secaoArmada_; }

signals:
    // The design step ended with a report ready (tests and the benchmark wait for it).
    void RelatorioConcluido();

protected:
    void resizeEvent(QResizeEvent*) override;
    void showEvent(QShowEvent*) override;
    void changeEvent(QEvent*) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void CriarControles();
    void AjustarPasta();
    void LigarLegendas();
    QWidget* CriarPagina0();
    QWidget* CriarPagina1();
    QWidget* CriarPagina2();
    QWidget* CriarPagina3();
    void LigarEventos();
    void CarregarImagens();
    void PreencherListas();

    // Handlers.
    void AoSelecionarSecao(int indice);
    void AoDuploCliqueImagem();
    void AoMudarTextoB(int i);
    void AoMudarTextoH(int i);
    void AoMudarTextoD(int i);
    void AoMudarTextoE(int i);
    void AoMudarTextoP(int i);
    void AoSairTextoP1();
    void AoPressionarBotaoLista(int k);
    void AoSelecionarPeca(int k);
    void AoSelecionarArranjo(int i);
    void AoPressionarReferencia(int k);
    void AoPressionarDuvida(int k);
    void AoPressionarRelato(int i);

    // The two steps.
    void PassoGeometria();
    void PassoDimensionamento();
    void CaudaDeFalha();

    // A refusal: the box's page and panel shown, the message, then the focus in the box.
    void Relatar(const FalhaEntrada& f);
    // The first force box (and, when `gravando`, material box) that is empty or holds no
    // number: neither the design nor the save runs on a value the screen does not show.
    std::optional<FalhaEntrada> FalhaNasCaixas(bool gravando) const;
    // Shows the page and panel of a box (nullptr for a name the form does not have).
    QWidget* MostrarCaixa(const QString& nomeCaixa);
    // A design stands and an input changed: the report and (unless `desenho` is false, for
    // the header and the date) the drawing with bars are marked out of date.
    void Desatualizar(bool desenho = true);
    void AtualizarBitolas();
    void EscreverTotalCamadas();
    void DesenharGeometria();
    void DesenharArmada();
    void Imprimir();

    std::unique_ptr<FonteDireto> fonte_;
    EstadoDireto estado_;
    std::int16_t tipoAnterior_ = 0;
    std::int16_t passoSecao_ = 0;
    bool carregando_ = false;
    QStringList nomesSecao_;

    // The tab control and the navigation row stand on `conteudo_`, which scrolls in
    // `rolagem_` when a skin's larger font makes them bigger than the window.
    QScrollArea* rolagem_ = nullptr;
    QWidget* conteudo_ = nullptr;
    QTabWidget* pasta_ = nullptr;
    std::array<QWidget*, 4> tabFundo_{};
    std::array<QGroupBox*, 9> grupo_{};
    std::array<QGroupBox*, 7> grupoI_{};
    std::array<QComboBox*, 4> comboA_{};
    std::array<QLabel*, 5> labCadastro_{};
    QDateEdit* dataCal_ = nullptr;
    std::array<QRadioButton*, 2> secaoPadrao_{};
    std::array<QLineEdit*, 21> textoD_{};   // 6, 7, 16..20 used
    std::array<QListWidget*, 2> lista_{};
    std::array<QPushButton*, 4> botao_{};
    std::array<QComboBox*, 2> combo_{};
    std::array<QToolButton*, 4> duvida_{};
    std::array<QLabel*, 46> rotulo_{};      // by the index of its caption
    std::array<QPushButton*, 2> botaoReferencia_{};
    QLabel* label1_52_ = nullptr;
    QLabel* image1_ = nullptr;
    QLabel* image2_ = nullptr;
    FTPicture* imagemSecao_ = nullptr;
    QScrollBar* rolaImagem_ = nullptr;
    QComboBox* comboImagem_ = nullptr;
    std::array<QLineEdit*, 9> textoB_{};
    std::array<QLineEdit*, 5> textoH_{};
    std::array<QLabel*, 5> labelB_{};
    std::array<QLabel*, 5> labelH_{};
    std::array<QLabel*, 4> labelC_{};
    std::array<QLabel*, 7> labelD_{};
    QPushButton* comanda_ = nullptr;
    PainelCad* visual_ = nullptr;
    std::array<QRadioButton*, 3> arranjoFerro_{};
    std::array<FTPicture*, 3> figura_{};
    QWidget* painelRetangular_ = nullptr;
    QWidget* painelCircular_ = nullptr;
    std::array<QLineEdit*, 6> textoP_{};
    std::array<QLabel*, 6> labelPainel_{};
    std::array<QLineEdit*, 3> textoE_{};
    QPushButton* botaoCalcular_ = nullptr;
    Folha* folha_ = nullptr;
    std::array<QPushButton*, 5> botaRelato_{};
    PainelCad* desenhoCross_ = nullptr;
    QLabel* desenhoSecao_ = nullptr;
    PictureClip* figuraSecao_ = nullptr;
    PictureClip* figuraArranjo_ = nullptr;
    Movimento* movimento_ = nullptr;

    SecaoCotada secaoCotada_;
    SecaoArmada secaoArmada_;
    PassoDimensionamentoSecao passo_;
    std::function<bool(const QString&)> abrirArquivo_;
    std::function<bool(QPrinter&)> dialogoImpressao_;
    std::function<QString()> lerTitulo_;
    std::function<void(const QString&)> escreverTitulo_;
    FormularioRegistro* registros_ = nullptr;
};

}  // namespace trelvanto
