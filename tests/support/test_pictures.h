#pragma once
// Small pictures the tests build: one colour, or a pattern in which no two
// neighbouring pixels are alike and nothing is symmetric, so a shifted, cut,
// padded or mirrored copy shows at once.
#include <QImage>

inline QImage filled(int w, int h, QRgb c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

inline QImage pattern(int w, int h, int blue = 0)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            row[x] = qRgb((x * 37 + y) % 256, (y * 53 + 3 * x) % 256, blue);
    }
    return img;
}

// The same size and colours, whatever the pictures' formats and alpha bytes.
inline bool samePixels(const QImage& a, const QImage& b)
{
    return a.size() == b.size() &&
           a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}
