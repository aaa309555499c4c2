// The beam reinforcement sheet: checks the two scratch files, then draws the outline and main
// bar, the longitudinal runs (writing each run's handle and drawn length back), and hands over
// to the stirrups, zones, table, legend and name box (folha_viga_quadros.cpp).
#include "drawings/folha_viga.h"
#include "drawings/folha_viga_interno.h"
#include "engine/regras_nbr6118.h"
#include "foundation/idioma.h"
#include "platform/cad/texto.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace trelvanto {

namespace {

constexpr double TolRegistro = 1e-6;  // cm: positions read back from the run file

QString MensagemRecusa(RecusaFolha r, const QString& arquivo) {
    switch (r) {
        case RecusaFolha::Nenhuma: return {};
        case RecusaFolha::TabelaAusente:
        case RecusaFolha::ArmaduraAusente:
            return SubstituirValores(TextoMensagem(1332), arquivo);
        case RecusaFolha::TabelaInvalida:
        case RecusaFolha::ArmaduraInvalida:
            return SubstituirValores(TextoMensagem(1333), arquivo);
        case RecusaFolha::EspacamentoInvalido:
            return SubstituirValores(TextoMensagem(1334), arquivo);
        case RecusaFolha::SecaoInvalida:
            return TextoMensagem(1335);
    }
    return {};
}

FolhaViga Recusar(CadHandle dwg, RecusaFolha r, const QString& arquivo) {
    // A sheet of another beam, or half of this one, must not stay on show as if it were this
    // beam's detailing.
    CadPurge(dwg, 0);
    CadRegen(dwg);
    FolhaViga f;
    f.Recusa = r;
    f.Mensagem = MensagemRecusa(r, arquivo);
    return f;
}

// Draws an open polyline through the points.
CadHandle Polilinha(CadHandle dwg, std::initializer_list<cad::Ponto> pontos, int tipo = 0) {
    CadClearVertices();
    for (const cad::Ponto& p : pontos) CadAddVertex(p.x, p.y, 0);
    return CadAddPolyline(dwg, tipo, 0);
}


}  // namespace

QString TextoIdiomaFolha(const EntradaFolhaViga& e, int chave) {
    return SeparadorDaFolha(TextoMensagens(chave, e.texto), e.local);
}

void RotularBarra(TracadoFolhaViga& s, CadHandle entidade, bool daEsquerda, bool marcaInicio, const RegArmadura& a) {
    LerVerticesPolilinha(s.estado, entidade, false);
    const int n = s.estado.NumVertices;
    if (n < 1) return;
    double xa = daEsquerda ? 1e300 : -1e300, ymin = 1e300, xmax = -1e300, xmin = 1e300;
    for (int i = 1; i <= n; ++i) {
        xa = daEsquerda ? std::min(xa, s.estado.VertX[i]) : std::max(xa, s.estado.VertX[i]);
        ymin = std::min(ymin, s.estado.VertY[i]);
        xmax = std::max(xmax, s.estado.VertX[i]);
        xmin = std::min(xmin, s.estado.VertX[i]);
    }
    // A hook at the labelled end rises from the run's left end.
    bool gancho = false;
    for (int i = 1; i <= n; ++i)
        if (daEsquerda && s.estado.VertX[i] == xa && s.estado.VertY[i] > ymin + 1) gancho = true;
    const double ya = ymin + 3;
    const QString texto = QStringLiteral("%1x%2 - %3")
                              .arg(a.Quantidade)
                              .arg(TextoCurto(a.Bitola, 6, s.local))
                              .arg(TextoCurto(a.Comprimento, 1, s.local));
    const bool primeiraInferior = a.Face == 1 && a.Camada == 1;
    // The label stands clear of a hook at its end, as the first bottom layer's always has.
    const double x = primeiraInferior || gancho ? xa + 3 : xa;
    const int alinhamento = primeiraInferior || daEsquerda ? 0 : 2;
    // Its baseline 3 above the run; a decimal comma's tail below the baseline lifts it by as much,
    // so that the comma stands no nearer the run than the figures did.
    const double cauda = -cad::DisporTexto(texto.toStdString(), {0, 0}, 0, s.alturaTexto, 1, 0, 0).contornoTinta()[0].y;
    const CadHandle rotulo = s.Texto(texto, x, ya + cauda, alinhamento, s.alturaTexto);
    CadHandle cota = 0;
    // The layer-start dimension: the distance from the left end to the first run of a new
    // layer. A run that starts with a hook starts where the main bar's straight part does, which
    // its hook already shows: it gets none.
    if (marcaInicio && a.Camada > 1 && a.Camada != s.camadaAnterior && a.Fim > s.f.EixoInferior && !gancho) {
        const CadHandle l = CadAddLine(s.dwg, 0, ya - 3, 0, xa, ya - 3, 0);
        CadEntityPutColor(l, 253);
        // Ending halfway along its line, as it always has; never left of the beam's end.
        const QString valor = TextoCurto(xa, 1, s.local);
        const double w = LarguraTexto(valor.toStdString(), s.alturaTexto);
        cota = s.Texto(valor, std::max(xa / 2, w), ya, 2, s.alturaTexto);
        s.arranjo.Movel(cota, {}, false, {l});
        s.arranjo.Segmento({0, ya - 3}, {xa, ya - 3});
    }
    // Where the dimension or anything else takes the label's place, further along its run.
    std::vector<cad::Ponto> lugares;
    const double w = LarguraTexto(texto.toStdString(), s.alturaTexto);
    if (alinhamento == 0)
        for (double k = 1; x + k * s.alturaTexto / 2 + w <= xmax; ++k)
            lugares.push_back({x + k * s.alturaTexto / 2, ya + cauda});
    s.arranjo.Movel(rotulo, std::move(lugares));
    // A leader, where one is needed, starts on the run's straight part.
    s.arranjo.Segmento({xmin, ymin}, {xmax, ymin});
    s.camadaAnterior = a.Camada;
}

