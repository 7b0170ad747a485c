#include "platform/shape.h"

#include "platform/raster.h"

#include "platform/units.h"
#include "platform/view.h"

#include <QPainter>
#include <algorithm>

namespace platform {

namespace {
Qt::PenStyle penStyle(int borderStyle)
{
    switch (borderStyle) {
    case vbTransparent: return Qt::NoPen;
    case vbBSDash: return Qt::DashLine;
    case vbBSDot: return Qt::DotLine;
    case vbBSDashDot: return Qt::DashDotLine;
    case vbBSDashDotDot: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

// Sets a field; true when it really changed. Handlers set the same colours
// on every mouse move: only a change is worth a repaint.
template <typename T>
bool assign(T& field, T value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}
} // namespace

Shape::Shape(Container& parent, QString name, int index)
    : Control(parent, std::move(name), index), view_(new ViewWidget)
{
    view_->setAttribute(Qt::WA_TransparentForMouseEvents);
    view_->setPainter([this](QPainter& p, QWidget& w) {
        QRect r = w.rect();
        if (shape_ == 1 || shape_ == 3 || shape_ == 5) {
            const int side = std::min(r.width(), r.height());
            r = QRect(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side, side);
        }
        const int bw = std::max(1, borderWidth_);
        const QRect inner = r.adjusted(bw / 2, bw / 2, -(bw + 1) / 2, -(bw + 1) / 2);
        QPen pen(toQColor(borderColor_), bw, penStyle(borderStyle_));
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        QBrush brush = Qt::NoBrush;
        if (fillStyle_ == vbFSSolid)
            brush = QBrush(toQColor(fillColor_));
        else if (backStyle_ == 1)
            brush = QBrush(toQColor(backColor_));
        p.setBrush(brush);
        if (shape_ == 2 || shape_ == 3)
            p.drawEllipse(inner);
        else
            p.drawRect(inner);
    });
    attach(view_);
}

void Shape::setShapeKind(int s)
{
    if (assign(shape_, s))
        view_->update();
}
void Shape::setBorderColor(Colour c)
{
    if (assign(borderColor_, c))
        view_->update();
}
void Shape::setBorderStyle(int s)
{
    if (assign(borderStyle_, s))
        view_->update();
}
void Shape::setBorderWidth(int w)
{
    if (assign(borderWidth_, std::max(1, w)))
        view_->update();
}
void Shape::setFillColor(Colour c)
{
    if (assign(fillColor_, c))
        view_->update();
}
void Shape::setFillStyle(int s)
{
    if (assign(fillStyle_, s))
        view_->update();
}
void Shape::setBackColor(Colour c)
{
    if (assign(backColor_, c))
        view_->update();
}
void Shape::setBackStyle(int s)
{
    if (assign(backStyle_, s))
        view_->update();
}

LineControl::LineControl(Container& parent, QString name, int index)
    : Control(parent, std::move(name), index), view_(new ViewWidget)
{
    view_->setAttribute(Qt::WA_TransparentForMouseEvents);
    view_->setPainter([this](QPainter& p, QWidget& w) {
        QPen pen(toQColor(borderColor_), std::max(1, borderWidth_), penStyle(borderStyle_));
        p.setPen(pen);
        const QPoint origin = w.pos();
        p.drawLine(QPoint(twipsToPixels(x1_), twipsToPixels(y1_)) - origin,
                   QPoint(twipsToPixels(x2_), twipsToPixels(y2_)) - origin);
    });
    attach(view_);
}

void LineControl::setX1(double v) { x1_ = parent().toTwipsX(v); place(); }
void LineControl::setY1(double v) { y1_ = parent().toTwipsY(v); place(); }
void LineControl::setX2(double v) { x2_ = parent().toTwipsX(v); place(); }
void LineControl::setY2(double v) { y2_ = parent().toTwipsY(v); place(); }
void LineControl::setBorderColor(Colour c)
{
    if (assign(borderColor_, c))
        view_->update();
}
void LineControl::setBorderWidth(int w) { borderWidth_ = std::max(1, w); place(); }
void LineControl::setBorderStyle(int s)
{
    if (assign(borderStyle_, s))
        view_->update();
}

void LineControl::geometryChanged(bool) { place(); }

void LineControl::place()
{
    // The widget covers the line's bounding box, widened by the pen.
    const int m = borderWidth_ / 2 + 1;
    const QRect box = raster::rectBetween(QPoint(twipsToPixels(x1_), twipsToPixels(y1_)),
                                          QPoint(twipsToPixels(x2_), twipsToPixels(y2_)))
                          .adjusted(-m, -m, m, m);
    view_->setGeometry(box);
    view_->update();
}

} // namespace platform
