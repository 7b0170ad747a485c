#include "app/frm_lo.h"
#include "support/canvas_fixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QMainWindow>
#include <cstdlib>

using namespace ModGarvoth;

TEST_F(CanvasTest, ScreenSizeOnASmallerWindowGivesALockedCanvasOfTheScreen)
{
    FrmCanvas& c = f();
    c.mFull.choose();
    EXPECT_EQ(c.PicPaint.Width(), 1920 * 15);
    EXPECT_EQ(c.PicPaint.Height(), 1080 * 15);
    EXPECT_TRUE(c.CanvasLocked);
    EXPECT_TRUE(c.mLock.Checked());
    EXPECT_EQ(c.mLock.Caption(), QStringLiteral("Unlock Canvas"));
    EXPECT_TRUE(c.vWidth.Visible());
    EXPECT_TRUE(c.vHigh.Visible());
    EXPECT_TRUE(c.mLo.Visible());
    EXPECT_EQ(c.Caption(), QStringLiteral(" Brindlewick Pro - Untitled.bmp - 1920 x 1080"));
}

TEST_F(CanvasTest, ACustomSizeStaysOnlyWhenWiderThanTheCanvas)
{
    FrmCanvas& c = f();
    c.mCustm.choose();
    EXPECT_TRUE(c.fCust.Visible());
    c.cCustm.press(); // 9600 x 7200: not wider than the 12000 of the start canvas
    EXPECT_EQ(c.PicPaint.Width(), 12000) << "the canvas still follows the window";
    EXPECT_FALSE(c.fCust.Visible());
    EXPECT_EQ(FilePath, QString());

    c.hCustm.setValue(15000);
    c.vCustm.setValue(9000);
    c.cCustm.press();
    EXPECT_EQ(c.PicPaint.Width(), 15000);
    EXPECT_EQ(c.PicPaint.Height(), 9000);
    EXPECT_TRUE(c.CanvasLocked);
    EXPECT_TRUE(c.vWidth.Visible());
    EXPECT_TRUE(c.vHigh.Visible());
    EXPECT_TRUE(c.mLo.Visible());
    EXPECT_EQ(c.vWidth.Max(), 3000);
    EXPECT_EQ(c.vHigh.Max(), 240);
}

TEST_F(CanvasTest, TheCustomBoxPreviewsATenthOfTheSize)
{
    FrmCanvas& c = f();
    EXPECT_EQ(c.lWid.Caption(), QStringLiteral("Width :"));
    c.hCustm.setValue(15002);
    EXPECT_EQ(c.shCustm.Width(), 1500.2);
    EXPECT_EQ(c.Shadow(7).Width(), 1500.2 - 120);
    EXPECT_EQ(c.lWid.Caption(), QStringLiteral("Width : 1000"));
    c.vCustm.dragThumb({8007});
    EXPECT_EQ(c.lHgt.Caption(), QStringLiteral("Height : 534"));
    EXPECT_EQ(c.shCustm.Height(), 800.7);
}

TEST_F(CanvasTest, ResetWhileLockedWaitsForTheUnlockAndTheNextResize)
{
    FrmCanvas& c = f();
    c.mFull.choose();
    c.mCvReset.choose();
    EXPECT_EQ(c.PicPaint.Width(), 1920 * 15) << "locked: the layout does nothing";
    c.mLock_Click();
    c.setWidth(15000);
    EXPECT_EQ(c.PicPaint.Width(), 15000 - 1760) << "now the canvas follows the window";
}

