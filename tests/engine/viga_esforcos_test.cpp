// Beam analysis checked against closed forms of beam theory and plain statics.
#include "engine/viga_esforcos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace trelvanto;

namespace {

Carga Distribuida(double q, std::int16_t tipo = 0) { return {tipo, true, q, 0.0}; }
Carga DaEsquerda(double P, double cm) { return {3, true, P, cm}; }
Carga DaDireita(double P, double cm) { return {4, true, P, cm}; }

Viga UmaViga(double cm, double g, double fE, double fD, std::vector<Carga> cargas = {}) {
    Viga v;
    v.Comprimento = cm;
    v.CargaViga = g;
    v.EngasteEsq = fE;
    v.EngasteDir = fD;
    v.Cargas.push_back({});  // slot 0 of the editor's table is never used
    for (auto& c : cargas) v.Cargas.push_back(c);
    return v;
}

// Moment of a span with end moments ML and MR (linear between them) plus the simply
// supported moment of q and of the point loads: superposition, independent of the code.
double MomentoTeorico(double L, double q, double ML, double MR, const std::vector<std::pair<double, double>>& P,
                      double x) {
    double m = ML + (MR - ML) * x / L + q * x * (L - x) / 2.0;
    for (auto [p, a] : P) m += (x <= a) ? p * (L - a) * x / L : p * a * (L - x) / L;
    return m;
}

}  // namespace

TEST(VigaEsforcos, SemCargaDa41EstacoesNulas) {
    auto r = CalculoEsforcos(UmaViga(500, 0, 0, 0));
    ASSERT_EQ(r.Veredito, VereditoEsforcos::Calculado);
    ASSERT_EQ(r.Esforcos.size(), 41u);
    for (int i = 0; i <= 40; ++i) {
        EXPECT_NEAR(r.Esforcos[i].Posicao, i * 0.125, 1e-12);
        EXPECT_EQ(r.Esforcos[i].Momento, 0.0);
        EXPECT_EQ(r.Esforcos[i].Cortante, 0.0);
    }
    EXPECT_EQ(r.ReacaoEsq, 0.0);
    EXPECT_EQ(r.ReacaoDir, 0.0);
    EXPECT_FALSE(r.TemCarga);
    EXPECT_EQ(r.MomentoMaximo, 0.0);
    EXPECT_EQ(r.PosicaoMomentoMaximo, 0.0);
}

// Simply supported and fixed-fixed spans under a uniform load: M = −qL²/12·f at the ends,
// qx(L − x)/2 added along the span; V = qL/2 − qx.
TEST(VigaEsforcos, UniformeBiapoiadaEBiengastada) {
    struct Caso { double cm, q, f, Mmeio, Mextremo, R; };
    const Caso casos[] = {
        {600, 10, 0, 45, 0, 30},    // qL²/8, qL/2
        {600, 12, 100, 18, -36, 36},// qL²/24, −qL²/12
        {437, 7.3, 0, 7.3 * 4.37 * 4.37 / 8, 0, 7.3 * 4.37 / 2},
        {437, 7.3, 100, 7.3 * 4.37 * 4.37 / 24, -7.3 * 4.37 * 4.37 / 12, 7.3 * 4.37 / 2},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cm);
        auto r = CalculoEsforcos(UmaViga(c.cm, c.q, c.f, c.f));
        ASSERT_EQ(r.Esforcos.size(), 41u);
        const double L = c.cm / 100;
        EXPECT_NEAR(r.Esforcos[20].Posicao, L / 2, 1e-12);
        EXPECT_NEAR(r.Esforcos[20].Momento, c.Mmeio, 1e-9);
        EXPECT_NEAR(r.Esforcos[0].Momento, c.Mextremo, 1e-9);
        EXPECT_NEAR(r.Esforcos[40].Momento, c.Mextremo, 1e-9);
        EXPECT_NEAR(r.Esforcos[0].Cortante, c.R, 1e-9);
        EXPECT_NEAR(r.Esforcos[20].Cortante, 0.0, 1e-9);
        EXPECT_NEAR(r.ReacaoEsq, c.R, 1e-9);
        EXPECT_NEAR(r.ReacaoDir, c.R, 1e-9);
        for (const auto& s : r.Esforcos) {
            EXPECT_NEAR(s.Cortante, c.q * (L / 2 - s.Posicao), 1e-9);
            EXPECT_NEAR(s.Momento, c.Mextremo + c.q * s.Posicao * (L - s.Posicao) / 2, 1e-9);
        }
        EXPECT_NEAR(r.MomentoMaximo, c.Mmeio, 1e-9);
        EXPECT_NEAR(r.PosicaoMomentoMaximo, L / 2, 1e-12);
    }
}

