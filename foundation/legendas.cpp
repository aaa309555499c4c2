#include "foundation/legendas.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRectF>
#include <QVariant>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>

#include <algorithm>
#include <cmath>
#include <optional>

namespace trelvanto {

namespace {

// The widget-level sheet a fitted caption had before, and the mark of the fitting.
constexpr const char* kAjustada = "legendaAjustada";
constexpr const char* kFolhaOriginal = "legendaFolhaOriginal";
// Below this a caption would no longer be read; a box that small keeps what fits of it.
constexpr int kMenorFontePx = 6;

QStringList Linhas(QString texto, bool mnemonico) {
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (mnemonico) texto.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
    return texto.split(u'\n');
}

QSize Bloco(const QFontMetrics& fm, const QStringList& linhas) {
    int l = 0;
    for (const QString& s : linhas) l = std::max(l, fm.horizontalAdvance(s));
    return {l, fm.height() + fm.lineSpacing() * (static_cast<int>(linhas.size()) - 1)};
}

struct Medida {
    QSize precisa, tem;
    bool cabe() const { return precisa.width() <= tem.width() && precisa.height() <= tem.height(); }
};


std::optional<Medida> MedirRotulo(const QLabel* r) {
    if (r->text().isEmpty() || r->textFormat() == Qt::RichText || !r->pixmap().isNull()) return {};
    const int m = r->margin();
    const QRect cr = r->contentsRect().adjusted(m + std::max(0, r->indent()), m, -m - std::max(0, r->indent()), -m);
    const QFontMetrics fm = r->fontMetrics();
    if (!r->wordWrap()) return Medida{Bloco(fm, Linhas(r->text(), r->buddy() != nullptr)), cr.size()};
    // Wrapped: no word wider than the box, and all the lines as tall as it.
    QSize precisa(0, fm.boundingRect(cr, Qt::TextWordWrap | int(r->alignment()), r->text()).height());
    for (const QString& linha : Linhas(r->text(), false))
        for (const QString& palavra : linha.split(u' ', Qt::SkipEmptyParts))
            precisa.setWidth(std::max(precisa.width(), fm.horizontalAdvance(palavra)));
    return Medida{precisa, cr.size()};
}

std::optional<Medida> MedirBotao(const QAbstractButton* b) {
    if (b->text().isEmpty()) return {};
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    o.icon = b->icon();
    o.iconSize = b->iconSize();
    QStyle::SubElement parte = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(b)) parte = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(b)) parte = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<const QPushButton*>(b)) return {};  // tool buttons carry icons or a sign
    QSize precisa = Bloco(b->fontMetrics(), Linhas(b->text(), true));
    if (parte == QStyle::SE_PushButtonContents && !b->icon().isNull()) precisa.rwidth() += b->iconSize().width() + 4;
    return Medida{precisa, b->style()->subElementRect(parte, &o, b).intersected(b->rect()).size()};
}

bool NumLayout(const QWidget* w);

std::optional<Medida> MedirGrupo(const QGroupBox* g) {
    if (g->title().isEmpty()) return {};
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.lineWidth = 1;
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    o.textAlignment = g->alignment();
    const QRect titulo = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
    QSize tem = titulo.intersected(g->rect()).size();
    // The title stands above the controls placed inside the group, never over them.
    for (const QObject* o2 : g->children())
        if (auto* f = qobject_cast<const QWidget*>(o2); f && !f->isWindow() && !f->isHidden() && !NumLayout(f))
            tem.setHeight(std::min(tem.height(), f->geometry().top() - titulo.top()));
    return Medida{Bloco(g->fontMetrics(), Linhas(g->title(), true)), tem};
}

// A value box shows its text whole: as tall as the font in any box, and as wide as the value
// in a box of numbers or one that is only read (a box of free text scrolls as it is typed,
// which is how such a box is read).
std::optional<Medida> MedirCaixa(const QLineEdit* e) {
    if (e->echoMode() != QLineEdit::Normal) return {};
    QStyleOptionFrame o;
    o.initFrom(e);
    o.rect = e->rect();
    o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
    o.midLineWidth = 0;
    o.state |= QStyle::State_Sunken;
    // QLineEdit keeps 2 pixels each side and 1 above and below the text inside its contents.
    const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e).marginsRemoved(e->textMargins()).adjusted(2, 1, -2, -1);
    const QFontMetrics fm = e->fontMetrics();
    const bool largura = e->validator() || e->isReadOnly();
    const QString t = e->text().isEmpty() ? e->placeholderText() : e->text();
    return Medida{QSize(largura ? fm.horizontalAdvance(t) + 1 : 0, fm.height()), r.size()};
}

std::optional<Medida> MedirCombo(const QComboBox* c) {
    if (c->isEditable()) return {};  // its own edit box is measured
    QStyleOptionComboBox o;
    o.initFrom(c);
    o.editable = false;
    o.frame = c->hasFrame();
    o.currentText = c->currentText();
    o.subControls = QStyle::SC_All;
    const QRect r = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
    const QFontMetrics fm = c->fontMetrics();
    return Medida{QSize(fm.horizontalAdvance(c->currentText()), fm.height()), r.size()};
}

