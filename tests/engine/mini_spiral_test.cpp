/*
 * Tests MiniSpirals, where a frame dragged on the second surface becomes a floating box with its
 * own 500 × 500 scale, rings are drawn into that box round its centre, a right click clears it and
 * Ctrl with a right click stamps it into the surface and the canvas. The fixture sizes the canvas
 * so the surface's units are pixels and picks the mode before each test. Its helpers drive either
 * the surface's or the box's handlers directly, and the last two tests send real Qt events to see
 * which widget gets them. Most tests first seed timers, captions and colours with values that the
 * release's tail would change, so each assertion shows whether that tail ran.
 */
#include "platform/style_constants.h"
#include "support/canvas_fixture.h"

#include <QTest>

using namespace ModGarvoth;

namespace {
constexpr platform::Colour kBlack = 0x000000, kWhite = 0xFFFFFF, kGreen = 0x00FF00;

// MiniSpirals on a 500 x 500 pixel surface, so the surface's spiral units
// are pixels; rings of six lines, white, one pixel wide.
struct MiniSpiralTest : CanvasTest {
    // c is set from start() in the member's initialiser, so the surface size and the mode are in
    // place before any test body runs.
    FrmCanvas& c = start();
    FrmCanvas& start()
    {
        FrmCanvas& w = f();
        FilePath = QStringLiteral("Untitled.bmp");
        // 500 × 15 twips make the canvas 500 pixels each way, and the resize handler then runs so
        // the form follows the new size.
        w.PicPaint.setWidth(500 * 15);
        w.PicPaint.setHeight(500 * 15);
        w.Form_Resize();
        // The spiral item plus the second option selects MiniSpirals; clearing that option later
        // falls back to FreehandSpiralz.
        w.mSpr3.choose();
        w.ckVal2.setValue(1);
        w.vColmode.setValue(Standard);
        // Six lines a pass make each ring six points, 60 degrees apart.
        LinesPerPass = 6;
        return w;
    }
    // On the surface, in its spiral units.
    void press(float x, float y, int button = 1) { c.pPix_MouseDown(button, 0, x, y); }
    void drag(float x, float y) { c.pPix_MouseMove(1, 0, x, y); }
    void release(float x, float y, int button = 1) { c.pPix_MouseUp(button, 0, x, y); }
    // A complete drag on the surface; the release is what turns a large enough frame into the box.
    void frame(float x1, float y1, float x2, float y2)
    {
        press(x1, y1);
        drag(x2, y2);
        release(x2, y2);
    }
    // In the box, in its own 500 x 500 units.
    void boxPress(float x, float y, int button = 1) { c.pPX_MouseDown(button, 0, x, y); }
    void boxDrag(float x, float y) { c.pPX_MouseMove(1, 0, x, y); }
    void boxRelease(float x, float y, int button = 1) { c.pPX_MouseUp(button, 0, x, y); }

    // A surface of one colour.
    void fillSurface(platform::Colour colour)
    {
        // Replaces the surface's picture, so later checks can tell stamped pixels from the
        // untouched colour.
        QImage img(500, 500, QImage::Format_RGB32);
        img.fill(platform::toPixel(colour));
        c.pPix.setPicture(img);
    }
    // The window shown and a box dragged out over pixels (100, 100) to
    // (200, 150) of the surface with real Qt events; the surface's widget.
    QWidget* boxPlacedThroughQt()
    {
        // The window must be shown for QTest's events to reach the widgets; the drag spans 100 ×
        // 50 pixels from (100, 100).
        c.Show();
        QWidget* surface = c.pPix.widget();
        QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QTest::mouseMove(surface, QPoint(200, 150));
        QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
        return surface;
    }
    // Position and size in the control's own units, pixels here, for comparing the frame with the
    // box.
    QRectF geometry(const platform::Control& k) { return {k.Left(), k.Top(), k.Width(), k.Height()}; }
};
} // namespace

