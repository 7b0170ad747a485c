/*
 * Checks spiral drawing on the second surface pPix, first through the engine's ring helpers and
 * then through the form's pPix handlers. SpiralTest sets up Freehand Spiralz on a 500 x 500 pixel
 * canvas with six lines a ring, and presses, drags and releases in spiral units. The tests read
 * the result back as pixels of pPix and of the canvas PicPaint. Other tests cover the join rules
 * chosen by ckVal, the ring colour, right-click undo and colour picking, a resize, release
 * rounding, the width and drift timers, and a transparent stamp.
 */
#include "engine/spiral_ring.h"
#include "support/canvas_fixture.h"

#include <cmath>

using namespace ModGarvoth;

namespace {
// Unpainted pixels read back as kBlack, so a black pixel means nothing was drawn there.
constexpr platform::Colour kBlack = 0x000000, kWhite = 0xFFFFFF;

// Freehand Spiralz on a 500 x 500 pixel surface, so spiral units are pixels,
// drawing white lines one pixel wide.
struct SpiralTest : CanvasTest {
    // Runs as a member initialiser, so the body of every SpiralTest sees a canvas that is already
    // set up; the base CanvasTest is built first, so f() is usable here.
    FrmCanvas& c = start();
    FrmCanvas& start()
    {
        FrmCanvas& w = f();
        FilePath = QStringLiteral("Untitled.bmp");
        // Sizes are in twips, 15 to a pixel: 7500 twips is 500 pixels.
        w.PicPaint.setWidth(500 * 15);
        w.PicPaint.setHeight(500 * 15);
        w.Form_Resize();
        w.mSpr3.choose();
        w.vColmode.setValue(Standard);
        // Six lines give a ring of six distinct points, 60 degrees apart.
        LinesPerPass = 6;
        return w;
    }
    // Button 1 is the left button and button 2 the right, as the right-click tests use it.
    void press(float x, float y, int button = 1) { c.pPix_MouseDown(button, 0, x, y); }
    void drag(float x, float y) { c.pPix_MouseMove(1, 0, x, y); }
    void release(float x, float y, int button = 1) { c.pPix_MouseUp(button, 0, x, y); }
    platform::Colour at(int x, int y) { return px(c.pPix, x, y); }
};
} // namespace

TEST(SpiralRing, CountsItsPointsInSinglePrecision)
{
    struct Case {
        int lines, points;
    };
    // Most line counts give one point more than their lines, the closing point. At 48 and 54 lines
    // the count equals the lines, which is what single-precision stepping yields.
    for (const Case k : {Case{6, 7}, Case{12, 13}, Case{24, 25}, Case{48, 48}, Case{54, 54}, Case{72, 73}})
        EXPECT_EQ(engine::ringAngles(k.lines).size(), static_cast<size_t>(k.points)) << k.lines << " lines";
    // A ring of zero lines is rejected with RuntimeError.
    EXPECT_THROW(engine::ringAngles(0), platform::RuntimeError);
}

TEST(SpiralRing, LineAnglesGrowClockwiseFromThreeOClock)
{
    struct Case {
        float x, y, angle;
    };
    // Angles are taken round (250, 250), with y growing downward: right 0, below pi/2, left pi,
    // above 3pi/2. Down and left comes out as atan(-1) - pi, about -3.93, and is not wrapped into
    // 0 to 2pi.
    const Case cases[] = {
        {300, 250, 0.0f},                                // right
        {250, 200, 4.712388975f},                        // above
        {200, 250, 3.1415927f},                          // left
        {250, 300, static_cast<float>(3.14159265 / 2)}, // below
        {250, 250, 0.0f},                                // the same point
        {300, 300, static_cast<float>(std::atan(1.0))},  // down and right
        {200, 300, static_cast<float>(std::atan(-1.0) - 3.14159265 + 0)}, // down and left
    };
    for (const Case& k : cases)
        EXPECT_FLOAT_EQ(engine::GetLineAngle(250, 250, k.x, k.y), k.angle) << k.x << "," << k.y;
}

TEST_F(SpiralTest, APressDrawsOneRingThroughThePointerRoundTheCentre)
{
    // (400, 250) lies 150 right of the centre, so the radius is 150 and the angle 0.
    press(400, 250);
    EXPECT_EQ(SpiralRadius, 150);
    EXPECT_EQ(SpiralAngle, 0);
    // Six points, 60 degrees apart, clockwise from the pointer.
    EXPECT_EQ(at(400, 250), kWhite);
    // The point 60 degrees clockwise: 250 + 150 cos 60 = 325, 250 + 150 sin 60 = 379.9, about 380.
    EXPECT_EQ(at(325, 380), kWhite);
    EXPECT_EQ(at(175, 380), kWhite);
    EXPECT_EQ(at(100, 250), kWhite);
    EXPECT_EQ(at(250, 250), kBlack);
    // The points fall at 0, 60, ..., 300 degrees, and 270 is not among them.
    EXPECT_EQ(at(250, 100), kBlack) << "no point straight above";
    EXPECT_EQ(LastX, 400);
    EXPECT_EQ(FilePath, QStringLiteral("Untitled.bmp"));
}

