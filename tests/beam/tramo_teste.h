// What the Qt tests of the beam editor share: the window Tramo over a program folder of its
// own, the services it asks the program for recorded, and helpers that act as the user does.
#pragma once
#include "beam/arranjos.h"
#include "beam/tramo.h"
#include "foundation/ambiente.h"
#include "foundation/banco/esquema.h"
#include "foundation/numeros.h"
#include "foundation/configuracao.h"
#include "foundation/idioma.h"
#include "foundation/imagens/ftpicture.h"
#include "foundation/imagens/pictureclip.h"
#include "foundation/mensagens.h"
#include "platform/cad/cad.h"
#include "pasta_programa_teste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

using namespace trelvanto;

namespace tramo_teste {

// What the window asked of the program around it.
struct Registro {
    Flag esforcos = Verdadeiro, dimensionada = Verdadeiro;
    std::int16_t selecionada = 99;
    std::vector<int> menus;
};

void Mover(QWidget* w, QPoint p = {2, 2}) {
    QMouseEvent e(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void Roda(QWidget* w, int delta) {
    const QPointF p(2, 2);
    QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// The control Tab moves to: the next one in the focus chain that takes Tab and is shown.
QWidget* ProximoTab(QWidget* w) {
    for (QWidget* p = w->nextInFocusChain(); p && p != w; p = p->nextInFocusChain())
        if ((p->focusPolicy() & Qt::TabFocus) && p->isVisible() && p->isEnabled()) return p;
    return nullptr;
}

void Digitar(QLineEdit* caixa, const QString& texto) {
    caixa->setFocus();
    caixa->selectAll();
    QTest::keyClick(caixa, Qt::Key_Backspace);
    QTest::keyClicks(caixa, texto);
}

}  // namespace tramo_teste

using namespace tramo_teste;
using teste_viga::Fonte;

class TramoBase {
protected:

    QTemporaryDir pasta_;
    MensagensDeTeste mensagens_;
    Registro reg_;
    std::unique_ptr<Tramo> t_;

    ServicosTramo Servicos() {
        ServicosTramo s;
        s.TwipsPorPixel = 15;
        s.EsforcosCalculados = &reg_.esforcos;
        s.VigaDimensionada = &reg_.dimensionada;
        s.SelecionarCarga = [this](std::int16_t k) { reg_.selecionada = k; };
        s.MenuCarga = [this](int id, const QPoint&) { reg_.menus.push_back(id); };
        s.Ferragem = [] {
            return std::vector<LinhaBitola>{{5, 0.154, 0}, {6.3, 0.245, 0}, {8, 0.395, 0}, {10, 0.617, 0}};
        };
        return s;
    }
    QImage Celula(const char* arquivo, int cols, int rows, int indice) {
        PictureClip p;
        p.setCols(static_cast<std::int16_t>(cols));
        p.setRows(static_cast<std::int16_t>(rows));
        p.CarregarPicture(Caminho(Pasta::Imagens, QLatin1String(arquivo)));
        return p.graphiccell(static_cast<std::int16_t>(indice));
    }
    void Vao(const QString& cm) { Digitar(t_->TextoCompr, cm); }

public:
    void IniciarCaso() {
        teste_viga::PrepararPastaDoPrograma(pasta_.path(), mensagens_);
    }
    void EncerrarCaso() { DefinirMensagens(nullptr); }

    void Preparar() {
        reg_ = {};
        t_ = std::make_unique<Tramo>(Servicos());
        t_->AoCarregar();
        // The beam pages are locked while works are browsed; these tests edit one beam.
        t_->EstaDimensionando(true);
        t_->show();
        t_->Pasta->setCurrentIndex(1);
        QVERIFY(QTest::qWaitForWindowExposed(t_.get()));
    }
    void Desfazer() { t_.reset(); }
};
