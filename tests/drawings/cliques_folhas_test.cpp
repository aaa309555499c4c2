// The press on the drawing window's sheets once the handler is registered: the force-diagram
// sheet labels an ordinate with its own scales, the sheets with clickable bars hand the press
// over, the others only refresh; other drawings never reach it.
#include "desenho_teste.h"
#include "drawings/cliques_folhas.h"
#include "platform/cad/entidades.h"

using namespace trelvanto;
using namespace trelvanto::teste;

class CliquesFolhasTeste : public DesenhoTeste {};

TEST_F(CliquesFolhasTeste, CadaFolhaFazOSeu) {
    EstadoDesenho e;
    PrepararDesenho(e, dwg, 3, 10);
    e.CadDesenho = dwg;
    int trocas = 0;
    const int numero = RegistrarDesenhoModulo(CliquesFolhas([&](EstadoDesenho&) { ++trocas; }));

    for (std::int16_t modo : {1, 2, 3, 5, 6}) {
        e.ModoDesenho = modo;
        AoPressionarMousePadrao(e, dwg, 1, 0, 0);
        AoPressionarMousePadrao(e, dwg, 2, 0, 0);  // only the left button changes a bar
    }
    EXPECT_EQ(trocas, 3);
    e.ModoDesenho = 3;
    EXPECT_TRUE(FolhaComBarrasClicaveis(e));
    e.ModoDesenho = 4;
    EXPECT_FALSE(FolhaComBarrasClicaveis(e));

    // The force-diagram sheet: 30 kN·m drawn 15 units long at 0.5 units per kN·m.
    e.EscalaMomento[1] = 0.5;
    e.EscalaCortante[1] = 0.25;
    e.AlturaTextoValor[1] = 1;
    const CadHandle ordenada = CadAddLine(dwg, 10, 0, 0, 10, -15, 0);
    CadEntityPutUserData(ordenada, 1);
    CadSetCursor(dwg, 10, -5);
    AoPressionarMousePadrao(e, dwg, 1, 10, -5);
    EXPECT_EQ(e.EscalaMomento[0], 0.5);
    EXPECT_EQ(e.CadAtual, dwg);
    ASSERT_GT(e.RotuloTemporario, 0);
    EXPECT_EQ(dynamic_cast<const cad::Texto&>(*Entidade(e.RotuloTemporario)).texto, "30");
    EXPECT_EQ(trocas, 3);

    // A drawing that is not the drawing window's never reaches the sheets.
    const CadHandle outro = CadCreate();
    e.ModoDesenho = 2;
    AoPressionarMousePadrao(e, outro, 1, 0, 0);
    EXPECT_EQ(trocas, 3);
    CadDelete(outro);
    RemoverDesenhoModulo(numero);
}
