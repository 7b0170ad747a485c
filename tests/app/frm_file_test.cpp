// The file dialog told its job by the window that asks: what it writes or
// reads, tied to that window, asking before it replaces a file.
#include "app/dialog_openers.h"
#include "app/frm_file.h"
#include "platform/picturefile.h"
#include "support/canvas_fixture.h"
#include "support/test_pictures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QWindow>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QTest>

using namespace ModGarvoth;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file fails the size check in
// expectBmpOf instead of crashing.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads the four bytes at `at` as one little-endian number, the way BMP headers store numbers. The
// top byte is widened to 32 bits before the shift by 24, so a high bit does not overflow a signed
// int.
quint32 le32(const QByteArray& b, int at)
{
    return quint8(b[at]) | quint8(b[at + 1]) << 8 | quint8(b[at + 2]) << 16 | quint32(quint8(b[at + 3])) << 24;
}

// The bytes of a 24-bit BMP of `picture`, checked field by field and pixel
// by pixel: rows bottom-up, blue-green-red, each padded to four bytes.
void expectBmpOf(const QByteArray& file, const QImage& picture, const std::string& what)
{
    SCOPED_TRACE(what);
    const int w = picture.width(), h = picture.height();
    // Each row takes three bytes per pixel, rounded up to a multiple of four: a width of 5 gives
    // 15 bytes and a stride of 16.
    const int stride = (w * 3 + 3) & ~3;
    // 54 bytes of headers come before the pixels, so a 5 by 3 picture makes a file of 54 + 16 * 3
    // = 102 bytes.
    ASSERT_EQ(file.size(), 54 + stride * h);
    EXPECT_EQ(file.left(2), QByteArray("BM"));
    // Offset 2 holds the size of the whole file.
    EXPECT_EQ(le32(file, 2), quint32(file.size()));
    EXPECT_EQ(le32(file, 10), 54u) << "the pixels' offset";
    // The width is at offset 18 and the height at offset 22; a positive height stores the rows
    // bottom-up.
    EXPECT_EQ(le32(file, 18), quint32(w));
    EXPECT_EQ(le32(file, 22), quint32(h)) << "bottom-up";
    EXPECT_EQ(quint8(file[28]), 24) << "bits per pixel";
    // Converted to 32 bits, so pixel() gives plain red, green and blue whatever the source format.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        // Picture row y is stored as file row h-1-y, so the top row of the picture comes last.
        const int row = 54 + (h - 1 - y) * stride;
        for (int x = 0; x < w; ++x) {
            const QRgb p = rgb.pixel(x, y);
            const char bgr[] = {char(qBlue(p)), char(qGreen(p)), char(qRed(p))};
            // ASSERT leaves the function at the first wrong pixel, so one bad file does not fill
            // the output.
            ASSERT_EQ(file.mid(row + 3 * x, 3), QByteArray(bgr, 3)) << x << "," << y;
        }
        // The bytes from 3*w up to the stride must be zero; a width of 5 leaves one such byte per
        // row.
        for (int pad = w * 3; pad < stride; ++pad)
            EXPECT_EQ(file[row + pad], 0) << "padding of row " << y;
    }
}

struct FrmFileTest : CanvasTest {
    QTemporaryDir dir;
    QString at(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }

    // A program started afresh, as if in the test's folder.
    FrmCanvas& fresh()
    {
        // Unloads every window and clears the program state and the fake's messages and questions
        // before the main window is made again, so each pass starts like a new run.
        platform::unloadAllForms();
        ResetState();
        fake.messages.clear();
        fake.questions.clear();
        return f();
    }
    // Points the shown dialog at the test's folder and presses OK on a name.
    FrmFile& okOn(const QString& name)
    {
        // Needs a dialog already shown by some window's command, because it does not open one.
        FrmFile& d = frmFile();
        d.Dir1.setPath(dir.path());
        d.TxtFile.setText(name);
        d.cmdOK.press();
        return d;
    }
};

} // namespace

