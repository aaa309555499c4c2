#include "shell/instancia.h"

#include "foundation/instancia.h"

namespace trelvanto {

InstanciaDoPrograma::InstanciaDoPrograma(QString nome)
    : nome_(std::move(nome)), controle_(std::make_unique<ControleInstancia>(nome_)) {}

InstanciaDoPrograma::~InstanciaDoPrograma() = default;

bool InstanciaDoPrograma::OutraEmExecucao() {
    if (!verificada_) {
        verificada_ = true;
        outra_ = !controle_->Iniciar();
    }
    return outra_;
}

void InstanciaDoPrograma::AtivarInstancia() { trelvanto::AtivarInstancia(nome_); }

void InstanciaDoPrograma::DefinirJanelaPrincipal(QWidget* janela) { controle_->DefinirJanela(janela); }

}  // namespace trelvanto
