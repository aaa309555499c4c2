/*
 * Draws the longitudinal bars of a concrete section over its outline and hatches the concrete
 * around them. DesenharSecaoArmada draws the outline first, then an Armador places the bars by one
 * of three arrangements, and each circle is also added as a hatch path, so the single hatch at the
 * end must come after every bar. Heights come from relative depths measured from the top face, so
 * a shape's total height H has to be known before a layer can be placed. Within a layer, bars are
 * numbered from 1, and their relative positions are kept so that each new bar can be checked
 * against the one before it.
 */
#include "drawings/secao_armada.h"

#include "engine/regras.h"

#include <algorithm>
#include <cmath>

namespace trelvanto {

namespace {

// Relative position (0 to 1 across its leg) of bar k of a group of g bars in one leg or wall:
// the cover r at both sides, equal steps between, a single bar in the middle.
double PosicaoGrupo(int g, int k, double r) { return g == 1 ? 0.5 : r + (1 - 2 * r) * double(g - k) / double(g - 1); }

// A layer split between two legs or walls: the left one takes the larger half of an odd count,
// so that every bar of the layer is drawn (the layout counts them all).
int Esquerda(int n) { return (n + 1) / 2; }
// Takes what Esquerda leaves: 5 bars split 3 and 2, and 1 bar splits 1 and 0. This share is never
// the larger one, so a spacing check on the left group also covers the right group in a leg or
// wall of the same thickness.
int Direita(int n) { return n / 2; }

// The drawing of the bars of one section: the layer being drawn, the bar being placed and
// the relative positions across the layer are shared by the arrangements and the check.
class Armador {
public:
    // Keeps references to the state, the input and the result, so all three must outlive the
    // object. d_ refers to the section inside e, while c_ and diam_ are copies, and diam_ may be
    // changed during drawing.
    Armador(EstadoDesenho& estado, CadHandle dwg, const EntradaSecaoArmada& e, SecaoArmada& s)
        : estado_(estado), dwg_(dwg), e_(e), s_(s), d_(e.Secao), c_(e.Cobrimento), diam_(e.DiametroBarra) {}

    void ArmarDuasFaces();
    void ArmarPrimeiraUltima();
    void ArmarCamadas();

private:
    // Layers are numbered from 1, matching the index into the depth list. An index outside the
    // list gives depth 0, which Cota turns into the top face.
    double Prof(int i) const {
        const auto& p = e_.Barras.ProfundidadeCamada;
        return i >= 0 && i < int(p.size()) ? p[size_t(i)] : 0.0;
    }
    // Turns a depth from the top into a height from the bottom: a relative depth of 0.9 in a
    // section 50 cm high gives y = 5 cm.
    double Cota(int i, double H) const { return (1 - Prof(i)) * H; }

    // Adds the outline and the hole to the hatch boundary. The hole counts only when TemInterno is
    // set, since the inner handle alone may be left over from an earlier outline.
    void Contornos() {
        CadAddHatchPath(dwg_, s_.Contorno.ContornoExterno);
        if (s_.Contorno.TemInterno) CadAddHatchPath(dwg_, s_.Contorno.ContornoInterno);
    }

    // Every bar passes through here, which keeps three things in step: the last entity drawn, the
    // hatch boundary and the list of bar handles. A circle added elsewhere would be missing from
    // the hatch paths and from s_.Barras.
    void Barra(double x, double y, double diametro) {
        estado_.UltimaEntidade = CadAddCircle(dwg_, x, y, 0, diametro / 2);
        CadAddHatchPath(dwg_, estado_.UltimaEntidade);
        s_.Barras.push_back(estado_.UltimaEntidade);
    }
    void Barra(double x, double y) { Barra(x, y, diam_); }

    // Clears the positions of the previous layer and makes room for indices 1 to n, with slot 0
    // unused. Call it before writing pos_ for a layer. A negative count is treated as zero.
    void NovaCamada(int n) { pos_.assign(size_t(std::max(n, 0)) + 1, 0.0); }

