// The twelve cross-section shapes: geometric properties, the compression profile seen from the
// compressed face, and the force and moment of the concrete stress block.
#include "engine/materiais.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace trelvanto {

namespace {

// One part of an outline: its area, the height of its centroid above the bottom face and its
// own second moment about its horizontal centroidal axis.
struct Parte {
    double A = 0;
    double y = 0;
    double I = 0;
};

Parte Retangulo(double w, double h, double base) {
    return {w * h, base + h / 2.0, w * h * h * h / 12.0};
}

// Trapezoid of height h whose width goes from a at its lower side to b at its upper side.
Parte Trapezio(double a, double b, double h, double base) {
    const double soma = a + b;
    if (soma == 0.0 || h == 0.0) return {0.0, base, 0.0};
    return {soma * h / 2.0, base + h * (a + 2.0 * b) / (3.0 * soma),
            h * h * h * (a * a + b * b + 4.0 * a * b) / (36.0 * soma)};
}

// A leg leaning sideways (parallelogram) of horizontal width w: same area and second moment
// about a horizontal axis as the w × h rectangle.
Parte Perna(double w, double h, double base) { return Retangulo(w, h, base); }

void Combina(const std::vector<Parte>& partes, PropriedadesGeometricas& p) {
    double area = 0, momento = 0;
    for (const auto& q : partes) {
        area += q.A;
        momento += q.A * q.y;
    }
    p.AreaSecao = area;
    p.CentroY = area != 0.0 ? momento / area : 0.0;
    double inercia = 0;
    for (const auto& q : partes) inercia += q.I + q.A * (q.y - p.CentroY) * (q.y - p.CentroY);
    p.InerciaSecao = inercia;
}

double MediaPonderada(const std::vector<std::pair<double, double>>& areaPosicao) {
    double a = 0, m = 0;
    for (const auto& [area, x] : areaPosicao) {
        a += area;
        m += area * x;
    }
    return a != 0.0 ? m / a : 0.0;
}

// Inner width at y = h1 of the trough (shape 9): the outer sides run straight from b1 at the
// bottom to 2·b2 + b3 at the top.
double LarguraInternaCalha(const DimensoesSecao& d) {
    const double H = d.h1 + d.h2 + d.h3;
    if (H == 0.0) return d.b1 - 2.0 * d.b2;
    return (d.h1 / H) * (2.0 * d.b2 + d.b3 - d.b1) + d.b1 - 2.0 * d.b2;
}

// Width of the notch at y = h1 of shape 10.
double LarguraEntalhe(const DimensoesSecao& d) {
    const double H = d.h1 + d.h2;
    if (H == 0.0) return d.b2;
    return d.b2 - (2.0 * d.b1 + d.b2 - d.b3) * d.h1 / H;
}

// The shear width: the least width of the section (NBR 6118 17.4.1.1), among the widths the
// outline presents (0 for a part that is not there; a pointed end keeps the other widths).
double MenorLargura(std::initializer_list<double> larguras) {
    double menor = 0.0;
    for (double b : larguras)
        if (b > 0.0 && (menor == 0.0 || b < menor)) menor = b;
    return menor;
}

}  // namespace

