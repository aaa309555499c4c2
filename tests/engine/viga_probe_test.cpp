// engine-probe beam on the JSON cases of tests/engine/casos_viga, checked against values
// worked out by hand (the same derivations as the unit tests of each step).
#include "apoio_teste.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>


#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using nlohmann::json;


namespace {

// Runs the probe with the case file as standard input.
apoio::SaidaProbe Roda(const std::string& nome) {
    return apoio::RodaProbe({"beam"}, apoio::CasoDe("casos_viga", nome));
}

}  // namespace

TEST(VigaProbe, VaosClassicos) {
    // Simply supported, 10 kN/m over 6 m: qL²/8 = 45, qL/2 = 30.
    auto s = Roda("biapoiada_uniforme.json");
    ASSERT_EQ(s.status, 0);
    auto& r = s.resultado;
    ASSERT_EQ(r["Esforcos"].size(), 41u);
    EXPECT_NEAR(r["Esforcos"][20]["Posicao"].get<double>(), 3.0, 1e-12);
    EXPECT_NEAR(r["Esforcos"][20]["Momento"].get<double>(), 45.0, 1e-9);
    EXPECT_NEAR(r["Esforcos"][0]["Cortante"].get<double>(), 30.0, 1e-9);
    EXPECT_NEAR(r["ReacaoEsq"].get<double>(), 30.0, 1e-9);
    EXPECT_NEAR(r["ReacaoDir"].get<double>(), 30.0, 1e-9);
    EXPECT_NEAR(r["MomentoMaximo"].get<double>(), 45.0, 1e-9);
    EXPECT_NEAR(r["PosicaoMomentoMaximo"].get<double>(), 3.0, 1e-12);

    // Fixed-fixed, 2 + 6 + 4 = 12 kN/m over 6 m: −qL²/12 = −36, qL²/24 = 18.
    s = Roda("biengastada_uniforme.json");
    ASSERT_EQ(s.status, 0);
    EXPECT_NEAR(s.resultado["CargaDistribuida"].get<double>(), 10.0, 1e-12);
    EXPECT_NEAR(s.resultado["Esforcos"][0]["Momento"].get<double>(), -36.0, 1e-9);
    EXPECT_NEAR(s.resultado["Esforcos"][40]["Momento"].get<double>(), -36.0, 1e-9);
    EXPECT_NEAR(s.resultado["Esforcos"][20]["Momento"].get<double>(), 18.0, 1e-9);
    EXPECT_NEAR(s.resultado["ReacaoDir"].get<double>(), 36.0, 1e-9);

    // Central 10 kN over 5 m: 43 records, PL/4 = 12.5 at the three records of 2.5 m.
    s = Roda("pontual_central.json");
    ASSERT_EQ(s.status, 0);
    ASSERT_EQ(s.resultado["Esforcos"].size(), 43u);
    const double V[] = {5, -5, -5};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(s.resultado["Esforcos"][20 + i]["Momento"].get<double>(), 12.5, 1e-9);
        EXPECT_NEAR(s.resultado["Esforcos"][20 + i]["Cortante"].get<double>(), V[i], 1e-9);
    }
    EXPECT_EQ(s.resultado["ForcaPontual0"].get<double>(), 10.0);
    EXPECT_EQ(s.resultado["PosicaoPontual0"].get<double>(), 2.5);
}

