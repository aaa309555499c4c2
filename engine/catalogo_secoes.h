#pragma once
// The twelve cross-section shapes, each written once: which dimensions it takes, the rules
// its dimensions must keep, its outline in the section frame, its design widths, its area and
// centroid, and its layers as the compression block sees them. The properties and the
// compression profile of the engine, the outline drawings, the input masks of the forms and
// their checks all read this catalogue, so a shape is added or mended here and nowhere else.
//
// The section frame: x to the right from the leftmost point of the outline, y up from the
// bottom face; shapes 4 to 10 are centred on half their largest width, the circle is centred
// at (b1/2, b1/2).
//
// Standard library only.
#include "engine/secao_geometria.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace trelvanto {

// Number of shapes: `TipoSecaoCalculo` runs from 0 to NumeroFormasSecao − 1.
inline constexpr std::int16_t NumeroFormasSecao = 12;

// The circle or ring: b1 the outer diameter, b2 the hole (0 for a solid circle).
inline constexpr std::int16_t FormaCircular = 11;

// The ten dimensions of `DimensoesSecao` in the order of the forms' boxes and masks.
enum class Dimensao : std::uint8_t { b1, b2, b3, b4, b5, h1, h2, h3, h4, h5 };
inline constexpr int NumeroDimensoes = 10;

double ValorDimensao(const DimensoesSecao& d, Dimensao k);

// Why a shape's dimensions are refused. The forms turn each into their own message.
enum class FalhaForma : std::uint8_t {
    Nenhuma,
    DimensaoAusente,  // a dimension the shape needs is 0
    AlmasLargas,      // shape 1: the two webs 2·b2 are not narrower than b1
    MesasAltas,       // shape 1: the flanges h2 + h3 are not lower than h1
    SemPernas,        // shape 2: neither leg below (h1) nor above (h3) the bridge
    SemLarguras,      // shape 8: neither face has a width
    CalhaSemParedes,  // shape 9: h2 + h3 = 0
    CalhaFechada,     // shape 9: the walls would meet below the top
    EntalheFechado,   // shape 10: the notch would close below h1
    SemPernasCalha,   // shape 10: legs without width (b1 = 0)
    FuroMaior,        // shape 11: the hole is not smaller than the circle
};

struct VerificacaoForma {
    FalhaForma Falha = FalhaForma::Nenhuma;
    Dimensao Foco = Dimensao::b1;  // the dimension to correct
    explicit operator bool() const { return Falha != FalhaForma::Nenhuma; }
};

// The dimensions the shape needs, in the order they are tested (0 marks an absent one), then
// its consistency rules in their order. A shape outside 0..11 passes.
VerificacaoForma VerificaForma(std::int16_t tipo, const DimensoesSecao& d);

// Design height and widths (cm) of the section as entered.
struct LargurasForma {
    double Altura = 0;   // AlturaCalculo, overall height
    double Largura = 0;  // LarguraCalculo, for most shapes the width of the bottom face
    double Alma = 0;     // LarguraAlma, the web width for shear
    // The largest width, about whose half shapes 4 to 10 are centred; the other shapes have
    // none and leave `LarguraMaxima` of the properties as it was.
    std::optional<double> Maxima;
};

// Area (cm²), centroid (cm, section frame) and second moment about the horizontal centroidal
// axis (cm⁴).
struct AreaForma {
    double Area = 0;
    double CentroX = 0;
    double CentroY = 0;
    double Inercia = 0;
};

struct PontoSecao {
    double x = 0, y = 0;
};

// One closed line of an outline: a polygon, an axis-aligned rectangle (given by its centre
// and size, as it is drawn) or a circle.
struct LacoContorno {
    enum class Tipo : std::uint8_t { Poligono, Retangulo, Circulo };
    Tipo Forma = Tipo::Poligono;
    std::vector<PontoSecao> Vertices;     // Poligono
    double CentroX = 0, CentroY = 0;      // Retangulo, Circulo
    double Largura = 0, Altura = 0;       // Retangulo
    double Diametro = 0;                  // Circulo

    // The line as a polygon; a circle as `ladosCirculo` sides.
    std::vector<PontoSecao> ComoPoligono(int ladosCirculo = 720) const;
};

