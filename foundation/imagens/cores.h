#pragma once
// Colours as the forms store them: 0x00BBGGRR (red in the low byte), or a system colour
// when bit 31 is set (its low byte names which one, 15 being the button face).
#include <QColor>
#include <cstdint>

namespace trelvanto {

using CorRGB = std::uint32_t;

constexpr CorRGB RGBCor(int r, int g, int b) {
    return CorRGB(r & 0xFF) | (CorRGB(g & 0xFF) << 8) | (CorRGB(b & 0xFF) << 16);
}
constexpr bool CorDeSistema(CorRGB c) { return (c & 0x80000000u) != 0; }
constexpr CorRGB FaceDeBotao = 0x8000000Fu;

// A plain colour as it stands; a system colour resolved through the application's palette.
QColor ParaQColor(CorRGB c);
// The stored form of a Qt colour (alpha dropped).
CorRGB DeQColor(const QColor& c);

}  // namespace trelvanto
