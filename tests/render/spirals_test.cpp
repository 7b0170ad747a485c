// The polar-equation spirals: the points of each equation, the pace, the
// segment styles and colours read for every segment, and how a drawing ends
// early: a fault, a target cleared under it, the end of the program.

#include "platform/errors.h"
#include "platform/keys.h"
#include "support/paint_mode_fixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

using namespace ModGarvoth;

namespace {

constexpr double kTurn = 6.283185308;

struct Segment {
    const platform::PictureBox* target;
    float x1, y1, x2, y2;
    platform::Colour colour;
};

// The angle step at density d.
double stepOf(int d) { return kTurn * (1 - 1.0 / 72) / d; }

// a Mod b, a rounded to the nearest integer first, halves to even.
long long mod(double a, long long b) { return std::llrint(a) % b; }

using Radius = std::function<double(double th, int k, int i, double R)>;

class SpiralTest : public PaintModeTest {
protected:
    // The start canvas is 800 x 584 pixels: 12000 x 8760 twips.
    static constexpr double kCx = 6000, kCy = 4380, kR = 0.45 * 8760;

    SpiralTest()
    {
        choose(c.mSpir2);
        fake.onSpiralLine = [this](const platform::PictureBox& t, float x1, float y1, float x2, float y2,
                                   platform::Colour colour) { lines.push_back({&t, x1, y1, x2, y2, colour}); };
    }

    double drawOnCanvas()
    {
        double angle = 0.01;
        c.DrawSpiral(angle);
        return angle;
    }
    // pSpire shown over the canvas's corner, w x h twips, with a square
    // scale of `units` each way.
    void floatBox(double w, double h, double units)
    {
        c.pSpire.Move(0, 0, w, h);
        c.pSpire.setScaleWidth(units);
        c.pSpire.setScaleHeight(units);
        c.pSpire.setVisible(true);
    }
    double drawInFloat()
    {
        double angle = 0.01;
        c.DrawMiniSpiral(angle);
        return angle;
    }
    void settings(int equation, int symmetry, int density, int style = 0)
    {
        c.vVal1.setValue(equation);
        c.vVal2.setValue(symmetry);
        c.vVal3.setValue(density);
        c.vVal4.setValue(style);
    }

    std::vector<Segment> lines;
};

void expectPoint(float gotX, float gotY, double x, double y)
{
    EXPECT_NEAR(gotX, x, 1e-3 + 1e-6 * std::abs(x));
    EXPECT_NEAR(gotY, y, 1e-3 + 1e-6 * std::abs(y));
}

} // namespace

TEST_F(SpiralTest, EachEquationsFirstPointsFollowItsFormula)
{
    struct Case {
        int n, k;
        Radius r;
    };
    const auto s2 = [](double v) { return std::pow(std::sin(v), 2); };
    const auto frac = [](double u) { return u - std::floor(u); };
    const Case cases[] = {
        {0, 3, [&](double t, int k, int, double R) { return R * (1 - 0.3 * s2(k * t)); }},
        {1, 3, [](double, int, int i, double R) { return R * (1 - 28.0 / (i + 30)); }},
        {2, 3, [](double t, int k, int, double R) { return R * std::tan(std::sqrt(k * t)); }},
        {3, 3, [](double t, int k, int, double R) { return (1 - 0.5 * std::sin(k * t)) * R * 0.67; }},
        {4, 3, [&](double t, int k, int, double R) { return std::pow(s2(k * t), 0.1) * R; }},
        {5, 3, [](double t, int k, int, double R) { return R / std::cos(k * t); }},
        {6, 3, [](double, int k, int i, double R) { return R * (mod(i, k) + 1) / k; }},
        {6, 1, [](double, int, int, double R) { return R; }},
        {7, 3, [](double t, int k, int, double R) { return std::sin(std::sqrt(k * t)) * R; }},
        {8, 3, [](double t, int k, int, double R) { return mod(std::floor(k * t / kTurn), 2) * R; }},
        {9, 3, [](double t, int k, int, double R) { return R * (3 * mod(std::floor(k * t / kTurn), 2) - 1) / 2; }},
        {10, 3, [&](double t, int k, int, double R) {
             const double u = k * t / kTurn;
             return (2 * mod(u, 2) - 1) * R * frac(u);
         }},
        {11, 5, [](double t, int k, int, double R) { return std::pow(std::sin(k * t), 6) * R; }},
        {12, 7, [&](double t, int k, int, double R) { return std::atan(k * frac(k * t / kTurn)) * R * 0.6; }},
        {13, 3, [](double t, int k, int, double R) { return std::cos(k * t) * R / std::sin(k * t); }},
        {14, 3, [](double t, int k, int, double R) { return std::tan(k * t) * R; }},
        {15, 2, [](double t, int k, int, double R) { return std::cos(k * t) * R; }},
    };
    for (const Case& e : cases) {
        SCOPED_TRACE(testing::Message() << "equation " << e.n << ", symmetry " << e.k);
        lines.clear();
        settings(e.n, e.k, 3);
        const double angle = drawOnCanvas();

        std::vector<double> xs, ys;
        double th = 0.01;
        for (int i = 1; i <= 4; ++i) {
            th += stepOf(3);
            const double r = e.r(th, e.k, i, kR);
            xs.push_back(std::clamp(kCx + r * std::cos(th), -1e7, 1e7));
            ys.push_back(std::clamp(kCy + r * std::sin(th), -1e7, 1e7));
        }
        ASSERT_EQ(lines.size(), 216u) << "73 x 3 + 1 points, the first only placed";
        EXPECT_NEAR(angle, 0.01 + 217 * stepOf(3), 1e-9);
        for (int j = 0; j < 3; ++j) {
            SCOPED_TRACE(testing::Message() << "segment " << j + 1);
            const Segment& l = lines[j];
            EXPECT_EQ(l.target, &c.PicPaint);
            EXPECT_EQ(l.colour, kWhite);
            expectPoint(l.x1, l.y1, xs[j + 1], ys[j + 1]);
            if (e.n != 10)
                expectPoint(l.x2, l.y2, xs[j], ys[j]);
        }
    }
}

