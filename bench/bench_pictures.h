#pragma once
// A picture for the benchmarks: every row and column different, so no copy
// or scale can take a short cut over runs of one colour.
#include <QImage>

namespace bench {

inline QImage picture(int w, int h, int seed = 0)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            row[x] = qRgb((x + seed) & 0xFF, (y * 3 + seed) & 0xFF, (x ^ y) & 0xFF);
    }
    return img;
}

} // namespace bench
