// The supports in the element elevation: for each end the column, cut by break symbols, with
// its corbel (arrangements 0-5) or its seat levels (6-10), the hidden edges on the dashed
// layer and the support's dimensions (on the left end, and on the right end where it differs). One procedure draws either end
// with that end's values; the right end mirrors the left (σ = −1).
#include "drawings/folha_elevacao_interno.h"

#include <algorithm>
#include <cmath>

namespace trelvanto::elevacao {

namespace {

struct Extremo {
    double xF = 0;     // column face (corbels) or column axis (column-like ends)
    double sigma = 1;  // from the support into the span
    double xE = 0;     // the beam's end face
    double c = 0, h = 0, a = 0;      // the beam end: recess or pocket length and height, nib height
    double cc = 0, ch = 0, ce = 0;   // corbel or seat: length, depth at the tip, extra depth at the face
    double w = 0;                    // column width
    int k = 0;                       // arrangement
    bool esquerdo = true;
    bool cotado = true;              // the end carries its dimensions (the left end, and the right
                                     // end where it differs from the left)
};

class Apoio {
public:
    Apoio(Tracado& t, const EntradaFolhaElevacao& e, const Extremo& x)
        : t_(t), x_(x), Ap_(e.ApoioCm), H_(e.AlturaSecao), Y1_(e.AlturaSecao + 5), Yt_(e.AlturaSecao + 10),
          Y2_(-2 * e.AlturaSecao), topo_(x.a + x.h) {}

    void Desenhar() {
        if (x_.k >= 0 && x_.k <= 5) Consolo();
        else if (x_.k >= 6 && x_.k <= 9) Assento();
        else if (x_.k == 10) TopoPilar();
        SelecionarCamada(1, t_.dwg);
    }

private:
    // A line from one column face to the other at level y, and the break symbol there.
    CadHandle Atravessar(double x1, double x2, double y) { return t_.Linha(std::min(x1, x2), y, std::max(x1, x2), y); }
    void Interromper(double x1, double x2, double y) {
        SimboloInterrupcao(t_.estado, t_.dwg, std::min(x1, x2), std::max(x1, x2), y);
    }

    void Consolo() {
        const double s = x_.sigma, xF = x_.xF, xB = xF - s * x_.w;
        t_.Linha(std::min(xF, xB), Y1_, std::min(xF, xB), Y2_);
        t_.Linha(std::max(xF, xB), Y1_, std::max(xF, xB), Y2_);
        Interromper(xF, xB, Y1_);
        Interromper(xF, xB, Y2_);
        const bool inclinado = x_.k % 2 == 1;
        // The end rests with its recess or pocket on the corbel (0, 1, 4, 5), or with its
        // underside (2, 3).
        const double yt = (x_.k == 2 || x_.k == 3) ? -Ap_ : x_.h - Ap_;
        const double raiz = inclinado ? yt - x_.ch - x_.ce : yt - x_.ch;
        if (x_.k <= 3) {
            const cad::Ponto P1{xF, yt}, P2{xF + s * x_.cc, yt}, P3{P2.x, yt - x_.ch}, P4{xF, raiz};
            t_.Polilinha({P1, P2, P3, P4});
            if (!x_.cotado) return;
            CadSetCurDimStyleByName(t_.dwg, "Secao");
            if (!inclinado) {
                t_.Cota(1, P3, {P4.x, P4.y - 5}, {P4.x, P3.y - 5});
                t_.Cota(3, P1, P4, {P4.x - s * 5, P4.y});
            } else {
                t_.Cota(3, P1, {P1.x, P3.y}, {P1.x - s * 5, P3.y});
                t_.Cota(3, {P1.x, P3.y}, P4, {P1.x - s * 5, P4.y});
                t_.Cota(1, P3, {P4.x, P4.y - 5}, {P4.x, P4.y - 5});
            }
            return;
        }
        // The corbel's tip enters a pocket of the end: what lies inside the end is hidden.
        const cad::Ponto P1{xF, yt}, P2{x_.xE, yt}, P3{xF + s * x_.cc, yt}, P4{P3.x, 0}, P5{P3.x, yt - x_.ch},
            P6{xF, raiz};
        const cad::Ponto Q1{P2.x, P2.y + Ap_}, Q2{Q1.x + s * x_.c, Q1.y}, Q3{Q2.x, Q2.y - x_.h};
        SelecionarCamada(10, t_.dwg);
        t_.Polilinha({Q1, Q2, Q3});
        t_.ocultas.push_back(t_.Linha(P2.x, P2.y, P3.x, P3.y));
        t_.ocultas.push_back(t_.Linha(P3.x, P3.y, P4.x, P4.y));
        SelecionarCamada(1, t_.dwg);
        t_.Linha(P1.x, P1.y, P2.x, P2.y);
        t_.Linha(P4.x, P4.y, P5.x, P5.y);
        t_.Linha(P5.x, P5.y, P6.x, P6.y);
        if (!x_.cotado) return;
        CadSetCurDimStyleByName(t_.dwg, "Secao");
        t_.Cota(1, {P6.x, P6.y - 5}, P5, {P5.x, P6.y - 5});
        if (!inclinado) {
            t_.Cota(2, P1, P6, {P1.x - s * 5, P6.y});
        } else {
            t_.Cota(2, P1, {P1.x, P5.y}, {P1.x - s * 5, P5.y});
            t_.Cota(2, {P1.x, P5.y}, P6, {P1.x - s * 5, P6.y});
        }
        t_.Cota(2, {x_.xE + s * 5, topo_}, {Q1.x + s * 5, Q1.y}, {Q1.x + s * 5, Q1.y});
        t_.Cota(1, {Q1.x, Q1.y + 5}, Q2, {Q2.x, Q2.y + 5});
        t_.Cota(2, Q2, {Q3.x + s * 5, Q3.y}, {Q3.x + s * 5, Q3.y});
    }

