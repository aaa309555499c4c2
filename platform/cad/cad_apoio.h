#pragma once
// What the files of the Cad… operations share: the engine, a document by handle, a number kept
// finite, and adding a row to a named table. Private to platform/cad.
#include "platform/cad/motor.h"
#include "platform/cad/tabelas.h"

#include <cmath>
#include <memory>
#include <vector>

namespace cad::apoio {

inline Motor& M() { return Motor::instancia(); }
inline Documento* Doc(CadHandle h) { return M().documento(h); }

inline double Finito(double v) { return std::isfinite(v) ? v : 0.0; }

template <class T>
inline Handle AdicionarLinhaTabela(Documento& d, std::vector<T>& tabela, T linha, Categoria cat) {
    // A name already in the table is updated in place and keeps its handle.
    for (T& t : tabela) {
        if (MesmoNome(t.nome, linha.nome)) {
            linha.handle = t.handle;
            linha.nome = t.nome;
            t = linha;
            return t.handle;
        }
    }
    linha.handle = M().novoHandle();
    if (linha.handle == 0) return 0;
    M().registrar(linha.handle, cat, &d);
    tabela.push_back(linha);
    return linha.handle;
}

}  // namespace cad::apoio
