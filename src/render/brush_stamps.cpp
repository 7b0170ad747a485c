// The brush-shape stamps: 56 outline figures of lines, circles, ellipses and
// arcs about the paint point, every offset and radius a multiple of the
// brush size (value bar 2). Each shape is a list of primitives in drawing
// order; the stamp walks the list of the current shape.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

using namespace ModGarvoth;

namespace {

// The classic constants, as the figures were drawn with them.
constexpr double kPi = 3.14159265;
constexpr double k2Pi = 6.2831853;

struct Primitive {
    enum Kind : std::uint8_t { Line, Circle, Ellipse, Arc } kind;
    // Line: (a, b)-(c, d). Circle, ellipse and arc: centre (a, b), radius c.
    // All in multiples of the brush size.
    int a, b, c, d;
    // Ellipse: the aspect. Arc: the start and end angles.
    double p = 0, q = 0;
    bool back = false; // in the back colour
};

constexpr Primitive line(int x1, int y1, int x2, int y2) { return {Primitive::Line, x1, y1, x2, y2}; }
constexpr Primitive backLine(int x1, int y1, int x2, int y2) { return {Primitive::Line, x1, y1, x2, y2, 0, 0, true}; }
constexpr Primitive circle(int x, int y, int r) { return {Primitive::Circle, x, y, r, 0}; }
constexpr Primitive ellipse(int x, int y, int r, double aspect) { return {Primitive::Ellipse, x, y, r, 0, aspect}; }
constexpr Primitive arc(int x, int y, int r, double from, double to) { return {Primitive::Arc, x, y, r, 0, from, to}; }

using Shape = std::vector<Primitive>;

// By shape number, 0 to 55 (the captions are in brush_names.cpp).
const std::vector<Shape>& shapes()
{
    static const std::vector<Shape> table = {
        /* 0 Horizontal */ {line(-60, 0, 60, 0)},
        /* 1 Vertical */ {line(0, -60, 0, 60)},
        /* 2 Backslash */ {line(0, 0, 60, 60)},
        /* 3 Fwdslash */ {line(0, 0, -60, 60)},
        /* 4 Circle */ {circle(0, 0, 120)},
        /* 5 Box */ {line(-60, 0, 60, 0), line(-60, 0, -60, 120), line(-60, 120, 60, 120), line(60, 120, 60, 0)},
        /* 6 LongBox */
        {line(-120, 0, 120, 0), line(-120, 0, -120, 120), line(-120, 120, 120, 120), line(120, 120, 120, 0)},
        /* 7 TallBox */
        {line(-60, -120, 60, -120), line(-60, -120, -60, 120), line(-60, 120, 60, 120), line(60, 120, 60, -120)},
        /* 8 LongEllipse */ {ellipse(0, 0, 240, 1.0 / 3)},
        /* 9 TallEllipse */ {ellipse(0, 0, 240, 3)},
        /* 10 Plus */ {line(-60, 0, 60, 0), line(0, -60, 0, 60)},
        /* 11 X */ {line(-60, -60, 60, 60), line(60, -60, -60, 60)},
        /* 12 StarI */ {line(-40, 0, 40, 0), line(0, -40, 0, 40), line(-30, -30, 30, 30), line(30, -30, -30, 30)},
        /* 13 StarII */ {line(-60, 0, 60, 0), line(0, -40, 0, 40), line(-40, -40, 40, 40), line(40, -40, -40, 40)},
        /* 14 StarIII */ {line(-60, 0, 60, 0), line(0, -30, 0, 30), line(-30, -30, 30, 30), line(30, -30, -30, 30)},
        /* 15 StarIV */ {line(-40, 0, 40, 0), line(0, -80, 0, 80), line(-80, -80, 80, 80), line(80, -80, -80, 80)},
        /* 16 StarV */
        {line(-60, 0, 60, 0), line(0, -60, 0, 60), line(-120, -120, 120, 120), line(120, -120, -120, 120)},
        /* 17 StarVI */ {line(-60, 0, 60, 0), line(0, -120, 0, 120), line(-60, -60, 60, 60), line(60, -60, -60, 60)},
        /* 18 StarVII */
        {line(-240, 0, 240, 0), line(0, -240, 0, 240), line(-60, -60, 60, 60), line(60, -60, -60, 60)},
        /* 19 Diamond */ {line(0, 0, -60, 60), line(0, 0, 60, 60), line(-60, 60, 0, 120), line(0, 120, 60, 60)},
        /* 20 DiamondII */
        {line(0, 0, -120, 60), line(0, 0, 120, 60), line(-120, 60, 0, 120), line(0, 120, 120, 60)},
        /* 21 DiamondIII */
        {line(-60, 0, 0, -120), line(0, -120, 60, 0), line(-60, 0, 0, 120), line(0, 120, 60, 0)},
        /* 22 Butterfly */
        {line(-60, -60, 60, 60), line(60, -60, -60, 60), line(-60, 60, -60, -60), line(0, -40, 0, 60),
         line(60, -60, 60, 60)},
        /* 23 ButterflyII: the body in the back colour, over the wings' crossing */
        {line(-60, -60, 60, 60), line(60, -60, -60, 60), line(-60, 60, -60, -60), backLine(0, -40, 0, 60),
         line(60, -60, 60, 60)},
        /* 24 SpearUp */ {line(0, 0, -60, -60), line(0, 0, 60, -60), line(-60, -60, 0, -240), line(0, -240, 60, -60)},
        /* 25 SpearDown */ {line(0, 0, -60, 60), line(0, 0, 60, 60), line(-60, 60, 0, 240), line(0, 240, 60, 60)},
        /* 26 Arrowhead */ {line(0, 0, -60, 60), line(0, 0, 60, 60), line(-60, 60, 0, -240), line(0, -240, 60, 60)},
        /* 27 StickMan */
        {circle(0, 0, 80), line(0, 80, 0, 180), line(-60, 120, 60, 120), line(-60, 240, 0, 180),
         line(60, 240, 0, 180)},
        /* 28 SmileyGuy */
        {circle(0, 0, 120), line(-30, 60, 30, 60), line(-60, -30, -20, -30), line(60, -30, 20, -30)},
        /* 29 House */
        {line(-80, 0, 0, -80), line(80, 0, 0, -80), line(-60, 0, 60, 0), line(-60, 0, -60, 120),
         line(-60, 120, 60, 120), line(60, 120, 60, 0)},
        /* 30 TV */
        {line(0, 0, 60, -60), line(0, 0, -60, -60), line(-60, 0, 60, 0), line(-60, 0, -60, 120),
         line(-60, 120, 60, 120), line(60, 120, 60, 0)},
        /* 31 Point */ {line(-60, 0, 0, -120), line(0, -120, 60, 0), line(-60, 0, 60, 0)},
        /* 32 Tree */ {line(-120, 0, 0, -240), line(0, -240, 120, 0), line(-120, 0, 120, 0), line(0, 0, 0, 120)},
        /* 33 Cone */
        {line(-60, 0, -20, -240), line(20, -240, 60, 0), line(-80, 0, 80, 0), line(20, -240, -20, -240)},
        /* 34 StopSign */
        {line(-30, -60, 30, -60), line(-30, 60, 30, 60), line(-60, -30, -60, 30), line(60, -30, 60, 30),
         line(-60, -30, -30, -60), line(60, -30, 30, -60), line(-60, 30, -30, 60), line(60, 30, 30, 60)},
        /* 35 YieldSign */ {line(-30, -30, 0, 30), line(30, -30, 0, 30), line(-30, -30, 30, -30)},
        /* 36 Bio */ {circle(0, -30, 120), circle(30, 30, 120), circle(-30, 30, 120)},
        /* 37 CapManI */ {arc(0, 0, 120, -kPi / 9, -kPi / 360)},
        /* 38 CapManII */ {arc(0, 0, 120, -kPi / 3, -kPi / 360)},
        /* 39 CapManIII */ {arc(0, 0, 120, -kPi / 9, -kPi / 32)},
        /* 40 CapManIV */ {arc(0, 0, 120, -kPi / 2, -kPi / 180)},
        /* 41 CapManV */ {arc(0, 0, 120, -kPi, kPi)},
        /* 42 CapManVI */ {arc(0, 0, 120, -kPi / 4, kPi / 4)},
        /* 43 CapManVII */ {arc(0, 0, 120, -kPi / 2, kPi / 2)},
        /* 44 Slice */ {arc(0, 0, 120, -kPi, -kPi / 360)},
        /* 45 Slice2 */ {arc(0, 0, 120, -kPi / 210, -kPi)},
        /* 46 Quarter */ {arc(0, 0, 120, -kPi / 2, -kPi)},
        /* 47 Half */ {arc(0, 0, 120, kPi, k2Pi)},
        /* 48 ThreeQuarters */ {arc(0, 0, 120, kPi, kPi / 2)},
        /* 49 SaucerI */ {ellipse(0, 0, 180, 1.0 / 3), ellipse(0, 0, 240, 1.0 / 6), line(-300, 0, 300, 0)},
        /* 50 SaucerII */ {ellipse(0, 0, 180, 1.0 / 2), ellipse(0, 0, 240, 1.0 / 4), line(-300, 0, 300, 0)},
        /* 51 SaucerIII */ {ellipse(0, 0, 180, 1.0 / 5), ellipse(0, 0, 240, 1.0 / 6), line(-300, 0, 300, 0)},
        /* 52 SaucerIV */ {ellipse(0, 0, 180, 1.0 / 2), ellipse(0, 0, 240, 1.0 / 6), backLine(-300, 0, 300, 0)},
        /* 53 SaucerV */ {ellipse(0, 0, 180, 1.0 / 3), ellipse(0, 0, 240, 1.0 / 6), backLine(-300, 0, 300, 0)},
        /* 54 SaucerVI */ {ellipse(0, 0, 180, 1.0 / 2), ellipse(0, 0, 240, 1.0 / 4), backLine(-300, 0, 300, 0)},
        /* 55 Scope */
        {line(-240, 0, 240, 0), line(0, -240, 0, 240), circle(0, 0, 240), line(-20, -180, 20, -180),
         line(-40, -120, 40, -120), line(-20, 180, 20, 180), line(-40, 120, 40, 120), line(-120, -40, -120, 40),
         line(120, -40, 120, 40), line(-180, -20, -180, 20), line(180, -20, 180, 20)},
    };
    return table;
}

} // namespace

