// Bar layout and anchorage worked by hand.
#include "engine/viga_armadura.h"
#include "engine/regras_nbr6118.h"

#include <gtest/gtest.h>

using namespace trelvanto;

namespace {

Materiais C25() {
    Materiais m;
    m.Cobrimento = 2.5;
    return m;
}

// Main bars φ10 (0.8 cm²) and φ12.5 (1.25 cm²), hangers φ6.3 (0.315 cm²).
Bitolas Papeis() {
    Bitolas b;
    b.Ferro1 = 10, b.AreaFerro1 = 0.8;
    b.Ferro2 = 12.5, b.AreaFerro2 = 1.25;
    b.Porta = 6.3, b.AreaPorta = 0.315;
    return b;
}

std::vector<RegTabela> Estacoes(std::vector<double> inferior, std::vector<double> superior, double passoCm) {
    std::vector<RegTabela> e(inferior.size());
    for (std::size_t i = 0; i < e.size(); ++i) {
        e[i].Posicao = i * passoCm / 100.0;
        e[i].AreaInferiorAdotada = inferior[i];
        e[i].AreaSuperiorAdotada = superior[i];
    }
    return e;
}

void EsperaRun(const RegArmadura& a, std::int16_t face, double bitola, std::int16_t n, std::int16_t camada,
               double inicio, double fim) {
    EXPECT_EQ(a.Entidade, 0);
    EXPECT_EQ(a.Face, face);
    EXPECT_EQ(a.Bitola, bitola);
    EXPECT_EQ(a.Quantidade, n);
    EXPECT_EQ(a.Camada, camada);
    EXPECT_NEAR(a.Inicio, inicio, 1e-9);
    EXPECT_NEAR(a.Fim, fim, 1e-9);
    EXPECT_EQ(a.Comprimento, 0.0);
}

}  // namespace

// C25, CA-50, γc 1.4: fctd = 0.21·25^(2/3)/1.4 = 1.28248 MPa, fbd = 2.25·fctd = 2.88559 MPa,
// fyd = 434.78 MPa: ℓb = φ/4·fyd/fbd = 3.76684·φ(cm), rounded up: φ10 37.67 → 38, φ16 60.27
// → 61, φ25 94.17 → 95, φ12.5 47.09 → 48 (never down to 47).
TEST(VigaArmadura, ComprimentoAncoragem) {
    const Materiais m = C25();
    EXPECT_EQ(ComprimentoAncoragem(10, m), 38);
    EXPECT_EQ(ComprimentoAncoragem(16, m), 61);
    EXPECT_EQ(ComprimentoAncoragem(25, m), 95);
    EXPECT_EQ(ComprimentoAncoragem(12.5, m), 48);
    // γc 2.0 scales fctd as 1/γc (not γc^(-2/3)): fctd = 0.89774, fbd = 2.01991, φ12.5:
    // 1.25/4·434.78/2.01991 = 67.26 → 68 cm.
    Materiais gc2 = m;
    gc2.GamaC = 2.0;
    EXPECT_EQ(ComprimentoAncoragem(12.5, gc2), 68);
    // At least 25φ (9.4.2.4): C50 φ20 gives 2.0/4·434.78/(2.25·0.21·50^(2/3)/1.4) = 47.46 cm,
    // raised to 50; C90 fyk 300 φ12.5 gives 12.03, raised to 31.25 → 32.
    Materiais c50 = m;
    c50.Fck = 50;
    EXPECT_EQ(ComprimentoAncoragem(20, c50), 50);
    Materiais forte = m;
    forte.Fck = 90, forte.Fyk = 300;
    EXPECT_EQ(ComprimentoAncoragem(12.5, forte), 32);
    // η3 = (132 − φ)/100 above φ32 (9.3.2.1): φ32 keeps 1.0, 3.2·37.668 = 120.54 → 121; φ40
    // 0.92: 4.0·37.668/0.92 = 163.78 → 164 (151 without η3).
    EXPECT_EQ(ComprimentoAncoragem(32, m), 121);
    EXPECT_EQ(ComprimentoAncoragem(40, m), 164);
    Materiais ruim = m;
    ruim.GamaC = 0;
    EXPECT_EQ(ComprimentoAncoragem(10, ruim), 0);
}

