#include "beam/arranjos.h"

namespace trelvanto::arranjo {

namespace {
// Per arrangement: corbel-figure cell, b c h e shown, beam-end figure.
struct Linha {
    int celula;
    bool campos[4];
    std::int16_t figura;
};
constexpr Linha kTabela[Quantidade] = {
    {0, {true, true, true, false}, 0},   {1, {true, true, true, true}, 0},
    {0, {true, true, true, false}, 1},   {1, {true, true, true, true}, 1},
    {0, {true, true, true, false}, 2},   {1, {true, true, true, true}, 2},
    {2, {false, true, true, false}, 1},  {3, {false, true, true, true}, 1},
    {2, {false, true, true, false}, 0},  {3, {false, true, true, true}, 0},
    {4, {false, false, false, false}, 1},
};
}  // namespace

int CelulaConsolo(int a) { return Valido(a) ? kTabela[a].celula : 0; }

bool CampoConsoloVisivel(int a, int campo) {
    if (campo >= 4) return true;  // the column's B and H are always asked
    if (campo < 0 || !Valido(a)) return true;
    return kTabela[a].campos[campo];
}

std::int16_t FiguraViga(int a) { return Valido(a) ? kTabela[a].figura : 0; }

bool CampoVigaVisivel(int a, int campo) {
    if (campo != 1 && campo != 2) return true;  // b and a are always asked
    return FiguraViga(a) != 1;                  // a plain end has no recess c x h
}

int DeslocamentoEsqPixels(int esq) { return EhPilar(esq) ? 14 : 30; }
int DeslocamentoDirPixels(int dir) { return EhPilar(dir) ? 40 : 24; }

int CelulaLaje(int esq, int dir) {
    if (EhConsolo(esq)) return EhPilar(dir) ? 1 : 2;
    return EhPilar(dir) ? 0 : 3;
}

}  // namespace trelvanto::arranjo
