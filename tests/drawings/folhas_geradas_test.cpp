// Every sheet kind drawn for beams nobody drew them for: a seeded set of generated beams
// (spans, sections, ends of every arrangement, recesses, fixities, loads, bar diameters,
// corbels on one face or both), each analysed and designed by the engine as the workflow does,
// then read as a checking draughtsman reads them:
//   - no text on another text (as its ink stands on paper, descenders and accents too), on a
//     table or name box not its own, or on a bar or line other than its own; no two numbers
//     that read as one (sobreposicao.h);
//   - one decimal separator on a sheet, the texts of the language file included (half the
//     beams are drawn with a comma locale, half with a point locale);
//   - one bar shape, one length: on the supports sheet every label's length is the developed
//     length of a drawn shape of its bar, and two ends that mirror each other give one label
//     per bar; on the corbels sheet a mark names one shape, and every shape has a number, and
//     twin corbels (mirrored ends under one reaction) read alike, mark for mark;
//   - the views of separate bars stand apart on the supports and corbels sheets;
//   - every bend of every bar on the beam, supports and corbels sheets at least its mandrel
//     (NBR 6118 9.4.2.3, dobras_mandril.h), none drawn tighter.
// The beams are the ones the editor stores: a generated beam the editor's own checks refuse
// (ValidarViga: no load, a seat narrower than the beam end it carries, …) is not drawn.
// The rules the sheets follow are general: the seed is not tuned to them. The two beams of the
// cases the draughtsman sent back (mirrored notched ends; a 150 cm beam with its tables) are
// checked on their own.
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
namespace {

namespace fs = std::filesystem;

// The beam-end figure of each arrangement, as the beam editor derives it.
constexpr int FiguraDoArranjo[11] = {0, 0, 1, 1, 2, 2, 1, 1, 0, 0, 1};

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
Gerada GerarViga(Sorteio& s) {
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
Gerada Espelhada(Gerada g, int arranjo, double engaste) {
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

std::optional<Projetada> Projetar(const std::string& nome, const probe::json& j, const fs::path& dados) {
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
bool EditorAceita(const Projetada& p) {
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
std::vector<std::string> SeparadoresAlheios(const std::string& texto, char decimal) {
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
                falha = true;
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
                    const LeituraFolha l = LerFolha(Doc());
                    const std::regex marca(R"(^(N\d+|Constr\.)$)");
                    for (std::size_t i = 0; i < l.textos.size(); ++i)
                        for (std::size_t j = i + 1; j < l.textos.size(); ++j) {
                            const CaixaGirada& a = l.textos[i];
                            const CaixaGirada& b = l.textos[j];
                            if (!std::regex_match(a.texto, marca) || !std::regex_match(b.texto, marca)) continue;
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

// At least 100 generated beams the engine designs, every sheet kind of each.
TEST_F(FolhasGeradas, SeededBeamsReadClean) {
    const auto inicio = std::chrono::steady_clock::now();
    Sorteio s(20261217);
    std::ostringstream falhas;
    int projetadas = 0, espelhadas = 0, tentativas = 0, recusadasEditor = 0;
    while (projetadas < 110 && tentativas < 400) {
        ++tentativas;
        const Gerada g = GerarViga(s);
        // Half the beams in a comma locale, half in a point locale.
        QLocale::setDefault(projetadas % 2 ? QLocale(QLocale::Portuguese, QLocale::Brazil) : QLocale::c());
        const std::string nome = "g" + std::to_string(tentativas);
        std::optional<Projetada> p = Projetar(nome, g.caso, fs::path(dados.path().toStdString()));
        if (p && !EditorAceita(*p)) ++recusadasEditor, p.reset();
        if (!p) continue;
        p->gerada = g;
        ++projetadas;
        espelhadas += g.espelhada;
        ConferirFolhas(*p, falhas, projetadas <= 12, projetadas % 5 == 0);
    }
    // Every arrangement at both ends, mirrored and fixed alike (both supports carry one moment;
    // a corbel's bars the same at both ends), on beams drawn from the same source.
    int simetricas = 0;
    for (int arranjo = 0; arranjo <= 10; ++arranjo)
        for (const double engaste : {50.0, 100.0}) {
            const Gerada g = Espelhada(GerarViga(s), arranjo, engaste);
            QLocale::setDefault(simetricas % 2 ? QLocale(QLocale::Portuguese, QLocale::Brazil) : QLocale::c());
            const std::string nome = "s" + std::to_string(arranjo) + "-" + std::to_string(int(engaste));
            std::optional<Projetada> p = Projetar(nome, g.caso, fs::path(dados.path().toStdString()));
            if (!p || !EditorAceita(*p)) continue;
            p->gerada = g;
            ++simetricas;
            ConferirFolhas(*p, falhas, arranjo == 3 || arranjo == 0);
        }
    // Mirrored twins with single corbels: every arrangement with a corbel or seat (0 to 9) at
    // both ends, one corbel on each column, fixed alike: the right corbel is the left one's
    // mirror, and each of its bars the left one's bar.
    int gemeas = 0;
    for (int arranjo = 0; arranjo <= 9; ++arranjo) {
        Gerada g = Espelhada(GerarViga(s), arranjo, 50);
        g.duplo = false;
        QLocale::setDefault(gemeas % 2 ? QLocale(QLocale::Portuguese, QLocale::Brazil) : QLocale::c());
        const std::string nome = "u" + std::to_string(arranjo);
        std::optional<Projetada> p = Projetar(nome, g.caso, fs::path(dados.path().toStdString()));
        if (!p || !EditorAceita(*p)) continue;
        p->gerada = g;
        ++gemeas;
        ConferirFolhas(*p, falhas, arranjo <= 1);
    }
    QLocale::setDefault(QLocale::c());
    EXPECT_GE(simetricas, 16);
    EXPECT_GE(gemeas, 8);
    std::cout << recusadasEditor << " generated beams the editor refuses, not drawn\n";
    EXPECT_GE(projetadas, 100) << "the engine refused too many generated beams (" << tentativas << " tried)";
    EXPECT_GE(espelhadas, 20);
    // Presses on a tie bar redrew sheets with the next diameter (some designs refuse it).
    EXPECT_GE(cliques[true], 10);
    // One decimal separator, one length per drawn shape, a number for every shape: on every
    // sheet of every beam.
    EXPECT_EQ(falhas.str(), "");
    // Texts clear of texts and bars on every sheet kind; the collisions are listed on failure.
    const std::map<std::string, std::size_t> teto = {{"forces", 0},    {"supports", 0}, {"geometry", 0},
                                                      {"elevation", 0}, {"corbels", 0},  {"beam", 0}};
    for (const auto& [folha, maximo] : teto) {
        const std::size_t n = colidem[folha].size();
        EXPECT_LE(n, maximo) << folha << ": " << n << " of " << projetadas << " beams\n" << colisoes.str();
        RecordProperty(folha + "_beams_with_collisions", static_cast<int>(n));
        // Most beams draw every sheet: a rule that refused them would read clean.
        EXPECT_GE(desenhadas[folha], projetadas / 2) << folha << " drawn for " << desenhadas[folha] << " beams";
        std::cout << folha << ": " << desenhadas[folha] << " drawn, " << n << " with a collision, "
                  << cruzam[folha].size() << " with a bar's view on a line\n";
    }
    // The supports sheet's views stand apart from each other and from the elevations.
    EXPECT_EQ(cruzam["supports"].size(), 0u) << cruzamentos.str();
    EXPECT_EQ(cruzam["corbels"].size(), 0u) << cruzamentos.str();
    const double s_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    RecordProperty("seconds", std::to_string(s_));
}


// The beam of case 1: notched ends alike at both ends (arrangement 0 at each), b 25, h 70. The
// supports sheet drew one view per mark and stacked both ends' labels under it, the left end's
// lengths from the section's width 25, the right end's from its end width: one label per mark
// with both ends' bars is what the test keeps. Its nibs were the defaults' 15 cm (scaled to 35
// high) with φ10 ties, which NBR 9062 7.3.3 refuses: R 136 kN, Vd 209.44 kN, thirteen φ5
// hangers from 32.75 cm (past the φ20 main bar's bend, radius 8), centroid 47.75, a = 427.5 mm;
// one φ10 loop across 15 − 5 − 1 = 9 cm, h/5 = 7 holds layers at 3.0 and 6.0: 314 mm² against
// 209440·427.5/(0.815·305·434.78) + 41888/434.78 = 828.4 + 96.3 = 924.8 (long). Stored as the
// editor would keep it once the refusal is followed: nibs as wide as the beam (25) and φ12.5
// ties: two loops side by side a layer (18.75 cm between the outer legs, 2·7.5 + 3.25 = 18.25),
// layers at 3.125 and 6.375, d = 350 − 47.5 = 302.5: 835.3 + 96.3 = 931.6 mm², four loops
// (982). The stitching (long: 0.002·250·302.5 = 151.25 mm², 3 loops of φ6.3) reaches from the
// last hanger: X0 = 32.75 − 0.25 + 12·2.5 = 62.5, less d1 3.5: LC = 59 + 1.5·24 = 95 (1.5·ℓb in
// poor bond past the recess face, 20 + 51, is less); its plan 19.37 wide, legs 92.5: 2·92.5 +
// 19.37 − 2·1.89(2 − π/2) = 202.75 → 202.7, 3 + 3 bars. The nib's stirrup N4, 20.5 × 30.5 (k =
// 2.25) with its two hooks, ρ 1.0: 112.05 − 3·0.4292 − 2·0.5394 = 109.68 → 109.7; a long nib's
// stirrups take the whole VSd as a cantilever's: Vc = 0.6·1.2825·250·302.5 = 58 193 N,
// (209 440 − 58 193)/(0.9·302.5·434.78) = 1.2778 mm²/mm, 546.2 mm² over a: 14 a side.
TEST_F(FolhasGeradas, MirroredEndsOfCase1GiveOneLengthPerBar) {
    const probe::json j = probe::json::parse(R"({"Comprimento":800,"CargaViga":4,"Cargas":[{"Tipo":2,
        "Ativa":true,"Valor":30,"Distancia":0}],"TipoSecao":0,"SecaoConfirmada":{"b1":25,"h1":70},"Fck":25,
        "Fyk":500,"GamaE":1.4,"GamaC":1.4,"GamaS":1.15,"ModuloEs":210000,"ModuloEc":25000,"Cobrimento":2.5,
        "Ferro1":20,"Ferro2":20,"ConsoleEsq":0,"ConsoleDir":0,"CEb":25,"CEc":35,"CEh":45,"CElar":40,"CEalt":60,
        "CDb":25,"CDc":35,"CDh":45,"CDlar":40,"CDalt":60,"Tirante":12.5,"AEb":25,"ADb":25})");
    std::optional<Projetada> p = Projetar("caso1", j, fs::path(dados.path().toStdString()));
    ASSERT_TRUE(p);
    p->gerada.espelhada = true;
    const EntradaFolhaApoios e = EntradaFolhaApoiosDoProjeto(p->viga, p->esforcos, p->projeto.Preparacao, p->ferragem);
    const FolhaApoios f = DesenharFolhaApoios(estado, dwg, 0, e);
    ASSERT_EQ(f.Recusa, RecusaApoios::Nenhuma);
    std::vector<std::string> rotulos;
    for (const RotuloApoio& r : f.Rotulos) rotulos.push_back(r.Texto.toStdString());
    for (const char* r : {"6xN2 6.3mm 202.7cm", "28xN4 5mm 109.7cm"})
        EXPECT_NE(std::find(rotulos.begin(), rotulos.end(), r), rotulos.end()) << r << " among " << ::testing::PrintToString(rotulos);
    EXPECT_EQ(rotulos.size(), 5u);  // N1 to N5, one each
    for (const std::int32_t c : {5, 6, 7, 8, 9}) EXPECT_EQ(f.Direito.Comprimento[c], f.Esquerdo.Comprimento[c]) << c;
    std::ostringstream falhas;
    ConferirComprimentosApoios(*p, f, falhas);
    for (const std::string& m : Colisoes(LerFolha(Doc()), 0.02)) falhas << m << "\n";
    EXPECT_EQ(falhas.str(), "");
}

// Bars the generated set never draws: φ20 stirrups, hangers, vertical stirrups and a φ20
// construction bar along a sloped corbel (their hooks and bends on table 9.2's 8φ and table
// 9.1's 8φ mandrels: inner radii 8 cm), and horizontal bars across narrow webs (web 12 with
// cover 4.5 and CA-60: the φ5 bar's legs 12 − 9 − 0.5 = 2.5 apart at their axes leave an inner
// radius of 1.0 where table 9.1 asks 6φ/2 = 1.5; cover 5: 0.5 against 1.25). Each sheet either
// bends every bar on its mandrel or is refused in words that name what does not bend.
TEST_F(FolhasGeradas, ThickBarsAndNarrowWebsBendOnTheirMandrels) {
    struct Caso {
        const char* nome;
        const char* json;
        int recusaApoios;  // the Messages key the supports sheet's refusal names (0: drawn)
    };
    const Caso casos[] = {
        {"thick", R"({"Comprimento":600,"CargaViga":10,"Cargas":[{"Tipo":2,"Ativa":true,"Valor":40,"Distancia":0}],
            "TipoSecao":0,"SecaoConfirmada":{"b1":40,"h1":100},"Fck":30,"Fyk":500,"GamaE":1.4,"GamaC":1.4,
            "GamaS":1.15,"ModuloEs":210000,"ModuloEc":25000,"Cobrimento":2.5,"Ferro1":20,"Ferro2":16,"Porta":10,
            "Estribo":20,"Tirante":16,"Suspensao":20,"Costura":10,"Vertical":20,"Horizontal":5,"Necessario":20,
            "ConsoleEsq":1,"ConsoleDir":1,"ApoioEsq":0,"ApoioDir":0,"CEb":40,"CEc":45,"CEh":45,"CEe":20,
            "CElar":60,"CEalt":80,"CDb":40,"CDc":45,"CDh":45,"CDe":20,"CDlar":60,"CDalt":80,"AEb":40,"AEc":30,
            "AEh":45,"AEa":55,"ADb":40,"ADc":30,"ADh":45,"ADa":55})", 0},
        {"web12-cover4.5", R"({"Comprimento":300,"CargaViga":0.5,"Cargas":[{"Tipo":2,"Ativa":true,"Valor":3,
            "Distancia":0}],"TipoSecao":0,"SecaoConfirmada":{"b1":12,"h1":40},"Fck":25,"Fyk":600,"GamaE":1.4,
            "GamaC":1.4,"GamaS":1.15,"ModuloEs":210000,"ModuloEc":25000,"Cobrimento":4.5,"Ferro1":5,"Ferro2":5,
            "Porta":5,"Estribo":5,"Horizontal":5,"Suspensao":5,"ConsoleEsq":2,"ConsoleDir":2,"ApoioEsq":1,
            "ApoioDir":1,"AEb":12,"ADb":12,"AEa":40,"ADa":40,"AEh":0,"ADh":0})", 4729},
        {"web12-cover5", R"({"Comprimento":300,"CargaViga":0.5,"Cargas":[{"Tipo":2,"Ativa":true,"Valor":3,
            "Distancia":0}],"TipoSecao":0,"SecaoConfirmada":{"b1":12,"h1":40},"Fck":25,"Fyk":500,"GamaE":1.4,
            "GamaC":1.4,"GamaS":1.15,"ModuloEs":210000,"ModuloEc":25000,"Cobrimento":5,"Ferro1":5,"Ferro2":5,
            "Porta":5,"Estribo":5,"Horizontal":5,"Suspensao":5,"ConsoleEsq":2,"ConsoleDir":2,"ApoioEsq":1,
            "ApoioDir":1,"AEb":12,"ADb":12,"AEa":40,"ADa":40,"AEh":0,"ADh":0})", 4728},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::optional<Projetada> p = Projetar(c.nome, probe::json::parse(c.json), fs::path(dados.path().toStdString()));
        ASSERT_TRUE(p) << "the engine refused the beam";
        std::ostringstream falhas;
        const double fyk = p->viga.Materiais.Fyk;
        auto dobras = [&](const char* folha, FolhaDobras k) {
            for (const std::string& m : DobrasApertadas(Doc(), k, fyk)) falhas << folha << ": " << m << "\n";
            CadRegen(dwg);
            const double lado = std::max(CadGetExtentXmax(dwg) - CadGetExtentXmin(dwg),
                                         CadGetExtentYmax(dwg) - CadGetExtentYmin(dwg));
            Retratar((Artefatos() / (std::string(c.nome) + "-" + folha + ".png")).string(), 5,
                     std::min(8.0, 3000 / (lado + 10)));
        };
        CadPurge(dwg, 0);
        const EntradaFolhaViga ev = EntradaFolhaDoProjeto(p->viga, p->esforcos, p->projeto, p->ferragem, p->pastaDados);
        const FolhaViga fv = DesenharFolhaViga(estado, dwg, 0, ev);
        if (fv.Recusa == RecusaFolha::Nenhuma) dobras("beam", FolhaDobras::Viga);
        else ADD_FAILURE() << c.nome << " beam sheet refused: " << fv.Mensagem.toStdString();
        CadPurge(dwg, 0);
        const EntradaFolhaApoios ea = EntradaFolhaApoiosDoProjeto(p->viga, p->esforcos, p->projeto.Preparacao, p->ferragem);
        const FolhaApoios fa = DesenharFolhaApoios(estado, dwg, 0, ea);
        if (fa.Recusa == RecusaApoios::Nenhuma) dobras("supports", FolhaDobras::Apoios);
        // Refused in words: the bar that does not bend, and that no smaller bar of the series does.
        EXPECT_EQ(fa.Recusa, c.recusaApoios ? RecusaApoios::ProjetoRecusado : RecusaApoios::Nenhuma);
        if (c.recusaApoios) {
            EXPECT_TRUE(fa.Mensagem.contains(TextoMensagem(c.recusaApoios))) << fa.Mensagem.toStdString();
            EXPECT_TRUE(fa.Mensagem.contains(TextoMensagem(4734))) << fa.Mensagem.toStdString();
        }
        for (const bool duplo : {true, false}) {
            CadPurge(dwg, 0);
            EntradaFolhaConsolos ec = EntradaConsolosDoProjeto(p->viga, p->esforcos, p->projeto.Preparacao.Bitolas, p->ferragem);
            ec.TemConsoleEsq = ec.TemConsoleDir = duplo;
            const FolhaConsolos fc = DesenharFolhaConsolos(estado, dwg, 0, ec);
            if (fc.Recusa == RecusaFolhaConsolos::Nenhuma) dobras(duplo ? "corbels" : "single corbels", FolhaDobras::Consolos);
        }
        EXPECT_EQ(falhas.str(), "");
    }
}