TEST_F(MiniSpiralTest, AFrameUnderFiveUnitsEitherWayIsDroppedWithoutTheTail)
{
    // 104 leaves a span of 4 units, one short of five, first across and then down.
    for (const QPointF end : {QPointF(104, 300), QPointF(300, 104)}) {
        // Each pass seeds the menu, the help colour and the blink timer, so any tail run by the
        // release would show.
        c.mSel.setVisible(false);
        c.lHelp.setForeColor(0xC0C0FF);
        c.tTemp.setEnabled(true);
        press(100, 100);
        drag(static_cast<float>(end.x()), static_cast<float>(end.y()));
        EXPECT_TRUE(c.Dshp.Visible()) << "the frame shows while it is dragged";
        release(static_cast<float>(end.x()), static_cast<float>(end.y()));
        EXPECT_FALSE(c.pPX.Visible()) << end;
        EXPECT_FALSE(c.Dshp.Visible()) << end;
        EXPECT_FALSE(c.tTemp.Enabled()) << end;
        EXPECT_FALSE(c.mSel.Visible()) << "no tail " << end;
        EXPECT_EQ(c.lHelp.ForeColor(), 0xC0C0FF) << "no tail " << end;
    }
}

TEST_F(MiniSpiralTest, AFrameOfFiveUnitsOrMoreBecomesTheBoxWithABlinkingFrame)
{
    struct Case {
        QPointF from, to;
        QRectF box;
    };
    // The first case sits exactly at five units; the second is dragged backwards, and the box
    // still starts at the smaller corner.
    const Case cases[] = {
        {{100, 100}, {105, 105}, {100, 100, 5, 5}},
        {{300, 300}, {200, 250}, {200, 250, 100, 50}}, // dragged up and to the left
    };
    // A back colour other than black shows that the new box is filled with the canvas's back
    // colour.
    c.PicPaint.setBackColor(0x203040);
    for (const Case& k : cases) {
        // Resetting the box, the frame and the tail state on each pass keeps the second case from
        // inheriting the first one's result.
        c.pPX.setVisible(false);
        c.Dshp.setBorderWidth(1);
        c.Dshp.setBorderColor(0);
        c.mSel.setVisible(false);
        c.lHelp.setForeColor(0xC0C0FF);
        press(static_cast<float>(k.from.x()), static_cast<float>(k.from.y()));
        drag(static_cast<float>(k.to.x()), static_cast<float>(k.to.y()));
        EXPECT_EQ(geometry(c.Dshp), k.box) << "the frame spans press and pointer";
        release(static_cast<float>(k.to.x()), static_cast<float>(k.to.y()));
        ASSERT_TRUE(c.pPX.Visible()) << k.box;
        EXPECT_EQ(geometry(c.pPX), k.box);
        // Whatever its size in pixels, the box's scale is 0 to 500 each way.
        EXPECT_EQ(QRectF(c.pPX.ScaleLeft(), c.pPX.ScaleTop(), c.pPX.ScaleWidth(), c.pPX.ScaleHeight()),
                  QRectF(0, 0, 500, 500));
        EXPECT_EQ(px(c.pPX, 0, 0), 0x203040) << "the canvas's back colour";
        EXPECT_EQ(px(c.pPX, static_cast<int>(k.box.width()) - 1, static_cast<int>(k.box.height()) - 1), 0x203040);
        EXPECT_TRUE(c.Dshp.Visible());
        EXPECT_EQ(c.Dshp.BorderWidth(), 3);
        EXPECT_EQ(c.Dshp.BorderStyle(), platform::BorderStyle::Dot);
        EXPECT_EQ(c.Dshp.BorderColor(), 0xC0C0C0);
        EXPECT_TRUE(c.tTemp.Enabled());
        EXPECT_TRUE(c.mSel.Visible()) << "then the tail";
        EXPECT_EQ(c.lHelp.ForeColor(), 0xC0C0C0);
        // LastX keeps the press's x, so the backwards case gives 300, not the box's left edge of
        // 200.
        EXPECT_EQ(LastX, k.from.x()) << "the corner where the frame started";
    }
}

