/*
 * Tests of the main window's commands: undo, clear, new, copy, paste, stash, dropped files, the
 * focus blink, the tool items and About. Each test gets a CommandsTest window already put in
 * pencil mode, draws single dots with `dot`, and reads pixels back with `px` from the canvas, the
 * undo picture, the second surface or the floating paste picture. The fake platform object stands
 * in for the clipboard and the message box, and several checks pin the order of effects, such as
 * the paint timers stopping before a paste starts its own blink, or a snapshot being taken before
 * a clear.
 */
#include "app/frm_file.h"
#include "platform/picturefile.h"
#include "support/canvas_fixture.h"
#include "tools/blend/frm_blend.h"
#include "tools/stretch/frm_stretch.h"
#include "tools/tile/frm_tile.h"

#include <functional>
#include <QDir>
#include <QTemporaryDir>

using namespace ModGarvoth;

namespace {
// Colours are held with red in the low byte and blue in the high byte, the same form that `px` and
// `GetPixel` return.
constexpr platform::Colour kBlack = 0x000000, kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

// `c` is set up by `start()` when the fixture is built, so every test body begins on a window in
// pencil mode, drawing on the canvas itself rather than on the second surface.
struct CommandsTest : CanvasTest {
    FrmCanvas& c = start();
    FrmCanvas& start()
    {
        FrmCanvas& w = f();
        w.mPencil.choose(); // the canvas itself takes the drawing
        return w;
    }
    // Positions are in twips at 15 per pixel, so dot(kRed, 3, 3) draws a one-point line at 45,45,
    // which is pixel 3,3.
    void dot(platform::Colour col, int x = 0, int y = 0) { c.PicPaint.Line(x * 15, y * 15, x * 15, y * 15, col); }
};

// A solid RGB32 picture, used both as clipboard contents and as the expected pixels of a paste.
QImage filled(int w, int h, platform::Colour col)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(platform::toPixel(col));
    return img;
}
} // namespace

// Red and then blue are saved, and green is drawn last; undo brings back blue, the latest
// snapshot, even with Ctrl held.
TEST_F(CommandsTest, TheUndoItemAlwaysTakesTheFirstLevel)
{
    dot(kRed);
    c.SaveUndo();
    dot(kBlue);
    c.SaveUndo();
    dot(kGreen);
    c.CtrlHeld = true;
    c.tAir.setEnabled(true);
    c.mnuUndo.choose();
    EXPECT_EQ(px(c.PicPaint, 0, 0), kBlue);
    EXPECT_FALSE(c.tAir.Enabled()) << "the paint timers stop first";
}

// Clearing from the menu keeps the file name, while the Delete key both clears and forgets it;
// both can be undone.
TEST_F(CommandsTest, BothClearsCanBeUndoneAndOnlyTheDeleteKeyForgetsTheFile)
{
    FilePath = QStringLiteral("/pictures/cat.bmp");
    UpdateWindowTitle();
    dot(kRed, 3, 3);
    c.mClear.choose();
    EXPECT_EQ(px(c.PicPaint, 3, 3), kBlack);
    EXPECT_EQ(FilePath, QStringLiteral("/pictures/cat.bmp"));
    // Key 8 undoes one level.
    c.Form_KeyDown(8, 0);
    EXPECT_EQ(px(c.PicPaint, 3, 3), kRed) << "the menu clear takes a snapshot first";

    c.Form_KeyDown(46, 0); // Delete
    EXPECT_EQ(px(c.PicPaint, 3, 3), kBlack);
    EXPECT_EQ(FilePath, QString());
    // With no file, the title falls back to Untitled and the canvas size: 12000 x 8760 twips / 15
    // = 800 x 584 pixels.
    EXPECT_EQ(c.Caption(), QStringLiteral(" Brindlewick Pro - Untitled.bmp - 800 x 584"));
    c.Form_KeyDown(8, 0);
    EXPECT_EQ(px(c.PicPaint, 3, 3), kRed);
}

