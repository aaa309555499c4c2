#pragma once
// The corbels sheet: for each end of the beam the corbel (or seat, or the column alone) in
// elevation with its column cut short, every bar with its mark, each bar's shape with its
// segment lengths and label, the side view of the construction bar of a sloped corbel, the
// steel table "Consumo aço consolos", the name box and the design warnings of both ends.
//
// Widget-free: it designs each end's corbel (through a seam a test can replace), counts the
// bars and draws into a CAD document by handle. A diameter missing from the bar table is a
// refusal returned as data; nothing is drawn then.
#include "drawings/folha_viga.h"
#include "engine/consolo_dimensiona.h"

#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace trelvanto {

namespace consolos {
// Bar roles of the corbels as user data of the drawn bars (what a press on a bar changes).
constexpr std::int32_t CodigoTirante = 5, CodigoVertical = 8, CodigoCostura = 9, CodigoNecessario = 10;
}  // namespace consolos

struct EntradaFolhaConsolos {
    Viga viga;                       // arrangements, corbel and column measures, cover, materials
    bool TemConsoleEsq = true;       // corbels on both faces of the left column
    bool TemConsoleDir = true;
    Bitolas bitolas;                 // role diameters (mm) with their bar areas (cm²) from the bar table
    TabelaFerragem ferragem;         // the bar table: weight per metre by diameter
    double ReacaoEsq = 0, ReacaoDir = 0;  // kN, the reactions the corbels carry
    QString NomeCliente, NomePeca;
    std::int16_t QuantidadePeca = 1;
    QLocale local = QLocale();       // separators of the numbers written
    // Messages texts by key (warnings 152/154, the sheet's own 930-938); empty: language file.
    std::function<QString(int chave)> texto;
    // The design of one end's corbel; empty: the engine's DimensionaConsolo.
    std::function<ResultadoConsolo(bool esquerda, const EntradaFolhaConsolos&)> dimensiona;
};

enum class RecusaFolhaConsolos : std::int16_t {
    Nenhuma = 0,
    BitolaAusente,   // a corbel role's diameter has no bar area in the bar table
    SemDocumento,    // no drawing to draw into
};

// One label written for a bar (or a group of bars) of one end.
struct RotuloConsolo {
    std::int32_t Codigo = 0;       // role of the bars
    std::int32_t Quantidade = 0;   // bars it stands for
    QString Marca;                 // "N1", "N2", "N3", "N4", … (every shape numbered)
    QString Descricao;             // what the bar is, where it has a name: "Constr.", "constr."
    double Bitola = 0;             // mm
    double Comprimento = 0;        // cm, one bar
    QString Texto;                 // as drawn
    double X = 0, Y = 0, Angulo = 0;
    CadHandle Entidade = 0;
    // The drawn shape's sides (mm, in the order that reads first of the two directions): two
    // shapes of one role, diameter and length bent otherwise are two bars.
    std::vector<long> Forma;
};

// One mark written on a bar of the elevation, as finally named on the sheet.
struct MarcaConsolo {
    QString Marca;
    CadHandle Entidade = 0;
};

// What the sheet drew for one end.
struct ExtremoFolhaConsolos {
    std::int16_t Arranjo = 0;
    bool Inclinado = false, Duplo = false, SoPilar = false;
    bool Projetado = false;          // the design answered with areas (drawn with bars)
    ResultadoConsolo Projeto;
    double w = 0, p = 0;             // cm, shape width and column depth behind the corbel
    // cm, the y of the elevation's lowest line (where its column is cut short): the elevation
    // spans the column's depth and the corbel from there up to 10 above the corbel's top; the
    // views of the bars stand apart from it.
    double BaseElevacao = 0;
    std::int16_t nT = 0, nS = 0, nV = 0;  // tie, stitching and vertical bars counted from the areas
    // Bars drawn in the elevation per role code (index 5, 8, 9, 10).
    std::array<std::int32_t, 11> Barras{};
    std::vector<RotuloConsolo> Rotulos;
    std::vector<MarcaConsolo> Marcas;  // in drawing order
    QStringList Avisos;              // this end's design warnings, as written
    QString NaoProjetado;            // a corbel the design refused: why, as written; else empty
};

struct FolhaConsolos {
    RecusaFolhaConsolos Recusa = RecusaFolhaConsolos::Nenhuma;
    QString Mensagem;                // the reason of a refusal
    ExtremoFolhaConsolos Esquerdo, Direito;
    double OrigemConsoloDir = 0;     // cm, x of the right column's face
    bool SemConsolos = false;        // both ends rest on columns: a note instead of the steel table
    std::vector<LinhaConsumo> Consumo;  // rows of the steel table
    double PesoTotal = 0;            // kg
    QString TextoAvisos;             // both ends' warnings, each tagged with its end
    CadHandle EntidadeAvisos = 0;
    double UnidadeDesenho = 0;       // the sheet's own dimension unit, √(extents' area)/100
};

// Draws the sheet into `dwg` (emptied first; ModoDesenho becomes 5) and shows it whole in
// `janela` (0: none). The shared drawing unit of `estado` is left alone.
FolhaConsolos DesenharFolhaConsolos(EstadoDesenho& estado, CadHandle dwg, CadHandle janela,
                                    const EntradaFolhaConsolos& e);

// The input for a beam as the workflow designed it: its record, the reactions of its analysis,
// the role diameters with the areas of that run (or looked up again in `ferragem`), the bar
// table. Corbels on both faces of each column unless the caller says otherwise.
// Why a corbel's design was refused, in a few words ("altura útil nula"); empty when designed.
QString RazaoProjetoConsolo(VereditoConsolo v);
QString RazaoProjetoConsolo(const ResultadoConsolo& r);

// The bearing the design assumed (the program knows no pad: its centre a quarter of the corbel
// or nib from the tip, NBR 9062 7.3.3.4 measured from there), stated on the corbels and supports
// sheets beside a mark at that point: the Messages key of the note, and its text for a corbel or
// nib `cCm` long (the distance c/4 written with the sheet's decimal separator).
constexpr int ChaveCentroApoio = 4730;
QString TextoCentroApoio(const QString& modelo, double cCm, const QLocale& local);

EntradaFolhaConsolos EntradaConsolosDoProjeto(const Viga& viga, const EsforcosViga& esforcos, const Bitolas& bitolas,
                                             const TabelaFerragem& ferragem);

namespace consolos {
// The break line that ends a column cut short: six vertices from (x1, y) to (x2, y) with a
// zig-zag in the middle.
CadHandle DesenhaInterrupcao(EstadoDesenho& estado, CadHandle dwg, double x1, double x2, double y);
// The bow-tie section marker above (x, y) with its dashed leader down to yFim.
CadHandle DesenhaMarcaCorte(EstadoDesenho& estado, CadHandle dwg, double x, double y, double yFim);
// Where the line through (x1, y1), (x2, y2) meets the cover line under a sloped underside
// (projection c, tip height h, extra height e at the face, cover r), in the frame of a left
// corbel. A division that fails leaves that coordinate as it was in `x`, `y`.
void InterseccaoCobrimento(double c, double h, double e, double r, double x1, double y1, double x2, double y2,
                           double& x, double& y);
// A bar label: count, mark, diameter (mm) and length (cm): "3xN1 12.5mm 96cm".
// "3xN1 12.5mm 96cm"; with a description "1xN4 Constr. 10mm 101.7cm".
QString TextoRotulo(std::int32_t quantidade, const QString& marca, double bitola, double comprimento,
                    const QLocale& local, const QString& descricao = {});
}  // namespace consolos

}  // namespace trelvanto
