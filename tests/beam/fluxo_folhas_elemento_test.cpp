// The element elevation of step 175 and the corbel geometry sheet of command 315 driven
// offscreen inside the main window, wired as the program wires them, on the beam of a new
// database's defaults row with a span of 400 (15 × 40 section, recessed ends on corbels of
// arrangement 0 with 25 cm columns, clearance 10 mm). The hand-worked figures of both sheets
// are in tests/drawings/folha_elevacao_test.cpp and folha_geometria_test.cpp; here: that the
// entry points create the drawing window before drawing, draw this beam, and refuse visibly.
#include "beam/fluxo_elemento.h"
#include "beam/fluxo_geometria.h"
#include "beam/saida_tabela.h"
#include "engine/campos_registro.h"
#include "engine/viga_dimensiona.h"
#include "foundation/desenho/desenho.h"
#include "platform/cad/entidades.h"
#include "platform/cad/motor.h"
#include "shell/comandos.h"
#include "shell/estado.h"
#include "viga_teste.h"

#include <QDir>
#include <QPushButton>
#include <QtTest>

using namespace trelvanto;
using namespace teste;

namespace {

Modulos ModulosDasFolhas() {
    ServicosCapa s;
    s.DesenharElemento = [] { DesenharElemento(); };
    s.GravarBitolasAlteradas = [] {
        contexto().fluxo.BitolasAlteradas = Falso;
        return true;
    };
    Modulos m = ModulosDaViga(std::move(s));
    m.SaidaTabela = [] { return CriarSaidaTabela({}); };
    m.DesenharConsolos = [] { DesenharConsolos(); };
    return m;
}

template <class T>
std::vector<const T*> Entidades(CadHandle dwg) {
    std::vector<const T*> r;
    if (const cad::Documento* d = cad::Motor::instancia().documento(dwg))
        for (const auto& e : d->entidades())
            if (auto* t = dynamic_cast<const T*>(e.get())) r.push_back(t);
    return r;
}

}  // namespace

class TesteFluxoFolhas : public QObject, JanelaDaViga {
    Q_OBJECT

    Capa& painel() { return *dynamic_cast<Capa*>(p->janela->JanelaCarregada(Janela::Capa)); }
    // The defaults row as the editor reads it: its section typed, not yet confirmed.
    void AbrirModulo(const std::function<void(RegistroViga&)>& mudar = {}) {
        Disparar(**p, cmd::ModuloViga);
        RegistroViga r = RegistroVigaInicial();
        r.NomeViga = "V1";
        r.Quantidade = 1;
        r.Viga.Comprimento = 400;
        if (mudar) mudar(r);
        editor().documento().CarregarRegistro(r);
        contexto().modulos.TotalRegistros = 1;
    }
    std::vector<double> Cotas(CadHandle dwg) {
        std::vector<double> m;
        for (const cad::Cota* c : Entidades<cad::Cota>(dwg)) m.push_back(c->medida());
        return m;
    }

private slots:
    void init() {
        CriarAmbiente();
        CriarJanela(ModulosDasFolhas());
    }
    void cleanup() { Fechar(); }

    void passo175DesenhaAElevacao() {
        // Before the section is confirmed the height is the typed section's, 40: the span
        // dimension 400, the height 40, the axes 426 apart, eleven dimensions in all.
        AbrirModulo();
        QVERIFY(!editor().documento().SecaoCalculada());
        painel().Botao[1]->click();
        QCOMPARE(contexto().fluxo.EtapaAtual, std::int16_t(cmd::Etapa1));
        Desenho* d = janelaDesenho();
        QVERIFY(d);
        QCOMPARE(desenho().ModoDesenho, std::int16_t(1));
        const std::vector<double> esperadas = {20, 20, 20, 400, 40, 20, 20, 426, 25, 401, 25};
        QCOMPARE(Cotas(d->CadDesenho()), esperadas);
        int fechadas = 0;
        for (const cad::Polilinha* pl : Entidades<cad::Polilinha>(d->CadDesenho()))
            if (pl->fechada) {
                QCOMPARE(int(pl->vertices.size()), 8);
                ++fechadas;
            }
        QCOMPARE(fechadas, 1);
        QVERIFY(amb->mensagens.mostradas.empty());
        QCoreApplication::processEvents();
        const QString pasta = QStringLiteral(TRELVANTO_ARTEFATOS);
        QDir().mkpath(pasta);
        QVERIFY(p->janela->grab().save(pasta + QStringLiteral("/elevacao_passo175.png")));
    }

