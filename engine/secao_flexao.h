#pragma once
// Flexure and shear of a cross-section: design forces, the set-up and steel law, the two-layer
// and the layered paths, the refusals, the minimum steel and the stirrups.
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
#include "engine/secao_geometria.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace trelvanto {

// ---------------------------------------------------------------------------------------
// Design forces and results
// ---------------------------------------------------------------------------------------

struct EsforcosCalculo {
    double NormalCalculo = 0;   // Nd, kgf, compression positive
    double CortanteCalculo = 0; // Vd, kgf
    double MomentoCalculo = 0;  // Md, kgf·cm
    double NormalReduzida = 0;  // ν = Nd / (Ac·σcd)
    double MomentoReduzido = 0; // μ = Md / (Ac·σcd·h)
};

// Result of one flexure design (two-layer or layered path).
struct ResultadoFlexao {
    char Zona = 'O';                // "A".."E" two-layer, "A", "C", "E" layered, "O" no steel
    double AreaAco1 = 0;            // cm², row at 1 − δ from the compressed face (two-layer)
    double AreaAco2 = 0;            // cm², row at δ (two-layer)
    double AreaAcoTotal = 0;        // cm²
    double TaxaArmadura = 0;        // AreaAcoTotal / AreaSecao; −1 when there is no solution
    double PosicaoLinhaNeutra = 0;  // ξ over the height from the compressed face (±XiInfinito)
    double ProfundidadeBloco = 0;   // cm, block depth at the adopted ξ
    bool SemSolucao = false;        // no equilibrium found: TaxaArmadura is −1, areas 0
    // Region limits of the last classification (for reports and checks).
    double MuO = 0, MuAB = 0, MuBC = 0, MuCD = 0, MuDE = 0, NuLim = 0; // two-layer
    double MuA = 0, MuE = 0, ForcaConcretoA = 0, ForcaConcretoE = 0, ForcaConcretoMeia = 0; // layered
};

// Minimum longitudinal steel and stirrup/tie spacing of the section just designed.
struct LimitesArmaduraResultado {
    bool Calculado = false;        // false when TipoPeca is neither 0 nor 1
    double TaxaMinima = 0;         // AreaMinima / AreaSecao
    double AreaMinima = 0;         // cm²
    double EspacamentoEstribos = 0; // cm (0 after a failed strut check)
    bool ErroCortante = false;     // set, never cleared, by a failed strut check
    bool SemEstribo = false;       // beam with a zero stirrup area: spacing cannot be found
};


// ---------------------------------------------------------------------------------------
// Set-up and steel law
// ---------------------------------------------------------------------------------------

// Elastic-perfectly plastic steel (NBR 6118 8.3.6): stress in kgf/cm² for a strain in per mille.
double TensaoAco(double eps, const ResistenciasCalculo& rc);

// Design strengths, code limits, geometry ratios of the two bar rows and the concrete resultant
// at XiLim, for the profile given (its compressed face). Both the beam run (tolerance 1e-4) and
// the section run (1e-7) use it.
void PreparaResistencias(const Materiais& m, const PerfilSecao& perfil, double tolerancia,
                         ResistenciasCalculo& rc);

// Design forces from characteristic ones (kN·m, kN, kN, compression positive), signs kept.
EsforcosCalculo CalculaEsforcos(const Materiais& m, const ResistenciasCalculo& rc,
                                const PerfilSecao& perfil, double momento, double cortante,
                                double normal);

// ---------------------------------------------------------------------------------------
// Two-layer path (one bar row near each face)
// ---------------------------------------------------------------------------------------

// Designs the two rows for ν and μ (μ ≥ 0 compresses the face at depth 0 of the profile).
// `rc` must come from `PreparaResistencias` on the same profile. This is the path of every
// beam station and of the section form's arrangement 0.
void DimensionaDuasCamadas(const PerfilSecao& perfil, const ResistenciasCalculo& rc, double nu,
                           double mu, ResultadoFlexao& out);

// NBR 6118 14.6.4.3: a beam in bending keeps its neutral axis at most at 0.45·d (d = (1 − δ)·H):
// the limit depth of the set-up (the domain 3/4 limit) becomes 0.45·(1 − δ) where that is
// shallower, with the concrete resultant there, so that the path gives compression steel
// beyond it.
void LimitaDuctilidadeViga(const PerfilSecao& perfil, ResistenciasCalculo& rc);

