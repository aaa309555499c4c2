#pragma once
// The state that the shell shares with the module windows. The record forms, the workflow
// panel and the detailing write it; the command dispatch and the UI modes read it. Flags are
// 16-bit with true = -1, like everywhere else in the program.
#include "foundation/ambiente.h"

#include <QString>
#include <cstdint>

namespace trelvanto {

// Which module is open and what its record form is doing.
struct EstadoModulos {
    // 0 works and beams, 1 section design, 2 bar table, 3 one beam open for editing.
    std::int16_t ModuloAtual = 0;
    Flag EmInsercao = Falso;
    Flag EmAlteracao = Falso;
    Flag EditandoViga = Falso;
    std::int32_t TotalRegistros = 0;  // rows of the open form's ordered list
    std::int32_t RegistroAtual = 0;
    std::int16_t TipoPeca = 0;          // 0 beam, 1 column
    std::int16_t CargaSelecionada = 0;  // load kind right-clicked in the beam editor (0-4)
};

// The beam workflow and its result flags.
struct EstadoFluxo {
    Flag EsforcosCalculados = Falso;
    Flag VigaDimensionada = Falso;
    Flag ErroCortante = Falso;
    Flag BitolasAlteradas = Falso;  // a bar diameter changed in a drawing, not yet offered
    double TaxaMaxima = 0.0;
    std::int16_t EtapaAtual = 0;    // command id of the step window on show, 0 before any
    // The sheet on show, ModoDesenho, lives with the drawing state (desenho()).
};

// The update check and the user's answer to it.
struct EstadoAtualizacao {
    Flag ErroInternet = Falso;
    QString VersaoNova;           // newest version named by the server, empty when none
    QString NotaAtualizacao[3];   // release notes A, B and C
    Flag AtualizarAoSair = Falso; // the user accepted an update in this run
};

// Start-up values that live for the whole run.
struct EstadoEntrada {
    Flag Sinalizador = Falso;      // shared yes/no of the start-up questions
    bool PrincipalCarregado = false;
    QString TituloDireto;          // caption piece of the section module
    QString TituloTramo;           // caption piece of the beam module
};

struct ContextoShell {
    EstadoModulos modulos;
    EstadoFluxo fluxo;
    EstadoAtualizacao atualizacao;
    EstadoEntrada entrada;
};

// The one shell context of this process (tests reset it with `contexto() = {}`).
ContextoShell& contexto();

}  // namespace trelvanto