TEST(VigaProbe, EngastesParciaisEApoio) {
    // 650 cm, q = 4 + 9, P0 = 30 at 1.7 m, P1 = 18 at 5.3 m, fixities 50 % and 25 %.
    auto s = Roda("engastes_parciais.json");
    ASSERT_EQ(s.status, 0);
    auto& r = s.resultado;
    const double L = 6.5, q = 13, P0 = 30, a0 = 1.7, P1 = 18, a1 = 5.3, b0 = L - a0, b1 = L - a1;
    const double ML = -(q * L * L / 12 + P0 * a0 * b0 * b0 / (L * L) + P1 * a1 * b1 * b1 / (L * L)) * 0.5;
    const double MR = -(q * L * L / 12 + P0 * a0 * a0 * b0 / (L * L) + P1 * a1 * a1 * b1 / (L * L)) * 0.25;
    ASSERT_EQ(r["Esforcos"].size(), 45u);
    EXPECT_NEAR(r["Esforcos"][0]["Momento"].get<double>(), ML, 1e-9);
    EXPECT_NEAR(r["Esforcos"][44]["Momento"].get<double>(), MR, 1e-9);
    const double RL = q * L / 2 + P0 * b0 / L + P1 * b1 / L + (MR - ML) / L;
    EXPECT_NEAR(r["ReacaoEsq"].get<double>(), RL, 1e-9);
    EXPECT_NEAR(r["ReacaoEsq"].get<double>() + r["ReacaoDir"].get<double>(), q * L + P0 + P1, 1e-9);
    EXPECT_NEAR(r["CargaDistribuida"].get<double>(), 9.0, 1e-12);

    // A load on the right support of a 344 cm span reaches the right reaction.
    s = Roda("pontual_no_apoio.json");
    ASSERT_EQ(s.status, 0);
    EXPECT_EQ(s.resultado["Esforcos"].size(), 43u);
    EXPECT_NEAR(s.resultado["ReacaoEsq"].get<double>(), 2 * 3.44 / 2, 1e-9);
    EXPECT_NEAR(s.resultado["ReacaoDir"].get<double>(), 2 * 3.44 / 2 + 10, 1e-9);
}