// NBR 6118 17.2.2 e: the block stress taken down to 0.9 of the set-up's (0.765·fcd), once.
void ReduzTensaoBloco(ResistenciasCalculo& rc);

// The dimensionless ν and μ again from Nd and Md, for the block stress of `rc`.
void ReduzEsforcos(const PerfilSecao& perfil, const ResistenciasCalculo& rc, EsforcosCalculo& esforcos);

// NBR 6118 17.2.2 e: whether the zone the design `flexao` compresses (at ν) narrows toward the
// compressed face. The zone reaches the neutral axis, the whole height when the section is
// wholly compressed; where the concrete alone carries a compression (region O) it reaches the
// depth at which the block balances ν.
bool BlocoEstreito(const PerfilSecao& perfil, const ResultadoFlexao& flexao, double nu);

// The two-layer path with the block of NBR 6118 17.2.2 e: designed at the stress of `rc`; when
// that design compresses a zone that narrows toward the compressed face (and the stress is not
// already reduced), designed again at 0.9 of it. `rc` and `esforcos` end at the stress adopted.
void DimensionaDuasCamadasBloco(const PerfilSecao& perfil, ResistenciasCalculo& rc, EsforcosCalculo& esforcos,
                                ResultadoFlexao& out);

// Two-layer bar layout after `DimensionaDuasCamadas`: layers 1 (at 1 − δ) and 2 (at δ), two
// bars each when that row has steel.
void PreparaCamadas(const ResultadoFlexao& flexao, double relCobrimento, DistribuicaoBarras& barras);

// ---------------------------------------------------------------------------------------
// Refusals of a section design
// ---------------------------------------------------------------------------------------

// Why the solver refuses a section. The engine names the refusal; the module that shows it
// turns it into a message of the user's language.
enum class RecusaSecao : std::int16_t {
    Nenhuma,
    FormaInvalida,          // the shape is not 0 to 11
    DimensaoInvalida,       // a dimension is negative or not a number
    MateriaisInvalidos,     // fck, fyk, a partial factor or Es not positive
    CobrimentoNaoPositivo,  // the cover is 0 or less
    EsforcosInvalidos,      // a force is not a number
    ArranjoInvalido,        // the arrangement is not 0, 1 or 2
    CirculoSemDiametro,
    FuroMaiorQueCirculo,
    FormaIncoerente,        // the dimensions do not describe the shape
    SecaoSemArea,           // no height or no area
    CobrimentoExcessivo,    // cover not under half the height
    BitolaAusente,          // a chosen diameter has no row in the bar table
    EstriboSemArea,         // a beam's stirrup has no bar area
    CamadaNegativa,         // a layer holds a negative number of bars
    BarrasDemais,           // more bars than a 16-bit count
    SemBarras,              // the layout holds no bar
    CirculoPoucasBarras,    // a circle needs 2 bars at least
    CalhaNegativa,          // a negative height of the trough
    SemCamadas,             // distributed bars without a layer
    FckForaDaFaixa,         // fck outside concrete group I (20 to 50 MPa)
    FykForaDaFaixa,         // fyk outside the steels the program offers
    CoeficienteForaDaFaixa, // a partial factor outside 1 to 3
    ModuloEsForaDaFaixa,    // Es outside its range
    PilarPequeno,           // a column narrower than 14 cm or smaller than 360 cm²
    ValorNaoFinito,         // a result came out infinite or not a number
    EstriboFino,            // a beam's stirrup under 5 mm (NBR 6118 18.3.3.2)
    BarraPilarFina,         // a column's longitudinal bar under 10 mm (18.4.2.1)
    EstriboPilarFino,       // a column's tie under 5 mm or a quarter of its bar (18.4.3)
    EstriboGrosso,          // a beam's stirrup thicker than a tenth of its web (18.3.3.2)
    BarraPilarGrossa,       // a column's bar thicker than an eighth of its least dimension (18.4.2.1)
    DuctilidadeCamadas,     // a beam in layers whose neutral axis passes 0.45·d (14.6.4.3)
};

// The reason as plain English text, for test tools and logs; never shown to the user.
const char* TextoRecusa(RecusaSecao recusa);

// ---------------------------------------------------------------------------------------
// Layered path (bars of one diameter in layers)
// ---------------------------------------------------------------------------------------

