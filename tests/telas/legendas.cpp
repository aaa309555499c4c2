#include "legendas.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QBrush>
#include <QImage>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontInfo>
#include <QListWidget>
#include <QPalette>

#include <cmath>
#include <map>
#include <QLineEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyleOptionTab>
#include <QStyleOptionToolButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

namespace teste {

void CopiarArvore(const QString& de, const QString& para) {
    QDir().mkpath(para);
    const QDir d(de);
    for (const QString& nome : d.entryList(QDir::Files)) QFile::copy(d.filePath(nome), para + u'/' + nome);
    for (const QString& nome : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) CopiarArvore(d.filePath(nome), para + u'/' + nome);
}

QString Arquivo(QString s) {
    for (QChar& c : s)
        if (!c.isLetterOrNumber()) c = u'_';
    return s;
}

namespace {

QString Nome(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The text as it is drawn: CR LF and CR break lines, a single '&' marks a mnemonic.
QStringList Linhas(QString texto, bool mnemonico) {
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    if (mnemonico) texto.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
    return texto.split(u'\n');
}

// The width and height the lines need in `fm`.
QSize Necessario(const QFontMetrics& fm, const QStringList& linhas) {
    int l = 0;
    for (const QString& s : linhas) l = std::max(l, fm.horizontalAdvance(s));
    return {l, fm.height() + fm.lineSpacing() * (static_cast<int>(linhas.size()) - 1)};
}

QString Falta(const QWidget* w, const QString& texto, QSize precisa, QSize tem) {
    QString t = texto;
    t.replace(u'\r', QString()).replace(u'\n', u'|');
    return QStringLiteral("%1: \"%2\" (needs %3x%4 in %5x%6)")
        .arg(Nome(w), t)
        .arg(precisa.width())
        .arg(precisa.height())
        .arg(tem.width())
        .arg(tem.height());
}

bool Cabe(QSize precisa, QSize tem) { return precisa.width() <= tem.width() && precisa.height() <= tem.height(); }

void Rotulo(const QLabel* r, QStringList& erros) {
    if (r->text().isEmpty() || r->textFormat() == Qt::RichText || !r->pixmap().isNull()) return;
    const int m = r->margin() + std::max(0, r->indent() < 0 ? 0 : r->indent());
    const QRect cr = r->contentsRect().adjusted(m, r->margin(), -m, -r->margin());
    const QFontMetrics fm = r->fontMetrics();
    if (r->wordWrap()) {
        // Each word on a line of its own at worst, and the wrapped text as tall as the box.
        QSize precisa(0, fm.boundingRect(cr, Qt::TextWordWrap | int(r->alignment()), r->text()).height());
        for (const QString& linha : Linhas(r->text(), false))
            for (const QString& palavra : linha.split(u' ', Qt::SkipEmptyParts))
                precisa.setWidth(std::max(precisa.width(), fm.horizontalAdvance(palavra)));
        if (!Cabe(precisa, cr.size())) erros << Falta(r, r->text(), precisa, cr.size());
        return;
    }
    const QSize precisa = Necessario(fm, Linhas(r->text(), r->buddy() != nullptr));
    if (!Cabe(precisa, cr.size())) erros << Falta(r, r->text(), precisa, cr.size());
}

void Botao(const QAbstractButton* b, QStringList& erros) {
    if (b->text().isEmpty()) return;
    const QFontMetrics fm = b->fontMetrics();
    QSize precisa = Necessario(fm, Linhas(b->text(), true));
    QRect area;
    if (auto* t = qobject_cast<const QToolButton*>(b)) {
        QStyleOptionToolButton o;
        o.initFrom(t);
        o.text = t->text();
        o.toolButtonStyle = t->toolButtonStyle();
        area = t->style()->subControlRect(QStyle::CC_ToolButton, &o, QStyle::SC_ToolButton, t);
        if (t->toolButtonStyle() == Qt::ToolButtonIconOnly && !t->icon().isNull()) return;
    } else {
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        o.icon = b->icon();
        o.iconSize = b->iconSize();
        QStyle::SubElement parte = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox*>(b)) parte = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton*>(b)) parte = QStyle::SE_RadioButtonContents;
        area = b->style()->subElementRect(parte, &o, b);
        if (parte == QStyle::SE_PushButtonContents && !b->icon().isNull())
            precisa.rwidth() += b->iconSize().width() + 4;
    }
    area = area.intersected(b->rect());
    if (!Cabe(precisa, area.size())) erros << Falta(b, b->text(), precisa, area.size());
}

// The box the style gives a group's title.
QRect TituloDoGrupo(const QGroupBox* g) {
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.lineWidth = 1;
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    o.textAlignment = g->alignment();
    return g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
}

void Grupo(const QGroupBox* g, QStringList& erros) {
    if (g->title().isEmpty()) return;
    const QRect titulo = TituloDoGrupo(g);
    const QSize precisa = Necessario(g->fontMetrics(), Linhas(g->title(), true));
    // The title is drawn from its own rectangle, clipped by the box, and stands above the
    // controls placed inside the group.
    QSize visivel = titulo.intersected(g->rect()).size();
    if (!g->layout())
        for (const QObject* c : g->children())
            if (auto* f = qobject_cast<const QWidget*>(c); f && f->isVisible() && !f->isWindow())
                visivel.setHeight(std::min(visivel.height(), f->geometry().top() - titulo.top()));
    if (!Cabe(precisa, visivel)) erros << Falta(g, g->title(), precisa, visivel);
}

// The frame's top line of a group runs below its title: every control placed inside the group
// stands below that line, or the line crosses it.
void Moldura(const QGroupBox* g, QStringList& erros) {
    QStyleOptionGroupBox o;
    o.initFrom(g);
    o.text = g->title();
    o.lineWidth = 1;
    o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const int linha = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxFrame, g).top();
    if (g->layout()) return;  // a layout places its controls inside the frame
    for (const QObject* c : g->children()) {
        const auto* f = qobject_cast<const QWidget*>(c);
        // An empty caption (a counter before its first count) shows nothing to cross.
        if (auto* r = qobject_cast<const QLabel*>(f); r && r->text().isEmpty() && r->pixmap().isNull()) continue;
        if (f && f->isVisible() && !f->isWindow() && f->geometry().top() < linha)
            erros << QStringLiteral("%1: its frame line crosses %2").arg(Nome(g), Nome(f));
    }
}

