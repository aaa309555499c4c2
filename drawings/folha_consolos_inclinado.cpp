// A corbel with a sloped underside (arrangements 1, 3, 5, 7, 9): the construction bar along the
// tip and the underside, the ties, the stitching bars (those above the slope share the mark N2,
// each one beside the slope ends at the cover line and gets a mark of its own), the vertical
// bars down to the cover line, every shape with its label, and the dimensioned side view of the
// construction bar. Every bar is weighed here, with this corbel's own lengths.
#include "drawings/folha_consolos_interno.h"
#include "engine/consolo_barras.h"
#include "drawings/secao_cotada.h"
#include "foundation/idioma.h"
#include "foundation/numeros.h"

#include <algorithm>
#include <cmath>

namespace trelvanto::consolos {

namespace {

QString MarcaN(int m) { return QStringLiteral("N%1").arg(m); }

}  // namespace

void DesenharConsoloInclinado(LadoConsolo& k) {
    TracadoConsolos& s = k.s;
    const Bitolas& b = s.e.bitolas;
    const double c = k.c, h = k.h, e = k.e, r = k.r, w = k.w, p = k.p;
    const double dT = k.dT, dS = k.dS, dV = k.dV, dC = k.dC;
    const double theta = std::atan2(e, c);
    const double tg = std::tan(theta);
    // Half a bar's thickness measured along a horizontal bar up to the sloped cover line.
    auto folgaInclinada = [&](double d) { return tg != 0 ? d / (2 * tg) : 0.0; };
    // The tie's layers where the design placed them (d to their centroid, each layer's loops
    // side by side), and the stitching bars where it placed them, in their zone.
    const int nCamadas = static_cast<int>(k.camadas.size());
    auto yT = [&](int i) { return -k.camadas[static_cast<std::size_t>(i)]; };
    // Past the last stitching bar: the construction bar along the underside at the column face.
    auto yS = [&](int i) {
        return i <= k.nS ? -k.costuras[static_cast<std::size_t>(i - 1)] : -(e + h - r - dS / 2);
    };
    auto centroX = [&](double xl, double xr) { return k.X((xl + xr) / 2); };

    // 1. The construction bar along the tip and the underside, one at each face of the corbel.
    // Its end along the top 5 cm long, or as long as its bend down the tip on its mandrel asks.
    const double o = dC / 2 + r, q = (dC / 2) / std::cos(theta);
    const double perna = PernaGancho(CodigoNecessario, k.fC, k.fyk, 3.14159265358979323846 / 2);
    const Ponto2 V1{c - perna - o - dT, -o}, V2{c - o - dT, -o};
    Ponto2 V3 = k.I(V2.x, -o, V2.x, -o - 1);
    V3.y += q;
    Ponto2 V4 = k.I(-o, -1, -o, -2);
    V4.y += q;
    const CadHandle construcao = k.Barra({V1, V2, V3, V4}, 201, k.fC, CodigoNecessario, k.Raio(CodigoNecessario, k.fC), false);
    ++k.ext.Barras[CodigoNecessario];
    k.Pesar(b.Necessario, 2, CadPlineGetLength(construcao));
    const CadHandle copia = CadEntityCopy(construcao);
    const Ponto2 pc = k.I(c / 2, 0, c / 2, -1);
    {
        // Along the bar's sloped piece, under it.
        double x3 = 0, y3 = 0, z3 = 0, x4 = 0, y4 = 0, z4 = 0;
        CadPlineGetVer(construcao, 2, x3, y3, z3);
        CadPlineGetVer(construcao, 3, x4, y4, z4);
        const CadHandle m = k.Marca(TextoMensagem(1357), pc.x, pc.y - 0.8, theta);
        s.arranjo.Movel(m, LugaresJuntoABarra(m, {x3, y3}, {x4, y4}, k.dC));
    }

    // The marks after the tie's loop shapes: the stitching above the slope first.
    const int depoisTirante = k.DepoisDoTirante();
    int m = depoisTirante - 1, g = 0;
    double yL = 0;
    double yB = 0;
    const double xa = -p + r + 1.25 + dT / 2;  // single corbel: the ties' leg in the column
    double pernaTirante = 0;                   // single corbel: a tie's leg in the elevation
    bool vistaLateral = false;

    if (k.duplo) {
        k.Poli({{-p, 10}, {-p, -h - e - 10}}, 0, false);
        k.Poli({{0, 10}, {0, 0}, {c, 0}, {c, -h}, {0, -h - e}, {0, -h - e - 10}}, 0, false);
        k.ext.BaseElevacao = -h - e - 10;
        k.Interrupcao(-p, 0, 10);
        k.Interrupcao(-p, 0, -h - e - 10);
        for (int i = 0; i < nCamadas; ++i) {
            const CadHandle b = k.Barra({{c - r, yT(i)}, {-p / 2, yT(i)}}, 0, k.fT, CodigoTirante, 0, false);
            k.ext.Barras[CodigoTirante] += k.lacos[static_cast<std::size_t>(i)];
            MarcarCamadaTirante(k, i, b, yT(i));
        }
        // The ties in plan, each loop shape labelled and weighed there.
        yL = PlantasTiranteDuplo(k, std::min(-h - e - 12, k.TopoVistas() - dT / 2));
    } else {
        const double ell = k.ancoragem;
        for (int i = 0; i < nCamadas; ++i) {
            const CadHandle t = k.Barra({{c - r, yT(i)}, {xa, yT(i)}, {xa, yT(i) - ell}}, 201, k.fT, CodigoTirante,
                                        5 * dT, false);
            pernaTirante = CadPlineGetLength(t);
            k.ext.Barras[CodigoTirante] += k.lacos[static_cast<std::size_t>(i)];
            MarcarCamadaTirante(k, i, t, yT(i));
        }
        yB = std::min(yT(nCamadas - 1) - ell - 5, -(h + e + 5));
        k.Poli({{0, 10}, {0, 0}, {c, 0}, {c, -h}, {0, -h - e}, {0, yB}}, 0, false);
        k.FacePilar(yB);
        k.ext.BaseElevacao = yB;
        // The first shape 5 under the elevation (its bar's face clear of the break line).
        yL = std::min(yB, k.TopoVistas() + 5 - std::max(dS, dC) / 2);
    }

    // The shape of the g stitching bars above the slope, labelled and weighed as a group.
    auto grupo = [&] {
        const double yu = yL - 5, yd = yu - w + 2 * r + dS;
        double xl, xr;
        CadHandle forma;
        if (k.duplo) {
            xl = -p / 2, xr = c - r - dS / 2;
            // Mirrored with the left's vertex order: its lengths stand on the other side.
            forma = k.Barra(LadoConsolo::Laco(xl, xr, yd, yu), 201, k.fS, CodigoCostura, k.Raio(CodigoCostura, k.fS), false);
        } else {
            xl = -p + r - dS / 2, xr = c - r - dS / 2;
            forma = k.BarraEstribo(xl, xr, yd, yu, k.fS, CodigoCostura);
        }
        k.Cotar(forma);
        const double L = CadPlineGetLength(forma) + (k.duplo ? 5 : 0);
        k.Pesar(b.Costura, g, L);
        k.Rotulo(CodigoCostura, g, MarcaN(depoisTirante), b.Costura, L, centroX(xl, xr), (yu + yd) / 2, 0, forma);
        yL = yd;
        g = 0;
    };

    for (int i = 1; i <= k.nS + 1; ++i) {
        const double y = yS(i);
        if (y >= -h) {
            const double x1 = k.duplo ? -p / 2 : -p + r - dS;
            const CadHandle b = k.Barra({{x1, y}, {c - r, y}}, 0, k.fS, CodigoCostura, 0, false);
            ++k.ext.Barras[CodigoCostura];
            k.Marca(MarcaN(depoisTirante), 6, y + dS / 2 + 0.64, 0, b, g > 0);
            ++g;
            continue;
        }
        ++m;
        if (g > 0) {
            ++m;
            grupo();
        }
        const bool ultima = i == k.nS + 1;
        const double d = ultima ? dC : dS;
        const double bitola = ultima ? k.fC : k.fS;
        const std::int32_t codigo = ultima ? CodigoNecessario : CodigoCostura;
        const double xs = k.duplo ? -p / 2 : -p + r - d;
        const Ponto2 P = k.I(xs, y, xs + 1, y);
        const double xE = P.x + folgaInclinada(d) + d;
        const CadHandle barra = k.Barra({{xs, y}, {xE, P.y}}, 0, bitola, codigo, 0, false);
        ++k.ext.Barras[codigo];
        k.Marca(MarcaN(m), -5, y + d / 2 + 0.64, 0, barra);

        const double yu = yL - 5, yd = yu - w + 2 * r + d;
        const double xl = k.duplo ? -p / 2 : -p + r - d / 2, xr = xE;
        const std::int32_t codigoForma = bitola == b.Costura ? CodigoCostura : CodigoNecessario;
        const CadHandle forma = k.duplo
            ? k.Barra(LadoConsolo::Laco(xl, xr, yd, yu), 201, bitola, codigoForma, k.Raio(codigoForma, bitola), true)
            : k.BarraEstribo(xl, xr, yd, yu, bitola, codigoForma);
        k.Cotar(forma);
        const double L = CadPlineGetLength(forma) + (k.duplo ? 5 : 0);
        k.Pesar(bitola, 1, L);
        k.Rotulo(codigoForma, 1, MarcaN(m), bitola, L, centroX(xl, xr), (yu + yd) / 2, 0, forma);
        yL = yd;
        if (k.duplo) k.MarcaCorte(-p / 2, 10, yL);

        if (ultima) {
            // The construction bar again, with five dimensions: moved down under its U-bar's
            // shape (the room of that shape's lengths and of its own top dimension between them),
            // and away from the middle, its dimensions clear of the vertical stirrups' shapes
            // there. Beside the U-bar it ran through that shape.
            vistaLateral = true;
            CadEntityMove(copia, k.A(-5), yd - 6 + o, 0);
            const double Lc = CadPlineGetLength(copia);
            LerVerticesPolilinha(s.estado, copia, false);
            const auto& VX = s.estado.VertX;
            const auto& VY = s.estado.VertY;
            CadSetCurDimStyleByName(s.dwg, "Secao");
            const CadHandle estilo = CadGetCurDimStyle(s.dwg);
            // This sheet's own unit: the shared one sizes the section drawing's cross.
            s.f.UnidadeDesenho = std::sqrt(static_cast<double>(AreaDasExtensoes(s.dwg))) / 100;
            // The dimensions read like the sheet's other lengths: the text height of the sheet
            // (0.8) and one decimal at most.
            EstiloCotas(estilo, 0.8, s.estado.IdEstiloTexto);
            CadDimStylePutPrecision(estilo, -1, 1);
            CadDimStylePutTextPlace(estilo, 5);
            // One decimal separator on the sheet: the labels' own.
            CadDimStylePutDecSep(estilo, SeparadorDecimal(s.e.local).toLatin1());
            if (s.estado.NumVertices >= 4) {
                const double dx = k.direito ? -1.5 : 1.5;
                // Each dimension line 1.5 off the bar; where its text would lie on the bar, another
                // dimension or a label, further out, then on the bar's other side.
                struct Cota {
                    int tipo, a, b;
                    double x2, y2, dx2, dy2;  // point 2 and its offset from the bar
                };
                const Cota cotas[] = {{1, 1, 2, VX[2], VY[1], 0, 1.5},
                                      {2, 2, 3, VX[3], VY[3], dx, 0},
                                      {2, 3, 4, VX[3], VY[3], dx, 0},
                                      {3, 3, 4, VX[4], VY[4], 0, -1.5},
                                      {1, 3, 4, VX[4], VY[4], 0, -1.5}};
                for (const Cota& ct : cotas) {
                    std::vector<cad::Ponto> linhas;
                    for (const double f : {1.0, 2.0, 3.0, -1.0, -2.0, -3.0})
                        linhas.push_back({ct.x2 + f * ct.dx2, ct.y2 + f * ct.dy2});
                    s.estado.UltimaEntidade =
                        CotaLivre(s.dwg, ct.tipo, {VX[ct.a], VY[ct.a]}, {VX[ct.b], VY[ct.b]}, linhas);
                }
                k.Rotulo(CodigoNecessario, 2, TextoMensagem(1357), b.Necessario, Lc,
                         (VX[3] + VX[4]) / 2 - dx, (VY[3] + VY[4]) / 2 + 1.5, k.A(theta), copia);
            }
            if (!k.duplo) {
                CadUpdate(s.dwg);
                yB = CadEntityGetBottom(copia) - 7;  // its dimensions underneath
            }
        }
    }
    if (g > 0) {
        // Every level stands above the slope: the group still has its shape, label and weight,
        // and the vertical bars are marked after it.
        ++m;
        grupo();
        if (k.duplo) k.MarcaCorte(-p / 2, 10, yL);
    }
    if (!vistaLateral) {
        // No side view was drawn: nothing of it may hang in the air. The copy goes.
        CadEntityErase(copia, 0);
        if (!k.duplo) yB = std::min(yB, yL - 5);
    }

    // Vertical bars down to the cover line, each its own mark and a closed stirrup as shape.
    const double x0 = c - (dV / 2 + 2 * dT + r);
    const double v = x0 / (k.nV - 1);
    const double yV = dV - r;
    const double u = dV + (dV / 2) * tg;
    const double qv = r - dV / 2, xl = c + qv, xr = c + w - qv;
    yL = -qv + 5;
    for (int i = 0; i < k.nV; ++i) {
        ++m;
        const double x = x0 - i * v;
        const Ponto2 P = k.I(x, yV, x, yV - 2);
        const CadHandle barra = k.Barra({{x, yV}, {P.x, P.y - u}}, 0, k.fV, CodigoVertical, 0, false);
        ++k.ext.Barras[CodigoVertical];
        const double L = CadPlineGetLength(barra);
        k.Marca(MarcaN(m), x, yV + 0.64, 0, barra);
        const double yu = yL - 5, yd = yu - L;
        const CadHandle forma =
            k.BarraEstribo(xl, xr, yd, yu, k.fV, CodigoVertical);
        k.Cotar(forma);
        const double Lf = CadPlineGetLength(forma);
        k.Pesar(b.Vertical, 1, Lf);
        k.Rotulo(CodigoVertical, 1, MarcaN(m), b.Vertical, Lf, centroX(xl, xr), (yu + yd) / 2,
                 k.A(1.57079632679485), forma);
        yL = yd;
    }

    if (!k.duplo) {
        // The tie's loops in oblique view, under the moved construction bar, then its layers
        // in plan.
        VistasTiranteSimples(k, xa, pernaTirante, yB);
    }
}

}  // namespace trelvanto::consolos
