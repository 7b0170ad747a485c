// The instant help: what the current paint mode asks of the user, put back
// into the help line whenever the pointer moves over the canvas or the bare
// window background. The rows are the mode's sheet's.
#include "app/frm_canvas.h"
#include "app/modgarvoth.h"
#include "engine/mode_table.h"

using namespace ModGarvoth;

void FrmCanvas::ShowModeHelp()
{
    // The first row whose key holds writes; a mode without a row, or a key
    // value no row lists, leaves the line as it is.
    using engine::HelpKey;
    const int check = ckVal.Value();
    for (const engine::HelpRow& row : engine::sheetOf(PaintMode).help) {
        bool holds = true;
        switch (row.key) {
        case HelpKey::Always: break;
        case HelpKey::Check: holds = check == row.first; break;
        case HelpKey::Shape: holds = vVal3.Value() == row.first && (row.second < 0 || check == row.second); break;
        }
        if (holds) {
            lHelp.setCaption(row.text);
            return;
        }
    }
}