    // Checks the bar at indiceBarra_ against the previous one, so pos_ must already hold both
    // positions. Positions fall as k grows, which makes the difference positive. The flag is only
    // ever raised here, so one tight pair marks the whole section.
    void VerificarEspacamento(double W) {
        if (s_.BarrasSobrepostas) return;
        const int k = indiceBarra_;
        if (k >= 2) {
            // With W = 30 and positions 0.9 and 0.7 the axes are 6 cm apart, and the layer is
            // flagged only if the checked diameter exceeds 6.
            const double d = W * (pos_[size_t(k - 1)] - pos_[size_t(k)]);
            if (d < diamVerificacao_) s_.BarrasSobrepostas = true;
        } else if (k == 1) {
            // The first bar has no neighbour, so the face itself is tested: a cover of 4 on both
            // sides needs 8 cm, and a face 7 cm wide is flagged.
            if (2 * c_ > W) s_.BarrasSobrepostas = true;
        }
    }

    // n bars across W from x0 at height y: bar 1 at the right cover, bar n at the left one.
    void Corrida(double x0, double W, int n, double y, double diametro) {
        // Done before the early returns, so that positions from the previous layer never remain in
        // pos_.
        NovaCamada(n);
        if (n <= 0) return;
        if (!(W > 0)) {
            // No face at this height: the bars cannot be placed.
            s_.BarrasSobrepostas = true;
            return;
        }
        // Works in fractions of W. For W = 30, c = 3 and n = 4, r is 0.1 and the bars fall at 27,
        // 19, 11 and 3 cm from x0, 8 cm apart. A single bar goes to the middle, which also avoids
        // dividing by n - 1 = 0.
        const double r = c_ / W;
        for (int k = 1; k <= n; ++k) {
            indiceBarra_ = k;
            pos_[size_t(k)] = n == 1 ? 0.5 : r + (1 - 2 * r) * double(n - k) / double(n - 1);
            Barra(x0 + W * pos_[size_t(k)], y, diametro);
            VerificarEspacamento(W);
        }
    }
    void Corrida(double x0, double W, int n, double y) { Corrida(x0, W, n, y, diam_); }
    void Centrada(double L, double W, int n, double y) { Corrida((L - W) / 2, W, n, y); }

    // Legs of shape 10 with n bars: pairs mirrored about the axis, each at the cover from its
    // leg's outer face.
    void PernasCalhaInvertida(double L, double Wy, int n, double y) {
        // b1 is the leg thickness and the divisor of the cover ratio, so a leg without thickness
        // is flagged instead of divided by. Wy is the overall width at height y, and half of L -
        // Wy is how far the left leg's outer face lies from x = 0.
        const double b1 = d_.b1;
        NovaCamada(n);
        if (!(b1 > 0)) {
            if (n > 0) s_.BarrasSobrepostas = true;
            return;
        }
        const double r = c_ / b1;
        const int nl = Esquerda(n), nr = Direita(n);
        for (int k = 1; k <= nl; ++k) {
            const double p = PosicaoGrupo(nl, k, r);
            Barra((L - Wy) / 2 + b1 * p, y);
            indiceBarra_ = k;
            pos_[size_t(k)] = p;
            VerificarEspacamento(b1);
            // The right bar is the left formula mirrored through L, using the right group's own
            // count. With 3 bars the left leg holds two at its covers and the right leg one at its
            // centre.
            if (k <= nr) Barra(L - ((L - Wy) / 2 + b1 * PosicaoGrupo(nr, k, r)), y);
        }
    }

    // The width of shape 4 or 5 at height y above the bottom face: the block and the
    // trapezoids of the outline, each where it is.
    double LarguraNaAltura(std::int16_t tipo, double y) const {
        const double b1 = d_.b1, b2 = d_.b2, b3 = d_.b3, h1 = d_.h1, h2 = d_.h2;
        // Shape 4 is measured down from the top of the trapezoid, hence h1 + h2 - y, while shape 5
        // is measured up from the base of the part that contains y. A height exactly on a boundary
        // belongs to the lower part.
        if (tipo == 4) return y <= h1 ? b1 : Interpolar(h1 + h2 - y, h2, b3, b2);
        if (y <= h1) return Interpolar(y, h1, b1, b2);
        if (y <= h1 + h2) return Interpolar(y - h1, h2, b2, b3);
        return b3;
    }

