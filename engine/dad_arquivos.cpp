/*
 * Turns design stations and bar runs into fixed-length byte records and back, and moves them
 * between vectors and disk. Little-endian helpers feed one encoder and one decoder per record
 * type; two templates take these as arguments and do the whole-file work, so both files share one
 * write path and one read path. Single bar runs are reached by seeking straight to their record
 * and are rewritten in place, without the temporary file that whole writes go through. Failures
 * come back as ErroArquivoDad codes, and no state is kept between calls.
 */
#include "engine/dad_arquivos.h"

#include <bit>
#include <cctype>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

namespace trelvanto {

namespace {

// U has to be unsigned, so that the right shift brings in zeros and signed values arrive already
// converted by the callers. A 16-bit 0x1234 is stored as 34 12.
template <typename U>
void PoeLE(std::uint8_t* p, U v) {
    for (std::size_t i = 0; i < sizeof(U); ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

template <typename U>
U TiraLE(const std::uint8_t* p) {
    U v = 0;
    // The byte is widened to U before the shift: left as an int, a 64-bit value's upper bytes
    // would be shifted by 32 or more, past the int's width.
    for (std::size_t i = 0; i < sizeof(U); ++i) v |= static_cast<U>(static_cast<U>(p[i]) << (8 * i));
    return v;
}

// The double travels as its bit pattern, not as a converted number, so a NaN, an infinity or a
// negative zero keeps its bits in the record.
void PoeDouble(std::uint8_t* p, double d) { PoeLE<std::uint64_t>(p, std::bit_cast<std::uint64_t>(d)); }
double TiraDouble(const std::uint8_t* p) { return std::bit_cast<double>(TiraLE<std::uint64_t>(p)); }
void PoeInt16(std::uint8_t* p, std::int16_t v) { PoeLE<std::uint16_t>(p, static_cast<std::uint16_t>(v)); }
std::int16_t TiraInt16(const std::uint8_t* p) { return static_cast<std::int16_t>(TiraLE<std::uint16_t>(p)); }
void PoeInt32(std::uint8_t* p, std::int32_t v) { PoeLE<std::uint32_t>(p, static_cast<std::uint32_t>(v)); }
std::int32_t TiraInt32(const std::uint8_t* p) { return static_cast<std::int32_t>(TiraLE<std::uint32_t>(p)); }

// Field offsets of the 45-byte run record.
constexpr std::size_t kEntidade = 0, kFace = 4, kReservado = 6, kBitola = 9, kQuantidade = 17,
                      kCamada = 19, kInicio = 21, kFim = 29, kComprimento = 37;

// The whole file goes to a temporary name beside it and takes its own name only once every
// record is written: a run killed or failing half-way never leaves a short Tabela.dad or
// Armadura.dad for a later step (or the sheets) to read as the design. The temporary name
// still ends in .dad, so the delete that starts every run sweeps away one left by a kill.
template <std::size_t N, typename Reg, typename Cod>
ErroArquivoDad GravaTodos(const std::filesystem::path& arquivo, const std::vector<Reg>& regs, Cod cod,
                          const SubstituiArquivo& substitui) {
    std::filesystem::path temporario = arquivo;
    // The temporary stays in the target's own folder, so that the plain rename below does not have
    // to cross volumes.
    temporario.replace_filename("~" + arquivo.filename().string());
    std::error_code ec;
    {
        std::ofstream f(temporario, std::ios::binary | std::ios::trunc);
        if (!f) return ErroArquivoDad::NaoAbriu;
        for (const Reg& r : regs) {
            const auto b = cod(r);
            f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(N));
        }
        // Closing flushes what is still buffered, and a failure there sets the stream's state.
        // That state also keeps any earlier failed write, so the one test below covers every
        // record. The file must also be closed before the replacement, since Windows may refuse to
        // rename an open one.
        f.close();
        if (!f) {
            std::filesystem::remove(temporario, ec);
            return ErroArquivoDad::FalhaGravacao;
        }
    }
    bool substituido;
    if (substitui) {
        substituido = substitui(temporario, arquivo);
    } else {
        std::filesystem::rename(temporario, arquivo, ec);
        // std::filesystem::rename replaces an existing target and clears ec on success, so an
        // empty ec means the new file is in place.
        substituido = !ec;
    }
    if (!substituido) {
        std::filesystem::remove(temporario, ec);
        return ErroArquivoDad::FalhaGravacao;
    }
    return ErroArquivoDad::Nenhum;
}

template <std::size_t N, typename Reg, typename Dec>
ErroArquivoDad LeTodos(const std::filesystem::path& arquivo, std::vector<Reg>& regs, Dec dec) {
    // Cleared before anything can fail, so the caller never mistakes old records for the file's.
    // After FalhaLeitura the vector holds the records read up to that point.
    regs.clear();
    std::ifstream f(arquivo, std::ios::binary);
    if (!f) return ErroArquivoDad::NaoAbriu;
    f.seekg(0, std::ios::end);
    const auto tamanho = static_cast<std::streamoff>(f.tellg());
    // tellg answers -1 when the position cannot be had; without this test the remainder and the
    // count below would work on a negative length.
    if (tamanho < 0) return ErroArquivoDad::FalhaLeitura;
    // With 45-byte records, 90 bytes give two and 100 leave a remainder of 10 and are refused. An
    // empty file passes and yields no records.
    if (tamanho % static_cast<std::streamoff>(N) != 0) return ErroArquivoDad::TamanhoInvalido;
    f.seekg(0, std::ios::beg);
    const auto n = static_cast<std::size_t>(tamanho) / N;
    regs.reserve(n);
    std::array<std::uint8_t, N> b{};
    for (std::size_t i = 0; i < n; ++i) {
        if (!f.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(N)))
            return ErroArquivoDad::FalhaLeitura;
        regs.push_back(dec(b));
    }
    return ErroArquivoDad::Nenhum;
}

}  // namespace

// The array's order is the file's order: field i lies at byte 8·i, so Cortante, at index 2, starts
// at byte 16. DecodificaRegTabela must list the same fields in the same order; a swap in just one
// of them would exchange values without any error.
BytesRegTabela CodificaRegTabela(const RegTabela& r) {
    const double campos[13] = {r.Posicao,      r.Momento,      r.Cortante,
                               r.Largura,      r.Altura,       r.AreaConcreto,
                               r.LinhaNeutra,  r.AreaInferior, r.AreaSuperior,
                               r.AreaMinima,   r.AreaInferiorAdotada,
                               r.AreaSuperiorAdotada,          r.EspacamentoEstribos};
    BytesRegTabela b{};
    for (std::size_t i = 0; i < 13; ++i) PoeDouble(b.data() + 8 * i, campos[i]);
    return b;
}

RegTabela DecodificaRegTabela(const BytesRegTabela& b) {
    RegTabela r;
    double* campos[13] = {&r.Posicao,      &r.Momento,      &r.Cortante,
                          &r.Largura,      &r.Altura,       &r.AreaConcreto,
                          &r.LinhaNeutra,  &r.AreaInferior, &r.AreaSuperior,
                          &r.AreaMinima,   &r.AreaInferiorAdotada,
                          &r.AreaSuperiorAdotada,           &r.EspacamentoEstribos};
    for (std::size_t i = 0; i < 13; ++i) *campos[i] = TiraDouble(b.data() + 8 * i);
    return r;
}

// Fields are placed one by one because the record is packed: Bitola starts at byte 9, where a
// struct in memory would have padding. The last field starts at 37 and its 8 bytes end the record
// at 45.
BytesRegArmadura CodificaRegArmadura(const RegArmadura& r) {
    BytesRegArmadura b{};
    PoeInt32(b.data() + kEntidade, r.Entidade);
    PoeInt16(b.data() + kFace, r.Face);
    // The reserved bytes are carried through both ways, so reading a record and writing it back
    // leaves them as they were.
    std::memcpy(b.data() + kReservado, r.Reservado.data(), 3);
    PoeDouble(b.data() + kBitola, r.Bitola);
    PoeInt16(b.data() + kQuantidade, r.Quantidade);
    PoeInt16(b.data() + kCamada, r.Camada);
    PoeDouble(b.data() + kInicio, r.Inicio);
    PoeDouble(b.data() + kFim, r.Fim);
    PoeDouble(b.data() + kComprimento, r.Comprimento);
    return b;
}

RegArmadura DecodificaRegArmadura(const BytesRegArmadura& b) {
    RegArmadura r;
    r.Entidade = TiraInt32(b.data() + kEntidade);
    r.Face = TiraInt16(b.data() + kFace);
    std::memcpy(r.Reservado.data(), b.data() + kReservado, 3);
    r.Bitola = TiraDouble(b.data() + kBitola);
    r.Quantidade = TiraInt16(b.data() + kQuantidade);
    r.Camada = TiraInt16(b.data() + kCamada);
    r.Inicio = TiraDouble(b.data() + kInicio);
    r.Fim = TiraDouble(b.data() + kFim);
    r.Comprimento = TiraDouble(b.data() + kComprimento);
    return r;
}

ErroArquivoDad ApagaArquivosDad(const std::filesystem::path& pastaDados) {
    std::error_code ec;
    if (!std::filesystem::is_directory(pastaDados, ec)) return ErroArquivoDad::Nenhum;
    // Paths are gathered first and deleted afterwards, because removing entries during a directory
    // walk leaves it unspecified what the iterator still visits.
    std::vector<std::filesystem::path> apagar;
    for (const auto& ent : std::filesystem::directory_iterator(pastaDados, ec)) {
        if (!ent.is_regular_file(ec)) continue;
        // The Windows wildcard *.dad matches the extension without regard to case.
        std::string ext = ent.path().extension().string();
        // tolower is undefined for negative values other than EOF, which a plain char above 127
        // can be; hence the cast to unsigned char.
        for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (ext == ".dad") apagar.push_back(ent.path());
    }
    if (ec) return ErroArquivoDad::NaoApagou;
    for (const auto& p : apagar) {
        // A file already gone is not an error here: remove returns false and leaves ec clear. The
        // first real failure stops the loop, with the later files still in place.
        std::filesystem::remove(p, ec);
        if (ec) return ErroArquivoDad::NaoApagou;
    }
    return ErroArquivoDad::Nenhum;
}

ErroArquivoDad GravaTabela(const std::filesystem::path& arquivo, const std::vector<RegTabela>& regs,
                           const SubstituiArquivo& substitui) {
    // The size given must equal the length of the array the encoder returns, since GravaTodos
    // writes that many bytes from it.
    return GravaTodos<TamanhoRegTabela>(arquivo, regs, CodificaRegTabela, substitui);
}

ErroArquivoDad LeTabela(const std::filesystem::path& arquivo, std::vector<RegTabela>& regs) {
    return LeTodos<TamanhoRegTabela>(arquivo, regs, DecodificaRegTabela);
}

ErroArquivoDad GravaArmadura(const std::filesystem::path& arquivo, const std::vector<RegArmadura>& regs,
                             const SubstituiArquivo& substitui) {
    return GravaTodos<TamanhoRegArmadura>(arquivo, regs, CodificaRegArmadura, substitui);
}

ErroArquivoDad LeArmadura(const std::filesystem::path& arquivo, std::vector<RegArmadura>& regs) {
    return LeTodos<TamanhoRegArmadura>(arquivo, regs, DecodificaRegArmadura);
}

ErroArquivoDad LeRegArmadura(const std::filesystem::path& arquivo, std::size_t n, RegArmadura& reg) {
    // Records count from 1; a zero would put the seek below one record before the start of the
    // file.
    if (n == 0) return ErroArquivoDad::ForaDoArquivo;
    std::ifstream f(arquivo, std::ios::binary);
    if (!f) return ErroArquivoDad::NaoAbriu;
    f.seekg(0, std::ios::end);
    const auto tamanho = static_cast<std::streamoff>(f.tellg());
    // The end of record n: for n = 3 it is 135, so the file needs at least 135 bytes and reading
    // starts at 90. Only this reach is checked, not that the length is a whole number of records.
    const auto fim = static_cast<std::streamoff>(n * TamanhoRegArmadura);
    if (tamanho < fim) return ErroArquivoDad::ForaDoArquivo;
    f.seekg(fim - static_cast<std::streamoff>(TamanhoRegArmadura), std::ios::beg);
    BytesRegArmadura b{};
    if (!f.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size())))
        return ErroArquivoDad::FalhaLeitura;
    // The caller's record is assigned only after a full read, so on any error it keeps its former
    // value.
    reg = DecodificaRegArmadura(b);
    return ErroArquivoDad::Nenhum;
}

ErroArquivoDad GravaRegArmadura(const std::filesystem::path& arquivo, std::size_t n, const RegArmadura& reg) {
    if (n == 0) return ErroArquivoDad::ForaDoArquivo;
    // Opening for both input and output keeps the contents and fails on a missing file; output
    // alone would truncate it and lose the other runs.
    std::fstream f(arquivo, std::ios::binary | std::ios::in | std::ios::out);
    if (!f) return ErroArquivoDad::NaoAbriu;
    f.seekg(0, std::ios::end);
    const auto tamanho = static_cast<std::streamoff>(f.tellg());
    const auto fim = static_cast<std::streamoff>(n * TamanhoRegArmadura);
    // A record is only ever rewritten in place; the file never grows here.
    if (tamanho < fim) return ErroArquivoDad::ForaDoArquivo;
    f.seekp(fim - static_cast<std::streamoff>(TamanhoRegArmadura), std::ios::beg);
    const auto b = CodificaRegArmadura(reg);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    // Pushes the buffered record out before the state is tested; otherwise a failed write would
    // show only when the destructor closes the file, too late to report.
    f.flush();
    return f ? ErroArquivoDad::Nenhum : ErroArquivoDad::FalhaGravacao;
}

}  // namespace trelvanto
