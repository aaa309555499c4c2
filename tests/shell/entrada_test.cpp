// Start-up: the order of its steps, the settings it reads and writes back, the update check
// at start, the hand-over to a running copy, and the ways it ends when the database or the
// main window cannot be set up.
#include "apoio.h"

#include "foundation/idioma.h"
#include "foundation/configuracao.h"
#include "foundation/instancia.h"
#include "shell/estado.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using namespace teste;
using trelvanto::contexto;

namespace {
struct Montagem {
    PecasPrograma pecas;
    BancoDeTeste* banco = nullptr;
    InstanciaDeTeste* instancia = nullptr;
};
Montagem Montar() {
    Montagem m;
    m.pecas.modulos = ModulosDeTeste();
    auto banco = std::make_unique<BancoDeTeste>();
    m.banco = banco.get();
    m.pecas.banco = std::move(banco);
    m.pecas.cad = std::make_unique<CadDeTeste>();
    auto inst = std::make_unique<InstanciaDeTeste>();
    m.instancia = inst.get();
    m.pecas.instancia = std::move(inst);
    m.pecas.versao = QStringLiteral("2.0.7");
    m.pecas.espera = [](double s) { chamadas() << QStringLiteral("Espera(%1)").arg(s); };
    return m;
}
QStringList Carga() {
    return {"Cad.TraduzirCad", "Banco.AbrirRecordsets", "Cad.DefinirPadroes(" + trelvanto::ambiente().PastaApp + ")"};
}
QStringList ChavesGravadas(const AmbienteDeTeste& amb) {
    return QSettings(amb.arquivoConfiguracao(), QSettings::IniFormat).allKeys();
}
}  // namespace

class TesteEntrada : public QObject {
    Q_OBJECT
private slots:
    void primeiraExecucao();
    void segundaInstancia();
    void idiomaDanificado();
    void verificacaoNaEntrada_data();
    void verificacaoNaEntrada();
    void configuracoesIlegiveis();
    void bancoQueNaoSeVerifica();
    void bancoQueNaoAbre();
    void janelaPrincipalQueNaoCarrega();
    void instanciaDoPrograma();
};

void TesteEntrada::primeiraExecucao() {
    AmbienteDeTeste amb;
    trelvanto::ambiente().SomLigado = Falso;
    Montagem m = Montar();
    Programa* programa = nullptr;
    bool principalVisivel = false, splashVisivel = false;
    m.pecas.modulos.DicaDia = [&] {
        chamadas() << "DicaDia";
        principalVisivel = programa->JanelaPrincipal()->isVisible();
        splashVisivel = programa->Splash()->isVisible();
    };
    Programa p(std::move(m.pecas));
    programa = &p;
    QCOMPARE(p.Iniciar(), -1);
    const QStringList esperado =
        QStringList{"Instancia.Outra", "Banco.Verificar", "Banco.Abrir", "Espera(1)"} + Carga() + QStringList{"DicaDia"};
    QCOMPARE(chamadas(), esperado);
    // The main window is shown before the tip of the day, and the splash closes last.
    QVERIFY(principalVisivel);
    QVERIFY(splashVisivel);
    QVERIFY(!p.Splash()->isVisible());
    QVERIFY(p.JanelaPrincipal()->isVisible());
    QVERIFY(contexto().entrada.PrincipalCarregado);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // No settings yet: sounds on, no update check, the tip shown; two keys written back.
    QCOMPARE(trelvanto::ambiente().SomLigado, Verdadeiro);
    QCOMPARE(trelvanto::LerConfiguracao("Usuario", "SomNoPrograma"), QStringLiteral("True"));
    QCOMPARE(trelvanto::LerConfiguracao("Usuario", "Atualizacao"), QStringLiteral("False"));
    QCOMPARE(ChavesGravadas(amb), (QStringList{"Usuario/Atualizacao", "Usuario/SomNoPrograma"}));
    QCOMPARE(trelvanto::ambiente().VersaoAtual, QStringLiteral("2.0.7"));
    QCOMPARE(p.Splash()->Verso()->text(), QStringLiteral("Versão 2.0.7"));
    QCOMPARE(contexto().entrada.TituloDireto, LerIdioma("Forms", "180"));
    QCOMPARE(contexto().entrada.TituloTramo, LerIdioma("Forms", "182"));
    QVERIFY(!contexto().entrada.TituloDireto.isEmpty());
    QCOMPARE(trelvanto::ambiente().ArquivoIdioma, amb.pasta() + "Default.lng");
    QCOMPARE(trelvanto::ambiente().ArquivoBanco, amb.pasta() + "Dados/Vedad.mdb");
    QCOMPARE(amb.mensagens.mostradas.size(), size_t(0));
}

