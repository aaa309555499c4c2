// The two ends: the eleven arrangements shown on the beam page and on the corbel page,
// stepped by double click, step button or mouse wheel; the corbel and beam-end boxes
// with the left end as master while the user types; gap, bearing, symmetric corbels and
// the corbel's joint.
#include "beam/tramo.h"
#include "foundation/ajuda.h"

#include "beam/arranjos.h"
#include "foundation/edicao.h"
#include "foundation/imagens/ftpicture.h"
#include "foundation/mensagens.h"
#include "foundation/numeros.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QWheelEvent>

namespace trelvanto {

namespace {
QString TextoOuVazio(double v) { return v == 0.0 ? QString() : TextoNumero(v); }
}  // namespace

void Tramo::MontarPaginaApoios(QWidget* pagina) {
    auto* g = new QGroupBox(pagina);
    Grupo[4] = g;
    g->setObjectName(QStringLiteral("Grupo(4)"));
    Colocar(g, 60, 60, 10950, 7900);
    auto grupo = [&](int i, double x, double y, double l, double a) {
        auto* gi = new QGroupBox(g);
        gi->setObjectName(QStringLiteral("GrupoI(%1)").arg(i));
        Colocar(gi, x, y, l, a);
        GrupoI[i] = gi;
        return gi;
    };
    auto figura = [&](QWidget* pai, const QString& nome) {
        auto* f = new FTPicture(pai);
        f->setObjectName(nome);
        f->setBorderStyle(0);
        f->setStretchMode(0);
        f->setMaskColor(0xFF00FF);
        Colocar(f, 175, 300, 2250, 2250);
        return f;
    };
    auto linha = [&](QWidget* pai, const QString& nomeRot, const QString& texto, const QString& nomeCaixa, int r) {
        auto* rot = new QLabel(texto, pai);
        rot->setObjectName(nomeRot);
        Colocar(rot, 400, 2700 + 400 * r, 400, 300);
        auto* c = new QLineEdit(pai);
        c->setObjectName(nomeCaixa);
        Colocar(c, 800, 2680 + 400 * r, 1100, 315);
        ConfigurarCaixaNumero(c, false, 2);
        return std::pair<QLabel*, QLineEdit*>(rot, c);
    };

    // Left corbel, left beam end, right beam end, right corbel, side by side.
    QGroupBox* ce = grupo(0, 120, 240, 2600, 5200);
    QGroupBox* ve = grupo(1, 2800, 240, 2600, 5200);
    QGroupBox* vd = grupo(2, 5480, 240, 2600, 5200);
    QGroupBox* cd = grupo(3, 8160, 240, 2600, 5200);
    ConsoleEsquerdo = figura(ce, QStringLiteral("ConsoleEsquerdo"));
    VigaEsquerda = figura(ve, QStringLiteral("VigaEsquerda"));
    VigaDireita = figura(vd, QStringLiteral("VigaDireita"));
    ConsoleDireito = figura(cd, QStringLiteral("ConsoleDireito"));
    // Both corbels list their boxes in one order, the field order (b, c, h, e, then the
    // column's B and H): a value typed into the left corbel's fifth box means what it means in
    // the right one's.
    const char* rotulos[6] = {"b", "c", "h", "e", "B", "H"};
    for (int i = 0; i < 6; ++i) {
        auto [r, c] = linha(ce, QStringLiteral("RotEsq(%1)").arg(i), QLatin1String(rotulos[i]),
                            QStringLiteral("TextoConsEsq(%1)").arg(i), i);
        RotEsq[i] = r;
        TextoConsEsq[i] = c;
        auto [r2, c2] = linha(cd, QStringLiteral("RotDir(%1)").arg(i), QLatin1String(rotulos[i]),
                              QStringLiteral("TextoConsDir(%1)").arg(i), i);
        RotDir[i] = r2;
        TextoConsDir[i] = c2;
    }
    const char* rotViga[4] = {"b", "c", "h", "a"};
    for (int i = 0; i < 4; ++i) {
        auto [r, c] = linha(ve, QStringLiteral("RotVigaEsq(%1)").arg(i), QLatin1String(rotViga[i]),
                            QStringLiteral("TextoVigaEsq(%1)").arg(i), i);
        RotVigaEsq[i] = r;
        TextoVigaEsq[i] = c;
        auto [r2, c2] = linha(vd, QStringLiteral("RotVigaDir(%1)").arg(i), QLatin1String(rotViga[i]),
                              QStringLiteral("TextoVigaDir(%1)").arg(i), i);
        RotVigaDir[i] = r2;
        TextoVigaDir[i] = c2;
    }

    // Gap and bearing (mm), and the corbel's joint with the column.
    QGroupBox* fo = grupo(7, 120, 5560, 4600, 2200);
    for (int i = 0; i < 2; ++i) {
        RotVigaDir[4 + i] = new QLabel(fo);
        RotVigaDir[4 + i]->setObjectName(QStringLiteral("RotVigaDir(%1)").arg(4 + i));
        Colocar(RotVigaDir[4 + i], 200, 400 + 500 * i, 2100, 300);
        auto* c = new QLineEdit(fo);
        c->setObjectName(i == 0 ? QStringLiteral("FolgaMax") : QStringLiteral("ApoioMax"));
        Colocar(c, 2400, 380 + 500 * i, 1000, 315);
        ConfigurarCaixaNumero(c, false, 2);
        (i == 0 ? FolgaMax : ApoioMax) = c;
        auto* mm = new QLabel(QStringLiteral("mm"), fo);
        mm->setObjectName(i == 0 ? QStringLiteral("Label2") : QStringLiteral("label10"));
        Colocar(mm, 3500, 400 + 500 * i, 400, 300);
    }
    for (int i = 0; i < 4; ++i) {
        Duvida[i] = new QPushButton(QStringLiteral("?"));
        Duvida[i]->setObjectName(QStringLiteral("Duvida(%1)").arg(i));
        // Each says "Click for help": each opens the beam editor's help, whose page covers
        // the supports and the materials alike.
        connect(Duvida[i], &QPushButton::clicked, this, [this] {
            TocarSom(8);
            trelvanto::MostrarAjuda(this, AjudaViga);
        });
    }
    Duvida[0]->setParent(fo);
    Colocar(Duvida[0], 4000, 400, 400, 360);
    QGroupBox* li = grupo(8, 4800, 5560, 5960, 2200);
    for (int i = 0; i < 3; ++i) {
        LigaConsole[i] = new QRadioButton(li);
        LigaConsole[i]->setObjectName(QStringLiteral("LigaConsole(%1)").arg(i));
        Colocar(LigaConsole[i], 200, 400 + 500 * i, 5700, 330);
        connect(LigaConsole[i], &QRadioButton::clicked, this, [this, i] { doc_.DefinirLigacao(i); });
    }
    LigaConsole[0]->setChecked(true);

    for (int i = 0; i < 6; ++i) {
        connect(TextoConsEsq[i], &QLineEdit::textEdited, this, [this, i] { ConsoloEditado(Lado::Esq, i); });
        connect(TextoConsDir[i], &QLineEdit::textEdited, this, [this, i] { ConsoloEditado(Lado::Dir, i); });
    }
    for (int i = 0; i < 4; ++i) {
        connect(TextoVigaEsq[i], &QLineEdit::textEdited, this, [this, i] { VigaEditada(Lado::Esq, i); });
        connect(TextoVigaDir[i], &QLineEdit::textEdited, this, [this, i] { VigaEditada(Lado::Dir, i); });
    }
    // An emptied or unreadable box keeps the value it had until it is saved, where the box
    // itself is refused (FalhaNasCaixas).
    connect(FolgaMax, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (auto n = LerNumero(t)) doc_.DefinirFolga(*n);
    });
    connect(ApoioMax, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (auto n = LerNumero(t)) doc_.DefinirApoio(*n);
    });
}

