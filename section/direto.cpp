#include "section/direto.h"
#include "engine/catalogo_secoes.h"

#include "engine/regras.h"
#include "foundation/ajuda.h"
#include "foundation/ambiente.h"
#include "foundation/configuracao.h"
#include "foundation/edicao.h"
#include "foundation/idioma.h"
#include "foundation/imagens/ftpicture.h"
#include "foundation/imagens/pictureclip.h"
#include "foundation/mensagens.h"
#include "foundation/movimento.h"
#include "foundation/numeros.h"
#include "foundation/relatorio/folha.h"
#include "foundation/formato.h"
#include "foundation/desenho/painel_cad.h"
#include "section/relatorio_secao.h"
#include "shell/dialogo.h"
#include "shell/estado.h"
#include "foundation/desenho/desenho.h"
#include "platform/cad/qt/cad_qt.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

namespace trelvanto {

// The boxes each shape shows come from the shape catalogue.
const std::array<const char*, 12> MascarasSecao = [] {
    std::array<const char*, 12> m{};
    for (std::int16_t t = 0; t < 12; ++t) m[static_cast<std::size_t>(t)] = MascaraSecaoDireto(t);
    return m;
}();

namespace {

QString L(const char* secao, const char* chave) {
    return LerIdioma(QString::fromLatin1(secao), QString::fromLatin1(chave));
}
QString L(const char* secao, const QString& chave) { return LerIdioma(QString::fromLatin1(secao), chave); }
QString Indexado(const char* base, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(i); }
QString Chave(int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }

class FonteSemBanco : public FonteDireto {
public:
    TabelaFerragem Ferragem() const override { return FerragemPadrao(); }
    QStringList Nomes(int) const override { return {}; }
};

// A text box's number: empty or unreadable text counts as 0, so that the checks see it.
double Numero(const QLineEdit* caixa) { return LerNumero(caixa->text()).value_or(0.0); }

QLabel* Rotulo(const QString& nome, QWidget* pai, const QString& texto = {}) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    return l;
}

QLineEdit* Caixa(const QString& nome, QWidget* pai, int largura = 70) {
    auto* c = new QLineEdit(pai);
    c->setObjectName(nome);
    c->setMaximumWidth(largura);
    return c;
}

// The little pictures beside the concrete and steel factors.
QPixmap IconeMaterial(bool concreto) {
    QPixmap p(24, 24);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    if (concreto) {
        g.setBrush(QColor(200, 200, 200));
        g.setPen(QColor(90, 90, 90));
        g.drawRect(2, 2, 19, 19);
        g.setPen(QColor(120, 120, 120));
        for (int k = -16; k < 24; k += 5) g.drawLine(2 + k, 21, 21 + k, 2);
    } else {
        g.setBrush(QColor(40, 40, 40));
        g.setPen(Qt::NoPen);
        g.drawEllipse(QPointF(12, 12), 8, 8);
    }
    return p;
}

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
    CadSetParam(6, 1);
    CadSetParam(5, 7);
    CadSetParam(4, 200);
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

// ---- Controls ------------------------------------------------------------------------------

void Direto::CriarControles() {
    pasta_ = new QTabWidget(this);
    pasta_->setObjectName(QStringLiteral("Pasta"));
    for (int i = 0; i < 9; ++i) {
        grupo_[i] = new QGroupBox(this);
        grupo_[i]->setObjectName(Indexado("Grupo", i));
    }
    for (int i = 4; i < 7; ++i) {
        grupoI_[i] = new QGroupBox(this);
        grupoI_[i]->setObjectName(Indexado("GrupoI", i));
    }
    tabFundo_[0] = CriarPagina0();
    tabFundo_[1] = CriarPagina1();
    tabFundo_[2] = CriarPagina2();
    tabFundo_[3] = CriarPagina3();
    for (int i = 0; i < 4; ++i) {
        tabFundo_[i]->setObjectName(Indexado("TabFundo", i));
        pasta_->addTab(tabFundo_[i], QString());
    }
    AjustarPasta();

    desenhoSecao_ = new QLabel(this);
    desenhoSecao_->setObjectName(QStringLiteral("DesenhoSecao"));
    desenhoSecao_->hide();
    figuraSecao_ = new PictureClip(this);
    figuraSecao_->setObjectName(QStringLiteral("FiguraSecao"));
    figuraSecao_->setCols(12);
    figuraSecao_->hide();
    figuraArranjo_ = new PictureClip(this);
    figuraArranjo_->setObjectName(QStringLiteral("FiguraArranjo"));
    figuraArranjo_->setCols(36);
    figuraArranjo_->hide();

    movimento_ = new Movimento(this);
    PosicionaMovimento(this, pasta_, true);
    resize(1198, 764);  // 17970 x 11460 twips
}

QWidget* Direto::CriarPagina0() {
    auto* pagina = new QWidget;
    // Header.
    auto* g0 = new QGridLayout(grupo_[0]);
    for (int i = 0; i < 4; ++i) {
        labCadastro_[i] = Rotulo(Indexado("LabCadastro", i), grupo_[0]);
        comboA_[i] = new QComboBox(grupo_[0]);
        comboA_[i]->setObjectName(Indexado("ComboA", i));
        comboA_[i]->setEditable(true);
        comboA_[i]->setInsertPolicy(QComboBox::NoInsert);
        // A name typed in another case or with other accents stays as typed: completion and
        // the match on Enter only take a listed name spelt exactly alike.
        comboA_[i]->completer()->setCaseSensitivity(Qt::CaseSensitive);
        comboA_[i]->setMinimumWidth(200);
        g0->addWidget(labCadastro_[i], (i / 2) * 2, i % 2);
        g0->addWidget(comboA_[i], (i / 2) * 2 + 1, i % 2);
    }
    labCadastro_[4] = Rotulo(Indexado("LabCadastro", 4), grupo_[0]);
    dataCal_ = new QDateEdit(QDate::currentDate(), grupo_[0]);
    dataCal_->setObjectName(QStringLiteral("DataCal"));
    dataCal_->setCalendarPopup(true);
    dataCal_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    g0->addWidget(labCadastro_[4], 4, 0);
    g0->addWidget(dataCal_, 5, 0);

    // Kind of piece.
    auto* g1 = new QVBoxLayout(grupo_[1]);
    for (int k = 0; k < 2; ++k) {
        secaoPadrao_[k] = new QRadioButton(grupo_[1]);
        secaoPadrao_[k]->setObjectName(Indexado("SecaoPadrao", k));
        g1->addWidget(secaoPadrao_[k]);
    }
    secaoPadrao_[0]->setChecked(true);

    // Materials and bars.
    auto* g2 = new QGridLayout(grupo_[2]);
    for (int i : {0, 1, 2, 3, 4, 13, 14, 15, 16, 17}) rotulo_[i] = Rotulo(Indexado("Rotulo", i), grupo_[2]);
    rotulo_[13]->setText(QStringLiteral("mm."));
    rotulo_[16]->setText(QStringLiteral("mm."));
    rotulo_[14]->setText(QStringLiteral("MPa."));
    rotulo_[17]->setText(QStringLiteral("MPa."));
    textoD_[6] = Caixa(Indexado("TextoD", 6), grupo_[2]);
    textoD_[7] = Caixa(Indexado("TextoD", 7), grupo_[2]);
    for (int k = 0; k < 2; ++k) {
        lista_[k] = new QListWidget(grupo_[2]);
        lista_[k]->setObjectName(Indexado("Lista", k));
        lista_[k]->setMaximumWidth(90);
        lista_[k]->setMaximumHeight(110);
        combo_[k] = new QComboBox(grupo_[2]);
        combo_[k]->setObjectName(Indexado("Combo", k));
    }
    const char* setas[4] = {">", "<", "\xE2\x86\x91", "\xE2\x86\x93"};
    auto* colunaBotoes = new QVBoxLayout;
    for (int k = 0; k < 4; ++k) {
        botao_[k] = new QPushButton(QString::fromUtf8(setas[k]), grupo_[2]);
        botao_[k]->setObjectName(Indexado("Botao", k));
        botao_[k]->setMaximumWidth(36);
        colunaBotoes->addWidget(botao_[k]);
    }
    duvida_[2] = new QToolButton(grupo_[2]);
    g2->addWidget(rotulo_[0], 0, 0);
    g2->addWidget(textoD_[6], 0, 1);
    g2->addWidget(rotulo_[14], 0, 2);
    g2->addWidget(rotulo_[1], 1, 0);
    g2->addWidget(textoD_[7], 1, 1);
    g2->addWidget(rotulo_[17], 1, 2);
    g2->addWidget(rotulo_[2], 2, 0, 1, 2);
    g2->addWidget(rotulo_[4], 2, 2, 1, 2);
    g2->addWidget(lista_[0], 3, 0, 1, 1);
    g2->addLayout(colunaBotoes, 3, 1);
    g2->addWidget(lista_[1], 3, 2, 1, 2);
    g2->addWidget(rotulo_[3], 4, 0);
    g2->addWidget(combo_[0], 4, 1);
    g2->addWidget(rotulo_[13], 4, 2);
    g2->addWidget(rotulo_[15], 5, 0);
    g2->addWidget(combo_[1], 5, 1);
    g2->addWidget(rotulo_[16], 5, 2);
    g2->addWidget(duvida_[2], 5, 3, Qt::AlignRight);

    // Partial factors.
    auto* g3 = new QGridLayout(grupo_[3]);
    for (int i : {5, 6, 7}) rotulo_[i] = Rotulo(Indexado("Rotulo", i), grupo_[3]);
    for (int i : {16, 17, 18}) textoD_[i] = Caixa(Indexado("TextoD", i), grupo_[3]);
    image1_ = Rotulo(QStringLiteral("Image1(0)"), grupo_[3]);
    image1_->setPixmap(IconeMaterial(true));
    image2_ = Rotulo(QStringLiteral("Image2"), grupo_[3]);
    image2_->setPixmap(IconeMaterial(false));
    botaoReferencia_[0] = new QPushButton(grupo_[3]);
    g3->addWidget(rotulo_[5], 0, 0);
    g3->addWidget(textoD_[16], 0, 1);
    g3->addWidget(rotulo_[6], 1, 0);
    g3->addWidget(textoD_[17], 1, 1);
    g3->addWidget(image1_, 1, 2);
    g3->addWidget(rotulo_[7], 2, 0);
    g3->addWidget(textoD_[18], 2, 1);
    g3->addWidget(image2_, 2, 2);
    g3->addWidget(botaoReferencia_[0], 3, 0, 1, 3);

    // Steel modulus and cover.
    auto* g4 = new QGridLayout(grupo_[4]);
    for (int i : {8, 9, 45}) rotulo_[i] = Rotulo(Indexado("Rotulo", i), grupo_[4]);
    rotulo_[45]->setText(QStringLiteral("cm."));
    label1_52_ = Rotulo(QStringLiteral("Label1(52)"), grupo_[4], QStringLiteral("MPa."));
    textoD_[19] = Caixa(Indexado("TextoD", 19), grupo_[4], 90);
    textoD_[20] = Caixa(Indexado("TextoD", 20), grupo_[4]);
    botaoReferencia_[1] = new QPushButton(grupo_[4]);
    duvida_[3] = new QToolButton(grupo_[4]);
    g4->addWidget(rotulo_[8], 0, 0);
    g4->addWidget(textoD_[19], 0, 1);
    g4->addWidget(label1_52_, 0, 2);
    g4->addWidget(rotulo_[9], 1, 0);
    g4->addWidget(textoD_[20], 1, 1);
    g4->addWidget(rotulo_[45], 1, 2);
    g4->addWidget(botaoReferencia_[1], 2, 0, 1, 2);
    g4->addWidget(duvida_[3], 2, 2, Qt::AlignRight);
    for (int k = 0; k < 2; ++k) {
        botaoReferencia_[k]->setObjectName(Indexado("BotaoReferencia", k));
        botaoReferencia_[k]->setToolTip(QStringLiteral("Retorna aos valores padrões"));
    }

    auto* grade = new QGridLayout(pagina);
    grade->addWidget(grupo_[0], 0, 0, 1, 2);
    grade->addWidget(grupo_[1], 1, 0);
    grade->addWidget(grupo_[2], 2, 0, 2, 1);
    grade->addWidget(grupo_[3], 1, 1, 2, 1);
    grade->addWidget(grupo_[4], 3, 1);
    return pagina;
}

QWidget* Direto::CriarPagina1() {
    auto* pagina = new QWidget;
    // Shape picker.
    auto* gi4 = new QVBoxLayout(grupoI_[4]);
    imagemSecao_ = new FTPicture(grupoI_[4]);
    imagemSecao_->setObjectName(QStringLiteral("ImagemSecao"));
    imagemSecao_->setBorderStyle(0);
    imagemSecao_->setStretchMode(0);
    imagemSecao_->setMaskColor(RGBCor(255, 0, 255));
    rolaImagem_ = new QScrollBar(Qt::Horizontal, grupoI_[4]);
    rolaImagem_->setObjectName(QStringLiteral("RolaImagem"));
    rolaImagem_->setPageStep(1);
    comboImagem_ = new QComboBox(grupoI_[4]);
    comboImagem_->setObjectName(QStringLiteral("ComboImagem"));
    gi4->addWidget(imagemSecao_, 0, Qt::AlignHCenter);
    gi4->addWidget(rolaImagem_);
    gi4->addWidget(comboImagem_);

    // Dimensions.
    auto* gi5 = new QGridLayout(grupoI_[5]);
    for (int i = 0; i < 5; ++i) {
        labelB_[i] = Rotulo(Indexado("LabelB", i), grupoI_[5], QStringLiteral("b%1").arg(i + 1));
        labelH_[i] = Rotulo(Indexado("LabelH", i), grupoI_[5], QStringLiteral("h%1").arg(i + 1));
        textoB_[i] = Caixa(Indexado("TextoB", i), grupoI_[5]);
        textoH_[i] = Caixa(Indexado("TextoH", i), grupoI_[5]);
        gi5->addWidget(labelB_[i], i, 0);
        gi5->addWidget(textoB_[i], i, 1);
        gi5->addWidget(labelH_[i], i, 2);
        gi5->addWidget(textoH_[i], i, 3);
    }

    // Properties.
    auto* gi6 = new QGridLayout(grupoI_[6]);
    const char* unidades[7] = {"cm2", "cm4", "cm", "kN/m", "kN.m", "kN", "kN"};
    for (int i = 0; i < 7; ++i)
        labelD_[i] = Rotulo(Indexado("LabelD", i), nullptr, QString::fromLatin1(unidades[i]));
    for (int i = 0; i < 4; ++i) {
        labelC_[i] = Rotulo(Indexado("LabelC", i), grupoI_[6]);
        textoB_[5 + i] = Caixa(Indexado("TextoB", 5 + i), grupoI_[6], 120);
        textoB_[5 + i]->setReadOnly(true);
        labelD_[i]->setParent(grupoI_[6]);
        gi6->addWidget(labelC_[i], i, 0);
        gi6->addWidget(textoB_[5 + i], i, 1);
        gi6->addWidget(labelD_[i], i, 2);
    }
    comanda_ = new QPushButton(grupoI_[6]);
    comanda_->setObjectName(QStringLiteral("Comanda"));
    gi6->addWidget(comanda_, 4, 0, 1, 3);

    visual_ = new PainelCad(grupo_[5]);
    visual_->setObjectName(QStringLiteral("Visual"));
    visual_->setFixedSize(273, 225);  // 4095 x 3375 twips

    auto* g5 = new QGridLayout(grupo_[5]);
    g5->addWidget(grupoI_[4], 0, 0);
    g5->addWidget(grupoI_[5], 0, 1);
    g5->addWidget(grupoI_[6], 1, 0);
    g5->addWidget(visual_, 1, 1, Qt::AlignCenter);

    auto* v = new QVBoxLayout(pagina);
    v->addWidget(grupo_[5]);
    return pagina;
}

QWidget* Direto::CriarPagina2() {
    auto* pagina = new QWidget;
    // Bar arrangement.
    auto* g6 = new QGridLayout(grupo_[6]);
    auto* grupoArranjo = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        arranjoFerro_[i] = new QRadioButton(grupo_[6]);
        arranjoFerro_[i]->setObjectName(Indexado("ArranjoFerro", i));
        grupoArranjo->addButton(arranjoFerro_[i], i);
        figura_[i] = new FTPicture(grupo_[6]);
        figura_[i]->setObjectName(Indexado("Figura", i));
        figura_[i]->setBorderStyle(0);
        figura_[i]->setStretchMode(0);
        g6->addWidget(figura_[i], 0, i, Qt::AlignCenter);
        g6->addWidget(arranjoFerro_[i], 1, i);
        // An arrangement a shape cannot use is hidden without giving its room away.
        for (QWidget* w : {static_cast<QWidget*>(figura_[i]), static_cast<QWidget*>(arranjoFerro_[i])}) {
            QSizePolicy politica = w->sizePolicy();
            politica.setRetainSizeWhenHidden(true);
            w->setSizePolicy(politica);
        }
    }
    painelRetangular_ = new QWidget(grupo_[6]);
    painelRetangular_->setObjectName(QStringLiteral("PainelRetangular"));
    painelCircular_ = new QWidget(grupo_[6]);
    painelCircular_->setObjectName(QStringLiteral("PainelCircular"));
    auto* pr = new QGridLayout(painelRetangular_);
    pr->setContentsMargins(0, 0, 0, 0);
    for (int i = 1; i <= 5; ++i) {
        labelPainel_[i] = Rotulo(Indexado("LabelPainel", i), painelRetangular_);
        textoP_[i] = Caixa(Indexado("TextoP", i), painelRetangular_, 60);
        pr->addWidget(labelPainel_[i], i - 1, 0);
        pr->addWidget(textoP_[i], i - 1, 1);
    }
    auto* pc = new QGridLayout(painelCircular_);
    pc->setContentsMargins(0, 0, 0, 0);
    labelPainel_[0] = Rotulo(Indexado("LabelPainel", 0), painelCircular_);
    textoP_[0] = Caixa(Indexado("TextoP", 0), painelCircular_, 60);
    pc->addWidget(labelPainel_[0], 0, 0);
    pc->addWidget(textoP_[0], 0, 1);
    pc->setRowStretch(1, 1);
    duvida_[1] = new QToolButton(grupo_[6]);
    // The two layer panels share one place that stays reserved while they are hidden, so the
    // groups below never move under the user's pointer when the arrangement changes.
    for (QWidget* painel : {painelRetangular_, painelCircular_}) {
        QSizePolicy politica = painel->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        painel->setSizePolicy(politica);
        g6->addWidget(painel, 2, 0, 1, 3);
    }
    g6->addWidget(duvida_[1], 4, 2, Qt::AlignRight);

