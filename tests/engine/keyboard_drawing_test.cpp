// The arrow keys on the canvas: AutoDraw and the width stepping.
#include "support/paint_mode_fixture.h"

#include <limits>
#include <string>

using namespace ModGarvoth;

namespace {
// Arrow key codes as the canvas's key handlers receive them; the mini spiral tests pass the same
// values as bare numbers.
constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40;

// Every test here starts in the pencil mode, where an arrow either steps the width or, with the
// AutoDraw option on, moves the pen; down and up send the key with no shift state.
struct KeyboardTest : PaintModeTest {
    KeyboardTest() { choose(c.mPencil); }
    void down(int k) { c.PicPaint_KeyDown(k, 0); }
    void up(int k) { c.PicPaint_KeyUp(k, 0); }
};
} // namespace

// The canvas counts 15 twips to a pixel, so the press at 1500 twips is pixel 100 and a speed of 15
// moves the pen one pixel each tick.
TEST_F(KeyboardTest, AutoDrawMovesThePenFromTheLastReleaseAndDrawsEachTick)
{
    c.ckVal.setValue(1); // AutoDraw
    // The release sets where AutoDraw starts; the assert ends the test early because every later
    // number is counted from 1500.
    pressTw(1500, 1500);
    releaseTw(1500, 1500);
    ASSERT_EQ(c.AutoDrawX, 1500);
    c.vVal1.setValue(15); // one pixel a tick
    down(kRight);
    EXPECT_TRUE(c.tDraw.Enabled());
    // The ticks are driven by hand, so the steps are exact: three ticks to the right give 1500 + 3
    // × 15 = 1545 twips, pixel 103.
    for (int i = 0; i < 3; ++i)
        c.tDraw_Timer();
    EXPECT_EQ(c.AutoDrawX, 1545);
    // Pixel 102 lies between earlier tick positions, so the pen draws a line as it moves rather
    // than only marking where it ends.
    EXPECT_EQ(at(102, 100), kWhite);
    EXPECT_EQ(c.lX.Caption(), QStringLiteral("X : 103"));
    // Right is still held, so the next tick moves 15 both ways: 1545 to 1560 and 1500 to 1515.
    down(kDown); // diagonally
    c.tDraw_Timer();
    EXPECT_EQ(c.AutoDrawX, 1560);
    EXPECT_EQ(c.AutoDrawY, 1515);
    // With left, right and down all held, X stays at 1560 and only Y moves on, from 1515 to 1530.
    down(kLeft); // left and right cancel
    c.tDraw_Timer();
    EXPECT_EQ(c.AutoDrawX, 1560);
    EXPECT_EQ(c.AutoDrawY, 1530);
    up(kUp); // any release stops the tick
    EXPECT_FALSE(c.tDraw.Enabled());
}

// Without the option, the pencil's arrow starts the width timer instead of the drawing tick.
TEST_F(KeyboardTest, AutoDrawOnlyWithItsOptionAndAPressEndsIt)
{
    down(kRight);
    EXPECT_FALSE(c.tDraw.Enabled());
    EXPECT_TRUE(c.tPenUp.Enabled()) << "without AutoDraw the arrows change the width";
    // The option is switched on only after the key is released, so the next key down starts
    // afresh.
    up(kRight);
    c.ckVal.setValue(1);
    down('A'); // any key starts the tick, which then leaves dots
    EXPECT_TRUE(c.tDraw.Enabled());
    pressTw(30, 30);
    EXPECT_FALSE(c.tDraw.Enabled()) << "the press's undo snapshot stops AutoDraw";
}

// The pen starts two below the largest 32-bit value and moves 4, so the next X would be max + 2,
// which cannot be held; the error is trapped, the tick ends and X keeps its old value.
TEST_F(KeyboardTest, APenDrivenPastTheCoordinateRangeStopsWithoutDrawing)
{
    expectTrappedErrors(1); // the overflow ends the tick
    c.ckVal.setValue(1);
    c.AutoDrawX = std::numeric_limits<std::int32_t>::max() - 2;
    c.AutoDrawSpeed = 4;
    down(kRight);
    c.tDraw_Timer();
    EXPECT_EQ(c.AutoDrawX, std::numeric_limits<std::int32_t>::max() - 2);
}

