#pragma once
// A file that takes another's name must be on disk before the name moves, and the name must be
// on disk after: otherwise a power cut shortly after a save can bring back the old file, or
// leave an empty one under the name where a good one stood (ext4 hides this by flushing on a
// rename; other file systems do not). Every writer of the program that replaces a file through
// a temporary goes through these. The file that takes the name also keeps the mode, the group
// and (where the system lets the program set it) the owner of the one it replaces: colleagues
// who share a file through its group can still write it after the program replaced it.
#include <string>

namespace trelvanto::arquivos {

// Puts the contents of the file `caminho` on disk. False when the system refuses (its error
// number in *erro, when given).
bool SincronizarArquivo(const std::string& caminho, int* erro = nullptr);

// Puts the names of the folder that holds `caminho` on disk: after a file of that folder was
// renamed, created or removed. A folder that cannot be opened for it (some network shares) is
// passed over: there is nothing more the program could do.
void SincronizarPastaDe(const std::string& caminho);

// `temporario`, complete, takes `destino`'s place: its contents on disk first, then the rename,
// then the folder. It takes the mode, group and owner of the file it replaces, or of `modelo`
// when `destino` does not exist yet (none: it keeps its own). False, with the system's error
// number in *erro, when it could not; the temporary is then still there for the caller to remove.
bool SubstituirArquivo(const std::string& temporario, const std::string& destino, int* erro = nullptr,
                       const std::string& modelo = {});

// For writers that replace a file through their own temporary (QSaveFile): gives the open file
// `descritor` the mode, group and owner of the file at `destino`, before it takes that name. A
// `destino` that does not exist leaves it as it is; what the system does not allow (a group the
// user is not a member of) is passed over.
void HerdarDonoEModo(int descritor, const std::string& destino);

}  // namespace trelvanto::arquivos
