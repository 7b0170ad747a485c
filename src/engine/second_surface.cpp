// The second paint surface pPix, laid over the canvas in the modes that
// paint on it, and Freehand Spiralz.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "platform/errors.h"
#include "platform/style_constants.h"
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
const QString kMiniSpiralHelp = QStringLiteral(
    "Click arrows to set Lines per Pass - Click and drag in paint area to draw spiral - Top checkbox "
    "toggles Orbital/Radial spiral - Middle checkbox enables/disables MiniSpirals - Select Colors and "
    "Color Mode below - Use keyboard ARROW keys to change draw width on-the-fly - Right-click paint area "
    "to Undo");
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
            pPix.setMousePointer(platform::vbCustom);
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
        if (auto press = engine::surfaceArmsOf(PaintMode).press)
            press(*this, x, y);
    });
}

void FrmCanvas::pPix_MouseMove(int button, int /*shift*/, float x, float y)
{
    Trap([&] {
        lTell.setCaption(QString());
        if (PaintMode == FreehandSpiralz)
            lHelp.setCaption(kSpiralHelp);
        else if (PaintMode == MiniSpirals)
            lHelp.setCaption(kMiniSpiralHelp);
        else if (const QString* help = engine::surfaceModeHelp(PaintMode))
            lHelp.setCaption(*help);
        lX.setCaption(QStringLiteral("X : ") + QString::number(CLng(x)));
        lY.setCaption(QStringLiteral("Y : ") + QString::number(CLng(y)));
        // Label offsets in the surface's own units.
        FollowWithGuides(lnPX, lnPY, lLnPX, lLnPY, x, y, {10, 30}, {30, 10});
        pPix.setDrawWidth(PenWidth);
        if (auto hover = engine::surfaceArmsOf(PaintMode).hover)
            hover(*this, x, y);
        if (button != 1)
            return;
        if (auto drag = engine::surfaceArmsOf(PaintMode).drag)
            drag(*this, x, y);
    });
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
            if (auto release = engine::surfaceArmsOf(PaintMode).release)
                if (release(*this, x, y))
                    return;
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
        lHelp.setForeColor(platform::kSilver);
        lTell.setCaption(QString());
        mSel.setVisible(true);
    });
}

void FrmCanvas::pPix_KeyDown(int keyCode, int /*shift*/)
{
    Trap([&] {
        if (PaintMode == FreehandSpiralz)
            StartWidthStep(keyCode);
    });
}

void FrmCanvas::pPix_KeyUp(int /*keyCode*/, int /*shift*/)
{
    lHelp.setForeColor(platform::kSilver);
    lTell.setCaption(QString());
    if (ckHold.Value() != 1)
        StopWidthTimers();
}

namespace engine {

void spiralPress(FrmCanvas& f, float x, float y)
{
    if (f.ckDcolz.Value() == 1)
        f.tDclrz.setEnabled(true);
    f.PicPaint.setDrawWidth(PenWidth);
    f.ApplyColourMode();
    const QPointF p = f.toSpiralScale(x, y);
    f.pPix.setDrawWidth(PenWidth);
    // The press draws in the colour the last drag left; before any drag,
    // in the current drawing colour.
    if (!f.SpiralColourSet)
        f.pPix.setForeColor(CurForeColor);
    f.DrawSpiralRing(f.pPix, static_cast<float>(p.x()), static_cast<float>(p.y()), false);
    LastX = static_cast<float>(p.x());
    LastY = static_cast<float>(p.y());
    f.PrevRingRadius = SpiralRadius;
    f.PrevRingAngle = static_cast<float>(SpiralAngle);
}

void spiralDrag(FrmCanvas& f, float x, float y)
{
    const QPointF p = f.toSpiralScale(x, y);
    f.ApplyColourMode();
    // One colour per ring: the colour modes step it once per move.
    f.pPix.setForeColor(CurForeColor);
    f.SpiralColourSet = true;
    const auto px = static_cast<float>(p.x()), py = static_cast<float>(p.y());
    switch (f.ckVal.Value()) {
    case 0: // Radial: each ring joins the ring of the previous move
        f.DrawSpiralRing(f.pPix, px, py, true);
        LastX = px;
        LastY = py;
        f.PrevRingRadius = SpiralRadius;
        f.PrevRingAngle = static_cast<float>(SpiralAngle);
        break;
    case 1: // Orbital: every ring joins the ring of the press
        f.DrawSpiralRing(f.pPix, px, py, true);
        break;
    default:
        break;
    }
}

} // namespace engine
