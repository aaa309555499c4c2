#pragma once
// What the supports and corbels sheets drew against what the engine designed (NBR 9062 7.3.3,
// 7.4): every tie layer, loop, stitching bar, hanger and vertical stirrup drawn, counted,
// labelled and weighed as the design placed it, carrying the area the design asks; every tie
// layer within h/5 of its tensioned face (a corbel's top, a nib's bearing face) with its legs
// at most min(15φ, d) apart; the stitching in its zone, its gaps at most min(10 cm, a). Each
// function lists the faults it finds, one line each, labelled by `rotulo`.
#include "drawings/folha_apoios.h"
#include "drawings/folha_consolos.h"
#include "engine/consolo_barras.h"
#include "engine/viga_armadura.h"
#include "platform/cad/documento.h"
#include "platform/cad/entidades.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace trelvanto::teste {

// The layout a design placed, on its own: the loops carry the tie's area, every layer lies
// within h/5 of the tensioned face, its legs within min(15φ, d), d runs to the loops'
// centroid; the stitching carries its area, lies in its zone and keeps its gaps.
inline void ConferirArranjo(const ResultadoConsolo& p, const Bitolas& b, const std::string& rotulo,
                            std::ostringstream& falhas) {
    const ArranjoTirante& t = p.Tirante;
    if (t.Camadas.empty()) {
        falhas << rotulo << ": designed without a tie layout\n";
        return;
    }
    if (t.Lacos() * 2 * b.AreaTirante * 100 < p.AsTirante - 1e-6)
        falhas << rotulo << ": " << t.Lacos() << " tie loops carry less than " << p.AsTirante << " mm²\n";
    const double limite = std::min(1.5 * b.Tirante, p.d / 10);
    for (const CamadaTirante& c : t.Camadas) {
        if (c.Y > p.LimiteQuinto + 1e-9)
            falhas << rotulo << ": a tie layer at " << c.Y << " cm, past h/5 = " << p.LimiteQuinto << "\n";
        for (std::size_t i = 1; i < c.Pernas.size(); ++i)
            if (c.Pernas[i] - c.Pernas[i - 1] > limite + 1e-9)
                falhas << rotulo << ": tie legs " << c.Pernas[i] - c.Pernas[i - 1] << " cm apart, over " << limite << "\n";
        if (c.Pernas.size() != 2u * static_cast<std::size_t>(c.Lacos))
            falhas << rotulo << ": a layer of " << c.Lacos << " loops has " << c.Pernas.size() << " legs\n";
    }
    if (std::fabs(p.d - (p.AlturaFace - t.Centro()) * 10) > 1e-6)
        falhas << rotulo << ": d " << p.d << " is not at the loops' centroid\n";
    const std::vector<double>& s = p.Costuras;
    if (s.size() * 2 * b.AreaCostura * 100 < p.AsCostura - 1e-6 && p.CosturasNaZona * 2 * b.AreaCostura * 100 < p.AsCostura - 1e-6)
        falhas << rotulo << ": " << s.size() << " stitching bars carry less than " << p.AsCostura << " mm²\n";
    const std::size_t n = static_cast<std::size_t>(p.CosturasNaZona);
    if (n == 0 || n > s.size()) {
        falhas << rotulo << ": no stitching in its zone\n";
        return;
    }
    double antes = t.Camadas.back().Y;
    for (std::size_t i = 0; i < n; ++i) {
        if (s[i] < p.ZonaCosturaInicio - 1e-9 || s[i] > p.ZonaCosturaFim + 1e-9)
            falhas << rotulo << ": a stitching bar at " << s[i] << " cm, outside its zone\n";
        if (s[i] - antes > p.EspacamentoMaximoCostura + 1e-9)
            falhas << rotulo << ": stitching gap " << s[i] - antes << " cm, over " << p.EspacamentoMaximoCostura << "\n";
        antes = s[i];
    }
    if (p.ZonaCosturaFim - antes > p.EspacamentoMaximoCostura + 1e-9)
        falhas << rotulo << ": the stitching stops " << p.ZonaCosturaFim - antes << " cm short of its zone's end\n";
}

