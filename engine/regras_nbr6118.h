#pragma once
// Rules the engine applies that are stated once here, each with the clause it comes from,
// and the physical ranges of the inputs it accepts. Beyond these ranges a value is a slip of
// the keyboard, not a structure: the engine refuses it rather than print a number from it.
//
// Standard library only.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace trelvanto {

// ---------------------------------------------------------------------------------------
// Physical ranges of the input
// ---------------------------------------------------------------------------------------

// Each dimension a shape uses (a section's b and h, a span, a corbel's or beam end's
// measures), cm: 1 cm to 100 m. An unused dimension is 0.
constexpr double DimensaoMinima = 1.0;
constexpr double DimensaoMaxima = 10000.0;

// Partial factors γf, γc, γs.
constexpr double CoeficienteMinimo = 1.0;
constexpr double CoeficienteMaximo = 3.0;

// Strengths and the steel modulus, MPa: the concretes of group I, C20 to C50 (NBR 6118 8.2.1;
// the rectangular block, the bond and the minimum steel the engine applies are those of
// group I), the steels CA-25 to CA-60 (NBR 7480).
constexpr double FckMinimo = 20.0;
constexpr double FckMaximo = 50.0;
constexpr double FykMinimo = 250.0;
constexpr double FykMaximo = 600.0;
constexpr double ModuloEsMinimo = 100000.0;
constexpr double ModuloEsMaximo = 300000.0;

// Loads and forces (kN, kN/m, kN·m) stay below this in magnitude.
constexpr double EsforcoMaximo = 1e6;

// A station whose steel would exceed the concrete area of its section is no design at all
// (NBR 6118 17.3.5.2.4 already stops a beam at 4 %): the run is refused before its bars are
// laid out.
constexpr double TaxaFisicaMaxima = 1.0;

// Bar diameters, mm: stirrups of a beam and ties of a column at least 5 mm (18.3.3.2,
// 18.4.3), the ties also a quarter of the column's longitudinal bar (18.4.3), which is at
// least 10 mm (18.4.2.1).
constexpr double BitolaMinimaEstribo = 5.0;
constexpr double BitolaMinimaPilar = 10.0;
constexpr double FracaoEstriboPilar = 0.25;
inline bool EstriboAceito(double phi) { return phi >= BitolaMinimaEstribo; }
inline bool BarraPilarAceita(double phi) { return phi >= BitolaMinimaPilar; }
inline bool EstriboPilarAceito(double phiEstribo, double phiLongitudinal) {
    return phiEstribo >= BitolaMinimaEstribo && phiEstribo >= FracaoEstriboPilar * phiLongitudinal;
}
// And at most: a beam's stirrup a tenth of its web width (18.3.3.2), a column's longitudinal
// bar an eighth of its least dimension (18.4.2.1). φ in mm, widths in cm.
constexpr double FracaoEstriboAlma = 1.0 / 10.0;
constexpr double FracaoBarraPilar = 1.0 / 8.0;
inline bool EstriboCabeNaAlma(double phiEstribo, double larguraAlma) {
    return phiEstribo / 10.0 <= FracaoEstriboAlma * larguraAlma + 1e-9;
}
inline bool BarraPilarCabe(double phi, double menorDimensao) {
    return phi / 10.0 <= FracaoBarraPilar * menorDimensao + 1e-9;
}

// The cover (cm) is a positive distance.
inline bool CobrimentoAceito(double cobrimento) { return std::isfinite(cobrimento) && cobrimento > 0.0; }

// The kinds of load of a beam (0 slab 0, 1 slab 1, 2 wall, 3 point load from the left end, 4
// point load from the right end), at most one active point load of each kind.
constexpr int TipoCargaMaximo = 4;
inline bool TipoCargaAceito(int tipo) { return tipo >= 0 && tipo <= TipoCargaMaximo; }
constexpr int PontuaisPorTipo = 1;

// Fixity of a beam end, percent.
constexpr double EngasteMinimo = 0.0;
constexpr double EngasteMaximo = 100.0;

inline bool NaFaixa(double v, double minimo, double maximo) { return std::isfinite(v) && v >= minimo && v <= maximo; }

