// GeoSpiralz's box: with Mini Mode a dragged box receives a spiral that
// floats in pSpire; without it the mouse draws nothing. While the spiral
// draws, presses on the canvas and on the float are ignored.

#include "engine/float_fixture.h"

#include <vector>

using namespace ModGarvoth;

namespace {

struct Segment {
    const platform::PictureBox* target;
    float x1, y1;
};

class GeoSpiralzBoxTest : public FloatTest {
protected:
    GeoSpiralzBoxTest()
    {
        choose(c.mSpir2);
        c.vVal3.setValue(1); // 73 points
        fake.onSpiralLine = [this](const platform::PictureBox& t, float x1, float y1, float, float, platform::Colour) {
            lines.push_back({&t, x1, y1});
        };
        // A value the common release tail would overwrite.
        c.AutoDrawX = -1;
    }

    std::vector<Segment> lines;
};

} // namespace

TEST_F(GeoSpiralzBoxTest, MiniModeFloatsASpiralInTheDraggedBox)
{
    struct Case {
        const char* name;
        QPoint from, to;
    };
    const Case cases[] = {
        {"down and right", {10, 20}, {110, 80}},
        {"up and left", {110, 80}, {10, 20}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        lines.clear();
        c.ckVal.setValue(1);
        patternCanvas();
        const QImage before = patternedCanvas();
        c.vPencil.setValue(3);
        drag(k.from.x(), k.from.y(), k.to.x(), k.to.y());

        // The float lies on the box, 100 x 60 pixels, with a square scale
        // as high as the box: 900 x 900 units.
        EXPECT_TRUE(c.pSpire.Visible());
        EXPECT_EQ(placeOf(c.pSpire), QRectF(tw(10), tw(20), tw(100), tw(60)));
        EXPECT_EQ(c.pSpire.ScaleWidth(), 900);
        EXPECT_EQ(c.pSpire.ScaleHeight(), 900);
        EXPECT_EQ(c.pSpire.BackColor(), c.PicPaint.BackColor());
        EXPECT_EQ(c.pSpire.DrawWidth(), 3);
        // The blinking frame over it.
        EXPECT_TRUE(c.DrawShape.Visible());
        EXPECT_EQ(placeOf(c.DrawShape), placeOf(c.pSpire));
        EXPECT_EQ(c.DrawShape.BorderWidth(), 3);
        EXPECT_EQ(c.DrawShape.BorderStyle(), platform::BorderStyle::Dot);
        EXPECT_EQ(c.DrawShape.BorderColor(), 0xC0C0C0);
        EXPECT_TRUE(c.tTemp.Enabled());

        // The figure, in the float only, round (450, 450) with R = 405;
        // equation 0 puts point 2 at R x (1 - 0.3 sin^2(3 theta)).
        ASSERT_EQ(lines.size(), 72u);
        EXPECT_EQ(lines[0].target, &c.pSpire);
        const double th = 0.01 + 2 * 6.283185308 * (71.0 / 72);
        const double r = 405 * (1 - 0.3 * std::pow(std::sin(3 * th), 2));
        EXPECT_NEAR(lines[0].x1, 450 + r * std::cos(th), 1e-3);
        EXPECT_NEAR(lines[0].y1, 450 + r * std::sin(th), 1e-3);
        const QPoint start = c.pSpire.devicePoint(lines[0].x1, lines[0].y1);
        EXPECT_EQ(px(c.pSpire, start.x(), start.y()), kWhite);
        EXPECT_EQ(px(c.pSpire, 0, 0), c.PicPaint.BackColor());
        EXPECT_EQ(canvasComparedWith(before), "same");
        EXPECT_EQ(c.AutoDrawX, tw(k.to.x())) << "the release ends in the common tail";
        EXPECT_FALSE(c.PacedDrawing);

        // A left press on the float drops it where the frame is.
        c.pSpire_MouseDown(1, 0, 0, 0);
        EXPECT_FALSE(c.pSpire.Visible());
        EXPECT_EQ(at(10 + start.x(), 20 + start.y()), kWhite);
        c.mSpir2.choose();
        c.vVal3.setValue(1);
        c.AutoDrawX = -1;
    }
}

TEST_F(GeoSpiralzBoxTest, ADroppedSpiralLandsWhollyOnTheFramesRectangle)
{
    c.ckVal.setValue(1);
    patternCanvas();
    drag(110, 80, 10, 20);
    ASSERT_TRUE(c.pSpire.Visible());
    const QImage spiral = ScratchBox::rgb(c.pSpire);
    ASSERT_EQ(spiral.size(), QSize(100, 60));
    c.pSpire_MouseDown(1, 0, 0, 0);

    QImage expected = patternedCanvas();
    for (int y = 0; y < spiral.height(); ++y)
        std::copy_n(reinterpret_cast<const QRgb*>(spiral.constScanLine(y)), spiral.width(),
                    reinterpret_cast<QRgb*>(expected.scanLine(20 + y)) + 10);
    EXPECT_EQ(canvasComparedWith(expected), "same");
    EXPECT_EQ(comparedWith(c.PicPaint.Picture(), expected), "same") << "committed";
    EXPECT_EQ(comparedWith(ScratchBox::rgb(c.PicUndo), patternedCanvas()), "same") << "the undo pictures saved first";
    EXPECT_FALSE(c.DrawShape.Visible());
    EXPECT_FALSE(c.pSpire.Visible());
}

TEST_F(GeoSpiralzBoxTest, ABoxWithNoWidthOrHeightMakesNoFloat)
{
    c.ckVal.setValue(1);
    for (const QPoint end : {QPoint(10, 20), QPoint(60, 20), QPoint(10, 70)}) {
        SCOPED_TRACE(testing::Message() << "to " << end.x() << ", " << end.y());
        drag(10, 20, end.x(), end.y());
        EXPECT_TRUE(lines.empty());
        EXPECT_FALSE(c.pSpire.Visible());
        EXPECT_FALSE(c.DrawShape.Visible());
        EXPECT_EQ(c.AutoDrawX, -1) << "no tail";
    }

    // With a spiral waiting, a click elsewhere leaves it and its frame.
    drag(10, 20, 110, 80);
    const QRectF floatPlace = placeOf(c.pSpire);
    lines.clear();
    c.AutoDrawX = -1;
    drag(200, 200, 200, 200);
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(c.pSpire.Visible());
    EXPECT_EQ(placeOf(c.pSpire), floatPlace);
    EXPECT_TRUE(c.DrawShape.Visible());
    EXPECT_EQ(placeOf(c.DrawShape), floatPlace);
}

TEST_F(GeoSpiralzBoxTest, WithoutMiniModeTheMouseDoesNothing)
{
    c.ckVal.setValue(0);
    patternCanvas();
    const QImage before = patternedCanvas();
    drag(10, 20, 110, 80);
    EXPECT_TRUE(lines.empty());
    EXPECT_FALSE(c.DrawShape.Visible());
    EXPECT_FALSE(c.pSpire.Visible());
    EXPECT_EQ(c.AutoDrawX, -1) << "the release ends without the tail";
    EXPECT_EQ(canvasComparedWith(before), "same");
}

TEST_F(GeoSpiralzBoxTest, PressesWhileTheSpiralDrawsAreIgnoredWithTheirDragAndRelease)
{
    struct Case {
        const char* name;
        std::function<void()> click;
    };
    const Case cases[] = {
        {"a box dragged on the canvas",
         [&] {
             press(300, 300);
             move(400, 400);
             release(400, 400);
         }},
        {"an undo click on the canvas",
         [&] {
             press(300, 300, 2);
             release(300, 300, 2);
         }},
        {"a drop click on the float", [&] { c.pSpire_MouseDown(1, 0, 10, 10); }},
        {"a cancel click on the float",
         [&] {
             c.pSpire_MouseDown(2, 0, 10, 10);
             c.pSpire_MouseUp(2, 0, 10, 10);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        lines.clear();
        c.ckVal.setValue(1);
        patternCanvas();
        int waits = 0;
        fake.duringWait = [&] {
            if (++waits == 5)
                k.click();
        };
        drag(10, 20, 110, 80);
        fake.duringWait = nullptr;

        EXPECT_EQ(lines.size(), 72u) << "the spiral is drawn to its end";
        EXPECT_TRUE(c.pSpire.Visible());
        EXPECT_EQ(placeOf(c.pSpire), QRectF(tw(10), tw(20), tw(100), tw(60)));
        EXPECT_TRUE(c.DrawShape.Visible());
        EXPECT_EQ(placeOf(c.DrawShape), placeOf(c.pSpire));
        EXPECT_TRUE(c.tTemp.Enabled()) << "the frame still blinks";
        EXPECT_EQ(canvasComparedWith(patternedCanvas()), "same");
        EXPECT_EQ(PaintMode, GeoSpiralz);
        c.pSpire_MouseUp(2, 0, 0, 0);
        c.mSpir2.choose();
        c.vVal3.setValue(1);
    }

    // The release of a press made during the drawing comes after it: it is
    // still that press's, and ignored.
    fake.duringWait = [&] {
        if (!c.PressIgnored)
            press(300, 300);
    };
    drag(10, 20, 110, 80);
    fake.duringWait = nullptr;
    lines.clear();
    move(400, 400);
    release(400, 400);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(placeOf(c.pSpire), QRectF(tw(10), tw(20), tw(100), tw(60)));
    EXPECT_FALSE(c.PressIgnored);

    // Afterwards presses work again: a left press drops the float.
    c.pSpire_MouseDown(1, 0, 0, 0);
    EXPECT_FALSE(c.pSpire.Visible());
}