TEST_F(FrmFileTest, ItStartsWithItsDesignedTextsAndNoControlOverAnother)
{
    fresh();
    FrmFile& d = frmFile(); // made as a first ShowFileDialog makes it, before the caption
    // A new dialog has no caption; the caption is the purpose, and it is set only when a window
    // asks.
    EXPECT_EQ(d.Caption(), QString());
    EXPECT_EQ(d.lName.Caption(), QStringLiteral("File Name :"));
    EXPECT_EQ(d.lType.Caption(), QStringLiteral("File Type :"));
    ASSERT_EQ(d.CmbType.ListCount(), 2);
    EXPECT_EQ(d.CmbType.List(0), QStringLiteral("Windows Bitmaps (*.bmp)"));
    EXPECT_EQ(d.CmbType.List(1), QStringLiteral("JPG Files (*.jpg)"));
    EXPECT_EQ(d.CmbType.ListIndex(), 0);
    EXPECT_EQ(d.File1.Pattern(), QStringLiteral("*.bmp"));
    // Choosing a type in the combo sets the file list's pattern to match.
    d.CmbType.setListIndex(1);
    EXPECT_EQ(d.File1.Pattern(), QStringLiteral("*.jpg"));
    d.CmbType.setListIndex(0);
    EXPECT_EQ(d.File1.Pattern(), QStringLiteral("*.bmp"));

    // Every control whole inside the window at the width the callers give
    // it, and none over another.
    d.setWidth(5760);
    const platform::Control* controls[] = {&d.Drive1, &d.Dir1,  &d.File1,   &d.imPreview, &d.lName,
                                           &d.TxtFile, &d.lType, &d.CmbType, &d.cmdOK,     &d.CmdCancel};
    // Positions and sizes are in the form's scale units, so they are compared with ScaleWidth and
    // ScaleHeight.
    const auto rect = [](const platform::Control* c) { return QRectF(c->Left(), c->Top(), c->Width(), c->Height()); };
    const QRectF inside(0, 0, d.ScaleWidth(), d.ScaleHeight());
    // Every pair of controls is checked, each pair in both orders.
    for (const platform::Control* c : controls) {
        SCOPED_TRACE(c->Name().toStdString());
        EXPECT_TRUE(inside.contains(rect(c)));
        for (const platform::Control* other : controls)
            if (other != c) {
                EXPECT_FALSE(rect(c).intersects(rect(other))) << "over " << other->Name().toStdString();
            }
    }
}

TEST_F(FrmFileTest, EachWindowsSaveWritesExactlyWhatThatWindowHoldsWhenOkIsPressed)
{
    // A 5 by 3 picture: pixel 4,2 is its last pixel, and each 15-byte row needs one byte of
    // padding.
    const QImage picture = pattern(5, 3, 77);
    for (const DialogOpener& o : dialogOpeners()) {
        // Only the load row has no held picture, so it is skipped.
        if (!o.held)
            continue;
        SCOPED_TRACE(o.purpose.toStdString());
        // Every purpose starts from a new run, so no earlier save's name, folder or file path
        // carries over.
        fresh();
        platform::Form& asking = o.open(picture);
        FrmFile& d = frmFile();
        ASSERT_TRUE(d.Visible());
        EXPECT_EQ(d.Caption(), o.purpose);
        // The owner is the window whose command the row ran.
        EXPECT_EQ(d.Owner(), &asking);
        // The file is compared with what the window holds after the command ran, not with the
        // picture that was put there.
        const QImage held = o.held();
        ASSERT_EQ(held.pixel(4, 2), picture.pixel(4, 2)) << "the window holds the picture put there";
        // Removed on every pass, because an existing out.bmp would make OK ask before replacing
        // it.
        QFile::remove(at(QStringLiteral("out.bmp")));
        okOn(QStringLiteral("out"));
        EXPECT_FALSE(d.Visible());
        // No message means the save went through without complaint.
        EXPECT_TRUE(fake.messages.empty());
        expectBmpOf(readAll(at(QStringLiteral("out.bmp"))), held, o.purpose.toStdString());
        // Only the canvas's own save names the canvas's file.
        if (o.purpose == file_purpose::kSaveImage)
            EXPECT_EQ(FilePath, at(QStringLiteral("out.bmp")));
        else
            EXPECT_EQ(FilePath, QString());
    }
}

