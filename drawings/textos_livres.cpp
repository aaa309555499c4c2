#include "drawings/textos_livres.h"

#include "platform/cad/documento.h"
#include "platform/cad/entidades.h"
#include "platform/cad/motor.h"
#include "platform/cad/texto.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace trelvanto {

namespace {

// A text's box: centre and half-axes along and across the text; for a one-line text, whether
// it starts and ends with a figure.
struct Caixa {
    cad::Ponto c, u, v;
    bool inicioAlgarismo = false, fimAlgarismo = false;
};

Caixa CaixaDe(const cad::TextoDisposto& d) {
    const std::vector<cad::Ponto> q = d.contornoTinta();
    Caixa k{(q[0] + q[2]) * 0.5, (q[1] - q[0]) * 0.5, (q[3] - q[0]) * 0.5};
    if (d.linhas.size() == 1 && !d.linhas[0].texto.empty()) {
        auto algarismo = [](char c) { return c >= '0' && c <= '9'; };
        k.inicioAlgarismo = algarismo(d.linhas[0].texto.front());
        k.fimAlgarismo = algarismo(d.linhas[0].texto.back());
    }
    return k;
}

// Two numbers read as one: on one line, read the same way, the end of one a figure facing the
// other's first figure closer than a text's height ("7.6" beside a hook's "5" reads "7.65").
bool LeemComoUm(const Caixa& a, const Caixa& b) {
    if (!(a.fimAlgarismo && b.inicioAlgarismo) && !(a.inicioAlgarismo && b.fimAlgarismo)) return false;
    const double ua = cad::Comprimento(a.u), ub = cad::Comprimento(b.u);
    if (!(ua > 0) || !(ub > 0)) return false;
    const cad::Ponto e = a.u * (1 / ua), n{-e.y, e.x};
    if (cad::Produto(b.u, e) < 0.999 * ub) return false;
    if (std::fabs(cad::Produto(b.c - a.c, n)) >= std::fabs(cad::Produto(a.v, n)) + std::fabs(cad::Produto(b.v, n)))
        return false;
    const double ao = cad::Produto(b.c - a.c, e), altura = 2 * std::min(cad::Comprimento(a.v), cad::Comprimento(b.v));
    const bool frente = ao > 0 ? a.fimAlgarismo && b.inicioAlgarismo : a.inicioAlgarismo && b.fimAlgarismo;
    return frente && std::fabs(ao) - ua - ub < altura;
}

Caixa Alargada(Caixa k, double m) {
    for (cad::Ponto* eixo : {&k.u, &k.v}) {
        const double n = cad::Comprimento(*eixo);
        if (n > 0) *eixo = *eixo * ((n + m) / n);
    }
    // A box without an extent across (an empty line) still takes the margin.
    if (cad::Comprimento(k.v) == 0 && cad::Comprimento(k.u) > 0) {
        const cad::Ponto e = k.u * (1 / cad::Comprimento(k.u));
        k.v = cad::Ponto{-e.y, e.x} * m;
    }
    return k;
}

double Raio(const Caixa& k, cad::Ponto n) { return std::fabs(cad::Produto(k.u, n)) + std::fabs(cad::Produto(k.v, n)); }

bool Cruzam(const Caixa& a, const Caixa& b) {
    for (const cad::Ponto eixo : {a.u, a.v, b.u, b.v}) {
        const double m = cad::Comprimento(eixo);
        if (m == 0) continue;
        const cad::Ponto n = eixo * (1 / m);
        if (std::fabs(cad::Produto(b.c - a.c, n)) >= Raio(a, n) + Raio(b, n)) return false;
    }
    return true;
}

// Whether the piece ab comes closer than `meia` to the box (or enters it).
bool Toca(const Caixa& k, cad::Ponto a, cad::Ponto b, double meia) {
    const double hu = cad::Comprimento(k.u), hv = cad::Comprimento(k.v);
    const cad::Ponto eu = hu > 0 ? k.u * (1 / hu) : cad::Ponto{1, 0};
    const cad::Ponto ev = hv > 0 ? k.v * (1 / hv) : cad::Ponto{-eu.y, eu.x};
    auto local = [&](cad::Ponto p) { return cad::Ponto{cad::Produto(p - k.c, eu), cad::Produto(p - k.c, ev)}; };
    // The box grown by the half width, against the piece's centre line: near enough for text.
    const double U = hu + meia, V = hv + meia;
    const cad::Ponto p = local(a), d = local(b) - p;
    double t0 = 0, t1 = 1;
    const double lim[4][2] = {{-d.x, p.x + U}, {d.x, U - p.x}, {-d.y, p.y + V}, {d.y, V - p.y}};
    for (const auto& [pp, qq] : lim) {
        if (pp == 0) {
            if (qq < 0) return false;
            continue;
        }
        const double r = qq / pp;
        if (pp < 0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    return true;
}

// The point of the box's outline nearest `p`.
cad::Ponto PontoMaisProximo(const Caixa& k, cad::Ponto p) {
    const cad::Ponto q[4] = {k.c - k.u - k.v, k.c + k.u - k.v, k.c + k.u + k.v, k.c - k.u + k.v};
    cad::Ponto melhor = q[0];
    double d = std::numeric_limits<double>::infinity();
    for (int i = 0; i < 4; ++i) {
        const cad::Ponto a = q[i], b = q[(i + 1) % 4];
        const double l2 = cad::Produto(b - a, b - a);
        const double s = l2 > 0 ? std::clamp(cad::Produto(p - a, b - a) / l2, 0.0, 1.0) : 0;
        const cad::Ponto r = a + (b - a) * s;
        if (cad::Distancia(p, r) < d) d = cad::Distancia(p, r), melhor = r;
    }
    return melhor;
}

struct Risco {
    cad::Ponto a, b;
    double meia;
    cad::Handle dono;
};

}  // namespace

std::vector<cad::Ponto> LugaresJuntoABarra(CadHandle texto, cad::Ponto a, cad::Ponto b, double largura,
                                           double passo) {
    std::vector<cad::Ponto> r;
    const auto* t = dynamic_cast<const cad::Texto*>(cad::Motor::instancia().entidade(texto));
    const double L = cad::Distancia(a, b);
    if (!t || !(L > 0)) return r;
    const Caixa k = CaixaDe(t->dispor());
    const cad::Ponto e = (b - a) * (1 / L), n{-e.y, e.x};
    const double he = Raio(k, e), hn = Raio(k, n);
    const double folga = 0.25 * t->altura + largura / 2;
    // The text's centre relative to its insertion point stays as it is.
    const cad::Ponto desvio = t->insercao - k.c;
    const double lado = cad::Produto(k.c - a, n) < 0 ? -1 : 1;
    const double t0 = std::clamp(cad::Produto(k.c - a, e), std::min(he, L / 2), std::max(L - he, L / 2));
    for (const double s : {lado, -lado}) {
        const double d = s * (hn + folga);
        for (int i = 0;; ++i) {
            const double mais = t0 + i * passo, menos = t0 - i * passo;
            const bool m1 = mais <= L - he, m2 = i > 0 && menos >= he;
            if (!m1 && !m2 && i > 0) break;
            if (m1 || i == 0) r.push_back(a + e * mais + n * d + desvio);
            if (m2) r.push_back(a + e * menos + n * d + desvio);
        }
    }
    // In line with the bar past either end, stepping further out where the concrete's edge or
    // the next bar's mark stands just past it.
    for (int k = 0; k <= 8; ++k) {
        const double alem = he + folga + k * 0.5 * t->altura;
        r.push_back(a - e * alem + desvio);
        r.push_back(b + e * alem + desvio);
    }
    return r;
}

std::vector<cad::Ponto> LugaresEmPassos(cad::Ponto p, double angulo, double passo, int n) {
    std::vector<cad::Ponto> r;
    const cad::Ponto across{-std::sin(angulo), std::cos(angulo)};
    for (int k = 1; k <= n; ++k)
        for (const double sinal : {-1.0, 1.0}) r.push_back(p + across * (sinal * k * passo));
    return r;
}

void TrocarTexto(CadHandle texto, const std::string& novo) {
    if (auto* t = dynamic_cast<cad::Texto*>(cad::Motor::instancia().entidade(texto))) t->texto = novo;
}

namespace {
// The stretch [t0, t1] of the segment a + t·(b − a), 0 ≤ t ≤ 1, inside the box; empty when t0 ≥ t1.
std::pair<double, double> TrechoDentro(const Caixa& k, cad::Ponto a, cad::Ponto b) {
    const double hu = cad::Comprimento(k.u), hv = cad::Comprimento(k.v);
    const cad::Ponto eu = hu > 0 ? k.u * (1 / hu) : cad::Ponto{1, 0};
    const cad::Ponto ev = hv > 0 ? k.v * (1 / hv) : cad::Ponto{-eu.y, eu.x};
    auto local = [&](cad::Ponto q) { return cad::Ponto{cad::Produto(q - k.c, eu), cad::Produto(q - k.c, ev)}; };
    const cad::Ponto p = local(a), d = local(b) - p;
    double t0 = 0, t1 = 1;
    const double lim[4][2] = {{-d.x, p.x + hu}, {d.x, hu - p.x}, {-d.y, p.y + hv}, {d.y, hv - p.y}};
    for (const auto& [pp, qq] : lim) {
        if (pp == 0) {
            if (qq < 0) return {1, 0};
            continue;
        }
        const double r = qq / pp;
        if (pp < 0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
    }
    return {t0, t1};
}
}  // namespace

void InterromperNosTextos(CadHandle dwg, const std::vector<CadHandle>& linhas, double folga) {
    const cad::Documento* doc = cad::Motor::instancia().documento(dwg);
    if (!doc) return;
    std::vector<Caixa> caixas;
    for (const auto& ent : doc->entidades()) {
        if (auto* t = dynamic_cast<const cad::Texto*>(ent.get())) {
            if (t->texto.find_first_not_of(" \r\n") != std::string::npos)
                caixas.push_back(Alargada(CaixaDe(t->dispor()), folga * t->altura));
        } else if (auto* k = dynamic_cast<const cad::Cota*>(ent.get())) {
            const cad::GeometriaCota g = k->geometria(*doc);
            if (!g.texto.empty()) caixas.push_back(Alargada(CaixaDe(g.disposicao), folga * g.disposicao.altura));
        }
    }
    for (const CadHandle h : linhas) {
        auto* l = dynamic_cast<cad::Linha*>(cad::Motor::instancia().entidade(h));
        if (!l) continue;
        const cad::Ponto a = l->a, b = l->b;
        std::vector<std::pair<double, double>> cortes;
        for (const Caixa& k : caixas)
            if (const auto c = TrechoDentro(k, a, b); c.first < c.second) cortes.push_back(c);
        if (cortes.empty()) continue;
        std::sort(cortes.begin(), cortes.end());
        // The pieces between the cuts, in order along the line.
        std::vector<std::pair<double, double>> pecas;
        double inicio = 0;
        for (const auto& [t0, t1] : cortes) {
            if (t0 > inicio) pecas.push_back({inicio, t0});
            inicio = std::max(inicio, t1);
        }
        if (inicio < 1) pecas.push_back({inicio, 1});
        auto ponto = [&](double t) { return a + (b - a) * t; };
        if (pecas.empty()) {
            CadEntityErase(h, 0);
            continue;
        }
        // The line keeps its first piece; each further piece is a copy of it, every property kept.
        for (std::size_t i = 1; i < pecas.size(); ++i) {
            auto* copia = dynamic_cast<cad::Linha*>(cad::Motor::instancia().entidade(CadEntityCopy(h)));
            if (!copia) continue;
            copia->a = ponto(pecas[i].first), copia->b = ponto(pecas[i].second);
        }
        l->a = ponto(pecas[0].first), l->b = ponto(pecas[0].second);
    }
}

double LarguraTexto(const std::string& texto, double altura) {
    return cad::LarguraLinha(cad::DecodificarUtf8(texto)) * altura;
}

std::vector<cad::Ponto> CaixaTexto(const std::string& texto, cad::Ponto insercao, int alinhamento, double altura,
                                   double angulo) {
    return cad::DisporTexto(texto, insercao, alinhamento, altura, 1, angulo, 0).contornoTinta();
}

std::vector<cad::Ponto> LugaresAoLongo(cad::Ponto a, cad::Ponto b, cad::Ponto preferido, double afastamento,
                                        double passo, double margem) {
    std::vector<cad::Ponto> r;
    const double L = cad::Distancia(a, b);
    if (!(L > 0) || !(passo > 0)) return r;
    const cad::Ponto e = (b - a) * (1 / L), n{-e.y, e.x};
    const double lo = std::min(margem, L / 2), hi = std::max(L - margem, L / 2);
    const double t0 = std::clamp(cad::Produto(preferido - a, e), lo, hi);
    auto lugar = [&](double t) { return a + e * t + n * afastamento; };
    r.push_back(lugar(t0));
    for (int k = 1;; ++k) {
        const double mais = t0 + k * passo, menos = t0 - k * passo;
        const bool m1 = mais <= hi, m2 = menos >= lo;
        if (!m1 && !m2) break;
        if (m1) r.push_back(lugar(mais));
        if (m2) r.push_back(lugar(menos));
    }
    return r;
}

void ArranjoTextos::Movel(CadHandle texto, std::vector<cad::Ponto> lugares, bool dispensavel,
                          std::vector<CadHandle> proprios) {
    if (texto) moveis_.push_back({texto, std::move(lugares), dispensavel, std::move(proprios), false, {}, {}});
}

void ArranjoTextos::Segmento(cad::Ponto a, cad::Ponto b) {
    if (moveis_.empty()) return;
    moveis_.back().temSegmento = true;
    moveis_.back().a = a, moveis_.back().b = b;
}

void ArranjoTextos::Quadro(double x0, double y0, double x1, double y1) {
    quadros_.push_back({std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)});
}

// What a text must stand clear of: every line and bar of a drawing, and the texts that stay,
// filed in a grid of cells so that a place is checked against what lies near it only.
class Obstaculos {
public:
    // Reads the drawing; the entities of `fora` are left out (the texts still to be placed).
    // Without `grade` every place is checked against everything (a few places only).
    Obstaculos(const cad::Documento& doc, const std::unordered_set<cad::Handle>& fora, bool grade = true)
        : grade_(grade) {
        auto caminho = [&](const cad::Trajeto& t, double meia, cad::Handle h) {
            const std::vector<cad::Ponto> p = t.poligono(0.01);
            for (std::size_t i = 0; i + 1 < p.size(); ++i) riscos_.push_back({p[i], p[i + 1], meia, h});
            if (t.fechado && p.size() > 2) riscos_.push_back({p.back(), p.front(), meia, h});
        };
        for (const auto& ent : doc.entidades()) {
            const cad::Entidade* e = ent.get();
            const cad::Handle h = e->handle;
            if (fora.count(h)) continue;
            if (auto* t = dynamic_cast<const cad::Texto*>(e)) {
                if (t->texto.find_first_not_of(" \r\n") != std::string::npos) caixas_.push_back({CaixaDe(t->dispor()), h});
            } else if (auto* l = dynamic_cast<const cad::Linha*>(e)) {
                riscos_.push_back({l->a, l->b, 0, h});
            } else if (auto* r = dynamic_cast<const cad::Retangulo*>(e)) {
                const std::vector<cad::Ponto> v = r->vertices();
                for (std::size_t i = 0; i < v.size(); ++i) riscos_.push_back({v[i], v[(i + 1) % v.size()], 0, h});
            } else if (auto* p = dynamic_cast<const cad::Polilinha*>(e)) {
                caminho(p->trajeto(), p->largura / 2, h);
            } else if (auto* c = dynamic_cast<const cad::Circulo*>(e)) {
                caminho(cad::TrajetoCirculo(c->centro, c->raio), 0, h);
            } else if (auto* k = dynamic_cast<const cad::Cota*>(e)) {
                const cad::GeometriaCota g = k->geometria(doc);
                if (!g.texto.empty()) caixas_.push_back({CaixaDe(g.disposicao), h});
                for (const auto* lista : {&g.linhasCota, &g.linhasExtensao, &g.tracosSetas})
                    for (const auto& [a, b] : *lista) riscos_.push_back({a, b, 0, h});
            }
        }
        vistoRisco_.assign(riscos_.size(), 0);
        vistaCaixa_.assign(caixas_.size(), 0);
        if (!grade_) return;
        // The grid: about 100 cells across the drawing's larger side.
        for (const Risco& r : riscos_) {
            extensao_.incluir(r.a);
            extensao_.incluir(r.b);
        }
        for (const auto& [k, h] : caixas_) extensao_.incluir(Envoltoria(k, 0));
        if (extensao_.vazia()) extensao_.incluir(cad::Ponto{0, 0});
        celula_ = std::max({extensao_.largura(), extensao_.altura(), 1e-6}) / 100;
        colunas_ = static_cast<int>(extensao_.largura() / celula_) + 1;
        linhas_ = static_cast<int>(extensao_.altura() / celula_) + 1;
        celulasRiscos_.assign(static_cast<std::size_t>(colunas_) * linhas_, {});
        celulasCaixas_.assign(celulasRiscos_.size(), {});
        for (std::size_t i = 0; i < riscos_.size(); ++i) {
            cad::Caixa c;
            c.incluir(riscos_[i].a);
            c.incluir(riscos_[i].b);
            c.expandir(riscos_[i].meia);
            Arquivar(c, i, celulasRiscos_);
        }
        for (std::size_t i = 0; i < caixas_.size(); ++i) Arquivar(Envoltoria(caixas_[i].first, 0), i, celulasCaixas_);
    }
    // Whether the box, grown by `margem`, stands clear of all but the entities of `proprios`.
    bool Livre(const Caixa& k, double margem, const std::unordered_set<cad::Handle>& proprios) const {
        const Caixa g = Alargada(k, margem);
        if (!grade_) {
            for (const Risco& r : riscos_)
                if (!proprios.count(r.dono) && Toca(g, r.a, r.b, r.meia)) return false;
            for (const auto& [f, h] : caixas_)
                if (!proprios.count(h) && (Cruzam(g, f) || LeemComoUm(k, f))) return false;
            return true;
        }
        ++marca_;
        bool livre = true;
        // A number's neighbours along its line, a text's height beyond its box, are looked at too.
        const double alem = k.inicioAlgarismo || k.fimAlgarismo ? 2 * cad::Comprimento(k.v) : 0;
        Percorrer(Envoltoria(g, alem), [&](std::size_t cel) {
            for (const std::size_t i : celulasRiscos_[cel]) {
                if (vistoRisco_[i] == marca_) continue;
                vistoRisco_[i] = marca_;
                const Risco& r = riscos_[i];
                if (!proprios.count(r.dono) && Toca(g, r.a, r.b, r.meia)) return livre = false;
            }
            for (const std::size_t i : celulasCaixas_[cel]) {
                if (vistaCaixa_[i] == marca_) continue;
                vistaCaixa_[i] = marca_;
                const auto& [f, h] = caixas_[i];
                if (!proprios.count(h) && (Cruzam(g, f) || LeemComoUm(k, f))) return livre = false;
            }
            return true;
        });
        return livre;
    }
    // Whether the piece ab keeps clear of every text box but those of `proprios`.
    bool LivreDeTextos(cad::Ponto a, cad::Ponto b, const std::unordered_set<cad::Handle>& proprios) const {
        for (const auto& [f, h] : caixas_)
            if (!proprios.count(h) && Toca(f, a, b, 0)) return false;
        return true;
    }
    void Riscar(cad::Ponto a, cad::Ponto b, cad::Handle h) {
        riscos_.push_back({a, b, 0, h});
        vistoRisco_.push_back(0);
        if (!grade_) return;
        cad::Caixa c;
        c.incluir(a);
        c.incluir(b);
        Arquivar(c, riscos_.size() - 1, celulasRiscos_);
    }
    void Ocupar(const Caixa& k, cad::Handle h) {
        caixas_.push_back({k, h});
        vistaCaixa_.push_back(0);
        if (grade_) Arquivar(Envoltoria(k, 0), caixas_.size() - 1, celulasCaixas_);
    }

private:
    static cad::Caixa Envoltoria(const Caixa& k, double m) {
        cad::Caixa c;
        for (const double su : {-1.0, 1.0})
            for (const double sv : {-1.0, 1.0}) c.incluir(k.c + k.u * su + k.v * sv);
        c.expandir(m);
        return c;
    }
    // Calls `f` on every cell the box covers (clamped to the grid), until it answers false.
    template <class F>
    void Percorrer(const cad::Caixa& c, F&& f) const {
        if (c.vazia()) return;
        auto col = [&](double x) { return std::clamp(static_cast<int>((x - extensao_.xmin) / celula_), 0, colunas_ - 1); };
        auto lin = [&](double y) { return std::clamp(static_cast<int>((y - extensao_.ymin) / celula_), 0, linhas_ - 1); };
        for (int j = lin(c.ymin); j <= lin(c.ymax); ++j)
            for (int i = col(c.xmin); i <= col(c.xmax); ++i)
                if (!f(static_cast<std::size_t>(j) * colunas_ + i)) return;
    }
    void Arquivar(const cad::Caixa& c, std::size_t i, std::vector<std::vector<std::size_t>>& celulas) {
        Percorrer(c, [&](std::size_t cel) {
            celulas[cel].push_back(i);
            return true;
        });
    }

    bool grade_ = true;
    std::vector<Risco> riscos_;
    std::vector<std::pair<Caixa, cad::Handle>> caixas_;
    cad::Caixa extensao_;
    double celula_ = 1;
    int colunas_ = 1, linhas_ = 1;
    std::vector<std::vector<std::size_t>> celulasRiscos_, celulasCaixas_;
    mutable std::vector<unsigned> vistoRisco_, vistaCaixa_;
    mutable unsigned marca_ = 0;
};

void ArranjoTextos::Arrumar(CadHandle dwg, double folga) {
    const cad::Documento* doc = cad::Motor::instancia().documento(dwg);
    if (!doc || moveis_.empty()) {
        quadros_.clear();
        return;
    }
    std::unordered_set<cad::Handle> moveis;
    for (const Movivel& m : moveis_) moveis.insert(m.texto);
    Obstaculos obstaculos(*doc, moveis);
    // Tables and name boxes stand whole, like texts that never move.
    for (const auto& [x0, y0, x1, y1] : quadros_)
        obstaculos.Ocupar({{(x0 + x1) / 2, (y0 + y1) / 2}, {(x1 - x0) / 2, 0}, {0, (y1 - y0) / 2}}, 0);

    // The texts still to be placed, where they stand now: a leader drawn for one text must
    // not cross another that has yet to find its place.
    auto caixaAtual = [&](const Movivel& m) -> std::optional<Caixa> {
        const auto* t = dynamic_cast<const cad::Texto*>(doc->entidade(m.texto));
        if (!t || t->texto.find_first_not_of(" \r\n") == std::string::npos) return std::nullopt;
        return CaixaDe(t->dispor());
    };
    for (std::size_t im = 0; im < moveis_.size(); ++im) {
        const Movivel& m = moveis_[im];
        auto* t = dynamic_cast<cad::Texto*>(doc->entidade(m.texto));
        if (!t) continue;
        // A text sent out with a leader also keeps off the texts still to be placed, so that
        // its box never covers the point another one's leader must start from.
        auto caixaLivre = [&](const Caixa& c) {
            for (std::size_t j = im + 1; j < moveis_.size(); ++j)
                if (const auto k = caixaAtual(moveis_[j]); k && Cruzam(Alargada(c, folga * t->altura), *k)) return false;
            return true;
        };
        auto liderLivre = [&](cad::Ponto a, cad::Ponto b) {
            // One that stands on the leader's start (marks written at one point) has to move
            // anyway, and will keep clear of the leader when it does.
            for (std::size_t j = im + 1; j < moveis_.size(); ++j)
                if (const auto k = caixaAtual(moveis_[j]); k && Toca(*k, a, b, 0) && !Toca(*k, a, a, 0)) return false;
            return true;
        };
        std::unordered_set<cad::Handle> proprios(m.proprios.begin(), m.proprios.end());
        proprios.insert(m.texto);
        auto caixa = [&](cad::Ponto p) {
            return CaixaDe(cad::DisporTexto(t->texto, p, t->alinhamento, t->altura, t->fatorLargura, t->angulo,
                                            t->obliquo));
        };
        std::vector<cad::Ponto> lugares{t->insercao};
        lugares.insert(lugares.end(), m.lugares.begin(), m.lugares.end());
        bool posto = false;
        for (const cad::Ponto p : lugares) {
            if (!obstaculos.Livre(caixa(p), folga * t->altura, proprios)) continue;
            CadEntityMove(m.texto, p.x - t->insercao.x, p.y - t->insercao.y, 0);
            posto = true;
            break;
        }
        if (!posto && m.dispensavel) {
            CadEntityErase(m.texto, 0);
            continue;
        }
        if (!posto && t->texto.find_first_not_of(" \r\n") != std::string::npos) {
            // No place beside its bar or segment is free (bars packed closer than a text's
            // height): the text goes out to the nearest free place round where it was written,
            // joined to that point by a leader, which crosses no other text.
            cad::Ponto origem = CaixaDe(cad::DisporTexto(t->texto, t->insercao, t->alinhamento, t->altura,
                                                               t->fatorLargura, t->angulo, t->obliquo)).c;
            // Rings wider each time, out to well past the text's own length.
            const double alcance = 14 * t->altura + 2 * cad::Comprimento(caixa(t->insercao).u);
            for (int anel = 2; anel * t->altura <= alcance && !posto; ++anel)
                for (int i = 0; i < 16 && !posto; ++i) {
                    const double a = i * cad::Pi / 8;
                    const cad::Ponto p = t->insercao + cad::Ponto{std::cos(a), std::sin(a)} * (anel * t->altura);
                    const Caixa k = caixa(p);
                    // Off its own lines too: away from its place, a line of its own is only a line.
                    if (!obstaculos.Livre(k, folga * t->altura, {m.texto}) || !caixaLivre(k)) continue;
                    if (m.temSegmento) {
                        // The leader starts on what the text measures, at its point nearest the text.
                        const double l2 = cad::Produto(m.b - m.a, m.b - m.a);
                        const double s0 = l2 > 0 ? std::clamp(cad::Produto(k.c - m.a, m.b - m.a) / l2, 0.0, 1.0) : 0;
                        origem = m.a + (m.b - m.a) * s0;
                    }
                    const cad::Ponto alvo = PontoMaisProximo(k, origem);
                    const double l = cad::Distancia(origem, alvo), vao = 0.25 * t->altura;
                    if (!(l > vao)) continue;
                    const cad::Ponto fim = origem + (alvo - origem) * ((l - vao) / l);
                    if (!obstaculos.LivreDeTextos(origem, fim, proprios) || !liderLivre(origem, fim)) continue;
                    CadEntityMove(m.texto, p.x - t->insercao.x, p.y - t->insercao.y, 0);
                    const CadHandle lider = CadAddLine(dwg, origem.x, origem.y, 0, fim.x, fim.y, 0);
                    CadEntityPutColor(lider, t->cor);
                    obstaculos.Riscar(origem, fim, lider);
                    posto = true;
                }
        }
        if (t->texto.find_first_not_of(" \r\n") != std::string::npos) obstaculos.Ocupar(caixa(t->insercao), m.texto);
    }
    moveis_.clear();
    quadros_.clear();
}

bool RetanguloLivre(CadHandle dwg, double x0, double y0, double x1, double y1, double margem) {
    const cad::Documento* doc = cad::Motor::instancia().documento(dwg);
    if (!doc) return true;
    const Obstaculos obstaculos(*doc, {}, false);
    const Caixa k{{(x0 + x1) / 2, (y0 + y1) / 2}, {std::fabs(x1 - x0) / 2, 0}, {0, std::fabs(y1 - y0) / 2}};
    return obstaculos.Livre(k, margem, {});
}

CadHandle CotaLivre(CadHandle dwg, int tipo, cad::Ponto p0, cad::Ponto p1, const std::vector<cad::Ponto>& linhas,
                    double folga, const std::string& texto) {
    auto cota = [&](cad::Ponto p2) {
        CadAddDimPoint(0, p0.x, p0.y, 0);
        CadAddDimPoint(1, p1.x, p1.y, 0);
        CadAddDimPoint(2, p2.x, p2.y, 0);
        const CadHandle h = CadAddDim(dwg, tipo);
        if (!texto.empty()) CadDimPutText(h, texto);
        return h;
    };
    const cad::Documento* doc = cad::Motor::instancia().documento(dwg);
    if (!doc || linhas.empty()) return linhas.empty() ? 0 : cota(linhas.front());
    const Obstaculos obstaculos(*doc, {}, false);
    for (const cad::Ponto p2 : linhas) {
        const CadHandle h = cota(p2);
        const auto* k = dynamic_cast<const cad::Cota*>(doc->entidade(h));
        if (!k) return h;
        const cad::GeometriaCota g = k->geometria(*doc);
        if (g.texto.empty() || obstaculos.Livre(CaixaDe(g.disposicao), folga * g.disposicao.altura, {h})) return h;
        CadEntityErase(h, 0);
    }
    return cota(linhas.front());
}

void SoltarTextosCotas(CadHandle dwg, const std::vector<CadHandle>& cotas, double folga) {
    const cad::Documento* doc = cad::Motor::instancia().documento(dwg);
    if (!doc) return;
    Obstaculos obstaculos(*doc, {});
    for (const CadHandle h : cotas) {
        auto* k = dynamic_cast<cad::Cota*>(doc->entidade(h));
        if (!k) continue;
        const cad::GeometriaCota g = k->geometria(*doc);
        if (g.texto.empty() || g.linhasCota.empty()) continue;
        const double altura = g.disposicao.altura, margem = folga * altura;
        const std::unordered_set<cad::Handle> proprios{h};
        if (obstaculos.Livre(CaixaDe(g.disposicao), margem, proprios)) continue;
        // The dimension line's ends, its direction, and the reading frame of its text.
        const cad::Ponto d0 = g.linhasCota.front().first, d1 = g.linhasCota.back().second;
        const double comp = cad::Distancia(d0, d1);
        const cad::Ponto u = comp > 0 ? (d1 - d0) * (1 / comp) : cad::Ponto{std::cos(g.anguloLinha), std::sin(g.anguloLinha)};
        const Caixa propria = CaixaDe(g.disposicao);
        const double meiaLargura = cad::Comprimento(propria.u), meiaAltura = cad::Comprimento(propria.v);
        const cad::Ponto n{-u.y, u.x};
        const double lado = cad::Produto(g.pontoTexto - d0, n) < 0 ? -1 : 1;
        const cad::Ponto meio = (d0 + d1) * 0.5;
        // Places, nearest first: past either arrow in line with the dimension line (the line
        // drawn on under the text), then on the text's side and the other side of that line;
        // then further out across the line from its middle.
        std::vector<cad::Ponto> lugares;
        const double alem = meiaLargura + 0.75 * altura;
        const double fora = meiaAltura + 0.4 * altura;
        for (int passo = 0; passo <= 6; ++passo) {
            const double d = alem + passo * altura;
            for (const double ao : {0.0, lado * fora, -lado * fora, lado * (fora + altura), -lado * (fora + altura)}) {
                lugares.push_back(d1 + u * d + n * ao);
                lugares.push_back(d0 - u * d + n * ao);
            }
        }
        for (int passo = 1; passo <= 8; ++passo)
            for (const double s : {lado, -lado}) lugares.push_back(meio + n * (s * (meiaAltura + 0.4 * altura + passo * altura)));
        // Last, rings round the middle of the line, wider each time, for a crowded corner.
        for (int anel = 2; anel <= 12; ++anel)
            for (int i = 0; i < 16; ++i) {
                const double a = i * cad::Pi / 8;
                lugares.push_back(meio + (u * std::cos(a) + n * std::sin(a)) * (anel * altura));
            }
        for (const cad::Ponto p : lugares) {
            cad::Cota prova = *k;
            prova.textoMovido = true;
            prova.pontoTextoMovido = p;
            const cad::GeometriaCota gp = prova.geometria(*doc);
            if (!obstaculos.Livre(CaixaDe(gp.disposicao), margem, proprios)) continue;
            // The leader must not cross a text either. A dimension whose text is moved keeps its
            // line whole, drawn last; the pieces before it are the leader's.
            const std::size_t lider = gp.linhasCota.empty() ? 0 : gp.linhasCota.size() - 1;
            bool livre = true;
            for (std::size_t i = 0; i < lider && livre; ++i) {
                const auto& [a, b] = gp.linhasCota[i];
                livre = obstaculos.LivreDeTextos(a, b, proprios);
            }
            if (!livre) continue;
            CadDimPutTextPoint(h, p.x, p.y);
            obstaculos.Ocupar(CaixaDe(gp.disposicao), h);
            for (std::size_t i = 0; i < lider; ++i)
                obstaculos.Riscar(gp.linhasCota[i].first, gp.linhasCota[i].second, h);
            break;
        }
    }
}

std::vector<CadHandle> CotasDoDesenho(CadHandle dwg) {
    std::vector<CadHandle> r;
    if (const cad::Documento* doc = cad::Motor::instancia().documento(dwg))
        for (const auto& ent : doc->entidades())
            if (dynamic_cast<const cad::Cota*>(ent.get())) r.push_back(ent->handle);
    return r;
}

}  // namespace trelvanto
