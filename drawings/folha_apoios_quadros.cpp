// The supports sheet's finish: one label per mark and developed length, the steel per
// diameter with each end's own lengths, the table "Consumo Aço apoios", the name box and the
// design warnings of both ends across the sheet.
#include "drawings/folha_apoios_interno.h"
#include "foundation/idioma.h"
#include "foundation/numeros.h"

#include <algorithm>

namespace trelvanto {

namespace {

constexpr double MeioPi = 3.1415926535897 / 2;

CadHandle Linha(CadHandle dwg, double x1, double y1, double x2, double y2) {
    return CadAddLine(dwg, x1, y1, 0, x2, y2, 0);
}

struct Marca {
    std::int32_t codigo;
    int numero;  // the mark's number, N1 to N5
    int alinhamento;
    double angulo;
};
// In slot order; the N4 label stands to the right of and above its point.
constexpr Marca Marcas[] = {
    {codigo_barra_apoio::Tirante, 1, 4, 0},      {codigo_barra_apoio::Horizontal, 5, 4, 0},
    {codigo_barra_apoio::Suspensao, 3, 4, MeioPi}, {codigo_barra_apoio::Vertical, 4, 0, 0},
    {codigo_barra_apoio::Costura, 2, 4, 0},
};

// Places a label may take when its own is taken: steps across its reading direction.
std::vector<cad::Ponto> LugaresRotulo(double x, double y, double angulo, double t) {
    std::vector<cad::Ponto> r;
    for (int k = 1; k <= 8; ++k)
        for (const double sinal : {-1.0, 1.0}) {
            const double d = sinal * k * 1.25 * t;
            r.push_back(angulo != 0 ? cad::Ponto{x + d, y} : cad::Ponto{x, y + d});
        }
    // A view crowded with bars (many stirrups in one section): further out, beside the view.
    for (int k = 9; k <= 30; ++k)
        for (const double sinal : {-1.0, 1.0}) {
            const double d = sinal * k * 1.25 * t;
            r.push_back(angulo != 0 ? cad::Ponto{x + d, y} : cad::Ponto{x, y + d});
        }
    return r;
}

}  // namespace

void DesenharQuadrosApoios(TracadoApoios& s) {
    FolhaApoios& f = s.f;
    const EntradaFolhaApoios& e = s.e;
    const CadHandle dwg = s.dwg;
    const double t = s.t;
    const ExtremoApoios* ends[2] = {&f.Esquerdo, &f.Direito};

    // One mark names one bar shape: the left end's bars keep N1 to N5, the left end's further
    // tie loop shapes (loops nested in others, or a last layer laid out otherwise) take the next
    // free marks (N6, N7, …), and the right end's bars of a mark whose developed length differs
    // from the left end's take the next ones, on their bars and on their own label; a right tie
    // loop bent like one of the left end's takes its mark. Marks are numbered in the order N1-N5.
    ExtremoApoios& esqM = f.Esquerdo;
    ExtremoApoios& dirM = f.Direito;
    int proxima = 6;
    auto renomear = [](const std::vector<CadHandle>& marcas, int numero) {
        if (numero == 1) return;
        for (const CadHandle h : marcas) TrocarTexto(h, QStringLiteral("N%1").arg(numero).toStdString());
    };
    for (std::size_t i = 0; i < esqM.FormasTirante.size(); ++i) {
        esqM.FormasTirante[i].Numero = i == 0 ? 1 : proxima++;
        if (i < s.marcasTirante[0].size()) renomear(s.marcasTirante[0][i], esqM.FormasTirante[i].Numero);
    }
    // The left tie loop a right one is bent like (its length, span and set-back), if any.
    auto comoEsquerda = [&](const FormaTiranteApoio& d) -> const FormaTiranteApoio* {
        for (const FormaTiranteApoio& l : esqM.FormasTirante)
            if (MesmoLaco(l, d)) return &l;
        return nullptr;
    };
    std::array<int, 10> numeroDireita{};
    {
        std::vector<const Marca*> porNumero;
        for (const Marca& m : Marcas) porNumero.push_back(&m);
        std::sort(porNumero.begin(), porNumero.end(), [](const Marca* a, const Marca* b) { return a->numero < b->numero; });
        for (const Marca* m : porNumero) {
            const std::int32_t c = m->codigo;
            if (c == codigo_barra_apoio::Tirante) {
                for (std::size_t i = 0; i < dirM.FormasTirante.size(); ++i) {
                    const FormaTiranteApoio* l = comoEsquerda(dirM.FormasTirante[i]);
                    dirM.FormasTirante[i].Numero = l ? l->Numero : esqM.FormasTirante.empty() && i == 0 ? 1 : proxima++;
                    if (i < s.marcasTirante[1].size()) renomear(s.marcasTirante[1][i], dirM.FormasTirante[i].Numero);
                }
                continue;
            }
            numeroDireita[c] = m->numero;
            if (esqM.Quantidade[c] > 0 && dirM.Quantidade[c] > 0 && esqM.Comprimento[c] != dirM.Comprimento[c])
                numeroDireita[c] = proxima++;
            if (numeroDireita[c] != m->numero)
                for (const CadHandle h : s.marcasDireita[c]) TrocarTexto(h, QStringLiteral("N%1").arg(numeroDireita[c]).toStdString());
        }
    }

    // Steel per diameter: each end's bars with that end's developed lengths.
    ConsumoAco consumo(e.ferragem);
    for (const Marca& m : Marcas)
        for (const ExtremoApoios* x : ends) {
            if (m.codigo == codigo_barra_apoio::Tirante) {
                // Each loop shape at its own length.
                for (const FormaTiranteApoio& t : x->FormasTirante)
                    consumo.Somar(s.Bitola(m.codigo), t.Quantidade * t.Comprimento);
                continue;
            }
            if (x->Quantidade[m.codigo] > 0)
                consumo.Somar(s.Bitola(m.codigo), x->Quantidade[m.codigo] * x->Comprimento[m.codigo]);
        }
    consumo.Linhas(f.Consumo, f.PesoTotal);
    const QString padrao = QStringLiteral("##,##0.0");
    // The total the table prints is the sum of the rows it prints.
    f.PesoTotal = TotalImpresso(f.Consumo, padrao);

    // The table: beside the N3 section when the left end drew the views, else under the left end;
    // wider to the right where its texts need more room than that.
    const int n = static_cast<int>(f.Consumo.size());
    double esquerda, direita, topo;
    if (f.VistasNaEsquerda) {
        esquerda = f.x3 + 3, direita = f.xR, topo = 2 * s.h + s.cob - 2 * (s.cob - s.phiS / 20);
    } else {
        esquerda = 0, direita = f.xE, topo = -s.cob;
    }
    const TextosConsumo textos =
        TextosDaTabela(TextoMensagem(1351), f.Consumo, f.PesoTotal, padrao, e.local);
    const double c = std::max((direita - esquerda) / 3, ColunaMinimaConsumo(textos, t, 2));
    direita = esquerda + 3 * c;
    // The table and the name box go where the sheet puts them when the views and bars leave
    // that room (measured, as drawn); else to the right of everything drawn, the name box under
    // the table.
    bool nomeSobTabela = f.VistasNaEsquerda;
    const double alturaTabela = 3.0 * (n + 3), alturaBloco = 3.0 * (n + 4) + 6;
    if (!RetanguloLivre(dwg, esquerda, topo - (nomeSobTabela ? alturaBloco : alturaTabela), direita, topo, t)) {
        CadRegen(dwg);
        esquerda = CadGetExtentXmax(dwg) + 5, direita = esquerda + 3 * c;
        nomeSobTabela = true;
    }
    const double meio = (direita + esquerda) / 2;
    CadAddRect(dwg, direita - 1.5 * c, topo - 1.5 * (n + 3), 0, 3 * c, 3.0 * (n + 3), 0);
    s.arranjo.Quadro(direita - 3 * c, topo - 3.0 * (n + 3), direita, topo);
    for (int r = 1; r <= n + 2; ++r) Linha(dwg, direita - 3 * c, topo - 3 * r, direita, topo - 3 * r);
    Linha(dwg, direita - 2 * c, topo - 3, direita - 2 * c, topo - 3.0 * (n + 2));
    Linha(dwg, direita - c, topo - 3, direita - c, topo - 3.0 * (n + 3));
    s.Texto(TextoMensagem(1351), meio, topo - 1.5, 4, t);
    s.Texto(TextoMensagem(1353), meio - c, topo - 4.5, 4, t);
    s.Texto(TextoMensagem(1354), meio, topo - 4.5, 4, t);
    s.Texto(TextoMensagem(1355), meio + c, topo - 4.5, 4, t);
    for (int r = 1; r <= n; ++r) {
        const LinhaConsumo& l = f.Consumo[static_cast<std::size_t>(r - 1)];
        const double y = topo - 3 * (r + 1.5);
        s.Texto(TextoCurto(l.Bitola, 1, e.local), meio - c + 2, y, 5, t);
        s.Texto(FormatarNumero(l.Comprimento, padrao, e.local), meio + 2, y, 5, t);
        s.Texto(FormatarNumero(l.Peso, padrao, e.local), meio + c + 2, y, 5, t);
    }
    s.Texto(TextoMensagem(1356), meio - c / 2, topo - 3 * (n + 2.5), 4, t);
    s.Texto(FormatarNumero(f.PesoTotal, padrao, e.local), meio + c + 2, topo - 3 * (n + 2.5), 5, t);

    // The name box: under the table, or under the right end (its texts centred on the right
    // end's open part while its frame keeps the table's column width left of the nib).
    double topoNome = -s.cob, dirNome = f.xR - e.viga.ADc, esqNome = f.xL + s.cob;
    if (!nomeSobTabela && !RetanguloLivre(dwg, dirNome - 3 * c, topoNome - 6, dirNome, topoNome, t))
        nomeSobTabela = true;
    if (nomeSobTabela) topoNome = topo - 3.0 * (n + 4), dirNome = direita, esqNome = esquerda;
    CadAddRect(dwg, dirNome - 1.5 * c, topoNome - 3, 0, 3 * c, 6, 0);
    s.arranjo.Quadro(dirNome - 3 * c, topoNome - 6, dirNome, topoNome);
    Linha(dwg, dirNome - 3 * c, topoNome - 3, dirNome, topoNome - 3);
    const double meioNome = (dirNome + esqNome) / 2;
    s.Texto(e.NomeCliente, meioNome, topoNome - 1.5, 4, t);
    s.Texto(QStringLiteral("%1 x %2").arg(e.QuantidadePeca).arg(e.NomePeca), meioNome, topoNome - 4.5, 4, t);

    // Labels: one per mark and length. Where both ends have the same length their bars share
    // one label at the view that shows the shape; otherwise each end's label stands at its own
    // view (an end without a view of the mark, one step beside the other end's label).
    for (const Marca& m : Marcas) {
        const std::int32_t c = m.codigo;
        struct Grupo {
            std::int16_t q;
            double l;
            int numero;
            int lado;  // the end whose view the label names
        };
        std::vector<Grupo> grupos;
        const ExtremoApoios& esq = f.Esquerdo;
        const ExtremoApoios& dir = f.Direito;
        std::vector<cad::Ponto> pontos;  // the tie's: each group's own label point
        if (c == codigo_barra_apoio::Tirante) {
            // One label per loop shape, at the plan that shows it: the left end's shapes with the
            // right end's loops bent alike, then the right end's own.
            for (std::size_t i = 0; i < esq.FormasTirante.size(); ++i) {
                const FormaTiranteApoio& l = esq.FormasTirante[i];
                int q = l.Quantidade;
                for (const FormaTiranteApoio& d : dir.FormasTirante)
                    if (comoEsquerda(d) == &l) q += d.Quantidade;
                grupos.push_back({static_cast<std::int16_t>(q), l.Comprimento, l.Numero, 0});
                pontos.push_back(i < s.pontoTirante[0].size() ? s.pontoTirante[0][i] : cad::Ponto{});
            }
            for (std::size_t i = 0; i < dir.FormasTirante.size(); ++i) {
                const FormaTiranteApoio& d = dir.FormasTirante[i];
                if (comoEsquerda(d)) continue;
                grupos.push_back({d.Quantidade, d.Comprimento, d.Numero, 1});
                pontos.push_back(i < s.pontoTirante[1].size() ? s.pontoTirante[1][i] : cad::Ponto{});
            }
        } else if (esq.Quantidade[c] > 0 && dir.Quantidade[c] > 0 && esq.Comprimento[c] == dir.Comprimento[c]) {
            grupos.push_back({static_cast<std::int16_t>(esq.Quantidade[c] + dir.Quantidade[c]), esq.Comprimento[c],
                              m.numero, s.temPonto[0][c] ? 0 : 1});
        } else {
            if (esq.Quantidade[c] > 0) grupos.push_back({esq.Quantidade[c], esq.Comprimento[c], m.numero, 0});
            if (dir.Quantidade[c] > 0) grupos.push_back({dir.Quantidade[c], dir.Comprimento[c], numeroDireita[c], 1});
        }
        const double bitola = s.Bitola(c);
        for (std::size_t i = 0; i < grupos.size(); ++i) {
            const int lado = grupos[i].lado;
            RotuloApoio r;
            r.Codigo = c;
            r.Quantidade = grupos[i].q;
            r.Bitola = bitola;
            r.Comprimento = grupos[i].l;
            cad::Ponto p{};
            if (!pontos.empty()) {
                p = pontos[i];
            } else if (s.temPonto[lado][c]) {
                p = s.ponto[lado][c];
            } else if (s.temPonto[1 - lado][c]) {
                // The rotated N3 label steps sideways, the others down.
                p = s.ponto[1 - lado][c];
                if (m.angulo != 0) p.x += 2.5 * t;
                else p.y -= 2.5 * t;
            }
            r.X = p.x, r.Y = p.y;
            r.Texto = QString::number(r.Quantidade) + QStringLiteral("xN%1 ").arg(grupos[i].numero) +
                      TextoCurto(bitola, 1, e.local) + QStringLiteral("mm ") + TextoCurto(r.Comprimento, 1, e.local) +
                      QStringLiteral("cm");
            const CadHandle h = s.Texto(r.Texto, r.X, r.Y, m.alinhamento, t, m.angulo);
            s.arranjo.Movel(h, LugaresRotulo(r.X, r.Y, m.angulo, t));
            f.Rotulos.push_back(r);
        }
    }
}

void DesenharAvisosApoios(TracadoApoios& s) {
    FolhaApoios& f = s.f;
    const EntradaFolhaApoios& e = s.e;
    const CadHandle dwg = s.dwg;
    const double t = s.t;
    const ExtremoApoios* ends[2] = {&f.Esquerdo, &f.Direito};
    // The warnings of both ends, each under its end's name, across the finished sheet.
    QString avisos;
    for (const ExtremoApoios* x : ends) {
        const QString a = x->Avisos.trimmed();
        if (a.isEmpty()) continue;
        if (!avisos.isEmpty()) avisos += QStringLiteral("\r\n");
        avisos += TextoApoios(e, x->Esquerdo ? ChaveApoioEsquerdo : ChaveApoioDireito) + QStringLiteral("\r\n") + a;
    }
    f.TextoAvisos = avisos.trimmed();
    if (!f.TextoAvisos.isEmpty()) CarimboAvisos(s.estado, dwg, f.TextoAvisos, 4 * t, t);
}

}  // namespace trelvanto
