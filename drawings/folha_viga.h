#pragma once
// The beam reinforcement sheet: the element's elevation with its main bar, every bar run the
// beam design laid out (bottom runs below the element, top runs above it) with labels and
// segment lengths, the stirrup, the cross-section and the stirrup's shape, the stirrup zones,
// the steel-consumption table, the serviceability legend and the name box.
//
// It reads the two scratch files of the design run (Dados/Tabela.dad, Dados/Armadura.dad),
// checks both before it draws anything, and writes each drawn run's CAD handle and drawn
// length back into Armadura.dad. No widgets: it draws into a CAD document by handle.
#include "drawings/consumo_aco.h"
#include "engine/consolo_dimensiona.h"
#include "engine/dad_arquivos.h"
#include "engine/secao_projeto.h"
#include "engine/servico_verifica.h"
#include "engine/viga_dados.h"
#include "engine/viga_dimensiona.h"
#include "engine/viga_esforcos.h"
#include "foundation/desenho/desenho.h"

#include <QLocale>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace trelvanto {

// Bar roles as user data of the drawn bars (what a press on a bar changes).
namespace codigo_barra {
constexpr std::int32_t Ferro1 = 1, Ferro2 = 2, Porta = 3, Estribo = 4;
}

// Colour index of a bar diameter (mm); 251 for a diameter not in the list (exact match).
int CorBitola(double bitola);
// A drawn bar as every sheet marks it: width diameter / 10, the diameter's colour and its role
// code as user data (what a press on it changes).
void VestirBarra(CadHandle h, double bitola, std::int32_t codigo);
// The radius (cm) of a bend as a sheet draws it on the bar's axis: the inner radius of the
// mandrel of NBR 6118 9.4.2.3 for a bar of `bitola` mm of the steel of `fyk` MPa, plus half the
// bar (the drawn bar is as wide as it is thick, so its inner face lies on the mandrel). Stirrups
// and hangers (the beam's stirrups 4, a support's suspension stirrups 7, vertical stirrups 8)
// bend on table 9.2; every other role (the main bar's hooks, ties, stitching, horizontal and
// construction bars) is a longitudinal bar's hook or loop, table 9.1. Every developed length a
// sheet writes is measured on its shapes drawn with these bends.
double RaioEixoDobra(std::int32_t codigo, double bitola, double fyk);

// The length (cm, corner to end) of a hook or end leg the sheets draw 5 cm long, for a bar of
// `codigo` and `bitola` mm of steel `fyk` turning there by `giro` rad (a stirrup's hook drawn
// along its side turns a little more than a right angle): long enough to hold its bend on the
// mandrel, the bend's tangent ρ·tan(giro/2), and a straight end of 5φ past it (NBR 6118
// 9.4.6.1, a stirrup hook's), never shorter than the 5 cm the sheets draw. A thick bar's 5 cm
// leg could not hold its bend, which would be drawn tighter than its mandrel.
double PernaGancho(std::int32_t codigo, double bitola, double fyk, double giro);
// The turn of the sheets' stirrup hooks, drawn 5 cm along a side and 0.7 cm off it.
constexpr double GiroGanchoEstribo = 1.5707963267948966 + 0.13909594148207133;  // π/2 + atan(0.7/5)

// A measure of a drawing as a sheet writes it: what floating arithmetic leaves over on a
// coordinate mirrored or shifted (a leg of 24.85 read off the right corbel as 24.849999999999994)
// dropped first, at a millionth of a centimetre, then rounded to `casas` decimals (Arredonda).
// A bar and its mirror image thus read one length.
double ArredondaMedida(double x, int casas);

// A number as the sheets write it: rounded to `casas` decimals (ArredondaMedida) and written in
// its shortest plain form with the locale's decimal separator ("150", "449.4", "12.5").
QString TextoCurto(double x, int casas, const QLocale& local);

// A text of the language file's Messages section by key (written with three digits), or of
// `texto` when given (the sheets' own texts, as tests and other languages pass them).
QString TextoMensagens(int chave, const std::function<QString(int chave)>& texto = {});
// A language text written on a sheet with the sheet's decimal separator: a number the text holds
// ("0,3 mm", "0.15·fck") reads as the sheet's numbers do.
QString SeparadorDaFolha(QString texto, const QLocale& local);

// The design warnings written diagonally (π/4) in colour 1 across the middle of a finished
// sheet: `altura` high where that fits inside the drawing's extents, smaller (never under
// `minima`) where it would not, its lines broken shorter where even that would not fit, so
// that the stamp does not enlarge the sheet and the zoom that shows it whole (a long warning
// over a sheet without bars shrank the drawing to a corner).
CadHandle CarimboAvisos(EstadoDesenho& estado, CadHandle dwg, const QString& texto, double altura, double minima);

// ---- Stirrup zones ---------------------------------------------------------------------
struct FaixaEstribo {
    double Espacamento = 0;   // cm
    std::int32_t Quantidade = 0;
    double Limite = 0;        // cm, the boundary found between two stations (L for the last)
    double Meio = 0, Comprimento = 0, Inicio = 0, Fim = 0;  // cm
};

enum class RecusaFaixas : std::int16_t { Nenhuma, SemEstacoes, EspacamentoInvalido };