CadHandle TracadoFolhaViga::Texto(const QString& texto, double x, double y, int alinhamento, double altura, int cor) {
    const CadHandle h = CadAddText2(dwg, texto.toStdString(), x, y, 0, alinhamento, altura, 1, 0, 0);
    if (cor >= 0) CadEntityPutColor(h, cor);
    estado.UltimaEntidade = h;
    return h;
}

bool TracadoFolhaViga::GravarRegistro(std::size_t k, CadHandle entidade) {
    // The record as it stands in the file (the drawn run may have been clipped), with the two
    // fields the sheet owns.
    RegArmadura reg = arquivo[k];
    reg.Entidade = entidade;
    reg.Comprimento = CadPlineGetLength(entidade);
    arquivo[k] = reg;
    f.Armaduras[k].Entidade = reg.Entidade;
    f.Armaduras[k].Comprimento = reg.Comprimento;
    if (GravaRegArmadura(caminhoArmadura, k + 1, reg) != ErroArquivoDad::Nenhum) {
        f.FalhaGravacao = true;
        return false;
    }
    return true;
}

// Gap between two runs of one layer: a line from the start of the run drawn before to the
// end of this one, with its length above it.
void TracadoFolhaViga::CotaVao() {
    const int n = estado.NumVertices;
    if (n < 1) return;
    const double y1 = estado.VertY[1];
    if (temAnterior && std::fabs(y1 - py) <= TolRegistro) {
        const double xl = estado.VertX[n];
        const CadHandle l = CadAddLine(dwg, px, py, 0, xl, py, 0);
        CadEntityPutColor(l, 253);
        const double d = std::fabs(px - xl);
        Texto(TextoCurto(d, 1, local), xl + d / 2, py + t, 1, t);
    }
    px = estado.VertX[1];
    py = y1;
    temAnterior = true;
}

void TracadoFolhaViga::CotaInicioCamada(double x) {
    const CadHandle l = CadAddLine(dwg, 0, py, 0, x, py, 0);
    CadEntityPutColor(l, 253);
    const CadHandle tx = Texto(TextoCurto(x, 1, local), x / 2, py + t, 1, t);
    CadEntityPutColor(tx, 253);
}

EntradaFolhaViga EntradaFolhaDoProjeto(const Viga& viga, const EsforcosViga& esforcos,
                                       const DimensionamentoViga& projeto, const TabelaFerragem& ferragem,
                                       const std::filesystem::path& pastaDados) {
    EntradaFolhaViga e;
    e.viga = viga;
    e.esforcos = esforcos;
    e.propriedades = projeto.Preparacao.Propriedades;
    e.bitolas = projeto.Preparacao.Bitolas;
    e.ferragem = ferragem;
    e.pastaDados = pastaDados;
    return e;
}

