// The beam reinforcement sheet read back as entities, on the beam of a new database's defaults
// row (15 × 40 section, cover 2.5, Ferro1 10, Ferro2 12.5, Porta 6.3, stirrups 5, both ends
// recessed 20 × 20 under a 20 nib) with a span of 400 and hand-written scratch files:
//   stations every 10 cm, stirrup spacing 10 up to 50 cm and from 350 cm, 20 between;
//   runs: 2x10 continuous bottom, 1x12.5 extra bottom from 100 to 300 (layer 2),
//         2x6.3 continuous top from 2.5 to 397.5.
// Every expected figure below is worked out by hand in the comments.
#include "desenho_teste.h"
#include "drawings/folha_viga.h"
#include "platform/cad/dwg.h"
#include "platform/cad/dxf.h"
#include "platform/cad/entidades.h"
#include "platform/cad/qt/cad_qt.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <set>

namespace trelvanto::teste {
namespace {

constexpr double Pi = 3.14159265358979323846;

Viga VigaPadrao(double L) {
    Viga v;
    v.Comprimento = L;
    v.TipoSecao = 0;
    v.SecaoConfirmada.b1 = 15;
    v.SecaoConfirmada.h1 = 40;
    v.Materiais.Cobrimento = 2.5;
    v.Bitolas.Ferro1 = 10, v.Bitolas.Ferro2 = 12.5, v.Bitolas.Porta = 6.3, v.Bitolas.Estribo = 5;
    v.ApoioEsq = v.ApoioDir = 0;
    v.AEb = v.ADb = 15;
    v.AEc = v.AEh = v.AEa = 20;
    v.ADc = v.ADh = v.ADa = 20;
    v.Cargas.push_back(Carga{});
    v.Cargas.push_back(Carga{2, true, 6, 0});
    v.CargaViga = 15 * 40 * 0.0025;
    return v;
}

std::vector<RegTabela> Estacoes(double L, const std::function<double(double)>& espacamento, double passo = 10) {
    std::vector<RegTabela> r;
    for (double x = 0; x <= L + 1e-9; x += passo) {
        RegTabela t;
        t.Posicao = x / 100;
        t.Largura = 15, t.Altura = 40, t.AreaConcreto = 600;
        t.EspacamentoEstribos = espacamento(x);
        r.push_back(t);
    }
    return r;
}

RegArmadura Percurso(std::int16_t face, double bitola, std::int16_t qde, std::int16_t camada, double ini, double fim) {
    RegArmadura a;
    a.Face = face, a.Bitola = bitola, a.Quantidade = qde, a.Camada = camada, a.Inicio = ini, a.Fim = fim;
    return a;
}

class FolhaVigaTeste : public DesenhoTeste {
public:
    void SetUp() override {
        DesenhoTeste::SetUp();
        ASSERT_TRUE(pasta.isValid());
        e.viga = VigaPadrao(400);
        e.pastaDados = pasta.path().toStdString();
        e.ferragem = FerragemPadrao();
        e.bitolas = e.viga.Bitolas;
        LerAreasBitolas(e.ferragem, e.bitolas);
        Secao s;
        s.TipoSecaoCalculo = 0;
        s.SecaoConfirmada = e.viga.SecaoConfirmada;
        PropriedadesSecao(s, e.propriedades);
        e.esforcos = CalculoEsforcos(e.viga);
        e.NomeCliente = QStringLiteral("Construtora Exemplo");
        e.NomePeca = QStringLiteral("V1");
        e.QuantidadePeca = 2;
        e.local = QLocale::c();
        e.texto = [](int chave) { return QStringLiteral("M%1").arg(chave); };
        estacoes = Estacoes(400, [](double x) { return x <= 50 || x >= 350 ? 10.0 : 20.0; });
        runs = {Percurso(1, 10, 2, 1, 0, 400), Percurso(1, 12.5, 1, 2, 100, 300), Percurso(2, 6.3, 2, 1, 2.5, 397.5)};
    }
    void Gravar() {
        ASSERT_EQ(GravaTabela(e.pastaDados / NomeArquivoTabela, estacoes), ErroArquivoDad::Nenhum);
        ASSERT_EQ(GravaArmadura(e.pastaDados / NomeArquivoArmadura, runs), ErroArquivoDad::Nenhum);
    }
    FolhaViga Desenhar() {
        Gravar();
        return DesenharFolhaViga(estado, dwg, 0, e);
    }
    std::vector<cad::Ponto> Vertices(CadHandle h) const {
        std::vector<cad::Ponto> v;
        for (int i = 0; i < CadPlineGetNumVers(h); ++i) {
            double x, y, z;
            CadPlineGetVer(h, i, x, y, z);
            v.push_back({x, y});
        }
        return v;
    }

