#pragma once
// The workflow side panel `Capa` of the beam module: a tray with the five step buttons (the
// editor, the element elevation, the force diagrams, the results table, the detailing) and
// the eight CAD view buttons, beside the pane that holds the window of the step on show.
//
// The panel keeps its buttons and the main window's five workflow commands in step, runs the
// analysis and the beam design when the beam document says they are stale, refuses a step
// whose results fail their checks and sends the user back to the editor. It reaches the main
// window only through `hospedeiro()` and the shared state through `contexto()`.
#include "beam/validacao_viga.h"
#include "engine/barras.h"
#include "engine/materiais.h"
#include "engine/viga_dimensiona.h"
#include "shell/modulos.h"

#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class QPushButton;
class QSplitter;
class QStackedWidget;

namespace trelvanto {

class Tramo;
class Desenho;

struct ServicosCapa {
    // The bar table the beam design looks diameters up in; the seed rows when empty.
    std::function<TabelaFerragem()> Ferragem;
    // The element elevation of step 175, drawn into the drawing window.
    std::function<void()> DesenharElemento;
    // The question on bar diameters changed in a drawing (clears BitolasAlteradas); false
    // when the user chose to stay where he is (Cancelar, Escape).
    std::function<bool()> GravarBitolasAlteradas;
};

class Capa : public QWidget, public PainelFluxo {
public:
    explicit Capa(ServicosCapa servicos = {}, QWidget* pai = nullptr);

    QWidget* widget() override { return this; }
    void AoCarregar() override;
    void UnificaBotoes(std::int16_t etapa, std::int16_t origem) override;
    void VerificaRotina(int id) override;
    void PressionarPrimeiroPasso() override;
    bool OferecerBitolas() override;
    void AtualizarSeparador() override;
    void LiberarPainel() override;
    void AjustarBandeja(int altura) override;
    QPoint origemPainel() const override;
    void Traduzir();

    // The step buttons, the CAD view buttons and their box, by the names the program uses.
    std::array<QPushButton*, 5> Botao{};
    std::array<QPushButton*, 8> BotaoCad{};
    QWidget* Bandeija = nullptr;
    QWidget* Chapa = nullptr;
    QSplitter* Sep = nullptr;
    QStackedWidget* Hospede = nullptr;  // pane 1 of Sep: the window of the step on show

    // Stations of the last design without a flexure solution.
    std::int32_t EstacoesSemSolucao() const { return semSolucao_; }

    // A bar of the beam reinforcement sheet took another diameter: the beam is designed
    // again (with the step's checks when `verificar`) and the sheet drawn again, staying on
    // this step. False when a check or the sheet refused it (its message shown).
    bool RedesenharArmaduraViga(bool verificar);

protected:
    void changeEvent(QEvent* e) override;

private:
    void PosicionarBandeja();  // the tray's buttons at their design place times escala_
    void CliqueBotao(int i);
    void CliqueBotaoCad(int k);
    void Hospedar(QWidget* w);
    // The stale analysis (and design) for the beam in the editor; false after a failure
    // (reported) or a refusal of the checks, with the user sent back to the editor.
    bool CalcularEsforcos(Tramo* t);
    bool CalcularEVerificar(Tramo* t);
    // Step 185: the beam reinforcement sheet from the files of the design; a refused sheet
    // is told and the user sent back to the editor.
    bool DesenharArmaduraViga(Tramo* t);
    void VoltarAoEditor();
    void MarcarEditor();
    Tramo* Editor() const;
    Desenho* JanelaDesenho() const;

    ServicosCapa servicos_;
    double escala_ = 1.0;  // the tray's size over its design size (its font's growth)
    std::int32_t semSolucao_ = 0;
    // A redraw after a bar change stays on its sheet whatever happens, and a diameter put
    // back after a refusal is not checked (nor asked about) again.
    bool voltarAoEditor_ = true;
    bool verificar_ = true;
    // The set-up of this panel's last design run (section properties, bar areas), which the
    // reinforcement sheet draws with; empty until the panel designs a beam itself.
    std::optional<PreparacaoViga> preparacao_;
};

// The factory the program registers for `Modulos::Capa`.
std::unique_ptr<PainelFluxo> CriarCapa(ServicosCapa servicos);

}  // namespace trelvanto
