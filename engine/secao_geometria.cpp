// Geometric properties and the compression profile of a section, from the shape catalogue
// (catalogo_secoes.cpp), and the force and moment of the concrete stress block.
#include "engine/catalogo_secoes.h"
#include "engine/secao_geometria.h"

#include <algorithm>
#include <cmath>

namespace trelvanto {

// Turns a catalogue shape into what the solver needs: the properties of the entered section, a
// stack of trapezoidal layers seen from the compressed face, and the force and moment of the
// concrete block over that stack. The steps before the solver run in order: the property step
// writes derived dimensions back into the section, and the profile builder, which derives nothing
// itself, expects dimensions already completed. The block and narrowing functions then only read
// the finished profile. Circles carry diameters instead of layers, so each of those functions
// branches for them.
void PropriedadesSecao(Secao& secao, PropriedadesGeometricas& p) {
    secao.SecaoEntrada = secao.SecaoConfirmada;
    DimensoesSecao& d = secao.SecaoEntrada;
    const FormaSecao* forma = FormaDaSecao(secao.TipoSecaoCalculo);
    if (!forma) {
        p.AlturaSecao = p.AlturaCalculo;
        p.LarguraSecao = p.LarguraCalculo;
        return;
    }
    // Must come before the widths and the area, which read d; since d refers to SecaoEntrada, the
    // derived values stay in the section for later callers.
    if (forma->Deriva) forma->Deriva(d);
    const LargurasForma w = forma->Larguras(d);
    p.AlturaCalculo = w.Altura;
    p.LarguraCalculo = w.Largura;
    p.LarguraAlma = w.Alma;
    if (w.Maxima) p.LarguraMaxima = *w.Maxima;
    const AreaForma a = forma->Area(d, w);
    p.AreaSecao = a.Area;
    p.CentroX = a.CentroX;
    p.CentroY = a.CentroY;
    p.InerciaSecao = a.Inercia;
    p.AlturaSecao = p.AlturaCalculo;
    p.LarguraSecao = p.LarguraCalculo;
}

PerfilSecao MontaPerfil(std::int16_t tipo, const DimensoesSecao& d, bool invertida) {
    PerfilSecao perfil;
    perfil.TipoSecaoCalculo = tipo;
    perfil.Invertida = invertida;
    const FormaSecao* forma = FormaDaSecao(tipo);
    if (!forma) return perfil;
    // A circle looks the same turned over, so invertida changes nothing but the flag, and Camadas
    // stays empty.
    if (forma->Circular) {
        const ContornoForma contorno = forma->Contorno(d);
        perfil.DiametroExterno = contorno.Externo.Diametro;
        perfil.DiametroInterno = contorno.Interno ? contorno.Interno->Diametro : 0.0;
        const LargurasForma w = forma->Larguras(d);
        const AreaForma a = forma->Area(d, w);
        perfil.AlturaSecao = w.Altura;
        perfil.AreaSecao = a.Area;
        perfil.CentroY = a.CentroY;
        return perfil;
    }
    // Layers from the top face (the face a positive moment compresses) downward.
    auto& c = perfil.Camadas;
    c = forma->Camadas(d);
    // Both steps are needed: reversing reorders the layers, and the swap turns each one over, so a
    // layer 10 wide at the top and 20 at the base becomes 20 over 10.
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
        // Centroid depth of a trapezoid below its own top: thickness 6 with widths 10 and 20 gives
        // 6·50/90 = 3.33. Two zero widths would divide 0 by 0, so mid-depth is taken.
        const double z = soma != 0.0 ? camada.Espessura * (camada.LarguraTopo + 2.0 * camada.LarguraBase) /
                                           (3.0 * soma)
                                     : camada.Espessura / 2.0;
        area += a;
        momento += a * (H + z);
        H += camada.Espessura;
    }
    perfil.AlturaSecao = H;
    perfil.AreaSecao = area;
    // The moment was summed about the compressed face, so the centroid depth is subtracted from H
    // to give a height above the opposite face.
    perfil.CentroY = area != 0.0 ? H - momento / area : H / 2.0;
    return perfil;
}