TEST_F(FrmFileTest, TheStretchersLoadPutsTheChosenFileIntoTheStretcher)
{
    const QImage picture = pattern(7, 4, 5);
    platform::SavePicture(picture, at(QStringLiteral("in.bmp")));
    fresh();
    // The stretcher's command is run directly here, not through its row.
    frmStretch().mLoad_Click();
    FrmFile& d = frmFile();
    ASSERT_TRUE(d.Visible());
    EXPECT_EQ(d.Caption(), file_purpose::kLoadImageToBeStretched);
    EXPECT_EQ(d.Owner(), &frmStretch());
    d.Dir1.setPath(dir.path());
    d.File1.setListIndex(0);
    d.cmdOK.press();
    EXPECT_FALSE(d.Visible());
    EXPECT_TRUE(samePixels(frmStretch().pTemp.Picture(), picture));
    EXPECT_TRUE(frmStretch().mSave.Visible());
}

// The window that asked is closed while the dialog is open: the dialog goes
// with it, and nothing it could still be made to do writes a file or brings
// the window back.
TEST_F(FrmFileTest, ClosingTheWindowThatAskedClosesTheDialogAndMakesNothing)
{
    for (const DialogOpener& o : dialogOpeners()) {
        SCOPED_TRACE(o.purpose.toStdString());
        fresh();
        // A red 6 by 4 picture is put where each window saves from, so a save would have something
        // to write.
        o.open(filled(6, 4, qRgb(200, 10, 10)));
        FrmFile& d = frmFile();
        d.Dir1.setPath(dir.path());
        d.TxtFile.setText(QStringLiteral("late"));
        ASSERT_TRUE(d.Visible());

        // Unloads the asking window, the way its close box would.
        o.close();
        EXPECT_FALSE(d.Visible()) << "the dialog closes with its window";
        EXPECT_EQ(d.Owner(), nullptr);
        // Once its owner has gone, Job() neither saves nor loads.
        EXPECT_FALSE(d.Job().isSave() || d.Job().isLoad()) << "its job is forgotten";

        d.cmdOK_Click(); // a stray OK, or a double-click that was on its way
        d.File1_DblClick();
        EXPECT_FALSE(o.loaded()) << "no window is made again";
        EXPECT_TRUE(files().isEmpty()) << "nothing is written";
        EXPECT_TRUE(fake.messages.empty());
        // The two canvas rows closed the main window itself, so it is loaded again before the next
        // pass.
        if (o.purpose == file_purpose::kSaveImage || o.purpose == file_purpose::kSaveSelection)
            f(); // the tool windows reach the dialog through the main window
    }
}

TEST_F(FrmFileTest, TheDialogStaysAboveTheWindowThatAskedAndComesBackWhenAskedAgain)
{
    FrmCanvas& c = fresh();
    // Shown so that both windows have native handles whose transient parents can be compared.
    c.Show();
    c.mnuSave_Click();
    FrmFile& d = frmFile();
    ASSERT_TRUE(d.Visible());
    ASSERT_NE(d.window()->windowHandle(), nullptr);
    // As the transient child of the asking window, the dialog stays above it.
    EXPECT_EQ(d.window()->windowHandle()->transientParent(), c.window()->windowHandle());

    // Another window asks while it is shown: it takes that window's job.
    FrmTile& t = frmTile();
    t.Show();
    // When the tiler's command runs while the dialog is up, the dialog moves over to the tiler: it
    // gets a new caption, owner and transient parent.
    dialogOpener(file_purpose::kSaveTiledImage).open(filled(3, 3, qRgb(1, 2, 3)));
    EXPECT_EQ(d.Caption(), file_purpose::kSaveTiledImage);
    EXPECT_EQ(d.Owner(), &t);
    EXPECT_EQ(d.window()->windowHandle()->transientParent(), t.window()->windowHandle());

    // "Save (S)" again while it is shown only brings it forward, with the
    // keyboard in the name box; its job stays.
    c.window()->activateWindow();
    // Lets the activation take effect before Save is chosen again, and the focus change after it.
    QApplication::processEvents();
    c.mnuSave_Click();
    QApplication::processEvents();
    EXPECT_EQ(d.Caption(), file_purpose::kSaveTiledImage);
    EXPECT_EQ(d.Owner(), &t);
    // Focus in the name box shows the dialog was brought forward and was not given a new job.
    EXPECT_EQ(QApplication::focusWidget(), d.TxtFile.widget());
}

