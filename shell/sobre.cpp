#include "shell/sobre.h"

#include "foundation/ambiente.h"
#include "foundation/configuracao.h"
#include "foundation/mensagens.h"
#include "shell/principal.h"
#include "shell/twips.h"
#include "foundation/idioma.h"
#include "foundation/legendas.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace trelvanto {

namespace {
// The panel's picture: drawn, so that it scales with the screen.
class PainelSelo : public QWidget {
public:
    using QWidget::QWidget;
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, QColor(25, 55, 95));
        // Dark enough at its foot that the links read at 4.5:1 wherever they stand.
        g.setColorAt(1, QColor(50, 85, 125));
        p.fillRect(rect(), g);
        p.setPen(QPen(QColor(255, 255, 255, 60), 1));
        for (int x = -height(); x < width(); x += 18) p.drawLine(x, height(), x + height(), 0);
        QFont f(QStringLiteral("Tahoma"));
        f.setBold(true);
        f.setPixelSize(height() / 7);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(0, height() / 12, width(), height() / 5), Qt::AlignCenter, QStringLiteral("Trelvanto"));
        f.setBold(false);
        f.setPixelSize(height() / 26);
        p.setFont(f);
        // The subtitle sits between the name and the version label (`Verso`, 2745 twips down):
        // lower down it would print under the version.
        p.drawText(QRect(0, height() * 5 / 18, width(), height() / 10), Qt::AlignCenter,
                   TextoMensagem(4852));
    }
};

QLabel* Rotulo(QWidget* pai, const QString& texto, QRect twips, double pontos, bool negrito = false) {
    auto* l = new QLabel(texto, pai);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(pontos);
    f.setBold(negrito);
    l->setFont(f);
    l->setAttribute(Qt::WA_TranslucentBackground);
    // A rule with its selector, never bare declarations: the caption fitting of a large font
    // adds a rule of its own to the sheet, and bare declarations beside a rule are no sheet
    // at all (the skin's dark text on the dark panel).
    l->setStyleSheet(QStringLiteral("QLabel { background: transparent; color: white; }"));
    ColocarTwips(l, QRectF(twips), 1.0 / PixelsPorTwip());
    return l;
}

QLabel* Elo(QWidget* pai, const QString& texto, QRect twips) {
    QLabel* l = Rotulo(pai, texto, twips, 8.25);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    // Light blue: 4.5:1 at least on the panel's gradient where the links stand.
    l->setStyleSheet(QStringLiteral("QLabel { background: transparent; color: #9ccbff; }"));
    l->setCursor(Qt::PointingHandCursor);
    return l;
}
}  // namespace

