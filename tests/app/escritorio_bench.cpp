// The whole program, as built, over a database filled like an engineering office's after years
// of use (tests/tools/db-escritorio): start-up to the main window (without the one-second
// pause), the first opening of the section and beam modules, a step to the next record in each,
// a search, the exit, and the start-up's repair of the same file with pages overwritten. These
// are measurements, not timed tests. The test command runs them once over a small office; the
// sizes of a large one are given as works, beams and section designs:
//
//   app_escritorio_bench --escritorio=10000,50000,100000 --benchmark_repetitions=5
//
// --danificadas=N overwrites N pages of each of Viga and Direto for the repair (3 by default).
//
// A message box shown by a step, or a repair that loses a row that could be read, fails the
// benchmark: either would make its figure meaningless.
#include "escritorio.h"

#include "beam/tramo.h"
#include "foundation/ambiente.h"
#include "foundation/banco/banco.h"
#include "foundation/configuracao.h"
#include "foundation/desenho/desenho.h"
#include "foundation/mensagens.h"
#include "foundation/movimento.h"
#include "platform/db/db.h"
#include "section/direto.h"
#include "shell/comandos.h"
#include "shell/entrada.h"
#include "shell/estado.h"
#include "shell/principal.h"
#include "shell/procura_dialogo.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

using namespace trelvanto;

escritorio::Tamanho g_tamanho{1000, 5000, 10000};
int g_danificadas = 3;
constexpr std::uint32_t kSemente = 31;

// The office's file, made once per run, and a copy of it with pages overwritten.
struct Arquivos {
    QTemporaryDir dir;
    std::string base, danificado;
    std::map<std::string, std::vector<std::int64_t>> legiveis;  // of the damaged file
};

Arquivos& Escritorio() {
    static Arquivos a = [] {
        Arquivos r;
        r.base = (r.dir.path() + QStringLiteral("/escritorio.mdb")).toStdString();
        escritorio::Gerar(r.base, g_tamanho, kSemente);
        r.danificado = (r.dir.path() + QStringLiteral("/danificado.mdb")).toStdString();
        QFile::copy(QString::fromStdString(r.base), QString::fromStdString(r.danificado));
        escritorio::Danificar(r.danificado, kSemente, g_danificadas);
        r.legiveis = escritorio::LinhasLegiveis(r.danificado);
        return r;
    }();
    return a;
}

void CopiarPasta(const QString& de, const QString& para) {
    QDirIterator it(de, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString destino = para + f.mid(de.size());
        QDir().mkpath(QFileInfo(destino).path());
        QFile::copy(f, destino);
    }
}

// A program folder with the program's resources and a copy of the office's file, settings of
// its own (no tip of the day, no update check) and message boxes answered by a stand-in.
class ProgramaAberto {
public:
    // `comEspera`: the start-up's one-second pause as the program makes it; none otherwise.
    explicit ProgramaAberto(int n, bool comEspera = false) {
        pasta_ = dir_.path() + QStringLiteral("/app/");
        CopiarPasta(qEnvironmentVariable("TRELVANTO_SOURCE_DIR") + QStringLiteral("/resources"), pasta_);
        QDir().mkpath(pasta_ + QStringLiteral("Dados"));
        QFile::copy(QString::fromStdString(Escritorio().base), pasta_ + QStringLiteral("Dados/Vedad.mdb"));
        qputenv("TRELVANTO_APP_DIR", pasta_.toLocal8Bit());
        DefinirPasta();
        DefinirArquivoConfiguracao(dir_.path() + QStringLiteral("/Trelvanto.ini"));
        GravarConfiguracao(QStringLiteral("Usuario"), QStringLiteral("DicaSetada"), QStringLiteral("0"));
        GravarConfiguracao(QStringLiteral("Usuario"), QStringLiteral("Atualizacao"), QStringLiteral("False"));
        DefinirMensagens(&caixas);
        DefinirSom(&som_);
        contexto() = ContextoShell{};
        desenho() = EstadoDesenho{};
        PecasPrograma pecas = PecasDoPrograma(ModulosDoPrograma());
        pecas.instancia = std::make_unique<InstanciaDoPrograma>(
            QStringLiteral("TrelvantoEscritorio-%1-%2").arg(QCoreApplication::applicationPid()).arg(n));
        if (!comEspera) pecas.espera = [](double) {};
        pecas_ = std::move(pecas);
    }
    ~ProgramaAberto() {
        Sair();
        DefinirArquivoConfiguracao({});
        DefinirMensagens(nullptr);
        DefinirSom(nullptr);
    }
    bool Iniciar() {
        programa_ = std::make_unique<Programa>(std::move(pecas_));
        const bool ok = programa_->Iniciar() == -1;
        QApplication::processEvents();
        return ok;
    }
    void Comando(int id) {
        programa_->JanelaPrincipal()->AoExecutar(id);
        QApplication::processEvents();
    }
    void Sair() {
        if (!programa_) return;
        if (programa_->JanelaPrincipal()) Comando(cmd::Sair);
        programa_.reset();
    }
    JanelaModulo* Janela(trelvanto::Janela j) const { return programa_->JanelaPrincipal()->JanelaCarregada(j); }
    // A message box that nobody asked for: the step's figure would mean nothing.
    bool Calado(benchmark::State& state) const {
        if (caixas.mostradas.empty()) return true;
        state.SkipWithError(("caixa de mensagem: " + caixas.mostradas.front().texto.toStdString()).c_str());
        return false;
    }

