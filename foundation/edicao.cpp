#include "foundation/edicao.h"

#include "foundation/idioma.h"
#include "foundation/mensagens.h"
#include "foundation/numeros.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace trelvanto {

namespace {

void selecionarTudo(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->selectAll();
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->lineEdit()) c->lineEdit()->selectAll();
    } else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
        s->selectAll();
    }
}

class SelecaoAoFocar : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::FocusIn) {
            // After the click that gave the focus has placed the caret.
            QPointer<QWidget> w = qobject_cast<QWidget*>(o);
            QTimer::singleShot(0, this, [w] {
                if (w && w->hasFocus()) selecionarTudo(w);
            });
        }
        return false;
    }
};

// The key filter as an event filter: turns key presses into character codes, applies the
// rule, and lets the box's validator judge everything that is not a typed character.
class FiltroNumero : public QObject {
public:
    FiltroNumero(QLineEdit* caixa, bool negativos, int casas, std::optional<double> maximo = std::nullopt)
        : QObject(caixa), caixa_(caixa), negativos_(negativos), casas_(static_cast<std::int16_t>(casas)),
          maximo_(maximo) {
        // A paste or a drop the validator refused is told in words. The program's own setText
        // of a text the box would not take (a computed total) lands here too: only what comes
        // while the user pastes or drops is the user's.
        connect(caixa, &QLineEdit::inputRejected, this, [this] {
            if (!doUsuario_) return;
            // The text as pasted, its blanks kept: " 5 " is refused for its spaces, and the
            // message says so rather than show a 5 the box would have taken.
            const QClipboard* area = QApplication::clipboard();
            const QString colado = area ? area->text() : QString();
            RecusaCaixa motivo = MotivoRecusa(colado, negativos_, casas_, SeparadorDecimal());
            // A number the box could hold but for its size: past the most it takes.
            if (motivo == RecusaCaixa::Nenhuma) motivo = maximo_ ? RecusaCaixa::AcimaDoMaximo : RecusaCaixa::NaoNumero;
            RecusarNaCaixa(Nomeada(), motivo, colado, casas_, maximo_.value_or(0));
        });
    }

    bool eventFilter(QObject* alvo, QEvent* e) override {
        const QEvent::Type tipo = e->type();
        const bool colar = tipo == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Paste);
        if (alvo == caixa_ && (colar || tipo == QEvent::ContextMenu || tipo == QEvent::Drop ||
                               (tipo == QEvent::MouseButtonRelease &&
                                static_cast<QMouseEvent*>(e)->button() == Qt::MiddleButton))) {
            // The box handles the event itself, with the user's paste marked as such.
            doUsuario_ = true;
            static_cast<QObject*>(caixa_)->event(e);
            doUsuario_ = false;
            return true;
        }
        if (tipo != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        // Shortcuts (copy, paste, undo, select all) and movement keys are not characters;
        // what they change is checked by the validator.
        if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        std::int16_t tecla = 0;
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: tecla = TeclaEnter; break;
        case Qt::Key_Backspace: tecla = TeclaBackspace; break;
        case Qt::Key_Escape: tecla = TeclaEsc; break;
        default: {
            const QString t = k->text();
            if (t.size() != 1 || !t[0].isPrint()) return false;  // arrows, Delete, Home, ...
            tecla = static_cast<std::int16_t>(t[0].unicode());
        }
        }
        // A box that takes no typing at all has nothing to refuse (Enter still moves on).
        if (caixa_->isReadOnly() && tecla != TeclaEnter) return false;
        const std::int16_t original = tecla;
        // What the key would leave in the box, a typed separator taken as the user's.
        const int inicio = caixa_->hasSelectedText() ? caixa_->selectionStart() : caixa_->cursorPosition();
        const int selecionados = static_cast<int>(caixa_->selectedText().size());
        QChar c(static_cast<char16_t>(original));
        if (c == u'.' || c == u',') c = SeparadorDecimal();
        const QString texto = caixa_->text();
        const QString resultado = texto.left(inicio) + c + texto.mid(inicio + selecionados);
        FiltrarNumero(caixa_, tecla, negativos_, casas_);
        if (original == TeclaEnter) return true;  // the focus has moved on
        // A digit that would take the number past the most the box takes.
        if (tecla != 0 && maximo_ && original >= '0' && original <= '9') {
            if (const auto n = LerNumero(resultado); n && *n > *maximo_) {
                RecusarNaCaixa(Nomeada(), RecusaCaixa::AcimaDoMaximo, resultado, casas_, *maximo_);
                return true;
            }
        }
        if (tecla == 0) {
            // Refused in words: a dropped minus or separator would leave another number.
            RecusaCaixa motivo = MotivoRecusa(resultado, negativos_, casas_, SeparadorDecimal());
            if (motivo == RecusaCaixa::Nenhuma) motivo = RecusaCaixa::NaoNumero;
            RecusarNaCaixa(Nomeada(), motivo, motivo == RecusaCaixa::NaoNumero ? QString(QChar(static_cast<char16_t>(original))) : resultado, casas_, maximo_.value_or(0));
            return true;
        }
        if (tecla != original) {                   // a separator replaced by the locale's
            caixa_->insert(QString(QChar(static_cast<char16_t>(tecla))));
            return true;
        }
        return false;
    }

