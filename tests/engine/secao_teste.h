#pragma once
// The section cases the rule tests build by hand: C25, CA-50, γ 1.4/1.4/1.15, Es 210000 MPa;
// kN, kN·m, cm; bars from the seeded bar table.
#include "engine/secao_projeto.h"

#include <cstdint>

namespace trelvanto::teste_secao {

inline ResultadoSecao Dimensiona(const EntradaSecao& e) {
    ResultadoSecao r;
    DimensionaSecao(e, FerragemPadrao(), r);
    return r;
}

inline EntradaSecao Entrada(std::int16_t tipo, DimensoesSecao d, double cobrimento, std::int16_t peca, double mk,
                            double nk, double vk = 0, double ferro1 = 10, double estribo = 5) {
    EntradaSecao e;
    e.TipoSecaoCalculo = tipo;
    e.SecaoConfirmada = d;
    e.Materiais = Materiais{25, 500, 1.4, 1.4, 1.15, 210000, 25000, cobrimento};
    e.TipoPeca = peca;
    e.Momento = mk;
    e.Cortante = vk;
    e.Normal = nk;
    e.Ferro1 = ferro1;
    e.Ferro2 = 0;
    e.Estribo = estribo;
    return e;
}

inline DimensoesSecao Ret(double b, double h) {
    DimensoesSecao d;
    d.b1 = b, d.h1 = h;
    return d;
}

}  // namespace trelvanto::teste_secao
