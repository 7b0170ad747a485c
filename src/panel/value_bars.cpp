// The five value bars of the panel: the frame every mode shares (a bar acts
// only while its outline marks it in use; a change, not a thumb drag,
// repaints the panel). What a bar means in the current paint mode is the
// mode's sheet's.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "panel/outline.h"
#include "platform/errors.h"

using namespace ModGarvoth;
using panel::kOutlineInUse;

namespace {
engine::BarAct actOf(int bar) { return engine::sheetOf(PaintMode).bars[bar - 1]; }
} // namespace

// --- bar 1 -----------------------------------------------------------------

void FrmCanvas::vVal1_Act(bool scrolling)
{
    platform::Trap([&] {
        // A bar acts only while its outline marks it in use.
        if (Shadow(1).BorderColor() != kOutlineInUse) {
            lVal1.setToolTipText(QString());
            return;
        }
        if (auto act = actOf(1))
            act(*this, vVal1.Value(), scrolling);
        if (!scrolling)
            fVal.Refresh();
    });
}

void FrmCanvas::vVal1_Change() { vVal1_Act(false); }
void FrmCanvas::vVal1_Scroll() { vVal1_Act(true); }

void FrmCanvas::opVert_Click(int /*index*/)
{
    if (opVert(0).Value())
        GradVertical = false;
    else
        GradVertical = true;
}

// --- bar 2 -----------------------------------------------------------------

void FrmCanvas::vVal2_Act(bool scrolling)
{
    platform::Trap([&] {
        // The thumb drag acts in every mode; only the change looks at the outline.
        if (!scrolling && Shadow(2).BorderColor() != kOutlineInUse) {
            lVal2.setToolTipText(QString());
            return;
        }
        if (auto act = actOf(2))
            act(*this, vVal2.Value(), scrolling);
        if (!scrolling)
            fVal.Refresh();
    });
}

void FrmCanvas::vVal2_Change() { vVal2_Act(false); }
void FrmCanvas::vVal2_Scroll() { vVal2_Act(true); }

// --- bar 3 -----------------------------------------------------------------

void FrmCanvas::vVal3_Act(bool scrolling)
{
    platform::Trap([&] {
        if (Shadow(3).BorderColor() != kOutlineInUse) {
            lVal3.setToolTipText(QString());
            return;
        }
        if (auto act = actOf(3))
            act(*this, vVal3.Value(), scrolling);
        if (!scrolling)
            fVal.Refresh();
    });
}

void FrmCanvas::vVal3_Change() { vVal3_Act(false); }
void FrmCanvas::vVal3_Scroll() { vVal3_Act(true); }

// --- bar 4 -----------------------------------------------------------------

void FrmCanvas::vVal4_Act(bool scrolling)
{
    platform::Trap([&] {
        const int v = vVal4.Value();
        if (scrolling) {
            // The thumb drag reaches the mode without the outline's test and
            // repaints nothing; the modes that wait for the change ignore it.
            if (auto act = actOf(4))
                act(*this, v, true);
            return;
        }
        if (Shadow(4).BorderColor() != kOutlineInUse) {
            lVal4.setToolTipText(QString());
            return;
        }
        if (auto act = actOf(4))
            act(*this, v, false);
        fVal.Refresh();
    });
}

void FrmCanvas::vVal4_Change() { vVal4_Act(false); }
void FrmCanvas::vVal4_Scroll() { vVal4_Act(true); }

// --- bar 5 -----------------------------------------------------------------

void FrmCanvas::vVal5_Act()
{
    platform::Trap([&] {
        if (Shadow(5).BorderColor() != kOutlineInUse) {
            lVal5.setToolTipText(QString());
            return;
        }
        if (auto act = actOf(5))
            act(*this, vVal5.Value(), false);
        fVal.Refresh();
    });
}

// The thumb drag of bar 5 does exactly what a change does.
void FrmCanvas::vVal5_Change() { vVal5_Act(); }
void FrmCanvas::vVal5_Scroll() { vVal5_Act(); }
