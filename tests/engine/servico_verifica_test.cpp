// Serviceability worked by hand for a 20 × 50 rectangle (Ic = 208 333 cm⁴, centroid 25 cm
// above the bottom), C25, CA-50, Es 210 GPa, cover 2.5 cm, simply supported over 5 m.
//   fct = 0.03·25^(2/3) = 0.25650 kN/cm²;  Mr = 1.5·fct·Ic/(25·100) = 32.062 kN·m;
//   Mr,inf = 0.7·Mr = 22.443 kN·m;  Ecs = αi·5600·√25 (NBR 6118 8.2.8, αE 1.0, αi = 0.8 +
//   0.2·25/80 = 0.8625) = 24 150 MPa, n = 8.6957;
//   ξ(70) − ξ(1) = 2.00029 − 0.67728 = 1.32302.
#include "engine/servico_verifica.h"
#include "engine/viga_dimensiona.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace trelvanto;

namespace {

Viga Retangulo(double qTotal, std::vector<Carga> extras = {}) {
    Viga v;
    v.Comprimento = 500;
    v.CargaViga = 2.5;
    v.Cargas = {Carga{}, Carga{2, true, qTotal - 2.5, 0}};
    for (auto& c : extras) v.Cargas.push_back(c);
    v.TipoSecao = 0;
    v.Materiais.Cobrimento = 2.5;
    v.Bitolas.Ferro1 = 12.5, v.Bitolas.AreaFerro1 = 1.25;
    v.Bitolas.Ferro2 = 16, v.Bitolas.AreaFerro2 = 2.0;
    v.Bitolas.Porta = 6.3, v.Bitolas.AreaPorta = 0.315;
    return v;
}

PropriedadesGeometricas Props20x50() {
    PropriedadesGeometricas p;
    p.AreaSecao = 1000;
    p.AlturaCalculo = p.AlturaSecao = 50;
    p.LarguraCalculo = p.LarguraSecao = p.LarguraAlma = 20;
    p.InerciaSecao = 20.0 * 50 * 50 * 50 / 12;
    p.CentroY = 25;
    return p;
}

RegArmadura Corrida(std::int16_t face, double bitola, std::int16_t n, double ini, double fim) {
    RegArmadura a;
    a.Face = face, a.Bitola = bitola, a.Quantidade = n, a.Camada = 1, a.Inicio = ini, a.Fim = fim;
    return a;
}

// 4 φ12.5 at the bottom (5.00 cm²), 2 φ6.3 at the top (0.63 cm²); a 20 mm run (no role of
// this beam) and a φ16 run that stops short of midspan do not count.
std::vector<RegArmadura> Runs(std::int16_t barrasInferiores = 4) {
    return {Corrida(1, 12.5, barrasInferiores, 0, 500), Corrida(1, 20, 3, 0, 500), Corrida(1, 16, 2, 300, 500),
            Corrida(2, 6.3, 2, 2.5, 497.5)};
}

}  // namespace

TEST(ServicoVerifica, FuncoesAuxiliares) {
    EXPECT_DOUBLE_EQ(RaizQuadratica(1, -3, 2), 2.0);
    EXPECT_DOUBLE_EQ(RaizQuadratica(0.5, 1, -4), 2.0);
    EXPECT_NEAR(CoeficienteFluencia(70), 2.00029, 1e-5);
    EXPECT_NEAR(CoeficienteFluencia(1), 0.67728, 1e-5);
    EXPECT_NEAR(CoeficienteFluencia(70) - CoeficienteFluencia(1), 1.3230, 1e-4);
}

