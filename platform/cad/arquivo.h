#pragma once
// Writing a file whole or not at all: the bytes go to a temporary name beside the target and
// are renamed over it only when every byte is on disk, so a failed or interrupted save never
// leaves a half-written file under the chosen name (nor destroys the file that was there).
#include <string>

namespace cad {

// Returns false with the reason in *erro (when given) if the file could not be written.
bool GravarArquivo(const std::string& arquivo, const std::string& bytes, std::string* erro = nullptr);

}  // namespace cad
