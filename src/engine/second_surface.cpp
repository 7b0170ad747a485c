// The second paint surface pPix, laid over the canvas in the modes that
// paint on it: the frame around their arms.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "platform/errors.h"
#include "platform/style_constants.h"
#include "platform/units.h"

using namespace ModGarvoth;
using platform::CLng;
using platform::Trap;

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
            pPix.setMousePointer(platform::MousePointer::Custom);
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
        PicUndo.setPictureFromImage(pPix);
        if (auto press = engine::surfaceArmsOf(PaintMode).press)
            press(*this, x, y);
    });
}

void FrmCanvas::pPix_MouseMove(int button, int /*shift*/, float x, float y)
{
    Trap([&] {
        lTell.setCaption(QString());
        if (const QString* help = engine::sheetOf(PaintMode).surfaceHelp)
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
            pPix.setPicture(PicUndo);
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
        if (auto arm = engine::surfaceArmsOf(PaintMode).key)
            arm(*this, keyCode);
    });
}

void FrmCanvas::pPix_KeyUp(int /*keyCode*/, int /*shift*/)
{
    lHelp.setForeColor(platform::kSilver);
    lTell.setCaption(QString());
    if (ckHold.Value() != 1)
        StopWidthTimers();
}
