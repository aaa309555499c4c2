#pragma once
// The skin kit of the program: the skins it offers and the style sheet each one makes.
//
// A local skin is a folder of Estilos/ holding "Mascara.ini" and up to three style-sheet
// parts: "metricas.qss" (font size and spacing, apply bit 1), "molduras.qss" (window and
// group frames, bit 2) and "cores.qss" (colours, bit 4). Mascara.ini names the skin and lists
// its colour schemes and font sizes:
//     [Mascara]
//     Nome=Concreto aparente
//     [Esquema1]
//     Nome=Cinza
//     fundo=#e4e4e0
//     [Fonte1]
//     Nome=Normal
//     tamanho=9pt
// A "Chave=NNNN" line beside a name points at the [Messages] key that gives the name in the
// language in use (the name is kept as it stands when the language file lacks it).
// Every scheme with every font size is one entry of the skin; its ini name is "Esquema1-Fonte1".
// In the parts, "@fundo", "@tamanho"... stand for the values of the entry's scheme and size.
//
// A system skin is one of the widget styles Qt offers on the machine; its path is "estilo:"
// followed by the style's name, and it has one entry per font size.
#include <QPalette>
#include <QString>

#include <optional>
#include <vector>

namespace trelvanto {

// Apply options of the skin kit.
inline constexpr int AplicarMetricas = 1;
inline constexpr int AplicarMolduras = 2;
inline constexpr int AplicarCores = 4;
inline constexpr int OpcoesMascaraPadrao = 13;  // bit 8 marks a stored value; metrics and colours

struct EntradaMascara {
    QString Esquema;  // colour-scheme name
    QString Fonte;    // font-size name
    QString Ini;      // the entry's name inside the skin
};

struct MascaraDisponivel {
    QString Nome;     // as the list shows it
    QString Caminho;  // the skin's folder, or "estilo:" + a Qt style
    std::vector<EntradaMascara> Entradas;
};

inline const QString PrefixoEstiloSistema = QStringLiteral("estilo:");

// The skins of `pasta`: its subfolders that hold a Mascara.ini, by folder name; with
// `subpastas`, those found at any depth below it.
std::vector<MascaraDisponivel> ListarMascaras(const QString& pasta, bool subpastas);
// The widget styles of this machine, one skin each, each offered at the program's font sizes
// (entries "Padrao", "Grande", "MuitoGrande").
std::vector<MascaraDisponivel> MascarasDoSistema();
// The style sheet that gives a system skin's entry `ini` its font size (empty for the style's
// own font, or when the apply options leave the metrics out); nothing for an unknown entry.
std::optional<QString> FolhaDoSistema(const QString& ini, int opcoes);

// The style sheet of entry `ini` of the skin folder `pasta` with the apply options `opcoes`;
// nothing when the folder is no skin or has no such entry.
std::optional<QString> MontarFolha(const QString& pasta, const QString& ini, int opcoes);

// The palette of the colour scheme of entry `ini` of the skin folder `pasta`: what the style
// sheet does not colour (a window's own background, a table, a tip's frame, a message box)
// takes the scheme's colours from it, each text with the background it is read on. Nothing
// when the apply options leave the colours out, or the scheme lacks one of its colours.
std::optional<QPalette> PaletaDaMascara(const QString& pasta, const QString& ini, int opcoes);

}  // namespace trelvanto
