#include "platform/arquivos/duravel.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace trelvanto::arquivos {

namespace {

bool Falha(int* erro, int numero) {
    if (erro) *erro = numero;
    return false;
}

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

bool SubstituirArquivo(const std::string& temporario, const std::string& destino, int* erro) {
    if (!SincronizarArquivo(temporario, erro)) return false;
    std::error_code ec;
    std::filesystem::rename(temporario, destino, ec);
    if (ec) return Falha(erro, ec.value());
    SincronizarPastaDe(destino);
    return true;
}

}  // namespace trelvanto::arquivos