// --- arrangements ---------------------------------------------------------------------

void Tramo::MudaApoios() {
    AtualizarLado(Lado::Esq);
    AtualizarLado(Lado::Dir);
    MudarElementos();
}

void Tramo::PassoArranjo(Lado lado) {
    doc_.DefinirArranjo(lado, arranjo::Proximo(doc_.Arranjo(lado)));
    AtualizarLado(lado);
    MudarElementos();
}

void Tramo::RodarArranjo(int lado, int passo) {
    const Lado l = static_cast<Lado>(lado);
    doc_.DefinirArranjo(l, arranjo::Rodar(doc_.Arranjo(l), passo));
    AtualizarLado(l);
    MudarElementos();
}

void Tramo::AtualizarLado(Lado lado) {
    const bool esq = lado == Lado::Esq;
    const int a = doc_.Arranjo(lado);
    (esq ? PilarE : PilarD)->setPicture(imagens_.Celula(esq ? ImagensTramo::ApoioE : ImagensTramo::ApoioD, a));
    (esq ? ConSimEsq : ConSimDir)->setPicture(imagens_.Celula(esq ? ImagensTramo::DepEsq : ImagensTramo::DepDir, a));
    auto& caixas = esq ? TextoConsEsq : TextoConsDir;
    for (int i = 0; i < 6; ++i) {
        const bool ver = arranjo::CampoConsoloVisivel(a, i);
        caixas[i]->setVisible(ver);
        QLabel* rot = esq ? RotEsq[i] : RotDir[i];
        rot->setVisible(ver);
    }
    if (!arranjo::Valido(a)) return;  // a damaged record: the figures stay as they were
    (esq ? ConsoleEsquerdo : ConsoleDireito)
        ->setPicture(imagens_.Celula(esq ? ImagensTramo::ConsEsq : ImagensTramo::ConsDir, arranjo::CelulaConsolo(a)));
    (esq ? VigaEsquerda : VigaDireita)
        ->setPicture(imagens_.Celula(esq ? ImagensTramo::VigaEsq : ImagensTramo::VigaDir, arranjo::FiguraViga(a)));
    auto& vigas = esq ? TextoVigaEsq : TextoVigaDir;
    for (int i = 0; i < 4; ++i) {
        const bool ver = arranjo::CampoVigaVisivel(a, i);
        vigas[i]->setVisible(ver);
        (esq ? RotVigaEsq[i] : RotVigaDir[i])->setVisible(ver);
    }
}

