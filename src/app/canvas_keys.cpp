// The main window's keyboard shortcuts: it sees every key before the
// focused control does.
#include "app/frm_canvas.h"
#include "platform/keys.h"
#include "platform/services.h"

namespace key = platform::key;

void FrmCanvas::Form_KeyDown(int keyCode, int /*shift*/)
{
    // Always active.
    switch (keyCode) {
    case key::Escape: platform::EndProgram();
    case key::Control: CtrlHeld = true; break;
    case key::Insert: PasteFromClipboard(); break;
    case key::Delete: DeleteClear(); break;
    case key::F11: LowerColorMode(); break;
    case key::F12: RaiseColorMode(); break;
    default: break;
    }
    // While a text panel is shown, the rest would get in the way of typing.
    if (fText.Visible() || fShad.Visible())
        return;
    switch (keyCode) {
    case key::Back: RestoreUndo(); break;
    case key::Capital: ToggleCoordinateLines(); break;
    case 'Z': platform::services().popupMenu(mToolz); break;
    case key::Space:
        SaveUndo();
        mCopy_Click();
        break;
    default: break;
    }
}

void FrmCanvas::Form_KeyUp(int keyCode, int /*shift*/)
{
    if (keyCode == key::Control)
        CtrlHeld = false;
    lPenVal.setCaption(QStringLiteral("Draw Width : ") + QString::number(vPencil.Value()));
}
