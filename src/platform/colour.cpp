/*
 * Builds 0x00BBGGRR colours from channels and resolves colours to QColor for painting.
 */
#include "platform/colour.h"

#include "platform/errors.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>

namespace platform {

Colour RGB(int r, int g, int b)
{
    if (r < 0 || g < 0 || b < 0)
        raise(err::InvalidProcedureCall);
    r = std::min(r, 255);
    g = std::min(g, 255);
    b = std::min(b, 255);
    // Red goes in the low byte: RGB(300, 16, 0) clamps red to 255 and gives 0x0010FF.
    return static_cast<Colour>(r | (g << 8) | (b << 16));
}

QColor toQColor(Colour c)
{
    if (!isSystemColour(c))
        return QColor::fromRgb(toPixel(c));
    const QPalette pal = QGuiApplication::palette();
    // The low byte picks the system colour, e.g. 0x05 for kSysWindow; any other falls back to the
    // button face.
    switch (static_cast<std::uint32_t>(c) & 0xFF) {
    case 0x05: return pal.color(QPalette::Base);
    case 0x08: return pal.color(QPalette::Text);
    case 0x12: return pal.color(QPalette::ButtonText);
    default: return pal.color(QPalette::Button);
    }
}

} // namespace platform