// The bar's surface sets η1 (NBR 6118 9.3.2.1), by fyk as the crack check tells it: fbd =
// η1·1.28248 MPa. CA-60 (indented, 1.4): fbd = 1.79547, fyd = 521.74: φ10 needs
// 1/4·521.74/1.79547 = 72.65 → 73 cm; CA-25 (smooth, 1.0): fyd = 217.39: φ12.5 needs
// 1.25/4·217.39/1.28248 = 52.97 → 53 cm. A fyk between stays ribbed (fyk 300, φ25:
// 2.5/4·260.87/2.88559 = 56.50, raised to 25φ = 62.5 → 63).
TEST(VigaArmadura, AncoragemPelaSuperficieDaBarra) {
    const struct { double fyk, phi; int l; } casos[] = {{600, 10, 73}, {250, 12.5, 53}, {500, 10, 38}, {300, 25, 63}};
    for (const auto& c : casos) {
        Materiais m = C25();
        m.Fyk = c.fyk;
        EXPECT_EQ(ComprimentoAncoragem(c.phi, m), c.l) << c.fyk << " " << c.phi;
    }
    EXPECT_EQ(Eta1(250), 1.0);
    EXPECT_EQ(Eta1(600), 1.4);
    EXPECT_EQ(Eta1(500), 2.25);
}

// A right-angle hook's straight end (NBR 6118 9.4.2.3): 8φ, never under 15 cm: φ16 15 (12.8),
// φ18.75 15, φ20 16, φ25 20, φ32 25.6.
TEST(VigaArmadura, GanchoDeOitoDiametros) {
    const struct { double phi, g; } casos[] = {{10, 15}, {16, 15}, {18.75, 15}, {20, 16}, {25, 20}, {32, 25.6}};
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(ComprimentoGancho(c.phi), c.g) << c.phi;
}

