#include "tools/blend/blend_mix.h"

#include <algorithm>
#include <cmath>

namespace tools {

int mixChannel(int c1, int c2, int p)
{
    return static_cast<int>(std::nearbyint((c1 * (100.0 - p) + c2 * static_cast<double>(p)) / 100.0));
}

// The sum fits 16 bits (at most 25500); v / 100 is (v * 5243) >> 19 exactly
// over that range. Written lane by lane with no branches so the compiler
// turns it into vector code.
void mixRow(const uchar* one, const uchar* two, uchar* out, int bytes, int p)
{
    const unsigned q = static_cast<unsigned>(100 - p), pp = static_cast<unsigned>(p);
    for (int i = 0; i < bytes; ++i) {
        const unsigned v = one[i] * q + two[i] * pp;
        const unsigned whole = (v * 5243u) >> 19;
        const unsigned rest = v - whole * 100u;
        out[i] = static_cast<uchar>(whole + (rest > 50u) + ((rest == 50u) & whole));
    }
}

QImage blendPictures(const QImage& one, const QImage& two, int p)
{
    QImage result = one.convertToFormat(QImage::Format_RGB32);
    if (result.isNull() || two.isNull())
        return result;
    const QImage b = two.format() == QImage::Format_RGB32 ? two : two.convertToFormat(QImage::Format_RGB32);
    const int w = std::min(result.width(), b.width()), h = std::min(result.height(), b.height());
    // Both pictures hold opaque pixels, so the alpha bytes mix to 0xFF too.
    for (int y = 0; y < h; ++y) {
        uchar* row = result.scanLine(y);
        mixRow(row, b.constScanLine(y), row, w * 4, p);
    }
    return result;
}

} // namespace tools
