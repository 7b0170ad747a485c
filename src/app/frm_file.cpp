#include "app/frm_file.h"

#include "app/modgarvoth.h"
#include "platform/errors.h"
#include "platform/picturefile.h"
#include "platform/services.h"

#include <QDir>
#include <QFileInfo>

using namespace ModGarvoth;
using platform::Trap;

FrmFile& frmFile() { return platform::formSlot<FrmFile>().get(); }
platform::FormSlot<FrmFile>& frmFileSlot() { return platform::formSlot<FrmFile>(); }

void ShowFileDialog(const tools::FileJob& job)
{
    const bool fresh = !frmFileSlot().loaded();
    FrmFile& f = frmFile();
    f.setCaption(job.purpose);
    f.takeJob(job, fresh);
    f.Show();
    f.BringUp();
}

FrmFile::FrmFile() : Form(QStringLiteral("frmFile"), false)
{
    setWidth(5760);
    setHeight(5520);
    Drive1.Move(120, 120, 2640, 315);
    Dir1.Move(120, 480, 2640, 2400);
    File1.Move(2880, 120, 2760, 2760);
    imPreview.Move(120, 3000, 1440, 1080);
    imPreview.setStretch(true);
    lName.Move(1680, 3000, 1080, 255);
    lName.setCaption(QStringLiteral("File Name :"));
    TxtFile.Move(1680, 3270, 2640, 315);
    lType.Move(1680, 3660, 1080, 255);
    lType.setCaption(QStringLiteral("File Type :"));
    CmbType.Move(1680, 3930, 2640, 315);
    CmbType.AddItem(QStringLiteral("Windows Bitmaps (*.bmp)"));
    CmbType.AddItem(QStringLiteral("JPG Files (*.jpg)"));
    cmdOK.Move(4440, 3270, 1200, 375);
    cmdOK.setCaption(QStringLiteral("OK"));
    CmdCancel.Move(4440, 3870, 1200, 375);
    CmdCancel.setCaption(QStringLiteral("Cancel"));

    platform::startListsIn(Drive1, Dir1, File1, platform::services().startFolder());

    Drive1.Change = [this] { Drive1_Change(); };
    Dir1.Change = [this] { Dir1_Change(); };
    CmbType.Click = [this] { CmbType_Click(); };
    File1.Click = [this] { File1_Click(); };
    File1.DblClick = [this] { File1_DblClick(); };
    cmdOK.Click = [this] { cmdOK_Click(); };
    CmdCancel.Click = [this] { CmdCancel_Click(); };
    // Closing the window is Cancel.
    Unload = [this] { CmdCancel_Click(); };
    // The window it works for is gone: nothing is left to save or load.
    OwnerGone = [this] {
        forgetJob();
        Hide();
    };
}

void FrmFile::Form_Load()
{
    File1.Refresh();
    CmbType.setListIndex(0);
}

void FrmFile::takeJob(const tools::FileJob& job, bool fresh)
{
    // A name typed for another picture must not be what this one replaces.
    if (job.purpose != job_.purpose)
        TxtFile.setText(QString());
    // A new showing starts with nothing chosen: a file chosen (or a preview
    // shown) for the last job is not this one's, and only the name its user
    // typed or chose is kept.
    if (!Visible() || job.purpose != job_.purpose) {
        File1.setListIndex(-1);
        imPreview.setPicture(QImage());
    }
    job_ = job;
    ++jobSerial_;
    setOwner(job.owner);
    // The asking window's folder memory: a fresh dialog for a load starts
    // where that window last looked.
    if (fresh && job.isLoad() && job.lastDir && !job.lastDir->Caption().isEmpty()) {
        if (job.lastDrive && !job.lastDrive->Caption().isEmpty())
            Trap([&] { Drive1.setDrive(job.lastDrive->Caption()); });
        Trap([&] { Dir1.setPath(job.lastDir->Caption()); });
    }
    // Read the disk again: files may have come and gone since the last showing.
    if (!fresh) {
        Drive1.Refresh();
        Dir1.Refresh();
        File1.Refresh();
    }
}

void FrmFile::forgetJob()
{
    job_ = {};
    ++jobSerial_;
    setOwner(nullptr);
}

void FrmFile::BringUp()
{
    BringToFront();
    TxtFile.SetFocus();
    // A kept name is selected whole: what is typed replaces it.
    TxtFile.setSelStart(0);
    TxtFile.setSelLength(static_cast<int>(TxtFile.Text().size()));
}

