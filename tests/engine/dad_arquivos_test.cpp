// The scratch files byte for byte: expected bytes written out by hand from the IEEE 754
// encodings (1.5 = 3FF8 0000 0000 0000, 12.5 = 4029 0..., 500 = 407F 4000 0..., −1 = BFF0 0...).
#include "apoio_teste.h"
#include "engine/dad_arquivos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include <csignal>
#include <sys/resource.h>

using namespace trelvanto;
namespace fs = std::filesystem;

namespace {

using apoio::Bytes;
using apoio::PastaTemporaria;

}  // namespace

TEST(DadArquivos, RegTabelaByteAByte) {
    RegTabela r;
    r.Posicao = 1.5;
    r.Momento = -1.0;
    r.AreaMinima = 12.5;
    r.EspacamentoEstribos = 500.0;
    const auto b = CodificaRegTabela(r);
    std::array<std::uint8_t, 104> esperado{};
    const std::uint8_t um5[8] = {0, 0, 0, 0, 0, 0, 0xF8, 0x3F};
    const std::uint8_t menos1[8] = {0, 0, 0, 0, 0, 0, 0xF0, 0xBF};
    const std::uint8_t d125[8] = {0, 0, 0, 0, 0, 0, 0x29, 0x40};
    const std::uint8_t d500[8] = {0, 0, 0, 0, 0, 0x40, 0x7F, 0x40};
    std::copy(um5, um5 + 8, esperado.begin() + 0);
    std::copy(menos1, menos1 + 8, esperado.begin() + 8);
    std::copy(d125, d125 + 8, esperado.begin() + 72);   // field 9, AreaMinima
    std::copy(d500, d500 + 8, esperado.begin() + 96);   // field 12, EspacamentoEstribos
    EXPECT_EQ(b, esperado);
    EXPECT_EQ(DecodificaRegTabela(b), r);
}

TEST(DadArquivos, RegArmaduraByteAByte) {
    RegArmadura r;
    r.Entidade = 0x01020304;
    r.Face = 2;
    r.Bitola = 12.5;
    r.Quantidade = 3;
    r.Camada = -2;
    r.Inicio = 1.5;
    r.Fim = 500.0;
    r.Comprimento = -1.0;
    const std::array<std::uint8_t, 45> esperado = {
        0x04, 0x03, 0x02, 0x01,                          // Entidade
        0x02, 0x00,                                      // Face
        0x00, 0x00, 0x00,                                // Reservado
        0, 0, 0, 0, 0, 0, 0x29, 0x40,                    // Bitola 12.5
        0x03, 0x00,                                      // Quantidade
        0xFE, 0xFF,                                      // Camada −2
        0, 0, 0, 0, 0, 0, 0xF8, 0x3F,                    // Inicio 1.5
        0, 0, 0, 0, 0, 0x40, 0x7F, 0x40,                 // Fim 500
        0, 0, 0, 0, 0, 0, 0xF0, 0xBF,                    // Comprimento −1
    };
    const auto b = CodificaRegArmadura(r);
    EXPECT_EQ(b, esperado);
    EXPECT_EQ(DecodificaRegArmadura(b), r);
}

TEST(DadArquivos, ArquivosInteirosERegistroNoLugar) {
    PastaTemporaria t;
    const fs::path tab = t.p / NomeArquivoTabela, arm = t.p / NomeArquivoArmadura;
    std::vector<RegTabela> ts(3);
    for (int i = 0; i < 3; ++i) ts[i].Posicao = i * 0.25;
    ASSERT_EQ(GravaTabela(tab, ts), ErroArquivoDad::Nenhum);
    EXPECT_EQ(fs::file_size(tab), 3u * 104u);
    std::vector<RegTabela> lidos;
    ASSERT_EQ(LeTabela(tab, lidos), ErroArquivoDad::Nenhum);
    EXPECT_EQ(lidos, ts);

    std::vector<RegArmadura> as(2);
    as[0].Face = 1;
    as[1].Face = 2;
    as[1].Fim = 500;
    ASSERT_EQ(GravaArmadura(arm, as), ErroArquivoDad::Nenhum);
    EXPECT_EQ(fs::file_size(arm), 90u);

    // The sheet writes the drawn handle and length back into record 2 only.
    RegArmadura r;
    ASSERT_EQ(LeRegArmadura(arm, 2, r), ErroArquivoDad::Nenhum);
    EXPECT_EQ(r, as[1]);
    r.Entidade = 77;
    r.Comprimento = 499.5;
    ASSERT_EQ(GravaRegArmadura(arm, 2, r), ErroArquivoDad::Nenhum);
    EXPECT_EQ(fs::file_size(arm), 90u);
    const auto bytes = Bytes(arm);
    const auto r1 = CodificaRegArmadura(as[0]);
    const auto r2 = CodificaRegArmadura(r);
    EXPECT_TRUE(std::equal(r1.begin(), r1.end(), bytes.begin()));
    EXPECT_TRUE(std::equal(r2.begin(), r2.end(), bytes.begin() + 45));

    EXPECT_EQ(LeRegArmadura(arm, 3, r), ErroArquivoDad::ForaDoArquivo);
    EXPECT_EQ(GravaRegArmadura(arm, 3, r), ErroArquivoDad::ForaDoArquivo);
    EXPECT_EQ(LeRegArmadura(arm, 0, r), ErroArquivoDad::ForaDoArquivo);
    EXPECT_EQ(fs::file_size(arm), 90u);

    // A truncated file is not a whole number of records.
    fs::resize_file(arm, 89);
    std::vector<RegArmadura> la;
    EXPECT_EQ(LeArmadura(arm, la), ErroArquivoDad::TamanhoInvalido);
    EXPECT_EQ(LeTabela(t.p / "nada.dad", lidos), ErroArquivoDad::NaoAbriu);
}

