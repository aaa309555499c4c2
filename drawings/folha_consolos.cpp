// The corbels sheet: checks the bar areas the counts divide by, designs both ends, counts each
// end's bars, draws the left corbel, then the right one mirrored about its own column face,
// and ends with the steel table, the name box and both ends' warnings across the sheet.
#include "drawings/folha_consolos.h"
#include "drawings/folha_consolos_interno.h"
#include "engine/viga_armadura.h"
#include "foundation/idioma.h"
#include "foundation/numeros.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace trelvanto {

using namespace consolos;

namespace {

bool Inclinado(std::int16_t arranjo) { return arranjo >= 0 && arranjo <= 9 && arranjo % 2 == 1; }
bool ComBarras(std::int16_t arranjo) { return arranjo >= 0 && arranjo <= 9; }

// w: the width the bar shapes take; p: the column's depth behind the corbel.
void Larguras(std::int16_t arranjo, double b, double lar, double alt, double& w, double& p) {
    w = p = 0;
    if (arranjo >= 0 && arranjo <= 5) w = b, p = lar;
    else if (arranjo >= 6 && arranjo <= 9) w = lar, p = alt;
    else if (arranjo == 10) w = 0, p = lar;
}

// Whole bars for a required area, never leaving part of it out (threshold 0); -1 when the
// quotient is no count a corbel can hold (not finite, or more bars than any drawing of one).
constexpr double MaximoBarras = 500;
std::int16_t Contagem(double asMm2, double areaCm2) {
    const double q = asMm2 / 100 / (2 * areaCm2);
    if (!std::isfinite(q) || q < 0 || q > MaximoBarras) return -1;
    return NumeroBarras(q, 0);
}

}  // namespace

QString RazaoProjetoConsolo(VereditoConsolo v) {
    switch (v) {
        case VereditoConsolo::Dimensionado: return {};
        case VereditoConsolo::LigacaoInvalida: return TextoMensagem(1340);
        case VereditoConsolo::ArranjoInvalido: return TextoMensagem(1341);
        case VereditoConsolo::AlturaUtilNula: return TextoMensagem(1342);
        case VereditoConsolo::LarguraNula: return TextoMensagem(1343);
        case VereditoConsolo::MateriaisInvalidos: return TextoMensagem(1344);
        case VereditoConsolo::BitolaAusente: return TextoMensagem(1345);
        case VereditoConsolo::ReacaoNegativa: return TextoMensagem(1346);
        case VereditoConsolo::ValorNaoFinito: return TextoMensagem(1347);
        case VereditoConsolo::FaceExternaBaixa: return TextoMensagem(4700);
        case VereditoConsolo::TiranteNaoCabe: return TextoMensagem(4701);
        case VereditoConsolo::CobrimentoAlemDoQuinto: return TextoMensagem(4720);
        case VereditoConsolo::TiranteAlemDoQuinto: return TextoMensagem(4721);
        case VereditoConsolo::EspacamentoTirante: return TextoMensagem(4722);
        case VereditoConsolo::BitolaTiranteGrossa: return TextoMensagem(4723);
        case VereditoConsolo::BitolaCosturaGrossa: return TextoMensagem(4724);
        case VereditoConsolo::CosturaNaoCabe: return TextoMensagem(4725);
        case VereditoConsolo::DobraNaoCabe: return TextoMensagem(4726);
    }
    return {};
}