// A tab bar shows every tab whole when their texts fit side by side in the width it is given;
// otherwise it scrolls, and the tabs at its ends are cut.
std::optional<Medida> MedirAbas(const QTabBar* t) {
    if (t->count() == 0) return {};
    const QWidget* dono = t->parentWidget();
    const int largura = dono && dono->inherits("QTabWidget") ? dono->width() : t->width();
    return Medida{QSize(t->sizeHint().width(), 0), QSize(largura, t->height())};
}

std::optional<Medida> Medir(const QWidget* w) {
    if (auto* t = qobject_cast<const QTabBar*>(w)) return MedirAbas(t);
    if (auto* r = qobject_cast<const QLabel*>(w)) return MedirRotulo(r);
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return MedirBotao(b);
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return MedirGrupo(g);
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return MedirCaixa(e);
    if (auto* c = qobject_cast<const QComboBox*>(w)) return MedirCombo(c);
    return {};
}

bool Contem(const QLayout* l, const QWidget* w) {
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* item = l->itemAt(i);
        if (item->widget() == w) return true;
        if (item->layout() && Contem(item->layout(), w)) return true;
    }
    return false;
}

bool NumLayout(const QWidget* w) {
    const QWidget* p = w->parentWidget();
    return p && p->layout() && Contem(p->layout(), w);
}

bool Ignorado(const QWidget* w) {
    const Qt::WindowType tipo = w->window()->windowType();
    if (tipo == Qt::ToolTip || tipo == Qt::Popup) return true;
    // A message box sizes itself to its text and buttons, and does so only after its captions
    // are shown: a font fitted at the show would be fitted to the box it had before it measured
    // its text (a long refusal came out in 6 px).
    if (qobject_cast<const QMessageBox*>(w->window())) return true;
    // The tab bar's own scroll buttons and the like are the style's.
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QTabBar*>(p)) return true;
    return false;
}

// The widget whose sheet carries the fitting: the control itself, or for the edit box of a
// spin box (a date box) the spin box, which hands its font and padding down to its edit box.
QWidget* Alvo(QWidget* w) {
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w->parentWidget()); s && qobject_cast<QLineEdit*>(w)) return s;
    return w;
}

void Desfazer(QWidget* w) {
    if (!w->property(kAjustada).toBool()) return;
    w->setProperty(kAjustada, false);
    Alvo(w)->setStyleSheet(w->property(kFolhaOriginal).toString());
}

void Aplicar(QWidget* w, const QString& regras, const QString& regrasAba = {}) {
    QWidget* alvo = Alvo(w);
    const QString seletor = alvo == w ? QStringLiteral("*[legendaAjustada=\"true\"]") : QStringLiteral("*");
    QString folha = w->property(kFolhaOriginal).toString() + u'\n' + seletor + QStringLiteral(" { ") + regras + QStringLiteral(" }");
    if (!regrasAba.isEmpty()) folha += QStringLiteral("\nQTabBar[legendaAjustada=\"true\"]::tab { ") + regrasAba + QStringLiteral(" }");
    alvo->setStyleSheet(folha);
    alvo->ensurePolished();
    w->ensurePolished();
    // A tab bar lays its tabs out again for the new font.
    if (auto* t = qobject_cast<QTabBar*>(w)) t->adjustSize();
}

bool Legenda(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QGroupBox*>(w) ||
           qobject_cast<const QTabBar*>(w) || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w);
}

// A box's value changes after it is shown (a record read, a number typed): it is fitted again.
void AjustarAoMudar(QWidget* w);

