#include "beam/fluxo_consolos.h"

#include "beam/desenho_janela.h"
#include "beam/fluxo_folhas_comum.h"
#include "beam/tramo.h"
#include "drawings/folha_consolos.h"
#include "foundation/mensagens.h"
#include "shell/modulos.h"

#include <QComboBox>
#include <QStringList>

namespace trelvanto {

bool DesenhaConsolos() {
    Tramo* t = fluxo_folhas::EditorCarregado();
    // The window and its document first: a sheet drawn before them would go nowhere and the
    // empty window would look like a drawn sheet.
    Desenho* d = fluxo_folhas::JanelaDesenhoCarregada();
    if (!t || !d) return false;
    const QString titulo = QStringLiteral("Consolos");
    DocumentoViga& doc = t->documento();
    if (!fluxo_folhas::EsforcosCalculados(*t, QStringLiteral("DesenhaConsolos"))) {
        fluxo_folhas::MostrarRecusaDoCalculo(*t);
        return false;
    }
    const TabelaFerragem ferragem = fluxo_folhas::Ferragem();
    Bitolas bitolas = doc.viga().Bitolas;
    LerAreasBitolas(ferragem, bitolas);
    EntradaFolhaConsolos e = EntradaConsolosDoProjeto(doc.viga(), doc.Esforcos(), bitolas, ferragem);
    e.TemConsoleEsq = doc.editor().TemConsole[0];
    e.TemConsoleDir = doc.editor().TemConsole[1];
    e.NomePeca = doc.editor().NomePeca;
    e.QuantidadePeca = doc.editor().QuantidadePeca;
    if (t->ComboA[0]) e.NomeCliente = t->ComboA[0]->currentText();
    const FolhaConsolos f = d->DesenhoConsolos(e);
    if (f.Recusa != RecusaFolhaConsolos::Nenhuma) {
        fluxo_folhas::MostrarRecusa(f.Mensagem, titulo);
        return false;
    }
    hospedeiro()->Mostrar(Janela::Desenho);
    // A corbel the design refused is drawn without bars: said in a box as the sheet opens, each
    // line naming its end (the stamp across the sheet was easy to miss).
    const QString naoProjetados = ConsolosNaoProjetados(f);
    if (!naoProjetados.isEmpty()) MostrarMensagem(naoProjetados, titulo, Botoes::Ok, Icone::Exclamacao);
    return true;
}

QString ConsolosNaoProjetados(const FolhaConsolos& f) {
    QStringList linhas;
    for (const ExtremoFolhaConsolos* x : {&f.Esquerdo, &f.Direito})
        if (!x->NaoProjetado.isEmpty())
            linhas << TextoMensagens(x == &f.Esquerdo ? 932 : 934) + QStringLiteral(": ") + x->NaoProjetado;
    return linhas.join(QStringLiteral("\r\n"));
}

}  // namespace trelvanto