// --- dimension boxes -----------------------------------------------------------------------

void Tramo::ConsoloEditado(Lado lado, int campo) {
    if (lendoDados_) return;
    const QString texto = (lado == Lado::Esq ? TextoConsEsq : TextoConsDir)[campo]->text();
    const auto n = LerNumero(texto);
    if (lado == Lado::Esq) {
        // The left end is the master while the user types: the same measure goes to the
        // right corbel and, for b, c, h and e, to both beam ends where those ask for it (the
        // corbel's e presets the beam ends' a). Hidden boxes are left alone.
        auto copiar = [&](QLineEdit* alvo, auto guardar) {
            if (alvo->isHidden()) return;
            alvo->setText(texto);
            if (n) guardar(*n);
        };
        copiar(TextoConsDir[campo], [&](double v) { doc_.DefinirCampoConsolo(Lado::Dir, campo, v); });
        if (campo <= 3) {
            copiar(TextoVigaEsq[campo], [&](double v) { doc_.DefinirCampoViga(Lado::Esq, campo, v); });
            copiar(TextoVigaDir[campo], [&](double v) { doc_.DefinirCampoViga(Lado::Dir, campo, v); });
        }
    }
    if (n) doc_.DefinirCampoConsolo(lado, campo, *n);
}

void Tramo::VigaEditada(Lado lado, int campo) {
    if (lendoDados_) return;
    const QString texto = (lado == Lado::Esq ? TextoVigaEsq : TextoVigaDir)[campo]->text();
    const auto n = LerNumero(texto);
    if (lado == Lado::Esq && !TextoVigaDir[campo]->isHidden()) {
        TextoVigaDir[campo]->setText(texto);
        if (n) doc_.DefinirCampoViga(Lado::Dir, campo, *n);
    }
    if (n) doc_.DefinirCampoViga(lado, campo, *n);
}

void Tramo::ConsoleSimetrico(Lado lado) {
    const bool esq = lado == Lado::Esq;
    const bool tem = (esq ? CheckEsq : CheckDir)->isChecked();
    (esq ? ConSimEsq : ConSimDir)->setVisible(tem);
    doc_.DefinirConsoleSimetrico(lado, tem);
}

// --- showing a whole document --------------------------------------------------------------

