// The two option checkboxes: a click asks the current mode's sheet what it
// means; and the hints they give when the pointer passes over them.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"

using namespace ModGarvoth;

void FrmCanvas::ckVal_Click()
{
    const int v = ckVal.Value();
    if (v == 0 || v == 1)
        if (auto click = engine::sheetOf(PaintMode).ckVal)
            click(*this, v == 1);
    fVal.Refresh();
}

void FrmCanvas::ckVal2_Click()
{
    const int v = ckVal2.Value();
    if (v != 0 && v != 1)
        return;
    if (auto click = engine::sheetOf(PaintMode).ckVal2)
        click(*this, v == 1);
}

namespace {
QString text(const char* s) { return QString::fromLatin1(s); }
} // namespace

void FrmCanvas::ckVal_MouseMove(int, int, float, float)
{
    const engine::OptionHint& hint = engine::sheetOf(PaintMode).ckValHint;
    const int v = ckVal.Value();
    if (!hint.cleared || (v != 0 && v != 1))
        return;
    lHelp.setCaption(text(v == 0 ? hint.cleared : hint.checked));
    if (hint.statsCleared)
        lStats.setCaption(text(v == 0 ? hint.statsCleared : hint.statsChecked));
}

void FrmCanvas::ckVal2_MouseMove(int, int, float, float)
{
    const engine::OptionHint& hint = engine::sheetOf(PaintMode).ckVal2Hint;
    const int v = ckVal2.Value();
    if (hint.cleared && (v == 0 || v == 1))
        lHelp.setCaption(text(v == 0 ? hint.cleared : hint.checked));
    // The only tooltip the two boxes ever carry.
    ckVal2.setToolTipText(engine::modeTip(engine::HintAt::ckVal2));
}
