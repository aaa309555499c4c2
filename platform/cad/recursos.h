#pragma once
// Readers of the two definition files the engine takes its line types and hatch patterns
// from: the line-type file (acad.lin) and the pattern file (hatches.pat). Both are plain
// text: a header line "*NAME,description" followed by the definition lines; ";" starts a
// comment.
#include <optional>
#include <string>
#include <vector>

#include "platform/cad/tabelas.h"

namespace cad {

// One family of parallel lines of a hatch pattern, at scale 1 and angle 0:
// angle (degrees), origin, offset (along the line, across it) and the dash list.
struct LinhaPadrao {
    double angulo = 0;
    double x0 = 0, y0 = 0;
    double dx = 0, dy = 0;
    std::vector<double> tracos;
};

struct PadraoHachura {
    std::string nome;
    std::string descricao;
    std::vector<LinhaPadrao> linhas;  // empty for a solid fill
    bool solido = false;
};

// The named line type from the file, or nothing when the file or the name is missing.
std::optional<TipoLinha> LerTipoLinha(const std::string& arquivo, const std::string& nome);
// The named pattern from the file; "SOLID" is always known, even without a file.
std::optional<PadraoHachura> LerPadraoHachura(const std::string& arquivo, const std::string& nome);

}  // namespace cad