// A dimension the shape may leave out (0) or a measure within the range.
inline bool DimensaoAceita(double v) { return v == 0.0 || NaFaixa(v, DimensaoMinima, DimensaoMaxima); }

inline bool EsforcoAceito(double v) { return std::isfinite(v) && std::fabs(v) < EsforcoMaximo; }

// The inputs of a beam that the analysis and the design take only within a range, each with
// the range above. The beam editor checks every box against its input's range before it stores
// a beam (naming the box), so a stored beam is one the engine takes: a range changed or added
// here reaches that check.
enum class EntradaCalculo : std::int16_t {
    Comprimento,    // span, cm
    Engaste,        // fixity of an end, percent
    Carga,          // a slab or wall load (kN/m) or a point load (kN)
    DimensaoSecao,  // a dimension the shape uses, cm (0: left out)
    MedidaExtremo,  // a corbel or beam-end measure, cm (0: not used by the arrangement)
    Fck,            // MPa
    Fyk,            // MPa
    Coeficiente,    // each of γf, γc, γs
    ModuloEs,       // MPa
    Cobrimento,     // cm (the design also keeps it under half the section's height)
};

struct FaixaEntrada {
    double Minimo, Maximo;
    bool ZeroAceito;  // 0 stands for "not used" whatever the range
    bool Aberta;      // the bounds themselves are refused
};

constexpr FaixaEntrada FaixaDaEntrada(EntradaCalculo e) {
    switch (e) {
    case EntradaCalculo::Comprimento: return {DimensaoMinima, DimensaoMaxima, false, false};
    case EntradaCalculo::Engaste: return {EngasteMinimo, EngasteMaximo, false, false};
    case EntradaCalculo::Carga: return {-EsforcoMaximo, EsforcoMaximo, false, true};
    case EntradaCalculo::DimensaoSecao: return {DimensaoMinima, DimensaoMaxima, true, false};
    case EntradaCalculo::MedidaExtremo: return {DimensaoMinima, DimensaoMaxima, true, false};
    case EntradaCalculo::Fck: return {FckMinimo, FckMaximo, false, false};
    case EntradaCalculo::Fyk: return {FykMinimo, FykMaximo, false, false};
    case EntradaCalculo::Coeficiente: return {CoeficienteMinimo, CoeficienteMaximo, false, false};
    case EntradaCalculo::ModuloEs: return {ModuloEsMinimo, ModuloEsMaximo, false, false};
    // Open at 0: a bar needs concrete around it (the same rule as CobrimentoAceito).
    case EntradaCalculo::Cobrimento: return {0.0, DimensaoMaxima, false, true};
    }
    return {0.0, 0.0, false, false};
}

inline bool EntradaAceita(EntradaCalculo e, double v) {
    const FaixaEntrada f = FaixaDaEntrada(e);
    if (!std::isfinite(v)) return false;
    if (f.ZeroAceito && v == 0.0) return true;
    return f.Aberta ? v > f.Minimo && v < f.Maximo : v >= f.Minimo && v <= f.Maximo;
}

// ---------------------------------------------------------------------------------------
// Rules of NBR 6118
// ---------------------------------------------------------------------------------------

// Minimum flexural steel ratio of a beam, table 17.3 (rectangular section, CA-50): 0.150 % up
// to C30, 0.164 % C35, 0.179 % C40, 0.194 % C45, 0.208 % C50, linear between.
inline double TaxaMinimaFlexao(double fck) {
    const double classes[] = {30, 35, 40, 45, 50};
    const double taxas[] = {0.00150, 0.00164, 0.00179, 0.00194, 0.00208};
    if (!(fck > classes[0])) return taxas[0];
    for (int i = 1; i < 5; ++i)
        if (fck <= classes[i])
            return taxas[i - 1] + (taxas[i] - taxas[i - 1]) * (fck - classes[i - 1]) / (classes[i] - classes[i - 1]);
    return taxas[4];
}

