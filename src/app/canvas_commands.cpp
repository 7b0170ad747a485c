// The commands that move pictures between the canvas, the undo levels, the
// clipboard and the stash: undo, clear, new, copy, paste, stash, dropped
// files; the blinking mode caption; the "Image Toolz" items; About.
#include "app/frm_canvas.h"
#include "app/frm_file.h"
#include "app/modgarvoth.h"
#include "platform/errors.h"
#include "platform/picturefile.h"
#include "platform/services.h"
#include "tools/blend/frm_blend.h"
#include "tools/stretch/frm_stretch.h"
#include "tools/tile/frm_tile.h"

using namespace ModGarvoth;
using platform::Trap;

void FrmCanvas::mnuUndo_Click()
{
    Trap([&] {
        StopPaintActivity();
        PicPaint.setPictureFromImage(PicUndo);
        pPix.setPicture(PicUndo);
    });
}

void FrmCanvas::mClear_Click()
{
    Trap([&] {
        // A snapshot first, as the Delete key takes, so that the clear can
        // be undone; the undo level then keeps the drawing.
        SaveUndo();
        PicPaint.setPicture(QImage());
        pPix.setPictureFromImage(PicPaint);
    });
}

void FrmCanvas::DeleteClear()
{
    Trap([&] {
        SaveUndo();
        PicPaint.setPicture(QImage());
        pPix.setPictureFromImage(PicPaint);
        pPX.setPictureFromImage(PicPaint);
        FilePath.clear();
        UpdateWindowTitle();
    });
}

void FrmCanvas::mnuNew_Click()
{
    Trap([&] {
        StopPaintActivity();
        if (frmFile().Visible())
            return;
        unlockCanvas();
        PaintMode = FreehandPencil;
        FilePath.clear();
        SetupModePanel();
        PicPaint.setPicture(QImage());
        UpdateWindowTitle();
    });
}

void FrmCanvas::mCopy_Click()
{
    Trap([&] {
        platform::services().clipboardClear();
        if (pPix.Visible()) {
            pPix.commit();
            PicPaint.setPicture(pPix);
        }
        PicPaint.commit();
        platform::services().clipboardSetImage(PicPaint.Picture());
    });
}

void FrmCanvas::PasteFromClipboard()
{
    Trap([&] {
        // With no picture on the clipboard there is nothing to paste.
        const QImage picture = platform::ClipboardPicture();
        if (picture.isNull())
            return;
        pTemp.Cls();
        pTemp.setPicture(picture);
        pTemp.Move(480, 480);
        DrawShape.Move(pTemp.Left(), pTemp.Top(), pTemp.Width(), pTemp.Height());
        DrawShape.setVisible(true);
        pTemp.setVisible(true);
        DrawShape.setBorderColor(kFrameGrey);
        tTemp.setEnabled(true);
        PaintMode = PasteImage;
    });
}

void FrmCanvas::mnuPaste_Click()
{
    StopPaintActivity();
    Trap([&] {
        PasteFromClipboard();
        // Only a canvas larger than the viewport needs the layout.
        if (PicPaint.Width() > fMax.Width())
            Form_Resize();
        if (PicPaint.Height() > fMax.Height())
            Form_Resize();
    });
}

void FrmCanvas::mSendStash_Click()
{
    Trap([&] {
        StopPaintActivity();
        if (pPix.Visible()) {
            pPix.commit();
            PicPaint.setPicture(pPix);
        }
        PicPaint.commit();
        pStash.setPicture(PicPaint);
        mGet.setEnabled(true);
    });
}

void FrmCanvas::mGet_Click()
{
    Trap([&] {
        StopPaintActivity();
        SaveUndo();
        PicPaint.setPicture(pStash);
        // A shown second surface covers the canvas: it takes the picture
        // too, or the fetched picture would stay hidden and be lost.
        if (pPix.Visible())
            pPix.setPicture(pStash);
    });
}

void FrmCanvas::PicPaint_OLEDragDrop(const QStringList& files)
{
    Trap([&] {
        if (files.isEmpty())
            return;
        // The picture is read first: a file that cannot be loaded leaves the
        // canvas, its undo levels, FilePath and the title as they were.
        QImage picture;
        if (!Trap([&] { picture = platform::LoadPicture(files.first()); })) {
            platform::services().messageBox(QStringLiteral("The picture could not be opened:\r\n") + files.first(),
                                            QStringLiteral("Brindlewick"));
            return;
        }
        SaveUndo();
        PicPaint.setPicture(picture);
        FilePath = files.first();
        pPix.setPictureFromImage(PicPaint);
        UpdateWindowTitle();
        Form_Resize();
    });
}

void FrmCanvas::PicPaint_GotFocus()
{
    Trap([&] {
        if (PaintMode == FreehandPencil || PaintMode == PasteImage)
            tTemp2.setEnabled(true);
    });
}

// The tool windows take over until they send their result or close.
void FrmCanvas::mBlend_Click()
{
    TransSelect = false;
    SaveUndo();
    frmBlend().Show();
    Hide();
}

void FrmCanvas::mStretch_Click()
{
    SaveUndo();
    frmStretch().Show();
    Hide();
}

void FrmCanvas::mTileSet_Click()
{
    SaveUndo();
    frmTile().Show();
    Hide();
}

void FrmCanvas::mAb_Click()
{
    platform::services().messageBox(QStringLiteral("Brindlewick Pro\r\n\r\nA playful paint program: spirals, "
                                                   "gradients, stamps and colours that change while you draw.\r\n"
                                                   "Made by the Brindlewick team, for everyone who likes to doodle."),
                                    QStringLiteral("About Brindlewick..."));
}
