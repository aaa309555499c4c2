// The DWG writer's own parts, shared by its files and by no one else: the bit stream, the
// format's CRC and small encoders, and the writer that turns a Documento into the file.
#pragma once

#include "platform/cad/dwg.h"
#include "platform/cad/dxf.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace cad::dwg {

// ---- Bit stream -------------------------------------------------------------------------
// The format packs its values most significant bit first; multi-byte raw values are stored
// low byte first inside that stream.
class Bits {
public:
    std::vector<std::uint8_t> b;
    std::size_t n = 0;  // bits written
    // 2007 keeps an object's texts apart, as UTF-16, in a string stream after its data, and
    // the header's handles in a stream of their own: when set, texts and handles go there.
    Bits* textos = nullptr;
    Bits* alcas = nullptr;

    void bit(bool v) {
        if (n % 8 == 0) b.push_back(0);
        if (v) b[n / 8] |= static_cast<std::uint8_t>(0x80u >> (n % 8));
        ++n;
    }
    void bits(std::uint64_t v, int k) {
        for (int i = k - 1; i >= 0; --i) bit((v >> i) & 1u);
    }
    void B(bool v) { bit(v); }
    void BB(int v) { bits(static_cast<unsigned>(v) & 3u, 2); }
    void RC(unsigned v) { bits(v & 0xFFu, 8); }
    void RS(unsigned v) {
        RC(v & 0xFF);
        RC((v >> 8) & 0xFF);
    }
    void RL(std::uint32_t v) {
        RS(v & 0xFFFF);
        RS(v >> 16);
    }
    void RD(double d) {
        if (!std::isfinite(d)) d = 0;
        if (d == 0) d = 0;  // no negative zero
        std::uint64_t u;
        std::memcpy(&u, &d, 8);
        for (int i = 0; i < 8; ++i) RC(static_cast<unsigned>(u >> (8 * i)));
    }
    void BS(int v) {
        const auto u = static_cast<std::uint16_t>(v);
        if (u == 0) BB(2);
        else if (u == 256) BB(3);
        else if (u < 256) { BB(1); RC(u); }
        else { BB(0); RS(u); }
    }
    void BL(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        if (u == 0) BB(2);
        else if (u < 256) { BB(1); RC(u); }
        else { BB(0); RL(u); }
    }
    void BD(double d) {
        if (!std::isfinite(d)) d = 0;
        if (d == 0) BB(2);
        else if (d == 1.0) BB(1);
        else { BB(0); RD(d); }
    }
    void DD(double d, double padrao) {
        if (!std::isfinite(d)) d = 0;
        if (d == 0) d = 0;
        if (std::memcmp(&d, &padrao, 8) == 0) BB(0);
        else { BB(3); RD(d); }
    }
    void RD2(Ponto p) { RD(p.x); RD(p.y); }
    void BD2(Ponto p) { BD(p.x); BD(p.y); }
    void BD3(Ponto p, double z = 0) { BD(p.x); BD(p.y); BD(z); }
    void TV(const std::string& s) {
        if (textos) {
            textos->TU(s);
            return;
        }
        BS(static_cast<int>(s.size()));
        for (unsigned char c : s) RC(c);
    }
    // A handle reference: code and byte count in one byte, then the value high byte first.
    void H(int codigo, std::uint32_t h) {
        if (alcas) {
            alcas->H(codigo, h);
            return;
        }
        int k = 0;
        for (std::uint32_t t = h; t; t >>= 8) ++k;
        RC(static_cast<unsigned>((codigo << 4) | k));
        for (int i = k - 1; i >= 0; --i) RC((h >> (8 * i)) & 0xFF);
    }
    // UTF-8 in, UTF-16 out: the length in code units, then each unit.
    void TU(const std::string& utf8);
    void anexar(const Bits& o) {
        for (std::size_t i = 0; i < o.n; ++i) bit(o.b[i / 8] & (0x80u >> (i % 8)));
    }
    void corrigirRL(std::size_t pos, std::uint32_t v) {
        for (int i = 0; i < 32; ++i) {
            // The raw long sits low byte first: bit i of the stream part is bit (7 - i%8) of byte i/8.
            const int byte = i / 8, dentro = 7 - i % 8;
            const bool on = (v >> (8 * byte + dentro)) & 1u;
            const std::size_t p = pos + static_cast<std::size_t>(i);
            const auto m = static_cast<std::uint8_t>(0x80u >> (p % 8));
            if (on) b[p / 8] |= m;
            else b[p / 8] &= static_cast<std::uint8_t>(~m);
        }
    }
};

