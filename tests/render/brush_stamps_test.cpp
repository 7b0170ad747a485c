// The brush stamps: each of the 56 shapes against its drawing made
// primitive by primitive on a scratch box, the arcs' directions and radii,
// the parts in the back colour, and stamps on a canvas taller than 16-bit
// twips reach.
#include "support/paint_mode_fixture.h"

#include <QRegularExpression>
#include <QStringList>

#include <numbers>
#include <optional>
#include <string>

using namespace ModGarvoth;

namespace {

constexpr platform::Colour kRed = 0x0000FF;

// Each shape's primitives in drawing order, in the notation of the shape
// table: points (a, b) and radii r k in multiples of the brush size, angles
// in radians, "in back" for the back colour.
struct Row {
    const char* name;
    const char* primitives;
};
const Row kRows[56] = {
        {"Horizontal", "line (-60, 0)-(60, 0)"},
        {"Vertical", "line (0, -60)-(0, 60)"},
        {"Backslash", "line (0, 0)-(60, 60)"},
        {"Fwdslash", "line (0, 0)-(-60, 60)"},
        {"Circle", "circle (0, 0) r 120"},
        {"Box", "line (-60, 0)-(60, 0); line (-60, 0)-(-60, 120); line (-60, 120)-(60, 120); line (60, 120)-(60, 0)"},
        {"LongBox", "line (-120, 0)-(120, 0); line (-120, 0)-(-120, 120); line (-120, 120)-(120, 120); line (120, 120)-(120, 0)"},
        {"TallBox", "line (-60, -120)-(60, -120); line (-60, -120)-(-60, 120); line (-60, 120)-(60, 120); line (60, 120)-(60, -120)"},
        {"LongEllipse", "ellipse (0, 0) r 240 aspect 1/3"},
        {"TallEllipse", "ellipse (0, 0) r 240 aspect 3"},
        {"Plus", "line (-60, 0)-(60, 0); line (0, -60)-(0, 60)"},
        {"X", "line (-60, -60)-(60, 60); line (60, -60)-(-60, 60)"},
        {"StarI", "line (-40, 0)-(40, 0); line (0, -40)-(0, 40); line (-30, -30)-(30, 30); line (30, -30)-(-30, 30)"},
        {"StarII", "line (-60, 0)-(60, 0); line (0, -40)-(0, 40); line (-40, -40)-(40, 40); line (40, -40)-(-40, 40)"},
        {"StarIII", "line (-60, 0)-(60, 0); line (0, -30)-(0, 30); line (-30, -30)-(30, 30); line (30, -30)-(-30, 30)"},
        {"StarIV", "line (-40, 0)-(40, 0); line (0, -80)-(0, 80); line (-80, -80)-(80, 80); line (80, -80)-(-80, 80)"},
        {"StarV", "line (-60, 0)-(60, 0); line (0, -60)-(0, 60); line (-120, -120)-(120, 120); line (120, -120)-(-120, 120)"},
        {"StarVI", "line (-60, 0)-(60, 0); line (0, -120)-(0, 120); line (-60, -60)-(60, 60); line (60, -60)-(-60, 60)"},
        {"StarVII", "line (-240, 0)-(240, 0); line (0, -240)-(0, 240); line (-60, -60)-(60, 60); line (60, -60)-(-60, 60)"},
        {"Diamond", "line (0, 0)-(-60, 60); line (0, 0)-(60, 60); line (-60, 60)-(0, 120); line (0, 120)-(60, 60)"},
        {"DiamondII", "line (0, 0)-(-120, 60); line (0, 0)-(120, 60); line (-120, 60)-(0, 120); line (0, 120)-(120, 60)"},
        {"DiamondIII", "line (-60, 0)-(0, -120); line (0, -120)-(60, 0); line (-60, 0)-(0, 120); line (0, 120)-(60, 0)"},
        {"Butterfly", "line (-60, -60)-(60, 60); line (60, -60)-(-60, 60); line (-60, 60)-(-60, -60); line (0, -40)-(0, 60); line (60, -60)-(60, 60)"},
        {"ButterflyII", "line (-60, -60)-(60, 60); line (60, -60)-(-60, 60); line (-60, 60)-(-60, -60); line (0, -40)-(0, 60) in back; line (60, -60)-(60, 60)"},
        {"SpearUp", "line (0, 0)-(-60, -60); line (0, 0)-(60, -60); line (-60, -60)-(0, -240); line (0, -240)-(60, -60)"},
        {"SpearDown", "line (0, 0)-(-60, 60); line (0, 0)-(60, 60); line (-60, 60)-(0, 240); line (0, 240)-(60, 60)"},
        {"Arrowhead", "line (0, 0)-(-60, 60); line (0, 0)-(60, 60); line (-60, 60)-(0, -240); line (0, -240)-(60, 60)"},
        {"StickMan", "circle (0, 0) r 80; line (0, 80)-(0, 180); line (-60, 120)-(60, 120); line (-60, 240)-(0, 180); line (60, 240)-(0, 180)"},
        {"SmileyGuy", "circle (0, 0) r 120; line (-30, 60)-(30, 60); line (-60, -30)-(-20, -30); line (60, -30)-(20, -30)"},
        {"House", "line (-80, 0)-(0, -80); line (80, 0)-(0, -80); line (-60, 0)-(60, 0); line (-60, 0)-(-60, 120); line (-60, 120)-(60, 120); line (60, 120)-(60, 0)"},
        {"TV", "line (0, 0)-(60, -60); line (0, 0)-(-60, -60); line (-60, 0)-(60, 0); line (-60, 0)-(-60, 120); line (-60, 120)-(60, 120); line (60, 120)-(60, 0)"},
        {"Point", "line (-60, 0)-(0, -120); line (0, -120)-(60, 0); line (-60, 0)-(60, 0)"},
        {"Tree", "line (-120, 0)-(0, -240); line (0, -240)-(120, 0); line (-120, 0)-(120, 0); line (0, 0)-(0, 120)"},
        {"Cone", "line (-60, 0)-(-20, -240); line (20, -240)-(60, 0); line (-80, 0)-(80, 0); line (20, -240)-(-20, -240)"},
        {"StopSign", "line (-30, -60)-(30, -60); line (-30, 60)-(30, 60); line (-60, -30)-(-60, 30); line (60, -30)-(60, 30); line (-60, -30)-(-30, -60); line (60, -30)-(30, -60); line (-60, 30)-(-30, 60); line (60, 30)-(30, 60)"},
        {"YieldSign", "line (-30, -30)-(0, 30); line (30, -30)-(0, 30); line (-30, -30)-(30, -30)"},
        {"Bio", "circle (0, -30) r 120; circle (30, 30) r 120; circle (-30, 30) r 120"},
        {"CapManI", "arc (0, 0) r 120 from -pi/9 to -pi/360"},
        {"CapManII", "arc (0, 0) r 120 from -pi/3 to -pi/360"},
        {"CapManIII", "arc (0, 0) r 120 from -pi/9 to -pi/32"},
        {"CapManIV", "arc (0, 0) r 120 from -pi/2 to -pi/180"},
        {"CapManV", "arc (0, 0) r 120 from -pi to pi"},
        {"CapManVI", "arc (0, 0) r 120 from -pi/4 to pi/4"},
        {"CapManVII", "arc (0, 0) r 120 from -pi/2 to pi/2"},
        {"Slice", "arc (0, 0) r 120 from -pi to -pi/360"},
        {"Slice2", "arc (0, 0) r 120 from -pi/210 to -pi"},
        {"Quarter", "arc (0, 0) r 120 from -pi/2 to -pi"},
        {"Half", "arc (0, 0) r 120 from pi to 2pi"},
        {"ThreeQuarters", "arc (0, 0) r 120 from pi to pi/2"},
        {"SaucerI", "ellipse (0, 0) r 180 aspect 1/3; ellipse (0, 0) r 240 aspect 1/6; line (-300, 0)-(300, 0)"},
        {"SaucerII", "ellipse (0, 0) r 180 aspect 1/2; ellipse (0, 0) r 240 aspect 1/4; line (-300, 0)-(300, 0)"},
        {"SaucerIII", "ellipse (0, 0) r 180 aspect 1/5; ellipse (0, 0) r 240 aspect 1/6; line (-300, 0)-(300, 0)"},
        {"SaucerIV", "ellipse (0, 0) r 180 aspect 1/2; ellipse (0, 0) r 240 aspect 1/6; line (-300, 0)-(300, 0) in back"},
        {"SaucerV", "ellipse (0, 0) r 180 aspect 1/3; ellipse (0, 0) r 240 aspect 1/6; line (-300, 0)-(300, 0) in back"},
        {"SaucerVI", "ellipse (0, 0) r 180 aspect 1/2; ellipse (0, 0) r 240 aspect 1/4; line (-300, 0)-(300, 0) in back"},
        {"Scope", "line (-240, 0)-(240, 0); line (0, -240)-(0, 240); circle (0, 0) r 240; line (-20, -180)-(20, -180); line (-40, -120)-(40, -120); line (-20, 180)-(20, 180); line (-40, 120)-(40, 120); line (-120, -40)-(-120, 40); line (120, -40)-(120, 40); line (-180, -20)-(-180, 20); line (180, -20)-(180, 20)"},
};

// A multiple of pi written as "-pi/9", "pi", "2pi".
double angleOf(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^(-?)(2?)pi(?:/(\\d+))?$"));
    const auto m = re.match(text);
    EXPECT_TRUE(m.hasMatch()) << text.toStdString();
    double a = std::numbers::pi * (m.captured(2).isEmpty() ? 1 : 2);
    if (!m.captured(3).isEmpty())
        a /= m.captured(3).toInt();
    return m.captured(1).isEmpty() ? a : -a;
}

// "1/3" or "3".
double aspectOf(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    return parts.size() == 2 ? parts[0].toDouble() / parts[1].toDouble() : parts[0].toDouble();
}

// Draws a row's primitives on a box in twips about (x, y) with brush size s.
void drawRow(platform::PictureBox& box, const Row& row, double x, double y, int s, platform::Colour fore,
             platform::Colour back)
{
    static const QRegularExpression lineRe(
        QStringLiteral("^line \\((-?\\d+), (-?\\d+)\\)-\\((-?\\d+), (-?\\d+)\\)( in back)?$"));
    static const QRegularExpression roundRe(QStringLiteral(
        "^(circle|ellipse|arc) \\((-?\\d+), (-?\\d+)\\) r (\\d+)(?: aspect (\\S+))?(?: from (\\S+) to (\\S+))?$"));
    for (const QString& item : QString::fromUtf8(row.primitives).split(QStringLiteral("; "))) {
        const auto n = [](const QRegularExpressionMatch& m, int i) { return m.captured(i).toInt(); };
        if (const auto m = lineRe.match(item); m.hasMatch()) {
            box.Line(x + n(m, 1) * s, y + n(m, 2) * s, x + n(m, 3) * s, y + n(m, 4) * s,
                     m.captured(5).isEmpty() ? fore : back);
        } else if (const auto m = roundRe.match(item); m.hasMatch()) {
            std::optional<double> from, to, aspect;
            if (!m.captured(5).isEmpty())
                aspect = static_cast<float>(aspectOf(m.captured(5)));
            if (!m.captured(6).isEmpty()) {
                from = static_cast<float>(angleOf(m.captured(6)));
                to = static_cast<float>(angleOf(m.captured(7)));
            }
            box.Circle(x + n(m, 2) * s, y + n(m, 3) * s, n(m, 4) * s, fore, from, to, aspect);
        } else {
            ADD_FAILURE() << "unread primitive: " << item.toStdString();
        }
    }
}

struct StampTest : PaintModeTest {
    ScratchBox expected;

