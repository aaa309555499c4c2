#include "foundation/numeros.h"

#include <gtest/gtest.h>

using namespace trelvanto;

namespace {
const QLocale pt(QLocale::Portuguese, QLocale::Brazil);
const QLocale en(QLocale::English, QLocale::UnitedStates);
}  // namespace

TEST(Numeros, InteiroParRoundsHalvesToEven) {
    struct Caso { double x; qint64 r; };
    for (const Caso& c : {Caso{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {12.5, 12},
                          {13.5, 14}, {2.4999999, 2}, {2.5000001, 3}, {-0.4, 0}, {1000.0, 1000}})
        EXPECT_EQ(InteiroPar(c.x), c.r) << c.x;
}

TEST(Numeros, DivisaoInteiraRoundsTheOperandsThenTruncates) {
    EXPECT_EQ(DivisaoInteira(4000.0 * 3, 4), 3000);
    EXPECT_EQ(DivisaoInteira(4002.0 * 3, 4), 3001);  // 12006 / 4 = 3001.5
    EXPECT_EQ(DivisaoInteira(4002, 4), 1000);
    EXPECT_EQ(DivisaoInteira(7.5, 2), 4);    // 8 / 2
    EXPECT_EQ(DivisaoInteira(6.5, 2), 3);    // 6 / 2
    EXPECT_EQ(DivisaoInteira(-7, 2), -3);    // towards zero
    EXPECT_EQ(DivisaoInteira(5, 0.4), 0);    // the divisor becomes 0
}

TEST(Numeros, PatternsInTheUsersSeparators) {
    struct Caso { double v; const char* padrao; const char* pt; const char* en; };
    const Caso casos[] = {
        {12.5, "#.##", "12,5", "12.5"},
        {3, "#.##", "3,", "3."},               // a whole value keeps its separator
        {0.25, "#.##", ",25", ".25"},          // no digit before the separator below 1
        {0, "#.##", ",", "."},
        {12.345, "0.00", "12,35", "12.35"},    // the decimal form, not the binary one
        {1.005, "0.00", "1,01", "1.01"},
        {2.5, "0", "3", "3"},                  // halves away from zero
        {-2.5, "0", "-3", "-3"},
        {-0.001, "0.00", "0,00", "0.00"},      // no minus on a zero
        {999.996, "0.00", "1000,00", "1000.00"},
        {1234567.89, "##,##0.0", "1.234.567,9", "1,234,567.9"},
        {12.3, "##,##0.0", "12,3", "12.3"},
        {0.045, "0.0%", "4,5%", "4.5%"},
        {0.0449, "0.0%", "4,5%", "4.5%"},
        {1, "0.", "1,", "1."},
        {0.5, "0.0#", "0,5", "0.5"},
        {0.123, "0.0#", "0,12", "0.12"},
        {-1234.5, "#,##0.00", "-1.234,50", "-1,234.50"},
        {5.531, "00.00 cm.", "05,53 cm.", "05.53 cm."},  // a point after text is literal
        {2.0, "0.0 kN", "2,0 kN", "2.0 kN"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(FormatarNumero(c.v, c.padrao, pt), QString::fromUtf8(c.pt)) << c.v << " " << c.padrao;
        EXPECT_EQ(FormatarNumero(c.v, c.padrao, en), QString::fromUtf8(c.en)) << c.v << " " << c.padrao;
    }
    EXPECT_EQ(SeparadorDecimal(pt), QChar(u','));
    EXPECT_EQ(SeparadorDecimal(en), QChar(u'.'));
    EXPECT_EQ(TextoNumero(12.5, 6, pt), QString("12,5"));
    EXPECT_EQ(TextoNumero(210000, 6, pt), QString("210000"));
    EXPECT_EQ(TextoNumero(1.15, 6, en), QString("1.15"));
}

TEST(Numeros, LerNumeroTakesOnlyOneNumberInTheUsersLocale) {
    struct Caso { const char* texto; const QLocale* local; std::optional<double> v; };
    const Caso casos[] = {
        {"1,5", &pt, 1.5},         {"1.5", &en, 1.5},         {" 12 ", &pt, 12.0},
        {"-0,25", &pt, -0.25},     {",5", &pt, 0.5},          {"12,", &pt, 12.0},
        {"1.5", &pt, std::nullopt},  // a point is no decimal separator in Brazil
        {"1,5", &en, std::nullopt},
        {"1.250,5", &pt, std::nullopt}, {"1.250,5", &en, std::nullopt},
        {"1,250.5", &en, std::nullopt}, {"abc", &pt, std::nullopt},
        {"", &pt, std::nullopt},   {"   ", &pt, std::nullopt}, {"-", &pt, std::nullopt},
        {",", &pt, std::nullopt},  {"1-2", &pt, std::nullopt}, {"1,2,3", &pt, std::nullopt},
        {"+3", &pt, std::nullopt}, {"1e3", &en, std::nullopt},
    };
    for (const Caso& c : casos) EXPECT_EQ(LerNumero(QString::fromUtf8(c.texto), *c.local), c.v) << c.texto;
}
