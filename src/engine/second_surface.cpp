// The second paint surface pPix, laid over the canvas in the modes that
// paint on it, and Freehand Spiralz.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "platform/errors.h"
#include "platform/keys.h"
#include "platform/units.h"

using namespace ModGarvoth;
using platform::CLng;
using platform::Trap;

namespace {
const QString kSpiralHelp = QStringLiteral(
    "Click top arrows to set Lines per Pass - Click and drag in paint area to draw spiral - Top checkbox toggles "
    "Orbital/Radial spiral - Middle checkbox enables/disables MiniSpirals - Select Colors and Color Mode below - Use "
    "keyboard ARROW keys to change draw width on-the-fly - Right-click paint area to Undo"
    " (Warning: staring at spirals may cause mild hypnosis) F9 key to paint/close FullScreen");
} // namespace

QPointF FrmCanvas::toSpiralScale(float x, float y)
{
    // The point arrives in the surface's scale at the time of the event,
    // which may still be another one on the first press.
    const double dx = pPix.deviceX(x), dy = pPix.deviceY(y);
    pPix.setScaleLeft(0);
    pPix.setScaleTop(0);
    pPix.setScaleWidth(500);
    pPix.setScaleHeight(500);
    return {pPix.userX(dx), pPix.userY(dy)};
}

void FrmCanvas::pPix_MouseDown(int button, int /*shift*/, float x, float y)
{
    Trap([&] {
        if (ckHide.Value() == 1) {
            pPix.setMouseIcon(iPnt.Picture());
            pPix.setMousePointer(99);
        }
        if (button != 1)
            return;
        SaveUndo();
        FilePath = QStringLiteral("Untitled.bmp");
        lXb.setToolTipText(QStringLiteral("Mouse Down X : ") + QString::number(CLng(x)));
        lYb.setToolTipText(QStringLiteral("Mouse Down Y : ") + QString::number(CLng(y)));
        HideGuides();
        lStats.setCaption(QString());
        // One level of undo on the surface itself: a right click puts this back.
        PicUndo.setPicture(pPix.Image());
        if (PaintMode == FreehandSpiralz)
            spiralPress(x, y);
    });
}

void FrmCanvas::spiralPress(float x, float y)
{
    if (ckDcolz.Value() == 1)
        tDclrz.setEnabled(true);
    PicPaint.setDrawWidth(PenWidth);
    ApplyColourMode();
    const QPointF p = toSpiralScale(x, y);
    pPix.setDrawWidth(PenWidth);
    // The press draws in the colour the last drag left; before any drag,
    // in the current drawing colour.
    if (!spiralColourSet_)
        pPix.setForeColor(CurForeColor);
    DrawSpiralRing(pPix, static_cast<float>(p.x()), static_cast<float>(p.y()), false);
    LastX = static_cast<float>(p.x());
    LastY = static_cast<float>(p.y());
    PrevRingRadius = SpiralRadius;
    PrevRingAngle = static_cast<float>(SpiralAngle);
}

void FrmCanvas::pPix_MouseMove(int button, int /*shift*/, float x, float y)
{
    Trap([&] {
        lTell.setCaption(QString());
        if (PaintMode == FreehandSpiralz)
            lHelp.setCaption(kSpiralHelp);
        lX.setCaption(QStringLiteral("X : ") + QString::number(CLng(x)));
        lY.setCaption(QStringLiteral("Y : ") + QString::number(CLng(y)));
        // Label offsets in the surface's own units.
        FollowWithGuides(lnPX, lnPY, lLnPX, lLnPY, x, y, {10, 30}, {30, 10});
        pPix.setDrawWidth(PenWidth);
        if (button != 1)
            return;
        if (PaintMode == FreehandSpiralz)
            spiralDrag(x, y);
    });
}

void FrmCanvas::spiralDrag(float x, float y)
{
    const QPointF p = toSpiralScale(x, y);
    ApplyColourMode();
    // One colour per ring: the colour modes step it once per move.
    pPix.setForeColor(CurForeColor);
    spiralColourSet_ = true;
    const auto px = static_cast<float>(p.x()), py = static_cast<float>(p.y());
    switch (ckVal.Value()) {
    case 0: // Radial: each ring joins the ring of the previous move
        DrawSpiralRing(pPix, px, py, true);
        LastX = px;
        LastY = py;
        PrevRingRadius = SpiralRadius;
        PrevRingAngle = static_cast<float>(SpiralAngle);
        break;
    case 1: // Orbital: every ring joins the ring of the press
        DrawSpiralRing(pPix, px, py, true);
        break;
    default:
        break;
    }
}

void FrmCanvas::pPix_MouseUp(int button, int /*shift*/, float x, float y)
{
    StopWidthTimers();
    pPix.setMousePointer(CanvasPointer);
    Trap([&] {
        if (button == 1) {
            if (PaintMode != MiniSpirals) {
                tGrad.setEnabled(false);
                lXb.setToolTipText(lXb.ToolTipText() + QStringLiteral("   Mouse Up X : ") + QString::number(CLng(x)));
                lYb.setToolTipText(lYb.ToolTipText() + QStringLiteral("   Mouse Up Y : ") + QString::number(CLng(y)));
            }
        } else if (button == 2 && CtrlHeld) {
            PickColour(pPix, x, y);
            return;
        } else if (button == 2) {
            pPix.setPicture(PicUndo.Picture());
            tPix.setEnabled(false);
            tGrad.setEnabled(false);
            HideGuides();
            pPix.Refresh();
        }
        if (ckDcolz.Value() == 1)
            tDclrz.setEnabled(false);
        lHelp.setForeColor(0xC0C0C0);
        lTell.setCaption(QString());
        mSel.setVisible(true);
    });
}

void FrmCanvas::pPix_KeyDown(int keyCode, int /*shift*/)
{
    Trap([&] {
        if (PaintMode != FreehandSpiralz)
            return;
        namespace key = platform::key;
        if (keyCode == key::Left || keyCode == key::Down)
            tPenDwn.setEnabled(true);
        else if (keyCode == key::Up || keyCode == key::Right)
            tPenUp.setEnabled(true);
    });
}

void FrmCanvas::pPix_KeyUp(int /*keyCode*/, int /*shift*/)
{
    lHelp.setForeColor(0xC0C0C0);
    lTell.setCaption(QString());
    if (ckHold.Value() != 1)
        StopWidthTimers();
}