    QTemporaryDir pasta;
    EstadoDesenho estado;
    EntradaFolhaViga e;
    std::vector<RegTabela> estacoes;
    std::vector<RegArmadura> runs;
};

// Length of a polyline with every interior corner rounded by radius r, by hand:
// each corner of turning angle θ saves 2·r·tan(θ/2) − r·θ of the straight length.
double ComprimentoArredondado(const std::vector<cad::Ponto>& v, double r) {
    double s = 0;
    for (size_t i = 0; i + 1 < v.size(); ++i) s += std::hypot(v[i + 1].x - v[i].x, v[i + 1].y - v[i].y);
    for (size_t i = 1; i + 1 < v.size(); ++i) {
        const double ax = v[i].x - v[i - 1].x, ay = v[i].y - v[i - 1].y;
        const double bx = v[i + 1].x - v[i].x, by = v[i + 1].y - v[i].y;
        const double th = std::acos((ax * bx + ay * by) / std::hypot(ax, ay) / std::hypot(bx, by));
        s -= 2 * r * std::tan(th / 2) - r * th;
    }
    return s;
}

TEST_F(FolhaVigaTeste, MainBarOutlineAndWriteBack) {
    const FolhaViga f = Desenhar();
    ASSERT_EQ(f.Recusa, RecusaFolha::Nenhuma) << f.Mensagem.toStdString();
    EXPECT_EQ(estado.ModoDesenho, 2);
    EXPECT_EQ(f.ConfigContorno, 4);
    // e = 2.5 + 10/20 = 3; H = 20 + 20 = 40; legs at 20 + 3 and 400 − 20 − 3.
    EXPECT_DOUBLE_EQ(f.EixoInferior, 3);
    EXPECT_DOUBLE_EQ(f.InicioFerro, 23);
    EXPECT_DOUBLE_EQ(f.FimFerro, 377);
    EsperarPontos(Vertices(f.BarraPrincipal), {{38, 37}, {23, 37}, {23, 3}, {377, 3}, {377, 37}, {362, 37}});
    // Its hooks bend on the mandrel of NBR 6118 table 9.1 (CA-50, φ10: 5φ): the axis at
    // 2.5φ + φ/2 = 3.0.
    EXPECT_DOUBLE_EQ(CadPlineGetRadius(f.BarraPrincipal), 3.0);
    EXPECT_DOUBLE_EQ(CadPlineGetWidth(f.BarraPrincipal), 1.0);
    EXPECT_EQ(CadEntityGetColor(f.BarraPrincipal), 5);
    EXPECT_EQ(CadEntityGetUserData(f.BarraPrincipal), 1);
    // 15 + 34 + 354 + 34 + 15 = 452 less four quarter-circle corners of r = 3:
    // 452 − 4·(6 − 3·π/2) = 446.8496.
    const double esperado = 452 - 4 * (6 - 3 * Pi / 2);
    EXPECT_NEAR(esperado, 446.85, 0.005);
    // Outline: 400 × 40 less two 20 × 20 recesses = 15200 cm², × 15 = 0.228 m³.
    EsperarPontos(Vertices(f.ContornoElemento),
                  {{380, 0}, {380, 20}, {400, 20}, {400, 40}, {0, 40}, {0, 20}, {20, 20}, {20, 0}});
    EXPECT_NEAR(f.VolumeConcreto, 0.228, 1e-12);
    ASSERT_NE(TextoExato("Volume de concreto por viga - 0.228 m³"), nullptr);

    // The copy below the element: yB + dB = −1.5·40 − 17 = −77 lower, same width, code 1.
    std::vector<RegArmadura> lidos;
    ASSERT_EQ(LeArmadura(e.pastaDados / NomeArquivoArmadura, lidos), ErroArquivoDad::Nenhum);
    ASSERT_EQ(lidos.size(), 3u);
    const CadHandle copia = lidos[0].Entidade;
    ASSERT_NE(copia, 0);
    EXPECT_NE(copia, f.BarraPrincipal);
    EsperarPontos(Vertices(copia), {{38, -40}, {23, -40}, {23, -74}, {377, -74}, {377, -40}, {362, -40}});
    EXPECT_EQ(CadEntityGetUserData(copia), 1);
    EXPECT_DOUBLE_EQ(CadPlineGetWidth(copia), 1.0);
    EXPECT_NEAR(lidos[0].Comprimento, esperado, 1e-9);
    ASSERT_NE(TextoExato("2x10 - 446.8"), nullptr);
    // Label of the first bottom layer: left end + 3, lowest y + 3.
    EXPECT_NEAR(TextoExato("2x10 - 446.8")->insercao.x, 26, 1e-9);
    EXPECT_NEAR(TextoExato("2x10 - 446.8")->insercao.y, -71, 1e-9);

    // The extra bottom run inside the straight part: layer 2 at −60 − 2·17 = −94, no hook,
    // 200 long, 12.5 (code 2, colour 1); its layer starts 100 from the left end.
    EXPECT_EQ(lidos[1].Inicio, 100);  // the file keeps the laid-out run
    EsperarPontos(Vertices(lidos[1].Entidade), {{100, -94}, {300, -94}});
    EXPECT_EQ(CadEntityGetUserData(lidos[1].Entidade), 2);
    EXPECT_EQ(CadEntityGetColor(lidos[1].Entidade), 1);
    EXPECT_DOUBLE_EQ(lidos[1].Comprimento, 200);
    ASSERT_NE(TextoExato("1x12.5 - 200"), nullptr);
    ASSERT_NE(TextoExato("100"), nullptr);

    // The continuous top run at 1.1·40 + 17 = 61, 395 long, code 3, and its copy inside the
    // element at 40 − (2.5 + 6.3/20) = 37.185.
    EsperarPontos(Vertices(lidos[2].Entidade), {{2.5, 61}, {397.5, 61}});
    EXPECT_EQ(CadEntityGetUserData(lidos[2].Entidade), 3);
    EXPECT_DOUBLE_EQ(lidos[2].Comprimento, 395);
    ASSERT_NE(TextoExato("2x6.3 - 395"), nullptr);
    int dentro = 0;
    for (const cad::Polilinha* p : Todas<cad::Polilinha>())
        if (p->vertices.size() == 2 && std::fabs(p->vertices[0].y - 37.185) < 1e-9 && p->dadosUsuario == 3) ++dentro;
    EXPECT_EQ(dentro, 1);
}

TEST_F(FolhaVigaTeste, StirrupZonesAndSteelTable) {
    const FolhaViga f = Desenhar();
    ASSERT_EQ(f.Recusa, RecusaFolha::Nenhuma);
    // Boundaries midway between stations 50|60 and 340|350; ends at the recess faces 20, 380.
    ASSERT_EQ(f.Faixas.size(), 3u);
    const double inicio[] = {20, 55, 345}, fim[] = {55, 345, 380}, esp[] = {10, 20, 10};
    const int qde[] = {4, 15, 4};  // 35/10 = 3.5 -> 4; 290/20 = 14.5 -> 15
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(f.Faixas[i].Inicio, inicio[i]);
        EXPECT_DOUBLE_EQ(f.Faixas[i].Fim, fim[i]);
        EXPECT_DOUBLE_EQ(f.Faixas[i].Espacamento, esp[i]);
        EXPECT_EQ(f.Faixas[i].Quantidade, qde[i]);
    }
    std::multiset<std::string> textos;
    for (const auto& t : Textos()) textos.insert(t);
    EXPECT_EQ(textos.count("4x5c/10"), 2u);
    EXPECT_EQ(textos.count("15x5c/20"), 1u);
    EXPECT_EQ(textos.count("290"), 1u);
    EXPECT_EQ(textos.count("23x5"), 1u);

