#include "platform/gdi.h"

#include "platform/picturebox.h"

#include <algorithm>
#include <cstdint>
#include <vector>


namespace platform {

namespace {
constexpr QRgb kColourBits = 0x00FFFFFFu;

QRgb pixelOf(Colour c) { return isSystemColour(c) ? toQColor(c).rgb() : toPixel(c); }
} // namespace

Colour GetPixel(const QImage& img, int x, int y)
{
    if (img.isNull() || x < 0 || y < 0 || x >= img.width() || y >= img.height())
        return -1;
    return fromPixel(reinterpret_cast<const QRgb*>(img.constScanLine(y))[x]);
}

bool SetPixel(QImage& img, int x, int y, Colour c)
{
    if (img.isNull() || x < 0 || y < 0 || x >= img.width() || y >= img.height())
        return false;
    reinterpret_cast<QRgb*>(img.scanLine(y))[x] = pixelOf(c);
    return true;
}

QRect TransparentCopy(QImage& dst, int dx, int dy, const QImage& src, Colour key, QSize part)
{
    if (dst.isNull() || src.isNull())
        return {};
    const QImage s = src.format() == QImage::Format_RGB32 ? src : src.convertToFormat(QImage::Format_RGB32);
    const QSize size = part.isValid() ? part.boundedTo(s.size()) : s.size();
    const QRect target = QRect(QPoint(dx, dy), size).intersected(dst.rect());
    if (target.isEmpty())
        return {};
    const QRgb k = pixelOf(key) & kColourBits;
    // Both rows start at the target's left edge, which lies inside each of them.
    const int w = target.width(), srcLeft = target.left() - dx;
    for (int y = target.top(); y <= target.bottom(); ++y) {
        auto* d = reinterpret_cast<QRgb*>(dst.scanLine(y)) + target.left();
        const auto* r = reinterpret_cast<const QRgb*>(s.constScanLine(y - dy)) + srcLeft;
        for (int i = 0; i < w; ++i) {
            const QRgb p = r[i];
            if ((p & kColourBits) != k)
                d[i] = p | 0xFF000000u;
        }
    }
    return target;
}

QRect StretchNearest(QImage& dst, const QImage& src, QSize size, QSize part)
{
    if (dst.isNull() || src.isNull() || size.isEmpty())
        return {};
    const QImage s = src.format() == QImage::Format_RGB32 ? src : src.convertToFormat(QImage::Format_RGB32);
    const QSize from = part.isValid() ? part.boundedTo(s.size()) : s.size();
    if (from.isEmpty())
        return {};
    const QRect target = QRect(QPoint(0, 0), size).intersected(dst.rect());
    if (target.isEmpty())
        return {};
    // Which source column each target column takes, worked out once; 64-bit
    // products so that large pictures do not overflow.
    const int w = target.width();
    std::vector<int> column(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x)
        column[static_cast<std::size_t>(x)] =
            static_cast<int>(static_cast<std::int64_t>(x) * from.width() / size.width());
    int lastRow = -1;
    const QRgb* last = nullptr;
    for (int y = 0; y < target.height(); ++y) {
        const int row = static_cast<int>(static_cast<std::int64_t>(y) * from.height() / size.height());
        auto* d = reinterpret_cast<QRgb*>(dst.scanLine(y));
        if (row == lastRow) {
            // An enlargement repeats the row it has just made.
            std::copy_n(last, w, d);
            continue;
        }
        const auto* r = reinterpret_cast<const QRgb*>(s.constScanLine(row));
        for (int x = 0; x < w; ++x)
            d[x] = r[column[static_cast<std::size_t>(x)]] | 0xFF000000u;
        lastRow = row;
        last = d;
    }
    return target;
}

QRect StretchSmooth(QImage& dst, const QImage& src, const QRect& target)
{
    if (dst.isNull() || src.isNull() || target.isEmpty())
        return {};
    const QRect shown = target.intersected(dst.rect());
    if (shown.isEmpty())
        return {};
    const QImage scaled = src.convertToFormat(QImage::Format_RGB32)
                              .scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const int w = shown.width();
    const int sx = shown.left() - target.left();
    for (int y = shown.top(); y <= shown.bottom(); ++y) {
        const auto* r = reinterpret_cast<const QRgb*>(scaled.constScanLine(y - target.top())) + sx;
        auto* d = reinterpret_cast<QRgb*>(dst.scanLine(y)) + shown.left();
        for (int x = 0; x < w; ++x)
            d[x] = r[x] | 0xFF000000u;
    }
    return shown;
}

Colour GetPixel(const PictureBox& box, int x, int y)
{
    // One pixel read where it is kept, without making the whole picture.
    if (x < 0 || y < 0 || x >= box.pixelWidth() || y >= box.pixelHeight())
        return -1;
    return fromPixel(box.devicePixel(x, y));
}

void SetPixel(PictureBox& box, int x, int y, Colour c)
{
    if (SetPixel(box.imageForWriting(QRect(x, y, 1, 1)), x, y, c))
        box.imageChanged(QRect(x, y, 1, 1));
}

void FloodFillSurface(PictureBox& box, int x, int y, Colour fill)
{
    box.imageChanged(FloodFillSurface(box.imageForWriting(), x, y, fill));
}

void TransparentCopy(PictureBox& dst, int dx, int dy, const QImage& src, Colour key, QSize part)
{
    // Read the source before the target is made writable: they may be two
    // states of one picture, and the target's turn would change the source.
    const QImage from = src;
    const QSize size = part.isValid() ? part.boundedTo(from.size()) : from.size();
    dst.imageChanged(TransparentCopy(dst.imageForWriting(QRect(QPoint(dx, dy), size)), dx, dy, from, key, part));
}

void StretchNearest(PictureBox& dst, const QImage& src, QSize size, QSize part)
{
    // Read the source before the target is made writable: they may be the
    // same pixels.
    const QImage from = src;
    // With nothing to copy nothing is written, and a blank image taken for
    // overwriting would show what its buffer last held.
    if (from.isNull() || size.isEmpty() || (part.isValid() && part.boundedTo(from.size()).isEmpty()))
        return;
    // Every pixel of the target is written: a blank one is not filled first.
    dst.imageChanged(StretchNearest(dst.imageForOverwriting(QRect(QPoint(0, 0), size)), from, size, part));
}

void StretchSmooth(PictureBox& dst, const QImage& src, const QRect& target)
{
    const QImage from = src;
    dst.imageChanged(StretchSmooth(dst.imageForWriting(target), from, target));
}

} // namespace platform
