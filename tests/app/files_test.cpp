/*
 * Drives the program's file handling the way a user does: saving through the file dialog, and
 * opening pictures through the main window's explorer, its drops and its collage mode. Every test
 * starts from FilesTest, which shows the main window in Freehand Pencil and keeps a temporary
 * folder. The dialog is opened through the command of the window that asks for the purpose, then
 * pointed at that folder. The test fills its name box or chooses a file and presses OK. Results
 * are read back from the folder, from the shared FilePath and the window titles, and from the
 * messages the fake collected, which tests clear or count before they check them.
 */
#include "app/dialog_openers.h"
#include "app/frm_file.h"
#include "platform/picturefile.h"
#include "support/picture_files.h"
#include "support/canvas_fixture.h"
#include "tools/blend/frm_blend.h"
#include "tools/stretch/frm_stretch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace ModGarvoth;

namespace {
// Colours keep red in the low byte and blue in the high byte, so 0xFF0000 further down is blue;
// toPixel turns a colour into an image pixel.
constexpr platform::Colour kRed = 0x0000FF, kGreen = 0x00FF00;

// A picture of one colour, used as a file to load or as what a window holds to save.
QImage filled(int w, int h, platform::Colour col)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(platform::toPixel(col));
    return img;
}

// The main window in Freehand Pencil, and a file dialog on a temporary folder.
struct FilesTest : CanvasTest {
    // Each test gets its own empty folder, and QTemporaryDir removes it when the test ends; at,
    // files and dialog all work inside it.
    QTemporaryDir dir;
    // Members are set up in the order they are declared, after dir, so the main window is already
    // in Freehand Pencil when the test body starts.
    FrmCanvas& c = start();
    FrmCanvas& start()
    {
        FrmCanvas& w = f();
        w.mPencil.choose();
        return w;
    }
    // Runs the command of the window that asks for this purpose, leaves the pictures as they are,
    // and moves the dialog into the test's folder.
    FrmFile& dialog(const QString& purpose) { return openDialog(purpose, dir.path()); }
    QString at(const QString& name) const { return QDir(dir.path()).filePath(name); }
    // Lists only plain files, sorted by name with case counted, so folders a test makes never show
    // and the expected lists can be written in order.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
};
} // namespace

TEST_F(FilesTest, SavedNamesGetBmpAddedUnlessTheyEndInItAndJpgIsRefused)
{
    struct Case {
        const char* typed;
        const char* saved; // nullptr: refused
    };
    // Each name is typed into a fresh showing of the canvas save. An empty name becomes
    // Untitled.bmp, and a .bmp ending in any case is kept as typed. Another ending such as .png
    // gets .bmp added after it, and a .jpg ending is refused.
    const Case cases[] = {
        {"", "Untitled.bmp"}, {"pic", "pic.bmp"}, {"Pic.BmP", "Pic.BmP"}, {"pic.png", "pic.png.bmp"}, {"photo.JpG", nullptr},
    };
    for (const Case& k : cases) {
        // The dialog is opened again for each case, because a good save hides it.
        FrmFile& d = dialog(file_purpose::kSaveImage);
        // Cleared for each case, so the count below sees only the refused name's message.
        fake.messages.clear();
        d.TxtFile.setText(QString::fromLatin1(k.typed));
        d.cmdOK.press();
        if (k.saved) {
            EXPECT_TRUE(QFile::exists(at(QString::fromLatin1(k.saved)))) << k.typed;
            EXPECT_FALSE(d.Visible()) << k.typed;
            EXPECT_EQ(FilePath, at(QString::fromLatin1(k.saved)));
        } else {
            ASSERT_EQ(fake.messages.size(), 1u);
            EXPECT_EQ(fake.messages[0].second, QStringLiteral("Sorry... Brindlewick only saves .bmp files\r\n"
                                                              "Please remove the .jpg file extension to save this file"));
            EXPECT_TRUE(d.Visible()) << "the dialog stays open";
            EXPECT_EQ(d.TxtFile.Text(), QStringLiteral("photo.JpG"));
        }
    }
    // The refused case is last, so its name is still in the box after the loop.
    EXPECT_EQ(frmFile().TxtFile.Text(), QStringLiteral("photo.JpG"));
    // With case counted, the capital P sorts first, and no file was made for the jpg name.
    EXPECT_EQ(files(), (QStringList{"Pic.BmP", "Untitled.bmp", "pic.bmp", "pic.png.bmp"}));
}

