// The blender's eraser frame and the mouse on image two.
#include "tools/blend/frm_blend.h"

void FrmBlend::designEraser() {}
void FrmBlend::pT2_MouseDown(int, int, float, float) {}
void FrmBlend::pT2_MouseMove(int, int, float, float) {}
void FrmBlend::pT2_MouseUp(int, int, float, float) {}
void FrmBlend::opEr_Click(int) {}
void FrmBlend::lBlk_Click() {}
void FrmBlend::lBlu_Click() {}
void FrmBlend::lWht_Click() {}
void FrmBlend::ApplyEraserSize() {}
