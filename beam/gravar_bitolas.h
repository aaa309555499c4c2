#pragma once
// The saving of bar diameters changed on a detailing sheet: the question, then the ten role
// diameters into the current beam's row and the defaults row for new beams, and the beam
// editor's diameter boxes and lists brought in line. A "No" puts the stored diameters back.
#include "engine/viga_dados.h"
#include "foundation/ambiente.h"
#include "platform/db/database.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace trelvanto {

class Tramo;

// The ten role diameters into the row CodigoViga = codigoViga of Viga and into the defaults
// row of PadraoViga, both in one transaction, every value bound. Raises db::Error, having
// written nothing, when a write fails or either row is missing.
void GravarBitolasDasLinhas(db::Database& banco, std::int32_t codigoViga, const Bitolas& b);

// The beam editor's diameter controls given the diameters: the six boxes, the list of the
// diameters still available (from the editor's bar table) and that of the main diameters.
void MostrarBitolasNoEditor(Tramo& t, const Bitolas& b);

struct ServicosGravarBitolas {
    Flag* BitolasAlteradas = nullptr;
    Tramo* Editor = nullptr;  // the editor with the beam whose diameters changed
    std::function<db::Database()> Banco;
    // Asked as the module closes or the program ends: a write that failed and is not tried
    // again is then lost, and the user is told so before choosing.
    bool Saindo = false;
};

// Cancelada: the user chose to stay where he is (Cancelar or Escape); nothing changed.
enum class ResultadoGravacao { NadaPendente, Gravada, Descartada, Falhou, Cancelada };

// Asks whether to keep the changed diameters (No the default; Cancelar and Escape stay, the
// change pending and nothing written). Yes: the second diameter
// becomes 0 when it equals the main one, both rows are written in one transaction, the flag
// is cleared only once that committed, and the editor's controls follow; a failed write is
// told with the choice to try again; giving up leaves the change pending for the next step,
// or (Saindo) lets it go after saying that it will be lost.
// No: the flag is cleared, the diameters stored in the beam's row go back into the beam and
// the editor's controls, and the design is marked stale.
ResultadoGravacao GravarBitolasAlteradas(const ServicosGravarBitolas& s);

// The question as the program asks it at every way out while a change is pending (a workflow
// step, the module's close, the program's end, `saindo` for the last two): the editor loaded in
// the main window, the shared database. False when the user chose to stay: the caller does not
// take its way out.
bool GravarBitolasDoPrograma(bool saindo);

}  // namespace trelvanto
