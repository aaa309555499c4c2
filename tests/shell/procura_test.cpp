// The search dialog over a temporary database whose works and section designs are written
// directly: what a search finds (accents, letter case, quotes, several names, works without a
// client), the hits stepped through at both ends, the counter and the buttons, the messages,
// and a failed search that leaves the last hits as they were.
#include "foundation/ambiente.h"
#include "foundation/banco/banco.h"
#include "foundation/idioma.h"
#include "foundation/mensagens.h"
#include "platform/db/database.h"
#include "shell/estado.h"
#include "shell/estilos.h"
#include "shell/mascara.h"
#include "shell/procura_dialogo.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <set>

using namespace trelvanto;

namespace {

// Status pane texts, as the main window would show them.
struct StatusDeTeste : BarraStatus {
    QString paineis[2];
    void escrever(int painel, const QString& texto) override {
        if (painel == 0 || painel == 1) paineis[painel] = texto;
    }
};

// A program folder with the real language file and a new database; rows are written with
// plain statements, the way another program version or a test fixture would leave them.
class BancoDeBusca {
public:
    BancoDeBusca() {
        const QString pasta = dir.path() + QStringLiteral("/app/");
        QDir().mkpath(pasta + QStringLiteral("Dados"));
        QFile::copy(qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + QStringLiteral("/resources/Default.lng"),
                    pasta + QStringLiteral("Default.lng"));
        DefinirPasta(pasta);
        ambiente().SomLigado = Falso;
        DefinirMensagens(&caixas);
        DefinirBarraStatus(&status);
        contexto() = ContextoShell{};
        CriarBancoDados(ambiente().ArquivoBanco);
        caixas.mostradas.clear();
        b.BancoDados = db::DBEngine::OpenDatabase(ambiente().ArquivoBanco.toStdString());
        AbrirRecordsetsCompartilhados(b);
    }
    ~BancoDeBusca() {
        FecharBanco(b);
        DefinirMensagens(nullptr);
        DefinirBarraStatus(nullptr);
    }

    std::int64_t Nome(const char* tabela, const QString& nome) {
        const std::string t = tabela;
        b.BancoDados.Execute("INSERT INTO " + t + " (Nome) VALUES (?)", {nome});
        db::Recordset r = b.BancoDados.OpenRecordset("SELECT MAX(Codigo" + t + ") AS C FROM " + t, db::dbOpenSnapshot);
        return r["C"].AsLong();
    }
    // A lookup code for each name (0 = no row: a left join without a partner).
    std::int64_t Codigo(const char* tabela, const QString& nome) {
        if (nome.isEmpty()) return 0;
        auto& m = codigos[tabela];
        if (!m.count(nome)) m[nome] = Nome(tabela, nome);
        return m[nome];
    }
    std::int64_t Secao(const QString& cliente, const QString& projeto, const QString& autor, const QString& peca,
                       const char* data = "2024-03-01") {
        b.BancoDados.Execute(
            "INSERT INTO Direto (CodigoCliente, CodigoProjeto, CodigoAutor, CodigoCampo, DataCalculo, Momento) "
            "VALUES (?, ?, ?, ?, ?, 10)",
            {Codigo("Cliente", cliente), Codigo("Projeto", projeto), Codigo("Autor", autor), Codigo("Campo", peca),
             data});
        db::Recordset r = b.BancoDados.OpenRecordset("SELECT MAX(CodigoSecao) AS C FROM Direto", db::dbOpenSnapshot);
        return r["C"].AsLong();
    }
    std::int64_t Obra(const QString& cliente, const QString& projeto, const QString& autor, const QString& local) {
        b.BancoDados.Execute(
            "INSERT INTO Obra (CodigoCliente, CodigoProjeto, CodigoAutor, CodigoCampo, DataCalculo) "
            "VALUES (?, ?, ?, ?, '2024-01-01')",
            {Codigo("Cliente", cliente), Codigo("Projeto", projeto), Codigo("Autor", autor), Codigo("Campo", local)});
        db::Recordset r = b.BancoDados.OpenRecordset("SELECT MAX(CodigoObra) AS C FROM Obra", db::dbOpenSnapshot);
        return r["C"].AsLong();
    }
    // The lists re-read, as the forms re-open them after a change.
    void ReabrirListas() {
        b.ListaSecoes.Close();
        b.ListaSecoes = b.BancoDados.OpenRecordset(SqlListaSecoes, db::dbOpenSnapshot);
        b.ListaObras.Close();
        b.ListaObras = b.BancoDados.OpenRecordset(SqlListaObras, db::dbOpenSnapshot);
    }
    std::set<std::int64_t> CodigosEmProcura() {
        std::set<std::int64_t> s;
        db::Recordset r = b.BancoDados.OpenRecordset("SELECT Codigo FROM Procura", db::dbOpenSnapshot);
        for (; !r.Eof(); r.MoveNext()) s.insert(r["Codigo"].AsLong());
        return s;
    }
    // The codes of the hits in the order the dialog steps through them.
    std::vector<std::int64_t> Hits() {
        std::vector<std::int64_t> v;
        db::Recordset r = b.TabProcura.Clone();
        if (r.RecordCount() == 0) return v;
        for (r.MoveFirst(); !r.Eof(); r.MoveNext()) v.push_back(r["Codigo"].AsLong());
        return v;
    }

