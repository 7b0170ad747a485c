// The full-screen spiral window, opened from the main window's F9 in
// Freehand Spiralz, with the main window's settings it reads and writes.
#include "support/canvas_fixture.h"
#include "app/frm_full.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <cmath>

using namespace ModGarvoth;

namespace {

constexpr platform::Colour kRed = 0x0000FF;

struct FullTest : CanvasTest {
    FrmCanvas& c = start();
    FrmCanvas& start()
    {
        FrmCanvas& w = f();
        w.Show();
        w.mSpr3.choose();
        w.vColmode.setValue(Standard);
        w.lForclr.setBackColor(kRed);
        w.vPencil.setValue(3);
        return w;
    }
    // Opens the window by the main window's F9 on a screen of this many
    // pixels: the surface is 64 pixels smaller each way.
    FrmFull& open(int screenW = 1064, int screenH = 564)
    {
        fake.screen = QSize(screenW, screenH);
        c.Form_KeyDown(120, 0);
        return frmFull();
    }
    static void key(FrmFull& w, int code) { w.pPix_KeyDown(code, 0), w.pPix_KeyUp(code, 0); }
    bool loaded() const { return platform::formSlot<FrmFull>().loaded(); }
    platform::Colour back() const { return c.pPix.BackColor(); }
};

} // namespace

TEST_F(FullTest, OpensBorderlessAndBlackOverTheScreenWithTheSurfaceInset)
{
    c.pPix.setBackColor(0x203040);
    FrmFull& w = open(1024, 768);
    EXPECT_FALSE(c.Visible());
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(w.BorderStyle(), 0);
    EXPECT_EQ(w.BackColor(), 0x000000);
    EXPECT_EQ(w.Left(), 0);
    EXPECT_EQ(w.Top(), 0);
    EXPECT_EQ(w.Width(), 1024 * 15);
    EXPECT_EQ(w.Height(), 768 * 15);
    // No frame: the client area is the whole window.
    EXPECT_EQ(w.ScaleHeight(), 768 * 15);
    EXPECT_EQ(w.pPix.Left(), 480);
    EXPECT_EQ(w.pPix.Top(), 480);
    EXPECT_EQ(w.pPix.Width(), 1024 * 15 - 960);
    EXPECT_EQ(w.pPix.Height(), 768 * 15 - 960);
    EXPECT_EQ(w.pPix.ScaleWidth(), 500);
    EXPECT_EQ(w.pPix.ScaleHeight(), 500);
    EXPECT_EQ(w.pPix.BackColor(), 0x203040);
    EXPECT_EQ(w.PicUndo.BackColor(), 0x203040);
    EXPECT_FALSE(w.PicUndo.Visible());
    EXPECT_EQ(w.FullPenWidth, 3);
    EXPECT_EQ(w.tPenUp.Interval(), 120);
    EXPECT_EQ(w.tPenDwn.Interval(), 120);
    EXPECT_FALSE(w.tPenUp.Enabled() || w.tPenDwn.Enabled() || w.tGrad.Enabled() || w.tDclrz.Enabled());
}

// F9 opens the window over the whole screen the main window is on, of
// that screen's size, whichever of two screens that is.
TEST_F(FullTest, OpensOnTheScreenOfTheMainWindow)
{
    const QRect first(0, 0, 1024, 768), second(1024, 0, 1280, 1024);
    fake.screens = {{first, first.adjusted(0, 0, 0, -40)}, {second, second.adjusted(0, 0, 0, -40)}};
    for (const QRect on : {second, first}) {
        SCOPED_TRACE(on.x());
        c.setLeft((on.x() + 20) * 15.0);
        c.setTop((on.y() + 20) * 15.0);
        QCoreApplication::processEvents();
        c.Form_KeyDown(120, 0);
        FrmFull& w = frmFull();
        QCoreApplication::processEvents();
        EXPECT_EQ(w.window()->frameGeometry(), on);
        EXPECT_EQ(QRectF(w.Left(), w.Top(), w.Width(), w.Height()), QRectF(on.x() * 15, on.y() * 15, on.width() * 15, on.height() * 15));
        w.BackToMainWindow();
        ASSERT_TRUE(c.Visible());
    }
    fake.screens.clear();
}