// The straight bars of a role drawn in a band: their fixed coordinate (y of a horizontal bar,
// x of a vertical one), sorted; only bars whose middle lies within [x0, x1] and [y0, y1].
inline std::vector<double> BarrasRetas(const cad::Documento& doc, std::int32_t codigo, bool horizontais, double x0,
                                       double x1, double y0, double y1) {
    std::vector<double> r;
    for (const auto& e : doc.entidades()) {
        const auto* p = dynamic_cast<const cad::Polilinha*>(e.get());
        if (!p || p->dadosUsuario != codigo || p->vertices.size() < 2) continue;
        const cad::Ponto a = p->vertices[0], b = p->vertices[1];
        const bool h = std::fabs(a.y - b.y) < 1e-9, v = std::fabs(a.x - b.x) < 1e-9;
        if (horizontais ? !h : !v) continue;
        const double xm = (a.x + b.x) / 2, ym = (a.y + b.y) / 2;
        if (xm < x0 || xm > x1 || ym < y0 || ym > y1) continue;
        r.push_back(horizontais ? a.y : a.x);
    }
    std::sort(r.begin(), r.end());
    return r;
}

inline bool Iguais(std::vector<double> a, std::vector<double> b) {
    if (a.size() != b.size()) return false;
    std::sort(a.begin(), a.end()), std::sort(b.begin(), b.end());
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i] - b[i]) > 1e-6) return false;
    return true;
}

// The steel table against the labels: per diameter, the bars each label names at its length.
template <class Rotulo>
void ConferirTabelaDosRotulos(const std::vector<Rotulo>& rotulos, const std::vector<LinhaConsumo>& consumo,
                              const std::string& rotulo, std::ostringstream& falhas) {
    std::map<double, double> cm;
    for (const Rotulo& r : rotulos) cm[r.Bitola] += r.Quantidade * ArredondaMedida(r.Comprimento, 1);
    std::map<double, double> tabela;
    for (const LinhaConsumo& l : consumo) tabela[l.Bitola] += l.Comprimento * 100;
    for (const auto& [phi, l] : cm)
        if (std::fabs(tabela[phi] - l) > 1e-6)
            falhas << rotulo << ": the steel table weighs " << tabela[phi] << " cm of " << phi << " mm, the labels " << l << "\n";
    for (const auto& [phi, l] : tabela)
        if (!cm.count(phi)) falhas << rotulo << ": the steel table weighs " << phi << " mm no label names\n";
}

// The supports sheet: each end's tie layers, stitching bars, hangers and nib stirrups drawn
// where the design placed them (the nib's bearing face at the recess's height e), counted and
// labelled with the design's counts, and the steel table the labels'.
inline void ConferirApoiosProjetados(const cad::Documento& doc, const FolhaApoios& f, const Viga& v, const Bitolas& b,
                                     const std::string& rotulo, std::ostringstream& falhas) {
    using namespace codigo_barra_apoio;
    std::map<std::int32_t, int> projetadas;  // bars of each role the designs ask, both ends
    for (const ExtremoApoios* x : {&f.Esquerdo, &f.Direito}) {
        const std::string r = rotulo + (x->Esquerdo ? " left end" : " right end");
        const ResultadoConsolo& p = x->Projeto;
        const double x0 = x->Esquerdo ? -1e-6 : f.xL, x1 = x->Esquerdo ? f.xE : f.xR + 1e-6;
        const int nS = x->Contagem.nS, nV = x->Contagem.nV;
        projetadas[Suspensao] += nS;
        if (nS * 2 * b.AreaSuspensao * 100 < p.AsSuspensao - 1e-6) falhas << r << ": hangers short of their area\n";
        if (x->Quantidade[Suspensao] != nS) falhas << r << ": " << x->Quantidade[Suspensao] << " hangers drawn, " << nS << " designed\n";
        if (x->AlturaCheia) continue;
        ConferirArranjo(p, b, r, falhas);
        const double e = x->Esquerdo ? v.AEh : v.ADh, a = x->Esquerdo ? v.AEa : v.ADa;
        std::vector<double> camadas, costuras;
        for (const CamadaTirante& c : p.Tirante.Camadas) camadas.push_back(e + c.Y);
        for (const double y : p.Costuras) costuras.push_back(e + y);
        const std::vector<double> tirantes = BarrasRetas(doc, Tirante, true, x0, x1, e, e + a);
        if (!Iguais(tirantes, camadas)) falhas << r << ": the tie layers drawn stand elsewhere than designed\n";
        for (const double y : tirantes)
            if (y - e > a / 5 + 1e-9) falhas << r << ": a tie layer drawn " << y - e << " cm from the bearing face, past h/5\n";
        if (!Iguais(BarrasRetas(doc, Costura, true, x0, x1, e, e + a), costuras))
            falhas << r << ": the stitching drawn stands elsewhere than designed\n";
        if (x->Quantidade[Tirante] != p.Tirante.Lacos())
            falhas << r << ": " << x->Quantidade[Tirante] << " tie loops counted, " << p.Tirante.Lacos() << " designed\n";
        if (x->Quantidade[Costura] != static_cast<int>(p.Costuras.size())) falhas << r << ": stitching counted otherwise\n";
        if (x->Quantidade[Vertical] != nV) falhas << r << ": nib stirrups counted otherwise\n";
        if (nV * 2 * b.AreaVertical * 100 < p.AsVertical - 1e-6) falhas << r << ": nib stirrups short of their area\n";
        projetadas[Tirante] += p.Tirante.Lacos();
        projetadas[Costura] += static_cast<int>(p.Costuras.size());
        projetadas[Vertical] += nV;
    }
    std::map<std::int32_t, int> rotuladas;
    for (const RotuloApoio& l : f.Rotulos) rotuladas[l.Codigo] += l.Quantidade;
    for (const auto& [codigo, n] : projetadas)
        if (rotuladas[codigo] != n) falhas << rotulo << ": labels name " << rotuladas[codigo] << " bars of role " << codigo << ", " << n << " designed\n";
    ConferirTabelaDosRotulos(f.Rotulos, f.Consumo, rotulo, falhas);
}