    // The per-shape face of layer 1 or 2 (two-faces table): x0 and W at height y, depth dp.
    struct Face { double x0 = 0, W = 0; bool pernas = false, paredes = false; };
    // Returns the strip available to a layer, where camada 1 is the first layer and any other
    // value the last. When pernas or paredes is set, x0 and W stay 0 and the caller must place the
    // bars itself. H is written for every shape from 0 to 10, but L only for shapes 4, 5 and 7 to
    // 10.
    Face FaceCamada(int camada, double y, double dp, double& H, double& L);

    // Bars on a face for arrangements 0 and 1, legs of shape 2 by arrangement.
    void BarrasNaFace(const Face& f, int n, double y, double diametro, bool pernasNoCentro, double L, double H);

    // The references belong to the caller. diamVerificacao_ must be set by each arrangement before
    // it places bars, because at its initial 0 no pair could count as too close. indiceBarra_ and
    // pos_ describe only the layer being drawn.
    EstadoDesenho& estado_;
    CadHandle dwg_;
    const EntradaSecaoArmada& e_;
    SecaoArmada& s_;
    const DimensoesSecao& d_;
    double c_;
    double diam_;
    double diamVerificacao_ = 0;
    int indiceBarra_ = 0;
    std::vector<double> pos_;
};

Armador::Face Armador::FaceCamada(int camada, double y, double dp, double& H, double& L) {
    const double b1 = d_.b1, b2 = d_.b2, b3 = d_.b3, b4 = d_.b4, b5 = d_.b5;
    const double h1 = d_.h1, h2 = d_.h2, h3 = d_.h3, h4 = d_.h4, h5 = d_.h5;
    Face f;
    switch (e_.TipoSecao) {
    case 0:
    case 1:
        H = h1;
        f = {0, b1};
        break;
    case 2:
        H = h1 + h2 + h3;
        if (camada == 1) f = h1 == 0 ? Face{0, 2 * b1 + b2} : Face{0, 0, true};
        else f = (h1 != 0 && h3 == 0) ? Face{0, 2 * b1 + b2} : Face{0, 0, true};
        break;
    case 3:
        H = h1 + h2 + h3;
        if (h1 + h3 == 0) f = {0, b2};
        else if (h1 == 0) f = camada == 1 ? Face{b4, b2} : Face{0, b4 + b2 + b5};
        else if (h3 == 0) f = camada == 1 ? Face{0, b1 + b2 + b3} : Face{b1, b2};
        else f = camada == 1 ? Face{b1 < b4 ? b4 - b1 : 0, b1 + b2 + b3} : Face{b1 > b4 ? b1 - b4 : 0, b4 + b2 + b5};
        break;
    case 4: {
        H = h1 + h2;
        L = std::max({b1, b2, b3});
        // The last layer uses its depth dp from the top, not y, because the width is interpolated
        // from the top width b3 over h2.
        const double W = camada == 1 ? b1 : Interpolar(dp, h2, b3, b2);
        f = {(L - W) / 2, W};
        break;
    }
    case 5: {
        H = h1 + h2 + h3;
        L = std::max({b1, b2, b3});
        const double W = camada == 1 ? Interpolar(y, h1, b1, b2) : b3;
        f = {(L - W) / 2, W};
        break;
    }
    case 6:
        H = 2 * h1 + 2 * h2 + h3;
        f = {0, b1};
        break;
    case 7: {
        H = h1 + h2 + h3 + h4 + h5;
        L = std::max(b1, b3);
        const double W = camada == 1 ? b1 : b3;
        f = {(L - W) / 2, W};
        break;
    }
    case 8: {
        H = h1;
        L = std::max(b1, b2);
        const double W = Interpolar(y, h1, b1, b2);
        f = {(L - W) / 2, W};
        break;
    }
    case 9: {
        H = h1 + h2 + h3;
        L = std::max(2 * b2 + b3, b1);
        if (camada == 1) {
            const double W = Interpolar(y, H, b1, 2 * b2 + b3);
            f = {(L - W) / 2, W};
        } else {
            f.paredes = true;
        }
        break;
    }
    case 10: {
        H = h1 + h2;
        L = std::max(2 * b1 + b2, b3);
        if (camada == 1) {
            f.pernas = true;
        } else {
            const double W = Interpolar(y, H, 2 * b1 + b2, b3);
            f = {(L - W) / 2, W};
        }
        break;
    }
    default:
        break;
    }
    return f;
}

// Draws arrangement 0, two bars per row, with diameters worked out from the steel areas instead of
// the input diameter. The bar counts and diameter that DesenharSecaoArmada took from the layout
// are overwritten here. Both rows are checked against the first row's diameter.
void Armador::ArmarDuasFaces() {
    // Each row holds two bars of its own area.
    const double phi1 = DiametroBarraCm(e_.AreaAco1, 2);
    const double phi2 = DiametroBarraCm(e_.AreaAco2, 2);
    s_.DiametroBarra = phi1;
    diamVerificacao_ = phi1;
    s_.Camadas = e_.AreaAco2 == 0 ? 1 : 2;
    const std::int16_t t = e_.TipoSecao;
    if (t < 0 || t > 10) return;
    if (t >= 3 && t <= 9) s_.Camadas = 2;
    if (t >= 3) s_.BarrasPrimeira = s_.BarrasUltima = 2;
    Contornos();
    double H = 0, L = 0;
    // Called with a dummy height because y1 depends on H, which only this call supplies. The face
    // it returns is ignored, and the real one is fetched once y1 is known.
    FaceCamada(1, 0, 0, H, L);  // H and L of the shape
    const double y1 = Cota(1, H);
    const Face f1 = FaceCamada(1, y1, H * Prof(1), H, L);
    if (t == 2 && f1.pernas) {
        // One bar at the centre of each leg; the check sees half the leg as the spacing.
        NovaCamada(2);
        pos_[1] = 0.5;
        pos_[2] = 0;
        indiceBarra_ = 2;
        VerificarEspacamento(d_.b1);
        Barra(d_.b1 / 2, y1, phi1);
        Barra(2 * d_.b1 + d_.b2 - d_.b1 / 2, y1, phi1);
    } else if (t == 10) {
        const double W = Interpolar(y1, H, 2 * d_.b1 + d_.b2, d_.b3);
        // PernasCalhaInvertida has no diameter parameter and draws with diam_, so the row's
        // diameter has to be stored there first.
        diam_ = phi1;
        PernasCalhaInvertida(L, W, 2, y1);
    } else {
        Corrida(f1.x0, f1.W, 2, y1, phi1);
    }
    if (!(e_.AreaAco2 > 0)) return;
    const double y2 = Cota(2, H);
    const Face f2 = FaceCamada(2, y2, H * Prof(2), H, L);
    if (t == 9) {
        const double W2 = Interpolar(y2, H, d_.b1, 2 * d_.b2 + d_.b3);
        // Centre line of the left wall at this height: with L = 60, W2 = 50 and b2 = 10 it is x =
        // 10, and its mirror in the right wall is x = 50.
        const double xw = (L - W2) / 2 + d_.b2 / 2;
        if (d_.h3 != 0) {
            // With h3 not zero the right wall stops lower, so the left wall takes the whole second
            // area in one bar, sized for a count of 1 instead of 2.
            Barra(xw, y2, DiametroBarraCm(e_.AreaAco2, 1));
        } else {
            Barra(xw, y2, phi2);
            Barra(L - xw, y2, phi2);
        }
    } else if (t == 2 && f2.pernas) {
        NovaCamada(2);
        pos_[1] = 0.5;
        pos_[2] = 0;
        indiceBarra_ = 2;
        VerificarEspacamento(d_.b1);
        Barra(d_.b1 / 2, y2, phi2);
        Barra(2 * d_.b1 + d_.b2 - d_.b1 / 2, y2, phi2);
    } else {
        Corrida(f2.x0, f2.W, 2, y2, phi2);
    }
    if (t >= 3 && t <= 7) s_.AlturaCalculo = H;
    if (t == 9 || t == 10) s_.AlturaCalculo = H;
    if (t == 4 || t == 5 || t == 7 || t == 8 || t == 9 || t == 10) s_.LarguraCalculo = L;
}

// Draws arrangement 1, only the first and last layers, with the input diameter. Shape 9 is handled
// apart because its upper bars stand in two walls that may differ in height.
void Armador::ArmarPrimeiraUltima() {
    diamVerificacao_ = diam_;
    const std::int16_t t = e_.TipoSecao;
    if (t < 0 || t > 10) return;
    Contornos();
    double H = 0, L = 0;
    FaceCamada(1, 0, 0, H, L);
    const int camadas = e_.Barras.Camadas;
    if (t == 9) {
        const double b1 = d_.b1, b2 = d_.b2, b3 = d_.b3;
        auto W = [&](double y) { return Interpolar(y, H, b1, 2 * b2 + b3); };
        const double y1 = Cota(1, H);
        Corrida((L - W(y1)) / 2, W(y1), e_.Barras.BarrasPrimeira, y1);
        if (camadas < 2) return;
        const double y2 = Cota(2, H);
        const double xw = (L - W(y2)) / 2 + b2 / 2;
        Barra(xw, y2);
        // Equal walls get a mirrored pair at the same height. If the right wall is lower, its bar
        // is placed at layer 3's height instead, provided the layout has a third layer.
        if (d_.h3 == 0) {
            Barra(L - xw, y2);
        } else if (d_.h2 != 0 && camadas >= 3) {
            const double y3 = Cota(3, H);
            Barra(L - ((L - W(y3)) / 2 + b2 / 2), y3);
        }
    } else {
        for (int i = 1; i <= camadas; ++i) {
            const bool primeira = i == 1;
            if (!primeira && i != camadas) continue;  // layers between are not drawn
            const int n = primeira ? e_.Barras.BarrasPrimeira : e_.Barras.BarrasUltima;
            const double y = Cota(i, H);
            // The last layer always asks for face 2, whatever its number, because FaceCamada knows
            // only a first and a last face. With a single layer, the first-layer rules apply.
            const Face f = FaceCamada(primeira ? 1 : 2, y, H * Prof(i), H, L);
            if (t == 10 && primeira) {
                PernasCalhaInvertida(L, Interpolar(y, H, 2 * d_.b1 + d_.b2, d_.b3), n, y);
            } else if (t == 2 && f.pernas) {
                const double B = 2 * d_.b1 + d_.b2;
                NovaCamada(n);
                // Up to two bars go one per leg, at the cover from the outer side faces, and a
                // lone bar goes to the left leg. From three bars on, each leg gets its own evenly
                // spaced group.
                if (n <= 2) {
                    if (n >= 1) Barra(c_, y);
                    if (n == 2) Barra(B - c_, y);
                } else {
                    const double r = c_ / d_.b1;
                    const int nl = Esquerda(n), nr = Direita(n);
                    for (int k = 1; k <= nl; ++k) {
                        const double p = PosicaoGrupo(nl, k, r);
                        Barra(d_.b1 * p, y);
                        if (k <= nr) Barra(B - d_.b1 * PosicaoGrupo(nr, k, r), y);
                        indiceBarra_ = k;
                        pos_[size_t(k)] = p;
                        VerificarEspacamento(d_.b1);
                    }
                }
            } else {
                Corrida(f.x0, f.W, n, y);
            }
        }
    }
    // Shapes 3 and 6 record only H, shape 8 only L, and shapes 0 to 2 neither; a field that is not
    // recorded keeps the value the caller passed in.
    if ((t >= 3 && t <= 7) || t == 9 || t == 10) s_.AlturaCalculo = H;
    if (t == 4 || t == 5 || t == 7 || t == 8 || t == 9 || t == 10) s_.LarguraCalculo = L;
}

// Draws arrangement 2, every layer of the layout, or a ring for the circular shape 11. Unlike the
// other two arrangements it finds the strip of each layer itself, because middle layers follow
// rules that FaceCamada does not cover.
void Armador::ArmarCamadas() {
    diamVerificacao_ = diam_;
    const std::int16_t t = e_.TipoSecao;
    if (t < 0 || t > 11) return;
    const double b1 = d_.b1, b2 = d_.b2, b3 = d_.b3, b4 = d_.b4, b5 = d_.b5;
    const double h1 = d_.h1, h2 = d_.h2, h3 = d_.h3, h4 = d_.h4, h5 = d_.h5;
    const int camadas = e_.Barras.Camadas;
    // Guards the 1-based lookup: a layer missing from the list counts as 0 bars.
    auto contar = [this](int i) {
        const auto& bc = e_.Barras.BarrasCamada;
        return i >= 0 && i < int(bc.size()) ? int(bc[size_t(i)]) : 0;
    };

    if (t == 11) {
        CadAddHatchPath(dwg_, s_.Contorno.ContornoExterno);
        // Radius of the ring of bar axes, taken from the relative cover: b1 = 40 and a ratio of
        // 0.1 give R = 16.
        const double R = b1 / 2 - e_.RelCobrimento * b1;
        for (int i = 1; i <= camadas; ++i) {
            const auto& ang = e_.Barras.AnguloCamada;
            const double th = i < int(ang.size()) ? ang[size_t(i)] : 0.0;
            // The angle is measured from the top of the circle, so cosine gives y and sine gives
            // x. With b1 = 40 and R = 16, an angle of 90 degrees puts a bar at (36, 20), and a
            // count of 2 adds its mirror at (4, 20).
            const double y = b1 / 2 + R * std::cos(th);
            const double x = b1 / 2 + R * std::sin(th);
            Barra(x, y);
            if (contar(i) == 2) Barra(b1 - x, y);
        }
        if (s_.Contorno.TemInterno) CadAddHatchPath(dwg_, s_.Contorno.ContornoInterno);
        return;
    }

    Contornos();
    double H = 0, L = 0;
    // These heights and widths repeat the ones in FaceCamada, so a change to a shape's dimensions
    // has to be made in both places.
    switch (t) {
    case 0: case 1: H = h1; break;
    case 2: case 3: H = h1 + h2 + h3; break;
    case 4: H = h1 + h2; L = std::max({b1, b2, b3}); break;
    case 5: H = h1 + h2 + h3; L = std::max({b1, b2, b3}); break;
    case 6: H = 2 * h1 + 2 * h2 + h3; break;
    case 7: H = h1 + h2 + h3 + h4 + h5; L = std::max(b1, b3); break;
    case 8: H = h1; L = std::max(b1, b2); break;
    case 9: H = h1 + h2 + h3; L = std::max(2 * b2 + b3, b1); break;
    case 10: H = h1 + h2; L = std::max(2 * b1 + b2, b3); break;
    }
    if ((t >= 3 && t <= 7) || t == 9 || t == 10) s_.AlturaCalculo = H;
    if (t == 4 || t == 5 || t == 7 || t == 8 || t == 9 || t == 10) s_.LarguraCalculo = L;
    const double B = 2 * b1 + b2;

    for (int i = 1; i <= camadas; ++i) {
        // The first layer takes precedence, so a layout with one layer is first and not last, and
        // exactly one of the three flags is true.
        const bool primeira = i == 1, ultima = !primeira && i == camadas, meio = !primeira && !ultima;
        // The layer's own count from the layout, which is what the design reports (the trough's
        // layers that only its left wall reaches hold half the others' bars).
        const int n = i < int(e_.Barras.BarrasCamada.size())
                          ? contar(i)
                          : primeira ? e_.Barras.BarrasPrimeira : ultima ? e_.Barras.BarrasUltima : e_.Barras.BarrasOutras;
        const double Y = Cota(i, H);
        const int nl = Esquerda(n), nr = Direita(n);
        switch (t) {
        case 0:
            Corrida(0, b1, n, Y);
            break;
        case 1:
            if (!meio) {
                Corrida(0, b1, n, Y);
            } else {
                // A middle layer has only the two side walls of thickness b2 to stand in. Three or
                // more bars are split between them, while one or two sit at the cover from the
                // outer faces.
                NovaCamada(n);
                if (n > 2) {
                    const double r = c_ / b2;
                    for (int k = 1; k <= nl; ++k) {
                        indiceBarra_ = k;
                        pos_[size_t(k)] = PosicaoGrupo(nl, k, r);
                        Barra(b2 * pos_[size_t(k)], Y);
                        VerificarEspacamento(b2);
                    }
                    for (int k = 1; k <= nr; ++k) Barra((b1 - b2) + b2 * PosicaoGrupo(nr, k, r), Y);
                } else if (n >= 1) {
                    Barra(c_, Y);
                    if (n == 2) Barra(b1 - c_, Y);
                }
            }
            break;
        case 2: {
            // At these two levels the section is treated as solid across its full width B, so the
            // bars run in one row. Otherwise they are split between the legs.
            const bool corrida = (primeira && h1 == 0) || (ultima && h3 == 0 && h1 != 0);
            if (corrida) {
                Corrida(0, B, n, Y);
                break;
            }
            NovaCamada(n);
            if (n > 2) {
                const double r = c_ / b1;
                auto pl = [&](int k) { return PosicaoGrupo(nl, k, r); };
                auto pr = [&](int k) { return PosicaoGrupo(nr, k, r); };
                if (!meio) {
                    for (int k = 1; k <= nl; ++k) {
                        Barra(b1 * pl(k), Y);
                        if (k <= nr) Barra(B - b1 * pr(k), Y);
                        indiceBarra_ = k;
                        pos_[size_t(k)] = pl(k);
                        VerificarEspacamento(b1);
                    }
                } else {
                    // Gives the same positions as the branch above, but draws the whole left leg
                    // before the right one instead of alternating. The order shows in s_.Barras,
                    // which lists bars as drawn.
                    for (int k = 1; k <= nl; ++k) {
                        indiceBarra_ = k;
                        pos_[size_t(k)] = pl(k);
                        Barra(b1 * pl(k), Y);
                        VerificarEspacamento(b1);
                    }
                    for (int k = 1; k <= nr; ++k) Barra(B - b1 * pr(k), Y);
                }
            } else if (n >= 1) {
                Barra(c_, Y);
                if (n == 2) Barra(B - c_, Y);
            }
            break;
        }
        case 3:
            if (h1 + h3 == 0) {
                Corrida(0, b2, n, Y);
            } else if (h3 == 0) {
                if (primeira) Corrida(0, b1 + b2 + b3, n, Y);
                else Corrida(b1, b2, n, Y);
            } else if (h1 == 0) {
                if (ultima) Corrida(0, b4 + b2 + b5, n, Y);
                else Corrida(b4, b2, n, Y);
            } else {
                if (primeira) Corrida(b4 > b1 ? b4 - b1 : 0, b1 + b2 + b3, n, Y);
                else if (ultima) Corrida(b1 > b4 ? b1 - b4 : 0, b4 + b2 + b5, n, Y);
                else Corrida(std::max(b1, b4), b2, n, Y);
            }
            break;
        case 4:
        case 5:
            // The width of the outline at the layer's height: a layer that lies outside the
            // part its kind is meant for (a middle layer of shape 4 in the block under the
            // trapezoid, of shape 5 above the lower trapezoid) takes the part it is in, not the
            // first part's line carried on beyond it, which leaves the concrete and can even
            // cross to a width below zero.
            Centrada(L, LarguraNaAltura(t, Y), n, Y);
            break;
        case 6:
            if (meio) Corrida((b1 - b2) / 2, b2, n, Y);
            else Corrida(0, b1, n, Y);
            break;
        case 7:
            // First, last and middle layers take the widths b1, b3 and b2, each centred on the
            // common axis of the widest level L.
            Centrada(L, primeira ? b1 : ultima ? b3 : b2, n, Y);
            break;
        case 8:
            Centrada(L, Interpolar(Y, h1, b1, b2), n, Y);
            break;
        case 9: {
            const double Wy = Interpolar(Y, H, b1, 2 * b2 + b3);
            if (primeira) {
                Centrada(L, Wy, n, Y);
                break;
            }
            NovaCamada(n);
            if (!(b2 > 0)) {
                if (n > 0) s_.BarrasSobrepostas = true;
                break;
            }
            // Where the right wall's bars go, if anywhere.
            bool direita = false;
            double yd = Y;
            if (ultima) {
                // Here the right wall is lower than the left, so its share of the last layer goes
                // just below its own top: H = 60, h3 = 15 and c = 4 give yd = 41.
                if (h2 > 0 && h3 > 0) { direita = true; yd = H - h3 - c_; }
                else if (h2 == 0) direita = false;
                else direita = true;
            } else {
                // A middle layer keeps its height in both walls, so the right wall is used only
                // while the layer lies below that wall's top less the cover.
                if (h2 > 0 && h3 > 0) direita = Y < H - h3 - c_;
                else if (h2 == 0) direita = false;
                else direita = true;  // h3 = 0: both walls equally high
            }
            // Where the right wall does not reach the layer, its bars stand in the left wall
            // with the others: every bar the layout counts is drawn.
            const int esq = direita ? nl : n, dir = direita ? nr : 0;
            const double r = c_ / b2;
            for (int k = 1; k <= esq; ++k) {
                const double p = PosicaoGrupo(esq, k, r);
                indiceBarra_ = k;
                pos_[size_t(k)] = p;
                Barra((L - Wy) / 2 + b2 * p, Y);
                VerificarEspacamento(b2);
                if (k <= dir) {
                    // The wall's x position changes with height, so the width is taken at yd,
                    // where the right bar really stands, and not at the layer's Y.
                    const double Wd = Interpolar(yd, H, b1, 2 * b2 + b3);
                    Barra(L - ((L - Wd) / 2 + b2 * PosicaoGrupo(dir, k, r)), yd);
                }
            }
            break;
        }
        case 10: {
            const double Wy = Interpolar(Y, H, B, b3);
            // Only the last layer runs across the full width at its height; the others are shared
            // between the two legs.
            if (ultima) Centrada(L, Wy, n, Y);
            else PernasCalhaInvertida(L, Wy, n, Y);
            break;
        }
        }
    }
}

}  // namespace

void DesenharSecaoArmada(EstadoDesenho& estado, CadHandle dwg, CadHandle janela, const EntradaSecaoArmada& e,
                         SecaoArmada& s) {
    CadPurge(dwg, 0);
    PrepararDesenho(estado, dwg, e.Cobrimento, e.Ferro1);
    CadSetCurDimStyleByName(dwg, "Secao");
    SelecionarCamada(1, dwg);
    estado.EstiloCotaAtual = CadGetCurDimStyle(dwg);
    s.Barras.clear();
    // Defaults taken from the layout. They must be set before the bars are drawn, because
    // arrangement 0 replaces them with its own values.
    s.DiametroBarra = e.DiametroBarra;
    s.Camadas = e.Barras.Camadas;
    s.BarrasPrimeira = e.Barras.BarrasPrimeira;
    s.BarrasUltima = e.Barras.BarrasUltima;
    // The outline follows TipoSecaoCalculo, while Armador chooses its bar rules from TipoSecao. If
    // no outline can be drawn, no bars are placed either.
    const bool desenhou = DesenhaContornoSecao(dwg, e.TipoSecaoCalculo, e.Secao, s.Contorno);
    s.BarrasSobrepostas = false;
    if (desenhou) {
        Armador a(estado, dwg, e, s);
        switch (e.Arranjo) {
        case 0: a.ArmarDuasFaces(); break;
        case 1: a.ArmarPrimeiraUltima(); break;
        case 2: a.ArmarCamadas(); break;
        default: break;
        }
    }
    // The pattern scale grows with the size of the drawing, so the extents must be read after the
    // outline and bars exist. An extents area of 1600 gives 40 / 4 = 10.
    const double escala = std::sqrt(double(AreaDasExtensoes(dwg))) / 4.0;
    SelecionarCamada(4, dwg);
    // Uses the paths gathered from the outline, the hole and every bar, so nothing that belongs to
    // the boundary may be added after this call.
    s.Hachura = CadAddHatch(dwg, ArquivoHachuras().toStdString(), "ANSI31", escala, 0);
    // A zero handle means no hatch was made, and the last entity then stays the one drawn before
    // it.
    if (s.Hachura) estado.UltimaEntidade = s.Hachura;
    CadRegen(dwg);
    CadUpdate(dwg);
    if (janela) CadExecute(dwg, janela, 102);
}

}  // namespace trelvanto