TEST_F(CommandsTest, NewStartsAPencilCanvasAndKeepsTheOldOneInTheFirstLevel)
{
    // Spiral mode draws on the second surface, and the lock is turned on, so New has to unlock and
    // bring that drawing into the undo level.
    c.mSpr3.choose();
    c.mLock_Click();
    c.pPix.Line(0, 0, 0, 0, kRed);
    c.mnuNew.choose();
    EXPECT_EQ(PaintMode, FreehandPencil);
    EXPECT_FALSE(c.CanvasLocked);
    EXPECT_EQ(c.mLock.Caption(), QStringLiteral("Lock Canvas"));
    EXPECT_EQ(px(c.PicPaint, 0, 0), kBlack);
    EXPECT_EQ(px(c.PicUndo, 0, 0), kRed);
    EXPECT_EQ(c.PicPaint.Width(), 12000) << "the canvas keeps its size";

    // While the file dialog is open, New only stops the paint timers.
    c.mnuSave_Click();
    // The save dialog is now treated as open, so the New below must leave the spiral mode as it
    // is.
    c.mSpr3.choose();
    c.tGrad.setEnabled(true);
    c.mnuNew.choose();
    EXPECT_EQ(PaintMode, FreehandSpiralz);
    EXPECT_FALSE(c.tGrad.Enabled());
}

TEST_F(CommandsTest, CopyPutsTheFlattenedCanvasOnTheClipboard)
{
    c.mSpr3.choose();
    c.pPix.Line(2, 2, 2, 2, kGreen); // on the second surface (pixel scale)
    c.mCopy.choose();
    // The flattened canvas is 800 x 584 pixels, the size of the starting canvas.
    ASSERT_EQ(fake.clipboard.size(), QSize(800, 584));
    EXPECT_EQ(platform::GetPixel(fake.clipboard, 2, 2), kGreen);
    EXPECT_EQ(px(c.PicPaint, 2, 2), kGreen) << "the canvas is flattened too";
    // The clipboard is emptied exactly once before the picture is put on it.
    EXPECT_EQ(fake.clipboardClears, 1);
}

TEST_F(CommandsTest, APasteFloats32PixelsFromTheCornerWhateverTheScroll)
{
    // The canvas is scrolled 1500 twips left; the paste still lands at 480 twips, which is 32
    // pixels, from the viewport's corner.
    fake.clipboard = filled(50, 40, kRed);
    c.vWidth.setMax(3000);
    c.PicPaint.setLeft(-1500);
    c.PasteFromClipboard();
    EXPECT_EQ(PaintMode, PasteImage);
    EXPECT_TRUE(c.pTemp.Visible());
    EXPECT_EQ(c.pTemp.Left(), 480);
    EXPECT_EQ(c.pTemp.Top(), 480);
    EXPECT_EQ(c.pTemp.Width(), 50 * 15);
    EXPECT_TRUE(c.DrawShape.Visible());
    EXPECT_EQ(c.DrawShape.Width(), c.pTemp.Width());
    EXPECT_EQ(c.DrawShape.BorderColor(), 0xC0C0C0);
    EXPECT_TRUE(c.tTemp.Enabled());
    EXPECT_EQ(px(c.pTemp, 49, 39), kRed);
}

TEST_F(CommandsTest, AnEmptyClipboardPastesNothing)
{
    // The red dot is saved so that the check on PicUndo below shows that a failed paste takes no
    // new snapshot.
    dot(kRed);
    c.SaveUndo();
    c.PasteFromClipboard();
    EXPECT_EQ(PaintMode, FreehandPencil);
    EXPECT_FALSE(c.pTemp.Visible());
    EXPECT_FALSE(c.tTemp.Enabled());
    EXPECT_EQ(px(c.PicUndo, 0, 0), kRed);
}

TEST_F(CommandsTest, ThePasteItemStopsThePaintTimersBeforeThePasteStartsItsBlink)
{
    // Two paint timers are running; the paste item must stop both and then start tTemp for the
    // frame's blink.
    fake.clipboard = filled(5, 5, kRed);
    c.tAir.setEnabled(true);
    c.tTemp2.setEnabled(true);
    c.mnuPaste.choose();
    EXPECT_FALSE(c.tAir.Enabled());
    EXPECT_FALSE(c.tTemp2.Enabled());
    EXPECT_TRUE(c.tTemp.Enabled()) << "the paste's frame blinks: the timers were stopped before it";
    EXPECT_EQ(PaintMode, PasteImage);
    EXPECT_TRUE(c.pTemp.Visible());
}

