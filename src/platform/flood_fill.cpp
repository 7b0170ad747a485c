// The surface fill: the 4-connected area of the colour under the point,
// painted over with one colour. A span fill that remembers which part of
// each row its parent row covered, so a row is read again only where the
// area leaks back round an obstacle; runs are tested and painted four
// pixels at a time.
#include "platform/gdi.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {
constexpr QRgb kColourBits = 0x00FFFFFFu;

// The area's colour and the paint, over one row at a time. Alpha bytes are
// not compared: the pictures keep them opaque, and a stray one must not
// stop the fill.
struct Run {
    QRgb target, paint;
#if defined(__SSE2__)
    __m128i targetV = _mm_set1_epi32(static_cast<int>(target));
    __m128i paintV = _mm_set1_epi32(static_cast<int>(paint));
    __m128i maskV = _mm_set1_epi32(static_cast<int>(kColourBits));
    // One bit per byte of the four pixels that match.
    int matches4(const QRgb* p) const
    {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(v, maskV), targetV));
    }
#endif

    bool matches(QRgb p) const { return (p & kColourBits) == target; }

    // Paints from x rightwards while the pixels match; the first pixel not
    // painted.
    int paintRight(QRgb* row, int x, int width) const
    {
#if defined(__SSE2__)
        while (x + 4 <= width) {
            const int m = matches4(row + x);
            if (m != 0xFFFF) {
                const int n = std::countr_one(static_cast<unsigned>(m)) / 4;
                std::fill(row + x, row + x + n, paint);
                return x + n;
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), paintV);
            x += 4;
        }
#endif
        while (x < width && matches(row[x]))
            row[x++] = paint;
        return x;
    }

    // Paints leftwards from x - 1 while the pixels match; the leftmost
    // pixel painted, or x when none was.
    int paintLeft(QRgb* row, int x) const
    {
#if defined(__SSE2__)
        while (x >= 4) {
            const int m = matches4(row + x - 4);
            if (m != 0xFFFF) {
                const int n = std::countl_one(static_cast<std::uint16_t>(m)) / 4;
                std::fill(row + x - n, row + x, paint);
                return x - n;
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x - 4), paintV);
            x -= 4;
        }
#endif
        while (x > 0 && matches(row[x - 1]))
            row[--x] = paint;
        return x;
    }

    // The first matching pixel from x up to last, or last + 1.
    int skipOthers(const QRgb* row, int x, int last) const
    {
#if defined(__SSE2__)
        while (x + 4 <= last + 1 && matches4(row + x) == 0)
            x += 4;
#endif
        while (x <= last && !matches(row[x]))
            ++x;
        return x;
    }
};

// A stretch [left, right] of row y to look at, lying next to a stretch of
// the row y - dy that was just painted.
struct Stretch {
    int y, left, right, dy;
};
} // namespace

QRect FloodFillSurface(QImage& img, int x, int y, Colour fill)
{
    if (img.isNull() || x < 0 || y < 0 || x >= img.width() || y >= img.height())
        return {};
    if (img.depth() != 32)
        img = img.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    uchar* const bits = img.bits();
    const qsizetype stride = img.bytesPerLine();
    auto rowAt = [&](int ry) { return reinterpret_cast<QRgb*>(bits + ry * stride); };

    const Run run{rowAt(y)[x] & kColourBits, (isSystemColour(fill) ? toQColor(fill).rgb() : toPixel(fill)) | 0xFF000000u};
    if ((run.paint & kColourBits) == run.target)
        return {};

    int minX = x, maxX = x, minY = y, maxY = y;
    std::vector<Stretch> todo;
    todo.reserve(256);
    {
        QRgb* row = rowAt(y);
        const int left = run.paintLeft(row, x);
        const int right = run.paintRight(row, x, w) - 1;
        minX = left;
        maxX = right;
        todo.push_back({y + 1, left, right, 1});
        todo.push_back({y - 1, left, right, -1});
    }
    std::vector<std::pair<int, int>> runs; // painted in the stretch's row, left to right
    while (!todo.empty()) {
        const Stretch s = todo.back();
        todo.pop_back();
        if (s.y < 0 || s.y >= h)
            continue;
        QRgb* row = rowAt(s.y);
        runs.clear();
        int px = s.left;
        while (px <= s.right) {
            px = run.skipOthers(row, px, s.right);
            if (px > s.right)
                break;
            // Only a run that starts at the stretch's left edge can reach
            // further left: before any other, a pixel was found not to match.
            const int left = px == s.left ? run.paintLeft(row, px) : px;
            const int end = run.paintRight(row, px, w);
            runs.emplace_back(left, end - 1);
            px = end + 1;
        }
        if (runs.empty())
            continue;
        // Stretches of this row waiting beneath lie often inside what was
        // just painted (a row reached through many gaps at once): drop them
        // now, or they pile up by the million.
        while (!todo.empty() && todo.back().y == s.y) {
            const Stretch& t = todo.back();
            const auto it = std::upper_bound(runs.begin(), runs.end(), t.left,
                                             [](int x, const std::pair<int, int>& r) { return x < r.first; });
            if (it == runs.begin() || std::prev(it)->second < t.right)
                break;
            todo.pop_back();
        }
        for (const auto& [left, right] : runs) {
            todo.push_back({s.y + s.dy, left, right, s.dy});
            // Where the run reaches past its parent, the parent's row may go
            // on beyond the parent's ends.
            if (left < s.left)
                todo.push_back({s.y - s.dy, left, s.left - 1, -s.dy});
            if (right > s.right)
                todo.push_back({s.y - s.dy, s.right + 1, right, -s.dy});
        }
        minX = std::min(minX, runs.front().first);
        maxX = std::max(maxX, runs.back().second);
        minY = std::min(minY, s.y);
        maxY = std::max(maxY, s.y);
    }
    return QRect(QPoint(minX, minY), QPoint(maxX, maxY));
}

} // namespace platform
