// The results table wired as the program wires it (apart from saida_tabela.cpp, so that the
// table itself does not need the main window).
#include "beam/saida_tabela.h"
#include "beam/tramo.h"
#include "foundation/mensagens.h"

#include <QComboBox>

namespace trelvanto {

ServicosSaidaTabela ServicosSaidaDoPrograma() {
    auto editor = [] {
        Hospedeiro* h = hospedeiro();
        return h ? dynamic_cast<Tramo*>(h->JanelaCarregada(Janela::Tramo)) : nullptr;
    };
    ServicosSaidaTabela s;
    s.NomePeca = [editor] {
        Tramo* t = editor();
        return t ? t->documento().editor().NomePeca : QString();
    };
    // The work on show in the editor is the current work: its client and project.
    s.NomeCliente = [editor] {
        Tramo* t = editor();
        return t && t->ComboA[0] ? t->ComboA[0]->currentText().trimmed() : QString();
    };
    s.NomeProjeto = [editor] {
        Tramo* t = editor();
        return t && t->ComboA[1] ? t->ComboA[1]->currentText().trimmed() : QString();
    };
    s.ajuda = [](QWidget* w, int id) { MostrarAjuda(w, id); };
    return s;
}

}  // namespace trelvanto
