#include "drawings/diagramas_esforcos.h"

#include "drawings/secao_cotada.h"
#include "drawings/textos_livres.h"
#include "foundation/formato.h"
#include "foundation/idioma.h"
#include "foundation/numeros.h"
#include "platform/cad/entidades.h"
#include "platform/cad/motor.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <functional>
#include <vector>

namespace trelvanto {

namespace {

constexpr int kVerdeEscuro = 86, kAzulBonito = 160, kVermelhoBonito = 242;
constexpr std::int32_t kOrdenadaMomento = 1, kOrdenadaCortante = 2;

bool Finitos(std::initializer_list<double> v) {
    for (double x : v)
        if (!std::isfinite(x)) return false;
    return true;
}

// The CAD calls of the two drawings, each refusing a coordinate that is not a finite number
// (a degenerate beam must never hand NaN or infinity to the CAD layer).
struct Pincel {
    CadHandle dwg;

    CadHandle Linha(double x1, double y1, double x2, double y2, int cor = -1) const {
        if (!Finitos({x1, y1, x2, y2})) return 0;
        const CadHandle h = CadAddLine(dwg, x1, y1, 0, x2, y2, 0);
        if (cor >= 0) CadEntityPutColor(h, cor);
        return h;
    }
    CadHandle Texto(const QString& t, double x, double y, int alinhamento, double altura, int cor,
                    double angulo = 0) const {
        if (!Finitos({x, y, altura}) || !(altura > 0)) return 0;
        const CadHandle h = CadAddText2(dwg, t.toStdString(), x, y, 0, alinhamento, altura, 1, angulo, 0);
        if (cor >= 0) CadEntityPutColor(h, cor);
        return h;
    }
    // An open polyline through `v`; none from fewer than two vertices.
    CadHandle Polilinha(const std::vector<std::pair<double, double>>& v, int cor, double largura = 0) const {
        if (v.size() < 2) return 0;
        for (const auto& [x, y] : v)
            if (!Finitos({x, y})) return 0;
        CadClearVertices();
        for (const auto& [x, y] : v) CadAddVertex(x, y, 0);
        const CadHandle h = CadAddPolyline(dwg, 0, 0);
        CadClearVertices();
        if (largura > 0 && std::isfinite(largura)) CadPlinePutWidth(h, largura);
        CadEntityPutColor(h, cor);
        return h;
    }
    // A dimension whose line may rise or drop by steps of `passo` where its text would stand on
    // an arrow or another text (loads a few centimetres apart).
    CadHandle CotaLivre(double x0, double y0, double x1, double y1, double y2, const QString& texto, double passo) const {
        if (!Finitos({x0, y0, x1, y1, y2, passo})) return 0;
        std::vector<cad::Ponto> linhas{{x1, y2}};
        for (int k = 1; k <= 14; ++k)
            for (const double s : {1.0, -1.0}) linhas.push_back({x1, y2 + s * k * passo});
        return trelvanto::CotaLivre(dwg, 1, {x0, y0}, {x1, y1}, linhas, 0.05, texto.toStdString());
    }
    CadHandle Cota(double x0, double y0, double x1, double y1, double x2, double y2, const QString& texto) const {
        if (!Finitos({x0, y0, x1, y1, x2, y2})) return 0;
        CadAddDimPoint(0, x0, y0, 0);
        CadAddDimPoint(1, x1, y1, 0);
        CadAddDimPoint(2, x2, y2, 0);
        const CadHandle h = CadAddDim(dwg, 1);
        CadDimPutText(h, texto.toStdString());
        return h;
    }
};

struct Extremos {
    double Mmax = 0, Mmin = 0, Vmax = 0, Vmin = 0;
};

// Largest and smallest moment and shear, starting from 0, strict tests (the first wins a tie).
Extremos AcharExtremos(const std::vector<EsforcoSecao>& r) {
    Extremos x;
    for (const EsforcoSecao& s : r) {
        if (s.Momento > x.Mmax) x.Mmax = s.Momento;
        if (s.Momento < x.Mmin) x.Mmin = s.Momento;
        if (s.Cortante > x.Vmax) x.Vmax = s.Cortante;
        if (s.Cortante < x.Vmin) x.Vmin = s.Cortante;
    }
    return x;
}

// Clears the label state of every record, then flags the extreme moments and the end shears.
void MarcarRotulos(std::vector<EsforcoSecao>& r, const Extremos& x) {
    for (EsforcoSecao& s : r) {
        s.RotuloMomento = s.RotuloCortante = false;
        s.EntidadeMomento = s.EntidadeCortante = 0;
    }
    // Each support's moment at its own support: a fixed end carries one, and two ends fixed
    // alike carry the same value, each written where it acts. A pinned end's moment (zero, or
    // a rounding's trace that would read "0") is not written.
    if (!r.empty()) {
        r.front().RotuloMomento = std::fabs(r.front().Momento) >= 0.5;
        r.back().RotuloMomento = std::fabs(r.back().Momento) >= 0.5;
    }
    // Along the span one label per value: the largest moment (and the smallest, when negative)
    // at the first record that reaches it, unless a support already writes it. A point load
    // gives two records at one position, and a constant moment several, which would all write
    // the same value at one place.
    auto escrito = [&](double m) {
        return !r.empty() && ((r.front().RotuloMomento && r.front().Momento == m) ||
                              (r.back().RotuloMomento && r.back().Momento == m));
    };
    bool maximo = escrito(x.Mmax), minimo = x.Mmin == 0 || escrito(x.Mmin);
    for (EsforcoSecao& s : r) {
        if (!maximo && s.Momento == x.Mmax) s.RotuloMomento = maximo = true;
        else if (!minimo && s.Momento == x.Mmin) s.RotuloMomento = minimo = true;
    }
    if (!r.empty()) {
        r.front().RotuloCortante = true;
        r.back().RotuloCortante = true;
    }
}

// The permanent value labels of the flagged ordinates, moments first, then shears; each label
// drawn is handed to `rotulo` with its ordinate.
void Rotular(EstadoDesenho& e, const std::vector<EsforcoSecao>& r, bool momentos, bool cortantes,
             const std::function<void(CadHandle rotulo, CadHandle ordenada)>& rotulo = {}) {
    auto mostrar = [&](CadHandle ordenada) {
        const CadHandle antes = e.UltimaEntidade;
        MostrarValorDiagrama(e, ordenada, true);
        if (rotulo && e.UltimaEntidade != antes && e.UltimaEntidade) rotulo(e.UltimaEntidade, ordenada);
    };
    e.OrdenadaMomento = Verdadeiro;
    e.OrdenadaCortante = Falso;
    if (momentos)
        for (const EsforcoSecao& s : r)
            if (s.RotuloMomento && s.EntidadeMomento) mostrar(s.EntidadeMomento);
    e.OrdenadaMomento = Falso;
    e.OrdenadaCortante = Verdadeiro;
    if (cortantes)
        for (const EsforcoSecao& s : r)
            if (s.RotuloCortante && s.EntidadeCortante) mostrar(s.EntidadeCortante);
}

// Where a text stands (its insertion point); the origin for a handle that is no text.
cad::Ponto Insercao(CadHandle texto) {
    const auto* t = dynamic_cast<const cad::Texto*>(cad::Motor::instancia().entidade(texto));
    return t ? t->insercao : cad::Ponto{};
}

// Places for a value label beyond its ordinate's free end: further out along the ordinate, in
// steps of the text height, then stepping aside as well, to the side `dentro` first (into the
// span at a support, where the reaction's arrow and value stand outside).
std::vector<cad::Ponto> LugaresAlemDaOrdenada(CadHandle rotulo, CadHandle ordenada, double h, double dentro = -1) {
    std::vector<cad::Ponto> r;
    const double sentido = CadLineGetY2(ordenada) >= CadLineGetY1(ordenada) ? 1 : -1;
    const cad::Ponto p = Insercao(rotulo);
    // Just beside the tip first (an arrow or a value on the ordinate's line beyond it).
    for (const double lado : {dentro, -dentro}) r.push_back({p.x + lado * h, p.y});
    for (int k = 1; k <= 12; ++k) r.push_back({p.x, p.y + sentido * k * 0.75 * h});
    for (int k = 1; k <= 8; ++k)
        for (const double lado : {dentro, -dentro}) r.push_back({p.x + lado * k * h, p.y + sentido * k * 0.5 * h});
    return r;
}

// A scale `faixa` / (max − min), 0 when there is no range to scale.
double Escala(double faixa, double max, double min) {
    const double d = max - min;
    if (!(d > 0)) return 0;
    const double k = faixa / d;
    return std::isfinite(k) ? k : 0;
}

// The shear polylines: one per stretch between point loads; the two records at a load share
// one x, and the jump between them is shown by their ordinate lines.
void PolilinhasCortante(const Pincel& p, const std::vector<std::pair<double, double>>& pontos) {
    std::vector<std::pair<double, double>> trecho;
    double xAnterior = std::numeric_limits<double>::quiet_NaN();
    for (const auto& pt : pontos) {
        if (pt.first == xAnterior) {
            p.Polilinha(trecho, kVermelhoBonito);
            trecho.clear();
        }
        trecho.push_back(pt);
        xAnterior = pt.first;
    }
    p.Polilinha(trecho, kVermelhoBonito);
}

}  // namespace

QString TituloMomento(double cargaViga, double cargaDistribuida, double forca0, double forca1) {
    QString t = LerIdioma(QStringLiteral("Others"), QStringLiteral("000"));
    if (cargaViga == 0) t += LerIdioma(QStringLiteral("Others"), QStringLiteral("004"));
    else if (forca0 + cargaDistribuida + forca1 == 0) t += LerIdioma(QStringLiteral("Others"), QStringLiteral("006"));
    return t;
}

QString TextoReacao(double r) {
    // + 0.0 keeps a small negative reaction from reading "-0".
    return TextoGeral(std::nearbyint(r) + 0.0);
}

FolhaEsforcos DesenharFolhaEsforcos(EstadoDesenho& e, CadHandle dwg, CadHandle janela, const Viga& viga,
                                    EsforcosViga& esf, const QString& nomePeca, const QString& nomeCliente,
                                    const TelaFolha& tela) {
    FolhaEsforcos f;
    if (!DesenhoAberto(dwg)) return f;
    // 1. A new sheet.
    e.ModoDesenho = 4;
    e.CadAtual = dwg;
    CadPurge(dwg, 0);
    PrepararDesenho(e, dwg, viga.Materiais.Cobrimento, viga.Bitolas.Ferro1);
    std::vector<EsforcoSecao>& r = esf.Esforcos;
    const double L = viga.Comprimento;
    if (r.empty() || !(L > 0) || !std::isfinite(L) || !(tela.Largura > 0) || !(tela.Altura > 0)) {
        CadRegen(dwg);
        CadUpdate(dwg);
        return f;
    }
    const Pincel p{dwg};
    // The value labels, reactions, load values and the load line may stand elsewhere when
    // their place is taken (placed once everything is drawn).
    ArranjoTextos arranjo;

    // 2. The moment title.
    const double g = viga.CargaViga, q = esf.CargaDistribuida;
    const QString titulo = TituloMomento(g, q, esf.ForcaPontual0, esf.ForcaPontual1);

    // 3. Sizes from the window.
    const double SW = tela.Largura, SH = tela.Altura;
    const double th = tela.LarguraTwips / 2000;
    const double e_ = 0.15 * SH / 4;
    const double BQ = 0.15 * SH, BM = 0.4 * SH, BV = 0.3 * SH;
    const double s = 0.1 * BQ;
    const double kx = 0.9 * SW / L;
    const double x0 = 0.05 * SW / L;
    const double xR = kx * L + x0;
    auto X = [&](double pos) { return 100 * pos * kx + x0; };

    // 4-6. Extremes and label flags; the reactions from the end records.
    const Extremos x = AcharExtremos(r);
    MarcarRotulos(r, x);
    esf.ReacaoEsq = r.front().Cortante;
    esf.ReacaoDir = -r.back().Cortante;

    // 7. Scales. A scale without a range (all values 0, or nothing to carry) is 0 and its
    // drawing is skipped below.
    const double qt = q + g;
    const double Pmax = esf.ForcaPontual0 > esf.ForcaPontual1 ? esf.ForcaPontual0 : esf.ForcaPontual1;
    const double Rmax = esf.ReacaoEsq > esf.ReacaoDir ? esf.ReacaoEsq : esf.ReacaoDir;
    const double kF = Escala(0.9 * BQ, qt + Pmax + Rmax, 0);
    const double kM = Escala(BM, x.Mmax, x.Mmin);
    const double kV = Escala(BV, x.Vmax, x.Vmin);
    e.EscalaMomento[0] = e.EscalaMomento[1] = kM;
    e.EscalaCortante[0] = e.EscalaCortante[1] = kV;
    e.AlturaTextoValor[0] = e.AlturaTextoValor[1] = th;
    e.AlturaTexto = th;
    const double yB = 3 * e_ + BM + BV + (0.5 * qt + Rmax) * kF;
    const double yM = 2 * e_ + BV + kM * x.Mmax;
    const double yV = e_ + kV * x.Vmax;
    const double hq = qt * kF;
    const double yQ = yB + hq;
    const double largura = L / 300;

    f.Desenhada = true;
    f.DiagramaMomento = kM > 0;
    f.DiagramaCortante = kV > 0;
    f.Mmax = x.Mmax, f.Mmin = x.Mmin, f.Vmax = x.Vmax, f.Vmin = x.Vmin;
    f.kx = kx, f.x0 = x0, f.kF = kF, f.kM = kM, f.kV = kV, f.yB = yB, f.yM = yM, f.yV = yV, f.th = th, f.s = s;

    // 8. Axes.
    p.Linha(x0, yM, xR, yM, kAzulBonito);
    p.Linha(x0, yV, xR, yV, kAzulBonito);

    // 9. The distributed load: its box and 79 arrows at L/80 steps (counted, so that the last
    // never drops out through the rounding of a running sum).
    if (qt > 0 && hq > 0) {
        if (Finitos({kx * L / 2 + x0, yB + hq / 2, kx * L + x0, hq})) {
            const CadHandle caixa = CadAddRect(dwg, kx * L / 2 + x0, yB + hq / 2, 0, kx * L + x0, hq, 0);
            CadEntityPutColor(caixa, kVerdeEscuro);
        }
        for (int i = 1; i <= 79; ++i) {
            const double Xs = kx * (L * i / 80) + x0;
            p.Linha(Xs, yB, Xs, yB + hq);
            p.Linha(Xs, yB, Xs - 0.2 * hq, yB + 0.3 * hq);
            p.Linha(Xs, yB, Xs + 0.2 * hq, yB + 0.3 * hq);
        }
    }

    // 10. Supports with their hatch strokes.
    for (double xa : {x0, xR}) {
        p.Linha(xa, yB, xa - 0.5 * s, yB - s);
        p.Linha(xa, yB, xa + 0.5 * s, yB - s);
        p.Linha(xa - 0.6 * s, yB - s, xa + 0.6 * s, yB - s);
        for (int i = 1; i <= 8; ++i) {
            const double t = xa - 0.6 * s + i * s / 8;
            p.Linha(t, yB - s, t + s / 8, yB - 1.2 * s);
        }
    }

    // 11. The beam.
    p.Linha(x0, yB, xR, yB, kAzulBonito);

    // 12. End reactions. Their values step aside for the support moments' labels, which are
    // placed first: a value written at the tip of a moment's ordinate reads as that moment.
    std::vector<std::pair<CadHandle, std::vector<cad::Ponto>>> reacoes;
    for (const auto& [xa, R] : {std::pair{x0, esf.ReacaoEsq}, std::pair{xR, esf.ReacaoDir}}) {
        p.Polilinha({{xa, yB - 1.1 * s}, {xa, yB - 1.1 * s - R * kF}}, kVermelhoBonito, largura);
        // Beside its arrow's tail, outside the span: under the tail, over the tip of the
        // support moment's ordinate, it read as that moment.
        const double fora = xa == x0 ? -1 : 1;
        const CadHandle t = p.Texto(TextoReacao(R), xa + fora * 0.5 * th, yB - 1.1 * s - R * kF, fora < 0 ? 5 : 3, th,
                                    kVermelhoBonito);
        // Clear of the end moment's label and the diagrams: outwards, or further down.
        if (t) {
            std::vector<cad::Ponto> lugares;
            const cad::Ponto q = Insercao(t);
            for (int k = 1; k <= 10; ++k) {
                lugares.push_back({q.x + fora * k * th, q.y});
                lugares.push_back({q.x, q.y - k * th});
            }
            reacoes.push_back({t, std::move(lugares)});
        }
        p.Polilinha({{xa - 0.3 * s, yB - 1.7 * s}, {xa, yB - 1.1 * s}, {xa + 0.3 * s, yB - 1.7 * s}},
                    kVermelhoBonito, largura);
    }

    // 13. Moment diagram: positive moments below the axis.
    if (f.DiagramaMomento) {
        std::vector<std::pair<double, double>> v;
        for (EsforcoSecao& sec : r) {
            const double Xs = X(sec.Posicao), y = yM - kM * sec.Momento;
            v.emplace_back(Xs, y);
            const CadHandle h = p.Linha(Xs, yM, Xs, y);
            if (h) CadEntityPutUserData(h, kOrdenadaMomento);
            if (sec.RotuloMomento) sec.EntidadeMomento = h;
        }
        p.Polilinha(v, kVermelhoBonito);
    }

    // 14. Shear diagram: positive shears above the axis, one polyline per stretch.
    if (f.DiagramaCortante) {
        std::vector<std::pair<double, double>> v;
        for (EsforcoSecao& sec : r) {
            const double Xs = X(sec.Posicao), y = yV + kV * sec.Cortante;
            const CadHandle h = p.Linha(Xs, yV, Xs, y);
            if (h) CadEntityPutUserData(h, kOrdenadaCortante);
            if (sec.RotuloCortante) sec.EntidadeCortante = h;
            v.emplace_back(Xs, y);
        }
        PolilinhasCortante(p, v);
    }

    // 15. Dimension style sized from the drawing so far.
    e.EstiloCotaAtual = CadSetCurDimStyleByName(dwg, "Secao");
    if (!e.EstiloCotaAtual) e.EstiloCotaAtual = CadGetCurDimStyle(dwg);
    e.UnidadeDesenho = std::sqrt(static_cast<double>(AreaDasExtensoes(dwg))) / 100;
    if (e.EstiloCotaAtual) EstiloCotas(e.EstiloCotaAtual, e.UnidadeDesenho, e.IdEstiloTexto);

    // 16. Point loads: the one nearer the left end first, whatever slot holds it.
    const double P0 = esf.ForcaPontual0, P1 = esf.ForcaPontual1;
    double Pa = 0, Pb = 0, xa = 0, xb = 0, la = 0, lb = 0;
    // A distance in cm as the editor takes it, to 0.01 cm: the positions come back from metres
    // and drawing units, and 331 − 325 must read 6, not 6.00000000000001.
    auto cm = [](double v) { return TextoGeral(std::round(v * 100) / 100); };
    // A load standing on a support has no distance to it: no "0" dimension there.
    auto naPonta = [&](double dx) { return std::round(dx / kx * 100) == 0; };
    // A load's value over its arrow; higher up where another arrow or value is in the way.
    auto acima = [&](CadHandle t) {
        if (!t) return;
        std::vector<cad::Ponto> lugares;
        const cad::Ponto q = Insercao(t);
        for (int k = 1; k <= 12; ++k) lugares.push_back({q.x, q.y + k * 0.75 * th});
        for (int k = 1; k <= 8; ++k)
            for (const double lado : {-1.0, 1.0}) lugares.push_back({q.x + lado * k * th, q.y});
        // Over the taller load's arrow, where a short arrow's value meets it, and aside there.
        const double topo = yQ + std::max(la, lb) + th;
        for (int k = 0; k <= 6; ++k)
            for (const double lado : {0.0, -1.0, 1.0})
                for (int j = 1; j <= (lado == 0 ? 1 : 4); ++j)
                    lugares.push_back({q.x + lado * j * th, std::max(q.y, topo) + k * 0.75 * th});
        arranjo.Movel(t, std::move(lugares));
    };
    // The arrows before the distances between them, whose texts must stand clear of them.
    auto seta = [&](double xs, double l) {
        const double Xs = xs + x0;
        p.Polilinha({{Xs, yQ}, {Xs, yQ + l}}, kVermelhoBonito, largura);
        p.Polilinha({{Xs - 0.3 * s, yQ + 0.7 * s}, {Xs, yQ}, {Xs + 0.3 * s, yQ + 0.7 * s}}, kVermelhoBonito, largura);
    };
    if (P0 * P1 != 0) {
        double a = esf.PosicaoPontual0, b = esf.PosicaoPontual1;
        Pa = P0, Pb = P1;
        if (b < a) {
            std::swap(Pa, Pb);
            std::swap(a, b);
        }
        la = Pa * kF, lb = Pb * kF;
        xa = 100 * a * kx, xb = 100 * b * kx;
        const double yD = std::min(la, lb) / 2 + yQ;
        if (Pa * Pb != 0) {
            seta(xa, la);
            seta(xb, lb);
        }
        if (!naPonta(xa)) p.CotaLivre(x0, yQ, xa + x0, yD, yD, cm(xa / kx), th);
        p.CotaLivre(xa + x0, yD, xb + x0, yD, yD, cm((xb - xa) / kx), th);
        if (!naPonta(kx * L - xb)) p.CotaLivre(xb + x0, yD, xR, yQ, yD, cm((kx * L - xb) / kx), th);
        acima(p.Texto(TextoGeral(Pa), xa + x0, yQ + la + th, 7, th, kVermelhoBonito));
        acima(p.Texto(TextoGeral(Pb), xb + x0, yQ + lb + th, 7, th, kVermelhoBonito));
    } else if (P0 != 0 || P1 != 0) {
        const bool primeira = P0 != 0;
        Pa = primeira ? P0 : P1;
        const double a = primeira ? esf.PosicaoPontual0 : esf.PosicaoPontual1;
        la = Pa * kF;
        xa = 100 * a * kx;
        const double yD = la / 2 + yQ;
        if (Pa != 0) seta(xa, la);
        if (!naPonta(xa)) p.CotaLivre(x0, yQ, xa + x0, yD, yD, cm(xa / kx), th);
        if (!naPonta(kx * L - xa)) p.CotaLivre(xa + x0, yD, xR, yQ, yD, cm((kx * L - xa) / kx), th);
        acima(p.Texto(TextoGeral(Pa), xa + x0, yQ + la + th, 7, th, kVermelhoBonito));
    }

    // 17. Texts.
    const double yBase = f.DiagramaCortante ? yV + kV * x.Vmin : yV;
    p.Texto(SubstituirValores(TextoMensagem(1421), nomePeca, nomeCliente), x0, yBase - 1.5 * th, 6,
            1.5 * th, kAzulBonito);
    // Texts under the beam that may step off the span's dimension line, up towards the beam first.
    auto degraus = [&](CadHandle t) {
        if (!t) return;
        std::vector<cad::Ponto> lugares;
        const cad::Ponto q0 = Insercao(t);
        for (int k = 1; k <= 8; ++k)
            for (const double sinal : {1.0, -1.0}) lugares.push_back({q0.x, q0.y + sinal * k * 0.5 * th});
        arranjo.Movel(t, std::move(lugares));
    };
    degraus(p.Texto(SubstituirValores(TextoMensagem(1422), FormatarNumero(viga.EngasteEsq / 100, QStringLiteral("0%"))),
                    x0 + 2 * s, yB - 1.1 * s, 3, th, kAzulBonito));
    degraus(p.Texto(SubstituirValores(TextoMensagem(1423), FormatarNumero(viga.EngasteDir / 100, QStringLiteral("0%"))),
                    xR - 2 * s, yB - 1.1 * s, 5, th, kAzulBonito));
    const CadHandle linhaCargas =
        p.Texto(SubstituirValores(TextoMensagem(1424), TextoGeral(g) + QStringLiteral(" + ") + TextoGeral(q) +
                                                           QStringLiteral(" = ") + TextoGeral(qt) + QStringLiteral(" kN/m")),
                kx * L / 2 + x0, yB - 1.1 * s, 4, th, kAzulBonito);
    degraus(linhaCargas);

    // 18. Value labels at the extreme moments and the end shears, each beyond its ordinate.
    Rotular(e, r, f.DiagramaMomento, f.DiagramaCortante, [&](CadHandle rotulo, CadHandle ordenada) {
        const double xo = CadLineGetX1(ordenada);
        arranjo.Movel(rotulo, LugaresAlemDaOrdenada(rotulo, ordenada, th, xo <= x0 ? 1 : xo >= xR ? -1 : -1));
    });
    for (auto& [t, lugares] : reacoes) arranjo.Movel(t, std::move(lugares));
    e.OrdenadaMomento = Falso;
    e.OrdenadaCortante = Verdadeiro;

    // 19. Titles.
    p.Texto(titulo, kx * L / 2 + x0, yM + 1.4 * th, 7, th, kVerdeEscuro);
    {
        // The shear title under the axis, or under the diagram where shears are negative.
        const CadHandle t = p.Texto(LerIdioma(QStringLiteral("Others"), QStringLiteral("002")), x0, yV - 1.4 * th, 0,
                                    th, kVerdeEscuro);
        if (t) {
            std::vector<cad::Ponto> lugares;
            const double fundo = f.DiagramaCortante ? std::min(yV, yV + kV * x.Vmin) - 1.4 * th : yV - 1.4 * th;
            for (int k = 0; k <= 8; ++k) lugares.push_back({x0, fundo - k * 0.5 * th});
            arranjo.Movel(t, std::move(lugares));
        }
    }

    // 20. The span.
    const double yS = yB - 1.1 * s - std::min(esf.ReacaoEsq, esf.ReacaoDir) * kF / 2;
    p.Cota(x0, yS, xR, yS, x0, yS, TextoGeral(L));
    arranjo.Arrumar(dwg);

    // 21. Shown whole.
    CadRegen(dwg);
    CadUpdate(dwg);
    if (janela) CadExecute(dwg, janela, 102);
    return f;
}

bool DesenharDiagramasTramo(EstadoDesenho& e, CadHandle dwg, CadHandle janela, const Viga& viga,
                            EsforcosViga& esf, double razao) {
    if (!DesenhoAberto(dwg)) return false;
    e.CadAtual = dwg;
    CadPurge(dwg, 0);
    PrepararDesenho(e, dwg, viga.Materiais.Cobrimento, viga.Bitolas.Ferro1);
    std::vector<EsforcoSecao>& r = esf.Esforcos;
    const double L = viga.Comprimento;
    if (r.empty() || !(L > 0) || !std::isfinite(L) || !(razao > 0) || !std::isfinite(razao)) {
        CadUpdate(dwg);
        return false;
    }
    const Pincel p{dwg};
    const double h = L / 7000;
    e.AlturaTexto = h;
    p.Linha(0, 0, L / 100, 0, kAzulBonito);
    e.AlturaTextoValor[0] = e.AlturaTextoValor[2] = h;

    const Extremos x = AcharExtremos(r);
    MarcarRotulos(r, x);
    const double kM = Escala(L * razao / 200, x.Mmax, x.Mmin);
    const double kV = Escala(L * razao / 200, x.Vmax, x.Vmin);
    e.EscalaMomento[0] = e.EscalaMomento[2] = kM;
    e.EscalaCortante[0] = e.EscalaCortante[2] = kV;
    if (!(kM > 0) && !(kV > 0)) {
        CadUpdate(dwg);
        return false;
    }

    // Moment diagram: sagging below the axis.
    double yMin = 0, yMax = 0, yTopo = 0;
    if (kM > 0) {
        std::vector<std::pair<double, double>> v;
        for (EsforcoSecao& s : r) {
            const double y = -kM * s.Momento;
            v.emplace_back(s.Posicao, y);
            const CadHandle hl = p.Linha(s.Posicao, 0, s.Posicao, y);
            if (hl) CadEntityPutUserData(hl, kOrdenadaMomento);
            if (s.RotuloMomento) s.EntidadeMomento = hl;
            yMin = std::min(yMin, y);
            yTopo = std::max(yTopo, y);
        }
        p.Polilinha(v, kVermelhoBonito);
    }
    // The title above the axis; hogging ends rise above it with their values written 2h over
    // their tips, so the title then goes over those.
    p.Texto(TituloMomento(viga.CargaViga, esf.CargaDistribuida, esf.ForcaPontual0, esf.ForcaPontual1), 0,
            yTopo > 0 ? yTopo + 5 * h : 2 * h, 6, h, kVerdeEscuro);
    for (const EsforcoSecao& s : r) yMax = std::max(yMax, kV * s.Cortante);

    // Shear diagram under it, its top touching the moment diagram's bottom.
    const double Y0 = yMin - yMax;
    if (kV > 0) {
        std::vector<std::pair<double, double>> v;
        for (EsforcoSecao& s : r) {
            const double y = Y0 + kV * s.Cortante;
            const CadHandle hl = p.Linha(s.Posicao, Y0, s.Posicao, y);
            if (hl) CadEntityPutUserData(hl, kOrdenadaCortante);
            if (s.RotuloCortante) s.EntidadeCortante = hl;
            v.emplace_back(s.Posicao, y);
        }
        PolilinhasCortante(p, v);
    }
    p.Linha(0, Y0, L / 100, Y0, kAzulBonito);
    p.Texto(LerIdioma(QStringLiteral("Others"), QStringLiteral("002")), 0, Y0 - 2 * h, 0, h, kVerdeEscuro);

    Rotular(e, r, kM > 0, kV > 0);
    CadRegen(dwg);
    CadUpdate(dwg);
    if (janela) CadExecute(dwg, janela, 102);
    return true;
}

}  // namespace trelvanto
