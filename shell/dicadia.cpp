#include "shell/dicadia.h"

#include "foundation/ajuda.h"
#include "foundation/ambiente.h"
#include "foundation/configuracao.h"
#include "foundation/idioma.h"
#include "foundation/legendas.h"
#include "foundation/mensagens.h"
#include "foundation/texto1252.h"
#include "shell/principal.h"
#include "shell/twips.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QRectF>
#include <QPushButton>
#include <QVBoxLayout>
#include <QStyle>

#include <cmath>

namespace trelvanto {

namespace {
QString L(const char* secao, const char* chave) { return LerIdioma(QString::fromLatin1(secao), QString::fromLatin1(chave)); }


// The small picture `Dificil`: a light bulb, drawn.
class Lampada : public QWidget {
public:
    using QWidget::QWidget;
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const qreal w = width(), h = height();
        const qreal r = std::min(w, h * 0.6) * 0.45;
        const QPointF c(w / 2, r + 2);
        p.setPen(QPen(QColor(90, 70, 0), 1.5));
        p.setBrush(QColor(255, 225, 80));
        p.drawEllipse(c, r, r);
        p.setBrush(QColor(150, 150, 150));
        p.drawRect(QRectF(c.x() - r * 0.45, c.y() + r * 0.8, r * 0.9, r * 0.7));
    }
};
}  // namespace

DicasDoDia::DicasDoDia(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return;  // a missing file reads as empty
    const QByteArray bytes = f.readAll();
    QStringList linhas = DeWindows1252(bytes).split(u'\n');
    if (!linhas.isEmpty() && linhas.last().isEmpty()) linhas.removeLast();
    QString juntando;
    for (QString l : linhas) {
        if (l.endsWith(u'\r')) l.chop(1);
        if (l == QLatin1String("*")) {
            pecas_ << juntando;
            juntando.clear();
            ++numero_;
        } else {
            juntando += l + QStringLiteral("\r\n");
        }
    }
}

std::optional<QString> DicasDoDia::Dica(int n) const {
    if (n < 1 || n >= pecas_.size()) return std::nullopt;
    const QString& t = pecas_[n];
    if (QString(t).remove(u' ').isEmpty()) return std::nullopt;
    return t;
}

QString ArquivoDicas() {
    const QString pasta = ambiente().PastaApp;
    QString nome = LerIdioma(QStringLiteral("Language"), QStringLiteral("Dicas")).trimmed();
    nome.replace(u'\\', u'/');
    if (!nome.isEmpty() && QFile::exists(pasta + nome)) return pasta + nome;
    return pasta + QStringLiteral("DicasDoDia.txt");
}

