#include "shell/dialogo.h"
#include "shell/versao.h"

#include <gtest/gtest.h>

using namespace trelvanto;

TEST(VersaoMaisNova, ComparesNumberByNumber) {
    struct Caso {
        const char* nova;
        const char* atual;
        bool maisNova;
    } casos[] = {
        {"2.0.10", "2.0.9", true},   // a character comparison would call this older
        {"2.0.10", "2.0.7", true},
        {"2.0.9", "2.0.10", false},
        {"2.0.7", "2.0.7", false},   // equal: no update
        {"2.1", "2.0.99", true},     // a missing revision counts as 0
        {"2.1", "2.1.0", false},
        {"10.0.0", "9.9.9", true},
        {"1.0.0", "2.0.0", false},
        {" 2.0.8 ", "2.0.7", true},  // blanks around the server's text
        {"", "2.0.7", false},        // no version read from the update file
        {"abc", "2.0.7", false},
        {"2.0.x", "2.0.7", false},
        {"2..1", "2.0.7", false},
        {"2.0.8.1", "2.0.7", false},  // more than three numbers is not a version
        {"-3.0.0", "2.0.7", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(VersaoMaisNova(QString::fromLatin1(c.nova), QString::fromLatin1(c.atual)), c.maisNova)
            << c.nova << " vs " << c.atual;
}

TEST(NormalizarVersao, ThreePlainNumbers) {
    EXPECT_EQ(NormalizarVersao("2.0.7"), "2.0.7");
    EXPECT_EQ(NormalizarVersao("02.00.0007"), "2.0.7");
    EXPECT_EQ(NormalizarVersao("1.2"), "1.2.0");
    EXPECT_EQ(NormalizarVersao("x"), "");
    EXPECT_FALSE(VersaoDoPrograma().isEmpty());
}

TEST(DialogoArquivo, KeepsItsFileAndFilterAndTellsACancel) {
    using trelvanto::DialogoArquivo;
    DialogoArquivo d;
    d.Filter = "DXF 2000 (*.dxf)|*.dxf|Desenho VEC|*.vec";
    EXPECT_EQ(d.FiltrosQt(), (QStringList{"DXF 2000 (*.dxf)", "Desenho VEC (*.vec)"}));
    int vezes = 0;
    DialogoArquivo::DefinirResposta([&](const DialogoArquivo& x) -> std::optional<std::pair<QString, int>> {
        ++vezes;
        if (vezes == 1) {
            EXPECT_EQ(x.FilterIndex, 1);
            return std::make_pair(QString("/tmp/a.vec"), 2);
        }
        EXPECT_EQ(x.FileName, "/tmp/a.vec");  // kept between uses
        return std::nullopt;
    });
    EXPECT_TRUE(d.ShowSave());
    EXPECT_EQ(d.FileName, "/tmp/a.vec");
    EXPECT_EQ(d.FilterIndex, 2);
    EXPECT_FALSE(d.ShowSave());
    EXPECT_EQ(d.FileName, "/tmp/a.vec");
    d.CancelError = true;
    EXPECT_THROW(d.ShowSave(), trelvanto::DialogoCancelado);
    DialogoArquivo::DefinirResposta({});
}