TEST_F(FrmFileTest, OkOnAFileThatExistsAsksBeforeReplacingIt)
{
    const QByteArray kept("the first painting");
    struct Case {
        const char* typed;
        bool answer;
    };
    // Two No answers, for a name typed without .bmp and for one typed with it in capitals, then
    // one Yes.
    for (const Case k : {Case{"walk1", false}, Case{"WALK1.bmp", false}, Case{"walk1", true}}) {
        SCOPED_TRACE(k.typed);
        FrmCanvas& c = fresh();
        // The name the dialog will save under: .bmp is added unless the typed name already ends in
        // it.
        const QString name = QString::fromLatin1(k.typed).endsWith(QLatin1String(".bmp"))
                                 ? QString::fromLatin1(k.typed)
                                 : QString::fromLatin1(k.typed) + QStringLiteral(".bmp");
        // A file of plain text stands where the save would go, so its bytes show whether it was
        // replaced.
        QFile file(at(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kept);
        file.close();
        putOnCanvas(filled(4, 2, qRgb(0, 0, 255)));
        c.mnuSave_Click();
        // The fake answers the one question with this case's Yes or No.
        fake.answers = {k.answer};
        FrmFile& d = okOn(QString::fromLatin1(k.typed));
        ASSERT_EQ(fake.questions.size(), 1u);
        EXPECT_EQ(fake.questions[0].second, name + QStringLiteral(" already exists. Replace it?"));
        // The question is asked under the dialog's purpose.
        EXPECT_EQ(fake.questions[0].first, file_purpose::kSaveImage);
        if (k.answer) {
            EXPECT_FALSE(d.Visible());
            expectBmpOf(readAll(at(name)), filled(4, 2, qRgb(0, 0, 255)), "replaced");
            EXPECT_EQ(FilePath, at(name));
        } else {
            EXPECT_TRUE(d.Visible()) << "No goes back to the dialog";
            EXPECT_EQ(d.TxtFile.Text(), QString::fromLatin1(k.typed));
            EXPECT_EQ(readAll(at(name)), kept) << "nothing is written";
            // FilePath keeps the value putOnCanvas gave it.
            EXPECT_EQ(FilePath, QStringLiteral("Untitled.bmp"));
        }
        // Removed so the next pass, and the check for a new name, start without it.
        QFile::remove(at(name));
    }
    // A new name is saved without a question.
    fresh().mnuSave_Click();
    okOn(QStringLiteral("new"));
    EXPECT_TRUE(fake.questions.empty());
    EXPECT_EQ(files(), QStringList{QStringLiteral("new.bmp")});
}

TEST_F(FrmFileTest, ANameCannotLeadTheFileIntoAnotherFolder)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    // A name with a subfolder, a name that goes up a level and an absolute path are each refused
    // before anything is written.
    for (const char* typed : {"sub/pic", "../pic", "/tmp/pic"}) {
        SCOPED_TRACE(typed);
        fresh().mnuSave_Click();
        FrmFile& d = okOn(QString::fromLatin1(typed));
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].second, QStringLiteral("A file name cannot contain \"/\".\r\n"
                                                          "Choose the folder in the list, then type the name alone."));
        EXPECT_TRUE(d.Visible());
        EXPECT_EQ(d.TxtFile.Text(), QString::fromLatin1(typed)) << "the name is left to be mended";
    }
    EXPECT_TRUE(files().isEmpty());
    EXPECT_TRUE(QDir(at(QStringLiteral("sub"))).isEmpty());
    // The absolute path is checked outside the test's folder too.
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/pic.bmp")));
}