private:
    // A combo's edit is named by its combo.
    QWidget* Nomeada() const {
        return qobject_cast<QComboBox*>(caixa_->parentWidget()) ? caixa_->parentWidget() : static_cast<QWidget*>(caixa_);
    }
    QLineEdit* caixa_;
    bool negativos_;
    std::int16_t casas_;
    std::optional<double> maximo_;
    bool doUsuario_ = false;
};

// The captions of a window's boxes, kept as a child of the window.
class LegendasCaixas : public QObject {
public:
    LegendasCaixas(QWidget* janela, std::function<QString(const QString&)> legenda)
        : QObject(janela), legenda_(std::move(legenda)) {
        setObjectName(QStringLiteral("LegendasCaixas"));
    }
    QString Legenda(const QString& nome) const { return legenda_ ? legenda_(nome) : QString(); }

private:
    std::function<QString(const QString&)> legenda_;
};

}  // namespace

RecusaCaixa MotivoRecusa(const QString& texto, bool negativos, int casas, QChar separador) {
    if (texto.contains(u'-') && !negativos) return RecusaCaixa::Negativo;
    bool temSeparador = false;
    int decimais = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c >= u'0' && c <= u'9') {
            if (temSeparador) ++decimais;
        } else if (c == u'-' && i == 0) {
        } else if (c == separador && !temSeparador) {
            temSeparador = true;
        } else {
            return RecusaCaixa::NaoNumero;
        }
    }
    if (temSeparador && casas == 0) return RecusaCaixa::Inteiro;
    if (decimais > casas) return RecusaCaixa::Casas;
    return RecusaCaixa::Nenhuma;
}

void DefinirLegendasCaixas(QWidget* janela, std::function<QString(const QString&)> legenda) {
    if (!janela) return;
    delete janela->findChild<QObject*>(QStringLiteral("LegendasCaixas"), Qt::FindDirectChildrenOnly);
    new LegendasCaixas(janela, std::move(legenda));
}

QString LegendaDaCaixaNumero(const QWidget* caixa) {
    if (!caixa) return {};
    for (const QWidget* w = caixa->parentWidget(); w; w = w->parentWidget()) {
        // The class has no meta-object of its own: it is found by its name.
        if (const QObject* o = w->findChild<QObject*>(QStringLiteral("LegendasCaixas"), Qt::FindDirectChildrenOnly)) {
            const QString t = static_cast<const LegendasCaixas*>(o)->Legenda(caixa->objectName());
            if (!t.isEmpty()) return t;
            break;
        }
    }
    return caixa->accessibleName().isEmpty() ? caixa->objectName() : caixa->accessibleName();
}

void RecusarNaCaixa(QWidget* caixa, RecusaCaixa motivo, const QString& texto, int casas, double maximo) {
    const QString nome = LegendaDaCaixaNumero(caixa);
    QString mensagem;
    switch (motivo) {
    case RecusaCaixa::Nenhuma: return;
    case RecusaCaixa::Negativo: mensagem = SubstituirValores(TextoMensagem(5200), nome); break;
    case RecusaCaixa::Inteiro: mensagem = SubstituirValores(TextoMensagem(5201), nome, texto); break;
    case RecusaCaixa::Casas: mensagem = SubstituirValores(TextoMensagem(5202), nome, QString::number(casas)); break;
    case RecusaCaixa::NaoNumero:
        mensagem = SubstituirValores(TextoMensagem(5203), nome, texto) + QStringLiteral("\r\n") +
                   SubstituirValores(TextoMensagem(5204), QString(SeparadorDecimal()));
        // Blanks are not seen in the quotes: they are named.
        if (std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.isSpace(); }))
            mensagem += QStringLiteral("\r\n") + TextoMensagem(5214);
        break;
    case RecusaCaixa::AcimaDoMaximo:
        mensagem = SubstituirValores(TextoMensagem(5215), nome, TextoNumero(maximo, casas));
        break;
    }
    MostrarMensagem(AplicarQuebras(mensagem), TextoMensagem(5205), Botoes::Ok, Icone::Exclamacao);
    if (caixa) caixa->setFocus(Qt::OtherFocusReason);
}

void SelecionarTexto() {
    if (QWidget* w = QApplication::focusWidget()) selecionarTudo(w);
}

void SelecionarAoFocar(QWidget* controle) {
    if (!controle) return;
    auto* filtro = new SelecaoAoFocar(controle);
    controle->installEventFilter(filtro);
    if (auto* c = qobject_cast<QComboBox*>(controle); c && c->lineEdit()) c->lineEdit()->installEventFilter(filtro);
}

void FocarParaCorrigir(QWidget* caixa) {
    if (!caixa) return;
    caixa->setFocus(Qt::OtherFocusReason);
    selecionarTudo(caixa);
}

