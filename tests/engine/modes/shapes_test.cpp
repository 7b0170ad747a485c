/*
 * Tests the box-shape modes. The fixture chooses mSngBox with a white fore colour, a red back
 * colour and a green colour option box. vVal3 picks the shape: 0 for the default rectangle, 1 for
 * the gradient box, 2 for the ellipse and 3 for freehand boxes. Tests drag with press, move and
 * release, then check the pixels and the rubber-band DrawShape control. They also check state the
 * engine leaves behind, such as LastX, IntPointX and SpiralRadius. ckVal and ckVal2 turn on the
 * shadow and the third copy, and vVal1 sets their offset in twips.
 */
#include "support/paint_mode_fixture.h"

using namespace ModGarvoth;
using platform::Colour;

namespace {
constexpr Colour kRed = 0x0000FF, kGreen = 0x00FF00;

struct ShapesTest : PaintModeTest {
    ShapesTest()
    {
        choose(c.mSngBox);
        CurForeColor = kWhite;
        CurBackColor = kRed;
        c.lColor.setBackColor(kGreen);
    }
    // The shape selector, as the tests use it: 1 gradient, 2 ellipse, 3 freehand boxes.
    void shape(int setting) { c.vVal3.setValue(setting); }
};
} // namespace

TEST_F(ShapesTest, TheRubberBoxFollowsTheDragInAnyDirection)
{
    press(40, 30);
    EXPECT_TRUE(c.DrawShape.Visible());
    // The drag runs up and to the left of the press. The rubber box is normalised to left 10 and
    // top 30, with a size of 30 by 20 pixels.
    move(10, 50);
    EXPECT_EQ(c.DrawShape.Left(), tw(10));
    EXPECT_EQ(c.DrawShape.Top(), tw(30));
    EXPECT_EQ(c.DrawShape.Width(), tw(30));
    EXPECT_EQ(c.DrawShape.Height(), tw(20));
    EXPECT_EQ(at(40, 30), kBlack) << "nothing is drawn before the release";
    release(10, 50);
    EXPECT_FALSE(c.DrawShape.Visible());
    EXPECT_EQ(at(40, 30), kWhite);
    EXPECT_EQ(at(10, 50), kWhite);
}

TEST_F(ShapesTest, ABoxUnder180TwipsEitherWayDrawsNothingAndSkipsTheTail)
{
    struct Case {
        float w, h;
        bool drawn;
    };
    // 180 twips is 12 pixels, and the limit is inclusive. 180 by 180 draws, while 179 on either
    // side, or no size at all, draws nothing.
    for (const Case k : {Case{180, 180, true}, Case{179, 300, false}, Case{300, 179, false}, Case{0, 0, false}}) {
        SCOPED_TRACE(testing::Message() << k.w << " x " << k.h);
        c.PicPaint.Cls();
        pressTw(300, 300);
        // tGrad and lTell are set before the release so the test can see whether the tail ran. A
        // drawn shape disables tGrad and empties lTell.
        c.tGrad.setEnabled(true);
        c.lTell.setCaption(QStringLiteral("kept"));
        moveTw(300 + k.w, 300 + k.h);
        releaseTw(300 + k.w, 300 + k.h);
        EXPECT_FALSE(c.DrawShape.Visible());
        // The box's corner is at 300 twips, which is pixel 20, so (20, 20) turns white only when
        // the box is drawn.
        EXPECT_EQ(at(20, 20), k.drawn ? kWhite : kBlack);
        EXPECT_EQ(c.tGrad.Enabled(), !k.drawn) << "the tail runs only after a drawn shape";
        EXPECT_EQ(c.lTell.Caption().isEmpty(), k.drawn);
    }
}

