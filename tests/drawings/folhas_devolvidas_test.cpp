// The beams the draughtsman sent back, each checked on its own with the generated beams'
// fixture (folhas_geradas.h): mirrored notched ends, a short beam's tables, notes beside a
// table and a name box, thick bars and narrow webs on their mandrels, wide shallow beams' views.
#include "folhas_geradas.h"

namespace trelvanto::teste {
namespace {

// The beam of case 1: notched ends alike at both ends (arrangement 0 at each), b 25, h 70. The
// supports sheet drew one view per mark and stacked both ends' labels under it, the left end's
// lengths from the section's width 25, the right end's from its end width: one label per mark
// with both ends' bars is what the test keeps. Its nibs were the defaults' 15 cm (scaled to 35
// high) with φ10 ties, which NBR 9062 7.3.3 refuses: R 136 kN, Vd 209.44 kN, thirteen φ5
// hangers from 32.75 cm (past the φ20 main bar's bend, radius 8), centroid 47.75, a = 427.5 mm;
// one φ10 loop across 15 − 5 − 1 = 9 cm, h/5 = 7 holds layers at 3.0 and 6.0: 314 mm² against
// 209440·427.5/(0.815·305·434.78) + 41888/434.78 = 828.4 + 96.3 = 924.8 (long). Stored as the
// editor would keep it once the refusal is followed: nibs as wide as the beam (25) and φ12.5
// ties: two loops side by side a layer (18.75 cm between the outer legs, 2·7.5 + 3.25 = 18.25),
// layers at 3.125 and 6.375, d = 350 − 47.5 = 302.5: 835.3 + 96.3 = 931.6 mm², four loops
// (982). The stitching (long: 0.002·250·302.5 = 151.25 mm², 3 loops of φ6.3) reaches from the
// last hanger: X0 = 32.75 − 0.25 + 12·2.5 = 62.5, less d1 3.5: LC = 59 + 1.5·24 = 95 (1.5·ℓb in
// poor bond past the recess face, 20 + 51, is less); its plan 19.37 wide, legs 92.5: 2·92.5 +
// 19.37 − 2·1.89(2 − π/2) = 202.75 → 202.7, 3 + 3 bars. The nib's stirrup N4, 20.5 × 30.5 (k =
// 2.25) with its two hooks, ρ 1.0: 112.05 − 3·0.4292 − 2·0.5394 = 109.68 → 109.7; a long nib's
// stirrups take the whole VSd as a cantilever's: Vc = 0.6·1.2825·250·302.5 = 58 193 N,
// (209 440 − 58 193)/(0.9·302.5·434.78) = 1.2778 mm²/mm, 546.2 mm² over a: 14 a side.
TEST_F(FolhasGeradas, MirroredEndsOfCase1GiveOneLengthPerBar) {
    const probe::json j = probe::json::parse(R"({"Comprimento":800,"CargaViga":4,"Cargas":[{"Tipo":2,
        "Ativa":true,"Valor":30,"Distancia":0}],"TipoSecao":0,"SecaoConfirmada":{"b1":25,"h1":70},"Fck":25,
        "Fyk":500,"GamaE":1.4,"GamaC":1.4,"GamaS":1.15,"ModuloEs":210000,"ModuloEc":25000,"Cobrimento":2.5,
        "Ferro1":20,"Ferro2":20,"ConsoleEsq":0,"ConsoleDir":0,"CEb":25,"CEc":35,"CEh":45,"CElar":40,"CEalt":60,
        "CDb":25,"CDc":35,"CDh":45,"CDlar":40,"CDalt":60,"Tirante":12.5,"AEb":25,"ADb":25})");
    std::optional<Projetada> p = Projetar("caso1", j, fs::path(dados.path().toStdString()));
    ASSERT_TRUE(p);
    p->gerada.espelhada = true;
    const EntradaFolhaApoios e = EntradaFolhaApoiosDoProjeto(p->viga, p->esforcos, p->projeto.Preparacao, p->ferragem);
    const FolhaApoios f = DesenharFolhaApoios(estado, dwg, 0, e);
    ASSERT_EQ(f.Recusa, RecusaApoios::Nenhuma);
    std::vector<std::string> rotulos;
    for (const RotuloApoio& r : f.Rotulos) rotulos.push_back(r.Texto.toStdString());
    for (const char* r : {"6xN2 6.3mm 202.7cm", "28xN4 5mm 109.7cm"})
        EXPECT_NE(std::find(rotulos.begin(), rotulos.end(), r), rotulos.end()) << r << " among " << ::testing::PrintToString(rotulos);
    EXPECT_EQ(rotulos.size(), 5u);  // N1 to N5, one each
    for (const std::int32_t c : {5, 6, 7, 8, 9}) EXPECT_EQ(f.Direito.Comprimento[c], f.Esquerdo.Comprimento[c]) << c;
    std::ostringstream falhas;
    ConferirComprimentosApoios(*p, f, falhas);
    for (const std::string& m : Colisoes(LerFolha(Doc()), 0.02)) falhas << m << "\n";
    EXPECT_EQ(falhas.str(), "");
}