TEST_F(FrmFileTest, ItsListsAreReadAgainAndAnotherWindowsNameIsNotKept)
{
    FrmCanvas& c = fresh();
    c.mnuSave_Click();
    // The first save sets the dialog's folder and writes walk1.bmp.
    okOn(QStringLiteral("walk1"));

    // A file that appeared while the dialog was hidden.
    platform::SavePicture(filled(2, 2, qRgb(9, 9, 9)), at(QStringLiteral("late.bmp")));
    // late.bmp was written while the dialog was hidden, and the next showing must list it.
    dialogOpener(file_purpose::kSaveBlendedImage).open(filled(3, 3, qRgb(1, 2, 3)));
    FrmFile& d = frmFile();
    EXPECT_EQ(d.Dir1.Path(), QDir(dir.path()).absolutePath()) << "the folder is kept";
    QStringList listed;
    for (int i = 0; i < d.File1.ListCount(); ++i)
        listed << d.File1.List(i);
    // The files are listed in name order.
    EXPECT_EQ(listed, (QStringList{QStringLiteral("late.bmp"), QStringLiteral("walk1.bmp")}));
    EXPECT_EQ(d.TxtFile.Text(), QString()) << "the canvas's name is not the blend's";
    d.TxtFile.setText(QStringLiteral("blend"));
    d.cmdOK.press();

    // Opened with a null picture, so the blender keeps its picture.
    dialogOpener(file_purpose::kSaveBlendedImage).open(QImage());
    EXPECT_EQ(d.TxtFile.Text(), QStringLiteral("blend")) << "saving the same thing again keeps its name";
}

TEST_F(FrmFileTest, TheStretcherRemembersTheDialogsFolderForItsNextLoad)
{
    // A second folder, used to check that the canvas's dialog does not move the stretcher's
    // memory.
    QTemporaryDir other;
    fresh();
    FrmStretch& s = frmStretch();
    s.mLoad_Click();
    frmFile().Dir1.setPath(dir.path());
    // Changing the folder while the stretcher asks writes it straight into lDir, before OK or
    // Cancel is pressed.
    EXPECT_EQ(s.lDir.Caption(), QDir(dir.path()).absolutePath());
    // Cancel unloads the dialog, so the loads below build it afresh.
    frmFile().CmdCancel_Click();

    // Another window's dialog does not write the stretcher's memory.
    frmCanvas().mnuSave_Click();
    frmFile().Dir1.setPath(other.path());
    frmFile().CmdCancel_Click();
    EXPECT_EQ(s.lDir.Caption(), QDir(dir.path()).absolutePath());

    // A dialog made afresh for the stretcher's load starts there.
    s.mLoad_Click();
    EXPECT_EQ(frmFile().Dir1.Path(), QDir(dir.path()).absolutePath());
    EXPECT_EQ(frmFile().File1.Path(), QDir(dir.path()).absolutePath());
    // A fresh dialog for anything else starts in the start folder.
    frmFile().CmdCancel_Click();
    frmCanvas().mnuSave_Click();
    EXPECT_EQ(frmFile().Dir1.Path(), QDir(fake.start).absolutePath());
}

TEST_F(FrmFileTest, EveryFileListStartsInTheFolderTheProgramWasStartedFrom)
{
    // Set before fresh(), so every list the new run makes starts there.
    fake.start = dir.path();
    const QString start = QDir(dir.path()).absolutePath();
    FrmCanvas& c = fresh();
    c.mnuSave_Click();
    EXPECT_EQ(frmFile().Dir1.Path(), start) << "the file dialog";
    EXPECT_EQ(c.Dir1.Path(), start) << "the main window's explorer";
    // Each tool window's explorer list is read the first time the window is reached here.
    EXPECT_EQ(frmTile().Dir1.Path(), start) << "the tiler's explorer";
    EXPECT_EQ(frmBlue().explorer.Dir1.Path(), start) << "the transparency editor's explorer";
    EXPECT_EQ(frmBlend().explorer.Dir1.Path(), start) << "the blender's explorer";
}