// Each key from the same starting state: lines per pass 12, Orbital, the
// Rainbow colour mode, basic colour 0, intervals 120 ms.
TEST_F(FullTest, KeyTable)
{
    struct Case {
        int code;
        int lines, style, colourMode, base, interval;
        bool widening, narrowing;
    };
    const Case cases[] = {
        {107, 18, 1, 1, 0, 120, false, false}, // numpad +
        {109, 6, 1, 1, 0, 120, false, false},  // numpad -
        {112, 12, 0, 1, 0, 120, false, false}, // F1
        {118, 12, 1, 1, 0, 130, false, false}, // F7: slower
        {119, 12, 1, 1, 0, 110, false, false}, // F8: faster
        {122, 12, 1, 0, 0, 120, false, false}, // F11
        {123, 12, 1, 2, 0, 120, false, false}, // F12
        {96, 12, 1, 1, 0, 120, false, false},  {97, 12, 1, 1, 1, 120, false, false},
        {100, 12, 1, 1, 4, 120, false, false}, {102, 12, 1, 1, 6, 120, false, false},
        {103, 12, 1, 1, 0, 120, false, false}, // numpad 7: no basic colour
        {'1', 12, 1, 1, 0, 120, false, false}, {'2', 12, 1, 1, 1, 120, false, false},
        {'5', 12, 1, 1, 4, 120, false, false}, {'7', 12, 1, 1, 6, 120, false, false},
        {'8', 12, 1, 1, 0, 120, false, false},
        {37, 12, 1, 1, 0, 120, false, true}, // Left
        {40, 12, 1, 1, 0, 120, false, true}, // Down
        {38, 12, 1, 1, 0, 120, true, false}, // Up
        {39, 12, 1, 1, 0, 120, true, false}, // Right
        {'A', 12, 1, 1, 0, 120, false, false},
    };
    FrmFull& w = open();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code);
        c.vVal1.setValue(12);
        c.ckVal.setValue(1);
        c.vColmode.setValue(Rainbow);
        BaseColorIndex = 0;
        w.tPenUp.setInterval(120);
        w.tPenDwn.setInterval(120);
        w.StopPenTimers();
        // Held: the key is pressed and not yet released.
        w.pPix_KeyDown(k.code, 0);
        EXPECT_EQ(c.vVal1.Value(), k.lines);
        EXPECT_EQ(LinesPerPass, k.lines);
        EXPECT_EQ(c.ckVal.Value(), k.style);
        EXPECT_EQ(c.vColmode.Value(), k.colourMode);
        EXPECT_EQ(BaseColorIndex, k.base);
        EXPECT_EQ(w.tPenUp.Interval(), k.interval);
        EXPECT_EQ(w.tPenDwn.Interval(), k.interval);
        EXPECT_EQ(w.tPenUp.Enabled(), k.widening);
        EXPECT_EQ(w.tPenDwn.Enabled(), k.narrowing);
        // The number keys leave the drawing colour alone.
        EXPECT_EQ(c.lForclr.BackColor(), kRed);
        w.pPix_KeyUp(k.code, 0);
        EXPECT_FALSE(w.tPenUp.Enabled() || w.tPenDwn.Enabled());
    }
    EXPECT_TRUE(loaded());
}

TEST_F(FullTest, TheKeyRunsOfLinesColourModesAndIntervalsStopAtTheirLimits)
{
    FrmFull& w = open();
    c.vVal1.setValue(6);
    for (const int expected : {12, 18, 24, 24}) {
        key(w, 107);
        EXPECT_EQ(c.vVal1.Value(), expected);
    }
    c.vVal1.setValue(30); // set in the main window: never raised by the key
    key(w, 107);
    EXPECT_EQ(c.vVal1.Value(), 30);
    c.vVal1.setValue(72);
    for (int expected = 66; expected >= 6; expected -= 6) {
        key(w, 109);
        EXPECT_EQ(c.vVal1.Value(), expected);
    }
    key(w, 109);
    EXPECT_EQ(c.vVal1.Value(), 6);

    c.vColmode.setValue(Standard);
    for (const int expected : {1, 2, 3, 3}) {
        key(w, 123);
        EXPECT_EQ(c.vColmode.Value(), expected);
    }
    for (const int expected : {2, 1, 0, 0}) {
        key(w, 122);
        EXPECT_EQ(c.vColmode.Value(), expected);
    }

    for (int press = 1; press <= 30; ++press) {
        key(w, 118);
        EXPECT_EQ(w.tPenUp.Interval(), std::min(120 + 10 * press, 400)) << press;
    }
    for (int press = 1; press <= 40; ++press)
        key(w, 119);
    EXPECT_EQ(w.tPenUp.Interval(), 20);
    EXPECT_EQ(w.tPenDwn.Interval(), 20);
    w.tPenUp.setInterval(120);
    w.tPenDwn.setInterval(120);
    for (int press = 1; press <= 10; ++press)
        key(w, 119);
    EXPECT_EQ(w.tPenUp.Interval(), 20);
}

