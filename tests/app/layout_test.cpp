/*
 * These tests check how the main canvas window lays itself out, using the CanvasTest fixture's
 * form from f(). Sizes are in twips, 15 to a pixel. Each test sizes the window or the canvas, or
 * calls a menu or key handler, then checks the canvas, the second surface, the scroll bars, the
 * lock state and the title. FilePath is shared state: set to "Untitled.bmp", it keeps the canvas
 * size fixed for the next Form_Resize, which then clears it.
 */
#include "support/canvas_fixture.h"

#include <QCoreApplication>
#include <QMainWindow>

using namespace ModGarvoth;

// The viewport is the window less 1760 twips of width and 1785 of height. So 15000 x 11000 leaves
// 13240 x 9215 twips, which rounds to 883 x 614 pixels in the title.
TEST_F(CanvasTest, ACanvasThatFollowsTheWindowTakesTheViewportSize)
{
    FrmCanvas& c = f();
    c.setWidth(15000);
    c.setHeight(11000);
    EXPECT_EQ(c.fMax.Width(), 15000 - 1760);
    EXPECT_EQ(c.fMax.Height(), 11000 - 1785);
    EXPECT_EQ(c.PicPaint.Width(), 15000 - 1760);
    EXPECT_EQ(c.PicPaint.Height(), 11000 - 1785);
    EXPECT_EQ(c.pPix.Width(), c.PicPaint.Width()) << "the second surface follows the canvas";
    EXPECT_EQ(c.PicUndo.Height(), c.PicPaint.Height());
    EXPECT_FALSE(c.vWidth.Visible());
    EXPECT_FALSE(c.vHigh.Visible());
    EXPECT_FALSE(c.mLo.Visible());
    EXPECT_EQ(c.Caption(), QStringLiteral(" Brindlewick Pro - Untitled.bmp - 883 x 614"));
    // The colour strip sits 240 twips below the viewport, and the value panel ends where the strip
    // starts.
    EXPECT_EQ(c.fColors.Top(), c.fMax.Height() + 240);
    EXPECT_EQ(c.fVal.Height(), c.fColors.Top());
}

TEST_F(CanvasTest, AFixedCanvasOneTwipWiderThanTheViewportIsLocked)
{
    FrmCanvas& c = f();
    // The start window is 13760 twips wide, so its viewport is 12000 twips: a canvas of that width
    // just fits and does not lock.
    FilePath = QStringLiteral("Untitled.bmp");
    c.Form_Resize();
    EXPECT_FALSE(c.CanvasLocked) << "exactly as large as the viewport";
    EXPECT_FALSE(c.vWidth.Visible());
    EXPECT_EQ(FilePath, QString()) << "a fixed size holds for one layout";

    FilePath = QStringLiteral("Untitled.bmp");
    // One twip over the viewport locks the canvas, and the horizontal bar's Max equals the
    // overflow, 12001 - 12000 = 1.
    c.PicPaint.setWidth(12001);
    c.Form_Resize();
    EXPECT_TRUE(c.CanvasLocked);
    EXPECT_TRUE(c.mLock.Checked());
    EXPECT_EQ(c.mLock.Caption(), QStringLiteral("Unlock Canvas"));
    EXPECT_TRUE(c.vWidth.Visible());
    EXPECT_EQ(c.vWidth.Max(), 1);
    EXPECT_FALSE(c.vHigh.Visible());
    EXPECT_FALSE(c.mLo.Visible()) << "only a taller canvas shows the Layout item";
}

TEST_F(CanvasTest, WhileLockedAResizeChangesNothingNotEvenTheTitle)
{
    FrmCanvas& c = f();
    // With the canvas locked, later window resizes leave the 12000-twip canvas, the viewport and
    // the caption as they were.
    c.mLock_Click();
    ASSERT_TRUE(c.CanvasLocked);
    c.setCaption(QStringLiteral("kept"));
    c.setWidth(16000);
    c.setHeight(12000);
    EXPECT_EQ(c.PicPaint.Width(), 12000);
    EXPECT_EQ(c.fMax.Width(), 12000);
    EXPECT_EQ(c.Caption(), QStringLiteral("kept"));
    c.mLock_Click();
    EXPECT_FALSE(c.CanvasLocked);
    EXPECT_EQ(c.mLock.Caption(), QStringLiteral("Lock Canvas"));
}

TEST_F(CanvasTest, AFixedCanvasNarrowerThanTheViewportFitsTheWindowWidthToIt)
{
    struct Case {
        double canvasW, canvasH;
        double windowW;
    };
    // 10500 twips is 700 pixels, which is at least 640. 9000 is 600 pixels, and 7000 is about 467
    // pixels, below 480. 13760 is the start width, left unchanged.
    const Case cases[] = {
        {10500, 8000, 10500 + 1760}, // at least 640 x 480 pixels: the window follows its width
        {9000, 8000, 13760},         // narrower than 640 pixels: the window stays
        {10500, 7000, 13760},        // lower than 480 pixels: the window stays
    };
    for (const Case& k : cases) {
        // Each case needs a fresh window, because an earlier case may have resized it.
        platform::unloadAllForms();
        FrmCanvas& c = f();
        FilePath = QStringLiteral("Untitled.bmp");
        c.PicPaint.setWidth(k.canvasW);
        c.PicPaint.setHeight(k.canvasH);
        c.Form_Resize();
        EXPECT_EQ(c.Width(), k.windowW) << k.canvasW << " x " << k.canvasH;
        EXPECT_EQ(c.PicPaint.Width(), k.canvasW);
    }
}