TEST_F(CanvasTest, TheOverviewShowsTheCanvasAtAThirdInAWindowThatFollowsIt)
{
    FrmCanvas& c = f();
    FilePath = QStringLiteral("Untitled.bmp");
    c.PicPaint.setWidth(1200 * 15);
    c.PicPaint.setHeight(900 * 15);
    c.Form_Resize();
    c.pPix.Line(3, 3, 3, 3, 0x0000FF); // on the shown second surface
    c.mLo.choose();
    FrmLO& lo = frmLO();
    EXPECT_TRUE(lo.Visible());
    EXPECT_EQ(lo.pLO.Width(), 400 * 15);
    EXPECT_EQ(lo.pLO.Height(), 300 * 15);
    EXPECT_EQ(lo.Width(), 400 * 15 + 420);
    EXPECT_EQ(lo.Height(), 300 * 15 + 640);
    EXPECT_EQ(lo.iLO.Width(), lo.pLO.Width());
    EXPECT_EQ(platform::GetPixel(lo.iLO.Picture(), 3, 3), 0x0000FF) << "the second surface's drawing is shown";
    lo.setWidth(9000);
    EXPECT_EQ(lo.Width(), 400 * 15 + 420) << "a dragged size is put back";
    lo.userClosing();
    EXPECT_FALSE(frmLOSlot().loaded()) << "closing unloads it";
}

namespace {
// The overview of a canvas of `canvas` pixels lies on `area` and shows the
// whole canvas: at a third when that fits, otherwise as large as fits, in
// the canvas's proportions to the pixel; the window follows its picture.
void expectOverviewFits(FrmLO& lo, QSize canvas, const QRect& area, const char* when)
{
    const QSize third(canvas.width() / 3, canvas.height() / 3);
    const QRect frame = lo.window()->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << when << ": " << frame.x() << "," << frame.y() << " " << frame.width() << " x "
                                      << frame.height();
    const QSize pic(qRound(lo.pLO.Width() / 15), qRound(lo.pLO.Height() / 15));
    if (third.width() * 15 + 420 <= lo.LargestSize().width() && third.height() * 15 + 640 <= lo.LargestSize().height()) {
        EXPECT_EQ(pic, third) << when;
    } else {
        // In proportion to the pixel, and one more pixel would not fit.
        EXPECT_LE(std::abs(pic.width() * canvas.height() - pic.height() * canvas.width()),
                  std::max(canvas.width(), canvas.height()))
            << when << ": " << pic.width() << " x " << pic.height();
        EXPECT_TRUE((pic.width() + 1) * 15 + 420 > lo.LargestSize().width() ||
                    (pic.height() + 1) * 15 + 640 > lo.LargestSize().height())
            << when;
    }
    // The window is its picture with the margins round it, 8 pixels left
    // and 20 right, and never narrower than leaves its caption bar the close
    // box: a picture too narrow for that has a wider margin on its right.
    const QRect shown = lo.pLO.widget()->geometry();
    const int rightMargin = lo.window()->width() - (shown.right() + 1);
    EXPECT_EQ(shown.left(), 8) << when;
    EXPECT_GE(lo.Width(), lo.LeastWidth()) << when;
    if (lo.Width() > lo.LeastWidth())
        EXPECT_EQ(rightMargin, 20) << when;
    else
        EXPECT_GE(rightMargin, 20) << when;
    EXPECT_EQ(lo.Height(), lo.pLO.Height() + 640) << when;
    EXPECT_EQ(lo.iLO.Width(), lo.pLO.Width()) << when << ": the whole picture shows";
    EXPECT_EQ(lo.iLO.Height(), lo.pLO.Height()) << when;
}

// A window opens centred over another, as far as `area` lets it.
void expectCentredOver(const QWidget& w, const QWidget& over, const QRect& area)
{
    const QRect frame = w.frameGeometry();
    QRect want(over.frameGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2), frame.size());
    want.moveLeft(std::max(area.left(), std::min(want.left(), area.right() + 1 - want.width())));
    want.moveTop(std::max(area.top(), std::min(want.top(), area.bottom() + 1 - want.height())));
    EXPECT_LE((frame.topLeft() - want.topLeft()).manhattanLength(), 6) << "centred: " << frame << ", not " << want;
}
} // namespace

