#pragma once
// The corbels sheet's test fixture: the corbel design behind the seam laid out as the engine
// lays a tie out, the fixtures' corbels and the readings the tests share.
#include "desenho_teste.h"
#include "drawings/folha_consolos.h"
#include "engine/consolo_barras.h"
#include "engine/viga_armadura.h"
#include "platform/cad/entidades.h"
#include "platform/cad/qt/cad_qt.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>

namespace trelvanto::teste {

inline constexpr double Pi = 3.14159265358979323846;

inline double Laco(double B, double H, double rho) { return 2 * B + H - 2 * rho * (2 - Pi / 2); }
// A closed stirrup B × H with both hooks at one corner, each `g` along a side and 0.7 off it.
inline double EstriboComGanchos(double B, double H, double rho, double g = 5) {
    const double gancho = std::sqrt(g * g + 0.49);
    const double phi = std::acos(-0.7 / gancho);
    return 2 * gancho + 2 * B + 2 * H - 3 * rho * (2 - Pi / 2) - 2 * (2 * rho * std::tan(phi / 2) - rho * phi);
}

struct Areas {
    double tirante, costura, vertical;  // mm²
    std::vector<AvisoConsolo> avisos = {};
    std::vector<std::int16_t> lacos = {};  // the tie's loops per layer; empty: one a layer
};

// A stand-in design of one end of `e` with these areas, laid out as the engine lays a tie out:
// its loops (one a layer unless told, as many as the area asks: ContarLacos) by MontarTirante
// across the corbel's own width (b, or the column's B at arrangements 6-9), the stitching bars
// (as many as their area asks) evenly between the last tie layer and the construction bar along
// the underside at the column face (h + e − r − φS/2 from the top).
inline ResultadoConsolo ProjetoFixture(const Areas& a, const EntradaFolhaConsolos& e, bool esquerda) {
    const Viga& v = e.viga;
    const Bitolas& b = e.bitolas;
    const double r = v.Materiais.Cobrimento;
    const std::int16_t arranjo = esquerda ? v.ConsoleEsq : v.ConsoleDir;
    const double largura = arranjo >= 6 ? (esquerda ? v.CElar : v.CDlar) : (esquerda ? v.CEb : v.CDb);
    const double altura = (esquerda ? v.CEh : v.CDh) + (arranjo % 2 == 1 ? (esquerda ? v.CEe : v.CDe) : 0);
    ResultadoConsolo p;
    p.AsTirante = a.tirante, p.AsCostura = a.costura, p.AsVertical = a.vertical;
    p.Avisos = a.avisos;
    std::vector<std::int16_t> lacos = a.lacos;
    if (lacos.empty()) lacos.assign(static_cast<std::size_t>(ContarLacos(a.tirante, b.AreaTirante, 1)), 1);
    p.Tirante = MontarTirante(lacos, largura, r, b.Tirante, v.Materiais.Fyk);
    p.CamadasTirante = static_cast<std::int16_t>(lacos.size());
    const double y = p.Tirante.Camadas.back().Y, fim = altura - r - b.Costura / 20;
    const int n = ContarLacos(a.costura, b.AreaCostura, 1);
    for (int i = 1; i <= n; ++i) p.Costuras.push_back(y + i * (fim - y) / (n + 1));
    p.CosturasNaZona = static_cast<std::int16_t>(n);
    return p;
}

class FolhaConsolosTeste : public DesenhoTeste {
protected:
    EntradaFolhaConsolos Entrada(Areas esq, Areas dir) {
        EntradaFolhaConsolos e;
        Viga& v = e.viga;
        v.Materiais.Fck = 25, v.Materiais.Fyk = 500, v.Materiais.GamaC = 1.4, v.Materiais.GamaS = 1.15;
        v.Materiais.GamaE = 1.4, v.Materiais.Cobrimento = 2.5;
        v.Bitolas.Ferro1 = 10;
        e.ferragem = FerragemPadrao();
        e.bitolas = v.Bitolas;
        e.bitolas.Tirante = 8, e.bitolas.Costura = 6.3, e.bitolas.Vertical = 5, e.bitolas.Necessario = 10;
        LerAreasBitolas(e.ferragem, e.bitolas);
        e.NomeCliente = QStringLiteral("Cliente");
        e.NomePeca = QStringLiteral("V12");
        e.QuantidadePeca = 2;
        e.local = QLocale::c();
        e.texto = [](int chave) { return chave == 152 || chave == 154 ? QStringLiteral("T%1").arg(chave) : QString(); };
        e.dimensiona = [esq, dir](bool esquerda, const EntradaFolhaConsolos& x) {
            return ProjetoFixture(esquerda ? esq : dir, x, esquerda);
        };
        return e;
    }
    // Fixture A: two rectangular corbels on both faces of their columns.
    //   left  (arrangement 0): b 20, c 30, h 40, column 30 × 40; areas 425, 133.875, 90;
    //   right (arrangement 2): b 16, c 25, h 36, column 24 × 40; areas 250, 94.5, 30.
    EntradaFolhaConsolos FixtureA() {
        EntradaFolhaConsolos e = Entrada({425, 133.875, 90}, {250, 94.5, 30});
        Viga& v = e.viga;
        v.ConsoleEsq = 0, v.CEb = 20, v.CEc = 30, v.CEh = 40, v.CElar = 30, v.CEalt = 40;
        v.ConsoleDir = 2, v.CDb = 16, v.CDc = 25, v.CDh = 36, v.CDlar = 24, v.CDalt = 40;
        return e;
    }
    // Fixture B: the column alone on the left (arrangement 10, column 30 × 40) and a single
    // rectangular corbel on the right (arrangement 4: b 20, c 30, h 40, column 30 × 40) with
    // areas 320, 100, 60.
    EntradaFolhaConsolos FixtureB() {
        EntradaFolhaConsolos e = Entrada({0, 0, 0}, {320, 100, 60});
        Viga& v = e.viga;
        v.ConsoleEsq = 10, v.CEb = 20, v.CEc = 30, v.CEh = 40, v.CElar = 30, v.CEalt = 40;
        v.ConsoleDir = 4, v.CDb = 20, v.CDc = 30, v.CDh = 40, v.CDlar = 30, v.CDalt = 40;
        e.TemConsoleDir = false;
        return e;
    }
    // Fixture C: sloped corbels on both faces (arrangement 1 at both ends): b 20, c 30, h 25,
    // e 15, column 30 × 40; areas 200, 133.875, 90.
    EntradaFolhaConsolos FixtureC() {
        EntradaFolhaConsolos e = Entrada({200, 133.875, 90}, {200, 133.875, 90});
        Viga& v = e.viga;
        v.ConsoleEsq = v.ConsoleDir = 1;
        v.CEb = v.CDb = 20, v.CEc = v.CDc = 30, v.CEh = v.CDh = 25, v.CEe = v.CDe = 15;
        v.CElar = v.CDlar = 30, v.CEalt = v.CDalt = 40;
        return e;
    }