    // Forces.
    auto* g7 = new QGridLayout(grupo_[7]);
    for (int i = 0; i < 3; ++i) {
        rotulo_[10 + i] = Rotulo(Indexado("Rotulo", 10 + i), grupo_[7]);
        textoE_[i] = Caixa(Indexado("TextoE", i), grupo_[7], 90);
        labelD_[4 + i]->setParent(grupo_[7]);
        g7->addWidget(rotulo_[10 + i], i, 0);
        g7->addWidget(textoE_[i], i, 1);
        g7->addWidget(labelD_[4 + i], i, 2);
    }
    botaoCalcular_ = new QPushButton(grupo_[7]);
    botaoCalcular_->setObjectName(QStringLiteral("BotaoCalcular"));
    duvida_[0] = new QToolButton(grupo_[7]);
    g7->addWidget(botaoCalcular_, 3, 0, 1, 2);
    g7->addWidget(duvida_[0], 3, 2, Qt::AlignRight);

    // Report.
    auto* g8 = new QVBoxLayout(grupo_[8]);
    auto* barra = new QHBoxLayout;
    const char* zoom[3] = {"+", "-", "100%"};
    for (int i = 0; i < 5; ++i) {
        botaRelato_[i] = new QPushButton(i < 3 ? QString::fromLatin1(zoom[i]) : QString(), grupo_[8]);
        botaRelato_[i]->setObjectName(Indexado("BotaRelato", i));
        barra->addWidget(botaRelato_[i]);
    }
    barra->addStretch();
    folha_ = new Folha(grupo_[8]);
    folha_->setObjectName(QStringLiteral("Folha"));
    folha_->setMinimumSize(360, 380);
    g8->addLayout(barra);
    g8->addWidget(folha_, 1);

