// Shutdown: the window rectangle, the record still being edited, the recordsets and the
// database, the updater; and the rectangle read back at the next start.
#include "apoio.h"

#include "foundation/idioma.h"
#include "foundation/configuracao.h"
#include "shell/atualizacao.h"
#include "shell/estado.h"
#include "shell/twips.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

using namespace teste;
using trelvanto::contexto;
using trelvanto::LerConfiguracao;
using trelvanto::GravarConfiguracao;

namespace {
QString Twips(int pixels) { return QString::number(std::lround(trelvanto::PixelsParaTwips(pixels))); }
}  // namespace

class TesteEncerramento : public QObject {
    Q_OBJECT
private slots:
    void guardaORetangulo();
    void minimizadaNaoGuarda();
    void maximizadaGuardaOMaximizado();
    void retanguloVoltaAjustadoAsTelas();
    void fechaJanelasRecordsetsEBanco();
    void bitolasAlteradasAntesDeTudo();
    void registroEmEdicao_data();
    void registroEmEdicao();
    void fecharObrasComCabecalhoAberto();
    void atualizadorSoQuandoAceito();
    void falhaDoAtualizadorEAvisada();
    void atualizadorDeVerdade();
    void redimensionarSoComAPrincipal();
};

void TesteEncerramento::guardaORetangulo() {
    AmbienteDeTeste amb;
    PrincipalDeTeste p;
    p->show();
    p->setGeometry(100, 120, 640, 480);
    QVERIFY(QTest::qWaitForWindowExposed(p.janela.get()));
    QVERIFY(p->close());
    QCOMPARE(LerConfiguracao("Posicao", "MainLeft"), Twips(100));
    QCOMPARE(LerConfiguracao("Posicao", "MainTop"), Twips(120));
    QCOMPARE(LerConfiguracao("Posicao", "MainWidth"), Twips(640));
    QCOMPARE(LerConfiguracao("Posicao", "MainHeight"), Twips(480));
    // The next start opens where this one closed.
    PrincipalDeTeste outra;
    QCOMPARE(outra->geometry(), QRect(100, 120, 640, 480));
}

void TesteEncerramento::minimizadaNaoGuarda() {
    AmbienteDeTeste amb;
    GravarConfiguracao("Posicao", "MainLeft", "300");
    GravarConfiguracao("Posicao", "MainTop", "450");
    GravarConfiguracao("Posicao", "MainWidth", "9000");
    GravarConfiguracao("Posicao", "MainHeight", "6000");
    PrincipalDeTeste p;
    p->showMinimized();
    QVERIFY(p->isMinimized());
    QVERIFY(p->close());
    QCOMPARE(LerConfiguracao("Posicao", "MainLeft"), QStringLiteral("300"));
    QCOMPARE(LerConfiguracao("Posicao", "MainTop"), QStringLiteral("450"));
    QCOMPARE(LerConfiguracao("Posicao", "MainWidth"), QStringLiteral("9000"));
    QCOMPARE(LerConfiguracao("Posicao", "MainHeight"), QStringLiteral("6000"));
    QVERIFY(chamadas().contains("Banco.FecharTudo"));  // the rest of the exit still runs
}

void TesteEncerramento::maximizadaGuardaOMaximizado() {
    AmbienteDeTeste amb;
    PrincipalDeTeste p;
    p->setGeometry(50, 50, 300, 200);
    p->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(p.janela.get()));
    QTRY_VERIFY(p->geometry().width() > 300);
    const QRect maximizado = p->geometry();
    QVERIFY(p->close());
    QCOMPARE(LerConfiguracao("Posicao", "MainWidth"), Twips(maximizado.width()));
    QCOMPARE(LerConfiguracao("Posicao", "MainHeight"), Twips(maximizado.height()));
}

void TesteEncerramento::retanguloVoltaAjustadoAsTelas() {
    AmbienteDeTeste amb;
    const QRect tela = QGuiApplication::primaryScreen()->geometry();
    // A rectangle stored on a screen that is no longer there, larger than this one.
    GravarConfiguracao("Posicao", "MainLeft", "150000");
    GravarConfiguracao("Posicao", "MainTop", "-90000");
    GravarConfiguracao("Posicao", "MainWidth", Twips(tela.width() * 2));
    GravarConfiguracao("Posicao", "MainHeight", "3000");
    PrincipalDeTeste p;
    QVERIFY(tela.contains(p->geometry()));
    QCOMPARE(p->geometry().width(), tela.width());
    QCOMPARE(p->geometry().height(), trelvanto::TwipsParaPixels(3000));
    // A value that is not a number falls back to its default.
    AmbienteDeTeste amb2;
    GravarConfiguracao("Posicao", "MainLeft", "abc");
    GravarConfiguracao("Posicao", "MainTop", "1500");
    GravarConfiguracao("Posicao", "MainWidth", "4500");
    GravarConfiguracao("Posicao", "MainHeight", "3000");
    PrincipalDeTeste q;
    QCOMPARE(q->geometry().left(), tela.left());
    QCOMPARE(q->geometry().top(), trelvanto::TwipsParaPixels(1500));
}

