#pragma once
// DWG of our own, written from the public description of the format: releases R14 (AC1014)
// and 2000 (AC1015), the bit-coded object stream with its object map. The drawing holds
// what our DXF holds: the tables (line types, layers, text and dimension styles, multiline
// styles, applications), one anonymous "*D" block per dimension with its picture, and the
// entities (LINE, LWPOLYLINE, CIRCLE, ARC, TEXT, MTEXT, DIMENSION, HATCH) with their layer,
// colour, line type and user data (extended data of the application "TRELVANTO").
// Texts are stored in Windows-1252, the code page the file names; a character outside it
// travels as "\U+XXXX".
//
// Releases 2004 (AC1018) and 2007 (AC1021) keep the same objects in a paged, compressed
// (and for 2007 Reed-Solomon coded) container that is not written yet: asking for them
// gives no file.
#include <optional>
#include <string>

#include "platform/cad/documento.h"

namespace cad {

enum class VersaoDwg { R14, R2000, R2004, R2007 };

// Whether the release can be written here.
bool DwgDisponivel(VersaoDwg v);
// The release's signature ("AC1014", ...).
const char* AssinaturaDwg(VersaoDwg v);
// The engine's release numbers (6 = 14, 7 = 2000, 8 = 2004, 9 = 2007).
std::optional<VersaoDwg> VersaoDwgDoMotor(int n);

// The file's bytes, or nothing for a release that is not written.
std::optional<std::string> EscreverDwg(const Documento& doc, VersaoDwg versao);

}  // namespace cad
