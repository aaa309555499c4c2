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
// The rules the sheets follow are general: the seed is not tuned to them. The beams the
// draughtsman sent back are checked on their own (folhas_devolvidas_test.cpp).
#include "folhas_geradas.h"

namespace trelvanto::teste {
namespace {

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


}  // namespace
}  // namespace trelvanto::teste
