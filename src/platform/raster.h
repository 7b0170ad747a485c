#pragma once
// Pixel coverage of the drawing primitives, and its application to an image
// with one of the sixteen raster operations. Every primitive first collects
// the set of pixels it covers (each pixel once, so XOR drawing is exact) and
// then paints that set through scanLine. No antialiasing anywhere.
#include "platform/colour.h"
#include "platform/style_constants.h"

#include <QImage>
#include <algorithm>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <vector>

namespace platform::raster {

struct Span {
    int y, x0, x1; // inclusive
};

class Coverage {
public:
    explicit Coverage(QRect clip) : clip_(clip) {}
    const QRect& clip() const { return clip_; }
    void add(int y, int x0, int x1);
    // Adds the pixels x with lo <= x <= hi (real bounds), clipped.
    void addReal(int y, double lo, double hi);
    // Sorts and merges, so each pixel appears once.
    void normalize();
    const std::vector<Span>& spans() const { return spans_; }
    bool empty() const { return spans_.empty(); }
    QRect bounds() const;

private:
    QRect clip_;
    std::vector<Span> spans_;
};

// Wide pens: the set of pixels within width/2 of the segment (round ends).
// A zero-length segment gives a round dot of that width.
void addCapsule(Coverage& cov, QPoint a, QPoint b, int width);
// One-pixel lines: Bresenham; the last point is left out unless the line has
// zero length (then its one pixel is drawn). style is the classic DrawStyle
// (1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 nothing, else solid).
void addThinLine(Coverage& cov, QPoint a, QPoint b, bool includeLast, int style = PenStyle::Solid);
void addRect(Coverage& cov, QRect r);
// The pixels from corner a to corner b, both included, whichever way round
// they are given (QRect::normalized drops a row and a column of a reversed rect).
inline QRect rectBetween(QPoint a, QPoint b)
{
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}
void addEllipse(Coverage& cov, QPointF centre, double rx, double ry);
// The outline of an ellipse drawn with a pen of the given width.
void addEllipseOutline(Coverage& cov, QPointF centre, double rx, double ry, int width);
// The pixels on or inside the outer ellipse and outside the inner one: a
// band exactly outer minus inner wide (a pen kept inside a figure).
void addEllipseBand(Coverage& cov, QPointF centre, double outerRx, double outerRy, double innerRx, double innerRy);
// The pixels of `outline` (an ellipse's outline or band about centre) whose
// angle lies on the arc from `from` over `sweep` radians, counter-clockwise
// on the screen from 3 o'clock. The angle is the ellipse's own parameter,
// the one at which (cx + rx cos a, cy - ry sin a) lies, so an arc's ends meet
// the radii drawn to those points. A sweep of a whole turn keeps them all.
void addArcPart(Coverage& cov, const Coverage& outline, QPointF centre, double rx, double ry, double from,
                double sweep);
// Polygon interior (even-odd), sampled at pixel centres.
void addPolygon(Coverage& cov, const QPolygonF& poly);
// Pixels of an 8-bit mask above half intensity, the mask placed at origin.
void addMask(Coverage& cov, const QImage& mask, QPoint origin);

// The sixteen binary raster operations (1 black ... 13 copy pen ... 16 white)
// applied to the 24 colour bits; the alpha byte stays 0xFF.
inline QRgb rop2(int mode, QRgb pen, QRgb dst)
{
    QRgb r;
    switch (mode) {
    case DrawMode::Blackness: r = 0; break;
    case DrawMode::NotMergePen: r = ~(pen | dst); break;
    case DrawMode::MaskNotPen: r = ~pen & dst; break;
    case DrawMode::NotCopyPen: r = ~pen; break;
    case DrawMode::MaskPenNot: r = pen & ~dst; break;
    case DrawMode::Invert: r = ~dst; break;
    case DrawMode::XorPen: r = pen ^ dst; break;
    case DrawMode::NotMaskPen: r = ~(pen & dst); break;
    case DrawMode::MaskPen: r = pen & dst; break;
    case DrawMode::NotXorPen: r = ~(pen ^ dst); break;
    case DrawMode::Nop: r = dst; break;
    case DrawMode::MergeNotPen: r = ~pen | dst; break;
    case DrawMode::MergePenNot: r = pen | ~dst; break;
    case DrawMode::MergePen: r = pen | dst; break;
    case DrawMode::Whiteness: r = kWhite; break;
    default: r = pen; break; // DrawMode::CopyPen
    }
    return (r & 0x00FFFFFFu) | 0xFF000000u;
}

// FillStyle hatches: 0 solid, 2 horizontal, 3 vertical, 4 upward diagonal,
// 5 downward diagonal, 6 cross, 7 diagonal cross; gaps stay as they were.
bool hatchCovers(int fillStyle, int x, int y);

// Paints the coverage in pen (a QRgb) with draw mode mode, through the hatch
// of fillStyle (FillStyle::Solid = every pixel). Returns the rectangle that changed.
QRect paint(QImage& img, const Coverage& cov, QRgb pen, int mode, int fillStyle = FillStyle::Solid);

} // namespace platform::raster
