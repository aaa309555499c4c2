// The CAD engine's own texts: drawing name, command captions, dialog buttons, the print and
// print-mark dialogs, and its three context menus. The texts a person meets in the drawings
// (the context menus and the print and preview dialogs' titles) come from the language file
// in use; the others are the engine's fixed Portuguese texts, which our drawing window never
// shows.
#include "foundation/desenho/desenho.h"

#include "foundation/idioma.h"

namespace trelvanto {

namespace {

struct Texto {
    int id;
    const char* texto;
};

// In the order they are set.
constexpr Texto Textos[] = {
    {1, "Trelvanto"},
    {3, "Desenho"},
    {27155, "Trelvanto"},
    {401, "Sair"},
    {402, "Imprimir"},
    {403, "Zoom Máximo"},
    {404, "Zoom Realtime"},
    {418, "Zoom Janela"},
    {419, "Zoom Anterior"},
    {405, "Pan RealTime"},
    {406, "Deselecionar tudo"},
    {407, "Propriedades..."},
    {408, "Copiar"},
    {409, "Mover"},
    {410, "Rotacionar"},
    {411, "Escala"},
    {412, "Espelho"},
    {413, "Explodir"},
    {414, "Unir"},
    {415, "Apagar"},
    {416, "Criar bloco"},
    {417, "*REPETIR*"},
    {420, "Desfazer"},
    {421, "Refazer"},
    {3001, "OK"},
    {3002, "Cancelar"},
    {3003, "Ajuda"},
    {3004, "Nova"},
    {3005, "Apagar"},
    {3006, "Sair"},
    {3007, "Fechar"},
    {5301, "Imprimir"},
    {5302, "Dispositivo de Impressão"},
    {5303, "Nome :"},
    {5304, "Resolução :"},
    {5305, "Tam. Papel :"},
    {5306, "Área imprimível :"},
    {5307, "poleg."},
    {5308, "mm"},
    {5309, "Mudar..."},
    {5310, "Área impressão"},
    {5311, "Extendida"},
    {5312, "Tela"},
    {5313, "Papel"},
    {5314, "Janela"},
    {5315, "< Marcar"},
    {5316, "Escala de Impressão"},
    {5317, "Unid. desenho"},
    {5318, "Imprimir máximo"},
    {5319, "Escala espessura"},
    {5320, "Local impressão"},
    {5321, "Imprimir no centro"},
    {5322, "Número de cópias :"},
    {5323, "Imprimir tudo em preto"},
    {5324, "Visualizar..."},
    {5325, "Marca..."},
    {5351, "Imprimir Marca d'Água"},
    {5352, "Posição"},
    {5353, "On"},
    {5354, "Campo da marca"},
    {5355, "Nome desenho"},
    {5356, "Data e hora"},
    {5357, "Impressora"},
    {5358, "Tam.Papel"},
    {5359, "Escala Impressão"},
    {5360, "Visualizar"},
    {5361, "Campo definido"},
    {5362, "Tam. Fonte :"},
};

struct Item {
    int chave;  // [Messages] key of the caption; 0 for a separator
    int comando;
};

constexpr Item Menu2[] = {{4450, 911}, {4451, 306}, {0, 0},      {4452, 312}, {4453, 313}, {4454, 314},
                          {4455, 315}, {4456, 316}, {4457, 317}, {4458, 318}, {4459, 311}, {4460, 257}};
constexpr Item Menu3[] = {{4461, 913}, {0, 0},      {4462, 102}, {4463, 106}, {4464, 105},
                          {0, 0},      {4465, 301}, {4466, 302}, {0, 0},      {4467, 903}};
constexpr Item Menu1[] = {{4467, 902}, {0, 0}, {4468, 904}};

template <std::size_t N>
void Preencher(int menu, const Item (&itens)[N]) {
    CadMenuClear(menu);
    for (const Item& i : itens) {
        if (!i.chave) {
            CadMenuAdd(menu, "-", 0);
            continue;
        }
        // The engine puts the last command's name after "Repetir ".
        const QString texto = TextoMensagem(i.chave) + (i.comando == 913 ? QStringLiteral(" ") : QString());
        CadMenuAdd(menu, texto.toStdString(), i.comando);
    }
}

}  // namespace

void TraduzirCad() {
    for (const Texto& t : Textos) CadSetString(t.id, t.texto);
    // The print and preview dialogs' titles, in the language in use.
    CadSetString(5301, TextoMensagem(4467).toStdString());
    CadSetString(5324, TextoMensagem(4469).toStdString());
    Preencher(2, Menu2);
    Preencher(3, Menu3);
    Preencher(1, Menu1);
}

}  // namespace trelvanto
