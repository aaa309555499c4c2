// Where the bars of a corbel or a recessed end go (engine/consolo_barras): NBR 6118's least
// clear gaps between parallel bars, the loops of one tie layer side by side or nested, each on
// its mandrel of table 9.1, worked by hand.
#include "engine/consolo_barras.h"
#include "engine/regras_nbr6118.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

using namespace trelvanto;

// NBR 6118 18.3.2.2: the least clear gap is 20 mm or one diameter, whichever is more; every
// placing the design and the sheets share keeps it.
TEST(ConsoloBarras, EspacamentosConstruiveis) {
    EXPECT_DOUBLE_EQ(PassoMinimoBarrasCm(5), 2.5);    // 0.5 + 2.0
    EXPECT_DOUBLE_EQ(PassoMinimoBarrasCm(8), 2.8);    // 0.8 + 2.0
    EXPECT_DOUBLE_EQ(PassoMinimoBarrasCm(25), 5.0);   // 2.5 + 2.5: the diameter governs
    for (double phi : {5.0, 8.0, 12.5, 20.0, 25.0, 32.0}) {
        SCOPED_TRACE(phi);
        const auto y = CamadasTirante(4, 2.5, phi);
        ASSERT_EQ(y.size(), 4u);
        EXPECT_DOUBLE_EQ(y[0], 2.5 + phi / 20);
        const auto x = PosicoesSuspensao(10, 24.75, phi);
        ASSERT_EQ(x.size(), 10u);
        for (std::size_t j = 1; j < 4; ++j) EXPECT_GE(y[j] - y[j - 1] - phi / 10, std::max(2.0, phi / 10) - 1e-12);
        for (std::size_t j = 1; j < 10; ++j) EXPECT_GE(x[j] - x[j - 1] - phi / 10, std::max(2.0, phi / 10) - 1e-12);
        // The centroids are the means of the positions.
        EXPECT_NEAR(CentroTirante(4, 2.5, phi), (y[0] + y[1] + y[2] + y[3]) / 4, 1e-12);
        double soma = 0;
        for (double xi : x) soma += xi;
        EXPECT_NEAR(CentroSuspensao(10, 24.75, phi), soma / 10, 1e-12);
    }
    // Loops of two legs: 386.4 mm² of φ5 (0.2 cm²) is 9.66 → 10; a whole count stays.
    EXPECT_EQ(ContarLacos(386.4, 0.2), 10);
    EXPECT_EQ(ContarLacos(400, 0.2), 10);
    EXPECT_EQ(ContarLacos(0, 0.2), 1);
    EXPECT_EQ(ContarLacos(100, 0), 0);
}

// The loops of one tie layer (cover 2.5, CA-50: a loop of φ < 20 spans at least its 5φ mandrel
// plus a bar, 6φ; neighbouring legs a pitch φ + max(2 cm, φ) apart; W the outer legs' axes
// apart, b − 5 − φ):
//  - φ8 in 20 cm (W 14.2): two side by side (2·4.8 + 2.8 = 12.4), each at its mandrel and the
//    room left between them: [2.9, 7.7] and [12.3, 17.1];
//  - φ8 in 22 cm (W 16.2): three side by side need 20 and two groups 2·4.8 + 3·2.8 = 18, one
//    group 4.8 + 4·2.8 = 16: nested, the gaps (16.2 − 4.8)/4 = 2.85, the tips 2.8 apart:
//    [2.9, 19.1], [5.75, 16.25] and [8.6, 13.4], a fourth would need 21.6;
//  - φ10 in 30 cm (W 24): four nested (6 + 6·3 = 24 exactly): [3, 27], [6, 24], [9, 21],
//    [12, 18], their tips 0, 3, 6 and 9 cm behind the tie's.
// And over many widths and bars: every count up to the largest is laid out with every leg
// inside the covers, neighbouring legs at least a pitch apart, every loop at least its
// mandrel wide, loops either apart or one inside the other with its tip a pitch further back.
TEST(ConsoloBarras, LacosLadoALadoOuAninhados) {
    struct Caso {
        double largura, phi;
        std::vector<std::array<double, 3>> lacos;
    };
    const Caso casos[] = {
        {20, 8, {{{2.9, 7.7, 0}}, {{12.3, 17.1, 0}}}},
        {22, 8, {{{2.9, 19.1, 0}}, {{5.75, 16.25, 2.8}}, {{8.6, 13.4, 5.6}}}},
        {30, 10, {{{3, 27, 0}}, {{6, 24, 3}}, {{9, 21, 6}}, {{12, 18, 9}}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.largura);
        const auto k = static_cast<std::int16_t>(c.lacos.size());
        EXPECT_EQ(LacosMaximosCamada(c.largura, 2.5, c.phi, 500), k);
        const std::vector<LacoTirante> l = LacosCamada(k, c.largura, 2.5, c.phi, 500);
        ASSERT_EQ(l.size(), c.lacos.size());
        for (std::size_t i = 0; i < l.size(); ++i) {
            EXPECT_NEAR(l[i].Esquerda, c.lacos[i][0], 1e-9);
            EXPECT_NEAR(l[i].Direita, c.lacos[i][1], 1e-9);
            EXPECT_NEAR(l[i].Recuo, c.lacos[i][2], 1e-9);
        }
        EXPECT_TRUE(LacosCamada(static_cast<std::int16_t>(k + 1), c.largura, 2.5, c.phi, 500).empty());
    }
    for (const double phi : {5.0, 6.3, 8.0, 10.0, 12.5, 16.0, 20.0, 25.0}) {
        const double m0 = DiametroPinoBarra(phi, 500) / 10 + phi / 10, q = PassoMinimoBarrasCm(phi);
        for (double largura = 8; largura <= 80; largura += 0.7) {
            const std::int16_t maximo = LacosMaximosCamada(largura, 2.5, phi, 500);
            for (std::int16_t k = 1; k <= maximo; ++k) {
                SCOPED_TRACE(testing::Message() << phi << " " << largura << " " << k);
                const std::vector<LacoTirante> l = LacosCamada(k, largura, 2.5, phi, 500);
                ASSERT_EQ(l.size(), static_cast<std::size_t>(k));
                std::vector<double> pernas;
                for (const LacoTirante& a : l) {
                    pernas.push_back(a.Esquerda), pernas.push_back(a.Direita);
                    EXPECT_GE(a.Vao(), m0 - 1e-9);
                    for (const LacoTirante& b : l) {
                        if (&a == &b || !(a.Esquerda < b.Esquerda)) continue;
                        if (b.Esquerda < a.Direita) {  // b inside a
                            EXPECT_LT(b.Direita, a.Direita);
                            EXPECT_GE(b.Recuo, a.Recuo + q - 1e-9);
                        }
                    }
                }
                std::sort(pernas.begin(), pernas.end());
                EXPECT_GE(pernas.front(), 2.5 + phi / 20 - 1e-9);
                EXPECT_LE(pernas.back(), largura - 2.5 - phi / 20 + 1e-9);
                for (std::size_t i = 1; i < pernas.size(); ++i) EXPECT_GE(pernas[i] - pernas[i - 1], q - 1e-9);
            }
        }
    }
}