// The format's 16-bit CRC (reflected polynomial 0xA001), with the seed each part names.
std::uint16_t Crc(const std::uint8_t* p, std::size_t n, std::uint16_t semente);
// Raw values, low byte first.
void Rl(std::string& s, std::uint32_t v);
void Rs(std::string& s, unsigned v);
// Modular char: 7 bits a byte, low group first; the last byte keeps 0x40 for the sign.
void Mc(std::string& s, std::int64_t v);
// Modular short: 15 bits a 16-bit word, low group first, 0x8000 = more follows.
void Ms(std::string& s, std::uint32_t v);
std::string Bytes(const std::uint8_t* p, std::size_t n);
// Text in the file's code page, with "\U+XXXX" for what other programs would misread.
std::string TextoDwg(const std::string& utf8);

inline constexpr std::uint8_t SentinelaCabecalho[16] = {0xCF, 0x7B, 0x1F, 0x23, 0xFD, 0xDE, 0x38, 0xA9,
                                                         0x5F, 0x7C, 0x68, 0xB8, 0x4E, 0x6D, 0x33, 0x5F};
inline constexpr std::uint8_t SentinelaCabecalhoFim[16] = {0x30, 0x84, 0xE0, 0xDC, 0x02, 0x21, 0xC7, 0x56,
                                                            0xA0, 0x83, 0x97, 0x47, 0xB1, 0x92, 0xCC, 0xA0};
inline constexpr std::uint8_t SentinelaClasses[16] = {0x8D, 0xA1, 0xC4, 0xB8, 0xC4, 0xA9, 0xF8, 0xC5,
                                                       0xC0, 0xDC, 0xF4, 0x5F, 0xE7, 0xCF, 0xB6, 0x8A};
inline constexpr std::uint8_t SentinelaClassesFim[16] = {0x72, 0x5E, 0x3B, 0x47, 0x3B, 0x56, 0x07, 0x3A,
                                                          0x3F, 0x23, 0x0B, 0xA0, 0x18, 0x30, 0x49, 0x75};
inline constexpr std::uint8_t SentinelaArquivo[16] = {0x95, 0xA0, 0x4E, 0x28, 0x99, 0x82, 0x1A, 0xE5,
                                                       0x5E, 0x41, 0xE0, 0x5F, 0x9D, 0x3A, 0x4D, 0x00};

// A 2007 section whose texts and handles have streams of their own: the size in bits of data
// and texts first, counted from that size's own place, then the data, the texts, and the
// handles after them (none when `alcas` is null).
std::string SecaoComTextos(const Bits& dados, const Bits& textos, const Bits* alcas, const std::uint8_t (&inicio)[16],
                           const std::uint8_t (&fim)[16]);

// The plain first 0x80 bytes of a 2004 or 2007 file: its signature, the writer's release, the
// code page, no preview, security, summary or VBA project; the page layout that follows is
// each release's own.
std::string CabecalhoSimples(const char* assinatura, std::uint8_t versaoEscritor);

// The product line of the application information (2004 and 2007).
std::string InformacaoProduto();

// A section framed as R14 to 2004 want it: start sentinel, size, data, CRC over size and data,
// end sentinel.
std::string SecaoComSentinelas(const Bits& dados, const std::uint8_t (&inicio)[16], const std::uint8_t (&fim)[16]);