void PropriedadesSecao(Secao& secao, PropriedadesGeometricas& p) {
    secao.SecaoEntrada = secao.SecaoConfirmada;
    DimensoesSecao& d = secao.SecaoEntrada;
    const int tipo = secao.TipoSecaoCalculo;
    if (tipo < 0 || tipo > 11) {
        p.AlturaSecao = p.AlturaCalculo;
        p.LarguraSecao = p.LarguraCalculo;
        return;
    }
    if (tipo == 9) d.b4 = LarguraInternaCalha(d);
    if (tipo == 10) d.b4 = LarguraEntalhe(d);

    std::vector<Parte> partes;
    switch (tipo) {
    case 0:
        p.AlturaCalculo = d.h1; p.LarguraCalculo = d.b1; p.LarguraAlma = d.b1;
        partes = {Retangulo(d.b1, d.h1, 0)};
        p.CentroX = d.b1 / 2.0;
        break;
    case 1:
        p.AlturaCalculo = d.h1; p.LarguraCalculo = d.b1; p.LarguraAlma = 2.0 * d.b2;
        partes = {Retangulo(2.0 * d.b2, d.h1 - d.h2 - d.h3, d.h2), Retangulo(d.b1, d.h2, 0),
                  Retangulo(d.b1, d.h3, d.h1 - d.h3)};
        p.CentroX = d.b1 / 2.0;
        break;
    case 2: {
        const double H = d.h1 + d.h2 + d.h3;
        p.AlturaCalculo = H; p.LarguraCalculo = 2.0 * d.b1 + d.b2; p.LarguraAlma = 2.0 * d.b1;
        partes = {Retangulo(2.0 * d.b1, H, 0), Retangulo(d.b2, d.h2, d.h1)};
        p.CentroX = (2.0 * d.b1 + d.b2) / 2.0;
        break;
    }
    case 3: {
        p.AlturaCalculo = d.h1 + d.h2 + d.h3;
        p.LarguraCalculo = d.b1 + d.b2 + d.b3;
        p.LarguraAlma = d.b2;
        const Parte mesaInf = Retangulo(d.b1 + d.b2 + d.b3, d.h1, 0);
        const Parte alma = Retangulo(d.b2, d.h2, d.h1);
        const Parte mesaSup = Retangulo(d.b4 + d.b2 + d.b5, d.h3, d.h1 + d.h2);
        partes = {mesaInf, alma, mesaSup};
        if (d.h1 + d.h3 == 0.0) {
            p.CentroX = d.b2 / 2.0;
        } else if (d.h1 == 0.0) {
            p.CentroX = MediaPonderada({{alma.A, d.b4 + d.b2 / 2.0},
                                        {mesaSup.A, (d.b4 + d.b2 + d.b5) / 2.0}});
        } else if (d.h3 == 0.0) {
            p.CentroX = MediaPonderada({{mesaInf.A, (d.b1 + d.b2 + d.b3) / 2.0},
                                        {alma.A, d.b1 + d.b2 / 2.0}});
        } else if (d.b1 > d.b4) {
            p.CentroX = MediaPonderada({{mesaInf.A, (d.b1 + d.b2 + d.b3) / 2.0},
                                        {alma.A, d.b1 + d.b2 / 2.0},
                                        {mesaSup.A, (d.b4 + d.b2 + d.b5) / 2.0 + (d.b1 - d.b4)}});
        } else {
            p.CentroX = MediaPonderada({{mesaInf.A, (d.b1 + d.b2 + d.b3) / 2.0 + (d.b4 - d.b1)},
                                        {alma.A, d.b4 + d.b2 / 2.0},
                                        {mesaSup.A, (d.b4 + d.b2 + d.b5) / 2.0}});
        }
        break;
    }
    case 4:
        p.AlturaCalculo = d.h1 + d.h2; p.LarguraCalculo = d.b1;
        p.LarguraAlma = MenorLargura({d.h1 > 0.0 ? d.b1 : 0.0, d.b2, d.b3});
        partes = {Retangulo(d.b1, d.h1, 0), Trapezio(d.b2, d.b3, d.h2, d.h1)};
        p.LarguraMaxima = std::max({d.b1, d.b2, d.b3});
        p.CentroX = p.LarguraMaxima / 2.0;
        break;
    case 5:
        p.AlturaCalculo = d.h1 + d.h2 + d.h3; p.LarguraCalculo = d.b1;
        p.LarguraAlma = MenorLargura({d.h1 > 0.0 ? d.b1 : 0.0, d.h1 + d.h2 > 0.0 ? d.b2 : 0.0, d.b3});
        partes = {Trapezio(d.b1, d.b2, d.h1, 0), Trapezio(d.b2, d.b3, d.h2, d.h1),
                  Retangulo(d.b3, d.h3, d.h1 + d.h2)};
        p.LarguraMaxima = std::max({d.b1, d.b2, d.b3});
        p.CentroX = p.LarguraMaxima / 2.0;
        break;
    case 6: {
        const double H = 2.0 * d.h1 + 2.0 * d.h2 + d.h3;
        p.AlturaCalculo = H; p.LarguraCalculo = d.b1; p.LarguraAlma = d.b2;
        // The b1 × H rectangle less its side voids (symmetric about mid-height).
        const double vazio = d.b1 - d.b2;
        p.AreaSecao = H * d.b1 - (d.h3 + d.h2) * vazio;
        p.CentroY = H / 2.0;
        const double braco = d.h3 / 2.0 + d.h2 / 3.0;
        p.InerciaSecao = d.b1 * H * H * H / 12.0 -
                         (vazio * d.h3 * d.h3 * d.h3 / 12.0 +
                          2.0 * (vazio * d.h2 / 2.0 * braco * braco +
                                 vazio * d.h2 * d.h2 * d.h2 / 36.0));
        p.LarguraMaxima = std::max(d.b1, d.b2);
        p.CentroX = p.LarguraMaxima / 2.0;
        break;
    }
    case 7:
        p.AlturaCalculo = d.h1 + d.h2 + d.h3 + d.h4 + d.h5;
        p.LarguraCalculo = d.b1; p.LarguraAlma = d.b2;
        partes = {Retangulo(d.b1, d.h1, 0), Trapezio(d.b1, d.b2, d.h2, d.h1),
                  Retangulo(d.b2, d.h3, d.h1 + d.h2), Trapezio(d.b2, d.b3, d.h4, d.h1 + d.h2 + d.h3),
                  Retangulo(d.b3, d.h5, d.h1 + d.h2 + d.h3 + d.h4)};
        p.LarguraMaxima = std::max({d.b1, d.b2, d.b3});
        p.CentroX = p.LarguraMaxima / 2.0;
        break;
    case 8:
        p.AlturaCalculo = d.h1; p.LarguraCalculo = d.b1; p.LarguraAlma = MenorLargura({d.b1, d.b2});
        partes = {Trapezio(d.b1, d.b2, d.h1, 0)};
        p.LarguraMaxima = std::max(d.b1, d.b2);
        p.CentroX = p.LarguraMaxima / 2.0;
        break;
    case 9: {
        p.AlturaCalculo = d.h1 + d.h2 + d.h3; p.LarguraCalculo = d.b1; p.LarguraAlma = 2.0 * d.b2;
        const Parte fundo = Trapezio(d.b1, 2.0 * d.b2 + d.b4, d.h1, 0);
        const Parte pernaDir = Perna(d.b2, d.h2, d.h1);
        const Parte pernaEsq = Perna(d.b2, d.h2 + d.h3, d.h1);
        partes = {fundo, pernaDir, pernaEsq};
        const double g = std::max(2.0 * d.b2 + d.b3, d.b1);
        p.LarguraMaxima = g;
        const double b5 = (d.h2 + d.h3) != 0.0 ? d.b4 + (d.h2 / (d.h2 + d.h3)) * (d.b3 - d.b4) : d.b4;
        p.CentroX = MediaPonderada({{fundo.A, g / 2.0},
                                    {pernaEsq.A, (g - (d.b3 + d.b4) / 2.0) / 2.0 - d.b2 / 2.0},
                                    {pernaDir.A, (g + (d.b4 + b5) / 2.0) / 2.0 + d.b2 / 2.0}});
        break;
    }
    case 10:
        p.AlturaCalculo = d.h1 + d.h2; p.LarguraCalculo = 2.0 * d.b1 + d.b2;
        p.LarguraAlma = 2.0 * d.b1;
        partes = {Perna(2.0 * d.b1, d.h1, 0), Trapezio(2.0 * d.b1 + d.b4, d.b3, d.h2, d.h1)};
        p.LarguraMaxima = std::max(2.0 * d.b1 + d.b2, d.b3);
        p.CentroX = p.LarguraMaxima / 2.0;
        break;
    case 11: {
        p.AlturaCalculo = d.b1; p.LarguraCalculo = d.b1; p.LarguraAlma = d.b1 - d.b2;
        p.AreaSecao = (d.b1 * d.b1 - d.b2 * d.b2) * PiSecao / 4.0;
        p.InerciaSecao = (std::pow(d.b1, 4) - std::pow(d.b2, 4)) * PiSecao / 64.0;
        p.CentroY = d.b1 / 2.0;
        p.CentroX = d.b1 / 2.0;
        break;
    }
    }
    if (!partes.empty()) Combina(partes, p);
    p.AlturaSecao = p.AlturaCalculo;
    p.LarguraSecao = p.LarguraCalculo;
}