// Shadow mode steps the width. Each width tick adds one to the width and 10 to the offset, until
// the offset reaches 951 or more.
TEST_F(KeyboardTest, TheWidthStepsStopAtTheKeyboardLimits)
{
    c.mShadow.choose();
    c.vPencil.setValue(22);
    DrawOffset = 950;
    down(kUp);
    EXPECT_TRUE(c.tPenUp.Enabled());
    // 22 goes to 23 and 950 to 960; the next tick reaches 24 with the offset held at 960.
    c.tPenUp_Timer();
    EXPECT_EQ(PenWidth, 23);
    EXPECT_EQ(DrawOffset, 960);
    c.tPenUp_Timer();
    EXPECT_EQ(PenWidth, 24);
    EXPECT_EQ(DrawOffset, 960) << "the offset stops at 951 or more";
    EXPECT_EQ(c.vPencil.Value(), 24);
    EXPECT_EQ(c.PicPaint.DrawWidth(), 24);
    EXPECT_EQ(c.lPenVal.Caption(), QStringLiteral("Draw Width : 24"));
    // At 24, the default keyboard maximum as the panel's tooltip reads, a further tick leaves the
    // width alone, reports Maximum, recolours the help line and turns its own timer off.
    c.tPenUp_Timer();
    EXPECT_EQ(PenWidth, 24);
    EXPECT_EQ(c.lTell.Caption(), QStringLiteral("Maximum"));
    EXPECT_EQ(c.lHelp.ForeColor(), 0xC0C0FF);
    EXPECT_FALSE(c.tPenUp.Enabled());
    // Releasing the key puts the help line back to its usual colour.
    up(kUp);
    EXPECT_EQ(c.lHelp.ForeColor(), 0xC0C0C0);

    c.vPencil.setValue(5);
    DrawOffset = 60;
    // The down key steps the other way: 5 goes to 4 and the offset 60 to 50, after which width and
    // offset stay put and Minimum is reported.
    down(kDown);
    c.tPenDwn_Timer();
    EXPECT_EQ(PenWidth, 4);
    EXPECT_EQ(DrawOffset, 50);
    c.tPenDwn_Timer();
    EXPECT_EQ(PenWidth, 4);
    EXPECT_EQ(DrawOffset, 50);
    EXPECT_EQ(c.lTell.Caption(), QStringLiteral("Minimum"));
    EXPECT_EQ(c.lHelp.ForeColor(), 0x00FFFF);
}

// The down key stops the up timer, and an up tick stops the down timer, so only one direction runs
// at a time.
TEST_F(KeyboardTest, EachStepStopsTheOtherAndHoldKeepsStepping)
{
    c.mShadow.choose();
    down(kUp);
    down(kDown);
    c.tPenUp_Timer();
    EXPECT_FALSE(c.tPenDwn.Enabled());
    // With the hold option on, the key's release leaves the step running, and only the mouse
    // release stops it.
    c.ckHold.setValue(1);
    down(kUp);
    up(kUp);
    EXPECT_TRUE(c.tPenUp.Enabled()) << "held on after the key's release";
    releaseTw(0, 0);
    EXPECT_FALSE(c.tPenUp.Enabled()) << "a mouse release stops it";
}

// Air mode with the second option ties the spread to the width. Each widen adds 2 and stops once
// the spread reaches 151 or more (150 to 152); each narrow takes 2 and stops at 10 (12 to 10).
TEST_F(KeyboardTest, TheSecondOptionMovesTheSpreadWithTheWidth)
{
    c.mAir.choose();
    c.ckVal2.setValue(1);
    c.AirSpread = 150;
    c.vPencil.setValue(10);
    c.WidenPenStep();
    EXPECT_EQ(c.AirSpread, 152);
    c.WidenPenStep();
    EXPECT_EQ(c.AirSpread, 152) << "stops at 151 or more";
    c.AirSpread = 12;
    c.NarrowPenStep();
    EXPECT_EQ(c.AirSpread, 10);
    c.NarrowPenStep();
    EXPECT_EQ(c.AirSpread, 10);
}

