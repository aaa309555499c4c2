#pragma once
// Start-up: the splash window `Entrada` and the sequence it runs, from the program folder
// and the single-instance check to the main window shown and the tip of the day.
#include "shell/banco_programa.h"
#include "shell/cad_programa.h"
#include "shell/instancia.h"
#include "shell/modulos.h"

#include <QSplashScreen>
#include <functional>
#include <memory>

class QLabel;

namespace trelvanto {

class Principal;

// The splash window: borderless, centred, with the version label `Verso` on its picture.
class Entrada : public QSplashScreen {
    Q_OBJECT
public:
    Entrada();
    QLabel* Verso() const { return verso_; }
private:
    QLabel* verso_ = nullptr;
};

// What start-up needs beyond the module windows; tests replace any of it.
struct PecasPrograma {
    Modulos modulos;
    std::unique_ptr<BancoPrograma> banco;
    std::unique_ptr<CadPrograma> cad;
    std::unique_ptr<InstanciaPrograma> instancia;
    QString versao;                         // as the build names it, e.g. "1.0.0"
    std::function<void(double)> espera;     // the one-second pause
};
// The program's own database, CAD engine, instance check, version and pause around `modulos`.
PecasPrograma PecasDoPrograma(Modulos modulos);

// The running program: owns the splash, the main window and the services behind them.
class Programa {
public:
    explicit Programa(PecasPrograma pecas);
    ~Programa();
    // Runs start-up. Returns -1 when the program goes on in the event loop with its main
    // window shown; otherwise the exit status (0 after handing over to a running copy,
    // non-zero when the database or the main window could not be set up).
    int Iniciar();
    Principal* JanelaPrincipal() const { return principal_.get(); }
    Entrada* Splash() const { return splash_.get(); }
    BancoPrograma& Banco() { return *pecas_.banco; }

private:
    bool CarregarPrincipal();
    // BancoDados := the file opened; false, with the message shown, when it does not open.
    bool AbrirBanco();
    // The page check that ran beside the start-up: true when every page is sound, or when a
    // damaged one was mended and the file opened again.
    bool BancoInteiro();
    void ConcluirEntrada();
    void Terminar();
    PecasPrograma pecas_;
    std::unique_ptr<Entrada> splash_;
    std::unique_ptr<Principal> principal_;
    bool ampulheta_ = false;
};

}  // namespace trelvanto