// A box 100 x 50 pixels: one of its units is 0.2 pixel across, 0.1 down.
TEST_F(MiniSpiralTest, RingsAreDrawnInTheBoxRoundItsOwnCentre)
{
    // The box is 100 × 50 pixels at (100, 100), and its centre is (250, 250) in its own units.
    frame(100, 100, 200, 150);
    // Seeded so the press can be seen clearing it.
    c.lStats.setCaption(QStringLiteral("MiniMode"));
    boxPress(400, 250);
    // The radius is the pointer's distance from the centre: from (400, 250) to (250, 250) is 150
    // units.
    EXPECT_EQ(SpiralRadius, 150);
    // Six points, 60 degrees apart, clockwise from the pointer; each ring
    // stretched to the box's shape.
    const QPoint ring[] = {{80, 25}, {65, 38}, {35, 38}, {20, 25}, {35, 12}, {65, 12}};
    // Each point is the centre plus 150 units at 60-degree steps, scaled by 0.2 across and 0.1
    // down: 400 gives (80, 25), and 325 with 250 ± 130 gives (65, 38) and (65, 12).
    for (const QPoint p : ring)
        EXPECT_EQ(px(c.pPX, p.x(), p.y()), kWhite) << p;
    EXPECT_EQ(ScratchBox::count(c.pPX, kWhite), 6);
    EXPECT_EQ(px(c.pPX, 50, 25), kBlack) << "the centre";
    EXPECT_EQ(ScratchBox::count(c.pPix, kWhite), 0) << "nothing outside the box";
    EXPECT_FALSE(c.Dshp.Visible());
    EXPECT_FALSE(c.tTemp.Enabled());
    EXPECT_EQ(c.lStats.Caption(), QString());
    // Drawing inside the box leaves the frame's corner where it was.
    EXPECT_EQ(LastX, 100) << "drawing in the box keeps the frame's corner";
    EXPECT_EQ(LastY, 100);
}

TEST_F(MiniSpiralTest, APressAtTheBoxCentreDrawsEveryPointThere)
{
    frame(100, 100, 200, 150);
    // At the centre the radius is 0, so all six points land on pixel (50, 25) and only one pixel
    // turns white.
    boxPress(250, 250);
    EXPECT_EQ(SpiralRadius, 0);
    EXPECT_EQ(px(c.pPX, 50, 25), kWhite);
    EXPECT_EQ(ScratchBox::count(c.pPX, kWhite), 1);
}

// Press above the box's centre, drag below it, then to its right, in a box
// 100 x 100 pixels (five units to a pixel). Orbital joins every ring to the
// press ring; Radial joins each to the one before.
TEST_F(MiniSpiralTest, OrbitalAndRadialRingsJoinInTheBoxAsOnTheSurface)
{
    // A box of 100 × 100 at (100, 100). The press at (250, 100) is pixel (50, 20) with radius 150;
    // the drags to (250, 400), pixel (50, 80), and to (400, 250), pixel (80, 50), keep that
    // radius.
    frame(100, 100, 200, 200);
    for (const int orbital : {1, 0}) {
        // A right release clears the box before each pass, so the second pass's pixels come from
        // Radial alone.
        boxRelease(0, 0, 2); // a clean box
        c.ckVal.setValue(orbital);
        boxPress(250, 100);
        boxDrag(250, 400);
        EXPECT_EQ(px(c.pPX, 50, 36), kWhite) << "the first drag joins the press ring in both";
        boxDrag(400, 250);
        EXPECT_EQ(px(c.pPX, 80, 50), kWhite);
        // Orbital joins the third ring to the press ring, crossing (65, 35); Radial joins it to
        // the second ring, crossing (65, 65).
        EXPECT_EQ(px(c.pPX, 65, 35), orbital ? kWhite : kBlack) << (orbital ? "orbital" : "radial");
        EXPECT_EQ(px(c.pPX, 65, 65), orbital ? kBlack : kWhite) << (orbital ? "orbital" : "radial");
        boxRelease(400, 250);
    }
    // Value 2 is the check box's greyed state; it draws the press ring with no joins, six pixels
    // in all.
    c.ckVal.setValue(2);
    boxRelease(0, 0, 2);
    boxPress(250, 100);
    boxDrag(250, 400);
    EXPECT_EQ(ScratchBox::count(c.pPX, kWhite), 6) << "a greyed option draws only the press ring";
}

