// The draw-width bar, its read-out, and the keyboard limit bars' labels.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "platform/errors.h"
#include "platform/units.h"

using namespace ModGarvoth;

namespace {
// Gives the read-out's caption, so a width of 5 reads "Draw Width : 5".
QString widthText(int w) { return QStringLiteral("Draw Width : ") + QString::number(w); }
} // namespace

void FrmCanvas::vPencil_Change()
{
    platform::Trap([&] {
        // The pen width and the read-out are both taken from the bar, so they always change
        // together.
        PenWidth = platform::CByte(vPencil.Value());
        lPenVal.setCaption(widthText(vPencil.Value()));
    });
}

// Dragging the thumb runs the same update as a click, so the width follows the drag live.
void FrmCanvas::vPencil_Scroll() { vPencil_Change(); }

void FrmCanvas::resetPenWidth()
{
    PenWidth = 1;
    vPencil.setValue(1);
    lPenVal.setCaption(widthText(PenWidth));
}

void FrmCanvas::fPencil_MouseMove(int, int, float, float)
{
    lHelp.setCaption(QStringLiteral(
        "Click large arrows to change draw width - Right-click to reset to 1 - Click arrows once and press PageUp and "
        "PageDown keys to change setting by 10 - Most freehand modes allow you to use keyboard ARROW keys to change "
        "draw width on-the-fly (Try different draw widths to alter effect of various modes)"));
    lTell.setCaption(QStringLiteral("Draw Width Controls"));
    // Hovering refreshes the read-out from PenWidth.
    lPenVal.setCaption(widthText(PenWidth));
    fPencil.setToolTipText(engine::modeTip(engine::HintAt::fPencil));
}

void FrmCanvas::fPencil_MouseUp(int button, int, float, float)
{
    // Button 2, the right button, resets the width to 1, as the help text says.
    if (button == 2)
        resetPenWidth();
}

void FrmCanvas::lPenVal_MouseDown(int button, int, float, float)
{
    // Ctrl with a left click gives the read-out the current drawing colour.
    if (button == 1 && CtrlHeld)
        lPenVal.setForeColor(CurForeColor);
}

void FrmCanvas::lPenVal_MouseMove(int, int, float, float)
{
    lHelp.setCaption(QStringLiteral(
        "Click large arrows to change draw width - Right-click to reset to 1 - Click arrows once and press PageUp and "
        "PageDown keys to change setting by 10 - Freehand modes allow you to use keyboard ARROW keys to change draw "
        "width on-the-fly (Select a forecolor, hold Ctrl key and click to set as Caption Color)"));
    lTell.setCaption(QStringLiteral("Draw Width Controls"));
    lPenVal.setToolTipText(engine::modeTip(engine::HintAt::lPenVal));
}

void FrmCanvas::lPenVal_MouseUp(int button, int, float, float)
{
    if (button != 2)
        return;
    resetPenWidth();
    // The read-out's reset also brings the offset back.
    DrawOffset = 40;
}

void FrmCanvas::limitLabelMouseMove(bool maximum)
{
    // One handler serves both limit labels: the flag picks the maximum bar with lMax, or the
    // minimum bar with lPenMin.
    platform::ScrollBar& bar = maximum ? vMax : vMin;
    Label& label = maximum ? lMax : lPenMin;
    // A bar that is hidden, for example by a right-click on its label, or disabled, clears its
    // label's tooltip and says the keyboard control is off.
    if (!bar.Enabled() || !bar.Visible()) {
        label.setToolTipText(QString());
        lHelp.setCaption(QStringLiteral("Keyboard Draw Width control disabled"));
        return;
    }
    const QString value = QString::number(bar.Value());
    label.setToolTipText((maximum ? QStringLiteral("Current keyboard draw width Maximum : ")
                                  : QStringLiteral("Current keyboard draw width Minimum : ")) +
                         value);
    // The help line ends with tPenUp's interval, the keyboard change speed, where lower values
    // mean faster change.
    lHelp.setCaption((maximum ? QStringLiteral("Set maximum keyboard draw width with small arrows (Press ENTER key to "
                                               "instantly set draw width to that value)  Current Maximum : ")
                              : QStringLiteral("Set minimum keyboard draw width with small arrows (Press SHIFT key to "
                                               "instantly set draw width to that value)  Current Minimum : ")) +
                     value +
                     QStringLiteral("  (Right-click to view/hide controls) Press F7/F8 keys to set Keyboard Draw Width "
                                    "Interval (Lower values increase speeed of change)   Current Keyboard Interval : ") +
                     QString::number(tPenUp.Interval()));
    lTell.setCaption(maximum ? QStringLiteral("Keyboard Maximum Control") : QStringLiteral("Keyboard Minimum Control"));
}

void FrmCanvas::lMax_MouseMove(int, int, float, float) { limitLabelMouseMove(true); }
void FrmCanvas::lPenMin_MouseMove(int, int, float, float) { limitLabelMouseMove(false); }

void FrmCanvas::lMax_MouseUp(int button, int, float, float)
{
    if (button != 2)
        return;
    // A right-click flips the bar's visibility, and the outline shadow beside the bar is shown or
    // hidden along with it.
    const bool show = !vMax.Visible();
    vMax.setVisible(show);
    Shadow(32).setVisible(show);
}

void FrmCanvas::lPenMin_MouseUp(int button, int, float, float)
{
    if (button != 2)
        return;
    const bool show = !vMin.Visible();
    vMin.setVisible(show);
    Shadow(35).setVisible(show);
}
