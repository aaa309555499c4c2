// The form Direto: its loading, the records it hands its commands to, and the set-up of its
// two CAD panes. Its controls, events and steps are in direto_controles.cpp,
// direto_eventos.cpp and direto_passos.cpp.
#include "section/direto.h"
#include "section/direto_interno.h"
#include "engine/catalogo_secoes.h"
#include "foundation/ambiente.h"
#include "foundation/imagens/ftpicture.h"
#include "foundation/imagens/pictureclip.h"
#include "foundation/relatorio/folha.h"
#include "foundation/desenho/painel_cad.h"
#include "shell/estado.h"
#include "foundation/desenho/desenho.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <array>

namespace trelvanto {

using direto_interno::L;

// The boxes each shape shows come from the shape catalogue.
const std::array<const char*, 12> MascarasSecao = [] {
    std::array<const char*, 12> m{};
    for (std::int16_t t = 0; t < 12; ++t) m[static_cast<std::size_t>(t)] = MascaraSecaoDireto(t);
    return m;
}();

namespace {

class FonteSemBanco : public FonteDireto {
public:
    TabelaFerragem Ferragem() const override { return FerragemPadrao(); }
    QStringList Nomes(int) const override { return {}; }
};

}  // namespace

std::unique_ptr<FonteDireto> FontePadraoDireto() { return std::make_unique<FonteSemBanco>(); }

Direto::Direto(std::unique_ptr<FonteDireto> fonte, QWidget* pai)
    : QWidget(pai), fonte_(fonte ? std::move(fonte) : FontePadraoDireto()) {
    setObjectName(QStringLiteral("Direto"));
    carregando_ = true;
    CriarControles();
    CriaCAD();
    Traduzindo();
    estado_ = EstadoDireto{};
    folha_->setZoom(80);
    CarregarImagens();
    painelCircular_->hide();
    painelRetangular_->hide();
    for (FTPicture* f : figura_) f->setMaskColor(DeQColor(ParaQColor(FaceDeBotao)));
    PreencherListas();
    LigarEventos();
    arranjoFerro_[0]->setChecked(true);
    AoSelecionarArranjo(0);
    estado_.v.Arranjo = 0;
    rolaImagem_->setRange(0, figuraSecao_->Cols() - 1);
    comboImagem_->clear();
    for (int i = 0; i < 12; ++i) comboImagem_->addItem(nomesSecao_.value(i), QString::fromLatin1(MascarasSecao[i]));
    // The combo's selection handler runs for entry 0 as for any change of selection.
    comboImagem_->setCurrentIndex(0);
    AoSelecionarSecao(0);
    rolaImagem_->setValue(0);
    if (estado_.TipoSecaoCalculo == 0) estado_.v.Secao = DimensoesSecao{};
    pasta_->setCurrentIndex(0);
    carregando_ = false;
    // Until the stored designs are kept, a new form starts from the defaults of a new
    // database, confirmed by the geometry step, ready to be designed.
    MostrarValores(ValoresIniciais());
    PassoGeometria();
}

Direto::~Direto() {
    // Unload: the drawing with bars first, then the section drawing; no handle stays behind.
    desenhoCross_->Descartar();
    visual_->Descartar();
    EstadoDesenho& e = desenho();
    e.CadSecao = e.JanelaSecao = e.CadDiagramas = e.JanelaDiagramas = 0;
    if (e.CadAtual != 0 && !DesenhoAberto(e.CadAtual)) e.CadAtual = 0;
}

void Direto::CriaCAD() {
    // The panes made their drawings and windows; here the engine's settings for them.
    CadSetColor(0, 0xFFFFFF);
    CadSetColor(7, 0x000000);
    CadPutPaintMark(visual_->Documento(), 0);
    for (PainelCad* p : {visual_, desenhoCross_}) {
        CadWndResize(p->Janela(), 0, 0, p->width(), p->height());
        CadUpdate(p->Documento());
    }
    EstadoDesenho& e = desenho();
    e.CadSecao = visual_->Documento();
    e.JanelaSecao = visual_->Janela();
    e.CadDiagramas = desenhoCross_->Documento();
    e.JanelaDiagramas = desenhoCross_->Janela();
    // A left click in the section drawing takes the centroid cross away or draws it again.
    // The main window's mouse-down procedure does it when it is registered with the engine;
    // without one (the form on its own) the pane does it.
    connect(visual_, &PainelCad::CliqueEsquerdo, this, [this] {
        if (ProcedimentoMouseRegistrado()) return;
        AlternarMarcaCruz(desenho(), visual_->Documento());
        CadUpdate(visual_->Documento());
        CadWndRedraw(visual_->Janela());
    });
}

void Direto::DefinirTitulo(std::function<QString()> ler, std::function<void(const QString&)> escrever) {
    lerTitulo_ = std::move(ler);
    escreverTitulo_ = std::move(escrever);
}

void Direto::AoCarregar() {
    // The main window's caption gets the module's name once per opening; closing the module
    // sets it back.
    const QString extra = QStringLiteral(" - [") + L("Labels", "116") + u']';
    if (lerTitulo_ && escreverTitulo_) escreverTitulo_(lerTitulo_() + extra);
    else if (Hospedeiro* p = hospedeiro()) p->DefinirTitulo(p->Titulo() + extra);
    if (registros_) return registros_->AoCarregar();
    contexto().modulos.EmInsercao = Falso;
    contexto().modulos.EmAlteracao = Falso;
    contexto().modulos.TotalRegistros = 0;
}

void Direto::Inserindo() {
    if (registros_) return registros_->Inserindo();
    contexto().modulos.EmInsercao = Verdadeiro;
    contexto().modulos.EmAlteracao = Falso;
    if (Hospedeiro* p = hospedeiro()) p->ModoBarras(3);
}

void Direto::Alterando() {
    if (registros_) return registros_->Alterando();
    contexto().modulos.EmAlteracao = Verdadeiro;
    contexto().modulos.EmInsercao = Falso;
    if (Hospedeiro* p = hospedeiro()) p->ModoBarras(3);
}

void Direto::Excluindo() {
    if (registros_) registros_->Excluindo();
}

void Direto::Gravando(Flag grava) {
    if (registros_) return registros_->Gravando(grava);
    contexto().modulos.EmInsercao = Falso;
    contexto().modulos.EmAlteracao = Falso;
    if (Hospedeiro* p = hospedeiro()) p->ModoBarras(2);
}

void Direto::EsvaziarCaixas() {
    for (int i : {6, 7, 16, 17, 18, 19, 20})
        if (textoD_[static_cast<std::size_t>(i)]) textoD_[static_cast<std::size_t>(i)]->clear();
    for (QLineEdit* c : textoB_) if (c) c->clear();
    for (QLineEdit* c : textoH_) if (c) c->clear();
    for (QLineEdit* c : textoP_) if (c) c->clear();
    for (QLineEdit* c : textoE_) if (c) c->clear();
    for (int k = 0; k < 2; ++k) {
        if (combo_[static_cast<std::size_t>(k)]) combo_[static_cast<std::size_t>(k)]->setCurrentIndex(-1);
        if (lista_[static_cast<std::size_t>(k)]) lista_[static_cast<std::size_t>(k)]->clear();
    }
}

void Direto::MostrarNumero() {
    if (registros_) registros_->MostrarNumero();
}

}  // namespace trelvanto
