#include "beam/cena_viga.h"

#include "beam/arranjos.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace trelvanto {

double UmaCasa(double x) {
    // Rounded on the 15-digit decimal form, the way the boxes print it, so that 112.4999999
    // from a binary quotient shows and stores as 112.5.
    char texto[40];
    std::snprintf(texto, sizeof texto, "%.15g", x * 10.0);
    return std::round(std::strtod(texto, nullptr)) / 10.0;
}

CenaViga::CenaViga(double twipsPorPixel) : tpp_(twipsPorPixel > 0 ? twipsPorPixel : 15.0) {
    XVigaEsq = lugar::PilarEsqX + arranjo::DeslocamentoEsqPixels(0) * tpp_;
    XVigaDir = lugar::PilarDirX + arranjo::DeslocamentoDirPixels(0) * tpp_;
}

void CenaViga::MudarElementos(const DocumentoViga& doc) {
    const int esq = doc.Arranjo(Lado::Esq), dir = doc.Arranjo(Lado::Dir);
    if (arranjo::Valido(esq)) {
        XVigaEsq = lugar::PilarEsqX + tpp_ * arranjo::DeslocamentoEsqPixels(esq);
        XVigaDir = lugar::PilarDirX + tpp_ * arranjo::DeslocamentoDirPixels(dir);
        CelulaLaje = arranjo::CelulaLaje(esq, dir);
    }
    // Without a span the scale keeps its last value, so the pictures do not collapse
    // while the user retypes it.
    const double vao = doc.viga().Comprimento;
    if (vao > 0 && std::isfinite(vao)) EscalaVao = (XVigaDir - XVigaEsq) / vao;
    for (int i = 0; i < 2; ++i)
        if (SetaVisivel[i]) XSeta[i] = XSetaPara(carga::PontualEsq + i, doc.Distancia(carga::PontualEsq + i));
}

void CenaViga::ArranjoCargas(const DocumentoViga& doc) {
    LajeVisivel[0] = LajeVisivel[1] = ParedeVisivel = false;
    SetaVisivel[0] = SetaVisivel[1] = false;
    Linhas.clear();
    double y = lugar::BaseCargas;
    double linha = lugar::LinhaInicial;
    int tab = 1;
    const std::vector<Carga>& cargas = doc.viga().Cargas;
    for (std::size_t r = 1; r < cargas.size(); ++r) {
        const Carga& c = cargas[r];
        if (!c.Ativa || c.Tipo < 0 || c.Tipo > 4) continue;
        switch (c.Tipo) {
        case carga::Laje0:
        case carga::Laje1:
            LajeVisivel[c.Tipo] = true;
            y -= lugar::LajeA;
            TopoLaje[c.Tipo] = y;
            break;
        case carga::Parede:
            ParedeVisivel = true;
            y -= lugar::ParedeA;
            TopoParede = y;
            break;
        default:
            SetaVisivel[c.Tipo - carga::PontualEsq] = true;
            break;
        }
        Linha l;
        l.Tipo = c.Tipo;
        linha += lugar::LinhaPasso;
        l.Topo = linha;
        l.TabValor = ++tab;
        if (carga::EhPontual(c.Tipo)) l.TabDistancia = ++tab;
        Linhas.push_back(l);
    }
}

double CenaViga::XSetaPara(int tipo, double cm) const {
    // Without a span there is no scale: the arrow waits where a new one would stand.
    if (!(EscalaVao > 0)) return XSetaNova(tipo);
    // A distance beyond a span shortened since it was entered is drawn at the beam's end,
    // never off the beam.
    const double x = tipo == carga::PontualEsq ? XVigaEsq + cm * EscalaVao : XVigaDir - cm * EscalaVao;
    return std::clamp(x, XVigaEsq, XVigaDir);
}

double CenaViga::DistanciaDaSeta(int tipo, double x, double comprimento) const {
    if (!(EscalaVao > 0)) return 0.0;
    const double n = UmaCasa((x - XVigaEsq) / EscalaVao);
    return tipo == carga::PontualEsq ? n : comprimento - n;
}

double CenaViga::XSetaNova(int tipo) const {
    const double q = (XVigaDir - XVigaEsq) / 4.0;
    return tipo == carga::PontualEsq ? XVigaEsq + 2.0 * q : XVigaDir - q;
}

double CenaViga::PassoDuploClique(int i) {
    PassoPontual[i] += SentidoPontual[i];
    if (PassoPontual[i] >= 4) {
        PassoPontual[i] = 4;
        SentidoPontual[i] = -1;
    } else if (PassoPontual[i] <= 0) {
        PassoPontual[i] = 0;
        SentidoPontual[i] = 1;
    }
    const double q = (XVigaDir - XVigaEsq) / 4.0;
    XSeta[i] = i == 0 ? XVigaEsq + q * PassoPontual[i] : XVigaDir - q * PassoPontual[i];
    return XSeta[i];
}

}  // namespace trelvanto
