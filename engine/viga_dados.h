#pragma once
// The beam-corbel set as the engine reads it: the fields of one beam record that the
// analysis, the station design, the bar layout, the serviceability check and the corbel
// design use. The beam editor owns the record and hands it to the engine by reference.
#include <cstdint>
#include <vector>

#include "engine/secao_projeto.h"

namespace trelvanto {

// One record of the beam's load table. A cleared or inactive record is ignored, so a
// default-constructed record (the unused slot 0 of the editor's table) is harmless.
struct Carga {
    std::int16_t Tipo = 0;   // 0 slab 0, 1 slab 1, 2 wall, 3 point load from the left end,
                             // 4 point load from the right end
    bool Ativa = false;
    double Valor = 0.0;      // kN/m for kinds 0-2, kN for kinds 3 and 4
    double Distancia = 0.0;  // cm from the load's reference end (kinds 3 and 4)
};

struct Viga {
    // Span and loads.
    double Comprimento = 0.0;  // span, cm
    double CargaViga = 0.0;    // self weight, kN/m
    double EngasteEsq = 0.0;   // fixity of the left end, percent, as entered
    double EngasteDir = 0.0;   // fixity of the right end, percent, as entered
    std::vector<Carga> Cargas;

    // Cross-section (the shape as stored; the beam designs it as entered) and materials.
    std::int16_t TipoSecao = 0;
    DimensoesSecao SecaoConfirmada;
    trelvanto::Materiais Materiais;

    // The ten bar-role diameters (mm). Their areas are looked up afresh by every run; the
    // area fields of this copy are not read.
    trelvanto::Bitolas Bitolas;

    // Ends. ConsoleEsq/ConsoleDir are the end arrangements 0..10 (0-5 corbels, 6-10
    // column-like ends) that the editor keeps as ArranjoApoio(0)/(1); ApoioEsq/ApoioDir the
    // beam-end figures 0..2; LigaConsole 0 monolithic, 1 rough joint, 2 smooth joint.
    std::int16_t ConsoleEsq = 0, ConsoleDir = 0;
    std::int16_t ApoioEsq = 0, ApoioDir = 0;
    std::int16_t LigaConsole = 0;

    // Corbel dimensions (cm): b, c, h, e, overall column width B and height H.
    double CEb = 0, CEc = 0, CEh = 0, CEe = 0, CElar = 0, CEalt = 0;
    double CDb = 0, CDc = 0, CDh = 0, CDe = 0, CDlar = 0, CDalt = 0;
    // Beam-end dimensions (cm): b, c, h, a.
    double AEb = 0, AEc = 0, AEh = 0, AEa = 0;
    double ADb = 0, ADc = 0, ADh = 0, ADa = 0;
};

}  // namespace trelvanto
