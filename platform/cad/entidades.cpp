#include "platform/cad/entidades.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "platform/cad/documento.h"

namespace cad {

const char* NomeTipo(TipoEntidade t) {
    switch (t) {
    case TipoEntidade::Linha: return "linha";
    case TipoEntidade::Retangulo: return "retangulo";
    case TipoEntidade::Circulo: return "circulo";
    case TipoEntidade::Arco: return "arco";
    case TipoEntidade::Polilinha: return "polilinha";
    case TipoEntidade::Texto: return "texto";
    case TipoEntidade::Cota: return "cota";
    case TipoEntidade::Hachura: return "hachura";
    }
    return "";
}

namespace {

double DistanciaContorno(Ponto p, const std::vector<Ponto>& c) {
    double d = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < c.size(); ++i) d = std::min(d, DistanciaSegmento(p, c[i], c[(i + 1) % c.size()]));
    return d;
}

}  // namespace

// ---- Linha ----------------------------------------------------------------------------
Caixa Linha::caixa(const Documento&) const {
    Caixa c;
    c.incluir(a);
    c.incluir(b);
    return c;
}
void Linha::mover(double dx, double dy) {
    a = a + Ponto{dx, dy};
    b = b + Ponto{dx, dy};
}
void Linha::aceitar(Visitante& v) const { v.visitar(*this); }

// ---- Retangulo ------------------------------------------------------------------------
std::vector<Ponto> Retangulo::vertices() const {
    const double w = largura / 2, h = altura / 2;
    std::vector<Ponto> r;
    for (Ponto p : {Ponto{-w, -h}, Ponto{w, -h}, Ponto{w, h}, Ponto{-w, h}}) r.push_back(centro + Girar(p, angulo));
    return r;
}
Caixa Retangulo::caixa(const Documento&) const {
    Caixa c;
    for (Ponto p : vertices()) c.incluir(p);
    return c;
}
double Retangulo::distancia(Ponto p, const Documento&) const { return DistanciaContorno(p, vertices()); }
void Retangulo::aceitar(Visitante& v) const { v.visitar(*this); }

// ---- Circulo --------------------------------------------------------------------------
Caixa Circulo::caixa(const Documento&) const {
    Caixa c;
    const double r = std::fabs(raio);
    c.incluir(centro - Ponto{r, r});
    c.incluir(centro + Ponto{r, r});
    return c;
}
double Circulo::distancia(Ponto p, const Documento&) const { return std::fabs(Distancia(p, centro) - std::fabs(raio)); }
void Circulo::aceitar(Visitante& v) const { v.visitar(*this); }

// ---- Arco -----------------------------------------------------------------------------
Trecho Arco::trecho() const {
    double varredura = std::fmod(fim - inicio, 2 * Pi);
    if (varredura <= 0) varredura += 2 * Pi;
    Trecho t;
    t.arco = true;
    t.centro = centro;
    t.raio = std::fabs(raio);
    t.varredura = varredura;
    t.a = centro + Ponto{std::cos(inicio), std::sin(inicio)} * t.raio;
    t.b = centro + Ponto{std::cos(inicio + varredura), std::sin(inicio + varredura)} * t.raio;
    return t;
}
void Arco::aceitar(Visitante& v) const { v.visitar(*this); }

// ---- Polilinha ------------------------------------------------------------------------
Trajeto Polilinha::trajeto() const {
    return TrajetoPolilinha(vertices, fechada, tipoPolilinha == TipoArredondada ? raio : 0.0);
}
Caixa Polilinha::caixa(const Documento&) const {
    Caixa c = trajeto().caixa();
    c.expandir(std::fabs(largura) / 2);
    return c;
}
double Polilinha::distancia(Ponto p, const Documento&) const {
    if (vertices.empty()) return std::numeric_limits<double>::infinity();
    return std::max(0.0, trajeto().distancia(p) - std::fabs(largura) / 2);
}
void Polilinha::mover(double dx, double dy) {
    for (Ponto& p : vertices) p = p + Ponto{dx, dy};
}
void Polilinha::aceitar(Visitante& v) const { v.visitar(*this); }

