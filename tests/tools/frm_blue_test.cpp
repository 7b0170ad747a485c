// The transparency editor's window: its layout at load, the resets of each
// load, the loads into pBlu and what a load of nothing says, the layout that
// never crops the picture, "Done", hiding with cX and "Load Previous".
#include "support/test_pictures.h"
#include "platform/errors.h"
#include "support/expected_errors.h"
#include "tools/blue/frm_blue.h"
#include "tools/fake_main_window.h"
#include "tools/file_purpose.h"
#include "tools/stash/frm_stash.h"

#include <functional>

namespace {

const QString kTitle = QStringLiteral(" Brindlewick Transparency Tool");

// Fixture shared by every test below. It resets in both the constructor and the destructor, so
// each test starts with all forms unloaded and with the stash window's lBlu caption and pBlu
// picture empty, whatever the test before it left behind.
class BlueWindowTest : public ToolsTest {
protected:
    BlueWindowTest() { reset(); }
    ~BlueWindowTest() override { reset(); }
    static void reset()
    {
        // Forms are unloaded before the stash is cleared; the clearing calls then go through
        // frmStash() on the window as it is after the unload.
        platform::unloadAllForms();
        // The picture memory outlives the windows: start each test with it empty.
        frmStash().lBlu.setCaption(QString());
        frmStash().pBlu.setPicture(QImage());
    }

    // Each call goes through frmBlue(); after an unload, the tests rely on this call to load a
    // fresh window, so calling w() can itself be a load.
    FrmBlue& w() { return frmBlue(); }
    // Takes the same path a user does: the image goes on the fake clipboard and the Paste menu
    // item is chosen. An empty QImage stands for a clipboard with no picture.
    void paste(const QImage& img)
    {
        services.clipboard = img;
        w().mPaste.choose();
    }
    // The ASSERT stops the test if the unload did not take; otherwise the following w() would
    // return the old window and the reopening would prove nothing.
    void reopen()
    {
        w().Form_Unload();
        ASSERT_FALSE(platform::formSlot<FrmBlue>().loaded());
        w();
    }
};

} // namespace

// Checks the window's state right after a load: its geometry, which controls start hidden or
// disabled, and the instruction text.
TEST_F(BlueWindowTest, OpensWithItsDesignedLayoutAndMenus)
{
    FrmBlue& b = w();
    EXPECT_EQ(b.Caption(), kTitle);
    EXPECT_EQ(b.ScaleWidth(), 5505);
    EXPECT_EQ(b.ScaleHeight(), 4800);
    EXPECT_EQ(b.StartUpPosition(), platform::StartUpPosition::CenterScreen);
    // Binds each control's name to its expected rectangle, so SCOPED_TRACE can name the control
    // whose geometry fails.
    struct Place {
        const char* name;
        const platform::Control& c;
        double left, top, width, height;
    };
    // Worked numbers for fMax: 5505 - 1215 = 4290 wide and 4800 + 765 - 1035 = 4530 high.
    const Place places[] = {
        {"Frame1", b.Frame1, 120, 0, 495, 4575},
        {"cX", b.cX, 60, 4080, 375, 375},
        // The viewport: the window's size less the tool column and the bars.
        {"fMax", b.fMax, 720, 0, 5505 - 1215, 4800 + 765 - 1035},
        {"fStruct", b.fStruct, 720, 0, 4455, 4455},
        {"fX", b.fX, 120, 120, 2775, 4215},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.c.Left(), p.left);
        EXPECT_EQ(p.c.Top(), p.top);
        EXPECT_EQ(p.c.Width(), p.width);
        EXPECT_EQ(p.c.Height(), p.height);
    }
    // Compares addresses, so it checks that fX's parent is the fMax control itself and not just
    // something equal to it.
    EXPECT_EQ(&b.fX.parent(), &b.fMax) << "the panel lies in the viewport, not in the picture";
    EXPECT_FALSE(b.cX.Picture().isNull()) << "cX carries an icon";
    EXPECT_EQ(b.pBlu.Left(), 0);
    EXPECT_EQ(b.pBlu.Top(), 0);
    EXPECT_EQ(b.pBlu.BackColor(), 0x000000u);
    EXPECT_EQ(b.pZoom.BackColor(), 0x000000u);
    for (const platform::PictureBox* p : {&b.pUn, &b.pZun, &b.pT1})
        EXPECT_FALSE(p->Visible()) << p->Name().toStdString();
    EXPECT_FALSE(b.fStruct.Visible());
    EXPECT_FALSE(b.fX.Visible());
    EXPECT_FALSE(b.mPrev.Visible());
    EXPECT_FALSE(b.mDun.Enabled());
    EXPECT_TRUE(b.mCpyInt.Visible());
    EXPECT_EQ(b.mCpyInt.Caption(), QStringLiteral("Load Selection "));
    EXPECT_TRUE(b.Label1.Caption().startsWith(QStringLiteral("First, load an image OR copy")));
    EXPECT_TRUE(b.Label1.Caption().endsWith(QStringLiteral("Click this caption to close Instructions")));
    // The eraser shape and the zoomed eraser shape both start sized from vRase's value, one by
    // width and the other by height.
    EXPECT_EQ(b.shErase.Width(), b.vRase.Value());
    EXPECT_EQ(b.shZraser.Height(), b.vRase.Value());
}

