// The corbel geometry sheet: each end drawn in its own end coordinates (a, y), a = 0 at the
// column face that carries the corbel and growing towards the tip; the left end lies at
// x = a, the right end mirrored at x = X − a.
#include "drawings/folha_geometria.h"
#include "drawings/textos_livres.h"
#include "foundation/idioma.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace trelvanto {

namespace {

struct P {
    double a, y;
};

bool Medida(double x) { return std::isfinite(x) && x >= 0; }

QString Texto(const EntradaFolhaGeometria& e, int chave) {
    return e.texto ? e.texto(chave) : LerIdioma(QStringLiteral("Messages"), QString::number(chave));
}

QString MensagemRecusa(const EntradaFolhaGeometria& e, RecusaGeometria r) {
    int chave = 0;
    switch (r) {
        case RecusaGeometria::Nenhuma: return {};
        case RecusaGeometria::SemDocumento: chave = 940; break;
        case RecusaGeometria::MedidaInvalida: chave = 944; break;
        case RecusaGeometria::ArranjoInvalido: chave = 946; break;
    }
    // Texts given with the input that lack the key fall back on the built-in language file.
    const QString t = Texto(e, chave);
    return t.isEmpty() ? TextoMensagem(chave) : t;
}

// The measures an end of this arrangement reads: a square corbel ignores e, a seat of the
// column's width ignores b, a column end reads only its column.
RecusaGeometria Verificar(int k, double b, double c, double h, double e, double B, double H) {
    if (k < 0 || k > 10) return RecusaGeometria::ArranjoInvalido;
    if (!Medida(B) || !Medida(H)) return RecusaGeometria::MedidaInvalida;
    if (k == 10) return RecusaGeometria::Nenhuma;
    if (!Medida(c) || !Medida(h) || (k % 2 == 1 && !Medida(e)) || (k <= 5 && !Medida(b)))
        return RecusaGeometria::MedidaInvalida;
    return RecusaGeometria::Nenhuma;
}

class Extremo {
public:
    Extremo(EstadoDesenho& estado, CadHandle dwg, FolhaGeometria& f, const MedidasGeometria& m, bool esquerdo,
            bool simetrico, double Y, const QString& elevacao, const QString& corte, const QString& lado)
        : estado_(estado), dwg_(dwg), f_(f), m_(m), esquerdo_(esquerdo), simetrico_(simetrico), Y_(Y),
          elevacao_(elevacao), corte_(corte), lado_(lado) {}

    void Desenhar(double h, double e) {
        if (m_.PontaPilar) PontaPilar();
        else Consolo(h, e);
    }

private:
    double X(double a) const { return esquerdo_ ? m_.Face + a : m_.Face - a; }

