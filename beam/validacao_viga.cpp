#include "beam/validacao_viga.h"

#include "engine/catalogo_secoes.h"
#include "engine/consolo_dimensiona.h"
#include "engine/regras.h"
#include "engine/regras_nbr6118.h"
#include "foundation/numeros.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace trelvanto {

namespace {
FalhaViga Falha(const char* texto, const char* titulo, int pagina, QString foco = {}) {
    FalhaViga f;
    f.Texto = QString::fromLatin1(texto);
    f.Titulo = QString::fromLatin1(titulo);
    f.Pagina = pagina;
    f.Foco = std::move(foco);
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

// A value outside what its box takes for `entrada` (Messages 620, title 768), with that range:
// never below 0, as no box of the editor takes a minus, and a bound the engine refuses itself
// (an open one) moved in by the last decimal the box holds (`casas`), so that the numbers told
// are ones the box takes.
FalhaViga ForaDaFaixa(EntradaCalculo entrada, int casas, int pagina, const QString& caixa) {
    const FaixaEntrada faixa = FaixaDaEntrada(entrada);
    const double passo = std::pow(10.0, -casas);
    FalhaViga f = Falha("620", "768", pagina, caixa);
    f.Faixa = true;
    f.Minimo = faixa.Minimo < 0 ? 0.0 : faixa.Aberta ? faixa.Minimo + passo : faixa.Minimo;
    f.Maximo = faixa.Aberta ? faixa.Maximo - passo : faixa.Maximo;
    return f;
}

// The boxes of the section page hold two decimals.
constexpr int CasasSecao = 2;

// The dimensions `forma` uses, each against the range of a section dimension.
std::optional<FalhaViga> DimensaoForaDaFaixa(std::int16_t tipo, const DimensoesSecao& d) {
    const FormaSecao* forma = FormaDaSecao(tipo);
    if (!forma) return std::nullopt;
    for (int k = 0; k < NumeroDimensoes; ++k)
        if (((forma->Usadas >> k) & 1u) &&
            !EntradaAceita(EntradaCalculo::DimensaoSecao, ValorDimensao(d, static_cast<Dimensao>(k))))
            return ForaDaFaixa(EntradaCalculo::DimensaoSecao, CasasSecao, 3, k < 5 ? B(k + 1) : H(k - 4));
    return std::nullopt;
}
}  // namespace

VereditoResultados VerificarResultados(bool erroCortante, std::int32_t estacoesSemSolucao, double taxaMaxima) {
    if (erroCortante) return VereditoResultados::ErroCortante;
    if (estacoesSemSolucao > 0) return VereditoResultados::SemSolucao;
    // The beam's largest ratio is never negative (0 when no station passes 4 %): the
    // stations without a solution are counted above, not told by the ratio.
    switch (ClassificaTaxa(taxaMaxima)) {
    case ClasseTaxa::AcimaDeSeis: return VereditoResultados::TaxaExcessiva;
    case ClasseTaxa::EntreQuatroESeis: return VereditoResultados::TaxaElevada;
    case ClasseTaxa::SemSolucao:
    case ClasseTaxa::AteQuatro: break;
    }
    return VereditoResultados::Passa;
}

std::optional<FalhaViga> FalhaDosResultados(bool erroCortante, std::int32_t estacoesSemSolucao, double taxaMaxima,
                                            bool taxaElevadaAceita) {
    const QString taxa = FormatarNumero(taxaMaxima, QStringLiteral("0.0%"));
    FalhaViga f;
    switch (VerificarResultados(erroCortante, estacoesSemSolucao, taxaMaxima)) {
    case VereditoResultados::Passa: return std::nullopt;
    case VereditoResultados::ErroCortante:
        f = Falha("020", "022", -1);
        f.Critica = true;
        return f;
    case VereditoResultados::SemSolucao:
        f = Falha("780", "782", -1);
        f.Valor = QString::number(estacoesSemSolucao);
        f.Critica = true;
        return f;
    case VereditoResultados::TaxaExcessiva:
        f = Falha("072", "074", -1);
        f.Valor = taxa;
        return f;
    case VereditoResultados::TaxaElevada:
        if (taxaElevadaAceita) return std::nullopt;
        f = Falha("016", "018", -1);
        f.Valor = taxa;
        f.Pergunta = true;
        return f;
    }
    return std::nullopt;
}

std::optional<FalhaViga> DimensoesForaDaFaixa(std::int16_t tipo, const DimensoesSecao& d) {
    return DimensaoForaDaFaixa(tipo, d);
}

std::optional<FalhaViga> FalhaDaCaixa(const QString& caixa, const QString& texto, int pagina, bool negativos) {
    const QString t = texto.trimmed();
    const char* chave = nullptr;
    if (t.isEmpty()) chave = "5206";
    else if (const auto n = LerNumero(t); !n || !std::isfinite(*n)) chave = "5207";
    else if (*n < 0 && !negativos) chave = "5213";
    if (!chave) return std::nullopt;
    FalhaViga f = Falha(chave, chave == std::string_view("5213") ? "5205" : "5208", pagina, caixa);
    f.Nomeada = true;
    f.Valor = t;
    return f;
}

std::int64_t CentesimosCm(double cm) {
    // A huge or non-finite length stays the largest (or least) one: llround past 2^63 is undefined.
    constexpr double limite = 9.0e18;
    const double c = cm * 100.0;
    if (std::isnan(c)) return 0;
    return std::llround(std::clamp(c, -limite, limite));
}
bool MesmoComprimento(double a, double b) { return CentesimosCm(a) == CentesimosCm(b); }

std::optional<FalhaViga> ValidarSecaoViga(std::int16_t tipo, const DimensoesSecao& d) {
    std::optional<FalhaViga> f;
    switch (tipo) {
    case 0: return Presentes({{d.b1, B(1)}, {d.h1, H(1)}});
    case 1:
        if ((f = Presentes({{d.b1, B(1)}, {d.b2, B(2)}, {d.h1, H(1)}, {d.h2, H(2)}, {d.h3, H(3)}}))) return f;
        if (CentesimosCm(2 * d.b2) >= CentesimosCm(d.b1)) return Falha("012", "000", 3, B(2));
        if (CentesimosCm(d.h2 + d.h3) >= CentesimosCm(d.h1)) return Falha("014", "000", 3, H(2));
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
        return Falha("120", "122", 1);
    if (Zero({v.CEb, v.CEc, v.CEh, v.CEe, v.CElar, v.CEalt}) || Zero({v.CDb, v.CDc, v.CDh, v.CDe, v.CDlar, v.CDalt}) ||
        Zero({v.AEb, v.AEc, v.AEh, v.AEa}) || Zero({v.ADb, v.ADc, v.ADh, v.ADa}))
        return Falha("124", "126", 2);
    if (e.PropriedadesVazias) return Falha("128", "130", 3);
    if (Zero({m.Fck}) || Zero({m.Fyk}) || Zero({b.Estribo}) || Zero({b.Porta}) || Zero({m.GamaE}) ||
        Zero({m.GamaC}) || Zero({m.GamaS}) || Zero({m.ModuloEs}) || Zero({m.Cobrimento}) || Zero({b.Ferro1, b.Ferro2}))
        return Falha("132", "134", 4);

    // The loads the analysis will see: a value left in the box of a deleted load is no load.
    bool carregada = false;
    for (std::size_t i = 1; i < v.Cargas.size(); ++i)
        if (v.Cargas[i].Ativa && v.Cargas[i].Tipo >= 0 && v.Cargas[i].Tipo <= 4 && v.Cargas[i].Valor != 0) carregada = true;
    if (!carregada) return Falha("770", "772", 1);
    if (auto f = CargaForaDoVao(v.Cargas, v.Comprimento)) return f;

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
            return Falha("778", "764", 4, QString::fromLatin1(p.caixa));
        }
        if (!naTabela(p.bitola)) {
            FalhaViga f = Falha("762", "764", 4, QString::fromLatin1(p.caixa));
            f.Valor = TextoNumero(p.bitola);
            return f;
        }
    }

