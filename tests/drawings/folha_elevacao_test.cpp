// The element elevation read back as entities. The fixture is the beam of a new database's
// defaults row with a span of 400: a 15 × 40 section (H = 40), both ends recessed
// (figure 0: c = h = a = 20) on corbels of arrangement 0 (c 20, h 20, e 0, columns 25 wide),
// clearance Folga 10 mm (F = 1 cm, so 0.5 at each end) and bearing gap Apoio 5 mm (Ap = 0.5).
// Every expected figure is worked out by hand in the comments.
#include "desenho_teste.h"
#include "drawings/folha_elevacao.h"
#include "engine/campos_registro.h"
#include "platform/cad/dxf.h"
#include "platform/cad/entidades.h"
#include "platform/cad/qt/cad_qt.h"

#include <QGuiApplication>

#include <filesystem>
#include <memory>

namespace trelvanto::teste {
namespace {

EntradaFolhaElevacao Padrao() {
    const RegistroViga r = RegistroVigaInicial();
    EntradaFolhaElevacao e;
    e.viga = r.Viga;
    e.viga.Comprimento = 400;
    e.AlturaSecao = r.Secao.h1;  // the rectangle's height, 40
    e.FolgaCm = r.Folga / 10;    // 1
    e.ApoioCm = r.Apoio / 10;    // 0.5
    e.texto = [](int chave) { return QStringLiteral("msg %1").arg(chave); };
    return e;
}

class FolhaElevacaoTeste : public DesenhoTeste {
protected:
    FolhaElevacao Desenhar() { return DesenharFolhaElevacao(estado, dwg, 0, e); }

    const cad::Cota& Cota(CadHandle h) const { return dynamic_cast<const cad::Cota&>(*Entidade(h)); }
    // Kind, the three points and the measure of a dimension.
    void EsperarCota(CadHandle h, int tipo, Xy p0, Xy p1, Xy p2, double medida, const char* estilo) const {
        const cad::Cota& c = Cota(h);
        EXPECT_EQ(c.tipoCota, tipo);
        EsperarPontos({c.pontos[0], c.pontos[1], c.pontos[2]}, {p0, p1, p2});
        EXPECT_NEAR(c.medida(), medida, 1e-9);
        EXPECT_EQ(c.estilo, estilo);
    }
    std::vector<const cad::Polilinha*> Polilinhas() const { return Todas<cad::Polilinha>(); }
    // The drawing as a picture kept with the test artefacts.
    void Retrato(const std::string& nome) {
        const std::string pasta = ARTEFATOS;
        std::filesystem::create_directories(pasta);
        EXPECT_EQ(Retratar(pasta + "/" + nome, 10, 4), 1);
    }
    std::vector<const cad::Linha*> Linhas() const { return Todas<cad::Linha>(); }