// Object type numbers of the format.
enum Tipo : int {
    TEXT = 1, BLOCK = 4, ENDBLK = 5, ARC = 17, CIRCLE = 18, LINE = 19, DIM_LINEAR = 21, DIM_ALIGNED = 22,
    SOLID = 31, DICTIONARY = 42, MTEXT = 44, BLOCK_CONTROL = 48, BLOCK_HEADER = 49, LAYER_CONTROL = 50,
    LAYER = 51, STYLE_CONTROL = 52, STYLE = 53, LTYPE_CONTROL = 56, LTYPE = 57, VIEW_CONTROL = 60,
    UCS_CONTROL = 62, VPORT_CONTROL = 64, APPID_CONTROL = 66, APPID = 67, DIMSTYLE_CONTROL = 68,
    DIMSTYLE = 69, VP_ENT_HDR_CONTROL = 70, MLINESTYLE = 73, LWPOLYLINE = 77, HATCH = 78
};

// Handle reference codes.
inline constexpr int DonoSuave = 2, DonoForte = 3, PonteiroSuave = 4, PonteiroForte = 5;

inline constexpr std::uint32_t Nulo = 0;

// An entity as it goes to the file: its place in its block's chain and what it draws with.
struct Comum {
    std::uint32_t handle = 0, dono = 0;  // dono: the block record; 0 = model space
    std::uint32_t anterior = 0, proximo = 0;
    std::uint32_t camada = 0, tipoLinha = 0;  // tipoLinha: 0 = by layer
    int ltFlags = 0;                          // 0 by layer, 1 by block, 2 continuous, 3 handle
    int cor = CorPorCamada;
    double escalaTipoLinha = 1;
    std::int32_t dadosUsuario = 0;
};

// The values a dimension style sets: the header's current ones (the defaults here) or those of
// a DIMSTYLE row. Lengths in drawing units, colours as indices.
struct VariaveisCota {
    double asz = 2.5, exo = 0.625, exe = 1.25, txt = 2.5, cen = 2.5, tsz = 0, gap = 0.625;
    bool tih = false, toh = false;
    int tad = 1, zin = 8, casas = 2;
    char separador = ',';
    int clrd = 0, clre = 0, clrt = 0;
};

class Escritor {
public:
    Escritor(const Documento& doc, VersaoDwg v)
        : doc_(doc),
          r2000_(v != VersaoDwg::R14),
          r2004_(v == VersaoDwg::R2004 || v == VersaoDwg::R2007),
          r2007_(v == VersaoDwg::R2007) {}
    std::string escrever();

private:
    std::string Montar2000(const std::string& variaveis, const std::string& classes);
    std::string Montar2004(const std::string& variaveis, const std::string& classes);
    std::string Montar2007(const std::string& variaveis, const std::string& classes);
    // The class section: the one class every drawing of these releases declares.
    std::string Classes();
    // The objects section of 2004 and 2007: 0x0DCA and the objects, with each handle's offset
    // from the section's start in `mapa`.
    std::string SecaoObjetos(std::vector<std::pair<std::uint32_t, std::size_t>>& mapa) const;
    std::string Variaveis2007(const Caixa& ext);
    std::string CabecalhoAuxiliar() const;
    static std::string InformacaoAplicacao();
    const Documento& doc_;
    bool r2000_;  // 2000 and later
    bool r2004_;  // 2004 and 2007: no entity chains, no empty extension dictionaries, true colours
    bool r2007_;  // 2007: texts in UTF-16 in each object's string stream, materials, shadows
    Bits textosObjeto_;  // 2007: the string stream of the object being written
    std::uint32_t proximo_ = 1;
    std::map<std::uint32_t, std::string> objetos_;  // handle -> object bytes (size, data, CRC)

    // Handles fixed before writing.
    std::uint32_t hBlocos_ = 0, hCamadas_ = 0, hEstilos_ = 0, hTipos_ = 0, hVistas_ = 0, hUcs_ = 0, hVports_ = 0,
                  hApps_ = 0, hCotas_ = 0, hVpEnt_ = 0, hDicionario_ = 0, hGrupos_ = 0, hMlDic_ = 0, hLayouts_ = 0,
                  hPlot_ = 0, hPlotEstilos_ = 0, hModelo_ = 0, hPapel_ = 0;
    std::uint32_t hPorBloco_ = 0, hPorCamada_ = 0, hContinuo_ = 0, hAcad_ = 0, hApp_ = 0;
    std::vector<std::pair<std::string, std::uint32_t>> tipos_, camadas_, estilos_, cotas_, mlinhas_;