// The 20 × 50 beam (cover 5, φ12.5: bars' axis at 5.625, d = 44.375) under 50 kN/m over 400 cm,
// its ends 20 + 30 = 50 cm high as the editor asks: stations, runs, serviceability and corbels.
//   Midspan Mk 100: y = d − √(d² − 2·14 000/30.357) = 12.021 cm, As = 8.3932 cm²; Vk 100 at the
//   support: τwd = 14 000/(20·44.375), φ5 every 9.686 cm. A third of Amax = 2.798 to the
//   supports: 3 φ12.5 (3.75 cm²). Extras of φ16 wherever (As − 3.75)/2 > 0: one over 0.6-3.4 m,
//   two over 1.0-3.0, three over 1.5-2.5, lengthened by al = d = 44.375 plus ℓ(φ16) = 61 cm
//   past where each stops being needed: the third between 1.4 and 1.5 m, where the area falls
//   to 3.75 + 2·2 = 7.75 cm² (linear between the stations): 43.51 to 356.49.
//   Serviceability at 2.0 m, Ma = 100 kN·m, As = 3·1.25 + 3·2.0 = 9.75, As′ = 0.63 cm²; the
//   width formulas take φ16, the largest bottom bar there: xII = 19.112 cm, III = 146 437 cm⁴,
//   σs = 26.518 kN/cm², w1 = 0.140, w2 = 0.223 → 0.14 mm; EI from r = (32.062/100)³ and
//   III(n = 210 000/24 150 = 8.70, Ecs of NBR 6118 8.2.8) = 99 208 cm⁴: 2.4827e8 kN·cm²,
//   δ = 5qL⁴/384EI = 0.671 cm at midspan, (1 + 1.27828)·δ = 1.529 ≤ 400/250 = 1.60 cm.
//   Corbels: Vd = 1.1·1.4·100 = 154 kN (NBR 9062's γn), Hd = 30.8 kN, φ10 ties (0.8 cm², loops
//   of 1.6), layers 3.0 cm apart, the first 5.5 cm below the top. Left: b = 100: a φ10 loop
//   bends on a 5 cm mandrel (table 9.1), and 10 − 2·5 − 2·1 leaves no room between its legs:
//   refused, null. Right: b = 200, a = 375; one layer d = 395 (short, 458.6 mm², 3 loops), two
//   d = 380 (473.4, 3), three d = 365 (long, 517.3, 4), four d = 450 − 55 − 45 = 350, a/d
//   1.071 (long): 154000·375/(0.815·350·434.78) + 30800/434.78 = 465.64 + 70.84 = 536.48 mm²
//   (4 loops) > 0.15·0.05·200·350 = 525 (154); Vd/(b·d) = 2.2 < 0.131·25/1.071 = 3.06;
//   stitching 0.002·200·350 = 140; vertical bars 0.0015·200·450 = 135 (a quarter of the tie
//   134.1; by shear, VSd = 154000·375/700 = 82 500 N, Vc = 53 864 N: 0.2091 mm²/mm, 78.4).
TEST(VigaProbe, VigaInteira) {
    auto s = Roda("viga_20x50.json");
    ASSERT_EQ(s.status, 0);
    auto& r = s.resultado;
    ASSERT_EQ(r["Tabela"].size(), 41u);
    const double sigma = 0.85 * 2.5 / 1.4, d = 44.375;
    EXPECT_NEAR(r["Tabela"][20]["AreaInferior"].get<double>(),
                sigma * 20 * (d - std::sqrt(d * d - 2 * 14000 / (sigma * 20))) / (50 / 1.15), 0.005);
    EXPECT_NEAR(r["Tabela"][20]["AreaInferior"].get<double>(), 8.3932, 0.005);
    auto as = [&](double x) {  // m
        const double md = 1.4 * 25 * x * (4 - x) * 100;
        return sigma * 20 * (d - std::sqrt(d * d - 2 * md / (sigma * 20))) / (50 / 1.15);
    };
    const double corte = 150 - 10 * (as(1.5) - 7.75) / (as(1.5) - as(1.4));
    const double tauD = (14000 / (20 * d) - 0.9 * std::pow(25.0, 2.0 / 3.0)) / 0.9;
    EXPECT_NEAR(r["Tabela"][0]["EspacamentoEstribos"].get<double>(), 40 / (2000 * tauD / 4347.826), 1e-3);
    EXPECT_EQ(r["TaxaMaxima"].get<double>(), 0.0);
    EXPECT_EQ(r["ErroCortante"].get<bool>(), false);

    const json runs = r["Armadura"];
    // The two φ16 runs over the whole span are one run of 2 bars; the third one is in layer 3.
    ASSERT_EQ(runs.size(), 4u);
    const double esperado[4][6] = {{1, 12.5, 3, 1, 0, 400}, {1, 16, 2, 2, 0, 400},
                                   {1, 16, 1, 3, corte - 105.375, 400 - corte + 105.375},  {2, 6.3, 2, 1, 5, 395}};
    EXPECT_NEAR(corte - 105.375, 43.51, 0.01);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(runs[i]["Face"].get<int>(), esperado[i][0]);
        EXPECT_EQ(runs[i]["Bitola"].get<double>(), esperado[i][1]);
        EXPECT_EQ(runs[i]["Quantidade"].get<int>(), esperado[i][2]);
        EXPECT_EQ(runs[i]["Camada"].get<int>(), esperado[i][3]);
        EXPECT_NEAR(runs[i]["Inicio"].get<double>(), esperado[i][4], 0.05);  // stations to 1e-4
        EXPECT_NEAR(runs[i]["Fim"].get<double>(), esperado[i][5], 0.05);
        EXPECT_EQ(runs[i]["Entidade"].get<int>(), 0);
        EXPECT_EQ(runs[i]["Comprimento"].get<double>(), 0.0);
    }

    const json sv = r["Servico"];
    EXPECT_DOUBLE_EQ(sv["AberturaFissuras"].get<double>(), 0.14);
    EXPECT_FALSE(sv["FissuraExcedida"].get<bool>());
    EXPECT_DOUBLE_EQ(sv["FlechaImediata"].get<double>(), 0.67);
    EXPECT_DOUBLE_EQ(sv["FlechaTotal"].get<double>(), 1.53);
    EXPECT_DOUBLE_EQ(sv["FlechaLimite"].get<double>(), 1.6);
    EXPECT_NEAR(sv["PosicaoFlecha"].get<double>(), 200.0, 1e-9);  // the symmetric curve's peak
    EXPECT_FALSE(sv["FlechaExcedida"].get<bool>());

    // The right corbel (20 × 45, cover 5, φ10 ties, Vd 154 kN, a 375) asks 458.6 mm² at one
    // layer (d 395), 473.4 at two (d 380); its outer legs 20 − 10 − 1 = 9 cm apart take one
    // loop a layer (two need 6 + 2·3 = 12 even nested), and h/5 = 9 cm holds layers at 5.5 and
    // 8.5: two loops, 314 mm², refused (NBR 9062 7.3.3.11) rather than stacked four layers deep.
    // The user's way out, which the refusal names: φ12.5 (one loop in 8.75 cm, layers at 5.625
    // and 8.875, d 377.5, short: 154000·375/(0.9·377.5·434.78) + 1.2·30800/434.78 = 390.95 + 85.01
    // = 475.96 mm² against 491), or less cover.
    EXPECT_TRUE(r["ConsoloEsq"].is_null());
    EXPECT_TRUE(r["ConsoloDir"].is_null());
}

