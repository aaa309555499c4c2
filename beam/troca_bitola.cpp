#include "beam/troca_bitola.h"

#include "beam/capa.h"
#include "beam/tramo.h"
#include "foundation/idioma.h"
#include "foundation/legendas.h"
#include "foundation/mensagens.h"
#include "foundation/numeros.h"
#include "shell/estado.h"
#include "shell/modulos.h"
#include "shell/twips.h"

#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QGuiApplication>

#include <cmath>
#include <exception>
#include <map>

namespace trelvanto {

namespace {

std::function<RespostaBitola(const PedidoBitola&)>& DialogoInstalado() {
    static std::function<RespostaBitola(const PedidoBitola&)> f;
    return f;
}

std::map<int, std::function<bool()>>& Redesenhos() {
    static std::map<int, std::function<bool()>> r;
    return r;
}

}  // namespace

namespace {
constexpr double kLarguraTwips = 4425, kAlturaTwips = 2175;  // the dialog's design size
double TwipsPorPixel() { return 1.0 / PixelsPorTwip(); }
}  // namespace

void MudaBitola::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    // The dialog places its controls at fixed sizes: a skin's larger font grows them all, and
    // the dialog, by as much, as the beam editor's pages grow.
    if ((e->type() != QEvent::StyleChange && e->type() != QEvent::FontChange) || !Comando[0]) return;
    const double escala = EscalaDaFonte(this);
    if (std::abs(escala - escala_) < 0.005) return;
    escala_ = escala;
    ReposicionarTwips(this, TwipsPorPixel(), escala_);
    setFixedSize(TwipsParaPixels(kLarguraTwips * escala_), TwipsParaPixels(kAlturaTwips * escala_));
}

MudaBitola::MudaBitola(const PedidoBitola& pedido, QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      pedido_(pedido) {
    setObjectName(QStringLiteral("MudaBitola"));
    setModal(true);
    // 4515 x 2670 twips with its frame.
    setFixedSize(TwipsParaPixels(kLarguraTwips), TwipsParaPixels(kAlturaTwips));
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPointSizeF(8.25);
    setFont(fonte);

    Rotulo15 = new QLabel(this);
    Rotulo15->setObjectName(QStringLiteral("Rotulo(15)"));
    // Two lines beside the list: the longest roles' descriptions are wider than one.
    ColocarTwips(Rotulo15, QRectF(195, 640, 2220, 540), TwipsPorPixel());
    Rotulo15->setWordWrap(true);
    Rotulo15->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Rotulo15->setAttribute(Qt::WA_TranslucentBackground);
    Combo = new QComboBox(this);
    Combo->setObjectName(QStringLiteral("Combo"));
    ColocarTwips(Combo, QRectF(2505, 750, 1275, 315), TwipsPorPixel());
    // Only the table's diameters: a typed diameter could leave the design without an area
    // or the layout without a spacing.
    Combo->setEditable(false);
    Rotulo16 = new QLabel(QStringLiteral("mm"), this);
    Rotulo16->setObjectName(QStringLiteral("Rotulo(16)"));
    ColocarTwips(Rotulo16, QRectF(3825, 810, 435, 315), TwipsPorPixel());
    Rotulo16->setAttribute(Qt::WA_TranslucentBackground);
    Comando[1] = new QPushButton(this);
    Comando[1]->setObjectName(QStringLiteral("Comando(1)"));
    ColocarTwips(Comando[1], QRectF(1170, 1665, 1215, 375), TwipsPorPixel());
    Comando[0] = new QPushButton(QStringLiteral("OK"), this);
    Comando[0]->setObjectName(QStringLiteral("Comando(0)"));
    ColocarTwips(Comando[0], QRectF(2565, 1665, 1335, 375), TwipsPorPixel());
    Comando[0]->setDefault(true);

    Traduzindo();
    // The list: the bar table's diameters in the user's number format.
    int atual = -1;
    for (double b : pedido_.Bitolas) {
        if (std::fabs(b - pedido_.Atual) < 1e-3) atual = Combo->count();
        Combo->addItem(TextoNumero(b), b);
    }
    // The box shows the current diameter, listed or not.
    Combo->setPlaceholderText(TextoNumero(pedido_.Atual));
    Combo->setCurrentIndex(atual);

    connect(Comando[0], &QPushButton::clicked, this, [this] {
        const int i = Combo->currentIndex();
        resposta_.Ok = true;
        resposta_.Bitola = i >= 0 ? Combo->itemData(i).toDouble() : pedido_.Atual;
        accept();
    });
    connect(Comando[1], &QPushButton::clicked, this, [this] {
        resposta_ = RespostaBitola{};
        reject();
    });
}

void MudaBitola::Traduzindo() {
    setWindowTitle(pedido_.Titulo);
    Comando[1]->setText(LerIdioma(QStringLiteral("Buttons"), QStringLiteral("032")));
    Rotulo15->setText(pedido_.Descricao);
}

RespostaBitola MudaBitola::Resposta() const { return resposta_; }

RespostaBitola MostrarMudaBitola(const PedidoBitola& pedido) {
    if (DialogoInstalado()) return DialogoInstalado()(pedido);
    // Owned by the window of the sheet clicked, so that it wears the user's skin and font.
    MudaBitola d(pedido, JanelaDosDialogos());
    // Centred on the screen.
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        QRect r = d.frameGeometry();
        r.moveCenter(tela->availableGeometry().center());
        d.move(r.topLeft());
    }
    d.exec();
    return d.Resposta();
}