    std::uint32_t novo() { return proximo_++; }
    // A text as the release stores it: 2007 takes Unicode as it is.
    std::string texto(const std::string& utf8) const { return r2007_ ? utf8 : TextoDwg(utf8); }
    static std::uint32_t busca(const std::vector<std::pair<std::string, std::uint32_t>>& v, const std::string& nome) {
        for (const auto& [n, h] : v)
            if (MesmoNome(n, nome)) return h;
        return 0;
    }
    std::uint32_t camada(const std::string& nome) const {
        const std::uint32_t h = busca(camadas_, nome);
        return h ? h : camadas_.front().second;
    }
    std::uint32_t estiloTexto(const std::string& nome) const {
        const std::uint32_t h = busca(estilos_, nome);
        return h ? h : estilos_.front().second;
    }

    // Object framing.
    void guardar(std::uint32_t handle, Bits& d, std::size_t posTamanho, const Bits& h);
    std::size_t inicioObjeto(Bits& d, int tipo, std::uint32_t handle, std::int32_t dados = 0);
    std::size_t inicioEntidade(Bits& d, int tipo, const Comum& c);
    void handlesEntidade(Bits& h, const Comum& c);
    void dadosEstendidos(Bits& d, std::int32_t valor);
    // The empty extension dictionary reference (2004 flags it as missing instead).
    void xdic(Bits& h) const {
        if (!r2004_) h.H(DonoForte, Nulo);
    }
    // A colour of a table row or the header: the index, and from 2004 on the colour as
    // method and value (ACI, by layer, by block) with no name.
    void cmc(Bits& d, int cor) const {
        d.BS(cor);
        if (r2004_) {
            const std::uint32_t metodo = cor == CorPorCamada ? 0xC0000000u : cor == CorPorBloco ? 0xC1000000u
                                                                                                : 0xC3000000u | (cor & 0xFF);
            d.BL(static_cast<std::int32_t>(metodo));
            d.RC(0);
        }
    }

    void cabecalho(Bits& d, const Caixa& ext);
    void espessuraExtrusao(Bits& d) const;
    // The dimension variables in the order the header and the DIMSTYLE rows share: from 2000 on
    // DIMPOST to DIMFXLON; in R14 DIMTOL to DIMCLRT, with the text style's handle after DIMALTTD
    // where the header carries it (`estiloTextoR14`; the rows keep it in their handle stream).
    void VariaveisDeCota(Bits& d, const VariaveisCota& v, const std::uint32_t* estiloTextoR14) const;
    void controle(int tipo, std::uint32_t handle, const std::vector<std::uint32_t>& itens,
                  const std::vector<std::uint32_t>& extras = {});
    void entradaTabela(Bits& d, const std::string& nome);
    void tabelas();
    void dicionario(std::uint32_t handle, std::uint32_t dono, const std::vector<std::pair<std::string, std::uint32_t>>& itens);
    void registroBloco(std::uint32_t handle, const std::string& nome, bool anonimo, std::uint32_t inicio,
                       const std::vector<std::uint32_t>& entidades, std::uint32_t fim);
    void marcaBloco(int tipo, std::uint32_t handle, std::uint32_t registro, const std::string& nome);

    // Entities.
    Comum comum(const Entidade& e, std::uint32_t handle) const;
    Comum comumBloco(std::uint32_t handle, int cor) const;
    void linha(const Comum& c, Ponto a, Ponto b, double za = 0, double zb = 0);
    void lwpolilinha(const Comum& c, const std::vector<Ponto>& v, const std::vector<double>& bojos, bool fechada,
                     double largura);
    void circulo(const Comum& c, const Circulo& e);
    void arco(const Comum& c, const Arco& e);
    void textoEntidade(const Comum& c, const TextoDisposto& t, int alinhamento, const std::string& estilo);
    void solido(const Comum& c, Ponto a, Ponto b, Ponto p3, Ponto p4);
    void cota(const Comum& c, const Cota& e, std::uint32_t bloco);
    void hachura(const Comum& c, const Hachura& e);
    // How many file objects an entity becomes (its handles are taken in a row).
    void entidade(const Entidade& e, const Comum& c, std::uint32_t blocoCota);
};