// Each mode is chosen through its menu item, reached by a pointer to member, and each case
// releases the key before the next so no step carries over.
TEST_F(KeyboardTest, WhichModesTheArrowKeysStepTheWidthIn)
{
    struct Case {
        platform::MenuItem FrmCanvas::*item;
        bool steps;
    };
    const Case cases[] = {{&FrmCanvas::mSingle, false}, {&FrmCanvas::mShadow, true}, {&FrmCanvas::mSngBox, false},
                          {&FrmCanvas::mCrazyLn, true}, {&FrmCanvas::mShadTx, false}, {&FrmCanvas::mSaw, true},
                          {&FrmCanvas::mSelRect, false}, {&FrmCanvas::mEr, true}};
    for (const Case& k : cases) {
        (c.*k.item).choose();
        down(kUp);
        EXPECT_EQ(c.tPenUp.Enabled(), k.steps) << (c.*k.item).Caption().toStdString();
        up(kUp);
    }
    c.mSngBox.choose();
    // Single boxes step the width only when the third bar is at 3.
    c.vVal3.setValue(3); // freehand boxes
    down(kUp);
    EXPECT_TRUE(c.tPenUp.Enabled());
}

// Every mode of the menu: whether an arrow key steps the width, starts
// AutoDraw or does nothing, on the canvas and on the second surface.
TEST_F(KeyboardTest, EveryModesArrowKeysOnTheCanvasAndTheSurface)
{
    enum Does { Nothing, Width, AutoDraw };
    struct Case {
        platform::MenuItem FrmCanvas::*item;
        int autoDraw; // the upper option's value, or -1 to leave it
        Does canvas, surface;
    };
    const Case cases[] = {
        {&FrmCanvas::mPencil, 0, Width, Nothing},    {&FrmCanvas::mPencil, 1, AutoDraw, Nothing},
        {&FrmCanvas::mGpen, 0, Width, Nothing},      {&FrmCanvas::mGpen, 1, AutoDraw, Nothing},
        {&FrmCanvas::mSingle, -1, Nothing, Nothing}, {&FrmCanvas::mShadow, -1, Width, Nothing},
        {&FrmCanvas::mSaw, -1, Width, Nothing},      {&FrmCanvas::mMirLine, -1, Width, Nothing},
        {&FrmCanvas::mSngBox, -1, Nothing, Nothing}, {&FrmCanvas::mAir, -1, Width, Nothing},
        {&FrmCanvas::mBrushes, -1, Width, Nothing},  {&FrmCanvas::mBubble, -1, Width, Nothing},
        {&FrmCanvas::mTxBrush, -1, Width, Nothing},  {&FrmCanvas::mEr, -1, Width, Nothing},
        {&FrmCanvas::mBallz, -1, Width, Nothing},    {&FrmCanvas::mCircFx, -1, Width, Nothing},
        {&FrmCanvas::mCrazyLn, -1, Width, Nothing},  {&FrmCanvas::mSpir2, -1, Width, Nothing},
        {&FrmCanvas::mCrzyPen, -1, Width, Nothing},  {&FrmCanvas::mFF, -1, Width, Nothing},
        {&FrmCanvas::mSpr3, -1, Width, Width},       {&FrmCanvas::mMini, -1, Nothing, Nothing},
        {&FrmCanvas::mtCvShapes, -1, Nothing, Nothing}, {&FrmCanvas::mText, -1, Nothing, Nothing},
        {&FrmCanvas::mShadTx, -1, Nothing, Nothing}, {&FrmCanvas::mPwp, -1, Nothing, Nothing},
        {&FrmCanvas::mSelRect, -1, Nothing, Nothing}, {&FrmCanvas::mSelClr, -1, Nothing, Nothing},
    };
    // AutoDraw is reported over Width when both timers run, because the drawing tick is checked
    // first; reading the result also stops both timers, so each case and each surface starts with
    // none running.
    const auto does = [&] {
        const Does d = c.tDraw.Enabled() ? AutoDraw : c.tPenUp.Enabled() ? Width : Nothing;
        c.tDraw.setEnabled(false);
        c.StopWidthTimers();
        return d;
    };
    for (const Case& k : cases) {
        (c.*k.item).choose();
        SCOPED_TRACE((c.*k.item).Caption().toStdString() + " AutoDraw " + std::to_string(k.autoDraw));
        // -1 leaves the AutoDraw option as the previous case set it; only the pencil and Gpen rows
        // set it.
        if (k.autoDraw >= 0)
            c.ckVal.setValue(k.autoDraw);
        down(kUp);
        EXPECT_EQ(does(), k.canvas) << "canvas";
        // The same key on the second surface, where only the spiral row steps the width.
        c.pPix_KeyDown(kUp, 0);
        EXPECT_EQ(does(), k.surface) << "surface";
    }
    // MiniSpirals: only its box steps the width.
    c.mSpr3.choose();
    c.ckVal2.setValue(1);
    ASSERT_EQ(PaintMode, MiniSpirals);
    down(kUp);
    EXPECT_EQ(does(), Nothing);
    c.pPix_KeyDown(kUp, 0);
    EXPECT_EQ(does(), Nothing);
    c.pPX_KeyDown(kUp, 0);
    EXPECT_EQ(does(), Width);
}