// ---- Texto ----------------------------------------------------------------------------
TextoDisposto Texto::dispor() const {
    return DisporTexto(texto, insercao, alinhamento, altura, fatorLargura, angulo, obliquo);
}
double Texto::distancia(Ponto p, const Documento&) const {
    const auto c = dispor().contorno();
    if (DentroParidade({c}, p)) return 0;
    return DistanciaContorno(p, c);
}
void Texto::aceitar(Visitante& v) const { v.visitar(*this); }

// ---- Cota -----------------------------------------------------------------------------
std::string FormatarMedida(double valor, const EstiloCota& estilo) {
    const int casas = std::clamp(estilo.casasDecimais, 0, 8);
    if (!std::isfinite(valor)) valor = 0;
    // Formatted without the C locale, which Qt sets from the user's and which may use a comma.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::fixed, casas);
    std::string s(buf, r.ptr);
    if (s == "-0" || s.find_first_not_of("-0.") == std::string::npos) s.erase(0, s[0] == '-' ? 1 : 0);
    const auto ponto = s.find('.');
    if (ponto != std::string::npos && estilo.suprimeZerosFinais) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    if (estilo.suprimeZerosIniciais) {
        const std::size_t i = (!s.empty() && s[0] == '-') ? 1 : 0;
        if (s.size() > i + 1 && s[i] == '0' && s[i + 1] == '.') s.erase(i, 1);
    }
    for (char& c : s)
        if (c == '.') c = estilo.separadorDecimal;
    return s;
}

double Cota::medida() const {
    const Ponto p0 = pontos[0], p1 = pontos[1];
    if (tipoCota == 1) return std::fabs(p1.x - p0.x);
    if (tipoCota == 2) return std::fabs(p1.y - p0.y);
    return Distancia(p0, p1);
}

Caixa GeometriaCota::caixa() const {
    Caixa c;
    for (const auto* lista : {&linhasCota, &linhasExtensao, &tracosSetas})
        for (const auto& [a, b] : *lista) {
            c.incluir(a);
            c.incluir(b);
        }
    for (const auto& pol : setasCheias)
        for (Ponto p : pol) c.incluir(p);
    if (!disposicao.linhas.empty()) c.incluir(disposicao.caixa());
    return c;
}

namespace {

// The arrow of the given type with its tip at `ponta`, pointing along `dir` (unit).
void Seta(GeometriaCota& g, int tipo, Ponto ponta, Ponto dir, double tamanho) {
    if (!(tamanho > 0) || tipo == 0) return;
    const Ponto n{-dir.y, dir.x};
    const Ponto base = ponta - dir * tamanho;
    const double meia = tamanho / 6;
    switch (tipo) {
    case 2:  // closed blank
        g.tracosSetas.push_back({ponta, base + n * meia});
        g.tracosSetas.push_back({base + n * meia, base - n * meia});
        g.tracosSetas.push_back({base - n * meia, ponta});
        break;
    case 3:  // open
        g.tracosSetas.push_back({ponta, base + n * (tamanho / 3)});
        g.tracosSetas.push_back({ponta, base - n * (tamanho / 3)});
        break;
    case 4: {  // dot
        std::vector<Ponto> pol;
        for (int k = 0; k < 12; ++k) {
            const double a = 2 * Pi * k / 12;
            pol.push_back(ponta + Ponto{std::cos(a), std::sin(a)} * (tamanho / 4));
        }
        g.setasCheias.push_back(pol);
        break;
    }
    case 5: {  // oblique tick through the point, at 45° to the dimension line
        const Ponto w = Girar(dir, Pi / 4) * (tamanho / 2);
        g.tracosSetas.push_back({ponta - w, ponta + w});
        break;
    }
    case 6:  // right angle
        g.tracosSetas.push_back({ponta, base + n * (tamanho / 2)});
        g.tracosSetas.push_back({ponta, base - n * (tamanho / 2)});
        break;
    default:  // closed filled
        g.setasCheias.push_back({ponta, base + n * meia, base - n * meia});
        break;
    }
}

}  // namespace

