#include "platform/db/collation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace trelvanto::db {

namespace {

// Base letters of U+0100..U+017F (Latin Extended-A), one entry per code point; "1" stands for
// the two-letter forms handled in FoldCodepoint.
constexpr std::string_view kLatinExtA =
    "aaaaaa"        // 0100-0105 A macron, breve, ogonek
    "cccccccc"      // 0106-010D C acute, circumflex, dot, caron
    "dddd"          // 010E-0111 D caron, stroke
    "eeeeeeeeee"    // 0112-011B
    "gggggggg"      // 011C-0123
    "hhhh"          // 0124-0127
    "iiiiiiiiii"    // 0128-0131 (0130 dotted I, 0131 dotless i)
    "11"            // 0132-0133 IJ ligature
    "jj"            // 0134-0135
    "kkk"           // 0136-0138
    "llllllllll"    // 0139-0142
    "nnnnnnnnn"     // 0143-014B
    "oooooo"        // 014C-0151
    "22"            // 0152-0153 OE ligature
    "rrrrrr"        // 0154-0159
    "ssssssss"      // 015A-0161
    "tttttt"        // 0162-0167
    "uuuuuuuuuuuu"  // 0168-0173
    "ww"            // 0174-0175
    "yyy"           // 0176-0178
    "zzzzzz"        // 0179-017E
    "s";            // 017F long s
static_assert(kLatinExtA.size() == 0x80);

// Base letters of U+00C0..U+00FF; "." keeps the character itself, digits are two-letter forms.
constexpr std::string_view kLatin1 =
    "aaaaaa3ceeeeiiii"   // C0-CF: A grave..A ring, AE, C cedilla, E.., I..
    "dnooooo.ouuuuy45"   // D0-DF: ETH, N tilde, O.., times, O slash, U.., Y acute, THORN, sharp s
    "aaaaaa3ceeeeiiii"   // E0-EF
    "dnooooo.ouuuuy4y";  // F0-FF: ..., divide, ..., thorn, y diaeresis
static_assert(kLatin1.size() == 0x40);

// Folds one code point into at most three; returns how many.
int FoldCodepoint(char32_t c, char32_t out[3]) {
    auto two = [&](char a, char b) {
        out[0] = static_cast<char32_t>(a);
        out[1] = static_cast<char32_t>(b);
        return 2;
    };
    if (c < 0x80) {
        out[0] = (c >= 'A' && c <= 'Z') ? c + 32 : c;
        return 1;
    }
    if (c >= 0x300 && c <= 0x36F) return 0;  // combining diacritical marks (decomposed accents)
    if (c == 0xAA) { out[0] = 'a'; return 1; }  // feminine ordinal
    if (c == 0xBA) { out[0] = 'o'; return 1; }  // masculine ordinal
    if (c >= 0xC0 && c <= 0xFF) {
        const char m = kLatin1[c - 0xC0];
        switch (m) {
        case '.': out[0] = c; return 1;
        case '3': return two('a', 'e');
        case '4': return two('t', 'h');
        case '5': return two('s', 's');
        default: out[0] = static_cast<char32_t>(m); return 1;
        }
    }
    if (c >= 0x100 && c <= 0x17F) {
        const char m = kLatinExtA[c - 0x100];
        if (m == '1') return two('i', 'j');
        if (m == '2') return two('o', 'e');
        out[0] = static_cast<char32_t>(m);
        return 1;
    }
    if (c == 0x192) { out[0] = 'f'; return 1; }
    // Greek and Cyrillic capitals to small letters (case only).
    if ((c >= 0x391 && c <= 0x3A9 && c != 0x3A2) || (c >= 0x410 && c <= 0x42F)) {
        out[0] = c + 32;
        return 1;
    }
    if (c >= 0x400 && c <= 0x40F) {
        out[0] = c + 80;
        return 1;
    }
    out[0] = c;
    return 1;
}

// Decodes one UTF-8 sequence at s[i]; an invalid byte is taken as the Latin-1 character.
char32_t Decode(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    auto cont = [&](std::size_t k) {
        return i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    };
    auto byte = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[i + k]) & 0x3F); };
    if (b0 < 0x80) { ++i; return b0; }
    if (b0 >= 0xC2 && b0 <= 0xDF && cont(1)) {
        const char32_t c = (static_cast<char32_t>(b0 & 0x1F) << 6) | byte(1);
        i += 2;
        return c;
    }
    if (b0 >= 0xE0 && b0 <= 0xEF && cont(1) && cont(2)) {
        const char32_t c = (static_cast<char32_t>(b0 & 0x0F) << 12) | (byte(1) << 6) | byte(2);
        if (c >= 0x800 && (c < 0xD800 || c > 0xDFFF)) { i += 3; return c; }
    }
    if (b0 >= 0xF0 && b0 <= 0xF4 && cont(1) && cont(2) && cont(3)) {
        const char32_t c = (static_cast<char32_t>(b0 & 0x07) << 18) | (byte(1) << 12) | (byte(2) << 6) | byte(3);
        if (c >= 0x10000 && c <= 0x10FFFF) { i += 4; return c; }
    }
    ++i;
    return b0;
}

