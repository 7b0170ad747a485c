#include "platform/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <limits>

namespace platform::raster {

namespace {
constexpr double kEps = 1e-9;

int ceilPx(double v) { return static_cast<int>(std::ceil(v - kEps)); }
int floorPx(double v) { return static_cast<int>(std::floor(v + kEps)); }

// Row range of a shape spanning [lo, hi] vertically, clipped.
bool rowRange(const QRect& clip, double lo, double hi, int& y0, int& y1)
{
    const double top = std::max(lo, double(clip.top()) - 1.0);
    const double bottom = std::min(hi, double(clip.bottom()) + 1.0);
    y0 = std::max(ceilPx(top), clip.top());
    y1 = std::min(floorPx(bottom), clip.bottom());
    return y0 <= y1;
}

// The part [t0, t1] of the segment from (px, py) (t = 0) to (qx, qy) (t = 1)
// inside the rectangle from (left, top) to (right, bottom), by Liang and
// Barsky; false when no part of it is.
bool clipSegment(double px, double py, double qx, double qy, double left, double top, double right, double bottom,
                 double& t0, double& t1)
{
    const double dx = qx - px, dy = qy - py;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {px - left, right - px, py - top, bottom - py};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}
} // namespace

void Coverage::add(int y, int x0, int x1)
{
    if (y < clip_.top() || y > clip_.bottom())
        return;
    x0 = std::max(x0, clip_.left());
    x1 = std::min(x1, clip_.right());
    if (x0 > x1)
        return;
    spans_.push_back({y, x0, x1});
}

void Coverage::addReal(int y, double lo, double hi)
{
    if (!(lo <= hi))
        return;
    lo = std::max(lo, double(clip_.left()) - 1.0);
    hi = std::min(hi, double(clip_.right()) + 1.0);
    if (lo > hi)
        return;
    add(y, ceilPx(lo), floorPx(hi));
}

void Coverage::normalize()
{
    if (spans_.size() < 2)
        return;
    const auto before = [](const Span& a, const Span& b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; };
    // A line walks its pixels in order, one way or the other: most
    // coverages need no sorting, at most a reversal.
    if (!std::is_sorted(spans_.begin(), spans_.end(), before)) {
        if (std::is_sorted(spans_.rbegin(), spans_.rend(), before))
            std::reverse(spans_.begin(), spans_.end());
        else
            std::sort(spans_.begin(), spans_.end(), before);
    }
    size_t last = 0;
    for (size_t i = 1; i < spans_.size(); ++i) {
        const Span s = spans_[i];
        Span& kept = spans_[last];
        if (kept.y == s.y && s.x0 <= kept.x1 + 1)
            kept.x1 = std::max(kept.x1, s.x1);
        else
            spans_[++last] = s;
    }
    spans_.resize(last + 1);
}

QRect Coverage::bounds() const
{
    if (spans_.empty())
        return {};
    int x0 = std::numeric_limits<int>::max(), x1 = std::numeric_limits<int>::min();
    int y0 = x0, y1 = x1;
    for (const Span& s : spans_) {
        x0 = std::min(x0, s.x0);
        x1 = std::max(x1, s.x1);
        y0 = std::min(y0, s.y);
        y1 = std::max(y1, s.y);
    }
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

void addCapsule(Coverage& cov, QPoint pa, QPoint pb, int width)
{
    const double r = std::max(1, width) / 2.0;
    // Odd widths centre on the pixel, even widths on its top-left corner,
    // so a dot of width w is w pixels across.
    const double shift = (std::max(1, width) % 2 == 0) ? -0.5 : 0.0;
    const double ax = pa.x() + shift, ay = pa.y() + shift;
    const double bx = pb.x() + shift, by = pb.y() + shift;
    const double dx = bx - ax, dy = by - ay;
    const double len = std::hypot(dx, dy);
    const double ux = len > 0 ? dx / len : 0, uy = len > 0 ? dy / len : 0;
    const double nx = -uy, ny = ux;
    const double r2 = r * r + kEps;

    int y0, y1;
    if (!rowRange(cov.clip(), std::min(ay, by) - r, std::max(ay, by) + r, y0, y1))
        return;
    for (int y = y0; y <= y1; ++y) {
        double lo = std::numeric_limits<double>::infinity(), hi = -lo;
        auto disc = [&](double cx, double cy) {
            const double d = y - cy;
            if (d * d <= r2) {
                const double h = std::sqrt(std::max(0.0, r2 - d * d));
                lo = std::min(lo, cx - h);
                hi = std::max(hi, cx + h);
            }
        };
        disc(ax, ay);
        disc(bx, by);
        if (len > 0) {
            const double dyA = y - ay;
            double sLo = -std::numeric_limits<double>::infinity(), sHi = -sLo;
            bool empty = false;
            // Along the segment: 0 <= t <= len.
            if (std::abs(ux) < 1e-12) {
                const double t = dyA * uy;
                if (t < -kEps || t > len + kEps)
                    empty = true;
            } else {
                double e1 = ax + (0 - dyA * uy) / ux, e2 = ax + (len - dyA * uy) / ux;
                if (e1 > e2)
                    std::swap(e1, e2);
                sLo = std::max(sLo, e1);
                sHi = std::min(sHi, e2);
            }
            // Across the segment: |s| <= r.
            if (std::abs(nx) < 1e-12) {
                if (std::abs(dyA * ny) > r + kEps)
                    empty = true;
            } else {
                double e1 = ax + (-r - dyA * ny) / nx, e2 = ax + (r - dyA * ny) / nx;
                if (e1 > e2)
                    std::swap(e1, e2);
                sLo = std::max(sLo, e1);
                sHi = std::min(sHi, e2);
            }
            if (!empty && sLo <= sHi) {
                lo = std::min(lo, sLo);
                hi = std::max(hi, sHi);
            }
        }
        cov.addReal(y, lo, hi);
    }
}

void addThinLine(Coverage& cov, QPoint a, QPoint b, bool includeLast, int style)
{
    if (style == PenStyle::Invisible)
        return;
    // Dash patterns in pixels, alternating on and off.
    static const std::vector<int> kDash{18, 6}, kDot{3, 3}, kDashDot{9, 6, 3, 6}, kDashDotDot{9, 3, 3, 3, 3, 3};
    const std::vector<int>* pattern = nullptr;
    switch (style) {
    case PenStyle::Dash: pattern = &kDash; break;
    case PenStyle::Dot: pattern = &kDot; break;
    case PenStyle::DashDot: pattern = &kDashDot; break;
    case PenStyle::DashDotDot: pattern = &kDashDotDot; break;
    default: break;
    }
    if (a == b) {
        cov.add(a.y(), a.x(), a.x());
        return;
    }
    const int dx = std::abs(b.x() - a.x()), sx = a.x() < b.x() ? 1 : -1;
    const int dy = -std::abs(b.y() - a.y()), sy = a.y() < b.y() ? 1 : -1;
    // One pixel per step along the longer axis. A line may run millions of
    // pixels outside the picture (a spiral near a pole), so only the steps
    // that can land in it are walked: the pixel of step k lies on the exact
    // line along the longer axis and within half a pixel of it across, so
    // no pixel of a step whose exact point is more than a pixel outside the
    // picture can fall in it. One step either way absorbs rounding.
    const int steps = std::max(dx, -dy);
    const QRect& clip = cov.clip();
    double t0 = 0, t1 = 1;
    if (!clipSegment(a.x(), a.y(), b.x(), b.y(), clip.left() - 1.0, clip.top() - 1.0, clip.right() + 1.0,
                     clip.bottom() + 1.0, t0, t1))
        return;
    const std::int64_t first = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor(t0 * steps)) - 1);
    const std::int64_t end = std::min<std::int64_t>(steps, static_cast<std::int64_t>(std::ceil(t1 * steps)) + 1);
    // Where the walk from a stands after `first` steps: every step moves
    // along the longer axis, and the shorter one has moved the rounded share
    // of the way (halves up), which is what the error term's tests decide.
    // The error term follows from the position: e = dx (v + 1) + dy (u + 1).
    const std::int64_t along = dx, across = -dy;
    std::int64_t u = first, v = first;
    if (along >= across)
        v = (2 * across * first + along) / (2 * along);
    else
        u = (2 * along * first + across) / (2 * across);
    int x = a.x() + sx * static_cast<int>(u), y = a.y() + sy * static_cast<int>(v);
    int e = static_cast<int>(along * (v + 1) - across * (u + 1));
    // The dash pattern runs on from the line's start.
    size_t seg = 0;
    int left = 0;
    if (pattern) {
        int period = 0;
        for (int n : *pattern)
            period += n;
        int into = static_cast<int>(first % period);
        left = (*pattern)[0];
        while (into >= left) {
            into -= left;
            seg = (seg + 1) % pattern->size();
            left = (*pattern)[seg];
        }
        left -= into;
    }
    // Neighbouring pixels of one row are added as one span.
    bool run = false;
    int runY = 0, runX0 = 0, runX1 = 0;
    auto plot = [&](int px, int py) {
        if (run && py == runY && (px == runX1 + 1 || px == runX0 - 1)) {
            runX0 = std::min(runX0, px);
            runX1 = std::max(runX1, px);
            return;
        }
        if (run)
            cov.add(runY, runX0, runX1);
        run = true;
        runY = py;
        runX0 = runX1 = px;
    };
    for (std::int64_t k = first;; ++k) {
        const bool last = x == b.x() && y == b.y();
        if (last && !includeLast)
            break;
        if (!pattern || seg % 2 == 0)
            plot(x, y);
        if (pattern && --left == 0) {
            seg = (seg + 1) % pattern->size();
            left = (*pattern)[seg];
        }
        if (last || k == end)
            break;
        const int e2 = 2 * e;
        if (e2 >= dy) {
            e += dy;
            x += sx;
        }
        if (e2 <= dx) {
            e += dx;
            y += sy;
        }
    }
    if (run)
        cov.add(runY, runX0, runX1);
}

