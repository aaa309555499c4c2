#include "platform/cad/dwg.h"

#include "platform/cad/dxf.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

namespace cad {

namespace {

// ---- Bit stream -------------------------------------------------------------------------
// The format packs its values most significant bit first; multi-byte raw values are stored
// low byte first inside that stream.
class Bits {
public:
    std::vector<std::uint8_t> b;
    std::size_t n = 0;  // bits written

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
        BS(static_cast<int>(s.size()));
        for (unsigned char c : s) RC(c);
    }
    // A handle reference: code and byte count in one byte, then the value high byte first.
    void H(int codigo, std::uint32_t h) {
        int k = 0;
        for (std::uint32_t t = h; t; t >>= 8) ++k;
        RC(static_cast<unsigned>((codigo << 4) | k));
        for (int i = k - 1; i >= 0; --i) RC((h >> (8 * i)) & 0xFF);
    }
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
std::uint16_t Crc(const std::uint8_t* p, std::size_t n, std::uint16_t semente) {
    static const auto tabela = [] {
        std::array<std::uint16_t, 256> t{};
        for (unsigned i = 0; i < 256; ++i) {
            unsigned c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0xA001u : c >> 1;
            t[i] = static_cast<std::uint16_t>(c);
        }
        return t;
    }();
    std::uint16_t c = semente;
    for (std::size_t i = 0; i < n; ++i) c = static_cast<std::uint16_t>((c >> 8) ^ tabela[(c ^ p[i]) & 0xFF]);
    return c;
}

void Rl(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Rs(std::string& s, unsigned v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>((v >> 8) & 0xFF));
}
// Modular char: 7 bits a byte, low group first; the last byte keeps 0x40 for the sign.
void Mc(std::string& s, std::int64_t v) {
    const bool neg = v < 0;
    std::uint64_t u = neg ? static_cast<std::uint64_t>(-v) : static_cast<std::uint64_t>(v);
    while (u >= 0x40) {
        s.push_back(static_cast<char>(0x80 | (u & 0x7F)));
        u >>= 7;
    }
    s.push_back(static_cast<char>(u | (neg ? 0x40 : 0)));
}
// Modular short: 15 bits a 16-bit word, low group first, 0x8000 = more follows.
void Ms(std::string& s, std::uint32_t v) {
    while (v >= 0x8000) {
        Rs(s, 0x8000u | (v & 0x7FFF));
        v >>= 15;
    }
    Rs(s, v);
}
std::string Bytes(const std::uint8_t* p, std::size_t n) { return std::string(reinterpret_cast<const char*>(p), n); }

// Text in the file's code page (Windows-1252). The bytes 0x80-0x9F of that page (the dashes,
// curly quotes, the euro sign...) are read by other programs as control characters, so those
// characters travel as "\U+XXXX", the format's own escape, like characters outside the page.
std::string TextoDwg(const std::string& utf8) {
    const std::string cp = ParaCp1252(utf8);
    std::string r;
    r.reserve(cp.size());
    for (unsigned char c : cp) {
        if (c >= 0x80 && c < 0xA0) {
            const std::u32string u = DecodificarUtf8(DeCp1252(std::string(1, static_cast<char>(c))));
            char buf[16];
            std::snprintf(buf, sizeof buf, "\\U+%04X", u.empty() ? 0u : static_cast<unsigned>(u[0]));
            r += buf;
        } else {
            r.push_back(static_cast<char>(c));
        }
    }
    return r;
}

constexpr std::uint8_t SentinelaCabecalho[16] = {0xCF, 0x7B, 0x1F, 0x23, 0xFD, 0xDE, 0x38, 0xA9,
                                                  0x5F, 0x7C, 0x68, 0xB8, 0x4E, 0x6D, 0x33, 0x5F};
constexpr std::uint8_t SentinelaCabecalhoFim[16] = {0x30, 0x84, 0xE0, 0xDC, 0x02, 0x21, 0xC7, 0x56,
                                                     0xA0, 0x83, 0x97, 0x47, 0xB1, 0x92, 0xCC, 0xA0};
constexpr std::uint8_t SentinelaClasses[16] = {0x8D, 0xA1, 0xC4, 0xB8, 0xC4, 0xA9, 0xF8, 0xC5,
                                                0xC0, 0xDC, 0xF4, 0x5F, 0xE7, 0xCF, 0xB6, 0x8A};
constexpr std::uint8_t SentinelaClassesFim[16] = {0x72, 0x5E, 0x3B, 0x47, 0x3B, 0x56, 0x07, 0x3A,
                                                   0x3F, 0x23, 0x0B, 0xA0, 0x18, 0x30, 0x49, 0x75};
constexpr std::uint8_t SentinelaArquivo[16] = {0x95, 0xA0, 0x4E, 0x28, 0x99, 0x82, 0x1A, 0xE5,
                                                0x5E, 0x41, 0xE0, 0x5F, 0x9D, 0x3A, 0x4D, 0x00};

// A section framed as R14 to 2004 want it: start sentinel, size, data, CRC over size and data,
// end sentinel.
std::string SecaoComSentinelas(const Bits& dados, const std::uint8_t (&inicio)[16], const std::uint8_t (&fim)[16]) {
    std::string corpo;
    Rl(corpo, static_cast<std::uint32_t>(dados.b.size()));
    corpo += Bytes(dados.b.data(), dados.b.size());
    const std::uint16_t crc = Crc(reinterpret_cast<const std::uint8_t*>(corpo.data()), corpo.size(), 0xC0C1);
    std::string r = Bytes(inicio, 16) + corpo;
    Rs(r, crc);
    r += Bytes(fim, 16);
    return r;
}

// Object type numbers of the format.
enum Tipo : int {
    TEXT = 1, BLOCK = 4, ENDBLK = 5, ARC = 17, CIRCLE = 18, LINE = 19, DIM_LINEAR = 21, DIM_ALIGNED = 22,
    SOLID = 31, DICTIONARY = 42, MTEXT = 44, BLOCK_CONTROL = 48, BLOCK_HEADER = 49, LAYER_CONTROL = 50,
    LAYER = 51, STYLE_CONTROL = 52, STYLE = 53, LTYPE_CONTROL = 56, LTYPE = 57, VIEW_CONTROL = 60,
    UCS_CONTROL = 62, VPORT_CONTROL = 64, APPID_CONTROL = 66, APPID = 67, DIMSTYLE_CONTROL = 68,
    DIMSTYLE = 69, VP_ENT_HDR_CONTROL = 70, MLINESTYLE = 73, LWPOLYLINE = 77, HATCH = 78
};

// Handle reference codes.
constexpr int DonoSuave = 2, DonoForte = 3, PonteiroSuave = 4, PonteiroForte = 5;

constexpr std::uint32_t Nulo = 0;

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

class Escritor {
public:
    Escritor(const Documento& doc, VersaoDwg v)
        : doc_(doc), r2000_(v != VersaoDwg::R14), r2004_(v == VersaoDwg::R2004) {}
    std::string escrever();

private:
    std::string Montar2000(const std::string& variaveis, const std::string& classes);
    std::string Montar2004(const std::string& variaveis, const std::string& classes);
    std::string CabecalhoAuxiliar() const;
    const Documento& doc_;
    bool r2000_;  // 2000 and later
    bool r2004_;  // 2004: no entity chains, no empty extension dictionaries, true colours
    std::uint32_t proximo_ = 1;
    std::map<std::uint32_t, std::string> objetos_;  // handle -> object bytes (size, data, CRC)

    // Handles fixed before writing.
    std::uint32_t hBlocos_ = 0, hCamadas_ = 0, hEstilos_ = 0, hTipos_ = 0, hVistas_ = 0, hUcs_ = 0, hVports_ = 0,
                  hApps_ = 0, hCotas_ = 0, hVpEnt_ = 0, hDicionario_ = 0, hGrupos_ = 0, hMlDic_ = 0, hLayouts_ = 0,
                  hPlot_ = 0, hPlotEstilos_ = 0, hModelo_ = 0, hPapel_ = 0;
    std::uint32_t hPorBloco_ = 0, hPorCamada_ = 0, hContinuo_ = 0, hAcad_ = 0, hApp_ = 0;
    std::vector<std::pair<std::string, std::uint32_t>> tipos_, camadas_, estilos_, cotas_, mlinhas_;