PerfilSecao MontaPerfil(std::int16_t tipo, const DimensoesSecao& d, bool invertida) {
    PerfilSecao perfil;
    perfil.TipoSecaoCalculo = tipo;
    perfil.Invertida = invertida;
    auto& c = perfil.Camadas;
    // Layers from the top face (the face a positive moment compresses) downward.
    switch (tipo) {
    case 0: c = {{d.h1, d.b1, d.b1}}; break;
    case 1:
        c = {{d.h3, d.b1, d.b1}, {d.h1 - d.h2 - d.h3, 2 * d.b2, 2 * d.b2}, {d.h2, d.b1, d.b1}};
        break;
    case 2:
        c = {{d.h3, 2 * d.b1, 2 * d.b1}, {d.h2, 2 * d.b1 + d.b2, 2 * d.b1 + d.b2},
             {d.h1, 2 * d.b1, 2 * d.b1}};
        break;
    case 3:
        c = {{d.h3, d.b4 + d.b2 + d.b5, d.b4 + d.b2 + d.b5}, {d.h2, d.b2, d.b2},
             {d.h1, d.b1 + d.b2 + d.b3, d.b1 + d.b2 + d.b3}};
        break;
    case 4: c = {{d.h2, d.b3, d.b2}, {d.h1, d.b1, d.b1}}; break;
    case 5: c = {{d.h3, d.b3, d.b3}, {d.h2, d.b3, d.b2}, {d.h1, d.b2, d.b1}}; break;
    case 6:
        c = {{d.h1, d.b1, d.b1}, {d.h2, d.b1, d.b2}, {d.h3, d.b2, d.b2}, {d.h2, d.b2, d.b1},
             {d.h1, d.b1, d.b1}};
        break;
    case 7:
        c = {{d.h5, d.b3, d.b3}, {d.h4, d.b3, d.b2}, {d.h3, d.b2, d.b2}, {d.h2, d.b2, d.b1},
             {d.h1, d.b1, d.b1}};
        break;
    case 8: c = {{d.h1, d.b2, d.b1}}; break;
    case 9: {
        const double b4 = LarguraInternaCalha(d);
        c = {{d.h3, d.b2, d.b2}, {d.h2, 2 * d.b2, 2 * d.b2}, {d.h1, 2 * d.b2 + b4, d.b1}};
        break;
    }
    case 10: {
        const double b4 = LarguraEntalhe(d);
        c = {{d.h2, d.b3, 2 * d.b1 + b4}, {d.h1, 2 * d.b1, 2 * d.b1}};
        break;
    }
    case 11:
        perfil.DiametroExterno = d.b1;
        perfil.DiametroInterno = d.b2;
        perfil.AlturaSecao = d.b1;
        perfil.AreaSecao = (d.b1 * d.b1 - d.b2 * d.b2) * PiSecao / 4.0;
        perfil.CentroY = d.b1 / 2.0;
        return perfil;
    default: return perfil;
    }
    if (invertida) {
        std::reverse(c.begin(), c.end());
        for (auto& camada : c) std::swap(camada.LarguraTopo, camada.LarguraBase);
    }
    // Height, area and centroid straight from the stack, so that the block over the whole
    // depth gives exactly ForcaConcreto 1 and MomentoConcreto (H − CentroY) / H.
    double H = 0, area = 0, momento = 0;
    for (const auto& camada : c) {
        const double a = camada.Espessura * (camada.LarguraTopo + camada.LarguraBase) / 2.0;
        const double soma = camada.LarguraTopo + camada.LarguraBase;
        const double z = soma != 0.0 ? camada.Espessura * (camada.LarguraTopo + 2.0 * camada.LarguraBase) /
                                           (3.0 * soma)
                                     : camada.Espessura / 2.0;
        area += a;
        momento += a * (H + z);
        H += camada.Espessura;
    }
    perfil.AlturaSecao = H;
    perfil.AreaSecao = area;
    perfil.CentroY = area != 0.0 ? H - momento / area : H / 2.0;
    return perfil;
}

