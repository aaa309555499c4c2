// Command 310 inside the main window, offscreen, with the real beam editor, panel and drawing
// window: the corbels sheet is drawn only after the drawing window and its document exist, and
// a corbel diameter missing from the bar table is named and leaves no sheet.
#include "beam/fluxo_folhas_comum.h"
#include "beam/fluxo_consolos.h"
#include "foundation/desenho/desenho.h"
#include "platform/cad/entidades.h"
#include "platform/cad/motor.h"
#include "shell/comandos.h"
#include "shell/estado.h"
#include "viga_teste.h"

#include <QtTest>

using namespace trelvanto;
using namespace teste;

namespace {

Modulos ModulosDoComando() {
    Modulos m = ModulosDaViga();
    m.DesenhaConsolos = [] { DesenhaConsolos(); };
    return m;
}

// 450 cm, 15 × 40, a 6 kN/m wall, rectangular corbels 15 × 20 × 20 on both faces of 25 × 35
// columns; tie 8 mm, stitching 6.3 mm, vertical and construction 5 mm.
Viga VigaComConsolos() {
    Viga v;
    v.Comprimento = 450;
    v.Cargas = {Carga{}, Carga{2, true, 6, 0}};
    v.TipoSecao = 0;
    v.SecaoConfirmada.b1 = 15, v.SecaoConfirmada.h1 = 40;
    v.Materiais.Fck = 25, v.Materiais.Fyk = 500, v.Materiais.GamaE = 1.4, v.Materiais.GamaC = 1.4;
    v.Materiais.GamaS = 1.15, v.Materiais.Cobrimento = 2.5;
    v.Bitolas.Ferro1 = 10, v.Bitolas.Porta = 6.3, v.Bitolas.Estribo = 5, v.Bitolas.Tirante = 8;
    v.Bitolas.Costura = 6.3, v.Bitolas.Vertical = 5, v.Bitolas.Necessario = 5;
    v.CEb = v.CDb = 15, v.CEc = v.CDc = 20, v.CEh = v.CDh = 20, v.CElar = v.CDlar = 25, v.CEalt = v.CDalt = 35;
    v.AEb = v.ADb = 15, v.AEc = v.ADc = 20, v.AEh = v.ADh = 20, v.AEa = v.ADa = 20;
    return v;
}

int BarrasDeCodigo(CadHandle dwg, std::int32_t codigo) {
    int n = 0;
    for (const auto& e : cad::Motor::instancia().documento(dwg)->entidades()) n += e->dadosUsuario == codigo;
    return n;
}

}  // namespace

class TesteFluxoConsolos : public QObject, JanelaDaViga {
    Q_OBJECT

    void AbrirModulo() {
        Disparar(**p, cmd::ModuloViga);
        CarregarViga(VigaComConsolos(), QStringLiteral("V12"), 2);
    }

private slots:
    void init() {
        CriarAmbiente();
        CriarJanela(ModulosDoComando());
        fluxo_folhas::DefinirFerragem([] { return FerragemPadrao(); });
    }
    void cleanup() {
        Fechar();
        fluxo_folhas::DefinirFerragem(nullptr);
    }

    void desenhaDepoisDeCarregarAJanela() {
        AbrirModulo();
        QCOMPARE(p->janela->JanelaCarregada(Janela::Desenho), nullptr);
        // The entry point alone, as a bar press calls it: the window and its document first.
        QVERIFY(DesenhaConsolos());
        Desenho* d = janelaDesenho();
        QVERIFY(d);
        QVERIFY(DesenhoAberto(d->CadDesenho()));
        QCOMPARE(desenho().CadDesenho, d->CadDesenho());
        QCOMPARE(desenho().ModoDesenho, std::int16_t(5));
        const FolhaConsolos f = d->UltimaFolhaConsolos();  // a copy: the window is unloaded below
        QCOMPARE(f.Recusa, RecusaFolhaConsolos::Nenhuma);
        QVERIFY(f.Esquerdo.Projetado && f.Direito.Projetado);
        QVERIFY(f.Esquerdo.nT >= 1);
        // Both ends' ties drawn, each a loop besides its straight bars.
        QCOMPARE(BarrasDeCodigo(d->CadDesenho(), 5), f.Esquerdo.nT + f.Direito.nT + 2);
        QVERIFY(!f.Consumo.empty());
        QVERIFY(f.PesoTotal > 0);

        // Through command 310 the same, from a window unloaded again: drawn into its new document.
        p->janela->Descarregar(Janela::Desenho);
        QCOMPARE(p->janela->JanelaCarregada(Janela::Desenho), nullptr);
        Disparar(**p, cmd::FolhaConsolos);
        QVERIFY(janelaDesenho());
        QCOMPARE(BarrasDeCodigo(janelaDesenho()->CadDesenho(), 5), f.Esquerdo.nT + f.Direito.nT + 2);
    }

