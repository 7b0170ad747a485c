#include "support/paint_mode_fixture.h"

using namespace ModGarvoth;

namespace {
constexpr platform::Colour kGrey = 0x808080; // the back colour at start
constexpr platform::Colour kBlue = 0xFF0000; // lColor, the third colour, at start

struct LinesTest : PaintModeTest {
    // Every pixel of the top-left corner that is not the black background.
    PixelMap painted() { return paintedPixels({0, 0, 80, 80}); }
};
} // namespace

// --- Draw Line

TEST_F(LinesTest, DrawLineShowsARubberLineAndAClickLeavesADotOfThePenWidth)
{
    choose(c.mSingle);
    c.vPencil.setValue(3);
    press(20, 30);
    EXPECT_TRUE(c.lnDraw.Visible());
    EXPECT_EQ(c.lnDraw.BorderWidth(), 3);
    move(50, 40);
    EXPECT_EQ(c.lnDraw.X1(), tw(20));
    EXPECT_EQ(c.lnDraw.Y1(), tw(30));
    EXPECT_EQ(c.lnDraw.X2(), tw(50));
    EXPECT_EQ(c.lnDraw.Y2(), tw(40));
    EXPECT_TRUE(painted().empty()) << "nothing is drawn before the release";
    move(20, 30);
    release(20, 30);

    PixelMap dot;
    for (int y = 29; y <= 31; ++y)
        for (int x = 19; x <= 21; ++x)
            dot[{x, y}] = kWhite;
    EXPECT_EQ(painted(), dot);
    EXPECT_FALSE(c.lnDraw.Visible());
    EXPECT_EQ(c.lnDraw.BorderWidth(), 1);
}

TEST_F(LinesTest, DrawLineWithBothBoxesAddsAThirdLineUpLeftAndAShadowDownRight)
{
    choose(c.mSingle);
    c.ckVal.setValue(1);
    c.ckVal2.setValue(1);
    ASSERT_EQ(DrawOffset, 60); // 4 pixels
    drag(20, 20, 40, 20);
    PixelMap want;
    for (int x = 20; x < 40; ++x) {
        want[{x - 4, 16}] = kBlue;
        want[{x + 4, 24}] = kGrey;
        want[{x, 20}] = kWhite;
    }
    EXPECT_EQ(painted(), want);

    // Along a diagonal the three lines share pixels: the line itself is on top.
    drag(120, 40, 140, 60);
    EXPECT_EQ(at(117, 37), kBlue);
    EXPECT_EQ(at(130, 50), kWhite) << "covered by all three";
    EXPECT_EQ(at(142, 62), kGrey);
}

TEST_F(LinesTest, DrawLineTakesTheColoursAsTheyStand)
{
    choose(c.mSingle);
    c.lForclr.setBackColor(0x00FF00); // the box only; CurForeColor is still white
    press(10, 10);
    release(12, 10);
    EXPECT_EQ(at(10, 10), kWhite);
}

// --- Shadow Draw

TEST_F(LinesTest, ShadowDrawCopiesFollowTheOptionBoxes)
{
    struct Case {
        int val, val2;
        // The colour at the stroke shifted by -8, -4, +4 and +8 pixels.
        platform::Colour m8, m4, p4, p8;
    } cases[] = {
        {0, 0, kBlack, kWhite, kBlack, kBlack},
        {1, 0, kBlack, kBlue, kWhite, kBlack},
        {1, 1, kWhite, kBlue, kWhite, kBlue},
        {0, 1, kBlue, kWhite, kWhite, kBlue},
    };
    int y = 40; // one row of the canvas per case
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "ckVal " << k.val << ", ckVal2 " << k.val2);
        choose(c.mShadow);
        c.ckVal.setValue(k.val);
        c.ckVal2.setValue(k.val2);
        c.vVal1.setValue(60);
        ASSERT_EQ(DrawOffset, 60);
        drag(40, y, 60, y);
        const std::pair<int, platform::Colour> copies[] = {{-8, k.m8}, {-4, k.m4}, {0, kGrey}, {4, k.p4}, {8, k.p8}};
        for (auto [d, colour] : copies) {
            // Each copy runs from the shifted press point towards the shifted
            // pointer, whose own pixel is left for the next step.
            EXPECT_EQ(at(40 + d, y + d), colour) << "offset " << d;
            EXPECT_EQ(at(59 + d, y + d), colour) << "offset " << d;
            EXPECT_EQ(at(60 + d, y + d), kBlack) << "offset " << d;
        }
        EXPECT_EQ(at(50, y + 2), kBlack) << "nothing between the copies";
        EXPECT_EQ(LastX, tw(60));
        EXPECT_EQ(LastY, tw(y));
        y += 30;
    }
}

