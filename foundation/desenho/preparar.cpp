// Drawing set-up: one text style, one dashed line type, nine numbered layers, two dimension
// and two multiline styles, the same in every drawing so that the drawing code can address
// them by number and name.
#include <QGuiApplication>
#include <QPalette>

#include "foundation/desenho/desenho.h"
#include "foundation/numeros.h"
#include "platform/cad/texto.h"

namespace trelvanto {

EstadoDesenho& desenho() {
    static EstadoDesenho e;
    return e;
}

QString ArquivoFonteCad() { return Caminho(Pasta::Fonts, QString::fromLatin1(cad::ArquivoFontePadrao)); }
QString ArquivoTiposLinha() { return Caminho(Pasta::Raiz, QStringLiteral("acad.lin")); }
QString ArquivoHachuras() { return Caminho(Pasta::Raiz, QStringLiteral("hatches.pat")); }

namespace {

std::string U8(const QString& s) { return s.toStdString(); }

struct DefinicaoCamada {
    const char* nome;
    int cor;
    bool bloqueada;
};

// Layers by number (index 1..10). Layer 10 has no colour of its own in the table the drawings
// follow; it is created here with the magenta of the other dashed layer.
constexpr DefinicaoCamada Camadas[11] = {
    {"", 0, false},
    {"Camada Preta", 7, false},
    {"Camada Magenta", 6, false},
    {"Camada Cian", 4, false},
    {"Camada Cinza", 9, false},
    {"Camada Azul Escuro", 162, true},
    {"Camada Azul Bonito", 160, false},
    {"Camada Vermelho Bonito", 242, true},
    {"Camada Verde Claro", 92, true},
    {"Camada Verde Escuro", 86, true},
    {"Camada Tracejada", 6, false},
};

constexpr int EspessuraCamadas = 20;

CadHandle AdicionarCamada(CadHandle dwg, int n, CadHandle tipoLinha) {
    const DefinicaoCamada& c = Camadas[n];
    const CadHandle h = CadAddLayer(dwg, c.nome, c.cor, tipoLinha, EspessuraCamadas);
    if (c.bloqueada) CadLayerPutLock(h, 1);
    return h;
}

}  // namespace

QString NomeCamada(int n) {
    if (n < 1 || n > 10) return {};
    return QString::fromUtf8(Camadas[n].nome);
}

void PrepararDesenho(EstadoDesenho& e, CadHandle dwg, double cobrimento, double ferro1) {
    // The drawing was just emptied: a value label it held is gone.
    EsquecerRotulo(e, dwg);
    CadFontsList(dwg);
    const CadHandle estilo = CadAddTStyle(dwg, "Texto", U8(ArquivoFonteCad()));
    e.IdEstiloTexto = CadTStyleGetID(estilo);
    CadSetCurTStyle(dwg, estilo);

    CadAddLinetypeF(dwg, "dashed", U8(ArquivoTiposLinha()));
    const CadHandle tracejada = CadSetCurLinetypeByName(dwg, "dashed");
    AdicionarCamada(dwg, 2, tracejada);

    const CadHandle continua = CadSetCurLinetypeByName(dwg, "Continuous");
    for (int n : {3, 4, 5, 7, 9, 8, 6, 1}) AdicionarCamada(dwg, n, continua);
    // The drawings select layer 10 for dashed work on top of layer 2's; it exists here so that
    // selecting it really changes the layer.
    AdicionarCamada(dwg, 10, tracejada);

    CriarEstilosCota(e, dwg, cobrimento, ferro1);
}

void CriarEstilosCota(EstadoDesenho& e, CadHandle dwg, double cobrimento, double ferro1) {
    struct Medidas {
        const char* nome;
        double seta, texto;
        bool terceiraSeta;
    };
    for (const Medidas& m : {Medidas{"Secao", 2.0, 2.5, false}, Medidas{"Elemento", 4.0, 4.0, true}}) {
        const CadHandle s = CadAddDimStyle(dwg, m.nome);
        CadDimStylePutPrecision(s, -1, 2);
        CadDimStylePutZeroSup(s, 1, 1);
        CadDimStylePutArrow(s, 4, 5);
        CadDimStylePutArrow(s, 5, 5);
        if (m.terceiraSeta) CadDimStylePutArrow(s, 6, 5);
        CadDimStylePutArrowSize(s, m.seta);
        CadDimStylePutColor(s, 1, 252);
        CadDimStylePutColor(s, 2, 252);
        CadDimStylePutColor(s, 3, 7);
        CadDimStylePutExtBeyond(s, 0.5);
        CadDimStylePutExtOffset(s, 0.5);
        CadDimStylePutTextHeight(s, m.texto);
        CadDimStylePutTextPlace(s, 9);
        CadDimStylePutTextStyleID(s, e.IdEstiloTexto);
        // Measures with the program's decimal separator, as every label of the drawing has.
        CadDimStylePutDecSep(s, SeparadorDecimal().toLatin1());
        e.EstiloCotaAtual = s;  // the last style created, until a drawing makes one current
    }
    CriarEstilosMultilinha(dwg, cobrimento, ferro1);
}

void CriarEstilosMultilinha(CadHandle dwg, double cobrimento, double ferro1) {
    // Ferro1/20 is half the main bar's diameter in cm: the second line runs at the bar's axis.
    const CadHandle elemento = CadAddMlineStyle(dwg, "Elemento");
    CadMlineStylePutColor(elemento, 0, 7);
    CadMlineStylePutColor(elemento, 1, 5);
    CadMlineStylePutOffset(elemento, 0, 0);
    CadMlineStylePutOffset(elemento, 1, -(cobrimento + ferro1 / 20));
    const CadHandle secao = CadAddMlineStyle(dwg, "Secao");
    CadMlineStylePutColor(secao, 0, 7);
    CadMlineStylePutColor(secao, 1, 86);
    CadMlineStylePutOffset(secao, 0, 0);
    CadMlineStylePutOffset(secao, 1, -cobrimento);
}

void SelecionarCamada(int n, CadHandle dwg) {
    if (n < 1 || n > 10) return;
    if (n == 2 || n == 10) {
        CadAddLinetypeF(dwg, "dashed", U8(ArquivoTiposLinha()));
        const CadHandle t = CadSetCurLinetypeByName(dwg, "dashed");
        // The scale goes with what is drawn from now on; what layer 2 already drew keeps its own.
        CadLinetypePutScale(t, n == 2 ? 10.0 : 3.5);
    } else {
        CadSetCurLinetypeByName(dwg, "Continuous");
    }
    CadSetCurLayerByName(dwg, Camadas[n].nome);
}

std::uint32_t CorDoSistema(std::uint32_t cor) {
    if (!(cor & 0x80000000u)) return cor;
    const QPalette pal = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::palette() : QPalette();
    QColor c;
    // The roles of the Windows system colour numbers.
    switch (cor & 0xFF) {
    case 0: c = pal.color(QPalette::Mid); break;                 // scroll bar
    case 1: c = pal.color(QPalette::Dark); break;                // desktop
    case 2: case 13: case 27: case 29:
        c = pal.color(QPalette::Highlight); break;               // active caption, selection
    case 3: case 28: c = pal.color(QPalette::Mid); break;        // inactive caption
    case 4: case 30: c = pal.color(QPalette::Window); break;     // menu
    case 5: c = pal.color(QPalette::Base); break;                // window
    case 6: case 21: c = pal.color(QPalette::Shadow); break;     // frame, dark 3-D shadow
    case 7: c = pal.color(QPalette::WindowText); break;          // menu text
    case 8: c = pal.color(QPalette::Text); break;                // window text
    case 9: case 14: c = pal.color(QPalette::HighlightedText); break;
    case 12: case 16: c = pal.color(QPalette::Dark); break;      // workspace, button shadow
    case 17: c = pal.color(QPalette::Disabled, QPalette::Text); break;
    case 18: c = pal.color(QPalette::ButtonText); break;
    case 19: c = pal.color(QPalette::Disabled, QPalette::WindowText); break;
    case 20: c = pal.color(QPalette::Light); break;              // button highlight
    case 22: c = pal.color(QPalette::Midlight); break;
    case 23: c = pal.color(QPalette::ToolTipText); break;
    case 24: c = pal.color(QPalette::ToolTipBase); break;
    case 26: c = pal.color(QPalette::Link); break;
    default: c = pal.color(QPalette::Button); break;             // 15 button face and the rest
    }
    return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
           (static_cast<std::uint32_t>(c.blue()) << 16);
}

}  // namespace trelvanto