double RazaoBloco(double xi) {
    double r = xi > 1.25 ? 1.0 : 0.8 * xi;
    if (r < 0.0) r = 0.0;
    if (r > 1.0) r = 1.0;
    return r;
}

ResultanteCompressao ResultanteConcreto(const PerfilSecao& perfil, double xi) {
    ResultanteCompressao out;
    const double r = RazaoBloco(xi);
    const double H = perfil.AlturaSecao;
    out.ProfundidadeBloco = H * r;
    if (perfil.TipoSecaoCalculo == 11) {
        // Circular segment of the outer circle less that of the hole (NBR 6118 17.2.2 block).
        const double D = perfil.DiametroExterno;
        if (D <= 0.0) return out;
        const double k = perfil.DiametroInterno / D;
        const double theta = std::acos(std::clamp(1.0 - 2.0 * r, -1.0, 1.0));
        double thetaI = 0.0;
        if (k > 0.0) {
            if (r <= (1.0 - k) / 2.0) thetaI = 0.0;
            else if (r >= (1.0 + k) / 2.0) thetaI = PiSecao;
            else thetaI = std::acos(std::clamp((1.0 - 2.0 * r) / k, -1.0, 1.0));
        }
        const double th = theta, thI = thetaI;
        const double cv = th - std::sin(th) * std::cos(th);
        const double cu = thI - std::sin(thI) * std::cos(thI);
        const double s = std::sin(th), si = std::sin(thI);
        const double k2 = k * k;
        out.ForcaConcreto = (cv - k2 * cu) / ((1.0 - k2) * PiSecao);
        out.MomentoConcreto =
            (3.0 * (cv - k2 * cu) - 2.0 * (s * s * s - k2 * k * si * si * si)) /
            ((1.0 - k2) * 6.0 * PiSecao);
        return out;
    }
    const double y = H * r;
    if (y <= 0.0 || perfil.AreaSecao == 0.0 || H == 0.0) return out;
    double topo = 0, area = 0, momento = 0;
    for (const auto& camada : perfil.Camadas) {
        const double t = camada.Espessura;
        if (t <= 0.0) continue;
        const double L = std::min(t, y - topo);
        if (L <= 0.0) break;
        const double a = camada.LarguraTopo;
        const double w = L >= t ? camada.LarguraBase : a + (camada.LarguraBase - a) * L / t;
        const double soma = a + w;
        if (soma != 0.0) {
            const double Ai = L * soma / 2.0;
            const double zi = topo + L * (a + 2.0 * w) / (3.0 * soma);
            area += Ai;
            momento += Ai * zi;
        }
        topo += t;
        if (topo >= y) break;
    }
    if (area > 0.0) {
        out.ForcaConcreto = area / perfil.AreaSecao;
        out.MomentoConcreto = out.ForcaConcreto * (momento / area) / H;
    }
    return out;
}

}  // namespace trelvanto