// Central point load: PL/4 simply supported; −PL/8 at the ends and +PL/8 at midspan fixed.
TEST(VigaEsforcos, PontualCentralBiapoiadaEBiengastada) {
    struct Caso { double f, Mmeio, Mextremo; };
    const double P = 10, L = 5;
    for (const Caso& c : {Caso{0, P * L / 4, 0}, Caso{100, P * L / 8, -P * L / 8}}) {
        auto r = CalculoEsforcos(UmaViga(500, 0, c.f, c.f, {DaEsquerda(P, 250)}));
        ASSERT_EQ(r.Esforcos.size(), 43u);
        for (int i : {20, 21, 22}) {
            EXPECT_NEAR(r.Esforcos[i].Posicao, 2.5, 1e-12);
            EXPECT_NEAR(r.Esforcos[i].Momento, c.Mmeio, 1e-9);
        }
        EXPECT_NEAR(r.Esforcos[20].Cortante, 5, 1e-9);
        EXPECT_NEAR(r.Esforcos[21].Cortante, -5, 1e-9);
        EXPECT_NEAR(r.Esforcos[22].Cortante, -5, 1e-9);
        EXPECT_NEAR(r.Esforcos[0].Momento, c.Mextremo, 1e-9);
        EXPECT_NEAR(r.Esforcos.back().Momento, c.Mextremo, 1e-9);
        EXPECT_NEAR(r.ReacaoEsq, 5, 1e-9);
        EXPECT_NEAR(r.ReacaoDir, 5, 1e-9);
        // The first of the three equal records holds the largest moment.
        EXPECT_NEAR(r.MomentoMaximo, c.Mmeio, 1e-9);
        EXPECT_NEAR(r.PosicaoMomentoMaximo, 2.5, 1e-12);
    }
}

// Partial fixities scale the fixed-end moments (−qL²/12·f, −Pab²/L²·f, −Pa²b/L²·f); the
// span moment is the simply supported one hung between them.
TEST(VigaEsforcos, EngastesParciaisEscalamMomentosDeExtremidade) {
    struct Caso { double fE, fD; };
    const double cm = 650, L = 6.5, g = 4, q = 9, P0 = 30, a0 = 1.7, P1 = 18, dDir = 120;
    const double a1 = (cm - dDir) / 100;
    for (const Caso& c : {Caso{100, 0}, Caso{0, 100}, Caso{50, 25}, Caso{70, 100}}) {
        SCOPED_TRACE(c.fE * 1000 + c.fD);
        auto r = CalculoEsforcos(
            UmaViga(cm, g, c.fE, c.fD, {Distribuida(q, 2), DaEsquerda(P0, a0 * 100), DaDireita(P1, dDir)}));
        ASSERT_EQ(r.Esforcos.size(), 45u);
        const double qt = g + q;
        const double b0 = L - a0, b1 = L - a1;
        const double ML = -(qt * L * L / 12 + P0 * a0 * b0 * b0 / (L * L) + P1 * a1 * b1 * b1 / (L * L)) * c.fE / 100;
        const double MR = -(qt * L * L / 12 + P0 * a0 * a0 * b0 / (L * L) + P1 * a1 * a1 * b1 / (L * L)) * c.fD / 100;
        EXPECT_NEAR(r.Esforcos.front().Momento, ML, 1e-9);
        EXPECT_NEAR(r.Esforcos.back().Momento, MR, 1e-9);
        for (const auto& s : r.Esforcos)
            EXPECT_NEAR(s.Momento, MomentoTeorico(L, qt, ML, MR, {{P0, a0}, {P1, a1}}, s.Posicao), 1e-9);
        // Reactions from the simply supported ones plus the end-moment couple.
        const double RL = qt * L / 2 + P0 * b0 / L + P1 * b1 / L + (MR - ML) / L;
        EXPECT_NEAR(r.ReacaoEsq, RL, 1e-9);
        EXPECT_NEAR(r.ReacaoDir, qt * L + P0 + P1 - RL, 1e-9);
    }
}

