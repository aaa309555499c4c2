#include "engine/viga_dimensiona.h"
#include "engine/armadura_corridas.h"
#include "engine/catalogo_secoes.h"
#include "engine/regras.h"

#include "engine/regras_nbr6118.h"

#include <cmath>
#include <utility>

namespace trelvanto {

namespace {

bool Positivo(double x) { return std::isfinite(x) && x > 0.0; }

VereditoViga VereditoDe(VereditoArmadura v) {
    switch (v) {
        case VereditoArmadura::Distribuida: return VereditoViga::Dimensionada;
        case VereditoArmadura::SemAreaFerro1: return VereditoViga::SemAreaFerro1;
        case VereditoArmadura::SemEstacoes: return VereditoViga::SemEsforcos;
        case VereditoArmadura::BarrasDemais: return VereditoViga::BarrasDemais;
    }
    return VereditoViga::BarrasDemais;
}

// Stations, run counters and the layout, shared by the in-memory and the file run.
void DimensionaEstacoes(const Viga& viga, const EsforcosViga& esforcos, DimensionamentoViga& r) {
    r.ErroCortante = false;
    r.TaxaMaxima = 0.0;
    r.Tabela.clear();
    r.Tabela.reserve(esforcos.Esforcos.size());
    for (const EsforcoSecao& e : esforcos.Esforcos) {
        EstacaoDimensionada est = DimensionaEstacao(e, viga.Materiais, r.Preparacao);
        if (est.Limites.ErroCortante) r.ErroCortante = true;
        if (est.Flexao.SemSolucao) ++r.EstacoesSemSolucao;
        if (est.TaxaArmadura > TaxaMaximaArmadura && est.TaxaArmadura > r.TaxaMaxima) r.TaxaMaxima = est.TaxaArmadura;
        r.Tabela.push_back(est.Registro);
    }
}

// Whatever the input, no station or bar run may carry an infinite value or not a number.
bool Finitos(const DimensionamentoViga& r) {
    for (const RegTabela& t : r.Tabela)
        for (double v : {t.Posicao, t.Momento, t.Cortante, t.Largura, t.Altura, t.AreaConcreto, t.LinhaNeutra,
                         t.AreaInferior, t.AreaSuperior, t.AreaMinima, t.AreaInferiorAdotada, t.AreaSuperiorAdotada,
                         t.EspacamentoEstribos})
            if (!std::isfinite(v)) return false;
    for (const RegArmadura& a : r.Armadura)
        for (double v : {a.Bitola, a.Inicio, a.Fim})
            if (!std::isfinite(v)) return false;
    return std::isfinite(r.TaxaMaxima);
}

bool AcoAcimaDoConcreto(const DimensionamentoViga& r) {
    for (const RegTabela& t : r.Tabela)
        if (!(t.AreaInferiorAdotada + t.AreaSuperiorAdotada <= TaxaFisicaMaxima * t.AreaConcreto)) return true;
    return false;
}

void Distribui(const Viga& viga, const std::vector<RegTabela>& estacoes, DimensionamentoViga& r) {
    DistribuicaoLongitudinal d = DistribuiArmadura(estacoes, viga.Comprimento, r.Preparacao.Propriedades.AlturaCalculo, viga.Materiais,
                                                   r.Preparacao.Bitolas);
    r.EixoInferior = d.EixoInferior;
    r.EixoSuperior = d.EixoSuperior;
    r.BarrasCorridas = d.BarrasCorridas;
    r.Veredito = VereditoDe(d.Veredito);
    // Runs that the layout cut to the same ends are written, and drawn, as one run.
    if (r.Veredito == VereditoViga::Dimensionada)
        r.Armadura = FundirCorridasIguais(d.Armaduras, ExtensaoFerroPrincipal(viga, d.EixoInferior));
}

// The diameters a design is detailed with: a stirrup of 5 mm at least (NBR 6118 18.3.3.2), the
// hanger bars and the second main bar (0: none) from the bar table, no corbel or support bar
// of a negative diameter.
VereditoViga VerificaBitolas(const Viga& viga, PreparacaoViga& prep) {
    const Bitolas& b = viga.Bitolas;
    auto recusa = [&prep](const char* campo) {
        prep.Campo = campo;
        return VereditoViga::BitolaRecusada;
    };
    if (!EstriboAceito(b.Estribo)) return recusa("Estribo");
    if (!(b.Porta > 0.0) || prep.Ausentes.Porta) return recusa("Porta");
    if (b.Ferro2 != 0.0 && (!(b.Ferro2 > 0.0) || prep.Ausentes.Ferro2)) return recusa("Ferro2");
    const std::pair<const char*, double> apoios[] = {{"Tirante", b.Tirante},     {"Horizontal", b.Horizontal},
                                                     {"Suspensao", b.Suspensao}, {"Vertical", b.Vertical},
                                                     {"Costura", b.Costura},     {"Necessario", b.Necessario}};
    for (const auto& [campo, phi] : apoios)
        if (!(phi >= 0.0)) return recusa(campo);
    return VereditoViga::Dimensionada;
}

VereditoViga Verifica(const Viga& viga, const EsforcosViga& esforcos, const TabelaFerragem& tabela,
                      DimensionamentoViga& r) {
    if (esforcos.Veredito != VereditoEsforcos::Calculado || esforcos.Esforcos.empty())
        return VereditoViga::SemEsforcos;
    const VereditoViga v = PreparaMateriais(viga, tabela, r.Preparacao);
    return v == VereditoViga::Dimensionada ? VerificaBitolas(viga, r.Preparacao) : v;
}

}  // namespace

VereditoViga PreparaMateriais(const Viga& viga, const TabelaFerragem& tabela, PreparacaoViga& prep) {
    prep = PreparacaoViga{};
    const Materiais& m = viga.Materiais;
    auto recusa = [&prep](VereditoViga v, const char* campo) {
        prep.Campo = campo;
        return v;
    };
    const struct {
        const char* campo;
        double valor, minimo, maximo;
    } faixas[] = {{"Fck", m.Fck, FckMinimo, FckMaximo},
                  {"Fyk", m.Fyk, FykMinimo, FykMaximo},
                  {"GamaE", m.GamaE, CoeficienteMinimo, CoeficienteMaximo},
                  {"GamaC", m.GamaC, CoeficienteMinimo, CoeficienteMaximo},
                  {"GamaS", m.GamaS, CoeficienteMinimo, CoeficienteMaximo},
                  {"ModuloEs", m.ModuloEs, ModuloEsMinimo, ModuloEsMaximo}};
    for (const auto& f : faixas)
        if (!NaFaixa(f.valor, f.minimo, f.maximo)) return recusa(VereditoViga::MateriaisInvalidos, f.campo);
    if (!CobrimentoAceito(m.Cobrimento)) return recusa(VereditoViga::MateriaisInvalidos, "Cobrimento");
    if (viga.TipoSecao < 0 || viga.TipoSecao > 11) return recusa(VereditoViga::SecaoInvalida, "TipoSecao");
    if (!DimensoesDaFormaAceitas(viga.TipoSecao, viga.SecaoConfirmada))
        return recusa(VereditoViga::SecaoInvalida, "SecaoConfirmada");
    // The corbels and beam ends are designed from the same record: their measures too.
    const std::pair<const char*, double> extremos[] = {
        {"CEb", viga.CEb}, {"CEc", viga.CEc}, {"CEh", viga.CEh},     {"CEe", viga.CEe},     {"CElar", viga.CElar},
        {"CEalt", viga.CEalt}, {"CDb", viga.CDb}, {"CDc", viga.CDc}, {"CDh", viga.CDh},     {"CDe", viga.CDe},
        {"CDlar", viga.CDlar}, {"CDalt", viga.CDalt}, {"AEb", viga.AEb}, {"AEc", viga.AEc}, {"AEh", viga.AEh},
        {"AEa", viga.AEa}, {"ADb", viga.ADb}, {"ADc", viga.ADc},     {"ADh", viga.ADh},     {"ADa", viga.ADa}};
    for (const auto& [campo, v] : extremos)
        if (!DimensaoAceita(v)) return recusa(VereditoViga::ApoioInvalido, campo);

    prep.Secao.TipoSecaoCalculo = viga.TipoSecao;
    prep.Secao.SecaoConfirmada = viga.SecaoConfirmada;
    PropriedadesSecao(prep.Secao, prep.Propriedades);
    PropriedadesGeometricas& p = prep.Propriedades;
    // Both bar rows must lie inside the section, on their own side of mid-height.
    if (!Positivo(p.AreaSecao) || !Positivo(p.AlturaSecao) || !Positivo(p.AlturaCalculo) ||
        !Positivo(p.LarguraCalculo))
        return recusa(VereditoViga::SecaoInvalida, "SecaoConfirmada");
    if (!(2.0 * m.Cobrimento < p.AlturaSecao) || !(p.AlturaCalculo - m.Cobrimento > 0.0))
        return recusa(VereditoViga::SecaoInvalida, "Cobrimento");
    if (p.LarguraAlma == 0.0) p.LarguraAlma = p.LarguraCalculo;
    if (!Positivo(p.LarguraAlma)) return recusa(VereditoViga::SecaoInvalida, "SecaoConfirmada");
    // NBR 6118 18.3.3.2: the stirrup at most a tenth of the web (the least width of the section).
    if (!EstriboCabeNaAlma(viga.Bitolas.Estribo, p.LarguraAlma)) return recusa(VereditoViga::BitolaRecusada, "Estribo");

    // Only the diameters come from the beam. The lookup keeps the previous area of a corbel
    // or support role whose diameter has no row, so the areas start at 0: a missing role
    // then has no area and is refused, instead of carrying an area left in the beam's copy
    // by an earlier lookup (of another diameter, or another beam).
    prep.Bitolas = trelvanto::Bitolas{};
    const trelvanto::Bitolas& d = viga.Bitolas;
    prep.Bitolas.Ferro1 = d.Ferro1, prep.Bitolas.Ferro2 = d.Ferro2, prep.Bitolas.Porta = d.Porta;
    prep.Bitolas.Estribo = d.Estribo, prep.Bitolas.Tirante = d.Tirante, prep.Bitolas.Horizontal = d.Horizontal;
    prep.Bitolas.Suspensao = d.Suspensao, prep.Bitolas.Vertical = d.Vertical, prep.Bitolas.Costura = d.Costura;
    prep.Bitolas.Necessario = d.Necessario;
    prep.Ausentes = LerAreasBitolas(tabela, prep.Bitolas);
    if (!(prep.Bitolas.AreaFerro1 > 0.0)) return recusa(VereditoViga::SemAreaFerro1, "Ferro1");
    if (!(prep.Bitolas.AreaEstribo > 0.0)) return recusa(VereditoViga::SemAreaEstribo, "Estribo");

    // One effective depth for bending, shear and the layout: the bars' axis at RecuoFerro1,
    // within the section and each row on its own side of mid-height.
    prep.RecuoFerro1 = m.Cobrimento + prep.Bitolas.Ferro1 / 20.0;
    if (!(2.0 * prep.RecuoFerro1 < p.AlturaSecao)) return recusa(VereditoViga::SecaoInvalida, "Cobrimento");
    Materiais eixo = m;
    eixo.Cobrimento = prep.RecuoFerro1;

    prep.Perfil = MontaPerfil(viga.TipoSecao, prep.Secao.SecaoConfirmada, false);
    prep.PerfilInvertido = MontaPerfil(viga.TipoSecao, prep.Secao.SecaoConfirmada, true);
    PreparaResistencias(eixo, prep.Perfil, ToleranciaViga, prep.Resistencias);
    PreparaResistencias(eixo, prep.PerfilInvertido, ToleranciaViga, prep.ResistenciasInvertidas);
    LimitaDuctilidadeViga(prep.Perfil, prep.Resistencias);
    LimitaDuctilidadeViga(prep.PerfilInvertido, prep.ResistenciasInvertidas);
    prep.AreaMinimaPositiva = AreaMinimaFlexaoViga(viga.TipoSecao, m, p, prep.Perfil, prep.Resistencias);
    prep.AreaMinimaNegativa = AreaMinimaFlexaoViga(viga.TipoSecao, m, p, prep.PerfilInvertido, prep.ResistenciasInvertidas);
    return VereditoViga::Dimensionada;
}

EstacaoDimensionada DimensionaEstacao(const EsforcoSecao& esforco, const Materiais& m, PreparacaoViga& prep) {
    EstacaoDimensionada est;
    // A hogging moment compresses the bottom face: the section is designed turned over, so
    // that a T or L section is not taken to have its flange in compression.
    est.Negativa = esforco.Momento < 0.0;
    const PerfilSecao& perfil = est.Negativa ? prep.PerfilInvertido : prep.Perfil;
    ResistenciasCalculo rc = est.Negativa ? prep.ResistenciasInvertidas : prep.Resistencias;

    EsforcosCalculo ec = CalculaEsforcos(m, rc, perfil, std::abs(esforco.Momento), std::abs(esforco.Cortante), 0.0);
    DimensionaDuasCamadasBloco(perfil, rc, ec, est.Flexao);
    LimitesArmadura(0, ec, rc, prep.Propriedades, prep.RecuoFerro1, prep.Bitolas, est.Limites, false,
                    est.Negativa ? prep.AreaMinimaNegativa : prep.AreaMinimaPositiva);

    // AreaAco1 is the row far from the compressed face: the bottom row when sagging, the top
    // row when hogging.
    double inferior = est.Flexao.AreaAco1, superior = est.Flexao.AreaAco2;
    if (est.Negativa) std::swap(inferior, superior);

    const PropriedadesGeometricas& p = prep.Propriedades;
    RegTabela& t = est.Registro;
    t.Posicao = esforco.Posicao;
    t.Momento = esforco.Momento;
    t.Cortante = esforco.Cortante;
    t.Largura = p.LarguraCalculo;
    t.Altura = p.AlturaCalculo;
    t.AreaConcreto = p.AreaSecao;
    t.LinhaNeutra = est.Flexao.ProfundidadeBloco;
    t.AreaInferior = t.AreaInferiorAdotada = inferior;
    t.AreaSuperior = t.AreaSuperiorAdotada = superior;
    t.AreaMinima = est.Limites.AreaMinima;
    t.EspacamentoEstribos = est.Limites.EspacamentoEstribos;

    est.TaxaArmadura = (inferior + superior) / p.AreaSecao;

    // Minimum steel on the tension face only (NBR 6118 17.3.5.2.1).
    if (est.Negativa) {
        if (superior < t.AreaMinima) t.AreaSuperiorAdotada = t.AreaMinima;
    } else {
        if (inferior < t.AreaMinima) t.AreaInferiorAdotada = t.AreaMinima;
    }
    return est;
}

DimensionamentoViga DimensionaViga(const Viga& viga, const EsforcosViga& esforcos, const TabelaFerragem& tabela) {
    DimensionamentoViga r;
    r.Veredito = Verifica(viga, esforcos, tabela, r);
    if (r.Veredito != VereditoViga::Dimensionada) return r;
    DimensionaEstacoes(viga, esforcos, r);
    if (AcoAcimaDoConcreto(r)) {
        r.Veredito = VereditoViga::AcoAcimaDoConcreto;
        return r;
    }
    Distribui(viga, r.Tabela, r);
    if (r.Veredito == VereditoViga::Dimensionada && !Finitos(r)) r.Veredito = VereditoViga::ValorNaoFinito;
    return r;
}

DimensionamentoViga DimensionaViga(const Viga& viga, const EsforcosViga& esforcos, const TabelaFerragem& tabela,
                                   const std::filesystem::path& pastaDados, const SubstituiArquivo& substitui) {
    DimensionamentoViga r;
    auto falha = [&](ErroArquivoDad e) {
        r.Veredito = VereditoViga::FalhaArquivo;
        r.ErroArquivo = e;
        ApagaArquivosDad(pastaDados);  // never leave a half-written pair behind
        return r;
    };
    if (ErroArquivoDad e = ApagaArquivosDad(pastaDados); e != ErroArquivoDad::Nenhum) return falha(e);
    r.Veredito = Verifica(viga, esforcos, tabela, r);
    if (r.Veredito != VereditoViga::Dimensionada) return r;

    const std::filesystem::path tabelaDad = pastaDados / NomeArquivoTabela;
    const std::filesystem::path armaduraDad = pastaDados / NomeArquivoArmadura;
    DimensionaEstacoes(viga, esforcos, r);
    if (!Finitos(r)) {
        r.Veredito = VereditoViga::ValorNaoFinito;
        return r;
    }
    if (AcoAcimaDoConcreto(r)) {
        r.Veredito = VereditoViga::AcoAcimaDoConcreto;
        return r;
    }
    if (ErroArquivoDad e = GravaTabela(tabelaDad, r.Tabela, substitui); e != ErroArquivoDad::Nenhum) return falha(e);

    // The layout works from the station file as written.
    std::vector<RegTabela> lidas;
    if (ErroArquivoDad e = LeTabela(tabelaDad, lidas); e != ErroArquivoDad::Nenhum) return falha(e);
    Distribui(viga, lidas, r);
    if (r.Veredito == VereditoViga::Dimensionada && !Finitos(r)) r.Veredito = VereditoViga::ValorNaoFinito;
    if (r.Veredito != VereditoViga::Dimensionada) {
        ApagaArquivosDad(pastaDados);
        return r;
    }
    if (ErroArquivoDad e = GravaArmadura(armaduraDad, r.Armadura, substitui); e != ErroArquivoDad::Nenhum) return falha(e);
    return r;
}

}  // namespace trelvanto