TEST_F(SpiralTest, StepEquationsRoundAsTheirOperatorsDo)
{
    // At density 3 and symmetry 3, u = 3 theta / turn is 0.991, 1.977, 2.963
    // for the first three points.
    settings(8, 3, 3);
    drawOnCanvas();
    // Int(u) = 0, 1, 2: the first and third points at the centre.
    expectPoint(lines[0].x2, lines[0].y2, kCx, kCy);
    expectPoint(lines[1].x1, lines[1].y1, kCx, kCy);
    EXPECT_NEAR(std::hypot(lines[0].x1 - kCx, lines[0].y1 - kCy), kR, 1e-2);

    lines.clear();
    settings(10, 3, 3);
    drawOnCanvas();
    // u Mod 2 rounds 1.977 to 2, giving 0: a negative radius, R x 0.977,
    // puts point 2 opposite its angle.
    const double th2 = 0.01 + 2 * stepOf(3), u2 = 3 * th2 / kTurn;
    expectPoint(lines[0].x1, lines[0].y1, kCx - kR * (u2 - 1) * std::cos(th2), kCy - kR * (u2 - 1) * std::sin(th2));
}

TEST_F(SpiralTest, EquationTenJoinsEachPointToAnAlternatingFarEnd)
{
    settings(10, 3, 3);
    drawOnCanvas();
    // Point 1 draws nothing. Point 2 (2 Mod 3 = 2): R/6 down and left of the
    // centre; point 3 (3 Mod 3 = 0): R/2 up and right; point 4: R/3 down and left.
    ASSERT_GE(lines.size(), 3u);
    expectPoint(lines[0].x2, lines[0].y2, 6000 - 657, 4380 + 657);
    expectPoint(lines[1].x2, lines[1].y2, 6000 + 1971, 4380 - 1971);
    expectPoint(lines[2].x2, lines[2].y2, 6000 - 1314, 4380 + 1314);
}

TEST_F(SpiralTest, CoordinatesBeyondTenMillionUnitsAreClamped)
{
    // A float of 20,000,000 units each way: the centre lies at the clamp.
    floatBox(1500, 1500, 2e7);
    settings(1, 3, 1);
    drawInFloat();
    ASSERT_EQ(lines.size(), 72u);
    double th = 0.01;
    std::vector<double> xs, ys;
    for (int i = 1; i <= 3; ++i) {
        th += stepOf(1);
        const double r = 9e6 * (1 - 28.0 / (i + 30));
        xs.push_back(std::min(1e7 + r * std::cos(th), 1e7));
        ys.push_back(std::min(1e7 + r * std::sin(th), 1e7));
    }
    expectPoint(lines[0].x1, lines[0].y1, xs[1], ys[1]);
    expectPoint(lines[0].x2, lines[0].y2, xs[0], ys[0]);
    expectPoint(lines[1].x1, lines[1].y1, xs[2], ys[2]);
    for (const Segment& l : lines)
        for (float v : {l.x1, l.y1, l.x2, l.y2})
            EXPECT_LE(v, 1e7f);
}