// Wide shallow beams (40 high, 40 to 90 wide) with a plain (full-height) end, beside another or
// a recessed one: the horizontal bars' plan stood centred on 1.5·h, half the web's width down
// from there, and ran into the elevation's top (h) as soon as the web was wider than h + 2·cover.
// The views stand apart however wide the web.
TEST_F(FolhasGeradas, WideShallowPlainEndsStandApart) {
    for (const double b : {40.0, 60.0, 90.0})
        for (const int direito : {2, 0}) {
            SCOPED_TRACE(std::to_string(b) + " " + std::to_string(direito));
            probe::json j = probe::json::parse(R"({"Comprimento":400,"CargaViga":3,"Cargas":[{"Tipo":2,"Ativa":true,
                "Valor":10,"Distancia":0}],"TipoSecao":0,"SecaoConfirmada":{"b1":40,"h1":40},"Fck":25,"Fyk":500,
                "GamaE":1.4,"GamaC":1.4,"GamaS":1.15,"ModuloEs":210000,"ModuloEc":25000,"Cobrimento":2.5,
                "Ferro1":10,"Ferro2":10,"Costura":10,"Tirante":12.5,"ConsoleEsq":2,"ApoioEsq":1,"CEb":40,"CEc":20,"CEh":25,"CElar":40,"CEalt":40,
                "CDb":40,"CDc":20,"CDh":25,"CDlar":40,"CDalt":40,"AEb":40,"AEc":20,"AEh":0,"AEa":40,
                "ADb":40,"ADc":20})");
            j["SecaoConfirmada"]["b1"] = b;
            j["CargaViga"] = b * 40 * 0.0025;
            for (const char* k : {"CEb", "CDb", "CElar", "CDlar", "AEb", "ADb"}) j[k] = b;
            j["ConsoleDir"] = direito, j["ApoioDir"] = FiguraDoArranjo[direito];
            j["ADh"] = direito == 2 ? 0.0 : 15.0, j["ADa"] = direito == 2 ? 40.0 : 25.0;
            std::optional<Projetada> p =
                Projetar("largo" + std::to_string(int(b)) + "-" + std::to_string(direito), j, fs::path(dados.path().toStdString()));
            ASSERT_TRUE(p);
            const EntradaFolhaApoios e = EntradaFolhaApoiosDoProjeto(p->viga, p->esforcos, p->projeto.Preparacao, p->ferragem);
            const FolhaApoios f = DesenharFolhaApoios(estado, dwg, 0, e);
            EXPECT_EQ(f.Recusa, RecusaApoios::Nenhuma) << f.Mensagem.toStdString();
            const LeituraFolha l = LerFolha(Doc());
            std::ostringstream falhas;
            for (const std::string& m : CruzamentosVistas(l, 0.02)) falhas << m << "\n";
            for (const std::string& m : Colisoes(l, 0)) falhas << m << "\n";
            EXPECT_EQ(falhas.str(), "");
            CadRegen(dwg);
            Retratar((Artefatos() / (p->nome + "-supports.png")).string(), 5, 8);
        }
}