TEST_F(FilesTest, SavingTheCanvasWritesItsPixelsAndNamesTheWindow)
{
    // A one-pixel line at 30,45 in the canvas's units; at 15 units to a pixel it is pixel 2,3 in
    // the saved file.
    c.PicPaint.Line(30, 45, 30, 45, kGreen);
    FrmFile& d = dialog(file_purpose::kSaveImage);
    d.TxtFile.setText(QStringLiteral("drawing"));
    d.cmdOK.press();
    const QImage saved = platform::LoadPicture(at(QStringLiteral("drawing.bmp")));
    // The whole default canvas, 800 by 584 pixels, is written, not only the part drawn on.
    EXPECT_EQ(saved.size(), QSize(800, 584));
    EXPECT_EQ(platform::GetPixel(saved, 2, 3), kGreen);
    // After a save, the title shows the saved file's name and the picture's size.
    EXPECT_EQ(c.Caption(), QStringLiteral(" Brindlewick Pro - drawing.bmp   800 x 584"));
}

TEST_F(FilesTest, AFailedSaveSaysSoKeepsTheDialogAndChangesNothing)
{
    // The fixture allows exactly one trapped error here.
    expectTrappedErrors(1); // the failed write ends the save
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("pic.bmp"))); // a folder where the file would go
    FrmFile& d = dialog(file_purpose::kSaveImage);
    // Set after the dialog opens, so the checks below show that the failed save left it as it was.
    FilePath = QStringLiteral("Untitled.bmp");
    c.setCaption(QStringLiteral("kept"));
    d.TxtFile.setText(QStringLiteral("pic"));
    d.cmdOK.press();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].second,
              QStringLiteral("The picture could not be saved as\r\n") + at(QStringLiteral("pic.bmp")) +
                  QStringLiteral("\r\nThat name is a folder."));
    EXPECT_TRUE(d.Visible());
    EXPECT_EQ(FilePath, QStringLiteral("Untitled.bmp"));
    EXPECT_EQ(c.Caption(), QStringLiteral("kept"));
}

TEST_F(FilesTest, APictureThatDoesNotExistYetIsAFailedSaveNotACrash)
{
    expectTrappedErrors(1); // saving no picture is a failed save
    QImage picture;
    // Calls ShowFileDialog directly, so the picture comes from a function that reads a local
    // QImage, which starts null; the canvas is the owner.
    ShowFileDialog({.purpose = file_purpose::kSaveBlendedImage, .owner = &c, .picture = [&] { return picture; }});
    FrmFile& d = frmFile();
    d.Dir1.setPath(dir.path());
    d.TxtFile.setText(QStringLiteral("blend"));
    d.cmdOK.press();
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_TRUE(fake.messages[0].second.endsWith(QStringLiteral("\r\nThere is no picture to save.")));
    EXPECT_TRUE(d.Visible());
    // A null picture writes no file at all.
    EXPECT_TRUE(files().isEmpty());

    picture = filled(4, 4, kRed); // read when OK is pressed, not when the dialog opened
    fake.messages.clear();
    // OK is pressed again on the dialog that is still shown, and this time it saves.
    d.cmdOK.press();
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(platform::LoadPicture(at(QStringLiteral("blend.bmp"))).size(), QSize(4, 4));
}