    StampTest()
    {
        choose(c.mBrushes);
        CurForeColor = kWhite;
        CurBackColor = kRed;
    }
    // One stamp of a shape at a point in twips.
    void stamp(int shape, int size, float x, std::int32_t y)
    {
        c.BrushShape = static_cast<std::uint8_t>(shape);
        c.vVal2.setValue(size);
        c.PointX = x;
        c.PointY = y;
        c.DrawBrushStamp();
    }
    // The canvas against the expected drawing of a row, drawn on a black
    // box of the canvas's size with the canvas's pen width.
    void expectRow(int shape, int size, float x, std::int32_t y)
    {
        expected.like(c.PicPaint);
        expected.box.Cls();
        drawRow(expected.box, kRows[shape], x, y, size, kWhite, kRed);
        QPoint first;
        EXPECT_EQ(expected.differences(c.PicPaint, &first), 0)
            << kRows[shape].name << " at size " << size << ", first at " << first.x() << ", " << first.y();
    }
    // A canvas pixel at an offset in pixels from a centre in pixels.
    platform::Colour around(QPoint centre, double dx, double dy) const
    {
        return at(centre.x() + static_cast<int>(std::lround(dx)), centre.y() + static_cast<int>(std::lround(dy)));
    }
};

} // namespace

TEST_F(StampTest, EveryShapeDrawsItsPrimitivesAtEverySize)
{
    struct Size {
        int size, penWidth;
    };
    const float x = tw(c.PicPaint.pixelWidth() / 2) + 7; // off the pixel grid across
    const std::int32_t y = static_cast<std::int32_t>(tw(c.PicPaint.pixelHeight() / 2));
    for (const Size& k : {Size{1, 1}, Size{7, 1}, Size{20, 3}}) {
        c.PicPaint.setDrawWidth(k.penWidth);
        for (int shape = 0; shape < 56; ++shape) {
            c.PicPaint.Cls();
            stamp(shape, k.size, x, y);
            EXPECT_GT(countOf(kWhite), 0) << kRows[shape].name;
            expectRow(shape, k.size, x, y);
        }
    }
}

