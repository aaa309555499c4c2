// The program's own database and CAD engine behind start-up and the main window: the file
// checked and opened, the thirteen shared recordsets, their closing at exit, and the engine
// defaults and event procedures.
#include "apoio.h"

#include "foundation/banco/banco.h"
#include "foundation/desenho/desenho.h"
#include "foundation/idioma.h"
#include "platform/cad/cad.h"
#include "platform/cad/motor.h"

#include <QFile>
#include <QLabel>
#include <QTest>

#include <sqlite3.h>

using namespace teste;

namespace {
QString ArquivoBanco(const AmbienteDeTeste& amb) { return amb.pasta() + QStringLiteral("Dados/Vedad.mdb"); }

// A main window over the program's own database and CAD engine, its database opened as
// start-up opens it.
struct PrincipalReal {
    std::unique_ptr<BancoPrograma> banco = BancoDoPrograma();
    std::unique_ptr<CadPrograma> cad = CadDoPrograma();
    std::unique_ptr<Principal> janela;
    bool carregada = false;
    PrincipalReal() {
        QString erro;
        if (!banco->Verificar() || !banco->Abrir(&erro)) return;
        janela = std::make_unique<Principal>(ModulosDeTeste(), *banco, *cad);
        carregada = janela->Carregar();
    }
};

std::vector<std::int64_t> Codigos(db::Recordset rs, const char* campo) {
    std::vector<std::int64_t> r;
    if (rs.Bof() && rs.Eof()) return r;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) r.push_back(rs.Fields(campo).AsLong());
    return r;
}
}  // namespace

class TesteCompartilhados : public QObject {
    Q_OBJECT
private slots:
    void bancoNovoAbreOsTrezeEFechaAoSair();
    void listaDeObras();
    void bancoDanificado();
    void paginaDanificadaEncontradaDuranteAEspera();
    void padroesEEventosDoCad();
};

void TesteCompartilhados::bancoNovoAbreOsTrezeEFechaAoSair() {
    AmbienteDeTeste amb;
    // A first start without a database: the blank one is offered, made, and opened.
    amb.mensagens.respostas = {Resposta::Sim, Resposta::Sim};
    PrincipalReal p;
    QVERIFY(p.carregada);
    QVERIFY(QFile::exists(ArquivoBanco(amb)));
    Banco& b = banco();
    QCOMPARE(b.BancoDados.GetRecordsets().Count(), 13);
    std::vector<double> bitolas;
    for (b.TabFerragem.MoveFirst(); !b.TabFerragem.Eof(); b.TabFerragem.MoveNext())
        bitolas.push_back(b.TabFerragem.Fields("Bitola").AsDouble());
    QCOMPARE(bitolas.size(), size_t(12));
    QVERIFY(std::is_sorted(bitolas.begin(), bitolas.end()));
    QVERIFY(std::adjacent_find(bitolas.begin(), bitolas.end()) == bitolas.end());
    // The two defaults recordsets stand on their one row.
    for (db::Recordset* rs : {&b.TabPadraoViga, &b.TabPadraoDireto}) {
        QVERIFY(!rs->Bof() && !rs->Eof());
        QCOMPARE(rs->AbsolutePosition(), 0L);
        QCOMPARE(rs->RecordCount(), 1L);
    }
    QVERIFY(b.ListaObras.Bof() && b.ListaObras.Eof());  // no work yet: open, no current row
    QVERIFY(p.janela->close());
    QVERIFY(!b.BancoDados.IsOpen());
    QVERIFY(!b.TabFerragem.IsOpen());
    QVERIFY(!b.ListaSecoes.IsOpen());
}

void TesteCompartilhados::listaDeObras() {
    AmbienteDeTeste amb;
    QVERIFY(CriarBancoDados(ArquivoBanco(amb)));
    {
        db::Database d = db::DBEngine::OpenDatabase(ArquivoBanco(amb).toStdString());
        for (const char* tabela : {"Cliente", "Projeto", "Autor", "Campo"})
            d.Execute(std::string("INSERT INTO ") + tabela + " (Nome, Marca) VALUES (?, 0)", {"Ágata"});
        auto obra = [&](std::int64_t cliente, int ano, int mes) {
            d.Execute("INSERT INTO Obra (CodigoCliente, CodigoProjeto, CodigoAutor, CodigoCampo, DataCalculo, Marca) "
                      "VALUES (?, 1, 1, 1, ?, 0)",
                      {cliente, db::Value::Date(ano, mes, 1)});
        };
        obra(1, 2021, 5);   // work 1
        obra(1, 2019, 2);   // work 2: same four names, older
        obra(77, 2022, 1);  // work 3: its client code names no client row
        d.Close();
    }
    PrincipalReal p;
    QVERIFY(p.carregada);
    // Every work once; the one without a client first (its name empty), then by date.
    QCOMPARE(Codigos(banco().ListaObras, "CodigoObra"), (std::vector<std::int64_t>{3, 2, 1}));
    QCOMPARE(banco().ListaObras.RecordCount(), 3L);
    p.janela->close();
}