TEST_F(FullTest, LinesPerPassFromSevenToElevenGoesDownToTheBarsLowestValue)
{
    FrmFull& w = open();
    for (const int start : {7, 9, 11}) {
        c.vVal1.setValue(start);
        key(w, 109);
        EXPECT_EQ(c.vVal1.Value(), 6) << start;
        EXPECT_EQ(LinesPerPass, 6) << start;
    }
    EXPECT_TRUE(loaded());
}

TEST_F(FullTest, ThePressAngleAtTheCentreAndTheFourSides)
{
    struct Case {
        float x, y;
        int radius;
        float angle;
    };
    const Case cases[] = {
        {250, 250, 0, 0.0f},         {350, 250, 100, 0.0f},        {150, 250, 100, 3.1415927f},
        {250, 150, 100, 4.712389f},  {250, 350, 100, 1.5707964f},  {250.5f, 250, 0, 0.0f},
    };
    FrmFull& w = open();
    for (const Case& k : cases) {
        w.pPix_MouseDown(1, 0, k.x, k.y);
        EXPECT_EQ(SpiralRadius, k.radius) << k.x << "," << k.y;
        EXPECT_EQ(static_cast<float>(SpiralAngle), k.angle) << k.x << "," << k.y;
        EXPECT_EQ(w.ring.PrevRingRadius, k.radius);
        EXPECT_EQ(w.ring.PrevRingAngle, k.angle);
        EXPECT_EQ(LastX, k.x);
        EXPECT_EQ(LastY, k.y);
        w.pPix_MouseUp(1, 0, k.x, k.y);
    }
    // At the centre every dot falls on it.
    EXPECT_EQ(px(w.pPix, 500, 250), kRed);
    EXPECT_EQ(FrmFull::GetFullLineAngle(1, 1, 1, 1), 0.0f);
}

// The surface is 1000 x 500 pixels: a unit is two pixels across and one
// down, so a ring of radius 100 is 400 pixels wide and 200 high.
TEST_F(FullTest, RingPointsLieOnTheFiveHundredUnitScaleOfANonSquareSurface)
{
    FrmFull& w = open();
    ASSERT_EQ(w.pPix.Image().size(), QSize(1000, 500));
    c.vVal1.setValue(12);
    w.pPix_MouseDown(1, 0, 350, 250);
    w.pPix_MouseUp(1, 0, 350, 250);
    struct Point {
        int x, y;
        bool dot;
    };
    const Point points[] = {
        {700, 250, true},  {500, 350, true},  {300, 250, true},  {500, 150, true},
        // 30 degrees on: (250 + 86.6, 250 + 50) units
        {673, 300, true},
        {500, 250, false}, // the centre
        {350, 250, false}, // where a square scale would put the first point
        {600, 250, false}, // between the dots: the press ring is not joined
    };
    for (const Point& p : points)
        EXPECT_EQ(px(w.pPix, p.x, p.y), p.dot ? kRed : back()) << p.x << "," << p.y;
}

// Press right of the centre, move below it, then left of it: Radial joins
// the last ring to the one below, Orbital to the press ring, across the centre.
TEST_F(FullTest, RadialJoinsThePreviousRingAndOrbitalThePressRing)
{
    for (const int style : {0, 1}) {
        SCOPED_TRACE(style);
        c.ckVal.setValue(style);
        c.vVal1.setValue(12);
        FrmFull& w = open();
        w.pPix_MouseDown(1, 0, 350, 250);
        w.pPix_MouseMove(1, 0, 250, 350);
        w.pPix_MouseMove(1, 0, 150, 250);
        w.pPix_MouseUp(1, 0, 150, 250);
        EXPECT_EQ(w.ring.PrevRingAngle, style == 0 ? 3.1415927f : 0.0f);
        EXPECT_EQ(LastX, style == 0 ? 150 : 350);
        EXPECT_EQ(px(w.pPix, 500, 250), style == 0 ? back() : kRed);
        EXPECT_EQ(px(w.pPix, 620, 250), style == 0 ? back() : kRed);
        // A move with another button, or with none, draws nothing.
        const QImage before = w.pPix.Image();
        w.pPix_MouseMove(0, 0, 300, 300);
        w.pPix_MouseMove(2, 0, 300, 300);
        EXPECT_EQ(w.pPix.Image(), before);
        key(w, 120);
    }
    // Another value of the style draws no ring on a move.
    c.ckVal.setValue(2);
    FrmFull& w = open();
    w.pPix_MouseDown(1, 0, 350, 250);
    const QImage pressed = w.pPix.Image();
    w.pPix_MouseMove(1, 0, 250, 400);
    EXPECT_EQ(w.pPix.Image(), pressed);
}

