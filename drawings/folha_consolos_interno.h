#pragma once
// The corbels sheet's working state, shared by its files (set-up and finish, the rectangular
// corbel, the sloped corbel, the small details).
#include "drawings/consumo_aco.h"
#include "drawings/folha_consolos.h"
#include "drawings/textos_livres.h"
#include "engine/consolo_barras.h"

#include <algorithm>

#include <initializer_list>
#include <vector>

namespace trelvanto::consolos {

struct Ponto2 {
    double x, y;
};

// The sheet as a whole: the drawing, the input and what has been drawn.
struct TracadoConsolos {
    EstadoDesenho& estado;
    CadHandle dwg = 0;
    const EntradaFolhaConsolos& e;
    FolhaConsolos& f;
    // The steel per row of e.ferragem; a diameter the table lacks adds nothing (the sheet
    // refused such a diameter before drawing).
    ConsumoAco consumo;
    // Marks, labels and segment lengths that may stand elsewhere when their place is taken.
    ArranjoTextos arranjo{};

    QString Texto(int chave) const;
};

// One end being drawn. Coordinates are given in the frame of a left corbel (origin at the top
// of the corbel on its column face, x towards the tip); the right corbel is the mirror image
// about its own column face at x = l.
struct LadoConsolo {
    TracadoConsolos& s;
    ExtremoFolhaConsolos& ext;
    bool direito = false;
    double l = 0;  // x of the right column's face (mirror line)
    // Measures (cm).
    double c = 0, h = 0, e = 0, r = 0, w = 0, p = 0, H = 0;
    // Role diameters: mm and cm.
    double fT = 0, fS = 0, fV = 0, fC = 0;
    double dT = 0, dS = 0, dV = 0, dC = 0;
    std::int16_t nT = 0, nS = 0, nV = 0;
    // The layout the design placed (distances from the top face, cm): the tie's layers with
    // their loops, and the stitching bars; nT and nS are their totals. The tie's distinct loop
    // shapes (each its own mark, N1 onwards, before the corbel's other marks), each loop's shape
    // by layer, and the layers its plans show (each way of laying a layer once).
    std::vector<double> camadas{};
    std::vector<std::int16_t> lacos{};
    std::vector<double> costuras{};
    const ArranjoTirante* tirante = nullptr;
    std::vector<FormaLacoTirante> formas{};
    std::vector<std::vector<int>> formaDoLaco{};
    std::vector<std::size_t> plantas{};
    bool duplo = false;
    double ancoragem = 0;  // cm, of the tie
    double fyk = 500;      // MPa, the steel's: the mandrels of the bends
    double ix = 0, iy = 0;  // the last cover-line intersection

    double X(double x) const { return direito ? l - x : x; }
    // A role's bend on the bar's axis: its mandrel (NBR 6118 9.4.2.3) plus half the bar.
    double Raio(std::int32_t codigo, double bitolaMm) const { return RaioEixoDobra(codigo, bitolaMm, fyk); }
    double A(double a) const { return direito ? -a : a; }