void addRect(Coverage& cov, QRect r)
{
    r = r.normalized().intersected(cov.clip());
    for (int y = r.top(); y <= r.bottom(); ++y)
        cov.add(y, r.left(), r.right());
}

void addEllipse(Coverage& cov, QPointF c, double rx, double ry)
{
    rx = std::abs(rx);
    ry = std::abs(ry);
    int y0, y1;
    if (!rowRange(cov.clip(), c.y() - ry, c.y() + ry, y0, y1))
        return;
    for (int y = y0; y <= y1; ++y) {
        const double d = y - c.y();
        if (ry <= 0) {
            if (std::abs(d) <= kEps)
                cov.addReal(y, c.x() - rx, c.x() + rx);
            continue;
        }
        const double q = 1.0 - (d / ry) * (d / ry);
        if (q < -kEps)
            continue;
        const double h = rx * std::sqrt(std::max(0.0, q));
        cov.addReal(y, c.x() - h, c.x() + h);
    }
}

void addEllipseOutline(Coverage& cov, QPointF c, double rx, double ry, int width)
{
    rx = std::abs(rx);
    ry = std::abs(ry);
    const double half = std::max(1, width) / 2.0;
    const double orx = rx + half, ory = ry + half;
    const double irx = rx - half, iry = ry - half;
    int y0, y1;
    if (!rowRange(cov.clip(), c.y() - ory, c.y() + ory, y0, y1))
        return;
    for (int y = y0; y <= y1; ++y) {
        const double d = y - c.y();
        const double qo = 1.0 - (d / ory) * (d / ory);
        if (qo < -kEps)
            continue;
        const double ho = orx * std::sqrt(std::max(0.0, qo));
        double hi = -1;
        if (irx > 0 && iry > 0) {
            const double qi = 1.0 - (d / iry) * (d / iry);
            if (qi > kEps)
                hi = irx * std::sqrt(qi);
        }
        if (hi < 0) {
            cov.addReal(y, c.x() - ho, c.x() + ho);
        } else {
            // Exclude the inner ellipse: pixels strictly inside it stay.
            const int innerL = static_cast<int>(std::floor(c.x() - hi)) + 1;
            const int innerR = static_cast<int>(std::ceil(c.x() + hi)) - 1;
            const int outerL = ceilPx(c.x() - ho), outerR = floorPx(c.x() + ho);
            cov.add(y, outerL, std::min(outerR, innerL - 1));
            cov.add(y, std::max(outerL, innerR + 1), outerR);
        }
    }
}