    for (int k = 0; k < 4; ++k) {
        duvida_[k]->setObjectName(Indexado("Duvida", k));
        duvida_[k]->setText(QStringLiteral("?"));
    }

    auto* grade = new QGridLayout(pagina);
    grade->addWidget(grupo_[6], 0, 0);
    grade->addWidget(grupo_[7], 1, 0);
    grade->addWidget(grupo_[8], 0, 1, 2, 1);
    grade->setColumnStretch(1, 1);
    return pagina;
}

QWidget* Direto::CriarPagina3() {
    auto* pagina = new QWidget;
    desenhoCross_ = new PainelCad(pagina);
    desenhoCross_->setObjectName(QStringLiteral("DesenhoCross"));
    desenhoCross_->setMinimumSize(716, 509);  // 10740 x 7635 twips
    auto* v = new QVBoxLayout(pagina);
    v->addWidget(desenhoCross_);
    return pagina;
}

void Direto::CarregarImagens() {
    figuraSecao_->CarregarPicture(Caminho(Pasta::Imagens, QStringLiteral("secoes.gif")));
    imagemSecao_->setPicture(figuraSecao_->graphiccell(0));
    figuraArranjo_->CarregarPicture(Caminho(Pasta::Imagens, QStringLiteral("arranjos.gif")));
    for (int k = 0; k < 3; ++k) figura_[k]->setPicture(figuraArranjo_->graphiccell(std::int16_t(k)));
}

void Direto::PreencherListas() {
    for (QListWidget* l : lista_) l->clear();
    for (QComboBox* c : combo_) c->clear();
    for (const LinhaFerragem& f : fonte_->Ferragem()) {
        const QString t = TextoGeral(f.Bitola);
        lista_[0]->addItem(t);
        combo_[0]->addItem(t);
        combo_[1]->addItem(t);
    }
    for (QComboBox* c : combo_) c->setCurrentIndex(-1);
    for (int i = 0; i < 4; ++i) {
        comboA_[i]->clear();
        comboA_[i]->addItems(fonte_->Nomes(i));
        comboA_[i]->setCurrentIndex(-1);
        comboA_[i]->setEditText(QString());
    }
}

