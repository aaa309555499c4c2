// The beam editor's checks: the section page's geometry button and the check before saving,
// each failure with its message keys, page and focused box.
#include "beam/documento_viga.h"
#include "beam/registro_viga.h"
#include "beam/validacao_viga.h"
#include "caso_viga.h"
#include "engine/secao_geometria.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

using namespace trelvanto;

namespace {

// texto and titulo are message keys kept as text, so a leading zero counts: "028" and "28" would
// be different keys. foco carries the box name with its index in brackets, as in TextoB(1).
struct Esperado {
    const char* texto;
    const char* titulo;
    int pagina;
    const char* foco;
};

// ASSERT_TRUE returns from this helper alone, which is why the helper is void, and it keeps an
// empty optional from being dereferenced below. The calling test runs on after that, so a caller
// that reads the failure afterwards needs its own check. caso is added to each expectation so that
// a failing table row can be identified.
void Confere(const std::optional<FalhaViga>& f, const Esperado& e, const std::string& caso) {
    ASSERT_TRUE(f.has_value()) << caso;
    EXPECT_EQ(f->Texto.toStdString(), e.texto) << caso;
    EXPECT_EQ(f->Titulo.toStdString(), e.titulo) << caso;
    EXPECT_EQ(f->Pagina, e.pagina) << caso;
    EXPECT_EQ(f->Foco.toStdString(), e.foco) << caso;
}

// The seeded template's beam, 450 cm, its section confirmed: it may be saved.
struct Base {
    Viga v;
    // The input holds its own copy of what the page shows, apart from the beam in v. A test can
    // therefore make the two disagree, and has to change the one that the check under test reads.
    EntradaValidacao e;
    Base() {
        RegistroViga r = RegistroDoPadrao(RegistroVigaInicial(), "V1", 1, 450);
        v = r.Viga;
        // Digitados is indexed by load type and is separate from v.Cargas. Zeroing this entry
        // gives key "120", while zeroing the value of v.Cargas[1] and leaving this entry at 6
        // gives "770".
        e.Digitados[2] = 6;
        e.PropriedadesVazias = false;
        e.SecaoCalculada = true;
        e.TipoSecao = 0;
        e.SecaoConfirmada = r.Secao;
        // The three figures are set by hand to match a 15 × 40 cm rectangle, 15 · 40 = 600 cm².
        // Nothing recomputes them, so a test that changes one dimension keeps the other figures as
        // they are here.
        e.AreaSecao = 600;
        e.AlturaSecao = 40;
        e.LarguraSecao = 15;
        e.Bitolas = {3.2, 4, 5, 6.3, 8, 10, 12.5, 16, 20, 25, 32, 40};
    }
    std::optional<FalhaViga> Validar() {
        // The pointer is set at each call rather than in the constructor, so it addresses this
        // object's own v even if the Base was copied, and the check sees changes made to v since
        // the last call.
        e.viga = &v;
        return ValidarViga(e);
    }
};

}  // namespace

TEST(ValidarViga, ABaseSemeadaPassa) {
    Base b;
    EXPECT_FALSE(b.Validar().has_value());
}

// The stored 20 × 50 case of the engine and sheet tests is a beam the editor saves: its ends
// 20 + 30 = 50 cm high under the 50 cm section, 20 cm wide like it, every diameter in the table.
TEST(ValidarViga, CasoGuardadoDaVigaDe20x50EAceito) {
    // The path depends on the environment variable. If it is unset or the file can't be opened,
    // the stream yields no text and the JSON parser throws, so the test fails instead of passing
    // on a default beam.
    std::ifstream arquivo(qEnvironmentVariable("TRELVANTO_SOURCE_DIR").toStdString() +
                          "/tests/engine/casos_viga/viga_20x50.json");
    std::stringstream texto;
    texto << arquivo.rdbuf();
    TabelaFerragem tabela;
    // tabela goes in empty and supplies the accepted diameters further down, so the reader has to
    // fill it from the same stored case as the beam.
    const Viga v = probe::LerViga(nlohmann::json::parse(texto.str()), tabela);
    EntradaValidacao e;
    e.viga = &v;
    // Inactive loads are left out, so their types keep the initial value. If two active loads
    // share a type, the later one in the list overwrites the earlier.
    for (const Carga& c : v.Cargas)
        if (c.Ativa) e.Digitados[c.Tipo] = c.Valor;
    e.ArranjoApoio[0] = v.ConsoleEsq, e.ArranjoApoio[1] = v.ConsoleDir;
    e.PropriedadesVazias = false;
    e.SecaoCalculada = true;
    e.TipoSecao = v.TipoSecao;
    e.SecaoConfirmada = v.SecaoConfirmada;
    // Area, height and width come from the engine's own property calculation on the stored
    // section, so this case also ties the validation to the figures the engine produces, unlike
    // Base, which writes them in.
    Secao s;
    s.TipoSecaoCalculo = v.TipoSecao;
    s.SecaoConfirmada = v.SecaoConfirmada;
    PropriedadesGeometricas g;
    PropriedadesSecao(s, g);
    e.AreaSecao = g.AreaSecao, e.AlturaSecao = g.AlturaSecao, e.LarguraSecao = g.LarguraSecao;
    for (const LinhaFerragem& l : tabela) e.Bitolas.push_back(l.Bitola);
    const auto f = ValidarViga(e);
    EXPECT_FALSE(f.has_value()) << (f ? f->Texto.toStdString() : "");
}

