#include "platform/cad/dxf.h"

#include "platform/cad/arquivo.h"
#include "platform/cad/dxf_interno.h"

namespace cad {

namespace {
// Readers measure text with fonts of their own, most of them wider than ours (ezdxf takes a
// character as wide as the text is high; fonts that are missing fall back to wide ones): each
// line is taken at the wider of the two, aligned as written, with room for descenders.
double LarguraLinhaLeitores(const TextoDisposto& t, const LinhaDisposta& l) {
    const double n = static_cast<double>(DecodificarUtf8(l.texto).size());
    return std::max(l.largura, n * std::fabs(t.altura * t.fatorLargura));
}

Caixa CaixaTextoLeitores(const TextoDisposto& t, int alinhamento) {
    const int coluna = alinhamento % 3;
    Caixa c = t.caixa();
    for (const LinhaDisposta& l : t.linhas) {
        const double w = LarguraLinhaLeitores(t, l);
        const double x0 = coluna == 0 ? l.base.x : coluna == 1 ? l.base.x + (l.largura - w) / 2 : l.base.x + l.largura - w;
        const double y0 = l.base.y - 0.35 * t.altura, y1 = l.base.y + t.altura;
        for (Ponto p : {Ponto{x0, y0}, Ponto{x0 + w, y0}, Ponto{x0, y1}, Ponto{x0 + w, y1}}) c.incluir(t.paraDesenho(p));
    }
    return c;
}
}  // namespace

double LarguraMtextLeitores(const TextoDisposto& t) {
    double w = 0;
    for (const LinhaDisposta& l : t.linhas) w = std::max(w, LarguraLinhaLeitores(t, l));
    return w;
}

Caixa ExtensaoLeitores(const Documento& doc) {
    Caixa c = doc.extensao();
    for (const auto& e : doc.entidades()) {
        if (e->tipo() == TipoEntidade::Texto) {
            const auto& t = static_cast<const Texto&>(*e);
            c.incluir(CaixaTextoLeitores(t.dispor(), t.alinhamento));
        } else if (e->tipo() == TipoEntidade::Cota) {
            const GeometriaCota g = static_cast<const Cota&>(*e).geometria(doc);
            if (!g.texto.empty()) c.incluir(CaixaTextoLeitores(g.disposicao, 4));
        }
    }
    return c;
}

bool EscritoComoMtext(const TextoDisposto& t) {
    return t.linhas.size() > 1 || (t.linhas.size() == 1 && ParaCp1252(EscaparLinhaCad(t.linhas[0].texto)).size() > 255);
}

std::string LimitarGrupo(std::string v) {
    if (v.size() <= 255) return v;
    v.resize(255);
    // An escape ("\U+XXXX", "\P", "%%%") cut in two would show as garbage: drop its start.
    const auto barra = v.find_last_of('\\');
    if (barra != std::string::npos && barra + 7 > v.size()) v.resize(barra);
    while (!v.empty() && v.back() == '%') v.pop_back();
    return v;
}

std::string TextoCotaCad(const Cota& c) {
    if (!c.textoProprio) return {};
    if (c.texto.empty()) return " ";
    return EscaparParagrafosCad(DividirLinhas(c.texto));
}

std::string TipoDxf(const Entidade& e) {
    switch (e.tipo()) {
    case TipoEntidade::Linha: return "LINE";
    case TipoEntidade::Retangulo: return "LWPOLYLINE";
    case TipoEntidade::Circulo: return "CIRCLE";
    case TipoEntidade::Arco: return "ARC";
    case TipoEntidade::Polilinha:
        return static_cast<const Polilinha&>(e).vertices.empty() ? std::string() : "LWPOLYLINE";
    case TipoEntidade::Texto:
        return EscritoComoMtext(static_cast<const Texto&>(e).dispor()) ? "MTEXT" : "TEXT";
    case TipoEntidade::Cota: return "DIMENSION";
    case TipoEntidade::Hachura:
        return static_cast<const Hachura&>(e).caminhos.empty() ? std::string() : "HATCH";
    }
    return {};
}

std::string EscreverDxf(const Documento& doc, VersaoDxf versao) {
    dxf::Escritor w(doc, versao);
    return w.escrever();
}

bool SalvarDxf(const Documento& doc, const std::string& arquivo, VersaoDxf versao, std::string* erro, int* sistema) {
    const std::string s = EscreverDxf(doc, versao);
    // The format's lines end in CR LF.
    std::string crlf;
    crlf.reserve(s.size() + s.size() / 6);
    for (char c : s) {
        if (c == '\n') crlf.push_back('\r');
        crlf.push_back(c);
    }
    return GravarArquivo(arquivo, crlf, erro, sistema);
}

}  // namespace cad
