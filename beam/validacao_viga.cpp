#include "beam/validacao_viga.h"

#include "engine/regras_nbr6118.h"
#include "foundation/numeros.h"

#include <algorithm>
#include <cmath>

namespace trelvanto {

namespace {
FalhaViga Falha(const char* texto, const char* titulo, int pagina, QString foco = {}, bool quebras = false) {
    FalhaViga f;
    f.Texto = QString::fromLatin1(texto);
    f.Titulo = QString::fromLatin1(titulo);
    f.Pagina = pagina;
    f.Foco = std::move(foco);
    f.Quebras = quebras;
    return f;
}
QString B(int i) { return QStringLiteral("TextoB(%1)").arg(i - 1); }
QString H(int i) { return QStringLiteral("TextoH(%1)").arg(i - 1); }

// A dimension is present when it is not 0 (Messages/000, title 002), page 3.
std::optional<FalhaViga> Presentes(std::initializer_list<std::pair<double, QString>> lista) {
    for (const auto& [valor, caixa] : lista)
        if (valor == 0) return Falha("000", "002", 3, caixa);
    return std::nullopt;
}

bool Zero(std::initializer_list<double> v) {
    return std::all_of(v.begin(), v.end(), [](double x) { return x == 0; });
}
}  // namespace

std::int64_t CentesimosCm(double cm) { return std::llround(cm * 100.0); }
bool MesmoComprimento(double a, double b) { return CentesimosCm(a) == CentesimosCm(b); }

std::optional<FalhaViga> ValidarSecaoViga(std::int16_t tipo, const DimensoesSecao& d) {
    std::optional<FalhaViga> f;
    switch (tipo) {
    case 0: return Presentes({{d.b1, B(1)}, {d.h1, H(1)}});
    case 1:
        if ((f = Presentes({{d.b1, B(1)}, {d.b2, B(2)}, {d.h1, H(1)}, {d.h2, H(2)}, {d.h3, H(3)}}))) return f;
        if (CentesimosCm(2 * d.b2) >= CentesimosCm(d.b1)) return Falha("012", "000", 3, B(2), true);
        if (CentesimosCm(d.h2 + d.h3) >= CentesimosCm(d.h1)) return Falha("014", "000", 3, H(2), true);
        return std::nullopt;
    case 2: return Presentes({{d.b1, B(1)}, {d.b2, B(2)}, {d.h2, H(2)}});
    case 3: return Presentes({{d.b2, B(2)}, {d.h2, H(2)}});
    case 4: return Presentes({{d.b1, B(1)}, {d.b2, B(2)}, {d.b3, B(3)}, {d.h1, H(1)}, {d.h2, H(2)}});
    case 5: return Presentes({{d.b1, B(1)}, {d.b2, B(2)}, {d.b3, B(3)}, {d.h1, H(1)}, {d.h3, H(3)}});
    case 6: return Presentes({{d.b1, B(1)}, {d.b2, B(2)}, {d.h1, H(1)}, {d.h3, H(3)}});
    case 7: return Presentes({{d.b1, B(1)}, {d.b2, B(2)}, {d.b3, B(3)}, {d.h1, H(1)}, {d.h3, H(3)}, {d.h5, H(5)}});
    case 8:
        if ((f = Presentes({{d.h1, H(1)}}))) return f;
        if (d.b1 + d.b2 == 0) return Falha("011", "000", 3, B(1));
        return std::nullopt;
    case 9:
        if ((f = Presentes({{d.b1, B(1)}, {d.b2, B(2)}, {d.h1, H(1)}}))) return f;
        if (d.h2 + d.h3 == 0) return Falha("010", "000", 3, H(3));
        if (d.b3 - (d.h2 + d.h3) * (2 * d.b2 + d.b3 - d.b1) / (d.h1 + d.h2 + d.h3) < 0)
            return Falha("004", "000", 3, H(1));
        return std::nullopt;
    case 10:
        if ((f = Presentes({{d.b3, B(3)}, {d.h2, H(2)}}))) return f;
        if (d.b2 - (2 * d.b1 + d.b2 - d.b3) * d.h1 / (d.h1 + d.h2) < 0) return Falha("008", "000", 3, H(2));
        return std::nullopt;
    case 11:
        if ((f = Presentes({{d.b1, B(1)}}))) return f;
        // A hole as wide as the circle leaves no concrete.
        if (CentesimosCm(d.b2) >= CentesimosCm(d.b1)) return Falha("724", "726", 3, B(2));
        return std::nullopt;
    default: return Falha("730", "732", 3, QStringLiteral("ComboImagem"));
    }
}

std::optional<FalhaViga> ValidarAreaViga(double area) {
    if (!(std::isfinite(area) && area > 0)) return Falha("730", "732", 3, B(1));
    return std::nullopt;
}

double AlturaExtremo(std::int16_t arranjo, double a, double h) {
    switch (arranjo) {
    case 2: case 3: case 6: case 7: case 10: return a;
    case 0: case 1: case 4: case 5: case 8: case 9: return a + h;
    default: return 0.0;
    }
}

std::optional<FalhaViga> ValidarViga(const EntradaValidacao& e) {
    static const Viga vazia;
    const Viga& v = e.viga ? *e.viga : vazia;
    const Materiais& m = v.Materiais;
    const Bitolas& b = v.Bitolas;

    // Group A: the beam is complete.
    if (Zero({e.Digitados[0], e.Digitados[1], e.Digitados[2], e.Digitados[3], e.Digitados[4]}))
        return Falha("120", "122", 1, {}, true);
    if (Zero({v.CEb, v.CEc, v.CEh, v.CEe, v.CElar, v.CEalt}) || Zero({v.CDb, v.CDc, v.CDh, v.CDe, v.CDlar, v.CDalt}) ||
        Zero({v.AEb, v.AEc, v.AEh, v.AEa}) || Zero({v.ADb, v.ADc, v.ADh, v.ADa}))
        return Falha("124", "126", 2, {}, true);
    if (e.PropriedadesVazias) return Falha("128", "130", 3, {}, true);
    if (Zero({m.Fck}) || Zero({m.Fyk}) || Zero({b.Estribo}) || Zero({b.Porta}) || Zero({m.GamaE}) ||
        Zero({m.GamaC}) || Zero({m.GamaS}) || Zero({m.ModuloEs}) || Zero({m.Cobrimento}) || Zero({b.Ferro1, b.Ferro2}))
        return Falha("132", "134", 4, {}, true);

    // The loads the analysis will see: a value left in the box of a deleted load is no load.
    bool carregada = false;
    for (std::size_t i = 1; i < v.Cargas.size(); ++i)
        if (v.Cargas[i].Ativa && v.Cargas[i].Tipo >= 0 && v.Cargas[i].Tipo <= 4 && v.Cargas[i].Valor != 0) carregada = true;
    if (!carregada) return Falha("770", "772", 1, {}, true);
    for (std::size_t i = 1; i < v.Cargas.size(); ++i) {
        const Carga& c = v.Cargas[i];
        if (!c.Ativa || (c.Tipo != 3 && c.Tipo != 4)) continue;
        if (CentesimosCm(c.Distancia) < 0 || CentesimosCm(c.Distancia) > CentesimosCm(v.Comprimento)) {
            FalhaViga f = Falha("774", "776", 1, QStringLiteral("TextoCd(%1)").arg(c.Tipo), true);
            f.Valor = TextoNumero(v.Comprimento);
            return f;
        }
    }

    // Every role's diameter must have its row in the bar table: the design and the corbels
    // look their areas up there.
    auto naTabela = [&](double d) { return std::find(e.Bitolas.begin(), e.Bitolas.end(), d) != e.Bitolas.end(); };
    const struct {
        double bitola;
        bool opcional;  // 0 means "none"
        const char* caixa;
    } papeis[] = {{b.Estribo, false, "Combo(0)"}, {b.Porta, false, "Combo(1)"}, {b.Tirante, false, "Combo(2)"},
                  {b.Suspensao, false, "Combo(3)"}, {b.Costura, false, "Combo(4)"}, {b.Vertical, false, "Combo(5)"},
                  {b.Ferro1, false, "Lista(1)"}, {b.Ferro2, true, "Lista(1)"}};
    for (const auto& p : papeis) {
        if (p.bitola == 0) {
            if (p.opcional) continue;
            return Falha("778", "764", 4, QString::fromLatin1(p.caixa), true);
        }
        if (!naTabela(p.bitola)) {
            FalhaViga f = Falha("762", "764", 4, QString::fromLatin1(p.caixa), true);
            f.Valor = TextoNumero(p.bitola);
            return f;
        }
    }

    // NBR 6118 18.3.3.2: the engine refuses a stirrup under 5 mm; the table may list thinner bars.
    if (!EstriboAceito(b.Estribo)) return Falha("860", "764", 4, QStringLiteral("Combo(0)"));

    // Group B: the parts fit each other.
    const double esq = AlturaExtremo(e.ArranjoApoio[0], v.AEa, v.AEh);
    const double dir = AlturaExtremo(e.ArranjoApoio[1], v.ADa, v.ADh);
    if (!MesmoComprimento(esq, dir)) return Falha("142", "140", 2, {}, true);
    if (!e.SecaoCalculada) return Falha("028", "030", 3, QStringLiteral("Comanda"));
    if (e.TipoSecao == 11 && CentesimosCm(e.SecaoConfirmada.b2) >= CentesimosCm(e.SecaoConfirmada.b1))
        return Falha("724", "726", 3, B(2));
    if (auto f = ValidarAreaViga(e.AreaSecao)) return f;
    if (!MesmoComprimento(esq, e.AlturaSecao)) return Falha("144", "140", 3, {}, true);
    auto comE = [](std::int16_t a) { return a == 1 || a == 3 || a == 5 || a == 7 || a == 9; };
    if (comE(e.ArranjoApoio[0]) && v.CEe == 0) return Falha("210", "212", 2, QStringLiteral("TextoConsEsq(3)"), true);
    if (comE(e.ArranjoApoio[1]) && v.CDe == 0) return Falha("210", "212", 2, QStringLiteral("TextoConsDir(3)"), true);
    auto pilar = [](std::int16_t a) { return a >= 6 && a <= 9; };
    if (pilar(e.ArranjoApoio[0]) && CentesimosCm(v.CEc) < CentesimosCm(v.AEb))
        return Falha("230", "232", 2, QStringLiteral("TextoConsEsq(1)"));
    if (pilar(e.ArranjoApoio[1]) && CentesimosCm(v.CDc) < CentesimosCm(v.ADb))
        return Falha("230", "232", 2, QStringLiteral("TextoConsDir(1)"));
    if ((e.TipoSecao == 0 || e.TipoSecao == 1) &&
        (!MesmoComprimento(v.AEb, e.LarguraSecao) || !MesmoComprimento(v.ADb, e.LarguraSecao))) {
        FalhaViga f = Falha("236", "234", 2, {}, true);
        f.Aviso = true;
        return f;
    }
    return std::nullopt;
}

}  // namespace trelvanto