void EnterTab(std::int16_t tecla) {
    if (tecla != TeclaEnter) return;
    QWidget* w = QApplication::focusWidget();
    if (!w) return;
    // A Tab key press runs the widget's own focus chain, exactly as the user's Tab would.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QApplication::sendEvent(w, &tab);
}

QString AjustarDecimal(QString& texto) {
    if (texto.trimmed().isEmpty()) {
        texto = QStringLiteral("0");
    } else {
        const qsizetype i = texto.indexOf(u',');
        if (i >= 0) texto[i] = u'.';
    }
    return texto;
}

std::int16_t FiltrarTecla(const QString& texto, int inicio, int selecionados, std::int16_t tecla,
                          bool negativos, int casas, QChar separador) {
    const int L = static_cast<int>(texto.size());
    const int S = inicio;
    const int SL = selecionados;
    const int P = static_cast<int>(texto.lastIndexOf(separador)) + 1;  // 1-based, 0 when none
    const bool tudoSelecionado = SL == L;
    // A key at the very start of a text that begins with a minus (and does not replace it)
    // would land before the sign: "5-3" is no number.
    const bool antesDoMenos = texto.startsWith(u'-') && S == 0 && SL == 0;

    if (tecla == TeclaEnter) return tecla;
    if (tecla >= '0' && tecla <= '9') {
        if (antesDoMenos) return 0;
        if (P == 0 || S < P || tudoSelecionado || L - P + 1 <= casas) return tecla;
        return 0;
    }
    if (tecla == TeclaBackspace || tecla == TeclaEsc) return tecla;
    if (tecla == '-') {
        if (!negativos) return 0;
        if (tudoSelecionado) return tecla;
        if (!texto.contains(u'-') && S == 0) return tecla;
        return 0;
    }
    if (tecla == ',' || tecla == '.') {
        if (casas == 0) return 0;
        const bool trocar = separador == u'.' || separador == u',';
        const std::int16_t novo = trocar ? static_cast<std::int16_t>(separador.unicode()) : tecla;
        // The key replaces the selection: only the separator that stays behind counts (a
        // combo's inline completion selects the tail it proposed, separator included).
        const QString resto = texto.left(S) + texto.mid(S + SL);
        if (resto.contains(separador)) return 0;
        if (antesDoMenos) return 0;
        // The digits after the caret become decimals: refuse when too many. Over the whole
        // text a separator starts a fresh number, always the locale's.
        if (L - (S + SL) > casas) return 0;
        return novo;
    }
    return 0;
}

void FiltrarNumero(QLineEdit* caixa, std::int16_t& tecla, bool negativos, std::int16_t casas) {
    if (!caixa) return;
    const int selecionados = static_cast<int>(caixa->selectedText().size());
    const int inicio = caixa->hasSelectedText() ? caixa->selectionStart() : caixa->cursorPosition();
    const std::int16_t r = FiltrarTecla(caixa->text(), inicio, selecionados, tecla, negativos, casas,
                                        SeparadorDecimal());
    if (tecla == TeclaEnter) {
        EnterTab(tecla);
        return;
    }
    tecla = r;
}

ValidadorNumero::ValidadorNumero(bool negativos, int casas, QObject* pai, const QLocale& local,
                                 std::optional<double> maximo)
    : QValidator(pai), negativos_(negativos), casas_(casas), separador_(SeparadorDecimal(local)), maximo_(maximo) {}

QValidator::State ValidadorNumero::validate(QString& texto, int&) const {
    qsizetype i = 0;
    if (i < texto.size() && texto[i] == u'-') {
        if (!negativos_) return Invalid;
        ++i;
    }
    bool digitos = false, separador = false;
    int decimais = 0;
    for (; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c >= u'0' && c <= u'9') {
            digitos = true;
            if (separador && ++decimais > casas_) return Invalid;
        } else if (c == separador_ && !separador && casas_ > 0) {
            separador = true;
        } else {
            return Invalid;
        }
    }
    if (!digitos) return Intermediate;
    if (maximo_) {
        // Past the most the box takes: no further digit brings it back.
        QString t = texto;
        t.replace(separador_, u'.');
        bool ok = false;
        if (const double n = t.toDouble(&ok); !ok || n > *maximo_) return Invalid;
    }
    return Acceptable;
}

void ConfigurarCaixaNumero(QLineEdit* caixa, bool negativos, int casas, std::optional<double> maximo) {
    if (!caixa) return;
    caixa->setValidator(new ValidadorNumero(negativos, casas, caixa, QLocale(), maximo));
    caixa->installEventFilter(new FiltroNumero(caixa, negativos, casas, maximo));
    SelecionarAoFocar(caixa);
}

void ConfigurarCaixaNumero(QComboBox* combo, bool negativos, int casas) {
    if (!combo) return;
    if (!combo->isEditable()) combo->setEditable(true);
    QLineEdit* caixa = combo->lineEdit();
    combo->setValidator(new ValidadorNumero(negativos, casas, combo));
    auto* filtro = new FiltroNumero(caixa, negativos, casas);
    combo->installEventFilter(filtro);
    caixa->installEventFilter(filtro);
    SelecionarAoFocar(combo);
}

}  // namespace trelvanto
