#pragma once
// What a draughtsman reads first on a sheet: every text clear of every other text and of every
// bar and line but its own dimension's. Each text is measured as the CAD layer lays it out and
// as it is seen on paper (the capitals box of its lines grown by their descenders, commas and
// accents, turned by its angle); a bar is its drawn path with its width. The
// red warning stamp written diagonally across the supports and corbels sheets is a stamp over
// the drawing on purpose and is left out.
#include "platform/cad/documento.h"
#include "platform/cad/entidades.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace trelvanto::teste {

// A text's box: centre and two half-axes (along the text and across it).
struct CaixaGirada {
    cad::Ponto c, u, v;
    std::string texto;
    cad::Handle dono = 0;
};

// A straight piece of something drawn, with half its drawn width.
struct Risco {
    cad::Ponto a, b;
    double meia = 0;
    cad::Handle dono = 0;
    std::string oque;
    bool vista = false;  // a piece of a bar's drawn shape (a bar with user data and a bend)
};

// A table or a name box: a frame drawn with its own texts right after it (its rules and its
// texts lie inside it). A text inside it that is not one of them stands over the table, even
// in an empty cell where it crosses none of its rules.
struct Quadro {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::vector<cad::Handle> proprios;
    cad::Handle dono = 0;
};

struct LeituraFolha {
    std::vector<CaixaGirada> textos;
    std::vector<Risco> riscos;
    std::vector<Quadro> quadros;
};

inline bool CarimboAvisos(const cad::Texto& t) {
    return t.cor == 1 && std::fabs(t.angulo - cad::Pi / 4) < 1e-6;
}

inline CaixaGirada CaixaDe(const cad::TextoDisposto& d, const std::string& texto, cad::Handle dono) {
    const std::vector<cad::Ponto> q = d.contornoTinta();
    CaixaGirada r;
    r.c = (q[0] + q[2]) * 0.5;
    r.u = (q[1] - q[0]) * 0.5;
    r.v = (q[3] - q[0]) * 0.5;
    r.texto = texto;
    r.dono = dono;
    return r;
}

inline LeituraFolha LerFolha(const cad::Documento& doc) {
    LeituraFolha f;
    auto riscar = [&](cad::Ponto a, cad::Ponto b, double meia, cad::Handle h, const char* oque, bool vista = false) {
        f.riscos.push_back({a, b, meia, h, oque, vista});
    };
    auto caminho = [&](const cad::Trajeto& t, double meia, cad::Handle h, const char* oque, bool vista = false) {
        const std::vector<cad::Ponto> p = t.poligono(0.01);
        for (std::size_t i = 0; i + 1 < p.size(); ++i) riscar(p[i], p[i + 1], meia, h, oque, vista);
        if (t.fechado && p.size() > 2) riscar(p.back(), p.front(), meia, h, oque, vista);
    };
    const auto& ents = doc.entidades();
    for (std::size_t i = 0; i < ents.size(); ++i) {
        const cad::Entidade* e = ents[i].get();
        if (auto* r = dynamic_cast<const cad::Retangulo*>(e)) {
            Quadro q;
            q.dono = r->handle;
            const std::vector<cad::Ponto> v = r->vertices();
            q.x0 = q.x1 = v[0].x, q.y0 = q.y1 = v[0].y;
            for (const cad::Ponto& p : v)
                q.x0 = std::min(q.x0, p.x), q.x1 = std::max(q.x1, p.x), q.y0 = std::min(q.y0, p.y), q.y1 = std::max(q.y1, p.y);
            auto dentro = [&](cad::Ponto p) {
                return p.x >= q.x0 - 1e-6 && p.x <= q.x1 + 1e-6 && p.y >= q.y0 - 1e-6 && p.y <= q.y1 + 1e-6;
            };
            for (std::size_t j = i + 1; j < ents.size(); ++j) {
                if (auto* l = dynamic_cast<const cad::Linha*>(ents[j].get()); l && dentro(l->a) && dentro(l->b)) continue;
                auto* t = dynamic_cast<const cad::Texto*>(ents[j].get());
                if (!t || !dentro(t->insercao)) break;
                q.proprios.push_back(t->handle);
            }
            if (!q.proprios.empty()) f.quadros.push_back(q);
        }
        if (auto* t = dynamic_cast<const cad::Texto*>(e)) {
            if (CarimboAvisos(*t) || t->texto.find_first_not_of(" \r\n") == std::string::npos) continue;
            f.textos.push_back(CaixaDe(t->dispor(), t->texto, t->handle));
        } else if (auto* l = dynamic_cast<const cad::Linha*>(e)) {
            riscar(l->a, l->b, 0, l->handle, "line");
        } else if (auto* r = dynamic_cast<const cad::Retangulo*>(e)) {
            const std::vector<cad::Ponto> v = r->vertices();
            for (std::size_t i = 0; i < v.size(); ++i) riscar(v[i], v[(i + 1) % v.size()], 0, r->handle, "frame");
        } else if (auto* p = dynamic_cast<const cad::Polilinha*>(e)) {
            const bool vista = p->dadosUsuario && p->vertices.size() > 2;
            caminho(p->trajeto(), p->largura / 2, p->handle, vista ? "bar's view" : p->dadosUsuario ? "bar" : "polyline",
                    vista);
        } else if (auto* c = dynamic_cast<const cad::Circulo*>(e)) {
            caminho(cad::TrajetoCirculo(c->centro, c->raio), 0, c->handle, "circle");
        } else if (auto* k = dynamic_cast<const cad::Cota*>(e)) {
            const cad::GeometriaCota g = k->geometria(doc);
            if (!g.texto.empty()) f.textos.push_back(CaixaDe(g.disposicao, g.texto, k->handle));
            for (const auto* lista : {&g.linhasCota, &g.linhasExtensao, &g.tracosSetas})
                for (const auto& [a, b] : *lista) riscar(a, b, 0, k->handle, "dimension line");
            for (const auto& seta : g.setasCheias)
                for (std::size_t i = 0; i < seta.size(); ++i)
                    riscar(seta[i], seta[(i + 1) % seta.size()], 0, k->handle, "arrow");
        }
    }
    return f;
}

