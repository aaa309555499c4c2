// The supports sheet of the beam in the editor: finds the editor and the drawing window
// through the main window, makes the window and its document when they are missing, and
// turns the sheet's refusal or the designs' warnings into messages.
#include "beam/fluxo_apoios.h"

#include "beam/desenho_janela.h"
#include "beam/fluxo_folhas_comum.h"
#include "beam/tramo.h"
#include "drawings/folha_apoios.h"
#include "engine/viga_dimensiona.h"
#include "foundation/idioma.h"
#include "foundation/mensagens.h"
#include "shell/modulos.h"

#include <QComboBox>
#include <QStringList>

namespace trelvanto {

namespace {

QString Mensagem(int chave) { return TextoMensagens(chave); }

constexpr int ChaveTitulo = 928;

}  // namespace

bool DesenhaApoios() {
    // The beam is the one the editor holds; without the editor there is no beam to detail.
    Tramo* t = fluxo_folhas::EditorAberto();
    if (!t) return false;
    // The window and its document before anything is drawn: a sheet drawn into no document
    // would leave an empty window that looks as if it had worked.
    Desenho* d = fluxo_folhas::JanelaDesenhoCarregada();
    if (!d || !d->CadDesenho()) {
        MostrarMensagem(TextoMensagem(1330), Mensagem(ChaveTitulo), Botoes::Ok,
                        Icone::Critico);
        return false;
    }

    DocumentoViga& doc = t->documento();
    // The ends carry the reactions of the analysis: never those of another beam.
    if (!fluxo_folhas::EsforcosCalculados(*t, QStringLiteral("DesenhaApoios"))) {
        fluxo_folhas::MostrarRecusaDoCalculo(*t);
        return false;
    }

    const TabelaFerragem ferragem = fluxo_folhas::Ferragem();
    PreparacaoViga prep;
    const VereditoViga v = PreparaMateriais(doc.viga(), ferragem, prep);
    // A main bar or stirrup missing from the bar table still leaves the section and the
    // areas looked up; the sheet itself names a bar it cannot draw. Any other refusal is the
    // engine's, told in the user's words.
    if (v != VereditoViga::Dimensionada && v != VereditoViga::SemAreaFerro1 && v != VereditoViga::SemAreaEstribo) {
        if (const auto f = ExplicarDimensionamento(doc.viga(), v, prep.Campo)) t->Relatar(*f, false);
        return false;
    }
    EntradaFolhaApoios e = EntradaFolhaApoiosDoProjeto(doc.viga(), doc.Esforcos(), prep, ferragem);
    e.NomePeca = doc.editor().NomePeca;
    e.QuantidadePeca = doc.editor().QuantidadePeca;
    if (t->ComboA[0]) e.NomeCliente = t->ComboA[0]->currentText();

    const FolhaApoios f = d->DesenhoApoios(e);
    if (f.Recusa != RecusaApoios::Nenhuma) {
        fluxo_folhas::MostrarRecusa(f.Mensagem, Mensagem(ChaveTitulo));
        return false;
    }
    // The designs' warnings in one box that names each end: the sheet is drawn, so they
    // warn (not an error), and the sheet writes them too, tagged by end.
    const QString avisos = AvisosDosApoios(f);
    if (!avisos.isEmpty()) MostrarMensagem(avisos, Mensagem(ChaveTitulo), Botoes::Ok, Icone::Exclamacao);
    return true;
}

QString AvisosDosApoios(const FolhaApoios& f) {
    QStringList linhas;
    for (const ExtremoApoios* x : {&f.Esquerdo, &f.Direito}) {
        QStringList desta;
        for (const AvisoConsolo& a : x->Projeto.Avisos)
            if (a.MostrarCaixa) desta << QStringLiteral("- ") + AplicarQuebras(Mensagem(a.Texto));
        if (desta.isEmpty()) continue;
        linhas << Mensagem(x == &f.Esquerdo ? 920 : 922) << desta;
    }
    return linhas.join(QStringLiteral("\r\n"));
}

}  // namespace trelvanto