// Validation stops at the first failure, so the order of checks is part of what this table fixes.
// The last row breaks two rules, no typed load and fck 0, and expects "120", not "132". Likewise
// fck 0 also lies below the engine's minimum of 20, yet the blank check answers with "132" before
// the range check can answer with "620".
TEST(ValidarViga, CadaVerificacaoComSuasChavesPaginaEFoco) {
    const struct {
        const char* caso;
        // The change applied to a fresh Base before validating. It has to leave the earlier checks
        // satisfied, or their key comes back instead of the one expected.
        std::function<void(Base&)> muda;
        Esperado esperado;
    } casos[] = {
        {"1 no load value entered", [](Base& b) { b.e.Digitados[2] = 0; }, {"120", "122", 1, ""}},
        {"2 right corbel all zero", [](Base& b) { b.v.CDb = b.v.CDc = b.v.CDh = b.v.CDe = b.v.CDlar = b.v.CDalt = 0; },
         {"124", "126", 2, ""}},
        {"2 left beam end all zero", [](Base& b) { b.v.AEb = b.v.AEc = b.v.AEh = b.v.AEa = 0; }, {"124", "126", 2, ""}},
        {"3 property boxes blank", [](Base& b) { b.e.PropriedadesVazias = true; }, {"128", "130", 3, ""}},
        {"4 fck zero", [](Base& b) { b.v.Materiais.Fck = 0; }, {"132", "134", 4, ""}},
        {"4 cover zero", [](Base& b) { b.v.Materiais.Cobrimento = 0; }, {"132", "134", 4, ""}},
        {"4 both main bars zero", [](Base& b) { b.v.Bitolas.Ferro1 = b.v.Bitolas.Ferro2 = 0; }, {"132", "134", 4, ""}},
        {"new: active loads all zero", [](Base& b) { b.v.Cargas[1].Valor = 0; }, {"770", "772", 1, ""}},
        {"new: only a deleted load has a value", [](Base& b) { b.v.Cargas[1].Ativa = false; }, {"770", "772", 1, ""}},
        {"new: point load beyond the span",
         [](Base& b) {
             // 450.5 cm lies half a centimetre past Base's 450 cm span. The load type picks both
             // the key and the box: type 4 gives "611" and TextoCd(4), type 3 gives "610" and
             // TextoCd(3).
             Carga c;
             c.Tipo = 4, c.Ativa = true, c.Valor = 10, c.Distancia = 450.5;
             b.v.Cargas.push_back(c);
         },
         {"611", "612", 1, "TextoCd(4)"}},
        {"new: point load left after the span shrank",
         [](Base& b) {
             // 300 cm is inside the 450 cm span when the load is added and falls outside only when
             // the span drops to 250 cm, so the check has to compare against the current span.
             Carga c;
             c.Tipo = 3, c.Ativa = true, c.Valor = 10, c.Distancia = 300;
             b.v.Cargas.push_back(c);
             b.v.Comprimento = 250;
         },
         {"610", "612", 1, "TextoCd(3)"}},
        {"engine range: a wall load of 99,999,999,999,999 kN/m",
         [](Base& b) { b.v.Cargas[1].Valor = 99999999999999; }, {"620", "768", 1, "TextoC(2)"}},
        {"engine range: fixity 150 %", [](Base& b) { b.v.EngasteDir = 150; }, {"620", "768", 1, "EngasteTexto(1)"}},
        {"engine range: right beam-end a 0.5 cm", [](Base& b) { b.v.ADa = 0.5; }, {"620", "768", 2, "TextoVigaDir(3)"}},
        {"engine range: h1 of 101 m", [](Base& b) { b.v.SecaoConfirmada.h1 = 10100; }, {"620", "768", 3, "TextoH(0)"}},
        {"engine range: fyk 700", [](Base& b) { b.v.Materiais.Fyk = 700; }, {"620", "768", 4, "TextoD(7)"}},
        {"engine refusal: cover over half the height",
         [](Base& b) { b.v.Materiais.Cobrimento = 20; }, {"635", "645", 3, ""}},
        {"new: tie diameter zero", [](Base& b) { b.v.Bitolas.Tirante = 0; }, {"778", "764", 4, "Combo(2)"}},
        {"new: stitching not in the table", [](Base& b) { b.v.Bitolas.Costura = 7; }, {"762", "764", 4, "Combo(4)"}},
        {"new: vertical not in the table", [](Base& b) { b.v.Bitolas.Vertical = 9; }, {"762", "764", 4, "Combo(5)"}},
        {"new: suspension zero", [](Base& b) { b.v.Bitolas.Suspensao = 0; }, {"778", "764", 4, "Combo(3)"}},
        {"new: first main bar zero", [](Base& b) { b.v.Bitolas.Ferro1 = 0; }, {"778", "764", 4, "Lista(1)"}},
        {"new: second main bar not in the table", [](Base& b) { b.v.Bitolas.Ferro2 = 11; }, {"762", "764", 4, "Lista(1)"}},
        {"new: stirrup of 4 mm, in the table but under NBR's 5", [](Base& b) { b.v.Bitolas.Estribo = 4; },
         {"860", "764", 4, "Combo(0)"}},
        {"new: stirrup of 16 mm on the 15 cm web, over bw/10 (NBR 6118 18.3.3.2)",
         [](Base& b) { b.v.Bitolas.Estribo = 16; }, {"4106", "645", 4, "Combo(0)"}},
        {"5 end depths differ", [](Base& b) { b.e.ArranjoApoio[0] = 2; }, {"142", "140", 2, ""}},
        {"6 section not computed", [](Base& b) { b.e.SecaoCalculada = false; }, {"028", "030", 3, "Comanda"}},
        {"new: ring hole as wide as the circle",
         [](Base& b) {
             // The ring goes into the input e, not the beam v, because this check reads the
             // input's shape and dimensions. AreaSecao stays at 600, so the refusal comes from b2
             // = b1 = 20 and not from a missing area.
             b.e.TipoSecao = 11;
             b.e.SecaoConfirmada.b1 = 20;
             b.e.SecaoConfirmada.b2 = 20;
         },
         {"724", "726", 3, "TextoB(1)"}},
        {"new: no area", [](Base& b) { b.e.AreaSecao = 0; }, {"730", "732", 3, "TextoB(0)"}},
        {"7 depth against 50.5", [](Base& b) { b.v.AEh = b.v.ADh = 30; b.e.AlturaSecao = 50.5; }, {"144", "140", 3, ""}},
        {"8 left e zero", [](Base& b) { b.e.ArranjoApoio[0] = 1; }, {"210", "212", 2, "TextoConsEsq(3)"}},
        {"9 right e zero", [](Base& b) { b.e.ArranjoApoio[1] = 5; }, {"210", "212", 2, "TextoConsDir(3)"}},
        // NBR 9062: the front h at least half the root h + e, i.e. h ≥ e (20 against 20 passes).
        {"new: left front under half the root", [](Base& b) { b.e.ArranjoApoio[0] = 1, b.v.CEe = 20.01; },
         {"4702", "4704", 2, "TextoConsEsq(2)"}},
        {"new: right front under half the root", [](Base& b) { b.e.ArranjoApoio[1] = 9, b.v.CDh = 10, b.v.CDe = 30; },
         {"4702", "4704", 2, "TextoConsDir(2)"}},
        {"10 left c under b",
         [](Base& b) { b.e.ArranjoApoio[0] = 8, b.e.ArranjoApoio[1] = 8, b.v.CEc = 14.99; },
         {"230", "232", 2, "TextoConsEsq(1)"}},
        {"11 right c under b", [](Base& b) { b.e.ArranjoApoio[0] = 8, b.e.ArranjoApoio[1] = 8, b.v.CDc = 10; },
         {"230", "232", 2, "TextoConsDir(1)"}},
        {"8 speaks before 10", [](Base& b) { b.e.ArranjoApoio[0] = 7, b.v.AEh = 0, b.v.AEa = 40, b.v.CEc = 10; },
         {"210", "212", 2, "TextoConsEsq(3)"}},
        {"12 width warning", [](Base& b) { b.v.AEb = 25; }, {"236", "234", 2, ""}},
        {"only the first: 1 before 4", [](Base& b) { b.e.Digitados[2] = 0, b.v.Materiais.Fck = 0; }, {"120", "122", 1, ""}},
    };
    for (const auto& c : casos) {
        // A new Base for each row keeps one row's change from reaching the next.
        Base b;
        c.muda(b);
        const auto f = b.Validar();
        Confere(f, c.esperado, c.caso);
        // Confere has already reported an empty result, but its assertion does not end this loop,
        // so the optional is tested again before it is read. The width row, key "236", is the one
        // expected to be a warning; the other rows must be plain failures.
        if (f) {
            EXPECT_EQ(f->Aviso, std::string(c.esperado.texto) == "236") << c.caso;
        }
    }
}