// The box drawn in by `folga` on every side (a touch is not a collision).
inline CaixaGirada Recolhida(CaixaGirada c, double folga) {
    for (cad::Ponto* eixo : {&c.u, &c.v}) {
        const double n = cad::Comprimento(*eixo);
        if (n > 0) *eixo = *eixo * (std::max(n - folga, 0.0) / n);
    }
    return c;
}

// Separating axes of two boxes: they overlap when no axis separates them.
inline bool Sobrepoem(const CaixaGirada& a, const CaixaGirada& b) {
    auto raio = [](const CaixaGirada& c, cad::Ponto n) {
        return std::fabs(cad::Produto(c.u, n)) + std::fabs(cad::Produto(c.v, n));
    };
    for (const cad::Ponto eixo : {a.u, a.v, b.u, b.v}) {
        const double m = cad::Comprimento(eixo);
        if (m == 0) continue;
        const cad::Ponto n = eixo * (1 / m);
        if (std::fabs(cad::Produto(b.c - a.c, n)) >= raio(a, n) + raio(b, n)) return false;
    }
    return true;
}

// Distance from the piece ab to the box (0 when it enters it), worked in the box's own frame.
inline double DistanciaCaixa(const CaixaGirada& c, cad::Ponto a, cad::Ponto b) {
    const double hu = cad::Comprimento(c.u), hv = cad::Comprimento(c.v);
    const cad::Ponto eu = hu > 0 ? c.u * (1 / hu) : cad::Ponto{1, 0};
    const cad::Ponto ev = hv > 0 ? c.v * (1 / hv) : cad::Ponto{-eu.y, eu.x};
    auto local = [&](cad::Ponto p) { return cad::Ponto{cad::Produto(p - c.c, eu), cad::Produto(p - c.c, ev)}; };
    const cad::Ponto p = local(a), q = local(b);
    // Liang-Barsky: does the piece enter the box?
    double t0 = 0, t1 = 1;
    const cad::Ponto d = q - p;
    bool entra = true;
    for (const auto& [pp, qq] : {std::pair{-d.x, p.x + hu}, std::pair{d.x, hu - p.x}, std::pair{-d.y, p.y + hv},
                                 std::pair{d.y, hv - p.y}}) {
        if (pp == 0) {
            if (qq < 0) entra = false;
        } else {
            const double r = qq / pp;
            if (pp < 0) t0 = std::max(t0, r);
            else t1 = std::min(t1, r);
        }
    }
    if (entra && t0 <= t1) return 0;
    auto ateCaixa = [&](cad::Ponto s) {
        const double dx = std::max(std::fabs(s.x) - hu, 0.0), dy = std::max(std::fabs(s.y) - hv, 0.0);
        return std::hypot(dx, dy);
    };
    double m = std::min(ateCaixa(p), ateCaixa(q));
    for (const cad::Ponto k : {cad::Ponto{-hu, -hv}, {hu, -hv}, {hu, hv}, {-hu, hv}})
        m = std::min(m, cad::DistanciaSegmento(k, p, q));
    return m;
}