// A value shows whole in its box: as tall as its font, and, for numbers and values only read,
// as wide as the value (a free text scrolls as it is typed).
void Caixa(const QLineEdit* e, QStringList& erros) {
    if (e->echoMode() != QLineEdit::Normal) return;
    const QString t = e->text().isEmpty() ? e->placeholderText() : e->text();
    if (t.isEmpty() && !e->validator()) return;
    QStyleOptionFrame o;
    o.initFrom(e);
    o.rect = e->rect();
    o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
    o.state |= QStyle::State_Sunken;
    const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e).marginsRemoved(e->textMargins()).adjusted(2, 1, -2, -1);
    const QFontMetrics fm = e->fontMetrics();
    const QSize precisa((e->validator() || e->isReadOnly()) ? fm.horizontalAdvance(t) + 1 : 0, fm.height());
    if (!Cabe(precisa, r.size())) erros << Falta(e, t, precisa, r.size());
}

void Combo(const QComboBox* c, QStringList& erros) {
    if (c->isEditable()) return;  // its edit box is a QLineEdit of its own
    QStyleOptionComboBox o;
    o.initFrom(c);
    o.frame = c->hasFrame();
    o.currentText = c->currentText();
    o.subControls = QStyle::SC_All;
    const QRect r = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
    const QFontMetrics fm = c->fontMetrics();
    const QSize precisa(fm.horizontalAdvance(c->currentText()), fm.height());
    if (!Cabe(precisa, r.size())) erros << Falta(c, c->currentText(), precisa, r.size());
}