TEST_F(CanvasTest, TheTitleShowsTheFileNameOrUntitledAndTheSizeInPixels)
{
    struct Case {
        const char* path;
        double width;
        const char* title;
    };
    // 12000 / 15 = 800 and 8760 / 15 = 584. An empty path shows "Untitled.bmp" after a dash; any
    // set path shows its last component after three spaces, whatever the separator.
    const Case cases[] = {
        {"", 12000, " Brindlewick Pro - Untitled.bmp - 800 x 584"},
        {"/home/me/pictures/cat.bmp", 12000, " Brindlewick Pro - cat.bmp   800 x 584"},
        {"C:\\pics\\dog.bmp", 12000, " Brindlewick Pro - dog.bmp   800 x 584"},
        {"Untitled.bmp", 12000, " Brindlewick Pro - Untitled.bmp   800 x 584"},
        {"", 12007.5, " Brindlewick Pro - Untitled.bmp - 800 x 584"}, // 800.5: halves to even
        {"", 12008, " Brindlewick Pro - Untitled.bmp - 801 x 584"},
    };
    FrmCanvas& c = f();
    for (const Case& k : cases) {
        // Forward and back slashes both split the path here.
        FilePath = QString::fromLatin1(k.path);
        c.PicPaint.setWidth(k.width);
        UpdateWindowTitle();
        EXPECT_EQ(c.Caption(), QString::fromLatin1(k.title));
    }
}

TEST_F(CanvasTest, AFileNameStaysInTheTitleOnlyUntilTheNextLayout)
{
    FrmCanvas& c = f();
    FilePath = QStringLiteral("/home/me/cat.bmp");
    UpdateWindowTitle();
    EXPECT_EQ(c.Caption(), QStringLiteral(" Brindlewick Pro - cat.bmp   800 x 584"));
    // The layout clears FilePath, so the title falls back to the untitled form.
    c.Form_Resize();
    EXPECT_EQ(c.Caption(), QStringLiteral(" Brindlewick Pro - Untitled.bmp - 800 x 584"));
}

TEST_F(CanvasTest, APresetSizesTheWindowThroughNestedLayoutsAndCentresIt)
{
    FrmCanvas& c = f();
    // 800 x 600 pixels is 12000 x 9000 twips, and the window adds 1760 x 1785. Centred on a 1920 x
    // 1080 screen, Left = (28800 - 13760) / 2 = 7520.
    c.m8x6_Click();
    EXPECT_EQ(c.Width(), 13760);
    EXPECT_EQ(c.Height(), 10785);
    EXPECT_EQ(c.PicPaint.Width(), 12000);
    EXPECT_EQ(c.PicPaint.Height(), 9000);
    EXPECT_EQ(c.Left(), (1920 * 15 - 13760) / 2);
    EXPECT_EQ(c.Top(), (1080 * 15 - 10785) / 2.0);
    EXPECT_EQ(c.Caption(), QStringLiteral(" Brindlewick Pro - Untitled.bmp - 800 x 600"));
    // The canvas follows the window afterwards.
    c.setWidth(14760);
    EXPECT_EQ(c.PicPaint.Width(), 13000);

    c.m64x48_Click();
    EXPECT_EQ(c.PicPaint.Width(), 9600);
    EXPECT_EQ(c.PicPaint.Height(), 7200);
}

// Two monitors side by side, in either order: a preset centres the window
// on the one it is on, not on the primary one.
TEST_F(CanvasTest, APresetCentresTheWindowOnTheScreenItIsOn)
{
    // Screen rectangles are in pixels; the right-hand screen begins at x = 1280.
    const QRect left(0, 0, 1280, 1024), right(1280, 0, 1920, 1080);
    struct Case {
        const char* what;
        QRect primary, other, on;
    };
    const Case cases[] = {
        {"on the primary, the other right of it", left, right, left},
        {"on the other, right of the primary", left, right, right},
        {"on the other, left of the primary", right, left, left},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        platform::unloadAllForms();
        fake.screens = {{k.primary, k.primary}, {k.other, k.other}};
        FrmCanvas& c = f();
        c.Show();
        // This places the window 40 x 30 pixels inside the target screen, so the preset must find
        // that screen from the window's position.
        c.Move((k.on.x() + 40) * 15.0, (k.on.y() + 30) * 15.0, 9000, 7000);
        c.m8x6_Click();
        EXPECT_EQ(c.Left(), k.on.x() * 15 + (k.on.width() * 15 - 13760) / 2.0);
        EXPECT_EQ(c.Top(), k.on.y() * 15 + (k.on.height() * 15 - 10785) / 2.0);
        // Events are processed so the real frame geometry catches up with the twip position before
        // it is checked.
        QCoreApplication::processEvents();
        EXPECT_TRUE(k.on.contains(c.window()->frameGeometry())) << c.window()->frameGeometry();
    }
    fake.screens.clear();
}