void Direto::Traduzindo() {
    nomesSecao_.clear();
    for (int i = 0; i < 12; ++i) nomesSecao_ << L("Sections", Chave(2 * i));
    for (int i = 0; i < 4; ++i) {
        pasta_->setTabText(i, L("Forms", Chave(40 + 2 * i)));
        pasta_->setTabToolTip(i, L("ToolTipText", Chave(20 + 2 * i)));
    }
    grupo_[0]->setTitle(L("Labels", "070"));
    const char* g14[4] = {"048", "050", "052", "054"};
    for (int i = 1; i <= 4; ++i) grupo_[i]->setTitle(L("Forms", g14[i - 1]));
    grupo_[5]->setTitle(L("Forms", "016"));
    const char* g68[3] = {"056", "058", "060"};
    for (int i = 6; i <= 8; ++i) grupo_[i]->setTitle(L("Forms", g68[i - 6]));
    const char* gi[3] = {"026", "028", "030"};
    for (int i = 4; i <= 6; ++i) grupoI_[i]->setTitle(L("Forms", gi[i - 4]));
    secaoPadrao_[0]->setText(L("Labels", "106"));
    secaoPadrao_[1]->setText(L("Labels", "108"));
    const char* arr[3] = {"110", "112", "114"};
    for (int i = 0; i < 3; ++i) arranjoFerro_[i]->setText(L("Labels", arr[i]));
    for (int i = 0; i < 5; ++i) labCadastro_[i]->setText(L("Labels", Chave(43 + i)));
    for (int i = 0; i <= 5; ++i) rotulo_[i]->setText(L("Labels", Chave(48 + 2 * i)));
    rotulo_[15]->setText(L("Labels", "118"));
    const char* r69[4] = {"060", "062", "066", "068"};
    for (int i = 6; i <= 9; ++i) rotulo_[i]->setText(L("Labels", r69[i - 6]));
    const char* r1012[3] = {"090", "092", "094"};
    for (int i = 10; i <= 12; ++i) rotulo_[i]->setText(AplicarQuebras(L("Labels", r1012[i - 10])).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    for (int i = 0; i < 4; ++i) labelC_[i]->setText(L("Labels", Chave(80 + 2 * i)));
    const char* lp[6] = {"096", "098", "099", "100", "102", "104"};
    for (int i = 0; i < 6; ++i) labelPainel_[i]->setText(L("Labels", lp[i]));
    botaoReferencia_[0]->setText(L("Buttons", "014"));
    botaoReferencia_[1]->setText(L("Buttons", "014"));
    comanda_->setText(L("Buttons", "016"));
    for (int i = 0; i < 4; ++i) movimento_->Botao(i)->setToolTip(L("Buttons", Chave(18 + 2 * i)));
    botaoCalcular_->setText(L("Buttons", "026"));
    const char* dv[4] = {"028", "030", "038", "036"};
    for (int i = 0; i < 4; ++i) duvida_[i]->setToolTip(L("ToolTipText", dv[i]));
    botaRelato_[3]->setText(L("Buttons", "034"));
    botaRelato_[4]->setText(L("Buttons", "028"));
}

// ---- Events --------------------------------------------------------------------------------

void Direto::LigarEventos() {
    connect(comboImagem_, &QComboBox::currentIndexChanged, this, &Direto::AoSelecionarSecao);
    connect(rolaImagem_, &QScrollBar::valueChanged, this, [this](int v) { MostraImagem(std::int16_t(v)); });
    connect(imagemSecao_, &FTPicture::DblClick, this, &Direto::AoDuploCliqueImagem);
    for (int i = 0; i < 9; ++i) {
        connect(textoB_[i], &QLineEdit::textChanged, this, [this, i] { AoMudarTextoB(i); });
        if (i < 5) {
            ConfigurarCaixaNumero(textoB_[i], false, 3);
        } else {
            textoB_[i]->installEventFilter(this);  // Enter acts as Tab
            SelecionarAoFocar(textoB_[i]);
        }
    }
    for (int i = 0; i < 5; ++i) {
        connect(textoH_[i], &QLineEdit::textChanged, this, [this, i] { AoMudarTextoH(i); });
        ConfigurarCaixaNumero(textoH_[i], false, 3);
    }
    const std::pair<int, int> casasD[] = {{6, 0}, {7, 0}, {16, 2}, {17, 2}, {18, 2}, {19, 0}, {20, 2}};
    for (auto [i, casas] : casasD) {
        connect(textoD_[i], &QLineEdit::textChanged, this, [this, i] { AoMudarTextoD(i); });
        ConfigurarCaixaNumero(textoD_[i], false, casas);
    }
    for (int i = 0; i < 3; ++i) {
        connect(textoE_[i], &QLineEdit::textChanged, this, [this, i] { AoMudarTextoE(i); });
        ConfigurarCaixaNumero(textoE_[i], i == 2, 3);
    }
    for (int i = 0; i < 6; ++i) {
        connect(textoP_[i], &QLineEdit::textChanged, this, [this, i] { AoMudarTextoP(i); });
        ConfigurarCaixaNumero(textoP_[i], false, 0);
    }
    textoP_[1]->installEventFilter(this);  // loss of focus
    for (int i = 0; i < 4; ++i) {
        SelecionarAoFocar(comboA_[i]);
        comboA_[i]->lineEdit()->installEventFilter(this);
        connect(comboA_[i], &QComboBox::currentTextChanged, this, [this, i](const QString& t) {
            QString* nomes[4] = {&estado_.v.NomeCliente, &estado_.v.NomeProjeto, &estado_.v.NomeAutor,
                                 &estado_.v.NomePeca};
            *nomes[i] = t;
            Desatualizar();
        });
    }
    connect(dataCal_, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        estado_.v.DataObra = d;
        Desatualizar();
    });
    for (int k = 0; k < 2; ++k) {
        SelecionarAoFocar(combo_[k]);
        connect(combo_[k], &QComboBox::currentIndexChanged, this, [this, k](int i) {
            if (i < 0) return;
            (k == 0 ? estado_.v.Estribo : estado_.v.Porta) = LerNumero(combo_[k]->itemText(i)).value_or(0.0);
            if (k == 0) Desatualizar();
        });
    }
    for (int k = 0; k < 4; ++k) connect(botao_[k], &QPushButton::clicked, this, [this, k] { AoPressionarBotaoLista(k); });
    connect(lista_[0], &QListWidget::itemDoubleClicked, this, [this] { AoPressionarBotaoLista(0); });
    connect(lista_[1], &QListWidget::itemDoubleClicked, this, [this] { AoPressionarBotaoLista(1); });
    for (int k = 0; k < 2; ++k)
        connect(secaoPadrao_[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on) AoSelecionarPeca(k);
        });
    for (int i = 0; i < 3; ++i)
        connect(arranjoFerro_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) AoSelecionarArranjo(i);
        });
    for (int k = 0; k < 2; ++k) connect(botaoReferencia_[k], &QPushButton::clicked, this, [this, k] { AoPressionarReferencia(k); });
    for (int k = 0; k < 4; ++k) connect(duvida_[k], &QToolButton::clicked, this, [this, k] { AoPressionarDuvida(k); });
    DefinirContextoAjuda(grupo_[7], AjudaSecao);
    DefinirContextoAjuda(grupo_[6], AjudaMateriaisSecao);
    connect(comanda_, &QPushButton::clicked, this, &Direto::PassoGeometria);
    connect(botaoCalcular_, &QPushButton::clicked, this, &Direto::PassoDimensionamento);
    for (int i = 0; i < 5; ++i) connect(botaRelato_[i], &QPushButton::clicked, this, [this, i] { AoPressionarRelato(i); });
}

