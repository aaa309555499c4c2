#include "drawings/secao_contorno.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace trelvanto {

namespace {
CadHandle Polilinha(CadHandle dwg, std::initializer_list<std::pair<double, double>> v) {
    // The vertex buffer is shared by every polyline: clear, vertices and the add follow one
    // another with no other drawing call between them.
    CadClearVertices();
    for (const auto& [x, y] : v) CadAddVertex(x, y, 0);
    return CadAddPolyline(dwg, 0, 1);
}
}  // namespace

bool DesenhaContornoSecao(CadHandle dwg, std::int16_t tipo, const DimensoesSecao& s, ContornoSecao& c) {
    const double b1 = s.b1, b2 = s.b2, b3 = s.b3, b4 = s.b4, b5 = s.b5;
    const double h1 = s.h1, h2 = s.h2, h3 = s.h3, h4 = s.h4, h5 = s.h5;
    switch (tipo) {
    case 0:
        c.ContornoExterno = CadAddRect(dwg, b1 / 2, h1 / 2, 0, b1, h1, 0);
        return true;
    case 1:
        c.ContornoExterno = CadAddRect(dwg, b1 / 2, h1 / 2, 0, b1, h1, 0);
        c.ContornoInterno = CadAddRect(dwg, b1 / 2, h2 + (h1 - h2 - h3) / 2, 0, b1 - 2 * b2, h1 - h2 - h3, 0);
        return true;
    case 2: {
        const double H = h1 + h2 + h3;
        c.ContornoExterno = Polilinha(dwg, {{0, 0}, {b1, 0}, {b1, h1}, {b1 + b2, h1}, {b1 + b2, 0}, {2 * b1 + b2, 0},
                                            {2 * b1 + b2, h1}, {2 * b1 + b2, h1 + h2}, {2 * b1 + b2, H}, {b1 + b2, H},
                                            {b1 + b2, h1 + h2}, {b1, h1 + h2}, {b1, H}, {0, H}, {0, h1 + h2}, {0, h1}});
        return true;
    }
    case 3: {
        if (h1 + h3 == 0) {
            c.ContornoExterno = Polilinha(dwg, {{0, 0}, {b2, 0}, {b2, h2}, {0, h2}});
        } else if (h1 == 0) {
            c.ContornoExterno = Polilinha(dwg, {{b4, 0}, {b4 + b2, 0}, {b4 + b2, h2}, {b4 + b2 + b5, h2},
                                                {b4 + b2 + b5, h2 + h3}, {b4 + b2, h2 + h3}, {b4, h2 + h3},
                                                {0, h2 + h3}, {0, h2}, {b4, h2}});
        } else if (h3 == 0) {
            c.ContornoExterno = Polilinha(dwg, {{0, 0}, {b1, 0}, {b1 + b2, 0}, {b1 + b2 + b3, 0}, {b1 + b2 + b3, h1},
                                                {b1 + b2, h1}, {b1 + b2, h1 + h2}, {b1, h1 + h2}, {b1, h1}, {0, h1}});
        } else {
            const double H = h1 + h2 + h3;
            if (b1 <= b4) {
                c.ContornoExterno = Polilinha(
                    dwg, {{b4 - b1, 0}, {b4, 0}, {b4 + b2, 0}, {b4 + b2 + b3, 0}, {b4 + b2 + b3, h1}, {b4 + b2, h1},
                          {b4 + b2, h1 + h2}, {b4 + b2 + b5, h1 + h2}, {b4 + b2 + b5, H}, {b4 + b2, H}, {b4, H},
                          {0, H}, {0, h1 + h2}, {b4, h1 + h2}, {b4, h1}, {b4 - b1, h1}});
            } else {
                c.ContornoExterno = Polilinha(
                    dwg, {{0, 0}, {b1, 0}, {b1 + b2, 0}, {b1 + b2 + b3, 0}, {b1 + b2 + b3, h1}, {b1 + b2, h1},
                          {b1 + b2, h1 + h2}, {b1 + b2 + b5, h1 + h2}, {b1 + b2 + b5, H}, {b1 + b2, H}, {b1, H},
                          {b1 - b4, H}, {b1 - b4, h1 + h2}, {b1, h1 + h2}, {b1, h1}, {0, h1}});
            }
        }
        return true;
    }
    case 4: {
        const double W = std::max({b1, b2, b3});
        c.LarguraContorno = W;
        c.ContornoExterno = Polilinha(dwg, {{(W - b1) / 2, 0}, {(W + b1) / 2, 0}, {(W + b1) / 2, h1}, {(W + b2) / 2, h1},
                                            {(W + b3) / 2, h1 + h2}, {(W - b3) / 2, h1 + h2}, {(W - b2) / 2, h1},
                                            {(W - b1) / 2, h1}});
        return true;
    }
    case 5: {
        const double W = std::max({b1, b2, b3});
        const double H = h1 + h2 + h3;
        c.LarguraContorno = W;
        c.ContornoExterno = Polilinha(dwg, {{(W - b1) / 2, 0}, {(W + b1) / 2, 0}, {(W + b2) / 2, h1},
                                            {(W + b3) / 2, h1 + h2}, {(W + b3) / 2, H}, {(W - b3) / 2, H},
                                            {(W - b3) / 2, h1 + h2}, {(W - b2) / 2, h1}});
        return true;
    }
    case 6: {
        const double W = std::max(b1, b2);
        const double H = 2 * h1 + 2 * h2 + h3;
        c.LarguraContorno = W;
        c.ContornoExterno = Polilinha(
            dwg, {{(W - b1) / 2, 0}, {(W + b1) / 2, 0}, {(W + b1) / 2, h1}, {(W + b2) / 2, h1 + h2},
                  {(W + b2) / 2, h1 + h2 + h3}, {(W + b1) / 2, h1 + 2 * h2 + h3}, {(W + b1) / 2, H}, {(W - b1) / 2, H},
                  {(W - b1) / 2, h1 + 2 * h2 + h3}, {(W - b2) / 2, h1 + h2 + h3}, {(W - b2) / 2, h1 + h2},
                  {(W - b1) / 2, h1}});
        return true;
    }
    case 7: {
        const double W = std::max({b1, b2, b3});
        const double k = h1 + h2 + h3;
        const double H = k + h4 + h5;
        c.LarguraContorno = W;
        c.ContornoExterno = Polilinha(dwg, {{(W - b1) / 2, 0}, {(W + b1) / 2, 0}, {(W + b1) / 2, h1},
                                            {(W + b2) / 2, h1 + h2}, {(W + b2) / 2, k}, {(W + b3) / 2, k + h4},
                                            {(W + b3) / 2, H}, {(W - b3) / 2, H}, {(W - b3) / 2, k + h4},
                                            {(W - b2) / 2, k}, {(W - b2) / 2, h1 + h2}, {(W - b1) / 2, h1}});
        return true;
    }
    case 8: {
        const double W = std::max(b1, b2);
        c.LarguraContorno = W;
        c.ContornoExterno = Polilinha(dwg, {{(W - b1) / 2, 0}, {(W + b1) / 2, 0}, {(W + b2) / 2, h1}, {(W - b2) / 2, h1}});
        return true;
    }
    case 9: {
        // The auxiliary widths divide by these heights: such a trough is not drawn.
        if (h2 + h3 == 0 || h1 + h2 + h3 == 0) return false;
        const double W = std::max(b1, 2 * b2 + b3);
        const double A = h1 + h2 + h3;
        const double Bi = (2 * b2 + b3 - b1) * (h1 / A) + (b1 - 2 * b2);
        const double Bt = Bi + (h2 / (h2 + h3)) * (b3 - Bi);
        c.LarguraContorno = W;
        c.AlturaContorno = A;
        c.LarguraInternaBase = Bi;
        c.LarguraInternaTopo = Bt;
        c.ContornoExterno = Polilinha(dwg, {{(W - b1) / 2, 0}, {(W + b1) / 2, 0}, {(W + Bt) / 2 + b2, h1 + h2},
                                            {(W + Bt) / 2, h1 + h2}, {(W + Bi) / 2, h1}, {(W - Bi) / 2, h1},
                                            {(W - b3) / 2, A}, {(W - b3) / 2 - b2, A}});
        return true;
    }
    case 10: {
        if (h1 + h2 == 0) return false;
        const double W = std::max(2 * b1 + b2, b3);
        const double H = h1 + h2;
        const double Bi = b2 - (2 * b1 + b2 - b3) * h1 / (h1 + h2);
        c.LarguraContorno = W;
        c.LarguraInternaBase = Bi;
        c.ContornoExterno = Polilinha(dwg, {{(W - 2 * b1 - b2) / 2, 0}, {(W - b2) / 2, 0}, {(W - Bi) / 2, h1},
                                            {(W + Bi) / 2, h1}, {(W + b2) / 2, 0}, {(W + 2 * b1 + b2) / 2, 0},
                                            {(W + 2 * b1 + Bi) / 2, h1}, {(W + b3) / 2, H}, {(W - b3) / 2, H},
                                            {(W - 2 * b1 - Bi) / 2, h1}});
        return true;
    }
    case 11:
        c.ContornoExterno = CadAddCircle(dwg, b1 / 2, b1 / 2, 0, b1 / 2);
        if (b2 != 0) c.ContornoInterno = CadAddCircle(dwg, b1 / 2, b1 / 2, 0, b2 / 2);
        return true;
    default:
        return false;
    }
}

}  // namespace trelvanto