FolhaViga DesenharFolhaViga(EstadoDesenho& estado, CadHandle dwg, CadHandle janela, const EntradaFolhaViga& e) {
    estado.ModoDesenho = 2;
    const std::filesystem::path tabela = e.pastaDados / NomeArquivoTabela;
    const std::filesystem::path armadura = e.pastaDados / NomeArquivoArmadura;
    const QString nomeTabela = QString::fromLatin1(NomeArquivoTabela);
    const QString nomeArmadura = QString::fromLatin1(NomeArquivoArmadura);
    const Viga& v = e.viga;
    const double L = v.Comprimento;
    const double h = e.propriedades.AlturaCalculo;
    const double b = e.propriedades.LarguraCalculo;
    if (!(L > 0) || !(h > 0) || !(b > 0) || v.ApoioEsq < 0 || v.ApoioEsq > 2 || v.ApoioDir < 0 || v.ApoioDir > 2)
        return Recusar(dwg, RecusaFolha::SecaoInvalida, {});

    // Both files are read and checked before anything is drawn: a sheet without its bars or
    // zones must never look complete.
    std::vector<RegTabela> estacoes;
    switch (LeTabela(tabela, estacoes)) {
        case ErroArquivoDad::Nenhum: break;
        case ErroArquivoDad::TamanhoInvalido: return Recusar(dwg, RecusaFolha::TabelaInvalida, nomeTabela);
        default: return Recusar(dwg, RecusaFolha::TabelaAusente, nomeTabela);
    }
    if (estacoes.empty()) return Recusar(dwg, RecusaFolha::TabelaInvalida, nomeTabela);
    std::vector<RegArmadura> runs;
    switch (LeArmadura(armadura, runs)) {
        case ErroArquivoDad::Nenhum: break;
        case ErroArquivoDad::TamanhoInvalido: return Recusar(dwg, RecusaFolha::ArmaduraInvalida, nomeArmadura);
        default: return Recusar(dwg, RecusaFolha::ArmaduraAusente, nomeArmadura);
    }
    // The layout always writes the continuous bottom run first and a continuous top run.
    const auto topo = std::find_if(runs.begin(), runs.end(), [](const RegArmadura& a) { return a.Face == 2; });
    if (runs.empty() || runs[0].Face != 1 || topo == runs.end())
        return Recusar(dwg, RecusaFolha::ArmaduraInvalida, nomeArmadura);
    const std::size_t m = static_cast<std::size_t>(topo - runs.begin());

    TracadoFolhaViga s{estado, dwg, e.local, {}, {}, {}};
    FolhaViga& f = s.f;
    f.Armaduras = runs;
    s.arquivo = runs;
    s.caminhoArmadura = armadura;
    s.alturaTexto = L / 120;
    s.t = 0.7 * s.alturaTexto;
    f.AlturaTexto = s.alturaTexto;
    const double t = s.t;

    // Zones first (pure): a refused spacing stops the sheet before anything is drawn.
    {
        const bool esqRecuada = v.ApoioEsq != 1, dirRecuada = v.ApoioDir != 1;
        const double inicio = esqRecuada ? v.AEc : 0;
        const double fim = dirRecuada ? L - v.ADc : L;
        if (CalcularFaixasEstribos(estacoes, L, inicio, fim, f.Faixas) != RecusaFaixas::Nenhuma)
            return Recusar(dwg, RecusaFolha::EspacamentoInvalido, nomeTabela);
    }

    DesenharContornoFerroPrincipal(estado, dwg, e, f);
    f.VolumeConcreto = CadPlineGetArea(f.ContornoElemento) * b / 1000000.0;
    CotarSegmentosBarra(estado, dwg, f.ContornoElemento, t, true, e.local, &s.arranjo);

    const double yB = f.ConfigContorno == 0 ? -h : -1.5 * h;
    const double dB = h / 3 > 17 ? -h / 3 : -17.0;
    const double ferro1 = e.bitolas.Ferro1, ferro2 = e.bitolas.Ferro2, porta = e.bitolas.Porta;

    // The continuous bottom run: the main bar, and its copy below the element.
    VestirBarra(f.BarraPrincipal, ferro1, codigo_barra::Ferro1);
    const CadHandle copia = CadEntityCopy(f.BarraPrincipal);
    CadEntityMove(copia, 0, yB + dB, 0);
    CadEntityPutUserData(copia, codigo_barra::Ferro1);
    s.GravarRegistro(0, copia);
    CotarSegmentosBarra(estado, dwg, copia, t, false, e.local, &s.arranjo);
    RotularBarra(s, copia, true, false, f.Armaduras[0]);

    // Extra bottom runs, clipped to the main bar's straight part with a hook where clipped.
    for (std::size_t k = 1; k < f.Armaduras.size(); ++k) {
        RegArmadura& a = f.Armaduras[k];
        if (a.Face != 1) continue;
        bool ganchoInicio = false, ganchoFim = false;
        if (a.Inicio < f.InicioFerro) a.Inicio = f.InicioFerro, ganchoInicio = true;
        if (a.Fim > f.FimFerro) a.Fim = f.FimFerro, ganchoFim = true;
        const double y = yB + a.Camada * dB;
        const double gancho = ComprimentoGancho(a.Bitola);
        CadClearVertices();
        if (ganchoInicio) CadAddVertex(a.Inicio, y + gancho, 0);
        CadAddVertex(a.Inicio, y, 0);
        CadAddVertex(a.Fim, y, 0);
        if (ganchoFim) CadAddVertex(a.Fim, y + gancho, 0);
        // A hook bends on its mandrel (NBR 6118 9.4.2.3, table 9.1), as the main bar's do: its
        // length is measured on that bend.
        const bool comGancho = ganchoInicio || ganchoFim;
        const CadHandle run = CadAddPolyline(dwg, comGancho ? 201 : 0, 0);
        LerVerticesPolilinha(estado, run, false);
        s.CotaVao();
        const double bitola = ferro2 != 0 ? ferro2 : ferro1;
        VestirBarra(run, bitola, codigo_barra::Ferro2);
        if (comGancho) CadPlinePutRadius(run, RaioEixoDobra(codigo_barra::Ferro2, bitola, v.Materiais.Fyk));
        if (ganchoInicio || ganchoFim) CotarSegmentosBarra(estado, dwg, run, t, false, e.local, &s.arranjo);
        s.GravarRegistro(k, run);
        RotularBarra(s, run, true, true, a);
    }

    // The continuous top run above the element, and its copy inside it.
    const double yT = 1.1 * h;
    const double dT = h / 3 > 17 ? h / 3 : 17.0;
    {
        const RegArmadura& a = s.arquivo[m];
        const double y = yT + a.Camada * dT;
        const CadHandle run = Polilinha(dwg, {{a.Inicio, y}, {a.Fim, y}});
        CadEntityPutUserData(run, codigo_barra::Porta);
        s.GravarRegistro(m, run);
        CadPlinePutWidth(run, porta / 10);
        CadEntityPutColor(run, CorBitola(porta));
        RotularBarra(s, run, true, false, s.arquivo[m]);
        const CadHandle dentro = CadEntityCopy(run);
        CadEntityMove(dentro, 0, -0.1 * h - a.Camada * dT - (v.Materiais.Cobrimento + porta / 20), 0);
        LerVerticesPolilinha(estado, dentro, false);
        CadEntityPutUserData(dentro, codigo_barra::Porta);
    }

    // Extra top runs.
    std::int16_t camadaAnterior = 0;
    const std::size_t n = f.Armaduras.size();
    for (std::size_t k = m + 1; k < n; ++k) {
        RegArmadura& a = f.Armaduras[k];
        if (a.Face != 2) continue;
        const double y = yT + a.Camada * dT;
        double xi = a.Inicio, xf = a.Fim;
        bool daEsquerda = true;
        if (std::fabs(a.Inicio) <= TolRegistro) {
            xi += f.EixoSuperior, xf += f.EixoSuperior;
        } else if (std::fabs(a.Fim + f.EixoInferior - L) <= TolRegistro) {
            // A run that stops at the right support is labelled at that end.
            xi -= f.EixoSuperior, xf -= f.EixoSuperior;
            daEsquerda = false;
        }
        const CadHandle run = Polilinha(dwg, {{xi, y}, {xf, y}});
        // The layer-start dimension of the run drawn before, once its layer is complete.
        if (estado.NumVertices >= 1 && estado.VertX[1] > f.EixoInferior && camadaAnterior != a.Camada)
            s.CotaInicioCamada(estado.VertX[1]);
        LerVerticesPolilinha(estado, run, false);
        s.CotaVao();
        camadaAnterior = a.Camada;
        if (estado.VertX[1] > f.EixoInferior && k + 1 == n) s.CotaInicioCamada(estado.VertX[1]);
        const bool segunda = ferro2 != 0;
        VestirBarra(run, segunda ? ferro2 : ferro1, segunda ? codigo_barra::Ferro2 : codigo_barra::Ferro1);
        s.GravarRegistro(k, run);
        RotularBarra(s, run, daEsquerda, false, a);
    }

    DesenharQuadrosFolhaViga(s, e);
    if (f.FalhaGravacao && f.Mensagem.isEmpty())
        f.Mensagem = SubstituirValores(TextoMensagem(1336), nomeArmadura);

    CadRegen(dwg);
    CadUpdate(dwg);
    if (janela) CadExecute(dwg, janela, 102);
    return std::move(s.f);
}

}  // namespace trelvanto