TEST_F(FullTest, UndoByRightReleaseAndBackspaceAndClear)
{
    FrmFull& w = open();
    // Before any left press the snapshot is blank.
    w.pPix.PSet(100, 100);
    w.pPix_MouseUp(2, 0, 0, 0);
    EXPECT_EQ(px(w.pPix, 200, 100), back());

    w.pPix_MouseDown(1, 0, 350, 250); // first stroke
    w.pPix_MouseUp(1, 0, 350, 250);
    w.pPix_MouseDown(1, 0, 250, 400); // second stroke
    w.pPix_MouseUp(2, 0, 250, 400); // right release: back to after the first
    EXPECT_EQ(px(w.pPix, 700, 250), kRed);
    EXPECT_EQ(px(w.pPix, 500, 400), back());

    w.pPix_MouseDown(1, 0, 250, 400);
    w.pPix_MouseUp(1, 0, 250, 400);
    EXPECT_EQ(px(w.pPix, 500, 400), kRed);
    key(w, 8); // Backspace
    EXPECT_EQ(px(w.pPix, 500, 400), back());
    EXPECT_EQ(px(w.pPix, 700, 250), kRed);

    w.pPix_MouseDown(1, 0, 250, 400);
    w.pPix_MouseUp(1, 0, 250, 400);
    key(w, 46); // Delete: the surface is blank and committed
    EXPECT_EQ(px(w.pPix, 700, 250), back());
    EXPECT_EQ(px(w.pPix, 500, 400), back());
    EXPECT_EQ(w.pPix.Picture().size(), QSize(1000, 500));
    // Backspace after Delete: the picture before the last stroke.
    key(w, 8);
    EXPECT_EQ(px(w.pPix, 700, 250), kRed);
    EXPECT_EQ(px(w.pPix, 500, 400), back());
}

TEST_F(FullTest, DeleteLeavesTheMainWindowsFileNameAndTitle)
{
    FilePath = QStringLiteral("/pictures/kept.bmp");
    UpdateWindowTitle();
    const QString title = c.Caption();
    FrmFull& w = open();
    key(w, 46);
    EXPECT_EQ(FilePath, QStringLiteral("/pictures/kept.bmp"));
    EXPECT_EQ(c.Caption(), title);
}

TEST_F(FullTest, TheWidthStepsMoveThePenItsBarAndLabelTogetherWithinTheLimits)
{
    c.vMax.setValue(30);
    c.vMin.setValue(4);
    c.vPencil.setValue(28);
    FrmFull& w = open();
    DrawOffset = 200;
    w.tPenUp.setEnabled(true);
    for (const int expected : {29, 30, 30}) {
        w.tPenUp_Timer();
        EXPECT_EQ(w.FullPenWidth, expected);
        EXPECT_EQ(w.pPix.DrawWidth(), expected);
        EXPECT_EQ(c.vPencil.Value(), expected);
        EXPECT_EQ(PenWidth, expected);
        EXPECT_EQ(c.lPenVal.Caption(), QStringLiteral("Draw Width : ") + QString::number(expected));
    }
    EXPECT_FALSE(w.tPenUp.Enabled()); // the widening stopped itself at the limit
    EXPECT_EQ(DrawOffset, 200);       // widening leaves the offset alone

    w.tPenDwn.setEnabled(true);
    for (int step = 1; step <= 40; ++step) {
        w.tPenDwn_Timer();
        EXPECT_EQ(w.FullPenWidth, std::max(30 - step, 4));
        EXPECT_EQ(c.vPencil.Value(), w.FullPenWidth);
        EXPECT_EQ(c.lPenVal.Caption(), QStringLiteral("Draw Width : ") + QString::number(w.FullPenWidth));
    }
    EXPECT_FALSE(w.tPenDwn.Enabled());
    // 26 narrowing steps, each 10 lower, but never below the main window's bound.
    EXPECT_EQ(DrawOffset, 50);

    // A width beyond a limit does not move that way at all.
    c.vPencil.setValue(40);
    FrmFull& again = (key(w, 120), open());
    again.WidenFullPenStep();
    EXPECT_EQ(again.FullPenWidth, 40);
    c.vMin.setValue(20);
    c.vPencil.setValue(10);
    FrmFull& third = (key(again, 120), open());
    third.NarrowFullPenStep();
    EXPECT_EQ(third.FullPenWidth, 10);
    EXPECT_EQ(c.vPencil.Value(), 10);
}

