// Handlers of the panel controls: the interval bar, the blink timers and
// the twin labels.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "panel/outline.h"
#include "platform/errors.h"
#include "platform/units.h"

using namespace ModGarvoth;
using panel::kOutlineInUse;
using panel::kOutlineNotInUse;

void FrmCanvas::vInt_Change()
{
    // A run-time error inside stops the update, and whatever was already set stays.
    platform::Trap([&] {
        // AutoDraw keeps its own interval while it runs.
        if (tDraw.Enabled())
            return;
        // The same text goes to the status line, the frame's tooltip and the help line.
        const QString text = QStringLiteral("Interval : ") + QString::number(vInt.Value());
        lStats.setCaption(text);
        fInt.setToolTipText(text);
        lHelp.setCaption(text);
        // All seven drawing timers share the one interval from vInt.
        for (Timer* t : {&tAir, &tDraw, &tGrdTx, &tBrushTime, &tBrush, &tSphere, &tPix})
            t->setInterval(vInt.Value());
    });
}

void FrmCanvas::tTemp_Timer()
{
    // The frame toggles only between the two greys. Any other border colour is left as it is, so
    // no blinking happens.
    if (DrawShape.BorderColor() == kFrameGrey) {
        DrawShape.setBorderColor(kFrameBlinkGrey);
        Dshp.setBorderColor(kFrameBlinkGrey);
    } else if (DrawShape.BorderColor() == kFrameBlinkGrey) {
        DrawShape.setBorderColor(kFrameGrey);
        Dshp.setBorderColor(kFrameGrey);
    }
}

void FrmCanvas::tTemp2_Timer()
{
    // The mode caption toggles between the colour the reset gives it and the in-use outline
    // colour. Any other colour stops the toggle.
    if (lMode.ForeColor() == 0xFFC0C0)
        lMode.setForeColor(0xFF8080);
    else if (lMode.ForeColor() == 0xFF8080)
        lMode.setForeColor(0xFFC0C0);
}

// Each change copies the caption to its twin label, so the pair always show the same text.
void FrmCanvas::lMode_Change() { lModeB.setCaption(lMode.Caption()); }
void FrmCanvas::lStats_Change() { lStatsB.setCaption(lStats.Caption()); }
void FrmCanvas::lHelp_Change() { lHelpb.setCaption(lHelp.Caption()); }
void FrmCanvas::lX_Change() { lXb.setCaption(lX.Caption()); }
void FrmCanvas::lY_Change() { lYb.setCaption(lY.Caption()); }