// A refusal names what to correct: the load by its end, its distance and the span; a range by
// the engine's bounds.
TEST(ValidarViga, ValoresDaRecusa) {
    Base b;
    // The fields are type, active flag, value and distance. At 319 cm the load fits the original
    // 450 cm span; the next line shortens the span to 200 cm and puts it outside.
    b.v.Cargas.push_back(Carga{4, true, 10, 319});
    b.v.Comprimento = 200;
    auto f = b.Validar();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Valor, QStringLiteral("319"));
    EXPECT_EQ(f->Valor2, QStringLiteral("200"));
    // The stirrup too thick for its web names both: 16 mm against the 15 cm web.
    Base grosso;
    grosso.v.Bitolas.Estribo = 16;
    f = grosso.Validar();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Valor, QStringLiteral("16"));
    // This 15 is the web width in centimetres. The bw/10 limit for the same web is also 15, but in
    // millimetres, and the 16 mm stirrup exceeds it.
    EXPECT_EQ(f->Valor2, QStringLiteral("15"));
    Base c;
    c.v.Materiais.Fck = 60;
    f = c.Validar();
    // Faixa marks a failure that carries bounds, so it is required before Minimo and Maximo are
    // read. An fck of 60 lies above the upper bound of 50.
    ASSERT_TRUE(f && f->Faixa);
    EXPECT_EQ(f->Minimo, 20.0);
    EXPECT_EQ(f->Maximo, 50.0);
}