TEST_F(MiniSpiralTest, TheFirstPressRingTakesTheDrawingColourAndLaterOnesTheLastDrag)
{
    frame(100, 100, 200, 200);
    c.lForclr.setBackColor(kGreen);
    // (400, 250) in a 100 × 100 box is pixel (80, 50); with no drag yet, the ring takes lForclr's
    // green.
    boxPress(400, 250);
    EXPECT_EQ(px(c.pPX, 80, 50), kGreen) << "before any drag: the current drawing colour";
    boxDrag(250, 100);
    boxRelease(250, 100);
    c.lForclr.setBackColor(0x0000FF);
    // Pixel (20, 50) is green again although lForclr is now 0x0000FF, because the press reuses the
    // colour of the last drag; the drag after it takes the new colour.
    boxPress(100, 250);
    EXPECT_EQ(px(c.pPX, 20, 50), kGreen) << "the press keeps the colour of the last drag";
    boxDrag(250, 400);
    EXPECT_EQ(px(c.pPX, 50, 80), 0x0000FF);
}

TEST_F(MiniSpiralTest, ARightClickInTheBoxClearsItAndFramesItAgain)
{
    frame(100, 100, 200, 150);
    boxPress(400, 250);
    // Seeds what the clearing right click is expected to reset.
    c.tGrad.setEnabled(true);
    c.lTell.setCaption(QStringLiteral("Maximum"));
    c.lHelp.setForeColor(0xC0C0FF);
    c.Dshp.setBorderWidth(1);
    boxRelease(400, 250, 2);
    // 100 × 50 = 5000 pixels, the whole box, are black after the clear.
    EXPECT_EQ(ScratchBox::count(c.pPX, kBlack), 100 * 50) << "only the back colour";
    EXPECT_TRUE(c.pPX.Visible());
    EXPECT_TRUE(c.Dshp.Visible());
    EXPECT_EQ(c.Dshp.BorderWidth(), 3);
    EXPECT_EQ(c.Dshp.BorderColor(), 0xC0C0C0);
    EXPECT_TRUE(c.tTemp.Enabled());
    EXPECT_FALSE(c.tGrad.Enabled());
    EXPECT_EQ(c.lTell.Caption(), QString());
    EXPECT_EQ(c.lHelp.ForeColor(), 0xC0C0C0);
}

TEST_F(MiniSpiralTest, CtrlAndARightClickStampTheWholeBoxIntoTheSurfaceAndTheCanvas)
{
    // The surface starts green so the stamp's edges show.
    fillSurface(kGreen);
    frame(100, 100, 200, 150);
    boxPress(400, 250);
    boxRelease(400, 250);
    // A solid marker in the undo picture shows whether the stamp pushes the undo snapshots down a
    // level.
    const QImage marker = [] {
        QImage m(500, 500, QImage::Format_RGB32);
        m.fill(platform::toPixel(0x0000FF));
        return m;
    }();
    c.PicUndo.setPicture(marker);
    c.mSel.setVisible(false);
    c.CtrlHeld = true;
    boxRelease(400, 250, 2);

    struct Probe {
        QPoint at;
        platform::Colour colour;
    };
    // The box covers pixels 100 to 199 across and 100 to 149 down, so the ring's box pixels (80,
    // 25) and (20, 25) land at (180, 125) and (120, 125).
    const Probe probes[] = {
        {{100, 100}, kBlack},  // the box's back colour covers the green
        {{199, 149}, kBlack},  // its far corner
        {{180, 125}, kWhite},  // the ring's first point
        {{120, 125}, kWhite},  // its opposite point
        {{99, 100}, kGreen},   // just outside
        {{200, 149}, kGreen},
        {{150, 150}, kGreen},
    };
    // The stored picture is read as well as the shown pixels, so the stamp is kept and not only
    // painted.
    const QImage committed = c.pPix.Picture().convertToFormat(QImage::Format_RGB32);
    for (const Probe& p : probes) {
        EXPECT_EQ(px(c.pPix, p.at.x(), p.at.y()), p.colour) << "surface " << p.at;
        EXPECT_EQ(platform::fromPixel(committed.pixel(p.at)), p.colour) << "committed " << p.at;
        EXPECT_EQ(px(c.PicPaint, p.at.x(), p.at.y()), p.colour) << "canvas " << p.at;
    }
    EXPECT_FALSE(c.pPX.Visible());
    EXPECT_TRUE(c.mSel.Visible());
    EXPECT_EQ(px(c.pUn2, 0, 0), 0x0000FF) << "the older snapshot moved down a level";
    EXPECT_EQ(px(c.PicUndo, 100, 100), kGreen) << "the snapshot holds the surface before the stamp";

    // The next press on the surface starts a new frame there.
    c.CtrlHeld = false;
    // With Ctrl released, a press on the surface starts a new zero-size frame at the pointer.
    press(300, 300);
    EXPECT_TRUE(c.Dshp.Visible());
    EXPECT_EQ(geometry(c.Dshp), QRectF(300, 300, 0, 0));
}

