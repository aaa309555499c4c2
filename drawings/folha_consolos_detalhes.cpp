// The corbels sheet's small pieces: the break line, the section marker, the cover line under a
// sloped underside, the label text, and the mirrored drawing primitives of one end.
#include "drawings/folha_consolos_interno.h"

#include <algorithm>
#include <cmath>

namespace trelvanto::consolos {

// Works in proportions of L: the zig-zag is L/15 wide and L/10 high. From 0 to 30 the vertices
// fall at x = 0, 14, 15, 15, 16, 30, with the two middle ones 1.5 below and above y. When x1 is
// greater than x2, L, s and z all turn negative: the line still runs from x1 to x2, but its first
// tip points up.
CadHandle DesenhaInterrupcao(EstadoDesenho& estado, CadHandle dwg, double x1, double x2, double y) {
    const double L = x2 - x1, s = 0.1 * L / 3, z = 0.05 * L;
    // The vertex list is shared by all polylines, so it has to be emptied before the new points go
    // in.
    CadClearVertices();
    for (const Ponto2& q : {Ponto2{x1, y}, Ponto2{x1 + (L - 2 * s) / 2, y}, Ponto2{x1 + L / 2, y - z},
                            Ponto2{x1 + L / 2, y + z}, Ponto2{x1 + L / 2 + s, y}, Ponto2{x2, y}})
        CadAddVertex(q.x, q.y, 0);
    estado.UltimaEntidade = CadAddPolyline(dwg, 0, 0);
    return estado.UltimaEntidade;
}

// The marker is 5 wide and sits from y + 5 to y + 10, centred on x. The handle returned is the
// leader's, not the marker's.
CadHandle DesenhaMarcaCorte(EstadoDesenho& estado, CadHandle dwg, double x, double y, double yFim) {
    CadClearVertices();
    for (const Ponto2& q : {Ponto2{x + 2.5, y + 5}, Ponto2{x - 2.5, y + 10}, Ponto2{x - 2.5, y + 7.5},
                            Ponto2{x + 2.5, y + 7.5}, Ponto2{x + 2.5, y + 10}, Ponto2{x - 2.5, y + 5}})
        CadAddVertex(q.x, q.y, 0);
    estado.UltimaEntidade = CadAddPolyline(dwg, 0, 0);
    SelecionarCamada(10, dwg);
    estado.UltimaEntidade = CadAddLine(dwg, x, y + 10, 0, x, yFim, 0);
    // Goes back to layer 1 whatever layer was current before, so a caller working on another layer
    // must select it again.
    SelecionarCamada(1, dwg);
    return estado.UltimaEntidade;
}

// Both lines are taken as endless, so the meeting point may lie outside the two given points or
// outside the corbel. With c = 0 neither coordinate is touched.
void InterseccaoCobrimento(double c, double h, double e, double r, double x1, double y1, double x2, double y2,
                           double& x, double& y) {
    // The cover line runs parallel to the underside at the distance r inside the concrete:
    // vertically that is √(c² + e²)·r / c higher.
    if (c == 0) return;  // no slope to meet
    // For c = 40, e = 30, r = 4 the slope is 50 long and a = 50·4/40 = 5. With h = 40 the cover
    // line then runs from (0, -65) to (40, -35).
    const double a = std::sqrt(c * c + e * e) * r / c;
    const double x3 = 0, y3 = a - h - e, x4 = c, y4 = a - h;
    // Each line is written as A·x + B·y + K = 0, and the pair is solved by determinants.
    const double A1 = y2 - y1, B1 = x1 - x2, K1 = x2 * y1 - x1 * y2;
    const double A2 = y4 - y3, B2 = x3 - x4, K2 = x4 * y3 - x3 * y4;
    const double den = B1 * A2 - B2 * A1;
    if (den != 0) x = (B2 * K1 - B1 * K2) / den;  // parallel lines keep the previous x
    // A vertical first line (B1 = 0) gives no y of its own, so y is read off the cover line: in
    // the example above, a bar at x = 20 meets it at y = -50.
    if (B1 != 0) y = (-A1 * x - K1) / B1;
    else if (B2 != 0) y = (-A2 * x - K2) / B2;
}

QString TextoRotulo(std::int32_t quantidade, const QString& marca, double bitola, double comprimento,
                    const QLocale& local, const QString& descricao) {
    const QString nome = descricao.isEmpty() ? marca : marca + QLatin1Char(' ') + descricao;
    // The count is filled in by itself, then the three texts in a single call, so a percent sign
    // inside a mark or description is not taken for a placeholder.
    return QStringLiteral("%1x%2 %3mm %4cm")
        .arg(quantidade)
        .arg(nome, TextoCurto(bitola, 1, local), TextoCurto(comprimento, 1, local));
}

// ---- One end's primitives ---------------------------------------------------------------

CadHandle LadoConsolo::PoliFolha(const std::vector<Ponto2>& pts, int tipo) {
    // The points are already sheet coordinates: unlike Poli, nothing is mirrored here.
    CadClearVertices();
    for (const Ponto2& q : pts) CadAddVertex(q.x, q.y, 0);
    const CadHandle h = CadAddPolyline(s.dwg, tipo, 0);
    s.estado.UltimaEntidade = h;
    return h;
}

CadHandle LadoConsolo::Poli(const std::vector<Ponto2>& pts, int tipo, bool inverter, bool fechada) {
    std::vector<Ponto2> v;
    v.reserve(pts.size());
    for (const Ponto2& q : pts) v.push_back({X(q.x), q.y});
    // Mirroring reverses the direction in which the points run across the sheet, and taking them
    // backwards restores it. The first segment of such a bar is then the mirror of the last one
    // given, which matters to Marca, as it reads vertices 0 and 1.
    if (direito && inverter) std::reverse(v.begin(), v.end());
    CadClearVertices();
    for (const Ponto2& q : v) CadAddVertex(q.x, q.y, 0);
    const CadHandle h = CadAddPolyline(s.dwg, tipo, fechada ? 1 : 0);
    s.estado.UltimaEntidade = h;
    return h;
}

void LadoConsolo::Vestir(CadHandle h, double bitola, std::int32_t codigo, double raio) {
    VestirBarra(h, bitola, codigo);
    if (raio > 0) CadPlinePutRadius(h, raio);
}

CadHandle LadoConsolo::Barra(const std::vector<Ponto2>& pts, int tipo, double bitola, std::int32_t codigo,
                             double raio, bool inverter) {
    const CadHandle h = Poli(pts, tipo, inverter);
    Vestir(h, bitola, codigo, raio);
    return h;
}

// With `folha` the four limits are sheet coordinates and the stirrup is drawn as given; otherwise
// they belong to the left corbel's frame and are mirrored for the right end.
CadHandle LadoConsolo::BarraEstribo(double xl, double xr, double yd, double yu, double bitola, std::int32_t codigo,
                                    bool folha) {
    const std::vector<Ponto2> v = Estribo(xl, xr, yd, yu, Gancho(codigo, bitola));
    const double raio = Raio(codigo, bitola);
    return folha ? BarraFolha(v, 201, bitola, codigo, raio) : Barra(v, 201, bitola, codigo, raio, true);
}

CadHandle LadoConsolo::BarraFolha(const std::vector<Ponto2>& pts, int tipo, double bitola, std::int32_t codigo,
                                  double raio) {
    const CadHandle h = PoliFolha(pts, tipo);
    Vestir(h, bitola, codigo, raio);
    return h;
}

CadHandle LadoConsolo::Marca(const QString& t, double x, double y, double angulo, CadHandle barra, bool repetida) {
    const CadHandle h = CadAddText2(s.dwg, t.toStdString(), X(x), y, 0, 4, 0.8, 1, A(angulo), 0);
    s.estado.UltimaEntidade = h;
    ext.Marcas.push_back({t, h});
    // Without a bar, or with one of fewer than two vertices, the mark is still drawn and recorded
    // but gets no alternative places. The vertices read back are already on the sheet, so they
    // must not pass through X again.
    const int n = barra ? CadPlineGetNumVers(barra) : 0;
    if (n >= 2) {
        double x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
        CadPlineGetVer(barra, 0, x1, y1, z1);
        CadPlineGetVer(barra, 1, x2, y2, z2);  // a bent tie: its part along the corbel
        s.arranjo.Movel(h, LugaresJuntoABarra(h, {x1, y1}, {x2, y2}, CadPlineGetWidth(barra)), repetida);
        s.arranjo.Segmento({x1, y1}, {x2, y2});
    }
    return h;
}

// `xs` and `angulo` are used as sheet values, without mirroring. The record keeps the position
// asked for, even if the arrangement later picks another place, and its description stays empty.
CadHandle LadoConsolo::Rotulo(std::int32_t codigo, std::int32_t quantidade, const QString& marca, double bitola,
                              double comprimento, double xs, double y, double angulo, CadHandle forma) {
    RotuloConsolo r;
    {
        const int n = forma ? CadPlineGetNumVers(forma) : 0;
        double xa = 0, ya = 0;
        for (int i = 0; i < n; ++i) {
            double xb = 0, yb = 0, zb = 0;
            CadPlineGetVer(forma, i, xb, yb, zb);
            // Centimetres become whole millimetres. Rounding to 6 places first keeps
            // floating-point noise from pushing a side that ends in half a millimetre to the wrong
            // side.
            if (i > 0) r.Forma.push_back(std::lround(ArredondaMedida(10 * std::hypot(xb - xa, yb - ya), 6)));
            xa = xb, ya = yb;
        }
        // A shape mirrored with its vertices taken backwards is the same shape.
        const std::vector<long> inverso(r.Forma.rbegin(), r.Forma.rend());
        // Keeps whichever direction compares lower: {300, 100, 50} is stored as {50, 100, 300},
        // and so is its reverse. Without a shape the list stays empty.
        r.Forma = std::min(r.Forma, inverso);
    }
    r.Codigo = codigo;
    r.Quantidade = quantidade;
    r.Marca = marca;
    r.Bitola = bitola;
    r.Comprimento = comprimento;
    r.Texto = TextoRotulo(quantidade, marca, bitola, comprimento, s.e.local);
    r.X = xs, r.Y = y, r.Angulo = angulo;
    r.Entidade = CadAddText2(s.dwg, r.Texto.toStdString(), xs, y, 0, 4, 0.8, 1, angulo, 0);
    s.estado.UltimaEntidade = r.Entidade;
    // Across its reading direction first; a label wider than its shape (a narrow stirrup beside
    // the column's face) then slides along it, towards the open side first.
    std::vector<cad::Ponto> lugares = LugaresEmPassos({xs, y}, angulo, 1.0);
    const cad::Ponto ao{std::cos(angulo), std::sin(angulo)};
    const double fora = direito ? -1 : 1;
    // Adds 32 places after the crosswise ones. A horizontal label at x = 50 tries 51, 49, 52, 48
    // and so on up to 66 and 34; at the right end each pair is swapped.
    for (int k = 1; k <= 16; ++k)
        for (const double lado : {fora, -fora}) lugares.push_back(cad::Ponto{xs, y} + ao * (lado * k * 1.0));
    s.arranjo.Movel(r.Entidade, std::move(lugares));
    ext.Rotulos.push_back(r);
    return r.Entidade;
}

void LadoConsolo::Pesar(double bitola, std::int32_t quantidade, double comprimento) {
    // Each bar is rounded to 0.1 cm before multiplying, so the table agrees with the length on the
    // label: 3 bars of 96.04 count as 288.0, not 288.12.
    s.consumo.Somar(bitola, quantidade * ArredondaMedida(comprimento, 1));
}

void LadoConsolo::Cotar(CadHandle forma) {
    CotarSegmentosBarra(s.estado, s.dwg, forma, 0.8, false, s.e.local, &s.arranjo);
}

// A U of three sides, open at xl: two legs along x joined by the span yu - yd at xr.
std::vector<Ponto2> LadoConsolo::Laco(double xl, double xr, double yd, double yu) {
    return {{xl, yd}, {xr, yd}, {xr, yu}, {xl, yu}};
}

// The outline passes the corner (xl, yu) twice, and a hook starts and ends there. The 0.7 offset
// keeps the hooks off the sides: with xl = 0, yu = 0 and a hook of 5, the ends are (5, -0.7) and
// (0.7, -5).
std::vector<Ponto2> LadoConsolo::Estribo(double xl, double xr, double yd, double yu, double gancho) {
    return {{xl + gancho, yu - 0.7}, {xl, yu}, {xl, yd}, {xr, yd}, {xr, yu}, {xl, yu}, {xl + 0.7, yu - gancho}};
}

// ix and iy persist between calls: a line parallel to the cover line, or c = 0, reuses values from
// the call before, so the order of calls matters.
Ponto2 LadoConsolo::I(double x1, double y1, double x2, double y2) {
    InterseccaoCobrimento(c, h, e, r, x1, y1, x2, y2, ix, iy);
    return {ix, iy};
}

double LadoConsolo::ComprimentoLacoTirante(double perna, double vao) const {
    // Each right-angle bend of radius ρ takes the two tangents' ρ of straight bar and gives back
    // a quarter circle: ρ(2 − π/2) less per bend.
    const double rho = Raio(CodigoTirante, fT);
    // Leg and span are measured to the sharp corners. With legs of 50, a span of 20 and ρ = 5, the
    // two bends take off 4.3 and leave 115.7.
    return 2 * perna + vao - 2 * rho * (2 - 3.14159265358979323846 / 2);
}

void LadoConsolo::Interrupcao(double x1, double x2, double y) { DesenhaInterrupcao(s.estado, s.dwg, X(x1), X(x2), y); }

void LadoConsolo::MarcaCorte(double x, double y, double yFim) { DesenhaMarcaCorte(s.estado, s.dwg, X(x), y, yFim); }

CadHandle LadoConsolo::Linha(double x1, double y1, double x2, double y2) {
    const CadHandle h = CadAddLine(s.dwg, X(x1), y1, 0, X(x2), y2, 0);
    s.estado.UltimaEntidade = h;
    return h;
}

void LadoConsolo::FacePilar(double yB) {
    Linha(-p, 10, -p, yB);
    Interrupcao(-p, 0, 10);
    Interrupcao(-p, 0, yB);
    // The axis lies half the 1.25 width inside the cover, so the bar's edge is exactly r from the
    // back face: p = 40, r = 3 puts the axis at -36.375 and the edge at -37. It carries no role
    // code.
    const CadHandle canto = Poli({{-p + r + 0.625, 7.5}, {-p + r + 0.625, yB + 5}}, 0, false);
    CadPlinePutWidth(canto, 1.25);
    CadEntityPutColor(canto, 253);
}

void LadoConsolo::ContornoSemBarras(bool inclinado) {
    // `e` counts only for a sloped corbel: h = 40, e = 20 gives a root of 60 and a base at -70,
    // against -50 when flat.
    const double raiz = h + (inclinado ? e : 0), base = -raiz - 10;
    Poli({{0, 10}, {0, 0}, {c, 0}, {c, -h}, {0, -raiz}, {0, base}}, 0, false);
    Linha(-p, 10, -p, base);
    Interrupcao(-p, 0, 10);
    Interrupcao(-p, 0, base);
    ext.BaseElevacao = base;
}

void LadoConsolo::CentroApoio() {
    // A quarter of c back from the tip: for c = 40 the triangle's point touches the top face at x
    // = 30.
    const double x = c - c / 4, m = 0.6;
    Poli({{x, 0}, {x - m, 1}, {x + m, 1}, {x, 0}}, 0, false);
    const double y = 2.2;
    const CadHandle h = CadAddText2(s.dwg, TextoCentroApoio(s.Texto(ChaveCentroApoio), c, s.e.local).toStdString(), X(x),
                                    y, 0, 4, 0.8, 1, 0, 0);
    s.estado.UltimaEntidade = h;
    std::vector<cad::Ponto> lugares;
    // Places above the mark are offered first, then sideways ones, starting towards the column, so
    // the note stays over its triangle where it can.
    for (int k = 1; k <= 10; ++k) lugares.push_back({X(x), y + k * 1.0});
    for (int k = 1; k <= 10; ++k) lugares.push_back({X(x - k * 1.0), y}), lugares.push_back({X(x + k * 1.0), y});
    s.arranjo.Movel(h, std::move(lugares));
}

}  // namespace trelvanto::consolos
