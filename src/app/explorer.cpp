// The main window's file commands and the image explorer panel.
#include "app/frm_canvas.h"
#include "app/frm_file.h"
#include "app/modgarvoth.h"
#include "platform/errors.h"
#include "platform/picturefile.h"
#include "platform/services.h"

#include <QDir>

using namespace ModGarvoth;
using platform::Trap;

void FrmCanvas::mnuSave_Click()
{
    StopPaintActivity();
    if (frmFile().Visible())
        return;
    SaveUndo();
    frmFile().setWidth(5760);
    ShowFileDialog(file_purpose::kSaveImage);
}

void FrmCanvas::mnuOpen_Click()
{
    StopPaintActivity();
    if (frmFile().Visible())
        return;
    if (CanvasLocked) {
        platform::services().messageBox(QStringLiteral("Unlock canvas to open image file"), QStringLiteral("Brindlewick"));
        return;
    }
    showExplorer();
}

void FrmCanvas::showExplorer()
{
    // The folder may have changed since the panel was last open (a picture
    // saved a moment ago): the list shows it as it is now.
    File1.Refresh();
    fX.setVisible(true);
}

void FrmCanvas::Drive1_Change()
{
    Trap([&] { Dir1.setPath(Drive1.Drive()); });
}

void FrmCanvas::Dir1_Change()
{
    Trap([&] { File1.setPath(Dir1.Path()); });
}

void FrmCanvas::File1_MouseDown(int button, int, float, float)
{
    Trap([&] {
        if (button != 1 || File1.ListIndex() < 0)
            return;
        imPre.setPicture(platform::LoadPicture(QDir(File1.Path()).filePath(File1.FileName())));
    });
}

void FrmCanvas::cPatt_Click()
{
    if (File1.Pattern() == QLatin1String("*.bmp"))
        File1.setPattern(QStringLiteral("*.jpg"));
    else if (File1.Pattern() == QLatin1String("*.jpg"))
        File1.setPattern(QStringLiteral("*.bmp"));
}

void FrmCanvas::cCancel_Click()
{
    fX.setVisible(false);
    PicPaint.setMousePointer(CanvasPointer);
}

void FrmCanvas::cPic_Click()
{
    Trap([&] {
        if (File1.ListIndex() < 0)
            return;
        const QString path = QDir(File1.Path()).filePath(File1.FileName());
        // The selected file itself is read, not whatever the preview shows;
        // a file that cannot be read changes nothing.
        QImage picture;
        if (!Trap([&] { picture = platform::LoadPicture(path); })) {
            platform::services().messageBox(QStringLiteral("The picture could not be opened:\r\n") + path,
                                            QStringLiteral("Brindlewick"));
            return;
        }
        imPre.setPicture(picture);
        if (PaintMode == PaintWithPix) {
            pT1.setPicture(picture);
            fX.setVisible(false);
            PicPaint.setMousePointer(CanvasPointer);
            cCan.setEnabled(true);
            return;
        }
        FilePath = path;
        UpdateWindowTitle();
        lPic.setCaption(FilePath);
    });
}

void FrmCanvas::lPic_Change()
{
    Trap([&] {
        if (lPic.Caption().isEmpty())
            return;
        SaveUndo();
        PicPaint.setPicture(imPre.Picture());
        PicPaint.commit();
        pPix.setPicture(PicPaint.Image());
        fX.setVisible(false);
        PicPaint.setMousePointer(CanvasPointer);
        FilePath = lPic.Caption();
        Form_Resize();
        lPic.setCaption(QString());
    });
}

void FrmCanvas::explorerHint(const char* help, platform::Control* jokeOn, std::uint8_t jokeMode, const char* joke)
{
    if (help)
        lHelp.setCaption(QString::fromLatin1(help));
    if (jokeOn)
        jokeOn->setToolTipText(PaintMode == jokeMode ? QString::fromLatin1(joke) : QString());
}