// Six stations 100 cm apart over a 500 cm span of a 50 cm high beam. Every extra run reaches
// al + ℓ past the point where it stops being needed, where the adopted area, linear between
// stations, falls to what the other bars carry (NBR 6118 18.3.2.3.1): al = d = 50 − (2.5 +
// 10/20) = 47 cm; ℓ(12.5) = 48 at the bottom (good bond), 95 cm in all; the top extras stand
// 50 − 3.125 = 46.875 cm above the bottom face of a section lower than 60 cm, in poor bond:
// ℓ = 47.09/0.7 = 67.27 → 68, 115 cm in all.
//   Bottom: Amax = 4.0 → Amax/3 = 1.333 ≤ 2·0.8: nc = 2 (1.6 cm²). Extras of φ12.5, every
//   fraction a bar: (3.0 − 1.6)/1.25 = 1.12 → 2; (4.0 − 1.6)/1.25 = 1.92 → 2: counts
//   0 2 2 2 2 0. Level 1 is needed beyond 1.6 cm² (from 100 − 100·1.4/2 = 30 to 470), level 2
//   beyond 2.85 (from 92.5 to 407.5): both reach the span's ends, layer 2 written first.
//   Top: 2·0.315 = 0.63 cm² of hangers; (2.0 − 0.63)/1.25 = 1.10 → 2, (1.5 − 0.63)/1.25 =
//   0.70 → 1, (3.0 − 0.63)/1.25 = 1.90 → 2: counts 2 1 0 0 1 2. Level 1 over 0-100, needed
//   beyond 0.63 up to 100 + 100·0.87/1.5 = 158, so from the cover 2.5 to 273; over 400-500 from
//   342 − 115 = 227 to the bottom bars' axis 500 − 3 = 497. Level 2 at station 0, needed beyond
//   1.88 up to 100·0.12/0.5 = 24: 2.5 to 139; at station 5 from 500 − 100·1.12/1.5 = 425.333:
//   310.333 to 497. Written in the reverse order of their making.
TEST(VigaArmadura, DistribuicaoDeUmaVigaPorCalculoManual) {
    auto d = DistribuiArmadura(Estacoes({1.0, 3.0, 4.0, 4.0, 3.0, 1.0}, {2.0, 1.5, 0, 0, 1.5, 3.0}, 100), 500, 50, C25(),
                               Papeis());
    ASSERT_EQ(d.Veredito, VereditoArmadura::Distribuida);
    EXPECT_EQ(d.BarrasCorridas, 2);
    EXPECT_DOUBLE_EQ(d.EixoInferior, 3.0);
    EXPECT_DOUBLE_EQ(d.EixoSuperior, 2.5 + 0.315);
    ASSERT_EQ(d.Armaduras.size(), 8u);
    EsperaRun(d.Armaduras[0], 1, 10, 2, 1, 0, 500);
    EsperaRun(d.Armaduras[1], 1, 12.5, 1, 2, 0, 500);
    EsperaRun(d.Armaduras[2], 1, 12.5, 1, 3, 0, 500);
    EsperaRun(d.Armaduras[3], 2, 6.3, 2, 1, 2.5, 497.5);
    EsperaRun(d.Armaduras[4], 2, 12.5, 1, 2, 227, 497);
    EsperaRun(d.Armaduras[5], 2, 12.5, 1, 2, 2.5, 273);
    EsperaRun(d.Armaduras[6], 2, 12.5, 1, 3, 500 - 100 * 1.12 / 1.5 - 115, 497);
    EsperaRun(d.Armaduras[7], 2, 12.5, 1, 3, 2.5, 139);
}

// A 30 × 60 beam, cover 4, φ10 main bars: d = 60 − 4.5 = 55.5 cm. Over 800 cm, stations
// 100 cm apart; the bottom extra run over 300-500 is needed where the area passes the two
// continuous bars' 1.6 cm², from 300 − 100·1.2/1.8 = 233.333 to 566.667: it runs from
// 233.333 − 55.5 − 48 = 129.833 to 670.167. The top run over 0-200 at the support starts at
// the cover and is needed beyond 0.63 cm² up to 200 + 100·0.87/1.5 = 258: it ends at 258 +
// 55.5 + 68 = 381.5 (a 60 cm section: its top bars lie within 30 cm of the top face, in poor
// bond).
TEST(VigaArmadura, DiagramaDeslocadoDeAlIgualAD) {
    Materiais m = C25();
    m.Cobrimento = 4;
    EXPECT_DOUBLE_EQ(DeslocamentoDiagrama(60, 4 + 10 / 20.0), 55.5);
    auto d = DistribuiArmadura(Estacoes({1, 1, 1, 2.8, 2.8, 2.8, 1, 1, 1}, {1.5, 1.5, 1.5, 0, 0, 0, 0, 0, 0}, 100),
                               800, 60, m, Papeis());
    ASSERT_EQ(d.Veredito, VereditoArmadura::Distribuida);
    ASSERT_EQ(d.Armaduras.size(), 4u);
    EsperaRun(d.Armaduras[1], 1, 12.5, 1, 2, 300 - 100 * 1.2 / 1.8 - 103.5, 500 + 100 * 1.2 / 1.8 + 103.5);
    EsperaRun(d.Armaduras[3], 2, 12.5, 1, 2, 4, 381.5);
}

