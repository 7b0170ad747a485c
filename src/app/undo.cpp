// The two undo levels: PicUndo (level 1) and pUn2 (level 2).
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "platform/errors.h"

using namespace ModGarvoth;

void FrmCanvas::SaveUndo()
{
    platform::Trap([&] {
        if (PaintMode == FreehandPencil)
            tDraw.setEnabled(false);
        pUn2.setPicture(PicUndo);
        // Saving also flattens the second surface into the canvas, and brings
        // a hidden second surface up to date with the canvas.
        if (pPix.Visible()) {
            pPix.commit();
            PicPaint.setPicture(pPix);
            PicUndo.setPicture(pPix);
        } else {
            PicPaint.commit();
            pPix.setPicture(PicPaint);
            PicUndo.setPicture(PicPaint);
        }
    });
}

void FrmCanvas::RestoreUndo()
{
    if (!CtrlHeld) {
        PicPaint.setPictureFromImage(PicUndo);
        pPix.setPicture(PicUndo);
    } else {
        pUn2.commit();
        PicPaint.setPictureFromImage(pUn2);
        pPix.setPicture(pUn2);
    }
}
