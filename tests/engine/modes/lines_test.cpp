#include "support/canvas_fixture.h"

#include <map>

using namespace ModGarvoth;

namespace {
constexpr platform::Colour kBlack = 0x000000, kWhite = 0xFFFFFF;
constexpr platform::Colour kGrey = 0x808080; // the back colour at start
constexpr platform::Colour kBlue = 0xFF0000; // lColor, the third colour, at start

using Pixels = std::map<std::pair<int, int>, platform::Colour>;

struct LinesTest : CanvasTest {
    FrmCanvas& c = f();
    void choose(platform::MenuItem& item)
    {
        item.choose();
        c.vColmode.setValue(Standard); // draw in the fore colour, white
        c.vPencil.setValue(1);
    }
    void press(int x, int y) { c.PicPaint_MouseDown(1, 0, tw(x), tw(y)); }
    void move(int x, int y) { c.PicPaint_MouseMove(1, 0, tw(x), tw(y)); }
    void release(int x, int y) { c.PicPaint_MouseUp(1, 0, tw(x), tw(y)); }
    // Every pixel of the top-left corner that is not the black background.
    Pixels painted(int w = 80, int h = 80)
    {
        Pixels s;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (const platform::Colour p = px(c.PicPaint, x, y); p != kBlack)
                    s[{x, y}] = p;
        return s;
    }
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

    Pixels dot;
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
    press(20, 20);
    move(40, 20);
    release(40, 20);
    Pixels want;
    for (int x = 20; x < 40; ++x) {
        want[{x - 4, 16}] = kBlue;
        want[{x + 4, 24}] = kGrey;
        want[{x, 20}] = kWhite;
    }
    EXPECT_EQ(painted(), want);

    // Along a diagonal the three lines share pixels: the line itself is on top.
    press(120, 40);
    move(140, 60);
    release(140, 60);
    EXPECT_EQ(px(c.PicPaint, 117, 37), kBlue);
    EXPECT_EQ(px(c.PicPaint, 130, 50), kWhite) << "covered by all three";
    EXPECT_EQ(px(c.PicPaint, 142, 62), kGrey);
}

TEST_F(LinesTest, DrawLineTakesTheColoursAsTheyStand)
{
    choose(c.mSingle);
    c.lForclr.setBackColor(0x00FF00); // the box only; CurForeColor is still white
    press(10, 10);
    release(12, 10);
    EXPECT_EQ(px(c.PicPaint, 10, 10), kWhite);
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
        press(40, y);
        move(60, y);
        release(60, y);
        const std::pair<int, platform::Colour> at[] = {{-8, k.m8}, {-4, k.m4}, {0, kGrey}, {4, k.p4}, {8, k.p8}};
        for (auto [d, colour] : at) {
            // Each copy runs from the shifted press point towards the shifted
            // pointer, whose own pixel is left for the next step.
            EXPECT_EQ(px(c.PicPaint, 40 + d, y + d), colour) << "offset " << d;
            EXPECT_EQ(px(c.PicPaint, 59 + d, y + d), colour) << "offset " << d;
            EXPECT_EQ(px(c.PicPaint, 60 + d, y + d), kBlack) << "offset " << d;
        }
        EXPECT_EQ(px(c.PicPaint, 50, y + 2), kBlack) << "nothing between the copies";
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
    EXPECT_EQ(px(c.PicPaint, 55, 40), CurForeColor);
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
    Pixels want;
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
    EXPECT_EQ(px(c.PicPaint, 23, 22), kBlack);
    EXPECT_EQ(px(c.PicPaint, 23, 23), kWhite);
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
    press(10, 2150);
    move(30, 2150);
    release(30, 2150);
    EXPECT_EQ(px(c.PicPaint, 20, 2150), kWhite);
    EXPECT_EQ(px(c.PicPaint, 100, 2230), kGrey) << "the shadow below 32767 twips";

    choose(c.mSaw);
    c.vVal1.setValue(960); // 64 pixels
    press(10, 2180);       // 32700 twips plus the offset
    EXPECT_EQ(px(c.PicPaint, 40, 2210), kWhite);
    move(10, 2190);
    EXPECT_EQ(px(c.PicPaint, 60, 2240), kWhite) << "the tick of the move";
    EXPECT_EQ(platform::trappedErrorCount(), before);
}
