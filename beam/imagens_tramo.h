#pragma once
// The eleven sprite sheets of the beam editor, each cut into its cells, read once when the
// window loads. A sheet that is missing or unreadable gives empty cells (the pictures
// then show nothing) instead of stopping the window; `Faltando` names such sheets.
#include "foundation/imagens/pictureclip.h"

#include <QStringList>
#include <memory>

namespace trelvanto {

struct FolhaTramo {
    const char* Nome;     // the strip's name in the window
    const char* Arquivo;  // under the program's imagens folder
    std::int16_t Cols, Rows;
};

// In the order the window loads them.
inline constexpr FolhaTramo FolhasTramo[11] = {
    {"ApoioE", "ApoioEsquerdo.gif", 11, 1},     {"ApoioD", "ApoioDireito.gif", 11, 1},
    {"Piso", "Laje.gif", 1, 5},                 {"Fechamento", "Parede.gif", 1, 4},
    {"ConsEsq", "ConsoleEsquerdo.gif", 5, 1},   {"ConsDir", "ConsoleDireito.gif", 5, 1},
    {"FiguraSecao", "secoes.gif", 12, 1},       {"VigaDir", "VigaDireita.gif", 3, 1},
    {"VigaEsq", "VigaEsquerda.gif", 3, 1},      {"DepDir", "ConsolePontaDir.gif", 11, 1},
    {"DepEsq", "ConsolePontaEsq.gif", 11, 1},
};

class ImagensTramo {
public:
    enum Folha { ApoioE, ApoioD, Piso, Fechamento, ConsEsq, ConsDir, FiguraSecao, VigaDir, VigaEsq, DepDir, DepEsq };

    // Loads every sheet from `pastaImagens` (with a trailing separator or not).
    void Carregar(const QString& pastaImagens);
    // Cell `indice` of a sheet; an empty picture for a missing sheet or cell.
    QImage Celula(Folha f, int indice) const;
    const PictureClip* Tira(Folha f) const { return tiras_[f].get(); }
    const QStringList& Faltando() const { return faltando_; }

private:
    std::unique_ptr<PictureClip> tiras_[11];
    QStringList faltando_;
};

}  // namespace trelvanto