    // The values the engine would refuse, each named by its box; the section's dimensions only
    // once "Validar" has confirmed what the boxes show (until then it is asked for, below).
    if (auto f = ForaDaFaixaDoCalculo(v, e.SecaoCalculada)) return f;
    // The gap and the bearing within what the element elevation draws.
    const struct {
        double mm, maximo;
        const char* caixa;
    } medidas[] = {{e.FolgaMm, FolgaMaximaMm, "FolgaMax"}, {e.ApoioMm, ApoioMaximoMm, "ApoioMax"}};
    for (const auto& m : medidas)
        if (!(std::isfinite(m.mm) && m.mm >= 0 && m.mm <= m.maximo)) {
            FalhaViga f = Falha("620", "768", 2, QString::fromLatin1(m.caixa));
            f.Faixa = true;
            f.Maximo = m.maximo;
            return f;
        }
    // NBR 6118 18.3.3.2: the engine refuses a stirrup under 5 mm; the table may list thinner bars.
    if (!EstriboAceito(b.Estribo)) return Falha("860", "764", 4, QStringLiteral("Combo(0)"));

    // Group B: the parts fit each other.
    const double esq = AlturaExtremo(e.ArranjoApoio[0], v.AEa, v.AEh);
    const double dir = AlturaExtremo(e.ArranjoApoio[1], v.ADa, v.ADh);
    if (!MesmoComprimento(esq, dir)) return Falha("142", "140", 2);
    if (!e.SecaoCalculada) return Falha("028", "030", 3, QStringLiteral("Comanda"));
    if (e.TipoSecao == 11 && CentesimosCm(e.SecaoConfirmada.b2) >= CentesimosCm(e.SecaoConfirmada.b1))
        return Falha("724", "726", 3, B(2));
    if (auto f = ValidarAreaViga(e.AreaSecao)) return f;
    if (!MesmoComprimento(esq, e.AlturaSecao)) return Falha("144", "140", 3);
    auto comE = [](std::int16_t a) { return a == 1 || a == 3 || a == 5 || a == 7 || a == 9; };
    if (comE(e.ArranjoApoio[0]) && v.CEe == 0) return Falha("210", "212", 2, QStringLiteral("TextoConsEsq(3)"));
    if (comE(e.ArranjoApoio[1]) && v.CDe == 0) return Falha("210", "212", 2, QStringLiteral("TextoConsDir(3)"));
    // NBR 9062 7.3: a sloped corbel's outer face at least half its height at the column; the
    // design would otherwise take the whole root depth under a load that sits on the thin front.
    if (comE(e.ArranjoApoio[0]) && !FaceExternaSuficiente(v.CEh, v.CEh + v.CEe))
        return Falha("4702", "4704", 2, QStringLiteral("TextoConsEsq(2)"));
    if (comE(e.ArranjoApoio[1]) && !FaceExternaSuficiente(v.CDh, v.CDh + v.CDe))
        return Falha("4702", "4704", 2, QStringLiteral("TextoConsDir(2)"));
    auto pilar = [](std::int16_t a) { return a >= 6 && a <= 9; };
    if (pilar(e.ArranjoApoio[0]) && CentesimosCm(v.CEc) < CentesimosCm(v.AEb))
        return Falha("230", "232", 2, QStringLiteral("TextoConsEsq(1)"));
    if (pilar(e.ArranjoApoio[1]) && CentesimosCm(v.CDc) < CentesimosCm(v.ADb))
        return Falha("230", "232", 2, QStringLiteral("TextoConsDir(1)"));
    // Last, the engine itself: whatever else it refuses, and whatever the results step would
    // refuse of its design, is told now, never at a later step.
    TabelaFerragem nominal;
    if (e.Ferragem.empty())
        for (double d : e.Bitolas) nominal.push_back({d, 3.14159265358979 * d * d / 400.0, 0.0});
    if (auto f = RecusaDoCalculo(v, e.Ferragem.empty() ? nominal : e.Ferragem, e.TaxaElevadaAceita)) return f;
    if ((e.TipoSecao == 0 || e.TipoSecao == 1) &&
        (!MesmoComprimento(v.AEb, e.LarguraSecao) || !MesmoComprimento(v.ADb, e.LarguraSecao))) {
        FalhaViga f = Falha("236", "234", 2);
        f.Aviso = true;
        return f;
    }
    return std::nullopt;
}

