// sheet-probe SHEET < case.json > drawing.dxf      SHEET: forces, beam, supports, corbels, geometry, elevation
//
// Draws one sheet of the beam workflow for the beam case that `engine-probe beam` reads and
// writes it as DXF 2000 to standard output. Exit status 2, with a message on standard error,
// for wrong use, a malformed case or a beam that the analysis or the design refuses.
#include "caso_viga.h"
#include "drawings/diagramas_esforcos.h"
#include "drawings/folha_elevacao.h"
#include "drawings/folha_geometria.h"
#include "drawings/folha_apoios.h"
#include "drawings/folha_viga.h"
#include "engine/campos_registro.h"
#include "drawings/folha_consolos.h"
#include "engine/viga_dimensiona.h"
#include "engine/viga_esforcos.h"
#include "foundation/ambiente.h"
#include "foundation/desenho/desenho.h"
#include "platform/cad/dxf.h"
#include "platform/cad/motor.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstring>
#include <iostream>

namespace {

using namespace trelvanto;

// The window a sheet is drawn for: 1200 × 800 pixels at 15 twips per pixel.
constexpr TelaFolha kTela{1200, 800, 1200 * 15};

int Uso() {
    std::cerr << "usage: sheet-probe forces|beam|supports|corbels|geometry|elevation < case.json > drawing.dxf\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) return Uso();
    const std::string folha = argv[1];
    if (folha != "forces" && folha != "beam" && folha != "supports" && folha != "corbels" && folha != "geometry" &&
        folha != "elevation") {
        std::cerr << "sheet-probe: unknown sheet \"" << folha
                  << "\" (known: forces, beam, supports, corbels, geometry, elevation)\n";
        return 2;
    }
    if (!qEnvironmentVariableIsEmpty("TRELVANTO_APP_DIR")) DefinirPasta();
    else DefinirPasta(QStringLiteral(TRELVANTO_APP_DIR_PADRAO));

    Viga viga;
    TabelaFerragem tabela;
    const std::string comando = "sheet-probe " + folha;
    probe::json caso;
    if (const int erro = probe::LerCaso(comando.c_str(), [&](const probe::json& j) {
            viga = probe::LerViga(j, tabela);
            caso = j;
        }))
        return erro;

    // As the workflow does: the analysis, then the design of every station.
    EsforcosViga esforcos = CalculoEsforcos(viga);
    if (esforcos.Veredito != VereditoEsforcos::Calculado) {
        std::cerr << "sheet-probe: cannot analyse: " << probe::TextoEsforcos(esforcos.Veredito) << "\n";
        return 2;
    }
    // The reinforcement sheet reads the station and bar-run files the design writes: they go to
    // a scratch folder of this run, removed at the end.
    QTemporaryDir dados;
    if (!dados.isValid()) {
        std::cerr << "sheet-probe: no scratch folder for the design's files\n";
        return 2;
    }
    const std::filesystem::path pastaDados = dados.path().toStdString();
    const DimensionamentoViga projeto = folha == "beam" ? DimensionaViga(viga, esforcos, tabela, pastaDados)
                                                        : DimensionaViga(viga, esforcos, tabela);
    if (projeto.Veredito != VereditoViga::Dimensionada) {
        std::cerr << "sheet-probe: cannot design: " << probe::TextoViga(projeto.Veredito) << "\n";
        return 2;
    }

    // The sheets draw the beam as the editor holds it: ends as high as the designed section.
    probe::AjustarAlturasExtremos(caso, viga, projeto.Preparacao.Propriedades.AlturaCalculo);

    CadSetDefaultFont(ArquivoFonteCad().toStdString());
    const CadHandle dwg = CadCreate();
    EstadoDesenho e;
    e.CadDesenho = dwg;
    if (folha == "beam") {
        const EntradaFolhaViga entrada = EntradaFolhaDoProjeto(viga, esforcos, projeto, tabela, pastaDados);
        const FolhaViga f = DesenharFolhaViga(e, dwg, 0, entrada);
        if (f.Recusa != RecusaFolha::Nenhuma) {
            std::cerr << "sheet-probe: cannot draw the beam sheet: " << f.Mensagem.toStdString() << "\n";
            return 2;
        }
    } else if (folha == "supports") {
        // Both ends designed by the sheet itself, with the section and bar areas of the run.
        const EntradaFolhaApoios entrada = EntradaFolhaApoiosDoProjeto(viga, esforcos, projeto.Preparacao, tabela);
        const FolhaApoios f = DesenharFolhaApoios(e, dwg, 0, entrada);
        if (f.Recusa != RecusaApoios::Nenhuma) {
            std::cerr << "sheet-probe: cannot draw the supports sheet: " << f.Mensagem.toStdString() << "\n";
            return 2;
        }
    } else if (folha == "geometry" || folha == "elevation") {
        // The case holds no clearance, bearing gap or symmetric-corbel flags: a new database's
        // defaults row gives them, as it gives the case's missing corbel measures.
        const RegistroViga padrao = RegistroVigaInicial();
        if (folha == "geometry") {
            EntradaFolhaGeometria entrada;
            entrada.viga = viga;
            entrada.TemConsoleEsq = padrao.TemConsoleEsq, entrada.TemConsoleDir = padrao.TemConsoleDir;
            const FolhaGeometria f = DesenharFolhaGeometria(e, dwg, 0, entrada);
            if (f.Recusa != RecusaGeometria::Nenhuma) {
                std::cerr << "sheet-probe: cannot draw the geometry sheet: " << f.Mensagem.toStdString() << "\n";
                return 2;
            }
        } else {
            EntradaFolhaElevacao entrada;
            entrada.viga = viga;
            entrada.AlturaSecao = projeto.Preparacao.Propriedades.AlturaSecao;
            entrada.FolgaCm = padrao.Folga / 10, entrada.ApoioCm = padrao.Apoio / 10;
            const FolhaElevacao f = DesenharFolhaElevacao(e, dwg, 0, entrada);
            if (f.Recusa != RecusaElevacao::Nenhuma) {
                std::cerr << "sheet-probe: cannot draw the element elevation: " << f.Mensagem.toStdString() << "\n";
                return 2;
            }
        }
    } else if (folha == "corbels") {
        // The corbels of both ends, each on both faces of its column (the defaults of a new
        // database), from the reactions of the analysis and the bar areas of the design run.
        const EntradaFolhaConsolos entrada =
            EntradaConsolosDoProjeto(viga, esforcos, projeto.Preparacao.Bitolas, tabela);
        const FolhaConsolos f = DesenharFolhaConsolos(e, dwg, 0, entrada);
        if (f.Recusa != RecusaFolhaConsolos::Nenhuma) {
            std::cerr << "sheet-probe: cannot draw the corbels sheet: " << f.Mensagem.toStdString() << "\n";
            return 2;
        }
    } else {
        const FolhaEsforcos f = DesenharFolhaEsforcos(e, dwg, 0, viga, esforcos, QString(), QString(), kTela);
        if (!f.Desenhada) {
            std::cerr << "sheet-probe: nothing to draw\n";
            return 2;
        }
    }
    const cad::Documento* doc = cad::Motor::instancia().documento(dwg);
    std::cout << cad::EscreverDxf(*doc, cad::VersaoDxf::R2000);
    std::cout.flush();
    return std::cout ? 0 : 2;
}
