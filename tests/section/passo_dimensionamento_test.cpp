// The section form's design step without widgets: the order of its checks (and when the bar
// table is read), the solver's refusals as language keys, the ratio classes, the adopted bars
// and the report data, on the rectangle 20 x 50 cm (Ac = 1000 cm²) worked by hand.
#include "section/passo_dimensionamento.h"

#include "foundation/idioma.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace trelvanto;

namespace {

// A 20 x 50 beam confirmed by the geometry step, arrangement 1 (2 + 2 bars), cover 5 cm.
EstadoDireto Retangulo(double mk) {
    EstadoDireto e;
    e.v = ValoresIniciais();
    e.v.TipoSecao = e.TipoSecaoCalculo = 0;
    e.v.Secao = e.SecaoConfirmada = DimensoesSecao{20, 0, 0, 0, 0, 50, 0, 0, 0, 0};
    e.v.Mat.Cobrimento = 5;
    e.v.Arranjo = 1;
    e.v.Momento = mk;
    e.v.Cortante = 0;
    e.v.Ferro1 = 10;
    e.v.Ferro2 = 0;
    Secao s;
    s.SecaoConfirmada = e.SecaoConfirmada;
    PropriedadesSecao(s, e.Propriedades);
    e.SecaoCalculada = Verdadeiro;
    return e;
}

// The bar table of a new database, counting its reads.
struct Tabela {
    int leituras = 0;
    std::function<TabelaFerragem()> Fonte() {
        return [this] {
            ++leituras;
            return FerragemPadrao();
        };
    }
};

// A solver with a chosen ratio on the real design's layout, as the form's tests use.
PassoDimensionamentoSecao::Motor ComTaxa(double taxa) {
    return [taxa](const EntradaSecao& e, const TabelaFerragem& t, ResultadoSecao& r) {
        DimensionaSecao(e, t, r);
        r.Situacao = taxa < 0 ? SituacaoSecao::SemSolucao : SituacaoSecao::Dimensionada;
        r.Flexao.SemSolucao = taxa < 0;
        r.Flexao.TaxaArmadura = taxa;
        r.Flexao.AreaAcoTotal = taxa < 0 ? 0 : taxa * 1000;
        ConcluiVeredicto(r);
    };
}

}  // namespace

TEST(PassoDimensionamento, VerificacoesNaOrdemELeituraDaTabela) {
    PassoDimensionamentoSecao passo;
    std::optional<FalhaEntrada> falha;
    {
        // Before the geometry step nothing else is looked at.
        EstadoDireto e = Retangulo(100);
        e.SecaoCalculada = Falso;
        e.v.Mat.Fck = 0;
        Tabela t;
        EXPECT_EQ(passo.Verificar(e, t.Fonte(), falha), PassoDimensionamentoSecao::Verificacao::GeometriaPendente);
        EXPECT_FALSE(falha);
        EXPECT_EQ(t.leituras, 0);
    }
    {
        // Materials come before the bars: the table stays unread.
        EstadoDireto e = Retangulo(100);
        e.v.Mat.Cobrimento = 25;
        e.v.Ferro1 = 7;
        Tabela t;
        EXPECT_EQ(passo.Verificar(e, t.Fonte(), falha), PassoDimensionamentoSecao::Verificacao::EntradaRecusada);
        ASSERT_TRUE(falha);
        EXPECT_EQ(falha->Texto, "4814");
        EXPECT_EQ(falha->Foco, "TextoD(20)");
        EXPECT_EQ(t.leituras, 0);
    }
    {
        EstadoDireto e = Retangulo(100);
        e.v.Ferro1 = 7;
        Tabela t;
        EXPECT_EQ(passo.Verificar(e, t.Fonte(), falha), PassoDimensionamentoSecao::Verificacao::EntradaRecusada);
        ASSERT_TRUE(falha);
        EXPECT_EQ(falha->Texto, "4810");
        EXPECT_EQ(falha->Foco, "Lista(1)");
        EXPECT_EQ(t.leituras, 1);
    }
    {
        // Arrangement 2 without layers is refused on the layer box before the materials.
        EstadoDireto e = Retangulo(100);
        e.v.Arranjo = 2;
        e.v.Mat.Fck = 0;
        Tabela t;
        EXPECT_EQ(passo.Verificar(e, t.Fonte(), falha), PassoDimensionamentoSecao::Verificacao::EntradaRecusada);
        ASSERT_TRUE(falha);
        EXPECT_EQ(falha->Foco, "TextoP(1)");
    }
    EstadoDireto e = Retangulo(100);
    Tabela t;
    EXPECT_EQ(passo.Verificar(e, t.Fonte(), falha), PassoDimensionamentoSecao::Verificacao::Aceita);
    EXPECT_FALSE(falha);
}

