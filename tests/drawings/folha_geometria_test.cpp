// The corbel geometry sheet read back as entities. The fixture is the beam of a new database's
// defaults row: both ends of arrangement 0 (square corbel on a column face) with corbels on
// both faces of their columns; left corbel b 15, c 20, h 20, e 0, column B 25 × H 35; right
// corbel b 12, otherwise the same. Every expected figure is worked out by hand in the comments.
#include "desenho_teste.h"
#include "drawings/folha_geometria.h"
#include "engine/campos_registro.h"
#include "platform/cad/dxf.h"
#include "platform/cad/entidades.h"
#include "platform/cad/qt/cad_qt.h"

#include <QGuiApplication>

#include <filesystem>
#include <memory>

namespace trelvanto::teste {
namespace {

EntradaFolhaGeometria Padrao() {
    const RegistroViga r = RegistroVigaInicial();
    EntradaFolhaGeometria e;
    e.viga = r.Viga;
    e.TemConsoleEsq = r.TemConsoleEsq;
    e.TemConsoleDir = r.TemConsoleDir;
    e.texto = [](int chave) { return QStringLiteral("t%1").arg(chave); };
    return e;
}

class FolhaGeometriaTeste : public DesenhoTeste {
protected:
    FolhaGeometria Desenhar() { return DesenharFolhaGeometria(estado, dwg, 0, e); }
    const cad::Cota& Cota(CadHandle h) const { return dynamic_cast<const cad::Cota&>(*Entidade(h)); }
    void EsperarCota(CadHandle h, int tipo, Xy p0, Xy p1, double linha, double medida) const {
        const cad::Cota& c = Cota(h);
        EXPECT_EQ(c.tipoCota, tipo);
        EsperarPontos({c.pontos[0], c.pontos[1]}, {p0, p1});
        // Only the line's own coordinate counts: y for a horizontal dimension, x for a vertical.
        EXPECT_NEAR(tipo == 1 ? c.pontos[2].y : c.pontos[2].x, linha, 1e-9);
        EXPECT_NEAR(c.medida(), medida, 1e-9);
        EXPECT_EQ(c.estilo, "Secao");
    }
    // The drawing as a picture kept with the test artefacts.
    void Retrato(const std::string& nome) {
        const std::string pasta = ARTEFATOS;
        std::filesystem::create_directories(pasta);
        EXPECT_EQ(Retratar(pasta + "/" + nome, 5, 4), 1);
    }
    std::vector<double> Medidas(const FolhaGeometria& f) const {
        std::vector<double> m;
        for (CadHandle h : f.Cotas) m.push_back(Cota(h).medida());
        return m;
    }

