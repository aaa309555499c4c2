#pragma once
// The supports sheet's working state, shared by its two halves (the ends; marks, table, finish).
#include "drawings/folha_apoios.h"
#include "drawings/textos_livres.h"
#include "engine/consolo_barras.h"
#include "platform/cad/geometria.h"

#include <array>
#include <cmath>
#include <vector>

namespace trelvanto {

// The lengths and the placing of one end, from its dimensions and its counts.
struct GeometriaExtremo {
    bool esquerdo = true;
    bool cheia = false;       // figure 1
    double c = 0, e = 0, a = 0;  // nib length, recess height, nib height (full height at figure 1)
    double H = 0;             // full height of the end
    double X0 = 0;            // cm from the end face to the suspension bars' start, plus a cover
    double LT = 0, LC = 0, LH = 0, E = 0;
    double larguraVistas = 0; // width in the N1, N2 and N4 views: b at the left, ADb at the right
    // The tie as the design placed it: its distinct loop shapes, each loop's shape by layer, and
    // the layers the plans show (each way of laying a layer's loops across the width once).
    const ArranjoTirante* tirante = nullptr;  // the end's design's (empty at a full-height end)
    std::vector<FormaLacoTirante> formas;
    std::vector<std::vector<int>> formaDoLaco;
    std::vector<std::size_t> plantas;
    double xR = 0;            // the right end's end face (drawn x = xR − ξ)
    double X(double xi) const { return esquerdo ? xi : xR - xi; }
};

struct TracadoApoios {
    EstadoDesenho& estado;
    CadHandle dwg = 0;
    const EntradaFolhaApoios& e;
    FolhaApoios f;
    double cob = 0, b = 0, h = 0, t = 0.8;
    double phi1 = 0, phiP = 0, phiT = 0, phiC = 0, phiS = 0, phiV = 0, phiH = 0;  // mm
    double fyk = 500;  // MPa, the steel's: the mandrels of the bends
    double d1 = 0, dP = 0, r1 = 0;  // r1: the main bar's bend on its axis
    double lT = 0, lC = 0, lH = 0;  // anchorage lengths, whole cm
    // The label point of each mark at each end (0 left, 1 right), set by the view drawn for it.
    std::array<std::array<bool, 10>, 2> temPonto{};
    std::array<std::array<cad::Ponto, 10>, 2> ponto{};
    // The marks written on the right end's bars, by role code: renamed when those bars differ
    // from the left end's of the same role (one mark, one bar shape).
    std::array<std::vector<CadHandle>, 10> marcasDireita{};
    // Each end's tie by loop shape (FormasTirante's order): the marks written on the layers that
    // hold it, and the label point of the plan that shows it (when that end drew it).
    std::array<std::vector<std::vector<CadHandle>>, 2> marcasTirante{};
    std::array<std::vector<bool>, 2> temPontoTirante{};
    std::array<std::vector<cad::Ponto>, 2> pontoTirante{};
    // Marks, labels and segment lengths that may stand elsewhere when their place is taken.
    ArranjoTextos arranjo{};
    // Where each end's note on the beam's bars goes (x of the middle of its full section).
    std::vector<double> notasBarrasViga{};

    CadHandle Texto(const QString& texto, double x, double y, int alinhamento, double altura, double angulo = 0);
    double Bitola(std::int32_t codigo) const;
    // The bend of a role's bars on their axis (its mandrel plus half the bar).
    double Raio(std::int32_t codigo) const { return RaioEixoDobra(codigo, Bitola(codigo), fyk); }
};

// Two tie loops bent alike: the same developed length (as labelled), span and set-back.
inline bool MesmoLaco(const FormaTiranteApoio& a, const FormaTiranteApoio& b) {
    return a.Comprimento == b.Comprimento && std::fabs(a.Vao - b.Vao) < 1e-6 && std::fabs(a.Recuo - b.Recuo) < 1e-6;
}

// `nS` is the count of suspension stirrups the lengths make room for (the end's own, or the
// larger of two ends that mirror each other).
GeometriaExtremo CalcularGeometria(const TracadoApoios& s, const ExtremoApoios& x, int nS);

// Where the hangers' section the left end `g` draws beside its plans ends, with the room that
// keeps the next view clear of it (its dimensions included).
double AlemSecaoN3(const TracadoApoios& s, const GeometriaExtremo& g);

// The developed length of every bar the end has (cm, one decimal), measured on its views'
// shapes without drawing them.
void MedirVistasExtremo(const TracadoApoios& s, ExtremoApoios& x, const GeometriaExtremo& g);

// Draws one end (elevation, and the views of the role codes `vistas` names) and fills its bar
// counts and developed lengths; the lengths of the views it does not draw are measured on the
// same shapes.
void DesenharExtremoApoio(TracadoApoios& s, ExtremoApoios& x, const GeometriaExtremo& g,
                          const std::array<bool, 10>& vistas);

// The notes under the ends that the beam's main and top bars are on the beam sheet.
void DesenharNotasBarrasViga(TracadoApoios& s);

// The two break lines between the ends.
void DesenharQuebrasApoios(TracadoApoios& s);

// Labels, steel table and name box.
void DesenharQuadrosApoios(TracadoApoios& s);
// The warnings of both ends, a stamp written across the finished sheet.
void DesenharAvisosApoios(TracadoApoios& s);

// Messages keys of the ends' names, which tag their refusals and warnings.
constexpr int ChaveApoioEsquerdo = 920, ChaveApoioDireito = 922;
// The note under each end that the beam's main and top bars are detailed on the beam sheet.
constexpr int ChaveNotaBarrasViga = 5301;
// A text of the sheet by Messages key: the input's own texts when given, else the language file's.
// Numbers in it take the sheet's decimal separator.
inline QString TextoApoios(const EntradaFolhaApoios& e, int chave) {
    return SeparadorDaFolha(TextoMensagens(chave, e.texto), e.local);
}

}  // namespace trelvanto
