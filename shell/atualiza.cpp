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
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(TwipsParaPixels(4875), TwipsParaPixels(3240 - 400));
    auto* pintura = new Faixa(this);
    pintura->setObjectName(QStringLiteral("Pintura"));
    pintura->setGeometry(RetanguloTwips(360, 120, 4215, 495));
    auto* rotulo = new QLabel(pintura);
    rotulo->setObjectName(QStringLiteral("Label1"));
    rotulo->setTextFormat(Qt::PlainText);
    rotulo->setStyleSheet(QStringLiteral("background: transparent; color: white; font-weight: bold;"));
    rotulo->setGeometry(RetanguloTwips(90, 0, 3975, 495));
    texto_ = new QPlainTextEdit(this);
    texto_->setObjectName(QStringLiteral("TextoA"));
    texto_->setReadOnly(true);
    texto_->setGeometry(RetanguloTwips(360, 720, 4215, 1695));
    checar_ = new QCheckBox(this);
    checar_->setObjectName(QStringLiteral("Checar"));
    checar_->setGeometry(RetanguloTwips(135, 2520, 1935, 375));
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("Comando(%1)").arg(i));
        b->setGeometry(i == 0 ? RetanguloTwips(1920, 2520, 1215, 375) : RetanguloTwips(3240, 2520, 1335, 375));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] {
            contexto().atualizacao.AtualizarAoSair = i == 0 ? Verdadeiro : Falso;
            i == 0 ? accept() : reject();
        });
    }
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
