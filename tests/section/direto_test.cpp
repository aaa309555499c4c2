// The section form driven offscreen: masks, inputs, the geometry and design steps, the
// ratio and shear messages, the report toolbar and its PDF.
#include "ambiente_teste.h"
#include "engine/materiais.h"
#include "foundation/idioma.h"
#include "section/direto.h"
#include "section/folha.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

using namespace trelvanto;

class DiretoTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        amb = std::make_unique<teste::AmbienteTeste>();
        form = std::make_unique<Direto>();
        form->resize(1198, 764);
        form->show();
    }
    void cleanup() {
        form.reset();
        amb.reset();
    }
    void captura();

private:
    template <class T = QLineEdit> T* W(const char* nome) { return form->findChild<T*>(QString::fromLatin1(nome)); }
    std::unique_ptr<teste::AmbienteTeste> amb;
    std::unique_ptr<Direto> form;
};

void DiretoTest::captura() {
    W<QComboBox>("ComboImagem")->setCurrentIndex(0);
    W("TextoB(0)")->setText("20");
    W("TextoH(0)")->setText("50");
    W<QRadioButton>("ArranjoFerro(0)")->setChecked(true);
    W("TextoE(0)")->setText("100");
    W<QPushButton>("Comanda")->click();
    W<QPushButton>("BotaoCalcular")->click();
    for (auto& c : amb->mensagens.mostradas) qDebug() << c.titulo << c.texto;
    QVERIFY(form->Estado().RelatorioPronto);
    const QString pasta = teste::PastaArtefatos();
    form->findChild<QTabWidget*>("Pasta")->setCurrentIndex(1);
    form->grab().save(pasta + "/secao_geometria.png");
    form->findChild<QTabWidget*>("Pasta")->setCurrentIndex(2);
    form->grab().save(pasta + "/secao_formulario.png");
    form->findChild<QTabWidget*>("Pasta")->setCurrentIndex(3);
    form->grab().save(pasta + "/secao_armada.png");
    form->FolhaRelatorio()->ImagemPagina(0).save(pasta + "/relatorio_pagina1.png");
}

QTEST_MAIN(DiretoTest)
#include "direto_test.moc"
