// One section design run: checks the input, sets the design values up, runs the two-layer or
// the layered path on the face the moment compresses, and derives the minimum steel and the
// stirrups. A negative moment is designed on the section turned over, and the results are
// reported on the faces of the section as entered.
#include "engine/secao_projeto.h"
#include "engine/catalogo_secoes.h"
#include "engine/regras.h"
#include "engine/regras_nbr6118.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>

namespace trelvanto {

namespace {

bool Finito(double v) { return std::isfinite(v); }

std::string Numero(double v) {
    std::string t = std::to_string(v);
    t.erase(t.find_last_not_of('0') + 1);
    if (!t.empty() && t.back() == '.') t.pop_back();
    return t;
}

// "from a to b unit", for the reasons of a refusal.
std::string Faixa(double minimo, double maximo, const char* unidade) {
    std::string t = "from " + Numero(minimo) + " to " + Numero(maximo);
    if (*unidade) t += std::string(" ") + unidade;
    return t;
}

// `detalhe`, when given, is the reason with its numbers (a range); the form shows the refusal's
// own text in the user's language, never this.
bool Recusa(ResultadoSecao& r, RecusaSecao recusa, std::string detalhe = {}) {
    r.Situacao = SituacaoSecao::NaoDimensionavel;
    r.Recusa = recusa;
    r.Motivo = detalhe.empty() ? std::string(TextoRecusa(recusa)) : std::move(detalhe);
    r.Flexao = ResultadoFlexao{};
    r.Flexao.SemSolucao = true;
    r.Flexao.TaxaArmadura = -1.0;
    return false;
}

bool ValidaEntrada(const EntradaSecao& e, ResultadoSecao& r) {
    if (e.TipoSecaoCalculo < 0 || e.TipoSecaoCalculo > 11)
        return Recusa(r, RecusaSecao::FormaInvalida);
    if (!DimensoesDaFormaAceitas(e.TipoSecaoCalculo, e.SecaoConfirmada))
        return Recusa(r, RecusaSecao::DimensaoInvalida);
    const Materiais& m = e.Materiais;
    if (!NaFaixa(m.Fck, FckMinimo, FckMaximo))
        return Recusa(r, RecusaSecao::FckForaDaFaixa, "fck must be " + Faixa(FckMinimo, FckMaximo, "MPa"));
    if (!NaFaixa(m.Fyk, FykMinimo, FykMaximo))
        return Recusa(r, RecusaSecao::FykForaDaFaixa, "fyk must be " + Faixa(FykMinimo, FykMaximo, "MPa"));
    for (double v : {m.GamaE, m.GamaC, m.GamaS})
        if (!NaFaixa(v, CoeficienteMinimo, CoeficienteMaximo))
            return Recusa(r, RecusaSecao::CoeficienteForaDaFaixa,
                          "the partial factors must be " + Faixa(CoeficienteMinimo, CoeficienteMaximo, ""));
    if (!NaFaixa(m.ModuloEs, ModuloEsMinimo, ModuloEsMaximo))
        return Recusa(r, RecusaSecao::ModuloEsForaDaFaixa,
                      "the steel modulus must be " + Faixa(ModuloEsMinimo, ModuloEsMaximo, "MPa"));
    if (!CobrimentoAceito(m.Cobrimento)) return Recusa(r, RecusaSecao::CobrimentoNaoPositivo);
    if (!EsforcoAceito(e.Momento) || !EsforcoAceito(e.Cortante) || !EsforcoAceito(e.Normal))
        return Recusa(r, RecusaSecao::EsforcosInvalidos);
    if (e.TipoSecaoCalculo != 11 && (e.Arranjo < 0 || e.Arranjo > 2))
        return Recusa(r, RecusaSecao::ArranjoInvalido);
    return true;
}

bool ValidaPerfil(const EntradaSecao& e, const PerfilSecao& perfil, ResultadoSecao& r) {
    const auto& d = e.SecaoConfirmada;
    if (e.TipoSecaoCalculo == 11) {
        if (!(d.b1 > 0.0)) return Recusa(r, RecusaSecao::CirculoSemDiametro);
        if (!(d.b2 < d.b1)) return Recusa(r, RecusaSecao::FuroMaiorQueCirculo);
    } else {
        for (const auto& c : perfil.Camadas)
            if (c.Espessura < 0.0 || c.LarguraTopo < 0.0 || c.LarguraBase < 0.0)
                return Recusa(r, RecusaSecao::FormaIncoerente);
    }
    if (!(perfil.AlturaSecao > 0.0) || !(perfil.AreaSecao > 0.0))
        return Recusa(r, RecusaSecao::SecaoSemArea);
    // Both bar rows must lie inside the section, the tensioned one below the compressed one.
    if (!CobrimentoCabeNaAltura(e.Materiais.Cobrimento, perfil.AlturaSecao))
        return Recusa(r, RecusaSecao::CobrimentoExcessivo);
    return true;
}

bool ValidaBitolas(const EntradaSecao& e, const TabelaFerragem& tabela, double menorEspessura, ResultadoSecao& r) {
    Bitolas& b = r.Bitolas;
    b = trelvanto::Bitolas{};
    b.Ferro1 = e.Ferro1;
    b.Ferro2 = e.Ferro2;
    b.Estribo = e.Estribo;
    b.Porta = e.Porta;
    const BitolasAusentes falta = LerAreasBitolas(tabela, b);
    auto ausente = [](double diametro, bool semLinha) { return diametro != 0.0 && semLinha; };
    if (ausente(e.Ferro1, falta.Ferro1) || ausente(e.Ferro2, falta.Ferro2) ||
        ausente(e.Estribo, falta.Estribo) || ausente(e.Porta, falta.Porta))
        return Recusa(r, RecusaSecao::BitolaAusente);
    if (e.TipoPeca == 0 && !(b.AreaEstribo > 0.0))
        return Recusa(r, RecusaSecao::EstriboSemArea);
    // The least diameters of NBR 6118: a beam's stirrup; a column's bars and its ties, which
    // also hold a quarter of its thickest bar (a diameter 0 is one not chosen).
    if (e.TipoPeca == 0 && !EstriboAceito(e.Estribo)) return Recusa(r, RecusaSecao::EstriboFino);
    if (e.TipoPeca == 1) {
        for (double phi : {e.Ferro1, e.Ferro2})
            if (phi != 0.0 && !BarraPilarAceita(phi)) return Recusa(r, RecusaSecao::BarraPilarFina);
        if (e.Estribo != 0.0 && !EstriboPilarAceito(e.Estribo, std::max(e.Ferro1, e.Ferro2)))
            return Recusa(r, RecusaSecao::EstriboPilarFino);
    }
    // And the largest: a beam's stirrup within a tenth of its web (the shear width), a column's
    // bar within an eighth of its least thickness.
    if (e.TipoPeca == 0 && !EstriboCabeNaAlma(e.Estribo, r.Propriedades.LarguraAlma))
        return Recusa(r, RecusaSecao::EstriboGrosso,
                      "a beam's stirrup must not exceed bw/10 = " + Numero(r.Propriedades.LarguraAlma) +
                          " mm (NBR 6118 18.3.3.2)");
    if (e.TipoPeca == 1)
        for (double phi : {e.Ferro1, e.Ferro2})
            if (phi != 0.0 && !BarraPilarCabe(phi, menorEspessura))
                return Recusa(r, RecusaSecao::BarraPilarGrossa,
                              "a column's bars must not exceed b/8 = " + Numero(10.0 * menorEspessura / 8.0) +
                                  " mm (NBR 6118 18.4.2.1)");
    return true;
}

// Strains and stresses of the layers at the adopted neutral axis, for the report and drawing.
void TensoesCamadas(const ResistenciasCalculo& rc, double xi, const std::vector<double>& prof,
                    DistribuicaoBarras& b) {
    const double delta = rc.RelCobrimento;
    b.DeformacaoCamada.assign(prof.size(), 0.0);
    b.TensaoCamada.assign(prof.size(), 0.0);
    for (std::size_t i = 1; i < prof.size(); ++i) {
        const double d = prof[i];
        double eps;
        if (xi > 1.0) eps = (xi - d) * 14.0 / (7.0 * xi - 3.0);
        else if (xi < (1.0 - delta) * 3.5 / 13.5) eps = (xi - d) * 10.0 / ((1.0 - delta) - xi);
        else eps = (xi - d) * 3.5 / xi;
        b.DeformacaoCamada[i] = eps;
        b.TensaoCamada[i] = TensaoAco(eps, rc);
    }
}

// The flexure for the forces given, on the face the moment compresses (a layered layout that
// balances with less steel turned over is turned), at the set-up's block stress or at 0.9 of
// it (`reduzido`). False when the layout is refused.
bool ProjetaFlexao(const EntradaSecao& e, double momento, double cortante, double normal, bool reduzido,
                   ResultadoSecao& r) {
    r.Invertida = momento < 0.0;
    r.Perfil = MontaPerfil(e.TipoSecaoCalculo, e.SecaoConfirmada, r.Invertida);
    const std::int16_t arranjo = e.TipoSecaoCalculo == 11 ? std::int16_t{2} : e.Arranjo;
    // A beam designed by its two rows keeps its neutral axis within 0.45·d (NBR 6118
    // 14.6.4.3); the block stress is 0.9 of 0.85·fcd over a zone that narrows (17.2.2 e).
    auto prepara = [&](const PerfilSecao& perfil, ResistenciasCalculo& rc) {
        PreparaResistencias(e.Materiais, perfil, ToleranciaSecao, rc);
        if (e.TipoPeca == 0 && arranjo == 0) LimitaDuctilidadeViga(perfil, rc);
        if (reduzido) ReduzTensaoBloco(rc);
    };
    prepara(r.Perfil, r.Resistencias);
    const ResistenciasCalculo& rc = r.Resistencias;
    r.Esforcos = CalculaEsforcos(e.Materiais, rc, r.Perfil, momento, cortante, normal);
    const double nu = r.Esforcos.NormalReduzida;
    const double mu = std::fabs(r.Esforcos.MomentoReduzido);

    if (arranjo == 0) {
        DimensionaDuasCamadas(r.Perfil, rc, nu, mu, r.Flexao);
        // Row 1 lies at 1 − δ below the compressed face: the top face when turned over.
        if (r.Invertida) std::swap(r.Flexao.AreaAco1, r.Flexao.AreaAco2);
        PreparaCamadas(r.Flexao, rc.RelCobrimento, r.Barras);
        r.Barras.Camadas = 2;
        r.Barras.AreaCamada = {0.0, r.Flexao.AreaAco1, r.Flexao.AreaAco2};
        // The bar diameter of this arrangement is always found for two bars.
        r.Barras.TotalBarras = 2;
    } else {
        DistribuicaoBarras& b = r.Barras;
        b.Camadas = e.Camadas;
        b.BarrasPrimeira = e.BarrasPrimeira;
        b.BarrasUltima = e.BarrasUltima;
        b.BarrasOutras = e.BarrasOutras;
        RecusaSecao recusa = RecusaSecao::Nenhuma;
        if (!DistribuiCamadas(arranjo, e.TipoSecaoCalculo, r.Secao.SecaoEntrada, e.TotBarrasC,
                              rc.RelCobrimento, e.Materiais.Cobrimento, b, recusa)) {
            return Recusa(r, recusa);
        }
        ProfundidadeCamadas(arranjo, e.TipoSecaoCalculo, r.Secao.SecaoEntrada, rc.RelCobrimento, b);
        // The layout stays that of the section as entered; turned over, a layer at relative
        // depth d lies at 1 − d below the compressed face.
        std::vector<double> prof = b.ProfundidadeCamada;
        if (r.Invertida)
            for (std::size_t i = 1; i < prof.size(); ++i) prof[i] = 1.0 - prof[i];
        const bool ambas = DimensionaCamadas(r.Perfil, rc, nu, mu, b.BarrasCamada, prof, r.Flexao);
        if (r.Flexao.SemSolucao || ambas) {
            // A load between the section's centroid and the bars' may need the curvature
            // opposite to the moment: the other face compressed, the moment reversed there.
            PerfilSecao perfil = MontaPerfil(e.TipoSecaoCalculo, e.SecaoConfirmada, !r.Invertida);
            ResistenciasCalculo rcVirada;
            prepara(perfil, rcVirada);
            std::vector<double> profVirada = prof;
            for (std::size_t i = 1; i < profVirada.size(); ++i) profVirada[i] = 1.0 - profVirada[i];
            ResultadoFlexao virada;
            VarreCamadas(perfil, rcVirada, nu, -mu, b.BarrasCamada, profVirada, virada);
            if (!virada.SemSolucao &&
                (r.Flexao.SemSolucao || virada.AreaAcoTotal < r.Flexao.AreaAcoTotal)) {
                r.Invertida = !r.Invertida;
                r.Perfil = std::move(perfil);
                r.Resistencias = rcVirada;
                r.Flexao = virada;
                prof = std::move(profVirada);
            }
        }
        b.AreaCamada.assign(b.BarrasCamada.size(), 0.0);
        if (!r.Flexao.SemSolucao) {
            for (std::size_t i = 1; i < b.BarrasCamada.size(); ++i)
                b.AreaCamada[i] = r.Flexao.AreaAcoTotal / b.TotalBarras * b.BarrasCamada[i];
            TensoesCamadas(r.Resistencias, r.Flexao.PosicaoLinhaNeutra, prof, b);
        }
    }
    return true;
}

// x/d of a layered design: x the neutral axis' depth, d the depth of the centroid of the bars
// in tension (below the neutral axis), both from the compressed face. No bar in tension (the
// whole section compressed) is past any limit; the whole section in tension within it.
double RelacaoXdCamadas(const ResultadoSecao& r) {
    const double xi = r.Flexao.PosicaoLinhaNeutra;
    if (xi <= 0.0) return 0.0;
    const DistribuicaoBarras& b = r.Barras;
    double n = 0.0, momento = 0.0;
    for (std::size_t i = 1; i < b.ProfundidadeCamada.size() && i < b.BarrasCamada.size(); ++i) {
        const double p = r.Invertida ? 1.0 - b.ProfundidadeCamada[i] : b.ProfundidadeCamada[i];
        if (p > xi) n += b.BarrasCamada[i], momento += b.BarrasCamada[i] * p;
    }
    if (!(n > 0.0)) return std::numeric_limits<double>::infinity();
    return xi / (momento / n);
}

}  // namespace

void DimensionaSecao(const EntradaSecao& e, const TabelaFerragem& tabela, ResultadoSecao& r) {
    r = ResultadoSecao{};
    r.Secao.TipoSecaoCalculo = e.TipoSecaoCalculo;
    r.Secao.SecaoConfirmada = e.SecaoConfirmada;
    if (!ValidaEntrada(e, r)) return;

    // Geometry of the section as entered.
    PropriedadesSecao(r.Secao, r.Propriedades);

    // A column's loads times γn when it is thinner than 19 cm, and in compression at least
    // the first-order minimum moment (NBR 6118 13.2.3, 11.3.3.4.3). The thickness is the least
    // of every part the shape is made of, not its overall size.
    double momento = e.Momento, cortante = e.Cortante, normal = e.Normal;
    const double menor = MenorEspessuraSecao(e.TipoSecaoCalculo, e.SecaoConfirmada);
    if (e.TipoPeca == 1) {
        const auto& g = r.Propriedades;
        if (!PilarAceito(menor, g.AreaSecao)) {
            Recusa(r, RecusaSecao::PilarPequeno);
            return;
        }
        r.GamaN = GamaNPilar(menor);
        momento *= r.GamaN, cortante *= r.GamaN, normal *= r.GamaN;
        if (normal > 0.0) {
            const double minimo = MomentoMinimoPilar(normal, g.AlturaCalculo / 100.0);  // characteristic
            r.MomentoMinimo = minimo * e.Materiais.GamaE;
            if (std::fabs(momento) < minimo) {
                momento = momento < 0.0 ? -minimo : minimo;
                r.MomentoMinimoGoverna = true;
            }
        }
    }

    // A negative moment compresses the bottom face: design |M| on the section turned over.
    r.Invertida = momento < 0.0;
    r.Perfil = MontaPerfil(e.TipoSecaoCalculo, e.SecaoConfirmada, r.Invertida);
    if (!ValidaPerfil(e, r.Perfil, r)) return;
    if (!ValidaBitolas(e, tabela, menor, r)) return;

    // Designed at 0.85·fcd; a zone that narrows toward the compressed face is designed again
    // at 0.9 of it (NBR 6118 17.2.2 e), the circle's stress being so from the start.
    if (!ProjetaFlexao(e, momento, cortante, normal, false, r)) return;
    if (!r.Resistencias.BlocoReduzido && BlocoEstreito(r.Perfil, r.Flexao, r.Esforcos.NormalReduzida) &&
        !ProjetaFlexao(e, momento, cortante, normal, true, r))
        return;
    const ResistenciasCalculo& rc = r.Resistencias;
    r.Situacao = r.Flexao.SemSolucao ? SituacaoSecao::SemSolucao : SituacaoSecao::Dimensionada;
    // Bars of one diameter in layers cannot take compression steel of their own: a beam so laid
    // out whose neutral axis, within the section (region C), passes 0.45·d is refused (NBR 6118
    // 14.6.4.3), where the two-row path would have designed compression steel. A section wholly
    // compressed (region A) is held to it no more than the two-row path holds it.
    // The circle and the ring, whose bars stand round the section, are left out.
    if (e.TipoPeca == 0 && e.TipoSecaoCalculo != FormaCircular && e.Arranjo != 0 && !r.Flexao.SemSolucao &&
        r.Flexao.Zona == 'C') {
        const double xd = RelacaoXdCamadas(r);
        if (xd > XiDuctilidadeViga + 1e-9) {
            Recusa(r, RecusaSecao::DuctilidadeCamadas,
                   "a beam's neutral axis must stay within 0.45·d (NBR 6118 14.6.4.3): the layers give x/d = " +
                       Numero(std::round(xd * 1000.0) / 1000.0));
            return;
        }
    }

    // With the neutral axis at or above the compressed face the whole section is in tension.
    const bool tracaoTotal = !r.Flexao.SemSolucao && r.Flexao.PosicaoLinhaNeutra <= 0.0 &&
                             (r.Flexao.AreaAcoTotal > 0.0 || r.Esforcos.NormalReduzida < 0.0);
    // A beam's minimum flexural steel on the face the moment puts in tension (NBR 6118
    // 17.3.5.2.1), whichever face the design ended compressing.
    std::optional<double> minimaFlexao;
    if (e.TipoPeca == 0) {
        const PerfilSecao perfil = MontaPerfil(e.TipoSecaoCalculo, e.SecaoConfirmada, momento < 0.0);
        ResistenciasCalculo rm;
        PreparaResistencias(e.Materiais, perfil, ToleranciaSecao, rm);
        minimaFlexao = AreaMinimaFlexaoViga(e.TipoSecaoCalculo, e.Materiais, r.Propriedades, perfil, rm);
    }
    LimitesArmadura(e.TipoPeca, r.Esforcos, rc, r.Propriedades, e.Materiais.Cobrimento,
                    r.Bitolas, r.Limites, tracaoTotal, minimaFlexao);

    // Whatever the input, no number the design reports may be infinite or not a number.
    const auto& g = r.Propriedades;
    const auto& f = r.Flexao;
    const auto& l = r.Limites;
    for (double v : {g.AreaSecao, g.CentroX, g.CentroY, g.InerciaSecao, g.AlturaCalculo, g.LarguraCalculo,
                     g.LarguraAlma, f.AreaAco1, f.AreaAco2, f.AreaAcoTotal, f.TaxaArmadura,
                     f.PosicaoLinhaNeutra, f.ProfundidadeBloco, l.AreaMinima, l.TaxaMinima,
                     l.EspacamentoEstribos})
        if (!Finito(v)) {
            Recusa(r, RecusaSecao::ValorNaoFinito);
            return;
        }
    ConcluiVeredicto(r);
}

void ConcluiVeredicto(ResultadoSecao& r) {
    if (r.Situacao == SituacaoSecao::NaoDimensionavel) return;
    r.Taxa = r.Situacao == SituacaoSecao::SemSolucao ? -1.0 : r.Flexao.TaxaArmadura;
    r.Classe = ClassificaTaxa(r.Taxa);
    r.AreaAdotada = AreaAdotadaCm2(r.Flexao.AreaAcoTotal, r.Limites.AreaMinima);
    // Arrangement 0 spreads its area over its two rows of two bars (the layout's count);
    // the layered arrangements over every bar of the layout.
    r.BarrasAdotadas = r.Barras.TotalBarras;
    r.DiametroBarra = r.BarrasAdotadas > 0 ? DiametroBarraCm(r.AreaAdotada, r.BarrasAdotadas) : 0.0;
}

const char* TextoRecusa(RecusaSecao recusa) {
    switch (recusa) {
    case RecusaSecao::Nenhuma: return "";
    case RecusaSecao::FormaInvalida: return "the section shape must be 0 to 11";
    case RecusaSecao::DimensaoInvalida: return "each section dimension must be 0 (not used) or 1 cm to 100 m";
    case RecusaSecao::MateriaisInvalidos:
        return "fck, fyk, the partial factors and the steel modulus must be positive";
    case RecusaSecao::CobrimentoNaoPositivo: return "the cover must be positive";
    case RecusaSecao::EsforcosInvalidos: return "the forces must be numbers below 10^6 kN and kN·m in magnitude";
    case RecusaSecao::FckForaDaFaixa: return "fck is outside the range of concrete group I";
    case RecusaSecao::FykForaDaFaixa: return "fyk is outside the range the program offers";
    case RecusaSecao::CoeficienteForaDaFaixa: return "a partial factor is outside its range";
    case RecusaSecao::ModuloEsForaDaFaixa: return "the steel modulus is outside its range";
    case RecusaSecao::PilarPequeno: return "a column must be at least 14 cm wide and 360 cm² in area";
    case RecusaSecao::ValorNaoFinito: return "a value of the design is not a finite number";
    case RecusaSecao::ArranjoInvalido: return "the bar arrangement must be 0, 1 or 2";
    case RecusaSecao::CirculoSemDiametro: return "the circle needs a positive diameter";
    case RecusaSecao::FuroMaiorQueCirculo: return "the hole must be smaller than the circle";
    case RecusaSecao::FormaIncoerente: return "the dimensions do not describe the shape";
    case RecusaSecao::SecaoSemArea: return "the section has no height or no area";
    case RecusaSecao::CobrimentoExcessivo: return "the cover must be less than half the section height";
    case RecusaSecao::BitolaAusente: return "a bar diameter is missing from the bar table";
    case RecusaSecao::EstriboSemArea:
        return "the stirrup has no bar area, so no stirrup spacing can be found";
    case RecusaSecao::CamadaNegativa: return "a bar layer holds a negative number of bars";
    case RecusaSecao::BarrasDemais: return "the section holds more bars than the program can count";
    case RecusaSecao::SemBarras: return "the bar layout holds no bar";
    case RecusaSecao::CirculoPoucasBarras: return "a circle needs at least 2 bars for its layout";
    case RecusaSecao::CalhaNegativa: return "a negative height of the trough leaves no bar layout";
    case RecusaSecao::SemCamadas: return "the distributed bars need at least one layer";
    case RecusaSecao::EstriboFino: return "a beam's stirrups must be at least 5 mm";
    case RecusaSecao::BarraPilarFina: return "a column's longitudinal bars must be at least 10 mm";
    case RecusaSecao::EstriboPilarFino:
        return "a column's ties must be at least 5 mm and a quarter of its longitudinal bar";
    case RecusaSecao::EstriboGrosso: return "a beam's stirrup must not exceed a tenth of its web width";
    case RecusaSecao::BarraPilarGrossa:
        return "a column's longitudinal bars must not exceed an eighth of its least dimension";
    case RecusaSecao::DuctilidadeCamadas:
        return "a beam in layers must keep its neutral axis within 0.45·d (NBR 6118 14.6.4.3)";
    }
    return "unknown refusal";
}

}  // namespace trelvanto