// The outline of a shape in the section frame: the outer line and, for the box (shape 1) and
// the ring, the hole. The widths the dimensioned drawing places its lines with are set for the
// shapes that have them.
struct ContornoForma {
    bool Desenhavel = false;  // false: a shape outside 0..11, or a trough whose widths divide by 0
    LacoContorno Externo;
    std::optional<LacoContorno> Interno;
    std::optional<double> LarguraContorno;     // W, the widest level of shapes 4 to 10
    std::optional<double> LarguraInternaBase;  // shape 9: trough width at h1; shape 10: notch at h1
    std::optional<double> LarguraInternaTopo;  // shape 9: trough width at h1 + h2
    std::optional<double> AlturaContorno;      // shape 9: h1 + h2 + h3
};

// One dimension line of the dimensioned drawing: it measures from `Inicio` to `Fim` along x
// (horizontal) or y (vertical), and its line passes through `Linha`.
struct CotaForma {
    bool Horizontal = true;
    PontoSecao Inicio, Fim, Linha;
};

// One entry of the catalogue. Every function reads only the dimensions the shape takes.
struct FormaSecao {
    std::int16_t Tipo = 0;
    // Bit i set: the dimension i of `Dimensao` has a box on the section form.
    std::uint16_t Usadas = 0;
    // The shape lays its bars by layers only (arrangement 2); the others offer 0, 1 and 2.
    bool SoCamadas = false;
    // The circle: its profile is two diameters, not a stack of layers.
    bool Circular = false;
    // The dimensions that must not be 0, in the order they are tested.
    std::vector<Dimensao> Necessarias;
    // The consistency rules, tested after `Necessarias`: the first one broken (none: nullptr).
    VerificacaoForma (*Regras)(const DimensoesSecao& d) = nullptr;
    // Sets the dimensions the shape derives from the others (b4 of shapes 9 and 10).
    void (*Deriva)(DimensoesSecao& d) = nullptr;
    LargurasForma (*Larguras)(const DimensoesSecao& d) = nullptr;
    // Area and centroid, after `Deriva`; `w` are the shape's `Larguras`.
    AreaForma (*Area)(const DimensoesSecao& d, const LargurasForma& w) = nullptr;
    // Layers from the top face down (empty for the circle).
    std::vector<CamadaConcreto> (*Camadas)(const DimensoesSecao& d) = nullptr;
    ContornoForma (*Contorno)(const DimensoesSecao& d) = nullptr;
    // The least thickness of the parts the shape is made of, for the shapes whose parts stand
    // side by side (legs, walls); nullptr: the shape is a stack of layers, measured by
    // `MenorEspessuraSecao` from `Camadas`.
    double (*Espessura)(const DimensoesSecao& d) = nullptr;
    // One dimension line for each width and height the shape shows (those that would measure 0
    // or repeat another left out), placed `u` drawing units off the outline `k`.
    std::vector<CotaForma> (*Cotas)(const DimensoesSecao& d, const ContornoForma& k, double u) = nullptr;
};

// The entry of a shape; nullptr outside 0..11.
const FormaSecao* FormaDaSecao(std::int16_t tipo);

// True when every dimension the shape takes is 0 or a measure within the accepted range. The
// others are not read by the shape, so a stale value left in a hidden box never refuses a
// design; false outside 0..11.
bool DimensoesDaFormaAceitas(std::int16_t tipo, const DimensoesSecao& d);

inline bool FormaCircularSecao(std::int16_t tipo) {
    const FormaSecao* f = FormaDaSecao(tipo);
    return f && f->Circular;
}

// The least thickness of a section (cm), the dimension NBR 6118 13.2.3 sizes a column by: the
// least dimension of every part the shape is made of (leg, web, flange, wall), whatever its
// overall size. A stack of layers (shapes 0 and 3 to 8) is measured by its narrowest width and
// by the height of every band wider than each width it holds (a flange over a web, a base
// under a trapezoid) that stands out of it by at least that height, so that a layer that merely
// continues its neighbour, or steps out of it by a ledge, is no part of its own; a width that
// tapers to a point is not a thickness. The box counts its walls and slabs,
// the legs and their bridge, the troughs their legs and floor or slab, the ring its wall and
// the circle its diameter. 0 outside 0..11.
double MenorEspessuraSecao(std::int16_t tipo, const DimensoesSecao& d);

// The outline of a shape (Desenhavel false outside 0..11).
ContornoForma ContornoDaSecao(std::int16_t tipo, const DimensoesSecao& d);

// The dimension lines of a shape for the drawing unit u (none where it has no outline).
std::vector<CotaForma> CotasDaSecao(std::int16_t tipo, const DimensoesSecao& d, double u);

// The section form's 13-character visibility mask of a shape: b1..b5, h1..h5, then the bar
// arrangements 0..2, "1" shown and "0" hidden. Empty outside 0..11.
const char* MascaraSecaoDireto(std::int16_t tipo);

}  // namespace trelvanto