// q = 20 kN/m: Ma = 62.5 kN·m at 2.5 m, cracked.
//   Cracked, n = 15: xII = 15.180 cm, III = 103 183 cm⁴, σs = 29.366 kN/cm²;
//   Acr = (0.9·12.5 + 2.5 + 2)·20 = 315 cm², ρr = 0.015873;
//   w1 = 12.5/(12.5·2.25)·σs/21000·(4/ρr + 45) = 0.185 mm, w2 = ...·3σs/fct = 0.213 mm.
//   Deflection, n = 8.6957: xII = 12.177 cm, III = 66 799 cm⁴, r = (32.062/62.5)³ = 0.135,
//   EI = (0.865·66 799 + 0.135·208 333)·2415 = 2.0746e8 kN·cm², δ = 5qL⁴/384EI = 0.785 cm
//   at midspan; αf = 1.32302/(1 + 50·0.63/(47.5·20)) = 1.28055; total (1 + αf)·δ = 1.789 cm
//   < 2.00 cm.
TEST(ServicoVerifica, VigaFissuradaPorCalculoManual) {
    Viga v = Retangulo(20);
    EsforcosViga e = CalculoEsforcos(v);
    ASSERT_DOUBLE_EQ(e.MomentoMaximo, 62.5);
    auto r = VerificaServico(v, e, Props20x50(), v.Bitolas, Runs());
    ASSERT_EQ(r.Veredito, VereditoServico::Verificado);
    EXPECT_NEAR(r.AsInferior, 5.0, 1e-12);
    EXPECT_NEAR(r.AsSuperior, 0.63, 1e-12);
    EXPECT_NEAR(r.MomentoFissuracao, 32.062, 1e-3);
    EXPECT_NEAR(r.MomentoFissuracaoInferior, 22.443, 1e-3);
    EXPECT_TRUE(r.Fissurada);
    EXPECT_NEAR(r.TensaoAco, 29.366, 1e-3);
    EXPECT_NEAR(r.W1, 0.1846, 1e-4);
    EXPECT_NEAR(r.W2, 0.2135, 1e-4);
    EXPECT_DOUBLE_EQ(r.AberturaFissuras, 0.18);
    EXPECT_FALSE(r.FissuraExcedida);
    EXPECT_EQ(r.ChaveFissuras, 198);
    EXPECT_NEAR(r.RigidezEquivalente, 2.07463e8, 1e3);
    EXPECT_NEAR(r.AlfaF, 1.28055, 1e-5);
    EXPECT_DOUBLE_EQ(r.FlechaImediata, 0.78);
    EXPECT_DOUBLE_EQ(r.FlechaTotal, 1.79);
    EXPECT_NEAR(r.PosicaoFlecha, 250.0, 1e-9);
    EXPECT_DOUBLE_EQ(r.FlechaLimite, 2.00);
    EXPECT_FALSE(r.FlechaExcedida);
    EXPECT_EQ(r.ChaveFlecha, 202);
}

// With 2 φ12.5 (2.5 cm²) both estimates pass 0.3 mm: w1 = 0.663, w2 = 0.806 (η1 2.25);
// CA-25 (η1 1.0): 1.492 / 1.813; CA-60 (η1 1.4): 1.066 / 1.295.
TEST(ServicoVerifica, FissuraExcedidaECoeficienteDeAderencia) {
    struct Caso { double fyk, w; };
    for (const Caso& c : {Caso{500, 0.66}, Caso{250, 1.49}, Caso{600, 1.07}}) {
        Viga v = Retangulo(20);
        v.Materiais.Fyk = c.fyk;
        auto r = VerificaServico(v, CalculoEsforcos(v), Props20x50(), v.Bitolas, Runs(2));
        ASSERT_EQ(r.Veredito, VereditoServico::Verificado);
        EXPECT_TRUE(r.FissuraExcedida);
        EXPECT_EQ(r.ChaveFissuras, 196);
        EXPECT_DOUBLE_EQ(r.AberturaFissuras, c.w);
    }
}