TEST_F(MiniSpiralTest, PressesOutsideAPlacedBoxLeaveItAndItsFrameWhereTheyAre)
{
    frame(100, 100, 200, 150);
    boxPress(400, 250);
    // After the clear, the box waits and its frame blinks.
    boxRelease(400, 250, 2); // cleared: box waiting, frame shown
    const QRectF box = geometry(c.pPX);
    // A second frame elsewhere on the surface neither moves the box nor resets LastX to 300.
    frame(300, 300, 400, 400);
    EXPECT_TRUE(c.pPX.Visible());
    EXPECT_EQ(geometry(c.pPX), box);
    EXPECT_EQ(geometry(c.Dshp), box);
    EXPECT_TRUE(c.Dshp.Visible());
    EXPECT_EQ(LastX, 100);

    // A right click on the surface undoes the surface and leaves the box.
    fillSurface(kGreen);
    // A right click on the surface runs its undo, and the box keeps its place.
    press(300, 300);
    release(300, 300, 2);
    EXPECT_TRUE(c.pPX.Visible());
    EXPECT_EQ(geometry(c.pPX), box);
}

TEST_F(MiniSpiralTest, ArrowKeysOnTheBoxStartTheWidthStepsOnlyInMiniSpirals)
{
    // 37 and 40 start the down step, 38 and 39 the up step.
    const std::pair<int, platform::Timer*> keys[] = {
        {37, &c.tPenDwn}, {40, &c.tPenDwn}, {38, &c.tPenUp}, {39, &c.tPenUp}};
    for (const auto& [key, timer] : keys) {
        // Seeded so the key up can be seen clearing it.
        c.lTell.setCaption(QStringLiteral("Minimum"));
        c.pPX_KeyDown(key, 0);
        EXPECT_TRUE(timer->Enabled()) << key;
        c.pPX_KeyUp(key, 0);
        EXPECT_FALSE(timer->Enabled()) << key;
        EXPECT_EQ(c.lTell.Caption(), QString());
    }
    // 65 is not an arrow, so no timer starts.
    c.pPX_KeyDown(65, 0);
    EXPECT_FALSE(c.tPenUp.Enabled() || c.tPenDwn.Enabled()) << "another key";
    c.ckHold.setValue(1);
    c.pPX_KeyDown(38, 0);
    c.pPX_KeyUp(38, 0);
    EXPECT_TRUE(c.tPenUp.Enabled()) << "held by the hold option";
    // Both timers are stopped before the mode change, so the last check sees only what the new key
    // does.
    c.StopWidthTimers();
    c.ckVal2.setValue(0); // back to Freehand Spiralz
    c.pPX_KeyDown(38, 0);
    EXPECT_FALSE(c.tPenUp.Enabled());
}