void FrmFile::Drive1_Change()
{
    Trap([&] { Dir1.setPath(Drive1.Drive()); });
    if (job_.lastDrive)
        job_.lastDrive->setCaption(Drive1.Drive());
}

void FrmFile::Dir1_Change()
{
    Trap([&] { File1.setPath(Dir1.Path()); });
    if (job_.lastDir)
        job_.lastDir->setCaption(Dir1.Path());
}

void FrmFile::CmbType_Click()
{
    if (CmbType.ListIndex() == 0)
        File1.setPattern(QStringLiteral("*.bmp"));
    else if (CmbType.ListIndex() == 1)
        File1.setPattern(QStringLiteral("*.jpg"));
}

void FrmFile::File1_Click()
{
    Trap([&] {
        if (File1.ListIndex() < 0)
            return;
        TxtFile.setText(File1.FileName());
        imPreview.setPicture(platform::LoadPicture(QDir(File1.Path()).filePath(File1.FileName())));
    });
}

void FrmFile::File1_DblClick() { cmdOK_Click(); }

void FrmFile::CmdCancel_Click()
{
    // Discarded: the next ShowFileDialog starts afresh.
    frmFileSlot().unload();
}

bool FrmFile::saveBranch(const tools::FileJob& job)
{
    if (TxtFile.Text().isEmpty())
        TxtFile.setText(QStringLiteral("Untitled"));
    const QString name = TxtFile.Text();
    const QString ending = name.right(4).toLower();
    if (ending == QLatin1String(".jpg")) {
        platform::services().messageBox(QStringLiteral("Sorry... Brindlewick only saves .bmp files\r\n"
                                                       "Please remove the .jpg file extension to save this file"),
                                        Caption());
        return false;
    }
    // The name is a name: it cannot lead the file into another folder.
    if (name.contains(QLatin1Char('/'))) {
        platform::services().messageBox(QStringLiteral("A file name cannot contain \"/\".\r\n"
                                                       "Choose the folder in the list, then type the name alone."),
                                        Caption());
        return false;
    }
    const QString fileName = ending == QLatin1String(".bmp") ? name : name + QStringLiteral(".bmp");
    const QString path = QDir(Dir1.Path()).filePath(fileName);
    if (QFileInfo(path).isFile()) {
        const int serial = jobSerial_;
        if (!platform::services().askYesNo(fileName + QStringLiteral(" already exists. Replace it?"), Caption()))
            return false;
        if (serial != jobSerial_)
            return false; // its window went while the question was open
    }
    QString why;
    if (!Trap([&] { platform::SavePicture(job.picture(), path, &why); })) {
        // Never report a failed save as done: say why, and keep the dialog open.
        platform::services().messageBox(QStringLiteral("The picture could not be saved as\r\n") + path +
                                            QStringLiteral("\r\n") + why,
                                        Caption());
        return false;
    }
    if (job.saved)
        job.saved(path);
    return true;
}

bool FrmFile::loadBranch(const tools::FileJob& job)
{
    // Read before the pattern is set again: listing afresh drops a chosen
    // file that has gone meanwhile, and its failed load must still be told.
    const bool chosen = File1.ListIndex() >= 0;
    CmbType_Click();
    const QString path = QDir(Dir1.Path()).filePath(TxtFile.Text());
    // The main window's file name is the canvas's, not the loaded picture's: it stays.
    if (!chosen)
        return false; // nothing chosen: the dialog stays open
    QImage picture;
    if (!Trap([&] { picture = platform::LoadPicture(path); })) {
        platform::services().messageBox(QStringLiteral("The picture could not be opened:\r\n") + path, Caption());
        return false;
    }
    job.take(picture);
    return true;
}

void FrmFile::cmdOK_Click()
{
    // Any failure ends here and leaves the dialog open.
    Trap([&] {
        // A copy: a question on the way lets events run, and the job may change.
        const tools::FileJob job = job_;
        if (!job.isSave() && !job.isLoad()) {
            Hide(); // no job (its window has gone): nothing to do, nothing to refresh
            return;
        }
        if (!(job.isSave() ? saveBranch(job) : loadBranch(job)))
            return;
        UpdateWindowTitle();
        Hide();
    });
}
