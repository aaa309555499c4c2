#pragma once
// The generated-beam tests' fixture (folhas_geradas_test.cpp, folhas_devolvidas_test.cpp): the
// seeded beam generator as a user would enter beams, the engine's analysis and design of one
// (a beam the engine or the beam editor refuses is not drawn), and every sheet kind of it read
// as a checking draughtsman reads it (see folhas_geradas_test.cpp for what is read).
#include "beam/validacao_viga.h"
#include "caso_viga.h"
#include "desenho_teste.h"
#include "drawings/cliques_folhas.h"
#include "drawings/diagramas_esforcos.h"
#include "drawings/folha_apoios.h"
#include "drawings/folha_consolos.h"
#include "drawings/folha_elevacao.h"
#include "drawings/folha_geometria.h"
#include "drawings/folha_viga.h"
#include "engine/campos_registro.h"
#include "engine/viga_dimensiona.h"
#include "engine/viga_esforcos.h"
#include "platform/cad/entidades.h"
#include "dobras_mandril.h"
#include "projeto_desenhado.h"
#include "sobreposicao.h"

#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <tuple>
#include <type_traits>
#include <iostream>
#include <sstream>

namespace trelvanto::teste {

namespace fs = std::filesystem;


// The beam-end figure of each arrangement, as the beam editor derives it.
inline constexpr int FiguraDoArranjo[11] = {0, 0, 1, 1, 2, 2, 1, 1, 0, 0, 1};

// A small seeded source of numbers: std::mt19937's sequence is fixed by the standard; the
// mapping to ranges is written here so that every library draws the same beams.
class Sorteio {
public:
    explicit Sorteio(std::uint32_t semente) : g_(semente) {}
    int Inteiro(int a, int b) { return a + static_cast<int>(g_() % static_cast<std::uint32_t>(b - a + 1)); }
    double Passo(double a, double b, double passo) {
        return a + passo * Inteiro(0, static_cast<int>(std::round((b - a) / passo)));
    }
    template <class T>
    T Um(std::initializer_list<T> v) { return *(v.begin() + Inteiro(0, static_cast<int>(v.size()) - 1)); }
    bool Chance(int porCento) { return Inteiro(1, 100) <= porCento; }

private:
    std::mt19937 g_;
};

struct Gerada {
    probe::json caso;
    bool espelhada = false;  // the right end repeats the left one
    bool gemeas = false;     // and carries the same reaction: both ends one design
    bool duplo = true;       // corbels on both faces of their columns
};

// One beam as a user could enter it: the editor's rules (end figure from the arrangement, each
// end as high as the section) are kept; the rest is drawn at random within usual ranges.
inline Gerada GerarViga(Sorteio& s) {
    Gerada g;
    probe::json& j = g.caso;
    const double b = s.Passo(12, 40, 1), h = s.Passo(30, 100, 5);
    j["Comprimento"] = s.Passo(150, 1200, 10);
    j["TipoSecao"] = 0;
    j["SecaoConfirmada"] = {{"b1", b}, {"h1", h}};
    // The self weight as the editor sets it from the section: 25 kN/m³ over b·h cm² (the draw
    // is kept, so that the beams drawn after it stay the same).
    s.Passo(0, 15, 0.5);
    j["CargaViga"] = b * h * 0.0025;
    j["EngasteEsq"] = s.Um({0, 0, 25, 50, 100});
    j["EngasteDir"] = s.Um({0, 0, 25, 50, 100});
    j["Fck"] = s.Um({20, 25, 30, 35, 40, 50});
    j["Fyk"] = s.Um({500, 500, 600});
    j["GamaE"] = 1.4, j["GamaC"] = 1.4, j["GamaS"] = 1.15;
    j["ModuloEs"] = 210000, j["ModuloEc"] = 25000;
    j["Cobrimento"] = s.Um({2.0, 2.5, 3.0});
    j["Ferro1"] = s.Um({10.0, 12.5, 16.0, 20.0});
    j["Ferro2"] = s.Um({10.0, 12.5, 16.0});
    j["Porta"] = s.Um({6.3, 8.0, 10.0});
    j["Estribo"] = s.Um({5.0, 6.3, 8.0});
    j["Tirante"] = s.Um({6.3, 8.0, 10.0, 12.5});
    j["Costura"] = s.Um({5.0, 6.3, 8.0});
    j["Suspensao"] = s.Um({5.0, 6.3, 8.0});
    j["Vertical"] = s.Um({5.0, 6.3, 8.0});
    j["Horizontal"] = s.Um({5.0, 6.3});
    j["Necessario"] = s.Um({5.0, 6.3, 8.0, 10.0});
    j["LigaConsole"] = s.Inteiro(0, 2);
    probe::json cargas = probe::json::array();
    const double L = j["Comprimento"];
    for (int tipo = 0; tipo <= 4; ++tipo) {
        if (!s.Chance(tipo <= 2 ? 50 : 30)) continue;
        const double valor = tipo <= 2 ? s.Passo(1, 30, 0.5) : s.Passo(5, 150, 5);
        const double d = tipo >= 3 ? s.Passo(10, L - 10, 5) : 0;
        cargas.push_back({{"Tipo", tipo}, {"Ativa", true}, {"Valor", valor}, {"Distancia", d}});
    }
    j["Cargas"] = cargas;
    // The ends: an arrangement, the corbel or seat under it, the column, the recess of the beam.
    auto extremo = [&](const char* lado, const char* viga) {
        const int arranjo = s.Inteiro(0, 10);
        const std::string c = lado, a = viga;
        j["Console" + std::string(c == "CE" ? "Esq" : "Dir")] = arranjo;
        j["Apoio" + std::string(c == "CE" ? "Esq" : "Dir")] = FiguraDoArranjo[arranjo];
        const double lar = s.Passo(std::max(20.0, b), 60, 5);
        j[c + "b"] = arranjo <= 5 ? b : lar;
        // As the editor takes them: a column-like end's column at least as deep as the beam end
        // it carries is wide, a sloped corbel's outer face at least half its height at the column
        // (e no more than h).
        const double cc = s.Passo(15, 45, 5), ch = s.Passo(20, 50, 5), ce = s.Passo(5, 25, 5);
        j[c + "c"] = arranjo >= 6 && arranjo <= 9 ? std::max(cc, b) : cc;
        j[c + "h"] = ch;
        j[c + "e"] = std::min(ce, ch);
        j[c + "lar"] = lar;
        j[c + "alt"] = s.Passo(25, 70, 5);
        j[a + "b"] = b;
        j[a + "c"] = s.Passo(10, 30, 5);
        // The recess takes 30 % to 60 % of the section height; the nib the rest.
        const double recesso = std::round(h * s.Passo(0.3, 0.6, 0.05));
        j[a + "h"] = FiguraDoArranjo[arranjo] == 1 ? 0.0 : recesso;
        j[a + "a"] = FiguraDoArranjo[arranjo] == 1 ? h : h - recesso;
    };
    extremo("CE", "AE");
    g.espelhada = s.Chance(40);
    if (g.espelhada) {
        j["ConsoleDir"] = j["ConsoleEsq"], j["ApoioDir"] = j["ApoioEsq"];
        for (const char* k : {"b", "c", "h", "e", "lar", "alt"}) j[std::string("CD") + k] = j[std::string("CE") + k];
        for (const char* k : {"b", "c", "h", "a"}) j[std::string("AD") + k] = j[std::string("AE") + k];
    } else {
        extremo("CD", "AD");
    }
    g.duplo = s.Chance(60);
    return g;
}

// A generated beam made symmetric: both ends of `arranjo` with the left end's measures, fixed
// alike by `engaste` %, under its self weight and one slab load only (so both supports carry
// the same moment).
inline Gerada Espelhada(Gerada g, int arranjo, double engaste) {
    probe::json& j = g.caso;
    j["ConsoleEsq"] = j["ConsoleDir"] = arranjo;
    j["ApoioEsq"] = j["ApoioDir"] = FiguraDoArranjo[arranjo];
    const double h = j["SecaoConfirmada"]["h1"];
    const double recesso = j["AEh"].get<double>() > 0 ? j["AEh"].get<double>() : std::round(0.4 * h);
    j["AEh"] = FiguraDoArranjo[arranjo] == 1 ? 0.0 : recesso;
    j["AEa"] = FiguraDoArranjo[arranjo] == 1 ? h : h - recesso;
    const double b = j["SecaoConfirmada"]["b1"];
    j["CEb"] = arranjo <= 5 ? b : j["CElar"].get<double>();
    if (arranjo >= 6 && arranjo <= 9) j["CEc"] = std::max(j["CEc"].get<double>(), b);  // as the editor takes it
    for (const char* k : {"b", "c", "h", "e", "lar", "alt"}) j[std::string("CD") + k] = j[std::string("CE") + k];
    for (const char* k : {"b", "c", "h", "a"}) j[std::string("AD") + k] = j[std::string("AE") + k];
    j["EngasteEsq"] = j["EngasteDir"] = engaste;
    j["Cargas"] = probe::json::array({{{"Tipo", 0}, {"Ativa", true}, {"Valor", 8.0}, {"Distancia", 0}}});
    g.espelhada = true;
    g.gemeas = true;
    return g;
}

// A beam the engine analysed and designed, ready for every sheet.
struct Projetada {
    std::string nome;
    Gerada gerada;
    Viga viga;
    TabelaFerragem ferragem;
    EsforcosViga esforcos;
    DimensionamentoViga projeto;
    fs::path pastaDados;
};

inline std::optional<Projetada> Projetar(const std::string& nome, const probe::json& j, const fs::path& dados) {
    Projetada p;
    p.nome = nome;
    p.gerada.caso = j;
    try {
        p.viga = probe::LerViga(j, p.ferragem);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    p.esforcos = CalculoEsforcos(p.viga);
    if (p.esforcos.Veredito != VereditoEsforcos::Calculado) return std::nullopt;
    p.pastaDados = dados / nome;
    fs::create_directories(p.pastaDados);
    p.projeto = DimensionaViga(p.viga, p.esforcos, p.ferragem, p.pastaDados);
    if (p.projeto.Veredito != VereditoViga::Dimensionada) return std::nullopt;
    probe::AjustarAlturasExtremos(j, p.viga, p.projeto.Preparacao.Propriedades.AlturaCalculo);
    return p;
}

// Whether the beam editor accepts the beam as it stands (a warning still lets it be saved): the
// editor's own checks, with the loads typed as the case holds them and the designed section.
inline bool EditorAceita(const Projetada& p) {
    EntradaValidacao e;
    e.viga = &p.viga;
    for (std::size_t i = 1; i < p.viga.Cargas.size(); ++i) {
        const Carga& c = p.viga.Cargas[i];
        if (c.Ativa && c.Tipo >= 0 && c.Tipo <= 4) e.Digitados[c.Tipo] = c.Valor;
    }
    e.ArranjoApoio[0] = p.viga.ConsoleEsq, e.ArranjoApoio[1] = p.viga.ConsoleDir;
    e.PropriedadesVazias = false;
    e.SecaoCalculada = true;
    e.TipoSecao = p.viga.TipoSecao;
    e.SecaoConfirmada = p.viga.SecaoConfirmada;
    const PropriedadesGeometricas& s = p.projeto.Preparacao.Propriedades;
    e.AreaSecao = s.AreaSecao, e.AlturaSecao = s.AlturaSecao, e.LarguraSecao = s.LarguraSecao;
    for (const LinhaFerragem& l : p.ferragem) e.Bitolas.push_back(l.Bitola);
    e.FolgaMm = RegistroVigaInicial().Folga;
    e.ApoioMm = RegistroVigaInicial().Apoio;
    // The editor saves with the bar table the design reads; a ratio between 4 % and 6 % is a
    // question the user answers Sim to, so such a beam is stored too.
    e.Ferragem = p.ferragem;
    e.TaxaElevadaAceita = true;
    const std::optional<FalhaViga> f = ValidarViga(e);
    return !f || f->Aviso;
}

// Numbers written with the other separator: with a point locale a comma between digits that is
// no thousands group ("0,3", "12,50"); with a comma locale the same for a point. A clause of a
// standard is no number: "NBR 6118 18.3.2.2" (points between three or more groups) and
// "tabela 9.1" keep their points in either locale.
inline std::vector<std::string> SeparadoresAlheios(const std::string& texto, char decimal) {
    const char alheio = decimal == '.' ? ',' : '.';
    auto digito = [&](std::size_t k) { return k < texto.size() && std::isdigit(static_cast<unsigned char>(texto[k])); };
    std::vector<std::string> r;
    for (std::size_t i = 1; i + 1 < texto.size(); ++i) {
        if (texto[i] != alheio || !digito(i - 1) || !digito(i + 1)) continue;
        // A thousands group: 1 to 3 digits not starting with 0 before, exactly three after.
        std::size_t ini = i;
        while (ini > 0 && digito(ini - 1)) --ini;
        std::size_t fim = i + 1;
        while (digito(fim)) ++fim;
        const bool grupo = fim - i - 1 == 3 && texto[ini] != '0' && i - ini <= 3;
        // A clause: more groups joined by points, or a table's number.
        std::size_t a = ini, b = fim;
        while (a >= 2 && texto[a - 1] == '.' && digito(a - 2))
            for (--a; a > 0 && digito(a - 1);) --a;
        while (b + 1 < texto.size() && texto[b] == '.' && digito(b + 1))
            for (++b; digito(b);) ++b;
        const bool clausula = alheio == '.' && (std::count(texto.begin() + a, texto.begin() + b, '.') >= 2 ||
                                                std::regex_search(texto.substr(0, ini), std::regex(R"((tabela|table) $)", std::regex::icase)));
        if (!grupo && !clausula) r.push_back(texto);
    }
    return r;
}

class FolhasGeradas : public DesenhoTeste {
protected:
    void SetUp() override {
        DesenhoTeste::SetUp();
        ASSERT_TRUE(dados.isValid());
        fs::create_directories(Artefatos());
    }
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        DesenhoTeste::TearDown();
    }
    static fs::path Artefatos() { return fs::path(ARTEFATOS) / "geradas"; }

    // Every sheet kind of one beam; `falhas` gets one line per fault, labelled by beam and sheet.
    void ConferirFolhas(const Projetada& p, std::ostringstream& falhas, bool retratarTodas, bool clicar = false) {
        const char decimal = QLocale().decimalPoint().at(0).toLatin1();
        auto ler = [&](const std::string& folha, const std::function<void(LeituraFolha&)>& vistas = {}) {
            bool retratar = retratarTodas;
            ++desenhadas[folha];
            LeituraFolha leitura = LerFolha(Doc());
            if (vistas) vistas(leitura);
            // Any overlap: the ink of two texts apart, however little.
            std::vector<std::string> achadas = Colisoes(leitura, 0);
            for (const std::string& m : NumerosColados(leitura, 0.75)) achadas.push_back(m);
            for (const std::string& m : achadas) {
                colidem[folha].insert(p.nome);
                colisoes << p.nome << " " << folha << ": " << m << "\n";
            }
            // Lines too: no bar's view on another bar, view or outline.
            bool falha = false;
            for (const std::string& m : CruzamentosVistas(leitura, 0.02)) {
                cruzam[folha].insert(p.nome);
                cruzamentos << p.nome << " " << folha << ": " << m << "\n";
                falha = falha || folha == "supports" || folha == "corbels";  // the kinds held to it
            }
            // Every bend of every bar on its mandrel (NBR 6118 9.4.2.3), never drawn tighter.
            const std::map<std::string, FolhaDobras> comBarras = {
                {"beam", FolhaDobras::Viga}, {"supports", FolhaDobras::Apoios}, {"corbels", FolhaDobras::Consolos}};
            if (const auto k = comBarras.find(folha); k != comBarras.end())
                for (const std::string& m : DobrasApertadas(Doc(), k->second, p.viga.Materiais.Fyk)) {
                    falhas << p.nome << " " << folha << ": " << m << "\n";
                    falha = true;
                }
            // A sheet with a fault is kept as a picture too, to be looked at.
            retratar = retratar || falha || colidem[folha].count(p.nome);
            for (const CaixaGirada& t : leitura.textos)
                for (const std::string& s : SeparadoresAlheios(t.texto, decimal))
                    falhas << p.nome << " " << folha << ": \"" << s << "\" mixes the decimal separator\n";
            if (retratar) {
                CadRegen(dwg);
                const double lado = std::max(CadGetExtentXmax(dwg) - CadGetExtentXmin(dwg),
                                             CadGetExtentYmax(dwg) - CadGetExtentYmin(dwg));
                Retratar((Artefatos() / (p.nome + "-" + folha + ".png")).string(), 5, std::min(8.0, 3000 / (lado + 10)));
            }
        };
        {
            CadPurge(dwg, 0);
            EsforcosViga esf = p.esforcos;
            const FolhaEsforcos f = DesenharFolhaEsforcos(estado, dwg, 0, p.viga, esf, QStringLiteral("V1"),
                                                          QStringLiteral("Cliente"), TelaFolha{1200, 800, 18000});
            if (f.Desenhada) {
                ler("forces");
                // Each support's moment at its own support, whatever the other one carries, and
                // read at the tip of its ordinate: the text nearest that tip is a value label
                // (turned), not the support's reaction (level).
                for (const EsforcoSecao* x : {&esf.Esforcos.front(), &esf.Esforcos.back()}) {
                    if (f.DiagramaMomento && std::fabs(x->Momento) >= 0.5 && !x->RotuloMomento)
                        falhas << p.nome << " forces: the moment " << x->Momento << " at " << x->Posicao
                               << " m goes unlabelled\n";
                    const auto* ordenada = dynamic_cast<const cad::Linha*>(Entidade(x->EntidadeMomento));
                    if (!x->RotuloMomento || !ordenada) continue;
                    const cad::Texto* perto = nullptr;
                    double d = 1e300;
                    for (const cad::Texto* t : Todas<cad::Texto>())
                        if (const double dt = t->distancia(ordenada->b, Doc()); dt < d) d = dt, perto = t;
                    if (perto && perto->angulo == 0)
                        falhas << p.nome << " forces: \"" << perto->texto << "\" stands at the tip of the support moment "
                               << x->Momento << "\n";
                }
                // No dimension from a support to a load standing on it.
                for (const cad::Cota* c : Todas<cad::Cota>())
                    if (c->texto == "0")
                        for (const cad::Ponto& q : c->pontos)
                            if (std::fabs(q.x - f.x0) < 1e-6 || std::fabs(q.x - (f.x0 + f.kx * p.viga.Comprimento)) < 1e-6) {
                                falhas << p.nome << " forces: a \"0\" dimension at a support\n";
                                break;
                            }
            }
        }
        {
            CadPurge(dwg, 0);
            const EntradaFolhaViga e = EntradaFolhaDoProjeto(p.viga, p.esforcos, p.projeto, p.ferragem, p.pastaDados);
            if (DesenharFolhaViga(estado, dwg, 0, e).Recusa == RecusaFolha::Nenhuma) ler("beam");
        }
        {
            CadPurge(dwg, 0);
            const EntradaFolhaApoios e =
                EntradaFolhaApoiosDoProjeto(p.viga, p.esforcos, p.projeto.Preparacao, p.ferragem);
            const FolhaApoios f = DesenharFolhaApoios(estado, dwg, 0, e);
            if (f.Recusa == RecusaApoios::Nenhuma) {
                ler("supports");
                ConferirComprimentosApoios(p, f, falhas);
                // The main bar's hook and the top bar (the bars without a role code) read as two
                // bars: one least gap of NBR 6118 18.3.2.2, 2 cm at least, between them.
                for (const std::string& m :
                     BarrasColadas(LerFolha(Doc()), 2 - 1e-6, 1.0, [](const Risco& r) { return r.oque == "polyline"; }))
                    falhas << p.nome << " supports: " << m << "\n";
                ConferirApoiosProjetados(Doc(), f, e.viga, e.bitolas, p.nome + " supports", falhas);
                if (clicar) ClicarTirante(p, e, falhas);
            }
        }
        {
            CadPurge(dwg, 0);
            EntradaFolhaConsolos e =
                EntradaConsolosDoProjeto(p.viga, p.esforcos, p.projeto.Preparacao.Bitolas, p.ferragem);
            e.TemConsoleEsq = e.TemConsoleDir = p.gerada.duplo;
            const FolhaConsolos f = DesenharFolhaConsolos(estado, dwg, 0, e);
            if (f.Recusa == RecusaFolhaConsolos::Nenhuma) {
                ler("corbels", [&](LeituraFolha& l) { VistasDosConsolos(f, e.viga, l); });
                ConferirMarcasConsolos(p, f, falhas);
                // Bar tags read one by one: no two tags' ink nearer than a quarter of the text's
                // height (0.2), never stacked touching ("N3" on "N1").
                {
                    const std::regex marca(R"(^(N\d+|Constr\.)$)");
                    std::vector<CaixaGirada> tags;
                    for (const CaixaGirada& t : LerFolha(Doc()).textos)
                        if (std::regex_match(t.texto, marca)) tags.push_back(t);
                    for (std::size_t i = 0; i < tags.size(); ++i)
                        for (std::size_t j = i + 1; j < tags.size(); ++j) {
                            const CaixaGirada& a = tags[i];
                            const CaixaGirada& b = tags[j];
                            if (Sobrepoem(Recolhida(a, -0.1 + 1e-6), Recolhida(b, -0.1 + 1e-6)))
                                falhas << p.nome << " corbels: tags \"" << a.texto << "\" at (" << a.c.x << ", " << a.c.y
                                       << ") and \"" << b.texto << "\" at (" << b.c.x << ", " << b.c.y << ") touch\n";
                        }
                }
                ConferirConsolosProjetados(Doc(), f, e.viga, e.bitolas, p.nome + " corbels", falhas);
                if (clicar) ClicarTirante(p, e, falhas);
            }
        }
        {
            CadPurge(dwg, 0);
            EntradaFolhaGeometria e;
            e.viga = p.viga;
            e.TemConsoleEsq = e.TemConsoleDir = p.gerada.duplo;
            if (DesenharFolhaGeometria(estado, dwg, 0, e).Recusa == RecusaGeometria::Nenhuma) ler("geometry");
        }
        {
            CadPurge(dwg, 0);
            const RegistroViga padrao = RegistroVigaInicial();
            EntradaFolhaElevacao e;
            e.viga = p.viga;
            e.AlturaSecao = p.projeto.Preparacao.Propriedades.AlturaSecao;
            e.FolgaCm = padrao.Folga / 10, e.ApoioCm = padrao.Apoio / 10;
            if (DesenharFolhaElevacao(estado, dwg, 0, e).Recusa == RecusaElevacao::Nenhuma) ler("elevation");
        }
    }

    // The corbels sheet's views are the bar shapes drawn apart, below the elevations: a bent bar
    // of an elevation (a single corbel's tie bent down into its column, a sloped corbel's
    // construction bar) crosses the other bars there as built, and the dashed leader of a
    // section marker runs down the column's middle, where the loops' plans are cut open, on
    // purpose. Neither is a view through another.
    void VistasDosConsolos(const FolhaConsolos& f, const Viga& v, LeituraFolha& l) const {
        struct Caixa {
            double x0, x1, y0, y1;
        };
        std::vector<Caixa> elevacoes;
        const double t = 1e-6;
        elevacoes.push_back({-f.Esquerdo.p - t, v.CEc + t, f.Esquerdo.BaseElevacao - t, 10 + t});
        const double o = f.OrigemConsoloDir;
        elevacoes.push_back({o - v.CDc - t, o + f.Direito.p + t, f.Direito.BaseElevacao - t, 10 + t});
        std::map<cad::Handle, bool> naElevacao;
        for (const Risco& r : l.riscos) {
            if (!r.vista) continue;
            auto dentro = [&](cad::Ponto q) {
                return std::any_of(elevacoes.begin(), elevacoes.end(), [&](const Caixa& c) {
                    return q.x >= c.x0 && q.x <= c.x1 && q.y >= c.y0 && q.y <= c.y1;
                });
            };
            const bool d = dentro(r.a) && dentro(r.b);
            auto [it, novo] = naElevacao.emplace(r.dono, d);
            if (!novo) it->second = it->second && d;
        }
        for (Risco& r : l.riscos)
            if (r.vista && naElevacao[r.dono]) r.vista = false;
        std::erase_if(l.riscos, [&](const Risco& r) {
            const cad::Entidade* e = Entidade(r.dono);
            return e && e->camada == "Camada Tracejada";
        });
        // A dimension of a view's own piece (the sloped corbel's construction bar shown apart)
        // starts on that view: it is the view's own, and must keep clear of every other.
        std::map<cad::Handle, cad::Handle> medida;
        for (const cad::Cota* c : Todas<cad::Cota>())
            for (const cad::Polilinha* p : Todas<cad::Polilinha>()) {
                if (!p->dadosUsuario) continue;
                auto vertice = [&](cad::Ponto q) {
                    return std::any_of(p->vertices.begin(), p->vertices.end(),
                                       [&](cad::Ponto v) { return cad::Distancia(v, q) < 1e-6; });
                };
                if (vertice(c->pontos[0]) && vertice(c->pontos[1])) medida[c->handle] = p->handle;
            }
        for (Risco& r : l.riscos)
            if (const auto m = medida.find(r.dono); m != medida.end()) r.dono = m->second;
    }

    // The supports sheet: every label's length is the developed length of a drawn shape of its
    // bar (one decimal), and mirrored ends give one label per bar.
    void ConferirComprimentosApoios(const Projetada& p, const FolhaApoios& f, std::ostringstream& falhas) {
        std::map<std::int32_t, std::set<long>> formas;  // role code -> lengths in mm
        for (const auto* pl : Todas<cad::Polilinha>())
            if (pl->dadosUsuario && pl->trajeto().poligono(0.01).size() > 2)
                formas[pl->dadosUsuario].insert(std::lround(10 * CadPlineGetLength(pl->handle)));
        std::map<std::int32_t, int> rotulos;
        for (const RotuloApoio& r : f.Rotulos) {
            ++rotulos[r.Codigo];
            const long mm = std::lround(10 * r.Comprimento);
            const auto& l = formas[r.Codigo];
            if (!l.count(mm)) falhas << p.nome << " supports: \"" << r.Texto.toStdString() << "\" names no drawn shape\n";
        }
        // Mirrored ends: one label per bar shape. The tie's loops take one per shape, bent alike at
        // both ends or not (each end's layout is its own reaction's).
        if (p.gerada.espelhada)
            for (const auto& [codigo, n] : rotulos) {
                std::size_t formas = 1;
                if (codigo == codigo_barra_apoio::Tirante) {
                    std::vector<FormaTiranteApoio> distintas;
                    for (const ExtremoApoios* x : {&f.Esquerdo, &f.Direito})
                        for (const FormaTiranteApoio& t : x->FormasTirante)
                            if (std::none_of(distintas.begin(), distintas.end(), [&](const FormaTiranteApoio& d) {
                                    return d.Comprimento == t.Comprimento && std::fabs(d.Vao - t.Vao) < 1e-6 &&
                                           std::fabs(d.Recuo - t.Recuo) < 1e-6;
                                }))
                                distintas.push_back(t);
                    formas = distintas.size();
                }
                if (static_cast<std::size_t>(n) != formas)
                    falhas << p.nome << " supports: mirrored ends give bar " << codigo << " " << n << " labels\n";
            }
    }

    // A press on a drawn tie bar as the drawing window hands it over: the dialog answers the
    // next larger diameter of the bar table, the role takes it, the sheet is designed and drawn
    // again, and what it draws is again what was designed (or the design refuses it, and the
    // sheet goes back to the diameter before).
    template <class Entrada>
    void ClicarTirante(const Projetada& p, Entrada e, std::ostringstream& falhas) {
        const bool apoios = std::is_same_v<Entrada, EntradaFolhaApoios>;
        const std::string folha = p.nome + (apoios ? " supports" : " corbels") + " after a press on a tie";
        // A point of a drawn tie bar that the cursor picks (a mark or a crossing bar may stand
        // over a part of it).
        bool achado = false, tirantes = false;
        CadSelClear(dwg);
        CadUpdate(dwg);
        for (const cad::Polilinha* t : Barras(5)) {
            if (t->vertices.size() < 2 || std::fabs(t->vertices[0].y - t->vertices[1].y) > 1e-9) continue;
            tirantes = true;
            for (const double u : {0.3, 0.45, 0.6, 0.75, 0.9}) {
                const double x = t->vertices[0].x + u * (t->vertices[1].x - t->vertices[0].x);
                CadSetCursor(dwg, x, t->vertices[0].y);
                if (CadGetEntityByCursor(dwg) == t->handle) {
                    achado = true;
                    break;
                }
            }
            if (achado) break;
        }
        if (!achado) {
            // A sheet without a tie (full-height ends, columns alone) has nothing to press.
            if (tirantes) falhas << folha << ": no point of a tie bar picks it\n";
            return;
        }
        estado.CadDesenho = dwg;
        estado.JanelaDesenho = 0;
        Bitolas b = e.bitolas;
        bool conferida = false;
        ServicosTrocaBitola s;
        s.Tabela = [&] {
            std::vector<double> t;
            for (const LinhaFerragem& l : p.ferragem) t.push_back(l.Bitola);
            return t;
        };
        s.Dialogo = [&](const PedidoBitola& q) {
            RespostaBitola r;
            for (const double d : q.Bitolas)
                if (d > q.Atual + 1e-9 && (!r.Ok || d < r.Bitola)) r.Ok = true, r.Bitola = d;
            if (q.Codigo != 5) r.Ok = false;
            return r;
        };
        s.Bitola = [&](double Bitolas::*c) { return b.*c; };
        s.DefinirBitola = [&](double Bitolas::*c, double d) { b.*c = d; };
        s.Redesenhar = [&](int, bool) {
            e.bitolas = b;
            LerAreasBitolas(p.ferragem, e.bitolas);
            CadPurge(dwg, 0);
            if constexpr (apoios) {
                const FolhaApoios f = DesenharFolhaApoios(estado, dwg, 0, e);
                if (f.Recusa != RecusaApoios::Nenhuma) return false;
                if (!conferida) ConferirApoiosProjetados(Doc(), f, e.viga, e.bitolas, folha, falhas);
            } else {
                const FolhaConsolos f = DesenharFolhaConsolos(estado, dwg, 0, e);
                if (f.Recusa != RecusaFolhaConsolos::Nenhuma) return false;
                if (!conferida) ConferirConsolosProjetados(Doc(), f, e.viga, e.bitolas, folha, falhas);
            }
            conferida = true;
            return true;
        };
        const ResultadoTroca r = TrocarBitolaPressionada(estado, s);
        if (r == ResultadoTroca::Nada) falhas << folha << ": the press found no tie bar\n";
        ++cliques[r == ResultadoTroca::Trocada];
    }

    // The corbels sheet: a mark names one shape (diameter, length, name and the sides of its
    // drawn shape), one shape has one mark on the sheet, and every label's mark is a number.
    void ConferirMarcasConsolos(const Projetada& p, const FolhaConsolos& f, std::ostringstream& falhas) {
        // A tie and a stitching bar bent alike of one diameter stay two marks: each role is a
        // bar of its own (a press on it changes that role's diameter).
        using Forma = std::tuple<double, long, std::string, std::vector<long>, std::int32_t>;
        std::map<std::string, std::set<Forma>> formasDaMarca;
        std::map<Forma, std::set<std::string>> marcasDaForma;  // the same bar at both corbels
        std::map<Forma, std::string> daEsquerda;
        for (const ExtremoFolhaConsolos* x : {&f.Esquerdo, &f.Direito})
            for (const RotuloConsolo& r : x->Rotulos) {
                const Forma k{r.Bitola, std::lround(10 * r.Comprimento), r.Descricao.toLower().toStdString(), r.Forma,
                              r.Codigo};
                formasDaMarca[r.Marca.toStdString()].insert(k);
                if (x == &f.Esquerdo) daEsquerda.emplace(k, r.Marca.toStdString());
                else if (daEsquerda.count(k)) marcasDaForma[k] = {daEsquerda[k], r.Marca.toStdString()};
            }
        for (const auto& [marca, k] : formasDaMarca)
            if (k.size() != 1) falhas << p.nome << " corbels: " << marca << " names " << k.size() << " bars\n";
        for (const auto& [k, m] : marcasDaForma)
            if (m.size() != 1) {
                falhas << p.nome << " corbels: one bar (" << std::get<0>(k) << " mm, " << std::get<1>(k) / 10.0 << " cm"
                       << std::get<2>(k) << ", sides";
                for (const long l : std::get<3>(k)) falhas << " " << l;
                falhas << ") has the marks";
                for (const std::string& x : m) falhas << " " << x;
                falhas << "\n";
            }
        const std::regex rotulo(R"(^(\d+)x(\S+)( [^\d]\S*)? (\S+)mm (\S+)cm$)");
        std::map<std::string, std::set<std::string>> formas;
        for (const std::string& t : Textos()) {
            std::smatch m;
            if (!std::regex_match(t, m, rotulo)) continue;
            formas[m[2]].insert(m[4].str() + "mm " + m[5].str() + "cm");
            if (!std::regex_match(m[2].str(), std::regex(R"(N\d+)")))
                falhas << p.nome << " corbels: \"" << t << "\" has no numbered mark\n";
        }
        for (const auto& [marca, f] : formas)
            if (f.size() != 1) falhas << p.nome << " corbels: " << marca << " names " << f.size() << " shapes\n";
        // Twin corbels (mirrored ends under one reaction, one design): each bar of the right
        // corbel is its left counterpart's mirror, drawn in the same order, and reads the same:
        // one mark, one label, the same lengths on its shape.
        if (p.gerada.gemeas && f.Esquerdo.Projetado && f.Direito.Projetado) {
            const auto& e = f.Esquerdo.Rotulos;
            const auto& d = f.Direito.Rotulos;
            if (e.size() != d.size())
                falhas << p.nome << " corbels: twin corbels with " << e.size() << " and " << d.size() << " labels\n";
            for (std::size_t i = 0; i < std::min(e.size(), d.size()); ++i)
                if (e[i].Texto != d[i].Texto)
                    falhas << p.nome << " corbels: twin bars labelled \"" << e[i].Texto.toStdString() << "\" and \""
                           << d[i].Texto.toStdString() << "\"\n";
            std::vector<std::string> me, md;
            for (const MarcaConsolo& m : f.Esquerdo.Marcas) me.push_back(m.Marca.toStdString());
            for (const MarcaConsolo& m : f.Direito.Marcas) md.push_back(m.Marca.toStdString());
            if (me != md)
                falhas << p.nome << " corbels: twin corbels marked " << ::testing::PrintToString(me) << " and "
                       << ::testing::PrintToString(md) << "\n";
            // The lengths written on the shapes: the same texts left and right of the middle (the
            // steel table above the name box apart).
            std::multiset<std::string> le, ld;
            const double meio = (p.viga.CEc + f.OrigemConsoloDir - p.viga.CDc) / 2;
            const std::regex numero(R"(^\d+([.,]\d)?$)");
            for (const cad::Texto* t : Todas<cad::Texto>())
                if (std::regex_match(t->texto, numero) && t->cor != 1 && t->insercao.y < 10)  // under the table
                    (t->insercao.x < meio ? le : ld).insert(t->texto);
            if (le != ld) {
                falhas << p.nome << " corbels: twin corbels' shapes carry other lengths:";
                for (const std::string& x : std::set<std::string>(le.begin(), le.end()))
                    if (le.count(x) != ld.count(x)) falhas << " " << x << " " << le.count(x) << " to " << ld.count(x);
                falhas << "\n";
            }
        }
    }

    EstadoDesenho estado;
    QTemporaryDir dados;
    std::map<bool, int> cliques;  // presses on a tie: redrawn with the new diameter, or refused
    // The beams whose sheet of each kind holds a text on a text or a bar, and every collision.
    std::map<std::string, std::set<std::string>> colidem;
    std::map<std::string, int> desenhadas;  // sheets drawn (not refused) of each kind
    std::ostringstream colisoes;
    // The beams whose sheet of each kind has a bar's view on another bar, view or outline.
    std::map<std::string, std::set<std::string>> cruzam;
    std::ostringstream cruzamentos;
};

}  // namespace trelvanto::teste