namespace {
// A real modal box is open while the question is asked, and Yes closes it:
// the keyboard leaves the dialog and comes back as with the real question.
void askWithARealBox(FakeServices& fake)
{
    // Runs while the fake asks its question, so a real modal box takes the keyboard away from the
    // dialog.
    fake.duringQuestion = [] {
        QMessageBox box(QMessageBox::Question, QStringLiteral("q"), QStringLiteral("Replace?"),
                        QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
        // Closes the box with Yes after 50 ms, so exec returns with no user.
        QTimer::singleShot(50, &box, [&] { box.done(QMessageBox::Yes); });
        box.exec();
    };
    // The fake's answer is also Yes, matching the box.
    fake.answers = {true};
}

void letEventsRun()
{
    // Five waits of 20 ms each let timers and focus events run, about 100 ms in all.
    for (int i = 0; i < 5; ++i)
        QTest::qWait(20);
}
} // namespace

TEST_F(FrmFileTest, AShowingStartsWithOnlyTheNameItsJobsUserTypedAndNothingChosen)
{
    platform::SavePicture(filled(2, 2, qRgb(9, 9, 9)), at(QStringLiteral("big.bmp")));
    platform::SavePicture(filled(2, 2, qRgb(9, 9, 9)), at(QStringLiteral("walk1.bmp")));
    FrmCanvas& c = fresh();
    c.Show();
    c.mnuSave_Click();
    FrmFile& d = frmFile();
    d.Dir1.setPath(dir.path());
    // Lets pending events run before a file is chosen.
    letEventsRun();
    d.File1.setListIndex(0); // big.bmp looked at, then another name typed
    ASSERT_FALSE(d.imPreview.Picture().isNull());
    // walk1.bmp exists, so OK asks before replacing it, and the question runs with a real box.
    askWithARealBox(fake);
    d.TxtFile.setText(QStringLiteral("walk1"));
    d.cmdOK.press();
    ASSERT_EQ(fake.questions.size(), 1u);
    ASSERT_FALSE(d.Visible()) << "Yes saved";

    // Shown again for the same job: the typed name comes back, but the chosen file and its preview
    // do not.
    c.mnuSave_Click();
    letEventsRun();
    EXPECT_EQ(d.TxtFile.Text(), QStringLiteral("walk1")) << "the name typed for this job, and no other";
    EXPECT_EQ(d.File1.ListIndex(), -1) << "no file chosen";
    EXPECT_TRUE(d.imPreview.Picture().isNull()) << "no preview";

    // A file looked at for this job does not follow into another window's.
    d.File1.setListIndex(0);
    d.TxtFile.setText(QStringLiteral("new"));
    d.cmdOK.press();
    ASSERT_FALSE(d.Visible());
    // Another window's save: nothing from the canvas's job carries over, not even the name.
    dialogOpener(file_purpose::kSaveBlendedImage).open(filled(3, 3, qRgb(1, 2, 3)));
    letEventsRun();
    EXPECT_EQ(d.TxtFile.Text(), QString());
    EXPECT_EQ(d.File1.ListIndex(), -1);
    EXPECT_TRUE(d.imPreview.Picture().isNull());
}

TEST_F(FrmFileTest, AKeptNameComesBackSelectedWholeSoTypingReplacesIt)
{
    FrmCanvas& c = fresh();
    c.Show();
    c.mnuSave_Click();
    FrmFile& d = okOn(QString()); // saved as "Untitled"
    // An empty name is filled in as Untitled, and the box keeps it after the save.
    ASSERT_EQ(d.TxtFile.Text(), QStringLiteral("Untitled"));
    ASSERT_FALSE(d.Visible());

    c.mnuSave_Click();
    letEventsRun();
    // The whole name is selected: it starts at 0 and runs 8 characters, the length of Untitled.
    EXPECT_EQ(d.TxtFile.SelStart(), 0);
    EXPECT_EQ(d.TxtFile.SelLength(), 8);
    auto* edit = qobject_cast<QLineEdit*>(d.TxtFile.widget());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("Untitled"));
    // Real key presses replace the selection, so the box holds only walk1.
    QTest::keyClicks(edit, QStringLiteral("walk1"));
    EXPECT_EQ(d.TxtFile.Text(), QStringLiteral("walk1"));
    d.cmdOK.press();
    // The first save made Untitled.bmp, and the second made walk1.bmp.
    EXPECT_EQ(files(), (QStringList{QStringLiteral("Untitled.bmp"), QStringLiteral("walk1.bmp")}));
}