// Streams the folded code points of a text.
class Folder {
public:
    explicit Folder(std::string_view s) : s_(s) {}
    // Next folded code point, or false at the end.
    bool Next(char32_t& c) {
        while (pos_ == len_) {
            if (i_ >= s_.size()) return false;
            len_ = FoldCodepoint(Decode(s_, i_), buf_);
            pos_ = 0;
        }
        c = buf_[pos_++];
        return true;
    }

private:
    std::string_view s_;
    std::size_t i_ = 0;
    char32_t buf_[3]{};
    int len_ = 0, pos_ = 0;
};

std::vector<char32_t> FoldAll(std::string_view s) {
    std::vector<char32_t> v;
    v.reserve(s.size());
    Folder f(s);
    char32_t c;
    while (f.Next(c)) v.push_back(c);
    return v;
}

void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string Fold(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    Folder f(text);
    char32_t c;
    while (f.Next(c)) Encode(c, out);
    return out;
}

int CompareText(std::string_view a, std::string_view b) {
    // Names are mostly plain ASCII: those bytes are compared as they stand, case folded, and the
    // full folding takes over only from the first byte that is not (or where one text ends, as
    // what follows may fold to nothing). Each character folds on its own, so the part already
    // compared stays equal.
    const std::size_t n = std::min(a.size(), b.size());
    std::size_t i = 0;
    for (; i < n; ++i) {
        auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if ((x | y) >= 0x80) break;
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y + 32);
        if (x != y) return x < y ? -1 : 1;
    }
    if (i == a.size() && i == b.size()) return 0;
    Folder fa(a.substr(i)), fb(b.substr(i));
    for (;;) {
        char32_t ca, cb;
        const bool ha = fa.Next(ca), hb = fb.Next(cb);
        if (!ha || !hb) return ha ? 1 : (hb ? -1 : 0);
        if (ca != cb) return ca < cb ? -1 : 1;
    }
}

bool Like(std::string_view pattern, std::string_view text, char32_t escape) {
    // The escape character is matched before folding, so fold it the same way.
    if (escape) {
        char32_t f[3];
        if (FoldCodepoint(escape, f) == 1) escape = f[0];
    }
    const std::vector<char32_t> p = FoldAll(pattern), t = FoldAll(text);
    // Tokens: literal character, '_' one, '%' any run.
    struct Tok { char32_t c; int kind; };  // kind 0 literal, 1 one, 2 run
    std::vector<Tok> toks;
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (escape && p[i] == escape && i + 1 < p.size()) {
            toks.push_back({p[++i], 0});
        } else if (p[i] == U'%') {
            toks.push_back({0, 2});
        } else if (p[i] == U'_') {
            toks.push_back({0, 1});
        } else {
            toks.push_back({p[i], 0});
        }
    }
    // Greedy matching with one back-track point for the last run seen.
    std::size_t ti = 0, pi = 0, starP = SIZE_MAX, starT = 0;
    while (ti < t.size()) {
        if (pi < toks.size() && toks[pi].kind == 2) {
            starP = pi++;
            starT = ti;
        } else if (pi < toks.size() && (toks[pi].kind == 1 || toks[pi].c == t[ti])) {
            ++pi;
            ++ti;
        } else if (starP != SIZE_MAX) {
            pi = starP + 1;
            ti = ++starT;
        } else {
            return false;
        }
    }
    while (pi < toks.size() && toks[pi].kind == 2) ++pi;
    return pi == toks.size();
}

}  // namespace trelvanto::db
