#pragma once
// Edit-box helpers shared by the record forms: select-all on focus, Enter acting as Tab,
// the numeric key filter with its whole-box validator, and the decimal-comma fix-up.
#include <QChar>
#include <QLocale>
#include <QString>
#include <QValidator>
#include <cstdint>
#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace trelvanto {

// Key codes as the handlers pass them (character codes of a key-press).
constexpr std::int16_t TeclaBackspace = 8;
constexpr std::int16_t TeclaTab = 9;
constexpr std::int16_t TeclaEnter = 13;
constexpr std::int16_t TeclaEsc = 27;

// Selects the whole text of the edit box, combo box or spin box that has the focus.
void SelecionarTexto();
// Makes `controle` (and a combo box's edit) select all its text each time it gets the
// focus, also when the focus comes by a mouse click.
void SelecionarAoFocar(QWidget* controle);
// Puts the focus on the box a check refused, with its whole text selected, so that what the
// user types next replaces the value. After a message box the focus comes back with the
// window, which may bring no focus event to the box at all: the text is selected here rather
// than left to the box's focus handling.
void FocarParaCorrigir(QWidget* caixa);

// With `tecla` 13 (Enter) moves the focus to the next control in tab order, as Tab does.
// `tecla` itself is left as it is.
void EnterTab(std::int16_t tecla);

// "" or blanks -> "0"; the first comma becomes a point. Stored back and returned. This is
// the old path for a parser that takes the point: prefer LerNumero (numeros.h), which
// refuses text that is not one number in the user's locale.
QString AjustarDecimal(QString& texto);

// The rule of the numeric key filter on a box whose text is `texto`, with the caret or
// the selection starting at `inicio` and `selecionados` characters selected: returns the
// key as it goes into the box (a separator may be replaced by `separador`), or 0 when the
// key is refused. Enter (13) comes back unchanged; the caller moves the focus.
std::int16_t FiltrarTecla(const QString& texto, int inicio, int selecionados, std::int16_t tecla,
                          bool negativos, int casas, QChar separador);

// The key filter of a numeric edit box, called by its key-press handler: `tecla` becomes 0
// when the key is refused, or the user's decimal separator when a point or comma is typed.
// Enter moves the focus on (EnterTab) and keeps its code.
void FiltrarNumero(QLineEdit* caixa, std::int16_t& tecla, bool negativos, std::int16_t casas);

// The whole-box check behind the key filter: the text that a key, a paste or a drop
// would leave must still be a number with at most `casas` decimals in the user's
// separator (and a leading minus only when `negativos`). Partial texts such as "", "-"
// or "12," are allowed while typing.
// With `maximo` (a box that takes no minus), a number above it is refused too.
class ValidadorNumero : public QValidator {
public:
    ValidadorNumero(bool negativos, int casas, QObject* pai = nullptr, const QLocale& local = QLocale(),
                    std::optional<double> maximo = std::nullopt);
    State validate(QString& texto, int& posicao) const override;

private:
    bool negativos_;
    int casas_;
    QChar separador_;
    std::optional<double> maximo_;
};

// Why a number box refuses a text that a key, a paste or a drop would leave in it.
enum class RecusaCaixa { Nenhuma, Negativo, Inteiro, Casas, NaoNumero, AcimaDoMaximo };
// The first reason `texto` is no number the box takes: a minus where negatives are not taken,
// a decimal separator in a whole-number box, more than `casas` decimals, or anything else that
// is not one number in the user's separator. Partial texts ("", "-", "12,") pass.
RecusaCaixa MotivoRecusa(const QString& texto, bool negativos, int casas, QChar separador);

// The caption the user reads beside each box of `janela`, by the box's object name, for the
// refusals of its number boxes. A box whose window names none is called by its accessible name.
void DefinirLegendasCaixas(QWidget* janela, std::function<QString(const QString& nomeCaixa)> legenda);
QString LegendaDaCaixaNumero(const QWidget* caixa);

// Tells the user, naming the box, why it did not take `texto` (what the key, paste or drop
// would have left): a number box never drops a character silently to make another number.
// A pasted text with blanks (spaces, a TAB, a line break) says so in a line of its own.
// `maximo`: the most the box takes, for AcimaDoMaximo.
void RecusarNaCaixa(QWidget* caixa, RecusaCaixa motivo, const QString& texto, int casas, double maximo = 0);

// Makes `caixa` a numeric box: the key filter on every typed key, the whole-box validator
// for what comes in any other way, and select-all on focus. A key, paste or drop the box
// refuses is refused in words (RecusarNaCaixa). With `maximo` (only for a box that takes no
// minus) the box takes 0 to `maximo`, and a key or paste past it is refused in words with that
// range, the box left as it was.
void ConfigurarCaixaNumero(QLineEdit* caixa, bool negativos, int casas, std::optional<double> maximo = std::nullopt);
// The same for an editable combo box (the bar-diameter lists): its keys reach the combo
// first, so the filter sits on the combo and works on its edit.
void ConfigurarCaixaNumero(QComboBox* combo, bool negativos, int casas);

}  // namespace trelvanto