// The surface of a bar by its steel (NBR 7480), told by fyk as the program's steels are told
// apart: CA-25 smooth (fyk ≤ 250 MPa), CA-60 indented (fyk ≥ 600 MPa), CA-50 ribbed between.
enum class SuperficieBarra { Lisa, Entalhada, Nervurada };
inline SuperficieBarra SuperficiePorFyk(double fyk) {
    if (fyk <= 250.0) return SuperficieBarra::Lisa;
    if (fyk >= 600.0) return SuperficieBarra::Entalhada;
    return SuperficieBarra::Nervurada;
}

// Bond coefficient η1 of the bar's surface (9.3.2.1), read alike by the anchorage and the
// crack width (17.3.3.2): 1.0 smooth, 1.4 indented, 2.25 ribbed.
inline double Eta1(double fyk) {
    switch (SuperficiePorFyk(fyk)) {
    case SuperficieBarra::Lisa: return 1.0;
    case SuperficieBarra::Entalhada: return 1.4;
    case SuperficieBarra::Nervurada: break;
    }
    return 2.25;
}
constexpr double Eta1Nervurada = 2.25;

// Straight end of a right-angle hook (9.4.2.3): at least 8φ, and never under the 15 cm the
// sheets have always drawn; cm for φ in mm.
constexpr double GanchoMinimoCm = 15.0;
inline double ComprimentoGancho(double phiMm) {
    const double oitoPhi = 8.0 * phiMm / 10.0;
    return oitoPhi > GanchoMinimoCm ? oitoPhi : GanchoMinimoCm;
}

// Bends (9.4.2.3). The inner diameter of the mandrel a bar is bent on, in mm for φ in mm, the
// steel told by fyk as above. Hooks and loops of longitudinal bars (a corbel's tie, its
// stitching loops, a hook) take table 9.1: CA-25 4φ below 20 mm and 5φ from 20 mm, CA-50 5φ
// and 8φ, CA-60 6φ (the table stops at 20 mm for CA-60; past it the CA-50 value, the larger,
// is taken). Stirrups and hangers take table 9.2: 3φ up to 10 mm for every steel; above it
// CA-25 4φ below 20 mm and 5φ from 20 mm, CA-50 (and CA-60, which the table leaves out) 5φ and 8φ.
inline double DiametroPinoBarra(double phiMm, double fyk) {
    const bool grossa = phiMm >= 20.0;
    switch (SuperficiePorFyk(fyk)) {
    case SuperficieBarra::Lisa: return (grossa ? 5.0 : 4.0) * phiMm;
    case SuperficieBarra::Entalhada: return (grossa ? 8.0 : 6.0) * phiMm;
    case SuperficieBarra::Nervurada: break;
    }
    return (grossa ? 8.0 : 5.0) * phiMm;
}
inline double DiametroPinoEstribo(double phiMm, double fyk) {
    if (phiMm <= 10.0) return 3.0 * phiMm;
    const bool grossa = phiMm >= 20.0;
    if (SuperficiePorFyk(fyk) == SuperficieBarra::Lisa) return (grossa ? 5.0 : 4.0) * phiMm;
    return (grossa ? 8.0 : 5.0) * phiMm;
}
// The same as inner radii in cm, as the sheets and the corbels' room are measured.
inline double RaioDobraBarraCm(double phiMm, double fyk) { return DiametroPinoBarra(phiMm, fyk) / 20.0; }
inline double RaioDobraEstriboCm(double phiMm, double fyk) { return DiametroPinoEstribo(phiMm, fyk) / 20.0; }

// Bond zone of a bar (9.3.1): good when the section is lower than 60 cm and the bar stands at
// most 30 cm above the bottom face, or when the section is 60 cm or higher and the bar lies
// more than 30 cm below the top face; otherwise poor, and the bond strength is 0.7·fbd.
inline bool BoaAderencia(double alturaSecao, double alturaBarra) {
    return alturaSecao < 60.0 ? alturaBarra <= 30.0 : alturaSecao - alturaBarra > 30.0;
}
constexpr double FatorMaAderencia = 0.7;