// q = 5 kN/m: Ma = 15.625 < Mr,inf, not cracked; the stiffness stays the gross one
// (r capped at 1): δ = 5qL⁴/(384·Ecs·Ic) = 0.0809 cm, total 2.28055·δ = 0.184 cm.
TEST(ServicoVerifica, SecaoNaoFissuradaUsaRigidezBruta) {
    Viga v = Retangulo(5);
    auto r = VerificaServico(v, CalculoEsforcos(v), Props20x50(), v.Bitolas, Runs());
    ASSERT_EQ(r.Veredito, VereditoServico::Verificado);
    EXPECT_FALSE(r.Fissurada);
    EXPECT_EQ(r.AberturaFissuras, 0.0);
    EXPECT_FALSE(r.FissuraExcedida);
    EXPECT_NEAR(r.RigidezEquivalente, 24150 * 208333.3333333 / 10, 1e-3);
    EXPECT_DOUBLE_EQ(r.FlechaImediata, 0.08);
    EXPECT_DOUBLE_EQ(r.FlechaTotal, 0.18);
}

// A central 40 kN load where the moment is largest adds PL³/(48EI): Ma = 112.5 kN·m,
// r = (32.062/112.5)³, EI = 1.69231e8, δ = 5qL⁴/384EI + PL³/48EI = 1.577 cm, total 3.60 cm
// > 2.00 cm.
TEST(ServicoVerifica, PontualNaSecaoEFlechaExcedida) {
    Viga v = Retangulo(20, {Carga{3, true, 40, 250}});
    EsforcosViga e = CalculoEsforcos(v);
    ASSERT_DOUBLE_EQ(e.PosicaoMomentoMaximo, 2.5);
    auto r = VerificaServico(v, e, Props20x50(), v.Bitolas, Runs());
    ASSERT_EQ(r.Veredito, VereditoServico::Verificado);
    EXPECT_NEAR(r.RigidezEquivalente, 1.69231e8, 1e3);
    EXPECT_DOUBLE_EQ(r.FlechaImediata, 1.58);
    EXPECT_DOUBLE_EQ(r.FlechaTotal, 3.60);
    EXPECT_TRUE(r.FlechaExcedida);
    EXPECT_EQ(r.ChaveFlecha, 200);

}

// Deflection at x0 of a simply supported span by virtual work, ∫ M·m̄ ds / EI, with Simpson's
// rule: M of the uniform load q and the point loads, m̄ of a unit load at x0. cm, kN.
double FlechaPorTrabalhoVirtual(double L, double q, const std::vector<std::pair<double, double>>& cargas,
                                double x0, double EI) {
    auto M = [&](double s) {
        double m = q * s * (L - s) / 2.0;
        for (auto [P, a] : cargas) m += s <= a ? P * (L - a) / L * s : P * a / L * (L - s);
        return m;
    };
    auto mu = [&](double s) { return s <= x0 ? (L - x0) / L * s : x0 / L * (L - s); };
    const int n = 20000;
    const double h = L / n;
    double soma = 0;
    for (int i = 0; i <= n; ++i) {
        const double w = (i == 0 || i == n) ? 1 : (i % 2 ? 4 : 2);
        soma += w * M(i * h) * mu(i * h);
    }
    return soma * h / 3.0 / EI;
}

// The largest deflection of that span and where it stands: virtual work at every centimetre,
// then at every 0.01 cm about the best one.
std::pair<double, double> FlechaMaximaPorTrabalhoVirtual(double L, double q,
                                                         const std::vector<std::pair<double, double>>& cargas,
                                                         double EI) {
    double melhor = 0, onde = 0;
    for (double x = 1; x < L; x += 1) {
        const double w = FlechaPorTrabalhoVirtual(L, q, cargas, x, EI);
        if (w > melhor) melhor = w, onde = x;
    }
    const double centro = onde;
    for (double x = centro - 1; x <= centro + 1; x += 0.01) {
        const double w = FlechaPorTrabalhoVirtual(L, q, cargas, x, EI);
        if (w > melhor) melhor = w, onde = x;
    }
    return {melhor, onde};
}

