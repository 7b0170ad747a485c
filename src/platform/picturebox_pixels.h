#pragma once
// What the picture box's image and drawing files share about pixels.
#include "platform/colour.h"

#include <QImage>

namespace platform {

// The pixel a colour paints with: system colours through the palette.
inline QRgb penOf(Colour c) { return isSystemColour(c) ? toQColor(c).rgb() : toPixel(c); }

// Pictures are kept as Format_RGB32, the format every primitive writes.
inline QImage asRgb32(const QImage& img)
{
    if (img.isNull() || img.format() == QImage::Format_RGB32)
        return img;
    return img.convertToFormat(QImage::Format_RGB32);
}

} // namespace platform