    // Arrangements 6-9: the end sits inside the column on a seat, raised by the recess for 8, 9.
    void Assento() {
        const double s = x_.sigma, xO = x_.xF - s * x_.w / 2, xI = x_.xF + s * x_.w / 2;
        const bool rebaixo = x_.k >= 8, inclinado = x_.k % 2 == 1;
        const double base = rebaixo ? x_.h : 0;  // where the front face meets the end's underside
        const double n1 = base - Ap_, n2 = n1 - x_.ch, n3 = n2 - x_.ce;
        t_.Linha(xO, Yt_, xO, Y2_);
        t_.Linha(xI, base, xI, Y2_);
        Atravessar(xO, xI, n1);
        const CadHandle inferior = Atravessar(xO, xI, n2);
        // On the left end the seat's lower line of a recessed end stands out in colour 1.
        if (rebaixo && x_.esquerdo) CadEntityPutColor(inferior, 1);
        if (inclinado) Atravessar(xO, xI, n3);
        t_.Linha(xI, H_, xI, Yt_);
        Interromper(xO, xI, Yt_);
        Interromper(xO, xI, Y2_);
        SelecionarCamada(10, t_.dwg);
        t_.ocultas.push_back(rebaixo ? t_.Linha(xI, x_.h, xI, x_.a + x_.h) : t_.Linha(xI, 0, xI, H_));
        SelecionarCamada(1, t_.dwg);
        if (!x_.cotado) return;
        CadSetCurDimStyleByName(t_.dwg, "Secao");
        if (!rebaixo) {
            t_.Cota(1, {x_.xE, 5}, {xI, 5}, {xI, 5});
        } else {
            t_.Cota(1, {x_.xE, x_.h}, {xI, x_.h - 5}, {xI, x_.h - 5});
        }
        t_.Cota(2, {xO + s * 5, n1}, {xO + s * 5, n2}, {xO + s * 5, n2});
        if (inclinado) t_.Cota(2, {xO + s * 5, n2}, {xO + s * 5, n3}, {xO + s * 5, n3});
    }

    // Arrangement 10: the end rests on the column's top.
    void TopoPilar() {
        const double s = x_.sigma, xO = x_.xF - s * x_.w / 2, xI = x_.xF + s * x_.w / 2;
        t_.Linha(std::min(xO, xI), -Ap_, std::min(xO, xI), Y2_);
        t_.Linha(std::max(xO, xI), -Ap_, std::max(xO, xI), Y2_);
        Atravessar(xO, xI, -Ap_);
        Interromper(xO, xI, Y2_);
        if (!x_.cotado) return;
        CadSetCurDimStyleByName(t_.dwg, "Secao");
        t_.Cota(1, {x_.xE, 0}, {xI, -5}, {xI, -5});
    }

    Tracado& t_;
    Extremo x_;
    double Ap_, H_, Y1_, Yt_, Y2_, topo_;
};

}  // namespace

void DesenharConsolosElevacao(Tracado& t, const EntradaFolhaElevacao& e) {
    const Viga& v = e.viga;
    const double F = e.FolgaCm, L = v.Comprimento;
    CadSetCurDimStyleByName(t.dwg, "Secao");
    Extremo esq;
    esq.xF = -F / 2, esq.sigma = 1, esq.xE = 0;
    esq.c = v.AEc, esq.h = v.AEh, esq.a = v.AEa;
    esq.cc = v.CEc, esq.ch = v.CEh, esq.ce = v.CEe, esq.w = v.CElar;
    esq.k = v.ConsoleEsq, esq.esquerdo = true;
    Apoio(t, e, esq).Desenhar();
    Extremo dir;
    dir.xF = L + F / 2, dir.sigma = -1, dir.xE = L;
    dir.c = v.ADc, dir.h = v.ADh, dir.a = v.ADa;
    dir.cc = v.CDc, dir.ch = v.CDh, dir.ce = v.CDe, dir.w = v.CDlar;
    dir.k = v.ConsoleDir, dir.esquerdo = false;
    // A right end like the left one is read off the left one's dimensions; one that differs
    // carries its own.
    dir.cotado = dir.k != esq.k || dir.c != esq.c || dir.h != esq.h || dir.a != esq.a || dir.cc != esq.cc ||
                 dir.ch != esq.ch || (dir.k % 2 == 1 && dir.ce != esq.ce) || dir.w != esq.w;
    Apoio(t, e, dir).Desenhar();
    SelecionarCamada(1, t.dwg);
}

}  // namespace trelvanto::elevacao