    void elevacaoRecusadaNaoPassaPorDesenhada() {
        // A damaged record (a negative column width) draws nothing and says why.
        AbrirModulo([](RegistroViga& r) { r.Viga.CDlar = -25; });
        painel().Botao[1]->click();
        QVERIFY(janelaDesenho());
        QVERIFY(Entidades<cad::Entidade>(janelaDesenho()->CadDesenho()).empty());
        QCOMPARE(amb->mensagens.mostradas.size(), std::size_t(1));
        QCOMPARE(amb->mensagens.mostradas[0].texto, LerIdioma(QStringLiteral("Messages"), QStringLiteral("944")));
        QVERIFY(!amb->mensagens.mostradas[0].texto.isEmpty());
    }

    void geometriaCriaAJanelaAntesDeDesenhar() {
        // On the editor's step the drawing window is not loaded: the entry point loads it
        // (with its document) and draws into it; nothing is drawn without an editor.
        QVERIFY(!DesenharConsolos());
        QVERIFY(!DesenharElemento());
        AbrirModulo();
        QVERIFY(!janelaDesenho());
        QVERIFY(DesenharConsolos());
        Desenho* d = janelaDesenho();
        QVERIFY(d);
        QVERIFY(d->CadDesenho() != 0);
        QCOMPARE(desenho().ModoDesenho, std::int16_t(6));
        const std::vector<double> esperadas = {20, 25, 20, 35, 15, 20, 25, 20, 35, 12};
        QCOMPARE(Cotas(d->CadDesenho()), esperadas);
        QCOMPARE(Entidades<cad::Texto>(d->CadDesenho()).size(), std::size_t(8));
    }

    void comando315DepoisDoPasso185() {
        // The workflow as the user runs it: step 185 draws the beam sheet, 315 replaces it by
        // the corbel geometry; a press there only refreshes; 315 again hides the window.
        AbrirModulo();
        editor().documento().ConfirmarSecao();
        painel().Botao[4]->click();
        QCOMPARE(contexto().fluxo.EtapaAtual, std::int16_t(cmd::Etapa4));
        QCOMPARE(desenho().ModoDesenho, std::int16_t(2));
        Disparar(**p, cmd::FolhaGeometria);
        QVERIFY(p->janela->acao(cmd::FolhaGeometria)->isChecked());
        Desenho* d = janelaDesenho();
        QVERIFY(d && !d->isHidden());
        QCOMPARE(desenho().ModoDesenho, std::int16_t(6));
        QCOMPARE(Cotas(d->CadDesenho()).size(), std::size_t(10));
        const std::size_t n = Entidades<cad::Entidade>(d->CadDesenho()).size();
        AoPressionarMouse(desenho(), d->CadDesenho(), 1, 0, 0, 0, 10, -10, 0);
        QCOMPARE(Entidades<cad::Entidade>(d->CadDesenho()).size(), n);
        QCOMPARE(desenho().ModoDesenho, std::int16_t(6));
        QCoreApplication::processEvents();
        const QString pasta = QStringLiteral(TRELVANTO_ARTEFATOS);
        QDir().mkpath(pasta);
        QVERIFY(p->janela->grab().save(pasta + QStringLiteral("/geometria_comando315.png")));
        Disparar(**p, cmd::FolhaGeometria);
        QVERIFY(!p->janela->acao(cmd::FolhaGeometria)->isChecked());
        QVERIFY(janelaDesenho()->isHidden());
        QVERIFY(amb->mensagens.mostradas.empty());
    }
};

QTEST_MAIN(TesteFluxoFolhas)
#include "fluxo_folhas_elemento_test.moc"