    // One stirrup: c = 2.5 − 0.25 = 2.25, a 10.5 × 35.5 loop with two 5 cm hooks, bent on the
    // mandrel of table 9.2 (3φ up to 10 mm): the axis at 1.5φ + φ/2 = 1.0 (0.75 before: 100.3).
    const double x1 = 0, x2 = 10.5, y1 = 0, y2 = 35.5;
    const double ls = ComprimentoArredondado(
        {{x1 + 5, y2 - 0.5}, {x1, y2}, {x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1 + 0.5, y2 - 5}}, 1.0);
    EXPECT_NEAR(f.ComprimentoEstribo, ls, 1e-9);
    EXPECT_NEAR(ls, 99.683, 0.001);
    EXPECT_EQ(f.TotalEstribos, 23);
    ASSERT_NE(TextoExato("99.7 cm"), nullptr);

    // Table rows, every bar at its length as written (one decimal): 5 → 23·99.7 cm = 22.931 m
    // × 0.16 = 3.669 kg; 6.3 → 2·395 = 7.9 m × 0.25; 10 → 2·446.8 = 8.936 m × 0.63 = 5.630 kg;
    // 12.5 → 2.0 m × 1.0. The total is the sum of the rows as printed, 3.7 + 2.0 + 5.6 + 2.0 =
    // 13.3 kg.
    ASSERT_EQ(f.Consumo.size(), 4u);
    const double bitola[] = {5, 6.3, 10, 12.5};
    const double metros[] = {23 * 99.7 / 100, 7.9, 2 * 446.8 / 100, 2.0};
    const double kgm[] = {0.16, 0.25, 0.63, 1.0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.Consumo[i].Bitola, bitola[i]);
        EXPECT_NEAR(f.Consumo[i].Comprimento, metros[i], 1e-5);
        EXPECT_NEAR(f.Consumo[i].Peso, metros[i] * kgm[i], 1e-5);
    }
    EXPECT_NEAR(f.PesoTotal, 13.3, 1e-9);
    for (const char* s : {"Consumo de Aço Longitudinal", "Bitola", "Compr.(m)", "Peso (kg)", "Peso total de aço",
                          "5", "22.9", "3.7", "6.3", "7.9", "2.0", "10", "8.9", "5.6", "12.5", "13.3"})
        EXPECT_NE(TextoExato(s), nullptr) << s;
    // The table hangs under the drawing with its right edge at 2·15 + 400 = 430.
    const cad::Texto* titulo = TextoExato("Consumo de Aço Longitudinal");
    EXPECT_DOUBLE_EQ(titulo->insercao.x, 370);
    const cad::Texto* peso = TextoExato("13.3");
    ASSERT_NE(peso, nullptr);
    EXPECT_DOUBLE_EQ(peso->insercao.x, 420);
    EXPECT_DOUBLE_EQ(peso->insercao.y, titulo->insercao.y + 4 - 8 * 6.5);  // R = 4 + 3 rows
    // Name box: 2 x V1 and the client, centred at X0 − 190.
    EXPECT_DOUBLE_EQ(TextoExato("2 x V1")->insercao.x, 240);
    EXPECT_NE(TextoExato("Construtora Exemplo"), nullptr);
}

TEST_F(FolhaVigaTeste, LegendIsThisBeamsVerdict) {
    // Corbels designed without a warning (the fixture's bar areas lack the tie's, and a corbel
    // not designed is listed in front of the verdict).
    e.consolo = [](bool) { return ResultadoConsolo{}; };
    const FolhaViga f = Desenhar();
    ASSERT_EQ(f.Servico.Veredito, VereditoServico::Verificado);
    EXPECT_NE(TextoExato("M204"), nullptr);
    // The deflection row reads the check's own key (200/202), followed by its limit in brackets:
    // span/250.
    const std::string flecha = "M" + std::to_string(f.Servico.ChaveFlecha) + " (1.6 cm)";
    EXPECT_NE(TextoExato(flecha), nullptr) << flecha;
    EXPECT_NE(TextoExato("M" + std::to_string(f.Servico.ChaveFissuras) + " (0.30 mm)"), nullptr);
}