    QTemporaryDir dir;
    MensagensDeTeste caixas;
    StatusDeTeste status;
    Banco b;
    std::map<std::string, std::map<QString, std::int64_t>> codigos;
};

// The dialog with its texts typed and boxes checked, and the form's MostrarNumero recorded:
// each call notes the code of the list row the form would show.
struct Dialogo {
    Dialogo(BancoDeBusca& banco, int modulo) : bb(banco) {
        contexto().modulos.ModuloAtual = static_cast<std::int16_t>(modulo);
        db::Recordset* lista = modulo == 0 ? &bb.b.ListaObras : &bb.b.ListaSecoes;
        const char* chave = modulo == 0 ? "CodigoObra" : "CodigoSecao";
        d = std::make_unique<Procurar>(bb.b, [this, lista, chave] {
            mostrados.push_back(lista->Fields(chave).AsLong());
            posicoes.push_back(contexto().modulos.RegistroAtual);
        });
        d->show();
    }
    void Buscar(const QString& texto, std::array<bool, 4> campos) {
        for (int i = 0; i < 4; ++i) d->ChecaCampo(i)->setChecked(campos[static_cast<std::size_t>(i)]);
        d->TextoBusca()->setText(texto);
        d->Comando(0)->click();
    }
    void Mover(int i) { d->BotaoMovimento(i)->click(); }
    QList<bool> Habilitados() const {
        QList<bool> r;
        for (int i = 0; i < 4; ++i) r << d->BotaoMovimento(i)->isEnabled();
        return r;
    }
    bool NavegacaoVisivel() const { return !d->BotaoMovimento(0)->isHidden(); }
    QString Numeracao() const { return d->Numeracao()->text(); }

    BancoDeBusca& bb;
    std::unique_ptr<Procurar> d;
    std::vector<std::int64_t> mostrados;
    std::vector<std::int32_t> posicoes;
};

constexpr std::array<bool, 4> kCliente{true, false, false, false};
constexpr std::array<bool, 4> kTodos{true, true, true, true};

}  // namespace

class TesteProcura : public QObject {
    Q_OBJECT
private slots:
    void textosDoDialogoPorModulo();
    void nomeAcentuadoEmQualquerCaixa_data();
    void nomeAcentuadoEmQualquerCaixa();
    void nomeComAspas();
    void duasCaixasUmHitSo();
    void umHitSoTodosBotoesDesligados();
    void passosNasDuasPontas();
    void obrasSemClienteAchadasPelosOutrosNomes();
    void novaBuscaSubstituiOsHits();
    void buscaRecusadaSemTextoOuSemCampo();
    void semHitAvisaEEscondeNavegacao();
    void falhaDoBancoDeixaOsHitsAnteriores();
    void camposDentroDoGrupo();
};

