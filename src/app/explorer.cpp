// The main window's file commands and the image explorer panel.
#include "app/frm_canvas.h"
#include "app/frm_file.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "platform/errors.h"
#include "platform/picturefile.h"
#include "platform/services.h"

#include <QDir>

using namespace ModGarvoth;
using platform::Trap;

void FrmCanvas::mnuSave_Click()
{
    StopPaintActivity();
    if (frmFile().Visible()) {
        // Asked again: the open dialog may be behind something else.
        frmFile().BringUp();
        return;
    }
    SaveUndo();
    frmFile().setWidth(5760);
    ShowFileDialog({.purpose = file_purpose::kSaveImage,
                    .owner = this,
                    .picture = [this] { return PicPaint.Image(); },
                    .saved = [](const QString& path) { FilePath = path; }});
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
    explorer.ShowPanel();
}

void FrmCanvas::Drive1_Change() { explorer.Drive1_Change(); }

void FrmCanvas::Dir1_Change() { explorer.Dir1_Change(); }

void FrmCanvas::File1_MouseDown(int button, int shift, float x, float y) { explorer.File1_MouseDown(button, shift, x, y); }

void FrmCanvas::cPatt_Click() { explorer.cPatt_Click(); }

void FrmCanvas::cCancel_Click()
{
    fX.setVisible(false);
    PicPaint.setMousePointer(CanvasPointer);
}

void FrmCanvas::cPic_Click()
{
    Trap([&] {
        const QString path = explorer.SelectedPath();
        if (path.isEmpty())
            return;
        // The selected file itself is read, not whatever the preview shows;
        // a file that cannot be read changes nothing.
        const std::optional<QImage> loaded = explorer.LoadSelected();
        if (!loaded) {
            platform::services().messageBox(QStringLiteral("The picture could not be opened:\r\n") + path,
                                            QStringLiteral("Brindlewick"));
            return;
        }
        const QImage& picture = *loaded;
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
        pPix.setPictureFromImage(PicPaint);
        fX.setVisible(false);
        PicPaint.setMousePointer(CanvasPointer);
        FilePath = lPic.Caption();
        Form_Resize();
        lPic.setCaption(QString());
    });
}

void FrmCanvas::explorerHint(const char* help, platform::Control* tipped, engine::HintAt at)
{
    if (help)
        lHelp.setCaption(QString::fromLatin1(help));
    if (tipped)
        tipped->setToolTipText(engine::modeTip(at));
}
