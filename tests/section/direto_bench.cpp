// From a press of the design button to the report ready: the solver, the drawing of the
// section with its bars, its two pictures and the report document.
#include "ambiente_teste.h"
#include "section/direto.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>

using namespace trelvanto;

namespace {

// One application for the whole run, never destroyed: the benchmark library owns main(), and
// tearing Qt down among the other static objects at exit is not safe.
QApplication& Aplicacao() {
    static int argc = 1;
    static char nome[] = "section_direto_bench";
    static char* argv[] = {nome, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

void Preparar(Direto& form, int arranjo) {
    form.findChild<QComboBox*>("ComboImagem")->setCurrentIndex(0);
    form.findChild<QLineEdit*>("TextoB(0)")->setText("20");
    form.findChild<QLineEdit*>("TextoH(0)")->setText("50");
    form.findChild<QPushButton*>("Comanda")->click();
    form.findChild<QRadioButton*>(QStringLiteral("ArranjoFerro(%1)").arg(arranjo))->setChecked(true);
    form.findChild<QLineEdit*>("TextoE(0)")->setText("100");
}

void DimensionarAteORelatorio(benchmark::State& estado) {
    Aplicacao();
    teste::AmbienteTeste amb;
    Direto form;
    form.resize(1198, 764);
    form.show();
    Preparar(form, int(estado.range(0)));
    QPushButton* calcular = form.findChild<QPushButton*>("BotaoCalcular");
    for (auto _ : estado) {
        calcular->click();
        if (!form.Estado().RelatorioPronto) {
            estado.SkipWithError("no report");
            break;
        }
    }
}
BENCHMARK(DimensionarAteORelatorio)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