void TesteProcura::textosDoDialogoPorModulo() {
    BancoDeBusca bb;
    for (int modulo : {0, 1}) {
        Dialogo t(bb, modulo);
        QCOMPARE(t.d->windowTitle(), LerIdioma("Labels", "150"));
        QCOMPARE(t.d->ChecaCampo(0)->text(), LerIdioma("Labels", "156"));
        QCOMPARE(t.d->ChecaCampo(3)->text(), LerIdioma("Labels", modulo == 0 ? "164" : "162"));
        QCOMPARE(t.d->Comando(0)->text(), LerIdioma("Forms", "135"));
        QVERIFY(!t.d->ChecaCampo(3)->text().isEmpty());
        QVERIFY(!t.NavegacaoVisivel());
        QVERIFY(t.d->findChild<QWidget*>(QStringLiteral("GroupBox1"))->isHidden());  // no empty box
        // The four buttons share the width of the search text's group, right under it.
        QWidget* pasta = t.d->TextoBusca()->parentWidget();
        const QRect g0 = t.d->BotaoMovimento(0)->geometry(), g3 = t.d->BotaoMovimento(3)->geometry();
        QCOMPARE(g0.top(), pasta->geometry().bottom() + 1);
        QCOMPARE(g0.left(), pasta->geometry().left());
        QVERIFY(qAbs(g3.right() - pasta->geometry().right()) <= 3);
        // Esc does nothing; the close button closes.
        QTest::keyClick(t.d.get(), Qt::Key_Escape);
        QVERIFY(t.d->isVisible());
        t.d->Comando(1)->click();
        QVERIFY(!t.d->isVisible());
    }
}

void TesteProcura::nomeAcentuadoEmQualquerCaixa_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QStringList>("clientes");
    // Accents and case fold on both sides: "água" is in "Aguardente" as much as in "ÁGUA".
    const QStringList agua{"Água Limpa Ltda", "ÁGUA DOCE", "Aguardente SA"};
    QTest::newRow("sem acento, minúsculas") << "agua" << agua;
    QTest::newRow("acento, maiúsculas") << "ÁGUA" << agua;
    QTest::newRow("acento trocado") << "àgua" << agua;
    QTest::newRow("meio do nome, cedilha") << "CONCEICAO" << QStringList{"José da Conceição"};
    QTest::newRow("espaços em volta") << "  conceição  " << QStringList{"José da Conceição"};
}

void TesteProcura::nomeAcentuadoEmQualquerCaixa() {
    QFETCH(QString, texto);
    QFETCH(QStringList, clientes);
    BancoDeBusca bb;
    std::set<std::int64_t> esperados;
    for (const char* c : {"Água Limpa Ltda", "José da Conceição", "ÁGUA DOCE", "Aguardente SA", "Outro"}) {
        const std::int64_t s = bb.Secao(QString::fromUtf8(c), "Projeto", "Autor", "Peça");
        if (clientes.contains(QString::fromUtf8(c))) esperados.insert(s);
    }
    bb.ReabrirListas();
    Dialogo t(bb, 1);
    t.Buscar(texto, kCliente);
    const std::vector<std::int64_t> hits = bb.Hits();
    QCOMPARE(std::set<std::int64_t>(hits.begin(), hits.end()), esperados);
    QCOMPARE(t.d->Busca().Total(), long(esperados.size()));
    QCOMPARE(t.Numeracao(), QStringLiteral("1/%1").arg(esperados.size()));
    QCOMPARE(t.mostrados, std::vector<std::int64_t>{hits.front()});
    QVERIFY(bb.caixas.mostradas.empty());
}

void TesteProcura::nomeComAspas() {
    BancoDeBusca bb;
    const auto a = bb.Secao("Padaria D'Ávila", "P", "A", "Viga V1");
    const auto b = bb.Secao("O'Brien", "P", "A", "Viga V2");
    bb.Secao("Davila", "P", "A", "Viga V3");
    const auto c = bb.Secao("X", "P", "A", "Pilar 'P1'");
    bb.ReabrirListas();
    Dialogo t(bb, 1);
    t.Buscar("d'avila", kCliente);
    QCOMPARE(bb.Hits(), std::vector<std::int64_t>{a});
    t.Buscar("'", kTodos);
    QCOMPARE(bb.Hits(), (std::vector<std::int64_t>{a, b, c}));
    // A quote that would close the pattern in a statement built from text changes nothing.
    t.Buscar("x' OR '1'='1", kTodos);
    QCOMPARE(bb.Hits(), std::vector<std::int64_t>{});
    QVERIFY(bb.b.BancoDados.TableExists("Direto"));
}

