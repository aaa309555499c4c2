#include "beam/fluxo_folhas_comum.h"

#include "beam/desenho_janela.h"
#include "beam/tramo.h"
#include "foundation/mensagens.h"
#include "shell/modulos.h"

#include <exception>

namespace trelvanto::fluxo_folhas {

Tramo* EditorAberto() {
    Hospedeiro* h = hospedeiro();
    return h ? dynamic_cast<Tramo*>(h->JanelaCarregada(Janela::Tramo)) : nullptr;
}

Tramo* EditorCarregado() {
    Hospedeiro* h = hospedeiro();
    return h ? dynamic_cast<Tramo*>(h->CarregarJanela(Janela::Tramo)) : nullptr;
}

DocumentoViga* DocumentoEditor() {
    Tramo* t = EditorAberto();
    return t ? &t->documento() : nullptr;
}

Desenho* JanelaDesenhoCarregada() {
    Hospedeiro* h = hospedeiro();
    if (!h) return nullptr;
    // Loading the window creates its document; a sheet drawn before that would leave an empty
    // window on show as if it had worked.
    return dynamic_cast<Desenho*>(h->CarregarJanela(Janela::Desenho));
}

bool EsforcosCalculados(Tramo& editor, const QString& origem) {
    DocumentoViga& doc = editor.documento();
    if (ComoBool(doc.EsforcosCalculados())) return true;
    // A sheet drawn from the forces of another beam would be wrong: analyse this one first.
    try {
        editor.CalculoEsforcos();
    } catch (const std::exception& ex) {
        TratarErro(origem, QString::fromUtf8(ex.what()), 0);
    }
    return ComoBool(doc.EsforcosCalculados());
}

void MostrarRecusaDoCalculo(Tramo& editor) {
    const DocumentoViga& doc = editor.documento();
    if (const auto f = ExplicarEsforcos(doc.viga(), doc.Esforcos())) editor.Relatar(*f, false);
}

void MostrarRecusa(const QString& mensagem, const QString& titulo) {
    MostrarMensagem(mensagem, titulo, Botoes::Ok, Icone::Exclamacao);
}

}  // namespace trelvanto::fluxo_folhas
