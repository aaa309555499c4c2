#pragma once
// Every bend a sheet draws, read as a bender reads it: the inner face of each bend of a bar
// (its drawn arc's radius less half the drawn width, the bar being drawn as wide as it is
// thick) at least the mandrel of NBR 6118 9.4.2.3 for the bar's diameter and steel, and no
// bar turned on a sharp corner. Tables 9.1 (hooks and loops of longitudinal bars: CA-25 4φ below
// 20 mm and 5φ from it, CA-50 5φ and 8φ, CA-60 6φ) and 9.2 (stirrups and hangers: 3φ up to 10 mm,
// then 5φ and 8φ, CA-25 4φ and 5φ) as the engine's table functions give them (their figures are
// checked against the tables in tests/engine).
#include "engine/regras_nbr6118.h"
#include "platform/cad/documento.h"
#include "platform/cad/entidades.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace trelvanto::teste {

// Which sheet a bar's role code belongs to: the stirrups and hangers of each (bent on table
// 9.2); every other role is a longitudinal bar's hook or loop (table 9.1).
enum class FolhaDobras { Viga, Apoios, Consolos };

inline bool DobraDeEstribo(FolhaDobras folha, std::int32_t codigo) {
    switch (folha) {
        case FolhaDobras::Viga: return codigo == 4;                    // the beam's stirrups
        case FolhaDobras::Apoios: return codigo == 7 || codigo == 8;  // hangers, nib stirrups
        case FolhaDobras::Consolos: return codigo == 8;               // vertical stirrups
    }
    return false;
}

// Every bend of every drawn bar (a polyline with a width: the marked bars and the beam's main
// and top bars the supports sheet draws without a role) tighter than its mandrel, one line each.
inline std::vector<std::string> DobrasApertadas(const cad::Documento& doc, FolhaDobras folha, double fyk) {
    std::vector<std::string> r;
    for (const auto& e : doc.entidades()) {
        const auto* p = dynamic_cast<const cad::Polilinha*>(e.get());
        if (!p || !(p->largura > 0) || p->vertices.size() < 3) continue;
        const double phi = std::round(p->largura * 100) / 10;  // mm: the drawn width is φ/10
        const bool estribo = p->dadosUsuario && DobraDeEstribo(folha, p->dadosUsuario);
        const double pino = estribo ? RaioDobraEstriboCm(phi, fyk) : RaioDobraBarraCm(phi, fyk);
        const cad::Trajeto t = p->trajeto();
        auto direcao = [](cad::Ponto a, cad::Ponto b) {
            const double l = cad::Distancia(a, b);
            return l > 1e-9 ? (b - a) * (1 / l) : cad::Ponto{0, 0};
        };
        const cad::Trecho* anterior = nullptr;
        for (const cad::Trecho& k : t.trechos) {
            std::ostringstream s;
            s << "a " << phi << " mm bar (role " << p->dadosUsuario << ") near (" << k.a.x << ", " << k.a.y << ") ";
            if (k.arco) {
                const double interno = k.raio - p->largura / 2;
                if (interno < pino - 1e-6) {
                    s << "bends on an inner radius of " << interno << " cm, its mandrel's " << pino;
                    r.push_back(s.str());
                }
                anterior = nullptr;
                continue;
            }
            if (cad::Distancia(k.a, k.b) < 1e-9) continue;
            if (anterior) {
                const cad::Ponto d1 = direcao(anterior->a, anterior->b), d2 = direcao(k.a, k.b);
                if (cad::Produto(d1, d2) < std::cos(2 * cad::Pi / 180)) {
                    s << "turns on a sharp corner, its mandrel " << pino << " cm";
                    r.push_back(s.str());
                }
            }
            anterior = &k;
        }
    }
    return r;
}

}  // namespace trelvanto::teste