void TesteProcura::duasCaixasUmHitSo() {
    BancoDeBusca bb;
    const auto a = bb.Secao("Silva Engenharia", "Edifício Silva", "Ana Silva", "Viga");
    const auto b = bb.Secao("Souza", "Casa", "Silvana", "Pilar");
    bb.Secao("Souza", "Casa", "Pedro", "Laje");
    bb.ReabrirListas();
    Dialogo t(bb, 1);
    t.Buscar("silva", kTodos);
    QCOMPARE(bb.Hits(), (std::vector<std::int64_t>{a, b}));
    QCOMPARE(t.Numeracao(), QStringLiteral("1/2"));
}

void TesteProcura::umHitSoTodosBotoesDesligados() {
    BancoDeBusca bb;
    bb.Secao("Alfa", "P", "A", "V");
    const auto s = bb.Secao("Beta", "P", "A", "V");
    bb.ReabrirListas();
    Dialogo t(bb, 1);
    t.Buscar("beta", kCliente);
    QVERIFY(t.NavegacaoVisivel());
    QCOMPARE(t.Habilitados(), (QList<bool>{false, false, false, false}));
    QCOMPARE(t.Numeracao(), QStringLiteral("1/1"));
    QCOMPARE(t.mostrados, std::vector<std::int64_t>{s});
    QCOMPARE(t.posicoes, std::vector<std::int32_t>{2});  // Beta comes second in the ordered list
}

void TesteProcura::passosNasDuasPontas() {
    BancoDeBusca bb;
    // Inserted out of the list's order: the hits come in the table's order, the list
    // position of each hit follows the names.
    const auto c = bb.Secao("Casa Verde", "P", "A", "V");
    bb.Secao("Outro", "P", "A", "V");
    const auto a = bb.Secao("Casa Azul", "P", "A", "V");
    const auto b = bb.Secao("Casa Branca", "P", "A", "V");
    bb.ReabrirListas();
    Dialogo t(bb, 1);
    t.Buscar("casa", kCliente);
    QCOMPARE(bb.Hits(), (std::vector<std::int64_t>{c, a, b}));
    QCOMPARE(t.Habilitados(), (QList<bool>{false, false, true, true}));

    t.Mover(2);
    QCOMPARE(t.Numeracao(), QStringLiteral("2/3"));
    QCOMPARE(bb.status.paineis[1], QStringLiteral("Registro 2/3"));
    QCOMPARE(t.Habilitados(), (QList<bool>{true, true, true, true}));
    QCOMPARE(t.mostrados.back(), a);
    QCOMPARE(t.posicoes.back(), 1);  // Casa Azul is first in the list
    t.Mover(3);
    QCOMPARE(t.Numeracao(), QStringLiteral("3/3"));
    QCOMPARE(t.Habilitados(), (QList<bool>{true, true, false, false}));
    QCOMPARE(t.mostrados.back(), b);
    QCOMPARE(t.posicoes.back(), 2);
    t.Mover(0);
    QCOMPARE(t.Numeracao(), QStringLiteral("1/3"));
    QCOMPARE(t.mostrados.back(), c);
    QCOMPARE(t.posicoes.back(), 3);  // Casa Verde
    QCOMPARE(contexto().modulos.RegistroAtual, 3);

    // At the ends the buttons that lead out are off; the moves themselves stop there too.
    std::int32_t registro = 0;
    BuscaRegistros busca(bb.b, 1, registro);
    QCOMPARE(busca.Localizar("casa", kCliente), 3L);
    QVERIFY(busca.Mover(1));
    QCOMPARE(busca.Posicao(), 1L);
    QCOMPARE(bb.b.ListaSecoes["CodigoSecao"].AsLong(), c);
    QVERIFY(busca.Mover(3));
    QVERIFY(busca.Mover(2));
    QCOMPARE(busca.Posicao(), 3L);
    QCOMPARE(bb.b.ListaSecoes["CodigoSecao"].AsLong(), b);
    QCOMPARE(registro, 2);
    QCOMPARE(busca.TextoContador(), QStringLiteral("3/3"));
}

