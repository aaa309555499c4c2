#include "drawings/secao_servicos.h"

#include "foundation/ambiente.h"

#include <cmath>
#include <limits>

namespace trelvanto {

namespace {
std::string Arquivo(Pasta p, const char* nome) { return Caminho(p, QString::fromUtf8(nome)).toStdString(); }

struct Camada { const char* nome; int cor; bool travada; };
constexpr Camada Camadas[10] = {
    {"Camada Preta", 7, false},        {"Camada Magenta", 6, false},   {"Camada Cian", 4, false},
    {"Camada Cinza", 9, false},        {"Camada Azul Escuro", 162, true}, {"Camada Azul Bonito", 160, false},
    {"Camada Vermelho Bonito", 242, true}, {"Camada Verde Claro", 92, true}, {"Camada Verde Escuro", 86, true},
    {"Camada Tracejada", 7, false},
};

void EstiloCota(CadHandle e, int setasExtra, double seta, double texto, int idTexto) {
    CadDimStylePutPrecision(e, -1, 2);
    CadDimStylePutZeroSup(e, 1, 1);
    CadDimStylePutArrow(e, 4, 5);
    CadDimStylePutArrow(e, 5, 5);
    if (setasExtra) CadDimStylePutArrow(e, 6, 5);
    CadDimStylePutArrowSize(e, seta);
    CadDimStylePutColor(e, 1, 252);
    CadDimStylePutColor(e, 2, 252);
    CadDimStylePutColor(e, 3, 7);
    CadDimStylePutExtBeyond(e, 0.5);
    CadDimStylePutExtOffset(e, 0.5);
    CadDimStylePutTextHeight(e, texto);
    CadDimStylePutTextPlace(e, 9);
    CadDimStylePutTextStyleID(e, idTexto);
}
}  // namespace

void PrepararSecao(CadHandle dwg, EstadoDesenho& estado) {
    CadFontsList(dwg);
    const CadHandle texto = CadAddTStyle(dwg, "Texto", Arquivo(Pasta::Fonts, "Stylus bt.vcf"));
    estado.IdEstiloTexto = CadTStyleGetID(texto);
    CadSetCurTStyle(dwg, texto);
    const std::string lin = Arquivo(Pasta::Raiz, "acad.lin");
    const CadHandle tracejada = CadAddLinetypeF(dwg, "dashed", lin);
    CadSetCurLinetypeByName(dwg, "dashed");
    CadAddLayer(dwg, "Camada Magenta", 6, tracejada, 20);
    const CadHandle continua = CadSetCurLinetypeByName(dwg, "Continuous");
    for (int i : {2, 3, 4, 6, 8, 7, 5, 0}) {
        const CadHandle c = CadAddLayer(dwg, Camadas[i].nome, Camadas[i].cor, continua, 20);
        if (Camadas[i].travada) CadLayerPutLock(c, 1);
    }
    EstiloCota(CadAddDimStyle(dwg, "Secao"), 0, 2.0, 2.5, estado.IdEstiloTexto);
    EstiloCota(CadAddDimStyle(dwg, "Elemento"), 1, 4.0, 4.0, estado.IdEstiloTexto);
}

void CamadaSecao(int n, CadHandle dwg) {
    if (n < 1 || n > 10) return;
    if (n == 2 || n == 10) {
        const CadHandle t = CadAddLinetypeF(dwg, "dashed", Arquivo(Pasta::Raiz, "acad.lin"));
        CadSetCurLinetypeByName(dwg, "dashed");
        CadLinetypePutScale(t ? t : CadGetCurLinetype(dwg), n == 2 ? 10 : 3.5);
    } else {
        CadSetCurLinetypeByName(dwg, "Continuous");
    }
    CadSetCurLayerByName(dwg, Camadas[n - 1].nome);
}

std::int32_t AreaExtensoes(CadHandle dwg) {
    CadUpdate(dwg);
    CadRegen(dwg);
    auto r = [](double v) { return std::isfinite(v) ? std::nearbyint(v) : 0.0; };
    const double area = (r(CadGetExtentRight(dwg)) - r(CadGetExtentLeft(dwg))) *
                        (r(CadGetExtentTop(dwg)) - r(CadGetExtentBottom(dwg)));
    if (!(std::fabs(area) <= std::numeric_limits<std::int32_t>::max())) return 0;
    return static_cast<std::int32_t>(area);
}

double Interpola(double a, double s, double A, double B) {
    if (s == 0) return A;
    return B + (A - B) * (s - a) / s;
}

void AlternarCruz(CadHandle dwg, MarcaCruz& m) {
    if (m.LinhasCruz[1] >= 1) {
        CadEntityErase(m.LinhasCruz[0], 0);
        CadEntityErase(m.LinhasCruz[1], 0);
        m.LinhasCruz[0] = m.LinhasCruz[1] = 0;
        return;
    }
    const double u = m.UnidadeDesenho;
    const CadHandle horizontal = CadAddLine(dwg, m.CentroX - u, m.CentroY, 0, m.CentroX + u, m.CentroY, 0);
    const CadHandle vertical = CadAddLine(dwg, m.CentroX, m.CentroY - u, 0, m.CentroX, m.CentroY + u, 0);
    CadEntityPutColor(horizontal, 242);
    CadEntityPutColor(vertical, 242);
    m.LinhasCruz[0] = vertical;
    m.LinhasCruz[1] = horizontal;
}

}  // namespace trelvanto
