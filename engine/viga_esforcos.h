#pragma once
// Internal forces of the beam-corbel set's span: one span between two partially fixed
// ends, under a uniform load and at most two point loads.
//
// Sign conventions: moments in kN·m, sagging positive (tension at the bottom face);
// shears in kN, positive when the forces left of the section add up to an upward force,
// so the first record holds the left reaction; positions in m from the left end.
#include <cstdint>
#include <vector>

#include "engine/viga_dados.h"

namespace trelvanto {

// One station or load side of the span.
struct EsforcoSecao {
    double Momento = 0.0;   // kN·m
    double Cortante = 0.0;  // kN
    double Posicao = 0.0;   // m from the left end
    // Filled by the diagram drawings; the analysis leaves them false and 0.
    bool RotuloMomento = false;
    bool RotuloCortante = false;
    std::int32_t EntidadeMomento = 0;
    std::int32_t EntidadeCortante = 0;
};

// The end moments and left-end shears of the superposed fixed-end solution.
struct ValoresExtremidade {
    double MomentoEsqDistribuida = 0.0;  // kN·m
    double MomentoDirDistribuida = 0.0;
    double MomentoEsqPontual = 0.0;
    double MomentoDirPontual = 0.0;
    double CortanteEsqDistribuida = 0.0;  // kN
    double CortanteEsqPontual = 0.0;
};

enum class VereditoEsforcos : std::int16_t {
    Calculado = 0,
    VaoInvalido = 1,     // the span is not 1 cm to 100 m: nothing computed
    CargaForaDoVao = 2,  // a point load lies beyond a support: nothing computed
    DadoInvalido = 3,    // a load or the self weight not below 10⁶ kN, or a fixity outside 0-100 %
    TipoDeCarga = 4,     // an active load of a kind other than 0-4
    PontuaisDemais = 5,  // more than one active point load of one kind (3 or 4)
};

struct EsforcosViga {
    VereditoEsforcos Veredito = VereditoEsforcos::Calculado;
    // With a refused load: its index in the beam's `Cargas`; −1 otherwise.
    std::int32_t CargaRecusada = -1;
    std::vector<EsforcoSecao> Esforcos;
    double ReacaoEsq = 0.0;  // kN, positive upward
    double ReacaoDir = 0.0;
    // Load summary read by the serviceability check and the diagram sheet.
    double CargaDistribuida = 0.0;  // active slab and wall loads, kN/m, no self weight
    double ForcaPontual0 = 0.0;     // kN; load 0 is the one nearer the left end
    double ForcaPontual1 = 0.0;
    double PosicaoPontual0 = 0.0;   // m from the left end
    double PosicaoPontual1 = 0.0;
    ValoresExtremidade Extremidades;
    // Largest sagging moment over the records and the position of the first record that
    // holds it (a later record must be strictly larger); both 0 when no moment is positive.
    double MomentoMaximo = 0.0;
    double PosicaoMomentoMaximo = 0.0;
    // False when the beam carries no load at all: the editor empties its diagram pane
    // instead of drawing.
    bool TemCarga = false;
};

// The stations: 41 at L/40 plus two records at each point load, in increasing position.
// Never throws; a refused beam comes back with its verdict and no records.
EsforcosViga CalculoEsforcos(const Viga& viga);

// Moment (kN·m) and shear (kN) of the uniform-load part at x (m) under q (kN/m).
double MomentoEm(double x, double q, const ValoresExtremidade& ext);
double CortanteEm(double x, double q, const ValoresExtremidade& ext);

}  // namespace trelvanto