    EstadoDesenho estado;
    EntradaFolhaGeometria e = Padrao();
};

TEST_F(FolhaGeometriaTeste, SeededDefaults) {
    const FolhaGeometria f = Desenhar();
    ASSERT_EQ(f.Recusa, RecusaGeometria::Nenhuma);
    EXPECT_EQ(estado.ModoDesenho, 6);
    // Working sizes: W = B = 25, D = H = 35, w = b (15 left, 12 right), u = h = 20, p = c = 20.
    // Plan line Y = −(max(20, 20) + 20) = −40; right column face X = 20 + 20 + 20 = 60.
    EXPECT_DOUBLE_EQ(f.Y, -40);
    EXPECT_DOUBLE_EQ(f.X, 60);

    // Ten dimensions, five per end: h, W, p, D, w.
    ASSERT_EQ(f.Cotas.size(), 10u);
    EXPECT_EQ(Todas<cad::Cota>().size(), 10u);
    // Left end (x = a): h = 20 on the line a = p + 5 = 25; W = 25 and p = 20 on y = Y + 5 = −35
    // (p measured to the plan's top edge Y − (D − w)/2 = −40 − 10 = −50); D = 35 on
    // a = −W − p − 5 = −50, outside the plan of the corbel on the column's other face (−45 to
    // −25); w = 15 from −50 to Y − (D + w)/2 = −65.
    EsperarCota(f.Cotas[0], 2, {20, 0}, {20, -20}, 25, 20);
    EsperarCota(f.Cotas[1], 1, {-25, -40}, {0, -40}, -35, 25);
    EsperarCota(f.Cotas[2], 1, {0, -40}, {20, -50}, -35, 20);
    EsperarCota(f.Cotas[3], 2, {-25, -40}, {-25, -75}, -50, 35);
    EsperarCota(f.Cotas[4], 2, {20, -50}, {20, -65}, 25, 15);
    // Right end, mirrored (x = 60 − a): w = 12, so the plan's top edge is −40 − 11.5 = −51.5
    // and its bottom −40 − 23.5 = −63.5.
    EsperarCota(f.Cotas[5], 2, {40, 0}, {40, -20}, 35, 20);
    EsperarCota(f.Cotas[6], 1, {85, -40}, {60, -40}, -35, 25);
    EsperarCota(f.Cotas[7], 1, {60, -40}, {40, -51.5}, -35, 20);
    EsperarCota(f.Cotas[8], 2, {85, -40}, {85, -75}, 110, 35);
    EsperarCota(f.Cotas[9], 2, {40, -51.5}, {40, -63.5}, 35, 12);

    // Captions: "220" and the end's line at (−W/2, −u/2 ± 1.2) = (−12.5, −8.8 / −11.2); "222"
    // and the end's line at (−12.5, Y − D/2 ± 1.2) = (−12.5, −56.3 / −58.7); right at x = 72.5.
    ASSERT_EQ(f.Legendas.size(), 8u);
    struct L {
        const char* texto;
        double x, y;
    };
    const L legendas[] = {{"t220", -12.5, -8.8}, {"t224", -12.5, -11.2}, {"t222", -12.5, -56.3}, {"t224", -12.5, -58.7},
                          {"t220", 72.5, -8.8},  {"t226", 72.5, -11.2},  {"t222", 72.5, -56.3},  {"t226", 72.5, -58.7}};
    for (std::size_t i = 0; i < 8; ++i) {
        const auto& t = dynamic_cast<const cad::Texto&>(*Entidade(f.Legendas[i]));
        EXPECT_EQ(t.texto, legendas[i].texto);
        EsperarPontos({t.insercao}, {{legendas[i].x, legendas[i].y}});
        EXPECT_EQ(t.alinhamento, 4);
        EXPECT_DOUBLE_EQ(t.altura, 1.2);
    }

    // Left near outline: down the face from 10 above, around the corbel, 10 below it.
    const auto pl = Todas<cad::Polilinha>();
    ASSERT_EQ(pl.size(), 8u);  // per end: outline, two breaks, the mirrored corbel
    EsperarPontos(pl[0]->vertices, {{0, 10}, {0, 0}, {20, 0}, {20, -20}, {0, -20}, {0, -30}});
    // Break across the 25 wide column at y = 10: s = 2.5/3, z = 1.25.
    const double s = 2.5 / 3;
    EsperarPontos(pl[1]->vertices, {{-25, 10}, {-25 + (25 - 2 * s) / 2, 10}, {-12.5, 8.75}, {-12.5, 11.25},
                                    {-12.5 + s, 10}, {0, 10}}, 1e-12);
    EXPECT_NEAR(pl[2]->vertices[0].y, -30, 1e-12);  // at −(u + 10)
    // The mirrored corbel on the far face (−W = −25), out to −W − p = −45.
    EsperarPontos(pl[3]->vertices, {{-25, 10}, {-25, 0}, {-45, 0}, {-45, -20}, {-25, -20}, {-25, -30}});
    // The right outline mirrored about X = 60.
    EsperarPontos(pl[4]->vertices, {{60, 10}, {60, 0}, {40, 0}, {40, -20}, {60, -20}, {60, -30}});
    // Section 25 × 35 centred (−12.5, −57.5), corbel plan 20 × 15 centred (10, −57.5), mirrored
    // plan centred (−35, −57.5).
    const auto rs = Todas<cad::Retangulo>();
    ASSERT_EQ(rs.size(), 6u);
    EsperarPontos({rs[0]->centro, {rs[0]->largura, rs[0]->altura}}, {{-12.5, -57.5}, {25, 35}});
    EsperarPontos({rs[1]->centro, {rs[1]->largura, rs[1]->altura}}, {{10, -57.5}, {20, 15}});
    EsperarPontos({rs[2]->centro, {rs[2]->largura, rs[2]->altura}}, {{-35, -57.5}, {20, 15}});
    EsperarPontos({rs[3]->centro, {rs[3]->largura, rs[3]->altura}}, {{72.5, -57.5}, {25, 35}});
    // Corbels on both faces of an arrangement 0-5 column: the lines across both roots.
    EXPECT_EQ(Todas<cad::Linha>().size(), 4u);
    for (const auto& ent : Doc().entidades()) EXPECT_EQ(ent->dadosUsuario, 0);
}

TEST_F(FolhaGeometriaTeste, ArrangementsDecideWhatIsDrawn) {
    struct Caso {
        const char* nome;
        std::function<void(EntradaFolhaGeometria&)> mudar;
        double Y, X;
        std::vector<double> medidas;
        std::size_t linhas, legendas;
    };
    const Caso casos[] = {
        // Two column ends: X = 0 + 20 + 0; u = H = 35, Y = −55; per end D then W.
        {"both column ends", [](EntradaFolhaGeometria& x) { x.viga.ConsoleEsq = x.viga.ConsoleDir = 10; },
         -55, 20, {35, 25, 35, 25}, 0, 8},
        // Left square h 30 (u 30), right sloped h 25, e 20 (u 45): Y = −65; the sloped end has
        // e as its second dimension, measured from the tip's lower corner to the slope's root.
        {"square and sloped",
         [](EntradaFolhaGeometria& x) {
             x.viga.CEh = 30;
             x.viga.ConsoleDir = 1, x.viga.CDh = 25, x.viga.CDe = 20;
         },
         -65, 60, {30, 25, 20, 35, 15, 25, 20, 25, 20, 35, 12}, 4, 8},
        // A square corbel ignores e; a column end facing a corbel stands 20 from its tip.
        {"square ignores e, column end",
         [](EntradaFolhaGeometria& x) {
             x.viga.CEe = 99;
             x.viga.ConsoleDir = 10;
         },
         -55, 40, {20, 25, 20, 35, 15, 35, 25}, 2, 8},
        // Seats of the column's width (6 left, 9 right): the column turned, W = H = 35, D = B = 25,
        // w = B = 25, b ignored; no lines across the roots even with corbels on both faces.
        {"seats",
         [](EntradaFolhaGeometria& x) {
             x.viga.ConsoleEsq = 6, x.viga.CEb = 99;
             x.viga.ConsoleDir = 9, x.viga.CDe = 10;
         },
         -50, 60, {20, 35, 20, 25, 25, 20, 10, 35, 20, 25, 25}, 0, 8},
        // Flags clear: the column's other face as a polyline, no mirrored corbels.
        {"flags clear", [](EntradaFolhaGeometria& x) { x.TemConsoleEsq = x.TemConsoleDir = false; },
         -40, 60, {20, 25, 20, 35, 15, 20, 25, 20, 35, 12}, 0, 8},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        e = Padrao();
        c.mudar(e);
        const FolhaGeometria f = Desenhar();
        ASSERT_EQ(f.Recusa, RecusaGeometria::Nenhuma);
        EXPECT_DOUBLE_EQ(f.Y, c.Y);
        EXPECT_DOUBLE_EQ(f.X, c.X);
        const std::vector<double> m = Medidas(f);
        ASSERT_EQ(m.size(), c.medidas.size());
        for (std::size_t i = 0; i < m.size(); ++i) EXPECT_NEAR(m[i], c.medidas[i], 1e-9) << "dimension " << i;
        EXPECT_EQ(Todas<cad::Linha>().size(), c.linhas);
        EXPECT_EQ(f.Legendas.size(), c.legendas);
        if (std::string(c.nome) == "seats") Retrato("folha_geometria_assentos.png");
        if (std::string(c.nome) == "square and sloped") Retrato("folha_geometria_inclinado.png");
    }
    // A column end on the left: its top piece up the left face, across, down to −D; one break.
    e = Padrao();
    e.viga.ConsoleEsq = 10;
    const FolhaGeometria f = Desenhar();
    const auto pl = Todas<cad::Polilinha>();
    EsperarPontos(pl[0]->vertices, {{-25, -35}, {-25, 0}, {0, 0}, {0, -35}});
    EXPECT_NEAR(pl[1]->vertices[0].y, -35, 1e-12);
    EXPECT_DOUBLE_EQ(f.Esq.u, 35);
}

TEST_F(FolhaGeometriaTeste, RefusesWhatCannotBeDrawn) {
    struct Caso {
        const char* nome;
        std::function<void(EntradaFolhaGeometria&)> mudar;
        RecusaGeometria recusa;
    };
    const Caso casos[] = {
        {"arrangement 11", [](EntradaFolhaGeometria& x) { x.viga.ConsoleDir = 11; }, RecusaGeometria::ArranjoInvalido},
        {"arrangement -1", [](EntradaFolhaGeometria& x) { x.viga.ConsoleEsq = -1; }, RecusaGeometria::ArranjoInvalido},
        {"negative projection", [](EntradaFolhaGeometria& x) { x.viga.CEc = -20; }, RecusaGeometria::MedidaInvalida},
        {"negative slope", [](EntradaFolhaGeometria& x) { x.viga.ConsoleDir = 3, x.viga.CDe = -5; },
         RecusaGeometria::MedidaInvalida},
        {"undefined column", [](EntradaFolhaGeometria& x) { x.viga.CDalt = std::nan(""); },
         RecusaGeometria::MedidaInvalida},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_EQ(Desenhar().Recusa, RecusaGeometria::Nenhuma);
        e = Padrao();
        c.mudar(e);
        const FolhaGeometria f = Desenhar();
        EXPECT_EQ(f.Recusa, c.recusa);
        EXPECT_FALSE(f.Mensagem.isEmpty());
        EXPECT_TRUE(Doc().entidades().empty());  // the previous sheet is gone too
        e = Padrao();
    }
    // What an end does not read may hold anything: e of a square corbel, b of a seat.
    e.viga.CEe = -1;
    e.viga.ConsoleDir = 8, e.viga.CDb = -1;
    EXPECT_EQ(Desenhar().Recusa, RecusaGeometria::Nenhuma);
    EXPECT_EQ(DesenharFolhaGeometria(estado, 0, 0, e).Recusa, RecusaGeometria::SemDocumento);
}

TEST_F(FolhaGeometriaTeste, ExportsDxfAndPicture) {
    // The seeded defaults as DXF 2000 (audited by ezdxf in verificar_folhas_elementos_dxf.py)
    // and as a picture kept with the test artefacts; captions from the language file.
    e.texto = nullptr;
    ASSERT_EQ(Desenhar().Recusa, RecusaGeometria::Nenhuma);
    const std::string pasta = ARTEFATOS;
    std::filesystem::create_directories(pasta);
    CadSetDxfVersion(7);
    ASSERT_EQ(CadFileSaveAs(dwg, 0, pasta + "/folha_geometria.dxf"), 1);
    Retrato("folha_geometria.png");
}

}  // namespace
}  // namespace trelvanto::teste