std::optional<FalhaViga> CargaForaDoVao(const std::vector<Carga>& cargas, double comprimento) {
    for (std::size_t i = 1; i < cargas.size(); ++i) {
        const Carga& c = cargas[i];
        if (!c.Ativa || (c.Tipo != 3 && c.Tipo != 4)) continue;
        if (CentesimosCm(c.Distancia) >= 0 && CentesimosCm(c.Distancia) <= CentesimosCm(comprimento)) continue;
        FalhaViga f = Falha(c.Tipo == 3 ? "610" : "611", "612", 1, QStringLiteral("TextoCd(%1)").arg(c.Tipo));
        f.Valor = TextoNumero(c.Distancia, 2);
        f.Valor2 = TextoNumero(comprimento, 2);
        return f;
    }
    return std::nullopt;
}

std::optional<FalhaViga> ForaDaFaixaDoCalculo(const Viga& v, bool secao) {
    std::optional<FalhaViga> f;
    auto testar = [&](EntradaCalculo entrada, double valor, int casas, int pagina, const QString& caixa) {
        if (!f && !EntradaAceita(entrada, valor)) f = ForaDaFaixa(entrada, casas, pagina, caixa);
    };
    // The decimals each box holds: whole percent, load values and measures to 0.01, fck, fyk
    // and Es whole, the factors and the cover to 0.01.
    testar(EntradaCalculo::Engaste, v.EngasteEsq, 0, 1, QStringLiteral("EngasteTexto(0)"));
    testar(EntradaCalculo::Engaste, v.EngasteDir, 0, 1, QStringLiteral("EngasteTexto(1)"));
    for (std::size_t i = 1; i < v.Cargas.size(); ++i) {
        const Carga& c = v.Cargas[i];
        if (c.Ativa && c.Tipo >= 0 && c.Tipo <= 4)
            testar(EntradaCalculo::Carga, c.Valor, 2, 1, QStringLiteral("TextoC(%1)").arg(c.Tipo));
    }
    const double ce[6] = {v.CEb, v.CEc, v.CEh, v.CEe, v.CElar, v.CEalt};
    const double cd[6] = {v.CDb, v.CDc, v.CDh, v.CDe, v.CDlar, v.CDalt};
    const double ae[4] = {v.AEb, v.AEc, v.AEh, v.AEa};
    const double ad[4] = {v.ADb, v.ADc, v.ADh, v.ADa};
    for (int i = 0; i < 6; ++i) testar(EntradaCalculo::MedidaExtremo, ce[i], 2, 2, QStringLiteral("TextoConsEsq(%1)").arg(i));
    for (int i = 0; i < 4; ++i) testar(EntradaCalculo::MedidaExtremo, ae[i], 2, 2, QStringLiteral("TextoVigaEsq(%1)").arg(i));
    for (int i = 0; i < 4; ++i) testar(EntradaCalculo::MedidaExtremo, ad[i], 2, 2, QStringLiteral("TextoVigaDir(%1)").arg(i));
    for (int i = 0; i < 6; ++i) testar(EntradaCalculo::MedidaExtremo, cd[i], 2, 2, QStringLiteral("TextoConsDir(%1)").arg(i));
    if (!f && secao) f = DimensaoForaDaFaixa(v.TipoSecao, v.SecaoConfirmada);
    const Materiais& m = v.Materiais;
    testar(EntradaCalculo::Fck, m.Fck, 0, 4, QStringLiteral("TextoD(6)"));
    testar(EntradaCalculo::Fyk, m.Fyk, 0, 4, QStringLiteral("TextoD(7)"));
    testar(EntradaCalculo::Coeficiente, m.GamaE, 2, 4, QStringLiteral("TextoD(16)"));
    testar(EntradaCalculo::Coeficiente, m.GamaC, 2, 4, QStringLiteral("TextoD(17)"));
    testar(EntradaCalculo::Coeficiente, m.GamaS, 2, 4, QStringLiteral("TextoD(18)"));
    testar(EntradaCalculo::ModuloEs, m.ModuloEs, 0, 4, QStringLiteral("TextoD(19)"));
    testar(EntradaCalculo::Cobrimento, m.Cobrimento, 2, 4, QStringLiteral("TextoD(20)"));
    return f;
}