// Bars the generated set never draws: φ20 stirrups, hangers, vertical stirrups and a φ20
// construction bar along a sloped corbel (their hooks and bends on table 9.2's 8φ and table
// 9.1's 8φ mandrels: inner radii 8 cm), and horizontal bars across narrow webs (web 12 with
// cover 4.5 and CA-60: the φ5 bar's legs 12 − 9 − 0.5 = 2.5 apart at their axes leave an inner
// radius of 1.0 where table 9.1 asks 6φ/2 = 1.5; cover 5: 0.5 against 1.25). Each sheet either
// bends every bar on its mandrel or is refused in words that name what does not bend.
TEST_F(FolhasGeradas, ThickBarsAndNarrowWebsBendOnTheirMandrels) {
    struct Caso {
        const char* nome;
        const char* json;
        int recusaApoios;  // the Messages key the supports sheet's refusal names (0: drawn)
    };
    const Caso casos[] = {
        {"thick", R"({"Comprimento":600,"CargaViga":10,"Cargas":[{"Tipo":2,"Ativa":true,"Valor":40,"Distancia":0}],
            "TipoSecao":0,"SecaoConfirmada":{"b1":40,"h1":100},"Fck":30,"Fyk":500,"GamaE":1.4,"GamaC":1.4,
            "GamaS":1.15,"ModuloEs":210000,"ModuloEc":25000,"Cobrimento":2.5,"Ferro1":20,"Ferro2":16,"Porta":10,
            "Estribo":20,"Tirante":16,"Suspensao":20,"Costura":10,"Vertical":20,"Horizontal":5,"Necessario":20,
            "ConsoleEsq":1,"ConsoleDir":1,"ApoioEsq":0,"ApoioDir":0,"CEb":40,"CEc":45,"CEh":45,"CEe":20,
            "CElar":60,"CEalt":80,"CDb":40,"CDc":45,"CDh":45,"CDe":20,"CDlar":60,"CDalt":80,"AEb":40,"AEc":30,
            "AEh":45,"AEa":55,"ADb":40,"ADc":30,"ADh":45,"ADa":55})", 0},
        {"web12-cover4.5", R"({"Comprimento":300,"CargaViga":0.5,"Cargas":[{"Tipo":2,"Ativa":true,"Valor":3,
            "Distancia":0}],"TipoSecao":0,"SecaoConfirmada":{"b1":12,"h1":40},"Fck":25,"Fyk":600,"GamaE":1.4,
            "GamaC":1.4,"GamaS":1.15,"ModuloEs":210000,"ModuloEc":25000,"Cobrimento":4.5,"Ferro1":5,"Ferro2":5,
            "Porta":5,"Estribo":5,"Horizontal":5,"Suspensao":5,"ConsoleEsq":2,"ConsoleDir":2,"ApoioEsq":1,
            "ApoioDir":1,"AEb":12,"ADb":12,"AEa":40,"ADa":40,"AEh":0,"ADh":0})", 4729},
        {"web12-cover5", R"({"Comprimento":300,"CargaViga":0.5,"Cargas":[{"Tipo":2,"Ativa":true,"Valor":3,
            "Distancia":0}],"TipoSecao":0,"SecaoConfirmada":{"b1":12,"h1":40},"Fck":25,"Fyk":500,"GamaE":1.4,
            "GamaC":1.4,"GamaS":1.15,"ModuloEs":210000,"ModuloEc":25000,"Cobrimento":5,"Ferro1":5,"Ferro2":5,
            "Porta":5,"Estribo":5,"Horizontal":5,"Suspensao":5,"ConsoleEsq":2,"ConsoleDir":2,"ApoioEsq":1,
            "ApoioDir":1,"AEb":12,"ADb":12,"AEa":40,"ADa":40,"AEh":0,"ADh":0})", 4728},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::optional<Projetada> p = Projetar(c.nome, probe::json::parse(c.json), fs::path(dados.path().toStdString()));
        ASSERT_TRUE(p) << "the engine refused the beam";
        std::ostringstream falhas;
        const double fyk = p->viga.Materiais.Fyk;
        auto dobras = [&](const char* folha, FolhaDobras k) {
            for (const std::string& m : DobrasApertadas(Doc(), k, fyk)) falhas << folha << ": " << m << "\n";
            CadRegen(dwg);
            const double lado = std::max(CadGetExtentXmax(dwg) - CadGetExtentXmin(dwg),
                                         CadGetExtentYmax(dwg) - CadGetExtentYmin(dwg));
            Retratar((Artefatos() / (std::string(c.nome) + "-" + folha + ".png")).string(), 5,
                     std::min(8.0, 3000 / (lado + 10)));
        };
        CadPurge(dwg, 0);
        const EntradaFolhaViga ev = EntradaFolhaDoProjeto(p->viga, p->esforcos, p->projeto, p->ferragem, p->pastaDados);
        const FolhaViga fv = DesenharFolhaViga(estado, dwg, 0, ev);
        if (fv.Recusa == RecusaFolha::Nenhuma) dobras("beam", FolhaDobras::Viga);
        else ADD_FAILURE() << c.nome << " beam sheet refused: " << fv.Mensagem.toStdString();
        CadPurge(dwg, 0);
        const EntradaFolhaApoios ea =
            EntradaFolhaApoiosDoProjeto(p->viga, p->esforcos, p->projeto.Preparacao, p->ferragem);
        const FolhaApoios fa = DesenharFolhaApoios(estado, dwg, 0, ea);
        if (fa.Recusa == RecusaApoios::Nenhuma) dobras("supports", FolhaDobras::Apoios);
        // Refused in words: the bar that does not bend, and that no smaller bar of the series does.
        EXPECT_EQ(fa.Recusa, c.recusaApoios ? RecusaApoios::ProjetoRecusado : RecusaApoios::Nenhuma);
        if (c.recusaApoios) {
            EXPECT_TRUE(fa.Mensagem.contains(TextoMensagem(c.recusaApoios))) << fa.Mensagem.toStdString();
            EXPECT_TRUE(fa.Mensagem.contains(TextoMensagem(4734))) << fa.Mensagem.toStdString();
        }
        for (const bool duplo : {true, false}) {
            CadPurge(dwg, 0);
            EntradaFolhaConsolos ec =
                EntradaConsolosDoProjeto(p->viga, p->esforcos, p->projeto.Preparacao.Bitolas, p->ferragem);
            ec.TemConsoleEsq = ec.TemConsoleDir = duplo;
            const FolhaConsolos fc = DesenharFolhaConsolos(estado, dwg, 0, ec);
            if (fc.Recusa == RecusaFolhaConsolos::Nenhuma)
                dobras(duplo ? "corbels" : "single corbels", FolhaDobras::Consolos);
        }
        EXPECT_EQ(falhas.str(), "");
    }
}

