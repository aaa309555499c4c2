// The supports sheet's finish: one label per mark and developed length, the steel per
// diameter with each end's own lengths, the table "Consumo Aço apoios", the name box and the
// design warnings of both ends across the sheet.
#include "drawings/folha_apoios_interno.h"
#include "foundation/idioma.h"
#include "foundation/numeros.h"

namespace trelvanto {

namespace {

constexpr double MeioPi = 3.1415926535897 / 2;
constexpr double QuartoPi = 3.1415926535897 / 4;

CadHandle Linha(CadHandle dwg, double x1, double y1, double x2, double y2) {
    return CadAddLine(dwg, x1, y1, 0, x2, y2, 0);
}

struct Marca {
    std::int32_t codigo;
    const char* prefixo;
    int alinhamento;
    double angulo;
};
// In slot order; the N4 label stands to the right of and above its point.
constexpr Marca Marcas[] = {
    {codigo_barra_apoio::Tirante, "xN1 ", 4, 0},      {codigo_barra_apoio::Horizontal, "xN5 ", 4, 0},
    {codigo_barra_apoio::Suspensao, "xN3 ", 4, MeioPi}, {codigo_barra_apoio::Vertical, "xN4 ", 0, 0},
    {codigo_barra_apoio::Costura, "xN2 ", 4, 0},
};

// The end whose view holds the mark's label point.
bool VistaDaEsquerda(const FolhaApoios& f, std::int32_t codigo) {
    if (codigo == codigo_barra_apoio::Suspensao || codigo == codigo_barra_apoio::Horizontal) return true;
    return f.VistasNaEsquerda;
}

}  // namespace

void DesenharQuadrosApoios(TracadoApoios& s) {
    FolhaApoios& f = s.f;
    const EntradaFolhaApoios& e = s.e;
    const CadHandle dwg = s.dwg;
    const double t = s.t;
    const ExtremoApoios* ends[2] = {&f.Esquerdo, &f.Direito};

    // Labels: one per mark and developed length. Where both ends have the same length their
    // bars share one label; where they differ each end gets its own, the second beside the first.
    for (const Marca& m : Marcas) {
        const std::int32_t c = m.codigo;
        const int dono = VistaDaEsquerda(f, c) ? 0 : 1;
        const ExtremoApoios& a = *ends[dono];
        const ExtremoApoios& o = *ends[1 - dono];
        struct Grupo {
            std::int16_t q;
            double l;
        };
        std::vector<Grupo> grupos;
        if (a.Quantidade[c] > 0 && o.Quantidade[c] > 0 && a.Comprimento[c] == o.Comprimento[c]) {
            grupos.push_back({static_cast<std::int16_t>(a.Quantidade[c] + o.Quantidade[c]), a.Comprimento[c]});
        } else {
            if (a.Quantidade[c] > 0) grupos.push_back({a.Quantidade[c], a.Comprimento[c]});
            if (o.Quantidade[c] > 0) grupos.push_back({o.Quantidade[c], o.Comprimento[c]});
        }
        const cad::Ponto p = s.temPonto[c] ? s.ponto[c] : cad::Ponto{};
        const double bitola = s.Bitola(c);
        for (std::size_t i = 0; i < grupos.size(); ++i) {
            RotuloApoio r;
            r.Codigo = c;
            r.Quantidade = grupos[i].q;
            r.Bitola = bitola;
            r.Comprimento = grupos[i].l;
            r.X = p.x, r.Y = p.y;
            if (i > 0) {
                // The rotated N3 label steps sideways, the others down.
                if (m.angulo != 0) r.X += 2.5 * t;
                else r.Y -= 2.5 * t;
            }
            r.Texto = QString::number(r.Quantidade) + QString::fromLatin1(m.prefixo) + TextoCurto(bitola, 1, e.local) +
                      QStringLiteral("mm ") + TextoCurto(r.Comprimento, 1, e.local) + QStringLiteral("cm");
            s.Texto(r.Texto, r.X, r.Y, m.alinhamento, t, m.angulo);
            f.Rotulos.push_back(r);
        }
    }

    // Steel per diameter: each end's bars with that end's developed lengths.
    ConsumoAco consumo(e.ferragem);
    for (const Marca& m : Marcas)
        for (const ExtremoApoios* x : ends)
            if (x->Quantidade[m.codigo] > 0)
                consumo.Somar(s.Bitola(m.codigo), x->Quantidade[m.codigo] * x->Comprimento[m.codigo]);
    consumo.Linhas(f.Consumo, f.PesoTotal);

    // The table: beside the N3 section when the left end drew the views, else under the left end.
    const int n = static_cast<int>(f.Consumo.size());
    double esquerda, direita, topo;
    if (f.VistasNaEsquerda) {
        esquerda = f.x3 + 3, direita = f.xR, topo = 2 * s.h + s.cob - 2 * (s.cob - s.phiS / 20);
    } else {
        esquerda = 0, direita = f.xE, topo = -s.cob;
    }
    const double c = (direita - esquerda) / 3;
    const double meio = (direita + esquerda) / 2;
    CadAddRect(dwg, direita - 1.5 * c, topo - 1.5 * (n + 3), 0, 3 * c, 3.0 * (n + 3), 0);
    for (int r = 1; r <= n + 2; ++r) Linha(dwg, direita - 3 * c, topo - 3 * r, direita, topo - 3 * r);
    Linha(dwg, direita - 2 * c, topo - 3, direita - 2 * c, topo - 3.0 * (n + 2));
    Linha(dwg, direita - c, topo - 3, direita - c, topo - 3.0 * (n + 3));
    const QString padrao = QStringLiteral("##,##0.0");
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
    double topoNome, dirNome, esqNome = esquerda;
    if (f.VistasNaEsquerda) {
        topoNome = topo - 3.0 * (n + 4), dirNome = f.xR;
    } else {
        topoNome = -s.cob, esqNome = f.xL + s.cob, dirNome = f.xR - e.viga.ADc;
    }
    CadAddRect(dwg, dirNome - 1.5 * c, topoNome - 3, 0, 3 * c, 6, 0);
    Linha(dwg, dirNome - 3 * c, topoNome - 3, dirNome, topoNome - 3);
    const double meioNome = (dirNome + esqNome) / 2;
    s.Texto(e.NomeCliente, meioNome, topoNome - 1.5, 4, t);
    s.Texto(QStringLiteral("%1 x %2").arg(e.QuantidadePeca).arg(e.NomePeca), meioNome, topoNome - 4.5, 4, t);

    // The warnings of both ends, each under its end's name, across the finished sheet.
    QString avisos;
    for (const ExtremoApoios* x : ends) {
        const QString a = x->Avisos.trimmed();
        if (a.isEmpty()) continue;
        if (!avisos.isEmpty()) avisos += QStringLiteral("\r\n");
        avisos += TextoApoios(e, x->Esquerdo ? ChaveApoioEsquerdo : ChaveApoioDireito) + QStringLiteral("\r\n") + a;
    }
    f.TextoAvisos = avisos.trimmed();
    if (!f.TextoAvisos.isEmpty()) {
        CadRegen(dwg);
        const double xm = (CadGetExtentXmin(dwg) + CadGetExtentXmax(dwg)) / 2;
        const double ym = (CadGetExtentYmin(dwg) + CadGetExtentYmax(dwg)) / 2;
        const CadHandle h = s.Texto(f.TextoAvisos, xm, ym, 4, 4 * t, QuartoPi);
        CadEntityPutColor(h, 1);
    }
}

}  // namespace trelvanto