// A third of a large canvas would make the overview larger than the screen:
// its picture is then the largest that fits the work area, in the canvas's
// proportions, and stays so through the user's resizes, each put back after
// one layout and its two nested ones (width, height).
TEST_F(CanvasTest, TheOverviewOfALargeCanvasFitsTheWorkArea)
{
    struct Case {
        const char* what;
        QSize screen;
        QRect work; // null: the whole screen
        QSize canvas;
    };
    const Case cases[] = {
        {"4000 x 3000 on 1024 x 768", {1024, 768}, {}, {4000, 3000}},
        {"1200 x 900 on 1024 x 768: the designed third", {1024, 768}, {}, {1200, 900}},
        {"4000 x 3000 on 640 x 480", {640, 480}, {}, {4000, 3000}},
        {"a tall 2000 x 5000 on 800 x 600 with a panel", {800, 600}, {0, 0, 800, 560}, {2000, 5000}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        platform::unloadAllForms();
        fake.screen = k.screen;
        fake.work = k.work;
        const QRect area = fake.workArea();
        FrmCanvas& c = f();
        c.Show();
        FilePath = QStringLiteral("Untitled.bmp");
        c.PicPaint.setWidth(k.canvas.width() * 15.0);
        c.PicPaint.setHeight(k.canvas.height() * 15.0);
        c.Form_Resize();
        c.mLo.choose();
        FrmLO& lo = frmLO();
        int layouts = 0;
        const auto layout = lo.Resize;
        lo.Resize = [&] { ++layouts, layout(); };
        QCoreApplication::processEvents();
        expectOverviewFits(lo, k.canvas, area, "opened");
        const QSize opened = lo.window()->size();
        for (const QSize drag : {opened / 2, area.size() + QSize(50, 50)}) {
            layouts = 0;
            lo.window()->resize(drag);
            QCoreApplication::processEvents();
            expectOverviewFits(lo, k.canvas, area, "dragged");
            EXPECT_EQ(lo.window()->size(), opened) << "put back";
            EXPECT_LE(layouts, 3);
        }
    }
}

// Two screens of different sizes, either one the primary, side by side or
// one above the other: the overview opened over a main window on either
// screen is measured on that screen from its first layout, so its picture
// is the largest up to a third that fits there, after the one layout of
// its showing and that layout's two nested ones.
TEST_F(CanvasTest, TheOverviewFitsTheScreenItOpensOn)
{
    const QSize small(800, 600), large(1920, 1080);
    struct Case {
        const char* what;
        QRect primary, other;
    };
    // (The offscreen platform puts no window at a negative place: the
    // desktop's corner is the screens' own.)
    const Case cases[] = {
        {"small primary, large to its right", {{0, 0}, small}, {{800, 0}, large}},
        {"large primary, small to its right", {{0, 0}, large}, {{1920, 0}, small}},
        {"small left of the large primary", {{800, 0}, large}, {{0, 0}, small}},
        {"small above the large primary", {{0, 600}, large}, {{0, 0}, small}},
        {"large left of the small primary", {{1920, 0}, small}, {{0, 0}, large}},
    };
    const QSize canvas(4000, 3000);
    for (const Case& k : cases)
        for (const QRect on : {k.primary, k.other}) {
            SCOPED_TRACE(std::string(k.what) + (on == k.primary ? ", on the primary" : ", on the other"));
            platform::unloadAllForms();
            fake.screens = {{k.primary, k.primary}, {k.other, k.other}};
            FrmCanvas& c = f();
            c.Show();
            QCoreApplication::processEvents();
            // In the middle of the screen, so that the overview can centre
            // over it there.
            const QSize size = c.window()->frameGeometry().size();
            c.setLeft((on.center().x() - size.width() / 2) * 15.0);
            c.setTop((on.center().y() - size.height() / 2) * 15.0);
            ASSERT_TRUE(on.contains(c.window()->frameGeometry())) << c.window()->frameGeometry();
            FilePath = QStringLiteral("Untitled.bmp");
            c.PicPaint.setWidth(canvas.width() * 15.0);
            c.PicPaint.setHeight(canvas.height() * 15.0);
            c.Form_Resize();
            FrmLO& lo = frmLO();
            int layouts = 0;
            const auto layout = lo.Resize;
            lo.Resize = [&] { ++layouts, layout(); };
            c.mLo.choose();
            QCoreApplication::processEvents();
            expectOverviewFits(lo, canvas, on, "opened");
            EXPECT_LE(layouts, 3);
            expectCentredOver(*lo.window(), *c.window(), on);
        }
    fake.screens.clear();
}

// A very tall canvas: the overview's picture is a sliver, but the window
// keeps room for its caption bar's close box, and opens centred over the
// main window as any other.
TEST_F(CanvasTest, TheOverviewOfATallCanvasKeepsItsCloseBox)
{
    fake.screen = QSize(1024, 768);
    FrmCanvas& c = f();
    c.Show();
    FilePath = QStringLiteral("Untitled.bmp");
    c.PicPaint.setWidth(200 * 15.0);
    c.PicPaint.setHeight(30000 * 15.0);
    c.Form_Resize();
    c.mLo.choose();
    FrmLO& lo = frmLO();
    QCoreApplication::processEvents();
    expectOverviewFits(lo, QSize(200, 30000), QRect(0, 0, 1024, 768), "opened");
    EXPECT_LT(lo.pLO.Width() + 420, lo.LeastWidth()) << "a sliver";
    EXPECT_EQ(lo.Width(), lo.LeastWidth());
    // An icon and three buttons of a caption bar at least as high as the
    // title's face.
    QFont face = QApplication::font("QMdiSubWindowTitleBar");
    face.setBold(true);
    EXPECT_GE(lo.window()->width(), 4 * QFontMetrics(face).height());
    expectCentredOver(*lo.window(), *c.window(), QRect(0, 0, 1024, 768));
}

// A preset lays the whole window out for its size whatever the canvas was
// before: a fixed or locked canvas must not leave the strip and the panel's
// foot where the old window had them, nor the old size in the title.
TEST_F(CanvasTest, APresetLaysTheWholeWindowOutFromEveryCanvasState)
{
    struct Start {
        const char* name;
        std::function<void(FrmCanvas&)> make;
    };
    const Start starts[] = {
        {"following the window", [](FrmCanvas&) {}},
        {"its size fixed by a saved file", [](FrmCanvas&) { FilePath = QStringLiteral("picture.bmp"); }},
        {"locked at the screen's size", [](FrmCanvas& c) { c.mFull.choose(); }},
        {"a custom size", [](FrmCanvas& c) {
             c.hCustm.setValue(12600);
             c.vCustm.setValue(7200);
             c.cCustm.press();
         }},
    };
    struct Preset {
        platform::MenuItem FrmCanvas::*item;
        double windowW, windowH;
        int canvasW, canvasH;
    };
    const Preset presets[] = {{&FrmCanvas::m64x48, 11360, 8985, 640, 480},
                              {&FrmCanvas::m768, 13280, 8985, 768, 480},
                              {&FrmCanvas::m8x6, 13760, 10785, 800, 600}};
    for (const Start& start : starts)
        for (const Preset& p : presets) {
            SCOPED_TRACE(std::string(start.name) + ", then " + std::to_string(p.canvasW) + " x " + std::to_string(p.canvasH));
            platform::unloadAllForms();
            ResetState();
            FrmCanvas& c = f();
            start.make(c);
            (c.*p.item).choose();
            EXPECT_EQ(c.Width(), p.windowW);
            EXPECT_EQ(c.Height(), p.windowH);
            EXPECT_FALSE(c.CanvasLocked);
            EXPECT_EQ(c.PicPaint.Width(), p.canvasW * 15);
            EXPECT_EQ(c.PicPaint.Height(), p.canvasH * 15);
            EXPECT_EQ(c.Caption(), QStringLiteral(" Brindlewick Pro - Untitled.bmp - %1 x %2").arg(p.canvasW).arg(p.canvasH));
            // The strip under the viewport and inside the window, the panel
            // down to it and its foot (with "Hide Pointer On MouseDown") at
            // the bottom of the panel.
            EXPECT_EQ(c.fMax.Height(), p.canvasH * 15);
            EXPECT_EQ(c.fColors.Top(), c.fMax.Height() + 240);
            EXPECT_LE(c.fColors.Top() + c.fColors.Height(), c.ScaleHeight());
            EXPECT_EQ(c.fVal.Height(), c.fColors.Top());
            EXPECT_EQ(c.fFoot.Top() + c.fFoot.Height(), c.fVal.Height());
            EXPECT_EQ(c.pPix.Height(), c.PicPaint.Height());
        }
}
