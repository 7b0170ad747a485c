// The picture memory: what a tool window keeps when its close box closes it,
// and what it takes back when it opens again.
#include "support/test_pictures.h"
#include "platform/gdi.h"
#include "tools/blend/frm_blend.h"
#include "tools/blue/frm_blue.h"
#include "tools/fake_main_window.h"
#include "tools/stash/frm_stash.h"
#include "tools/stretch/frm_stretch.h"
#include "tools/tile/frm_tile.h"

#include <QMainWindow>
#include <functional>

namespace {

// One row per tool window, with lambdas rather than stored references, so that each call fetches
// the window or stash control as it is now, even after a close has unloaded and replaced it.
struct MemoryCase {
    const char* name;
    std::function<platform::Form&()> open;
    // Reports whether the window is loaded, without creating it as `open` would.
    std::function<bool()> loaded;
    std::function<platform::PictureBox&()> box; // kept on close, restored on load
    // The stash picture box that receives this window's picture when it closes.
    std::function<platform::PictureBox&()> slot;
    // Stash label that reads "Temp" once the slot holds a kept picture and is empty while it holds
    // none.
    std::function<platform::Label&()> marker;
};

// Each window has its own slot and marker, so the loop in the first test can check that none of
// them depends on another.
const MemoryCase kMemory[] = {
    {"frmBlue", []() -> platform::Form& { return frmBlue(); }, [] { return platform::formSlot<FrmBlue>().loaded(); },
     []() -> platform::PictureBox& { return frmBlue().pBlu; }, []() -> platform::PictureBox& { return frmStash().pBlu; },
     []() -> platform::Label& { return frmStash().lBlu; }},
    {"frmTile", []() -> platform::Form& { return frmTile(); }, [] { return platform::formSlot<FrmTile>().loaded(); },
     []() -> platform::PictureBox& { return frmTile().pLO; }, []() -> platform::PictureBox& { return frmStash().pTile; },
     []() -> platform::Label& { return frmStash().lTile; }},
    {"frmBlend", []() -> platform::Form& { return frmBlend(); }, [] { return platform::formSlot<FrmBlend>().loaded(); },
     []() -> platform::PictureBox& { return frmBlend().pMain; },
     []() -> platform::PictureBox& { return frmStash().pTrans; }, []() -> platform::Label& { return frmStash().lTrans; }},
};

class PictureMemoryTest : public ToolsTest {
protected:
    // Unloading the stash both before and after each test keeps a picture kept by one test from
    // being restored in the next.
    PictureMemoryTest() { reset(); }
    ~PictureMemoryTest() override { reset(); }
    static void reset()
    {
        platform::formSlot<FrmStash>().unload(); // a fresh memory, as at a start of the program
    }
    static platform::Colour px(const platform::PictureBox& box, int x, int y) { return platform::GetPixel(box, x, y); }
    // Closes through the Qt window, as the close box does, so the close path runs instead of a
    // direct unload.
    static void closeBox(platform::Form& w) { w.window()->close(); }
};

} // namespace

TEST_F(PictureMemoryTest, AClosedWindowGetsItsDrawnPictureBackAtItsNextOpening)
{
    for (const MemoryCase& c : kMemory) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so that the check after the close sees only this window's calls on
        // the main window.
        main.calls.clear();
        platform::Form& w = c.open();
        // The stash is fresh from reset, so this first opening has nothing to restore.
        EXPECT_TRUE(c.box().Picture().isNull()) << "the first opening restores nothing";
        EXPECT_EQ(c.marker().Caption(), QString());

        c.box().setPicture(filled(5, 4, qRgb(0, 0, 255)));
        // Marks the bottom-right pixel of the 5 by 4 picture after it is set, so the close must
        // keep what was drawn on the box, not only the last picture assigned.
        platform::SetPixel(c.box(), 4, 3, 0x00FF00); // drawn, not yet committed
        w.Show();
        closeBox(w);
        // The close added no call of its own on the main window after the Show.
        EXPECT_EQ(main.calls, QStringList{QStringLiteral("Show")});
        EXPECT_FALSE(c.loaded());
        EXPECT_EQ(c.marker().Caption(), QStringLiteral("Temp"));
        // The committed picture at its full size: the picture's own size in
        // a box that takes it, the box's in one that does not.
        const QSize kept = c.slot().Picture().size();
        // At least the picture's size, because the box may be larger than the picture and then its
        // own size is kept.
        EXPECT_GE(kept.width(), 5);
        EXPECT_GE(kept.height(), 4);

        c.open();
        EXPECT_EQ(c.box().Picture().size(), kept);
        EXPECT_EQ(px(c.box(), 4, 3), 0x00FF00u) << "what was drawn comes back";
        // px returns red in the low byte, so the blue fill qRgb(0, 0, 255) reads back as 0xFF0000.
        EXPECT_EQ(px(c.box(), 0, 0), 0xFF0000u);
    }
}

TEST_F(PictureMemoryTest, TheSlotsAreIndependentAndOverwrittenAtEachClose)
{
    frmTile().pLO.setPicture(filled(3, 3, qRgb(255, 0, 0)));
    closeBox(frmTile());
    // Closing the tiler filled only its own slot, so the blue slot's marker stays empty.
    EXPECT_EQ(frmStash().lBlu.Caption(), QString());
    EXPECT_EQ(frmBlue().pBlu.Picture().isNull(), true) << "the editor restores nothing of the tiler's";
    frmTile().pLO.setPicture(filled(2, 1, qRgb(0, 255, 0)));
    closeBox(frmTile());
    // The second close replaced the 3 by 3 picture, and reopening brings back the 2 by 1 one.
    EXPECT_EQ(frmTile().pLO.Picture().size(), QSize(2, 1));
}