TEST_F(ShapesTest, TheRectangleLiesOverItsShadowAndThirdCopy)
{
    // The offset bar is in use once the shadow is on.
    c.ckVal.setValue(1);
    c.ckVal2.setValue(1);
    c.vVal1.setValue(60); // 4 pixels
    drag(10, 10, 30, 25);
    EXPECT_EQ(at(10, 10), kWhite);
    EXPECT_EQ(at(30, 25), kWhite);
    // The rectangle ends at (30, 25). The shadow is offset 60 twips (4 pixels), and the third copy
    // twice that, 8 pixels.
    EXPECT_EQ(at(34, 29), kRed) << "shadow corner, 4 pixels down-right";
    EXPECT_EQ(at(38, 33), kGreen) << "third copy, 8 pixels down-right, in the colour option box's colour";
    // (30, 14) lies on the rectangle's right edge and on the shadow's top edge, which starts at y
    // 14.
    EXPECT_EQ(at(30, 14), kWhite) << "the rectangle's edge crosses the shadow's and stays on top";
    EXPECT_EQ(at(20, 15), kBlack) << "transparent fill";
}

TEST_F(ShapesTest, TheFillStyleHatchesWithTheBackColourAndStays)
{
    struct Case {
        int style;
        bool rowFilled, columnFilled;
    };
    // A box from 10 to 40: rows and columns 16 and 24 lie on the hatch grid.
    for (const Case k : {Case{0, true, true}, Case{2, true, false}, Case{3, false, true}, Case{6, true, true}}) {
        SCOPED_TRACE(k.style);
        c.PicPaint.Cls();
        c.vVal2.setValue(k.style);
        drag(10, 10, 40, 40);
        bool row = true, column = true;
        // Pixels 12 to 38 keep away from the box's white outline at 10 and 40.
        for (int i = 12; i < 39; ++i) {
            row = row && at(i, 16) == kRed;
            column = column && at(16, i) == kRed;
        }
        EXPECT_EQ(row, k.rowFilled);
        EXPECT_EQ(column, k.columnFilled);
        // The fill style and the red fill colour are left set on the canvas after the draw.
        EXPECT_EQ(c.PicPaint.FillStyle(), k.style);
        EXPECT_EQ(c.PicPaint.FillColor(), kRed);
    }
    // Diagonals: upward rises to the right, downward falls.
    struct Diagonal {
        int style;
        QPoint on, next, off;
    };
    // Style 4 rises to the right: (17, 30) and then (18, 29). Style 5 falls: (16, 16) and then
    // (17, 17). Each has a black neighbour off the line.
    for (const Diagonal d : {Diagonal{4, {17, 30}, {18, 29}, {18, 31}}, Diagonal{5, {16, 16}, {17, 17}, {17, 15}}}) {
        SCOPED_TRACE(d.style);
        c.PicPaint.Cls();
        c.vVal2.setValue(d.style);
        drag(10, 10, 40, 40);
        EXPECT_EQ(at(d.on.x(), d.on.y()), kRed);
        EXPECT_EQ(at(d.next.x(), d.next.y()), kRed);
        EXPECT_EQ(at(d.off.x(), d.off.y()), kBlack);
    }
}

TEST_F(ShapesTest, TheGradientBoxRunsFromTheForeColourAtTheLeftOrTopEdge)
{
    shape(1);
    CurForeColor = platform::RGB(200, 100, 0);
    CurBackColor = platform::RGB(0, 50, 250);
    // Dragged from the bottom right to the top left, both ways round.
    for (const bool vertical : {true, false}) {
        SCOPED_TRACE(vertical);
        c.PicPaint.Cls();
        c.GradVertical = vertical;
        // The drag starts at the bottom right. Pixel 10 is still expected in the fore colour,
        // because the corners are ordered first.
        drag(40, 40, 10, 10);
        const auto edge = [&](int p) { return vertical ? at(p, 25) : at(25, p); };
        EXPECT_EQ(edge(10), CurForeColor);
        EXPECT_EQ(edge(40), CurBackColor);
        // Pixel 25 is last drawn by the line 230 of 450 twips in.
        EXPECT_EQ(edge(25), platform::RGB(98, 74, 128));
        EXPECT_EQ(edge(9), kBlack);
        EXPECT_EQ(edge(41), kBlack);
        EXPECT_EQ(LastX, tw(10)) << "the corners are left ordered";
        // 600 twips is pixel 40, the far corner after ordering.
        EXPECT_EQ(c.IntPointX, 600);
    }
}