// Each cell of a table shows its whole text: no word wider than the cell and every wrapped line
// inside its height (a heading cut short ends in "…").
void Tabela(const QTableWidget* t, QStringList& erros) {
    constexpr int folga = 8;  // the cell's margins and grid line
    for (int r = 0; r < t->rowCount(); ++r)
        for (int k = 0; k < t->columnCount(); ++k) {
            const QTableWidgetItem* i = t->item(r, k);
            if (!i || i->text().isEmpty()) continue;
            int largura = 0;
            for (int c = k; c < k + t->columnSpan(r, k); ++c) largura += t->columnWidth(c);
            const QFontMetrics fm(i->font());
            QString texto = i->text();
            texto.remove(u'\r');
            int palavra = 0;
            for (const QString& l : texto.split(u'\n'))
                for (const QString& p : l.split(u' ', Qt::SkipEmptyParts)) palavra = std::max(palavra, fm.horizontalAdvance(p));
            const int altura = fm.boundingRect(QRect(0, 0, std::max(1, largura - folga), 100000), Qt::AlignCenter | Qt::TextWordWrap, texto).height();
            const QSize precisa(palavra + folga, altura + folga), tem(largura, t->rowHeight(r));
            if (!Cabe(precisa, tem)) erros << Falta(t, texto, precisa, tem);
        }
}

void Abas(const QTabBar* t, QStringList& erros) {
    // A tab as wide as its text and the style's margins around it shows the text whole; a
    // narrower one elides it.
    for (int i = 0; i < t->count(); ++i) {
        if (!t->isTabVisible(i) || t->tabText(i).isEmpty()) continue;
        QStyleOptionTab o;
        o.initFrom(t);
        o.shape = t->shape();
        o.text = t->tabText(i);
        const QSize texto = Necessario(t->fontMetrics(), Linhas(t->tabText(i), true));
        const QSize precisa = t->style()->sizeFromContents(
            QStyle::CT_TabBarTab, &o,
            texto + QSize(t->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &o, t), 0), t);
        const QSize tem = t->tabRect(i).size();
        if (tem.width() < precisa.width()) erros << Falta(t, t->tabText(i), precisa, tem);
        // A bar too narrow for its tabs scrolls them: the tabs at its ends are cut.
        if (!t->rect().contains(t->tabRect(i)))
            erros << QStringLiteral("%1: tab \"%2\" outside the bar").arg(Nome(t), t->tabText(i));
    }
    for (const QToolButton* seta : t->findChildren<QToolButton*>())
        if (seta->isVisible()) {
            erros << QStringLiteral("%1: the tabs scroll").arg(Nome(t));
            break;
        }
}

bool Legenda(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QGroupBox*>(w);
}

// A caption that reaches into a control beside it (same parent) is not whole either.
void Sobreposicoes(const QWidget* w, QStringList& erros) {
    if (!Legenda(w) || !w->parentWidget()) return;
    for (const QObject* o : w->parentWidget()->children()) {
        const auto* v = qobject_cast<const QWidget*>(o);
        if (!v || v == w || !v->isVisible() || v->isWindow() || !Legenda(v)) continue;
        // Each pair once.
        if (v < w) continue;
        if (w->geometry().intersects(v->geometry())) erros << QStringLiteral("%1 overlaps %2").arg(Nome(w), Nome(v));
    }
}

// A caption lies wholly inside every control around it, up to the window: one that reaches out
// of a group, a page or the window is cut where the parent ends.
void DentroDosPais(const QWidget* w, const QWidget* janela, QStringList& erros) {
    if (!Legenda(w)) return;
    QRect r = w->rect();
    const QWidget* filho = w;
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        // What a scroll area holds is reached by scrolling.
        if (qobject_cast<const QAbstractScrollArea*>(p->parentWidget()) && p->objectName() == QLatin1String("qt_scrollarea_viewport"))
            return;
        r.translate(filho->pos());
        if (!p->rect().contains(r)) {
            erros << QStringLiteral("%1 is cut by %2").arg(Nome(w), Nome(p));
            return;
        }
        if (p == janela) return;
        filho = p;
    }
}

}  // namespace

