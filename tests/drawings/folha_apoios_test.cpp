// The supports sheet read back as entities, on the beam of a new database's defaults row:
// 15 × 40 section, cover 2.5, fck 25, fyk 500, γc 1.4, γs 1.15; both ends notched with
// c = e = a = 20 (nib length, recess height, nib height); φ1 10, φP 6.3, φT 8, φC 6.3,
// φS 5, φV 5, φH 5; the seed bar table (area 0.5 / 0.315 / 0.2 cm², weight 0.4 / 0.25 /
// 0.16 kg/m for 8 / 6.3 / 5 mm). The design of each end is a fixture behind the seam, so
// every count and length below is worked out by hand in the comments.
//
// Anchorage lengths (NBR 6118 9.4.2.4, rounded up): fbd = 2.25·0.21·25^(2/3)/1.4 = 2.8856 MPa,
// fyd = 434.78 MPa, so ℓb = φ/4 · 150.67 = 37.668·φ(cm): φ8 30.13 → 31, φ6.3 23.73 → 24,
// φ5 18.83 → 19 (25φ: 20, 15.75, 12.5).
// A view of kind 201 with bend radius r loses 2·r·tan(θ/2) − r·θ at each corner turning by
// θ: at a right angle r·(2 − π/2) = 0.42920·r. Every bend is drawn on its mandrel (NBR 6118
// 9.4.2.3, CA-50), the view on the bar's axis: r = the mandrel's inner radius + φ/2. Table 9.1
// (5φ) for the loops of ties, stitching and horizontal bars and the main bar's hook: r = 3φ,
// 2.4 (φ8), 1.89 (φ6.3), 1.5 (φ5), 3.0 (φ10); table 9.2 (3φ) for hangers and the nib's
// stirrups: r = 2φ = 1.0 (φ5).
#include "desenho_teste.h"
#include "drawings/folha_apoios.h"
#include "engine/campos_registro.h"
#include "engine/consolo_barras.h"
#include "platform/cad/entidades.h"
#include "platform/cad/qt/cad_qt.h"

#include <QGuiApplication>

#include <algorithm>
#include <filesystem>
#include <map>

namespace trelvanto::teste {
namespace {

constexpr double Pi = 3.14159265358979323846;

ResultadoConsolo Projeto(double tirante, double costura, double suspensao, double vertical,
                         std::vector<AvisoConsolo> avisos = {}) {
    ResultadoConsolo r;
    r.AsTirante = tirante, r.AsCostura = costura, r.AsSuspensao = suspensao, r.AsVertical = vertical;
    r.Avisos = std::move(avisos);
    return r;
}

// Left fixture: AsSuspensao 90 → 0.9/0.4 = 2.25 → nS 3; AsCostura 130 → 1.3/0.4 = 3.25 → nH
// 4; AsVertical 77.5 → 0.775/0.4 = 1.94 → 2, at least 3 → nV 3. Its tie and stitching as the
// stand-in lays them out (FolhaApoiosTeste::Disposto): four layers of one loop (AsTirante 310
// → 3.1/(2·0.5) = 3.1 → 4) and 3 stitching bars (1.3/0.63 = 2.06 → 3).
ResultadoConsolo ProjetoEsquerdo() { return Projeto(310, 130, 90, 77.5); }
// Right fixture: 100 → 2.5 → nH 3; 70 → 1.75 → nS 2; 40 → 1.0 → nV 3; two layers of one loop
// (200 → 2.0) and 2 stitching bars (1.59 → 2).
ResultadoConsolo ProjetoDireito() { return Projeto(200, 100, 70, 40); }

class FolhaApoiosTeste : public DesenhoTeste {
public:
    void SetUp() override {
        DesenhoTeste::SetUp();
        e.viga = RegistroVigaInicial().Viga;
        e.AlturaSecao = 40, e.LarguraSecao = 15;
        e.ferragem = FerragemPadrao();
        e.bitolas = Bitolas{};
        const Bitolas& d = e.viga.Bitolas;
        e.bitolas.Ferro1 = d.Ferro1, e.bitolas.Porta = d.Porta, e.bitolas.Tirante = d.Tirante;
        e.bitolas.Costura = d.Costura, e.bitolas.Suspensao = d.Suspensao, e.bitolas.Vertical = d.Vertical;
        e.bitolas.Horizontal = d.Horizontal, e.bitolas.Estribo = d.Estribo;
        LerAreasBitolas(e.ferragem, e.bitolas);
        e.NomeCliente = QStringLiteral("Construtora Exemplo");
        e.NomePeca = QStringLiteral("V1");
        e.QuantidadePeca = 2;
        e.local = QLocale::c();
        e.texto = [](int chave) { return QStringLiteral("M%1").arg(chave); };
        esquerdo = ProjetoEsquerdo(), direito = ProjetoDireito();
        lacosEsq = {1, 1, 1, 1}, lacosDir = {1, 1};
        costurasEsq = 3, costurasDir = 2;
        projetos = 0;
        e.projeto = [this](bool esquerda) {
            ++projetos;
            return Disposto(esquerda ? esquerdo : direito, esquerda);
        };
    }
    // A fixture's nib laid out as the engine lays a tie out: its loops per layer by MontarTirante
    // across the nib's own width, up from its bearing face (the first layer at Cob + φT/20 =
    // 2.9, the next 0.8 + 2.0 = 2.8 apart: NBR 6118 18.3.2.2), and its stitching bars evenly
    // between the last layer and the top bar's axis (a − dP, dP = φP/20 + Cob = 2.815). A
    // full-height end has no tie of its own.
    ResultadoConsolo Disposto(ResultadoConsolo r, bool esquerda) const {
        const Viga& v = e.viga;
        if ((esquerda ? v.ApoioEsq : v.ApoioDir) == 1 || !r.Tirante.Camadas.empty()) return r;
        const double cob = v.Materiais.Cobrimento, a = esquerda ? v.AEa : v.ADa;
        const std::vector<std::int16_t>& lacos = esquerda ? lacosEsq : lacosDir;
        r.Tirante = MontarTirante(lacos, esquerda ? v.AEb : v.ADb, cob, e.bitolas.Tirante, v.Materiais.Fyk);
        r.CamadasTirante = static_cast<std::int16_t>(lacos.size());
        const double y = r.Tirante.Camadas.back().Y, topo = a - (e.bitolas.Porta / 20 + cob);
        const int n = esquerda ? costurasEsq : costurasDir;
        for (int j = 1; j <= n; ++j) r.Costuras.push_back(y + j * (topo - y) / (n + 1));
        return r;
    }
    FolhaApoios Desenhar() { return DesenharFolhaApoios(estado, dwg, 0, e); }

    std::vector<std::string> Rotulos(const FolhaApoios& f) const {
        std::vector<std::string> r;
        for (const RotuloApoio& x : f.Rotulos) r.push_back(x.Texto.toStdString());
        return r;
    }

