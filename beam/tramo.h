#pragma once
// The beam editor window `Tramo`: six pages on the tab control `Pasta` (works and beams,
// the beam with its loads and supports, corbels and beam ends, cross-section, materials,
// force diagrams) over one `DocumentoViga`. The window binds widgets to the document and
// back; the rules live in the document (inputs and stale results), in `CenaViga` (the
// beam page's geometry) and in `arranjo` (the end arrangements).
//
// The class is split by page and concern over several files: tramo.cpp (loading, resize,
// unload, page change, the interface the shell calls), tramo_viga.cpp (the beam page's
// pictures and loads), tramo_apoios.cpp (ends, arrangements, wheel, dimension boxes),
// tramo_paginas.cpp (works, section, materials and diagram pages) and
// tramo_traduzindo.cpp (captions and tooltips).
#include "beam/cena_viga.h"
#include "beam/documento_viga.h"
#include "beam/imagens_tramo.h"
#include "beam/obras.h"
#include "beam/registro_viga.h"
#include "drawings/secao_cotada.h"
#include "platform/cad/cad.h"
#include "shell/modulos.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class QTableWidget;

namespace trelvanto {

class FTPicture;
struct Banco;

// One row of the bar-diameter table the detailing sheets read.
struct LinhaBitola {
    double Bitola = 0;   // mm
    double Peso = 0;     // kg per metre
    double Consumo = 0;  // cm of bars of this diameter in the sheet being drawn
};

// What the window needs of the program around it. The program wires these to its shared
// state and main window; a test gives its own, and any entry left empty does nothing.
struct ServicosTramo {
    // The shared result flags; the document keeps its own pair when these are null.
    Flag* EsforcosCalculados = nullptr;
    Flag* VigaDimensionada = nullptr;
    // The record-editor state the stubs of the works module keep up to date.
    Flag* EmInsercao = nullptr;
    Flag* EmAlteracao = nullptr;
    std::int16_t* ModuloAtual = nullptr;
    std::int32_t* TotalRegistros = nullptr;
    std::int32_t* RegistroAtual = nullptr;
    Flag* EditandoViga = nullptr;
    // The shared recordsets (ListaObras, the four lookups) the works are kept through; the
    // search dialog places ListaObras and then calls MostrarNumero. Without it the window
    // keeps its own over `Banco()`.
    trelvanto::Banco* Compartilhado = nullptr;
    // The beam module's title for the caption (TituloTramo); Forms/182 when empty.
    std::function<QString()> TituloModulo;
    std::function<void(int modo)> ModoBarras;
    std::function<void(const QString&)> Titulo;  // the main window's caption, whole
    // The kind of the load picture right-clicked (the shared `CargaSelecionada`).
    std::function<void(std::int16_t)> SelecionarCarga;
    // Pops the main window's load menu up at `global`, offering item `id` (370, 375 or
    // 380) alone.
    std::function<void(int id, const QPoint& global)> MenuCarga;
    // The bar table in diameter order, rows without a diameter left out.
    std::function<std::vector<LinhaBitola>()> Ferragem;
    // The open database (BancoDados); beams and the defaults row are read and written there.
    std::function<db::Database()> Banco;
    // Screen twips per pixel (15 at 96 dpi); 0 reads the screen.
    double TwipsPorPixel = 0;
};

class Tramo : public QWidget, public FormularioTramo {
    Q_OBJECT
public:
    explicit Tramo(ServicosTramo servicos = {}, QWidget* pai = nullptr);
    ~Tramo() override;

    // JanelaModulo / FormularioRegistro / FormularioTramo
    QWidget* widget() override { return this; }
    void AoCarregar() override;
    void Inserindo() override;
    void Alterando() override;
    void Excluindo() override;
    void Gravando(Flag grava) override;
    void MostrarNumero() override;
    bool GravandoViga(Flag grava) override;
    bool EntradaAberta() const override;
    bool EditaViga() override;
    void ExcluirElemento(std::int16_t Index) override;
    void CalculoEsforcos() override;
    void LimparDadosViga() override;