// Wide shallow beams (40 high, 40 to 90 wide) with a plain (full-height) end, beside another or
// a recessed one: the horizontal bars' plan stood centred on 1.5·h, half the web's width down
// from there, and ran into the elevation's top (h) as soon as the web was wider than h + 2·cover.
// The views stand apart however wide the web.
TEST_F(FolhasGeradas, WideShallowPlainEndsStandApart) {
    for (const double b : {40.0, 60.0, 90.0})
        for (const int direito : {2, 0}) {
            SCOPED_TRACE(std::to_string(b) + " " + std::to_string(direito));
            probe::json j = probe::json::parse(R"({"Comprimento":400,"CargaViga":3,"Cargas":[{"Tipo":2,"Ativa":true,
                "Valor":10,"Distancia":0}],"TipoSecao":0,"SecaoConfirmada":{"b1":40,"h1":40},"Fck":25,"Fyk":500,
                "GamaE":1.4,"GamaC":1.4,"GamaS":1.15,"ModuloEs":210000,"ModuloEc":25000,"Cobrimento":2.5,
                "Ferro1":10,"Ferro2":10,"Costura":10,"Tirante":12.5,"ConsoleEsq":2,"ApoioEsq":1,"CEb":40,"CEc":20,
                "CEh":25,"CElar":40,"CEalt":40,
                "CDb":40,"CDc":20,"CDh":25,"CDlar":40,"CDalt":40,"AEb":40,"AEc":20,"AEh":0,"AEa":40,
                "ADb":40,"ADc":20})");
            j["SecaoConfirmada"]["b1"] = b;
            j["CargaViga"] = b * 40 * 0.0025;
            for (const char* k : {"CEb", "CDb", "CElar", "CDlar", "AEb", "ADb"}) j[k] = b;
            j["ConsoleDir"] = direito, j["ApoioDir"] = FiguraDoArranjo[direito];
            j["ADh"] = direito == 2 ? 0.0 : 15.0, j["ADa"] = direito == 2 ? 40.0 : 25.0;
            const std::string nome = "largo" + std::to_string(int(b)) + "-" + std::to_string(direito);
            std::optional<Projetada> p = Projetar(nome, j, fs::path(dados.path().toStdString()));
            ASSERT_TRUE(p);
            const EntradaFolhaApoios e = EntradaFolhaApoiosDoProjeto(p->viga, p->esforcos, p->projeto.Preparacao, p->ferragem);
            const FolhaApoios f = DesenharFolhaApoios(estado, dwg, 0, e);
            EXPECT_EQ(f.Recusa, RecusaApoios::Nenhuma) << f.Mensagem.toStdString();
            const LeituraFolha l = LerFolha(Doc());
            std::ostringstream falhas;
            for (const std::string& m : CruzamentosVistas(l, 0.02)) falhas << m << "\n";
            for (const std::string& m : Colisoes(l, 0)) falhas << m << "\n";
            EXPECT_EQ(falhas.str(), "");
            CadRegen(dwg);
            Retratar((Artefatos() / (p->nome + "-supports.png")).string(), 5, 8);
        }
}

