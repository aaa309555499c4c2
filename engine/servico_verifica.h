#pragma once
// Serviceability of the designed beam: crack width (NBR 6118 17.3.3) at the sections of the
// largest sagging and the largest hogging moment, and the largest deflection of the elastic
// curve (the stations' moments integrated twice, zero at both supports) with the equivalent
// stiffness of Branson at the largest sagging moment and the creep time function (NBR 6118
// 17.3.2.1).
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/dad_arquivos.h"
#include "engine/secao_projeto.h"
#include "engine/viga_dados.h"
#include "engine/viga_esforcos.h"

namespace trelvanto {

// Larger root of a·x² + b·x + c = 0 for a > 0.
double RaizQuadratica(double a, double b, double c);

// Creep time function ξ(t) = 0.68·0.996^t·t^0.32, t in months (NBR 6118 17.3.2.1.2).
double CoeficienteFluencia(std::int16_t t);

enum class VereditoServico : std::int16_t {
    Verificado = 0,
    SemMomentoPositivo = 1,   // no sagging moment: there is no section to check
    SemArmaduraTracionada = 2,// no bottom bar of a main diameter crosses the checked section
    DadoInvalido = 3,         // span, web width, inertia, height or materials out of range
    RigidezNaoPositiva = 4,   // the cracked stiffness comes out zero or negative
    SemArquivo = 5,           // the bar-run file could not be read
};

// Language keys of section Messages for the two verdicts.
constexpr std::int16_t ChaveFissuraExcedida = 196;
constexpr std::int16_t ChaveFissuraAtendida = 198;
constexpr std::int16_t ChaveFlechaExcedida = 200;
constexpr std::int16_t ChaveFlechaAtendida = 202;

struct ResultadoServico {
    VereditoServico Veredito = VereditoServico::Verificado;
    double AberturaFissuras = 0.0;  // mm, two decimals, the larger of the sagging and hogging
                                    // checks; 0 when neither section is cracked
    bool Fissurada = false;         // the sagging moment exceeds the cracking moment Mr,inf
    bool FissuraExcedida = false;   // both crack estimates exceed 0.3 mm at either section
    std::int16_t ChaveFissuras = ChaveFissuraAtendida;  // Messages key of the crack verdict
    double FlechaImediata = 0.0;    // cm, two decimals, the largest of the elastic curve
    double PosicaoFlecha = 0.0;     // cm from the left support, where it stands
    double FlechaTotal = 0.0;       // cm, two decimals: (1 + αf) times the immediate one
    double FlechaLimite = 0.0;      // cm, two decimals: span / 250
    bool FlechaExcedida = false;
    std::int16_t ChaveFlecha = ChaveFlechaAtendida;     // follows the corbel warnings' text
    // Working values, for the report and the checks.
    double AsInferior = 0.0, AsSuperior = 0.0;  // cm² of the bars at the section
    double MomentoFissuracao = 0.0;             // Mr, kN·m
    double MomentoFissuracaoInferior = 0.0;     // Mr,inf (0.7·fct), kN·m
    double TensaoAco = 0.0;                     // σs, kN/cm² (cracked, modular ratio 15)
    double W1 = 0.0, W2 = 0.0;                  // mm, the two crack estimates (sagging)
    double AberturaPositiva = 0.0;              // mm, width at the largest sagging moment
    double AberturaNegativa = 0.0;              // mm, width at the largest hogging moment
    double MomentoNegativo = 0.0;               // kN·m, |largest hogging moment|, 0 when none
    double PosicaoNegativa = 0.0;               // cm, where the hogging check was made
    double RigidezEquivalente = 0.0;            // EI, kN·cm²
    double AlfaF = 0.0;                         // long-term factor αf
};

// `props` are the section properties of the design run (AlturaCalculo, LarguraAlma,
// InerciaSecao, CentroY) and `bitolas` the role diameters with their areas; `armaduras`
// are the bar runs of that run.
ResultadoServico VerificaServico(const Viga& viga, const EsforcosViga& esforcos, const PropriedadesGeometricas& props,
                                 const Bitolas& bitolas, const std::vector<RegArmadura>& armaduras);

// The same check reading the runs from the bar-run file (Dados/Armadura.dad) as the last
// layout left it.
ResultadoServico VerificaServico(const Viga& viga, const EsforcosViga& esforcos, const PropriedadesGeometricas& props,
                                 const Bitolas& bitolas, const std::filesystem::path& arquivoArmadura);

}  // namespace trelvanto