TEST_F(SpiralTest, TheFigureIsDrawnOnTheTargetsPixels)
{
    // Equation 6 with symmetry 1: every point on the circle of radius R.
    settings(6, 1, 1);
    c.vPencil.setValue(1);
    drawOnCanvas();
    // The first segment starts at point 2 and joins point 1.
    const double th2 = 0.01 + 2 * stepOf(1);
    const int x = static_cast<int>(std::nearbyint((kCx + kR * std::cos(th2)) / 15));
    const int y = static_cast<int>(std::nearbyint((kCy + kR * std::sin(th2)) / 15));
    EXPECT_EQ(at(x, y), kWhite);
    EXPECT_EQ(at(400, 292), kBlack) << "the centre stays clear";
    EXPECT_EQ(at(0, 0), kBlack);
}

TEST_F(SpiralTest, PointsComeAtAHundredASecondWithEventsRunningInTheWaits)
{
    for (const int d : {1, 8}) {
        SCOPED_TRACE(testing::Message() << "density " << d);
        lines.clear();
        fake.clock = 100;
        fake.waits = 0;
        settings(0, 3, d);
        const double angle = drawOnCanvas();
        const int points = 72 * d + 1;
        EXPECT_EQ(lines.size(), static_cast<size_t>(points - 1));
        EXPECT_NEAR(fake.clock, 100 + points / 100.0, 1e-9);
        EXPECT_EQ(fake.waits, points);
        EXPECT_NEAR(angle, 0.01 + points * stepOf(d), 1e-9);
        EXPECT_FALSE(c.PacedDrawing);
    }

    // A drawing behind the clock lets no events run until it has caught up:
    // the first wait takes until 0.505 s, so points 2 to 50 come at once.
    fake.clock = 0;
    fake.waits = 0;
    bool first = true;
    fake.duringWait = [&] {
        if (std::exchange(first, false))
            fake.clock = 0.505;
    };
    settings(0, 3, 1);
    drawOnCanvas();
    EXPECT_EQ(fake.waits, 1 + 23);
    EXPECT_NEAR(fake.clock, 0.73, 1e-9);
}