TEST_F(MiniSpiralTest, ClearingTheOptionClosesTheBoxWithoutStampingIt)
{
    frame(100, 100, 200, 150);
    boxPress(400, 250);
    boxRelease(400, 250, 2);
    ASSERT_TRUE(c.Dshp.Visible() && c.pPX.Visible() && c.tTemp.Enabled());
    c.ckVal2.setValue(0);
    EXPECT_EQ(PaintMode, FreehandSpiralz);
    EXPECT_FALSE(c.Dshp.Visible());
    EXPECT_FALSE(c.pPX.Visible());
    EXPECT_FALSE(c.tTemp.Enabled());
    // All 500 × 500 surface pixels stay black: closing the box through the option stamps nothing.
    EXPECT_EQ(ScratchBox::count(c.pPix, kBlack), 500 * 500);
}

TEST_F(MiniSpiralTest, HelpFollowsThePointerOverTheSurfaceAndTheBox)
{
    // The surface's help line ends with its usage text and the box's with its clear-and-set text.
    c.pPix_MouseMove(0, 0, 10, 10);
    EXPECT_TRUE(c.lHelp.Caption().endsWith(QStringLiteral("enables/disables MiniSpirals - Select Colors and Color Mode "
                                                          "below - Use keyboard ARROW keys to change draw width "
                                                          "on-the-fly - Right-click paint area to Undo")))
        << c.lHelp.Caption().toStdString();
    c.pPX_MouseMove(0, 0, 10, 10);
    EXPECT_TRUE(c.lHelp.Caption().endsWith(
        QStringLiteral("Right-click paint area to clear image (Hold Ctrl key and right-click to set image)")))
        << c.lHelp.Caption().toStdString();
}

// The same through Qt's events: a press, drag and release inside the box
// reach the box's handlers alone, never the surface's under it.
TEST_F(MiniSpiralTest, QtMouseEventsInTheBoxReachOnlyTheBox)
{
    // The drag places the box over pixels (100, 100) to (200, 150) through Qt's events.
    boxPlacedThroughQt();
    ASSERT_TRUE(c.pPX.Visible());
    QWidget* box = c.pPX.widget();
    ASSERT_EQ(box->geometry(), QRect(100, 100, 100, 50)) << "the box covers the dragged pixels";
    // The tooltip and the hidden menu record the surface's state, so a press or release reaching
    // it would show.
    const QString pressTip = c.lXb.ToolTipText();
    const float corner = LastX;
    c.mSel.setVisible(false);

    // Box pixel (80, 25) is unit (400, 250), radius 150; its opposite ring point is pixel (20,
    // 25).
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, QPoint(80, 25)); // (400, 250) in the box's units
    EXPECT_EQ(px(c.pPX, 80, 25), kWhite);
    EXPECT_EQ(px(c.pPX, 20, 25), kWhite);
    EXPECT_FALSE(c.Dshp.Visible());
    // The move reaches the box's handler, which sets the box's help text.
    QTest::mouseMove(box, QPoint(50, 10));
    EXPECT_TRUE(c.lHelp.Caption().endsWith(QStringLiteral("(Hold Ctrl key and right-click to set image)")));
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));

    EXPECT_EQ(c.lXb.ToolTipText(), pressTip) << "the surface saw no press";
    EXPECT_FALSE(c.mSel.Visible()) << "the surface saw no release";
    EXPECT_EQ(ScratchBox::count(c.pPix, kWhite), 0);
    EXPECT_EQ(LastX, corner);
}

TEST_F(MiniSpiralTest, TheBlinkingFrameShowsOverThePlacedBox)
{
    QWidget* surface = boxPlacedThroughQt();
    ASSERT_TRUE(c.pPX.Visible());
    ASSERT_TRUE(c.Dshp.Visible());
    // The widget is grabbed as rendered, so the frame must show above the box's own pixels to be
    // counted.
    const QImage shot = surface->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The frame is 3 pixels wide, so its top edge covers rows 100 to 102 across the box's 100
    // columns.
    int grey = 0;
    for (int y = 100; y < 103; ++y)
        for (int x = 100; x < 200; ++x)
            grey += platform::GetPixel(shot, x, y) == 0xC0C0C0;
    EXPECT_GT(grey, 0) << "the frame's dots on the box's top edge";
}
