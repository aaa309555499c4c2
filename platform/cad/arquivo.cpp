#include "platform/cad/arquivo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace cad {

bool GravarArquivo(const std::string& arquivo, const std::string& bytes, std::string* erro) {
    namespace fs = std::filesystem;
    auto falha = [&](const std::string& motivo) {
        if (erro) *erro = motivo;
        return false;
    };
    if (arquivo.empty()) return falha("nome de arquivo vazio");
    const fs::path destino(arquivo);
    std::error_code ec;
    if (fs::is_directory(destino, ec)) return falha("o nome é de uma pasta");
    std::random_device rd;
    fs::path temporario = destino;
    temporario += ".tmp" + std::to_string(rd() % 1000000);
    std::FILE* f = std::fopen(temporario.string().c_str(), "wb");
    if (!f) return falha(std::strerror(errno));
    const bool escrito = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const int erroEscrita = errno;
    const bool fechado = std::fclose(f) == 0;
    if (!escrito || !fechado) {
        fs::remove(temporario, ec);
        return falha(std::strerror(escrito ? errno : erroEscrita));
    }
    fs::rename(temporario, destino, ec);
    if (ec) {
        fs::remove(temporario, ec);
        return falha(ec.message());
    }
    return true;
}

}  // namespace cad
