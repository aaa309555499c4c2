#include "shell/atualiza.h"

#include "foundation/ajuda.h"
#include "foundation/ambiente.h"
#include "foundation/configuracao.h"
#include "foundation/idioma.h"
#include "shell/estado.h"
#include "shell/principal.h"
#include "shell/twips.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace trelvanto {

namespace {
QString L(const char* secao, const char* chave) { return LerIdioma(QString::fromLatin1(secao), QString::fromLatin1(chave)); }


// The banner `Pintura`: drawn, so it scales with the screen.
class Faixa : public QWidget {
public:
    using QWidget::QWidget;
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QLinearGradient g(0, 0, width(), 0);
        g.setColorAt(0, QColor(25, 55, 95));
        g.setColorAt(1, QColor(90, 130, 170));
        p.fillRect(rect(), g);
    }
};
}  // namespace

Atualiza::Atualiza(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("Atualiza"));
    DefinirContextoAjuda(this, AjudaAtualizacao);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Laid out rather than placed, so that a skin's larger font never clips a caption.
    auto* raiz = new QVBoxLayout(this);
    raiz->setSizeConstraint(QLayout::SetFixedSize);
    auto* pintura = new Faixa(this);
    pintura->setObjectName(QStringLiteral("Pintura"));
    pintura->setMinimumWidth(TwipsParaPixels(5160));
    pintura->setFixedHeight(TwipsParaPixels(495));
    auto* rotulo = new QLabel(pintura);
    rotulo->setObjectName(QStringLiteral("Label1"));
    rotulo->setTextFormat(Qt::PlainText);
    // A rule, not bare declarations, so that the caption fitting of a large font keeps it.
    rotulo->setStyleSheet(QStringLiteral("QLabel { background: transparent; color: white; font-weight: bold; }"));
    rotulo->setGeometry(RetanguloTwips(120, 0, 7000, 495));
    raiz->addWidget(pintura);
    texto_ = new QPlainTextEdit(this);
    texto_->setObjectName(QStringLiteral("TextoA"));
    texto_->setReadOnly(true);
    texto_->setMinimumSize(TwipsParaPixels(5160), TwipsParaPixels(1695));
    raiz->addWidget(texto_);
    auto* linha = new QHBoxLayout;
    checar_ = new QCheckBox(this);
    checar_->setObjectName(QStringLiteral("Checar"));
    linha->addWidget(checar_);
    linha->addStretch();
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("Comando(%1)").arg(i));
        b->setAutoDefault(false);
        linha->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] {
            contexto().atualizacao.AtualizarAoSair = i == 0 ? Verdadeiro : Falso;
            i == 0 ? accept() : reject();
        });
    }
    raiz->addLayout(linha);
    if (Principal* p = principal()) p->mascara().Aplicar(this);
    Traduzindo();
    checar_->setChecked(LerFlagConfiguracao(QStringLiteral("Usuario"), QStringLiteral("Atualizacao"), false));
    const EstadoAtualizacao& a = contexto().atualizacao;
    texto_->setPlainText(TextoNotas(ambiente().VersaoAtual, a.VersaoNova, a.NotaAtualizacao));
}

void Atualiza::Traduzindo() {
    setWindowTitle(L("Internet", "032"));
    findChild<QLabel*>(QStringLiteral("Label1"))->setText(L("Labels", "180"));
    checar_->setText(L("Labels", "182"));
    findChild<QPushButton*>(QStringLiteral("Comando(0)"))->setText(L("Labels", "184"));
    findChild<QPushButton*>(QStringLiteral("Comando(1)"))->setText(L("Labels", "186"));
}

QString Atualiza::TextoNotas(const QString& versaoAtual, const QString& versaoNova, const QString notas[3]) {
    const QString crlf = QStringLiteral("\r\n");
    QString t = L("Internet", "020").replace(QStringLiteral("%v"), versaoAtual).replace(QStringLiteral("%x"), versaoNova);
    t += crlf;
    t += L("Internet", "022").replace(QStringLiteral("%v"), notas[0]) + crlf;
    t += L("Internet", "024") + crlf + crlf;
    t += notas[1] + crlf;
    t += L("Internet", "026") + QStringLiteral(" ") + notas[2];
    return t;
}

void Atualiza::done(int r) {
    GravarConfiguracao(QStringLiteral("Usuario"), QStringLiteral("Atualizacao"),
                       checar_->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
    QDialog::done(r);
}

void Atualiza::keyPressEvent(QKeyEvent* e) {
    // F1 opens the help of the control in focus; no other key (Esc included) closes it.
    if (e->key() == Qt::Key_F1) AjudaDoControle(focusWidget() ? focusWidget() : this);
    e->accept();
}

void MostrarAtualiza() {
    Atualiza d(principal());
    d.exec();
}

}  // namespace trelvanto