// φ8 ties (0.5 cm², loops of 1.0), layers 2.8 cm apart, the first 2.9 below the top.
// Vd = 1.1·1.4·100 = 154 kN (NBR 9062's γn), Hd = 30.8 kN.
// Left: c = 200, a = 150, rough joint μ = 1.0: 0.8·Vd/(fyd·μ) + Hd/fyd = 283.36 + 70.84 =
// 354.20 mm² → 4 loops; in 20 cm a loop's legs 14.2 apart pass 15φ = 12, and three loops need
// 4.8 + 4·2.8 = 16 even nested, so two loops a layer: 2 + 2, layers at 2.9 and 5.7 (within h/5
// = 8), d = 400 − 29 − 14 = 357, a/d 0.420 (very short), the friction value still governs: 354.20.
// Right, column-like (arrangement 6) with the template's column 25 × 35 the editor stores: both
// corbels as one, b = 2·250, Fd = 200 kN (Vd 308 kN, Hd 61.6 kN), a = 0.75·400 = 300; one layer
// (d 371, short) asks 308000·300/(0.9·371·434.78) + 1.2·61600/434.78 = 636.5 + 170.0 = 806.6 mm²,
// 9 loops, and the 25 − 5 − 0.8 = 19.2 cm between the outer legs hold three a layer (nested,
// 2·4.8 + 3·2.8 = 18), two layers within h/5: six loops, 600 mm². Refused, null (φ12.5 would
// carry it: two loops a layer, four loops, 980 mm² against 840 at d 352.5).
TEST(VigaProbe, ConsoloMuitoCurtoETipoPilar) {
    auto s = Roda("consolo_muito_curto.json");
    ASSERT_EQ(s.status, 0);
    EXPECT_EQ(s.resultado["ConsoloEsq"]["ClasseConsolo"].get<int>(), 2);
    EXPECT_NEAR(s.resultado["ConsoloEsq"]["AsTirante"].get<double>(), 354.2, 1e-6);
    EXPECT_NEAR(s.resultado["ConsoloEsq"]["AsCostura"].get<double>(), 177.1, 1e-6);
    EXPECT_NEAR(s.resultado["ConsoloEsq"]["d"].get<double>(), 357.0, 1e-9);
    const json t = s.resultado["ConsoloEsq"]["Tirante"];
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1]["Lacos"].get<int>(), 2);
    EXPECT_NEAR(t[1]["Y"].get<double>(), 5.7, 1e-12);
    EXPECT_TRUE(s.resultado["ConsoloDir"].is_null());
}

// 15 × 40 over 6 m, self weight 1.5 kN/m, 100 kN at 60 cm: the moment peaks under the load,
// the elastic curve near 258 cm (for the load alone at 600 − √((600² − 60²)/3) = 255.3 cm, the
// uniform load pulling it toward midspan), where it passes L/250 = 2.40 cm long-term; at x = 60
// it would have passed (the hand figure in servico_verifica_test.cpp, FlechaNoPicoDaCurvaElastica).
TEST(VigaProbe, FlechaNoPicoDaCurva) {
    // Kept apart from casos_viga, whose beams the sheets' tests also draw: its corbel and
    // beam-end measures are arbitrary.
    auto s = apoio::RodaProbe({"beam"}, apoio::CasoDe("casos_servico", "flecha_pontual_perto_do_apoio.json"));
    ASSERT_EQ(s.status, 0);
    const json sv = s.resultado["Servico"];
    EXPECT_TRUE(sv["FlechaExcedida"].get<bool>());
    EXPECT_GT(sv["FlechaTotal"].get<double>(), 2.40);
    EXPECT_GT(sv["PosicaoFlecha"].get<double>(), 255.3);
    EXPECT_LT(sv["PosicaoFlecha"].get<double>(), 270.0);
}

TEST(VigaProbe, RecusasENulos) {
    // Uplift everywhere and an unknown joint: no sagging section, no corbel design.
    auto s = Roda("recusas_parciais.json");
    ASSERT_EQ(s.status, 0);
    EXPECT_TRUE(s.resultado["Servico"].is_null());
    EXPECT_TRUE(s.resultado["ConsoloEsq"].is_null());
    EXPECT_TRUE(s.resultado["ConsoloDir"].is_null());
    EXPECT_EQ(s.resultado["MomentoMaximo"].get<double>(), 0.0);
    for (const char* caso : {"pontual_fora_do_vao.json", "chave_desconhecida.json", "json_quebrado.json"})
        EXPECT_EQ(Roda(caso).status, 2) << caso;
}