// Runs two openings. The first checks a fresh load. The second checks that a load resets every
// field that the previous opening changed before its Form_Unload.
TEST_F(BlueWindowTest, EveryLoadResetsTheFieldsTheKeyColourAndTheCutOut)
{
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        FrmBlue& b = w();
        EXPECT_EQ(main.keyColor, 0x000000u);
        EXPECT_FALSE(b.TransReady);
        EXPECT_FALSE(b.SelectMode);
        EXPECT_EQ(b.EraserColor, 0x000000u);
        EXPECT_EQ(b.ZoomFactor, 1);
        // What a session leaves behind.
        main.keyColor = 0xFFFFFF;
        b.TransReady = true;
        b.SelectMode = true;
        b.EraserColor = 0xFF0000;
        b.ZoomFactor = 3;
        b.Form_Unload();
        EXPECT_EQ(main.keyColor, 0xFFFFFFu) << "a close leaves the key colour for the stamp";
    }
}

// A 400 x 300 paste is 6000 units wide at 15 per pixel, more than fMax's 4290. After the
// reopening, the stash must hand back every pixel, not the visible part.
TEST_F(BlueWindowTest, AReopeningRestoresTheKeptPictureWhole)
{
    paste(pattern(400, 300, 5)); // larger than the viewport
    reopen();
    EXPECT_TRUE(samePixels(w().pBlu.Picture(), pattern(400, 300, 5)));
    EXPECT_EQ(frmStash().lBlu.Caption(), QStringLiteral("Temp"));
    EXPECT_TRUE(main.visible);
}

