// The one instance of each tool window.
#include "tools/blend/frm_blend.h"
#include "tools/blue/frm_blue.h"
#include "tools/stretch/frm_stretch.h"
#include "tools/tile/frm_tile.h"

namespace {
template <class F>
F& instance()
{
    static platform::FormSlot<F> slot;
    return slot.get();
}
} // namespace

FrmTile& frmTile() { return instance<FrmTile>(); }
FrmStretch& frmStretch() { return instance<FrmStretch>(); }
FrmBlend& frmBlend() { return instance<FrmBlend>(); }
FrmBlue& frmBlue() { return instance<FrmBlue>(); }
