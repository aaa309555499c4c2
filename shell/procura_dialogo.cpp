#include "shell/procura_dialogo.h"

#include "foundation/ajuda.h"
#include "foundation/edicao.h"
#include "foundation/idioma.h"
#include "foundation/legendas.h"
#include "foundation/mensagens.h"
#include "foundation/movimento.h"
#include "platform/db/error.h"
#include "shell/estado.h"
#include "shell/twips.h"

#include <QCheckBox>
#include <QEvent>

#include <cmath>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace trelvanto {

namespace {
// Twips per pixel of the screen.
double Tpp() { return 1.0 / PixelsPorTwip(); }
// The dialog's design size (twips).
constexpr double kLarguraTwips = 5160, kAlturaTwips = 3615;
// The buttons' height: they sit between the search text's group and the counter's.
constexpr int kAlturaMovimentoTwips = 375;
}  // namespace

Procurar::Procurar(Banco& banco, std::function<void()> mostrarNumero, QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint),
      busca_(banco, contexto().modulos.ModuloAtual, contexto().modulos.RegistroAtual),
      mostrarNumero_(std::move(mostrarNumero)) {
    setObjectName(QStringLiteral("Procurar"));
    setModal(true);
    setWindowTitle(TextoMensagem(1436));
    setFixedSize(TwipsParaPixels(kLarguraTwips), TwipsParaPixels(kAlturaTwips));

    pesta_ = new QGroupBox(this);
    pesta_->setObjectName(QStringLiteral("Pesta"));
    ColocarTwips(pesta_, QRectF(330, 180, 4500, 945), Tpp());
    // Two rows of two fields, laid out in the group's contents: the top row then stands below
    // the group's title and frame whatever the style draws them with (a fixed place put it on
    // the frame's line).
    auto* campos = new QGridLayout(pesta_);
    campos->setContentsMargins(TwipsParaPixels(210), 0, TwipsParaPixels(105), 0);
    campos->setHorizontalSpacing(TwipsParaPixels(255));
    campos->setVerticalSpacing(0);
    for (int i = 0; i < 4; ++i) {
        auto* c = new QCheckBox(pesta_);
        c->setObjectName(QStringLiteral("ChecaCampo(%1)").arg(i));
        campos->addWidget(c, i % 2, i / 2);
        checaCampo_[static_cast<std::size_t>(i)] = c;
    }

    pasta_ = new QGroupBox(this);
    pasta_->setObjectName(QStringLiteral("Pasta"));
    ColocarTwips(pasta_, QRectF(330, 1245, 4500, 1095), Tpp());
    textoBusca_ = new QLineEdit(pasta_);
    textoBusca_->setObjectName(QStringLiteral("TextoBusca"));
    ColocarTwips(textoBusca_, QRectF(105, 435, 4290, 315), Tpp());
    SelecionarAoFocar(textoBusca_);
    textoBusca_->installEventFilter(this);

    movimento_ = new Movimento(this);
    for (int i = 0; i < 4; ++i) movimento_->Botao(i)->resize(movimento_->Botao(i)->width(), TwipsParaPixels(kAlturaMovimentoTwips));
    connect(movimento_, &Movimento::Clicado, this, [this](int i) { AoClicarMovimento(i); });

    groupBox1_ = new QGroupBox(this);
    groupBox1_->setObjectName(QStringLiteral("GroupBox1"));
    ColocarTwips(groupBox1_, QRectF(330, 2910, 1440, 480), Tpp());
    numeracao_ = new QLabel(groupBox1_);
    numeracao_->setObjectName(QStringLiteral("Numeracao"));
    ColocarTwips(numeracao_, QRectF(165, 135, 1035, 255), Tpp());

    static const int botoes[2][4] = {{3510, 3015, 1335, 375}, {2190, 3015, 1215, 375}};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("Comando(%1)").arg(i));
        ColocarTwips(b, QRectF(botoes[i][0], botoes[i][1], botoes[i][2], botoes[i][3]), Tpp());
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { AoClicarComando(i); });
        comando_[static_cast<std::size_t>(i)] = b;
    }
    setTabOrder(textoBusca_, comando_[0]);
    setTabOrder(comando_[0], comando_[1]);

    // Load: the fourth name by module, the buttons hidden until a search finds something.
    checaCampo_[3]->setText(LerIdioma(QStringLiteral("Labels"), contexto().modulos.ModuloAtual == 0
                                                                     ? QStringLiteral("164")
                                                                     : QStringLiteral("162")));
    MostrarNavegacao(false);
    Traduzindo();
}

void Procurar::Traduzindo() {
    const auto rotulo = [](const char* chave) { return LerIdioma(QStringLiteral("Labels"), QString::fromLatin1(chave)); };
    pesta_->setTitle(rotulo("152"));
    checaCampo_[0]->setText(rotulo("156"));
    checaCampo_[1]->setText(rotulo("158"));
    checaCampo_[2]->setText(rotulo("160"));
    pasta_->setTitle(rotulo("154"));
    comando_[1]->setText(LerIdioma(QStringLiteral("Forms"), QStringLiteral("134")));
    comando_[0]->setText(LerIdioma(QStringLiteral("Forms"), QStringLiteral("135")));
    setWindowTitle(rotulo("150"));
}

QPushButton* Procurar::BotaoMovimento(int i) const { return movimento_->Botao(i); }