TEST(PassoDimensionamento, MinimaGovernaAteORelatorio) {
    // Mk = 5 kN·m: the beam minimum 0.15 % · 1000 = 1.5 cm² governs, spread over 4 bars of
    // √(4·1.5/(4π)) = 0.69099 cm.
    PassoDimensionamentoSecao passo;
    EstadoDireto e = Retangulo(5);
    e.RelatorioDesatualizado = true;
    ASSERT_TRUE(passo.Dimensionar(e, FerragemPadrao()));
    EXPECT_EQ(PassoDimensionamentoSecao::TotalBarrasMostrado(e), std::optional<std::int16_t>(4));
    EXPECT_EQ(PassoDimensionamentoSecao::Classificar(e), ClasseTaxa::AteQuatro);
    EXPECT_NEAR(e.TaxaArmadura, e.Resultado.Flexao.AreaAcoTotal / 1000, 1e-12);
    ASSERT_TRUE(PassoDimensionamentoSecao::Adotar(e));
    EXPECT_EQ(e.TotalBarras, 4);
    EXPECT_NEAR(e.DiametroBarra, 0.690988, 1e-6);
    EXPECT_FALSE(e.ErroCortante);

    const QDateTime agora(QDate(2026, 12, 17), QTime(9, 0));
    DadosRelatorio d = PassoDimensionamentoSecao::Relatorio(e, QStringLiteral("Retangular"), agora);
    EXPECT_EQ(d.NomeSecao, "Retangular");
    // The report is Portuguese in the English program too: the list's English name is not its.
    EXPECT_EQ(PassoDimensionamentoSecao::Relatorio(e, QStringLiteral("Rectangular"), agora).NomeSecao, "Retangular");
    EntradasDireto& v = e.v;
    v.TipoSecao = 7;
    EXPECT_EQ(PassoDimensionamentoSecao::Relatorio(e, QStringLiteral("I with haunches and unequal flanges"), agora)
                  .NomeSecao,
              "I com mísulas e mesas desiguais");
    v.TipoSecao = 0;
    EXPECT_EQ(d.Arranjo, 1);
    EXPECT_EQ(d.Agora, agora);
    EXPECT_NEAR(d.AreaSecao, 1000, 1e-9);
    EXPECT_NEAR(d.AreaMinima, 1.5, 1e-9);
    EXPECT_NEAR(d.TaxaMinima, 0.0015, 1e-12);
    EXPECT_EQ(d.TotalBarras, 4);
    EXPECT_NEAR(d.DiametroBarra, 0.690988, 1e-6);
    // The report raises the area to the minimum; the step keeps what the report printed.
    d.AreaAcoTotal = 1.5;
    PassoDimensionamentoSecao::Concluir(e, d);
    EXPECT_EQ(e.AreaAcoTotal, 1.5);
    EXPECT_TRUE(e.RelatorioPronto);
    EXPECT_FALSE(e.RelatorioDesatualizado);
}

TEST(PassoDimensionamento, ClassesDaTaxa) {
    const struct { double taxa; ClasseTaxa classe; double guardada; } casos[] = {
        {0.04, ClasseTaxa::AteQuatro, 0.04},
        {0.05, ClasseTaxa::EntreQuatroESeis, 0.05},
        {0.06, ClasseTaxa::AcimaDeSeis, 0.06},
        {-1, ClasseTaxa::SemSolucao, 0.0},  // no equilibrium keeps no ratio
    };
    for (const auto& c : casos) {
        PassoDimensionamentoSecao passo;
        passo.DefinirMotor(ComTaxa(c.taxa));
        EstadoDireto e = Retangulo(100);
        ASSERT_TRUE(passo.Dimensionar(e, FerragemPadrao()));
        EXPECT_EQ(PassoDimensionamentoSecao::Classificar(e), c.classe) << c.taxa;
        EXPECT_EQ(e.TaxaArmadura, c.guardada) << c.taxa;
    }
}

TEST(PassoDimensionamento, EscoraQueRompeEFalhaDoCirculo) {
    // Vk = 500 kN on 20 x 45: τwd = 1.4·500/900 kN/cm² = 7.8 MPa, above τRd2 = 0.27·0.9·17.86 = 4.3 MPa.
    PassoDimensionamentoSecao passo;
    EstadoDireto e = Retangulo(50);
    e.v.Cortante = 500;
    ASSERT_TRUE(passo.Dimensionar(e, FerragemPadrao()));
    ASSERT_EQ(PassoDimensionamentoSecao::Classificar(e), ClasseTaxa::AteQuatro);
    EXPECT_FALSE(PassoDimensionamentoSecao::Adotar(e));
    EXPECT_TRUE(e.ErroCortante);

    // A failed step leaves no report, and a circle forgets its bar count.
    e.RelatorioPronto = Verdadeiro;
    e.TotalBarras = 8;
    e.v.TipoSecao = 11;
    PassoDimensionamentoSecao::Falhar(e);
    EXPECT_FALSE(e.RelatorioPronto);
    EXPECT_EQ(e.TotalBarras, 0);
}

