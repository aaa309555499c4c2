#include "section/fonte_banco_direto.h"

#include "foundation/banco/banco.h"
#include "foundation/banco/qvalor.h"
#include "shell/banco_programa.h"

#include <exception>

namespace trelvanto {

namespace {

// Walks a copy of a shared recordset from its first row, so that the shared one does not move.
template <class F>
void Percorrer(const db::Recordset& compartilhado, F&& linha) {
    try {
        if (!compartilhado.IsOpen()) return;
        db::Recordset r = compartilhado.Clone();
        if (r.Bof() && r.Eof()) return;
        for (r.MoveFirst(); !r.Eof(); r.MoveNext()) linha(r);
    } catch (const std::exception&) {
        // A list that cannot be read stays as far as it got.
    }
}

class FonteBanco : public FonteDireto {
public:
    TabelaFerragem Ferragem() const override {
        TabelaFerragem t;
        Percorrer(banco().TabFerragem, [&t](const db::Recordset& r) {
            if (r["Bitola"].IsNull()) return;
            t.push_back({r["Bitola"].AsDouble(), r["Area"].AsDouble(), r["Peso"].AsDouble()});
        });
        return t;
    }
    QStringList Nomes(int consulta) const override {
        const db::Recordset* tabelas[4] = {&banco().TabCliente, &banco().TabProjeto, &banco().TabAutor,
                                           &banco().TabCampo};
        QStringList nomes;
        if (consulta < 0 || consulta > 3) return nomes;
        Percorrer(*tabelas[consulta], [&nomes](const db::Recordset& r) { nomes << ComoQString(r["Nome"]); });
        return nomes;
    }
};

}  // namespace

std::unique_ptr<FonteDireto> FonteBancoDireto() { return std::make_unique<FonteBanco>(); }

}  // namespace trelvanto