    MensagensDeTeste caixas;

private:
    QTemporaryDir dir_;
    QString pasta_;
    SomDeTeste som_;
    PecasPrograma pecas_;
    std::unique_ptr<Programa> programa_;
};

int g_n = 0;

// A program started on a fresh copy of the office's file; none (and the benchmark skipped)
// when the start-up does not reach the main window.
std::unique_ptr<ProgramaAberto> Iniciado(benchmark::State& state) {
    auto p = std::make_unique<ProgramaAberto>(g_n++);
    if (p->Iniciar()) return p;
    state.SkipWithError("start-up did not reach the main window");
    return nullptr;
}

void BM_Inicio(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto p = std::make_unique<ProgramaAberto>(g_n++);
        state.ResumeTiming();
        const bool ok = p->Iniciar();
        state.PauseTiming();
        if (!ok) {
            state.SkipWithError("start-up did not reach the main window");
            break;
        }
        if (!p->Calado(state)) break;
        p.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Inicio)->Unit(benchmark::kMillisecond);

// Start-up as the program runs it, with its one-second pause, while which the database's pages
// are checked: the time it takes beyond the pause.
void BM_InicioAlemDaEspera(benchmark::State& state) {
    for (auto _ : state) {
        auto p = std::make_unique<ProgramaAberto>(g_n++, true);
        const auto t0 = std::chrono::steady_clock::now();
        const bool ok = p->Iniciar();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(std::max(0.0, s - 1.0));
        if (!ok) {
            state.SkipWithError("start-up did not reach the main window");
            break;
        }
        if (!p->Calado(state)) break;
    }
}
BENCHMARK(BM_InicioAlemDaEspera)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first opening of a module: the form laid out and painted on its remembered record.
void Abrir(benchmark::State& state, int comando, trelvanto::Janela janela) {
    for (auto _ : state) {
        state.PauseTiming();
        auto p = Iniciado(state);
        if (!p) break;
        state.ResumeTiming();
        p->Comando(comando);
        state.PauseTiming();
        if (!p->Janela(janela)) {
            state.SkipWithError("the module did not open");
            break;
        }
        if (!p->Calado(state)) break;
        p.reset();
        state.ResumeTiming();
    }
}
void BM_AbrirSecao(benchmark::State& state) { Abrir(state, cmd::ModuloSecao, trelvanto::Janela::Direto); }
void BM_AbrirViga(benchmark::State& state) { Abrir(state, cmd::ModuloViga, trelvanto::Janela::Tramo); }
BENCHMARK(BM_AbrirSecao)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirViga)->Unit(benchmark::kMillisecond);

// A click on "next record" and the record shown (the section designed and drawn again, the
// work's beam list filled), from the middle of the list.
void Passo(benchmark::State& state, int comando, trelvanto::Janela janela) {
    const auto p = Iniciado(state);
    if (!p) return;
    p->Comando(comando);
    QPushButton* proximo = nullptr;
    if (auto* d = dynamic_cast<Direto*>(p->Janela(janela)); d && d->Navegacao()) proximo = d->Navegacao()->Botao(2);
    if (auto* t = dynamic_cast<Tramo*>(p->Janela(janela))) proximo = t->Movimento[2];
    if (!proximo) {
        state.SkipWithError("no navigation button");
        return;
    }
    for (auto _ : state) {
        proximo->click();
        QApplication::processEvents();
    }
    p->Calado(state);
}
void BM_PassoSecao(benchmark::State& state) { Passo(state, cmd::ModuloSecao, trelvanto::Janela::Direto); }
void BM_PassoViga(benchmark::State& state) { Passo(state, cmd::ModuloViga, trelvanto::Janela::Tramo); }
BENCHMARK(BM_PassoSecao)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PassoViga)->Unit(benchmark::kMillisecond);

