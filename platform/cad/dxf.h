#pragma once
// ASCII DXF of releases R14 (AC1014) and 2000 (AC1015): header, tables (line types, layers,
// text and dimension styles, block records), one anonymous "*D" block per dimension, the
// entities, and the multiline styles among the objects. Text is written in Windows-1252.
// Entity kinds map to LINE, LWPOLYLINE (polylines with width and bulges, rectangles), CIRCLE,
// ARC, TEXT (MTEXT for texts of several lines), DIMENSION and HATCH; a user-data code other
// than 0 travels as extended data of the application "TRELVANTO" (group 1071).
#include <string>

#include "platform/cad/documento.h"

namespace cad {

enum class VersaoDxf { R14, R2000 };

inline constexpr const char* AplicacaoDxf = "TRELVANTO";

std::string EscreverDxf(const Documento& doc, VersaoDxf versao);
// Written whole or not at all (see arquivo.h); the reason of a failure goes to *erro.
bool SalvarDxf(const Documento& doc, const std::string& arquivo, VersaoDxf versao, std::string* erro = nullptr,
               int* sistema = nullptr);

// Whether a laid-out text is written as MTEXT: several lines, or one line longer than a
// single-line group may be (255 bytes once escaped and in the code page).
bool EscritoComoMtext(const TextoDisposto& t);
// A single-line group value (in the code page) cut to the format's 255 bytes, never inside
// an escape.
std::string LimitarGrupo(std::string valor);
// A dimension's own text as written (UTF-8, escaped; an empty override is one blank, the
// format's "no text"; no override is empty, "the measurement").
std::string TextoCotaCad(const Cota& c);

// The extents the files' headers give: the drawing's own, widened where readers draw texts
// wider than we measure them (see dxf.cpp), so that a reader fitting them cuts nothing off.
Caixa ExtensaoLeitores(const Documento& doc);
// The width a multi-line text is given in the file: its longest line as readers measure it,
// so that none of them wraps it.
double LarguraMtextLeitores(const TextoDisposto& t);

// The DXF entity name an entity is written as ("LINE", "LWPOLYLINE", ...); empty when the
// entity draws nothing and is left out (a polyline without vertices, a hatch without paths).
std::string TipoDxf(const Entidade& e);

}  // namespace cad