std::optional<FalhaViga> ExplicarEsforcos(const Viga& v, const EsforcosViga& esforcos) {
    // The load the analysis refused, numbered as the user counts them (from 1).
    auto carga = [&esforcos](const char* texto) {
        FalhaViga f = Falha(texto, "633", 1);
        f.Valor = QString::number(esforcos.CargaRecusada + 1);
        return f;
    };
    switch (esforcos.Veredito) {
    case VereditoEsforcos::Calculado: return std::nullopt;
    case VereditoEsforcos::VaoInvalido: {
        FalhaViga f = Falha("630", "633", 1, QStringLiteral("TextoCompr"));
        const FaixaEntrada faixa = FaixaDaEntrada(EntradaCalculo::Comprimento);
        f.Valor = TextoNumero(faixa.Minimo);
        f.Valor2 = TextoNumero(faixa.Maximo);
        return f;
    }
    case VereditoEsforcos::CargaForaDoVao:
        if (auto f = CargaForaDoVao(v.Cargas, v.Comprimento)) return f;
        return Falha("632", "633", 1);
    case VereditoEsforcos::DadoInvalido:
        if (auto f = ForaDaFaixaDoCalculo(v)) return f;
        return Falha("631", "633", 1);
    case VereditoEsforcos::TipoDeCarga: return carga("656");
    case VereditoEsforcos::PontuaisDemais: return carga("657");
    }
    return Falha("644", "633", 1);
}