void addEllipseBand(Coverage& cov, QPointF c, double orx, double ory, double irx, double iry)
{
    orx = std::abs(orx);
    ory = std::abs(ory);
    int y0, y1;
    if (!rowRange(cov.clip(), c.y() - ory, c.y() + ory, y0, y1))
        return;
    for (int y = y0; y <= y1; ++y) {
        const double d = y - c.y();
        const double qo = ory > 0 ? 1.0 - (d / ory) * (d / ory) : (std::abs(d) <= kEps ? 0.0 : -1.0);
        if (qo < -kEps)
            continue;
        const double ho = orx * std::sqrt(std::max(0.0, qo));
        // An inner ellipse shrunk to a point or a line still holds its pixels.
        double qi = -1.0;
        if (irx >= 0 && iry > 0)
            qi = 1.0 - (d / iry) * (d / iry);
        else if (irx >= 0 && iry == 0 && std::abs(d) <= kEps)
            qi = 0.0;
        if (qi < -kEps) {
            cov.addReal(y, c.x() - ho, c.x() + ho);
            continue;
        }
        // Pixels on the inner ellipse belong to the inside, not to the band.
        const double hi = irx * std::sqrt(std::max(0.0, qi));
        const int outerL = ceilPx(c.x() - ho), outerR = floorPx(c.x() + ho);
        cov.add(y, outerL, std::min(outerR, ceilPx(c.x() - hi) - 1));
        cov.add(y, std::max(outerL, floorPx(c.x() + hi) + 1), outerR);
    }
}

