#pragma once
// What the engine tests share: a temporary folder, a file's bytes, and a run of the
// engine-probe program itself, without a shell. The probe and the case folders are the ones
// the build names (ENGINE_PROBE, CASOS_ENGINE), so a test runs from any working folder.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace apoio {

namespace fs = std::filesystem;

struct PastaTemporaria {
    fs::path p;
    PastaTemporaria() {
        std::random_device rd;
        p = fs::temp_directory_path() / ("trelvanto_engine_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(p);
    }
    ~PastaTemporaria() {
        std::error_code ec;
        fs::remove_all(p, ec);
    }
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;
};

inline std::vector<std::uint8_t> Bytes(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::string Texto(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A case file of tests/engine/<pasta>.
inline fs::path CasoDe(const std::string& pasta, const std::string& nome) {
    return fs::path(CASOS_ENGINE) / pasta / nome;
}

struct SaidaProbe {
    int status = -1;
    nlohmann::json resultado;  // parsed standard output when the status is 0
    std::string erro;          // standard error
};

// Runs `engine-probe <argumentos...>` with `entrada` on standard input.
inline SaidaProbe RodaProbe(const std::vector<std::string>& argumentos, const fs::path& entrada) {
    SaidaProbe s;
    const fs::path probe = ENGINE_PROBE;
    if (!fs::exists(probe)) {
        ADD_FAILURE() << "engine-probe not found at " << probe;
        return s;
    }
    PastaTemporaria tmp;
    const fs::path saida = tmp.p / "saida.json", erro = tmp.p / "erro.txt";
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, 0, entrada.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&acoes, 1, saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&acoes, 2, erro.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> args = {probe.string()};
    args.insert(args.end(), argumentos.begin(), argumentos.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, args[0].c_str(), &acoes, nullptr, argv.data(), environ) == 0) {
        int st = 0;
        waitpid(pid, &st, 0);
        s.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    posix_spawn_file_actions_destroy(&acoes);
    if (s.status == 0) s.resultado = nlohmann::json::parse(Texto(saida));
    s.erro = Texto(erro);
    return s;
}

}  // namespace apoio