    // The window's own public methods, in the order the rest of the program knows them.
    void MudaApoios();
    void MudarElementos();
    void MostraImagem(int Index);
    void MostraTexto(const QString& Texto);
    void InserirElemento(std::int16_t Index);
    void ArranjoCargas();
    void DesenhoEsforcos();
    void Traduzindo();
    void TravaCampos(bool TaTravado);

    // The works and the beam list of page 0, and the design mode (tramo_obras.cpp).
    void Modo(const QString& Jeito);  // "Visualizar", "Inserir", "Alterar"
    void LimparCampos();
    void OrdenarClientes();
    void MostrarRegistro();
    void AvisoMensagem();
    void EstaDimensionando(bool Dimensionando);
    void TabelaFormata();
    void LimparViga();
    // The works' state, for the tests and the program.
    std::int32_t CodObra() const { return codObra_; }
    std::int32_t LinhaViga() const { return linhaViga_; }
    bool InserindoViga() const { return inserindoViga_; }
    const std::array<QString, 4>& NomeAnterior() const { return nomeAnterior_; }
    // The caption the window last gave the main window.
    const QString& Legenda() const { return legenda_; }

    // The beam records (each reports its own failure and answers false).
    // Reads the beam CodigoViga = codigo into the editor; false when there is none.
    bool DadosVigaLer(std::int32_t codigo);
    // A new beam from the defaults row, named, counted and spanned by the beam list's boxes
    // TextoV(0..2).
    void DadosPadraoLer();
    // Stores the beam on show into its row (its name, quantity and span as well as its design
    // data), and into the defaults row.
    bool DadosVigaGravar(std::int32_t codigo);
    bool DadosPadraoGravar();
    // The check before saving: the first failure is shown with its page and box. A beam-end
    // width other than the section's is asked about (Sim saves, Não stays in the edit).
    bool EstaCorreto();
    // The first number box of the pages (or, with `soSecao`, of the section's dimensions) that
    // is empty or holds no number, as the screen shows it: what is stored is what is shown.
    std::optional<FalhaViga> FalhaNasCaixas(bool soSecao = false) const;
    // The beam read or saved last (0: none).
    std::int32_t CodigoViga() const { return codigoViga_; }
    // When the row selected in the list is damaged (no beam on the pages), tells the user so
    // and answers true.
    bool AvisarSeDanificada();
    // Puts a record on every page, presses the section button, rebuilds the lists.
    void MostrarRegistro(const RegistroViga& r);
    // The section button `Comanda`; false when the section was refused (message shown).
    bool ConfirmarSecao();
    // Shows a failure in the user's words (its box named by its caption when a range is to
    // blame) and, when `levar`, brings its page forward and focuses its box. True only when
    // the failure is a question (Pergunta) the user answered Sim.
    bool Relatar(const FalhaViga& f, bool levar = true);
    // The caption the user reads beside the box of that object name ("TextoD(6)").
    QString LegendaDaCaixa(const QString& caixa) const;

    DocumentoViga& documento() { return doc_; }
    const CenaViga& cena() const { return cena_; }
    const std::vector<LinhaBitola>& TabelaBitolas() const { return tabelaBitolas_; }
    const QStringList& NomesSecao() const { return nomesSecao_; }
    // Puts the document on the controls of the beam and ends pages the way a reader of
    // a stored beam does: no box copies into another and no flag is touched.
    void MostrarDocumento();
    // The end whose arrangement the wheel steps: -1 none, 0 left, 1 right.
    int RodaArmada() const { return rodaArmada_; }

protected:
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    // Building the pages (tramo_paginas.cpp, tramo_viga.cpp, tramo_apoios.cpp).
    void MontarPaginaObras(QWidget* pagina);
    void MontarPaginaViga(QWidget* pagina);
    void MontarPaginaApoios(QWidget* pagina);
    void MontarPaginaSecao(QWidget* pagina);
    void MontarPaginaMateriais(QWidget* pagina);
    void MontarPaginaDiagramas(QWidget* pagina);
    void CriarDesenhos();
    void DescartarDesenhos();
    void LerBitolas();
    void Colocar(QWidget* w, double x, double y, double largura, double altura) const;
    void AjustarPasta();  // the tab control as tall as its tabs and pages need
    void Escalar();       // the pages grown with their font (escala_)
    void Posicionar();    // the tab control and the navigation row centred in the window
    int Pixels(double twips) const;

