// The paint-area dispatcher: the frame that every paint mode shares around
// its press, drag and release arms.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "platform/errors.h"
#include "platform/style_constants.h"
#include "platform/text.h"
#include "platform/units.h"

using namespace ModGarvoth;
using platform::CLng;
using platform::Trap;

namespace {
// CLng rounds the pixel count to a whole number, unlike the release tooltips below, which keep the
// fraction.
QString pixelsText(float twips) { return QString::number(CLng(twips / platform::kTwipsPerPixel)); }
} // namespace

// A left press shows the press point, saves undo and hands the point to the current mode's press
// arm; any other button only resets the status and waits for its release.
void FrmCanvas::PicPaint_MouseDown(int button, int /*shift*/, float x, float y)
{
    // A spiral that lets events run while it waits would otherwise see a new
    // stroke, box or undo start inside it.
    if (PacedDrawing) {
        // MouseMove and MouseUp check this flag, so the drag and release of this press are skipped
        // too; MouseUp clears it for the next press.
        PressIgnored = true;
        return;
    }
    PressIgnored = false;
    lMode.setForeColor(0xFFC0C0);
    tTemp2.setEnabled(false);
    lTell.setCaption(QString());
    // A right press saves no undo here; its release either picks a colour or restores PicUndo.
    if (button != 1)
        return;
    Trap([&] {
        if (ckDcolz.Value() == 1)
            tDclrz.setEnabled(true);
        PicPaint.setToolTipText(QString());
        if (ckHide.Value() == 1) {
            PicPaint.setMouseIcon(iPnt.Picture());
            PicPaint.setMousePointer(platform::MousePointer::Custom);
        }
        // The canvas stops following the window once something is drawn.
        if (FilePath.isEmpty())
            FilePath = QStringLiteral("Untitled.bmp");
        // This undo is taken before the press arm draws, so a right-button release can restore the
        // canvas to how it was before this stroke.
        SaveUndo();
        lStats.setCaption(QString());
        lXb.setToolTipText(QStringLiteral("Mouse Down X : ") + pixelsText(x));
        lYb.setToolTipText(QStringLiteral("Mouse Down Y : ") + pixelsText(y));
        HideGuides();
        PointX = x;
        PointY = CLng(y);
        // A mode with no press arm does nothing more on a press.
        if (auto press = engine::armsOf(PaintMode).press)
            press(*this, x, y);
    });
}

void FrmCanvas::PicPaint_MouseMove(int button, int /*shift*/, float x, float y)
{
    Trap([&] {
        lX.setCaption(QStringLiteral("X : ") + pixelsText(x));
        lY.setCaption(QStringLiteral("Y : ") + pixelsText(y));
        // The guides and coordinates follow the pointer on every move, even with no button held.
        FollowWithGuides(lnX, lnY, lLnX, lLnY, x, y, {100, 400}, {500, 100});
        ShowModeHelp();
        // Only the left button alone draws.
        if (button != 1 || PressIgnored || PacedDrawing)
            return;
        PointX = x;
        PointY = CLng(y);
        if (auto drag = engine::armsOf(PaintMode).drag)
            drag(*this, x, y);
    });
}

void FrmCanvas::PicPaint_MouseUp(int button, int /*shift*/, float x, float y)
{
    // The release of an ignored press is swallowed as well, and clearing the flag readies the next
    // press.
    if (PressIgnored || PacedDrawing) {
        PressIgnored = false;
        return;
    }
    // This runs outside Trap, so the width timers stop even if a later step raises.
    StopWidthTimers();
    Trap([&] {
        tGrdTx.setEnabled(false);
        PointX = x;
        PointY = CLng(y);
        PicPaint.setMousePointer(CanvasPointer);
        if (button == 1) {
            // The release point is added to the press tooltip, so one tip shows both points.
            lXb.setToolTipText(lXb.ToolTipText() + QStringLiteral("   Mouse Up X : ") +
                               platform::singleText(x / platform::kTwipsPerPixel));
            lYb.setToolTipText(lYb.ToolTipText() + QStringLiteral("   Mouse Up Y : ") +
                               platform::singleText(y / platform::kTwipsPerPixel));
            // A release arm that returns true has finished the stroke itself, and ReleaseTail is
            // skipped.
            if (auto release = engine::armsOf(PaintMode).release)
                if (release(*this, x, y))
                    return;
        } else if (button == 2 && CtrlHeld) {
            // Ctrl with a right click only picks a colour and skips ReleaseTail.
            PickColour(PicPaint, x, y);
            return;
        } else if (button == 2) {
            // A plain right click cancels: the canvas goes back to the undo picture saved at the
            // press, and the frame is hidden.
            PicPaint.setPictureFromImage(PicUndo);
            DrawShape.setVisible(false);
            DrawShape.setBorderColor(kFrameGrey);
            tTemp.setEnabled(false);
        }

        // Reached after a left release whose arm returned false or is missing, after a plain right
        // click, and after any other button.
        ReleaseTail(x, y);
    });
}

void FrmCanvas::ModeTick() { ModeTick(PaintMode); }

// Taking the mode as a parameter lets a timer drive a mode's tick arm while another mode is
// current.
void FrmCanvas::ModeTick(std::uint8_t mode)
{
    Trap([&] {
        if (auto tick = engine::armsOf(mode).tick)
            tick(*this);
    });
}

void FrmCanvas::ReleaseTail(float x, float y)
{
    tGrad.setEnabled(false);
    tSphere.setEnabled(false);
    // Resetting the scale to the control's own size undoes any custom scale a mode arm set during
    // the stroke.
    PicPaint.setScaleWidth(PicPaint.Width());
    PicPaint.setScaleHeight(PicPaint.Height());
    PicPaint.setDrawWidth(PenWidth);
    HideGuides();
    // The release point becomes the start point of keyboard drawing.
    AutoDrawX = CLng(x);
    AutoDrawY = CLng(y);
    lHelp.setForeColor(platform::kSilver);
    lTell.setCaption(QString());
    mSel.setVisible(true);
    if (ckDcolz.Value() == 1)
        tDclrz.setEnabled(false);
}

void FrmCanvas::PickColour(const PictureBox& surface, float x, float y)
{
    const platform::Colour c = surface.Point(x, y);
    // A negative value from Point is taken as no colour, and every colour setting stays unchanged.
    if (c < 0)
        return;
    CurForeColor = c;
    lForclr.setBackColor(c);
    lColor.setBackColor(c);
    shErSize.setFillColor(c);
    shErSize.setBorderColor(c);
}