TEST_F(LinesTest, ShadowDrawLetsTheSteppingColourCarryTheMainLineWithTheOptionSet)
{
    choose(c.mShadow);
    c.vColmode.setValue(Glow);
    press(40, 40);
    move(50, 40);
    EXPECT_EQ(CurBackColor, kGrey) << "option clear: the back colour stays";

    c.ckVal.setValue(1);
    fake.randoms = {0.9f}; // Glow steps the colour down
    move(60, 40);
    EXPECT_NE(CurForeColor, kWhite);
    EXPECT_EQ(CurBackColor, CurForeColor);
    EXPECT_EQ(at(55, 40), CurForeColor);
    release(60, 40);
    EXPECT_EQ(CurBackColor, CurForeColor) << "it stays changed after the stroke";
}

// --- Polygons Plus

TEST_F(LinesTest, PolygonsPlusDrawsABackColourLineAndAForeColourTickPerStep)
{
    choose(c.mSaw);
    c.vVal1.setValue(90);
    ASSERT_EQ(DrawOffset, 90);
    const int o = 6; // pixels
    press(20, 20);
    // The press leaves a tick down-right of the press point (its end is not painted).
    PixelMap want;
    for (int i = 1; i <= o; ++i)
        want[{20 + i, 20 + i}] = kWhite;
    EXPECT_EQ(painted(), want);

    move(40, 26);
    for (int x = 26; x < 40; ++x)
        want[{x, 26}] = kGrey; // from the previous point shifted (o, o) to the pointer
    for (int i = 1; i <= o; ++i)
        want[{40 + i, 26 + i}] = kWhite; // the tick from the shifted pointer back
    EXPECT_EQ(painted(), want);
    EXPECT_EQ(LastX, tw(40));
    EXPECT_EQ(LastY, tw(26));
}

TEST_F(LinesTest, PolygonsPlusUsesTheCanvasDrawWidthNotThePenWidth)
{
    choose(c.mSaw);
    c.vPencil.setValue(5);
    c.PicPaint.setDrawWidth(1);
    press(20, 20);
    EXPECT_EQ(at(23, 22), kBlack);
    EXPECT_EQ(at(23, 23), kWhite);
}

// --- Pictures taller than a 16-bit twip coordinate reaches

TEST_F(LinesTest, TheOffsetLinesStillDrawOnATallCanvas)
{
    tallCanvas(2400);
    ASSERT_EQ(c.PicPaint.pixelHeight(), 2400);
    const int before = platform::trappedErrorCount();

    choose(c.mSingle);
    c.ckVal.setValue(1);
    c.vVal1.setValue(1200); // 80 pixels
    drag(10, 2150, 30, 2150);
    EXPECT_EQ(at(20, 2150), kWhite);
    EXPECT_EQ(at(100, 2230), kGrey) << "the shadow below 32767 twips";

    choose(c.mSaw);
    c.vVal1.setValue(960); // 64 pixels
    press(10, 2180);       // 32700 twips plus the offset
    EXPECT_EQ(at(40, 2210), kWhite);
    move(10, 2190);
    EXPECT_EQ(at(60, 2240), kWhite) << "the tick of the move";
    EXPECT_EQ(platform::trappedErrorCount(), before);
}