    // Beam page handlers (tramo_viga.cpp).
    void ComandoClick(int indice);
    void ValorEditado(int tipo);
    void DistanciaEditada(int tipo);
    // Asks about an open list entry before a way out of it: Sim saves it (false when the
    // check refused it), Não drops it, Cancelar stays (false). True when nothing is open.
    bool ResolverEntradaAberta();
    void EscolherLinha(int linha);
    void AvisarCargaForaDoVao();
    void AvisarSecaoDesatualizada(bool desatualizada);
    // The span box or a distance box left by the user (its focus gone elsewhere than to a
    // message): the loads checked against the span when one of them was typed since.
    void CaixaDoVaoDeixada(const QObject* caixa);
    void SetaPressionada(int i, std::int16_t botao, float x);
    void SetaMovida(int i, std::int16_t botao, float x);
    void SetaSolta(int i, std::int16_t botao);
    void SetaDuploClique(int i);
    void MenuDaCarga(int id, std::int16_t tipo);
    void MostrarCargas();  // pictures and rows from the scene
    void MostrarDistancia(int tipo, double cm);
    void ComprimentoEditado();
    void EngasteEditado(int lado);
    void AplicarTabulacao();

    // Works and the beam list (tramo_obras.cpp).
    void CarregarObras();
    void DesligarObras();
    Banco* Base();
    db::Database BancoAberto();
    bool ValidarCabecalho();
    void AoClicarMovimento(int Index);
    void HabilitarMovimento();
    void RemoverDaLista(int lista);
    void BotaoVigaClick(int Index);
    void CliqueTabela(int linha);
    void DuploCliqueTabela();
    void TextoVMudou(int Index);
    bool VigaValida();
    bool ConferirEntrada(const EntradaViga& e, std::optional<FalhaViga>& falha);
    bool EntradaDoProjetoValida(std::int32_t codigo);
    void PreencherTabela(std::int32_t selecionar);
    void SelecionarLinha(int linha);  // 1-based
    void DefinirLegenda();
    void CarregarVigaDaLinha();
    // The grid row of the beam `codigo` (nullptr when it is not listed), and what a damaged
    // row's user is told.
    const LinhaVigaObra* LinhaDaViga(std::int32_t codigo) const;
    QString MensagemVigaDanificada(const LinhaVigaObra& v) const;
    void LimparResultados();
    void FalhaBanco(const char* texto, const char* titulo, const QString& descricao);

    // Section and materials pages (tramo_secao.cpp).
    void SelecaoSecao(int i);
    void PassoImagemDuplo();
    void DimensaoEditada(int k);
    void MostrarPropriedades();
    void MostrarMateriais();
    void MaterialEditado(int i);
    void BitolaEscolhida(int i);
    void OperarLista(int botao);
    void AtualizarFerros();
    void ValoresReferencia(int i);

    void LigarPaginasSecaoMateriais();

    // End handlers (tramo_apoios.cpp).
    void PassoArranjo(Lado lado);
    void RodarArranjo(int lado, int passo);
    void AtualizarLado(Lado lado);
    void ConsoloEditado(Lado lado, int campo);
    void VigaEditada(Lado lado, int campo);
    void ConsoleSimetrico(Lado lado);
    bool ArmaRoda(QObject* alvo, int& lado) const;
    bool ParaRoda(QObject* alvo) const;