    CadHandle Polilinha(std::initializer_list<P> pontos) {
        CadClearVertices();
        for (const P& p : pontos) CadAddVertex(X(p.a), p.y, 0);
        const CadHandle h = CadAddPolyline(dwg_, 0, 0);
        estado_.UltimaEntidade = h;
        return h;
    }
    void Linha(P p, P q) { estado_.UltimaEntidade = CadAddLine(dwg_, X(p.a), p.y, 0, X(q.a), q.y, 0); }
    // A rectangle of width `largura` (along a) and height `altura` centred on c.
    void Retangulo(P c, double largura, double altura) {
        estado_.UltimaEntidade = CadAddRect(dwg_, X(c.a), c.y, 0, largura, altura, 0);
    }
    // The break line across the column at y, between its faces a = −W and a = 0, always
    // from the smaller sheet x: a straight line with a zig-zag at its middle.
    void Interrupcao(double y) {
        const double x1 = std::min(X(-m_.W), X(0)), x2 = std::max(X(-m_.W), X(0));
        const double L = x2 - x1, s = 0.1 * L / 3, z = 0.05 * L;
        CadClearVertices();
        for (const auto& [x, yy] : {std::pair{x1, y}, std::pair{x1 + (L - 2 * s) / 2, y}, std::pair{x1 + L / 2, y - z},
                                    std::pair{x1 + L / 2, y + z}, std::pair{x1 + L / 2 + s, y}, std::pair{x2, y}})
            CadAddVertex(x, yy, 0);
        estado_.UltimaEntidade = CadAddPolyline(dwg_, 0, 0);
    }
    // A dimension of kind 1 (horizontal) or 2 (vertical): p0 and p1 measured, the line through
    // p2, or through the first of `outras` where its text would stand clear of what is drawn.
    void Cota(int tipo, P p0, P p1, P p2, std::initializer_list<P> outras = {}) {
        std::vector<cad::Ponto> linhas{{X(p2.a), p2.y}};
        for (const P& q : outras) linhas.push_back({X(q.a), q.y});
        const CadHandle h = CotaLivre(dwg_, tipo, {X(p0.a), p0.y}, {X(p1.a), p1.y}, linhas);
        estado_.UltimaEntidade = h;
        f_.Cotas.push_back(h);
    }
    void Legenda(const QString& texto, P p) {
        const CadHandle h = CadAddText2(dwg_, texto.toStdString(), X(p.a), p.y, 0, 4, 1.2, 1, 0, 0);
        estado_.UltimaEntidade = h;
        f_.Legendas.push_back(h);
    }
    // Two caption lines on the column halfway down the piece shown, two in the section.
    void Legendas(double u) {
        const double W = m_.W, D = m_.D;
        Legenda(elevacao_, {-W / 2, -u / 2 + 1.2});
        Legenda(lado_, {-W / 2, -u / 2 - 1.2});
        Legenda(corte_, {-W / 2, Y_ - D / 2 + 1.2});
        Legenda(lado_, {-W / 2, Y_ - D / 2 - 1.2});
    }

    void Consolo(double h, double e) {
        const double W = m_.W, D = m_.D, w = m_.w, u = m_.u, p = m_.p, Y = Y_;
        const bool inc = m_.Inclinado;
        const double raiz = inc ? -h - e : -h;  // depth of the corbel's root on the column face
        Polilinha({{0, 10}, {0, 0}, {p, 0}, {p, -h}, {0, raiz}, {0, raiz - 10}});
        Interrupcao(10);
        Interrupcao(-(u + 10));
        Retangulo({-W / 2, Y - D / 2}, W, D);
        Retangulo({p / 2, Y - D / 2}, p, w);
        Legendas(u);
        Cota(2, {p, 0}, {p, -h}, {p + 5, 0});
        if (inc) Cota(2, {p, -h}, {0, -h - e}, {p + 5, -h});
        // The column's width above its section, or under it where the break line across the
        // column above leaves its text no room.
        Cota(1, {-W, Y}, {0, Y}, {-W, Y + 5}, {{-W, Y - D - 5}});
        // The corbel's length over the plan's top edge, which a corbel wider than the column's
        // depth raises above the column's.
        Cota(1, {0, Y}, {p, Y - (D - w) / 2}, {0, std::max(Y, Y - (D - w) / 2) + 5});
        // The column's depth beside the section, outside the corbel on the column's other face
        // when there is one (its plan stands there).
        const double fora = simetrico_ ? p : 0;
        Cota(2, {-W, Y}, {-W, Y - D}, {-W - fora - 5, Y});
        Cota(2, {p, Y - (D - w) / 2}, {p, Y - (D + w) / 2}, {p + 5, Y - (D - w) / 2});
        if (!simetrico_) {
            Polilinha({{-W, 10}, {-W, -u - 10}});
            return;
        }
        // Corbels on both faces: a corbel's root is closed by lines across the column; a seat
        // of the column's full width (6-9) has none.
        if (m_.Arranjo <= 5) {
            Linha({0, 0}, {0, -u});
            Linha({-W, 0}, {-W, -u});
        }
        Polilinha({{-W, 10}, {-W, 0}, {-W - p, 0}, {-W - p, -h}, {-W, raiz}, {-W, raiz - 10}});
        Retangulo({-W - p / 2, Y - D / 2}, p, w);
    }

    void PontaPilar() {
        const double W = m_.W, D = m_.D, Y = Y_;
        // Up the face with the smaller sheet x, across the top, down the other face.
        if (esquerdo_) Polilinha({{-W, -D}, {-W, 0}, {0, 0}, {0, -D}});
        else Polilinha({{0, -D}, {0, 0}, {-W, 0}, {-W, -D}});
        Interrupcao(-D);
        Retangulo({-W / 2, Y - D / 2}, W, D);
        Legendas(D);
        Cota(2, {-W, Y}, {-W, Y - D}, {-W - 5, Y});
        Cota(1, {-W, Y}, {0, Y}, {-W, Y + 5}, {{-W, Y - D - 5}});
    }