void FrmCanvas::DrawBrushStamp()
{
    const auto& table = shapes();
    if (BrushShape >= table.size())
        return;
    const int s = vVal2.Value();
    // x in single precision from the point; y in whole twips, in 32 bits,
    // so a stamp low on a tall canvas is drawn whole (what falls outside the
    // canvas is clipped by the primitives).
    const auto x = [&](int k) { return static_cast<double>(PointX + static_cast<float>(k * s)); };
    const auto y = [&](int k) { return static_cast<double>(static_cast<float>(PointY + k * s)); };
    for (const Primitive& p : table[BrushShape]) {
        const platform::Colour colour = p.back ? CurBackColor : CurForeColor;
        const double r = static_cast<float>(p.c * s);
        switch (p.kind) {
        case Primitive::Line: PicPaint.Line(x(p.a), y(p.b), x(p.c), y(p.d), colour); break;
        case Primitive::Circle: PicPaint.Circle(x(p.a), y(p.b), r, colour); break;
        case Primitive::Ellipse:
            PicPaint.Circle(x(p.a), y(p.b), r, colour, {}, {}, static_cast<float>(p.p));
            break;
        case Primitive::Arc:
            PicPaint.Circle(x(p.a), y(p.b), r, colour, static_cast<float>(p.p), static_cast<float>(p.q));
            break;
        }
    }
}
