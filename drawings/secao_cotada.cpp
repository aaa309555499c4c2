#include "drawings/secao_cotada.h"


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

void Cotas(const Cotador& c, std::int16_t tipo, const DimensoesSecao& d, const ContornoSecao& k, double u) {
    const double b1 = d.b1, b2 = d.b2, b3 = d.b3, b4 = d.b4, b5 = d.b5;
    const double h1 = d.h1, h2 = d.h2, h3 = d.h3, h4 = d.h4, h5 = d.h5;
    const double W = k.LarguraContorno;
    switch (tipo) {
    case 0:
        c(H, 0, 0, b1, 0, b1, -2 * u);
        c(V, b1, 0, b1, h1, b1 + 2 * u, h1);
        break;
    case 1:
        c(H, 0, 0, b1, 0, b1, -2 * u);
        c(V, b1, 0, b1, h1, b1 + 2 * u, h1);
        c(H, 0, h1, b2, h1, b1, h1 + 2 * u);
        c(H, b1 - b2, h1, b1, h1, b1, h1 + 2 * u);
        c(V, 0, h1, 0, h1 - h3, -2 * u, h1);
        c(V, 0, h2, 0, 0, -2 * u, h2);
        break;
    case 2: {
        const double B = 2 * b1 + b2, Ht = h1 + h2 + h3;
        const bool pernas = h1 != 0 || h3 != 0;
        if (pernas) {
            c(H, 0, 0, b1, 0, b1, -2 * u);
            c(H, b1, 0, b1 + b2, 0, b1 + b2, -2 * u);
        }
        c(H, pernas ? b1 + b2 : 0, 0, B, 0, B, -2 * u);
        if (h1 != 0) c(V, B, 0, B, h1, B + 2 * u, h1);
        c(V, B, h1, B, h1 + h2, B + 2 * u, h1 + h2);
        if (h3 != 0) c(V, B, h1 + h2, B, Ht, B + 2 * u, Ht);
        break;
    }
    case 3: {
        if (h1 == 0 && h3 == 0) {
            c(H, 0, 0, b2, 0, b2, -2 * u);
            c(V, b2, 0, b2, h2, b2 + 2 * u, 0);
        } else if (h1 == 0) {
            const double T = h2 + h3, R = b4 + b2 + b5;
            if (b4 != 0) c(H, 0, T, b4, T, b2, T + 2 * u);
            c(H, b4, T, b4 + b2, T, b2, T + 2 * u);
            if (b5 != 0) c(H, b4 + b2, T, R, T, R, T + 2 * u);
            c(V, b4 + b2, 0, R, h2, R + 2 * u, h2);
            c(V, R, h2, R, T, R + 2 * u, T);
        } else if (h3 == 0) {
            const double R = b1 + b2 + b3;
            if (b1 != 0) c(H, 0, 0, b1, 0, b1, -2 * u);
            c(H, b1, 0, b1 + b2, 0, b1 + b2, -2 * u);
            if (b3 != 0) c(H, b1 + b2, 0, R, 0, R, -2 * u);
            c(V, R, 0, R, h1, R + 2 * u, h1);
            c(V, R, h1, b1 + b2, h1 + h2, R + 2 * u, h1 + h2);
        } else {
            const double Ht = h1 + h2 + h3;
            const double e = b1 > b4 ? b1 : b4;
            const double r = b3 > b5 ? e + b2 + b3 : e + b2 + b5;
            const double f = b3 > b5 ? e + b2 + b3 : e + b2 + b5;
            if (b1 != 0) c(H, e - b1, 0, e, 0, e, -2 * u);
            c(H, e, 0, e + b2, 0, e + b2, -2 * u);
            if (b3 != 0) c(H, e + b2, 0, e + b2 + b3, 0, e + b2 + b3, -2 * u);
            c(V, e + b2 + b3, 0, e + b2 + b3, h1, r + 2 * u, h1);
            c(V, f, h1, f, h1 + h2, r + 2 * u, h1 + h2);
            c(V, e + b2 + b5, h1 + h2, e + b2 + b5, Ht, r + 2 * u, h1 + h2);
            if (b4 != 0) c(H, e - b4, Ht, e, Ht, e, Ht + 2 * u);
            if (b5 != 0) c(H, e + b2, Ht, e + b2 + b5, Ht, e + b2 + b5, Ht + 2 * u);
        }
        break;
    }
    case 4: {
        const double m = b2 <= b1 ? b1 : b2;
        c(H, (W - b1) / 2, 0, (W + b1) / 2, 0, (W + b1) / 2, -2 * u);
        if (b2 != b3) c(H, (W - b2) / 2, h1, (W + b2) / 2, h1, (W + b2) / 2, h1 - 1.5 * u);
        c(H, (W - b3) / 2, h1 + h2, (W + b3) / 2, h1 + h2, (W + b3) / 2, h1 + h2 + 2 * u);
        c(V, (W + b1) / 2, 0, (W + m) / 2, h1, W + 2 * u, h1);
        c(V, (W + m) / 2, h1, (W + b3) / 2, h1 + h2, W + 2 * u, h1 + h2);
        break;
    }
    case 5: {
        const double Ht = h1 + h2 + h3;
        c(H, (W - b1) / 2, 0, (W + b1) / 2, 0, (W + b1) / 2, -2 * u);
        if (b2 != b1) c(H, (W - b2) / 2, h1, (W + b2) / 2, h1, (W + b2) / 2, h1 + 1.5 * u);
        c(H, (W - b3) / 2, Ht, (W + b3) / 2, Ht, (W + b3) / 2, Ht + 2 * u);
        c(V, (W + b1) / 2, 0, h2 != 0 ? (W + b2) / 2 : (W + b3) / 2, h1, W + 2 * u, h1);
        if (h2 != 0) c(V, (W + b2) / 2, h1, (W + b3) / 2, h1 + h2, W + 2 * u, h1);
        c(V, (W + b3) / 2, h1 + h2, (W + b3) / 2, Ht, W + 2 * u, h1);
        break;
    }
    case 6: {
        const double k6 = h1 + h2 + h3, Ht = 2 * h1 + 2 * h2 + h3;
        const double x6 = h2 != 0 ? (W + b2) / 2 : (W + b1) / 2;
        c(H, (W - b1) / 2, 0, (W + b1) / 2, 0, (W + b1) / 2, -2 * u);
        if (b2 != b1) c(H, (W - b2) / 2, k6, (W + b2) / 2, k6, (W + b2) / 2, k6 + 1.5 * u);
        c(V, (W + b1) / 2, 0, (W + b1) / 2, h1, W + 2 * u, h1);
        if (h2 != 0) c(V, (W + b1) / 2, h1, (W + b2) / 2, h1 + h2, W + 2 * u, h1);
        if (h2 != 0) c(V, (W + b2) / 2, k6, (W + b1) / 2, k6 + h2, W + 2 * u, h1);
        c(V, x6, h1 + h2, x6, k6, W + 2 * u, k6);
        c(V, (W + b1) / 2, k6 + h2, (W + b1) / 2, Ht, W + 2 * u, k6 + h2);
        break;
    }
    case 7: {
        const double k7 = h1 + h2 + h3, Ht = k7 + h4 + h5;
        const double xa = h2 != 0 ? (W + b2) / 2 : (W + b1) / 2;
        const double xb = h4 != 0 ? (W + b2) / 2 : (W + b3) / 2;
        c(H, (W - b1) / 2, 0, (W + b1) / 2, 0, (W + b1) / 2, -2 * u);
        if (b2 != b1) c(H, (W - b2) / 2, k7, (W + b2) / 2, k7, (W + b2) / 2, k7 + 1.5 * u);
        if (b2 != b1 || b3 != b1) c(H, (W - b3) / 2, Ht, (W + b3) / 2, Ht, (W + b3) / 2, Ht + 2 * u);
        c(V, (W + b1) / 2, 0, (W + b1) / 2, h1, W + 2 * u, h1);
        if (h2 != 0) c(V, (W + b1) / 2, h1, (W + b2) / 2, h1 + h2, W + 2 * u, h1);
        if (h4 != 0) c(V, (W + b2) / 2, k7, (W + b3) / 2, k7 + h4, W + 2 * u, k7);
        c(V, xa, h1 + h2, xb, k7, W + 2 * u, k7);
        c(V, (W + b3) / 2, k7 + h4, (W + b3) / 2, Ht, W + 2 * u, k7 + h4);
        (void)h5;
        break;
    }
    case 8:
        if (b1 != 0) c(H, (W - b1) / 2, 0, (W + b1) / 2, 0, (W + b1) / 2, -2 * u);
        c(V, (W + b1) / 2, 0, (W + b2) / 2, h1, W + 2 * u, h1);
        if (b2 != 0 && b2 != b1) c(H, (W - b2) / 2, h1, (W + b2) / 2, h1, (W + b2) / 2, h1 + 2 * u);
        break;
    case 9: {
        const double A = k.AlturaContorno, Bi = k.LarguraInternaBase, Bt = k.LarguraInternaTopo;
        if (b1 != 0) c(H, (W - b1) / 2, 0, (W + b1) / 2, 0, (W + b1) / 2, -2 * u);
        if (b2 != 0) c(H, (W - b3) / 2 - b2, A, (W - b3) / 2, A, (W - b3) / 2, A + 2 * u);
        if (b2 != 0) c(H, (W + b3) / 2 + b2, A, (W + b3) / 2, A, (W + b3) / 2, A + 2 * u);
        if (b3 != 0) c(H, (W - b3) / 2, A, (W + b3) / 2, A, (W + b3) / 2, A + 2 * u);
        if (Bi != 0 && Bi != b3) c(H, (W - Bi) / 2, h1, (W + Bi) / 2, h1, (W + Bi) / 2, h1 - 1.5 * u);
        if (h1 != 0) c(V, (W + b1) / 2, 0, (W + Bi) / 2 + b2, h1, W + 2 * u, h1);
        if (h2 != 0) c(V, (W + Bi) / 2 + b2, h1, (W + Bt) / 2 + b2, h1 + h2, W + 2 * u, h1 + h2);
        if (h3 != 0) c(V, (W + Bt) / 2 + b2, h1 + h2, (W + b3) / 2 + b2, A, W + 2 * u, A);
        break;
    }
    case 10: {
        const double Ht = h1 + h2, Bi = k.LarguraInternaBase;
        if (b3 != 0) c(H, (W - b3) / 2, Ht, (W + b3) / 2, Ht, W, Ht + 2 * u);
        if (b1 != 0) c(H, (W - 2 * b1 - b2) / 2, 0, (W - b2) / 2, 0, W, -2 * u);
        if (b1 != 0) c(H, (W + 2 * b1 + b2) / 2, 0, (W + b2) / 2, 0, W, -2 * u);
        if (b2 != 0) c(H, (W - b2) / 2, 0, (W + b2) / 2, 0, W, -2 * u);
        if (h1 != 0) c(V, (W + 2 * b1 + b2) / 2, 0, (W + 2 * b1 + Bi) / 2, h1, W + 2 * u, h1);
        if (h2 != 0) c(V, (W + 2 * b1 + Bi) / 2, h1, (W + b3) / 2, Ht, W + 2 * u, Ht);
        break;
    }
    case 11:
        c(H, 0, b1 / 2, b1, b1 / 2, b1 / 2, -2 * u);
        if (b2 != 0) c(H, (b1 - b2) / 2, b1 / 2, (b1 + b2) / 2, b1 / 2, (b1 + b2) / 2, b2 / 2 - 1.5 * u);
        break;
    default:
        break;
    }
}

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
        Cotas(Cotador{dwg, e}, tipo, confirmada, s.Contorno, e.UnidadeDesenho);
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