void TesteProcura::obrasSemClienteAchadasPelosOutrosNomes() {
    BancoDeBusca bb;
    const auto semCliente = bb.Obra("", "Ponte Norte", "Márcia", "Rua Norte, 10");
    const auto comCliente = bb.Obra("Norte Construções", "Galpão", "Rui", "Av. Sul");
    bb.Obra("Leste", "Galpão", "Rui", "Av. Sul");
    bb.Secao("Norte", "Norte", "Norte", "Norte");  // sections are not searched in the beam module
    bb.ReabrirListas();
    Dialogo t(bb, 0);
    t.Buscar("norte", kCliente);
    QCOMPARE(bb.Hits(), std::vector<std::int64_t>{comCliente});
    t.Buscar("NORTE", kTodos);
    QCOMPARE(bb.Hits(), (std::vector<std::int64_t>{semCliente, comCliente}));
    QCOMPARE(t.mostrados.back(), semCliente);
    QCOMPARE(t.posicoes.back(), 1);  // no client sorts first
    t.Buscar("rua norte", {false, false, false, true});
    QCOMPARE(bb.Hits(), std::vector<std::int64_t>{semCliente});
}

void TesteProcura::novaBuscaSubstituiOsHits() {
    BancoDeBusca bb;
    const auto a1 = bb.Secao("Alfa 1", "P", "A", "V");
    const auto a2 = bb.Secao("Alfa 2", "P", "A", "V");
    const auto b1 = bb.Secao("Beta 1", "P", "A", "V");
    const auto b2 = bb.Secao("Beta 2", "P", "A", "V");
    bb.ReabrirListas();
    Dialogo t(bb, 1);
    t.Buscar("alfa", kCliente);
    t.Mover(3);
    QCOMPARE(t.mostrados.back(), a2);
    t.Buscar("beta", kCliente);
    QCOMPARE(bb.CodigosEmProcura(), (std::set<std::int64_t>{b1, b2}));
    QCOMPARE(t.Numeracao(), QStringLiteral("1/2"));
    QCOMPARE(t.mostrados.back(), b1);
    QCOMPARE(t.Habilitados(), (QList<bool>{false, false, true, true}));
    t.Mover(2);
    QCOMPARE(t.mostrados.back(), b2);
    Q_UNUSED(a1);
}

void TesteProcura::buscaRecusadaSemTextoOuSemCampo() {
    BancoDeBusca bb;
    const auto s = bb.Secao("Alfa", "P", "A", "V");
    bb.ReabrirListas();
    Dialogo t(bb, 1);
    t.Buscar("alfa", kCliente);
    for (auto [texto, campos] : std::vector<std::pair<QString, std::array<bool, 4>>>{
             {"   ", kTodos}, {"", kTodos}, {"alfa", {false, false, false, false}}}) {
        bb.caixas.mostradas.clear();
        t.Buscar(texto, campos);
        QCOMPARE(bb.caixas.mostradas.size(), size_t(1));
        QCOMPARE(bb.caixas.mostradas[0].texto, LerIdioma("Labels", "166"));
        QCOMPARE(bb.caixas.mostradas[0].titulo, LerIdioma("Labels", "168"));
        QVERIFY(bb.caixas.mostradas[0].icone == Icone::Exclamacao);  // a refusal warns
        QCOMPARE(bb.CodigosEmProcura(), std::set<std::int64_t>{s});  // no search ran
        QCOMPARE(t.Numeracao(), QStringLiteral("1/1"));
    }
}

void TesteProcura::semHitAvisaEEscondeNavegacao() {
    BancoDeBusca bb;
    bb.Secao("Alfa", "P", "A", "V");
    bb.Secao("Beta", "P", "A", "V");
    bb.ReabrirListas();
    Dialogo t(bb, 1);
    t.Buscar("a", kCliente);
    QVERIFY(t.NavegacaoVisivel());
    QVERIFY(!t.d->findChild<QWidget*>(QStringLiteral("GroupBox1"))->isHidden());  // the counter with the buttons
    t.Buscar("gama", kTodos);
    QVERIFY(!t.NavegacaoVisivel());
    QCOMPARE(t.Numeracao(), QStringLiteral("0/0"));
    QCOMPARE(bb.caixas.mostradas.size(), size_t(1));
    QCOMPARE(bb.caixas.mostradas[0].texto, AplicarQuebras(LerIdioma("Messages", "164")));
    QCOMPARE(bb.caixas.mostradas[0].titulo, LerIdioma("Messages", "166"));
    QVERIFY(bb.CodigosEmProcura().empty());
    QCOMPARE(t.mostrados.size(), size_t(1));  // only the first search showed a design
}