TEST_F(CommandsTest, ThePasteItemWithAnEmptyClipboardLosesNothing)
{
    // A picture pasted earlier waits, moved away from where pastes start.
    fake.clipboard = filled(5, 4, kGreen);
    c.mnuPaste.choose();
    // The waiting paste is moved away from 480,480, so a fresh paste would show up as a changed
    // position.
    c.pTemp.Move(3000, 1500);
    dot(kRed, 7, 7);
    c.SaveUndo();
    dot(kBlue, 8, 8);
    const QImage canvas = c.PicPaint.Image(), undo = c.PicUndo.Image();
    fake.clipboard = QImage();
    c.mnuPaste.choose();
    EXPECT_EQ(c.PicPaint.Image(), canvas);
    EXPECT_EQ(c.PicUndo.Image(), undo);
    EXPECT_EQ(PaintMode, PasteImage);
    EXPECT_TRUE(c.pTemp.Visible()) << "the earlier paste still waits";
    EXPECT_EQ(c.pTemp.Left(), 3000);
    EXPECT_EQ(c.pTemp.Top(), 1500);
    EXPECT_EQ(c.pTemp.Picture().convertToFormat(QImage::Format_RGB32), filled(5, 4, kGreen));
}

// Pasting into a canvas larger than the viewport runs the layout, which clears the fixed-size file
// mark, may lock the canvas and shows scroll bars sized to the overflow.
TEST_F(CommandsTest, ThePasteItemLaysTheWindowOutOnlyForACanvasLargerThanTheViewport)
{
    struct Case {
        const char* name;
        double canvasW, canvasH;
        bool laidOut, locked, widthBar, heightBar;
    };
    // The viewport is 12000 x 8760 twips; a canvas wider than it is locked
    // by the layout for the width, and the height's layout then finds it locked.
    const Case cases[] = {
        {"smaller", 9000, 8000, false, false, false, false},
        {"wider", 14000, 8760, true, true, true, false},
        {"taller", 12000, 10000, true, false, false, true},
        {"wider and taller", 14000, 10000, true, true, true, true},
    };
    // Larger than every canvas here: the paste keeps it whole all the same.
    QImage big = filled(1000, 700, kRed);
    // The bottom-right pixel is set to blue so that the check on pixel 999,699 proves the paste
    // was not cut down to the canvas.
    reinterpret_cast<QRgb*>(big.scanLine(699))[999] = platform::toPixel(kBlue);
    for (const Case& k : cases) {
        platform::unloadAllForms();
        FrmCanvas& w = f();
        w.mPencil.choose();
        FilePath = QStringLiteral("Untitled.bmp");
        w.PicPaint.setWidth(k.canvasW);
        w.PicPaint.setHeight(k.canvasH);
        fake.clipboard = big;
        w.mnuPaste.choose();
        EXPECT_EQ(FilePath.isEmpty(), k.laidOut) << k.name << ": a layout uses up the fixed-size mark";
        EXPECT_EQ(w.CanvasLocked, k.locked) << k.name;
        EXPECT_EQ(w.vWidth.Visible(), k.widthBar) << k.name;
        EXPECT_EQ(w.vHigh.Visible(), k.heightBar) << k.name;
        if (k.widthBar) {
            // The bar's range is the overflow in twips, for example 14000 - 12000 = 2000.
            EXPECT_EQ(w.vWidth.Max(), k.canvasW - 12000) << k.name;
        }
        if (k.heightBar) {
            EXPECT_EQ(w.vHigh.Max(), k.canvasH - 8760) << k.name;
        }
        EXPECT_EQ(w.PicPaint.Width(), k.canvasW) << k.name << ": the canvas keeps its size";
        EXPECT_EQ(w.PicPaint.Height(), k.canvasH) << k.name;
        EXPECT_EQ(w.pTemp.Picture().size(), QSize(1000, 700)) << k.name;
        EXPECT_EQ(px(w.pTemp, 999, 699), kBlue) << k.name;
    }
}

// The Get item stays disabled until something is stashed; a get snapshots the canvas first and
// then puts the stashed picture back.
TEST_F(CommandsTest, TheStashKeepsOnePictureAndShowsItEvenOverTheSecondSurface)
{
    EXPECT_FALSE(c.mGet.Enabled());
    dot(kRed);
    c.mSendStash.choose();
    EXPECT_TRUE(c.mGet.Enabled());
    dot(kBlue);
    c.mGet.choose();
    EXPECT_EQ(px(c.PicPaint, 0, 0), kRed);
    EXPECT_EQ(px(c.PicUndo, 0, 0), kBlue) << "the canvas before the get is in the first level";

    c.mSpr3.choose(); // the second surface lies over the canvas
    c.pPix.Line(0, 0, 0, 0, kGreen);
    c.mGet.choose();
    EXPECT_EQ(px(c.pPix, 0, 0), kRed) << "what the user sees is the stash picture";
    c.mPencil.choose();
    EXPECT_EQ(px(c.PicPaint, 0, 0), kRed) << "and it stays when the surface is flattened";
}