    FolhaConsolos Desenhar(const EntradaFolhaConsolos& e) { return DesenharFolhaConsolos(estado, dwg, 0, e); }
    // Whether the right corbel of `f` is the left one's mirror image: its bars (the vertical
    // stirrup's view apart, drawn beside the tip with its hooks at the upper left) at x ↦ l − x,
    // and its labels.
    void ConferirEspelho(const FolhaConsolos& f) {
        const double l = f.OrigemConsoloDir;
        auto chave = [l](const cad::Polilinha* p, bool espelhar) {
            std::vector<std::pair<long, long>> v;
            for (const cad::Ponto& q : p->vertices)
                v.push_back({std::lround(100 * (espelhar ? l - q.x : q.x)), std::lround(100 * q.y)});
            std::sort(v.begin(), v.end());
            return std::make_tuple(p->dadosUsuario, std::lround(100 * p->largura), v);
        };
        std::multiset<decltype(chave(nullptr, false))> esquerda, direita;
        for (const cad::Polilinha* p : Todas<cad::Polilinha>()) {
            if (!p->dadosUsuario || (p->dadosUsuario == consolos::CodigoVertical && p->vertices.size() == 7)) continue;
            double xm = 0;
            for (const cad::Ponto& q : p->vertices) xm += q.x / static_cast<double>(p->vertices.size());
            if (xm < l / 2) esquerda.insert(chave(p, true));
            else direita.insert(chave(p, false));
        }
        EXPECT_FALSE(esquerda.empty());
        EXPECT_EQ(esquerda, direita);
        auto rotulos = [](const ExtremoFolhaConsolos& x) {
            std::multiset<std::string> r;
            for (const RotuloConsolo& l : x.Rotulos) r.insert(l.Texto.toStdString());
            return r;
        };
        EXPECT_EQ(rotulos(f.Esquerdo), rotulos(f.Direito));
    }

    int Contar(const std::string& s) const {
        int n = 0;
        for (const cad::Texto* t : Todas<cad::Texto>()) n += t->texto == s;
        return n;
    }
    static std::string Rotulo(int n, const char* marca, const char* bitola, double cm) {
        return std::to_string(n) + "x" + marca + " " + bitola + "mm " +
               TextoCurto(cm, 1, QLocale::c()).toStdString() + "cm";
    }

    EstadoDesenho estado;
};

}  // namespace trelvanto::teste