TEST(PassoDimensionamento, RecusaDoMotorTemChaveNosDoisIdiomas) {
    // The solver refuses a circle of one bar; the form shows the refusal's own key.
    PassoDimensionamentoSecao passo;
    EstadoDireto e = Retangulo(100);
    e.v.TipoSecao = e.TipoSecaoCalculo = 11;
    e.v.Secao = e.SecaoConfirmada = DimensoesSecao{40, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    e.v.Arranjo = 2;
    e.v.TotBarrasC = 1;
    EXPECT_FALSE(passo.Dimensionar(e, FerragemPadrao()));
    EXPECT_EQ(e.Resultado.Recusa, RecusaSecao::CirculoPoucasBarras);
    EXPECT_EQ(e.TotalBarras, 1);  // the typed count was taken over before the solver ran
    EXPECT_EQ(CaixaDaRecusa(e.Resultado.Recusa), "TextoP(0)");
    // The least diameters are refused on the box that holds them: a beam's 4 mm stirrup on the
    // stirrup box, a column's 8 mm bar on the bar list.
    EstadoDireto fino = Retangulo(100);
    fino.v.Estribo = 4;
    EXPECT_FALSE(passo.Dimensionar(fino, FerragemPadrao()));
    EXPECT_EQ(fino.Resultado.Recusa, RecusaSecao::EstriboFino);
    EXPECT_EQ(CaixaDaRecusa(fino.Resultado.Recusa), "Combo(0)");
    fino = Retangulo(100);
    fino.v.TipoPeca = 1, fino.v.Ferro1 = 8;
    EXPECT_FALSE(passo.Dimensionar(fino, FerragemPadrao()));
    EXPECT_EQ(fino.Resultado.Recusa, RecusaSecao::BarraPilarFina);
    EXPECT_EQ(CaixaDaRecusa(fino.Resultado.Recusa), "Lista(1)");
    // And the largest (NBR 6118 18.3.3.2, 18.4.2.1): a 25 mm stirrup on the 20 cm web (bw/10 =
    // 20 mm) on the stirrup box; a column's 32 mm bar in 20 cm (b/8 = 25 mm) on the bar list.
    EstadoDireto grosso = Retangulo(100);
    grosso.v.Estribo = 25;
    EXPECT_FALSE(passo.Dimensionar(grosso, FerragemPadrao()));
    EXPECT_EQ(grosso.Resultado.Recusa, RecusaSecao::EstriboGrosso);
    EXPECT_EQ(CaixaDaRecusa(grosso.Resultado.Recusa), "Combo(0)");
    grosso = Retangulo(100);
    grosso.v.TipoPeca = 1, grosso.v.Ferro1 = 32, grosso.v.Estribo = 8;
    EXPECT_FALSE(passo.Dimensionar(grosso, FerragemPadrao()));
    EXPECT_EQ(grosso.Resultado.Recusa, RecusaSecao::BarraPilarGrossa);
    EXPECT_EQ(CaixaDaRecusa(grosso.Resultado.Recusa), "Lista(1)");

    // Every refusal has a key of its own, with a text in Portuguese and in English.
    const QString raiz = qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + "/resources/";
    std::set<QString> chaves;
    for (int i = int(RecusaSecao::FormaInvalida); i <= int(RecusaSecao::DuctilidadeCamadas); ++i) {
        const auto recusa = RecusaSecao(i);
        const QString chave = ChaveRecusa(recusa);
        SCOPED_TRACE(TextoRecusa(recusa));
        EXPECT_TRUE(chaves.insert(chave).second) << chave.toStdString();
        const QString pt = LerIdioma("Messages", chave, raiz + "Default.lng");
        const QString en = LerIdioma("Messages", chave, raiz + "Language/English.lng");
        EXPECT_FALSE(pt.isEmpty());
        EXPECT_FALSE(en.isEmpty());
        EXPECT_NE(pt, en);
    }
}

TEST(PassoDimensionamento, CaixaDeCamadasVaziaRecusaODimensionamento) {
    // Arrangement 2 designs with the counts the boxes show: a box left empty is refused on
    // that box, before the layer rules and the materials; the other arrangements read none.
    PassoDimensionamentoSecao passo;
    std::optional<FalhaEntrada> falha;
    EstadoDireto e = Retangulo(100);
    e.v.Arranjo = 2;
    e.v.NCamadas = e.Camadas = 4;
    e.v.NPrimeira = e.BarrasPrimeira = 4;
    e.v.NUltima = e.BarrasUltima = 4;
    e.v.NFerros = e.BarrasOutras = 2;
    e.ContagemVazia = {false, false, false, true, false, false};
    e.v.Mat.Fck = 0;
    Tabela t;
    EXPECT_EQ(passo.Verificar(e, t.Fonte(), falha), PassoDimensionamentoSecao::Verificacao::EntradaRecusada);
    ASSERT_TRUE(falha);
    EXPECT_EQ(falha->Texto, "790");
    EXPECT_EQ(falha->Foco, "TextoP(3)");
    EXPECT_EQ(t.leituras, 0);
    e.v.Arranjo = 1;
    EXPECT_EQ(passo.Verificar(e, t.Fonte(), falha), PassoDimensionamentoSecao::Verificacao::EntradaRecusada);
    EXPECT_EQ(falha->Texto, "4812");  // past the boxes, on to the materials
}

TEST(PassoDimensionamento, CirculoSempreComBarrasAoRedor) {
    // A stored circle whose row says arrangement 0 is still designed as a ring of bars: the
    // ring's bar count is checked, the solver lays the ring, and the report names it.
    PassoDimensionamentoSecao passo;
    std::optional<FalhaEntrada> falha;
    EstadoDireto e = Retangulo(40);
    e.v.TipoSecao = e.TipoSecaoCalculo = 11;
    e.v.Secao = e.SecaoConfirmada = DimensoesSecao{40, 20, 0, 0, 0, 0, 0, 0, 0, 0};
    Secao s;
    s.TipoSecaoCalculo = 11;
    s.SecaoConfirmada = e.SecaoConfirmada;
    PropriedadesSecao(s, e.Propriedades);
    e.v.Normal = 700;
    e.v.Arranjo = 0;
    e.v.TotBarrasC = 1;
    Tabela t;
    EXPECT_EQ(passo.Verificar(e, t.Fonte(), falha), PassoDimensionamentoSecao::Verificacao::EntradaRecusada);
    ASSERT_TRUE(falha);
    EXPECT_EQ((falha->Texto + "/" + falha->Titulo + " " + falha->Foco).toStdString(), "4802/042 TextoP(0)");
    e.ContagemVazia[0] = true;
    e.v.TotBarrasC = 12;
    EXPECT_EQ(passo.Verificar(e, t.Fonte(), falha), PassoDimensionamentoSecao::Verificacao::EntradaRecusada);
    EXPECT_EQ(falha->Foco, "TextoP(0)");
    e.ContagemVazia[0] = false;
    EXPECT_EQ(passo.Verificar(e, t.Fonte(), falha), PassoDimensionamentoSecao::Verificacao::Aceita);
    ASSERT_TRUE(passo.Dimensionar(e, FerragemPadrao()));
    EXPECT_EQ(e.Resultado.Barras.TotalBarras, 12);
    EXPECT_EQ(PassoDimensionamentoSecao::TotalBarrasMostrado(e), std::optional<std::int16_t>(12));
    const DadosRelatorio d = PassoDimensionamentoSecao::Relatorio(e, QStringLiteral("Circular ou anelar"), {});
    EXPECT_EQ(d.Arranjo, 2);
}

TEST(PassoDimensionamento, LinhaNeutraNaProfundidadeX) {
    // The rectangle 20 x 50, bars 5 cm from the faces, Mk = 100 kN·m, arrangement 0. By hand:
    // Md = 14000 kN·cm, d = 45 cm, 0.85·fcd = 0.85·2.5/1.4 = 1.5179 kN/cm²;
    // 1.5179·20·0.8x·(45 − 0.4x) = 14000, i.e. 9.714x² − 1092.86x + 14000 = 0, gives
    // x = 14.74 cm; the stress block is 0.8·x = 11.79 cm. The report prints x.
    PassoDimensionamentoSecao passo;
    EstadoDireto e = Retangulo(100);
    e.v.Arranjo = 0;
    ASSERT_TRUE(passo.Dimensionar(e, FerragemPadrao()));
    ASSERT_EQ(PassoDimensionamentoSecao::Classificar(e), ClasseTaxa::AteQuatro);
    ASSERT_TRUE(PassoDimensionamentoSecao::Adotar(e));
    const DadosRelatorio d = PassoDimensionamentoSecao::Relatorio(e, QStringLiteral("Retangular"), {});
    EXPECT_NEAR(ProfundidadeLinhaNeutra(d), 14.74, 0.005);
    EXPECT_NEAR(d.ProfundidadeBloco, 11.79, 0.005);
    EXPECT_EQ(d.AlturaSecao, 50);
}