// The deflection verdict starts with the corbel designs' warnings, one a line, each tagged with
// its end; its row grows by a row for each (span 400: rows 8 high), and the legend with it.
TEST_F(FolhaVigaTeste, DeflectionVerdictStartsWithTheCorbelWarnings) {
    e.consolo = [](bool esquerda) {
        ResultadoConsolo r;
        r.Avisos = esquerda ? std::vector<AvisoConsolo>{{154, 156, true}} : std::vector<AvisoConsolo>{{152, 150, true}};
        return r;
    };
    const FolhaViga f = Desenhar();
    ASSERT_EQ(f.Servico.Veredito, VereditoServico::Verificado);
    EXPECT_EQ(f.TextoAvisos.toStdString(), "M932: M154\r\nM934: M152");
    const std::string veredito = "M932: M154\r\nM934: M152\r\nM" + std::to_string(f.Servico.ChaveFlecha) + " (1.6 cm)";
    const cad::Texto* linha = TextoExato(veredito);
    const cad::Texto* titulo = TextoExato("M204");
    ASSERT_NE(linha, nullptr);
    ASSERT_NE(titulo, nullptr);
    // Title at y0 − 4; the verdict's three lines centred on a row three rows high under the
    // fifth: y0 − 5·8 − 3·8/2 = y0 − 52.
    EXPECT_DOUBLE_EQ(linha->insercao.y, titulo->insercao.y - 48);
    bool quadro = false;
    for (const cad::Retangulo* r : Todas<cad::Retangulo>())
        quadro = quadro || (std::fabs(r->altura - 64) < 1e-9 && std::fabs(r->centro.y - (titulo->insercao.y + 4 - 32)) < 1e-9);
    EXPECT_TRUE(quadro) << "the legend is (6 + 2) rows of 8 high";

    // Without a warning the verdict stands alone in a row of its own.
    e.consolo = [](bool) { return ResultadoConsolo{}; };
    const FolhaViga g = Desenhar();
    EXPECT_TRUE(g.TextoAvisos.isEmpty());
    EXPECT_NE(TextoExato("M" + std::to_string(g.Servico.ChaveFlecha) + " (1.6 cm)"), nullptr);

    // A corbel the design refused is no longer left out: said as the corbels sheet says it,
    // with why. A column alone (arrangement 10) has no corbel to design.
    e.consolo = [](bool esquerda) {
        ResultadoConsolo r;
        if (!esquerda) r.Veredito = VereditoConsolo::AlturaUtilNula;
        return r;
    };
    ASSERT_LE(e.viga.ConsoleDir, 9);
    EXPECT_EQ(Desenhar().TextoAvisos.toStdString(), "M934: M936 (altura útil nula)");
    // A bar that does not bend within the width is named, as on the corbels sheet (the
    // construction bar here, not the stitching the verdict alone named), with the smaller bars
    // that would bend.
    e.consolo = [](bool esquerda) {
        ResultadoConsolo r;
        if (!esquerda) r.Veredito = VereditoConsolo::DobraNaoCabe, r.PapelAusente = 10, r.BitolasQueDobram = {5, 6.3};
        return r;
    };
    EXPECT_EQ(Desenhar().TextoAvisos, QStringLiteral("M934: M936 (") + TextoMensagem(4732) + QStringLiteral("; ") +
                                          SubstituirValores(TextoMensagem(4733), QStringLiteral("5, 6.3")) +
                                          QLatin1Char(')'));
    e.viga.ConsoleDir = 10;
    EXPECT_TRUE(Desenhar().TextoAvisos.isEmpty());
}

TEST_F(FolhaVigaTeste, DrawingTwiceWritesTheSameLengths) {
    const FolhaViga a = Desenhar();
    std::vector<RegArmadura> primeiro;
    LeArmadura(e.pastaDados / NomeArquivoArmadura, primeiro);
    const FolhaViga b = DesenharFolhaViga(estado, dwg, 0, e);
    std::vector<RegArmadura> segundo;
    LeArmadura(e.pastaDados / NomeArquivoArmadura, segundo);
    ASSERT_EQ(primeiro.size(), segundo.size());
    for (size_t i = 0; i < primeiro.size(); ++i) {
        EXPECT_EQ(primeiro[i].Comprimento, segundo[i].Comprimento);
        EXPECT_NE(primeiro[i].Entidade, segundo[i].Entidade);
    }
    EXPECT_NEAR(a.PesoTotal, b.PesoTotal, 1e-12);
}

// Hooks of 8φ (NBR 6118 9.4.2.3) once that passes 15 cm: φ20 main bars get 16 cm, a φ25 extra
// run 20 cm. e = 2.5 + 20/20 = 3.5, legs at 20 + 3.5 = 23.5 and 400 − 23.5 = 376.5, the bends
// on table 9.1's mandrel for φ20 (8φ): r = 4φ + φ/2 = 9 at the axis:
// the main bar 16 + 33 + 353 + 33 + 16 less four rounded corners; the extra run clipped to
// 23.5..376.5 is 20 + 353 + 20 = 393 between its vertices, its two hooks bent on φ25's mandrel
// (8φ: 4φ + φ/2 = 11.25 at the axis), each 11.25·(2 − π/2) = 4.8285 shorter: 383.343, and the
// steel table counts those lengths (383.3 → 3.833 m).
TEST_F(FolhaVigaTeste, GanchosDeOitoDiametros) {
    e.viga.Bitolas.Ferro1 = 20, e.viga.Bitolas.Ferro2 = 25;
    e.bitolas = e.viga.Bitolas;
    LerAreasBitolas(e.ferragem, e.bitolas);
    runs = {Percurso(1, 20, 2, 1, 0, 400), Percurso(1, 25, 1, 2, 10, 390), Percurso(2, 6.3, 2, 1, 2.5, 397.5)};
    const FolhaViga f = Desenhar();
    ASSERT_EQ(f.Recusa, RecusaFolha::Nenhuma) << f.Mensagem.toStdString();
    const std::vector<cad::Ponto> principal = {{39.5, 36.5}, {23.5, 36.5}, {23.5, 3.5},
                                               {376.5, 3.5}, {376.5, 36.5}, {360.5, 36.5}};
    std::vector<Xy> xy;
    for (const auto& p : principal) xy.push_back({p.x, p.y});
    EsperarPontos(Vertices(f.BarraPrincipal), xy);
    const double lPrincipal = ComprimentoArredondado(principal, 9);
    EXPECT_NEAR(lPrincipal, 451 - 4 * (18 - 9 * Pi / 2), 1e-9);
    EsperarPontos(Vertices(f.Armaduras[1].Entidade), {{23.5, -74}, {23.5, -94}, {376.5, -94}, {376.5, -74}});
    EXPECT_NEAR(f.Armaduras[1].Comprimento, 393 - 2 * 11.25 * (2 - Pi / 2), 1e-9);
    EXPECT_NEAR(f.Armaduras[1].Comprimento, 383.343, 1e-3);
    EXPECT_NE(TextoExato("16"), nullptr);
    EXPECT_NE(TextoExato("20"), nullptr);
    double m20 = 0, m25 = 0;
    for (const LinhaConsumo& l : f.Consumo) {
        if (l.Bitola == 20) m20 = l.Comprimento;
        if (l.Bitola == 25) m25 = l.Comprimento;
    }
    EXPECT_NEAR(m20, 2 * Arredonda(lPrincipal, 1) / 100, 1e-9);
    EXPECT_NEAR(m25, 3.833, 1e-9);
}