TEST_F(SpiralTest, APressAtTheCentreDrawsEveryPointThere)
{
    // With radius 0, all six points fall on the centre pixel.
    press(250, 250);
    EXPECT_EQ(SpiralRadius, 0);
    EXPECT_EQ(at(250, 250), kWhite);
    EXPECT_EQ(at(251, 250), kBlack);
}

// Press above the centre, drag below it, then to the right of it. Orbital
// joins every ring to the press ring; Radial joins each to the one before.
TEST_F(SpiralTest, OrbitalRingsJoinThePressRingAndRadialRingsTheRingBefore)
{
    for (const int orbital : {1, 0}) {
        c.pPix.Cls();
        c.ckVal.setValue(orbital);
        press(250, 100);
        drag(250, 400);
        // The press ring starts at (250, 100) and the first drag ring at (250, 400), so their join
        // crosses (250, 180).
        EXPECT_EQ(at(250, 180), kWhite) << "the first drag joins the press ring in both";
        drag(400, 250);
        EXPECT_EQ(at(400, 250), kWhite) << "the last ring's first point";
        // The join of the last ring's first point: to (250, 100) or to (250, 400).
        EXPECT_EQ(at(325, 175), orbital ? kWhite : kBlack) << (orbital ? "orbital" : "radial");
        EXPECT_EQ(at(325, 325), orbital ? kBlack : kWhite) << (orbital ? "orbital" : "radial");
        release(400, 250);
    }
}

TEST_F(SpiralTest, AGreyedOptionDrawsOnlyThePressRing)
{
    press(400, 250);
    // A value of 2 is the third, greyed state of the option.
    c.ckVal.setValue(2);
    drag(250, 100);
    EXPECT_EQ(at(250, 100), kBlack);
}

TEST_F(SpiralTest, TheFirstPressRingTakesTheDrawingColourAndLaterOnesTheLastDrag)
{
    c.lForclr.setBackColor(0x00FF00);
    press(400, 250);
    EXPECT_EQ(at(400, 250), 0x00FF00) << "before any drag: the current drawing colour";
    drag(250, 100);
    release(250, 100);
    c.lForclr.setBackColor(0x0000FF);
    press(100, 250);
    // The new colour 0x0000FF is ignored by the press and first used by the drag after it.
    EXPECT_EQ(at(100, 250), 0x00FF00) << "the press keeps the colour of the last drag";
    drag(250, 400);
    EXPECT_EQ(at(250, 400), 0x0000FF);
}

TEST_F(SpiralTest, ThePressPointIsReadInTheSpiralScaleAfterAnotherScale)
{
    c.PicPaint.setWidth(800 * 15);
    c.PicPaint.setHeight(584 * 15);
    c.Form_Resize();
    c.pPix.setScaleMode(platform::PictureBox::Pixels);
    // After the press the scale reads 500 wide again, and 400, 292 has been mapped to the spiral
    // centre: radius 0.
    press(400, 292); // pixels: the middle of the surface
    EXPECT_EQ(SpiralRadius, 0);
    EXPECT_EQ(c.pPix.ScaleWidth(), 500);
    EXPECT_EQ(at(400, 292), kWhite);
}

TEST_F(SpiralTest, ARightClickUndoesTheLastPressOnTheSurface)
{
    press(400, 250);
    release(400, 250);
    press(250, 100);
    release(250, 100);
    c.lTell.setCaption(QStringLiteral("x"));
    // Button 2 on release undoes the second press only and clears lTell.
    release(0, 0, 2);
    EXPECT_EQ(at(400, 250), kWhite) << "the first press stays";
    EXPECT_EQ(at(250, 100), kBlack) << "the second is undone";
    EXPECT_EQ(c.lTell.Caption(), QString()) << "then the tail";
}

TEST_F(SpiralTest, CtrlAndARightClickPickTheSurfaceColourWithoutTheTail)
{
    c.lForclr.setBackColor(0x00FF80);
    press(400, 250);
    c.lForclr.setBackColor(0xFFFFFF);
    c.lTell.setCaption(QStringLiteral("kept"));
    c.tGrad.setEnabled(true);
    c.CtrlHeld = true;
    // CtrlHeld turns the right release into a colour pick at the point. The fore colour, both
    // labels and the eraser frame take 0x00FF80, and the caption, the timer and the picture are
    // left as they were.
    release(400, 250, 2);
    EXPECT_EQ(CurForeColor, 0x00FF80);
    EXPECT_EQ(c.lForclr.BackColor(), 0x00FF80);
    EXPECT_EQ(c.lColor.BackColor(), 0x00FF80);
    EXPECT_EQ(c.shErSize.BorderColor(), 0x00FF80);
    EXPECT_EQ(c.lTell.Caption(), QStringLiteral("kept"));
    EXPECT_TRUE(c.tGrad.Enabled());
    EXPECT_EQ(at(400, 250), 0x00FF80) << "no undo";
}

