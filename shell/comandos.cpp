#include "shell/comandos.h"

#include <algorithm>
#include <set>

namespace trelvanto::cmd {

namespace {
// Short names keep each control on one row. Rows fill Controle by position: type, id, caption,
// tooltip, description, category, group start, style. The four texts are all plain strings, so two
// swapped keys still compile.
constexpr Tipo B = Tipo::Botao;
constexpr Tipo P = Tipo::Popup;
constexpr int A = Automatico;
constexpr int IL = IconeELegenda;
}  // namespace

// Each entry pairs a popup's own row with its items. For example, Gravar takes its caption from
// key 004, tooltip and description from 006 and category from 002, and starts no group. EditarViga
// keeps category 158 and the icon-and-caption style inside the Edit popup, unlike its neighbours
// there.
const std::vector<Popup>& TabelaMenus() {
    // Where one key serves as tooltip and description the control gets it as both; the
    // popups (but the workflow one) and Options carry a description without a tooltip.
    static const std::vector<Popup> t = {
        {{P, PopupArquivo, "000", "", "002", "002", false, A},
         {
             {B, Gravar, "004", "006", "006", "002", false, A},
             {B, Cancelar, "008", "010", "010", "002", false, A},
             {B, Opcoes, "012", "", "014", "002", true, A},
             {B, ExportarDesenho, "020", "022", "022", "002", true, A},
             {B, Imprimir, "016", "018", "018", "002", false, A},
             {B, FecharModulo, "024", "026", "026", "002", true, A},
             {B, Sair, "028", "030", "030", "002", true, A},
         }},
        {{P, PopupEditar, "032", "", "034", "034", false, A},
         {
             {B, Procurar, "036", "038", "038", "034", false, A},
             {B, Novo, "040", "042", "042", "034", true, A},
             {B, Alterar, "044", "046", "046", "034", false, A},
             {B, Excluir, "048", "050", "050", "034", false, A},
             {B, EditarViga, "174", "176", "176", "158", true, IL},
         }},
        {{P, PopupModulos, "052", "", "054", "054", false, A},
         {
             {B, ModuloViga, "056", "058", "058", "054", false, A},
             {B, ModuloSecao, "060", "062", "062", "054", false, A},
             {B, TabelaFerros, "064", "066", "066", "054", false, A},
         }},
        // The workflow popup shares its caption and text keys with command 165.
        {{P, PopupEtapas, "056", "058", "058", "126", false, A},
         {
             {B, Etapa0, "130", "132", "132", "126", false, A},
             {B, Etapa1, "134", "136", "136", "126", false, A},
             {B, Etapa2, "138", "140", "140", "126", false, A},
             {B, Etapa3, "142", "144", "144", "126", false, A},
             {B, Etapa4, "146", "148", "148", "126", false, A},
         }},
        {{P, PopupAjuda, "068", "", "072", "070", false, A},
         {
             {B, AjudaConteudo, "074", "076", "076", "070", false, A},
             {B, AjudaIndice, "078", "080", "080", "070", false, A},
             {B, DicaDoDia, "082", "084", "084", "070", false, A},
             {B, VerificarAtualizacoes, "090", "092", "092", "070", true, A},
             {B, EscreverFabricante, "094", "096", "096", "070", false, A},
             {B, SobrePrograma, "098", "100", "100", "070", true, A},
         }},
    };
    return t;
}

// The index is the toolbar's number less one: index 3 is toolbar 4, the one with the four sheets.
// A command may stand on several bars with its own row on each, as FecharModulo does at indices 1,
// 3 and 4 with category 002 or 160, so a change to one row does not carry over to the others.
const std::vector<std::vector<Controle>>& TabelaBarras() {
    static const std::vector<std::vector<Controle>> t = {
        {
            {B, ModuloSecao, "060", "062", "062", "126", false, IL},
            // On toolbar 1 the beam module takes caption and tooltip from key 132.
            {B, ModuloViga, "132", "132", "132", "126", true, IL},
            {B, TabelaFerros, "064", "066", "066", "126", true, IL},
            {B, Sair, "028", "030", "030", "126", true, IL},
        },
        {
            {B, FecharModulo, "024", "026", "026", "002", false, IL},
            {B, Novo, "040", "042", "042", "158", true, IL},
            {B, Alterar, "044", "046", "046", "158", false, IL},
            {B, Excluir, "048", "050", "050", "158", false, IL},
            {B, Procurar, "036", "038", "038", "034", true, IL},
            {B, EditarViga, "174", "176", "176", "158", true, IL},
        },
        {
            {B, Gravar, "004", "006", "006", "158", false, IL},
            {B, Cancelar, "008", "010", "010", "158", true, IL},
        },
        {
            {B, FecharModulo, "024", "026", "026", "160", false, IL},
            {B, FolhaArmadura, "102", "104", "104", "160", true, IL},
            {B, FolhaApoios, "106", "108", "108", "160", true, IL},
            {B, FolhaConsolos, "110", "112", "112", "160", true, IL},
            {B, FolhaGeometria, "114", "116", "116", "160", true, IL},
            {B, Imprimir, "016", "018", "018", "160", true, IL},
            {B, ExportarDesenho, "020", "022", "022", "160", false, IL},
        },
        {
            {B, FecharModulo, "024", "026", "026", "002", false, IL},
            {B, Novo, "040", "042", "042", "158", true, IL},
            {B, Alterar, "044", "046", "046", "158", false, IL},
            {B, Excluir, "048", "050", "050", "158", false, IL},
        },
    };
    return t;
}

// The final true marks the category as literal text, so "Controls" is not a language key. The rows
// stand in the order 375, 370, 380 rather than by id; the dispatch handles all three alike.
const std::vector<Controle>& TabelaMenuContexto() {
    static const std::vector<Controle> t = {
        {B, ContextoCarga375, "162", "164", "164", "Controls", false, A, true},
        {B, ContextoCarga370, "166", "168", "168", "Controls", false, A, true},
        {B, ContextoCarga380, "170", "172", "172", "Controls", false, A, true},
    };
    return t;
}

// A plain list lets one key occur twice, which a map by key would not. Every id bound here is also
// a menu item.
const std::vector<Atalho>& TabelaAtalhos() {
    // Ctrl+O and Ctrl+E are bound twice; the UI modes never enable both commands of one
    // key at the same time, so a key press always reaches at most one of them.
    static const std::vector<Atalho> t = {
        {QKeySequence(QStringLiteral("Ctrl+R")), FecharModulo},
        {QKeySequence(QStringLiteral("Ctrl+S")), Gravar},
        {QKeySequence(QStringLiteral("F1")), AjudaConteudo},
        {QKeySequence(QStringLiteral("Ctrl+L")), Procurar},
        {QKeySequence(QStringLiteral("Ctrl+P")), Imprimir},
        {QKeySequence(QStringLiteral("Ctrl+E")), ExportarDesenho},
        {QKeySequence(QStringLiteral("Ctrl+O")), Etapa0},
        {QKeySequence(QStringLiteral("Ctrl+O")), ModuloViga},
        {QKeySequence(QStringLiteral("Ctrl+D")), ModuloSecao},
        {QKeySequence(QStringLiteral("Ctrl+A")), TabelaFerros},
        {QKeySequence(QStringLiteral("Ctrl+E")), EditarViga},
    };
    return t;
}

// Collected once from the tables, so a command added to a menu, toolbar or the context menu
// appears here by itself; one bound only in TabelaAtalhos would not.
const std::vector<int>& TodosOsComandos() {
    static const std::vector<int> t = [] {
        // The set drops repeats and sorts: FecharModulo, on the File menu and three toolbars,
        // gives a single 125 between 120 and 130.
        std::set<int> ids;
        // Only the items are taken; the popup's own id, such as 500, stays out.
        for (const Popup& p : TabelaMenus())
            for (const Controle& c : p.itens) ids.insert(c.id);
        // The four sheet commands, 302 to 315, stand only on a toolbar, so the menus alone would
        // miss them.
        for (const auto& barra : TabelaBarras())
            for (const Controle& c : barra) ids.insert(c.id);
        for (const Controle& c : TabelaMenuContexto()) ids.insert(c.id);
        return std::vector<int>(ids.begin(), ids.end());
    }();
    return t;
}

// The same nine ids as ComandoDoFluxo in the dispatch, which flips the check mark back when the
// user cancels. ComandoEtapa also reads the mark to choose between showing and hiding a sheet's
// drawing, so those commands depend on being checkable.
bool Marcavel(int id) {
    switch (id) {
    case Etapa0: case Etapa1: case Etapa2: case Etapa3: case Etapa4:
    case FolhaArmadura: case FolhaApoios: case FolhaConsolos: case FolhaGeometria:
        return true;
    default:
        return false;
    }
}

// A further popup in TabelaMenus needs its id added here too. MenuContexto, 400, does not count as
// a popup.
bool EhPopup(int id) {
    return id == PopupArquivo || id == PopupEditar || id == PopupModulos || id == PopupEtapas ||
           id == PopupAjuda;
}

}  // namespace trelvanto::cmd