TEST_F(FolhaVigaTeste, HookedExtraRunsAndSecondDiameterMissing) {
    // A run from 10 to 500 on a span of 500 is clipped to 23..477 with a 15 cm hook at each
    // end, bent on its mandrel (φ10 CA-50, table 9.1 5φ: 2.5 + 0.5 = 3 at the axis, each bend
    // 3·(2 − π/2) = 1.2876 shorter): 15 + 454 + 15 − 2.5752 = 481.42; without Ferro2 it is drawn
    // in Ferro1 and still carries code 2. Two runs in one layer get the gap between them.
    e.viga = VigaPadrao(500);
    e.bitolas.Ferro2 = 0;
    e.esforcos = CalculoEsforcos(e.viga);
    estacoes = Estacoes(500, [](double) { return 15.0; });
    runs = {Percurso(1, 10, 2, 1, 0, 500), Percurso(1, 10, 1, 2, 10, 500), Percurso(1, 10, 1, 3, 300, 450),
            Percurso(1, 10, 1, 3, 100, 250), Percurso(2, 6.3, 2, 1, 2.5, 497.5), Percurso(2, 10, 1, 2, 400, 497)};
    const FolhaViga f = Desenhar();
    ASSERT_EQ(f.Recusa, RecusaFolha::Nenhuma);
    const CadHandle gancho = f.Armaduras[1].Entidade;
    EsperarPontos(Vertices(gancho), {{23, -79}, {23, -94}, {477, -94}, {477, -79}});
    EXPECT_EQ(CadEntityGetUserData(gancho), 2);
    EXPECT_DOUBLE_EQ(CadPlineGetWidth(gancho), 1.0);
    EXPECT_EQ(CadPlineGetRadius(gancho), 3);
    EXPECT_NEAR(f.Armaduras[1].Comprimento, 15 + 454 + 15 - 2 * 3 * (2 - Pi / 2), 1e-9);
    EXPECT_NE(TextoExato("454"), nullptr);
    EXPECT_NE(TextoExato("1x10 - 481.4"), nullptr);
    // Gap between the two runs of layer 3: from 250 to 300.
    EXPECT_NE(TextoExato("50"), nullptr);
    // The top extra run ending at L − EixoInferior (within 1e-6) is shifted left by the top
    // axis and carries code 1 without Ferro2.
    const CadHandle topo = f.Armaduras[5].Entidade;
    const double es = 2.5 + 6.3 / 20;
    EsperarPontos(Vertices(topo), {{400 - es, 78}, {497 - es, 78}});  // layer 2: 44 + 2·17
    EXPECT_EQ(CadEntityGetUserData(topo), 1);
    // One level of spacing: one zone between the recess faces, 460/15 = 30.67 -> 31 stirrups.
    ASSERT_EQ(f.Faixas.size(), 1u);
    EXPECT_EQ(f.Faixas[0].Quantidade, 31);
}

TEST_F(FolhaVigaTeste, DamagedFilesDrawNothing) {
    struct Caso {
        const char* nome;
        std::function<void(FolhaVigaTeste&)> estragar;
        RecusaFolha recusa;
    };
    const std::vector<Caso> casos = {
        {"no station file", [](FolhaVigaTeste& t) { std::filesystem::remove(t.e.pastaDados / NomeArquivoTabela); },
         RecusaFolha::TabelaAusente},
        {"no run file", [](FolhaVigaTeste& t) { std::filesystem::remove(t.e.pastaDados / NomeArquivoArmadura); },
         RecusaFolha::ArmaduraAusente},
        {"station file cut short",
         [](FolhaVigaTeste& t) { std::filesystem::resize_file(t.e.pastaDados / NomeArquivoTabela, 104 * 41 - 8); },
         RecusaFolha::TabelaInvalida},
        {"empty station file",
         [](FolhaVigaTeste& t) { std::filesystem::resize_file(t.e.pastaDados / NomeArquivoTabela, 0); },
         RecusaFolha::TabelaInvalida},
        {"run file cut short",
         [](FolhaVigaTeste& t) { std::filesystem::resize_file(t.e.pastaDados / NomeArquivoArmadura, 45 * 2 + 3); },
         RecusaFolha::ArmaduraInvalida},
        {"no top run",
         [](FolhaVigaTeste& t) { std::filesystem::resize_file(t.e.pastaDados / NomeArquivoArmadura, 45 * 2); },
         RecusaFolha::ArmaduraInvalida},
        {"a station without spacing",
         [](FolhaVigaTeste& t) {
             t.estacoes[7].EspacamentoEstribos = 0;
             GravaTabela(t.e.pastaDados / NomeArquivoTabela, t.estacoes);
         },
         RecusaFolha::EspacamentoInvalido},
    };
    for (const Caso& c : casos) {
        SetUp();
        Gravar();
        // A sheet already on show must not survive as if it were this beam's.
        CadAddLine(dwg, 0, 0, 0, 10, 10, 0);
        c.estragar(*this);
        const FolhaViga f = DesenharFolhaViga(estado, dwg, 0, e);
        EXPECT_EQ(f.Recusa, c.recusa) << c.nome;
        EXPECT_FALSE(f.Mensagem.isEmpty()) << c.nome;
        EXPECT_EQ(CadCount(dwg), 0) << c.nome;
        TearDown();
    }
    SetUp();
}