void TesteEncerramento::fechaJanelasRecordsetsEBanco() {
    AmbienteDeTeste amb;
    PrincipalDeTeste p;
    Disparar(*p, cmd::ModuloViga);
    p->Mostrar(Janela::Desenho);
    QCOMPARE(p.banco.recordsetsAbertos, 13);
    chamadas().clear();
    QVERIFY(p->close());
    QCOMPARE(chamadas(), (QStringList{"Capa.LiberarPainel", "Capa.LiberarPainel", "Banco.FecharTudo"}));
    for (Janela j : {Janela::Capa, Janela::Tramo, Janela::Desenho}) QVERIFY(!p->JanelaCarregada(j));
    QCOMPARE(p.banco.recordsetsAbertos, 0);
    QVERIFY(!p.banco.aberto);
    QCOMPARE(amb.mensagens.mostradas.size(), size_t(0));
    QVERIFY(chamadasDe("IniciarPrograma").isEmpty());
    // A second close after the exit ran changes nothing more.
    chamadas().clear();
    p->close();
    QVERIFY(chamadas().isEmpty());
}

void TesteEncerramento::bitolasAlteradasAntesDeTudo() {
    AmbienteDeTeste amb;
    PrincipalDeTeste p;
    contexto().fluxo.BitolasAlteradas = Verdadeiro;
    chamadas().clear();
    QVERIFY(p->close());
    QCOMPARE(chamadas(), (QStringList{"GravarBitolasAlteradas", "Banco.FecharTudo"}));
}

void TesteEncerramento::registroEmEdicao_data() {
    QTest::addColumn<int>("caso");         // 0 a section being inserted, 1 a beam open for design
    QTest::addColumn<int>("resposta");     // 0 yes, 1 no, 2 cancel
    QTest::addColumn<bool>("recusa");      // the form's validation refuses the save
    QTest::addColumn<QString>("gravacao");
    QTest::addColumn<bool>("fecha");
    QTest::newRow("secao sim") << 0 << 0 << false << "Direto.Gravando(-1)" << true;
    QTest::newRow("secao sim recusado") << 0 << 0 << true << "Direto.Gravando(-1)" << false;
    QTest::newRow("secao nao") << 0 << 1 << false << "Direto.Gravando(0)" << true;
    QTest::newRow("secao cancelar") << 0 << 2 << false << "" << false;
    QTest::newRow("viga sim") << 1 << 0 << false << "Tramo.GravandoViga(-1)" << true;
    QTest::newRow("viga sim recusada") << 1 << 0 << true << "Tramo.GravandoViga(-1)" << false;
    QTest::newRow("viga nao") << 1 << 1 << false << "Tramo.GravandoViga(0)" << true;
    QTest::newRow("viga cancelar") << 1 << 2 << false << "" << false;
}

void TesteEncerramento::registroEmEdicao() {
    QFETCH(int, caso);
    QFETCH(int, resposta);
    QFETCH(bool, recusa);
    QFETCH(QString, gravacao);
    QFETCH(bool, fecha);
    for (int via : {0, 1}) {  // the close box, then the Exit command
        AmbienteDeTeste amb;
        PrincipalDeTeste p;
        p->show();
        if (caso == 0) {
            Disparar(*p, cmd::ModuloSecao);
            Disparar(*p, cmd::Novo);
            dynamic_cast<FormularioDeTeste*>(p->JanelaCarregada(Janela::Direto))->recusarGravacao = recusa;
        } else {
            Disparar(*p, cmd::ModuloViga);
            Disparar(*p, cmd::EditarViga);
            dynamic_cast<TramoDeTeste*>(p->JanelaCarregada(Janela::Tramo))->vigaValida = !recusa;
        }
        QCOMPARE(p->ModoAtual(), 3);
        amb.mensagens.respostas = {resposta == 0 ? Resposta::Sim : resposta == 1 ? Resposta::Nao : Resposta::Cancelar};
        chamadas().clear();
        if (via == 0)
            p->close();
        else
            Disparar(*p, cmd::Sair);
        QCOMPARE(amb.mensagens.mostradas.size(), size_t(1));
        const auto& caixa = amb.mensagens.mostradas[0];
        QCOMPARE(caixa.texto, AplicarQuebras(LerIdioma("Messages", "300")));
        QCOMPARE(caixa.titulo, LerIdioma("Messages", "302"));
        QVERIFY(caixa.botoes == Botoes::SimNaoCancelar);
        QCOMPARE(chamadasDe(caso == 0 ? "Direto.Gravando" : "Tramo.GravandoViga"),
                 gravacao.isEmpty() ? QStringList{} : QStringList{gravacao});
        QCOMPARE(!p->isVisible(), fecha);
        QCOMPARE(chamadas().contains("Banco.FecharTudo"), fecha);
        if (!fecha) QCOMPARE(p->ModoAtual(), 3);  // still editing, nothing lost
    }
}