// Every collision of the sheet, one line each: text against text, text across a bar or line
// that is not part of its own dimension, text over a table or name box not its own. `folga`
// (drawing units) forgives a touch.
inline std::vector<std::string> Colisoes(const LeituraFolha& f, double folga) {
    std::vector<std::string> r;
    auto nome = [](const CaixaGirada& c) {
        std::ostringstream s;
        s << '"' << c.texto << "\" at (" << c.c.x << ", " << c.c.y << ")";
        return s.str();
    };
    std::vector<CaixaGirada> caixas;
    for (const CaixaGirada& c : f.textos) caixas.push_back(Recolhida(c, folga));
    for (std::size_t i = 0; i < caixas.size(); ++i) {
        for (std::size_t j = i + 1; j < caixas.size(); ++j)
            if (Sobrepoem(caixas[i], caixas[j])) r.push_back(nome(f.textos[i]) + " overlaps " + nome(f.textos[j]));
        for (const Quadro& q : f.quadros) {
            if (std::find(q.proprios.begin(), q.proprios.end(), f.textos[i].dono) != q.proprios.end()) continue;
            CaixaGirada k;
            k.c = {(q.x0 + q.x1) / 2, (q.y0 + q.y1) / 2}, k.u = {(q.x1 - q.x0) / 2, 0}, k.v = {0, (q.y1 - q.y0) / 2};
            if (Sobrepoem(caixas[i], k)) r.push_back(nome(f.textos[i]) + " stands over a table or name box");
        }
        cad::Handle ultimo = 0;  // one line per thing crossed, not per piece of it
        for (const Risco& k : f.riscos) {
            if (k.dono == f.textos[i].dono || k.dono == ultimo) continue;
            const double d = DistanciaCaixa(caixas[i], k.a, k.b);
            if (d < k.meia || d == 0) {
                r.push_back(nome(f.textos[i]) + " crosses a " + k.oque);
                ultimo = k.dono;
            }
        }
    }
    return r;
}

// Distance between the pieces ab and cd (0 when they cross).
inline double DistanciaPecas(cad::Ponto a, cad::Ponto b, cad::Ponto c, cad::Ponto d) {
    auto lado = [](cad::Ponto p, cad::Ponto q, cad::Ponto r) { return cad::Vetorial(q - p, r - p); };
    const double d1 = lado(a, b, c), d2 = lado(a, b, d), d3 = lado(c, d, a), d4 = lado(c, d, b);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return 0;
    return std::min({cad::DistanciaSegmento(a, c, d), cad::DistanciaSegmento(b, c, d), cad::DistanciaSegmento(c, a, b),
                     cad::DistanciaSegmento(d, a, b)});
}

// Every bar's view (a shape drawn apart with its bends) that crosses or touches, as drawn with
// its width, a line of anything else: another bar's view, a bar or the outline of the
// elevation, a frame. `folga` forgives a touch. One line per pair of things.
inline std::vector<std::string> CruzamentosVistas(const LeituraFolha& f, double folga) {
    std::vector<std::string> r;
    std::vector<std::pair<cad::Handle, cad::Handle>> vistos;
    for (std::size_t i = 0; i < f.riscos.size(); ++i) {
        const Risco& a = f.riscos[i];
        if (!a.vista) continue;
        for (std::size_t j = 0; j < f.riscos.size(); ++j) {
            const Risco& b = f.riscos[j];
            if (b.dono == a.dono || (b.vista && j < i)) continue;
            // Quick rejection by the pieces' boxes.
            const double m = a.meia + b.meia;
            if (std::max(a.a.x, a.b.x) + m < std::min(b.a.x, b.b.x) || std::max(b.a.x, b.b.x) + m < std::min(a.a.x, a.b.x) ||
                std::max(a.a.y, a.b.y) + m < std::min(b.a.y, b.b.y) || std::max(b.a.y, b.b.y) + m < std::min(a.a.y, a.b.y))
                continue;
            if (DistanciaPecas(a.a, a.b, b.a, b.b) + folga >= m && m > 0) continue;
            if (m == 0 && DistanciaPecas(a.a, a.b, b.a, b.b) > 0) continue;
            const std::pair<cad::Handle, cad::Handle> par{a.dono, b.dono};
            if (std::find(vistos.begin(), vistos.end(), par) != vistos.end()) continue;
            vistos.push_back(par);
            std::ostringstream s;
            s << "a bar's view near (" << a.a.x << ", " << a.a.y << ") meets a " << b.oque << " at (" << b.a.x << ", "
              << b.a.y << ")";
            r.push_back(s.str());
        }
    }
    return r;
}

