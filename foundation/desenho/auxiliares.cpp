// Small drawing services shared by the section drawings, the force diagrams and the sheets.
#include <QCoreApplication>
#include <QDir>
#include <QPrinter>
#include <cmath>
#include <limits>

#include "foundation/desenho/desenho.h"
#include "foundation/relatorio/impressao.h"
#include "platform/cad/qt/cad_qt.h"
#include "platform/cad/qt/cadview.h"

namespace trelvanto {

namespace {

bool Existe(CadHandle dwg) { return dwg != 0 && cad::Motor::instancia().documento(dwg) != nullptr; }

}  // namespace

void MostrarValorDiagrama(EstadoDesenho& e, CadHandle entidade, bool permanente) {
    const CadHandle dwg = e.CadAtual;
    if (!Existe(dwg)) return;
    double s = 0;
    if (e.OrdenadaMomento) s = e.EscalaMomento[0];
    else if (e.OrdenadaCortante) s = e.EscalaCortante[0];

    const CadHandle camadaAnterior = CadGetCurLayer(dwg);
    SelecionarCamada(7, dwg);
    // Only a line of this drawing is an ordinate.
    if (CadEntityGetType(entidade) != 1 || !(s != 0)) {
        CadSetCurLayer(dwg, camadaAnterior);
        return;
    }
    const double x1 = CadLineGetX1(entidade), y1 = CadLineGetY1(entidade);
    const double x2 = CadLineGetX2(entidade), y2 = CadLineGetY2(entidade);
    const double v = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1)) / s;
    if (!std::isfinite(v)) {
        CadSetCurLayer(dwg, camadaAnterior);
        return;
    }
    // The size of the ordinate, a whole number with halves to the even one.
    const long long valor = std::llround(std::fabs(std::nearbyint(v)));
    const double h = e.AlturaTextoValor[0];
    e.AlturaTexto = h;
    const double y = y2 > y1 ? y2 + 2 * h : y2 - 2 * h;
    const CadHandle rotulo = CadAddText2(dwg, std::to_string(valor), x2, y, 0, 4, h, 1, -3.1415926535897 / 2, 0);
    if (permanente) e.UltimaEntidade = rotulo;
    else e.RotuloTemporario = rotulo, e.DesenhoRotulo = dwg;
    CadSetCurLayer(dwg, camadaAnterior);
}

double Interpolar(double x, double L, double A, double B) {
    if (L == 0) return A;
    return B + (A - B) * (L - x) / L;
}

