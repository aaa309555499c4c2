#include "drawings/secao_cotada.h"

#include "engine/catalogo_secoes.h"

#include <algorithm>
#include <cmath>

namespace trelvanto {

void EstiloCotas(CadHandle estilo, double u, int idEstiloTexto) {
    CadDimStylePutPrecision(estilo, -1, 2);
    CadDimStylePutZeroSup(estilo, 1, 1);
    CadDimStylePutArrow(estilo, 4, 5);
    CadDimStylePutArrow(estilo, 5, 5);
    CadDimStylePutArrowSize(estilo, u);
    CadDimStylePutColor(estilo, 1, 252);
    CadDimStylePutColor(estilo, 2, 252);
    CadDimStylePutColor(estilo, 3, 7);
    CadDimStylePutExtBeyond(estilo, u / 2);
    CadDimStylePutExtOffset(estilo, u / 2);
    CadDimStylePutTextHeight(estilo, u);
    CadDimStylePutTextPlace(estilo, 9);
    CadDimStylePutTextStyleID(estilo, idEstiloTexto);
}

namespace {

constexpr int H = 1;  // horizontal dimension
constexpr int V = 2;  // vertical dimension

struct Cotador {
    CadHandle dwg;
    EstadoDesenho& s;
    // The three points and the dimension follow one another with no other dimension between.
    void operator()(int tipo, double x0, double y0, double x1, double y1, double x2, double y2) const {
        CadAddDimPoint(0, x0, y0, 0);
        CadAddDimPoint(1, x1, y1, 0);
        CadAddDimPoint(2, x2, y2, 0);
        s.UltimaEntidade = CadAddDim(dwg, tipo);
    }
};

}  // namespace

void DesenharSecaoCotada(EstadoDesenho& e, CadHandle dwg, CadHandle janela, std::int16_t tipo,
                         const DimensoesSecao& confirmada, double cobrimento, double ferro1, SecaoCotada& s) {
    CadPurge(dwg, 0);
    PrepararDesenho(e, dwg, cobrimento, ferro1);
    CadSetCurDimStyleByName(dwg, "Secao");
    SelecionarCamada(1, dwg);
    e.EstiloCotaAtual = CadGetCurDimStyle(dwg);
    s.Hachura = 0;
    const bool desenhou = DesenhaContornoSecao(dwg, tipo, confirmada, s.Contorno);
    if (desenhou) {
        CadAddHatchPath(dwg, s.Contorno.ContornoExterno);
        if (s.Contorno.TemInterno) CadAddHatchPath(dwg, s.Contorno.ContornoInterno);
        e.UnidadeDesenho = std::sqrt(double(AreaDasExtensoes(dwg))) / 20.0;
        EstiloCotas(e.EstiloCotaAtual, e.UnidadeDesenho, e.IdEstiloTexto);
        const Cotador c{dwg, e};
        for (const CotaForma& k : CotasDaSecao(tipo, confirmada, e.UnidadeDesenho))
            c(k.Horizontal ? H : V, k.Inicio.x, k.Inicio.y, k.Fim.x, k.Fim.y, k.Linha.x, k.Linha.y);
    }
    const double escala = std::sqrt(double(AreaDasExtensoes(dwg))) / 4.0;
    SelecionarCamada(4, dwg);
    // A hatch with no boundary (a shape out of range) is left out.
    if (desenhou) e.UltimaEntidade = s.Hachura = CadAddHatch(dwg, ArquivoHachuras().toStdString(), "ANSI31", escala, 0);
    AlternarMarcaCruz(e, dwg);
    CadUpdate(dwg);
    if (janela) {
        CadWndRedraw(janela);
        CadExecute(dwg, janela, 102);
    }
}

}  // namespace trelvanto
