// The DWG 2007 container read back by a reader of its own (the layout block at 0x80, the page
// map, the section map, the pages: Reed-Solomon blocks checked by their syndromes, the 2007
// decompression), which recomputes every value the container stores with the writer's own
// functions. It reads three drawings a CAD program saved (../shared/dwg-2007-reference from the
// project's root; the test skips, saying so, when the folder is absent) and the files our writer
// makes: both must follow the same rules.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/cad/cad.h"
#include "platform/cad/dwg.h"
#include "platform/cad/dwg_interno.h"
#include "platform/cad/motor.h"

namespace {

namespace dwg = cad::dwg;

std::uint64_t Rll(const std::string& s, std::size_t i) {
    std::uint64_t v = 0;
    for (int k = 7; k >= 0; --k) v = v << 8 | static_cast<std::uint8_t>(s[i + k]);
    return v;
}
std::size_t Oito(std::size_t n) { return (n + 7) / 8 * 8; }

// ---- The checksums, from their description, one bit at a time ----

// Where the k-th byte a CRC takes sits among n bytes: each group of eight is taken as its pairs
// from the last (6 7 4 5 2 3 0 1); a rest of four or more starts with its second pair.
std::size_t Posicao(std::size_t k, std::size_t n) {
    const std::size_t grupo = k / 8 * 8, j = k % 8;
    if (grupo + 8 <= n) return grupo + (6 - j / 2 * 2) + j % 2;
    if (n - grupo >= 4 && j < 4) return grupo + (j < 2 ? j + 2 : j - 2);
    return k;
}
std::uint64_t CrcBitNormal(std::uint64_t crc, const std::string& d, bool ordemDoFormato = true) {
    for (std::size_t k = 0; k < d.size(); ++k) {
        crc ^= std::uint64_t{static_cast<std::uint8_t>(d[ordemDoFormato ? Posicao(k, d.size()) : k])} << 56;
        for (int b = 0; b < 8; ++b) crc = crc >> 63 ? crc << 1 ^ 0x42F0E1EBA9EA3693ull : crc << 1;
    }
    return crc;
}
std::uint64_t CrcBitEspelhado(std::uint64_t crc, const std::string& d, bool ordemDoFormato = true) {
    for (std::size_t k = 0; k < d.size(); ++k) {
        crc ^= static_cast<std::uint8_t>(d[ordemDoFormato ? Posicao(k, d.size()) : k]);
        for (int b = 0; b < 8; ++b) crc = crc & 1 ? crc >> 1 ^ 0x95AC9329AC4BC9B5ull : crc >> 1;
    }
    return crc;
}
// The page checksum's two sums modulo 65521, over the bytes in the CRCs' order.
std::uint32_t Somas(std::uint32_t s1, std::uint32_t s2, const std::string& d) {
    for (std::size_t k = 0; k < d.size(); ++k) {
        s1 = (s1 + static_cast<std::uint8_t>(d[Posicao(k, d.size())])) % 65521;
        s2 = (s2 + s1) % 65521;
    }
    return s2 << 16 | s1;
}
std::uint32_t HashNome(const std::string& nome) {
    std::string u;
    for (char c : nome + '\0') u += std::string{c, '\0'};
    return Somas(static_cast<std::uint32_t>(nome.size() + 1), 0, u);
}

TEST(Dwg2007, TheChecksumsAreTheDescribedOnes) {
    // The two kernels against the published check values of "123456789": CRC-64/ECMA-182 for the
    // normal one, CRC-64 of Jones (reflected, as Redis uses it) for the mirrored one; the mirrored
    // one's table, as the description prints it, opens with 0x7AD870C830358979.
    const std::string nove = "123456789";
    EXPECT_EQ(CrcBitNormal(0, nove, false), 0x6C40DF5F0B497347ull);
    EXPECT_EQ(CrcBitEspelhado(0, nove, false), 0xE9C6D914C4B8D9CAull);
    EXPECT_EQ(CrcBitEspelhado(0, std::string(1, '\x01'), false), 0x7AD870C830358979ull);
    // The byte order, by the positions it takes: 13 bytes are a group and a rest of five.
    std::vector<std::size_t> ordem;
    for (std::size_t k = 0; k < 13; ++k) ordem.push_back(Posicao(k, 13));
    EXPECT_EQ(ordem, (std::vector<std::size_t>{6, 7, 4, 5, 2, 3, 0, 1, 10, 11, 8, 9, 12}));
    // The writer's functions against these, on lengths that leave every rest.
    std::mt19937 gerador(7);
    for (std::size_t n : {0u, 1u, 5u, 8u, 13u, 0x110u, 0x15B0u, 0x15B7u, 0x4000u}) {
        std::string d(n, '\0'), ordenado;
        for (char& c : d) c = static_cast<char>(gerador());
        for (std::size_t k = 0; k < n; ++k) ordenado.push_back(d[Posicao(k, n)]);
        EXPECT_EQ(dwg::CrcNormal(dwg::Semente2(0, n), d), ~CrcBitNormal(dwg::Semente2(0, n), d)) << n;
        EXPECT_EQ(dwg::CrcPagina(d), CrcBitEspelhado(dwg::Semente1(0, n), d)) << n;
        // The sums are the 2004 page checksum's (already checked against the 2004 readers).
        EXPECT_EQ(Somas(0x1234, 0x5678, d),
                  dwg::SomaPagina(0x56781234, reinterpret_cast<const std::uint8_t*>(ordenado.data()), n))
            << n;
    }
    // The section-name hash: the sums over the name in UTF-16, against the hashes files of the
    // program that made the format carry (which also checks the byte order on real values).
    const std::vector<std::pair<std::string, std::uint32_t>> hashes = {
        {"AcDb:Header", 0x32B803D9},       {"AcDb:Classes", 0x3F54045F},     {"AcDb:Handles", 0x3F6E0450},
        {"AcDb:AcDbObjects", 0x674C05A9},  {"AcDb:AuxHeader", 0x54F0050A},   {"AcDb:AppInfo", 0x3FA0043E},
        {"AcDb:AppInfoHistory", 0x96DE0737}, {"AcDb:RevHistory", 0x60A205B3}, {"AcDb:ObjFreeSpace", 0x77E2061F},
        {"AcDb:Template", 0x4A1404CE},     {"AcDb:SummaryInfo", 0x717A060F}, {"AcDb:Preview", 0x40AA0473},
        {"AcDb:XrefManifest", 0x7AE40662}, {"AcDb:FileDepList", 0x6C4205CA}};
    for (const auto& [nome, hash] : hashes) {
        EXPECT_EQ(HashNome(nome), hash) << nome;
        EXPECT_EQ(dwg::HashNome(nome), hash) << nome;
    }
}

// The two values that open the check data, by the rule as described, over the bit-at-a-time
// kernels above: words made by turning r1, r2 (and C0) left by the low five bits of one another.
std::pair<std::uint64_t, std::uint64_t> VerificacaoDescrita(std::uint64_t r1, std::uint64_t r2) {
    auto rot = [](std::uint64_t v, std::uint64_t c) {
        const unsigned n = c & 0x1F;
        return n ? v << n | v >> (64 - n) : v;
    };
    auto bytes = [](const std::vector<std::uint64_t>& ws) {
        std::string s;
        for (std::uint64_t w : ws)
            for (int k = 0; k < 8; ++k) s.push_back(static_cast<char>(w >> (8 * k)));
        return s;
    };
    std::vector<std::uint64_t> a(8);
    a[0] = rot(r1, r2), a[1] = rot(a[0], a[0]), a[2] = rot(r2, a[1]), a[3] = rot(a[2], a[2]);
    a[4] = rot(r1, a[3]), a[5] = rot(a[4], a[4]), a[6] = rot(a[5], a[5]), a[7] = rot(a[6], a[6]);
    const std::uint64_t c0 = ~CrcBitNormal(~r2, bytes(a));
    std::vector<std::uint64_t> b(8);
    b[0] = rot(r1, r2), b[1] = rot(c0, b[0]), b[2] = rot(r2, b[1]), b[3] = rot(c0, b[2]);
    b[4] = rot(r1, b[3]), b[5] = rot(c0, b[4]), b[6] = rot(r2, b[5]), b[7] = rot(b[6], b[6]);
    return {c0, CrcBitEspelhado(~r1, bytes(b))};
}

TEST(Dwg2007, TheCheckDataOpensWithTwoCrcsOfItsRandomValues) {
    // (r1, r2) -> (C0, C1) as the three drawings of ../shared/dwg-2007-reference carry them at
    // 0x458 (Arc, ConstructionLine, example_2007): the writer's function gives the stored values.
    struct Caso {
        std::uint64_t r1, r2, c0, c1;
    };
    for (const Caso& k : {Caso{0x4C0B31C29E60FD9B, 0xDF29EF0AD1B6203B, 0x9E8AF015B03E3CE3, 0xE7D86EA4C77F519B},
                          Caso{0xEFD7D22A2ABCDBD8, 0x111154E4848082A1, 0x9D22308ED61A094D, 0x5EE7CADF29CC4E9A},
                          Caso{0xE58B031FDA4636C8, 0xD49341D42D360991, 0x126CA9C6C0C47A9B, 0x594DA447079D8E81}}) {
        const dwg::VerificacaoInicial v = dwg::CalcularVerificacao(k.r1, k.r2);
        EXPECT_EQ(v.c0, k.c0) << std::hex << k.r1;
        EXPECT_EQ(v.c1, k.c1) << std::hex << k.r1;
        EXPECT_EQ(VerificacaoDescrita(k.r1, k.r2), std::pair(k.c0, k.c1)) << std::hex << k.r1;
    }
    // Other values, among them turns by 0 (low five bits clear) and by 31, against the rule.
    std::mt19937_64 gerador(2007);
    std::vector<std::pair<std::uint64_t, std::uint64_t>> pares = {
        {0, 0}, {~0ull, ~0ull}, {0x20, 0x40}, {0x1F, 0xFFFFFFFFFFFFFFE0ull}, {1, 31}};
    for (int i = 0; i < 50; ++i) pares.emplace_back(gerador(), gerador());
    for (const auto& [r1, r2] : pares) {
        const dwg::VerificacaoInicial v = dwg::CalcularVerificacao(r1, r2);
        EXPECT_EQ(std::pair(v.c0, v.c1), VerificacaoDescrita(r1, r2)) << std::hex << r1 << " " << r2;
    }
}

// ---- A reader of the container ----

// GF(256) with the given polynomial, and the syndromes of a codeword whose byte j (0 to 254) is
// the coefficient of x^((j + 255 - k) % 255): data bytes above the parity bytes.
struct Gf {
    int exp[512], log[256];
    explicit Gf(int poli) {
        for (int i = 0, x = 1; i < 255; ++i) {
            exp[i] = exp[i + 255] = x;
            log[x] = i;
            x <<= 1;
            if (x & 0x100) x ^= poli;
        }
    }
    bool palavraValida(const std::uint8_t* c, int k) const {
        for (int r = 1; r <= 255 - k; ++r) {
            int s = 0;
            for (int j = 0; j < 255; ++j) {
                const int potencia = j < k ? j + 255 - k : j - k;
                if (c[j]) s ^= exp[(log[c[j]] + r * potencia) % 255];
            }
            if (s) return false;
        }
        return true;
    }
};
const Gf& GfSistema() {
    static const Gf g(0x169);
    return g;
}
const Gf& GfDados() {
    static const Gf g(0x11D);
    return g;
}

// Undoes the interleaving of `blocos` codewords, checks each, and gives their data parts.
std::string DecodificarRs(const std::string& s, std::size_t inicio, std::size_t blocos, int k, const Gf& gf,
                          bool& valido) {
    std::string r;
    if (inicio + blocos * 255 > s.size()) {
        valido = false;
        return r;
    }
    std::uint8_t c[255];
    for (std::size_t b = 0; b < blocos; ++b) {
        for (std::size_t j = 0; j < 255; ++j) c[j] = static_cast<std::uint8_t>(s[inicio + j * blocos + b]);
        valido = valido && gf.palavraValida(c, k);
        r.append(reinterpret_cast<const char*>(c), k);
    }
    return r;
}

// The 2007 decompression, from the description: literal runs stored in 32-byte groups of four
// 8-byte parts last first and a rest in pieces, and the four kinds of back reference. Gives "?"
// for a stream that does not decode to `tamanho` bytes.
std::string Descomprimir(const std::string& c, std::size_t tamanho) {
    static const std::vector<std::vector<std::pair<int, int>>> resto = {
        {}, {{1, 0}}, {{2, 0}}, {{3, 0}}, {{4, 0}}, {{1, 4}, {4, 0}}, {{1, 5}, {4, 1}, {1, 0}},
        {{2, 5}, {4, 1}, {1, 0}}, {{8, 0}}, {{1, 8}, {8, 0}}, {{1, 9}, {8, 1}, {1, 0}},
        {{2, 9}, {8, 1}, {1, 0}}, {{4, 8}, {8, 0}}, {{1, 12}, {4, 8}, {8, 0}},
        {{1, 13}, {4, 9}, {8, 1}, {1, 0}}, {{2, 13}, {4, 9}, {8, 1}, {1, 0}}, {{16, 0}},
        {{8, 9}, {1, 8}, {8, 0}}, {{1, 17}, {16, 1}, {1, 0}}, {{3, 16}, {16, 0}},
        {{4, 16}, {8, 8}, {8, 0}}, {{1, 20}, {4, 16}, {8, 8}, {8, 0}}, {{2, 20}, {4, 16}, {8, 8}, {8, 0}},
        {{3, 20}, {4, 16}, {8, 8}, {8, 0}}, {{8, 16}, {16, 0}}, {{8, 17}, {1, 16}, {16, 0}},
        {{1, 25}, {8, 17}, {1, 16}, {16, 0}}, {{2, 25}, {8, 17}, {1, 16}, {16, 0}},
        {{4, 24}, {8, 16}, {8, 8}, {8, 0}}, {{1, 28}, {4, 24}, {8, 16}, {8, 8}, {8, 0}},
        {{2, 28}, {4, 24}, {8, 16}, {8, 8}, {8, 0}}, {{1, 30}, {4, 26}, {8, 18}, {8, 10}, {8, 2}, {2, 0}}};
    std::string r;
    std::size_t i = 0;
    bool erro = false;
    auto byte = [&]() -> unsigned {
        if (i >= c.size()) {
            erro = true;
            return 0;
        }
        return static_cast<std::uint8_t>(c[i++]);
    };
    auto literal = [&](std::size_t n) {
        if (i + n > c.size()) {
            erro = true;
            return;
        }
        std::size_t base = i;
        for (; n >= 32; n -= 32, base += 32)
            for (int parte : {24, 16, 8, 0}) r += c.substr(base + parte, 8);
        for (const auto& [t, o] : resto[n]) {
            const std::string p = c.substr(base + o, t);
            if (t == 2 || t == 3) r.append(p.rbegin(), p.rend());
            else if (t == 16) r += p.substr(8) + p.substr(0, 8);
            else r += p;
        }
        i = base + n;
    };
    auto comprimentoLiteral = [&](unsigned op) {
        std::size_t n = op + 8;
        if (n == 0x17) {
            unsigned m = byte();
            n += m;
            if (m == 0xFF) do {
                    m = byte();
                    m |= byte() << 8;
                    n += m;
                } while (m == 0xFFFF && !erro);
        }
        return n;
    };
    // A back reference: how far back and how long; `op` becomes the byte whose low bits count
    // the literal bytes that follow.
    auto referencia = [&](unsigned& op, std::size_t& distancia, std::size_t& n) {
        switch (op >> 4) {
        case 0:
            n = (op & 0x0F) + 0x13;
            distancia = byte();
            op = byte();
            n += (op >> 3) & 0x10;
            distancia += ((op & 0x78) << 5) + 1;
            break;
        case 1:
            n = (op & 0x0F) + 3;
            distancia = byte();
            op = byte();
            distancia += ((op & 0xF8) << 5) + 1;
            break;
        case 2:
            distancia = byte();
            distancia |= byte() << 8;
            n = op & 7;
            if ((op & 8) == 0) {
                op = byte();
                n += op & 0xF8;
            } else {
                ++distancia;
                n += byte() << 3;
                op = byte();
                n += ((op & 0xF8) << 8) + 0x100;
            }
            break;
        default:
            n = op >> 4;
            distancia = op & 0x0F;
            op = byte();
            distancia += ((op & 0xF8) << 1) + 1;
        }
    };
    std::size_t n = 0;
    unsigned op = byte();
    if ((op & 0xF0) == 0x20) {
        byte();
        byte();
        n = byte() & 7;
    }
    while (i < c.size() && !erro) {
        if (n == 0) n = comprimentoLiteral(op);
        literal(n);
        n = 0;
        if (i >= c.size() || erro) break;
        op = byte();
        std::size_t distancia = 0, m = 0;
        referencia(op, distancia, m);
        while (!erro) {
            if (distancia == 0 || distancia > r.size()) return "?";
            for (std::size_t k = 0; k < m; ++k) r.push_back(r[r.size() - distancia]);
            n = op & 7;
            if (n != 0 || i >= c.size()) break;
            op = byte();
            if (op >> 4 == 0) break;
            if (op >> 4 == 0x0F) op &= 0x0F;
            referencia(op, distancia, m);
        }
    }
    return !erro && r.size() == tamanho ? r : "?";
}

std::string Ler(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    return o.str();
}

// What the reader found, for the checks of each test.
struct Conteudo {
    std::map<std::string, std::string> secoes;
    int paginasMultibloco = 0;
    int valoresConferidos = 0;  // the stored check values recomputed (CRCs, sums, hashes, seeds)
};

// Whether `b` is the stream's padding `r`, taken cyclically from one place: from its start for
// every run of padding, except that CAD files put a few bytes from further on after the page
// map's codewords.
bool EhEnchimento(const std::string& b, const std::string& r) {
    if (b.empty()) return true;
    for (std::size_t o = 0; o < r.size(); o += 4) {
        bool igual = true;
        for (std::size_t i = 0; i < b.size() && igual; ++i) igual = b[i] == r[(o + i) % r.size()];
        if (igual) return true;
    }
    return false;
}

// Reads the container of `s` and recomputes every value it stores with the writer's functions.
Conteudo Conferir(const std::string& s) {
    Conteudo c;
    // A stored check value against the one the writer's functions give.
    auto conferir = [&c](std::uint64_t guardado, std::uint64_t calculado, const std::string& onde) {
        EXPECT_EQ(guardado, calculado) << onde;
        ++c.valoresConferidos;
    };
    // A stored value checked by what it gives (the random seed, the key).
    auto conferirQue = [&c](bool certo, const std::string& onde) {
        EXPECT_TRUE(certo) << onde;
        ++c.valoresConferidos;
    };
    if (s.size() < 0x880 || s.substr(0, 6) != "AC1021") {
        ADD_FAILURE() << "not a DWG 2007 file";
        return c;
    }
    // The layout block: three interleaved (255, 239) codewords at 0x80, then padding and the
    // check data; its copy closes the file.
    bool valido = true;
    const std::string e = DecodificarRs(s, 0x80, 3, 239, GfSistema(), valido);
    EXPECT_TRUE(valido);
    const std::uint64_t chave = Rll(e, 8);
    conferir(Rll(e, 0), dwg::CrcChave(chave), "check sequence CRC");
    const auto guardado = static_cast<std::int32_t>(Rll(e, 24) & 0xFFFFFFFF);
    const std::size_t tamanhoGuardado = guardado < 0 ? -static_cast<std::int64_t>(guardado) : guardado;
    if (tamanhoGuardado + 32 > e.size()) {
        ADD_FAILURE() << "layout record of " << guardado << " bytes";
        return c;
    }
    const std::string registro = e.substr(32, tamanhoGuardado);
    conferir(Rll(e, 16), dwg::CrcNormal(dwg::Semente2(0, registro.size()), registro), "stored record CRC");
    const std::string h = guardado > 0 ? Descomprimir(registro, 0x110) : registro;
    if (h.size() != 0x110) {
        ADD_FAILURE() << "layout record of " << h.size() << " bytes";
        return c;
    }
    conferir(Rll(h, 0x108), dwg::CrcNormal(dwg::Semente2(0, 0x110), h.substr(0, 0x108) + std::string(8, '\0')),
             "record CRC");
    EXPECT_EQ(Rll(h, 0x08), s.size());
    const std::size_t copiaBloco = 0x480 + Rll(h, 0x48);
    EXPECT_EQ(copiaBloco + 0x400, s.size());
    EXPECT_EQ(s.substr(copiaBloco), s.substr(0x80, 0x400));

    // The random stream of the random seed: its padding, and its draws where CAD files keep them
    // (found by the key; what comes before it in the stream is not stored).
    dwg::Fluxo2007 fluxo(Rll(h, 0x100));
    const std::string& enchimento = fluxo.enchimento();
    const std::string unidade = e.substr(0, 32 + tamanhoGuardado);
    const std::size_t copias = 3 * 239 / Oito(unidade.size());
    for (std::size_t k = 0; k < copias; ++k) EXPECT_EQ(e.substr(k * Oito(unidade.size()), unidade.size()), unidade) << k;
    EXPECT_EQ(e.substr(copias * Oito(unidade.size())), enchimento.substr(0, 3 * 239 - copias * Oito(unidade.size())));
    conferirQue(s.substr(0x80 + 3 * 255, 0x3D8 - 3 * 255) == enchimento.substr(0, 0x3D8 - 3 * 255),
                "random seed: the padding after the layout block's codewords is its stream's");
    const std::string verificacao = s.substr(0x458, 0x28);
    std::size_t k = dwg::Fluxo2007::PalavrasEnchimento;
    while (k < 4096 && fluxo.par(k + 12) != chave) ++k;
    conferirQue(k < 4096, "the key is a pair of the random stream");
    conferir(Rll(h, 0xE0), dwg::SementeCodificada(fluxo.par(k)), "section map seed");
    conferir(Rll(h, 0x20), dwg::SementeCodificada(fluxo.par(k + 2)), "page map seed");
    conferir(Rll(verificacao, 16), fluxo.par(k + 4), "check data r1");
    conferir(Rll(verificacao, 24), fluxo.par(k + 6), "check data r2");
    conferir(Rll(verificacao, 32), dwg::SementeCodificada(fluxo.par(k + 8)), "check data seed");
    conferir(Rll(h, 0xF8), dwg::SementeCodificada(fluxo.par(k + 10)), "encoded CRC seed");
    conferir(Rll(h, 0xF0), 0, "CRC seed");  // the seed the encoded ones stand for
    // The check data opens with two CRCs over words made of the two values that follow them.
    const dwg::VerificacaoInicial inicial = dwg::CalcularVerificacao(Rll(verificacao, 16), Rll(verificacao, 24));
    conferir(Rll(verificacao, 0), inicial.c0, "check data C0");
    conferir(Rll(verificacao, 8), inicial.c1, "check data C1");

    // The page map: (size, number) pairs, the pages one after another from 0x480 to the copy of
    // the layout block.
    std::map<std::uint64_t, std::pair<std::size_t, std::uint64_t>> paginas;  // number -> (address, size)
    auto paginaSistema = [&](std::size_t endereco, std::size_t tamanhoPagina, std::uint64_t comprimido,
                             std::uint64_t tamanho, std::uint64_t copiasGuardadas, std::uint64_t crcComprimido,
                             std::uint64_t crcPlano) -> std::string {
        // Readers count the blocks from the copies the record names.
        const std::size_t blocos = (Oito(comprimido) * copiasGuardadas + 238) / 239;
        const dwg::ArranjoSistema arranjo = dwg::ArranjarPaginaSistema(comprimido);
        EXPECT_EQ(copiasGuardadas, arranjo.copias) << endereco;
        EXPECT_EQ(blocos, arranjo.blocos) << endereco;
        bool ok = true;
        const std::string pe = DecodificarRs(s, endereco, blocos, 239, GfSistema(), ok);
        EXPECT_TRUE(ok) << endereco;
        if (!ok) return {};
        const std::string dados = pe.substr(0, comprimido);
        for (std::size_t k = 1; k < copiasGuardadas; ++k) EXPECT_EQ(pe.substr(k * Oito(comprimido), comprimido), dados);
        EXPECT_EQ(pe.substr(copiasGuardadas * Oito(comprimido)),
                  enchimento.substr(0, pe.size() - copiasGuardadas * Oito(comprimido)));
        EXPECT_GE(tamanhoPagina, blocos * 255) << endereco;
        if (tamanhoPagina >= blocos * 255) {
            EXPECT_TRUE(EhEnchimento(s.substr(endereco + blocos * 255, tamanhoPagina - blocos * 255), enchimento))
                << endereco;
        }
        const std::string plano = comprimido < tamanho ? Descomprimir(dados, tamanho) : dados.substr(0, tamanho);
        conferir(crcComprimido, dwg::CrcPagina(dados), "CRC of the stored system page at " + std::to_string(endereco));
        conferir(crcPlano, dwg::CrcPagina(plano), "CRC of the plain system page at " + std::to_string(endereco));
        return plano;
    };
    const std::size_t enderecoMapa = 0x480 + Rll(h, 0x38);
    if (enderecoMapa >= s.size()) {
        ADD_FAILURE() << "page map at " << enderecoMapa;
        return c;
    }
    // Its size in the file is its own to say: first read as its blocks alone.
    const std::size_t blocosMapa = (Oito(Rll(h, 0x50)) * Rll(h, 0x18) + 238) / 239;
    const std::string mapa = paginaSistema(enderecoMapa, blocosMapa * 255, Rll(h, 0x50), Rll(h, 0x58), Rll(h, 0x18),
                                           Rll(h, 0x10), Rll(h, 0x80));
    if (mapa.size() != Rll(h, 0x58)) {
        ADD_FAILURE() << "page map of " << mapa.size() << " bytes";
        return c;
    }
    std::size_t a = 0x480;
    std::uint64_t maiorId = 0;
    for (std::size_t i = 0; i + 16 <= mapa.size(); i += 16) {
        paginas[Rll(mapa, i + 8)] = {a, Rll(mapa, i)};
        maiorId = std::max(maiorId, Rll(mapa, i + 8));
        a += Rll(mapa, i);
    }
    EXPECT_EQ(a, copiaBloco);
    EXPECT_EQ(paginas.size(), Rll(h, 0x60));
    EXPECT_EQ(maiorId, Rll(h, 0x68));
    for (const auto& [id, deslocamento] : {std::pair{Rll(h, 0x40), Rll(h, 0x38)}, std::pair{Rll(h, 0x30), Rll(h, 0x28)}}) {
        if (!paginas.count(id) || paginas[id].second < blocosMapa * 255) {
            ADD_FAILURE() << "no page " << id;
            return c;
        }
        EXPECT_EQ(paginas[id].first, 0x480 + deslocamento);
        EXPECT_TRUE(EhEnchimento(s.substr(paginas[id].first + blocosMapa * 255, paginas[id].second - blocosMapa * 255),
                                 enchimento));
    }
    // Both maps are written twice, the copy byte for byte.
    auto mesmaPagina = [&](std::uint64_t id1, std::uint64_t id2) {
        EXPECT_NE(id1, id2);
        EXPECT_EQ(s.substr(paginas[id1].first, paginas[id1].second), s.substr(paginas[id2].first, paginas[id2].second));
    };
    mesmaPagina(Rll(h, 0x40), Rll(h, 0x30));
    if (!paginas.count(Rll(h, 0xC0)) || !paginas.count(Rll(h, 0xB8))) {
        ADD_FAILURE() << "no section map";
        return c;
    }
    mesmaPagina(Rll(h, 0xC0), Rll(h, 0xB8));

    // The section map: every entry's name hash; every page's codewords, padding, CRC (over what
    // it stores) and checksum (over its plain bytes); the sections put together.
    const auto [enderecoSecoes, tamanhoSecoes] = paginas[Rll(h, 0xC0)];
    const std::string secoes = paginaSistema(enderecoSecoes, tamanhoSecoes, Rll(h, 0xB0), Rll(h, 0xC8), Rll(h, 0xD8),
                                             Rll(h, 0xD0), Rll(h, 0xA8));
    if (secoes.size() != Rll(h, 0xC8)) {
        ADD_FAILURE() << "section map of " << secoes.size() << " bytes";
        return c;
    }
    std::size_t p = 0, entradas = 0;
    while (p + 64 <= secoes.size()) {
        ++entradas;
        const std::uint64_t tamanho = Rll(secoes, p), comprimentoNome = Rll(secoes, p + 32),
                            codificacao = Rll(secoes, p + 48), npag = Rll(secoes, p + 56);
        std::string nome;
        for (std::size_t k = 0; k + 2 < comprimentoNome; k += 2) nome.push_back(secoes[p + 64 + k]);
        conferir(Rll(secoes, p + 24), nome.empty() ? 0u : dwg::HashNome(nome), "name hash of " + nome);
        p += 64 + comprimentoNome;
        if (tamanho > s.size() * 64 || p + npag * 56 > secoes.size()) {
            ADD_FAILURE() << nome << ": " << tamanho << " bytes in " << npag << " pages";
            return c;
        }
        std::string junto(tamanho, '\0');
        for (std::uint64_t j = 0; j < npag; ++j, p += 56) {
            const std::uint64_t inicio = Rll(secoes, p), id = Rll(secoes, p + 16), bruto = Rll(secoes, p + 24),
                                comprimido = Rll(secoes, p + 32);
            if (!paginas.count(id) || comprimido > paginas[id].second) {
                ADD_FAILURE() << nome << ": page " << id;
                return c;
            }
            const auto [endereco, tamanhoPagina] = paginas[id];
            std::string guardada;
            if (codificacao == 4) {  // Reed-Solomon coded, padded from the stream
                const std::size_t blocos = (Oito(comprimido) + 250) / 251;
                c.paginasMultibloco += blocos > 1;
                bool ok = true;
                const std::string pe = DecodificarRs(s, endereco, blocos, 251, GfDados(), ok);
                EXPECT_TRUE(ok) << nome;
                if (!ok) return c;
                guardada = pe.substr(0, comprimido);
                EXPECT_EQ(pe.substr(Oito(comprimido)), enchimento.substr(0, pe.size() - Oito(comprimido))) << nome;
                EXPECT_EQ(tamanhoPagina, (blocos * 255 + 31) / 32 * 32) << nome;
                EXPECT_EQ(s.substr(endereco + blocos * 255, tamanhoPagina - blocos * 255),
                          enchimento.substr(0, tamanhoPagina - blocos * 255))
                    << nome;
            } else {  // stored as it is
                guardada = s.substr(endereco, comprimido);
            }
            const std::string parte = comprimido < bruto ? Descomprimir(guardada, bruto) : guardada.substr(0, bruto);
            if (parte.size() != bruto || inicio + bruto > tamanho) {
                ADD_FAILURE() << nome << ": page " << id << " of " << parte.size() << " bytes";
                return c;
            }
            conferir(Rll(secoes, p + 48), dwg::CrcPagina(guardada), nome + " page CRC");
            conferir(Rll(secoes, p + 40), dwg::SomaPagina2007(parte), nome + " page checksum");
            junto.replace(inicio, bruto, parte);
        }
        if (!nome.empty()) c.secoes[nome] = junto;
    }
    EXPECT_EQ(entradas, Rll(h, 0xA0));
    return c;
}

const std::filesystem::path& PastaReferencia() {
    static const std::filesystem::path p = REFERENCIA_2007;
    return p;
}

TEST(Dwg2007, FilesOfACadProgramCarryOurChecks) {
    // Three drawings a CAD program saved: every CRC, checksum, hash, seed, check value, padding
    // and copy of their containers recomputed with the writer's functions.
    if (!std::filesystem::is_directory(PastaReferencia()))
        GTEST_SKIP() << "reference files absent: " << PastaReferencia();
    int valores = 0;
    for (const char* nome : {"Arc.dwg", "ConstructionLine.dwg", "example_2007.dwg"}) {
        SCOPED_TRACE(nome);
        const std::string s = Ler(PastaReferencia() / nome);
        ASSERT_FALSE(s.empty());
        const Conteudo c = Conferir(s);
        EXPECT_TRUE(c.secoes.count("AcDb:Header") && c.secoes.count("AcDb:AcDbObjects"));
        valores += c.valoresConferidos;
    }
    // Per file: the check sequence's CRC, the key, the stored record's CRC, the record's own CRC,
    // the random seed, the two maps' seeds, the CRC seed and its encoding, the check data's five
    // values, the two CRCs of each map, then each section's name hash and each page's CRC and
    // checksum: 195 values in the three files.
    EXPECT_EQ(valores, 195);
}

TEST(Dwg2007, TheProbesFilesFollowThemToo) {
    // The demonstration drawing and the dimensioned section as cad-probe writes them in 2007,
    // the files the outside readers read back (cad_dwg_leitores_demo, _secao).
    for (const char* nome : {"demo-2007.dwg", "secao-2007.dwg"}) {
        SCOPED_TRACE(nome);
        const std::filesystem::path p = std::filesystem::path(ARTEFATOS) / nome;
        if (!std::filesystem::exists(p)) GTEST_SKIP() << p << " not written (cad_probe_demo, cad_probe_secao write it)";
        const Conteudo c = Conferir(Ler(p));
        EXPECT_EQ(c.secoes.size(), 10u);
    }
}

TEST(Dwg2007, OurFilesFollowTheRulesOfTheCadProgram) {
    cad::Motor::instancia().reiniciar();
    const CadHandle d = CadCreate();
    CadAddLine(d, 0, 0, 0, 100, 50, 0);
    CadAddText(d, "Armação Ø 12,5 — 2007", 10, 10, 0);
    // Enough objects for more than one page and more than one block per page.
    for (int i = 0; i < 600; ++i) CadAddLine(d, i, 0, 0, i, 7.5 * i, 0);
    const auto bytes = cad::EscreverDwg(*cad::Motor::instancia().documento(d), cad::VersaoDwg::R2007);
    ASSERT_TRUE(bytes);
    const std::string& s = *bytes;
    EXPECT_EQ(static_cast<std::uint8_t>(s[0x13]) | static_cast<std::uint8_t>(s[0x14]) << 8, 30);
    EXPECT_EQ(static_cast<std::uint8_t>(s[0x28]), 0x80);
    const Conteudo c = Conferir(s);
    EXPECT_GT(c.paginasMultibloco, 0);
    for (const char* n : {"AcDb:Header", "AcDb:Classes", "AcDb:Handles", "AcDb:AcDbObjects", "AcDb:AuxHeader",
                          "AcDb:AppInfo", "AcDb:AppInfoHistory", "AcDb:RevHistory", "AcDb:ObjFreeSpace", "AcDb:Template"})
        EXPECT_TRUE(c.secoes.count(n)) << n;
    // One drawing, one file.
    EXPECT_EQ(cad::EscreverDwg(*cad::Motor::instancia().documento(d), cad::VersaoDwg::R2007), bytes);

    // The header variables: sentinel, size, the size in bits of data and texts counted from that
    // size's place; the last bit before the handles says a string stream is there, the 16 bits
    // before it its length, and it holds the first text ("m", UTF-16).
    ASSERT_TRUE(c.secoes.count("AcDb:Header"));
    const std::string& v = c.secoes.at("AcDb:Header");
    ASSERT_GE(v.size(), 40u);
    EXPECT_EQ(static_cast<std::uint8_t>(v[0]), 0xCF);
    auto bit = [&](std::size_t b) { return (static_cast<std::uint8_t>(v[b / 8]) >> (7 - b % 8)) & 1; };
    auto bits = [&](std::size_t b, int n) {
        unsigned r = 0;
        for (int k = 0; k < n; ++k) r = r << 1 | bit(b + k);
        return r;
    };
    const std::uint32_t bitsize = static_cast<std::uint32_t>(Rll(v, 20) & 0xFFFFFFFF);
    const std::size_t fim = 160 + bitsize;
    ASSERT_EQ(bit(fim - 1), 1u);
    const unsigned tamanhoTextos = bits(fim - 17, 8) | bits(fim - 9, 8) << 8;
    ASSERT_LT(tamanhoTextos, 0x8000u);
    const std::size_t t = fim - 17 - tamanhoTextos;
    // BS: code 01 and one byte (1 unit), then the unit as a raw short.
    EXPECT_EQ(bits(t, 2), 1u);
    EXPECT_EQ(bits(t + 2, 8), 1u);
    EXPECT_EQ(bits(t + 10, 8) | bits(t + 18, 8) << 8, static_cast<unsigned>('m'));
}

}  // namespace
