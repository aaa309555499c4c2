// The controls of the works and beams page (0), the cross-section page (3), the materials
// and bar diameters page (4) and the force diagrams page (5). The handlers of pages 3 and 4
// are in tramo_secao.cpp; the works and beam list are wired by their own step.
#include "beam/tramo.h"

#include "foundation/edicao.h"
#include "foundation/imagens/ftpicture.h"
#include "foundation/idioma.h"
#include "foundation/legendas.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

namespace trelvanto {

namespace {
QLabel* NovoRotulo(QWidget* pai, const QString& nome, const QString& texto = {}) {
    auto* r = new QLabel(texto, pai);
    r->setObjectName(nome);
    return r;
}
}  // namespace

void Tramo::MontarPaginaObras(QWidget* pagina) {
    for (int i = 0; i < 3; ++i) {
        Grupo[i] = new QGroupBox(pagina);
        Grupo[i]->setObjectName(QStringLiteral("Grupo(%1)").arg(i));
    }
    Colocar(Grupo[0], 60, 60, 10950, 2000);
    Colocar(Grupo[1], 60, 2120, 10950, 4300);
    Colocar(Grupo[2], 60, 6480, 10950, 1480);
    // The work header: client, project, author, site and the calculation date.
    const int rotulos[4] = {0, 1, 8, 2};
    for (int i = 0; i < 4; ++i) {
        const double x = 200 + 2650 * i;
        LabCadastro[rotulos[i]] = NovoRotulo(Grupo[0], QStringLiteral("LabCadastro(%1)").arg(rotulos[i]),
                                         rotulos[i] == 8 ? TextoMensagem(1433) : QString());
        Colocar(LabCadastro[rotulos[i]], x, 300, 2500, 255);
        ComboA[i] = new QComboBox(Grupo[0]);
        ComboA[i]->setObjectName(QStringLiteral("ComboA(%1)").arg(i));
        ComboA[i]->setEditable(true);
        Colocar(ComboA[i], x, 600, 2500, 330);
    }
    LabCadastro[4] = NovoRotulo(Grupo[0], QStringLiteral("LabCadastro(4)"));
    Colocar(LabCadastro[4], 200, 1150, 2500, 255);
    DataCal = new QDateEdit(Grupo[0]);
    DataCal->setObjectName(QStringLiteral("DataCal"));
    DataCal->setCalendarPopup(true);
    // Day first on every machine: a work's date must read the same while it is typed and
    // when it comes back from the file.
    DataCal->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    Colocar(DataCal, 200, 1450, 2000, 330);

    // The beam list: name, quantity and span of a new beam, its buttons and the grid. The
    // quantity takes a short number; the room it leaves goes to the buttons' captions.
    const double xV[3] = {200, 2950, 4400}, lV[3] = {2600, 1300, 1750};
    for (int i = 0; i < 3; ++i) {
        LabCadastro[5 + i] = NovoRotulo(Grupo[1], QStringLiteral("LabCadastro(%1)").arg(5 + i));
        Colocar(LabCadastro[5 + i], xV[i], 300, lV[i], 255);
        TextoV[i] = new QLineEdit(Grupo[1]);
        TextoV[i]->setObjectName(QStringLiteral("TextoV(%1)").arg(i));
        Colocar(TextoV[i], xV[i], 580, lV[i], 315);
        if (i > 0) ConfigurarCaixaNumero(TextoV[i], false, i == 1 ? 0 : 2);
    }
    for (int i = 0; i < 5; ++i) {
        BotaoViga[i] = new QPushButton(Grupo[1]);
        BotaoViga[i]->setObjectName(QStringLiteral("BotaoViga(%1)").arg(i));
        Colocar(BotaoViga[i], 6300 + 1480 * (i < 3 ? i : i - 3), 560, 1430, 360);
        if (i >= 3) BotaoViga[i]->hide();  // save and cancel stand where insert and alter do
    }
    TabelaViga = new QTableWidget(0, 3, Grupo[1]);
    TabelaViga->setObjectName(QStringLiteral("TabelaViga"));
    TabelaViga->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabelaViga->setSelectionBehavior(QAbstractItemView::SelectRows);
    TabelaViga->horizontalHeader()->setStretchLastSection(true);
    Colocar(TabelaViga, 200, 1100, 10550, 3050);
    MensUso = NovoRotulo(Grupo[2], QStringLiteral("MensUso"));
    MensUso->setWordWrap(true);
    MensUso->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Colocar(MensUso, 200, 300, 10550, 1100);
}

void Tramo::MontarPaginaSecao(QWidget* pagina) {
    Grupo[5] = new QGroupBox(pagina);
    Grupo[5]->setObjectName(QStringLiteral("Grupo(5)"));
    Colocar(Grupo[5], 60, 60, 10950, 7900);
    for (int i = 4; i <= 6; ++i) {
        GrupoI[i] = new QGroupBox(Grupo[5]);
        GrupoI[i]->setObjectName(QStringLiteral("GrupoI(%1)").arg(i));
    }
    Colocar(GrupoI[4], 120, 240, 2700, 3400);
    Colocar(GrupoI[5], 2900, 240, 3300, 3400);
    Colocar(GrupoI[6], 120, 3760, 6080, 3900);
    ImagemSecao = new FTPicture(GrupoI[4]);
    ImagemSecao->setObjectName(QStringLiteral("ImagemSecao"));
    ImagemSecao->setBorderStyle(0);
    ImagemSecao->setMaskColor(0xFF00FF);
    Colocar(ImagemSecao, 450, 300, 1800, 1800);
    RolaImagem = new QScrollBar(Qt::Horizontal, GrupoI[4]);
    RolaImagem->setObjectName(QStringLiteral("RolaImagem"));
    Colocar(RolaImagem, 150, 2250, 2400, 255);
    ComboImagem = new QComboBox(GrupoI[4]);
    ComboImagem->setObjectName(QStringLiteral("ComboImagem"));
    Colocar(ComboImagem, 150, 2650, 2400, 330);
    for (int i = 0; i < 5; ++i) {
        LabelB[i] = NovoRotulo(GrupoI[5], QStringLiteral("LabelB(%1)").arg(i), QStringLiteral("b%1").arg(i + 1));
        LabelH[i] = NovoRotulo(GrupoI[5], QStringLiteral("LabelH(%1)").arg(i), QStringLiteral("h%1").arg(i + 1));
        TextoB[i] = new QLineEdit(GrupoI[5]);
        TextoB[i]->setObjectName(QStringLiteral("TextoB(%1)").arg(i));
        TextoH[i] = new QLineEdit(GrupoI[5]);
        TextoH[i]->setObjectName(QStringLiteral("TextoH(%1)").arg(i));
        ConfigurarCaixaNumero(TextoB[i], false, 2);
        ConfigurarCaixaNumero(TextoH[i], false, 2);
        Colocar(LabelB[i], 200, 350 + 550 * i, 400, 255);
        Colocar(TextoB[i], 600, 320 + 550 * i, 1000, 315);
        Colocar(LabelH[i], 1750, 350 + 550 * i, 400, 255);
        Colocar(TextoH[i], 2150, 320 + 550 * i, 1000, 315);
    }
    const QString legendas[4] = {TextoMensagem(4414), TextoMensagem(4415), TextoMensagem(4416), TextoMensagem(4417)};
    const char* unidades[4] = {"cm²", "cm⁴", "cm", "kN/m"};
    for (int i = 0; i < 4; ++i) {
        auto* c = NovoRotulo(GrupoI[6], QStringLiteral("LabelC(%1)").arg(i), legendas[i]);
        Colocar(c, 200, 350 + 600 * i, 2600, 255);
        TextoB[5 + i] = new QLineEdit(GrupoI[6]);
        TextoB[5 + i]->setObjectName(QStringLiteral("TextoB(%1)").arg(5 + i));
        TextoB[5 + i]->setReadOnly(true);
        Colocar(TextoB[5 + i], 2900, 320 + 600 * i, 1800, 315);
        auto* d = NovoRotulo(GrupoI[6], QStringLiteral("LabelD(%1)").arg(i), QString::fromUtf8(unidades[i]));
        Colocar(d, 4800, 350 + 600 * i, 800, 255);
    }
    Comanda = new QPushButton(TextoMensagem(4418), GrupoI[6]);
    Comanda->setObjectName(QStringLiteral("Comanda"));
    Colocar(Comanda, 200, 2900, 1600, 400);
    Visual = new QWidget(Grupo[5]);
    Visual->setObjectName(QStringLiteral("Visual"));
    Visual->setAutoFillBackground(true);
    // The section drawing shows the section last validated: once a dimension is typed, a
    // notice across its top says so until Validar draws the new one (as the section module).
    AvisoSecao = new QLabel(Visual);
    AvisoSecao->setObjectName(QStringLiteral("AvisoSecao"));
    AvisoSecao->setWordWrap(true);
    AvisoSecao->setAlignment(Qt::AlignCenter);
    AvisoSecao->setAttribute(Qt::WA_TransparentForMouseEvents);
    AvisoSecao->setAutoFillBackground(true);
    AvisoSecao->setStyleSheet(QStringLiteral("QLabel#AvisoSecao { background: #fff4c2; color: #9a1c00; "
                                             "border: 1px solid #9a1c00; padding: 2px; }"));
    AvisoSecao->hide();
    QPalette p = Visual->palette();
    p.setColor(QPalette::Window, Qt::white);
    Visual->setPalette(p);
    Colocar(Visual, 6400, 300, 4095, 3375);

}

void Tramo::MostraTexto(const QString& Texto) {
    // Digits 1-5 show b1..b5, 6-10 h1..h5; the rest belongs to the section form.
    for (int i = 0; i < 5; ++i) {
        const bool b = Texto.size() > i && Texto[i] == u'1';
        const bool h = Texto.size() > 5 + i && Texto[5 + i] == u'1';
        TextoB[i]->setVisible(b);
        LabelB[i]->setVisible(b);
        TextoH[i]->setVisible(h);
        LabelH[i]->setVisible(h);
    }
}

void Tramo::MontarPaginaMateriais(QWidget* pagina) {
    Grupo[6] = new QGroupBox(pagina);
    Grupo[6]->setObjectName(QStringLiteral("Grupo(6)"));
    Colocar(Grupo[6], 60, 60, 10950, 7900);
    for (int i : {0, 1, 3, 4}) {
        GrupoE[i] = new QGroupBox(Grupo[6]);
        GrupoE[i]->setObjectName(QStringLiteral("GrupoE(%1)").arg(i));
    }
    Colocar(GrupoE[0], 120, 240, 5300, 5000);
    Colocar(GrupoE[1], 5520, 240, 5300, 3000);
    Colocar(GrupoE[3], 120, 5360, 5300, 2400);
    Colocar(GrupoE[4], 5520, 3360, 5300, 2400);
    auto rotulo = [&](int i, QWidget* pai, double x, double y, double l, const QString& texto = {}) {
        auto* r = NovoRotulo(pai, QStringLiteral("Rotulo(%1)").arg(i), texto);
        Colocar(r, x, y, l, 255);
        return r;
    };
    auto caixa = [&](int i, QWidget* pai, double x, double y) {
        TextoD[i] = new QLineEdit(pai);
        TextoD[i]->setObjectName(QStringLiteral("TextoD(%1)").arg(i));
        // fck, fyk and Es are whole numbers; the factors and the cover take two decimals.
        ConfigurarCaixaNumero(TextoD[i], false, (i == 6 || i == 7 || i == 19) ? 0 : 2);
        Colocar(TextoD[i], x, y, 1000, 315);
    };
    Rotulo[0] = rotulo(0, GrupoE[0], 200, 320, 2600);
    caixa(6, GrupoE[0], 2900, 300);
    Rotulo[1] = rotulo(1, GrupoE[0], 200, 720, 2600);
    caixa(7, GrupoE[0], 2900, 700);
    // Each list under its own caption: the diameters offered over the left one and the
    // buttons (two lines when long), the order chosen over the right one.
    Rotulo[2] = rotulo(2, GrupoE[0], 200, 1040, 2850);
    Rotulo[4] = rotulo(4, GrupoE[0], 3100, 1040, 1900);
    for (QLabel* r : {Rotulo[2], Rotulo[4]}) {
        r->setWordWrap(true);
        r->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        Colocar(r, LugarTwips(r).x(), 1040, LugarTwips(r).width(), 460);
    }
    for (int i = 0; i < 2; ++i) {
        Lista[i] = new QListWidget(GrupoE[0]);
        Lista[i]->setObjectName(QStringLiteral("Lista(%1)").arg(i));
        Colocar(Lista[i], 200 + 2900 * i, 1520, 1900, 1700);
    }
    for (int i = 0; i < 4; ++i) {
        // Add, give back, up, down.
        const char16_t* rotulos[4] = {u">", u"<", u"\u2191", u"\u2193"};
        Botao[i] = new QPushButton(QString::fromUtf16(rotulos[i]), GrupoE[0]);
        Botao[i]->setObjectName(QStringLiteral("Botao(%1)").arg(i));
        Colocar(Botao[i], 2250, 1520 + 430 * i, 700, 360);
    }
    // The stirrup's caption is long: two lines beside its list.
    Rotulo[3] = rotulo(3, GrupoE[0], 200, 3250, 2600);
    Rotulo[3]->setWordWrap(true);
    Colocar(Rotulo[3], 200, 3250, 2600, 480);
    Rotulo[15] = rotulo(15, GrupoE[0], 200, 3900, 2600);
    for (int i = 0; i < 6; ++i) {
        Combo[i] = new QComboBox;
        Combo[i]->setObjectName(QStringLiteral("Combo(%1)").arg(i));
        // Only a diameter of the bar table can be chosen: a typed one would be shown and
        // never stored.
        Combo[i]->setEditable(false);
    }
    Combo[0]->setParent(GrupoE[0]);
    Colocar(Combo[0], 2900, 3380, 1000, 330);
    Combo[1]->setParent(GrupoE[0]);
    Colocar(Combo[1], 2900, 3880, 1000, 330);
    for (int i = 0; i < 4; ++i) {
        RotuloCons[i] = NovoRotulo(GrupoE[1], QStringLiteral("RotuloCons(%1)").arg(i));
        Colocar(RotuloCons[i], 200, 350 + 550 * i, 2400, 255);
        Combo[2 + i]->setParent(GrupoE[1]);
        Colocar(Combo[2 + i], 2700, 320 + 550 * i, 1000, 330);
    }
    for (int i = 5; i <= 7; ++i) Rotulo[i] = rotulo(i, GrupoE[3], 200, 350 + 450 * (i - 5), 3200);
    for (int i = 16; i <= 18; ++i) caixa(i, GrupoE[3], 3500, 330 + 450 * (i - 16));
    Rotulo[8] = rotulo(8, GrupoE[4], 200, 350, 3200);
    caixa(19, GrupoE[4], 3500, 330);
    Rotulo[9] = rotulo(9, GrupoE[4], 200, 800, 3200);
    caixa(20, GrupoE[4], 3500, 780);
    for (int i : {19, 20}) {
        const QRectF t = LugarTwips(TextoD[i]);
        Colocar(TextoD[i], t.x(), t.y(), 800, t.height());
    }
    // The units beside the boxes: the strengths and the modulus in MPa, the cover in cm, the
    // diameters in mm.
    auto unidade = [&](QLabel*& r, const QString& nome, const char* texto, QWidget* caixa) {
        r = NovoRotulo(caixa->parentWidget(), nome, QLatin1String(texto));
        const QRectF g = LugarTwips(caixa);
        Colocar(r, g.right() + 30, g.y(), 500, g.height());
        r->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    };
    unidade(Rotulo[14], QStringLiteral("Rotulo(14)"), "MPa", TextoD[6]);
    unidade(Rotulo[17], QStringLiteral("Rotulo(17)"), "MPa", TextoD[7]);
    unidade(Label1_52, QStringLiteral("Label1(52)"), "MPa", TextoD[19]);
    unidade(Rotulo[45], QStringLiteral("Rotulo(45)"), "cm", TextoD[20]);
    const int mm[6] = {13, 16, 10, 11, 12, 23};  // Combo(0) to Combo(5)
    for (int i = 0; i < 6; ++i) unidade(Rotulo[mm[i]], QStringLiteral("Rotulo(%1)").arg(mm[i]), "mm", Combo[i]);
    for (int i = 0; i < 2; ++i) {
        BotaoReferencia[i] = new QPushButton(i == 0 ? GrupoE[3] : GrupoE[4]);
        BotaoReferencia[i]->setObjectName(QStringLiteral("BotaoReferencia(%1)").arg(i));
        BotaoReferencia[i]->setToolTip(TextoMensagem(1431));
        Colocar(BotaoReferencia[i], 200, 1750, 2600, 400);
    }
    Duvida[1]->setParent(GrupoE[0]);
    Colocar(Duvida[1], 4600, 300, 400, 360);
    Duvida[3]->setParent(GrupoE[1]);
    Colocar(Duvida[3], 4600, 300, 400, 360);
    Duvida[2]->setParent(GrupoE[4]);
    Colocar(Duvida[2], 4860, 300, 360, 360);
    LigarPaginasSecaoMateriais();
}

void Tramo::MontarPaginaDiagramas(QWidget* pagina) {
    FrameDesenho = new QWidget(pagina);
    FrameDesenho->setObjectName(QStringLiteral("FrameDesenho"));
    // White paper under the diagrams, as under the section drawing.
    FrameDesenho->setAutoFillBackground(true);
    QPalette p = FrameDesenho->palette();
    p.setColor(QPalette::Window, Qt::white);
    FrameDesenho->setPalette(p);
    Colocar(FrameDesenho, 60, 60, 10740, 7635);
}

}  // namespace trelvanto