GeometriaCota Cota::geometria(const EstiloCota& s) const {
    GeometriaCota g;
    const Ponto p0 = pontos[0], p1 = pontos[1], p2 = pontos[2];
    Ponto d0, d1, u;
    if (tipoCota == 2) {
        d0 = {p2.x, p0.y};
        d1 = {p2.x, p1.y};
    } else if (tipoCota == 3) {
        const double l = Distancia(p0, p1);
        const Ponto dir = l > 0 ? (p1 - p0) * (1 / l) : Ponto{1, 0};
        const Ponto n{-dir.y, dir.x};
        const double off = Produto(p2 - p0, n);
        d0 = p0 + n * off;
        d1 = p1 + n * off;
    } else {
        d0 = {p0.x, p2.y};
        d1 = {p1.x, p2.y};
    }
    g.medida = medida();
    g.texto = textoProprio ? texto : FormatarMedida(g.medida, s);
    g.pontoDefinicao = d1;
    const double comp = Distancia(d0, d1);
    if (comp > 0) u = (d1 - d0) * (1 / comp);
    else u = tipoCota == 2 ? Ponto{0, 1} : Ponto{1, 0};
    g.anguloLinha = std::atan2(u.y, u.x);

    // Extension lines, from just off the measured point to just beyond the dimension line.
    for (auto [p, d] : {std::pair{p0, d0}, std::pair{p1, d1}}) {
        const double l = Distancia(p, d);
        if (!(l > 0)) continue;
        const Ponto e = (d - p) * (1 / l);
        g.linhasExtensao.push_back({p + e * s.afastamentoExtensao, d + e * s.extensaoAlem});
    }

    // The text reads from left to right, or upwards.
    double ang = g.anguloLinha;
    if (ang > Pi / 2 + 1e-9) ang -= Pi;
    if (ang <= -Pi / 2 + 1e-9) ang += Pi;
    const Ponto ut{std::cos(ang), std::sin(ang)}, nt{-ut.y, ut.x};
    const double h = s.alturaTexto, folga = 0.4 * h;
    const Ponto meio = (d0 + d1) * 0.5;
    const bool naLinha = s.posicaoTexto == 5;
    g.pontoTexto = textoMovido ? pontoTextoMovido : naLinha ? meio : meio + nt * (folga + h / 2);
    g.disposicao = DisporTexto(g.texto, g.pontoTexto, 4, h, 1, ang, 0);
    if (textoMovido && !g.texto.empty()) {
        // The leader: from the point of the dimension line nearest the text to the text's box,
        // stopping a small gap short of it.
        const double t = std::clamp(Produto(g.pontoTexto - d0, u), 0.0, comp);
        const Ponto q = d0 + u * t;
        const std::vector<Ponto> c = g.disposicao.contorno();
        Ponto alvo = c[0];
        double melhor = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < c.size(); ++i) {
            const Ponto a = c[i], b = c[(i + 1) % c.size()];
            const double l2 = Produto(b - a, b - a);
            const double s0 = l2 > 0 ? std::clamp(Produto(q - a, b - a) / l2, 0.0, 1.0) : 0;
            const Ponto pt = a + (b - a) * s0;
            if (Distancia(q, pt) < melhor) melhor = Distancia(q, pt), alvo = pt;
        }
        const double lider = Distancia(q, alvo), vao = 0.25 * h;
        if (lider > vao) g.linhasCota.push_back({q, q + (alvo - q) * ((lider - vao) / lider)});
    }

    // The dimension line, broken round the text when the text sits in it.
    double largura = 0;
    for (const auto& l : g.disposicao.linhas) largura = std::max(largura, l.largura);
    if (naLinha && !textoMovido && !g.texto.empty() && comp > largura + 2 * folga) {
        const double meiaAbertura = largura / 2 + folga;
        g.linhasCota.push_back({d0, meio - u * meiaAbertura});
        g.linhasCota.push_back({meio + u * meiaAbertura, d1});
    } else {
        g.linhasCota.push_back({d0, d1});
    }
    Seta(g, s.seta(4), d0, u * -1, s.tamanhoSeta);
    Seta(g, s.seta(5), d1, u, s.tamanhoSeta);
    return g;
}