TEST_F(FolhaVigaTeste, PocketEndsDrawnLikeRecesses) {
    // Configuration 5 (recess left, pocket right) is drawn as 4 and 7 as 8: same outline,
    // same bar, same volume.
    auto contorno = [this](int esq, int dir) {
        e.viga.ApoioEsq = static_cast<std::int16_t>(esq);
        e.viga.ApoioDir = static_cast<std::int16_t>(dir);
        const FolhaViga f = Desenhar();
        return std::make_tuple(f.ConfigContorno, Vertices(f.ContornoElemento), Vertices(f.BarraPrincipal),
                               f.VolumeConcreto);
    };
    const auto [c4, o4, b4, v4] = contorno(0, 0);
    const auto [c5, o5, b5, v5] = contorno(0, 2);
    const auto [c7, o7, b7, v7] = contorno(2, 0);
    EXPECT_EQ(c5, 5);
    EXPECT_EQ(c7, 7);
    for (const auto& [o, b, v] : {std::tuple{o5, b5, v5}, std::tuple{o7, b7, v7}}) {
        std::vector<Xy> xy;
        for (const auto& p : o4) xy.push_back({p.x, p.y});
        EsperarPontos(o, xy);
        xy.clear();
        for (const auto& p : b4) xy.push_back({p.x, p.y});
        EsperarPontos(b, xy);
        EXPECT_DOUBLE_EQ(v, v4);
    }
    // Full-height ends: the rectangle L × 40, the bar from e to L − e hooked 15 up.
    e.viga.AEa = e.viga.ADa = 40;
    const auto [c0, o0, b0, v0] = contorno(1, 1);
    EXPECT_EQ(c0, 0);
    EsperarPontos(o0, {{400, 0}, {400, 40}, {0, 40}, {0, 0}});
    EsperarPontos(b0, {{3, 18}, {3, 3}, {397, 3}, {397, 18}});
    EXPECT_NEAR(v0, 400 * 40 * 15 / 1e6, 1e-12);
}

TEST_F(FolhaVigaTeste, ExportsDxfAndPicture) {
    // The sheet of the fixture as DXF (checked by ezdxf in verificar_folha_dxf.py) and as a
    // picture kept with the test artefacts.
    const FolhaViga f = Desenhar();
    ASSERT_EQ(f.Recusa, RecusaFolha::Nenhuma);
    const std::string pastaArtefatos = ARTEFATOS;
    std::filesystem::create_directories(pastaArtefatos);
    CadSetDxfVersion(7);
    ASSERT_EQ(CadFileSaveAs(dwg, 0, pastaArtefatos + "/folha_viga.dxf"), 1);
    CadSetDxfVersion(6);
    ASSERT_EQ(CadFileSaveAs(dwg, 0, pastaArtefatos + "/folha_viga-r14.dxf"), 1);
    // The same sheet in each DWG release offered, and the 2000 DXF under the name the DWG check
    // (tests/cad/verificar_dwg.py) compares them with.
    CadSetDxfVersion(7);
    ASSERT_EQ(CadFileSaveAs(dwg, 0, pastaArtefatos + "/folha_viga-r2000.dxf"), 1);
    for (const auto& [versao, sufixo] : {std::pair{6, "-r14.dwg"}, std::pair{7, "-2000.dwg"},
                                         std::pair{8, "-2004.dwg"}, std::pair{9, "-2007.dwg"}}) {
        const std::string arquivo = pastaArtefatos + "/folha_viga" + sufixo;
        std::filesystem::remove(arquivo);
        const auto v = cad::VersaoDwgDoMotor(versao);
        if (!v || !cad::DwgDisponivel(*v)) continue;
        CadSetDwgVersion(versao);
        EXPECT_EQ(CadFileSaveAs(dwg, 0, arquivo), 1) << sufixo << ": " << CadGetSaveError();
    }
    EXPECT_EQ(Retratar(pastaArtefatos + "/folha_viga.png", 10, 4), 1);
}

