// The beam editor wired into the program: its result flags and record state are the
// shared ones, its caption and load menu the main window's, its bar table the shared
// recordset. Part of the program (with programa.cpp), not of the shell library.
#include "beam/capa.h"
#include "beam/desenho_janela.h"
#include "beam/fluxo_elemento.h"
#include "beam/fluxo_folhas_comum.h"
#include "beam/gravar_bitolas.h"
#include "beam/tramo.h"
#include "foundation/banco/banco.h"
#include "shell/banco_programa.h"
#include "shell/estado.h"
#include "shell/principal.h"

#include <QMenu>
#include <exception>

namespace trelvanto {

std::unique_ptr<FormularioTramo> TramoDoPrograma() {
    ContextoShell& c = contexto();
    // A new editor starts from the stored diameters: nothing changed on a sheet is pending
    // (closing the module offers pending changes before the editor goes away).
    c.fluxo.BitolasAlteradas = Falso;
    ServicosTramo s;
    s.EsforcosCalculados = &c.fluxo.EsforcosCalculados;
    s.VigaDimensionada = &c.fluxo.VigaDimensionada;
    s.EmInsercao = &c.modulos.EmInsercao;
    s.EmAlteracao = &c.modulos.EmAlteracao;
    s.ModuloAtual = &c.modulos.ModuloAtual;
    s.TotalRegistros = &c.modulos.TotalRegistros;
    s.RegistroAtual = &c.modulos.RegistroAtual;
    s.EditandoViga = &c.modulos.EditandoViga;
    s.Compartilhado = &banco();
    s.TituloModulo = [] { return contexto().entrada.TituloTramo; };
    s.ModoBarras = [](int m) {
        if (Principal* p = principal()) p->ModoBarras(m);
    };
    s.Titulo = [](const QString& legenda) {
        if (Principal* p = principal()) p->setWindowTitle(legenda);
    };
    s.SelecionarCarga = [](std::int16_t tipo) { contexto().modulos.CargaSelecionada = tipo; };
    s.MenuCarga = [](int id, const QPoint& onde) {
        Principal* p = principal();
        if (!p || !p->MenuContexto()) return;
        // The menu offers the picture's own delete item alone.
        for (QAction* a : p->MenuContexto()->actions()) a->setVisible(a->property("id").toInt() == id);
        p->MenuContexto()->popup(onde);  // no loop of its own: the chosen item is dispatched
    };
    s.Ferragem = [] {
        std::vector<LinhaBitola> t;
        try {
            const db::Recordset& tab = banco().TabFerragem;
            if (!tab.IsOpen()) return t;
            db::Recordset r = tab.Clone();
            if (r.Bof() && r.Eof()) return t;
            for (r.MoveFirst(); !r.Eof(); r.MoveNext())
                if (!r["Bitola"].IsNull()) t.push_back({r["Bitola"].AsDouble(), r["Peso"].AsDouble(), 0.0});
        } catch (const std::exception&) {
            // A bar table that cannot be read leaves the lists as far as they got.
        }
        return t;
    };
    s.Banco = [] { return banco().BancoDados; };
    return CriarTramo(std::move(s));
}

// The shared bar table with areas and weights, as the user keeps it (empty when it is).
TabelaFerragem FerragemDoPrograma() { return fluxo_folhas::FerragemDoRecordset(banco().TabFerragem); }

std::unique_ptr<PainelFluxo> CapaDoPrograma() {
    ServicosCapa s;
    // The beam design looks its diameters up in the shared bar table.
    s.Ferragem = &FerragemDoPrograma;
    s.DesenharElemento = [] { DesenharElemento(); };  // step 175: the element elevation
    s.GravarBitolasAlteradas = [] { return GravarBitolasDoPrograma(false); };
    return CriarCapa(std::move(s));
}

std::unique_ptr<JanelaModulo> DesenhoDoPrograma() { return std::make_unique<Desenho>(); }

}  // namespace trelvanto