QString RazaoProjetoConsolo(const ResultadoConsolo& r) {
    // The bend that does not fit names its role (the stitching, the vertical stirrups, the
    // hangers, a support's horizontal bars, a corbel's construction bar) and the smaller bars of
    // NBR 7480's series that bend within that width, or says that none does.
    if (r.Veredito == VereditoConsolo::DobraNaoCabe) {
        int chave = 4726;
        switch (r.PapelAusente) {
            case 6: chave = 4729; break;
            case 7: chave = 4728; break;
            case 8: chave = 4727; break;
            case 10: chave = 4732; break;
            default: break;
        }
        QStringList bitolas;
        for (const double phi : r.BitolasQueDobram) bitolas << QLocale().toString(phi, 'g', 4);
        return TextoMensagem(chave) + QStringLiteral("; ") +
               (bitolas.isEmpty() ? TextoMensagem(4734)
                                  : SubstituirValores(TextoMensagem(4733), bitolas.join(QStringLiteral(", "))));
    }
    QString razao = RazaoProjetoConsolo(r.Veredito);
    // A tie refused for its bar or its room names the bars that would carry it.
    if (!r.TirantesQueCabem.empty()) {
        QStringList bitolas;
        for (const double phi : r.TirantesQueCabem) bitolas << QLocale().toString(phi, 'g', 4);
        razao += QStringLiteral("; ") + SubstituirValores(TextoMensagem(4731), bitolas.join(QStringLiteral(", ")));
    }
    return razao;
}

QString TextoCentroApoio(const QString& modelo, double cCm, const QLocale& local) {
    return SubstituirValores(modelo, TextoCurto(Arredonda(cCm / 4, 1), 1, local));
}

namespace {

// The number of an "N…" mark; 0 for any other mark.
int NumeroMarca(const QString& marca) {
    if (!marca.startsWith(QLatin1Char('N'))) return 0;
    bool ok = false;
    const int n = marca.mid(1).toInt(&ok);
    return ok ? n : 0;
}

// Every bar shape of a corbel has a number: a shape the corbel names by what it is (the
// construction bar, "Constr." or "constr.") takes the corbel's next free number as its mark, on
// its bars and its label, and keeps the name as the label's description ("1xN4 Constr. …").
void NumerarNomeadas(ExtremoFolhaConsolos& x, const QLocale& local) {
    int proxima = 1;
    for (const MarcaConsolo& m : x.Marcas) proxima = std::max(proxima, NumeroMarca(m.Marca) + 1);
    for (const RotuloConsolo& r : x.Rotulos) proxima = std::max(proxima, NumeroMarca(r.Marca) + 1);
    // A bar's mark and its shape's label read the same name, whatever its case.
    std::map<QString, QString> novo;
    auto numero = [&](const QString& nome) {
        const QString chave = nome.toLower();
        auto it = novo.find(chave);
        if (it == novo.end()) it = novo.emplace(chave, QStringLiteral("N%1").arg(proxima++)).first;
        return it->second;
    };
    for (RotuloConsolo& r : x.Rotulos) {
        if (NumeroMarca(r.Marca) > 0) continue;
        r.Descricao = r.Marca;
        r.Marca = numero(r.Marca);
        r.Texto = TextoRotulo(r.Quantidade, r.Marca, r.Bitola, r.Comprimento, local, r.Descricao);
        TrocarTexto(r.Entidade, r.Texto.toStdString());
    }
    for (MarcaConsolo& m : x.Marcas) {
        if (NumeroMarca(m.Marca) > 0) continue;
        m.Marca = numero(m.Marca);
        TrocarTexto(m.Entidade, m.Marca.toStdString());
    }
}

// One mark names one bar shape on the whole sheet. Each corbel numbers its own marks (a
// rectangular corbel N1-N3, a sloped one on to its last vertical bar), so the right corbel's
// marks are named again: a bar of the same shape as one of the left corbel's (role, diameter,
// developed length as labelled, corbels on one or both faces, its name and the sides of its drawn
// shape: the sloped corbel's construction bar along the tip and the underside is another bar than
// a U-bar of its role, diameter and length) takes the left one's mark; every
// other "N…" mark takes the next number after the left corbel's, in the right corbel's order;
// another mark ("Constr.", "constr.") that the left corbel uses for another shape becomes one of
// those numbers too. Marks and labels are renamed together.
void NumerarMarcas(ExtremoFolhaConsolos& esq, ExtremoFolhaConsolos& dir, const QLocale& local) {
    using Chave = std::tuple<std::int32_t, double, double, bool, QString, std::vector<long>>;
    auto chave = [](const ExtremoFolhaConsolos& x, const QString& marca) -> std::optional<Chave> {
        for (const RotuloConsolo& r : x.Rotulos)
            if (r.Marca == marca)
                return Chave{r.Codigo, r.Bitola, ArredondaMedida(r.Comprimento, 1),
                             x.Duplo, r.Descricao.toLower(), r.Forma};
        return std::nullopt;
    };
    std::map<QString, std::optional<Chave>> daEsquerda;
    int proxima = 1;
    for (const MarcaConsolo& m : esq.Marcas) daEsquerda.emplace(m.Marca, chave(esq, m.Marca));
    for (const RotuloConsolo& r : esq.Rotulos) daEsquerda.emplace(r.Marca, chave(esq, r.Marca));
    for (const auto& [nome, k] : daEsquerda) proxima = std::max(proxima, NumeroMarca(nome) + 1);

    std::vector<QString> nomes;  // the right corbel's marks, in drawing order
    for (const MarcaConsolo& m : dir.Marcas)
        if (std::find(nomes.begin(), nomes.end(), m.Marca) == nomes.end()) nomes.push_back(m.Marca);
    for (const RotuloConsolo& r : dir.Rotulos)
        if (std::find(nomes.begin(), nomes.end(), r.Marca) == nomes.end()) nomes.push_back(r.Marca);
    std::map<QString, QString> novo;
    for (const QString& nome : nomes) {
        const std::optional<Chave> k = chave(dir, nome);
        QString sheet;
        if (k)
            for (const auto& [l, kl] : daEsquerda)
                if (kl == k) sheet = l;
        if (sheet.isEmpty()) {
            if (NumeroMarca(nome) > 0 || daEsquerda.count(nome)) sheet = QStringLiteral("N%1").arg(proxima++);
            else sheet = nome;
        }
        novo[nome] = sheet;
    }
    for (MarcaConsolo& m : dir.Marcas) {
        m.Marca = novo[m.Marca];
        TrocarTexto(m.Entidade, m.Marca.toStdString());
    }
    for (RotuloConsolo& r : dir.Rotulos) {
        r.Marca = novo[r.Marca];
        r.Texto = TextoRotulo(r.Quantidade, r.Marca, r.Bitola, r.Comprimento, local, r.Descricao);
        TrocarTexto(r.Entidade, r.Texto.toStdString());
    }
}

}  // namespace