// The stroke since the last press lives only on the surface; a resize must
// fold it into the canvas before the surface takes the canvas's picture.
TEST_F(SpiralTest, AResizeKeepsTheLastStroke)
{
    press(400, 250);
    drag(250, 100);
    release(250, 100);
    // The press ring's points at 0 and 180 degrees, and the drag ring's points at 270 degrees and
    // 330 degrees: 250 + 150 cos 330 = 380, 250 - 75 = 175.
    const std::pair<int, int> stroke[] = {{400, 250}, {100, 250}, {250, 100}, {380, 175}};
    // The first layout keeps the drawn canvas's size, the second lets it
    // follow the larger window.
    c.setWidth(c.Width() + 1500);
    // 1500 twips adds 100 pixels each way.
    c.setHeight(c.Height() + 1500);
    ASSERT_GT(c.PicPaint.Width(), 500 * 15);
    for (const auto& [x, y] : stroke) {
        EXPECT_EQ(at(x, y), kWhite) << "surface " << x << "," << y;
        EXPECT_EQ(px(c.PicPaint, x, y), kWhite) << "canvas " << x << "," << y;
    }
    EXPECT_EQ(at(250, 250), kBlack);
    // Leaving spiral mode must keep the stroke on the canvas.
    c.mPencil.choose();
    for (const auto& [x, y] : stroke)
        EXPECT_EQ(px(c.PicPaint, x, y), kWhite) << "flattened " << x << "," << y;
}

TEST_F(SpiralTest, ReleasesRecordThePointsInTheSurfaceScale)
{
    press(400.4f, 250.6f);
    // The expected text shows halves rounding to the even neighbour: 250.6 to 251, 120.5 to 120,
    // 121.5 to 122.
    release(120.5f, 121.5f);
    EXPECT_EQ(c.lXb.ToolTipText(), QStringLiteral("Mouse Down X : 400   Mouse Up X : 120"));
    EXPECT_EQ(c.lYb.ToolTipText(), QStringLiteral("Mouse Down Y : 251   Mouse Up Y : 122"));
}

TEST_F(SpiralTest, ArrowKeysStartTheWidthStepsOnlyInFreehandSpiralz)
{
    // Key codes 37 to 40 are left, up, right and down: left and down start tPenDwn, up and right
    // start tPenUp.
    const std::pair<int, platform::Timer*> keys[] = {{37, &c.tPenDwn}, {40, &c.tPenDwn}, {38, &c.tPenUp}, {39, &c.tPenUp}};
    for (const auto& [key, timer] : keys) {
        c.pPix_KeyDown(key, 0);
        EXPECT_TRUE(timer->Enabled()) << key;
        c.pPix_KeyUp(key, 0);
        EXPECT_FALSE(timer->Enabled()) << key;
    }
    c.ckHold.setValue(1);
    c.pPix_KeyDown(38, 0);
    c.pPix_KeyUp(38, 0);
    // With ckHold on, the key release does not stop the timer.
    EXPECT_TRUE(c.tPenUp.Enabled()) << "held by the hold option";
    c.StopWidthTimers();
    c.ckVal2.setValue(1); // MiniSpirals
    c.pPix_KeyDown(38, 0);
    // With MiniSpirals on, the arrow keys start no width timer.
    EXPECT_FALSE(c.tPenUp.Enabled());
}

TEST_F(SpiralTest, TheDriftRunsFromAPressUntilTheRelease)
{
    c.ckDcolz.setValue(1);
    press(400, 250);
    EXPECT_TRUE(c.tDclrz.Enabled());
    release(400, 250);
    EXPECT_FALSE(c.tDclrz.Enabled());
}

TEST_F(CanvasTest, ATransparentStampLeavesOutTheKeyColourAtTheStampPoint)
{
    FrmCanvas& c = f();
    c.pT1.setScaleMode(platform::PictureBox::Pixels);
    QImage stamp(4, 4, QImage::Format_RGB32);
    // Every stamp pixel but (3, 3) is the key colour.
    stamp.fill(platform::toPixel(0x00FF00)); // key colour
    stamp.setPixel(3, 3, platform::toPixel(0x0000FF));
    c.pT1.setPicture(stamp);
    StampX = -2;
    StampY = -2;
    // StampX and StampY of -2 shift the stamp so that its (3, 3) lands on (1, 1). The key-coloured
    // pixels leave (0, 0) black.
    BlitTransparentAt(c.pPix, c.pT1, 0x00FF00);
    EXPECT_EQ(px(c.pPix, 1, 1), 0x0000FF);
    EXPECT_EQ(px(c.pPix, 0, 0), 0x000000);
    // Without the offset, the stamp is placed at the origin.
    BlitTransparent(c.pPix, c.pT1, 0x00FF00);
    EXPECT_EQ(px(c.pPix, 3, 3), 0x0000FF);
}