// Design bond strength of a bar (9.3.2.1), MPa: fbd = η1·η2·η3·fctd with fctd = fctk,inf/γc
// = 0.21·fck^(2/3)/γc (8.2.5, 12.3.2); η2 1.0 in good bond, 0.7 in poor; η3 1.0 up to φ 32 mm,
// (132 − φ)/100 above.
inline double Eta3(double phiMm) { return phiMm > 32.0 ? (132.0 - phiMm) / 100.0 : 1.0; }
inline double FctdMPa(double fck, double gamaC) { return 0.21 * std::pow(fck, 2.0 / 3.0) / gamaC; }
inline double ResistenciaAderenciaMPa(double fck, double gamaC, double fyk, double phiMm, bool boaAderencia) {
    return Eta1(fyk) * (boaAderencia ? 1.0 : FatorMaAderencia) * Eta3(phiMm) * FctdMPa(fck, gamaC);
}
// The basic anchorage length is at least 25 diameters (9.4.2.4).
constexpr double AncoragemMinimaDiametros = 25.0;

// A bar count never leaves part of the required area out: every fraction of a bar above the
// 1e-9 tolerance of `NumeroBarras` is one more bar.
constexpr double LimiarFracaoBarra = 0.0;

// The share of the span's largest bottom steel carried to the supports (18.3.2.4): a third.
constexpr double FracaoAoApoio = 1.0 / 3.0;

// First-order minimum moment of a column (11.3.3.4.3): M1d,min = Nd·(0.015 + 0.03·h), h the
// height in the bending plane, m; kN·m for Nd in kN.
inline double MomentoMinimoPilar(double normalCalculo, double alturaM) {
    return normalCalculo * (0.015 + 0.03 * alturaM);
}

// Additional factor of a column thinner than 19 cm (13.2.3): γn = 1.95 − 0.05·b, b the least
// thickness of the section in cm (of every leg, web, flange or wall it is made of); 1 from
// 19 cm. Columns thinner than 14 cm or smaller than 360 cm² are not allowed.
inline double GamaNPilar(double menorDimensao) {
    return menorDimensao < 19.0 ? 1.95 - 0.05 * menorDimensao : 1.0;
}
constexpr double MenorDimensaoPilar = 14.0;  // cm
constexpr double AreaMinimaPilar = 360.0;    // cm²
inline bool PilarAceito(double menorEspessura, double area) {
    return menorEspessura >= MenorDimensaoPilar && area >= AreaMinimaPilar;
}

// The rectangular block where the compressed zone's width, measured parallel to the neutral
// axis, decreases from the neutral axis toward the most compressed fibre (17.2.2 e): 0.9 of
// 0.85·fcd, that is 0.765·fcd. The circle and the ring always are such a zone.
constexpr double FatorBlocoEstreito = 0.9;

// Secant modulus of the concrete (8.2.8), MPa: Ecs = αi·Eci, Eci = αE·5600·√fck with αE = 1.0
// (granite and gneiss aggregate) and αi = 0.8 + 0.2·fck/80 ≤ 1.0. Other aggregates (basalt
// 1.2, limestone 0.9, sandstone 0.7) are left to the engineer.
constexpr double AlfaEAgregado = 1.0;
inline double ModuloSecanteMPa(double fck) {
    const double alfaI = std::min(1.0, 0.8 + 0.2 * fck / 80.0);
    return alfaI * AlfaEAgregado * 5600.0 * std::sqrt(fck);
}

// Ductility of a beam in bending (14.6.4.3): the neutral axis at most 0.45·d for concretes up
// to C50 (all the engine accepts); beyond it the section takes compression steel.
constexpr double XiDuctilidadeViga = 0.45;

// Minimum flexural steel (17.3.5.2.1): designed for Md,min = 0.8·W0·fctk,sup with fctk,sup =
// 1.3·fctm, W0 the section modulus of the face in tension; never under 0.15 % of Ac. Table 17.3
// is that rule worked out for rectangles in CA-50 with γc 1.4 and γs 1.15, and is applied to
// exactly those.
constexpr double FatorMomentoMinimoFlexao = 0.8;
constexpr double FatorFctkSup = 1.3;
inline bool TabelaMinimaFlexaoAplica(int tipoSecao, double fyk, double gamaC, double gamaS) {
    return tipoSecao == 0 && fyk == 500.0 && gamaC == 1.4 && gamaS == 1.15;
}

}  // namespace trelvanto
