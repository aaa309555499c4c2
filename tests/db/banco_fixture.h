#pragma once
// A program folder of its own for each test, with boxes and sounds answered by test doubles.
#include "foundation/ambiente.h"
#include "foundation/banco/banco.h"
#include "foundation/mensagens.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QString>

#include <filesystem>
#include <functional>
#include <string>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace trelvanto::testing {

class BancoTest : public ::testing::Test {
public:
    void SetUp() override {
        std::filesystem::create_directories(app.path() / "Dados");
        std::filesystem::create_directories(app.path() / "Sons");
        WriteAll(app / "Sons/somerro.wav", "RIFF");  // the error sound exists, so it is played
        DefinirPasta(QString::fromStdString(app.path().string()));
        ambiente().SomLigado = Verdadeiro;
        DefinirMensagens(&caixas);
        DefinirSom(&sons);
        arquivo = ambiente().ArquivoBanco;
        cwd = QDir::currentPath();
    }
    void TearDown() override {
        DefinirMensagens(nullptr);
        DefinirSom(nullptr);
        QDir::setCurrent(cwd);
    }
    std::string Arquivo() const { return arquivo.toStdString(); }
    std::string Dados(const std::string& nome) const { return (app.path() / "Dados" / nome).string(); }
    // The files of Dados, by name.
    std::vector<std::string> ArquivosEmDados() const {
        std::vector<std::string> v;
        for (const auto& e : std::filesystem::directory_iterator(app.path() / "Dados")) v.push_back(e.path().filename().string());
        std::sort(v.begin(), v.end());
        return v;
    }
    // A fresh database made the way the start-up makes it; the boxes it showed are forgotten.
    void CriarBanco() {
        ASSERT_TRUE(CriarBancoDados(arquivo));
        caixas.mostradas.clear();
    }

    TempFolder app;
    QString arquivo;
    QString cwd;
    MensagensDeTeste caixas;
    SomDeTeste sons;
};

// A second program folder inside one test (for tables of cases).
struct OutraPasta : BancoTest {
    void TestBody() override {}
};

// Runs `body` in a child process and returns its result (or 128 + signal). With `semPrivilegios`
// the child first becomes the unprivileged user, so folder permissions bind even when the tests
// run as root.
inline int EmProcessoFilho(const std::function<int()>& body, bool semPrivilegios = false) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (semPrivilegios && ::geteuid() == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(120);
        }
        int r = 121;
        try {
            r = body();
        } catch (...) {
            r = 122;
        }
        ::_exit(r);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return 128 + WTERMSIG(status);
}

// How many descriptors of this process refer to `file`.
inline int DescritoresPara(const std::string& file) {
    int n = 0;
    std::error_code ec;
    const auto target = std::filesystem::weakly_canonical(file, ec);
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        std::error_code le;
        const auto link = std::filesystem::read_symlink(e.path(), le);
        if (!le && link == target) ++n;
    }
    return n;
}

}  // namespace trelvanto::testing
