#include "platform/cad/dwg_interno.h"

#include <bit>
#include <initializer_list>

namespace cad::dwg {

// ---- The 2007 container ---------------------------------------------------------------------
// The file opens with the plain part of the 2004 header; at 0x80 a 0x400-byte layout block holds
// the page layout, Reed-Solomon coded; from 0x480 on come the pages, and a copy of the layout block
// closes the file. Every page is Reed-Solomon coded: system pages (the section map and the page
// map) in (255,239) blocks, data pages in (255,251) blocks, the blocks interleaved byte by byte.
// Pages and the layout record are compressed with the 2007 coding (see Comprimir2007). What is
// left of a block, a page or the layout block is padding taken from the file's random stream
// (Fluxo2007), which also gives the key, the check data and the encoded seeds. Every CRC,
// checksum, hash, seed, check value and padding rule here was recomputed on files a CAD program
// saved.

namespace {

// GF(256) arithmetic for the Reed-Solomon coder.
struct Campo {
    std::uint8_t exp[512]{};
    std::uint8_t log[256]{};
    explicit Campo(unsigned polinomio) {
        unsigned x = 1;
        for (int i = 0; i < 255; ++i) {
            exp[i] = static_cast<std::uint8_t>(x);
            log[x] = static_cast<std::uint8_t>(i);
            x <<= 1;
            if (x & 0x100) x ^= polinomio;
        }
        for (int i = 255; i < 512; ++i) exp[i] = exp[i - 255];
    }
    std::uint8_t mul(std::uint8_t a, std::uint8_t b) const {
        return a && b ? exp[log[a] + log[b]] : 0;
    }
};

// The parity of one (255, k) block. The format reads a block as a polynomial whose lowest
// powers are the parity bytes and whose highest power is the block's last data byte; the
// generator's roots are the powers 1 to n - k of the field's generator.
class CodigoRs {
public:
    CodigoRs(unsigned polinomio, int paridade) : campo_(polinomio), gerador_{1} {
        // gerador_[j] is the coefficient of x^j.
        for (int i = 1; i <= paridade; ++i) {
            const std::uint8_t raiz = campo_.exp[i];
            std::vector<std::uint8_t> g(gerador_.size() + 1, 0);
            for (std::size_t j = 0; j < gerador_.size(); ++j) {
                g[j + 1] ^= gerador_[j];
                g[j] ^= campo_.mul(gerador_[j], raiz);
            }
            gerador_ = std::move(g);
        }
    }
    int paridade() const { return static_cast<int>(gerador_.size()) - 1; }
    // The remainder of the data times x^(n-k) divided by the generator, fed highest power first.
    void codificar(const std::uint8_t* dados, int k, std::uint8_t* par) const {
        const int np = paridade();
        std::vector<std::uint8_t> r(static_cast<std::size_t>(np), 0);
        for (int i = k - 1; i >= 0; --i) {
            const std::uint8_t f = static_cast<std::uint8_t>(dados[i] ^ r[np - 1]);
            for (int j = np - 1; j >= 1; --j) r[j] = static_cast<std::uint8_t>(r[j - 1] ^ campo_.mul(f, gerador_[j]));
            r[0] = campo_.mul(f, gerador_[0]);
        }
        std::copy(r.begin(), r.end(), par);
    }

private:
    Campo campo_;
    std::vector<std::uint8_t> gerador_;
};

// System pages: (255, 239) over x^8 + x^6 + x^5 + x^3 + 1; data pages: (255, 251) over
// x^8 + x^4 + x^3 + x^2 + 1.
const CodigoRs& Rs239() {
    static const CodigoRs c(0x169, 16);
    return c;
}
const CodigoRs& Rs251() {
    static const CodigoRs c(0x11D, 4);
    return c;
}

// The data cut in blocks of k bytes (the last one filled with zeros), each given its parity,
// and the codewords interleaved: byte j of block i lands at j * blocks + i.
std::string CodificarRs(const std::string& dados, const CodigoRs& rs) {
    const int k = 255 - rs.paridade();
    const std::size_t blocos = std::max<std::size_t>(1, (dados.size() + k - 1) / k);
    std::string r(blocos * 255, '\0');
    std::vector<std::uint8_t> palavra(255);
    for (std::size_t i = 0; i < blocos; ++i) {
        std::fill(palavra.begin(), palavra.end(), 0);
        for (int j = 0; j < k && i * k + j < dados.size(); ++j) palavra[j] = static_cast<std::uint8_t>(dados[i * k + j]);
        rs.codificar(palavra.data(), k, palavra.data() + k);
        for (int j = 0; j < 255; ++j) r[j * blocos + i] = static_cast<char>(palavra[j]);
    }
    return r;
}

// ---- The 2007 compression ----
// A literal run is not stored in order: readers take it in 32-byte groups whose four 8-byte
// parts come last first, and a shorter rest in pieces (a single byte, a reversed pair or
// triple, a 4- or 8-byte part, or a 16-byte part made of two 8-byte parts swapped) that the
// table below lists, for each rest, in the order they fill the output, each with where it
// starts in the stored run.
struct Peca {
    std::uint8_t tamanho, origem;
};
const std::vector<Peca>& PecasResto(std::size_t r) {
    static const std::vector<std::vector<Peca>> tabela = {
        {},
        {{1, 0}},
        {{2, 0}},
        {{3, 0}},
        {{4, 0}},
        {{1, 4}, {4, 0}},
        {{1, 5}, {4, 1}, {1, 0}},
        {{2, 5}, {4, 1}, {1, 0}},
        {{8, 0}},
        {{1, 8}, {8, 0}},
        {{1, 9}, {8, 1}, {1, 0}},
        {{2, 9}, {8, 1}, {1, 0}},
        {{4, 8}, {8, 0}},
        {{1, 12}, {4, 8}, {8, 0}},
        {{1, 13}, {4, 9}, {8, 1}, {1, 0}},
        {{2, 13}, {4, 9}, {8, 1}, {1, 0}},
        {{16, 0}},
        {{8, 9}, {1, 8}, {8, 0}},
        {{1, 17}, {16, 1}, {1, 0}},
        {{3, 16}, {16, 0}},
        {{4, 16}, {8, 8}, {8, 0}},
        {{1, 20}, {4, 16}, {8, 8}, {8, 0}},
        {{2, 20}, {4, 16}, {8, 8}, {8, 0}},
        {{3, 20}, {4, 16}, {8, 8}, {8, 0}},
        {{8, 16}, {16, 0}},
        {{8, 17}, {1, 16}, {16, 0}},
        {{1, 25}, {8, 17}, {1, 16}, {16, 0}},
        {{2, 25}, {8, 17}, {1, 16}, {16, 0}},
        {{4, 24}, {8, 16}, {8, 8}, {8, 0}},
        {{1, 28}, {4, 24}, {8, 16}, {8, 8}, {8, 0}},
        {{2, 28}, {4, 24}, {8, 16}, {8, 8}, {8, 0}},
        {{1, 30}, {4, 26}, {8, 18}, {8, 10}, {8, 2}, {2, 0}},
    };
    return tabela[r];
}

// The stored order of a literal run of n bytes: origem[i] is where output byte i is stored.
void OrdemLiteral(std::size_t n, std::vector<std::size_t>& origem) {
    origem.clear();
    std::size_t base = 0;
    for (; n - base >= 32; base += 32)
        for (std::size_t parte : {24u, 16u, 8u, 0u})
            for (std::size_t i = 0; i < 8; ++i) origem.push_back(base + parte + i);
    for (const Peca& p : PecasResto(n - base)) {
        const std::size_t o = base + p.origem;
        switch (p.tamanho) {
        case 1: origem.push_back(o); break;
        case 2:
        case 3:
            for (std::size_t i = p.tamanho; i-- > 0;) origem.push_back(o + i);
            break;
        case 16:
            for (std::size_t i = 0; i < 8; ++i) origem.push_back(o + 8 + i);
            for (std::size_t i = 0; i < 8; ++i) origem.push_back(o + i);
            break;
        default:
            for (std::size_t i = 0; i < p.tamanho; ++i) origem.push_back(o + i);
        }
    }
}

// Greedy LZ: literal runs and back references of 3 to 18 bytes up to 8192 bytes back (the
// "1x" instruction). A run of 8 or more bytes opens with its own length code; a shorter one
// after a reference rides in the reference's last byte. The stream must open with a run of
// eight bytes at least, and two runs never follow each other.
std::string Comprimir2007(const std::string& dados) {
    const std::size_t n = dados.size();
    if (n < 8) return dados;  // too short for the opening run: the caller stores it
    const auto* d = reinterpret_cast<const std::uint8_t*>(dados.data());
    std::string r;
    std::vector<std::size_t> origem;
    auto literal = [&](std::size_t ini, std::size_t tam, bool comCodigo) {
        if (comCodigo) {
            if (tam < 23) {
                r.push_back(static_cast<char>(tam - 8));
            } else {
                r.push_back(0x0F);
                std::size_t resto = tam - 23;
                if (resto < 0xFF) {
                    r.push_back(static_cast<char>(resto));
                } else {
                    r.push_back(static_cast<char>(0xFF));
                    resto -= 0xFF;
                    while (resto >= 0xFFFF) {
                        Rs(r, 0xFFFF);
                        resto -= 0xFFFF;
                    }
                    Rs(r, static_cast<unsigned>(resto));
                }
            }
        }
        OrdemLiteral(tam, origem);
        std::string bloco(tam, '\0');
        for (std::size_t i = 0; i < tam; ++i) bloco[origem[i]] = static_cast<char>(d[ini + i]);
        r += bloco;
    };
    std::vector<std::int64_t> ultimo(1 << 16, -1);
    auto chave = [&](std::size_t i) { return ((d[i] << 8) ^ (d[i + 1] << 4) ^ d[i + 2]) & 0xFFFF; };
    std::size_t inicioLiteral = 0, i = std::min<std::size_t>(8, n);
    for (std::size_t k = 0; k + 2 < i; ++k) ultimo[chave(k)] = static_cast<std::int64_t>(k);
    bool primeiro = true;
    std::size_t posUltimoByte = std::string::npos;  // the last byte of the last reference
    while (i < n) {
        std::size_t melhor = 0, distancia = 0;
        if (i + 2 < n) {
            const std::int64_t c = ultimo[chave(i)];
            if (c >= 0 && i - static_cast<std::size_t>(c) <= 8192) {
                std::size_t m = 0;
                while (m < 18 && i + m < n && d[c + m] == d[i + m]) ++m;
                if (m >= 3) {
                    melhor = m;
                    distancia = i - static_cast<std::size_t>(c);
                }
            }
            // A run of one repeated byte refers to the byte just before.
            if (melhor < 18 && i > 0) {
                std::size_t m = 0;
                while (m < 18 && i + m < n && d[i - 1] == d[i + m]) ++m;
                if (m >= 3 && m > melhor) {
                    melhor = m;
                    distancia = 1;
                }
            }
        }
        if (melhor == 0) {
            if (i + 2 < n) ultimo[chave(i)] = static_cast<std::int64_t>(i);
            ++i;
            continue;
        }
        // The pending run goes first: with its own code when long or first, else in the
        // previous reference's last byte.
        const std::size_t tam = i - inicioLiteral;
        if (tam > 0) {
            if (primeiro || tam >= 8) {
                literal(inicioLiteral, tam, true);
            } else {
                r[posUltimoByte] = static_cast<char>(static_cast<std::uint8_t>(r[posUltimoByte]) | tam);
                literal(inicioLiteral, tam, false);
            }
            primeiro = false;
        }
        const std::size_t o = distancia - 1;
        r.push_back(static_cast<char>(0x10 | (melhor - 3)));
        r.push_back(static_cast<char>(o & 0xFF));
        r.push_back(static_cast<char>((o >> 8) << 3));
        posUltimoByte = r.size() - 1;
        for (std::size_t k = i; k < i + melhor && k + 2 < n; ++k) ultimo[chave(k)] = static_cast<std::int64_t>(k);
        i += melhor;
        inicioLiteral = i;
    }
    const std::size_t tam = n - inicioLiteral;
    if (tam > 0) {
        if (primeiro || tam >= 8) {
            literal(inicioLiteral, tam, true);
        } else {
            r[posUltimoByte] = static_cast<char>(static_cast<std::uint8_t>(r[posUltimoByte]) | tam);
            literal(inicioLiteral, tam, false);
        }
    }
    return r;
}

// The padding of a page or block: `s` grown to `tamanho` with the stream's padding, from its start.
void Encher(std::string& s, std::size_t tamanho, const std::string& enchimento) {
    for (std::size_t i = 0; s.size() < tamanho; ++i) s.push_back(enchimento[i % enchimento.size()]);
}

void AlinharOito(std::string& s) {
    while (s.size() % 8) s.push_back('\0');
}

// Section names in UTF-16 with their closing zero.
std::string NomeUtf16(const std::string& nome) {
    std::string r;
    for (unsigned char c : nome) Rs(r, c);
    Rs(r, 0);
    return r;
}

// ---- Checksums ----
// The 64-bit CRCs take their bytes in the format's own order: each group of eight as its four
// pairs from the last (bytes 6 7 4 5 2 3 0 1), a shorter rest as the table below lists.
template <class F>
void NaOrdemDoFormato(const std::string& d, F&& f) {
    static const std::vector<std::vector<int>> resto = {{},           {0},           {0, 1},           {0, 1, 2},
                                                        {2, 3, 0, 1}, {2, 3, 0, 1, 4}, {2, 3, 0, 1, 4, 5}, {2, 3, 0, 1, 4, 5, 6}};
    const auto* p = reinterpret_cast<const std::uint8_t*>(d.data());
    std::size_t i = 0;
    for (; i + 8 <= d.size(); i += 8)
        for (int o : {6, 7, 4, 5, 2, 3, 0, 1}) f(p[i + o]);
    for (int o : resto[d.size() - i]) f(p[i + o]);
}

// Two CRC-64s: the "normal" one over ECMA-182's polynomial, highest bit first, and the
// "mirrored" one, lowest bit first over 0x95AC9329AC4BC9B5 (the reflected polynomial of
// Jones, not ECMA-182's).
struct TabelasCrc64 {
    std::uint64_t normal[256], espelhado[256];
    TabelasCrc64() {
        for (std::uint64_t i = 0; i < 256; ++i) {
            std::uint64_t n = i << 56, e = i;
            for (int k = 0; k < 8; ++k) {
                n = n >> 63 ? n << 1 ^ 0x42F0E1EBA9EA3693ull : n << 1;
                e = e & 1 ? e >> 1 ^ 0x95AC9329AC4BC9B5ull : e >> 1;
            }
            normal[i] = n;
            espelhado[i] = e;
        }
    }
};
const TabelasCrc64& Tabelas() {
    static const TabelasCrc64 t;
    return t;
}

// The 2004 page checksum over the bytes in the CRCs' order, from a start of its own.
std::uint32_t Soma2007(std::uint32_t inicio, const std::string& d) {
    std::string ordenado;
    ordenado.reserve(d.size());
    NaOrdemDoFormato(d, [&](std::uint8_t c) { ordenado.push_back(static_cast<char>(c)); });
    return SomaPagina(inicio, reinterpret_cast<const std::uint8_t*>(ordenado.data()), ordenado.size());
}

// The format's generator step, on 32 bits.
constexpr std::uint32_t Passo(std::uint32_t x) { return x * 0x343FDu + 0x269EC3u; }

}  // namespace

std::uint64_t Semente1(std::uint64_t semente, std::uint64_t n) {
    std::uint64_t s = (semente + n) * 0x343FDull + 0x269EC3ull;
    s |= s * (0x343FDull << 32) + (0x269EC3ull << 32);
    return ~s;
}
std::uint64_t Semente2(std::uint64_t semente, std::uint64_t n) {
    std::uint64_t s = (semente + n) * 0x343FDull + 0x269EC3ull;
    s = s * ((1ull << 32) + 0x343FDull) + (n + 0x269EC3ull);
    return ~s;
}

std::uint64_t CrcNormal(std::uint64_t crc, const std::string& d) {
    const auto& t = Tabelas().normal;
    NaOrdemDoFormato(d, [&](std::uint8_t c) { crc = t[(c ^ crc >> 56) & 0xFF] ^ crc << 8; });
    return ~crc;
}

std::uint64_t CrcEspelhado(std::uint64_t crc, const std::string& d) {
    const auto& t = Tabelas().espelhado;
    NaOrdemDoFormato(d, [&](std::uint8_t c) { crc = t[(crc ^ c) & 0xFF] ^ crc >> 8; });
    return crc;
}

std::uint64_t CrcPagina(const std::string& d) { return CrcEspelhado(Semente1(0, d.size()), d); }

std::uint64_t CrcChave(std::uint64_t chave) {
    std::string sequencia;
    Rll(sequencia, chave);
    Rll(sequencia, std::rotl(chave, static_cast<int>(chave & 0x1F)));
    return CrcNormal(Semente1(0, sequencia.size()), sequencia);
}

// Each value is a CRC over eight words made by turning r1, r2 (and, for the second, the first
// value) left by the low five bits of one another, the words little-endian and taken in the
// format's order like every other CRC input. The first is the normal CRC from NOT r2 (with its
// final inversion), the second the mirrored one from NOT r1 (without); neither register is
// stirred with the length.
VerificacaoInicial CalcularVerificacao(std::uint64_t r1, std::uint64_t r2) {
    auto girar = [](std::uint64_t v, std::uint64_t c) { return std::rotl(v, static_cast<int>(c & 0x1F)); };
    auto palavras = [](std::initializer_list<std::uint64_t> ws) {
        std::string s;
        for (std::uint64_t w : ws) Rll(s, w);
        return s;
    };
    VerificacaoInicial v{};
    const std::uint64_t a0 = girar(r1, r2), a1 = girar(a0, a0), a2 = girar(r2, a1), a3 = girar(a2, a2),
                        a4 = girar(r1, a3), a5 = girar(a4, a4), a6 = girar(a5, a5), a7 = girar(a6, a6);
    v.c0 = CrcNormal(~r2, palavras({a0, a1, a2, a3, a4, a5, a6, a7}));
    const std::uint64_t c0 = v.c0;
    const std::uint64_t b0 = girar(r1, r2), b1 = girar(c0, b0), b2 = girar(r2, b1), b3 = girar(c0, b2),
                        b4 = girar(r1, b3), b5 = girar(c0, b4), b6 = girar(r2, b5), b7 = girar(b6, b6);
    v.c1 = CrcEspelhado(~r1, palavras({b0, b1, b2, b3, b4, b5, b6, b7}));
    return v;
}

// Over the plain bytes: the seed (0) stirred with the length.
std::uint32_t SomaPagina2007(const std::string& d) {
    return Soma2007(static_cast<std::uint32_t>(d.size() * 0x343FDull + 0x269EC3ull), d);
}

// The checksum of the name in UTF-16 with the closing zero, started at the number of UTF-16 units.
std::uint32_t HashNome(const std::string& nome) {
    const std::string u = NomeUtf16(nome);
    return Soma2007(static_cast<std::uint32_t>(u.size() / 2), u);
}

Fluxo2007::Fluxo2007(std::uint64_t semente)
    : palavras_{Passo(static_cast<std::uint32_t>(semente)), Passo(static_cast<std::uint32_t>(semente >> 32))} {
    for (std::size_t k = 0; k < PalavrasEnchimento; ++k) Rl(enchimento_, palavra(k));
}

std::uint32_t Fluxo2007::palavra(std::size_t k) {
    while (palavras_.size() <= k) {
        const std::uint32_t w = palavras_.back();
        palavras_.push_back(1812433253u * (w ^ w >> 30) + static_cast<std::uint32_t>(palavras_.size()));
    }
    return palavras_[k];
}

ArranjoSistema ArranjarPaginaSistema(std::size_t comprimido) {
    const std::size_t oito = std::max<std::size_t>(8, (comprimido + 7) / 8 * 8);
    const std::size_t copias = 4 * ((oito + 238) / 239) * 239 / oito;
    return {(copias * oito + 238) / 239, copias};
}


std::string SecaoComTextos(const Bits& dados, const Bits& textos, const Bits* alcas,
                                  const std::uint8_t (&inicio)[16], const std::uint8_t (&fim)[16]) {
    Bits b;
    b.RL(0);
    b.anexar(dados);
    FecharTextos(b, textos);
    b.corrigirRL(0, static_cast<std::uint32_t>(b.n));
    if (alcas) b.anexar(*alcas);
    return SecaoComSentinelas(b, inicio, fim);
}

std::string Escritor::Variaveis2007(const Caixa& ext) {
    Bits d, t, h;
    d.textos = &t;
    d.alcas = &h;
    cabecalho(d, ext);
    d.textos = nullptr;
    d.alcas = nullptr;
    return SecaoComTextos(d, t, &h, SentinelaCabecalho, SentinelaCabecalhoFim);
}

// The free-space record: the object count, the update date, and the four limits every
// writer gives.
static std::string EspacoLivre(std::uint32_t objetos) {
    std::string a;
    Rl(a, 0);
    Rl(a, objetos);
    Rl(a, 2451545);  // 2000-01-01
    Rl(a, 0);
    Rl(a, 0);        // the objects' section offset
    a.push_back(4);
    for (std::uint32_t v : {0x32u, 0u, 0x64u, 0u, 0x200u, 0u, 0xFFFFFFFFu, 0u}) Rl(a, v);
    return a;
}

// Who wrote the file, the 2007 way: texts in UTF-16 with a 16-bit length that counts their
// closing zero, each of the last three after 16 bytes (left empty) that are no checksum: files
// of CAD programs carry the same 16 bytes before the same kind of entry whatever its text.
static std::string InformacaoAplicacao2007() {
    auto texto = [](std::string& s, const std::string& t) {
        Rs(s, static_cast<unsigned>(t.size() + 1));
        s += NomeUtf16(t);
    };
    std::string a;
    Rl(a, 2);
    texto(a, "AppInfoDataList");
    Rl(a, 3);
    a.append(16, '\0');
    texto(a, "1.0.0.0");
    a.append(16, '\0');
    texto(a, "");
    a.append(16, '\0');
    texto(a, InformacaoProduto());
    return a;
}

std::string Escritor::Montar2007(const std::string& variaveis, const std::string& classes) {
    constexpr std::uint64_t TamanhoMaximoPagina = 0x7400;
    std::vector<std::pair<std::uint32_t, std::size_t>> mapa;
    const std::string objetos = SecaoObjetos(mapa);
    struct Secao {
        const char* nome;
        std::string dados;
        struct Pagina {
            std::uint64_t inicio, tamanhoArquivo, id, tamanho, comprimido, soma, crc;
        };
        std::vector<Pagina> paginas = {};
        std::uint64_t tamanho = 0;
    };
    std::vector<Secao> secoes = {
        {"AcDb:Header", variaveis},
        {"AcDb:Classes", classes},
        {"AcDb:Handles", MapaObjetos(mapa)},
        {"AcDb:AcDbObjects", objetos},
        {"AcDb:AuxHeader", CabecalhoAuxiliar()},
        {"AcDb:AppInfo", InformacaoAplicacao2007()},
        // libredwg reports a value out of range (0x40) when any of the next three is missing;
        // the history of applications is opaque to it.
        {"AcDb:AppInfoHistory", std::string()},
        {"AcDb:RevHistory", std::string(12, '\0')},  // no revisions
        {"AcDb:ObjFreeSpace", EspacoLivre(static_cast<std::uint32_t>(objetos_.size()))},
        // The template: no description, metric measurement. Readers require it of 2007.
        {"AcDb:Template", std::string("\0\0\1\0", 4)},
    };

    // The random seed comes from the drawing's own bytes, so that one drawing always gives one file.
    std::uint64_t semente = 0;
    for (const Secao& sec : secoes) semente ^= CrcNormal(Semente2(semente, sec.dados.size()), sec.dados);
    Fluxo2007 fluxo(semente);
    const std::string& enchimento = fluxo.enchimento();
    // After the padding, the stream is drawn in the order CAD files draw these values: the
    // section map's and the page map's CRC seeds, the check data's three values, the CRC seed,
    // the key (CAD files draw a few dozen words before them that they do not keep; we draw none).
    constexpr std::size_t Sorteio = Fluxo2007::PalavrasEnchimento;
    const std::uint64_t sementeSecoes = SementeCodificada(fluxo.par(Sorteio));
    const std::uint64_t sementeMapa = SementeCodificada(fluxo.par(Sorteio + 2));
    const std::uint64_t verificacao1 = fluxo.par(Sorteio + 4), verificacao2 = fluxo.par(Sorteio + 6);
    const std::uint64_t verificacao3 = SementeCodificada(fluxo.par(Sorteio + 8));
    const std::uint64_t sementeCrc = SementeCodificada(fluxo.par(Sorteio + 10));
    const std::uint64_t chave = fluxo.par(Sorteio + 12);

    // A page ends on a multiple of 32 bytes, padded.
    auto alinhar = [&](std::string& pg) { Encher(pg, (pg.size() + 31) / 32 * 32, enchimento); };

    std::string arq(0x480, '\0');
    std::vector<std::pair<std::uint64_t, std::uint64_t>> paginas;  // (size in the file, id)
    std::uint64_t id = 0;
    // Each section ends with 32 zeros, which readers never reach: with them the last page
    // always compresses (readers take a page as compressed only when it is smaller).
    for (Secao& sec : secoes) {
        sec.dados.append(32, '\0');
        for (std::size_t inicio = 0; inicio < sec.dados.size(); inicio += TamanhoMaximoPagina) {
            const std::string bruto = sec.dados.substr(inicio, TamanhoMaximoPagina);
            std::string comp = Comprimir2007(bruto);
            if (comp.size() >= bruto.size()) comp = bruto;  // stored as it is
            const std::uint64_t tamanhoComprimido = comp.size();
            const std::uint64_t crc = CrcPagina(comp);
            // Its blocks: the page padded to eight with zeros, then with the stream's padding.
            AlinharOito(comp);
            Encher(comp, (comp.size() + 250) / 251 * 251, enchimento);
            std::string pg = CodificarRs(comp, Rs251());
            alinhar(pg);
            sec.paginas.push_back({inicio, pg.size(), ++id, bruto.size(), tamanhoComprimido, SomaPagina2007(bruto), crc});
            paginas.push_back({pg.size(), id});
            arq += pg;
        }
        sec.tamanho = sec.dados.size();
    }

    // A system page: compressed, padded to eight, repeated as often as its blocks hold it, padded,
    // then coded; with the CRCs of its compressed and of its plain bytes.
    struct Sistema {
        std::string pagina;
        std::uint64_t comprimido = 0, copias = 0, crcComprimido = 0, crcPlano = 0;
    };
    auto paginaSistema = [&](const std::string& dados) {
        std::string comp = Comprimir2007(dados);
        if (comp.size() >= dados.size()) comp = dados;  // stored as it is
        Sistema s;
        s.comprimido = comp.size();
        s.crcComprimido = CrcPagina(comp);
        s.crcPlano = CrcPagina(dados);
        AlinharOito(comp);
        const ArranjoSistema arranjo = ArranjarPaginaSistema(s.comprimido);
        s.copias = arranjo.copias;
        std::string blocos;
        for (std::size_t i = 0; i < arranjo.copias; ++i) blocos += comp;
        Encher(blocos, arranjo.blocos * 239, enchimento);
        s.pagina = CodificarRs(blocos, Rs239());
        alinhar(s.pagina);
        return s;
    };

    // The section map, closed by an empty entry as CAD files close theirs.
    std::string mapaSecoes;
    auto entrada = [&](const std::string& nome, std::uint64_t tamanho, std::uint64_t hash,
                       const std::vector<Secao::Pagina>& pgs) {
        const std::string u = nome.empty() ? std::string() : NomeUtf16(nome);
        Rll(mapaSecoes, tamanho);
        Rll(mapaSecoes, TamanhoMaximoPagina);
        Rll(mapaSecoes, 0);  // not encrypted
        Rll(mapaSecoes, hash);
        Rll(mapaSecoes, u.size());
        Rll(mapaSecoes, 0);
        Rll(mapaSecoes, 4);  // coded
        Rll(mapaSecoes, pgs.size());
        mapaSecoes += u;
        for (const auto& p : pgs) {
            Rll(mapaSecoes, p.inicio);
            Rll(mapaSecoes, p.tamanhoArquivo);
            Rll(mapaSecoes, p.id);
            Rll(mapaSecoes, p.tamanho);
            Rll(mapaSecoes, p.comprimido);
            Rll(mapaSecoes, p.soma);
            Rll(mapaSecoes, p.crc);
        }
    };
    for (const Secao& sec : secoes) entrada(sec.nome, sec.tamanho, HashNome(sec.nome), sec.paginas);
    entrada(std::string(), 0, 0, {});
    // The section map and the page map are each written twice, the copy right after the page.
    const Sistema secoesPg = paginaSistema(mapaSecoes);
    const std::uint64_t idMapaSecoes = ++id, idCopiaSecoes = ++id;
    paginas.push_back({secoesPg.pagina.size(), idMapaSecoes});
    paginas.push_back({secoesPg.pagina.size(), idCopiaSecoes});
    arq += secoesPg.pagina + secoesPg.pagina;

    // The page map lists every page in file order, itself and its copy last: its own size is
    // found by writing it until that size no longer changes.
    const std::uint64_t idMapaPaginas = ++id, idCopiaMapa = ++id;
    const std::uint64_t enderecoMapaPaginas = arq.size() - 0x480;
    paginas.push_back({0, idMapaPaginas});
    paginas.push_back({0, idCopiaMapa});
    std::string mapaPaginas;
    Sistema mapaPg;
    for (int volta = 0; volta < 8; ++volta) {
        mapaPaginas.clear();
        for (const auto& [tam, n] : paginas) {
            Rll(mapaPaginas, tam);
            Rll(mapaPaginas, n);
        }
        mapaPg = paginaSistema(mapaPaginas);
        if (paginas.back().first == mapaPg.pagina.size()) break;
        paginas[paginas.size() - 2].first = paginas.back().first = mapaPg.pagina.size();
    }
    arq += mapaPg.pagina + mapaPg.pagina;

    // The layout record. The copy of the layout block closes the file.
    std::string e;
    Rll(e, 0x70);
    Rll(e, arq.size() + 0x400);
    Rll(e, mapaPg.crcComprimido);
    Rll(e, mapaPg.copias);
    Rll(e, sementeMapa);
    Rll(e, enderecoMapaPaginas + mapaPg.pagina.size());  // the page map's copy
    Rll(e, idCopiaMapa);
    Rll(e, enderecoMapaPaginas);
    Rll(e, idMapaPaginas);
    Rll(e, arq.size() - 0x480);  // the layout block's copy
    Rll(e, mapaPg.comprimido);
    Rll(e, mapaPaginas.size());
    Rll(e, paginas.size());
    Rll(e, id);
    Rll(e, 0x20);
    Rll(e, 0x40);
    Rll(e, mapaPg.crcPlano);
    Rll(e, 0xF800);
    Rll(e, 4);
    Rll(e, 1);
    Rll(e, secoes.size() + 1);  // the entries of the section map
    Rll(e, secoesPg.crcPlano);
    Rll(e, secoesPg.comprimido);
    Rll(e, idCopiaSecoes);
    Rll(e, idMapaSecoes);
    Rll(e, mapaSecoes.size());
    Rll(e, secoesPg.crcComprimido);
    Rll(e, secoesPg.copias);
    Rll(e, sementeSecoes);
    Rll(e, 0x60100);
    Rll(e, 0);  // the CRC seed
    Rll(e, sementeCrc);
    Rll(e, semente);
    Rll(e, 0);  // the record's own CRC, over the record with this field zero
    const std::uint64_t crcRegistro = CrcNormal(Semente2(0, e.size()), e);
    e.resize(e.size() - 8);
    Rll(e, crcRegistro);
    // The record compressed (stored as it is, with its length negative, when that is no
    // smaller), after its head: the check sequence's CRC, the key, the CRC of the record as
    // stored; padded to eight and repeated as often as three (255, 239) blocks hold it.
    std::string guardado = Comprimir2007(e);
    const bool comprimido = guardado.size() < e.size();
    if (!comprimido) guardado = e;
    std::string unidade;
    Rll(unidade, CrcChave(chave));
    Rll(unidade, chave);
    Rll(unidade, CrcNormal(Semente2(0, guardado.size()), guardado));
    const auto tamanho = static_cast<std::int32_t>(guardado.size());
    Rl(unidade, static_cast<std::uint32_t>(comprimido ? tamanho : -tamanho));
    Rl(unidade, 0);
    unidade += guardado;
    AlinharOito(unidade);
    std::string blocos;
    while (blocos.size() + unidade.size() <= 3 * 239) blocos += unidade;
    Encher(blocos, 3 * 239, enchimento);
    std::string bloco = CodificarRs(blocos, Rs239());
    Encher(bloco, 0x3D8, enchimento);
    // The check data that closes the block: two values computed from the next two, which are
    // drawn from the stream, then an encoded seed.
    const VerificacaoInicial inicial = CalcularVerificacao(verificacao1, verificacao2);
    Rll(bloco, inicial.c0);
    Rll(bloco, inicial.c1);
    Rll(bloco, verificacao1);
    Rll(bloco, verificacao2);
    Rll(bloco, verificacao3);

    std::string h = CabecalhoSimples("AC1021", 0x1B);
    h += bloco;
    arq.replace(0, 0x480, h);
    arq += bloco;
    return arq;
}

}  // namespace cad::dwg
