#include "support/paint_mode_fixture.h"

using namespace ModGarvoth;

namespace {
// A known background and pen; the expected mixes are worked out per channel.
constexpr platform::Colour kBackground = 0x336699, kPen = 0x0F50F0;

// Not `choose`, which sets a one-pixel pen: picking Crazy Pencil sets the pen
// to 60, which its strokes rely on, so the canvas's draw width is set instead.
struct CrazyPencilTest : PaintModeTest {
    CrazyPencilTest()
    {
        c.vColmode.setValue(Standard);
        c.mCrzyPen.choose();
        c.ckVal.setValue(0); // the working colour, not a random one
        c.lForclr.setBackColor(kPen);
        CurForeColor = kPen;
        c.PicPaint.setDrawWidth(1);
    }
    // A one-pixel click; the width the release tail leaves is put back to 1.
    platform::Colour click(int x, int y)
    {
        press(x, y);
        const platform::Colour dot = at(x, y);
        release(x, y);
        c.PicPaint.setDrawWidth(1);
        return dot;
    }
    // With the second option box checked, value bar 1 chooses the mix mode.
    void chooseMixWithBar(int position)
    {
        c.ckVal2.setValue(1);
        c.vVal1.setValue(position);
    }
};
} // namespace

TEST_F(CrazyPencilTest, PressesStepThroughTheEvenMixModesForTheWholeRun)
{
    fillCanvas(kBackground);
    struct Step {
        int drawMode;
        platform::Colour pixel; // the pen mixed into the background
    };
    const Step steps[] = {
        {2, 0xC08906},  // not (dest or pen)
        {4, 0xF0AF0F},  // not pen
        {6, 0xCC9966},  // not dest
        {8, 0xFCBF6F},  // not (dest and pen)
        {10, 0xC3C996}, // not (dest xor pen)
        {12, 0xF3EF9F}, // dest or not pen
        {14, 0xCFD9F6}, // pen or not dest
        {16, 0xFFFFFF}, // white
        {2, 0xC08906},  // round again
    };
    int x = 10;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "draw mode " << s.drawMode);
        EXPECT_EQ(click(x, 20), s.pixel);
        EXPECT_EQ(c.PicPaint.DrawMode(), s.drawMode) << "the mix mode stays after the release";
        EXPECT_EQ(at(x + 1, 20), kBackground);
        x += 4;
    }

    // Another mode puts copy pen back; coming back continues the count.
    c.mPencil.choose();
    EXPECT_EQ(c.PicPaint.DrawMode(), 13);
    c.mCrzyPen.choose();
    c.ckVal.setValue(0);
    EXPECT_EQ(c.PicPaint.DrawMode(), 13);
    EXPECT_EQ(click(x, 20), 0xF0AF0F);
    EXPECT_EQ(c.PicPaint.DrawMode(), 4);
}

TEST_F(CrazyPencilTest, WithTheSecondBoxTheBarsMixModeStaysAndTheCountWaits)
{
    struct Row {
        int position; // value bar 1
        int drawMode;
        platform::Colour pixel;
    };
    const Row rows[] = {
        {1, 3, 0x302609},  // dest and not pen
        {3, 5, 0x0C1060},  // pen and not dest
        {5, 7, 0x3C3669},  // dest xor pen
        {7, 9, 0x034090},  // dest and pen
        {10, 13, 0x0F50F0}, // copy pen
        {13, 15, 0x3F76F9}, // dest or pen
    };
    fillCanvas(kBackground);
    int x = 10;
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "bar " << r.position);
        chooseMixWithBar(r.position);
        ASSERT_EQ(c.PicPaint.DrawMode(), r.drawMode);
        EXPECT_EQ(click(x, 30), r.pixel);
        EXPECT_EQ(c.PicPaint.DrawMode(), r.drawMode);
        x += 4;
    }
    EXPECT_EQ(c.CrazyPenDrawMode, 0);

    // Clearing the box lets the count go on from where it was.
    c.ckVal2.setValue(0);
    click(x, 30);
    EXPECT_EQ(c.PicPaint.DrawMode(), 2);
}

TEST_F(CrazyPencilTest, AnInvertingMixAppliedTwiceRestoresThePicture)
{
    for (int position : {5, 4}) { // xor pen, then not
        SCOPED_TRACE(testing::Message() << "bar " << position);
        fillCanvas(kBackground);
        chooseMixWithBar(position);
        press(40, 40);
        EXPECT_NE(at(40, 40), kBackground);
        move(40, 40); // the same dot again
        EXPECT_EQ(at(40, 40), kBackground);
        move(41, 40);
        EXPECT_NE(at(41, 40), kBackground) << "the drag dots mix too";
        release(41, 40);
        c.PicPaint.setDrawWidth(1);
    }
}

TEST_F(CrazyPencilTest, EachRandomNumberPicksItsPaletteColourForTheWholeStroke)
{
    const platform::Colour palette[15] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF,
    };
    fillCanvas(kBackground);
    chooseMixWithBar(10); // copy pen shows the colour itself
    c.ckVal.setValue(1);
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(testing::Message() << "index " << i);
        fake.randoms = {(i + 0.5f) / 15, 0.25f};
        press(10 + 4 * i, 50);
        EXPECT_EQ(c.PicPaint.ForeColor(), palette[i]);
        EXPECT_EQ(at(10 + 4 * i, 50), palette[i]);
        move(10 + 4 * i, 52);
        EXPECT_EQ(at(10 + 4 * i, 52), palette[i]) << "the drag keeps the press's colour";
        EXPECT_EQ(fake.randoms.size(), 1u) << "one random number per press";
        release(10 + 4 * i, 52);
        c.PicPaint.setDrawWidth(1);
    }

    // The largest random numbers still give yellow: white is never picked.
    for (float r : {0.999f, 0.99999994f}) {
        fake.randoms = {r};
        EXPECT_EQ(click(100, 60), 0x00FFFF);
    }

    // With the box clear the working colour is used and no random number is drawn.
    c.ckVal.setValue(0);
    fake.randoms = {0.0f};
    EXPECT_EQ(click(104, 60), kPen);
    EXPECT_EQ(fake.randoms.size(), 1u);
    EXPECT_EQ(c.PicPaint.ForeColor(), kPen) << "the fore colour stays on the canvas";
}

TEST_F(CrazyPencilTest, TheFirstStrokeAfterChoosingHasThePreviousWidthLaterOnesSixty)
{
    c.mPencil.choose();
    c.vPencil.setValue(1);
    releaseTw(0, 0); // a release leaves the canvas at the pen width
    c.mCrzyPen.choose();
    c.ckVal.setValue(0);
    ASSERT_EQ(PenWidth, 60);

    const platform::Colour notPen = 0xF0AF0F;
    press(100, 100);
    EXPECT_EQ(at(100, 100), notPen) << "mode 2 on black: not pen";
    EXPECT_EQ(at(101, 100), kBlack);
    release(100, 100);

    press(300, 300);
    EXPECT_EQ(at(300, 300), notPen) << "mode 4: not pen";
    EXPECT_EQ(at(329, 300), notPen);
    EXPECT_EQ(at(331, 300), kBlack);
    EXPECT_EQ(at(270, 300), notPen);
    EXPECT_EQ(at(269, 300), kBlack);
}

TEST_F(CrazyPencilTest, DotsLowOnATallCanvasAreSet)
{
    tallCanvas(3000);
    chooseMixWithBar(10);
    press(20, 2900);
    move(20, 2950);
    EXPECT_EQ(at(20, 2900), kPen);
    EXPECT_EQ(at(20, 2950), kPen);
}
