#include "platform/cad/texto.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace cad {

namespace {

struct Avanco {
    char32_t cp;
    int unidades;
    int baixo, alto;  // the glyph's ink below and above the baseline (font units)
};
constexpr Avanco TabelaAvancos[] = {
#include "platform/cad/metrica_fonte.inc"
};

// Windows-1252 bytes 0x80-0x9F; 0 where the code page has no character.
constexpr char32_t Cp1252Alto[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

const Avanco* Metrica(char32_t c) {
    const auto* fim = std::end(TabelaAvancos);
    const auto* it = std::lower_bound(std::begin(TabelaAvancos), fim, c,
                                      [](const Avanco& a, char32_t v) { return a.cp < v; });
    return it != fim && it->cp == c ? it : nullptr;
}

int AvancoUnidades(char32_t c) {
    if (const Avanco* a = Metrica(c)) return a->unidades;
    if (c < 0x20) return 0;
    return 1233;  // an unknown character: about the width of a lower-case letter
}

}  // namespace

std::u32string DecodificarUtf8(std::string_view s) {
    std::u32string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int n = 0;
        char32_t cp = 0;
        if (c < 0x80) { r.push_back(c); ++i; continue; }
        if ((c & 0xE0) == 0xC0) { n = 1; cp = c & 0x1F; }
        else if ((c & 0xF0) == 0xE0) { n = 2; cp = c & 0x0F; }
        else if ((c & 0xF8) == 0xF0) { n = 3; cp = c & 0x07; }
        bool ok = n > 0 && i + n < s.size();
        if (ok) {
            for (int k = 1; k <= n; ++k) {
                const unsigned char d = static_cast<unsigned char>(s[i + k]);
                if ((d & 0xC0) != 0x80) { ok = false; break; }
                cp = (cp << 6) | (d & 0x3F);
            }
        }
        if (ok && cp >= 0x80) {
            r.push_back(cp);
            i += n + 1;
        } else {
            // Not UTF-8: take the byte as Windows-1252.
            const char32_t alto = (c >= 0x80 && c < 0xA0) ? Cp1252Alto[c - 0x80] : c;
            r.push_back(alto ? alto : c);
            ++i;
        }
    }
    return r;
}

std::string CodificarUtf8(std::u32string_view s) {
    std::string r;
    r.reserve(s.size());
    for (char32_t c : s) {
        if (c < 0x80) r.push_back(static_cast<char>(c));
        else if (c < 0x800) {
            r.push_back(static_cast<char>(0xC0 | (c >> 6)));
            r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            r.push_back(static_cast<char>(0xE0 | (c >> 12)));
            r.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            r.push_back(static_cast<char>(0xF0 | (c >> 18)));
            r.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return r;
}

std::string ParaCp1252(std::string_view utf8) {
    std::string r;
    for (char32_t c : DecodificarUtf8(utf8)) {
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            r.push_back(static_cast<char>(c));
            continue;
        }
        int byte = -1;
        for (int k = 0; k < 32; ++k)
            if (Cp1252Alto[k] == c) byte = 0x80 + k;
        if (byte >= 0) {
            r.push_back(static_cast<char>(byte));
        } else {
            char buf[16];
            std::snprintf(buf, sizeof buf, "\\U+%04X", static_cast<unsigned>(c));
            r += buf;
        }
    }
    return r;
}

std::string DeCp1252(std::string_view bytes) {
    std::u32string u;
    for (char ch : bytes) {
        const unsigned char c = static_cast<unsigned char>(ch);
        const char32_t alto = (c >= 0x80 && c < 0xA0) ? Cp1252Alto[c - 0x80] : c;
        u.push_back(alto ? alto : c);
    }
    return CodificarUtf8(u);
}

namespace {
// Every "%" of a run of two or more becomes "%%%", the code of one "%".
std::string EscaparPorcentos(std::string_view s) {
    std::string r;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] != '%') {
            r.push_back(s[i++]);
            continue;
        }
        std::size_t j = i;
        while (j < s.size() && s[j] == '%') ++j;
        if (j - i == 1) r.push_back('%');
        else
            for (std::size_t k = i; k < j; ++k) r += "%%%";
        i = j;
    }
    return r;
}
}  // namespace

std::string EscaparLinhaCad(std::string_view linha) {
    std::string r;
    r.reserve(linha.size());
    for (std::size_t i = 0; i < linha.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(linha[i]);
        if (c < 0x20 || c == 0x7F) {
            r.push_back(' ');
        } else if (c == '\\' && i + 2 < linha.size() && (linha[i + 1] == 'U' || linha[i + 1] == 'u' ||
                                                        linha[i + 1] == 'M' || linha[i + 1] == 'm') &&
                   linha[i + 2] == '+') {
            r += "\\U+005C";
        } else {
            r.push_back(static_cast<char>(c));
        }
    }
    return EscaparPorcentos(r);
}

std::string EscaparParagrafosCad(const std::vector<std::string>& linhas) {
    std::string r;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        if (i) r += "\\P";
        for (char ch : linhas[i]) {
            const unsigned char c = static_cast<unsigned char>(ch);
            if (c == '\\' || c == '{' || c == '}') r.push_back('\\');
            r.push_back(c < 0x20 || c == 0x7F ? ' ' : ch);
        }
    }
    return EscaparPorcentos(r);
}

