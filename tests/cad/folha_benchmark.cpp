// A detailing sheet of 5,000 entities: how long it takes to draw it through the engine's
// operations, to render it to a 1600 × 1000 picture, and to write it as DXF.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "platform/cad/cad.h"
#include "platform/cad/dwg.h"
#include "platform/cad/dxf.h"
#include "platform/cad/qt/renderizador.h"

namespace {

// 2,000 lines, 1,000 bars (half of them bent with a radius and a width), 1,000 texts,
// 500 dimensions, 400 circles and 100 rectangles, laid out over a 2,000 × 1,200 sheet.
void DesenharFolha(CadHandle d) {
    CadPurge(d, 0);
    const CadHandle estilo = CadAddDimStyle(d, "Secao");
    CadDimStylePutArrow(estilo, 4, 5);
    CadDimStylePutArrow(estilo, 5, 5);
    CadSetCurDimStyleByName(d, "Secao");
    for (int i = 0; i < 2000; ++i) {
        const double x = (i % 100) * 20.0, y = (i / 100) * 60.0;
        CadAddLine(d, x, y, 0, x + 15, y + 5, 0);
    }
    for (int i = 0; i < 1000; ++i) {
        const double x = (i % 50) * 40.0, y = (i / 50) * 60.0 + 10;
        CadClearVertices();
        CadAddVertex(x, y + 15, 0);
        CadAddVertex(x, y, 0);
        CadAddVertex(x + 30, y, 0);
        CadAddVertex(x + 30, y + 15, 0);
        const CadHandle p = CadAddPolyline(d, i % 2 ? 201 : 0, 0);
        CadPlinePutWidth(p, 1.25);
        CadPlinePutRadius(p, 1.875);
        CadEntityPutUserData(p, 1 + i % 4);
    }
    for (int i = 0; i < 1000; ++i)
        CadAddText2(d, "3x12.5 - 352.4", (i % 50) * 40.0, (i / 50) * 60.0 + 30, 0, 1, 2.5, 1, 0, 0);
    for (int i = 0; i < 500; ++i) {
        const double x = (i % 25) * 80.0, y = (i / 25) * 60.0 + 40;
        CadAddDimPoint(0, x, y, 0);
        CadAddDimPoint(1, x + 60, y, 0);
        CadAddDimPoint(2, x + 60, y + 8, 0);
        CadAddDim(d, 1);
    }
    for (int i = 0; i < 400; ++i) CadAddCircle(d, (i % 40) * 50.0, (i / 40) * 120.0 + 50, 0, 1.0);
    for (int i = 0; i < 100; ++i) CadAddRect(d, (i % 10) * 200.0 + 100, (i / 10) * 120.0 + 60, 0, 180, 100, 0);
}

QGuiApplication& Aplicacao() {
    static int argc = 1;
    static char nome[] = "cad_benchmark";
    static char* argv[] = {nome, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv);
    return *app;
}

void BM_DesenharFolha(benchmark::State& state) {
    const CadHandle d = CadCreate();
    for (auto _ : state) DesenharFolha(d);
    state.counters["entidades"] = CadCount(d);
    CadDelete(d);
}
BENCHMARK(BM_DesenharFolha)->Unit(benchmark::kMillisecond);

void BM_RenderizarFolha(benchmark::State& state) {
    Aplicacao();
    const CadHandle d = CadCreate();
    DesenharFolha(d);
    const cad::Documento& doc = *cad::Motor::instancia().documento(d);
    const cad::Caixa janela = doc.extensao();
    QImage img(1600, 1000, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&img);
        cad::qt::Desenhar(p, doc, janela, QRectF(0, 0, 1600, 1000));
    }
    CadDelete(d);
}
BENCHMARK(BM_RenderizarFolha)->Unit(benchmark::kMillisecond);

void BM_EscreverDxf(benchmark::State& state) {
    const CadHandle d = CadCreate();
    DesenharFolha(d);
    const cad::Documento& doc = *cad::Motor::instancia().documento(d);
    std::size_t bytes = 0;
    for (auto _ : state) bytes = cad::EscreverDxf(doc, cad::VersaoDxf::R2000).size();
    state.counters["bytes"] = static_cast<double>(bytes);
    CadDelete(d);
}
BENCHMARK(BM_EscreverDxf)->Unit(benchmark::kMillisecond);

// The same sheet as DWG 2000 (wanted under 100 ms).
void BM_EscreverDwg(benchmark::State& state) {
    const CadHandle d = CadCreate();
    DesenharFolha(d);
    const cad::Documento& doc = *cad::Motor::instancia().documento(d);
    std::size_t bytes = 0;
    for (auto _ : state) bytes = cad::EscreverDwg(doc, cad::VersaoDwg::R2000).value_or(std::string()).size();
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["entidades"] = CadCount(d);
    CadDelete(d);
}
BENCHMARK(BM_EscreverDwg)->Unit(benchmark::kMillisecond);

}  // namespace