// In the text brush the width steps change the font size instead: 109 goes to 110 and then holds
// with Maximum, 13 goes to 12 and then holds, and PenWidth is never touched.
TEST_F(KeyboardTest, TextBrushStepsTheFontSizeInstead)
{
    c.mTxBrush.choose();
    c.vFont.setValue(109);
    const auto width = PenWidth;
    c.WidenPenStep();
    EXPECT_EQ(c.vFont.Value(), 110);
    c.WidenPenStep();
    EXPECT_EQ(c.vFont.Value(), 110);
    EXPECT_EQ(c.lTell.Caption(), QStringLiteral("Maximum"));
    c.vFont.setValue(13);
    c.NarrowPenStep();
    c.NarrowPenStep();
    EXPECT_EQ(c.vFont.Value(), 12);
    EXPECT_EQ(PenWidth, width);
}

// Raising the minimum to 30 moves the maximum bar's low end to 34 and lifts its value there;
// setting the maximum to 20, below that end, throws.
TEST_F(KeyboardTest, TheLimitBarsKeepFourApart)
{
    c.vMin.setValue(30);
    EXPECT_EQ(c.vMax.Max(), 34);
    EXPECT_EQ(c.vMax.Value(), 34) << "brought up to the new lower end";
    EXPECT_EQ(c.vMin.Min(), 30) << "and the maximum's change bounds the minimum";
    EXPECT_EQ(c.lPenVal.Caption(), QStringLiteral("Min KbdDW : 30"));
    EXPECT_THROW(c.vMax.setValue(20), platform::RuntimeError);
}

// A right release on the frame resets the width to 1 and keeps the offset; the same on the label
// also resets the bar and its caption, and sets the offset to 40.
TEST_F(KeyboardTest, TheDrawWidthPanelResetsAndShowsItsLimits)
{
    c.vPencil.setValue(30);
    DrawOffset = 140;
    c.fPencil_MouseUp(2, 0, 0, 0);
    EXPECT_EQ(PenWidth, 1);
    EXPECT_EQ(DrawOffset, 140) << "the frame's reset leaves the offset";
    c.vPencil.setValue(30);
    c.lPenVal_MouseUp(2, 0, 0, 0);
    EXPECT_EQ(c.vPencil.Value(), 1);
    EXPECT_EQ(c.lPenVal.Caption(), QStringLiteral("Draw Width : 1"));
    EXPECT_EQ(DrawOffset, 40);

    // Hovering the maximum label shows the current limit and the keyboard interval; a right
    // release hides the bar and a second one shows it again.
    c.lMax_MouseMove(0, 0, 0, 0);
    EXPECT_EQ(c.lMax.ToolTipText(), QStringLiteral("Current keyboard draw width Maximum : 24"));
    EXPECT_TRUE(c.lHelp.Caption().endsWith(QStringLiteral("   Current Keyboard Interval : 120")));
    EXPECT_EQ(c.lTell.Caption(), QStringLiteral("Keyboard Maximum Control"));
    c.lMax_MouseUp(2, 0, 0, 0);
    EXPECT_FALSE(c.vMax.Visible());
    c.lMax_MouseMove(0, 0, 0, 0);
    EXPECT_EQ(c.lHelp.Caption(), QStringLiteral("Keyboard Draw Width control disabled"));
    EXPECT_EQ(c.lMax.ToolTipText(), QString());
    c.lMax_MouseUp(2, 0, 0, 0);
    EXPECT_TRUE(c.vMax.Visible());

    // With Ctrl held, a left press on the label takes the current drawing colour as its text
    // colour.
    c.CtrlHeld = true;
    CurForeColor = 0x00AA00;
    c.lPenVal_MouseDown(1, 0, 0, 0);
    EXPECT_EQ(c.lPenVal.ForeColor(), 0x00AA00);
}
