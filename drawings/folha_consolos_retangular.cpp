// A corbel of constant height (arrangements 0, 2, 4, 6, 8): outline and column cut short, the
// ties (N1), stitching bars (N2), the construction bar and the vertical bars (N3) with their
// marks, each kind of bar's shape with its segment lengths, then one label per role written
// and weighed at the end of the corbel with that corbel's own counts and lengths.
#include "drawings/folha_consolos_interno.h"
#include "engine/consolo_barras.h"
#include "foundation/idioma.h"

#include <algorithm>
#include <cmath>

namespace trelvanto::consolos {

namespace {

// One role's bars in the corbel being drawn: count, one bar's length, the label point (sheet).
struct Papel {
    std::int32_t Quantidade = 0;
    double Comprimento = 0;
    double X = 0, Y = 0;
    CadHandle Forma = 0;  // the drawn shape
};

// Writes one label per role and adds each role's steel, with this corbel's counts and lengths.
void RotulaBarrasConsolo(LadoConsolo& k, Papel (&p)[11]) {
    const Bitolas& b = k.s.e.bitolas;
    // A construction bar of the stitching bars' diameter is one of them: one label, one weight.
    if (b.Necessario == b.Costura) {
        p[CodigoCostura].Quantidade += p[CodigoNecessario].Quantidade;
        p[CodigoNecessario].Quantidade = 0;
    }
    struct Slot {
        std::int32_t codigo;
        double bitola;
        QString marca;
        double angulo;
    };
    // The tie is labelled by loop shape where its shapes are drawn; the marks after its own.
    const int n = k.DepoisDoTirante();
    const Slot lista[] = {{CodigoVertical, b.Vertical, QStringLiteral("N%1").arg(n + 1), 1.57079632679485},
                          {CodigoCostura, b.Costura, QStringLiteral("N%1").arg(n), 0},
                          {CodigoNecessario, b.Necessario, QStringLiteral("Constr."), 0}};
    for (const Slot& s : lista) {
        const Papel& q = p[s.codigo];
        if (q.Quantidade == 0) continue;
        k.Pesar(s.bitola, q.Quantidade, q.Comprimento);
        k.Rotulo(s.codigo, q.Quantidade, s.marca, s.bitola, q.Comprimento, q.X, q.Y, s.angulo, q.Forma);
    }
    for (Papel& q : p) q = Papel{};
}

}  // namespace

void DesenharConsoloRetangular(LadoConsolo& k) {
    const double c = k.c, h = k.h, r = k.r, w = k.w, p = k.p;
    const double dT = k.dT, dS = k.dS, dV = k.dV, dC = k.dC;
    Papel slot[11];
    // The tie's layers where the design placed them (d to their centroid, each layer's loops
    // side by side), and the stitching bars where it placed them, in their zone.
    const int nCamadas = static_cast<int>(k.camadas.size());
    auto yT = [&](int i) { return -k.camadas[static_cast<std::size_t>(i)]; };
    auto yS = [&](int i) { return -k.costuras[static_cast<std::size_t>(i - 1)]; };
    const QString marcaCostura = QStringLiteral("N%1").arg(k.DepoisDoTirante());
    const QString marcaVertical = QStringLiteral("N%1").arg(k.DepoisDoTirante() + 1);
    const double yC = r - h + dC / 2;
    // A construction bar of its own diameter has its own shape and label ("Constr."), and its
    // mark reads the same; one of the stitching bars' diameter is labelled and marked with them.
    const bool construcaoPropria = k.fC != k.fS;
    auto centro = [&](Papel& q, double xl, double xr, double yd, double yu) {
        q.X = k.X((xl + xr) / 2);
        q.Y = (yu + yd) / 2;
    };
    // A bar drawn in the elevation stands for `n` bars: a tie layer for its loops side by side.
    auto elevacao = [&](std::int32_t codigo, std::int32_t n = 1) {
        slot[codigo].Quantidade += n;
        k.ext.Barras[codigo] += n;
    };

    if (k.duplo) {
        // Ties and stitching bars run through the column to the corbel on its other face: shown
        // up to the column's middle, their shapes are loops open at that line.
        k.ext.BaseElevacao = -h - 10;
        for (int i = 0; i < nCamadas; ++i) {
            const CadHandle b = k.Barra({{c - r, yT(i)}, {-p / 2, yT(i)}}, 0, k.fT, CodigoTirante, 0, false);
            elevacao(CodigoTirante, k.lacos[static_cast<std::size_t>(i)]);
            MarcarCamadaTirante(k, i, b, yT(i));
        }
        for (int i = 1; i <= k.nS; ++i) {
            const CadHandle b = k.Barra({{c - r, yS(i)}, {-p / 2, yS(i)}}, 0, k.fS, CodigoCostura, 0, false);
            elevacao(CodigoCostura);
            k.Marca(marcaCostura, 6, yS(i) + dS / 2 + 0.64, 0, b, i > 1);
        }
        const CadHandle bc = k.Barra({{c - r, yC}, {-p / 2, yC}}, 0, k.fC, CodigoNecessario, 0, false);
        elevacao(CodigoNecessario);
        k.Marca(construcaoPropria ? QStringLiteral("Constr.") : marcaCostura, 5, yC + 0.8, 0, bc);

        // The ties in plan, each loop shape labelled and weighed there.
        double yd = PlantasTiranteDuplo(k, std::min(-h - 10 - r, k.TopoVistas() - dT / 2));
        double xl = -p / 2, xr = c - r - dS / 2, yu = yd - 2 * r;
        yd = yu - w + 2 * r + dS;
        CadHandle forma = k.Barra(LadoConsolo::Laco(xl, xr, yd, yu), 201, k.fS, CodigoCostura, k.Raio(CodigoCostura, k.fS), true);
        k.Cotar(forma);
        slot[CodigoCostura].Comprimento = CadPlineGetLength(forma) + 5;
        centro(slot[CodigoCostura], xl, xr, yd, yu);
        slot[CodigoCostura].Forma = forma;

        if (construcaoPropria) {
            xr = c - r - dC / 2, yu = yd - 2 * r, yd = yu - w + 2 * r + dC;
            forma = k.Barra(LadoConsolo::Laco(xl, xr, yd, yu), 201, k.fC, CodigoNecessario, k.Raio(CodigoNecessario, k.fC), true);
            k.Cotar(forma);
            slot[CodigoNecessario].Comprimento = CadPlineGetLength(forma) + 5;
            centro(slot[CodigoNecessario], xl, xr, yd, yu);
            slot[CodigoNecessario].Forma = forma;
        }
        k.MarcaCorte(-p / 2, 10, yd);

        k.Poli({{0, 10}, {0, 0}, {c, 0}, {c, -h}, {0, -h}, {0, -h - 10}}, 0, false);
        k.Linha(-p, 10, -p, -h - 10);
        k.Interrupcao(-p, 0, 10);
        k.Interrupcao(-p, 0, -h - 10);
    } else {
        // A single corbel: the ties bend down into the column by the anchorage length and the
        // stitching bars close around the column.
        const double ell = k.ancoragem;
        const double xa = -p + r + 1.25 + dT / 2;
        double L = 0;
        for (int i = 0; i < nCamadas; ++i) {
            const CadHandle t = k.Barra({{c - r, yT(i)}, {xa, yT(i)}, {xa, yT(i) - ell}}, 201, k.fT, CodigoTirante,
                                        5 * dT, false);
            L = CadPlineGetLength(t);
            elevacao(CodigoTirante, k.lacos[static_cast<std::size_t>(i)]);
            MarcarCamadaTirante(k, i, t, yT(i));
        }

        const double yB = std::min(yT(nCamadas - 1) - ell - 5, -(h + 5));
        k.Poli({{0, 10}, {0, 0}, {c, 0}, {c, -h}, {0, -h}, {0, yB}}, 0, false);
        k.FacePilar(yB);
        k.ext.BaseElevacao = yB;

        const double xs = -p + r - dS;
        for (int i = 1; i <= k.nS; ++i) {
            const CadHandle b = k.Barra({{c - r, yS(i)}, {xs, yS(i)}}, 0, k.fS, CodigoCostura, 0, false);
            elevacao(CodigoCostura);
            k.Marca(marcaCostura, 6, yS(i) + dS / 2 + 0.64, 0, b, i > 1);
        }
        const CadHandle bc = k.Barra({{c - r, yC}, {-p + r - dC, yC}}, 0, k.fC, CodigoNecessario, 0, false);
        elevacao(CodigoNecessario);
        k.Marca(construcaoPropria ? QStringLiteral("Constr.") : marcaCostura, 5, yC + 0.8, 0, bc);

        double xl = xs, xr = c - r, yu = std::min(yB - r, k.TopoVistas() - dS / 2), yd = yu - w + 2 * r + dS;
        CadHandle forma = k.BarraEstribo(xl, xr, yd, yu, k.fS, CodigoCostura);
        k.Cotar(forma);
        slot[CodigoCostura].Comprimento = CadPlineGetLength(forma);
        centro(slot[CodigoCostura], xl, xr, yd, yu);
        slot[CodigoCostura].Forma = forma;
        if (construcaoPropria) {
            xl = -p + r - dC, yu = yd - 1.6 * r, yd = yu - w + 2 * r + dC;
            forma = k.BarraEstribo(xl, xr, yd, yu, k.fC, CodigoNecessario);
            k.Cotar(forma);
            slot[CodigoNecessario].Comprimento = CadPlineGetLength(forma);
            centro(slot[CodigoNecessario], xl, xr, yd, yu);
            slot[CodigoNecessario].Forma = forma;
        }

        // The tie's loops in oblique view, under the other shapes, then its layers in plan.
        VistasTiranteSimples(k, xa, L, yd);
    }

    // Vertical bars, the last at the column face, and their stirrup as the corbel's section
    // beside the tip.
    const double x0 = c - (2 * dT + r + dV / 2);
    const double v = x0 / (k.nV - 1);
    for (int i = 0; i < k.nV; ++i) {
        const double x = x0 - i * v;
        const CadHandle b = k.Barra({{x, dV - r}, {x, r - h - dV}}, 0, k.fV, CodigoVertical, 0, false);
        elevacao(CodigoVertical);
        k.Marca(marcaVertical, x, dV - r + 0.64, 0, b, i > 0);
    }
    const double qv = r - dV / 2;
    double xl = c + qv, xr = c + w - qv;
    const double yu = -qv, yd = qv - h;
    CadHandle forma;
    if (k.direito) {
        // Shifted beside the right tip rather than mirrored: the hooks stay at the upper left.
        xl = k.l - c - w + qv;
        xr = xl + w - 2 * qv;
        forma = k.BarraEstribo(xl, xr, yd, yu, k.fV, CodigoVertical, true);
        slot[CodigoVertical].X = (xl + xr) / 2;
    } else {
        forma = k.BarraEstribo(xl, xr, yd, yu, k.fV, CodigoVertical);
        slot[CodigoVertical].X = (xl + xr) / 2;
    }
    k.Cotar(forma);
    slot[CodigoVertical].Comprimento = CadPlineGetLength(forma);
    slot[CodigoVertical].Forma = forma;
    slot[CodigoVertical].Y = (yu + yd) / 2;

    RotulaBarrasConsolo(k, slot);
}

}  // namespace trelvanto::consolos