TEST_F(FilesTest, TheStretcherLoadNeedsAChosenFileAndResetsThePattern)
{
    // A single 6 by 5 file is in the folder, so list index 0 always picks it.
    platform::SavePicture(filled(6, 5, kRed), at(QStringLiteral("one.bmp")));
    FrmFile& d = dialog(file_purpose::kLoadImageToBeStretched);
    FilePath = QStringLiteral("Untitled.bmp");
    // A pattern changed to all files must be set back to *.bmp by the OK that finds nothing
    // chosen.
    d.File1.setPattern(QStringLiteral("*.*"));
    // No file is chosen and the name box is empty, so OK refuses to go on.
    d.cmdOK.press();
    EXPECT_TRUE(d.Visible()) << "nothing chosen: the dialog stays open";
    EXPECT_EQ(FilePath, QStringLiteral("Untitled.bmp"));
    EXPECT_EQ(d.File1.Pattern(), QStringLiteral("*.bmp"));

    // Choosing a list entry fills the name box and shows a preview at the file's own size.
    d.File1.setListIndex(0);
    EXPECT_EQ(d.TxtFile.Text(), QStringLiteral("one.bmp"));
    EXPECT_EQ(d.imPreview.Picture().size(), QSize(6, 5));
    d.cmdOK.press();
    EXPECT_FALSE(d.Visible());
    FrmStretch& s = frmStretch();
    EXPECT_EQ(s.pTemp.Picture().size(), QSize(6, 5));
    EXPECT_FALSE(s.pTemp.Visible()) << "the load is stretched at once: no raw view";
    EXPECT_TRUE(s.mSave.Visible());
    // pLO holds the load stretched to the box's pixel size, so its pixel at 0,0 is the file's red;
    // alpha is forced on both sides so only the colour is compared.
    EXPECT_EQ(s.pLO.Picture().size(), QSize(s.pLO.pixelWidth(), s.pLO.pixelHeight()));
    EXPECT_EQ(s.pLO.Picture().pixel(0, 0) | 0xFF000000u, platform::toPixel(kRed) | 0xFF000000u);
}

TEST_F(FilesTest, TheStretcherLoadLeavesTheCanvasFileNameAndTitle)
{
    platform::SavePicture(filled(6, 5, kRed), at(QStringLiteral("one.bmp")));
    // The canvas holds a picture from a file of its own.
    const QString canvasFile = at(QStringLiteral("canvas.bmp"));
    // The canvas gets an 8 by 8 picture and a file of its own, and the title is made from them.
    c.PicPaint.setPicture(filled(8, 8, kGreen));
    FilePath = canvasFile;
    UpdateWindowTitle();
    const QString title = c.Caption();
    ASSERT_TRUE(title.contains(QStringLiteral("canvas.bmp"))) << title.toStdString();

    FrmFile& d = dialog(file_purpose::kLoadImageToBeStretched);
    d.File1.setListIndex(0);
    d.cmdOK.press();
    ASSERT_FALSE(d.Visible());
    EXPECT_EQ(FilePath, canvasFile) << "the canvas still has its file, so it does not follow the window's size";
    EXPECT_EQ(c.Caption(), title);
    EXPECT_EQ(c.PicPaint.Picture().size(), QSize(8, 8));
}

TEST_F(FilesTest, AStretcherLoadThatFailsKeepsTheStretcherAsItWas)
{
    // The fixture allows two trapped errors while the bad file is tried.
    expectTrappedErrors(2);
    QFile bad(at(QStringLiteral("bad.bmp")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The bytes begin like a BMP file but hold no picture.
    bad.write("BM not a picture");
    bad.close();
    FrmStretch& s = frmStretch();
    // The stretcher first holds a good 4 by 4 picture; its pTemp and its stretched pLO must both
    // survive the failed load.
    s.TakeFilePicture(filled(4, 4, kGreen));
    const QImage shown = s.pLO.Picture();
    FrmFile& d = dialog(file_purpose::kLoadImageToBeStretched);
    d.File1.setListIndex(0);
    ASSERT_EQ(d.TxtFile.Text(), QStringLiteral("bad.bmp"));
    d.cmdOK.press();
    EXPECT_TRUE(d.Visible()) << "the dialog stays open";
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_TRUE(fake.messages[0].second.startsWith(QStringLiteral("The picture could not be opened")));
    EXPECT_EQ(s.pTemp.Picture().size(), QSize(4, 4));
    EXPECT_EQ(s.pLO.Picture(), shown);
}

TEST_F(FilesTest, CancelDiscardsTheDialogAndOkKeepsItsFolder)
{
    FrmFile& d = dialog(file_purpose::kSaveImage);
    d.TxtFile.setText(QStringLiteral("x"));
    // The first save hides the dialog, and the menu's Save shows the same dialog again, still in
    // the test's folder.
    d.cmdOK.press();
    c.mnuSave_Click();
    EXPECT_EQ(frmFile().Dir1.Path(), QDir(dir.path()).absolutePath()) << "OK keeps the folder";
    // Cancel unloads the dialog, so the next Save builds a new one in the start folder with the
    // default pattern.
    frmFile().CmdCancel.press();
    EXPECT_FALSE(frmFileSlot().loaded());
    c.mnuSave_Click();
    EXPECT_EQ(frmFile().Dir1.Path(), QDir(fake.start).absolutePath()) << "a fresh dialog";
    EXPECT_EQ(frmFile().File1.Pattern(), QStringLiteral("*.bmp"));
}

TEST_F(FilesTest, OpenShowsTheExplorerUnlessTheCanvasIsLocked)
{
    // mLock_Click switches the lock each time it is called: this call locks, and the second call
    // below unlocks.
    c.mLock_Click();
    c.mnuOpen.choose();
    EXPECT_FALSE(c.fX.Visible());
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].second, QStringLiteral("Unlock canvas to open image file"));
    c.mLock_Click();
    c.mnuOpen.choose();
    EXPECT_TRUE(c.fX.Visible());
    // Each press of cPatt switches the explorer's pattern between *.bmp and *.jpg.
    c.cPatt.press();
    EXPECT_EQ(c.File1.Pattern(), QStringLiteral("*.jpg"));
    c.cPatt.press();
    EXPECT_EQ(c.File1.Pattern(), QStringLiteral("*.bmp"));
}