TEST(DadArquivos, ApagaSoOsDad) {
    PastaTemporaria t;
    for (const char* n : {"Tabela.dad", "Armadura.dad", "velho.DAD", "Vedad.mdb", "Erros.txt"})
        std::ofstream(t.p / n) << "x";
    ASSERT_EQ(ApagaArquivosDad(t.p), ErroArquivoDad::Nenhum);
    EXPECT_FALSE(fs::exists(t.p / "Tabela.dad"));
    EXPECT_FALSE(fs::exists(t.p / "Armadura.dad"));
    EXPECT_FALSE(fs::exists(t.p / "velho.DAD"));
    EXPECT_TRUE(fs::exists(t.p / "Vedad.mdb"));
    EXPECT_TRUE(fs::exists(t.p / "Erros.txt"));
    // Nothing to delete, or no folder at all: nothing happens.
    EXPECT_EQ(ApagaArquivosDad(t.p), ErroArquivoDad::Nenhum);
    EXPECT_EQ(ApagaArquivosDad(t.p / "naoexiste"), ErroArquivoDad::Nenhum);
}

// A write that stops part-way (here the process may write no more than 1000 bytes, as on a
// full disk) leaves the previous files whole and no temporary behind: never a short station
// or run file that a later step would read as the design.
TEST(DadArquivos, GravacaoInterrompidaDeixaOArquivoAnterior) {
    PastaTemporaria t;
    const fs::path tab = t.p / NomeArquivoTabela, arm = t.p / NomeArquivoArmadura;
    const std::vector<RegTabela> antes(2);
    const std::vector<RegArmadura> runsAntes(3);
    ASSERT_EQ(GravaTabela(tab, antes), ErroArquivoDad::Nenhum);
    ASSERT_EQ(GravaArmadura(arm, runsAntes), ErroArquivoDad::Nenhum);
    std::vector<RegTabela> muitas(41);
    for (int i = 0; i < 41; ++i) muitas[i].Posicao = i * 0.15;
    const std::vector<RegArmadura> muitosRuns(60);

    rlimit velho{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &velho), 0);
    const auto sinal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit curto = velho;
    curto.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &curto), 0);
    const ErroArquivoDad et = GravaTabela(tab, muitas);
    const ErroArquivoDad ea = GravaArmadura(arm, muitosRuns);
    setrlimit(RLIMIT_FSIZE, &velho);
    std::signal(SIGXFSZ, sinal);

    EXPECT_EQ(et, ErroArquivoDad::FalhaGravacao);
    EXPECT_EQ(ea, ErroArquivoDad::FalhaGravacao);
    EXPECT_EQ(fs::file_size(tab), 2u * 104u);
    EXPECT_EQ(fs::file_size(arm), 3u * 45u);
    for (const auto& e : fs::directory_iterator(t.p))
        EXPECT_TRUE(e.path() == tab || e.path() == arm) << e.path();
    // Whole once there is room again, still with no temporary left.
    ASSERT_EQ(GravaTabela(tab, muitas), ErroArquivoDad::Nenhum);
    std::vector<RegTabela> lidos;
    ASSERT_EQ(LeTabela(tab, lidos), ErroArquivoDad::Nenhum);
    EXPECT_EQ(lidos, muitas);
    EXPECT_EQ(std::distance(fs::directory_iterator(t.p), fs::directory_iterator()), 2);
}

// The program hands in how a complete file takes its name (synced before the rename and the
// folder after, platform/arquivos): each file goes through it whole, with the previous file
// still in place until then; one it refuses leaves the previous file and no temporary.
TEST(DadArquivos, CadaArquivoTomaONomePelaSubstituicaoDada) {
    PastaTemporaria t;
    const fs::path tab = t.p / NomeArquivoTabela, arm = t.p / NomeArquivoArmadura;
    ASSERT_EQ(GravaTabela(tab, std::vector<RegTabela>(2)), ErroArquivoDad::Nenhum);
    std::vector<std::pair<fs::path, fs::path>> chamadas;
    const SubstituiArquivo registra = [&](const fs::path& de, const fs::path& para) {
        chamadas.push_back({de, para});
        // Complete before it takes the name; the previous file still whole.
        EXPECT_EQ(fs::file_size(de), para == tab ? 5u * 104u : 7u * 45u);
        if (para == tab) {
            EXPECT_EQ(fs::file_size(tab), 2u * 104u);
        }
        std::error_code ec;
        fs::rename(de, para, ec);
        return !ec;
    };
    ASSERT_EQ(GravaTabela(tab, std::vector<RegTabela>(5), registra), ErroArquivoDad::Nenhum);
    ASSERT_EQ(GravaArmadura(arm, std::vector<RegArmadura>(7), registra), ErroArquivoDad::Nenhum);
    EXPECT_EQ(chamadas, (std::vector<std::pair<fs::path, fs::path>>{{t.p / "~Tabela.dad", tab}, {t.p / "~Armadura.dad", arm}}));
    EXPECT_EQ(fs::file_size(tab), 5u * 104u);

    const SubstituiArquivo recusa = [](const fs::path&, const fs::path&) { return false; };
    EXPECT_EQ(GravaTabela(tab, std::vector<RegTabela>(9), recusa), ErroArquivoDad::FalhaGravacao);
    EXPECT_EQ(fs::file_size(tab), 5u * 104u);
    EXPECT_EQ(std::distance(fs::directory_iterator(t.p), fs::directory_iterator()), 2);
}