// Bar counts by arrangement (1 both faces, 2 distributed) and shape, and for the circle the
// angles; sizes the arrays. Reads Camadas, BarrasPrimeira, BarrasUltima, BarrasOutras of
// `barras` for arrangement 2, `totBarrasC` for the circle, and h1..h3 of the section as
// entered for shape 9. Returns false (with `recusa`) when no usable layout results.
bool DistribuiCamadas(std::int16_t arranjo, std::int16_t tipo, const DimensoesSecao& secaoEntrada,
                      std::int16_t totBarrasC, double relCobrimento, double cobrimento,
                      DistribuicaoBarras& barras, RecusaSecao& recusa);
// The same, with the refusal as text (TextoRecusa).
bool DistribuiCamadas(std::int16_t arranjo, std::int16_t tipo, const DimensoesSecao& secaoEntrada,
                      std::int16_t totBarrasC, double relCobrimento, double cobrimento,
                      DistribuicaoBarras& barras, std::string& motivo);

// Depths of the layers below the top face as entered, over the height.
void ProfundidadeCamadas(std::int16_t arranjo, std::int16_t tipo,
                         const DimensoesSecao& secaoEntrada, double relCobrimento,
                         DistribuicaoBarras& barras);

// Finds the total steel, spread equally over all bars, that balances ν and μ. `profundidades`
// are the layer depths from the compressed face of the profile (index 0 unused).
// Returns true when a zero-moment shortcut was declined because the bars' centroid lies off
// the section's: this orientation was then scanned in full, and the caller scans the section
// turned over too and adopts the least steel.
bool DimensionaCamadas(const PerfilSecao& perfil, const ResistenciasCalculo& rc, double nu,
                       double mu, const std::vector<std::int16_t>& barrasCamada,
                       const std::vector<double>& profundidades, ResultadoFlexao& out);

// The same equilibrium with every region's range scanned (E from its start to δ, C, A up to
// ξ = 23) and the root of least steel adopted; `Zona` is the region of the adopted ξ. Serves
// the section turned over, where the load lies between the section's centroid and the bars'
// and the curvature opposes the moment (μ then negative in that frame).
void VarreCamadas(const PerfilSecao& perfil, const ResistenciasCalculo& rc, double nu, double mu,
                  const std::vector<std::int16_t>& barrasCamada,
                  const std::vector<double>& profundidades, ResultadoFlexao& out);

// ---------------------------------------------------------------------------------------
// Minimum steel and stirrups
// ---------------------------------------------------------------------------------------

// A beam's minimum flexural steel (cm²) for the face in tension when `perfil` is the section
// compressed (NBR 6118 17.3.5.2.1): the tension row `rc` designs for Md,min = 0.8·W0·fctk,sup,
// W0 = I / (the centroid's distance from that face), at least 0.15 % of Ac; table 17.3 by fck
// for a rectangle (shape 0) in CA-50 with γc 1.4 and γs 1.15. `rc` is the set-up of `perfil`.
double AreaMinimaFlexaoViga(std::int16_t tipoSecao, const Materiais& m, const PropriedadesGeometricas& props,
                            const PerfilSecao& perfil, const ResistenciasCalculo& rc);

// Minimum longitudinal steel and stirrup (beam, TipoPeca 0) or tie (column, 1) spacing; any
// other TipoPeca computes nothing. A column's shear is checked as a beam's within the ties'
// spacing, and its minimum ties apply unless stage I is free of tension beyond fctk and VSd ≤
// VRd1 (NBR 6118 17.4.1.1.2 c). `cobrimento` is the distance from the tension bars' axis to the face, so that d =
// AlturaCalculo − cobrimento. `tracaoTotal`: the whole section is in tension, so the concrete
// takes no shear. A beam's flexural minimum is `areaMinimaFlexao` (AreaMinimaFlexaoViga) when
// given, table 17.3 by fck otherwise. Replaces a zero LarguraAlma by LarguraCalculo. Sets,
// never clears, out.ErroCortante.
void LimitesArmadura(std::int16_t tipoPeca, const EsforcosCalculo& esforcos,
                     const ResistenciasCalculo& rc, PropriedadesGeometricas& props,
                     double cobrimento, const Bitolas& bitolas, LimitesArmaduraResultado& out,
                     bool tracaoTotal = false, std::optional<double> areaMinimaFlexao = std::nullopt);

}  // namespace trelvanto
