// The colour-index palette against the standard table as an outside DXF library carries it
// (ezdxf, run with Debian's /usr/bin/python3), so that a slip in our own copy of the table
// cannot hide behind a test that restates it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

#include "platform/cad/cad.h"

namespace {

std::uint32_t Rgb(int r, int g, int b) {  // ours: red in the low byte
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) | (static_cast<std::uint32_t>(b) << 16);
}

// ezdxf's white-background table, index 0 to 255, as printed by tabela_aci.py.
QJsonArray TabelaEzdxf() {
    const char* src = std::getenv("TRELVANTO_SOURCE_DIR");
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            QStringList{QString::fromLocal8Bit(src ? src : ".") + QStringLiteral("/tests/cad/tabela_aci.py")});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        ADD_FAILURE() << "tabela_aci.py failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object().value(QStringLiteral("cores")).toArray();
}

TEST(Paleta, EveryHueAndNamedColourIsTheStandardTableOfEzdxf) {
    const QJsonArray tabela = TabelaEzdxf();
    ASSERT_EQ(tabela.size(), 256);
    // 1-249: the named colours and the 24 hues, 7 black as on any white background.
    for (int i = 1; i <= 249; ++i) {
        const QJsonArray c = tabela.at(i).toArray();
        ASSERT_EQ(c.size(), 3) << i;
        EXPECT_EQ(CadGetColor(i), Rgb(c.at(0).toInt(), c.at(1).toInt(), c.at(2).toInt())) << "index " << i;
    }
    EXPECT_EQ(CadGetColor(7), Rgb(0, 0, 0));
}

TEST(Paleta, GreyRampAndTheEntriesOutsideTheTable) {
    // 250-255 is the grey ramp DXF readers carry. ezdxf's two screen captures disagree with
    // each other and with it here (model space 0, 101, 102, 153, 204, 255; paper space ends in
    // 179), so the ramp is written out instead of read from them.
    const struct {
        int indice;
        std::uint32_t rgb;
    } casos[] = {
        {250, Rgb(51, 51, 51)},    {251, Rgb(80, 80, 80)},    {252, Rgb(105, 105, 105)},
        {253, Rgb(130, 130, 130)}, {254, Rgb(190, 190, 190)}, {255, Rgb(255, 255, 255)},
        {0, Rgb(255, 255, 255)},  // by block: the background
        {256, Rgb(0, 0, 0)},      // by layer
    };
    for (const auto& c : casos) EXPECT_EQ(CadGetColor(c.indice), c.rgb) << "index " << c.indice;
}

}  // namespace