bool Direto::eventFilter(QObject* alvo, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            EnterTab(TeclaEnter);
            return true;
        }
    } else if (evento->type() == QEvent::FocusOut && alvo == textoP_[1]) {
        AoSairTextoP1();
    }
    return QWidget::eventFilter(alvo, evento);
}

void Direto::AjustarPasta() {
    // The tab control keeps its design size (11175 x 8415 twips) unless its pages need more
    // in the fonts of this machine.
    pasta_->resize(pasta_->sizeHint().expandedTo(QSize(745, 561)));
}

void Direto::showEvent(QShowEvent*) {
    AjustarPasta();
    resizeEvent(nullptr);
}

void Direto::resizeEvent(QResizeEvent*) {
    // The tab control and the row of navigation buttons below it, centred together; the
    // buttons fill the width under the tab control in quarters. Their visibility stays.
    const int alturaBotoes = movimento_->Botao(0)->height();
    pasta_->move((width() - pasta_->width()) / 2, (height() - pasta_->height() - alturaBotoes) / 2);
    for (int i = 0; i < 4; ++i)
        movimento_->Botao(i)->setGeometry(GeometriaMovimento(pasta_->geometry(), i, alturaBotoes));
}

// ---- Shape -----------------------------------------------------------------------------------

void Direto::MostraImagem(std::int16_t indice) {
    rolaImagem_->setValue(indice);
    comboImagem_->setCurrentIndex(indice);
    estado_.TipoSecaoCalculo = indice;
    estado_.v.TipoSecao = indice;
    imagemSecao_->setPicture(figuraSecao_->graphiccell(indice));
    for (int k = 0; k < 3; ++k) figura_[k]->setPicture(figuraArranjo_->graphiccell(std::int16_t(3 * indice + k)));
    if (estado_.v.Arranjo == 2) {
        painelRetangular_->setVisible(!FormaCircularSecao(indice));
        painelCircular_->setVisible(FormaCircularSecao(indice));
    } else {
        painelRetangular_->hide();
        painelCircular_->hide();
    }
    Limpeza();
}

void Direto::AoSelecionarSecao(int indice) {
    if (indice < 0) return;
    MostraImagem(std::int16_t(indice));
    MostraTexto(comboImagem_->itemData(indice).toString());
    if (indice == tipoAnterior_) return;
    tipoAnterior_ = std::int16_t(indice);
    for (int i = 5; i < 9; ++i) textoB_[i]->clear();
}

void Direto::AoDuploCliqueImagem() {
    if (passoSecao_ == 0) passoSecao_ = 1;
    int proximo = rolaImagem_->value() + passoSecao_;
    if (proximo == 12) {
        passoSecao_ = -1;
        proximo = 10;
    } else if (proximo == -1) {
        passoSecao_ = 1;
        proximo = 1;
    } else if (proximo == 0) {
        passoSecao_ = 1;
    }
    MostraImagem(std::int16_t(proximo));
}

void Direto::MostraTexto(const QString& mascara) {
    auto mostra = [&mascara](int i) { return i < mascara.size() && mascara.at(i) == u'1'; };
    for (int i = 0; i < 5; ++i) {
        labelB_[i]->setVisible(mostra(i));
        textoB_[i]->setVisible(mostra(i));
        labelH_[i]->setVisible(mostra(5 + i));
        textoH_[i]->setVisible(mostra(5 + i));
    }
    for (int k = 0; k < 3; ++k) {
        arranjoFerro_[k]->setVisible(mostra(10 + k));
        // A column never shows the picture of arrangement 0, which it cannot use.
        figura_[k]->setVisible(mostra(10 + k) && !(k == 0 && estado_.v.TipoPeca == 1));
    }
    // A shape that lays its bars by layers only offers arrangement 2 alone.
    const FormaSecao* forma = FormaDaSecao(std::int16_t(comboImagem_->currentIndex()));
    if (forma && forma->SoCamadas) estado_.v.Arranjo = 2;
    const int a = estado_.v.Arranjo;
    if (arranjoFerro_[a]->isChecked()) AoSelecionarArranjo(a);
    else arranjoFerro_[a]->setChecked(true);
}

void Direto::Limpeza() {
    estado_.SecaoCalculada = Falso;
    estado_.ErroCortante = Verdadeiro;
    estado_.RelatorioPronto = Falso;
    estado_.RelatorioDesatualizado = false;
    folha_->Limpar();
    desenhoCross_->Limpar();
}

void Direto::Desatualizar() {
    if (!estado_.RelatorioPronto) return;
    estado_.RelatorioDesatualizado = true;
    // The preview says so plainly, so an old Mk is never read beside the new one.
    folha_->DefinirAviso(L("Messages", "752"));
}

// ---- Boxes -------------------------------------------------------------------------------------

void Direto::AoMudarTextoB(int i) {
    if (i < 5) {
        double* b[5] = {&estado_.v.Secao.b1, &estado_.v.Secao.b2, &estado_.v.Secao.b3, &estado_.v.Secao.b4,
                        &estado_.v.Secao.b5};
        *b[i] = Numero(textoB_[i]);
    }
    Limpeza();
}

void Direto::AoMudarTextoH(int i) {
    double* h[5] = {&estado_.v.Secao.h1, &estado_.v.Secao.h2, &estado_.v.Secao.h3, &estado_.v.Secao.h4,
                    &estado_.v.Secao.h5};
    *h[i] = Numero(textoH_[i]);
    Limpeza();
}

void Direto::AoMudarTextoD(int i) {
    Materiais& m = estado_.v.Mat;
    const double v = Numero(textoD_[i]);
    switch (i) {
    case 6: m.Fck = v; break;
    case 7: m.Fyk = v; break;
    case 16: m.GamaE = v; break;
    case 17: m.GamaC = v; break;
    case 18: m.GamaS = v; break;
    case 19: m.ModuloEs = v; break;
    case 20: m.Cobrimento = v; break;
    default: return;
    }
    Desatualizar();
}

void Direto::AoMudarTextoE(int i) {
    double* f[3] = {&estado_.v.Momento, &estado_.v.Cortante, &estado_.v.Normal};
    *f[i] = Numero(textoE_[i]);
    Desatualizar();
}

void Direto::EscreverTotalCamadas() {
    const ValoresDireto& v = estado_.v;
    textoP_[5]->setText(QString::number(TotalCamadas(v.NCamadas, v.NPrimeira, v.NUltima, v.NFerros)));
}

void Direto::AoMudarTextoP(int i) {
    // A count that is no 16-bit number empties its box; an empty box counts as 0.
    const QString t = textoP_[i]->text().trimmed();
    bool ok = t.isEmpty();
    int n = 0;
    if (!t.isEmpty()) {
        const long long lido = t.toLongLong(&ok);
        ok = ok && lido >= std::numeric_limits<std::int16_t>::min() && lido <= std::numeric_limits<std::int16_t>::max();
        if (ok) n = int(lido);
    }
    if (!ok) {
        textoP_[i]->clear();
        return;
    }
    const auto c = std::int16_t(n);
    ValoresDireto& v = estado_.v;
    switch (i) {
    case 0: v.TotBarrasC = c; break;
    case 1: v.NCamadas = estado_.Camadas = c; break;
    case 2: v.NPrimeira = estado_.BarrasPrimeira = c; break;
    case 3: v.NUltima = estado_.BarrasUltima = c; break;
    case 4: v.NFerros = estado_.BarrasOutras = c; break;
    case 5: v.TotBarras = estado_.TotalBarras = c; break;
    }
    Desatualizar();
    if (i >= 1 && i <= 4) EscreverTotalCamadas();
}

