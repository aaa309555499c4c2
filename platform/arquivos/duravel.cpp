#include "platform/arquivos/duravel.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace trelvanto::arquivos {

namespace {

bool Falha(int* erro, int numero) {
    if (erro) *erro = numero;
    return false;
}

#ifndef _WIN32
// The owner and group first: a change of owner clears the set-id bits the mode may then set.
// Only root may give a file to another owner; a user may give it any group of their own.
void Herdar(int fd, const struct stat& antigo) {
    if (::fchown(fd, antigo.st_uid, antigo.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), antigo.st_gid);
    (void)::fchmod(fd, antigo.st_mode & 07777);
}
#endif

}  // namespace

bool SincronizarArquivo(const std::string& caminho, int* erro) {
#ifndef _WIN32
    const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Falha(erro, errno);
    const int r = ::fsync(fd);
    const int numero = errno;
    ::close(fd);
    if (r != 0) return Falha(erro, numero);
#else
    (void)caminho;
    (void)erro;
#endif
    return true;
}

void SincronizarPastaDe(const std::string& caminho) {
#ifndef _WIN32
    const std::filesystem::path pasta = std::filesystem::path(caminho).parent_path();
    const int fd = ::open(pasta.empty() ? "." : pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#else
    (void)caminho;
#endif
}

void HerdarDonoEModo(int descritor, const std::string& destino) {
#ifndef _WIN32
    struct stat antigo {};
    if (::stat(destino.c_str(), &antigo) == 0 && S_ISREG(antigo.st_mode)) Herdar(descritor, antigo);
#else
    (void)descritor;
    (void)destino;
#endif
}

bool SubstituirArquivo(const std::string& temporario, const std::string& destino, int* erro, const std::string& modelo) {
#ifndef _WIN32
    // Before the sync, which puts the file's mode and group on disk with its contents.
    struct stat antigo {};
    if ((::stat(destino.c_str(), &antigo) == 0 || (!modelo.empty() && ::stat(modelo.c_str(), &antigo) == 0)) &&
        S_ISREG(antigo.st_mode)) {
        const int fd = ::open(temporario.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return Falha(erro, errno);
        Herdar(fd, antigo);
        ::close(fd);
    }
#else
    (void)modelo;
#endif
    if (!SincronizarArquivo(temporario, erro)) return false;
    std::error_code ec;
    std::filesystem::rename(temporario, destino, ec);
    if (ec) return Falha(erro, ec.value());
    SincronizarPastaDe(destino);
    return true;
}

}  // namespace trelvanto::arquivos