// Case 2: a short beam (150 cm; also 250 cm, where the frames touched) with pocketed ends. The
// steel table stood on the serviceability legend; the table now stands right of the legend's
// measured width: the two frames apart, and nothing on the sheet on anything else.
TEST_F(FolhasGeradas, TablesOfAShortBeamStandApart) {
    for (const double vao : {150.0, 250.0}) {
        SCOPED_TRACE(vao);
        probe::json j = probe::json::parse(R"({"Comprimento":150,"CargaViga":1,"Cargas":[{"Tipo":2,"Ativa":true,
            "Valor":15,"Distancia":0}],"TipoSecao":0,"SecaoConfirmada":{"b1":15,"h1":40},"Fck":25,"Fyk":500,
            "GamaE":1.4,"GamaC":1.4,"GamaS":1.15,"ModuloEs":210000,"ModuloEc":25000,"Cobrimento":2.5,
            "ConsoleEsq":4,"ConsoleDir":4,"ApoioEsq":2,"ApoioDir":2,"CEb":15,"CEc":20,"CEh":25,"CElar":25,
            "CEalt":40,"CDb":15,"CDc":20,"CDh":25,"CDlar":25,"CDalt":40})");
        j["Comprimento"] = vao;
        std::optional<Projetada> p = Projetar("caso2-" + std::to_string(int(vao)), j, fs::path(dados.path().toStdString()));
        ASSERT_TRUE(p);
        CadPurge(dwg, 0);
        const EntradaFolhaViga e = EntradaFolhaDoProjeto(p->viga, p->esforcos, p->projeto, p->ferragem, p->pastaDados);
        ASSERT_EQ(DesenharFolhaViga(estado, dwg, 0, e).Recusa, RecusaFolha::Nenhuma);
        // The frame holding a text: the smallest rectangle around its insertion point.
        auto moldura = [&](const std::string& texto) -> const cad::Retangulo* {
            const cad::Texto* t = nullptr;
            for (const cad::Texto* x : Todas<cad::Texto>())
                if (x->texto.rfind(texto, 0) == 0) t = x;
            if (!t) return nullptr;
            const cad::Retangulo* melhor = nullptr;
            for (const cad::Retangulo* r : Todas<cad::Retangulo>())
                if (std::fabs(t->insercao.x - r->centro.x) <= r->largura / 2 &&
                    std::fabs(t->insercao.y - r->centro.y) <= r->altura / 2 &&
                    (!melhor || r->largura * r->altura < melhor->largura * melhor->altura))
                    melhor = r;
            return melhor;
        };
        const cad::Retangulo* aco = moldura("Bitola");
        const cad::Retangulo* servico = moldura("Abertura de fissuras dentro");
        if (!servico) servico = moldura("Abertura de fissuras acima");
        ASSERT_TRUE(aco && servico);
        const double folga = std::fabs(aco->centro.x - servico->centro.x) - (aco->largura + servico->largura) / 2;
        EXPECT_GT(folga, 1) << "the steel table and the legend touch or overlap";
        std::ostringstream falhas;
        for (const std::string& m : Colisoes(LerFolha(Doc()), 0.02)) falhas << m << "\n";
        EXPECT_EQ(falhas.str(), "");
    }
}

