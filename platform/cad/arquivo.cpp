#include "platform/cad/arquivo.h"

#include "platform/arquivos/duravel.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

namespace cad {

namespace {

namespace fs = std::filesystem;

// Our temporaries have one short shape, whatever the target's name: "~trv" + 6 hex digits +
// ".tmp" (14 bytes). A name of its own length would make a target of 246 to 255 bytes too
// long for the file system, and one shape lets the next save recognise what a kill left.
constexpr const char* kPrefixo = "~trv";
constexpr const char* kSufixo = ".tmp";
constexpr std::size_t kDigitos = 6;

bool NomeTemporario(const std::string& nome) {
    const std::size_t p = std::strlen(kPrefixo), s = std::strlen(kSufixo);
    if (nome.size() != p + kDigitos + s || nome.compare(0, p, kPrefixo) != 0 ||
        nome.compare(p + kDigitos, s, kSufixo) != 0)
        return false;
    for (std::size_t i = p; i < p + kDigitos; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(nome[i]))) return false;
    return true;
}

// A temporary of ours that has not been written to for this long belongs to a save that
// will never finish (killed, or the machine went down): no save of ours takes minutes to
// write its file. Younger ones may be another instance's save in progress and are left.
constexpr auto kAbandonado = std::chrono::minutes(10);

void RemoverAbandonados(const fs::path& pasta) {
    std::error_code ec;
    const auto agora = fs::file_time_type::clock::now();
    for (fs::directory_iterator i(pasta, ec), fim; !ec && i != fim; i.increment(ec)) {
        std::error_code e2;
        if (!NomeTemporario(i->path().filename().string()) || !i->is_regular_file(e2)) continue;
        const auto quando = i->last_write_time(e2);
        if (!e2 && agora - quando > kAbandonado) fs::remove(i->path(), e2);
    }
}

}  // namespace

bool GravarArquivo(const std::string& arquivo, const std::string& bytes, std::string* erro, int* sistema) {
    if (sistema) *sistema = 0;
    auto falha = [&](const std::string& motivo, int numero = 0) {
        if (erro) *erro = motivo;
        if (sistema) *sistema = numero;
        return false;
    };
    if (arquivo.empty()) return falha("nome de arquivo vazio");
    const fs::path destino(arquivo);
    std::error_code ec;
    if (fs::is_directory(destino, ec)) return falha(std::strerror(EISDIR), EISDIR);
    const fs::path pasta = destino.has_parent_path() ? destino.parent_path() : fs::path(".");
    RemoverAbandonados(pasta);

    std::random_device rd;
    fs::path temporario;
    std::FILE* f = nullptr;
    for (int tentativa = 0; tentativa < 16 && !f; ++tentativa) {
        char nome[32];
        std::snprintf(nome, sizeof nome, "%s%06x%s", kPrefixo, static_cast<unsigned>(rd() & 0xFFFFFFu), kSufixo);
        temporario = pasta / nome;
        // "x": never take over a name that exists (another save's temporary).
        f = std::fopen(temporario.string().c_str(), "wbx");
        if (!f && errno != EEXIST) {
            const int numero = errno;
            return falha(std::strerror(numero), numero);
        }
    }
    if (!f) return falha(std::strerror(EEXIST), EEXIST);
    const bool escrito = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const int erroEscrita = errno;
    const bool fechado = std::fclose(f) == 0;
    if (!escrito || !fechado) {
        const int numero = escrito ? errno : erroEscrita;
        fs::remove(temporario, ec);
        return falha(std::strerror(numero), numero);
    }
    // On disk before it takes the name, and the name on disk after: a power cut shortly after
    // a re-export must not leave an empty drawing where a good one stood.
    int numero = 0;
    if (!trelvanto::arquivos::SubstituirArquivo(temporario.string(), destino.string(), &numero)) {
        fs::remove(temporario, ec);
        return falha(std::strerror(numero), numero);
    }
    return true;
}

}  // namespace cad
