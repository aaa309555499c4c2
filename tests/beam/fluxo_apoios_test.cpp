// Command 305 inside the main window with the real beam editor, workflow panel and drawing
// window: the supports sheet of the beam in the editor (a 400 cm beam with the defaults' ends,
// c = e = a = 20 under a 15 × 40 section), the window made first when it is not loaded, and a
// bar table lacking the tie diameter refused with a message and no sheet.
#include "beam/fluxo_folhas_comum.h"
#include "beam/fluxo_apoios.h"
#include "engine/campos_registro.h"
#include "drawings/folha_apoios.h"
#include "engine/consolo_dimensiona.h"
#include "foundation/desenho/desenho.h"
#include "foundation/idioma.h"
#include "foundation/mensagens.h"
#include "platform/cad/cad.h"
#include "shell/comandos.h"
#include "shell/estado.h"
#include "viga_teste.h"

#include <QtTest>

using namespace trelvanto;
using namespace teste;

namespace {

Modulos ModulosDoComando() {
    Modulos m = ModulosDaViga();
    m.DesenhaApoios = [] { DesenhaApoios(); };
    return m;
}

Viga VigaDoCaso() {
    Viga v = RegistroVigaInicial().Viga;
    v.Comprimento = 400;
    v.SecaoConfirmada.b1 = 15;
    v.SecaoConfirmada.h1 = 40;
    v.CargaViga = 15 * 40 * 0.0025;
    return v;
}

TabelaFerragem SemBitola(double bitola) {
    TabelaFerragem t;
    for (const LinhaFerragem& l : FerragemPadrao())
        if (l.Bitola != bitola) t.push_back(l);
    return t;
}

}  // namespace

class TesteFluxoApoios : public QObject, JanelaDaViga {
    Q_OBJECT

