// The bar table the beam design, its sheets and the save of a beam read, as the program wires
// it: on its own, so that the editor's save reaches it without the main window's services.
#include "beam/fluxo_folhas_comum.h"

#include <exception>

namespace trelvanto::fluxo_folhas {

namespace {
std::function<TabelaFerragem()>& FonteFerragem() {
    static std::function<TabelaFerragem()> fonte;
    return fonte;
}
}  // namespace

void DefinirFerragem(std::function<TabelaFerragem()> ferragem) { FonteFerragem() = std::move(ferragem); }
TabelaFerragem Ferragem() { return FonteFerragem() ? FonteFerragem()() : FerragemPadrao(); }

TabelaFerragem FerragemDoRecordset(const db::Recordset& tabela) {
    TabelaFerragem t;
    try {
        if (!tabela.IsOpen()) return t;
        db::Recordset r = tabela.Clone();
        if (r.Bof() && r.Eof()) return t;
        for (r.MoveFirst(); !r.Eof(); r.MoveNext())
            if (!r["Bitola"].IsNull()) t.push_back({r["Bitola"].AsDouble(), r["Area"].AsDouble(), r["Peso"].AsDouble()});
    } catch (const std::exception&) {
        return {};
    }
    return t;
}

}  // namespace trelvanto::fluxo_folhas