QStringList LegendasEncolhidas(QWidget* janela) {
    QStringList erros;
    const int px = QFontInfo(janela->font()).pixelSize();
    QList<QWidget*> todos = janela->findChildren<QWidget*>();
    for (QWidget* w : todos) {
        if (!w->isVisible() || qobject_cast<QTabBar*>(w->parentWidget())) continue;
        QString texto;
        if (auto* r = qobject_cast<QLabel*>(w)) texto = r->pixmap().isNull() ? r->text() : QString();
        else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !qobject_cast<QToolButton*>(w)) texto = b->text();
        else if (auto* g = qobject_cast<QGroupBox*>(w)) texto = g->title();
        else if (auto* e = qobject_cast<QLineEdit*>(w)) texto = e->text();
        else if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable()) texto = c->currentText();
        else if (auto* t = qobject_cast<QTabBar*>(w); t && t->count()) texto = t->tabText(0);
        if (texto.trimmed().isEmpty()) continue;
        const int tem = QFontInfo(w->font()).pixelSize();
        if (tem < px)
            erros << QStringLiteral("%1: \"%2\" drawn at %3 px beside %4 px (in %5x%6)")
                         .arg(Nome(w), texto)
                         .arg(tem)
                         .arg(px)
                         .arg(w->width())
                         .arg(w->height());
    }
    return erros;
}

double Contraste(const QColor& a, const QColor& b) {
    const auto luz = [](const QColor& c) {
        const auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
    };
    const double la = luz(a), lb = luz(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QStringList ValoresIlegiveis(QWidget* janela) {
    QStringList erros;
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w) && !qobject_cast<QAbstractSpinBox*>(w) &&
            !qobject_cast<QListWidget*>(w))
            continue;
        // The edit box inside a combo or spin box is measured with its owner.
        if (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget())) continue;
        for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Disabled}) {
            const double c = Contraste(w->palette().color(g, QPalette::Text), w->palette().color(g, QPalette::Base));
            if (c < 4.5)
                erros << QStringLiteral("%1 (%2): %3 on %4 is %5:1")
                             .arg(Nome(w), g == QPalette::Active ? QStringLiteral("enabled") : QStringLiteral("shown only"),
                                  w->palette().color(g, QPalette::Text).name(), w->palette().color(g, QPalette::Base).name())
                             .arg(c, 0, 'f', 2);
        }
    }
    return erros;
}

QStringList LegendasCortadas(QWidget* janela) {
    QStringList erros;
    janela->ensurePolished();
    QList<QWidget*> todos = janela->findChildren<QWidget*>();
    todos.prepend(janela);
    for (QWidget* w : todos) {
        if (!w->isVisible() || w->width() <= 0 || w->height() <= 0) continue;
        // The tab bar's scroll arrows are the style's own, laid over the tabs on purpose.
        if (qobject_cast<QTabBar*>(w->parentWidget())) continue;
        w->ensurePolished();
        if (auto* r = qobject_cast<QLabel*>(w)) Rotulo(r, erros);
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) Botao(b, erros);
        else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            Grupo(g, erros);
            Moldura(g, erros);
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) Caixa(e, erros);
        else if (auto* c = qobject_cast<QComboBox*>(w)) Combo(c, erros);
        else if (auto* tb = qobject_cast<QTableWidget*>(w)) Tabela(tb, erros);
        else if (auto* t = qobject_cast<QTabBar*>(w)) Abas(t, erros);
        Sobreposicoes(w, erros);
        if (w != janela) DentroDosPais(w, janela, erros);
    }
    return erros;
}

}  // namespace teste

