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
//   support: τwd = 14 000/(20·44.375), φ5 every 9.695 cm. A third of Amax = 2.798 to the
//   supports: 3 φ12.5 (3.75 cm²). Extras of φ16 wherever (As − 3.75)/2 > 0: one over 0.6-3.4 m,
//   two over 1.0-3.0, three over 1.5-2.5, lengthened by al = d = 44.375 plus ℓ(φ16) = 61 cm
//   past where each stops being needed: the third between 1.4 and 1.5 m, where the area falls
//   to 3.75 + 2·2 = 7.75 cm² (linear between the stations): 43.51 to 356.49.
//   Serviceability at 2.0 m, Ma = 100 kN·m, As = 3·1.25 + 3·2.0 = 9.75, As′ = 0.63 cm²; the
//   width formulas take φ16, the largest bottom bar there: xII = 19.112 cm, III = 146 437 cm⁴,
//   σs = 26.518 kN/cm², w1 = 0.140, w2 = 0.223 → 0.14 mm; EI from r = (32.062/100)³ and
//   III(n = 210 000/24 150 = 8.70, Ecs of NBR 6118 8.2.8) = 99 208 cm⁴: 2.4827e8 kN·cm²,
//   δ = 5qL⁴/384EI = 0.671 cm at midspan, (1 + 1.27828)·δ = 1.529 ≤ 400/250 = 1.60 cm.
//   Left corbel: b = 100, a = 450, d = 350 (a/d 1.29, long): 1.4e5·450/(0.815·350·434.78) =
//   507.98 mm² > 0.15·0.05·100·350 = 262.5 (154), Fd/(bd) = 2.857 > 0.131·25/1.286 = 2.547
//   (152); stitching 0.002·b·d = 70. Right: b = 200, a = 375, d = 400 (short):
//   Vd·a/(0.9·d·fyd) + 1.2·Hd/fyd = 412.70 mm².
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

    const json ce = r["ConsoloEsq"];
    EXPECT_EQ(ce["ClasseConsolo"].get<int>(), 0);
    EXPECT_NEAR(ce["AsTirante"].get<double>(), 507.98, 0.01);
    EXPECT_NEAR(ce["AsCostura"].get<double>(), 70.0, 1e-9);
    EXPECT_NEAR(ce["AsSuspensao"].get<double>(), 322.0, 1e-9);
    EXPECT_NEAR(ce["AsVertical"].get<double>(), 126.99, 0.01);
    EXPECT_EQ(ce["Avisos"], json({154, 152}));
    const json cd = r["ConsoloDir"];
    EXPECT_EQ(cd["ClasseConsolo"].get<int>(), 1);
    EXPECT_NEAR(cd["AsTirante"].get<double>(), 412.70, 0.01);
    EXPECT_NEAR(cd["AsCostura"].get<double>(), 0.4 * 412.6967, 0.01);
    EXPECT_EQ(cd["Avisos"], json::array());
}

// Left: c = 200, a = 150, d = 375 (very short), rough joint μ = 1.0:
// 0.8·Vd/(fyd·μ) + Hd/fyd = 257.6 + 64.4 = 322.0 mm² (strut-and-tie 220.4).
// Right, column-like (arrangement 6): a = 400 − 100 = 300, d = 375 (short), b and Fd doubled:
// 2.8e5·300/(0.9·375·434.78) + 1.2·5.6e4/434.78 = 727.0 mm².
TEST(VigaProbe, ConsoloMuitoCurtoETipoPilar) {
    auto s = Roda("consolo_muito_curto.json");
    ASSERT_EQ(s.status, 0);
    EXPECT_EQ(s.resultado["ConsoloEsq"]["ClasseConsolo"].get<int>(), 2);
    EXPECT_NEAR(s.resultado["ConsoloEsq"]["AsTirante"].get<double>(), 322.0, 1e-6);
    EXPECT_NEAR(s.resultado["ConsoloEsq"]["AsCostura"].get<double>(), 161.0, 1e-6);
    EXPECT_EQ(s.resultado["ConsoloDir"]["ClasseConsolo"].get<int>(), 1);
    EXPECT_NEAR(s.resultado["ConsoloDir"]["AsTirante"].get<double>(), 727.00, 0.01);
    EXPECT_NEAR(s.resultado["ConsoloDir"]["AsSuspensao"].get<double>(), 644.0, 1e-6);
}

// 15 × 40 over 6 m, self weight 1.5 kN/m, 100 kN at 60 cm: the moment peaks under the load,
// the elastic curve near 258 cm (for the load alone at 600 − √((600² − 60²)/3) = 255.3 cm, the
// uniform load pulling it toward midspan), where it passes L/250 = 2.40 cm long-term; at x = 60
// it would have passed (the hand figure in servico_verifica_test.cpp, FlechaNoPicoDaCurvaElastica).
TEST(VigaProbe, FlechaNoPicoDaCurva) {
    auto s = Roda("flecha_pontual_perto_do_apoio.json");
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