// Case 2: a short beam (150 cm; also 250 cm, where the frames touched) with pocketed ends. The
// steel table stood on the serviceability legend; the table now stands right of the legend's
// measured width: the two frames apart, and nothing on the sheet on anything else.
TEST_F(FolhasGeradas, TablesOfAShortBeamStandApart) {
    for (const double vao : {150.0, 250.0}) {
        SCOPED_TRACE(vao);
        probe::json j = probe::json::parse(R"({"Comprimento":150,"CargaViga":1,"Cargas":[{"Tipo":2,"Ativa":true,
            "Valor":15,"Distancia":0}],"TipoSecao":0,"SecaoConfirmada":{"b1":15,"h1":40},"Fck":25,"Fyk":500,
            "GamaE":1.4,"GamaC":1.4,"GamaS":1.15,"ModuloEs":210000,"ModuloEc":25000,"Cobrimento":2.5,
            "ConsoleEsq":4,"ConsoleDir":4,"ApoioEsq":2,"ApoioDir":2,"CEb":15,"CEc":20,"CEh":25,"CElar":25,
            "CEalt":40,"CDb":15,"CDc":20,"CDh":25,"CDlar":25,"CDalt":40})");
        j["Comprimento"] = vao;
        std::optional<Projetada> p = Projetar("caso2-" + std::to_string(int(vao)), j, fs::path(dados.path().toStdString()));
        ASSERT_TRUE(p);
        CadPurge(dwg, 0);
        const EntradaFolhaViga e = EntradaFolhaDoProjeto(p->viga, p->esforcos, p->projeto, p->ferragem, p->pastaDados);
        ASSERT_EQ(DesenharFolhaViga(estado, dwg, 0, e).Recusa, RecusaFolha::Nenhuma);
        // The frame holding a text: the smallest rectangle around its insertion point.
        auto moldura = [&](const std::string& texto) -> const cad::Retangulo* {
            const cad::Texto* t = nullptr;
            for (const cad::Texto* x : Todas<cad::Texto>())
                if (x->texto.rfind(texto, 0) == 0) t = x;
            if (!t) return nullptr;
            const cad::Retangulo* melhor = nullptr;
            for (const cad::Retangulo* r : Todas<cad::Retangulo>())
                if (std::fabs(t->insercao.x - r->centro.x) <= r->largura / 2 &&
                    std::fabs(t->insercao.y - r->centro.y) <= r->altura / 2 &&
                    (!melhor || r->largura * r->altura < melhor->largura * melhor->altura))
                    melhor = r;
            return melhor;
        };
        const cad::Retangulo* aco = moldura("Bitola");
        const cad::Retangulo* servico = moldura("Abertura de fissuras dentro");
        if (!servico) servico = moldura("Abertura de fissuras acima");
        ASSERT_TRUE(aco && servico);
        const double folga = std::fabs(aco->centro.x - servico->centro.x) - (aco->largura + servico->largura) / 2;
        EXPECT_GT(folga, 1) << "the steel table and the legend touch or overlap";
        std::ostringstream falhas;
        for (const std::string& m : Colisoes(LerFolha(Doc()), 0.02)) falhas << m << "\n";
        EXPECT_EQ(falhas.str(), "");
    }
}