GeometriaCota Cota::geometria(const Documento& doc) const {
    const EstiloCota* s = doc.estiloCota(estilo);
    if (!s) s = doc.estiloCota("Standard");
    static const EstiloCota padrao;
    return geometria(s ? *s : padrao);
}

double Cota::distancia(Ponto p, const Documento& doc) const {
    const GeometriaCota g = geometria(doc);
    double d = std::numeric_limits<double>::infinity();
    for (const auto* lista : {&g.linhasCota, &g.linhasExtensao, &g.tracosSetas})
        for (const auto& [a, b] : *lista) d = std::min(d, DistanciaSegmento(p, a, b));
    if (!g.disposicao.linhas.empty()) {
        const auto c = g.disposicao.contorno();
        d = std::min(d, DentroParidade({c}, p) ? 0.0 : DistanciaContorno(p, c));
    }
    return d;
}

void Cota::mover(double dx, double dy) {
    for (Ponto& p : pontos) p = p + Ponto{dx, dy};
    pontoTextoMovido = pontoTextoMovido + Ponto{dx, dy};
}
void Cota::aceitar(Visitante& v) const { v.visitar(*this); }

// ---- Hachura --------------------------------------------------------------------------
Trajeto CaminhoHachura::trajeto() const {
    if (circulo) return TrajetoCirculo(centro, std::fabs(raio));
    Trajeto t;
    t.fechado = true;
    const std::size_t n = vertices.size();
    for (std::size_t i = 0; i < n; ++i) {
        Trecho tr = Trecho::Reto(vertices[i], vertices[(i + 1) % n]);
        const double b = i < bojos.size() ? bojos[i] : 0.0;
        const double corda = Distancia(tr.a, tr.b);
        if (b != 0 && corda > 0) {
            tr.arco = true;
            tr.varredura = 4 * std::atan(b);
            tr.raio = corda / (2 * std::fabs(std::sin(tr.varredura / 2)));
            // Centre on the left of the chord for a counter-clockwise arc of less than half a turn.
            const Ponto meio = (tr.a + tr.b) * 0.5;
            const Ponto dir = (tr.b - tr.a) * (1 / corda);
            const Ponto esq{-dir.y, dir.x};
            const double h = tr.raio * std::cos(tr.varredura / 2);  // signed with the sweep
            tr.centro = meio + esq * (tr.varredura > 0 ? h : -h);
        }
        t.trechos.push_back(tr);
    }
    return t;
}

std::vector<std::vector<Ponto>> Hachura::poligonos() const {
    Caixa c;
    std::vector<Trajeto> trajetos;
    for (const auto& cam : caminhos) {
        trajetos.push_back(cam.trajeto());
        c.incluir(trajetos.back().caixa());
    }
    const double tol = std::max(1e-9, std::hypot(c.largura(), c.altura()) / 4000);
    std::vector<std::vector<Ponto>> r;
    for (const auto& t : trajetos) r.push_back(t.poligono(tol));
    return r;
}

bool Hachura::contem(Ponto p) const { return DentroParidade(poligonos(), p); }

Caixa Hachura::caixa(const Documento&) const {
    Caixa c;
    for (const auto& cam : caminhos) c.incluir(cam.trajeto().caixa());
    return c;
}

double Hachura::distancia(Ponto p, const Documento&) const {
    double d = std::numeric_limits<double>::infinity();
    for (const auto& cam : caminhos) d = std::min(d, cam.trajeto().distancia(p));
    return d;
}

void Hachura::mover(double dx, double dy) {
    for (auto& cam : caminhos) {
        cam.centro = cam.centro + Ponto{dx, dy};
        for (Ponto& p : cam.vertices) p = p + Ponto{dx, dy};
    }
    calculado_ = false;
}

std::unique_ptr<Entidade> Hachura::clonar() const {
    auto h = std::make_unique<Hachura>(*this);
    h->calculado_ = false;
    return h;
}

void Hachura::aceitar(Visitante& v) const { v.visitar(*this); }