// Simply supported 10 m span, 20 × 80, C25, CA-50, cover 3, 20 kN/m and 100 kN at 3 m and at
// 7 m: the largest moment, 550 kN·m, is at 5 m, where neither load stands. Bars there: 12 φ16
// at the bottom (24.0 cm²), 8.6 cm² at the top. By hand: Ic = 853 333 cm⁴, Mr = 82.08 kN·m,
// r = (82.08/550)³ = 0.003324; n = 8.6957: xII = 28.608 cm, III = 693 849 cm⁴;
// EI = (0.996676·693 849 + 0.003324·853 333)·2415 = 1.67693e9 kN·cm².
//   uniform: 5qL⁴/384EI = 2.6042e9/EI = 1.553 cm; each load: P·b·x·(L² − b² − x²)/6EIL with
//   b = 300, x = 500: 1.65e9/EI = 0.984 cm; δ = 3.521 → 3.52 cm at midspan, the symmetric
//   curve's peak (the loads left out: 1.55).
//   αf = 1.32302/(1 + 50·8.6/(77·20)) = 1.03423; (1 + αf)·δ = 7.162 → 7.16 cm > L/250 = 4.00 cm.
TEST(ServicoVerifica, TodasAsPontuaisEntramNaFlecha) {
    Viga v;
    v.Comprimento = 1000;
    v.Cargas = {Carga{}, Carga{2, true, 20, 0}, Carga{3, true, 100, 300}, Carga{4, true, 100, 300}};
    v.Materiais.Cobrimento = 3;
    v.Bitolas.Ferro1 = 16, v.Bitolas.AreaFerro1 = 2.0;
    v.Bitolas.Porta = 6.3, v.Bitolas.AreaPorta = 0.3;
    PropriedadesGeometricas p;
    p.AreaSecao = 1600;
    p.AlturaCalculo = p.AlturaSecao = 80;
    p.LarguraCalculo = p.LarguraSecao = p.LarguraAlma = 20;
    p.InerciaSecao = 20.0 * 80 * 80 * 80 / 12;
    p.CentroY = 40;
    const std::vector<RegArmadura> runs = {Corrida(1, 16, 12, 0, 1000), Corrida(2, 16, 4, 200, 800),
                                           Corrida(2, 6.3, 2, 3, 997)};
    EsforcosViga e = CalculoEsforcos(v);
    ASSERT_DOUBLE_EQ(e.MomentoMaximo, 550);
    ASSERT_DOUBLE_EQ(e.PosicaoMomentoMaximo, 5.0);
    auto r = VerificaServico(v, e, p, v.Bitolas, runs);
    ASSERT_EQ(r.Veredito, VereditoServico::Verificado);
    EXPECT_NEAR(r.AsInferior, 24.0, 1e-12);
    EXPECT_NEAR(r.AsSuperior, 8.6, 1e-12);
    EXPECT_NEAR(r.RigidezEquivalente, 1.67693e9, 1e5);
    EXPECT_DOUBLE_EQ(r.FlechaImediata, 3.52);
    EXPECT_DOUBLE_EQ(r.FlechaTotal, 7.16);
    EXPECT_DOUBLE_EQ(r.FlechaLimite, 4.00);
    EXPECT_TRUE(r.FlechaExcedida);
    EXPECT_EQ(r.ChaveFlecha, 200);
    EXPECT_DOUBLE_EQ(
        r.FlechaImediata,
        Arredonda(FlechaPorTrabalhoVirtual(1000, 0.2, {{100, 300}, {100, 700}}, 500, r.RigidezEquivalente), 2));

    // A single load away from the largest moment (10 kN at 1 m on the 5 m span of 20 kN/m):
    // it deflects the span too, and the peak of the curve is the one reported.
    v = Retangulo(20, {Carga{3, true, 10, 100}});
    e = CalculoEsforcos(v);
    r = VerificaServico(v, e, Props20x50(), v.Bitolas, Runs());
    const auto [pico, onde] = FlechaMaximaPorTrabalhoVirtual(500, 0.2, {{10, 100}}, r.RigidezEquivalente);
    EXPECT_DOUBLE_EQ(r.FlechaImediata, Arredonda(pico, 2));
    EXPECT_NEAR(r.PosicaoFlecha, onde, 0.5);
    EXPECT_GT(r.FlechaImediata, Arredonda(FlechaPorTrabalhoVirtual(500, 0.2, {}, 250, r.RigidezEquivalente), 2));
}