double LarguraLinha(std::u32string_view linha) {
    long long unidades = 0;
    for (char32_t c : linha) unidades += AvancoUnidades(c);
    return static_cast<double>(unidades) / AlturaMaiusculas;
}

std::pair<double, double> TintaLinha(std::u32string_view linha) {
    int baixo = 0, alto = 0;
    bool tinta = false;
    for (char32_t c : linha) {
        int b = 0, a = 0;
        if (const Avanco* m = Metrica(c)) b = m->baixo, a = m->alto;
        else if (c >= 0x20) b = -static_cast<int>(Descendente), a = static_cast<int>(AlturaMaiusculas);  // unknown: a full letter
        if (a == b) continue;  // no ink (a blank)
        baixo = tinta ? std::min(baixo, b) : b;
        alto = tinta ? std::max(alto, a) : a;
        tinta = true;
    }
    return {baixo / AlturaMaiusculas, alto / AlturaMaiusculas};
}

std::vector<std::string> DividirLinhas(const std::string& texto) {
    std::vector<std::string> linhas;
    std::string atual;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == '\r' || c == '\n') {
            linhas.push_back(atual);
            atual.clear();
            if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') ++i;
        } else {
            atual.push_back(c);
        }
    }
    linhas.push_back(atual);
    return linhas;
}

Ponto TextoDisposto::paraDesenho(Ponto local) const {
    // Width factor and slant act in the text's frame, then the frame turns by the angle.
    Ponto p{local.x + local.y * std::tan(obliquo), local.y};
    return insercao + Girar(p, angulo);
}

std::vector<Ponto> TextoDisposto::contorno() const {
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool primeiro = true;
    for (const LinhaDisposta& l : linhas) {
        const double a = l.base.x, b = l.base.x + l.largura;
        const double c = l.base.y, d = l.base.y + altura;
        if (primeiro) { x0 = a; x1 = b; y0 = c; y1 = d; primeiro = false; }
        x0 = std::min(x0, a); x1 = std::max(x1, b); y0 = std::min(y0, c); y1 = std::max(y1, d);
    }
    return {paraDesenho({x0, y0}), paraDesenho({x1, y0}), paraDesenho({x1, y1}), paraDesenho({x0, y1})};
}

std::vector<Ponto> TextoDisposto::contornoTinta() const {
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool primeiro = true;
    for (const LinhaDisposta& l : linhas) {
        // Round figures overshoot the capitals by under 2 % of their height, an optical
        // correction that reads as the same height on paper: it does not grow the box.
        constexpr double Sobra = 0.03;
        const auto [baixo, alto] = TintaLinha(DecodificarUtf8(l.texto));
        const double a = l.base.x, b = l.base.x + l.largura;
        const double c = l.base.y + (baixo < -Sobra ? baixo : 0.0) * altura;
        const double d = l.base.y + (alto > 1 + Sobra ? alto : 1.0) * altura;
        if (primeiro) { x0 = a; x1 = b; y0 = c; y1 = d; primeiro = false; }
        x0 = std::min(x0, a); x1 = std::max(x1, b); y0 = std::min(y0, c); y1 = std::max(y1, d);
    }
    return {paraDesenho({x0, y0}), paraDesenho({x1, y0}), paraDesenho({x1, y1}), paraDesenho({x0, y1})};
}

Caixa TextoDisposto::caixa() const {
    Caixa c;
    for (Ponto p : contorno()) c.incluir(p);
    return c;
}

TextoDisposto DisporTexto(const std::string& texto, Ponto insercao, int alinhamento, double altura,
                          double fatorLargura, double angulo, double obliquo) {
    TextoDisposto t;
    t.insercao = insercao;
    t.altura = std::isfinite(altura) ? altura : 0;
    t.fatorLargura = std::isfinite(fatorLargura) && fatorLargura != 0 ? fatorLargura : 1;
    t.angulo = std::isfinite(angulo) ? angulo : 0;
    t.obliquo = std::isfinite(obliquo) ? obliquo : 0;
    if (alinhamento < 0 || alinhamento > 8) alinhamento = 0;
    const int linha = alinhamento / 3, coluna = alinhamento % 3;
    const std::vector<std::string> partes = DividirLinhas(texto);
    const double h = t.altura, passo = EspacoEntreLinhas * h;
    const double bloco = h + (static_cast<double>(partes.size()) - 1) * passo;
    // Baseline of the first line, from the row of the alignment point.
    double y = 0;
    if (linha == 0) y = (static_cast<double>(partes.size()) - 1) * passo;
    else if (linha == 1) y = bloco / 2 - h;
    else y = -h;
    for (const std::string& p : partes) {
        LinhaDisposta l;
        l.texto = p;
        l.largura = LarguraLinha(DecodificarUtf8(p)) * h * t.fatorLargura;
        const double x = coluna == 0 ? 0 : coluna == 1 ? -l.largura / 2 : -l.largura;
        l.base = {x, y};
        t.linhas.push_back(l);
        y -= passo;
    }
    return t;
}

}  // namespace cad