// A recessed left end (nib 20 × 20 × 30 under a 20 × 60 beam, C25, reaction 120 kN, Vd 1.1·
// 1.4·120 = 184.8, Hd 36.96): a = 337.5 mm (eleven φ5 hangers from 26.25 cm, centroid 38.75).
// φ12.5 ties next to the bearing face within h/5 = 6 cm: one layer (3.125; 6.375 is past it),
// one loop (20 − 5 − 1.25 = 13.75 cm between the outer legs; two loops need 2·7.5 + 3.25):
// 250 mm² against 739.9 at that d: refused, null (the old design stacked four layers up to
// 15.9 cm, past the fifth). The right end is full height: no recess, null.
TEST(VigaProbe, ExtremosComRecesso) {
    auto s = Roda("recesso_suspensoes.json");
    ASSERT_EQ(s.status, 0);
    EXPECT_TRUE(s.resultado["ExtremoEsq"].is_null());
    EXPECT_TRUE(s.resultado["ExtremoDir"].is_null());
}

// A long corbel keeps Hd/fyd: b 30, c 49.9 (a = 374.25), h 40, cover 3, φ12.5 ties, Vd 154 kN
// (γn 1.1); two loops a layer side by side (one loop's legs 22.75 apart pass 15φ = 18.75; three
// side by side need 3·7.5 + 2·3.25 = 29). One layer d = 400 − 30 − 6.25 = 363.75 (a/d 1.029,
// 517.99 mm², 3 loops > 2); 2 + 1 leaves the last layer's legs 22.75 apart; 2 + 2 loops, d =
// 347.5, a/d 1.077: 154000·374.25/(0.815·347.5·434.78) + 30800/434.78 = 468.06 + 70.84 = 538.90
// mm², both layers' legs spread evenly 22.75/3 = 7.583 cm apart (each loop at least its 7.5
// mandrel): 3.625, 11.208, 18.792, 26.375. (Three nested in one
// layer would carry it, but a nested loop's bend stands back from the bearing: side by side
// first.)
TEST(VigaProbe, ConsoloLongoComForcaHorizontal) {
    auto s = Roda("consolo_longo_horizontal.json");
    ASSERT_EQ(s.status, 0);
    for (const char* lado : {"ConsoloEsq", "ConsoloDir"}) {
        const json c = s.resultado[lado];
        EXPECT_EQ(c["ClasseConsolo"].get<int>(), 0) << lado;
        EXPECT_NEAR(c["d"].get<double>(), 347.5, 1e-9) << lado;
        EXPECT_NEAR(c["AsTirante"].get<double>(), 538.90, 0.01) << lado;
        ASSERT_EQ(c["Tirante"].size(), 2u) << lado;
        for (const json& camada : c["Tirante"]) {
            const std::vector<double> pernas = camada["Pernas"];
            const std::vector<double> esperadas = {3.625, 3.625 + 22.75 / 3, 3.625 + 2 * 22.75 / 3, 26.375};
            ASSERT_EQ(pernas.size(), esperadas.size()) << lado;
            for (std::size_t i = 0; i < pernas.size(); ++i) EXPECT_NEAR(pernas[i], esperadas[i], 1e-9) << lado;
        }
    }
}

// C50, 30 × 40 corbel, c 37.5, Vd = 1.1·1.4·428.4 = 659.74 kN, φ20 ties: 1663.3 mm² at one
// layer, three loops; a φ20 loop on its 16 cm mandrel leaves room for one a layer (30 − 5 − 2
// = 23 cm between the outer legs, two need 2·18 + 4 = 40), and h/5 = 8 cm holds the layers at
// 3.5 and 7.5: refused, null (the old design stacked three layers to 11.5 cm). The right corbel
// is sloped with a front of 10 under a root of 50: refused, null.
TEST(VigaProbe, ConsoloCurtoBielaETaxaEFrenteBaixa) {
    auto s = Roda("consolo_curto_biela.json");
    ASSERT_EQ(s.status, 0);
    EXPECT_TRUE(s.resultado["ConsoloEsq"].is_null());
    EXPECT_TRUE(s.resultado["ConsoloDir"].is_null());
    EXPECT_TRUE(s.resultado["ExtremoEsq"].is_null());
}