void TesteEntrada::idiomaDanificado() {
    // An empty language file: start-up goes on with the program's own Portuguese texts and says
    // so once, after the hand-over check and before the database.
    AmbienteDeTeste amb(QByteArray(""));
    Montagem m = Montar();
    Programa p(std::move(m.pecas));
    QCOMPARE(p.Iniciar(), -1);
    QCOMPARE(amb.mensagens.mostradas.size(), size_t(1));
    QCOMPARE(amb.mensagens.mostradas[0].titulo, trelvanto::TextoEmbutido("Messages", "918"));
    QCOMPARE(amb.mensagens.mostradas[0].texto, AplicarQuebras(trelvanto::TextoEmbutido("Messages", "916")));
    QVERIFY(!amb.mensagens.mostradas[0].titulo.isEmpty());
    QCOMPARE(contexto().entrada.TituloDireto, trelvanto::TextoEmbutido("Forms", "180"));
    QVERIFY(!contexto().entrada.TituloDireto.isEmpty());
    QVERIFY(p.JanelaPrincipal()->isVisible());
}

void TesteEntrada::segundaInstancia() {
    AmbienteDeTeste amb;
    Montagem m = Montar();
    m.instancia->outra = true;
    Programa p(std::move(m.pecas));
    QCOMPARE(p.Iniciar(), 0);
    QCOMPARE(chamadas(), (QStringList{"Instancia.Outra", "Instancia.Ativar"}));
    QCOMPARE(amb.mensagens.mostradas.size(), size_t(1));
    QCOMPARE(amb.mensagens.mostradas[0].texto, AplicarQuebras(LerIdioma("Messages", "024")));
    QVERIFY(amb.mensagens.mostradas[0].texto.contains("\r\n"));
    QCOMPARE(amb.mensagens.mostradas[0].titulo, LerIdioma("Messages", "026"));
    QVERIFY(amb.mensagens.mostradas[0].icone == Icone::Informacao);
    QVERIFY(!p.JanelaPrincipal());
    QVERIFY(ChavesGravadas(amb).isEmpty());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TesteEntrada::verificacaoNaEntrada_data() {
    QTest::addColumn<bool>("erro");
    QTest::addColumn<QString>("nova");
    QTest::addColumn<bool>("aceitar");
    QTest::addColumn<bool>("dialogo");
    QTest::addColumn<bool>("mensagemDeFalha");
    QTest::addColumn<bool>("lanca");
    QTest::newRow("mais nova aceita") << false << "2.0.10" << true << true << false << false;
    QTest::newRow("mais nova recusada") << false << "2.0.10" << false << true << false << false;
    QTest::newRow("igual") << false << "2.0.7" << false << false << false << false;
    QTest::newRow("falha") << true << "" << false << false << true << false;
    // A check that fails by an exception is a failed check, not "up to date".
    QTest::newRow("falha que lanca") << false << "" << false << false << true << true;
}

void TesteEntrada::verificacaoNaEntrada() {
    QFETCH(bool, erro);
    QFETCH(QString, nova);
    QFETCH(bool, aceitar);
    QFETCH(bool, dialogo);
    QFETCH(bool, mensagemDeFalha);
    QFETCH(bool, lanca);
    AmbienteDeTeste amb;
    trelvanto::GravarConfiguracao("Usuario", "Atualizacao", "-1");
    atualizacao().erro = erro;
    atualizacao().versaoNova = nova;
    atualizacao().aceitar = aceitar;
    Montagem m = Montar();
    if (lanca) {
        m.pecas.modulos.VerificarAtualizacao = [] {
            chamadas() << "VerificarAtualizacao";
            throw std::runtime_error("no route to the update server");
        };
    }
    Programa* programa = nullptr;
    bool carregadaNoDialogo = false, visivelNoDialogo = true;
    const QCursor* cursorNoDialogo = reinterpret_cast<const QCursor*>(1);
    m.pecas.modulos.Atualiza = [&] {
        chamadas() << "Atualiza";
        carregadaNoDialogo = contexto().entrada.PrincipalCarregado;
        visivelNoDialogo = programa->JanelaPrincipal()->isVisible();
        cursorNoDialogo = QApplication::overrideCursor();
        contexto().atualizacao.AtualizarAoSair = ParaFlag(aceitar);
    };
    Programa p(std::move(m.pecas));
    programa = &p;
    QCOMPARE(p.Iniciar(), -1);
    QStringList esperado = {"Instancia.Outra", "Banco.Verificar", "Banco.Abrir", "VerificarAtualizacao"};
    if (dialogo)
        esperado += Carga() + QStringList{"Atualiza", "Espera(1)"};  // the dialog comes before the pause
    else
        esperado += QStringList{"Espera(1)"} + Carga();
    esperado << "DicaDia";
    QCOMPARE(chamadas(), esperado);
    if (dialogo) {
        QVERIFY(carregadaNoDialogo);
        QVERIFY(!visivelNoDialogo);
        QCOMPARE(cursorNoDialogo, nullptr);
    }
    QCOMPARE(amb.mensagens.mostradas.size(), size_t(mensagemDeFalha ? 1 : 0));
    if (mensagemDeFalha) {
        QCOMPARE(amb.mensagens.mostradas[0].texto, AplicarQuebras(LerIdioma("Internet", "000")));
        QCOMPARE(amb.mensagens.mostradas[0].titulo, LerIdioma("Internet", "030"));
    }
    // An accepted update does not end the start-up; the updater waits for the exit.
    QVERIFY(p.JanelaPrincipal()->isVisible());
    QCOMPARE(contexto().atualizacao.AtualizarAoSair, ParaFlag(aceitar));
    QCOMPARE(trelvanto::LerConfiguracao("Usuario", "Atualizacao"), QStringLiteral("True"));
}

void TesteEntrada::configuracoesIlegiveis() {
    AmbienteDeTeste amb;
    trelvanto::GravarConfiguracao("Usuario", "SomNoPrograma", "talvez");
    trelvanto::GravarConfiguracao("Usuario", "Atualizacao", "?");
    trelvanto::GravarConfiguracao("Usuario", "DicaSetada", "0");
    Montagem m = Montar();
    Programa p(std::move(m.pecas));
    QCOMPARE(p.Iniciar(), -1);
    QCOMPARE(trelvanto::ambiente().SomLigado, Falso);
    QCOMPARE(trelvanto::LerConfiguracao("Usuario", "SomNoPrograma"), QStringLiteral("False"));
    QCOMPARE(trelvanto::LerConfiguracao("Usuario", "Atualizacao"), QStringLiteral("False"));
    QVERIFY(!chamadas().contains("VerificarAtualizacao"));  // no network access
    QVERIFY(!chamadas().contains("DicaDia"));
    QVERIFY(!p.Splash()->isVisible());
}

void TesteEntrada::bancoQueNaoSeVerifica() {
    AmbienteDeTeste amb;
    Montagem m = Montar();
    m.banco->verificarOk = false;
    Programa p(std::move(m.pecas));
    QVERIFY(p.Iniciar() > 0);
    QCOMPARE(chamadas().mid(0, 2), (QStringList{"Instancia.Outra", "Banco.Verificar"}));
    QVERIFY(!chamadas().contains("Banco.Abrir"));
    QVERIFY(!p.JanelaPrincipal());
    QVERIFY(ChavesGravadas(amb).isEmpty());
    QVERIFY(!p.Splash());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TesteEntrada::bancoQueNaoAbre() {
    AmbienteDeTeste amb;
    Montagem m = Montar();
    m.banco->abrirOk = false;
    Programa p(std::move(m.pecas));
    QVERIFY(p.Iniciar() > 0);
    QVERIFY(!chamadas().contains("Espera(1)"));
    QVERIFY(!p.JanelaPrincipal());
    QCOMPARE(amb.mensagens.mostradas.size(), size_t(1));
    QVERIFY(amb.mensagens.mostradas[0].texto.startsWith(AplicarQuebras(LerIdioma("Messages", "308"))));
    QVERIFY(amb.mensagens.mostradas[0].texto.contains("arquivo bloqueado"));
    QCOMPARE(amb.mensagens.mostradas[0].titulo, LerIdioma("Messages", "310"));
    QVERIFY(amb.mensagens.mostradas[0].icone == Icone::Critico);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TesteEntrada::janelaPrincipalQueNaoCarrega() {
    AmbienteDeTeste amb;
    Montagem m = Montar();
    m.banco->recordsetsOk = false;
    BancoDeTeste* banco = m.banco;
    Programa p(std::move(m.pecas));
    QVERIFY(p.Iniciar() > 0);
    QVERIFY(!contexto().entrada.PrincipalCarregado);
    QVERIFY(!p.JanelaPrincipal());
    QVERIFY(!chamadas().contains("DicaDia"));
    QCOMPARE(amb.mensagens.mostradas.size(), size_t(1));
    QVERIFY(amb.mensagens.mostradas[0].texto.startsWith(AplicarQuebras(LerIdioma("Messages", "304"))));
    QVERIFY(amb.mensagens.mostradas[0].texto.contains("PadraoViga"));
    QCOMPARE(amb.mensagens.mostradas[0].titulo, LerIdioma("Messages", "306"));
    // What the load had opened is closed again.
    QCOMPARE(chamadas().last(), QStringLiteral("Banco.FecharTudo"));
    QCOMPARE(banco->recordsetsAbertos, 0);
    QVERIFY(!banco->aberto);
}

void TesteEntrada::instanciaDoPrograma() {
    // The program's own check over the foundation's lock (the hand-over between two processes
    // is the foundation's to test): the second copy sees the first, and the lock goes with it.
    const QString nome = QStringLiteral("TrelvantoTeste-%1").arg(QCoreApplication::applicationPid());
    {
        InstanciaDoPrograma primeira(nome);
        QVERIFY(!primeira.OutraEmExecucao());
        QVERIFY(!primeira.OutraEmExecucao());  // asked again: the same answer, the lock kept
        InstanciaDoPrograma segunda(nome);
        QVERIFY(segunda.OutraEmExecucao());
    }
    InstanciaDoPrograma depois(nome);
    QVERIFY(!depois.OutraEmExecucao());
}

QTEST_MAIN(TesteEntrada)
#include "entrada_test.moc"
