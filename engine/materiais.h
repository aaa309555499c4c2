#pragma once
// Shared types of the calculation engine and the entry points of the cross-section solver.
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
#include <cstdint>
#include <string>
#include <vector>

namespace trelvanto {

// π as the program has always written it (thirteen decimals, not the library constant), so
// that areas and bar diameters agree with those printed by earlier versions.
constexpr double PiSecao = 3.1415926535897;

// The neutral-axis depth that stands for "whole section compressed" (+) or "whole section in
// tension" (−).
constexpr double XiInfinito = 9.999999e37;

// Every neutral-axis search gives up after this many steps and reports "no solution".
constexpr int MaximoPassosBusca = 10000;

// ---------------------------------------------------------------------------------------
// Materials and design strengths
// ---------------------------------------------------------------------------------------

struct Materiais {
    double Fck = 25.0;          // MPa, characteristic concrete strength
    double Fyk = 500.0;         // MPa, characteristic yield strength of the steel
    double GamaE = 1.4;         // partial factor on the actions
    double GamaC = 1.4;         // partial factor on concrete
    double GamaS = 1.15;        // partial factor on steel
    double ModuloEs = 210000.0; // MPa, elastic modulus of the steel
    double ModuloEc = 25000.0;  // MPa, kept with the design, used by no calculation
    double Cobrimento = 3.0;    // cm, from a longitudinal bar's axis to the nearest face
};

// The design values of one run (a beam run or a section run), derived from `Materiais` and the
// section. Filled by `PreparaResistencias`; the geometry ratios refer to the compressed face of
// the section profile it was given.
struct ResistenciasCalculo {
    double FckKgf = 0;     // 10·Fck, kgf/cm²
    double FykKgf = 0;     // 10·Fyk, kgf/cm²
    double EsKgf = 0;      // 10·ModuloEs, kgf/cm²
    double Fcd = 0;        // FckKgf / GamaC
    double SigmaCd = 0;    // 0.85·Fcd, stress of the rectangular block (NBR 6118 17.2.2)
    double Fyd = 0;        // FykKgf / GamaS, not capped
    double Fywd = 0;       // stirrup steel: Fyd, at most 4350 kgf/cm² (NBR 6118 17.4.2.2)
    double EpsYd = 0;      // yield strain, per mille
    double TensaoAco2 = 0; // steel stress at 2 per mille
    double TauC0 = 0;      // 0.9·fck^(2/3), fck in MPa, result taken in kgf/cm²
    double RhoSwMin = 0;   // 0.2·fctm/fywk, minimum stirrup ratio (NBR 6118 17.4.1.1.1)
    double TauRd2 = 0;     // strut limit 0.27·αv2·fcd, kgf/cm² (NBR 6118 17.4.2.2, model I)
    double RelCobrimento = 0;      // δ = Cobrimento / AlturaSecao
    double ProfundidadeCentro = 0; // depth of the centroid below the compressed face / H
    double BracoInferior = 0;      // centroid to the row at 1 − δ, / H
    double BracoSuperior = 0;      // centroid to the row at δ, / H
    double XiLim = 0;              // limit neutral-axis depth (3.5‰ at the face, εyd in the row)
    double ForcaConcretoLim = 0;   // relative concrete force at XiLim
    double MomentoConcretoLim = 0; // relative concrete moment at XiLim
    double Tolerancia = 1e-7;      // search tolerance: 1e-4 beam run, 1e-7 section run
};

constexpr double ToleranciaViga = 1e-4;
constexpr double ToleranciaSecao = 1e-7;

// ---------------------------------------------------------------------------------------
// The twelve shapes
// ---------------------------------------------------------------------------------------

// Ten dimensions in cm; each shape reads only the ones it uses.
struct DimensoesSecao {
    double b1 = 0, b2 = 0, b3 = 0, b4 = 0, b5 = 0;
    double h1 = 0, h2 = 0, h3 = 0, h4 = 0, h5 = 0;
};

// A cross-section as entered: the shape 0..11 and its dimensions twice, as typed and as
// confirmed by the geometry step.
struct Secao {
    std::int16_t TipoSecaoCalculo = 0;
    DimensoesSecao SecaoEntrada;
    DimensoesSecao SecaoConfirmada;
};

// Results of `PropriedadesSecao`, in the frame of the section as entered.
struct PropriedadesGeometricas {
    double AreaSecao = 0;      // cm²
    double CentroX = 0;        // cm, from the leftmost point of the outline
    double CentroY = 0;        // cm, above the bottom face
    double InerciaSecao = 0;   // cm⁴, about the horizontal axis through the centroid
    double AlturaCalculo = 0;  // cm, overall height
    double LarguraCalculo = 0; // cm (for most shapes the width of the bottom face)
    double LarguraAlma = 0;    // cm, web width for shear
    double LarguraMaxima = 0;  // cm, largest width of shapes 4 to 10 (kept as it was otherwise)
    double AlturaSecao = 0;    // copy of AlturaCalculo read by the rest of the program
    double LarguraSecao = 0;   // copy of LarguraCalculo
};

// One layer of the compression stack: thickness, width at its top and at its bottom, as seen
// from the compressed face downward.
struct CamadaConcreto {
    double Espessura = 0;
    double LarguraTopo = 0;
    double LarguraBase = 0;
};

// The section as the solver sees it: the outline from the compressed face downward. Built once
// per run by `MontaPerfil`; `Invertida` means the bottom face as entered is the compressed one
// (a negative moment), so the layers run from the bottom face up.
struct PerfilSecao {
    std::int16_t TipoSecaoCalculo = 0;
    bool Invertida = false;
    double AlturaSecao = 0; // H, cm
    double AreaSecao = 0;   // cm²
    double CentroY = 0;     // cm, centroid above the face opposite the compressed face
    std::vector<CamadaConcreto> Camadas; // shapes 0..10
    double DiametroExterno = 0;          // shape 11: b1
    double DiametroInterno = 0;          // shape 11: b2 (0 for a solid circle)
};

// Force and moment of the compressed concrete for one neutral-axis depth.
struct ResultanteCompressao {
    double ForcaConcreto = 0;     // compressed area / AreaSecao
    double MomentoConcreto = 0;   // ForcaConcreto · (centroid depth of the compressed area) / H
    double ProfundidadeBloco = 0; // depth of the stress block, cm
};

// ---------------------------------------------------------------------------------------
// Bars
// ---------------------------------------------------------------------------------------

// One row of the bar table: diameter (mm), area of one bar (cm²), weight (kg/m).
struct LinhaFerragem {
    double Bitola = 0;
    double Area = 0;
    double Peso = 0;
};
using TabelaFerragem = std::vector<LinhaFerragem>;

// The twelve diameters of a new database, 3.2 to 40 mm.
TabelaFerragem FerragemPadrao();

// The ten bar roles: one diameter (mm) each, and the area of one bar of that role (cm²) as
// `LerAreasBitolas` finds it in the bar table.
struct Bitolas {
    double Ferro1 = 0, Ferro2 = 0, Porta = 0, Estribo = 0, Tirante = 0;
    double Horizontal = 0, Suspensao = 0, Vertical = 0, Costura = 0, Necessario = 0;
    double AreaFerro1 = 0, AreaFerro2 = 0, AreaPorta = 0, AreaEstribo = 0, AreaTirante = 0;
    double AreaHorizontal = 0, AreaSuspensao = 0, AreaVertical = 0, AreaCostura = 0,
           AreaNecessario = 0;
};

// Which roles found no row in the bar table at the last `LerAreasBitolas`.
struct BitolasAusentes {
    bool Ferro1 = false, Ferro2 = false, Porta = false, Estribo = false, Tirante = false;
    bool Horizontal = false, Suspensao = false, Vertical = false, Costura = false,
         Necessario = false;
    bool Alguma() const {
        return Ferro1 || Ferro2 || Porta || Estribo || Tirante || Horizontal || Suspensao ||
               Vertical || Costura || Necessario;
    }
};

// Looks up the area of one bar of every role. A role without a row: `AreaEstribo` and
// `AreaPorta` become 0; `Ferro1` and `Ferro2` lose their diameter and area (a main diameter
// missing from the table is dropped); the other six keep their previous area.
BitolasAusentes LerAreasBitolas(const TabelaFerragem& tabela, Bitolas& bitolas);

// Bar layout of a section (layer 1 the deepest, layer Camadas the nearest the top face as
// entered). Arrays run 0..Camadas; index 0 is not used.
struct DistribuicaoBarras {
    std::int16_t Camadas = 0;
    std::int16_t BarrasPrimeira = 0; // bars of layer 1
    std::int16_t BarrasUltima = 0;   // bars of layer Camadas
    std::int16_t BarrasOutras = 0;   // bars of every layer between
    std::int16_t TotalBarras = 0;
    std::vector<std::int16_t> BarrasCamada;
    std::vector<double> ProfundidadeCamada; // depth below the top face as entered / H
    std::vector<double> AnguloCamada;       // circle: radians from the bar nearest the top
    std::vector<double> AreaCamada;         // cm², steel of each layer after the design
    std::vector<double> DeformacaoCamada;   // per mille at the adopted neutral axis
    std::vector<double> TensaoCamada;       // kgf/cm² at the adopted neutral axis
};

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
// Numeric helpers shared by the engine and the detailing sheets
// ---------------------------------------------------------------------------------------

// Bars for a fractional count x: the whole part, plus one when the remaining fraction exceeds
// t by more than 1e-9 (so that 3.2 with t = 0.2 stays 3 in doubles).
std::int16_t NumeroBarras(double x, double t);

// x rounded to n decimals, halves away from zero; a whole x, or n ≤ 0, gives the largest whole
// number not above x (Arredonda(2.7, 0) = 2).
double Arredonda(double x, std::int16_t n);

// ---------------------------------------------------------------------------------------
// Geometry and the concrete resultant
// ---------------------------------------------------------------------------------------

// Area, centroid, second moment and design widths of the confirmed section. Copies
// SecaoConfirmada into SecaoEntrada first and stores the derived b4 of shapes 9 and 10 there.
// A shape outside 0..11 only copies AlturaCalculo/LarguraCalculo into AlturaSecao/LarguraSecao.
void PropriedadesSecao(Secao& secao, PropriedadesGeometricas& props);

// The compression profile of a shape; `invertida` turns it over (bottom face compressed).
PerfilSecao MontaPerfil(std::int16_t tipo, const DimensoesSecao& dims, bool invertida = false);

// Concrete block of 0.85·fcd down to 0.8·ξ·H (the whole section once ξ > 1.25), NBR 6118
// 17.2.2: relative force and moment about the compressed face.
ResultanteCompressao ResultanteConcreto(const PerfilSecao& perfil, double xi);

// Relative block depth r at ξ: 1 when ξ > 1.25, else 0.8·ξ, kept within 0..1.
double RazaoBloco(double xi);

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
    CobrimentoNegativo,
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

// Minimum longitudinal steel and stirrup (beam, TipoPeca 0) or tie (column, 1) spacing; any
// other TipoPeca computes nothing. A column's shear is checked as a beam's within the ties'
// spacing. `tracaoTotal`: the whole section is in tension, so the concrete takes no shear.
// Replaces a zero LarguraAlma by LarguraCalculo. Sets, never clears, out.ErroCortante.
void LimitesArmadura(std::int16_t tipoPeca, const EsforcosCalculo& esforcos,
                     const ResistenciasCalculo& rc, PropriedadesGeometricas& props,
                     double cobrimento, const Bitolas& bitolas, LimitesArmaduraResultado& out,
                     bool tracaoTotal = false);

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