DicaDia::DicaDia(QWidget* pai)
    : QDialog(pai), dicas_(ArquivoDicas()) {
    setObjectName(QStringLiteral("DicaDia"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The tip's frame keeps its drawn layout; the row of controls under it is laid out, so that
    // a skin's larger font never clips a caption.
    auto* raiz = new QVBoxLayout(this);
    raiz->setSizeConstraint(QLayout::SetFixedSize);
    auto* moldura = new QFrame(this);
    moldura->setObjectName(QStringLiteral("Picture1"));
    moldura->setFrameShape(QFrame::StyledPanel);
    // The tip is read as a box's text: the frame takes the box colour of the palette in force
    // (a skin's scheme included) and its texts the box's text colour, and the side strip the
    // middle tone, whatever skin comes later.
    moldura->setAutoFillBackground(true);
    moldura->setBackgroundRole(QPalette::Base);
    moldura_ = moldura;
    raiz->addWidget(moldura);
    auto* lateral = new QWidget(moldura);
    lateral->setObjectName(QStringLiteral("Picture2"));
    lateral->setAutoFillBackground(true);
    lateral->setBackgroundRole(QPalette::Mid);
    Colocar(lateral, 0, 0, 1035, 3375);
    auto* figura = new Lampada(lateral);
    figura->setObjectName(QStringLiteral("Dificil"));
    Colocar(figura, 240, 180, 480, 765);
    numero_ = new QLabel(lateral);
    numero_->setObjectName(QStringLiteral("NumeroDaDica"));
    numero_->setTextFormat(Qt::PlainText);
    numero_->setAlignment(Qt::AlignCenter);
    Colocar(numero_, 170, 2820, 695, 375);
    QFont fn = numero_->font();
    fn.setBold(true);
    numero_->setFont(fn);
    auto* coisa = new QLabel(TextoMensagem(1439), moldura);
    coisa->setObjectName(QStringLiteral("Coisa"));
    // Its own sheet: a skin's font size for every widget must not shrink the heading. A rule
    // with its selector: the caption fitting adds a rule of its own, and bare declarations
    // beside a rule are no sheet at all.
    coisa->setStyleSheet(QStringLiteral("QLabel { font-family: 'Times New Roman'; font-size: 15pt; font-weight: bold; }"));
    coisa->setForegroundRole(QPalette::Text);
    Colocar(coisa, 1200, 120, 3855, 495);
    auto* linha = new QFrame(moldura);
    linha->setObjectName(QStringLiteral("Line1"));
    linha->setFrameShape(QFrame::HLine);
    linha->setLineWidth(2);
    Colocar(linha, 960, 690, 5760, 60);
    caixa_ = new QLabel(TextoMensagem(1440), moldura);
    caixa_->setObjectName(QStringLiteral("Caixa"));
    // The tips are a file anyone may edit: plain text, never markup or links.
    caixa_->setTextFormat(Qt::PlainText);
    caixa_->setWordWrap(true);
    caixa_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    caixa_->setFont(QFont(QStringLiteral("Tahoma"), 10));
    caixa_->setForegroundRole(QPalette::Text);
    Colocar(caixa_, 1260, 900, 5190, 2305);
    Crescer();
    checar_ = new QCheckBox(this);
    checar_->setObjectName(QStringLiteral("Checar"));
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(checar_);
    rodape->addStretch();
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("Comando(%1)").arg(i));
        if (i == 2) rodape->addStretch();
        rodape->addWidget(b);
        b->setMinimumWidth(TwipsParaPixels(i == 2 ? 1395 : 735));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] {
            TocarSom(8);
            const int total = dicas_.Numero();
            if (i < 2 && total < 1) {
                Leitura(1);  // no tips: stay on the first number instead of counting below it
            } else if (i == 0) {
                Leitura(n_ < 2 ? total : n_ - 1);
            } else if (i == 1) {
                Leitura(n_ < total ? n_ + 1 : 1);
            } else {
                accept();
            }
        });
    }
    auto* anterior = findChild<QPushButton*>(QStringLiteral("Comando(0)"));
    auto* proxima = findChild<QPushButton*>(QStringLiteral("Comando(1)"));
    anterior->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    proxima->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    raiz->addLayout(rodape);
    anterior->setToolTip(TextoMensagem(1420));
    proxima->setToolTip(TextoMensagem(1397));

    if (Principal* p = principal()) p->mascara().Aplicar(this);
    Traduzindo();
    checar_->setChecked(LerFlagConfiguracao(QStringLiteral("Usuario"), QStringLiteral("DicaSetada"), true));
    const QString usuario = QStringLiteral("Usuario");
    QString guardado = LerConfiguracao(usuario, QStringLiteral("NumeroDica")).trimmed();
    if (guardado.isEmpty()) {
        guardado = QStringLiteral("0");
        GravarConfiguracao(usuario, QStringLiteral("NumeroDica"), guardado);
    }
    bool ok = false;
    int n = guardado.toInt(&ok);
    n = ok ? n + 1 : 1;
    if (n > dicas_.Numero() || n < 1) n = 1;
    Leitura(n);
}

void DicaDia::Colocar(QWidget* w, double x, double y, double largura, double altura) {
    ColocarTwips(w, QRectF(x, y, largura, altura), 1.0 / PixelsPorTwip(), escala_);
}

void DicaDia::Crescer() {
    // The frame keeps its drawn layout, grown with its font as the fixed-size windows grow:
    // a skin's larger font finds the room of a tip's last line instead of cutting it.
    const double escala = EscalaDaFonte(this);
    if (moldura_->minimumWidth() == moldura_->maximumWidth() && std::abs(escala - escala_) < 0.005) return;
    escala_ = escala;
    ReposicionarTwips(moldura_, 1.0 / PixelsPorTwip(), escala_);
    moldura_->setFixedSize(TwipsParaPixels(6735 * escala_), TwipsParaPixels(3375 * escala_));
}

void DicaDia::changeEvent(QEvent* e) {
    QDialog::changeEvent(e);
    if ((e->type() == QEvent::StyleChange || e->type() == QEvent::FontChange) && moldura_) Crescer();
}

void DicaDia::Traduzindo() {
    setWindowTitle(L("Forms", "192"));
    checar_->setText(L("Forms", "186"));
    findChild<QPushButton*>(QStringLiteral("Comando(2)"))->setText(L("Forms", "188"));
}

void DicaDia::Leitura(int n) {
    n_ = n;
    numero_->setText(QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')).right(3));
    if (const auto t = dicas_.Dica(n)) caixa_->setText(t->trimmed());
}

void DicaDia::done(int r) {
    const QString usuario = QStringLiteral("Usuario");
    GravarConfiguracao(usuario, QStringLiteral("DicaSetada"), checar_->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    GravarConfiguracao(usuario, QStringLiteral("NumeroDica"), QString::number(n_));
    QDialog::done(r);
}

void DicaDia::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (auto* proxima = findChild<QPushButton*>(QStringLiteral("Comando(1)"))) proxima->setFocus();
}

void DicaDia::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F1) AjudaDoControle(focusWidget() ? focusWidget() : this);
    e->accept();
}

void MostrarDicaDia() {
    DicaDia d(principal());
    d.exec();
}

}  // namespace trelvanto
