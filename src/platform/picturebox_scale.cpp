// The picture box's scale: its units in twips for the controls placed on
// it, and in pixels for the primitives and the mouse.
#include "platform/picturebox.h"

#include "platform/errors.h"
#include "platform/units.h"

#include <algorithm>

namespace platform {

// --- container mapping -------------------------------------------------------

// A box of no size still has the units of its scale mode: a control placed
// on it while it is empty keeps its size in twips or pixels.
double PictureBox::emptyUnitsPerTwip() const
{
    // Only the Twips and Pixels modes have units without a size; User mode gives 0, which sends
    // the empty-box mappings below to their zero results.
    return scaleMode_ == Twips ? 1.0 : scaleMode_ == Pixels ? 1.0 / kTwipsPerPixel : 0.0;
}

// Maps a user coordinate to twips from the client's left edge: with scaleLeft_ 100, scaleWidth_
// 1000 and a client 3000 twips wide, u = 400 gives 300 * 3000 / 1000 = 900.
double PictureBox::toTwipsX(double u) const
{
    if (!clientTwipsW() && emptyUnitsPerTwip())
        return (u - scaleLeft_) / emptyUnitsPerTwip();
    return scaleWidth_ ? (u - scaleLeft_) * clientTwipsW() / scaleWidth_ : 0;
}
double PictureBox::toTwipsY(double u) const
{
    if (!clientTwipsH() && emptyUnitsPerTwip())
        return (u - scaleTop_) / emptyUnitsPerTwip();
    return scaleHeight_ ? (u - scaleTop_) * clientTwipsH() / scaleHeight_ : 0;
}
// The inverse of toTwipsX: 900 twips in that same scale gives 100 + 900 * 1000 / 3000 = 400.
double PictureBox::fromTwipsX(double t) const
{
    const double cw = clientTwipsW();
    return cw ? scaleLeft_ + t * scaleWidth_ / cw : scaleLeft_ + t * emptyUnitsPerTwip();
}
double PictureBox::fromTwipsY(double t) const
{
    const double ch = clientTwipsH();
    return ch ? scaleTop_ + t * scaleHeight_ / ch : scaleTop_ + t * emptyUnitsPerTwip();
}
// Widths and heights scale like coordinates but ignore the scale's origin.
double PictureBox::toTwipsW(double u) const
{
    if (!clientTwipsW() && emptyUnitsPerTwip())
        return u / emptyUnitsPerTwip();
    return scaleWidth_ ? u * clientTwipsW() / scaleWidth_ : 0;
}
double PictureBox::toTwipsH(double u) const
{
    if (!clientTwipsH() && emptyUnitsPerTwip())
        return u / emptyUnitsPerTwip();
    return scaleHeight_ ? u * clientTwipsH() / scaleHeight_ : 0;
}
double PictureBox::fromTwipsW(double t) const
{
    const double cw = clientTwipsW();
    return cw ? t * scaleWidth_ / cw : t * emptyUnitsPerTwip();
}
double PictureBox::fromTwipsH(double t) const
{
    const double ch = clientTwipsH();
    return ch ? t * scaleHeight_ / ch : t * emptyUnitsPerTwip();
}

// --- scale ---------------------------------------------------------------------

void PictureBox::refreshScaleFromSize()
{
    // User mode keeps its scale as set; the two fixed modes put the origin at 0 and take the
    // current client size, so a resize follows them.
    if (scaleMode_ == Twips) {
        scaleLeft_ = scaleTop_ = 0;
        scaleWidth_ = clientTwipsW();
        scaleHeight_ = clientTwipsH();
    } else if (scaleMode_ == Pixels) {
        scaleLeft_ = scaleTop_ = 0;
        scaleWidth_ = clientPixels().width();
        scaleHeight_ = clientPixels().height();
    }
}

void PictureBox::setScaleMode(int m)
{
    // Only User, Twips and Pixels are accepted; any other value raises InvalidPropertyValue.
    if (m != User && m != Twips && m != Pixels)
        raise(err::InvalidPropertyValue);
    scaleMode_ = m;
    refreshScaleFromSize();
}

void PictureBox::setScaleLeft(double v)
{
    scaleLeft_ = v;
    // Setting any scale property switches to User, so a later refreshScaleFromSize leaves the
    // value as set.
    scaleMode_ = User;
}

void PictureBox::setScaleTop(double v)
{
    scaleTop_ = v;
    scaleMode_ = User;
}

void PictureBox::setScaleWidth(double v)
{
    // A zero width raises InvalidPropertyValue; the mappings also treat a zero scale as giving 0
    // rather than dividing by it.
    if (v == 0)
        raise(err::InvalidPropertyValue);
    scaleWidth_ = v;
    scaleMode_ = User;
}

void PictureBox::setScaleHeight(double v)
{
    if (v == 0)
        raise(err::InvalidPropertyValue);
    scaleHeight_ = v;
    scaleMode_ = User;
}

double PictureBox::deviceX(double x) const
{
    // With scaleLeft_ 0, scaleWidth_ 100 and a client 200 pixels wide, x = 25 gives 50.
    return scaleWidth_ ? (x - scaleLeft_) * clientPixels().width() / scaleWidth_ : 0;
}

double PictureBox::deviceY(double y) const
{
    return scaleHeight_ ? (y - scaleTop_) * clientPixels().height() / scaleHeight_ : 0;
}

QPoint PictureBox::devicePoint(double x, double y) const
{
    // Halves go to the even pixel: 2.5 gives 2 and 3.5 gives 4.
    const double dx = roundHalfEven(deviceX(x)), dy = roundHalfEven(deviceY(y));
    // Far-off coordinates are clamped; they draw nothing either way.
    auto clampPx = [](double v) { return static_cast<int>(std::clamp(v, -1.0e8, 1.0e8)); };
    return {clampPx(dx), clampPx(dy)};
}

QRect PictureBox::deviceRect(double x, double y, double width, double height) const
{
    // QRect takes an inclusive bottom-right corner, so one pixel comes off: in Pixels mode, x 0
    // and width 10 give the rectangle from 0 to 9, which is 10 pixels wide.
    return QRect(devicePoint(x, y), devicePoint(x + width, y + height) - QPoint(1, 1));
}

double PictureBox::userX(double px) const
{
    const int w = clientPixels().width();
    // The inverse of deviceX, without rounding; a client with no width gives scaleLeft_.
    return w ? scaleLeft_ + px * scaleWidth_ / w : scaleLeft_;
}

double PictureBox::userY(double py) const
{
    const int h = clientPixels().height();
    return h ? scaleTop_ + py * scaleHeight_ / h : scaleTop_;
}

QPointF PictureBox::mouseToUser(QPointF px) const
{
    // Mouse positions include the border, so it is taken off to put 0 at the first client pixel.
    return {userX(px.x() - borderPx()), userY(px.y() - borderPx())};
}

} // namespace platform