    EstadoDesenho estado;
    EntradaFolhaApoios e;
    ResultadoConsolo esquerdo = ProjetoEsquerdo(), direito = ProjetoDireito();
    std::vector<std::int16_t> lacosEsq, lacosDir;
    int costurasEsq = 0, costurasDir = 0;
    int projetos = 0;
};

TEST(ContagemApoios, EveryFractionOfABarIsOneMoreBar) {
    struct Caso {
        double as, area;
        std::int16_t minimo, esperado;
    };
    // As/100/(2A): 425 mm² with 0.5 cm² bars is 4.25 → 5; 212.5 → 2.125 → 3; 225 → 2.25 → 3;
    // 400 → 4.0 → 4 (a whole quotient adds nothing); 0 → the least count.
    for (const Caso c : {Caso{425, 0.5, 1, 5}, {212.5, 0.5, 1, 3}, {225, 0.5, 1, 3}, {400, 0.5, 1, 4},
                         {0, 0.5, 1, 1}, {0, 0.2, 3, 3}, {130, 0.315, 1, 3}})
        EXPECT_EQ(ContarBarrasApoio(c.as, c.area, c.minimo), c.esperado) << c.as << " / " << c.area;
    // A bar without an area counts nothing (the sheet refuses it before).
    EXPECT_EQ(ContarBarrasApoio(425, 0, 1), 0);

    // The horizontal bars carry the stitching area: 400 mm² over 2 × 0.8 cm² = 2.5 → 3.
    ResultadoConsolo p = Projeto(0, 400, 0, 0);
    Bitolas b;
    b.AreaTirante = b.AreaCostura = b.AreaSuspensao = b.AreaVertical = 0.5;
    b.AreaHorizontal = 0.8;
    const ContagemApoio n = ContarBarrasApoio(p, b);
    EXPECT_EQ(n.nH, 3);
    EXPECT_EQ(n.nC, 4);  // 400/100/1.0 = 4.0
    EXPECT_EQ(n.nT, 1);
    EXPECT_EQ(n.nS, 1);
    EXPECT_EQ(n.nV, 3);
}

TEST_F(FolhaApoiosTeste, NotchedLeftEndOfTheSeededBeam) {
    // The right end full-height (a = 40), so every N1, N2 and N4 bar and label is the left end's.
    e.viga.ApoioDir = 1;
    e.viga.ADa = 40;
    const FolhaApoios f = Desenhar();
    ASSERT_EQ(f.Recusa, RecusaApoios::Nenhuma) << f.Mensagem.toStdString();
    EXPECT_EQ(estado.ModoDesenho, 3);
    EXPECT_EQ(projetos, 2);  // each end designed once

    const ExtremoApoios& x = f.Esquerdo;
    EXPECT_EQ(x.Contagem.nT, 4);
    EXPECT_EQ(x.Contagem.nC, 3);
    EXPECT_EQ(x.Contagem.nS, 3);
    EXPECT_EQ(x.Contagem.nV, 3);
    EXPECT_EQ(x.Contagem.nH, 4);
    // X0 = the first hanger's near face, past the main bar's upturned leg and its bend on the
    // mandrel (5φ1, inner radius 2.5): c + Cob + φ1/10 + 2.5 = 20 + 2.5 + 1 + 2.5 = 26, then
    // (nS − 1)·2.5 on: 31; from there less d1 = 3: 28. LT = 28 + 1.5·31 = 74.5, drawn to 75 (a
    // tie is never cut short); LC = 28 + 36 = 64; LH = 28 + 28.5 = 56.5; E = LT − Cob/2 + b/2 =
    // 81.25, or further where the right end's plans must clear the hangers' section beside the
    // left's (a gap of Cob + 4t = 5.7 each side): x1 = LT + 5.7 = 80.7, x2 = x1 + b − 2·(Cob −
    // φS/20) = 91.2, its hook to 91.9; the right plans start (b + Cob)/2 past E: E = 91.9 + 5.7 −
    // 8.75 = 88.85.
    EXPECT_DOUBLE_EQ(x.LT, 75);
    EXPECT_DOUBLE_EQ(x.LC, 64);
    EXPECT_DOUBLE_EQ(x.LH, 56.5);
    EXPECT_NEAR(x.E, 88.85, 1e-9);
    EXPECT_NEAR(f.xE, 88.85, 1e-9);
    EXPECT_TRUE(f.VistasNaEsquerda);

    // N1 (user data 5, width 0.8, colour of 8 mm): four ties from y = e + φT/20 + Cob = 22.9,
    // φT/10 + 2.0 = 2.8 apart (20 mm clear, NBR 6118 18.3.2.2), from Cob to LT; then their
    // plan view.
    const auto n1 = Barras(codigo_barra_apoio::Tirante);
    ASSERT_EQ(n1.size(), 5u);
    for (int j = 0; j < 4; ++j) {
        const double y = 22.9 + 2.8 * j;
        EsperarPontos(n1[j]->vertices, {{2.5, y}, {75, y}});
        EXPECT_DOUBLE_EQ(n1[j]->largura, 0.8);
        EXPECT_EQ(n1[j]->cor, CorBitola(8));
        EXPECT_EQ(n1[j]->tipoPolilinha, 0);
    }
    // Plan: Y0 = b + h = 55, w = b − 2·Cob − φT/10 = 9.2.
    EsperarPontos(n1[4]->vertices, {{75, 55}, {2.5, 55}, {2.5, 45.8}, {75, 45.8}});
    EXPECT_EQ(n1[4]->tipoPolilinha, 201);
    EXPECT_DOUBLE_EQ(n1[4]->raio, 2.4);

    // N2: yT = 31.3, Δ = (40 − 31.3 − dP)/(nC + 1) = (40 − 31.3 − 2.815)/4 = 1.47125.
    const auto n2 = Barras(codigo_barra_apoio::Costura);
    ASSERT_EQ(n2.size(), 4u);
    for (int j = 1; j <= 3; ++j) EsperarPontos(n2[j - 1]->vertices, {{2.5, 31.3 + 1.47125 * j}, {64, 31.3 + 1.47125 * j}}, 1e-9);

    // N4: ξ1 = 0.2·φT + Cob + φV/20 = 4.35, Δ = (c − ξ1)/(nV − 1) = 7.825: 4.35, 12.175, 20 (the
    // last where the full section begins), from e + Cob − φV/10 = 22 to H − Cob + φV/10 = 38.
    const auto n4 = Barras(codigo_barra_apoio::Vertical);
    ASSERT_EQ(n4.size(), 4u);
    for (int j = 0; j < 3; ++j) EsperarPontos(n4[j]->vertices, {{4.35 + 7.825 * j, 22}, {4.35 + 7.825 * j, 38}}, 1e-9);
    // The left end's "N4" stands φS-based left of the bar: x − 0.2 − 0.5, written at y = 38 − 2,
    // where the top stitching bar (35.71) now runs: moved down its bar to the first free place.
    const cad::Texto* tn4 = nullptr;
    for (const cad::Texto* t : Todas<cad::Texto>())
        if (t->texto == "N4" && (!tn4 || t->insercao.x < tn4->insercao.x)) tn4 = t;
    ASSERT_NE(tn4, nullptr);
    EXPECT_NEAR(tn4->insercao.x, 4.35 - 0.7, 1e-9);
    EXPECT_NEAR(tn4->insercao.y, 30, 1e-9);
    EXPECT_NEAR(tn4->angulo, 3.1415926535897 / 2, 1e-12);

    // N3 of the left end, past the main bar's bend on its mandrel (5φ1, radius 2.5): ξ = c + Cob
    // + φ1/10 + 2.5·φ1/10 + φS/20 = 26.25, s = φS/10 + 2.0 = 2.5 (20 mm clear), from Cob − φS/10
    // = 2 to 38. The right end (full height, nS 2) adds two.
    const auto n3 = Barras(codigo_barra_apoio::Suspensao);
    ASSERT_EQ(n3.size(), 6u);
    for (int j = 0; j < 3; ++j) EsperarPontos(n3[j]->vertices, {{26.25 + 2.5 * j, 2}, {26.25 + 2.5 * j, 38}}, 1e-9);

    // N5 of the left end: y0 = 0.2·φ1 + Cob + φH/20 = 4.75, spaced by the vertical count:
    // (H − Cob)/(4·(nV + 1)) = 2.34375, from c + Cob − φH/10 = 22 to LH = 56.5.
    // The right end's own plan (a full-height end: another length, its own drawn shape) is the
    // last of them.
    const auto n5 = Barras(codigo_barra_apoio::Horizontal);
    ASSERT_EQ(n5.size(), 4u + 1u + 3u + 1u);
    for (int j = 0; j < 4; ++j) EsperarPontos(n5[j]->vertices, {{22, 4.75 + 2.34375 * j}, {56.5, 4.75 + 2.34375 * j}}, 1e-9);

    // Labels, each developed length worked out from its view:
    //  N1 plan: 72.5 + 9.2 + 72.5 = 154.2, two right angles of r 2.4: −2·1.03008 → 152.14 → 152.1
    //  N2 plan: 61.5 + 9.37 + 61.5 = 132.37, r 1.89: −2·0.81120 → 130.75 → 130.7
    //  N4 section (x1 = 7, x2 = 17.5, y1 = 2, y2 = 17.5; hooks √25.25 = 5.0249 turning by
    //  95.71°), r 1.0: 62.0499 − 3·0.42920 − 2·(2·tan 47.855° − 1.67047 = 0.53939)
    //  = 59.683 → 59.7, at (x1, y1 − Cob − 2t) = (7, −2.1), to the right of and above it.
    EXPECT_EQ(x.Comprimento[5], 152.1);
    EXPECT_EQ(x.Comprimento[9], 130.7);
    EXPECT_EQ(x.Comprimento[8], 59.7);
    const auto rotulos = Rotulos(f);
    for (const char* s : {"4xN1 8mm 152.1cm", "3xN2 6.3mm 130.7cm", "3xN4 5mm 59.7cm"})
        EXPECT_NE(std::find(rotulos.begin(), rotulos.end(), s), rotulos.end()) << s;
    const cad::Texto* l1 = TextoExato("4xN1 8mm 152.1cm");
    ASSERT_NE(l1, nullptr);
    EXPECT_NEAR(l1->insercao.x, (2.5 + 75) / 2, 1e-9);
    EXPECT_NEAR(l1->insercao.y, 55 - 4.6, 1e-9);
    const cad::Texto* l4 = TextoExato("3xN4 5mm 59.7cm");
    ASSERT_NE(l4, nullptr);
    EXPECT_NEAR(l4->insercao.x, 7, 1e-9);
    EXPECT_NEAR(l4->insercao.y, -2.1, 1e-9);
    EXPECT_EQ(l4->alinhamento, 0);
}

TEST_F(FolhaApoiosTeste, SteelTableWithAFullHeightRightEnd) {
    // Fixture 1: the left end notched as above, the right end full-height (a = 40).
    // Right end: X0 = Cob + φ1/10 + 2.5 (the bend) + (nS − 1)·2.5 = 2.5 + 1 + 2.5 + 2.5 = 8.5,
    // less d1: 5.5; LH = 5.5 + 28.5 = 34; E = 34 − 1.25 + 7.5 = 40.25; xL = 88.85 + 2.5 = 91.35,
    // xR = 131.6. It has no N1, N2 or N4.
    e.viga.ApoioDir = 1;
    e.viga.ADa = 40;
    const FolhaApoios f = Desenhar();
    ASSERT_EQ(f.Recusa, RecusaApoios::Nenhuma);
    EXPECT_NEAR(f.xL, 91.35, 1e-9);
    EXPECT_NEAR(f.xR, 131.6, 1e-9);
    EXPECT_EQ(f.Direito.Quantidade[5] + f.Direito.Quantidade[9] + f.Direito.Quantidade[8], 0);
    // N5 plan, w = 15 − 5 − 0.5 = 9.5, r 1.5 (−0.64381 per corner):
    //   left 2·(56.5 − 22) + 9.5 − 1.28761 = 77.212 → 77.2; right 2·(34 − 2) + 9.5 − 1.28761
    //   = 72.212 → 72.2: two bar shapes, so the right end's bars take the next free mark, N6,
    //   and each has its own label.
    // N3 section (b − 2k = 10.5 wide, h − 2k = 35.5 high, hooks √25.49 = 5.0488 turning by
    //   82.03°), r 1.0: 112.5975 − 4·0.42920 − 2·(2·tan 41.015° − 1.43170 = 0.30905) =
    //   110.265 → 110.3 at both ends: one label of 3 + 2 bars.
    const auto rotulos = Rotulos(f);
    const std::vector<std::string> esperados = {"4xN1 8mm 152.1cm", "4xN5 5mm 77.2cm", "3xN6 5mm 72.2cm",
                                                "5xN3 5mm 110.3cm", "3xN4 5mm 59.7cm", "3xN2 6.3mm 130.7cm"};
    EXPECT_EQ(rotulos, esperados);
    int n5 = 0, n6 = 0;
    for (const std::string& t : Textos()) n5 += t == "N5", n6 += t == "N6";
    EXPECT_EQ(n5, 4);  // the left end's horizontal bars
    EXPECT_EQ(n6, 3);  // the right end's
    // The N3 label turned a quarter, at the middle of the section view: x1 = LT + 5.7 = 80.7,
    // x2 = 91.2, y1 = 42.5, y2 = 78.
    const cad::Texto* l3 = TextoExato("5xN3 5mm 110.3cm");
    ASSERT_NE(l3, nullptr);
    EXPECT_NEAR(l3->insercao.x, 85.95, 1e-9);
    EXPECT_NEAR(l3->insercao.y, 60.25, 1e-9);
    EXPECT_NEAR(l3->angulo, 3.1415926535897 / 2, 1e-12);
    EXPECT_NEAR(f.x3, 91.2, 1e-9);

    // Steel, cm: φ5 = 4·77.2 + 3·72.2 + 5·110.3 + 3·59.7 = 308.8 + 216.6 + 551.5 + 179.1 = 1256;
    // φ6.3 = 3·130.7 = 392.1; φ8 = 4·152.1 = 608.4.
    // Rows: 12.56 m · 0.16 = 2.0096 kg; 3.921 m · 0.25 = 0.98025 kg; 6.084 m · 0.4 = 2.4336 kg;
    // printed 12.6, 3.9 and 6.1 m, 2.0, 1.0 and 2.4 kg: the total is their sum, 5.4.
    ASSERT_EQ(f.Consumo.size(), 3u);
    EXPECT_EQ(f.Consumo[0].Bitola, 5);
    EXPECT_NEAR(f.Consumo[0].Comprimento, 12.56, 1e-9);
    EXPECT_NEAR(f.Consumo[0].Peso, 2.0096, 1e-9);
    EXPECT_EQ(f.Consumo[1].Bitola, 6.3);
    EXPECT_NEAR(f.Consumo[1].Comprimento, 3.921, 1e-9);
    EXPECT_NEAR(f.Consumo[1].Peso, 0.98025, 1e-9);
    EXPECT_EQ(f.Consumo[2].Bitola, 8);
    EXPECT_NEAR(f.Consumo[2].Peso, 2.4336, 1e-9);
    EXPECT_NEAR(f.PesoTotal, 5.4, 1e-9);
    for (const char* s : {"Consumo Aço apoios", "Bitola", "Compr.(m)", "Peso (kg)", "Peso total de aço",
                          "12.6", "2.0", "3.9", "1.0", "6.1", "2.4", "5.4", "Construtora Exemplo", "2 x V1"})
        EXPECT_NE(TextoExato(s), nullptr) << s;

    // The table's place beside the N3 section (left = x3 + 3 = 94.2, right = xR = 131.6, top =
    // 2h + Cob − 2·(Cob − φS/20) = 78, down to 78 − 3·7 − 6 = 51 with the name box) holds the
    // right end's own N5 plan (y1 = 1.5h + Cob − b/2 = 55 to 64.5, x from xR − LH = 97.6 to
    // xR − 2 = 129.6): the table goes right of everything drawn, left = xR + 5 = 136.6, its
    // column width kept ((131.6 − 94.2)/3 = 12.4667): three rows make 6 bands of 3, a frame
    // 37.4 × 18 centred on (155.3, 69).
    bool moldura = false;
    for (const cad::Retangulo* r : Todas<cad::Retangulo>())
        if (std::fabs(r->centro.x - 155.3) < 1e-9 && std::fabs(r->centro.y - 69) < 1e-9 &&
            std::fabs(r->largura - 37.4) < 1e-9 && std::fabs(r->altura - 18) < 1e-9)
            moldura = true;
    EXPECT_TRUE(moldura);
    const cad::Texto* titulo = TextoExato("Consumo Aço apoios");
    ASSERT_NE(titulo, nullptr);
    EXPECT_NEAR(titulo->insercao.x, 155.3, 1e-9);
    EXPECT_NEAR(titulo->insercao.y, 76.5, 1e-9);
    EXPECT_DOUBLE_EQ(titulo->altura, 0.8);
}

TEST_F(FolhaApoiosTeste, MirroredNotchedEndsGiveOneLengthPerBar) {
    // Fixture 2: both ends notched alike (the defaults: AE* = AD*, b 15), the right end with
    // fewer suspension stirrups (nS 2 against 3). Ends that mirror each other lay their bars out
    // for the larger bundle, so the right end takes the left end's lengths: LT = 75,
    // E = 75 − 1.25 + 7.5 = 81.25, xR = 91.35 + 81.25 = 172.6. One shape, one length: every mark
    // has one label, both ends' bars counted in it, at the left end's views.
    const FolhaApoios f = Desenhar();
    ASSERT_EQ(f.Recusa, RecusaApoios::Nenhuma);
    EXPECT_DOUBLE_EQ(f.Direito.LT, 75);
    EXPECT_NEAR(f.xR, 172.6, 1e-9);
    for (const std::int32_t c : {5, 6, 7, 8, 9}) EXPECT_EQ(f.Direito.Comprimento[c], f.Esquerdo.Comprimento[c]) << c;
    const std::vector<std::string> esperados = {"6xN1 8mm 152.1cm", "7xN5 5mm 77.2cm", "5xN3 5mm 110.3cm",
                                                "6xN4 5mm 59.7cm", "5xN2 6.3mm 130.7cm"};
    EXPECT_EQ(Rotulos(f), esperados);
    // One drawn view per mark: N1, N2, N5 plans and the N3 and N4 sections, all the left end's.
    for (const std::int32_t c : {5, 6, 7, 8, 9}) {
        int vistas = 0;
        for (const cad::Polilinha* p : Barras(c)) vistas += p->vertices.size() > 2;
        EXPECT_EQ(vistas, 1) << c;
    }

    // Right-end elevation, mirrored at x = xR − ξ: the ties from xR − Cob = 170.1 to xR − LT = 97.6.
    const auto n1 = Barras(codigo_barra_apoio::Tirante);
    ASSERT_EQ(n1.size(), 4u + 1u + 2u);
    EsperarPontos(n1[5]->vertices, {{170.1, 22.9}, {97.6, 22.9}}, 1e-9);

    // Steel, cm: φ8 6·152.1 = 912.6; φ6.3 5·130.7 = 653.5; φ5 7·77.2 + 5·110.3 + 6·59.7 =
    // 540.4 + 551.5 + 358.2 = 1450.1. kg: 14.501·0.16 = 2.32016; 6.535·0.25 = 1.63375;
    // 9.126·0.4 = 3.6504; printed 2.3, 1.6 and 3.7, total 7.6.
    ASSERT_EQ(f.Consumo.size(), 3u);
    EXPECT_NEAR(f.Consumo[0].Comprimento, 14.501, 1e-9);
    EXPECT_NEAR(f.Consumo[1].Comprimento, 6.535, 1e-9);
    EXPECT_NEAR(f.Consumo[2].Comprimento, 9.126, 1e-9);
    EXPECT_NEAR(f.PesoTotal, 7.6, 1e-9);
    for (const char* s : {"14.5", "2.3", "6.5", "1.6", "9.1", "3.7", "7.6"}) EXPECT_NE(TextoExato(s), nullptr) << s;

    // Two break lines at xL = 91.35 and xE = 88.85, from 0 to h: g = φ1/10 + Cob = 3.5,
    // s = (40 − 7)/8 = 4.125.
    int quebras = 0;
    for (const cad::Polilinha* p : Todas<cad::Polilinha>()) {
        if (p->vertices.size() != 11) continue;
        ++quebras;
        EXPECT_NEAR(p->vertices.back().y, 40, 1e-9);
        EXPECT_NEAR(p->vertices[5].x - p->vertices[0].x, 3, 1e-9);
        EXPECT_NEAR(p->vertices[5].y, 3.5 + 4 * 4.125, 1e-9);
    }
    EXPECT_EQ(quebras, 2);
}

// Ends designed 25 wide under a 15 wide beam: the ties' plan is w = 25 − 5 − 0.8 = 19.2 wide. It
// stood from Y0 = b + h = 55 down to 35.8, inside the elevation (h 40). The plans now stack from
// the elevation's top, a cover and a bar clear: the ties' from 40 + 5 + 0.8 = 45.8 to 65, the
// stitching bars' from 65 + 5 + 0.63 = 70.63 to 70.63 + 19.37 = 90.
TEST_F(FolhaApoiosTeste, PlansOfAWideNibStandOverTheElevation) {
    e.viga.AEb = e.viga.ADb = 25;
    const FolhaApoios f = Desenhar();
    ASSERT_EQ(f.Recusa, RecusaApoios::Nenhuma);
    for (const std::int32_t c : {codigo_barra_apoio::Tirante, codigo_barra_apoio::Costura}) {
        const cad::Polilinha* plano = nullptr;
        for (const cad::Polilinha* p : Barras(c))
            if (p->vertices.size() == 4) plano = p;
        ASSERT_NE(plano, nullptr) << c;
        double ymin = 1e9, ymax = -1e9;
        for (const cad::Ponto& v : plano->vertices) ymin = std::min(ymin, v.y), ymax = std::max(ymax, v.y);
        EXPECT_NEAR(ymin, c == codigo_barra_apoio::Tirante ? 45.8 : 70.63, 1e-9) << c;
        EXPECT_NEAR(ymax, c == codigo_barra_apoio::Tirante ? 65 : 90, 1e-9) << c;
    }
}

TEST_F(FolhaApoiosTeste, FullHeightLeftBesideNotchedRight) {
    // The left end full-height (a = 40): X0 = Cob 2.5 + φ1/10 1 + the bend 2.5 + 2·2.5 = 11,
    // less d1: 8; LT = 8 + 1.5·31 = 54.5 → 55, LH = 36.5, E = 36.5 − 1.25 + 7.5 = 42.75, past
    // the hangers' section beside its N5 plan (x1 = LH + 5.7 = 42.2, x2 = 52.7, hook 53.4):
    // E = 53.4 + 5.7 − 8.75 = 50.35 = xE; xL = 52.85.
    // The right end as in fixture 2 (nS 2): X0 = c 20 + 2.5 + 1 + 2.5 + 2.5 = 28.5, less d1:
    // 25.5; LT = 25.5 + 1.5·31 = 72 (whole, kept); LC = 25.5 + 36 = 61.5; E = 72 − 1.25 + 7.5 =
    // 78.25, xR = 131.1. The N1 and N2 plans and the
    // N4 section come from the right end; the N3 section and the N5 plan from the left.
    e.viga.ApoioEsq = 1;
    e.viga.AEa = 40;
    const FolhaApoios f = Desenhar();
    ASSERT_EQ(f.Recusa, RecusaApoios::Nenhuma);
    EXPECT_FALSE(f.VistasNaEsquerda);
    EXPECT_DOUBLE_EQ(f.Esquerdo.LT, 55);
    EXPECT_NEAR(f.xE, 50.35, 1e-9);
    EXPECT_DOUBLE_EQ(f.Direito.LT, 72);
    EXPECT_NEAR(f.xR, 131.1, 1e-9);
    // Right N2 plan, Y0 = 70, w = 9.37, mirrored: 59 + 9.37 + 59 − 2·0.81120 → 125.7.
    const auto n2 = Barras(codigo_barra_apoio::Costura);
    ASSERT_EQ(n2.size(), 3u);
    // nC = 2 between the last tie (22.9 + 2.8 = 25.7) and the top bar's axis:
    // Δ = (40 − 25.7 − 2.815)/3 = 3.828333.
    // From xR − Cob = 128.6 to xR − LC = 131.1 − 61.5 = 69.6.
    EsperarPontos(n2[0]->vertices, {{128.6, 25.7 + 11.485 / 3}, {69.6, 25.7 + 11.485 / 3}}, 1e-9);
    EsperarPontos(n2[2]->vertices, {{69.6, 60.63}, {128.6, 60.63}, {128.6, 70}, {69.6, 70}}, 1e-9);
    // Left N5 plan of a full-height end: y1 = 1.5h + Cob − b/2 = 55, from ξs = Cob − φH/10 = 2
    // to LH = 36.5: 2·34.5 + 9.5 − 1.28761 → 77.2; the right end's (from c + Cob − φH/10 = 22
    // to LH = 25.5 + 28.5 = 54) 2·32 + 9.5 − 1.28761 → 72.2, another shape, marked N6.
    // N1, N2 and N4 are the right end's alone and keep their marks; its N4 section is the left
    // end's shape mirrored: 59.7. N1: 2·(72 − 2.5) + 9.2 − 2·1.03008 → 146.1.
    const std::vector<std::string> esperados = {"2xN1 8mm 146.1cm", "4xN5 5mm 77.2cm", "3xN6 5mm 72.2cm",
                                                "5xN3 5mm 110.3cm", "3xN4 5mm 59.7cm", "2xN2 6.3mm 125.7cm"};
    EXPECT_EQ(Rotulos(f), esperados);
    const cad::Texto* l2 = TextoExato("2xN2 6.3mm 125.7cm");
    ASSERT_NE(l2, nullptr);
    EXPECT_NEAR(l2->insercao.x, 131.1 - (2.5 + 61.5) / 2, 1e-9);
    const cad::Texto* l4 = TextoExato("3xN4 5mm 59.7cm");
    ASSERT_NE(l4, nullptr);
    EXPECT_NEAR(l4->insercao.x, 131.1 - 17.5, 1e-9);  // x2 = xR − (c − Cob)
    EXPECT_NEAR(l4->insercao.y, -2.1, 1e-9);

    // Steel: φ5 308.8 + 216.6 + 551.5 + 179.1 = 1256 cm → 2.0096 kg; φ6.3 2·125.7 = 251.4 cm →
    // 0.6285 kg; φ8 2·146.1 = 292.2 cm → 1.1688 kg; printed 2.0, 0.6 and 1.2, total 3.8.
    ASSERT_EQ(f.Consumo.size(), 3u);
    EXPECT_NEAR(f.Consumo[0].Peso, 2.0096, 1e-9);
    EXPECT_NEAR(f.Consumo[1].Peso, 0.6285, 1e-9);
    EXPECT_NEAR(f.Consumo[2].Peso, 1.1688, 1e-9);
    EXPECT_NEAR(f.PesoTotal, 3.8, 1e-9);
    // The table under the left end, from 0 to xE, top at −Cob: c = 16.7833, six bands.
    // The name box's place under the right end (its frame 3c wide left of xR − ADc = 111.1, from
    // −2.5 to −8.5) holds the right end's own N5 plan (72.2 against the left's 77.2; y from −b =
    // −15 to −5.5 (the nib's section ends at y 2, above it), x from xR − LH = 77.1 to xR − 22 =
    // 109.1): the box hangs under the table instead, its top at −2.5 − 3·7 = −23.5, its texts
    // centred on the table (25.175).
    bool tabela = false, nome = false;
    for (const cad::Retangulo* r : Todas<cad::Retangulo>()) {
        auto e = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
        tabela |= e(r->centro.x, 25.175) && e(r->centro.y, -11.5) && e(r->largura, 50.35) && e(r->altura, 18);
        nome |= e(r->centro.x, 25.175) && e(r->centro.y, -26.5) && e(r->largura, 50.35) && e(r->altura, 6);
    }
    EXPECT_TRUE(tabela);
    EXPECT_TRUE(nome);
    const cad::Texto* cliente = TextoExato("Construtora Exemplo");
    ASSERT_NE(cliente, nullptr);
    EXPECT_NEAR(cliente->insercao.x, 25.175, 1e-9);
    EXPECT_NEAR(cliente->insercao.y, -25, 1e-9);
}

TEST_F(FolhaApoiosTeste, WarningsOfBothEndsTaggedAcrossTheSheet) {
    esquerdo.Avisos = {{ChaveAvisoBiela, ChaveTituloBiela, true}};
    direito.Avisos = {{ChaveAvisoTirante, ChaveTituloTirante, true}};
    const FolhaApoios f = Desenhar();
    ASSERT_EQ(f.Recusa, RecusaApoios::Nenhuma);
    EXPECT_EQ(f.TextoAvisos.toStdString(), "M920\r\nM152\r\nM922\r\nM154");
    const cad::Texto* t = TextoExato("M920\r\nM152\r\nM922\r\nM154");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->cor, 1);
    EXPECT_DOUBLE_EQ(t->altura, 3.2);
    EXPECT_NEAR(t->angulo, 3.1415926535897 / 4, 1e-12);