    // The developed length of a single corbel's tie loop: two legs of the elevation's length
    // `perna` (to the tip's cover, with the bend down into the column) joined across the tip in
    // plan, axis to axis the loop's span `vao`, by two right-angle bends on the tie's mandrel.
    double ComprimentoLacoTirante(double perna, double vao) const;
    // The mark of the tie's loop shape `forma` ("N1" for the first), and the number of the
    // corbel's first mark after the tie's.
    QString MarcaTirante(int forma) const { return QStringLiteral("N%1").arg(forma + 1); }
    int DepoisDoTirante() const { return static_cast<int>(std::max<std::size_t>(1, formas.size())) + 1; }
    // A polyline through the points (mirrored on the right; `inverter` also reverses their
    // order there, so a shape's segment lengths stand on the same side as on the left).
    CadHandle Poli(const std::vector<Ponto2>& pts, int tipo, bool inverter, bool fechada = false);
    // The same, already in sheet coordinates (no mirroring).
    CadHandle PoliFolha(const std::vector<Ponto2>& pts, int tipo);
    // A bar: width diameter/10, colour of the diameter, role code as user data.
    CadHandle Barra(const std::vector<Ponto2>& pts, int tipo, double bitola, std::int32_t codigo, double raio,
                    bool inverter);
    CadHandle BarraFolha(const std::vector<Ponto2>& pts, int tipo, double bitola, std::int32_t codigo, double raio);
    void Vestir(CadHandle h, double bitola, std::int32_t codigo, double raio);
    // A text of height 0.8 centred on (x, y), mirrored. The mark of a bar (`barra`) may move
    // along the bar's first piece when its place is taken; `repetida` marks a bar of a group already
    // marked, whose mark goes when no place is free.
    CadHandle Marca(const QString& t, double x, double y, double angulo = 0, CadHandle barra = 0,
                    bool repetida = false);
    // A label at a sheet point (xs already in sheet coordinates), recorded for the result with
    // the sides of its drawn shape `forma`.
    CadHandle Rotulo(std::int32_t codigo, std::int32_t quantidade, const QString& marca, double bitola,
                     double comprimento, double xs, double y, double angulo, CadHandle forma);
    // Adds `quantidade` bars of a shape to the steel table, each at its length as its label
    // writes it (one decimal): a recount of the sheet's labels gives the table's rows.
    void Pesar(double bitola, std::int32_t quantidade, double comprimento);
    // The segment lengths of a shape.
    void Cotar(CadHandle forma);
    // The open loop and the closed stirrup of the sheet's conventions (left frame).
    static std::vector<Ponto2> Laco(double xl, double xr, double yd, double yu);
    // The stirrup's hooks `gancho` long (Gancho: 5 cm unless its bend needs more).
    static std::vector<Ponto2> Estribo(double xl, double xr, double yd, double yu, double gancho = 5);
    // The hook of a closed stirrup or loop of a role's bars (PernaGancho).
    double Gancho(std::int32_t codigo, double bitolaMm) const {
        return PernaGancho(codigo, bitolaMm, fyk, GiroGanchoEstribo);
    }
    // A closed stirrup of a role's bars, its hooks and bends on their mandrel (left frame,
    // mirrored with its vertices taken backwards; with `folha`, already in sheet coordinates).
    CadHandle BarraEstribo(double xl, double xr, double yd, double yu, double bitola, std::int32_t codigo,
                           bool folha = false);
    // The cover line under the slope met by a line, into ix, iy (left frame).
    Ponto2 I(double x1, double y1, double x2, double y2);
    void Interrupcao(double x1, double x2, double y);
    void MarcaCorte(double x, double y, double yFim);
    CadHandle Linha(double x1, double y1, double x2, double y2);
    // The column's outer face (x = -p) from 10 above the corbel's top down to yB, broken at
    // both ends, and the column's corner bar inside the cover (width 1.25, colour 253, no role).
    void FacePilar(double yB);
    // A corbel the design refused: its outline and its column cut short, no bar (`inclinado`:
    // its underside sloped by e).
    void ContornoSemBarras(bool inclinado);
    // The highest a view's bar may reach under the elevation (its outer face): half a centimetre
    // below the lowest point of the break line that cuts the column short there (its zig-zag
    // dips a twentieth of the column's depth under the line). The views stand a cover under the
    // line itself where that is lower.
    double TopoVistas() const { return ext.BaseElevacao - 0.05 * p - 0.5; }
    // The bearing the design assumed on the corbel's top: a mark at its centre, c/4 from the tip,
    // and the note of its distance from the tip above it.
    void CentroApoio();
};

// Arrangement types 0, 2, 4, 6, 8 and 1, 3, 5, 7, 9.
void DesenharConsoloRetangular(LadoConsolo& k);
void DesenharConsoloInclinado(LadoConsolo& k);

// ---- The tie as the design placed it (folha_consolos_tirante.cpp) --------------------------

// The marks of the tie layer `camada` on its elevation bar `barra` at height y: one per loop
// shape the layer holds, the later layers' repeating the first's.
void MarcarCamadaTirante(LadoConsolo& k, int camada, CadHandle barra, double y);
// A corbel on both faces: the ties in plan, open at the column's middle, one band for each way
// of laying a layer, every loop where the design placed it across the width (nested loops' tips
// set back); each loop shape's lengths written once, labelled and weighed with its count (and
// the lap of 5 cm at the middle). The bands stand down from `yTopo`; returns the lowest y drawn.
double PlantasTiranteDuplo(LadoConsolo& k, double yTopo);
// The angle (rad) a single corbel's tie loop is drawn at in oblique view: 45° where both bends
// at its tip (turning by θ and by π − θ, sharing the sloped piece of length `vao`) fit on the
// tie's mandrel (axis radius `rho`), else the flattest angle that fits them, a right angle at
// worst.
double AnguloVistaObliqua(double vao, double rho);
// A single corbel: each loop shape in oblique view (its legs `perna` long in the elevation to
// the outermost loop's tip, bent down into the column at `xa`), labelled and weighed, down from
// `yTopo`; then, where a layer holds more than one loop, that layer in plan with each loop's
// mark. Returns the lowest y drawn.
double VistasTiranteSimples(LadoConsolo& k, double xa, double perna, double yTopo);

}  // namespace trelvanto::consolos