// The largest deflection is that of the elastic curve, not the one under the largest moment: a
// 15 × 40 beam over 6 m (self weight 1.5 kN/m) with 100 kN at 60 cm from the left support,
// designed by the engine (C25, cover 3, φ10/φ12.5). Its moment peaks under the load, but the
// span deflects most where w = qx(L³ − 2Lx² + x³)/24EI + the point load's curve peaks: for
// the load alone at √((L² − a²)/3) = 344.7 cm from the right support (x = 255.3), nudged
// toward midspan by the uniform load; with the engine's stiffness EI the closed forms peak
// near 258 cm with about 1.6 cm, long-term (1 + αf) times that, beyond L/250 = 2.40 cm. The
// deflection under the load (x = 60) is about a third of it, and would pass.
TEST(ServicoVerifica, FlechaNoPicoDaCurvaElastica) {
    Viga v;
    v.Comprimento = 600;
    v.CargaViga = 1.5;
    v.Cargas = {Carga{}, Carga{3, true, 100, 60}};
    v.SecaoConfirmada.b1 = 15, v.SecaoConfirmada.h1 = 40;
    v.Materiais.Cobrimento = 3;
    v.Bitolas.Ferro1 = 10, v.Bitolas.Ferro2 = 12.5, v.Bitolas.Porta = 6.3, v.Bitolas.Estribo = 5;
    const EsforcosViga e = CalculoEsforcos(v);
    ASSERT_NEAR(e.PosicaoMomentoMaximo, 0.6, 1e-12);
    const DimensionamentoViga d = DimensionaViga(v, e, FerragemPadrao());
    ASSERT_EQ(d.Veredito, VereditoViga::Dimensionada);
    const auto r = VerificaServico(v, e, d.Preparacao.Propriedades, d.Preparacao.Bitolas, d.Armadura);
    ASSERT_EQ(r.Veredito, VereditoServico::Verificado);
    const auto [pico, onde] = FlechaMaximaPorTrabalhoVirtual(600, 0.015, {{100, 60}}, r.RigidezEquivalente);
    EXPECT_NEAR(r.FlechaImediata, pico, 0.005 + 1e-9);
    EXPECT_NEAR(r.PosicaoFlecha, onde, 0.5);
    EXPECT_GT(onde, 250.0);
    EXPECT_LT(onde, 270.0);
    EXPECT_NEAR(r.FlechaTotal, (1 + r.AlfaF) * pico, 0.005 + 1e-9);
    EXPECT_TRUE(r.FlechaExcedida);
    EXPECT_GT((1 + r.AlfaF) * pico, 2.40);
    EXPECT_LT((1 + r.AlfaF) * FlechaPorTrabalhoVirtual(600, 0.015, {{100, 60}}, 60, r.RigidezEquivalente), 2.40);
}

// With both ends fully fixed the curve takes the end moments of the analysis: under 60 kN/m
// the span's largest moment is qL²/24 = 62.5 kN·m (as the simply supported 20 kN/m above, so
// the same stiffness, EI = 2.07463e8) and its deflection qL⁴/384EI = 0.6·500⁴/(384·2.07463e8)
// = 0.471 cm at midspan, a fifth of the simply supported span's.
TEST(ServicoVerifica, FlechaComEngasteDasExtremidades) {
    Viga v = Retangulo(60);
    v.EngasteEsq = v.EngasteDir = 100;
    const EsforcosViga e = CalculoEsforcos(v);
    ASSERT_NEAR(e.MomentoMaximo, 62.5, 1e-9);
    const auto r = VerificaServico(v, e, Props20x50(), v.Bitolas, Runs());
    ASSERT_EQ(r.Veredito, VereditoServico::Verificado);
    EXPECT_NEAR(r.RigidezEquivalente, 2.07463e8, 1e3);
    EXPECT_DOUBLE_EQ(r.FlechaImediata, 0.47);
    EXPECT_NEAR(r.PosicaoFlecha, 250.0, 1e-9);
}