// The corbels sheet: each corbel's tie layers and stitching bars drawn in the elevation where
// the design placed them (the corbel's top at y = 0), counted and labelled with the design's
// counts, and the steel table the labels'.
inline void ConferirConsolosProjetados(const cad::Documento& doc, const FolhaConsolos& f, const Viga& v,
                                       const Bitolas& b, const std::string& rotulo, std::ostringstream& falhas) {
    using namespace consolos;
    std::vector<RotuloConsolo> todos;
    const double cE = v.CEc, cD = v.CDc, l = f.OrigemConsoloDir;
    const double meio = (cE + l - cD) / 2;  // between the two tips
    for (const ExtremoFolhaConsolos* x : {&f.Esquerdo, &f.Direito}) {
        todos.insert(todos.end(), x->Rotulos.begin(), x->Rotulos.end());
        if (!x->Projetado || x->SoPilar) continue;
        const bool esq = x == &f.Esquerdo;
        const std::string r = rotulo + (esq ? " left corbel" : " right corbel");
        const ResultadoConsolo& p = x->Projeto;
        ConferirArranjo(p, b, r, falhas);
        const double altura = p.AlturaFace;
        const double x0 = esq ? -1e9 : meio, x1 = esq ? meio : 1e9;
        std::vector<double> camadas, costuras;
        for (const CamadaTirante& c : p.Tirante.Camadas) camadas.push_back(-c.Y);
        for (const double y : p.Costuras) costuras.push_back(-y);
        const std::vector<double> tirantes = BarrasRetas(doc, CodigoTirante, true, x0, x1, -altura, 0);
        if (!Iguais(tirantes, camadas)) falhas << r << ": the tie layers drawn stand elsewhere than designed\n";
        for (const double y : tirantes)
            if (-y > altura / 5 + 1e-9) falhas << r << ": a tie layer drawn " << -y << " cm from the top, past h/5\n";
        if (!Iguais(BarrasRetas(doc, CodigoCostura, true, x0, x1, -altura, 0), costuras))
            falhas << r << ": the stitching drawn stands elsewhere than designed\n";
        if (x->Barras[CodigoTirante] != p.Tirante.Lacos())
            falhas << r << ": " << x->Barras[CodigoTirante] << " tie loops counted, " << p.Tirante.Lacos() << " designed\n";
        if (x->Barras[CodigoCostura] != static_cast<int>(p.Costuras.size())) falhas << r << ": stitching counted otherwise\n";
        if (x->Barras[CodigoVertical] != x->nV) falhas << r << ": vertical stirrups counted otherwise\n";
        if (x->nV * 2 * b.AreaVertical * 100 < p.AsVertical - 1e-6) falhas << r << ": vertical stirrups short of their area\n";
        // The construction bar of the stitching's diameter is labelled with the stitching.
        std::map<std::int32_t, int> rotuladas;
        for (const RotuloConsolo& q : x->Rotulos)
            if (q.Descricao.isEmpty()) rotuladas[q.Codigo] += q.Quantidade;
        const int costura = static_cast<int>(p.Costuras.size()) + (b.Necessario == b.Costura ? 1 : 0);
        if (rotuladas[CodigoTirante] != p.Tirante.Lacos())
            falhas << r << ": labels name " << rotuladas[CodigoTirante] << " tie loops, " << p.Tirante.Lacos() << " designed\n";
        if (rotuladas[CodigoCostura] != costura)
            falhas << r << ": labels name " << rotuladas[CodigoCostura] << " stitching bars, " << costura << " designed\n";
        if (rotuladas[CodigoVertical] != x->nV) falhas << r << ": labels name another count of vertical stirrups\n";
    }
    ConferirTabelaDosRotulos(todos, f.Consumo, rotulo, falhas);
}

}  // namespace trelvanto::teste
