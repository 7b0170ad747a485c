/*
 * Declares Shape and LineControl, lightweight controls that keep their properties as plain fields
 * and draw them through one ViewWidget each. A line stores its endpoints in container twips and
 * converts them on every get and set through the parent's scale.
 */
#pragma once
// Shapes and lines: lightweight outlines drawn over their container; the
// mouse passes through them.
#include "platform/colour.h"
#include "platform/control.h"
#include "platform/style_constants.h"

namespace platform {

class ViewWidget;

class Shape : public Control {
public:
    Shape(Container& parent, QString name, int index = -1);
    bool lightweight() const override { return true; }

    int ShapeKind() const { return shape_; } // 0 rectangle, 1 square, 2 oval, 3 circle
    void setShapeKind(int s);
    Colour BorderColor() const { return borderColor_; }
    void setBorderColor(Colour c);
    int BorderStyle() const { return borderStyle_; } // one of BorderStyle's values
    void setBorderStyle(int s);
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int w);
    Colour FillColor() const { return fillColor_; }
    void setFillColor(Colour c);
    int FillStyle() const { return fillStyle_; } // FillStyle::Solid or FillStyle::Transparent
    void setFillStyle(int s);
    Colour BackColor() const { return backColor_; }
    void setBackColor(Colour c);
    int BackStyle() const { return backStyle_; } // 0 transparent, 1 opaque
    void setBackStyle(int s);

private:
    // Created in the constructor; its painter reads the fields below.
    ViewWidget* view_;
    // Kinds 1, 3 and 5 draw in a centred square, 2 and 3 as ellipses, and the rest as rectangles.
    int shape_ = 0;
    Colour borderColor_ = 0;
    int borderStyle_ = BorderStyle::Solid;
    // The setter clamps it to at least 1, and the painter clamps again.
    int borderWidth_ = 1;
    Colour fillColor_ = 0;
    int fillStyle_ = FillStyle::Transparent;
    // Used only while BackStyle is 1 and the fill is not solid.
    Colour backColor_ = kWhite;
    int backStyle_ = 0;
};

class LineControl : public Control {
public:
    LineControl(Container& parent, QString name, int index = -1);
    bool lightweight() const override { return true; }

    double X1() const { return parent().fromTwipsX(x1_); }
    double Y1() const { return parent().fromTwipsY(y1_); }
    double X2() const { return parent().fromTwipsX(x2_); }
    double Y2() const { return parent().fromTwipsY(y2_); }
    void setX1(double v);
    void setY1(double v);
    void setX2(double v);
    void setY2(double v);
    Colour BorderColor() const { return borderColor_; }
    void setBorderColor(Colour c);
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int w);
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);

protected:
    // Re-places the line's widget whenever the container's geometry changes; the size flag is
    // ignored.
    void geometryChanged(bool sizeChanged) override;

private:
    void place();
    ViewWidget* view_;
    // Rounded to pixels only when placed or painted.
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0; // client twips of the container
    Colour borderColor_ = 0;
    int borderWidth_ = 1;
    int borderStyle_ = BorderStyle::Solid;
};

} // namespace platform
