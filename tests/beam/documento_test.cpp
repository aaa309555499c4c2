#include "beam/arranjos.h"
#include "beam/cena_viga.h"
#include "beam/documento_viga.h"
#include "beam/validacao_viga.h"

#include <gtest/gtest.h>

namespace trelvanto {
namespace {

// Every input setter that changes a value clears both flags; one that changes nothing
// leaves them.
TEST(DocumentoViga, CadaEntradaQueMudaLimpaOsResultados) {
    const std::vector<std::pair<const char*, std::function<void(DocumentoViga&)>>> entradas = {
        {"vao", [](DocumentoViga& d) { d.DefinirComprimento(450); }},
        {"peso proprio", [](DocumentoViga& d) { d.DefinirCargaViga(2.5); }},
        {"engaste", [](DocumentoViga& d) { d.DefinirEngaste(Lado::Dir, 30); }},
        {"arranjo", [](DocumentoViga& d) { d.DefinirArranjo(Lado::Esq, 7); }},
        {"consolo", [](DocumentoViga& d) { d.DefinirCampoConsolo(Lado::Dir, 3, 12); }},
        {"ponta", [](DocumentoViga& d) { d.DefinirCampoViga(Lado::Esq, 1, 8); }},
        {"folga", [](DocumentoViga& d) { d.DefinirFolga(25); }},
        {"apoio", [](DocumentoViga& d) { d.DefinirApoio(100); }},
        {"simetrico", [](DocumentoViga& d) { d.DefinirConsoleSimetrico(Lado::Esq, false); }},
        {"ligacao", [](DocumentoViga& d) { d.DefinirLigacao(2); }},
        {"carga nova", [](DocumentoViga& d) { d.InserirCarga(carga::GrupoParede, 4); }},
        {"valor", [](DocumentoViga& d) { d.DefinirValorCarga(carga::Laje0, 3); }},
        {"distancia", [](DocumentoViga& d) { d.DefinirDistancia(carga::PontualEsq, 40); }},
        {"nome", [](DocumentoViga& d) { d.DefinirNome(QStringLiteral("V1")); }},
    };
    for (const auto& [nome, entrada] : entradas) {
        DocumentoViga d;
        Flag esforcos = Verdadeiro, dimensionada = Verdadeiro;
        d.LigarResultados(&esforcos, &dimensionada);
        entrada(d);
        EXPECT_EQ(esforcos, Falso) << nome;
        EXPECT_EQ(dimensionada, Falso) << nome;
        esforcos = dimensionada = Verdadeiro;
        entrada(d);  // the same value again: nothing changed
        EXPECT_EQ(esforcos, Verdadeiro) << nome;
        EXPECT_EQ(dimensionada, Verdadeiro) << nome;
    }
}

TEST(DocumentoViga, ExclusoesLimpamOsResultados) {
    DocumentoViga d;
    d.InserirCarga(carga::GrupoLaje, 5);
    Flag esforcos = Verdadeiro, dimensionada = Verdadeiro;
    d.LigarResultados(&esforcos, &dimensionada);
    EXPECT_TRUE(d.ExcluirTipo(carga::Laje0));
    EXPECT_EQ(esforcos, Falso);
    EXPECT_EQ(dimensionada, Falso);
    esforcos = dimensionada = Verdadeiro;
    EXPECT_FALSE(d.ExcluirTipo(carga::Laje0));  // nothing left to delete
    EXPECT_EQ(esforcos, Verdadeiro);
}

TEST(DocumentoViga, LimitesDeCadaTipoDeCarga) {
    DocumentoViga d;
    EXPECT_EQ(d.InserirCarga(carga::GrupoLaje, 1), carga::Laje0);
    EXPECT_EQ(d.InserirCarga(carga::GrupoLaje, 2), carga::Laje1);
    EXPECT_EQ(d.InserirCarga(carga::GrupoLaje, 3), -1);
    EXPECT_EQ(d.InserirCarga(carga::GrupoParede, 4), carga::Parede);
    EXPECT_EQ(d.InserirCarga(carga::GrupoParede, 4), -1);
    EXPECT_EQ(d.InserirCarga(carga::GrupoPontual, 5), carga::PontualEsq);
    EXPECT_EQ(d.InserirCarga(carga::GrupoPontual, 6), carga::PontualDir);
    EXPECT_EQ(d.InserirCarga(carga::GrupoPontual, 7), -1);
    EXPECT_EQ(d.NumeroCargas(), 5);

    // Deleted records stay in place, cleared; a slab added again takes a new record.
    EXPECT_TRUE(d.ExcluirTipo(carga::Laje0));
    EXPECT_EQ(d.NumeroCargas(), 5);
    const Carga& limpa = d.viga().Cargas[1];
    EXPECT_FALSE(limpa.Ativa);
    EXPECT_EQ(limpa.Valor, 0.0);
    EXPECT_EQ(limpa.Tipo, carga::Laje0);
    EXPECT_EQ(d.InserirCarga(carga::GrupoLaje, 9), carga::Laje0);
    EXPECT_EQ(d.NumeroCargas(), 6);
    EXPECT_EQ(d.viga().Cargas[6].Valor, 9.0);
}

TEST(DocumentoViga, BotoesDeExclusaoTiramASegundaAntesDaPrimeira) {
    DocumentoViga d;
    d.InserirCarga(carga::GrupoLaje, 1);
    d.InserirCarga(carga::GrupoLaje, 2);
    d.InserirCarga(carga::GrupoPontual, 3);
    d.InserirCarga(carga::GrupoPontual, 4);
    EXPECT_TRUE(d.ExcluirPorBotao(3));
    EXPECT_TRUE(d.CargaAtiva(carga::Laje0));
    EXPECT_FALSE(d.CargaAtiva(carga::Laje1));
    EXPECT_TRUE(d.ExcluirPorBotao(3));
    EXPECT_FALSE(d.CargaAtiva(carga::Laje0));
    EXPECT_FALSE(d.ExcluirPorBotao(3));
    EXPECT_FALSE(d.ExcluirPorBotao(4));  // no wall
    EXPECT_TRUE(d.ExcluirPorBotao(5));
    EXPECT_TRUE(d.CargaAtiva(carga::PontualEsq));
    EXPECT_FALSE(d.CargaAtiva(carga::PontualDir));
}

// A typed distance or fixity is kept as typed, out of range or not: the check before saving
// refuses it by its box; moving a load onto the support or turning 250 % into 100 % would
// change the design without a word.
TEST(DocumentoViga, DistanciaEEngasteFicamComoDigitados) {
    DocumentoViga d;
    d.DefinirComprimento(450);
    d.InserirCarga(carga::GrupoPontual, 10, 900);  // typed beyond the span
    EXPECT_EQ(d.Distancia(carga::PontualEsq), 900.0);
    EXPECT_EQ(d.viga().Cargas[1].Distancia, 900.0);
    EXPECT_TRUE(CargaForaDoVao(d.viga().Cargas, 450).has_value());
    EXPECT_EQ(d.DefinirDistancia(carga::PontualEsq, 120.5), 120.5);
    d.DefinirComprimento(100);  // a shorter span leaves the load where it was typed
    EXPECT_EQ(d.Distancia(carga::PontualEsq), 120.5);
    EXPECT_EQ(d.DefinirEngaste(Lado::Esq, 250), 250.0);
    EXPECT_EQ(d.viga().EngasteEsq, 250.0);
    EXPECT_TRUE(ForaDaFaixaDoCalculo(d.viga()).has_value());
    EXPECT_EQ(ForaDaFaixaDoCalculo(d.viga())->Foco, QStringLiteral("EngasteTexto(0)"));
    EXPECT_EQ(d.DefinirEngaste(Lado::Dir, 35), 35.0);
    EXPECT_EQ(d.viga().EngasteDir, 35.0);
}

TEST(DocumentoViga, ArranjoDaFiguraDaPontaDaViga) {
    DocumentoViga d;
    d.DefinirArranjo(Lado::Esq, 10);
    EXPECT_EQ(d.viga().ConsoleEsq, 10);
    EXPECT_EQ(d.viga().ApoioEsq, 1);
    d.DefinirArranjo(Lado::Dir, 5);
    EXPECT_EQ(d.viga().ConsoleDir, 5);
    EXPECT_EQ(d.viga().ApoioDir, 2);
    d.DefinirFolga(25);
    EXPECT_EQ(d.FolgaCm(), 2.5);
}

// A simply supported 450 cm span under 10 kN/m: reactions wL/2 = 22.5 kN each.
TEST(DocumentoViga, EsforcosDoVaoBiapoiado) {
    DocumentoViga d;
    d.DefinirComprimento(450);
    d.InserirCarga(carga::GrupoLaje, 10);
    ASSERT_TRUE(d.CalcularEsforcos());
    EXPECT_EQ(d.EsforcosCalculados(), Verdadeiro);
    EXPECT_NEAR(d.Esforcos().ReacaoEsq, 22.5, 1e-9);
    EXPECT_NEAR(d.Esforcos().ReacaoDir, 22.5, 1e-9);
    EXPECT_NEAR(d.Esforcos().MomentoMaximo, 10 * 4.5 * 4.5 / 8, 1e-9);
    d.DefinirValorCarga(carga::Laje0, 12);
    EXPECT_EQ(d.EsforcosCalculados(), Falso);
}

// The arrangement table as the user sees it, one row per arrangement: corbel cell, corbel
// b c h e shown, beam-end figure, beam-end c and h shown, offsets left and right.
TEST(Arranjos, TabelaDasOnzeExtremidades) {
    struct Linha { int cel; const char* bche; int fig; bool ch; int esq, dir; };
    const Linha t[11] = {
        {0, "1110", 0, true, 30, 24},  {1, "1111", 0, true, 30, 24},  {0, "1110", 1, false, 30, 24},
        {1, "1111", 1, false, 30, 24}, {0, "1110", 2, true, 30, 24},  {1, "1111", 2, true, 30, 24},
        {2, "0110", 1, false, 14, 40}, {3, "0111", 1, false, 14, 40}, {2, "0110", 0, true, 14, 40},
        {3, "0111", 0, true, 14, 40},  {4, "0000", 1, false, 14, 40},
    };
    for (int a = 0; a < 11; ++a) {
        EXPECT_EQ(arranjo::CelulaConsolo(a), t[a].cel) << a;
        for (int c = 0; c < 4; ++c) EXPECT_EQ(arranjo::CampoConsoloVisivel(a, c), t[a].bche[c] == '1') << a << c;
        EXPECT_TRUE(arranjo::CampoConsoloVisivel(a, 4));
        EXPECT_TRUE(arranjo::CampoConsoloVisivel(a, 5));
        EXPECT_EQ(arranjo::FiguraViga(a), t[a].fig) << a;
        EXPECT_EQ(arranjo::CampoVigaVisivel(a, 1), t[a].ch) << a;
        EXPECT_EQ(arranjo::CampoVigaVisivel(a, 2), t[a].ch) << a;
        EXPECT_TRUE(arranjo::CampoVigaVisivel(a, 0));
        EXPECT_TRUE(arranjo::CampoVigaVisivel(a, 3));
        EXPECT_EQ(arranjo::DeslocamentoEsqPixels(a), t[a].esq) << a;
        EXPECT_EQ(arranjo::DeslocamentoDirPixels(a), t[a].dir) << a;
    }
    EXPECT_EQ(arranjo::DeslocamentoDirPixels(12), 24);  // a damaged record
    EXPECT_EQ(arranjo::Proximo(10), 0);
    EXPECT_EQ(arranjo::Rodar(10, 1), 0);
    EXPECT_EQ(arranjo::Rodar(0, -1), 10);
    // Slab cells: corbel/column 1, corbel/corbel 2, column/column 0, column/corbel 3.
    EXPECT_EQ(arranjo::CelulaLaje(3, 8), 1);
    EXPECT_EQ(arranjo::CelulaLaje(0, 0), 2);
    EXPECT_EQ(arranjo::CelulaLaje(6, 10), 0);
    EXPECT_EQ(arranjo::CelulaLaje(7, 2), 3);
}

// 15 twips per pixel: the beam's ends at 2220 + 30·15 = 2670 and 7620 + 24·15 = 7980, so a
// 450 cm span is drawn at 5310 / 450 = 11.8 twips per cm.
TEST(CenaViga, PontasEEscalaDoVao) {
    DocumentoViga d;
    CenaViga c(15.0);
    EXPECT_EQ(c.XVigaEsq, 2670.0);
    EXPECT_EQ(c.XVigaDir, 7980.0);
    c.MudarElementos(d);
    EXPECT_EQ(c.EscalaVao, 0.0);  // no span yet
    d.DefinirComprimento(450);
    c.MudarElementos(d);
    EXPECT_DOUBLE_EQ(c.EscalaVao, 5310.0 / 450.0);
    EXPECT_EQ(c.CelulaLaje, 2);
    d.DefinirArranjo(Lado::Esq, 7);
    d.DefinirArranjo(Lado::Dir, 2);
    c.MudarElementos(d);
    EXPECT_EQ(c.XVigaEsq, 2220.0 + 14 * 15);
    EXPECT_EQ(c.XVigaDir, 7620.0 + 24 * 15);
    EXPECT_EQ(c.CelulaLaje, 3);
    // An emptied span keeps the last scale.
    const double escala = c.EscalaVao;
    d.DefinirComprimento(0);
    d.DefinirArranjo(Lado::Dir, 9);
    c.MudarElementos(d);
    EXPECT_EQ(c.EscalaVao, escala);
    EXPECT_EQ(c.CelulaLaje, 0);
}

TEST(CenaViga, PilhaDasFigurasELinhas) {
    DocumentoViga d;
    CenaViga c(15.0);
    d.InserirCarga(carga::GrupoLaje, 1);
    d.InserirCarga(carga::GrupoParede, 2);
    c.ArranjoCargas(d);
    EXPECT_EQ(c.TopoLaje[0], 4580.0);
    EXPECT_EQ(c.TopoParede, 1865.0);
    ASSERT_EQ(c.Linhas.size(), 2u);
    EXPECT_EQ(c.Linhas[0].Topo, 5450.0);
    EXPECT_EQ(c.Linhas[0].TabValor, 2);
    EXPECT_EQ(c.Linhas[1].Topo, 5850.0);
    EXPECT_EQ(c.Linhas[1].TabValor, 3);

    // Slab 0 and slab 1, slab 0 deleted and added again: it stacks above slab 1.
    DocumentoViga e;
    e.InserirCarga(carga::GrupoLaje, 1);
    e.InserirCarga(carga::GrupoLaje, 2);
    e.ExcluirTipo(carga::Laje0);
    e.InserirCarga(carga::GrupoLaje, 3);
    e.InserirCarga(carga::GrupoPontual, 4, 100);
    c.ArranjoCargas(e);
    EXPECT_EQ(c.TopoLaje[1], 4580.0);
    EXPECT_EQ(c.TopoLaje[0], 4430.0);
    ASSERT_EQ(c.Linhas.size(), 3u);
    EXPECT_EQ(c.Linhas[0].Tipo, carga::Laje1);
    EXPECT_EQ(c.Linhas[1].Tipo, carga::Laje0);
    EXPECT_EQ(c.Linhas[2].Tipo, carga::PontualEsq);
    EXPECT_EQ(c.Linhas[2].TabValor, 4);
    EXPECT_EQ(c.Linhas[2].TabDistancia, 5);
    EXPECT_TRUE(c.SetaVisivel[0]);
    EXPECT_FALSE(c.SetaVisivel[1]);
}

// A quarter of the 5310-twip picture is 1327.5 twips = 112.5 cm at 11.8 twips per cm.
TEST(CenaViga, PontosDoQuartoDoVao) {
    DocumentoViga d;
    d.DefinirComprimento(450);
    CenaViga c(15.0);
    c.MudarElementos(d);
    EXPECT_EQ(c.DistanciaDaSeta(carga::PontualEsq, c.XSetaNova(carga::PontualEsq), 450), 225.0);
    EXPECT_EQ(c.DistanciaDaSeta(carga::PontualDir, c.XSetaNova(carga::PontualDir), 450), 112.5);
    const double esperado[9] = {112.5, 225.0, 337.5, 450.0, 337.5, 225.0, 112.5, 0.0, 112.5};
    for (double e : esperado) EXPECT_EQ(c.DistanciaDaSeta(carga::PontualEsq, c.PassoDuploClique(0), 450), e);
    // Arrow 1 measures from the right end.
    EXPECT_EQ(c.DistanciaDaSeta(carga::PontualDir, c.PassoDuploClique(1), 450), 112.5);
    EXPECT_EQ(UmaCasa(112.44999), 112.4);
    EXPECT_EQ(UmaCasa(112.45), 112.5);
}

}  // namespace
}  // namespace trelvanto