// The object map of the 2000 container, also a section of the 2004 one.
std::string MapaObjetos(const std::vector<std::pair<std::uint32_t, std::size_t>>& mapa);

// The 2004 container's page checksum, file CRC, system-page compression and raw writers.
std::uint32_t SomaPagina(std::uint32_t semente, const std::uint8_t* p, std::size_t n);
std::uint32_t Crc32(const std::uint8_t* p, std::size_t n);
std::string ComprimirLiteral(const std::string& dados);
// The 2007 string stream's closing: its size in bits and the flag that says it is there.
void FecharTextos(Bits& d, const Bits& textos);
void Rll(std::string& s, std::uint64_t v);
void EscreverRl(std::string& s, std::size_t pos, std::uint32_t v);

// ---- The 2007 container's checks (dwg_2007.cpp; its tests recompute files of CAD programs with them) ----
// The two seeds of the 64-bit CRCs, stirred with the length covered.
std::uint64_t Semente1(std::uint64_t semente, std::uint64_t n);
std::uint64_t Semente2(std::uint64_t semente, std::uint64_t n);
// The "normal" CRC (ECMA-182's polynomial, highest bit first), inverted at the end, from a seed
// already stirred; over the bytes in the format's order.
std::uint64_t CrcNormal(std::uint64_t crc, const std::string& d);
// The "mirrored" CRC (lowest bit first) from the register `crc` as it is, with no final
// inversion; over the bytes in the format's order.
std::uint64_t CrcEspelhado(std::uint64_t crc, const std::string& d);
// The "mirrored" CRC of a page or a map, from seed 0 stirred by Semente1.
std::uint64_t CrcPagina(const std::string& d);
// The CRC of the check sequence that opens the layout block: the key and the key turned left by
// its low five bits.
std::uint64_t CrcChave(std::uint64_t chave);
// The two 64-bit values that open the check data after the layout block's codewords, from the
// two random values that follow them there (r1, r2).
struct VerificacaoInicial {
    std::uint64_t c0, c1;
};
VerificacaoInicial CalcularVerificacao(std::uint64_t r1, std::uint64_t r2);
// A data page's checksum, over its plain bytes.
std::uint32_t SomaPagina2007(const std::string& d);
// The hash a section map gives a section's name.
std::uint32_t HashNome(const std::string& nome);

// The random stream a 2007 file is written with, set up from its random seed: the seed's low and
// high halves each taken one step of the format's generator (x · 0x343FD + 0x269EC3), then word
// k = 1812433253 · (w ^ w >> 30) + k from the word w before it. Its first 128 words, low byte first,
// are the padding of every page and of the layout block (each run of padding starts at its first
// byte); the words after them are drawn in pairs, the earlier word high, for the key, the check
// data and the encoded seeds.
class Fluxo2007 {
public:
    static constexpr std::size_t PalavrasEnchimento = 128;
    explicit Fluxo2007(std::uint64_t semente);
    std::uint32_t palavra(std::size_t k);
    std::uint64_t par(std::size_t k) { return std::uint64_t{palavra(k)} << 32 | palavra(k + 1); }
    // The 512 bytes of padding.
    const std::string& enchimento() const { return enchimento_; }

private:
    std::vector<std::uint32_t> palavras_;
    std::string enchimento_;
};

// The CRC seeds a 2007 file names are 0 (every CRC above starts from 0); each is stored encoded:
// a pair of the random stream with every bit whose place is 5 modulo 6 cleared.
inline constexpr std::uint64_t MascaraSemente = 0xF7DF7DF7DF7DF7DFull;
inline std::uint64_t SementeCodificada(std::uint64_t aleatorio) { return aleatorio & MascaraSemente; }

// How a system page (the page map, the section map) fills its Reed-Solomon blocks: its compressed
// bytes padded to eight, repeated as often as four blocks for every 239 bytes of them hold
// (`copias`), in as many (255, 239) blocks as the copies need (`blocos`: readers count them so).
struct ArranjoSistema {
    std::size_t blocos, copias;
};
ArranjoSistema ArranjarPaginaSistema(std::size_t comprimido);

}  // namespace cad::dwg