// Numbers that read as one: two one-line texts on one line, read the same way, the first
// ending in a figure and the next starting with one, closer along the line than `vao` text
// heights ("7.6" beside a hook's "5" reads "7.65"). One line per pair.
inline std::vector<std::string> NumerosColados(const LeituraFolha& f, double vao) {
    std::vector<std::string> r;
    auto digito = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 0; i < f.textos.size(); ++i) {
        const CaixaGirada& a = f.textos[i];
        const double ua = cad::Comprimento(a.u);
        if (ua == 0 || a.texto.find_first_of("\r\n") != std::string::npos) continue;
        const cad::Ponto e = a.u * (1 / ua), n{-e.y, e.x};
        for (std::size_t j = 0; j < f.textos.size(); ++j) {
            const CaixaGirada& b = f.textos[j];
            const double ub = cad::Comprimento(b.u);
            if (j == i || ub == 0 || b.texto.find_first_of("\r\n") != std::string::npos) continue;
            // Read the same way, b after a on a's line.
            if (cad::Produto(b.u, e) < 0.999 * ub) continue;
            const double across = std::fabs(cad::Produto(b.c - a.c, n));
            if (across >= std::fabs(cad::Produto(a.v, n)) + std::fabs(cad::Produto(b.v, n))) continue;
            const double gap = cad::Produto(b.c - a.c, e) - ua - ub;
            const double altura = 2 * std::min(cad::Comprimento(a.v), cad::Comprimento(b.v));
            if (gap < 0 || gap >= vao * altura) continue;
            if (!digito(a.texto.back()) || !digito(b.texto.front())) continue;
            std::ostringstream s;
            s << '"' << a.texto << "\" at (" << a.c.x << ", " << a.c.y << ") and \"" << b.texto << "\" read as one ("
              << gap << " apart)";
            r.push_back(s.str());
        }
    }
    return r;
}

// Bars drawn along each other (parallel pieces of two bars that run side by side for more than
// `trecho`) whose drawn edges stand closer than `folga`: on paper they read as one bar. Bars
// that cross, or meet end to end, are not along each other. One line per pair of bars.
// `qual`, when given, keeps the bars looked at.
inline std::vector<std::string> BarrasColadas(const LeituraFolha& f, double folga, double trecho = 1.0,
                                              const std::function<bool(const Risco&)>& qual = {}) {
    std::vector<std::string> r;
    std::vector<std::pair<cad::Handle, cad::Handle>> vistos;
    for (std::size_t i = 0; i < f.riscos.size(); ++i) {
        const Risco& a = f.riscos[i];
        const double la = cad::Distancia(a.a, a.b);
        if (a.meia <= 0 || la < trecho || (qual && !qual(a))) continue;
        const cad::Ponto e = (a.b - a.a) * (1 / la), n{-e.y, e.x};
        for (std::size_t j = i + 1; j < f.riscos.size(); ++j) {
            const Risco& b = f.riscos[j];
            if (b.meia <= 0 || b.dono == a.dono || (qual && !qual(b))) continue;
            const double lb = cad::Distancia(b.a, b.b);
            if (lb < trecho || std::fabs(cad::Produto(b.b - b.a, n)) > 0.01 * lb) continue;  // not parallel
            // Side by side over more than `trecho`, their axes this far apart.
            const double t0 = cad::Produto(b.a - a.a, e), t1 = cad::Produto(b.b - a.a, e);
            const double junto = std::min(la, std::max(t0, t1)) - std::max(0.0, std::min(t0, t1));
            const double eixos = std::fabs(cad::Produto(b.a - a.a, n));
            if (junto <= trecho || eixos - a.meia - b.meia >= folga) continue;
            const std::pair<cad::Handle, cad::Handle> par{std::min(a.dono, b.dono), std::max(a.dono, b.dono)};
            if (std::find(vistos.begin(), vistos.end(), par) != vistos.end()) continue;
            vistos.push_back(par);
            std::ostringstream s;
            s << "a " << a.oque << " near (" << a.a.x << ", " << a.a.y << ") runs " << eixos
              << " from a " << b.oque << " near (" << b.a.x << ", " << b.a.y << ")";
            r.push_back(s.str());
        }
    }
    return r;
}

}  // namespace trelvanto::teste