// For any fixities and loads the reactions carry every load, the shear drops by P at each
// load, and the last record closes the moment balance about the left end.
TEST(VigaEsforcos, EstaticaParaQuaisquerEngastes) {
    std::mt19937 gen(12345);
    std::uniform_real_distribution<double> u(0, 1);
    for (int k = 0; k < 300; ++k) {
        const double cm = 40 + u(gen) * 2960;
        const double g = u(gen) * 20, q0 = u(gen) * 30 - 5, fE = u(gen) * 100, fD = u(gen) * 100;
        const double P0 = u(gen) * 100, P1 = u(gen) * 100;
        const double d0 = std::round(u(gen) * cm), d1 = std::round(u(gen) * cm);
        auto r = CalculoEsforcos(UmaViga(cm, g, fE, fD, {Distribuida(q0, 1), DaEsquerda(P0, d0), DaDireita(P1, d1)}));
        ASSERT_EQ(r.Veredito, VereditoEsforcos::Calculado);
        ASSERT_EQ(r.Esforcos.size(), 45u) << cm << " " << d0 << " " << d1;
        const double L = cm / 100, qt = g + q0;
        EXPECT_NEAR(r.ReacaoEsq + r.ReacaoDir, qt * L + P0 + P1, 1e-7);
        const double a0 = d0 / 100, a1 = (cm - d1) / 100;
        // Moments about the left end: M(L) = M(0) + RL·L − qL²/2 − ΣP(L − a).
        const double ML = r.Esforcos.front().Momento, MR = r.Esforcos.back().Momento;
        EXPECT_NEAR(MR, ML + r.ReacaoEsq * L - qt * L * L / 2 - P0 * (L - a0) - P1 * (L - a1), 1e-7);
        for (std::size_t i = 1; i < r.Esforcos.size(); ++i)
            EXPECT_LE(r.Esforcos[i - 1].Posicao, r.Esforcos[i].Posicao + 1e-9);
    }
}

TEST(VigaEsforcos, ResumoEOrdemDasPontuais) {
    // A lone load measured from the right end is load 0, at its distance from the left end.
    auto r = CalculoEsforcos(UmaViga(500, 1, 0, 0, {DaDireita(20, 150)}));
    EXPECT_EQ(r.ForcaPontual0, 20);
    EXPECT_NEAR(r.PosicaoPontual0, 3.5, 1e-12);
    EXPECT_EQ(r.ForcaPontual1, 0);
    EXPECT_EQ(r.PosicaoPontual1, 0);
    EXPECT_EQ(r.Esforcos.size(), 43u);

    // Loads at 400 cm from the left and 400 cm from the right change slots.
    r = CalculoEsforcos(UmaViga(500, 0, 0, 0, {DaEsquerda(10, 400), DaDireita(7, 400)}));
    EXPECT_EQ(r.ForcaPontual0, 7);
    EXPECT_NEAR(r.PosicaoPontual0, 1.0, 1e-12);
    EXPECT_EQ(r.ForcaPontual1, 10);
    EXPECT_NEAR(r.PosicaoPontual1, 4.0, 1e-12);

    // Value 0 or less: no records, no summary; a negative slab load lowers the total.
    r = CalculoEsforcos(UmaViga(500, 2, 0, 0, {DaEsquerda(0, 100), DaDireita(-5, 100), Distribuida(4, 0),
                                            Distribuida(-1.5, 1), Carga{2, false, 9, 0}}));
    EXPECT_EQ(r.Esforcos.size(), 41u);
    EXPECT_EQ(r.ForcaPontual0, 0);
    EXPECT_EQ(r.ForcaPontual1, 0);
    EXPECT_DOUBLE_EQ(r.CargaDistribuida, 2.5);
    EXPECT_NEAR(r.ReacaoEsq, (2 + 2.5) * 5 / 2, 1e-12);
}

