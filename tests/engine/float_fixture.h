#pragma once
// A canvas whose every pixel says where it came from, for following a picture
// as it is lifted, moved, dropped or put back; and the expected canvases.
#include "support/paint_mode_fixture.h"

#include <QImage>
#include <QRect>
#include <QRectF>
#include <sstream>
#include <string>

class FloatTest : public PaintModeTest {
protected:
    // The pattern's colour at canvas pixel (x, y): never black, never the
    // same for two pixels of the canvas.
    static platform::Colour pattern(int x, int y) { return 0x800000 | (x & 0x3FF) << 10 | (y & 0x3FF); }

    // A picture of the pattern as it lies from `origin` on.
    static QImage patterned(int w, int h, QPoint origin = {})
    {
        QImage img(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < w; ++x)
                row[x] = platform::toPixel(pattern(origin.x() + x, origin.y() + y));
        }
        return img;
    }
    static QImage filled(int w, int h, platform::Colour colour)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(platform::toPixel(colour));
        return img;
    }

    // The start canvas (800 x 584) covered by the pattern.
    void patternCanvas() { c.PicPaint.setPicture(patterned(c.PicPaint.pixelWidth(), c.PicPaint.pixelHeight())); }
    QImage patternedCanvas() const { return patterned(c.PicPaint.pixelWidth(), c.PicPaint.pixelHeight()); }

    // `img` with a rectangle in one colour, or with the pattern of the area
    // at `from` copied into the rectangle; both clipped to the picture.
    static QImage& fill(QImage& img, QRect r, platform::Colour colour)
    {
        r &= img.rect();
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::fill_n(reinterpret_cast<QRgb*>(img.scanLine(y)) + r.left(), r.width(), platform::toPixel(colour));
        return img;
    }
    static QImage& place(QImage& img, QRect r, QPoint from)
    {
        const QImage part = patterned(r.width(), r.height(), from);
        const QRect inside = r & img.rect();
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            std::copy_n(reinterpret_cast<const QRgb*>(part.constScanLine(y - r.top())) + (inside.left() - r.left()),
                        inside.width(), reinterpret_cast<QRgb*>(img.scanLine(y)) + inside.left());
        return img;
    }

    // "same", or where a picture first differs from the expected one.
    static std::string comparedWith(const QImage& got, const QImage& expected)
    {
        if (got.size() != expected.size())
            return "size differs";
        const QImage a = got.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < a.height(); ++y) {
            const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* pb = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
            for (int x = 0; x < a.width(); ++x)
                if ((pa[x] ^ pb[x]) & 0xFFFFFF) {
                    std::ostringstream s;
                    s << "differs first at (" << x << ", " << y << "): " << std::hex << (pa[x] & 0xFFFFFF)
                      << " instead of " << (pb[x] & 0xFFFFFF);
                    return s.str();
                }
        }
        return "same";
    }
    // The canvas's image (what the user sees of it) against an expected picture.
    std::string canvasComparedWith(const QImage& expected) const { return comparedWith(c.PicPaint.Image(), expected); }

    // A control's place and size in its container's units.
    static QRectF placeOf(const platform::Control& k) { return {k.Left(), k.Top(), k.Width(), k.Height()}; }
};
