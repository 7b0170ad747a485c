// The floats: the selection pSpire (also the boxed results of GeoSpiralz and
// Mini Gradients) and the pasted picture pTemp. Each is a picture box inside
// the canvas with its own mouse handlers: a left press drops it into the
// canvas picture, a right click cancels it. Either way the paint mode goes
// back to the one of the last panel set-up.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "platform/errors.h"
#include "platform/services.h"

#include <QRectF>

using namespace ModGarvoth;
using platform::Trap;

namespace {

// A float's picture painted into the canvas at a place in the canvas's
// units, after the undo pictures are saved, and committed; the float hides.
void dropFloat(FrmCanvas& f, platform::PictureBox& box, const QRectF& place)
{
    f.SaveUndo();
    box.commit();
    f.PicPaint.PaintPicture(box.Picture(), place.left(), place.top(), place.width(), place.height());
    f.PicPaint.commit();
    box.setVisible(false);
}

QRectF placeOf(const platform::Control& k) { return {k.Left(), k.Top(), k.Width(), k.Height()}; }

} // namespace

void FrmCanvas::pSpire_MouseDown(int button, int /*shift*/, float /*x*/, float /*y*/)
{
    // The spiral being drawn into the float is not dropped or cancelled
    // half-way.
    if (PacedDrawing) {
        PressIgnored = true;
        return;
    }
    PressIgnored = false;
    if (button != 1)
        return;
    Trap([&] {
        switch (engine::sheetOf(PaintMode).spireDrop) {
        case engine::SpireDrop::AtFrame:
            dropFloat(*this, pSpire, placeOf(DrawShape));
            DrawShape.setVisible(false);
            break;
        case engine::SpireDrop::InPlace:
            dropFloat(*this, pSpire, placeOf(pSpire));
            break;
        case engine::SpireDrop::PutBack:
            // A paste framed over a waiting selection: the selection goes
            // unpainted, and what Select and Clear took goes back.
            PutBackClearedArea();
            break;
        }
        pSpire.setVisible(false);
        DrawShape.setBorderWidth(1);
        EndFrame();
        ClearedArea = QImage();
        PaintMode = SavedMode;
        if (PaintMode == FreehandSpiralz) {
            SetupModePanel();
            platform::services().messageBox(QStringLiteral("Copy successful"), QStringLiteral("Brindlewick"));
        }
        mCopy.setEnabled(true);
    });
}

void FrmCanvas::pSpire_MouseUp(int button, int /*shift*/, float /*x*/, float /*y*/)
{
    if (PressIgnored || PacedDrawing) {
        PressIgnored = false;
        return;
    }
    if (button != 2)
        return;
    Trap([&] {
        EndFrame();
        pSpire.setVisible(false);
        // Select and Clear lifted the selection out of the canvas: cancelling
        // puts back what its fill covered, so nothing is lost.
        PutBackClearedArea();
        PaintMode = SavedMode;
        if (PaintMode == FreehandSpiralz || PaintMode == CanvasGradients)
            SetupModePanel();
        mCopy.setEnabled(true);
    });
}

void FrmCanvas::pTemp_MouseDown(int button, int /*shift*/, float /*x*/, float /*y*/)
{
    if (button != 1)
        return;
    Trap([&] {
        dropFloat(*this, pTemp, placeOf(DrawShape));
        PaintMode = SavedMode;
        EndFrame();
    });
}

void FrmCanvas::pTemp_MouseUp(int button, int /*shift*/, float /*x*/, float /*y*/)
{
    if (button != 2)
        return;
    Trap([&] {
        EndFrame();
        pTemp.setVisible(false);
        // Back to the mode before the paste, as a dropped paste goes: left in
        // Paste Image, every later press would only move the hidden picture.
        PaintMode = SavedMode;
    });
}

void FrmCanvas::HideFloats()
{
    pSpire.setVisible(false);
    DrawShape.setVisible(false);
    pTemp.setVisible(false);
    // A Select and Clear selection hidden by a mode change goes back where
    // it came from rather than being lost.
    PutBackClearedArea();
    // No selection waits any more: copying the canvas is offered again.
    mCopy.setEnabled(true);
}

void FrmCanvas::PutBackClearedArea()
{
    if (ClearedArea.isNull())
        return;
    const QImage area = ClearedArea;
    ClearedArea = QImage();
    PicPaint.PaintPicture(area, PicPaint.userX(ClearedAt.x()), PicPaint.userY(ClearedAt.y()));
}