    ServicosTramo servicos_;
    DocumentoViga doc_;
    CenaViga cena_;
    ImagensTramo imagens_;
    std::vector<LinhaBitola> tabelaBitolas_;
    QStringList nomesSecao_;
    bool lendoDados_ = false;   // the document is being put on the controls
    bool avisandoVao_ = false;  // a load beyond the span is being told (no second message)
    bool conferirVao_ = false;  // a span or distance typed since the loads were checked against it
    bool carregado_ = false;
    // The pages' size over their design size: the font's size over the design's (never below
    // 1). Every control placed in twips stands at its twips times this.
    double escala_ = 1.0;
    int rodaArmada_ = -1;
    // The pointer's x inside an arrow when its drag began (pixels), -1 without a drag.
    float xArrasto_[2] = {-1, -1};
    std::int16_t cargaSelecionada_ = 0;
    int tipoAnterior_ = 0;   // the shape whose change the selection handling last applied
    int passoImagem_ = 1;    // +1 or -1: where a double click on the picture steps
    std::int32_t codigoViga_ = 0;
    SecaoCotada secaoCotada_;

    // Works and the beam list.
    std::unique_ptr<Banco> bancoProprio_;
    std::int32_t codObra_ = 0;
    std::int32_t linhaViga_ = 0;
    bool inserindoViga_ = false;
    bool preenchendo_ = false;  // the program is filling the list's boxes
    QString nomeVigaAnterior_;
    std::array<QString, 4> nomeAnterior_;
    std::vector<LinhaVigaObra> vigas_;  // the grid's rows, in order
    QString legenda_;
    Flag proprios_[5] = {Falso, Falso, Falso, Falso, Falso};
    std::int16_t moduloProprio_ = 0;
    std::int32_t totalProprio_ = 0, atualProprio_ = 0;
    Flag& EmInsercao_() { return servicos_.EmInsercao ? *servicos_.EmInsercao : proprios_[0]; }
    Flag& EmAlteracao_() { return servicos_.EmAlteracao ? *servicos_.EmAlteracao : proprios_[1]; }
    Flag& EditandoViga_() { return servicos_.EditandoViga ? *servicos_.EditandoViga : proprios_[2]; }
    std::int16_t& ModuloAtual_() { return servicos_.ModuloAtual ? *servicos_.ModuloAtual : moduloProprio_; }
    std::int32_t& TotalRegistros_() { return servicos_.TotalRegistros ? *servicos_.TotalRegistros : totalProprio_; }
    std::int32_t& RegistroAtual_() { return servicos_.RegistroAtual ? *servicos_.RegistroAtual : atualProprio_; }

public:
    // The controls, by the names the program uses for them. Public for the tests, which
    // drive the window as a user would.
    QTabWidget* Pasta = nullptr;
    std::array<QWidget*, 6> TabFundo{};
    std::array<QPushButton*, 4> Movimento{};
    std::array<QGroupBox*, 7> Grupo{};
    std::array<QGroupBox*, 9> GrupoI{};
    std::array<QGroupBox*, 5> GrupoE{};

    // Page 0.
    std::array<QComboBox*, 4> ComboA{};
    QDateEdit* DataCal = nullptr;
    std::array<QLabel*, 9> LabCadastro{};
    std::array<QPushButton*, 5> BotaoViga{};
    std::array<QLineEdit*, 3> TextoV{};
    QTableWidget* TabelaViga = nullptr;
    QLabel* MensUso = nullptr;