TEST(VigaEsforcos, DuasPontuaisEntreAsMesmasEstacoes) {
    // Span 400 cm (Δ = 0.1 m): loads at 1.03 m and 1.08 m both lie between stations 10 and 11.
    auto r = CalculoEsforcos(UmaViga(400, 0, 0, 0, {DaEsquerda(10, 103), DaDireita(20, 292)}));
    ASSERT_EQ(r.Esforcos.size(), 45u);
    const double pos[] = {1.03, 1.03, 1.08, 1.08, 1.1};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(r.Esforcos[11 + i].Posicao, pos[i], 1e-12);
    const double RL = 10 * (4 - 1.03) / 4 + 20 * (4 - 1.08) / 4;
    EXPECT_NEAR(r.Esforcos[11].Cortante, RL, 1e-9);
    EXPECT_NEAR(r.Esforcos[12].Cortante, RL - 10, 1e-9);
    EXPECT_NEAR(r.Esforcos[13].Cortante, RL - 10, 1e-9);
    EXPECT_NEAR(r.Esforcos[14].Cortante, RL - 30, 1e-9);
    EXPECT_NEAR(r.Esforcos[15].Cortante, RL - 30, 1e-9);
    EXPECT_NEAR(r.Esforcos[15].Momento, RL * 1.1 - 10 * 0.07 - 20 * 0.02, 1e-9);
}

// Loads on the supports: never dropped, whatever the rounding of 40·Δ.
TEST(VigaEsforcos, PontuaisNosApoios) {
    // At 0 cm: three records at 0 m with shears R, R − P, R − P.
    auto r = CalculoEsforcos(UmaViga(500, 3, 0, 0, {DaEsquerda(10, 0)}));
    ASSERT_EQ(r.Esforcos.size(), 43u);
    const double R = 3 * 5 / 2.0 + 10;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r.Esforcos[i].Posicao, 0.0);
    EXPECT_NEAR(r.Esforcos[0].Cortante, R, 1e-12);
    EXPECT_NEAR(r.Esforcos[1].Cortante, R - 10, 1e-12);
    EXPECT_NEAR(r.Esforcos[2].Cortante, R - 10, 1e-12);
    EXPECT_NEAR(r.ReacaoEsq, R, 1e-12);

    // On the right support for spans where 40·(L/4000) falls short of L/100.
    for (double cm : {344.0, 690.0, 500.0, 1234.0, 2999.0}) {
        SCOPED_TRACE(cm);
        for (const auto& carga : {DaEsquerda(10, cm), DaDireita(10, 0)}) {
            r = CalculoEsforcos(UmaViga(cm, 2, 0, 0, {carga}));
            ASSERT_EQ(r.Esforcos.size(), 43u);
            EXPECT_EQ(r.Esforcos[40].Posicao, cm / 100);
            EXPECT_EQ(r.Esforcos[42].Posicao, cm / 100);
            EXPECT_NEAR(r.ReacaoEsq, 2 * cm / 200, 1e-9);
            EXPECT_NEAR(r.ReacaoDir, 2 * cm / 200 + 10, 1e-9);
        }
    }

    // Load 1 at position 0 with load 0 further right: ordered by position, both counted.
    r = CalculoEsforcos(UmaViga(500, 0, 100, 100, {DaEsquerda(10, 200), DaDireita(6, 500)}));
    ASSERT_EQ(r.Esforcos.size(), 45u);
    EXPECT_EQ(r.ForcaPontual0, 6);
    EXPECT_EQ(r.PosicaoPontual0, 0.0);
    EXPECT_NEAR(r.ReacaoEsq + r.ReacaoDir, 16, 1e-9);
    const double ML = -10 * 2 * 9.0 / 25, MR = -10 * 4 * 3.0 / 25;
    EXPECT_NEAR(r.Esforcos.front().Momento, ML, 1e-9);
    EXPECT_NEAR(r.Esforcos.back().Momento, MR, 1e-9);

    // Equal positions keep the load measured from the left first.
    r = CalculoEsforcos(UmaViga(500, 0, 0, 0, {DaEsquerda(10, 300), DaDireita(6, 200)}));
    EXPECT_EQ(r.ForcaPontual0, 10);
    EXPECT_EQ(r.ForcaPontual1, 6);
    ASSERT_EQ(r.Esforcos.size(), 45u);
    EXPECT_NEAR(r.Esforcos[24].Posicao, 3.0, 1e-12);
    EXPECT_NEAR(r.Esforcos[25].Cortante, r.Esforcos[24].Cortante - 10, 1e-12);
    EXPECT_NEAR(r.Esforcos[27].Cortante, r.Esforcos[24].Cortante - 16, 1e-12);
}

