#pragma once
// The commands of the main window as built: every menu popup and item, the five toolbars,
// the context menu and the shortcuts, with the language keys (section Menu) of their texts.
// What a command does is the dispatch's; which commands are usable in a UI mode is ModoBarras'.
#include <QKeySequence>
#include <QString>
#include <vector>

namespace trelvanto::cmd {

enum : int {
    Gravar = 100,
    Cancelar = 105,
    Opcoes = 110,
    ExportarDesenho = 115,
    Imprimir = 120,
    FecharModulo = 125,
    Sair = 130,
    ModuloSecao = 135,
    TabelaFerros = 145,
    Procurar = 148,
    Novo = 150,
    Alterar = 155,
    Excluir = 160,
    ModuloViga = 165,
    Etapa0 = 170,  // beam editor
    Etapa1 = 175,  // element elevation
    Etapa2 = 180,  // internal forces
    Etapa3 = 182,  // results table
    Etapa4 = 185,  // beam reinforcement
    EditarViga = 187,
    AjudaConteudo = 190,
    AjudaIndice = 195,
    DicaDoDia = 200,
    VerificarAtualizacoes = 210,
    EscreverFabricante = 215,
    SobrePrograma = 230,
    FolhaArmadura = 302,
    FolhaApoios = 305,
    FolhaConsolos = 310,
    FolhaGeometria = 315,
    ContextoCarga370 = 370,
    ContextoCarga375 = 375,
    ContextoCarga380 = 380,
    MenuContexto = 400,
    PopupArquivo = 500,
    PopupEditar = 505,
    PopupModulos = 507,
    PopupEtapas = 510,
    PopupAjuda = 515,
};

enum class Tipo { Botao = 1, Popup = 2 };
// Button styles of the command bars: 0 the component's automatic style (menu items),
// 3 icon and caption (toolbar buttons and command 187 in its popup).
enum Estilo : int { Automatico = 0, IconeELegenda = 3 };

// One control as added. Texts are keys of section Menu (empty: no text), except a
// `categoria` marked literal.
struct Controle {
    Tipo tipo;
    int id;
    const char* legenda;
    const char* dica;
    const char* descricao;
    const char* categoria;
    bool inicioGrupo;
    int estilo;
    bool categoriaLiteral = false;
};

struct Popup {
    Controle popup;
    std::vector<Controle> itens;
};

const std::vector<Popup>& TabelaMenus();                    // the menu bar, in order
const std::vector<std::vector<Controle>>& TabelaBarras();   // toolbars 1-5 at 0-4
const std::vector<Controle>& TabelaMenuContexto();          // context menu 400
struct Atalho {
    QKeySequence tecla;
    int id;
};
const std::vector<Atalho>& TabelaAtalhos();                 // in binding order

// Every command id that reaches the dispatch (popups excluded), ascending.
const std::vector<int>& TodosOsComandos();
// Commands whose action carries a check mark (workflow steps and sheets).
bool Marcavel(int id);
bool EhPopup(int id);

}  // namespace trelvanto::cmd