// Case 3: a plain left end (arrangement 2, its recess box left at the editor's 20 as the editor
// keeps it) beside a recessed right end: the views are the right end's, the steel table stands
// under the left end and the name box under the right one, both at −Cob, where each end's note
// "Ferros da viga: …" is written. The table's title sat on the left note (their ink overlapping
// by ~12 % of a text's height: the title's "ç" and "p" on the note's capitals) and the note on
// the right stood in the name box's empty client row, crossing none of its rules. Both notes
// now stand clear of both frames, and nothing on the sheet touches anything else.
TEST_F(FolhasGeradas, NotesStandClearOfTheTableAndTheNameBox) {
    const probe::json j = probe::json::parse(R"({"Comprimento":500,"CargaViga":2.5,"Cargas":[{"Tipo":2,"Ativa":true,
        "Valor":20,"Distancia":0}],"TipoSecao":0,"SecaoConfirmada":{"b1":20,"h1":50},"Fck":25,"Fyk":500,"GamaE":1.4,
        "GamaC":1.4,"GamaS":1.15,"ModuloEs":210000,"ModuloEc":25000,"Cobrimento":2.5,"Ferro1":12.5,"Ferro2":10,
        "ConsoleEsq":2,"ConsoleDir":0,"ApoioEsq":1,"ApoioDir":0,"CEb":20,"CEc":20,"CEh":25,"CEe":10,"CElar":30,
        "CEalt":40,"CDb":20,"CDc":25,"CDh":30,"CDe":10,"CDlar":30,"CDalt":40,"AEb":20,"AEc":20,"AEh":20,"AEa":50,
        "ADb":20,"ADc":20,"ADh":20,"ADa":30})");
    std::optional<Projetada> p = Projetar("caso3", j, fs::path(dados.path().toStdString()));
    ASSERT_TRUE(p);
    ASSERT_TRUE(EditorAceita(*p));
    const EntradaFolhaApoios e = EntradaFolhaApoiosDoProjeto(p->viga, p->esforcos, p->projeto.Preparacao, p->ferragem);
    const FolhaApoios f = DesenharFolhaApoios(estado, dwg, 0, e);
    ASSERT_EQ(f.Recusa, RecusaApoios::Nenhuma);
    ASSERT_FALSE(f.VistasNaEsquerda);
    const LeituraFolha leitura = LerFolha(Doc());
    ASSERT_EQ(leitura.quadros.size(), 2u);  // the steel table and the name box
    int notas = 0;
    for (const CaixaGirada& t : leitura.textos)
        if (t.texto.rfind("Ferros da viga", 0) == 0) {
            ++notas;
            for (const Quadro& q : leitura.quadros) {
                CaixaGirada k;
                k.c = {(q.x0 + q.x1) / 2, (q.y0 + q.y1) / 2}, k.u = {(q.x1 - q.x0) / 2, 0}, k.v = {0, (q.y1 - q.y0) / 2};
                EXPECT_FALSE(Sobrepoem(t, k)) << "a note at (" << t.c.x << ", " << t.c.y << ") in a frame";
            }
        }
    EXPECT_EQ(notas, 2);
    std::ostringstream falhas;
    for (const std::string& m : Colisoes(leitura, 0)) falhas << m << "\n";
    EXPECT_EQ(falhas.str(), "");
}

}  // namespace
}  // namespace trelvanto::teste