TEST_F(ShapesTest, TheEllipseFillsTheBoxWithItsCopiesBeneath)
{
    shape(2);
    c.ckVal.setValue(1);
    c.ckVal2.setValue(1);
    c.vVal1.setValue(60);
    drag(10, 10, 50, 30);
    // The box is 40 by 20 pixels, or 600 by 300 twips, so half the longer side is 300.
    EXPECT_EQ(SpiralRadius, 300) << "half the longer side";
    for (auto [x, y] : {std::pair{10, 20}, {50, 20}, {30, 10}, {30, 30}})
        EXPECT_EQ(at(x, y), kWhite) << x << "," << y;
    // The ellipse's right end at (50, 20), moved 4 pixels for the shadow and 8 for the third copy.
    EXPECT_EQ(at(54, 24), kRed) << "the shadow's right end";
    EXPECT_EQ(at(58, 28), kGreen) << "the third copy's right end";
    EXPECT_EQ(at(30, 20), kBlack);
}

TEST_F(ShapesTest, FreehandBoxesShareThePressCornerOrChain)
{
    shape(3);
    // A one-pixel pen, so a dot or an edge is exactly one pixel.
    c.vPencil.setValue(1);
    press(10, 10);
    EXPECT_EQ(at(10, 10), kWhite) << "a click leaves a dot";
    EXPECT_EQ(at(11, 10), kBlack);
    move(20, 20);
    move(30, 15);
    release(30, 15);
    EXPECT_EQ(at(20, 20), kWhite) << "the first box stays";
    // The second box runs from (10, 10) to (30, 15), so its top edge lies on row 10.
    EXPECT_EQ(at(30, 10), kWhite);
    EXPECT_EQ(at(10, 15), kWhite) << "both boxes start at the press corner";
    EXPECT_FALSE(c.DrawShape.Visible());

    c.PicPaint.Cls();
    // With both options checked, the boxes are filled and each starts where the previous one
    // ended.
    c.ckVal.setValue(1);
    c.ckVal2.setValue(1);
    press(10, 10);
    move(20, 20);
    move(30, 15);
    release(30, 15);
    EXPECT_EQ(at(15, 15), kWhite) << "filled";
    EXPECT_EQ(at(25, 17), kWhite) << "the second box starts where the first ended";
    EXPECT_EQ(at(15, 18), kWhite);
    // The chained second box spans rows 15 to 20 only, so row 12 stays black.
    EXPECT_EQ(at(25, 12), kBlack) << "nothing reaches back to the press corner's row";
}

TEST_F(ShapesTest, ShapesDrawOnAPictureTallerThanSixteenBitTwips)
{
    // 2400 pixels is 36000 twips, beyond the 32767 that fits in 16 signed bits.
    c.PicPaint.setPicture(QImage(300, 2400, QImage::Format_RGB32));
    c.PicPaint.Cls();
    // One unit per twip, as every release leaves the canvas.
    c.PicPaint.setScaleWidth(c.PicPaint.Width());
    c.PicPaint.setScaleHeight(c.PicPaint.Height());
    c.ckVal.setValue(1);
    c.vVal1.setValue(60);
    drag(10, 2300, 40, 2340);
    EXPECT_EQ(at(40, 2340), kWhite);
    // At one unit per twip, the 60-twip offset is still 4 pixels this far down.
    EXPECT_EQ(at(44, 2344), kRed) << "the shadow lands 4 pixels down-right";
}