void Direto::AoSairTextoP1() {
    ValoresDireto& v = estado_.v;
    if (v.NCamadas != 1) return;
    v.NUltima = 0;
    v.NFerros = 0;
    v.TotBarras = v.NPrimeira;
    textoP_[2]->setText(QString::number(v.NPrimeira));
    textoP_[3]->setText(QStringLiteral("0"));
    textoP_[4]->setText(QStringLiteral("0"));
    textoP_[5]->setText(QString::number(v.TotBarras));
}

// ---- Lists, kind of piece, arrangement, references, help ------------------------------------

void Direto::AtualizarBitolas() {
    const int n = lista_[1]->count();
    estado_.v.Ferro1 = n >= 1 ? LerNumero(lista_[1]->item(0)->text()).value_or(0.0) : 0.0;
    estado_.v.Ferro2 = n >= 2 ? LerNumero(lista_[1]->item(1)->text()).value_or(0.0) : 0.0;
    Desatualizar();
}

void Direto::AoPressionarBotaoLista(int k) {
    QCoreApplication::processEvents();
    auto primeiroSelecionado = [](QListWidget* l) {
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->isSelected()) return i;
        return -1;
    };
    switch (k) {
    case 0: {
        if (lista_[1]->count() >= 2) {
            MostrarMensagem(L("Labels", "170"), L("Labels", "172"), Botoes::Ok, Icone::Informacao);
            break;
        }
        const int s = primeiroSelecionado(lista_[0]);
        if (s >= 0) lista_[1]->addItem(lista_[0]->takeItem(s));
        break;
    }
    case 1: {
        const int s = primeiroSelecionado(lista_[1]);
        if (s < 0) break;
        QListWidgetItem* item = lista_[1]->takeItem(s);
        const double valor = LerNumero(item->text()).value_or(0.0);
        int pos = lista_[0]->count();
        for (int i = 0; i < lista_[0]->count(); ++i)
            if (LerNumero(lista_[0]->item(i)->text()).value_or(0.0) > valor) {
                pos = i;
                break;
            }
        lista_[0]->insertItem(pos, item);
        break;
    }
    case 2: {
        const int s = primeiroSelecionado(lista_[1]);
        if (s > 0) {
            QListWidgetItem* item = lista_[1]->takeItem(s);
            lista_[1]->insertItem(s - 1, item);
            item->setSelected(true);
        }
        break;
    }
    case 3: {
        const int s = primeiroSelecionado(lista_[1]);
        if (s >= 0 && s < lista_[1]->count() - 1) {
            QListWidgetItem* item = lista_[1]->takeItem(s);
            lista_[1]->insertItem(s + 1, item);
            item->setSelected(true);
        }
        break;
    }
    }
    AtualizarBitolas();
}

void Direto::AoSelecionarPeca(int k) {
    estado_.v.TipoPeca = std::int16_t(k);
    figura_[0]->setVisible(k == 0 && !arranjoFerro_[0]->isHidden());
    arranjoFerro_[0]->setEnabled(k == 0);
    // A column cannot use arrangement 0: its choice moves visibly to arrangement 1.
    if (k == 1 && estado_.v.Arranjo == 0) arranjoFerro_[1]->setChecked(true);
    Desatualizar();
}

void Direto::AoSelecionarArranjo(int i) {
    estado_.v.Arranjo = std::int16_t(i);
    Desatualizar();
    if (i == 2) {
        for (QLineEdit* t : textoP_) t->setVisible(true);
        if (estado_.TipoSecaoCalculo == 11) {
            painelCircular_->show();
            painelRetangular_->hide();
            textoP_[0]->setText(estado_.v.TotBarrasC == 0 ? QString() : QString::number(estado_.v.TotBarrasC));
            return;
        }
        EscreverTotalCamadas();
        painelCircular_->hide();
        painelRetangular_->show();
        return;
    }
    painelCircular_->hide();
    painelRetangular_->hide();
}

void Direto::AoPressionarReferencia(int k) {
    if (k == 0) {
        textoD_[16]->setText(TextoGeral(GamaFReferencia));
        textoD_[17]->setText(TextoGeral(GamaCReferencia));
        textoD_[18]->setText(TextoGeral(GamaSReferencia));
    } else {
        textoD_[19]->setText(TextoGeral(ModuloEsReferenciaMPa));
        textoD_[20]->setText(TextoGeral(CobrimentoReferenciaCm));
    }
}

void Direto::AoPressionarDuvida(int k) {
    TocarSom(8);
    if (k == 0) MostrarAjuda(this, AjudaSecao);
    else if (k == 1) MostrarAjuda(this, AjudaMateriaisSecao);
}

// ---- Showing values ------------------------------------------------------------------------

void Direto::MostrarValores(const ValoresDireto& v) {
    const QString nomes[4] = {v.NomeCliente, v.NomeProjeto, v.NomeAutor, v.NomePeca};
    for (int i = 0; i < 4; ++i) comboA_[i]->setEditText(nomes[i]);
    dataCal_->setDate(v.DataObra.isValid() ? v.DataObra : QDate::currentDate());
    estado_.v.DataObra = dataCal_->date();
    secaoPadrao_[v.TipoPeca == 1 ? 1 : 0]->setChecked(true);
    textoD_[6]->setText(TextoGeral(v.Mat.Fck));
    textoD_[7]->setText(TextoGeral(v.Mat.Fyk));
    lista_[0]->clear();
    lista_[1]->clear();
    for (const LinhaFerragem& f : fonte_->Ferragem()) lista_[0]->addItem(TextoGeral(f.Bitola));
    auto escolher = [this](double d) {
        if (d == 0) return;
        lista_[1]->addItem(TextoGeral(d));
        for (int i = 0; i < lista_[0]->count(); ++i)
            if (LerNumero(lista_[0]->item(i)->text()).value_or(-1) == d) {
                delete lista_[0]->takeItem(i);
                break;
            }
    };
    escolher(v.Ferro1);
    escolher(v.Ferro2);
    AtualizarBitolas();
    auto mostrarCombo = [](QComboBox* c, double d) {
        int i = c->findText(TextoGeral(d));
        if (i < 0 && d != 0) {
            c->addItem(TextoGeral(d));
            i = c->count() - 1;
        }
        c->setCurrentIndex(i);
    };
    mostrarCombo(combo_[0], v.Estribo);
    mostrarCombo(combo_[1], v.Porta);
    estado_.v.Estribo = v.Estribo;
    estado_.v.Porta = v.Porta;
    textoD_[16]->setText(TextoGeral(v.Mat.GamaE));
    textoD_[17]->setText(TextoGeral(v.Mat.GamaC));
    textoD_[18]->setText(TextoGeral(v.Mat.GamaS));
    textoD_[19]->setText(TextoGeral(v.Mat.ModuloEs));
    textoD_[20]->setText(TextoGeral(v.Mat.Cobrimento));
    estado_.v.Mat.ModuloEc = v.Mat.ModuloEc;
    comboImagem_->setCurrentIndex(v.TipoSecao);
    const double b[5] = {v.Secao.b1, v.Secao.b2, v.Secao.b3, v.Secao.b4, v.Secao.b5};
    const double h[5] = {v.Secao.h1, v.Secao.h2, v.Secao.h3, v.Secao.h4, v.Secao.h5};
    for (int i = 0; i < 5; ++i) {
        textoB_[i]->setText(TextoGeral(b[i]));
        textoH_[i]->setText(TextoGeral(h[i]));
    }
    estado_.v.TotBarrasC = v.TotBarrasC;
    estado_.v.NCamadas = estado_.Camadas = v.NCamadas;
    estado_.v.NPrimeira = estado_.BarrasPrimeira = v.NPrimeira;
    estado_.v.NUltima = estado_.BarrasUltima = v.NUltima;
    estado_.v.NFerros = estado_.BarrasOutras = v.NFerros;
    estado_.v.TotBarras = estado_.TotalBarras = v.TotBarras;
    // A stored arrangement outside the three the form offers (a damaged row) is taken as the
    // nearest one rather than read past the three buttons.
    const std::int16_t arranjo = std::clamp<std::int16_t>(v.Arranjo, 0, 2);
    estado_.v.Arranjo = arranjo;
    if (arranjoFerro_[arranjo]->isChecked()) AoSelecionarArranjo(arranjo);
    else arranjoFerro_[arranjo]->setChecked(true);
    if (arranjo == 2) {
        if (v.TipoSecao == 11) {
            textoP_[0]->setText(QString::number(v.TotBarrasC));
        } else {
            textoP_[1]->setText(QString::number(v.NCamadas));
            textoP_[2]->setText(QString::number(v.NPrimeira));
            textoP_[3]->setText(QString::number(v.NUltima));
            textoP_[4]->setText(QString::number(v.NFerros));
            textoP_[5]->setText(QString::number(v.TotBarras));
        }
    }
    textoE_[0]->setText(TextoGeral(v.Momento));
    textoE_[1]->setText(TextoGeral(v.Cortante));
    textoE_[2]->setText(TextoGeral(v.Normal));
}

