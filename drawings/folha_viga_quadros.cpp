// The beam sheet's second half: the stirrup in the elevation, the cross-section with its
// stirrup and the stirrup's shape, the stirrup zones, the steel-consumption table, the name
// box and the serviceability legend.
#include "drawings/folha_consolos.h"
#include "drawings/folha_viga_interno.h"
#include "foundation/idioma.h"
#include "foundation/numeros.h"

#include <algorithm>
#include <cmath>

namespace trelvanto {

namespace {

CadHandle Linha(CadHandle dwg, double x1, double y1, double x2, double y2) {
    return CadAddLine(dwg, x1, y1, 0, x2, y2, 0);
}

// The warnings of both ends' corbel designs, as the corbels sheet designs them, one a line and
// each tagged with its end: the deflection verdict starts with them. A corbel the design
// refused says so, with why, as the corbels sheet does: left out, it was easy to miss.
QString AvisosConsolos(const EntradaFolhaViga& e) {
    QStringList linhas;
    auto texto = [&](int chave) {
        const QString t = TextoIdiomaFolha(e, chave);
        return t.isEmpty() ? TextoMensagem(chave) : t;
    };
    for (const bool esquerda : {true, false}) {
        const ResultadoConsolo r = e.consolo ? e.consolo(esquerda)
                                             : DimensionaConsolo(esquerda, true, e.viga, e.esforcos, e.bitolas);
        const QString extremo = texto(esquerda ? 932 : 934);
        if (r.Veredito != VereditoConsolo::Dimensionado) {
            // Arrangements 0 to 9 have a corbel or a seat with bars; 10 is the column alone.
            const std::int16_t arranjo = esquerda ? e.viga.ConsoleEsq : e.viga.ConsoleDir;
            if (arranjo >= 0 && arranjo <= 9)
                linhas << extremo + QStringLiteral(": ") + texto(936) + QStringLiteral(" (") +
                              RazaoProjetoConsolo(r) + QLatin1Char(')');
            continue;
        }
        for (const AvisoConsolo& a : r.Avisos)
            linhas << extremo + QStringLiteral(": ") + AplicarQuebras(TextoIdiomaFolha(e, a.Texto)).trimmed();
    }
    return linhas.join(QStringLiteral("\r\n"));
}

}  // namespace

void DesenharQuadrosFolhaViga(TracadoFolhaViga& s, const EntradaFolhaViga& e) {
    FolhaViga& f = s.f;
    const CadHandle dwg = s.dwg;
    const Viga& v = e.viga;
    const double L = v.Comprimento;
    const double h = e.propriedades.AlturaCalculo;
    const double b = e.propriedades.LarguraCalculo;
    const double cob = v.Materiais.Cobrimento;
    const double estribo = e.bitolas.Estribo;
    const double t = s.t;

    // The check reads the runs the layout left in the file.
    f.Servico = VerificaServico(v, e.esforcos, e.propriedades, e.bitolas, s.caminhoArmadura);

    auto estribar = [&](CadHandle p) { VestirBarra(p, estribo, codigo_barra::Estribo); };

    // One stirrup in the elevation.
    CadClearVertices();
    CadAddVertex(0.3 * L, cob - estribo / 10, 0);
    CadAddVertex(0.3 * L, h - cob + estribo / 10, 0);
    estribar(CadAddPolyline(dwg, 0, 0));

    // The cross-section right of the element, dimensioned.
    const double xa = L + b, xb = L + 2 * b;
    CadClearVertices();
    for (const cad::Ponto& p : {cad::Ponto{xa, 0}, {xb, 0}, {xb, h}, {xa, h}}) CadAddVertex(p.x, p.y, 0);
    const CadHandle secao = CadAddPolyline(dwg, 0, 1);
    CotarSegmentosBarra(s.estado, dwg, secao, t, false, s.local, &s.arranjo);

    // Its stirrup, both hooks at the top left corner, and the stirrup's shape below it.
    const double c = cob - estribo / 20;
    const double x1 = xa + c, x2 = xb - c, y1 = c, y2 = h - c;
    const double u = PernaGancho(codigo_barra::Estribo, estribo, v.Materiais.Fyk, GiroGanchoEstribo);
    CadClearVertices();
    for (const cad::Ponto& p : {cad::Ponto{x1 + u, y2 - 0.5}, {x1, y2}, {x1, y1}, {x2, y1}, {x2, y2}, {x1, y2},
                                {x1 + 0.5, y2 - u}})
        CadAddVertex(p.x, p.y, 0);
    const CadHandle estriboSecao = CadAddPolyline(dwg, 201, 0);
    CadPlinePutRadius(estriboSecao, RaioEixoDobra(codigo_barra::Estribo, estribo, v.Materiais.Fyk));
    estribar(estriboSecao);
    f.ComprimentoEstribo = CadPlineGetLength(estriboSecao);
    const CadHandle forma = CadEntityCopy(estriboSecao);
    CadEntityMove(forma, 0, -1.5 * h, 0);
    CadEntityPutUserData(forma, codigo_barra::Estribo);
    CotarSegmentosBarra(s.estado, dwg, forma, 0.8 * t, false, s.local, &s.arranjo);

    // The zones along the line y = −h/2.
    const QString textoEstribo = TextoCurto(estribo, 6, s.local);
    double totalEstribos = 0;
    for (std::size_t u = 0; u < f.Faixas.size(); ++u) {
        const FaixaEstribo& z = f.Faixas[u];
        if (u == 0) Linha(dwg, z.Inicio, -0.4 * h, z.Inicio, -0.6 * h);
        Linha(dwg, z.Inicio, -0.5 * h, z.Fim, -0.5 * h);
        // A zone narrower than its texts: they step up (the count) or down (the length), and
        // aside, until clear of the zone ticks and the neighbours' texts.
        auto degraus = [&](CadHandle texto, double sentido) {
            std::vector<cad::Ponto> lugares;
            for (int k = 1; k <= 6; ++k) {
                lugares.push_back({z.Meio, -0.5 * h + sentido * (t + k * 1.25 * t)});
                for (const double lado : {-1.0, 1.0})
                    lugares.push_back({z.Meio + lado * k * 2 * t, -0.5 * h + sentido * (t + (k - 1) * 1.25 * t)});
            }
            s.arranjo.Movel(texto, std::move(lugares));
        };
        degraus(s.Texto(QStringLiteral("%1x%2c/%3").arg(z.Quantidade).arg(textoEstribo).arg(TextoCurto(z.Espacamento, 1, s.local)),
                        z.Meio, -0.5 * h + t, 1, t),
                1);
        Linha(dwg, z.Fim, -0.4 * h, z.Fim, -0.6 * h);
        degraus(s.Texto(TextoCurto(z.Comprimento, 1, s.local), z.Meio, -0.5 * h - t, 7, t), -1);
        f.TotalEstribos += z.Quantidade;
        // Weighed as written (one decimal): a recount from the sheet gives the table's figures.
        totalEstribos += z.Quantidade * ArredondaMedida(f.ComprimentoEstribo, 1);
    }

    // The stirrup summary under the section.
    const double xs = L + 1.5 * b;
    s.Texto(QStringLiteral("%1x%2").arg(f.TotalEstribos).arg(textoEstribo), xs, -1.7 * h, 7, 0.8 * t);
    s.Texto(TextoCurto(f.ComprimentoEstribo, 1, s.local) + QStringLiteral(" cm"), xs, -1.7 * h - 1.5 * t, 7, 0.8 * t);

    // Steel per diameter: the stirrups, then every run with the drawn length written back.
    ConsumoAco consumo(e.ferragem);
    consumo.Somar(estribo, totalEstribos);
    std::vector<RegArmadura> lidos;
    if (LeArmadura(s.caminhoArmadura, lidos) != ErroArquivoDad::Nenhum) {
        // What was drawn is known even if the file could not be read back.
        lidos = s.arquivo;
        f.FalhaGravacao = true;
    }
    for (const RegArmadura& a : lidos) consumo.Somar(a.Bitola, ArredondaMedida(a.Comprimento, 1) * a.Quantidade);
    consumo.Linhas(f.Consumo, f.PesoTotal);
    const QString padrao = QStringLiteral("##,##0.0");
    // The total the table prints is the sum of the rows it prints.
    f.PesoTotal = TotalImpresso(f.Consumo, padrao);

    // Tables, legend and name box grow with the text height so that no text outgrows its row
    // on a long span; up to a text height of 3 they keep their drawn sizes.
    const double k = std::max(1.0, t / 3.0);
    CadRegen(dwg);
    const double y0 = static_cast<double>(InteiroPar(CadGetExtentYmin(dwg) - 3));
    double X0 = static_cast<double>(InteiroPar(2 * b + L));
    const int R = static_cast<int>(f.Consumo.size()) + 3;
    const double hr = 8 * k, wc = 40 * k;
    const double W = 3 * wc;
    // The legend at the left edge, its top at the table's top. The deflection verdict, its last
    // row, starts with the corbel designs' warnings, one a line: that row grows by a row for each,
    // and the legend widens to its longest line.
    const ResultadoServico& sv = f.Servico;
    const bool verificado = sv.Veredito == VereditoServico::Verificado;
    f.TextoAvisos = AvisosConsolos(e);
    const int nAvisos = f.TextoAvisos.isEmpty() ? 0 : static_cast<int>(f.TextoAvisos.count(QStringLiteral("\r\n"))) + 1;
    // Without a check (no sagging moment, no tension bars) no value and no verdict is shown:
    // a zero deflection would read as a passed check.
    auto valor = [&](double x) { return verificado ? TextoCurto(x, 2, s.local) : QStringLiteral("-"); };
    struct LinhaLegenda {
        QString texto;
        bool vermelha;
    };
    // A value and its unit apart by a space, as every sheet writes them; a verdict names its limit
    // once, in brackets after the words.
    QString veredito = verificado ? TextoIdiomaFolha(e, sv.ChaveFlecha) + QStringLiteral(" (") + valor(sv.FlechaLimite) +
                                        QStringLiteral(" cm)")
                                  : QString();
    if (nAvisos > 0) veredito = veredito.isEmpty() ? f.TextoAvisos : f.TextoAvisos + QStringLiteral("\r\n") + veredito;
    const LinhaLegenda legenda[6] = {
        {TextoIdiomaFolha(e, 204), false},
        {TextoIdiomaFolha(e, 190) + QStringLiteral(" = ") + valor(sv.AberturaFissuras) + QStringLiteral(" mm"), false},
        {TextoIdiomaFolha(e, 192) + QStringLiteral(" = ") + valor(sv.FlechaImediata) + QStringLiteral(" cm"), false},
        {TextoIdiomaFolha(e, 194) + QStringLiteral(" = ") + valor(sv.FlechaTotal) + QStringLiteral(" cm"),
         verificado && sv.FlechaExcedida},
        {verificado ? TextoIdiomaFolha(e, sv.ChaveFissuras) + QStringLiteral(" (") +
                          FormatarNumero(0.3, QStringLiteral("0.00"), s.local) + QStringLiteral(" mm)")
                    : QString(),
         verificado && sv.FissuraExcedida},
        {veredito, verificado && sv.FlechaExcedida},
    };
    double WL = 160 * k;
    for (const LinhaLegenda& l : legenda)
        for (const QString& linha : l.texto.split(QStringLiteral("\r\n")))
            WL = std::max(WL, LarguraTexto(linha.toStdString(), t) + 2 * t);
    // The table right of the beam's section, its top at the legend's top; on a short beam, where
    // the legend's measured width reaches that far, right of the legend.
    X0 = std::max(X0, static_cast<double>(InteiroPar(WL + 10 * k + W)));
    CadAddRect(dwg, X0 - W / 2, y0 - hr * R / 2, 0, W, hr * R, 0);
    s.arranjo.Quadro(X0 - W, y0 - hr * R, X0, y0);
    for (int i = 1; i <= R - 1; ++i) Linha(dwg, X0 - W, y0 - hr * i, X0, y0 - hr * i);
    Linha(dwg, X0 - 2 * wc, y0 - hr, X0 - 2 * wc, y0 - hr * (R - 1));
    Linha(dwg, X0 - wc, y0 - hr, X0 - wc, y0 - hr * R);
    s.Texto(TextoMensagem(1350), X0 - W / 2, y0 - hr / 2, 4, t);
    s.Texto(TextoMensagem(1353), X0 - 2.5 * wc, y0 - 1.5 * hr, 4, t);
    s.Texto(TextoMensagem(1354), X0 - 1.5 * wc, y0 - 1.5 * hr, 4, t);
    s.Texto(TextoMensagem(1355), X0 - 0.5 * wc, y0 - 1.5 * hr, 4, t);
    s.Texto(TextoMensagem(1356), X0 - 2 * wc, y0 - hr * (R - 0.5), 4, t);
    s.Texto(FormatarNumero(f.PesoTotal, padrao, s.local), X0 - wc / 4, y0 - hr * (R - 0.5), 5, t);
    for (std::size_t i = 1; i <= f.Consumo.size(); ++i) {
        const LinhaConsumo& l = f.Consumo[i - 1];
        const double y = y0 - hr * (static_cast<double>(i) + 1.5);
        s.Texto(TextoCurto(l.Bitola, 1, s.local), X0 - 2.375 * wc, y, 5, t);
        s.Texto(FormatarNumero(l.Comprimento, padrao, s.local), X0 - 1.375 * wc, y, 5, t);
        s.Texto(FormatarNumero(l.Peso, padrao, s.local), X0 - wc / 4, y, 5, t);
    }

    const double HL = (6 + nAvisos) * hr;
    CadAddRect(dwg, WL / 2, y0 - HL / 2, 0, WL, HL, 0);
    s.arranjo.Quadro(0, y0 - HL, WL, y0);
    for (int i = 1; i <= 4; ++i) Linha(dwg, 0, y0 - hr * i, WL, y0 - hr * i);
    for (int i = 0; i < 6; ++i) {
        if (legenda[i].texto.isEmpty()) continue;
        const double y = i < 5 ? y0 - hr * (i + 0.5) : y0 - 5 * hr - (1 + nAvisos) * hr / 2;
        s.Texto(legenda[i].texto, WL / 2, y, 4, t, legenda[i].vermelha ? 242 : -1);
    }

    // The name box left of the table, its bottom at the table's bottom; where that would
    // cover the legend (short spans) it goes under the legend instead.
    const double WN = 120 * k, HN = 3 * hr;
    double xc = X0 - W - 10 * k - WN / 2;
    double yb = y0 - hr * R;
    if (xc - WN / 2 < WL + 10 * k && yb + HN > y0 - HL - 10 * k) {
        xc = WN / 2;
        yb = std::min(yb, y0 - HL - 10 * k - HN);
    }
    CadAddRect(dwg, xc, yb + HN / 2, 0, WN, HN, 0);
    s.arranjo.Quadro(xc - WN / 2, yb, xc + WN / 2, yb + HN);
    Linha(dwg, xc - WN / 2, yb + 2 * hr, xc + WN / 2, yb + 2 * hr);
    Linha(dwg, xc - WN / 2, yb + hr, xc + WN / 2, yb + hr);
    s.Texto(e.NomeCliente, xc, yb + 2.5 * hr, 4, t);
    s.Texto(QStringLiteral("%1 x %2").arg(e.QuantidadePeca).arg(e.NomePeca), xc, yb + 1.5 * hr, 4, t);
    s.Texto(SubstituirValores(TextoMensagem(1358), TextoCurto(f.VolumeConcreto, 3, s.local)), xc,
            yb + 0.5 * hr, 4, t);

    // Every label, dimension and length clear of the others and of the bars, by a fifth of its
    // height: the beam sheet's texts are large and stand in rows.
    s.arranjo.Arrumar(dwg, 0.2);
    // A dimension whose text still stands on another text or a bar writes it clear, with a leader.
    SoltarTextosCotas(dwg, CotasDoDesenho(dwg), 0.2);
}

}  // namespace trelvanto