    void AbrirModulo() {
        Disparar(**p, cmd::ModuloViga);
        CarregarViga(VigaDoCaso(), QStringLiteral("V1"), 2);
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

    void semEditorNadaADesenhar() {
        QVERIFY(!DesenhaApoios());
        QCOMPARE(p->janela->JanelaCarregada(Janela::Desenho), nullptr);
    }

    void criaAJanelaAntesDeDesenhar() {
        AbrirModulo();
        QCOMPARE(p->janela->JanelaCarregada(Janela::Desenho), nullptr);
        // Straight from the entry point, as the bar press redraws it: the window and its
        // document are made first, the forces analysed, then the sheet drawn into it.
        QVERIFY(DesenhaApoios());
        Desenho* d = janelaDesenho();
        QVERIFY(d);
        QVERIFY(d->CadDesenho() != 0);
        QCOMPARE(desenho().ModoDesenho, std::int16_t(3));
        const FolhaApoios& f = d->UltimaFolhaApoios();
        QCOMPARE(f.Recusa, RecusaApoios::Nenhuma);
        QVERIFY(CadCount(d->CadDesenho()) > 50);
        QVERIFY(f.Esquerdo.Projeto.AsTirante > 0);
        QVERIFY(!f.Rotulos.empty());
        // The defaults' nib (c 20, cover 2.5, φ8 tie): the bearing's centre c/4 = 5 cm from the
        // tip is nearer than cover + 3.5φ = 5.3 (NBR 9062 7.3.3.4) at both ends: one box says so.
        QCOMPARE(int(amb->mensagens.mostradas.size()), 1);
        QVERIFY(amb->mensagens.mostradas[0].texto.contains(TextoMensagens(ChaveAvisoApoioProximo)));
        amb->mensagens.mostradas.clear();

        // Command 305 from the command bar draws it again.
        Disparar(**p, cmd::FolhaApoios);
        QCOMPARE(desenho().ModoDesenho, std::int16_t(3));
        QCOMPARE(janelaDesenho()->UltimaFolhaApoios().Recusa, RecusaApoios::Nenhuma);
    }

    // Both ends over their limits: the sheet is drawn and one warning box names each end and
    // what failed in it (four boxes before, none saying which end).
    void avisosNumaCaixaPorExtremo() {
        FolhaApoios f;
        const AvisoConsolo biela{ChaveAvisoBiela, ChaveTituloBiela, true};
        const AvisoConsolo tirante{ChaveAvisoTirante, ChaveTituloTirante, true};
        f.Esquerdo.Projeto.Avisos = {biela, tirante};
        f.Direito.Projeto.Avisos = {tirante, {ChaveAvisoBiela, ChaveTituloBiela, false}};
        const QString t = AvisosDosApoios(f);
        const QStringList linhas = t.split(QStringLiteral("\r\n"));
        QCOMPARE(linhas.size(), 5);
        QCOMPARE(linhas[0], TextoMensagens(920));
        QCOMPARE(linhas[1], QStringLiteral("- ") + AplicarQuebras(TextoMensagens(ChaveAvisoBiela)));
        QCOMPARE(linhas[2], QStringLiteral("- ") + AplicarQuebras(TextoMensagens(ChaveAvisoTirante)));
        QCOMPARE(linhas[3], TextoMensagens(922));
        QCOMPARE(linhas[4], QStringLiteral("- ") + AplicarQuebras(TextoMensagens(ChaveAvisoTirante)));
        f.Esquerdo.Projeto.Avisos.clear();
        QCOMPARE(AvisosDosApoios(f).split(QStringLiteral("\r\n")).first(), TextoMensagens(922));
        f.Direito.Projeto.Avisos.clear();
        QVERIFY(AvisosDosApoios(f).isEmpty());

        // Through the command: the case's own beam (its 1.5 kN/m and the defaults' 6 kN/m wall:
        // 15 kN at each end, Vd = 1.4·1.1·15 = 23.1 kN with NBR 9062's γn) fits the 15 × 20
        // nibs' one φ8 loop (h/5 = 4 cm holds one layer, 9.2 cm between the legs one loop: 100
        // mm²; two φ5 hangers for 53.1 mm², a = 27.5 − 5 = 22.5 cm, d = 171, long:
        // 23100·225/(0.815·171·434.78) + 4620/434.78 = 85.8 + 10.6 = 96.4 mm²), and both ends
        // warn of their bearing (c/4 = 5 < 5.3). 16 kN/m more (Vd 67.8 kN) asks about three loops:
        // the design refuses it and nothing is drawn.
        AbrirModulo();
        Viga v = VigaDoCaso();
        CarregarViga(v, QStringLiteral("V1"), 2);
        amb->mensagens.mostradas.clear();
        QVERIFY(DesenhaApoios());
        const FolhaApoios& g = janelaDesenho()->UltimaFolhaApoios();
        QVERIFY(!g.Esquerdo.Projeto.Avisos.empty() && !g.Direito.Projeto.Avisos.empty());
        QCOMPARE(int(amb->mensagens.mostradas.size()), 1);
        const auto& c = amb->mensagens.mostradas[0];
        QCOMPARE(c.icone, Icone::Exclamacao);
        QVERIFY2(c.texto.contains(TextoMensagens(920)) && c.texto.contains(TextoMensagens(922)), qPrintable(c.texto));
        QCOMPARE(c.titulo, TextoMensagens(928));
        v.CargaViga = 16;
        CarregarViga(v, QStringLiteral("V1"), 2);
        QVERIFY(!DesenhaApoios());
        QCOMPARE(janelaDesenho()->UltimaFolhaApoios().Recusa, RecusaApoios::ProjetoRecusado);
    }

    void bitolaAusenteNaoDesenha() {
        AbrirModulo();
        QVERIFY(DesenhaApoios());
        QVERIFY(CadCount(janelaDesenho()->CadDesenho()) > 0);
        // The tie's 8 mm is not in the bar table: a message names it, the old sheet is gone.
        fluxo_folhas::DefinirFerragem([] { return SemBitola(8); });
        amb->mensagens.mostradas.clear();
        QVERIFY(!DesenhaApoios());
        QCOMPARE(int(amb->mensagens.mostradas.size()), 1);
        const QString texto = amb->mensagens.mostradas[0].texto;
        QVERIFY2(texto.contains(QStringLiteral("8 mm")) && texto.contains(QStringLiteral("N1")), qPrintable(texto));
        QCOMPARE(janelaDesenho()->UltimaFolhaApoios().Recusa, RecusaApoios::BitolaAusente);
        QCOMPARE(CadCount(janelaDesenho()->CadDesenho()), 0);
    }
};

QTEST_MAIN(TesteFluxoApoios)
#include "fluxo_apoios_test.moc"