TEST_F(CommandsTest, ADroppedPictureBecomesTheCanvasAtItsOwnSize)
{
    // The canvas takes the first dropped file, at 640 x 480 with a red corner pixel, and not the
    // 10 x 10 green second file.
    QTemporaryDir dir;
    QImage pic = filled(640, 480, kBlue);
    pic.setPixel(639, 479, platform::toPixel(kRed));
    platform::SavePicture(pic, dir.filePath(QStringLiteral("a.bmp")));
    platform::SavePicture(filled(10, 10, kGreen), dir.filePath(QStringLiteral("b.bmp")));
    dot(kRed);
    c.PicPaint_OLEDragDrop({dir.filePath(QStringLiteral("a.bmp")), dir.filePath(QStringLiteral("b.bmp"))});
    // The canvas is 640 x 15 = 9600 by 480 x 15 = 7200 twips.
    EXPECT_EQ(c.PicPaint.Width(), 9600);
    EXPECT_EQ(c.PicPaint.Height(), 7200);
    EXPECT_EQ(px(c.PicPaint, 0, 0), kBlue);
    EXPECT_EQ(px(c.PicPaint, 639, 479), kRed) << "all 640 x 480 pixels are kept";
    EXPECT_EQ(px(c.PicUndo, 0, 0), kRed) << "the canvas before the drop can be undone";
    // The window's width is the canvas plus 1760 twips of frame and panel, the same margin the
    // canvas size tests use.
    EXPECT_EQ(c.Width(), 9600 + 1760) << "the window fits the picture's width";
}

TEST_F(CommandsTest, ADropThatCannotBeLoadedChangesNothing)
{
    expectTrappedErrors(3); // each failed load ends the drop handler silently
    QTemporaryDir dir;
    const QString text = dir.filePath(QStringLiteral("notes.bmp"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    dot(kRed);
    c.SaveUndo();
    dot(kGreen);
    FilePath = QStringLiteral("Untitled.bmp");
    c.setCaption(QStringLiteral("kept"));
    // Three drops that fail: a file named .bmp that holds text, a folder, and a path that does not
    // exist.
    for (const QString& dropped : {text, dir.path(), dir.filePath(QStringLiteral("missing.bmp"))}) {
        c.PicPaint_OLEDragDrop({dropped});
        EXPECT_EQ(px(c.PicPaint, 0, 0), kGreen);
        EXPECT_EQ(px(c.PicUndo, 0, 0), kRed);
        EXPECT_EQ(FilePath, QStringLiteral("Untitled.bmp"));
        EXPECT_EQ(c.Caption(), QStringLiteral("kept"));
    }
}

TEST_F(CommandsTest, TheModeCaptionBlinksWhenTheCanvasGetsTheFocusInPencilAndPaste)
{
    // Only pencil and paste modes start the tTemp2 blink when the canvas gets the focus; spiral
    // mode leaves it off.
    for (auto [mode, blinks] : {std::pair{FreehandPencil, true}, std::pair{PasteImage, true}, std::pair{FreehandSpiralz, false}}) {
        c.tTemp2.setEnabled(false);
        PaintMode = mode;
        c.PicPaint_GotFocus();
        EXPECT_EQ(c.tTemp2.Enabled(), blinks) << int(mode);
    }
}

// Each tool item saves the canvas to the undo level, hides the main window and shows its own tool
// window.
TEST_F(CommandsTest, TheToolItemsSaveTheUndoPicturesAndHandOverToTheirWindows)
{
    struct Case {
        platform::MenuItem* item;
        std::function<bool()> toolShown;
    };
    const Case cases[] = {
        {&c.mBlend, [] { return platform::formSlot<FrmBlend>().loaded() && frmBlend().Visible(); }},
        {&c.mStretch, [] { return platform::formSlot<FrmStretch>().loaded() && frmStretch().Visible(); }},
        {&c.mTileSet, [] { return platform::formSlot<FrmTile>().loaded() && frmTile().Visible(); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.item->Caption().toStdString());
        c.Show();
        dot(kRed);
        k.item->choose();
        EXPECT_EQ(px(c.PicUndo, 0, 0), kRed);
        dot(kBlack);
        // The tool window takes over from the main window.
        EXPECT_FALSE(c.Visible());
        EXPECT_TRUE(k.toolShown());
    }
    // Choosing Blend also turns off TransSelect.
    c.TransSelect = true;
    c.mBlend.choose();
    EXPECT_FALSE(c.TransSelect);
}

TEST_F(CommandsTest, AboutShowsItsBox)
{
    c.mAb.choose();
    // Exactly one message box, titled as the About box.
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].first, QStringLiteral("About Brindlewick..."));
}