// ---- Messages and focus ------------------------------------------------------------------

void Direto::Focar(const QString& nomeCaixa) {
    auto* alvo = findChild<QWidget*>(nomeCaixa);
    if (!alvo) return;
    for (int i = 0; i < 4; ++i)
        if (tabFundo_[i]->isAncestorOf(alvo)) pasta_->setCurrentIndex(i);
    if (painelRetangular_->isAncestorOf(alvo)) painelRetangular_->show();
    if (painelCircular_->isAncestorOf(alvo)) painelCircular_->show();
    alvo->setFocus();
}

void Direto::Relatar(const FalhaEntrada& f) {
    QString texto = L("Messages", f.Texto);
    if (f.Quebras) texto = AplicarQuebras(texto);
    if (!f.Valor.isEmpty()) texto = SubstituirValores(texto, f.Valor, f.ValorX);
    MostrarMensagem(texto, L("Messages", f.Titulo), Botoes::Ok, Icone::Informacao);
    Focar(f.Foco);
}

// ---- Geometry step ----------------------------------------------------------------------

void Direto::PassoGeometria() {
    const std::int16_t tipo = std::int16_t(comboImagem_->currentIndex());
    if (auto f = ValidarSecao(tipo, estado_.v.Secao)) {
        Relatar(*f);
        return;
    }
    // The properties are found on a copy first: a section with no area changes nothing.
    Secao secao;
    secao.TipoSecaoCalculo = tipo;
    secao.SecaoConfirmada = estado_.v.Secao;
    PropriedadesGeometricas props;
    PropriedadesSecao(secao, props);
    if (auto f = ValidarArea(props.AreaSecao)) {
        Relatar(*f);
        return;
    }
    estado_.TipoSecaoCalculo = tipo;
    estado_.SecaoConfirmada = estado_.v.Secao;
    estado_.Propriedades = props;
    textoB_[5]->setText(FormatarNumero(props.AreaSecao, QStringLiteral("0.0")));
    textoB_[6]->setText(FormatarNumero(props.InerciaSecao, QStringLiteral("0.00")));
    textoB_[7]->setText(FormatarNumero(props.CentroX, QStringLiteral("0.00")) + u':' +
                        FormatarNumero(props.CentroY, QStringLiteral("0.00")));
    textoB_[8]->setText(FormatarNumero(PesoProprioKNm(props.AreaSecao), QStringLiteral("0.00")));
    DesenharGeometria();
    estado_.SecaoCalculada = Verdadeiro;
}

// ---- Design step ------------------------------------------------------------------------

void Direto::PassoDimensionamento() {
    std::optional<FalhaEntrada> falha;
    switch (passo_.Verificar(estado_, [this] { return fonte_->Ferragem(); }, falha)) {
    case PassoDimensionamentoSecao::Verificacao::GeometriaPendente:
        MostrarMensagem(L("Messages", "028"), L("Messages", "030"), Botoes::Ok, Icone::Informacao);
        pasta_->setCurrentIndex(1);
        comanda_->setFocus();
        return;
    case PassoDimensionamentoSecao::Verificacao::EntradaRecusada:
        Relatar(*falha);
        return;
    case PassoDimensionamentoSecao::Verificacao::Aceita:
        break;
    }
    const ResultadoSecao& r = estado_.Resultado;
    if (!passo_.Dimensionar(estado_, fonte_->Ferragem())) {
        const QString motivo = AplicarQuebras(L("Messages", ChaveRecusa(r.Recusa)));
        MostrarMensagem(SubstituirValores(AplicarQuebras(L("Messages", "758")), motivo), L("Messages", "760"),
                        Botoes::Ok, Icone::Informacao);
        const QString caixa = CaixaDaRecusa(r.Recusa);
        if (!caixa.isEmpty()) Focar(caixa);
        CaudaDeFalha();
        return;
    }
    if (const auto total = PassoDimensionamentoSecao::TotalBarrasMostrado(estado_))
        textoP_[5]->setText(QString::number(*total));

    const ClasseTaxa classe = PassoDimensionamentoSecao::Classificar(estado_);
    const QString taxa = FormatarNumero(r.Taxa, QStringLiteral("0.0%"));
    switch (classe) {
    case ClasseTaxa::SemSolucao:
        MostrarMensagem(AplicarQuebras(L("Messages", "068")), L("Messages", "070") + QStringLiteral(" - TN"), Botoes::Ok,
                        Icone::Informacao);
        CaudaDeFalha();
        return;
    case ClasseTaxa::AcimaDeSeis:
        MostrarMensagem(SubstituirValores(AplicarQuebras(L("Messages", "072")), taxa), L("Messages", "074"),
                        Botoes::Ok, Icone::Informacao);
        CaudaDeFalha();
        return;
    case ClasseTaxa::EntreQuatroESeis:
        if (MostrarMensagem(SubstituirValores(AplicarQuebras(L("Messages", "016")), taxa), L("Messages", "018"),
                            Botoes::SimNao, Icone::Pergunta) != Resposta::Sim) {
            CaudaDeFalha();
            return;
        }
        break;
    case ClasseTaxa::AteQuatro:
        break;
    }

    if (!PassoDimensionamentoSecao::Adotar(estado_)) {
        MostrarMensagem(AplicarQuebras(L("Messages", "020")), L("Messages", "022"), Botoes::Ok, Icone::Critico);
        CaudaDeFalha();
        return;
    }
    DesenharArmada();

    DadosRelatorio d = PassoDimensionamentoSecao::Relatorio(estado_, comboImagem_->currentText(),
                                                            QDateTime::currentDateTime());
    // A column whose first-order minimum moment or γn governed says so, with the values used.
    {
        const ResultadoSecao& rp = estado_.Resultado;
        QStringList avisosPilar;
        if (rp.GamaN > 1.0)
            avisosPilar << SubstituirValores(L("Messages", "856"), TextoGeral(Arredonda(rp.GamaN, 2)));
        if (rp.MomentoMinimoGoverna)
            avisosPilar << SubstituirValores(L("Messages", "854"), FormatarNumero(rp.MomentoMinimo, QStringLiteral("0.00")));
        if (!avisosPilar.isEmpty())
            MostrarMensagem(avisosPilar.join(QStringLiteral("\r\n")), L("Messages", "858"), Botoes::Ok, Icone::Informacao);
        d.AvisosPilar = avisosPilar;
    }
    Relatorio& doc = folha_->Documento();
    DefinirEstilos(doc);
    CriarRelatorio(doc, d);
    folha_->DefinirAviso(QString());
    folha_->Atualizar();
    PassoDimensionamentoSecao::Concluir(estado_, d);
    emit RelatorioConcluido();
}