void addArcPart(Coverage& cov, const Coverage& outline, QPointF c, double rx, double ry, double from, double sweep)
{
    constexpr double kTurn = 2 * 3.14159265358979323846;
    constexpr double kSlack = 1e-7;
    if (sweep >= kTurn - kSlack) {
        for (const Span& s : outline.spans())
            cov.add(s.y, s.x0, s.x1);
        return;
    }
    // Scaling both offsets by the other axis turns the parameter into a
    // plain atan2; a flat ellipse falls back to the polar angle.
    const bool flat = !(rx > 0 && ry > 0);
    const auto inside = [&](int x, int y) {
        const double dx = x - c.x(), dy = c.y() - y;
        double a = flat ? std::atan2(dy, dx) : std::atan2(dy * rx, dx * ry);
        a = std::fmod(a - from, kTurn);
        if (a < 0)
            a += kTurn;
        return a <= sweep + kSlack || a >= kTurn - kSlack;
    };
    for (const Span& s : outline.spans()) {
        int run = -1;
        for (int x = s.x0; x <= s.x1; ++x) {
            if (inside(x, s.y)) {
                if (run < 0)
                    run = x;
            } else if (run >= 0) {
                cov.add(s.y, run, x - 1);
                run = -1;
            }
        }
        if (run >= 0)
            cov.add(s.y, run, s.x1);
    }
}