bool ImprimirDesenho(EstadoDesenho& e, const QString& nome) {
    QCoreApplication::processEvents();
    const CadHandle dwg = e.CadAtual;
    if (!Existe(dwg)) return false;
    const double L = CadGetExtentLeft(dwg), R = CadGetExtentRight(dwg);
    const double T = CadGetExtentTop(dwg), B = CadGetExtentBottom(dwg);
    const double W = R - L, H = T - B;
    // A drawing with neither width nor height has nothing to lay on paper; one with only one
    // of them is fitted by that one.
    if (!(W > 0) && !(H > 0)) return false;
    CadPrintPutOrient(dwg, W > H ? 2 : 1);
    const double Pw = CadPrintGetPaperW(dwg), Ph = CadPrintGetPaperH(dwg);
    const double sx = W > 0 ? Pw / W : std::numeric_limits<double>::infinity();
    const double sy = H > 0 ? Ph / H : std::numeric_limits<double>::infinity();
    const double s = sx < sy ? sx : sy;
    CadPrintPutRect(dwg, L, B, R, T);
    CadPrintPutScale(dwg, s * 0.97);
    CadPrintPutOffset(dwg, 5, 5);
    CadPrintAtCenter(dwg, 1);
    // The print dialog first (a printer, or a PDF file where there is none), then the drawing
    // laid out by the settings above; a print that fails says why.
    const cad::Documento* doc = cad::Motor::instancia().documento(dwg);
    if (!doc) return false;
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(nome.isEmpty() ? QString::fromStdString(doc->nome) : nome);
    impressora.setPageOrientation(CadPrintGetOrient(dwg) == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The dialog belongs to the drawing's window: it wears the skin and font the user chose.
    if (!EscolherImpressora(impressora, CadWndView(e.JanelaAtual))) return false;
    if (!cad::qt::ImprimirDocumento(*doc, impressora)) {
        RelatarFalhaImpressao(impressora);
        return false;
    }
    return true;
}

void LerVerticesPolilinha(EstadoDesenho& e, CadHandle entidade, bool mostrar) {
    const int n = CadPlineGetNumVers(entidade);
    e.NumVertices = n;
    e.VertX.assign(static_cast<std::size_t>(n) + 1, 0.0);
    e.VertY.assign(static_cast<std::size_t>(n) + 1, 0.0);
    cad::Documento* doc = nullptr;
    cad::Motor::instancia().entidade(entidade, &doc);
    for (int i = 0; i < n; ++i) {
        double x = 0, y = 0, z = 0;
        CadPlineGetVer(entidade, i, x, y, z);
        e.VertX[i + 1] = x;
        e.VertY[i + 1] = y;
        if (mostrar && doc) {
            CadAddCircle(doc->handle, x, y, 0, 5);
            CadAddText2(doc->handle, std::to_string(i + 1), x, y, 0, 4, 5, 1, 0, 0);
        }
    }
    if (mostrar && doc) CadUpdate(doc->handle);
}

std::int32_t AreaDasExtensoes(CadHandle dwg) {
    if (!Existe(dwg)) return 0;
    CadUpdate(dwg);
    CadRegen(dwg);
    // Each edge to the nearest whole unit, halves to the even one.
    auto inteiro = [](double v) { return std::isfinite(v) ? std::nearbyint(v) : 0.0; };
    const double esq = inteiro(CadGetExtentLeft(dwg)), dir = inteiro(CadGetExtentRight(dwg));
    const double topo = inteiro(CadGetExtentTop(dwg)), baixo = inteiro(CadGetExtentBottom(dwg));
    const double area = (dir - esq) * (topo - baixo);
    if (!(std::fabs(area) <= std::numeric_limits<std::int32_t>::max())) return 0;
    return static_cast<std::int32_t>(area);
}

void AlternarMarcaCruz(EstadoDesenho& e, CadHandle dwg) {
    // A handle that no longer names a line (the section was redrawn) counts as no cross.
    if (e.LinhasCruz[1] > 0 && CadEntityGetType(e.LinhasCruz[1]) != 0) {
        CadEntityErase(e.LinhasCruz[0], 1);
        CadEntityErase(e.LinhasCruz[1], 1);
        e.LinhasCruz[0] = e.LinhasCruz[1] = 0;
        return;
    }
    const double u = e.UnidadeDesenho;
    const CadHandle h = CadAddLine(dwg, e.CentroX - u, e.CentroY, 0, e.CentroX + u, e.CentroY, 0);
    const CadHandle v = CadAddLine(dwg, e.CentroX, e.CentroY - u, 0, e.CentroX, e.CentroY + u, 0);
    CadEntityPutColor(h, 242);
    CadEntityPutColor(v, 242);
    e.LinhasCruz[0] = v;
    e.LinhasCruz[1] = h;
}

bool RasterizarJanela(CadHandle dwg, bool pequena) {
    if (!Existe(dwg)) return false;
    const double esq = CadGetWinLeft(dwg), dir = CadGetWinRight(dwg);
    const double topo = CadGetWinTop(dwg), baixo = CadGetWinBottom(dwg);
    const QString arquivo =
        Caminho(Pasta::Imagens, pequena ? QStringLiteral("secao_pequena.bmp") : QStringLiteral("secao_grande.bmp"));
    QDir().mkpath(Caminho(Pasta::Imagens));
    return CadRasterize(dwg, arquivo.toStdString(), esq, baixo, dir, topo, 200 / (dir - esq)) == 1;
}

}  // namespace trelvanto
