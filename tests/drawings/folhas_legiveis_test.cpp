// Every sheet the probes draw, for every stored beam case and the corbel cases, read as a
// draughtsman reads it: no text on another text or on a table not its own, no text across a
// bar or a line but its own dimension's, no two numbers that read as one
// (tests/drawings/sobreposicao.h measures them as the CAD layer lays them out, ink and all). The
// beams are analysed and designed by the engine as the workflow does, so the check holds for
// whatever bars the engine gives. A picture of each sheet is kept with the test artefacts.
#include "caso_viga.h"
#include "desenho_teste.h"
#include "drawings/folha_apoios.h"
#include "drawings/folha_consolos.h"
#include "drawings/folha_elevacao.h"
#include "drawings/folha_geometria.h"
#include "drawings/folha_viga.h"
#include "engine/campos_registro.h"
#include "engine/viga_dimensiona.h"
#include "engine/viga_esforcos.h"
#include "sobreposicao.h"

#include <QTemporaryDir>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace trelvanto::teste {
namespace {

namespace fs = std::filesystem;

// A stored case the engine designs: its beam, analysis, design and bar table.
struct CasoProjetado {
    std::string nome;
    Viga viga;
    TabelaFerragem ferragem;
    EsforcosViga esforcos;
    DimensionamentoViga projeto;
    fs::path pastaDados;  // the run's scratch files, for the beam sheet
};

std::vector<fs::path> ArquivosCasos() {
    std::vector<fs::path> r;
    for (const char* pasta : {CASOS_VIGA, CASOS_CONSOLOS, CASOS_FOLHAS})
        for (const auto& e : fs::directory_iterator(pasta))
            if (e.path().extension() == ".json") r.push_back(e.path());
    std::sort(r.begin(), r.end());
    return r;
}

class FolhasLegiveis : public DesenhoTeste {
protected:
    void SetUp() override {
        DesenhoTeste::SetUp();
        ASSERT_TRUE(dados.isValid());
        fs::create_directories(Artefatos());
    }
    static fs::path Artefatos() { return fs::path(ARTEFATOS) / "legiveis"; }

    // The cases the engine analyses and designs (a case it refuses has no sheet to read).
    std::vector<CasoProjetado> Casos() {
        std::vector<CasoProjetado> r;
        int n = 0;
        for (const fs::path& arquivo : ArquivosCasos()) {
            std::ifstream in(arquivo);
            CasoProjetado c;
            c.nome = arquivo.stem().string();
            probe::json j;
            try {
                j = probe::json::parse(in);
                c.viga = probe::LerViga(j, c.ferragem);
            } catch (const std::exception&) {
                continue;
            }
            c.esforcos = CalculoEsforcos(c.viga);
            if (c.esforcos.Veredito != VereditoEsforcos::Calculado) continue;
            c.pastaDados = fs::path(dados.path().toStdString()) / std::to_string(n++);
            fs::create_directories(c.pastaDados);
            c.projeto = DimensionaViga(c.viga, c.esforcos, c.ferragem, c.pastaDados);
            if (c.projeto.Veredito != VereditoViga::Dimensionada) continue;
            // As sheet-probe draws it: ends as high as the section, as the editor holds a beam.
            probe::AjustarAlturasExtremos(j, c.viga, c.projeto.Preparacao.Propriedades.AlturaCalculo);
            r.push_back(std::move(c));
        }
        return r;
    }

    // Draws one sheet per case with `desenhar` (false: the sheet refused the case) and lists
    // every collision it holds; the picture goes to the artefacts.
    void Conferir(const std::string& folha, const std::function<bool(const CasoProjetado&)>& desenhar) {
        const std::vector<CasoProjetado> casos = Casos();
        ASSERT_GE(casos.size(), 8u) << "the stored cases are missing";
        int desenhadas = 0;
        std::ostringstream falhas;
        for (const CasoProjetado& c : casos) {
            CadPurge(dwg, 0);
            if (!desenhar(c)) continue;
            ++desenhadas;
            // At most 3000 pixels across, up to 8 pixels a centimetre.
            CadRegen(dwg);
            const double lado = std::max(CadGetExtentXmax(dwg) - CadGetExtentXmin(dwg),
                                         CadGetExtentYmax(dwg) - CadGetExtentYmin(dwg));
            Retratar((Artefatos() / (c.nome + "-" + folha + ".png")).string(), 5, std::min(8.0, 3000 / (lado + 10)));
            // Any overlap (texts and lines may touch, never cross), and no two numbers that
            // read as one.
            const LeituraFolha leitura = LerFolha(Doc());
            for (const std::string& m : Colisoes(leitura, 0)) falhas << c.nome << ": " << m << "\n";
            for (const std::string& m : NumerosColados(leitura, 0.75)) falhas << c.nome << ": " << m << "\n";
        }
        EXPECT_GT(desenhadas, 0);
        EXPECT_EQ(falhas.str(), "");
    }

