#include "platform/cad/recursos.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace cad {

bool MesmoNome(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (std::tolower(x) != std::tolower(y)) return false;
    }
    return true;
}

namespace {

std::string Aparar(const std::string& s) {
    std::size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

std::vector<std::string> Campos(const std::string& linha) {
    std::vector<std::string> r;
    std::string atual;
    for (char c : linha) {
        if (c == ',') { r.push_back(Aparar(atual)); atual.clear(); }
        else atual.push_back(c);
    }
    r.push_back(Aparar(atual));
    return r;
}

// The files always write a point for decimals, whatever the user's locale.
bool Numero(const std::string& s, double& v) {
    const char* p = s.data();
    const char* fim = s.data() + s.size();
    if (p != fim && *p == '+') ++p;
    if (p == fim) return false;
    const auto r = std::from_chars(p, fim, v);
    return r.ec == std::errc() && r.ptr == fim && std::isfinite(v);
}

// Lines of the file with comments and blanks removed; a path given with Windows separators
// is read with ours.
std::vector<std::string> LinhasDoArquivo(const std::string& arquivo) {
    std::string caminho = arquivo;
    std::replace(caminho.begin(), caminho.end(), '\\', '/');
    std::ifstream in(caminho, std::ios::binary);
    std::vector<std::string> linhas;
    std::string l;
    while (std::getline(in, l)) {
        const auto pc = l.find(';');
        if (pc != std::string::npos) l.erase(pc);
        l = Aparar(l);
        if (!l.empty()) linhas.push_back(l);
    }
    return linhas;
}

// Finds "*NAME,description" and returns the index of the header line, or -1.
long Cabecalho(const std::vector<std::string>& linhas, const std::string& nome, std::string& descricao) {
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        if (linhas[i][0] != '*') continue;
        const std::string corpo = linhas[i].substr(1);
        const auto virgula = corpo.find(',');
        const std::string n = Aparar(corpo.substr(0, virgula));
        if (MesmoNome(n, nome)) {
            descricao = virgula == std::string::npos ? std::string() : Aparar(corpo.substr(virgula + 1));
            return static_cast<long>(i);
        }
    }
    return -1;
}

}  // namespace

std::optional<TipoLinha> LerTipoLinha(const std::string& arquivo, const std::string& nome) {
    if (MesmoNome(nome, "Continuous")) return TipoLinha{0, "Continuous", "Solid line", {}, 1};
    const auto linhas = LinhasDoArquivo(arquivo);
    TipoLinha t;
    const long i = Cabecalho(linhas, nome, t.descricao);
    if (i < 0 || static_cast<std::size_t>(i + 1) >= linhas.size()) return std::nullopt;
    const auto campos = Campos(linhas[i + 1]);
    if (campos.empty() || !(campos[0] == "A" || campos[0] == "a")) return std::nullopt;
    for (std::size_t k = 1; k < campos.size(); ++k) {
        double v;
        if (!Numero(campos[k], v)) return std::nullopt;  // complex line types are not supported
        t.padrao.push_back(v);
    }
    t.nome = nome;
    return t;
}

std::optional<PadraoHachura> LerPadraoHachura(const std::string& arquivo, const std::string& nome) {
    if (MesmoNome(nome, "SOLID")) {
        PadraoHachura p;
        p.nome = "SOLID";
        p.descricao = "Solid fill";
        p.solido = true;
        return p;
    }
    const auto linhas = LinhasDoArquivo(arquivo);
    PadraoHachura p;
    const long i = Cabecalho(linhas, nome, p.descricao);
    if (i < 0) return std::nullopt;
    p.nome = nome;
    for (std::size_t k = static_cast<std::size_t>(i) + 1; k < linhas.size() && linhas[k][0] != '*'; ++k) {
        const auto campos = Campos(linhas[k]);
        if (campos.size() < 5) return std::nullopt;
        double v[5];
        for (int j = 0; j < 5; ++j)
            if (!Numero(campos[j], v[j])) return std::nullopt;
        LinhaPadrao lp{v[0], v[1], v[2], v[3], v[4], {}};
        for (std::size_t j = 5; j < campos.size(); ++j) {
            double d;
            if (!Numero(campos[j], d)) return std::nullopt;
            lp.tracos.push_back(d);
        }
        p.linhas.push_back(lp);
    }
    if (p.linhas.empty()) return std::nullopt;
    return p;
}

}  // namespace cad