double Hachura::escalaEfetiva() const {
    double s = std::isfinite(escala) ? std::fabs(escala) : 0.0;
    if (padrao.solido || padrao.linhas.empty()) return s > 0 ? s : 1.0;
    Caixa c;
    for (const auto& cam : caminhos) c.incluir(cam.trajeto().caixa());
    const double diag = std::hypot(c.largura(), c.altura());
    double menor = std::numeric_limits<double>::infinity();
    for (const auto& l : padrao.linhas)
        if (std::fabs(l.dy) > 0) menor = std::min(menor, std::fabs(l.dy));
    if (std::isfinite(menor) && diag > 0) s = std::max(s, diag / (MaximoLinhasPorFamilia * menor));
    return s > 0 ? s : 1.0;
}

const std::vector<std::pair<Ponto, Ponto>>& Hachura::segmentos() const {
    if (calculado_) return segmentos_;
    calculado_ = true;
    segmentos_.clear();
    if (padrao.solido || caminhos.empty()) return segmentos_;
    const auto pols = poligonos();
    Caixa caixa;
    for (const auto& pol : pols)
        for (Ponto p : pol) caixa.incluir(p);
    if (caixa.vazia()) return segmentos_;
    const double s = escalaEfetiva();
    const Ponto cantos[4] = {{caixa.xmin, caixa.ymin}, {caixa.xmax, caixa.ymin}, {caixa.xmax, caixa.ymax}, {caixa.xmin, caixa.ymax}};
    std::vector<double> ts;
    for (const LinhaPadrao& lp : padrao.linhas) {
        const double a = lp.angulo * Pi / 180 + angulo;
        const Ponto u{std::cos(a), std::sin(a)}, v{-u.y, u.x};
        const Ponto origem = Girar(Ponto{lp.x0, lp.y0} * s, angulo);
        const Ponto passo = (u * lp.dx + v * lp.dy) * s;
        const double espac = lp.dy * s;
        if (!(std::fabs(espac) > 0) || !std::isfinite(espac)) continue;
        double cmin = std::numeric_limits<double>::infinity(), cmax = -cmin;
        for (Ponto p : cantos) {
            const double c = Produto(p - origem, v);
            cmin = std::min(cmin, c);
            cmax = std::max(cmax, c);
        }
        long k0 = static_cast<long>(std::floor(std::min(cmin, cmax) / espac));
        long k1 = static_cast<long>(std::ceil(std::max(cmin, cmax) / espac));
        if (k0 > k1) std::swap(k0, k1);
        if (k1 - k0 > 2 * MaximoLinhasPorFamilia) continue;  // cannot happen with escalaEfetiva
        double periodo = 0;
        for (double d : lp.tracos) periodo += std::fabs(d) * s;
        for (long k = k0; k <= k1; ++k) {
            const Ponto base = origem + passo * static_cast<double>(k);
            ts.clear();
            for (const auto& pol : pols) {
                const std::size_t n = pol.size();
                for (std::size_t i = 0; i < n; ++i) {
                    const Ponto p = pol[i], q = pol[(i + 1) % n];
                    const double cp = Produto(p - base, v), cq = Produto(q - base, v);
                    if ((cp > 0) == (cq > 0)) continue;
                    const double f = cp / (cp - cq);
                    ts.push_back(Produto(p - base, u) + Produto(q - p, u) * f);
                }
            }
            std::sort(ts.begin(), ts.end());
            for (std::size_t i = 0; i + 1 < ts.size(); i += 2) {
                const double t0 = ts[i], t1 = ts[i + 1];
                if (!(t1 > t0)) continue;
                if (lp.tracos.empty() || !(periodo > 0) || (t1 - t0) / periodo > MaximoTracosPorLinha) {
                    segmentos_.push_back({base + u * t0, base + u * t1});
                    continue;
                }
                double pos = std::floor(t0 / periodo) * periodo;
                while (pos < t1) {
                    for (double d : lp.tracos) {
                        const double l = std::fabs(d) * s;
                        if (d >= 0) {
                            const double a0 = std::max(pos, t0), a1 = std::min(pos + l, t1);
                            if (a1 > a0 || (d == 0 && pos >= t0 && pos <= t1))
                                segmentos_.push_back({base + u * a0, base + u * std::max(a0, a1)});
                        }
                        pos += l;
                    }
                }
            }
        }
    }
    return segmentos_;
}

}  // namespace cad
