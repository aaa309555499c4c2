#include "shell/cad_programa.h"

#include "foundation/desenho/desenho.h"
#include "platform/cad/cad.h"

namespace trelvanto {

namespace {
constexpr std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return r + g * 256 + b * 65536; }

class CadDoMotor : public CadPrograma {
public:
    void TraduzirCad() override { trelvanto::TraduzirCad(); }
    void DefinirPadroes(const QString&) override {
        // Colour 0 is the drawing background, which the windows later set to their own.
        CadSetColor(0, Rgb(0, 0, 0));
        CadSetColor(261, Rgb(255, 0, 0));
        CadSetColor(263, Rgb(0, 255, 255));
        // The bundled font stands for the engine's own vector font.
        CadSetDefaultFont(ArquivoFonteCad().toStdString());
        // Mouse move, mouse down, key down and view, for every drawing of the run.
        RegistrarEventosCad();
    }
};
}  // namespace

std::unique_ptr<CadPrograma> CadDoPrograma() { return std::make_unique<CadDoMotor>(); }

}  // namespace trelvanto
