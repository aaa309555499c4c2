// The beam page: the beam between its supports, the stacked load pictures, one input row
// per load, the add and delete buttons, dragging and double-clicking the point loads.
#include "beam/tramo.h"

#include "foundation/edicao.h"
#include "foundation/imagens/ftpicture.h"
#include "foundation/numeros.h"
#include "foundation/idioma.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <cmath>

namespace trelvanto {

namespace {
// The span picture: a plain concrete beam in elevation.
QPixmap DesenhoVao(QSize tamanho) {
    QPixmap p(tamanho);
    p.fill(QColor(200, 200, 200));
    QPainter g(&p);
    g.setPen(QColor(60, 60, 60));
    g.drawLine(0, 0, p.width() - 1, 0);
    g.drawLine(0, p.height() - 1, p.width() - 1, p.height() - 1);
    return p;
}
// A point load's arrow on white (the arrow pictures' see-through colour), point down.
QImage DesenhoSeta(QSize tamanho) {
    QImage img(tamanho, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter g(&img);
    g.setRenderHint(QPainter::Antialiasing, false);
    const int cx = tamanho.width() / 2, h = tamanho.height();
    g.fillRect(cx - 1, 0, 3, h - 8, QColor(200, 0, 0));
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(200, 0, 0));
    const QPoint ponta[3] = {QPoint(0, h - 9), QPoint(tamanho.width() - 1, h - 9), QPoint(cx, h - 1)};
    g.drawPolygon(ponta, 3);
    return img;
}
QIcon SinalIcone(bool mais) {
    QPixmap p(12, 12);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.fillRect(1, 5, 10, 2, mais ? QColor(0, 120, 0) : QColor(170, 0, 0));
    if (mais) g.fillRect(5, 1, 2, 10, QColor(0, 120, 0));
    return QIcon(p);
}
// The distance as stored, with every decimal it holds as every other box shows its value
// (never rounded for the show), and at least the one decimal a drag's figure carries.
QString TextoDistancia(double cm) { return FormatarNumero(cm, QStringLiteral("####0.0#####")); }
}  // namespace

void Tramo::MontarPaginaViga(QWidget* pagina) {
    auto* g = new QGroupBox(pagina);
    Grupo[3] = g;
    g->setObjectName(QStringLiteral("Grupo(3)"));
    Colocar(g, 60, 60, 10950, 7900);
    auto rotulo = [&](const QString& nome, const QString& texto, double x, double y, double l) {
        auto* r = new QLabel(texto, g);
        r->setObjectName(nome);
        Colocar(r, x, y, l, 255);
        return r;
    };
    auto caixa = [&](const QString& nome, double x, double y, double l, int casas) {
        auto* c = new QLineEdit(g);
        c->setObjectName(nome);
        Colocar(c, x, y, l, lugar::LinhaA);
        ConfigurarCaixaNumero(c, false, casas);
        return c;
    };
    auto figura = [&](const QString& nome, double x, double y, double l, double a) {
        auto* f = new FTPicture(g);
        f->setObjectName(nome);
        f->setBorderStyle(0);
        f->setStretchMode(0);
        f->setMaskColor(0xFF00FF);
        Colocar(f, x, y, l, a);
        return f;
    };

    // The beam's name, quantity and span, and the end fixities.
    // Each caption over its box with a clear gap before the next one.
    RotuloNome = rotulo(QStringLiteral("RotuloNome"), {}, 300, 240, 2000);
    TextoNome = new QLineEdit(g);
    TextoNome->setObjectName(QStringLiteral("TextoNome"));
    Colocar(TextoNome, 300, 500, 2000, lugar::LinhaA);
    RotuloQde = rotulo(QStringLiteral("RotuloQde"), {}, 2500, 240, 1300);
    TextoQde = caixa(QStringLiteral("TextoQde"), 2500, 500, 900, 0);
    ComprimentoViga = rotulo(QStringLiteral("ComprimentoViga"), {}, 4000, 240, 1500);
    TextoCompr = caixa(QStringLiteral("TextoCompr"), 4000, 500, 1100, 2);
    UnidViga = rotulo(QStringLiteral("UnidViga"), QStringLiteral("cm"), 5160, 530, 400);
    EngEsq = rotulo(QStringLiteral("EngEsq"), {}, 5900, 240, 2200);
    EngasteTexto[0] = caixa(QStringLiteral("EngasteTexto(0)"), 5900, 500, 900, 0);
    EngDir = rotulo(QStringLiteral("EngDir"), {}, 8300, 240, 2200);
    EngasteTexto[1] = caixa(QStringLiteral("EngasteTexto(1)"), 8300, 500, 900, 0);

    // The pictures, stacked back to front: wall, slabs, beam and supports, arrows.
    Parede = figura(QStringLiteral("Parede"), lugar::LajeX, 1860, lugar::LajeL, lugar::ParedeA);
    for (int i = 0; i < 2; ++i)
        Laje[i] = figura(QStringLiteral("Laje(%1)").arg(i), lugar::LajeX, i == 0 ? 4575 : 1710, lugar::LajeL, lugar::LajeA);
    VaoViga = new QLabel(g);
    VaoViga->setObjectName(QStringLiteral("VaoViga"));
    Colocar(VaoViga, lugar::VaoX, lugar::VaoY, lugar::VaoL, lugar::VaoA);
    VaoViga->setPixmap(DesenhoVao(VaoViga->size()));
    PilarE = figura(QStringLiteral("PilarE"), lugar::PilarEsqX, lugar::PilarY, lugar::PilarL, lugar::PilarA);
    PilarD = figura(QStringLiteral("PilarD"), lugar::PilarDirX, lugar::PilarY, lugar::PilarL, lugar::PilarA);
    ConSimEsq = figura(QStringLiteral("ConSimEsq"), lugar::ConSimEsqX, lugar::PilarY, lugar::ConSimL, lugar::ConSimA);
    ConSimDir = figura(QStringLiteral("ConSimDir"), lugar::ConSimDirX, lugar::PilarY, lugar::ConSimL, lugar::ConSimA);
    for (int i = 0; i < 2; ++i) {
        auto* s = new FTPicture(g);
        s->setObjectName(QStringLiteral("CargaPontual(%1)").arg(i));
        s->setBorderStyle(0);
        s->setStretchMode(0);
        Colocar(s, lugar::SetaX[i], lugar::SetaY[i], lugar::SetaL, lugar::SetaA);
        s->setPicture(DesenhoSeta(s->size()));
        QPixmap ponteiro(16, 16);
        ponteiro.fill(Qt::transparent);
        {
            QPainter p(&ponteiro);
            p.setPen(QPen(Qt::black, 2));
            p.drawLine(1, 8, 14, 8);
            p.drawLine(1, 8, 5, 4);
            p.drawLine(1, 8, 5, 12);
            p.drawLine(14, 8, 10, 4);
            p.drawLine(14, 8, 10, 12);
        }
        s->setMouseIcon(ponteiro);
        s->setMousePointer(99);
        s->setMouseTracking(true);
        s->hide();
        CargaPontual[i] = s;
        connect(s, &FTPicture::MouseDown, this, [this, i](std::int16_t b, std::int16_t, float x, float) { SetaPressionada(i, b, x); });
        connect(s, &FTPicture::MouseMove, this, [this, i](std::int16_t b, std::int16_t, float x, float) { SetaMovida(i, b, x); });
        connect(s, &FTPicture::MouseUp, this, [this, i](std::int16_t b, std::int16_t, float, float) { SetaSolta(i, b); });
        connect(s, &FTPicture::DblClick, this, [this, i] { SetaDuploClique(i); });
    }
    for (int i = 0; i < 2; ++i) {
        Laje[i]->hide();
        connect(Laje[i], &FTPicture::MouseUp, this, [this, i](std::int16_t b, std::int16_t, float, float) {
            if (b == 2) MenuDaCarga(370, static_cast<std::int16_t>(i));
        });
    }
    Parede->hide();
    connect(Parede, &FTPicture::MouseUp, this, [this](std::int16_t b, std::int16_t, float, float) {
        if (b == 2) MenuDaCarga(375, carga::Parede);
    });

    // Under the supports: the arrangement numbers and the step buttons.
    // Under each support's column, clear of the load rows between the supports.
    AconsoleE = rotulo(QStringLiteral("AconsoleE"), QStringLiteral("0"), 2220, 6170, 380);
    AconsoleD = rotulo(QStringLiteral("AconsoleD"), QStringLiteral("0"), 8140, 6170, 380);
    AconsoleE->setAlignment(Qt::AlignCenter);
    AconsoleD->setAlignment(Qt::AlignCenter);
    CheckEsq = new QCheckBox(TextoMensagem(1430), g);
    CheckEsq->setObjectName(QStringLiteral("CheckEsq"));
    Colocar(CheckEsq, 120, 6600, 2600, 300);
    CheckDir = new QCheckBox(TextoMensagem(1430), g);
    CheckDir->setObjectName(QStringLiteral("CheckDir"));
    Colocar(CheckDir, 8300, 6600, 2600, 300);

    // The add and delete buttons (a slab, the wall, a point load) and the two step buttons.
    for (int i = 0; i < 8; ++i) {
        Comando[i] = new QPushButton(g);
        Comando[i]->setObjectName(QStringLiteral("Comando(%1)").arg(i));
        connect(Comando[i], &QPushButton::clicked, this, [this, i] { ComandoClick(i); });
    }
    for (int i = 0; i < 3; ++i) {
        Colocar(Comando[i], 9000, 1900 + 450 * i, 1800, 360);
        Colocar(Comando[i + 3], 9000, 3400 + 450 * i, 1800, 360);
        // The add and the delete button of a kind share a caption: a plus and a minus tell
        // them apart.
        Comando[i]->setIcon(SinalIcone(true));
        Comando[i + 3]->setIcon(SinalIcone(false));
    }
    // Left of the load rows' caption column: with all five loads on show the last row comes
    // down to this button's height.
    Colocar(Comando[6], 1300, 6950, 1600, 360);
    Colocar(Comando[7], 8300, 6950, 1600, 360);

    // One input row per load kind, hidden until its load exists.
    const char* unidades[5] = {"kN/m", "kN/m", "kN/m", "kN a", "kN a"};
    for (int k = 0; k < 5; ++k) {
        // The caption ends where the design's caption column ends, growing to the left so
        // that a longer language text stays whole.
        RotuloCarga[k] = rotulo(QStringLiteral("RotuloCarga(%1)").arg(k), {}, lugar::ColRotulo - 275, 0, 1430);
        RotuloCarga[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        TextoC[k] = caixa(QStringLiteral("TextoC(%1)").arg(k), lugar::ColValor, 0, lugar::CaixaL, 2);
        UnidadeX[k] = rotulo(QStringLiteral("UnidadeX(%1)").arg(k), QLatin1String(unidades[k]), lugar::ColUnidade, 0, lugar::UnidadeL);
        connect(TextoC[k], &QLineEdit::textEdited, this, [this, k] { ValorEditado(k); });
        if (k >= 3) {
            TextoCd[k] = caixa(QStringLiteral("TextoCd(%1)").arg(k), lugar::ColDistancia, 0, lugar::CaixaL, 2);
            DistanteA[k] = rotulo(QStringLiteral("DistanteA(%1)").arg(k), {}, lugar::ColRotuloDist, 0, 1260);
            connect(TextoCd[k], &QLineEdit::textEdited, this, [this, k] { DistanciaEditada(k); });
            TextoCd[k]->installEventFilter(this);  // left: CaixaDoVaoDeixada
        }
    }
    for (int k = 0; k < 5; ++k) {
        for (QWidget* w : {static_cast<QWidget*>(RotuloCarga[k]), static_cast<QWidget*>(TextoC[k]),
                           static_cast<QWidget*>(UnidadeX[k]), static_cast<QWidget*>(TextoCd[k]),
                           static_cast<QWidget*>(DistanteA[k])})
            if (w) w->hide();
    }
    for (FTPicture* s : CargaPontual) s->raise();

    connect(TextoNome, &QLineEdit::textEdited, this, [this](const QString& t) { doc_.DefinirNome(t); });
    connect(TextoQde, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (auto n = LerNumero(t)) doc_.DefinirQuantidade(static_cast<std::int16_t>(std::clamp(*n, 0.0, 32767.0)));
    });
    connect(TextoCompr, &QLineEdit::textEdited, this, [this] { ComprimentoEditado(); });
    TextoCompr->installEventFilter(this);  // left: CaixaDoVaoDeixada
    for (int l = 0; l < 2; ++l)
        connect(EngasteTexto[l], &QLineEdit::textEdited, this, [this, l] { EngasteEditado(l); });

    // The wheel: the pointer over a support or its step button arms that end, over the
    // span, the labels, the mirrored corbels or a bare frame disarms.
    for (QWidget* w : {static_cast<QWidget*>(PilarE), static_cast<QWidget*>(PilarD), static_cast<QWidget*>(Comando[6]),
                       static_cast<QWidget*>(Comando[7]), static_cast<QWidget*>(VaoViga),
                       static_cast<QWidget*>(AconsoleE), static_cast<QWidget*>(AconsoleD),
                       static_cast<QWidget*>(ConSimEsq), static_cast<QWidget*>(ConSimDir)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    connect(PilarE, &FTPicture::DblClick, this, [this] { PassoArranjo(Lado::Esq); });
    connect(PilarD, &FTPicture::DblClick, this, [this] { PassoArranjo(Lado::Dir); });
    connect(CheckEsq, &QCheckBox::clicked, this, [this] { ConsoleSimetrico(Lado::Esq); });
    connect(CheckDir, &QCheckBox::clicked, this, [this] { ConsoleSimetrico(Lado::Dir); });
    CheckEsq->setChecked(true);
    CheckDir->setChecked(true);
}

// --- buttons --------------------------------------------------------------------------

void Tramo::ComandoClick(int indice) {
    switch (indice) {
    case 0: case 1: case 2:
        InserirElemento(static_cast<std::int16_t>(indice));
        MudarElementos();
        break;
    case 3: case 4: case 5:
        cargaSelecionada_ = -1;
        if (servicos_.SelecionarCarga) servicos_.SelecionarCarga(-1);
        ExcluirElemento(static_cast<std::int16_t>(indice));
        break;
    case 6: PassoArranjo(Lado::Esq); break;
    case 7: PassoArranjo(Lado::Dir); break;
    default: break;
    }
}

void Tramo::InserirElemento(std::int16_t Index) {
    // The kind the group would take decides which boxes give the value and distance; a
    // refused addition changes nothing and says nothing.
    int tipo = -1;
    switch (Index) {
    case carga::GrupoLaje:
        tipo = !doc_.CargaAtiva(carga::Laje0) ? carga::Laje0 : !doc_.CargaAtiva(carga::Laje1) ? carga::Laje1 : -1;
        break;
    case carga::GrupoParede: tipo = doc_.CargaAtiva(carga::Parede) ? -1 : carga::Parede; break;
    case carga::GrupoPontual:
        tipo = !doc_.CargaAtiva(carga::PontualEsq) ? carga::PontualEsq
             : !doc_.CargaAtiva(carga::PontualDir) ? carga::PontualDir : -1;
        break;
    default: break;
    }
    if (tipo >= 0) {
        const double valor = LerNumero(TextoC[tipo]->text()).value_or(0.0);
        double distancia = 0.0;
        if (carga::EhPontual(tipo)) {
            // An empty distance box puts the first point load at midspan and the second a
            // quarter span from the right end.
            if (auto d = LerNumero(TextoCd[tipo]->text())) distancia = *d;
            else distancia = cena_.DistanciaDaSeta(tipo, cena_.XSetaNova(tipo), doc_.viga().Comprimento);
        }
        doc_.InserirCarga(Index, valor, distancia);
        if (carga::EhPontual(tipo)) MostrarDistancia(tipo, doc_.Distancia(tipo));
    }
    ArranjoCargas();
}

void Tramo::ArranjoCargas() {
    cena_.ArranjoCargas(doc_);
    MostrarCargas();
}

void Tramo::MostrarCargas() {
    for (int i = 0; i < 2; ++i) {
        if (cena_.LajeVisivel[i]) Laje[i]->move(Pixels(lugar::LajeX), Pixels(cena_.TopoLaje[i]));
        Laje[i]->setVisible(cena_.LajeVisivel[i]);
    }
    if (cena_.ParedeVisivel) Parede->move(Pixels(lugar::LajeX), Pixels(cena_.TopoParede));
    Parede->setVisible(cena_.ParedeVisivel);
    for (int i = 0; i < 2; ++i) {
        if (cena_.SetaVisivel[i]) {
            const int tipo = carga::PontualEsq + i;
            cena_.XSeta[i] = cena_.XSetaPara(tipo, doc_.Distancia(tipo));
            cena_.YSeta[i] = lugar::BaseCargas - lugar::SetaA;
            CargaPontual[i]->move(Pixels(cena_.XSeta[i]), Pixels(cena_.YSeta[i]));
        }
        CargaPontual[i]->setVisible(cena_.SetaVisivel[i]);
    }
    for (int k = 0; k < 5; ++k) {
        RotuloCarga[k]->hide();
        TextoC[k]->hide();
        UnidadeX[k]->hide();
        if (TextoCd[k]) {
            TextoCd[k]->hide();
            DistanteA[k]->hide();
        }
    }
    for (const CenaViga::Linha& l : cena_.Linhas) {
        const int k = l.Tipo;
        const int y = Pixels(l.Topo);
        RotuloCarga[k]->move(RotuloCarga[k]->x(), y + 3);
        TextoC[k]->move(TextoC[k]->x(), y);
        UnidadeX[k]->move(UnidadeX[k]->x(), y + 3);
        RotuloCarga[k]->show();
        TextoC[k]->show();
        UnidadeX[k]->show();
        if (TextoCd[k]) {
            TextoCd[k]->move(TextoCd[k]->x(), y);
            DistanteA[k]->move(DistanteA[k]->x(), y + 3);
            TextoCd[k]->show();
            DistanteA[k]->show();
            if (TextoCd[k]->text().trimmed().isEmpty()) MostrarDistancia(k, doc_.Distancia(k));
        }
    }
    AplicarTabulacao();
}

void Tramo::AplicarTabulacao() {
    // Name, quantity and span, then the load rows top to bottom (value, then distance),
    // then the two fixities.
    std::vector<QWidget*> ordem = {TextoNome, TextoQde, TextoCompr};
    for (const CenaViga::Linha& l : cena_.Linhas) {
        ordem.push_back(TextoC[l.Tipo]);
        if (l.TabDistancia >= 0) ordem.push_back(TextoCd[l.Tipo]);
    }
    ordem.push_back(EngasteTexto[0]);
    ordem.push_back(EngasteTexto[1]);
    for (std::size_t i = 1; i < ordem.size(); ++i) QWidget::setTabOrder(ordem[i - 1], ordem[i]);
}

void Tramo::MostrarDistancia(int tipo, double cm) {
    if (TextoCd[tipo]) TextoCd[tipo]->setText(TextoDistancia(cm));
}

// --- value and distance boxes -------------------------------------------------------------

void Tramo::ValorEditado(int tipo) {
    if (lendoDados_) return;
    if (auto n = LerNumero(TextoC[tipo]->text())) doc_.DefinirValorCarga(tipo, *n);
}

void Tramo::DistanciaEditada(int tipo) {
    if (lendoDados_) return;
    conferirVao_ = true;
    auto n = LerNumero(TextoCd[tipo]->text());
    if (!n) return;
    // The distance is kept as typed; one beyond the span is refused when the box is left.
    const double d = doc_.DefinirDistancia(tipo, *n);
    const int i = tipo - carga::PontualEsq;
    if (!CargaPontual[i]->isHidden() && cena_.EscalaVao > 0) {
        cena_.XSeta[i] = cena_.XSetaPara(tipo, d);
        CargaPontual[i]->move(Pixels(cena_.XSeta[i]), CargaPontual[i]->y());
    }
}

namespace {
// A box that loses the focus to a message on show (its own refusal of a key, a check at
// "Gravar") is not left by the user: its check waits until the user leaves it, so that a second
// message never stacks on the first.
bool FocoFoiParaMensagem() { return QApplication::activeModalWidget() != nullptr; }
}  // namespace

void Tramo::CaixaDoVaoDeixada(const QObject* caixa) {
    if (lendoDados_ || FocoFoiParaMensagem()) return;
    if (caixa == TextoCompr) MudarElementos();
    // Once the span or a distance is entered (not while typing: on the way to 450 the span is 4
    // and 45 for a moment), a point load the span does not reach is named, and stays put. Only
    // what the user typed since the loads were last checked is checked again.
    if (!conferirVao_) return;
    conferirVao_ = false;
    AvisarCargaForaDoVao();
}

// A point load the span does not reach is refused in the list's words (the load and the span
// named), its distance left as typed for the user to correct; never moved onto the support.
void Tramo::AvisarCargaForaDoVao() {
    // A span the list cannot store is refused by its own box at the save; no load is held
    // against it (nor is such a span named in a message of its own).
    const double vao = doc_.viga().Comprimento;
    if (avisandoVao_ || !(vao > 0) || CentesimosCm(vao) > CentesimosCm(ComprimentoMaximoViga)) return;
    const auto f = CargaForaDoVao(doc_.viga().Cargas, doc_.viga().Comprimento);
    if (!f) return;
    avisandoVao_ = true;
    Relatar(*f);
    avisandoVao_ = false;
}

void Tramo::ComprimentoEditado() {
    if (lendoDados_) return;
    conferirVao_ = true;
    if (auto n = LerNumero(TextoCompr->text())) doc_.DefinirComprimento(*n);
    MudarElementos();
}

void Tramo::EngasteEditado(int lado) {
    if (lendoDados_) return;
    auto n = LerNumero(EngasteTexto[lado]->text());
    if (!n) return;
    // Kept as typed; a value outside 0..100 % is refused, by its box, before the beam is saved.
    doc_.DefinirEngaste(static_cast<Lado>(lado), *n);
}

// --- the point-load arrows -----------------------------------------------------------------

void Tramo::SetaPressionada(int i, std::int16_t botao, float x) {
    if (botao == 1) xArrasto_[i] = x;
}

void Tramo::SetaMovida(int i, std::int16_t botao, float x) {
    if (!(botao & 1) || xArrasto_[i] < 0 || !(cena_.EscalaVao > 0)) return;
    const int tipo = carga::PontualEsq + i;
    // The arrow follows the pointer but never leaves the beam, and stands at the distance
    // the box shows (one decimal).
    double esquerda = cena_.XSeta[i] + (x - xArrasto_[i]) * cena_.TwipsPorPixel() / escala_;
    esquerda = std::clamp(esquerda, cena_.XVigaEsq, cena_.XVigaDir);
    const double d = doc_.DefinirDistancia(tipo, cena_.DistanciaDaSeta(tipo, esquerda, doc_.viga().Comprimento));
    MostrarDistancia(tipo, d);
    cena_.XSeta[i] = cena_.XSetaPara(tipo, d);
    CargaPontual[i]->move(Pixels(cena_.XSeta[i]), CargaPontual[i]->y());
}

void Tramo::SetaSolta(int i, std::int16_t botao) {
    if (botao == 1) xArrasto_[i] = -1;
    if (botao == 2) MenuDaCarga(380, static_cast<std::int16_t>(carga::PontualEsq + i));
}

void Tramo::SetaDuploClique(int i) {
    const int tipo = carga::PontualEsq + i;
    const double x = cena_.PassoDuploClique(i);
    const double d = doc_.DefinirDistancia(tipo, cena_.DistanciaDaSeta(tipo, x, doc_.viga().Comprimento));
    MostrarDistancia(tipo, d);
    cena_.XSeta[i] = cena_.XSetaPara(tipo, d);
    CargaPontual[i]->move(Pixels(cena_.XSeta[i]), CargaPontual[i]->y());
}

void Tramo::MenuDaCarga(int id, std::int16_t tipo) {
    cargaSelecionada_ = tipo;
    if (servicos_.SelecionarCarga) servicos_.SelecionarCarga(tipo);
    if (servicos_.MenuCarga) {
        servicos_.MenuCarga(id, QCursor::pos());
        return;
    }
    // On its own (no main window) the window offers the one delete item itself. The menu
    // pops up without a loop of its own; its item acts when chosen.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu->addAction(QStringLiteral("Excluir")), &QAction::triggered, this, [this, tipo] {
        cargaSelecionada_ = tipo;
        ExcluirElemento(tipo);
    });
    menu->popup(QCursor::pos());
}

// --- layout of the whole beam picture -------------------------------------------------------

void Tramo::MudarElementos() {
    cena_.MudarElementos(doc_);
    AconsoleE->setText(QString::number(doc_.Arranjo(Lado::Esq)));
    AconsoleD->setText(QString::number(doc_.Arranjo(Lado::Dir)));
    const QImage laje = imagens_.Celula(ImagensTramo::Piso, cena_.CelulaLaje);
    Laje[0]->setPicture(laje);
    Laje[1]->setPicture(laje);
    Parede->setPicture(imagens_.Celula(ImagensTramo::Fechamento, cena_.CelulaLaje));
    for (int i = 0; i < 2; ++i)
        if (cena_.SetaVisivel[i]) CargaPontual[i]->move(Pixels(cena_.XSeta[i]), CargaPontual[i]->y());
}

}  // namespace trelvanto