bool Procurar::TemErro() const {
    std::array<bool, 4> campos{};
    for (std::size_t i = 0; i < 4; ++i) campos[i] = checaCampo_[i]->isChecked();
    return BuscaRegistros::TemErro(textoBusca_->text(), campos);
}

void Procurar::AoClicarComando(int indice) {
    if (indice == 1) {
        close();
        return;
    }
    if (TemErro()) {
        MostrarMensagem(LerIdioma(QStringLiteral("Labels"), QStringLiteral("166")),
                        LerIdioma(QStringLiteral("Labels"), QStringLiteral("168")), Botoes::Ok, Icone::Exclamacao);
        return;
    }
    Localizando();
}

void Procurar::Localizando() {
    std::array<bool, 4> campos{};
    for (std::size_t i = 0; i < 4; ++i) campos[i] = checaCampo_[i]->isChecked();
    long n = 0;
    try {
        n = busca_.Localizar(textoBusca_->text(), campos);
    } catch (const db::Error& e) {
        // The search changed nothing: say why, and leave the dialog as after a search without hits.
        TratarErro(QStringLiteral("Erro em Localizando"), QString::fromStdString(e.Description()), e.Number());
        MostrarNavegacao(false);
        numeracao_->setText(QStringLiteral("0/0"));
        return;
    }
    if (n == 0) {
        MostrarNavegacao(false);
        MostrarMensagem(AplicarQuebras(LerIdioma(QStringLiteral("Messages"), QStringLiteral("164"))),
                        LerIdioma(QStringLiteral("Messages"), QStringLiteral("166")), Botoes::Ok, Icone::Informacao);
        numeracao_->setText(QStringLiteral("0/0"));
        return;
    }
    MostrarNavegacao(true);
    try {
        if (busca_.PosicionarLista() && mostrarNumero_) mostrarNumero_();
    } catch (const db::Error& e) {
        TratarErro(QStringLiteral("Erro em Localizando"), QString::fromStdString(e.Description()), e.Number());
    }
    HabilitarNavegacao(busca_.BotoesHabilitados());
    numeracao_->setText(QStringLiteral("1/%1").arg(n));
}

void Procurar::AoClicarMovimento(int indice) {
    TocarSom(8);
    bool posicionada = false;
    try {
        posicionada = busca_.Mover(indice);
    } catch (const db::Error&) {
        // A failed move leaves the hit where it was; the counter and the buttons follow.
    }
    MostrarNumero();
    if (posicionada && mostrarNumero_) mostrarNumero_();
    numeracao_->setText(QStringLiteral("%1/%2").arg(busca_.Posicao()).arg(busca_.Total()));
}

void Procurar::MostrarNumero() {
    QString texto;
    try {
        texto = busca_.TextoContador();
    } catch (const db::Error&) {
    }
    if (!texto.isEmpty()) TextoStatus(TextoRegistro(texto));
    HabilitarNavegacao(busca_.BotoesHabilitados());
}

void Procurar::MostrarNavegacao(bool visivel) {
    for (int i = 0; i < 4; ++i) movimento_->Botao(i)->setVisible(visivel);
    // The hit counter's box goes with the buttons: before a search it would be an empty frame.
    groupBox1_->setVisible(visivel);
}

void Procurar::HabilitarNavegacao(const std::array<bool, 4>& estados) {
    for (int i = 0; i < 4; ++i) movimento_->Botao(i)->setEnabled(estados[static_cast<std::size_t>(i)]);
}

void Procurar::resizeEvent(QResizeEvent* e) {
    if (e) QDialog::resizeEvent(e);
    // The four buttons share the width of the search text's group, in one row right under it.
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = movimento_->Botao(i);
        b->setGeometry(GeometriaMovimento(pasta_->geometry(), i, b->height()));
    }
}

void Procurar::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // The dialog places its controls at fixed sizes: a skin's larger font grows them all, and
    // the dialog, by as much, as the beam editor's pages grow.
    if ((e->type() != QEvent::StyleChange && e->type() != QEvent::FontChange) || !movimento_) return;
    const double escala = EscalaDaFonte(this);
    if (std::abs(escala - escala_) < 0.005) return;
    escala_ = escala;
    ReposicionarTwips(this, Tpp(), escala_);
    setFixedSize(TwipsParaPixels(kLarguraTwips * escala_), TwipsParaPixels(kAlturaTwips * escala_));
    for (int i = 0; i < 4; ++i) movimento_->Botao(i)->resize(movimento_->Botao(i)->width(), TwipsParaPixels(kAlturaMovimentoTwips * escala_));
    resizeEvent(nullptr);
}

void Procurar::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) return;  // the dialog closes by its buttons and close box only
    if (e->key() == Qt::Key_F1) {
        AjudaDoControle(focusWidget() ? focusWidget() : this);
        return;
    }
    QDialog::keyPressEvent(e);
}

bool Procurar::eventFilter(QObject* alvo, QEvent* evento) {
    if (alvo == textoBusca_ && evento->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(evento);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            EnterTab(TeclaEnter);
            return true;
        }
    }
    return QDialog::eventFilter(alvo, evento);
}

void MostrarProcurar(Banco& banco, std::function<void()> mostrarNumero, QWidget* pai) {
    Procurar dialogo(banco, std::move(mostrarNumero), pai);
    dialogo.exec();
}

}  // namespace trelvanto
