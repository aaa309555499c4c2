#pragma once
// Writing a file whole or not at all: the bytes go to a temporary name beside the target and
// are renamed over it only when every byte is on disk (and the folder is synced after the rename),
// so a failed or interrupted save, or a power cut, never leaves a half-written file under the
// chosen name (nor destroys the file that was there).
// The temporary name is short and of one shape ("~trv" + 6 hex digits + ".tmp"), so any name the
// file system accepts can be written, and a temporary that a killed save left in the folder
// is removed by the next save there once it is ten minutes old.
#include <string>

namespace cad {

// Returns false with the reason in *erro (when given) if the file could not be written, and the
// system's error number in *sistema (0 when the system did not refuse), so that a caller with a
// language can say the reason in it.
bool GravarArquivo(const std::string& arquivo, const std::string& bytes, std::string* erro = nullptr,
                   int* sistema = nullptr);

}  // namespace cad