// Refusals only a damaged or hand-made row can reach (the editor has one box per load kind and
// offers the bar table's diameters) are still told in words, naming the load or the box.
TEST(ValidarViga, RecusasDoMotorEmPalavras) {
    Base b;
    EsforcosViga es;
    // The verdict is filled in by hand and passed straight to the explaining function, so neither
    // ValidarViga nor the engine has a chance to answer first.
    es.Veredito = VereditoEsforcos::TipoDeCarga;
    es.CargaRecusada = 2;
    auto f = ExplicarEsforcos(b.v, es);
    Confere(f, {"656", "633", 1, ""}, "load of a sixth kind");
    // CargaRecusada counts from zero and the message counts from one, so index 2 is told as load
    // 3.
    EXPECT_EQ(f->Valor, QStringLiteral("3"));
    es.Veredito = VereditoEsforcos::PontuaisDemais;
    Confere(ExplicarEsforcos(b.v, es), {"657", "633", 1, ""}, "second point load");
    const struct {
        const char* campo;
        Esperado esperado;
    } bitolas[] = {{"Estribo", {"860", "645", 4, "Combo(0)"}},
                   {"Porta", {"658", "645", 4, "Combo(1)"}},
                   {"Ferro2", {"659", "645", 4, "Lista(1)"}},
                   {"Costura", {"660", "645", 4, ""}}};
    // The title here is "645", while ValidarViga gives the same stirrup key "860" the title "764".
    // The field name alone selects the text and the box, since the beam's own diameters are left
    // unchanged.
    for (const auto& c : bitolas)
        Confere(ExplicarDimensionamento(b.v, VereditoViga::BitolaRecusada, c.campo), c.esperado, c.campo);
    // The engine's own verdict on a beam with two active point loads from the left.
    b.v.Cargas.push_back(Carga{3, true, 8, 100});
    b.v.Cargas.push_back(Carga{3, true, 8, 200});
    // Calling the engine directly bypasses the editor's checks. The two loads of type 3, at 100
    // and 200 cm, make it return its own verdict, which must lead to the same keys as the handmade
    // one above.
    es = CalculoEsforcos(b.v);
    f = ExplicarEsforcos(b.v, es);
    Confere(f, {"657", "633", 1, ""}, "engine's verdict");
    EXPECT_EQ(f->Valor.toInt(), es.CargaRecusada + 1);
}

