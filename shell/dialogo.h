#pragma once
// `Dialogo`, the main window's common file dialog: one object for the program's life, shared
// by the drawing export and the report save. It keeps the file name and the filter index
// between uses, as the callers expect.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>

class QWidget;

namespace trelvanto {

// A Save dialog closed without a file while `CancelError` was set.
struct DialogoCancelado : std::runtime_error {
    DialogoCancelado() : std::runtime_error("Cancelado pelo usuário") {}
    static constexpr int Numero = 32755;
};

class DialogoArquivo {
public:
    bool CancelError = false;
    std::int32_t Flags = 0;  // 2: ask before overwriting an existing file
    QString InitDir;
    // Pairs of description and pattern separated by "|": "DXF 2000 (*.dxf)|*.dxf|VEC|*.vec".
    QString Filter;
    std::int16_t FilterIndex = 1;  // 1-based; the chosen filter after the dialog
    QString FileName;

    static constexpr std::int32_t SobrescreverPergunta = 2;

    // Shows the Save dialog. True with FileName and FilterIndex set when a file was chosen;
    // false when cancelled, or DialogoCancelado thrown when CancelError is set.
    bool ShowSave(QWidget* pai = nullptr);

    // The Qt form of `Filter` (";;"-separated), and its entry `indice` (1-based).
    QStringList FiltrosQt() const;

    // Tests answer the dialog instead of a person: the chosen file and filter index, or
    // nothing for a cancel. An empty function restores the real dialog.
    using Resposta = std::function<std::optional<std::pair<QString, int>>(const DialogoArquivo&)>;
    static void DefinirResposta(Resposta r);
};

}  // namespace trelvanto
