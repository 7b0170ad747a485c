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

// Whether a thumb drag asks the outline too: the drags of bars 2 and 4 reach
// the mode in every mode, and the modes that wait for the change ignore them.
enum class Drag : bool { ChecksOutline, SkipsOutline };

void actOnBar(FrmCanvas& f, int bar, const platform::ScrollBar& vVal, platform::Label& lVal, bool scrolling, Drag drag)
{
    platform::Trap([&] {
        const bool outlineAsked = !scrolling || drag == Drag::ChecksOutline;
        if (outlineAsked && f.Shadow(bar).BorderColor() != kOutlineInUse) {
            lVal.setToolTipText(QString());
            return;
        }
        if (auto act = engine::sheetOf(PaintMode).bars[bar - 1])
            act(f, vVal.Value(), scrolling);
        if (!scrolling)
            f.fVal.Refresh();
    });
}

} // namespace

void FrmCanvas::vVal1_Act(bool scrolling) { actOnBar(*this, 1, vVal1, lVal1, scrolling, Drag::ChecksOutline); }
void FrmCanvas::vVal1_Change() { vVal1_Act(false); }
void FrmCanvas::vVal1_Scroll() { vVal1_Act(true); }

void FrmCanvas::opVert_Click(int /*index*/)
{
    if (opVert(0).Value())
        GradVertical = false;
    else
        GradVertical = true;
}

void FrmCanvas::vVal2_Act(bool scrolling) { actOnBar(*this, 2, vVal2, lVal2, scrolling, Drag::SkipsOutline); }
void FrmCanvas::vVal2_Change() { vVal2_Act(false); }
void FrmCanvas::vVal2_Scroll() { vVal2_Act(true); }

void FrmCanvas::vVal3_Act(bool scrolling) { actOnBar(*this, 3, vVal3, lVal3, scrolling, Drag::ChecksOutline); }
void FrmCanvas::vVal3_Change() { vVal3_Act(false); }
void FrmCanvas::vVal3_Scroll() { vVal3_Act(true); }

void FrmCanvas::vVal4_Act(bool scrolling) { actOnBar(*this, 4, vVal4, lVal4, scrolling, Drag::SkipsOutline); }
void FrmCanvas::vVal4_Change() { vVal4_Act(false); }
void FrmCanvas::vVal4_Scroll() { vVal4_Act(true); }

// The thumb drag of bar 5 does exactly what a change does.
void FrmCanvas::vVal5_Act() { actOnBar(*this, 5, vVal5, lVal5, false, Drag::ChecksOutline); }
void FrmCanvas::vVal5_Change() { vVal5_Act(); }
void FrmCanvas::vVal5_Scroll() { vVal5_Act(); }