    std::uint32_t novo() { return proximo_++; }
    std::string texto(const std::string& utf8) const { return TextoDwg(utf8); }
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

// ---- Framing ------------------------------------------------------------------------------

void Escritor::dadosEstendidos(Bits& d, std::int32_t valor) {
    if (valor != 0) {
        d.BS(5);
        d.H(PonteiroForte, hApp_);
        d.RC(71);  // a 32-bit integer item (group 1071)
        d.RL(static_cast<std::uint32_t>(valor));
    }
    d.BS(0);
}

std::size_t Escritor::inicioObjeto(Bits& d, int tipo, std::uint32_t handle, std::int32_t dados) {
    d.BS(tipo);
    std::size_t pos = 0;
    if (r2000_) {
        pos = d.n;
        d.RL(0);
    }
    d.H(0, handle);
    dadosEstendidos(d, dados);
    if (!r2000_) {
        pos = d.n;
        d.RL(0);
    }
    d.BL(0);  // no reactors
    if (r2004_) d.B(true);  // no extension dictionary
    return pos;
}

std::size_t Escritor::inicioEntidade(Bits& d, int tipo, const Comum& c) {
    d.BS(tipo);
    std::size_t pos = 0;
    if (r2000_) {
        pos = d.n;
        d.RL(0);
    }
    d.H(0, c.handle);
    dadosEstendidos(d, c.dadosUsuario);
    d.B(false);  // no proxy picture
    if (!r2000_) {
        pos = d.n;
        d.RL(0);
    }
    d.BB(c.dono ? 0 : 2);  // 0: the owner follows among the handles; 2: model space
    d.BL(0);               // reactors
    if (r2004_) d.B(true);  // no extension dictionary
    if (!r2000_) d.B(c.ltFlags == 0);
    if (!r2004_) d.B(false);  // the previous and next entity are given
    d.BS(c.cor);
    d.BD(c.escalaTipoLinha);
    if (r2000_) {
        d.BB(c.ltFlags);
        d.BB(0);  // plot style by layer
    }
    d.BS(0);  // visible
    if (r2000_) d.RC(29);  // line weight by layer
    return pos;
}

void Escritor::handlesEntidade(Bits& h, const Comum& c) {
    if (c.dono) h.H(PonteiroSuave, c.dono);
    xdic(h);
    if (!r2000_) {
        h.H(PonteiroForte, c.camada);
        if (c.ltFlags != 0) h.H(PonteiroForte, c.tipoLinha);
    }
    if (!r2004_) {
        h.H(PonteiroSuave, c.anterior);
        h.H(PonteiroSuave, c.proximo);
    }
    if (r2000_) {
        h.H(PonteiroForte, c.camada);
        if (c.ltFlags == 3) h.H(PonteiroForte, c.tipoLinha);
    }
}

void Escritor::guardar(std::uint32_t handle, Bits& d, std::size_t posTamanho, const Bits& h) {
    d.corrigirRL(posTamanho, static_cast<std::uint32_t>(d.n));
    d.anexar(h);
    std::string s;
    Ms(s, static_cast<std::uint32_t>(d.b.size()));
    s += Bytes(d.b.data(), d.b.size());
    const std::uint16_t crc = Crc(reinterpret_cast<const std::uint8_t*>(s.data()), s.size(), 0xC0C1);
    Rs(s, crc);
    objetos_[handle] = std::move(s);
}

// ---- Header variables -------------------------------------------------------------------------

void Escritor::cabecalho(Bits& d, const Caixa& ext) {
    d.BD(412148564080.0);
    d.BD(1);
    d.BD(1);
    d.BD(1);
    d.TV("m");
    d.TV("");
    d.TV("");
    d.TV("");
    d.BL(24);
    d.BL(0);
    if (!r2000_) d.BS(0);
    if (!r2004_) d.H(PonteiroForte, Nulo);  // current viewport entity header (gone in 2004)
    d.B(true);                 // DIMASO
    d.B(true);                 // DIMSHO
    if (!r2000_) d.B(false);   // DIMSAV
    d.B(false);                // PLINEGEN
    d.B(false);                // ORTHOMODE
    d.B(true);                 // REGENMODE
    d.B(true);                 // FILLMODE
    d.B(false);                // QTEXTMODE
    d.B(true);                 // PSLTSCALE
    d.B(false);                // LIMCHECK
    if (!r2000_) d.B(false);   // BLIPMODE
    if (r2004_) d.B(false);    // undocumented
    d.B(true);                 // USRTIMER
    d.B(false);                // SKPOLY
    d.B(false);                // ANGDIR
    d.B(false);                // SPLFRAME
    if (!r2000_) {
        d.B(true);   // ATTREQ
        d.B(false);  // ATTDIA
    }
    d.B(true);   // MIRRTEXT
    d.B(true);   // WORLDVIEW
    if (!r2000_) d.B(false);  // WIREFRAME
    d.B(true);   // TILEMODE
    d.B(false);  // PLIMCHECK
    d.B(false);  // VISRETAIN
    if (!r2000_) d.B(true);  // DELOBJ
    d.B(false);  // DISPSILH
    d.B(false);  // PELLIPSE
    d.BS(1);     // PROXYGRAPHICS
    if (!r2000_) d.BS(2);  // DRAGMODE
    d.BS(3020);  // TREEDEPTH
    d.BS(2);     // LUNITS
    d.BS(4);     // LUPREC
    d.BS(0);     // AUNITS
    d.BS(0);     // AUPREC
    if (!r2000_) d.BS(0);  // OSMODE
    d.BS(1);     // ATTMODE
    if (!r2000_) d.BS(1);  // COORDS
    d.BS(0);     // PDMODE
    if (!r2000_) d.BS(0);  // PICKSTYLE
    if (r2004_)
        for (int i = 0; i < 3; ++i) d.BL(0);  // undocumented
    for (int i = 0; i < 5; ++i) d.BS(0);  // USERI1-5
    d.BS(8);     // SPLINESEGS
    d.BS(6);     // SURFU
    d.BS(6);     // SURFV
    d.BS(6);     // SURFTYPE
    d.BS(6);     // SURFTAB1
    d.BS(6);     // SURFTAB2
    d.BS(6);     // SPLINETYPE
    d.BS(3);     // SHADEDGE
    d.BS(70);    // SHADEDIF
    d.BS(0);     // UNITMODE
    d.BS(64);    // MAXACTVP
    d.BS(4);     // ISOLINES
    d.BS(0);     // CMLJUST
    d.BS(50);    // TEXTQLTY
    d.BD(1);     // LTSCALE
    d.BD(doc_.alturaTextoPadrao);  // TEXTSIZE
    d.BD(0.05);  // TRACEWID
    d.BD(0.1);   // SKETCHINC
    d.BD(0);     // FILLETRAD
    d.BD(0);     // THICKNESS
    d.BD(0);     // ANGBASE
    d.BD(0);     // PDSIZE
    d.BD(0);     // PLINEWID
    for (int i = 0; i < 5; ++i) d.BD(0);  // USERR1-5
    d.BD(0);     // CHAMFERA
    d.BD(0);     // CHAMFERB
    d.BD(0);     // CHAMFERC
    d.BD(0);     // CHAMFERD
    d.BD(0.5);   // FACETRES
    d.BD(1);     // CMLSCALE
    d.BD(1);     // CELTSCALE
    d.TV("");    // MENUNAME
    d.BL(2451545);  // TDCREATE (day, ms)
    d.BL(0);
    d.BL(2451545);  // TDUPDATE
    d.BL(0);
    if (r2004_)
        for (int i = 0; i < 3; ++i) d.BL(0);  // undocumented
    d.BL(0);     // TDINDWG
    d.BL(0);
    d.BL(0);     // TDUSRTIMER
    d.BL(0);
    cmc(d, CorPorCamada);  // CECOLOR
    d.H(0, proximo_);    // HANDSEED
    d.H(PonteiroForte, camada(doc_.camadaAtual));
    d.H(PonteiroForte, estiloTexto(doc_.estiloTextoAtual));
    d.H(PonteiroForte, hPorCamada_);  // CELTYPE
    {
        const std::uint32_t hc = busca(cotas_, doc_.estiloCotaAtual);
        d.H(PonteiroForte, hc ? hc : cotas_.front().second);
    }
    d.H(PonteiroForte, mlinhas_.empty() ? Nulo : mlinhas_.front().second);  // CMLSTYLE
    if (r2000_) d.BD(0);  // PSVPSCALE
    const Ponto zero{0, 0};
    auto espaco = [&](bool modelo) {
        d.BD3(zero);  // INSBASE
        if (modelo && !ext.vazia()) {
            d.BD3({ext.xmin, ext.ymin});
            d.BD3({ext.xmax, ext.ymax});
        } else {
            d.BD3({1e20, 1e20}, 1e20);
            d.BD3({-1e20, -1e20}, -1e20);
        }
        d.RD2(zero);        // LIMMIN
        d.RD2({420, 297});  // LIMMAX
        d.BD(0);            // ELEVATION
        d.BD3(zero);        // UCSORG
        d.BD3({1, 0});      // UCSXDIR
        d.BD3({0, 1});      // UCSYDIR
        d.H(PonteiroForte, Nulo);  // UCSNAME
        if (r2000_) {
            d.H(PonteiroForte, Nulo);  // UCSORTHOREF
            d.BS(0);                   // UCSORTHOVIEW
            d.H(PonteiroForte, Nulo);  // UCSBASE
            for (int i = 0; i < 6; ++i) d.BD3(zero);
        }
    };
    espaco(false);
    espaco(true);
    if (r2000_) {
        d.TV("");  // DIMPOST
        d.TV("");  // DIMAPOST
    } else {
        for (int i = 0; i < 11; ++i) d.B(i == 2 || i == 3);  // DIMTOL .. DIMSOXD (DIMTIH, DIMTOH on)
        d.RC(2);   // DIMALTD
        d.RC(8);   // DIMZIN
        d.B(false);
        d.B(false);
        d.RC(0);   // DIMTOLJ
        d.RC(0);   // DIMJUST
        d.RC(3);   // DIMFIT
        d.B(false);  // DIMUPT
        d.RC(0);   // DIMTZIN
        d.RC(0);   // DIMALTZ
        d.RC(0);   // DIMALTTZ
        d.RC(1);   // DIMTAD
        d.BS(2);   // DIMUNIT
        d.BS(0);   // DIMAUNIT
        d.BS(2);   // DIMDEC
        d.BS(2);   // DIMTDEC
        d.BS(2);   // DIMALTU
        d.BS(2);   // DIMALTTD
        d.H(PonteiroForte, estilos_.front().second);  // DIMTXSTY
    }
    d.BD(1);      // DIMSCALE
    d.BD(2.5);    // DIMASZ
    d.BD(0.625);  // DIMEXO
    d.BD(3.75);   // DIMDLI
    d.BD(1.25);   // DIMEXE
    d.BD(0);      // DIMRND
    d.BD(0);      // DIMDLE
    d.BD(0);      // DIMTP
    d.BD(0);      // DIMTM
    if (r2000_) {
        d.B(false);  // DIMTOL
        d.B(false);  // DIMLIM
        d.B(true);   // DIMTIH
        d.B(true);   // DIMTOH
        d.B(false);  // DIMSE1
        d.B(false);  // DIMSE2
        d.BS(1);     // DIMTAD
        d.BS(8);     // DIMZIN
        d.BS(0);     // DIMAZIN
    }
    d.BD(2.5);    // DIMTXT
    d.BD(2.5);    // DIMCEN
    d.BD(0);      // DIMTSZ
    d.BD(25.4);   // DIMALTF
    d.BD(1);      // DIMLFAC
    d.BD(0);      // DIMTVP
    d.BD(1);      // DIMTFAC
    d.BD(0.625);  // DIMGAP
    if (!r2000_) {
        for (int i = 0; i < 5; ++i) d.TV("");  // DIMPOST, DIMAPOST, DIMBLK, DIMBLK1, DIMBLK2
    } else {
        d.BD(0);     // DIMALTRND
        d.B(false);  // DIMALT
        d.BS(2);     // DIMALTD
        d.B(false);  // DIMTOFL
        d.B(false);  // DIMSAH
        d.B(false);  // DIMTIX
        d.B(false);  // DIMSOXD
    }
    cmc(d, 0);  // DIMCLRD
    cmc(d, 0);  // DIMCLRE
    cmc(d, 0);  // DIMCLRT
    if (r2000_) {
        d.BS(0);    // DIMADEC
        d.BS(2);    // DIMDEC
        d.BS(2);    // DIMTDEC
        d.BS(2);    // DIMALTU
        d.BS(2);    // DIMALTTD
        d.BS(0);    // DIMAUNIT
        d.BS(0);    // DIMFRAC
        d.BS(2);    // DIMLUNIT
        d.BS(',');  // DIMDSEP
        d.BS(0);    // DIMTMOVE
        d.BS(0);    // DIMJUST
        d.B(false);  // DIMSD1
        d.B(false);  // DIMSD2
        d.BS(0);    // DIMTOLJ
        d.BS(0);    // DIMTZIN
        d.BS(0);    // DIMALTZ
        d.BS(0);    // DIMALTTZ
        d.B(false);  // DIMUPT
        d.BS(3);    // DIMATFIT
        d.H(PonteiroForte, estilos_.front().second);  // DIMTXSTY
        for (int i = 0; i < 4; ++i) d.H(PonteiroForte, Nulo);  // DIMLDRBLK, DIMBLK, DIMBLK1, DIMBLK2
        d.BS(static_cast<std::uint16_t>(-2));  // DIMLWD by block
        d.BS(static_cast<std::uint16_t>(-2));  // DIMLWE
    }
    d.H(DonoForte, hBlocos_);
    d.H(DonoForte, hCamadas_);
    d.H(DonoForte, hEstilos_);
    d.H(DonoForte, hTipos_);
    d.H(DonoForte, hVistas_);
    d.H(DonoForte, hUcs_);
    d.H(DonoForte, hVports_);
    d.H(DonoForte, hApps_);
    d.H(DonoForte, hCotas_);
    if (!r2004_) d.H(DonoForte, hVpEnt_);
    d.H(PonteiroForte, hGrupos_);
    d.H(PonteiroForte, hMlDic_);
    d.H(DonoForte, hDicionario_);
    if (r2000_) {
        d.BS(1);   // TSTACKALIGN
        d.BS(70);  // TSTACKSIZE
        d.TV("");  // HYPERLINKBASE
        d.TV("");  // STYLESHEET
        d.H(PonteiroForte, hLayouts_);
        d.H(PonteiroForte, hPlot_);
        d.H(PonteiroForte, hPlotEstilos_);
        if (r2004_) {
            d.H(PonteiroForte, Nulo);  // materials dictionary
            d.H(PonteiroForte, Nulo);  // colours dictionary
        }
        // CELWEIGHT by layer (31 in the low five bits), line weights shown, extended names.
        d.BL(0x1F | 0x0800);
        d.BS(4);   // INSUNITS: centimetres
        d.BS(0);   // CEPSNTYPE: by layer
        d.TV("{00000000-0000-0000-0000-000000000000}");  // FINGERPRINTGUID
        d.TV("{00000000-0000-0000-0000-000000000000}");  // VERSIONGUID
    }
    if (r2004_) {
        d.RC(0);     // SORTENTS
        d.RC(0);     // INDEXCTL
        d.RC(1);     // HIDETEXT
        d.RC(0);     // XCLIPFRAME
        d.RC(2);     // DIMASSOC
        d.RC(0);     // HALOGAP
        d.BS(257);   // OBSCUREDCOLOR
        d.BS(257);   // INTERSECTIONCOLOR
        d.RC(0);     // OBSCUREDLTYPE
        d.RC(0);     // INTERSECTIONDISPLAY
        d.TV("");    // PROJECTNAME
    }
    d.H(PonteiroForte, hPapel_);
    d.H(PonteiroForte, hModelo_);
    d.H(PonteiroForte, hPorCamada_);
    d.H(PonteiroForte, hPorBloco_);
    d.H(PonteiroForte, hContinuo_);
}

// ---- Tables and dictionaries ------------------------------------------------------------------

void Escritor::controle(int tipo, std::uint32_t handle, const std::vector<std::uint32_t>& itens,
                        const std::vector<std::uint32_t>& extras) {
    Bits d, h;
    const std::size_t pos = inicioObjeto(d, tipo, handle);
    d.BL(static_cast<std::int32_t>(itens.size()));
    if (tipo == DIMSTYLE_CONTROL && r2000_) d.RC(0);  // no further handles
    h.H(PonteiroSuave, Nulo);
    xdic(h);
    for (std::uint32_t i : itens) h.H(DonoSuave, i);
    for (std::uint32_t i : extras) h.H(DonoForte, i);
    guardar(handle, d, pos, h);
}

void Escritor::entradaTabela(Bits& d, const std::string& nome) {
    d.TV(texto(nome));
    d.B(false);  // not referenced by a drawing of its own (the "64" flag)
    d.BS(0);     // not from an external reference
    d.B(false);
}

void Escritor::dicionario(std::uint32_t handle, std::uint32_t dono,
                          const std::vector<std::pair<std::string, std::uint32_t>>& itens) {
    Bits d, h;
    const std::size_t pos = inicioObjeto(d, DICTIONARY, handle);
    d.BL(static_cast<std::int32_t>(itens.size()));
    if (r2000_) {
        d.BS(1);  // cloning: keep existing
        d.RC(0);
    } else {
        d.RC(0);
    }
    for (const auto& [n, _] : itens) d.TV(texto(n));
    h.H(PonteiroSuave, dono);
    xdic(h);
    for (const auto& [_, v] : itens) h.H(DonoSuave, v);
    guardar(handle, d, pos, h);
}

void Escritor::registroBloco(std::uint32_t handle, const std::string& nome, bool anonimo, std::uint32_t inicio,
                             const std::vector<std::uint32_t>& entidades, std::uint32_t fim) {
    Bits d, h;
    const std::size_t pos = inicioObjeto(d, BLOCK_HEADER, handle);
    entradaTabela(d, nome);
    d.B(anonimo);
    d.B(false);  // no attributes
    d.B(false);  // not an external reference
    d.B(false);  // not overlaid
    if (r2000_) d.B(false);  // loaded bit
    if (r2004_) d.BL(static_cast<std::int32_t>(entidades.size()));
    d.BD3({0, 0});
    d.TV("");  // external reference path
    if (r2000_) {
        d.RC(0);   // no inserts
        d.TV("");  // description
        d.BL(0);   // no preview
    }
    h.H(PonteiroSuave, hBlocos_);
    xdic(h);
    h.H(PonteiroForte, Nulo);
    h.H(DonoForte, inicio);
    if (r2004_) {
        for (std::uint32_t e : entidades) h.H(DonoForte, e);
    } else {
        h.H(PonteiroSuave, entidades.empty() ? Nulo : entidades.front());
        h.H(PonteiroSuave, entidades.empty() ? Nulo : entidades.back());
    }
    h.H(DonoForte, fim);
    if (r2000_) h.H(PonteiroForte, Nulo);  // layout
    guardar(handle, d, pos, h);
}

void Escritor::marcaBloco(int tipo, std::uint32_t handle, std::uint32_t registro, const std::string& nome) {
    Comum c;
    c.handle = handle;
    c.dono = registro;
    c.camada = camadas_.front().second;
    Bits d, h;
    const std::size_t pos = inicioEntidade(d, tipo, c);
    if (tipo == BLOCK) d.TV(texto(nome));
    handlesEntidade(h, c);
    guardar(handle, d, pos, h);
}

void Escritor::tabelas() {
    // Line types: the two pseudo types belong to the table object itself.
    std::vector<std::uint32_t> itensTipos;
    auto tipoLinha = [&](std::uint32_t handle, const std::string& nome, const std::string& descricao,
                         const std::vector<double>& padrao) {
        Bits d, h;
        const std::size_t pos = inicioObjeto(d, LTYPE, handle);
        entradaTabela(d, nome);
        d.TV(texto(descricao));
        double total = 0;
        for (double x : padrao) total += std::fabs(x);
        d.BD(total);
        d.RC('A');
        d.RC(static_cast<unsigned>(padrao.size()));
        for (double x : padrao) {
            d.BD(x);
            d.BS(0);  // no shape
            d.RD(0);
            d.RD(0);
            d.BD(1);
            d.BD(0);
            d.BS(0);
        }
        for (int i = 0; i < 256; ++i) d.RC(0);  // text area of complex types, unused
        h.H(PonteiroSuave, hTipos_);
        xdic(h);
        h.H(PonteiroForte, Nulo);
        for (std::size_t i = 0; i < padrao.size(); ++i) h.H(PonteiroForte, Nulo);
        guardar(handle, d, pos, h);
    };
    tipoLinha(hPorBloco_, "ByBlock", "", {});
    tipoLinha(hPorCamada_, "ByLayer", "", {});
    for (const auto& [nome, hh] : tipos_) {
        if (hh == hPorBloco_ || hh == hPorCamada_) continue;
        const TipoLinha* t = doc_.tipoLinha(nome);
        tipoLinha(hh, nome, t ? t->descricao : std::string("Solid line"), t ? t->padrao : std::vector<double>{});
        itensTipos.push_back(hh);
    }
    controle(LTYPE_CONTROL, hTipos_, itensTipos, {hPorBloco_, hPorCamada_});

    std::vector<std::uint32_t> itens;
    for (const Camada& ca : doc_.camadas) {
        const std::uint32_t handle = busca(camadas_, ca.nome);
        itens.push_back(handle);
        Bits d, h;
        const std::size_t pos = inicioObjeto(d, LAYER, handle);
        entradaTabela(d, ca.nome);
        const int cor = ca.cor >= 1 && ca.cor <= 255 ? ca.cor : 7;
        if (r2000_) {
            // Plotted, locked when asked, line weight "default" (index 31) in bits 5-9.
            d.BS(16 | (ca.bloqueada ? 8 : 0) | (31 << 5));
        } else {
            d.B(false);  // frozen
            d.B(true);   // on
            d.B(false);  // frozen in new viewports
            d.B(ca.bloqueada);
        }
        cmc(d, cor);
        h.H(PonteiroSuave, hCamadas_);
        xdic(h);
        h.H(PonteiroForte, Nulo);
        if (r2000_) h.H(PonteiroForte, Nulo);  // plot style
        const std::uint32_t lt = busca(tipos_, ca.tipoLinha);
        h.H(PonteiroForte, lt ? lt : hContinuo_);
        guardar(handle, d, pos, h);
    }
    controle(LAYER_CONTROL, hCamadas_, itens);

    itens.clear();
    for (const EstiloTexto& e : doc_.estilosTexto) {
        const std::uint32_t handle = busca(estilos_, e.nome);
        itens.push_back(handle);
        Bits d, h;
        const std::size_t pos = inicioObjeto(d, STYLE, handle);
        entradaTabela(d, e.nome);
        d.B(false);  // not vertical
        d.B(false);  // not a shape file
        d.BD(0);     // no fixed height
        d.BD(1);     // width factor
        d.BD(0);     // oblique
        d.RC(0);     // generation
        d.BD(2.5);   // last height
        std::string fonte = e.fonte.empty() ? std::string(ArquivoFontePadrao) : e.fonte;
        if (const auto p = fonte.find_last_of("/\\"); p != std::string::npos) fonte = fonte.substr(p + 1);
        d.TV(texto(fonte));
        d.TV("");
        h.H(PonteiroSuave, hEstilos_);
        xdic(h);
        h.H(PonteiroForte, Nulo);
        guardar(handle, d, pos, h);
    }
    controle(STYLE_CONTROL, hEstilos_, itens);

    controle(VIEW_CONTROL, hVistas_, {});
    controle(UCS_CONTROL, hUcs_, {});
    controle(VPORT_CONTROL, hVports_, {});
    if (!r2004_) controle(VP_ENT_HDR_CONTROL, hVpEnt_, {});  // gone in 2004

    for (const auto& [nome, handle] : std::vector<std::pair<std::string, std::uint32_t>>{{"ACAD", hAcad_},
                                                                                          {AplicacaoDxf, hApp_}}) {
        Bits d, h;
        const std::size_t pos = inicioObjeto(d, APPID, handle);
        entradaTabela(d, nome);
        d.RC(0);
        h.H(PonteiroSuave, hApps_);
        xdic(h);
        h.H(PonteiroForte, Nulo);
        guardar(handle, d, pos, h);
    }
    controle(APPID_CONTROL, hApps_, {hAcad_, hApp_});

    itens.clear();
    for (const EstiloCota& e : doc_.estilosCota) {
        const std::uint32_t handle = busca(cotas_, e.nome);
        itens.push_back(handle);
        Bits d, h;
        const std::size_t pos = inicioObjeto(d, DIMSTYLE, handle);
        entradaTabela(d, e.nome);
        const bool tique = e.seta(4) == 5 || e.seta(5) == 5;
        const int zin = (e.suprimeZerosFinais ? 8 : 0) | (e.suprimeZerosIniciais ? 4 : 0);
        const int tad = e.posicaoTexto == 5 ? 0 : 1;
        if (r2000_) {
            d.TV("");                     // DIMPOST
            d.TV("");                     // DIMAPOST
            d.BD(1);                      // DIMSCALE
            d.BD(e.tamanhoSeta);          // DIMASZ
            d.BD(e.afastamentoExtensao);  // DIMEXO
            d.BD(3.75);                   // DIMDLI
            d.BD(e.extensaoAlem);         // DIMEXE
            d.BD(0);                      // DIMRND
            d.BD(0);                      // DIMDLE
            d.BD(0);                      // DIMTP
            d.BD(0);                      // DIMTM
            d.B(false);                   // DIMTOL
            d.B(false);                   // DIMLIM
            d.B(false);                   // DIMTIH
            d.B(false);                   // DIMTOH
            d.B(false);                   // DIMSE1
            d.B(false);                   // DIMSE2
            d.BS(tad);                    // DIMTAD
            d.BS(zin);                    // DIMZIN
            d.BS(0);                      // DIMAZIN
            d.BD(e.alturaTexto);          // DIMTXT
            d.BD(0);                      // DIMCEN
            d.BD(tique ? e.tamanhoSeta : 0.0);  // DIMTSZ
            d.BD(25.4);                   // DIMALTF
            d.BD(1);                      // DIMLFAC
            d.BD(0);                      // DIMTVP
            d.BD(1);                      // DIMTFAC
            d.BD(0.4 * e.alturaTexto);    // DIMGAP
            d.BD(0);                      // DIMALTRND
            d.B(false);                   // DIMALT
            d.BS(2);                      // DIMALTD
            d.B(false);                   // DIMTOFL
            d.B(false);                   // DIMSAH
            d.B(false);                   // DIMTIX
            d.B(false);                   // DIMSOXD
            cmc(d, e.corLinha);           // DIMCLRD
            cmc(d, e.corExtensao);        // DIMCLRE
            cmc(d, e.corTexto);           // DIMCLRT
            d.BS(0);                      // DIMADEC
            d.BS(e.casasDecimais);        // DIMDEC
            d.BS(e.casasDecimais);        // DIMTDEC
            d.BS(2);                      // DIMALTU
            d.BS(2);                      // DIMALTTD
            d.BS(0);                      // DIMAUNIT
            d.BS(0);                      // DIMFRAC
            d.BS(2);                      // DIMLUNIT
            d.BS(static_cast<unsigned char>(e.separadorDecimal));  // DIMDSEP
            d.BS(0);                      // DIMTMOVE
            d.BS(0);                      // DIMJUST
            d.B(false);                   // DIMSD1
            d.B(false);                   // DIMSD2
            d.BS(0);                      // DIMTOLJ
            d.BS(0);                      // DIMTZIN
            d.BS(0);                      // DIMALTZ
            d.BS(0);                      // DIMALTTZ
            d.B(false);                   // DIMUPT
            d.BS(3);                      // DIMATFIT
            d.BS(static_cast<std::uint16_t>(-2));  // DIMLWD
            d.BS(static_cast<std::uint16_t>(-2));  // DIMLWE
            d.B(false);
        } else {
            for (int i = 0; i < 11; ++i) d.B(false);  // DIMTOL .. DIMSOXD
            d.RC(2);    // DIMALTD
            d.RC(zin);  // DIMZIN
            d.B(false); // DIMSD1
            d.B(false); // DIMSD2
            d.RC(0);    // DIMTOLJ
            d.RC(0);    // DIMJUST
            d.RC(3);    // DIMFIT
            d.B(false); // DIMUPT
            d.RC(0);    // DIMTZIN
            d.RC(0);    // DIMALTZ
            d.RC(0);    // DIMALTTZ
            d.RC(tad);  // DIMTAD
            d.BS(2);    // DIMUNIT
            d.BS(0);    // DIMAUNIT
            d.BS(e.casasDecimais);  // DIMDEC
            d.BS(e.casasDecimais);  // DIMTDEC
            d.BS(2);    // DIMALTU
            d.BS(2);    // DIMALTTD
            d.BD(1);
            d.BD(e.tamanhoSeta);
            d.BD(e.afastamentoExtensao);
            d.BD(3.75);
            d.BD(e.extensaoAlem);
            d.BD(0);
            d.BD(0);
            d.BD(0);
            d.BD(0);
            d.BD(e.alturaTexto);
            d.BD(0);
            d.BD(tique ? e.tamanhoSeta : 0.0);
            d.BD(25.4);
            d.BD(1);
            d.BD(0);
            d.BD(1);
            d.BD(0.4 * e.alturaTexto);
            for (int i = 0; i < 5; ++i) d.TV("");
            d.BS(e.corLinha);
            d.BS(e.corExtensao);
            d.BS(e.corTexto);
        }
        h.H(PonteiroSuave, hCotas_);
        xdic(h);
        h.H(PonteiroForte, Nulo);
        h.H(PonteiroForte, estiloTexto(e.estiloTexto));
        if (r2000_)
            for (int i = 0; i < 4; ++i) h.H(PonteiroForte, Nulo);
        guardar(handle, d, pos, h);
    }
    controle(DIMSTYLE_CONTROL, hCotas_, itens);

    // Multiline styles live in their dictionary.
    for (std::size_t i = 0; i < doc_.estilosMultilinha.size(); ++i) {
        const EstiloMultilinha& e = doc_.estilosMultilinha[i];
        const std::uint32_t handle = mlinhas_[i].second;
        Bits d, h;
        const std::size_t pos = inicioObjeto(d, MLINESTYLE, handle);
        d.TV(texto(e.nome));
        d.TV("");
        d.BS(0);
        cmc(d, CorPorCamada);
        d.BD(Pi / 2);
        d.BD(Pi / 2);
        std::vector<ElementoMultilinha> elementos = e.elementos;
        if (elementos.empty()) elementos.push_back({CorPorCamada, 0});
        d.RC(static_cast<unsigned>(elementos.size()));
        for (const ElementoMultilinha& el : elementos) {
            d.BD(el.deslocamento);
            cmc(d, el.cor);
            d.BS(static_cast<std::uint16_t>(-1));  // line type by layer
        }
        h.H(PonteiroSuave, hMlDic_);
        xdic(h);
        guardar(handle, d, pos, h);
    }
}

// ---- Entities ---------------------------------------------------------------------------------

Comum Escritor::comum(const Entidade& e, std::uint32_t handle) const {
    Comum c;
    c.handle = handle;
    c.camada = camada(e.camada);
    c.cor = e.cor;
    c.escalaTipoLinha = e.escalaTipoLinha;
    c.dadosUsuario = e.dadosUsuario;
    if (MesmoNome(e.tipoLinha, "ByLayer") || !doc_.tipoLinha(e.tipoLinha)) {
        c.ltFlags = 0;
    } else if (MesmoNome(e.tipoLinha, "ByBlock")) {
        c.ltFlags = 1;
        c.tipoLinha = hPorBloco_;
    } else {
        c.ltFlags = 3;
        c.tipoLinha = busca(tipos_, e.tipoLinha);
    }
    return c;
}

Comum Escritor::comumBloco(std::uint32_t handle, int cor) const {
    Comum c;
    c.handle = handle;
    c.camada = camadas_.front().second;
    c.cor = cor;
    return c;
}

void Escritor::linha(const Comum& c, Ponto a, Ponto b, double za, double zb) {
    Bits d, h;
    const std::size_t pos = inicioEntidade(d, LINE, c);
    if (r2000_) {
        const bool planas = za == 0 && zb == 0;
        d.B(planas);
        d.RD(a.x);
        d.DD(b.x, a.x);
        d.RD(a.y);
        d.DD(b.y, a.y);
        if (!planas) {
            d.RD(za);
            d.DD(zb, za);
        }
        d.B(true);  // no thickness
        d.B(true);  // extrusion along z
    } else {
        d.BD3(a, za);
        d.BD3(b, zb);
        d.BD(0);
        d.BD3({0, 0}, 1);
    }
    handlesEntidade(h, c);
    guardar(c.handle, d, pos, h);
}

void Escritor::lwpolilinha(const Comum& c, const std::vector<Ponto>& v, const std::vector<double>& bojos,
                           bool fechada, double largura) {
    Bits d, h;
    const std::size_t pos = inicioEntidade(d, LWPOLYLINE, c);
    bool curva = false;
    for (std::size_t i = 0; i < v.size() && i < bojos.size(); ++i) curva = curva || bojos[i] != 0;
    int flags = 0;
    if (fechada) flags |= 512;
    if (largura != 0) flags |= 4;
    if (curva) flags |= 16;
    d.BS(flags);
    if (largura != 0) d.BD(largura);
    d.BL(static_cast<std::int32_t>(v.size()));
    if (curva) d.BL(static_cast<std::int32_t>(v.size()));
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (r2000_ && i > 0) {
            d.DD(v[i].x, v[i - 1].x);
            d.DD(v[i].y, v[i - 1].y);
        } else {
            d.RD2(v[i]);
        }
    }
    if (curva)
        for (std::size_t i = 0; i < v.size(); ++i) d.BD(i < bojos.size() ? bojos[i] : 0.0);
    handlesEntidade(h, c);
    guardar(c.handle, d, pos, h);
}

void Escritor::circulo(const Comum& c, const Circulo& e) {
    Bits d, h;
    const std::size_t pos = inicioEntidade(d, CIRCLE, c);
    d.BD3(e.centro);
    d.BD(e.raio);
    if (r2000_) {
        d.B(true);
        d.B(true);
    } else {
        d.BD(0);
        d.BD3({0, 0}, 1);
    }
    handlesEntidade(h, c);
    guardar(c.handle, d, pos, h);
}

void Escritor::arco(const Comum& c, const Arco& e) {
    Bits d, h;
    const std::size_t pos = inicioEntidade(d, ARC, c);
    const Trecho t = e.trecho();
    const double a0 = std::atan2(t.a.y - e.centro.y, t.a.x - e.centro.x);
    d.BD3(e.centro);
    d.BD(e.raio);
    if (r2000_) {
        d.B(true);
        d.B(true);
    } else {
        d.BD(0);
        d.BD3({0, 0}, 1);
    }
    d.BD(a0);
    d.BD(a0 + t.varredura);
    handlesEntidade(h, c);
    guardar(c.handle, d, pos, h);
}

void Escritor::textoEntidade(const Comum& c, const TextoDisposto& t, int alinhamento, const std::string& estilo) {
    const int fila = alinhamento / 3, coluna = alinhamento % 3;
    Bits d, h;
    std::size_t pos = 0;
    if (EscritoComoMtext(t)) {
        pos = inicioEntidade(d, MTEXT, c);
        d.BD3(t.insercao);
        d.BD3({0, 0}, 1);
        d.BD3({std::cos(t.angulo), std::sin(t.angulo)});
        d.BD(LarguraMtextLeitores(t));  // wide enough that no reader wraps a line
        d.BD(t.altura);
        d.BS((2 - fila) * 3 + coluna + 1);
        d.BS(1);  // left to right
        const Caixa cx = t.caixa();
        d.BD(cx.vazia() ? 0.0 : cx.altura());
        d.BD(cx.vazia() ? 0.0 : cx.largura());
        std::vector<std::string> linhas;
        for (const LinhaDisposta& l : t.linhas) linhas.push_back(l.texto);
        const std::string corpo = texto(EscaparParagrafosCad(linhas));
        d.TV(corpo);
        if (r2000_) {
            d.BS(1);
            d.BD(1);
            d.B(false);
        }
        if (r2004_) d.BL(0);  // no background fill
    } else {
        pos = inicioEntidade(d, TEXT, c);
        const LinhaDisposta& l = t.linhas.front();
        const Ponto base = t.paraDesenho(l.base);
        const int valign = fila == 0 ? 0 : fila == 1 ? 2 : 3;
        const bool alinhado = coluna != 0 || valign != 0;
        const Ponto alinhamentoP = alinhado ? t.insercao : base;
        if (r2000_) {
            d.RC(0x01 | (alinhado ? 0 : 0x02));  // no elevation; the alignment point when aligned
            d.RD2(base);
            if (alinhado) {
                d.DD(alinhamentoP.x, base.x);
                d.DD(alinhamentoP.y, base.y);
            }
            d.B(true);  // extrusion along z
            d.B(true);  // no thickness
            d.RD(t.obliquo);
            d.RD(t.angulo);
            d.RD(t.altura);
            d.RD(t.fatorLargura);
            d.TV(texto(EscaparLinhaCad(l.texto)));
            d.BS(0);
            d.BS(coluna);
            d.BS(valign);
        } else {
            d.BD(0);
            d.RD2(base);
            d.RD2(alinhamentoP);
            d.BD3({0, 0}, 1);
            d.BD(0);
            d.BD(t.obliquo);
            d.BD(t.angulo);
            d.BD(t.altura);
            d.BD(t.fatorLargura);
            d.TV(texto(EscaparLinhaCad(l.texto)));
            d.BS(0);
            d.BS(coluna);
            d.BS(valign);
        }
    }
    handlesEntidade(h, c);
    h.H(PonteiroForte, estiloTexto(estilo));
    guardar(c.handle, d, pos, h);
}

void Escritor::solido(const Comum& c, Ponto a, Ponto b, Ponto p3, Ponto p4) {
    Bits d, h;
    const std::size_t pos = inicioEntidade(d, SOLID, c);
    if (r2000_) d.B(true);
    else d.BD(0);
    d.BD(0);
    d.RD2(a);
    d.RD2(b);
    d.RD2(p3);
    d.RD2(p4);
    if (r2000_) d.B(true);
    else d.BD3({0, 0}, 1);
    handlesEntidade(h, c);
    guardar(c.handle, d, pos, h);
}

void Escritor::cota(const Comum& c, const Cota& e, std::uint32_t bloco) {
    const EstiloCota* s = doc_.estiloCota(e.estilo);
    if (!s) s = doc_.estiloCota("Standard");
    static const EstiloCota padrao;
    const EstiloCota& estilo = s ? *s : padrao;
    const GeometriaCota g = e.geometria(estilo);
    Bits d, h;
    const std::size_t pos = inicioEntidade(d, e.tipoCota == 3 ? DIM_ALIGNED : DIM_LINEAR, c);
    d.BD3({0, 0}, 1);
    d.RD2(g.pontoTexto);
    d.BD(0);
    d.RC(0x03);  // no user-placed text; the block serves this dimension only
    d.TV(texto(TextoCotaCad(e)));
    d.BD(0);  // text rotation
    d.BD(0);  // horizontal direction
    d.BD3({1, 1}, 1);
    d.BD(0);
    if (r2000_) {
        d.BS(5);  // middle centre
        d.BS(1);
        d.BD(1);
        d.BD(g.medida);
    }
    d.RD2({0, 0});
    d.BD3(e.pontos[0]);
    d.BD3(e.pontos[1]);
    d.BD3(g.pontoDefinicao);
    d.BD(0);  // extension lines square to the dimension line
    if (e.tipoCota != 3) d.BD(e.tipoCota == 2 ? Pi / 2 : 0.0);
    handlesEntidade(h, c);
    h.H(PonteiroForte, busca(cotas_, s ? s->nome : std::string("Standard")) ? busca(cotas_, s ? s->nome : std::string("Standard"))
                                                                           : cotas_.front().second);
    h.H(PonteiroForte, bloco);
    guardar(c.handle, d, pos, h);
}

void Escritor::hachura(const Comum& c, const Hachura& e) {
    Bits d, h;
    const std::size_t pos = inicioEntidade(d, HATCH, c);
    if (r2004_) {
        // No gradient.
        d.BL(0);
        d.BL(0);
        d.BD(0);
        d.BD(0);
        d.BL(0);
        d.BD(0);
        d.BL(0);
        d.TV("");
    }
    d.BD(0);
    d.BD3({0, 0}, 1);
    d.TV(texto(e.padrao.nome));
    d.B(e.padrao.solido);
    d.B(false);  // not associative
    d.BL(static_cast<std::int32_t>(e.caminhos.size()));
    for (std::size_t i = 0; i < e.caminhos.size(); ++i) {
        const CaminhoHachura& cm = e.caminhos[i];
        const int externo = i == 0 ? 1 : 0;
        if (cm.circulo) {
            d.BL(externo);
            d.BL(1);
            d.RC(2);
            d.RD2(cm.centro);
            d.BD(cm.raio);
            d.BD(0);
            d.BD(2 * Pi);
            d.B(true);
        } else {
            bool curvo = false;
            for (double b : cm.bojos) curvo = curvo || b != 0;
            d.BL(2 | externo);
            d.B(curvo);
            d.B(true);
            d.BL(static_cast<std::int32_t>(cm.vertices.size()));
            for (std::size_t k = 0; k < cm.vertices.size(); ++k) {
                d.RD2(cm.vertices[k]);
                if (curvo) d.BD(k < cm.bojos.size() ? cm.bojos[k] : 0.0);
            }
        }
        d.BL(0);  // no boundary objects
    }
    d.BS(0);  // odd parity
    d.BS(1);  // predefined pattern
    if (!e.padrao.solido) {
        const double s = e.escalaEfetiva();
        d.BD(e.angulo);
        d.BD(s);
        d.B(false);
        d.BS(static_cast<int>(e.padrao.linhas.size()));
        for (const LinhaPadrao& l : e.padrao.linhas) {
            const double a = l.angulo * Pi / 180 + e.angulo;
            d.BD(a);
            d.BD2(Girar(Ponto{l.x0, l.y0} * s, e.angulo));
            d.BD2(Girar(Ponto{l.dx, l.dy} * s, a));
            d.BS(static_cast<int>(l.tracos.size()));
            for (double t : l.tracos) d.BD(t * s);
        }
    }
    const Caixa cx = e.caminhos.front().trajeto().caixa();
    d.BL(1);
    d.RD2({(cx.xmin + cx.xmax) / 2, (cx.ymin + cx.ymax) / 2});
    handlesEntidade(h, c);
    guardar(c.handle, d, pos, h);
}

// ---- Assembly ---------------------------------------------------------------------------------

// What each drawing entity becomes: the model-space entity and, for a dimension, the pieces of
// its block. Handles are given out in drawing order so that every chain runs upwards.
struct Peca {
    const Entidade* e = nullptr;
    std::uint32_t handle = 0;
    // Dimension block.
    std::uint32_t registro = 0, inicio = 0, fim = 0;
    std::vector<std::uint32_t> pecasBloco;
};

std::string Escritor::escrever() {
    hBlocos_ = novo();
    hCamadas_ = novo();
    hEstilos_ = novo();
    hTipos_ = novo();
    hVistas_ = novo();
    hUcs_ = novo();
    hVports_ = novo();
    hApps_ = novo();
    hCotas_ = novo();
    hVpEnt_ = novo();
    hDicionario_ = novo();
    hGrupos_ = novo();
    hMlDic_ = novo();
    if (r2000_) {
        hLayouts_ = novo();
        hPlot_ = novo();
        hPlotEstilos_ = novo();
    }
    hModelo_ = novo();
    hPapel_ = novo();
    hPorBloco_ = novo();
    hPorCamada_ = novo();
    hAcad_ = novo();
    hApp_ = novo();
    tipos_.push_back({"ByBlock", hPorBloco_});
    tipos_.push_back({"ByLayer", hPorCamada_});
    for (const TipoLinha& t : doc_.tiposLinha)
        if (!MesmoNome(t.nome, "ByBlock") && !MesmoNome(t.nome, "ByLayer")) tipos_.push_back({t.nome, novo()});
    hContinuo_ = busca(tipos_, "Continuous");
    if (!hContinuo_) {
        hContinuo_ = novo();
        tipos_.push_back({"Continuous", hContinuo_});
    }
    for (const Camada& c : doc_.camadas) camadas_.push_back({c.nome, novo()});
    for (const EstiloTexto& e : doc_.estilosTexto) estilos_.push_back({e.nome, novo()});
    for (const EstiloCota& e : doc_.estilosCota) cotas_.push_back({e.nome, novo()});
    for (const EstiloMultilinha& e : doc_.estilosMultilinha) mlinhas_.push_back({e.nome, novo()});
    // A drawing always has these rows; the model guarantees them.
    if (camadas_.empty() || estilos_.empty() || cotas_.empty()) return {};

    // Model space, then paper space, then one block per dimension.
    const std::uint32_t inicioModelo = novo();
    std::vector<Peca> pecas;
    for (const auto& e : doc_.entidades()) {
        if (TipoDxf(*e).empty()) continue;  // draws nothing
        Peca p;
        p.e = e.get();
        p.handle = novo();
        pecas.push_back(p);
    }
    const std::uint32_t fimModelo = novo();
    const std::uint32_t inicioPapel = novo(), fimPapel = novo();
    for (Peca& p : pecas) {
        if (p.e->tipo() != TipoEntidade::Cota) continue;
        p.registro = novo();
        p.inicio = novo();
    }
    // The dimensions' pictures decide how many handles each block takes.
    struct Desenho {
        GeometriaCota g;
        const EstiloCota* estilo;
    };
    std::map<std::uint32_t, Desenho> figuras;
    static const EstiloCota padrao;
    for (Peca& p : pecas) {
        if (p.e->tipo() != TipoEntidade::Cota) continue;
        const auto& cota = static_cast<const Cota&>(*p.e);
        const EstiloCota* s = doc_.estiloCota(cota.estilo);
        if (!s) s = doc_.estiloCota("Standard");
        if (!s) s = &padrao;
        Desenho f{cota.geometria(*s), s};
        std::size_t k = f.g.linhasCota.size() + f.g.linhasExtensao.size() + f.g.tracosSetas.size();
        for (const auto& pol : f.g.setasCheias) k += pol.size() >= 3 ? pol.size() - 2 : 0;
        if (!f.g.texto.empty()) ++k;
        for (std::size_t i = 0; i < k; ++i) p.pecasBloco.push_back(novo());
        p.fim = novo();
        figuras.emplace(p.handle, std::move(f));
    }

    // Tables, dictionaries and block records.
    tabelas();
    std::vector<std::uint32_t> blocos;
    for (const Peca& p : pecas)
        if (p.registro) blocos.push_back(p.registro);
    controle(BLOCK_CONTROL, hBlocos_, blocos, {hModelo_, hPapel_});
    std::vector<std::pair<std::string, std::uint32_t>> raiz{{"ACAD_GROUP", hGrupos_}};
    if (r2000_) raiz.push_back({"ACAD_LAYOUT", hLayouts_});
    raiz.push_back({"ACAD_MLINESTYLE", hMlDic_});
    if (r2000_) {
        raiz.push_back({"ACAD_PLOTSETTINGS", hPlot_});
        raiz.push_back({"ACAD_PLOTSTYLENAME", hPlotEstilos_});
    }
    dicionario(hDicionario_, Nulo, raiz);
    dicionario(hGrupos_, hDicionario_, {});
    dicionario(hMlDic_, hDicionario_, mlinhas_);
    if (r2000_) {
        dicionario(hLayouts_, hDicionario_, {});
        dicionario(hPlot_, hDicionario_, {});
        dicionario(hPlotEstilos_, hDicionario_, {});
    }
    const char* nomeModelo = r2000_ ? "*Model_Space" : "*MODEL_SPACE";
    const char* nomePapel = r2000_ ? "*Paper_Space" : "*PAPER_SPACE";
    std::vector<std::uint32_t> doModelo;
    for (const Peca& p : pecas) doModelo.push_back(p.handle);
    registroBloco(hModelo_, nomeModelo, false, inicioModelo, doModelo, fimModelo);
    registroBloco(hPapel_, nomePapel, false, inicioPapel, {}, fimPapel);
    marcaBloco(BLOCK, inicioModelo, hModelo_, nomeModelo);
    marcaBloco(ENDBLK, fimModelo, hModelo_, {});
    marcaBloco(BLOCK, inicioPapel, hPapel_, nomePapel);
    marcaBloco(ENDBLK, fimPapel, hPapel_, {});

    int numeroCota = 0;
    for (std::size_t i = 0; i < pecas.size(); ++i) {
        const Peca& p = pecas[i];
        Comum c = comum(*p.e, p.handle);
        c.anterior = i > 0 ? pecas[i - 1].handle : Nulo;
        c.proximo = i + 1 < pecas.size() ? pecas[i + 1].handle : Nulo;
        switch (p.e->tipo()) {
        case TipoEntidade::Linha: {
            const auto& e = static_cast<const Linha&>(*p.e);
            linha(c, e.a, e.b, e.za, e.zb);
            break;
        }
        case TipoEntidade::Retangulo:
            lwpolilinha(c, static_cast<const Retangulo&>(*p.e).vertices(), {}, true, 0);
            break;
        case TipoEntidade::Circulo: circulo(c, static_cast<const Circulo&>(*p.e)); break;
        case TipoEntidade::Arco: arco(c, static_cast<const Arco&>(*p.e)); break;
        case TipoEntidade::Polilinha: {
            // Written as drawn: a rounded corner becomes a bulged vertex pair.
            const auto& e = static_cast<const Polilinha&>(*p.e);
            const Trajeto t = e.trajeto();
            std::vector<Ponto> v;
            std::vector<double> b;
            for (const Trecho& tr : t.trechos) {
                if (!tr.arco && tr.a.x == tr.b.x && tr.a.y == tr.b.y && t.trechos.size() > 1) continue;
                v.push_back(tr.a);
                b.push_back(tr.bojo());
            }
            if (v.empty() && !t.trechos.empty()) {
                v.push_back(t.trechos.front().a);
                b.push_back(0);
            }
            if (!t.trechos.empty() && !t.fechado) {
                v.push_back(t.trechos.back().b);
                b.push_back(0);
            }
            if (v.empty()) v = e.vertices;  // a lone point: keep it
            lwpolilinha(c, v, b, e.fechada && v.size() > 1, e.largura);
            break;
        }
        case TipoEntidade::Texto: {
            const auto& e = static_cast<const Texto&>(*p.e);
            textoEntidade(c, e.dispor(), e.alinhamento, e.estilo);
            break;
        }
        case TipoEntidade::Hachura: hachura(c, static_cast<const Hachura&>(*p.e)); break;
        case TipoEntidade::Cota: {
            const auto& e = static_cast<const Cota&>(*p.e);
            const Desenho& f = figuras.at(p.handle);
            const std::string nome = "*D" + std::to_string(++numeroCota);
            cota(c, e, p.registro);
            const std::vector<std::uint32_t>& hs = p.pecasBloco;
            registroBloco(p.registro, nome, true, p.inicio, hs, p.fim);
            marcaBloco(BLOCK, p.inicio, p.registro, nome);
            marcaBloco(ENDBLK, p.fim, p.registro, {});
            std::size_t k = 0;
            auto proxima = [&](int cor) {
                Comum cb = comumBloco(hs[k], cor);
                cb.dono = p.registro;
                cb.anterior = k > 0 ? hs[k - 1] : Nulo;
                cb.proximo = k + 1 < hs.size() ? hs[k + 1] : Nulo;
                ++k;
                return cb;
            };
            for (const auto& [a, b] : f.g.linhasCota) linha(proxima(f.estilo->corLinha), a, b);
            for (const auto& [a, b] : f.g.linhasExtensao) linha(proxima(f.estilo->corExtensao), a, b);
            for (const auto& [a, b] : f.g.tracosSetas) linha(proxima(f.estilo->corLinha), a, b);
            for (const auto& pol : f.g.setasCheias)
                for (std::size_t j = 1; j + 1 < pol.size(); ++j)
                    solido(proxima(f.estilo->corLinha), pol[0], pol[j], pol[j + 1], pol[j + 1]);
            if (!f.g.texto.empty()) textoEntidade(proxima(f.estilo->corTexto), f.g.disposicao, 4, f.estilo->estiloTexto);
            break;
        }
        }
    }

    // Header variables.
    Bits cab;
    cabecalho(cab, ExtensaoLeitores(doc_));

    const std::string variaveis = SecaoComSentinelas(cab, SentinelaCabecalho, SentinelaCabecalhoFim);
    // One class, the dictionary variable every drawing of these releases declares; readers do
    // not take an empty class list.
    Bits cl;
    if (r2004_) {
        cl.BS(500);  // highest class number
        cl.RC(0);
        cl.RC(0);
        cl.B(true);
    }
    cl.BS(500);
    cl.BS(0);
    cl.TV("ObjectDBX Classes");
    cl.TV("AcDbDictionaryVar");
    cl.TV("DICTIONARYVAR");
    cl.B(false);
    cl.BS(0x1F3);
    if (r2004_) {
        cl.BL(0);  // instances
        cl.BL(0);  // release and maintenance release of the class
        cl.BL(0);
        cl.BL(0);
        cl.BL(0);
    }
    const std::string classes = SecaoComSentinelas(cl, SentinelaClasses, SentinelaClassesFim);
    return r2004_ ? Montar2004(variaveis, classes) : Montar2000(variaveis, classes);
}

// The object map: (handle, offset) pairs as deltas, in sections of at most 2032 bytes, each
// with its size (high byte first) and CRC; an empty section closes it.
std::string MapaObjetos(const std::vector<std::pair<std::uint32_t, std::size_t>>& mapa) {
    std::string mapaBytes;
    std::size_t i = 0;
    while (true) {
        std::string secao;
        std::int64_t ultimoHandle = 0, ultimaPos = 0;
        while (i < mapa.size() && secao.size() < 2000) {
            Mc(secao, static_cast<std::int64_t>(mapa[i].first) - ultimoHandle);
            Mc(secao, static_cast<std::int64_t>(mapa[i].second) - ultimaPos);
            ultimoHandle = mapa[i].first;
            ultimaPos = static_cast<std::int64_t>(mapa[i].second);
            ++i;
        }
        const std::size_t tam = secao.size() + 2;
        std::string s;
        s.push_back(static_cast<char>((tam >> 8) & 0xFF));
        s.push_back(static_cast<char>(tam & 0xFF));
        s += secao;
        const std::uint16_t crc = Crc(reinterpret_cast<const std::uint8_t*>(s.data()), s.size(), 0xC0C1);
        s.push_back(static_cast<char>(crc >> 8));
        s.push_back(static_cast<char>(crc & 0xFF));
        mapaBytes += s;
        if (secao.empty()) break;
    }
    return mapaBytes;
}

// R14 and 2000: header with three section locators, header variables, classes, the objects
// one after another and the object map with their file offsets.
std::string Escritor::Montar2000(const std::string& variaveis, const std::string& classes) {
    const std::uint32_t numSecoes = 3;
    const std::size_t tamCabecalhoArquivo = 0x19 + 9 * numSecoes + 2 + 16;
    const std::size_t inicioVariaveis = tamCabecalhoArquivo;
    const std::size_t inicioClasses = inicioVariaveis + variaveis.size();
    std::size_t posicao = inicioClasses + classes.size();
    std::string corpoObjetos;
    std::vector<std::pair<std::uint32_t, std::size_t>> mapa;
    for (const auto& [handle, bytes] : objetos_) {
        mapa.push_back({handle, posicao});
        corpoObjetos += bytes;
        posicao += bytes.size();
    }
    const std::size_t inicioMapa = posicao;
    const std::string mapaBytes = MapaObjetos(mapa);

    std::string arq;
    arq.reserve(inicioMapa + mapaBytes.size());
    arq += r2000_ ? "AC1015" : "AC1014";
    for (int i = 0; i < 5; ++i) arq.push_back(0);
    arq.push_back(static_cast<char>(r2000_ ? 0 : 0));  // maintenance version
    arq.push_back(1);
    Rl(arq, 0);      // no preview image
    arq.push_back(static_cast<char>(r2000_ ? 0x1F : 0x1B));
    arq.push_back(static_cast<char>(r2000_ ? 0x15 : 0x13));
    Rs(arq, 30);     // code page ANSI_1252
    Rl(arq, numSecoes);
    auto registro = [&](int numero, std::size_t inicio, std::size_t tamanho) {
        arq.push_back(static_cast<char>(numero));
        Rl(arq, static_cast<std::uint32_t>(inicio));
        Rl(arq, static_cast<std::uint32_t>(tamanho));
    };
    registro(0, inicioVariaveis, variaveis.size());
    registro(1, inicioClasses, classes.size());
    registro(2, inicioMapa, mapaBytes.size());
    const std::uint16_t crcArq =
        Crc(reinterpret_cast<const std::uint8_t*>(arq.data()), arq.size(), 0) ^ 0xA598;  // 3 records
    Rs(arq, crcArq);
    arq += Bytes(SentinelaArquivo, 16);
    arq += variaveis;
    arq += classes;
    arq += corpoObjetos;
    arq += mapaBytes;
    return arq;
}

// ---- The 2004 container ---------------------------------------------------------------------
// The sections live in pages: data pages with a 32-byte header masked by their address, and two
// system pages, the section map (which pages make up each section) and the page map (page
// numbers and sizes in file order). System pages are compressed; ours hold one literal run.

// The pages' checksum: two running sums modulo 65521, taken in chunks of 0x15B0 bytes.
std::uint32_t SomaPagina(std::uint32_t semente, const std::uint8_t* p, std::size_t n) {
    std::uint32_t s1 = semente & 0xFFFF, s2 = semente >> 16;
    while (n) {
        const std::size_t bloco = std::min<std::size_t>(0x15B0, n);
        n -= bloco;
        for (std::size_t i = 0; i < bloco; ++i) {
            s1 += *p++;
            s2 += s1;
        }
        s1 %= 0xFFF1;
        s2 %= 0xFFF1;
    }
    return (s2 << 16) | (s1 & 0xFFFF);
}

std::uint32_t Crc32(const std::uint8_t* p, std::size_t n) {
    static const auto tabela = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) c = tabela[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return ~c;
}

// The system pages' compression with a single literal run and the end code.
std::string ComprimirLiteral(const std::string& dados) {
    std::string r;
    const std::size_t n = dados.size() - 3;  // the data is always longer than three bytes
    if (n >= 1 && n <= 0x0F) {
        r.push_back(static_cast<char>(n));
    } else {
        r.push_back(0);
        std::size_t resto = n - 0x0F;
        while (resto > 0xFF) {
            r.push_back(0);
            resto -= 0xFF;
        }
        r.push_back(static_cast<char>(resto));
    }
    r += dados;
    r.push_back(0x11);
    r.push_back(0);
    r.push_back(0);
    return r;
}

void Rll(std::string& s, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void EscreverRl(std::string& s, std::size_t pos, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s[pos + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The auxiliary header readers look for: release numbers, save count, dates and the next handle.
std::string Escritor::CabecalhoAuxiliar() const {
    std::string a("\xff\x77\x01", 3);
    Rs(a, 0x19);  // release (2004) and maintenance release
    Rs(a, 0);
    Rl(a, 1);     // saves
    Rl(a, 0xFFFFFFFFu);
    Rs(a, 1);
    Rs(a, 0);
    Rl(a, 0);
    for (int i = 0; i < 2; ++i) {
        Rs(a, 0x19);
        Rs(a, 0);
    }
    for (unsigned v : {0x0005u, 0x0893u, 0x0005u, 0x0893u, 0x0000u, 0x0001u}) Rs(a, v);
    for (int i = 0; i < 5; ++i) Rl(a, 0);
    for (int i = 0; i < 2; ++i) {  // created and updated: 2000-01-01
        Rl(a, 2451545);
        Rl(a, 0);
    }
    Rl(a, proximo_);
    Rl(a, 0);
    Rs(a, 0);
    Rs(a, 2);
    for (std::uint32_t v : {0u, 0u, 0u, 1u, 0u, 0u, 0u, 0u}) Rl(a, v);
    return a;
}

std::string Escritor::Montar2004(const std::string& variaveis, const std::string& classes) {
    constexpr std::uint32_t TamanhoMaximoPagina = 0x7400;
    // Objects: offsets from the start of their section, which opens with 0x0DCA.
    std::string objetos;
    Rl(objetos, 0x0DCA);
    std::vector<std::pair<std::uint32_t, std::size_t>> mapa;
    for (const auto& [handle, bytes] : objetos_) {
        mapa.push_back({handle, objetos.size()});
        objetos += bytes;
    }
    struct Secao {
        const char* nome;
        std::string dados;
        std::uint32_t id;
        struct Pagina {
            std::uint32_t numero, tamanhoDados;
            std::uint64_t inicio;
        };
        std::vector<Pagina> paginas;
    };
    std::vector<Secao> secoes = {
        {"AcDb:Header", variaveis, 1, {}},
        {"AcDb:Classes", classes, 2, {}},
        {"AcDb:Handles", MapaObjetos(mapa), 3, {}},
        {"AcDb:AcDbObjects", objetos, 4, {}},
        {"AcDb:AuxHeader", CabecalhoAuxiliar(), 5, {}},
    };

    std::string arq(0x100, '\0');
    std::vector<std::pair<std::uint32_t, std::uint32_t>> paginas;  // (number, size in the file)
    std::uint32_t numero = 0;
    auto alinhar = [](std::string& pg) {
        while (pg.size() % 0x20) pg.push_back(0);
    };
    for (Secao& sec : secoes) {
        // Every page is compressed as one literal run, which needs four bytes at least.
        while (sec.dados.empty() || (sec.dados.size() % TamanhoMaximoPagina > 0 && sec.dados.size() % TamanhoMaximoPagina < 4))
            sec.dados.push_back('\0');
        for (std::size_t inicio = 0; inicio < sec.dados.size() || (inicio == 0 && sec.dados.empty());
             inicio += TamanhoMaximoPagina) {
            const std::string bruto = sec.dados.substr(inicio, TamanhoMaximoPagina);
            const std::string parte = ComprimirLiteral(bruto);
            const std::uint32_t endereco = static_cast<std::uint32_t>(arq.size());
            std::string cab;
            Rl(cab, 0x4163043B);
            Rl(cab, sec.id);
            Rl(cab, static_cast<std::uint32_t>(parte.size()));
            Rl(cab, static_cast<std::uint32_t>(bruto.size()));
            Rll(cab, inicio);
            Rl(cab, 0);
            Rl(cab, 0);
            const std::uint32_t somaDados =
                SomaPagina(0, reinterpret_cast<const std::uint8_t*>(parte.data()), parte.size());
            EscreverRl(cab, 0x1C, somaDados);
            EscreverRl(cab, 0x18, SomaPagina(somaDados, reinterpret_cast<const std::uint8_t*>(cab.data()), 0x20));
            // The header is masked with the page's address.
            const std::uint32_t mascara = 0x4164536Bu ^ endereco;
            for (int w = 0; w < 8; ++w) {
                std::uint32_t v = 0;
                for (int b = 0; b < 4; ++b) v |= std::uint32_t(std::uint8_t(cab[4 * w + b])) << (8 * b);
                EscreverRl(cab, 4 * w, v ^ mascara);
            }
            std::string pg = cab + parte;
            alinhar(pg);
            ++numero;
            sec.paginas.push_back({numero, static_cast<std::uint32_t>(parte.size()), inicio});
            paginas.push_back({numero, static_cast<std::uint32_t>(pg.size())});
            arq += pg;
            if (sec.dados.empty()) break;
        }
    }

    auto paginaSistema = [&](std::uint32_t tipo, const std::string& dados) {
        const std::string comp = ComprimirLiteral(dados);
        std::string pg;
        Rl(pg, tipo);
        Rl(pg, static_cast<std::uint32_t>(dados.size()));
        Rl(pg, static_cast<std::uint32_t>(comp.size()));
        Rl(pg, 2);
        Rl(pg, 0);
        const std::uint32_t soma = SomaPagina(SomaPagina(0, reinterpret_cast<const std::uint8_t*>(pg.data()), pg.size()),
                                              reinterpret_cast<const std::uint8_t*>(comp.data()), comp.size());
        EscreverRl(pg, 16, soma);
        pg += comp;
        alinhar(pg);
        return pg;
    };

    // The section map.
    std::string mapaSecoes;
    Rl(mapaSecoes, static_cast<std::uint32_t>(secoes.size()));
    Rl(mapaSecoes, 2);
    Rl(mapaSecoes, TamanhoMaximoPagina);
    Rl(mapaSecoes, 0);
    Rl(mapaSecoes, static_cast<std::uint32_t>(secoes.size()));
    for (const Secao& sec : secoes) {
        Rll(mapaSecoes, sec.dados.size());
        Rl(mapaSecoes, static_cast<std::uint32_t>(sec.paginas.size()));
        Rl(mapaSecoes, TamanhoMaximoPagina);
        Rl(mapaSecoes, 1);
        Rl(mapaSecoes, 2);  // compressed
        Rl(mapaSecoes, sec.id);
        Rl(mapaSecoes, 0);  // not encrypted
        std::string nome(sec.nome);
        nome.resize(64, '\0');
        mapaSecoes += nome;
        for (const auto& p : sec.paginas) {
            Rl(mapaSecoes, p.numero);
            Rl(mapaSecoes, p.tamanhoDados);
            Rll(mapaSecoes, p.inicio);
        }
    }
    const std::uint32_t numeroMapaSecoes = ++numero;
    const std::string pgSecoes = paginaSistema(0x4163003B, mapaSecoes);
    paginas.push_back({numeroMapaSecoes, static_cast<std::uint32_t>(pgSecoes.size())});
    arq += pgSecoes;

    // The page map, listing itself last; its size is known before it is written.
    const std::uint32_t numeroMapaPaginas = ++numero;
    const std::uint32_t enderecoMapaPaginas = static_cast<std::uint32_t>(arq.size());
    std::string mapaPaginas;
    for (std::size_t i = 0; i <= paginas.size(); ++i) {
        Rl(mapaPaginas, 0);
        Rl(mapaPaginas, 0);
    }
    const std::uint32_t tamanhoMapaPaginas = static_cast<std::uint32_t>(paginaSistema(0x41630E3B, mapaPaginas).size());
    paginas.push_back({numeroMapaPaginas, tamanhoMapaPaginas});
    mapaPaginas.clear();
    for (const auto& [n, t] : paginas) {
        Rl(mapaPaginas, n);
        Rl(mapaPaginas, t);
    }
    arq += paginaSistema(0x41630E3B, mapaPaginas);

    // The file header: plain part, then the encrypted description of the page layout.
    std::string h;
    h += "AC1018";
    h.append(5, '\0');
    h.push_back(0);     // maintenance release
    h.push_back(3);
    Rl(h, 0);           // no preview
    h.push_back(0x19);  // writer's release
    h.push_back(0);
    Rs(h, 30);          // code page ANSI_1252
    h.append(3, '\0');
    Rl(h, 0);           // no security
    Rl(h, 0);
    Rl(h, 0);           // no summary information
    Rl(h, 0);           // no VBA project
    Rl(h, 0x80);
    h.resize(0x80, '\0');
    std::string e;
    e += std::string("AcFssFcAJMB", 11);
    e.push_back(0);
    Rl(e, 0);
    Rl(e, 0x6C);
    Rl(e, 0x04);
    Rl(e, 0);  // tree gaps
    Rl(e, 0);
    Rl(e, 0);
    Rl(e, 1);
    Rl(e, numeroMapaPaginas);                               // last page
    Rll(e, arq.size() - 0x100);                             // end of the last page
    Rll(e, 0);                                              // no second header
    Rl(e, 0);                                               // gaps
    Rl(e, static_cast<std::uint32_t>(paginas.size()));      // pages
    Rl(e, 0x20);
    Rl(e, 0x80);
    Rl(e, 0x40);
    Rl(e, numeroMapaPaginas);
    Rll(e, enderecoMapaPaginas - 0x100);
    Rl(e, numeroMapaSecoes);
    Rl(e, static_cast<std::uint32_t>(paginas.size()));
    Rl(e, 0);
    Rl(e, 0);
    EscreverRl(e, 0x68, Crc32(reinterpret_cast<const std::uint8_t*>(e.data()), e.size()));
    // The description is masked with a generated sequence; the 20 bytes after it are the same
    // sequence's bytes at their place in the first 0x100 (the format's check).
    std::uint8_t sequencia[0x100];
    std::uint32_t semente = 1;
    for (std::uint8_t& c : sequencia) {
        semente = semente * 0x343FD + 0x269EC3;
        c = static_cast<std::uint8_t>((semente >> 16) & 0xFF);
    }
    for (std::size_t i = 0; i < e.size(); ++i) e[i] = static_cast<char>(static_cast<std::uint8_t>(e[i]) ^ sequencia[i]);
    h += e;
    h += Bytes(sequencia + 0xEC, 0x14);
    arq.replace(0, 0x100, h);
    return arq;
}

}  // namespace

// 2004 is written (and both outside readers give back its whole content), but libredwg flags
// it with error 0x40 (a value out of range, not located yet: the header variables and the tables
// read back as 2000's do): until that is found it is not offered.
bool DwgDisponivel(VersaoDwg v) { return v == VersaoDwg::R14 || v == VersaoDwg::R2000; }

const char* AssinaturaDwg(VersaoDwg v) {
    switch (v) {
    case VersaoDwg::R14: return "AC1014";
    case VersaoDwg::R2000: return "AC1015";
    case VersaoDwg::R2004: return "AC1018";
    case VersaoDwg::R2007: return "AC1021";
    }
    return "";
}

std::optional<VersaoDwg> VersaoDwgDoMotor(int n) {
    switch (n) {
    case 6: return VersaoDwg::R14;
    case 7: return VersaoDwg::R2000;
    case 8: return VersaoDwg::R2004;
    case 9: return VersaoDwg::R2007;
    default: return std::nullopt;
    }
}

std::optional<std::string> EscreverDwg(const Documento& doc, VersaoDwg versao) {
    if (versao == VersaoDwg::R2007) return std::nullopt;
    Escritor w(doc, versao);
    std::string s = w.escrever();
    if (s.empty()) return std::nullopt;
    return s;
}

}  // namespace cad