Sobre::Sobre(QWidget* parent, std::function<void()> abrirSite, std::function<void()> enviarEmail)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      abrirSite_(abrirSite ? std::move(abrirSite) : std::function<void()>(&AbrirSite)),
      enviarEmail_(enviarEmail ? std::move(enviarEmail) : std::function<void()>(&EnviarEmail)) {
    setObjectName(QStringLiteral("Sobre"));
    setModal(true);
    // Its design size; a skin's larger font grows the box and everything on it (Crescer).
    setFixedSize(TwipsParaPixels(11400), TwipsParaPixels(7395));
    setStyleSheet(QStringLiteral("QDialog#Sobre { background: #1d2f48; }"));

    selo_ = new PainelSelo(this);
    selo_->setObjectName(QStringLiteral("Selo"));
    // The picture in the middle of the box: the same margin either side and above as below.
    ColocarTwips(selo_, QRectF((11400 - 9750) / 2, (7395 - 6495) / 2, 9750, 6495), 1.0 / PixelsPorTwip());

    // The version centred under the name, as the picture is in the box.
    verso_ = trelvanto::Rotulo(selo_, SubstituirValores(TextoMensagem(1437), ambiente().VersaoAtual),
                               QRect((9750 - 2595) / 2, 2745, 2595, 345),
                               11.25, true);
    verso_->setObjectName(QStringLiteral("Verso"));
    verso_->setAlignment(Qt::AlignCenter);
    verso_->setStyleSheet(QStringLiteral("QLabel { background: transparent; color: yellow; }"));

    // The captions in the language in use, right-aligned in their column beside the values,
    // so that a longer caption ("Correio eletrônico:") grows to the left.
    rotulos_[0] = trelvanto::Rotulo(selo_, TextoMensagem(4856), QRect(1300, 4500, 2300, 255), 8.25);
    webSite_ = Elo(selo_, SiteFabricante(), QRect(3700, 4500, 4000, 255));
    rotulos_[1] = trelvanto::Rotulo(selo_, TextoMensagem(4858), QRect(1300, 4860, 2300, 255), 8.25);
    mala_ = Elo(selo_, EmailFabricante(), QRect(3700, 4860, 4000, 255));
    // "Tel./Fax: number" as the other two lines: the caption in their column, the number in
    // the column of the site and the address.
    const QString telefone = TelefoneFabricante();
    const qsizetype doisPontos = telefone.indexOf(u':');
    rotulos_[2] = trelvanto::Rotulo(selo_, doisPontos >= 0 ? telefone.left(doisPontos + 1) : QString(),
                                    QRect(1300, 5220, 2300, 255), 8.25);
    auto* numero = trelvanto::Rotulo(selo_, telefone.mid(doisPontos + 1).trimmed(), QRect(3700, 5220, 4000, 255), 8.25);
    numero->setObjectName(QStringLiteral("Telefone"));
    for (int i = 0; i < 3; ++i) {
        rotulos_[i]->setObjectName(QStringLiteral("Label(%1)").arg(i + 2));
        rotulos_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    webSite_->setObjectName(QStringLiteral("WebSite"));
    mala_->setObjectName(QStringLiteral("Mala"));

    saida_ = new QLabel(QStringLiteral("✕"), selo_);
    saida_->setObjectName(QStringLiteral("Saida"));
    saida_->setAlignment(Qt::AlignCenter);
    saida_->setStyleSheet(QStringLiteral("QLabel { background: rgba(0,0,0,60); color: white; font-weight: bold; }"));
    saida_->setCursor(Qt::PointingHandCursor);
    ColocarTwips(saida_, QRectF(9750 - 420, 60, 360, 360), 1.0 / PixelsPorTwip());

    for (QLabel* l : {verso_, rotulos_[0], rotulos_[1], rotulos_[2], webSite_, mala_, saida_}) l->installEventFilter(this);

    if (const QScreen* tela = QGuiApplication::primaryScreen())
        move(tela->geometry().center() - rect().center());
}

void Sobre::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if ((e->type() == QEvent::StyleChange || e->type() == QEvent::FontChange) && saida_) Crescer();
}

void Sobre::Crescer() {
    // The box keeps its drawn layout, grown with the font of the skin in force as the
    // fixed-size windows grow: the contacts keep their whole text in the skin's size.
    const double escala = EscalaDaFonte(this);
    if (std::abs(escala - escala_) < 0.005) return;
    escala_ = escala;
    ReposicionarTwips(this, 1.0 / PixelsPorTwip(), escala_);
    setFixedSize(TwipsParaPixels(11400 * escala_), TwipsParaPixels(7395 * escala_));
    if (const QScreen* tela = QGuiApplication::primaryScreen()) move(tela->geometry().center() - rect().center());
}

QLabel* Sobre::Rotulo(int i) const { return (i >= 2 && i <= 4) ? rotulos_[i - 2] : nullptr; }

bool Sobre::eventFilter(QObject* objeto, QEvent* evento) {
    const bool arrasta = objeto == verso_ || objeto == rotulos_[0] || objeto == rotulos_[1] || objeto == rotulos_[2];
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
        if (arrasta) {
            // Pressing any button on the version or a caption drags the box like a title bar.
            const auto* m = static_cast<QMouseEvent*>(evento);
            if (!(windowHandle() && windowHandle()->startSystemMove())) {
                arrastando_ = true;
                pega_ = m->globalPosition().toPoint() - frameGeometry().topLeft();
            }
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (arrasta && arrastando_) {
            move(static_cast<QMouseEvent*>(evento)->globalPosition().toPoint() - pega_);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (arrasta) {
            arrastando_ = false;
            return true;
        }
        if (objeto == webSite_) {
            abrirSite_();
            return true;
        }
        if (objeto == mala_) {
            enviarEmail_();
            return true;
        }
        if (objeto == saida_) {
            TocarSom(8);
            accept();
            return true;
        }
        break;
    default: break;
    }
    return QDialog::eventFilter(objeto, evento);
}

void MostrarSobre() {
    Sobre s(principal());
    s.exec();
}

}  // namespace trelvanto
