/*
 * Carries one section design from the typed values to the report's data, with EstadoDireto as the
 * state its stages share. Verificar only reads that state, Dimensionar fills estado.Resultado, and
 * the later stages read the result, so a solver run must come before them. Adotar moves the
 * adopted bars into the state, where the drawing may still adjust them before Relatorio gathers
 * everything. Concluir then marks the report as standing, while Falhar withdraws it when a stage
 * ends the step. Two lookups turn a solver refusal into a message key and the box to focus.
 */
#include "section/passo_dimensionamento.h"

namespace trelvanto {

// The switch has no default, so a compiler that checks enum switches can point out a new refusal
// without a key. Such a value, like Nenhuma, reaches the last return and shares 816 with
// FormaIncoerente.
QString ChaveRecusa(RecusaSecao recusa) {
    switch (recusa) {
    case RecusaSecao::Nenhuma: break;
    case RecusaSecao::FormaInvalida: return QStringLiteral("800");
    case RecusaSecao::DimensaoInvalida: return QStringLiteral("802");
    case RecusaSecao::MateriaisInvalidos: return QStringLiteral("804");
    case RecusaSecao::CobrimentoNaoPositivo: return QStringLiteral("806");
    case RecusaSecao::EsforcosInvalidos: return QStringLiteral("808");
    case RecusaSecao::ArranjoInvalido: return QStringLiteral("810");
    case RecusaSecao::CirculoSemDiametro: return QStringLiteral("812");
    case RecusaSecao::FuroMaiorQueCirculo: return QStringLiteral("814");
    case RecusaSecao::FormaIncoerente: return QStringLiteral("816");
    case RecusaSecao::SecaoSemArea: return QStringLiteral("818");
    case RecusaSecao::CobrimentoExcessivo: return QStringLiteral("820");
    case RecusaSecao::BitolaAusente: return QStringLiteral("822");
    case RecusaSecao::EstriboSemArea: return QStringLiteral("824");
    case RecusaSecao::CamadaNegativa: return QStringLiteral("826");
    case RecusaSecao::BarrasDemais: return QStringLiteral("828");
    case RecusaSecao::SemBarras: return QStringLiteral("830");
    case RecusaSecao::CirculoPoucasBarras: return QStringLiteral("832");
    case RecusaSecao::CalhaNegativa: return QStringLiteral("834");
    case RecusaSecao::SemCamadas: return QStringLiteral("836");
    case RecusaSecao::FckForaDaFaixa: return QStringLiteral("838");
    case RecusaSecao::FykForaDaFaixa: return QStringLiteral("840");
    case RecusaSecao::CoeficienteForaDaFaixa: return QStringLiteral("842");
    case RecusaSecao::ModuloEsForaDaFaixa: return QStringLiteral("844");
    case RecusaSecao::PilarPequeno: return QStringLiteral("846");
    case RecusaSecao::ValorNaoFinito: return QStringLiteral("848");
    case RecusaSecao::EstriboFino: return QStringLiteral("860");
    case RecusaSecao::BarraPilarFina: return QStringLiteral("862");
    case RecusaSecao::EstriboPilarFino: return QStringLiteral("864");
    case RecusaSecao::EstriboGrosso: return QStringLiteral("4100");
    case RecusaSecao::BarraPilarGrossa: return QStringLiteral("4102");
    case RecusaSecao::DuctilidadeCamadas: return QStringLiteral("4104");
    }
    // A refusal without a text of its own still gets a readable one.
    return QStringLiteral("816");
}

// Several refusals may lead to one box: a stirrup too thin, too thick or without area always gives
// Combo(0). The caller must accept an empty name.
QString CaixaDaRecusa(RecusaSecao recusa) {
    switch (recusa) {
    case RecusaSecao::CobrimentoNaoPositivo:
    case RecusaSecao::CobrimentoExcessivo: return QStringLiteral("TextoD(20)");
    case RecusaSecao::EstriboFino:
    case RecusaSecao::EstriboGrosso:
    case RecusaSecao::EstriboPilarFino: return QStringLiteral("Combo(0)");
    case RecusaSecao::BarraPilarFina:
    case RecusaSecao::BarraPilarGrossa: return QStringLiteral("Lista(1)");
    case RecusaSecao::FckForaDaFaixa: return QStringLiteral("TextoD(6)");
    case RecusaSecao::FykForaDaFaixa: return QStringLiteral("TextoD(7)");
    case RecusaSecao::ModuloEsForaDaFaixa: return QStringLiteral("TextoD(19)");
    case RecusaSecao::EstriboSemArea: return QStringLiteral("Combo(0)");
    case RecusaSecao::CirculoPoucasBarras: return QStringLiteral("TextoP(0)");
    case RecusaSecao::SemCamadas:
    case RecusaSecao::CamadaNegativa: return QStringLiteral("TextoP(1)");
    default: return {};
    }
}

// The default motor forwards to DimensionaSecao. An empty function given to DefinirMotor would
// make Dimensionar throw std::bad_function_call.
PassoDimensionamentoSecao::PassoDimensionamentoSecao()
    : motor_([](const EntradaSecao& e, const TabelaFerragem& t, ResultadoSecao& r) { DimensionaSecao(e, t, r); }) {}

PassoDimensionamentoSecao::Verificacao PassoDimensionamentoSecao::Verificar(
    const EstadoDireto& estado, const std::function<TabelaFerragem()>& tabela,
    std::optional<FalhaEntrada>& falha) const {
    // Drops a failure left by an earlier call, since the GeometriaPendente return below assigns
    // none.
    falha.reset();
    if (!estado.SecaoCalculada) return Verificacao::GeometriaPendente;
    const ValoresDireto& v = estado.v;
    // Each check assigns its answer to `falha` and tests it in the same expression, so the first
    // failure returns with its message in place and later checks cannot overwrite it.
    if ((falha = ValidarCaixasContagem(ArranjoEmUso(v), v.TipoSecao, estado.ContagemVazia)))
        return Verificacao::EntradaRecusada;
    ContagemBarras c;
    c.Arranjo = ArranjoEmUso(v);
    c.TipoSecao = v.TipoSecao;
    c.Secao = v.Secao;
    // These are the solver's counts in `estado`, not v.NCamadas and its companions. Dimensionar
    // copies the typed ones over only after this check, so both sets must already agree here.
    c.Camadas = estado.Camadas;
    c.BarrasPrimeira = estado.BarrasPrimeira;
    c.BarrasUltima = estado.BarrasUltima;
    c.BarrasOutras = estado.BarrasOutras;
    c.TotBarrasC = v.TotBarrasC;
    c.Cobrimento = v.Mat.Cobrimento;
    if ((falha = ValidarArranjo(c))) return Verificacao::EntradaRecusada;
    // The height comes from the computed properties, one reason why an unconfirmed geometry
    // returns before this point.
    if ((falha = ValidarMateriais(v.Mat, estado.Propriedades.AlturaSecao, v.TipoPeca, v.Estribo)))
        return Verificacao::EntradaRecusada;
    if ((falha = ValidarBitolas(tabela(), v.Ferro1, v.Ferro2, v.Estribo, v.Porta)))
        return Verificacao::EntradaRecusada;
    if ((falha = ValidarEsforcos(v.Momento, v.Cortante, v.Normal))) return Verificacao::EntradaRecusada;
    // The column check takes the confirmed dimensions, whereas the arrangement check above takes
    // v.Secao.
    if ((falha = ValidarPilar(v.TipoPeca, estado.TipoSecaoCalculo, estado.SecaoConfirmada, estado.Propriedades.AreaSecao)))
        return Verificacao::EntradaRecusada;
    return Verificacao::Aceita;
}

bool PassoDimensionamentoSecao::Dimensionar(EstadoDireto& estado, const TabelaFerragem& tabela) const {
    const ValoresDireto& v = estado.v;
    // ArranjoEmUso also answers 2 for shape 11, so the next condition excludes that shape. With
    // TotBarrasC 8 and TotBarras 12, a circle keeps 8; without the exclusion it would end with 12.
    if (v.TipoSecao == 11) estado.TotalBarras = v.TotBarrasC;
    if (ArranjoEmUso(v) == 2 && v.TipoSecao != 11) {
        estado.TotalBarras = v.TotBarras;
        estado.Camadas = v.NCamadas;
        estado.BarrasPrimeira = v.NPrimeira;
        estado.BarrasOutras = v.NFerros;
        estado.BarrasUltima = v.NUltima;
    }

    EntradaSecao e;
    // Shape type and dimensions come from the geometry step rather than from `v`, so dimensions
    // typed since the last confirmation do not reach the solver.
    e.TipoSecaoCalculo = estado.TipoSecaoCalculo;
    e.SecaoConfirmada = estado.SecaoConfirmada;
    e.Materiais = v.Mat;
    e.TipoPeca = v.TipoPeca;
    e.Momento = v.Momento;
    e.Cortante = v.Cortante;
    e.Normal = v.Normal;
    e.Arranjo = ArranjoEmUso(v);
    e.Camadas = estado.Camadas;
    e.BarrasPrimeira = estado.BarrasPrimeira;
    e.BarrasUltima = estado.BarrasUltima;
    e.BarrasOutras = estado.BarrasOutras;
    e.TotBarrasC = v.TotBarrasC;
    e.Ferro1 = v.Ferro1;
    e.Ferro2 = v.Ferro2;
    e.Estribo = v.Estribo;
    e.Porta = v.Porta;
    motor_(e, tabela, estado.Resultado);
    // True means only that the section was not refused; whether a solution was found is answered
    // by Classificar.
    return estado.Resultado.Situacao != SituacaoSecao::NaoDimensionavel;
}

std::optional<std::int16_t> PassoDimensionamentoSecao::TotalBarrasMostrado(const EstadoDireto& estado) {
    // Reads the solver's own total, because estado.TotalBarras receives the adopted count only
    // later, in Adotar. Arrangement 0 gives no value, which differs from a total of 0.
    if (ArranjoEmUso(estado.v) != 0) return estado.Resultado.Barras.TotalBarras;
    return std::nullopt;
}

ClasseTaxa PassoDimensionamentoSecao::Classificar(EstadoDireto& estado) {
    const ResultadoSecao& r = estado.Resultado;
    // No ratio limit is tested here: the class comes from the solver as it stands. Without a
    // solution the ratio becomes 0 whatever Taxa holds, so no meaningless figure is kept.
    estado.TaxaArmadura = r.Classe == ClasseTaxa::SemSolucao ? 0.0 : r.Taxa;
    return r.Classe;
}

bool PassoDimensionamentoSecao::Adotar(EstadoDireto& estado) {
    const ResultadoSecao& r = estado.Resultado;
    estado.ErroCortante = r.Limites.ErroCortante ? Verdadeiro : Falso;
    // Replaces the typed total that Dimensionar may have set. The bar values are written even when
    // the shear flag makes this return false, so the caller must go by the answer and not by the
    // filled fields.
    estado.TotalBarras = r.BarrasAdotadas;
    estado.DiametroBarra = r.DiametroBarra;
    estado.AreaAcoTotal = r.Flexao.AreaAcoTotal;
    return !estado.ErroCortante;
}

DadosRelatorio PassoDimensionamentoSecao::Relatorio(const EstadoDireto& estado, const QString& nomeSecao,
                                                    const QDateTime& agora) {
    const ValoresDireto& v = estado.v;
    const ResultadoSecao& r = estado.Resultado;
    DadosRelatorio d;
    d.DataObra = v.DataObra;
    d.NomeCliente = v.NomeCliente;
    d.NomeProjeto = v.NomeProjeto;
    d.NomeAutor = v.NomeAutor;
    d.NomePeca = v.NomePeca;
    d.Arranjo = ArranjoEmUso(v);
    d.TipoPeca = v.TipoPeca;
    // The report's own Portuguese name of the shape, not the list's in the language in use;
    // the list's name only for a shape the report does not know.
    d.NomeSecao = NomeSecaoRelatorio(v.TipoSecao);
    if (d.NomeSecao.isEmpty()) d.NomeSecao = nomeSecao;
    d.Mat = v.Mat;
    d.Momento = v.Momento;
    d.Cortante = v.Cortante;
    d.Normal = v.Normal;
    d.AreaSecao = estado.Propriedades.AreaSecao;
    d.InerciaSecao = estado.Propriedades.InerciaSecao;
    d.EspacamentoEstribos = r.Limites.EspacamentoEstribos;
    d.Estribo = v.Estribo;
    d.TaxaMinima = r.Limites.TaxaMinima;
    d.AreaMinima = r.Limites.AreaMinima;
    // Taken from the flexure result and not from estado.AreaAcoTotal, which Concluir may have left
    // raised by an earlier report; each report thus starts from the calculated area.
    d.AreaAcoTotal = r.Flexao.AreaAcoTotal;
    d.AreaAco1 = r.Flexao.AreaAco1;
    d.AreaAco2 = r.Flexao.AreaAco2;
    // Count and diameter come from `estado`, not from the result, so that what the drawing fixed
    // is what gets printed. Calling this before the drawing would print the values Adotar left.
    d.TotalBarras = estado.TotalBarras;
    d.DiametroBarra = estado.DiametroBarra;
    d.Zona = r.Flexao.Zona;
    d.PosicaoLinhaNeutra = r.Flexao.PosicaoLinhaNeutra;
    d.ProfundidadeBloco = r.Flexao.ProfundidadeBloco;
    d.AlturaSecao = r.Perfil.AlturaSecao;  // the height the solver measured ξ over
    d.BarrasSobrepostas = estado.BarrasSobrepostas != 0;
    d.SecaoPequena = estado.SecaoPequena;
    d.SecaoGrande = estado.SecaoGrande;
    d.VetorPequena = estado.VetorPequena;
    d.VetorGrande = estado.VetorGrande;
    d.Agora = agora;
    return d;
}

void PassoDimensionamentoSecao::Concluir(EstadoDireto& estado, const DadosRelatorio& d) {
    // Takes back the area and the overlap flag from the report's data, so `d` must be the
    // structure the report worked on, not a fresh one from Relatorio.
    estado.AreaAcoTotal = d.AreaAcoTotal;
    estado.BarrasSobrepostas = d.BarrasSobrepostas ? Verdadeiro : Falso;
    estado.RelatorioPronto = Verdadeiro;
    estado.RelatorioDesatualizado = false;
}

void PassoDimensionamentoSecao::Falhar(EstadoDireto& estado) {
    // Only shape 11 loses its total here; other shapes keep theirs. Resultado is left alone, so
    // the reason for a refusal can still be read afterwards.
    if (estado.v.TipoSecao == 11) estado.TotalBarras = 0;
    estado.RelatorioPronto = Falso;
    // The outdated mark only has meaning for a standing report, so it is cleared together with it.
    estado.RelatorioDesatualizado = false;
}

}  // namespace trelvanto