void TesteCompartilhados::bancoDanificado() {
    AmbienteDeTeste amb;
    QFile f(ArquivoBanco(amb));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    PecasPrograma pecas = PecasDoPrograma(ModulosDeTeste());
    pecas.instancia = std::make_unique<InstanciaDeTeste>();
    pecas.espera = [](double) {};
    Programa programa(std::move(pecas));
    QVERIFY(programa.Iniciar() > 0);  // ends with a status, not at once and not waiting
    QVERIFY(!programa.JanelaPrincipal());
    QCOMPARE(amb.mensagens.mostradas.size(), size_t(1));
    QCOMPARE(amb.mensagens.mostradas[0].titulo, QStringLiteral("Arquivo corrompido ou com defeitos"));
    // The file that is not a database is left as it was.
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray(4096, 'x'));
}

// A page of the designs overwritten: the file's structure reads fine, so start-up goes on while
// every page is checked beside its pause; the check finds the page, and before the main window
// loads the file is closed, repaired once (its message shown) and opened again.
void TesteCompartilhados::paginaDanificadaEncontradaDuranteAEspera() {
    AmbienteDeTeste amb;
    const QString arquivo = ArquivoBanco(amb);
    QVERIFY(CriarBancoDados(arquivo));
    {
        db::Database d = db::DBEngine::OpenDatabase(arquivo.toStdString());
        db::Transaction t(d);
        for (int i = 1; i <= 3000; ++i)
            d.Execute("INSERT INTO Direto (CodigoCliente, DataCalculo, Momento) VALUES (1, '2024-01-01', ?)", {i * 0.5});
        t.Commit();
        d.Close();
    }
    int pagina = 0;
    {
        sqlite3* raw = nullptr;
        sqlite3_open_v2(arquivo.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(raw, "SELECT pageno FROM dbstat WHERE name = 'Direto' AND pagetype = 'leaf' ORDER BY pageno",
                           -1, &s, nullptr);
        std::vector<int> folhas;
        while (sqlite3_step(s) == SQLITE_ROW) folhas.push_back(sqlite3_column_int(s, 0));
        sqlite3_finalize(s);
        sqlite3_close(raw);
        QVERIFY(folhas.size() > 10);
        pagina = folhas[folhas.size() / 2];
    }
    {
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.seek(static_cast<qint64>(pagina - 1) * 4096));
        f.write(QByteArray(4096, '\x5A'));
    }
    amb.mensagens.mostradas.clear();
    PecasPrograma pecas = PecasDoPrograma(ModulosDeTeste());
    pecas.instancia = std::make_unique<InstanciaDeTeste>();
    pecas.espera = [](double) {};
    Programa programa(std::move(pecas));
    QCOMPARE(programa.Iniciar(), -1);
    QCOMPARE(amb.mensagens.mostradas.size(), size_t(1));
    QCOMPARE(amb.mensagens.mostradas[0].titulo, LerIdioma(QStringLiteral("Messages"), QStringLiteral("902")));
    const long mantidas = banco().ListaSecoes.RecordCount();
    QVERIFY2(mantidas > 2900 && mantidas < 3000, qPrintable(QString::number(mantidas)));
    {
        db::Database d = db::DBEngine::OpenDatabase(arquivo.toStdString());
        QCOMPARE(d.OpenRecordset("PRAGMA integrity_check", db::dbOpenSnapshot).Fields(0).AsText(), std::string("ok"));
        d.Close();
    }
    QVERIFY(programa.JanelaPrincipal()->close());
}

void TesteCompartilhados::padroesEEventosDoCad() {
    AmbienteDeTeste amb;
    QVERIFY(CriarBancoDados(ArquivoBanco(amb)));
    cad::Motor& m = cad::Motor::instancia();
    m.reiniciar();
    PrincipalReal p;
    QVERIFY(p.carregada);
    auto rgb = [](int r, int g, int b) { return std::uint32_t(r + g * 256 + b * 65536); };
    QCOMPARE(m.coresDefinidas.at(0), rgb(0, 0, 0));
    QCOMPARE(m.coresDefinidas.at(261), rgb(255, 0, 0));
    QCOMPARE(m.coresDefinidas.at(263), rgb(0, 255, 255));
    QCOMPARE(QString::fromStdString(m.fontePadrao), ArquivoFonteCad());
    QVERIFY(m.aoMoverMouse && m.aoPressionarMouse && m.aoPressionarTecla && m.aoMudarVista);
    // The interface texts were set during the load.
    QCOMPARE(QString::fromStdString(CadGetString(3)), QStringLiteral("Desenho"));
    // The mouse-move procedure reaches the main window's panes 2 and 0 (with the hint of a
    // module whose drawing has clickable bars).
    DesenhoModulo folhas;
    folhas.barraClicavel = [](const EstadoDesenho&) { return true; };
    const int numero = RegistrarDesenhoModulo(folhas);
    m.aoMoverMouse(0, 0, 0, 0, 0, 12.5, 3, 0);
    RemoverDesenhoModulo(numero);
    QVERIFY(p.janela->Painel(2)->text().startsWith(QStringLiteral("X = ")));
    QVERIFY(p.janela->Painel(2)->text().contains(QStringLiteral("Y = ")));
    QCOMPARE(p.janela->Painel(0)->text(), LerIdioma("Messages", "148"));
    QCOMPARE(m.aoPressionarTecla(0, 0, 0, 0, 0), 112);
    p.janela->close();
}

QTEST_MAIN(TesteCompartilhados)
#include "compartilhados_test.moc"
