// Measurements of the database file (not timed tests): the start-up's verification and opening
// with a recordset on each table, and a thousand section designs saved the way a user saves them.
#include "foundation/banco/banco.h"
#include "foundation/banco/esquema.h"
#include "foundation/banco/nomes.h"
#include "foundation/mensagens.h"
#include "platform/db/db.h"
#include "temp_folder.h"

#include <benchmark/benchmark.h>

#include <QString>

namespace {

using namespace trelvanto;

// Verify the file as the start-up does, open it and a table-type recordset on each table.
void BM_VerificarEAbrirOnzeTabelas(benchmark::State& state) {
    testing::TempFolder dir;
    MensagensDeTeste caixas;
    DefinirMensagens(&caixas);
    const QString arquivo = QString::fromStdString(dir / "Vedad.mdb");
    CriarBancoDados(arquivo);
    for (auto _ : state) {
        if (VerificarBancoDados(arquivo) != 0) state.SkipWithError("verification failed");
        db::Database d = db::DBEngine::OpenDatabase(arquivo.toStdString());
        std::vector<db::Recordset> abertos;
        for (const TabelaDoBanco& t : TabelasDoBanco()) abertos.push_back(d.OpenRecordset(t.nome));
        benchmark::DoNotOptimize(abertos.back().RecordCount());
        d.Close();
    }
    DefinirMensagens(nullptr);
}
BENCHMARK(BM_VerificarEAbrirOnzeTabelas)->Unit(benchmark::kMillisecond);

// 1000 section designs, each saved in its own transaction with its four header names (as the
// section form saves), then the ordered list re-opened and read from first to last.
void BM_MilSecoesGravadasERelidas(benchmark::State& state) {
    MensagensDeTeste caixas;
    DefinirMensagens(&caixas);
    for (auto _ : state) {
        state.PauseTiming();
        testing::TempFolder dir;
        const QString arquivo = QString::fromStdString(dir / "Vedad.mdb");
        CriarBancoDados(arquivo);
        Banco b;
        b.BancoDados = db::DBEngine::OpenDatabase(arquivo.toStdString());
        AbrirRecordsetsCompartilhados(b);
        state.ResumeTiming();

        for (int i = 0; i < 1000; ++i) {
            db::Transaction t(b.BancoDados);
            const auto cliente = ObterCodigoDoNome(b, "Cliente", QString("Cliente %1").arg(i % 37)).codigo;
            const auto projeto = ObterCodigoDoNome(b, "Projeto", QString("Projeto %1").arg(i % 53)).codigo;
            const auto autor = ObterCodigoDoNome(b, "Autor", QString("Autor %1").arg(i % 5)).codigo;
            const auto peca = ObterCodigoDoNome(b, "Campo", QString("Peça %1").arg(i)).codigo;
            db::Recordset& d = b.TabDireto;
            d.AddNew();
            d["CodigoCliente"] = cliente;
            d["CodigoProjeto"] = projeto;
            d["CodigoAutor"] = autor;
            d["CodigoCampo"] = peca;
            d["TipoPeca"] = i % 2;
            d["DataCalculo"] = db::Value::Date(2024, 1 + i % 12, 1 + i % 28);
            d["TipoSecao"] = i % 12;
            for (const char* c : {"b1", "b2", "b3", "h1", "h2", "h3"}) d[c] = 10.0 + i % 30;
            d["Fck"] = 25;
            d["Fyk"] = 500;
            d["Ferro1"] = 10;
            d["Ferro2"] = 12.5;
            d["Estribo"] = 5;
            d["Porta"] = 6.3;
            d["GamaE"] = 1.4;
            d["GamaC"] = 1.4;
            d["GamaS"] = 1.15;
            d["ModuloEc"] = 25000;
            d["ModuloEs"] = 210000;
            d["Cobrimento"] = 3;
            d["Momento"] = 60.0 + i;
            d["Arranjo"] = 2;
            d["NCamadas"] = 4;
            d["NFerros"] = 2;
            d["NPrimeira"] = 4;
            d["NUltima"] = 4;
            d["TotBarras"] = 12;
            d.Update();
            t.Commit();
        }
        b.ListaSecoes.Close();
        b.ListaSecoes = b.BancoDados.OpenRecordset(SqlListaSecoes, db::dbOpenSnapshot);
        double soma = 0;
        long lidas = 0;
        for (; !b.ListaSecoes.Eof(); b.ListaSecoes.MoveNext(), ++lidas)
            soma += b.ListaSecoes["Momento"].AsDouble() + b.ListaSecoes["Cliente.Nome"].AsText().size();
        benchmark::DoNotOptimize(soma);
        if (lidas != 1000) state.SkipWithError("not every design was read back");

        state.PauseTiming();
        FecharBanco(b);
        state.ResumeTiming();
    }
    DefinirMensagens(nullptr);
}
BENCHMARK(BM_MilSecoesGravadasERelidas)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