TEST_F(FolhaVigaTeste, EveryDesignedBeamIsDrawn) {
    // Beams designed by the engine into the folder, as the workflow and sheet-probe run them:
    // every end pair, point loads, spans from 150 to 3000. Each sheet is drawn, every run
    // that was drawn has its handle and a positive length in the file, and the steel table
    // holds the stirrups and the main bars.
    struct Caso {
        double L;
        int esq, dir;
        double pontual;
        double engaste = 0;   // percent at both ends: hogging moments, extra top runs
        double ferro2 = 12.5;
        double distancia = -1;  // of the point load; −1: a third of the span
    };
    for (const Caso c : {Caso{400, 0, 0, 0}, {400, 1, 1, 0}, {400, 1, 0, 20}, {400, 0, 1, 20}, {400, 2, 0, 0},
                         {400, 0, 2, 0}, {600, 2, 2, 30}, {150, 0, 0, 0}, {3000, 0, 0, 0},
                         {600, 0, 0, 0, 100, 12.5}, {600, 1, 1, 40, 100, 0}, {344, 0, 0, 10, 0, 12.5, 344}}) {
        Viga v = VigaPadrao(c.L);
        v.EngasteEsq = v.EngasteDir = c.engaste;
        v.Bitolas.Ferro2 = c.ferro2;
        if (c.engaste > 0) v.Cargas.push_back(Carga{0, true, 25, 0});
        v.ApoioEsq = static_cast<std::int16_t>(c.esq);
        v.ApoioDir = static_cast<std::int16_t>(c.dir);
        if (c.esq == 1) v.AEa = 40;
        if (c.dir == 1) v.ADa = 40;
        if (c.L == 3000) v.SecaoConfirmada.h1 = 150, v.SecaoConfirmada.b1 = 30, v.AEh = v.ADh = 50, v.AEa = v.ADa = 100;
        if (c.pontual > 0) v.Cargas.push_back(Carga{3, true, c.pontual, c.distancia < 0 ? c.L / 3 : c.distancia});
        const EsforcosViga esf = CalculoEsforcos(v);
        ASSERT_EQ(esf.Veredito, VereditoEsforcos::Calculado);
        const DimensionamentoViga d = DimensionaViga(v, esf, FerragemPadrao(), e.pastaDados);
        ASSERT_EQ(d.Veredito, VereditoViga::Dimensionada) << c.L;
        EntradaFolhaViga entrada = EntradaFolhaDoProjeto(v, esf, d, FerragemPadrao(), e.pastaDados);
        entrada.local = QLocale::c();
        const auto inicio = std::chrono::steady_clock::now();
        const FolhaViga f = DesenharFolhaViga(estado, dwg, 0, entrada);
        const auto us =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - inicio).count();
        std::printf("span %g, ends %d/%d: %zu runs, %d entities, drawn in %.2f ms\n", c.L, c.esq, c.dir,
                    f.Armaduras.size(), CadCount(dwg), us / 1000.0);
        ASSERT_EQ(f.Recusa, RecusaFolha::Nenhuma) << c.L << " " << f.Mensagem.toStdString();
        EXPECT_FALSE(f.FalhaGravacao);
        std::vector<RegArmadura> lidos;
        ASSERT_EQ(LeArmadura(e.pastaDados / NomeArquivoArmadura, lidos), ErroArquivoDad::Nenhum);
        ASSERT_EQ(lidos.size(), d.Armadura.size());
        for (const RegArmadura& a : lidos) {
            EXPECT_NE(a.Entidade, 0);
            EXPECT_GT(a.Comprimento, 0);
            EXPECT_EQ(CadEntityGetType(a.Entidade), 5);
        }
        ASSERT_FALSE(f.Faixas.empty());
        EXPECT_DOUBLE_EQ(f.Faixas.front().Inicio, c.esq == 1 ? 0 : v.AEc);
        EXPECT_DOUBLE_EQ(f.Faixas.back().Fim, c.dir == 1 ? c.L : c.L - v.ADc);
        for (const FaixaEstribo& z : f.Faixas)
            EXPECT_LE(z.Comprimento / z.Quantidade, z.Espacamento + 1e-9);  // never wider than designed
        EXPECT_GE(f.Consumo.size(), 2u);
        EXPECT_GT(f.PesoTotal, 0);
        if (c.L == 3000 || (c.engaste > 0 && c.ferro2 == 0)) {
            int argc = 0;
            std::unique_ptr<QGuiApplication> app;
            if (!QCoreApplication::instance()) app = std::make_unique<QGuiApplication>(argc, nullptr);
            std::filesystem::create_directories(ARTEFATOS);
            CadRasterize(dwg, std::string(ARTEFATOS) + (c.L == 3000 ? "/folha_viga_3000.png" : "/folha_viga_engastada.png"), CadGetExtentXmin(dwg) - 20,
                         CadGetExtentYmin(dwg) - 20, CadGetExtentXmax(dwg) + 20, CadGetExtentYmax(dwg) + 20, c.L == 3000 ? 0.6 : 2.5);
        }
    }
}

TEST(FaixasEstribos, LevelsBoundariesAndCounts) {
    auto faixas = [](std::vector<double> s, double L, double ini, double fim, double passo = 10) {
        std::vector<RegTabela> est;
        for (size_t i = 0; i < s.size(); ++i) {
            RegTabela t;
            t.Posicao = i * passo / 100;
            t.EspacamentoEstribos = s[i];
            est.push_back(t);
        }
        std::vector<FaixaEstribo> f;
        EXPECT_EQ(CalcularFaixasEstribos(est, L, ini, fim, f), RecusaFaixas::Nenhuma);
        return f;
    };
    // smax = 1.2·smin exactly: one level, every station takes smax.
    auto f = faixas({10, 12, 10}, 20, 0, 20);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].Espacamento, 12);
    EXPECT_EQ(f[0].Quantidade, 2);  // 20/12 = 1.67 -> 2
    // 10 and 15 (three levels: 10, 15): 12 goes down to 10.
    f = faixas({10, 12, 15, 15}, 30, 0, 30);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].Espacamento, 10);
    EXPECT_DOUBLE_EQ(f[0].Fim, 15);
    // smax = 4·smin exactly: 7 levels (strict), so 4 levels 5, 10, 15, 20 and 12 goes to 10.
    f = faixas({5, 12, 20}, 20, 0, 20);
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[1].Espacamento, 10);
    // Counts never stretch the spacing: 100/15 = 6.67 -> 7, 100/16 = 6.25 -> 7, 100/20 -> 5.
    for (auto [s, n] : {std::pair{15.0, 7}, {16.0, 7}, {20.0, 5}, {12.5, 8}}) {
        f = faixas({s, s}, 100, 0, 100, 100);
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0].Quantidade, n) << s;
    }
    // Span 600, first station step 15 against a 20 cm recess: the first boundary (7.5) lies in
    // the recess; the zone that would run from 20 back to 7.5 is dropped and the next one
    // starts at the recess face.
    std::vector<double> s(41, 20.0);
    s[0] = 10;
    f = faixas(s, 600, 20, 580, 15);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_DOUBLE_EQ(f[0].Inicio, 20);
    EXPECT_DOUBLE_EQ(f[0].Fim, 580);
    for (const auto& z : f) EXPECT_GT(z.Comprimento, 0);
    // Two stations sharing a position put the boundary exactly there.
    std::vector<RegTabela> est(4);
    est[0].Posicao = 0, est[1].Posicao = 1, est[2].Posicao = 1, est[3].Posicao = 2;
    est[0].EspacamentoEstribos = est[1].EspacamentoEstribos = 10;
    est[2].EspacamentoEstribos = est[3].EspacamentoEstribos = 20;
    std::vector<FaixaEstribo> g;
    CalcularFaixasEstribos(est, 200, 0, 200, g);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_DOUBLE_EQ(g[0].Fim, 100);
    // A zero or negative spacing is refused, never divided by.
    est[1].EspacamentoEstribos = 0;
    EXPECT_EQ(CalcularFaixasEstribos(est, 200, 0, 200, g), RecusaFaixas::EspacamentoInvalido);
    est[1].EspacamentoEstribos = -5;
    EXPECT_EQ(CalcularFaixasEstribos(est, 200, 0, 200, g), RecusaFaixas::EspacamentoInvalido);
}

