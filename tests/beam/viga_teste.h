#pragma once
// Test support for the beam module inside the main window: the real workflow panel, editor and
// drawing window wired to the shell's shared state as the program wires them, over the shell's
// stand-ins for everything else (tests/shell/apoio.h), and the fixture the Qt tests share.
#include "apoio.h"
#include "beam/capa.h"
#include "beam/desenho_janela.h"
#include "beam/tramo.h"
#include "engine/viga_dados.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace teste {

// The editor's services bound to the shell's flags and record state (the analysis and design
// flags, insert/edit state, current module, record counts).
ServicosTramo ServicosTramoDoContexto();

// The shell's stand-ins with the real panel (with `capa`'s services), the real editor over
// `ServicosTramoDoContexto` and the real drawing window.
Modulos ModulosDaViga(ServicosCapa capa = {});
// The same editor over the test's own database (`banco` returns it) and the default bar table,
// as the program gives it its file and the user's table.
std::function<std::unique_ptr<FormularioTramo>()> TramoSobreBanco(std::function<db::Database()> banco);

// 600 cm, simply supported, a 20 × 50 cm rectangle, one 10 kN/m slab load, no self weight,
// cover 2.5, bars 10 / 12.5 / 6.3 and 5 mm stirrups: M = qL²/8 = 45 kN·m, V = qL/2 = 30 kN.
Viga VigaUniforme600();

// The main window of one test: a fresh program folder (with its Dados folder for the design's
// files), the window 1200 × 800, and the beam module's windows as loaded in it.
class JanelaDaViga {
protected:
    std::unique_ptr<AmbienteDeTeste> amb;
    std::unique_ptr<PrincipalDeTeste> p;

    // The program folder with its Dados folder.
    void CriarAmbiente();
    // The main window over `m`, 1200 × 800.
    void CriarJanela(Modulos m);
    // The window, then the folder.
    void Fechar();

    Tramo& editor();
    Desenho* janelaDesenho();
    // `v` in the loaded editor under that name and quantity, the only record of the list.
    void CarregarViga(const Viga& v, const QString& nome, std::int16_t quantidade);
};

}  // namespace teste