double RazaoBloco(double xi) {
    // The two branches meet at ξ = 1.25, where 0.8·ξ is already 1, so the block depth has no jump.
    // A negative ξ gives 0.
    double r = xi > 1.25 ? 1.0 : 0.8 * xi;
    if (r < 0.0) r = 0.0;
    if (r > 1.0) r = 1.0;
    return r;
}

bool ZonaComprimidaEstreita(const PerfilSecao& perfil, double profundidade) {
    // Written as a negation so that a NaN depth also returns false.
    if (!(profundidade > 0.0)) return false;
    if (FormaCircularSecao(perfil.TipoSecaoCalculo)) return true;
    // Widths compared to a billionth of the larger, so that a width written twice in doubles
    // is the same width.
    auto cresce = [](double acima, double abaixo) { return abaixo - acima > 1e-9 * std::max(acima, abaixo); };
    double topo = 0.0;
    bool temAnterior = false;
    double larguraAnterior = 0.0;  // width at the bottom of the last layer above
    for (const CamadaConcreto& c : perfil.Camadas) {
        const double t = c.Espessura;
        if (!(t > 0.0)) continue;
        // Tested before the step between layers, so a wider layer starting exactly at the given
        // depth does not count.
        if (topo >= profundidade) break;
        if (temAnterior && cresce(larguraAnterior, c.LarguraTopo)) return true;
        const double L = std::min(t, profundidade - topo);
        // Width where the depth cuts the layer: 10 widening to 20 over 40 cm, cut at 10 cm, gives
        // 12.5.
        const double w = L >= t ? c.LarguraBase : c.LarguraTopo + (c.LarguraBase - c.LarguraTopo) * L / t;
        if (cresce(c.LarguraTopo, w)) return true;
        larguraAnterior = c.LarguraBase;
        temAnterior = true;
        topo += t;
    }
    return false;
}

ResultanteCompressao ResultanteConcreto(const PerfilSecao& perfil, double xi) {
    ResultanteCompressao out;
    const double r = RazaoBloco(xi);
    const double H = perfil.AlturaSecao;
    out.ProfundidadeBloco = H * r;
    if (FormaCircularSecao(perfil.TipoSecaoCalculo)) {
        // Circular segment of the outer circle less that of the hole (NBR 6118 17.2.2 block).
        const double D = perfil.DiametroExterno;
        if (D <= 0.0) return out;
        const double k = perfil.DiametroInterno / D;
        // Half-angle of the segment: 0 at r = 0, π/2 at mid-depth, π at full depth. The clamp
        // keeps rounding from leaving the domain of acos.
        const double theta = std::acos(std::clamp(1.0 - 2.0 * r, -1.0, 1.0));
        double thetaI = 0.0;
        if (k > 0.0) {
            // The block enters the hole at (1 − k)/2 and has passed it at (1 + k)/2: for k = 0.5,
            // at r = 0.25 and 0.75.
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
        // At full depth this gives 0.5, the centroid at mid-height. A solid circle at r = 0.5
        // gives a force of 0.5 and a moment of about 0.144.
        out.MomentoConcreto =
            (3.0 * (cv - k2 * cu) - 2.0 * (s * s * s - k2 * k * si * si * si)) /
            ((1.0 - k2) * 6.0 * PiSecao);
        return out;
    }
    const double y = H * r;
    // Force and moment stay 0 here, while ProfundidadeBloco is already set.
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
        // A rectangle at ξ = 0.5 has r = 0.4, so the force is 0.4 and the moment 0.4·0.2 = 0.08.
        out.MomentoConcreto = out.ForcaConcreto * (momento / area) / H;
    }
    return out;
}

}  // namespace trelvanto
