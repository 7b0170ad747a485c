// The picture box's drawing primitives: lines, circles, points, text and
// PaintPicture, each drawn into the persistent image through writable() and
// shown as one repaint of what it changed.
#include "platform/picturebox.h"
#include "platform/picturebox_pixels.h"

#include "platform/errors.h"
#include "platform/raster.h"
#include "platform/units.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {
// The three-operand raster operation of PaintPicture on 24 colour bits.
QRgb rop3(int code, QRgb p, QRgb s, QRgb d)
{
    // Takes bits 16 to 23 of the opcode as an eight-bit truth table. Bit i of that byte chooses
    // the combination where pattern is set if i has 4, source if i has 2 and destination if i has
    // 1.
    const int rop = (code >> 16) & 0xFF;
    QRgb r = 0;
    for (int i = 0; i < 8; ++i) {
        if (!((rop >> i) & 1))
            continue;
        // Each set bit adds one minterm, ORed in for all 24 colour bits at once. For example, the
        // byte 0xCC sets bits 2, 3, 6 and 7, and their four minterms reduce to s, a plain copy of
        // the source.
        const QRgb mp = (i & 4) ? p : ~p;
        const QRgb ms = (i & 2) ? s : ~s;
        const QRgb md = (i & 1) ? d : ~d;
        r |= mp & ms & md;
    }
    // The complements set the alpha byte too, so it is masked off and forced opaque.
    return (r & 0x00FFFFFFu) | 0xFF000000u;
}
} // namespace

// --- primitives ----------------------------------------------------------------

void PictureBox::Line(double x1, double y1, double x2, double y2, std::optional<Colour> c, Box box)
{
    const Colour col = c ? *c : foreColor_;
    const QPoint a = devicePoint(x1, y1), b = devicePoint(x2, y2);
    // The current point moves to the end even when nothing is drawn: no image, or an invisible
    // pen.
    currentX_ = x2;
    currentY_ = y2;
    if (!hasImage())
        return;
    QRect changed;
    auto outline = [&](raster::Coverage& cov, QPoint p, QPoint q) {
        if (drawWidth_ > 1)
            raster::addCapsule(cov, p, q, drawWidth_);
        else
            raster::addThinLine(cov, p, q, true, drawStyle_);
    };
    if (box == Box::None) {
        if (drawStyle_ == PenStyle::Invisible)
            return;
        raster::Coverage cov(clientRect());
        if (drawWidth_ > 1)
            raster::addCapsule(cov, a, b, drawWidth_);
        else
            raster::addThinLine(cov, a, b, false, drawStyle_);
        cov.normalize();
        // writable() gets only the coverage's bounds, so only that part is kept for boxes sharing
        // the image. paint() returns the rectangle it actually changed.
        changed = raster::paint(writable(cov.bounds()), cov, penOf(col), drawMode_);
    } else {
        const QRect r = raster::rectBetween(a, b);
        // With B, the interior is painted first in the fill colour and style, so the outline
        // painted next lies on top of it.
        if (box == Box::B && fillStyle_ != FillStyle::Transparent) {
            raster::Coverage fill(clientRect());
            raster::addRect(fill, r);
            fill.normalize();
            changed = raster::paint(writable(fill.bounds()), fill, penOf(fillColor_), drawMode_, fillStyle_);
        }
        raster::Coverage cov(clientRect());
        // BF paints the rectangle solid in the pen colour, not the fill colour.
        if (box == Box::BF)
            raster::addRect(cov, r);
        // A thin BF needs no outline because the solid rectangle already covers it. A wide pen
        // adds outline edges that reach beyond the rectangle, even when the draw style is
        // invisible.
        if (box == Box::B || drawWidth_ > 1) {
            if (drawStyle_ != PenStyle::Invisible || box == Box::BF) {
                outline(cov, r.topLeft(), r.topRight());
                outline(cov, r.topRight(), r.bottomRight());
                outline(cov, r.bottomRight(), r.bottomLeft());
                outline(cov, r.bottomLeft(), r.topLeft());
            }
        }
        cov.normalize();
        // Unites with the fill's changed area, so one imageChanged call reports both passes.
        changed |= raster::paint(writable(cov.bounds()), cov, penOf(col), drawMode_);
    }
    imageChanged(changed);
}