void Direto::CaudaDeFalha() {
    folha_->Limpar();
    desenhoCross_->Limpar();
    PassoDimensionamentoSecao::Falhar(estado_);
}

// ---- Drawings ------------------------------------------------------------------------------

void Direto::DesenharGeometria() {
    EstadoDesenho& e = desenho();
    e.CentroX = estado_.Propriedades.CentroX;
    e.CentroY = estado_.Propriedades.CentroY;
    e.LinhasCruz[0] = e.LinhasCruz[1] = 0;  // the old drawing's cross is forgotten
    DesenharSecaoCotada(e, visual_->Documento(), visual_->Janela(), estado_.TipoSecaoCalculo, estado_.SecaoConfirmada,
                        estado_.v.Mat.Cobrimento, estado_.v.Ferro1, secaoCotada_);
    // The small picture of the report: written where the program keeps it, and kept in memory
    // so that the report never depends on reading the file back.
    RasterizarJanela(visual_->Documento(), true);
    estado_.SecaoPequena = visual_->Imagem();
    desenhoSecao_->setPixmap(QPixmap::fromImage(estado_.SecaoPequena));
}

void Direto::DesenharArmada() {
    const ResultadoSecao& r = estado_.Resultado;
    EntradaSecaoArmada e;
    e.Arranjo = estado_.v.TipoSecao == 11 ? std::int16_t(2) : estado_.v.Arranjo;
    e.TipoSecao = estado_.v.TipoSecao;
    e.TipoSecaoCalculo = estado_.TipoSecaoCalculo;
    e.Secao = estado_.SecaoConfirmada;
    e.Cobrimento = estado_.v.Mat.Cobrimento;
    e.RelCobrimento = r.Resistencias.RelCobrimento;
    e.DiametroBarra = estado_.DiametroBarra;
    e.AreaAco1 = r.Flexao.AreaAco1;
    e.AreaAco2 = r.Flexao.AreaAco2;
    e.Ferro1 = estado_.v.Ferro1;
    e.Barras = r.Barras;
    DesenharSecaoArmada(desenho(), desenhoCross_->Documento(), desenhoCross_->Janela(), e, secaoArmada_);
    // Arrangement 0 draws each row with its own diameter and keeps the bottom one.
    if (e.Arranjo == 0) estado_.DiametroBarra = secaoArmada_.DiametroBarra;
    estado_.BarrasSobrepostas = secaoArmada_.BarrasSobrepostas ? Verdadeiro : Falso;
    RasterizarJanela(desenhoCross_->Documento(), false);
    estado_.SecaoGrande = desenhoCross_->Imagem();
    desenhoSecao_->setPixmap(QPixmap::fromImage(estado_.SecaoGrande));
    if (estado_.BarrasSobrepostas)
        MostrarMensagem(AplicarQuebras(L("Messages", "056")), L("Messages", "058"), Botoes::Ok, Icone::Informacao);
}

// ---- Report toolbar -------------------------------------------------------------------------

void Direto::AoPressionarRelato(int i) {
    if (!estado_.RelatorioPronto) {
        MostrarMensagem(L("Messages", "032"), L("Messages", "034"), Botoes::Ok, Icone::Informacao);
        return;
    }
    switch (i) {
    case 0: folha_->setZoom(folha_->Zoom() + folha_->PassoZoom()); break;
    case 1: folha_->setZoom(folha_->Zoom() - folha_->PassoZoom()); break;
    case 2: folha_->setZoom(100); break;
    case 3: GravandoDoc(QStringLiteral("PDF")); break;
    case 4: Imprimir(); break;
    }
}

void Direto::GravandoDoc(const QString& tipo) {
    if (estado_.RelatorioDesatualizado) {
        MostrarMensagem(AplicarQuebras(L("Messages", "750")), L("Messages", "752"), Botoes::Ok, Icone::Informacao);
        return;
    }
    // The main window's one file dialog, shared with the drawing export; on its own the form
    // keeps a dialog of its own for the program's life.
    static DialogoArquivo proprio;
    DialogoArquivo& dialogo = hospedeiro() ? hospedeiro()->Dialogo() : proprio;
    dialogo.CancelError = true;
    dialogo.Flags = 6;  // ask before overwriting; no read-only box
    const QString ultimo = LerConfiguracao(QStringLiteral("Usuario"), tipo);
    dialogo.InitDir = ultimo.isEmpty() ? ambiente().PastaApp : QFileInfo(ultimo).absolutePath();
    dialogo.Filter = QStringLiteral("Tipo adobe (*.pdf)|*.pdf");
    dialogo.FilterIndex = 1;
    if (dialogo.FileName.isEmpty()) dialogo.FileName = QStringLiteral("Sem nome");
    try {
        dialogo.ShowSave(this);
    } catch (const DialogoCancelado&) {
        return;  // cancelled: nothing saved, nothing shown
    }
    QString arquivo = dialogo.FileName;
    if (QFileInfo(arquivo).isRelative()) arquivo = QDir(dialogo.InitDir).filePath(arquivo);
    if (QFileInfo(arquivo).suffix().isEmpty()) arquivo += QStringLiteral(".pdf");
    QString erro;
    if (!folha_->Documento().GravarPdf(arquivo, &erro)) {
        MostrarMensagem(SubstituirValores(AplicarQuebras(L("Messages", "754")), QDir::toNativeSeparators(arquivo), erro),
                        L("Messages", "756"), Botoes::Ok, Icone::Critico);
        return;
    }
    const Resposta r = MostrarMensagem(AplicarQuebras(L("Messages", "168")), L("Messages", "170"), Botoes::SimNao,
                                       Icone::Informacao);
    if (r == Resposta::Sim) {
        if (abrirArquivo_) abrirArquivo_(arquivo);
        else QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
    }
    GravarConfiguracao(QStringLiteral("Usuario"), tipo, arquivo);
}

void Direto::Imprimir() {
    if (estado_.RelatorioDesatualizado) {
        MostrarMensagem(AplicarQuebras(L("Messages", "750")), L("Messages", "752"), Botoes::Ok, Icone::Informacao);
        return;
    }
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageSize(QPageSize(QPageSize::A4));
    impressora.setFullPage(true);
    bool confirmado;
    if (dialogoImpressao_) {
        confirmado = dialogoImpressao_(impressora);
    } else {
        QPrintDialog dialogo(&impressora, this);
        confirmado = dialogo.exec() == QDialog::Accepted;
    }
    if (confirmado) folha_->Documento().Imprimir(impressora);
}

}  // namespace trelvanto
