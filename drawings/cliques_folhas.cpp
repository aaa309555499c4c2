#include "drawings/cliques_folhas.h"

namespace trelvanto {

bool FolhaComBarrasClicaveis(const EstadoDesenho& e) {
    return e.ModoDesenho == 2 || e.ModoDesenho == 3 || e.ModoDesenho == 5;
}

DesenhoModulo CliquesFolhas(std::function<void(EstadoDesenho&)> trocaDeBitola) {
    DesenhoModulo m;
    m.possui = [](const EstadoDesenho& e, CadHandle dwg) { return dwg != 0 && dwg == e.CadDesenho; };
    m.barraClicavel = FolhaComBarrasClicaveis;
    m.pressionar = [troca = std::move(trocaDeBitola)](EstadoDesenho& e, CadHandle dwg, int botao, double, double) {
        if (e.ModoDesenho == 4) {
            // The force-diagram sheet keeps its own scales (slot 1).
            e.EscalaMomento[0] = e.EscalaMomento[1];
            e.EscalaCortante[0] = e.EscalaCortante[1];
            e.AlturaTextoValor[0] = e.AlturaTextoValor[1];
            e.CadAtual = e.CadDesenho;
            if (botao == 1) {
                RotularOrdenada(e, dwg, e.JanelaDesenho);
                return;
            }
        } else if (FolhaComBarrasClicaveis(e) && botao == 1) {
            if (troca) troca(e);
        }
        CadUpdate(e.CadAtual);
    };
    return m;
}

}  // namespace trelvanto
