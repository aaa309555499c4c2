// The beam sheet's first step: the element's outline and the main bottom bar inside it.
#include "drawings/folha_viga.h"
#include "engine/armadura_corridas.h"
#include "engine/regras_nbr6118.h"

#include <vector>

namespace trelvanto {

namespace {

// k of an end figure: 1 full height -> 0, 0 recess -> 1, 2 pocket -> 2.
int FatorFigura(int figura) { return figura == 1 ? 0 : figura == 0 ? 1 : 2; }

void Polilinha(const std::vector<cad::Ponto>& v) {
    CadClearVertices();
    for (const cad::Ponto& p : v) CadAddVertex(p.x, p.y, 0);
}

}  // namespace

void DesenharContornoFerroPrincipal(EstadoDesenho& estado, CadHandle dwg, const EntradaFolhaViga& e, FolhaViga& f) {
    const Viga& v = e.viga;
    const double L = v.Comprimento;
    const double cobrimento = v.Materiais.Cobrimento;
    CadPurge(dwg, 0);
    PrepararDesenho(estado, dwg, cobrimento, e.bitolas.Ferro1);
    SelecionarCamada(1, dwg);
    CadSetCurMlineStyleByName(dwg, "Elemento");

    f.EixoInferior = cobrimento + e.bitolas.Ferro1 / 20;
    f.EixoSuperior = cobrimento + e.bitolas.Porta / 20;
    const double ex = f.EixoInferior;
    const double H = v.AEh + v.AEa;
    // The main bar's hooks bend on the mandrel of table 9.1.
    const double r = RaioEixoDobra(codigo_barra::Ferro1, e.bitolas.Ferro1, v.Materiais.Fyk);
    f.ConfigContorno = static_cast<std::int16_t>(3 * FatorFigura(v.ApoioEsq) + FatorFigura(v.ApoioDir));

    // An end with a pocket (figure 2) is drawn like one with a recess (figure 0): so
    // configuration 5 (recess, pocket) is drawn as 4 and 7 (pocket, recess) as 8.
    const bool esqRecuada = v.ApoioEsq != 1, dirRecuada = v.ApoioDir != 1;
    std::vector<cad::Ponto> contorno;
    if (!esqRecuada && !dirRecuada) {
        contorno = {{L, v.AEa - v.ADa}, {L, v.AEa}, {0, v.AEa}, {0, 0}};
    } else if (!esqRecuada) {
        contorno = {{L - v.ADc, v.AEa - v.ADa - v.ADh}, {L - v.ADc, v.AEa - v.ADa}, {L, v.AEa - v.ADa},
                    {L, v.AEa},
                    {0, v.AEa},
                    {0, 0}};
    } else if (!dirRecuada) {
        contorno = {{L, H - v.ADa}, {L, H}, {0, H}, {0, v.AEh}, {v.AEc, v.AEh}, {v.AEc, 0}};
    } else {
        contorno = {{L - v.ADc, H - v.ADa - v.ADh}, {L - v.ADc, H - v.ADa}, {L, H - v.ADa}, {L, H}, {0, H},
                    {0, v.AEh},
                    {v.AEc, v.AEh},
                    {v.AEc, 0}};
    }
    Polilinha(contorno);
    f.ContornoElemento = CadAddPolyline(dwg, 0, 1);

    const ExtensaoFerro reta = ExtensaoFerroPrincipal(v, ex);
    f.InicioFerro = reta.Inicio;
    f.FimFerro = reta.Fim;
    const double x0 = f.InicioFerro, x1 = f.FimFerro;
    // Every leg ends in a right-angle hook of 8φ, at least 15 cm (NBR 6118 9.4.2.3).
    const double g = ComprimentoGancho(e.bitolas.Ferro1);
    std::vector<cad::Ponto> barra;
    if (!esqRecuada && !dirRecuada)
        barra = {{x0, ex + g}, {x0, ex}, {x1, ex}, {x1, ex + g}};
    else if (!esqRecuada)
        barra = {{x0, ex + g}, {x0, ex}, {x1, ex}, {x1, v.AEa - ex}, {x1 - g, v.AEa - ex}};
    else if (!dirRecuada)
        barra = {{x0 + g, v.ADa - ex}, {x0, v.ADa - ex}, {x0, ex}, {x1, ex}, {x1, ex + g}};
    else
        barra = {{x0 + g, H - ex}, {x0, H - ex}, {x0, ex}, {x1, ex}, {x1, H - ex}, {x1 - g, H - ex}};
    Polilinha(barra);
    f.BarraPrincipal = CadAddPolyline(dwg, 201, 0);
    CadPlinePutRadius(f.BarraPrincipal, r);
    estado.UltimaEntidade = f.BarraPrincipal;
}

}  // namespace trelvanto