    EstadoDesenho estado;
    QTemporaryDir dados;
};

TEST_F(FolhasLegiveis, BeamSheet) {
    Conferir("beam", [&](const CasoProjetado& c) {
        const EntradaFolhaViga e = EntradaFolhaDoProjeto(c.viga, c.esforcos, c.projeto, c.ferragem, c.pastaDados);
        return DesenharFolhaViga(estado, dwg, 0, e).Recusa == RecusaFolha::Nenhuma;
    });
}

TEST_F(FolhasLegiveis, SupportsSheet) {
    Conferir("supports", [&](const CasoProjetado& c) {
        const EntradaFolhaApoios e = EntradaFolhaApoiosDoProjeto(c.viga, c.esforcos, c.projeto.Preparacao, c.ferragem);
        return DesenharFolhaApoios(estado, dwg, 0, e).Recusa == RecusaApoios::Nenhuma;
    });
}

// The corbels sheet in both variants: corbels on both faces of the column (the probe's) and a
// single corbel, whose ties bend down into the column.
TEST_F(FolhasLegiveis, CorbelsSheet) {
    for (const bool duplo : {true, false}) {
        SCOPED_TRACE(duplo ? "corbels on both faces" : "single corbels");
        Conferir(duplo ? "corbels" : "corbels-single", [&](const CasoProjetado& c) {
            EntradaFolhaConsolos e = EntradaConsolosDoProjeto(c.viga, c.esforcos, c.projeto.Preparacao.Bitolas, c.ferragem);
            e.TemConsoleEsq = e.TemConsoleDir = duplo;
            return DesenharFolhaConsolos(estado, dwg, 0, e).Recusa == RecusaFolhaConsolos::Nenhuma;
        });
    }
}

TEST_F(FolhasLegiveis, CorbelGeometrySheet) {
    for (const bool duplo : {true, false}) {
        SCOPED_TRACE(duplo ? "corbels on both faces" : "single corbels");
        Conferir(duplo ? "geometry" : "geometry-single", [&](const CasoProjetado& c) {
            EntradaFolhaGeometria e;
            e.viga = c.viga;
            e.TemConsoleEsq = e.TemConsoleDir = duplo;
            return DesenharFolhaGeometria(estado, dwg, 0, e).Recusa == RecusaGeometria::Nenhuma;
        });
    }
}

// The element elevation with the clearance and bearing gap of a new database's defaults, as
// sheet-probe draws it.
TEST_F(FolhasLegiveis, ElevationSheet) {
    const RegistroViga padrao = RegistroVigaInicial();
    Conferir("elevation", [&](const CasoProjetado& c) {
        EntradaFolhaElevacao e;
        e.viga = c.viga;
        e.AlturaSecao = c.projeto.Preparacao.Propriedades.AlturaSecao;
        e.FolgaCm = padrao.Folga / 10, e.ApoioCm = padrao.Apoio / 10;
        return DesenharFolhaElevacao(estado, dwg, 0, e).Recusa == RecusaElevacao::Nenhuma;
    });
}

// One mark names one bar shape on a sheet: every label of a mark gives the same diameter and
// developed length, and every mark on a bar has its label (the corbels in both variants).
TEST_F(FolhasLegiveis, MarksNameOneBarShape) {
    // "3xN1 8mm 102.4cm", or with a description "1xN4 Constr. 10mm 101.7cm".
    const std::regex rotulo(R"(^(\d+)x(N\d+)(?: [^\d\s]\S*)? (\S+)mm (\S+)cm$)");
    auto conferir = [&](const std::string& folha, const std::string& caso) {
        std::map<std::string, std::set<std::string>> formas;
        std::set<std::string> marcas;
        for (const std::string& t : Textos()) {
            std::smatch m;
            if (std::regex_match(t, m, rotulo)) formas[m[2]].insert(m[3].str() + "mm " + m[4].str() + "cm");
            else if (std::regex_match(t, std::regex(R"(^N\d+$)"))) marcas.insert(t);
        }
        for (const auto& [marca, f] : formas)
            EXPECT_EQ(f.size(), 1u) << caso << " " << folha << ": " << marca << " names " << f.size() << " shapes";
        for (const std::string& m : marcas) EXPECT_TRUE(formas.count(m)) << caso << " " << folha << ": " << m << " has no label";
    };
    for (const CasoProjetado& c : Casos()) {
        CadPurge(dwg, 0);
        const EntradaFolhaApoios a = EntradaFolhaApoiosDoProjeto(c.viga, c.esforcos, c.projeto.Preparacao, c.ferragem);
        if (DesenharFolhaApoios(estado, dwg, 0, a).Recusa == RecusaApoios::Nenhuma) conferir("supports", c.nome);
        for (const bool duplo : {true, false}) {
            CadPurge(dwg, 0);
            EntradaFolhaConsolos e = EntradaConsolosDoProjeto(c.viga, c.esforcos, c.projeto.Preparacao.Bitolas, c.ferragem);
            e.TemConsoleEsq = e.TemConsoleDir = duplo;
            if (DesenharFolhaConsolos(estado, dwg, 0, e).Recusa == RecusaFolhaConsolos::Nenhuma)
                conferir(duplo ? "corbels" : "corbels-single", c.nome);
        }
    }
}

}  // namespace
}  // namespace trelvanto::teste