void TesteProcura::falhaDoBancoDeixaOsHitsAnteriores() {
    BancoDeBusca bb;
    const auto a = bb.Secao("Alfa", "P", "Ana", "V");
    bb.Secao("Beta", "P", "Bia", "V");
    bb.ReabrirListas();
    Dialogo t(bb, 1);
    t.Buscar("alfa", kCliente);
    QCOMPARE(bb.Hits(), std::vector<std::int64_t>{a});
    // The author table goes away under the program's feet: the search of authors fails
    // after Procura was emptied and refilled inside the transaction.
    bb.b.TabAutor.Close();
    bb.b.BancoDados.Execute("ALTER TABLE Autor RENAME TO AutorVelho");
    QDir().mkpath(ambiente().PastaApp + QStringLiteral("Dados"));
    t.Buscar("b", kTodos);
    QCOMPARE(bb.CodigosEmProcura(), std::set<std::int64_t>{a});
    QCOMPARE(bb.Hits(), std::vector<std::int64_t>{a});
    QCOMPARE(t.Numeracao(), QStringLiteral("0/0"));
    QVERIFY(!t.NavegacaoVisivel());
    QCOMPARE(bb.caixas.mostradas.size(), size_t(1));  // the error box, not "no hit"
    QVERIFY(bb.caixas.mostradas[0].texto != AplicarQuebras(LerIdioma("Messages", "164")));
    QVERIFY(QFile::exists(Caminho(Pasta::Dados, QStringLiteral("Erros.txt"))));
}

void TesteProcura::camposDentroDoGrupo() {
    // The four field boxes stand inside their group's contents, below its title and frame
    // line, with the platform's look and with each skin of the kit at its normal font size
    // (frames included).
    BancoDeBusca bb;
    Dialogo dlg(bb, 1);
    auto* grupo = dlg.d->findChild<QGroupBox*>(QStringLiteral("Pesta"));
    QVERIFY(grupo);
    const QString estilos = qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + QStringLiteral("/resources/Estilos/");
    const QStringList mascaras = {QString(), QStringLiteral("Aco"), QStringLiteral("Concreto"), QStringLiteral("Prancheta")};
    for (const QString& m : mascaras) {
        Mascara mascara;
        mascara.DefinirOpcoes(AplicarMetricas | AplicarMolduras | AplicarCores);
        QVERIFY(mascara.Carregar(m.isEmpty() ? QString() : estilos + m, m.isEmpty() ? QString() : QStringLiteral("Esquema1-Fonte1")));
        mascara.Aplicar(dlg.d.get());
        QApplication::processEvents();
        const QRect dentro = grupo->contentsRect();
        for (int i = 0; i < 4; ++i) {
            const QRect caixa = dlg.d->ChecaCampo(i)->geometry();
            QVERIFY2(dentro.contains(caixa), qPrintable(QStringLiteral("%1 box %2: (%3,%4 %5x%6) outside (%7,%8 %9x%10)")
                                                            .arg(m).arg(i).arg(caixa.x()).arg(caixa.y()).arg(caixa.width())
                                                            .arg(caixa.height()).arg(dentro.x()).arg(dentro.y())
                                                            .arg(dentro.width()).arg(dentro.height())));
        }
        // The two of a row side by side, never over each other.
        QVERIFY(!dlg.d->ChecaCampo(0)->geometry().intersects(dlg.d->ChecaCampo(2)->geometry()));
        QVERIFY(!dlg.d->ChecaCampo(0)->geometry().intersects(dlg.d->ChecaCampo(1)->geometry()));
    }
}

QTEST_MAIN(TesteProcura)
#include "procura_test.moc"