// Bond zones (NBR 6118 9.3.1): below 60 cm a bar up to 30 cm above the bottom face is in good
// bond; from 60 cm a bar more than 30 cm below the top face.
TEST(VigaArmadura, ZonasDeAderencia) {
    EXPECT_TRUE(BoaAderencia(50, 3));
    EXPECT_TRUE(BoaAderencia(33, 30));
    EXPECT_FALSE(BoaAderencia(50, 46.9));
    EXPECT_TRUE(BoaAderencia(80, 49.9));
    EXPECT_FALSE(BoaAderencia(80, 50));
    EXPECT_FALSE(BoaAderencia(60, 56));
    // Poor bond: fbd·0.7, ℓ 1/0.7 times longer: 37.67/0.7 = 53.81 → 54, 60.27/0.7 = 86.10 → 87.
    EXPECT_EQ(ComprimentoAncoragem(10, C25(), false), 54);
    EXPECT_EQ(ComprimentoAncoragem(16, C25(), false), 87);
}

TEST(VigaArmadura, CasosDeBorda) {
    // No extras at all: only the two continuous runs; a tiny Amax still gives two bars.
    auto d = DistribuiArmadura(Estacoes({0.1, 0.2, 0.1}, {0, 0.6, 0}, 250), 500, 50, C25(), Papeis());
    ASSERT_EQ(d.Armaduras.size(), 2u);
    EXPECT_EQ(d.Armaduras[0].Quantidade, 2);
    EXPECT_EQ(d.Armaduras[1].Face, 2);

    // Amax = 10 → a third, 3.333 cm², to the supports: 4·0.8 = 3.2 falls short, 5·0.8 = 4.0
    // carries it: nc = 5.
    d = DistribuiArmadura(Estacoes({10, 0, 0}, {0, 0, 0}, 250), 500, 50, C25(), Papeis());
    EXPECT_EQ(d.BarrasCorridas, 5);

    // Single-station bottom runs: at the left end clipped at 0, inside 2·(al + ℓ) longer than
    // where they are needed, at the right end clipped at the span. Without a second diameter
    // the extras are φ10 (ℓ = 38); al = 47: 85 cm each side of where 2.2 cm² falls to the two
    // continuous bars' 1.6, 125·0.6/2.2 = 34.09 cm off the station.
    Bitolas semFerro2 = Papeis();
    semFerro2.Ferro2 = 0, semFerro2.AreaFerro2 = 0;
    d = DistribuiArmadura(Estacoes({2.2, 0, 2.2, 0, 2.2}, {0, 0, 0, 0, 0}, 125), 500, 50, C25(), semFerro2);
    ASSERT_EQ(d.Armaduras.size(), 5u);
    const double corte = 125 * 0.6 / 2.2;
    EsperaRun(d.Armaduras[1], 1, 10, 1, 2, 500 - corte - 85, 500);
    EsperaRun(d.Armaduras[2], 1, 10, 1, 2, 250 - corte - 85, 250 + corte + 85);
    EsperaRun(d.Armaduras[3], 1, 10, 1, 2, 0, corte + 85);

    // The last station of a span whose position does not survive ·100 exactly still counts
    // as the right support.
    const double vao = 110;  // 1.1·100 is 110.00000000000001
    auto est = Estacoes({0, 0, 0}, {0, 1.5, 1.5}, vao / 2);
    est[2].Posicao = vao / 100;
    d = DistribuiArmadura(est, vao, 50, C25(), Papeis());
    ASSERT_EQ(d.Armaduras.size(), 3u);
    EXPECT_DOUBLE_EQ(d.Armaduras[2].Fim, vao - 3.0);
}

TEST(VigaArmadura, RecusaSemAreaDoFerro1) {
    Bitolas b = Papeis();
    b.AreaFerro1 = 0;
    EXPECT_EQ(DistribuiArmadura(Estacoes({1}, {0}, 0), 500, 50, C25(), b).Veredito, VereditoArmadura::SemAreaFerro1);
    EXPECT_EQ(DistribuiArmadura({}, 500, 50, C25(), Papeis()).Veredito, VereditoArmadura::SemEstacoes);
    EXPECT_EQ(DistribuiArmadura(Estacoes({1e9}, {0}, 0), 500, 50, C25(), Papeis()).Veredito,
              VereditoArmadura::BarrasDemais);
}
