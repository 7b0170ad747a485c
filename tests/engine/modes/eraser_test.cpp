#include "support/paint_mode_fixture.h"

using namespace ModGarvoth;

namespace {
constexpr platform::Colour kRed = 0x0000FF, kGreen = 0x00FF00;

struct EraserTest : PaintModeTest {
    EraserTest()
    {
        choose(c.mEr);
        c.lColor.setBackColor(kRed);    // the press colour
        c.lForclr.setBackColor(kWhite); // the drag colour
    }
    // The pixels of one colour in the canvas's top-left 120 x 120 pixels.
    PixelSet pixelsOf(platform::Colour colour) const { return PaintModeTest::pixelsOf(colour, {0, 0, 120, 120}); }
    static PixelSet square(int left, int top, int right, int bottom)
    {
        PixelSet s;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                s.insert({x, y});
        return s;
    }
    static PixelSet roundCorners(PixelSet s, int left, int top, int right, int bottom)
    {
        for (auto corner : {std::pair{left, top}, {right, top}, {left, bottom}, {right, bottom}})
            s.erase(corner);
        return s;
    }
};
} // namespace

TEST_F(EraserTest, APressPaintsOneSquareOfTheEraserSizeInTheColourOptionBoxsColour)
{
    struct Case {
        int size; // twips; value bar 1 sets all but the outline's design size 135
        int penWidth;
        PixelSet expected; // around a press at pixel (50, 50)
    };
    const Case cases[] = {
        {135, 1, square(46, 46, 54, 54)}, // 682.5 to 817.5 twips, corners included
        {300, 1, square(40, 40, 60, 60)},
        {150, 3, square(44, 44, 56, 56)}, // the pen width spills one pixel past the outline
        {300, 5, roundCorners(square(38, 38, 62, 62), 38, 38, 62, 62)}, // a round pen: no corner pixels
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "size " << k.size << ", pen width " << k.penWidth);
        c.PicPaint.setPicture(QImage());
        if (k.size != 135)
            c.vVal1.setValue(k.size);
        ASSERT_EQ(c.shErase.Width(), k.size);
        c.vPencil.setValue(k.penWidth);
        press(50, 50);
        EXPECT_EQ(pixelsOf(kRed), k.expected);
        EXPECT_EQ(pixelsOf(kWhite), PixelSet{}) << "no colour-mode step at the press";
        release(50, 50);
    }
}

TEST_F(EraserTest, DragSquaresAreInTheWorkingColourAfterItsStep)
{
    press(50, 50);
    move(70, 52);
    EXPECT_EQ(pixelsOf(kRed), square(46, 46, 54, 54)) << "the press square keeps its colour";
    EXPECT_EQ(pixelsOf(kWhite), square(66, 48, 74, 56));

    // The colour mode runs before each drag square: a new fore colour shows at once.
    c.lForclr.setBackColor(kGreen);
    move(90, 30);
    EXPECT_EQ(pixelsOf(kGreen), square(86, 26, 94, 34));
    EXPECT_EQ(CurForeColor, kGreen);
}

TEST_F(EraserTest, DragSquaresUseTheDrawWidthOfThePress)
{
    c.vPencil.setValue(3);
    press(30, 30);
    c.vPencil.setValue(1); // the drag sets no width
    move(80, 80);
    EXPECT_EQ(pixelsOf(kWhite), square(75, 75, 85, 85));
}

TEST_F(EraserTest, TheOutlineFollowsThePointerFromPressToRelease)
{
    c.shErase.setBorderColor(kWhite);
    ASSERT_FALSE(c.shErase.Visible());
    press(50, 50);
    EXPECT_TRUE(c.shErase.Visible());
    EXPECT_EQ(c.shErase.BorderColor(), 0xC0C0C0);
    EXPECT_EQ(c.shErase.BackColor(), kRed);
    EXPECT_EQ(c.shErase.Left(), tw(50) - 67.5);
    EXPECT_EQ(c.shErase.Top(), tw(50) - 67.5);

    move(20, 90);
    EXPECT_EQ(c.shErase.Left(), tw(20) - 67.5);
    EXPECT_EQ(c.shErase.Top(), tw(90) - 67.5);
    EXPECT_EQ(c.shErase.BackColor(), kRed) << "the drag leaves the press colour";

    c.vPencil.setValue(4);
    release(20, 90);
    EXPECT_FALSE(c.shErase.Visible());
    EXPECT_EQ(c.PicPaint.DrawWidth(), 4);
}

TEST_F(EraserTest, ASquareLowOnATallCanvasIsPainted)
{
    tallCanvas(3000);
    press(50, 2900);
    move(50, 2950);
    EXPECT_EQ(at(50, 2900), kRed);
    EXPECT_EQ(at(46, 2946), kWhite);
    EXPECT_EQ(at(45, 2946), kBlack);
}