namespace teste {

namespace {

// The text's part of a push button: inside its frame, less the icon drawn beside the text, the
// two centred together.
QRect TextoDoBotao(const QPushButton* b) {
    // Inside the frame: a small button under a wide padding still draws its text there.
    QRect r = b->rect().adjusted(3, 3, -3, -3);
    if (b->icon().isNull()) return r;
    const int texto = b->fontMetrics().horizontalAdvance(QString(b->text()).remove(u'&'));
    const int grupo = b->iconSize().width() + 4 + texto;
    r.setLeft(std::max(r.left(), r.center().x() - grupo / 2 + b->iconSize().width() + 4));
    return r;
}

QColor Habilitada(const QWidget* w, QPalette::ColorRole papel) { return w->palette().color(QPalette::Active, papel); }
QPalette::ColorGroup Grupo(const QWidget* w) {
    if (!w->isEnabled()) return QPalette::Disabled;
    return w->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}
QColor Esperada(const QWidget* w, QPalette::ColorRole papel) { return w->palette().color(Grupo(w), papel); }

void DaVista(QWidget* janela, QAbstractItemView* v, QList<TextoDesenhado>& r) {
    QAbstractItemModel* m = v->model();
    if (!m) return;
    // What of the view is on show: a view taller than the window that scrolls it shows its top.
    const QRect vista = v->viewport()->visibleRegion().boundingRect();
    const QPoint origem = v->viewport()->mapTo(janela, QPoint(0, 0));
    const bool habilitada = v->isEnabled();
    // The rows in view (a table of stations holds a hundred: the first screenful tells).
    for (int l = 0; l < std::min(m->rowCount(), 40); ++l)
        for (int c = 0; c < m->columnCount(); ++c) {
            const QModelIndex i = m->index(l, c);
            if (m->data(i).toString().trimmed().isEmpty()) continue;
            // A cell cut at the edge of what is on show may show none of its text: only whole
            // cells are read.
            const QRect celula = v->visualRect(i).adjusted(2, 1, -2, -1);
            const QRect caixa = celula.intersected(vista);
            if (caixa.width() < 4 || caixa.height() < celula.height()) continue;
            const bool selecionada = v->selectionModel() && v->selectionModel()->isSelected(i);
            const QVariant propria = m->data(i, Qt::ForegroundRole);
            const QColor esperada = propria.canConvert<QBrush>() && propria.value<QBrush>().style() != Qt::NoBrush
                                        ? propria.value<QBrush>().color()
                                        : Esperada(v, selecionada ? QPalette::HighlightedText : QPalette::Text);
            r.append({QStringLiteral("%1[%2,%3] \"%4\"").arg(Nome(v)).arg(l).arg(c).arg(m->data(i).toString().left(20)),
                      caixa.translated(origem), habilitada && (m->flags(i) & Qt::ItemIsEnabled), true,
                      Habilitada(v, QPalette::Text), esperada});
        }
}

void DoCabecalho(QWidget* janela, QHeaderView* h, QList<TextoDesenhado>& r) {
    if (!h->model()) return;
    const QPoint origem = h->viewport()->mapTo(janela, QPoint(0, 0));
    for (int s = 0; s < h->count(); ++s) {
        if (h->isSectionHidden(s)) continue;
        const QString t = h->model()->headerData(s, h->orientation()).toString();
        if (t.trimmed().isEmpty()) continue;
        const int p = h->sectionViewportPosition(s), t2 = h->sectionSize(s);
        QRect caixa = h->orientation() == Qt::Horizontal ? QRect(p, 0, t2, h->height()) : QRect(0, p, h->width(), t2);
        caixa = caixa.adjusted(3, 2, -3, -2).intersected(h->viewport()->rect());
        if (caixa.width() < 4 || caixa.height() < 4) continue;
        r.append({QStringLiteral("%1 heading \"%2\"").arg(Nome(h), t), caixa.translated(origem), h->isEnabled(), false,
                  Habilitada(h, QPalette::ButtonText), Esperada(h, QPalette::ButtonText)});
    }
}

QList<TextoDesenhado> TextosDaJanela(QWidget* janela) {
    QList<TextoDesenhado> r;
    QList<QWidget*> todos = janela->findChildren<QWidget*>();
    todos.prepend(janela);
    for (QWidget* w : todos) {
        if (!w->isVisible() || (w->isWindow() && w != janela) || w->window() != janela->window()) continue;
        if (w->visibleRegion().isEmpty()) continue;
        const auto na = [&](QRect caixa, const QString& texto, bool valor = false, QPalette::ColorRole papel = QPalette::NoRole) {
            if (papel == QPalette::NoRole) papel = w->foregroundRole();
            caixa = caixa.intersected(w->visibleRegion().boundingRect());
            if (caixa.width() < 3 || caixa.height() < 3 || texto.trimmed().isEmpty()) return;
            QString t = texto;
            t.replace(u'\n', u'|').replace(u'\r', QString());
            r.append({QStringLiteral("%1 \"%2\"").arg(Nome(w), t.left(40)), caixa.translated(w->mapTo(janela, QPoint(0, 0))),
                      w->isEnabled(), valor, Habilitada(w, papel), Esperada(w, papel)});
        };
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->pixmap().isNull()) na(l->contentsRect(), l->text());
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            na(TextoDoBotao(b), b->text(), false, QPalette::ButtonText);
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            QStyleOptionButton o;
            o.initFrom(c);
            o.text = c->text();
            na(c->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, c), c->text());
        } else if (auto* rb = qobject_cast<QRadioButton*>(w)) {
            QStyleOptionButton o;
            o.initFrom(rb);
            o.text = rb->text();
            na(rb->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, rb), rb->text());
        } else if (auto* tb = qobject_cast<QToolButton*>(w)) {
            if (tb->toolButtonStyle() == Qt::ToolButtonIconOnly || qobject_cast<QTabBar*>(tb->parentWidget())) continue;
            QRect caixa = tb->rect().adjusted(2, 2, -2, -2);
            if (tb->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !tb->icon().isNull())
                caixa.setLeft(caixa.left() + tb->iconSize().width() + 3);
            na(caixa, tb->text(), false, QPalette::ButtonText);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            // The middle of the title's own text: at its ends the box's padding and the frame line
            // beside the title may come in.
            const QRect caixa = TituloDoGrupo(g);
            const int largura = std::min(caixa.width(), g->fontMetrics().horizontalAdvance(QString(g->title()).remove(u'&'))) * 3 / 5;
            na(QRect(caixa.left() + (caixa.width() - largura) / 2, caixa.top(), largura, caixa.height()), g->title());
        } else if (auto* t = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < t->count(); ++i) {
                if (!t->isTabVisible(i) || t->tabText(i).isEmpty()) continue;
                const QRect caixa = t->tabRect(i).adjusted(4, 3, -4, -3).intersected(t->rect());
                if (caixa.width() < 3 || caixa.height() < 3) continue;
                r.append({QStringLiteral("%1 tab \"%2\"").arg(Nome(t), t->tabText(i)), caixa.translated(t->mapTo(janela, QPoint(0, 0))),
                          t->isEnabled() && t->isTabEnabled(i), false, Habilitada(t, t->foregroundRole()),
                          Esperada(t, t->foregroundRole())});
            }
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            QStyleOptionFrame o;
            o.initFrom(e);
            o.rect = e->rect();
            o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
            const QRect caixa = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e).marginsRemoved(e->textMargins());
            na(caixa, e->echoMode() == QLineEdit::Normal ? e->text() : QString(), true, QPalette::Text);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (c->isEditable()) continue;  // its edit box is measured
            QStyleOptionComboBox o;
            o.initFrom(c);
            o.frame = c->hasFrame();
            o.currentText = c->currentText();
            o.subControls = QStyle::SC_All;
            // A placeholder is drawn in its own colour, often with some transparency over the box.
            const bool marcador = c->currentText().isEmpty();
            na(c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c),
               marcador ? c->placeholderText() : c->currentText(), true, marcador ? QPalette::PlaceholderText : QPalette::Text);
        } else if (auto* h = qobject_cast<QHeaderView*>(w)) {
            DoCabecalho(janela, h, r);
        } else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
            DaVista(janela, v, r);
        } else if (auto* pt = qobject_cast<QPlainTextEdit*>(w)) {
            na(pt->viewport()->geometry(), pt->toPlainText(), true, QPalette::Text);
        } else if (auto* te = qobject_cast<QTextEdit*>(w)) {
            na(te->viewport()->geometry(), te->toPlainText(), true, QPalette::Text);
        }
    }
    return r;
}

}  // namespace