TEST(FolhaVigaTextos, ShortestPlainNumbersAndColours) {
    const QLocale c = QLocale::c();
    EXPECT_EQ(TextoCurto(150, 1, c), "150");
    EXPECT_EQ(TextoCurto(449.4248, 1, c), "449.4");
    EXPECT_EQ(TextoCurto(12.5, 1, c), "12.5");
    EXPECT_EQ(TextoCurto(0.2281, 3, c), "0.228");
    EXPECT_EQ(TextoCurto(352.44, 1, QLocale(QLocale::Portuguese, QLocale::Brazil)), "352,4");
    EXPECT_EQ(CorBitola(6.3), 6);
    EXPECT_EQ(CorBitola(12.5), 1);
    EXPECT_EQ(CorBitola(std::nextafter(10.0, 11.0)), 251);
    EXPECT_EQ(CorBitola(7), 251);
}

// The layer-start dimension on a 1200 cm span (label height 10): a run that starts with a hook
// starts where the main bar's straight part does (20 + 3 = 23), which the hook shows, and gets
// no dimension, its label standing at least 3 clear of the hook (further along where the hook's
// bend on its mandrel, φ12.5 CA-50: axis radius 3.125 + 0.625 = 3.75, takes that place); its
// length 15 + 1154 + 15 less two bends of 3.75·(2 − π/2) = 1.6095: 1180.78 → "1180.8". A run
// from 30 gets its dimension "30",
// which would end halfway along its line at 15 but is wider than that: it starts at the beam's
// end, never left of it, and the run's label stays clear of it.
TEST_F(FolhaVigaTeste, LayerStartDimensionClearOfHooksAndTheBeamsEnd) {
    e.viga = VigaPadrao(1200);
    e.esforcos = CalculoEsforcos(e.viga);
    estacoes = Estacoes(1200, [](double) { return 15.0; }, 50);
    runs = {Percurso(1, 10, 2, 1, 0, 1200), Percurso(1, 12.5, 1, 2, 10, 1200), Percurso(1, 12.5, 1, 3, 30, 700),
            Percurso(2, 6.3, 2, 1, 2.5, 1197.5)};
    const FolhaViga f = Desenhar();
    ASSERT_EQ(f.Recusa, RecusaFolha::Nenhuma);
    EXPECT_DOUBLE_EQ(f.AlturaTexto, 10);
    EXPECT_EQ(TextoExato("23"), nullptr);
    const cad::Texto* gancho = TextoExato("1x12.5 - 1180.8");
    const cad::Texto* rotulo = TextoExato("1x12.5 - 670");
    ASSERT_TRUE(gancho && rotulo);
    EXPECT_GE(gancho->insercao.x, 23 + 3);
    EXPECT_LT(gancho->insercao.x, rotulo->insercao.x + 10);
    const cad::Texto* cota = TextoExato("30");
    ASSERT_NE(cota, nullptr);
    const cad::Caixa c = cota->dispor().caixa(), r = rotulo->dispor().caixa();
    EXPECT_NEAR(c.xmin, 0, 1e-9);  // wider than 15: it starts at the beam's end
    EXPECT_GT(c.largura(), 15);
    EXPECT_GE(r.xmin, c.xmax);
    EXPECT_NEAR(cota->insercao.y, rotulo->insercao.y, 1e-9);  // in the run's own row
}

TEST_F(FolhaVigaTeste, LongSpanTextsFitTheirRows) {
    // 3000 cm: text height 0.7·25 = 17.5; every table row is then taller than its text, and
    // the name box stays clear of the legend.
    e.viga = VigaPadrao(3000);
    e.esforcos = CalculoEsforcos(e.viga);
    estacoes = Estacoes(3000, [](double x) { return x < 300 || x > 2700 ? 10.0 : 20.0; }, 75);
    runs = {Percurso(1, 10, 2, 1, 0, 3000), Percurso(1, 12.5, 1, 2, 600, 2400), Percurso(2, 6.3, 2, 1, 2.5, 2997.5)};
    const auto inicio = std::chrono::steady_clock::now();
    const FolhaViga f = Desenhar();
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio).count();
    std::printf("beam sheet of 3000 cm drawn in %lld ms\n", static_cast<long long>(ms));
    ASSERT_EQ(f.Recusa, RecusaFolha::Nenhuma);
    const cad::Texto* a = TextoExato("Bitola");
    const cad::Texto* b = TextoExato("Peso total de aço");
    ASSERT_TRUE(a && b);
    const double linha = (a->insercao.y - b->insercao.y) / (static_cast<double>(f.Consumo.size()) + 1);  // row height
    EXPECT_GT(linha, 1.5 * a->altura);
    // Name box and legend do not overlap.
    const cad::Texto* nome = TextoExato("2 x V1");
    const cad::Texto* legenda = TextoExato("M204");
    ASSERT_TRUE(nome && legenda);
    EXPECT_TRUE(nome->insercao.x - 60 * linha / 8 > 160 * linha / 8 || nome->insercao.y < legenda->insercao.y - 6 * linha);
}

}  // namespace
}  // namespace trelvanto::teste
