#include "demo.h"

namespace cadprobe {

using namespace trelvanto;

void DesenharDemo(EstadoDesenho& e, CadHandle d) {
    CadPurge(d, 0);
    PrepararDesenho(e, d, 3.0, 12.5);

    // A box section 40 × 60 with a 20 × 30 hole, on layer 1.
    SelecionarCamada(1, d);
    CadSetCurDimStyleByName(d, "Secao");
    CadClearVertices();
    CadAddVertex(0, 0, 0);
    CadAddVertex(40, 0, 0);
    CadAddVertex(40, 60, 0);
    CadAddVertex(0, 60, 0);
    const CadHandle contorno = CadAddPolyline(d, 0, 1);
    const CadHandle furo = CadAddRect(d, 20, 30, 0, 20, 30, 0);
    const CadHandle barra = CadAddCircle(d, 5, 5, 0, 1.0);
    CadAddHatchPath(d, contorno);
    CadAddHatchPath(d, furo);
    CadAddHatchPath(d, barra);

    // Dimensions in the style "Secao": horizontal, vertical and aligned.
    CadAddDimPoint(0, 0, 0, 0);
    CadAddDimPoint(1, 40, 0, 0);
    CadAddDimPoint(2, 40, -6, 0);
    CadAddDim(d, 1);
    CadAddDimPoint(0, 40, 0, 0);
    CadAddDimPoint(1, 40, 60, 0);
    CadAddDimPoint(2, 46, 60, 0);
    CadAddDim(d, 2);
    CadAddDimPoint(0, 10, 15, 0);
    CadAddDimPoint(1, 30, 45, 0);
    CadAddDimPoint(2, 30, 45, 0);
    CadAddDim(d, 3);

    // One in the style "Elemento", with a text of its own.
    CadSetCurDimStyleByName(d, "Elemento");
    CadAddDimPoint(0, 0, 60, 0);
    CadAddDimPoint(1, 40, 60, 0);
    CadAddDimPoint(2, 40, 70, 0);
    const CadHandle cota = CadAddDim(d, 1);
    CadDimPutText(cota, "Largura útil 40");
    // And one whose own text has two lines.
    CadAddDimPoint(0, 0, 0, 0);
    CadAddDimPoint(1, 0, 60, 0);
    CadAddDimPoint(2, -8, 60, 0);
    CadDimPutText(CadAddDim(d, 2), "Altura\r\ntotal");

    // The concrete hatch over the outline, leaving the hole and the bar out.
    SelecionarCamada(4, d);
    e.UltimaEntidade = CadAddHatch(d, ArquivoHachuras().toStdString(), "ANSI31", 4, 0);

    // Dashed axes on layers 2 and 10 (each keeps its own dash scale).
    SelecionarCamada(2, d);
    CadAddLine(d, 20, -10, 0, 20, 75, 0);
    SelecionarCamada(10, d);
    CadAddLine(d, -10, 30, 0, 55, 30, 0);

    // Layer 3: a circle and an arc; layer 5 (locked): a rectangle.
    SelecionarCamada(3, d);
    CadAddCircle(d, 75, 15, 0, 8);
    CadAddArc(d, 75, 40, 0, 8, 0, 3.14159265358979 * 1.5);
    SelecionarCamada(5, d);
    CadAddRect(d, 75, 62, 0, 24, 12, 0);

    // Layer 6: a stirrup with rounded corners, width and a bar role as user data.
    SelecionarCamada(6, d);
    CadClearVertices();
    for (auto [x, y] : {std::pair{8.0, 54.5}, {3.0, 57.0}, {3.0, 3.0}, {37.0, 3.0}, {37.0, 57.0}, {3.0, 57.0}, {5.5, 52.0}})
        CadAddVertex(x, y, 0);
    const CadHandle estribo = CadAddPolyline(d, 201, 0);
    CadPlinePutRadius(estribo, 0.75);
    CadPlinePutWidth(estribo, 0.5);
    CadEntityPutColor(estribo, 30);
    CadEntityPutUserData(estribo, 4);

    // Layer 7: a title and a text of two lines; layer 8: accented words.
    SelecionarCamada(7, d);
    CadAddText2(d, "Seção transversal — armação", 20, 82, 0, 1, 3.5, 1, 0, 0);
    CadAddText2(d, "Concreto: C25\r\nAço: CA-50", 60, -8, 0, 6, 2.5, 1, 0, 0);
    SelecionarCamada(8, d);
    CadAddText2(d, "Ação, coração, pão, ÓRGÃO, Ç", 60, 90, 0, 0, 2.5, 0.9, 0, 0);
    // Texts the exchange formats must escape: a "%%" run and a "%%c" that is no code here, a
    // backslash that looks like an escape, a character outside the code page, and a line
    // longer than a single-line group may be.
    CadAddText2(d, "Ø 10 c/ 15 — 50%% de %%c \\U+0041 ≥ 2", 60, 96, 0, 0, 2.0, 1, 0, 0);
    std::string longo = "Notas:";
    for (int i = 1; longo.size() < 300; ++i) longo += " " + std::to_string(i) + ". Cobrimento nominal de 3 cm;";
    CadAddText2(d, longo, -10, -30, 0, 0, 1.5, 1, 0, 0);

    // Layer 9: an ordinate line carrying user data 1, as the diagrams make them.
    SelecionarCamada(9, d);
    const CadHandle ordenada = CadAddLine(d, 95, 0, 0, 95, -25, 0);
    CadEntityPutUserData(ordenada, 1);
    CadEntityPutColor(ordenada, 242);

    SelecionarCamada(1, d);
    CadRegen(d);
}

}  // namespace cadprobe
