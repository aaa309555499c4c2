// The module windows and services of the program as built: each subsystem's own where it
// has landed, the shell's placeholders for the rest. A subsystem plugs in by replacing its
// entries here (and linking its library into the program in app/CMakeLists.txt).
#include "shell/modulos.h"

#include "beam/fluxo_apoios.h"
#include "beam/fluxo_consolos.h"
#include "beam/fluxo_folhas_comum.h"
#include "beam/fluxo_geometria.h"
#include "beam/saida_tabela.h"
#include "beam/tramo.h"
#include "beam/troca_bitola.h"
#include "foundation/mensagens.h"
#include "section/direto.h"
#include "section/registros_direto.h"
#include "shell/atualiza.h"
#include "shell/atualizacao.h"
#include "shell/banco_programa.h"
#include "shell/dicadia.h"
#include "shell/ferragem.h"
#include "shell/opcoes.h"
#include "shell/estado.h"
#include "shell/principal.h"
#include "shell/procura_dialogo.h"

#include <exception>
#include <memory>

namespace trelvanto {

std::unique_ptr<FormularioTramo> TramoDoPrograma();  // programa_tramo.cpp
std::unique_ptr<PainelFluxo> CapaDoPrograma();       // programa_tramo.cpp
std::unique_ptr<JanelaModulo> DesenhoDoPrograma();   // programa_tramo.cpp
TabelaFerragem FerragemDoPrograma();                 // programa_tramo.cpp
void GravarBitolasDoPrograma(bool saindo);           // beam/gravar_bitolas.h

Modulos ModulosDoPrograma() {
    Modulos m = ModulosProvisorios();
    m.Direto = [] { return CriarDireto(); };
    m.Tramo = [] { return TramoDoPrograma(); };
    m.Capa = [] { return CapaDoPrograma(); };
    m.Desenho = [] { return DesenhoDoPrograma(); };
    m.DesenharConsolos = [] { DesenharConsolos(); };  // command 315: the corbel geometry sheet
    // Called as the module closes and as the program ends.
    m.GravarBitolasAlteradas = [] { GravarBitolasDoPrograma(true); };
    // The supports and corbels sheets count and weigh their bars with the same bar table as
    // the design. Command 305: the supports sheet.
    fluxo_folhas::DefinirFerragem(&FerragemDoPrograma);
    m.DesenhaApoios = [] { DesenhaApoios(); };
    // A bar pressed on the supports sheet is changed and the sheet drawn again, ends redesigned.
    RegistrarRedesenhoFolha(3, [] { return DesenhaApoios(); });
    m.VerificarAtualizacao = [] { VerificarAtualizacao(); };
    m.Atualiza = &MostrarAtualiza;
    m.DicaDia = &MostrarDicaDia;
    m.Ferragem = &CriarFerragem;
    m.Opcoes = &MostrarOpcoes;
    // The results table of step 182: the station file under Dados, the beam's name and the
    // current work's client and project from the editor.
    m.SaidaTabela = [] { return CriarSaidaTabela(ServicosSaidaDoPrograma()); };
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
    // Command 310: the corbels sheet; a bar pressed on it is changed and the sheet drawn again,
    // corbels redesigned.
    RegistrarRedesenhoFolha(5, [] { return DesenhaConsolos(); });
    m.DesenhaConsolos = [] { DesenhaConsolos(); };
    return m;
}

}  // namespace trelvanto
