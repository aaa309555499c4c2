#pragma once
// The tip of the day `DicaDia`: numbered tips from the tips file of the language in use
// (ArquivoDicas), stepped with previous and next (wrapping at both ends), starting each showing
// with the tip after the one shown last, and the switch that shows the dialog at start-up.
#include <QDialog>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class QCheckBox;
class QEvent;
class QLabel;

namespace trelvanto {

// The tips file, read once: lines in Windows-1252; a line that is exactly "*" closes a piece
// of text. Tip n is the text between the n-th and the (n+1)-th "*" line (the text before the
// first one is never shown); the number of tips is the number of "*" lines minus 2.
class DicasDoDia {
public:
    explicit DicasDoDia(const QString& arquivo);
    int Numero() const { return numero_; }
    // Tip n with every line followed by CR LF; nothing when n has no tip or its text holds
    // nothing but blanks.
    std::optional<QString> Dica(int n) const;

private:
    QStringList pecas_;  // piece i closed by the (i+1)-th "*" line; piece 0 is the header
    int numero_ = -2;
};

// The tips file of the language in use: the file its [Language] key Dicas names, relative to
// the program folder (DicasDoDia.txt in Portuguese, Language\TipsOfTheDay.txt in English);
// DicasDoDia.txt when the language file names none or names one that is missing.
QString ArquivoDicas();

class DicaDia : public QDialog {
    Q_OBJECT
public:
    explicit DicaDia(QWidget* pai = nullptr);
    void Traduzindo();
    void Leitura(int n);
    int Atual() const { return n_; }
    int Total() const { return dicas_.Numero(); }
    QLabel* NumeroDaDica() const { return numero_; }
    QLabel* Caixa() const { return caixa_; }
    QCheckBox* Checar() const { return checar_; }
    void done(int r) override;  // every way of closing stores the switch and the number

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void Colocar(QWidget* w, double x, double y, double largura, double altura);
    void Crescer();  // the tip's frame grown with the dialog's font
    QWidget* moldura_ = nullptr;
    double escala_ = 1.0;
    DicasDoDia dicas_;
    int n_ = 1;
    QLabel* numero_ = nullptr;
    QLabel* caixa_ = nullptr;
    QCheckBox* checar_ = nullptr;
};

// Shows the dialog modally over the main window (the module entry `DicaDia`).
void MostrarDicaDia();

}  // namespace trelvanto
