#include "shell/cad_programa.h"

#include "foundation/desenho/desenho.h"
#include "foundation/desenho/exportar.h"
#include "platform/cad/cad.h"
#include "shell/dialogo.h"
#include "shell/principal.h"
#include "foundation/idioma.h"
#include "shell/comandos.h"
#include "shell/estado.h"

#include <QAction>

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

void ExportarDesenhoAtual() {
    Principal* p = principal();
    ExportarDesenho(desenho().CadAtual, desenho().JanelaAtual, p,
                    [p](const QString& pasta, const QString& filtro, int indice, QWidget* pai)
                        -> std::optional<std::pair<QString, int>> {
                        DialogoArquivo proprio;
                        DialogoArquivo& d = p ? p->Dialogo() : proprio;
                        d.CancelError = false;
                        d.Flags = 6;  // ask before overwriting, no read-only box
                        d.InitDir = pasta;
                        d.Filter = filtro;
                        d.FilterIndex = static_cast<std::int16_t>(indice);
                        if (d.FileName.isEmpty()) d.FileName = TextoMensagem(1434);
                        if (!d.ShowSave(pai)) return std::nullopt;
                        return std::make_pair(d.FileName, static_cast<int>(d.FilterIndex));
                    });
}

QString NomeImpressaoDesenho() {
    // The detailing sheet whose command is checked, else the step on show, as the Detailing
    // menu and the panel describe them: the name the print dialog proposes for a PDF, in the
    // language in use (the drawing's own name is the CAD engine's fixed "Desenho").
    if (Principal* p = principal()) {
        const std::pair<int, const char*> folhas[4] = {{cmd::FolhaArmadura, "104"}, {cmd::FolhaApoios, "108"},
                                                       {cmd::FolhaConsolos, "112"}, {cmd::FolhaGeometria, "116"}};
        for (auto [id, chave] : folhas)
            if (QAction* a = p->Acao(id); a && a->isVisible() && a->isChecked())
                return LerIdioma(QStringLiteral("Menu"), QString::fromLatin1(chave));
    }
    switch (contexto().fluxo.EtapaAtual) {
    case cmd::Etapa1: return TextoMensagem(4410);
    case cmd::Etapa2: return TextoMensagem(4411);
    case cmd::Etapa4: return TextoMensagem(4413);
    default: return {};
    }
}

void ImprimirDesenhoAtual() { ImprimirDesenho(desenho(), NomeImpressaoDesenho()); }

}  // namespace trelvanto