void Tramo::MostrarDocumento() {
    lendoDados_ = true;
    const Viga& v = doc_.viga();
    const DocumentoViga::Editor& e = doc_.editor();
    TextoNome->setText(e.NomePeca);
    TextoQde->setText(TextoOuVazio(e.QuantidadePeca));
    TextoCompr->setText(TextoOuVazio(v.Comprimento));
    EngasteTexto[0]->setText(TextoNumero(v.EngasteEsq));
    EngasteTexto[1]->setText(TextoNumero(v.EngasteDir));
    // Left corbel, left beam end, right beam end, right corbel: each box with its own
    // field, never copied.
    // A stored 0 shows as 0: an empty box is one the user emptied, and is refused at the save.
    for (int i = 0; i < 6; ++i) TextoConsEsq[i]->setText(TextoNumero(doc_.CampoConsolo(Lado::Esq, i)));
    for (int i = 0; i < 4; ++i) TextoVigaEsq[i]->setText(TextoNumero(doc_.CampoViga(Lado::Esq, i)));
    for (int i = 0; i < 4; ++i) TextoVigaDir[i]->setText(TextoNumero(doc_.CampoViga(Lado::Dir, i)));
    for (int i = 0; i < 6; ++i) TextoConsDir[i]->setText(TextoNumero(doc_.CampoConsolo(Lado::Dir, i)));
    FolgaMax->setText(TextoNumero(e.Folga));
    ApoioMax->setText(TextoNumero(e.Apoio));
    CheckEsq->setChecked(e.TemConsole[0]);
    CheckDir->setChecked(e.TemConsole[1]);
    ConSimEsq->setVisible(e.TemConsole[0]);
    ConSimDir->setVisible(e.TemConsole[1]);
    if (v.LigaConsole >= 0 && v.LigaConsole <= 2) LigaConsole[v.LigaConsole]->setChecked(true);
    for (int k = 0; k < 5; ++k) TextoC[k]->setText(doc_.CargaAtiva(k) ? TextoNumero(e.ValorDigitado[k]) : TextoOuVazio(e.ValorDigitado[k]));
    // The distance as stored (two decimals, as typed), never rounded for the show.
    // A distance as the page shows every distance (MostrarDistancia: each decimal it holds).
    for (int k = 3; k < 5; ++k) {
        if (doc_.CargaAtiva(k)) MostrarDistancia(k, doc_.Distancia(k));
        else TextoCd[k]->clear();
    }
    AtualizarLado(Lado::Esq);
    AtualizarLado(Lado::Dir);
    cena_.MudarElementos(doc_);
    ArranjoCargas();
    MudarElementos();
    lendoDados_ = false;
}

// --- the wheel -------------------------------------------------------------------------------

bool Tramo::ArmaRoda(QObject* alvo, int& lado) const {
    if (alvo == PilarE || alvo == Comando[6]) lado = 0;
    else if (alvo == PilarD || alvo == Comando[7]) lado = 1;
    else return false;
    return true;
}

bool Tramo::ParaRoda(QObject* alvo) const {
    return alvo == VaoViga || alvo == AconsoleE || alvo == AconsoleD || alvo == ConSimEsq || alvo == ConSimDir;
}

bool Tramo::eventFilter(QObject* alvo, QEvent* evento) {
    // No loop waits for wheel messages: the pointer arms an end, and a wheel notch over the
    // beam page steps the armed end as an ordinary event.
    const QEvent::Type t = evento->type();
    if (t == QEvent::MouseMove || t == QEvent::Enter) {
        int lado = -1;
        if (ArmaRoda(alvo, lado)) {
            rodaArmada_ = Grupo[3]->isEnabled() ? lado : -1;
        } else if (ParaRoda(alvo)) {
            rodaArmada_ = -1;
        } else if (t == QEvent::MouseMove) {
            for (QGroupBox* g : Grupo) {
                if (g != alvo) continue;
                // A move that a control passed on to its frame is the control's, not the
                // frame's: only the bare frame stops the wheel.
                const auto* m = static_cast<QMouseEvent*>(evento);
                if (!g->childAt(m->position().toPoint())) rodaArmada_ = -1;
            }
        }
    } else if (t == QEvent::FocusOut && (alvo == TextoCompr || alvo == TextoCd[3] || alvo == TextoCd[4])) {
        CaixaDoVaoDeixada(alvo);
    } else if (t == QEvent::Wheel && alvo == Grupo[3]) {
        if (rodaArmada_ < 0 || !Grupo[3]->isEnabled()) return false;
        const auto* w = static_cast<QWheelEvent*>(evento);
        const int delta = w->angleDelta().y();
        if (delta == 0) return false;
        // Turned toward the user (delta below zero): the next arrangement.
        RodarArranjo(rodaArmada_, delta < 0 ? 1 : -1);
        return true;
    }
    return QWidget::eventFilter(alvo, evento);
}

}  // namespace trelvanto
