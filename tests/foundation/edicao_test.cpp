/*
 * Pins down number entry and record navigation with fixed inputs and expected results. Two tables
 * cover typing: one passes single keys, with the cursor or selection they act on, through
 * FiltrarTecla, and the other gives whole texts to ValidadorNumero, which also has to judge pasted
 * text. The remaining tests check the conversion of a decimal comma to a point, the placing of
 * four panels under an anchor rectangle, and the record number after a click. The tests share no
 * state, so they can run in any order.
 */
#include "foundation/edicao.h"
#include "foundation/movimento.h"

#include <QRect>
#include <gtest/gtest.h>

using namespace trelvanto;

namespace {
struct Caso {
    const char* texto;
    // Offset of the cursor, or of the selection's first character, and the selection's length; a
    // length of 0 means a plain cursor.
    int inicio, selecionados;
    char tecla;
    bool negativos;
    int casas;
    char separador;
    // The key that goes in can differ from the one typed: with separador ',' a typed '.' is
    // expected back as ','.
    int esperado;  // 0 refused, else the key that goes in
    const char* porque;
};
}  // namespace

TEST(FiltrarNumero, TableOfKeys) {
    // A separator is judged by the text it would leave. In "12345" with two decimals allowed, a
    // comma at 1 would give 1,2345 and is refused, while at 3 it gives 123,45 and passes. Selected
    // characters count as gone: over "234" the result is 1,5. Control codes such as 8 and 13 come
    // back unchanged.
    const Caso casos[] = {
        // decimals
        {"12,34", 5, 0, '5', false, 2, ',', 0, "a third decimal"},
        {"12,34", 1, 0, '5', false, 2, ',', '5', "before the separator"},
        {"12,34", 0, 5, '5', false, 2, ',', '5', "over the whole text"},
        {"12,3", 4, 0, '4', false, 2, ',', '4', "a second decimal"},
        {"1,23", 3, 1, '4', false, 2, ',', 0, "over the last digit only"},
        {"123", 3, 0, '4', false, 0, ',', '4', "whole numbers"},
        // separators
        {"12", 2, 0, ',', false, 0, ',', 0, "comma with no decimals"},
        {"12", 2, 0, '.', false, 0, ',', 0, "point with no decimals"},
        {"12", 2, 0, '.', false, 3, ',', ',', "a point becomes the comma"},
        {"12", 2, 0, ',', false, 3, '.', '.', "a comma becomes the point"},
        {"12,5", 4, 0, ',', false, 3, ',', 0, "a second separator"},
        {"12,5", 0, 4, ',', false, 3, ',', ',', "a separator over the whole text"},
        {"12,5", 0, 4, '.', false, 3, ',', ',', "fault: over the whole text the point too becomes the comma"},
        {"12345", 1, 0, ',', false, 2, ',', 0, "fault: would leave four decimals"},
        {"12345", 3, 0, ',', false, 2, ',', ',', "leaves two decimals"},
        {"12345", 1, 1, ',', false, 2, ',', 0, "fault: over a selection, still three decimals"},
        {"12345", 1, 3, ',', false, 2, ',', ',', "over a selection, one decimal left"},
        {"12,5", 2, 2, '.', false, 3, ',', ',', "fault: over a selection that holds the separator"},
        {"12,5", 1, 1, ',', false, 3, ',', 0, "a selection beside the separator keeps it"},
        // minus
        {"12", 0, 0, '-', true, 2, ',', '-', "at the start"},
        {"12", 1, 0, '-', true, 2, ',', 0, "inside the number"},
        {"-12", 0, 0, '-', true, 2, ',', 0, "a second minus"},
        {"-12", 0, 3, '-', true, 2, ',', '-', "over the whole text"},
        {"-12", 0, 3, '-', false, 2, ',', 0, "no negatives here"},
        {"", 0, 0, '-', false, 2, ',', 0, "no negatives, empty box"},
        {"", 0, 0, '-', true, 2, ',', '-', "empty box"},
        {"-12", 0, 0, '5', true, 2, ',', 0, "fault: a digit before the minus"},
        {"-12", 0, 1, '5', true, 2, ',', '5', "a digit over the minus"},
        {"-12", 1, 0, '5', true, 2, ',', '5', "a digit after the minus"},
        {"-12", 0, 0, ',', true, 2, ',', 0, "fault: a separator before the minus"},
        // everything else
        {"12", 2, 0, 'a', true, 2, ',', 0, "a letter"},
        {"12", 2, 0, ' ', true, 2, ',', 0, "a blank"},
        {"12", 2, 0, '+', true, 2, ',', 0, "a plus"},
        {"12", 2, 0, 'e', true, 2, ',', 0, "an exponent"},
        {"12,34", 5, 0, 8, false, 2, ',', 8, "Backspace"},
        {"12,34", 5, 0, 27, false, 2, ',', 27, "Esc"},
        {"12,34", 5, 0, 13, false, 2, ',', 13, "Enter keeps its code"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(FiltrarTecla(QString::fromLatin1(c.texto), c.inicio, c.selecionados, c.tecla, c.negativos, c.casas,
                               QChar::fromLatin1(c.separador)),
                  c.esperado)
            << c.porque << " [" << c.texto << "]";
    }
}

TEST(FiltrarNumero, WholeBoxValidator) {
    // The locale is passed explicitly so that the comma is the decimal sign on every machine; the
    // "1.5" row depends on it.
    const QLocale pt(QLocale::Portuguese, QLocale::Brazil);
    ValidadorNumero negativos2(true, 2, nullptr, pt);
    ValidadorNumero inteiros(false, 0, nullptr, pt);
    struct Caso { ValidadorNumero* v; const char* texto; QValidator::State estado; };
    // Intermediate marks text with no digit yet that typing can still complete, such as "-,". One
    // digit on either side of the comma is enough for Acceptable, as in "12," and ",5".
    const Caso casos[] = {
        {&negativos2, "12,34", QValidator::Acceptable}, {&negativos2, "-1,5", QValidator::Acceptable},
        {&negativos2, "12,", QValidator::Acceptable},   {&negativos2, ",5", QValidator::Acceptable},
        {&negativos2, "", QValidator::Intermediate},    {&negativos2, "-", QValidator::Intermediate},
        {&negativos2, "-,", QValidator::Intermediate},
        {&negativos2, "1.250,5", QValidator::Invalid},  // a pasted thousands separator
        {&negativos2, "1,250", QValidator::Invalid},    // too many decimals
        {&negativos2, "abc", QValidator::Invalid},      {&negativos2, "1,2,3", QValidator::Invalid},
        {&negativos2, "1-2", QValidator::Invalid},      {&negativos2, "1.5", QValidator::Invalid},
        {&negativos2, " 12", QValidator::Invalid},
        {&inteiros, "12", QValidator::Acceptable},      {&inteiros, "-12", QValidator::Invalid},
        {&inteiros, "12,", QValidator::Invalid},
    };
    for (const Caso& c : casos) {
        // validate takes the text and position by non-const reference, so each row needs its own
        // variables.
        QString t = QString::fromLatin1(c.texto);
        int pos = 0;
        EXPECT_EQ(c.v->validate(t, pos), c.estado) << c.texto;
    }
}

TEST(AjustarDecimal, BlankBecomesZeroAndTheFirstCommaAPoint) {
    // Only the first row names std::pair; the braced rows take their type from it.
    for (auto [in, out] : {std::pair{"", "0"}, {"   ", "0"}, {"1,5", "1.5"}, {"1,5,6", "1.5,6"}, {"12", "12"}}) {
        QString t = QString::fromLatin1(in);
        EXPECT_EQ(AjustarDecimal(t), QString::fromLatin1(out)) << in;
        // The argument is changed in place as well as returned, so both are checked.
        EXPECT_EQ(t, QString::fromLatin1(out)) << "stored back";
    }
}

TEST(PosicionaMovimento, QuartersOfTheAnchorWidth) {
    // The panels start at y 800, which is 300 + 500, directly below the anchor; QRect::bottom()
    // would give 799.
    const QRect a4000(800, 300, 4000, 500), a4002(800, 300, 4002, 500);
    const int lefts4000[] = {800, 1800, 2800, 3800};
    // The offset is multiplied before it is divided: 2 * 4002 / 4 is 2001, giving 2801. Adding up
    // the truncated width of 1000 would give 2800 and let the rounding loss grow to the right.
    const int lefts4002[] = {800, 1800, 2801, 3801};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(GeometriaMovimento(a4000, i, 40), QRect(lefts4000[i], 800, 1000, 40)) << i;
        EXPECT_EQ(GeometriaMovimento(a4002, i, 40), QRect(lefts4002[i], 800, 1000, 40)) << i;
    }
}

// Arguments are the button, the current position and the record count. Buttons 0 to 3 go to the
// first, previous, next and last record, and positions count from 1.
TEST(Movimento, NewPositionAfterAClick) {
    EXPECT_EQ(NovaPosicao(0, 3, 5), 1);
    EXPECT_EQ(NovaPosicao(1, 3, 5), 2);
    EXPECT_EQ(NovaPosicao(1, 1, 5), 1);
    EXPECT_EQ(NovaPosicao(2, 3, 5), 4);
    EXPECT_EQ(NovaPosicao(2, 5, 5), 5);
    EXPECT_EQ(NovaPosicao(3, 1, 5), 5);
    // With no records the position stays 0, because the count caps the step forward.
    EXPECT_EQ(NovaPosicao(2, 0, 0), 0);
}