TEST_F(FullTest, NarrowingFromALowOffsetLeavesItWhereItIs)
{
    c.vPencil.setValue(20);
    FrmFull& w = open();
    DrawOffset = 40;
    w.NarrowFullPenStep();
    EXPECT_EQ(DrawOffset, 40);
    EXPECT_EQ(w.FullPenWidth, 19);
}

TEST_F(FullTest, HoldKeepsTheWidthStepsRunningAfterTheKeyIsReleased)
{
    FrmFull& w = open();
    c.ckHold.setValue(1);
    key(w, 38);
    EXPECT_TRUE(w.tPenUp.Enabled());
    // A mouse release always stops them.
    w.pPix_MouseUp(1, 0, 0, 0);
    EXPECT_FALSE(w.tPenUp.Enabled());
}

TEST_F(FullTest, TheColourModesOnThePress)
{
    FrmFull& w = open();
    // Gradient: the window's own timer runs from the press to the release.
    c.vColmode.setValue(Gradient);
    BaseColorIndex = 1;
    GradientIntensity = 250;
    w.pPix_MouseDown(1, 0, 350, 250);
    EXPECT_TRUE(w.tGrad.Enabled());
    w.tGrad_Timer();
    EXPECT_EQ(GradientIntensity, 255);
    EXPECT_EQ(CurForeColor, 0x0000FF);
    w.tGrad_Timer();
    EXPECT_EQ(GradientIntensity, 5);
    EXPECT_EQ(CurForeColor, 0x000005);
    w.pPix_MouseUp(1, 0, 350, 250);
    EXPECT_FALSE(w.tGrad.Enabled());

    // The transient drift runs while the button is held.
    c.ckDcolz.setValue(1);
    w.pPix_MouseDown(1, 0, 350, 250);
    EXPECT_TRUE(w.tDclrz.Enabled());
    w.pPix_MouseUp(1, 0, 350, 250);
    EXPECT_FALSE(w.tDclrz.Enabled());

    // Standard takes the fore colour box at each press.
    c.vColmode.setValue(Standard);
    c.lForclr.setBackColor(0x00FF00);
    w.pPix_MouseDown(1, 0, 150, 250);
    EXPECT_EQ(CurForeColor, 0x00FF00);
    EXPECT_EQ(px(w.pPix, 300, 250), 0x00FF00);
}

TEST_F(FullTest, F9GivesTheMainWindowBackWithItsSettingsChangedAndItsCanvasUnchanged)
{
    c.PicPaint.setForeColor(0x00FF00);
    c.PicPaint.Line(0, 0, 1500, 1500);
    const QImage canvas = c.PicPaint.Image();
    const QImage surface = c.pPix.Image();
    // A screen that holds the main window: on a lower one it would come
    // back no larger than the screen, its canvas following.
    FrmFull& w = open(1064, 764);
    c.vVal1.setValue(12);
    key(w, 107);
    key(w, 112);
    key(w, 123);
    key(w, '3');
    w.WidenFullPenStep();
    w.pPix_MouseDown(1, 0, 350, 250);
    w.pPix_MouseUp(1, 0, 350, 250);
    key(w, 120);
    EXPECT_FALSE(loaded());
    EXPECT_TRUE(c.Visible());
    EXPECT_EQ(c.vVal1.Value(), 18);
    EXPECT_EQ(c.ckVal.Value(), 0);
    EXPECT_EQ(c.vColmode.Value(), Rainbow);
    EXPECT_EQ(BaseColorIndex, 2);
    EXPECT_EQ(c.vPencil.Value(), 4);
    EXPECT_EQ(c.PicPaint.Image(), canvas);
    EXPECT_EQ(c.pPix.Image(), surface);
    // The next opening starts again with a blank surface.
    FrmFull& again = open(1064, 764);
    EXPECT_EQ(px(again.pPix, 700, 250), back());
}

TEST_F(FullTest, EscEndsTheProgramAndTheWindowSystemsCloseActsAsF9)
{
    FrmFull& w = open();
    EXPECT_THROW(w.pPix_KeyDown(27, 0), platform::EndProgramSignal);
    platform::setProgramEnding(false);
    w.window()->close();
    EXPECT_FALSE(loaded());
    EXPECT_TRUE(c.Visible());
}
