#pragma once
// A whole section design run: the section form's design step and engine-probe.
//
// Units inside the flexure and shear design: stresses in kgf/cm² (1 MPa taken as 10 kgf/cm²),
// forces in kgf (1 kN taken as 100 kgf), moments in kgf·cm, lengths in cm, strains in per
// mille. Strains, stresses and the normal force are positive in compression.
//
// Depths used by the solver are measured downward from the compressed face and divided by
// the overall height. The section frame of the geometry has x to the right from the leftmost
// point of the outline and y up from the bottom face; a positive (sagging) moment compresses
// the top face.
//
// Standard library only: no Qt, no database, no drawing. Every function takes what it reads
// and writes as parameters.
#include "engine/barras.h"
#include "engine/materiais.h"
#include "engine/secao_flexao.h"
#include "engine/secao_geometria.h"

#include <cstdint>
#include <string>

namespace trelvanto {

// ---------------------------------------------------------------------------------------
// A whole section design run (the section form's design step and engine-probe)
// ---------------------------------------------------------------------------------------

struct EntradaSecao {
    std::int16_t TipoSecaoCalculo = 0;
    DimensoesSecao SecaoConfirmada;
    trelvanto::Materiais Materiais;
    std::int16_t TipoPeca = 0;  // 0 beam, 1 column
    double Momento = 0;         // kN·m, positive compresses the top face
    double Cortante = 0;        // kN
    double Normal = 0;          // kN, compression positive
    std::int16_t Arranjo = 0;   // 0 one row per face, 1 both faces, 2 distributed (circle: 2)
    std::int16_t Camadas = 0, BarrasPrimeira = 0, BarrasUltima = 0, BarrasOutras = 0;
    std::int16_t TotBarrasC = 0; // bars of the circle
    double Ferro1 = 0, Ferro2 = 0, Estribo = 0, Porta = 0; // mm
};

enum class SituacaoSecao {
    Dimensionada,     // a design stands (TaxaArmadura ≥ 0)
    SemSolucao,       // no equilibrium: TaxaArmadura −1
    NaoDimensionavel, // the input cannot be designed (see Recusa)
};

// Where the designed ratio As/Ac stands (regras.h holds the limits).
enum class ClasseTaxa : std::int16_t {
    SemSolucao,        // no equilibrium found
    AteQuatro,         // within the 4 % maximum
    EntreQuatroESeis,  // above 4 % but under 6 %: the user decides
    AcimaDeSeis,       // 6 % or more: refused
};

struct ResultadoSecao {
    SituacaoSecao Situacao = SituacaoSecao::Dimensionada;
    RecusaSecao Recusa = RecusaSecao::Nenhuma; // why the section cannot be designed
    std::string Motivo;              // TextoRecusa(Recusa), for test tools
    // The verdict of a design (see ConcluiVeredicto).
    ClasseTaxa Classe = ClasseTaxa::SemSolucao;
    double Taxa = -1.0;              // As/Ac as classified; −1 without a design
    double AreaAdotada = 0;          // cm², the designed area or the minimum when it governs
    std::int16_t BarrasAdotadas = 0; // bars the adopted area is spread over
    double DiametroBarra = 0;        // cm, of each of those bars (0 without bars)
    trelvanto::Secao Secao;          // as entered (SecaoEntrada after the properties)
    PropriedadesGeometricas Propriedades; // of the section as entered
    bool Invertida = false;          // negative moment: designed with the bottom face compressed
    PerfilSecao Perfil;              // the profile designed
    ResistenciasCalculo Resistencias;
    EsforcosCalculo Esforcos;
    trelvanto::Bitolas Bitolas;
    ResultadoFlexao Flexao;          // areas on the faces as entered; ξ from the compressed face
    DistribuicaoBarras Barras;       // layout on the section as entered
    LimitesArmaduraResultado Limites;
    // Column (TipoPeca 1): γn applied to the loads, the first-order minimum moment Md,min
    // (kN·m, design value) and whether it replaced a smaller moment.
    double GamaN = 1.0;
    double MomentoMinimo = 0.0;
    bool MomentoMinimoGoverna = false;
};

// Set-up (design strengths, forces, geometry ratios; NBR 6118 17.2.2), then the two-layer path
// for arrangement 0 or the layered path for 1 and 2, then the minimum steel and stirrups, then
// the verdict (ConcluiVeredicto).
void DimensionaSecao(const EntradaSecao& entrada, const TabelaFerragem& tabela,
                     ResultadoSecao& resultado);

// The verdict of a design from its flexure result, minimum steel and bar layout: the ratio
// class, the adopted area and the diameter of its bars. DimensionaSecao ends with it; a
// stand-in solver that changes the flexure result calls it again. A refused section keeps
// its refusal and gets no verdict.
void ConcluiVeredicto(ResultadoSecao& resultado);

}  // namespace trelvanto
