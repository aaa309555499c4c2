// The corbel's tie as the design placed it (NBR 9062 7.3.3): the marks of its layers in the
// elevation, and its loops drawn as they stand across the width, side by side or nested one
// inside another, each loop shape with its own mark, lengths, label and weight.
#include "drawings/folha_consolos_interno.h"

#include <algorithm>
#include <cmath>

namespace trelvanto::consolos {

namespace {

// The loop shapes a layer holds, in the order met across the width.
std::vector<int> FormasDaCamada(const LadoConsolo& k, int camada) {
    std::vector<int> r;
    for (const int f : k.formaDoLaco[static_cast<std::size_t>(camada)])
        if (std::find(r.begin(), r.end(), f) == r.end()) r.push_back(f);
    return r;
}

// Whether a layer holds loops nested one inside another: their labels then stand nearer the
// tip than the lengths written halfway along their legs, in the narrow gaps between them.
bool Aninhados(const CamadaTirante& camada) {
    for (const LacoTirante& l : camada.Formas)
        if (l.Recuo > 0) return true;
    return false;
}

// Where a loop's label or mark stands across the width: between its first leg and the next leg
// towards the other side (inside a loop that holds no other, between its own legs), from the
// first leg's axis (cm).
double MeioDoLaco(const CamadaTirante& camada, const LacoTirante& l) {
    double seguinte = l.Direita;
    for (const double p : camada.Pernas)
        if (p > l.Esquerda + 1e-9) seguinte = std::min(seguinte, p);
    return (seguinte - l.Esquerda) / 2;
}

// One loop of a layer in plan, open towards the column at `xAberto`: its legs where the design
// placed them across the width, down from the band's top `yTopo`, its tip at the tip's cover
// less its set-back. The bar, its tip's x and its first leg's y.
struct LacoEmPlanta {
    CadHandle barra = 0;
    double xr = 0, yu = 0;
};

LacoEmPlanta DesenharLacoEmPlanta(LadoConsolo& k, const LacoTirante& l, double xAberto, double yTopo) {
    const double x0 = k.r + k.dT / 2;
    LacoEmPlanta p;
    p.yu = yTopo - (l.Esquerda - x0);
    p.xr = k.c - k.r - k.dT / 2 - l.Recuo;
    p.barra = k.Barra(LadoConsolo::Laco(xAberto, p.xr, yTopo - (l.Direita - x0), p.yu), 201, k.fT, CodigoTirante,
                      k.Raio(CodigoTirante, k.fT), true);
    return p;
}

}  // namespace

void MarcarCamadaTirante(LadoConsolo& k, int camada, CadHandle barra, double y) {
    const std::vector<int> formas = FormasDaCamada(k, camada);
    for (std::size_t i = 0; i < formas.size(); ++i) {
        bool repetida = false;
        for (int j = 0; j < camada; ++j) {
            const std::vector<int> antes = FormasDaCamada(k, j);
            repetida = repetida || std::find(antes.begin(), antes.end(), formas[i]) != antes.end();
        }
        k.Marca(k.MarcaTirante(formas[i]), 6 + 3.0 * static_cast<double>(i), y + k.dT / 2 + 0.64, 0, barra, repetida);
    }
}

double PlantasTiranteDuplo(LadoConsolo& k, double yTopo) {
    const Bitolas& b = k.s.e.bitolas;
    const double W = k.w - 2 * k.r - k.dT, xl = -k.p / 2;
    std::vector<bool> feita(k.formas.size(), false);
    double y = yTopo, fundo = yTopo;
    for (const std::size_t j : k.plantas) {
        const CamadaTirante& camada = k.tirante->Camadas[j];
        const bool aninhados = Aninhados(camada);
        for (std::size_t i = 0; i < camada.Formas.size(); ++i) {
            const LacoTirante& l = camada.Formas[i];
            const LacoEmPlanta p = DesenharLacoEmPlanta(k, l, xl, y);
            const CadHandle forma = p.barra;
            const double xr = p.xr, yu = p.yu;
            const auto f = static_cast<std::size_t>(k.formaDoLaco[j][i]);
            if (feita[f]) continue;
            feita[f] = true;
            k.Cotar(forma);
            // Open at the column's middle: the loop laps the other corbel's by 5 cm there.
            const double L = CadPlineGetLength(forma) + 5;
            k.Pesar(b.Tirante, k.formas[f].Quantidade, L);
            k.Rotulo(CodigoTirante, k.formas[f].Quantidade, k.MarcaTirante(static_cast<int>(f)), b.Tirante, L,
                     k.X(aninhados ? xr - 0.3 * (xr - xl) : (xl + xr) / 2), yu - MeioDoLaco(camada, l), 0, forma);
        }
        fundo = y - W;
        y = fundo - 2 * k.r;
    }
    return fundo;
}

// The oblique view of a single corbel's tie loop: its far leg drawn off the near one along the
// loop's span `vao` at an angle θ (the sloped piece stands for the loop's tip, across the
// width). Its two bends there turn by θ and by π − θ, each on the tie's mandrel (axis radius
// ρ), and share the sloped piece: each takes at most half of it, ρ·tan(θ/2) and ρ·cot(θ/2). A
// 45° view where both fit so; else the flattest angle that lets both, tan(θ/2) = 2ρ/vao (a
// right angle at worst, where vao = 2ρ: the loop's legs as close as its mandrel lets them).
double AnguloVistaObliqua(double vao, double rho) {
    const double quarto = 3.14159265358979323846 / 4;
    if (!(vao > 0) || !(rho > 0)) return quarto;
    const double limite = std::min(1.0, 2 * rho / vao);  // the least tan(θ/2)
    return std::max(quarto, 2 * std::atan(limite));
}

double VistasTiranteSimples(LadoConsolo& k, double xa, double perna, double yTopo) {
    const Bitolas& b = k.s.e.bitolas;
    const double rho = k.Raio(CodigoTirante, k.fT);
    double y = yTopo;
    // The views stand back from the tip as far as their far legs reach past it (with their
    // lengths written beside them): past the tip stand the vertical stirrups' shapes.
    double recuo = 0;
    for (const FormaLacoTirante& forma : k.formas)
        recuo = std::max(recuo, forma.Vao * std::cos(AnguloVistaObliqua(forma.Vao, rho)) - forma.Recuo + k.dT / 2 +
                                    2 * 0.8);
    const double txl = xa - recuo;
    for (std::size_t f = 0; f < k.formas.size(); ++f) {
        const FormaLacoTirante& forma = k.formas[f];
        const double theta = AnguloVistaObliqua(forma.Vao, rho);
        const double ox = forma.Vao * std::cos(theta), oy = forma.Vao * std::sin(theta);
        const double txr = k.c - k.r - forma.Recuo - recuo, yu = y - k.r - oy, yd = yu - k.ancoragem;
        // The right corbel's view is the left one's mirror image.
        const std::vector<Ponto2> vista = {{txl, yd}, {txl, yu}, {txr, yu},
                                           {txr + ox, yu + oy}, {txl + ox, yu + oy}, {txl + ox, yd + oy}};
        const CadHandle h = k.Barra(vista, 201, k.fT, CodigoTirante, rho, true);
        const double xRot = k.X((txl + txr + ox) / 2);
        // The sloped piece is the loop's tip: its length (the span) written along it.
        CotarSegmentosBarra(k.s.estado, k.s.dwg, h, 0.8, false, k.s.e.local, &k.s.arranjo, true);
        // A nested loop's legs stop its set-back short of the tie's tip.
        const double A = k.ComprimentoLacoTirante(perna - forma.Recuo, forma.Vao);
        k.Pesar(b.Tirante, forma.Quantidade, A);
        k.Rotulo(CodigoTirante, forma.Quantidade, k.MarcaTirante(static_cast<int>(f)), b.Tirante, A, xRot,
                 (yu + yd + oy) / 2, 0, h);
        y = yd;
    }
    // The layers in plan, where one holds more than one loop: which loop stands where.
    bool varios = false;
    for (const CamadaTirante& c : k.tirante->Camadas) varios = varios || c.Lacos > 1;
    if (!varios) return y;
    const double W = k.w - 2 * k.r - k.dT;
    double topo = y - 2 * k.r - 1.5;
    for (const std::size_t j : k.plantas) {
        const CamadaTirante& camada = k.tirante->Camadas[j];
        for (std::size_t i = 0; i < camada.Formas.size(); ++i) {
            const LacoTirante& l = camada.Formas[i];
            const LacoEmPlanta p = DesenharLacoEmPlanta(k, l, xa, topo);
            k.Marca(k.MarcaTirante(k.formaDoLaco[j][i]), (xa + p.xr) / 2, p.yu - MeioDoLaco(camada, l), 0, p.barra,
                    i > 0);
        }
        y = topo - W;
        topo = y - 2 * k.r - 1.5;
    }
    return y;
}

}  // namespace trelvanto::consolos
