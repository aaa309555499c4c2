#pragma once
// The two scratch files of a beam design run, byte for byte as the detailing reads them:
//   Tabela.dad   - one 104-byte record per station: 13 little-endian IEEE 754 doubles;
//   Armadura.dad - one 45-byte packed little-endian record per bar run.
// No header in either; record n (from 1) lies at (n − 1) · record size. The bytes are
// encoded explicitly, so the files are the same whatever the host's byte order or padding.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace trelvanto {

// One station of the beam design.
struct RegTabela {
    double Posicao = 0.0;              // m from the left end
    double Momento = 0.0;              // kN·m, signed as in Esforcos
    double Cortante = 0.0;             // kN, signed as in Esforcos
    double Largura = 0.0;              // cm, overall section width
    double Altura = 0.0;               // cm, overall section height
    double AreaConcreto = 0.0;         // cm²
    double LinhaNeutra = 0.0;          // cm, depth of the compressed block
    double AreaInferior = 0.0;         // cm², bottom steel of the flexure design
    double AreaSuperior = 0.0;         // cm², top steel of the flexure design
    double AreaMinima = 0.0;           // cm²
    double AreaInferiorAdotada = 0.0;  // cm²
    double AreaSuperiorAdotada = 0.0;  // cm²
    double EspacamentoEstribos = 0.0;  // cm
    friend bool operator==(const RegTabela&, const RegTabela&) = default;
};

// One bar run of the longitudinal layout.
struct RegArmadura {
    std::int32_t Entidade = 0;                  // CAD handle of the drawn run; 0 as laid out
    std::int16_t Face = 0;                      // 1 bottom face, 2 top face
    std::array<std::uint8_t, 3> Reservado{};    // never used; zero bytes
    double Bitola = 0.0;                        // mm
    std::int16_t Quantidade = 0;                // bars in the run
    std::int16_t Camada = 0;                    // 1 continuous bars, 2+ extra runs
    double Inicio = 0.0;                        // cm from the left end
    double Fim = 0.0;                           // cm from the left end
    double Comprimento = 0.0;                   // drawn length, cm; 0 as laid out
    friend bool operator==(const RegArmadura&, const RegArmadura&) = default;
};

constexpr std::size_t TamanhoRegTabela = 104;
constexpr std::size_t TamanhoRegArmadura = 45;
inline constexpr const char* NomeArquivoTabela = "Tabela.dad";
inline constexpr const char* NomeArquivoArmadura = "Armadura.dad";

using BytesRegTabela = std::array<std::uint8_t, TamanhoRegTabela>;
using BytesRegArmadura = std::array<std::uint8_t, TamanhoRegArmadura>;

BytesRegTabela CodificaRegTabela(const RegTabela& r);
RegTabela DecodificaRegTabela(const BytesRegTabela& b);
BytesRegArmadura CodificaRegArmadura(const RegArmadura& r);
RegArmadura DecodificaRegArmadura(const BytesRegArmadura& b);

enum class ErroArquivoDad : std::int16_t {
    Nenhum = 0,
    NaoAbriu = 1,       // the file could not be opened or created
    FalhaGravacao = 2,  // a write did not complete
    FalhaLeitura = 3,   // a read did not complete
    TamanhoInvalido = 4,// the length is not a whole number of records
    ForaDoArquivo = 5,  // the record number lies beyond the last record
    NaoApagou = 6,      // an old scratch file could not be deleted
};

// Deletes every *.dad file of the folder (the start of a beam design run). A missing
// folder or no such file is not an error.
ErroArquivoDad ApagaArquivosDad(const std::filesystem::path& pastaDados);

// How a complete temporary takes the file's name; false when it could not. The engine knows only
// the standard library, whose rename leaves the bytes and the new name to the system's caches:
// the program hands in one that puts both on disk (platform/arquivos), so that a power cut
// cannot leave an empty file under the name. Empty: a plain rename.
using SubstituiArquivo =
    std::function<bool(const std::filesystem::path& temporario, const std::filesystem::path& arquivo)>;

// Whole files: written from scratch under a temporary name ("~" before the name) that replaces
// the file only once complete, so a failed or killed write leaves the previous file as it was;
// read back entirely.
ErroArquivoDad GravaTabela(const std::filesystem::path& arquivo, const std::vector<RegTabela>& regs,
                           const SubstituiArquivo& substitui = {});
ErroArquivoDad LeTabela(const std::filesystem::path& arquivo, std::vector<RegTabela>& regs);
ErroArquivoDad GravaArmadura(const std::filesystem::path& arquivo, const std::vector<RegArmadura>& regs,
                             const SubstituiArquivo& substitui = {});
ErroArquivoDad LeArmadura(const std::filesystem::path& arquivo, std::vector<RegArmadura>& regs);

// One run by its record number n (from 1): the beam reinforcement sheet reads a run and
// writes its drawn handle and length back into the same record.
ErroArquivoDad LeRegArmadura(const std::filesystem::path& arquivo, std::size_t n, RegArmadura& reg);
ErroArquivoDad GravaRegArmadura(const std::filesystem::path& arquivo, std::size_t n, const RegArmadura& reg);

}  // namespace trelvanto