TEST_F(StampTest, AShapeNumberPastTheTableDrawsNothing)
{
    for (int shape : {56, 200, 255}) {
        c.PicPaint.Cls();
        stamp(shape, 4, tw(100), 1500);
        EXPECT_TRUE(paintedPixels().empty()) << shape;
    }
}

// The arcs by what they make: a wedge, half discs, quarters, the whole
// circle with one radius. Radius 40 pixels about the centre; a rim point at
// an angle (degrees counter-clockwise from 3 o'clock), or a point a
// quarter of the way along the radius to it.
TEST_F(StampTest, ArcsRunCounterClockwiseWithTheRadiiOfNegativeAngles)
{
    struct Look {
        double degrees;
        bool rim; // false: on the radius
        bool drawn;
    };
    struct Case {
        const char* name;
        int shape;
        std::vector<Look> looks;
    };
    const Case cases[] = {
        {"CapManI: wedge from 0.5 to 20 degrees",
         37,
         {{10, true, false}, {30, true, true}, {90, true, true}, {270, true, true}, {20, false, true}, {0.5, false, true},
          {180, false, false}}},
        {"CapManIV: wedge from 1 to 90 degrees", 40, {{45, true, false}, {135, true, true}, {90, false, true}, {0, false, true}}},
        {"CapManV: whole, radius to 9 o'clock", 41, {{45, true, true}, {180, false, true}, {0, false, false}}},
        {"CapManVI: whole, radius up right", 42, {{10, true, true}, {45, false, true}, {225, false, false}}},
        {"CapManVII: whole, radius to 12 o'clock", 43, {{45, true, true}, {90, false, true}, {270, false, false}}},
        {"Slice: lower half with radii", 44, {{270, true, true}, {90, true, false}, {180, false, true}, {0, false, true}}},
        {"Slice2: upper half with radii", 45, {{90, true, true}, {270, true, false}, {180, false, true}, {0, false, true}}},
        {"Quarter: upper left with radii", 46, {{135, true, true}, {45, true, false}, {225, true, false}, {90, false, true}, {180, false, true}}},
        {"Half: lower half, no radii", 47, {{270, true, true}, {225, true, true}, {90, true, false}, {180, false, false}}},
        {"ThreeQuarters: all but the upper left", 48,
         {{180, true, true}, {270, true, true}, {0, true, true}, {45, true, true}, {90, true, true}, {135, true, false},
          {90, false, false}}},
    };
    const QPoint centre(200, 150);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        c.PicPaint.Cls();
        stamp(k.shape, 5, tw(centre.x()), static_cast<std::int32_t>(tw(centre.y())));
        for (const Look& look : k.looks) {
            const double r = look.rim ? 40 : 10, a = look.degrees * std::numbers::pi / 180;
            EXPECT_EQ(around(centre, r * std::cos(a), -r * std::sin(a)), look.drawn ? kWhite : kBlack)
                << look.degrees << (look.rim ? " on the rim" : " on the radius");
        }
        // Only the slices and caps that draw a radius reach the centre.
        EXPECT_EQ(at(centre.x(), centre.y()), k.shape == 47 || k.shape == 48 ? kBlack : kWhite);
    }
}