// The search dialog in the section module: the designs whose client or piece contains "silva",
// and the first hit shown in the form.
void BM_Procura(benchmark::State& state) {
    const auto p = Iniciado(state);
    if (!p) return;
    p->Comando(cmd::ModuloSecao);
    auto* form = dynamic_cast<FormularioRegistro*>(p->Janela(trelvanto::Janela::Direto));
    Procurar d(banco(), [form] { form->MostrarNumero(); });
    d.ChecaCampo(0)->setChecked(true);
    d.ChecaCampo(3)->setChecked(true);
    d.TextoBusca()->setText(QStringLiteral("silva"));
    for (auto _ : state) {
        d.Localizando();
        QApplication::processEvents();
    }
    p->Calado(state);
    state.counters["achados"] = static_cast<double>(d.Busca().Total());
}
BENCHMARK(BM_Procura)->Unit(benchmark::kMillisecond);

// The exit with the section module open: its form, the shared recordsets and the database
// closed, the program gone.
void BM_Sair(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto p = Iniciado(state);
        if (!p) break;
        p->Comando(cmd::ModuloSecao);
        if (!p->Calado(state)) break;
        state.ResumeTiming();
        p->Sair();
        state.PauseTiming();
        p.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Sair)->Unit(benchmark::kMillisecond);

// The start-up's verification of the damaged file: one repair, which must keep every row that
// could be read in it, each on its own.
void BM_Reparo(benchmark::State& state) {
    const Arquivos& a = Escritorio();
    MensagensDeTeste caixas;
    DefinirMensagens(&caixas);
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString arquivo = dir.path() + QStringLiteral("/Vedad.mdb");
        QFile::copy(QString::fromStdString(a.danificado), arquivo);
        state.ResumeTiming();
        const int r = VerificarBancoDados(arquivo);
        state.PauseTiming();
        std::string falha = r != 0 ? "the damaged file was not mended" : "";
        const auto mantidas = escritorio::LinhasLegiveis(arquivo.toStdString());
        for (const auto& [tabela, linhas] : a.legiveis)
            if (falha.empty() && mantidas.at(tabela) != linhas)
                falha = tabela + ": " + std::to_string(mantidas.at(tabela).size()) + " rows kept of " +
                        std::to_string(linhas.size()) + " readable";
        if (!falha.empty()) {
            state.SkipWithError(falha.c_str());
            break;
        }
        state.ResumeTiming();
    }
    DefinirMensagens(nullptr);
    long long danificadas = 0;
    for (const auto& [tabela, linhas] : a.legiveis) danificadas += static_cast<long long>(linhas.size());
    state.counters["linhas_mantidas"] = static_cast<double>(danificadas);
}
BENCHMARK(BM_Reparo)->Unit(benchmark::kMillisecond);

}  // namespace

// The application object must outlive every window and die before Qt's own statics, so the
// program keeps its own main instead of the library's.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // --escritorio=WORKS,BEAMS,SECTIONS before the benchmark library reads the rest.
    int resto = 1;
    for (int i = 1; i < argc; ++i) {
        constexpr const char* kDanos = "--danificadas=";
        if (std::strncmp(argv[i], kDanos, std::strlen(kDanos)) == 0) {
            g_danificadas = std::atoi(argv[i] + std::strlen(kDanos));
            if (g_danificadas < 1) {
                std::fprintf(stderr, "--danificadas=PAGINAS\n");
                return 2;
            }
            continue;
        }
        constexpr const char* kOpcao = "--escritorio=";
        if (std::strncmp(argv[i], kOpcao, std::strlen(kOpcao)) == 0) {
            if (!escritorio::LerTamanho(argv[i] + std::strlen(kOpcao), g_tamanho)) {
                std::fprintf(stderr, "--escritorio=OBRAS,VIGAS,SECOES\n");
                return 2;
            }
            continue;
        }
        argv[resto++] = argv[i];
    }
    argc = resto;
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::AddCustomContext("escritorio", std::to_string(g_tamanho.obras) + " obras, " +
                                                  std::to_string(g_tamanho.vigas) + " vigas, " +
                                                  std::to_string(g_tamanho.secoes) + " secoes");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