    // Only the right end warns: its tag alone. Blank warnings write nothing.
    esquerdo.Avisos.clear();
    EXPECT_EQ(Desenhar().TextoAvisos.toStdString(), "M922\r\nM154");
    direito.Avisos.clear();
    const int antes = CadCount(dwg);
    EXPECT_TRUE(Desenhar().TextoAvisos.isEmpty());
    EXPECT_EQ(CadCount(dwg), antes - 1);
}

TEST_F(FolhaApoiosTeste, RefusalsLeaveNoSheet) {
    ASSERT_EQ(Desenhar().Recusa, RecusaApoios::Nenhuma);
    ASSERT_GT(CadCount(dwg), 0);

    // A bar table without 6.3 mm: the stitching bars have no area. Named, nothing designed
    // or drawn, and the sheet drawn before is gone.
    e.texto = [](int chave) { return chave == 924 ? QStringLiteral("%v mm (%x)") : QStringLiteral("M%1").arg(chave); };
    TabelaFerragem sem63;
    for (const LinhaFerragem& l : FerragemPadrao())
        if (l.Bitola != 6.3) sem63.push_back(l);
    e.ferragem = sem63;
    Bitolas b = e.bitolas;
    b.AreaFerro1 = b.AreaPorta = b.AreaTirante = b.AreaCostura = b.AreaSuspensao = b.AreaVertical = b.AreaHorizontal = 0;
    LerAreasBitolas(sem63, b);
    e.bitolas = b;
    projetos = 0;
    FolhaApoios f = Desenhar();
    EXPECT_EQ(f.Recusa, RecusaApoios::BitolaAusente);
    EXPECT_EQ(f.BitolaFaltante, 6.3);
    EXPECT_EQ(f.PapelFaltante, codigo_barra_apoio::Costura);
    EXPECT_EQ(f.Mensagem.toStdString(), "6.3 mm (N2)");
    EXPECT_EQ(projetos, 0);
    EXPECT_EQ(CadCount(dwg), 0);

    // A main diameter missing: the lookup drops it; the message names the beam's diameter.
    TabelaFerragem sem10;
    for (const LinhaFerragem& l : FerragemPadrao())
        if (l.Bitola != 10) sem10.push_back(l);
    b = Bitolas{};
    b.Ferro1 = 10, b.Porta = 6.3, b.Tirante = 8, b.Costura = 6.3, b.Suspensao = 5, b.Vertical = 5, b.Horizontal = 5;
    LerAreasBitolas(sem10, b);
    e.bitolas = b;
    f = Desenhar();
    EXPECT_EQ(f.Recusa, RecusaApoios::BitolaAusente);
    EXPECT_EQ(f.PapelFaltante, codigo_barra::Ferro1);
    EXPECT_EQ(f.Mensagem.toStdString(), "10 mm (Ferro1)");

    // A refused design of either end: no least counts drawn as if designed.
    SetUp();
    direito.Veredito = VereditoConsolo::AlturaUtilNula;
    e.texto = [](int chave) { return chave == 926 ? QStringLiteral("%v: %x") : QStringLiteral("M%1").arg(chave); };
    f = Desenhar();
    EXPECT_EQ(f.Recusa, RecusaApoios::ProjetoRecusado);
    EXPECT_FALSE(f.ExtremoRecusadoEsquerdo);
    // The reason in words, never the verdict's number.
    EXPECT_EQ(f.Mensagem, QStringLiteral("M922: altura útil nula"));
    EXPECT_EQ(CadCount(dwg), 0);
    // A bar area typed a thousand times too small: not tens of thousands of bars.
    SetUp();
    e.bitolas.AreaSuspensao = 0.0002;
    EXPECT_EQ(Desenhar().Recusa, RecusaApoios::BarrasDemais);
    EXPECT_EQ(CadCount(dwg), 0);
    e.bitolas.AreaSuspensao = 1e-300;
    EXPECT_EQ(ContarBarrasApoio(90, 1e-300, 1), 30000);
    EXPECT_EQ(Desenhar().Recusa, RecusaApoios::BarrasDemais);
    SetUp();
    e.AlturaSecao = 0;
    EXPECT_EQ(Desenhar().Recusa, RecusaApoios::SecaoInvalida);

    // Ties that stack higher than the nib (recess 20, nib 20, Cob 2.5, φT 8, φC 6.3, φP 6.3, so
    // dP = 2.815; tie layers φT/10 + 2.0 = 2.8 apart): the left fixture's 4 ties end at
    // yT = 20 + 0.4 + 2.5 + 3·2.8 = 31.3, its 3 stitching bars (40 − 31.3 − 2.815)/4 = 1.47 apart,
    // more than the 0.8 of the thickest: drawn. Ten layers of one loop end at 22.9 + 9·2.8 =
    // 48.1, above the nib's top at 40: refused, naming the end, nothing drawn.
    SetUp();
    lacosEsq.assign(10, 1);
    e.texto = [](int chave) { return chave == 4300 ? QStringLiteral("%v does not fit") : QStringLiteral("M%1").arg(chave); };
    f = Desenhar();
    EXPECT_EQ(f.Recusa, RecusaApoios::BarrasNaoCabem);
    EXPECT_TRUE(f.ExtremoRecusadoEsquerdo);
    EXPECT_EQ(f.Mensagem, QStringLiteral("M920 does not fit"));
    EXPECT_EQ(CadCount(dwg), 0);
    // A full-height end has no nib: the same ties leave it drawn.
    SetUp();
    lacosEsq.assign(10, 1);
    e.viga.ApoioEsq = 1;
    e.viga.AEa = 40;
    EXPECT_EQ(Desenhar().Recusa, RecusaApoios::Nenhuma);
}

TEST_F(FolhaApoiosTeste, DesignedByTheEngineAndExported) {
    // The seam left empty: each end designed by the engine for its reaction, here 20 kN and
    // 30 kN. The defaults' 15 × 20 nib holds one tie layer within h/5 = 4 cm and one loop across
    // (15 − 5 − 0.8 = 9.2 cm between φ8 legs; two need 12.4): 100 mm² of φ8, against 114.4 +
    // 14.2 = 128.6 at 20 kN (Vd 30.8 kN, two hangers, a = 275 − 50 = 225, d = 171, long):
    // refused, naming a larger tie bar. With φ12.5 (one loop in 8.75 cm, 245 mm²; d = 168.75):
    // 20 kN asks 30800·225/(0.815·168.75·434.78) + 6160/434.78 = 115.9 + 14.2 = 130.1 mm², 30 kN
    // (three hangers, a = 287.5 − 50 = 237.5) 183.5 + 21.3 = 204.8: one loop each. A bigger
    // reaction never gives fewer ties; every marked bar carries its role, the width diameter/10
    // and its diameter's colour, so that a press can change it.
    e.projeto = nullptr;
    e.ReacaoEsq = 20, e.ReacaoDir = 30;
    EXPECT_EQ(Desenhar().Recusa, RecusaApoios::ProjetoRecusado);
    e.bitolas.Tirante = 12.5;
    LerAreasBitolas(e.ferragem, e.bitolas);
    const FolhaApoios f = Desenhar();
    ASSERT_EQ(f.Recusa, RecusaApoios::Nenhuma) << f.Mensagem.toStdString();
    EXPECT_NEAR(f.Esquerdo.Projeto.AsTirante, 130.1, 0.05);
    EXPECT_NEAR(f.Direito.Projeto.AsTirante, 204.8, 0.05);
    EXPECT_EQ(f.Esquerdo.Contagem.nT, 1);
    EXPECT_GE(f.Direito.Contagem.nT, f.Esquerdo.Contagem.nT);
    const std::map<std::int32_t, double> bitola = {{5, 12.5}, {6, 5}, {7, 5}, {8, 5}, {9, 6.3}};
    for (const auto& [codigo, phi] : bitola) {
        const auto barras = Barras(codigo);
        ASSERT_FALSE(barras.empty()) << codigo;
        for (const cad::Polilinha* p : barras) {
            EXPECT_DOUBLE_EQ(p->largura, phi / 10) << codigo;
            EXPECT_EQ(p->cor, CorBitola(phi)) << codigo;
        }
    }
    // The DXF (audited by ezdxf in verificar_folha_apoios_dxf.py) of fixture 2 with warnings,
    // and the picture kept with the test artefacts.
    e.bitolas.Tirante = 8;
    LerAreasBitolas(e.ferragem, e.bitolas);
    e.projeto = [this](bool esquerda) { return Disposto(esquerda ? esquerdo : direito, esquerda); };
    esquerdo.Avisos = {{ChaveAvisoBiela, ChaveTituloBiela, true}};
    e.texto = nullptr;  // the language file's own texts
    ASSERT_EQ(Desenhar().Recusa, RecusaApoios::Nenhuma);
    const std::string pasta = ARTEFATOS;
    std::filesystem::create_directories(pasta);
    CadSetDxfVersion(7);
    ASSERT_EQ(CadFileSaveAs(dwg, 0, pasta + "/folha_apoios.dxf"), 1);
    EXPECT_EQ(Retratar(pasta + "/folha_apoios.png", 5, 8), 1);
}

// What the sheet draws is what the engine designed: a 30 × 70 beam on recessed ends (nib 20
// long, 40 high over a 30 cm recess), C25, reaction 120 kN, φ10 main bars, φ5 hangers, φ12.5
// ties. With NBR 9062's γn (Vd 184.8 kN) the engine puts eleven hangers past the main bar's
// bend at 26.25 + 2.5·j cm (centroid 38.75: a = 38.75 − 20/4 = 33.75 cm). The hangers carry Vd,
// 184.8e3/434.78 = 425 mm², 40 mm² a two-legged φ5 → 11. The tie lies next to the nib's bearing
// face, within h/5 = 8 cm: layers at 3.125 and 6.375; across the outer legs' 30 − 5 − 1.25 =
// 23.75 cm two loops side by side (2·7.5 + 3.25 = 18.25), one alone past 15φ = 18.75. One layer
// of two (d 368.75, 534.3 mm²) holds 491; two layers of two, centroid 4.75, d = 400 − 47.5 =
// 352.5, a/d 0.957 (short): 184800·337.5/(0.9·352.5·434.78) + 1.2·36960/434.78 = 452.17 +
// 102.01 = 554.18 mm² (4 loops, 982). The sheet draws them there: two elevation lines at 30 +
// 3.125 and 30 + 6.375, 20 mm clear, their centroid 70 − 35.25 the design's d, four loops
// counted.
TEST_F(FolhaApoiosTeste, HangersAndTieLayersWhereTheDesignPlacedThem) {
    e.projeto = nullptr;
    Viga& v = e.viga;
    v.ApoioEsq = v.ApoioDir = 0;
    v.LigaConsole = 1;
    v.AEb = v.ADb = 30, v.AEc = v.ADc = 20, v.AEh = v.ADh = 30, v.AEa = v.ADa = 40;
    e.AlturaSecao = 70, e.LarguraSecao = 30;
    e.bitolas.Ferro1 = 10, e.bitolas.Suspensao = 5, e.bitolas.Tirante = 12.5;
    LerAreasBitolas(e.ferragem, e.bitolas);
    e.ReacaoEsq = e.ReacaoDir = 120;
    const FolhaApoios f = Desenhar();
    ASSERT_EQ(f.Recusa, RecusaApoios::Nenhuma) << f.Mensagem.toStdString();
    const ResultadoConsolo& p = f.Esquerdo.Projeto;
    EXPECT_EQ(f.Esquerdo.Contagem.nS, p.BarrasSuspensao);
    EXPECT_EQ(f.Esquerdo.Contagem.nT, p.Tirante.Lacos());
    EXPECT_EQ(f.Esquerdo.Quantidade[codigo_barra_apoio::Tirante], 4);
    EXPECT_EQ(p.BarrasSuspensao, 11);
    EXPECT_EQ(p.CamadasTirante, 2);
    EXPECT_EQ(p.Tirante.Lacos(), 4);
    EXPECT_NEAR(p.AsTirante, 554.18, 0.01);

    // The left end's elevation bars: N3 vertical (x from the end face), N1 horizontal.
    std::vector<double> xs, ys;
    for (const cad::Polilinha* b : Barras(codigo_barra_apoio::Suspensao))
        if (b->vertices.size() == 2 && b->vertices[0].x == b->vertices[1].x && b->vertices[0].x < f.xE)
            xs.push_back(b->vertices[0].x);
    for (const cad::Polilinha* b : Barras(codigo_barra_apoio::Tirante))
        if (b->vertices.size() == 2 && b->vertices[0].y == b->vertices[1].y && b->vertices[0].x < f.xE)
            ys.push_back(b->vertices[0].y);
    ASSERT_EQ(xs.size(), 11u);
    ASSERT_EQ(ys.size(), 2u);
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    double sx = 0, sy = 0;
    for (std::size_t j = 0; j < xs.size(); ++j) {
        EXPECT_NEAR(xs[j], 26.25 + 2.5 * j, 1e-9);
        if (j > 0) {
            EXPECT_GE(xs[j] - xs[j - 1] - 0.5, 2.0 - 1e-9);  // clear gap, cm
        }
        sx += xs[j];
    }
    for (std::size_t j = 0; j < ys.size(); ++j) {
        EXPECT_NEAR(ys[j], 33.125 + 3.25 * static_cast<double>(j), 1e-9);
        if (j > 0) {
            EXPECT_GE(ys[j] - ys[j - 1] - 1.25, 2.0 - 1e-9);
        }
        sy += ys[j];
    }
    EXPECT_NEAR(sx / 11 - 20.0 / 4, p.a / 10, 1e-9);  // 38.75 − 5 = 33.75
    EXPECT_NEAR(70 - sy / 2, p.d / 10, 1e-9);         // 70 − 34.75 = 35.25 (two loops a layer)
    EXPECT_NEAR(p.a, 337.5, 1e-9);
    EXPECT_NEAR(p.d, 352.5, 1e-9);
    // The nib's tie anchored in the full beam, in poor bond, from (d_beam − d) past the first
    // hanger (NBR 9062 7.4, figure 23 as the public sources read it): d_beam = 700 − 25 − 5 =
    // 670 mm, so 26.25 + 31.75 = 58 cm, then ℓb of φ12.5 in poor bond, 1.25/4·434.78/(0.7·
    // 2.8856) = 67.26 → 68: 126 cm, past the 48 + 1.5·48 = 120 the hangers' bundle asks (X0 =
    // 26.0 + 10·2.5 = 51, less d1 3). The stitching's 48 + 1.5·24 = 84 already reaches 1.5·ℓb
    // in poor bond past the recess face (20 + 1.5·34 = 71, NBR 9062 7.4.5.1).
    EXPECT_DOUBLE_EQ(f.Esquerdo.LT, 126);
    EXPECT_DOUBLE_EQ(f.Esquerdo.LC, 84);
}

// A nib whose tie holds loops side by side and nested (fixture ends both 22 wide, laid out 3 + 2
// by MontarTirante): the outer legs 22 − 5 − 0.8 = 16.2 apart; the first layer's three loops
// nested (side by side they need 3·4.8 + 2·2.8 = 20), the gaps (16.2 − 4.8)/4 = 2.85, tips 2.8
// and 5.6 behind; the second layer's two side by side, every leg 16.2/3 = 5.4 apart. Four loop
// shapes, each its own mark: N1 (span 16.2), and the next free marks N6 (10.5), N7 (4.8), N8
// (5.4); the ends mirror each other, so the right end's loops take the left's marks. Plans (the
// layers differ: two bands of 16.2) from Y0 = h + 2·Cob + φT/10 + 16.2 = 62 and 62 + 5.8 + 16.2 =
// 84, each loop from its tip (Cob + its set-back) to LT = 75:
//   N1: (75, 62) … (2.5, 45.8): 2·72.5 + 16.2 − 2·2.4(2 − π/2) = 159.14 → 159.1
//   N6: y 59.15 … 48.65, from 5.3: 2·69.7 + 10.5 − 2.06 = 147.84 → 147.8
//   N7: y 56.3 … 51.5, from 8.1: 2·66.9 + 4.8 − 2.06 = 136.54 → 136.5
//   N8: y 84 … 78.6 and 73.2 … 67.8: 2·72.5 + 5.4 − 2.06 = 148.34 → 148.3
// φ8: 2·159.1 + 2·147.8 + 2·136.5 + 4·148.3 = 1480 cm. The bearing noted at each end, its mark
// under the nib at c/4 = 5 from the end face.
TEST_F(FolhaApoiosTeste, LoopsSideBySideAndNestedEachShapeItsMark) {
    e.viga.AEb = e.viga.ADb = 22;
    lacosEsq = lacosDir = {3, 2};
    const FolhaApoios f = Desenhar();
    ASSERT_EQ(f.Recusa, RecusaApoios::Nenhuma) << f.Mensagem.toStdString();
    EXPECT_EQ(f.Esquerdo.Quantidade[codigo_barra_apoio::Tirante], 5);
    ASSERT_EQ(f.Esquerdo.FormasTirante.size(), 4u);
    std::vector<std::vector<cad::Ponto>> plano;
    for (const cad::Polilinha* p : Barras(codigo_barra_apoio::Tirante))
        if (p->vertices.size() == 4) plano.push_back(p->vertices);
    ASSERT_EQ(plano.size(), 5u);  // the right end's loops are bent alike: no plan of its own
    EsperarPontos(plano[0], {{75, 62}, {2.5, 62}, {2.5, 45.8}, {75, 45.8}}, 1e-9);
    EsperarPontos(plano[1], {{75, 59.15}, {5.3, 59.15}, {5.3, 48.65}, {75, 48.65}}, 1e-9);
    EsperarPontos(plano[2], {{75, 56.3}, {8.1, 56.3}, {8.1, 51.5}, {75, 51.5}}, 1e-9);
    EsperarPontos(plano[3], {{75, 84}, {2.5, 84}, {2.5, 78.6}, {75, 78.6}}, 1e-9);
    EsperarPontos(plano[4], {{75, 73.2}, {2.5, 73.2}, {2.5, 67.8}, {75, 67.8}}, 1e-9);
    const auto rotulos = Rotulos(f);
    for (const char* r : {"2xN1 8mm 159.1cm", "2xN6 8mm 147.8cm", "2xN7 8mm 136.5cm", "4xN8 8mm 148.3cm"})
        EXPECT_NE(std::find(rotulos.begin(), rotulos.end(), r), rotulos.end()) << r;
    std::map<std::string, int> marcas;
    for (const std::string& t : Textos()) ++marcas[t];
    for (const char* m : {"N1", "N6", "N7", "N8"}) EXPECT_EQ(marcas[m], 2) << m;  // a layer line at each end
    ASSERT_FALSE(f.Consumo.empty());
    const LinhaConsumo* aco8 = nullptr;
    for (const LinhaConsumo& l : f.Consumo)
        if (l.Bitola == 8) aco8 = &l;
    ASSERT_NE(aco8, nullptr);
    EXPECT_NEAR(aco8->Comprimento, 14.8, 1e-9);
    EXPECT_EQ(marcas["M4730"], 2);
    bool apoio = false;
    for (const cad::Polilinha* p : Todas<cad::Polilinha>())
        if (!p->dadosUsuario && p->vertices.size() == 4 && std::fabs(p->vertices[0].x - 5) < 1e-9 &&
            std::fabs(p->vertices[0].y - 20) < 1e-9)
            apoio = true;
    EXPECT_TRUE(apoio);
}

}  // namespace
}  // namespace trelvanto::teste