// Closing the works module with a header open asks first: Stay keeps everything, Discard
// cancels and closes, Save a refused header keeps the module open.
void TesteEncerramento::fecharObrasComCabecalhoAberto() {
    for (Resposta r : {Resposta::Cancelar, Resposta::Nao, Resposta::Sim}) {
        AmbienteDeTeste amb;
        PrincipalDeTeste p;
        Disparar(*p, cmd::ModuloViga);
        Disparar(*p, cmd::Novo);
        auto* tramo = dynamic_cast<TramoDeTeste*>(p->JanelaCarregada(Janela::Tramo));
        tramo->recusarGravacao = true;
        amb.mensagens.respostas = {r};
        chamadas().clear();
        Disparar(*p, cmd::FecharModulo);
        QCOMPARE(amb.mensagens.mostradas.size(), size_t(1));
        QCOMPARE(amb.mensagens.mostradas[0].titulo, LerIdioma("Messages", "302"));
        const bool fechou = p->JanelaCarregada(Janela::Tramo) == nullptr;
        QCOMPARE(fechou, r == Resposta::Nao);
        if (r == Resposta::Nao) QCOMPARE(chamadasDe("Tramo.Gravando"), QStringList{"Tramo.Gravando(0)"});
        if (!fechou) QVERIFY(ComoBool(contexto().modulos.EmInsercao));
    }
}

void TesteEncerramento::atualizadorSoQuandoAceito() {
    {
        AmbienteDeTeste amb;
        PrincipalDeTeste p;
        contexto().atualizacao.AtualizarAoSair = Verdadeiro;
        chamadas().clear();
        QVERIFY(p->close());
        // After the database is closed, by its absolute path in the program folder.
        QCOMPARE(chamadas(), (QStringList{"Banco.FecharTudo", "IniciarPrograma(" + amb.pasta() + "Atualizacao.DLL)"}));
        QVERIFY(QDir::isAbsolutePath(amb.pasta()));
        QCOMPARE(amb.mensagens.mostradas.size(), size_t(0));
    }
    {
        AmbienteDeTeste amb;
        PrincipalDeTeste p;
        QVERIFY(p->close());
        QVERIFY(chamadasDe("IniciarPrograma").isEmpty());
    }
}

void TesteEncerramento::falhaDoAtualizadorEAvisada() {
    AmbienteDeTeste amb;
    PrincipalDeTeste p;
    contexto().atualizacao.AtualizarAoSair = Verdadeiro;
    atualizacao().iniciarOk = false;
    QVERIFY(p->close());
    QCOMPARE(amb.mensagens.mostradas.size(), size_t(1));
    QCOMPARE(amb.mensagens.mostradas[0].titulo, LerIdioma("Messages", "314"));
    QVERIFY(amb.mensagens.mostradas[0].texto.contains("recusado"));
    QVERIFY(!amb.mensagens.mostradas[0].texto.contains("%v"));
}

void TesteEncerramento::atualizadorDeVerdade() {
    // The program's own starter: an absolute path, no shell, no arguments, not waited for.
    AmbienteDeTeste amb;
    const auto iniciar = &trelvanto::IniciarPrograma;
    QString erro;
    QVERIFY(!iniciar(amb.pasta() + "Atualizacao.DLL", &erro));
    QVERIFY(!erro.isEmpty());
    QVERIFY(!iniciar(QStringLiteral("Atualizacao.DLL"), &erro));  // never through a search path
    QFile f(amb.pasta() + "Atualizacao.DLL");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\necho \"$#\" > \"$(dirname \"$0\")/argumentos.txt\"\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(iniciar(amb.pasta() + "Atualizacao.DLL", &erro));
    QFile saida(amb.pasta() + "argumentos.txt");
    QTRY_VERIFY_WITH_TIMEOUT(saida.exists() && saida.size() > 0, 5000);
    QVERIFY(saida.open(QIODevice::ReadOnly));
    QCOMPARE(saida.readAll().trimmed(), QByteArray("0"));
}

void TesteEncerramento::redimensionarSoComAPrincipal() {
    AmbienteDeTeste amb;
    PrincipalDeTeste p;
    p->show();
    p->resize(500, 400);
    QApplication::processEvents();
    p->resize(800, 600);
    QApplication::processEvents();
    QVERIFY(chamadas().size() == 3);  // only the load's own calls
}

QTEST_MAIN(TesteEncerramento)
#include "encerramento_test.moc"