QString TracadoConsolos::Texto(int chave) const {
    // An input's own texts that lack the key fall back on the built-in language file.
    QString t = TextoMensagens(chave, e.texto);
    if (t.isEmpty()) t = TextoMensagem(chave);
    return SeparadorDaFolha(t, e.local);
}

EntradaFolhaConsolos EntradaConsolosDoProjeto(const Viga& viga, const EsforcosViga& esforcos, const Bitolas& bitolas,
                                             const TabelaFerragem& ferragem) {
    EntradaFolhaConsolos e;
    e.viga = viga;
    e.bitolas = bitolas;
    e.ferragem = ferragem;
    e.ReacaoEsq = esforcos.ReacaoEsq;
    e.ReacaoDir = esforcos.ReacaoDir;
    return e;
}

FolhaConsolos DesenharFolhaConsolos(EstadoDesenho& estado, CadHandle dwg, CadHandle janela,
                                    const EntradaFolhaConsolos& e) {
    FolhaConsolos f;
    TracadoConsolos s{estado, dwg, e, f, ConsumoAco(e.ferragem)};
    if (!DesenhoAberto(dwg)) {
        f.Recusa = RecusaFolhaConsolos::SemDocumento;
        f.Mensagem = s.Texto(938);
        return f;
    }
    estado.ModoDesenho = 5;
    const Viga& v = e.viga;
    const Bitolas& b = e.bitolas;

    // Every count divides by a bar area: a diameter the bar table lacks is named and the sheet
    // is not drawn (no division by zero, no count left over from another beam).
    if (ComBarras(v.ConsoleEsq) || ComBarras(v.ConsoleDir)) {
        struct Papel {
            double bitola, area;
            const char* nome;
        };
        const Papel papeis[] = {{b.Tirante, b.AreaTirante, "tirante"},
                                {b.Costura, b.AreaCostura, "costura"},
                                {b.Vertical, b.AreaVertical, "vertical"},
                                {b.Necessario, b.AreaNecessario, "construção"}};
        for (const Papel& p : papeis) {
            bool naTabela = false;
            for (const LinhaFerragem& l : e.ferragem) naTabela = naTabela || l.Bitola == p.bitola;
            if (!(p.area > 0) || !std::isfinite(p.area) || !naTabela) {
                CadPurge(dwg, 0);
                CadRegen(dwg);
                if (janela) CadExecute(dwg, janela, 102);
                f.Recusa = RecusaFolhaConsolos::BitolaAusente;
                f.Mensagem = AplicarQuebras(SubstituirValores(s.Texto(930), TextoCurto(p.bitola, 1, e.local),
                                                              QString::fromUtf8(p.nome)));
                return f;
            }
        }
    }

    auto projetar = [&](bool esquerda) {
        return e.dimensiona ? e.dimensiona(esquerda, e)
                            : DimensionaConsolo(esquerda, true, v, e.ReacaoEsq, e.ReacaoDir, b);
    };
    struct Extremo {
        std::int16_t arranjo;
        bool duplo;
        double b, c, h, ee, lar, alt;
    };
    const Extremo ext[2] = {{v.ConsoleEsq, e.TemConsoleEsq, v.CEb, v.CEc, v.CEh, v.CEe, v.CElar, v.CEalt},
                            {v.ConsoleDir, e.TemConsoleDir, v.CDb, v.CDc, v.CDh, v.CDe, v.CDlar, v.CDalt}};
    ExtremoFolhaConsolos* saida[2] = {&f.Esquerdo, &f.Direito};
    double w[2], p[2];
    for (int i = 0; i < 2; ++i) {
        Larguras(ext[i].arranjo, ext[i].b, ext[i].lar, ext[i].alt, w[i], p[i]);
        ExtremoFolhaConsolos& x = *saida[i];
        x.Arranjo = ext[i].arranjo;
        x.Inclinado = Inclinado(ext[i].arranjo);
        x.Duplo = ext[i].duplo;
        x.SoPilar = ext[i].arranjo == 10;
        x.w = w[i], x.p = p[i];
        x.Projeto = projetar(i == 0);
        x.Projetado = x.Projeto.Veredito == VereditoConsolo::Dimensionado;
        QString razao = RazaoProjetoConsolo(x.Projeto);
        if (x.Projetado) {
            // The tie and the stitching as the design placed them (never recounted from the
            // area: the design's d is that of its own layout); the vertical stirrups by area.
            const std::int16_t nT = x.Projeto.Tirante.Lacos();
            const std::int16_t nS = static_cast<std::int16_t>(x.Projeto.Costuras.size());
            const std::int16_t nV = Contagem(x.Projeto.AsVertical, b.AreaVertical);
            if (nT <= 0 || nS <= 0 || nT > MaximoBarras || nS > MaximoBarras || nV < 0) {
                // A count that would wrap or could not be drawn must not turn into one bar.
                x.Projetado = false;
                razao = TextoMensagem(1348);
            } else {
                x.nT = std::max<std::int16_t>(1, nT);
                x.nS = std::max<std::int16_t>(1, nS);
                x.nV = nV <= 2 ? std::int16_t{3} : nV;
            }
            for (const AvisoConsolo& a : x.Projeto.Avisos) x.Avisos << s.Texto(a.Texto).trimmed();
        }
        if (!x.Projetado && ComBarras(ext[i].arranjo)) {
            x.NaoProjetado = s.Texto(936) + QStringLiteral(" (") + razao + QLatin1Char(')');
            x.Avisos << x.NaoProjetado;
        }
    }

    CadPurge(dwg, 0);
    PrepararDesenho(estado, dwg, v.Materiais.Cobrimento, b.Ferro1);
    SelecionarCamada(1, dwg);

    auto desenhar = [&](int i, double l) {
        ExtremoFolhaConsolos& x = *saida[i];
        LadoConsolo k{s, x};
        k.direito = i == 1;
        k.l = l;
        k.c = ext[i].c, k.h = ext[i].h, k.e = ext[i].ee, k.r = v.Materiais.Cobrimento;
        k.w = w[i], k.p = p[i], k.H = ext[i].alt;
        k.fT = b.Tirante, k.fS = b.Costura, k.fV = b.Vertical, k.fC = b.Necessario;
        k.dT = k.fT / 10, k.dS = k.fS / 10, k.dV = k.fV / 10, k.dC = k.fC / 10;
        k.nT = x.nT, k.nS = x.nS, k.nV = x.nV;
        for (const CamadaTirante& c : x.Projeto.Tirante.Camadas) {
            k.camadas.push_back(c.Y);
            k.lacos.push_back(c.Lacos);
        }
        k.tirante = &x.Projeto.Tirante;
        k.formas = FormasTirante(x.Projeto.Tirante, &k.formaDoLaco);
        k.plantas = CamadasDistintas(x.Projeto.Tirante);
        k.costuras = x.Projeto.Costuras;
        k.duplo = x.Duplo;
        // The tie lies at the top of a deep pour of the column: poor bond (NBR 6118 9.3.1).
        k.ancoragem = ComprimentoAncoragem(b.Tirante, v.Materiais, false);
        k.fyk = v.Materiais.Fyk;
        if (x.SoPilar) {
            // The column alone, the beam end resting on its top: no bar.
            k.Poli({{-k.p, -k.H}, {-k.p, 0}, {0, 0}, {0, -k.H}}, 201, false);
            k.Interrupcao(-k.p, 0, -k.H);
            x.BaseElevacao = -k.H;
        } else if (x.Projetado && x.Inclinado) {
            DesenharConsoloInclinado(k);
            k.CentroApoio();
        } else if (x.Projetado && ComBarras(x.Arranjo)) {
            DesenharConsoloRetangular(k);
            k.CentroApoio();
        } else if (ComBarras(x.Arranjo)) {
            // Refused: the corbel is drawn without bars, the stamp across the sheet says why.
            k.ContornoSemBarras(x.Inclinado);
        }
    };

    // The left end; the right column's face then stands where the two tips are w + w′ apart.
    desenhar(0, 0);
    if (ComBarras(v.ConsoleEsq)) f.OrigemConsoloDir = v.CEc + w[0] + w[1] + v.CDc;
    else if (v.ConsoleEsq == 10) f.OrigemConsoloDir = w[1] + 20 + v.CDc;
    else f.OrigemConsoloDir = 0;
    desenhar(1, f.OrigemConsoloDir);
    NumerarNomeadas(f.Esquerdo, e.local);
    NumerarNomeadas(f.Direito, e.local);
    NumerarMarcas(f.Esquerdo, f.Direito, e.local);

    // ---- The steel table, the name box and the warnings ----------------------------------
    const double l = f.OrigemConsoloDir;
    const QString padrao = QStringLiteral("##,##0.00");
    s.consumo.Linhas(f.Consumo, f.PesoTotal);
    // The total the table prints is the sum of the rows it prints.
    f.PesoTotal = TotalImpresso(f.Consumo, padrao);
    const int n = static_cast<int>(f.Consumo.size());
    const double t = 0.8;
    // Columns l/6 wide over the middle half of the gap between the columns' faces, as wide as
    // their texts need where that is less (two column ends only 20 apart).
    const TextosConsumo textos =
        TextosDaTabela(TextoMensagem(1352), f.Consumo, f.PesoTotal, padrao, e.local);
    const double k = std::max(l / 6, ColunaMinimaConsumo(textos, t, 2));
    const double m = l / 2, xR = m + 1.5 * k;
    const int R = n + 3;
    const double T = 3.0 * (n + 7);
    auto linha = [&](double x1, double y1, double x2, double y2) { CadAddLine(dwg, x1, y1, 0, x2, y2, 0); };
    auto texto = [&](const QString& tx, double x, double y, int alinhamento) {
        estado.UltimaEntidade = CadAddText2(dwg, tx.toStdString(), x, y, 0, alinhamento, t, 1, 0, 0);
    };
    // A beam whose ends both rest on columns has no corbel: the sheet says so where the table
    // would stand, rather than weigh no steel ("0.00") as if corbels had been left out.
    f.SemConsolos = !ComBarras(v.ConsoleEsq) && !ComBarras(v.ConsoleDir);
    if (f.SemConsolos) {
        texto(s.Texto(5300), m, T - 1.5, 4);
    } else {
        CadAddRect(dwg, xR - 1.5 * k, T - 1.5 * R, 0, 3 * k, 3.0 * R, 0);
        for (int i = 1; i <= n + 2; ++i) linha(xR - 3 * k, T - 3.0 * i, xR, T - 3.0 * i);
        linha(xR - 2 * k, T - 3, xR - 2 * k, T - 3.0 * (n + 2));
        linha(xR - k, T - 3, xR - k, T - 3.0 * (n + 3));
        texto(TextoMensagem(1352), m, T - 1.5, 4);
        texto(TextoMensagem(1353), m - k, T - 4.5, 4);
        texto(TextoMensagem(1354), m, T - 4.5, 4);
        texto(TextoMensagem(1355), m + k, T - 4.5, 4);
        texto(TextoMensagem(1356), m - 0.5 * k, T - 3 * (n + 2.5), 4);
        texto(FormatarNumero(f.PesoTotal, padrao, e.local), m + k + 2, T - 3 * (n + 2.5), 5);
        for (int i = 1; i <= n; ++i) {
            const LinhaConsumo& row = f.Consumo[static_cast<std::size_t>(i - 1)];
            const double y = T - 3 * (i + 1.5);
            texto(TextoCurto(row.Bitola, 1, e.local), m - k + 2, y, 5);
            texto(FormatarNumero(row.Comprimento, padrao, e.local), m + 2, y, 5);
            texto(FormatarNumero(row.Peso, padrao, e.local), m + k + 2, y, 5);
        }
    }
    CadAddRect(dwg, xR - 1.5 * k, 6, 0, 3 * k, 6, 0);
    linha(xR - 3 * k, 6, xR, 6);
    texto(e.NomeCliente, m, 7.5, 4);
    texto(QStringLiteral("%1 x %2").arg(e.QuantidadePeca).arg(e.NomePeca), m, 4.5, 4);

    // Every mark, label and length clear of the others and of the bars before the warnings,
    // which are a stamp across the finished sheet: a quarter of the text's height apart, so that
    // the tags of bars packed close read one by one (a twentieth left "N3" touching "N1").
    s.arranjo.Arrumar(dwg, 0.25);
    // A dimension whose text still stands on another text or a bar writes it clear, with a leader.
    SoltarTextosCotas(dwg, CotasDoDesenho(dwg));

    // Both ends' warnings, each line tagged with its end.
    QStringList linhas;
    for (int i = 0; i < 2; ++i)
        for (const QString& a : saida[i]->Avisos)
            if (!a.isEmpty()) linhas << s.Texto(i == 0 ? 932 : 934) + QStringLiteral(": ") + a;
    f.TextoAvisos = linhas.join(QStringLiteral("\r\n")).trimmed();
    if (!f.TextoAvisos.isEmpty()) f.EntidadeAvisos = CarimboAvisos(estado, dwg, f.TextoAvisos, 4 * t, t);

    CadRegen(dwg);
    CadUpdate(dwg);
    if (janela) CadExecute(dwg, janela, 102);
    return f;
}

}  // namespace trelvanto