// Groups the stations' required stirrup spacings into zones of constant spacing (1, 2, 3, 4
// or 5 levels by the ratio of the extreme spacings) and places them between `inicio` and
// `fim` (the faces of the full-height part). A zone never reaches outside [inicio, fim]; an
// empty one is dropped. The count per zone never leaves a gap wider than its spacing.
RecusaFaixas CalcularFaixasEstribos(const std::vector<RegTabela>& estacoes, double comprimento, double inicio,
                                    double fim, std::vector<FaixaEstribo>& faixas);

// ---- The sheet ---------------------------------------------------------------------------
struct EntradaFolhaViga {
    Viga viga;                           // span, ends, cover, role diameters
    EsforcosViga esforcos;               // for the serviceability check
    PropriedadesGeometricas propriedades;  // of the design run (height, width, inertia)
    Bitolas bitolas;                     // role diameters with their areas, as the run found them
    TabelaFerragem ferragem;             // the bar table: weight per metre by diameter
    std::filesystem::path pastaDados;    // holds Tabela.dad and Armadura.dad
    QString NomeCliente, NomePeca;
    std::int16_t QuantidadePeca = 1;
    QLocale local = QLocale();           // separators of the numbers written
    // The legend's texts (Messages 204, 190, 192, 194, the four verdicts, the corbel warnings
    // 152/154 and the ends' names 932/934); empty entries are read from the language file.
    std::function<QString(int chave)> texto;
    // The corbel design of one end, whose warnings start the deflection verdict; empty: the
    // engine's corbel design of that end, as the corbels sheet makes it.
    std::function<ResultadoConsolo(bool esquerda)> consolo;
};

// Why a sheet was not drawn.
enum class RecusaFolha : std::int16_t {
    Nenhuma = 0,
    TabelaAusente,       // Tabela.dad missing or unreadable
    TabelaInvalida,      // not a whole number of station records, or no station
    ArmaduraAusente,     // Armadura.dad missing or unreadable
    ArmaduraInvalida,    // not a whole number of run records, or without both continuous runs
    EspacamentoInvalido, // a station without a stirrup spacing (≤ 0)
    SecaoInvalida,       // no span, height or width
};

// What the sheet drew, for the tests and for a bar press.
struct FolhaViga {
    RecusaFolha Recusa = RecusaFolha::Nenhuma;
    QString Mensagem;              // the message to show when refused or when a write-back failed
    bool FalhaGravacao = false;    // a run's handle and length could not be written back
    std::int16_t ConfigContorno = 0;
    double EixoInferior = 0, EixoSuperior = 0, InicioFerro = 0, FimFerro = 0;
    CadHandle ContornoElemento = 0, BarraPrincipal = 0;
    double VolumeConcreto = 0;     // m³ per beam
    std::vector<RegArmadura> Armaduras;  // as written back (index 0 = record 1)
    std::vector<FaixaEstribo> Faixas;
    double ComprimentoEstribo = 0; // cm, one stirrup developed
    std::int32_t TotalEstribos = 0;
    std::vector<LinhaConsumo> Consumo;  // rows of the steel table
    double PesoTotal = 0;          // kg
    ResultadoServico Servico;
    QString TextoAvisos;           // the corbel warnings in front of the deflection verdict
    double AlturaTexto = 0;        // L/120
};

// Draws the sheet into `dwg` (emptied first; ModoDesenho becomes 2) and shows it whole in
// `janela` (0: none). When a file is missing or malformed the drawing is left empty and
// `Recusa`/`Mensagem` say why.
FolhaViga DesenharFolhaViga(EstadoDesenho& estado, CadHandle dwg, CadHandle janela, const EntradaFolhaViga& e);

// The input of a sheet for a beam designed with its files (DimensionaViga with a Dados
// folder): the section properties and bar areas of that run, the bar table, the folder.
EntradaFolhaViga EntradaFolhaDoProjeto(const Viga& viga, const EsforcosViga& esforcos,
                                       const DimensionamentoViga& projeto, const TabelaFerragem& ferragem,
                                       const std::filesystem::path& pastaDados);

// Outline and main bar alone (the first step of the sheet): fills the configuration, axes,
// straight extent and the two handles of `f`.
void DesenharContornoFerroPrincipal(EstadoDesenho& estado, CadHandle dwg, const EntradaFolhaViga& e, FolhaViga& f);

class ArranjoTextos;

// Writes the length of every straight segment of polyline `entidade` beside it (height h);
// with `contorno` also the overall length under it. A segment gone over twice (the top of a
// closed stirrup with its hooks) gets its length once. With `arranjo`, each length may move
// to the other side of its segment when its own place is taken (see textos_livres.h). A sloped
// segment gets the lengths of its two projections, or, with `inclinadosAoLongo`, its own length
// written along it, outside the shape (a bar drawn in oblique view, whose sloped piece is a
// length of the bar, not two).
void CotarSegmentosBarra(EstadoDesenho& estado, CadHandle dwg, CadHandle entidade, double h, bool contorno,
                         const QLocale& local, ArranjoTextos* arranjo = nullptr, bool inclinadosAoLongo = false);

}  // namespace trelvanto
