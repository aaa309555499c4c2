#pragma once
// DWG of our own, written from the public description of the format: releases R14 (AC1014),
// 2000 (AC1015), 2004 (AC1018) and 2007 (AC1021), the bit-coded object stream with its object
// map; 2004 keeps its sections in pages (compressed as literal runs) listed by a section map and
// a page map; 2007 codes its pages with Reed-Solomon blocks, compresses them with its own coding
// and keeps each object's texts in UTF-16 in a string stream. The drawing holds what our DXF
// holds: the tables (line types, layers, text and dimension styles, multiline styles,
// applications), one anonymous "*D" block per dimension with its picture, and the entities
// (LINE, LWPOLYLINE, CIRCLE, ARC, TEXT, MTEXT, DIMENSION, HATCH) with their layer, colour, line
// type and user data (extended data of the application "TRELVANTO").
// Up to 2004 texts are stored in Windows-1252, the code page the file names; a character
// outside it travels as "\U+XXXX".
#include <optional>
#include <string>

#include "platform/cad/documento.h"

namespace cad {

enum class VersaoDwg { R14, R2000, R2004, R2007 };

// Whether the release is offered (written and read cleanly by the outside readers, every
// checksum known): all four.
bool DwgDisponivel(VersaoDwg v);
// The release's signature ("AC1014", ...).
const char* AssinaturaDwg(VersaoDwg v);
// The engine's release numbers (6 = 14, 7 = 2000, 8 = 2004, 9 = 2007).
std::optional<VersaoDwg> VersaoDwgDoMotor(int n);

// The file's bytes, or nothing when the drawing lacks the rows every drawing has; the engine's
// save refuses a release that is not offered (see DwgDisponivel).
std::optional<std::string> EscreverDwg(const Documento& doc, VersaoDwg versao);

}  // namespace cad
