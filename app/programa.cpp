// The program's modules: every window, dialog and service the main window reaches, each named
// once here (the beam editor's wiring in programa_tramo.cpp). The modules' libraries are
// linked into the program in app/CMakeLists.txt.
#include "shell/modulos.h"

#include "beam/fluxo_apoios.h"
#include "beam/fluxo_consolos.h"
#include "beam/fluxo_folhas_comum.h"
#include "beam/fluxo_geometria.h"
#include "beam/saida_tabela.h"
#include "beam/troca_bitola.h"
#include "foundation/mensagens.h"
#include "section/direto.h"
#include "section/registros_direto.h"
#include "shell/atualiza.h"
#include "shell/atualizacao.h"
#include "shell/banco_programa.h"
#include "shell/cad_programa.h"
#include "shell/dicadia.h"
#include "shell/estado.h"
#include "shell/ferragem.h"
#include "shell/opcoes.h"
#include "shell/principal.h"
#include "shell/procura_dialogo.h"
#include "shell/sobre.h"

namespace trelvanto {

std::unique_ptr<FormularioTramo> TramoDoPrograma();  // programa_tramo.cpp
std::unique_ptr<PainelFluxo> CapaDoPrograma();       // programa_tramo.cpp
std::unique_ptr<JanelaModulo> DesenhoDoPrograma();   // programa_tramo.cpp
TabelaFerragem FerragemDoPrograma();                 // programa_tramo.cpp
bool GravarBitolasDoPrograma(bool saindo);           // beam/gravar_bitolas.h

Modulos ModulosDoPrograma() {
    Modulos m;

    // Windows.
    m.Capa = [] { return CapaDoPrograma(); };
    m.Tramo = [] { return TramoDoPrograma(); };
    m.Direto = [] { return CriarDireto(); };
    m.Ferragem = &CriarFerragem;
    m.Desenho = [] { return DesenhoDoPrograma(); };
    // The results table of step 182: the station file under Dados, the beam's name and the
    // current work's client and project from the editor.
    m.SaidaTabela = [] { return CriarSaidaTabela(ServicosSaidaDoPrograma()); };

    // Dialogs.
    m.Opcoes = &MostrarOpcoes;
    m.Sobre = &MostrarSobre;
    // The search shows each hit in the open module's form: the section form in module 1, the
    // works of the beam editor otherwise.
    m.Procurar = [] {
        Principal* p = principal();
        const Janela j = contexto().modulos.ModuloAtual == 1 ? Janela::Direto : Janela::Tramo;
        auto* formulario = p ? dynamic_cast<FormularioRegistro*>(p->JanelaCarregada(j)) : nullptr;
        MostrarProcurar(banco(), [formulario] {
            if (formulario) formulario->MostrarNumero();
        }, p);
    };
    m.DicaDia = &MostrarDicaDia;
    m.Atualiza = &MostrarAtualiza;

    // Services.
    // Called as the module closes and as the program ends.
    m.GravarBitolasAlteradas = [] { return GravarBitolasDoPrograma(true); };
    // The supports and corbels sheets count and weigh their bars with the same bar table as
    // the design. Command 305: the supports sheet; a bar pressed on it is changed and the
    // sheet drawn again, ends redesigned.
    fluxo_folhas::DefinirFerragem(&FerragemDoPrograma);
    m.DesenhaApoios = [] { DesenhaApoios(); };
    RegistrarRedesenhoFolha(3, [] { return DesenhaApoios(); });
    // Command 310: the corbels sheet; a bar pressed on it is changed and the sheet drawn again,
    // corbels redesigned.
    m.DesenhaConsolos = [] { DesenhaConsolos(); };
    RegistrarRedesenhoFolha(5, [] { return DesenhaConsolos(); });
    m.DesenharConsolos = [] { DesenharConsolos(); };  // command 315: the corbel geometry sheet
    m.ExportarDesenho = &ExportarDesenhoAtual;
    m.ImprimirDesenho = &ImprimirDesenhoAtual;
    m.VerificarAtualizacao = [] { VerificarAtualizacao(); };
    m.EnviarEmail = &EnviarEmail;
    m.MostrarAjuda = &MostrarAjuda;
    m.IniciarPrograma = &IniciarPrograma;
    return m;
}

}  // namespace trelvanto
