/*
 * Measures and builds paths made of straight pieces and circular arcs. TrajetoPolilinha and
 * TrajetoCirculo produce an ordered list of pieces, each starting where the previous one ends, and
 * the Trajeto methods loop over that list and combine what each piece reports. An arc's start
 * angle is not stored but recomputed from its centre and first point, so those two and the signed
 * sweep (positive is counter-clockwise) must agree. No state is kept between calls.
 */
#include "platform/cad/geometria.h"

#include <algorithm>

namespace cad {

namespace {

// Normalises an angle into [0, 2π).
double Normalizar(double a) {
    a = std::fmod(a, 2 * Pi);
    // fmod keeps the sign of its first argument, so -π/2 stays negative and becomes 3π/2 here.
    if (a < 0) a += 2 * Pi;
    return a;
}

// Does the arc starting at angle `inicio` with signed sweep `varredura` pass angle `a`?
bool ArcoContem(double inicio, double varredura, double a) {
    if (std::fabs(varredura) >= 2 * Pi) return true;
    double s = inicio, e = inicio + varredura;
    // A clockwise arc is tested as the same arc run counter-clockwise from its other end: start 0
    // with sweep -π/2 becomes -π/2 to 0, so angle π lies 3π/2 past the start and is rejected.
    if (varredura < 0) std::swap(s, e);
    const double d = Normalizar(a - s);
    return d <= (e - s) + 1e-12;
}

}  // namespace

double DistanciaSegmento(Ponto p, Ponto a, Ponto b) {
    const Ponto ab = b - a;
    const double l2 = Produto(ab, ab);
    // Coinciding ends would divide by zero below, so the segment counts as a point.
    if (l2 <= 0) return Distancia(p, a);
    double t = Produto(p - a, ab) / l2;
    t = std::clamp(t, 0.0, 1.0);
    return Distancia(p, a + ab * t);
}

double Trecho::comprimento() const {
    return arco ? std::fabs(varredura) * raio : Distancia(a, b);
}

Caixa Trecho::caixa() const {
    Caixa c;
    c.incluir(a);
    c.incluir(b);
    if (arco) {
        const double inicio = std::atan2(a.y - centro.y, a.x - centro.x);
        // Besides its ends, an arc can reach an extreme only at 0, 90, 180 or 270 degrees, and
        // only where its sweep passes there.
        for (int k = 0; k < 4; ++k) {
            const double ang = k * Pi / 2;
            if (ArcoContem(inicio, varredura, ang))
                c.incluir(centro + Ponto{std::cos(ang), std::sin(ang)} * raio);
        }
    }
    return c;
}

double Trecho::distancia(Ponto p) const {
    if (!arco) return DistanciaSegmento(p, a, b);
    const double inicio = std::atan2(a.y - centro.y, a.x - centro.x);
    const double ang = std::atan2(p.y - centro.y, p.x - centro.x);
    if (ArcoContem(inicio, varredura, ang)) return std::fabs(Distancia(p, centro) - raio);
    return std::min(Distancia(p, a), Distancia(p, b));
}

void Trecho::poligonizar(std::vector<Ponto>& saida, double tolerancia) const {
    // Only the start is written; the end is the next piece's start, and Trajeto::poligono adds the
    // last one of an open path.
    saida.push_back(a);
    if (!arco || raio <= 0) return;
    // Chord error r(1 - cos(δ/2)) <= tolerancia, at least 4 pieces per quarter turn.
    double passo = Pi / 8;
    // With radius 10 and tolerance 0.1 the step is 2·acos(0.99), about 0.283, so a quarter turn
    // takes 6 pieces. The tolerance < radius test keeps the acos argument between 0 and 1.
    if (tolerancia > 0 && tolerancia < raio) passo = std::min(passo, 2 * std::acos(1 - tolerancia / raio));
    // The one degree floor wins over a very fine tolerance and limits a full turn to about 360
    // pieces.
    passo = std::max(passo, Pi / 180);
    const int n = std::max(1, static_cast<int>(std::ceil(std::fabs(varredura) / passo)));
    const double inicio = std::atan2(a.y - centro.y, a.x - centro.x);
    for (int i = 1; i < n; ++i) {
        const double ang = inicio + varredura * i / n;
        saida.push_back(centro + Ponto{std::cos(ang), std::sin(ang)} * raio);
    }
}

double Trajeto::comprimento() const {
    double s = 0;
    for (const Trecho& t : trechos) s += t.comprimento();
    return s;
}

double Trajeto::area() const {
    if (trechos.empty()) return 0;
    // Shoelace over the chords plus each arc's circular segment (r²/2)(θ − sin θ), signed with θ.
    double s = 0;
    for (const Trecho& t : trechos) {
        s += Vetorial(t.a, t.b) / 2;
        if (t.arco) s += t.raio * t.raio / 2 * (t.varredura - std::sin(t.varredura));
    }
    // An open path is measured as if closed by a straight piece back to its start.
    if (!fechado) s += Vetorial(trechos.back().b, trechos.front().a) / 2;
    // Clockwise paths sum to a negative value, so the sign is dropped only after all pieces are
    // added.
    return std::fabs(s);
}

Caixa Trajeto::caixa() const {
    Caixa c;
    for (const Trecho& t : trechos) c.incluir(t.caixa());
    return c;
}

double Trajeto::distancia(Ponto p) const {
    // A path with no pieces stays infinitely far from every point.
    double d = std::numeric_limits<double>::infinity();
    for (const Trecho& t : trechos) d = std::min(d, t.distancia(p));
    return d;
}

std::vector<Ponto> Trajeto::poligono(double tolerancia) const {
    std::vector<Ponto> v;
    for (const Trecho& t : trechos) t.poligonizar(v, tolerancia);
    if (!trechos.empty() && !fechado) v.push_back(trechos.back().b);
    return v;
}

Trajeto TrajetoPolilinha(const std::vector<Ponto>& v, bool fechada, double raio) {
    Trajeto tr;
    const std::size_t n = v.size();
    tr.fechado = fechada && n >= 2;
    if (n == 0) return tr;
    if (n == 1) {
        tr.trechos.push_back(Trecho::Reto(v[0], v[0]));
        return tr;
    }
    const std::size_t nLados = fechada ? n : n - 1;
    // Which vertices may be rounded: every one of a closed path, the inner ones of an open one.
    auto arredondavel = [&](std::size_t i) { return raio > 0 && (fechada ? n >= 3 : (i > 0 && i + 1 < n)); };

    // An unrounded corner keeps t1 and t2 on its vertex, so the loop that emits the sides needs no
    // special case.
    struct Canto {
        bool arco = false;
        Ponto t1, t2, centro;
        double raio = 0, varredura = 0;
    };
    std::vector<Canto> cantos(n);
    for (std::size_t i = 0; i < n; ++i) {
        cantos[i].t1 = cantos[i].t2 = v[i];
        if (!arredondavel(i)) continue;
        const std::size_t ant = (i + n - 1) % n, prox = (i + 1) % n;
        const Ponto d1v = v[i] - v[ant], d2v = v[prox] - v[i];
        const double l1 = Comprimento(d1v), l2 = Comprimento(d2v);
        if (l1 <= 0 || l2 <= 0) continue;
        const Ponto d1 = d1v * (1 / l1), d2 = d2v * (1 / l2);
        const double cruz = Vetorial(d1, d2), esc = Produto(d1, d2);
        const double phi = std::atan2(std::fabs(cruz), esc);  // turning angle, 0..π
        // Near 0 the tangent vanishes and would spoil the division t / tg; near π it grows without
        // bound.
        if (phi < 1e-9 || phi > Pi - 1e-9) continue;           // straight on, or turning back
        const double tg = std::tan(phi / 2);
        // What each side can give to this corner.
        auto disponivel = [&](std::size_t outro, double l) { return arredondavel(outro) ? l / 2 : l; };
        double t = raio * tg;
        t = std::min({t, disponivel(ant, l1), disponivel(prox, l2)});
        if (t <= 0) continue;
        Canto& c = cantos[i];
        c.arco = true;
        // The radius shrinks with the cut: a right angle between sides 10 and 4 of a three-vertex
        // open path, asked for radius 5, has tg 1, t limited to 4 and so radius 4.
        c.raio = t / tg;
        c.t1 = v[i] - d1 * t;
        c.t2 = v[i] + d2 * t;
        // The centre lies on the side the path turns towards: left for a positive cross product,
        // right otherwise.
        const Ponto normal = cruz > 0 ? Ponto{-d1.y, d1.x} : Ponto{d1.y, -d1.x};
        c.centro = c.t1 + normal * c.raio;
        c.varredura = cruz > 0 ? phi : -phi;
    }

    for (std::size_t i = 0; i < nLados; ++i) {
        const std::size_t j = (i + 1) % n;
        // Side i runs from where corner i's arc ends to where corner j's begins; then that arc.
        tr.trechos.push_back(Trecho::Reto(cantos[i].t2, cantos[j].t1));
        const Canto& cj = cantos[j];
        // In a closed path the last side leads to corner 0, whose arc comes last and ends where
        // the first side began.
        if (cj.arco) {
            Trecho a{cj.t1, cj.t2, true, cj.centro, cj.raio, cj.varredura};
            tr.trechos.push_back(a);
        }
    }
    return tr;
}

Trajeto TrajetoCirculo(Ponto centro, double raio) {
    Trajeto tr;
    tr.fechado = true;
    const Ponto a = centro + Ponto{raio, 0};
    tr.trechos.push_back(Trecho{a, a, true, centro, raio, 2 * Pi});
    return tr;
}

bool DentroParidade(const std::vector<std::vector<Ponto>>& poligonos, Ponto p) {
    bool dentro = false;
    for (const auto& pol : poligonos) {
        const std::size_t n = pol.size();
        for (std::size_t i = 0, j = n ? n - 1 : 0; i < n; j = i++) {
            const Ponto a = pol[i], b = pol[j];
            // Counting only one end as above makes a ray through a shared vertex cross
            // consistently, and skips horizontal edges, which would divide by zero below.
            if ((a.y > p.y) != (b.y > p.y)) {
                const double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
                if (p.x < x) dentro = !dentro;
            }
        }
    }
    return dentro;
}

void VerticesComBojo(const Trajeto& t, std::vector<Ponto>& v, std::vector<double>& b) {
    for (const Trecho& tr : t.trechos) {
        // Arcs that use up a whole side leave a zero-length straight piece between them; dropping
        // it avoids a doubled vertex.
        if (!tr.arco && tr.a.x == tr.b.x && tr.a.y == tr.b.y && t.trechos.size() > 1) continue;
        v.push_back(tr.a);
        b.push_back(tr.bojo());
    }
    if (v.empty() && !t.trechos.empty()) {
        v.push_back(t.trechos.front().a);
        b.push_back(0);
    }
    if (!t.trechos.empty() && !t.fechado) {
        // No piece leaves the end of an open path, so its bulge is 0.
        v.push_back(t.trechos.back().b);
        b.push_back(0);
    }
}

}  // namespace cad