double ContrasteDesenhado(const QImage& imagem, const QRect& caixa, QColor* tinta, QColor* fundo, const QColor& esperada) {
    const QRect c = caixa.intersected(imagem.rect());
    std::map<QRgb, int> cores;
    for (int y = c.top(); y <= c.bottom(); ++y)
        for (int x = c.left(); x <= c.right(); ++x) ++cores[imagem.pixel(x, y) | 0xff000000u];
    if (cores.empty()) return 1.0;
    QRgb base = cores.begin()->first;
    for (const auto& [cor, n] : cores)
        if (n > cores[base]) base = cor;
    // The ink: the colour farthest from the background (the glyphs' cores carry the text's
    // own colour; a small glyph's dark pixels may each be a shade of their own).
    double maior = 1.0;
    QRgb escolhida = base;
    for (const auto& [cor, n] : cores) {
        const double k = Contraste(QColor(cor), QColor(base));
        if (k > maior) maior = k, escolhida = cor;
    }
    QColor cor(escolhida);
    const QColor b(base);
    if (esperada.isValid()) {
        // The expected colour as it lands on the background (a placeholder is drawn half
        // transparent), then whether the ink lies on the way from the background to it.
        const double a = esperada.alphaF();
        const QColor e = QColor::fromRgbF(esperada.redF() * a + b.redF() * (1 - a), esperada.greenF() * a + b.greenF() * (1 - a),
                                          esperada.blueF() * a + b.blueF() * (1 - a));
        const double d[3] = {e.redF() - b.redF(), e.greenF() - b.greenF(), e.blueF() - b.blueF()};
        const double v[3] = {cor.redF() - b.redF(), cor.greenF() - b.greenF(), cor.blueF() - b.blueF()};
        const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
        if (dd > 1e-6) {
            const double t = (v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) / dd;
            double resto = 0;
            for (int k = 0; k < 3; ++k) resto += (v[k] - t * d[k]) * (v[k] - t * d[k]);
            // Partly covered glyph pixels: at least a third of the way, and off the way by less
            // than 8 % of the full range.
            if (t >= 0.33 && t <= 1.0 && std::sqrt(resto) < 0.08) cor = e, maior = Contraste(e, b);
        }
    }
    if (tinta) *tinta = cor;
    if (fundo) *fundo = b;
    return maior;
}