    EstadoDesenho& estado_;
    CadHandle dwg_;
    FolhaGeometria& f_;
    MedidasGeometria m_;
    bool esquerdo_, simetrico_;
    double Y_;
    QString elevacao_, corte_, lado_;
};

}  // namespace

MedidasGeometria MedidasExtremoGeometria(int arranjo, double b, double c, double h, double e, double B, double H) {
    MedidasGeometria m;
    m.Arranjo = static_cast<std::int16_t>(arranjo);
    m.Inclinado = arranjo >= 0 && arranjo <= 9 && arranjo % 2 == 1;
    m.PontaPilar = arranjo == 10;
    if (arranjo == 10) {
        m.W = B, m.D = H, m.w = 0, m.u = H, m.p = 0;
    } else if (arranjo >= 6 && arranjo <= 9) {
        // The column turned a quarter: its depth shown across the elevation, the seat as wide
        // as the column.
        m.W = H, m.D = B, m.w = B, m.p = c;
        m.u = m.Inclinado ? h + e : h;
    } else if (arranjo >= 0 && arranjo <= 5) {
        m.W = B, m.D = H, m.w = b, m.p = c;
        m.u = m.Inclinado ? h + e : h;
    }
    return m;
}

FolhaGeometria DesenharFolhaGeometria(EstadoDesenho& estado, CadHandle dwg, CadHandle janela,
                                      const EntradaFolhaGeometria& e) {
    FolhaGeometria f;
    if (!DesenhoAberto(dwg)) {
        f.Recusa = RecusaGeometria::SemDocumento;
        f.Mensagem = MensagemRecusa(e, f.Recusa);
        return f;
    }
    const Viga& v = e.viga;
    const QString elevacao = Texto(e, 220), corte = Texto(e, 222), esquerdo = Texto(e, 224), direito = Texto(e, 226);
    estado.ModoDesenho = 6;
    CadPurge(dwg, 0);
    RecusaGeometria r = Verificar(v.ConsoleEsq, v.CEb, v.CEc, v.CEh, v.CEe, v.CElar, v.CEalt);
    if (r == RecusaGeometria::Nenhuma) r = Verificar(v.ConsoleDir, v.CDb, v.CDc, v.CDh, v.CDe, v.CDlar, v.CDalt);
    if (r != RecusaGeometria::Nenhuma) {
        // Half a sheet, or another beam's, must not stay on show as if it were this one's.
        CadRegen(dwg);
        if (janela) CadUpdate(dwg);
        f.Recusa = r;
        f.Mensagem = MensagemRecusa(e, r);
        return f;
    }
    PrepararDesenho(estado, dwg, v.Materiais.Cobrimento, v.Bitolas.Ferro1);
    SelecionarCamada(1, dwg);
    CadSetCurDimStyleByName(dwg, "Secao");

    f.Esq = MedidasExtremoGeometria(v.ConsoleEsq, v.CEb, v.CEc, v.CEh, v.CEe, v.CElar, v.CEalt);
    f.Dir = MedidasExtremoGeometria(v.ConsoleDir, v.CDb, v.CDc, v.CDh, v.CDe, v.CDlar, v.CDalt);
    f.Y = -(std::max(f.Esq.u, f.Dir.u) + 20);
    f.X = f.Esq.p + 20 + f.Dir.p;
    f.Esq.Face = 0;
    f.Dir.Face = f.X;

    Extremo(estado, dwg, f, f.Esq, true, e.TemConsoleEsq, f.Y, elevacao, corte, esquerdo).Desenhar(v.CEh, v.CEe);
    Extremo(estado, dwg, f, f.Dir, false, e.TemConsoleDir, f.Y, elevacao, corte, direito).Desenhar(v.CDh, v.CDe);

    CadRegen(dwg);
    CadUpdate(dwg);
    if (janela) CadExecute(dwg, janela, 102);
    return f;
}

}  // namespace trelvanto
