#pragma once
// The engine's own drawing format (.vec): JSON with a format name and version, holding the
// tables, what is current, and every entity with all its properties, in drawing order.
// Engine handles are run-time identities and are not stored; reading a file gives the
// entities new handles. Writing what was read gives the same bytes again.
#include <string>

#include "platform/cad/documento.h"

namespace cad {

inline constexpr const char* FormatoNativo = "trelvanto-vec";
inline constexpr int VersaoNativo = 1;

std::string EscreverNativo(const Documento& doc);
bool SalvarNativo(const Documento& doc, const std::string& arquivo, std::string* erro = nullptr, int* sistema = nullptr);
// Replaces the drawing's content by the file's (through the engine, which hands out the new
// handles). On any error the drawing is left as it was and false is returned.
bool LerNativo(const std::string& conteudo, Documento& doc, std::string* erro = nullptr);
bool AbrirNativo(const std::string& arquivo, Documento& doc, std::string* erro = nullptr);

}  // namespace cad