QStringList TextosIlegiveis(const QImage& imagem, const QList<TextoDesenhado>& textos) {
    QStringList erros;
    for (const TextoDesenhado& t : textos) {
        QColor tinta, fundo;
        const double k = ContrasteDesenhado(imagem, t.caixa, &tinta, &fundo, t.esperada);
        const double minimo = t.habilitado || t.valor ? 4.5 : 3.0;
        const QString onde = QStringLiteral("%1%2: %3 on %4 is %5:1").arg(t.nome, t.habilitado ? QString() : QStringLiteral(" (disabled)"),
                                                                         tinta.name(), fundo.name()).arg(k, 0, 'f', 2);
        if (k < minimo) erros << onde + QStringLiteral(", below %1:1").arg(minimo, 0, 'f', 1);
        // A disabled command or caption reads as disabled: well below its enabled colour there.
        else if (!t.habilitado && !t.valor && t.corHabilitada.isValid() && k > Contraste(t.corHabilitada, fundo) * 2.0 / 3.0)
            erros << onde + QStringLiteral(", reads as enabled (%1 enabled)").arg(Contraste(t.corHabilitada, fundo), 0, 'f', 2);
    }
    return erros;
}

QStringList TextosIlegiveis(QWidget* janela) {
    janela->ensurePolished();
    const QImage imagem = janela->grab().toImage();
    return TextosIlegiveis(imagem, TextosDaJanela(janela));
}

}  // namespace teste
