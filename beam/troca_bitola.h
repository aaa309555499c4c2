#pragma once
// The bar-diameter change of the detailing sheets: the dialog `MudaBitola`, the redraw of the
// supports and corbels sheets looked up by their drawing mode, and the press handler that the
// drawing window registers for its sheets. The widget-free steps of the change live with the
// sheets' press handler (drawings/cliques_folhas.h).
#include "drawings/cliques_folhas.h"

#include <QDialog>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace trelvanto {

// The modal dialog: a fixed window captioned with the role's title, its description, the
// bar table's diameters in a list that accepts nothing else, "mm.", Cancel and OK.
class MudaBitola : public QDialog {
public:
    explicit MudaBitola(const PedidoBitola& pedido, QWidget* pai = nullptr);
    // Caption, Cancel's text and the description, from the request and the language file.
    void Traduzindo();
    // After exec(): OK with the diameter chosen (the current one when the list had none
    // chosen), otherwise not OK.
    RespostaBitola Resposta() const;

    QLabel* Rotulo15 = nullptr;  // the description
    QComboBox* Combo = nullptr;
    QLabel* Rotulo16 = nullptr;  // "mm."
    std::array<QPushButton*, 2> Comando{};  // 0 OK, 1 Cancel

protected:
    void changeEvent(QEvent* e) override;

private:
    double escala_ = 1.0;  // the controls' size over their design size (the font's growth)
    PedidoBitola pedido_;
    RespostaBitola resposta_;
};

// Shows MudaBitola modally over the window that asked (JanelaDosDialogos) and returns its
// answer; a test may install its own.
RespostaBitola MostrarMudaBitola(const PedidoBitola& pedido);
void DefinirDialogoBitola(std::function<RespostaBitola(const PedidoBitola&)> dialogo);  // nullptr: the real one

// The redraw of a sheet after a bar change, by its drawing mode (3 supports, 5 corbels): the
// entry point designs that sheet's ends again and draws it whole, returning whether it drew.
// Registering an empty function removes the entry. Mode 2 (the beam sheet) is the workflow
// panel's own and is not looked up here.
void RegistrarRedesenhoFolha(int modo, std::function<bool()> redesenho);
// False when no redraw is registered for `modo` or it drew nothing.
bool RedesenharFolhaRegistrada(int modo);

// The press handler of the program's drawing window: the current beam is the editor's
// document, the bar table the editor's, mode 2 redrawn by the workflow panel, modes 3 and 5
// by the registry above.
std::function<void(EstadoDesenho&)> TrocaDeBitolaDoPrograma();

}  // namespace trelvanto
