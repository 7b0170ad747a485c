// The "Selection Tool" commands that act on a waiting selection pSpire:
// tile it over the canvas, flip it, copy it, save it. Each does nothing
// while no selection waits, and none of them drops, moves or hides it.
#include "app/frm_canvas.h"
#include "app/frm_file.h"
#include "app/modgarvoth.h"
#include "platform/errors.h"
#include "platform/services.h"

using platform::Trap;

void FrmCanvas::TileSelection(int n)
{
    Trap([&] {
        if (!pSpire.Visible())
            return;
        pSpire.commit();
        imPrev.setPicture(pSpire.Image());
        imPrev.setWidth(PicPaint.Width() / n);
        imPrev.setHeight(PicPaint.Height() / n);
        // The larger grids run one row and one column past the last cell;
        // those start at the canvas's right and bottom edges.
        const int last = n == 2 ? 1 : n;
        const double w = imPrev.Width(), h = imPrev.Height();
        for (int i = 0; i <= last; ++i)
            for (int j = 0; j <= last; ++j)
                PicPaint.PaintPicture(imPrev.Picture(), j * w, i * h, w, h);
        // The tiles stay in the image: the canvas undo still takes them back.
    });
}

void FrmCanvas::m22_Click() { TileSelection(2); }
void FrmCanvas::m44_Click() { TileSelection(4); }
void FrmCanvas::m66_Click() { TileSelection(6); }
void FrmCanvas::m88_Click() { TileSelection(8); }

void FrmCanvas::FlipSelection(bool upsideDown)
{
    Trap([&] {
        if (!pSpire.Visible())
            return;
        pSpire.commit();
        // A picture of our own to copy from: pTemp may hold a paste that is
        // waiting to be placed.
        const QImage unflipped = pSpire.Picture();
        const double w = pSpire.ScaleWidth(), h = pSpire.ScaleHeight();
        if (upsideDown)
            pSpire.PaintPicture(unflipped, 0, 0, w, h, 0, h, w, -h);
        else
            pSpire.PaintPicture(unflipped, 0, 0, w, h, w, 0, -w, h);
        // Left uncommitted: the next command, the drop or the save commits it.
    });
}

void FrmCanvas::mIvSel_Click() { FlipSelection(true); }
void FrmCanvas::mMirSel_Click() { FlipSelection(false); }

void FrmCanvas::mCpySel_Click()
{
    Trap([&] {
        if (!pSpire.Visible())
            return;
        // A lift that cleared its area leaves the selection uncommitted.
        pSpire.commit();
        platform::services().clipboardClear();
        platform::services().clipboardSetImage(pSpire.Picture());
    });
}

void FrmCanvas::mSaveSel_Click()
{
    Trap([&] {
        if (frmFile().Visible()) {
            frmFile().BringUp();
            return;
        }
        if (!pSpire.Visible())
            return;
        pSpire.commit();
        frmFile().setWidth(5760);
        // The dialog does not block: the selection keeps floating meanwhile.
        ShowFileDialog({.purpose = file_purpose::kSaveSelection,
                        .owner = this,
                        .picture = [this] { return pSpire.Image(); }});
    });
}
