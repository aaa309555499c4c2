#pragma once
// The eleven end arrangements of the beam-corbel set, told once: which figure and which
// dimension boxes each shows, which beam-end figure it implies, and where the beam's end
// stands inside the support picture. Arrangements 0-5 are corbels projecting from a
// column, 6-10 column-like ends. Both ends use the same table.
#include <cstdint>

namespace trelvanto::arranjo {

constexpr int Quantidade = 11;
constexpr bool Valido(int a) { return a >= 0 && a < Quantidade; }
constexpr bool EhConsolo(int a) { return a >= 0 && a <= 5; }
constexpr bool EhPilar(int a) { return a >= 6 && a <= 10; }

// The next arrangement of a double click or a step button: 10 wraps to 0.
constexpr int Proximo(int a) { return (a + 1) % Quantidade; }
// One wheel notch: `passo` +1 or -1, with -1 becoming 10 and 11 becoming 0.
constexpr int Rodar(int a, int passo) { return ((a + passo) % Quantidade + Quantidade) % Quantidade; }

// Cell of the corbel figure strip (5 cells) on the dimensions page.
int CelulaConsolo(int a);
// Whether the corbel box `campo` (0 b, 1 c, 2 h, 3 e, 4 B, 5 H) is shown.
bool CampoConsoloVisivel(int a, int campo);
// The beam-end figure 0..2 (ApoioEsq/ApoioDir) the arrangement implies.
std::int16_t FiguraViga(int a);
// Whether the beam-end box `campo` (0 b, 1 c, 2 h, 3 a) is shown.
bool CampoVigaVisivel(int a, int campo);

// Where the beam's end stands inside the support picture, pixels from its left edge.
// The left offset follows the left arrangement; the right one is 40 for a column-like
// right end and 24 otherwise (also for an arrangement read from a damaged record).
int DeslocamentoEsqPixels(int esq);
int DeslocamentoDirPixels(int dir);

// Cell of the slab and wall strips: the slab reaches each beam end, so its picture
// depends on whether each end is a corbel or column-like.
int CelulaLaje(int esq, int dir);

}  // namespace trelvanto::arranjo
