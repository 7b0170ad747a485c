// The one instance of each tool window.
#include "app/frm_canvas.h"
#include "tools/blend/frm_blend.h"
#include "tools/blue/frm_blue.h"
#include "tools/full/frm_full.h"
#include "tools/stretch/frm_stretch.h"
#include "tools/tile/frm_tile.h"

namespace {
// Returns the form held in F's slot; every accessor at the end of the file goes through it.
template <class F>
F& instance()
{
    return platform::formSlot<F>().get();
}
} // namespace

FrmBlue::FrmBlue() : Form(QStringLiteral("frmBlue"), true)
{
    setCaption(QStringLiteral("Transparency"));
    setWidth(9600);
    setHeight(7200);
    pBlu.setAutoSize(true);
    // When this window unloads, the canvas is shown again and the window's slot is released.
    Unload = [this] { Form_Unload(); };
}

void FrmBlue::Form_Unload()
{
    // The canvas is shown before the slot is unloaded, so the last step is the one that releases
    // this form.
    frmCanvas().Show();
    platform::formSlot<FrmBlue>().unload();
}

FrmFull::FrmFull() : Form(QStringLiteral("frmFull"), false)
{
    setCaption(QStringLiteral("Spiralz"));
    setWidth(9600);
    setHeight(7200);
    Unload = [this] { Form_Unload(); };
}

// Follows the same order as FrmBlue::Form_Unload: show the canvas first, then unload its own slot.
void FrmFull::Form_Unload()
{
    frmCanvas().Show();
    platform::formSlot<FrmFull>().unload();
}

FrmTile& frmTile() { return instance<FrmTile>(); }
FrmFull& frmFull() { return instance<FrmFull>(); }
FrmStretch& frmStretch() { return instance<FrmStretch>(); }
FrmBlend& frmBlend() { return instance<FrmBlend>(); }
FrmBlue& frmBlue() { return instance<FrmBlue>(); }