void Ajustar(QWidget* w) {
    if (!Legenda(w) || Ignorado(w)) return;
    // A hidden control of a layout has no size of its own yet: it is fitted when shown.
    if (!w->isVisible() && NumLayout(w)) return;
    // Nor has a spin box (a date box) that its layout has not placed yet, shown shorter than it
    // asks for: a font shrunk for that passing size would stay once the box is placed (the edit
    // box keeps it, and the box then asks for no more), so the box is fitted when its layout
    // gives it the height it asks for.
    // A font shrunk before is undone first, so that the box asks for its own font's height.
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w->parentWidget()); s && qobject_cast<QLineEdit*>(w) && NumLayout(s)) {
        Desfazer(w);
        if (s->height() < s->sizeHint().height()) return;
    }
    AjustarAoMudar(w);
    Desfazer(w);
    w->ensurePolished();
    std::optional<Medida> m = Medir(w);
    if (!m || m->cabe() || w->width() <= 0 || w->height() <= 0) return;

    w->setProperty(kFolhaOriginal, Alvo(w)->styleSheet());
    w->setProperty(kAjustada, true);
    QString regras, regrasAba;
    // The skin's padding goes first: it is what eats a small button's text, and what spreads
    // the tabs beyond their bar.
    const bool folha = w->style()->inherits("QStyleSheetStyle");
    if (folha && qobject_cast<QPushButton*>(w)) regras = QStringLiteral("padding: 1px;");
    if (folha && qobject_cast<QTabBar*>(w)) regrasAba = QStringLiteral("padding-left: 6px; padding-right: 6px;");
    if (folha && (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))) regras = QStringLiteral("padding: 0px 1px;");
    if (!regras.isEmpty() || !regrasAba.isEmpty()) {
        Aplicar(w, regras, regrasAba);
        m = Medir(w);
        if (m && m->cabe()) return;
    }
    // A box the padding alone left no room in (a small button under a wide padding) is measured
    // again above; one with no room at all keeps its font.
    if (!m || m->tem.width() <= 0 || m->tem.height() <= 0) return;
    // A group's children keep the size they have: only the title gets smaller.
    if (auto* g = qobject_cast<QGroupBox*>(w))
        for (QWidget* filho : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!filho->testAttribute(Qt::WA_SetFont)) filho->setFont(filho->font());
    // The largest font that fits: a wrapped caption takes fewer lines as its font shrinks, so
    // the size is searched for rather than scaled.
    const auto tenta = [&](int px) {
        Aplicar(w, regras + QStringLiteral(" font-size: %1px;").arg(px), regrasAba);
        m = Medir(w);
        return !m || m->cabe();
    };
    int cabe = kMenorFontePx, naoCabe = QFontInfo(w->font()).pixelSize();
    while (naoCabe - cabe > 1) {
        const int meio = (cabe + naoCabe) / 2;
        (tenta(meio) ? cabe : naoCabe) = meio;
    }
    tenta(cabe);
}

void AjustarAoMudar(QWidget* w) {
    constexpr const char* kLigada = "legendaLigada";
    if (w->property(kLigada).toBool()) return;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        w->setProperty(kLigada, true);
        QObject::connect(e, &QLineEdit::textChanged, e, [e] {
            if (e->isVisible()) Ajustar(e);
        });
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        w->setProperty(kLigada, true);
        QObject::connect(c, &QComboBox::currentTextChanged, c, [c] {
            if (c->isVisible()) Ajustar(c);
        });
    }
}

class AoMostrar : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType()) Ajustar(static_cast<QWidget*>(o));
        // A spin box (a date box) places its edit box itself, after the box is shown; the
        // fitting itself resizes that edit box again, which is not a new size to fit.
        // A caption fitted down before its layout gave it its room (a status bar's pane shown
        // before the bar took the skin's height) is fitted again once its box changes size.
        static bool ajustando = false;
        if (!ajustando && e->type() == QEvent::Resize && o->isWidgetType() &&
            (qobject_cast<QAbstractSpinBox*>(o->parent()) || o->property(kAjustada).toBool()) &&
            static_cast<QWidget*>(o)->isVisible()) {
            ajustando = true;
            Ajustar(static_cast<QWidget*>(o));
            ajustando = false;
        }
        return false;
    }
};

}  // namespace

void AjustarLegendas(QWidget* janela) {
    if (!janela) return;
    janela->ensurePolished();
    Ajustar(janela);
    for (QWidget* w : janela->findChildren<QWidget*>()) Ajustar(w);
}

double EscalaDaFonte(const QWidget* w) {
    if (!w) return 1.0;
    constexpr double kFonteProjetoPt = 9.0;
    const double pt = QFontInfo(w->font()).pointSizeF();
    return pt > 0 ? std::max(1.0, pt / kFonteProjetoPt) : 1.0;
}

namespace {
constexpr const char* kTwips = "lugarTwips";
int EmPixels(double twips, double twipsPorPixel, double escala) {
    return static_cast<int>(std::lround(twips * escala / twipsPorPixel));
}
void PorNoLugar(QWidget* w, const QRectF& t, double tpp, double escala) {
    w->setGeometry(EmPixels(t.x(), tpp, escala), EmPixels(t.y(), tpp, escala), std::max(1, EmPixels(t.width(), tpp, escala)),
                   std::max(1, EmPixels(t.height(), tpp, escala)));
}
}  // namespace

void ColocarTwips(QWidget* w, const QRectF& twips, double twipsPorPixel, double escala) {
    w->setProperty(kTwips, twips);
    PorNoLugar(w, twips, twipsPorPixel, escala);
}

QRectF LugarTwips(const QWidget* w) { return w->property(kTwips).toRectF(); }

void ReposicionarTwips(QWidget* janela, double twipsPorPixel, double escala) {
    QList<QWidget*> todos = janela->findChildren<QWidget*>();
    todos.prepend(janela);
    for (QWidget* w : todos) {
        const QVariant t = w->property(kTwips);
        if (t.isValid()) PorNoLugar(w, t.toRectF(), twipsPorPixel, escala);
    }
}

void AjustarLegendasAoMostrar() {
    static bool instalado = false;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (instalado || !app) return;
    instalado = true;
    app->installEventFilter(new AoMostrar(app));
}

}  // namespace trelvanto