    // A 16 mm tie (a press on a tie may choose it) in the 15 cm corbels: its loop's mandrel of
    // table 9.1 (5φ = 8 cm, CA-50) does not fit between legs 15 − 2·2.5 − 1.6 = 8.4 cm apart on
    // their axes (6.8 cm clear): both designs refuse the tie. The sheet is drawn without their
    // bars, and one box says so as it opens, each corbel named with why.
    void consoloNaoProjetadoDitoNumaCaixa() {
        AbrirModulo();
        Viga v = VigaComConsolos();
        v.Bitolas.Tirante = 16;
        CarregarViga(v, QStringLiteral("V12"), 2);
        amb->mensagens.mostradas.clear();
        QVERIFY(DesenhaConsolos());
        const FolhaConsolos f = janelaDesenho()->UltimaFolhaConsolos();
        QCOMPARE(f.Esquerdo.Projeto.Veredito, VereditoConsolo::TiranteNaoCabe);
        QVERIFY(!f.Esquerdo.Projetado && !f.Direito.Projetado);
        QCOMPARE(int(amb->mensagens.mostradas.size()), 1);
        const auto& c = amb->mensagens.mostradas[0];
        QCOMPARE(c.icone, Icone::Exclamacao);
        const QStringList linhas = c.texto.split(QStringLiteral("\r\n"));
        QCOMPARE(linhas.size(), 2);
        QCOMPARE(linhas[0], TextoMensagens(932) + QStringLiteral(": ") + f.Esquerdo.NaoProjetado);
        QCOMPARE(linhas[1], TextoMensagens(934) + QStringLiteral(": ") + f.Direito.NaoProjetado);
        QVERIFY2(linhas[0].contains(TextoMensagens(936)) && linhas[0].contains(TextoMensagens(4701)), qPrintable(linhas[0]));

        // Designed again with the 8 mm tie: no box.
        CarregarViga(VigaComConsolos(), QStringLiteral("V12"), 2);
        amb->mensagens.mostradas.clear();
        QVERIFY(DesenhaConsolos());
        QVERIFY(amb->mensagens.mostradas.empty());
    }

    void bitolaAusenteNaoDesenha() {
        AbrirModulo();
        QVERIFY(DesenhaConsolos());
        fluxo_folhas::DefinirFerragem([] {
            TabelaFerragem t;
            for (const LinhaFerragem& l : FerragemPadrao())
                if (l.Bitola != 8) t.push_back(l);
            return t;
        });
        amb->mensagens.mostradas.clear();
        QVERIFY(!DesenhaConsolos());
        QCOMPARE(int(amb->mensagens.mostradas.size()), 1);
        QVERIFY(amb->mensagens.mostradas[0].texto.contains(QStringLiteral("8 mm")));
        Desenho* d = janelaDesenho();
        QVERIFY(d);
        QCOMPARE(d->UltimaFolhaConsolos().Recusa, RecusaFolhaConsolos::BitolaAusente);
        // The sheet drawn before is gone: nothing on show looks like this beam's corbels.
        QVERIFY(cad::Motor::instancia().documento(d->CadDesenho())->entidades().empty());
    }
};

QTEST_MAIN(TesteFluxoConsolos)
#include "fluxo_consolos_test.moc"