void PictureBox::Circle(double x, double y, double r, std::optional<Colour> c, std::optional<double> start,
                        std::optional<double> end, std::optional<double> aspect)
{
    const Colour col = c ? *c : foreColor_;
    currentX_ = x;
    currentY_ = y;
    if (!hasImage())
        return;
    const QPoint centre = devicePoint(x, y);
    // The radius is scaled by the horizontal units only, for both axes. For example, a
    // 300-pixel-wide client with ScaleWidth 4500 gives 1/15, so r = 150 becomes 10 pixels. A zero
    // ScaleWidth gives a zero radius.
    const double sx = scaleWidth_ ? std::abs(clientPixels().width() / scaleWidth_) : 0;
    const double rPx = std::abs(r) * sx;
    const double asp = aspect ? std::abs(*aspect) : 1.0;
    double rx = rPx, ry = rPx;
    // An aspect below 1 flattens the ellipse vertically. Above 1 it narrows it horizontally, for
    // example aspect 2 halves rx. The other radius keeps the full size.
    if (asp < 1.0)
        ry = rPx * asp;
    else if (asp > 1.0)
        rx = rPx / asp;
    const QPointF cf(centre);
    // Draw style 6 keeps a wide pen inside the figure: its outer edge lies on
    // the circle instead of straddling it.
    const double inset = drawStyle_ == PenStyle::InsideSolid && drawWidth_ > 1 ? drawWidth_ / 2.0 : 0.0;
    // orx and ory follow the middle of the pen. With drawWidth 4 they lie 2 pixels inside rx and
    // ry, and they are clamped at 0 for tiny circles.
    const double orx = std::max(0.0, rx - inset), ory = std::max(0.0, ry - inset);

    QRect changed;
    const bool arc = start || end;
    if (!arc) {
        if (fillStyle_ != FillStyle::Transparent) {
            raster::Coverage fill(clientRect());
            raster::addEllipse(fill, cf, rx, ry);
            fill.normalize();
            changed = raster::paint(writable(fill.bounds()), fill, penOf(fillColor_), drawMode_, fillStyle_);
        }
        if (drawStyle_ != PenStyle::Invisible) {
            raster::Coverage cov(clientRect());
            if (inset > 0)
                raster::addEllipseBand(cov, cf, rx, ry, rx - drawWidth_, ry - drawWidth_);
            else
                raster::addEllipseOutline(cov, cf, rx, ry, drawWidth_);
            cov.normalize();
            changed |= raster::paint(writable(cov.bounds()), cov, penOf(col), drawMode_);
        }
        imageChanged(changed);
        return;
    }

    // An arc from the absolute start angle to the absolute end angle,
    // counter-clockwise on the screen (radians from 3 o'clock); equal ones
    // make the whole circle. A negative angle also draws the radius to its
    // end. The arc is the part of the very outline the whole figure has, so
    // arcs that meet make the circle without gaps or extra pixels.
    const double twoPi = 2 * std::numbers::pi;
    // A missing start counts as 0 and a missing end as 2π.
    const double s = start ? *start : 0.0, e = end ? *end : twoPi;
    const bool radiusS = s < 0, radiusE = e < 0;
    // Only the angle's size counts for the position; its sign only asks for a radius. For example,
    // a start of -π/2 begins at π/2 and draws the radius there.
    const double a0 = std::fmod(std::abs(s), twoPi);
    double a1 = std::fmod(std::abs(e), twoPi);
    // An end at or before the start wraps once. For example, start 3π/2 and end π/2 give a1 =
    // 5π/2, an arc through 0. Equal angles, such as 0 and 2π (which fmod maps to 0), become a full
    // 2π.
    if (a1 <= a0)
        a1 += twoPi;
    const bool whole = a1 - a0 >= twoPi;
    // Where the pen's middle crosses the angle.
    const auto onPen = [&](double a) { return QPointF(cf.x() + orx * std::cos(a), cf.y() - ory * std::sin(a)); };
    const auto pixel = [](QPointF p) {
        return QPoint(static_cast<int>(roundHalfEven(p.x())), static_cast<int>(roundHalfEven(p.y())));
    };

    // A pie is filled only when a radius closes the shape. A plain arc encloses nothing.
    if (fillStyle_ != FillStyle::Transparent && (radiusS || radiusE)) {
        // The mean radius times the span is about the arc's length. For example, rx = ry = 50 over
        // π gives 100π, and the step count below becomes 157, about one per pixel, clamped to 8 to
        // 4096.
        const double circumference = (rx + ry) * (a1 - a0);
        const int steps = std::clamp(static_cast<int>(circumference / 2.0), 8, 4096);
        QPolygonF pie;
        for (int i = 0; i <= steps; ++i)
            pie << onPen(a0 + (a1 - a0) * i / steps);
        // Closing the polygon through the centre makes it a wedge rather than a segment.
        pie << cf;
        raster::Coverage fill(clientRect());
        raster::addPolygon(fill, pie);
        fill.normalize();
        changed = raster::paint(writable(fill.bounds()), fill, penOf(fillColor_), drawMode_, fillStyle_);
    }
    if (drawStyle_ != PenStyle::Invisible) {
        raster::Coverage ring(clientRect());
        if (inset > 0)
            raster::addEllipseBand(ring, cf, rx, ry, rx - drawWidth_, ry - drawWidth_);
        else
            raster::addEllipseOutline(ring, cf, rx, ry, drawWidth_);
        raster::Coverage cov(clientRect());
        // The arc is cut from the whole ring, so it has exactly the pixels that the full circle
        // would have there.
        raster::addArcPart(cov, ring, cf, rx, ry, a0, a1 - a0);
        const auto seg = [&](QPoint p, QPoint q) {
            if (drawWidth_ > 1)
                raster::addCapsule(cov, p, q, drawWidth_);
            else
                raster::addThinLine(cov, p, q, true);
        };
        // A wide pen ends an arc round, as it ends a line.
        if (drawWidth_ > 1 && !whole) {
            // A capsule from a point to itself is a round dot the width of the pen, which caps the
            // arc's end.
            seg(pixel(onPen(a0)), pixel(onPen(a0)));
            seg(pixel(onPen(a1)), pixel(onPen(a1)));
        }
        if (radiusS)
            seg(centre, pixel(onPen(a0)));
        if (radiusE)
            seg(centre, pixel(onPen(a1)));
        cov.normalize();
        changed |= raster::paint(writable(cov.bounds()), cov, penOf(col), drawMode_);
    }
    imageChanged(changed);
}

