#include "app/frm_file.h"

#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "platform/errors.h"
#include "platform/picturefile.h"
#include "platform/services.h"
#include "tools/blend/frm_blend.h"
#include "tools/blue/frm_blue.h"
#include "tools/stretch/frm_stretch.h"
#include "tools/tile/frm_tile.h"

#include <QDir>

using namespace ModGarvoth;
using platform::Trap;

FrmFile& frmFile() { return platform::formSlot<FrmFile>().get(); }
platform::FormSlot<FrmFile>& frmFileSlot() { return platform::formSlot<FrmFile>(); }

void ShowFileDialog(const QString& purpose)
{
    FrmFile& f = frmFile();
    f.setCaption(purpose);
    f.Show();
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

    // The lists start in the home folder.
    platform::startListsIn(Drive1, Dir1, File1, QDir::homePath());

    Drive1.Change = [this] { Drive1_Change(); };
    Dir1.Change = [this] { Dir1_Change(); };
    CmbType.Click = [this] { CmbType_Click(); };
    File1.Click = [this] { File1_Click(); };
    File1.DblClick = [this] { File1_DblClick(); };
    cmdOK.Click = [this] { cmdOK_Click(); };
    CmdCancel.Click = [this] { CmdCancel_Click(); };
    // Closing the window is Cancel.
    Unload = [this] { CmdCancel_Click(); };
}

void FrmFile::Form_Load()
{
    File1.Refresh();
    CmbType.setListIndex(0);
}

void FrmFile::Drive1_Change()
{
    Trap([&] { Dir1.setPath(Drive1.Drive()); });
}

void FrmFile::Dir1_Change()
{
    Trap([&] { File1.setPath(Dir1.Path()); });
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

bool FrmFile::saveBranch(const QImage& picture, bool isCanvas)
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
    const QString path = QDir(Dir1.Path()).filePath(ending == QLatin1String(".bmp") ? name : name + QStringLiteral(".bmp"));
    if (!Trap([&] { platform::SavePicture(picture, path); })) {
        // Never report a failed save as done: say so, and keep the dialog open.
        platform::services().messageBox(QStringLiteral("The picture could not be saved as\r\n") + path, Caption());
        return false;
    }
    if (isCanvas)
        FilePath = path;
    return true;
}

bool FrmFile::loadBranch()
{
    // Read before the pattern is set again: listing afresh drops a chosen
    // file that has gone meanwhile, and its failed load must still be told.
    const bool chosen = File1.ListIndex() >= 0;
    CmbType_Click();
    const QString path = QDir(Dir1.Path()).filePath(TxtFile.Text());
    // The main window's file name is the canvas's, not the stretcher's: it stays.
    if (!chosen)
        return false; // nothing chosen: the dialog stays open
    QImage picture;
    if (!Trap([&] { picture = platform::LoadPicture(path); })) {
        platform::services().messageBox(QStringLiteral("The picture could not be opened:\r\n") + path, Caption());
        return false;
    }
    frmStretch().TakeFilePicture(picture);
    return true;
}

void FrmFile::cmdOK_Click()
{
    // Any failure ends here and leaves the dialog open.
    Trap([&] {
        namespace fp = file_purpose;
        const QString purpose = Caption();
        bool done = true;
        if (purpose == fp::kSaveImage)
            done = saveBranch(frmCanvas().PicPaint.Image(), true);
        else if (purpose == fp::kSaveSelection)
            done = saveBranch(frmCanvas().pSpire.Image(), false);
        else if (purpose == fp::kSaveTiledImage)
            done = saveBranch(frmTile().pLO.Picture(), false);
        else if (purpose == fp::kSaveStretchedImage)
            done = saveBranch(frmStretch().pLO.Picture(), false);
        else if (purpose == fp::kSaveCroppedImage)
            done = saveBranch(frmStretch().pT1.Picture(), false);
        else if (purpose == fp::kSaveBlendedImage)
            done = saveBranch(frmBlend().pTemp.Picture(), false);
        else if (purpose == fp::kSaveBlueScreenImage)
            done = saveBranch(frmBlend().pT1.Picture(), false);
        else if (purpose == fp::kSaveImageAsMask)
            done = saveBranch(frmBlue().pBlu.Picture(), false);
        else if (purpose == fp::kLoadImageToBeStretched)
            done = loadBranch();
        if (!done)
            return;
        UpdateWindowTitle();
        Hide();
    });
}