// Pastes, the main window's selection and the stash must each replace pBlu with the whole picture
// and close the fStruct and fX panels.
TEST_F(BlueWindowTest, EachLoadPutsItsPictureInWholeAndCommitted)
{
    const QImage picture = pattern(9, 7, 40);
    struct Case {
        const char* name;
        std::function<void()> load;
    };
    const Case cases[] = {
        {"paste", [&] { paste(picture); }},
        {"selection", [&] { main.selection = picture; w().mCpyInt.choose(); }},
        {"stash", [&] { main.stash = picture; w().mStash.choose(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh window. The panels are shown before the load so that the load is
        // what hides them.
        platform::unloadAllForms();
        w().fStruct.setVisible(true);
        w().fX.setVisible(true);
        c.load();
        EXPECT_TRUE(samePixels(w().pBlu.Picture(), picture));
        // The picture box takes the picture's size at 15 units per pixel: 9 x 15 = 135.
        EXPECT_EQ(w().pBlu.Width(), 9 * 15);
        EXPECT_FALSE(w().fStruct.Visible());
        EXPECT_FALSE(w().fX.Visible());
        EXPECT_EQ(w().Caption(), kTitle);
    }
}

// Each empty source must leave the earlier picture in place and put its own message in the
// caption.
TEST_F(BlueWindowTest, ALoadOfNothingChangesNothingAndSaysSo)
{
    struct Case {
        const char* name;
        std::function<void()> load;
        QString caption;
    };
    const Case cases[] = {
        {"clipboard", [&] { paste(QImage()); }, "The clipboard holds no picture"},
        {"selection", [&] { main.selection = QImage(); w().mCpyInt.choose(); },
         "Nothing loaded: the main window holds no selection"},
        {"stash", [&] { main.stash = QImage(); w().mStash.choose(); },
         "Nothing loaded: the stash holds no picture"},
    };
    const QImage before = pattern(10, 8, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::unloadAllForms();
        // Before each empty load, a real picture is pasted, so "changes nothing" is checked
        // against something that could have been lost.
        paste(before);
        c.load();
        EXPECT_EQ(w().Caption(), c.caption);
        EXPECT_TRUE(samePixels(w().pBlu.Picture(), before));
        // Both Picture() and Image() are compared, because a load could clear one of them and
        // leave the other.
        EXPECT_TRUE(samePixels(w().pBlu.Image(), before));
    }
}

// The layout sizes the viewport only: a picture larger or smaller than it
// keeps its size and every pixel through a resize and a commit.
TEST_F(BlueWindowTest, ResizingNeverCropsOrPadsThePicture)
{
    // One picture is larger than any viewport here (500 x 400) and one is smaller (12 x 9).
    for (QSize size : {QSize(500, 400), QSize(12, 9)}) {
        SCOPED_TRACE(size.width());
        platform::unloadAllForms();
        const QImage picture = pattern(size.width(), size.height(), 9);
        paste(picture);
        // With a 7000 x 6000 window, fMax becomes 7000 - 1215 = 5785 by 6000 - 1035 = 4965, while
        // pUn keeps 7500 x 6000 or 180 x 135.
        w().setWidth(7000);
        w().setHeight(6000);
        EXPECT_EQ(w().fMax.Width(), 7000 - 1215);
        EXPECT_EQ(w().fMax.Height(), 6000 - 1035);
        EXPECT_EQ(w().pUn.Width(), size.width() * 15);
        EXPECT_EQ(w().pUn.Height(), size.height() * 15);
        // Also sends the picture to the stash, which is why main.stash is compared next.
        w().mSendStsh.choose(); // commits
        EXPECT_TRUE(samePixels(w().pBlu.Picture(), picture));
        EXPECT_TRUE(samePixels(main.stash, picture));
        EXPECT_EQ(w().pBlu.Width(), size.width() * 15);
        EXPECT_EQ(w().pBlu.Height(), size.height() * 15);
    }
}

// The zoom view keeps its magnified size through a resize; hidden, it
// follows the viewport.
TEST_F(BlueWindowTest, AResizeWhileZoomedKeepsTheMagnifiedViewWhole)
{
    FrmBlue& b = w();
    const QImage picture = pattern(60, 40);
    paste(picture);
    b.setWidth(6000);
    b.setHeight(5000);
    b.mZoom2.choose();
    b.setWidth(7000);
    b.setHeight(6500);
    EXPECT_EQ(b.pZoom.Width(), 2 * 60 * 15);
    EXPECT_EQ(b.pZoom.Height(), 2 * 40 * 15);
    EXPECT_EQ(b.fMax.Width(), 7000 - 1215);
    // A viewport of 6500 - 1035 = 5465 units is taller than the 1200-unit view, so the vertical
    // scroll bar has no range.
    EXPECT_EQ(b.vHigh.Max(), 0) << "the view fits the taller viewport";
    // Zooming back to 1 must give back pBlu's image unchanged, so a trip through the zoom loses no
    // pixels.
    b.mZoom1.choose();
    EXPECT_TRUE(samePixels(b.pBlu.Image(), picture));
}

// At 1000 wide, fMax would be 1000 - 1215 = -215. The layout keeps its previous size and position
// instead.
TEST_F(BlueWindowTest, AWindowTooSmallForTheLayoutLeavesItAsItWas)
{
    FrmBlue& b = w();
    b.setWidth(6000);
    b.setHeight(5000);
    const double fw = b.fMax.Width(), fh = b.fMax.Height();
    b.setWidth(1000);
    EXPECT_EQ(b.fMax.Width(), fw);
    EXPECT_EQ(b.fMax.Height(), fh);
    EXPECT_EQ(b.fMax.Left(), 720);
}

// "Done" calls TakeCutOut only when this opening's TransReady is set. It always shows the main
// window and unloads, and it leaves the stash's lBlu caption at "Temp".
TEST_F(BlueWindowTest, DoneHandsOverOnlyTheCutOutOfThisOpening)
{
    FrmBlue& b = w();
    // A cut-out made: "Done" gives it to the main window and closes.
    // As the cut-out leaves it: pT1 at the rectangle's size.
    b.pT1.setWidth(5 * 15);
    b.pT1.setHeight(4 * 15);
    b.pT1.setPicture(pattern(5, 4, 77));
    b.TransReady = true;
    b.tSel.setEnabled(true);
    main.visible = false;
    b.mDun_Click();
    // ASSERT, because the next line reads main.cutOut, which is only set by that call.
    ASSERT_EQ(main.calls.count(QStringLiteral("TakeCutOut")), 1);
    EXPECT_TRUE(samePixels(main.cutOut, pattern(5, 4, 77)));
    // Read through blueFields() because the window is unloaded by this point.
    EXPECT_FALSE(blueFields().TransReady) << "handed over: no cut-out waits any more";
    EXPECT_TRUE(main.visible);
    EXPECT_FALSE(platform::formSlot<FrmBlue>().loaded());
    EXPECT_EQ(frmStash().lBlu.Caption(), QStringLiteral("Temp"));

    // Reopened without a new cut-out: "Done" only returns.
    main.calls.clear();
    main.visible = false;
    // w() loads a fresh window here. Its load resets TransReady, so this "Done" finds no cut-out
    // to hand over.
    w().mDun_Click();
    EXPECT_FALSE(main.calls.contains(QStringLiteral("TakeCutOut")));
    EXPECT_TRUE(main.visible);
    EXPECT_FALSE(platform::formSlot<FrmBlue>().loaded());
}

// cX hides the window but does not unload it. Fields and picture survive, mPrev appears, and the
// picture is also kept in the stash's pBlu under "Temp".
TEST_F(BlueWindowTest, HidingWithCxKeepsEverythingAndOffersLoadPrevious)
{
    FrmBlue& b = w();
    // The window is shown first, so that Visible() turning false afterwards is caused by cX.
    b.Show();
    paste(pattern(6, 5, 1));
    b.TransReady = true;
    b.SelectMode = true;
    main.visible = false;
    b.cX.press();
    EXPECT_FALSE(b.Visible());
    EXPECT_TRUE(main.visible);
    EXPECT_TRUE(b.mPrev.Visible());
    EXPECT_EQ(frmStash().lBlu.Caption(), QStringLiteral("Temp"));
    EXPECT_TRUE(samePixels(frmStash().pBlu.Picture(), pattern(6, 5, 1)));

    // Shown again: nothing was reset.
    ASSERT_TRUE(platform::formSlot<FrmBlue>().loaded());
    b.Show();
    EXPECT_TRUE(b.TransReady);
    EXPECT_TRUE(b.SelectMode);
    EXPECT_TRUE(samePixels(b.pBlu.Picture(), pattern(6, 5, 1)));
    EXPECT_TRUE(b.mPrev.Visible());
}

// With nothing kept (the fixture emptied the stash), "Load Previous" is a no-op. After cX keeps
// the 8 x 6 picture, choosing it restores that picture at 8 x 15 = 120 wide and keeps the replaced
// 30 x 20 in pUn.
TEST_F(BlueWindowTest, LoadPreviousBringsTheKeptPictureBackWithAnUndoOfTheOneReplaced)
{
    FrmBlue& b = w();
    // Never kept: nothing happens.
    paste(pattern(8, 6, 2));
    b.mPrev_Click();
    EXPECT_TRUE(samePixels(b.pBlu.Picture(), pattern(8, 6, 2)));
    EXPECT_EQ(b.Caption(), kTitle);

    b.cX_Click();
    paste(pattern(30, 20, 4));
    // Chosen through the menu item, which cX has made visible by this point.
    b.mPrev.choose();
    EXPECT_TRUE(samePixels(b.pBlu.Picture(), pattern(8, 6, 2)));
    EXPECT_EQ(b.pBlu.Width(), 8 * 15);
    // The snapshot holds the replaced picture whole.
    EXPECT_TRUE(samePixels(b.pUn.Image(), pattern(30, 20, 4)));
}

// "Save As Mask" commits first, hiding both panels, then asks the main window for exactly one file
// dialog with this purpose and sets its width.
TEST_F(BlueWindowTest, SaveAsMaskCommitsAndOpensTheDialogAtItsWidth)
{
    FrmBlue& b = w();
    paste(pattern(4, 4));
    b.fX.setVisible(true);
    b.fStruct.setVisible(true);
    b.mSave.choose();
    EXPECT_EQ(main.calls.filter(QStringLiteral("ShowFileDialog")),
              QStringList{QStringLiteral("ShowFileDialog ") + file_purpose::kSaveImageAsMask});
    EXPECT_TRUE(main.calls.contains(QStringLiteral("setFileDialogWidth 5760")));
    // Pins the purpose string that the main window receives.
    EXPECT_EQ(file_purpose::kSaveImageAsMask, QStringLiteral("Save Image As Mask..."));
    EXPECT_FALSE(b.fX.Visible());
    EXPECT_FALSE(b.fStruct.Visible());
}

// A list index of -1 means no file is selected. OK then leaves the picture, the panel and the
// caption as they were.
TEST_F(BlueWindowTest, ThePanelsOkWithNoFileSelectedChangesNothing)
{
    FrmBlue& b = w();
    paste(pattern(5, 5, 8));
    b.mOpen.choose();
    ASSERT_TRUE(b.fX.Visible());
    b.File1.setListIndex(-1);
    b.cKay.press();
    EXPECT_TRUE(samePixels(b.pBlu.Picture(), pattern(5, 5, 8)));
    EXPECT_TRUE(b.fX.Visible());
    EXPECT_EQ(b.Caption(), kTitle);
}
