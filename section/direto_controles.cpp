// The form Direto's controls: the four pages, the pictures, the lists and the captions
// in the user's language.
#include "section/direto.h"
#include "section/direto_interno.h"
#include "foundation/ambiente.h"
#include "foundation/idioma.h"
#include "foundation/imagens/ftpicture.h"
#include "foundation/imagens/pictureclip.h"
#include "foundation/movimento.h"
#include "foundation/relatorio/folha.h"
#include "foundation/formato.h"
#include "foundation/desenho/painel_cad.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace trelvanto {

using direto_interno::L;

namespace {

QString Indexado(const char* base, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(i); }

QString Chave(int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }

QLabel* Rotulo(const QString& nome, QWidget* pai, const QString& texto = {}) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    return l;
}

QLineEdit* Caixa(const QString& nome, QWidget* pai, int largura = 70) {
    auto* c = new QLineEdit(pai);
    c->setObjectName(nome);
    c->setMaximumWidth(largura);
    // The design's cap, which grows with the font (Direto::AjustarPasta).
    c->setProperty("larguraProjeto", largura);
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

// ---- Controls ------------------------------------------------------------------------------

void Direto::CriarControles() {
    rolagem_ = new QScrollArea(this);
    rolagem_->setObjectName(QStringLiteral("Rolagem"));
    rolagem_->setFrameShape(QFrame::NoFrame);
    rolagem_->setWidgetResizable(false);
    conteudo_ = new QWidget;
    conteudo_->setObjectName(QStringLiteral("Conteudo"));
    rolagem_->setWidget(conteudo_);
    pasta_ = new QTabWidget(conteudo_);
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
    LigarLegendas();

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

    movimento_ = new Movimento(conteudo_);
    PosicionaMovimento(this, pasta_, true);
    resize(1198, 764);  // 17970 x 11460 twips
}

void Direto::LigarLegendas() {
    // Each input box is tied to the caption beside it: the caption a refusal names is the
    // one the user reads there (and a screen reader announces it with the box).
    const std::pair<QLabel*, QWidget*> pares[] = {
        {rotulo_[0], textoD_[6]},   {rotulo_[1], textoD_[7]},   {rotulo_[2], lista_[0]},
        {rotulo_[4], lista_[1]},    {rotulo_[3], combo_[0]},    {rotulo_[15], combo_[1]},
        {rotulo_[5], textoD_[16]},  {rotulo_[6], textoD_[17]},  {rotulo_[7], textoD_[18]},
        {rotulo_[8], textoD_[19]},  {rotulo_[9], textoD_[20]},  {rotulo_[10], textoE_[0]},
        {rotulo_[11], textoE_[1]},  {rotulo_[12], textoE_[2]},
    };
    for (auto [rotulo, caixa] : pares) rotulo->setBuddy(caixa);
    for (std::size_t i = 0; i < 5; ++i) {
        labelB_[i]->setBuddy(textoB_[i]);
        labelH_[i]->setBuddy(textoH_[i]);
    }
    for (std::size_t i = 0; i < 6; ++i) labelPainel_[i]->setBuddy(textoP_[i]);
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
        // The lists hold every name an office ever used: the box keeps its width instead of
        // measuring each name to fit the longest.
        comboA_[i]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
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
    rotulo_[13]->setText(QStringLiteral("mm"));
    rotulo_[16]->setText(QStringLiteral("mm"));
    rotulo_[14]->setText(QStringLiteral("MPa"));
    rotulo_[17]->setText(QStringLiteral("MPa"));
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
    rotulo_[45]->setText(QStringLiteral("cm"));
    label1_52_ = Rotulo(QStringLiteral("Label1(52)"), grupo_[4], QStringLiteral("MPa"));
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
        botaoReferencia_[k]->setToolTip(TextoMensagem(1431));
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
    const char* unidades[7] = {"cm²", "cm⁴", "cm", "kN/m", "kN·m", "kN", "kN"};
    for (int i = 0; i < 7; ++i)
        labelD_[i] = Rotulo(Indexado("LabelD", i), nullptr, QString::fromUtf8(unidades[i]));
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
    // The moment box takes no minus: its hover help says how a hogging moment is designed.
    textoE_[0]->setToolTip(AplicarQuebras(L("ToolTipText", "5002")).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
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

}  // namespace trelvanto