TEST_F(PictureMemoryTest, AWindowClosedWithNothingLoadedKeepsAndRestoresItsBlankPicture)
{
    // Measured before the picture is cleared, because the kept picture takes the box's pixel size
    // when there is no picture.
    const QSize blank(frmTile().pLO.pixelWidth(), frmTile().pLO.pixelHeight());
    frmTile().pLO.setPicture(QImage());
    closeBox(frmTile());
    EXPECT_EQ(frmStash().lTile.Caption(), QStringLiteral("Temp"));
    EXPECT_EQ(frmStash().pTile.Picture().size(), blank);
    EXPECT_EQ(frmTile().pLO.Picture().size(), blank);
}

TEST_F(PictureMemoryTest, TheBlenderKeepsTheResultItsModeShows)
{
    struct Case {
        bool blueScreen, resultShown;
        platform::Colour kept;
    };
    // pMain grey 1, the overlay pT1 grey 2, the blend pTemp grey 3.
    const Case cases[] = {
        {true, true, 0x020202}, {true, false, 0x010101}, {false, true, 0x030303}, {false, false, 0x010101}};
    // Worked cases: in blue screen mode with pT1 visible, the overlay's grey 2 is kept; in blend
    // mode with pTemp visible, grey 3 is kept; when the mode's result box is hidden, pMain's grey
    // 1 is kept.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.blueScreen << c.resultShown);
        blendFields().BlueScreenMode = c.blueScreen;
        FrmBlend& b = frmBlend();
        b.pMain.setPicture(filled(1, 1, qRgb(1, 1, 1)));
        b.pT1.setPicture(filled(2, 2, qRgb(2, 2, 2)));
        b.pTemp.setPicture(filled(3, 3, qRgb(3, 3, 3)));
        (c.blueScreen ? b.pT1 : b.pTemp).setVisible(c.resultShown);
        closeBox(b);
        EXPECT_EQ(platform::GetPixel(frmStash().pTrans.Picture(), 0, 0), c.kept);
        // It comes back as the view and as image one, the overlay hidden.
        FrmBlend& again = frmBlend();
        EXPECT_EQ(platform::GetPixel(again.pMain.Picture(), 0, 0), c.kept);
        // Image one and the view hold the same restored picture.
        EXPECT_EQ(again.pT1.Picture(), again.pMain.Picture());
        EXPECT_FALSE(again.pT1.Visible());
    }
}

TEST_F(PictureMemoryTest, FieldsSurviveAClosedWindowWhileItsControlsStartAgain)
{
    tileFields().TwoImageMode = true;
    tileFields().TileBusy = true;
    tileFields().TileStyle = 5;
    frmTile().CtrlHeld = true;
    frmTile().fStruct.setVisible(true);
    frmTile().File1.setPattern(QStringLiteral("*.jpg"));
    frmTile().lHelp.setCaption(QStringLiteral("something else"));
    closeBox(frmTile());

    FrmTile& t = frmTile();
    EXPECT_TRUE(t.TwoImageMode);
    EXPECT_EQ(tileFields().TileStyle, 5);
    // The slider starts from the surviving TileStyle of 5.
    EXPECT_EQ(t.vTile.Value(), 5);
    // The run that set the busy flag died with the old window's timer.
    EXPECT_FALSE(t.TileBusy);
    EXPECT_TRUE(t.CtrlHeld);
    EXPECT_FALSE(t.fStruct.Visible());
    EXPECT_FALSE(t.fX.Visible());
    // File1's pattern starts again at "*.bmp" even though "*.jpg" was set before the close.
    EXPECT_EQ(t.File1.Pattern(), QStringLiteral("*.bmp"));
    EXPECT_EQ(t.lHelp.Caption(),
              QStringLiteral("Instant Help... Read me for instructions when pointer is over a control"));

    // The blender's Ctrl survives; its mode starts again as Blend Pix.
    blendFields().BlueScreenMode = true;
    blendFields().CtrlHeld = true;
    closeBox(frmBlend());
    EXPECT_TRUE(frmBlend().CtrlHeld);
    // BlueScreenMode was set true before the close, yet the reopened window reports false.
    EXPECT_FALSE(frmBlend().BlueScreenMode);
}

TEST_F(PictureMemoryTest, TheStretcherKeepsNothingAndGivesTheMainWindowBack)
{
    frmStretch().pTemp.setPicture(filled(3, 3, qRgb(1, 2, 3)));
    frmStretch().Show();
    // Hidden first, so the check after the close shows that closing the stretcher made the main
    // window visible again.
    main.visible = false;
    closeBox(frmStretch());
    EXPECT_TRUE(main.visible);
    EXPECT_FALSE(platform::formSlot<FrmStretch>().loaded());
    // Each of the three markers is still empty, so the stretcher's close filled no slot.
    for (const char* slot : {"lBlu", "lTile", "lTrans"})
        EXPECT_EQ((slot == std::string("lBlu")    ? frmStash().lBlu
                   : slot == std::string("lTile") ? frmStash().lTile
                                                  : frmStash().lTrans)
                      .Caption(),
                  QString())
            << slot;
    // The reopened stretcher gets no picture back in pTemp.
    EXPECT_TRUE(frmStretch().pTemp.Picture().isNull());
}