TEST_F(FilesTest, SelectingInTheExplorerLoadsTheFileItselfIntoTheCanvas)
{
    // At 700 by 500 the picture is smaller than the default canvas, and the canvas takes its size.
    platform::SavePicture(filled(700, 500, kRed), at(QStringLiteral("big.bmp")));
    c.mnuOpen.choose();
    c.Dir1.setPath(dir.path());
    c.File1.setListIndex(0); // chosen but never previewed: the preview is empty
    ASSERT_TRUE(c.imPre.Picture().isNull());
    c.cPic.press();
    // Sizes are in units of 15 to a pixel, so 700 pixels give 10500.
    EXPECT_EQ(c.PicPaint.Width(), 700 * 15);
    EXPECT_EQ(c.PicPaint.Height(), 500 * 15);
    EXPECT_EQ(px(c.PicPaint, 699, 499), kRed);
    EXPECT_FALSE(c.fX.Visible());
    EXPECT_EQ(c.Caption(), QStringLiteral(" Brindlewick Pro - big.bmp   700 x 500"));
    EXPECT_EQ(c.lPic.Caption(), QString()) << "the mailbox is emptied";
}

TEST_F(FilesTest, AnExplorerFileThatCannotBeReadChangesNothing)
{
    expectTrappedErrors(1); // the unreadable picture ends the load
    QFile bad(at(QStringLiteral("bad.bmp")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("BM not really");
    bad.close();
    // Known state before the load: a green pixel, an untitled file and a set title, each checked
    // afterwards.
    c.PicPaint.Line(0, 0, 0, 0, kGreen);
    FilePath = QStringLiteral("Untitled.bmp");
    c.setCaption(QStringLiteral("kept"));
    c.mnuOpen.choose();
    c.Dir1.setPath(dir.path());
    c.File1.setListIndex(0);
    c.cPic.press();
    EXPECT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(px(c.PicPaint, 0, 0), kGreen);
    EXPECT_EQ(FilePath, QStringLiteral("Untitled.bmp"));
    EXPECT_EQ(c.Caption(), QStringLiteral("kept"));
    // The explorer stays open after the failed load.
    EXPECT_TRUE(c.fX.Visible());
}

// Pictures cut short or claiming a huge size, opened from the explorer and
// dropped on the canvas: each is a failed load that leaves the canvas, its
// title and both undo levels as they were.
TEST_F(FilesTest, DamagedPicturesAreFailedLoadsThatChangeNothing)
{
    namespace pf = picture_files;
    // Files whose headers claim a huge size, plus one file cut short for each picture kind; each
    // file is tried twice, from the explorer and by a drop.
    std::vector<std::pair<QString, QByteArray>> damaged = pf::hugeHeaders();
    for (const pf::Kind& k : pf::kinds())
        damaged.emplace_back(QStringLiteral("cut-") + k.name, k.cutShort());
    expectTrappedErrors(2 * int(damaged.size())); // each load ends its handler
    for (const auto& [name, bytes] : damaged) {
        QFile file(at(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    c.mnuOpen.choose();
    c.Dir1.setPath(dir.path());
    // Red in the second undo level, green in the first, blue on the canvas.
    c.PicPaint.Line(0, 0, 0, 0, kRed);
    c.SaveUndo();
    c.PicPaint.Line(0, 0, 0, 0, kGreen);
    c.SaveUndo();
    c.PicPaint.Line(0, 0, 0, 0, 0xFF0000);
    FilePath = QStringLiteral("Untitled.bmp");
    c.setCaption(QStringLiteral("kept"));
    // The canvas size is kept in pixels, so a resize is caught even if the pixel at 0,0 stays
    // blue.
    const QSize canvas(c.PicPaint.pixelWidth(), c.PicPaint.pixelHeight());
    auto unchanged = [&](const QString& how) {
        EXPECT_EQ(px(c.PicPaint, 0, 0), 0xFF0000) << how.toStdString();
        EXPECT_EQ(QSize(c.PicPaint.pixelWidth(), c.PicPaint.pixelHeight()), canvas) << how.toStdString();
        EXPECT_EQ(px(c.PicUndo, 0, 0), kGreen) << how.toStdString();
        EXPECT_EQ(px(c.pUn2, 0, 0), kRed) << how.toStdString();
        EXPECT_EQ(FilePath, QStringLiteral("Untitled.bmp")) << how.toStdString();
        EXPECT_EQ(c.Caption(), QStringLiteral("kept")) << how.toStdString();
    };
    for (const auto& [name, bytes] : damaged) {
        // The pattern is set to the file's suffix so the list shows it, and the entry is then
        // found by name instead of by position.
        c.File1.setPattern(QStringLiteral("*.") + QFileInfo(name).suffix());
        int index = -1;
        for (int i = 0; i < c.File1.ListCount(); ++i)
            if (c.File1.List(i) == name)
                index = i;
        ASSERT_GE(index, 0) << name.toStdString();
        c.File1.setListIndex(index);
        c.cPic.press();
        unchanged(QStringLiteral("opened ") + name);
        // The same file dropped on the canvas, given as a list with one path.
        c.PicPaint_OLEDragDrop({at(name)});
        unchanged(QStringLiteral("dropped ") + name);
    }
    // One message for each of the two tries of every file.
    EXPECT_EQ(fake.messages.size(), 2 * damaged.size()) << "the explorer and the drop say each could not be opened";
    EXPECT_TRUE(c.fX.Visible());
}

TEST_F(FilesTest, InCollageModeTheExplorerPicksTheCollagePicture)
{
    platform::SavePicture(filled(20, 10, kRed), at(QStringLiteral("stamp.bmp")));
    // Choosing mPwp enters collage mode, where the explorer's choice fills pT1 and not the canvas.
    c.mPwp.choose();
    c.cCan.setEnabled(false); // no collage picture yet
    c.Dir1.setPath(dir.path());
    c.File1.setListIndex(0);
    c.cPic.press();
    EXPECT_EQ(c.pT1.Picture().size(), QSize(20, 10));
    EXPECT_TRUE(c.cCan.Enabled());
    EXPECT_FALSE(c.fX.Visible());
    // 12000 is the default width of 800 pixels at 15 units to a pixel.
    EXPECT_EQ(c.PicPaint.Width(), 12000) << "the canvas is left alone";
    // FilePath stays empty, because the canvas was given no file.
    EXPECT_EQ(FilePath, QString());
}

TEST_F(FilesTest, TheExplorerListsThePicturesOfItsFolderAsTheyAreWhenItIsShown)
{
    // The explorer is shown once with one file, then cancelled.
    platform::SavePicture(filled(20, 10, kRed), at(QStringLiteral("first.bmp")));
    c.mnuOpen.choose();
    c.Dir1.setPath(dir.path());
    ASSERT_EQ(c.File1.ListCount(), 1);
    c.cCancel.press();

    // A picture saved through the file dialog while the explorer was closed.
    FrmFile& d = dialog(file_purpose::kSaveImage);
    d.TxtFile.setText(QStringLiteral("second"));
    d.cmdOK.press();
    ASSERT_TRUE(QFile::exists(at(QStringLiteral("second.bmp"))));

    // Showing it again reads the folder afresh, so it lists the file saved in between.
    c.mnuOpen.choose();
    ASSERT_EQ(c.File1.ListCount(), 2);
    EXPECT_EQ(c.File1.List(1), QStringLiteral("second.bmp"));
    c.cCancel.press();

    // The collage mode's explorer too.
    platform::SavePicture(filled(20, 10, kRed), at(QStringLiteral("third.bmp")));
    // Entering collage mode shows the explorer and reads the folder again, so the third file
    // appears.
    c.mPwp.choose();
    EXPECT_EQ(c.File1.ListCount(), 3);
}
