// Where windows open: centred over the main window unless their place is
// given; and the main window stays where it was when another window closes.
#include "app/frm_file.h"
#include "app/frm_lo.h"
#include "support/canvas_fixture.h"
#include "tools/blend/frm_blend.h"
#include "tools/blue/frm_blue.h"
#include "tools/stretch/frm_stretch.h"
#include "tools/tile/frm_tile.h"

#include "platform/units.h"

#include <QCoreApplication>
#include <functional>

#include <QMainWindow>

TEST_F(CanvasTest, WindowsWithoutAPlaceOfTheirOwnOpenCentredOverTheMainWindow)
{
    FrmCanvas& c = f();
    c.setLeft(200 * 15);
    c.setTop(150 * 15);
    c.Show();
    const QPoint centre = c.window()->frameGeometry().center();

    c.mLo_Click();
    ASSERT_TRUE(frmLO().Visible());
    // Centred, give or take the window system's frame round the new window.
    EXPECT_LE((frmLO().window()->frameGeometry().center() - centre).manhattanLength(), 6) << "the overview";

    c.mnuSave_Click();
    ASSERT_TRUE(frmFile().Visible());
    EXPECT_LE((frmFile().window()->frameGeometry().center() - centre).manhattanLength(), 6) << "the file dialog";
}

TEST_F(CanvasTest, TheMainWindowStaysWhereItWasWhileAToolWindowComesAndGoes)
{
    FrmCanvas& c = f();
    c.setLeft(200 * 15);
    c.setTop(150 * 15);
    c.Show();
    const QPoint was = c.window()->pos();
    // The transparency mode hands over to its window and hides the main window.
    c.mBluScrn.choose();
    ASSERT_FALSE(c.Visible());
    ASSERT_TRUE(frmBlue().Visible());
    frmBlue().userClosing();
    ASSERT_TRUE(c.Visible());
    EXPECT_EQ(c.window()->pos(), was);
}

// Wherever the program places a window on a small screen (the main window
// at start and by its canvas presets, the tool windows opened and by their
// canvas presets), its frame lies on the work area: the title bar and the
// menus stay within reach, and a window larger than the work area is made
// no larger than it.
TEST_F(CanvasTest, EveryWindowPlacedOnASmallScreenKeepsItsFrameOnTheWorkArea)
{
    using Place = std::function<platform::Form&(FrmCanvas&)>;
    struct Step {
        const char* what;
        Place act;
    };
    // A tool window opened from the main window once the last one is closed.
    const auto opened = [](platform::MenuItem FrmCanvas::*item, platform::Form& (*window)(),
                           platform::Form& (*last)()) -> Place {
        return [=](FrmCanvas& c) -> platform::Form& {
            if (last)
                last().userClosing();
            (c.*item).choose();
            return window();
        };
    };
    const auto tile = []() -> platform::Form& { return frmTile(); };
    const auto blend = []() -> platform::Form& { return frmBlend(); };
    const auto stretch = []() -> platform::Form& { return frmStretch(); };
    const auto blue = []() -> platform::Form& { return frmBlue(); };
    const Step steps[] = {
        {"the main window at start", [](FrmCanvas& c) -> platform::Form& { return c; }},
        {"Canvas > 800 x 600", [](FrmCanvas& c) -> platform::Form& { return c.m8x6_Click(), c; }},
        {"Canvas > 768 x 480", [](FrmCanvas& c) -> platform::Form& { return c.m768_Click(), c; }},
        {"Canvas > 640 x 480", [](FrmCanvas& c) -> platform::Form& { return c.m64x48_Click(), c; }},
        {"the tiler", opened(&FrmCanvas::mTileSet, tile, nullptr)},
        {"the tiler's 800 x 600", [](FrmCanvas&) -> platform::Form& { return frmTile().m86.choose(), frmTile(); }},
        {"the blender", opened(&FrmCanvas::mBlend, blend, tile)},
        {"the blender's 800 x 600", [](FrmCanvas&) -> platform::Form& { return frmBlend().m8x6.choose(), frmBlend(); }},
        {"the stretcher", opened(&FrmCanvas::mStretch, stretch, blend)},
        {"the transparency editor", opened(&FrmCanvas::mBluScrn, blue, stretch)},
    };
    for (const QSize screen : {QSize(640, 480), QSize(800, 600)}) {
        SCOPED_TRACE(screen.width());
        platform::unloadAllForms();
        tools::resetToolFields();
        fake.screen = screen;
        FrmCanvas& c = f();
        c.Show();
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            platform::Form& w = s.act(c);
            QCoreApplication::processEvents();
            ASSERT_TRUE(w.Visible());
            const QRect frame = w.window()->frameGeometry();
            EXPECT_TRUE(QRect(QPoint(), screen).contains(frame))
                << frame.x() << "," << frame.y() << " " << frame.width() << " x " << frame.height();
            // Left and Top say where the frame is, to the pixel.
            EXPECT_EQ(QPoint(platform::twipsToPixels(w.Left()), platform::twipsToPixels(w.Top())), frame.topLeft());
        }
    }
}