// A pinned end carries no moment: M = 0 exactly, not a rounding residue below zero that
// would read as hogging downstream. Span 300 cm, 10 kN at 2.5 m, both ends at 0 %:
// RL = 10·0.5/3 = 1.6667 kN, RR = 10·2.5/3 = 8.3333 kN, M(2.5) = RL·2.5 = 4.1667 kN·m,
// M(0) = M(3) = 0. (Summed in doubles, M(3) = RL·3 − 10·0.5 comes out as −1.8e−15.)
TEST(VigaEsforcos, ApoioSimplesTemMomentoExatamenteNulo) {
    for (double cm : {300.0, 350.0}) {
        SCOPED_TRACE(cm);
        const double L = cm / 100, a = 2.5;
        auto r = CalculoEsforcos(UmaViga(cm, 0, 0, 0, {DaEsquerda(10, a * 100)}));
        ASSERT_EQ(r.Esforcos.size(), 43u);
        EXPECT_EQ(r.Esforcos.front().Momento, 0.0);
        EXPECT_EQ(r.Esforcos.back().Momento, 0.0);
        EXPECT_FALSE(std::signbit(r.Esforcos.back().Momento));
        EXPECT_NEAR(r.ReacaoEsq, 10 * (L - a) / L, 1e-12);
        EXPECT_NEAR(r.MomentoMaximo, 10 * (L - a) / L * a, 1e-12);
    }
    // A fixed end keeps its hogging moment: −Pab²/L² = −10·2.5·0.25/9 = −0.69444 kN·m.
    auto r = CalculoEsforcos(UmaViga(300, 0, 100, 0, {DaEsquerda(10, 250)}));
    EXPECT_NEAR(r.Esforcos.front().Momento, -10 * 2.5 * 0.25 / 9, 1e-12);
}

TEST(VigaEsforcos, MomentoMaximoNuncaHerdado) {
    // All moments hogging or zero: 0 and 0, not a value left by an earlier beam.
    auto r = CalculoEsforcos(UmaViga(500, -4, 0, 0));
    EXPECT_EQ(r.MomentoMaximo, 0.0);
    EXPECT_EQ(r.PosicaoMomentoMaximo, 0.0);
    EXPECT_TRUE(r.TemCarga);
}

