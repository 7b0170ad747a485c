#include "support/paint_mode_fixture.h"

using namespace ModGarvoth;

namespace {
// The canvas as it starts is 800 x 584 pixels, not square: from a mirror
// press to its release it has as many units across as down (8760), so a
// pixel is 10.95 units wide and 15 high. Presses arrive in twips; moves and
// releases in the square scale.
struct MirrorsTest : PaintModeTest {
    void choose(platform::MenuItem& item, int vert, int horiz)
    {
        PaintModeTest::choose(item);
        c.ckVert.setValue(vert);
        c.ckHoriz.setValue(horiz);
    }
    float sqX(int x) const { return static_cast<float>(x * double(c.PicPaint.Height()) / c.PicPaint.pixelWidth()); }
    void move(int x, int y) { moveTw(sqX(x), tw(y)); }
    void release(int x, int y) { releaseTw(sqX(x), tw(y)); }
    PixelSet whitePixels() { return pixelsOf(kWhite); }
    // A one-pixel horizontal line from x1 towards x2, the end left out.
    static void hLine(PixelSet& s, int x1, int x2, int y)
    {
        for (int x = x1; x != x2; x += x2 > x1 ? 1 : -1)
            s.insert({x, y});
    }
    static void vLine(PixelSet& s, int x, int y1, int y2)
    {
        for (int y = y1; y != y2; y += y2 > y1 ? 1 : -1)
            s.insert({x, y});
    }
};
} // namespace

// --- Mirror Line

TEST_F(MirrorsTest, MirrorLineDrawsTheLineAndItsMirrorImagesAtTheRelease)
{
    // Mirroring x to W - x on this canvas maps pixel x to 800 - x, and y to 584 - y.
    struct Case {
        int vert, horiz;
        bool leftRight, topBottom, pointReflected;
    } cases[] = {
        {0, 0, false, false, false},
        {1, 0, true, false, false},
        {0, 1, false, true, false},
        {1, 1, true, true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "ckVert " << k.vert << ", ckHoriz " << k.horiz);
        choose(c.mMirLine, k.vert, k.horiz);
        c.PicPaint.Line(0, 0, c.PicPaint.Width(), c.PicPaint.Height(), 0, platform::PictureBox::Box::BF);
        press(100, 50);
        EXPECT_EQ(c.PicPaint.ScaleWidth(), c.PicPaint.Height());
        move(200, 90);
        EXPECT_TRUE(whitePixels().empty()) << "only the rubber line while dragging";
        release(200, 50);

        PixelSet want;
        hLine(want, 100, 200, 50);
        if (k.leftRight)
            hLine(want, 700, 600, 50);
        if (k.topBottom)
            hLine(want, 100, 200, 534);
        if (k.pointReflected)
            hLine(want, 700, 600, 534);
        EXPECT_EQ(whitePixels(), want);
        EXPECT_FALSE(c.lnDraw.Visible());
        EXPECT_EQ(c.PicPaint.ScaleWidth(), c.PicPaint.Width());
    }
}

TEST_F(MirrorsTest, TheMirrorPressIsTakenUnderThePointer)
{
    choose(c.mMirLine, 0, 0);
    press(100, 50);
    // The rubber line starts at the press pixel, whatever the scale.
    EXPECT_NEAR(c.PicPaint.deviceX(c.lnDraw.X1()), 100.0, 1e-3);
    EXPECT_NEAR(c.PicPaint.deviceY(c.lnDraw.Y1()), 50.0, 1e-3);
    EXPECT_NEAR(MirrorLastX, sqX(100), 1e-2);
    EXPECT_EQ(MirrorLastY, tw(50));
    move(120, 70);
    EXPECT_NEAR(c.PicPaint.deviceX(c.lnDraw.X2()), 120.0, 1e-3);
    release(120, 70);
    EXPECT_NEAR(MirrorLastX, sqX(120), 1e-2) << "the release point, in the square scale";
    // Back in twips, the rubber line still lies where it was drawn.
    EXPECT_NEAR(c.lnDraw.X1(), tw(100), 1e-2);
}

TEST_F(MirrorsTest, MirrorLineWithConnectedLinesDrawsFromReleaseToRelease)
{
    choose(c.mMirLine, 1, 0);
    c.ckVal.setValue(1);
    LastX = sqX(10); // left by an earlier stroke
    LastY = tw(10);
    press(300, 300);
    move(100, 10);
    release(100, 10);
    press(300, 300);
    move(100, 60);
    release(100, 60);

    // No dot at the presses: each line starts where the previous one ended.
    PixelSet want;
    hLine(want, 10, 100, 10);
    hLine(want, 790, 700, 10);
    vLine(want, 100, 10, 60);
    vLine(want, 700, 10, 60);
    EXPECT_EQ(whitePixels(), want);
    EXPECT_NEAR(LastX, sqX(100), 1e-2);
    EXPECT_EQ(LastY, tw(60));
}

// --- Mirror Draw

TEST_F(MirrorsTest, MirrorDrawDrawsRaysFromThePressOrAFreehandLine)
{
    struct Case {
        int freehand; // ckVal2
        PixelSet left; // what the stroke draws left of the centre line
    } cases[] = {
        {0, [] {
             // Rays from the press point (100, 100) to each pointer position.
             PixelSet s{{100, 100}};
             hLine(s, 100, 150, 100);
             for (int i = 0; i < 50; ++i)
                 s.insert({100 + i, 100 + i});
             return s;
         }()},
        {1, [] {
             PixelSet s{{100, 100}};
             hLine(s, 100, 150, 100);
             vLine(s, 150, 100, 150);
             return s;
         }()},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "ckVal2 " << k.freehand);
        choose(c.mGpen, 1, 0);
        c.ckVal2.setValue(k.freehand);
        c.PicPaint.Line(0, 0, c.PicPaint.Width(), c.PicPaint.Height(), 0, platform::PictureBox::Box::BF);
        press(100, 100);
        EXPECT_EQ(whitePixels(), (PixelSet{{100, 100}, {700, 100}})) << "a dot and its mirror image";
        move(150, 100);
        move(150, 150);
        release(150, 150);

        PixelSet want = k.left;
        for (auto [x, y] : k.left)
            want.insert({800 - x, y});
        EXPECT_EQ(whitePixels(), want);
        EXPECT_EQ(c.PicPaint.ScaleWidth(), c.PicPaint.Width()) << "the release tail restores the scale";
    }
    EXPECT_NEAR(LastX, sqX(150), 1e-2);
    EXPECT_EQ(LastY, tw(150));
}

TEST_F(MirrorsTest, MirrorDrawDoesNothingWhileKeyboardAutoDrawHasTheOptionDisabled)
{
    choose(c.mGpen, 1, 1);
    c.ckVal.setValue(1); // keyboard AutoDraw
    ASSERT_FALSE(c.ckVal2.Enabled());
    press(100, 100);
    EXPECT_EQ(c.PicPaint.ScaleWidth(), c.PicPaint.Width()) << "the scale is not switched";
    move(150, 120);
    release(150, 120);
    EXPECT_TRUE(whitePixels().empty());
}
