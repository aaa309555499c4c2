// Opening the beam editor and one drag step of a point-load arrow (measurements, not tests).
#include "beam/tramo.h"
#include "foundation/banco/banco.h"
#include "foundation/banco/esquema.h"
#include "foundation/ambiente.h"
#include "foundation/imagens/ftpicture.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

namespace {

QApplication& App() {
    static int argc = 1;
    static char nome[] = "beam_tramo_bench";
    static char* argv[] = {nome, nullptr};
    static QApplication app(argc, argv);
    static bool pronto = false;
    if (!pronto) {
        trelvanto::DefinirPasta(qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + QStringLiteral("/resources"));
        pronto = true;
    }
    return app;
}

trelvanto::ServicosTramo Servicos() {
    trelvanto::ServicosTramo s;
    s.TwipsPorPixel = 15;
    return s;
}

void AbrirTramo(benchmark::State& estado) {
    App();
    for (auto _ : estado) {
        trelvanto::Tramo t(Servicos());
        t.AoCarregar();
        benchmark::DoNotOptimize(t.TabelaBitolas().size());
    }
}
BENCHMARK(AbrirTramo)->Unit(benchmark::kMillisecond);

void PassoDeArrasto(benchmark::State& estado) {
    App();
    trelvanto::Tramo t(Servicos());
    t.AoCarregar();
    t.TextoCompr->setText(QStringLiteral("450"));
    t.documento().DefinirComprimento(450);
    t.MudarElementos();
    t.Comando[2]->click();
    auto* seta = t.CargaPontual[0];
    emit seta->MouseDown(1, 0, 3, 10);
    float x = 3;
    int passo = 1;
    for (auto _ : estado) {
        x += passo;
        if (x > 40 || x < -40) passo = -passo;
        emit seta->MouseMove(1, 0, x, 10);
    }
}
BENCHMARK(PassoDeArrasto)->Unit(benchmark::kMicrosecond);

// One step of the works' navigation through 1000 works of 10 beams each: the list moves, the
// work's header and beam grid are shown, its remembered beam is read onto every page and its
// forces are computed.
void PassoEntreObras(benchmark::State& estado) {
    App();
    QTemporaryDir dir;
    trelvanto::Banco b;
    b.BancoDados = trelvanto::db::DBEngine::CreateDatabase((dir.path() + QStringLiteral("/t.mdb")).toStdString());
    trelvanto::CriarTabelas(b.BancoDados);
    trelvanto::GravarLinhasIniciais(b.BancoDados);
    {
        trelvanto::db::Transaction t(b.BancoDados);
        for (int k = 1; k <= 4; ++k) {
            const std::string n = "Nome " + std::to_string(k);
            for (const char* tab : {"Cliente", "Projeto", "Autor", "Campo"})
                b.BancoDados.Execute(std::string("INSERT INTO [") + tab + "] ([Nome]) VALUES (?)", {n});
        }
        for (int o = 1; o <= 1000; ++o) {
            b.BancoDados.Execute("INSERT INTO [Obra] ([CodigoCliente], [CodigoProjeto], [CodigoAutor], [CodigoCampo], "
                                 "[DataCalculo]) VALUES (?, ?, ?, ?, '2024-05-06')",
                                 {1 + o % 4, 1 + o % 3, 1, 1});
            for (int v = 1; v <= 10; ++v)
                b.BancoDados.Execute("INSERT INTO [Viga] ([CodigoObra], [NomeViga], [Quantidade], [Comprimento]) "
                                     "VALUES (?, ?, 1, 450)",
                                     {o, "V" + std::to_string(v)});
        }
        t.Commit();
    }
    trelvanto::ServicosTramo s = Servicos();
    s.Compartilhado = &b;
    s.Banco = [&b] { return b.BancoDados; };
    auto t = std::make_unique<trelvanto::Tramo>(s);
    t->AoCarregar();
    int botao = 2;
    for (auto _ : estado) {
        if (t->Movimento[2]->isEnabled() == false) botao = 1;
        if (t->Movimento[1]->isEnabled() == false) botao = 2;
        t->Movimento[botao]->click();
    }
    t.reset();
    b.ListaObras.Close();
    b.BancoDados.Close();
}
BENCHMARK(PassoEntreObras)->Unit(benchmark::kMillisecond);

}  // namespace