std::optional<FalhaViga> ExplicarDimensionamento(const Viga& v, VereditoViga veredito, const std::string& campo) {
    auto bitola = [](const char* texto, int pagina, const char* caixa, double mm) {
        FalhaViga f = Falha(texto, "645", pagina, QString::fromLatin1(caixa));
        f.Valor = TextoNumero(mm);
        return f;
    };
    switch (veredito) {
    case VereditoViga::Dimensionada: return std::nullopt;
    case VereditoViga::SemEsforcos: return Falha("634", "645", 1);
    case VereditoViga::SecaoInvalida:
        if (auto f = ForaDaFaixaDoCalculo(v)) return f;
        return Falha("635", "645", 3);
    case VereditoViga::MateriaisInvalidos:
        if (auto f = ForaDaFaixaDoCalculo(v)) return f;
        return Falha("636", "645", 4);
    case VereditoViga::SemAreaFerro1: return bitola("637", 4, "Lista(1)", v.Bitolas.Ferro1);
    case VereditoViga::SemAreaEstribo: return bitola("638", 4, "Combo(0)", v.Bitolas.Estribo);
    case VereditoViga::BarrasDemais: return Falha("639", "645", 1);
    case VereditoViga::FalhaArquivo: return Falha("640", "645", -1);
    case VereditoViga::ApoioInvalido:
        if (auto f = ForaDaFaixaDoCalculo(v)) return f;
        return Falha("641", "645", 2);
    case VereditoViga::ValorNaoFinito: return Falha("642", "645", 1);
    case VereditoViga::AcoAcimaDoConcreto: return Falha("643", "645", 3);
    case VereditoViga::BitolaRecusada: {
        const Bitolas& b = v.Bitolas;
        if (campo == "Estribo") {
            // Too thin (under 5 mm), or too thick for its web (NBR 6118 18.3.3.2): then both
            // figures are named.
            PropriedadesGeometricas p;
            Secao s;
            s.TipoSecaoCalculo = v.TipoSecao;
            s.SecaoConfirmada = v.SecaoConfirmada;
            PropriedadesSecao(s, p);
            const double alma = p.LarguraAlma != 0.0 ? p.LarguraAlma : p.LarguraCalculo;
            if (EstriboAceito(b.Estribo) && !EstriboCabeNaAlma(b.Estribo, alma)) {
                FalhaViga f = Falha("4106", "645", 4, QStringLiteral("Combo(0)"));
                f.Valor = TextoNumero(b.Estribo);
                f.Valor2 = TextoNumero(alma);
                return f;
            }
            return Falha("860", "645", 4, QStringLiteral("Combo(0)"));
        }
        if (campo == "Porta") return bitola("658", 4, "Combo(1)", b.Porta);
        if (campo == "Ferro2") return bitola("659", 4, "Lista(1)", b.Ferro2);
        // A corbel or beam-end bar of a negative diameter: only a damaged row holds one.
        const std::pair<const char*, double> apoios[] = {{"Tirante", b.Tirante},     {"Horizontal", b.Horizontal},
                                                         {"Suspensao", b.Suspensao}, {"Vertical", b.Vertical},
                                                         {"Costura", b.Costura},     {"Necessario", b.Necessario}};
        for (const auto& [nome, phi] : apoios)
            if (campo == nome) return bitola("660", 4, "", phi);
        return Falha("644", "645", 4);
    }
    }
    // A refusal this program does not know by name yet: still the user's words, never a number.
    return Falha("644", "645", 1);
}

std::optional<FalhaViga> RecusaDoCalculo(const Viga& v, const TabelaFerragem& tabela, bool taxaElevadaAceita) {
    const EsforcosViga esforcos = CalculoEsforcos(v);
    if (auto f = ExplicarEsforcos(v, esforcos)) return f;
    PreparacaoViga prep;
    const VereditoViga veredito = PreparaMateriais(v, tabela, prep);
    if (veredito == VereditoViga::SemAreaFerro1 || veredito == VereditoViga::SemAreaEstribo) return std::nullopt;
    if (auto f = ExplicarDimensionamento(v, veredito, prep.Campo)) return f;
    // The design itself, in memory and over the same table: what it refuses for these loads
    // (more steel than the section holds, more bars than fit), and what the results step would
    // refuse of it (struts, stations without a solution, the ratio), is told now, never only at
    // the results step.
    const DimensionamentoViga d = DimensionaViga(v, esforcos, tabela);
    if (d.Veredito == VereditoViga::SemAreaFerro1 || d.Veredito == VereditoViga::SemAreaEstribo) return std::nullopt;
    if (auto f = ExplicarDimensionamento(v, d.Veredito, d.Preparacao.Campo)) return f;
    return FalhaDosResultados(d.ErroCortante, d.EstacoesSemSolucao, d.TaxaMaxima, taxaElevadaAceita);
}

}  // namespace trelvanto