// A 100 kN load at midspan of a 180 cm span, where station 20 (20·0.045 m) and the load
// (0.9 m) differ in the last digit. q = 5 kN/m: Ma = qL²/8 + PL/4 = 2.025 + 45 = 47.025 kN·m,
// r = (32.062/47.025)³ = 0.31695, EI = (0.68305·66 799 + 0.31695·208 333)·2415 = 2.6965e8;
// δ = 5qL⁴/384EI + PL³/48EI = 0.00253 + 0.04506 = 0.0476 cm, (1 + 1.28055)·δ = 0.1085 cm.
// Without the load term it would be 0.0025 and 0.0058 cm.
TEST(ServicoVerifica, PontualNumaEstacaoEntraNaFlecha) {
    for (std::int16_t tipo : {std::int16_t{3}, std::int16_t{4}}) {
        SCOPED_TRACE(tipo);
        Viga v = Retangulo(5, {Carga{tipo, true, 100, 90}});
        v.Comprimento = 180;
        EsforcosViga e = CalculoEsforcos(v);
        ASSERT_NEAR(e.MomentoMaximo, 47.025, 1e-9);
        ASSERT_NEAR(e.PosicaoMomentoMaximo, 0.9, 1e-12);
        auto r = VerificaServico(v, e, Props20x50(), v.Bitolas, Runs());
        ASSERT_EQ(r.Veredito, VereditoServico::Verificado);
        EXPECT_NEAR(r.RigidezEquivalente, 2.69654e8, 1e3);
        EXPECT_DOUBLE_EQ(r.FlechaImediata, 0.05);
        EXPECT_DOUBLE_EQ(r.FlechaTotal, 0.11);
    }
}

// A T section (flange 60 × 10 over a 20 × 40 web): the tension face is the bottom, 30.714 cm
// below the centroid, and α = 1.2: Mr = 1.2·fct·325 952/(30.714·100) = 32.665 kN·m.
TEST(ServicoVerifica, SecaoTUsaDistanciaAoBordoTracionado) {
    Viga v = Retangulo(20);
    v.TipoSecao = 1;
    PropriedadesGeometricas p = Props20x50();
    p.AreaSecao = 1400;
    p.CentroY = 30.0 + 5.0 / 7.0;
    p.InerciaSecao = 325952.38095238;
    auto r = VerificaServico(v, CalculoEsforcos(v), p, v.Bitolas, Runs());
    EXPECT_NEAR(r.MomentoFissuracao, 32.6645, 1e-3);
}

TEST(ServicoVerifica, RecusaOQueNaoSePodeVerificar) {
    Viga v = Retangulo(-4);  // only hogging... a negative load: no sagging moment
    EXPECT_EQ(VerificaServico(v, CalculoEsforcos(v), Props20x50(), v.Bitolas, Runs()).Veredito,
              VereditoServico::SemMomentoPositivo);
    v = Retangulo(20);
    const auto e = CalculoEsforcos(v);
    EXPECT_EQ(VerificaServico(v, e, Props20x50(), v.Bitolas, {Corrida(2, 6.3, 2, 0, 500)}).Veredito,
              VereditoServico::SemArmaduraTracionada);
    auto p = Props20x50();
    p.LarguraAlma = p.LarguraCalculo = 0;
    EXPECT_EQ(VerificaServico(v, e, p, v.Bitolas, Runs()).Veredito, VereditoServico::DadoInvalido);
    v.Comprimento = 0;
    EXPECT_EQ(VerificaServico(v, e, Props20x50(), v.Bitolas, Runs()).Veredito, VereditoServico::DadoInvalido);
}
