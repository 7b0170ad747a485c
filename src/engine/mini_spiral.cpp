// MiniSpirals: a frame dragged out on the second surface becomes a small box
// pPX in which spiral rings are drawn round the box's own centre; a right
// click clears the box, Ctrl and a right click stamp it into the surface.
//
// Three coordinate systems meet here: the surface's spiral scale, in which
// the frame Dshp and the box are placed, and the box's own 500 x 500 scale,
// in which its events arrive and its rings are drawn.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "platform/errors.h"
#include "platform/style_constants.h"

#include <cmath>

using namespace ModGarvoth;
using platform::Trap;

namespace {
const QString kBoxHelp = QStringLiteral(
    "Click arrows to set Lines per Pass - Click and drag in paint area to draw spiral - Top checkbox "
    "toggles Orbital/Radial spiral - Uncheck middle checkbox to close MiniSpirals - Select Colors and "
    "Color Mode below - Use keyboard ARROW keys to change draw width on-the-fly - Right-click paint area "
    "to clear image (Hold Ctrl key and right-click to set image)");

// The frames under 5 spiral units wide or high make no box.
constexpr double kSmallestBox = 5;

// The blinking frame round a placed box.
void frameTheBox(FrmCanvas& f)
{
    f.Dshp.setBorderWidth(3);
    f.Dshp.setBorderStyle(platform::BorderStyle::Dot);
    f.Dshp.setBorderColor(FrmCanvas::kFrameGrey);
    f.tTemp.setEnabled(true);
}

void setSpiralScale(platform::PictureBox& box)
{
    box.setScaleLeft(0);
    box.setScaleTop(0);
    box.setScaleWidth(500);
    box.setScaleHeight(500);
}
} // namespace

namespace engine {

void miniSpiralPress(FrmCanvas& f, float x, float y)
{
    // A placed box stays where it is until it is stamped or closed.
    if (f.pPX.Visible())
        return;
    const QPointF p = f.toSpiralScale(x, y);
    LastX = static_cast<float>(p.x());
    LastY = static_cast<float>(p.y());
    f.pPX.setPicture(QImage());
    f.Dshp.Move(LastX, LastY, 0, 0);
    f.Dshp.setVisible(true);
}

void miniSpiralDrag(FrmCanvas& f, float x, float y)
{
    if (f.pPX.Visible())
        return;
    const QPointF p = f.toSpiralScale(x, y);
    const auto px = static_cast<float>(p.x()), py = static_cast<float>(p.y());
    f.Dshp.Move(px > LastX ? LastX : px, py > LastY ? LastY : py, std::abs(px - LastX), std::abs(py - LastY));
}

bool miniSpiralRelease(FrmCanvas& f, float /*x*/, float /*y*/)
{
    if (f.pPX.Visible())
        return true;
    if (f.Dshp.Width() < kSmallestBox || f.Dshp.Height() < kSmallestBox) {
        f.Dshp.setVisible(false);
        f.tTemp.setEnabled(false);
        return true;
    }
    f.pPX.setHeight(f.Dshp.Height());
    f.pPX.setWidth(f.Dshp.Width());
    f.pPX.setLeft(f.Dshp.Left());
    f.pPX.setTop(f.Dshp.Top());
    frameTheBox(f);
    f.pPX.setVisible(true);
    setSpiralScale(f.pPX);
    f.pPX.setBackColor(f.PicPaint.BackColor());
    return false;
}

} // namespace engine

void FrmCanvas::pPX_MouseDown(int button, int /*shift*/, float x, float y)
{
    Trap([&] {
        if (ckHide.Value() == 1) {
            pPX.setMouseIcon(iPnt.Picture());
            pPX.setMousePointer(platform::MousePointer::Custom);
        }
        if (button != 1)
            return;
        if (ckDcolz.Value() == 1)
            tDclrz.setEnabled(true);
        Dshp.setVisible(false);
        tTemp.setEnabled(false);
        SaveUndo();
        lStats.setCaption(QString());
        ApplyColourMode();
        pPX.setDrawWidth(PenWidth);
        // The press draws in the colour the last drag left; before any drag,
        // in the current drawing colour.
        if (!BoxColourSet)
            pPX.setForeColor(CurForeColor);
        DrawSpiralRing(pPX, x, y, false);
        PrevRingRadius = SpiralRadius;
        PrevRingAngle = static_cast<float>(SpiralAngle);
    });
}

void FrmCanvas::pPX_MouseMove(int button, int /*shift*/, float x, float y)
{
    Trap([&] {
        lHelp.setCaption(kBoxHelp);
        if (button != 1)
            return;
        setSpiralScale(pPX);
        ApplyColourMode();
        pPX.setForeColor(CurForeColor);
        BoxColourSet = true;
        switch (ckVal.Value()) {
        case 0: // Radial: each ring joins the ring of the previous move
            DrawSpiralRing(pPX, x, y, true);
            PrevRingRadius = SpiralRadius;
            PrevRingAngle = static_cast<float>(SpiralAngle);
            break;
        case 1: // Orbital: every ring joins the ring of the press
            DrawSpiralRing(pPX, x, y, true);
            break;
        default:
            break;
        }
    });
}

void FrmCanvas::pPX_MouseUp(int button, int /*shift*/, float /*x*/, float /*y*/)
{
    Trap([&] {
        tGrad.setEnabled(false);
        if (button == 2 && !CtrlHeld) {
            // Clear: the box shows only its back colour, framed again.
            frameTheBox(*this);
            Dshp.setVisible(true);
            pPX.setPicture(QImage());
        } else if (button == 2) {
            // Stamp: the whole box, back colour included, into the surface,
            // and the surface into the canvas.
            SaveUndo();
            pPX.commit();
            pPix.PaintPicture(pPX.Picture(), pPX.Left(), pPX.Top(), pPX.Width(), pPX.Height());
            pPix.commit();
            PicPaint.setPicture(pPix);
            pPX.setVisible(false);
            mSel.setVisible(true);
        }
        if (ckDcolz.Value() == 1)
            tDclrz.setEnabled(false);
        tGrad.setEnabled(false);
        lHelp.setForeColor(platform::kSilver);
        lTell.setCaption(QString());
        pPX.setMousePointer(CanvasPointer);
        pPX.Refresh();
        pPix.Refresh();
    });
}

void FrmCanvas::pPX_KeyDown(int keyCode, int /*shift*/)
{
    if (PaintMode == MiniSpirals)
        StartWidthStep(keyCode);
}

void FrmCanvas::pPX_KeyUp(int keyCode, int shift) { pPix_KeyUp(keyCode, shift); }