    // Page 1.
    QLabel* VaoViga = nullptr;
    FTPicture* PilarE = nullptr;
    FTPicture* PilarD = nullptr;
    FTPicture* ConSimEsq = nullptr;
    FTPicture* ConSimDir = nullptr;
    QCheckBox* CheckEsq = nullptr;
    QCheckBox* CheckDir = nullptr;
    std::array<FTPicture*, 2> Laje{};
    FTPicture* Parede = nullptr;
    std::array<FTPicture*, 2> CargaPontual{};
    std::array<QPushButton*, 8> Comando{};
    QLabel* RotuloNome = nullptr;
    QLabel* RotuloQde = nullptr;
    QLabel* ComprimentoViga = nullptr;
    QLabel* UnidViga = nullptr;
    QLineEdit* TextoNome = nullptr;
    QLineEdit* TextoQde = nullptr;
    QLineEdit* TextoCompr = nullptr;
    QLabel* EngEsq = nullptr;
    QLabel* EngDir = nullptr;
    std::array<QLineEdit*, 2> EngasteTexto{};
    std::array<QLabel*, 5> RotuloCarga{};
    std::array<QLineEdit*, 5> TextoC{};
    std::array<QLabel*, 5> UnidadeX{};
    std::array<QLineEdit*, 5> TextoCd{};   // 3 and 4 only
    std::array<QLabel*, 5> DistanteA{};    // 3 and 4 only
    QLabel* AconsoleE = nullptr;
    QLabel* AconsoleD = nullptr;

    // Page 2.
    FTPicture* ConsoleEsquerdo = nullptr;
    FTPicture* ConsoleDireito = nullptr;
    FTPicture* VigaEsquerda = nullptr;
    FTPicture* VigaDireita = nullptr;
    std::array<QLineEdit*, 6> TextoConsEsq{};
    std::array<QLineEdit*, 6> TextoConsDir{};
    std::array<QLineEdit*, 4> TextoVigaEsq{};
    std::array<QLineEdit*, 4> TextoVigaDir{};
    std::array<QLabel*, 6> RotEsq{};
    std::array<QLabel*, 6> RotDir{};
    std::array<QLabel*, 4> RotVigaEsq{};
    std::array<QLabel*, 6> RotVigaDir{};  // 4 and 5 caption the gap and the bearing
    QLineEdit* FolgaMax = nullptr;
    QLineEdit* ApoioMax = nullptr;
    std::array<QPushButton*, 4> Duvida{};
    std::array<QRadioButton*, 3> LigaConsole{};

    // Page 3.
    FTPicture* ImagemSecao = nullptr;
    QScrollBar* RolaImagem = nullptr;
    QComboBox* ComboImagem = nullptr;
    std::array<QLineEdit*, 9> TextoB{};
    std::array<QLineEdit*, 5> TextoH{};
    std::array<QLabel*, 5> LabelB{};
    std::array<QLabel*, 5> LabelH{};
    QPushButton* Comanda = nullptr;
    QWidget* Visual = nullptr;
    QLabel* AvisoSecao = nullptr;  // over Visual: the drawing no longer shows the boxes

    // Page 4.
    std::array<QLineEdit*, 21> TextoD{};  // 6, 7 and 16..20
    std::array<QListWidget*, 2> Lista{};
    std::array<QPushButton*, 4> Botao{};
    std::array<QComboBox*, 6> Combo{};
    std::array<QPushButton*, 2> BotaoReferencia{};
    std::array<QLabel*, 46> Rotulo{};     // 10-14, 16, 17, 23 and 45: the units
    QLabel* Label1_52 = nullptr;          // "MPa." of Es
    std::array<QLabel*, 4> RotuloCons{};

    // Page 5.
    QWidget* FrameDesenho = nullptr;

    // The two drawings and their windows (0 when the window is not loaded).
    CadHandle CadDiagramas = 0, JanelaDiagramas = 0, CadSecao = 0, JanelaSecao = 0;
};

// Every language key the window reads, by section.
const std::vector<std::pair<const char*, std::vector<const char*>>>& ChavesTramo();

// The factory the program registers for `Modulos::Tramo`.
std::unique_ptr<FormularioTramo> CriarTramo(ServicosTramo servicos);

// The twelve section-shape masks (13 digits: b1..b5, h1..h5, then the section form's
// three bar arrangements, which this window carries and never reads).
extern const char* const MascarasTramo[12];

}  // namespace trelvanto