void DefinirDialogoBitola(std::function<RespostaBitola(const PedidoBitola&)> dialogo) {
    DialogoInstalado() = std::move(dialogo);
}

void RegistrarRedesenhoFolha(int modo, std::function<bool()> redesenho) {
    if (redesenho) Redesenhos()[modo] = std::move(redesenho);
    else Redesenhos().erase(modo);
}

bool RedesenharFolhaRegistrada(int modo) {
    const auto i = Redesenhos().find(modo);
    if (i == Redesenhos().end() || !i->second) return false;
    const std::function<bool()> f = i->second;  // it may register again while it runs
    return f();
}

std::function<void(EstadoDesenho&)> TrocaDeBitolaDoPrograma() {
    return [](EstadoDesenho& e) {
        Hospedeiro* h = hospedeiro();
        auto* t = h ? dynamic_cast<Tramo*>(h->JanelaCarregada(Janela::Tramo)) : nullptr;
        if (!t) return;  // no beam to change
        ServicosTrocaBitola s;
        s.Tabela = [t] {
            std::vector<double> b;
            const std::vector<LinhaBitola>& tabela = t->TabelaBitolas();
            for (std::size_t r = 1; r < tabela.size(); ++r) b.push_back(tabela[r].Bitola);
            return b;
        };
        s.Dialogo = &MostrarMudaBitola;
        s.Bitola = [t](double Bitolas::*campo) { return t->documento().viga().Bitolas.*campo; };
        s.DefinirBitola = [t](double Bitolas::*campo, double mm) { t->documento().DefinirBitola(campo, mm); };
        s.Redesenhar = [](int modo, bool verificar) {
            // An error of the design or of a sheet is told and taken as a refusal: it must
            // neither end the program nor leave the new diameter in place.
            try {
                if (modo == 2) {
                    Hospedeiro* hh = hospedeiro();
                    auto* capa = hh ? dynamic_cast<Capa*>(hh->JanelaCarregada(Janela::Capa)) : nullptr;
                    return capa && capa->RedesenharArmaduraViga(verificar);
                }
                return RedesenharFolhaRegistrada(modo);
            } catch (const std::exception& ex) {
                TratarErro(QStringLiteral("MudaBitola"), QString::fromUtf8(ex.what()), 0);
            } catch (...) {
                TratarErro(QStringLiteral("MudaBitola"), QStringLiteral("erro desconhecido"), 0);
            }
            return false;
        };
        s.BitolasAlteradas = &contexto().fluxo.BitolasAlteradas;
        TrocarBitolaPressionada(e, s);
    };
}

}  // namespace trelvanto