void PictureBox::PSet(double x, double y, std::optional<Colour> c)
{
    const Colour col = c ? *c : foreColor_;
    currentX_ = x;
    currentY_ = y;
    if (!hasImage())
        return;
    const QPoint p = devicePoint(x, y);
    raster::Coverage cov(clientRect());
    // A wide pen makes a dot of the pen's width. Otherwise a single one-pixel span is added on row
    // y.
    if (drawWidth_ > 1)
        raster::addCapsule(cov, p, p, drawWidth_);
    else
        cov.add(p.y(), p.x(), p.x());
    imageChanged(raster::paint(writable(cov.bounds()), cov, penOf(col), drawMode_));
}

Colour PictureBox::Point(double x, double y) const
{
    const QPoint p = devicePoint(x, y);
    // A point off the image reads as -1 rather than as a colour.
    if (!clientRect().contains(p))
        return -1;
    return fromPixel(devicePixel(p.x(), p.y()));
}

QFont PictureBox::makeFont() const
{
    QFont f(fontName_);
    // 15 twips to a pixel is 96 pixels to the inch.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(fontSize_ * 96.0 / 72.0))));
    f.setBold(fontBold_);
    f.setItalic(fontItalic_);
    f.setUnderline(fontUnderline_);
    // Without antialiasing, the glyph mask below is all-or-nothing per pixel.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

namespace {
QStringList textLines(const QString& text)
{
    QString t = text;
    // CRLF is replaced first so that it makes one break, not two. Text with no break, even empty
    // text, still yields one line.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}
} // namespace

void PictureBox::Print(const QString& text)
{
    const QFont font = makeFont();
    const QFontMetrics fm(font);
    const QStringList lines = textLines(text);
    // Every line starts at the same x. Only y advances.
    const int x0 = static_cast<int>(roundHalfEven(deviceX(currentX_)));
    int y = static_cast<int>(roundHalfEven(deviceY(currentY_)));
    QRect changed;
    for (const QString& line : lines) {
        const int w = std::max(1, fm.horizontalAdvance(line));
        const int h = fm.height();
        if (hasImage() && !line.isEmpty()) {
            if (!fontTransparent_) {
                raster::Coverage bg(clientRect());
                raster::addRect(bg, QRect(x0, y, w, h));
                // An opaque font first paints its line's advance box in the back colour.
                changed |= raster::paint(writable(bg.bounds()), bg, penOf(backColor_), drawMode_);
            }
            // The extra maxWidth gives room to glyphs that overhang their advance, such as italic
            // ones.
            QImage mask(w + fm.maxWidth(), h, QImage::Format_Grayscale8);
            mask.fill(0);
            {
                QPainter p(&mask);
                p.setRenderHint(QPainter::TextAntialiasing, false);
                p.setFont(font);
                p.setPen(Qt::white);
                // Text is drawn at the ascent, so the line's top lands on row 0 of the mask.
                p.drawText(0, fm.ascent(), line);
            }
            raster::Coverage cov(clientRect());
            raster::addMask(cov, mask, QPoint(x0, y));
            cov.normalize();
            changed |= raster::paint(writable(cov.bounds()), cov, penOf(foreColor_), drawMode_);
        }
        // Empty lines and an imageless box still move down one line height.
        y += h;
    }
    // After printing, the current point is at user x 0, on the line below the last one printed.
    currentX_ = 0;
    currentY_ = userY(y);
    imageChanged(changed);
}

double PictureBox::TextWidth(const QString& text) const
{
    const QFontMetrics fm(makeFont());
    int w = 0;
    for (const QString& line : textLines(text))
        w = std::max(w, fm.horizontalAdvance(line));
    const int pw = clientPixels().width();
    // Converts the widest line from pixels to user units. For example, 60 pixels in a 300-pixel
    // client with ScaleWidth 4500 gives 900. A client with no width answers in twips.
    return pw ? w * scaleWidth_ / pw : w * kTwipsPerPixel;
}

double PictureBox::TextHeight(const QString& text) const
{
    const QFontMetrics fm(makeFont());
    // The height is the line height times the number of lines, so text with one break measures two
    // lines.
    const int h = fm.height() * static_cast<int>(textLines(text).size());
    const int ph = clientPixels().height();
    return ph ? h * scaleHeight_ / ph : h * kTwipsPerPixel;
}

void PictureBox::PaintPicture(const QImage& pic, double x1, double y1, std::optional<double> w1,
                              std::optional<double> h1, std::optional<double> x2, std::optional<double> y2,
                              std::optional<double> w2, std::optional<double> h2, int opcode)
{
    // A null picture raises an error even before the imageless case returns.
    if (pic.isNull())
        raise(err::InvalidPicture);
    if (!hasImage())
        return;
    const QImage src = asRgb32(pic);
    // These factors keep their sign, so a negative ScaleWidth or ScaleHeight also turns the sizes
    // negative.
    const double sx = scaleWidth_ ? clientPixels().width() / scaleWidth_ : 0;
    const double sy = scaleHeight_ ? clientPixels().height() / scaleHeight_ : 0;
    // Clamping keeps the rounded value within int range for huge user coordinates.
    auto px = [](double v) { return static_cast<int>(roundHalfEven(std::clamp(v, -1.0e8, 1.0e8))); };

    const int dx = px(deviceX(x1)), dy = px(deviceY(y1));
    const int dw = w1 ? px(*w1 * sx) : src.width();
    const int dh = h1 ? px(*h1 * sy) : src.height();
    const int srcX = x2 ? px(*x2 * sx) : 0, srcY = y2 ? px(*y2 * sy) : 0;
    const int sw = w2 ? px(*w2 * sx) : src.width();
    const int sh = h2 ? px(*h2 * sy) : src.height();
    if (!dw || !dh || !sw || !sh)
        return;
    // Mirroring happens when exactly one of the destination and source sizes is negative. Two
    // negative sizes cancel out.
    const bool flipH = (dw < 0) != (sw < 0), flipV = (dh < 0) != (sh < 0);
    // Both rectangles are normalised to positive sizes, with their top-left at the lesser edge.
    const QRect destRect = QRect(QPoint(std::min(dx, dx + dw), std::min(dy, dy + dh)), QSize(std::abs(dw), std::abs(dh)));
    const QRect srcRect = QRect(QPoint(std::min(srcX, srcX + sw), std::min(srcY, srcY + sh)), QSize(std::abs(sw), std::abs(sh)));

    // An unscaled, unmirrored copy from inside the source reads the source's
    // rows as they are; anything else is made into a part of its own first.
    const bool direct = !flipH && !flipV && srcRect.size() == destRect.size() && src.rect().contains(srcRect);
    QImage part;
    if (!direct) {
        part = src.copy(srcRect); // outside the source reads as black
        if (part.size() != destRect.size())
            part = part.scaled(destRect.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (flipH || flipV)
            part = part.mirrored(flipH, flipV);
        // Scaling or mirroring may change the format, so the part is brought back to 32-bit pixels
        // before being read row by row.
        part = asRgb32(part);
    }
    const QImage& from = direct ? src : part;
    // The direct path reads the source in place, offset by the source rectangle. A made part
    // starts at 0.
    const QPoint origin = direct ? srcRect.topLeft() : QPoint(0, 0);

    const QRect clip = destRect.intersected(clientRect());
    if (clip.isEmpty())
        return;
    // The fill colour serves as the pattern operand of the raster operation.
    const QRgb pat = penOf(fillColor_);
    // A plain copy covers the clip whole: an image shared with the undo
    // levels gets its own copy of the rest only.
    QImage& img = opcode == RasterOp::SrcCopy ? writableOver(clip) : writable(clip);
    // Both rows start at the clip's left edge, which lies inside each of them.
    const int w = clip.width(), partLeft = origin.x() + clip.left() - destRect.left();
    for (int y = clip.top(); y <= clip.bottom(); ++y) {
        auto* d = reinterpret_cast<QRgb*>(img.scanLine(y)) + clip.left();
        const auto* s =
            reinterpret_cast<const QRgb*>(from.constScanLine(origin.y() + y - destRect.top())) + partLeft;
        if (opcode == RasterOp::SrcCopy) {
            // RGB32 pixels carry the alpha byte 0xFF already.
            std::copy_n(s, w, d);
        } else {
            for (int i = 0; i < w; ++i)
                d[i] = rop3(opcode, pat, s[i], d[i]);
        }
    }
    // Only the clipped area is reported as changed.
    imageChanged(clip);
}

} // namespace platform