    EstadoDesenho estado;
    EntradaFolhaElevacao e = Padrao();
};

TEST_F(FolhaElevacaoTeste, SeededDefaults) {
    const FolhaElevacao f = Desenhar();
    ASSERT_EQ(f.Recusa, RecusaElevacao::Nenhuma);
    EXPECT_EQ(estado.ModoDesenho, 1);

    // Outline, figures (0, 0): recess c × h = 20 × 20 at each end, top at a + h = 40; the right
    // recess at its own height ADh = 20.
    const auto& contorno = dynamic_cast<const cad::Polilinha&>(*Entidade(f.Contorno));
    EXPECT_TRUE(contorno.fechada);
    EsperarPontos(contorno.vertices,
                  {{20, 0}, {20, 20}, {0, 20}, {0, 40}, {400, 40}, {400, 20}, {380, 20}, {380, 0}});

    // Eleven dimensions, in drawing order.
    ASSERT_EQ(f.Cotas.size(), 11u);
    EXPECT_EQ(Todas<cad::Cota>().size(), 11u);
    // The left recess in "Secao": a = 20 five inside the end face, c = 20 five above the
    // ceiling, h = 20 five beyond the inner face.
    EsperarCota(f.Cotas[0], 2, {5, 20}, {5, 40}, {5, 40}, 20, "Secao");
    EsperarCota(f.Cotas[1], 1, {20, 20}, {0, 25}, {0, 25}, 20, "Secao");
    EsperarCota(f.Cotas[2], 2, {20, 20}, {25, 0}, {25, 0}, 20, "Secao");
    // Span 400 at the section's height (line 5 above), height 40 on the line x = H = 40.
    EsperarCota(f.Cotas[3], 1, {0, 40}, {400, 40}, {0, 45}, 400, "Elemento");
    EsperarCota(f.Cotas[4], 3, {40, 0}, {40, 40}, {40, 0}, 40, "Elemento");
    // The left corbel: face at −F/2 = −0.5, top yt = h − Ap = 19.5, tip at 19.5, underside at
    // 19.5 − 20 = −0.5. Its length 20 five below it, its depth 20 five inside the column.
    EsperarCota(f.Cotas[5], 1, {19.5, -0.5}, {-0.5, -5.5}, {-0.5, -5.5}, 20, "Secao");
    EsperarCota(f.Cotas[6], 3, {-0.5, 19.5}, {-0.5, -0.5}, {-5.5, -0.5}, 20, "Secao");
    // Axes: a corbel's column axis half the column behind its face: −0.5 − 12.5 = −13 and
    // 400.5 + 12.5 = 413, 426 apart, at yB = 8 − 2·40 = −72; the chain at yA = 18 − 80 = −62:
    // column −25.5..−0.5 (25), clear −0.5..400.5 (401), column 400.5..425.5 (25).
    EXPECT_DOUBLE_EQ(f.EixoEsq, -13);
    EXPECT_DOUBLE_EQ(f.EixoDir, 413);
    EsperarCota(f.Cotas[7], 3, {-13, -72}, {413, -72}, {-13, -72}, 426, "Elemento");
    EsperarCota(f.Cotas[8], 3, {-25.5, -62}, {-0.5, -62}, {-25.5, -62}, 25, "Elemento");
    EsperarCota(f.Cotas[9], 3, {-0.5, -62}, {400.5, -62}, {-0.5, -62}, 401, "Elemento");
    EsperarCota(f.Cotas[10], 3, {400.5, -62}, {425.5, -62}, {400.5, -62}, 25, "Elemento");

    // The axis marks, dashed, from 13 − 2H = −67 to 3 − 2H = −77.
    for (auto [h, x] : {std::pair{f.LinhaEixoEsq, -13.0}, std::pair{f.LinhaEixoDir, 413.0}}) {
        const auto& l = dynamic_cast<const cad::Linha&>(*Entidade(h));
        EsperarPontos({l.a, l.b}, {{x, -67}, {x, -77}});
        EXPECT_EQ(l.camada, NomeCamada(10).toStdString());
    }

    // Four column faces from Y1 = H + 5 = 45 down to Y2 = −2H = −80, smaller x first per column.
    std::vector<std::vector<cad::Ponto>> faces;
    for (const cad::Linha* l : Linhas())
        if (l->camada == NomeCamada(1).toStdString()) faces.push_back({l->a, l->b});
    ASSERT_EQ(faces.size(), 4u);
    EsperarPontos(faces[0], {{-25.5, 45}, {-25.5, -80}});
    EsperarPontos(faces[1], {{-0.5, 45}, {-0.5, -80}});
    EsperarPontos(faces[2], {{400.5, 45}, {400.5, -80}});
    EsperarPontos(faces[3], {{425.5, 45}, {425.5, -80}});

    // Polylines: outline; per end the two breaks, then the corbel.
    const auto pl = Polilinhas();
    ASSERT_EQ(pl.size(), 7u);
    // Break at Y1 across the 25 wide column: 0.4·25 = 10, stroke ±0.1·25 = ±2.5 at the middle.
    EsperarPontos(pl[1]->vertices, {{-25.5, 45}, {-15.5, 45}, {-13, 47.5}, {-13, 42.5}, {-10.5, 45}, {-0.5, 45}});
    EsperarPontos(pl[2]->vertices, {{-25.5, -80}, {-15.5, -80}, {-13, -77.5}, {-13, -82.5}, {-10.5, -80}, {-0.5, -80}});
    EsperarPontos(pl[3]->vertices, {{-0.5, 19.5}, {19.5, 19.5}, {19.5, -0.5}, {-0.5, -0.5}});
    EsperarPontos(pl[6]->vertices, {{400.5, 19.5}, {380.5, 19.5}, {380.5, -0.5}, {400.5, -0.5}});
    for (const auto* p : pl) EXPECT_FALSE(p != pl[0] && p->fechada);
    // No texts but the dimensions', no user data.
    EXPECT_TRUE(Todas<cad::Texto>().empty());
    for (const auto& ent : Doc().entidades()) EXPECT_EQ(ent->dadosUsuario, 0);

    // Drawing it again gives the same drawing.
    const std::size_t n = Doc().entidades().size();
    const FolhaElevacao g = Desenhar();
    EXPECT_EQ(Doc().entidades().size(), n);
    EXPECT_EQ(g.Cotas.size(), 11u);
}

TEST_F(FolhaElevacaoTeste, OutlineOfEveryFigurePair) {
    // Ends of different heights show how the top follows the left end: left c 20, h 15, a 25;
    // right c 10, h 12, a 28; span 300.
    e.viga.Comprimento = 300;
    e.viga.AEc = 20, e.viga.AEh = 15, e.viga.AEa = 25;
    e.viga.ADc = 10, e.viga.ADh = 12, e.viga.ADa = 28;
    struct Caso {
        int esq, dir;
        std::vector<Xy> v;
        std::size_t cotas;  // 3 recess dimensions only with a left recess; 2 overall; 2 each corbel (the
                            // right end differs from the left); 4 axes
    };
    const Caso casos[] = {
        // top = a + h = 40 (left figures 0, 2) or a = 25 (figure 1).
        {0, 0, {{20, 0}, {20, 15}, {0, 15}, {0, 40}, {300, 40}, {300, 12}, {290, 12}, {290, 0}}, 13},
        {0, 1, {{20, 0}, {20, 15}, {0, 15}, {0, 40}, {300, 40}, {300, 12}}, 13},              // 40 − 28
        {0, 2, {{20, 0}, {20, 15}, {0, 15}, {0, 40}, {300, 40}, {300, 0}}, 13},               // 40 − 28 − 12
        {1, 0, {{0, 0}, {0, 25}, {300, 25}, {300, -3}, {290, -3}, {290, -15}}, 10},            // 25 − 28, −3 − 12
        {1, 1, {{0, 0}, {0, 25}, {300, 25}, {300, -3}}, 10},
        {1, 2, {{0, 0}, {0, 25}, {300, 25}, {300, -15}}, 10},
        {2, 0, {{0, 0}, {0, 40}, {300, 40}, {300, 12}, {290, 12}, {290, 0}}, 10},
        {2, 1, {{0, 0}, {0, 40}, {300, 40}, {300, 12}}, 10},
        {2, 2, {{0, 0}, {0, 40}, {300, 40}, {300, 0}}, 10},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "figures " << c.esq << ", " << c.dir);
        e.viga.ApoioEsq = static_cast<std::int16_t>(c.esq), e.viga.ApoioDir = static_cast<std::int16_t>(c.dir);
        const FolhaElevacao f = Desenhar();
        ASSERT_EQ(f.Recusa, RecusaElevacao::Nenhuma);
        EsperarPontos(dynamic_cast<const cad::Polilinha&>(*Entidade(f.Contorno)).vertices, c.v);
        EXPECT_EQ(f.Cotas.size(), c.cotas);
    }
}

TEST_F(FolhaElevacaoTeste, ColumnLikeEndsAndPockets) {
    // Left arrangement 8 (recessed end on a seat inside the column), right arrangement 5
    // (sloped corbel entering a pocket). F = 1, Ap = 0.5, H = 40, L = 400.
    e.viga.ConsoleEsq = 8, e.viga.ApoioEsq = 0;
    e.viga.ConsoleDir = 5, e.viga.ApoioDir = 2;
    e.viga.CEc = 20, e.viga.CEh = 10, e.viga.CElar = 30;
    e.viga.CDc = 30, e.viga.CDh = 15, e.viga.CDe = 10, e.viga.CDlar = 25;
    e.viga.ADc = 20, e.viga.ADh = 20, e.viga.ADa = 20;
    const FolhaElevacao f = Desenhar();
    ASSERT_EQ(f.Recusa, RecusaElevacao::Nenhuma);
    // Left column centred on the axis −F/2 = −0.5: faces −15.5 and 14.5. Right corbel's column
    // behind its face L + F/2 = 400.5: faces 400.5..425.5, axis 413.
    EXPECT_DOUBLE_EQ(f.EixoEsq, -0.5);
    EXPECT_DOUBLE_EQ(f.FaceExternaEsq, -15.5);
    EXPECT_DOUBLE_EQ(f.FaceInternaEsq, 14.5);
    EXPECT_DOUBLE_EQ(f.EixoDir, 413);

    // Left seat levels h − Ap = 19.5 and 19.5 − 10 = 9.5; the lower one in colour 1.
    bool nivel1 = false, nivel2 = false;
    for (const cad::Linha* l : Linhas()) {
        if (l->a.x == -15.5 && l->b.x == 14.5 && l->a.y == 19.5 && l->b.y == 19.5) nivel1 = true;
        if (l->a.x == -15.5 && l->b.x == 14.5 && l->a.y == 9.5 && l->b.y == 9.5) {
            nivel2 = true;
            EXPECT_EQ(l->cor, 1);
        }
    }
    EXPECT_TRUE(nivel1);
    EXPECT_TRUE(nivel2);
    // The front face hidden behind the end, from h = 20 to a + h = 40, dashed; the pocket of
    // the right end hidden: (L, ADh) → (L − ADc, ADh) → (L − ADc, 0).
    const std::string tracejada = NomeCamada(10).toStdString();
    bool oculta = false;
    for (const cad::Linha* l : Linhas())
        if (l->camada == tracejada && l->a.x == 14.5 && l->a.y == 20 && l->b.y == 40) oculta = true;
    EXPECT_TRUE(oculta);
    bool bolso = false;
    for (const cad::Polilinha* p : Polilinhas())
        if (p->camada == tracejada && p->vertices.size() == 3) {
            EsperarPontos(p->vertices, {{400, 20}, {380, 20}, {380, 0}});
            bolso = true;
        }
    EXPECT_TRUE(bolso);
    // Left dimensions of arrangement 8: the front face 14.5 from the end face; the seat depth
    // 10 five inside the back face.
    // The right end differs from the left one and carries its own six, mirrored (σ = −1):
    // xF = 400.5, yt = ADh − Ap = 19.5, P5 = (400.5 − 30, 19.5 − 15) = (370.5, 4.5),
    // P6 = (400.5, 19.5 − 15 − 10 = −5.5), Q1 = (400, 20), Q2 = (380, 20), Q3 = (380, 0).
    ASSERT_EQ(f.Cotas.size(), 3u + 2 + 2 + 6 + 4);
    EsperarCota(f.Cotas[5], 1, {0, 20}, {14.5, 15}, {14.5, 15}, 14.5, "Secao");
    EsperarCota(f.Cotas[6], 2, {-10.5, 19.5}, {-10.5, 9.5}, {-10.5, 9.5}, 10, "Secao");
    EsperarCota(f.Cotas[7], 1, {400.5, -10.5}, {370.5, 4.5}, {370.5, -10.5}, 30, "Secao");  // CDc
    EsperarCota(f.Cotas[8], 2, {400.5, 19.5}, {400.5, 4.5}, {405.5, 4.5}, 15, "Secao");      // CDh
    EsperarCota(f.Cotas[9], 2, {400.5, 4.5}, {400.5, -5.5}, {405.5, -5.5}, 10, "Secao");     // CDe
    EsperarCota(f.Cotas[10], 2, {395, 40}, {395, 20}, {395, 20}, 20, "Secao");               // ADa
    EsperarCota(f.Cotas[11], 1, {400, 25}, {380, 20}, {380, 25}, 20, "Secao");               // ADc
    EsperarCota(f.Cotas[12], 2, {380, 20}, {375, 0}, {375, 0}, 20, "Secao");                 // ADh
    Retrato("folha_elevacao_pilar_e_bolso.png");
}

TEST_F(FolhaElevacaoTeste, BreakSymbol) {
    SimboloInterrupcao(estado, dwg, 0, 10, 0);
    const auto pl = Polilinhas();
    ASSERT_EQ(pl.size(), 1u);
    EsperarPontos(pl[0]->vertices, {{0, 0}, {4, 0}, {5, 1}, {5, -1}, {6, 0}, {10, 0}});
    EXPECT_FALSE(pl[0]->fechada);
}

TEST_F(FolhaElevacaoTeste, RefusesWhatCannotBeTheElement) {
    // A sheet that would draw supports and axes where the beam is not is refused, empty, with
    // its message; a missing document draws nothing.
    ASSERT_EQ(Desenhar().Recusa, RecusaElevacao::Nenhuma);
    struct Caso {
        const char* nome;
        std::function<void(EntradaFolhaElevacao&)> mudar;
        RecusaElevacao recusa;
        int chave;
    };
    const Caso casos[] = {
        {"no section height", [](EntradaFolhaElevacao& x) { x.AlturaSecao = 0; }, RecusaElevacao::SemVaoOuAltura, 942},
        {"no span", [](EntradaFolhaElevacao& x) { x.viga.Comprimento = 0; }, RecusaElevacao::SemVaoOuAltura, 942},
        {"negative column", [](EntradaFolhaElevacao& x) { x.viga.CDlar = -25; }, RecusaElevacao::MedidaInvalida, 944},
        {"undefined gap", [](EntradaFolhaElevacao& x) { x.FolgaCm = std::nan(""); }, RecusaElevacao::MedidaInvalida, 944},
        {"arrangement 11", [](EntradaFolhaElevacao& x) { x.viga.ConsoleDir = 11; }, RecusaElevacao::ArranjoInvalido, 946},
        {"figure 3", [](EntradaFolhaElevacao& x) { x.viga.ApoioDir = 3; }, RecusaElevacao::ArranjoInvalido, 946},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        e = Padrao();
        c.mudar(e);
        const FolhaElevacao f = Desenhar();
        EXPECT_EQ(f.Recusa, c.recusa);
        EXPECT_EQ(f.Mensagem, QStringLiteral("msg %1").arg(c.chave));
        EXPECT_TRUE(Doc().entidades().empty());
    }
    e = Padrao();
    e.texto = [](int) { return QString(); };  // a language file without the key: the fixed text
    const FolhaElevacao semDoc = DesenharFolhaElevacao(estado, 0, 0, e);
    EXPECT_EQ(semDoc.Recusa, RecusaElevacao::SemDocumento);
    EXPECT_FALSE(semDoc.Mensagem.isEmpty());
    // Zero measures stay drawable (a square corbel's e is 0 in the defaults).
    e.viga.CEe = 0, e.viga.CEh = 0;
    EXPECT_EQ(Desenhar().Recusa, RecusaElevacao::Nenhuma);
}

TEST_F(FolhaElevacaoTeste, ExportsDxfAndPicture) {
    // The seeded defaults as DXF 2000 (audited by ezdxf in verificar_folhas_elementos_dxf.py)
    // and as a picture kept with the test artefacts.
    ASSERT_EQ(Desenhar().Recusa, RecusaElevacao::Nenhuma);
    const std::string pasta = ARTEFATOS;
    std::filesystem::create_directories(pasta);
    CadSetDxfVersion(7);
    ASSERT_EQ(CadFileSaveAs(dwg, 0, pasta + "/folha_elevacao.dxf"), 1);
    Retrato("folha_elevacao.png");
}

}  // namespace
}  // namespace trelvanto::teste