TEST_F(CanvasTest, ScrollingMovesTheCanvasAndTheSecondSurfaceTogether)
{
    FrmCanvas& c = f();
    FilePath = QStringLiteral("Untitled.bmp");
    // Against the 12000 x 8760 viewport, a 15000 x 9000 canvas overflows by 3000 and 240 twips,
    // which become the bars' Max values.
    c.PicPaint.setWidth(15000);
    c.PicPaint.setHeight(9000);
    c.Form_Resize();
    ASSERT_EQ(c.vWidth.Max(), 3000);
    ASSERT_EQ(c.vHigh.Max(), 240);
    EXPECT_TRUE(c.vHigh.Visible());
    EXPECT_TRUE(c.mLo.Visible());
    c.vWidth.setValue(3000);
    EXPECT_EQ(c.PicPaint.Left(), -3000);
    EXPECT_EQ(c.pPix.Left(), -3000);
    // One arrow step moves the canvas by 10 twips.
    c.vHigh.clickArrowTowardsMax();
    EXPECT_EQ(c.PicPaint.Top(), -10);
    EXPECT_EQ(c.pPix.Top(), -10);
}

TEST_F(CanvasTest, CapsLockShowsAndHidesTheEightGuides)
{
    FrmCanvas& c = f();
    const std::vector<platform::Control*> guides{&c.lnX, &c.lnY, &c.lLnX, &c.lLnY, &c.lnPX, &c.lnPY, &c.lLnPX, &c.lLnPY};
    auto shown = [&] {
        int n = 0;
        for (auto* g : guides)
            n += g->Visible();
        return n;
    };
    // Key 20 toggles the eight guides. StopPaintActivity hides them, and the toggle after it shows
    // them again.
    c.Form_KeyDown(20, 0);
    EXPECT_EQ(shown(), 8);
    c.Form_KeyDown(20, 0);
    EXPECT_EQ(shown(), 0);
    c.Form_KeyDown(20, 0);
    c.StopPaintActivity();
    EXPECT_EQ(shown(), 0);
    c.Form_KeyDown(20, 0);
    EXPECT_EQ(shown(), 8) << "after a stop the next toggle shows them";
    // The guides sit in the middle of the canvas.
    EXPECT_EQ(c.lnX.X1(), 6000);
    EXPECT_EQ(c.lnY.Y2(), 4380);
}

TEST_F(CanvasTest, EachPointerItemSwitchesBetweenCrossAndArrow)
{
    FrmCanvas& c = f();
    // mCross_Click toggles between pointer 1, with Arrow checked, and pointer 2. It sets both
    // drawing surfaces' MousePointer.
    c.mCross_Click();
    EXPECT_EQ(c.CanvasPointer, 1);
    EXPECT_TRUE(c.mArrow.Checked());
    EXPECT_FALSE(c.mCross.Checked());
    EXPECT_EQ(c.PicPaint.MousePointer(), 1);
    c.mCross_Click();
    EXPECT_EQ(c.CanvasPointer, 2);
    c.mArrow_Click();
    EXPECT_EQ(c.CanvasPointer, 1);
    EXPECT_EQ(c.pPix.MousePointer(), 1);
    // A mode change brings the cross back; the menu's check marks stay.
    c.mPencil.choose();
    EXPECT_EQ(c.CanvasPointer, 2);
    EXPECT_EQ(c.PicPaint.MousePointer(), 2);
    EXPECT_TRUE(c.mArrow.Checked());
}

TEST_F(CanvasTest, StopPaintActivityStopsTheTimersAndResetsTheScale)
{
    FrmCanvas& c = f();
    // tDclrz is enabled with the rest, but it is expected to keep running after the stop.
    for (platform::Timer* t : {&c.tGrad, &c.tAir, &c.tPix, &c.tTemp, &c.tTemp2, &c.tDclrz})
        t->setEnabled(true);
    c.PicPaint.setScaleWidth(500);
    c.lTell.setCaption(QStringLiteral("Maximum"));
    c.StopPaintActivity();
    for (platform::Timer* t : {&c.tGrad, &c.tAir, &c.tPix, &c.tTemp, &c.tTemp2})
        EXPECT_FALSE(t->Enabled()) << t->Name().toStdString();
    EXPECT_TRUE(c.tDclrz.Enabled()) << "the drift timer is not one of the twelve";
    // The stop resets the scale to the canvas width, 12000, clears lTell and greys lHelp.
    EXPECT_EQ(c.PicPaint.ScaleWidth(), 12000);
    EXPECT_EQ(c.lTell.Caption(), QString());
    EXPECT_EQ(c.lHelp.ForeColor(), 0xC0C0C0);
}
