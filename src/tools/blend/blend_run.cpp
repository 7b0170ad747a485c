// The blender's run: the blend of Blend Pix mode and the overlay of
// BlueScreen mode.
#include "tools/blend/frm_blend.h"

void FrmBlend::designRun() {}
void FrmBlend::cGo_Click() {}
void FrmBlend::tGo_Timer() {}
void FrmBlend::BlendImages() {}
