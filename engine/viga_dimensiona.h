#pragma once
// The beam design run: set-up of the section, materials and bar areas; the design of every
// station for bending and shear into the station records; the bar layout into the run
// records. In memory, or with the two scratch files of the Dados folder.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/dad_arquivos.h"
#include "engine/secao_projeto.h"
#include "engine/viga_armadura.h"
#include "engine/viga_dados.h"
#include "engine/viga_esforcos.h"

namespace trelvanto {

enum class VereditoViga : std::int16_t {
    Dimensionada = 0,
    SemEsforcos = 1,         // no stations: the forces were not computed, or were refused
    SecaoInvalida = 2,       // shape out of range, a dimension outside 1 cm-100 m, no area or
                             // height, or no effective depth
    MateriaisInvalidos = 3,  // a strength, factor or modulus outside its range, or a negative cover
    SemAreaFerro1 = 4,       // the first main diameter is not in the bar table
    SemAreaEstribo = 5,      // the stirrup diameter is not in the bar table
    BarrasDemais = 6,        // a bar count beyond a 16-bit number
    FalhaArquivo = 7,        // a scratch file could not be deleted, written or read
    ApoioInvalido = 8,       // a corbel or beam-end measure outside 1 cm-100 m (0: not used)
    ValorNaoFinito = 9,      // a value of the design came out infinite or not a number
    AcoAcimaDoConcreto = 10, // a station needs more steel than its concrete area: the loads are
                             // beyond any design of this section
    BitolaRecusada = 11,     // a stirrup under 5 mm or thicker than a tenth of the web, a hanger
                             // bar or second main bar not in the bar table (or negative), a
                             // corbel or support bar negative
};

// What the set-up derives for a run. The run designs a sagging station on the section as
// entered and a hogging one on the section turned over (its bottom face compressed), so it
// keeps both profiles and the design values of each.
struct PreparacaoViga {
    trelvanto::Secao Secao;
    PropriedadesGeometricas Propriedades;  // LarguraAlma 0 is replaced by LarguraCalculo
    PerfilSecao Perfil;                    // top face compressed
    PerfilSecao PerfilInvertido;           // bottom face compressed
    ResistenciasCalculo Resistencias;      // of Perfil: the run's design values
    ResistenciasCalculo ResistenciasInvertidas;
    // The bars' axis below each face, cm: Cobrimento + Ferro1/20 (RecuoFerro1), where the bar
    // layout and the sheets draw the bars. Bending and shear design with d = h − RecuoFerro1.
    double RecuoFerro1 = 0.0;
    // Minimum flexural steel (cm²) of a sagging station (bottom face in tension) and of a
    // hogging one (top face), NBR 6118 17.3.5.2.1.
    double AreaMinimaPositiva = 0.0;
    double AreaMinimaNegativa = 0.0;
    trelvanto::Bitolas Bitolas;            // diameters, with the areas found in the bar table
    BitolasAusentes Ausentes;
    // With a refusal: the input it refuses, by its record field name ("Cobrimento",
    // "Estribo", "Porta", "CEb", "SecaoConfirmada", …), for the editor to name its box.
    std::string Campo;
};

// Checks the section and materials and derives the design values (NBR 6118 8.2, 8.3, 17.2.2,
// 17.4), with both bar rows at RecuoFerro1 from their faces and the neutral axis of a station
// within 0.45·d (14.6.4.3). Returns Dimensionada when the run can go on.
VereditoViga PreparaMateriais(const Viga& viga, const TabelaFerragem& tabela, PreparacaoViga& prep);

// Result of designing one station.
struct EstacaoDimensionada {
    RegTabela Registro;
    ResultadoFlexao Flexao;      // of the profile designed (the turned-over one when hogging)
    LimitesArmaduraResultado Limites;
    bool Negativa = false;       // hogging: designed with the bottom face compressed
    double TaxaArmadura = 0.0;   // (bottom + top flexure steel) / AreaSecao
};

// Bending with N = 0 by the two-layer path (the block at 0.765·fcd where the compressed zone
// narrows toward its face, NBR 6118 17.2.2 e), the minimum steel on the tension face and the
// stirrup spacing, for one station of the forces.
EstacaoDimensionada DimensionaEstacao(const EsforcoSecao& esforco, const Materiais& m, PreparacaoViga& prep);

struct DimensionamentoViga {
    VereditoViga Veredito = VereditoViga::Dimensionada;
    ErroArquivoDad ErroArquivo = ErroArquivoDad::Nenhum;  // with FalhaArquivo: which step failed
    PreparacaoViga Preparacao;
    std::vector<RegTabela> Tabela;      // one record per station, as in Tabela.dad
    std::vector<RegArmadura> Armadura;  // the runs, as in Armadura.dad
    std::int16_t BarrasCorridas = 0;    // continuous bottom bars
    double EixoInferior = 0.0;          // cm, axis of the bottom bars from the bottom face
    double EixoSuperior = 0.0;          // cm, axis of the top bars from the top face
    bool ErroCortante = false;          // some station failed the strut check (NBR 6118 17.4.2.2)
    double TaxaMaxima = 0.0;            // largest ratio above 0.04, 0 when none exceeds it
    // Stations whose flexure design found no equilibrium: their steel is only the minimum,
    // so such a design must not be detailed.
    std::int32_t EstacoesSemSolucao = 0;
};

// The run in memory: nothing is written.
DimensionamentoViga DimensionaViga(const Viga& viga, const EsforcosViga& esforcos, const TabelaFerragem& tabela);

// The run with its files: every *.dad file of `pastaDados` is deleted first, then
// Tabela.dad and Armadura.dad are written anew (the layout reads the stations back from
// Tabela.dad). A refused run leaves no scratch file behind. `substitui` puts each file in place
// once complete (see SubstituiArquivo).
DimensionamentoViga DimensionaViga(const Viga& viga, const EsforcosViga& esforcos, const TabelaFerragem& tabela,
                                   const std::filesystem::path& pastaDados, const SubstituiArquivo& substitui = {});

}  // namespace trelvanto