// Case 3: a plain left end (arrangement 2, its recess box left at the editor's 20 as the editor
// keeps it) beside a recessed right end: the views are the right end's, the steel table stands
// under the left end and the name box under the right one, both at −Cob, where each end's note
// "Ferros da viga: …" is written. The table's title sat on the left note (their ink overlapping
// by ~12 % of a text's height: the title's "ç" and "p" on the note's capitals) and the note on
// the right stood in the name box's empty client row, crossing none of its rules. Both notes
// now stand clear of both frames, and nothing on the sheet touches anything else.
TEST_F(FolhasGeradas, NotesStandClearOfTheTableAndTheNameBox) {
    const probe::json j = probe::json::parse(R"({"Comprimento":500,"CargaViga":2.5,"Cargas":[{"Tipo":2,"Ativa":true,
        "Valor":20,"Distancia":0}],"TipoSecao":0,"SecaoConfirmada":{"b1":20,"h1":50},"Fck":25,"Fyk":500,"GamaE":1.4,
        "GamaC":1.4,"GamaS":1.15,"ModuloEs":210000,"ModuloEc":25000,"Cobrimento":2.5,"Ferro1":12.5,"Ferro2":10,
        "ConsoleEsq":2,"ConsoleDir":0,"ApoioEsq":1,"ApoioDir":0,"CEb":20,"CEc":20,"CEh":25,"CEe":10,"CElar":30,
        "CEalt":40,"CDb":20,"CDc":25,"CDh":30,"CDe":10,"CDlar":30,"CDalt":40,"AEb":20,"AEc":20,"AEh":20,"AEa":50,
        "ADb":20,"ADc":20,"ADh":20,"ADa":30})");
    std::optional<Projetada> p = Projetar("caso3", j, fs::path(dados.path().toStdString()));
    ASSERT_TRUE(p);
    ASSERT_TRUE(EditorAceita(*p));
    const EntradaFolhaApoios e = EntradaFolhaApoiosDoProjeto(p->viga, p->esforcos, p->projeto.Preparacao, p->ferragem);
    const FolhaApoios f = DesenharFolhaApoios(estado, dwg, 0, e);
    ASSERT_EQ(f.Recusa, RecusaApoios::Nenhuma);
    ASSERT_FALSE(f.VistasNaEsquerda);
    const LeituraFolha leitura = LerFolha(Doc());
    ASSERT_EQ(leitura.quadros.size(), 2u);  // the steel table and the name box
    int notas = 0;
    for (const CaixaGirada& t : leitura.textos)
        if (t.texto.rfind("Ferros da viga", 0) == 0) {
            ++notas;
            for (const Quadro& q : leitura.quadros) {
                CaixaGirada k;
                k.c = {(q.x0 + q.x1) / 2, (q.y0 + q.y1) / 2}, k.u = {(q.x1 - q.x0) / 2, 0}, k.v = {0, (q.y1 - q.y0) / 2};
                EXPECT_FALSE(Sobrepoem(t, k)) << "a note at (" << t.c.x << ", " << t.c.y << ") in a frame";
            }
        }
    EXPECT_EQ(notas, 2);
    std::ostringstream falhas;
    for (const std::string& m : Colisoes(leitura, 0)) falhas << m << "\n";
    EXPECT_EQ(falhas.str(), "");
}

}  // namespace
}  // namespace trelvanto::teste
