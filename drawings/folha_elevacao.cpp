// The element elevation: checks its measures, then draws the beam's outline, the recess and
// overall dimensions, hands the supports to folha_elevacao_apoios.cpp and ends with the axes
// and the two dimension chains under the element.
#include "drawings/folha_elevacao.h"
#include "drawings/folha_elevacao_interno.h"
#include "drawings/textos_livres.h"
#include "foundation/idioma.h"

#include <cmath>

namespace trelvanto {

namespace elevacao {

CadHandle Tracado::Linha(double x1, double y1, double x2, double y2) {
    const CadHandle h = CadAddLine(dwg, x1, y1, 0, x2, y2, 0);
    estado.UltimaEntidade = h;
    return h;
}

CadHandle Tracado::Polilinha(std::initializer_list<cad::Ponto> pontos, bool fechada) {
    CadClearVertices();
    for (const cad::Ponto& p : pontos) CadAddVertex(p.x, p.y, 0);
    const CadHandle h = CadAddPolyline(dwg, 0, fechada ? 1 : 0);
    estado.UltimaEntidade = h;
    return h;
}

CadHandle Tracado::Cota(int tipo, cad::Ponto p0, cad::Ponto p1, cad::Ponto p2) {
    CadAddDimPoint(0, p0.x, p0.y, 0);
    CadAddDimPoint(1, p1.x, p1.y, 0);
    CadAddDimPoint(2, p2.x, p2.y, 0);
    const CadHandle h = CadAddDim(dwg, tipo);
    estado.UltimaEntidade = h;
    f.Cotas.push_back(h);
    return h;
}

}  // namespace elevacao

namespace {

using elevacao::Tracado;

bool Medida(double x) { return std::isfinite(x) && x >= 0; }

QString MensagemRecusa(const EntradaFolhaElevacao& e, RecusaElevacao r) {
    int chave = 0;
    switch (r) {
        case RecusaElevacao::Nenhuma: return {};
        case RecusaElevacao::SemDocumento: chave = 940; break;
        case RecusaElevacao::SemVaoOuAltura: chave = 942; break;
        case RecusaElevacao::MedidaInvalida: chave = 944; break;
        case RecusaElevacao::ArranjoInvalido: chave = 946; break;
    }
    // Texts given with the input that lack the key fall back on the built-in language file.
    const QString t = e.texto ? e.texto(chave) : QString();
    return t.isEmpty() ? TextoMensagem(chave) : t;
}

RecusaElevacao Verificar(const EntradaFolhaElevacao& e) {
    const Viga& v = e.viga;
    if (!(std::isfinite(v.Comprimento) && v.Comprimento > 0) || !(std::isfinite(e.AlturaSecao) && e.AlturaSecao > 0))
        return RecusaElevacao::SemVaoOuAltura;
    // Zero stays drawable (a degenerate line, as the editor allows an unused box to be 0);
    // a negative or undefined measure would put the supports where the beam is not.
    for (double x : {v.AEc, v.AEh, v.AEa, v.ADc, v.ADh, v.ADa, v.CEc, v.CEh, v.CEe, v.CElar, v.CDc, v.CDh, v.CDe,
                     v.CDlar, e.FolgaCm, e.ApoioCm})
        if (!Medida(x)) return RecusaElevacao::MedidaInvalida;
    // A damaged record: an outline or an axis without its end must not pass for the element.
    auto arranjo = [](int a) { return a >= 0 && a <= 10; };
    auto figura = [](int k) { return k >= 0 && k <= 2; };
    if (!arranjo(v.ConsoleEsq) || !arranjo(v.ConsoleDir) || !figura(v.ApoioEsq) || !figura(v.ApoioDir))
        return RecusaElevacao::ArranjoInvalido;
    return RecusaElevacao::Nenhuma;
}

// The closed outline: shaped at each end by its figure (0 recess, 1 full height, 2 pocket),
// the top set by the left end and the right end measured down from it (except the pair of
// recesses, whose right recess stands at its own height ADh).
std::vector<cad::Ponto> VerticesContorno(const Viga& v) {
    const double L = v.Comprimento;
    const double topo = v.ApoioEsq == 1 ? v.AEa : v.AEa + v.AEh;
    std::vector<cad::Ponto> p;
    if (v.ApoioEsq == 0) p = {{v.AEc, 0}, {v.AEc, v.AEh}, {0, v.AEh}, {0, topo}};
    else p = {{0, 0}, {0, topo}};
    p.push_back({L, topo});
    switch (v.ApoioDir) {
        case 0:
            if (v.ApoioEsq == 0) {
                p.insert(p.end(), {{L, v.ADh}, {L - v.ADc, v.ADh}, {L - v.ADc, 0}});
            } else {
                p.insert(p.end(), {{L, topo - v.ADa}, {L - v.ADc, topo - v.ADa}, {L - v.ADc, topo - v.ADa - v.ADh}});
            }
            break;
        case 1: p.push_back({L, topo - v.ADa}); break;
        default: p.push_back({L, topo - v.ADa - v.ADh}); break;
    }
    return p;
}

// The axes of both supports and the two chains under the element.
void DesenharEixosApoios(Tracado& t, const EntradaFolhaElevacao& e) {
    const Viga& v = e.viga;
    const double H = e.AlturaSecao, L = v.Comprimento, F = e.FolgaCm;
    FolhaElevacao& f = t.f;
    const double yA = 18 - 2 * H, yB = 8 - 2 * H;
    f.NivelCadeia = yA, f.NivelEixos = yB;
    SelecionarCamada(1, t.dwg);
    // A corbel's column stands behind its face at −F/2 (right: L + F/2); a column-like end's
    // column is centred there.
    if (v.ConsoleEsq <= 5) {
        f.FaceExternaEsq = -F / 2 - v.CElar, f.FaceInternaEsq = -F / 2, f.EixoEsq = -F / 2 - v.CElar / 2;
    } else {
        f.EixoEsq = -F / 2, f.FaceExternaEsq = f.EixoEsq - v.CElar / 2, f.FaceInternaEsq = f.FaceExternaEsq + v.CElar;
    }
    if (v.ConsoleDir <= 5) {
        f.FaceInternaDir = L + F / 2, f.FaceExternaDir = f.FaceInternaDir + v.CDlar,
        f.EixoDir = f.FaceExternaDir - v.CDlar / 2;
    } else {
        f.EixoDir = L + F / 2, f.FaceInternaDir = f.EixoDir - v.CDlar / 2, f.FaceExternaDir = f.FaceInternaDir + v.CDlar;
    }
    SelecionarCamada(10, t.dwg);
    f.LinhaEixoEsq = t.Linha(f.EixoEsq, yA - 5, f.EixoEsq, yB - 5);
    f.LinhaEixoDir = t.Linha(f.EixoDir, yA - 5, f.EixoDir, yB - 5);
    SelecionarCamada(1, t.dwg);
    CadSetCurDimStyleByName(t.dwg, "Elemento");
    t.Cota(3, {f.EixoEsq, yB}, {f.EixoDir, yB}, {f.EixoEsq, yB});
    t.Cota(3, {f.FaceExternaEsq, yA}, {f.FaceInternaEsq, yA}, {f.FaceExternaEsq, yA});
    t.Cota(3, {f.FaceInternaEsq, yA}, {f.FaceInternaDir, yA}, {f.FaceInternaEsq, yA});
    t.Cota(3, {f.FaceInternaDir, yA}, {f.FaceExternaDir, yA}, {f.FaceInternaDir, yA});
}

}  // namespace

CadHandle SimboloInterrupcao(EstadoDesenho& estado, CadHandle dwg, double x1, double x2, double y) {
    const double d = std::fabs(x2 - x1);
    CadClearVertices();
    for (const cad::Ponto& p : {cad::Ponto{x1, y}, cad::Ponto{x1 + 0.4 * d, y}, cad::Ponto{x1 + 0.5 * d, y + 0.1 * d},
                                cad::Ponto{x1 + 0.5 * d, y - 0.1 * d}, cad::Ponto{x2 - 0.4 * d, y}, cad::Ponto{x2, y}})
        CadAddVertex(p.x, p.y, 0);
    const CadHandle h = CadAddPolyline(dwg, 0, 0);
    estado.UltimaEntidade = h;
    return h;
}

FolhaElevacao DesenharFolhaElevacao(EstadoDesenho& estado, CadHandle dwg, CadHandle janela,
                                    const EntradaFolhaElevacao& e) {
    FolhaElevacao f;
    if (!DesenhoAberto(dwg)) {
        f.Recusa = RecusaElevacao::SemDocumento;
        f.Mensagem = MensagemRecusa(e, f.Recusa);
        return f;
    }
    estado.ModoDesenho = 1;
    CadPurge(dwg, 0);
    if (const RecusaElevacao r = Verificar(e); r != RecusaElevacao::Nenhuma) {
        // An element of another beam must not stay on show as if it were this one.
        CadRegen(dwg);
        if (janela) CadUpdate(dwg);
        f.Recusa = r;
        f.Mensagem = MensagemRecusa(e, r);
        return f;
    }
    const Viga& v = e.viga;
    const double L = v.Comprimento, H = e.AlturaSecao;
    PrepararDesenho(estado, dwg, v.Materiais.Cobrimento, v.Bitolas.Ferro1);
    SelecionarCamada(1, dwg);
    Tracado t{estado, dwg, f, {}};

    f.VerticesContorno = VerticesContorno(v);
    CadClearVertices();
    for (const cad::Ponto& p : f.VerticesContorno) CadAddVertex(p.x, p.y, 0);
    f.Contorno = CadAddPolyline(dwg, 0, 1);
    estado.UltimaEntidade = f.Contorno;

    if (v.ApoioEsq == 0) {
        // The left recess: the nib's height a (5 inside the end face), the recess length c (5
        // above its ceiling) and its height h (5 beyond its inner face).
        CadSetCurDimStyleByName(dwg, "Secao");
        t.Cota(2, {5, v.AEh}, {5, v.AEh + v.AEa}, {5, v.AEh + v.AEa});
        t.Cota(1, {v.AEc, v.AEh}, {0, v.AEh + 5}, {0, v.AEh + 5});
        t.Cota(2, {v.AEc, v.AEh}, {v.AEc + 5, 0}, {v.AEc + 5, 0});
    }
    CadSetCurDimStyleByName(dwg, "Elemento");
    t.Cota(1, {0, H}, {L, H}, {0, H + 5});
    t.Cota(3, {H, 0}, {H, H}, {H, 0});

    elevacao::DesenharConsolosElevacao(t, e);
    DesenharEixosApoios(t, e);
    SoltarTextosCotas(dwg, f.Cotas);
    InterromperNosTextos(dwg, t.ocultas);

    CadRegen(dwg);
    CadUpdate(dwg);
    if (janela) CadExecute(dwg, janela, 102);
    return f;
}

}  // namespace trelvanto