TEST(ValidarViga, ComprimentosArredondadosAoCentesimo) {
    // 10.1 + 20.2 is not 30.3 in binary floating point; typed to two decimals it is.
    Base b;
    // Both ends get the same figures, so the comparison of one end with the other holds and the
    // depth against the 30.3 cm section is what decides.
    b.v.AEa = b.v.ADa = 10.1;
    b.v.AEh = b.v.ADh = 20.2;
    b.e.AlturaSecao = 30.3;
    EXPECT_FALSE(b.Validar().has_value());
    // Left arrangement 2 (depth a = 50), right 0 with 40 + 10: equal; 50 against 50.5 still fails.
    Base c;
    c.e.ArranjoApoio[0] = 2;
    c.v.AEa = 50;
    c.v.ADa = 40, c.v.ADh = 10;
    c.e.AlturaSecao = 50;
    EXPECT_FALSE(c.Validar().has_value());
    c.e.AlturaSecao = 50.5;
    Confere(c.Validar(), {"144", "140", 3, ""}, "50 against 50.5");
    // Equality is allowed for c against b.
    Base d;
    // Each line here keeps another check quiet: e = 5 avoids the zero refusal, and a = 40 with h =
    // 0 matches the 40 cm section. What remains under test is c = 15 against b = 15.
    d.e.ArranjoApoio[0] = d.e.ArranjoApoio[1] = 7;
    d.v.CEe = d.v.CDe = 5;
    d.v.AEh = d.v.ADh = 0, d.v.AEa = d.v.ADa = 40;
    d.v.CEc = d.v.CDc = 15;
    EXPECT_FALSE(d.Validar().has_value());
    // A front exactly half the root (h = e = 20) is allowed.
    d.v.CEe = 20;
    EXPECT_FALSE(d.Validar().has_value());
}