// The back-colour parts come after the fore-colour ones and cover them: the
// butterfly's body over the wings' crossing, the saucers' line over the
// ellipses' ends.
TEST_F(StampTest, BackColourPartsLieOverTheRest)
{
    const QPoint p(200, 150);
    struct Case {
        int shape;
        QPoint look; // pixels from the point
        platform::Colour colour;
    };
    const Case cases[] = {
        {22, {0, 0}, kWhite},   {23, {0, 0}, kRed},     {23, {0, 18}, kRed},   {23, {6, 6}, kWhite},
        {49, {60, 0}, kWhite},  {52, {60, 0}, kRed},    {52, {-80, 0}, kRed},  {52, {0, -30}, kWhite},
        {53, {-60, 0}, kRed},   {54, {80, 0}, kRed},    {54, {-100, 0}, kRed}, {54, {99, 0}, kRed},
        {54, {100, 0}, kBlack}, // a line leaves out its last pixel
    };
    for (const Case& k : cases) {
        c.PicPaint.Cls();
        stamp(k.shape, 5, tw(p.x()), static_cast<std::int32_t>(tw(p.y())));
        EXPECT_EQ(at(p.x() + k.look.x(), p.y() + k.look.y()), k.colour)
            << kRows[k.shape].name << " at " << k.look.x() << ", " << k.look.y();
    }
    // With both colours the same, the shapes with a back-colour part are
    // their plain twins.
    CurBackColor = kWhite;
    for (auto [plain, twin] : {std::pair{22, 23}, std::pair{49, 53}, std::pair{50, 54}}) {
        c.PicPaint.Cls();
        stamp(plain, 5, tw(p.x()), static_cast<std::int32_t>(tw(p.y())));
        const auto one = paintedPixels();
        c.PicPaint.Cls();
        stamp(twin, 5, tw(p.x()), static_cast<std::int32_t>(tw(p.y())));
        EXPECT_EQ(paintedPixels(), one) << kRows[twin].name;
    }
}

// Below 32767 twips (about 2184 pixels) down, a stamp's y no longer fits 16
// bits; it is drawn whole all the same, and clipped where it leaves the
// canvas.
TEST_F(StampTest, StampsLowOnATallCanvasAreDrawnWhole)
{
    tallCanvas(2400);
    ASSERT_EQ(c.PicPaint.pixelHeight(), 2400);
    struct Case {
        int shape, size;
        std::int32_t y; // twips
    };
    const Case cases[] = {
        {5, 4, 32700},            // the box's top fits 16 bits, its bottom does not
        {55, 20, 32767 - 2400},   // the scope's lower arm and circle cross the limit
        {1, 4, 2300 * 15},        // wholly past it
        {4, 10, 2390 * 15},       // past it and cut by the canvas's bottom edge
    };
    for (const Case& k : cases) {
        c.PicPaint.Cls();
        const float x = tw(300);
        stamp(k.shape, k.size, x, k.y);
        expectRow(k.shape, k.size, x, k.y);
        EXPECT_FALSE(paintedPixels(QRect(0, k.y / 15 + 1, c.PicPaint.pixelWidth(), 1200)).empty()) << kRows[k.shape].name;
    }
}
