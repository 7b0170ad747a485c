#pragma once
// Colours are 32-bit values laid out 0x00BBGGRR (red in the low byte), as the
// whole program stores them. Values with the top bit set are system colours
// (0x8000000F is the button face) and are resolved through the palette only
// when painted. Conversion to Qt's 0xAARRGGBB happens only at the Qt edge.
#include <QColor>
#include <QRgb>
#include <cstdint>

namespace platform {

using Colour = std::int32_t;

constexpr Colour kSysButtonFace = static_cast<Colour>(0x8000000F);
constexpr Colour kSysButtonText = static_cast<Colour>(0x80000012);
constexpr Colour kSysWindow = static_cast<Colour>(0x80000005);
constexpr Colour kSysWindowText = static_cast<Colour>(0x80000008);

// The plain colours the windows name.
constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kYellow = 0x00FFFF;
constexpr Colour kDarkGrey = 0x404040;
constexpr Colour kGrey = 0x808080;
constexpr Colour kSilver = 0xC0C0C0;
constexpr Colour kLightGrey = 0xE0E0E0;

// Builds a colour; a channel above 255 counts as 255, a negative one is refused.
Colour RGB(int r, int g, int b);

constexpr int redOf(Colour c) { return c & 0xFF; }
constexpr int greenOf(Colour c) { return (c >> 8) & 0xFF; }
constexpr int blueOf(Colour c) { return (c >> 16) & 0xFF; }
constexpr bool isSystemColour(Colour c) { return (static_cast<std::uint32_t>(c) & 0x80000000u) != 0; }

// Pixel form of a plain colour (alpha 0xFF), and back.
constexpr QRgb toPixel(Colour c)
{
    return 0xFF000000u | (static_cast<std::uint32_t>(redOf(c)) << 16) |
           (static_cast<std::uint32_t>(greenOf(c)) << 8) | static_cast<std::uint32_t>(blueOf(c));
}
constexpr Colour fromPixel(QRgb p)
{
    return static_cast<Colour>(((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16));
}

// For painting: resolves system colours through the application palette.
QColor toQColor(Colour c);

} // namespace platform