TEST(ValidarSecaoViga, ChecagensDaForma) {
    const struct {
        int tipo;
        // The ten values are b1 to b5, then h1 to h5. The index in the expected box starts at zero
        // within each group, so TextoB(1) is b2 and TextoH(2) is h3.
        DimensoesSecao d;
        Esperado esperado;
    } casos[] = {
        {0, {15, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {"000", "002", 3, "TextoH(0)"}},
        {1, {30, 15, 0, 0, 0, 50, 10, 10, 0, 0}, {"012", "000", 3, "TextoB(1)"}},
        {1, {30, 10, 0, 0, 0, 50, 20, 30, 0, 0}, {"014", "000", 3, "TextoH(1)"}},
        {1, {30.3, 10, 0, 0, 0, 30.3, 10.1, 20.2, 0, 0}, {"014", "000", 3, "TextoH(1)"}},
        {2, {30, 10, 0, 0, 0, 0, 0, 0, 0, 0}, {"000", "002", 3, "TextoH(1)"}},
        {8, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {"000", "002", 3, "TextoH(0)"}},
        {8, {0, 0, 0, 0, 0, 30, 0, 0, 0, 0}, {"011", "000", 3, "TextoB(0)"}},
        {9, {30, 10, 5, 0, 0, 40, 0, 0, 0, 0}, {"010", "000", 3, "TextoH(2)"}},
        {9, {10, 20, 0, 0, 0, 10, 10, 10, 0, 0}, {"004", "000", 3, "TextoH(0)"}},
        {10, {30, 0, 10, 0, 0, 10, 10, 0, 0, 0}, {"008", "000", 3, "TextoH(1)"}},
        {11, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {"000", "002", 3, "TextoB(0)"}},
        {11, {20, 20, 0, 0, 0, 0, 0, 0, 0, 0}, {"724", "726", 3, "TextoB(1)"}},
        {11, {20, 25, 0, 0, 0, 0, 0, 0, 0, 0}, {"724", "726", 3, "TextoB(1)"}},
    };
    for (const auto& c : casos)
        Confere(ValidarSecaoViga(static_cast<std::int16_t>(c.tipo), c.d), c.esperado,
                "shape " + std::to_string(c.tipo));
    // Not needed for their shapes: b2 of the circle, h1 and h3 of shape 2.
    EXPECT_FALSE(ValidarSecaoViga(11, {20, 0, 0, 0, 0, 0, 0, 0, 0, 0}).has_value());
    EXPECT_FALSE(ValidarSecaoViga(2, {30, 10, 0, 0, 0, 0, 10, 0, 0, 0}).has_value());
    // For shape 1, h1 must exceed h2 + h3 after rounding to hundredths. The table refuses 30.3
    // against 10.1 + 20.2, which is equality; 30.31 is one hundredth more and passes.
    EXPECT_FALSE(ValidarSecaoViga(1, {30.3, 10, 0, 0, 0, 30.31, 10.1, 20.2, 0, 0}).has_value());
    Confere(ValidarAreaViga(0), {"730", "732", 3, "TextoB(0)"}, "area 0");
    // Every ordered comparison with NaN is false, so a bare "area <= 0" test would let it through.
    // This pins that an area that is not a number is refused like zero.
    Confere(ValidarAreaViga(std::nan("")), {"730", "732", 3, "TextoB(0)"}, "area NaN");
}

TEST(ConfirmarSecao, PropriedadesEPesoProprio) {
    DocumentoViga doc;
    doc.DefinirTipoSecao(0);
    // Dimensions are set by position in the same order, b1 to b5 at 0 to 4 and h1 to h5 at 5 to 9,
    // so this makes a rectangle 15 wide and 40 high.
    doc.DefinirDimensao(0, 15);
    doc.DefinirDimensao(5, 40);
    // An empty result means success. Confirming then does several things at once: it marks the
    // section computed, stores its properties, updates the beam's self weight and copies the
    // dimensions into SecaoConfirmada.
    ASSERT_FALSE(doc.ConfirmarSecao().has_value());
    EXPECT_TRUE(doc.SecaoCalculada());
    // b·h, b·h³/12, centroid at b/2 and h/2, 600 cm² x 0.0025 kN/m per cm².
    EXPECT_DOUBLE_EQ(doc.Propriedades().AreaSecao, 600.0);
    EXPECT_DOUBLE_EQ(doc.Propriedades().InerciaSecao, 80000.0);
    EXPECT_DOUBLE_EQ(doc.Propriedades().CentroX, 7.5);
    EXPECT_DOUBLE_EQ(doc.Propriedades().CentroY, 20.0);
    EXPECT_DOUBLE_EQ(doc.viga().CargaViga, 1.5);
    EXPECT_EQ(doc.viga().SecaoConfirmada.h1, 40.0);

    // A ring of 20 cm with a 10 cm hole: π(20² − 10²)/4 and π(20⁴ − 10⁴)/64.
    doc.DefinirTipoSecao(11);
    doc.DefinirDimensao(0, 20);
    doc.DefinirDimensao(1, 10);
    ASSERT_FALSE(doc.ConfirmarSecao().has_value());
    // 20² − 10² = 300 and 20⁴ − 10⁴ = 150000. The centroid lies at the outer radius, 10 cm,
    // whatever the size of the hole.
    EXPECT_NEAR(doc.Propriedades().AreaSecao, M_PI * 300 / 4, 1e-9);
    EXPECT_NEAR(doc.Propriedades().InerciaSecao, M_PI * 150000 / 64, 1e-7);
    EXPECT_NEAR(doc.Propriedades().CentroY, 10.0, 1e-12);

    // A refusal changes nothing: the properties and the self weight stay those confirmed.
    const double peso = doc.viga().CargaViga;
    doc.DefinirDimensao(1, 20);
    const auto f = doc.ConfirmarSecao();
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->Texto.toStdString(), "724");
    EXPECT_EQ(doc.viga().CargaViga, peso);
    // The typed b2 is now 20 but the confirmed one is still 10: edited and confirmed dimensions
    // are stored apart, and a refused confirmation must not copy one over the other.
    EXPECT_EQ(doc.viga().SecaoConfirmada.b2, 10.0);
}
