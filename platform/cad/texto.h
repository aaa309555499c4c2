#pragma once
// Text as the engine measures it: a fixed metric taken once from the bundled font, so that
// extents (and everything scaled from them) are the same on every machine whatever the
// screen fonts; and the Windows-1252 encoding the exchange files carry.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/cad/geometria.h"

namespace cad {

// The bundled font: its file name under the Fonts folder and its proportions. Text height
// in the model is the height of the capitals.
inline constexpr const char* ArquivoFontePadrao = "DejaVuSans.ttf";
inline constexpr double UnidadesPorEm = 2048;
inline constexpr double AlturaMaiusculas = 1493;     // font units
inline constexpr double Descendente = 426;           // font units, below the baseline
inline constexpr double EspacoEntreLinhas = 5.0 / 3; // baseline to baseline, in text heights

// Code points of a UTF-8 text (invalid bytes read as Windows-1252, so old 8-bit text survives).
std::u32string DecodificarUtf8(std::string_view s);
std::string CodificarUtf8(std::u32string_view s);
// UTF-8 → Windows-1252; a character outside the code page becomes "\U+XXXX" (the exchange
// files' escape). And back, for readers.
std::string ParaCp1252(std::string_view utf8);
std::string DeCp1252(std::string_view bytes);

// A drawing's text as the exchange files must carry it so that readers show what was written
// (UTF-8 in, UTF-8 out; the code page comes after):
// - in a single-line text, "%%" starts a control code ("%%c" is a diameter sign), so every "%"
//   of a run of two or more is written "%%%" (the code for one "%"); a backslash that would
//   start a "\U+XXXX" escape is itself written "\U+005C"; a control character becomes a blank;
// - in a multi-line text (and a dimension's text) backslash and braces start format codes and
//   are escaped with a backslash, the "%%" runs as above, and the lines are joined by "\P".
std::string EscaparLinhaCad(std::string_view linha);
std::string EscaparParagrafosCad(const std::vector<std::string>& linhas);

// Width of one line of text of height 1 and width factor 1.
double LarguraLinha(std::u32string_view linha);
// How far the ink of one line of text of height 1 reaches below and above its baseline (the
// lowest and highest point of its glyphs, in capital heights: a "g" or a comma goes below 0,
// an accented capital or an "l" above 1); 0 and 0 for a line without ink.
std::pair<double, double> TintaLinha(std::u32string_view linha);

// A text laid out in its own frame: origin at the insertion point, x along the text.
struct LinhaDisposta {
    std::string texto;  // UTF-8
    Ponto base;         // left end of the baseline, in the text's frame (before rotation)
    double largura = 0;
};
struct TextoDisposto {
    std::vector<LinhaDisposta> linhas;
    double altura = 0, fatorLargura = 1, angulo = 0, obliquo = 0;
    Ponto insercao;
    // The text's frame point → drawing coordinates.
    Ponto paraDesenho(Ponto local) const;
    Caixa caixa() const;                  // capitals box of every line, rotated, in drawing units
    std::vector<Ponto> contorno() const;  // the four corners of that box, in drawing units
    // The capitals box of every line grown by the ink that reaches past it (descenders, commas,
    // accents, ascenders; not the slight overshoot of round figures): where the text is seen
    // on paper. Two texts whose ink boxes stand apart never touch, whatever they are written with.
    std::vector<Ponto> contornoTinta() const;
};

// Splits on CR LF (or a lone CR or LF) and places the lines by the alignment code
// 3·row + column: rows baseline / middle / top, columns left / centre / right.
TextoDisposto DisporTexto(const std::string& texto, Ponto insercao, int alinhamento, double altura,
                          double fatorLargura, double angulo, double obliquo);

std::vector<std::string> DividirLinhas(const std::string& texto);

}  // namespace cad
