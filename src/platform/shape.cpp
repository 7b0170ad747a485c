/*
 * Draws shapes and lines as mouse-transparent ViewWidgets whose painter lambdas read the control's
 * fields on each repaint. Style setters store a value and repaint only when it changes. A line's
 * endpoints and width go through place() instead, which moves and resizes its widget to the line's
 * bounding box.
 */
#include "platform/shape.h"

#include "platform/raster.h"

#include "platform/units.h"
#include "platform/view.h"

#include <QPainter>
#include <algorithm>

namespace platform {

namespace {
// Maps a BorderStyle value to a Qt pen style: Transparent gives no pen, and InsideSolid or any
// unknown value draws solid.
Qt::PenStyle penStyle(int borderStyle)
{
    switch (borderStyle) {
    case BorderStyle::Transparent: return Qt::NoPen;
    case BorderStyle::Dash: return Qt::DashLine;
    case BorderStyle::Dot: return Qt::DotLine;
    case BorderStyle::DashDot: return Qt::DashDotLine;
    case BorderStyle::DashDotDot: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

} // namespace

Shape::Shape(Container& parent, QString name, int index)
    : Control(parent, std::move(name), index), view_(new ViewWidget)
{
    view_->setAttribute(Qt::WA_TransparentForMouseEvents);
    view_->setPainter([this](QPainter& p, QWidget& w) {
        QRect r = w.rect();
        // Kinds 1, 3 and 5 are drawn in the largest centred square: a 100 by 60 widget gives a 60
        // by 60 square starting 20 pixels in.
        if (shape_ == 1 || shape_ == 3 || shape_ == 5) {
            const int side = std::min(r.width(), r.height());
            r = QRect(r.left() + (r.width() - side) / 2, r.top() + (r.height() - side) / 2, side, side);
        }
        const int bw = std::max(1, borderWidth_);
        // Shrinks the outline by half the pen on each side so the centred stroke stays inside the
        // widget; a width of 3 moves the left and top in by 1 and the right and bottom in by 2.
        const QRect inner = r.adjusted(bw / 2, bw / 2, -(bw + 1) / 2, -(bw + 1) / 2);
        QPen pen(toQColor(borderColor_), bw, penStyle(borderStyle_));
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        QBrush brush = Qt::NoBrush;
        // A solid fill wins; any other fill style falls back to the back colour only when
        // BackStyle is 1, and otherwise the inside is left unpainted.
        if (fillStyle_ == FillStyle::Solid)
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

void Shape::setShapeKind(int s) { setAndRepaint(*view_, shape_, s); }
void Shape::setBorderColor(Colour c) { setAndRepaint(*view_, borderColor_, c); }
void Shape::setBorderStyle(int s) { setAndRepaint(*view_, borderStyle_, s); }
void Shape::setBorderWidth(int w) { setAndRepaint(*view_, borderWidth_, std::max(1, w)); }
void Shape::setFillColor(Colour c) { setAndRepaint(*view_, fillColor_, c); }
void Shape::setFillStyle(int s) { setAndRepaint(*view_, fillStyle_, s); }
void Shape::setBackColor(Colour c) { setAndRepaint(*view_, backColor_, c); }
void Shape::setBackStyle(int s) { setAndRepaint(*view_, backStyle_, s); }

LineControl::LineControl(Container& parent, QString name, int index)
    : Control(parent, std::move(name), index), view_(new ViewWidget)
{
    view_->setAttribute(Qt::WA_TransparentForMouseEvents);
    view_->setPainter([this](QPainter& p, QWidget& w) {
        QPen pen(toQColor(borderColor_), std::max(1, borderWidth_), penStyle(borderStyle_));
        p.setPen(pen);
        // The endpoints are in the container's pixels, so the widget's own position is subtracted:
        // 300 twips is 20 pixels, drawn at 2 in a widget placed at 18.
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
void LineControl::setBorderColor(Colour c) { setAndRepaint(*view_, borderColor_, c); }
// Not setAndRepaint: the width sets the margin in place(), so the widget must be resized as well
// as repainted.
void LineControl::setBorderWidth(int w) { borderWidth_ = std::max(1, w); place(); }
void LineControl::setBorderStyle(int s) { setAndRepaint(*view_, borderStyle_, s); }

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