TEST_F(SpiralTest, EachSegmentReadsTheStyleAndColoursAfresh)
{
    struct Case {
        const char* name;
        bool onCanvas;
        int colourMode, style;
        // The colours of the first segment's lines, shadow first.
        std::function<std::vector<platform::Colour>()> expected;
        QPointF shadowShift;
    };
    constexpr platform::Colour kBack = 0x102030, kGrad = 0x00A0B0;
    const auto fore = [&] { return CurForeColor; };
    const Case cases[] = {
        {"plain, Standard", true, Standard, 0, [] { return std::vector<platform::Colour>{kWhite}; }, {}},
        {"shadow, Standard", true, Standard, 1, [] { return std::vector<platform::Colour>{kBack, kWhite}; }, {40, 40}},
        {"gradient colour", true, Standard, 2, [] { return std::vector<platform::Colour>{kGrad}; }, {}},
        {"shadow, Rainbow, on the canvas", true, Rainbow, 1,
         [&] { return std::vector<platform::Colour>{fore(), fore()}; }, {40, 40}},
        {"shadow, Rainbow, in the float", false, Rainbow, 1,
         [&] { return std::vector<platform::Colour>{kBack, fore()}; }, {40, 40}},
        {"shadow, Glow, on the canvas", true, Glow, 1, [&] { return std::vector<platform::Colour>{fore(), fore()}; },
         {40, 40}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        lines.clear();
        CurBackColor = kBack;
        GradientColor = kGrad;
        // Room for the steps: the scripted random numbers step down.
        CurRed = CurGreen = CurBlue = 200;
        c.vVar.setValue(10);
        DrawOffset = 40;
        c.vColmode.setValue(k.colourMode);
        settings(0, 3, 1, k.style);
        // The colour the stepped segment is expected in, read at the first
        // wait after it (the step comes just before the segment).
        std::vector<platform::Colour> firstColours;
        fake.duringWait = [&] {
            if (!lines.empty() && firstColours.empty())
                firstColours = k.expected();
        };
        if (k.onCanvas) {
            drawOnCanvas();
        } else {
            floatBox(1500, 1500, 1500);
            drawInFloat();
        }
        const size_t perSegment = k.style == 1 ? 2 : 1;
        ASSERT_EQ(lines.size(), 72 * perSegment);
        ASSERT_EQ(firstColours.size(), perSegment);
        for (size_t j = 0; j < perSegment; ++j)
            EXPECT_EQ(lines[j].colour, firstColours[j]) << "line " << j;
        if (perSegment == 2) {
            EXPECT_FLOAT_EQ(lines[0].x1, lines[1].x1 + k.shadowShift.x());
            EXPECT_FLOAT_EQ(lines[0].y2, lines[1].y2 + k.shadowShift.y());
        }
        if (k.colourMode == Rainbow || k.colourMode == Glow) {
            EXPECT_NE(lines.front().colour, lines.back().colour) << "stepped for every segment";
            EXPECT_EQ(CurBackColor, k.onCanvas ? CurForeColor : kBack);
        }
    }
}

TEST_F(SpiralTest, ChangesWhileItWaitsTakeEffectFromTheNextSegment)
{
    settings(0, 3, 1, 0);
    GradientColor = 0x00A0B0;
    fake.duringWait = [&] {
        if (lines.size() == 2) {
            c.vVal4.setValue(2);
            c.lForclr.setBackColor(0x0000FF);
        }
    };
    drawOnCanvas();
    ASSERT_EQ(lines.size(), 72u);
    EXPECT_EQ(lines[1].colour, kWhite);
    EXPECT_EQ(lines[2].colour, 0x00A0B0u);
    EXPECT_EQ(CurForeColor, 0x0000FFu) << "the colour step still runs with the gradient style";

    // The Gradient colour mode switches its timer on and leaves it running.
    lines.clear();
    fake.duringWait = nullptr;
    c.vColmode.setValue(Gradient);
    c.tGrad.setEnabled(false);
    drawOnCanvas();
    EXPECT_TRUE(c.tGrad.Enabled());
}

TEST_F(SpiralTest, ARadiusWithNoValueEndsTheFigureThere)
{
    // An infinite scale: R is infinite, and equation 8 multiplies it by 0
    // at the first point.
    const double inf = std::numeric_limits<double>::infinity();
    floatBox(1500, 1500, 1500);
    c.pSpire.setScaleWidth(inf);
    c.pSpire.setScaleHeight(inf);
    settings(8, 3, 3);
    expectTrappedErrors(1);
    const double angle = drawInFloat();
    EXPECT_TRUE(lines.empty());
    EXPECT_NEAR(angle, 0.01 + stepOf(3), 1e-12) << "the angle keeps the value reached";
    EXPECT_NEAR(fake.clock, 0.01, 1e-12);
    EXPECT_FALSE(c.PacedDrawing);
}

TEST_F(SpiralTest, AFigureStopsWhenItsTargetIsClearedUnderIt)
{
    struct Case {
        const char* name;
        bool onCanvas;
        std::function<void()> change;
        bool stops;
    };
    const Case cases[] = {
        {"canvas cleared", true, [&] { c.PicPaint.Cls(); }, true},
        {"canvas given another picture", true, [&] { c.PicPaint.setPicture(QImage()); }, true},
        {"canvas resized", true, [&] { c.PicPaint.setWidth(6000); }, true},
        {"undo restored", true, [&] { c.RestoreUndo(); }, true},
        {"canvas committed", true, [&] { c.SaveUndo(); }, false},
        {"float hidden", false, [&] { c.pSpire.setVisible(false); }, true},
        {"float emptied", false, [&] { c.pSpire.setPicture(QImage()); }, true},
        {"canvas cleared under the float", false, [&] { c.PicPaint.Cls(); }, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        lines.clear();
        settings(0, 3, 1);
        int waits = 0;
        // Two points placed, one segment drawn, then the change.
        fake.duringWait = [&] {
            if (++waits == 3)
                k.change();
        };
        if (k.onCanvas) {
            drawOnCanvas();
        } else {
            floatBox(1500, 1500, 1500);
            drawInFloat();
        }
        EXPECT_EQ(lines.size(), k.stops ? 1u : 72u);
        EXPECT_FALSE(c.PacedDrawing);
        c.PicPaint.setWidth(12000);
    }
}

TEST_F(SpiralTest, EscEndsTheProgramAtOnceDuringAFigure)
{
    settings(0, 3, 8);
    int waits = 0;
    // The key as the window's key preview delivers it during a wait.
    fake.duringWait = [&] {
        if (++waits == 3)
            platform::AtEventBoundary({}, [&] { c.Form_KeyDown(platform::key::Escape, 0); });
    };
    double angle = 0.01;
    bool unwound = false;
    try {
        c.DrawSpiral(angle);
    } catch (const platform::EndProgramSignal&) {
        unwound = true;
    }
    EXPECT_TRUE(fake.ended);
    EXPECT_TRUE(unwound) << "the handler that drew is unwound as EndProgram unwinds its own";
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(waits, 3);
    EXPECT_FALSE(c.PacedDrawing);
}
