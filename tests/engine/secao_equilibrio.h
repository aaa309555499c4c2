#pragma once
// An equilibrium check of a designed section, written here from NBR 6118 17.2.2 and
// independent of the engine: the strain pivots of the domains, the rectangular block of
// 0.85·fcd (times `fatorBloco`) down to 0.8·x (the whole section once x > 1.25·h), and
// elastic-perfectly plastic steel. The section is given as rectangles in its own frame (y up
// from the bottom face) or as a circle; units kN and cm; compression positive; a moment is
// positive when it compresses the top face, taken about the section's centroid.
#include <algorithm>
#include <cmath>
#include <vector>

namespace equilibrio {

struct Retangulo {
    double largura, yInferior, ySuperior;
};

struct Barras {
    double y;       // height above the bottom face, cm
    double fracao;  // share of the total steel area
};

struct Secao {
    std::vector<Retangulo> partes;  // empty for a circle
    double diametro = 0;            // circle (solid), cm
    double altura = 0;
    double fatorBloco = 1.0;        // 0.9 where the width shrinks toward the compressed edge
    // Area and first moment (about y = 0) of the part between y0 and y1.
    void Parte(double y0, double y1, double& area, double& momento) const {
        area = momento = 0;
        if (y1 <= y0) return;
        if (partes.empty()) {
            // Circle: integrate the chord width 2·√(r² − (y − r)²) exactly.
            const double r = diametro / 2;
            auto F = [r](double y) {  // ∫ width dy from 0 to y, and ∫ width·y dy
                const double u = std::clamp(y - r, -r, r);
                const double s = std::sqrt(std::max(0.0, r * r - u * u));
                const double a = u * s + r * r * std::asin(u / r);  // ∫_{-r}^{u} 2√(r²−t²) dt − const
                const double m = -2.0 / 3.0 * s * s * s;            // ∫ t·2√(r²−t²) dt
                return std::pair{a, m};
            };
            auto [a0, m0] = F(y0);
            auto [a1, m1] = F(y1);
            area = a1 - a0;
            momento = (m1 - m0) + r * area;  // shift t = y − r back to y
            return;
        }
        for (const Retangulo& p : partes) {
            const double lo = std::max(y0, p.yInferior), hi = std::min(y1, p.ySuperior);
            if (hi <= lo) continue;
            area += p.largura * (hi - lo);
            momento += p.largura * (hi - lo) * (hi + lo) / 2;
        }
    }
    double Area() const {
        double a, m;
        Parte(0, altura, a, m);
        return a;
    }
    double Centro() const {
        double a, m;
        Parte(0, altura, a, m);
        return m / a;
    }
};

struct Materiais {
    double fck = 25, fyk = 500, gamaC = 1.4, gamaS = 1.15, Es = 210000;  // MPa
};

// Strain (per mille, compression positive) at relative depth d below the compressed face for
// neutral-axis depth ξ (both over h), with the deepest bars at 1 − δ.
inline double Deformacao(double xi, double d, double delta) {
    const double xi23 = 3.5 / 13.5 * (1 - delta);
    if (xi > 1.0) return 2.0 * (xi - d) / (xi - 3.0 / 7.0);  // pivot C: 2 ‰ at 3h/7
    if (xi < xi23) return 10.0 * (xi - d) / ((1 - delta) - xi);  // pivot A: −10 ‰ at 1 − δ
    return 3.5 * (xi - d) / xi;                                  // pivot B: 3.5 ‰ at the face
}

struct Esforcos {
    double N = 0, M = 0;  // kN, kN·cm
};

// Resisting forces of the section at ξ (from the compressed face: the top one when
// `topoComprimido`) with the total steel `as` (cm²) spread over the bars as given.
inline Esforcos Resistentes(const Secao& s, const Materiais& m, double cobrimento, const std::vector<Barras>& barras,
                            double as, bool topoComprimido, double xi) {
    const double H = s.altura, delta = cobrimento / H;
    const double yG = s.Centro();
    const double sigmaC = s.fatorBloco * 0.85 * m.fck / 10 / m.gamaC;  // kN/cm²
    const double fyd = m.fyk / 10 / m.gamaS, Es = m.Es / 10;
    Esforcos e;
    double a = xi > 1.25 ? H : std::clamp(0.8 * xi * H, 0.0, H);
    if (a > 0) {
        double area, mom;
        if (topoComprimido) s.Parte(H - a, H, area, mom);
        else s.Parte(0, a, area, mom);
        e.N += sigmaC * area;
        e.M += sigmaC * (mom - area * yG);
    }
    for (const Barras& b : barras) {
        const double d = topoComprimido ? (H - b.y) / H : b.y / H;
        const double eps = Deformacao(xi, d, delta);
        const double sigma = std::clamp(Es * eps / 1000, -fyd, fyd);
        const double f = sigma * b.fracao * as;
        e.N += f;
        e.M += f * (b.y - yG);
    }
    return e;
}

// Bars of arrangement 2 of a rectangle-like outline: n layers evenly from the cover at the
// bottom to the cover at the top, `contagens` from the bottom layer up.
inline std::vector<Barras> CamadasDistribuidas(double H, double cobrimento, const std::vector<int>& contagens) {
    std::vector<Barras> b;
    int total = 0;
    for (int c : contagens) total += c;
    const std::size_t n = contagens.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (contagens[i] == 0) continue;
        const double y = n == 1 ? cobrimento : cobrimento + (H - 2 * cobrimento) * double(i) / double(n - 1);
        b.push_back({y, double(contagens[i]) / total});
    }
    return b;
}

}  // namespace equilibrio
