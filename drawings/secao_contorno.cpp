#include "drawings/secao_contorno.h"

#include "engine/catalogo_secoes.h"

namespace trelvanto {

namespace {
CadHandle Laco(CadHandle dwg, const LacoContorno& l) {
    switch (l.Forma) {
    case LacoContorno::Tipo::Retangulo:
        return CadAddRect(dwg, l.CentroX, l.CentroY, 0, l.Largura, l.Altura, 0);
    case LacoContorno::Tipo::Circulo:
        return CadAddCircle(dwg, l.CentroX, l.CentroY, 0, l.Diametro / 2);
    case LacoContorno::Tipo::Poligono:
        break;
    }
    // The vertex buffer is shared by every polyline: clear, vertices and the add follow one
    // another with no other drawing call between them.
    CadClearVertices();
    for (const auto& v : l.Vertices) CadAddVertex(v.x, v.y, 0);
    return CadAddPolyline(dwg, 0, 1);
}
}  // namespace

bool DesenhaContornoSecao(CadHandle dwg, std::int16_t tipo, const DimensoesSecao& s, ContornoSecao& c) {
    const ContornoForma k = ContornoDaSecao(tipo, s);
    if (!k.Desenhavel) return false;
    c.ContornoExterno = Laco(dwg, k.Externo);
    if (k.Interno) c.ContornoInterno = Laco(dwg, *k.Interno);
    c.TemInterno = k.Interno.has_value();
    if (k.LarguraContorno) c.LarguraContorno = *k.LarguraContorno;
    if (k.LarguraInternaBase) c.LarguraInternaBase = *k.LarguraInternaBase;
    if (k.LarguraInternaTopo) c.LarguraInternaTopo = *k.LarguraInternaTopo;
    if (k.AlturaContorno) c.AlturaContorno = *k.AlturaContorno;
    return true;
}

}  // namespace trelvanto