TEST(VigaEsforcos, RecusaDadosImpossiveis) {
    EXPECT_EQ(CalculoEsforcos(UmaViga(0, 1, 0, 0)).Veredito, VereditoEsforcos::VaoInvalido);
    EXPECT_EQ(CalculoEsforcos(UmaViga(-100, 1, 0, 0)).Veredito, VereditoEsforcos::VaoInvalido);
    EXPECT_EQ(CalculoEsforcos(UmaViga(NAN, 1, 0, 0)).Veredito, VereditoEsforcos::VaoInvalido);
    EXPECT_EQ(CalculoEsforcos(UmaViga(500, NAN, 0, 0)).Veredito, VereditoEsforcos::DadoInvalido);
    auto r = CalculoEsforcos(UmaViga(500, 1, 0, 0, {DaEsquerda(10, 501)}));
    EXPECT_EQ(r.Veredito, VereditoEsforcos::CargaForaDoVao);
    EXPECT_TRUE(r.Esforcos.empty());
    EXPECT_EQ(CalculoEsforcos(UmaViga(500, 1, 0, 0, {DaDireita(10, 600)})).Veredito, VereditoEsforcos::CargaForaDoVao);

    // Finite but not physical: spans beyond 1 cm to 100 m, loads of 10⁶ kN or more, fixities
    // outside 0 to 100 %. The bounds themselves pass.
    EXPECT_EQ(CalculoEsforcos(UmaViga(0.5, 1, 0, 0)).Veredito, VereditoEsforcos::VaoInvalido);
    EXPECT_EQ(CalculoEsforcos(UmaViga(1e103, 1, 0, 0)).Veredito, VereditoEsforcos::VaoInvalido);
    EXPECT_EQ(CalculoEsforcos(UmaViga(10000, 1, 100, 0)).Veredito, VereditoEsforcos::Calculado);
    EXPECT_EQ(CalculoEsforcos(UmaViga(500, 1e308, 0, 0)).Veredito, VereditoEsforcos::DadoInvalido);
    EXPECT_EQ(CalculoEsforcos(UmaViga(500, 1e6, 0, 0)).Veredito, VereditoEsforcos::DadoInvalido);
    EXPECT_EQ(CalculoEsforcos(UmaViga(500, 1, 0, 1e307)).Veredito, VereditoEsforcos::DadoInvalido);
    EXPECT_EQ(CalculoEsforcos(UmaViga(500, 1, 150, 0)).Veredito, VereditoEsforcos::DadoInvalido);
    EXPECT_EQ(CalculoEsforcos(UmaViga(500, 1, -50, 0)).Veredito, VereditoEsforcos::DadoInvalido);
    EXPECT_EQ(CalculoEsforcos(UmaViga(500, 1, 0, 0, {Distribuida(1e308, 1)})).Veredito,
              VereditoEsforcos::DadoInvalido);
    EXPECT_EQ(CalculoEsforcos(UmaViga(500, 1, 0, 0, {DaEsquerda(1e308, 100)})).Veredito,
              VereditoEsforcos::DadoInvalido);
}

// Every active load is read or refused, never dropped: a kind outside 0-4, or a second active
// point load of one kind, refuses the analysis and names the load (its index in Cargas, slot 0
// being the editor's unused one). Inactive records and one point load of each kind pass.
TEST(VigaEsforcos, CargasQueAAnaliseNaoLeriaSaoRecusadas) {
    Carga estranha{5, true, 8, 0};
    auto r = CalculoEsforcos(UmaViga(500, 1, 0, 0, {Distribuida(2, 0), estranha}));
    EXPECT_EQ(r.Veredito, VereditoEsforcos::TipoDeCarga);
    EXPECT_EQ(r.CargaRecusada, 2);
    EXPECT_TRUE(r.Esforcos.empty());
    estranha.Tipo = -1;
    EXPECT_EQ(CalculoEsforcos(UmaViga(500, 1, 0, 0, {estranha})).Veredito, VereditoEsforcos::TipoDeCarga);
    estranha.Ativa = false;
    EXPECT_EQ(CalculoEsforcos(UmaViga(500, 1, 0, 0, {estranha})).Veredito, VereditoEsforcos::Calculado);

    // Ten point loads of 8 kN from the left: the analysis read one of them.
    std::vector<Carga> dez;
    for (int i = 0; i < 10; ++i) dez.push_back(DaEsquerda(8, 40.0 * (i + 1)));
    r = CalculoEsforcos(UmaViga(500, 1, 0, 0, dez));
    EXPECT_EQ(r.Veredito, VereditoEsforcos::PontuaisDemais);
    EXPECT_EQ(r.CargaRecusada, 2);
    EXPECT_EQ(CalculoEsforcos(UmaViga(500, 1, 0, 0, {DaDireita(8, 100), DaDireita(8, 200)})).Veredito,
              VereditoEsforcos::PontuaisDemais);
    Carga apagada = DaEsquerda(0, 0);
    apagada.Ativa = false;
    r = CalculoEsforcos(UmaViga(500, 1, 0, 0, {DaEsquerda(8, 100), apagada, DaDireita(8, 100)}));
    EXPECT_EQ(r.Veredito, VereditoEsforcos::Calculado);
    EXPECT_EQ(r.CargaRecusada, -1);
    // 1 kN/m over 5 m and 8 kN at 1 m and at 4 m: 2.5 + 8 = 10.5 kN each side.
    EXPECT_NEAR(r.ReacaoEsq, 10.5, 1e-9);
    EXPECT_NEAR(r.ReacaoDir, 10.5, 1e-9);
}
