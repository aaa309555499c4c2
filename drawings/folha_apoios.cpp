// The supports sheet: checks the bars and designs both ends before anything is drawn, then
// draws the left end, the right end beside it, and the finish (folha_apoios_quadros.cpp).
#include "drawings/folha_apoios.h"
#include "drawings/folha_consolos.h"
#include "drawings/folha_apoios_interno.h"
#include "engine/consolo_barras.h"
#include "engine/regras_nbr6118.h"
#include "engine/viga_armadura.h"
#include "foundation/idioma.h"

#include <algorithm>
#include <cmath>

namespace trelvanto {

namespace {

// Messages keys of the sheet's own refusals.
constexpr int ChaveBitolaAusente = 924, ChaveProjetoRecusado = 926, ChaveBarrasNaoCabem = 4300;

FolhaApoios Recusar(CadHandle dwg, FolhaApoios f) {
    // A sheet of another beam, or half of this one, must not stay on show as if it were this
    // beam's detailing.
    CadPurge(dwg, 0);
    CadRegen(dwg);
    return f;
}

QString TextoAvisosExtremo(const EntradaFolhaApoios& e, const ResultadoConsolo& r) {
    QString s;
    for (const AvisoConsolo& a : r.Avisos) s += AplicarQuebras(TextoApoios(e, a.Texto)) + QStringLiteral("\r\n");
    return s;
}

// Whether a notched end's ties and stitching bars, where the design placed them up from the
// nib's bearing face, stay under the top bar (the design keeps the stitching clear of it).
bool BarrasCabemNoDente(const EntradaFolhaApoios& e, const ExtremoApoios& x) {
    const Viga& v = e.viga;
    const Bitolas& b = e.bitolas;
    const double cob = v.Materiais.Cobrimento;
    const double a = x.Esquerdo ? v.AEa : v.ADa;
    const double dP = b.Porta / 20 + cob;
    double topo = 0;
    for (const CamadaTirante& c : x.Projeto.Tirante.Camadas) topo = std::max(topo, c.Y + b.Tirante / 20);
    for (const double y : x.Projeto.Costuras) topo = std::max(topo, y + b.Costura / 20);
    return topo <= a - dP - b.Porta / 20 + 1e-9;
}

// Whether the right end repeats the left one: the same figure and the same nib, recess and
// width (a full-height end has no nib or recess).
bool ExtremosEspelhados(const Viga& v, bool cheiaEsq, bool cheiaDir) {
    if (cheiaEsq != cheiaDir || v.AEb != v.ADb || v.AEa != v.ADa) return false;
    return cheiaEsq || (v.AEc == v.ADc && v.AEh == v.ADh);
}

}  // namespace

std::int16_t ContarBarrasApoio(double areaProjetoMm2, double areaBarraCm2, std::int16_t minimo) {
    if (!(areaBarraCm2 > 0) || !std::isfinite(areaProjetoMm2)) return 0;
    // mm² to cm², over the two legs of a U-bar or a closed stirrup; a quotient beyond any
    // sensible count is held where a 16-bit count still holds it (and the sheet refuses it).
    const double x = std::min(areaProjetoMm2 / 100 / (2 * areaBarraCm2), 30000.0);
    const std::int16_t n = NumeroBarras(x, LimiarFracaoBarra);
    return n < minimo ? minimo : n;
}

ContagemApoio ContarBarrasApoio(const ResultadoConsolo& p, const Bitolas& b) {
    ContagemApoio n;
    // A nib's tie and stitching as the design placed them (its d is that of its own layout);
    // a full-height end, which has none, by area as before.
    const bool desenhado = !p.Tirante.Camadas.empty();
    n.nT = desenhado ? p.Tirante.Lacos() : ContarBarrasApoio(p.AsTirante, b.AreaTirante, 1);
    n.nC = desenhado ? static_cast<std::int16_t>(p.Costuras.size()) : ContarBarrasApoio(p.AsCostura, b.AreaCostura, 1);
    n.nS = ContarBarrasApoio(p.AsSuspensao, b.AreaSuspensao, 1);
    n.nV = ContarBarrasApoio(p.AsVertical, b.AreaVertical, 3);
    n.nH = ContarBarrasApoio(p.AsCostura, b.AreaHorizontal, 1);
    return n;
}

EntradaFolhaApoios EntradaFolhaApoiosDoProjeto(const Viga& viga, const EsforcosViga& esforcos,
                                               const PreparacaoViga& preparacao, const TabelaFerragem& ferragem) {
    EntradaFolhaApoios e;
    e.viga = viga;
    e.AlturaSecao = preparacao.Propriedades.AlturaCalculo;
    e.LarguraSecao = preparacao.Propriedades.LarguraCalculo;
    e.bitolas = preparacao.Bitolas;
    e.ferragem = ferragem;
    e.ReacaoEsq = esforcos.ReacaoEsq;
    e.ReacaoDir = esforcos.ReacaoDir;
    return e;
}

CadHandle TracadoApoios::Texto(const QString& texto, double x, double y, int alinhamento, double altura,
                               double angulo) {
    const CadHandle h = CadAddText2(dwg, texto.toStdString(), x, y, 0, alinhamento, altura, 1, angulo, 0);
    estado.UltimaEntidade = h;
    return h;
}

double TracadoApoios::Bitola(std::int32_t codigo) const {
    switch (codigo) {
        case codigo_barra_apoio::Tirante: return phiT;
        case codigo_barra_apoio::Horizontal: return phiH;
        case codigo_barra_apoio::Suspensao: return phiS;
        case codigo_barra_apoio::Vertical: return phiV;
        case codigo_barra_apoio::Costura: return phiC;
        default: return 0;
    }
}

FolhaApoios DesenharFolhaApoios(EstadoDesenho& estado, CadHandle dwg, CadHandle janela, const EntradaFolhaApoios& e) {
    estado.ModoDesenho = 3;
    const Viga& v = e.viga;
    FolhaApoios f;
    auto figuraValida = [](std::int16_t fig) { return fig >= 0 && fig <= 2; };
    if (!(e.AlturaSecao > 0) || !(e.LarguraSecao > 0) || !figuraValida(v.ApoioEsq) || !figuraValida(v.ApoioDir) ||
        !(v.Materiais.Cobrimento >= 0)) {
        f.Recusa = RecusaApoios::SecaoInvalida;
        f.Mensagem = TextoMensagem(1337);
        return Recusar(dwg, f);
    }

    // Every bar the sheet counts or lays out needs its area in the bar table: a missing row
    // would divide a count by zero, or keep a count from another beam. The diameter named
    // is the one chosen for the beam (the lookup drops a main diameter it cannot find).
    {
        struct Papel {
            std::int32_t codigo;
            const char* nome;
            double bitola, escolhida, area;
        };
        const Bitolas& b = e.bitolas;
        const Bitolas& d = v.Bitolas;
        const Papel papeis[] = {
            {codigo_barra_apoio::Tirante, "N1", b.Tirante, d.Tirante, b.AreaTirante},
            {codigo_barra_apoio::Costura, "N2", b.Costura, d.Costura, b.AreaCostura},
            {codigo_barra_apoio::Suspensao, "N3", b.Suspensao, d.Suspensao, b.AreaSuspensao},
            {codigo_barra_apoio::Vertical, "N4", b.Vertical, d.Vertical, b.AreaVertical},
            {codigo_barra_apoio::Horizontal, "N5", b.Horizontal, d.Horizontal, b.AreaHorizontal},
            {codigo_barra::Ferro1, "Ferro1", b.Ferro1, d.Ferro1, b.AreaFerro1},
        };
        for (const Papel& p : papeis) {
            if (p.bitola > 0 && p.area > 0) continue;
            f.Recusa = RecusaApoios::BitolaAusente;
            f.PapelFaltante = p.codigo;
            f.BitolaFaltante = p.escolhida > 0 ? p.escolhida : p.bitola;
            f.Mensagem = SubstituirValores(AplicarQuebras(TextoApoios(e, ChaveBitolaAusente)),
                                           TextoCurto(f.BitolaFaltante, 6, e.local), QString::fromLatin1(p.nome));
            return Recusar(dwg, f);
        }
    }

    // Both ends are designed before anything is drawn: a refused design has no areas, and its
    // least counts must not be drawn as if it had been designed.
    auto projetar = [&](bool esquerda) {
        if (e.projeto) return e.projeto(esquerda);
        return DimensionaConsolo(esquerda, false, v, e.ReacaoEsq, e.ReacaoDir, e.bitolas);
    };
    f.Esquerdo.Esquerdo = true;
    f.Direito.Esquerdo = false;
    for (ExtremoApoios* x : {&f.Esquerdo, &f.Direito}) {
        x->Projeto = projetar(x->Esquerdo);
        x->AlturaCheia = (x->Esquerdo ? v.ApoioEsq : v.ApoioDir) == 1;
        if (x->Projeto.Veredito != VereditoConsolo::Dimensionado) {
            f.Recusa = RecusaApoios::ProjetoRecusado;
            f.ExtremoRecusadoEsquerdo = x->Esquerdo;
            f.Mensagem = SubstituirValores(AplicarQuebras(TextoApoios(e, ChaveProjetoRecusado)),
                                           TextoApoios(e, x->Esquerdo ? ChaveApoioEsquerdo : ChaveApoioDireito),
                                           RazaoProjetoConsolo(x->Projeto));
            return Recusar(dwg, f);
        }
        x->Contagem = ContarBarrasApoio(x->Projeto, e.bitolas);
        const ContagemApoio& n = x->Contagem;
        if (std::max({n.nT, n.nC, n.nS, n.nV, n.nH}) > MaximoBarrasApoio) {
            f.Recusa = RecusaApoios::BarrasDemais;
            f.ExtremoRecusadoEsquerdo = x->Esquerdo;
            f.Mensagem = SubstituirValores(TextoMensagem(1338),
                                           TextoApoios(e, x->Esquerdo ? ChaveApoioEsquerdo : ChaveApoioDireito),
                                           QString::number(MaximoBarrasApoio));
            return Recusar(dwg, f);
        }
        // A notched end holds its ties, stacked up from the recess, and its stitching bars,
        // spread between the last tie and the top bar, inside the nib: more bars than that
        // height takes would be drawn above the beam, and could not be built.
        if ((x->Esquerdo ? v.ApoioEsq : v.ApoioDir) != 1 && !BarrasCabemNoDente(e, *x)) {
            f.Recusa = RecusaApoios::BarrasNaoCabem;
            f.ExtremoRecusadoEsquerdo = x->Esquerdo;
            f.Mensagem = SubstituirValores(TextoApoios(e, ChaveBarrasNaoCabem),
                                           TextoApoios(e, x->Esquerdo ? ChaveApoioEsquerdo : ChaveApoioDireito));
            return Recusar(dwg, f);
        }
        x->Avisos = TextoAvisosExtremo(e, x->Projeto);
    }

    TracadoApoios s{estado, dwg, e, std::move(f)};
    s.cob = v.Materiais.Cobrimento;
    s.b = e.LarguraSecao, s.h = e.AlturaSecao;
    s.t = 0.8;
    s.f.Texto = s.t;
    const Bitolas& b = e.bitolas;
    s.phi1 = b.Ferro1, s.phiP = b.Porta, s.phiT = b.Tirante, s.phiC = b.Costura, s.phiS = b.Suspensao;
    s.phiV = b.Vertical, s.phiH = b.Horizontal;
    s.d1 = s.phi1 / 20 + s.cob;
    s.dP = s.phiP / 20 + s.cob;
    s.fyk = v.Materiais.Fyk;
    s.r1 = RaioEixoDobra(codigo_barra::Ferro1, s.phi1, s.fyk);
    s.lT = ComprimentoAncoragem(s.phiT, v.Materiais);
    s.lC = ComprimentoAncoragem(s.phiC, v.Materiais);
    s.lH = ComprimentoAncoragem(s.phiH, v.Materiais);

    CadPurge(dwg, 0);
    PrepararDesenho(estado, dwg, s.cob, s.phi1);
    SelecionarCamada(1, dwg);

    ExtremoApoios& esq = s.f.Esquerdo;
    ExtremoApoios& dir = s.f.Direito;
    // The views of the left end are drawn unless it is full-height beside a notched right end,
    // whose ties, stitching and vertical bars only the right end has.
    s.f.VistasNaEsquerda = !(esq.AlturaCheia && !dir.AlturaCheia);

    // Two ends that mirror each other give one bar per mark: their lengths make room for the
    // larger bundle of suspension stirrups of the two (never a shorter anchorage than an end
    // needs), so a bar shape has one length on the sheet.
    int nSEsq = esq.Contagem.nS, nSDir = dir.Contagem.nS;
    if (ExtremosEspelhados(v, esq.AlturaCheia, dir.AlturaCheia)) nSEsq = nSDir = std::max(nSEsq, nSDir);

    GeometriaExtremo ge = CalcularGeometria(s, esq, nSEsq);
    // The right end's plans (their left ends at least (b + cover)/2 past its break line) start
    // clear of the hangers' section the left end draws beside its own plans: they stood on it.
    ge.E = std::max(ge.E, AlemSecaoN3(s, ge) - (s.b + s.cob) / 2);
    esq.LT = ge.LT, esq.LC = ge.LC, esq.LH = ge.LH, esq.E = ge.E;
    s.f.xE = ge.E;
    GeometriaExtremo gd = CalcularGeometria(s, dir, nSDir);
    dir.LT = gd.LT, dir.LC = gd.LC, dir.LH = gd.LH, dir.E = gd.E;
    s.f.xL = s.f.xE + s.cob;
    s.f.xR = s.f.xL + gd.E;
    gd.xR = s.f.xR;

    // Each bar shape is drawn once with its own dimensions: the left end draws the views of its
    // bars; the right end those of its bars the left end lacks or bends to another length.
    using namespace codigo_barra_apoio;
    MedirVistasExtremo(s, esq, ge);
    MedirVistasExtremo(s, dir, gd);
    std::array<bool, 10> vistasEsq{}, vistasDir{};
    for (const std::int32_t c : {Tirante, Costura, Vertical, Suspensao, Horizontal}) {
        const bool temEsq = esq.Comprimento[c] > 0, temDir = dir.Comprimento[c] > 0;
        vistasEsq[c] = temEsq;
        vistasDir[c] = temDir && (!temEsq || dir.Comprimento[c] != esq.Comprimento[c]);
    }
    // The right end's ties in plan wherever one of its loops is bent unlike every left one.
    vistasDir[Tirante] = false;
    for (const FormaTiranteApoio& d : dir.FormasTirante) {
        bool igual = false;
        for (const FormaTiranteApoio& l : esq.FormasTirante) igual = igual || MesmoLaco(l, d);
        vistasDir[Tirante] = vistasDir[Tirante] || !igual;
    }
    esq.Comprimento = {};
    dir.Comprimento = {};
    DesenharExtremoApoio(s, esq, ge, vistasEsq);
    DesenharExtremoApoio(s, dir, gd, vistasDir);

    DesenharQuadrosApoios(s);
    DesenharNotasBarrasViga(s);
    DesenharQuebrasApoios(s);
    // Every mark, label and length clear of the others and of the bars before the warnings,
    // which are a stamp across the finished sheet.
    s.arranjo.Arrumar(dwg);
    DesenharAvisosApoios(s);

    CadRegen(dwg);
    CadUpdate(dwg);
    if (janela) CadExecute(dwg, janela, 102);
    return std::move(s.f);
}

}  // namespace trelvanto