void addPolygon(Coverage& cov, const QPolygonF& poly)
{
    if (poly.size() < 3)
        return;
    const QRectF b = poly.boundingRect();
    int y0, y1;
    if (!rowRange(cov.clip(), b.top(), b.bottom(), y0, y1))
        return;
    std::vector<double> xs;
    const int n = poly.size();
    for (int y = y0; y <= y1; ++y) {
        xs.clear();
        for (int i = 0; i < n; ++i) {
            const QPointF p = poly[i], q = poly[(i + 1) % n];
            if ((p.y() <= y && q.y() > y) || (q.y() <= y && p.y() > y)) {
                xs.push_back(p.x() + (y - p.y()) * (q.x() - p.x()) / (q.y() - p.y()));
            }
        }
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            cov.addReal(y, xs[i], xs[i + 1]);
    }
}

void addMask(Coverage& cov, const QImage& mask, QPoint origin)
{
    const QImage m = mask.format() == QImage::Format_Grayscale8 ? mask : mask.convertToFormat(QImage::Format_Grayscale8);
    // The sizes once: read per pixel they cost more than the scan itself.
    const int width = m.width(), height = m.height();
    for (int my = 0; my < height; ++my) {
        const uchar* row = m.constScanLine(my);
        int start = -1;
        for (int mx = 0; mx <= width; ++mx) {
            const bool on = mx < width && row[mx] > 127;
            if (on && start < 0)
                start = mx;
            if (!on && start >= 0) {
                cov.add(origin.y() + my, origin.x() + start, origin.x() + mx - 1);
                start = -1;
            }
        }
    }
}

namespace {
// A run of one pixel value. Where wchar_t is 32 bits, the C library's
// wmemset fills it with wide stores, several times faster than a plain loop
// over long runs (large filled boxes).
void fillRow(QRgb* p, int n, QRgb v)
{
    if constexpr (sizeof(wchar_t) == sizeof(QRgb)) {
        if (n >= 32) {
            std::wmemset(reinterpret_cast<wchar_t*>(p), static_cast<wchar_t>(v), static_cast<size_t>(n));
            return;
        }
    }
    std::fill_n(p, n, v);
}
} // namespace

bool hatchCovers(int fillStyle, int x, int y)
{
    const int hx = x & 7, hy = y & 7;
    switch (fillStyle) {
    case FillStyle::HorizontalLine: return hy == 0;
    case FillStyle::VerticalLine: return hx == 0;
    case FillStyle::UpwardDiagonal: return ((hx + hy) & 7) == 7;
    case FillStyle::DownwardDiagonal: return hx == hy;
    case FillStyle::Cross: return hx == 0 || hy == 0;
    case FillStyle::DiagonalCross: return hx == hy || ((hx + hy) & 7) == 7;
    default: return true;
    }
}

QRect paint(QImage& img, const Coverage& cov, QRgb pen, int mode, int fillStyle)
{
    if (cov.empty() || img.isNull() || mode == DrawMode::Nop)
        return {};
    const bool hatched = fillStyle >= FillStyle::HorizontalLine && fillStyle <= FillStyle::DiagonalCross;
    const QRgb solid = (pen & 0x00FFFFFFu) | 0xFF000000u;
    // The rows are found from one pointer: scanLine() checks for sharing on
    // every call, which costs as much as a short span's pixels.
    uchar* const bits = img.bits();
    const qsizetype stride = img.bytesPerLine();
    for (const Span& s : cov.spans()) {
        auto* row = reinterpret_cast<QRgb*>(bits + s.y * stride);
        if (!hatched && mode == DrawMode::CopyPen) {
            fillRow(row + s.x0, s.x1 - s.x0 + 1, solid);
            continue;
        }
        for (int x = s.x0; x <= s.x1; ++x)
            if (!hatched || hatchCovers(fillStyle, x, s.y))
                row[x] = rop2(mode, pen, row[x]);
    }
    return cov.bounds();
}

} // namespace platform::raster
