// Captions and tooltips from the language file. Each control reads its own key; a missing
// key or file leaves an empty caption and the window still loads. The captions that no
// key names (units, dimension letters, a few labels) keep the texts set when the pages
// are built.
#include "beam/tramo.h"

#include "foundation/idioma.h"
#include "foundation/imagens/ftpicture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace trelvanto {

namespace {
QString L(const char* secao, const char* chave) { return LerIdioma(QLatin1String(secao), QLatin1String(chave)); }
}  // namespace

// Every key the window reads, by section (the language-file test checks them all).
const std::vector<std::pair<const char*, std::vector<const char*>>>& ChavesTramo() {
    static const std::vector<std::pair<const char*, std::vector<const char*>>> chaves = {
        {"Forms", {"000", "001", "002", "003", "005", "006", "008", "010", "012", "014", "016", "018", "020", "022",
                   "024", "026", "028", "030", "052", "054", "062", "064", "066", "068", "070", "088", "090"}},
        {"ToolTipText", {"000", "002", "003", "004", "006", "008", "010", "023", "036", "040"}},
        {"Notas", {"000", "002"}},
        {"Sections", {"000", "002", "004", "006", "008", "010", "012", "014", "016", "018", "020", "022"}},
        {"Buttons", {"000", "002", "004", "006", "008", "010", "012", "014", "030", "032"}},
        {"Labels", {"000", "001", "002", "004", "006", "008", "010", "012", "014", "016", "018", "020", "024",
                    "028", "030", "032", "034", "044", "048", "050", "052", "054", "056", "058", "060", "062",
                    "066", "068", "118", "120", "122", "130", "132", "134", "140", "142", "144", "146", "170",
                    "172", "036", "038", "040", "042"}},
        // The section page's and the check before saving's messages.
        {"Messages", {"000", "002", "004", "008", "010", "011", "012", "014", "028", "030", "120", "122", "124",
                      "126", "128", "130", "132", "134", "140", "142", "144", "210", "212", "230", "232", "234",
                      "236", "404", "406", "724", "726", "730", "732", "762", "764", "770", "772", "774", "776",
                      "778", "036", "037", "038", "078", "080", "086", "088", "090", "091", "092", "093", "094",
                      "095", "096", "112", "114", "136", "138", "400", "402", "408", "410", "412", "5404"}},
    };
    return chaves;
}

void Tramo::Traduzindo() {
    // Pages: tab 4 takes Forms/006 and tab 5 Forms/005.
    const char* abas[6] = {"000", "001", "002", "003", "006", "005"};
    const char* dicasAbas[6] = {"003", "004", "006", "008", "023", "010"};
    for (int i = 0; i < 6; ++i) {
        Pasta->setTabText(i, L("Forms", abas[i]));
        Pasta->setTabToolTip(i, L("ToolTipText", dicasAbas[i]));
    }

    Grupo[0]->setTitle(L("Forms", "008"));
    Grupo[1]->setTitle(L("Forms", "010"));
    Grupo[2]->setTitle(L("Notas", "000"));
    Grupo[3]->setTitle(L("Forms", "012"));
    Grupo[4]->setTitle(L("Forms", "014"));
    Grupo[5]->setTitle(L("Forms", "016"));
    Grupo[6]->setTitle(L("Forms", "062"));
    GrupoE[0]->setTitle(L("Forms", "088"));
    GrupoE[1]->setTitle(L("Forms", "090"));
    GrupoE[3]->setTitle(L("Forms", "052"));
    GrupoE[4]->setTitle(L("Forms", "054"));
    const char* grupos[9] = {"018", "020", "022", "024", "026", "028", "030", "064", "070"};
    for (int i = 0; i < 9; ++i) GrupoI[i]->setTitle(L("Forms", grupos[i]));

    nomesSecao_.clear();
    for (int i = 0; i < 12; ++i)
        nomesSecao_ << LerIdioma(QStringLiteral("Sections"), QStringLiteral("%1").arg(2 * i, 3, 10, QLatin1Char('0')));

    // The add and the delete button of one load kind share a caption.
    const char* comandos[8] = {"000", "002", "004", "000", "002", "004", "006", "006"};
    for (int i = 0; i < 8; ++i) Comando[i]->setText(L("Buttons", comandos[i]));
    const char* botoesViga[5] = {"008", "010", "012", "030", "032"};
    for (int i = 0; i < 5; ++i) BotaoViga[i]->setText(L("Buttons", botoesViga[i]));

    RotuloNome->setText(L("Labels", "000"));
    RotuloQde->setText(L("Labels", "001"));
    ComprimentoViga->setText(L("Labels", "002"));
    const char* cargas[5] = {"004", "006", "008", "010", "012"};
    for (int k = 0; k < 5; ++k) RotuloCarga[k]->setText(L("Labels", cargas[k]));
    LigaConsole[0]->setText(L("Labels", "130"));
    LigaConsole[1]->setText(L("Labels", "132"));
    LigaConsole[2]->setText(L("Labels", "134"));
    // Both point loads: "kN at" beside each.
    UnidadeX[3]->setText(L("Labels", "014"));
    UnidadeX[4]->setText(L("Labels", "014"));
    DistanteA[3]->setText(L("Labels", "016"));
    DistanteA[4]->setText(L("Labels", "018"));
    const std::pair<int, const char*> cadastro[7] = {{0, "020"}, {1, "044"}, {2, "024"}, {4, "028"},
                                                     {5, "030"}, {6, "032"}, {7, "034"}};
    for (auto [i, chave] : cadastro) LabCadastro[i]->setText(L("Labels", chave));
    EngEsq->setText(L("Labels", "120"));
    EngDir->setText(L("Labels", "122"));

    QString notas = L("Notas", "002");
    notas.replace(QStringLiteral("/013"), QStringLiteral("\r\n"));
    MensUso->setText(notas);

    RotVigaDir[4]->setText(L("Forms", "066"));
    RotVigaDir[5]->setText(L("Forms", "068"));

    CargaPontual[0]->setToolTip(L("ToolTipText", "000"));
    CargaPontual[1]->setToolTip(L("ToolTipText", "000"));
    PilarE->setToolTip(L("ToolTipText", "002"));
    PilarD->setToolTip(L("ToolTipText", "002"));
    QString engaste = L("ToolTipText", "5000");
    engaste.replace(QStringLiteral("/013"), QStringLiteral("\n"));
    EngasteTexto[0]->setToolTip(engaste);
    EngasteTexto[1]->setToolTip(engaste);

    const std::pair<int, const char*> rotulos[10] = {{0, "048"}, {1, "050"}, {2, "052"}, {3, "054"}, {4, "056"},
                                                     {5, "058"}, {6, "060"}, {7, "062"}, {8, "066"}, {9, "068"}};
    for (auto [i, chave] : rotulos) Rotulo[i]->setText(L("Labels", chave));
    Rotulo[15]->setText(L("Labels", "118"));
    const char* cons[4] = {"140", "142", "144", "146"};
    for (int i = 0; i < 4; ++i) RotuloCons[i]->setText(L("Labels", cons[i]));

    BotaoReferencia[0]->setText(L("Buttons", "014"));
    BotaoReferencia[1]->setText(L("Buttons", "014"));
    Duvida[0]->setToolTip(L("ToolTipText", "036"));
    Duvida[1]->setToolTip(L("ToolTipText", "040"));
    // The help buttons of the materials page say the same; 042 is the workflow panel's.
    Duvida[2]->setToolTip(L("ToolTipText", "040"));
    Duvida[3]->setToolTip(L("ToolTipText", "040"));
}

}  // namespace trelvanto
