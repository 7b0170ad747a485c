// The hover hints of the value bars' labels: what the bar beside the label
// does in the current paint mode, with its value, in the help line and the
// label's tooltip. The rows are the mode's sheet's.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"
#include "engine/modes/sheet_kit.h"
#include "panel/outline.h"

#include <QString>

using namespace ModGarvoth;
using engine::BarHint;
using engine::Shown;

namespace {

QString shown(Shown how, int v)
{
    namespace kit = engine::kit;
    switch (how) {
    case Shown::Nothing: return {};
    case Shown::Value: return kit::num(v);
    case Shown::Tenths: return kit::tenths(v);
    case Shown::Style: return kit::styleWord(v);
    case Shown::FillWord: return kit::fillWord(v);
    }
    return {};
}

QString piece(const char* literal, Shown how, int v, const char* tail = nullptr)
{
    QString s = QString::fromLatin1(literal) + shown(how, v);
    if (tail)
        s += QString::fromLatin1(tail);
    return s;
}

void showBarHint(FrmCanvas& f, int bar, platform::Label& label, const platform::ScrollBar& vVal)
{
    // A bar the mode does not use has nothing to say.
    if (f.Shadow(bar).BorderColor() != panel::kOutlineInUse) {
        label.setToolTipText(QString());
        return;
    }
    const int v = vVal.Value();
    const int check = f.ckVal.Value();
    for (const BarHint& row : engine::sheetOf(PaintMode).barHints[bar - 1]) {
        if ((row.checkIs >= 0 && check != row.checkIs) || (row.valueIs >= 0 && v != row.valueIs))
            continue;
        auto writeTip = [&] {
            if (row.tip)
                label.setToolTipText(piece(row.tip, row.tipShown, v));
        };
        if (row.tipFirst) {
            if (row.stats)
                f.lStats.setCaption(piece(row.stats, row.helpShown, v));
            writeTip();
            f.lHelp.setCaption(piece(row.help, row.helpShown, v, row.helpTail));
        } else {
            f.lHelp.setCaption(piece(row.help, row.helpShown, v, row.helpTail));
            writeTip();
        }
        return;
    }
}

} // namespace

void FrmCanvas::lVal1_MouseMove(int, int, float, float) { showBarHint(*this, 1, lVal1, vVal1); }
void FrmCanvas::lVal2_MouseMove(int, int, float, float) { showBarHint(*this, 2, lVal2, vVal2); }
void FrmCanvas::lVal3_MouseMove(int, int, float, float) { showBarHint(*this, 3, lVal3, vVal3); }
void FrmCanvas::lVal4_MouseMove(int, int, float, float) { showBarHint(*this, 4, lVal4, vVal4); }
void FrmCanvas::lVal5_MouseMove(int, int, float, float) { showBarHint(*this, 5, lVal5, vVal5); }
